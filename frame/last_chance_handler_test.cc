// The failure report in a forked child: what reaches each stream, in
// which order, and the exit status.
#include "frame/last_chance_handler.h"

#include <gtest/gtest.h>
#include <sys/socket.h>

#include <string>

#include "frame/run_frame.h"
#include "tests/support/child_process.h"
#include "tests/support/expected_output.h"
#include "textout/text_output.h"

namespace listdemo {
namespace {

using testing::child_setup;
using testing::device_report;
using testing::heap_exhausted_message;
using testing::one_write_per_character;
using testing::output_kind;
using testing::program_error_report;
using testing::refused_line_end_message;
using testing::refused_text_message;
using testing::run_in_child;
using testing::storage_report;
using testing::writes;

TEST(LastChanceHandlerTest, ShutsDownThenReportsEachErrorExactly) {
  const struct {
    const named_error& id;
    const char* message;
    std::string report;
  } cases[] = {
      {storage_error, heap_exhausted_message, storage_report},
      {device_error, refused_text_message, device_report},
      {program_error, refused_line_end_message, program_error_report},
      // Only here: no run reports an error without a message.
      {constraint_error, "", "\nraised CONSTRAINT_ERROR\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id.full_name());
    // Both streams on one socket: the order between them shows.
    child_setup setup;
    setup.err = output_kind::same_as_out;
    const auto result = run_in_child(setup, [&] {
      start_up();
      put("partial");
      last_chance_handler(error_occurrence(c.id, c.message));
    });
    writes expected{"partial", "\n"};
    for (const std::string& w : one_write_per_character(c.report)) {
      expected.push_back(w);
    }
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ(result.out.writes, expected);
  }
}

TEST(LastChanceHandlerTest, FailedShutDownIsReportedInsteadOfTheError) {
  const auto result = run_in_child({}, [] {
    start_up();
    put("unfinished");
    ::shutdown(1, SHUT_WR);  // the line end that shut-down writes is refused
    last_chance_handler(error_occurrence(device_error, refused_text_message));
  });
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.out.writes, (writes{"unfinished"}));
  EXPECT_EQ(result.err.writes, one_write_per_character(program_error_report));
}

TEST(LastChanceHandlerTest, AfterShutDownOnlyTheReportIsWritten) {
  const auto result = run_in_child({}, [] {
    start_up();
    put("x");
    shut_down();
    last_chance_handler(
        error_occurrence(storage_error, heap_exhausted_message));
  });
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.out.writes, (writes{"x", "\n"}));
  EXPECT_EQ(result.err.bytes, storage_report);
}

// However standard error loses the report, the status still says the run
// failed; a pipe without a reader must not end the child with SIGPIPE.
TEST(LastChanceHandlerTest, LostReportStillEndsWithStatusOne) {
  const struct {
    const char* name;
    output_kind err;
  } cases[] = {
      {"no descriptor", output_kind::closed},
      {"full device", output_kind::full_device},
      {"pipe without reader", output_kind::pipe_without_reader},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    child_setup setup;
    setup.err = c.err;
    const auto result = run_in_child(setup, [] {
      start_up();
      last_chance_handler(
          error_occurrence(storage_error, heap_exhausted_message));
    });
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_TRUE(result.out.writes.empty());
  }
}

}  // namespace
}  // namespace listdemo
