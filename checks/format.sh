#!/usr/bin/env bash
# With whichever clang-format Debian installs (14 on Debian 12, 19 on 13):
# the code is kept so that both lay it out alike. To mend: clang-format -i
# on the files named.
source "$(dirname "$(realpath "$0")")/../scripts/lib/common.sh"
no_arguments checks/format.sh "$@"
cd "$listdemo_root"
git ls-files -z '*.cc' '*.h' | xargs -0 clang-format --dry-run -Werror
echo "formatting: clean ($(clang-format --version | grep -o 'version [0-9.]*'))"
