#pragma once

#include <string_view>

#include "level/Levels.h"
#include "shell/GameApplication.h"
#include "shell/GameState.h"
#include "support/FakeHost.h"
#include "support/Simulator.h"

inline constexpr Vec2 kPlayButton{570, 375};
inline constexpr std::array<Vec2, 4> kLevelButtons{{{384, 656}, {384, 500}, {384, 347}, {384, 191}}};
inline constexpr Vec2 kStartHand{564, 558};
inline constexpr Vec2 kBackButton{100, 70};
inline constexpr Vec2 kSoundButton{668, 70};
inline constexpr Vec2 kRestartButton{264, 235};

// The whole game, just started as in a new process. Tests work it by touches and read the scene graph.
class Game : public Simulator {
 public:
  explicit Game(engine::Size screen = kTablet, const std::string& storedSettings = "");

  // From the home scene or a level, to the end of the fade into a level: half a second of it has run.
  void openLevel(int level);
  // The same, and on to an open board whose clock has run for one second.
  void startLevel(int level);

  engine::Node& layer() const { return *stage.scene()->children()[0]; }
  template <class Layer>
  bool shows() const {
    return dynamic_cast<Layer*>(&layer()) != nullptr;
  }
  int level() const;  // 0 outside the levels.

  // The layer's children of a class, from the bottom up.
  template <class T>
  std::vector<T*> all() const {
    std::vector<T*> found;
    for (const auto& child : layer().children()) {
      if (auto* node = dynamic_cast<T*>(child.get())) found.push_back(node);
    }
    return found;
  }
  std::vector<Sprite*> sprites(std::string_view fileStart) const;
  Sprite& sprite(std::string_view file) const { return *sprites(file).at(0); }
  Strings hiddenTexts() const;
  Strings visibleTexts() const;  // Score, best score, the panel's three numbers, then the rising texts.
  int score() const { return std::stoi(visibleTexts().at(0)); }
  int best() const { return std::stoi(visibleTexts().at(1)); }
  bool isOver() const { return !sprites("GameOver").empty(); }

  // Boxes are numbered from 1.
  Sprite& target() const { return sprite("Image_"); }
  Sprite& box(int number) const { return *sprites("Image_").at(number); }
  std::vector<int> boxes(bool showingTarget) const;
  Vec2 designPosition(const engine::Node& node) const;
  void tapBoxes(const std::vector<int>& numbers);
  void tapWrongBox() { tapBoxes({boxes(false).front()}); }
  void findAll() { tapBoxes(boxes(true)); }
  void solve(int puzzleCount = 1);  // And waits until the next has grown in.

  FakeHost host;

 private:
  GameApplication application;
};
