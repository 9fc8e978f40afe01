#include "frame/last_chance_handler.h"

#include <gtest/gtest.h>
#include <sys/socket.h>

#include "frame/run_frame.h"
#include "tests/support/child_process.h"
#include "textout/text_output.h"

namespace listdemo {
namespace {

using testing::child_setup;
using testing::output_kind;
using testing::run_in_child;
using writes = std::vector<std::string>;

// Splits a text into its characters, as separate writes.
writes one_write_per_character(const std::string& text) {
  writes result;
  for (const char c : text) result.emplace_back(1, c);
  return result;
}

TEST(LastChanceHandlerTest, ShutsDownThenReportsEachErrorExactly) {
  const struct {
    const named_error& id;
    const char* message;
    std::string report;
  } cases[] = {
      {storage_error, "heap exhausted",
       "\nraised STORAGE_ERROR : heap exhausted\n"},
      {device_error, "s-fileio:1083",
       "\nraised LISTDEMO.IO_EXCEPTIONS.DEVICE_ERROR : s-fileio:1083\n"},
      {program_error, "a-textio:1194",
       "\nraised PROGRAM_ERROR : a-textio:1194\n"},
      {constraint_error, "", "\nraised CONSTRAINT_ERROR\n"},
  };
  for (const auto& c : cases) {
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
    EXPECT_EQ(result.exit_status, 1) << c.report;
    EXPECT_EQ(result.out.writes, expected) << c.report;
  }
}

TEST(LastChanceHandlerTest, FailedShutDownIsReportedInsteadOfTheError) {
  const auto result = run_in_child({}, [] {
    start_up();
    put("unfinished");
    shutdown(1, SHUT_WR);  // the line end that shut-down writes is refused
    last_chance_handler(error_occurrence(device_error, "s-fileio:1083"));
  });
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.out.writes, (writes{"unfinished"}));
  EXPECT_EQ(result.err.writes, one_write_per_character(
                                   "\nraised PROGRAM_ERROR : a-textio:1194\n"));
}

TEST(LastChanceHandlerTest, AfterShutDownOnlyTheReportIsWritten) {
  const auto result = run_in_child({}, [] {
    start_up();
    put("x");
    shut_down();
    last_chance_handler(error_occurrence(storage_error, "heap exhausted"));
  });
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.out.writes, (writes{"x", "\n"}));
  EXPECT_EQ(result.err.bytes, "\nraised STORAGE_ERROR : heap exhausted\n");
}

TEST(LastChanceHandlerTest, LostReportStillEndsWithStatusOne) {
  child_setup setup;
  setup.err = output_kind::closed;
  const auto result = run_in_child(setup, [] {
    start_up();
    last_chance_handler(error_occurrence(storage_error, "heap exhausted"));
  });
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_TRUE(result.out.writes.empty());
}

}  // namespace
}  // namespace listdemo
