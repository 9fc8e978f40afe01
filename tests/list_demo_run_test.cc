// The real program, run as a whole process with standard files the test
// chooses, on every platform it is built for. Refusals are real: a full
// device, no descriptor at all, a pipe whose reader is gone.
//
// The program writes LF and leaves the streams' translation mode alone;
// where the platform's text mode turns each LF into CR LF (Windows), that
// is what arrives: 268 bytes instead of 264, and still one write per line
// end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/demo_output.h"
#include "tests/support/child_process.h"

namespace listdemo::testing {
namespace {

const std::string program = LIST_DEMO_PATH;
constexpr bool text_mode_writes_crlf = LISTDEMO_TEXT_MODE_CRLF;

// Writes as they arrive, each line end in the platform's text mode.
std::vector<std::string> delivered(const std::vector<std::string>& writes) {
  std::vector<std::string> arrived;
  arrived.reserve(writes.size());
  for (const std::string& write : writes) {
    arrived.push_back(write == "\n" && text_mode_writes_crlf ? "\r\n" : write);
  }
  return arrived;
}

// A report as it arrives: one single-character write per character.
std::vector<std::string> delivered_report(const std::string& report) {
  std::vector<std::string> characters;
  characters.reserve(report.size());
  for (const char c : report) characters.emplace_back(1, c);
  return delivered(characters);
}

std::string joined(const std::vector<std::string>& writes) {
  std::string all;
  for (const std::string& write : writes) all += write;
  return all;
}

const std::size_t demo_size = text_mode_writes_crlf ? 268 : 264;

TEST(ListDemoRunTest, SameThirteenWritesWhateverTheArgumentsAndInput) {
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
    EXPECT_EQ(result.out.writes, delivered(demo_writes));
    EXPECT_EQ(result.out.bytes.size(), demo_size);
    EXPECT_TRUE(result.err.bytes.empty()) << result.err.bytes;
  }
}

TEST(ListDemoRunTest, OutputToARegularFileIsTheSameBytes) {
  child_setup setup;
  setup.out = output_kind::file;
  const child_result result = run_program(setup, program);
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.out.bytes, joined(delivered(demo_writes)));
  EXPECT_EQ(result.out.bytes.size(), demo_size);
  EXPECT_TRUE(result.err.bytes.empty());
}

// Standard output that takes no byte at all: the first text is refused, no
// line was started, so shut-down writes nothing and the device error is
// what is reported.
TEST(ListDemoRunTest, StandardOutputThatRefusesEverything) {
  const std::string report =
      "\nraised LISTDEMO.IO_EXCEPTIONS.DEVICE_ERROR : s-fileio:1083\n";
  const output_kind refusing[] = {output_kind::full_device, output_kind::closed,
                                  output_kind::pipe_without_reader};
  for (const output_kind kind : refusing) {
    child_setup setup;
    setup.out = kind;
    const child_result result = run_program(setup, program);
    EXPECT_EQ(result.exit_status, 1) << static_cast<int>(kind);
    EXPECT_EQ(result.signal, 0);  // a pipe's SIGPIPE is ignored by the test
    EXPECT_EQ(result.err.writes, delivered_report(report));
  }
}

TEST(ListDemoRunTest, LostReportStillEndsWithStatusOne) {
  child_setup setup;
  setup.out = output_kind::full_device;
  setup.err = output_kind::closed;
  EXPECT_EQ(run_program(setup, program).exit_status, 1);
}

}  // namespace
}  // namespace listdemo::testing
