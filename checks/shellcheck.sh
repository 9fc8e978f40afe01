#!/usr/bin/env bash
# The scripts are the files of the work tree that git does not ignore and
# that start with a bash line, and scripts/lib/common.sh, which the checks
# source. An exception is written beside its line, with its reason;
# .shellcheckrc lets ShellCheck follow what the checks source.
source "$(dirname "$(realpath "$0")")/../scripts/lib/common.sh"
no_arguments checks/shellcheck.sh "$@"
cd "$listdemo_root"
files=$(git ls-files --cached --others --exclude-standard)
scripts=()
while IFS= read -r file; do
  if [[ -f $file ]] && head -n 1 -- "$file" | grep -aq '^#!.*bash'; then scripts+=("$file"); fi
done <<<"$files"
((${#scripts[@]} > 0)) || { echo "shellcheck: no script found" >&2; exit 1; }
shellcheck "${scripts[@]}" scripts/lib/common.sh
# Each is run by its name, as the docs write it.
for script in "${scripts[@]}"; do
  [[ -x $script ]] || { echo "shellcheck: $script cannot be run by its name (chmod +x)" >&2; exit 1; }
done
echo "shellcheck: ${#scripts[@]} scripts and scripts/lib/common.sh clean ($(shellcheck --version | sed -n 's/^version: //p'))"
