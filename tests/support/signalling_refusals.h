// The refusals of standard output that send a signal where it is not
// ignored, for the forked tests of start-up and of ignore_write_signals.
// POSIX only: Windows has neither signal.
#ifndef LISTDEMO_TESTS_SUPPORT_SIGNALLING_REFUSALS_H
#define LISTDEMO_TESTS_SUPPORT_SIGNALLING_REFUSALS_H

#include <cerrno>
#include <csignal>

#include "tests/support/child_process.h"

namespace listdemo::testing {

// Each refusal: the standard output that makes it, the error the write
// fails with once the signal is ignored, and the signal it sends otherwise.
struct signalling_refusal {
  const char* name;
  output_kind out;
  long file_size_limit;
  int error;
  int signal;
};

inline constexpr signalling_refusal signalling_refusals[] = {
    {"pipe without reader", output_kind::pipe_without_reader, -1, EPIPE,
     SIGPIPE},
    {"past the file-size limit", output_kind::file, 0, EFBIG, SIGXFSZ},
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
