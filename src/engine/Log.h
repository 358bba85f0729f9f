#pragma once

#include <string>

// Each call writes one line to standard error.
namespace engine::log {

// Debug lines show only in a verbose run.
void setVerbose(bool on);
[[gnu::format(printf, 1, 2)]] void debug(const char* format, ...);

[[gnu::format(printf, 1, 2)]] void warn(const char* format, ...);

// Ends the process with status 1 at once, unwinding nothing: the caller may be deep inside the host's Java.
[[noreturn, gnu::format(printf, 1, 2)]] void fatal(const char* format, ...);
[[noreturn]] void badAsset(const std::string& file, const std::string& reason);

// Drivers and decoders print complaints of their own. While this lives, only the log reaches standard
// error, unless the run is verbose.
class QuietLibraries {
 public:
  QuietLibraries();
  ~QuietLibraries();
  QuietLibraries(const QuietLibraries&) = delete;
  QuietLibraries& operator=(const QuietLibraries&) = delete;
};

}  // namespace engine::log
