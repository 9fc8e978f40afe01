// The list of open files, and the standard files as start-up leaves them.
#include "textout/standard_files.h"

#include <gtest/gtest.h>

#include "tests/support/child_process.h"
#include "tests/support/expected_output.h"
#include "tests/support/scoped_output.h"
#include "textout/text_output.h"

namespace listdemo {
namespace {

using testing::child_expect;
using testing::end_checked_child;
using testing::run_in_child;
using testing::writes;

TEST(OpenFilesTest, NewestFirstAndUnlinkedFromAnywhere) {
  const testing::scoped_output guard;
  open_files = nullptr;  // from an empty list; the guard puts the old one back
  text_file a;
  text_file b;
  text_file c;
  text_file stranger;
  add_open_file(&a);
  add_open_file(&b);
  add_open_file(&c);
  EXPECT_EQ(open_files, &c);
  EXPECT_EQ(c.next_open, &b);
  EXPECT_EQ(b.next_open, &a);
  EXPECT_EQ(a.next_open, nullptr);

  remove_open_file(&stranger);  // not on the list: nothing changes
  remove_open_file(&b);         // middle
  EXPECT_EQ(open_files, &c);
  EXPECT_EQ(c.next_open, &a);
  remove_open_file(&c);  // head
  EXPECT_EQ(open_files, &a);
  remove_open_file(&a);  // last
  EXPECT_EQ(open_files, nullptr);
}

// init_text_output touches the process's own standard streams, so it runs
// in a child whose standard output is a record socket.
TEST(InitTextOutputTest, PreparesTheThreeStandardFiles) {
  const auto result = run_in_child({}, [] {
    init_text_output();
    child_expect(current_output == &standard_output,
                 "current_output is standard output");
    child_expect(open_files == &standard_error,
                 "standard error heads open_files");
    child_expect(standard_error.next_open == &standard_output,
                 "standard output follows standard error");
    child_expect(standard_output.next_open == &standard_input,
                 "standard input follows standard output");
    child_expect(standard_input.next_open == nullptr,
                 "standard input ends open_files");
    child_expect(standard_output.stream == stdout,
                 "standard output's stream is stdout");
    child_expect(standard_error.stream == stderr,
                 "standard error's stream is stderr");
    child_expect(standard_input.stream == stdin,
                 "standard input's stream is stdin");
    child_expect(standard_output.mode == file_mode::out_file,
                 "standard output is an out_file");
    child_expect(standard_error.mode == file_mode::out_file,
                 "standard error is an out_file");
    child_expect(standard_input.mode == file_mode::in_file,
                 "standard input is an in_file");
    child_expect(standard_output.col == 1, "standard output's column is 1");
    child_expect(standard_error.col == 1, "standard error's column is 1");
    child_expect(standard_input.col == 1, "standard input's column is 1");
    // end_child flushes nothing: these arrive only if the streams are
    // unbuffered.
    put(&standard_output, "out");
    put(&standard_error, "err");
    new_line(&standard_output);
    end_checked_child();
  });
  EXPECT_EQ(result.exit_status, 0) << result.err.bytes;
  EXPECT_EQ(result.out.writes, (writes{"out", "\n"}));
  EXPECT_EQ(result.err.writes, (writes{"err"}));
}

}  // namespace
}  // namespace listdemo
