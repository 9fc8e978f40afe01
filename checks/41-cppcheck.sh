#!/usr/bin/env bash
# Proves: cppcheck finds nothing in the whole program, read as one.
# Tier: gate
# Needs: analysis
# Alone: checks/41-cppcheck.sh
# As a whole program, so that it can also name functions nothing calls.
# What is left out, and why, is in scripts/cppcheck-suppressions.txt.
source "$(dirname "$0")/../scripts/check-start"
# The compile commands of every target, fuzzer included (analysis preset).
cmake --preset analysis >/dev/null
cppcheck --project=build/analysis/compile_commands.json --std=c++20 \
  --enable=all --library=googletest --library=posix --inline-suppr \
  --suppressions-list=scripts/cppcheck-suppressions.txt \
  --error-exitcode=1 --quiet \
  --template='{file}:{line}: {severity} ({id}): {message}'
echo "cppcheck: clean"
