// Text output on a record stream: columns, line ends, closing and the
// checks' errors.
#include "textout/text_output.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "errors/named_error.h"
#include "tests/support/expect_raise.h"
#include "tests/support/expected_output.h"
#include "tests/support/record_stream.h"
#include "tests/support/reserved_text.h"
#include "tests/support/scoped_output.h"
#include "textout/standard_files.h"

namespace listdemo {
namespace {

using testing::raises;
using testing::writes;

// A text file on a record stream, on open_files and current, as the
// standard output is during a run. Every write call shows as one record.
class TextOutputTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (full_ != nullptr) static_cast<void>(std::fclose(full_));
  }

  // Points the file at /dev/full, where every write is refused.
  void refuse_writes() {
    full_ = testing::open_full_device();
    file_.stream = full_;
  }

  testing::scoped_output output_;
  text_file& file_ = output_.file();
  std::FILE* full_ = nullptr;
};

TEST_F(TextOutputTest, ColumnFollowsEveryWrite) {
  put("abc");
  EXPECT_EQ(file_.col, 4);
  put(&file_, "de");
  EXPECT_EQ(file_.col, 6);
  new_line();
  EXPECT_EQ(file_.col, 1);
  put("x\ny");  // a line feed in a text is one more column, not a line end
  EXPECT_EQ(file_.col, 4);
  new_line(&file_, 3);
  EXPECT_EQ(file_.col, 1);
  EXPECT_EQ(output_.take_writes(),
            (writes{"abc", "de", "\n", "x\ny", "\n", "\n", "\n"}));
}

TEST_F(TextOutputTest, EmptyTextWritesNothing) {
  put("ab");
  put("");
  EXPECT_EQ(file_.col, 3);
  EXPECT_EQ(output_.take_writes(), (writes{"ab"}));
  EXPECT_TRUE(
      raises([] { put(nullptr, ""); }, status_error, testing::no_file_message));
}

TEST_F(TextOutputTest, SpacingBelowOneRaisesBeforeAnythingElse) {
  put("ab");
  EXPECT_TRUE(raises([&] { new_line(&file_, 0); }, constraint_error,
                     testing::spacing_below_one_message));
  EXPECT_TRUE(raises([] { new_line(nullptr, 0); }, constraint_error,
                     testing::spacing_below_one_message));
  EXPECT_TRUE(raises([] { new_line(-1); }, constraint_error,
                     testing::spacing_below_one_message));
  EXPECT_EQ(file_.col, 3);
  EXPECT_EQ(output_.take_writes(), (writes{"ab"}));
}

TEST_F(TextOutputTest, NullFileRaisesStatusError) {
  EXPECT_TRUE(raises([] { put(nullptr, "x"); }, status_error,
                     testing::no_file_message));
  EXPECT_TRUE(raises([] { new_line(nullptr, 1); }, status_error,
                     testing::no_file_message));
  EXPECT_TRUE(raises([] { terminate_line(nullptr); }, status_error,
                     testing::no_file_to_end_message));
  EXPECT_TRUE(raises([] { close(nullptr); }, status_error,
                     testing::no_file_to_end_message));
  // The forms without a file once current_output is gone.
  current_output = nullptr;
  EXPECT_TRUE(raises([] { put("x"); }, status_error, testing::no_file_message));
  EXPECT_TRUE(
      raises([] { new_line(); }, status_error, testing::no_file_message));
  EXPECT_TRUE(output_.take_writes().empty());
}

// A text long enough to pass the last column from a column at or below 0
// (filled in by hand) is longer than any test can hold. It is refused before
// a byte of it is read, so it stands on reserved address space: a valid
// range with no memory behind it, where a read would fault.
std::string_view text_of_length(const testing::reserved_text& space,
                                std::uint64_t length) {
  return space.text(static_cast<std::size_t>(length));
}

// The column is a 32-bit count: a text that would carry it past its last
// value is refused before a byte of it is written, and the column stays.
// That holds from any column, 0 and below included.
TEST_F(TextOutputTest, ColumnStopsAtTheEndOfItsRange) {
  constexpr std::int32_t last = INT32_MAX;
  // Where a size is 32 bits wide, no text is long enough to pass the last
  // column from the least one.
  constexpr bool wide_sizes = sizeof(std::size_t) > sizeof(std::uint32_t);
  // The long texts are views from the start of one reservation as long as
  // the longest of them: a 32-bit process has no room for two. Where it has
  // none for one, the test fails, naming the length it could not reserve.
  const testing::reserved_text space(
      static_cast<std::size_t>(wide_sizes ? 4294967296 : 2147483653));
  struct row {
    const char* name;
    std::string_view text;
    std::int32_t col;
    bool refused;
  };
  std::vector<row> cases = {
      {"a text that reaches the last column", "abc", last - 3, false},
      {"one character more", "abcd", last - 3, true},
      {"a field at the last column but five", "         37", last - 5, true},
      {"one character at the last column", "a", last, true},
      {"an empty text at the last column", "", last, false},
      {"a text from column 0", "abc", 0, false},
      {"a text from column -5", "abc", -5, false},
      {"a text from the least column", "abc", INT32_MIN, false},
      {"from column 0, one character past the last",
       text_of_length(space, 2147483648), 0, true},
      {"from column -5, one character past the last",
       text_of_length(space, 2147483653), -5, true},
  };
  if (wide_sizes) {
    cases.push_back({"from the least column, one character past the last",
                     text_of_length(space, 4294967296), INT32_MIN, true});
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    file_.col = c.col;
    if (c.refused) {
      std::string message;
      EXPECT_TRUE(testing::raises_at([&] { put(c.text); }, constraint_error,
                                     testing::column_check_unit, message));
      EXPECT_EQ(file_.col, c.col);
      EXPECT_TRUE(output_.take_writes().empty());
    } else {
      put(c.text);
      EXPECT_EQ(file_.col, c.col + static_cast<std::int32_t>(c.text.size()));
      EXPECT_EQ(output_.take_writes().size(), c.text.empty() ? 0U : 1U);
    }
  }
}

