"""The solitaire layouts from the high moor to the castle on the hill."""
import math
import random

from cards import Card, row, centred_row, peak, arc, ring, spiral, line, weave
from solitaire_levels import level, column, v_rows, slant, letter
from writer import Solitaire as S


def tri_peaks(x0=30, y=95, dx=50):
    """Three three-row peaks: apexes, then the middle rows."""
    apex, mid, low = [], [], []
    for p in range(3):
        cx = x0 + dx * (1.5 + 3 * p)
        apex.append(Card(cx, y))
        mid += centred_row(cx, y + 31, 2, dx)
        low += centred_row(cx, y + 62, 3, dx)
    return apex, mid, low


def tower(cx, ytop, levels, width=2, dx=40, dy=34):
    out = []
    for k in range(levels):
        out += centred_row(cx, ytop + k * dy, width, dx)
    return out


# ---------------------------------------------------------------------------------------------
# The high moor

@level
def L50():
    s = S(50, "The High Moor", "a rest: wide rolling hills", covered=12, role="gentle")
    apex, mid, low = tri_peaks(y=95)
    s.add("three hilltops", apex)
    s.add("the hillsides", mid)
    s.add("the foot of the hills", low)
    s.add("the moor road, over the hills", centred_row(255, 188, 10, 50))
    s.add("gorse by the road", [Card(80, 262, -5), Card(430, 262, 5)])
    s.add("a shepherd's purse", [Card(255, 262, 0)], kinds={0: "gold50"})
    return s


@level
def L51():
    s = S(51, "Heather and Hollow", "acorn sling and ice on the moor", covered=14, role="normal")
    s.add("the left bank of heather", arc(115, 290, 0, 235, 305, 5, rx=120, ry=170), kinds={2: "ice"})
    s.add("the right bank of heather", arc(395, 290, 0, 235, 305, 5, rx=120, ry=170), kinds={2: "ice"})
    s.add("the hollow between", v_rows(255, 110, 4, 52, 30))
    s.add("bracken over the banks", [Card(60, 180, -15), Card(170, 185, 15), Card(340, 185, -15),
                                     Card(450, 180, 15)])
    s.add("the pool at the bottom of the hollow", [Card(225, 215, 0), Card(285, 215, 0)])
    s.add("the thaw card by the pool", [Card(255, 250, 0)], kinds={0: "antiice"})
    s.add("the acorn sling in the heather", [Card(60, 255, -10)], kinds={0: "shotgun"})
    s.add("curlew feathers", [Card(450, 255, 10), Card(140, 258, 0), Card(370, 258, 0)])
    return s


@level
def L53():
    s = S(53, "The Cairn", "double stone in a cairn of many layers", covered=16, role="normal")
    s.add("the great cairn, top stone down", peak(255, 90, 5, 52, 30), kinds={4: "doublestone"})
    s.add("the west cairn", peak(70, 140, 3, 46, 30))
    s.add("the east cairn", peak(440, 140, 3, 46, 30))
    s.add("chisels at the foot", [Card(60, 255, -5), Card(450, 255, 5)],
          kinds={0: "stonecutter", 1: "stonecutter"})
    s.add("pebbles round the cairn", [Card(140, 258, 0), Card(370, 258, 0)], kinds={1: "stone"})
    s.add("the wayfarer's offering", [Card(255, 262, 0)], kinds={0: "gold50"})
    return s


@level
def L55():
    s = S(55, "The Barrow", "a mound of face-down cards", covered=22, role="normal")
    s.add("the mound's back", arc(255, 270, 0, 200, 340, 9, rx=230, ry=175))
    s.add("the chamber stones", [Card(170, 170, 0), Card(340, 170, 0), Card(255, 150, 0)])
    s.add("the burial chamber", [Card(215, 185, 0), Card(295, 185, 0), Card(255, 200, 0)])
    s.add("the mound's face, over the chamber", arc(255, 300, 0, 215, 325, 7, rx=190, ry=120))
    s.add("the entrance stones", [Card(205, 245, -5), Card(305, 245, 5), Card(255, 262, 0)])
    s.add("grave goods", [Card(60, 262, 0), Card(450, 262, 0)], kinds={0: "gold50", 1: "wild"})
    s.add("grass on the mound", [Card(60, 110, -10), Card(450, 110, 10)])
    return s


