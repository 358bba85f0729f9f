#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace engine {

// The folder of asset files. Those that its "preload.txt" lists are loaded at start-up, so that play never
// waits for a file and a bad one shows at once.
class Assets {
 public:
  explicit Assets(std::filesystem::path folder);

  std::filesystem::path path(const std::string& file) const { return folder / file; }

  // The listed files of the given kinds, such as ".png".
  std::vector<std::filesystem::path> listed(std::initializer_list<std::string_view> extensions) const;

 private:
  std::filesystem::path folder;
  std::vector<std::filesystem::path> files;
};

// Loaded assets of one kind, by file name.
template <class T>
class Catalog {
 public:
  // An asset that replaces another takes its address, too.
  void put(const std::filesystem::path& path, T asset) {
    loaded.insert_or_assign(path.filename(), std::move(asset));
  }

  const T& get(const std::string& file) const {
    const auto entry = loaded.find(file);
    if (entry == loaded.end()) log::badAsset(file, "no such asset");
    return entry->second;
  }

 private:
  std::map<std::string, T> loaded;
};

}  // namespace engine
