#include "engine/Settings.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "engine/File.h"
#include "engine/Log.h"
#include "engine/Parse.h"

namespace engine {
namespace {

// The functions here leave the reason for a failure in errno.

File openFolder(const std::filesystem::path& path) {
  return File(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

// A new folder survives a power cut only once its parent has been synced.
bool makeFolder(const std::filesystem::path& path) {
  if (access(path.c_str(), F_OK) == 0) return true;
  if (!path.has_relative_path() || !makeFolder(path.parent_path())) return false;
  if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;  // Another game may have been first.
  const File parent = openFolder(path.parent_path());
  return parent && fsync(parent.get()) == 0;
}

bool writeDurably(const std::filesystem::path& path, std::string_view text) {
  const File file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (!file) return false;
  while (!text.empty()) {
    const ssize_t written = write(file.get(), text.data(), text.size());
    if (written < 0) return false;
    text.remove_prefix(written);
  }
  return fsync(file.get()) == 0;
}

}  // namespace

Settings::Settings(std::filesystem::path file) : file(std::move(file)) {
  std::ifstream stream(this->file);
  for (std::string line; std::getline(stream, line);) {
    const std::size_t equals = line.find('=');
    if (equals != std::string::npos) values[line.substr(0, equals)] = line.substr(equals + 1);
  }
}

std::optional<int> Settings::get(const std::string& key) const {
  const auto entry = values.find(key);
  int value = 0;
  if (entry == values.end() || !parse(entry->second, value)) return std::nullopt;
  return value;
}

void Settings::set(const std::string& key, int value) {
  values[key] = std::to_string(value);
}

void Settings::flush() {
  if (save() || warned) return;
  log::warn("cannot save %s: %s", file.c_str(), std::strerror(errno));
  warned = true;
}

bool Settings::save() {
  if (!makeFolder(file.parent_path())) return false;
  const File folder = openFolder(file.parent_path());
  if (!folder) return false;
  flock(folder.get(), LOCK_EX);  // Running games take turns, from the reading to the renaming.

  const Settings stored(file);
  for (const auto& [key, value] : stored.values) {
    if (stored.get(key) > get(key)) values[key] = value;  // An absent value is lower than any other.
  }
  std::string text;
  for (const auto& [key, value] : values) text.append(key).append("=").append(value).append("\n");

  const std::string draft = file.string() + ".new";
  return writeDurably(draft, text) && std::rename(draft.c_str(), file.c_str()) == 0 &&
         fsync(folder.get()) == 0;
}

}  // namespace engine
