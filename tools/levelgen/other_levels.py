"""Match-3 boards, time-management, tile-puzzle, hidden-object and adventure levels.

A board is drawn as pictures: `cells` (one character a cell: . none, o plain, s sand, S double
sand, c crust, l lava, i oil, G an order giver's place) and, optionally, `marks` of the same shape
(. none, 1 2 3 chains, # stone block, w wooden block, A B C D collectibles). The picture is
centred on column 10 (the middle of a 1440-wide screen) and starts at row `top`, leaving the
top rows free for the level's bar.
"""
from writer import Match3, Simple

OTHER = {}
TARGETS = "sSli"


def reg(n):
    def deco(fn):
        OTHER[n] = fn
        return fn
    return deco


def board(cells, marks=None, top=3):
    w = max(len(r) for r in cells)
    left = 10 - (w - 1) // 2
    grid = [["."] * 20 for _ in range(15)]
    for j, line in enumerate(cells):
        for i, ch in enumerate(line):
            if ch != ".":
                grid[top - 1 + j][left - 1 + i] = ch
    if marks:
        for j, line in enumerate(marks):
            for i, ch in enumerate(line):
                if ch != ".":
                    cell = grid[top - 1 + j][left - 1 + i]
                    assert cell not in ".G", "a mark without a cell at row %d col %d" % (top + j, left + i)
                    grid[top - 1 + j][left - 1 + i] = cell + ch
    return grid


def givers_at(grid):
    return [(c + 1, r + 1) for r in range(15) for c in range(20) if grid[r][c] == "G"]


def check_board(grid, orders=0):
    """Problems of a board: size, place, stones and chains over empty columns, collectibles."""
    out = []
    cells = [(c, r) for r in range(15) for c in range(20) if grid[r][c][0] not in ".G"]
    if len(cells) > 200:
        out.append("%d cells" % len(cells))
    for c, r in cells:
        if c > 18 or r > 13 or r < 2:
            out.append("cell at column %d row %d is off the allowed area" % (c + 1, r + 1))
    has = set(cells)
    for c, r in cells:
        tok = grid[r][c]
        mark = tok[1:] if len(tok) > 1 else ""
        below = []
        rr = r + 1
        while (c, rr) in has:
            below.append(grid[rr][c])
            rr += 1
        if mark in ("#", "1", "2", "3"):
            for b in below:
                if len(b) < 2 or b[1] not in "#123":
                    out.append("column %d: the %s at row %d leaves the cells below it empty"
                               % (c + 1, "stone" if mark == "#" else "chain", r + 1))
                    break
        if mark in "ABCD" and mark:
            if not below:
                out.append("collectible at column %d row %d sits on the floor" % (c + 1, r + 1))
            for b in below:
                if len(b) > 1 and b[1] in "#123":
                    out.append("collectible at column %d row %d is stuck above a stone or chain" % (c + 1, r + 1))
                    break
    targets = sum(1 for c, r in cells if grid[r][c][0] in TARGETS)
    if not targets and not orders:
        out.append("nothing to win")
    cols = [c + 1 for c, r in cells]
    centre = (min(cols) + max(cols)) / 2.0
    if abs(centre - 10) > 1:
        out.append("board centred on column %.1f" % centre)
    return out


def stats(grid):
    cells = [grid[r][c] for r in range(15) for c in range(20) if grid[r][c][0] not in ".G"]
    return {
        "cells": len(cells),
        "sand": sum(1 for t in cells if t[0] == "s"),
        "double": sum(1 for t in cells if t[0] == "S"),
        "lava": sum(1 for t in cells if t[0] == "l"),
        "oil": sum(1 for t in cells if t[0] == "i"),
        "crust": sum(1 for t in cells if t[0] == "c"),
        "chains": sum(1 for t in cells if len(t) > 1 and t[1] in "123"),
        "blocks": sum(1 for t in cells if len(t) > 1 and t[1] in "#w"),
        "collect": sum(1 for t in cells if len(t) > 1 and t[1] in "ABCD"),
    }


