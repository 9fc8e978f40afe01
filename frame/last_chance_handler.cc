// The failure report: shut down, one line on standard error, exit status 1.
#include "frame/last_chance_handler.h"

#include <cstdio>
#include <cstdlib>

#include "frame/run_frame.h"

namespace listdemo {

namespace {

// Hands `text` to the process's standard error stream, one single-character
// write per character. The report is the last thing that runs and must end
// with status 1 whatever the error holds: an absent text is written as
// empty.
void to_stderr(const char* text) {
  if (text == nullptr) return;
  for (const char* at = text; *at != '\0'; ++at) {
    // A refused character is lost: there is nowhere left to say so.
    static_cast<void>(std::fputc(static_cast<unsigned char>(*at), stderr));
  }
}

// Ends the process with status 1 through the normal exit.
[[noreturn]] void unhandled_terminate() { std::exit(1); }

}  // namespace

void last_chance_handler(const error_occurrence& error) noexcept {
  try {
    shut_down();
    // Always matches (see error_occurrence): unwinding on is a branch no
    // run can take.
  } catch (const error_occurrence& shut_down_error) {  // GCOVR_EXCL_BR_LINE
    last_chance_handler(shut_down_error);
  }
  // Straight to the platform stream: standard_error was just closed. The
  // leading line end keeps the report off whatever line stands before it.
  to_stderr("\n");
  to_stderr("raised ");
  to_stderr(error.id().full_name());
  const char* const message = error.message();
  if (message != nullptr && *message != '\0') {
    to_stderr(" : ");
    to_stderr(message);
  }
  to_stderr("\n");
  unhandled_terminate();
}

}  // namespace listdemo
