// Raising a named error.
#include "errors/named_error.h"

namespace listdemo {

// Out of line, so that the throwing code stays off the callers' fast paths.
void raise(const named_error& id, const char* message) {
  throw error_occurrence(id, message);
}

}  // namespace listdemo
