#!/usr/bin/env bash
# The program's layers, lowest first; a file includes only from its own
# layer or one below it:
#
#   1 errors       frame/named_error.h and .cc
#   2 text output  textout/
#   3 demo         demo/
#   4 run frame    frame/, all but the errors (start-up, shut-down, the
#                  failure report and main)
#
# The errors live in frame/ but are their own layer, below the rest. A unit
# test (x_test.cc) stands in its file's layer and may also include the test
# support in tests/; tests/ and bench/ stand above everything. Nothing in the
# program includes from tests/ or bench/.
set -euo pipefail
cd "$(dirname "$0")/../.."

layer_names=("" "errors" "text output" "demo" "run frame" "tests")

layer_of() {
  case $1 in
    frame/named_error.h | frame/named_error.cc | frame/named_error_test.cc) echo 1 ;;
    textout/*) echo 2 ;;
    demo/*) echo 3 ;;
    frame/*) echo 4 ;;
    tests/* | bench/*) echo 5 ;;
    *) echo 0 ;;
  esac
}

upward=0
while IFS= read -r -d '' file; do
  from=$(layer_of "$file")
  while IFS= read -r included; do
    to=$(layer_of "$included")
    allowed=$from
    # A unit test may reach the test support.
    [[ $file == *_test.cc && $to == 5 ]] && allowed=5
    if ((to > allowed)); then
      echo "$file (${layer_names[from]}) includes $included" \
        "(${layer_names[to]}), a layer above it" >&2
      upward=1
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find demo textout frame tests bench -type f \( -name '*.cc' -o -name '*.h' \) -print0)

if ((upward)); then
  echo "layering: upward includes above" >&2
  exit 1
fi
echo "layering: every include points down or across"
