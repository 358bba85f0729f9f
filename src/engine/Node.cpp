/*
 * Walks the node tree: updates and drawing go from parent to child, while input reaches the
 * children from the top down. Children stay sorted by z, which makes their order the drawing
 * order.
 */
#include "engine/Node.h"

#include <algorithm>
#include <ranges>

namespace engine {

void Node::adopt(std::unique_ptr<Node> child, int z) {
  child->parent = this;
  child->zOrder = z;
  // Lands after equals, so of two children with the same z the later one is drawn on top.
  const auto place = std::ranges::upper_bound(childNodes, z, {}, &Node::zOrder);
  childNodes.insert(place, std::move(child));
}

void Node::receive(const Input& input) {
  for (const auto& child : std::views::reverse(childNodes)) child->receive(input);
}

void Node::update(double seconds) {
  for (Tween& action : actions) action.advance(*this, seconds);
  std::erase_if(actions, [](const Tween& action) { return action.isOver(); });
  for (const auto& child : childNodes) child->update(seconds);
}

void Node::draw(DrawList& list, const Transform& parentToScreen) const {
  // Hides the children too, whereas zero opacity hides just this node's own content.
  if (!visible) return;
  const Transform toScreen = parentToScreen * transform();
  if (opacity > 0) drawContent(list, toScreen);
  for (const auto& child : childNodes) child->draw(list, toScreen);
}

Rect Node::content() const {
  const auto [width, height] = size();
  // A 100 by 40 node with anchor (0.5, 0.5) starts at (-50, -20).
  const Vec2 min{-anchor.x * width, -anchor.y * height};
  return {min, min + Vec2{width, height}};
}

Vec2 Node::fromDrawing(Vec2 point) const {
  // Recurses to the root first, so the outermost transform is undone first.
  return transform().undo(parent != nullptr ? parent->fromDrawing(point) : point);
}

}  // namespace engine
