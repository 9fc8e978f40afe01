#!/usr/bin/env bash
# architectures.sh ARCH
#
# One entry of cmake/architectures.cmake other than the build machine's:
# its compiler, g++-TRIPLET with the triplet the entry gives, installed
# here; the program configured (preset linux-cross), built and tested under
# qemu-user in build/linux-ARCH, its package made in build/linux-ARCH/packages
# and checked for its Architecture and by lintian. The output is kept in
# build/linux-ARCH.log; the last line says how the program is linked, how
# many tests passed, and the package.
source "$(dirname "$(realpath "$0")")/../scripts/lib/common.sh"
cd "$listdemo_root"
table=cmake/architectures.cmake
native=$(dpkg --print-architecture)
others=$(sed -n 's/^set(listdemo_arch_\([a-z0-9]*\) .*/\1/p' "$table" | grep -vxF "$native")
arch=${1:-}
if (($# != 1)) || ! grep -qxF -- "$arch" <<<"$others"; then
  usage "checks/architectures.sh ARCH, ARCH one of: $(paste -sd ' ' <<<"$others")"
fi
triplet=$(sed -n "s/^set(listdemo_arch_$arch  *\([^ ]*\) .*/\1/p" "$table")

# The compiler brings its C library and binutils (readelf, objdump). A
# Debian package name has no underscore where a triplet has one.
make_scratch
echo "g++-${triplet//_/-}" >"$scratch/compiler.txt"
scripts/lib/install-packages "$scratch/compiler.txt"

echo "architectures: $arch: configure, build, test under qemu-user, package..."
tree=build/linux-$arch
log=$tree.log
build_and_test() {
  cmake --preset linux-cross -B "$tree" -DLISTDEMO_DEBIAN_ARCH="$arch" &&
    cmake --build "$tree" &&
    ctest --test-dir "$tree" --output-on-failure --no-tests=error &&
    cpack --config "$tree/CPackConfig.cmake" -G DEB -B "$tree/packages"
}
mkdir -p build
if ! run_logged "$log" build_and_test; then
  echo "--- last lines of $log:"
  tail -n 40 "$log"
  echo "architectures: $arch FAILED (configure, build, tests or package)" >&2
  exit 1
fi
link=$(sed -n 's/^-- list_demo is linked: //p' "$log" | tail -n 1)
tests=$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\)$/\1/p' "$log" | tail -n 1)
for figure in link tests; do
  if [[ -z ${!figure} ]]; then
    echo "architectures: $arch FAILED: $log does not say its $figure" >&2
    exit 1
  fi
done
package=$(scripts/shipped-files deb "$arch")
packed_for=$(dpkg-deb --field "$package" Architecture)
if [[ $packed_for != "$arch" ]]; then
  echo "architectures: $arch FAILED: $package says Architecture: $packed_for" >&2
  exit 1
fi
lintian_clean "$package" "$tree.lintian.log"
echo "architectures: $arch built ($link), $tests tests passed, ${package##*/} lintian-clean, in $SECONDS s"
