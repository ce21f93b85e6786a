#!/usr/bin/env python3
"""Writes assets/map/mappoints.txt: the 100 level points of the adventure map.

The road is the table between the "road-begin" and "road-end" marks in
tools/bake/pictures_map.cpp; the baker paints the same curve. Levels sit at equal
steps along it (from the second control point to the next to last one). Each
point's kind is the dot of its level's type, read from assets/levels/NNN.txt.

Run from anywhere: python3 tools/mapgen/points.py [--check]
--check compares with the committed file instead of writing it.
"""
import math
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
SOURCE = ROOT / "tools/bake/pictures_map.cpp"
OUT = ROOT / "assets/map/mappoints.txt"
LEVELS = ROOT / "assets/levels"
STEPS = 48  # samples per span of the curve; pictures_map.cpp uses the same
COUNT = 100

# Level type -> dot picture (m1 ... m7).
DOT = {"solitaire": 1, "match3": 2, "adventure": 3, "hiddenobject": 4,
       "timemanagement": 6, "tilepuzzle": 7}


def road_table():
    text = SOURCE.read_text()
    block = text.split("road-begin", 1)[1].split("road-end", 1)[0]
    return [(float(a), float(b)) for a, b in re.findall(r"\{\s*(-?\d+)\s*,\s*(-?\d+)\s*\}", block)]


def catmull(p0, p1, p2, p3, t):
    t2, t3 = t * t, t * t * t
    return tuple(0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3)
                 for a, b, c, d in zip(p0, p1, p2, p3))


def stretch(ctrl):
    pts = []
    for i in range(1, len(ctrl) - 2):
        for s in range(STEPS):
            pts.append(catmull(ctrl[i - 1], ctrl[i], ctrl[i + 1], ctrl[i + 2], s / STEPS))
    pts.append(ctrl[-2])
    return pts


def points(ctrl):
    line = stretch(ctrl)
    acc = [0.0]
    for a, b in zip(line, line[1:]):
        acc.append(acc[-1] + math.dist(a, b))
    total = acc[-1]
    out, j = [], 0
    for k in range(COUNT):
        s = total * k / (COUNT - 1)
        while j < len(acc) - 2 and acc[j + 1] < s:
            j += 1
        seg = acc[j + 1] - acc[j]
        t = 0.0 if seg == 0 else (s - acc[j]) / seg
        x = line[j][0] + (line[j + 1][0] - line[j][0]) * t
        y = line[j][1] + (line[j + 1][1] - line[j][1]) * t
        out.append((int(math.floor(x + 0.5)), int(math.floor(y + 0.5))))
    return out


def kind(level):
    for line in (LEVELS / f"{level:03d}.txt").read_text().splitlines():
        words = line.split("#", 1)[0].split()
        if len(words) >= 2 and words[0] == "type":
            return DOT.get(words[1], 1)
    return 1


def main():
    rows = []
    for n, (x, y) in enumerate(points(road_table()), start=1):
        rows += [str(x), str(y), str(kind(n))]
    text = "\r\n".join(rows) + "\r\n"
    if "--check" in sys.argv[1:]:
        if OUT.read_bytes() != text.encode():
            sys.exit(f"{OUT} is out of date: run {pathlib.Path(__file__).name}")
        return
    OUT.write_bytes(text.encode())


if __name__ == "__main__":
    main()
