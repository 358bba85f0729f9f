/*
 * Checks pausing, looping and loudness on the samples that the real mixer puts out. record() hangs
 * a listener on SDL_mixer's output, and a script gives its orders between buffers, on the mixer's
 * thread. Orders thus fall on exact buffer numbers, and recordings can be compared sample by
 * sample.
 */
#include "engine/sdl/Mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <span>

#include "support/TempFolder.h"

namespace engine::sdl {
namespace {

using Samples = std::vector<std::int16_t>;  // Left and right in turn.
constexpr std::size_t kSecond = std::size_t{2} * 44100;

// Records the real mixer, as fast as it can go. `script` runs on the mixer's thread after each buffer, and
// gets the number of buffers so far, so a recording is the same every time.
Samples record(std::size_t length, const std::function<void(Mixer&, int)>& script) {
  // SDL's disk driver writes the sound to a file instead of playing it. With a delay of 0 it does
  // not wait for real time either.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
  SDL_setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
  SDL_setenv("SDL_DISKAUDIODELAY", "0", 1);
  const Assets assets(ASSET_DIR);
  Mixer mixer(assets);

  Samples samples;
  std::atomic_bool full = false;
  int buffers = 0;
  std::function<void(std::span<std::int16_t>)> listen = [&](std::span<std::int16_t> buffer) {
    // Once `full` is set the callback leaves `samples` alone, so the waiting thread may take it.
    if (full) return;
    // The first buffer was mixed before the script could start anything, so it is left out.
    if (buffers > 0) samples.insert(samples.end(), buffer.begin(), buffer.end());
    script(mixer, buffers++);
    full = samples.size() >= length;
  };
  // SDL_mixer takes a plain function pointer, so the listener travels as its user data.
  const auto forward = [](void* listener, Uint8* bytes, int size) {
    (*static_cast<decltype(listen)*>(listener))(
        {reinterpret_cast<std::int16_t*>(bytes), size / sizeof(std::int16_t)});
  };
  Mix_SetPostMix(forward, &listen);
  while (!full) SDL_Delay(1);
  // `listen` and `samples` are destroyed before the mixer, so the callback must be gone by then.
  Mix_SetPostMix(nullptr, nullptr);
  return samples;
}

int peak(std::span<const std::int16_t> samples) {
  const auto [low, high] = std::ranges::minmax(samples);
  // The minus turns the sample into an int first, so -32768 gives 32768 without overflow. The
  // range must not be empty.
  return std::max<int>(-low, high);
}

void startBoth(Mixer& mixer, int buffer) {
  if (buffer != 0) return;
  mixer.loopMusic("BGM.mp3");
  mixer.playEffect("Level_Finish.mp3");
}

TEST(Mixer, MusicAndEffectsResumeFromWhereTheyStood) {
  constexpr std::ptrdiff_t kBuffer = 2048;
  Samples expected = record(kSecond, startBoth);
  // Buffers 1 to 10 are recorded before the pause takes hold, and 11 to 15 are silent.
  expected.insert(expected.begin() + 10 * kBuffer, 5 * kBuffer, 0);
  const Samples interrupted = record(expected.size(), [](Mixer& mixer, int buffer) {
    startBoth(mixer, buffer);
    if (buffer == 10) mixer.pauseMusic(), mixer.pauseEffects();
    if (buffer == 15) mixer.resumeMusic(), mixer.resumeEffects();
  });
  // Two silent recordings would be equal as well.
  EXPECT_GT(peak(expected), 4000);
  EXPECT_TRUE(interrupted == expected);
}

TEST(Mixer, TheMusicLoopsWithoutAGap) {
  constexpr std::size_t kTune = 48 * kSecond;
  const Samples music = record(kTune + 3 * kSecond, startBoth);
  const std::span<const std::int16_t> all(music);
  EXPECT_TRUE(
      std::ranges::equal(all.subspan(2 * kSecond, kSecond), all.subspan(kTune + 2 * kSecond, kSecond)));
  // Two places apart is the same channel, one moment earlier.
  EXPECT_LT(std::abs(music[kTune] - music[kTune - 2]), 200) << "a step at the seam would click";
}

TEST(Mixer, FrenziedPlayOverTheWholeTuneDoesNotClip) {
  const Samples mix = record(48 * kSecond, [](Mixer& mixer, int buffer) {
    startBoth(mixer, buffer);
    // A buffer lasts 1024 / 44100 seconds, so these two sounds start about every 0.12 seconds.
    if (buffer % 5 == 0) mixer.playEffect("Tap_Sound.mp3"), mixer.playEffect("Correct_tap1.wav");
    if (buffer % 15 == 0) mixer.playEffect("Tap_Sound.mp3"), mixer.playEffect("Wrong_tap.wav");
    if (buffer % 52 == 51) mixer.playEffect("Level_Finish.mp3");
  });
  EXPECT_GT(peak(mix), 16000) << "effects overlap";
  EXPECT_LT(peak(mix), 32000);
}

}  // namespace
}  // namespace engine::sdl
