#!/usr/bin/env bash
# The integer field builder under libFuzzer, with AddressSanitizer and UBSan,
# for a bounded time, starting from the checked-in extremes. New inputs go to
# a scratch corpus in the build tree; a failing input is kept there too and
# printed by the fuzzer.
source "$(dirname "$0")/../check-start"
cmake --preset fuzz
cmake --build --preset fuzz

work=build/fuzz/corpus
mkdir -p "$work"
ASAN_OPTIONS=exitcode=86 UBSAN_OPTIONS=exitcode=86:print_stacktrace=1 \
  build/fuzz/tests/fuzz/integer_field_fuzzer \
  -max_total_time="${FUZZ_SECONDS:-30}" -max_len=6 -timeout=10 \
  -print_final_stats=1 -artifact_prefix=build/fuzz/ \
  "$work" tests/fuzz/integer_field_corpus
