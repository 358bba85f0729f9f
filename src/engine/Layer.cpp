#include "engine/Layer.h"

#include "engine/Stage.h"

namespace engine {

void Layer::receive(const Input& input) {
  Node::receive(input);
  std::visit([this](const auto& event) { handle(event); }, input);
}

void Layer::update(double seconds) {
  scheduler.advance(*this, seconds);
  Node::update(seconds);
}

Vec2 Layer::locate(const Touch& touch) const {
  return fromDrawing(stage().view().toDrawing(touch.location));
}

void Layer::handle(const Touch& touch) {
  using enum Touch::Phase;
  const bool claimed = claimedFingers.contains(touch.finger);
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
