#!/usr/bin/env bash
# docs.sh PROGRAM HEAP_FAULTS_PROGRAM INSTALLED_README
#
# PROGRAM is the release tree's list_demo, built as the README's run
# command builds it, HEAP_FAULTS_PROGRAM its build with a heap that refuses
# on request, INSTALLED_README the README it installs; the tree's CMake
# names them (its row, checks/CMakeLists.txt). What is held against the
# program:
# - the README's first text block, the four lines, which are all that
#   scripts/run writes on standard output, byte for byte, and the start of
#   each line as the manual lists them;
# - every figure the docs give of that output, its size on Linux and on
#   Windows (a CR more for each line end), and its writes as strace sees
#   them: in the README, the manual and the installed README, each where
#   the table below finds it;
# - every example session, the README's console blocks and the manual's
#   literal displays: each line that starts with "$ " is run with bash in
#   an empty folder, the built program first on PATH, and what it writes on
#   standard output and standard error together must be the lines that
#   follow it, up to the next command;
# - the reports the manual's DIAGNOSTICS explains, which must be exactly
#   the reports the program gives in these runs, each with exit status 1:
#   standard output on the full device; under a file-size limit that
#   refuses only the final line end; the tests' build with a heap
#   that refuses the first cell; and with the first line end refused once
#   (strace's fault injection), after which standard output takes the
#   closing line end, as a non-blocking pipe does whose reader catches up
#   in between: a real pipe cannot be timed to that from a shell.
. "$(dirname "$(realpath "$0")")/../scripts/lib/common.sh"
arguments "checks/docs.sh PROGRAM HEAP_FAULTS_PROGRAM INSTALLED_README" 3 3 "$@"
program=$1 heap_faults_program=$2 installed_readme=$3
cd "$listdemo_root"
failures=0
differs() {  # differs WHAT QUOTED WRITTEN: the first line where they part
  local quoted_lines written_lines n=0
  mapfile -t quoted_lines <<<"$2"
  mapfile -t written_lines <<<"$3"
  while [[ ${quoted_lines[n]-} == "${written_lines[n]-}" ]] &&
    ((n < ${#quoted_lines[@]} || n < ${#written_lines[@]})); do
    n=$((n + 1))
  done
  echo "docs: $1, line $((n + 1)): quoted \"${quoted_lines[n]-}\", written \"${written_lines[n]-}\"" >&2
  failures=$((failures + 1))
}
make_scratch

# The run command: the four lines alone on standard output; what it says of
# itself goes to standard error.
four_lines=$(scripts/lib/readme-block text 1)
scripts/run >"$scratch/run.out" 2>"$scratch/run.err" || { cat "$scratch/run.err" >&2 && exit 1; }
cmp -s "$scratch/run.out" <(echo "$four_lines") ||
  differs "what scripts/run writes on standard output" "$four_lines" "$(cat "$scratch/run.out")"
# The program is linked into a folder of its own, first on PATH: a folder
# whose name holds a colon cannot stand in PATH, and the clone's may.
[[ $scratch != *:* ]] ||
  { echo "docs: the scratch folder $scratch has a colon, which PATH cannot hold: set TMPDIR to a folder without one" >&2 && exit 1; }
mkdir "$scratch/bin"
ln -s "$program" "$scratch/bin/list_demo"
# Run by its name there too: env takes a path with an = for a variable.
ln -s "$heap_faults_program" "$scratch/bin/list_demo_heap_faults"
export PATH=$scratch/bin:$PATH

# The manual's list of the four lines: each quote begins its line.
line=0
while IFS= read -r quote; do
  line=$((line + 1))
  written=$(sed -n "${line}p" <<<"$four_lines")
  [[ $written == "$quote"* ]] || differs "man/list_demo.1, the quote of line $line" "$quote" "$written"
done < <(sed -n '/^\.Bl -enum/,/^\.El/s/^\.Dq //p' man/list_demo.1 |
  sed -E 's/^"([^"]*)".*/\1/; t; s/( [.,;:])+$//')
((line == 4)) || differs "man/list_demo.1, the lines it lists" 4 "$line"

# The output's figures: its bytes, a CR more for each line end on Windows,
# and its writes as strace sees them.
bytes=$(wc -c <"$scratch/run.out")
windows_bytes=$((bytes + $(tr -cd '\n' <"$scratch/run.out" | wc -c)))
strace -o "$scratch/writes" -e trace=write list_demo >/dev/null
writes=$(grep -c '^write(1,' "$scratch/writes" || true)
# figure FILE PATTERN VALUE: every line of FILE that the extended regular
# expression PATTERN finds, with any number where it has @, has VALUE
# there; and one line at least does, or the figure is not where the table
# looks for it. A stale figure is named with its file and line.
figure() {
  local found stale
  if ! found=$(grep -nE -- "${2//@/[0-9]+}" "$1"); then
    echo "docs: $1 has no line that /$2/ finds, where a figure of the output stood" >&2
    failures=$((failures + 1))
    return 0
  fi
  stale=$(grep -vE -- "${2//@/\\b$3\\b}" <<<"$found") || return 0
  while IFS= read -r stale; do
    echo "docs: $1:${stale%%:*}: $(grep -oE -- "${2//@/[0-9]+}" <<<"${stale#*:}" | head -n 1), where the output makes it $3" >&2
    failures=$((failures + 1))
  done <<<"$stale"
}
figure README.md '\(@ bytes\)' "$bytes"
figure man/list_demo.1 'this is @ bytes; on Windows' "$bytes"
figure man/list_demo.1 'carriage return and line feed, @\.' "$windows_bytes"
figure man/list_demo.1 'makes @ writes to standard output' "$writes"
figure "$installed_readme" 'they are @ bytes' "$bytes"

# Runs the session in file $2 (named $1): each "$ " line, then compares.
run_session() {
  local name=$1 command='' line lines=()
  check_command() {
    [[ -n $command ]] || return 0
    local written expected
    written=$(cd "$scratch" && bash -c "$command" 2>&1) || true
    expected=$(printf '%s\n' "${lines[@]}")
    [[ $written == "$expected" ]] || differs "$name: \$ $command" "$expected" "$written"
  }
  while IFS= read -r line; do
    if [[ $line == '$ '* ]]; then
      check_command
      command=${line#'$ '} lines=()
    else
      lines+=("$line")
    fi
  done <"$2"
  check_command
}
sessions=0
blocks=$(scripts/lib/readme-block --count console)
for ((n = 1; n <= blocks; n++)); do
  scripts/lib/readme-block console "$n" >"$scratch/session"
  run_session "README console block $n" "$scratch/session"
  sessions=$((sessions + 1))
done
# A doc whose sessions are not found would pass having been held to nothing.
no_session() {  # no_session DOC HOW
  echo "docs: no example session found in $1 ($2): nothing of it would be held against the program" >&2
  exit 1
}
((sessions > 0)) || no_session README.md '```console blocks'
# The manual's displays, with the roff escapes they use undone.
awk -v dir="$scratch" '
  /^\.Bd -literal/ { n++; inside = 1; next }
  /^\.Ed/ { inside = 0 }
  inside { print > (dir "/display" n) }' man/list_demo.1
displays=("$scratch"/display*)
[[ -f ${displays[0]} ]] || no_session man/list_demo.1 '.Bd -literal displays'
for display in "${displays[@]}"; do
  sed -i 's/\\e/\\/g; s/\\(aq/'"'"'/g; s/\\-/-/g; s/\\&//g' "$display"
  run_session "man/list_demo.1 display ${display##*display}" "$display"
  sessions=$((sessions + 1))
done

# The reports, each from a run that gives it: report OUTPUT COMMAND...
# prints the report without the line ends around it, and before it the
# exit status if that is not 1, so that it differs from every quote.
report() {
  local output=$1 err status=0
  shift
  err=$("$@" 2>&1 >"$output") || status=$?
  ((status == 1)) || printf '(exit status %s) ' "$status"
  err=${err#$'\n'}
  printf '%s\n' "${err%$'\n'}"
}
produced=$(
  report /dev/full list_demo
  report "$scratch/limited" prlimit --fsize=$((bytes - 1)) list_demo
  report /dev/null strace -o /dev/null -e trace=write \
    -e inject=write:error=EAGAIN:when=2 list_demo
  report /dev/null env LISTDEMO_REFUSE_CELL=1 list_demo_heap_faults
)
produced=$(sort <<<"$produced")
explained=$(sed -n '/^\.Sh DIAGNOSTICS/,/^\.Sh /s/^\.It Li "\(raised [^"]*\)"$/\1/p' man/list_demo.1 | sort)
[[ $explained == "$produced" ]] ||
  differs "the reports the manual's DIAGNOSTICS explains" "$explained" "$produced"

((failures == 0))
echo "docs: the four lines in the README and the manual, the run command's output, the figures of it in three documents, $sessions example sessions and $(wc -l <<<"$produced") reports are what the program writes"
