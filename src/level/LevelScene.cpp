/*
 * Builds a level's opening state in a fixed order: the layer's scale, the picture and button
 * layers, the scores, the board, the clock, and last either the start popup or a running clock.
 * The members only point to nodes that the layer has taken over through add.
 */
#include "level/LevelScene.h"

#include "shell/GameState.h"

bool LevelScene::init() {
  if (!GameLayer::init()) return false;
  // GameState outlives a level, so without this a new game would start at the puzzle where the
  // last one stopped.
  IMG_CHANGE = 1;

  background = addPicture("L1_bg.png", kCentre, Z::kBackground);
  backButton = addPicture("back.png", {100, 70}, Z::kButtons);
  soundButton = addPicture("sound_on.png", {668, 70}, Z::kButtons);
  // Needs soundButton, whose picture it sets to match a switch that may already be off.
  followSoundSwitch();
  buildScores();  // Before the board, whose frame lies over the score panels.
  buildBoard();
  buildClock();

  scheduleOnce(&LevelScene::NextLvl, 0);
  if (settings.hasStartPopup) {
    buildStartPopup();
  } else {
    startClock();
  }
  return true;
}

void LevelScene::buildStartPopup() {
  startPopup = addPicture("popup_bg.png", kCentre, Z::kStartPopup);
  startExample = addPicture("Image_09.png", {524, 597}, Z::kStartPopup + 1);
  startHand = addPicture("Hint_HandUP.png", {564, 558}, Z::kStartPopup + 2);
  startHand->run(pulse(0.5, 1.1).forever());
}

Label* LevelScene::addLabel(const std::string& text, int z, int outline) {
  return add(std::make_unique<Label>(text, engine::Font{"arial.ttf", 40, outline}), z);
}

// Such a label is kept up to date but never shown.
Label* LevelScene::addHiddenLabel(const std::string& text, Vec2 design) {
  Label* label = fit(addLabel(text, Z::kBackground), design);
  label->color = engine::kBlack;
  label->visible = false;
  return label;
}
