/*
 * Starts the game and follows it into and out of the background. startUp prepares the view and the
 * stored best score before it shows the home scene, since scenes read both while they are built.
 */
#include "shell/GameApplication.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Stage.h"
#include "shell/GameState.h"
#include "shell/HelloWorld.h"

using engine::device;
using engine::stage;

void nativeStartHook() {
  engine::log::debug("main: nativeStartHook");
  // Made on the first call and kept until the program ends; a later call would reuse it.
  static GameApplication application;  // NOLINT(misc-const-correctness): the host calls it as non-const.
}

engine::ContextAttributes GameApplication::contextAttributes() const {
  return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool GameApplication::startUp() {
  if (!stage().hasView()) stage().openView("My Game");
  stage().frameInterval = 1.0F / 60;
  stage().view().fitHeight({kDesignWidth, kDesignHeight});

  // A best score is never negative, so such a value is damage.
  LEVEL_HSCORE = std::max(0, device().settings.get(LEVEL_HSCORE_KEY).value_or(0));
  if (MUSIC == 1) device().audio.loopMusic("BGM.mp3");
  stage().show(HelloWorld::createScene());
  return true;
}

void GameApplication::toBackground() {
  stage().running = false;
  if (MUSIC != 1) return;
  device().audio.pauseMusic();
  device().audio.pauseEffects();
}

void GameApplication::toForeground() {
  stage().running = true;
  // With the switch off, followSoundSwitch has already paused the audio, and resuming here would
  // bring back sound the player turned off.
  if (MUSIC != 1) return;
  device().audio.resumeMusic();
  device().audio.resumeEffects();
}
