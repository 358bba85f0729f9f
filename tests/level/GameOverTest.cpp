/*
 * Checks the screen that ends a level: its figures and stars, what it blocks, and where its
 * buttons lead. Each test plays a level past its end at 62 seconds and then looks at the texts,
 * sounds and level number. Waits of 64 seconds reach the end however long the play before them
 * took.
 */
#include <gmock/gmock.h>

#include "shell/HelloWorld.h"
#include "support/Game.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(GameOver, ShowsTheResultsAndTheStarsThatTheScoreEarns) {
  struct Case {
    int correct;
    int wrong;
    int score;
    std::size_t stars;
  };
  // A find gives 100 and a wrong tap takes 30: 51 finds and 3 mistakes make 5100 - 90 = 5010.
  // Scores move in tens, so 10 and 20, 2000 and 2010, 5000 and 5010 stand right on either side of
  // each star's limit.
  for (const Case& c : std::initializer_list<Case>{{0, 1, -30, 0},
                                                   {1, 3, 10, 0},
                                                   {2, 6, 20, 1},
                                                   {20, 0, 2000, 1},
                                                   {21, 3, 2010, 2},
                                                   {50, 0, 5000, 2},
                                                   {51, 3, 5010, 3},
                                                   {91, 3, 9010, 3}}) {
    // The stored high score is above that of every case, so none of them sets a record.
    Game game(kTablet, "LEVEL_HSCORE_KEY=99999");
    game.startLevel(4);
    for (int tap = 0; tap < c.wrong; ++tap) game.tapWrongBox();
    // The wait lets the next puzzle be dealt before its boxes are looked up.
    for (std::size_t left = c.correct; left > 0; game.wait(1.6, 0.1)) {
      std::vector<int> boxes = game.boxes(true);
      // Taps no more than are still wanted, which also keeps the unsigned `left` from passing
      // below zero.
      boxes.resize(std::min(left, boxes.size()));
      game.tapBoxes(boxes);
      left -= boxes.size();
    }
    game.wait(64, 1);
    const Strings texts = game.visibleTexts();
    EXPECT_THAT(Strings(texts.begin() + 2, texts.begin() + 5),
                ElementsAre(std::to_string(c.score), std::to_string(c.correct), std::to_string(c.wrong)));
    EXPECT_EQ(game.sprites("star_").size(), c.stars) << c.score;
    EXPECT_EQ(game.sprite("GameOver").position, (Vec2{384, 512}));
  }
}

TEST(GameOver, ShutsOffTheBoardButNotItsPendingSteps) {
  Game game;
  game.startLevel(3);
  // The finds come 0.1 seconds before the end, so the steps they start fall due with the results
  // already showing.
  game.wait(61.9, 1);
  game.findAll();
  game.wait(0.1);
  game.audio.heard();
  game.wait(2);
  EXPECT_THAT(game.audio.heard(), ElementsAre("Level_Finish.mp3"));

  const auto tryEverything = [&] {
    game.tapBoxes({1, 2, 3});
    game.tap(kSoundButton);
    game.tap(kBackButton);
    game.pressBack();
  };
  // The taps must neither log anything nor, as checked next, make a sound or change the level.
  EXPECT_EQ(logOf(tryEverything), "");
  EXPECT_THAT(game.audio.heard(), IsEmpty());
  EXPECT_EQ(game.level(), 3);
}

TEST(GameOver, EachButtonLeadsWhereItShould) {
  constexpr int kHome = 0;
  constexpr int kNowhere = -1;
  // One row for each level, with its buttons from left to right: the same level again, home, the
  // next level. In the last level the middle button does nothing and the right one leads home.
  constexpr std::array<std::array<int, 3>, 4> kTargets{
      {{1, kHome, 2}, {2, kHome, 3}, {3, kHome, 4}, {4, kNowhere, kHome}}};
  for (int level = 1; level <= 4; ++level) {
    for (int button = 0; button < 3; ++button) {
      SCOPED_TRACE(testing::Message() << "level " << level << ", button " << button);
      Game game(kPhone);
      game.startLevel(level);
      // Moves on to puzzle 2, so that a return to puzzle 1 can be told from a number that was left
      // alone.
      game.solve();
      game.wait(64, 1);
      game.audio.heard();
      game.tap(kRestartButton + Vec2{120, 0} * static_cast<float>(button));

      const int target = kTargets[level - 1][button];
      EXPECT_EQ(game.isOver(), target == kNowhere);
      EXPECT_EQ(game.shows<HelloWorld>(), target == kHome);
      // The game over screen is still there, so no click or new level can be expected.
      if (target == kNowhere) continue;
      EXPECT_EQ(game.audio.heard().at(0), "Click.mp3");
      EXPECT_EQ(game.level(), target);
      // A level that starts goes back to puzzle 1, while going home leaves the number as it was.
      EXPECT_EQ(IMG_CHANGE, target == kHome ? 2 : 1);
    }
  }
}

}  // namespace
