#!/usr/bin/env bash
# The hardening the release program is built for, read back from the program
# itself, with the binary tools for its architecture:
#
#   release_hardening_test.sh PROGRAM COMPILE_COMMANDS_JSON LINK READELF OBJDUMP LAYER...
#
# LINK is how the program must be linked, static-pie or static, as its
# architecture's entry in cmake/architectures.cmake says; a plain static
# program is loaded at a fixed address and resolves nothing at start-up, so
# position independence and BIND_NOW do not apply to it. The LAYERs are
# the program's folders (cmake/layers.cmake), whose sources must all be
# compiled hardened.
# Started with sh, as scripts/lib/common.sh says for the scripts that
# source it, which this one cannot.
if [ -z "${BASH_VERSION:-}" ]; then
  echo "$0: run it by its name, or with bash" >&2
  exit 2
fi
set -euo pipefail
usage() {
  echo "usage: release_hardening_test.sh PROGRAM COMPILE_COMMANDS_JSON LINK READELF OBJDUMP LAYER..." >&2
  exit 2
}
(($# >= 6)) || usage
# Paths and words: an option would be taken for one of them.
for argument in "$@"; do [[ $argument != -* ]] || usage; done
program=$1
compile_commands=$2
link=$3
readelf=$4
objdump=$5
shift 5
layers=("$@")

failures=0
pass() { echo "ok:     $1"; }
fail() {
  echo "FAILED: $1"
  failures=$((failures + 1))
}
check() {  # check DESCRIPTION COMMAND...
  local description=$1
  shift
  if "$@"; then pass "$description"; else fail "$description"; fi
}

header=$("$readelf" --file-header --wide "$program")
segments=$("$readelf" --program-headers --wide "$program")
dynamic=$("$readelf" --dynamic --wide "$program")

# Static: no program interpreter, nothing loaded beside it.
interpreter=$(grep -E '^[[:space:]]*INTERP[[:space:]]' <<<"$segments" || true)
check "no INTERP segment" test -z "$interpreter"

case $link in
  static-pie)
    # Position-independent: loaded at a random address like a shared object.
    check "ELF type DYN" grep -Eq 'Type:[[:space:]]+DYN' <<<"$header"
    check "FLAGS_1 carries PIE" grep -Eq 'FLAGS_1.*[[:space:]]PIE' <<<"$dynamic"
    # Full RELRO: relocations are applied at start-up, all of them
    # (BIND_NOW), and the segment holding them is made read-only afterwards.
    check "BIND_NOW (FLAGS) or NOW (FLAGS_1)" \
      grep -Eq '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*[[:space:]]NOW' <<<"$dynamic"
    ;;
  static)
    check "ELF type EXEC" grep -Eq 'Type:[[:space:]]+EXEC' <<<"$header"
    ;;
  *) fail "link kind '$link' is neither static-pie nor static (the architecture's entry in cmake/architectures.cmake says which)" ;;
esac
# What the C library's start-up relocates (the GOT, the constructors'
# tables) is made read-only before main.
check "GNU_RELRO segment" grep -Eq '^[[:space:]]*GNU_RELRO[[:space:]]' <<<"$segments"

# Non-executable stack: the GNU_STACK segment is there (without it some
# loaders assume an executable stack) and its flags hold no E.
stack=$(grep -E '^[[:space:]]*GNU_STACK[[:space:]]' <<<"$segments" || true)
check "GNU_STACK segment" test -n "$stack"
# The flags are the column before the alignment: RW, or RWE if executable.
stack_flags=$(awk '{ print $(NF - 1) }' <<<"$stack")
check "GNU_STACK not executable (flags: ${stack_flags:-none})" \
  test -n "$stack_flags" -a "${stack_flags//E/}" = "$stack_flags"

# Stack protector: the program's own functions with a buffer on their stack
# (an integer field's work buffer, at least) check their canary. The C
# library linked in has its own checks, so only the project's functions
# count here: those in namespace listdemo. Each architecture spells a call
# its own way (call, bl, brasl, jal...): any instruction that names the
# failure routine counts.
protected=$("$objdump" --disassemble --no-show-raw-insn "$program" | awk '
  /^[0-9a-f]+ <.*>:$/ { function_name = $2 }
  /^[[:space:]]+[0-9a-f]+:.*<__stack_chk_fail/ && function_name ~ /^<_ZN8listdemo/ {
    print function_name
  }' | sort -u)
check "the project's own code checks stack canaries (${protected//$'\n'/ })" \
  test -n "$protected"

# _FORTIFY_SOURCE cannot be seen in this program: its own code makes no call
# that fortification rewrites (fwrite and fputc have no checked variant, and
# every memcpy and memset has either a known size or an unknown object), so
# no __*_chk call appears. What can be checked is that every one of the
# program's own sources was compiled with it, and with the optimisation it
# needs to act, and with the stack protector.
#
# The entries of the program's own sources are those whose file lies in a
# layer's folder, unit tests left out. Read as JSON, so that a clone's path
# with a space or a colon in it is still one field.
own_entries=$(jq --compact-output '.[]
  | select(.file | test("/[^/]+\\.cc$") and (endswith("_test.cc") | not))
  | select((.file | split("/")[-2]) as $folder | any($ARGS.positional[]; . == $folder))' \
  "$compile_commands" --args "${layers[@]}")
declare -A compiled=()
while IFS= read -r entry; do
  [[ -n $entry ]] || continue
  source=$(jq --raw-output .file <<<"$entry")
  command=$(jq --raw-output .command <<<"$entry")
  folder=${source%/*}
  compiled[${folder##*/}]+=" ${source##*/}"
  # The command split into its words as the shell would, so that a flag is
  # only ever matched whole, never inside a quoted path.
  words=$(xargs printf '%s\n' <<<"$command") || words=
  flags_ok=true
  for wanted in '-D_FORTIFY_SOURCE=[1-3]' '-O[1-3s]' '-fstack-protector-strong'; do
    grep -Eqx -- "$wanted" <<<"$words" || flags_ok=false
  done
  check "fortified, optimised, stack-protected: ${folder##*/}/${source##*/}" $flags_ok
done <<<"$own_entries"
for layer in "${layers[@]}"; do
  check "the compile commands hold the sources of ${layer}/:${compiled[$layer]:- none}" \
    test -n "${compiled[$layer]:-}"
done

if ((failures > 0)); then
  echo "${failures} hardening check(s) failed for ${program}"
  exit 1
fi
