#!/usr/bin/env bash
# Proves: the suite passes under AddressSanitizer, LeakSanitizer and UBSan, all but the refusing heap's tests (its build must be static, which the sanitizers' runtimes cannot be) and the hardening test (which reads the release program).
# Tier: quick
# Alone: checks/20-sanitize.sh
source "$(dirname "$0")/../scripts/check-start"
cmake --workflow --preset sanitize
# A line of its own last: CMake passes over a standard output it cannot
# write, and the check would pass unseen.
echo "sanitize: every test passed under AddressSanitizer, LeakSanitizer and UBSan"
