#pragma once

#include <charconv>
#include <string_view>

namespace engine {

// Whether all of `text` is one number that fits `number`. An integer may be given a base.
template <class Number, class... Base>
bool parse(std::string_view text, Number& number, Base... base) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace engine
