#pragma once

#include <cstdint>
#include <variant>

#include "engine/Geometry.h"

namespace engine {

struct Touch {
  enum class Phase { kBegan, kMoved, kEnded, kCancelled };

  Phase phase;
  std::int64_t finger;
  Vec2 location;  // In pixels from the top left of the screen.
};

// The code of a key that was released.
enum class Key { kOther = 0, kBack = 6 };

using Input = std::variant<Touch, Key>;

}  // namespace engine
