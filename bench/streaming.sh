#!/usr/bin/env bash
# glyphwise-cli at any size against the native tool for the same job, in
# paired runs (ours, then theirs, then ours...): the streaming operations and
# Sort Lines past its memory limit on a big file made of the corpus
# repeated, some of them from a pipe, the operations that trailed their
# peers on the corpus, output far bigger than the input, sorts of long lines
# within a small memory limit (their peak memory beside it), and how soon a
# line that arrives on a pipe comes out.
# usage: bench/streaming.sh [path/to/glyphwise-cli]
#   BIG_MB (10240): size of the big file; SORT_LIMIT (1G): --memory-limit and sort -S;
#   BIG_RUNS (RUNS): rounds on the big file; LONG_RUNS (RUNS): rounds of long output and long lines
source "$(dirname "$0")/lib.sh"
bench_cli "${1:-}"
input=$OUT/corpus.txt
corpus "$input"
big=$OUT/big.txt
big_mb=${BIG_MB:-10240}
sort_limit=${SORT_LIMIT:-1G}
long=$OUT/long-lines.txt
trap 'rm -f "$big" "$long" "$OUT/lines.txt" "$OUT/prefix.txt" "$OUT/row.out" "$OUT/ours.sorted" "$OUT/theirs.sorted"' EXIT

