/*
 * Plays the game at random for half an hour of game time per seed and checks its rules after each
 * running frame. playFrame picks a frame length and input, runs the stage, then calls checkScenes
 * before the other checks, because it restarts the timer of checkBoard when a new scene appears.
 * Player and game draw from one seeded generator, so a failing seed can be replayed.
 */
#include <gtest/gtest.h>

#include <random>

#include "support/Game.h"

namespace {

using enum Touch::Phase;

// Lives as long as the scene that it is added to.
struct Marker : engine::Node {
  std::shared_ptr<int> token;
};

// Plays mostly well and sometimes wildly, and checks after every frame what must always hold.
class RandomPlayer {
 public:
  RandomPlayer(unsigned seed, engine::Size screen) : random(seed), game(screen) {
    // The function keeps a pointer to the player, which therefore must not be copied or moved.
    game.random = [this] { return random(); };
  }

  void playFrame() {
    const double seconds = chance(0.005) ? between(0.5F, 5) : between(0.002F, 0.12F);
    if (chance(0.001)) engine::Application::instance().toBackground();
    if (!game.stage.running && chance(0.2)) engine::Application::instance().toForeground();
    std::vector<engine::Input> input;
    while (chance(0.3)) act(input);
    game.stage.frame(input, seconds);
    game.audio.heard();
    if (!game.stage.running) return;

    time += seconds;
    checkScenes(seconds);
    EXPECT_GE(LEVEL_HSCORE, best);
    best = LEVEL_HSCORE;
    if (game.level() == 0) return;
    checkScores();
    checkBoard(seconds);
  }

  double time = 0;
  int best = 0;
  int framesUnderPanel = 0;

 private:
  bool chance(double probability) { return std::bernoulli_distribution(probability)(random); }
  float between(float low, float high) { return std::uniform_real_distribution(low, high)(random); }

  Vec2 aim() {
    if (game.level() != 0 && chance(0.7)) {
      // The panel's buttons are chased as they fly in, to leave the level while its steps are pending.
      if (game.isOver()) return game.designPosition(*game.all<engine::Menu>()[0]->children()[random() % 2]);
      // Found boxes stay in this list, as it compares pictures and not opacity, so they get tapped
      // again too. The remainder needs a list that is not empty.
      const std::vector<int> correct = game.boxes(true);
      return game.designPosition(game.box(correct[random() % correct.size()]));
    }
    // Points reach 20 units past the edges. In a level the lower limit is mostly 130, above the
    // buttons at height 70, so few wild taps leave the level or switch the sound.
    return {between(-20, 788), between(game.level() != 0 && chance(0.9) ? 130 : -20, 1044)};
  }

  void act(std::vector<engine::Input>& input) {
    const auto finger = static_cast<int>(random() % 3);
    const Vec2 point = aim();
    if (chance(0.002)) {
      input.emplace_back(chance(0.5) ? Key::kBack : Key::kOther);
    } else if (chance(0.3)) {
      input.emplace_back(game.touch(static_cast<Touch::Phase>(random() % 4), point, finger));
    } else {
      input.insert(input.end(), {game.touch(kBegan, point, finger), game.touch(kEnded, point, finger)});
    }
  }

  void checkScenes(double seconds) {
    sceneAge += seconds;
    if (game.all<Marker>().empty()) {
      game.layer().add(std::make_unique<Marker>())->token = sceneToken;
      sceneAge = solvedFor = 0;
    }
    // One reference is the player's own. The old scene may live on beside the new one for half a
    // second; the 0.001 allows for rounding.
    EXPECT_LE(sceneToken.use_count() - 1, sceneAge > 0.501 ? 1 : 2) << "scenes alive";
  }

  void checkScores() {
    const Strings texts = game.visibleTexts();
    // The panel's three numbers push the rising texts back. Those lose their opacity but stay
    // visible by flag, so points from long ago still count: three hits and one miss make 270.
    const auto rising = std::span(texts).subspan(game.isOver() ? 5 : 2);
    const auto correct = std::ranges::count(rising, "+100");
    const auto wrong = std::ranges::count(rising, "-30");
    EXPECT_EQ(std::stoi(texts[0]), 100 * correct - 30 * wrong);
    EXPECT_EQ(std::stoi(texts[1]), best);
    EXPECT_GE(best, std::stoi(texts[0]));
    if (!game.isOver()) return;
    ++framesUnderPanel;
    EXPECT_EQ(Strings(texts.begin() + 2, texts.begin() + 5),
              (Strings{texts[0], std::to_string(correct), std::to_string(wrong)}));
  }

  // Once every box that shows the target is found, the next puzzle must come.
  void checkBoard(double seconds) {
    const bool solved =
        std::ranges::all_of(game.boxes(true), [&](int box) { return game.box(box).opacity < 255; });
    solvedFor = solved ? solvedFor + seconds : 0;
    EXPECT_LE(solvedFor, 1.101) << "the board cannot be completed";
  }

  std::mt19937 random;
  Game game;
  std::shared_ptr<int> sceneToken = std::make_shared<int>();
  double sceneAge = 0;
  double solvedFor = 0;
};

class RandomPlay : public testing::TestWithParam<unsigned> {};

TEST_P(RandomPlay, HalfAnHourBreaksNoRule) {
  const unsigned seed = GetParam();
  constexpr std::array<engine::Size, 5> kScreens{{kTablet, kPhone, {1080, 2400}, {333, 517}, {1280, 720}}};
  RandomPlayer player(seed, kScreens[seed % kScreens.size()]);
  while (player.time < 1800) {
    player.playFrame();
    ASSERT_FALSE(HasFailure()) << "seed " << seed << ", after " << player.time << " s";
  }
  EXPECT_GT(player.best, 1000) << "seed " << seed << " hardly played";
  EXPECT_GT(player.framesUnderPanel, 0) << "seed " << seed << " finished no game";
}

// Range leaves out its end: seeds 0 to 5 cover the five screens, and 5 % 5 = 0 takes the tablet
// again.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(0U, 6U));

}  // namespace
