#!/usr/bin/env python3
"""Check Vellumoor's text tables and prices file.

Usage: check.py [TEXTS_DIR] [--widths] [--estimate] [--quiet]
  TEXTS_DIR defaults to assets/texts beside this tool's repository root.
  --widths    also list the 25 tightest texts (width / room).
  --estimate  estimate widths from a generic character table even when the
              game's body font is installed (Averia Serif GWF, the file the
              baker copies to texts/ZOV.otf; VELLUMOOR_FONT names another).

What it checks, for DE, EN and FR:
  - bytes: Latin-1 only (no C1 controls, no tabs, nothing that looks like
    UTF-8), every line ended by CR LF;
  - layout: a 13-character label column on every loaded line, markers
    "---NNN---" for recognised sections only, each at most once;
  - every line listed in required.txt exists inside its section, inside the
    table's loaded lines (menu 1000, others 300), and is not empty;
  - every section has the same number of lines in all three languages;
  - width: each text against the room given in required.txt (a number
    is the width of one line in pixels, "WxN" a text box W pixels wide with at
    most N lines; "[caps]" means the game upper-cases the text);
  - prices.txt: the listed lines are whole numbers (section 3 line 4 is an
    https address), and language.txt names a known language.
Exit status 1 when anything is wrong.
"""
import os
import re
import sys

LANGS = ("DE", "EN", "FR")
TABLES = {  # name: (file, lines loaded, recognised sections)
    "menu": ("menutexts.txt", 1000, range(0, 54)),
    "game": ("gametexts.txt", 300, range(1, 20)),
    "adventure": ("adventuretexts.txt", 300, range(0, 14)),
    "prices": ("prices.txt", 300, range(0, 4)),
}
FONT_PX = {1: 30, 2: 24, 3: 30, 5: 24, 6: 40, 8: 35, 9: 40, 10: 60, 11: 35}
BUILTIN_PX_PER_CHAR = 8          # styles 4 and 7 use the small built-in font
MARKER = re.compile(rb"^---(\d{3})---")
FORBIDDEN = re.compile(r"\b(TODO|FIXME|XXX|Lorem|ipsum|placeholder)\b", re.IGNORECASE)
SAME_OK = {"OK", "Vellumoor", "Pause", "Menu", "Level", "Options", "Finale", "Solitaire", "Bonus",
           "Limit", "Wanderer", "Sticker", "Info", "Hobb, the owl"}

errors = []
warnings = []


def err(msg):
    errors.append(msg)


def warn(msg):
    warnings.append(msg)


# ---------------------------------------------------------------- widths ----

def char_em(ch):
    """Advance of one character as a fraction of the font size (a typical
    proportional storybook face; good enough to catch texts that will not fit)."""
    if ch == " ":
        return 0.28
    if ch in "il.,:;!|'`íìîïj":
        return 0.26
    if ch in "ftrI()[]-\"/":
        return 0.36
    if ch in "mw":
        return 0.80
    if ch in "MWÆ":
        return 0.90
    if ch.isdigit():
        return 0.56
    if ch.isupper():
        return 0.66
    if ch.islower():
        return 0.52
    return 0.55


