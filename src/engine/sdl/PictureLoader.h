#pragma once

#include <future>
#include <vector>

#include "engine/Assets.h"
#include "engine/sdl/Bitmap.h"

namespace engine::sdl {

// Loads the picture files. They are decoded in the background from construction on, which hides most of
// that work behind the opening of the window.
class PictureLoader {
 public:
  // A screen is dense if it has more than a pixel to a design unit. For any other, the few large pictures,
  // which take most of the memory, are kept at just that.
  PictureLoader(const Assets& assets, bool denseScreen);

  void finish(SDL_Renderer* renderer, Catalog<Bitmap>& pictures);

 private:
  struct Decoded {
    std::filesystem::path path;
    Image image;
    Surface pixels;  // Null after an error.
    std::string error;
  };

  static Decoded decode(const std::filesystem::path& path, bool denseScreen);

  std::vector<std::future<std::vector<Decoded>>> jobs;
};

}  // namespace engine::sdl
