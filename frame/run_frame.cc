// The process-wide values, start-up and the once-only shut-down.
#include "frame/run_frame.h"

#include "errors/named_error.h"
#include "frame/write_signals.h"
#include "textout/standard_files.h"
#include "textout/text_output.h"

namespace listdemo {

std::int32_t exit_status = 0;
bool runtime_finalized = false;

void start_up() {
  // The preparation first: it refuses a second start-up before anything is
  // touched. Neither writes, so the signals are still seen to before the
  // first write, and a refusal comes back as a failed write.
  init_text_output();
  ignore_write_signals();
}

void shut_down() {
  if (runtime_finalized) return;
  runtime_finalized = true;
  try {
    close_open_files();
    // Always matches (see error_occurrence): unwinding on is a branch no
    // run can take.
  } catch (const error_occurrence& error) {  // GCOVR_EXCL_BR_LINE
    raise(program_error, error.message());
  }
}

}  // namespace listdemo
