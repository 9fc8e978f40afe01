#!/usr/bin/env bash
# The release program, the Debian package, the Windows program and the
# zip, built without the tests from clones of the commit in two folders,
# one after the other, under different umasks, locales, time zones and job
# counts. Where they differ, diffoscope says where.
source "$(dirname "$(realpath "$0")")/../scripts/lib/common.sh"
no_arguments checks/reproducible.sh "$@"
cd "$listdemo_root"
commit=$(git rev-parse HEAD)
work=$PWD/build/reproducible
rm -rf "$work"
mkdir -p "$work"
# The project takes the time to stamp from the commit itself.
unset SOURCE_DATE_EPOCH

# A second locale, whose collation differs from C's (case and accents
# aside, "README" sorts between "bin" and "share"), made from the locales
# package's sources into the build tree.
mkdir -p "$work/locales"
localedef -c -i fr_FR -f UTF-8 "$work/locales/fr_FR.UTF-8"

mapfile -t shipped < <(scripts/shipped-files | cut -d' ' -f2)

# build FOLDER UMASK LOCALE TIME_ZONE JOBS
build() {
  local tree=$work/$1
  echo "build in $tree: umask $2, LC_ALL=$3, TZ=$4, $5 jobs, at $(date -u +%T)"
  git -c init.defaultBranch=main clone -q --no-checkout "$PWD" "$tree"
  git -C "$tree" checkout -q --detach "$commit"
  # Opened first, on a line of its own: CONTRIBUTING.md, "The scripts".
  exec {log_fd}>"$work/$1.log"
  if ! (umask "$2" && LC_ALL=$3 LOCPATH=$work/locales TZ=$4 CMAKE_BUILD_PARALLEL_LEVEL=$5 \
    bash "$tree/scripts/build-shipped") >&"$log_fd" 2>&1; then
    cat "$work/$1.log" >&2
    exit 1
  fi
  exec {log_fd}>&-
}

build first 0022 C.UTF-8 UTC 2
build second-and-longer 0077 fr_FR.UTF-8 XYZ-14 1

status=0
for file in "${shipped[@]}"; do
  one=$work/first/$file
  two=$work/second-and-longer/$file
  sha256sum "$one" "$two" | sed "s|$work/||"
  if ! cmp -s "$one" "$two"; then
    status=1
    echo "$file differs between the two builds:" >&2
    diffoscope --text - "$one" "$two" >&2 || true
  fi
done
if ((status != 0)); then
  exit "$status"
fi
echo "reproducible: ${#shipped[@]} files identical from two builds of $commit"
