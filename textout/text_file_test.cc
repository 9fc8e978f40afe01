// The two writes on a record stream and on a full device.
#include "textout/text_file.h"

#include <gtest/gtest.h>

#include <cstring>

#include "errors/named_error.h"
#include "tests/support/expect_raise.h"
#include "tests/support/expected_output.h"
#include "tests/support/record_stream.h"

namespace listdemo {
namespace {

// A refused write must come back as device_error with the message of its
// kind; these are real refusals, from /dev/full and from a shut socket.
TEST(TextFileTest, RefusedWritesRaiseDeviceError) {
  std::FILE* full = testing::open_full_device();
  text_file file{full, file_mode::out_file, 1, nullptr};
  EXPECT_TRUE(testing::raises([&] { write_buf(&file, "abc", 3); }, device_error,
                              testing::refused_text_message));
  EXPECT_TRUE(testing::raises([&] { putc('\n', &file); }, device_error,
                              testing::refused_line_end_message));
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
