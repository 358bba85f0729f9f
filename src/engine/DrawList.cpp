#include "engine/DrawList.h"

namespace engine {

void DrawList::reset(Size visibleSize) {
  visible = {{0, 0}, {visibleSize.width, visibleSize.height}};
  list.clear();
}

void DrawList::add(const Quad& quad) {
  const Rect bounds = Rect::around(quad.corners);
  const bool flat = bounds.min.x == bounds.max.x || bounds.min.y == bounds.max.y;
  if (quad.opacity == 0 || flat || !bounds.overlaps(visible)) return;

  // A picture scaled to the visible size can miss its edges by a rounding error.
  constexpr Vec2 kSlack{0.01F, 0.01F};
  const bool coversAll = quad.isOpaque() && quad.corners == bounds.corners() &&
                         bounds.contains(visible.min + kSlack) && bounds.contains(visible.max - kSlack);
  if (coversAll) list.clear();
  list.push_back(quad);
}

}  // namespace engine
