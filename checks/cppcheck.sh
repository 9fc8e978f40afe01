#!/usr/bin/env bash
# As a whole program, so that it can also name functions nothing calls.
# What is left out, and why, is in scripts/cppcheck-suppressions.txt.
source "$(dirname "$(realpath "$0")")/../scripts/lib/common.sh"
no_arguments checks/cppcheck.sh "$@"
cd "$listdemo_root"
# The compile commands of every target, fuzzer included (analysis preset).
cmake --preset analysis >/dev/null
cppcheck --project=build/analysis/compile_commands.json --std=c++20 \
  --enable=all --library=googletest --library=posix --inline-suppr \
  --suppressions-list=scripts/cppcheck-suppressions.txt \
  --error-exitcode=1 --quiet \
  --template='{file}:{line}: {severity} ({id}): {message}'
echo "cppcheck: clean"
