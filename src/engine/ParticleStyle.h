#pragma once

#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Color.h"
#include "engine/Geometry.h"

namespace engine {

// A particle effect as its file describes it: an XML property list whose keys are the names of these
// members. A range or a vector is an array of two numbers. Units are seconds, design units and degrees.
struct ParticleStyle {
  // Each particle takes a random value from `least` to `most`.
  struct Range {
    float least = 0;
    float most = 0;
  };

  std::string picture;        // Required.
  std::vector<Color> colors;  // Required: strings "#RRGGBB", one of which tints each particle.
  Range lifetime;             // Required.
  Range width;                // Required.

  float burst = 0;      // How many particles are born at the start.
  float rate = 0;       // How many more each second, for ever.
  float headStart = 0;  // How long the effect seems to have run when it first shows.
  Vec2 area;            // The rectangle around the node in which they are born.

  Range direction{0, 360};  // Anticlockwise from the right.
  Range speed;
  Vec2 gravity;
  float drag = 0;  // The rate at which speed is lost.
  Range spin;      // Degrees a second.
  Range flutter;   // Degrees a second about the particle's own horizontal axis.
  Vec2 swell;      // The shares of its life in which a particle first grows and last shrinks away.
};

// A missing or damaged file ends the program.
Catalog<ParticleStyle> loadParticleStyles(const Assets& assets);

}  // namespace engine
