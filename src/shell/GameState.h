#pragma once

// What the scenes share for the life of the process.

inline int MUSIC = 1;         // 1 while music and effects are on, else 0.
inline int IMG_CHANGE = 0;    // The number of the puzzle that the running level deals and tests.
inline int LEVEL_HSCORE = 0;  // The best score of all levels: the only one of these that is stored.
inline int LOAD_ADD = 0;      // Openings of the level selection since it last asked for an advertisement.

inline constexpr const char* LEVEL_HSCORE_KEY = "LEVEL_HSCORE_KEY";

// Every position in the game is given on a board of this size, from its bottom left.
inline constexpr float kDesignWidth = 768;
inline constexpr float kDesignHeight = 1024;
