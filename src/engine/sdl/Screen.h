#pragma once

#include <optional>

#include "engine/Display.h"
#include "engine/sdl/Glyphs.h"
#include "engine/sdl/Painter.h"
#include "engine/sdl/PictureLoader.h"
#include "engine/sdl/Window.h"

namespace engine::sdl {

// The display of a desktop: a window, and the textures that are drawn in it.
class Screen : public Display {
 public:
  Screen(const Assets& assets, const WindowOptions& options)
      : options(options), loader(assets), glyphs(assets) {}

  Size open(const std::string& title) override {
    openedWindow.emplace(title, options);
    pictures = loader.finish(window().renderer());
    painter.emplace(window().renderer(), window().screenSize());
    return window().screenSize();
  }

  const Image& picture(const std::string& file) override { return pictures.get(file); }
  const Image& glyph(const Font& font, char character) override {
    return glyphs.get(window().renderer(), font, character);
  }

  void present(const DrawList& list) override {
    painter->paint(list);
    SDL_RenderPresent(window().renderer());
  }

  Window& window() { return *openedWindow; }

 private:
  WindowOptions options;
  PictureLoader loader;
  std::optional<Window> openedWindow;  // Before all that holds its textures.
  Catalog<Bitmap> pictures;
  Glyphs glyphs;
  std::optional<Painter> painter;
};

}  // namespace engine::sdl
