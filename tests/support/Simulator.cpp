/*
 * Runs a stage without a device: picture sizes come from the built files, glyph sizes are made up,
 * and time passes just by the seconds handed to a frame. Design points lie on a field of 768 by
 * 1024 with the origin at the bottom left, and are turned into screen points before they enter the
 * stage.
 */
#include "support/Simulator.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

using namespace engine;

namespace {

Size sizeOfPng(const std::filesystem::path& path) {
  std::array<std::uint32_t, 6> header{};
  if (!std::ifstream(path).read(reinterpret_cast<char*>(header.data()), sizeof header))
    log::badAsset(path, "no PNG");
  // In a PNG, width and height are the fifth and sixth 32-bit words, with the high byte first.
  return {static_cast<float>(ntohl(header[4])) / kPixelsPerUnit,
          static_cast<float>(ntohl(header[5])) / kPixelsPerUnit};
}

Settings storing(const TempFolder& folder, const std::string& text) {
  if (!text.empty()) folder.write("settings", text);
  return Settings(folder.path / "settings");
}

}  // namespace

const Image& FakeDisplay::picture(const std::string& file) {
  if (!images.contains(file)) images[file] = {file, sizeOfPng(ASSET_DIR "/" + file)};
  return images[file];
}

const Image& FakeDisplay::glyph(const Font& font, char character) {
  const std::string name = character + std::string(font.outline > 0 ? " outline" : "");
  const auto border = static_cast<float>(2 * font.outline);
  return images[name] = {name, {20 + border, static_cast<float>(font.size) + border}};
}

Simulator::Simulator(Size screen, const std::string& storedSettings)
    : display(screen),
      settings(storing(folder, storedSettings)),
      particleStyles(loadParticleStyles(Assets(ASSET_DIR))),
      stage({display, audio, settings, particleStyles, [this] { return random(); }}) {
  stage.openView("");
}

void Simulator::wait(double seconds, double frameSeconds) {
  // The last frame is shortened: 0.39 seconds run as 23 full frames of 1/60 and a rest of 0.0067.
  // The small limit keeps a rounding error from adding a frame.
  for (; seconds > 1e-9; seconds -= frameSeconds) stage.frame({}, std::min(seconds, frameSeconds));
}

void Simulator::drag(Vec2 from, Vec2 to) {
  using enum Touch::Phase;
  send({touch(kBegan, from), touch(kMoved, to), touch(kEnded, to)});
}

Touch Simulator::touch(Touch::Phase phase, Vec2 point, int finger) const {
  // Screen points count down from the top: on the phone {384, 70} becomes {540, 1788.75}.
  return {phase,
          finger,
          {point.x * (display.screen.width / 768), (1024 - point.y) * (display.screen.height / 1024)}};
}

Strings Simulator::drawn() const {
  Strings names;
  for (const Quad& quad : display.quads) names.push_back(quad.image != nullptr ? quad.image->name : "colour");
  return names;
}

std::string logOf(const std::function<void()>& action) {
  log::setVerbose(true);
  // There can be just one capture at a time, so calls must not be nested.
  testing::internal::CaptureStderr();
  action();
  log::setVerbose(false);
  return testing::internal::GetCapturedStderr();
}
