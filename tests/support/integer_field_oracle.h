// What the field of an integer must be, worked out apart from the builder
// in textout/, so that the two can be held against each other: the unit
// sweep over every width and base, and the fuzzer.
#ifndef LISTDEMO_TESTS_SUPPORT_INTEGER_FIELD_ORACLE_H
#define LISTDEMO_TESTS_SUPPORT_INTEGER_FIELD_ORACLE_H

#include <cstdint>
#include <string>

namespace listdemo::testing {

// The field of `item`: blanks, then "-" for a negative value, then the
// digits (upper case, no leading zeros), as base#digits# outside base 10;
// max(width, length of the text) characters in all. For `width` 0..255 and
// `base` 2..16.
std::string expected_integer_field(std::int32_t item, int width, int base);

}  // namespace listdemo::testing

#endif  // LISTDEMO_TESTS_SUPPORT_INTEGER_FIELD_ORACLE_H
