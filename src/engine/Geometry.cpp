/*
 * Does the arithmetic for rectangles and for coordinate systems that nest, with y pointing up.
 * Transforms are built from a node's placement, multiplied from parent to child, and undone to
 * bring a point back.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

Rect Rect::around(const Corners& corners) {
  Rect rect{corners[0], corners[0]};
  for (const Vec2 corner : corners) {
    rect.min = {std::min(rect.min.x, corner.x), std::min(rect.min.y, corner.y)};
    rect.max = {std::max(rect.max.x, corner.x), std::max(rect.max.y, corner.y)};
  }
  return rect;
}

Rect Rect::centred(Vec2 centre, Size size) {
  const Vec2 half{size.width / 2, size.height / 2};
  return {centre - half, centre + half};
}

Transform Transform::from(Vec2 position, Vec2 scale, float rotation, Vec2 skew) {
  const float sin = std::sin(radians(rotation));
  const float cos = std::cos(radians(rotation));
  // At 90 degrees right becomes (0, -1) and up becomes (1, 0), a clockwise quarter turn.
  const Vec2 right{cos, -sin};
  const Vec2 up{sin, cos};
  return {(right + up * std::tan(radians(skew.y))) * scale.x,
          (up + right * std::tan(radians(skew.x))) * scale.y, position};
}

Corners Transform::apply(const Rect& rect) const {
  Corners corners = rect.corners();
  for (Vec2& corner : corners) corner = apply(corner);
  return corners;
}

Vec2 Transform::undo(Vec2 point) const {
  const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
  const Vec2 offset = point - origin;
  // Cramer's rule, so the axes must not be parallel or zero. With axes (2, 0) and (0, 2) and
  // offset (4, 6) it gives (8, 12) / 4 = (2, 3).
  return Vec2{cross(offset, yAxis), cross(xAxis, offset)} * (1 / cross(xAxis, yAxis));
}

Transform Transform::operator*(const Transform& inner) const {
  // Axes are directions, so the outer origin must not shift them.
  const Transform linear{xAxis, yAxis, {}};
  return {linear.apply(inner.xAxis), linear.apply(inner.yAxis), apply(inner.origin)};
}

}  // namespace engine
