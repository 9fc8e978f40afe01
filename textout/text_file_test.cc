// The two writes on a record stream and on a full device.
#include "textout/text_file.h"

#include <gtest/gtest.h>

#include <cstring>

#include "errors/named_error.h"
#include "tests/support/expected_output.h"
#include "tests/support/record_stream.h"

namespace listdemo {
namespace {

// A refused write must come back as device_error with the message of its
// kind; these are real refusals, from /dev/full and from a shut socket.
TEST(TextFileTest, RefusedWritesRaiseDeviceError) {
  std::FILE* full = testing::open_full_device();
  text_file file{full, file_mode::out_file, 1, nullptr};
  try {
    write_buf(&file, "abc", 3);
    ADD_FAILURE() << "write_buf to a full device returned";
  } catch (const error_occurrence& error) {
    EXPECT_EQ(&error.id(), &device_error);
    EXPECT_STREQ(error.message(), testing::refused_text_message);
  }
  try {
    putc('\n', &file);
    ADD_FAILURE() << "putc to a full device returned";
  } catch (const error_occurrence& error) {
    EXPECT_EQ(&error.id(), &device_error);
    EXPECT_STREQ(error.message(), testing::refused_line_end_message);
  }
  static_cast<void>(std::fclose(full));
}

TEST(TextFileTest, EmptyBlockIsNotHandedToTheStream) {
  // Even a refusing stream accepts nothing at all.
  std::FILE* full = testing::open_full_device();
  text_file file{full, file_mode::out_file, 1, nullptr};
  EXPECT_NO_THROW(write_buf(&file, "", 0));
  static_cast<void>(std::fclose(full));
}

TEST(TextFileTest, EachWriteIsOnePlatformCall) {
  testing::record_stream output;
  text_file file{output.stream(), file_mode::out_file, 1, nullptr};
  const char block[] = "a block with a\nline feed";
  write_buf(&file, block, std::strlen(block));
  putc('\n', &file);
  EXPECT_EQ(output.take_writes(), (testing::writes{block, "\n"}));
}

}  // namespace
}  // namespace listdemo
