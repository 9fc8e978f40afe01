// The errors' full names and what a raise carries.
#include "errors/named_error.h"

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <string>
#include <typeinfo>

namespace listdemo {
namespace {

TEST(NamedErrorTest, FullNames) {
  const struct {
    const named_error& id;
    const char* full_name;
  } cases[] = {
      {storage_error, "STORAGE_ERROR"},
      {program_error, "PROGRAM_ERROR"},
      {constraint_error, "CONSTRAINT_ERROR"},
      {device_error, "LISTDEMO.IO_EXCEPTIONS.DEVICE_ERROR"},
      {status_error, "LISTDEMO.IO_EXCEPTIONS.STATUS_ERROR"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.full_name);
    EXPECT_STREQ(c.id.full_name(), c.full_name);
  }
}

// The input-output errors are named after the namespace that declares
// them; renaming the namespace must not leave the reports behind.
TEST(NamedErrorTest, RootNameIsTheNamespaceUpperCased) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(typeid(named_error).name(), nullptr,
                                        nullptr, &status);
  ASSERT_EQ(status, 0);
  const std::string name(demangled);
  std::free(demangled);
  std::string root = name.substr(0, name.find("::"));
  for (char& c : root) c = static_cast<char>(std::toupper(c));
  EXPECT_EQ(root, root_name);
}

TEST(NamedErrorTest, RaiseCarriesIdentityAndStaticMessage) {
  static const char message[] = "s-fileio:1083";
  try {
    raise(device_error, message);
    // cppcheck-suppress unreachableCode ; here for a raise that returns
    FAIL() << "raise returned";
  } catch (const error_occurrence& error) {
    EXPECT_EQ(&error.id(), &device_error);
    EXPECT_EQ(error.message(), message);  // the same text, not a copy
  }
}

}  // namespace
}  // namespace listdemo
