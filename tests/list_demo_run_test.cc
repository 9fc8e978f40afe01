// The real program, run as a whole process with standard files the test
// chooses, on every platform it is built for. Refusals are real: a full
// device, no descriptor at all, a pipe whose reader is gone (on POSIX with
// SIGPIPE at its default and ignored), and where there are file-size limits
// one that refuses part-way.
//
// The program writes LF and leaves the streams' translation mode alone;
// where the platform's text mode turns each LF into CR LF (Windows), that
// is what arrives: a byte more for each line end, and still one write per
// line end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/expected_output.h"
#include "tests/support/same_output.h"

namespace listdemo::testing {
namespace {

const std::string program = LISTDEMO_PROGRAM_PATH;
constexpr bool text_mode_writes_crlf = LISTDEMO_TEXT_MODE_CRLF;

// Writes as they arrive, each line end in the platform's text mode.
writes delivered(const writes& handed_over) {
  writes arrived;
  arrived.reserve(handed_over.size());
  for (const std::string& write : handed_over) {
    arrived.push_back(write == "\n" && text_mode_writes_crlf ? "\r\n" : write);
  }
  return arrived;
}

// Counted apart from delivered(): the bytes handed over, and a CR more for
// each line end where the text mode adds one.
const std::size_t demo_size = [] {
  const std::string bytes = demo_bytes();
  const auto line_ends = std::count(bytes.begin(), bytes.end(), '\n');
  return bytes.size() +
         (text_mode_writes_crlf ? static_cast<std::size_t>(line_ends) : 0);
}();

TEST(ListDemoRunTest, SameThirteenWritesWhateverTheArgumentsAndInput) {
  const struct {
    const char* name;
    input_kind in;
    std::vector<std::string> arguments;
  } cases[] = {
      {"empty input, no argument", input_kind::dev_null, {}},
      {"endless input, odd arguments",
       input_kind::endless,
       {"--help", "-v", "", "37", "two words", "a\"b"}},
      {"no input at all, one argument", input_kind::closed, {"extra"}},
  };
  case_sweep runs;
  for (const auto& c : cases) {
    child_setup setup;
    setup.in = c.in;
    const child_result result = run_program(setup, program, c.arguments);
    runs.expect_eq(result.exit_status, 0, c.name, "exit status");
    runs.expect(same_writes(result.out.writes, delivered(demo_writes),
                            expected_output_file),
                c.name);
    runs.expect_eq(result.out.bytes.size(), demo_size, c.name, "bytes");
    runs.expect(result.err.bytes.empty(), c.name,
                "standard error holds " + as_literal(result.err.bytes));
  }
  EXPECT_PRED_FORMAT1(every_case_agrees, runs);
}

// A regular file takes the bytes a pipe or socket does: those of a run to
// the record stream, which the test above holds to the expected writes.
TEST(ListDemoRunTest, OutputToARegularFileIsTheSameBytes) {
  const child_result to_records = run_program({}, program);
  child_setup setup;
  setup.out = output_kind::file;
  const child_result result = run_program(setup, program);
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_PRED_FORMAT3(same_bytes, result.out.bytes, to_records.out.bytes,
                      "the run to a record stream");
  EXPECT_TRUE(result.err.bytes.empty()) << as_literal(result.err.bytes);
}

// Standard output that takes no byte at all: the first text is refused, no
// line was started, so shut-down writes nothing and the device error is
// what is reported. Whether the program starts with SIGPIPE at its default
// (as a shell leaves it) or ignored (as a parent may pass it on), the
// refusal comes back as a failed write: never a signal. This is where
// SIGPIPE is held for the program as shipped: whatever leaves it at its
// default when the program writes (a start_up without ignore_write_signals,
// an ignore_write_signals that ignores SIGXFSZ alone, a main that prepares
// the files some other way) ends the program here with the signal,
// unreported. A test of start_up on its own would miss the last.
TEST(ListDemoRunTest, StandardOutputThatRefusesEverything) {
  case_sweep runs;
  for (const write_signals_choice& disposition : both_write_signals) {
    for (const output_choice& refusing : refusing_outputs) {
      const std::string row =
          std::string(refusing.name) + ", " + disposition.name;
      child_setup setup;
      setup.out = refusing.value;
      setup.signals = disposition.value;
      const child_result result = run_program(setup, program);
      runs.expect_eq(result.signal, 0, row, "signal");
      runs.expect_eq(result.exit_status, 1, row, "exit status");
      runs.expect(same_writes(result.err.writes,
                              delivered(one_write_per_character(device_report)),
                              expected_output_file),
                  row, "the report");
    }
  }
  EXPECT_PRED_FORMAT1(every_case_agrees, runs);
}

// However standard output refuses, and however standard error then loses
// the report, the status alone still says that the run failed. The program
// starts with SIGPIPE at its default: a report lost in a pipe without a
// reader must not end it with the signal.
TEST(ListDemoRunTest, LostReportStillEndsWithStatusOne) {
  struct refusal {
    std::string name;
    output_kind out;
    long file_size_limit;
    std::string output;  // what standard output took before it refused
  };
  std::vector<refusal> refusals;
  for (const output_choice& refusing : refusing_outputs) {
    refusals.push_back({refusing.name, refusing.value, -1, ""});
  }
#ifndef _WIN32
  // Windows has no file-size limit.
  const std::size_t line_2_field = bytes_before(line_2_first_field);
  refusals.push_back({"file-size limit part-way, at the first field of line 2",
                      output_kind::file, static_cast<long>(line_2_field),
                      demo_bytes().substr(0, line_2_field)});
#endif
  case_sweep runs;
  for (const output_choice& losing : refusing_outputs) {
    for (const refusal& r : refusals) {
      const std::string row =
          "standard output: " + r.name + "; standard error: " + losing.name;
      child_setup setup;
      setup.out = r.out;
      setup.err = losing.value;
      setup.file_size_limit = r.file_size_limit;
      const child_result result = run_program(setup, program);
      runs.expect_eq(result.signal, 0, row, "signal");
      runs.expect_eq(result.exit_status, 1, row, "exit status");
      runs.expect(same_bytes(result.out.bytes, r.output, expected_output_file),
                  row);
    }
  }
  EXPECT_PRED_FORMAT1(every_case_agrees, runs);
}

}  // namespace
}  // namespace listdemo::testing
