#!/usr/bin/env bash
# Proves: every other Debian release architecture builds, passes the release suite under qemu-user and packages lintian-clean.
# Tier: gate
# Needs: architectures
# Alone: checks/36-architectures.sh [ARCH]...
# The architectures are the entries of cmake/architectures.cmake but the
# build machine's own; with none named, all of them. Each one's compiler,
# g++-TRIPLET with the triplet its entry gives, is installed here. Each is
# configured (preset linux-cross), built and tested in build/linux-ARCH,
# its package made in build/linux-ARCH/packages and checked for its
# Architecture and by lintian; the output is kept in build/linux-ARCH.log.
# One line per architecture as it ends: how the program is linked, how many
# tests passed, the package and the time.
set -euo pipefail
# The arguments are read before anything is installed.
table=$(dirname "$0")/../cmake/architectures.cmake
native=$(dpkg --print-architecture)
all=()
declare -A triplet=()
while read -r arch arch_triplet; do
  [[ $arch != "$native" ]] || continue
  all+=("$arch")
  triplet[$arch]=$arch_triplet
done < <(sed -n 's/^set(listdemo_arch_\([a-z0-9]*\) *\([^ ]*\) .*/\1 \2/p' "$table")
((${#all[@]} > 0)) || { echo "architectures: none found in $table" >&2; exit 1; }
for arch in "$@"; do
  if [[ -z $arch || -z ${triplet[$arch]:-} ]]; then
    echo "usage: checks/36-architectures.sh [ARCH]..., ARCH one of: ${all[*]}" >&2
    exit 2
  fi
done
arches=("${@:-${all[@]}}")
source "$(dirname "$0")/../scripts/check-start"

# Each architecture's compiler brings its C library and binutils (readelf,
# objdump). A Debian package name has no underscore where a triplet has one.
compilers=$(mktemp)
trap 'rm -f "$compilers"' EXIT
for arch in "${arches[@]}"; do echo "g++-${triplet[$arch]//_/-}"; done >"$compilers"
scripts/install-packages "$compilers"

lintian_jobs=()
results=()

# Each result is printed as it comes, and again in the closing account.
result() {
  results+=("$1")
  echo "architectures: $1"
}

# lintian over one package, in the background while the next builds.
start_lintian() {  # start_lintian ARCH PACKAGE
  lintian --fail-on none --show-overrides "$2" >"build/linux-$1.lintian.log" 2>&1 &
  lintian_jobs+=("$1:$!")
}

# Configure, build, test and package one architecture.
build_and_test() {  # build_and_test TREE ARCH
  cmake --preset linux-cross -B "$1" -DLISTDEMO_DEBIAN_ARCH="$2" &&
    cmake --build "$1" &&
    ctest --test-dir "$1" --output-on-failure --no-tests=error &&
    cpack --config "$1/CPackConfig.cmake" -G DEB -B "$1/packages"
}

failures=0
for arch in "${arches[@]}"; do
  echo "architectures: $arch: configure, build, test under qemu-user, package..."
  start=$SECONDS
  tree=build/linux-$arch
  log=$tree.log
  mkdir -p build
  # Opened first, on a line of its own: CONTRIBUTING.md, "The scripts".
  exec {log_fd}>"$log"
  if ! build_and_test "$tree" "$arch" >&"$log_fd" 2>&1; then
    exec {log_fd}>&-
    echo "--- last lines of $log:"
    tail -n 40 "$log"
    result "$(printf '%-8s FAILED (configure, build, tests or package) in %d s' "$arch" $((SECONDS - start)))"
    failures=$((failures + 1))
    continue
  fi
  exec {log_fd}>&-
  link=$(sed -n 's/^-- list_demo is linked: //p' "$log" | tail -n 1)
  tests=$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\)$/\1/p' "$log" | tail -n 1)
  unread=
  [[ -n $link ]] || unread="how list_demo is linked"
  [[ -n $tests ]] || unread="how many tests passed"
  if [[ -n $unread ]]; then
    result "$(printf '%-8s FAILED: %s does not say %s' "$arch" "$log" "$unread")"
    failures=$((failures + 1))
    continue
  fi
  package=$(scripts/shipped-files deb "$arch")
  packed_for=$(dpkg-deb --field "$package" Architecture)
  if [[ $packed_for != "$arch" ]]; then
    result "$(printf '%-8s FAILED: %s says Architecture: %s' "$arch" "$package" "$packed_for")"
    failures=$((failures + 1))
    continue
  fi
  start_lintian "$arch" "$package"
  result "$(printf '%-8s built %-13s %3d tests passed, %s, %4d s' \
    "$arch" "($link)," "$tests" "${package##*/}" $((SECONDS - start)))"
done

for job in "${lintian_jobs[@]}"; do
  arch=${job%%:*}
  log=build/linux-$arch.lintian.log
  if ! wait "${job#*:}"; then
    cat "$log"
    result "$arch: lintian FAILED: it could not run (its output is above)"
    failures=$((failures + 1))
  elif grep -q '^[EW]:' "$log"; then
    echo "--- lintian on the $arch package:"
    cat "$log"
    result "$arch: lintian FAILED: errors or warnings above"
    failures=$((failures + 1))
  fi
done

echo "architectures: ${#arches[@]} of ${#all[@]} (${arches[*]}), each package lintian-clean unless said:"
printf '  %s\n' "${results[@]}"
echo "architectures: all told ${SECONDS} s"
((failures == 0))
