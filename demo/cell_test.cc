// A cell as created.
#include "demo/cell.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace listdemo {
namespace {

TEST(CellTest, CreatedCellHasNoSuccessor) {
  const link fresh = create_cell();
  EXPECT_EQ(fresh->next, nullptr);
  // Cells are never given back; this one is released only to keep the test
  // process tidy.
  std::free(fresh);
}

}  // namespace
}  // namespace listdemo
