#pragma once

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <initializer_list>

namespace puzzles {

inline constexpr int kPuzzleCount = 19;
inline constexpr int kPictureCount = 12;
inline constexpr std::size_t kMaxBoxes = 25;

// Box k of a board is bit k - 1.
using BoxSet = std::bitset<kMaxBoxes>;

// One layout of a puzzle. Pictures are numbered from 1; the boxes that a board lacks hold 0.
struct Variant {
  std::uint8_t target;
  std::array<std::uint8_t, kMaxBoxes> pictures;

  BoxSet correctBoxes() const;
};

using Puzzle = std::initializer_list<Variant>;

// The puzzles of a level: puzzle p is entry p - 1.
using Table = std::array<Puzzle, kPuzzleCount>;

// One variant of puzzle `number`, chosen by one random value. Null, and no draw, if there is no such puzzle.
const Variant* draw(const Table& table, int number, const std::function<std::uint32_t()>& random);

// Whether `found` holds the correct boxes of any variant of puzzle `number`, dealt or not.
bool isComplete(const Table& table, int number, BoxSet found);

// Whether every puzzle offers a choice, and every variant fills the board and shows its target twice or more.
consteval bool isPlayable(const Table& table, std::size_t boxCount) {
  for (const Puzzle& puzzle : table) {
    if (puzzle.size() < 2) return false;
    for (const Variant& variant : puzzle) {
      if (variant.target == 0 || std::ranges::count(variant.pictures, variant.target) < 2) return false;
      for (std::size_t box = 0; box < kMaxBoxes; ++box) {
        const int picture = variant.pictures[box];
        if (picture > kPictureCount || (picture != 0) != (box < boxCount)) return false;
      }
    }
  }
  return true;
}

}  // namespace puzzles
