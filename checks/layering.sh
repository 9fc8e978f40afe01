#!/usr/bin/env bash
# layering.sh LAYER...
#
# The folders are the program's layers, lowest first, as the root
# CMakeLists.txt lists them and CTest passes them; a unit test (x_test.cc)
# may also include the test support in tests/support/. Nothing in the
# program includes from tests/ or bench/, which stand above everything,
# and an include from a folder with no rank fails too.
. "$(dirname "$(realpath "$0")")/../scripts/lib/common.sh"
line="checks/layering.sh LAYER..."
arguments "$line" 1 "" "$@"
cd "$listdemo_root"
declare -A rank=()
for layer in "$@"; do
  # A LAYER is a folder at the clone's top, by its name alone.
  if [[ ! $layer =~ ^[[:alnum:]_]+$ || ! -d $layer ]]; then
    echo "checks/layering.sh: no layer folder named $layer" >&2
    usage "$line"
  fi
  rank[$layer]=$((${#rank[@]} + 1))
done
top=$((${#rank[@]} + 1))
rank[tests]=$top rank[bench]=$top

mapfile -d '' files < <(find "${!rank[@]}" -type f \( -name '*.cc' -o -name '*.h' \) -print0)
wait "$!"  # find's own status: a folder that is not there fails
upward=0 includes=0
# Each include as its file and the path it names, a line each.
while read -r file included; do
  includes=$((includes + 1))
  folder=${included%%/*}
  to=${rank[$folder]:-}
  if [[ -z $to ]]; then
    echo "$file includes $included, from no folder with a layer" >&2
    upward=1
    continue
  fi
  allowed=${rank[${file%%/*}]}
  [[ $file == *_test.cc && $included == tests/support/* ]] && allowed=$top
  if ((to > allowed)); then
    echo "$file includes $included, a layer above it" >&2
    upward=1
  fi
done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' /dev/null "${files[@]}" |
  sed -E 's/^([^:]*):[^"]*"([^"]*)".*/\1 \2/')
wait "$!" || (($? == 1)) # grep's own status: a file it cannot read fails, no include at all is below

if ((upward)); then
  echo "layering: includes above that point up" >&2
  exit 1
fi
# No file, or no include read from them, is nothing checked, not a pass.
if ((includes == 0)); then
  echo "layering: no include found in ${#files[@]} C++ files of ${!rank[*]}, so none was checked" >&2
  exit 1
fi
order=$*
echo "layering: $includes includes in ${#files[@]} files point down or across (${order// / < })"
