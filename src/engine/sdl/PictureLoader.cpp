#include "engine/sdl/PictureLoader.h"

#include <SDL_image.h>

#include <algorithm>
#include <span>

namespace engine::sdl {
namespace {

// Filtering mixes a picture's edge with the transparent pixels next to it. Those are black in the file and
// would leave a dark fringe, so each takes the colour of a visible neighbour.
void bleedEdges(std::span<SDL_Color> pixels, std::size_t width) {
  for (std::size_t at = 0; at < pixels.size(); ++at) {
    if (pixels[at].a != 0) continue;
    for (const std::size_t beside : {at - 1, at + 1, at - width, at + width}) {
      if (beside >= pixels.size() || pixels[beside].a == 0) continue;
      pixels[at] = {pixels[beside].r, pixels[beside].g, pixels[beside].b, 0};
    }
  }
}

}  // namespace

PictureLoader::PictureLoader(const Assets& assets) {
  IMG_Init(IMG_INIT_PNG);  // It would do so on first use, but not safely from several threads.
  for (const std::filesystem::path& path : assets.listed({".png"})) {
    jobs.push_back(std::async(std::launch::async, decode, path));
  }
}

PictureLoader::Decoded PictureLoader::decode(const std::filesystem::path& path) {
  Surface surface(IMG_Load(path.c_str()));
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return {path, nullptr, false, SDL_GetError()};

  const auto width = static_cast<std::size_t>(surface->w);
  const std::span pixels(static_cast<SDL_Color*>(surface->pixels), width * surface->h);
  const bool opaque =
      std::ranges::all_of(pixels, [](SDL_Color pixel) { return pixel.a == SDL_ALPHA_OPAQUE; });
  if (!opaque) bleedEdges(pixels, width);
  return {path, std::move(surface), opaque, {}};
}

Catalog<Bitmap> PictureLoader::finish(SDL_Renderer* renderer) {
  Catalog<Bitmap> pictures;
  for (std::future<Decoded>& job : jobs) {
    const Decoded picture = job.get();
    if (!picture.pixels) log::badAsset(picture.path, picture.error);
    pictures.add(picture.path, Bitmap(renderer, picture.path.filename(), *picture.pixels, picture.opaque));
  }
  return pictures;
}

}  // namespace engine::sdl
