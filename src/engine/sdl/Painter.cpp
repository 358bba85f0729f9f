/*
 * Draws a frame in two parts: the leading quads that match the last frame come from the backdrop
 * texture, and the rest are drawn over them. Each paint first fits the backdrop to the viewport,
 * then brings it up to date, and only then clears the window and draws. Both parts go through the
 * same draw method, which scales by the backdrop's height, so backdrop and viewport must have the
 * same size.
 */
#include "engine/sdl/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/sdl/Bitmap.h"

namespace engine::sdl {
namespace {

// Sets the blend mode that a quad needs, and returns its texture if it has one.
SDL_Texture* prepare(SDL_Renderer* renderer, const Quad& quad) {
  const SDL_BlendMode mode = quad.isOpaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  SDL_SetRenderDrawBlendMode(renderer, mode);
  if (quad.image == nullptr) return nullptr;
  SDL_Texture* texture = static_cast<const Bitmap*>(quad.image)->texture.get();
  SDL_SetTextureBlendMode(texture, mode);
  return texture;
}

// SDL's software renderer garbles large textured triangles, so it gets turned rectangles. Skew is lost.
void blit(SDL_Renderer* renderer, const Quad& quad) {
  const auto& [bottomLeft, bottomRight, topRight, topLeft] = quad.corners;
  const Vec2 across = bottomRight - bottomLeft;
  const Vec2 up = topLeft - bottomLeft;
  // The lengths of two edges give the size, and the middle of a diagonal gives the centre, about
  // which SDL turns the target.
  const Size size{std::hypot(across.x, across.y), std::hypot(up.x, up.y)};
  const Vec2 corner = Rect::centred((bottomLeft + topRight) * 0.5F, size).min;
  const SDL_FRect target{corner.x, corner.y, size.width, size.height};

  SDL_Texture* texture = prepare(renderer, quad);
  SDL_SetTextureColorMod(texture, quad.color.red, quad.color.green, quad.color.blue);
  SDL_SetTextureAlphaMod(texture, quad.opacity);
  // SDL wants degrees, clockwise. With y pointing down, an edge that runs straight down the screen
  // gives atan2(1, 0), which is 90 degrees.
  SDL_RenderCopyExF(renderer, texture, nullptr, &target, std::atan2(across.y, across.x) / radians(1), nullptr,
                    SDL_FLIP_NONE);
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer) : renderer(renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  log::debug("drawing with the %s renderer", info.name);
}

void Painter::paint(const DrawList& list, const SDL_Rect& viewport) {
  if (viewport.w != backdropSize.x || viewport.h != backdropSize.y) resizeBackdrop(viewport.w, viewport.h);
  refreshBackdrop(list);

  clear();
  SDL_RenderSetViewport(renderer, &viewport);
  if (inBackdrop > 0) SDL_RenderCopy(renderer, backdrop.get(), nullptr, nullptr);
  draw(list.quads().subspan(inBackdrop), list.area());
  SDL_RenderSetViewport(renderer, nullptr);  // Or SDL would fit finger positions to it.
}

void Painter::resizeBackdrop(int width, int height) {
  backdrop.reset(
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
  if (!backdrop) log::fatal("cannot draw at %dx%d: %s", width, height, SDL_GetError());
  backdropSize = {width, height};
  // A new texture holds nothing yet, so the matching quads must all be drawn again.
  inBackdrop = 0;
}

void Painter::refreshBackdrop(const DrawList& list) {
  const std::span<const Quad> quads = list.quads();
  // The length of the common start of both lists. If 60 quads match and the backdrop holds 40,
  // quads 40 to 59 are added to it. If only 30 match, it is cleared and gets quads 0 to 29.
  const auto unchanged = static_cast<std::size_t>(std::ranges::mismatch(quads, previous).in1 - quads.begin());
  // This has to follow the comparison and precede the early return, or the next frame would be
  // compared with an older list.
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
  // Design units have y pointing up and pixels have it pointing down. For an area 1024 high on 512
  // pixels the zoom is 0.5, so y = 1024 lands on 0 and y = 0 on 512.
  const float zoom = height / area.max.y;

  for (std::size_t index = 0; index < quads.size(); ++index) {
    Quad quad = quads[index];
    for (Vec2& corner : quad.corners) corner = {corner.x * zoom, height - corner.y * zoom};
    if (software && quad.image != nullptr) {
      blit(renderer, quad);
      continue;
    }
    // Two triangles that share the diagonal from bottom left to top right.
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
      batch.push_back({{quad.corners[corner].x, quad.corners[corner].y},
                       {quad.color.red, quad.color.green, quad.color.blue, quad.opacity},
                       {kTextureCorners[corner].x, kTextureCorners[corner].y}});
    }
    // The batch is sent off when the next quad differs or there is none, so it is empty again on
    // return. The order of the quads is kept, as blending requires.
    const Quad* next = index + 1 < quads.size() ? &quads[index + 1] : nullptr;
    if (next != nullptr && next->image == quad.image && next->isOpaque() == quad.isOpaque()) continue;
    SDL_RenderGeometry(renderer, prepare(renderer, quad), batch.data(), static_cast<int>(batch.size()),
                       nullptr, 0);
    batch.clear();
  }
}

void Painter::clear() {
  // SDL clears the whole target whatever the viewport, which is what blackens the bars around the
  // picture.
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer);
}

}  // namespace engine::sdl
