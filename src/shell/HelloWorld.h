/*
 * Declares the home layer, which acts when a touch ends; touchBegan tracks nothing because
 * touchEnded tracks for itself.
 */
#pragma once

#include "shell/GameLayer.h"

// The home scene.
class HelloWorld : public SceneClass<HelloWorld> {
 public:
  bool init() override;

 private:
  bool touchBegan(const Touch& /*touch*/) override { return true; }
  void touchEnded(const Touch& touch) override;
  void keyReleased(Key key) override;

  Sprite* title = nullptr;
  Sprite* playButton = nullptr;
};
