#pragma once

#include "engine/Application.h"

class GameApplication : private engine::Application {
  engine::ContextAttributes contextAttributes() const override;
  bool startUp() override;
  void toBackground() override;
  void toForeground() override;
};

// Makes the application object. Runs once, when the library is loaded.
void nativeStartHook();
