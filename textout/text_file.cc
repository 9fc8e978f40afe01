// The two writes that hand characters to the platform stream.
#include "textout/text_file.h"

#include "errors/named_error.h"

namespace listdemo {

void write_buf(text_file* file, const char* chars, std::size_t size) {
  if (size == 0) return;
  if (std::fwrite(chars, size, 1, file->stream) != 1) {
    raise(device_error, "s-fileio:1083");
  }
}

void putc(int code, text_file* file) {
  if (std::fputc(code, file->stream) == EOF) {
    raise(device_error, "a-textio:1194");
  }
}

}  // namespace listdemo
