#!/usr/bin/env bash
source "$(dirname "$(realpath "$0")")/../scripts/lib/common.sh"
no_arguments checks/release.sh "$@"
cd "$listdemo_root"
cmake --workflow --preset release
# A line of its own last: CMake passes over a standard output it cannot
# write, and the check would pass unseen.
echo "release: every test passed"
