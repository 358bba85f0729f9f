#include "engine/sdl/PictureLoader.h"

#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <span>

namespace engine::sdl {
namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGBA32;  // That of SDL_Color.
constexpr std::size_t kThreads = 4;  // More would only hold up the thread that opens the window.
constexpr int kPixelsOfLargePicture = 1'200'000;

std::span<SDL_Color> pixelsOf(const SDL_Surface& surface) {
  return {static_cast<SDL_Color*>(surface.pixels), static_cast<std::size_t>(surface.w) * surface.h};
}

// Filtering mixes a picture's edge with the transparent pixels next to it. Those are black in the file and
// would leave a dark fringe, so each takes the colour of a visible neighbour.
void bleedEdges(SDL_Surface& surface) {
  const std::span<SDL_Color> pixels = pixelsOf(surface);
  const int row = surface.w;
  for (std::size_t at = 0; at < pixels.size(); ++at) {
    if (pixels[at].a != 0) continue;
    for (const int offset : {-row - 1, -row, -row + 1, -1, 1, row - 1, row, row + 1}) {
      const std::size_t beside = at + offset;
      if (beside >= pixels.size() || pixels[beside].a == 0) continue;
      pixels[at] = {pixels[beside].r, pixels[beside].g, pixels[beside].b, 0};
    }
  }
}

void shrinkToUnits(Surface& surface) {
  Surface small(SDL_CreateRGBSurfaceWithFormat(0, surface->w / kPixelsPerUnit, surface->h / kPixelsPerUnit, 0,
                                               kFormat));
  if (!small || SDL_SoftStretchLinear(surface.get(), nullptr, small.get(), nullptr) != 0) return;
  surface = std::move(small);
}

}  // namespace

PictureLoader::PictureLoader(const Assets& assets, bool denseScreen) {
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);  // Or the heap would keep the memory of the decoded pictures.
  IMG_Init(IMG_INIT_PNG);                 // It would do so on first use, but not safely from several threads.
  const std::vector<std::filesystem::path> paths = assets.listed({".png"});
  for (std::size_t first = 0; first < kThreads; ++first) {
    jobs.push_back(std::async(std::launch::async, [=] {
      std::vector<Decoded> share;
      for (std::size_t at = first; at < paths.size(); at += kThreads)
        share.push_back(decode(paths[at], denseScreen));
      return share;
    }));
  }
}

PictureLoader::Decoded PictureLoader::decode(const std::filesystem::path& path, bool denseScreen) {
  Surface surface(IMG_Load(path.c_str()));
  if (surface && surface->format->format != kFormat)
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), kFormat, 0));
  if (!surface) return {path, {}, nullptr, SDL_GetError()};

  const bool opaque =
      std::ranges::all_of(pixelsOf(*surface), [](SDL_Color pixel) { return pixel.a == SDL_ALPHA_OPAQUE; });
  const Image image{path.filename(), sizeInUnits(*surface), opaque};
  if (!denseScreen && surface->w * surface->h >= kPixelsOfLargePicture) {
    if (!opaque) bleedEdges(*surface);  // Shrinking filters, too.
    shrinkToUnits(surface);
  }
  if (!opaque) bleedEdges(*surface);
  return {path, image, std::move(surface), {}};
}

void PictureLoader::finish(SDL_Renderer* renderer, Catalog<Bitmap>& pictures) {
  for (auto& job : jobs) {
    for (const Decoded& picture : job.get()) {
      if (!picture.pixels) log::badAsset(picture.path, picture.error);
      pictures.put(picture.path, Bitmap(renderer, picture.image, *picture.pixels));
    }
  }
}

}  // namespace engine::sdl
