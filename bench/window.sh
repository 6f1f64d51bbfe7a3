#!/usr/bin/env bash
# The window on big texts: Open, paste, typing, Process and Cancel, driven by
# bench/window_bench in the real window (offscreen), on 1 and 10 MB single
# lines and 1, 10, 50 and 100 MB mixed-script texts. Process is compared
# with glyphwise-cli doing the same work on the same input.
# usage: bench/window.sh [SIZES...]   (default: line1 line10 text1 text10 text50 text100)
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

sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(line1 line10 text1 text10 text50 text100)
printf '%-8s %-22s %9s %9s %10s %9s %9s\n' input action stall_ms busy_ms result_ms peak_MB cli_ms
for size in "${sizes[@]}"; do
  input_for "$size"
  figures=$(mktemp)
  if ! "$BENCH" "$INPUT" > "$figures"; then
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
