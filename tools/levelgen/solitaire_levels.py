"""The solitaire layouts of the campaign up to the fairy glen, one function a level.

Layout units: an unturned card's centre may lie in about x 28..482 and y 75..267 (a card is
48.6 x 71.4 units). Later cards lie on top of earlier ones they overlap. Cards 52 apart side by
side or 75 apart one above the other do not touch; closer ones overlap.
"""
import math

from cards import Card, row, centred_row, peak, arc, ring, line, bitmap, weave
from writer import Solitaire as S

LEVELS = {}


def level(fn):
    LEVELS[int(fn.__name__[1:])] = fn
    return fn


def column(x, y0, n, dy=30, a=0, dx=0):
    """A standing column of cards from the top down (the lowest card lies on top)."""
    return [Card(x + i * dx, y0 + i * dy, a) for i in range(n)]


def v_rows(cx, ytop, rows, dx=52, dy=31):
    """An upside-down pyramid: the widest row at the top, lying underneath."""
    out = []
    for k in range(rows - 1, -1, -1):
        out += centred_row(cx, ytop + (rows - 1 - k) * dy, k + 1, dx)
    return out


def slant(x0, y0, n, dx, dy, a=0):
    return [Card(x0 + i * dx, y0 + i * dy, a) for i in range(n)]


FONT = {
    "F": ["###", "#..", "##.", "#..", "#.."],
    "O": [".#.", "#.#", "#.#", "#.#", ".#."],
    "G": [".##", "#..", "#.#", "#.#", ".##"],
    "I": ["###", ".#.", ".#.", ".#.", "###"],
    "N": ["##.", "#.#", "#.#", "#.#", "#.#"],
    "K": ["#.#", "##.", "#..", "##.", "#.#"],
    "H": ["#.#", "#.#", "###", "#.#", "#.#"],
    "B": ["##.", "#.#", "##.", "#.#", "##."],
    "W": ["#.#", "#.#", "#.#", "###", "#.#"],
    "L": ["#..", "#..", "#..", "#..", "###"],
}


def letter(ch, x0, y0, dx=30, dy=38):
    return bitmap(FONT[ch], x0, y0, dx, dy)


# ---------------------------------------------------------------------------------------------
# The moor's edge and the standing stones

@level
def L1():
    s = S(1, "Setting Out", "clearing cards one rank up or down", role="gentle")
    s.add("the left hill", peak(145, 100, 3))
    s.add("the right hill", peak(365, 100, 3))
    s.add("the path over the heather", [Card(115, 240, -8), Card(195, 236, 5), Card(315, 236, -5),
                                         Card(395, 240, 8)])
    return s


@level
def L2():
    s = S(2, "The Standing Stones", "drawing from the talon; face-down cards", covered=2, role="gentle")
    tilts = [-4, 3, 0, -3, 4]
    for i, x in enumerate([60, 160, 255, 350, 450]):
        s.add("standing stone %d, top down" % (i + 1), column(x, 132, 3, 29, tilts[i]))
    s.add("lintels across the outer pairs", [Card(110, 97, 90), Card(400, 97, 90)])
    s.add("fallen stones in the grass", [Card(110, 242, -84), Card(255, 244, 86), Card(400, 242, 84)])
    return s


@level
def L3():
    s = S(3, "Pip's Toll Stone", "gold cards; Ace and King are neighbours", covered=3, role="intro")
    s.add("the stone circle, far side", arc(255, 175, 0, 200, 340, 6, tilt=False, rx=200, ry=80))
    s.add("the altar stone", peak(255, 135, 3, 52))
    s.add("lichen stones inside the circle", [Card(120, 178, -5), Card(390, 178, 5)])
    s.add("the stone circle, near side", arc(255, 175, 0, 20, 160, 6, tilt=False, rx=200, ry=80))
    s.add("Pip's toll purse on the altar", [Card(255, 112, 0)], kinds={0: "gold50"})
    s.add("coins dropped in the grass", [Card(40, 250, -12), Card(470, 250, 12)],
          kinds={0: "gold50", 1: "gold50"})
    return s


