#!/usr/bin/env bash
source "$(dirname "$(realpath "$0")")/../scripts/lib/common.sh"
no_arguments checks/sanitize.sh "$@"
cd "$listdemo_root"
cmake --workflow --preset sanitize
