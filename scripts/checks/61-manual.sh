#!/usr/bin/env bash
# The manual page is well-formed: mandoc's lint finds no warning and no
# error in it. (Its style notes also look up every cross-reference among
# the manuals installed on the machine at hand, which says more about the
# machine than about the page; they are left out.)
source "$(dirname "$0")/../check-start"
messages=$(mandoc -T lint -W warning man/list_demo.1 2>&1) || true
if [[ -n $messages ]]; then
  echo "$messages" >&2
  exit 1
fi
echo "manual page: mandoc -T lint finds nothing"
