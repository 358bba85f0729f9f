/*
 * Fetches the picture from the registered stage's device and draws it with the node's colour and
 * opacity.
 */
#include "engine/Sprite.h"

#include "engine/Stage.h"

namespace engine {

void Sprite::setPicture(const std::string& file) {
  image = &device().display.picture(file);
}

void Sprite::drawContent(DrawList& list, const Transform& toScreen) const {
  list.add({image, toScreen.apply(content()), color, opacity});
}

}  // namespace engine