@level
def L4():
    s = S(4, "The Wishing Stone", "wild cards", covered=4, role="intro")
    s.add("left leg of the dolmen", column(150, 150, 3, 30, -3))
    s.add("right leg of the dolmen", column(360, 150, 3, 30, 3))
    s.add("a cairn under the capstone", [Card(255, 150, 0)])
    s.add("the capstone", [Card(205, 104, 84), Card(255, 100, 90), Card(305, 104, 96)])
    s.add("the wishes laid under the stone", [Card(255, 190, 0), Card(255, 225, 0)], kinds={1: "wild"})
    s.add("hawthorn on the left", column(60, 100, 3, 40, -6))
    s.add("hawthorn on the right", column(450, 100, 3, 40, 6))
    s.add("the path of wishes", [Card(150, 250, -4), Card(360, 250, 4)])
    s.add("a second wish on the path", [Card(255, 262, 0)], kinds={0: "wild"})
    return s


# ---------------------------------------------------------------------------------------------
# The river

@level
def L5():
    s = S(5, "The Frozen Ford", "ice and the thaw card", covered=4, role="intro")
    s.add("the far bank", centred_row(255, 95, 7, 60))
    s.add("ice floes in the ford", [Card(110, 150, -10), Card(200, 150, 6), Card(310, 150, -6),
                                    Card(400, 150, 10)], kinds={1: "ice", 2: "ice"})
    s.add("the near bank, lying over the floes", [Card(70, 195, 0), Card(160, 200, 0), Card(255, 195, 0),
                                                  Card(350, 200, 0), Card(440, 195, 0)])
    s.add("stepping stones", [Card(115, 250, -4), Card(205, 250, 4), Card(305, 250, -4), Card(395, 250, 4)])
    s.add("the thaw card on the shore", [Card(255, 262, 0)], kinds={0: "antiice"})
    return s


@level
def L6():
    s = S(6, "Stepping Stones", "ice again, gently", covered=4, role="gentle")
    xs = [50, 110, 170, 230, 290, 350, 410, 465]
    s.add("water between the stones", [Card(x + 30, 150, 0) for x in xs[:-1]], kinds={2: "ice", 4: "ice"})
    s.add("stones over the river, left to right",
          [Card(x, 150 + (38 if i % 2 else -38), -10 if i % 2 else 10) for i, x in enumerate(xs)])
    s.add("the thaw card on the bank", [Card(255, 255, 0)], kinds={0: "antiice"})
    s.add("reeds", [Card(60, 250, -10), Card(450, 250, 10)])
    return s


@level
def L7():
    s = S(7, "Mist on the Water", "mist and the wind card", covered=6, role="intro")
    s.add("the river's far bank", centred_row(255, 92, 8, 58))
    s.add("mist over the water", [Card(165, 150, 0), Card(255, 145, 0), Card(345, 150, 0)],
          kinds={0: "clouds", 1: "clouds", 2: "clouds"})
    s.add("the bridge's arch, over the mist", arc(255, 290, 0, 205, 335, 7, rx=210, ry=140))
    s.add("the left bank", [Card(45, 250, -6)])
    s.add("the right bank", [Card(465, 250, 6)])
    s.add("the wind card on the water", [Card(255, 250, 0)], kinds={0: "anticlouds"})
    return s


@level
def L9():
    s = S(9, "The Old Bridge", "mist again, gently", covered=6, role="gentle")
    s.add("left pier, top down", column(150, 150, 3, 32))
    s.add("right pier, top down", column(360, 150, 3, 32))
    s.add("the roadway across the piers", centred_row(255, 110, 8, 54))
    s.add("mist on the water", [Card(255, 200, -4), Card(255, 235, 4)], kinds={0: "clouds", 1: "clouds"})
    s.add("reeds on the banks", [Card(50, 200, -8), Card(70, 250, -12), Card(460, 200, 8), Card(440, 250, 12)])
    s.add("the wind card by the reeds", [Card(255, 140, 0)], kinds={0: "anticlouds"})
    return s