class FontMetrics:
    """Advance widths from a TrueType/OpenType file (head, hhea, hmtx and a
    format 4 or 12 cmap), enough to measure a line the way the game's font
    layer does: the sum of the glyph advances, each rounded to whole pixels."""

    def __init__(self, path):
        import struct
        self.path = path
        data = open(path, "rb").read()
        u16 = lambda o: struct.unpack_from(">H", data, o)[0]
        u32 = lambda o: struct.unpack_from(">I", data, o)[0]
        tables = {}
        for i in range(u16(4)):
            rec = 12 + 16 * i
            tables[data[rec:rec + 4].decode("latin-1")] = u32(rec + 8)
        self.upem = u16(tables["head"] + 18)
        nmetrics = u16(tables["hhea"] + 34)
        hmtx = tables["hmtx"]
        self.adv = [u16(hmtx + 4 * i) for i in range(nmetrics)]
        self.cmap = {}
        cmap = tables["cmap"]
        best = None
        for i in range(u16(cmap + 2)):
            rec = cmap + 4 + 8 * i
            plat, enc, off = u16(rec), u16(rec + 2), u32(rec + 4)
            fmt = u16(cmap + off)
            if (plat, enc) in ((3, 1), (3, 10), (0, 3), (0, 4)) and fmt in (4, 12):
                if best is None or fmt == 12:
                    best = (cmap + off, fmt)
        if best is None:
            raise ValueError("no Unicode cmap")
        sub, fmt = best
        if fmt == 4:
            seg = u16(sub + 6) // 2
            ends, starts = sub + 14, sub + 16 + 2 * seg
            deltas, ranges = starts + 2 * seg, starts + 4 * seg
            for i in range(seg):
                start, end = u16(starts + 2 * i), u16(ends + 2 * i)
                delta, rng = u16(deltas + 2 * i), u16(ranges + 2 * i)
                for c in range(start, min(end, 0xFF) + 1):
                    if rng == 0:
                        g = (c + delta) & 0xFFFF
                    else:
                        g = u16(ranges + 2 * i + rng + 2 * (c - start))
                        g = (g + delta) & 0xFFFF if g else 0
                    self.cmap[c] = g
        else:
            for i in range(u32(sub + 12)):
                rec = sub + 16 + 12 * i
                start, end, g = u32(rec), u32(rec + 4), u32(rec + 8)
                for c in range(start, min(end, 0xFF) + 1):
                    self.cmap[c] = g + c - start

    def width(self, text, size):
        w = 0
        for ch in text:
            g = self.cmap.get(ord(ch), 0)
            a = self.adv[min(g, len(self.adv) - 1)]
            w += int(a * size / self.upem + 0.5)
        return w


FONT = None
FONT_FILES = [os.environ.get("VELLUMOOR_FONT", ""),
              "/usr/share/fonts/truetype/averia-gwf/AveriaSerifGWF-Regular.ttf"]


def load_font():
    global FONT
    for path in FONT_FILES:
        if path and os.path.isfile(path):
            try:
                FONT = FontMetrics(path)
                return
            except (ValueError, KeyError, IndexError, OSError) as e:
                warn("font %s not usable (%s); widths are estimated" % (path, e))


def text_width(text, style):
    if style in (4, 7):
        return len(text) * BUILTIN_PX_PER_CHAR
    size = FONT_PX[style]
    if FONT:
        return FONT.width(text, size)
    return sum(char_em(c) for c in text) * size


def latin1_upper(text):
    # The game upper-cases byte by byte: ß and ÿ have no capital in Latin-1.
    return "".join(c if c in "ßÿ" else c.upper() for c in text)


def wrap(text, style, maxwidth):
    """Lines as the game's word wrapper makes them: a line grows one character
    at a time and is cut back to its last blank once it gets too wide; the
    next line starts with that blank."""
    lines = []
    rest = text
    while rest:
        if text_width(rest, style) <= maxwidth:
            lines.append(rest)
            break
        cut = None
        for i in range(1, len(rest) + 1):
            if text_width(rest[:i], style) > maxwidth:
                cut = i - 1
                break
        blank = rest.rfind(" ", 0, cut + 1)
        if blank <= 0:
            return None  # one word wider than the box
        lines.append(rest[:blank + 1])
        rest = rest[blank:]
    return lines


# ------------------------------------------------------------- the files ----

def read_lines(path, what):
    try:
        data = open(path, "rb").read()
    except OSError as e:
        err("%s: cannot read (%s)" % (what, e))
        return None
    for i, b in enumerate(data):
        if b in (9,) or b < 10 or b in (11, 12) or 14 <= b < 32 or b == 127 or 0x80 <= b <= 0x9F:
            line = data.count(b"\n", 0, i) + 1
            err("%s line %d: byte 0x%02X is not a printable Latin-1 character" % (what, line, b))
            break
    m = re.search(rb"[\xC2\xC3][\xA0-\xBF]", data)
    if m:
        line = data.count(b"\n", 0, m.start()) + 1
        err("%s line %d: looks like UTF-8 (%r); the files are Latin-1" % (what, line, m.group()))
    if not data.endswith(b"\r\n"):
        err("%s: the last line is not ended by CR LF" % what)
    body = data[:-2] if data.endswith(b"\r\n") else data
    raw = body.split(b"\r\n")
    for i, ln in enumerate(raw, 1):
        if b"\r" in ln or b"\n" in ln:
            err("%s line %d: line end that is not CR LF" % (what, i))
    return raw


