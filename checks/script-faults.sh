#!/usr/bin/env bash
# The faults are planted in copies of the work tree, never in it: a log
# that cannot be written beside the program or package of an earlier
# build, a build log that does not say the link, a package folder left
# empty, an apt-get log that cannot be made, a clone moved with its build
# tree. The
# architectures check is run with a CMake, CTest and CPack that pass
# without a word, in a copy whose install step installs nothing: it needs
# no package and builds nothing.
source "$(dirname "$(realpath "$0")")/../scripts/lib/common.sh"
no_arguments checks/script-faults.sh "$@"
cd "$listdemo_root"
make_scratch

# A copy of the work tree as git sees it, build trees left out.
copy() {  # copy FOLDER
  local files
  files=$(git ls-files --cached --others --exclude-standard)
  mkdir -p "$1"
  while IFS= read -r file; do
    if [[ -e $file ]]; then printf '%s\0' "$file"; fi
  done <<<"$files" | tar --null -T - -cf - | tar -xf - -C "$1"
}

failures=0
# expect ROW STATUS PATTERN COMMAND...: COMMAND, run from FOLDER ($in, the
# repository root unless set), must end with STATUS and write something
# that matches the extended regular expression PATTERN. What it wrote is
# left in $output.
expect() {
  local row=$1 wanted=$2 pattern=$3 status=0
  shift 3
  output=$(cd "${in:-.}" && "$@" 2>&1 </dev/null) || status=$?
  if ((status == wanted)) && grep -Eq -- "$pattern" <<<"$output"; then
    echo "ok: $row"
  else
    echo "FAILED: $row: wanted status $wanted and /$pattern/, got status $status and:" >&2
    tail -n 20 <<<"$output" | sed 's/^/    /' >&2
    failures=$((failures + 1))
  fi
}

# What a script does not understand.
usage=usage:
expect "scripts/test, an option it does not know" 2 "$usage" scripts/test --list
expect "scripts/test reads every word" 2 "$usage" scripts/test --gate --list
expect "scripts/run takes no argument" 2 "$usage" scripts/run now
expect ".ci/run takes no argument" 2 "$usage" .ci/run --fast
expect "a check takes no argument" 2 "$usage" checks/manual.sh --fast
expect "a check takes what its row gives it, no less" 2 "$usage" checks/package.sh build/release
expect "the architectures check needs its compiler and tree" 2 "$usage" checks/architectures.sh arm64
expect "the fresh machine, an unknown release" 2 "$usage" checks/fresh-machine.sh sid g++-aarch64-linux-gnu
expect "the fresh machine needs the cross compilers" 2 "$usage" checks/fresh-machine.sh trixie
expect "install-packages needs a list" 2 "$usage" scripts/lib/install-packages
expect "install-packages, a list that is not there" 2 "no package list no/such.txt" \
  scripts/lib/install-packages scripts/packages/program.txt no/such.txt
expect "readme-block, no number" 2 "$usage" scripts/lib/readme-block sh
expect "readme-block, a kind that has no block" 1 \
  'scripts/lib/readme-block: README\.md has no nosuch block 1 ' scripts/lib/readme-block nosuch 1
expect "readme-block, a number past the last block" 1 \
  'scripts/lib/readme-block: README\.md has no sh block 999 ' scripts/lib/readme-block sh 999
expect "under-wine needs a tree" 2 "$usage" cmake/under-wine
expect "fresh-debian, a bind without a guest folder" 2 "$usage" \
  scripts/fresh-debian trixie --bind /tmp -- true
expect "the package's piuparts hook needs the expected output" 2 "$usage" \
  checks/piuparts/post_install_list_demo
expect "build-shipped takes no argument" 2 "$usage" scripts/build-shipped now
expect "forget-moved-builds takes no argument" 2 "$usage" scripts/lib/forget-moved-builds all
expect "bench/run takes one part" 2 "$usage" bench/run programs fields
expect "bench/run, rounds that are not a number" 2 "$usage" env BENCH_ROUNDS=x bench/run
expect "bench/run, no round" 2 "$usage" env BENCH_ROUNDS=0 bench/run
expect "bench/run, no run a round" 2 "$usage" env BENCH_RUNS=0 bench/run
expect "bench/check_writes needs a build folder" 2 "$usage" bench/check_writes
expect "the hardening test needs its arguments" 2 "$usage" bash tests/release_hardening_test.sh

