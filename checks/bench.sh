#!/usr/bin/env bash
# bench.sh LIST_DEMO FLOOR FLOOR_PIE PEER FIELD_BENCHMARK
#
# The bench tree's programs, as its CMake names them, held to comparing
# like with like; bench/run does the measuring, by hand, on a quiet
# machine.
. "$(dirname "$(realpath "$0")")/../scripts/lib/common.sh"
arguments "checks/bench.sh LIST_DEMO FLOOR FLOOR_PIE PEER FIELD_BENCHMARK" 5 5 "$@"
program=$1 field_benchmark=$5
cd "$listdemo_root"

# The floors and the peer still write what list_demo writes.
bench/check_writes "${@:1:4}"

# One pass over every field case, as a smoke run; the benchmark refuses to
# start if a rival builds a different field. A run of no case proves
# nothing, so the cases run are counted.
if ! smoke=$("$field_benchmark" --benchmark_min_time=0.0001 --benchmark_format=json); then
  echo "$smoke" >&2
  exit 1
fi
cases=$(jq '.benchmarks | length' <<<"$smoke")
if ((cases == 0)); then
  printf 'the field benchmark ran no case:\n%s\n' "$smoke" >&2
  exit 1
fi

# Nothing runs at start-up that the program does not need: no iostreams, and
# no static constructor but the C++ runtime's exception reserve, which the
# report of a refused heap request relies on.
symbols=$(nm "$program")
# nm passes on a program without a symbol table, and finds nothing in it.
if ! grep -q ' T main$' <<<"$symbols"; then
  echo "nm read no main in $program: its start-up cannot be told" >&2
  exit 1
fi
if grep -q 'ios_base' <<<"$symbols"; then
  echo "list_demo links iostreams" >&2
  exit 1
fi
constructors=$(grep -o '_GLOBAL__sub_I_.*' <<<"$symbols" | grep -v '^_GLOBAL__sub_I_eh_alloc\.cc$' || true)
if [[ -n $constructors ]]; then
  echo "list_demo has static constructors: $constructors" >&2
  exit 1
fi
echo "bench targets built; writes, $cases field cases and start-up as expected"
