#pragma once

#include <chrono>
#include <vector>

#include "engine/Application.h"
#include "engine/Stage.h"
#include "engine/sdl/Mixer.h"
#include "engine/sdl/Screen.h"

namespace engine::sdl {

// Runs an application on a desktop, which stands in for the device: a hidden window is the background.
class Desktop {
 public:
  Desktop(Application& application, const std::filesystem::path& assetFolder,
          const std::filesystem::path& settingsFile, const WindowOptions& options);

  // Sleeps until the next frame is due and runs it. False once the user has asked to end the program.
  bool frame();

 private:
  using Clock = std::chrono::steady_clock;

  void waitForFrame();
  void followVisibility();

  ShutDown<SDL_Quit> library;
  Application& application;
  Assets assets;
  Screen screen;
  Mixer mixer;
  Settings settings;
  Catalog<ParticleStyle> particleStyles;
  Stage stage;

  std::vector<Input> input;
  bool inBackground = false;
  std::optional<Clock::time_point> lastFrame;  // Empty at the start and after time away.
  Clock::time_point nextFrame;
};

}  // namespace engine::sdl
