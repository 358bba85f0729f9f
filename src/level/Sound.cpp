// The game's one sound switch, and the sounds of the level's buttons and boxes.

#include "engine/Stage.h"
#include "level/LevelScene.h"
#include "shell/GameState.h"

void LevelScene::SoundBtnClicked() {
  MUSIC = MUSIC == 1 ? 0 : 1;
  followSoundSwitch();
}

void LevelScene::followSoundSwitch() {
  engine::Audio& audio = engine::device().audio;
  if (MUSIC == 1) {
    soundButton->setPicture("sound_on.png");
    audio.resumeEffects();
    audio.resumeMusic();
  } else {
    soundButton->setPicture("sound_off.png");
    audio.pauseEffects();
    audio.pauseMusic();
  }
}

void LevelScene::ClickSound() {
  playEffect("Click.mp3");
}

void LevelScene::CompleteSound() {
  playEffect("Tap_Sound.mp3");
}
