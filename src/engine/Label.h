#pragma once

#include <string>
#include <vector>

#include "engine/Display.h"
#include "engine/Node.h"

namespace engine {

// One line of ASCII text in the node's colour, with a black outline if the font has one.
class Label : public Node {
 public:
  Label(std::string text, Font font);

  void setText(std::string text);
  const std::string& text() const { return string; }

 private:
  struct Glyph {
    const Image* face;
    const Image* outline;  // Null without one.
    float centre;          // From the left end of the line.
  };

  Size size() const override { return lineSize; }
  void drawContent(DrawList& list, const Transform& toScreen) const override;

  Font font;
  std::string string;
  std::vector<Glyph> glyphs;
  Size lineSize;
};

}  // namespace engine
