// The real program, run as a whole process, against real refusals by the
// operating system: a full device, a closed descriptor, a pipe with no
// reader, a file-size limit.
#include <gtest/gtest.h>

#include <algorithm>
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
  for (char c : text) writes.emplace_back(1, c);
  return writes;
}

TEST(ListDemoRunTest, SameThirteenWritesWhateverTheArgumentsAndInput) {
  const struct {
    input_kind in;
    std::vector<std::string> arguments;
  } cases[] = {
      {input_kind::dev_null, {}},
      {input_kind::endless, {"--help", "-v", "", "37"}},
      {input_kind::closed, {"extra"}},
  };
  for (const auto& c : cases) {
    child_setup setup;
    setup.in = c.in;
    const child_result result = run_program(setup, program, c.arguments);
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.out.writes, demo_writes);
    EXPECT_EQ(result.out.bytes.size(), 264U);
    EXPECT_TRUE(result.err.bytes.empty()) << result.err.bytes;
  }
}

TEST(ListDemoRunTest, OutputToARegularFileIsTheSameBytes) {
  child_setup setup;
  setup.out = output_kind::file;
  const child_result result = run_program(setup, program);
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.out.bytes, demo_bytes());
  EXPECT_TRUE(result.err.bytes.empty());
}

// Standard output that takes no byte at all: the first text is refused, no
// line was started, so shut-down writes nothing and the device error is
// what is reported.
TEST(ListDemoRunTest, StandardOutputThatRefusesEverything) {
  const output_kind refusing[] = {output_kind::full_device, output_kind::closed,
                                  output_kind::pipe_without_reader};
  for (output_kind kind : refusing) {
    child_setup setup;
    setup.out = kind;
    const child_result result = run_program(setup, program);
    EXPECT_EQ(result.exit_status, 1) << static_cast<int>(kind);
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.err.writes, characters_of(device_report));
  }
}

TEST(ListDemoRunTest, LostReportStillEndsWithStatusOne) {
  child_setup setup;
  setup.out = output_kind::full_device;
  setup.err = output_kind::closed;
  EXPECT_EQ(run_program(setup, program).exit_status, 1);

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

TEST(ListDemoRunTest, EveryFileSizeLimitGivesAPrefixAndTheRightReport) {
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
TEST(ListDemoRunTest, NamedRefusalPoints) {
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
