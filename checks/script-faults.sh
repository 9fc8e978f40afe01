#!/usr/bin/env bash
# The faults are planted in copies of the work tree, never in it: a build
# that fails, a folder for a log that cannot be made, a package folder
# cpack leaves empty, a clone moved with its build tree, a tree another
# generator made, a clone at a path CMake cannot carry, owned by another
# user, held by another run, a file git knows that is not laid out as it
# should be, two installs at once, an exit step that fails; and
# interrupts, to commands and to a fresh system, after which nothing of
# theirs may be left running or unpacked. And plain CMake, given each
# option of the build alone.
. "$(dirname "$(realpath "$0")")/../scripts/lib/common.sh"
arguments "checks/script-faults.sh (it takes no argument)" 0 0 "$@"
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
failed() {  # failed ROW WHAT
  echo "FAILED: $1: $2" >&2
  failures=$((failures + 1))
}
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
    failed "$row" "wanted status $wanted and /$pattern/, got status $status and:"
    tail -n 20 <<<"$output" | sed 's/^/    /' >&2
  fi
}

# What a script does not understand.
usage=usage:
expect "scripts/test, an option it does not know, named" 2 \
  'no option --gat \(scripts/test --help says' scripts/test --gat
expect "scripts/test reads every word" 2 'no option --list \(scripts/test --help says' \
  scripts/test --gate --list
expect "scripts/run takes no argument" 2 "$usage" scripts/run now
expect ".ci/run takes no argument" 2 "$usage" .ci/run --fast
expect "a check takes no argument" 2 "$usage" checks/manual.sh --fast
expect "a check takes what its row gives it, no less" 2 "$usage" checks/package.sh build
expect "the reproducibility check needs its folder and pattern" 2 "$usage" checks/reproducible.sh
expect "the fresh machine, an unknown release" 2 "$usage" checks/fresh-machine.sh sid logs g++-aarch64-linux-gnu
expect "the fresh machine needs its logs' folder and the cross compilers" 2 "$usage" \
  checks/fresh-machine.sh trixie logs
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
expect "bench/run takes one part" 2 "$usage" bench/run programs fields
expect "bench/run, rounds that are not a number" 2 "$usage" env BENCH_ROUNDS=x bench/run
expect "bench/run, no round" 2 "$usage" env BENCH_ROUNDS=0 bench/run
expect "bench/run, no run a round" 2 "$usage" env BENCH_RUNS=0 bench/run
expect "bench/check_writes needs the four programs" 2 "$usage" bench/check_writes list_demo
expect "the hardening test needs its arguments" 2 "$usage" bash tests/release_hardening_test.sh

# An option, or a word that names no layer, where a script takes paths and
# words: refused, not taken for one of them; under-wine once made a Wine
# prefix in ./--help/wine. Run from a folder of their own, which stays empty.
mkdir "$scratch/options"
for words in "checks/layering.sh -x" "checks/layering.sh errors no/such" \
  "checks/layering.sh errors nosuch" "checks/lint.sh --help" "checks/lint.sh nosuch" "cmake/under-wine --help" "cmake/under-wine --end --help" \
  "checks/docs.sh --help program" "checks/bench.sh a b c d -e" "bench/check_writes -a b c d" \
  "checks/package.sh --tree c a l" "checks/reproducible.sh work -s" "checks/windows-zip.sh t -c p" \
  "checks/fresh-machine.sh trixie --logs g++" "scripts/lib/readme-block --count -x" \
  "scripts/fresh-debian trixie --bind -x /g -- true" "tests/release_hardening_test.sh p c l r o -x"; do
  read -ra command <<<"$words"
  in=$scratch/options expect "$words, refused" 2 "$usage" "$PWD/${command[0]}" "${command[@]:1}"
done
written=$(ls -A "$scratch/options")
[[ -z $written ]] || failed "a refused option" "it wrote $(paste -sd ' ' <<<"$written")"

# Started with sh (dash), a script says how to run it before a line of
# bash is read: those that source common.sh, and the two that cannot.
for words in scripts/run scripts/test "checks/layering.sh errors" cmake/under-wine \
  checks/piuparts/post_install_list_demo tests/release_hardening_test.sh; do
  read -ra command <<<"$words"
  expect "sh $words" 2 "^${command[0]}: run it by its name, or with bash\$" sh "${command[@]}"
done

