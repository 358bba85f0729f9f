#pragma once

#include <array>
#include <numbers>

namespace engine {

struct Vec2 {
  float x = 0;
  float y = 0;

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 v, float factor) { return {v.x * factor, v.y * factor}; }
  bool operator==(const Vec2&) const = default;
};

struct Size {
  float width = 0;
  float height = 0;

  bool operator==(const Size&) const = default;
};

// Bottom left, bottom right, top right, top left.
using Corners = std::array<Vec2, 4>;

// An upright rectangle. Its edges count as inside.
struct Rect {
  Vec2 min;
  Vec2 max;

  static Rect around(const Corners& corners);
  static Rect centred(Vec2 centre, Size size);

  Corners corners() const { return {min, {max.x, min.y}, max, {min.x, max.y}}; }
  bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool overlaps(const Rect& r) const {
    return min.x <= r.max.x && r.min.x <= max.x && min.y <= r.max.y && r.min.y <= max.y;
  }
};

// One coordinate system, described in the coordinates of another.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  // Scales, skews, turns clockwise and moves, in that order. Angles are in degrees.
  static Transform from(Vec2 position, Vec2 scale, float rotation, Vec2 skew = {});

  Vec2 apply(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }
  Corners apply(const Rect& rect) const;
  Vec2 undo(Vec2 point) const;

  // `inner` first, then this.
  Transform operator*(const Transform& inner) const;
};

constexpr float radians(float degrees) {
  return degrees * (std::numbers::pi_v<float> / 180);
}

}  // namespace engine
