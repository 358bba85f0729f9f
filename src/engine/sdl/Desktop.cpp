#include "engine/sdl/Desktop.h"

#include <algorithm>
#include <cstdlib>
#include <thread>

namespace engine::sdl {

using Seconds = std::chrono::duration<double>;

Desktop::Desktop(Application& application, const std::filesystem::path& assetFolder,
                 const std::filesystem::path& settingsFile, const WindowOptions& options)
    : application(application),
      assets(assetFolder),
      screen(assets, options),
      mixer(assets),
      settings(settingsFile),
      particleStyles(loadParticleStyles(assets)),
      stage({screen, mixer, settings, particleStyles, arc4random}) {
  if (!application.startUp()) log::fatal("the game could not start");
  // Only now, so that a start that fails says just why.
  if (!mixer.isAudible()) log::warn("no sound device, playing in silence");
}

bool Desktop::frame() {
  waitForFrame();
  if (!screen.window().poll(input)) return false;
  followVisibility();
  if (!stage.running) {
    lastFrame.reset();
    return true;
  }
  const Clock::time_point now = Clock::now();
  stage.frame(input, Seconds(now - lastFrame.value_or(now)).count());
  lastFrame = now;
  input.clear();
  return true;
}

void Desktop::waitForFrame() {
  if (!stage.running) {
    SDL_WaitEventTimeout(nullptr, 250);  // Not for ever, because Ctrl-C does not always wake it.
    return;
  }
  // Frames keep to a grid, but those missed are not made up for.
  const auto interval = std::chrono::duration_cast<Clock::duration>(Seconds(stage.frameInterval));
  nextFrame = std::max(nextFrame + interval, Clock::now());
  std::this_thread::sleep_until(nextFrame);
}

void Desktop::followVisibility() {
  if (screen.window().isHidden() == inBackground) return;
  inBackground = !inBackground;
  if (inBackground) {
    application.toBackground();
  } else {
    application.toForeground();
  }
}

}  // namespace engine::sdl
