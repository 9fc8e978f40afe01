#!/usr/bin/env bash
# The folders are the program's layers, lowest first (the table below); a
# unit test (x_test.cc) may also include the test support in tests/.
# Nothing in the program includes from tests/ or bench/, which stand above
# everything, and an include from a folder with no rank fails too.
source "$(dirname "$(realpath "$0")")/../scripts/lib/common.sh"
no_arguments checks/layering.sh "$@"
cd "$listdemo_root"

declare -A rank=([errors]=1 [textout]=2 [demo]=3 [frame]=4 [tests]=5 [bench]=5)

upward=0
while IFS= read -r -d '' file; do
  from=${rank[${file%%/*}]}
  while IFS= read -r included; do
    folder=${included%%/*}
    to=${rank[$folder]:-}
    if [[ -z $to ]]; then
      echo "$file includes $included, from no folder with a layer" >&2
      upward=1
      continue
    fi
    allowed=$from
    [[ $file == *_test.cc && $folder == tests ]] && allowed=5
    if ((to > allowed)); then
      echo "$file includes $included, a layer above it" >&2
      upward=1
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find "${!rank[@]}" -type f \( -name '*.cc' -o -name '*.h' \) -print0)

if ((upward)); then
  echo "layering: includes above that point up" >&2
  exit 1
fi
echo "layering: every include points down or across ($(for f in errors textout demo frame; do printf '%s ' "$f"; done | sed 's/ $//; s/ / < /g'))"
