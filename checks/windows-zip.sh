#!/usr/bin/env bash
# windows-zip.sh TREE PACKAGES
#
# The windows preset's tree, TREE, and the zip the windows-zip preset makes
# of it in PACKAGES (checks/CMakeLists.txt names both from the presets).
# What it should hold, at its top: list_demo.exe, LICENSE.txt and
# README.txt, the two texts with CR LF line ends. Its program, run under
# Wine from the folder it was unpacked to, writes what the build's writes.
source "$(dirname "$(realpath "$0")")/../scripts/lib/common.sh"
(($# == 2)) || usage "checks/windows-zip.sh TREE PACKAGES"
tree=$1 packages=$2
cd "$listdemo_root"
cmake --preset windows >/dev/null
cmake --build --preset windows
# Made into an empty folder, so that the one zip there is this one.
rm -rf "$packages"
cpack --preset windows-zip

archive=$(the_one_file "$packages" '*.zip')
unzip -Z "$archive"
members=$(unzip -Z1 "$archive" | LC_ALL=C sort)
wanted="LICENSE.txt
README.txt
list_demo.exe"
if [[ $members != "$wanted" ]]; then
  echo "the zip holds other files than these:" >&2
  echo "$wanted" >&2
  exit 1
fi

unpacked=$tree/zip-check
rm -rf "$unpacked"
mkdir -p "$unpacked/folder"
unzip -q "$archive" -d "$unpacked/folder"
for text in README.txt LICENSE.txt; do
  # Every line ends in CR LF: as many lines as lines ending in CR.
  lines=$(wc -l <"$unpacked/folder/$text")
  if ((lines == 0 || $(grep -c $'\r$' "$unpacked/folder/$text") != lines)); then
    echo "$text: not every line ends in CR LF" >&2
    exit 1
  fi
done

# In the tree's Wine prefix, which its build made.
under_wine=$PWD/cmake/under-wine
"$under_wine" "$tree" "$tree/list_demo.exe" >"$unpacked/expected"
# Started by name from the folder it was unpacked to, as a Windows user would.
(cd "$unpacked/folder" && "$under_wine" "$tree" list_demo.exe) >"$unpacked/output"
if ! cmp "$unpacked/output" "$unpacked/expected"; then
  echo "list_demo.exe from the zip wrote something else" >&2
  exit 1
fi
echo "list_demo.exe from the zip: $(wc -c <"$unpacked/output") bytes as the build writes"
