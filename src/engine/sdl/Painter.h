#pragma once

#include <span>
#include <vector>

#include "engine/DrawList.h"
#include "engine/sdl/Handles.h"

namespace engine::sdl {

// Turns draw lists into pixels. Blending is nearly all that a frame costs, so the bottom of the list is kept
// ready-drawn in a texture, the backdrop, for as long as it does not change.
class Painter {
 public:
  Painter(SDL_Renderer* renderer, Size screen) : renderer(renderer), screen(screen) {}

  // Fills the renderer's output, letterboxed to the screen's shape.
  void paint(const DrawList& list);

 private:
  void resizeBackdrop(int width, int height);
  void refreshBackdrop(const DrawList& list);
  void draw(std::span<const Quad> quads, const Rect& area);
  void clear();

  SDL_Renderer* renderer;
  Size screen;

  Texture backdrop;
  SDL_Point backdropSize{};
  std::vector<Quad> previous;  // The last frame's list,
  std::size_t inBackdrop = 0;  // and how much of it the backdrop holds.

  std::vector<SDL_Vertex> batch;
};

}  // namespace engine::sdl
