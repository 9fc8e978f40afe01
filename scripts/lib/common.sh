# shellcheck shell=bash
# Sourced first by every script: strict mode, the clone's root, and what
# the scripts share. CONTRIBUTING.md ("The scripts") says why each is so.

# dash reads a sourced file a command at a time: this runs before any bash.
[ -n "${BASH_VERSION:-}" ] || { echo "$0: run it by its name, or with bash" >&2 && exit 2; }
set -euo pipefail

# The clone, through any link the script was started by; the script by
# its path in the clone, as its messages name it.
listdemo_root=$(realpath "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/../..")
listdemo_script=$(realpath --relative-base="$listdemo_root" -- "$0")
[[ $listdemo_script != /* ]] || listdemo_script=${listdemo_script##*/}
listdemo_command="$listdemo_script${*:+ $*}"

usage() {
  echo "usage: $1" >&2
  exit 2
}
# arguments USAGE FEWEST MOST "$@": refuses too few, too many (MOST empty:
# no limit), and an option where the script takes words.
arguments() {
  local line=$1 fewest=$2 most=$3 argument
  shift 3
  (($# >= fewest)) || usage "$line"
  [[ -z $most ]] || (($# <= most)) || usage "$line"
  for argument; do [[ $argument != -* ]] || usage "$line"; done
}

# on_exit STEP...: run at exit, however the script ends, each under errexit
# though one before it failed; a failed one is named and fails the script.
listdemo_exit_steps=()
on_exit() { listdemo_exit_steps+=("$@"); }
listdemo_exit() {
  local status=$? step failed
  trap '' INT TERM HUP
  end_group
  set +e
  for step in "${listdemo_exit_steps[@]}"; do
    (set -e; "$step")
    failed=$?
    ((failed == 0)) && continue
    echo "$listdemo_script: the exit step $step failed (status $failed)" >&2
    ((status == 0)) && status=1
  done
  exit "$status"
}
trap listdemo_exit EXIT
# An interrupt is no failure: it is named, and the status is 128 + signal.
listdemo_interrupted() {
  trap '' INT TERM HUP
  echo "$listdemo_script: interrupted" >&2
  exit "$1"
}
trap 'listdemo_interrupted 129' HUP
trap 'listdemo_interrupted 130' INT
trap 'listdemo_interrupted 143' TERM

# in_own_group COMMAND...: COMMAND as a job of its own, which bash can be
# interrupted waiting for; what is left of its group is then sent TERM, by
# the id the script holds, and KILL 5 s later.
listdemo_group=
in_own_group() {
  local status=0
  set -m
  "$@" </dev/null &
  listdemo_group=$!
  set +m
  wait "$listdemo_group" || status=$?
  end_group
  return "$status"
}
end_group() {
  local group=$listdemo_group tries
  listdemo_group=
  [[ -n $group ]] && kill -TERM -- "-$group" 2>/dev/null || return 0
  for ((tries = 0; tries < 50; tries++)); do
    kill -0 -- "-$group" 2>/dev/null && sleep 0.1 || return 0
  done
  kill -KILL -- "-$group" 2>/dev/null || true
}

# close_other_files: what the script starts holds none of its callers'
# descriptors (CTest's log, a lock): all but 0, 1 and 2 are closed.
close_other_files() {
  local fd
  for fd in /proc/self/fd/*; do
    fd=${fd##*/}
    ((fd <= 2)) || exec {fd}>&-
  done
}

# make_scratch: $scratch, a folder of the script's own, removed at exit.
scratch=
make_scratch() {
  [[ -n $scratch ]] && return 0
  scratch=$(mktemp -d)
  on_exit remove_scratch
}
remove_scratch() { rm -rf "$scratch"; }

# quietly WHAT COMMAND...: COMMAND in a group of its own; if it fails, its
# output and WHAT are shown and the script ends.
quietly() {
  local what=$1
  shift
  make_scratch
  in_own_group "$@" >"$scratch/output" 2>&1 && return 0
  cat "$scratch/output" >&2
  echo "$listdemo_script: $what (its output is above)" >&2
  exit 1
}

# build_tree PRESET PATHS_TARGET: the tree configured afresh (which mends a
# moved clone's) and built, each program's path from PATHS_TARGET in built.
declare -A built=()
# shellcheck disable=SC2034 # read by the scripts that source this file
build_tree() {
  local target file
  quietly "the $1 tree could not be built" listdemo_build "$1" "$2"
  while read -r target file; do built[$target]=$file; done <"$scratch/paths"
}
listdemo_build() {
  cmake --preset "$1" --fresh && cmake --build --preset "$1" &&
    cmake --build --preset "$1" --target "$2" >"$scratch/paths"
}

# prepare_clone LIST...: before a command builds: the clone's path and
# build/ checked, the clone held, the package LISTs installed.
prepare_clone() {
  local lists=("${@/#/$listdemo_root/scripts/packages/}")
  clone_path_carried
  build_is_mine
  hold_clone
  "$listdemo_root/scripts/lib/install-packages" "${lists[@]/%/.txt}"
}
# Characters the build cannot carry in a path (CMake's lists and commands,
# Ninja), refused before anything is written.
clone_path_carried() {
  local uncarried=$'[];\\"#[<>|\n]' held
  [[ $listdemo_root =~ $uncarried ]] || return 0
  held="the character ${BASH_REMATCH[0]}"
  [[ ${BASH_REMATCH[0]} != $'\n' ]] || held='a line break'
  echo "$listdemo_script: the clone's path, $listdemo_root, holds $held, which the build cannot carry in a path: clone it at a path without one" >&2
  exit 1
}
# A file in build/ that is not the user's stops the build, saying how to mend it.
build_is_mine() {
  local foreign
  ((EUID != 0)) && [[ -d $listdemo_root/build ]] || return 0
  foreign=$(find "$listdemo_root/build" ! -user "$EUID" -print -quit)
  [[ -n $foreign ]] || return 0
  echo "$listdemo_script: ${foreign#"$listdemo_root"/} is owned by $(stat -c %U -- "$foreign"), not by you, so the builds in build/ cannot go on. Its owner, or root, gives build/ back to you with:" >&2
  echo "  sudo chown -R --no-dereference $(id -un): '$listdemo_root/build'" >&2
  exit 1
}
# hold_clone: one command at a time in a clone, and a second names the
# first; what a run starts is part of it. Root in another user's clone:
# git trusts it for this run alone, and build/ is given back at the end
# (a link there, as Wine's Z: to /, is not followed).
hold_clone() {
  local lock=$listdemo_root/build/.lock n=${GIT_CONFIG_COUNT:-0}
  [[ ${LISTDEMO_HELD_CLONE:-} != "$listdemo_root" ]] || return 0
  mkdir -p "$listdemo_root/build"
  exec {listdemo_lock_fd}>>"$lock"
  flock --nonblock "$listdemo_lock_fd" || {
    echo "$listdemo_script: another run holds this clone ($(cat -- "$lock")): waiting for it to end..." >&2
    flock "$listdemo_lock_fd"
  }
  printf '%s, pid %s, since %(%H:%M:%S)T\n' "$listdemo_command" "$$" -1 >"$lock"
  export LISTDEMO_HELD_CLONE=$listdemo_root
  listdemo_owner=$(stat -c %u:%g -- "$listdemo_root")
  [[ ${listdemo_owner%:*} == "$EUID" ]] || export GIT_CONFIG_COUNT=$((n + 1)) \
    "GIT_CONFIG_KEY_$n=safe.directory" "GIT_CONFIG_VALUE_$n=$listdemo_root"
  ((EUID != 0)) || [[ $listdemo_owner == 0:* ]] || on_exit give_build_back
}
give_build_back() { chown -R --no-dereference --from=0 "$listdemo_owner" "$listdemo_root/build"; }
