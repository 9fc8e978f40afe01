#!/usr/bin/env bash
# Proves: the whole suite passes under AddressSanitizer, LeakSanitizer and UBSan.
# Tier: quick
# Alone: scripts/checks/20-sanitize.sh
source "$(dirname "$0")/../check-start"
cmake --workflow --preset sanitize