@level
def L56():
    s = S(56, "Howling Wind", "the thunder ball in a whirl of mist", covered=22, role="normal")
    whirl = spiral(255, 170, 28, 150, 1.6, 22)
    s.add("the whirlwind, from the rim inward", list(reversed(whirl[8:])), kinds={4: "clouds", 10: "clouds"})
    s.add("the whirlwind's eye", whirl[:8], kinds={5: "clouds"})
    s.add("leaves blown away, under", [Card(60, 100, -30), Card(450, 95, 30), Card(50, 200, 15),
                                       Card(460, 230, -15)])
    s.add("leaves blown away, over", [Card(95, 130, -10), Card(420, 130, 10), Card(85, 240, 5),
                                      Card(425, 262, -5)])
    s.add("the wind card caught in the eye", [Card(255, 170, 0)], kinds={0: "anticlouds"})
    s.add("the thunder ball", [Card(160, 262, 0)], kinds={0: "zombieblaster"})
    s.add("a torn hat", [Card(350, 262, 0)])
    return s


@level
def L58():
    s = S(58, "Written in the Fog", "letters in the mist", covered=14, role="normal")
    s.add("the letter F", letter("F", 95, 98))
    s.add("the letter O", letter("O", 215, 98))
    s.add("the letter G", letter("G", 335, 98))
    s.add("fog over the letters", [Card(140, 175, 0), Card(385, 175, 0)], kinds={0: "clouds", 1: "clouds"})
    s.add("the wind card under the words", [Card(255, 262, 0)], kinds={0: "anticlouds"})
    s.add("the hand that wrote them", [Card(45, 262, -10), Card(465, 262, 10)])
    return s


@level
def L59():
    s = S(59, "The Tower Gate", "a hard gate: stone, ice and face-down cards", covered=20, role="hard")
    s.add("the left gate tower, top down", column(70, 95, 5, 40) + column(125, 110, 4, 40),
          kinds={6: "stone"})
    s.add("the right gate tower, top down", column(440, 95, 5, 40) + column(385, 110, 4, 40),
          kinds={7: "stone"})
    s.add("the arch over the gate", weave(arc(255, 210, 0, 200, 340, 5, rx=95, ry=105)))
    s.add("the portcullis", centred_row(255, 175, 3, 52), kinds={1: "ice"})
    s.add("the gate's bars, over the portcullis", centred_row(255, 215, 2, 52))
    s.add("the threshold", centred_row(255, 262, 3, 56), kinds={0: "stonecutter", 2: "antiice"})
    return s


@level
def L60():
    s = S(60, "The Library Tower", "a rest at the foot of the tower", covered=10, role="gentle")
    s.add("the tower's roof", peak(255, 88, 2, 50, 28))
    s.add("the tower's walls, floor by floor", tower(255, 150, 4, 3, 52, 36))
    s.add("the library wings", [Card(120, 180, 0), Card(390, 180, 0), Card(60, 210, 0), Card(450, 210, 0)])
    s.add("book stacks before the door", centred_row(255, 262, 6, 70))
    s.add("a gold bookmark", [Card(120, 110, 0)], kinds={0: "gold50"})
    s.add("the weather on the roof", [Card(390, 110, 0)])
    return s


@level
def L61():
    s = S(61, "Spiral Stair", "wild cards and ice up a spiral stair", covered=16, role="normal")
    steps = spiral(255, 172, 70, 185, 1.2, 15)
    s.add("the steps, from the top down", steps, kinds={4: "ice", 11: "ice"})
    treads = []
    for a, b in zip(steps, steps[1:]):
        treads.append(Card((a.x + b.x) / 2.0, (a.y + b.y) / 2.0 + 6, (a.a + b.a) / 2.0 if abs(a.a - b.a) < 90 else a.a))
    s.add("the treads, each over two steps", treads[::2])
    s.add("the newel post", column(255, 150, 2, 40))
    s.add("the thaw card on the landing", [Card(45, 262, 0)], kinds={0: "antiice"})
    s.add("lamps on the wall", [Card(45, 90, -10), Card(465, 90, 10), Card(465, 262, 0)],
          kinds={1: "wild"})
    return s


