/*
 * Checks the puzzle tables and the functions that draw a variant and decide whether a puzzle is
 * complete. Levels, puzzles and variants are numbered from 1 in the expectations, while the arrays
 * count from 0.
 */
#include <gtest/gtest.h>

#include <map>

#include "puzzles/Tables.h"

namespace puzzles {
namespace {

const std::array kTables{&kLevel1, &kLevel2, &kLevel3, &kLevel4};

TEST(Puzzles, TablesHoldTheKnownNumbersOfVariantsAndCorrectBoxes) {
  using Histogram = std::map<std::size_t, int>;
  // Maps a number of correct boxes to the count of variants that have it: {2, 9} means nine
  // variants of level 1 with two correct boxes.
  const std::array<Histogram, 4> expected{{
      {{2, 9}, {3, 37}, {4, 19}, {5, 20}},
      {{3, 6}, {4, 36}, {5, 37}, {6, 5}},
      {{4, 3}, {5, 40}, {6, 34}, {7, 7}},
      {{6, 33}, {7, 43}, {8, 7}, {9, 1}},
  }};
  for (std::size_t level = 0; level < kTables.size(); ++level) {
    Histogram variantsByCorrectBoxes;
    for (const Puzzle& puzzle : *kTables[level]) {
      for (const Variant& variant : puzzle) ++variantsByCorrectBoxes[variant.correctBoxes().count()];
    }
    EXPECT_EQ(variantsByCorrectBoxes, expected[level]) << "level " << level + 1;
  }
}

TEST(Puzzles, DrawTakesTheUnsignedRemainderOfOneValue) {
  struct Case {
    const Table& table;
    int puzzle;
    std::uint32_t value;
    int variant;
  };
  // Puzzle 10 of level 1 gets 7, and 7 % 5 = 2 is the third of its five variants. The values from
  // 0x80000000 up would be negative as signed 32-bit numbers and could give a negative index.
  for (const Case& c : std::initializer_list<Case>{{kLevel1, 1, 0, 1},
                                                   {kLevel1, 10, 7, 3},
                                                   {kLevel1, 11, 7, 4},
                                                   {kLevel1, 19, 7, 2},
                                                   {kLevel2, 10, 0x80000000, 4},
                                                   {kLevel3, 18, 0xFFFFFFFF, 4},
                                                   {kLevel4, 19, 0xFFFFFFFF, 2}}) {
    int draws = 0;
    const Variant* drawn = draw(c.table, c.puzzle, [&] { return ++draws, c.value; });
    EXPECT_EQ(drawn - c.table[c.puzzle - 1].begin() + 1, c.variant) << "puzzle " << c.puzzle;
    EXPECT_EQ(draws, 1);
  }
}

TEST(Puzzles, ANumberOutsideTheTableDrawsAndCompletesNothing) {
  for (const int number : {-1, 0, 20}) {
    // The generator itself fails the test, so a number outside must be refused before a value is
    // drawn.
    EXPECT_EQ(draw(kLevel1, number, [] { return ADD_FAILURE(), 0U; }), nullptr);
    EXPECT_FALSE(isComplete(kLevel1, number, BoxSet().set()));
  }
}

TEST(Puzzles, JustTenVariantsCanEndWithACorrectBoxUnfound) {
  std::vector<std::array<int, 3>> early;
  for (int level = 1; level <= 4; ++level) {
    const Table& table = *kTables[level - 1];
    for (int puzzle = 1; puzzle <= kPuzzleCount; ++puzzle) {
      int number = 0;
      for (const Variant& variant : table[puzzle - 1]) {
        ++number;
        for (std::size_t box = 0; box < kMaxBoxes; ++box) {
          // isComplete learns the puzzle and the found boxes, not the variant. It is asked with
          // one correct box left out; reset changes a copy, not the table.
          if (!variant.correctBoxes()[box] || !isComplete(table, puzzle, variant.correctBoxes().reset(box)))
            continue;
          early.push_back({level, puzzle, number});
          break;
        }
      }
    }
  }
  const std::vector<std::array<int, 3>> expected{{1, 3, 4},  {1, 3, 5},  {1, 5, 2},  {1, 8, 3}, {1, 10, 2},
                                                 {1, 11, 2}, {1, 11, 3}, {1, 11, 4}, {2, 3, 5}, {2, 5, 2}};
  EXPECT_EQ(early, expected);
}

}  // namespace
}  // namespace puzzles