def loaded_text(raw):
    """What the loader stores for a line: characters from the 14th on, with
    leading and trailing blanks and control characters removed."""
    s = raw.decode("latin-1")
    if len(s) <= 13:
        return ""
    return s[13:].strip("".join(chr(c) for c in range(0, 33)))


class Table:
    def __init__(self, name, lang, path):
        self.name, self.lang = name, lang
        fname, self.limit, self.recognised = TABLES[name]
        self.what = "%s/%s" % (lang, fname) if lang else fname
        self.raw = read_lines(path, self.what) or []
        self.start = {}       # section -> line number of its marker
        self.count = {}       # section -> number of lines up to the next marker
        self.text = {}
        self.parse()

    def parse(self):
        loaded = self.raw[:self.limit]
        markers = []
        for i, ln in enumerate(loaded, 1):
            m = MARKER.match(ln)
            if m:
                sec = int(m.group(1))
                if sec not in self.recognised:
                    err("%s line %d: marker of section %d, which this table does not have" % (self.what, i, sec))
                    continue
                if sec in self.start:
                    err("%s line %d: second marker of section %d" % (self.what, i, sec))
                self.start[sec] = i
                markers.append(i)
            else:
                if ln.startswith(b"---"):
                    warn("%s line %d: starts like a marker but is not one" % (self.what, i))
                if len(ln) < 13:
                    err("%s line %d: shorter than the 13-character label column" % (self.what, i))
                self.text[i] = loaded_text(ln)
                t = self.text[i]
                if FORBIDDEN.search(t) or FORBIDDEN.search(ln[:13].decode("latin-1")):
                    err("%s line %d: forbidden word in %r" % (self.what, i, ln.decode("latin-1")))
        for i, ln in enumerate(self.raw[self.limit:], self.limit + 1):
            if MARKER.match(ln):
                err("%s line %d: marker past the %d loaded lines is never read" % (self.what, i, self.limit))
        ends = sorted(markers) + [len(loaded) + 1]
        for sec, s in self.start.items():
            nxt = min(e for e in ends if e > s)
            n = 0
            for i in range(s + 1, nxt):
                if self.raw[i - 1].startswith(b"(unused line)"):
                    break
                n += 1
            self.count[sec] = n

    def line(self, sec, k):
        """The text the game reads for section sec, line k, or an error text."""
        if sec not in self.start:
            return None, "section %d has no marker" % sec
        i = self.start[sec] + k
        if i > self.limit:
            return None, "is line %d of the file, past the %d loaded lines" % (i, self.limit)
        if k > self.count.get(sec, 0):
            return None, "is missing (the section has %d lines)" % self.count.get(sec, 0)
        return self.text.get(i, ""), None


# ---------------------------------------------------------------- checks ----

def parse_required(path):
    reqs = []
    try:
        src = open(path, encoding="latin-1").read().splitlines()
    except OSError as e:
        err("required.txt: cannot read (%s)" % e)
        return reqs
    for n, ln in enumerate(src, 1):
        if not ln.strip() or ln.startswith("#"):
            continue
        f = ln.split(" ", 5)
        if len(f) < 6 or f[0] not in TABLES:
            err("required.txt line %d: not '<table> <section> <line> <style> <width> <what>'" % n)
            continue
        table, sec, k, style, width, desc = f
        try:
            sec, k = int(sec), int(k)
            style = None if style == "-" else int(style)
            if width == "-":
                w, maxlines = None, None
            elif "x" in width:
                w, maxlines = (int(x) for x in width.split("x"))
            else:
                w, maxlines = int(width), None
        except ValueError:
            err("required.txt line %d: bad number" % n)
            continue
        if style is not None and style not in FONT_PX and style not in (4, 7):
            err("required.txt line %d: unknown text style %d" % (n, style))
            continue
        reqs.append((table, sec, k, style, w, maxlines, desc, desc.endswith("[caps]")))
    return reqs


