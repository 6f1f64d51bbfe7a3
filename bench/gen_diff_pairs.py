#!/usr/bin/env python3
"""Writes pairs of texts for the diff benchmark, deterministically.

usage: gen_diff_pairs.py changed SOURCE OUT [--share S]
         a copy of SOURCE with a share S (0.01) of its lines changed: a third
         edited in place, a third removed, a third followed by a new line
       gen_diff_pairs.py hopeless KIND SOURCE OLD NEW [--size BYTES]
         a pair of about BYTES (10 MB) each that a diff can't do much with:
           different  SOURCE's first lines, and the same lines each changed
           shuffled   SOURCE's first lines, and the same lines in random order
           few-kinds  one-letter lines from a, b, c, d in random order, twice
           one-line   SOURCE's first lines joined into one, and shuffled into one
"""
import argparse
import random


def read_lines(path):
    with open(path, encoding="utf-8", newline="") as f:
        return f.read().split("\n")


def write(path, lines):
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write("\n".join(lines))


def changed(source, out, share):
    rng = random.Random(7)
    lines = []
    for line in read_lines(source):
        r = rng.random()
        if r < share / 3:
            lines.append(line.replace(" ", " changed ", 1) if " " in line else line + " changed")
        elif r < 2 * share / 3:
            continue
        else:
            lines.append(line)
            if r < share:
                lines.append(f"inserted line {rng.randint(0, 10**6)}")
    write(out, lines)


def first_lines(source, size):
    lines, total = [], 0
    for line in read_lines(source):
        if total >= size:
            break
        lines.append(line)
        total += len(line.encode("utf-8")) + 1
    return lines


def hopeless(kind, source, old, new, size):
    rng = random.Random(11)
    if kind == "few-kinds":
        count = size // 2
        write(old, [rng.choice("abcd") for _ in range(count)])
        write(new, [rng.choice("abcd") for _ in range(count)])
        return
    lines = first_lines(source, size)
    shuffled = lines[:]
    rng.shuffle(shuffled)
    if kind == "different":
        write(old, lines)
        write(new, ["~" + line for line in lines])
    elif kind == "shuffled":
        write(old, lines)
        write(new, shuffled)
    elif kind == "one-line":
        write(old, [" ".join(lines)])
        write(new, [" ".join(shuffled)])
    else:
        raise SystemExit(f"unknown kind {kind}")


def main():
    ap = argparse.ArgumentParser()
    sub = ap.add_subparsers(dest="command", required=True)
    c = sub.add_parser("changed")
    c.add_argument("source")
    c.add_argument("out")
    c.add_argument("--share", type=float, default=0.01)
    h = sub.add_parser("hopeless")
    h.add_argument("kind", choices=["different", "shuffled", "few-kinds", "one-line"])
    h.add_argument("source")
    h.add_argument("old")
    h.add_argument("new")
    h.add_argument("--size", type=int, default=10_000_000)
    a = ap.parse_args()
    if a.command == "changed":
        changed(a.source, a.out, a.share)
    else:
        hopeless(a.kind, a.source, a.old, a.new, a.size)


if __name__ == "__main__":
    main()
