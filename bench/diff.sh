#!/usr/bin/env bash
# The diff engine against GNU diff. The 49 MB corpus against a copy with 1%
# of its lines changed: compared as the window's diff view compares
# (diff_bench: blocks, paired lines and their characters) against diff -u,
# and through glyphwise-cli --diff on a Search & Replace that changes about
# 1% of the lines against diff -u of the input and that output. Then pairs
# of 10 MB that have nothing useful in common, which must end within 5 s.
# Runs alternate between ours and the baseline; the ratio is the median of
# the runs' ratios, the peak memory the largest, also as a multiple of the
# two texts together.
# usage: bench/diff.sh [path/to/diff_bench path/to/glyphwise-cli]   (builds Release ones when absent)
source "$(dirname "$0")/lib.sh"

if [ -n "${2:-}" ]; then
  BENCH=$1
  CLI=$2
else
  build=$ROOT/build-bench
  "$ROOT/scripts/setup" --bench
  cmake -S "$ROOT" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DGLYPHWISE_BUILD_APP=OFF -DGLYPHWISE_BUILD_TESTS=OFF -DGLYPHWISE_BUILD_BENCH=ON >/dev/null
  cmake --build "$build" --target diff_bench glyphwise-cli >/dev/null
  BENCH=$build/bench/diff_bench
  CLI=$build/glyphwise-cli
fi
GEN=$BENCH_DIR/gen_diff_pairs.py

median() { sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
mb() { du -m --apparent-size "$1" | cut -f1; }
# diff -u OLD NEW, whose exit status 1 (the files differ) is its success here.
diff_u=(sh -c 'diff -u "$0" "$1"; [ $? -le 1 ]')

# paired NAME TEXTS_MB BASE_NAME: runs OURS (standard input OURS_IN) and BASE
# (from BASE_IN) RUNS times each, one after the other, and prints a row.
paired() {
  local name=$1 texts=$2 base_name=$3 ours=() base=() ratios=() peaks=()
  for _ in $(seq "$RUNS"); do
    timed '%M' "$OURS_IN" "${OURS[@]}"
    ours+=("$WALL")
    peaks+=("$TIMED")
    local o=$WALL
    timed '%M' "$BASE_IN" "${BASE[@]}"
    base+=("$WALL")
    ratios+=("$(awk -v o="$o" -v b="$WALL" 'BEGIN { printf "%.4f", o / b }')")
  done
  local o b r p
  o=$(printf '%s\n' "${ours[@]}" | median)
  b=$(printf '%s\n' "${base[@]}" | median)
  r=$(printf '%s\n' "${ratios[@]}" | median)
  p=$(printf '%s\n' "${peaks[@]}" | sort -g | tail -n 1)
  awk -v n="$name" -v o="$o" -v b="$b" -v r="$r" -v p="$p" -v t="$texts" -v bn="$base_name" 'BEGIN {
    printf "%-30s %8.3f %8.3f %6.2f %8.1f %8d %6.2f  %s\n", n, o, b, r, p / 1024, t, p / 1024 / t, bn }'
}

old=$OUT/corpus.txt
corpus "$old"
new=$OUT/corpus-changed.txt
[ -s "$new" ] || python3 "$GEN" changed "$old" "$new"
echo "corpus against its changed copy: $("$BENCH" "$old" "$new" | cut -d, -f2-)"

# About 1% of the corpus's lines hold "fox=" and a word from a to e.
replace=(-o 'search_entry=fox=([a-e])' -o 'replace_entry=fox:\1' -o regex_var=true 'Search & Replace')
replaced=$OUT/corpus-replaced.txt
[ -s "$replaced" ] || "$CLI" "${replace[@]}" < "$old" > "$replaced"

printf '%-30s %8s %8s %6s %8s %8s %6s  %s\n' pair ours_s base_s ratio peak_MB texts_MB peak/t baseline
OURS=("$BENCH" "$old" "$new") OURS_IN=/dev/null
BASE=("${diff_u[@]}" "$old" "$new") BASE_IN=/dev/null
paired "corpus, 1% changed (window)" "$(($(mb "$old") + $(mb "$new")))" "diff -u"
OURS=("$CLI" --diff "${replace[@]}") OURS_IN=$old
BASE=("${diff_u[@]}" "$old" "$replaced") BASE_IN=/dev/null
paired "glyphwise-cli --diff, 1%" "$(($(mb "$old") + $(mb "$replaced")))" "diff -u (without the operation)"
OURS=("$CLI" "${replace[@]}") OURS_IN=$old
paired "  the operation alone" "$(mb "$old")" "diff -u"

# Pairs with nothing useful in common: ours must end within 5 s; GNU diff
# is given a minute.
echo
printf '%-12s %8s %9s  %s\n' "10 MB pair" ours_s diff_s "what ours found"
for kind in different shuffled few-kinds one-line; do
  a=$OUT/hopeless-$kind-old.txt b=$OUT/hopeless-$kind-new.txt
  [ -s "$a" ] && [ -s "$b" ] || python3 "$GEN" hopeless "$kind" "$old" "$a" "$b"
  times=()
  for _ in $(seq "$RUNS"); do
    timed '%M' /dev/null "$BENCH" "$a" "$b"
    times+=("$WALL")
  done
  found=$("$BENCH" "$a" "$b" | cut -d, -f2-)
  start=$EPOCHREALTIME
  if timeout 60 diff "$a" "$b" > /dev/null; [ $? -le 1 ]; then
    base=$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.3f", b - a }')
  else
    base=">60"
  fi
  printf '%-12s %8.3f %9s %s\n' "$kind" "$(printf '%s\n' "${times[@]}" | median)" "$base" "$found"
done
