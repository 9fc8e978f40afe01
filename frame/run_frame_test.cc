// Shut-down in a forked child, whose standard files are record sockets.
#include "frame/run_frame.h"

#include <gtest/gtest.h>
#include <sys/socket.h>

#include <cstring>

#include "errors/named_error.h"
#include "tests/support/child_process.h"
#include "tests/support/expected_output.h"
#include "tests/support/signalling_refusals.h"
#include "textout/standard_files.h"
#include "textout/text_output.h"

namespace listdemo {
namespace {

using testing::child_expect;
using testing::run_in_child;
using testing::write_signals;
using testing::writes;

// The process-wide state is once per process, so each case is a child.

// Started as a shell leaves it, with SIGPIPE and SIGXFSZ at their defaults,
// a process is ended by a refused write unless start-up sees to that.
TEST(StartUpTest, RefusedWritesComeBackAsErrorsNotSignals) {
  for (const testing::signalling_refusal& r : testing::signalling_refusals) {
    SCOPED_TRACE(r.name);
    const auto result =
        run_in_child(testing::refusing_output(r, write_signals::defaults), [] {
          start_up();
          try {
            put("refused");
            child_expect(false, "put raises");
          } catch (const error_occurrence& error) {
            child_expect(&error.id() == &device_error,
                         "the error raised is device_error");
            child_expect(std::strcmp(error.message(),
                                     testing::refused_text_message) == 0,
                         "the error's message is the refused text's");
            child_expect(standard_output.col == 1,
                         "standard output's column is still 1");
          }
        });
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exit_status, 0) << result.err.bytes;
    EXPECT_TRUE(result.err.bytes.empty()) << result.err.bytes;
  }
}

TEST(ShutDownTest, ClosesEveryFileOnceAndEndsTheLastLine) {
  const auto result = run_in_child({}, [] {
    start_up();
    put("The program has ended");
    shut_down();
    child_expect(runtime_finalized, "runtime_finalized");
    child_expect(open_files == nullptr, "open_files is empty");
    child_expect(current_output == nullptr, "current_output is null");
    child_expect(standard_output.col == 1, "standard output's column is 1");
    standard_output.col = 5;  // a second shut-down would now write
    shut_down();
  });
  EXPECT_EQ(result.exit_status, 0) << result.err.bytes;
  EXPECT_EQ(result.out.writes, (writes{"The program has ended", "\n"}));
  EXPECT_TRUE(result.err.writes.empty()) << result.err.bytes;
}

TEST(ShutDownTest, FinishedLastLineGetsNoLineEnd) {
  const auto result = run_in_child({}, [] {
    start_up();
    put("done");
    new_line();
    shut_down();
  });
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.out.writes, (writes{"done", "\n"}));
}

TEST(ShutDownTest, RefusedLineEndBecomesProgramErrorAndStopsClosing) {
  const auto result = run_in_child({}, [] {
    start_up();
    put("unfinished");
    ::shutdown(1, SHUT_WR);  // standard output now refuses every write
    try {
      shut_down();
      child_expect(false, "shut_down raises");
    } catch (const error_occurrence& error) {
      child_expect(&error.id() == &program_error,
                   "the error raised is program_error");
      child_expect(
          std::strcmp(error.message(), testing::refused_line_end_message) == 0,
          "the error's message is the refused line end's");
      child_expect(runtime_finalized, "runtime_finalized");
      child_expect(current_output == nullptr, "current_output is null");
      child_expect(open_files == &standard_output,
                   "standard output heads open_files, still open");
      child_expect(standard_output.next_open == &standard_input,
                   "standard input follows it, still open");
    }
    shut_down();  // already done: returns at once, raises nothing
  });
  EXPECT_EQ(result.exit_status, 0) << result.err.bytes;
  EXPECT_EQ(result.out.writes, (writes{"unfinished"}));
  EXPECT_TRUE(result.err.writes.empty()) << result.err.bytes;
}

}  // namespace
}  // namespace listdemo
