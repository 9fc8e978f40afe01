// The reserved text on Windows: address space reserved PAGE_NOACCESS and
// never committed.
#include "tests/support/reserved_text.h"

#include <windows.h>

#include <stdexcept>
#include <string>

namespace listdemo::testing {

namespace {

char* reserve(std::size_t length) {
  // Reserved, not committed: neither memory nor page file stands behind it,
  // so any length costs nothing but the room.
  void* const start = VirtualAlloc(nullptr, length, MEM_RESERVE, PAGE_NOACCESS);
  if (start == nullptr) {
    throw std::runtime_error("VirtualAlloc could not reserve " +
                             std::to_string(length) +
                             " bytes of address space for a text, error " +
                             std::to_string(GetLastError()));
  }
  return static_cast<char*>(start);
}

}  // namespace

reserved_text::reserved_text(std::size_t length)
    : start_(reserve(length)), length_(length) {}

reserved_text::~reserved_text() {
  // A release takes no size: the whole reservation goes at once.
  static_cast<void>(VirtualFree(start_, 0, MEM_RELEASE));
}

}  // namespace listdemo::testing
