// The score, the best score and the texts that show them.

#include "engine/Stage.h"
#include "level/LevelScene.h"
#include "shell/GameState.h"

void LevelScene::buildScores() {
  hudScoreLabel = addHudLabel(hudScore, {135, 843});
  bestScoreLabel = addHudLabel(LEVEL_HSCORE, {633, 843});
  scorePanel = addPicture("scorePnl.png", {135, 918}, Z::kPanels);
  timePanel = addPicture("timePnl.png", {633, 918}, Z::kPanels);
  scoreCaptionLabel = addHiddenLabel("Score :", {330, 90});
  levelScoreLabel = addHiddenLabel("00", {450, 90});
}

Label* LevelScene::addHudLabel(int number, Vec2 design) {
  Label* label = addLabel(std::to_string(number), Z::kScores);
  label->position = place(design);
  label->skew = designScale();  // A slant of about a degree; the text keeps its size on every screen.
  label->rotation = 1.5F;
  return label;
}

void LevelScene::isScore() {
  playEffect("Correct_tap1.wav");
  plusScoreLabel = addPoints(100, "+100", {102, 204, 0});
  if (hudScore <= LEVEL_HSCORE) return;

  // Stored at once, because the process can end at any moment without notice.
  LEVEL_HSCORE = hudScore;
  bestScoreLabel->setText(std::to_string(LEVEL_HSCORE));
  engine::device().settings.set(LEVEL_HSCORE_KEY, LEVEL_HSCORE);
  engine::device().settings.flush();
}

void LevelScene::minusScore() {
  playEffect("Wrong_tap.wav");
  minusScoreLabel = addPoints(-30, "-30", {255, 51, 51});
}

// Returns the text that rises from the touch.
Label* LevelScene::addPoints(int points, const std::string& text, engine::Color textColor) {
  levelScore += points;
  levelScoreLabel->setText(std::to_string(levelScore));
  hudScore += points;
  hudScoreLabel->setText(std::to_string(hudScore));

  constexpr int kOutline = 3;
  Label* label = addLabel(text, Z::kTapFeedback, kOutline);
  label->position = touchLocation;
  label->skew = designScale();
  label->color = textColor;
  const Vec2 top{touchLocation.x, touchLocation.y + visibleSize.height / 768 + 60};
  label->run(tween::move(0.4, top).then(tween::fadeOut(0)));
  return label;
}
