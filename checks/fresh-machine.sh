#!/usr/bin/env bash
# fresh-machine.sh RELEASE LOGS COMPILER...
#
# A minimal system of the RELEASE (one of scripts/lib/debian-releases),
# made by scripts/fresh-debian, and a fresh clone of the commit under test
# in it, at a path with a colon and a blank, as any path may have; there
# these run as root, in order:
# - the README's run command (its first sh block), which passes when its
#   output ends with the program's four lines, and its test command (the
#   second);
# - on the newest release (the list's last), every line of the README's
#   later sh blocks but the gate's, exactly as written: each installs what
#   it needs itself, or follows one that does;
# - every list in scripts/packages/, and every cross compiler the
#   architecture checks install (the COMPILERs), installed without running
#   the gate, so that a package the gate needs cannot hide behind what this
#   machine already has.
# Each passes with status 0. Each step is announced as it starts, and its
# verdict, time and what it installed (packages, and their size on disk)
# printed as it ends; the logs are kept in the folder LOGS, emptied first,
# one a step (1-run.log, ...), and the system's own messages in system.log
# there.
. "$(dirname "$(realpath "$0")")/../scripts/lib/common.sh"
releases=$listdemo_root/scripts/lib/debian-releases
line="checks/fresh-machine.sh RELEASE LOGS COMPILER... (RELEASE: $(paste -sd '|' "$releases"))"
arguments "$line" 3 "" "$@"
grep -qxF -- "$1" "$releases" || usage "$line"
release=$1 newest=$(tail -n 1 "$releases")
out=$2
shift 2
compilers=("$@")
cd "$listdemo_root"

expected=$(scripts/lib/readme-block text 1)
steps=(run "$(scripts/lib/readme-block sh 1)" test "$(scripts/lib/readme-block sh 2)")
if [[ $release == "$newest" ]]; then
  blocks=$(scripts/lib/readme-block --count sh)
  for ((n = 3; n <= blocks; n++)); do
    block=$(scripts/lib/readme-block sh "$n")
    # The gate is what this check is part of, not a step of it.
    [[ $block != *"scripts/test --gate"* ]] || continue
    while IFS= read -r line; do
      [[ -z $line ]] || steps+=(readme "$line")
    done <<<"$block"
  done
fi
steps+=(packages "scripts/lib/install-packages scripts/packages/*.txt /root/logs/compilers.txt")
if [[ -z $expected || -z ${steps[1]} || -z ${steps[3]} ]] ||
  [[ $release == "$newest" && ${#steps[@]} -lt 8 ]]; then
  echo "fresh-machine: the README's commands or the program's four lines not found" >&2
  exit 1
fi

commit=$(git rev-parse HEAD)
rm -rf "$out"
mkdir -p "$out"
printf '%s\n' "${compilers[@]}" >"$out/compilers.txt"
# On disk, as the system is: /tmp may be memory, and the clone holds builds.
TMPDIR=${LISTDEMO_FRESH_ROOT_PARENT:-/var/tmp} make_scratch
clone=$scratch/list_demo
guest="/root/list demo:clone"
git clone -q --no-hardlinks . "$clone"
git -C "$clone" checkout -q --detach "$commit"

# Reads the lines the steps print inside as they start and end, and prints
# each step's verdict as it comes; the status says whether every step
# ended, and passed.
account() {
  local failed=0 ended=0 event step status seconds before_n before_kb after_n after_kb
  local name log result
  while read -r event step status seconds before_n before_kb after_n after_kb; do
    name=${steps[2 * (step - 1)]}
    log=$out/$step-$name.log
    if [[ $event == start ]]; then
      echo "$release, $name \`${steps[2 * step - 1]}\`: started"
      continue
    fi
    ended=$step
    # The verdict: passed, or why not.
    result=passed
    if [[ $status != 0 ]]; then
      result="FAILED (exit status $status)"
    elif [[ $name == run && $(tail -n 4 "$log") != "$expected" ]]; then
      result="FAILED (does not end with the program's four lines)"
    fi
    echo "$release, $name \`${steps[2 * step - 1]}\`: $result in $seconds s;" \
      "$((after_n - before_n)) packages installed, $(((after_kb - before_kb) / 1024)) MB on disk"
    if [[ $result != passed ]]; then
      failed=1
      echo "--- last lines of $log:"
      tail -n 40 "$log"
      echo "---"
    fi
  done
  if ((ended < ${#steps[@]} / 2)); then
    failed=1
    echo "$release: FAILED: the steps from \`${steps[2 * ended + 1]}\` on did not end; the system said:"
    tail -n 40 "$out/system.log"
  fi
  return "$failed"
}

# Each step's output goes to its log; only a line as it starts and one as
# it ends, with the packages installed before and after, reach standard
# output, which account reads as they come. A system that fails midway
# leaves steps that never ended, which account names; the system's own
# status is read too (pipefail), so that one that could not be made or
# removed fails the check, its messages in system.log.
# The whole runs in a process group of its own (in_own_group), so that an
# interrupt to this script is acted on at once, not once the system has
# run every step: bash takes a trap only between commands.
run_system() {
  # shellcheck disable=SC2016 # the program text is for the system's bash to expand
  scripts/fresh-debian "$release" --bind "$clone" "$guest" \
    --bind "$out" /root/logs -- bash -c '
      cd "$1" || exit 1
      shift
      installed() {
        dpkg-query -W -f="\${db:Status-Abbrev} \${Installed-Size}\n" |
          awk "\$1 == \"ii\" { n++; kb += \$2 } END { print n + 0, kb + 0 }"
      }
      for ((step = 1; $# > 0; step++)); do
        echo "start $step"
        start=$SECONDS before=$(installed)
        bash -c "$2" >"/root/logs/$step-$1.log" 2>&1 </dev/null
        echo "end $step $? $((SECONDS - start)) $before $(installed)"
        shift 2
      done' steps "$guest" "${steps[@]}" </dev/null 2>"$out/system.log" |
    account
}
start=$SECONDS
echo "$release: making the system (its messages go to $out/system.log)"
status=0
in_own_group run_system || status=$?
echo "$release, all told (system, clone, commands, removal): $((SECONDS - start)) s"
exit "$status"
