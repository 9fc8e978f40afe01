#!/usr/bin/env bash
# Proves: every tracked C++ file is laid out as .clang-format says.
# Tier: quick
# Needs: format
# Alone: checks/05-format.sh
# With whichever clang-format Debian installs (14 on Debian 12, 19 on 13):
# the code is kept so that both lay it out alike. To mend: clang-format -i
# on the files named.
source "$(dirname "$0")/../scripts/check-start"
git ls-files -z '*.cc' '*.h' | xargs -0 clang-format --dry-run -Werror
echo "formatting: clean ($(clang-format --version | grep -o 'version [0-9.]*'))"
