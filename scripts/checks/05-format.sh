#!/usr/bin/env bash
# Every tracked C++ file is as the checked-in .clang-format lays it out.
# To mend: clang-format-14 -i on the files named.
set -euo pipefail
git ls-files -z '*.cc' '*.h' | xargs -0 clang-format-14 --dry-run -Werror
echo "formatting: clean"