@level
def L64():
    s = S(64, "Hobb the Owl", "an owl of many layers: mist and the joker", covered=12, role="normal")
    s.add("ear tufts", [Card(190, 90, -25), Card(320, 90, 25)])
    s.add("the head", centred_row(255, 115, 3, 46))
    s.add("the eyes' rims", [Card(195, 130, -45), Card(215, 140, 45), Card(315, 130, 45), Card(295, 140, -45)])
    s.add("the pupils, over the rims", [Card(205, 140, 0), Card(305, 140, 0)])
    s.add("the beak", [Card(255, 160, 0)])
    s.add("the wings", [Card(145, 190, 15), Card(125, 220, 25), Card(365, 190, -15), Card(385, 220, -25)],
          kinds={1: "clouds", 3: "clouds"})
    s.add("the breast feathers", centred_row(255, 200, 3, 44))
    s.add("the belly", centred_row(255, 235, 2, 44))
    s.add("the perch", [Card(x, 262, 90) for x in (100, 180, 330, 410)])
    s.add("the wind card on the perch", [Card(255, 262, 0)], kinds={0: "anticlouds"})
    s.add("Hobb's moon joker", [Card(50, 110, 0)], kinds={0: "joker"})
    s.add("books on the shelf", [Card(460, 110, 0), Card(460, 185, 0)])
    return s


@level
def L65():
    s = S(65, "The Open Book", "a rest: the pages of the Moonvellum", covered=8, role="gentle")
    s.add("the left page, leaves laid alternately", weave([Card(70 + 26 * i, 175 - 4 * i, -20 + 3 * i) for i in range(7)]))
    s.add("the right page, leaves laid alternately", weave([Card(440 - 26 * i, 175 - 4 * i, 20 - 3 * i) for i in range(7)]))
    s.add("the spine", column(255, 110, 3, 36))
    s.add("words on the page", [Card(150, 100, 0), Card(360, 100, 0), Card(150, 250, 0), Card(360, 250, 0)])
    s.add("the bookmark ribbons", [Card(255, 255, 0), Card(50, 255, 0)], kinds={0: "gold100"})
    s.add("the reading candle", [Card(460, 255, 0)])
    return s


@level
def L66():
    s = S(66, "Candlelight", "mist of candle smoke; the thunder ball", covered=18, role="normal")
    for i, (cx, top) in enumerate([(60, 160), (155, 125), (255, 90), (355, 125), (450, 160)]):
        s.add("candle %d, from the flame down" % (i + 1), column(cx, top, 4, (250 - top) / 3.0),
              kinds={0: "clouds"} if i in (1, 3) else None)
    s.add("wax drips between the candles", [Card(107, 250, 10), Card(205, 250, -10), Card(305, 250, 10),
                                            Card(403, 250, -10)])
    s.add("the wind card in the smoke", [Card(255, 88, 0)], kinds={0: "anticlouds"})
    s.add("the thunder ball", [Card(107, 110, 0)], kinds={0: "zombieblaster"})
    s.add("moths in the light", [Card(403, 110, 15)])
    return s


@level
def L68():
    s = S(68, "Dusty Shelves", "ice and stone on the shelves", covered=18, role="normal")
    for k, y in enumerate((95, 172, 249)):
        s.add("shelf %d: books standing at the back" % (k + 1), centred_row(255, y, 5, 62),
              kinds={2: "ice"} if k == 0 else {3: "stone"} if k == 1 else None)
        s.add("shelf %d: books leaning in front" % (k + 1), centred_row(255, y + 12, 4, 62),
              kinds={1: "stone"} if k == 0 else {2: "ice"} if k == 1 else None)
    s.add("bookends", [Card(60, 95, 0), Card(450, 95, 0), Card(60, 249, 0), Card(450, 249, 0)])
    s.add("the breakers left on the ladder", [Card(60, 172, 0), Card(450, 172, 0)],
          kinds={0: "antiice", 1: "stonecutter"})
    return s


