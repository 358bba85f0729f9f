#pragma once

#include <span>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Image.h"

namespace engine {

// A whole image, tinted and stretched between four corners. Without an image it is plain colour.
struct Quad {
  const Image* image;
  Corners corners;
  Color color = kWhite;
  std::uint8_t opacity = kOpaque;

  bool isOpaque() const { return opacity == kOpaque && (image == nullptr || image->opaque); }
  bool operator==(const Quad&) const = default;
};

// What one frame shows, from the bottom up. It holds only what can be seen.
class DrawList {
 public:
  void reset(Size visibleSize);
  void add(const Quad& quad);

  const Rect& area() const { return visible; }
  std::span<const Quad> quads() const { return list; }

 private:
  Rect visible;
  std::vector<Quad> list;
};

}  // namespace engine
