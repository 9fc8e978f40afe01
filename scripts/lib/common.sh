# shellcheck shell=bash
# Sourced first by every script of the project: strict mode, the clone's
# root, and the idioms the scripts share, each written once here.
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

# usage LINE: the script was given what it does not understand.
usage() {
  echo "usage: $1" >&2
  exit 2
}

# no_arguments USAGE "$@": refuses any argument.
no_arguments() {
  local line=$1
  shift
  (($# == 0)) || usage "$line (it takes no argument)"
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
# ends, in the order given; a script may call it more than once.
listdemo_exit_steps=()
on_exit() {
  listdemo_exit_steps+=("$@")
  trap listdemo_run_exit_steps EXIT
}
listdemo_run_exit_steps() {
  local step
  for step in "${listdemo_exit_steps[@]}"; do "$step"; done
}

# make_scratch: $scratch, a folder of the script's own, removed at exit.
make_scratch() {
  scratch=$(mktemp -d)
  on_exit remove_scratch
}
remove_scratch() { rm -rf "$scratch"; }

# prepare_clone LIST...: what a command does before it builds: installs the
# Debian packages of the lists in scripts/packages/ (by name, without .txt;
# a LIST with a slash is a file's path from the root) that are missing, and
# builds afresh the trees of a clone that has moved.
prepare_clone() {
  local lists=() list
  for list in "$@"; do
    lists+=("$listdemo_root/scripts/packages/$list.txt")
  done
  "$listdemo_root/scripts/lib/install-packages" "${lists[@]}"
  "$listdemo_root/scripts/lib/forget-moved-builds"
}

# lintian_clean PACKAGE LOG: lintian finds no error, and no warning that
# the package does not explain. Overridden tags are shown with their
# reasons but counted apart: lintian's own --fail-on would count them too
# when they are shown.
lintian_clean() {
  local package=$1 log=$2
  if ! run_logged "$log" lintian --fail-on none --show-overrides "$package"; then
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