# Every exit step runs though one before it fails, under errexit itself,
# and the status says one failed: 1 for a script that passed, and a
# failure's or an interrupt's own status kept.
cat >"$scratch/exit-steps" <<'STEPS'
#!/usr/bin/env bash
. "$root/scripts/lib/common.sh"
breaks() { false; echo "a failed command did not end its step" >&2; }
touches() { touch "$touched"; }
on_exit breaks touches
if [[ $1 == interrupt ]]; then kill -TERM $$; fi
exit "$1"
STEPS
chmod +x "$scratch/exit-steps"
for ending in "0 1" "3 3" "interrupt 143"; do
  read -r how wanted <<<"$ending"
  row="a failing exit step, the script ending with $how"
  rm -f "$scratch/touched"
  expect "$row" "$wanted" '^exit-steps: the exit step breaks failed \(status 1\)$' \
    env root="$PWD" touched="$scratch/touched" "$scratch/exit-steps" "$how"
  [[ -e $scratch/touched ]] || failed "$row" "the step after it did not run"
  if grep -q 'did not end its step' <<<"$output"; then failed "$row" "the step went on past its failure"; fi
done

# The help: every check, read from the checks' tree (configured in a copy,
# so as not to touch the tree this run is in), with its tier.
copy "$scratch/help"
in=$scratch/help expect "scripts/test --help lists each check with its tier" 0 \
  '^  format \(quick\): every C\+\+ file' scripts/test --help

# The run command: a folder for its build log it cannot make; a build that
# fails, after which nothing is run.
copy "$scratch/run"
in=$scratch/run expect "scripts/run, a folder for its log it cannot make" 1 'mktemp: failed' \
  env TMPDIR="$scratch/no-such-folder" scripts/run
echo "not C++" >>"$scratch/run/frame/main.cc"
in=$scratch/run expect "scripts/run, a build that fails" 1 \
  '^scripts/run: the program tree could not be built \(its output is above\)$' scripts/run

# bench/check_writes without one of its programs, the others writing the
# same bytes: the one missing is named, not taken for a program that writes
# other bytes, whether it is the program the others are held to or one of
# those held to it.
printf '#!/bin/sh\necho the same bytes\n' >"$scratch/writes-the-same"
chmod +x "$scratch/writes-the-same"
for missing in 0 1 3; do
  programs=("$scratch/writes-the-same" "$scratch/writes-the-same" "$scratch/writes-the-same" "$scratch/writes-the-same")
  programs[missing]=$scratch/none
  expect "bench/check_writes, program $((missing + 1)) of 4 not there" 127 \
    "$scratch/none: No such file or directory" bench/check_writes "${programs[@]}"
done

# Plain CMake (no preset, the default generator) given each option of
# cmake/options.cmake alone, in a tree of its own: configured, built, and
# every test and check of the tree run, but the package check, a row of its
# own, which as root would install the package once more.
for option in "" -DLISTDEMO_SANITIZE=ON -DLISTDEMO_COVERAGE=ON -DLISTDEMO_BENCH=ON \
  -DLISTDEMO_CPPCHECK=ON "-DLISTDEMO_FUZZ=ON CXX=clang++" -DBUILD_TESTING=OFF; do
  read -r define compiler <<<"$option"
  expect "plain CMake, ${define:-no option} alone" 0 '^(100% tests passed|No tests were found)' \
    env MAKEFLAGS="-j$(nproc)" ${compiler:+"$compiler"} ctest --build-and-test "$PWD" \
    "$scratch/plain$define" --build-generator "Unix Makefiles" --build-options ${define:+"$define"} \
    --test-command ctest --output-on-failure --exclude-regex '^package$'
done

# A script started through a symbolic link, from another folder, works on
# the clone the link points into (a copy whose README's first text block
# opens with a line of its own, whatever the program writes).
mkdir "$scratch/links"
sed -i '0,/^```text$/s//&\nin the copy/' "$scratch/run/README.md"
ln -s "$scratch/run/scripts/lib/readme-block" "$scratch/links/readme-block"
in=$scratch/links expect "a script started through a symbolic link" 0 \
  '^in the copy$' "$scratch/links/readme-block" text 1

