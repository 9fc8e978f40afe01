#!/usr/bin/env bash
# The whole test suite again, built with AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer. Any report ends its process with status 86
# (the test preset sets it), which no test expects, so a report in a test
# process or in any child it starts fails the run, even when the child's
# standard error is closed or compared byte for byte.
source "$(dirname "$0")/../check-start"
cmake --workflow --preset sanitize
