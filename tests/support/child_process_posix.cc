// Child processes on POSIX: fork, then the body or exec, with standard
// files chosen by the test and the parent draining what the child writes.
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "tests/support/captured_file.h"

#ifdef LISTDEMO_COVERAGE
#include "tests/coverage/lift_file_size_limit.h"

// gcov's own entry points (libgcov, linked by --coverage).
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" void __gcov_dump();
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" void __gcov_reset();
#endif

namespace listdemo::testing {

namespace {

[[noreturn]] void fail(const char* what) {
  throw std::runtime_error(std::string(what) + " failed");
}

// The parent's side of one child stream.
struct stream_end {
  output_kind kind = output_kind::closed;
  int reader = -1;        // records: the parent's end of the socket
  int child_fd = -1;      // what the child gets as its descriptor
  std::string file_path;  // file: where the bytes land
};

stream_end prepare_output(output_kind kind) {
  stream_end end;
  end.kind = kind;
  switch (kind) {
    case output_kind::records: {
      int pair[2];
      if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0) {
        fail("socketpair");
      }
      end.reader = pair[0];
      end.child_fd = pair[1];
      break;
    }
    case output_kind::file: {
      char path[] = "/tmp/listdemo_XXXXXX";
      const int fd = ::mkostemp(path, O_CLOEXEC);
      if (fd < 0) fail("mkostemp");
      end.child_fd = fd;
      end.file_path = path;
      break;
    }
    case output_kind::full_device:
      end.child_fd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
      if (end.child_fd < 0) fail("open /dev/full");
      break;
    case output_kind::pipe_without_reader: {
      int pipe_fds[2];
      if (::pipe2(pipe_fds, O_CLOEXEC) != 0) fail("pipe2");
      ::close(pipe_fds[0]);  // no reader anywhere, before the child exists
      end.child_fd = pipe_fds[1];
      break;
    }
    case output_kind::closed:
    case output_kind::same_as_out:
      break;
  }
  return end;
}

int prepare_input(input_kind kind) {
  switch (kind) {
    case input_kind::dev_null:
      return ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    case input_kind::endless:
      return ::open("/dev/zero", O_RDONLY | O_CLOEXEC);
    case input_kind::closed:
      return -1;
  }
  return -1;
}

// Runs in the child, before the body or exec: only async-signal-safe calls.
void install_descriptor(int from, int target) {
  if (from < 0) {
    ::close(target);
  } else if (::dup2(from, target) < 0) {
    ::_exit(97);
  }
}

// Gives `signal_number` the action `handler` and unblocks it, whatever the
// test process itself inherited; exec keeps both a disposition of "ignored"
// and the signal mask.
void set_signal(int signal_number, void (*handler)(int)) {
  struct sigaction action = {};
  action.sa_handler = handler;
  if (::sigemptyset(&action.sa_mask) != 0) ::_exit(97);
  if (::sigaction(signal_number, &action, nullptr) != 0) ::_exit(97);
  sigset_t unblocked;
  if (::sigemptyset(&unblocked) != 0) ::_exit(97);
  if (::sigaddset(&unblocked, signal_number) != 0) ::_exit(97);
  if (::sigprocmask(SIG_UNBLOCK, &unblocked, nullptr) != 0) ::_exit(97);
}

// The child starts with the dispositions of the write signals the test
// chose.
void set_up_write_signals(write_signals choice) {
  const auto handler = choice == write_signals::ignored ? SIG_IGN : SIG_DFL;
  set_signal(SIGPIPE, handler);
  set_signal(SIGXFSZ, handler);
}

// SIGALRM, at its default, ends the child when its time is up.
void set_up_time_limit(unsigned seconds) {
  if (seconds == 0) return;
  set_signal(SIGALRM, SIG_DFL);
  ::alarm(seconds);
}

void set_up_child(const child_setup& setup, int in_fd, const stream_end& out,
                  const stream_end& err) {
  set_up_write_signals(setup.signals);
  set_up_time_limit(setup.time_limit_seconds);
  if (setup.file_size_limit >= 0) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(97);
    limit.rlim_cur = static_cast<rlim_t>(setup.file_size_limit);
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(97);
  }
  install_descriptor(in_fd, 0);
  install_descriptor(out.child_fd, 1);
  if (err.kind == output_kind::same_as_out) {
    install_descriptor(1, 2);
  } else {
    install_descriptor(err.child_fd, 2);
  }
}

void close_if_open(int fd) {
  if (fd >= 0) ::close(fd);
}

