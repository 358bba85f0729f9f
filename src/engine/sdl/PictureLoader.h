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
  explicit PictureLoader(const Assets& assets);

  Catalog<Bitmap> finish(SDL_Renderer* renderer);

 private:
  struct Decoded {
    std::filesystem::path path;
    Surface pixels;  // Null after an error.
    bool opaque = false;
    std::string error;
  };

  static Decoded decode(const std::filesystem::path& path);

  std::vector<std::future<Decoded>> jobs;
};

}  // namespace engine::sdl
