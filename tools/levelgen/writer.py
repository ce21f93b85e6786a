"""Writes level sources in the layout of docs/levels.md (aligned columns, a comment per group)."""
import math
import os

import cards as C


class Solitaire:
    def __init__(self, num, title, teaches, covered=0, role="normal", note=""):
        self.num, self.title, self.teaches = num, title, teaches
        self.covered, self.role, self.note = covered, role, note
        self.groups = []          # (comment, [Card])
        self.stars = None         # (star3, star2, star1); None: from the simulation

    def add(self, comment, cards, kinds=None):
        cards = [C.Card(c.x, c.y, c.a, c.kind) for c in cards]
        for idx, kind in (kinds or {}).items():
            cards[idx].kind = kind
        self.groups.append((comment, cards))
        return self

    def settled(self):
        """(group, card) in a stacking order the game reads as drawn. The game puts a card one
        step above the LAST earlier card it overlaps; where another earlier card it overlaps lies
        deeper, a card is moved past neighbours it does not touch (which changes no stacking),
        and only if that fails are all cards sorted by depth."""
        flat = [(g, c) for g, (_, cs) in enumerate(self.groups) for c in cs]
        n = len(flat)
        over = {}

        def ov(p, q):
            key = (id(p), id(q)) if id(p) < id(q) else (id(q), id(p))
            if key not in over:
                over[key] = C.overlaps(p, q)
            return over[key]

        for _ in range(4 * n):
            depth, bad = [], None
            for j in range(n):
                d, last, deepest = 1, None, None
                for i in range(j):
                    if ov(flat[i][1], flat[j][1]):
                        last = i
                        if deepest is None or depth[i] > depth[deepest]:
                            deepest = i
                d = 1 if last is None else depth[last] + 1
                depth.append(d)
                if last is not None and depth[deepest] >= d:
                    bad = (j, last, deepest)
                    break
            if bad is None:
                return flat
            j, last, m = bad
            if not any(ov(flat[k][1], flat[m][1]) for k in range(m + 1, j)):
                flat.insert(j - 1, flat.pop(m))          # the deep one moves up to just below j
                continue
            if not any(ov(flat[k][1], flat[last][1]) for k in range(m + 1, last)):
                flat.insert(m, flat.pop(last))           # the shallow one moves down below the deep one
                continue
            break
        depth = []
        for j, (_, c) in enumerate(flat):
            d = 1
            for i in range(j):
                if ov(flat[i][1], c):
                    d = max(d, depth[i] + 1)
            depth.append(d)
        order = sorted(range(n), key=lambda j: (depth[j], j))
        return [flat[j] for j in order]

    @property
    def cards(self):
        return [c for _, c in self.settled()]

    def text(self):
        out = ["# %03d - %s" % (self.num, self.title)]
        if self.note:
            for line in self.note.strip().splitlines():
                out.append("# " + line.strip())
        out += ["", "title     " + self.title, "teaches   " + self.teaches, "type      solitaire",
                "covered   %d" % self.covered]
        s3, s2, s1 = self.stars
        out += ["star3     %d" % s3, "star2     %d" % s2, "star1     %d" % s1]
        runs = []
        for g, c in self.settled():
            if runs and runs[-1][0] == g:
                runs[-1][1].append(c)
            else:
                runs.append((g, [c]))
        seen = set()
        slot = 1
        out.append("")
        out.append("#        x    y  angle kind")
        for g, cs in runs:
            comment = self.groups[g][0] + (" (more)" if g in seen else "")
            seen.add(g)
            out += ["", "# %s: slot%s %s" % (comment, "s" if len(cs) > 1 else "",
                                              "%d-%d" % (slot, slot + len(cs) - 1) if len(cs) > 1 else slot)]
            for c in cs:
                out.append("card  %4d %4d %4d  %s" % (c.x, c.y, c.a, c.kind))
                slot += 1
        return "\n".join(out) + "\n"


class Match3:
    def __init__(self, num, title, teaches, moves, moves2, moves3, board, orders=0, givers=(), note=""):
        self.num, self.title, self.teaches = num, title, teaches
        self.moves, self.moves2, self.moves3 = moves, moves2, moves3
        self.board = board        # 15 lists of 20 tokens
        self.orders = orders
        self.givers = list(givers)  # (column, row, kind, pieces)
        self.note = note

    def text(self):
        out = ["# %03d - %s" % (self.num, self.title)]
        if self.note:
            for line in self.note.strip().splitlines():
                out.append("# " + line.strip())
        out += ["", "title     " + self.title, "teaches   " + self.teaches, "type      match3",
                "moves     %d" % self.moves, "moves2    %d" % self.moves2, "moves3    %d" % self.moves3]
        if self.orders:
            out.append("orders    %d" % self.orders)
        for col, rowno, kind, pieces in self.givers:
            out.append("order     %2d %2d  %-9s %d" % (col, rowno, kind, pieces))
        out += ["", "#         1  2  3  4  5  6  7  8  9  10 11 12 13 14 15 16 17 18 19 20", "board"]
        for r, toks in enumerate(self.board):
            out.append("          " + " ".join("%-2s" % t for t in toks).rstrip() + "   # row %d" % (r + 1))
        return "\n".join(out) + "\n"


