/*
 * Taps boxes for +100 or -30 and follows the points as rising text, score and stored best score.
 */
#include <gmock/gmock.h>

#include "support/Game.h"

namespace {

using testing::ElementsAre;

TEST(Scoring, PointsRiseFromTheTouchAndVanish) {
  Game game;
  game.startLevel(2);
  game.tap({330, 640});
  EXPECT_THAT(game.audio.heard(), ElementsAre("Tap_Sound.mp3", "Wrong_tap.wav"));
  game.tap({330, 640});
  EXPECT_THAT(game.visibleTexts(), ElementsAre("-60", "0", "-30", "-30"));
  EXPECT_EQ(game.hiddenTexts()[1], "-60");

  // The newest label lies on top, so this is the text of the second tap.
  const Label& text = *game.all<Label>().back();
  EXPECT_EQ(text.color, (engine::Color{255, 51, 51}));
  game.wait(0.39);
  EXPECT_EQ(text.opacity, 255);
  game.wait(0.02);
  EXPECT_EQ(text.opacity, 0);
  EXPECT_EQ(text.position.x, 330);
  EXPECT_NEAR(text.position.y, 701.333, 0.001);
}

TEST(Scoring, TheBestScoreIsStoredAtOnceAndHoldsAcrossLevelsAndProcesses) {
  std::string stored;
  {
    Game game;
    game.startLevel(1);
    // -30 and +100 make 70, stored as soon as it is the best. The next pair peaks at 170 and ends
    // at 140, so the best stays at 170.
    game.tapBoxes({2, 1});
    EXPECT_EQ(game.folder.read("settings"), "LEVEL_HSCORE_KEY=70\n");
    game.tapBoxes({6, 2});
    EXPECT_EQ(game.score(), 140);
    game.startLevel(4);
    game.tapBoxes({1});
    EXPECT_EQ(game.best(), 170);
    stored = game.folder.read("settings");
  }
  Game game(kTablet, stored);
  // The score is loaded by now. With its file gone, any later content shows that something was
  // stored.
  std::filesystem::remove(game.folder.path / "settings");
  game.startLevel(3);
  EXPECT_EQ(game.best(), 170);
  game.tapBoxes({2, 1, 6});
  EXPECT_EQ(game.folder.read("settings"), "") << "an equal score stores nothing";
  game.tapBoxes({11});
  EXPECT_EQ(game.best(), 270);
  EXPECT_EQ(game.folder.read("settings"), "LEVEL_HSCORE_KEY=270\n");
}

}  // namespace
