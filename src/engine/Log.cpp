/*
 * Formats log lines and writes them to standard error. While QuietLibraries diverts that
 * descriptor to /dev/null, a duplicate of the real one carries the log's own lines.
 */
#include "engine/Log.h"

#include <fcntl.h>

#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "engine/File.h"

namespace engine::log {
namespace {

constexpr const char* kProgram = "picture-match: ";

bool verbose = false;
std::optional<File> realStderr;  // Held while the libraries are kept quiet.

[[gnu::format(printf, 2, 0)]] void writeLine(const char* prefix, const char* format, va_list arguments) {
  // Text beyond 1023 characters is cut off.
  std::array<char, 1024> line{};
  std::vsnprintf(line.data(), line.size(), format, arguments);
  // Writes to the descriptor without a stdio buffer, so the line is out before fatal skips the
  // usual flushing at exit.
  dprintf(realStderr ? realStderr->get() : STDERR_FILENO, "%s%s\n", prefix, line.data());
}

}  // namespace

void setVerbose(bool on) {
  verbose = on;
}

void debug(const char* format, ...) {
  if (!verbose) return;
  va_list arguments;
  va_start(arguments, format);
  writeLine("", format, arguments);
  va_end(arguments);
}

void warn(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  writeLine(kProgram, format, arguments);
  va_end(arguments);
}

void fatal(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  writeLine(kProgram, format, arguments);
  va_end(arguments);
  std::_Exit(EXIT_FAILURE);
}

void badAsset(const std::string& file, const std::string& reason) {
  fatal("cannot load %s: %s", file.c_str(), reason.c_str());
}

QuietLibraries::QuietLibraries() {
  if (verbose) return;
  // The duplicate must be taken before the next line replaces the original.
  realStderr.emplace(dup(STDERR_FILENO));
  // The temporary closes its own descriptor at once; standard error keeps /dev/null open.
  dup2(File(open("/dev/null", O_WRONLY)).get(), STDERR_FILENO);
}

QuietLibraries::~QuietLibraries() {
  // Empty after a verbose start, when nothing was diverted.
  if (realStderr) dup2(realStderr->get(), STDERR_FILENO);
  realStderr.reset();
}

}  // namespace engine::log
