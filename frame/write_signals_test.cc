// ignore_write_signals' premise, in forked children whose standard output
// refuses every write: a pipe without a reader, a file under a file-size
// limit of 0.
//
// What ignore_write_signals does for the program is held where the program
// is whole: tests/list_demo_run_test.cc and tests/list_demo_size_limit_test.cc
// start it with SIGPIPE and SIGXFSZ at their defaults and ignored, and a
// start-up that leaves either at its default ends the program there with
// the signal. What stays here is the one fault none of them would notice:
// children that do not really start with the signals at their defaults (a
// child setup that leaves them as the test process inherited them, or
// ignores them). Every test "at the defaults" would then pass while
// proving nothing.
#include "frame/write_signals.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/support/child_process.h"
#include "tests/support/signalling_refusals.h"

namespace listdemo {
namespace {

using testing::child_expect;
using testing::refusing_output;
using testing::run_in_child;
using testing::signalling_refusal;
using testing::signalling_refusals;
using testing::write_signals;

// Without ignore_write_signals, the refused write at the defaults ends the
// child with the signal.
TEST(IgnoreWriteSignalsTest, WithoutItTheSameWriteEndsTheProcess) {
  for (const signalling_refusal& r : signalling_refusals) {
    SCOPED_TRACE(r.name);
    const auto result =
        run_in_child(refusing_output(r, write_signals::defaults), [] {
          // The signal ends the child in the write; a child still here
          // ends with 0 or 1, which the test rejects.
          child_expect(::write(STDOUT_FILENO, "x", 1) == 1, "the write");
        });
    EXPECT_EQ(result.signal, r.signal);
    EXPECT_EQ(result.exit_status, -1);
  }
}

}  // namespace
}  // namespace listdemo
