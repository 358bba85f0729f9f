#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace engine {

// Records that outlive the process: integers that only rise, kept in a file of KEY=value lines.
class Settings {
 public:
  explicit Settings(std::filesystem::path file);

  // A value that is damaged or out of range counts as absent.
  std::optional<int> get(const std::string& key) const;
  void set(const std::string& key, int value);

  // Replaces the file atomically and durably, keeping any higher value that another process has stored. If
  // that fails the old file stays whole, and the first failure is warned of.
  void flush();

 private:
  bool save();  // Leaves the reason for a failure in errno.

  std::filesystem::path file;
  std::map<std::string, std::string> values;
  bool warned = false;
};

}  // namespace engine
