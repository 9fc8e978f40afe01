// A stdio stream on a SOCK_SEQPACKET socket (on Windows, a binary stream on
// a message-mode pipe): every write call on it arrives as one record, so a
// test sees exactly how the bytes were handed over.
#ifndef LISTDEMO_TESTS_SUPPORT_RECORD_STREAM_H
#define LISTDEMO_TESTS_SUPPORT_RECORD_STREAM_H

#include <cstdio>
#include <string>
#include <vector>

namespace listdemo::testing {

class record_stream {
 public:
  record_stream();  // unbuffered, as the standard files are made
  ~record_stream();
  record_stream(const record_stream&) = delete;
  record_stream& operator=(const record_stream&) = delete;

  std::FILE* stream() const { return stream_; }

  // The records written since the last call, in order.
  std::vector<std::string> take_writes();

 private:
  std::FILE* stream_ = nullptr;
  int reader_ = -1;
};

// A stdio stream on /dev/full, unbuffered: every write fails with ENOSPC.
// On Windows, Linux's own device reached through Wine's drive Z:.
std::FILE* open_full_device();

}  // namespace listdemo::testing

#endif  // LISTDEMO_TESTS_SUPPORT_RECORD_STREAM_H
