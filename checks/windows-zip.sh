#!/usr/bin/env bash
# windows-zip.sh TREE CPACK_CONFIG PROGRAM
#
# The zip of the Windows tree TREE, made with its CPACK_CONFIG into an
# empty folder of the tree's. What it should hold, at its top:
# list_demo.exe, LICENSE.txt and README.txt, the two texts with CR LF line
# ends. Its program, run under Wine from the folder it was unpacked to,
# writes what the tree's PROGRAM writes, of the size README.txt states.
. "$(dirname "$(realpath "$0")")/../scripts/lib/common.sh"
arguments "checks/windows-zip.sh TREE CPACK_CONFIG PROGRAM" 3 3 "$@"
tree=$1 config=$2 program=$3
cd "$listdemo_root"
work=$tree/zip-check
rm -rf "$work"
mkdir -p "$work"
# Made into an empty folder, so that the one zip there is this one.
cpack --config "$config" -B "$work/packages" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2 && exit 1; }

archives=("$work"/packages/*.zip)
[[ ${#archives[@]} == 1 && -f ${archives[0]} ]] ||
  { echo "cpack made not one zip but: ${archives[*]}" >&2 && exit 1; }
archive=${archives[0]}
wanted='LICENSE.txt
README.txt
list_demo.exe'
if ! diff <(echo "$wanted") <(unzip -Z1 "$archive" | LC_ALL=C sort) >&2; then
  echo "$archive: not the files wanted (< wanted, > found)" >&2
  exit 1
fi

mkdir -p "$work/folder"
unzip -q "$archive" -d "$work/folder"
for text in README.txt LICENSE.txt; do
  # Some lines, and none that does not end in CR LF.
  if [[ ! -s $work/folder/$text ]] || grep -qv $'\r$' "$work/folder/$text"; then
    echo "$text: not every line ends in CR LF" >&2
    exit 1
  fi
done

# In the tree's Wine prefix, which its build made.
under_wine=$PWD/cmake/under-wine
"$under_wine" "$tree" "$program" >"$work/expected"
# Started by name from the folder it was unpacked to, as a Windows user would.
(cd "$work/folder" && "$under_wine" "$tree" list_demo.exe) >"$work/output"
if ! cmp "$work/output" "$work/expected"; then
  echo "list_demo.exe from the zip wrote something else" >&2
  exit 1
fi
# The README beside it states that size.
bytes=$(wc -c <"$work/output")
grep -q "they are $bytes bytes" "$work/folder/README.txt" ||
  { echo "README.txt does not say that a run writes $bytes bytes, as list_demo.exe did" >&2 && exit 1; }
echo "list_demo.exe from the zip: $bytes bytes as the build writes, as README.txt says"
