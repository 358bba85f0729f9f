/*
 * Opens the sound output once, decodes each listed .mp3 and .wav into the effect catalogue, and
 * loads music one file at a time on request.
 */
#include "engine/sdl/Mixer.h"

namespace engine::sdl {
namespace {

bool openOutput() {
  constexpr int kSamplesPerSecond = 44100;
  constexpr int kBufferSamples = 1024;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(kSamplesPerSecond, AUDIO_S16SYS, 2, kBufferSamples) == 0) return true;
  // Without this the retry would only raise SDL's count of audio users, and the driver hint would
  // go unread.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

Mixer::Mixer(const Assets& assets) : assets(assets), audible(openOutput()) {
  if (!audible) {
    // The override priority beats a driver named in the environment. The flag audible stays false.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!openOutput()) log::fatal("cannot start the mixer: %s", Mix_GetError());
  }
  Mix_AllocateChannels(16);
  for (const std::filesystem::path& path : assets.listed({".mp3", ".wav"})) {
    Handle<Mix_Chunk, Mix_FreeChunk> effect(Mix_LoadWAV(path.c_str()));
    if (!effect) log::badAsset(path, Mix_GetError());
    effects.put(path, std::move(effect));
  }
}

void Mixer::loopMusic(const std::string& file) {
  constexpr int kForever = -1;
  // Replacing the handle frees the previous track.
  music.reset(Mix_LoadMUS(assets.path(file).c_str()));
  if (!music || Mix_PlayMusic(music.get(), kForever) != 0) log::badAsset(assets.path(file), Mix_GetError());
}

}  // namespace engine::sdl
