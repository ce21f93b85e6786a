#!/usr/bin/env python3
"""Sets the star limits of the solitaire levels from a balance run.

    build/tools/balance/balance --data build/data --deals 200 --list > balance.txt
    tools/levelgen/apply_balance.py balance.txt assets/levels [--dry-run]

The balance player is strong (it looks ahead over every visible card) but never uses wild cards,
power-ups or undo. From the cards it leaves over many deals of a level:

  one star    the cards left that a share q of its deals do not exceed, q falling along the
              campaign (0.97 in the first chapter, 0.80 in the finale), and never fewer than a
              share f of the layout (people plan less far ahead than the player);
  two stars   its median, at least two fifths of the one-star limit;
  three stars its best fifth (a real achievement), at most the two-star limit.

Prints one line per level (old and new limits) and rewrites the star lines of the sources.
"""
import math
import re
import sys
from pathlib import Path

# (last level of the stretch, q, f)
STRETCHES = [(3, 0.97, 0.35), (10, 0.97, 0.25), (30, 0.92, 0.20), (60, 0.88, 0.15), (90, 0.85, 0.12),
             (100, 0.80, 0.10)]


def stretch(level):
    for last, q, f in STRETCHES:
        if level <= last:
            return q, f
    return STRETCHES[-1][1:]


def read_balance(path):
    rows = {}
    last = None
    for line in Path(path).read_text().splitlines():
        parts = line.split()
        if parts and parts[0].isdigit():
            last = int(parts[0])
            rows[last] = {"cards": int(parts[1]), "left": []}
        elif line.strip().startswith("left:") and last is not None:
            rows[last]["left"] = sorted(int(x) for x in line.split(":", 1)[1].split())
    return rows


def share(left, q):
    return left[min(len(left) - 1, int(len(left) * q))]


def limits(level, cards, left):
    q, f = stretch(level)
    star1 = max(share(left, q), math.ceil(cards * f))
    star2 = min(star1, max(share(left, 0.5), math.floor(star1 * 0.4)))
    star3 = min(star2, share(left, 0.2))
    return star3, star2, star1


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    rows = read_balance(sys.argv[1])
    folder = Path(sys.argv[2])
    dry = "--dry-run" in sys.argv
    for level, row in sorted(rows.items()):
        if not row["left"]:
            continue
        src = folder / f"{level:03d}.txt"
        text = src.read_text()
        old = [int(re.search(rf"^star{k}\s+(\d+)", text, re.M).group(1)) for k in (3, 2, 1)]
        new = limits(level, row["cards"], row["left"])
        print(f"{level:3d}  {row['cards']:2d} cards   {old[0]:2d} {old[1]:2d} {old[2]:2d}  ->  {new[0]:2d} {new[1]:2d} {new[2]:2d}")
        if not dry:
            for k, v in zip((3, 2, 1), new):
                text = re.sub(rf"^(star{k}\s+)\d+", lambda m: m.group(1) + str(v), text, count=1, flags=re.M)
            src.write_text(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
