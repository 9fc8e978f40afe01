#!/usr/bin/env bash
# Proves: libFuzzer finds no integer field that differs from the oracle's.
# Tier: gate
# Needs: analysis
# Alone: [FUZZ_SECONDS=N] checks/30-fuzz-integer-field.sh
# With AddressSanitizer and UBSan, for FUZZ_SECONDS (default 30), from the
# checked-in extremes. New inputs go to build/fuzz/corpus; a failing input
# is kept in build/fuzz/ and printed by the fuzzer.
source "$(dirname "$0")/../scripts/check-start"
cmake --preset fuzz
cmake --build --preset fuzz

work=build/fuzz/corpus
mkdir -p "$work"
seconds=${FUZZ_SECONDS:-30}
ASAN_OPTIONS=exitcode=86 UBSAN_OPTIONS=exitcode=86:print_stacktrace=1 \
  build/fuzz/tests/fuzz/integer_field_fuzzer \
  -max_total_time="$seconds" -max_len=6 -timeout=10 \
  -print_final_stats=1 -artifact_prefix=build/fuzz/ \
  "$work" tests/fuzz/integer_field_corpus
echo "fuzz: no field in $seconds seconds differs from the oracle's"