def m3(num, title, teaches, cells, marks=None, top=3, givers=(), orders=0, slack=1.0, note=""):
    """A match-3 level with move limits estimated from the work on the board.

    Work: one hit a sand, lava or oil cell, two a double sand; spreading lava and dripping oil
    add a third; chains, blocks and crust cost a little each; an order piece costs a match (a
    four-match piece two). About 1.7 hits come with every move on a busy board. The limit gives
    a third more than the estimate (times `slack`), two stars ask for the estimate plus a
    little, three stars for about four fifths of it.
    """
    grid = board(cells, marks, top)
    st = stats(grid)
    hits = st["sand"] + 2 * st["double"] + 1.35 * (st["lava"] + st["oil"])
    extra = 0.5 * st["chains"] + 0.4 * st["blocks"] + 0.15 * st["crust"] + 0.3 * st["collect"]
    pieces = 0.0
    places = givers_at(grid)
    glist = []
    for (col, row), (kind, n) in zip(places, givers):
        glist.append((col, row, kind, n))
    per_order = sum(n * (2.0 if k == "fourmatch" else 0.8 if k == "timed" else 1.0) for k, n in givers)
    if givers:
        pieces = per_order / len(givers) * orders
    est = hits / 1.7 + extra + pieces * 1.1 + 4
    moves = int(round(est * 1.35 * slack))
    moves2 = int(round(est * 1.05))
    moves3 = int(round(est * 0.8))
    lv = Match3(num, title, teaches, moves, moves2, moves3, grid, orders, glist, note)
    lv.problems = check_board(grid, orders)
    if len(places) != len(givers):
        lv.problems.append("%d G places, %d givers" % (len(places), len(givers)))
    lv.stats = st
    return lv


# ---------------------------------------------------------------------------------------------
# Match-3 boards

@reg(8)
def l8():
    return m3(8, "Fairy Pools", "match-3: swapping gems; sand", [
        "..ooooooo..",
        ".ooosssooo.",
        "oosssssssoo",
        "oosssssssoo",
        ".oosssssoo.",
        ".ooosssooo.",
        "..ooooooo..",
    ], top=5, slack=1.3, note="""
The first gem board: a pool with sand in the middle. Sand only, a generous move limit.""")


@reg(11)
def l11():
    return m3(11, "The Village Well", "double sand", [
        "ooooooooooo",
        "osSSSSSSSso",
        "oSSs...sSSo",
        "oSSs...sSSo",
        "oSSs...sSSo",
        "osSSsssSSso",
        "ooooooooooo",
    ], top=5, slack=1.2, note="""
A ring round the well shaft; the double sand needs two matches a cell.""")


@reg(14)
def l14():
    return m3(14, "The Duck Pond", "crust", [
        "...ccccccc...",
        ".cccoooooccc.",
        "ccoosssssoocc",
        "ccossssssoocc",
        "ccoosssssoocc",
        ".cccoooooccc.",
        "...ccccccc...",
    ], top=5, slack=1.2, note="""
A pond with a crusted rim: crust wears away but need not be cleared; the sand must.""")


@reg(19)
def l19():
    return m3(19, "The Village Green", "wooden blocks", [
        "ooooo.ooooo",
        "ossso.ossso",
        "osSso.osSso",
        "ossso.ossso",
        "ooooooooooo",
        "ossso.ossso",
        "osSso.osSso",
        "ossso.ossso",
        "ooooo.ooooo",
    ], marks=[
        ".w.......w.",
        "...........",
        "...........",
        "...........",
        ".....w.....",
        "...........",
        "...........",
        "...........",
        "...w...w...",
    ], top=4, slack=1.15, note="""
Four lawns divided by a footpath; wooden blocks fall with the gems and break beside a match.""")


@reg(23)
def l23():
    return m3(23, "The Smithy Forge", "lava", [
        "ooooooooooooo",
        "osssslllsssso",
        "ooosssssssooo",
        "....ooooo....",
        "....ossso....",
        "....ooooo....",
        "..ooosssooo..",
        "..ossssssso..",
        "..ooooooooo..",
    ], top=4, slack=1.2, note="""
An anvil: the glowing lava on its face creeps to its neighbours until it is matched away.""")


@reg(27)
def l27():
    return m3(27, "The Bubbling Cauldron", "oil", [
        ".............",
        "...iiiiiii...",
        ".ooosssssooo.",
        ".ossssssssso.",
        "..ossSSSsso..",
        "..ossssssso..",
        "...ooooooo...",
        "....o...o....",
        "...ooo.ooo...",
    ], top=4, slack=1.2, note="""
Mother Marrow's cauldron: the oily brew on top drips down into the pot.""")


