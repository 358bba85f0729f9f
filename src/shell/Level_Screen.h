/*
 * Declares the layer between the home scene and the levels; each button is tied to a scene factory
 * in touchEnded.
 */
#pragma once

#include <array>

#include "shell/GameLayer.h"

// The level selection.
class Level_Screen : public SceneClass<Level_Screen> {
 public:
  bool init() override;

 private:
  bool touchBegan(const Touch& touch) override;
  void touchEnded(const Touch& touch) override;
  void keyReleased(Key key) override;

  void followIfTouched(Sprite* button, std::unique_ptr<Scene> (*createTarget)());
  static void ClickSound_1() { playEffect("Click.mp3"); }

  Sprite* panel = nullptr;
  Sprite* homeButton = nullptr;
  // Counted from 0, so level 1 is entry 0.
  std::array<Sprite*, 4> levelButton{};
};
