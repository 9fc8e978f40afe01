// Which signals a refused write may send, and what the program does with
// them.
#ifndef LISTDEMO_FRAME_WRITE_SIGNALS_H
#define LISTDEMO_FRAME_WRITE_SIGNALS_H

namespace listdemo {

// Makes a write that the platform refuses come back to its caller as a
// failed write, whatever dispositions the process inherited. On POSIX a
// pipe without a reader sends SIGPIPE and a file-size limit SIGXFSZ, and
// either would end the process unreported at its default; both are ignored,
// so the write fails with EPIPE or EFBIG instead. Windows has neither
// signal: there this does nothing. Runs before anything is written.
void ignore_write_signals();

}  // namespace listdemo

#endif  // LISTDEMO_FRAME_WRITE_SIGNALS_H
