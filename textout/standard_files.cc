// The three standard text files, current_output and open_files.
#include "textout/standard_files.h"

namespace listdemo {

// Constant-initialised: the records need no code at start-up.
text_file standard_input;
text_file standard_output;
text_file standard_error;
text_file* current_output = nullptr;
text_file* open_files = nullptr;

void init_text_output() {
  standard_input.col = 1;
  standard_output.col = 1;
  standard_error.col = 1;
  current_output = &standard_output;

  standard_error.stream = stderr;
  standard_error.mode = file_mode::out_file;
  standard_input.stream = stdin;
  standard_input.mode = file_mode::in_file;
  standard_output.stream = stdout;
  standard_output.mode = file_mode::out_file;

  add_open_file(&standard_input);
  add_open_file(&standard_output);
  add_open_file(&standard_error);

  // No buffer anywhere: every write leaves the process when it returns, so
  // a failure report on standard error can never overtake earlier output.
  // setvbuf refuses only a mode it does not know or a buffer it cannot
  // allocate; asking for no buffer before any I/O is neither, so there is no
  // failure here to report.
  static_cast<void>(std::setvbuf(standard_output.stream, nullptr, _IONBF, 0));
  static_cast<void>(std::setvbuf(standard_error.stream, nullptr, _IONBF, 0));
}

void add_open_file(text_file* file) {
  file->next_open = open_files;
  open_files = file;
}

void remove_open_file(text_file* file) {
  for (text_file** at = &open_files; *at != nullptr; at = &(*at)->next_open) {
    if (*at == file) {
      *at = file->next_open;
      file->next_open = nullptr;
      return;
    }
  }
}

}  // namespace listdemo
