#pragma once

#include <vector>

#include "engine/Geometry.h"

namespace engine {

class Node;

// Maps the share of time gone by to the share of the way made.
using Ease = float (*)(float);

namespace ease {
float linear(float t);
float backOut(float t);    // Overshoots, then settles.
float backInOut(float t);  // Pulls back first, too.
}  // namespace ease

// A node's action: a sequence of steps. Each takes one property from the value that it has when the step
// begins exactly to its target, and hands the time left over to the next step.
class Tween {
 public:
  enum class Property { kPosition, kScale, kRotation, kOpacity };
  struct Step {
    Property property;
    double seconds;
    Vec2 target;  // Rotation and opacity use x alone.
    Ease ease = ease::linear;
  };

  explicit Tween(const Step& step) : steps{step} {}

  Tween then(const Tween& next) &&;
  Tween forever() &&;

  void advance(Node& node, double seconds);
  bool isOver() const { return current == steps.size(); }

 private:
  std::vector<Step> steps;
  bool repeats = false;

  std::size_t current = 0;
  bool begun = false;
  Vec2 start;
  double elapsed = 0;
};

namespace tween {
Tween move(double seconds, Vec2 position, Ease ease = ease::linear);
Tween scale(double seconds, Vec2 scale);
Tween rotate(double seconds, float degrees);
Tween fadeOut(double seconds);
}  // namespace tween

}  // namespace engine
