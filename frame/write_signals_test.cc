// ignore_write_signals in forked children whose standard output refuses
// every write: a pipe without a reader, a file under a file-size limit of 0.
#include "frame/write_signals.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "tests/support/child_process.h"
#include "tests/support/signalling_refusals.h"

namespace listdemo {
namespace {

using testing::both_write_signals;
using testing::child_expect;
using testing::refusing_output;
using testing::run_in_child;
using testing::signalling_refusal;
using testing::signalling_refusals;
using testing::write_signals;
using testing::write_signals_choice;

// Whatever the child inherited, the refused write comes back to it as a
// failed write with the refusal's own error, and the child goes on.
TEST(IgnoreWriteSignalsTest, RefusedWriteFailsWithItsErrorNotASignal) {
  for (const write_signals_choice& disposition : both_write_signals) {
    for (const signalling_refusal& r : signalling_refusals) {
      SCOPED_TRACE(std::string(r.name) + ", " + disposition.name);
      const auto result =
          run_in_child(refusing_output(r, disposition.value), [&] {
            ignore_write_signals();
            const ssize_t written = ::write(STDOUT_FILENO, "x", 1);
            const int error = errno;
            child_expect(written == -1, "the write fails");
            child_expect(error == r.error, "errno is the refusal's own");
          });
      EXPECT_EQ(result.signal, 0);
      EXPECT_EQ(result.exit_status, 0) << result.err.bytes;
      EXPECT_TRUE(result.err.bytes.empty()) << result.err.bytes;
    }
  }
}

// Without it, the same write at the defaults ends the child with the
// signal: so the test above starts from dispositions that matter.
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
