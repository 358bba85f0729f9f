#include "engine/sdl/Bitmap.h"

#include "engine/Log.h"

namespace engine::sdl {

Bitmap::Bitmap(SDL_Renderer* renderer, const std::string& name, SDL_Surface& pixels, bool opaque)
    : Image{name,
            {static_cast<float>(pixels.w) / kPixelsPerUnit, static_cast<float>(pixels.h) / kPixelsPerUnit},
            opaque},
      texture(SDL_CreateTextureFromSurface(renderer, &pixels)) {
  if (!texture) log::badAsset(name, SDL_GetError());
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
}

}  // namespace engine::sdl
