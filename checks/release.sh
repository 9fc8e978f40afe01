#!/usr/bin/env bash
source "$(dirname "$(realpath "$0")")/../scripts/lib/common.sh"
no_arguments checks/release.sh "$@"
cd "$listdemo_root"
cmake --workflow --preset release
