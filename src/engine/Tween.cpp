#include "engine/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"

namespace engine {
namespace {

using enum Tween::Property;

Vec2 read(const Node& node, Tween::Property property) {
  switch (property) {
    case kPosition: return node.position;
    case kScale: return node.scale;
    case kRotation: return {node.rotation};
    case kOpacity: return {static_cast<float>(node.opacity)};
  }
  return {};
}

void write(Node& node, Tween::Property property, Vec2 value) {
  switch (property) {
    case kPosition: node.position = value; break;
    case kScale: node.scale = value; break;
    case kRotation: node.rotation = value.x; break;
    case kOpacity: node.opacity = static_cast<std::uint8_t>(std::lround(value.x)); break;
  }
}

// The cubic from 0 to 1 that starts at rest and first dips below 0, the deeper the greater the `pull`.
float backIn(float t, float pull) {
  return t * t * (t + pull * (t - 1));
}

}  // namespace

float ease::linear(float t) {
  return t;
}

// The two pulls are those that overshoot by a tenth of the way.
float ease::backOut(float t) {
  return 1 - backIn(1 - t, 1.7F);
}

float ease::backInOut(float t) {
  constexpr float kPull = 2.6F;
  return t < 0.5F ? backIn(2 * t, kPull) / 2 : 1 - backIn(2 - 2 * t, kPull) / 2;
}

Tween Tween::then(const Tween& next) && {
  steps.insert(steps.end(), next.steps.begin(), next.steps.end());
  return std::move(*this);
}

Tween Tween::forever() && {
  // A round that takes no time would never let a frame end.
  repeats = std::ranges::any_of(steps, [](const Step& step) { return step.seconds > 0; });
  return std::move(*this);
}

void Tween::advance(Node& node, double seconds) {
  elapsed += seconds;
  while (!isOver()) {
    const Step& step = steps[current];
    if (!begun) start = read(node, step.property);
    begun = elapsed < step.seconds;
    if (begun) {
      const float way = step.ease(static_cast<float>(elapsed / step.seconds));
      write(node, step.property, start + (step.target - start) * way);
      return;
    }
    write(node, step.property, step.target);
    elapsed -= step.seconds;
    if (++current == steps.size() && repeats) current = 0;
  }
}

Tween tween::move(double seconds, Vec2 position, Ease ease) {
  return Tween({kPosition, seconds, position, ease});
}

Tween tween::scale(double seconds, Vec2 scale) {
  return Tween({kScale, seconds, scale});
}

Tween tween::rotate(double seconds, float degrees) {
  return Tween({kRotation, seconds, {degrees}});
}

Tween tween::fadeOut(double seconds) {
  return Tween({kOpacity, seconds, {0}});
}

}  // namespace engine
