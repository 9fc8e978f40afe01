// Cells taken from the heap, one request each, never given back.
#include "demo/cell.h"

#include <cstdlib>

#include "errors/named_error.h"

namespace listdemo {

link create_cell() {
  // malloc rather than new: the heap is asked exactly once per cell, and a
  // refusal comes back as null for us to report, not as the runtime's own
  // exception.
  const link fresh = static_cast<link>(std::malloc(sizeof(cell)));
  if (fresh == nullptr) raise(storage_error, "heap exhausted");
  fresh->next = nullptr;
  return fresh;
}

}  // namespace listdemo
