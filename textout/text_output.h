// Writing text and line ends to text files, with the column kept up to date.
#ifndef LISTDEMO_TEXTOUT_TEXT_OUTPUT_H
#define LISTDEMO_TEXTOUT_TEXT_OUTPUT_H

#include <cstdint>
#include <string_view>

#include "textout/text_file.h"

namespace listdemo {

// Writes `text` as one block and advances the column by its length. The
// characters are not examined: a line feed inside counts as one column. A
// text that would carry the column past 2147483647 raises constraint_error
// and is not written.
void put(text_file* file, std::string_view text);
void put(std::string_view text);  // on current_output

// Ends the current line `spacing` times, one single-character write each.
void new_line(text_file* file, std::int32_t spacing = 1);
void new_line(std::int32_t spacing = 1);  // on current_output

// Ends the file's last line if it is unfinished.
void terminate_line(text_file* file);

// Ends the last line and takes the file off open_files. The platform stream
// stays open: the standard streams live as long as the process.
void close(text_file* file);

// Closes every file on open_files, newest first. An error stops it at the
// failing file, which stays on the list with every file after it.
void close_open_files();

}  // namespace listdemo

#endif  // LISTDEMO_TEXTOUT_TEXT_OUTPUT_H
