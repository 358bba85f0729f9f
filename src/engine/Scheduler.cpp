#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/Layer.h"

namespace engine {

void Scheduler::add(Step step, double seconds, bool repeats) {
  if (std::ranges::find(entries, step, &Entry::step) != entries.end()) return;
  entries.push_back({step, seconds, now + seconds, repeats});
}

void Scheduler::remove(Step step) {
  std::erase_if(entries, [step](const Entry& entry) { return entry.step == step; });
}

void Scheduler::advance(Layer& layer, double seconds, const std::function<void(double)>& pass) {
  // Keeps a step that is due exactly on a frame from slipping to the next by a rounding error.
  constexpr double kSlack = 1e-6;
  const double end = now + seconds;
  const auto passUntil = [&](double time) {
    pass(time - now);
    now = time;
  };
  while (true) {
    const auto next = std::ranges::min_element(entries, {}, &Entry::due);
    if (next == entries.end() || next->due > end + kSlack) break;

    // The list is brought up to date first, because the step may change it.
    const Entry entry = *next;
    if (entry.repeats) {
      next->due += entry.interval;
    } else {
      entries.erase(next);
    }
    passUntil(std::min(entry.due, end));
    (layer.*entry.step)(static_cast<float>(entry.interval));
  }
  passUntil(end);
}

}  // namespace engine
