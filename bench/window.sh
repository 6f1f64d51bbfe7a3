#!/usr/bin/env bash
# The window on big texts: Open, paste, typing, Process, Cancel and find, driven by
# bench/window_bench in the real window (offscreen), on 1 and 10 MB single
# lines and 1, 10, 50 and 100 MB mixed-script texts. Process is compared
# with glyphwise-cli doing the same work on the same input.
# With "diff": the diff view on the 49 MB corpus against a copy with 1% of
# its lines changed (bench/gen_diff_pairs.py), from the toggle until the view
# is drawn, against diff -u on the same pair.
# usage: bench/window.sh [SIZES...]   (default: line1 line10 text1 text10 text50 text100;
#        text1000 is about 1 GB: open, type, Process and memory at a gigabyte)
#        bench/window.sh diff
source "$(dirname "$0")/lib.sh"
build=$ROOT/build-bench
"$ROOT/scripts/setup" --bench
cmake -S "$ROOT" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGLYPHWISE_BUILD_BENCH=ON \
  -DGLYPHWISE_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target glyphwise-cli window_bench >/dev/null
CLI=$build/glyphwise-cli
BENCH=$build/bench/window_bench

input_for() {  # input_for NAME -> sets INPUT, generating it once
  INPUT=$OUT/window-$1.txt
  [ -s "$INPUT" ] && return
  case $1 in
    line1) python3 "$BENCH_DIR/gen_long_line.py" "$INPUT" 1000000 ;;
    line10) python3 "$BENCH_DIR/gen_long_line.py" "$INPUT" 10000000 ;;
    text1) python3 "$BENCH_DIR/gen_corpus.py" "$INPUT" --lines 20000 >/dev/null ;;
    text10) python3 "$BENCH_DIR/gen_corpus.py" "$INPUT" --lines 200000 >/dev/null ;;
    text50) python3 "$BENCH_DIR/gen_corpus.py" "$INPUT" --lines 1000000 >/dev/null ;;
    text100) python3 "$BENCH_DIR/gen_corpus.py" "$INPUT" --lines 2000000 >/dev/null ;;
    # About a gigabyte: the 50 MB text twenty times (delete it when done).
    text1000) input_for text50; local part=$INPUT; INPUT=$OUT/window-text1000.txt
              for _ in $(seq 20); do cat "$part"; done > "$INPUT" ;;
    *) echo "unknown input $1" >&2; exit 2 ;;
  esac
}

cli_time() {  # cli_time NAME -> sets CLI_S, the median time of the same work in the CLI
  local args
  case $1 in
    sort) args=("Sort Lines") ;;
    upper) args=("Uppercase") ;;
    base64) args=("Base64 Encode") ;;
    regex) args=(-o 'search_entry=(\w+)=(\w+)' -o 'replace_entry=\2=\1' -o regex_var=true "Search & Replace") ;;
  esac
  measure "$INPUT" "$CLI" "${args[@]}"
  CLI_S=$MEDIAN
}

if [ "${1:-}" = diff ]; then
  old=$OUT/corpus.txt
  corpus "$old"
  new=$OUT/corpus-changed.txt
  [ -s "$new" ] || python3 "$BENCH_DIR/gen_diff_pairs.py" changed "$old" "$new"
  median() { sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
  shown=() stalls=() peaks=() bases=() ratios=()
  for _ in $(seq "$RUNS"); do
    figures=$("$BENCH" "$old" "diff:$new")
    read -r _ stall _ result peak < <(grep -P '^diff\t' <<< "$figures")
    memory=$(grep -P '^diff-memory\t' <<< "$figures" | cut -f2-)
    timed '%M' /dev/null sh -c 'diff -u "$0" "$1"; [ $? -le 1 ]' "$old" "$new"
    shown+=("$result") stalls+=("$stall") peaks+=("$peak") bases+=("$WALL")
    ratios+=("$(awk -v o="$result" -v b="$WALL" 'BEGIN { printf "%.3f", o / 1000 / b }')")
  done
  printf '%-34s %9s %9s %7s %9s %9s\n' pair shown_s diff_u_s ratio stall_ms peak_MB
  printf '%-34s %9.3f %9.3f %7.2f %9.1f %9.0f\n' "corpus, 1% changed (diff view)" \
    "$(printf '%s\n' "${shown[@]}" | median | awk '{print $1 / 1000}')" "$(printf '%s\n' "${bases[@]}" | median)" \
    "$(printf '%s\n' "${ratios[@]}" | median)" "$(printf '%s\n' "${stalls[@]}" | median)" \
    "$(printf '%s\n' "${peaks[@]}" | median)"
  echo "last run: $memory"
  exit 0
fi

sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(line1 line10 text1 text10 text50 text100)
printf '%-8s %-22s %9s %9s %10s %9s %9s\n' input action stall_ms busy_ms result_ms peak_MB cli_ms
for size in "${sizes[@]}"; do
  input_for "$size"
  figures=$(mktemp)
  actions=()
  [ "$size" = text1000 ] && actions=(open type process:upper process:sort find:plain find:fold find:pattern memory)
  if ! "$BENCH" "$INPUT" "${actions[@]}" > "$figures"; then
    echo "Benchmark stopped: window_bench failed on $INPUT" >&2
    exit 1
  fi
  while IFS=$'\t' read -r action stall busy result peak; do
    if [ "$action" = memory ]; then
      printf '%-8s %s %s %s\n' "$size" "$action" "$stall" "$busy $result $peak"
      continue
    fi
    cli=""
    case $action in process:*) cli_time "${action#process:}"; cli=$(awk -v s="$CLI_S" 'BEGIN {printf "%.0f", s * 1000}') ;; esac
    printf '%-8s %-22s %9s %9s %10s %9s %9s\n' "$size" "$action" "$stall" "$busy" "$result" "$peak" "$cli"
  done < "$figures"
  rm -f "$figures"
done
