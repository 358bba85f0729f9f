#pragma once

#include <cmath>

#include "engine/Geometry.h"

namespace engine {

// Relates the screen's pixels to drawing coordinates, whose origin is the bottom left.
class View {
 public:
  explicit View(Size screen) : screen(screen), visible(screen) {}

  // The screen shows the whole design height, and as much width as its shape allows.
  void fitHeight(Size design) {
    visible = {std::ceil(screen.width * design.height / screen.height), design.height};
  }

  Size visibleSize() const { return visible; }

  Vec2 toDrawing(Vec2 pixel) const {
    return {pixel.x * visible.height / screen.height,
            visible.height - pixel.y * visible.height / screen.height};
  }

 private:
  Size screen;
  Size visible;
};

}  // namespace engine
