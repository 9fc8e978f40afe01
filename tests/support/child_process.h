// Runs code or a program in a child process whose standard files are real
// operating-system objects chosen by the test, and captures what it wrote.
// child_process_posix.cc forks, so it runs code or a program;
// child_process_windows.cc runs programs only, with no file-size limit, and
// its full device is Linux's own, reached through Wine.
#ifndef LISTDEMO_TESTS_SUPPORT_CHILD_PROCESS_H
#define LISTDEMO_TESTS_SUPPORT_CHILD_PROCESS_H

#include <functional>
#include <string>
#include <vector>

namespace listdemo::testing {

enum class input_kind {
  dev_null,  // empty (NUL on Windows)
  endless,   // /dev/zero; on Windows a pipe whose writer stays open
  closed,    // descriptor 0 not open
};

enum class output_kind {
  records,              // one record per write call: a SOCK_SEQPACKET
                        // socket, on Windows a message-mode pipe
  file,                 // a regular file, optionally under RLIMIT_FSIZE
  full_device,          // /dev/full: every write fails with ENOSPC
  closed,               // descriptor not open: every write fails with EBADF
                        // (on Windows: no handle at all)
  pipe_without_reader,  // EPIPE, or SIGPIPE where that is not ignored
  same_as_out,          // standard error only: shares standard output's
                        // descriptor, so the order of the two shows
};

// One of a few choices, with the name a table's row is known by.
template <typename Choice>
struct named_choice {
  Choice value;
  const char* name;
};

// The standard files that refuse every write, named, for a table that runs
// each case on each of them.
using output_choice = named_choice<output_kind>;
inline constexpr output_choice refusing_outputs[] = {
    {output_kind::full_device, "full device"},
    {output_kind::closed, "no descriptor"},
    {output_kind::pipe_without_reader, "pipe without a reader"},
};

// The dispositions of SIGPIPE and SIGXFSZ, the signals a refused write may
// send, that the child starts with. POSIX only: Windows has neither signal,
// and there both choices start a program alike.
enum class write_signals {
  defaults,  // default actions, unblocked, as a shell leaves them: at its
             // default either signal ends the process
  ignored,   // as a parent that ignores them passes them on
};

// Both choices, named, for a table that runs each case under either.
using write_signals_choice = named_choice<write_signals>;
inline constexpr write_signals_choice both_write_signals[] = {
    {write_signals::defaults, "SIGPIPE and SIGXFSZ at their defaults"},
    {write_signals::ignored, "SIGPIPE and SIGXFSZ ignored"},
};

struct child_setup {
  input_kind in = input_kind::dev_null;
  output_kind out = output_kind::records;
  output_kind err = output_kind::records;
  write_signals signals = write_signals::defaults;
  // The soft RLIMIT_FSIZE for the child; negative for none. The hard limit
  // stays as it was, so the child may raise the soft one again (a coverage
  // build does, at exit, to write its counters). POSIX only.
  long file_size_limit = -1;
  // Seconds after which the child is sent SIGALRM (::alarm), with that signal
  // at its default action, so that a child that would go round for ever
  // ends with result.signal SIGALRM instead of holding the test up. 0 for no
  // limit. POSIX only; exec keeps the alarm, so a program is held to it too.
  unsigned time_limit_seconds = 0;
  // "NAME=value" entries for a program's environment, beside what the test
  // process has. On POSIX an entry takes the place of an inherited variable
  // of the same name.
  std::vector<std::string> environment;
};

struct captured_stream {
  std::vector<std::string> writes;  // one entry per write call (records only)
  std::string bytes;                // everything that arrived
};

struct child_result {
  int exit_status = -1;  // -1 when the child did not exit normally
  int signal = 0;        // the signal that ended it, if any
  captured_stream out;
  captured_stream err;
};

// Forks; the child runs `body` and then ends through end_checked_child:
// with 1 if a child_expect failed, else 0 (98 if body throws). POSIX only:
// tests that use it are added with add_forked_child_tests.
child_result run_in_child(const child_setup& setup,
                          const std::function<void()>& body);

// Ends a child of run_in_child with `status` as _exit does: no exit handler
// runs and no stream is flushed. A coverage build writes the child's
// counters first, which _exit alone would lose.
[[noreturn]] void end_child(int status);

// In a child of run_in_child, a condition the test needs: when it does not
// hold, the child says so on its standard error, "child: CONDITION does not
// hold" and a line end, in one raw write that touches no stdio stream and
// no state under test, and remembers the failure. So a test that checks the
// child's standard error, or shows it with its exit status, names each
// failed condition rather than one status for all of them.
void child_expect(bool holds, const char* condition);

// Ends a child of run_in_child through end_child: with 1 if a child_expect
// failed, else 0.
[[noreturn]] void end_checked_child();

// Starts the program `path` with `arguments` (argv[0] is `path`): fork and
// exec, or on Windows CreateProcess. A build for another architecture
// execs its emulator, which starts the program with the same argv.
child_result run_program(const child_setup& setup, const std::string& path,
                         const std::vector<std::string>& arguments = {});

}  // namespace listdemo::testing

#endif  // LISTDEMO_TESTS_SUPPORT_CHILD_PROCESS_H
