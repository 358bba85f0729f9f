/*
 * Checks the board: which pictures are dealt, which finds complete a puzzle, and when the next one
 * comes. Tests fix the random number to choose a variant, tap boxes, and let time pass in small
 * amounts. IMG_CHANGE holds the current puzzle's number, counted from 1, and is shared by all
 * levels, so several tests tap or replay around the moment it changes. By the timeline, a
 * completed puzzle ends 0.6 seconds after the first tap, and the next is dealt 0.5 seconds later.
 */
#include <gmock/gmock.h>

#include "puzzles/Tables.h"
#include "support/Game.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

int pictureNumber(const Sprite& sprite) {
  // Skips the six characters of "Image_", and std::stoi stops at the dot: "Image_03.png" gives 3.
  return std::stoi(sprite.picture().substr(6));
}

std::ptrdiff_t visibleSparkles(const Game& game) {
  const std::vector<Particles*> effects = game.all<Particles>();
  // Looks only at the first effects, one for each box and one more; those that come later in the
  // list are not counted. The list must be at least that long.
  const auto sparkles = std::span(effects).first(game.sprites("Green").size() + 1);
  return std::ranges::count(sparkles, true, &Particles::visible);
}

// Plays up to the given puzzle, with the same variant dealt each time.
void reach(Game& game, int level, int puzzle, std::uint32_t variant) {
  // Variants count from 1 and draws from 0. The number must be set before the level starts, since
  // the first puzzle is dealt then.
  game.random = [variant] { return variant - 1; };
  game.startLevel(level);
  game.solve(puzzle - 1);
}

// Wherever the button is on its way in.
void tapReplay(Game& game) {
  game.tap(game.designPosition(*game.all<engine::Menu>().at(0)->children()[0]));
}

TEST(Board, EveryVariantIsDealtAndPlayedToItsEndAndPuzzleOneFollowsNineteen) {
  const std::array tables{&puzzles::kLevel1, &puzzles::kLevel2, &puzzles::kLevel3, &puzzles::kLevel4};
  for (int level = 1; level <= 4; ++level) {
    for (std::uint32_t draw = 0; draw < 5; ++draw) {
      Game game(draw % 2 == 0 ? kTablet : kPhone);
      reach(game, level, 1, draw + 1);
      int finds = 0;
      // Twenty rounds for nineteen puzzles: the last one checks that puzzle 1 comes back.
      for (int round = 0; round <= 19; ++round) {
        SCOPED_TRACE(testing::Message() << "level " << level << ", draw " << draw << ", round " << round);
        const puzzles::Puzzle& puzzle = (*tables[level - 1])[round % 19];
        // A draw beyond the number of variants wraps round: with three variants, draw 4 deals the
        // second.
        const puzzles::Variant& variant = puzzle.begin()[draw % puzzle.size()];
        ASSERT_EQ(IMG_CHANGE, round % 19 + 1);
        ASSERT_EQ(pictureNumber(game.target()), variant.target);
        for (int box = 0; box < static_cast<int>(game.sprites("Green").size()); ++box) {
          ASSERT_EQ(pictureNumber(game.box(box + 1)), variant.pictures[box]);
          ASSERT_EQ(game.box(box + 1).opacity, 255);
        }
        finds += static_cast<int>(game.boxes(true).size());
        game.solve();
        ASSERT_EQ(game.score(), 100 * finds);
      }
      EXPECT_EQ(game.hiddenTexts()[2], level == 1 || level == 4 ? "2" : "0");
    }
  }
}

TEST(Board, TheSetOfAnotherVariantEndsAPuzzleEarly) {
  struct Case {
    int level;
    int puzzle;
    std::uint32_t variant;
    std::vector<int> allButLast;
    int last;
  };
  for (const Case& c : std::initializer_list<Case>{{1, 3, 4, {2}, 8},
                                                   {1, 3, 5, {2}, 8},
                                                   {1, 5, 2, {6}, 8},
                                                   {1, 8, 3, {3, 7}, 9},
                                                   {1, 10, 2, {3, 5}, 7},
                                                   {1, 11, 2, {6}, 8},
                                                   {1, 11, 3, {6}, 8},
                                                   {1, 11, 4, {6}, 8},
                                                   {2, 3, 5, {2, 5}, 8},
                                                   {2, 5, 2, {6, 8}, 15}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", variant " << c.puzzle << "." << c.variant);
    Game game;
    reach(game, c.level, c.puzzle, c.variant);
    // These boxes alone must leave the puzzle open, even after the time in which a completed one
    // would end.
    game.tapBoxes(c.allButLast);
    game.wait(1, 0.1);
    EXPECT_EQ(IMG_CHANGE, c.puzzle);
    game.tapBoxes({c.last});
    game.wait(1, 0.1);
    EXPECT_EQ(IMG_CHANGE, c.puzzle + 1);
  }
}

