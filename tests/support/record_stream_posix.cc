// The record stream on POSIX: a stdio stream on a SOCK_SEQPACKET socket.
#include "tests/support/record_stream.h"

#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace listdemo::testing {

record_stream::record_stream() {
  int pair[2];
  if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0) {
    throw std::runtime_error("socketpair failed");
  }
  reader_ = pair[0];
  stream_ = ::fdopen(pair[1], "w");
  if (stream_ == nullptr) throw std::runtime_error("fdopen failed");
  // Buffered, the stream would merge writes and the records would lie.
  if (std::setvbuf(stream_, nullptr, _IONBF, 0) != 0) {
    throw std::runtime_error("setvbuf failed");
  }
}

record_stream::~record_stream() {
  static_cast<void>(std::fclose(stream_));  // unbuffered: nothing to lose
  ::close(reader_);
}

// Not const: taking the records empties the socket.
// NOLINTNEXTLINE(readability-make-member-function-const)
std::vector<std::string> record_stream::take_writes() {
  std::vector<std::string> writes;
  char record[65536];
  ssize_t got = 0;
  while ((got = ::recv(reader_, record, sizeof record, MSG_DONTWAIT)) > 0) {
    writes.emplace_back(record, static_cast<std::size_t>(got));
  }
  return writes;
}

std::FILE* open_full_device() {
  std::FILE* stream = std::fopen("/dev/full", "w");
  if (stream == nullptr) throw std::runtime_error("fopen /dev/full failed");
  if (std::setvbuf(stream, nullptr, _IONBF, 0) != 0) {
    static_cast<void>(std::fclose(stream));
    throw std::runtime_error("setvbuf failed");
  }
  return stream;
}

}  // namespace listdemo::testing
