#!/usr/bin/env bash
source "$(dirname "$(realpath "$0")")/../scripts/lib/common.sh"
no_arguments checks/clang-tidy.sh "$@"
cd "$listdemo_root"
# Only the compile commands are needed, from the analysis preset's clang
# configuration, so that clang-tidy reads exactly the flags clang would.
cmake --preset analysis >/dev/null
echo "clang-tidy: every source, which takes minutes; the findings are shown at the end"
status=0
run-clang-tidy -quiet -p build/analysis \
  >build/analysis/clang-tidy.log 2>&1 || status=$?
# The counts of warnings clang-tidy was told to leave alone (third-party
# headers, unlisted checks) say nothing; everything else is shown.
sed 's/\x1b\[[0-9;]*m//g' build/analysis/clang-tidy.log |
  grep -v ' warnings\? generated\.$' || true
if ((status != 0)); then
  echo "clang-tidy: findings above"
  exit "$status"
fi
echo "clang-tidy: clean"
