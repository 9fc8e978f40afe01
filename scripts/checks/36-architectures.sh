#!/usr/bin/env bash
# Proves: every other Debian release architecture builds, passes the release suite under qemu-user and packages lintian-clean.
# Tier: gate
# Needs: architectures
# Alone: scripts/checks/36-architectures.sh [ARCH]...
# The architectures are the entries of cmake/linux-cross.cmake; with none
# named, all of them. Each is configured (preset linux-cross), built and
# tested in build/linux-ARCH, its package made in build/linux-ARCH/packages
# and checked for its Architecture and by lintian; the output is kept in
# build/linux-ARCH.log. One line per architecture: how the program is
# linked, how many tests passed, the package and the time.
source "$(dirname "$0")/../check-start"

mapfile -t all < <(sed -n 's/^set(listdemo_\([a-z0-9]*\) .*/\1/p' cmake/linux-cross.cmake)
arches=("${@:-${all[@]}}")

lintian_jobs=()
results=()
failures=0

# lintian over one package, in the background while the next builds.
start_lintian() {  # start_lintian ARCH PACKAGE
  lintian --fail-on none --show-overrides "$2" >"build/linux-$1.lintian.log" 2>&1 &
  lintian_jobs+=("$1:$!")
}

for arch in "${arches[@]}"; do
  start=$SECONDS
  tree=build/linux-$arch
  log=$tree.log
  mkdir -p build
  if ! { cmake --preset linux-cross -B "$tree" -DLISTDEMO_DEBIAN_ARCH="$arch" &&
    cmake --build "$tree" &&
    ctest --test-dir "$tree" --output-on-failure --no-tests=error &&
    cpack --config "$tree/CPackConfig.cmake" -G DEB -B "$tree/packages"; } >"$log" 2>&1; then
    echo "--- last lines of $log:"
    tail -n 40 "$log"
    results+=("$(printf '%-8s FAILED (configure, build, tests or package) in %d s' "$arch" $((SECONDS - start)))")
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
  if grep -q '^[EW]:' "build/linux-$arch.lintian.log"; then
    echo "--- lintian on the $arch package:"
    cat "build/linux-$arch.lintian.log"
    results+=("$arch: lintian FAILED: errors or warnings above")
    failures=$((failures + 1))
  fi
done

echo "architectures: ${#arches[@]} of ${#all[@]} (${arches[*]}), each package lintian-clean unless said:"
printf '  %s\n' "${results[@]}"
echo "architectures: all told ${SECONDS} s"
((failures == 0))
