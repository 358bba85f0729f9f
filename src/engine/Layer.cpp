/*
 * Hands input to the children before the layer's own handlers, and tracks which fingers the layer
 * has claimed.
 */
#include "engine/Layer.h"

#include "engine/Stage.h"

namespace engine {

void Layer::receive(const Input& input) {
  Node::receive(input);
  std::visit([this](const auto& event) { handle(event); }, input);
}

void Layer::update(double seconds) {
  // Actions keep pace with the steps, so that a long frame cannot put them out of order.
  scheduler.advance(*this, seconds, [this](double stretch) { Node::update(stretch); });
}

Vec2 Layer::locate(const Touch& touch) const {
  return fromDrawing(stage().view().toDrawing(touch.location));
}

void Layer::handle(const Touch& touch) {
  using enum Touch::Phase;
  // Read before the erase below, so that the end of a claimed touch still reaches its handler.
  const bool claimed = claimedFingers.contains(touch.finger);
  // Comes before the listening check, so a finger lifted during a pause does not stay claimed.
  if (touch.phase != kMoved) claimedFingers.erase(touch.finger);
  if (!listening) return;

  if (touch.phase == kBegan && touchBegan(touch)) claimedFingers.insert(touch.finger);
  if (!claimed) return;
  if (touch.phase == kMoved) touchMoved(touch);
  if (touch.phase == kEnded) touchEnded(touch);
  if (touch.phase == kCancelled) touchCancelled(touch);
}

void Layer::handle(Key key) {
  if (listening) keyReleased(key);
}

}  // namespace engine
