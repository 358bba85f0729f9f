#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Geometry.h"

namespace engine::sdl {

// The largest rectangle of the given shape that fits in the middle of an area.
inline SDL_Rect letterbox(Size shape, int areaWidth, int areaHeight) {
  const float zoom =
      std::min(static_cast<float>(areaWidth) / shape.width, static_cast<float>(areaHeight) / shape.height);
  const int width = std::max(1, static_cast<int>(std::lround(shape.width * zoom)));
  const int height = std::max(1, static_cast<int>(std::lround(shape.height * zoom)));
  return {(areaWidth - width) / 2, (areaHeight - height) / 2, width, height};
}

}  // namespace engine::sdl
