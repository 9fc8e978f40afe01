// The reserved text on POSIX: an anonymous mapping that admits no access.
#include "tests/support/reserved_text.h"

#include <sys/mman.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace listdemo::testing {

namespace {

char* reserve(std::size_t length) {
  // PROT_NONE and MAP_NORESERVE: address space alone, with neither memory
  // nor swap promised for it, so any length costs nothing but the room.
  constexpr int flags = MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE;
  // No file: -1, which some systems insist on for an anonymous mapping.
  // cppcheck-suppress invalidFunctionArg ; its posix library wants a file
  void* const start = ::mmap(nullptr, length, PROT_NONE, flags, -1, 0);
  if (start == MAP_FAILED) {
    throw std::system_error(errno, std::generic_category(),
                            "mmap could not reserve " + std::to_string(length) +
                                " bytes of address space for a text");
  }
  return static_cast<char*>(start);
}

}  // namespace

reserved_text::reserved_text(std::size_t length)
    : start_(reserve(length)), length_(length) {}

reserved_text::~reserved_text() {
  // Nothing was ever written there, so nothing is lost if it fails.
  static_cast<void>(::munmap(start_, length_));
}

}  // namespace listdemo::testing
