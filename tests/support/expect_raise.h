// Checks that an operation raises a given named error with a given message.
#ifndef LISTDEMO_TESTS_SUPPORT_EXPECT_RAISE_H
#define LISTDEMO_TESTS_SUPPORT_EXPECT_RAISE_H

#include <gtest/gtest.h>

#include <cstring>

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

}  // namespace listdemo::testing

#endif  // LISTDEMO_TESTS_SUPPORT_EXPECT_RAISE_H
