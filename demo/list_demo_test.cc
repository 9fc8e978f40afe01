// The demonstration's writes on a record stream.
#include "demo/list_demo.h"

#include <gtest/gtest.h>

#include "tests/support/expected_output.h"
#include "tests/support/same_output.h"
#include "tests/support/scoped_output.h"

namespace listdemo {
namespace {

// The demonstration writes through current_output; here that is a record
// stream, so each write call and its bytes are seen exactly.
TEST(ListDemoTest, WritesTheDemonstrationOneCallPerTextAndLineEnd) {
  testing::scoped_output output;
  list_demo();

  // All but the last line end, which only closing the output writes.
  const testing::writes expected(testing::demo_writes.begin(),
                                 testing::demo_writes.end() - 1);
  const testing::writes written = output.take_writes();
  EXPECT_PRED_FORMAT3(testing::same_writes, written, expected,
                      testing::expected_output_file);
  // The column counts what was written, whatever that was.
  EXPECT_EQ(output.file().col, testing::column_after(written));
}

}  // namespace
}  // namespace listdemo