# The run command: a log it cannot write, beside a program built before.
copy "$scratch/run"
mkdir -p "$scratch/run/build/program.log" "$scratch/run/build/program"
printf '#!/bin/sh\necho "the program of an earlier build"\n' >"$scratch/run/build/program/list_demo"
chmod +x "$scratch/run/build/program/list_demo"
in=$scratch/run expect "scripts/run, a build log it cannot write" 1 \
  'build/program\.log: Is a directory' scripts/run
if grep -q 'earlier build' <<<"$output"; then
  echo "FAILED: scripts/run ran the program of an earlier build" >&2
  failures=$((failures + 1))
fi

# bench/check_writes on a build folder without the bench programs: the one
# missing is named, not taken for a program that writes other bytes.
expect "bench/check_writes, a folder without the bench programs" 1 \
  'no program .*/build/program/bench/raw_write_floor' bench/check_writes "$scratch/run/build/program"

# A script started through a symbolic link, from another folder, works on
# the clone the link points into: a tree configured elsewhere is removed.
mkdir -p "$scratch/run/build/elsewhere" "$scratch/links"
printf 'CMAKE_CACHEFILE_DIR:INTERNAL=/no/such/clone/build/elsewhere\n' \
  >"$scratch/run/build/elsewhere/CMakeCache.txt"
ln -s "$scratch/run/scripts/lib/forget-moved-builds" "$scratch/links/forget"
in=$scratch/links expect "forget-moved-builds started through a symlink" 0 \
  'build/elsewhere was configured in /no/such/clone/build/elsewhere, not here' "$scratch/links/forget"
if [[ -e $scratch/run/build/elsewhere ]]; then
  echo "FAILED: forget-moved-builds through a symlink left the tree configured elsewhere" >&2
  failures=$((failures + 1))
fi

# The format check in a tree where git tracks no file (unpacked from an
# archive into a fresh repository): no file checked is not clean. CTest's
# status for a check that failed is 8.
copy "$scratch/untracked"
git -C "$scratch/untracked" init -q
in=$scratch/untracked expect "the format check, a tree where git tracks no file" 8 \
  'git tracks no C\+\+ file' scripts/test format

# install-packages: a log apt-get cannot write (mktemp's folder is not
# there), for a package that is missing; and a system without dpkg.
printf 'list-demo-no-such-package\n' >"$scratch/missing.txt"
if ((EUID == 0)); then
  expect "install-packages, an apt-get log it cannot make" 1 'mktemp: failed' \
    env TMPDIR="$scratch/no-such-folder" scripts/lib/install-packages "$scratch/missing.txt"
else
  expect "install-packages, not root" 1 'Install them as root' \
    scripts/lib/install-packages "$scratch/missing.txt"
fi
mkdir "$scratch/not-debian"
for tool in bash realpath dirname sed tr; do ln -s "$(command -v "$tool")" "$scratch/not-debian/"; done
expect "install-packages off Debian names what is needed and goes on" 0 \
  'this is not Debian' env PATH="$scratch/not-debian" bash scripts/lib/install-packages "$scratch/missing.txt"

# The architectures check, from tools that pass without a word: a build
# log that does not say the link; with the link said, a package folder
# where cpack made nothing; and a log it cannot write, beside a package
# made before.
copy "$scratch/cross"
printf '#!/bin/sh\n' >"$scratch/cross/scripts/lib/install-packages"
mkdir "$scratch/quiet-tools" "$scratch/linking-tools"
printf '#!/bin/sh\n' >"$scratch/quiet-tools/cmake"
printf '#!/bin/sh\n' >"$scratch/quiet-tools/ctest"
printf '#!/bin/sh\n' >"$scratch/quiet-tools/cpack"
cp "$scratch/quiet-tools"/* "$scratch/linking-tools/"
printf '#!/bin/sh\necho "-- list_demo is linked: static-pie"\n' >"$scratch/linking-tools/cmake"
chmod +x "$scratch/quiet-tools"/* "$scratch/linking-tools"/*
cross_tree=$scratch/cross/build/linux-arm64
in=$scratch/cross expect "architectures, a log that does not say the link" 1 \
  'arm64 FAILED: .*/linux-arm64\.log does not say how list_demo is linked' \
  env PATH="$scratch/quiet-tools:$PATH" checks/architectures.sh arm64 g++-aarch64-linux-gnu "$cross_tree"
