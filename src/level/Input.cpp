// Touches and keys. A level acts when a touch begins.

#include "engine/Log.h"
#include "level/LevelScene.h"
#include "shell/Level_Screen.h"

bool LevelScene::touchBegan(const Touch& touch) {
  track(touch);
  if (!gameRunning) {
    if (isTouched(startHand)) tapStartHand();
    return true;
  }
  if (isTouched(soundButton)) SoundBtnClicked();
  if (isTouched(backButton)) tapBackButton();
  for (std::size_t box = 0; box < boxImage.size(); ++box) {
    if (isTouched(boxImage[box]) && !foundFlag[box]) tapBox(box);
  }
  return true;
}

void LevelScene::touchEnded(const Touch& touch) {
  track(touch);
  logTouchLocation();
  engine::log::debug("IntLvlNumbr is  : %d", IntLvlNumbr);
}

void LevelScene::touchCancelled(const Touch& /*touch*/) {
  engine::log::debug("touch cancelled");
}

void LevelScene::keyReleased(Key key) {
  if (key == Key::kBack) changeScene(Level_Screen::createScene());
}

// The board opens a second later, with the clock's first tick.
void LevelScene::tapStartHand() {
  ClickSound();
  for (Sprite* piece : {startHand, startPopup, startExample}) piece->visible = false;
  startClock();
}

void LevelScene::tapBackButton() {
  ClickSound();
  backButton->run(pulse(0.2, 1.1));
  changeScene(Level_Screen::createScene());
}

void LevelScene::tapBox(std::size_t box) {
  Sprite* picture = boxImage[box];
  CompleteSound();
  picture->run(pulse(0.1, 0.9));
  if (!correctFlag[box]) {
    minusScore();
    ++wrongTapCount;
    return;
  }
  isScore();
  picture->opacity = 100;
  ++correctTapCount;
  foundFlag.set(box);
  // Asking again while the step is pending changes nothing, so quick taps share one completion test.
  scheduleOnce(&LevelScene::NextPuzzle, 0.5);
  add(std::make_unique<Particles>("right.plist"), Z::kTapFeedback)->position = picture->position;
  boxSparkle[box]->visible = false;
}
