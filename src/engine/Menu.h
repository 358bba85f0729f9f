#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Layer.h"
#include "engine/Sprite.h"

namespace engine {

// Picture buttons. An item is chosen when a touch that began on it is released on it.
class Menu : public Layer {
 public:
  using Callback = std::function<void(Sprite& item)>;

  Sprite* addItem(const std::string& file, Callback onChosen);

 private:
  struct Item {
    Sprite* sprite;
    Callback onChosen;
    std::optional<std::int64_t> pressedBy;
  };

  bool touchBegan(const Touch& touch) override;
  void touchEnded(const Touch& touch) override;

  std::vector<Item> items;
};

}  // namespace engine
