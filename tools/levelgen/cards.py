"""Card-layout helpers for the Vellumoor level designer.

Shapes (rows, peaks, arcs, rings, spirals, letters) in layout units, the table bounds, the
game's pile and depth rule, face-down selection, a check that every breaker card can be reached,
and a quick greedy player that estimates how many cards a deal leaves on the table.

Design aid only: the build never runs this. Python 3, standard library only.
"""
import math
import random

UNIT = 2.8
CARD_W, CARD_H = 136, 200
XOFF = 5
TABLE = (15, 1425, 110, 850)  # screen pixels at 1440 width: left, right, top, bottom

KINDS = {
    "normal": 1, "wild": 2, "zombieslap": 3, "shotgun": 4, "zombieblaster": 5, "joker": 6,
    "ice": 7, "antiice": 8, "clouds": 9, "anticlouds": 10, "stone": 11, "stone12": 12,
    "doublestone": 13, "stonecutter": 14, "gold50": 15, "gold100": 16,
}
BLOCKED = {"ice", "clouds", "stone", "stone12", "doublestone"}
BREAKS = {"antiice": {"ice"}, "anticlouds": {"clouds"},
          "stonecutter": {"stone", "stone12", "doublestone"}}
NORMALISH = {"normal"} | BLOCKED     # cards that take a rank from the deck


class Card:
    __slots__ = ("x", "y", "a", "kind")

    def __init__(self, x, y, a=0, kind="normal"):
        # Angles in steps of 5 degrees: the game tests overlaps with outlines turned in such steps.
        self.x, self.y, self.a, self.kind = int(round(x)), int(round(y)), 5 * int(round(a / 5.0)), kind


# ------------------------------------------------------------------------------------------
# Shapes. Every helper returns a list of Card in stacking order (later ones lie on top).

def row(x0, y, n, dx=50, a=0, dy=0):
    return [Card(x0 + i * dx, y + i * dy, a) for i in range(n)]


def centred_row(cx, y, n, dx=50, a=0):
    return row(cx - (n - 1) * dx / 2.0, y, n, dx, a)


def peak(cx, ytop, rows, dx=50, dy=31):
    """A pyramid from its apex down: row k has k+1 cards; the widest row lies on top."""
    out = []
    for k in range(rows):
        out += centred_row(cx, ytop + k * dy, k + 1, dx)
    return out


def peak_up(cx, ybottom, rows, dx=50, dy=31):
    """A pyramid whose widest row is at the bottom and lies underneath; the apex lies on top."""
    out = []
    for k in range(rows - 1, -1, -1):
        out += centred_row(cx, ybottom - (rows - 1 - k) * dy, k + 1, dx)
    return out


def arc(cx, cy, r, a0, a1, n, tilt=True, rx=None, ry=None, turn=0):
    """n cards on an (elliptic) arc from angle a0 to a1 (degrees, 0 = right, 90 = down)."""
    rx = r if rx is None else rx
    ry = r if ry is None else ry
    out = []
    for i in range(n):
        t = a0 + (a1 - a0) * (i / (n - 1) if n > 1 else 0.5)
        x = cx + rx * math.cos(math.radians(t))
        y = cy + ry * math.sin(math.radians(t))
        ang = (t + 90 + turn) if tilt else turn
        out.append(Card(x, y, norm_angle(ang)))
    return out


def ring(cx, cy, r, n, start=-90, tilt=True, rx=None, ry=None, turn=0):
    return arc(cx, cy, r, start, start + 360 - 360.0 / n, n, tilt, rx, ry, turn)


def spiral(cx, cy, r0, r1, turns, n, start=-90, tilt=True):
    out = []
    for i in range(n):
        f = i / (n - 1)
        t = start + 360 * turns * f
        r = r0 + (r1 - r0) * f
        x = cx + r * math.cos(math.radians(t))
        y = cy + r * 0.62 * math.sin(math.radians(t))
        out.append(Card(x, y, norm_angle(t + 90) if tilt else 0))
    return out


def fan(cx, cy, r, a0, a1, n):
    """Cards fanned like a hand: all pivot around (cx, cy), centres on the arc, turned outward."""
    return arc(cx, cy, r, a0, a1, n, tilt=True, turn=-90)


def line(x0, y0, x1, y1, n, a=None):
    ang = math.degrees(math.atan2(y1 - y0, x1 - x0)) - 90 if a is None else a
    return [Card(x0 + (x1 - x0) * i / (n - 1), y0 + (y1 - y0) * i / (n - 1), norm_angle(ang))
            for i in range(n)]


