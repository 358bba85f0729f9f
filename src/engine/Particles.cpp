/*
 * Plays particles without stepping them: emit fixes a particle's random traits, and drawContent
 * works out its place, size and turn from its age. update moves the clock, adds the births that
 * have fallen due and drops the dead, so it must run once before the first drawing, even with zero
 * seconds, for a head start to show its stream.
 */
#include "engine/Particles.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/Stage.h"

namespace engine {
namespace {

// Apart from the device's random source, so that decoration never changes a deal.
std::minstd_rand generator;

float pick(ParticleStyle::Range range) {
  return std::lerp(range.least, range.most, std::generate_canonical<float, 24>(generator));
}

// With drag, velocity decays towards gravity / drag: a speed of 100 at drag 2 without gravity ends
// 50 units away. Zero drag needs its own formula because the other divides by it.
Vec2 travel(const ParticleStyle& style, Vec2 velocity, float age) {
  if (style.drag == 0) return velocity * age + style.gravity * (age * age / 2);
  const Vec2 terminal = style.gravity * (1 / style.drag);
  return terminal * age + (velocity - terminal) * (-std::expm1(-style.drag * age) / style.drag);
}

// Rises smoothly from 0 to 1 while `x` goes from 0 to `length`.
float ramp(float x, float length) {
  // A length of zero takes the first branch, so it is never divided by.
  return x >= length ? 1 : std::sin(radians(90 * x / length));
}

}  // namespace

Particles::Particles(const std::string& file)
    : style(device().particleStyles.get(file)),
      image(device().display.picture(style.picture)),
      now(style.headStart) {
  for (int count = 0; count < static_cast<int>(style.burst); ++count) emit(0);
  if (style.rate > 0) nextBirth = pick({0, 1}) / style.rate;  // Or effects made together would keep step.
}

void Particles::update(double seconds) {
  Node::update(seconds);
  now += seconds;
  // This also bounds the loop after a long gap: at 100 seconds with lifetimes up to 2, births
  // resume from 98.
  nextBirth = std::max(nextBirth, now - style.lifetime.most);  // Those born earlier are dead already.
  while (style.rate > 0 && nextBirth <= now) {
    emit(nextBirth);
    nextBirth += 1 / style.rate;
  }
  // Comes after the births, because a particle born in the past may already have outlived its own
  // shorter lifetime.
  std::erase_if(particles, [this](const Particle& p) { return now - p.birth >= p.lifetime; });
}

void Particles::emit(double birth) {
  const float direction = radians(pick(style.direction));
  particles.push_back({
      .birth = birth,
      .lifetime = pick(style.lifetime),
      .origin = {style.area.x * pick({-0.5F, 0.5F}), style.area.y * pick({-0.5F, 0.5F})},
      .velocity = Vec2{std::cos(direction), std::sin(direction)} * pick(style.speed),
      .width = pick(style.width),
      .angle = pick({0, 360}),
      .spin = pick(style.spin),
      .flutter = pick(style.flutter),
      .color = style.colors[generator() % style.colors.size()],
  });
}

void Particles::drawContent(DrawList& list, const Transform& toScreen) const {
  for (const Particle& particle : particles) {
    const auto age = static_cast<float>(now - particle.birth);
    const float life = age / particle.lifetime;
    // Scales the picture to the particle's width: 10 over an image 40 wide gives 0.25 before the
    // swelling.
    const float zoom =
        particle.width / image.size.width * ramp(life, style.swell.x) * ramp(1 - life, style.swell.y);
    const Transform placed = Transform::from(particle.origin + travel(style, particle.velocity, age),
                                             {zoom, zoom * std::cos(radians(particle.flutter * age))},
                                             particle.angle + particle.spin * age);
    list.add({&image, (toScreen * placed).apply(Rect::centred({}, image.size)), particle.color, opacity});
  }
}

}  // namespace engine
