// The list of open files, and the standard files as start-up leaves them.
#include "textout/standard_files.h"

#include <gtest/gtest.h>

#include "tests/support/child_process.h"
#include "tests/support/expected_output.h"
#include "tests/support/scoped_output.h"
#include "textout/text_output.h"

namespace listdemo {
namespace {

using testing::end_child;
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
    const bool ready =
        current_output == &standard_output && open_files == &standard_error &&
        standard_error.next_open == &standard_output &&
        standard_output.next_open == &standard_input &&
        standard_input.next_open == nullptr &&
        standard_output.stream == stdout && standard_error.stream == stderr &&
        standard_input.stream == stdin &&
        standard_output.mode == file_mode::out_file &&
        standard_error.mode == file_mode::out_file &&
        standard_input.mode == file_mode::in_file && standard_output.col == 1 &&
        standard_error.col == 1 && standard_input.col == 1;
    if (!ready) end_child(1);
    // end_child flushes nothing: these arrive only if the streams are
    // unbuffered.
    put(&standard_output, "out");
    put(&standard_error, "err");
    new_line(&standard_output);
    end_child(0);
  });
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.out.writes, (writes{"out", "\n"}));
  EXPECT_EQ(result.err.writes, (writes{"err"}));
}

}  // namespace
}  // namespace listdemo
