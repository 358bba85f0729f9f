#pragma once

#include <string>

#include "engine/DrawList.h"

namespace engine {

// A TrueType file at a size. With an outline width, its glyphs are the outlines alone.
struct Font {
  std::string file;
  int size = 0;
  int outline = 0;
};

// The device's screen and what can be drawn on it. An asset that cannot be loaded ends the program.
class Display {
 public:
  virtual ~Display() = default;

  // Comes before all else. Returns the size of the screen in pixels.
  virtual Size open(const std::string& title) = 0;

  virtual const Image& picture(const std::string& file) = 0;

  // White, as wide as the character's advance and as high as a line, plus the outline all round.
  virtual const Image& glyph(const Font& font, char character) = 0;

  virtual void present(const DrawList& list) = 0;
};

}  // namespace engine