TEST(Board, TheTimelineOfAPuzzle) {
  Game game(kPhone);
  game.startLevel(1);
  game.tapBoxes({1});
  game.wait(0.3);
  game.tapBoxes({6, 1});  // Shares the test that the first tap asked for. A found box is passed over.
  EXPECT_THAT(game.audio.heard(),
              ElementsAre("Tap_Sound.mp3", "Correct_tap1.wav", "Tap_Sound.mp3", "Correct_tap1.wav"));
  // Found boxes fade to 100, and the scale shows that they have their resting size on the phone.
  EXPECT_EQ(game.box(1).opacity, 100);
  EXPECT_EQ(game.box(1).scale, (Vec2{0.75F, 1}));
  EXPECT_EQ(game.all<Particles>().back()->position, game.box(6).position);
  EXPECT_EQ(visibleSparkles(game), 8);

  game.wait(0.29);
  // 0.59 seconds after the first tap, and 0.29 after the second.
  EXPECT_THAT(game.audio.heard(), IsEmpty());
  game.wait(0.01);
  // A wait counted from the second tap would end at 0.9 instead of 0.6.
  EXPECT_THAT(game.audio.heard(), ElementsAre("Level_Finish.mp3"));
  EXPECT_EQ(game.designPosition(*game.all<Particles>().back()), (Vec2{367, 470}));
  EXPECT_EQ(visibleSparkles(game), 0);

  game.wait(0.49);
  // The old boxes have shrunk to nothing before the new pictures appear, 1.1 seconds after the
  // first tap.
  EXPECT_EQ(game.box(2).scale, Vec2{});
  EXPECT_EQ(game.target().picture(), "Image_01.png");
  game.wait(0.01);
  EXPECT_EQ(game.target().picture(), "Image_03.png");
  EXPECT_EQ(visibleSparkles(game), 10);
  game.wait(0.25);
  EXPECT_NEAR(game.box(1).scale.x, 0.5, 0.03);
}

TEST(Board, ALateFindScoresButDoesNotEndTheNextPuzzle) {
  Game game;
  reach(game, 1, 3, 5);
  const int score = game.score();
  // Boxes 2 and 8 are the set of another variant and end puzzle 3.
  game.tapBoxes({5, 2, 8});
  // Past the completion test but before the puzzle ends at 0.6, so a find made now is tested when
  // the number is already 4.
  game.wait(0.55);
  game.tapBoxes({6});  // Boxes 2, 5 and 6 would complete puzzle 4.
  game.wait(3);
  // All four finds score, the late one too.
  EXPECT_EQ(game.score(), score + 400);
  EXPECT_EQ(IMG_CHANGE, 4);
}

TEST(Board, ALateFindDoesNotEndAPuzzleTwiceInALevelThatIsFadingOut) {
  Game game;
  reach(game, 1, 3, 5);
  game.tapBoxes({2, 8});
  game.wait(0.505);
  // Comes after the completion test and so needs another one, which falls due during the fade.
  game.tapBoxes({3});
  game.wait(0.09);
  // Drops the sounds of the taps, so that only the end of the puzzle is counted below.
  game.audio.heard();
  game.stage.frame({{Key::kBack}}, kFrame);  // The frame in which the puzzle ends.
  game.wait(0.5);
  EXPECT_THAT(game.audio.heard(), ElementsAre("Level_Finish.mp3"));
}

TEST(Board, ALevelThatIsFadingOutStillRunsItsPendingTest) {
  Game game;
  reach(game, 1, 2, 4);
  // Stops just short of the end of the game, so that the finds are still accepted and the replay
  // button appears before their test is due.
  game.wait(60.38, 0.5);
  game.findAll();  // Among them boxes 3, 7 and 9, which complete puzzle 1, where the replay starts.
  game.wait(0.25);
  tapReplay(game);
  game.audio.heard();
  game.wait(0.5);
  EXPECT_THAT(game.audio.heard(), ElementsAre("Level_Finish.mp3"));
}

TEST(Board, ALevelThatIsFadingOutLeavesTheNextOnesPuzzleAlone) {
  for (const double sinceTap : {0.25, 0.55}) {  // Replay before the completion test, and after it.
    Game game;
    game.startLevel(2);
    // The game ends 62 seconds after the start, which leaves 0.02 seconds for the finds.
    game.wait(61.98, 0.5);
    game.findAll();
    game.wait(sinceTap);
    tapReplay(game);
    game.wait(1);
    ASSERT_EQ(game.score(), 0);
    game.solve();
    // Had the old level moved the shared number on, solving puzzle 1 would lead to a different
    // picture.
    EXPECT_EQ(game.target().picture(), "Image_03.png") << "puzzle 2 follows";
  }
}

}  // namespace
