/*
 * Carries out what the scenes share: scaling from the 768 by 1024 design board, adding pictures
 * and effects, sound and scene changes.
 */
#include "shell/GameLayer.h"

#include "engine/Log.h"
#include "engine/Stage.h"
#include "shell/GameState.h"

bool GameLayer::init() {
  if (!Layer::init()) return false;
  // The factors are zero until this has run, so a node placed earlier would collapse into the
  // origin with no size.
  visibleSize = engine::stage().view().visibleSize();
  designScaleX = visibleSize.width / kDesignWidth;
  designScaleY = visibleSize.height / kDesignHeight;
  return true;
}

Vec2 GameLayer::designScale(double factorX, double factorY) const {
  return {static_cast<float>(designScaleX * factorX), static_cast<float>(designScaleY * factorY)};
}

Sprite* GameLayer::addPicture(const std::string& file, Vec2 design, int z) {
  return fit(add(std::make_unique<Sprite>(file), z), design);
}

Particles* GameLayer::addEffect(const std::string& file, Vec2 design, int z) {
  return fit(add(std::make_unique<Particles>(file), z), design);
}

// Both targets are absolute, not relative to the node's present scale. Where the design scale is
// 2, a factor of 0.9 leads to 1.8 and then back to 2.
Tween GameLayer::pulse(double seconds, double factor) const {
  return tween::scale(seconds, designScale(factor)).then(tween::scale(seconds, designScale()));
}

void GameLayer::logTouchLocation() const {
  engine::log::debug("x==>%f,y==>%f", touchLocation.x, touchLocation.y);
}

void GameLayer::playEffect(const std::string& file) {
  if (MUSIC == 1) engine::device().audio.playEffect(file);
}

void GameLayer::changeScene(std::unique_ptr<Scene> scene) {
  left = true;
  engine::stage().show(std::move(scene), 0.5);
}