@reg(31)
def l31():
    return m3(31, "Chained Milestones", "chains", [
        "ooooooooooooooo",
        "ossssssssssssso",
        "ooosssooosssooo",
        "ooooooooooooooo",
        "ooooooooooooooo",
    ], marks=[
        "...............",
        "...............",
        "...............",
        "..1...2...1...2",
        "1.1.1.2.2.1.1.2",
    ], top=7, slack=1.2, note="""
The long road by moonlight; gems chained to the road's milestones can't move but still match.""")


@reg(36)
def l36():
    return m3(36, "Boulders on the Road", "stone blocks", [
        "..ooooooooo..",
        ".ossssssssso.",
        "oossSSSSSssoo",
        "ooossssssssoo",
        "ooooooooooooo",
        "ooooooooooooo",
    ], marks=[
        ".............",
        ".............",
        ".............",
        ".............",
        "#...#...#...#",
        "#w..#.w.#..w#",
    ], top=6, slack=1.2, note="""
Boulders sit at the foot of the board; a match beside a boulder cracks it.""")


@reg(41)
def l41():
    return m3(41, "Toadstool Treasures", "treasures that must fall out", [
        "...ooooooo...",
        ".ooosssssooo.",
        "ooosssssssooo",
        "ooossSSSssooo",
        "....ooooo....",
        "....ossso....",
        "....ooooo....",
        "....ooooo....",
    ], marks=[
        "....A...B....",
        ".A.........B.",
        ".............",
        ".............",
        ".............",
        ".............",
        ".............",
        ".............",
    ], top=4, slack=1.2, note="""
A great toadstool: the fairy treasures on its cap fall out through the stalk, or off the cap's
edges, when the gems beneath them are cleared.""")


@reg(44)
def l44():
    return m3(44, "Fairy Orders", "fairy orders", [
        "G...........G",
        "..ooo...ooo..",
        ".ooooo.ooooo.",
        "ooooooooooooo",
        "ooooooooooooo",
        ".ooooooooooo.",
        "..ooooooooo..",
        "...ooooooo...",
        "....ooooo....",
        ".....ooo.....",
        "......o......",
    ], top=3, givers=[("plain", 3), ("plain", 3)], orders=6, slack=1.2, note="""
A heart of the glen with two lantern fairies; each wants three gems, six orders in all.""")


@reg(48)
def l48():
    return m3(48, "Impatient Fairies", "timed orders", [
        "G.............G",
        "..ooooooooooo..",
        "..ossssssssso..",
        "..osoooooooso..",
        "..osoSSSSSoso..",
        "..osoooooooso..",
        "..ossssssssso..",
        "..ooooooooooo..",
    ], top=4, givers=[("timed", 2), ("plain", 3)], orders=6, slack=1.2, note="""
One fairy will not wait: serve its flashing order before it turns into a zombie fairy that
spreads sand.""")


@reg(54)
def l54():
    return m3(54, "Fussy Fairies", "orders that need four in a row", [
        "G.............G",
        "...ooooooooo...",
        "..ooosssssooo..",
        ".ooossSSSssooo.",
        ".ooossSSSssooo.",
        "..ooosssssooo..",
        "...ooooooooo...",
    ], top=5, givers=[("fourmatch", 2), ("plain", 3)], orders=5, slack=1.25, note="""
On the high moor a fussy fairy only takes gems from a match of four or more.""")


@reg(57)
def l57():
    return m3(57, "The Moorland Tarn", "twin islands: double sand, chains and wood", [
        "oooooo...oooooo",
        "osSSso...osSSso",
        "oSSSSo...oSSSSo",
        "osSSso...osSSso",
        "oooooo...oooooo",
        "oooooo...oooooo",
    ], marks=[
        "..w..........w.",
        "...............",
        "...............",
        "...............",
        "...............",
        "1..2.1...1.2..1",
    ], top=6, slack=1.15, note="""
Two islands in a dark tarn; no gem crosses the water, so each island is played on its own.""")


@reg(63)
def l63():
    return m3(63, "Ink Pots", "lava and oil with fairy orders", [
        "G.............G",
        ".iiiii...iiiii.",
        ".ooooo...ooooo.",
        ".ossso...ossso.",
        ".osllo...ollso.",
        ".ossso...ossso.",
        ".ooooooooooooo.",
        ".ooooooooooooo.",
    ], top=5, givers=[("plain", 3), ("timed", 2)], orders=4, slack=1.2, note="""
Two ink pots on Hobb's desk: oily ink drips down, red sealing wax creeps like lava.""")


