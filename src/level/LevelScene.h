/*
 * Declares the scene that plays every level, with the differences between levels drawn from a
 * LevelSettings. The scene is created by a SceneClass factory, which calls init; from then on
 * touches and scheduled steps drive it. A tap on a box compares correctFlag and foundFlag, changes
 * the scores and schedules NextPuzzle. The node pointers start null and are filled while the scene
 * is built or later, so a method that uses one depends on its builder having run.
 */
#pragma once

#include <array>
#include <vector>

#include "engine/Label.h"
#include "engine/Menu.h"
#include "level/LevelSettings.h"
#include "shell/GameLayer.h"

using engine::Label;

// One game of one level. Each group of members below is defined in the file that it names.
// The steps that take a float are run by the scheduler; box k is entry k - 1 of the per-box members.
class LevelScene : public GameLayer {
 public:
  // Keeps a reference, so the settings must outlive the scene; the constants in Levels.cpp do.
  explicit LevelScene(const LevelSettings& settings) : settings(settings) {}

  bool init() override;

 private:
  // Higher values are drawn over lower ones, and nodes of equal value in the order of adding. Two
  // pairs share a value: buttons with the target, and tap feedback with the start popup, which
  // tapStartHand hides before play begins.
  struct Z {
    static constexpr int kBackground = 0;
    static constexpr int kPanels = 1;
    static constexpr int kButtons = 2;
    static constexpr int kTarget = 2;
    static constexpr int kTiles = 3;
    static constexpr int kPictures = 4;
    static constexpr int kProgress = 20;
    static constexpr int kSparkles = 100;
    static constexpr int kScores = 115;
    static constexpr int kCover = 189;
    static constexpr int kConfetti = 190;
    static constexpr int kGameOverPanel = 191;
    static constexpr int kMenu = 192;
    static constexpr int kStars = 193;
    static constexpr int kResults = 195;
    static constexpr int kTapFeedback = 200;
    static constexpr int kStartPopup = 200;
    static constexpr int kCompletion = 1000;
  };

  const LevelSettings& settings;

  // LevelScene.cpp
  void buildStartPopup();
  Label* addLabel(const std::string& text, int z, int outline = 0);
  Label* addHiddenLabel(const std::string& text, Vec2 design);
  Sprite* backButton = nullptr;
  Sprite* startPopup = nullptr;
  Sprite* startExample = nullptr;
  Sprite* startHand = nullptr;

  // Board.cpp
  void buildBoard();
  void NextLvl(float);
  void NextPuzzle(float);
  void HideBox(float);
  void HideBox2(float);
  void endPuzzle(int nextPuzzle);
  void showSparkles(bool shown);
  Sprite* boardFrame = nullptr;
  Sprite* targetBox = nullptr;
  Sprite* targetImage = nullptr;
  Particles* targetSparkle = nullptr;
  std::vector<Sprite*> boxTile;
  std::vector<Sprite*> boxImage;
  std::vector<Particles*> boxSparkle;
  // Decides what a tap earns: a set bit gives 100 points, a clear one costs 30.
  puzzles::BoxSet correctFlag;
  // Filled by tapBox. A box whose bit is set ignores further taps, so it cannot score twice.
  puzzles::BoxSet foundFlag;
  bool awaitingDeal = true;
  int IntLvlNumbr = 0;  // The puzzle last dealt.
  Label* puzzleNumberLabel = nullptr;
  Particles* completeEffect = nullptr;

  // Input.cpp
  bool touchBegan(const Touch& touch) override;
  void touchEnded(const Touch& touch) override;
  void touchCancelled(const Touch& touch) override;
  void keyReleased(Key key) override;
  void tapStartHand();
  void tapBackButton();
  void tapBox(std::size_t box);
  // Read from the member declared above, which is therefore already bound. Level 1 has a popup and
  // starts with false, so touchBegan answers only to the hand; the other levels start with true.
  bool gameRunning = !settings.hasStartPopup;
  int correctTapCount = 0;
  // A wrong box is not marked as found, so tapping it again counts and costs points again.
  int wrongTapCount = 0;

  // Scoring.cpp
  void buildScores();
  Label* addHudLabel(int number, Vec2 design);
  void isScore();
  void minusScore();
  Label* addPoints(int points, const std::string& text, engine::Color textColor);
  // addPoints moves this and hudScore by the same amount. Two correct taps and a wrong one give
  // 200 - 30 = 170, and a wrong tap at the very start gives -30, as nothing holds the score at
  // zero.
  int levelScore = 0;
  int hudScore = 0;
  Sprite* scorePanel = nullptr;
  Sprite* timePanel = nullptr;  // Behind the best score.
  Label* hudScoreLabel = nullptr;
  Label* bestScoreLabel = nullptr;
  Label* scoreCaptionLabel = nullptr;
  Label* levelScoreLabel = nullptr;
  // Points to the latest rising text only; each correct tap adds a new label.
  Label* plusScoreLabel = nullptr;
  Label* minusScoreLabel = nullptr;

  // Clock.cpp
  void buildClock();
  void startClock();
  void Timer(float);
  void Scroll_Update(float);
  void WatchAction(float);
  int timeLeft = 60;
  int progressStep = 0;
  Label* timeCaptionLabel = nullptr;
  Label* timeLabel = nullptr;
  Sprite* progressBack = nullptr;
  Sprite* progressFill = nullptr;
  Sprite* watchIcon = nullptr;

  // Sound.cpp
  void SoundBtnClicked();
  void followSoundSwitch();
  static void ClickSound();
  static void CompleteSound();
  Sprite* soundButton = nullptr;

  // GameOver.cpp
  void GameOver(float);
  Label* addResult(int number, Vec2 design);
  void addStars();
  void addMenu();
  void flyIn(Node* node, Vec2 design, float fromY) const;
  void Restart(Sprite& item);
  void goHome(Sprite& item);
  void goNext(Sprite& item);
  void leaveThrough(Sprite& item, LevelSettings::SceneFactory createTarget);
  Sprite* gameOverBackground = nullptr;
  Particles* popupEffect = nullptr;
  Sprite* gameOverPanel = nullptr;
  Label* gameOverScoreLabel = nullptr;
  Label* gameOverCorrectLabel = nullptr;
  Label* gameOverWrongLabel = nullptr;
  std::array<Sprite*, 3> starSprite{};
  engine::Menu* gameOverMenu = nullptr;
  Sprite* restartItem = nullptr;
  Sprite* homeItem = nullptr;
  Sprite* nextItem = nullptr;
};
