// The three standard text files, current_output and open_files.
#include "textout/standard_files.h"

#include "errors/named_error.h"
#include "errors/place_of_check.h"

namespace listdemo {

// Constant-initialised: the records need no code at start-up.
text_file standard_input;
text_file standard_output;
text_file standard_error;
text_file* current_output = nullptr;
text_file* open_files = nullptr;

namespace {

// Set by the first init_text_output: the standard files are prepared once
// per process, as they are closed once per process. A second preparation
// before shut-down would reset the column of a line left unfinished, which
// then loses its line end; after shut-down it would put the files back on
// a list that nothing closes again. A flag rather than a look at
// open_files, because a standard file closed on its own is off the list
// and must not be prepared again either.
bool text_output_prepared = false;

bool is_open(const text_file* file) {
  for (const text_file* at = open_files; at != nullptr; at = at->next_open) {
    if (at == file) return true;
  }
  return false;
}

}  // namespace

void init_text_output() {
  if (text_output_prepared) {
    static constexpr auto where = place_of_check("standard_files", __LINE__);
    raise(status_error, where.data());
  }
  text_output_prepared = true;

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
  // A file on the list twice would link to itself, or to a file before it,
  // and every later walk of the list would go round for ever.
  if (file == nullptr || is_open(file)) {
    static constexpr auto where = place_of_check("standard_files", __LINE__);
    raise(status_error, where.data());
  }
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
