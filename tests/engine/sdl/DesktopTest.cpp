/*
 * Checks how window system events become touches, keys and pauses. The fixture is the application
 * itself: creating the desktop starts it, and it puts a Recorder on the stage. The tests push SDL
 * events into the queue, call frame() to have them handled, and compare what the Recorder wrote
 * down. SDL's dummy drivers stand in for screen and sound.
 */
#include "engine/sdl/Desktop.h"

#include <gmock/gmock.h>

#include <thread>

#include "support/Simulator.h"

namespace engine::sdl {
namespace {

using testing::ElementsAre;
using namespace std::chrono_literals;

// An application that writes down what reaches its one scene, on a desktop without a display.
class DesktopTest : public testing::Test, private Application {
 protected:
  struct Recorder : Scene {
    void receive(const Input& input) override {
      if (const auto* touch = std::get_if<Touch>(&input)) {
        // The order must match that of Touch::Phase, whose value is the index.
        constexpr std::array kPhases{"began", "moved", "ended", "cancelled"};
        events.push_back(kPhases.at(static_cast<int>(touch->phase)) +
                         (" " + testing::PrintToString(touch->location)));
      } else {
        events.push_back("key " + std::to_string(static_cast<int>(std::get<Key>(input))));
      }
    }
    void update(double seconds) override { time += seconds; }

    Strings events;
    double time = 0;
  };

  DesktopTest() {
    // Must come before the desktop is created, which is when SDL picks its drivers. The override
    // priority beats the environment variables.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    folder.write("preload.txt", "");
    desktop.emplace(instance(), folder.path, folder.path / "settings", WindowOptions{Size{100, 200}, {}});
    desktop->frame();
  }

  ContextAttributes contextAttributes() const override { return {}; }
  bool startUp() override {
    stage().openView("");
    stage().frameInterval = 0.02;
    auto recorder = std::make_unique<Recorder>();
    // The stage owns the scene; this pointer is only good while the stage keeps it.
    scene = recorder.get();
    stage().show(std::move(recorder));
    return true;
  }
  void toBackground() override { stage().running = false; }
  void toForeground() override { stage().running = true; }

  static SDL_Window* window() {
    // SDL numbers windows from 1. Without a window the search would not end.
    Uint32 id = 1;
    while (SDL_GetWindowFromID(id) == nullptr) ++id;
    return SDL_GetWindowFromID(id);
  }
  static void push(SDL_Event event) { SDL_PushEvent(&event); }
  static void pushButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
    push({.button = {type, 0, 0, mouse, button, 0, 0, 0, x, y}});
  }
  static void pushMotion(int x, int y) { push({.motion = {SDL_MOUSEMOTION, 0, 0, 0, 0, x, y, 0, 0}}); }
  static void pushKey(Uint32 type, SDL_Keycode key) {
    push({.key = {type, 0, 0, 0, 0, 0, 0, {{}, key, 0, 0}}});
  }

  // Declared before the desktop, so the folder outlives it.
  TempFolder folder;
  std::optional<Desktop> desktop;
  Recorder* scene = nullptr;
};

TEST_F(DesktopTest, TheLeftButtonIsATouchThatLandsRightInAResizedWindow) {
  SDL_SetWindowSize(window(), 600, 400);
  // Neither a motion without a button held nor the right button makes a touch.
  pushMotion(1, 1);
  pushButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT);
  pushButton(SDL_MOUSEBUTTONDOWN, 200, 0);
  pushMotion(300, 100);
  pushButton(SDL_MOUSEBUTTONUP, 400, 400);
  desktop->frame();
  // The 100 by 200 drawing is doubled and centred in the 600 by 400 window, so it starts at x =
  // 200: 300 becomes (300 - 200) / 2 = 50.
  EXPECT_THAT(scene->events, ElementsAre("began (0, 0)", "moved (50, 50)", "ended (100, 200)"));
}

TEST_F(DesktopTest, AFingerCountsOnceAndLandsRightInAResizedWindow) {
  SDL_SetWindowSize(window(), 400, 200);
  desktop->frame();
  // SDL also reports a finger as a mouse with this id; counting both would begin two touches.
  pushButton(SDL_MOUSEBUTTONDOWN, 175, 50, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
  // Finger positions are fractions of the window. The drawing starts at x = 150 here, so 175
  // becomes 25, and a quarter of 200 is 50.
  push({.tfinger = {SDL_FINGERDOWN, 0, 1, 7, 175.0F / 400, 0.25F, 0, 0, 0, SDL_GetWindowID(window())}});
  pushMotion(180, 60);
  desktop->frame();
  EXPECT_THAT(scene->events, ElementsAre("began (25, 50)"));
}

TEST_F(DesktopTest, EscapeAndBackAreKeySixOnRelease) {
  pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
  for (const SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK, SDLK_a}) pushKey(SDL_KEYUP, key);
  EXPECT_TRUE(desktop->frame());
  EXPECT_THAT(scene->events, ElementsAre("key 6", "key 6", "key 0"));
  push({.type = SDL_QUIT});
  EXPECT_FALSE(desktop->frame());
}

TEST_F(DesktopTest, HidingCancelsTouchesAndTheTimeAwayIsNotCounted) {
  pushButton(SDL_MOUSEBUTTONDOWN, 5, 5);
  for (int frame = 0; frame < 10; ++frame) desktop->frame();
  const double before = scene->time;
  // Ten frames of 0.02 seconds should give about 0.2; frames that did not wait would give next to
  // nothing.
  EXPECT_GT(before, 0.1) << "frames wait for their time";

  SDL_HideWindow(window());
  // A key released while the window is hidden must be dropped: no key is among the events below.
  pushKey(SDL_KEYUP, SDLK_ESCAPE);
  desktop->frame();
  std::this_thread::sleep_for(20ms);
  SDL_ShowWindow(window());
  desktop->frame();
  // Exact equality: the first frame after the return must not count the time spent hidden.
  EXPECT_EQ(scene->time, before);
  EXPECT_THAT(scene->events, ElementsAre("began (5, 5)", testing::StartsWith("cancelled")));
}

}  // namespace
}  // namespace engine::sdl
