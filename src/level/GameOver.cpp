// The game-over panel and the ways out of it.

#include <functional>

#include "level/LevelScene.h"
#include "shell/AdCall_Jni.h"
#include "shell/HelloWorld.h"

namespace {

// The heights, above the screen, from which things fly in.
constexpr float kPanelStartY = 1536;
constexpr float kContentStartY = 1444;

struct Star {
  // Must be exceeded, not just reached: a score of 10 earns no star and 11 earns one.
  int scoreToBeat;
  const char* file;
  Vec2 position;
};

// Must stay in rising order of score, because addStars stops at the first star that is not earned.
constexpr std::array<Star, 3> kStars{{
    {10, "star_01.png", {266, 696}},
    {2000, "star_02.png", {384, 722}},
    {5000, "star_03.png", {500, 696}},
}};

}  // namespace

// Only the input stops: the bar, the watch and any pending puzzle step go on under the cover.
void LevelScene::GameOver(float) {
  AdCall_Jni::showFullScreenAd();
  gameOverBackground = addPicture("L1_bg.png", kCentre, Z::kCover);
  popupEffect = addEffect("PopupParticl.plist", {384, 800}, Z::kConfetti);

  gameOverScoreLabel = addResult(levelScore, {465, 523});
  gameOverCorrectLabel = addResult(correctTapCount, {440, 450});
  gameOverWrongLabel = addResult(wrongTapCount, {440, 382});
  addStars();
  gameOverPanel = add(std::make_unique<Sprite>("GameOver.png"), Z::kGameOverPanel);
  flyIn(gameOverPanel, kCentre, kPanelStartY);
  addMenu();
  pauseListeners();
}

Label* LevelScene::addResult(int number, Vec2 design) {
  Label* label = addLabel(std::to_string(number), Z::kResults);
  label->color = {255, 153, 51};
  flyIn(label, design, kContentStartY);
  return label;
}

void LevelScene::addStars() {
  // A score of 2500 beats 10 and 2000 but not 5000, so two stars appear. The entries of starSprite
  // for unearned stars are not touched.
  for (std::size_t star = 0; star < kStars.size() && levelScore > kStars[star].scoreToBeat; ++star) {
    starSprite[star] = add(std::make_unique<Sprite>(kStars[star].file), Z::kStars);
    flyIn(starSprite[star], kStars[star].position, kPanelStartY);
  }
}

void LevelScene::addMenu() {
  gameOverMenu = add(std::make_unique<engine::Menu>(), Z::kMenu);
  const auto addItem = [this](const char* file, float x, void (LevelScene::*callback)(Sprite&)) {
    // Binding this leaves a callback that takes just the tapped sprite, which leaveThrough then
    // animates.
    Sprite* item = gameOverMenu->addItem(file, std::bind_front(callback, this));
    flyIn(item, {x, 235}, kContentStartY);
    return item;
  };
  const bool hasNext = settings.nextLevel != nullptr;
  restartItem = addItem("restart.png", 264, &LevelScene::Restart);
  // Without a next level, home takes the right-hand place, so that two items stand at 264 and 504,
  // evenly about the middle at 384.
  homeItem = addItem("home.png", hasNext ? 384 : 504, &LevelScene::goHome);
  if (hasNext) nextItem = addItem("NextBtn.png", 504, &LevelScene::goNext);
}

void LevelScene::flyIn(Node* node, Vec2 design, float fromY) const {
  // The node starts at its final x but at the height fromY, and drops into place in half a second,
  // overshooting a little before it settles.
  fit(node, {design.x, fromY})->run(tween::move(0.5, place(design), ease::backOut));
}

void LevelScene::Restart(Sprite& item) {
  leaveThrough(item, settings.thisLevel);
}

void LevelScene::goHome(Sprite& item) {
  leaveThrough(item, HelloWorld::createScene);
}

void LevelScene::goNext(Sprite& item) {
  // Reached only through the item that addMenu creates when there is a next level, so the factory
  // is not null here.
  leaveThrough(item, settings.nextLevel);
}

// The common way out for all three items. The factory is called at once, without waiting for the
// animation.
void LevelScene::leaveThrough(Sprite& item, LevelSettings::SceneFactory createTarget) {
  const auto to = [this](double x, double y) { return tween::scale(0.1, designScale(x, y)); };
  // Six steps of 0.1 seconds squeeze the item by turns in width and height. The last one restores
  // its design scale.
  item.run(to(0.7, 1).then(to(1, 0.7)).then(to(0.7, 1)).then(to(1, 0.7)).then(to(1, 0.7)).then(to(1, 1)));
  ClickSound();
  // Undoes the pause that GameOver made, before the scene is changed.
  resumeListeners();
  changeScene(createTarget());
}
