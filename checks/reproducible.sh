#!/usr/bin/env bash
# reproducible.sh WORK SHIPPED
#
# The release program, the Debian package, the Windows program and the
# zip, built without the tests by scripts/build-shipped from a clone of
# the commit in the folder WORK, twice, by Debian's reprotest, which
# compares the files the pattern SHIPPED names in the clone (where
# build-shipped gathers them); the second build varies what reprotest can
# vary on this machine. Where they differ, diffoscope says where.
. "$(dirname "$(realpath "$0")")/../scripts/lib/common.sh"
arguments "checks/reproducible.sh WORK SHIPPED" 2 2 "$@"
work=$1 shipped=$2
cd "$listdemo_root"
commit=$(git rev-parse HEAD)
rm -rf "$work"
mkdir -p "$work"
git -c init.defaultBranch=main clone -q --no-checkout "$PWD" "$work/source"
git -C "$work/source" checkout -q --detach "$commit"
# The project takes the time to stamp from the commit itself, and the job
# count from the cores reprotest leaves each build (1, then 2).
unset SOURCE_DATE_EPOCH CMAKE_BUILD_PARALLEL_LEVEL

# The second build's locale, whose collation differs from C's (Estonian
# sorts z between s and t), made from the locales package's sources into
# the build tree: reprotest only names it.
locale=et_EE.UTF-8
mkdir -p "$work/locales"
localedef -c -i et_EE -f UTF-8 "$work/locales/$locale"
export LOCPATH=$work/locales

log=$work/reprotest.log
echo "reprotest: two builds of $commit, the second varied (its log: $log)"
status=0
# The second build differs from the first in its path, time (faketime),
# umask, locale, time zone, CPUs, home, environment, PATH, host and domain
# names, kernel name and version (setarch), address layout and the order
# in which the file system lists a directory (disorderfs): every variation
# reprotest has but one. Left out: the user and group, for which reprotest
# builds as another user through sudo, which Debian 12's reprotest calls
# with "-h localhost", refused by sudo 1.9, and whose disorderfs could not
# open /dev/fuse, root's alone on this machine. The host name is varied in
# a user namespace, as root needs no sudo for it.
reprotest --verbosity 1 --min-cpus 1 --store-dir "$work/store" \
  --vary=-user_group,domain_host.use_sudo=0,locales.locale="$locale" \
  -c scripts/build-shipped "$work/source" "$shipped" -- null >"$log" 2>&1 || status=$?

# Where each build ran, and the second build's variations, as reprotest
# chose and named them.
sed -n -e 's/^INFO:reprotest:executing \(build in \)/  \1/p' \
  -e '/build "experiment-1"/,$ s/^INFO:reprotest.build:\(.* variation: \)/  \1/p' "$log"
case $status in
  0)
    sed 's|  \./|  |' "$work/store/SHA256SUMS"
    files=$(wc -l <"$work/store/SHA256SUMS")
    # A build that shipped nothing would be the same as any other.
    if ((files != 4)); then
      echo "reproducible: FAILED: the builds shipped $files files, not the four" >&2
      exit 1
    fi
    echo "reproducible: the four shipped files the same to the bit from two builds of $commit"
    ;;
  1)
    cat "$work/store/experiment-1.diffoscope.out" >&2
    echo "reproducible: FAILED: the two builds differ where diffoscope says above" >&2
    exit 1
    ;;
  *)
    tail -n 40 "$log" >&2
    echo "reprotest: FAILED (exit status $status): a build failed; its last lines above, all of them in $log" >&2
    exit 1
    ;;
esac
