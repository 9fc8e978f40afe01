#!/usr/bin/env bash
# Proves: the Debian package holds what it should, is lintian-clean, and installs, runs and purges cleanly.
# Tier: gate
# Needs: package fresh-machine
# Alone: checks/62-package.sh
# What it should hold: the program, its manual, README and licence, and
# nothing else; lintian may warn only where the package explains why. It
# is installed on a bare Debian 13 (scripts/fresh-debian).
source "$(dirname "$0")/../scripts/check-start"
cmake --preset release >/dev/null
cmake --build --preset release

stage=build/release/install-check
rm -rf "$stage"
cmake --install build/release --prefix "$PWD/$stage" >/dev/null
staged=$(cd "$stage" && find . -type f | LC_ALL=C sort)
wanted='./bin/list_demo
./share/doc/list-demo/LICENSE
./share/doc/list-demo/README.md
./share/man/man1/list_demo.1.gz'
if [[ $staged != "$wanted" ]]; then
  diff <(echo "$wanted") <(echo "$staged") >&2 || true
  echo "cmake --install: not the files wanted (< wanted, > installed)" >&2
  exit 1
fi
echo "cmake --install: the program, its manual, README and licence alone"

cpack --preset deb
package=$(scripts/shipped-files deb)
dpkg-deb --info "$package"
dpkg-deb --contents "$package"
# Overridden tags are shown with their reasons, but counted apart: lintian's
# own --fail-on would count them as well when they are shown.
lintian --fail-on none --show-overrides "$package" >build/release/packages/lintian.log 2>&1
grep -v '^running with root privileges' build/release/packages/lintian.log || true
if grep -q '^[EW]:' build/release/packages/lintian.log; then
  echo "lintian: errors or warnings above" >&2
  exit 1
fi
echo "lintian: no error, no warning that the package does not explain"

# The tested build's own output is what the installed program must write.
expected=build/release/packages/expected-output
build/release/list_demo >"$expected"
scripts/fresh-debian trixie \
  --bind "$PWD/build/release/packages" /mnt/packages \
  --bind "$PWD/scripts" /mnt/scripts \
  -- bash /mnt/scripts/package-round-trip \
  "/mnt/packages/$(basename "$package")" /mnt/packages/expected-output
