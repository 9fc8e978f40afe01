#!/usr/bin/env bash
# The build also makes the Wine prefix (build/windows/wine) on its first run.
source "$(dirname "$(realpath "$0")")/../scripts/lib/common.sh"
no_arguments checks/windows.sh "$@"
cd "$listdemo_root"
use_wine_prefix "$PWD/build/windows/wine"
cmake --workflow --preset windows
# A line of its own last: CMake passes over a standard output it cannot
# write, and the check would pass unseen.
echo "windows: every test passed under Wine"
