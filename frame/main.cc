// The process's entry: start up, run the demonstration once, shut down.
#include "demo/list_demo.h"
#include "errors/named_error.h"
#include "frame/last_chance_handler.h"
#include "frame/run_frame.h"

// The command line and the environment are not read: every run is the same.
int main(int /*argc*/, char** /*argv*/, char** /*envp*/) {
  using namespace listdemo;
  try {
    // Start-up writes nothing, takes no heap and is called once here, so it
    // cannot raise: the call's exception edge is only the compiler's.
    start_up();  // GCOVR_EXCL_BR_LINE
    list_demo();
    shut_down();
    // Always matches (see error_occurrence): unwinding on is a branch no
    // run can take.
  } catch (const error_occurrence& error) {  // GCOVR_EXCL_BR_LINE
    // The outermost call of the process: nothing below handles an error.
    last_chance_handler(error);
  }
  return exit_status;
}
