// The program's own libraries in a build whose heap can be told to refuse
// a given cell, and then everything after it.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/child_process.h"
#include "tests/support/expected_output.h"

namespace listdemo::testing {
namespace {

const std::string program = LISTDEMO_HEAP_FAULTS_PROGRAM_PATH;

// With no cell named in the environment the plan keeps 0, and the request count is already 1 at
// its first comparison, so nothing is refused.
TEST(HeapRefusalTest, UnrefusedBuildIsTheSameProgram) {
  const child_result result = run_program({}, program);
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.out.writes, demo_writes);
  EXPECT_TRUE(result.err.bytes.empty());
}

TEST(HeapRefusalTest, RefusedCellIsReportedEvenWhenTheHeapStaysShut) {
  // Cells 1 and 2 are both requested before the second line goes out, so losing either leaves one
  // line; cell 3 is requested after it, so two remain.
  const struct {
    int cell;
    std::string output;
  } cases[] = {
      {1, demo_lines(1)},
      {2, demo_lines(1)},
      {3, demo_lines(2)},
  };
  for (const auto& c : cases) {
    // With 0 only the chosen request fails; with 1 every later malloc fails too, so the report has
    // to get out without new heap memory.
    for (const char* later : {"0", "1"}) {
      SCOPED_TRACE("cell " + std::to_string(c.cell) + ", later " + later);
      child_setup setup;
      setup.environment = {"LISTDEMO_REFUSE_CELL=" + std::to_string(c.cell),
                           std::string("LISTDEMO_REFUSE_LATER=") + later};
      const child_result result = run_program(setup, program);
      EXPECT_EQ(result.exit_status, 1);
      EXPECT_EQ(result.signal, 0);
      EXPECT_EQ(result.out.bytes, c.output);
      EXPECT_EQ(result.err.bytes, storage_report);
      // As many writes as characters: the report leaves one character at a time.
      EXPECT_EQ(result.err.writes.size(), storage_report.size());
    }
  }
}

}  // namespace
}  // namespace listdemo::testing