def norm_angle(a):
    a = int(round(a)) % 360
    return a - 360 if a > 180 else a


def bitmap(rows, x0, y0, dx, dy, a=0):
    """Cards on the '#' of a small picture given as strings (top row first)."""
    out = []
    for j, s in enumerate(rows):
        for i, ch in enumerate(s):
            if ch == "#":
                out.append(Card(x0 + i * dx, y0 + j * dy, a))
    return out


def mirror(cards, cx):
    return [Card(2 * cx - c.x, c.y, -c.a, c.kind) for c in cards]


def shift(cards, dx=0, dy=0):
    return [Card(c.x + dx, c.y + dy, c.a, c.kind) for c in cards]


# ------------------------------------------------------------------------------------------
# Geometry at 1440 pixels.

def pixel_centre(c):
    return math.trunc(c.x * UNIT) + XOFF, math.trunc(c.y * UNIT)


def corners(c, grow=0.0):
    cx, cy = pixel_centre(c)
    t = math.radians(c.a)
    co, si = math.cos(t), math.sin(t)
    hx, hy = CARD_W / 2.0 + grow, CARD_H / 2.0 + grow
    return [(cx + px * co - py * si, cy + px * si + py * co)
            for px, py in ((-hx, -hy), (hx, -hy), (hx, hy), (-hx, hy))]


def in_table(c):
    l, r, t, b = TABLE
    return all(l <= x <= r and t <= y <= b for x, y in corners(c))


def penetration(c1, c2):
    """Smallest overlap of the two rectangles along their separating axes (pixels; < 0: apart)."""
    p1, p2 = corners(c1), corners(c2)
    best = 1e9
    for poly in (p1, p2):
        for i in range(2):
            ex, ey = poly[i + 1][0] - poly[i][0], poly[i + 1][1] - poly[i][1]
            ln = math.hypot(ex, ey)
            ax, ay = ex / ln, ey / ln
            a = [x * ax + y * ay for x, y in p1]
            b = [x * ax + y * ay for x, y in p2]
            over = min(max(a), max(b)) - max(min(a), min(b))
            best = min(best, over)
    return best


def _clip(poly, a, b):
    out = []
    for i in range(len(poly)):
        p, q = poly[i], poly[(i + 1) % len(poly)]
        side_p = (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])
        side_q = (b[0] - a[0]) * (q[1] - a[1]) - (b[1] - a[1]) * (q[0] - a[0])
        if side_p >= 0:
            out.append(p)
        if (side_p >= 0) != (side_q >= 0):
            t = side_p / (side_p - side_q)
            out.append((p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t))
    return out


def overlap_area(c1, c2):
    poly = corners(c1)
    clip = corners(c2)
    for i in range(4):
        if not poly:
            return 0.0
        poly = _clip(poly, clip[i], clip[(i + 1) % 4])
    area = 0.0
    for i in range(len(poly)):
        x1, y1 = poly[i]
        x2, y2 = poly[(i + 1) % len(poly)]
        area += x1 * y2 - x2 * y1
    return abs(area) / 2.0


def overlaps(c1, c2):
    x1, y1 = pixel_centre(c1)
    x2, y2 = pixel_centre(c2)
    if abs(x1 - x2) >= 200 or abs(y1 - y2) >= 200:
        return False
    return penetration(c1, c2) > 0


# ------------------------------------------------------------------------------------------
# The deal's structure as the game builds it.

