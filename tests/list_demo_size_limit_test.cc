// The real program with standard output a regular file under a file-size
// limit (RLIMIT_FSIZE, SIGXFSZ ignored), so that the operating system
// refuses from any chosen byte on: part-way through a text, on a line end,
// or only the line end written at shut-down.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/demo_output.h"
#include "tests/support/child_process.h"

namespace listdemo::testing {
namespace {

const std::string program = LIST_DEMO_PATH;

const std::string device_report =
    "\nraised LISTDEMO.IO_EXCEPTIONS.DEVICE_ERROR : s-fileio:1083\n";
const std::string line_end_device_report =
    "\nraised LISTDEMO.IO_EXCEPTIONS.DEVICE_ERROR : a-textio:1194\n";
const std::string program_error_report =
    "\nraised PROGRAM_ERROR : a-textio:1194\n";

std::vector<std::string> characters_of(const std::string& text) {
  std::vector<std::string> writes;
  for (const char c : text) writes.emplace_back(1, c);
  return writes;
}

TEST(ListDemoSizeLimitTest, LostReportStillEndsWithStatusOne) {
  child_setup setup;
  setup.err = output_kind::closed;
  setup.out = output_kind::file;
  setup.file_size_limit = 125;
  const child_result result = run_program(setup, program);
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.out.bytes, demo_bytes().substr(0, 125));
}

// What a run must do when standard output accepts exactly `limit` bytes,
// worked out from the writes of a successful run: the first write that does
// not fit fails; if it left a line unfinished, the line end that shut-down
// writes is refused too and becomes the program error.
struct expected_run {
  int exit_status;
  std::string report;
};

expected_run expected_under_limit(std::size_t limit) {
  std::size_t end = 0;
  std::int32_t col = 1;
  for (std::size_t i = 0; i < demo_writes.size(); ++i) {
    const std::string& write = demo_writes[i];
    const bool line_end = write == "\n";
    end += write.size();
    if (end > limit) {
      const bool at_shut_down = i + 1 == demo_writes.size();
      if (at_shut_down || col > 1) return {1, program_error_report};
      return {1, line_end ? line_end_device_report : device_report};
    }
    col = line_end ? 1 : col + static_cast<std::int32_t>(write.size());
  }
  return {0, ""};
}

TEST(ListDemoSizeLimitTest, EveryFileSizeLimitGivesAPrefixAndTheRightReport) {
  for (long limit = 0; limit <= 270; ++limit) {
    SCOPED_TRACE("file size limit " + std::to_string(limit));
    child_setup setup;
    setup.out = output_kind::file;
    setup.file_size_limit = limit;
    const child_result result = run_program(setup, program);
    const expected_run expected =
        expected_under_limit(static_cast<std::size_t>(limit));
    EXPECT_EQ(result.out.bytes,
              demo_bytes().substr(0, static_cast<std::size_t>(limit)));
    EXPECT_EQ(result.exit_status, expected.exit_status);
    EXPECT_EQ(result.err.writes, characters_of(expected.report));
  }
}

// The three limits called out by name, so a failure says which one.
TEST(ListDemoSizeLimitTest, NamedRefusalPoints) {
  const struct {
    long limit;
    const std::string& report;
  } cases[] = {
      {0, device_report},           // no byte allowed
      {125, program_error_report},  // refused from the first field of line 2
      {263, program_error_report},  // only the final line end refused
  };
  for (const auto& c : cases) {
    child_setup setup;
    setup.out = output_kind::file;
    setup.file_size_limit = c.limit;
    const child_result result = run_program(setup, program);
    EXPECT_EQ(result.exit_status, 1) << c.limit;
    EXPECT_EQ(result.out.bytes,
              demo_bytes().substr(0, static_cast<std::size_t>(c.limit)));
    EXPECT_EQ(result.err.bytes, c.report) << c.limit;
  }
}

}  // namespace
}  // namespace listdemo::testing
