#!/usr/bin/env bash
# The program cross-built for each of Debian's other release architectures
# (the linux-ARCH presets: Debian's cross compilers), its whole release
# suite run under qemu-user, and its package made and checked: the right
# Architecture, and lintian finds no error and no warning that the package
# does not explain. One line per architecture: how the program is linked,
# how many tests passed, and the time. Each build's output is kept in
# build/architectures/ARCH.log.
#
#   scripts/checks/36-architectures.sh [ARCH]...
#
# Inside the fresh machine (LISTDEMO_FRESH_MACHINE), where the test command
# runs a second time after the full run here, only i386 and s390x: a 32-bit
# architecture and the big-endian one, where this code differs most from
# amd64, in a few minutes rather than all seven. Everything is installed
# there all the same, so a missing package still shows.
source "$(dirname "$0")/../check-start"

# The architectures are the presets' own.
mapfile -t all < <(cmake --list-presets=workflow | sed -n 's/^ *"linux-\([a-z0-9]*\)".*/\1/p')
if (($# > 0)); then
  arches=("$@")
elif [[ -n ${LISTDEMO_FRESH_MACHINE:-} ]]; then
  arches=(i386 s390x)
else
  arches=("${all[@]}")
fi
if ((${#all[@]} == 0)); then
  echo "architectures: no linux-ARCH workflow preset found" >&2
  exit 1
fi

logs=build/architectures
mkdir -p "$logs"
lintian_jobs=()
results=()
failures=0

# lintian over one package, in the background while the next builds.
start_lintian() {  # start_lintian ARCH PACKAGE
  lintian --fail-on none --show-overrides "$2" >"$logs/$1.lintian.log" 2>&1 &
  lintian_jobs+=("$1:$!")
}

for arch in "${arches[@]}"; do
  start=$SECONDS
  log=$logs/$arch.log
  if ! cmake --workflow --preset "linux-$arch" >"$log" 2>&1; then
    echo "--- last lines of $log:"
    tail -n 40 "$log"
    results+=("$(printf '%-8s FAILED (build, tests or package) in %d s' "$arch" $((SECONDS - start)))")
    failures=$((failures + 1))
    continue
  fi
  link=$(sed -n 's/^-- list_demo is linked: //p' "$log" | tail -n 1)
  tests=$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\)$/\1/p' "$log")
  package=$(scripts/shipped-files deb "$arch")
  packed_for=$(dpkg-deb --field "$package" Architecture)
  if [[ $packed_for != "$arch" ]]; then
    results+=("$(printf '%-8s FAILED: %s says Architecture: %s' "$arch" "$package" "$packed_for")")
    failures=$((failures + 1))
    continue
  fi
  start_lintian "$arch" "$package"
  results+=("$(printf '%-8s built %-13s %3d tests passed, %s, %4d s' \
    "$arch" "($link)," "${tests:-0}" "${package##*/}" $((SECONDS - start)))")
done

for job in "${lintian_jobs[@]}"; do
  arch=${job%%:*}
  wait "${job#*:}" || true
  if grep -q '^[EW]:' "$logs/$arch.lintian.log"; then
    echo "--- lintian on the $arch package:"
    cat "$logs/$arch.lintian.log"
    results+=("$arch: lintian FAILED: errors or warnings above")
    failures=$((failures + 1))
  fi
done

echo "architectures: ${#arches[@]} of ${#all[@]} (${arches[*]}), each package lintian-clean unless said:"
printf '  %s\n' "${results[@]}"
echo "architectures: all told ${SECONDS} s"
((failures == 0))
