// Installing a test's output file in the text output's shared state, and
// putting the state back.
#include "tests/support/scoped_output.h"

#include "textout/standard_files.h"

namespace listdemo::testing {

// Set by hand rather than through add_open_file, so that the guard does not
// lean on the code it helps to test.
scoped_output::scoped_output()
    : saved_output_(current_output),
      saved_open_files_(open_files),
      file_{records_.stream(), file_mode::out_file, 1, nullptr} {
  open_files = &file_;
  current_output = &file_;
}

scoped_output::~scoped_output() {
  current_output = saved_output_;
  open_files = saved_open_files_;
}

}  // namespace listdemo::testing
