// The program's own libraries in a build whose heap can be told to refuse
// a given cell, and then everything after it.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/child_process.h"
#include "tests/support/expected_output.h"
#include "tests/support/same_output.h"

namespace listdemo::testing {
namespace {

const std::string program = LISTDEMO_HEAP_FAULTS_PROGRAM_PATH;
const std::string shipped_program = LISTDEMO_PROGRAM_PATH;

// It writes what the program as shipped writes, write for write.
TEST(HeapRefusalTest, UnrefusedBuildIsTheSameProgram) {
  // With LISTDEMO_REFUSE_CELL unset, the wrapper's refused cell stays 0, a number its request
  // count, which starts at 1, does not match.
  const child_result result = run_program({}, program);
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_PRED_FORMAT3(same_writes, result.out.writes,
                      run_program({}, shipped_program).out.writes,
                      "the program as shipped");
  EXPECT_TRUE(result.err.bytes.empty()) << as_literal(result.err.bytes);
}

TEST(HeapRefusalTest, RefusedCellIsReportedEvenWhenTheHeapStaysShut) {
  const struct {
    int cell;
    // Lines complete before the refusal: cells 1 and 2 are both requested before the second line
    // is out, cell 3 only after it.
    std::string output;
  } cases[] = {
      {1, demo_lines(1)},
      {2, demo_lines(1)},
      {3, demo_lines(2)},
  };
  case_sweep runs;
  for (const auto& c : cases) {
    // "0" refuses that one request and lets later ones through; "1" fails every later malloc too,
    // the C++ runtime's included, so the report must get out without new heap.
    for (const char* later : {"0", "1"}) {
      const std::string row =
          "cell " + std::to_string(c.cell) + ", later " + later;
      child_setup setup;
      setup.environment = {"LISTDEMO_REFUSE_CELL=" + std::to_string(c.cell),
                           std::string("LISTDEMO_REFUSE_LATER=") + later};
      const child_result result = run_program(setup, program);
      // Status 1 with signal 0 means the refusal ended in an ordinary failing exit, not an abort.
      runs.expect_eq(result.exit_status, 1, row, "exit status");
      runs.expect_eq(result.signal, 0, row, "signal");
      runs.expect(same_bytes(result.out.bytes, c.output, expected_output_file),
                  row, "standard output");
      // Compared write by write, so a report split differently fails even when its bytes agree.
      runs.expect(
          same_report(result.err.writes, storage_report, expected_output_file),
          row, "the report");
    }
  }
  EXPECT_PRED_FORMAT1(every_case_agrees, runs);
}

}  // namespace
}  // namespace listdemo::testing
