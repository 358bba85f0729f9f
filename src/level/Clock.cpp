// The clock, and the progress bar and the watch that show it.

#include <cstdio>

#include "level/LevelScene.h"

namespace {

constexpr int kBarSteps = 20;
constexpr double kBarStepSeconds = 3;

}  // namespace

void LevelScene::buildClock() {
  timeCaptionLabel = addHiddenLabel("Time :", {345, 35});
  timeLabel = addHiddenLabel("00:00", {465, 35});

  progressBack = addPicture("levelscreen_process_bar_bck.png", {414, 83}, Z::kProgress);
  watchIcon = addPicture("watch.png", {220, 79}, Z::kProgress);
  scheduleEvery(&LevelScene::WatchAction, 8);
  progressFill = addPicture("levelscreen_process_bar_front.png", {262, 75.3F}, Z::kProgress);
  progressFill->anchor = {0, 0.5F};
  progressFill->scale.x = 0;
}

void LevelScene::startClock() {
  scheduleEvery(&LevelScene::Scroll_Update, kBarStepSeconds);
  scheduleEvery(&LevelScene::Timer, 1);
}

void LevelScene::Timer(float) {
  --timeLeft;
  gameRunning = true;

  const int clockSeconds = timeLeft % 60;
  const int clockMinutes = timeLeft / 60 % 60;
  std::array<char, 8> text{};
  std::snprintf(text.data(), text.size(), "%02d:%02d", clockMinutes, clockSeconds);
  timeLabel->setText(text.data());

  if (timeLeft > 0) return;
  unschedule(&LevelScene::Timer);
  scheduleOnce(&LevelScene::GameOver, 3);  // The board stays open until then.
}

// The bar lags the clock by one step, so it is full just as the game-over panel comes. Under the panel it
// goes round again.
void LevelScene::Scroll_Update(float) {
  const int filled = progressStep + 1;
  progressStep = filled < kBarSteps ? filled : 1;
  progressFill->run(tween::scale(kBarStepSeconds, designScale(static_cast<double>(filled) / kBarSteps, 1)));
}

void LevelScene::WatchAction(float) {
  watchIcon->run(tween::rotate(0.5, 3).then(tween::rotate(0.5, -3)));
  watchIcon->run(pulse(0.5, 1.15));
}
