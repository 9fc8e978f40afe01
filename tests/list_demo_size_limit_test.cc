// The real program with standard output a regular file under a file-size
// limit (RLIMIT_FSIZE), so that the operating system refuses from any chosen
// byte on: part-way through a text, on a line end, or only the line end
// written at shut-down. Every case runs with SIGXFSZ at its default (as a
// shell leaves it, where a write past the limit would end the process) and
// ignored (as a parent may pass it on): the refusal always comes back as a
// failed write, never as a signal. This is where SIGXFSZ is held for the
// program as shipped: whatever leaves it at its default when the program
// writes (a start_up without ignore_write_signals, an ignore_write_signals
// that ignores SIGPIPE alone, a main that prepares the files some other
// way) ends the program at the first refused write with the signal,
// unreported. A test of start_up on its own would miss the last.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tests/support/child_process.h"
#include "tests/support/expected_output.h"
#include "tests/support/same_output.h"

namespace listdemo::testing {
namespace {

const std::string program = LISTDEMO_PROGRAM_PATH;

// What a run must do when standard output accepts exactly `limit` bytes,
// worked out from the writes of a successful run. The first write that does
// not fit fails, and the run stops there. If it was the first text of a
// line (column 1), nothing is left unfinished: shut-down writes no line end
// and the text's device error is reported. Otherwise a line is left
// unfinished, and the line end that shut-down writes to close it is refused
// too: that failure is the one reported, as the program error. A refused
// line end always falls in the second case, since every line end of the
// demonstration follows text on its line, the last one (shut-down's own)
// included; so its own device error never reaches the report here.
struct expected_run {
  int exit_status;
  std::string report;
};

expected_run expected_under_limit(std::size_t limit) {
  std::size_t end = 0;
  std::int32_t col = 1;
  for (const std::string& write : demo_writes) {
    end += write.size();
    if (end > limit)
      return {1, col == 1 ? device_report : program_error_report};
    col = write == "\n" ? 1 : col + static_cast<std::int32_t>(write.size());
  }
  return {0, ""};
}

// Limits called out by their place in the output, each with its report
// stated apart from expected_under_limit: where the sweep meets one, it
// checks the run against both, so an expectation that shared the program's
// mistake would not pass.
struct named_limit {
  std::size_t limit;
  const char* name;
  const std::string& report;
};
const named_limit named_limits[] = {
    {0, "no byte allowed", device_report},
    {bytes_before(line_2_first_field), "refused from the first field of line 2",
     program_error_report},
    {demo_bytes().size() - 1, "all but the final line end",
     program_error_report},
};

const named_limit* named(std::size_t limit) {
  for (const named_limit& n : named_limits) {
    if (n.limit == limit) return &n;
  }
  return nullptr;
}

// Under LeakSanitizer (the sanitized build) every run ends with a search of
// its heap, a quarter of a second each where cells were taken: most of the
// sweep's time. A search finds only what was dropped on the way the run
// went, and the sweep's runs go the same few ways: each of the writes can
// be the first refused, whole or in part, which the program cannot
// tell apart. So the search is kept where a write is refused whole, one
// run per place in the program that can meet a refusal, and in a complete
// run; the other runs are told not to search.
bool searches_for_leaks(std::size_t limit) {
  std::size_t end = 0;
  for (const std::string& write : demo_writes) {
    if (limit == end) return true;
    end += write.size();
  }
  return limit == end;
}

// The entry that turns LeakSanitizer's search off in a program, keeping the
// rest of what the test process was given; elsewhere the variable means
// nothing.
std::string without_leak_search() {
  const char* const inherited = std::getenv("LSAN_OPTIONS");
  return std::string("LSAN_OPTIONS=") +
         (inherited != nullptr ? std::string(inherited) + ":" : "") +
         "detect_leaks=0";
}

// From no byte at all to the whole output: every byte of it is the first
// refused once, and the last limit lets the run complete. Each run's output
// is held to that of a run without a limit, which the run test holds to
// the expected writes; what the runs report, to where the expected writes
// end and leave a line unfinished.
TEST(ListDemoSizeLimitTest, EveryFileSizeLimitGivesAPrefixAndTheRightReport) {
  child_setup unlimited;
  unlimited.out = output_kind::file;
  const std::string output = run_program(unlimited, program).out.bytes;
  const std::size_t sizes = std::max(output.size(), demo_bytes().size());
  case_sweep limits;
  for (const write_signals_choice& disposition : both_write_signals) {
    bool completed = false;
    for (std::size_t limit = 0; limit <= sizes; ++limit) {
      const named_limit* const called_out = named(limit);
      const bool leak_search = searches_for_leaks(limit);
      std::string row = "file size limit " + std::to_string(limit);
      if (called_out != nullptr)
        row += std::string(" (") + called_out->name + ")";
      row += std::string(", ") + disposition.name;
      if (leak_search) row += ", leak search";
      child_setup setup;
      setup.out = output_kind::file;
      setup.file_size_limit = static_cast<long>(limit);
      setup.signals = disposition.value;
      if (!leak_search) setup.environment = {without_leak_search()};
      const child_result result = run_program(setup, program);
      const expected_run expected = expected_under_limit(limit);
      limits.expect_eq(result.signal, 0, row, "signal");
      limits.expect(same_bytes(result.out.bytes, output.substr(0, limit),
                               "the run without a limit"),
                    row, "standard output");
      limits.expect_eq(result.exit_status, expected.exit_status, row,
                       "exit status");
      limits.expect(
          same_report(result.err.writes, expected.report, expected_output_file),
          row, "the report");
      if (called_out != nullptr) {
        limits.expect_eq(result.exit_status, 1, row, "exit status");
        limits.expect(same_bytes(result.err.bytes, called_out->report,
                                 expected_output_file),
                      row, "the report");
      }
      completed = completed || result.exit_status == 0;
    }
    EXPECT_TRUE(completed) << "no limit of the sweep let the run complete, "
                              "so it did not reach the output's end ("
                           << disposition.name << ")";
  }
  EXPECT_PRED_FORMAT1(every_case_agrees, limits);
}

}  // namespace
}  // namespace listdemo::testing
