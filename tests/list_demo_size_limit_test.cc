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

#include <cstdint>
#include <cstdlib>
#include <string>

#include "tests/support/child_process.h"
#include "tests/support/expected_output.h"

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

// Limits called out by name, each with its report stated apart from
// expected_under_limit: where the sweep meets one, it checks the run against
// both, so an expectation that shared the program's mistake would not pass.
struct named_limit {
  long limit;
  const char* name;
  const std::string& report;
};
const named_limit named_limits[] = {
    {0, "no byte allowed", device_report},
    {125, "refused from the first field of line 2", program_error_report},
    {263, "only the final line end refused", program_error_report},
};

const named_limit* named(long limit) {
  for (const named_limit& n : named_limits) {
    if (n.limit == limit) return &n;
  }
  return nullptr;
}

// Under LeakSanitizer (the sanitized build) every run ends with a search of
// its heap, a quarter of a second each where cells were taken: most of the
// sweep's time. A search finds only what was dropped on the way the run
// went, and the sweep's runs go the same few ways: each of the 13 writes
// can be the first refused, whole or in part, which the program cannot
// tell apart. So the search is kept where a write is refused whole, one
// run per place in the program that can meet a refusal, and in a complete
// run; the other runs are told not to search.
bool searches_for_leaks(long limit) {
  std::size_t end = 0;
  for (const std::string& write : demo_writes) {
    if (static_cast<std::size_t>(limit) == end) return true;
    end += write.size();
  }
  return static_cast<std::size_t>(limit) == end;
}

// The entry that turns LeakSanitizer's search off in a program, keeping the
// rest of what the test process was given (its suppressions); elsewhere
// the variable means nothing.
std::string without_leak_search() {
  const char* const inherited = std::getenv("LSAN_OPTIONS");
  return std::string("LSAN_OPTIONS=") +
         (inherited != nullptr ? std::string(inherited) + ":" : "") +
         "detect_leaks=0";
}

TEST(ListDemoSizeLimitTest, EveryFileSizeLimitGivesAPrefixAndTheRightReport) {
  for (const write_signals_choice& disposition : both_write_signals) {
    for (long limit = 0; limit <= 270; ++limit) {
      const named_limit* const called_out = named(limit);
      const bool leak_search = searches_for_leaks(limit);
      std::string row = "file size limit " + std::to_string(limit);
      if (called_out != nullptr)
        row += std::string(" (") + called_out->name + ")";
      row += std::string(", ") + disposition.name;
      if (leak_search) row += ", leak search";
      SCOPED_TRACE(row);
      child_setup setup;
      setup.out = output_kind::file;
      setup.file_size_limit = limit;
      setup.signals = disposition.value;
      if (!leak_search) setup.environment = {without_leak_search()};
      const child_result result = run_program(setup, program);
      const expected_run expected =
          expected_under_limit(static_cast<std::size_t>(limit));
      EXPECT_EQ(result.signal, 0);
      EXPECT_EQ(result.out.bytes,
                demo_bytes().substr(0, static_cast<std::size_t>(limit)));
      EXPECT_EQ(result.exit_status, expected.exit_status);
      EXPECT_EQ(result.err.writes, one_write_per_character(expected.report));
      if (called_out != nullptr) {
        EXPECT_EQ(result.exit_status, 1);
        EXPECT_EQ(result.err.bytes, called_out->report);
      }
    }
  }
}

}  // namespace
}  // namespace listdemo::testing
