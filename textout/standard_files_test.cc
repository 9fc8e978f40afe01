// The list of open files, and what a caller sees of the standard files
// once they are prepared.
#include "textout/standard_files.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "errors/named_error.h"
#include "tests/support/child_process.h"
#include "tests/support/expected_output.h"
#include "tests/support/scoped_output.h"
#include "textout/text_output.h"

namespace listdemo {
namespace {

using testing::child_expect;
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

// What a caller sees once init_text_output has run, in a child whose
// standard output and standard error are record sockets and whose standard
// input is endless zeros. Each file stands at column 1. standard_input
// reads the process's standard input. put without a file goes to the
// process's standard output, put on standard_error to its standard error,
// each write arriving as it is made: the child ends without a flush, so a
// buffered stream would hand over nothing. Closing the open files ends
// standard error's line, then standard output's, and writes nothing on
// standard input whatever its column: where standard output refuses its
// closing line end, standard error has already been ended.
TEST(InitTextOutputTest, WritesReachTheStandardStreamsAndCloseInOrder) {
  const struct {
    const char* name;
    bool refuse_closing_line_end;
    writes out;
  } cases[] = {
      {"every file closed", false, {"out", "\n"}},
      {"standard output refuses its closing line end", true, {"out"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::child_setup setup;
    setup.in = testing::input_kind::endless;
    const auto result = run_in_child(setup, [&] {
      init_text_output();
      child_expect(std::fgetc(standard_input.stream) == 0,
                   "standard_input reads the process's standard input");
      child_expect(standard_output.col == 1 && standard_error.col == 1 &&
                       standard_input.col == 1,
                   "each standard file stands at column 1");
      put("out");
      put(&standard_error, "err");
      standard_input.col = 5;
      if (c.refuse_closing_line_end) ::shutdown(STDOUT_FILENO, SHUT_WR);
      std::string message;
      try {
        close_open_files();
      } catch (const error_occurrence& error) {
        message = error.message();
      }
      child_expect(message == (c.refuse_closing_line_end
                                   ? testing::refused_line_end_message
                                   : ""),
                   "close_open_files raises only for the refused line end");
    });
    EXPECT_EQ(result.exit_status, 0) << result.err.bytes;
    EXPECT_EQ(result.out.writes, c.out);
    EXPECT_EQ(result.err.writes, (writes{"err", "\n"})) << result.err.bytes;
  }
}

}  // namespace
}  // namespace listdemo
