// The refusals of standard output that send a signal where it is not
// ignored, for the forked test of ignore_write_signals' premise. POSIX
// only: Windows has neither signal.
#ifndef LISTDEMO_TESTS_SUPPORT_SIGNALLING_REFUSALS_H
#define LISTDEMO_TESTS_SUPPORT_SIGNALLING_REFUSALS_H

#include <csignal>

#include "tests/support/child_process.h"

namespace listdemo::testing {

// Each refusal: the standard output that makes it, and the signal it sends
// where that is not ignored.
struct signalling_refusal {
  const char* name;
  output_kind out;
  long file_size_limit;
  int signal;
};

inline constexpr signalling_refusal signalling_refusals[] = {
    {"pipe without reader", output_kind::pipe_without_reader, -1, SIGPIPE},
    {"past the file-size limit", output_kind::file, 0, SIGXFSZ},
};

// A child whose standard output makes `refusal`, started with `signals`.
inline child_setup refusing_output(const signalling_refusal& refusal,
                                   write_signals signals) {
  child_setup setup;
  setup.out = refusal.out;
  setup.file_size_limit = refusal.file_size_limit;
  setup.signals = signals;
  return setup;
}

}  // namespace listdemo::testing

#endif  // LISTDEMO_TESTS_SUPPORT_SIGNALLING_REFUSALS_H
