/*
 * Checks that a layer's delayed and repeating steps run at the right time and in the right order,
 * however time is cut into frames. Steps appends a letter to `ran` at each call, so one string
 * comparison covers both count and order.
 */
#include <gtest/gtest.h>

#include "engine/Layer.h"

namespace engine {
namespace {

struct Steps : Layer {
  using Layer::scheduleEvery, Layer::scheduleOnce, Layer::unschedule;

  void a(float) { ran += 'a'; }
  void b(float) { ran += 'b'; }
  void thriceThenB(float) {
    ran += 't';
    if (ran.size() < 3) return;
    unschedule(&Steps::thriceThenB);
    unschedule(&Steps::a);
    scheduleOnce(&Steps::b, 2);
  }

  void turn(float) { run(tween::rotate(1, 100)); }
  void straighten(float) { rotation = 0; }

  std::string ran;
};

TEST(Scheduler, RepeatingStepsDoNotDrift) {
  for (const double rate : {30.0, 59.94, 60.0, 144.0}) {
    Steps layer;
    layer.scheduleEvery(&Steps::a, 1);
    int frames = 0;
    for (; layer.ran.size() < 60; ++frames) layer.update(1 / rate);
    EXPECT_NEAR(frames, 60 * rate, 0.99) << rate << " frames a second";
  }
}

TEST(Scheduler, AskingAgainChangesNothingUntilTheStepHasRun) {
  Steps layer;
  // Two rounds make up the delay, so a request that restarted the wait would keep both steps from
  // running.
  for (int round = 0; round < 4; ++round) {
    layer.scheduleOnce(&Steps::a, 0.5);
    layer.scheduleEvery(&Steps::b, 0.5);
    layer.update(0.25);
    layer.ran += '.';
  }
  EXPECT_EQ(layer.ran, ".ab..ba.");
}

TEST(Scheduler, ALongFrameRunsStepsInOrderAndNothingUnscheduled) {
  Steps layer;
  layer.scheduleOnce(&Steps::a, 3.5);
  layer.scheduleEvery(&Steps::thriceThenB, 1);
  // The third t, at 3, cancels a before 3.5 and asks for b at 3 + 2 = 5, counted from the step's
  // own time and not from the frame's end.
  layer.update(4.9);
  EXPECT_EQ(layer.ran, "ttt");
  layer.update(0.1);
  EXPECT_EQ(layer.ran, "tttb");
  layer.update(100);
  EXPECT_EQ(layer.ran, "tttb");
}

TEST(Scheduler, ActionsKeepPaceWithStepsInALongFrame) {
  Steps layer;
  layer.run(tween::rotate(1, 20));
  layer.scheduleOnce(&Steps::straighten, 2);
  layer.scheduleOnce(&Steps::turn, 3);
  // The first turn ends at 20, the step at 2 resets it to 0, and the turn begun at 3 has covered a
  // quarter of 100.
  layer.update(3.25);
  EXPECT_EQ(layer.rotation, 25);
}

}  // namespace
}  // namespace engine
