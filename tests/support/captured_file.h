// The bytes a child left in a temporary file, taken back by the parent.
#ifndef LISTDEMO_TESTS_SUPPORT_CAPTURED_FILE_H
#define LISTDEMO_TESTS_SUPPORT_CAPTURED_FILE_H

#include <string>

namespace listdemo::testing {

// Reads the whole file at `path`, then removes it.
std::string take_captured_file(const std::string& path);

}  // namespace listdemo::testing

#endif  // LISTDEMO_TESTS_SUPPORT_CAPTURED_FILE_H
