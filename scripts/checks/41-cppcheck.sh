#!/usr/bin/env bash
# cppcheck over every source of the project, as a whole program (so that it
# can also name functions nothing calls). What is left out, and why, is in
# scripts/cppcheck-suppressions.txt.
set -euo pipefail
cmake -S . -B build/analysis -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DLISTDEMO_FUZZ=ON \
  -DLISTDEMO_STATIC_PIE=OFF >/dev/null
cppcheck --project=build/analysis/compile_commands.json --std=c++20 \
  --enable=all --library=googletest --library=posix --inline-suppr \
  --suppressions-list=scripts/cppcheck-suppressions.txt \
  --error-exitcode=1 --quiet \
  --template='{file}:{line}: {severity} ({id}): {message}'
echo "cppcheck: clean"
