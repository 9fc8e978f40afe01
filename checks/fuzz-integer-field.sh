#!/usr/bin/env bash
# With AddressSanitizer and UBSan, for FUZZ_SECONDS (default 30), from the
# checked-in extremes. New inputs go to build/fuzz/corpus; a failing input
# is kept in build/fuzz/ and printed by the fuzzer.
source "$(dirname "$(realpath "$0")")/../scripts/lib/common.sh"
no_arguments checks/fuzz-integer-field.sh "$@"
cd "$listdemo_root"
cmake --preset fuzz
cmake --build --preset fuzz

work=build/fuzz/corpus
mkdir -p "$work"
ASAN_OPTIONS=exitcode=86 UBSAN_OPTIONS=exitcode=86:print_stacktrace=1 \
  build/fuzz/tests/fuzz/integer_field_fuzzer \
  -max_total_time="${FUZZ_SECONDS:-30}" -max_len=6 -timeout=10 \
  -print_final_stats=1 -artifact_prefix=build/fuzz/ \
  "$work" tests/fuzz/integer_field_corpus
