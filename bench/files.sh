#!/usr/bin/env bash
# Opening a 100 MB file as the window does (read_text_file with its form):
# UTF-8 with LF and with CR LF line ends, UTF-8 with one stray byte at the
# end and a genuine Latin-1 file (both read as Latin-1), and UTF-16 LE with a
# byte-order mark. Each against
# cat, the cost of the bytes alone. Then the same files read again in one
# encoding, as Reopen with Encoding reads them.
# usage: bench/files.sh [path/to/read_text_bench]   (builds a Release one when absent)
source "$(dirname "$0")/lib.sh"

if [ -n "${1:-}" ]; then
  BENCH=$1
else
  build=$ROOT/build-bench
  "$ROOT/scripts/setup" --bench
  cmake -S "$ROOT" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DGLYPHWISE_BUILD_APP=OFF -DGLYPHWISE_BUILD_TESTS=OFF -DGLYPHWISE_BUILD_BENCH=ON >/dev/null
  cmake --build "$build" --target read_text_bench >/dev/null
  BENCH=$build/bench/read_text_bench
fi

lf=$OUT/corpus-100mb.txt
corpus "$lf" --lines 2000000
[ -s "$OUT/corpus-crlf.txt" ] || sed 's/$/\r/' "$lf" > "$OUT/corpus-crlf.txt"
[ -s "$OUT/corpus-stray.txt" ] || { cat "$lf"; printf 'x\377\n'; } > "$OUT/corpus-stray.txt"
# Dropping what Latin-1 lacks (Greek, CJK, emoji) leaves a genuine Latin-1 file.
[ -s "$OUT/corpus-latin1.txt" ] || iconv -c -f UTF-8 -t LATIN1 "$lf" > "$OUT/corpus-latin1.txt" || true
[ -s "$OUT/corpus-utf16.txt" ] || { printf '\377\376'; iconv -f UTF-8 -t UTF-16LE "$lf"; } > "$OUT/corpus-utf16.txt"

printf '%-22s %9s %9s %9s %9s  %s\n' file median_s min_s cat_s input_MB form
for name in corpus-100mb corpus-crlf corpus-stray corpus-latin1 corpus-utf16; do
  input=$OUT/$name.txt
  read -r median least _ form < <("$BENCH" "$input" "$RUNS")
  measure "$input" cat
  printf '%-22s %9.3f %9.3f %9.3f %9d  %s\n' "$name" "$median" "$least" "$MEDIAN" \
    "$(du -m --apparent-size "$input" | cut -f1)" "$form"
done

printf '\n%-22s %-16s %9s %9s  %s\n' file reopened_as median_s min_s form
for pair in corpus-100mb:utf-8 corpus-stray:utf-8-replacing corpus-latin1:windows-1252 corpus-latin1:latin-1 \
            corpus-utf16:utf-16le; do
  name=${pair%%:*} encoding=${pair#*:}
  read -r median least _ form < <("$BENCH" "$OUT/$name.txt" "$RUNS" "$encoding")
  printf '%-22s %-16s %9.3f %9.3f  %s\n' "$name" "$encoding" "$median" "$least" "$form"
done
