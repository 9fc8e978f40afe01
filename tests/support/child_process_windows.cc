// Child processes on Windows: the program is started with CreateProcess and
// given standard handles chosen by the test. A record stream is a
// message-mode named pipe, whose every WriteFile arrives as one message.
#include "tests/support/child_process.h"

#include <windows.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "tests/support/captured_file.h"

namespace listdemo::testing {

namespace {

[[noreturn]] void fail(const char* what) {
  throw std::runtime_error(std::string(what) + " failed, error " +
                           std::to_string(GetLastError()));
}

// Handles the child inherits.
SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};

void close_if_open(HANDLE handle) {
  if (handle != nullptr && handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
}

// The parent's side of one child stream.
struct stream_end {
  output_kind kind = output_kind::closed;
  HANDLE reader = nullptr;  // records: the parent's end of the pipe
  HANDLE child = nullptr;   // what the child gets as its handle
  std::string file_path;    // file: where the bytes land
};

stream_end prepare_records() {
  static std::atomic<unsigned> count{0};
  const std::string name = "\\\\.\\pipe\\listdemo-child-" +
                           std::to_string(GetCurrentProcessId()) + "-" +
                           std::to_string(count++);
  stream_end end;
  end.reader =
      CreateNamedPipeA(name.c_str(), PIPE_ACCESS_INBOUND,
                       PIPE_TYPE_MESSAGE | PIPE_READMODE_MESSAGE | PIPE_WAIT, 1,
                       0, 65536, 0, nullptr);
  if (end.reader == INVALID_HANDLE_VALUE) fail("CreateNamedPipe");
  end.child = CreateFileA(name.c_str(), GENERIC_WRITE, 0, &inheritable,
                          OPEN_EXISTING, 0, nullptr);
  if (end.child == INVALID_HANDLE_VALUE) fail("CreateFile of the pipe");
  return end;
}

stream_end prepare_output(output_kind kind) {
  stream_end end;
  switch (kind) {
    case output_kind::records:
      end = prepare_records();
      break;
    case output_kind::file: {
      char directory[MAX_PATH];
      char path[MAX_PATH];
      if (GetTempPathA(MAX_PATH, directory) == 0 ||
          GetTempFileNameA(directory, "ldm", 0, path) == 0) {
        fail("GetTempFileName");
      }
      end.child =
          CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ, &inheritable,
                      CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
      if (end.child == INVALID_HANDLE_VALUE) fail("CreateFile of a file");
      end.file_path = path;
      break;
    }
    case output_kind::full_device:
      // Wine maps the Linux root to drive Z:, so the real /dev/full is the
      // child's handle; Windows itself has no such device.
      end.child = CreateFileA("Z:\\dev\\full", GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable,
                              OPEN_EXISTING, 0, nullptr);
      if (end.child == INVALID_HANDLE_VALUE) fail("CreateFile Z:\\dev\\full");
      break;
    case output_kind::pipe_without_reader: {
      HANDLE reader = nullptr;
      if (!CreatePipe(&reader, &end.child, &inheritable, 0)) fail("CreatePipe");
      CloseHandle(reader);  // no reader anywhere, before the child exists
      break;
    }
    case output_kind::closed:
    case output_kind::same_as_out:
      break;
  }
  end.kind = kind;
  return end;
}

// The child's standard input, and what the parent holds open meanwhile.
struct input_end {
  HANDLE child = nullptr;
  HANDLE writer = nullptr;
};

input_end prepare_input(input_kind kind) {
  input_end end;
  switch (kind) {
    case input_kind::dev_null:
      end.child =
          CreateFileA("NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                      &inheritable, OPEN_EXISTING, 0, nullptr);
      if (end.child == INVALID_HANDLE_VALUE) fail("CreateFile NUL");
      break;
    case input_kind::endless: {
      // Bytes waiting, and a writer kept open until the child ends: the
      // input never reaches its end.
      if (!CreatePipe(&end.child, &end.writer, &inheritable, 0)) {
        fail("CreatePipe");
      }
      SetHandleInformation(end.writer, HANDLE_FLAG_INHERIT, 0);
      const char bytes[512] = {};
      DWORD written = 0;
      WriteFile(end.writer, bytes, sizeof bytes, &written, nullptr);
      break;
    }
    case input_kind::closed:
      break;
  }
  return end;
}

// Reads one record pipe until every writer is gone, one entry per message.
void drain_records(HANDLE reader, captured_stream& capture) {
  char message[65536];
  bool continued = false;  // the rest of a message larger than the buffer
  for (;;) {
    DWORD got = 0;
    const bool whole = ReadFile(reader, message, sizeof message, &got, nullptr);
    if (!whole && GetLastError() != ERROR_MORE_DATA) return;
    if (continued) {
      capture.writes.back().append(message, got);
    } else {
      capture.writes.emplace_back(message, got);
    }
    capture.bytes.append(message, got);
    continued = !whole;
  }
}

// One argument as the C runtime's command-line parser will read it back.
std::string quoted(const std::string& argument) {
  if (!argument.empty() &&
      argument.find_first_of(" \t\n\v\"") == std::string::npos) {
    return argument;
  }
  std::string text = "\"";
  std::size_t backslashes = 0;
  for (char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    // Backslashes double only before a quote, which is escaped itself.
    text.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    text.push_back(c);
    backslashes = 0;
  }
  text.append(2 * backslashes, '\\');
  text.push_back('"');
  return text;
}

// The parent's environment plus `extra`, as the block CreateProcess takes.
std::string environment_block(const std::vector<std::string>& extra) {
  std::string block;
  char* const strings = GetEnvironmentStringsA();
  for (const char* at = strings; *at != '\0'; at += std::strlen(at) + 1) {
    block.append(at);
    block.push_back('\0');
  }
  FreeEnvironmentStringsA(strings);
  for (const std::string& entry : extra) {
    block.append(entry);
    block.push_back('\0');
  }
  block.push_back('\0');
  return block;
}

}  // namespace

child_result run_program(const child_setup& setup, const std::string& path,
                         const std::vector<std::string>& arguments) {
  if (setup.file_size_limit >= 0) {
    throw std::invalid_argument("Windows has no file-size limit to set");
  }
  if (setup.time_limit_seconds > 0) {
    throw std::invalid_argument("a time limit is set by ::alarm, POSIX only");
  }
  stream_end out = prepare_output(setup.out);
  stream_end err = prepare_output(setup.err);
  input_end in = prepare_input(setup.in);

  std::string command_line = quoted(path);
  for (const std::string& argument : arguments) {
    command_line += ' ' + quoted(argument);
  }
  std::string environment;
  if (!setup.environment.empty()) {
    environment = environment_block(setup.environment);
  }

  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in.child;
  startup.hStdOutput = out.child;
  startup.hStdError =
      err.kind == output_kind::same_as_out ? out.child : err.child;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(path.c_str(), command_line.data(), nullptr, nullptr, TRUE,
                      0, environment.empty() ? nullptr : environment.data(),
                      nullptr, &startup, &process)) {
    fail("CreateProcess");
  }
  CloseHandle(process.hThread);
  close_if_open(in.child);
  close_if_open(out.child);
  close_if_open(err.child);

  // Both pipes are drained at once, so a chatty child never blocks.
  child_result result;
  std::thread out_reader, err_reader;
  if (out.reader != nullptr) {
    out_reader = std::thread(drain_records, out.reader, std::ref(result.out));
  }
  if (err.reader != nullptr) {
    err_reader = std::thread(drain_records, err.reader, std::ref(result.err));
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD exit_code = 0;
  if (!GetExitCodeProcess(process.hProcess, &exit_code)) {
    fail("GetExitCodeProcess");
  }
  result.exit_status = static_cast<int>(exit_code);
  CloseHandle(process.hProcess);
  if (out_reader.joinable()) out_reader.join();
  if (err_reader.joinable()) err_reader.join();
  close_if_open(out.reader);
  close_if_open(err.reader);
  close_if_open(in.writer);

  if (!out.file_path.empty())
    result.out.bytes = take_captured_file(out.file_path);
  if (!err.file_path.empty())
    result.err.bytes = take_captured_file(err.file_path);
  return result;
}

}  // namespace listdemo::testing
