# shellcheck shell=bash
# Sourced first by every script of the project: strict mode, the clone's
# root, and the idioms the scripts share, each written once here.

# Started with sh (dash, on Debian), a script is read by a shell that
# cannot run it. It sources this file with the POSIX `.`, and dash reads a
# sourced file a command at a time: these lines, in POSIX sh, run before
# any line of bash is read.
if [ -z "${BASH_VERSION:-}" ]; then
  echo "$0: run it by its name, or with bash" >&2
  exit 2
fi
set -euo pipefail

# The clone this file belongs to, found through any symbolic link by which
# the script was started (a script linked into ~/bin still works on its
# own clone).
listdemo_root=$(realpath "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/../..")

# The running script as its messages name it: its path from the clone's
# root (scripts/test, checks/docs.sh), from its real path as the root is
# found, so that a message is never taken for one of a command of the same
# name (the shell's own test). A script outside the clone that sources this
# file goes by its base name.
listdemo_script=$(realpath -- "$0" 2>/dev/null) || listdemo_script=$0
if [[ $listdemo_script == "$listdemo_root"/* ]]; then
  listdemo_script=${listdemo_script#"$listdemo_root"/}
else
  listdemo_script=${listdemo_script##*/}
fi
# And as a run of it is named to another run that waits for it.
listdemo_command="$listdemo_script${*:+ $*}"

# usage LINE: the script was given what it does not understand.
usage() {
  echo "usage: $1" >&2
  exit 2
}

# arguments USAGE FEWEST MOST "$@": refuses fewer than FEWEST arguments,
# more than MOST (none: no limit), and any that starts with -: a script
# that takes paths and words would take an option for one of them.
arguments() {
  local line=$1 fewest=$2 most=$3 argument
  shift 3
  (($# >= fewest)) || usage "$line"
  [[ -z $most ]] || (($# <= most)) || usage "$line"
  for argument in "$@"; do
    [[ $argument != -* ]] || usage "$line"
  done
}

# run_logged LOG COMMAND...: runs COMMAND with its output in LOG alone and
# returns its status. The log is opened first, on a line of its own: bash
# runs the else branch of `if ! { ...; } >log` when the redirection itself
# fails, which would take a log that cannot be written for a command that
# failed, or, negated, for one that passed. Here the script stops instead,
# naming the log. COMMAND runs as any command of a condition does, with
# errexit off: a function given here chains its steps with &&.
run_logged() {
  local log=$1 fd status=0
  shift
  if ! exec {fd}>"$log"; then
    echo "$listdemo_script: cannot write the log $log" >&2
    exit 1
  fi
  "$@" >&"$fd" 2>&1 || status=$?
  exec {fd}>&-
  return "$status"
}

# on_exit FUNCTION...: runs each FUNCTION when the script ends, however it
# ends, an interrupt included, in the order given; a script may call it
# more than once. Every step runs, even after one has failed: a step that
# fails is named, and the script's status says so (1 where it would have
# been 0; a failure's or an interrupt's status is kept). Each runs under
# errexit in a subshell of its own, as a command by itself, errexit off
# around it: bash ignores errexit in whatever runs as part of an if, && or
# ||. A subshell holds none of the script's jobs, so a step ends one by the
# id the script keeps; bash's word of a job ended so (Killed) is not shown.
listdemo_exit_steps=()
on_exit() { listdemo_exit_steps+=("$@"); }
listdemo_exit() {
  local status=$? step failed err
  trap '' INT TERM HUP
  listdemo_end_groups
  set +e
  exec {err}>&2 || exec {err}>/dev/null
  {
    for step in "${listdemo_exit_steps[@]}"; do
      (
        set -e
        "$step"
      ) 2>&"$err"
      failed=$?
      ((failed != 0)) || continue
      echo "$listdemo_script: the exit step $step failed (status $failed)" >&"$err"
      ((status != 0)) || status=1
    done
  } 2>/dev/null
  exit "$status"
}
trap listdemo_exit EXIT

# An interrupt (Ctrl-C's INT, TERM or HUP) is never taken for a failure:
# the script says so and exits with 128 and the signal's number, having
# ended what it started (below) and run its exit steps. bash runs no exit
# step for a signal it does not catch, and runs a trap only once the
# command in the foreground has ended: a long command runs in_own_group.
listdemo_interrupted() {
  trap '' INT TERM HUP
  echo "$listdemo_script: interrupted" >&2
  exit "$1"
}
trap 'listdemo_interrupted 129' HUP
trap 'listdemo_interrupted 130' INT
trap 'listdemo_interrupted 143' TERM

# in_own_group COMMAND...: runs COMMAND in a process group of its own, with
# nothing to read, and returns its status; what the group still runs then
# is ended. Ctrl-C reaches the script alone, whose interrupt ends the group
# whole (a group that shared the terminal's would take it too, but some of
# its processes survive it: CTest starts the next test); so does TERM sent
# to the script alone, which bash would act on only once COMMAND had ended.
listdemo_groups=()
in_own_group() {
  local group status=0
  set -m
  "$@" </dev/null &
  group=$!
  set +m
  listdemo_groups+=("$group")
  wait "$group" || status=$?
  kill -TERM -- "-$group" 2>/dev/null || true
  unset 'listdemo_groups[-1]'
  return "$status"
}
# The groups still running are sent TERM, given a few seconds, and then
# KILL: each by the id this script holds, never by a name. bash would
# report each as Terminated or Killed, whenever it noticed.
listdemo_end_groups() {
  local groups=("${listdemo_groups[@]/#/-}") tries
  ((${#groups[@]} > 0)) || return 0
  {
    kill -TERM -- "${groups[@]}" || true
    # kill succeeds while one of the groups is still there to signal.
    for ((tries = 0; tries < 50; tries++)); do
      kill -0 -- "${groups[@]}" || break
      sleep 0.1
    done
    kill -KILL -- "${groups[@]}" || true
    wait || true
  } 2>/dev/null
  listdemo_groups=()
}

# close_other_files: closes, in the shell that calls it, every descriptor
# but standard input, output and error, so that nothing it starts holds
# what its callers left open: CTest's log, which CTest leaves open to every
# test, or a command's lock on its clone, which a process that outlives the
# command would go on holding.
close_other_files() {
  local fd
  for fd in /proc/self/fd/*; do
    fd=${fd##*/}
    ((fd <= 2)) || exec {fd}>&-
  done
}

# make_scratch: $scratch, a folder of the script's own, removed at exit;
# made once, however many of the script and its helpers ask for it.
scratch=
make_scratch() {
  [[ -z $scratch ]] || return 0
  scratch=$(mktemp -d) || exit 1
  on_exit remove_scratch
}
remove_scratch() { rm -rf "$scratch"; }

# build_tree PRESET PATHS_TARGET: configures and builds PRESET's tree, in a
# group of its own, its output shown only if that fails; then reads where
# each program is from the tree's PATHS_TARGET (add_path_target, in the
# root CMakeLists.txt) into built, by target name. A command a person runs
# finds its programs so, never by the tree's folder.
declare -A built=()
# shellcheck disable=SC2034 # built is read by the scripts that source this file
build_tree() {
  local target file
  make_scratch
  if ! in_own_group run_logged "$scratch/build.log" listdemo_build "$1" "$2"; then
    cat "$scratch/build.log" >&2
    echo "$listdemo_script: the $1 tree could not be built (its output is above)" >&2
    exit 1
  fi
  while read -r target file; do built[$target]=$file; done <"$scratch/paths"
}
# Every configure the commands and checks run is --fresh (CMake's own), so
# that a tree a moved clone, other sources or another generator left in its
# folder is made anew rather than refused; what it built is kept where its
# commands have not changed.
listdemo_build() {
  cmake --preset "$1" --fresh && cmake --build --preset "$1" &&
    cmake --build --preset "$1" --target "$2" >"$scratch/paths"
}

# prepare_clone LIST...: what a command does before it builds in the clone:
# refuses a clone whose path the build cannot carry and a build/ that is not
# the user's, takes the clone, trusts it for git, and installs the Debian
# packages of the lists in scripts/packages/ (by name, without .txt) that
# are missing.
prepare_clone() {
  local lists=("${@/#/$listdemo_root/scripts/packages/}")
  clone_path_carried
  build_is_mine
  hold_clone
  "$listdemo_root/scripts/lib/install-packages" "${lists[@]/%/.txt}"
}

# The characters a clone's path cannot hold, each found by trying it. CMake
# takes ; for a list's separator, cuts the path there and writes where the
# cut leads, outside the clone; it cannot carry \ " or a line break either,
# nor Ninja a |; and CMake refuses # < > in a custom command's output, and
# splits no list of paths that hold [ or ]. A clone at such a path is
# refused before anything is written.
clone_path_carried() {
  local character held
  for character in ';' "\\" '"' '#' '[' ']' '<' '>' '|' $'\n'; do
    [[ $listdemo_root == *"$character"* ]] || continue
    held="the character $character"
    [[ $character != $'\n' ]] || held='a line break'
    echo "$listdemo_script: the clone's path, $listdemo_root, holds $held, which the build cannot carry in a path: clone it at a path without one" >&2
    exit 1
  done
}

# What root made in build/ once is given back to the clone's owner when
# root's run ends (hold_clone). Should anything there still not be the
# user's, nothing can be built: the user is told what, and how to mend it.
build_is_mine() {
  local foreign
  ((EUID != 0)) && [[ -d $listdemo_root/build ]] || return 0
  foreign=$(find "$listdemo_root/build" ! -user "$EUID" -print -quit)
  [[ -n $foreign ]] || return 0
  echo "$listdemo_script: ${foreign#"$listdemo_root"/} is owned by $(stat -c %U -- "$foreign"), not by you, so the builds in build/ cannot go on. Its owner, or root, gives build/ back to you with:" >&2
  echo "  sudo chown -R --no-dereference $(id -un): '$listdemo_root/build'" >&2
  exit 1
}

# hold_clone: one command at a time in a clone. A second waits for the
# first, and says which run it waits for; the lock is build/.lock, which
# names the run that holds it. The commands a run starts in its own clone
# (a check that runs scripts/run) are part of it and go on. Run by root in
# a clone that another user owns, what the run made in build/ is that
# user's again when it ends. In another user's clone, git trusts it.
hold_clone() {
  local lock=$listdemo_root/build/.lock n=${GIT_CONFIG_COUNT:-0}
  [[ ${LISTDEMO_HELD_CLONE:-} != "$listdemo_root" ]] || return 0
  mkdir -p "$listdemo_root/build"
  exec {listdemo_lock_fd}>>"$lock"
  if ! flock --nonblock "$listdemo_lock_fd"; then
    echo "$listdemo_script: another run holds this clone ($(cat -- "$lock" 2>/dev/null || echo "it does not say which")): waiting for it to end..." >&2
    flock "$listdemo_lock_fd"
  fi
  printf '%s, pid %s, since %(%H:%M:%S)T\n' "$listdemo_command" "$$" -1 >"$lock"
  export LISTDEMO_HELD_CLONE=$listdemo_root
  listdemo_owner=$(stat -c %u:%g -- "$listdemo_root")
  # git refuses a repository that another user owns ("dubious ownership"),
  # and with it every check that reads the tracked files or the last
  # commit. This run, and what it starts, trust this clone alone, through
  # git's own environment: nobody's git configuration changes.
  if [[ ${listdemo_owner%:*} != "$EUID" ]]; then
    export GIT_CONFIG_COUNT=$((n + 1)) "GIT_CONFIG_KEY_$n=safe.directory" \
      "GIT_CONFIG_VALUE_$n=$listdemo_root"
  fi
  if ((EUID == 0)) && [[ $listdemo_owner != 0:* ]]; then
    on_exit give_build_back
  fi
}
# --no-dereference: a link in build/ (Wine's drive Z: is one, to /) is
# changed itself, never what it points to.
give_build_back() {
  chown -R --no-dereference --from=0 "$listdemo_owner" "$listdemo_root/build"
}

# lintian_clean PACKAGE LOG: lintian finds no error, and no warning that
# the package does not explain. Overridden tags are shown with their
# reasons but counted apart: lintian's own --fail-on would count them too
# when they are shown. Its temporary files go in a folder of the script's
# own ($scratch), not in /tmp, where it leaves them.
lintian_clean() {
  local package=$1 log=$2
  make_scratch
  if ! run_logged "$log" env TMPDIR="$scratch" lintian --fail-on none --show-overrides "$package"; then
    cat "$log" >&2
    echo "lintian could not run on $package (its output is above)" >&2
    return 1
  fi
  # grep's status 1 says only that every line was left out.
  grep -v '^running with root privileges' "$log" || (($? == 1))
  if grep -q '^[EW]:' "$log"; then
    echo "lintian: errors or warnings above, in $package" >&2
    return 1
  fi
}

# holds_files WHAT WANTED FOUND: the sorted list of files FOUND in WHAT is
# the list WANTED, or the script fails, showing how they differ.
holds_files() {
  [[ $3 != "$2" ]] || return 0
  diff <(echo "$2") <(echo "$3") >&2 || true
  echo "$1: not the files wanted (< wanted, > found)" >&2
  exit 1
}

# the_one_file FOLDER PATTERN: the path of the one file in FOLDER whose name
# matches PATTERN (what a tool made into a folder emptied first); none, or
# more than one, fails, naming what was found.
the_one_file() {
  local matches=()
  mapfile -t matches < <(find "$1" -maxdepth 1 -type f -name "$2")
  if ((${#matches[@]} != 1)); then
    echo "$1 holds ${#matches[@]} files named $2, not one: ${matches[*]}" >&2
    exit 1
  fi
  echo "${matches[0]}"
}
