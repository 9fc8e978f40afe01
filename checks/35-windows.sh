#!/usr/bin/env bash
# Proves: the program cross-built for 64-bit Windows passes its tests under Wine.
# Tier: gate
# Needs: windows wine
# Alone: checks/35-windows.sh
# The build also makes the Wine prefix (build/windows/wine) on its first run.
source "$(dirname "$0")/../scripts/check-start"
# shellcheck source=../scripts/lib/common.sh
source scripts/lib/common.sh
use_wine_prefix "$PWD/build/windows/wine"
cmake --workflow --preset windows
# A line of its own last: CMake passes over a standard output it cannot
# write, and the check would pass unseen.
echo "windows: every test passed under Wine"
