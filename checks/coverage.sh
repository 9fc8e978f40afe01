#!/usr/bin/env bash
# coverage.sh LAYER...
#
# The program is its layers' folders (cmake/layers.cmake), built with gcc
# --coverage. gcovr's own gates judge it: 100 is reached only when not one
# line or branch is missed, and a report with no lines fails. A branch no
# run can take is left out where it stands, by GCOVR_EXCL_BR_LINE on its
# line and the reason in the comment above. The two tables name, file by
# file, the lines never run and the lines with a branch never taken. The
# HTML report is build/coverage/report/index.html.
source "$(dirname "$(realpath "$0")")/../scripts/lib/common.sh"
(($# > 0)) || usage "checks/coverage.sh LAYER..."
cd "$listdemo_root"
filters=()
for layer in "$@"; do filters+=(--filter "$layer/"); done
# Counters left by an earlier run would be added to this one's.
if [[ -d build/coverage ]]; then find build/coverage -name '*.gcda' -delete; fi
cmake --workflow --preset coverage

report=build/coverage/report
rm -rf "$report"
mkdir -p "$report"
gcovr --root . --txt "$report/lines.txt" "${filters[@]}" --exclude '.*_test\.cc' \
  --json "$report/coverage.json" --html-details "$report/index.html" \
  build/coverage
cat "$report/lines.txt"
# Not every gcovr fails a report of no line, which misses none: the lines
# counted must be some.
lines=$(sed -n 's/^TOTAL  *\([0-9][0-9]*\) .*/\1/p' "$report/lines.txt")
if [[ ! $lines =~ ^[0-9]+$ ]] || ((lines == 0)); then
  echo "coverage: gcovr counted no line of the program (TOTAL: ${lines:-not found}), so none was measured" >&2
  exit 1
fi
# gcovr 7 asks for the branch table by --txt-metric; gcovr 5 knows only
# --branches, which 7 still takes but warns of.
help=$(gcovr --help)
branch_table=(--branches)
if [[ $help == *--txt-metric* ]]; then branch_table=(--txt-metric branch); fi
gcovr --add-tracefile "$report/coverage.json" --txt "${branch_table[@]}" \
  --print-summary --fail-under-line 100 --fail-under-branch 100
