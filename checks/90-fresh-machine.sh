#!/usr/bin/env bash
# Proves: every command the README shows works as written on a bare Debian 13 (the run and test commands on Debian 12 too), and every package list installs on both.
# Tier: gate
# Needs: fresh-machine
# Alone: checks/90-fresh-machine.sh [bookworm|trixie]...
# For each release (by default both, side by side), a minimal system made
# by scripts/fresh-debian and a fresh clone of the commit under test in it,
# where these run as root, in order:
# - the README's run command, which passes when its output ends with the
#   program's four lines, and its test command, which passes when its last
#   line is "N passed, 0 failed";
# - on trixie, every other line of the README's sh blocks, exactly as
#   written, but the gate's (.ci/run's): each installs what it needs
#   itself, or follows one that does, and passes with status 0;
# - every list in scripts/packages/, installed without running the gate,
#   so that a package the gate needs cannot hide behind what this machine
#   already has.
# Each step is announced as it starts, and its verdict, time and what
# apt-get installed for it printed as it ends; the logs are kept in
# build/fresh-machine/RELEASE/, one a step.
set -euo pipefail
# The arguments are read before anything is installed.
for release in "$@"; do
  if [[ $release != bookworm && $release != trixie ]]; then
    echo "usage: checks/90-fresh-machine.sh [bookworm|trixie]..." >&2
    exit 2
  fi
