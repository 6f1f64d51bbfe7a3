# Shared timing helpers for the benchmark scripts (source it).
#   bench_cli PATH     -> sets CLI to a Release glyphwise-cli (builds one when PATH is empty)
#   measure INPUT CMD...   -> runs CMD < INPUT > /dev/null RUNS (5) times; sets MEDIAN (s) and PEAK (MB)
#   timed FORMAT INPUT CMD...   -> one run under /usr/bin/time -f FORMAT; sets TIMED and WALL (s)
#   A run that fails stops the benchmark with a message: its time would mean nothing.
#   report NAME INPUT OURS_MEDIAN OURS_PEAK BASE_MEDIAN BASE_NAME -> one table row
set -euo pipefail

BENCH_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
ROOT=$(cd "$BENCH_DIR/.." && pwd)
OUT=$BENCH_DIR/out
RUNS=${RUNS:-5}
mkdir -p "$OUT"

bench_cli() {
  if [ -n "${1:-}" ]; then
    CLI=$1
  else
    local build=$ROOT/build-bench
    "$ROOT/scripts/setup" --bench
    cmake -S "$ROOT" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DGLYPHWISE_BUILD_APP=OFF -DGLYPHWISE_BUILD_TESTS=OFF >/dev/null
    cmake --build "$build" --target glyphwise-cli >/dev/null
    CLI=$build/glyphwise-cli
  fi
}

corpus() {  # corpus FILE [generator args...]: generates once
  local file=$1
  shift
  [ -s "$file" ] || python3 "$BENCH_DIR/gen_corpus.py" "$file" "$@"
}

timed() {
  local format=$1 input=$2
  shift 2
  local timing errors
  timing=$(mktemp)
  errors=$(mktemp)
  # /usr/bin/time's own clock counts in hundredths, too coarse for runs of a
  # few hundredths: the wall clock is bash's, in microseconds.
  local start=$EPOCHREALTIME status=0
  /usr/bin/time -o "$timing" -f "$format" "$@" < "$input" > /dev/null 2> "$errors" || status=$?
  local end=$EPOCHREALTIME
  WALL=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f", b - a }')
  if [ "$status" -ne 0 ]; then
    echo "Benchmark stopped: $* < $input failed ($(head -n 1 "$timing"))" >&2
    tail -n 5 "$errors" >&2
    rm -f "$timing" "$errors"
    exit 1
  fi
  TIMED=$(tail -n 1 "$timing")
  rm -f "$timing" "$errors"
}

measure() {
  local input=$1
  shift
  local times=() peaks=()
  for _ in $(seq "$RUNS"); do
    timed '%M' "$input" "$@"
    times+=("$WALL")
    peaks+=("$TIMED")
  done
  MEDIAN=$(printf '%s\n' "${times[@]}" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
  PEAK=$(printf '%s\n' "${peaks[@]}" | sort -g | tail -n 1 | awk '{printf "%.1f", $1/1024}')
}

header() {
  printf '%-28s %9s %9s %7s %9s %9s  %s\n' operation ours_s base_s ratio peak_MB input_MB baseline
}

report() {  # report NAME INPUT OURS PEAK BASE BASE_NAME
  local mb
  mb=$(du -m --apparent-size "$2" | cut -f1)
  # The baseline's command through the environment: awk -v would read its backslashes as escapes.
  BASE_NAME=$6 awk -v n="$1" -v o="$3" -v p="$4" -v b="$5" -v m="$mb" 'BEGIN {
    printf "%-28s %9.3f %9.3f %7.2f %9.1f %9d  %s\n", n, o, b, (b > 0 ? o / b : 0), p, m, ENVIRON["BASE_NAME"] }'
}
