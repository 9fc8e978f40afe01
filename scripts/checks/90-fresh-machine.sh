#!/usr/bin/env bash
# The README's two commands, exactly as the README writes them (its first
# two sh blocks), run by a newcomer: root on a minimal Debian with nothing
# else installed (scripts/fresh-debian), in a fresh clone of the commit
# under test. The run command passes when its output ends with the four
# lines of the README's first text block; the test command when it exits 0
# and its last line is "N passed, 0 failed". Reports each step's time and
# what each command had apt-get install; the logs are kept in
# build/fresh-machine/.
#
#   scripts/checks/90-fresh-machine.sh [RELEASE[:run]]...
#
# RELEASE is bookworm (Debian 12) or trixie (Debian 13); with :run, the run
# command alone. By default, as CI runs it: trixie bookworm:run (CI's own
# machine is Debian 12 with much installed already, so its test run covers
# that release). Inside the fresh machine, the test command does not start
# this check again.
source "$(dirname "$0")/../check-start"

if [[ -n ${LISTDEMO_FRESH_MACHINE:-} ]]; then
  echo "fresh-machine: already on a fresh machine; not started again inside it"
  exit 77
fi

run_command=$(scripts/readme-block sh 1)
test_command=$(scripts/readme-block sh 2)
expected=$(scripts/readme-block text 1)
if [[ -z $run_command || -z $test_command || -z $expected ]]; then
  echo "fresh-machine: the README's commands or the program's four lines not found" >&2
  exit 1
fi

cache=${LISTDEMO_CACHE:-/var/cache/list-demo}
commit=$(git rev-parse HEAD)
logs=build/fresh-machine
mkdir -p "$logs"
failures=0
# The clone, with every build made in it, goes however the check ends.
work=
trap 'rm -rf "${work:-/nonexistent}"' EXIT

# apt-get's own account of what a command installed, from install-packages.
installed() {
  local counts sizes
  counts=$(grep -ho '[0-9]* newly installed' "$1" | awk '{n += $1} END {print n + 0}')
  sizes=$(grep -hE '^(Need to get|After this operation)' "$1" | sed 's/\.$//' | paste -sd ';' -)
  echo "$counts packages installed${sizes:+ ($sizes)}"
}

try_release() {
  local release=${1%:run} steps=(run "$run_command") what="the run command" start
  [[ $1 == *:run ]] || steps+=(test "$test_command") what="both commands"
  start=$SECONDS
  work=$(mktemp -d "${LISTDEMO_FRESH_ROOT_PARENT:-/var/tmp}/fresh-machine.XXXXXX")
  git clone -q --no-hardlinks . "$work/list_demo"
  git -C "$work/list_demo" checkout -q --detach "$commit"
  mkdir "$work/logs"

  echo "fresh-machine: $release, a clone of ${commit:0:12}, $what"
  # The cache is shown at its own path, so that a check inside that makes a
  # fresh machine of its own finds the bases and packages already there.
  scripts/fresh-debian "$release" --bind "$work/list_demo:/root/list_demo" \
    --bind "$work/logs:/root/logs" --bind "$cache:$cache" -- \
    env LISTDEMO_FRESH_MACHINE="$release" LISTDEMO_CACHE="$cache" bash -c '
      cd /root/list_demo || exit 1
      while (($# > 0)); do
        start=$SECONDS
        bash -c "$2" >"/root/logs/$1.log" 2>&1 </dev/null
        echo "$? $((SECONDS - start))" >"/root/logs/$1.result"
        shift 2
      done' steps "${steps[@]}" </dev/null || true
  rm -rf "${logs:?}/$release"
  cp -r "$work/logs" "$logs/$release"

  local i name status seconds verdict log
  for ((i = 0; i < ${#steps[@]}; i += 2)); do
    name=${steps[i]}
    log=$logs/$release/$name.log
    read -r status seconds <"$logs/$release/$name.result" 2>/dev/null || status=none seconds=0
    verdict=passed
    if [[ $status != 0 ]]; then
      verdict="FAILED (exit status $status)"
    elif [[ $name == run && $(tail -n 4 "$log") != "$expected" ]]; then
      verdict="FAILED (does not end with the program's four lines)"
    elif [[ $name == test ]] && ! tail -n 1 "$log" | grep -qE '^[0-9]+ passed, 0 failed$'; then
      verdict="FAILED (no closing 'N passed, 0 failed')"
    fi
    printf 'fresh-machine: %s, %s command `%s`: %s in %d s; %s\n' "$release" \
      "$name" "${steps[i + 1]}" "$verdict" "$seconds" "$(installed "$log")"
    if [[ $verdict != passed ]]; then
      failures=$((failures + 1))
      echo "--- last lines of $log:"
      tail -n 40 "$log"
      echo "---"
    elif [[ $name == test ]]; then
      sed -n '/^=== summary$/,$p' "$log" | sed 's/^/  /'
    fi
  done
  rm -rf "$work"
  echo "fresh-machine: $release, all told (system, clone, commands, removal): $((SECONDS - start)) s"
}

targets=("$@")
((${#targets[@]} > 0)) || targets=(trixie bookworm:run)
for target in "${targets[@]}"; do
  try_release "$target"
done
((failures == 0))
