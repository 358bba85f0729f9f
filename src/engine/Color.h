/*
 * Holds a colour as three bytes and treats opacity as a separate byte, 255 being solid.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color {
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;

  bool operator==(const Color&) const = default;
};

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};
inline constexpr std::uint8_t kOpaque = 255;

}  // namespace engine