class Simple:
    """Time management, tile puzzle, hidden object and adventure levels."""

    def __init__(self, num, title, teaches, kind, params=None, note=""):
        self.num, self.title, self.teaches, self.kind = num, title, teaches, kind
        self.params = params or []
        self.note = note

    def text(self):
        out = ["# %03d - %s" % (self.num, self.title)]
        if self.note:
            for line in self.note.strip().splitlines():
                out.append("# " + line.strip())
        out += ["", "title     " + self.title, "teaches   " + self.teaches, "type      " + self.kind]
        for k, v in self.params:
            out.append("%-9s %s" % (k, v))
        return "\n".join(out) + "\n"


def write(level, folder):
    path = os.path.join(folder, "%03d.txt" % level.num)
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(level.text())
    os.replace(tmp, path)


def tidy(sol, passes=200):
    """Nudges cards a few units so that none leaves the table and no two merely graze each other:
    cards either overlap clearly (more than 300 square pixels) or keep a few pixels apart."""
    flat = [c for _, cs in sol.groups for c in cs]
    l, r, t, b = C.TABLE
    for _ in range(passes):
        moved = False
        for c in flat:
            xs = [p[0] for p in C.corners(c)]
            ys = [p[1] for p in C.corners(c)]
            dx = (l - min(xs)) if min(xs) < l else (r - max(xs)) if max(xs) > r else 0
            dy = (t - min(ys)) if min(ys) < t else (b - max(ys)) if max(ys) > b else 0
            if dx or dy:
                c.x += int(math.copysign(math.ceil(abs(dx) / C.UNIT), dx)) if dx else 0
                c.y += int(math.copysign(math.ceil(abs(dy) / C.UNIT), dy)) if dy else 0
                moved = True
        for j in range(len(flat)):
            for i in range(j):
                a, c = flat[i], flat[j]
                if abs(a.x - c.x) > 90 or abs(a.y - c.y) > 90:
                    continue
                p = C.penetration(a, c)
                if p > 2 and not C.overlaps(a, c):
                    bad = True            # looks touching, but the game's box test says apart
                else:
                    bad = -3 < p <= 0 or (p > 0 and (p < 3 or C.overlap_area(a, c) < 150))
                if bad:
                    vx, vy = c.x - a.x, c.y - a.y
                    sx, sy = (1 if vx >= 0 else -1), (1 if vy >= 0 else -1)
                    if p > 0:                 # a graze: pull the two into a clear overlap
                        sx, sy = -sx, -sy
                        if not C.overlaps(a, c):
                            (ax, ay), (cx, cy) = C.pixel_centre(a), C.pixel_centre(c)
                            vx, vy = (vx, 0) if abs(ax - cx) >= 200 else (0, vy)
                    steps = [(c, sx, 0), (a, -sx, 0), (c, 0, sy), (a, 0, -sy)]
                    if abs(vy) > abs(vx):
                        steps = [steps[2], steps[3], steps[0], steps[1]]
                    for card, mx, my in steps:
                        card.x += mx
                        card.y += my
                        if C.in_table(card):
                            break
                        card.x -= mx
                        card.y -= my
                    moved = True
        if not moved:
            break


def _bad(a, c):
    if abs(a.x - c.x) > 90 or abs(a.y - c.y) > 90:
        return False
    p = C.penetration(a, c)
    if p > 2 and not C.overlaps(a, c):
        return True
    return -3 < p <= 0 or (p > 0 and (p < 3 or C.overlap_area(a, c) < 150))


def settle_contacts(sol, reach=8):
    """Second pass after tidy: for every pair that still grazes, the smallest move of one of the
    two cards (up to `reach` units) that leaves no grazing pair behind and stays on the table."""
    flat = [c for _, cs in sol.groups for c in cs]
    for _ in range(3):
        changed = False
        for j in range(len(flat)):
            for i in range(j):
                if not _bad(flat[i], flat[j]):
                    continue
                best = None
                for card in (flat[j], flat[i]):
                    x0, y0 = card.x, card.y
                    for dx in range(-reach, reach + 1):
                        for dy in range(-reach, reach + 1):
                            cost = abs(dx) + abs(dy)
                            if best and cost >= best[0]:
                                continue
                            card.x, card.y = x0 + dx, y0 + dy
                            if C.in_table(card) and not any(_bad(card, o) for o in flat if o is not card):
                                best = (cost, card, x0 + dx, y0 + dy)
                    card.x, card.y = x0, y0
                if best:
                    best[1].x, best[1].y = best[2], best[3]
                    changed = True
        if not changed:
            break
