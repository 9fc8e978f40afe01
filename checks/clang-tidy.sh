#!/usr/bin/env bash
source "$(dirname "$(realpath "$0")")/../scripts/lib/common.sh"
no_arguments checks/clang-tidy.sh "$@"
cd "$listdemo_root"
# Only the compile commands are needed, from the analysis preset's clang
# configuration, so that clang-tidy reads exactly the flags clang would.
cmake --preset analysis >/dev/null
# A database without a source would leave clang-tidy nothing to find.
sources=$(grep -c '"file":' build/analysis/compile_commands.json || (($? == 1)))
if ((sources == 0)); then
  echo "clang-tidy: build/analysis/compile_commands.json names no source, so none was checked" >&2
  exit 1
fi
echo "clang-tidy: $sources sources, which takes minutes; the findings are shown at the end"
log=build/analysis/clang-tidy.log
status=0
run_logged "$log" run-clang-tidy -quiet -p build/analysis || status=$?
# The counts of warnings clang-tidy was told to leave alone (third-party
# headers, unlisted checks) say nothing; everything else is shown.
sed -e 's/\x1b\[[0-9;]*m//g' -e '/ warnings\? generated\.$/d' "$log"
if ((status != 0)); then
  echo "clang-tidy: findings above"
  exit "$status"
fi
echo "clang-tidy: $sources sources clean"
