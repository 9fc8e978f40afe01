// The record behind a text file, and the two writes that hand its
// characters to the platform stream.
#ifndef LISTDEMO_TEXTOUT_TEXT_FILE_H
#define LISTDEMO_TEXTOUT_TEXT_FILE_H

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace listdemo {

enum class file_mode { in_file, out_file };

// A file is referred to by a pointer to its record; null is no file.
struct text_file {
  std::FILE* stream = nullptr;
  file_mode mode = file_mode::in_file;
  // The column the next character will stand in; 1 on an empty line.
  std::int32_t col = 1;
  // The next file on open_files.
  text_file* next_open = nullptr;
};

// Hands `size` bytes to the stream in one block write. A refused block
// raises device_error.
void write_buf(text_file* file, const char* chars, std::size_t size);

// Hands one character to the stream in one single-character write. A
// refused character raises device_error.
void putc(int code, text_file* file);

}  // namespace listdemo

#endif  // LISTDEMO_TEXTOUT_TEXT_FILE_H