# ---------------------------------------------------------------------------------------------
# The crooked village

@level
def L10():
    s = S(10, "The Crooked Gate", "stone and the chisel card", covered=8, role="intro")
    s.add("left gatepost, top down", column(125, 125, 4, 30, -4))
    s.add("right gatepost, top down", column(385, 125, 4, 30, 4))
    s.add("stones in the gateway", [Card(225, 175, 0), Card(285, 175, 0)], kinds={0: "stone", 1: "stone"})
    s.add("the crooked beam over the gate", [Card(195, 100, 80), Card(255, 96, 90), Card(315, 100, 100)])
    s.add("the path through the gate", [Card(235, 215, -6), Card(275, 232, 6)])
    s.add("hedges on either side", [Card(45, 110, 0), Card(45, 175, 0), Card(45, 240, -6),
                                    Card(465, 110, 0), Card(465, 175, 0), Card(465, 240, 6)])
    s.add("the chisel card on the path", [Card(255, 262, 0)], kinds={0: "stonecutter"})
    return s


def house(cx, y_roof, width=3, dx=44):
    roof = [Card(cx - 27, y_roof, -30), Card(cx + 27, y_roof, 30)]
    front = centred_row(cx, y_roof + 58, width, dx)
    return roof, front


@level
def L13():
    s = S(13, "Crooked Chimneys", "stone again, gently", covered=8, role="gentle")
    s.add("chimney pots", [Card(65, 90, -8), Card(280, 95, 6), Card(445, 90, 8)])
    for i, cx in enumerate([95, 255, 415]):
        roof, front = house(cx, 128 + (10 if i == 1 else 0))
        s.add("house %d: roof" % (i + 1), roof)
        s.add("house %d: front, over the roof" % (i + 1), front, kinds={1: "stone"} if i == 1 else None)
    s.add("the cobbled lane", [Card(175, 250, 0), Card(335, 250, 0), Card(60, 255, -6), Card(450, 255, 6)])
    s.add("the chisel on the lane", [Card(255, 262, 0)], kinds={0: "stonecutter"})
    return s


@level
def L15():
    s = S(15, "Cobbler's Row", "double stone: two chisels", covered=9, role="intro")
    s.add("the row of lasts, back", centred_row(255, 105, 8, 56))
    s.add("the row of boots, front", centred_row(255, 155, 7, 56),
          kinds={1: "doublestone", 5: "doublestone"})
    s.add("the cobbler's bench", centred_row(255, 205, 6, 56), kinds={2: "stone"})
    s.add("first chisel", [Card(60, 258, -6)], kinds={0: "stonecutter"})
    s.add("the shop step", centred_row(255, 250, 3, 90))
    s.add("second chisel", [Card(450, 258, 6)], kinds={0: "stonecutter"})
    return s


@level
def L17():
    s = S(17, "The Bell Tower", "double stone again; a purse of 100", covered=10, role="gentle")
    s.add("the spire, top down", column(255, 88, 3, 28))
    s.add("the belfry", centred_row(255, 165, 3, 40), kinds={1: "doublestone"})
    s.add("the tower walls", centred_row(255, 205, 4, 40))
    s.add("the churchyard yews", [Card(60, 110, -6), Card(450, 110, 6), Card(125, 150, 0), Card(385, 150, 0)])
    s.add("the churchyard wall, left", row(45, 215, 3, 40, 0, 8))
    s.add("the churchyard wall, right", row(385, 231, 3, 40, 0, -8))
    s.add("chisels by the door", [Card(200, 262, -8), Card(310, 262, 8)],
          kinds={0: "stonecutter", 1: "stonecutter"})
    s.add("the collection box", [Card(255, 262, 0)], kinds={0: "gold100"})
    return s