# Trees CMake would refuse as they stand, configured afresh: a clone moved
# with its build tree, and an older checkout's tree made by another
# generator. Standard output is the program's alone, byte for byte.
copy "$scratch/before"
(cd "$scratch/before" && cmake --preset program >/dev/null)
mv "$scratch/before" "$scratch/moved"
copy "$scratch/older"
(cd "$scratch/older" && cmake --preset program -G "Unix Makefiles" >/dev/null)
for clone in "moved:a clone moved with its build tree" "older:a tree another generator made"; do
  row="scripts/run over ${clone#*:}"
  # shellcheck disable=SC2016 # $1 is the inner shell's, the file handed to it
  in=$scratch/${clone%%:*} expect "$row" 0 "" bash -c 'scripts/run 2>&1 >"$1"' run "$scratch/run.out"
  cmp -s "$scratch/run.out" <(scripts/lib/readme-block text 1) ||
    failed "$row" "its standard output is not the program's four lines alone"
done

# A clone whose path holds a semicolon, which CMake takes for a list's
# separator: refused, naming it, before anything is written in the clone
# or where the path cut there leads.
copy "$scratch/semi;colon/clone"
in=$scratch/semi\;colon/clone expect "scripts/run in a clone whose path holds a ;" 1 \
  'holds the character ;, which the build cannot carry' scripts/run
if [[ -e $scratch/semi || -e "$scratch/semi;colon/clone/build" ]]; then
  failed "scripts/run in a clone whose path holds a ;" "it wrote $(ls -d "$scratch/semi" "$scratch/semi;colon/clone/build" 2>/dev/null)"
fi

# The linters, in a copy that git knows only through a repository of its
# own: where it knows no file, no file checked is not clean; a new file
# laid out otherwise than .clang-format says is caught before it is ever
# added. CTest's status for a check that failed is 8.
copy "$scratch/lint"
git -C "$scratch/lint" init -q
echo '*' >"$scratch/lint/.git/info/exclude"
in=$scratch/lint expect "the format check, a tree where git knows no file" 8 \
  'git knows no file for format here' scripts/test format
: >"$scratch/lint/.git/info/exclude"
printf 'int   badly ( ) {return 0 ;}\n' >"$scratch/lint/errors/new_thing.cc"
in=$scratch/lint expect "the format check, a new file git does not track yet" 8 \
  'errors/new_thing\.cc' scripts/test format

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

# Two installs at once, as two clones' runs may start them: they take
# turns, the second saying so, where apt-get would refuse the second (an
# apt-get that does, standing in for the real one, which would download).
if ((EUID == 0)); then
  mkdir "$scratch/busy-apt"
  cat >"$scratch/busy-apt/apt-get" <<APT
#!/bin/sh
mkdir "$scratch/apt-running" 2>/dev/null || { echo "E: Could not get lock" >&2; exit 100; }
sleep 1
rmdir "$scratch/apt-running"
APT
  chmod +x "$scratch/busy-apt/apt-get"
  env PATH="$scratch/busy-apt:$PATH" scripts/lib/install-packages "$scratch/missing.txt" \
    >"$scratch/first-install" 2>&1 </dev/null &
  first=$!
  until [[ -d $scratch/apt-running ]] || ! kill -0 "$first" 2>/dev/null; do sleep 0.05; done
  expect "install-packages, two at once" 0 'another run of the project is installing: waiting' \
    env PATH="$scratch/busy-apt:$PATH" scripts/lib/install-packages "$scratch/missing.txt"
  wait "$first" || failed "install-packages, two at once" "the first failed: $(cat "$scratch/first-install")"
fi

# The package check, with a cpack that makes nothing: no package is not
# the package.
mkdir "$scratch/quiet-tools"
printf '#!/bin/sh\n' >"$scratch/quiet-tools/cpack"
chmod +x "$scratch/quiet-tools/cpack"
expect "the package check, no package made" 1 'cpack made not one package but' \
  env PATH="$scratch/quiet-tools:$PATH" checks/package.sh "$scratch/tree" config arm64 static

# scripts/test, which configures the checks' tree: in a copy, so that the
# run of the checks this one belongs to is left alone.
copy "$scratch/test"
in=$scratch/test expect "scripts/test, a check that is not there" 2 "no check is named quick" \
  scripts/test quick
in=$scratch/test expect "scripts/test, output it cannot write" 1 "No space left on device" \
  bash -c 'scripts/test layering >/dev/full'
