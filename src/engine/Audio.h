#pragma once

#include <string>

namespace engine {

// The device's sound: one looping piece of music, and effects that overlap it and each other.
// Whatever is paused resumes from where it stood.
class Audio {
 public:
  virtual ~Audio() = default;

  virtual void loopMusic(const std::string& file) = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;

  // Once, as recorded: no change of pitch, pan or gain.
  virtual void playEffect(const std::string& file) = 0;
  virtual void pauseEffects() = 0;
  virtual void resumeEffects() = 0;
};

}  // namespace engine