@level
def L18():
    s = S(18, "Market Day", "the broom swat card", covered=10, role="intro")
    for i, cx in enumerate([95, 255, 415]):
        s.add("stall %d: awning" % (i + 1), [Card(cx - 30, 98, -8), Card(cx + 30, 98, 8)])
        s.add("stall %d: goods on the counter" % (i + 1), centred_row(cx, 145, 3, 50))
    s.add("baskets in front of the stalls", centred_row(255, 205, 8, 56))
    s.add("the broom swat card leaning on a basket", [Card(255, 258, 0)], kinds={0: "zombieslap"})
    s.add("sacks of flour", [Card(90, 258, 0), Card(420, 258, 0)])
    return s


@level
def L20():
    s = S(20, "The Inn at the Crossroads", "broom swat with ice", covered=10, role="gentle")
    s.add("the inn sign", [Card(255, 88, 0)])
    s.add("the inn's roof", [Card(195, 112, -20), Card(315, 112, 20)])
    s.add("the inn's windows", centred_row(255, 160, 5, 54), kinds={1: "ice", 3: "ice"})
    s.add("the inn door", [Card(230, 210, 0), Card(280, 210, 0)])
    s.add("the road west", slant(45, 255, 3, 40, -20, -70))
    s.add("the road east", slant(465, 255, 3, -40, -20, 70))
    s.add("the thaw card on the doorstep", [Card(255, 255, 0)], kinds={0: "antiice"})
    s.add("barrels by the wall", [Card(60, 110, 0), Card(450, 110, 0)])
    s.add("the broom swat by the barrels", [Card(110, 130, -10)], kinds={0: "zombieslap"})
    return s


@level
def L22():
    s = S(22, "The Scarecrow", "the acorn sling card", covered=11, role="intro")
    s.add("the hat", [Card(255, 85, 0)])
    s.add("the head", [Card(255, 118, 0)])
    s.add("the outstretched arms", [Card(x, 140, 90) for x in (100, 160, 350, 410)])
    s.add("the coat", [Card(225, 160, -6), Card(285, 160, 6), Card(255, 185, 0)])
    s.add("straw at the sleeves", [Card(50, 165, -20), Card(460, 165, 20)])
    s.add("the pole", column(255, 220, 2, 30))
    s.add("the field, left", [Card(120, 222, -4), Card(165, 250, 4), Card(60, 250, 0)])
    s.add("the field, right", [Card(390, 222, 4), Card(345, 250, -4), Card(450, 250, 0)])
    s.add("the acorn sling in the furrow", [Card(210, 262, 10)], kinds={0: "shotgun"})
    return s


@level
def L24():
    s = S(24, "The Moot Hall", "acorn sling with mist", covered=12, role="gentle")
    s.add("the gable", peak(255, 88, 3, 56))
    s.add("mist in the arcade", [Card(140, 200, 0), Card(370, 200, 0)], kinds={0: "clouds", 1: "clouds"})
    s.add("the arcade of pillars", [Card(x, 185, 0) for x in (90, 190, 320, 420)])
    s.add("the steps", centred_row(255, 240, 5, 50))
    s.add("the wind card on the steps", [Card(255, 262, 0)], kinds={0: "anticlouds"})
    s.add("lamp posts", [Card(40, 110, -4), Card(470, 110, 4)])
    s.add("the acorn sling on a bench", [Card(45, 250, -8)], kinds={0: "shotgun"})
    s.add("a bench on the right", [Card(465, 250, 8)])
    return s