# Its first line written, the rest refused: CTest's account is passed on
# by tee, which dies of the pipe whose reader has gone (128 + SIGPIPE).
in=$scratch/test expect "scripts/test, output refused after its first line" 141 "" \
  bash -o pipefail -c 'scripts/test layering | { read -r line; }'

# Two runs in one clone: the second waits for the first, naming it, and
# neither fails on the other's files. The first runs a check that lasts
# until it is let go.
cat >>"$scratch/test/checks/CMakeLists.txt" <<ROW
add_check(held quick TAKES 5 SHARES_CORES PROVES "nothing: it lasts until it is let go"
  COMMAND sh -c "until test -e '$scratch/let-go'; do sleep 0.1; done")
ROW
(cd "$scratch/test" && exec scripts/test held) >"$scratch/first" 2>&1 </dev/null &
first=$!
until grep -qs "pid $first" "$scratch/test/build/.lock" || ! kill -0 "$first" 2>/dev/null; do sleep 0.1; done
(cd "$scratch/test" && exec scripts/test layering) >"$scratch/second" 2>&1 </dev/null &
second=$!
until grep -qs 'waiting for it' "$scratch/second" || ! kill -0 "$second" 2>/dev/null; do sleep 0.1; done
touch "$scratch/let-go"
statuses=0
wait "$first" || statuses=$?
wait "$second" || statuses=$((statuses + $?))
row="scripts/test, a second run in the same clone"
if ((statuses == 0)) && grep -q "another run holds this clone (scripts/test held, pid $first" "$scratch/second"; then
  echo "ok: $row"
else
  failed "$row" "wanted both to pass, the second waiting for the first by name; they wrote:"
  tail -n 20 "$scratch/first" "$scratch/second" | sed 's/^/    /' >&2
fi

