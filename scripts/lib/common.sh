# shellcheck shell=bash
# Sourced first by every script: strict mode, the clone's root, and what
# the scripts share. CONTRIBUTING.md ("The scripts") says why each is so.

# Started with sh (dash), which reads a sourced file a command at a time:
# this runs before any line of bash is read.
if [ -z "${BASH_VERSION:-}" ]; then
  echo "$0: run it by its name, or with bash" >&2
  exit 2
fi
set -euo pipefail

# The clone, found through any link the script was started by, and the
# script as its messages name it: by its path in the clone.
listdemo_root=$(realpath "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/../..")
listdemo_script=$(realpath -- "$0" 2>/dev/null) || listdemo_script=$0
case $listdemo_script in
  "$listdemo_root"/*) listdemo_script=${listdemo_script#"$listdemo_root"/} ;;
  *) listdemo_script=${listdemo_script##*/} ;;
esac
listdemo_command="$listdemo_script${*:+ $*}"

usage() {
  echo "usage: $1" >&2
  exit 2
}

# arguments USAGE FEWEST MOST "$@": too few, too many (MOST empty: no
# limit) or an option where the script takes words is refused.
arguments() {
  local line=$1 fewest=$2 most=$3 argument
  shift 3
  (($# >= fewest)) || usage "$line"
  [[ -z $most ]] || (($# <= most)) || usage "$line"
  for argument in "$@"; do
    [[ $argument != -* ]] || usage "$line"
  done
}

# on_exit STEP...: run when the script ends, however it ends. Each runs,
# though one before it failed, under errexit in a subshell of its own; a
# failed one is named, and the script fails if it would have passed.
listdemo_exit_steps=()
on_exit() { listdemo_exit_steps+=("$@"); }
listdemo_exit() {
  local status=$? step failed
  trap '' INT TERM HUP
  end_group
  set +e
  for step in "${listdemo_exit_steps[@]}"; do
    (
      set -e
      "$step"
    )
    failed=$?
    ((failed != 0)) || continue
    echo "$listdemo_script: the exit step $step failed (status $failed)" >&2
    ((status != 0)) || status=1
  done
  exit "$status"
}
trap listdemo_exit EXIT

# An interrupt is never a failure: the script says so, ends what it
# started, runs its exit steps, and exits with 128 and the signal's number.
listdemo_interrupted() {
  trap '' INT TERM HUP
  echo "$listdemo_script: interrupted" >&2
  exit "$1"
}
trap 'listdemo_interrupted 129' HUP
trap 'listdemo_interrupted 130' INT
trap 'listdemo_interrupted 143' TERM

# in_own_group COMMAND...: COMMAND in a process group of its own, with
# nothing to read; bash acts on an interrupt while it waits for a job, but
# only once a command in the foreground has ended. Whatever of the group
# is left when COMMAND ends, or the script is interrupted, is ended.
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
# TERM to the group, by the id the script holds, and KILL 5 s later.
end_group() {
  local group=$listdemo_group tries
  listdemo_group=
  [[ -n $group ]] && kill -TERM -- "-$group" 2>/dev/null || return 0
  for ((tries = 0; tries < 50; tries++)); do
    kill -0 -- "-$group" 2>/dev/null && sleep 0.1 || return 0
  done
  kill -KILL -- "-$group" 2>/dev/null || true
}

# close_other_files: every descriptor but 0, 1 and 2 closed, so that what
# the script starts holds nothing of its callers' (CTest's log, a lock).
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
  [[ -z $scratch ]] || return 0
  scratch=$(mktemp -d)
  on_exit remove_scratch
}
remove_scratch() { rm -rf "$scratch"; }

# build_tree PRESET PATHS_TARGET: PRESET's tree configured afresh (a moved
# clone's or another generator's tree is made anew) and built, its output
# shown only if that fails; then where each program is, from the tree's
# PATHS_TARGET (add_path_target, CMakeLists.txt), into built.
declare -A built=()
# shellcheck disable=SC2034 # read by the scripts that source this file
build_tree() {
  local target file
  make_scratch
  if ! in_own_group listdemo_build "$1" "$2" >"$scratch/build.log" 2>&1; then
    cat "$scratch/build.log" >&2
    echo "$listdemo_script: the $1 tree could not be built (its output is above)" >&2
    exit 1
  fi
  while read -r target file; do built[$target]=$file; done <"$scratch/paths"
}
listdemo_build() {
  cmake --preset "$1" --fresh && cmake --build --preset "$1" &&
    cmake --build --preset "$1" --target "$2" >"$scratch/paths"
}

# prepare_clone LIST...: before a command builds in the clone, its path
# and build/ are checked, the clone is held, and the package LISTs of
# scripts/packages/ are installed.
prepare_clone() {
  local lists=("${@/#/$listdemo_root/scripts/packages/}")
  clone_path_carried
  build_is_mine
  hold_clone
  "$listdemo_root/scripts/lib/install-packages" "${lists[@]/%/.txt}"
}

# CMake cuts a path at ; and cannot carry \ " or a line break, Ninja a |;
# # < > [ ] break custom commands and lists. Refused before anything is
# written.
clone_path_carried() {
  local uncarried=$'[];\\"#[<>|\n]' held
  [[ $listdemo_root =~ $uncarried ]] || return 0
  held="the character ${BASH_REMATCH[0]}"
  [[ ${BASH_REMATCH[0]} != $'\n' ]] || held='a line break'
  echo "$listdemo_script: the clone's path, $listdemo_root, holds $held, which the build cannot carry in a path: clone it at a path without one" >&2
  exit 1
}

# A file in build/ that is not the user's stops the build, naming its
# owner and how to mend it.
build_is_mine() {
  local foreign
  ((EUID != 0)) && [[ -d $listdemo_root/build ]] || return 0
  foreign=$(find "$listdemo_root/build" ! -user "$EUID" -print -quit)
  [[ -n $foreign ]] || return 0
  echo "$listdemo_script: ${foreign#"$listdemo_root"/} is owned by $(stat -c %U -- "$foreign"), not by you, so the builds in build/ cannot go on. Its owner, or root, gives build/ back to you with:" >&2
  echo "  sudo chown -R --no-dereference $(id -un): '$listdemo_root/build'" >&2
  exit 1
}

# hold_clone: one command at a time in a clone (flock on build/.lock,
# which names the run that holds it); what the run starts in it is part
# of it. Root in a clone another user owns: git trusts the clone for this
# run alone, and build/ is the owner's again when it ends.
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
# A link in build/ (Wine's drive Z: is one, to /) is changed, not followed.
give_build_back() {
  chown -R --no-dereference --from=0 "$listdemo_owner" "$listdemo_root/build"
}
