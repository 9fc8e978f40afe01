// Start-up and shut-down of the process.
#ifndef LISTDEMO_FRAME_RUN_FRAME_H
#define LISTDEMO_FRAME_RUN_FRAME_H

#include <cstdint>

namespace listdemo {

// What main returns. Nothing changes it: a run that fails ends through the
// failure report instead.
extern std::int32_t exit_status;

// Set by the first shut_down, so the files are closed at most once.
extern bool runtime_finalized;

// Prepares the standard text files and makes refused writes come back as
// failed writes, before anything is written. Once per process: a second
// call raises status_error and changes nothing.
void start_up();

// Closes every open text file, newest first, once per process; later calls
// return at once. An error met while closing comes out as program_error with
// the same message, and the files after the failing one stay open.
void shut_down();

}  // namespace listdemo

#endif  // LISTDEMO_FRAME_RUN_FRAME_H