# Interrupts. descendants PID: every process below PID, from /proc.
descendants() {
  local child children=()
  read -ra children <<<"$(cat /proc/"$1"/task/*/children 2>/dev/null)"
  for child in "${children[@]}"; do
    echo "$child"
    descendants "$child"
  done
}
# interrupted ROW STATUS PID SIGNAL TARGET: TARGET (PID itself, or -PID,
# its group) is sent SIGNAL once PID has processes below it, and PID must
# end within 20 seconds with STATUS, saying it was interrupted and not
# that it failed, and leave none of them running.
interrupted() {
  local row=$1 wanted=$2 pid=$3 signal=$4 target=$5 status=0 tries below
  below=$(descendants "$pid")
  kill "-$signal" -- "$target"
  for ((tries = 0; tries < 200; tries++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    failed "$row" "still running 20 s after $signal"
    kill -KILL -- "$target" 2>/dev/null || true
  fi
  wait "$pid" || status=$?
  # Each given a few seconds more: the kernel ends a system's last
  # processes just after its script has gone. A zombie has ended.
  local left=()
  for below in $below; do
    for ((tries = 0; tries < 50; tries++)); do
      case $(sed -n 's/.*) \(.\).*/\1/p' /proc/"$below"/stat 2>/dev/null) in
        '' | Z) continue 2 ;;
      esac
      sleep 0.1
    done
    left+=("$below: $(tr '\0' ' ' </proc/"$below"/cmdline)")
  done
  output=$(cat "$scratch/interrupted")
  if ((status != wanted)) || ! grep -q ': interrupted$' <<<"$output" || grep -qi 'failed' <<<"$output"; then
    failed "$row" "wanted status $wanted and 'interrupted', never 'failed'; got status $status and:"
    tail -n 20 <<<"$output" | sed 's/^/    /' >&2
  elif ((${#left[@]} > 0)); then
    failed "$row" "left running: ${left[*]}"
  else
    echo "ok: $row"
  fi
}

# Ctrl-C, which the terminal sends to the whole group in the foreground,
# while scripts/test runs a check: a group of its own stands for it.
rm -f "$scratch/let-go"
set -m
(cd "$scratch/test" && exec scripts/test held) >"$scratch/interrupted" 2>&1 </dev/null &
set +m
group=$!
until grep -qs "pid $group" "$scratch/test/build/.lock" && [[ -n $(descendants "$group") ]]; do sleep 0.1; done
sleep 1
interrupted "scripts/test, Ctrl-C while a check runs" 130 "$group" INT "-$group"

# TERM to a fresh system's script alone, as an interrupt of the gate sends
# it to every process of the group: its system is ended, and nothing of it
# is left unpacked where it was.
if ((EUID == 0)); then
  mkdir "$scratch/systems" "$scratch/inside"
  LISTDEMO_FRESH_ROOT_PARENT=$scratch/systems scripts/fresh-debian trixie \
    --bind "$scratch/inside" /inside -- sh -c 'touch /inside/started && exec sleep 600' \
    >"$scratch/interrupted" 2>&1 </dev/null &
  system=$!
  until [[ -e $scratch/inside/started ]] || ! kill -0 "$system" 2>/dev/null; do sleep 0.1; done
  interrupted "scripts/fresh-debian, TERM to it alone" 143 "$system" TERM "$system"
  if [[ -n $(ls -A "$scratch/systems") ]]; then
    failed "scripts/fresh-debian, TERM to it alone" "it left $(ls "$scratch/systems") unpacked"
  fi
  # A descriptor its caller left open, as CTest leaves its log to every
  # test, is not open inside: mmdebstrap, which making a base runs there,
  # once failed on one.
  expect "scripts/fresh-debian, a descriptor its caller left open" 0 '^fd 12 is not open inside$' \
    bash -c 'exec 12>/dev/null && scripts/fresh-debian trixie -- sh -c "test ! -e /proc/self/fd/12 && echo fd 12 is not open inside"'
  # And to the fresh-machine check alone, once its system runs a step: it
  # once went on until the system had run every step.
  LISTDEMO_FRESH_ROOT_PARENT=$scratch/systems checks/fresh-machine.sh trixie \
    "$scratch/machine" g++ >"$scratch/interrupted" 2>&1 </dev/null &
  machine=$!
  until [[ -e $scratch/machine/1-run.log ]] || ! kill -0 "$machine" 2>/dev/null; do sleep 0.1; done
  interrupted "checks/fresh-machine.sh, TERM to it alone" 143 "$machine" TERM "$machine"
  if [[ -n $(ls -A "$scratch/systems") ]]; then
    failed "checks/fresh-machine.sh, TERM to it alone" "it left $(ls "$scratch/systems") unpacked"
  fi
fi

# Root in a clone another user owns: git trusts it for root's run, what root
# built is the owner's again, who can then run the checks; should root have
# left anything there, the owner is told how to mend it.
if ((EUID == 0)) && id nobody >/dev/null 2>&1; then
  copy "$scratch/theirs"
  git -C "$scratch/theirs" init -q
  chown -R nobody: "$scratch/theirs"
  chmod o+x "$scratch"
  in=$scratch/theirs expect "the format check as root, in a clone another user owns" 0 \
    '100% tests passed' scripts/test format
  mine=$(find "$scratch/theirs/build" ! -user nobody -print -quit)
  [[ -z $mine ]] || failed "root's run in a clone another user owns" "it left $mine as root's"
  as_owner=(setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME="$scratch/theirs")
  in=$scratch/theirs expect "the owner's run after root's" 0 '100% tests passed' \
    "${as_owner[@]}" scripts/test layering
  touch "$scratch/theirs/build/stray"
  in=$scratch/theirs expect "the owner's run, a file root left in build/" 1 \
    '^  sudo chown -R --no-dereference nobody: ' "${as_owner[@]}" scripts/run
  grep -q 'build/stray is owned by root' <<<"$output" ||
    failed "the owner's run, a file root left in build/" "it did not name build/stray and its owner"
fi

# fresh-debian, a release it does not know: refused before anything is
# fetched or written, the cache left as empty as it was.
for words in "bogus -- true" "--base bogus"; do
  rm -rf "$scratch/cache"
  mkdir "$scratch/cache"
  read -ra arguments <<<"$words"
  row="fresh-debian $words, a release it does not know"
  expect "$row" 2 "$usage" env LISTDEMO_CACHE="$scratch/cache" scripts/fresh-debian "${arguments[@]}"
  written=$(ls -A "$scratch/cache")
  [[ -z $written ]] || failed "$row" "it wrote in the cache: $(paste -sd ' ' <<<"$written")"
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
  env PATH="$scratch/fake-wine:$PATH" bash "$PWD/cmake/under-wine" tree list_demo.exe
if grep -q 'not an absolute path' <<<"$output"; then
  failed "under-wine, a relative tree" "Wine's complaint reached its caller"
fi

((failures == 0))
echo "script faults: every planted fault, refused argument and interrupt gives the status and names its cause"
