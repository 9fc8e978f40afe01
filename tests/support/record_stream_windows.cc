// The record stream on Windows: a message-mode named pipe, whose every
// WriteFile arrives as one message. The stream is binary, so the records
// show exactly what the code handed to it.
#include "tests/support/record_stream.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <atomic>
#include <stdexcept>
#include <string>

namespace listdemo::testing {

namespace {

std::string unique_pipe_name() {
  static std::atomic<unsigned> count{0};
  return "\\\\.\\pipe\\listdemo-records-" +
         std::to_string(GetCurrentProcessId()) + "-" + std::to_string(count++);
}

HANDLE reader_handle(int reader) {
  return reinterpret_cast<HANDLE>(_get_osfhandle(reader));
}

}  // namespace

record_stream::record_stream() {
  const std::string name = unique_pipe_name();
  // Room for every record a test writes before it takes them: the writer
  // is the test's own thread, so a full pipe would block it for good.
  const HANDLE server =
      CreateNamedPipeA(name.c_str(), PIPE_ACCESS_INBOUND,
                       PIPE_TYPE_MESSAGE | PIPE_READMODE_MESSAGE | PIPE_WAIT, 1,
                       0, 1 << 20, 0, nullptr);
  if (server == INVALID_HANDLE_VALUE) {
    throw std::runtime_error("CreateNamedPipe failed");
  }
  const HANDLE client = CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
  if (client == INVALID_HANDLE_VALUE) {
    throw std::runtime_error("CreateFile of the pipe failed");
  }
  reader_ = _open_osfhandle(reinterpret_cast<intptr_t>(server), _O_RDONLY);
  const int writer = _open_osfhandle(reinterpret_cast<intptr_t>(client),
                                     _O_WRONLY | _O_BINARY);
  stream_ = _fdopen(writer, "wb");
  if (reader_ < 0 || stream_ == nullptr) {
    throw std::runtime_error("_fdopen of the pipe failed");
  }
  std::setvbuf(stream_, nullptr, _IONBF, 0);
}

record_stream::~record_stream() {
  std::fclose(stream_);
  if (reader_ >= 0) _close(reader_);
}

std::vector<std::string> record_stream::take_writes() {
  std::vector<std::string> writes;
  if (reader_ < 0) return writes;
  const HANDLE reader = reader_handle(reader_);
  DWORD waiting = 0;
  while (PeekNamedPipe(reader, nullptr, 0, nullptr, &waiting, nullptr) &&
         waiting > 0) {
    char record[65536];
    DWORD got = 0;
    if (!ReadFile(reader, record, sizeof record, &got, nullptr)) break;
    writes.emplace_back(record, got);
  }
  return writes;
}

std::FILE* open_full_device() {
  // Wine maps the Linux root to drive Z:, so the real /dev/full is reached
  // from the Windows side too; Windows itself has no such device.
  std::FILE* stream = std::fopen("Z:\\dev\\full", "wb");
  if (stream == nullptr) throw std::runtime_error("fopen Z:\\dev\\full failed");
  std::setvbuf(stream, nullptr, _IONBF, 0);
  return stream;
}

}  // namespace listdemo::testing
