/*
 * Shows the title and the play button sliding into place, then leaves for the level selection when
 * a touch ends on the button. The back key is passed to the host activity instead.
 */
#include "shell/HelloWorld.h"

#include "shell/AdCall_Jni.h"
#include "shell/Level_Screen.h"

bool HelloWorld::init() {
  if (!GameLayer::init()) return false;
  background = addPicture("main_bg.png", kCentre, 0);

  // Starts 1000 above its resting place. The three tweens run side by side because each changes
  // something else: position, rotation or scale.
  title = addPicture("Title.png", {384, 1733}, 0);
  title->run(tween::move(1, place({384, 733}), ease::backInOut));
  title->run(tween::rotate(0.5, 2).then(tween::rotate(0.5, -2)).forever());
  title->run(pulse(2, 0.9).forever());

  add(std::make_unique<Particles>("star_color_bg.plist"), 1)->position = place(kCentre);

  // Starts 1000 below its resting place.
  playButton = addPicture("play.png", {570, -625}, 2);
  playButton->run(tween::move(1, place({570, 375}), ease::backInOut));
  playButton->run(pulse(1, 0.9).forever());
  return true;
}

void HelloWorld::touchEnded(const Touch& touch) {
  track(touch);
  if (!isTouched(playButton)) return;
  playEffect("Click.mp3");
  playButton->run(pulse(0.2, 0.9));
  changeScene(Level_Screen::createScene());
}

void HelloWorld::keyReleased(Key key) {
  if (key == Key::kBack) AdCall_Jni::BackButtonClicked();
}
