// The integer field worked out the slow, obvious way.
#include "tests/support/integer_field_oracle.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>

namespace listdemo::testing {

// Deliberately unlike the builder: 64-bit arithmetic instead of unsigned
// negation, the library's own digit conversion instead of a digit table,
// and a string grown from the digits outward instead of a buffer filled
// from its end.
std::string expected_integer_field(std::int32_t item, int width, int base) {
  const std::int64_t value = item;
  const std::uint64_t magnitude =
      static_cast<std::uint64_t>(value < 0 ? -value : value);

  char digit_text[64];
  const std::to_chars_result converted = std::to_chars(
      digit_text, digit_text + sizeof digit_text, magnitude, base);
  if (converted.ec != std::errc()) std::abort();
  std::string text(digit_text, converted.ptr);
  std::transform(text.begin(), text.end(), text.begin(), [](char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  });

  if (base != 10) text = std::to_string(base) + '#' + text + '#';
  if (item < 0) text = '-' + text;

  const std::size_t length =
      std::max(static_cast<std::size_t>(width), text.size());
  return std::string(length - text.size(), ' ') + text;
}

}  // namespace listdemo::testing