def check_width(what, text, style, w, maxlines, caps, desc, tight):
    if style is None or w is None:
        return
    shown = latin1_upper(text) if caps else text
    if maxlines:
        lines = wrap(shown, style, w)
        if lines is None:
            err("%s: a word is wider than the %d px box: %r (%s)" % (what, w, text, desc))
        elif len(lines) > maxlines:
            err("%s: wraps to %d lines in %d px, room for %d: %r (%s)" % (what, len(lines), w, maxlines, text, desc))
        else:
            last = text_width(lines[-1], style) / w
            tight.append(((len(lines) - 1 + last) / maxlines, what, text))
    else:
        est = text_width(shown, style)
        if est > w:
            err("%s: about %d px wide, room for %d: %r (%s)" % (what, est, w, text, desc))
        tight.append((est / w, what, text))


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    texts = args[0] if args else os.path.join(root, "assets", "texts")
    quiet = "--quiet" in sys.argv
    if "--estimate" not in sys.argv:
        load_font()

    reqs = parse_required(os.path.join(texts, "required.txt"))

    lang_raw = read_lines(os.path.join(texts, "language.txt"), "language.txt")
    if lang_raw is not None:
        first = lang_raw[0].decode("latin-1") if lang_raw else ""
        if first[9:11] not in LANGS:
            err("language.txt: characters 10 and 11 of the first line are %r, not one of %s"
                % (first[9:11], "/".join(LANGS)))

    tables = {}
    for name in ("menu", "game", "adventure"):
        for lang in LANGS:
            tables[name, lang] = Table(name, lang, os.path.join(texts, lang, TABLES[name][0]))
    tables["prices", None] = Table("prices", None, os.path.join(texts, "prices.txt"))

    # the same sections, with the same number of lines, in every language
    for name in ("menu", "game", "adventure"):
        base = tables[name, "EN"]
        for lang in ("DE", "FR"):
            other = tables[name, lang]
            shifted = False
            for sec in sorted(set(base.start) | set(other.start)):
                a, b = base.count.get(sec), other.count.get(sec)
                if a != b:
                    err("%s section %d: EN has %s lines, %s has %s" % (name, sec, a, lang, b))
                elif base.start[sec] != other.start[sec] and not shifted:
                    shifted = True  # one note is enough: every later section moves with it
                    warn("%s section %d starts on line %d in EN but %d in %s"
                         % (name, sec, base.start[sec], other.start[sec], lang))

    tight = []
    for table, sec, k, style, w, maxlines, desc, caps in reqs:
        langs = [None] if table == "prices" else LANGS
        for lang in langs:
            t = tables[table, lang]
            what = "%s %d.%d%s" % (table, sec, k, " " + lang if lang else "")
            text, problem = t.line(sec, k)
            if problem:
                err("%s %s (%s)" % (what, problem, desc))
                continue
            if not text:
                err("%s is empty (%s)" % (what, desc))
                continue
            if table == "prices":
                if (sec, k) == (3, 4):
                    if not text.startswith("https://"):
                        err("%s should be an https address: %r" % (what, text))
                elif not re.fullmatch(r"-?\d+", text):
                    err("%s is not a whole number: %r" % (what, text))
                continue
            check_width(what, text, style, w, maxlines, caps, desc, tight)
        if table != "prices":
            texts_by_lang = {lang: tables[table, lang].line(sec, k)[0] for lang in LANGS}
            en = texts_by_lang["EN"]
            for lang in ("DE", "FR"):
                if en and texts_by_lang[lang] == en and en not in SAME_OK:
                    warn("%s %d.%d: %s text is the same as the English one: %r" % (table, sec, k, lang, en))

    if "--widths" in sys.argv:
        print("tightest texts (share of the room used):")
        for r, what, text in sorted(tight, reverse=True)[:25]:
            print("  %4.0f%%  %-18s %s" % (r * 100, what, text))

    for w in sorted(set(warnings)):
        print("warning:", w)
    for e in errors:
        print("error:", e)
    n = len({(r[0], r[1], r[2]) for r in reqs})
    if not quiet or errors:
        how = "font " + os.path.basename(FONT.path) if FONT else "estimated widths"
        print("%d required lines (%d readers) checked in %s (%s): %d errors, %d warnings"
              % (n, len(reqs), texts, how, len(errors), len(set(warnings))))
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
