/*
 * Shows one picture, whose size is also the node's size. The constructor sets the image through
 * setPicture, so the other methods dereference it unchecked.
 */
#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {

// Shows a picture file.
class Sprite : public Node {
 public:
  explicit Sprite(const std::string& file) { setPicture(file); }

  void setPicture(const std::string& file);
  const std::string& picture() const { return image->name; }

 private:
  Size size() const override { return image->size; }
  void drawContent(DrawList& list, const Transform& toScreen) const override;

  const Image* image = nullptr;
};

}  // namespace engine