@level
def L69():
    s = S(69, "The Astrolabe", "a hard ring of rings with every lock", covered=20, role="hard")
    s.add("the outer ring, woven", weave(ring(255, 172, 0, 16, rx=200, ry=90)), kinds={4: "ice", 12: "ice"})
    s.add("the middle ring", ring(255, 172, 0, 10, rx=120, ry=55, turn=90), kinds={2: "clouds", 7: "stone"})
    s.add("the inner ring", ring(255, 172, 0, 4, rx=45, ry=22))
    s.add("the pointer", [Card(255, 172, 90)])
    s.add("the breakers in the corners", [Card(40, 90, 0), Card(470, 90, 0), Card(40, 262, 0)],
          kinds={0: "antiice", 1: "anticlouds", 2: "stonecutter"})
    s.add("the star map's corner", [Card(470, 262, 0)], kinds={0: "wild"})
    return s


@level
def L72():
    s = S(72, "Quill and Ink", "a rest: a long quill stroke", covered=14, role="gentle")
    s.add("the quill, its barbs laid alternately", weave(line(80, 255, 400, 95, 11, a=-60)))
    s.add("the inkpot", peak(110, 150, 3, 44, 30))
    s.add("ink spots", [Card(330, 200, 0), Card(400, 230, 0), Card(460, 200, 0), Card(250, 255, 0)])
    s.add("blotting sand", [Card(460, 110, 0), Card(50, 262, 0)], kinds={0: "gold50"})
    return s


@level
def L74():
    s = S(74, "The Bat Belfry", "a breather: acorn sling and thunder ball in the belfry", covered=22,
          role="gentle")
    s.add("the belfry beams", [Card(45, 250, 90), Card(465, 250, 90), Card(45, 95, 90), Card(465, 95, 90)])
    s.add("the bell", peak(255, 95, 4, 46, 28))
    s.add("the left wing", [Card(185 - 36 * i, 160 - 10 * i + (18 if i % 2 else 0), -60 - 8 * i)
                            for i in range(4)])
    s.add("the right wing", [Card(325 + 36 * i, 160 - 10 * i + (18 if i % 2 else 0), 60 + 8 * i)
                             for i in range(4)])
    s.add("the bat's body", column(255, 195, 3, 28))
    s.add("bats hanging from the beams", [Card(95, 110, 180), Card(415, 110, 180), Card(120, 200, 180),
                                          Card(390, 200, 180)])
    s.add("the bell rope", [Card(120, 250, 0), Card(390, 250, 0)], kinds={0: "shotgun", 1: "zombieblaster"})
    s.add("the ringer's tip", [Card(190, 262, 0), Card(320, 262, 0)], kinds={0: "gold50"})
    return s


@level
def L75():
    s = S(75, "The Map Room", "a compass rose: wild cards, mist and stone", covered=20, role="normal")
    s.add("the rose's long arms", [Card(255, 90, 0), Card(255, 255, 0), Card(60, 172, 90), Card(450, 172, 90)])
    s.add("the arms' middles", [Card(255, 122, 0), Card(255, 222, 0), Card(120, 172, 90), Card(390, 172, 90)],
          kinds={2: "clouds", 3: "stone"})
    s.add("the short arms", [Card(175, 115, -45), Card(335, 115, 45), Card(175, 230, 45), Card(335, 230, -45)])
    s.add("the compass ring", ring(255, 172, 0, 8, rx=70, ry=45))
    s.add("the needle", [Card(255, 172, 0)], kinds={0: "wild"})
    s.add("the map's corners", [Card(40, 90, 0), Card(470, 90, 0), Card(40, 262, 0), Card(470, 262, 0)],
          kinds={0: "anticlouds", 3: "stonecutter"})
    return s


