// The short forms of a difference in output (same_output.h).
#include "tests/support/same_output.h"

#include <algorithm>

namespace listdemo::testing {
namespace {

// Bytes of context shown on each side of the first byte that differs.
constexpr std::size_t context = 24;

// Gives the index of the first differing byte. When one text is a prefix of the other, that is the
// shorter length: "abc" against "abcd" gives 3, so the result can be one past the end of a text.
std::size_t first_difference(std::string_view a, std::string_view b) {
  // Both ends are passed, so the walk stops at the shorter text and unequal lengths are fine.
  const auto [at_a, at_b] =
      std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  return static_cast<std::size_t>(at_a - a.begin());
}

}  // namespace

// Keeps a failure message on one line with its control characters visible. Bytes from 0x20 up,
// other than the quote and the backslash, pass through unchanged, including those above 0x7F.
std::string as_literal(std::string_view text) {
  std::string literal = "\"";
  for (const char c : text) {
    if (c == '\n') {
      literal += "\\n";
    } else if (c == '\r') {
      literal += "\\r";
    } else if (c == '"' || c == '\\') {
      literal += {'\\', c};
    } else if (static_cast<unsigned char>(c) < 0x20) {
      constexpr char hex[] = "0123456789abcdef";
      const auto code = static_cast<unsigned char>(c);
      // High nibble first: byte 0x1b becomes \x1b.
      literal += {'\\', 'x', hex[code >> 4], hex[code & 0xF]};
    } else {
      literal += c;
    }
  }
  return literal + "\"";
}

::testing::AssertionResult same_writes(const writes& written,
                                       const writes& expected,
                                       std::string_view source) {
  if (written == expected) return ::testing::AssertionSuccess();
  // If one list is a prefix of the other, this index equals the shorter list's size, and the
  // bounds checks below print "missing" or "none" instead of reading past the end.
  const auto at =
      static_cast<std::size_t>(std::mismatch(written.begin(), written.end(),
                                             expected.begin(), expected.end())
                                   .first -
                               written.begin());
  auto failure = ::testing::AssertionFailure();
  failure << "write " << at + 1 << " is ";
  failure << (at < written.size() ? as_literal(written[at]) : "missing");
  failure << ", where " << source << " has ";
  failure << (at < expected.size() ? as_literal(expected[at]) : "none");
  return failure << " (" << written.size() << " writes, " << expected.size()
                 << " expected)";
}

::testing::AssertionResult same_bytes(const std::string& written,
                                      const std::string& expected,
                                      std::string_view source) {
  if (written == expected) return ::testing::AssertionSuccess();
  const std::size_t at = first_difference(written, expected);
  // Tested before subtracting, as the unsigned difference would wrap: 30 starts at 6, 10 starts at
  // 0.
  const std::size_t from = at > context ? at - context : 0;
  const auto around = [&](const std::string& bytes) {
    // The start never exceeds either size, so substr cannot throw, and it clips the count at the
    // end of the text. A difference at 30 shows up to 48 bytes.
    return (from > 0 ? "..." : "") + as_literal(std::string_view(bytes).substr(
                                         from, at - from + context));
  };
  return ::testing::AssertionFailure()
         << "byte " << at + 1 << " differs: " << around(written) << ", where "
         << source << " has " << around(expected) << " (" << written.size()
         << " bytes, " << expected.size() << " expected)";
}

::testing::AssertionResult same_report(const writes& written,
                                       const std::string& expected,
                                       std::string_view source) {
  const ::testing::AssertionResult bytes =
      same_bytes(joined(written), expected, source);
  // The count matters only once the bytes agree: "ab" in a single write gives 1 against 2.
  if (!bytes || written.size() == expected.size()) return bytes;
  return ::testing::AssertionFailure()
         << written.size() << " writes, where each of the " << expected.size()
         << " characters is expected in a write of its own";
}

void case_sweep::expect(bool holds, const std::string& row,
                        const std::string& how) {
  if (holds) return;
  // Must come before the insert, which ends the emptiness that marks the first failure.
  if (differing_rows_.empty()) first_ = row + ": " + how;
  differing_rows_.insert(row);
}

::testing::AssertionResult every_case_agrees(const char* /*sweep_text*/,
                                             const case_sweep& sweep) {
  if (sweep.differing_rows_.empty()) return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure() << sweep.first_;
  // At least one row is present after the early return, so this cannot wrap.
  const std::size_t others = sweep.differing_rows_.size() - 1;
  if (others > 0) failure << "; " << others << " other cases differ too";
  return failure;
}

}  // namespace listdemo::testing
