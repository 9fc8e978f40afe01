#!/usr/bin/env bash
# The build also makes the Wine prefix (build/windows/wine) on its first run.
source "$(dirname "$(realpath "$0")")/../scripts/lib/common.sh"
no_arguments checks/windows.sh "$@"
cd "$listdemo_root"
# Wine's server outlives the last test by a few seconds: stop it, however
# the tests end, rather than leave it running.
export WINEPREFIX="$PWD/build/windows/wine"
trap 'wineserver --kill 2>/dev/null || true; wineserver --wait' EXIT
cmake --workflow --preset windows
