/*
 * Uploads a surface as a texture with linear filtering, which smooths it when scaled; a failure is
 * reported under the image's name.
 */
#include "engine/sdl/Bitmap.h"

#include "engine/Log.h"

namespace engine::sdl {

Bitmap::Bitmap(SDL_Renderer* renderer, const Image& image, SDL_Surface& pixels)
    : Image(image), texture(SDL_CreateTextureFromSurface(renderer, &pixels)) {
  if (!texture) log::badAsset(name, SDL_GetError());
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
}

}  // namespace engine::sdl
