// Linked only into the programs of the coverage build (cmake/coverage.cmake).
//
// gcov writes a program's counters from a static destructor, which exit runs
// after every handler registered with atexit once the process had started:
// the handler below runs first and lifts the soft file-size limit a test
// may have set, so that the counter files are written whole. The tests set
// only the soft limit, which the process may raise up to the hard one.
#include <sys/resource.h>

#include <cstdlib>

namespace {

void lift_file_size_limit() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_FSIZE, &limit) != 0) return;
  limit.rlim_cur = limit.rlim_max;
  // Should it fail, gcov says so on standard error, and the test that
  // compares standard error fails: no counters are lost unseen.
  static_cast<void>(::setrlimit(RLIMIT_FSIZE, &limit));
}

// A constructor runs after the C library has registered the destructors'
// own exit handler, so this one runs before them.
// cppcheck-suppress unusedFunction ; the C library runs it at start-up
[[gnu::constructor]] void keep_counters_at_exit() {
  static_cast<void>(std::atexit(lift_file_size_limit));
}

}  // namespace
