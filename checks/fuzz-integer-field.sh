#!/usr/bin/env bash
# With AddressSanitizer and UBSan, for 30 seconds (the fuzz preset's
# LISTDEMO_FUZZ_SECONDS), from the checked-in extremes: the fuzz preset's
# one test.
source "$(dirname "$(realpath "$0")")/../scripts/lib/common.sh"
no_arguments checks/fuzz-integer-field.sh "$@"
cd "$listdemo_root"
cmake --workflow --preset fuzz
# A line of its own last: CMake passes over a standard output it cannot
# write, and the check would pass unseen.
echo "fuzz: no field differs from the oracle's"
