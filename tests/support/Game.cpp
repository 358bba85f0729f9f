/*
 * Drives the whole game by taps and reads its state from the layer's children. openLevel goes
 * through the real scenes, startLevel builds on it, and the box helpers find pictures by file name
 * and stacking order.
 */
#include "support/Game.h"

#include "shell/HelloWorld.h"

namespace {

Strings texts(const std::vector<Label*>& labels, bool visible) {
  Strings found;
  for (const Label* label : labels) {
    if (label->visible == visible) found.push_back(label->text());
  }
  return found;
}

}  // namespace

Game::Game(engine::Size screen, const std::string& storedSettings) : Simulator(screen, storedSettings) {
  // These globals outlive a Game, so they are reset before startUp, which loads the stored best
  // score.
  MUSIC = 1;
  IMG_CHANGE = LEVEL_HSCORE = LOAD_ADD = 0;
  engine::Application::instance().startUp();
  send({});
}

void Game::openLevel(int level) {
  if (shows<HelloWorld>()) {
    wait(1);
    tap(kPlayButton);
  } else {
    // From a level, Back leads to the selection. From the selection it would lead home, so
    // openLevel must not be called there.
    pressBack();
  }
  wait(0.6);
  tap(kLevelButtons.at(level - 1));
  wait(0.5, 0.125);
}

void Game::startLevel(int level) {
  openLevel(level);
  if (level == 1) tap(kStartHand);
  wait(level == 1 ? 1 : 0.5);
  audio.heard();
  host.calls.clear();
}

int Game::level() const {
  return shows<Level_1>() ? 1 : shows<Level_2>() ? 2 : shows<Level_3>() ? 3 : shows<Level_4>() ? 4 : 0;
}

std::vector<Sprite*> Game::sprites(std::string_view fileStart) const {
  std::vector<Sprite*> found = all<Sprite>();
  std::erase_if(found, [&](const Sprite* sprite) { return !sprite->picture().starts_with(fileStart); });
  return found;
}

Strings Game::hiddenTexts() const {
  return texts(all<Label>(), false);
}

Strings Game::visibleTexts() const {
  return texts(all<Label>(), true);
}

std::vector<int> Game::boxes(bool showingTarget) const {
  const std::vector<Sprite*> pictures = sprites("Image_");
  // The tiles give the number of boxes, because Image_ pictures can also lie above the boxes.
  // Picture 0 is the target, which makes the index the box number.
  const auto count = static_cast<int>(sprites("Green").size());
  std::vector<int> found;
  for (int number = 1; number <= count; ++number) {
    if ((pictures[number]->picture() == pictures[0]->picture()) == showingTarget) found.push_back(number);
  }
  return found;
}

Vec2 Game::designPosition(const engine::Node& node) const {
  // A phone's layer is 576 wide, so x = 432 becomes 432 * 768 / 576 = 576.
  return {node.position.x * 768 / (1024 * display.screen.width / display.screen.height), node.position.y};
}

void Game::tapBoxes(const std::vector<int>& numbers) {
  for (const int number : numbers) tap(designPosition(box(number)));
}

void Game::solve(int puzzleCount) {
  for (int solved = 0; solved < puzzleCount; ++solved) {
    findAll();
    wait(1.6, 0.1);
  }
}
