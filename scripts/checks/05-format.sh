#!/usr/bin/env bash
# Every tracked C++ file is as the checked-in .clang-format lays it out.
# Checked with whichever clang-format Debian installs (14 on Debian 12, 19 on
# Debian 13): the code is kept so that both lay it out alike, and CI runs
# this check under both (the fresh-machine check runs it on Debian 13).
# To mend: clang-format -i on the files named.
source "$(dirname "$0")/../check-start"
git ls-files -z '*.cc' '*.h' | xargs -0 clang-format --dry-run -Werror
echo "formatting: clean ($(clang-format --version | grep -o 'version [0-9.]*'))"
