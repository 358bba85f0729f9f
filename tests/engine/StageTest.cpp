/*
 * Checks how the stage changes scenes and how a view maps the screen to the drawing. Each Witness
 * writes its ticks, input and destruction into a list shared by all scenes of the test, which
 * shows the order of events between them. The list must outlive the device, whose stage owns the
 * scenes.
 */
#include <gmock/gmock.h>

#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "support/Simulator.h"

namespace engine {
namespace {

using testing::ElementsAre;
using enum Touch::Phase;

// Shows a picture and writes down what happens to it.
class Witness : public Layer {
 public:
  Witness(const std::string& name, Strings& events) : name(name), events(events) {
    add(std::make_unique<Sprite>(name + ".png"));
    scheduleEvery(&Witness::tick, 0.4);
  }
  ~Witness() override { note("freed"); }

 private:
  void note(const char* event) { events.push_back(name + " " + event); }
  void tick(float) { note("tick"); }
  bool touchBegan(const Touch& /*touch*/) override { return note("began"), true; }
  void touchEnded(const Touch& /*touch*/) override { note("ended"); }
  void keyReleased(Key /*key*/) override { note("key"); }

  std::string name;
  Strings& events;
};

TEST(Stage, FadesThroughBlackToTheLastSceneAskedFor) {
  Strings events;
  Simulator device;
  // Empties the list, so each check sees only what happened since the one before.
  const auto happened = [&] { return std::exchange(events, {}); };
  device.stage.show(std::make_unique<Witness>("home", events));
  device.send({});
  EXPECT_THAT(device.drawn(), ElementsAre("home.png"));

  device.stage.show(std::make_unique<Witness>("back", events), 0.5);
  device.stage.show(std::make_unique<Witness>("play", events), 0.5);
  EXPECT_THAT(happened(), ElementsAre("back freed"));

  device.wait(0.1, 0.1);  // Time that went by before the change counts for the old scene only.
  device.wait(0.125);
  EXPECT_THAT(device.drawn(), ElementsAre("home.png", "colour"));
  // The first half of the fade, 0.25 seconds, goes to black, so 0.125 seconds give half of 255.
  EXPECT_NEAR(device.display.quads[1].opacity, 127.5, 1);
  device.send({device.touch(kBegan, {}), Key::kBack});
  device.wait(0.3);
  EXPECT_THAT(device.drawn(), ElementsAre("play.png", "colour"));
  // Both scenes run during the fade: home has had 0.525 seconds and play 0.425, each past its tick
  // at 0.4. The touch and the key sent meanwhile reached neither.
  EXPECT_THAT(happened(), ElementsAre("home tick", "play tick"));

  device.wait(0.5, 0.5);  // The old scene's next tick falls in this frame, but after the fade.
  EXPECT_THAT(happened(), ElementsAre("home freed", "play tick"));
  device.send({device.touch(kEnded, {}), Key::kBack});
  // The touch began during the fade, unseen by this scene, so its end is not reported either.
  EXPECT_THAT(happened(), ElementsAre("play key"));
}

TEST(View, KeepsTheDesignHeightAndRoundsTheWidthUp) {
  // The width is 1024 times the screen's proportion, rounded up: 1024 * 1080 / 2340 = 472.6 gives
  // 473.
  for (const auto& [screen, width] :
       {std::pair<Size, float>{kTablet, 768}, {kPhone, 576}, {{1080, 2340}, 473}, {{800, 600}, 1366}}) {
    View view(screen);
    view.fitHeight({768, 1024});
    EXPECT_EQ(view.visibleSize(), (Size{width, 1024}));
    // Drawings count y upwards: a quarter of the height from the top is 1024 - 256 = 768.
    EXPECT_EQ(view.toDrawing({screen.height / 4, screen.height / 4}), (Vec2{256, 768}));
  }
}

}  // namespace
}  // namespace engine