@level
def L25():
    s = S(25, "The Village Cat", "ice and stone together", covered=10, role="hard")
    s.add("left ear", [Card(185, 92, -25)])
    s.add("right ear", [Card(325, 92, 25)])
    s.add("the head", centred_row(255, 125, 4, 50), kinds={1: "ice"})
    s.add("the eyes, over the head", [Card(220, 140, 0), Card(290, 140, 0)])
    s.add("whiskers", [Card(135, 150, 80), Card(375, 150, -80)])
    s.add("the body", centred_row(255, 190, 5, 50), kinds={0: "stone", 4: "stone"})
    s.add("the paws", centred_row(255, 238, 4, 52))
    s.add("the tail, curling round", [Card(395, 240, 30), Card(430, 205, 10), Card(440, 160, -10),
                                      Card(420, 118, -30)])
    s.add("the chisel by the paws", [Card(65, 250, -10)], kinds={0: "stonecutter"})
    s.add("the thaw card at the tip of the tail", [Card(395, 92, -45)], kinds={0: "antiice"})
    s.add("a saucer of milk", [Card(70, 180, 0), Card(70, 110, 0)])
    return s


# ---------------------------------------------------------------------------------------------
# The witch's hut

@level
def L26():
    s = S(26, "Mother Marrow's Garden", "the thunder ball card", covered=12, role="intro")
    for i, cx in enumerate([80, 200, 320, 440]):
        s.add("toadstool %d: stalk, then the cap over it" % (i + 1),
              [Card(cx, 200, 0), Card(cx, 165, 0), Card(cx - 22, 120, -20), Card(cx + 22, 120, 20)])
    s.add("the garden path", centred_row(260, 255, 4, 60))
    s.add("the thunder ball rolling on the path", [Card(80, 262, 0)], kinds={0: "zombieblaster"})
    s.add("herbs by the gate", [Card(445, 262, 10)])
    return s


@level
def L28():
    s = S(28, "The Witch's Hut", "the thunder ball again, with mist and gold", covered=16, role="gentle")
    s.add("the chimney", column(380, 95, 2, 32))
    s.add("the chimney smoke", [Card(410, 85, 20), Card(445, 100, 30)], kinds={0: "clouds", 1: "clouds"})
    s.add("the thatched roof", peak(255, 100, 3, 60))
    s.add("the eaves", [Card(95, 160, -30), Card(415, 160, 30)])
    s.add("the walls", centred_row(255, 200, 5, 52))
    s.add("the windows, over the walls", [Card(178, 185, 0), Card(332, 185, 0)])
    s.add("the door and the cauldron", [Card(230, 235, -5), Card(280, 235, 5)], kinds={1: "gold50"})
    s.add("the broomstick", [Card(45, 230, -20), Card(60, 258, -70)])
    s.add("the black cat", [Card(460, 240, 10)])
    s.add("the wind card under the step", [Card(255, 264, 0)], kinds={0: "anticlouds"})
    s.add("the thunder ball by the broom", [Card(140, 262, 0)], kinds={0: "zombieblaster"})
    s.add("herb pots", [Card(45, 100, 0), Card(45, 165, 0), Card(370, 262, 0)])
    return s


@level
def L29():
    s = S(29, "The Moon Joker", "the moon joker card", covered=12, role="intro")
    s.add("the crescent moon, outer edge", arc(265, 175, 0, 105, 255, 8, rx=120, ry=95))
    s.add("the crescent moon, inner edge", [Card(215, 130, 20), Card(200, 175, 0), Card(215, 220, -20)])
    s.add("stars around the moon", [Card(330, 95, 15), Card(420, 140, -10), Card(330, 255, 10),
                                     Card(440, 230, 0), Card(60, 100, -15), Card(60, 250, 15)])
    s.add("the moon joker", [Card(340, 175, 0)], kinds={0: "joker"})
    return s


# ---------------------------------------------------------------------------------------------
# The moonlit road

@level
def L30():
    s = S(30, "Road by Moonlight", "the joker again; gold", covered=12, role="gentle")
    s.add("milestones along the road", [Card(75 + i * 110, 165 - 18 * i, 0) for i in range(4)])
    s.add("the road winding away",
          [Card(50 + i * 54, 250 - 20 * i + (10 if i % 2 else 0), -70 + 3 * i) for i in range(8)])
    s.add("the moon over the road", [Card(440, 95, 0)], kinds={0: "joker"})
    s.add("heather, left", [Card(45, 95, -10), Card(110, 100, 0)])
    s.add("a purse on the verge", [Card(175, 95, 0)], kinds={0: "gold100"})
    s.add("heather, right", [Card(465, 255, 10), Card(410, 262, 0)])
    return s


