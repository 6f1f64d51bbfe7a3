#!/usr/bin/env bash
# Case & Format against standard tools: Uppercase on 20 MB of mixed-script
# prose, JSON Minify and CSV to JSON on 30 MB, HTML Unescape on 20 MB
# (reported in MB/s; no standard tool decodes references the same way).
# usage: bench/case_format.sh [path/to/glyphwise-cli]
source "$(dirname "$0")/lib.sh"
bench_cli "${1:-}"

prose=$OUT/case_format_prose.txt
corpus "$prose" --lines 400000
json=$OUT/case_format.json
[ -s "$json" ] || python3 "$BENCH_DIR/gen_case_format.py" json "$json"
csv=$OUT/case_format.csv
[ -s "$csv" ] || python3 "$BENCH_DIR/gen_case_format.py" csv "$csv"
html=$OUT/case_format.html.txt
[ -s "$html" ] || python3 "$BENCH_DIR/gen_case_format.py" html "$html"

header
measure "$prose" "$CLI" "Uppercase"; o=$MEDIAN p=$PEAK
measure "$prose" env LC_ALL=C.UTF-8 sed 's/.*/\U&/'
# (awk reads the label with escapes: \\ stands for one backslash)
report "Uppercase" "$prose" "$o" "$p" "$MEDIAN" 'LC_ALL=C.UTF-8 sed '"'s/.*/\\\\U&/'"

measure "$json" "$CLI" "JSON Minify"; o=$MEDIAN p=$PEAK
measure "$json" jq -c .
report "JSON Minify" "$json" "$o" "$p" "$MEDIAN" "jq -c ."

measure "$csv" "$CLI" "CSV to JSON"; o=$MEDIAN p=$PEAK
measure "$csv" mlr --icsv --ojson cat
report "CSV to JSON" "$csv" "$o" "$p" "$MEDIAN" "mlr --icsv --ojson cat"

measure "$html" "$CLI" "HTML Unescape"; o=$MEDIAN p=$PEAK
report "HTML Unescape" "$html" "$o" "$p" 0 "(none)"
awk -v s="$o" -v b="$(stat -c %s "$html")" 'BEGIN { printf "HTML Unescape: %.1f MB/s\n", b / 1e6 / s }'
