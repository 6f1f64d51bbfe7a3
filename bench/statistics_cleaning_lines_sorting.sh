#!/usr/bin/env bash
# Statistics, Cleaning, Line Tools and Sorting against standard tools on the
# 1,000,000-line mixed-script corpus (Sort Numbers on 1,000,000 numeric lines).
# usage: bench/statistics_cleaning_lines_sorting.sh [path/to/glyphwise-cli]
source "$(dirname "$0")/lib.sh"
bench_cli "${1:-}"
input=$OUT/corpus.txt
numbers=$OUT/numbers.txt
corpus "$input"
corpus "$numbers" --numbers

# wc counts characters by the locale's encoding: give it UTF-8 like ours.
utf8=C.UTF-8

header
measure "$input" "$CLI" "Full Analysis"; o=$MEDIAN p=$PEAK
measure "$input" env LC_ALL=$utf8 wc -lwm; report "Full Analysis" "$input" "$o" "$p" "$MEDIAN" "wc -lwm"

measure "$input" "$CLI" "Trim Lines"; o=$MEDIAN p=$PEAK
measure "$input" env LC_ALL=$utf8 sed -E 's/^[[:space:]]+|[[:space:]]+$//g'
report "Trim Lines" "$input" "$o" "$p" "$MEDIAN" "sed -E 's/^[[:space:]]+|[[:space:]]+\$//g'"

measure "$input" "$CLI" "Add Line Numbers"; o=$MEDIAN p=$PEAK
measure "$input" env LC_ALL=$utf8 nl -ba; report "Add Line Numbers" "$input" "$o" "$p" "$MEDIAN" "nl -ba"

measure "$numbers" "$CLI" "Sort Numbers"; o=$MEDIAN p=$PEAK
measure "$numbers" env LC_ALL=C sort -g; report "Sort Numbers" "$numbers" "$o" "$p" "$MEDIAN" "LC_ALL=C sort -g"