@level
def L78():
    s = S(78, "The Clockwork", "double stone among the gears", covered=20, role="normal")
    s.add("the great gear", ring(170, 172, 0, 10, rx=90, ry=78), kinds={3: "doublestone"})
    s.add("the small gear", ring(375, 150, 0, 7, rx=65, ry=58), kinds={2: "stone"})
    s.add("the great gear's hub", [Card(170, 172, 0), Card(170, 172, 45)])
    s.add("the small gear's hub", [Card(375, 150, 0)])
    s.add("the pendulum", [Card(375, 235, 0), Card(375, 262, 0)], kinds={1: "stonecutter"})
    s.add("the spare cog", [Card(465, 262, 20)], kinds={0: "stonecutter"})
    s.add("the winding key", [Card(40, 262, -20)], kinds={0: "gold50"})
    return s


@level
def L79():
    s = S(79, "The Stair of Keys", "a rest: a zigzag stair", covered=14, role="gentle")
    s.add("the first flight, up to the right, steps laid alternately", weave(slant(50, 255, 6, 38, -28, 0)))
    s.add("the landing", [Card(280, 110, 0), Card(320, 100, 0)])
    s.add("the second flight, back down, steps laid alternately", weave(slant(360, 120, 4, 36, 30, 0)))
    s.add("keys hanging on the wall", [Card(60, 110, 15), Card(130, 100, -15), Card(460, 260, 10)],
          kinds={1: "gold50"})
    s.add("the cellar steps", centred_row(255, 258, 3, 55))
    return s


@level
def L80():
    s = S(80, "Torn Pages", "a hard scatter of loose pages", covered=22, role="hard")
    rnd = random.Random(80)
    drifts = []
    for j in range(4):
        drifts.append([Card(48 + i * 59 + rnd.randint(-4, 4) + (20 if j % 2 else 0), 98 + j * 52 + rnd.randint(-4, 4),
                            rnd.choice([-15, -10, -5, 5, 10, 15])) for i in range(8 if j % 2 == 0 else 7)])
    s.add("the first drift of loose pages", drifts[0], kinds={5: "ice"})
    s.add("a second drift, over the first", drifts[1], kinds={3: "clouds"})
    s.add("a third drift", drifts[2], kinds={2: "stone", 6: "doublestone"})
    s.add("the last drift, on top", drifts[3], kinds={4: "ice"})
    s.add("the breakers in the draught", [Card(40, 150, 0), Card(470, 150, 0)],
          kinds={0: "antiice", 1: "anticlouds"})
    s.add("chisels and a sling on the floor", [Card(45, 240, 0), Card(470, 240, 0), Card(470, 90, 0)],
          kinds={0: "stonecutter", 1: "stonecutter", 2: "shotgun"})
    return s


@level
def L82():
    s = S(82, "Hobb's Signature", "a rest: the owl's name in cards", covered=14, role="gentle")
    s.add("the letter O", letter("O", 95, 98))
    s.add("the letter W", letter("W", 215, 98))
    s.add("the letter L", letter("L", 335, 98))
    s.add("the flourish under the name", [Card(60, 262, 0), Card(450, 262, 0)], kinds={1: "gold100"})
    return s


@level
def L83():
    s = S(83, "Window on the Moor", "a framed window: ice on the panes", covered=18, role="normal")
    s.add("the window's top frame", row(103, 92, 5, 76, 90))
    s.add("the window's sides", [Card(60, 140, 0), Card(60, 210, 0), Card(450, 140, 0), Card(450, 210, 0)])
    s.add("the panes", [Card(x, y, 0) for y in (140, 205) for x in (130, 200, 310, 380)],
          kinds={1: "ice", 6: "ice"})
    s.add("the mullions, over the panes", [Card(255, 140, 0), Card(255, 205, 0), Card(165, 172, 90),
                                           Card(345, 172, 90)])
    s.add("the sill", row(103, 262, 5, 76, 90))
    s.add("the thaw card in a flower pot", [Card(465, 262, 0)], kinds={0: "antiice"})
    s.add("curtains", [Card(45, 262, 0)], kinds={0: "zombieslap"})
    return s


