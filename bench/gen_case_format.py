#!/usr/bin/env python3
"""Writes the deterministic inputs of the Case & Format benchmark.

usage: gen_case_format.py json|csv|html OUT_FILE [--mb N]
  json  an indented array of records (strings in several scripts, integers,
        doubles, booleans, nulls, nested arrays and objects)
  csv   a header and records of six columns; some fields quoted, holding
        commas, doubled quotes or line breaks
  html  prose with tags and character references (named, decimal, hex)
"""
import argparse
import json
import random

WORDS = ("the quick brown fox jumps over lazy dog alpha beta gamma delta error warning "
         "value key index table column row café naïve résumé straße façade Ångström "
         "Οδυσσεύς λόγος ψυχή привет мир книга 漢字 東京 日本語 한국어 😀 🚀").split()
CITIES = ["Zürich", "São Paulo", "Москва", "東京", "New York", "Αθήνα", "Kraków", "Reykjavík"]


def words(rng, lo, hi):
    return " ".join(rng.choice(WORDS) for _ in range(rng.randint(lo, hi)))


def gen_json(rng, size):
    out = ["["]
    total = 1
    first = True
    i = 0
    while total < size:
        record = {
            "id": i,
            "name": words(rng, 1, 3),
            "city": rng.choice(CITIES),
            "score": round(rng.uniform(-1000, 1000), rng.randint(0, 6)),
            "big": rng.randint(-10**30, 10**30) if rng.random() < 0.05 else rng.randint(0, 10**9),
            "active": rng.random() < 0.5,
            "note": None if rng.random() < 0.2 else words(rng, 3, 12) + rng.choice(["", "\n", "\t\"q\""]),
            "tags": [rng.choice(WORDS) for _ in range(rng.randint(0, 4))],
            "nested": {"level": rng.randint(1, 5), "items": [{"k": rng.choice(WORDS), "v": rng.random()}
                                                            for _ in range(rng.randint(0, 3))]},
        }
        text = json.dumps(record, ensure_ascii=False, indent=2)
        text = ("\n" if first else ",\n") + "  " + text.replace("\n", "\n  ")
        first = False
        out.append(text)
        total += len(text.encode("utf-8"))
        i += 1
    out.append("\n]\n")
    return "".join(out)


def csv_field(rng):
    r = rng.random()
    text = words(rng, 1, 6)
    if r < 0.08:
        return '"' + text.replace('"', '""') + ', ' + rng.choice(WORDS) + '"'
    if r < 0.11:
        return '"' + text + ' ""quoted"" ' + rng.choice(WORDS) + '"'
    if r < 0.12:
        return '"' + text + '\n' + rng.choice(WORDS) + '"'
    return text


def gen_csv(rng, size):
    out = ["id,name,city,amount,note,date\n"]
    total = len(out[0])
    i = 0
    while total < size:
        line = ",".join([
            str(i), csv_field(rng), rng.choice(CITIES), f"{rng.uniform(0, 10000):.2f}",
            csv_field(rng), f"2024-{rng.randint(1, 12):02d}-{rng.randint(1, 28):02d}",
        ]) + "\n"
        out.append(line)
        total += len(line.encode("utf-8"))
        i += 1
    return "".join(out)


NAMED = ["&lt;", "&gt;", "&amp;", "&quot;", "&nbsp;", "&copy;", "&eacute;", "&mdash;", "&hellip;",
         "&rarr;", "&euro;", "&copy", "&amp", "&NotEqualTilde;", "&unknown;"]


def gen_html(rng, size):
    out = []
    total = 0
    while total < size:
        parts = []
        for _ in range(rng.randint(4, 14)):
            r = rng.random()
            if r < 0.15:
                parts.append(rng.choice(NAMED))
            elif r < 0.2:
                parts.append(f"&#{rng.randint(32, 0x2FFF)};")
            elif r < 0.25:
                parts.append(f"&#x{rng.randint(32, 0x1FFFF):X};")
            elif r < 0.3:
                parts.append(f"&lt;{rng.choice(['b', 'i', 'em', 'span'])}&gt;")
            else:
                parts.append(rng.choice(WORDS))
        line = " ".join(parts) + "\n"
        out.append(line)
        total += len(line.encode("utf-8"))
    return "".join(out)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("kind", choices=["json", "csv", "html"])
    p.add_argument("out")
    p.add_argument("--mb", type=float, default=None)
    args = p.parse_args()
    mb = args.mb or {"json": 30, "csv": 30, "html": 20}[args.kind]
    rng = random.Random(7)
    gen = {"json": gen_json, "csv": gen_csv, "html": gen_html}[args.kind]
    with open(args.out, "w", encoding="utf-8", newline="\n") as f:
        f.write(gen(rng, int(mb * 1000 * 1000)))


if __name__ == "__main__":
    main()
