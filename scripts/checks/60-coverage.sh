#!/usr/bin/env bash
# Proves: the suite runs every line of the program and takes every branch.
# Tier: gate
# Needs: coverage
# Alone: scripts/checks/60-coverage.sh
# The program is errors/, textout/, demo/ and frame/, built with gcc
# --coverage; a branch never taken passes only when
# tests/coverage/unreachable_branches.txt names it with its reason. The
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
