// Start-up's one platform difference: the signals a refused write may send.
#include "frame/write_signals.h"

#include <csignal>

namespace listdemo {

void ignore_write_signals() {
#ifndef _WIN32
  // signal fails only for a signal number that does not exist or cannot be
  // caught; these two exist and can be ignored, so there is nothing to check.
  static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
  static_cast<void>(std::signal(SIGXFSZ, SIG_IGN));
#endif
}

}  // namespace listdemo
