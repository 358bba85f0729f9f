#pragma once

#include <memory>
#include <span>

#include "engine/Node.h"
#include "puzzles/Puzzle.h"

// In design coordinates.
struct BoxLayout {
  engine::Vec2 boxPosition;
  engine::Vec2 sparklePosition;
};

// All that tells one level from another.
struct LevelSettings {
  using SceneFactory = std::unique_ptr<engine::Scene> (*)();

  std::span<const BoxLayout> boxes;
  const puzzles::Table& puzzles;
  double tileScale = 1;
  bool hasStartPopup = false;
  bool writesPuzzleNumber = false;  // Into its hidden label, at each deal.
  SceneFactory thisLevel;
  SceneFactory nextLevel = nullptr;
};
