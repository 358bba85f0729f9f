/*
 * Plays levels by touch, key and a trip to the background, and compares what is shown, logged and
 * heard. Reading the sounds also forgets them, so an expectation covers what came since the last
 * reading. A tap is a frame of no time, so the waits alone move the clock.
 */
#include <gmock/gmock.h>

#include "shell/Level_Screen.h"
#include "support/Game.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(LevelInput, LevelOneOpensASecondAfterTheTapOnTheHand) {
  Game game;
  game.openLevel(1);
  game.audio.heard();
  const auto tapEverything = [&] {
    for (const Vec2 point : {Vec2{244, 597}, kSoundButton, kBackButton}) game.tap(point);
  };
  game.wait(100, 1);
  tapEverything();
  EXPECT_THAT(game.hiddenTexts(), ElementsAre("Score :", "00", "1", "Time :", "00:00"));

  game.tap(kStartHand);
  EXPECT_THAT(game.drawn(), testing::Not(testing::Contains("popup_bg.png")));
  // This wait and the later 0.01 make up the second after which the board opens. The taps in
  // between fall just before it and add no sound to the two clicks on the hand.
  game.wait(0.99);
  game.tap(kStartHand);  // Clicks again, but starts no second clock.
  tapEverything();
  EXPECT_THAT(game.audio.heard(), ElementsAre("Click.mp3", "Click.mp3"));

  game.wait(0.01);
  game.tapBoxes({1});
  EXPECT_EQ(game.score(), 100);
  game.wait(1);
  EXPECT_EQ(game.hiddenTexts()[4], "00:58");
}

TEST(LevelInput, TheBackButtonAndTheBackKeyLeadToTheLevelSelection) {
  Game game;
  game.startLevel(3);
  game.send({Key::kOther, game.touch(Touch::Phase::kBegan, kBackButton)});
  EXPECT_TRUE(game.shows<Level_Screen>());
  EXPECT_THAT(game.audio.heard(), ElementsAre("Click.mp3"));
  // startLevel passed the level selection once and then cleared the calls, so this is the second
  // opening, the one that asks for an advertisement.
  EXPECT_THAT(game.host.calls, ElementsAre("showInterstitial"));

  game.wait(0.6);
  game.tap(kLevelButtons[0]);
  game.wait(0.6);
  game.audio.heard();
  game.pressBack();  // Works even before the start.
  EXPECT_TRUE(game.shows<Level_Screen>());
  EXPECT_THAT(game.audio.heard(), IsEmpty());
}

TEST(LevelInput, EndedAndCancelledTouchesAreLogged) {
  Game game;
  game.startLevel(2);
  EXPECT_EQ(logOf([&] { game.drag({1, 2}, {3, 4}); }), "x==>3.000000,y==>4.000000\nIntLvlNumbr is  : 1\n");
  EXPECT_EQ(logOf([&] {
              game.send({game.touch(Touch::Phase::kBegan, {}), game.touch(Touch::Phase::kCancelled, {})});
            }),
            "touch cancelled\n");
}

TEST(LevelInput, TheSoundSwitchHoldsAcrossScenesAndTripsToTheBackground) {
  Game game;
  const auto goAwayAndReturn = [] {
    engine::Application::instance().toBackground();
    engine::Application::instance().toForeground();
  };
  game.startLevel(2);
  game.tap(kSoundButton);
  EXPECT_THAT(game.audio.heard(), ElementsAre("pause effects", "pause music"));
  game.tapWrongBox();
  game.solve();
  goAwayAndReturn();
  game.openLevel(4);
  // No effect is named, although a box was tapped and a puzzle solved. Effects pause first, as
  // from the switch; a trip with the sound on pauses the music first.
  EXPECT_THAT(game.audio.heard(), ElementsAre("pause effects", "pause music"));
  EXPECT_EQ(game.sprite("sound").picture(), "sound_off.png");

  game.tap(kSoundButton);
  EXPECT_THAT(game.audio.heard(), ElementsAre("resume effects", "resume music"));
  EXPECT_EQ(game.sprite("sound").picture(), "sound_on.png");
  goAwayAndReturn();
  EXPECT_THAT(game.audio.heard(),
              ElementsAre("pause music", "pause effects", "resume music", "resume effects"));
}

}  // namespace