in=$scratch/cross expect "architectures, no package made" 1 \
  'linux-arm64/packages holds 0 files named \*\.deb, not one' \
  env PATH="$scratch/linking-tools:$PATH" checks/architectures.sh arm64 g++-aarch64-linux-gnu "$cross_tree"
rm -f "$cross_tree.log"
mkdir -p "$cross_tree.log" "$cross_tree/packages"
touch "$cross_tree/packages/list-demo_1_arm64.deb"
in=$scratch/cross expect "architectures, a build log it cannot write" 1 \
  'linux-arm64\.log: Is a directory' \
  env PATH="$scratch/linking-tools:$PATH" checks/architectures.sh arm64 g++-aarch64-linux-gnu "$cross_tree"

# scripts/test, which configures build/checks: in a copy, so that the run
# of the checks this one belongs to is left alone.
copy "$scratch/test"
in=$scratch/test expect "scripts/test, a check that is not there" 2 "no check is named quick" \
  scripts/test quick
in=$scratch/test expect "scripts/test, output it cannot write" 1 "write error" \
  bash -c 'scripts/test layering >/dev/full'
# Its first line written, the rest refused: CTest's account is passed on
# by cat, which dies of the pipe whose reader has gone (128 + SIGPIPE).
in=$scratch/test expect "scripts/test, output refused after its first line" 141 "" \
  bash -o pipefail -c 'scripts/test layering | { read -r line; }'
# Named by its path, not taken for the shell's own test.
rm -f "$scratch/test/build/checks.log"
mkdir -p "$scratch/test/build/checks.log"
in=$scratch/test expect "scripts/test, a log it cannot write" 1 \
  '^scripts/test: cannot write the log build/checks\.log' scripts/test

# fresh-debian, a release it does not know: refused before anything is
# fetched or written, the cache left as empty as it was.
for words in "bogus -- true" "--base bogus"; do
  rm -rf "$scratch/cache"
  mkdir "$scratch/cache"
  read -ra arguments <<<"$words"
  row="fresh-debian $words, a release it does not know"
  expect "$row" 2 "$usage" env LISTDEMO_CACHE="$scratch/cache" scripts/fresh-debian "${arguments[@]}"
  written=$(ls -A "$scratch/cache")
  if [[ -n $written ]]; then
    echo "FAILED: $row: it wrote in the cache: $(paste -sd ' ' <<<"$written")" >&2
    failures=$((failures + 1))
  fi
done

# under-wine given a tree relative to the folder it is run from, with a
# Wine that refuses one in Wine's own words and otherwise says where it
# ran the program: no Wine need be installed.
mkdir "$scratch/fake-wine" "$scratch/wine-here"
cat >"$scratch/fake-wine/wine64" <<'WINE'
#!/bin/sh
case $WINEPREFIX in
  /*) ;;
  *)
    echo "wine: invalid directory $WINEPREFIX in WINEPREFIX: not an absolute path" >&2
    exit 1
    ;;
esac
case ${0##*/}:${1:-} in
  wine64:wineboot) mkdir -p "$WINEPREFIX" && touch "$WINEPREFIX/system.reg" ;;
  wine64:*) echo "$* ran in $WINEPREFIX" ;;
esac
WINE
chmod +x "$scratch/fake-wine/wine64"
ln -s wine64 "$scratch/fake-wine/wineserver"
in=$scratch/wine-here expect "under-wine, a relative tree" 0 \
  '^list_demo\.exe ran in /.*/wine-here/tree/wine$' \
  env PATH="$scratch/fake-wine:$PATH" "$PWD/cmake/under-wine" tree list_demo.exe
if grep -q 'not an absolute path' <<<"$output"; then
  echo "FAILED: under-wine, a relative tree: Wine's complaint reached its caller" >&2
  failures=$((failures + 1))
fi

# A clone moved with its build tree: configured in one folder, run in another.
copy "$scratch/before"
(cd "$scratch/before" && cmake --preset program >/dev/null)
mv "$scratch/before" "$scratch/moved"
in=$scratch/moved expect "scripts/run in a clone moved with its build tree" 0 \
  'build/program was configured in .*/before/build/program, not here' scripts/run

((failures == 0))
echo "script faults: every planted fault and refused argument gives a non-zero status and names its cause"
