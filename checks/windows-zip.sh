#!/usr/bin/env bash
# What it should hold: list_demo.exe, LICENSE.txt and README.txt, the two
# texts with CR LF line ends. The program is run under Wine.
source "$(dirname "$(realpath "$0")")/../scripts/lib/common.sh"
no_arguments checks/windows-zip.sh "$@"
cd "$listdemo_root"
cmake --preset windows >/dev/null
cmake --build --preset windows
cpack --preset windows-zip

archive=$(scripts/shipped-files zip)
top=$(basename "$archive" .zip)  # the folder the zip unpacks to
unzip -Z "$archive"
members=$(unzip -Z1 "$archive" | LC_ALL=C sort)
wanted="$top/LICENSE.txt
$top/README.txt
$top/list_demo.exe"
if [[ $members != "$wanted" ]]; then
  echo "the zip holds other files than these:" >&2
  echo "$wanted" >&2
  exit 1
fi

unpacked=build/windows/zip-check
rm -rf "$unpacked"
unzip -q "$archive" -d "$unpacked"
folder=$unpacked/$top
for text in README.txt LICENSE.txt; do
  # Every line ends in CR LF: as many lines as lines ending in CR.
  lines=$(wc -l <"$folder/$text")
  if ((lines == 0 || $(grep -c $'\r$' "$folder/$text") != lines)); then
    echo "$text: not every line ends in CR LF" >&2
    exit 1
  fi
done

use_wine_prefix "$PWD/build/windows/wine"
under_wine=$PWD/cmake/under-wine
"$under_wine" "$WINEPREFIX" build/windows/list_demo.exe >"$unpacked/expected"
# Started by name from the folder it was unpacked to, as a Windows user would.
(cd "$folder" && "$under_wine" "$WINEPREFIX" list_demo.exe) >"$unpacked/output"
if ! cmp "$unpacked/output" "$unpacked/expected"; then
  echo "list_demo.exe from the zip wrote something else" >&2
  exit 1
fi
echo "list_demo.exe from the zip: $(wc -c <"$unpacked/output") bytes as the build writes"