class Layout:
    def __init__(self, cards, covered=0):
        self.cards = cards
        self.covered = covered
        n = len(cards)
        self.warnings = []
        self.over = [[False] * n for _ in range(n)]
        for i in range(n):
            for k in range(i):
                if overlaps(cards[i], cards[k]):
                    self.over[i][k] = self.over[k][i] = True
                x1, y1 = pixel_centre(cards[i])
                x2, y2 = pixel_centre(cards[k])
                if not self.over[i][k] and penetration(cards[i], cards[k]) > 2:
                    self.warnings.append("slots %d and %d look touching, but lie 200 px or more apart"
                                         % (k + 1, i + 1))
                elif abs(x1 - x2) < 200 and abs(y1 - y2) < 200:
                    p = penetration(cards[i], cards[k])
                    area = overlap_area(cards[i], cards[k]) if p > 0 else 0.0
                    if -3 < p <= 0 or (p > 0 and (area < 150 or p < 3)):
                        self.warnings.append("slots %d and %d barely touch (%.1f px, %d px2)"
                                             % (k + 1, i + 1, p, area))
        # Pile and depth: the last overlapping earlier card decides.
        self.depth = [0] * n
        self.pile = [0] * n
        piles = 0
        for i in range(n):
            last = None
            for k in range(n):
                if k != i and k < i and self.over[i][k]:
                    last = k
            if last is None:
                piles += 1
                self.pile[i], self.depth[i] = piles, 1
            else:
                self.pile[i], self.depth[i] = self.pile[last], self.depth[last] + 1
                for k in range(i):
                    if self.over[i][k] and self.depth[k] >= self.depth[i]:
                        self.warnings.append("slot %d lies above the later slot %d (depth %d >= %d)"
                                             % (k + 1, i + 1, self.depth[k], self.depth[i]))
        self.piles = piles
        # Who lies above whom.
        self.above = [[k for k in range(n) if self.over[i][k] and self.depth[k] > self.depth[i]]
                      for i in range(n)]
        for i, c in enumerate(cards):
            if not in_table(c):
                self.warnings.append("slot %d is off the table" % (i + 1))
        if n > 51:
            self.warnings.append("%d cards: more than 51" % n)
        # Face-down cards: bottom depths first, index order, normal unblocked cards only.
        self.face_down = []
        for d in range(1, 11):
            for i in range(n):
                if len(self.face_down) >= covered:
                    break
                if cards[i].kind == "normal" and self.depth[i] == d:
                    self.face_down.append(i)
        self.wasted = [i for i in self.face_down if not self.above[i]]
        if self.wasted:
            self.warnings.append("face-down slots that start uncovered: %s"
                                 % ", ".join(str(i + 1) for i in self.wasted))
        self.check_breakers()

    @property
    def normal_count(self):
        return sum(1 for c in self.cards if c.kind in NORMALISH)

    @property
    def talon(self):
        return 52 - self.normal_count

    def covering(self, i):
        """Every card that lies above i, directly or through others."""
        seen, todo = set(), list(self.above[i])
        while todo:
            k = todo.pop()
            if k not in seen:
                seen.add(k)
                todo += self.above[k]
        return seen

    def check_breakers(self):
        for i, c in enumerate(self.cards):
            if c.kind in BREAKS:
                for k in self.covering(i):
                    if self.cards[k].kind in BREAKS[c.kind]:
                        self.warnings.append("breaker slot %d (%s) lies under slot %d (%s) that it frees"
                                             % (i + 1, c.kind, k + 1, self.cards[k].kind))
        for kind, frees in BREAKS.items():
            has_obstacle = any(c.kind in frees for c in self.cards)
            has_breaker = any(c.kind == kind for c in self.cards)
            if has_obstacle and not has_breaker:
                self.warnings.append("%s without %s" % ("/".join(sorted(frees)), kind))
        n_double = sum(1 for c in self.cards if c.kind == "doublestone")
        n_cut = sum(1 for c in self.cards if c.kind == "stonecutter")
        if n_double and n_cut < 2:
            self.warnings.append("double stone needs two stone cutters")


# ------------------------------------------------------------------------------------------
# A quick greedy player: plays the card that opens the longest run it can see, uses the wild
# cards it has picked up when stuck, draws otherwise. No shop helpers, no undo.

def simulate(layout, games=300, seed=1, level=2):
    rnd = random.Random(seed)
    results = []
    for _ in range(games):
        results.append(_play_one(layout, rnd, level))
    results.sort()
    return results


