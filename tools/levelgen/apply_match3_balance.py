#!/usr/bin/env python3
"""Sets the move limits and star thresholds of the match-3 levels from a balance run.

    tools/balance/match3.sh build/vellumoor /tmp/m3bal 8 > m3balance.txt
    tools/levelgen/apply_match3_balance.py m3balance.txt assets/levels [--dry-run]

The run plays each level with no move limit, with the game's own code, as a strong player (the
swap that does most for the level) and as a casual one (a good swap, not always the best). How
many moves a game takes depends more on how the new pieces fall than on the player, so both
players' games are taken together:

  move limit   the moves within which 9 in 10 of the games finished (a game that did not finish
               counts as too long), and at least every strong game of the run; on the first three
               boards, which teach the game, every game;
  two stars    the median game;
  three stars  the best quarter of the games: a real achievement.

Each threshold stays at least two moves inside the one above it. Prints one line per level (old
and new) and rewrites the moves lines of the sources. A level whose strong games mostly did not
finish is reported: it wants a new design, not a longer limit.
"""
import math
import re
import sys
from pathlib import Path


FIRST_BOARDS = 14   # levels 8, 11 and 14 teach the game


def quantile(values, q):
    values = sorted(values)
    if not values:
        return None
    k = min(len(values) - 1, max(0, math.ceil(q * len(values)) - 1))
    return values[k]


def main(argv):
    if len(argv) < 3:
        print(__doc__)
        return 2
    runs, folder, dry = argv[1], Path(argv[2]), "--dry-run" in argv
    games = {}
    for line in Path(runs).read_text().splitlines():
        parts = line.split()
        if len(parts) != 4 or not parts[0].isdigit():
            continue
        level, mode, _, moves = int(parts[0]), parts[1], parts[2], int(parts[3])
        games.setdefault(level, {}).setdefault(mode, []).append(moves if moves >= 0 else math.inf)
    bad = 0
    for level in sorted(games):
        strong, casual = games[level].get("strong", []), games[level].get("casual", [])
        if not strong or not casual:
            continue
        finished = [m for m in strong if m != math.inf]
        if len(finished) * 2 <= len(strong):
            print(f"{level:3d}: the strong player finished {len(finished)} of {len(strong)} games: redesign it")
            bad += 1
            continue
        games_all = strong + casual
        star3 = quantile(games_all, 0.25)
        star2 = max(quantile(games_all, 0.5), star3 + 2)
        limit = quantile(games_all, 0.9)
        limit = max(limit, max(strong), star2 + 2)
        if level <= FIRST_BOARDS:
            limit = max(limit, max(games_all))
        if limit == math.inf:
            print(f"{level:3d}: fewer than 9 in 10 games finished: redesign it")
            bad += 1
            continue
        path = folder / f"{level:03d}.txt"
        text = path.read_text()
        old = {k: re.search(rf"^{k}\s+(\d+)", text, re.M) for k in ("moves", "moves2", "moves3")}
        olds = "/".join(o.group(1) if o else "-" for o in old.values())
        print(f"{level:3d}: {olds} -> {limit}/{star2}/{star3}  strong {sorted(strong)}  casual {sorted(casual)}")
        for key, value in (("moves", limit), ("moves2", star2), ("moves3", star3)):
            text = re.sub(rf"^({key}\s+)\d+", lambda m: f"{m.group(1)}{int(value)}", text, count=1, flags=re.M)
        if not dry:
            path.write_text(text)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