@level
def L85():
    s = S(85, "The Star Chart", "a five-pointed star: every lock", covered=24, role="normal")
    pts = []
    for k in range(10):
        t = math.radians(-90 + 36 * k)
        r = 105 if k % 2 == 0 else 48
        pts.append(Card(255 + r * 1.35 * math.cos(t), 178 + r * 0.85 * math.sin(t), 0))
    s.add("the star's points and hollows", pts, kinds={2: "ice", 6: "clouds"})
    s.add("the star's heart", ring(255, 178, 0, 5, rx=40, ry=26))
    s.add("the star's glow, over its points", [Card(c.x * 0.8 + 255 * 0.2, c.y * 0.8 + 178 * 0.2, 0)
                                                for c in pts[0::2]])
    s.add("the constellations", [Card(45, 95, 0), Card(465, 95, 0), Card(45, 255, 0), Card(465, 255, 0),
                                 Card(100, 170, 10), Card(410, 170, -10)], kinds={5: "stone"})
    s.add("the breakers in the margin", [Card(140, 262, 0), Card(370, 262, 0), Card(255, 262, 0)],
          kinds={0: "antiice", 1: "anticlouds", 2: "stonecutter"})
    s.add("a falling star", [Card(160, 90, 30)], kinds={0: "joker"})
    return s


@level
def L87():
    s = S(87, "The Tower Top", "battlements in the wind: mist and stone", covered=22, role="normal")
    s.add("the pointed roof", peak(255, 88, 3, 50, 28))
    s.add("the merlons", [Card(x, 140, 0) for x in (45, 120, 390, 465)], kinds={1: "stone"})
    s.add("the parapet", centred_row(255, 175, 8, 56), kinds={2: "clouds", 5: "clouds"})
    s.add("the tower wall, over the parapet", centred_row(255, 210, 7, 56))
    s.add("the stair", centred_row(255, 262, 4, 60))
    s.add("the breakers on the stair", [Card(45, 262, 0), Card(465, 262, 0)],
          kinds={0: "anticlouds", 1: "stonecutter"})
    s.add("the flag", [Card(350, 95, 80)], kinds={0: "wild"})
    return s


@level
def L88():
    s = S(88, "The Weathervane", "a rest before the last climb", covered=14, role="gentle")
    s.add("the arrow's shaft, laid alternately", weave(row(90, 120, 8, 44, 90)))
    s.add("the arrow's head", [Card(435, 105, 45), Card(435, 140, -45)])
    s.add("the arrow's feathers", [Card(60, 100, -30), Card(60, 140, 30)])
    s.add("the cockerel", [Card(230, 165, 0), Card(270, 175, 15), Card(215, 200, 0), Card(290, 205, 20)])
    s.add("the spindle", column(255, 230, 2, 30))
    s.add("the compass letters", [Card(100, 250, 0), Card(410, 250, 0), Card(40, 200, 0), Card(470, 200, 0)],
          kinds={2: "gold50"})
    return s


@level
def L89():
    s = S(89, "The Highest Window", "a hard climb: ivy, ice, mist and stone", covered=24, role="hard")
    s.add("the window's arch, woven", weave(arc(255, 215, 0, 195, 345, 9, rx=170, ry=125)), kinds={1: "ice", 3: "ice"})
    s.add("the glass", [Card(x, y, 0) for y in (160, 215) for x in (170, 255, 340)],
          kinds={1: "doublestone", 4: "clouds"})
    s.add("ivy climbing over it", [Card(60 + 10 * (i % 2), 262 - 40 * i, 15 if i % 2 else -15) for i in range(5)]
          + [Card(450 - 10 * (i % 2), 262 - 40 * i, -15 if i % 2 else 15) for i in range(5)])
    s.add("the sill", centred_row(255, 258, 4, 50))
    s.add("the breakers among the ivy", [Card(125, 262, 0), Card(385, 262, 0), Card(125, 100, 0),
                                         Card(385, 100, 0)],
          kinds={0: "antiice", 1: "anticlouds", 2: "stonecutter", 3: "stonecutter"})
    s.add("an owl feather", [Card(255, 100, 0)], kinds={0: "zombieslap"})
    return s


