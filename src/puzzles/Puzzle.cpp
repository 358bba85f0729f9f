/*
 * Picks a variant of a puzzle and tests found boxes against all its variants, treating numbers
 * outside 1 to 19 as no puzzle.
 */
#include "puzzles/Puzzle.h"

namespace puzzles {
namespace {

bool exists(int number) {
  return number >= 1 && number <= kPuzzleCount;
}

}  // namespace

BoxSet Variant::correctBoxes() const {
  BoxSet boxes;
  for (std::size_t box = 0; box < kMaxBoxes; ++box) boxes[box] = pictures[box] == target;
  return boxes;
}

const Variant* draw(const Table& table, int number, const std::function<std::uint32_t()>& random) {
  if (!exists(number)) return nullptr;
  const Puzzle& puzzle = table[number - 1];
  // The remainder needs a puzzle that is not empty. With 3 variants, a random 7 picks index 1.
  return puzzle.begin() + random() % puzzle.size();
}

bool isComplete(const Table& table, int number, BoxSet found) {
  return exists(number) && std::ranges::any_of(table[number - 1], [found](const Variant& variant) {
           // Extra found boxes do no harm: correct boxes 1 and 4 with 1, 4 and 7 found leave no
           // bit.
           return (variant.correctBoxes() & ~found).none();
         });
}

}  // namespace puzzles
