// Integer fields: hand-written cases, the oracle against them, a sweep of
// every width and base against the oracle, and the put on current_output.
#include "textout/integer_field.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

#include "errors/named_error.h"
#include "tests/support/expect_raise.h"
#include "tests/support/expected_output.h"
#include "tests/support/integer_field_oracle.h"
#include "tests/support/record_stream.h"
#include "tests/support/scoped_output.h"
#include "textout/text_output.h"

namespace listdemo {
namespace {

struct field_case {
  std::int32_t item;
  int width;
  int base;
  std::string field;
};

const field_case field_cases[] = {
    // The fields of the demonstration.
    {37, 11, 10, "         37"},
    {27, 11, 10, "         27"},
    {4, 11, 10, "          4"},
    // Signs and zero.
    {-37, 11, 10, "        -37"},
    {0, 11, 10, "          0"},
    // Extremes: only a ten-digit negative value fills width 11.
    {INT32_MIN, 11, 10, "-2147483648"},
    {INT32_MAX, 11, 10, " 2147483647"},
    {-1000000000, 11, 10, "-1000000000"},
    {-999999999, 11, 10, " -999999999"},
    // Never cut to the width.
    {123456, 3, 10, "123456"},
    {-5, 1, 10, "-5"},
    {-5, 2, 10, "-5"},
    {-5, 3, 10, " -5"},
    // Width 0 is the text alone.
    {0, 0, 10, "0"},
    {-37, 0, 10, "-37"},
    {INT32_MAX, 0, 10, "2147483647"},
    {INT32_MIN, 0, 10, "-2147483648"},
    // Every length of the two-digits-at-a-time decimal path.
    {9, 0, 10, "9"},
    {10, 0, 10, "10"},
    {99, 0, 10, "99"},
    {100, 0, 10, "100"},
    {1000, 0, 10, "1000"},
    {10001, 0, 10, "10001"},
    // Other bases: base#digits#, the sign before the base.
    {255, 0, 16, "16#FF#"},
    {-255, 0, 16, "-16#FF#"},
    {255, 9, 16, "   16#FF#"},
    {0, 0, 2, "2#0#"},
    {5, 0, 2, "2#101#"},
    {INT32_MIN, 0, 2, "-2#10000000000000000000000000000000#"},
    {INT32_MIN, 0, 16, "-16#80000000#"},
    {INT32_MAX, 0, 16, "16#7FFFFFFF#"},
    {-1, 0, 3, "-3#1#"},
    {35, 0, 12, "12#2B#"},
    // The power-of-two bases take their digits from bit groups.
    {255, 0, 4, "4#3333#"},
    {-8, 0, 8, "-8#10#"},
    {INT32_MIN, 0, 8, "-8#20000000000#"},
    // The widest field a caller may ask for.
    {7, 255, 10, std::string(254, ' ') + "7"},
};

std::string row_name(const field_case& c) {
  return "item " + std::to_string(c.item) + " width " +
         std::to_string(c.width) + " base " + std::to_string(c.base);
}

TEST(IntegerFieldTest, BuildsEachFieldExactly) {
  for (const field_case& c : field_cases) {
    SCOPED_TRACE(row_name(c));
    field_buffer buffer;
    EXPECT_EQ(build_integer_field(buffer, c.item, c.width, c.base), c.field);
  }
}

// The sweep below trusts the oracle, so the oracle answers to the same
// hand-written fields first.
TEST(IntegerFieldTest, OracleAgreesWithEveryHandWrittenField) {
  for (const field_case& c : field_cases) {
    SCOPED_TRACE(row_name(c));
    EXPECT_EQ(testing::expected_integer_field(c.item, c.width, c.base),
              c.field);
  }
}

// Where the text of a value changes length in `base`, and the values whose
// sign or size is special: 0, each power of the base and its neighbours, on
// both sides of zero, and the ends of the 32-bit range.
std::set<std::int32_t> edge_values(int base) {
  std::set<std::int64_t> wide{0,  INT32_MIN, INT32_MIN + 1, INT32_MAX, 37,
                              27, 4,         -1000000000};
  for (std::int64_t power = 1; power <= INT32_MAX; power *= base) {
    for (const std::int64_t near : {power - 1, power, power + 1}) {
      wide.insert(near);
      wide.insert(-near);
    }
  }
  std::set<std::int32_t> values;
  for (const std::int64_t value : wide) {
    if (value >= INT32_MIN && value <= INT32_MAX) {
      values.insert(static_cast<std::int32_t>(value));
    }
  }
  return values;
}

TEST(IntegerFieldTest, EveryWidthAndBaseAgreesWithTheOracle) {
  int mismatches = 0;
  for (int base = 2; base <= 16; ++base) {
    for (const std::int32_t item : edge_values(base)) {
      for (int width = 0; width <= max_field_width; ++width) {
        field_buffer buffer;
        const std::string_view field =
            build_integer_field(buffer, item, width, base);
        // The field lies in the caller's buffer: nothing else is written.
        ASSERT_GE(field.data(), buffer.data());
        ASSERT_LE(field.data() + field.size(), buffer.data() + buffer.size());
        const std::string expected =
            testing::expected_integer_field(item, width, base);
        if (field != expected) {
          ADD_FAILURE() << "item " << item << " width " << width << " base "
                        << base << ": \"" << field << "\", expected \""
                        << expected << "\"";
          // A handful says what is wrong; thousands would only bury it.
          if (++mismatches == 10) return;
        }
      }
    }
  }
}

// Puts default_width and default_base back as they were, however the test
// leaves.
class scoped_defaults {
 public:
  scoped_defaults() = default;
  ~scoped_defaults() {
    default_width = width_;
    default_base = base_;
  }
  scoped_defaults(const scoped_defaults&) = delete;
  scoped_defaults& operator=(const scoped_defaults&) = delete;

