#!/usr/bin/env bash
# Generators and special tools against standard tools: Remove Diacritics on
# about 20 MB of mixed-script prose (ICU's uconv with the same NFD-and-drop-Mn
# transform), Number Sequence 1 to 10,000,000 (seq), and Check Bracket Balance
# on the 50 MB mixed-script corpus, against a UTF-8 character count over the
# same bytes (wc -m), the least work that positions in characters need.
# usage: bench/generators_special.sh [path/to/glyphwise-cli]
source "$(dirname "$0")/lib.sh"
bench_cli "${1:-}"

corpus=$OUT/corpus.txt
corpus "$corpus"
prose=$OUT/generators_special_prose.txt
corpus "$prose" --lines 400000
one_line=$OUT/generators_special_one_line.txt
[ -s "$one_line" ] || echo "x" > "$one_line"
strip_mn='::NFD; ::[:Mn:] Remove;'

# Median CPU seconds (user + system) of five runs, beside the wall-clock
# medians of lib.sh: on a shared machine the wall clock mostly measures the
# wait for a core.
cpu() {  # cpu INPUT CMD... -> sets CPU
  local input=$1 runs=()
  shift
  for _ in $(seq "$RUNS"); do
    timed '%U %S' "$input" "$@"
    runs+=("$(awk -v u="${TIMED% *}" -v s="${TIMED#* }" 'BEGIN { print u + s }')")
  done
  CPU=$(printf '%s\n' "${runs[@]}" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
}
cpu_row() {  # cpu_row NAME OURS BASE
  awk -v n="$1" -v o="$2" -v b="$3" 'BEGIN {
    printf "%-28s %9.3f %9.3f %7.2f\n", n, o, b, (b > 0 ? o / b : 0) }'
}

# The outputs must agree before their times mean anything.
"$CLI" "Remove Diacritics" < "$prose" > "$OUT/generators_special_ours.txt" 2>/dev/null
uconv -f utf-8 -t utf-8 -x "$strip_mn" < "$prose" > "$OUT/generators_special_base.txt"
cmp -s "$OUT/generators_special_ours.txt" "$OUT/generators_special_base.txt" ||
  echo "warning: Remove Diacritics differs from uconv" >&2
"$CLI" -o end_entry=10000000 "Number Sequence" < "$one_line" > "$OUT/generators_special_ours.txt" 2>/dev/null
# The input's final line feed comes back after the last line, as seq ends it.
seq 1 10000000 | cmp -s - "$OUT/generators_special_ours.txt" ||
  echo "warning: Number Sequence differs from seq" >&2
rm -f "$OUT/generators_special_ours.txt" "$OUT/generators_special_base.txt"

header
measure "$prose" "$CLI" "Remove Diacritics"; o=$MEDIAN p=$PEAK
measure "$prose" uconv -f utf-8 -t utf-8 -x "$strip_mn"
report "Remove Diacritics" "$prose" "$o" "$p" "$MEDIAN" "uconv -x '$strip_mn'"

measure "$one_line" "$CLI" -o end_entry=10000000 "Number Sequence"; o=$MEDIAN p=$PEAK
measure "$one_line" seq 1 10000000
report "Number Sequence (1..1e7)" "$one_line" "$o" "$p" "$MEDIAN" "seq 1 10000000 (output 78.9 MB)"

measure "$corpus" "$CLI" "Check Bracket Balance"; o=$MEDIAN p=$PEAK
measure "$corpus" env LC_ALL=C.UTF-8 wc -m
report "Check Bracket Balance" "$corpus" "$o" "$p" "$MEDIAN" "LC_ALL=C.UTF-8 wc -m"
awk -v o="$o" -v b="$MEDIAN" -v bytes="$(stat -c %s "$corpus")" 'BEGIN {
  printf "Check Bracket Balance throughput: %.0f MB/s (wc -m: %.0f MB/s)\n",
         bytes / 1e6 / o, bytes / 1e6 / b }'

echo
echo "CPU seconds (user + system), median of $RUNS:"
printf '%-28s %9s %9s %7s\n' operation ours_s base_s ratio
# Each in its own statement, not inside $(...), so that a failed run stops the script.
cpu "$prose" "$CLI" "Remove Diacritics"; o=$CPU
cpu "$prose" uconv -f utf-8 -t utf-8 -x "$strip_mn"; cpu_row "Remove Diacritics" "$o" "$CPU"
cpu "$one_line" "$CLI" -o end_entry=10000000 "Number Sequence"; o=$CPU
cpu "$one_line" seq 1 10000000; cpu_row "Number Sequence (1..1e7)" "$o" "$CPU"
cpu "$corpus" "$CLI" "Check Bracket Balance"; o=$CPU
cpu "$corpus" env LC_ALL=C.UTF-8 wc -m; cpu_row "Check Bracket Balance" "$o" "$CPU"
