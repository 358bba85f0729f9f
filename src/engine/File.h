#pragma once

#include <unistd.h>

namespace engine {

// Owns a POSIX file descriptor; false if the call that should have opened it failed.
class File {
 public:
  explicit File(int descriptor) : descriptor(descriptor) {}
  ~File() {
    if (*this) close(descriptor);
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  explicit operator bool() const { return descriptor >= 0; }
  int get() const { return descriptor; }

 private:
  int descriptor;
};

}  // namespace engine
