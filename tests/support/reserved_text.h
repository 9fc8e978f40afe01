// Address space reserved with no memory behind it, viewed as a text: a valid
// range however long, of which no byte may be read. It stands for texts too
// long for a test to hold, which the code must refuse before reading them.
// reserved_text_posix.cc maps it PROT_NONE; reserved_text_windows.cc
// reserves it PAGE_NOACCESS and never commits it.
#ifndef LISTDEMO_TESTS_SUPPORT_RESERVED_TEXT_H
#define LISTDEMO_TESTS_SUPPORT_RESERVED_TEXT_H

#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace listdemo::testing {

class reserved_text {
 public:
  // Throws std::runtime_error naming the length where the system has no
  // room for it: a 32-bit process may lack 2 GiB in one piece.
  explicit reserved_text(std::size_t length);
  ~reserved_text();
  reserved_text(const reserved_text&) = delete;
  reserved_text& operator=(const reserved_text&) = delete;

  // Its first `length` characters. Past its end no range is valid, so a
  // longer text is refused rather than cut short.
  std::string_view text(std::size_t length) const {
    if (length > length_) {
      throw std::out_of_range("a text longer than its reservation");
    }
    return {start_, length};
  }

 private:
  char* start_;
  std::size_t length_;
};

}  // namespace listdemo::testing

#endif  // LISTDEMO_TESTS_SUPPORT_RESERVED_TEXT_H