@reg(67)
def l67():
    return m3(67, "The Tower", "a tall board: stones, chains and treasures", [
        "....o.o.o....",
        "...ooooooo...",
        "...ossssso...",
        "...oSSSSSo...",
        "...ossssso...",
        "...ooooooo...",
        "...ossssso...",
        "...oSSSSSo...",
        "...ooooooo...",
        "..ooooooooo..",
        ".ooooooooooo.",
    ], marks=[
        ".............",
        "....A...B....",
        ".............",
        ".............",
        ".............",
        ".............",
        ".............",
        ".............",
        ".............",
        "..#.......#..",
        ".#1.......1#.",
    ], top=3, slack=1.15, note="""
The library tower as a board: treasures from the top floor must come all the way down.""")


@reg(71)
def l71():
    return m3(71, "The Hourglass", "an hourglass of sand", [
        "ooooooooooo",
        "oSSSSSSSSSo",
        ".oSSSSSSSo.",
        "..ossssso..",
        "...ossso...",
        "....ooo....",
        "...ossso...",
        "..ossssso..",
        ".ossssssso.",
        "ooooooooooo",
    ], marks=[
        "..A.....B..",
        "...........",
        "...........",
        "...........",
        "...........",
        "...........",
        "...........",
        "...........",
        "...........",
        "...........",
    ], top=3, slack=1.1, note="""
An hourglass: double sand in the upper bulb, and two treasures that must run through the waist.""")


@reg(77)
def l77():
    return m3(77, "Lamp Oil", "oil, chains and impatient fairies", [
        "G..............G",
        "..iii.iii.iii...",
        "..ooo.ooo.ooo...",
        "..oso.oso.oso...",
        "..oSo.oSo.oSo...",
        "..ooooooooooo...",
        "..ooooooooooo...",
        "..ooooooooooo...",
    ], marks=[
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
        "..1.2.3.3.2.1...",
        "..1.2.1.1.2.1...",
    ], top=5, givers=[("timed", 2), ("timed", 3)], orders=5, slack=1.15, note="""
Three lamps in the Hall of Lamps, their oil dripping down; the fairies here are impatient.""")


@reg(81)
def l81():
    return m3(81, "Twin Turrets", "fussy fairies and lava on two turrets", [
        "G...............G",
        "..o.o.o...o.o.o..",
        "..ooooo...ooooo..",
        "..osslo...olsso..",
        "..oSSso...osSSo..",
        "..osslo...olsso..",
        "..ooooo...ooooo..",
        "..ooooooooooooo..",
        "..ooooooooooooo..",
    ], top=4, givers=[("fourmatch", 2), ("plain", 3)], orders=5, slack=1.15, note="""
Two turrets joined by a wall: lava burns on the inner sides, and a fussy fairy waits.""")


@reg(86)
def l86():
    return m3(86, "Rooftop Chains", "a roof of double sand, stones and chains", [
        "......o......",
        ".....ooo.....",
        "....osSso....",
        "...osSSSso...",
        "..osSSSSSso..",
        ".ossssssssso.",
        "ooooooooooooo",
        "ooooooooooooo",
    ], marks=[
        ".............",
        ".............",
        ".............",
        ".............",
        ".............",
        ".............",
        "#...........#",
        "#.1.2.3.2.1.#",
    ], top=5, slack=1.1, note="""
A steep tower roof under the stars; the chains hold the eaves.""")


@reg(91)
def l91():
    return m3(91, "The Castle Moat", "the moat: everything together", [
        "G...............G",
        "..iiiiiiiiiiiii..",
        "..ooooooooooooo..",
        "..osSo.....osSo..",
        "..oSlo.....olSo..",
        "..osSo.....osSo..",
        "..oooo.....oooo..",
        "..ooooooooooooo..",
        "..ossssssssssso..",
        "..ooooooooooooo..",
    ], marks=[
        ".................",
        ".................",
        "...A.........B...",
        ".................",
        ".................",
        ".................",
        ".................",
        ".................",
        ".................",
        "..1.2.#.3.#.2.1..",
    ], top=3, givers=[("plain", 3), ("timed", 3)], orders=6, slack=1.1, note="""
The moat around the castle: oil on the water, lava in the towers, treasures, chains and
fairies all at once.""")


