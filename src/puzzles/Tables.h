/*
 * Declares the constant puzzle tables, one for each level.
 */
#pragma once

#include "puzzles/Puzzle.h"

namespace puzzles {

extern const Table kLevel1;
extern const Table kLevel2;
extern const Table kLevel3;
extern const Table kLevel4;

}  // namespace puzzles
