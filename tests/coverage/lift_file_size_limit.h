// Lifting the soft file-size limit a test may have set, so that a coverage
// build's counters are written whole. Used only by the coverage build: by
// the programs' exit hook and by forked children before they dump.
#ifndef LISTDEMO_TESTS_COVERAGE_LIFT_FILE_SIZE_LIMIT_H
#define LISTDEMO_TESTS_COVERAGE_LIFT_FILE_SIZE_LIMIT_H

#include <sys/resource.h>

namespace listdemo::testing {

// The tests set only the soft limit, which the process may raise up to the
// hard one. Should that fail, gcov says so on standard error, and the test
// that compares standard error fails: no counters are lost unseen.
inline void lift_file_size_limit() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_FSIZE, &limit) != 0) return;
  limit.rlim_cur = limit.rlim_max;
  static_cast<void>(::setrlimit(RLIMIT_FSIZE, &limit));
}

}  // namespace listdemo::testing

#endif  // LISTDEMO_TESTS_COVERAGE_LIFT_FILE_SIZE_LIMIT_H
