#pragma once

#include "engine/Image.h"
#include "engine/sdl/Handles.h"

namespace engine::sdl {

// Every Image of this back end is a Bitmap.
struct Bitmap : Image {
  Bitmap(SDL_Renderer* renderer, const Image& image, SDL_Surface& pixels);

  Texture texture;
};

inline Size sizeInUnits(const SDL_Surface& pixels) {
  return {static_cast<float>(pixels.w) / kPixelsPerUnit, static_cast<float>(pixels.h) / kPixelsPerUnit};
}

}  // namespace engine::sdl
