#!/usr/bin/env bash
# Coverage of the program's own code (errors/, textout/, demo/, frame/; not the
# tests, not the benchmarks) by the whole test suite, built with gcc
# --coverage (preset coverage). Every child the tests start keeps its
# counters: the programs under a file-size limit or with a refused heap
# lift the fault at exit (tests/coverage/keep_counters_at_exit.cc), and
# forked children write theirs before they end (end_child). Fails when a
# line of the program is never run, or a branch is never taken and not
# named, with its reason, in tests/coverage/unreachable_branches.txt. The
# HTML report is build/coverage/report/index.html.
source "$(dirname "$0")/../check-start"
# Counters left by an earlier run would be added to this one's.
if [[ -d build/coverage ]]; then find build/coverage -name '*.gcda' -delete; fi
cmake --workflow --preset coverage

report=build/coverage/report
rm -rf "$report"
mkdir -p "$report"
gcovr --root . --filter errors/ --filter textout/ --filter demo/ --filter frame/ \
  --exclude '.*_test\.cc' \
  --json "$report/coverage.json" --html-details "$report/index.html" \
  --print-summary build/coverage
python3 scripts/coverage_gaps.py "$report/coverage.json" \
  tests/coverage/unreachable_branches.txt
