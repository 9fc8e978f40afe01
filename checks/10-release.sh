#!/usr/bin/env bash
# Proves: the release program passes every unit and whole-process test.
# Tier: quick
# Alone: checks/10-release.sh
source "$(dirname "$0")/../scripts/check-start"
cmake --workflow --preset release
# A line of its own last: CMake passes over a standard output it cannot
# write, and the check would pass unseen.
echo "release: every test passed"
