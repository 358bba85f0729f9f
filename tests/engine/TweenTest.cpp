/*
 * Checks the timing and the end values of actions run on a bare node. Updates are chosen to stop
 * within a step, to cross from one step into the next, or to span many repeats, and the results
 * are mostly compared exactly.
 */
#include <gtest/gtest.h>

#include "support/Simulator.h"

namespace engine {
namespace {

TEST(Tween, AStepStartsFromTheValueAtItsOwnBeginningAndGetsTheTimeLeftOver) {
  Node node;
  node.run(tween::rotate(1, 90).then(tween::move(1, {200, 0})));
  node.update(0.5);
  EXPECT_EQ(node.rotation, 45);
  node.position = {100, 40};
  node.update(0.75);
  EXPECT_EQ(node.rotation, 90);
  // The move starts at 1, from the position set meanwhile, and has had 0.25 seconds: 100 + 100 / 4
  // = 125 and 40 - 40 / 4 = 30.
  EXPECT_EQ(node.position, (Vec2{125, 30}));
}

TEST(Tween, EndsExactlyOnItsTargetAndThenLetsGo) {
  Node node;
  // So far away, adding the rounded difference to the start would give 0.125 instead of 0.1, so
  // the end value has to be set as it is.
  node.position = {1e6F, 0.3F};
  node.run(tween::move(0.4, {0.1F, 0.7F}, ease::backOut).then(tween::fadeOut(0)));
  node.update(0.39);
  EXPECT_EQ(node.opacity, 255);
  node.update(0.02);
  EXPECT_EQ(node.position, (Vec2{0.1F, 0.7F}));
  EXPECT_EQ(node.opacity, 0);
  node.position = {};
  node.update(1);
  EXPECT_EQ(node.position, Vec2{});
}

TEST(Tween, SeveralRunAtOnceAndTheLaterOneShows) {
  Node node;
  node.run(tween::scale(2, {3, 3}));
  node.run(tween::rotate(2, 10));
  node.update(0.5);
  node.run(tween::scale(0.5, {0, 1}));
  node.update(0.5);
  EXPECT_EQ(node.scale, (Vec2{0, 1}));
  EXPECT_EQ(node.rotation, 5);
  node.update(1);
  EXPECT_EQ(node.scale, (Vec2{3, 3}));
}

TEST(Tween, ForeverKeepsItsPhaseThroughALongFrame) {
  Node node;
  node.run(tween::rotate(0.5, 2).then(tween::rotate(0.5, -2)).forever());
  // A loop of no length: the update must still return.
  node.run(tween::fadeOut(0).forever());
  node.update(100.125);
  // Targets are absolute, so after 100 whole rounds the node stands at -2, and a quarter of the
  // way to 2 is -1.
  EXPECT_EQ(node.rotation, -1);
}

TEST(Tween, BackEasesOvershootByATenth) {
  EXPECT_NEAR(ease::backOut(0.58F), 1.1, 0.002);
  EXPECT_NEAR(ease::backInOut(0.24F), -0.1, 0.002);
  EXPECT_NEAR(ease::backInOut(0.5F), 0.5, 1e-6);
  EXPECT_NEAR(ease::backInOut(0.76F), 1.1, 0.002);
}

}  // namespace
}  // namespace engine
