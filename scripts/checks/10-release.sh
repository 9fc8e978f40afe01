#!/usr/bin/env bash
# Proves: the release program passes every unit and whole-process test.
# Tier: quick
# Alone: scripts/checks/10-release.sh
source "$(dirname "$0")/../check-start"
cmake --workflow --preset release
