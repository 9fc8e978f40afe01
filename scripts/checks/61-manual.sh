#!/usr/bin/env bash
# Proves: the manual page is well-formed and no line of it is wider than 80 columns.
# Tier: quick
# Needs: docs
# Alone: scripts/checks/61-manual.sh
# mandoc's style notes also look up every cross-reference among the manuals
# installed on the machine at hand, which says more about the machine than
# about the page: they are left out.
source "$(dirname "$0")/../check-start"
page=man/list_demo.1
# mandoc's status says how bad the worst message is; a page with none is
# clean only when it ran at all.
if ! messages=$(mandoc -T lint -W warning "$page" 2>&1) || [[ -n $messages ]]; then
  echo "${messages:-mandoc -T lint failed without a word}" >&2
  exit 1
fi
# As mandoc lays it out for an 80-column terminal, overstrikes taken out.
wide=$(mandoc -T ascii -O width=80 "$page" | sed 's/.\x08//g' | awk 'length > 80')
if [[ -n $wide ]]; then
  echo "manual page: lines wider than 80 columns:" >&2
  echo "$wide" >&2
  exit 1
fi
echo "manual page: mandoc -T lint finds nothing; no line wider than 80 columns"
