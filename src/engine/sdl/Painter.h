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
  explicit Painter(SDL_Renderer* renderer);

  // Draws the list in the viewport, and black around it.
  void paint(const DrawList& list, const SDL_Rect& viewport);

 private:
  void resizeBackdrop(int width, int height);
  void refreshBackdrop(const DrawList& list);
  void draw(std::span<const Quad> quads, const Rect& area);
  void clear();

  SDL_Renderer* renderer;
  bool software = false;

  Texture backdrop;
  SDL_Point backdropSize{};
  std::vector<Quad> previous;  // The last frame's list,
  std::size_t inBackdrop = 0;  // and how much of it the backdrop holds.

  std::vector<SDL_Vertex> batch;
};

}  // namespace engine::sdl
