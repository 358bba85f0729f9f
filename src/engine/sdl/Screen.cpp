/*
 * Joins the loader, the window, the glyphs and the painter into one display. Decoding begins in
 * the constructor, but textures need a renderer, so open must come before glyph and present.
 */
#include "engine/sdl/Screen.h"

namespace engine::sdl {

Screen::Screen(const Assets& assets, const WindowOptions& options)
    : assets(assets),
      options(options),
      dense(options.size && options.size->height > kLargestDefaultSize.y),
      loader(assets, dense),
      glyphs(assets) {}

Size Screen::open(const std::string& title) {
  openedWindow.emplace(title, options);
  loader.finish(window().renderer(), pictures);
  painter.emplace(window().renderer());
  return window().screenSize();
}

const Image& Screen::glyph(const Font& font, char character) {
  return glyphs.get(window().renderer(), font, character);
}

void Screen::present(const DrawList& list) {
  const SDL_Rect viewport = window().viewport();
  if (!dense && static_cast<float>(viewport.h) > list.area().max.y) {
    // The window has turned out, or been made, large enough to show every detail.
    dense = true;
    // Decodes all pictures anew at full size and waits for them. As dense stays true, this happens
    // at most once.
    PictureLoader(assets, dense).finish(window().renderer(), pictures);
  }
  painter->paint(list, viewport);
  SDL_RenderPresent(window().renderer());
}

}  // namespace engine::sdl
