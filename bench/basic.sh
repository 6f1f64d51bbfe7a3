#!/usr/bin/env bash
# Basic Text against standard tools on the 1,000,000-line mixed-script corpus.
# usage: bench/basic.sh [path/to/glyphwise-cli]
source "$(dirname "$0")/lib.sh"
bench_cli "${1:-}"
input=$OUT/corpus.txt
corpus "$input"

header
measure "$input" "$CLI" "Sort Lines"; o=$MEDIAN p=$PEAK
measure "$input" env LC_ALL=C sort; report "Sort Lines" "$input" "$o" "$p" "$MEDIAN" "LC_ALL=C sort"

measure "$input" "$CLI" -o natural_var=true "Sort Lines"; o=$MEDIAN p=$PEAK
measure "$input" env LC_ALL=C sort -V; report "Sort Lines (natural)" "$input" "$o" "$p" "$MEDIAN" "LC_ALL=C sort -V"

measure "$input" "$CLI" "Remove Duplicate Lines"; o=$MEDIAN p=$PEAK
measure "$input" gawk '!seen[$0]++'; report "Remove Duplicate Lines" "$input" "$o" "$p" "$MEDIAN" "gawk '!seen[\$0]++'"

measure "$input" "$CLI" -o 'search_entry=(\w+)=(\w+)' -o 'replace_entry=\2=\1' -o regex_var=true "Search & Replace"
o=$MEDIAN p=$PEAK
measure "$input" sed -E 's/(\w+)=(\w+)/\2=\1/g'; report "Search & Replace (regex)" "$input" "$o" "$p" "$MEDIAN" "sed -E"
