#!/usr/bin/env python3
"""Writes one line of SIZE bytes with no break opportunity: letters and
digits only, as in a token or a minified file without spaces.

usage: gen_long_line.py OUT_FILE SIZE_BYTES
"""
import random
import string
import sys

out, size = sys.argv[1], int(sys.argv[2])
rng = random.Random(11)
alphabet = string.ascii_letters + string.digits
with open(out, "w", encoding="ascii") as f:
    f.write("".join(rng.choice(alphabet) for _ in range(size)))
