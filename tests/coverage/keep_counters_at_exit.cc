// Linked only into the programs of the coverage build (cmake/coverage.cmake).
//
// gcov writes a program's counters from a static destructor, which exit runs
// after every handler registered with atexit once the process had started:
// the handler below runs first and lifts the soft file-size limit a test
// may have set, so that the counter files are written whole.
#include <cstdlib>

#include "tests/coverage/lift_file_size_limit.h"

namespace {

// A constructor runs after the C library has registered the destructors'
// own exit handler, so this one runs before them.
// cppcheck-suppress unusedFunction ; the C library runs it at start-up
[[gnu::constructor]] void keep_counters_at_exit() {
  static_cast<void>(std::atexit(listdemo::testing::lift_file_size_limit));
}

}  // namespace
