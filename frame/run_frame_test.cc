// Shut-down in a forked child, whose standard files are record sockets.
#include "frame/run_frame.h"

#include <gtest/gtest.h>
#include <sys/socket.h>

#include <cstring>

#include "errors/named_error.h"
#include "tests/support/child_process.h"
#include "tests/support/expected_output.h"
#include "textout/standard_files.h"
#include "textout/text_output.h"

namespace listdemo {
namespace {

using testing::child_setup;
using testing::end_child;
using testing::output_kind;
using testing::run_in_child;
using testing::write_signals;
using testing::writes;

// The process-wide state is once per process, so each case is a child.

// Started as a shell leaves it, with SIGPIPE and SIGXFSZ at their defaults,
// a process is ended by a refused write unless start-up sees to that.
TEST(StartUpTest, RefusedWritesComeBackAsErrorsNotSignals) {
  const struct {
    const char* name;
    output_kind out;
    long file_size_limit;
  } cases[] = {
      {"pipe without reader", output_kind::pipe_without_reader, -1},
      {"file-size limit", output_kind::file, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    child_setup setup;
    setup.signals = write_signals::defaults;
    setup.out = c.out;
    setup.file_size_limit = c.file_size_limit;
    const auto result = run_in_child(setup, [] {
      start_up();
      try {
        put("refused");
        end_child(2);
      } catch (const error_occurrence& error) {
        const bool as_expected =
            &error.id() == &device_error &&
            std::strcmp(error.message(), testing::refused_text_message) == 0 &&
            standard_output.col == 1;
        end_child(as_expected ? 0 : 3);
      }
    });
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exit_status, 0);
  }
}

TEST(ShutDownTest, ClosesEveryFileOnceAndEndsTheLastLine) {
  const auto result = run_in_child({}, [] {
    start_up();
    put("The program has ended");
    shut_down();
    const bool closed = runtime_finalized && open_files == nullptr &&
                        current_output == nullptr && standard_output.col == 1;
    standard_output.col = 5;  // a second shut-down would now write
    shut_down();
    end_child(closed ? 0 : 1);
  });
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.out.writes, (writes{"The program has ended", "\n"}));
  EXPECT_TRUE(result.err.writes.empty());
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
      end_child(2);
    } catch (const error_occurrence& error) {
      const bool as_expected =
          &error.id() == &program_error &&
          std::strcmp(error.message(), testing::refused_line_end_message) ==
              0 &&
          runtime_finalized && current_output == nullptr &&
          open_files == &standard_output &&
          standard_output.next_open == &standard_input;
      if (!as_expected) end_child(3);
    }
    shut_down();  // already done: returns at once, raises nothing
  });
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.out.writes, (writes{"unfinished"}));
}

}  // namespace
}  // namespace listdemo
