#pragma once

#include <set>

#include "engine/Node.h"
#include "engine/Scheduler.h"

namespace engine {

// A node that listens to touches and keys and runs timed steps. Its handlers and steps may add children to
// the layer itself, but not to its ancestors, which are being walked at that moment.
class Layer : public Node {
 public:
  // The second phase of construction; false if the layer could not be built.
  virtual bool init() { return true; }

  void receive(const Input& input) override;
  void update(double seconds) override;

 protected:
  // Only a touch that touchBegan claims, by returning true, reaches the other three.
  virtual bool touchBegan(const Touch& /*touch*/) { return false; }
  virtual void touchMoved(const Touch& /*touch*/) {}
  virtual void touchEnded(const Touch& /*touch*/) {}
  virtual void touchCancelled(const Touch& /*touch*/) {}
  virtual void keyReleased(Key /*key*/) {}

  // For this layer alone: the layers in it go on listening.
  void pauseListeners() { listening = false; }
  void resumeListeners() { listening = true; }

  // Where a touch lies in this layer's coordinates.
  Vec2 locate(const Touch& touch) const;

  template <class T>
  void scheduleOnce(void (T::*step)(float), double delay) {
    scheduler.add(static_cast<Scheduler::Step>(step), delay, false);
  }
  template <class T>
  void scheduleEvery(void (T::*step)(float), double interval) {
    scheduler.add(static_cast<Scheduler::Step>(step), interval, true);
  }
  template <class T>
  void unschedule(void (T::*step)(float)) {
    scheduler.remove(static_cast<Scheduler::Step>(step));
  }

 private:
  void handle(const Touch& touch);
  void handle(Key key);

  Scheduler scheduler;
  std::set<std::int64_t> claimedFingers;
  bool listening = true;
};

}  // namespace engine
