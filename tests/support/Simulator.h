#pragma once

#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/Stage.h"
#include "support/TempFolder.h"

namespace engine {
inline void PrintTo(Vec2 v, std::ostream* out) {
  *out << "(" << v.x << ", " << v.y << ")";
}
}  // namespace engine

using Strings = std::vector<std::string>;

inline constexpr engine::Size kTablet{768, 1024};
inline constexpr engine::Size kPhone{1080, 1920};
inline constexpr double kFrame = 1.0 / 60;

// Keeps the last frame's quads. Its pictures have the sizes of the built files.
class FakeDisplay : public engine::Display {
 public:
  explicit FakeDisplay(engine::Size screen) : screen(screen) {}

  engine::Size open(const std::string& /*title*/) override { return screen; }
  const engine::Image& picture(const std::string& file) override;
  const engine::Image& glyph(const engine::Font& font, char character) override;
  void present(const engine::DrawList& list) override {
    quads.assign(list.quads().begin(), list.quads().end());
  }

  const engine::Size screen;
  std::vector<engine::Quad> quads;

 private:
  std::map<std::string, engine::Image> images;
};

// Writes down what it is asked to do.
class FakeAudio : public engine::Audio {
 public:
  void loopMusic(const std::string& file) override { calls.push_back("loop " + file); }
  void pauseMusic() override { calls.emplace_back("pause music"); }
  void resumeMusic() override { calls.emplace_back("resume music"); }
  void playEffect(const std::string& file) override { calls.push_back(file); }
  void pauseEffects() override { calls.emplace_back("pause effects"); }
  void resumeEffects() override { calls.emplace_back("resume effects"); }

  // The calls since the last time.
  Strings heard() { return std::exchange(calls, {}); }

 private:
  Strings calls;
};

// A stage on a device whose time passes only when it is told to.
class Simulator {
 public:
  explicit Simulator(engine::Size screen = kTablet, const std::string& storedSettings = "");

  void wait(double seconds, double frameSeconds = kFrame);

  // Each of these is a frame that takes no time. Points are in design coordinates.
  void send(const std::vector<engine::Input>& input) { stage.frame(input, 0); }
  void tap(engine::Vec2 point) { drag(point, point); }
  void drag(engine::Vec2 from, engine::Vec2 to);
  void pressBack() { send({engine::Key::kBack}); }

  engine::Touch touch(engine::Touch::Phase phase, engine::Vec2 point, int finger = 0) const;
  Strings drawn() const;

  TempFolder folder;
  FakeDisplay display;
  FakeAudio audio;
  engine::Settings settings;
  engine::Catalog<engine::ParticleStyle> particleStyles;
  std::function<std::uint32_t()> random = [] { return 0; };
  engine::Stage stage;
};

// What `action` writes to the log in a verbose run.
std::string logOf(const std::function<void()>& action);
