// A test's own output file, standing where the standard output stands during
// a run for as long as the guard lives.
#ifndef LISTDEMO_TESTS_SUPPORT_SCOPED_OUTPUT_H
#define LISTDEMO_TESTS_SUPPORT_SCOPED_OUTPUT_H

#include "tests/support/expected_output.h"
#include "tests/support/record_stream.h"
#include "textout/text_file.h"

namespace listdemo::testing {

// An output file on a record stream, made current_output and the only file
// on open_files. Both are put back as they were when the guard goes out of
// scope, however the test leaves: a failed assertion must not leave
// current_output pointing at a dead object.
class scoped_output {
 public:
  scoped_output();
  ~scoped_output();
  scoped_output(const scoped_output&) = delete;
  scoped_output& operator=(const scoped_output&) = delete;

  text_file& file() { return file_; }

  // The records written to the file since the last call, in order.
  writes take_writes() { return records_.take_writes(); }

 private:
  text_file* const saved_output_;
  text_file* const saved_open_files_;
  record_stream records_;
  text_file file_;
};

}  // namespace listdemo::testing

#endif  // LISTDEMO_TESTS_SUPPORT_SCOPED_OUTPUT_H
