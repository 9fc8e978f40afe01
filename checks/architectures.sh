#!/usr/bin/env bash
# architectures.sh ARCH COMPILER TREE
#
# One architecture of cmake/architectures.cmake other than the build
# machine's, as checks/CMakeLists.txt names it, with its cross compiler's
# Debian package, COMPILER (which brings its C library and binutils:
# readelf, objdump), installed here; the program configured (preset
# linux-cross), built and tested under qemu-user in TREE, its package made
# in TREE/packages and checked for its Architecture and by lintian. The
# output is kept in TREE.log; the last line says how the program is linked,
# and the package.
source "$(dirname "$(realpath "$0")")/../scripts/lib/common.sh"
(($# == 3)) || usage "checks/architectures.sh ARCH COMPILER TREE"
arch=$1 compiler=$2 tree=$3
cd "$listdemo_root"

make_scratch
echo "$compiler" >"$scratch/compiler.txt"
scripts/lib/install-packages "$scratch/compiler.txt"

echo "architectures: $arch: configure, build, test under qemu-user, package..."
log=$tree.log
packages=$tree/packages
build_and_test() {
  rm -rf "$packages" &&
    cmake --preset linux-cross -B "$tree" -DLISTDEMO_DEBIAN_ARCH="$arch" &&
    cmake --build "$tree" &&
    ctest --test-dir "$tree" --output-on-failure --no-tests=error &&
    cpack --config "$tree/CPackConfig.cmake" -G DEB -B "$packages"
}
mkdir -p "$(dirname "$tree")"
if ! run_logged "$log" build_and_test; then
  echo "--- last lines of $log:"
  tail -n 40 "$log"
  echo "architectures: $arch FAILED (configure, build, tests or package)" >&2
  exit 1
fi
# What the configure said of the link the table gives the architecture.
link=$(sed -n 's/^-- list_demo is linked: //p' "$log" | tail -n 1)
if [[ -z $link ]]; then
  echo "architectures: $arch FAILED: $log does not say how list_demo is linked" >&2
  exit 1
fi
package=$(the_one_file "$packages" '*.deb')
packed_for=$(dpkg-deb --field "$package" Architecture)
if [[ $packed_for != "$arch" ]]; then
  echo "architectures: $arch FAILED: $package says Architecture: $packed_for" >&2
  exit 1
fi
lintian_clean "$package" "$tree.lintian.log"
echo "architectures: $arch built ($link), its tests passed, ${package##*/} lintian-clean, in $SECONDS s"
