#pragma once

#include <functional>
#include <vector>

namespace engine {

class Layer;

// The timed steps of one layer. They run in the order of their due times, and the next call of a step is
// timed from when the last was due, so the frame rate does not change what happens.
class Scheduler {
 public:
  // The argument is the time since the step was asked for, or since it last ran.
  using Step = void (Layer::*)(float);

  // Asking for a step that is already scheduled changes nothing.
  void add(Step step, double seconds, bool repeats);
  void remove(Step step);

  // Calls `pass` with each stretch of time before, between and after the steps that fall due.
  void advance(Layer& layer, double seconds, const std::function<void(double)>& pass);

 private:
  struct Entry {
    Step step;
    double interval;
    double due;
    bool repeats;
  };

  std::vector<Entry> entries;
  double now = 0;
};

}  // namespace engine
