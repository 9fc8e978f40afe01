// Text output on a record stream: columns, line ends, closing and the
// checks' errors.
#include "textout/text_output.h"

#include <gtest/gtest.h>

#include "errors/named_error.h"
#include "tests/support/expect_raise.h"
#include "tests/support/expected_output.h"
#include "tests/support/record_stream.h"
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

TEST_F(TextOutputTest, TerminateLineEndsOnlyAnUnfinishedLine) {
  terminate_line(&file_);
  put("ab");
  terminate_line(&file_);
  terminate_line(&file_);
  EXPECT_EQ(output_.take_writes(), (writes{"ab", "\n"}));
  EXPECT_EQ(file_.col, 1);
}

TEST_F(TextOutputTest, CloseEndsAnUnfinishedLineAndLeavesTheStreamOpen) {
  put("The program has ended");
  close(&file_);
  EXPECT_EQ(output_.take_writes(), (writes{"The program has ended", "\n"}));
  EXPECT_EQ(file_.col, 1);
  EXPECT_EQ(current_output, nullptr);
  EXPECT_EQ(open_files, nullptr);
  ASSERT_EQ(std::fwrite("open", 4, 1, file_.stream), 1U);
  EXPECT_EQ(output_.take_writes(), (writes{"open"}));
}

TEST_F(TextOutputTest, CloseOnAFinishedLineWritesNothing) {
  close(&file_);  // nothing was ever written
  EXPECT_TRUE(output_.take_writes().empty());
  text_file other{file_.stream, file_mode::out_file, 1, nullptr};
  add_open_file(&other);
  put(&other, "line");
  new_line(&other);
  close(&other);
  EXPECT_EQ(output_.take_writes(), (writes{"line", "\n"}));
}

TEST_F(TextOutputTest, CloseOfAnInputFileWritesNothing) {
  text_file input{file_.stream, file_mode::in_file, 5, nullptr};
  add_open_file(&input);
  close(&input);
  EXPECT_TRUE(output_.take_writes().empty());
  EXPECT_EQ(open_files, &file_);
  EXPECT_EQ(current_output, &file_);  // only the current file is cleared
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