# ---------------------------------------------------------------------------------------------
# The road to the castle

@level
def L90():
    s = S(90, "The Castle Road", "a breath before the finale", covered=16, role="gentle")
    s.add("the castle far away", peak(255, 88, 2, 44, 26))
    s.add("the left verge, narrowing", [Card(75 + 36 * i, 262 - 34 * i, -35 + 5 * i) for i in range(5)])
    s.add("the right verge, narrowing", [Card(435 - 36 * i, 262 - 34 * i, 35 - 5 * i) for i in range(5)])
    s.add("the road's cobbles", [Card(255, 240, 0), Card(230, 200, 0), Card(280, 200, 0), Card(255, 165, 0)])
    s.add("trees along the road", [Card(40, 100, 0), Card(470, 100, 0), Card(120, 110, 0), Card(390, 110, 0)],
          kinds={0: "gold50", 1: "wild"})
    return s


@level
def L92():
    s = S(92, "The Drawbridge", "chains, planks and a moat: all the locks", covered=24, role="finale")
    s.add("the gatehouse", tower(255, 88, 2, 3, 44, 30))
    s.add("the left chain", line(180, 110, 100, 200, 4, a=40), kinds={1: "ice"})
    s.add("the right chain", line(330, 110, 410, 200, 4, a=-40), kinds={1: "ice"})
    s.add("the bridge's planks", [Card(x, 200 + (i % 2) * 12, 0) for i, x in enumerate(range(125, 400, 45))],
          kinds={2: "stone", 4: "clouds"})
    s.add("the moat, over the planks' ends", [Card(40, 250, 0), Card(95, 262, 0), Card(415, 262, 0),
                                              Card(470, 250, 0)])
    s.add("the breakers on the bridge", [Card(255, 262, 0), Card(180, 262, 0), Card(330, 262, 0)],
          kinds={0: "antiice", 1: "anticlouds", 2: "stonecutter"})
    s.add("the guards' helpers", [Card(45, 100, 0), Card(465, 100, 0)], kinds={0: "shotgun", 1: "wild"})
    return s


@level
def L94():
    s = S(94, "Gargoyles", "two stone gargoyles guard the wall", covered=28, role="finale")
    s.add("the wall behind them", centred_row(255, 95, 9, 54))
    for i, cx in enumerate([130, 380]):
        sg = -1 if i == 0 else 1
        s.add("gargoyle %d: wings" % (i + 1), [Card(cx - 55, 125, -40 * sg), Card(cx + 55, 125, 40 * sg)])
        s.add("gargoyle %d: horns and head" % (i + 1), [Card(cx - 20, 110, -15), Card(cx + 20, 110, 15),
                                                         Card(cx, 140, 0)],
              kinds={2: "doublestone" if i == 0 else "stone"})
        s.add("gargoyle %d: body and claws" % (i + 1), [Card(cx - 30, 185, 10 * sg), Card(cx + 30, 185, -10 * sg),
                                                        Card(cx, 210, 0)], kinds={1: "ice"})
        s.add("gargoyle %d: the plinth" % (i + 1), centred_row(cx, 258, 3, 50))
    s.add("the drainpipe between them", [Card(255, 150, 0), Card(255, 200, 0)], kinds={0: "clouds"})
    s.add("the breakers at the foot of the wall", [Card(255, 250, 0), Card(255, 100, 0)],
          kinds={0: "stonecutter", 1: "stonecutter"})
    s.add("ivy and moonlight", [Card(40, 200, 0), Card(470, 200, 0)], kinds={0: "antiice", 1: "anticlouds"})
    s.add("the zombie-proof joker", [Card(40, 262, 0)], kinds={0: "joker"})
    return s