 private:
  std::int32_t width_ = default_width;
  std::int32_t base_ = default_base;
};

// The put of a field goes to current_output, in one block write, and takes
// the defaults as they stand at the time of the call.
class IntegerFieldPutTest : public ::testing::Test {
 protected:
  scoped_defaults defaults_;
  testing::scoped_output output_;
};

TEST_F(IntegerFieldPutTest, WritesOneBlockAndAdvancesTheColumn) {
  put(37);
  put(INT32_MIN);
  EXPECT_EQ(output_.take_writes(),
            (testing::writes{"         37", "-2147483648"}));
  EXPECT_EQ(output_.file().col, 23);
}

// The field goes out through put of text, so a refusal is the block
// write's: device_error, and the column stays where it was.
TEST_F(IntegerFieldPutTest, RefusedFieldRaisesDeviceErrorAndKeepsTheColumn) {
  put(37);
  std::FILE* const full = testing::open_full_device();
  output_.file().stream = full;
  EXPECT_TRUE(testing::raises([] { put(27); }, device_error,
                              testing::refused_text_message));
  static_cast<void>(std::fclose(full));
  EXPECT_EQ(output_.file().col, 12);
}

// Arguments the field cannot honour: a width past the buffer or below zero,
// a base with no digits to write. Each is refused with constraint_error
// naming the check's place, before anything is built or written.
enum class argument { width, base };

struct bad_argument {
  argument checked;
  std::int32_t value;
};

const bad_argument bad_arguments[] = {
    {argument::width, -1},        {argument::width, 256},
    {argument::width, INT32_MAX}, {argument::width, INT32_MIN},
    {argument::base, 0},          {argument::base, 1},
    {argument::base, 17},         {argument::base, -2},
    {argument::base, 36},         {argument::base, INT32_MAX},
};

std::string row_name(const bad_argument& bad, const char* given) {
  return std::string(bad.checked == argument::width ? "width " : "base ") +
         std::to_string(bad.value) + ", " + given;
}

// The width and the base of a row, the other one as the demonstration has it.
std::int32_t width_of(const bad_argument& bad) {
  return bad.checked == argument::width ? bad.value : 11;
}
std::int32_t base_of(const bad_argument& bad) {
  return bad.checked == argument::base ? bad.value : 10;
}

TEST(IntegerFieldTest, RefusedArgumentsLeaveTheBufferUntouched) {
  for (const bad_argument& bad : bad_arguments) {
    SCOPED_TRACE(row_name(bad, "to build_integer_field"));
    field_buffer buffer;
    buffer.fill('*');
    const field_buffer before = buffer;
    std::string message;
    EXPECT_TRUE(testing::raises_at(
        [&] {
          build_integer_field(buffer, INT32_MIN, width_of(bad), base_of(bad));
        },
        constraint_error, testing::field_check_unit, message));
    EXPECT_EQ(buffer, before);
  }
}

TEST_F(IntegerFieldPutTest, RefusedArgumentsWriteNothingAndKeepTheColumn) {
  put(&output_.file(), "ab");
  std::set<std::string> places[2];  // of the width check, of the base check
  for (const bad_argument& bad : bad_arguments) {
    for (const bool through_defaults : {false, true}) {
      SCOPED_TRACE(row_name(
          bad, through_defaults ? "through the defaults" : "as arguments"));
      const scoped_defaults restored;
      std::string message;
      if (through_defaults) {
        default_width = width_of(bad);
        default_base = base_of(bad);
        EXPECT_TRUE(testing::raises_at([] { put(37); }, constraint_error,
                                       testing::field_check_unit, message));
      } else {
        EXPECT_TRUE(testing::raises_at(
            [&] { put(37, width_of(bad), base_of(bad)); }, constraint_error,
            testing::field_check_unit, message));
      }
      places[bad.checked == argument::width ? 0 : 1].insert(message);
      EXPECT_EQ(output_.file().col, 3);
    }
  }
  EXPECT_EQ(output_.take_writes(), (testing::writes{"ab"}));
  // One place for each check, and the two apart.
  EXPECT_EQ(places[0].size(), 1U);
  EXPECT_EQ(places[1].size(), 1U);
  EXPECT_NE(places[0], places[1]);
}

// A character or a truth value is no integer to write: a put of one, with
// any number of arguments, does not compile, where a 32-bit integer does.
template <typename T, typename... More>
concept put_accepts = requires(T item, More... further_arguments) {
  put(item, further_arguments...);
};

// With the item alone, with a width, with a width and a base.
static_assert(put_accepts<std::int32_t> &&
              put_accepts<std::int32_t, std::int32_t> &&
              put_accepts<std::int32_t, std::int32_t, std::int32_t>);
template <typename T>
constexpr bool puts_in_any_form =
    put_accepts<T> || put_accepts<T, std::int32_t> ||
    put_accepts<T, std::int32_t, std::int32_t>;
static_assert(!puts_in_any_form<char> && !puts_in_any_form<signed char> &&
              !puts_in_any_form<unsigned char> && !puts_in_any_form<char8_t> &&
              !puts_in_any_form<char16_t> && !puts_in_any_form<char32_t> &&
              !puts_in_any_form<wchar_t> && !puts_in_any_form<bool>);

TEST_F(IntegerFieldPutTest, DefaultsAreReadAtEachCall) {
  default_width = 4;
  put(5);
  default_base = 16;
  put(255, 0);
  EXPECT_EQ(output_.take_writes(), (testing::writes{"   5", "16#FF#"}));
}

}  // namespace
}  // namespace listdemo
