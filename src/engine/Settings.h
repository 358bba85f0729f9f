#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace engine {

// Integers that outlive the process, kept in a file of KEY=value lines.
class Settings {
 public:
  explicit Settings(std::filesystem::path file);

  // A value that is damaged or out of range counts as absent.
  std::optional<int> get(const std::string& key) const;
  void set(const std::string& key, int value);

  // Replaces the file atomically and durably. If that fails the old file stays whole, and the first failure
  // is warned of.
  void flush();

 private:
  std::filesystem::path file;
  std::map<std::string, std::string> values;
  bool warned = false;
};

}  // namespace engine
