// The message of a check in this program's own code that refuses its
// arguments: the unit that made the check, a colon and a line number, such
// as "integer_field:57". Built at compile time from __LINE__ in the check's
// own block, so that it is static text as every message is, and so that
// the line it names is where the check stands, however the file changes.
#ifndef LISTDEMO_ERRORS_PLACE_OF_CHECK_H
#define LISTDEMO_ERRORS_PLACE_OF_CHECK_H

#include <array>
#include <cstddef>

namespace listdemo {

// Room for the digits of any line number a source file can have.
inline constexpr std::size_t max_line_digits = 10;

// `unit` is the file's name without its extension; `line` is __LINE__,
// given in the block that raises.
template <std::size_t UnitSize>
consteval std::array<char, UnitSize + 1 + max_line_digits> place_of_check(
    const char (&unit)[UnitSize], int line) {
  // Not a constant expression, so a line below 1 fails the build.
  if (line < 1) throw "a line number starts at 1";
  std::array<char, UnitSize + 1 + max_line_digits> text{};
  std::size_t at = 0;
  for (std::size_t i = 0; i + 1 < UnitSize; ++i) text[at++] = unit[i];
  text[at++] = ':';
  char digits[max_line_digits] = {};
  std::size_t count = 0;
  do {
    digits[count++] = static_cast<char>('0' + (line % 10));
    line /= 10;
  } while (line != 0);
  while (count > 0) text[at++] = digits[--count];
  return text;
}

}  // namespace listdemo

#endif  // LISTDEMO_ERRORS_PLACE_OF_CHECK_H
