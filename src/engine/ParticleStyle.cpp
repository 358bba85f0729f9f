/*
 * Turns each property list into a particle style or reports the file as bad. load walks the top
 * dict as alternating keys and values, readEntry chooses the member, and the overloads of read and
 * readPair check tag and content by the member's type. They signal failure with false and may
 * leave half-read data behind, so the style is of no use after one. Rules that span entries or
 * need a key to be present wait for isUsable, once the whole dict is read.
 */
#include "engine/ParticleStyle.h"

#include <tinyxml2.h>

#include <cmath>
#include <string_view>

#include "engine/Log.h"
#include "engine/Parse.h"

namespace engine {
namespace {

using Element = tinyxml2::XMLElement;

// Bounds every number, and with them the work that a damaged file can cause.
constexpr float kLargest = 5000;

bool is(const Element* element, std::string_view name) {
  return element != nullptr && element->Name() == name;
}

// An element without text counts as empty, which fails as a number but passes as a string. The
// view points into the document and is good only while that lives.
std::string_view textOf(const Element& element) {
  return element.GetText() != nullptr ? element.GetText() : "";
}

bool read(const Element& element, std::string& text) {
  text = textOf(element);
  return is(&element, "string");
}

// The bound also turns away the infinity and NaN that from_chars accepts, since neither compares
// as at most kLargest.
bool read(const Element& element, float& number) {
  return (is(&element, "real") || is(&element, "integer")) && parse(textOf(element), number) &&
         std::abs(number) <= kLargest;
}

// The length is tested first so that all three pairs exist: "#FF8000" gives 255, 128 and 0.
bool read(const Element& element, Color& color) {
  std::string text;
  if (!read(element, text) || text.size() != 7 || text[0] != '#') return false;
  return parse(text.substr(1, 2), color.red, 16) && parse(text.substr(3, 2), color.green, 16) &&
         parse(text.substr(5, 2), color.blue, 16);
}

// An empty array passes here; isUsable refuses it for the colours, and readPair by its count.
template <class T>
bool read(const Element& element, std::vector<T>& values) {
  for (const Element* item = element.FirstChildElement(); item != nullptr;
       item = item->NextSiblingElement()) {
    if (!read(*item, values.emplace_back())) return false;
  }
  return is(&element, "array");
}

template <class Pair>
bool readPair(const Element& element, Pair& pair) {
  std::vector<float> numbers;
  if (!read(element, numbers) || numbers.size() != 2) return false;
  pair = {numbers[0], numbers[1]};
  return true;
}

// An unknown key fails the whole file, so a misspelt one cannot quietly leave a default in place.
bool readEntry(std::string_view key, const Element& value, ParticleStyle& style) {
  if (key == "picture") return read(value, style.picture);
  if (key == "colors") return read(value, style.colors);
  if (key == "lifetime") return readPair(value, style.lifetime);
  if (key == "width") return readPair(value, style.width);
  if (key == "burst") return read(value, style.burst);
  if (key == "rate") return read(value, style.rate);
  if (key == "headStart") return read(value, style.headStart);
  if (key == "area") return readPair(value, style.area);
  if (key == "direction") return readPair(value, style.direction);
  if (key == "speed") return readPair(value, style.speed);
  if (key == "gravity") return readPair(value, style.gravity);
  if (key == "drag") return read(value, style.drag);
  if (key == "spin") return readPair(value, style.spin);
  if (key == "flutter") return readPair(value, style.flutter);
  if (key == "swell") return readPair(value, style.swell);
  return false;
}

// Particles divides by the lifetime, so it must be above zero. The last test caps how many
// streamed particles live at once: 100 a second for up to 2 seconds makes 200.
bool isUsable(const ParticleStyle& style) {
  const auto positive = [](ParticleStyle::Range range) {
    return range.least > 0 && range.least <= range.most;
  };
  return !style.picture.empty() && !style.colors.empty() && positive(style.lifetime) &&
         positive(style.width) && style.burst >= 0 && style.rate >= 0 && style.drag >= 0 &&
         style.headStart >= 0 && style.headStart <= style.lifetime.most &&
         style.rate * style.lifetime.most <= kLargest;
}

ParticleStyle load(const std::filesystem::path& path) {
  tinyxml2::XMLDocument document;
  if (document.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS) log::badAsset(path, document.ErrorName());
  const Element* root = document.RootElement();
  const Element* dict = is(root, "plist") ? root->FirstChildElement("dict") : nullptr;
  if (dict == nullptr) log::badAsset(path, "not a property list");

  ParticleStyle style;
  for (const Element* key = dict->FirstChildElement(); key != nullptr;) {
    const Element* value = key->NextSiblingElement();
    // A last key without a value leaves null here, which must be tested before it is dereferenced.
    if (!is(key, "key") || value == nullptr || !readEntry(textOf(*key), *value, style)) {
      log::badAsset(path, "bad entry in line " + std::to_string(key->GetLineNum()));
    }
    key = value->NextSiblingElement();
  }
  if (!isUsable(style)) log::badAsset(path, "a value is missing or out of range");
  return style;
}

}  // namespace

Catalog<ParticleStyle> loadParticleStyles(const Assets& assets) {
  Catalog<ParticleStyle> styles;
  for (const std::filesystem::path& path : assets.listed({".plist"})) styles.put(path, load(path));
  return styles;
}

}  // namespace engine