@level
def L32():
    s = S(32, "The Raven", "ice and mist together", covered=14, role="normal")
    s.add("the branch it sits on", [Card(x, 255, 90) for x in (120, 200, 280, 360)])
    s.add("the tail feathers", [Card(105, 205, 60), Card(80, 230, 75)])
    s.add("the spread wing", [Card(150, 150, -60), Card(175, 120, -45), Card(210, 100, -25)],
          kinds={1: "clouds"})
    s.add("the body", [Card(175, 190, 70), Card(225, 180, 60), Card(270, 170, 40)])
    s.add("the head", [Card(320, 135, 0), Card(330, 160, 0)])
    s.add("the eye", [Card(335, 120, 0)], kinds={0: "ice"})
    s.add("the beak", [Card(385, 130, 70)])
    s.add("the near wing", [Card(250, 215, -20), Card(290, 220, -35)], kinds={1: "clouds"})
    s.add("the thaw card on the branch", [Card(440, 250, 0)], kinds={0: "antiice"})
    s.add("the wind card on the branch", [Card(455, 160, 0)], kinds={0: "anticlouds"})
    s.add("berries", [Card(50, 110, 0), Card(110, 95, 10)])
    return s


@level
def L34():
    s = S(34, "Four Ways", "wild cards and stone", covered=16, role="normal")
    s.add("the road north", column(255, 88, 3, 30))
    s.add("the road west", row(45, 182, 4, 36))
    s.add("the road east", row(357, 182, 4, 36))
    s.add("the road south", column(255, 205, 2, 35))
    s.add("the signpost's arms", [Card(215, 165, -60), Card(295, 165, 60)], kinds={0: "stone", 1: "stone"})
    s.add("the fields, far corners", [Card(100, 95, -10), Card(410, 95, 10), Card(100, 262, 10),
                                      Card(410, 262, -10)])
    s.add("the fields, near corners, over the far ones", [Card(150, 110, 0), Card(360, 110, 0),
                                                          Card(150, 250, 0), Card(360, 250, 0)],
          kinds={1: "wild"})
    s.add("the chisel under the sign", [Card(255, 175, 0)], kinds={0: "stonecutter"})
    s.add("a traveller's token", [Card(45, 95, 0)], kinds={0: "wild"})
    s.add("the milestone", [Card(465, 95, 0), Card(45, 262, 0), Card(465, 262, 0)])
    s.add("puddles on the crossing, on top", [Card(215, 210, 0), Card(295, 210, 0)])
    return s


@level
def L35():
    s = S(35, "Night Moths", "a rest: many face-down cards", covered=16, role="gentle")
    for i, (cx, cy) in enumerate([(115, 160), (395, 160)]):
        s.add("moth %d: upper wings" % (i + 1), [Card(cx - 40, cy - 30, -35), Card(cx + 40, cy - 30, 35)])
        s.add("moth %d: lower wings" % (i + 1), [Card(cx - 35, cy + 45, 30), Card(cx + 35, cy + 45, -30)])
        s.add("moth %d: body" % (i + 1), [Card(cx, cy - 10, 0), Card(cx, cy + 35, 0)])
    s.add("the lantern they circle", [Card(255, 110, 0), Card(255, 155, 0), Card(255, 200, 0)])
    s.add("a gold purse under the lantern", [Card(255, 250, 0)], kinds={0: "gold50"})
    s.add("grass", [Card(60, 258, -10), Card(450, 258, 10), Card(180, 258, 0), Card(330, 258, 0)])
    return s


