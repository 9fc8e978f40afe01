// The failure report in a forked child: what reaches each stream, in
// which order, and the exit status.
#include "frame/last_chance_handler.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <string>

#include "frame/run_frame.h"
#include "tests/support/child_process.h"
#include "tests/support/expected_output.h"
#include "textout/text_output.h"

namespace listdemo {
namespace {

using testing::child_expect;
using testing::child_setup;
using testing::device_report;
using testing::heap_exhausted_message;
using testing::line_end_device_report;
using testing::one_write_per_character;
using testing::output_kind;
using testing::program_error_report;
using testing::refused_line_end_message;
using testing::refused_text_message;
using testing::run_in_child;
using testing::storage_report;
using testing::writes;

// An error with no full name. The report is the last thing that runs, so an
// absent text in it is written as empty rather than crash the report.
constexpr named_error nameless_error{nullptr};

TEST(LastChanceHandlerTest, ShutsDownThenReportsEachErrorExactly) {
  const struct {
    const char* name;
    const named_error& id;
    const char* message;
    std::string report;
  } cases[] = {
      {"storage_error", storage_error, heap_exhausted_message, storage_report},
      {"device_error", device_error, refused_text_message, device_report},
      {"program_error", program_error, refused_line_end_message,
       program_error_report},
      // Only here: no run reports an error without a message, or with
      // either text absent.
      {"empty message", constraint_error, "", "\nraised CONSTRAINT_ERROR\n"},
      {"no message", constraint_error, nullptr, "\nraised CONSTRAINT_ERROR\n"},
      {"no full name", nameless_error, heap_exhausted_message,
       "\nraised  : heap exhausted\n"},
      {"neither", nameless_error, nullptr, "\nraised \n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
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
    EXPECT_EQ(result.signal, 0);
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

// Standard output a non-blocking pipe whose read end the child itself holds:
// once the pipe is full a write is refused (EAGAIN) without anything being
// lost for good, and once the child drains it the pipe takes writes again.
// So a write refused part-way through a line is followed by a shut-down
// whose closing line end is taken, and the refusal itself is reported: a
// refused line end as the line end's device error, a refused text as the
// text's. A refusal that lasts, as a full device's or a file-size limit's,
// refuses the closing line end too, and then the program error is reported
// instead.
struct pipe_ends {
  int reader = -1;   // the child's read end of its standard output
  int witness = -1;  // the record socket the test was given as fd 1
};
pipe_ends draining_pipe;

// Reads the pipe until it is empty; returns what it held.
std::string drain_standard_output() {
  std::string held;
  char chunk[4096];
  ssize_t got = 0;
  while ((got = ::read(draining_pipe.reader, chunk, sizeof chunk)) > 0) {
    held.append(chunk, static_cast<std::size_t>(got));
  }
  return held;
}

// What the pipe took after the child drained it, that is from shut-down
// on, handed to the test: runs at the child's exit, after the report.
void hand_over_what_the_pipe_took() {
  const std::string taken = drain_standard_output();
  // Lost, it is missing from what the test sees, and the test fails.
  if (::write(draining_pipe.witness, taken.data(), taken.size()) < 0) return;
}

// Fills the pipe on fd 1 until it takes not one byte more; returns how many
// bytes it took.
std::size_t fill_standard_output() {
  std::size_t taken = 0;
  const std::string block(4096, 'f');
  for (const std::size_t size : {block.size(), std::size_t{1}}) {
    ssize_t put_in = 0;
    while ((put_in = ::write(STDOUT_FILENO, block.data(), size)) > 0) {
      taken += static_cast<std::size_t>(put_in);
    }
  }
  return taken;
}

TEST(LastChanceHandlerTest, WriteRefusedOnAPipeThatDrainsIsReportedAsItself) {
  const struct {
    const char* name;
    void (*refused)();
    const std::string& report;
  } cases[] = {
      {"a line end refused", [] { new_line(); }, line_end_device_report},
      {"a text refused part-way through a line", [] { put("more"); },
       device_report},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto result = run_in_child({}, [&] {
      int ends[2];
      child_expect(::pipe2(ends, O_NONBLOCK) == 0, "pipe2 makes the pipe");
      draining_pipe.reader = ends[0];
      draining_pipe.witness = ::dup(STDOUT_FILENO);
      child_expect(draining_pipe.witness >= 0, "dup keeps the record socket");
      child_expect(::dup2(ends[1], STDOUT_FILENO) == STDOUT_FILENO,
                   "dup2 makes the pipe standard output");
      child_expect(::close(ends[1]) == 0, "close leaves fd 1 the only writer");
      child_expect(std::atexit(hand_over_what_the_pipe_took) == 0,
                   "atexit takes the hand-over");
      start_up();
      put("text");
      const std::size_t filler = fill_standard_output();
      try {
        c.refused();
        child_expect(false, "the write on a full pipe raises");
      } catch (const error_occurrence& error) {
        child_expect(
            drain_standard_output() == "text" + std::string(filler, 'f'),
            "the pipe held the text and the filler");
        last_chance_handler(error);
      }
    });
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exit_status, 1);
    // After the drain, the pipe took the closing line end and nothing else.
    EXPECT_EQ(result.out.bytes, "\n");
    EXPECT_EQ(result.err.writes, one_write_per_character(c.report))
        << result.err.bytes;
  }
}

}  // namespace
}  // namespace listdemo
