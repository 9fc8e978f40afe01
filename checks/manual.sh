#!/usr/bin/env bash
# mandoc's style notes also look up every cross-reference among the manuals
# installed on the machine at hand, which says more about the machine than
# about the page: they are left out. Both formatters must name the page,
# its volume, the program and the date in its first and last lines, as
# mandoc does; groff puts the page's name where mandoc repeats the
# program's at the end of the last line, which is all that may differ.
. "$(dirname "$(realpath "$0")")/../scripts/lib/common.sh"
arguments "checks/manual.sh (it takes no argument)" 0 0 "$@"
cd "$listdemo_root"
page=man/list_demo.1
# mandoc's status says how bad the worst message is; a page with none is
# clean only when it ran at all.
if ! messages=$(mandoc -T lint -W warning "$page" 2>&1) || [[ -n $messages ]]; then
  echo "${messages:-mandoc -T lint failed without a word}" >&2
  exit 1
fi
# As each lays it out for an 80-column terminal, overstrikes taken out.
by_mandoc=$(mandoc -T ascii -O width=80 "$page" | sed 's/.\x08//g')
by_groff=$(MANWIDTH=80 man --local-file "$page" | sed 's/.\x08//g')
wide=$(awk 'length > 80' <<<"$by_mandoc")
if [[ -n $wide ]]; then
  printf 'manual page: lines wider than 80 columns:\n%s\n' "$wide" >&2
  exit 1
fi
# The first line whole and the last but its last word, blanks squeezed.
ends() { sed -n '1p;$p' <<<"$1" | tr -s ' ' | sed '$s/ [^ ]*$//'; }
wanted="LIST_DEMO(1) General Commands Manual LIST_DEMO(1)
list_demo $(sed -n 's/^\.Dd //p' "$page")"
heads_and_foots() {  # heads_and_foots FORMATTER LAID_OUT
  if [[ $(ends "$2") != "$wanted" ]]; then
    echo "manual page: $1 heads and foots it other than wanted (<):" >&2
    diff <(echo "$wanted") <(ends "$2") >&2 || (($? == 1))
    exit 1
  fi
}
heads_and_foots mandoc "$by_mandoc"
heads_and_foots groff "$by_groff"
echo "manual page: mandoc -T lint finds nothing; no line wider than 80 columns; mandoc and groff $(groff --version | sed -n '1s/.* //p') head and foot it alike"
