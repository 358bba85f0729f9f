/*
 * Checks where pictures stand and that touch targets keep apart, on screens of different
 * proportions. Positions are turned back into design coordinates, so one expected grid serves both
 * screens, while overlaps are measured on the sprites as the scene holds them. The order of the
 * layer's children is the stacking order.
 */
#include <gmock/gmock.h>

#include "support/Game.h"

namespace {

using testing::ElementsAre;

// Where box `number` belongs, worked out from the grid and not from the level's own list.
Vec2 gridPosition(int level, int number) {
  // Outside level 1, the first 16 boxes fill a square of four by four, 17 to 20 add a fifth column
  // and 21 to 25 a fifth row. Box 18 of level 4 has column 4 and row 1, which gives x = 144 + 480
  // = 624 and y = 697 - 120 = 577.
  const int box = number - 1;
  const auto at = [](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(y)}; };
  if (level == 1) return at(244 + box % 3 * 140, 597 - box / 3 * 140);
  const int column = box < 16 ? box % 4 : box < 20 ? 4 : box - 20;
  const int row = box < 16 ? box / 4 : box < 20 ? box - 16 : 4;
  return at((level == 2 ? 202 : 144) + column * 120, (level == 4 ? 697 : 632) - row * 120);
}

void expectApart(const std::vector<Sprite*>& targets) {
  for (std::size_t a = 0; a < targets.size(); ++a) {
    for (std::size_t b = 0; b < a; ++b) {
      EXPECT_FALSE(targets[a]->boundingBox().overlaps(targets[b]->boundingBox()))
          << targets[a]->picture() << " and " << targets[b]->picture();
    }
  }
}

TEST(Layout, BoxesStandOnTheirGridWithASparkleAtTheCorner) {
  // The layer is 1024 units high on either screen, so on the phone it is 1024 * 1080 / 1920 = 576
  // wide, 0.75 of the tablet's 768.
  for (const auto& [screen, width] : {std::pair{kTablet, 1.0F}, {kPhone, 0.75F}}) {
    Game game(screen);
    for (const auto& [level, count] : {std::pair{1, 9}, {2, 16}, {3, 20}, {4, 25}}) {
      game.openLevel(level);
      ASSERT_EQ(game.level(), level);
      const std::vector<Sprite*> tiles = game.sprites("Green");
      ASSERT_EQ(tiles.size(), count);
      for (int number = 1; number <= count; ++number) {
        SCOPED_TRACE(testing::Message() << "level " << level << ", box " << number);
        EXPECT_EQ(game.designPosition(game.box(number)), gridPosition(level, number));
        EXPECT_EQ(game.box(number).scale, (Vec2{1, 1}));
        EXPECT_EQ(tiles[number - 1]->position, game.box(number).position);
        EXPECT_FLOAT_EQ(tiles[number - 1]->scale.x, width * (level == 1 ? 1.2F : 1));
        const Vec2 offset =
            game.designPosition(*game.all<Particles>()[number - 1]) - gridPosition(level, number);
        EXPECT_TRUE((engine::Rect{{36, 39}, {41, 43}}.contains(offset)));
      }
    }
  }
}

TEST(Layout, PicturesAreStackedInOrder) {
  Game game;
  game.openLevel(1);
  Strings stack;
  for (const Sprite* sprite : game.all<Sprite>()) stack.push_back(sprite->picture().substr(0, 6));
  // Just neighbours are merged, so a name that comes back higher up stays in the list, as Image_
  // does.
  stack.erase(std::ranges::unique(stack).begin(), stack.end());
  EXPECT_THAT(stack,
              ElementsAre("L1_bg.", "scoreP", "timePn", "Frame.", "back.p", "sound_", "MainBo", "Image_",
                          "Green.", "Image_", "levels", "watch.", "levels", "popup_", "Image_", "Hint_H"));
}

TEST(Layout, NoTapCanHitTwoBoxesOrTwoButtons) {
  for (const engine::Size screen : {kPhone, engine::Size{640, 1024}, kTablet}) {
    Game game(screen);
    for (int level = 1; level <= 4; ++level) {
      game.startLevel(level);
      std::vector<Sprite*> targets{&game.sprite("back"), &game.sprite("sound")};
      for (int number = 1; number <= static_cast<int>(game.sprites("Green").size()); ++number) {
        targets.push_back(&game.box(number));
      }
      expectApart(targets);
    }
    game.pressBack();
    game.wait(0.6);
    std::vector<Sprite*> buttons = game.sprites("Level_");
    buttons.push_back(&game.sprite("home"));
    expectApart(buttons);

    game.tap(kLevelButtons[1]);
    // Enough frames of one second for the clock to run out, which brings up the panel with its
    // menu; at(0) throws if there is none.
    game.wait(64, 1);
    buttons.clear();
    for (const auto& item : game.all<engine::Menu>().at(0)->children())
      buttons.push_back(dynamic_cast<Sprite*>(item.get()));
    expectApart(buttons);
  }
}

TEST(Layout, AllPuzzlePicturesHaveOneSize) {
  // Random draws are 0 by default, so the test above sees one fixed choice of pictures; equal
  // sizes carry its result over to the others.
  FakeDisplay display(kTablet);
  for (const char* number : {"02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"}) {
    EXPECT_EQ(display.picture(std::string("Image_") + number + ".png").size,
              display.picture("Image_01.png").size);
  }
}

}  // namespace