// Every file on open_files is closed, newest first; each unfinished line is
// ended, and the list is left empty.
TEST_F(TextOutputTest, CloseOpenFilesClosesEveryFileNewestFirst) {
  testing::record_stream older_records;
  text_file older{older_records.stream(), file_mode::out_file, 1, nullptr};
  text_file input{file_.stream, file_mode::in_file, 7, nullptr};
  open_files = &input;  // the guard puts the old list back
  add_open_file(&older);
  add_open_file(&file_);
  put(&older, "older");
  put("newest");
  close_open_files();
  EXPECT_EQ(output_.take_writes(), (writes{"newest", "\n"}));
  EXPECT_EQ(older_records.take_writes(), (writes{"older", "\n"}));
  EXPECT_EQ(open_files, nullptr);
  EXPECT_EQ(current_output, nullptr);
  EXPECT_EQ(older.col, 1);
  EXPECT_EQ(input.col, 7);  // open for input: nothing to end
}

// A refused line end stops the closing at that file: it and every file
// after it stay on the list.
TEST_F(TextOutputTest, CloseOpenFilesStopsAtARefusedLineEnd) {
  text_file older{file_.stream, file_mode::out_file, 1, nullptr};
  open_files = &older;
  add_open_file(&file_);
  put("unfinished");
  refuse_writes();
  EXPECT_TRUE(raises([] { close_open_files(); }, device_error,
                     testing::refused_line_end_message));
  EXPECT_EQ(open_files, &file_);
  EXPECT_EQ(file_.next_open, &older);
}

// terminate_line and close on a file of each kind. Each ends the line of an
// output file if it is unfinished, and writes nothing else. close also takes
// the file off open_files and clears current_output if it was the file.
// Neither touches the column of an input file, nor closes the stream: after
// every row the stream still takes a write.
enum class ending : unsigned char { terminate_line, close };
enum class current_after : unsigned char { the_file, another_file, none };

TEST_F(TextOutputTest, EndingAFileEndsOnlyAnUnfinishedOutputLine) {
  using enum ending;
  using enum file_mode;
  using enum current_after;
  const struct {
    const char* name;
    ending operation;
    file_mode mode;
    std::int32_t col;
    bool current;
    // What the row leaves:
    bool writes_line_end;  // the one write, if any
    std::int32_t col_after;
    bool listed_after;
    current_after current_output_after;
  } cases[] = {
      {"terminate_line, line finished", terminate_line, out_file, 1, true,
       false, 1, true, the_file},
      {"terminate_line, line unfinished", terminate_line, out_file, 3, true,
       true, 1, true, the_file},
      {"terminate_line, input file", terminate_line, in_file, 5, true, false, 5,
       true, the_file},
      {"close, line unfinished, current", close, out_file, 22, true, true, 1,
       false, none},
      {"close, line finished, current", close, out_file, 1, true, false, 1,
       false, none},
      {"close, line unfinished, not current", close, out_file, 5, false, true,
       1, false, another_file},
      {"close, input file, not current", close, in_file, 5, false, false, 5,
       false, another_file},
      {"close, input file, current", close, in_file, 5, true, false, 5, false,
       none},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Its own file, current and alone on open_files, beside the row's.
    testing::scoped_output guard;
    text_file& other = guard.file();
    text_file file{other.stream, c.mode, c.col, nullptr};
    add_open_file(&file);
    if (c.current) current_output = &file;
    if (c.operation == terminate_line) {
      listdemo::terminate_line(&file);
    } else {
      listdemo::close(&file);
    }
    EXPECT_EQ(guard.take_writes(), c.writes_line_end ? writes{"\n"} : writes{});
    EXPECT_EQ(file.col, c.col_after);
    EXPECT_EQ(open_files, c.listed_after ? &file : &other);
    if (c.listed_after) {
      EXPECT_EQ(file.next_open, &other);
    }
    EXPECT_EQ(other.next_open, nullptr);
    switch (c.current_output_after) {
      case the_file:
        EXPECT_EQ(current_output, &file);
        break;
      case another_file:
        EXPECT_EQ(current_output, &other);
        break;
      case none:
        EXPECT_EQ(current_output, nullptr);
        break;
    }
    ASSERT_EQ(std::fwrite("open", 4, 1, file.stream), 1U);
    EXPECT_EQ(guard.take_writes(), (writes{"open"}));
  }
}

TEST_F(TextOutputTest, RefusedWritesLeaveTheColumnAlone) {
  put("abc");
  refuse_writes();
  EXPECT_TRUE(
      raises([] { put("defg"); }, device_error, testing::refused_text_message));
  EXPECT_EQ(file_.col, 4);
  EXPECT_TRUE(raises([] { new_line(2); }, device_error,
                     testing::refused_line_end_message));
  EXPECT_EQ(file_.col, 4);
}

TEST_F(TextOutputTest, RefusedLineEndLeavesAClosedFileOnTheList) {
  put("abc");
  refuse_writes();
  EXPECT_TRUE(raises([&] { close(&file_); }, device_error,
                     testing::refused_line_end_message));
  EXPECT_EQ(current_output, nullptr);
  EXPECT_EQ(open_files, &file_);
  EXPECT_EQ(file_.col, 4);
}

}  // namespace
}  // namespace listdemo
