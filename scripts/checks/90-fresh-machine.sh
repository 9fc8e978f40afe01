#!/usr/bin/env bash
# Proves: the README's commands, as it writes them, pass on a bare Debian 12 and 13, where every package list installs too.
# Tier: gate
# Needs: fresh-machine
# Alone: scripts/checks/90-fresh-machine.sh [bookworm|trixie]...
# For each release (by default both, side by side), a minimal system made
# by scripts/fresh-debian and a fresh clone of the commit under test in it:
# as root, the README's run command, which passes when its output ends
# with the program's four lines; the README's test command, which passes
# when its last line is "N passed, 0 failed"; then every list in
# scripts/packages/, installed without running the gate, so that a package
# the gate needs cannot hide behind what this machine already has. Prints
# each step's verdict, its time and what apt-get installed for it; the logs
# are kept in build/fresh-machine/RELEASE/.
source "$(dirname "$0")/../check-start"

run_command=$(scripts/readme-block sh 1)
test_command=$(scripts/readme-block sh 2)
expected=$(scripts/readme-block text 1)
if [[ -z $run_command || -z $test_command || -z $expected ]]; then
  echo "fresh-machine: the README's commands or the program's four lines not found" >&2
  exit 1
fi
steps=(run "$run_command" test "$test_command"
  packages "scripts/install-packages scripts/packages/*.txt")

cache=${LISTDEMO_CACHE:-/var/cache/list-demo}
commit=$(git rev-parse HEAD)
logs=$PWD/build/fresh-machine
work=$(mktemp -d "${LISTDEMO_FRESH_ROOT_PARENT:-/var/tmp}/fresh-machine.XXXXXX")
trap 'rm -rf "$work"' EXIT

# What a step installed, from apt-get's own account in install-packages'
# output: packages, download (the whole of it, cached or not), disk space.
installed() {
  local count download disk
  count=$(sed -n 's/.* \([0-9]*\) newly installed.*/\1/p' "$1")
  download=$(sed -n 's/^Need to get \(.*\) of archives.*/\1/p' "$1")
  disk=$(sed -n 's/^After this operation, \(.*\) of additional.*/\1/p' "$1")
  if [[ -z $count ]]; then
    echo "nothing installed"
  else
    echo "$count packages installed, ${download#*/} to download, $disk on disk"
  fi
}

# Runs the steps on one release; its account goes to RELEASE/summary, and
# its status says whether every step passed.
try_release() {
  local release=$1 start=$SECONDS clone=$work/$1/list_demo out=$logs/$1
  rm -rf "$out"
  mkdir -p "$out"
  git clone -q --no-hardlinks . "$clone"
  git -C "$clone" checkout -q --detach "$commit"
  scripts/fresh-debian "$release" --bind "$clone:/root/list_demo" \
    --bind "$out:/root/logs" -- bash -c '
      cd /root/list_demo || exit 1
      while (($# > 0)); do
        start=$SECONDS
        bash -c "$2" >"/root/logs/$1.log" 2>&1 </dev/null
        echo "$? $((SECONDS - start))" >"/root/logs/$1.result"
        shift 2
      done' steps "${steps[@]}" </dev/null >"$out/system.log" 2>&1 || true

  local i name status seconds verdict log failed=0
  for ((i = 0; i < ${#steps[@]}; i += 2)); do
    name=${steps[i]}
    log=$out/$name.log
    # A step that never ran: what the system said of itself is the log.
    read -r status seconds 2>/dev/null <"$out/$name.result" ||
      status=none seconds=0 log=$out/system.log
    verdict=passed
    if [[ $status != 0 ]]; then
      verdict="FAILED (exit status $status)"
    elif [[ $name == run && $(tail -n 4 "$log") != "$expected" ]]; then
      verdict="FAILED (does not end with the program's four lines)"
    elif [[ $name == test ]] && ! tail -n 1 "$log" | grep -qE '^[0-9]+ passed, 0 failed$'; then
      verdict="FAILED (no closing 'N passed, 0 failed')"
    fi
    printf '%s, %s `%s`: %s in %d s; %s\n' "$release" "$name" "${steps[i + 1]}" \
      "$verdict" "$seconds" "$(installed "$log")"
    if [[ $verdict != passed ]]; then
      failed=1
      echo "--- last lines of $log:"
      tail -n 40 "$log"
      echo "---"
    elif [[ $name == test ]]; then
      sed -n '/^=== summary$/,$p' "$log" | sed 's/^/  /'
    fi
  done
  rm -rf "${work:?}/$release"
  echo "$release, all told (system, clone, commands, removal): $((SECONDS - start)) s"
  return "$failed"
}

releases=("$@")
((${#releases[@]} > 0)) || releases=(bookworm trixie)
pids=()
for release in "${releases[@]}"; do
  mkdir -p "$logs/$release"
  try_release "$release" >"$logs/$release.summary" 2>&1 &
  pids+=($!)
done
failures=0
for i in "${!releases[@]}"; do
  wait "${pids[i]}" || failures=$((failures + 1))
  sed 's/^/fresh-machine: /' "$logs/${releases[i]}.summary"
done
((failures == 0))
