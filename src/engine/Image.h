#pragma once

#include <string>

#include "engine/Geometry.h"

namespace engine {

// Picture files and glyphs hold this many pixels to a design unit, so they stay sharp on a dense screen.
inline constexpr int kPixelsPerUnit = 2;

// A picture or a glyph that the display has loaded. It lives as long as the display.
struct Image {
  std::string name;
  Size size;  // In design units.
  bool opaque = false;
};

}  // namespace engine
