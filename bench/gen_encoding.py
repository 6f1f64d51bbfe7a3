#!/usr/bin/env python3
"""Writes the deterministic inputs of bench/encoding.sh.

usage: gen_encoding.py numbers OUT_FILE [--lines N]
  one non-negative integer a line, 1 to 15 digits (all below 2**53, so that
  awk's doubles convert them exactly), lengths spread evenly
"""
import argparse
import random


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("kind", choices=["numbers"])
    ap.add_argument("out")
    ap.add_argument("--lines", type=int, default=1_000_000)
    a = ap.parse_args()
    rng = random.Random(6)
    with open(a.out, "w", encoding="ascii", newline="\n") as f:
        for _ in range(a.lines):
            digits = rng.randint(1, 15)
            f.write(f"{rng.randrange(10 ** digits)}\n")


if __name__ == "__main__":
    main()
