#!/usr/bin/env python3
"""Builds assets/levels/001.txt .. 100.txt from the designs in this folder.

    python3 tools/levelgen/campaign.py check [N ...]   # warnings and estimates, writes nothing
    python3 tools/levelgen/campaign.py write [N ...]   # writes the sources (all, or the given)

The written sources are the product; this script only helps to make and check them.
Star limits of solitaire levels come from a quick greedy player (cards.simulate): star1, star2
and star3 are percentiles of the cards it leaves, chosen by the level's role in the curve.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cards as C                    # noqa: E402
import writer                        # noqa: E402
from solitaire_levels import LEVELS as SOL   # noqa: E402
import solitaire_levels2             # noqa: E402,F401  (adds to SOL)
from other_levels import OTHER       # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.environ.get("LEVELS_OUT", os.path.join(ROOT, "assets", "levels"))

# Percentiles of the greedy player's cards left: (three stars, two stars, one star).
ROLES = {
    "gentle": (0.45, 0.75, 0.97),
    "intro": (0.40, 0.70, 0.95),
    "normal": (0.30, 0.60, 0.88),
    "hard": (0.20, 0.50, 0.80),
    "finale": (0.15, 0.45, 0.78),
}


# Floors for people, who plan less far ahead than the greedy player: a share of the layout.
FLOORS = {
    "gentle": (0.04, 0.12, 0.25),
    "intro": (0.03, 0.10, 0.22),
    "normal": (0.0, 0.08, 0.18),
    "hard": (0.0, 0.06, 0.15),
    "finale": (0.0, 0.05, 0.14),
}


def star_limits(sol, results):
    p3, p2, p1 = ROLES[sol.role]
    f3, f2, f1 = FLOORS[sol.role]
    n = len(sol.cards)
    s3 = max(C.percentile(results, p3), int(f3 * n))
    s2 = max(C.percentile(results, p2), int(round(f2 * n)))
    s1 = max(C.percentile(results, p1), int(round(f1 * n)))
    s2 = max(s2, s3 + 1)
    s1 = max(s1, s2 + 1)
    if sol.num == 1:
        s3, s2, s1 = max(s3, 2), max(s2, 4), max(s1, 8)
    return s3, s2, s1


def build(nums, write, games):
    problems = 0
    for n in nums:
        if n in SOL:
            sol = SOL[n]()
            writer.tidy(sol)
            writer.settle_contacts(sol)
            want = sol.covered
            cards = sol.cards
            for c in range(want, 52):
                lay = C.Layout(cards, c)
                if len(lay.face_down) - len(lay.wasted) >= want or len(lay.face_down) < c:
                    break
            sol.covered = c
            lay.warnings = [w for w in lay.warnings if not w.startswith("face-down")]
            res = C.simulate(lay, games=games, seed=n, level=n)
            sol.stars = star_limits(sol, res)
            mean = sum(res) / float(len(res))
            clear = sum(1 for r in res if r == 0) / float(len(res))
            print("%03d S %-28s cards %2d normal %2d talon %2d piles %2d down %2d/%2d  sim mean %4.1f clear %3.0f%%"
                  "  stars %s  [%s]" % (n, sol.title[:28], len(sol.cards), lay.normal_count, lay.talon, lay.piles,
                                        len(lay.face_down) - len(lay.wasted), sol.covered, mean, 100 * clear,
                                        "/".join(map(str, sol.stars)), sol.role))
            for w in lay.warnings:
                print("      ! " + w)
                problems += 1
            if write:
                writer.write(sol, OUT)
        elif n in OTHER:
            lv = OTHER[n]()
            print("%03d %s %s" % (n, type(lv).__name__[0], lv.title))
            if write:
                writer.write(lv, OUT)
        else:
            print("%03d missing" % n)
            problems += 1
    return problems


def main(argv):
    if len(argv) < 2 or argv[1] not in ("check", "write"):
        print(__doc__)
        return 2
    nums = [int(a) for a in argv[2:]] or list(range(1, 101))
    games = int(os.environ.get("GAMES", "300"))
    if argv[1] == "write":
        os.makedirs(OUT, exist_ok=True)
    problems = build(nums, argv[1] == "write", games)
    print("%d warnings" % problems)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
