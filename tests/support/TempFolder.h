/*
 * Gives a test its own new directory under the system temp path and deletes it, contents included,
 * on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class TempFolder {
 public:
  TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "picture-match-XXXXXX";
    /* mkdtemp overwrites the X's in place, so name then holds the real path. */
    if (mkdtemp(name.data()) == nullptr) std::abort();
    path = name;
  }
  ~TempFolder() { std::filesystem::remove_all(path); }
  /* A copy's destructor would delete the directory while the original still uses it. */
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  void write(const std::string& file, const std::string& text) const { std::ofstream(path / file) << text; }
  std::string read(const std::string& file) const {
    /* A missing file yields an empty string. */
    return (std::stringstream() << std::ifstream(path / file).rdbuf()).str();
  }

  std::filesystem::path path;
};
