// The element of a singly linked list of integers.
#ifndef LISTDEMO_DEMO_CELL_H
#define LISTDEMO_DEMO_CELL_H

#include <cstdint>

namespace listdemo {

struct cell;

// A reference to a cell; null is no cell.
using link = cell*;

struct cell {
  std::int32_t value;
  link next;
};

// Takes storage for one cell from the heap, with `next` null and `value`
// left for the creator to set. Cells are never given back. An exhausted
// heap raises storage_error.
link create_cell();

}  // namespace listdemo

#endif  // LISTDEMO_DEMO_CELL_H
