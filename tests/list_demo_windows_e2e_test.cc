// The real program on Windows, run as a whole process. Its standard streams
// start in text mode, so every line end the program hands them arrives as
// CR LF: 268 bytes for a successful run, and the failure report framed by
// CR LF on standard error. Refusals are real: a full device, no handle at
// all, a pipe whose reader is gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/demo_output.h"
#include "tests/support/child_process.h"

namespace listdemo::testing {
namespace {

const std::string program = LIST_DEMO_PATH;

// Each write of a line end, as it leaves a text-mode stream: still one
// write, now of two bytes.
std::vector<std::string> in_text_mode(const std::vector<std::string>& writes) {
  std::vector<std::string> translated;
  for (const std::string& write : writes) {
    translated.push_back(write == "\n" ? "\r\n" : write);
  }
  return translated;
}

// A report as the program hands it to standard error, one single-character
// write each, and so as it arrives: a line end as CR LF, still one write.
std::vector<std::string> report_writes(const std::string& report) {
  std::vector<std::string> characters;
  for (char c : report) characters.emplace_back(1, c);
  return in_text_mode(characters);
}

const std::string device_report =
    "\nraised LISTDEMO.IO_EXCEPTIONS.DEVICE_ERROR : s-fileio:1083\n";

TEST(ListDemoWindowsRunTest, SameThirteenWritesWithCrLfWhateverTheArguments) {
  const struct {
    input_kind in;
    std::vector<std::string> arguments;
  } cases[] = {
      {input_kind::dev_null, {}},
      {input_kind::endless, {"--help", "-v", "", "37", "two words", "a\"b"}},
      {input_kind::closed, {"extra"}},
  };
  for (const auto& c : cases) {
    child_setup setup;
    setup.in = c.in;
    const child_result result = run_program(setup, program, c.arguments);
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.out.writes, in_text_mode(demo_writes));
    EXPECT_EQ(result.out.bytes.size(), 268U);
    EXPECT_TRUE(result.err.bytes.empty()) << result.err.bytes;
  }
}

TEST(ListDemoWindowsRunTest, OutputToARegularFileIsTheSame268Bytes) {
  child_setup setup;
  setup.out = output_kind::file;
  const child_result result = run_program(setup, program);
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.out.bytes,
            "A linked list with two nodes will be created, and then a third "
            "node will be inserted at the end\r\n"
            " Here's the two element list          37         27\r\n"
            " Here's the list with the newest cell at the end of the list"
            "         37         27          4\r\n"
            "The program has ended\r\n");
  EXPECT_EQ(result.out.bytes.size(), 268U);
  EXPECT_TRUE(result.err.bytes.empty());
}

// Standard output that takes no byte at all: the first text is refused, no
// line was started, so shut-down writes nothing and the device error is
// what is reported, framed by CR LF.
TEST(ListDemoWindowsRunTest, StandardOutputThatRefusesEverything) {
  const output_kind refusing[] = {output_kind::full_device, output_kind::closed,
                                  output_kind::pipe_without_reader};
  for (output_kind kind : refusing) {
    child_setup setup;
    setup.out = kind;
    const child_result result = run_program(setup, program);
    EXPECT_EQ(result.exit_status, 1) << static_cast<int>(kind);
    EXPECT_EQ(result.err.bytes,
              "\r\nraised LISTDEMO.IO_EXCEPTIONS.DEVICE_ERROR : "
              "s-fileio:1083\r\n")
        << static_cast<int>(kind);
    EXPECT_EQ(result.err.bytes.size(), 62U);
    EXPECT_EQ(result.err.writes, report_writes(device_report));
  }
}

TEST(ListDemoWindowsRunTest, LostReportStillEndsWithStatusOne) {
  child_setup setup;
  setup.out = output_kind::full_device;
  setup.err = output_kind::closed;
  EXPECT_EQ(run_program(setup, program).exit_status, 1);
}

}  // namespace
}  // namespace listdemo::testing
