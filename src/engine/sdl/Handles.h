#pragma once

#include <SDL.h>

#include <memory>

namespace engine::sdl {

template <auto release>
struct Releaser {
  void operator()(auto* handle) const { release(handle); }
};

template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;
using Texture = Handle<SDL_Texture, SDL_DestroyTexture>;

// Shuts a library down. As a class's first member it outlives the handles that came from the library.
template <auto shutDown, auto... arguments>
struct ShutDown {
  ShutDown() = default;
  ~ShutDown() { shutDown(arguments...); }
  ShutDown(const ShutDown&) = delete;
  ShutDown& operator=(const ShutDown&) = delete;
};

}  // namespace engine::sdl