@level
def L97():
    s = S(97, "The Castle Walls", "a long wall of towers and locks", covered=26, role="finale")
    for i, cx in enumerate([70, 255, 440]):
        s.add("tower %d, two columns from the top" % (i + 1),
              column(cx - 26, 92, 4, 38) + column(cx + 26, 92, 4, 38),
              kinds={2: "stone"} if i == 1 else {5: "ice"})
    s.add("the curtain walls between", [Card(x, y, 0) for y in (150, 210) for x in (135, 190, 320, 375)],
          kinds={1: "clouds", 6: "clouds"})
    s.add("the wall walk, over the walls", [Card(162, 180, 90), Card(348, 180, 90)])
    s.add("the foot of the wall", row(40, 262, 9, 54), kinds={0: "antiice", 4: "stonecutter", 8: "anticlouds"})
    s.add("banners", [Card(162, 100, 0), Card(348, 100, 0)], kinds={0: "wild", 1: "zombieblaster"})
    return s


@level
def L99():
    s = S(99, "The Keep", "the hardest climb: a deep keep of face-down cards", covered=30, role="finale")
    s.add("the top floor", row(210, 95, 3, 45))
    s.add("the third floor", row(188, 130, 4, 45), kinds={1: "clouds"})
    s.add("the second floor", row(165, 165, 5, 45), kinds={2: "doublestone"})
    s.add("the first floor", row(142, 200, 6, 45), kinds={1: "stone", 4: "ice"})
    s.add("the keep's foundations, in front", row(120, 240, 7, 45))
    s.add("the keep's turrets", [Card(50, 150, 0), Card(460, 150, 0), Card(50, 215, 0), Card(460, 215, 0)],
          kinds={0: "stonecutter", 1: "stonecutter"})
    s.add("arrow slits", [Card(60, 90, 0), Card(450, 90, 0)], kinds={0: "antiice", 1: "anticlouds"})
    s.add("the guard's last helpers", [Card(40, 262, 0), Card(470, 262, 0)],
          kinds={0: "shotgun", 1: "joker"})
    return s


@level
def L100():
    s = S(100, "The Castle on the Hill", "the grand finale: every card of the game", covered=30, role="finale")
    s.add("the tower roofs", [Card(80, 78, 0), Card(430, 78, 0)])
    s.add("the keep's flag", [Card(255, 82, 0)], kinds={0: "gold100"})
    s.add("the left tower, top down", column(70, 115, 4, 40), kinds={1: "ice"})
    s.add("the right tower, top down", column(440, 115, 4, 40), kinds={1: "ice", 3: "stonecutter"})
    s.add("the left tower's inner side", column(105, 132, 4, 36))
    s.add("the right tower's inner side", column(405, 132, 4, 36))
    s.add("the keep, top floor", centred_row(255, 120, 3, 50), kinds={0: "stone", 2: "doublestone"})
    s.add("the keep, middle floor", centred_row(255, 160, 3, 50), kinds={1: "stonecutter"})
    s.add("the keep, ground floor", centred_row(255, 200, 3, 50))
    s.add("the keep's windows, over its floors", [Card(230, 140, 0), Card(280, 140, 0), Card(230, 180, 0),
                                                  Card(280, 180, 0)])
    s.add("the merlons", [Card(132, 140, 0), Card(378, 140, 0)], kinds={0: "clouds", 1: "clouds"})
    s.add("the curtain walls", [Card(132, 190, 90), Card(378, 190, 90)])
    s.add("the gate", [Card(230, 232, 0), Card(280, 232, 0)], kinds={0: "anticlouds", 1: "gold50"})
    s.add("the moon and the evening star", [Card(165, 88, 15), Card(345, 88, -15)],
          kinds={0: "wild", 1: "wild"})
    s.add("the banners on the towers", [Card(35, 110, -10), Card(475, 110, 10)],
          kinds={0: "joker", 1: "zombieblaster"})
    s.add("the hill", [Card(40 + 61 * i, 262, 0) for i in range(8)],
          kinds={0: "shotgun", 2: "antiice", 5: "stonecutter", 7: "zombieslap"})
    return s


