/*
 * Holds the fixed data of the four levels and binds each level class to its own. A LevelSettings
 * joins a box layout, a puzzle table and the factories for replaying and going on. The position of
 * a box in its layout is also its index in the pictures of a puzzle and its bit in a BoxSet, so
 * reordering a layout changes which picture lands where.
 */
#include "level/Levels.h"

#include "puzzles/Tables.h"

namespace {

// The boxes in the order of the puzzle tables: the centre of each, then the place of its sparkle.
// clang-format off
constexpr auto kLevel1Boxes = std::to_array<BoxLayout>({
  {{244, 597}, {280, 640}}, {{384, 597}, {424, 640}}, {{524, 597}, {562, 640}},
  {{244, 457}, {280, 499}}, {{384, 457}, {424, 499}}, {{524, 457}, {562, 499}},
  {{244, 317}, {280, 360}}, {{384, 317}, {424, 360}}, {{524, 317}, {562, 360}},
});
// Sixteen boxes, numbered row by row from the top left, 120 apart both ways. Index 5 is thus the
// second box of the second row, at {322, 512}.
constexpr auto kLevel2Boxes = std::to_array<BoxLayout>({
  {{202, 632}, {243, 673}}, {{322, 632}, {362, 673}}, {{442, 632}, {481, 673}}, {{562, 632}, {601, 673}},
  {{202, 512}, {243, 553}}, {{322, 512}, {362, 553}}, {{442, 512}, {481, 553}}, {{562, 512}, {601, 553}},
  {{202, 392}, {243, 434}}, {{322, 392}, {362, 434}}, {{442, 392}, {481, 434}}, {{562, 392}, {601, 434}},
  {{202, 272}, {243, 311}}, {{322, 272}, {362, 311}}, {{442, 272}, {481, 311}}, {{562, 272}, {601, 311}},
});
// Twenty boxes. The first four columns are numbered row by row and the fifth column follows from
// top to bottom, so index 16 is {624, 632}, at the right end of the top row, and not the start of
// a new row.
constexpr auto kLevel3Boxes = std::to_array<BoxLayout>({
  {{144, 632}, {185, 673}}, {{264, 632}, {303, 673}}, {{384, 632}, {422, 673}}, {{504, 632}, {544, 673}},
  {{144, 512}, {185, 552}}, {{264, 512}, {303, 552}}, {{384, 512}, {422, 552}}, {{504, 512}, {544, 552}},
  {{144, 392}, {185, 432}}, {{264, 392}, {303, 432}}, {{384, 392}, {422, 432}}, {{504, 392}, {544, 432}},
  {{144, 272}, {185, 312}}, {{264, 272}, {303, 312}}, {{384, 272}, {422, 312}}, {{504, 272}, {544, 312}},
  // The fifth column
  {{624, 632}, {664, 673}}, {{624, 512}, {664, 552}}, {{624, 392}, {664, 432}}, {{624, 272}, {664, 312}},
});
// Twenty-five boxes, which is exactly kMaxBoxes; a larger board would not fit a BoxSet. The
// numbering goes on from level 3's: the 4 by 4 block, the fifth column, then the fifth row, whose
// corner box comes last at index 24.
constexpr auto kLevel4Boxes = std::to_array<BoxLayout>({
  {{144, 697}, {184, 737}}, {{264, 697}, {304, 737}}, {{384, 697}, {422, 737}}, {{504, 697}, {542, 737}},
  {{144, 577}, {184, 617}}, {{264, 577}, {304, 617}}, {{384, 577}, {422, 617}}, {{504, 577}, {542, 617}},
  {{144, 457}, {184, 498}}, {{264, 457}, {304, 498}}, {{384, 457}, {422, 498}}, {{504, 457}, {542, 498}},
  {{144, 337}, {184, 379}}, {{264, 337}, {304, 379}}, {{384, 337}, {422, 379}}, {{504, 337}, {542, 379}},
  // The fifth column
  {{624, 697}, {663, 737}}, {{624, 577}, {663, 617}}, {{624, 457}, {663, 498}}, {{624, 337}, {663, 379}},
  // The fifth row
  {{144, 217}, {184, 258}}, {{264, 217}, {304, 258}}, {{384, 217}, {422, 258}}, {{504, 217}, {542, 258}},
  {{624, 217}, {663, 258}},
});
// clang-format on

constexpr LevelSettings kLevel1{
    .boxes = kLevel1Boxes,
    .puzzles = puzzles::kLevel1,
    .tileScale = 1.2,
    .hasStartPopup = true,
    .writesPuzzleNumber = true,
    .thisLevel = Level_1::createScene,
    .nextLevel = Level_2::createScene,
};
// The fields left out keep their defaults: tiles at scale 1, no popup, so init starts the clock
// itself, and no puzzle number written.
constexpr LevelSettings kLevel2{
    .boxes = kLevel2Boxes,
    .puzzles = puzzles::kLevel2,
    .thisLevel = Level_2::createScene,
    .nextLevel = Level_3::createScene,
};
constexpr LevelSettings kLevel3{
    .boxes = kLevel3Boxes,
    .puzzles = puzzles::kLevel3,
    .thisLevel = Level_3::createScene,
    .nextLevel = Level_4::createScene,
};
// The last level, so nextLevel stays null; code that uses it has to check first.
constexpr LevelSettings kLevel4{
    .boxes = kLevel4Boxes,
    .puzzles = puzzles::kLevel4,
    .writesPuzzleNumber = true,
    .thisLevel = Level_4::createScene,
};

}  // namespace

// SceneClass passes the settings on by reference, and these constants last as long as the program,
// so the scene's reference stays valid.
Level_1::Level_1() : SceneClass(kLevel1) {}
Level_2::Level_2() : SceneClass(kLevel2) {}
Level_3::Level_3() : SceneClass(kLevel3) {}
Level_4::Level_4() : SceneClass(kLevel4) {}
