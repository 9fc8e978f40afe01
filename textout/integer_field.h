// 32-bit integers written as right-aligned fields.
#ifndef LISTDEMO_TEXTOUT_INTEGER_FIELD_H
#define LISTDEMO_TEXTOUT_INTEGER_FIELD_H

#include <array>
#include <concepts>
#include <cstdint>
#include <string_view>

namespace listdemo {

// What a field takes when the caller names no width or base. 11 is the
// length of "-2147483648", so every value fits without touching the next.
extern std::int32_t default_width;
extern std::int32_t default_base;

// The widest field a caller may ask for; the longest text of a 32-bit value,
// in base 2 with its sign and base marks, is 36 characters.
inline constexpr std::int32_t max_field_width = 255;
using field_buffer = std::array<char, max_field_width>;

// The bases whose digits can be written: 0..9 and A..F.
inline constexpr std::int32_t min_field_base = 2;
inline constexpr std::int32_t max_field_base = 16;

// Builds the field of `item` at the end of `buffer` and returns it: blanks,
// then the text, at least `width` characters and never cut. Base 10 is the
// plain decimal text; other bases are written as base#digits#, such as
// 16#FF#. A width outside 0..255 or a base outside 2..16 raises
// constraint_error, and nothing is written.
std::string_view build_integer_field(field_buffer& buffer, std::int32_t item,
                                     std::int32_t width, std::int32_t base);

// Writes the field of `item` to current_output as one block. Arguments that
// build_integer_field refuses raise constraint_error before anything is
// written.
void put(std::int32_t item, std::int32_t width = default_width,
         std::int32_t base = default_base);

// A character or a truth value would be taken for its code and written as a
// number (put('A') gives "        65"), so such a put does not compile.
template <typename T>
concept character_or_truth =
    std::same_as<T, char> || std::same_as<T, signed char> ||
    std::same_as<T, unsigned char> || std::same_as<T, char8_t> ||
    std::same_as<T, char16_t> || std::same_as<T, char32_t> ||
    std::same_as<T, wchar_t> || std::same_as<T, bool>;

template <character_or_truth T>
void put(T item, std::int32_t width = default_width,
         std::int32_t base = default_base) = delete;

}  // namespace listdemo

#endif  // LISTDEMO_TEXTOUT_INTEGER_FIELD_H
