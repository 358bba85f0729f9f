#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "engine/Audio.h"
#include "engine/Display.h"
#include "engine/Node.h"
#include "engine/ParticleStyle.h"
#include "engine/Settings.h"
#include "engine/View.h"

namespace engine {

// All that the game needs of a machine, besides the input and the time that each frame is handed.
struct Device {
  Display& display;
  Audio& audio;
  Settings& settings;
  const Catalog<ParticleStyle>& particleStyles;
  std::function<std::uint32_t()> random;
};

// Runs one scene at a time on a device. There is one; making it registers it.
class Stage {
 public:
  const Device device;
  double frameInterval = 0;  // The seconds that the host leaves between frames.
  bool running = true;       // While false, nothing moves and nothing is drawn.

  explicit Stage(Device device);
  ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  bool hasView() const { return openedView.has_value(); }
  void openView(const std::string& title) { openedView.emplace(device.display.open(title)); }
  View& view() { return *openedView; }

  // Changes to `scene` at the next frame, unless another is asked for first. During a fade through black
  // both scenes live and neither gets input.
  void show(std::unique_ptr<Scene> scene, double fadeSeconds = 0);
  const Scene* scene() const { return current.get(); }

  void frame(std::span<const Input> input, double seconds);

 private:
  void deliver(std::span<const Input> input);
  void changeScene();
  void update(double seconds);
  void draw();

  std::optional<View> openedView;
  DrawList drawList;

  std::unique_ptr<Scene> leaving;
  std::unique_ptr<Scene> current;
  std::unique_ptr<Scene> requested;
  double requestedFade = 0;
  double fadeLength = 0;
  double fadeLeft = 0;
};

Stage& stage();

inline const Device& device() {
  return stage().device;
}

}  // namespace engine