@reg(96)
def l96():
    inner = [
        "ooooooooooooooooo",
        "oiiioooooooooiiio",
        "ossssooooooosssso",
        "osSSsooooooosSSso",
        "osSlsoooooooslSso",
        "ossssocccccosssso",
        "oooooocccccoooooo",
        "ooooooooooooooooo",
        "ooooooooooooooooo",
    ]
    marks = [
        "..A...........B..",
        ".................",
        ".................",
        ".................",
        "......w...w......",
        ".................",
        ".................",
        ".................",
        ".1.2.3.#.#.3.2.1.",
    ]
    return m3(96, "The Great Hall", "the grand board: every obstacle and every kind of order",
              ["G.................G"] + ["." + r + "." for r in inner] + ["G.................G"],
              marks=["." * 19] + ["." + r + "." for r in marks] + ["." * 19],
              top=3, givers=[("plain", 3), ("timed", 2), ("fourmatch", 2), ("plain", 4)], orders=8, slack=1.1,
              note="""
The castle's great hall: oil lamps, lava hearths, sand on the floor, treasures, chains and four
fairies with every kind of order.""")


# ---------------------------------------------------------------------------------------------
# Time management (Zombie Feast)

def tm(num, title, teaches, zombies, types, wmin, wmax, note=""):
    return Simple(num, title, teaches, "timemanagement",
                  [("zombies", zombies), ("item_types", types), ("wish_min", wmin), ("wish_max", wmax)], note)


OTHER[12] = lambda: tm(12, "Barnaby's Supper", "the zombie feast (with its tutorial)", 8, 3, 1, 3, """
The first zombie feast: Barnaby and friends want one to three of three treats. Three treats and
three tray slots are what the tutorial needs.""")
OTHER[33] = lambda: tm(33, "Supper on the Road", "a longer zombie feast with a fourth treat", 12, 4, 1, 3, """
Twelve hungry travellers on the moonlit road; a fourth treat joins the tray.""")
OTHER[52] = lambda: tm(52, "Zombies on the Moor", "wishes of two and three treats", 16, 4, 2, 3, """
Sixteen zombies cross the high moor; no wish is shorter than two treats now.""")
OTHER[73] = lambda: tm(73, "Zombies at the Tower Door", "five treats, wishes up to four", 20, 5, 2, 4, """
Twenty zombies knock at the library tower; five treats and a tray of four.""")
OTHER[95] = lambda: tm(95, "The Castle Feast", "the great feast: six treats, long wishes", 26, 6, 2, 4, """
The great feast in the castle yard: twenty-six guests, all six treats, wishes of two to four.""")

# Tile puzzles, hidden objects and adventure rooms (their order picks the content).
OTHER[16] = lambda: Simple(16, "A Jumbled Page", "the tile puzzle (4 by 4)", "tilepuzzle", note="""
The first loose page of the Moonvellum, torn into sixteen tiles.""")
OTHER[47] = lambda: Simple(47, "Another Scattered Page", "a bigger tile puzzle (5 by 5)", "tilepuzzle", note="""
A second page of the Moonvellum, found among the glen's toadstools: twenty-five tiles.""")
OTHER[84] = lambda: Simple(84, "The Last Loose Page", "the biggest tile puzzle (6 by 6)", "tilepuzzle", note="""
The last loose page, high in the tower: thirty-six tiles.""")
OTHER[21] = lambda: Simple(21, "The Village Market", "hidden things: find what the market lost", "hiddenobject",
                           note="""
The village's centrepiece: the first hidden-things scene, the market.""")
OTHER[70] = lambda: Simple(70, "Among Hobb's Shelves", "hidden things without a list", "hiddenobject", note="""
The second scene: fourteen things out of place on the library shelves.""")
OTHER[98] = lambda: Simple(98, "The Castle Cellar", "hidden things in the castle cellar", "hiddenobject", note="""
The third scene, just before the last climb: the castle cellar.""")
OTHER[62] = lambda: Simple(62, "Hobb's Study", "adventure room: find Hobb's map", "adventure", note="""
The first room, at the start of the tower chapter: Hobb's study and his map of the moor.""")
OTHER[76] = lambda: Simple(76, "The Hall of Lamps", "adventure room: light the lamps", "adventure", note="""
The second room, deep in the tower: light three lamps and set the moon pearl back.""")
OTHER[93] = lambda: Simple(93, "Mother Marrow's Kitchen", "adventure room: three potions", "adventure", note="""
Mother Marrow brews the potions that open the castle road.""")
