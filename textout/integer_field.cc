// Building an integer's field from the end of a stack buffer, and putting
// it out as one block.
#include "textout/integer_field.h"

#include <bit>
#include <cstring>

#include "errors/named_error.h"
#include "errors/place_of_check.h"
#include "textout/standard_files.h"
#include "textout/text_output.h"

namespace listdemo {

std::int32_t default_width = 11;
std::int32_t default_base = 10;

namespace {

// "00" "01" ... "99": two decimal digits per division halves the divisions.
constexpr auto digit_pairs = [] {
  std::array<char, 200> pairs{};
  for (std::size_t i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + (i / 10));
    pairs[(2 * i) + 1] = static_cast<char>('0' + (i % 10));
  }
  return pairs;
}();

constexpr char digit_chars[] = "0123456789ABCDEF";

// Each writer puts its digits just before `end`, least significant first,
// and returns where they begin.
char* write_decimal(char* end, std::uint32_t value) {
  while (value >= 100) {
    end -= 2;
    std::memcpy(end, &digit_pairs[std::size_t{2} * (value % 100)], 2);
    value /= 100;
  }
  if (value >= 10) {
    end -= 2;
    std::memcpy(end, &digit_pairs[std::size_t{2} * value], 2);
  } else {
    *--end = static_cast<char>('0' + value);
  }
  return end;
}

char* write_digits(char* end, std::uint32_t value, std::uint32_t base) {
  if (std::has_single_bit(base)) {
    // Bases 2, 4, 8 and 16: each digit is a group of bits, so shifts do the
    // work of the divisions, which cost several times as much.
    const int bits_per_digit = std::countr_zero(base);
    const std::uint32_t digit_mask = base - 1;
    do {
      *--end = digit_chars[value & digit_mask];
      value >>= bits_per_digit;
    } while (value != 0);
    return end;
  }
  do {
    *--end = digit_chars[value % base];
    value /= base;
  } while (value != 0);
  return end;
}

// Any base but 10 is written as base#digits#, such as 16#FF#.
char* write_based(char* end, std::uint32_t value, std::uint32_t base) {
  *--end = '#';
  char* first = write_digits(end, value, base);
  *--first = '#';
  return write_decimal(first, base);
}

}  // namespace

std::string_view build_integer_field(field_buffer& buffer, std::int32_t item,
                                     std::int32_t width, std::int32_t base) {
  // Checked before anything is written: a width past the buffer would write
  // in front of it, and a base outside 2..16 has no digits to write.
  if (width < 0 || width > max_field_width) {
    static constexpr auto where = place_of_check("integer_field", __LINE__);
    raise(constraint_error, where.data());
  }
  if (base < min_field_base || base > max_field_base) {
    static constexpr auto where = place_of_check("integer_field", __LINE__);
    raise(constraint_error, where.data());
  }
  char* const end = buffer.data() + buffer.size();
  // Unsigned negation: the magnitude of -2147483648 is 2147483648.
  const std::uint32_t magnitude = item < 0
                                      ? 0U - static_cast<std::uint32_t>(item)
                                      : static_cast<std::uint32_t>(item);
  char* first = base == 10 ? write_decimal(end, magnitude)
                           : write_based(end, magnitude,
                                         static_cast<std::uint32_t>(base));
  if (item < 0) *--first = '-';
  const auto length = end - first;
  if (length < width) {
    char* const padded = end - width;
    std::memset(padded, ' ', static_cast<std::size_t>(first - padded));
    first = padded;
  }
  return {first, static_cast<std::size_t>(end - first)};
}

void put(std::int32_t item, std::int32_t width, std::int32_t base) {
  field_buffer buffer;
  put(current_output, build_integer_field(buffer, item, width, base));
}

}  // namespace listdemo
