#pragma once

#include <SDL_ttf.h>

#include <map>
#include <tuple>

#include "engine/Assets.h"
#include "engine/Display.h"
#include "engine/sdl/Bitmap.h"

namespace engine::sdl {

// Opens the font files, and rasterises each glyph the first time that it is asked for.
class Glyphs {
 public:
  explicit Glyphs(const Assets& assets);

  const Bitmap& get(SDL_Renderer* renderer, const Font& font, char character);

 private:
  ShutDown<TTF_Quit> library;
  Catalog<Handle<TTF_Font, TTF_CloseFont>> faces;
  std::map<std::tuple<std::string, int, int, char>, Bitmap> rasterised;
};

}  // namespace engine::sdl
