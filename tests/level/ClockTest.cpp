/*
 * Checks everything that follows the time of a level: the countdown text, the progress bar, the
 * wobbling watch and the end of the game. The tests add up waits to reach a moment just before or
 * after a change. The main timeline runs at two frame rates, since neither may shift the moments.
 */
#include <gmock/gmock.h>

#include "support/Game.h"

namespace {

TEST(Clock, TheTimelineOfAGame) {
  for (const auto& [level, frame] : {std::pair{1, 1.0 / 30}, {4, 1.0 / 144}}) {
    Game game(kPhone);
    game.startLevel(level);
    const Sprite& bar = game.sprite("levelscreen_process_bar_front");
    // On the phone the full bar has an x scale of 0.75, so this gives the filled part from 0 to 1.
    const auto filled = [&] { return bar.scale.x / 0.75; };
    const float leftEnd = bar.boundingBox().min.x;
    EXPECT_EQ(game.hiddenTexts()[4], "00:59");
    game.wait(1.9, frame);
    // The bar starts after 2 seconds and takes 60, so it is half full at 32.
    EXPECT_EQ(filled(), 0);
    game.wait(30.1, frame);
    EXPECT_NEAR(filled(), 0.5, 0.002);
    EXPECT_EQ(bar.boundingBox().min.x, leftEnd) << "the bar grows from its left end";

    game.wait(26.99, frame);
    // The text starts at once and loses one each second: 58 whole seconds have passed, and 59 - 58
    // = 1.
    EXPECT_EQ(game.hiddenTexts()[4], "00:01");
    game.wait(3, frame);
    EXPECT_EQ(game.hiddenTexts()[4], "00:00");
    EXPECT_NEAR(filled(), 1, 0.002);
    game.tapWrongBox();
    EXPECT_EQ(game.score(), -30) << "taps count after 00:00";
    EXPECT_FALSE(game.isOver());
    // The waits now add up to 62 seconds, when the game ends.
    game.wait(0.01);
    EXPECT_TRUE(game.isOver());

    game.wait(3, frame);
    EXPECT_NEAR(filled(), 0.1, 0.002) << "the bar goes round again, from its second step";
    game.wait(120, 1);
    // Two more minutes, in which the bar goes on, must not ask for a second advertisement.
    EXPECT_THAT(game.host.calls, testing::ElementsAre("showInterstitial"));
  }
}

TEST(Clock, TheWatchWobblesEveryEightSecondsEvenBeforeTheStart) {
  Game game;
  // Opens the level without starting the game.
  game.openLevel(1);
  const Sprite& watch = game.sprite("watch");
  game.wait(7.4);
  EXPECT_EQ(watch.rotation, 0);
  game.wait(0.6);
  EXPECT_NEAR(watch.scale.x, 1.15, 0.01);
  game.wait(7);
  // At 15 seconds the watch rests at the tilt the first wobble left; the next one is due at 16.
  EXPECT_EQ(watch.rotation, -3);
  game.wait(1);
  EXPECT_NEAR(watch.rotation, 3, 0.25);
}

TEST(Clock, StandsStillInTheBackground) {
  Game game;
  game.startLevel(2);
  engine::Application::instance().toBackground();
  game.wait(100, 1);
  engine::Application::instance().toForeground();
  game.wait(1);
  // One second counts. With the 100 spent in the background the text would have run down to 00:00.
  EXPECT_EQ(game.hiddenTexts()[4], "00:58");
}

}  // namespace
