/*
 * Drives the frame: input goes to the current scene, time to both scenes during a fade, then a
 * requested change is made and the result is drawn and presented. show only stores its request, so
 * a scene is not replaced in the middle of its own input or update.
 */
#include "engine/Stage.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

Stage* registered = nullptr;

}  // namespace

Stage& stage() {
  return *registered;
}

Stage::Stage(Device device) : device(std::move(device)) {
  registered = this;
}

Stage::~Stage() {
  registered = nullptr;
}

void Stage::show(std::unique_ptr<Scene> scene, double fadeSeconds) {
  requested = std::move(scene);
  requestedFade = fadeSeconds;
}

void Stage::frame(std::span<const Input> input, double seconds) {
  if (!running) return;
  deliver(input);
  update(seconds);  // The scheduled steps, the actions and the particles.
  changeScene();    // After that, because the time gone by was not the new scene's.
  draw();
  device.display.present(drawList);
}

void Stage::deliver(std::span<const Input> input) {
  if (!current || leaving) return;
  for (const Input& event : input) current->receive(event);
}

void Stage::changeScene() {
  if (!requested) return;
  leaving = std::exchange(current, std::move(requested));
  fadeLength = fadeLeft = requestedFade;
  // Gives the new scene a first update before it is drawn. With a fade of zero it also drops the
  // old scene, so draw does not divide by a zero length.
  update(0);
}

void Stage::update(double seconds) {
  if (leaving) {
    leaving->update(std::min(seconds, fadeLeft));
    fadeLeft -= seconds;
    if (fadeLeft <= 0) leaving.reset();
  }
  if (current) current->update(seconds);
}

void Stage::draw() {
  drawList.reset(view().visibleSize());
  if (leaving) {
    // With 1.5 of 2 seconds left, progress is -0.5: the old scene shows, half darkened.
    const double progress = 1 - 2 * fadeLeft / fadeLength;  // From -1 through black at 0 to 1.
    const auto darkness = static_cast<std::uint8_t>(std::lround(kOpaque * (1 - std::abs(progress))));
    (progress < 0 ? leaving : current)->draw(drawList);
    drawList.add({nullptr, drawList.area().corners(), kBlack, darkness});
  } else if (current) {
    current->draw(drawList);
  }
}

}  // namespace engine
