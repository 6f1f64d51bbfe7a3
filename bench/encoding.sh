#!/usr/bin/env bash
# Encodings and number bases against standard tools: Base64 both ways on
# about 50 MB, URL Encode on the 50 MB mixed-script corpus, Decimal to Hex on
# 1,000,000 numbers.
# usage: bench/encoding.sh [path/to/glyphwise-cli]
source "$(dirname "$0")/lib.sh"
bench_cli "${1:-}"

corpus=$OUT/corpus.txt
corpus "$corpus"
# Base64 of the corpus's first 750,000 lines, wrapped at 76 columns as
# `base64` writes it: about 50 MB of input to decode.
b64=$OUT/encoding_corpus.b64
[ -s "$b64" ] || head -n 750000 "$corpus" | base64 > "$b64"
numbers=$OUT/encoding_numbers.txt
[ -s "$numbers" ] || python3 "$BENCH_DIR/gen_encoding.py" numbers "$numbers"
awk_name=$(basename "$(readlink -f "$(command -v awk)")")

header
measure "$corpus" "$CLI" "Base64 Encode"; o=$MEDIAN p=$PEAK
measure "$corpus" base64 -w0; report "Base64 Encode" "$corpus" "$o" "$p" "$MEDIAN" "base64 -w0"

measure "$b64" "$CLI" "Base64 Decode"; o=$MEDIAN p=$PEAK
measure "$b64" base64 -d; report "Base64 Decode" "$b64" "$o" "$p" "$MEDIAN" "base64 -d"

measure "$corpus" "$CLI" "URL Encode"; o=$MEDIAN p=$PEAK
measure "$corpus" perl -CS -MURI::Escape -pe '$_=uri_escape_utf8($_)'
report "URL Encode" "$corpus" "$o" "$p" "$MEDIAN" "perl -CS -MURI::Escape uri_escape_utf8"

measure "$numbers" "$CLI" "Decimal to Hex"; o=$MEDIAN p=$PEAK
measure "$numbers" awk '{printf "0x%x\n", $1}'
report "Decimal to Hex (1M numbers)" "$numbers" "$o" "$p" "$MEDIAN" "awk printf 0x%x ($awk_name)"
