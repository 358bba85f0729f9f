/*
 * Reads the names of the files to preload once, at construction, and answers later queries by
 * extension from that list.
 */
#include "engine/Assets.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace engine {

Assets::Assets(std::filesystem::path folder) : folder(std::move(folder)) {
  const std::filesystem::path listPath = path("preload.txt");
  std::ifstream list(listPath);
  // Ends the process, so no object exists without its list.
  if (!list) log::badAsset(listPath, std::strerror(errno));
  for (std::string file; std::getline(list, file);) files.push_back(path(file));
}

std::vector<std::filesystem::path> Assets::listed(std::initializer_list<std::string_view> extensions) const {
  std::vector<std::filesystem::path> found;
  std::ranges::copy_if(files, std::back_inserter(found), [&](const std::filesystem::path& file) {
    // The extension includes its dot and must match exactly: ".PNG" is not ".png".
    return std::ranges::count(extensions, file.extension().native()) > 0;
  });
  return found;
}

}  // namespace engine
