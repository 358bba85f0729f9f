/*
 * Four layer types that differ only in the settings their constructors pass to LevelScene;
 * SceneClass gives each its create and createScene.
 */
#pragma once

#include "level/LevelScene.h"

class Level_1 : public SceneClass<Level_1, LevelScene> {
 public:
  Level_1();
};

class Level_2 : public SceneClass<Level_2, LevelScene> {
 public:
  Level_2();
};

class Level_3 : public SceneClass<Level_3, LevelScene> {
 public:
  Level_3();
};

class Level_4 : public SceneClass<Level_4, LevelScene> {
 public:
  Level_4();
};
