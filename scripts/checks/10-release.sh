#!/usr/bin/env bash
# The release program and every unit and whole-process test against it.
set -euo pipefail
cmake --preset release -DBUILD_TESTING=ON
cmake --build --preset release -j "$(nproc)"
ctest --preset release -j "$(nproc)"
