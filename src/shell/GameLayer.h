#pragma once

#include <memory>
#include <string>

#include "engine/Layer.h"
#include "engine/Particles.h"
#include "engine/Sprite.h"

using engine::Key;
using engine::Particles;
using engine::Scene;
using engine::Sprite;
using engine::Touch;
using engine::Tween;
using engine::Vec2;
namespace ease = engine::ease;
namespace tween = engine::tween;

// What the layers of all scenes have in common: design coordinates, touches, sound and the way out.
class GameLayer : public engine::Layer {
 public:
  bool init() override;

 protected:
  static constexpr Vec2 kCentre{384, 512};

  // From design coordinates to the layer's, which follow the width of the screen.
  Vec2 place(Vec2 design) const { return {design.x * designScaleX, design.y * designScaleY}; }
  Vec2 designScale(double factor = 1) const { return designScale(factor, factor); }
  Vec2 designScale(double factorX, double factorY) const;

  // Gives a node a design position and the design scale.
  template <class T>
  T* fit(T* node, Vec2 design) const {
    node->position = place(design);
    node->scale = designScale();
    return node;
  }
  Sprite* addPicture(const std::string& file, Vec2 design, int z);
  Particles* addEffect(const std::string& file, Vec2 design, int z);

  // To `factor` times the design scale and back, each way in `seconds`.
  Tween pulse(double seconds, double factor) const;

  void touchMoved(const Touch& touch) override { track(touch); }
  void track(const Touch& touch) { touchLocation = locate(touch); }
  bool isTouched(const Node* node) const { return node->boundingBox().contains(touchLocation); }
  void logTouchLocation() const;

  // Only while the sound is on.
  static void playEffect(const std::string& file);

  // The layer lives on, and its steps with it, until the fade is over.
  void changeScene(std::unique_ptr<Scene> scene);
  bool hasBeenLeft() const { return left; }

  Vec2 touchLocation;
  engine::Size visibleSize;
  float designScaleX = 0;
  float designScaleY = 0;
  Sprite* background = nullptr;

 private:
  bool left = false;
};

// Gives the layer class `Self` its two factories. Both yield nothing if the layer cannot be built.
template <class Self, class Base = GameLayer>
class SceneClass : public Base {
 public:
  static std::unique_ptr<Self> create() {
    auto layer = std::make_unique<Self>();
    return layer->init() ? std::move(layer) : nullptr;
  }

  static std::unique_ptr<Scene> createScene() {
    std::unique_ptr<Self> layer = create();
    if (!layer) return nullptr;
    auto scene = std::make_unique<Scene>();
    scene->add(std::move(layer));
    return scene;
  }

 private:
  friend Self;
  explicit SceneClass(const auto&... arguments) : Base(arguments...) {}
};
