// The figures that must be taken inside the game: level 4 with the real display and mixer.
// Arguments: the asset folder and a settings file to write.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>

#include "engine/sdl/Desktop.h"
#include "level/Levels.h"
#include "shell/GameApplication.h"
#include "shell/GameState.h"
#include "support/FakeHost.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 60;

// Tells when the game's own work on a frame was done and the rasterising began.
struct TimedScreen : sdl::Screen {
  using Screen::Screen;

  void present(const DrawList& list) override {
    workDone = Clock::now();
    Screen::present(list);
    SDL_PumpEvents();
  }

  Clock::time_point workDone;
};

double milliseconds(Clock::duration time) {
  return std::chrono::duration<double, std::milli>(time).count();
}

sdl::WindowOptions windowOptions() {
  return {Size{768, 1024}, Application::instance().contextAttributes()};
}

double residentMegabytes() {
  long pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return static_cast<double>(pages) * 4096 / 1e6;
}

// Plays on simulated time, as fast as the frames can be drawn.
class Bench {
 public:
  Bench(const char* assetFolder, const char* settingsFile)
      : assets(assetFolder),
        screen(assets, windowOptions()),
        mixer(assets),
        settings(settingsFile),
        styles(loadParticleStyles(assets)),
        stage({screen, mixer, settings, styles, arc4random}) {
    Application::instance().startUp();
    LEVEL_HSCORE = 999999;  // Out of reach, so no flush is timed.
  }

  // First, while no glyph has been drawn and no effect played.
  void fastPlay() {
    const Clock::time_point start = Clock::now();
    stage.show(Level_4::createScene());
    const double opening = milliseconds(Clock::now() - start);

    std::vector<double> work;
    for (int count = 0; count < 64 * 60; ++count) {
      const bool taps = count > 30 && count % 8 == 0;
      work.push_back(frame(kFrame, taps ? tapAt(nextBox(count % 80 != 0)) : std::vector<Input>{}));
    }
    std::ranges::sort(work);
    std::printf("own work a frame in fast play, 99th percentile: %.3f ms\n", work[work.size() * 99 / 100]);
    std::printf("slowest frame with its tap, deal or game-over panel: %.2f ms\n", work.back());
    std::printf("building the level, the first time: %.2f ms\n", opening);
  }

  void idleBoard() {
    double bare = 0;
    double board = 0;
    for (int round = 0; round < 4; ++round) {
      auto background = std::make_unique<Sprite>("L1_bg.png");
      background->position = {384, 512};
      bare += cpuPerFrame(std::move(background)) / 4;
      board += cpuPerFrame(Level_4::createScene()) / 4;
    }
    std::printf("CPU a frame: idle board %.2f ms, background alone %.2f ms: %.2fx\n", board, bare,
                board / bare);
  }

  void replays() {
    stage.show(Level_4::createScene());
    for (int replay = 1; replay <= 100; ++replay) {
      for (int step = 0; step < 33; ++step) frame(2, step < 1 ? std::vector<Input>{} : tapAt(nextBox(true)));
      frame(0, tapAt({264, 235}));
      if (replay == 1 || replay % 50 == 0) {
        std::printf("resident memory without Java after replay %d: %.1f MB\n", replay, residentMegabytes());
      }
    }
  }

 private:
  // Returns the milliseconds of the game's own work.
  double frame(double seconds, const std::vector<Input>& input = {}) {
    const Clock::time_point start = Clock::now();
    stage.frame(input, seconds);
    return milliseconds(screen.workDone - start);
  }

  // In milliseconds, of all threads, once the deal is over and the bar is moving.
  double cpuPerFrame(std::unique_ptr<Scene> scene) {
    constexpr int kFrames = 300;
    stage.show(std::move(scene));
    for (int second = 0; second < 4; ++second) frame(1);
    const std::clock_t start = std::clock();
    for (int count = 0; count < kFrames; ++count) frame(kFrame);
    return static_cast<double>(std::clock() - start) * 1000 / CLOCKS_PER_SEC / kFrames;
  }

  // A box not yet found that shows the target, or one that does not.
  Vec2 nextBox(bool correct) const {
    const Sprite* target = nullptr;
    for (const auto& node : stage.scene()->children()[0]->children()) {
      const auto* sprite = dynamic_cast<const Sprite*>(node.get());
      if (sprite == nullptr || !sprite->picture().starts_with("Image_") || sprite->opacity != kOpaque)
        continue;
      if (target == nullptr) {
        target = sprite;
      } else if ((sprite->picture() == target->picture()) == correct) {
        return sprite->position;
      }
    }
    return {};
  }

  static std::vector<Input> tapAt(Vec2 point) {
    const Vec2 pixel{point.x, 1024 - point.y};
    return {Touch{Touch::Phase::kBegan, 0, pixel}, Touch{Touch::Phase::kEnded, 0, pixel}};
  }

  Assets assets;
  TimedScreen screen;
  sdl::Mixer mixer;
  Settings settings;
  Catalog<ParticleStyle> styles;
  Stage stage;
};

// In real time, through the loop that the host runs.
void frameRate(const char* assetFolder, const char* settingsFile) {
  constexpr int kFrames = 600;
  sdl::Desktop desktop(Application::instance(), assetFolder, settingsFile, windowOptions());
  stage().show(Level_4::createScene());
  desktop.frame();
  const Clock::time_point start = Clock::now();
  for (int count = 0; count < kFrames; ++count) desktop.frame();
  std::printf("frame rate: %.1f a second\n", kFrames * 1000 / milliseconds(Clock::now() - start));
}

}  // namespace

int main(int argumentCount, char** arguments) {
  if (argumentCount != 3) log::fatal("start the benchmark with bench/run");
  const FakeHost host;
  nativeStartHook();
  {
    Bench bench(arguments[1], arguments[2]);
    bench.fastPlay();
    bench.idleBoard();
    bench.replays();
  }
  frameRate(arguments[1], arguments[2]);
}
