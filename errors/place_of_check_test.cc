// The message a check of the program's own makes of its unit and line.
#include "errors/place_of_check.h"

#include <gtest/gtest.h>

#include <string>

namespace listdemo {
namespace {

// The helper runs only at compile time, so each message is a constant.
constexpr auto line_1 = place_of_check("integer_field", 1);
constexpr auto line_9 = place_of_check("integer_field", 9);
constexpr auto line_10 = place_of_check("integer_field", 10);
constexpr auto line_1083 = place_of_check("text_output", 1083);
constexpr auto last_line = place_of_check("u", 2147483647);

TEST(PlaceOfCheckTest, UnitColonLine) {
  const struct {
    const char* made;
    std::string expected;
  } cases[] = {
      {line_1.data(), "integer_field:1"},
      {line_9.data(), "integer_field:9"},
      {line_10.data(), "integer_field:10"},
      {line_1083.data(), "text_output:1083"},
      {last_line.data(), "u:2147483647"},  // the most digits a line can have
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(c.made, c.expected);
  }
}

TEST(PlaceOfCheckTest, NamesTheLineItIsMadeOn) {
  static constexpr auto here = place_of_check("place_of_check_test", __LINE__);
  const int line = __LINE__ - 1;
  EXPECT_EQ(std::string(here.data()),
            "place_of_check_test:" + std::to_string(line));
}

}  // namespace
}  // namespace listdemo