@level
def L37():
    s = S(37, "Will-o'-the-Wisps", "mist and the joker", covered=18, role="normal")
    s.add("mist drifting between the wisps", [Card(185, 120, 0), Card(325, 120, 0)],
          kinds={0: "clouds", 1: "clouds"})
    for i, (cx, cy) in enumerate([(105, 150), (255, 200), (405, 150)]):
        s.add("wisp %d: a ring of lights" % (i + 1), ring(cx, cy, 0, 6, rx=42, ry=42))
        s.add("wisp %d: its heart" % (i + 1), [Card(cx, cy, 0)], kinds={0: "joker"} if i == 1 else None)
    s.add("the wind card in the bog", [Card(45, 262, -10)], kinds={0: "anticlouds"})
    s.add("bog pools", [Card(465, 262, 10), Card(120, 262, 0), Card(390, 262, 0)])
    return s


@level
def L38():
    s = S(38, "Moonrise", "a hard full moon: all three locks", covered=20, role="hard")
    rim = ring(255, 172, 0, 14, rx=125, ry=82)
    s.add("the outer rim of the moon, its left half woven", weave(rim[7:]))
    s.add("the outer rim of the moon, its right half lapped", rim[:7])
    s.add("the moon's face", ring(255, 172, 0, 6, rx=52, ry=32, turn=90),
          kinds={0: "ice", 2: "clouds", 4: "stone"})
    s.add("the man in the moon", [Card(255, 172, 0)])
    s.add("night clouds", [Card(55, 100, 0), Card(455, 100, 0)])
    s.add("the breakers in the night sky", [Card(60, 250, -10), Card(450, 250, 10), Card(120, 262, 0)],
          kinds={0: "antiice", 1: "anticlouds", 2: "stonecutter"})
    s.add("stars low on the moor", [Card(390, 262, 0), Card(45, 175, 0), Card(465, 175, 0)])
    return s


@level
def L39():
    s = S(39, "Lantern Light", "a rest: gold on the road", covered=12, role="gentle")
    for i, cx in enumerate([100, 255, 410]):
        s.add("lantern %d: hook, glass, base" % (i + 1), [Card(cx, 92, 0), Card(cx - 20, 140, -6),
                                                          Card(cx + 20, 140, 6), Card(cx, 190, 0)])
    s.add("light on the road", centred_row(255, 252, 7, 66), kinds={3: "gold100"})
    s.add("moths in the light", [Card(178, 110, 15), Card(333, 110, -15)])
    return s


# ---------------------------------------------------------------------------------------------
# The fairy glen

@level
def L40():
    s = S(40, "Into the Fairy Glen", "a gentle ring", covered=10, role="gentle")
    s.add("the fairy ring of toadstools", ring(255, 172, 0, 14, rx=200, ry=85, tilt=False)[::1])
    s.add("fairies dancing inside", centred_row(255, 172, 4, 56))
    s.add("the glen's gift", [Card(255, 150, 0)], kinds={0: "gold50"})
    return s


@level
def L42():
    s = S(42, "The Fairy Ring", "ice and wild cards in a double ring", covered=16, role="normal")
    s.add("the outer ring", ring(255, 172, 0, 14, rx=195, ry=88), kinds={3: "ice", 10: "ice"})
    s.add("the inner ring, over the outer", ring(255, 172, 0, 8, rx=110, ry=52, turn=90))
    s.add("the fairy queen's throne", [Card(255, 172, 0)], kinds={0: "wild"})
    s.add("the thaw card in the grass", [Card(45, 262, 0)], kinds={0: "antiice"})
    s.add("bluebells", [Card(465, 262, 0), Card(45, 85, 0), Card(465, 85, 0)])
    return s


