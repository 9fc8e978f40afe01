// The process's three standard text files and the module's shared state.
#ifndef LISTDEMO_TEXTOUT_STANDARD_FILES_H
#define LISTDEMO_TEXTOUT_STANDARD_FILES_H

#include "textout/text_file.h"

namespace listdemo {

extern text_file standard_input;
extern text_file standard_output;
extern text_file standard_error;

// Where output without a file argument goes; null once it is closed.
extern text_file* current_output;

// The open text files, newest first, linked through text_file::next_open.
extern text_file* open_files;

// Attaches the three records to the process's standard streams, puts them
// on open_files and makes standard output and standard error unbuffered.
// Runs once per process, before anything is written: a second call raises
// status_error and changes nothing.
void init_text_output();

// Puts `file` at the head of open_files. A null file, or one already on the
// list, raises status_error and changes nothing: no file is on it twice.
void add_open_file(text_file* file);

// Takes `file` off open_files, wherever it stands; a file not on the list
// is left alone.
void remove_open_file(text_file* file);

}  // namespace listdemo

#endif  // LISTDEMO_TEXTOUT_STANDARD_FILES_H
