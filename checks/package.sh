#!/usr/bin/env bash
# package.sh TREE CPACK_CONFIG ARCHITECTURE LINK [PROGRAM]
#
# The Debian package of the tree TREE, made with its CPACK_CONFIG into an
# empty folder of the tree's: it holds the program, its manual, README,
# changelog and copyright, and lintian's notes, and nothing else; it says
# the ARCHITECTURE the tree's CMake builds for, and lintian may warn only
# where the package explains why (its notes depend on the LINK the program
# has). With PROGRAM, the tree's program, built for this machine: the tree
# installs the program, its manual, README and licence and nothing else,
# and the package is installed, run and purged on a bare system of the
# newest Debian release (scripts/fresh-debian), as root alone.
. "$(dirname "$(realpath "$0")")/../scripts/lib/common.sh"
arguments "checks/package.sh TREE CPACK_CONFIG ARCHITECTURE LINK [PROGRAM]" 4 5 "$@"
tree=$1 config=$2 architecture=$3 link=$4 program=${5:-}
cd "$listdemo_root"
work=$tree/package-check
rm -rf "$work"
mkdir -p "$work"

# holds WHAT WANTED FOUND: the files FOUND in WHAT are those WANTED.
holds() {
  diff <(echo "$2") <(echo "$3") >&2 && return 0
  echo "$1: not the files wanted (< wanted, > found)" >&2
  exit 1
}
if [[ -n $program ]]; then
  cmake --install "$tree" --prefix "$work/installed" >/dev/null
  holds "cmake --install" './bin/list_demo
./share/doc/list-demo/LICENSE
./share/doc/list-demo/README
./share/man/man1/list_demo.1.gz' "$(cd "$work/installed" && find . -type f | LC_ALL=C sort)"
  echo "cmake --install: the program, its manual, README and licence alone"
fi

# Made into an empty folder, so that the one package there is this one.
cpack --config "$config" -B "$work/packages" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2 && exit 1; }
packages=("$work"/packages/*.deb)
[[ ${#packages[@]} == 1 && -f ${packages[0]} ]] ||
  { echo "cpack made not one package but: ${packages[*]}" >&2 && exit 1; }
package=${packages[0]}
holds "$package" './usr/bin/list_demo
./usr/share/doc/list-demo/README
./usr/share/doc/list-demo/changelog.gz
./usr/share/doc/list-demo/copyright
./usr/share/lintian/overrides/list-demo
./usr/share/man/man1/list_demo.1.gz' "$(dpkg-deb --fsys-tarfile "$package" | tar -t | grep -v '/$' | LC_ALL=C sort)"
packed_for=$(dpkg-deb --field "$package" Architecture)
if [[ $packed_for != "$architecture" ]]; then
  echo "$package says Architecture: $packed_for, not $architecture" >&2
  exit 1
fi
# No error, and no warning the package's notes do not explain; the notes
# are shown with their reasons, so lintian's own --fail-on would count them.
# Its temporary files go in the work folder, not /tmp, where it leaves them.
mkdir -p "$work/lintian"
TMPDIR=$work/lintian lintian --fail-on none --show-overrides "$package" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log" >&2 && echo "lintian could not run on $package" >&2 && exit 1; }
grep -v '^running with root privileges' "$work/lintian.log" || (($? == 1))  # 1: no line left
if grep -q '^[EW]:' "$work/lintian.log"; then
  echo "lintian: errors or warnings above, in $package" >&2
  exit 1
fi
echo "lintian: no error, no warning that the package does not explain (for $architecture, $link)"
[[ -n $program ]] || exit 0
# piuparts and the Debian base need root. Without it the test is skipped,
# saying so (status 77), but where the package check's test preset
# requires it (LISTDEMO_PIUPARTS): a skip would pass the gate unproved.
release=$(tail -n 1 scripts/lib/debian-releases)
if ((EUID != 0)); then
  echo "piuparts: needs root to install, run and purge the package on Debian $release" >&2
  [[ ${LISTDEMO_PIUPARTS:-} == required ]] || exit 77
  exit 1
fi

# piuparts installs the package on a bare system of the newest Debian
# release, the last of scripts/lib/debian-releases, the base that
# scripts/fresh-debian keeps, runs checks/piuparts/ once it is installed,
# removes and purges it, and fails on what it finds: a maintainer script
# or a command that fails, a broken symbolic link, an installed file that
# differs from the package's (debsums), what adequate finds wrong, a
# process left running, any file left, changed or removed after the purge,
# in /tmp too. man-db is there before and after, so that the manual is
# found and the package meets man-db's trigger. The tested build's own
# output is what the installed program must write: it is shown inside
# from a folder of its own, as piuparts takes any file held open there for
# a process left running.
shown=$work/piuparts
mkdir -p "$shown"
"$program" >"$shown/expected-output"
base=$(scripts/fresh-debian --base "$release")
log=$work/piuparts.log
echo "piuparts: install, run and purge on Debian $release (its log: $log)"
status=0
# piuparts's own mounts vanish with the namespace if it is stopped.
# Its chroot lies in /var/tmp: Debian 13 mounts /tmp nodev and nosuid,
# where piuparts cannot work.
LISTDEMO_EXPECTED_OUTPUT="$shown/expected-output" unshare --mount --propagation private \
  piuparts --basetgz "$base" --distribution "$release" --keep-sources-list \
  --tmpdir /var/tmp --bindmount "$shown" \
  --scriptsdir checks/piuparts --fake-essential-packages man-db \
  --no-upgrade-test --pedantic-purge-test --fail-on-broken-symlinks \
  --fail-if-inadequate "$package" >"$log" 2>&1 || status=$?
# What the hook said, each test piuparts passed, and each failure with the
# lines that explain it.
awk '/^ +(list_demo from PATH|man -w list_demo): / { sub(/^ +/, ""); print }
  / INFO: PASS: / { sub(/^[^ ]+ INFO: /, "piuparts: "); print }
  /^[0-9]+m[0-9.]+s / { failing = / ERROR: / }
  failing' "$log"
# piuparts passes without a word when a hook is not run, or adequate is
# not installed.
if ((status == 0)) && ! { grep -q '^ *list_demo from PATH: ' "$log" &&
  grep -q ' INFO: Running adequate version ' "$log"; }; then
  echo "piuparts: passed, but its log shows the hook or adequate never ran" >&2
  status=1
fi
if ((status != 0)); then
  echo "piuparts: FAILED (exit status $status; the errors above, all of it in $log)" >&2
  exit 1
fi
