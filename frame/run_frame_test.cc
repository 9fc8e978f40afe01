// Start-up and shut-down in forked children, whose standard files are
// record sockets, and the output layer's state under any order of calls.
#include "frame/run_frame.h"

#include <gtest/gtest.h>
#include <sys/socket.h>

#include <array>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "errors/named_error.h"
#include "tests/support/child_process.h"
#include "tests/support/expect_raise.h"
#include "tests/support/expected_output.h"
#include "textout/standard_files.h"
#include "textout/text_output.h"

namespace listdemo {
namespace {

using testing::child_expect;
using testing::run_in_child;
using testing::writes;

// The process-wide state is once per process, so each case is a child.
// What start-up does with SIGPIPE and SIGXFSZ is held by the whole-process
// tests, which start the real program at the signals' defaults; that a
// refused start-up leaves them as they are is held by the call sequence
// below.

TEST(ShutDownTest, ClosesEveryFileOnceAndEndsTheLastLine) {
  static constexpr char unfinished[] = "a line not yet ended";
  const auto result = run_in_child({}, [] {
    start_up();
    put(unfinished);
    shut_down();
    child_expect(runtime_finalized, "runtime_finalized");
    child_expect(open_files == nullptr, "open_files is empty");
    child_expect(current_output == nullptr, "current_output is null");
    child_expect(standard_output.col == 1, "standard output's column is 1");
    standard_output.col = 5;  // a second shut-down would now write
    shut_down();
  });
  EXPECT_EQ(result.exit_status, 0) << result.err.bytes;
  EXPECT_EQ(result.out.writes, (writes{unfinished, "\n"}));
  EXPECT_TRUE(result.err.writes.empty()) << result.err.bytes;
}

TEST(ShutDownTest, RefusedLineEndBecomesProgramErrorAndStopsClosing) {
  const auto result = run_in_child({}, [] {
    start_up();
    put("unfinished");
    ::shutdown(1, SHUT_WR);  // standard output now refuses every write
    try {
      shut_down();
      child_expect(false, "shut_down raises");
    } catch (const error_occurrence& error) {
      child_expect(&error.id() == &program_error,
                   "the error raised is program_error");
      child_expect(
          std::strcmp(error.message(), testing::refused_line_end_message) == 0,
          "the error's message is the refused line end's");
      child_expect(runtime_finalized, "runtime_finalized");
      child_expect(current_output == nullptr, "current_output is null");
      child_expect(open_files == &standard_output,
                   "standard output heads open_files, still open");
      child_expect(standard_output.next_open == &standard_input,
                   "standard input follows it, still open");
    }
    shut_down();  // already done: returns at once, raises nothing
  });
  EXPECT_EQ(result.exit_status, 0) << result.err.bytes;
  EXPECT_EQ(result.out.writes, (writes{"unfinished"}));
  EXPECT_TRUE(result.err.writes.empty()) << result.err.bytes;
}

// The output layer's state against its callers: whatever order the public
// operations come in, no file is on open_files twice, the standard files are
// prepared once, a refused call changes nothing, and nothing goes round for
// ever. Each row runs in a child of its own, held to a time limit, so a call
// that loops ends its row with SIGALRM rather than the test run.

// Two files of a caller's own beside the standard ones: open for input, on
// no stream, so that closing them writes nothing.
text_file file_a;
text_file file_b;

constexpr std::size_t files_in_play = 5;

const char* name_of(const text_file* file) {
  if (file == &standard_error) return "standard_error";
  if (file == &standard_output) return "standard_output";
  if (file == &standard_input) return "standard_input";
  if (file == &file_a) return "a";
  if (file == &file_b) return "b";
  return "a file of no row";
}

// open_files head first, walked no further than there are files: one more
// means the list holds a file twice and goes round.
std::string open_files_names() {
  std::string names;
  std::size_t walked = 0;
  for (const text_file* at = open_files; at != nullptr; at = at->next_open) {
    ++walked;
    if (walked > files_in_play) return names + " ...";
    if (!names.empty()) names += ' ';
    names += name_of(at);
  }
  return names;
}

using signal_action = void (*)(int);

// What `signal_number` is set to do now.
signal_action action_of(int signal_number) {
  struct sigaction now = {};
  child_expect(::sigaction(signal_number, nullptr, &now) == 0,
               "sigaction reads a signal's action");
  return now.sa_handler;
}

// Everything a call may change: the output layer's state, and what start-up
// sets the signals of a refused write to do.
struct call_state {
  std::array<text_file, files_in_play> files{};
  text_file* current = nullptr;
  text_file* open = nullptr;
  signal_action on_sigpipe = nullptr;
  signal_action on_sigxfsz = nullptr;
};

call_state state_now() {
  return {{standard_input, standard_output, standard_error, file_a, file_b},
          current_output,
          open_files,
          action_of(SIGPIPE),
          action_of(SIGXFSZ)};
}

bool same_output(const call_state& x, const call_state& y) {
  for (std::size_t i = 0; i < files_in_play; ++i) {
    const text_file& f = x.files.at(i);
    const text_file& g = y.files.at(i);
    if (f.stream != g.stream || f.mode != g.mode || f.col != g.col ||
        f.next_open != g.next_open) {
      return false;
    }
  }
  return x.current == y.current && x.open == y.open;
}

bool same_signals(const call_state& x, const call_state& y) {
  return x.on_sigpipe == y.on_sigpipe && x.on_sigxfsz == y.on_sigxfsz;
}

// Back to the defaults a shell leaves them at, where start-up had ignored
// them: a second start-up, refused, must leave them there.
void write_signals_to_defaults() {
  child_expect(std::signal(SIGPIPE, SIG_DFL) != SIG_ERR,
               "SIGPIPE is set to its default");
  child_expect(std::signal(SIGXFSZ, SIG_DFL) != SIG_ERR,
               "SIGXFSZ is set to its default");
}

struct call {
  const char* name;
  void (*run)();
};

// A refused call raises status_error at standard_files:LINE.
enum class outcome { done, refused };

struct step {
  const call& what;
  outcome expected;
};

TEST(CallSequenceTest, NoFileTwiceNoSecondPreparationNoLoop) {
  using enum outcome;
  const call add_a{"add_open_file(a)", [] { add_open_file(&file_a); }};
  const call add_b{"add_open_file(b)", [] { add_open_file(&file_b); }};
  const call add_no_file{"add_open_file(null)", [] { add_open_file(nullptr); }};
  const call add_standard_output{"add_open_file(standard_output)",
                                 [] { add_open_file(&standard_output); }};
  const call remove_a{"remove_open_file(a)", [] { remove_open_file(&file_a); }};
  const call remove_b{"remove_open_file(b)", [] { remove_open_file(&file_b); }};
  const call close_b{"close(b)", [] { close(&file_b); }};
  const call close_standard_output{"close(standard_output)",
                                   [] { close(&standard_output); }};
  const call init{"init_text_output", [] { init_text_output(); }};
  const call start{"start_up", [] { start_up(); }};
  const call put_unfinished{"put(\"unfinished\")", [] { put("unfinished"); }};
  const call close_all{"close_open_files", [] { close_open_files(); }};
  const call shut{"shut_down", [] { shut_down(); }};
  const call signals_to_defaults{"SIGPIPE and SIGXFSZ to their defaults",
                                 write_signals_to_defaults};
  const struct {
    const char* name;
    std::vector<step> steps;
    const char* open_files_after;  // head first
    writes out;
  } cases[] = {
      {"add twice", {{add_a, done}, {add_a, refused}}, "a", {}},
      {"add again a file below the head",
       {{add_a, done}, {add_b, done}, {add_a, refused}},
       "b a",
       {}},
      {"add no file", {{add_a, done}, {add_no_file, refused}}, "a", {}},
      {"a refused second add, then remove of a file never added",
       {{add_a, done}, {add_a, refused}, {remove_b, done}},
       "a",
       {}},
      {"a refused second add, then close of a file not on the list",
       {{add_a, done}, {add_a, refused}, {close_b, done}},
       "a",
       {}},
      {"add, remove, remove",
       {{add_a, done}, {remove_a, done}, {remove_a, done}},
       "",
       {}},
      {"removed, then added again",
       {{add_a, done}, {remove_a, done}, {add_a, done}},
       "a",
       {}},
      {"close twice",
       {{start, done},
        {put_unfinished, done},
        {close_standard_output, done},
        {close_standard_output, done}},
       "standard_error standard_input",
       {"unfinished", "\n"}},
      {"init_text_output twice, a line unfinished",
       {{init, done},
        {put_unfinished, done},
        {init, refused},
        {close_all, done}},
       "",
       {"unfinished", "\n"}},
      {"start_up twice, a line unfinished",
       {{start, done}, {put_unfinished, done}, {start, refused}, {shut, done}},
       "",
       {"unfinished", "\n"}},
      {"start_up twice, the write signals at their defaults in between",
       {{start, done}, {signals_to_defaults, done}, {start, refused}},
       "standard_error standard_output standard_input",
       {}},
      {"init_text_output after shut_down",
       {{start, done}, {shut, done}, {init, refused}},
       "",
       {}},
      {"add a standard file start_up put on the list",
       {{start, done}, {add_standard_output, refused}},
       "standard_error standard_output standard_input",
       {}},
      {"close_open_files twice",
       {{start, done},
        {put_unfinished, done},
        {close_all, done},
        {close_all, done}},
       "",
       {"unfinished", "\n"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::child_setup setup;
    setup.time_limit_seconds = 10;
    const auto result = run_in_child(setup, [&] {
      for (std::size_t i = 0; i < c.steps.size(); ++i) {
        const step& s = c.steps[i];
        const std::string which =
            "step " + std::to_string(i + 1) + ", " + s.what.name + ",";
        const call_state before = state_now();
        if (s.expected == refused) {
          std::string message;
          const auto raised =
              testing::raises_at(s.what.run, status_error,
                                 testing::standard_files_check_unit, message);
          child_expect(static_cast<bool>(raised),
                       (which + " raises status_error at standard_files:LINE" +
                        " (" + raised.message() + ")")
                           .c_str());
          const call_state after = state_now();
          child_expect(same_output(before, after),
                       (which + " leaves the files as they were").c_str());
          child_expect(same_signals(before, after),
                       (which + " leaves SIGPIPE and SIGXFSZ alone").c_str());
        } else {
          try {
            s.what.run();
          } catch (const error_occurrence& error) {
            child_expect(false, (which + " raises nothing (it raised " +
                                 error.id().full_name() + ")")
                                    .c_str());
          }
        }
      }
      const std::string listed = open_files_names();
      child_expect(listed == c.open_files_after,
                   ("open_files reads \"" + std::string(c.open_files_after) +
                    "\" (it reads \"" + listed + "\")")
                       .c_str());
    });
    EXPECT_EQ(result.signal, 0)
        << (result.signal == SIGALRM ? "out of time: a call went round" : "");
    EXPECT_EQ(result.exit_status, 0) << result.err.bytes;
    EXPECT_EQ(result.out.writes, c.out);
  }
}

}  // namespace
}  // namespace listdemo
