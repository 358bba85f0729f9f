/*
 * Opens each font file once and rasterises a glyph when it is first asked for, keeping the bitmap
 * under file, size, outline and character.
 */
#include "engine/sdl/Glyphs.h"

namespace engine::sdl {

Glyphs::Glyphs(const Assets& assets) {
  TTF_Init();
  for (const std::filesystem::path& path : assets.listed({".ttf"})) {
    Handle<TTF_Font, TTF_CloseFont> face(TTF_OpenFont(path.c_str(), 1));  // Each glyph sets its own size.
    if (!face) log::badAsset(path, TTF_GetError());
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);  // Glyphs are scaled, so they fit no pixel grid.
    faces.put(path, std::move(face));
  }
}

const Bitmap& Glyphs::get(SDL_Renderer* renderer, const Font& font, char character) {
  const std::tuple key(font.file, font.size, font.outline, character);
  if (const auto known = rasterised.find(key); known != rasterised.end()) return known->second;

  TTF_Font* face = faces.get(font.file).get();
  // All sizes and outlines share the face, so both are set before each rendering.
  TTF_SetFontSize(face, font.size * kPixelsPerUnit);
  TTF_SetFontOutline(face, font.outline * kPixelsPerUnit);
  // The cast keeps a byte such as 233 from turning negative where char is signed, which would name
  // another character.
  const Surface pixels(
      TTF_RenderGlyph_Blended(face, static_cast<unsigned char>(character), {255, 255, 255, 255}));
  if (!pixels) log::badAsset(font.file, TTF_GetError());
  return rasterised.try_emplace(key, renderer, Image{font.file, sizeInUnits(*pixels)}, *pixels).first->second;
}

}  // namespace engine::sdl