// Drains both record sockets until every writer is gone, so that a chatty
// child never blocks on a full socket.
void drain_records(stream_end& out, captured_stream& out_capture,
                   stream_end& err, captured_stream& err_capture) {
  pollfd fds[2] = {{out.reader, POLLIN, 0}, {err.reader, POLLIN, 0}};
  int open_readers = 0;
  for (const pollfd& fd : fds) {
    if (fd.fd >= 0) ++open_readers;
  }
  while (open_readers > 0) {
    if (::poll(fds, 2, -1) < 0) fail("poll");
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char record[65536];
      const ssize_t got = ::recv(fds[i].fd, record, sizeof record, 0);
      if (got <= 0) {
        ::close(fds[i].fd);
        fds[i].fd = -1;
        --open_readers;
        continue;
      }
      captured_stream& capture = i == 0 ? out_capture : err_capture;
      capture.writes.emplace_back(record, static_cast<std::size_t>(got));
      capture.bytes.append(record, static_cast<std::size_t>(got));
    }
  }
}

// Set in the child only, by a child_expect that failed.
bool child_check_failed = false;

child_result run(const child_setup& setup,
                 const std::function<void()>& in_child) {
  stream_end out = prepare_output(setup.out);
  stream_end err = prepare_output(setup.err);
  const int in_fd = prepare_input(setup.in);

  // What the parent has buffered must not be written twice.
  if (std::fflush(stdout) != 0 || std::fflush(stderr) != 0) fail("fflush");
  const pid_t pid = ::fork();
  if (pid < 0) fail("fork");
  if (pid == 0) {
#ifdef LISTDEMO_COVERAGE
    __gcov_reset();  // the child's counters are its own work only
#endif
    set_up_child(setup, in_fd, out, err);
    in_child();
    end_checked_child();
  }

  close_if_open(in_fd);
  close_if_open(out.child_fd);
  close_if_open(err.child_fd);
  child_result result;
  drain_records(out, result.out, err, result.err);

  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) fail("waitpid");
  if (WIFEXITED(status)) result.exit_status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  if (!out.file_path.empty())
    result.out.bytes = take_captured_file(out.file_path);
  if (!err.file_path.empty())
    result.err.bytes = take_captured_file(err.file_path);
  return result;
}

// Whether `entry` ("NAME=value") sets a variable that one of `entries`
// sets too: a program given both would read only one of them, and which
// one depends on the reader.
bool named_in(const std::vector<std::string>& entries, const char* entry) {
  const std::string_view name =
      std::string_view(entry).substr(0, std::strcspn(entry, "="));
  // Iterators rather than std::ranges: libc++ 14 has no ranges algorithms.
  return std::any_of(
      entries.begin(), entries.end(), [name](const std::string& other) {
        return other.size() > name.size() && other[name.size()] == '=' &&
               other.compare(0, name.size(), name) == 0;
      });
}

}  // namespace

child_result run_in_child(const child_setup& setup,
                          const std::function<void()>& body) {
  return run(setup, [&] {
    try {
      body();
    } catch (...) {
      end_child(98);
    }
  });
}

void end_child(int status) {
#ifdef LISTDEMO_COVERAGE
  // The counters are written here, under the limit the test may have set.
  lift_file_size_limit();
  __gcov_dump();
#endif
  ::_exit(status);
}

void child_expect(bool holds, const char* condition) {
  if (holds) return;
  child_check_failed = true;
  // One write call, so that the line arrives whole even on a record socket.
  // A refused write changes nothing: with standard error gone, the exit
  // status alone still says that the child failed.
  char prefix[] = "child: ";
  char suffix[] = " does not hold\n";
  iovec parts[] = {
      {prefix, sizeof prefix - 1},
      // writev only reads from it.
      {const_cast<char*>(condition), std::strlen(condition)},
      {suffix, sizeof suffix - 1},
  };
  if (::writev(STDERR_FILENO, parts, 3) < 0) return;
}

void end_checked_child() { end_child(child_check_failed ? 1 : 0); }

child_result run_program(const child_setup& setup, const std::string& path,
                         const std::vector<std::string>& arguments) {
  // Built before the fork: the child only calls exec.
  std::vector<std::string> argv_text;
#ifdef LISTDEMO_PROGRAM_EMULATOR
  // A program for another architecture runs under the build's emulator,
  // started as such: the kernel may not know how to run it by itself.
  argv_text = {LISTDEMO_PROGRAM_EMULATOR};
#endif
  argv_text.push_back(path);
  argv_text.insert(argv_text.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  argv.reserve(argv_text.size() + 1);
  // exec takes char*, which only a string that is not const hands out.
  // cppcheck-suppress constVariableReference
  for (std::string& text : argv_text) argv.push_back(text.data());
  argv.push_back(nullptr);
  std::vector<std::string> env_text = setup.environment;
  std::vector<char*> envp;
  for (char** at = ::environ; *at != nullptr; ++at) {
    if (!named_in(env_text, *at)) envp.push_back(*at);
  }
  // cppcheck-suppress constVariableReference
  for (std::string& text : env_text) envp.push_back(text.data());
  envp.push_back(nullptr);

  return run(setup, [&] {
    ::execve(argv.front(), argv.data(), envp.data());
    ::_exit(127);
  });
}

}  // namespace listdemo::testing