def _play_one(L, rnd, level):
    cards = L.cards
    n = len(cards)
    rank = [0] * n
    used = set()
    m = 3 if level == 1 else 2
    for i, c in enumerate(cards):
        if c.kind in NORMALISH:
            idx = i + 1
            suit = idx % 4 + 1
            while True:
                r = rnd.randint(1, 13) if rnd.randint(1, m) == 1 else idx % 13 + 1
                code = r + (suit - 1) * 13
                if code not in used:
                    used.add(code)
                    rank[i] = r
                    break
    blocker = [c.kind if c.kind in BLOCKED else None for c in cards]
    dstone = [c.kind == "doublestone" for c in cards]
    on = [True] * n
    wild_bar = []
    talon = [c for c in range(1, 53) if c not in used]
    rnd.shuffle(talon)
    draws = L.talon - 1
    talon = talon[:max(draws, 0)]

    def free(i):
        return on[i] and all(not on[k] for k in L.above[i])

    def playable(i, st):
        if not free(i) or blocker[i]:
            return False
        k = cards[i].kind
        if k != "normal" and k not in BLOCKED:
            return True
        r = rank[i]
        return st is not None and (r == st % 13 + 1 or st == r % 13 + 1)

    stable = talon.pop() if talon else None
    stable = None if stable is None else ((stable - 1) % 13) + 1

    hidden = set(L.face_down)
    revealed = set()

    def run_length(st, depth):
        if depth == 0:
            return 0
        best = 0
        for i in range(n):
            if i in hidden and i not in revealed:
                continue
            if on[i] and cards[i].kind in NORMALISH and playable(i, st):
                on[i] = False
                best = max(best, 1 + run_length(rank[i], depth - 1))
                on[i] = True
                if best >= depth:
                    break
        return best

    def clear_special(i):
        k = cards[i].kind
        on[i] = False
        if k == "wild":
            wild_bar.append(rnd.randint(2, 9))
        elif k in BREAKS:
            for j in range(n):
                if on[j] and blocker[j] in BREAKS[k]:
                    if dstone[j]:
                        dstone[j] = False
                        blocker[j] = "stone"
                    else:
                        blocker[j] = None

    def knock_out(count, whole_pile=False):
        cand = [i for i in range(n) if on[i] and free(i) and not blocker[i]]
        if whole_pile:
            best, bestp = 0, None
            for p in set(L.pile[i] for i in range(n) if on[i]):
                size = sum(1 for i in range(n) if on[i] and L.pile[i] == p)
                if size > best:
                    best, bestp = size, p
            for i in range(n):
                if on[i] and L.pile[i] == bestp:
                    if cards[i].kind in BREAKS or cards[i].kind == "wild":
                        clear_special(i)
                    on[i] = False
            return
        for _ in range(count):
            cand = [i for i in range(n) if on[i] and free(i) and not blocker[i]]
            if not cand:
                return
            cand.sort(key=lambda i: -len([k for k in range(n) if i in L.above[k] and on[k]]))
            i = cand[0]
            if cards[i].kind in BREAKS or cards[i].kind == "wild":
                clear_special(i)
            on[i] = False

    while True:
        for i in hidden:
            if i not in revealed and free(i):
                revealed.add(i)
        # Specials first: they cost nothing.
        loose = [i for i in range(n) if on[i] and cards[i].kind not in NORMALISH and free(i)
                and cards[i].kind not in ("zombieslap", "shotgun", "zombieblaster", "joker")]
        if loose:
            clear_special(loose[0])
            continue
        moves = [i for i in range(n) if on[i] and cards[i].kind in NORMALISH and playable(i, stable)]
        if moves:
            best, besti = -1, None
            for i in moves:
                on[i] = False
                v = 1 + run_length(rank[i], 4) + 0.1 * sum(1 for k in range(n) if on[k] and i in L.above[k])
                on[i] = True
                if v > best:
                    best, besti = v, i
            on[besti] = False
            stable = rank[besti]
            continue
        power = [i for i in range(n) if on[i] and free(i)
                 and cards[i].kind in ("zombieslap", "shotgun", "zombieblaster", "joker")]
        if power:
            i = power[0]
            k = cards[i].kind
            on[i] = False
            if k == "joker":
                for _ in range(4):
                    cand = [j for j in range(n) if on[j] and free(j) and not blocker[j]
                            and cards[j].kind in NORMALISH]
                    if not cand:
                        break
                    j = max(cand, key=lambda j: len(L.covering(j)) * 0 + sum(1 for q in range(n) if on[q] and j in L.above[q]))
                    on[j] = False
                    stable = rank[j]
                continue
            knock_out(2 if k == "shotgun" else 1, whole_pile=(k == "zombieblaster"))
            if talon:
                c = talon.pop()
                stable = (c - 1) % 13 + 1
            else:
                stable = None
            continue
        # A wild card from the bar that opens a play.
        used_wild = False
        for w in sorted(wild_bar):
            st = w - 1
            if any(on[i] and cards[i].kind in NORMALISH and playable(i, st) for i in range(n)):
                wild_bar.remove(w)
                stable = st
                used_wild = True
                break
        if used_wild:
            continue
        if talon:
            c = talon.pop()
            stable = (c - 1) % 13 + 1
            continue
        break
    return sum(1 for i in range(n) if on[i])


def percentile(sorted_vals, p):
    if not sorted_vals:
        return 0
    k = min(len(sorted_vals) - 1, max(0, int(round(p * (len(sorted_vals) - 1)))))
    return sorted_vals[k]


def weave(cards):
    """A ring or arc laid alternately under and over: every second card first, the rest on top."""
    return cards[0::2] + cards[1::2]