done
releases=("$@")
((${#releases[@]} > 0)) || releases=(bookworm trixie)
source "$(dirname "$0")/../scripts/check-start"

# The README's sh blocks, one command a line: the run and test commands
# are the first two blocks; the gate's line is the one CI runs.
expected=$(scripts/readme-block text 1)
gate=$(tail -n 1 .ci/run)
readme_commands=()
for ((n = 1; ; n++)); do
  block=$(scripts/readme-block sh "$n")
  [[ -n $block ]] || break
  while IFS= read -r line; do
    [[ -z $line || $line == "$gate" ]] || readme_commands+=("$line")
  done <<<"$block"
done
if [[ -z $expected || ${#readme_commands[@]} -lt 2 ]]; then
  echo "fresh-machine: the README's commands or the program's four lines not found" >&2
  exit 1
fi

commit=$(git rev-parse HEAD)
logs=$PWD/build/fresh-machine
work=$(mktemp -d "${LISTDEMO_FRESH_ROOT_PARENT:-/var/tmp}/fresh-machine.XXXXXX")
trap 'rm -rf "$work"' EXIT

# What a step's apt-get runs installed, from their own account in
# install-packages' output: packages, download (the whole of it, cached or
# not), disk space. Fails when a run's figures cannot be read.
installed() {  # installed LOG
  awk '
    function bytes(n, unit) {
      return n * (unit == "kB" ? 1e3 : unit == "MB" ? 1e6 : unit == "GB" ? 1e9 : 1)
    }
    /^Installing with apt-get: / { runs++ }
    match($0, /[0-9]+ newly installed/) { count += substr($0, RSTART) + 0; counts++ }
    match($0, /[0-9.]+ [kMG]?B of archives/) {
      split(substr($0, RSTART, RLENGTH), f, " "); download += bytes(f[1], f[2]); downloads++
    }
    match($0, /^After this operation, [0-9.]+ [kMG]?B/) {
      split(substr($0, 22, RLENGTH - 21), f, " ")
      disk += (/freed/ ? -1 : 1) * bytes(f[1], f[2]); disks++
    }
    END {
      if (runs == 0) { print "nothing installed"; exit 0 }
      if (counts != runs || downloads != runs || disks != runs) {
        print "apt-get ran " runs " times, but its figures could not be read"; exit 1
      }
      printf "%d packages installed, %.1f MB to download, %.0f MB on disk\n", count, download / 1e6, disk / 1e6
    }' "$1"
}

# The verdict on one step that ended with STATUS: passed, or why not.
verdict() {  # verdict NAME STATUS LOG
  if [[ $2 != 0 ]]; then
    echo "FAILED (exit status $2)"
  elif [[ $1 == run && $(tail -n 4 "$3") != "$expected" ]]; then
    echo "FAILED (does not end with the program's four lines)"
  elif [[ $1 == test ]] && ! tail -n 1 "$3" | grep -qE '^[0-9]+ passed, 0 failed$'; then
    echo "FAILED (no closing 'N passed, 0 failed')"
  else
    echo passed
  fi
}

# Reads the lines the steps print inside as they start and end, and prints
# each step's verdict as it comes; the status says whether every step
# ended, and passed.
account() {  # account RELEASE LOGS NAME COMMAND [NAME COMMAND]...
  local release=$1 out=$2 failed=0 ended=0 event step status seconds name log result figures
  shift 2
  local steps=("$@")
  while read -r event step status seconds; do
    name=${steps[2 * (step - 1)]}
    log=$out/$step-$name.log
    if [[ $event == start ]]; then
      echo "$release, $name \`${steps[2 * step - 1]}\`: started"
      continue
    fi
    ended=$step
    result=$(verdict "$name" "$status" "$log")
    figures=$(installed "$log") || result="FAILED ($figures)"
    echo "$release, $name \`${steps[2 * step - 1]}\`: $result in $seconds s; $figures"
    if [[ $result != passed ]]; then
      failed=1
      echo "--- last lines of $log:"
      tail -n 40 "$log"
      echo "---"
    elif [[ $name == test ]]; then
      sed -n '/^=== summary$/,$p' "$log" | sed "s/^/$release:   /"
    fi
  done
  if ((ended < ${#steps[@]} / 2)); then
    failed=1
    echo "$release: FAILED: the steps from \`${steps[2 * ended + 1]}\` on did not end; the system said:"
    tail -n 40 "$out/system.log"
  fi
  return "$failed"
}

# Runs the steps on one release in a system of its own, each step's output
# to its log and only a line as it starts and one as it ends to standard
# output, which account reads as they come. The system's own status is
# not read: a system that fails leaves steps that never ended.
try_release() {  # try_release RELEASE NAME COMMAND [NAME COMMAND]...
  local release=$1 start=$SECONDS clone=$work/$1/list_demo out=$logs/$1 status=0
  rm -rf "$out"
  mkdir -p "$out"
  git clone -q --no-hardlinks . "$clone"
  git -C "$clone" checkout -q --detach "$commit"
  echo "$release: making the system (its messages go to $out/system.log)"
  # shellcheck disable=SC2016 # the program text is for the system's bash to expand
  scripts/fresh-debian "$release" --bind "$clone" /root/list_demo \
    --bind "$out" /root/logs -- bash -c '
      cd /root/list_demo || exit 1
      for ((step = 1; $# > 0; step++)); do
        echo "start $step"
        start=$SECONDS
        bash -c "$2" >"/root/logs/$step-$1.log" 2>&1 </dev/null
        echo "end $step $? $((SECONDS - start))"
        shift 2
      done' steps "${@:2}" </dev/null 2>"$out/system.log" |
    account "$release" "$out" "${@:2}" || status=${PIPESTATUS[1]}
  rm -rf "${work:?}/$release"
  echo "$release, all told (system, clone, commands, removal): $((SECONDS - start)) s"
  return "$status"
}

pids=()
for release in "${releases[@]}"; do
  steps=(run "${readme_commands[0]}" test "${readme_commands[1]}")
  if [[ $release == trixie ]]; then
    for command in "${readme_commands[@]:2}"; do steps+=(readme "$command"); done
  fi
  steps+=(packages "scripts/install-packages scripts/packages/*.txt")
  try_release "$release" "${steps[@]}" 2>&1 | sed -u 's/^/fresh-machine: /' &
  pids+=($!)
done
failures=0
for pid in "${pids[@]}"; do
  wait "$pid" || failures=$((failures + 1))
done
((failures == 0))
