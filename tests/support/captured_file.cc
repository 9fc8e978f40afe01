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
  std::size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
    bytes.append(chunk, got);
  }
  // Read only, so closing cannot lose anything; a file left behind in the
  // temporary directory is no reason to fail the test.
  static_cast<void>(std::fclose(file));
  static_cast<void>(std::remove(path.c_str()));
  return bytes;
}

}  // namespace listdemo::testing
