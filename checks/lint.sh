#!/usr/bin/env bash
# lint.sh format|shellcheck
#
# clang-format or ShellCheck over the files git knows here, tracked or new
# and not ignored: the C++ files, or the bash scripts (and the file they
# all source), each of which must also run by its name. No file found is
# a failure, never a clean pass.
. "$(dirname "$(realpath "$0")")/../scripts/lib/common.sh"
line="checks/lint.sh format|shellcheck"
arguments "$line" 1 1 "$@"
[[ $1 == format || $1 == shellcheck ]] || usage "$line"
cd "$listdemo_root"
known=$(git -c core.quotePath=off ls-files --cached --others --exclude-standard)
files=()
while IFS= read -r file; do
  [[ -f $file ]] || continue  # deleted, not yet committed
  case $1 in
    format) [[ $file != *.cc && $file != *.h ]] || files+=("$file") ;;
    shellcheck)
      first=
      IFS= read -r -n 128 first <"$file" || true
      [[ $first != '#!'*bash* ]] || files+=("$file")
      ;;
  esac
done <<<"$known"
if ((${#files[@]} == 0)); then
  echo "lint: git knows no file for $1 here, so none was checked" >&2
  exit 1
fi
if [[ $1 == format ]]; then
  exec clang-format --dry-run -Werror -- "${files[@]}"
fi
not_executable=$(find "${files[@]}" -maxdepth 0 ! -perm -u=x | paste -sd ' ')
if [[ -n $not_executable ]]; then
  echo "lint: these cannot be run by their names (chmod +x): $not_executable" >&2
  exit 1
fi
exec shellcheck -- "${files[@]}" scripts/lib/common.sh
