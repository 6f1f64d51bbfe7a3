#!/usr/bin/env python3
"""Writes a deterministic mixed-script corpus: by default 1,000,000 lines, about 50 MB.

Lines mix ASCII words, accented Latin, Greek, Cyrillic, CJK, emoji, numbers,
key=value pairs and punctuation; about a quarter repeat an earlier line, so
duplicate removal has work to do.

usage: gen_corpus.py OUT_FILE [--lines N] [--numbers]
  --numbers  one number a line instead (integers, decimals, exponents, signs)
"""
import argparse
import random

WORDS = {
    "ascii": "the quick brown fox jumps over lazy dog alpha beta gamma delta error warning info "
             "debug request response server client value key index table column row".split(),
    "latin": "café naïve résumé über straße façade déjà señor garçon Ångström smörgåsbord".split(),
    "greek": "Οδυσσεύς ΣΟΦΙΑ λόγος ψυχή θάλασσα Αθήνα ΚΑΛΗΜΕΡΑ".split(),
    "cyrillic": "привет мир Москва ЗДРАВСТВУЙТЕ книга улица".split(),
    "cjk": "漢字 東京 北京 日本語 中文 한국어 서울".split(),
    "emoji": "😀 🚀 🎉 👍🏽 🇩🇪 ❤️".split(),
}
KINDS = list(WORDS)
WEIGHTS = [50, 15, 8, 8, 8, 3]


def line(rng):
    parts = []
    for _ in range(rng.randint(3, 9)):
        r = rng.random()
        if r < 0.12:
            parts.append(str(rng.randint(0, 99999)))
        elif r < 0.22:
            parts.append(f"{rng.choice(WORDS['ascii'])}={rng.choice(WORDS['ascii'])}{rng.randint(0, 99)}")
        else:
            kind = rng.choices(KINDS, WEIGHTS)[0]
            parts.append(rng.choice(WORDS[kind]))
    text = " ".join(parts)
    if rng.random() < 0.3:
        text += rng.choice([".", ",", "!", "?", ";", " (x)", " [y]", " {z}"])
    if rng.random() < 0.05:
        text = "  " + text + "\t"
    return text


def number(rng):
    r = rng.random()
    if r < 0.5:
        return str(rng.randint(-10**9, 10**9))
    if r < 0.85:
        return f"{rng.uniform(-1e6, 1e6):.{rng.randint(0, 6)}f}"
    return f"{rng.uniform(1, 10):.3f}e{rng.randint(-20, 20)}"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("out")
    ap.add_argument("--lines", type=int, default=1_000_000)
    ap.add_argument("--numbers", action="store_true")
    a = ap.parse_args()
    rng = random.Random(20261215)
    made = []
    with open(a.out, "w", encoding="utf-8", newline="\n") as f:
        for i in range(a.lines):
            if a.numbers:
                s = number(rng)
            elif made and rng.random() < 0.25:
                s = rng.choice(made)
            else:
                s = line(rng)
                if len(made) < 200_000:
                    made.append(s)
            f.write(s)
            f.write("\n" if i + 1 < a.lines else "")


if __name__ == "__main__":
    main()
