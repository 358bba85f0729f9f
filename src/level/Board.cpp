// The life of a puzzle: it is dealt, tested after correct taps, and cleared away.

#include "engine/Stage.h"
#include "level/LevelScene.h"
#include "shell/GameState.h"

namespace {

std::string pictureFile(int number) {
  // Pads to two digits: 7 gives Image_07.png and 12 gives Image_12.png.
  return (number < 10 ? "Image_0" : "Image_") + std::to_string(number) + ".png";
}

}  // namespace

void LevelScene::buildBoard() {
  constexpr Vec2 kTargetPosition{383.999573F, 852.440857F};
  constexpr std::uint8_t kTranslucent = 150;

  boardFrame = addPicture("Frame.png", {383.001221F, 526.975403F}, Z::kPanels);
  targetBox = addPicture("MainBox.png", kTargetPosition, Z::kTarget);
  targetBox->opacity = kTranslucent;
  // Picture 1 is only a placeholder until NextLvl deals a puzzle.
  targetImage = addPicture(pictureFile(1), kTargetPosition, Z::kTarget);

  // Tiles, pictures and sparkles are added together, so one index means the same box in all three
  // lists.
  for (const auto& [boxPosition, sparklePosition] : settings.boxes) {
    boxTile.push_back(addPicture("Green.png", boxPosition, Z::kTiles));
    boxTile.back()->scale = designScale(settings.tileScale);
    boxTile.back()->opacity = kTranslucent;
    boxImage.push_back(addPicture(pictureFile(1), boxPosition, Z::kPictures));
    // Invisible at first. NextLvl grows it to full size.
    boxImage.back()->scale = {0, 0};
    boxSparkle.push_back(addEffect("QuendleParticle.plist", sparklePosition, Z::kSparkles));
  }
  targetSparkle = addEffect("QuendleParticle.plist", {425, 898}, Z::kSparkles);
  showSparkles(false);
  puzzleNumberLabel = addHiddenLabel("0", {335, 145});
}

// Deals the puzzle numbered IMG_CHANGE. Clearing awaitingDeal and the found boxes together lets
// NextPuzzle test again, now against the new puzzle.
void LevelScene::NextLvl(float) {
  awaitingDeal = false;
  showSparkles(true);
  foundFlag.reset();
  for (Sprite* picture : boxImage) {
    picture->opacity = engine::kOpaque;
    picture->run(tween::scale(0.5, {1, 1}));  // Not the design scale: a picture is dealt in its own shape.
  }
  // If nothing is drawn, the pictures, the correct boxes and IntLvlNumbr keep their values, though
  // the found boxes are already cleared.
  if (const puzzles::Variant* variant =
          puzzles::draw(settings.puzzles, IMG_CHANGE, engine::device().random)) {
    targetImage->setPicture(pictureFile(variant->target));
    for (std::size_t box = 0; box < boxImage.size(); ++box) {
      boxImage[box]->setPicture(pictureFile(variant->pictures[box]));
    }
    correctFlag = variant->correctBoxes();
    // The number of the puzzle on the board. IMG_CHANGE moves ahead of it as soon as the puzzle
    // ends.
    IntLvlNumbr = IMG_CHANGE;
  }
  if (settings.writesPuzzleNumber) puzzleNumberLabel->setText(std::to_string(IntLvlNumbr));
}

void LevelScene::NextPuzzle(float) {
  if (awaitingDeal) return;  // The found boxes are still those of the puzzle that has ended.
  if (!puzzles::isComplete(settings.puzzles, IMG_CHANGE, foundFlag)) return;
  // The last puzzle is followed by the first: at kPuzzleCount HideBox2 goes back to 1, and below
  // it HideBox counts up by one.
  scheduleOnce(IMG_CHANGE < puzzles::kPuzzleCount ? &LevelScene::HideBox : &LevelScene::HideBox2, 0.1);
}

void LevelScene::HideBox(float) {
  endPuzzle(IMG_CHANGE + 1);
}

void LevelScene::HideBox2(float) {
  endPuzzle(1);
}

// Clears the board and leaves half a second for the completion effect before the next deal.
// NextLvl reads IMG_CHANGE only when it runs, so the number set at the end here is the one it
// deals.
void LevelScene::endPuzzle(int nextPuzzle) {
  playEffect("Level_Finish.mp3");
  completeEffect = addEffect("Cmplt.plist", {367, 470}, Z::kCompletion);
  // Back to nothing, from where the next deal grows them again.
  for (Sprite* picture : boxImage) picture->scale = {0, 0};
  showSparkles(false);
  // Holds off NextPuzzle until NextLvl has cleared the found boxes.
  awaitingDeal = true;
  scheduleOnce(&LevelScene::NextLvl, 0.5);
  // While this scene fades out, the number already belongs to the level that follows it.
  if (!hasBeenLeft()) IMG_CHANGE = nextPuzzle;
}

void LevelScene::showSparkles(bool shown) {
  targetSparkle->visible = shown;
  for (Particles* sparkle : boxSparkle) sparkle->visible = shown;
}
