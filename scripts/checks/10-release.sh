#!/usr/bin/env bash
# The release program and every unit and whole-process test against it.
source "$(dirname "$0")/../check-start"
cmake --workflow --preset release
