/*
 * Remembers which finger pressed which item, and runs the item's callback if that finger lifts
 * inside it.
 */
#include "engine/Menu.h"

namespace engine {

Sprite* Menu::addItem(const std::string& file, Callback onChosen) {
  items.push_back({add(std::make_unique<Sprite>(file)), std::move(onChosen), std::nullopt});
  return items.back().sprite;
}

bool Menu::touchBegan(const Touch& touch) {
  for (Item& item : items) {
    if (item.sprite->boundingBox().contains(locate(touch))) {
      item.pressedBy = touch.finger;
    } else if (item.pressedBy == touch.finger) {
      // Releasing does not clear the mark, so a new touch elsewhere by the same finger must.
      item.pressedBy.reset();
    }
  }
  // Claims even a miss; without a claim the release would not arrive.
  return true;
}

void Menu::touchEnded(const Touch& touch) {
  for (const Item& item : items) {
    if (item.pressedBy == touch.finger && item.sprite->boundingBox().contains(locate(touch))) {
      item.onChosen(*item.sprite);
      return;
    }
  }
}

}  // namespace engine
