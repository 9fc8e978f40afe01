// Output compared in a line or two: the first write or byte that differs,
// both sides of it, and where the expected bytes are kept. A table or a
// sweep of cases tries every case and fails once, naming the first that
// differed and how many others did. So one slip reads as one short failure.
#ifndef LISTDEMO_TESTS_SUPPORT_SAME_OUTPUT_H
#define LISTDEMO_TESTS_SUPPORT_SAME_OUTPUT_H

#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <string_view>

#include "tests/support/expected_output.h"

namespace listdemo::testing {

// `text` as a C++ literal, so that a line end or a trailing blank shows.
std::string as_literal(std::string_view text);

// Where the expected writes, bytes and reports are kept: what a failure
// names, whichever byte differs, unless the test holds the program to its
// own output elsewhere and names that.
inline constexpr char expected_output_file[] =
    "tests/support/expected_output.h";

// Each comparison names in its failure where the expected side comes from,
// `source`. Each has a form for EXPECT_PRED_FORMAT3(same_..., written,
// expected, source), whose failure is the message alone.
::testing::AssertionResult same_writes(const writes& written,
                                       const writes& expected,
                                       std::string_view source);
::testing::AssertionResult same_bytes(const std::string& written,
                                      const std::string& expected,
                                      std::string_view source);
// A report: its bytes, then that each came in a write of its own.
::testing::AssertionResult same_report(const writes& written,
                                       const std::string& expected,
                                       std::string_view source);

inline ::testing::AssertionResult same_writes(const char* /*written_text*/,
                                              const char* /*expected_text*/,
                                              const char* /*source_text*/,
                                              const writes& written,
                                              const writes& expected,
                                              std::string_view source) {
  return same_writes(written, expected, source);
}
inline ::testing::AssertionResult same_bytes(const char* /*written_text*/,
                                             const char* /*expected_text*/,
                                             const char* /*source_text*/,
                                             const std::string& written,
                                             const std::string& expected,
                                             std::string_view source) {
  return same_bytes(written, expected, source);
}

// The cases of a table or a sweep that went wrong: each case is tried, and
// the first difference is kept with the name of its case.
class case_sweep {
 public:
  void expect(bool holds, const std::string& row, const std::string& how);
  void expect(const ::testing::AssertionResult& result, const std::string& row,
              const std::string& what = "") {
    expect(static_cast<bool>(result), row,
           what.empty() ? result.message() : what + ": " + result.message());
  }
  template <typename Value>
  void expect_eq(const Value& actual, const Value& expected,
                 const std::string& row, const std::string& what) {
    expect(actual == expected, row,
           what + " " + ::testing::PrintToString(actual) + ", expected " +
               ::testing::PrintToString(expected));
  }

  // For EXPECT_PRED_FORMAT1(every_case_agrees, sweep).
  friend ::testing::AssertionResult every_case_agrees(
      const char* /*sweep_text*/, const case_sweep& sweep);

 private:
  std::string first_;
  std::set<std::string> differing_rows_;
};

}  // namespace listdemo::testing

#endif  // LISTDEMO_TESTS_SUPPORT_SAME_OUTPUT_H
