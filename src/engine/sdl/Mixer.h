#pragma once

#include <SDL_mixer.h>

#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/sdl/Handles.h"

namespace engine::sdl {

// The sound of a desktop. Effects are decoded at the start and music as it plays. Without a sound device it
// plays in silence.
class Mixer : public Audio {
 public:
  explicit Mixer(const Assets& assets);

  bool isAudible() const { return audible; }

  void loopMusic(const std::string& file) override;
  void pauseMusic() override { Mix_PauseMusic(); }
  void resumeMusic() override { Mix_ResumeMusic(); }

  void playEffect(const std::string& file) override { Mix_PlayChannel(kAny, effects.get(file).get(), 0); }
  void pauseEffects() override { Mix_Pause(kAny); }
  void resumeEffects() override { Mix_Resume(kAny); }

 private:
  static constexpr int kAny = -1;  // Of the channels.

  ShutDown<SDL_QuitSubSystem, SDL_INIT_AUDIO> driver;
  ShutDown<Mix_Quit> decoders;
  ShutDown<Mix_CloseAudio> output;
  const Assets& assets;
  bool audible;
  Catalog<Handle<Mix_Chunk, Mix_FreeChunk>> effects;
  Handle<Mix_Music, Mix_FreeMusic> music;
};

}  // namespace engine::sdl
