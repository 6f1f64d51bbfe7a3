#!/usr/bin/env bash
# Reading and pretty-printing JSON with 4 spaces (JSON Pretty Print) against
# jq --indent 4 on a generated 30 MB document.
# usage: bench/json.sh [path/to/json_bench]   (builds a Release one when absent)
source "$(dirname "$0")/lib.sh"

build=$ROOT/build-bench
if [ -n "${1:-}" ]; then
  BENCH=$1
  GEN=$(dirname "$1")/json_gen
else
  "$ROOT/scripts/setup" --bench
  cmake -S "$ROOT" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DGLYPHWISE_BUILD_APP=OFF -DGLYPHWISE_BUILD_TESTS=OFF -DGLYPHWISE_BUILD_BENCH=ON >/dev/null
  cmake --build "$build" --target json_bench json_gen >/dev/null
  BENCH=$build/bench/json_bench
  GEN=$build/bench/json_gen
fi

input=$OUT/records.json
[ -s "$input" ] || "$GEN" "$input" 30

# Both must read the document as valid JSON.
"$BENCH" < "$input" > /dev/null
jq --indent 4 . < "$input" > /dev/null

header
measure "$input" "$BENCH"; o=$MEDIAN p=$PEAK
measure "$input" jq --indent 4 .
report "JSON Pretty Print" "$input" "$o" "$p" "$MEDIAN" "jq --indent 4 ."
