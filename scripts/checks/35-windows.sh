#!/usr/bin/env bash
# The same program cross-built for 64-bit Windows with mingw-w64, and its
# unit and whole-process tests run under Wine. The build also makes the
# Wine prefix (build/windows/wine) on its first run.
source "$(dirname "$0")/../check-start"
# Wine's server outlives the last test by a few seconds: stop it, however
# the tests end, rather than leave it running.
export WINEPREFIX="$PWD/build/windows/wine"
trap 'wineserver --kill 2>/dev/null || true; wineserver --wait' EXIT
cmake --workflow --preset windows