@level
def L43():
    s = S(43, "Foxglove Spires", "stone and double stone in tall spires", covered=16, role="normal")
    for i, cx in enumerate([70, 185, 325, 440]):
        tall = 5 if i in (1, 2) else 4
        s.add("foxglove %d, bell by bell from the top" % (i + 1),
              [Card(cx + (4 if k % 2 else -4), 90 + k * 36, (8 if k % 2 else -8)) for k in range(tall)],
              kinds={2: "stone"} if i in (0, 3) else {3: "doublestone"})
    s.add("leaves at the foot", [Card(128, 258, -30), Card(382, 258, 30)])
    s.add("chisels among the leaves", [Card(255, 255, 0), Card(255, 185, 0)],
          kinds={0: "stonecutter", 1: "stonecutter"})
    s.add("bees", [Card(255, 100, 15), Card(128, 160, 0), Card(382, 160, 0)])
    return s


@level
def L45():
    s = S(45, "Dragonfly Pond", "mist, wild cards and the broom swat", covered=16, role="normal")
    s.add("upper wings", [Card(190, 118, -75), Card(130, 112, -85), Card(320, 118, 75), Card(380, 112, 85)],
          kinds={1: "clouds", 3: "clouds"})
    s.add("lower wings", [Card(195, 175, -105), Card(135, 185, -95), Card(315, 175, 105), Card(375, 185, 95)])
    s.add("the dragonfly's body, over the wings", column(255, 92, 5, 30))
    s.add("lily pads", [Card(55, 250, -15), Card(125, 258, 10), Card(385, 258, -10), Card(455, 250, 15)],
          kinds={1: "wild"})
    s.add("the wind card on a lily", [Card(50, 150, 0)], kinds={0: "anticlouds"})
    s.add("the broom swat among the reeds", [Card(460, 150, 0)], kinds={0: "zombieslap"})
    s.add("ripples", [Card(200, 255, 0), Card(310, 255, 0)])
    s.add("reeds over the water's edge", [Card(80, 205, -10), Card(430, 205, 10), Card(160, 222, 5),
                                          Card(350, 222, -5)])
    s.add("cattails at the back", [Card(110, 90, 0), Card(400, 90, 0)])
    return s


@level
def L46():
    s = S(46, "Mushroom Circle", "a rest", covered=12, role="gentle")
    caps = ring(255, 160, 0, 10, rx=185, ry=75, tilt=False)
    s.add("stalks under the caps", [Card(c.x, c.y + 32, 0) for c in caps])
    s.add("the circle of caps", caps)
    s.add("the fairy dance floor", [Card(225, 165, 0), Card(285, 165, 0)])
    s.add("fairy gold", [Card(255, 150, 0)], kinds={0: "gold50"})
    return s


@level
def L49():
    s = S(49, "The Glen's Heart", "a hard heart: every lock and helper so far", covered=20, role="hard")
    s.add("the heart's two lobes", [Card(150, 92, -15), Card(205, 95, 15), Card(305, 95, -15), Card(360, 92, 15)])
    s.add("the heart's broad top", centred_row(255, 128, 6, 60), kinds={1: "ice", 4: "ice"})
    s.add("the heart's middle", centred_row(255, 163, 5, 60), kinds={2: "doublestone"})
    s.add("the heart narrowing", centred_row(255, 198, 4, 60), kinds={1: "clouds"})
    s.add("the heart's lower part", centred_row(255, 232, 2, 60))
    s.add("the heart's tip", [Card(255, 262, 0)])
    s.add("the heart's glow, over its upper rows", [Card(165, 146, 0), Card(225, 146, 0), Card(285, 146, 0),
                                                    Card(345, 146, 0)], kinds={0: "wild"})
    s.add("petals around it", [Card(45, 100, -20), Card(465, 100, 20), Card(45, 250, 20), Card(465, 250, -20)],
          kinds={0: "shotgun"})
    s.add("the breakers, tucked among the petals", [Card(45, 175, 0), Card(465, 175, 0), Card(115, 262, -10),
                                                    Card(395, 262, 10)],
          kinds={0: "antiice", 1: "anticlouds", 2: "stonecutter", 3: "stonecutter"})
    return s


