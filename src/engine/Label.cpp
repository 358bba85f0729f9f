/*
 * Lays out a string as a row of glyph images and draws them. Setting the text fetches the images
 * and measures the line, so drawing has only to place them.
 */
#include "engine/Label.h"

#include "engine/Stage.h"

namespace engine {

Label::Label(std::string text, Font font) : font(std::move(font)) {
  setText(std::move(text));
}

void Label::setText(std::string text) {
  string = std::move(text);
  glyphs.clear();
  lineSize = {};
  Display& display = device().display;
  // The plain face sets the advance, so an outline does not spread the letters.
  const Font plain{font.file, font.size};
  for (const char character : string) {
    const Image& face = display.glyph(plain, character);
    const Image* outline = font.outline > 0 ? &display.glyph(font, character) : nullptr;
    glyphs.push_back({&face, outline, lineSize.width + face.size.width / 2});
    lineSize = {lineSize.width + face.size.width, face.size.height};
  }
}

void Label::drawContent(DrawList& list, const Transform& toScreen) const {
  // The member pointer selects which of a glyph's two images this pass draws.
  const auto drawAll = [&](const Image* Glyph::* part, Color tint) {
    for (const Glyph& glyph : glyphs) {
      const Vec2 centre = content().min + Vec2{glyph.centre, lineSize.height / 2};
      list.add({glyph.*part, toScreen.apply(Rect::centred(centre, (glyph.*part)->size)), tint, opacity});
    }
  };
  // All outlines go first, or one would bite into the letter before it.
  if (font.outline > 0) drawAll(&Glyph::outline, kBlack);
  drawAll(&Glyph::face, color);
}

}  // namespace engine
