#!/usr/bin/env bash
# Proves: the program cross-built for 64-bit Windows passes its tests under Wine.
# Tier: gate
# Needs: windows wine
# Alone: checks/35-windows.sh
# The build also makes the Wine prefix (build/windows/wine) on its first run.
source "$(dirname "$0")/../scripts/check-start"
# Wine's server outlives the last test by a few seconds: stop it, however
# the tests end, rather than leave it running.
export WINEPREFIX="$PWD/build/windows/wine"
trap 'wineserver --kill 2>/dev/null || true; wineserver --wait' EXIT
cmake --workflow --preset windows
