#pragma once

#include <string>

#include "engine/Image.h"
#include "engine/sdl/Handles.h"

namespace engine::sdl {

// Every Image of this back end is a Bitmap.
struct Bitmap : Image {
  Bitmap(SDL_Renderer* renderer, const std::string& name, SDL_Surface& pixels, bool opaque);

  Texture texture;
};

}  // namespace engine::sdl
