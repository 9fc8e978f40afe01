#!/usr/bin/env bash
# With whichever clang-format Debian installs (14 on Debian 12, 19 on 13):
# the code is kept so that both lay it out alike. To mend: clang-format -i
# on the files named.
source "$(dirname "$(realpath "$0")")/../scripts/lib/common.sh"
no_arguments checks/format.sh "$@"
cd "$listdemo_root"
mapfile -d '' files < <(git ls-files -z -- '*.cc' '*.h')
wait "$!"  # git's own status: outside a repository it fails
# A tree where git tracks nothing (unpacked from an archive) has nothing to
# check, which is not clean.
if ((${#files[@]} == 0)); then
  echo "formatting: git tracks no C++ file here, so none was checked" >&2
  exit 1
fi
version=$(clang-format --version | grep -o 'version [0-9.]*')
clang-format --dry-run -Werror -- "${files[@]}"
echo "formatting: ${#files[@]} files clean ($version)"
