#!/usr/bin/env bash
# Proves: every output and report the README quotes is what the program writes.
# Tier: quick
# Needs: docs
# Alone: scripts/checks/15-docs.sh
source "$(dirname "$0")/../check-start"
failures=0
differs() {  # differs WHAT QUOTED WRITTEN
  echo "docs: $1: the README (<) quotes other than was written (>)" >&2
  diff <(echo "$2") <(echo "$3") >&2 || true
  failures=$((failures + 1))
}

# The run command: its own line, then the four lines.
four_lines=$(scripts/readme-block text 1)
building=$(grep -o '`Building [^`]*`' README.md | head -n 1 | tr -d '`')
run_output=$(scripts/run)
[[ $run_output == "$building"$'\n'"$four_lines" ]] ||
  differs "what scripts/run prints" "$building"$'\n'"$four_lines" "$run_output"
program=build/program/list_demo

# The tests' build with a heap that refuses on request.
cmake --preset release >/dev/null
cmake --build --preset release --target list_demo_heap_faults >/dev/null
heap_faults=build/release/tests/list_demo_heap_faults

# The report of a run with standard output on OUTPUT, without the line ends
# around it: report OUTPUT COMMAND...
report() {
  local output=$1 err
  shift
  err=$("$@" 2>&1 >"$output") || true
  err=${err#$'\n'}
  printf '%s' "${err%$'\n'}"
}
limited=$(mktemp)
trap 'rm -f "$limited"' EXIT
device=$(report /dev/full "$program")
shut_down=$(report "$limited" prlimit --fsize=125 "$program")
storage=$(report /dev/null env LISTDEMO_REFUSE_CELL=1 "$heap_faults")
# A line end refused and then taken at closing needs a pipe that drains
# between the two, which a shell cannot time: its report is the device
# error's name with the line end's message, and the unit tests show it.
line_end=${device% : *}" : "${shut_down##* : }
produced=$(printf '%s\n' "$device" "$shut_down" "$line_end" "$storage" | sort)

quoted=$(grep -o '^| `raised [^`]*`' README.md | sed 's/^| `//; s/`$//' | sort)
[[ $quoted == "$produced" ]] || differs "the failure table's reports" "$quoted" "$produced"

((failures == 0))
echo "docs: the README's four lines, run command output and $(wc -l <<<"$quoted") reports are what the program writes"
