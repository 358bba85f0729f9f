#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/ParticleStyle.h"

namespace engine {

// Plays the effect of a particle file around its position.
class Particles : public Node {
 public:
  explicit Particles(const std::string& file);

  void update(double seconds) override;

 private:
  // What a particle was born with. How it looks follows from that and its age, at any frame rate.
  struct Particle {
    double birth;
    float lifetime;
    Vec2 origin;
    Vec2 velocity;
    float width;
    float angle;
    float spin;
    float flutter;
    Color color;
  };

  void drawContent(DrawList& list, const Transform& toScreen) const override;
  void emit(double birth);

  const ParticleStyle& style;
  const Image& image;
  std::vector<Particle> particles;
  double now;
  double nextBirth = 0;
};

}  // namespace engine
