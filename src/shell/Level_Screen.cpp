/*
 * Shows a home button and four level buttons, and opens the scene of a button on which a touch
 * ends. Where the touch began does not matter.
 */
#include "shell/Level_Screen.h"

#include "level/Levels.h"
#include "shell/AdCall_Jni.h"
#include "shell/GameState.h"
#include "shell/HelloWorld.h"

bool Level_Screen::init() {
  if (!GameLayer::init()) return false;
  // The count outlives this layer. The first opening leaves it at 1, the second reaches 2, asks
  // for the advertisement and starts again from 0, so every second opening asks.
  if (++LOAD_ADD == 2) {
    AdCall_Jni::showFullScreenAd();
    LOAD_ADD = 0;
  }

  background = addPicture("L1_bg.png", kCentre, 0);
  panel = addPicture("mod_po.png", kCentre, 0);
  homeButton = addPicture("home.png", {70, 880}, 1);
  levelButton = {
      addPicture("Level_01.png", {384, 656}, 1),
      addPicture("Level_02.png", {384, 500}, 1),
      addPicture("Level_03.png", {384, 347}, 1),
      addPicture("Level_04.png", {384, 191}, 1),
  };
  return true;
}

bool Level_Screen::touchBegan(const Touch& touch) {
  track(touch);
  return true;
}

void Level_Screen::touchEnded(const Touch& touch) {
  track(touch);
  logTouchLocation();
  followIfTouched(homeButton, HelloWorld::createScene);
  followIfTouched(levelButton[0], Level_1::createScene);
  followIfTouched(levelButton[1], Level_2::createScene);
  followIfTouched(levelButton[2], Level_3::createScene);
  followIfTouched(levelButton[3], Level_4::createScene);
}

void Level_Screen::keyReleased(Key key) {
  if (key == Key::kBack) changeScene(HelloWorld::createScene());
}

// Takes a factory and not a scene, so that only a touched button builds one; building a level
// already resets IMG_CHANGE.
void Level_Screen::followIfTouched(Sprite* button, std::unique_ptr<Scene> (*createTarget)()) {
  if (!isTouched(button)) return;
  ClickSound_1();
  button->run(pulse(0.2, 0.9));
  changeScene(createTarget());
}
