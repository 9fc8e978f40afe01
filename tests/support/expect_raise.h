// Checks that an operation raises a given named error with a given message.
#ifndef LISTDEMO_TESTS_SUPPORT_EXPECT_RAISE_H
#define LISTDEMO_TESTS_SUPPORT_EXPECT_RAISE_H

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "errors/named_error.h"

namespace listdemo::testing {

template <typename Operation>
::testing::AssertionResult raises(Operation operation, const named_error& id,
                                  const char* message) {
  try {
    operation();
  } catch (const error_occurrence& error) {
    if (&error.id() != &id || std::strcmp(error.message(), message) != 0) {
      return ::testing::AssertionFailure()
             << "raised " << error.id().full_name() << " : " << error.message()
             << ", expected " << id.full_name() << " : " << message;
    }
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "returned without raising";
}

// Checks that `operation` raises `id` with a message that names a place in
// `unit`: the unit, a colon and a line number. The line moves with the code,
// so it is handed back in `message` for the caller to compare places.
template <typename Operation>
::testing::AssertionResult raises_at(Operation operation, const named_error& id,
                                     const std::string& unit,
                                     std::string& message) {
  try {
    operation();
  } catch (const error_occurrence& error) {
    message = error.message();
    const std::string prefix = unit + ":";
    const std::string line = message.rfind(prefix, 0) == 0
                                 ? message.substr(prefix.size())
                                 : std::string();
    const bool names_a_line =
        !line.empty() && line[0] != '0' &&
        line.find_first_not_of("0123456789") == std::string::npos;
    if (&error.id() != &id || !names_a_line) {
      return ::testing::AssertionFailure()
             << "raised " << error.id().full_name() << " : " << message
             << ", expected " << id.full_name() << " : " << unit << ":LINE";
    }
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "returned without raising";
}

}  // namespace listdemo::testing

#endif  // LISTDEMO_TESTS_SUPPORT_EXPECT_RAISE_H
