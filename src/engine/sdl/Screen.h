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
  Screen(const Assets& assets, const WindowOptions& options);

  Size open(const std::string& title) override;
  const Image& picture(const std::string& file) override { return pictures.get(file); }
  const Image& glyph(const Font& font, char character) override;
  void present(const DrawList& list) override;

  Window& window() { return *openedWindow; }

 private:
  const Assets& assets;
  WindowOptions options;
  bool dense;
  PictureLoader loader;
  std::optional<Window> openedWindow;  // Before all that holds its textures.
  Catalog<Bitmap> pictures;
  Glyphs glyphs;
  std::optional<Painter> painter;
};

}  // namespace engine::sdl
