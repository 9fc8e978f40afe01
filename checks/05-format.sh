#!/usr/bin/env bash
# Proves: every tracked C++ file is laid out as .clang-format says.
# Tier: quick
# Needs: format
# Alone: checks/05-format.sh
# With whichever clang-format Debian installs (14 on Debian 12, 19 on 13):
# the code is kept so that both lay it out alike. To mend: clang-format -i
# on the files named.
source "$(dirname "$0")/../scripts/check-start"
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
