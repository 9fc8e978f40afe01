// The process's entry: start up, run the demonstration once, shut down.
#include "demo/list_demo.h"
#include "errors/named_error.h"
#include "frame/last_chance_handler.h"
#include "frame/run_frame.h"

// The command line and the environment are not read: every run is the same.
int main(int /*argc*/, char** /*argv*/, char** /*envp*/) {
  using namespace listdemo;
  try {
    start_up();
    list_demo();
    shut_down();
  } catch (const error_occurrence& error) {
    // The outermost call of the process: nothing below handles an error.
    last_chance_handler(error);
  }
  return exit_status;
}
