#include "engine/sdl/Painter.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/sdl/Bitmap.h"
#include "engine/sdl/Letterbox.h"

namespace engine::sdl {

void Painter::paint(const DrawList& list) {
  SDL_Point output;
  SDL_GetRendererOutputSize(renderer, &output.x, &output.y);
  const SDL_Rect picture = letterbox(screen, output.x, output.y);
  if (picture.w != backdropSize.x || picture.h != backdropSize.y) resizeBackdrop(picture.w, picture.h);
  refreshBackdrop(list);

  clear();
  SDL_RenderSetViewport(renderer, &picture);
  if (inBackdrop > 0) SDL_RenderCopy(renderer, backdrop.get(), nullptr, nullptr);
  draw(list.quads().subspan(inBackdrop), list.area());
}

void Painter::resizeBackdrop(int width, int height) {
  backdrop.reset(
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
  if (!backdrop) log::fatal("cannot draw at %dx%d: %s", width, height, SDL_GetError());
  backdropSize = {width, height};
  inBackdrop = 0;
}

void Painter::refreshBackdrop(const DrawList& list) {
  const std::span<const Quad> quads = list.quads();
  const auto unchanged = static_cast<std::size_t>(std::ranges::mismatch(quads, previous).in1 - quads.begin());
  previous.assign(quads.begin(), quads.end());

  if (unchanged < inBackdrop) inBackdrop = 0;
  if (unchanged == inBackdrop) return;
  SDL_SetRenderTarget(renderer, backdrop.get());
  if (inBackdrop == 0) clear();
  draw(quads.subspan(inBackdrop, unchanged - inBackdrop), list.area());
  SDL_SetRenderTarget(renderer, nullptr);
  inBackdrop = unchanged;
}

// Neighbours that share an image and a blend mode go to the renderer as one batch of triangles.
void Painter::draw(std::span<const Quad> quads, const Rect& area) {
  constexpr Corners kTextureCorners{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};
  const auto height = static_cast<float>(backdropSize.y);
  const float zoom = height / area.max.y;

  for (auto quad = quads.begin(); quad != quads.end(); ++quad) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
      batch.push_back({{quad->corners[corner].x * zoom, height - quad->corners[corner].y * zoom},
                       {quad->color.red, quad->color.green, quad->color.blue, quad->opacity},
                       {kTextureCorners[corner].x, kTextureCorners[corner].y}});
    }
    const auto next = quad + 1;
    if (next != quads.end() && next->image == quad->image && next->isOpaque() == quad->isOpaque()) continue;

    const SDL_BlendMode mode = quad->isOpaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    SDL_Texture* texture = nullptr;
    if (quad->image != nullptr) {
      texture = static_cast<const Bitmap*>(quad->image)->texture.get();
      SDL_SetTextureBlendMode(texture, mode);
    } else {
      SDL_SetRenderDrawBlendMode(renderer, mode);
    }
    SDL_RenderGeometry(renderer, texture, batch.data(), static_cast<int>(batch.size()), nullptr, 0);
    batch.clear();
  }
}

void Painter::clear() {
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer);
}

}  // namespace engine::sdl
