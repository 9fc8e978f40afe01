// Runs code or a program in a child process whose standard files are real
// operating-system objects chosen by the test, and captures what it wrote.
#ifndef LISTDEMO_TESTS_SUPPORT_CHILD_PROCESS_H
#define LISTDEMO_TESTS_SUPPORT_CHILD_PROCESS_H

#include <functional>
#include <string>
#include <vector>

namespace listdemo::testing {

enum class input_kind {
  dev_null,  // empty
  endless,   // /dev/zero: never runs dry
  closed,    // descriptor 0 not open
};

enum class output_kind {
  records,              // a SOCK_SEQPACKET socket: one record per write call
  file,                 // a regular file, optionally under RLIMIT_FSIZE
  full_device,          // /dev/full: every write fails with ENOSPC
  closed,               // descriptor not open: every write fails with EBADF
  pipe_without_reader,  // EPIPE, with SIGPIPE ignored
  same_as_out,          // standard error only: shares standard output's
                        // descriptor, so the order of the two shows
};

struct child_setup {
  input_kind in = input_kind::dev_null;
  output_kind out = output_kind::records;
  output_kind err = output_kind::records;
  // RLIMIT_FSIZE for the child, with SIGXFSZ ignored; negative for none.
  long file_size_limit = -1;
  // Extra "NAME=value" entries for a program's environment.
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

// Forks; the child runs `body` and then _exits with 0 (98 if body throws).
child_result run_in_child(const child_setup& setup,
                          const std::function<void()>& body);

// Forks and executes `path` with `arguments` (argv[0] is `path`).
child_result run_program(const child_setup& setup, const std::string& path,
                         const std::vector<std::string>& arguments = {});

}  // namespace listdemo::testing

#endif  // LISTDEMO_TESTS_SUPPORT_CHILD_PROCESS_H
