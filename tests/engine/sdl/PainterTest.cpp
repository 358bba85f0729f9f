/*
 * Checks the painter by the pixels it leaves in memory. A Canvas joins a pixel array, a surface
 * and SDL's software renderer, and paint() sends a list of quads through a painter and returns a
 * copy of the result. One test compares a painter kept over many frames with a new one for each
 * frame, the other looks at the edges of a scaled picture.
 */
#include "engine/sdl/Painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/sdl/PictureLoader.h"
#include "support/TempFolder.h"

namespace engine::sdl {
namespace {

struct Canvas {
  // The surface draws straight into this array. Members are destroyed in reverse order, so the
  // renderer goes first and the pixels last.
  std::vector<Uint32> pixels = std::vector<Uint32>(std::size_t{64} * 64);
  Surface surface{
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), 64, 64, 32, 64 * 4, SDL_PIXELFORMAT_ARGB8888)};
  Handle<SDL_Renderer, SDL_DestroyRenderer> renderer{SDL_CreateSoftwareRenderer(surface.get())};

  std::vector<Uint32> paint(Painter& painter, const std::vector<Quad>& quads,
                            const SDL_Rect& viewport) const {
    DrawList list;
    // The drawing is 32 units wide on 64 pixels, so a full viewport doubles everything.
    list.reset({32, 32});
    for (const Quad& quad : quads) list.add(quad);
    painter.paint(list, viewport);
    // SDL may hold drawing commands back; without the flush the pixels could be those of an
    // earlier state.
    SDL_RenderFlush(renderer.get());
    return pixels;
  }
};

TEST(Painter, TheBackdropNeverChangesThePicture) {
  const Canvas canvas;
  Painter painter(canvas.renderer.get());
  // A fixed seed repeats the same frames in every run, so a failing frame number can be found
  // again.
  std::mt19937 random(1);
  const auto byte = [&] { return static_cast<std::uint8_t>(random()); };
  const auto anyQuad = [&] {
    const Vec2 centre{static_cast<float>(byte() % 32), static_cast<float>(byte() % 32)};
    return Quad{nullptr, Rect::centred(centre, {16, 16}).corners(), {byte(), byte(), byte()}, byte()};
  };

  std::vector<Quad> quads;
  SDL_Rect viewport{0, 0, 64, 64};
  for (int frame = 0; frame < 500; ++frame) {
    const int change = byte() % 8;  // Half of the frames change nothing.
    // Adding to an empty list comes first, so the remainder and pop_back() below have a quad to
    // work on.
    if (change == 0 || quads.empty()) quads.push_back(anyQuad());
    if (change == 1) quads[byte() % quads.size()] = anyQuad();
    if (change == 2 && frame % 2 == 0) quads.pop_back();
    if (change == 3 && frame % 4 == 0)
      viewport = viewport.x == 0 ? SDL_Rect{16, 8, 32, 32} : SDL_Rect{0, 0, 64, 64};

    // A new painter has no earlier frame to build on, so its picture is the measure for the one
    // that is kept.
    Painter fresh(canvas.renderer.get());
    const std::vector<Uint32> expected = canvas.paint(fresh, quads, viewport);
    ASSERT_TRUE(canvas.paint(painter, quads, viewport) == expected) << "frame " << frame;
  }
}

TEST(Painter, APalePictureOnWhiteHasNoDarkFringe) {
  const TempFolder folder;
  folder.write("preload.txt", ASSET_DIR "/particle_star.png\n");
  const Canvas canvas;
  Catalog<Bitmap> pictures;
  PictureLoader(Assets(folder.path), true).finish(canvas.renderer.get(), pictures);
  Painter painter(canvas.renderer.get());

  const Corners whole = Rect{{0, 0}, {32, 32}}.corners();
  const auto pixels =
      canvas.paint(painter, {{nullptr, whole}, {&pictures.get("particle_star.png"), whole}}, {0, 0, 64, 64});
  // The smallest pixel value is taken first, and the mask then leaves its blue part. Dark colour
  // drawn in from transparent pixels would push it below 0xE2 - 6 = 220.
  EXPECT_NEAR(std::ranges::min(pixels) & 0xFF, 0xE2, 6) << "the star's own outline is its darkest part";
}

}  // namespace
}  // namespace engine::sdl