# paired INPUT OURS THEIRS: RUNS rounds of one run each, in turns, each
# command a line of shell; sets MEDIAN and PEAK for ours, BASE_MEDIAN for theirs.
paired() {
  local file=$1 ours=() theirs=() peaks=()
  for _ in $(seq "$RUNS"); do
    timed '%M' "$file" sh -c "exec $2"; ours+=("$WALL"); peaks+=("$TIMED")
    timed '%M' "$file" sh -c "exec $3"; theirs+=("$WALL")
  done
  MEDIAN=$(printf '%s\n' "${ours[@]}" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
  BASE_MEDIAN=$(printf '%s\n' "${theirs[@]}" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
  PEAK=$(printf '%s\n' "${peaks[@]}" | sort -g | tail -n 1 | awk '{printf "%.1f", $1/1024}')
}

row() {  # row NAME INPUT OURS THEIRS
  paired "$2" "$3" "$4"
  report "$1" "$2" "$MEDIAN" "$PEAK" "$BASE_MEDIAN" "$4"
}

header
echo "# the corpus ($(du -m --apparent-size "$input" | cut -f1) MB)"
row "Line Count" "$input" "'$CLI' 'Line Count'" "wc -l"
row "ROT13 Cipher" "$input" "'$CLI' 'ROT13 Cipher'" "tr A-Za-z N-ZA-Mn-za-m"
row "Base64 Encode" "$input" "'$CLI' 'Base64 Encode'" "base64 -w0"
row "Reverse Lines (file)" "$input" "'$CLI' 'Reverse Lines' -i '$input'" "tac '$input'"

rm -f "$big"
# Each copy ends with a line feed, so that no line joins the next copy's first.
while [ "$(du -m --apparent-size "$big" 2>/dev/null | cut -f1 || echo 0)" -lt "$big_mb" ]; do
  { cat "$input"; echo; } >> "$big"
done
echo "# the corpus repeated ($(du -m --apparent-size "$big" | cut -f1) MB)"
RUNS=${BIG_RUNS:-$RUNS}
row "Uppercase" "$big" "'$CLI' Uppercase" "env LC_ALL=C.UTF-8 sed 's/.*/\\U&/'"
row "Trim Lines" "$big" "'$CLI' 'Trim Lines'" "sed -E 's/^[[:space:]]+|[[:space:]]+\$//g'"
# grep stops at the first match when its output is /dev/null: both write a file.
row "Remove Empty Lines" "$big" "'$CLI' 'Remove Empty Lines' > '$OUT/row.out'" "grep -v '^[[:space:]]*\$' > '$OUT/row.out'"
row "Base64 Encode" "$big" "'$CLI' 'Base64 Encode'" "base64 -w0"
row "Line Count" "$big" "'$CLI' 'Line Count'" "wc -l"
# From a pipe, where lines go on whole and may yet read as Latin-1.
row "Line Count (pipe)" "$big" "cat '$big' | '$CLI' 'Line Count'" "cat '$big' | wc -l"
row "Uppercase (pipe)" "$big" "cat '$big' | '$CLI' Uppercase" "cat '$big' | env LC_ALL=C.UTF-8 sed 's/.*/\\U&/'"
# Both write a file, which the timed runs leave to compare.
row "Sort Lines (limit $sort_limit)" "$big" "'$CLI' --memory-limit $sort_limit 'Sort Lines' > '$OUT/ours.sorted'" \
  "env LC_ALL=C sort -S $sort_limit > '$OUT/theirs.sorted'"
cmp -s "$OUT/ours.sorted" "$OUT/theirs.sorted" && echo "# Sort Lines output identical to sort's" ||
  echo "# Sort Lines output DIFFERS from sort's"

RUNS=${LONG_RUNS:-$RUNS}
# Output far bigger than the input: a 100 KB prefix on each of 10,000 lines
# makes a gigabyte, which sed writes in a few megabytes.
head -n 10000 "$input" > "$OUT/lines.txt"
head -c 100000 /dev/zero | tr '\0' p > "$OUT/prefix.txt"
echo "# 10,000 lines of the corpus, a 100 KB prefix on each"
row "Add Prefix/Suffix" "$OUT/lines.txt" "'$CLI' -o prefix_entry=\"\$(cat '$OUT/prefix.txt')\" 'Add Prefix/Suffix'" \
  "sed \"s/^/\$(cat '$OUT/prefix.txt')/\""

# Lines of 1.9 MB, just within the longest a sort takes within 64 MB (a
# 32nd of it), among short ones: the peaks are to stay within the limit.
python3 - "$long" <<'EOF'
import random, string, sys
rng = random.Random(5)
with open(sys.argv[1], "w") as f:
    for i in range(400):
        f.write(rng.choice(string.ascii_letters) * (1_900_000 + rng.randrange(1000)) + "\n")
        f.write("".join(f"short {rng.randrange(10**9)}\n" for _ in range(500)))
EOF
echo "# lines of 1.9 MB ($(du -m --apparent-size "$long" | cut -f1) MB), within --memory-limit 64M and sort -S 64M"
row "Sort Lines" "$long" "'$CLI' --memory-limit 64M 'Sort Lines' > '$OUT/ours.sorted'" \
  "env LC_ALL=C sort -S 64M > '$OUT/theirs.sorted'"
cmp -s "$OUT/ours.sorted" "$OUT/theirs.sorted" && echo "# Sort Lines output identical to sort's" ||
  echo "# Sort Lines output DIFFERS from sort's"
sort_peak=$PEAK
row "Remove Duplicate Lines" "$long" "'$CLI' --memory-limit 64M 'Remove Duplicate Lines'" "awk '!seen[\$0]++'"
awk -v a="$sort_peak" -v b="$PEAK" 'BEGIN {
  printf "# peaks of %s and %s MB: %s the limit of 64 MB\n", a, b, (a <= 64 && b <= 64) ? "within" : "PAST" }'
# A line without end is refused once a sort has read the longest it takes.
for op in 'Sort Lines' 'Remove Duplicate Lines'; do
  if /usr/bin/time -o "$OUT/row.out" -f '%M %e' "$CLI" --memory-limit 64M "$op" -i /dev/zero > /dev/null 2>&1; then
    echo "Benchmark stopped: $op of /dev/zero did not refuse its line" >&2
    exit 1
  fi
  tail -n 1 "$OUT/row.out" | awk -v n="$op" '{ printf "# %s of /dev/zero: refused after %.2f s at a peak of %.1f MB\n", n, $2, $1 / 1024 }'
done

# A line on a pipe: the time until its uppercase comes out.
python3 - "$CLI" <<'EOF'
import statistics, subprocess, sys, time
waits = []
for _ in range(11):
    p = subprocess.Popen([sys.argv[1], "Uppercase"], stdin=subprocess.PIPE, stdout=subprocess.PIPE, bufsize=0)
    time.sleep(0.2)
    start = time.perf_counter()
    p.stdin.write(b"a\n")
    assert p.stdout.read(1) == b"A"
    waits.append((time.perf_counter() - start) * 1000)
    p.stdin.write(b"b\n")
    p.stdin.close()
    p.stdout.read()
    p.wait()
print(f"# a line through a pipe: median {statistics.median(waits):.2f} ms, at most {max(waits):.2f} ms")
EOF
