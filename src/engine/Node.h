#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Input.h"
#include "engine/Tween.h"

namespace engine {

// An element of the scene graph. It owns its children and draws them over itself: by z order, then in the
// order of adding.
class Node {
 public:
  Vec2 position;
  Vec2 anchor{0.5F, 0.5F};  // The point of the content that stands at `position`, as a share of its size.
  Vec2 scale{1, 1};
  float rotation = 0;  // Degrees, clockwise.
  Vec2 skew;           // Degrees.
  Color color = kWhite;
  std::uint8_t opacity = kOpaque;
  bool visible = true;

  Node() = default;
  virtual ~Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // The pointer returned is good for as long as this node lives.
  template <class T>
  T* add(std::unique_ptr<T> child, int z = 0) {
    T* added = child.get();
    adopt(std::move(child), z);
    return added;
  }
  std::span<const std::unique_ptr<Node>> children() const { return childNodes; }

  // Starts an action beside those that are running. Where two drive one property, the later one shows.
  void run(Tween action) { actions.push_back(std::move(action)); }

  // The upright rectangle around the content, visible or not, in the parent's coordinates.
  Rect boundingBox() const { return Rect::around(transform().apply(content())); }

  // The three passes of a frame. Input reaches the topmost node first.
  virtual void receive(const Input& input);
  virtual void update(double seconds);
  void draw(DrawList& list, const Transform& parentToScreen = {}) const;

 protected:
  virtual Size size() const { return {}; }
  virtual void drawContent(DrawList& /*list*/, const Transform& /*toScreen*/) const {}

  Rect content() const;
  Vec2 fromDrawing(Vec2 point) const;

 private:
  void adopt(std::unique_ptr<Node> child, int z);
  Transform transform() const { return Transform::from(position, scale, rotation, skew); }

  const Node* parent = nullptr;
  int zOrder = 0;
  std::vector<std::unique_ptr<Node>> childNodes;
  std::vector<Tween> actions;
};

// A scene is the root of a scene graph.
using Scene = Node;

}  // namespace engine
