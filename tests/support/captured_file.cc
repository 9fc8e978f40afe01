// Reading back and removing the file a child's stream was captured in.
#include "tests/support/captured_file.h"

#include <cstdio>
#include <stdexcept>

namespace listdemo::testing {

std::string take_captured_file(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) throw std::runtime_error("fopen " + path + " failed");
  std::string bytes;
  char chunk[4096];
  // A short read is the end of the file or a failure: read no further.
  std::size_t got = sizeof chunk;
  while (got == sizeof chunk) {
    got = std::fread(chunk, 1, sizeof chunk, file);
    bytes.append(chunk, got);
  }
  const bool read_failed = std::ferror(file) != 0;
  // Read only, so closing cannot lose anything; a file left behind in the
  // temporary directory is no reason to fail the test.
  static_cast<void>(std::fclose(file));
  static_cast<void>(std::remove(path.c_str()));
  if (read_failed) throw std::runtime_error("fread " + path + " failed");
  return bytes;
}

}  // namespace listdemo::testing
