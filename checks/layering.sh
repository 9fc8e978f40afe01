#!/usr/bin/env bash
# layering.sh LAYER...
#
# The folders are the program's layers, lowest first, as
# cmake/layers.cmake lists them and CTest passes them; a unit test
# (x_test.cc) may also include the test support in tests/. Nothing in the
# program includes from tests/ or bench/, which stand above everything,
# and an include from a folder with no rank fails too.
source "$(dirname "$(realpath "$0")")/../scripts/lib/common.sh"
(($# > 0)) || usage "checks/layering.sh LAYER..."
cd "$listdemo_root"

declare -A rank=()
for layer in "$@"; do rank[$layer]=$((${#rank[@]} + 1)); done
top=$((${#rank[@]} + 1))
rank[tests]=$top rank[bench]=$top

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
    [[ $file == *_test.cc && $folder == tests ]] && allowed=$top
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
order=$*
echo "layering: every include points down or across (${order// / < })"
