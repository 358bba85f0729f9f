/*
 * Starts the game and walks between the home scene and the level selection, checking pictures,
 * sounds, the saved score and calls to the host. The host's calls pile up here, so an expectation
 * on them covers the whole walk so far.
 */
#include <gmock/gmock.h>

#include "shell/HelloWorld.h"
#include "shell/Level_Screen.h"
#include "support/Game.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(StartUp, ShowsHomeWithoutAFadeAndLoopsTheMusic) {
  Game game;
  EXPECT_TRUE(game.shows<HelloWorld>());
  // A quad without a picture is listed as colour, which is what a fade would add.
  EXPECT_THAT(game.drawn(), testing::Not(testing::Contains("colour")));
  EXPECT_THAT(game.audio.heard(), ElementsAre("loop BGM.mp3"));
}

TEST(StartUp, LoadsTheBestScoreUnlessItIsDamaged) {
  for (const auto& [stored, best] : {std::pair{"1500", 1500}, {"-5", 0}, {"lots", 0}}) {
    const Game game(kTablet, std::string("LEVEL_HSCORE_KEY=") + stored);
    EXPECT_EQ(LEVEL_HSCORE, best) << stored;
  }
}

TEST(Home, TitleAndButtonFlyInAndBreatheOnAnyScreen) {
  for (const auto& [screen, width] : {std::pair{kTablet, 1.0F}, {kPhone, 0.75F}}) {
    Game game(screen);
    // Steps of 0.125 add up without rounding error, so the positions can be compared exactly.
    game.wait(1, 0.125);
    EXPECT_EQ(game.sprite("Title").position, (Vec2{384 * width, 733}));
    EXPECT_EQ(game.sprite("Title").rotation, -2);
    EXPECT_FLOAT_EQ(game.sprite("Title").scale.y, 0.95F);
    EXPECT_EQ(game.sprite("play").position, (Vec2{570 * width, 375}));
    EXPECT_FLOAT_EQ(game.sprite("play").scale.x, 0.9F * width);
  }
}

TEST(Home, OnlyAReleaseOnThePlayButtonOpensTheLevelSelection) {
  Game game;
  // Drops the start of the music, which would otherwise precede the click expected at the end.
  game.audio.heard();
  game.tap(kPlayButton);  // It has not risen yet.
  game.wait(1);
  game.drag(kPlayButton, {384, 733});
  game.send({Key::kOther, Key::kBack});
  EXPECT_TRUE(game.shows<HelloWorld>());
  EXPECT_THAT(game.host.calls, ElementsAre("BackButtonClicked"));

  game.drag({384, 733}, kPlayButton);
  EXPECT_TRUE(game.shows<Level_Screen>());
  EXPECT_THAT(game.audio.heard(), ElementsAre("Click.mp3"));
}

TEST(LevelSelection, LeadsHomeAndAsksForAnAdvertisementAtEverySecondOpening) {
  Game game;
  for (int opening = 1; opening <= 5; ++opening) {
    game.wait(1);
    game.tap(kPlayButton);
    // Whole division gives 0, 1, 1, 2 and 2 calls for the five openings.
    EXPECT_EQ(game.host.calls, Strings(opening / 2, "showInterstitial"));
    game.wait(0.6);
    EXPECT_EQ(logOf([&] { game.tap({10, 20.5F}); }), "x==>10.000000,y==>20.500000\n");
    game.audio.heard();
    // The key leaves in silence, the button with a click.
    if (opening % 2 == 0) {
      game.pressBack();
      EXPECT_THAT(game.audio.heard(), IsEmpty());
    } else {
      game.tap({70, 880});
      EXPECT_THAT(game.audio.heard(), ElementsAre("Click.mp3"));
    }
    ASSERT_TRUE(game.shows<HelloWorld>());
  }
}

}  // namespace
