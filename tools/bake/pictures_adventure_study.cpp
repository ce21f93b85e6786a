// Adventure room 1, Hobb's study: the old owl's room high in the library tower, where the
// player looks for Hobb's map of the moor. Warm and a little dusty: stone walls over oak
// panelling, a beam under the roof, a ring of candles hanging from it, a tall leaded window
// at the upper left with the dusk outside, bookcases, a desk with its candle, a globe.
//
// bg.jpg (1920 x 1080, drawn centred) holds the room and the parts of it the player uses:
//   the front door   (674,488)-(818,712): a big oak door, banded and locked, up two steps
//                    in a pale stone arch; it never opens;
//   the side door    (352,492)-(454,732): a small arched door of planks in a pale stone
//                    surround, under the tall window (the ivy grows over it);
//   the cabinet      under the owl statue, its top at y 748..770; a dark slot at
//                    (1368,770)-(1448,810) in its front, open at its right end, in which
//                    the drawer sits and out of which it slides to the right;
//   the glass        the opening (884,527)-(1082,647) of the window into the next room,
//                    dim in there, where the map hangs.
// Every other picture is drawn over it with its top-left corner at its place:
//   statue.png   130 x 370 at (1288,400): the stone owl on its plinth; its left eye is an
//                empty socket (36 px across, centre (32,57) of the picture), its right eye
//                carved;
//   pearl.png    42 x 42: lying on the floor at (240,796), later in the owl's eye at
//                (1299,436);
//   plant1.png   130 x 200 at (190,718), over the pearl: leaves hiding about half of it;
//   ivy1..3.png  348 x 326 at (244,410): the ivy over the side door, densest first, one
//                layer at a time; each covers most of the door;
//   dooropen.png 102 x 240 at (352,492): the side door swung open onto a stair;
//   drawer.png   80 x 40 at (1368,770) shut, up to (1448,770) open, the handle on its
//                right end; key2.png (40 x 20) lies in it at (drawer x + 28, 774);
//   key.png      60 x 30: the same key carried beside the pointer;
//   scissors.png 92 x 120 at (1030,820): garden shears leaning blades up;
//   plant2.png   150 x 180 at (914,832), over the shears: a fern in a pot;
//   map.png      136 x 92 at (915,540): the map pinned up in the next room;
//   window.png   198 x 120 at (884,527), over the map: the window's frame and its faintly
//                tinted glass.
// The room is lit by one field of light (`light_at`): the candle ring, the dusk from the
// tall window, the desk candle. The background's walls, floor and furniture are painted in
// their own colours and that light is laid over them; the pictures drawn over it take the
// light of their place more gently, so they stand out a little, as things to use should.
//
// Everything is drawn from integer hashes and fixed seeds: the same code always paints the
// same pixels.
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

#include "canvas_kit.h"
#include "figure.h"
#include "image.h"
#include "paint.h"
#include "procedural.h"
#include "scene_noise.h"

namespace bake {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr Rgb kWhite{1, 1, 1};
constexpr int kW = 1920;
constexpr int kH = 1080;
const Frame kPage{0, 1, kW, kH, 0};

// ---------------------------------------------------------------------------
// Numbers.

std::uint32_t hash_of(int a, int b, std::uint32_t seed) {
    return mix_bits(static_cast<std::uint32_t>(a) * 0x9E3779B1u ^
                    mix_bits(static_cast<std::uint32_t>(b) * 0x85EBCA77u + seed * 0xC2B2AE3Du));
}
double unit01(int a, int b, std::uint32_t seed) { return unit_of(hash_of(a, b, seed)); }

// ---------------------------------------------------------------------------
// Light. Warm candlelight from the ring hanging at the upper left of the middle, the cool
// dusk through the tall window, the small pool of the desk candle; the corners and the
// ceiling sink into brown shade.

struct Light {
    Pt at;
    double reach, power;
    Rgb c;
};

constexpr Pt kRing{760, 178};         // the candle ring's middle
constexpr Pt kTallWin{398, 236};      // the tall window's middle
constexpr Pt kDeskFlame{1672, 600};   // the desk candle's flame
const Rgb kCandle = mix(pal::amber, pal::ember, 0.18);
const Rgb kDusk = mix(pal::mist, pal::heather, 0.25);

const Light kLights[] = {
    {kRing, 560, 0.8, kCandle},
    {{kRing.x - 80, kRing.y + 440}, 560, 0.38, kCandle},  // its light filling the middle of the room
    {kDeskFlame, 260, 0.85, kCandle},
    {kTallWin, 420, 0.55, kDusk},
};

double vignette(double x, double y) {
    const double r = std::hypot((x - 900) / 1050, (y - 560) / 640);
    double k = 1 - 0.5 * smooth(0.5, 1.3, r);
    k *= 1 - 0.3 * (1 - smooth(0, 120, y));  // the roof
    return k;
}

Rgb light_at(double x, double y) {
    Rgb l{0.40, 0.35, 0.38};
    for (const Light& s : kLights) {
        const double d = std::hypot(x - s.at.x, y - s.at.y) / s.reach;
        const double k = s.power / (1 + 2.4 * d * d) * (1 - smooth(1.0, 2.4, d));
        l = added(l, s.c, k);
    }
    // The dusk from the tall window lies on the floor in a long pale patch.
    const double px = (x - 640) - (y - 850) * 0.9, py = y - 850;
    const double patch = 1 - smooth(0.6, 1.1, std::hypot(px / 170, py / 46));
    if (y > 736 && patch > 0) l = added(l, kDusk, 0.28 * patch);
    return scaled(l, vignette(x, y));
}

// Lays the room's light over every painted pixel of `s`, whose (0, 0) is at (ox, oy) on
// the screen. `gentle` 0 gives the full light, 1 only its colour at an even brightness.
void relight(cairo_surface_t* s, double ox, double oy, double gentle) {
    Pixels px(s);
    for (int y = 0; y < px.h(); ++y) {
        std::uint32_t* row = px.row(y);
        for (int x = 0; x < px.w(); ++x) {
            const std::uint32_t p = row[x];
            const double a = (p >> 24) / 255.0;
            if (a <= 0) continue;
            Rgb l = light_at(ox + x + 0.5, oy + y + 0.5);
            if (gentle > 0) {
                const double lum = std::max(0.05, 0.3 * l.r + 0.55 * l.g + 0.15 * l.b);
                l = mix(l, scaled(l, 1.0 / lum), gentle);
            }
            const Rgb c = colour_of(p);
            row[x] = pack({c.r * l.r, c.g * l.g, c.b * l.b}, a);
        }
    }
}

// ---------------------------------------------------------------------------
// Materials, lit from the upper left: the light side, the body, the shade.

const Tone kOak{mix(pal::parchment_shadow, pal::amber, 0.35), mix(pal::gold_dark, pal::parchment_shadow, 0.4),
                mix(pal::gold_dark, pal::ink, 0.55)};
const Tone kDarkOak{mix(pal::gold_dark, pal::parchment_shadow, 0.35), mix(pal::gold_dark, pal::ink, 0.5),
                    mix(pal::ink, pal::suit_black, 0.5)};
const Tone kIron{mix(pal::stone, pal::mist, 0.3), mix(pal::stone, pal::suit_black, 0.55),
                 mix(pal::suit_black, pal::indigo, 0.3)};
const Tone kBrass{mix(pal::gold_light, kWhite, 0.45), pal::gold, mix(pal::gold_dark, pal::ink, 0.25)};
const Tone kPale{mix(pal::mist, pal::parchment, 0.55), mix(pal::stone, pal::parchment_deep, 0.45),
                 mix(pal::stone, pal::ink, 0.45)};
const Tone kGrey{mix(pal::mist, kWhite, 0.25), mix(pal::stone, pal::mist, 0.35), mix(pal::stone, pal::indigo, 0.5)};
const Tone kClay{mix(pal::ember, pal::parchment, 0.45), mix(pal::ember, pal::gold_dark, 0.35),
                 mix(pal::gold_dark, pal::ink, 0.45)};
const Tone kLeaf{mix(pal::moor, pal::gold_light, 0.4), pal::moor, mix(pal::moor, pal::teal, 0.6)};
const Tone kParch{mix(pal::parchment, kWhite, 0.4), pal::parchment, pal::parchment_shadow};

// ---------------------------------------------------------------------------
// A small kit for this room's cairo painting.

// A body: `shape` in its tone lit from the upper left, a soft grain, an ink edge.
void solid(cairo_t* cr, const Frame& f, const PathFn& shape, const Tone& t, double x0, double y0, double x1,
           double y1, std::uint32_t seed, double inkw = 2.4) {
    const double r = std::max(x1 - x0, y1 - y0) * 0.6;
    lit(cr, shape, t, (x0 + x1) / 2, (y0 + y1) / 2, r);
    grain_in(cr, f, shape, 0.1, 3, seed);
    if (inkw > 0) outline(cr, shape, inkw);
}

// Grain lines of wood along the boards (upright or lying), over what `shape` holds.
void wood_lines(cairo_t* cr, const PathFn& shape, bool upright, Rgb c, double alpha, std::uint32_t seed,
                double spacing = 5.0) {
    clip_to(cr, shape);
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
    Dice dice(seed);
    const double lo = upright ? x0 : y0, hi = upright ? x1 : y1;
    const double s0 = upright ? y0 : x0, s1 = upright ? y1 : x1;
    cairo_new_path(cr);
    for (double v = lo + dice.range(0.5, 2.5); v < hi; v += dice.range(spacing * 0.6, spacing * 1.4)) {
        const double ph = dice.range(0, 6.3), amp = dice.range(0.3, 1.6), fq = dice.range(0.025, 0.06);
        bool first = true;
        for (double s = s0 - 2; s <= s1 + 4; s += 4) {
            const double w = v + amp * std::sin(s * fq + ph);
            if (first) cairo_move_to(cr, upright ? w : s, upright ? s : w);
            else cairo_line_to(cr, upright ? w : s, upright ? s : w);
            first = false;
        }
    }
    set_colour(cr, c, alpha);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    // A knot or two.
    for (int i = 0; i < 2; ++i) {
        if (dice.next() < 0.5) continue;
        const double kx = dice.range(x0, x1), ky = dice.range(y0, y1);
        oval(cr, kx, ky, upright ? 2.2 : 4.5, upright ? 4.5 : 2.2);
        set_colour(cr, c, alpha * 1.4);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void rect_path(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
}

PathFn box(double x0, double y0, double x1, double y1) {
    return [=](cairo_t* c) { rect_path(c, x0, y0, x1, y1); };
}

// A round-headed arch: jambs at cx ± half from `foot` up to `spring`, a half circle over.
void arch_path(cairo_t* cr, double cx, double half, double spring, double foot) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - half, foot);
    cairo_line_to(cr, cx - half, spring);
    cairo_arc(cr, cx, spring, half, kPi, 2 * kPi);
    cairo_line_to(cr, cx + half, foot);
    cairo_close_path(cr);
}

// ---------------------------------------------------------------------------
// The back wall and the floor, pixel by pixel. The wall stands flat before us; the floor
// boards run from it towards us and meet at the eye, (kEyeX, kEyeY).

constexpr double kBeamY = 64;     // the roof beam's lower edge
constexpr double kRailY = 566;    // the top of the panelling
constexpr double kSkirtY = 714;   // the top of the skirting board
constexpr double kFloorY = 736;   // where the wall meets the floor
constexpr double kEyeX = 960, kEyeY = 430;

const Rgb kWallStone = mix(mix(pal::stone, pal::parchment_shadow, 0.35), pal::mist, 0.06);
const Rgb kPanelWood = mix(pal::gold_dark, pal::parchment_shadow, 0.3);
const Rgb kFloorWood = mix(mix(pal::gold_dark, pal::parchment_shadow, 0.25), pal::ember, 0.08);

// Courses of rough stone: rows 30..44 px high, blocks 50..120 px long, each a little
// different in colour, pillowed (lit towards its upper left, shaded towards its lower
// right), with ragged edges and deep joints.
struct Courses {
    std::array<double, 24> top{};  // where each course begins, from the beam down
    Courses() {
        double y = kBeamY - 8;
        for (std::size_t i = 0; i < top.size(); ++i) {
            top[i] = y;
            y += 30 + 14 * unit01(static_cast<int>(i), 0, 10);
        }
    }
};

Rgb wall_stone(double x, double y) {
    static const Courses courses;
    constexpr double kPitch = 86, kMortar = 3.6;
    std::size_t row = 0;
    while (row + 2 < courses.top.size() && courses.top[row + 1] <= y) ++row;
    const double y0 = courses.top[row], y1 = courses.top[row + 1];
    const int r = static_cast<int>(row);
    const double u = x + unit01(r, 1, 11) * kPitch;
    int col = static_cast<int>(std::floor(u / kPitch));
    auto joint = [&](int c) { return c * kPitch + (unit01(r, c, 12) - 0.5) * 0.6 * kPitch; };
    double j0 = joint(col), j1 = joint(col + 1);
    if (u < j0) {
        --col;
        j1 = j0;
        j0 = joint(col);
    } else if (u >= j1) {
        ++col;
        j0 = j1;
        j1 = joint(col + 1);
    }
    const double fu = u - j0, gu = j1 - u, fv = y - y0, gv = y1 - y;
    // Rounded corners and a ragged edge.
    const double cu = std::min(fu, gu), cv = std::min(fv, gv);
    constexpr double kRound = 5;
    double edge = std::min(cu, cv);
    if (cu < kRound && cv < kRound) edge = kRound - std::hypot(kRound - cu, kRound - cv);
    edge += (cloud(x, y, 5, 19) - 0.5) * 3.0;
    const double body = smooth(kMortar * 0.5 - 0.8, kMortar * 0.5 + 0.8, edge);

    static const Rgb kTints[] = {pal::heather, pal::parchment_shadow, pal::moor, pal::mist};
    const double h1 = unit01(r, col, 13), h2 = unit01(r, col, 14), h3 = unit01(r, col, 15);
    Rgb c = mix(kWallStone, kTints[static_cast<int>(h2 * 4) % 4], 0.18 * h3);
    double k = 0.8 + 0.3 * h1;
    k *= 1 + 0.3 * (cloud2(x, y, 24, 16) - 0.5) + 0.12 * (speck(static_cast<int>(x), static_cast<int>(y), 17) - 0.5);
    // The pillow: lighter towards the upper left of the block, darker towards its lower right.
    const double nu = fu / std::max(1.0, j1 - j0), nv = fv / std::max(1.0, y1 - y0);
    k *= 1 + 0.16 * (0.5 - nu) + 0.22 * (0.5 - nv);
    k += 0.14 * (1 - smooth(1.5, 5, edge)) * (fv < gv ? 1 : -1.6);
    c = scaled(c, k);
    // The joint: deep, darkest just under the stone above.
    const double under = 1 - smooth(0, kMortar + 2, fv);
    const Rgb mortar = scaled(mix(kWallStone, pal::ink, 0.5), (0.5 + 0.18 * cloud(x, y, 10, 18)) * (1 - 0.35 * under));
    return mix(mortar, c, body);
}

// Oak panelling below the rail: fielded panels between stiles, a moulded rail on top, the
// skirting at the foot. Raised panels: their top and left bevels lit, the others in shade.
Rgb panelling(double x, double y) {
    constexpr double kPitch = 118, kStile = 16, kMidRail = 600;
    const double grain = 0.9 + 0.22 * (cloud(x * 5, y * 0.4, 30, 21) - 0.5) * 2 +
                         0.06 * (speck(static_cast<int>(x), static_cast<int>(y / 3), 22) - 0.5);
    Rgb c = scaled(kPanelWood, grain);
    if (y < kMidRail) {
        // The rail: a rounded cap, a dark groove under it, a flat board.
        const double t = y - kRailY;
        if (t < 8) return scaled(c, 1.3 - 0.2 * t / 8);
        if (t < 13) return scaled(c, 0.55);
        return scaled(c, 1.0 - 0.25 * smooth(kMidRail - 6, kMidRail, y));
    }
    if (y >= kSkirtY) {
        const double t = y - kSkirtY;
        if (t < 4) return scaled(c, 1.25);
        return scaled(mix(c, pal::ink, 0.25), 0.95 - 0.3 * smooth(kFloorY - 8, kFloorY, y));
    }
    const int col = static_cast<int>(std::floor((x + 20) / kPitch));
    const double fx = x + 20 - col * kPitch;
    if (fx < kStile) return scaled(c, 0.95 + 0.12 * (1 - smooth(0, 3, fx)) - 0.25 * (1 - smooth(0, 3, kStile - fx)));
    // The panel: its bevels 9 px wide round a flat field.
    const double px0 = fx - kStile, px1 = kPitch - fx, py0 = y - kMidRail, py1 = kSkirtY - y;
    const double e = std::min({px0, px1, py0, py1});
    c = scaled(c, 1.0 + 0.06 * unit01(col, 3, 23));
    if (e < 2) return scaled(c, 0.5);
    if (e < 11) {
        if (e == py0 || e == px0) return scaled(c, 1.22);
        return scaled(c, 0.7);
    }
    return c;
}

// The floor: oak boards 46 wide running from the wall towards us, cut at random lengths,
// their grain along them.
Rgb floor_boards(double x, double y) {
    const double s = (y - kEyeY) / (kFloorY - kEyeY);  // 1 at the wall, more towards us
    const double u = kEyeX + (x - kEyeX) / s;         // across, in wall px
    const double d = 1000.0 / s;                       // depth: 1000 at the wall
    const double pu = 1 / s;                           // wall px per screen px across
    const double pd = 1000.0 * (kFloorY - kEyeY) / ((y - kEyeY) * (y - kEyeY));  // depth per px down
    constexpr double kBoard = 46;
    const int b = static_cast<int>(std::floor(u / kBoard));
    const double fu = u - b * kBoard;
    const double side = std::min(fu, kBoard - fu) / pu;  // px from the board's long edges
    // Board ends: every board is cut where its own pattern says.
    const double len = 190 + 90 * unit01(b, 5, 31), off = unit01(b, 6, 32) * len;
    const double dd = d + off;
    const double fd = dd - std::floor(dd / len) * len;
    const double end = std::min(fd, len - fd) / pd;
    const int piece = static_cast<int>(std::floor(dd / len));
    Rgb c = scaled(kFloorWood, 0.82 + 0.3 * unit01(b, piece, 33));
    c = mix(c, pal::parchment_shadow, 0.12 * unit01(b, piece, 34));
    const double streak = cloud(u * 0.9, d * 0.08, 14, 35 + static_cast<std::uint32_t>(b));
    c = scaled(c, 0.86 + 0.28 * streak + 0.05 * (speck(static_cast<int>(x), static_cast<int>(y), 36) - 0.5));
    // Worn in the middle of the room, dark in the gaps.
    c = scaled(c, 1 + 0.1 * (1 - smooth(0.2, 0.9, std::abs(x - 900) / 700)));
    const double gap = std::min(smooth(0.3, 1.6, side), smooth(0.3, 1.4, end));
    c = mix(scaled(c, 0.38), c, gap);
    // The lit edge of each board along its left side.
    c = scaled(c, 1 + 0.1 * (1 - smooth(1.2, 3.5, fu / pu)));
    // Shade where the floor meets the wall.
    c = scaled(c, 1 - 0.4 * (1 - smooth(0, 26, y - kFloorY)));
    return c;
}

Rgb roof_beam(double x, double y) {
    const double g = cloud(x * 0.25, y * 3, 18, 41);
    Rgb c = scaled(mix(pal::gold_dark, pal::ink, 0.45), 0.8 + 0.35 * g);
    c = scaled(c, 0.8 + 0.35 * smooth(0, kBeamY, y));  // its lower face towards the candles
    if (y > kBeamY - 5) c = scaled(c, 1.25);
    return c;
}

Rgb room_albedo(double x, double y) {
    if (y >= kFloorY) return floor_boards(x, y);
    if (y < kBeamY) return roof_beam(x, y);
    Rgb c = y >= kRailY ? panelling(x, y) : wall_stone(x, y);
    // The beam's shade on the wall under it.
    c = scaled(c, 1 - 0.45 * (1 - smooth(kBeamY, kBeamY + 30, y)));
    return c;
}

// ---------------------------------------------------------------------------
// Books, shelves and bookcases.

const Rgb kBookColours[] = {
    mix(pal::suit_red, pal::gold_dark, 0.3), mix(pal::heather, pal::indigo, 0.2), mix(pal::teal, pal::moor, 0.4),
    mix(pal::moor, pal::gold_dark, 0.3),     mix(pal::gold_dark, pal::ember, 0.3), mix(pal::indigo, pal::heather, 0.35),
    mix(pal::parchment_shadow, pal::gold_dark, 0.4), mix(pal::suit_red, pal::heather, 0.5),
};

// A book standing: its spine w x h with its foot at (x, base), leaning by `lean` radians
// about the foot's corner.
void book(cairo_t* cr, double x, double base, double w, double h, Rgb col, double lean, std::uint32_t seed) {
    cairo_save(cr);
    cairo_translate(cr, x, base);
    cairo_rotate(cr, lean);
    const PathFn spine = [=](cairo_t* c) { rounded_rect(c, 0, -h, w, h, std::min(2.0, w / 4)); };
    const Tone t = tone_of(col, 0.32, 0.55);
    graded(cr, spine, {0, 0}, t.light, {w, 0}, t.dark);
    Dice dice(seed);
    clip_to(cr, spine);
    const int bands = 1 + dice.below(3);
    for (int i = 0; i < bands; ++i) {
        const double y = -h + 6 + i * 5 + (i > 0 ? dice.range(0, 3) : 0);
        rect_path(cr, 0, y, w, y + 1.8);
        fill_in(cr, pal::gold, 0.8);
        rect_path(cr, 0, -12 - i * 5, w, -10.5 - i * 5);
        fill_in(cr, pal::gold, 0.7);
    }
    if (h > 50 && dice.next() < 0.5) {
        rounded_rect(cr, w * 0.2, -h * 0.62, w * 0.6, h * 0.16, 1);
        fill_in(cr, pal::parchment_deep, 0.75);
    }
    cairo_restore(cr);
    outline(cr, spine, 1.3, 0.85);
    cairo_restore(cr);
}

// A shelf's row of books from x0 to x1 standing on `base`, at most `room` px tall.
void book_row(cairo_t* cr, double x0, double x1, double base, double room, std::uint32_t seed) {
    Dice dice(seed);
    double x = x0 + dice.range(0, 6);
    while (x < x1 - 10) {
        const double w = dice.range(10, 21), h = room * dice.range(0.62, 0.94);
        if (x + w > x1) break;
        const Rgb col = kBookColours[dice.below(8)];
        if (dice.next() < 0.1 && x + h < x1) {
            // A book lying flat, one or two on top.
            const int n = 1 + dice.below(2);
            for (int i = 0; i < n; ++i) {
                const double bw = h * dice.range(0.8, 1.0), bh = dice.range(9, 14);
                const PathFn slab = box(x + i * 3, base - (i + 1) * bh, x + i * 3 + bw, base - i * bh);
                const Tone t = tone_of(kBookColours[dice.below(8)], 0.3, 0.5);
                graded(cr, slab, {0, base - (i + 1) * bh}, t.light, {0, base - i * bh}, t.dark);
                outline(cr, slab, 1.3, 0.85);
            }
            x += h + 4;
            continue;
        }
        double lean = 0;
        if (dice.next() < 0.08) lean = dice.range(0.12, 0.3);
        book(cr, x, base, w, h, col, lean, dice.below(100000));
        x += w + (lean > 0 ? h * std::sin(lean) + 2 : dice.range(0, 1.5));
    }
}

// A tall bookcase against the wall: sides, cornice, shelves at `shelves`, books on each.
void bookcase(cairo_t* cr, double x0, double x1, double top, double foot, std::span<const double> shelves,
              std::uint32_t seed) {
    const PathFn back = box(x0, top, x1, foot);
    graded(cr, back, {0, top}, mix(pal::gold_dark, pal::ink, 0.55), {0, foot}, mix(pal::ink, pal::suit_black, 0.4));
    wood_lines(cr, back, true, pal::ink, 0.3, seed, 9);
    double prev = top + 22;
    for (std::size_t i = 0; i < shelves.size(); ++i) {
        const double s = shelves[i];
        // The books, and the shade the shelf above throws on them.
        book_row(cr, x0 + 18, x1 - 18, s, s - prev - 6, seed + 17 * static_cast<std::uint32_t>(i));
        {
            Pattern g(cairo_pattern_create_linear(0, prev, 0, prev + 30));
            add_stop(g.get(), 0.0, pal::suit_black, 0.6);
            add_stop(g.get(), 1.0, pal::suit_black, 0.0);
            fill_with(cr, box(x0, prev, x1, prev + 30), g.get());
        }
        const PathFn board = box(x0, s, x1, s + 12);
        graded(cr, board, {0, s}, kOak.light, {0, s + 12}, kOak.dark);
        wood_lines(cr, board, false, pal::ink, 0.25, seed + 40 + static_cast<std::uint32_t>(i), 4);
        outline(cr, board, 2.0);
        prev = s + 12;
    }
    // The sides and the cornice.
    for (const double sx : {x0, x1 - 18}) {
        const PathFn side = box(sx, top, sx + 18, foot);
        graded(cr, side, {sx, 0}, kOak.light, {sx + 18, 0}, kOak.dark);
        wood_lines(cr, side, true, pal::ink, 0.3, seed + 60 + static_cast<std::uint32_t>(sx), 4);
        outline(cr, side, 2.2);
    }
    const PathFn cornice = [=](cairo_t* c) {
        poly(c, {{x0 - 10, top - 8}, {x1 + 10, top - 8}, {x1 + 4, top + 8}, {x1, top + 22}, {x0, top + 22},
                 {x0 - 4, top + 8}});
    };
    graded(cr, cornice, {0, top - 8}, kOak.light, {0, top + 22}, kOak.dark);
    wood_lines(cr, cornice, false, pal::ink, 0.25, seed + 80, 4);
    outline(cr, cornice, 2.4);
}

// ---------------------------------------------------------------------------
// Stone surrounds.

// A dressed stone: a quad (or any shape) in pale stone, lit, grained, inked.
void dressed(cairo_t* cr, const PathFn& shape, double x0, double y0, double x1, double y1, std::uint32_t seed) {
    const double k = 0.9 + 0.2 * unit01(static_cast<int>(seed), 1, 51);
    const Tone t{scaled(kPale.light, k), scaled(kPale.base, k), kPale.dark};
    lit(cr, shape, t, (x0 + x1) / 2, (y0 + y1) / 2, std::max(x1 - x0, y1 - y0) * 0.75);
    grain_in(cr, kPage, shape, 0.16, 3, seed);
    outline(cr, shape, 2.0, 0.9);
}

// The jambs of an opening: blocks up each side from `foot` to `top`, `band` wide, every
// other one reaching further into the wall.
void jambs(cairo_t* cr, double xl, double xr, double top, double foot, double band, std::uint32_t seed) {
    Dice dice(seed);
    double y = foot;
    int i = 0;
    while (y > top + 4) {
        const double hgt = std::min(y - top, dice.range(34, 44));
        const double wide = (i % 2 == 0) ? band + 8 : band;
        dressed(cr, box(xl - wide, y - hgt, xl, y), xl - wide, y - hgt, xl, y, seed + 2 * i);
        dressed(cr, box(xr, y - hgt, xr + wide, y), xr, y - hgt, xr + wide, y, seed + 2 * i + 1);
        y -= hgt;
        ++i;
    }
}

// Stones round a half-circle arch over (cx, spring), inner radius r, `band` deep.
void arch_stones(cairo_t* cr, double cx, double spring, double r, double band, int count, std::uint32_t seed) {
    for (int i = 0; i < count; ++i) {
        const double a0 = kPi + kPi * i / count, a1 = kPi + kPi * (i + 1) / count;
        const double ro = r + band + (i == count / 2 ? 6 : 0);
        const PathFn v = [=](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_arc(c, cx, spring, r, a0, a1);
            cairo_arc_negative(c, cx, spring, ro, a1, a0);
            cairo_close_path(c);
        };
        const Pt m = Pt{cx, spring} + toward((a0 + a1) / 2) * (r + band / 2);
        dressed(cr, v, m.x - band, m.y - band, m.x + band, m.y + band, seed + static_cast<std::uint32_t>(i));
    }
}

// ---------------------------------------------------------------------------
// The tall window at the upper left.

constexpr double kWinCx = 398, kWinHalf = 90, kWinSpring = 168, kWinSill = 370;

void tall_window_opening(cairo_t* cr) { arch_path(cr, kWinCx, kWinHalf, kWinSpring, kWinSill); }

void paint_tall_window_frame(cairo_t* cr) {
    drop_shadow(cr, kW, kH, [](cairo_t* c) { arch_path(c, kWinCx, kWinHalf + 22, kWinSpring, kWinSill + 14); }, 8, 8, 10,
             0.35);
    jambs(cr, kWinCx - kWinHalf, kWinCx + kWinHalf, kWinSpring, kWinSill, 18, 601);
    arch_stones(cr, kWinCx, kWinSpring, kWinHalf, 20, 9, 611);
    // The sill.
    const PathFn sill = [](cairo_t* c) {
        poly(c, {{kWinCx - kWinHalf - 30, kWinSill}, {kWinCx + kWinHalf + 30, kWinSill},
                 {kWinCx + kWinHalf + 26, kWinSill + 16}, {kWinCx - kWinHalf - 26, kWinSill + 16}});
    };
    dressed(cr, sill, kWinCx - 120, kWinSill, kWinCx + 120, kWinSill + 16, 621);
    // The deep reveal inside the opening: dark stone; the glass goes over it after the light.
    cairo_new_path(cr);
    tall_window_opening(cr);
    fill_in(cr, mix(pal::stone, pal::ink, 0.5));
}

// The dusk seen through the tall window, the leading of its diamond panes and their glints.
// Painted after the room's light: it is light.
void paint_tall_window_sky(cairo_t* cr) {
    clip_to(cr, tall_window_opening);
    const double top = kWinSpring - kWinHalf;
    {
        Pattern sky(cairo_pattern_create_linear(0, top, 0, kWinSill));
        add_stop(sky.get(), 0.0, mix(pal::indigo, pal::heather, 0.25));
        add_stop(sky.get(), 0.45, mix(pal::heather, pal::mist, 0.25));
        add_stop(sky.get(), 0.75, mix(pal::amber, pal::parchment, 0.35));
        add_stop(sky.get(), 1.0, mix(pal::ember, pal::amber, 0.5));
        cairo_set_source(cr, sky.get());
        cairo_paint(cr);
    }
    // The moon and a few stars.
    soft_glow(cr, 440, 150, 40, mix(pal::mist, kWhite, 0.5), 0.5, {0.3, 0.5, 0.6, 0.15});
    circle(cr, 440, 150, 13);
    fill_in(cr, mix(pal::parchment, kWhite, 0.6));
    circle(cr, 446, 146, 11);
    fill_in(cr, mix(pal::heather, pal::mist, 0.4));
    Dice dice(631);
    for (int i = 0; i < 14; ++i) {
        circle(cr, dice.range(kWinCx - kWinHalf, kWinCx + kWinHalf), dice.range(top + 10, 250), dice.range(0.6, 1.4));
        fill_in(cr, kWhite, dice.range(0.4, 0.9));
    }
    // Far hills of the moor, blue with distance, and a near ridge with a crooked tree.
    for (int layer = 0; layer < 2; ++layer) {
        const double base = layer == 0 ? 300 : 330;
        const Rgb col = layer == 0 ? mix(pal::heather, pal::mist, 0.35) : mix(pal::moor, pal::indigo, 0.55);
        cairo_move_to(cr, kWinCx - kWinHalf - 2, kWinSill);
        for (double x = kWinCx - kWinHalf - 2; x <= kWinCx + kWinHalf + 2; x += 4) {
            const double y = base - 22 * std::sin(x * (layer == 0 ? 0.021 : 0.034) + layer * 2.1) -
                             9 * std::sin(x * 0.07 + layer);
            cairo_line_to(cr, x, y);
        }
        cairo_line_to(cr, kWinCx + kWinHalf + 2, kWinSill);
        cairo_close_path(cr);
        fill_in(cr, col);
    }
    line(cr, {352, 336}, {348, 300});
    line(cr, {349, 312}, {336, 300});
    line(cr, {350, 306}, {362, 294});
    stroke_in(cr, 2.2, mix(pal::moor, pal::indigo, 0.7));
    // The leading: diamond panes in lead, and the stone mullion up the middle.
    cairo_new_path(cr);
    for (double k = -400; k < 400; k += 30) {
        line(cr, {kWinCx + k - 200, kWinSill + 40}, {kWinCx + k + 200, kWinSill + 40 - 400 * 1.35});
        line(cr, {kWinCx + k + 200, kWinSill + 40}, {kWinCx + k - 200, kWinSill + 40 - 400 * 1.35});
    }
    stroke_in(cr, 1.4, mix(pal::suit_black, pal::indigo, 0.4), 0.85);
    // Glints on the glass.
    for (int i = 0; i < 5; ++i) {
        const double gx = kWinCx - 60 + i * 22, gy = 200 + i * 14;
        line(cr, {gx, gy}, {gx + 26, gy - 34});
        stroke_in(cr, 3, kWhite, 0.16);
    }
    cairo_restore(cr);
    const PathFn mullion = box(kWinCx - 6, kWinSpring - kWinHalf, kWinCx + 6, kWinSill);
    clip_to(cr, tall_window_opening);
    graded(cr, mullion, {kWinCx - 6, 0}, scaled(kPale.light, 0.8), {kWinCx + 6, 0}, scaled(kPale.dark, 0.8));
    outline(cr, mullion, 1.8);
    rect_path(cr, kWinCx - kWinHalf, 262, kWinCx + kWinHalf, 268);
    fill_in(cr, mix(pal::suit_black, pal::indigo, 0.4), 0.9);
    cairo_restore(cr);
    // The reveal's inner shade round the glass.
    inner_shadow(cr, kPage, tall_window_opening, 0.55, 5);
    outline(cr, tall_window_opening, 2.4);
}

// A sprig of ivy on the wall (the ivy round the window that no one cuts): a vine through
// the points with small leaves along it.
void ivy_leaf_path(cairo_t* cr, double s);  // below, with the ivy pictures
void wall_ivy(cairo_t* cr, std::span<const Pt> vine, double leaf, std::uint32_t seed) {
    cairo_new_path(cr);
    smooth_open(cr, vine);
    stroke_in(cr, 4.2, pal::ink, 0.9);
    cairo_new_path(cr);
    smooth_open(cr, vine);
    stroke_in(cr, 2.2, mix(pal::gold_dark, pal::moor, 0.4));
    Dice dice(seed);
    for (std::size_t i = 0; i + 1 < vine.size(); ++i) {
        for (double t = 0.15; t < 1; t += 0.45) {
            const Pt p = between(vine[i], vine[i + 1], t);
            const Pt d = vine[i + 1] - vine[i];
            const double side = (dice.next() < 0.5 ? -1 : 1);
            const double a = std::atan2(d.y, d.x) + side * dice.range(0.9, 1.6);
            cairo_save(cr);
            cairo_translate(cr, p.x, p.y);
            cairo_rotate(cr, a + kPi / 2);
            const double s = leaf * dice.range(0.75, 1.15);
            const PathFn lf = [s](cairo_t* c) { ivy_leaf_path(c, s); };
            lit(cr, lf, kLeaf, 0, -s * 0.5, s * 0.8);
            outline(cr, lf, 1.3, 0.9);
            cairo_restore(cr);
        }
    }
}

// ---------------------------------------------------------------------------
// The side door under the tall window: a small arched door of planks in pale stone.

constexpr double kSideCx = 403, kSideHalf = 51, kSideSpring = 543, kSideFoot = 732;

void side_door_path(cairo_t* cr) { arch_path(cr, kSideCx, kSideHalf, kSideSpring, kSideFoot); }

void paint_side_door(cairo_t* cr) {
    drop_shadow(cr, kW, kH, [](cairo_t* c) { arch_path(c, kSideCx, kSideHalf + 26, kSideSpring, kSideFoot); }, 7, 6, 9,
             0.35);
    jambs(cr, kSideCx - kSideHalf, kSideCx + kSideHalf, kSideSpring, kSideFoot, 18, 701);
    arch_stones(cr, kSideCx, kSideSpring, kSideHalf, 20, 7, 711);
    // The leaf: four planks, two iron straps with the hinges on the left, a ring.
    const PathFn leaf = side_door_path;
    graded(cr, leaf, {kSideCx - kSideHalf, 0}, kDarkOak.base, {kSideCx + kSideHalf, 0}, kDarkOak.dark);
    clip_to(cr, leaf);
    for (int i = 0; i < 4; ++i) {
        const double x0 = kSideCx - kSideHalf + i * 25.5;
        const PathFn plank = box(x0, 480, x0 + 25.5, kSideFoot);
        graded(cr, plank, {x0, 0}, scaled(mix(kDarkOak.light, kDarkOak.base, 0.4), 0.95 + 0.1 * unit01(i, 2, 721)),
               {x0 + 25.5, 0}, mix(kDarkOak.base, kDarkOak.dark, 0.4));
        wood_lines(cr, plank, true, pal::ink, 0.4, 722 + static_cast<std::uint32_t>(i), 4);
        line(cr, {x0, 480}, {x0, kSideFoot});
        stroke_in(cr, 1.8, pal::ink, 0.8);
    }
    grain_in(cr, kPage, leaf, 0.12, 3, 723);
    cairo_restore(cr);
    inner_shadow(cr, kPage, leaf, 0.6, 5);
    for (const double sy : {570.0, 690.0}) {
        const PathFn strap = [sy](cairo_t* c) {
            rounded_rect(c, kSideCx - kSideHalf - 4, sy - 5, 78, 10, 3);
            circle(c, kSideCx - kSideHalf + 74, sy, 7);
        };
        solid(cr, kPage, strap, kIron, kSideCx - 60, sy - 8, kSideCx + 30, sy + 8, 724, 1.8);
        for (int k = 0; k < 3; ++k) {
            circle(cr, kSideCx - kSideHalf + 8 + k * 24, sy, 2.3);
            fill_in(cr, kIron.light);
        }
    }
    // The ring handle and its plate.
    const PathFn plate = [](cairo_t* c) { circle(c, kSideCx + 30, 630, 8); };
    solid(cr, kPage, plate, kIron, kSideCx + 22, 622, kSideCx + 38, 638, 725, 1.6);
    cairo_new_path(cr);
    cairo_arc(cr, kSideCx + 30, 644, 10, -kPi * 0.1, kPi * 1.1);
    stroke_in(cr, 5, pal::ink);
    cairo_arc(cr, kSideCx + 30, 644, 10, -kPi * 0.1, kPi * 1.1);
    stroke_in(cr, 2.6, kIron.light);
    outline(cr, leaf, 2.6);
    // The worn stone threshold.
    const PathFn sill = box(kSideCx - kSideHalf - 20, kSideFoot - 2, kSideCx + kSideHalf + 20, kSideFoot + 8);
    dressed(cr, sill, kSideCx - 80, kSideFoot, kSideCx + 80, kSideFoot + 8, 726);
}

// ---------------------------------------------------------------------------
// The front door: a big banded oak door, locked, up two steps under a flat arch of pale
// stones whose underside is a shallow curve.

constexpr double kFrontL = 674, kFrontR = 818, kFrontTop = 488, kFrontSide = 506, kFrontFoot = 712;
constexpr Pt kFrontCentre{746, 641};  // the middle of the curve over the door
constexpr double kFrontR0 = 153;

void front_door_path(cairo_t* cr) {
    const double a0 = std::atan2(kFrontSide - kFrontCentre.y, kFrontL - kFrontCentre.x);
    const double a1 = std::atan2(kFrontSide - kFrontCentre.y, kFrontR - kFrontCentre.x);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, kFrontL, kFrontFoot);
    cairo_line_to(cr, kFrontL, kFrontSide);
    cairo_arc(cr, kFrontCentre.x, kFrontCentre.y, kFrontR0, a0, a1);
    cairo_line_to(cr, kFrontR, kFrontFoot);
    cairo_close_path(cr);
}

void paint_front_door(cairo_t* cr) {
    // The steps, the landing first.
    drop_shadow(cr, kW, kH, box(628, 700, 870, 748), 8, 6, 8, 0.4);
    const PathFn low_top = box(624, 724, 868, 730), low_front = box(624, 730, 868, 748);
    const PathFn land_top = box(640, 710, 852, 716), land_front = box(640, 716, 852, 724);
    dressed(cr, low_front, 624, 730, 868, 748, 801);
    graded(cr, low_top, {0, 724}, kPale.light, {0, 730}, kPale.base);
    outline(cr, low_top, 1.8);
    dressed(cr, land_front, 640, 716, 852, 724, 802);
    graded(cr, land_top, {0, 710}, kPale.light, {0, 716}, kPale.base);
    outline(cr, land_top, 1.8);
    for (const double jx : {700.0, 771.0, 836.0}) {
        line(cr, {jx, 731}, {jx, 747});
        stroke_in(cr, 1.6, pal::ink, 0.7);
    }
    // The surround.
    drop_shadow(cr, kW, kH, box(648, 446, 846, 712), 9, 7, 10, 0.4);
    jambs(cr, kFrontL, kFrontR, 470, kFrontFoot, 24, 811);
    const double a0 = std::atan2(kFrontSide - kFrontCentre.y, kFrontL - kFrontCentre.x);
    const double a1 = std::atan2(kFrontSide - kFrontCentre.y, kFrontR - kFrontCentre.x);
    constexpr int kStones = 7;
    for (int i = 0; i < kStones; ++i) {
        const double b0 = a0 + (a1 - a0) * i / kStones, b1 = a0 + (a1 - a0) * (i + 1) / kStones;
        const bool key = i == kStones / 2;
        const double topy = key ? 436 : 452;
        const PathFn v = [=](cairo_t* c) {
            const Pt p0 = kFrontCentre + toward(b0) * kFrontR0, p1 = kFrontCentre + toward(b1) * kFrontR0;
            // The joints run out from the centre of the curve up to the top line.
            const double t0 = (topy - kFrontCentre.y) / std::sin(b0), t1 = (topy - kFrontCentre.y) / std::sin(b1);
            Pt q0 = kFrontCentre + toward(b0) * t0, q1 = kFrontCentre + toward(b1) * t1;
            if (i == 0) q0 = {648, topy};
            if (i == kStones - 1) q1 = {844, topy};
            Pt s0 = p0, s1 = p1;
            if (i == 0) s0 = {648, kFrontSide - 2};
            if (i == kStones - 1) s1 = {844, kFrontSide - 2};
            cairo_new_sub_path(c);
            if (i == 0) {
                cairo_move_to(c, s0.x, s0.y);
                cairo_line_to(c, p0.x, p0.y);
            } else {
                cairo_move_to(c, p0.x, p0.y);
            }
            cairo_arc(c, kFrontCentre.x, kFrontCentre.y, kFrontR0, b0, b1);
            if (i == kStones - 1) cairo_line_to(c, s1.x, s1.y);
            cairo_line_to(c, q1.x, q1.y);
            cairo_line_to(c, q0.x, q0.y);
            cairo_close_path(c);
        };
        const Pt m = kFrontCentre + toward((b0 + b1) / 2) * (kFrontR0 + 20);
        dressed(cr, v, m.x - 22, topy, m.x + 22, m.y + 20, 821 + static_cast<std::uint32_t>(i));
    }
    // A small carved owl on the keystone, Hobb's mark.
    {
        const PathFn face = [](cairo_t* c) { oval(c, 746, 462, 11, 10); };
        lit(cr, face, kPale, 746, 462, 12);
        outline(cr, face, 1.4, 0.8);
        for (const double ex : {741.0, 751.0}) {
            circle(cr, ex, 461, 3.2);
            stroke_in(cr, 1.3, pal::ink, 0.75);
        }
        poly(cr, {{744, 465}, {748, 465}, {746, 470}});
        fill_in(cr, pal::ink, 0.7);
    }
    // The leaf: five heavy planks set back in the stone.
    const PathFn leaf = front_door_path;
    graded(cr, leaf, {kFrontL, kFrontTop}, kDarkOak.light, {kFrontR, kFrontFoot}, kDarkOak.dark);
    clip_to(cr, leaf);
    for (int i = 0; i < 5; ++i) {
        const double x0 = kFrontL + i * 28.8;
        const PathFn plank = box(x0, kFrontTop - 2, x0 + 28.8, kFrontFoot);
        graded(cr, plank, {x0, 0}, scaled(kDarkOak.light, 0.9 + 0.14 * unit01(i, 3, 831)), {x0 + 28.8, 0},
               kDarkOak.base);
        wood_lines(cr, plank, true, pal::ink, 0.45, 832 + static_cast<std::uint32_t>(i), 4);
        line(cr, {x0, kFrontTop - 4}, {x0, kFrontFoot});
        stroke_in(cr, 2.0, pal::ink, 0.85);
    }
    grain_in(cr, kPage, leaf, 0.14, 3, 833);
    cairo_restore(cr);
    inner_shadow(cr, kPage, leaf, 0.7, 6);
    // Iron bands across it with their studs, a great lock and a ring.
    for (const double by : {548.0, 662.0}) {
        const PathFn band = box(kFrontL - 2, by - 7, kFrontR + 2, by + 7);
        solid(cr, kPage, band, kIron, kFrontL, by - 7, kFrontR, by + 7, 834, 1.8);
        for (int k = 0; k < 6; ++k) {
            const double sx = kFrontL + 10 + k * 25;
            circle(cr, sx, by, 3);
            fill_in(cr, kIron.light);
            circle(cr, sx, by, 3);
            stroke_in(cr, 1, pal::ink, 0.6);
        }
    }
    const PathFn lockplate = [](cairo_t* c) { rounded_rect(c, 776, 582, 32, 48, 5); };
    solid(cr, kPage, lockplate, kIron, 776, 582, 808, 630, 835, 2.0);
    const PathFn keyhole = [](cairo_t* c) {
        circle(c, 792, 600, 4.5);
        poly(c, {{789, 601}, {795, 601}, {797, 616}, {787, 616}});
    };
    cairo_new_path(cr);
    keyhole(cr);
    fill_in(cr, pal::suit_black);
    for (const Pt s : {Pt{781, 587}, Pt{803, 587}, Pt{781, 625}, Pt{803, 625}}) {
        circle(cr, s.x, s.y, 2);
        fill_in(cr, kIron.light);
    }
    cairo_new_path(cr);
    cairo_arc(cr, 760, 616, 12, -kPi * 0.05, kPi * 1.05);
    stroke_in(cr, 6, pal::ink);
    cairo_arc(cr, 760, 616, 12, -kPi * 0.05, kPi * 1.05);
    stroke_in(cr, 3, kIron.light);
    circle(cr, 760, 604, 5);
    fill_in(cr, kIron.base);
    circle(cr, 760, 604, 5);
    stroke_in(cr, 1.5, pal::ink);
    outline(cr, leaf, 2.8);
}

// ---------------------------------------------------------------------------
// The window into the next room: its wooden lintel and stone sill (the frame and the glass
// are their own picture), and the dim room beyond, where the map hangs.

constexpr double kGlassL = 884, kGlassT = 527, kGlassR = 1082, kGlassB = 647;

void paint_glass_surround(cairo_t* cr) {
    drop_shadow(cr, kW, kH, box(kGlassL - 10, kGlassT - 22, kGlassR + 10, kGlassB + 16), 8, 7, 9, 0.4);
    const PathFn lintel = box(kGlassL - 14, kGlassT - 20, kGlassR + 14, kGlassT + 2);
    graded(cr, lintel, {0, kGlassT - 20}, kOak.light, {0, kGlassT}, kOak.dark);
    wood_lines(cr, lintel, false, pal::ink, 0.35, 901, 4);
    outline(cr, lintel, 2.2);
    const PathFn sill = [](cairo_t* c) {
        poly(c, {{kGlassL - 16, kGlassB - 2}, {kGlassR + 16, kGlassB - 2}, {kGlassR + 12, kGlassB + 14},
                 {kGlassL - 12, kGlassB + 14}});
    };
    dressed(cr, sill, kGlassL - 16, kGlassB, kGlassR + 16, kGlassB + 14, 902);
}

void paint_next_room(cairo_t* cr) {
    const PathFn hole = box(kGlassL, kGlassT, kGlassR, kGlassB);
    clip_to(cr, hole);
    // Its far wall: dark plaster and a post, a faint warm light from a candle out of sight
    // on the right, brightest round the map.
    graded(cr, hole, {kGlassL, 0}, mix(pal::indigo, pal::gold_dark, 0.3), {kGlassR, 0},
           mix(pal::gold_dark, pal::indigo, 0.6));
    soft_glow(cr, 990, 590, 110, mix(pal::amber, pal::parchment_shadow, 0.5), 0.22, {0.3, 0.6, 0.6, 0.25});
    const PathFn post = box(1058, kGlassT, 1074, kGlassB);
    graded(cr, post, {1058, 0}, mix(pal::gold_dark, pal::ink, 0.35), {1074, 0}, mix(pal::ink, pal::suit_black, 0.5));
    const PathFn shelf = box(kGlassL, 636, 1000, 642);
    cairo_new_path(cr);
    shelf(cr);
    fill_in(cr, mix(pal::gold_dark, pal::ink, 0.5));
    grain_in(cr, kPage, hole, 0.08, 3, 911);
    cairo_restore(cr);
    inner_shadow(cr, kPage, hole, 0.6, 8);
}

// ---------------------------------------------------------------------------
// The wall shelf over the window, with books, jars, an hourglass.

void paint_wall_shelf(cairo_t* cr) {
    book_row(cr, 870, 990, 400, 78, 1001);
    // Two jars.
    for (int i = 0; i < 2; ++i) {
        const double cx = 1008 + i * 30, h = 36 - i * 8;
        const PathFn jar = [=](cairo_t* c) { rounded_rect(c, cx - 11, 400 - h, 22, h, 6); };
        const Tone glass{mix(pal::teal, pal::mist, 0.5), mix(pal::teal, pal::moor, 0.3), mix(pal::teal, pal::ink, 0.5)};
        lit(cr, jar, glass, cx, 400 - h / 2, 16);
        sheen(cr, jar, cx - 5, 400 - h + 8, 6, 0.5);
        outline(cr, jar, 1.6);
        const PathFn lid = box(cx - 8, 400 - h - 5, cx + 8, 400 - h + 1);
        solid(cr, kPage, lid, kClay, cx - 8, 400 - h - 5, cx + 8, 400 - h + 1, 1002 + static_cast<std::uint32_t>(i), 1.4);
    }
    // The hourglass.
    {
        const PathFn ends = [](cairo_t* c) {
            rounded_rect(c, 1066, 348, 30, 6, 2);
            rounded_rect(c, 1066, 394, 30, 6, 2);
        };
        const PathFn glass = [](cairo_t* c) {
            cairo_move_to(c, 1070, 354);
            cairo_curve_to(c, 1070, 372, 1080, 368, 1080, 374);
            cairo_curve_to(c, 1080, 380, 1070, 378, 1070, 394);
            cairo_line_to(c, 1092, 394);
            cairo_curve_to(c, 1092, 378, 1082, 380, 1082, 374);
            cairo_curve_to(c, 1082, 368, 1092, 372, 1092, 354);
            cairo_close_path(c);
        };
        cairo_new_path(cr);
        glass(cr);
        fill_in(cr, mix(pal::mist, pal::teal, 0.3), 0.8);
        poly(cr, {{1072, 394}, {1090, 394}, {1081, 380}});
        fill_in(cr, pal::gold);
        outline(cr, glass, 1.4);
        solid(cr, kPage, ends, kOak, 1066, 348, 1096, 400, 1003, 1.4);
    }
    book_row(cr, 1110, 1238, 400, 74, 1004);
    // The board and its brackets.
    for (const double bx : {896.0, 1212.0}) {
        const PathFn br = [bx](cairo_t* c) { poly(c, {{bx - 6, 412}, {bx + 6, 412}, {bx + 6, 450}, {bx - 6, 426}}); };
        solid(cr, kPage, br, kOak, bx - 6, 412, bx + 6, 450, 1005, 1.8);
    }
    drop_shadow(cr, kW, kH, box(860, 398, 1250, 414), 6, 8, 6, 0.45);
    const PathFn top = box(858, 396, 1252, 402), front = box(858, 402, 1252, 414);
    graded(cr, top, {0, 396}, kOak.light, {0, 402}, kOak.base);
    graded(cr, front, {0, 402}, kOak.base, {0, 414}, kOak.dark);
    wood_lines(cr, front, false, pal::ink, 0.3, 1006, 3);
    outline(cr, top, 1.6);
    outline(cr, front, 2.0);
}

// ---------------------------------------------------------------------------
// Hobb's portrait over the statue: the owl in his spectacles, in an oval gilt frame.

void paint_portrait(cairo_t* cr) {
    constexpr double cx = 1392, cy = 226, rx = 62, ry = 78;
    const PathFn outer = [](cairo_t* c) { oval(c, cx, cy, rx + 13, ry + 13); };
    const PathFn inner = [](cairo_t* c) { oval(c, cx, cy, rx, ry); };
    drop_shadow(cr, kW, kH, outer, 9, 9, 9, 0.5);
    lit(cr, outer, kBrass, cx, cy, ry + 13);
    outline(cr, outer, 2.4);
    Pattern back(cairo_pattern_create_radial(cx - 20, cy - 30, 10, cx, cy, ry));
    add_stop(back.get(), 0.0, mix(pal::teal, pal::mist, 0.3));
    add_stop(back.get(), 1.0, mix(pal::teal, pal::indigo, 0.6));
    fill_with(cr, inner, back.get());
    clip_to(cr, inner);
    const Tone feathers{mix(pal::parchment_shadow, pal::parchment, 0.3), mix(pal::gold_dark, pal::parchment_shadow, 0.5),
                        mix(pal::gold_dark, pal::ink, 0.5)};
    const PathFn body = [](cairo_t* c) { oval(c, cx, cy + 84, 52, 50); };
    solid(cr, kPage, body, feathers, cx - 52, cy + 34, cx + 52, cy + 134, 1051, 2.2);
    clip_to(cr, body);
    for (int row = 0; row < 4; ++row)
        for (int k = -3; k <= 3; ++k) {
            cairo_new_path(cr);
            cairo_arc(cr, cx + k * 13 + (row % 2) * 6.5, cy + 54 + row * 11, 5, 0.15 * kPi, 0.85 * kPi);
            stroke_in(cr, 1.3, pal::ink, 0.5);
        }
    cairo_restore(cr);
    const PathFn head = [](cairo_t* c) {
        oval(c, cx, cy - 4, 46, 36);
        poly(c, {{cx - 44, cy - 18}, {cx - 52, cy - 50}, {cx - 36, cy - 40}, {cx - 30, cy - 54}, {cx - 20, cy - 32}});
        poly(c, {{cx + 44, cy - 18}, {cx + 52, cy - 50}, {cx + 36, cy - 40}, {cx + 30, cy - 54}, {cx + 20, cy - 32}});
    };
    solid(cr, kPage, head, feathers, cx - 46, cy - 54, cx + 46, cy + 32, 1053, 2.2);
    // The pale heart of the face, round eyes behind spectacles, the hooked beak.
    const PathFn face = [](cairo_t* c) {
        cairo_move_to(c, cx, cy - 18);
        cairo_curve_to(c, cx - 16, cy - 34, cx - 44, cy - 24, cx - 40, cy);
        cairo_curve_to(c, cx - 36, cy + 22, cx - 12, cy + 28, cx, cy + 24);
        cairo_curve_to(c, cx + 12, cy + 28, cx + 36, cy + 22, cx + 40, cy);
        cairo_curve_to(c, cx + 44, cy - 24, cx + 16, cy - 34, cx, cy - 18);
        cairo_close_path(c);
    };
    lit(cr, face, kParch, cx, cy, 40);
    outline(cr, face, 1.6, 0.8);
    for (const double s : {-1.0, 1.0}) {
        const double ex = cx + s * 18;
        circle(cr, ex, cy - 3, 8);
        fill_in(cr, pal::amber);
        circle(cr, ex + 1, cy - 2, 4.4);
        fill_in(cr, pal::suit_black);
        circle(cr, ex - 2, cy - 6, 1.8);
        fill_in(cr, kWhite);
        circle(cr, ex, cy - 3, 12);
        stroke_in(cr, 4, pal::ink);
        circle(cr, ex, cy - 3, 12);
        stroke_in(cr, 2, pal::gold_light);
    }
    line(cr, {cx - 6, cy - 5}, {cx + 6, cy - 5});
    stroke_in(cr, 2, pal::gold_light);
    const PathFn beak = [](cairo_t* c) {
        cairo_move_to(c, cx - 6, cy + 4);
        cairo_curve_to(c, cx - 2, cy + 1, cx + 2, cy + 1, cx + 6, cy + 4);
        cairo_curve_to(c, cx + 5, cy + 12, cx + 2, cy + 18, cx, cy + 20);
        cairo_curve_to(c, cx - 2, cy + 16, cx - 5, cy + 12, cx - 6, cy + 4);
        cairo_close_path(c);
    };
    solid(cr, kPage, beak, tone_of(pal::gold_dark, 0.4, 0.4), cx - 6, cy + 2, cx + 6, cy + 20, 1054, 1.4);
    cairo_restore(cr);
    outline(cr, inner, 2.0);
}

// ---------------------------------------------------------------------------
// The globe on its stand, between the window and the owl.

void paint_globe(cairo_t* cr) {
    constexpr double gx = 1176, gy = 628, r = 44;
    drop_shadow(cr, kW, kH, [](cairo_t* c) { oval(c, 1184, 792, 40, 8); }, 6, 2, 6, 0.5);
    // The legs and the stem.
    for (const double lx : {1140.0, 1176.0, 1212.0}) {
        const PathFn leg = [lx](cairo_t* c) { capsule(c, {1176, 700}, {lx, 792}, 4, 3); };
        solid(cr, kPage, leg, kOak, std::min(lx, 1176.0) - 4, 700, std::max(lx, 1176.0) + 4, 792, 1101, 1.8);
    }
    const PathFn stem = [](cairo_t* c) { capsule(c, {1176, 668}, {1176, 706}, 5, 6); };
    solid(cr, kPage, stem, kOak, 1170, 668, 1182, 706, 1102, 1.8);
    // The globe: the sea, the lands, its shine.
    const PathFn ball = [=](cairo_t* c) { circle(c, gx, gy, r); };
    const Tone sea{mix(pal::teal, pal::mist, 0.45), mix(pal::teal, pal::moor, 0.3), mix(pal::teal, pal::indigo, 0.6)};
    lit(cr, ball, sea, gx, gy, r);
    clip_to(cr, ball);
    Dice dice(1103);
    for (int i = 0; i < 6; ++i) {
        std::array<Pt, 7> blob{};
        const double cx = gx + dice.range(-38, 38), cy = gy + dice.range(-36, 36), s = dice.range(8, 20);
        for (int k = 0; k < 7; ++k) {
            const double a = k * 2 * kPi / 7;
            blob[static_cast<std::size_t>(k)] = {cx + std::cos(a) * s * dice.range(0.6, 1.3),
                                                 cy + std::sin(a) * s * dice.range(0.5, 1.0)};
        }
        smooth_closed(cr, blob, 0.9);
        fill_in(cr, mix(pal::parchment_deep, pal::moor, 0.35));
    }
    for (int k = -2; k <= 2; ++k) {
        oval(cr, gx, gy, std::abs(k) * 10 + 0.5, r);
        stroke_in(cr, 0.8, pal::ink, 0.3);
    }
    cairo_restore(cr);
    sheen(cr, ball, gx - 16, gy - 18, 22, 0.45);
    outline(cr, ball, 2.4);
    // The brass meridian.
    cairo_new_path(cr);
    cairo_arc(cr, gx, gy, r + 6, kPi * 0.6, kPi * 2.4);
    stroke_in(cr, 6.5, pal::ink);
    cairo_arc(cr, gx, gy, r + 6, kPi * 0.6, kPi * 2.4);
    stroke_in(cr, 3.5, pal::gold);
}

// ---------------------------------------------------------------------------
// The cabinet the owl stands on. Its top at y 748..770; under the top at the right end, the
// slot of a drawer that slides out sideways through the cabinet's right end.

constexpr double kCabL = 1262, kCabR = 1448, kCabTop = 748, kCabFront = 770, kCabFoot = 944;
constexpr double kSlotL = 1368, kSlotR = 1448, kSlotT = 770, kSlotB = 810;

void paint_cabinet(cairo_t* cr) {
    // Its shade on the floor and on the wall behind.
    drop_shadow(cr, kW, kH, [](cairo_t* c) { poly(c, {{kCabL, kCabFoot}, {kCabR + 40, kCabFoot - 30}, {kCabR + 60, kCabFoot + 14}, {kCabL + 20, kCabFoot + 22}}); },
             6, 4, 12, 0.55);
    drop_shadow(cr, kW, kH, [](cairo_t* c) {
        oval(c, 1372, 470, 56, 66);
        rounded_rect(c, 1318, 500, 110, 250, 40);
    }, 36, 14, 22, 0.28);
    // The front: a carved rail on the left of the slot, two doors below.
    const PathFn front = box(kCabL, kCabFront, kCabR, kCabFoot);
    graded(cr, front, {kCabL, kCabFront}, kOak.light, {kCabR, kCabFoot}, kOak.dark);
    wood_lines(cr, front, true, pal::ink, 0.3, 1201, 5);
    grain_in(cr, kPage, front, 0.1, 3, 1202);
    outline(cr, front, 2.4);
    // The rail beside the slot: a carved row of feathers.
    const PathFn rail = box(kCabL + 8, kSlotT + 6, kSlotL - 8, kSlotB - 4);
    graded(cr, rail, {0, kSlotT + 6}, kOak.base, {0, kSlotB - 4}, kOak.dark);
    clip_to(cr, rail);
    for (double x = kCabL + 8; x < kSlotL; x += 12) {
        cairo_new_path(cr);
        cairo_arc(cr, x + 6, kSlotT + 12, 6, 0, kPi);
        stroke_in(cr, 1.4, pal::ink, 0.6);
        cairo_arc(cr, x + 12, kSlotT + 24, 6, 0, kPi);
        stroke_in(cr, 1.4, pal::ink, 0.6);
    }
    cairo_restore(cr);
    outline(cr, rail, 1.6, 0.8);
    // The slot: dark inside, its ceiling in shade, a runner along its floor; open at the
    // right end where the drawer comes out.
    const PathFn slot = box(kSlotL, kSlotT, kSlotR, kSlotB);
    graded(cr, slot, {kSlotL, 0}, mix(pal::ink, pal::suit_black, 0.6), {kSlotR, 0}, mix(pal::ink, pal::gold_dark, 0.25));
    const PathFn runner = box(kSlotL, kSlotB - 5, kSlotR + 8, kSlotB);
    graded(cr, runner, {0, kSlotB - 5}, kOak.base, {0, kSlotB}, kOak.dark);
    outline(cr, runner, 1.2, 0.8);
    inner_shadow(cr, kPage, slot, 0.8, 5);
    cairo_new_path(cr);
    rect_path(cr, kSlotL, kSlotT, kSlotR, kSlotB);
    stroke_in(cr, 2.4, pal::ink);
    // The doors, each a fielded panel with a brass knob.
    for (int i = 0; i < 2; ++i) {
        const double x0 = kCabL + 10 + i * 88, x1 = x0 + 78;
        const PathFn door = box(x0, kSlotB + 8, x1, kCabFoot - 10);
        graded(cr, door, {x0, kSlotB}, kOak.light, {x1, kCabFoot}, kOak.base);
        outline(cr, door, 1.8);
        const PathFn field = box(x0 + 10, kSlotB + 18, x1 - 10, kCabFoot - 20);
        graded(cr, field, {x0, kSlotB}, kOak.base, {x1, kCabFoot}, kOak.dark);
        wood_lines(cr, field, true, pal::ink, 0.3, 1203 + static_cast<std::uint32_t>(i), 4);
        outline(cr, field, 1.4, 0.8);
        const double kx = i == 0 ? x1 - 8 : x0 + 8;
        circle(cr, kx, 872, 4.5);
        fill_in(cr, pal::ink);
        stud_dome(cr, kx, 872, 3.5);
        cairo_new_path(cr);
    }
    // The top: its lit surface and its front edge.
    const PathFn top = box(kCabL - 10, kCabTop, kCabR + 10, kCabTop + 10);
    const PathFn edge = box(kCabL - 10, kCabTop + 10, kCabR + 10, kCabFront);
    graded(cr, top, {0, kCabTop}, kOak.light, {0, kCabTop + 10}, kOak.base);
    graded(cr, edge, {0, kCabTop + 10}, kOak.base, {0, kCabFront}, kOak.dark);
    wood_lines(cr, edge, false, pal::ink, 0.3, 1204, 3);
    outline(cr, top, 2.0);
    outline(cr, edge, 2.2);
    // The plinth and feet.
    const PathFn plinth = box(kCabL - 4, kCabFoot, kCabR + 4, kCabFoot + 10);
    solid(cr, kPage, plinth, kDarkOak, kCabL, kCabFoot, kCabR, kCabFoot + 10, 1205, 2.0);
    for (const double fx : {kCabL + 2, kCabR - 22}) {
        const PathFn foot = box(fx, kCabFoot + 10, fx + 20, kCabFoot + 20);
        solid(cr, kPage, foot, kDarkOak, fx, kCabFoot + 10, fx + 20, kCabFoot + 20, 1206, 2.0);
    }
}

// Three books lying one on another, the lowest `w` wide with its foot at (x, foot).
void book_stack(cairo_t* cr, double x, double foot, double w, double h, int seed) {
    for (int i = 0; i < 3; ++i) {
        const double y1 = foot - i * h, x0 = x + i * 5 - (i == 1 ? 8 : 0), x1 = x0 + w - i * 11;
        const PathFn slab = box(x0, y1 - h, x1, y1);
        const Tone t = tone_of(kBookColours[(i * 3 + seed) % 8], 0.3, 0.5);
        graded(cr, slab, {0, y1 - h}, t.light, {0, y1}, t.dark);
        rect_path(cr, x1 - 10, y1 - h + 2, x1 - 2, y1 - 2);
        fill_in(cr, pal::parchment, 0.85);
        outline(cr, slab, 1.6);
    }
}

// ---------------------------------------------------------------------------
// The desk at the right, with its candle, books, ink and quill.

constexpr double kDeskL = 1488, kDeskR = 1836, kDeskTop = 698;
constexpr double kDeskShift = 60;  // the desk is drawn this far to the right of those numbers

void paint_desk(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, kDeskShift, 0);
    drop_shadow(cr, kW, kH, box(kDeskL + 10, 900, kDeskR + 10, 944), 14, 6, 14, 0.55);
    // The legs, the back ones first, and the stretcher.
    for (const double lx : {kDeskL + 40, kDeskR - 50}) {
        const PathFn leg = box(lx, 740, lx + 14, 900);
        solid(cr, kPage, leg, kDarkOak, lx, 740, lx + 14, 900, 1401, 1.8);
    }
    const PathFn stretcher = box(kDeskL + 20, 872, kDeskR - 20, 884);
    solid(cr, kPage, stretcher, kOak, kDeskL, 872, kDeskR, 884, 1402, 2.0);
    for (const double lx : {kDeskL + 8, kDeskR - 28}) {
        const PathFn leg = [lx](cairo_t* c) {
            poly(c, {{lx, 720}, {lx + 20, 720}, {lx + 18, 924}, {lx + 2, 924}});
            rounded_rect(c, lx - 2, 920, 24, 14, 4);
        };
        solid(cr, kPage, leg, kOak, lx, 720, lx + 20, 934, 1403, 2.2);
    }
    // The apron with two drawers.
    const PathFn apron = box(kDeskL + 4, 712, kDeskR - 4, 768);
    graded(cr, apron, {kDeskL, 712}, kOak.light, {kDeskR, 768}, kOak.dark);
    wood_lines(cr, apron, false, pal::ink, 0.3, 1404, 4);
    outline(cr, apron, 2.2);
    for (int i = 0; i < 2; ++i) {
        const double x0 = kDeskL + 30 + i * 160, x1 = x0 + 128;
        const PathFn drawer = box(x0, 722, x1, 760);
        graded(cr, drawer, {x0, 722}, kOak.base, {x1, 760}, kOak.dark);
        outline(cr, drawer, 1.6);
        cairo_new_path(cr);
        cairo_arc(cr, (x0 + x1) / 2, 740, 7, 0, kPi);
        stroke_in(cr, 4.5, pal::ink);
        cairo_arc(cr, (x0 + x1) / 2, 740, 7, 0, kPi);
        stroke_in(cr, 2.2, pal::gold);
        stud_dome(cr, (x0 + x1) / 2 - 8, 739, 2.5);
        cairo_new_path(cr);
        stud_dome(cr, (x0 + x1) / 2 + 8, 739, 2.5);
        cairo_new_path(cr);
    }
    // The top.
    const PathFn top = box(kDeskL - 8, kDeskTop, kDeskR + 8, kDeskTop + 8);
    const PathFn edge = box(kDeskL - 8, kDeskTop + 8, kDeskR + 8, kDeskTop + 18);
    graded(cr, top, {0, kDeskTop}, kOak.light, {0, kDeskTop + 8}, kOak.base);
    graded(cr, edge, {0, kDeskTop + 8}, kOak.base, {0, kDeskTop + 18}, kOak.dark);
    outline(cr, top, 2.0);
    outline(cr, edge, 2.2);
    // An open book, its pages of lines (no words).
    drop_shadow(cr, kW, kH, [](cairo_t* c) { poly(c, {{1502, 690}, {1598, 690}, {1604, 704}, {1496, 704}}); }, 4, 3, 4, 0.5);
    for (int side = 0; side < 2; ++side) {
        const double x0 = side == 0 ? 1500 : 1550, x1 = side == 0 ? 1550 : 1600;
        const PathFn page = [=](cairo_t* c) {
            cairo_move_to(c, x0 + (side == 0 ? 2 : 0), 680 + (side == 0 ? 4 : 0));
            cairo_curve_to(c, x0 + 16, 674, x1 - 16, 674, x1 - (side == 1 ? 2 : 0), 680 + (side == 1 ? 4 : 0));
            cairo_line_to(c, x1 + (side == 1 ? 4 : 0), 700);
            cairo_curve_to(c, x1 - 16, 696, x0 + 16, 696, x0 - (side == 0 ? 4 : 0), 700);
            cairo_close_path(c);
        };
        lit(cr, page, kParch, (x0 + x1) / 2, 688, 40);
        for (int k = 0; k < 4; ++k) {
            line(cr, {x0 + 8, 682.5 + k * 4}, {x1 - 8, 682.5 + k * 4});
            stroke_in(cr, 0.9, pal::ink, 0.35);
        }
        outline(cr, page, 1.4);
    }
    // The stack of books lying at the back, and the inkpot with its quill.
    book_stack(cr, 1700, kDeskTop - 2, 104, 13, 1);
    {
        const PathFn pot = [](cairo_t* c) {
            cairo_move_to(c, 1648, 700);
            cairo_curve_to(c, 1640, 690, 1644, 678, 1654, 678);
            cairo_line_to(c, 1666, 678);
            cairo_curve_to(c, 1676, 678, 1680, 690, 1672, 700);
            cairo_close_path(c);
        };
        const Tone glass{mix(pal::indigo, pal::mist, 0.4), pal::indigo, pal::suit_black};
        lit(cr, pot, glass, 1660, 690, 16);
        sheen(cr, pot, 1652, 684, 6, 0.5);
        outline(cr, pot, 1.6);
        const std::array<Pt, 4> quill{Pt{1662, 684}, Pt{1672, 650}, Pt{1688, 620}, Pt{1706, 598}};
        const PathFn vane = [](cairo_t* c) {
            cairo_move_to(c, 1670, 660);
            cairo_curve_to(c, 1668, 630, 1690, 604, 1708, 594);
            cairo_curve_to(c, 1706, 614, 1694, 646, 1676, 664);
            cairo_close_path(c);
        };
        lit(cr, vane, kParch, 1688, 628, 30);
        outline(cr, vane, 1.6);
        cairo_new_path(cr);
        smooth_open(cr, quill);
        stroke_in(cr, 1.2, pal::ink, 0.8);
    }
    // The candle in its brass stick.
    {
        const PathFn dish = [](cairo_t* c) { oval(c, 1612, 698, 20, 5); };
        solid(cr, kPage, dish, kBrass, 1592, 693, 1632, 703, 1405, 1.8);
        const PathFn stick = [](cairo_t* c) { poly(c, {{1606, 698}, {1618, 698}, {1616, 676}, {1608, 676}}); };
        solid(cr, kPage, stick, kBrass, 1606, 676, 1618, 698, 1406, 1.6);
        const PathFn cup = [](cairo_t* c) { oval(c, 1612, 676, 10, 3.5); };
        solid(cr, kPage, cup, kBrass, 1602, 672, 1622, 680, 1407, 1.6);
        const PathFn wax = [](cairo_t* c) {
            cairo_move_to(c, 1605, 675);
            cairo_line_to(c, 1605, 628);
            cairo_curve_to(c, 1608, 624, 1616, 624, 1619, 628);
            cairo_line_to(c, 1619, 644);
            cairo_curve_to(c, 1622, 650, 1620, 656, 1619, 660);
            cairo_line_to(c, 1619, 675);
            cairo_close_path(c);
        };
        lit(cr, wax, kParch, 1610, 640, 24);
        outline(cr, wax, 1.6);
        line(cr, {1612, 625}, {1612, 617});
        stroke_in(cr, 1.6, pal::ink);
    }
    cairo_restore(cr);
}

// ---------------------------------------------------------------------------
// The rug on the floor before the doors.

void paint_rug(cairo_t* cr) {
    constexpr double cx = 700, cy = 972, rx = 330, ry = 76;
    const PathFn rug = [](cairo_t* c) { oval(c, cx, cy, rx, ry); };
    drop_shadow(cr, kW, kH, rug, 4, 4, 6, 0.35);
    const Rgb field = mix(pal::suit_red, pal::heather, 0.45);
    graded(cr, rug, {cx - rx, cy - ry}, mix(field, pal::parchment, 0.15), {cx + rx, cy + ry}, scaled(field, 0.8));
    clip_to(cr, rug);
    for (int ring = 0; ring < 3; ++ring) {
        const double k = 1 - ring * 0.16 - 0.05;
        oval(cr, cx, cy, rx * k, ry * k);
        stroke_in(cr, ring == 0 ? 9 : 4, ring == 1 ? pal::gold : mix(pal::indigo, pal::heather, 0.3), 0.85);
    }
    // A row of small diamonds round the border, and a flower in the middle.
    for (int i = 0; i < 36; ++i) {
        const double a = i * 2 * kPi / 36;
        const Pt p{cx + std::cos(a) * rx * 0.86, cy + std::sin(a) * ry * 0.86};
        poly(cr, {{p.x, p.y - 4}, {p.x + 7, p.y}, {p.x, p.y + 4}, {p.x - 7, p.y}});
        fill_in(cr, pal::parchment_deep, 0.75);
    }
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        oval(cr, cx + std::cos(a) * 44, cy + std::sin(a) * 11, 26, 7);
        fill_in(cr, pal::gold, 0.6);
    }
    oval(cr, cx, cy, 18, 6);
    fill_in(cr, pal::indigo, 0.8);
    grain_in(cr, kPage, rug, 0.25, 2, 1501);
    cairo_restore(cr);
    outline(cr, rug, 2.2, 0.8);
}

// A few books lying on the floor by the steps.
void paint_floor_books(cairo_t* cr) {
    drop_shadow(cr, kW, kH, box(540, 776, 622, 804), 6, 4, 6, 0.5);
    book_stack(cr, 536, 806, 84, 12, 2);
}

// ---------------------------------------------------------------------------
// The ring of candles hanging from the beam.

constexpr double kRingRx = 80, kRingRy = 14, kRingY = 190;

void chain(cairo_t* cr, Pt a, Pt b) {
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    const int n = std::max(1, static_cast<int>(len / 7));
    const double ang = std::atan2(b.y - a.y, b.x - a.x);
    for (int i = 0; i < n; ++i) {
        const Pt p = between(a, b, (i + 0.5) / n);
        for (const bool lit_side : {false, true}) {
            cairo_save(cr);
            cairo_translate(cr, p.x, p.y);
            cairo_rotate(cr, ang);
            oval(cr, 0, 0, 4.5, i % 2 == 0 ? 2.6 : 1.2);
            cairo_restore(cr);
            stroke_in(cr, lit_side ? 1.1 : 2.6, lit_side ? kIron.light : pal::ink);
        }
    }
}

Pt ring_candle(int i) {
    const double a = kPi * 0.1 + i * 2 * kPi / 6;
    return {kRing.x + std::cos(a) * kRingRx, kRingY + std::sin(a) * kRingRy};
}

void paint_ring_frame(cairo_t* cr) {
    chain(cr, {kRing.x, kBeamY - 4}, {kRing.x, 120});
    for (const double dx : {-kRingRx * 0.9, 0.0, kRingRx * 0.9})
        chain(cr, {kRing.x, 120}, {kRing.x + dx, kRingY + (dx == 0 ? -kRingRy : -4)});
    auto candle_at = [cr](int i) {
        const Pt p = ring_candle(i);
        const PathFn wax = [p](cairo_t* c) { rounded_rect(c, p.x - 4, p.y - 30, 8, 28, 2); };
        lit(cr, wax, kParch, p.x, p.y - 16, 12);
        outline(cr, wax, 1.4);
        const PathFn cup = [p](cairo_t* c) { oval(c, p.x, p.y - 2, 7, 3); };
        solid(cr, kPage, cup, kIron, p.x - 7, p.y - 5, p.x + 7, p.y + 1, 1601, 1.4);
    };
    // The candles at the back of the ring, the ring, the ones at the front.
    for (int i = 0; i < 6; ++i)
        if (ring_candle(i).y < kRingY) candle_at(i);
    oval(cr, kRing.x, kRingY, kRingRx, kRingRy);
    stroke_in(cr, 8, pal::ink);
    oval(cr, kRing.x, kRingY, kRingRx, kRingRy);
    stroke_in(cr, 4, kIron.base);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, kRing.x, kRingY);
    cairo_scale(cr, kRingRx, kRingRy);
    cairo_arc(cr, 0, 0, 1, kPi * 1.05, kPi * 1.6);
    cairo_restore(cr);
    stroke_in(cr, 1.6, kIron.light);
    for (int i = 0; i < 6; ++i)
        if (ring_candle(i).y >= kRingY) candle_at(i);
}

// A candle flame with its halo; light, added onto what is there.
void flame(cairo_t* cr, double x, double y, double h) {
    soft_glow(cr, x, y, h * 5.5, kCandle, 0.35, {0.2, 0.5, 0.5, 0.15});
    const PathFn tongue = [=](cairo_t* c) {
        cairo_move_to(c, x, y - h);
        cairo_curve_to(c, x + h * 0.45, y - h * 0.35, x + h * 0.4, y + h * 0.3, x, y + h * 0.3);
        cairo_curve_to(c, x - h * 0.4, y + h * 0.3, x - h * 0.45, y - h * 0.35, x, y - h);
        cairo_close_path(c);
    };
    Pattern g(cairo_pattern_create_radial(x, y + h * 0.05, 0, x, y, h));
    add_stop(g.get(), 0.0, kWhite);
    add_stop(g.get(), 0.35, pal::gold_light);
    add_stop(g.get(), 1.0, pal::ember, 0.9);
    fill_with(cr, tongue, g.get());
}

void paint_flames(cairo_t* cr) {
    for (int i = 0; i < 6; ++i) {
        const Pt p = ring_candle(i);
        flame(cr, p.x, p.y - 37, 8);
    }
    flame(cr, kDeskFlame.x, 607, 10);  // on the desk's candle
    // The candle ring's glow round it and up on the beam.
    soft_glow(cr, kRing.x, kRingY - 20, 190, kCandle, 0.22, {0.25, 0.5, 0.6, 0.15});
    soft_glow(cr, kDeskFlame.x, 610, 110, kCandle, 0.2, {0.25, 0.5, 0.6, 0.15});
}

// The dusk slanting in from the tall window to its patch on the floor, and the dust in it.
void paint_window_light(cairo_t* cr) {
    Surface haze = make_surface(kW, kH, true);
    {
        Cairo h = make_cairo(haze.get());
        const PathFn shaft = [](cairo_t* c) { poly(c, {{318, 250}, {478, 190}, {840, 860}, {470, 880}}); };
        graded(h.get(), shaft, {400, 240}, mix(kDusk, kWhite, 0.3), {640, 860}, kDusk, 1.0);
    }
    blur(haze.get(), 26);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_set_source_surface(cr, haze.get(), 0, 0);
    cairo_paint_with_alpha(cr, 0.09);
    cairo_restore(cr);
    Dice dice(1701);
    for (int i = 0; i < 90; ++i) {
        const double t = dice.next();
        const Pt axis = between({398, 230}, {650, 860}, t);
        const double x = axis.x + dice.range(-70, 70) * (0.6 + t), y = axis.y + dice.range(-20, 20);
        soft_glow(cr, x, y, dice.range(2, 5), mix(kDusk, kWhite, 0.5), dice.range(0.2, 0.5), {0.3, 0.7, 0.6, 0.3});
    }
}

// ---------------------------------------------------------------------------
// The background.

void draw_bg(cairo_t* cr, const Frame&) {
    Surface page = make_surface(kW, kH, true);
    {
        Pixels px(page.get());
        for (int y = 0; y < kH; ++y) {
            std::uint32_t* row = px.row(y);
            for (int x = 0; x < kW; ++x) row[x] = pack(room_albedo(x + 0.5, y + 0.5), 1);
        }
    }
    {
        Cairo c = make_cairo(page.get());
        cairo_t* p = c.get();
        static const double kLeftShelves[] = {206, 326, 446, 566, 686};
        static const double kRightShelves[] = {206, 326, 446, 566};
        drop_shadow(p, kW, kH, box(-30, 90, 238, kFloorY), 8, 4, 12, 0.5);
        bookcase(p, -24, 232, 96, kFloorY, kLeftShelves, 1301);
        drop_shadow(p, kW, kH, box(1560, 90, 1950, kFloorY), 8, 4, 12, 0.5);
        bookcase(p, 1566, 1944, 96, kFloorY, kRightShelves, 1311);
        paint_tall_window_frame(p);
        static const Pt kIvyA[] = {{296, 360}, {312, 372}, {330, 388}, {340, 404}, {352, 412}};
        static const Pt kIvyB[] = {{494, 330}, {502, 352}, {488, 372}, {470, 390}, {462, 410}};
        static const Pt kIvyC[] = {{300, 250}, {290, 290}, {294, 330}, {304, 366}};
        wall_ivy(p, kIvyC, 14, 1321);
        wall_ivy(p, kIvyA, 16, 1322);
        wall_ivy(p, kIvyB, 16, 1323);
        paint_side_door(p);
        paint_front_door(p);
        paint_glass_surround(p);
        paint_wall_shelf(p);
        paint_portrait(p);
        paint_ring_frame(p);
        paint_rug(p);
        paint_globe(p);
        paint_floor_books(p);
        paint_cabinet(p);
        paint_desk(p);
    }
    relight(page.get(), 0, 0, 0);
    {
        Cairo c = make_cairo(page.get());
        cairo_t* p = c.get();
        paint_tall_window_sky(p);
        paint_next_room(p);
        paint_window_light(p);
        paint_flames(p);
        grain(p, kW, kH, 0.05, 3, 1801);
    }
    paint_surface(cr, page.get());
}

// ---------------------------------------------------------------------------
// The pictures drawn over the room.

// Paints `paint` on a clear layer of the picture's size, lays over it the room's light at
// its place (x, y) on the screen (gently: see relight) and puts it on the picture.
void placed(cairo_t* cr, const Frame& f, double x, double y, double gentle, const std::function<void(cairo_t*)>& paint) {
    Surface s = make_surface(f.w, f.h);
    {
        Cairo c = make_cairo(s.get());
        paint(c.get());
    }
    relight(s.get(), x, y, gentle);
    paint_surface(cr, s.get());
}

// ---------------------------------------------------------------------------
// The stone owl on its plinth (130 x 370), friendly and wise like Hobb. Its left eye is an
// empty socket, for the pearl; its right eye is carved.

constexpr Pt kSocket{32, 57};
constexpr Pt kStoneEye{98, 57};
constexpr double kSocketR = 18;

void owl_head_path(cairo_t* c) {
    cairo_move_to(c, 12, 46);
    cairo_curve_to(c, 9, 32, 6, 18, 4, 5);
    cairo_curve_to(c, 16, 10, 27, 14, 37, 17);
    cairo_curve_to(c, 53, 11, 77, 11, 93, 17);
    cairo_curve_to(c, 103, 14, 114, 10, 126, 5);
    cairo_curve_to(c, 124, 18, 121, 32, 118, 46);
    cairo_curve_to(c, 130, 70, 126, 108, 106, 124);
    cairo_curve_to(c, 90, 134, 40, 134, 24, 124);
    cairo_curve_to(c, 4, 108, 0, 70, 12, 46);
    cairo_close_path(c);
}

void owl_body_path(cairo_t* c) {
    cairo_move_to(c, 30, 110);
    cairo_curve_to(c, 6, 140, 2, 200, 8, 240);
    cairo_curve_to(c, 12, 272, 26, 294, 44, 302);
    cairo_line_to(c, 86, 302);
    cairo_curve_to(c, 104, 294, 118, 272, 122, 240);
    cairo_curve_to(c, 128, 200, 124, 140, 100, 110);
    cairo_close_path(c);
}

// A folded wing down one side, the left or (mirrored) the right.
void owl_wing_path(cairo_t* c, bool right) {
    const auto m = [right](double x) { return right ? 130 - x : x; };
    const std::array<Pt, 7> pts{Pt{m(22), 128}, Pt{m(6), 186}, Pt{m(9), 246}, Pt{m(30), 296},
                                Pt{m(44), 254}, Pt{m(46), 190}, Pt{m(38), 140}};
    cairo_new_sub_path(c);
    smooth_closed(c, pts, 0.9);
}

void owl_plinth(cairo_t* cr, const Frame& f) {
    const PathFn base = box(4, 342, 126, 358), shaft = box(13, 312, 117, 342), cap = box(4, 300, 126, 312);
    solid(cr, f, base, kGrey, 4, 342, 126, 358, 3001, 2.2);
    solid(cr, f, shaft, kGrey, 13, 312, 117, 342, 3002, 2.2);
    // A carved ring on the shaft's face.
    const PathFn ring = [](cairo_t* c) { oval(c, 65, 327, 10, 8); };
    lit(cr, ring, kGrey, 65, 327, 10);
    outline(cr, ring, 1.4, 0.6);
    solid(cr, f, cap, kGrey, 4, 300, 126, 312, 3003, 2.2);
    // Moss in the angle of the base.
    Dice dice(3004);
    for (int i = 0; i < 10; ++i) {
        circle(cr, dice.range(6, 40), dice.range(350, 357), dice.range(1.5, 3.5));
        fill_in(cr, mix(pal::moor, pal::gold_light, dice.range(0, 0.4)), 0.8);
    }
}

void owl_eye_rim(cairo_t* cr, Pt c) {
    const PathFn rim = [c](cairo_t* p) {
        cairo_set_fill_rule(p, CAIRO_FILL_RULE_EVEN_ODD);
        circle(p, c.x, c.y, kSocketR + 5);
        circle(p, c.x, c.y, kSocketR);
    };
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    lit(cr, rim, kGrey, c.x, c.y, kSocketR + 5);
    cairo_restore(cr);
    circle(cr, c.x, c.y, kSocketR + 5);
    stroke_in(cr, 1.8, pal::ink, 0.9);
}

void paint_owl(cairo_t* cr, const Frame& f) {
    owl_plinth(cr, f);
    // The body and its breast of carved scallops.
    solid(cr, f, owl_body_path, kGrey, 6, 110, 124, 302, 3011, 2.6);
    const PathFn breast = [](cairo_t* c) { oval(c, 65, 214, 34, 74); };
    const Tone pale{mix(kGrey.light, kWhite, 0.2), mix(kGrey.base, kGrey.light, 0.5), kGrey.base};
    lit(cr, breast, pale, 62, 200, 60);
    clip_to(cr, breast);
    for (int row = 0; row < 10; ++row) {
        const double y = 160 + row * 13;
        for (int k = -3; k <= 3; ++k) {
            const double x = 65 + k * 13 + (row % 2) * 6.5;
            cairo_new_path(cr);
            cairo_arc(cr, x, y, 6, 0.15 * kPi, 0.85 * kPi);
            stroke_in(cr, 1.4, pal::ink, 0.45);
        }
    }
    cairo_restore(cr);
    // The wings, folded, with their long feathers.
    for (const bool right : {false, true}) {
        const PathFn wing = [right](cairo_t* c) { owl_wing_path(c, right); };
        const Tone t{kGrey.base, mix(kGrey.base, kGrey.dark, 0.35), kGrey.dark};
        lit(cr, wing, t, right ? 100 : 26, 200, 80);
        clip_to(cr, wing);
        for (int k = 0; k < 4; ++k) {
            const double y = 200 + k * 22;
            const double x0 = right ? 130 - 8 : 8, x1 = right ? 130 - 44 : 44;
            line(cr, {x0, y - 10}, {x1, y + 16});
            stroke_in(cr, 1.4, pal::ink, 0.5);
        }
        cairo_restore(cr);
        outline(cr, wing, 2.0);
    }
    // The feet gripping the plinth.
    for (const double fx : {46.0, 84.0}) {
        const PathFn toes = [fx](cairo_t* c) {
            capsule(c, {fx - 6, 294}, {fx - 10, 306}, 4, 3.2);
            capsule(c, {fx, 294}, {fx, 308}, 4, 3.2);
            capsule(c, {fx + 6, 294}, {fx + 10, 306}, 4, 3.2);
        };
        solid(cr, f, toes, kGrey, fx - 12, 292, fx + 12, 308, 3012, 1.6);
    }
    // The head: the face's two round discs, the brows, the beak, the eyes.
    solid(cr, f, owl_head_path, kGrey, 0, 5, 130, 132, 3013, 2.6);
    clip_to(cr, owl_head_path);
    for (const Pt e : {kSocket, kStoneEye}) {
        const PathFn disc = [e](cairo_t* c) { circle(c, e.x, e.y + 4, 31); };
        lit(cr, disc, pale, e.x - 6, e.y - 2, 34);
        for (const double r : {27.0, 31.0}) {
            circle(cr, e.x, e.y + 4, r);
            stroke_in(cr, 1.3, pal::ink, 0.4);
        }
    }
    cairo_restore(cr);
    // Brows: a soft ridge over each eye meeting over the beak.
    cairo_new_path(cr);
    const std::array<Pt, 5> brow{Pt{6, 32}, Pt{34, 28}, Pt{65, 44}, Pt{96, 28}, Pt{124, 32}};
    smooth_open(cr, brow);
    stroke_in(cr, 4.5, pal::ink, 0.7);
    cairo_new_path(cr);
    const std::array<Pt, 5> brow_lit{Pt{8, 30}, Pt{34, 26}, Pt{65, 42}, Pt{96, 26}, Pt{122, 30}};
    smooth_open(cr, brow_lit);
    stroke_in(cr, 2, kGrey.light, 0.9);
    // The empty socket: a deep round hollow in a carved rim.
    owl_eye_rim(cr, kSocket);
    {
        const PathFn hollow = [](cairo_t* c) { circle(c, kSocket.x, kSocket.y, kSocketR); };
        Pattern g(cairo_pattern_create_radial(kSocket.x + 4, kSocket.y + 5, 2, kSocket.x, kSocket.y, kSocketR));
        add_stop(g.get(), 0.0, mix(pal::stone, pal::indigo, 0.55));
        add_stop(g.get(), 0.7, mix(pal::suit_black, pal::indigo, 0.4));
        add_stop(g.get(), 1.0, pal::suit_black);
        fill_with(cr, hollow, g.get());
        inner_shadow(cr, f, hollow, 0.8, 4);
        outline(cr, hollow, 2.0);
    }
    // The carved eye: a stone ball with a ring for the iris and a drilled pupil, a heavy
    // friendly lid over it.
    owl_eye_rim(cr, kStoneEye);
    {
        const PathFn ball = [](cairo_t* c) { circle(c, kStoneEye.x, kStoneEye.y, kSocketR); };
        lit(cr, ball, kGrey, kStoneEye.x, kStoneEye.y, kSocketR);
        circle(cr, kStoneEye.x + 1, kStoneEye.y + 2, 10);
        stroke_in(cr, 1.8, pal::ink, 0.55);
        const PathFn pupil = [](cairo_t* c) { circle(c, kStoneEye.x + 1, kStoneEye.y + 2, 5.5); };
        graded(cr, pupil, {kStoneEye.x - 4, kStoneEye.y - 3}, pal::suit_black, {kStoneEye.x + 6, kStoneEye.y + 7},
               mix(pal::stone, pal::indigo, 0.5));
        circle(cr, kStoneEye.x - 5, kStoneEye.y - 5, 3);
        fill_in(cr, kWhite, 0.55);
        outline(cr, ball, 2.0);
    }
    for (const Pt e : {kSocket, kStoneEye}) {
        cairo_new_path(cr);
        cairo_arc(cr, e.x, e.y, kSocketR + 8, kPi * 1.12, kPi * 1.88);
        stroke_in(cr, 2.2, pal::ink, 0.7);
    }
    // The beak, small and hooked.
    const PathFn beak = [](cairo_t* c) {
        cairo_move_to(c, 57, 70);
        cairo_curve_to(c, 60, 64, 70, 64, 73, 70);
        cairo_curve_to(c, 74, 82, 70, 94, 65, 100);
        cairo_curve_to(c, 60, 94, 56, 82, 57, 70);
        cairo_close_path(c);
    };
    const Tone beak_t{kGrey.base, mix(kGrey.base, kGrey.dark, 0.5), kGrey.dark};
    lit(cr, beak, beak_t, 63, 78, 20);
    outline(cr, beak, 2.0);
    // Cheeks carved round in a smile, and a few hairline cracks and moss on the crown.
    for (const double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, 65 + s * 18, 100, 12, s < 0 ? kPi * 0.2 : kPi * 0.45, s < 0 ? kPi * 0.55 : kPi * 0.8);
        stroke_in(cr, 1.5, pal::ink, 0.45);
    }
    line(cr, {104, 150}, {110, 168});
    line(cr, {110, 168}, {106, 182});
    stroke_in(cr, 1.1, pal::ink, 0.5);
    Dice dice(3014);
    for (int i = 0; i < 8; ++i) {
        circle(cr, dice.range(40, 90), dice.range(13, 19), dice.range(1.5, 3));
        fill_in(cr, mix(pal::moor, pal::gold_light, dice.range(0, 0.4)), 0.7);
    }
}

void draw_statue(cairo_t* cr, const Frame& f) {
    placed(cr, f, 1288, 400, 0.45, [&](cairo_t* c) {
        with_shadow(c, f, 4, 4, 4, 0.38, [&](cairo_t* p) { paint_owl(p, f); });
    });
}

// ---------------------------------------------------------------------------
// The pearl (42 x 42): creamy white with a moon-blue sheen and a glint.

void draw_pearl(cairo_t* cr, const Frame& f) {
    const double c = f.w / 2.0, r = f.w / 2.0 - 2.2;
    const PathFn ball = [=](cairo_t* p) { circle(p, c, c, r); };
    Pattern g(cairo_pattern_create_radial(c - r * 0.35, c - r * 0.4, r * 0.05, c, c, r));
    add_stop(g.get(), 0.0, mix(pal::card_cream, kWhite, 0.6));
    add_stop(g.get(), 0.45, pal::card_cream);
    add_stop(g.get(), 0.8, mix(pal::parchment, pal::mist, 0.5));
    add_stop(g.get(), 1.0, mix(pal::mist, pal::indigo, 0.35));
    fill_with(cr, ball, g.get());
    // The moon-blue sheen round its lower right, a blush of heather, the glint.
    clip_to(cr, ball);
    Pattern moon(cairo_pattern_create_radial(c + r * 0.5, c + r * 0.55, 0, c + r * 0.5, c + r * 0.55, r * 0.9));
    add_stop(moon.get(), 0.0, mix(pal::mist, rgb(0x9FC3E6), 0.5), 0.8);
    add_stop(moon.get(), 1.0, pal::mist, 0.0);
    cairo_set_source(cr, moon.get());
    cairo_paint(cr);
    cairo_restore(cr);
    sheen(cr, ball, c + r * 0.1, c + r * 0.05, r * 0.5, 0.18, pal::heather);
    sheen(cr, ball, c - r * 0.38, c - r * 0.42, r * 0.42, 0.85);
    outline(cr, ball, 2.2);
    glint(cr, c - r * 0.4, c - r * 0.45, r * 0.42, 0.95);
}

// ---------------------------------------------------------------------------
// Leaves and pots.

// An ivy leaf of five pointed lobes, `s` long, its stalk at (0, 0) and its tip up.
void ivy_leaf_path(cairo_t* cr, double s) {
    static constexpr Pt kShape[] = {{0, -0.08},    {-0.34, -0.02}, {-0.55, -0.3}, {-0.38, -0.44}, {-0.48, -0.7},
                                    {-0.17, -0.66}, {0, -1.0},      {0.17, -0.66}, {0.48, -0.7},   {0.38, -0.44},
                                    {0.55, -0.3},   {0.34, -0.02}};
    std::array<Pt, std::size(kShape)> p{};
    for (std::size_t i = 0; i < p.size(); ++i) p[i] = kShape[i] * s;
    cairo_new_sub_path(cr);
    smooth_closed(cr, p, 0.72);
}

const Tone kIvyTones[] = {
    kLeaf,
    {mix(pal::moor, pal::mist, 0.35), mix(pal::moor, pal::teal, 0.35), mix(pal::teal, pal::ink, 0.5)},
    {mix(pal::moor, pal::gold_light, 0.4), mix(pal::moor, pal::gold, 0.15), mix(pal::moor, pal::ink, 0.45)},
    {mix(pal::teal, pal::mist, 0.4), mix(pal::teal, pal::moor, 0.5), mix(pal::teal, pal::suit_black, 0.5)},
};

// One ivy leaf on its stalk at `at`, its tip towards `angle`.
void ivy_leaf(cairo_t* cr, Pt at, double angle, double size, int shade, double inkw = 1.4) {
    const PathFn lf = [=](cairo_t* c) {
        cairo_save(c);
        cairo_translate(c, at.x, at.y);
        cairo_rotate(c, angle + kPi / 2);
        ivy_leaf_path(c, size);
        cairo_restore(c);
    };
    const Pt mid = at + toward(angle) * (size * 0.5);
    lit(cr, lf, kIvyTones[shade % 4], mid.x, mid.y, size * 0.75);
    // The pale veins from the stalk.
    cairo_new_path(cr);
    for (const double da : {0.0, -0.75, 0.75}) {
        const Pt tip = at + toward(angle + da) * (size * (da == 0 ? 0.8 : 0.45));
        line(cr, at + toward(angle) * (size * 0.08), tip);
    }
    stroke_in(cr, 1.0, mix(pal::gold_light, pal::moor, 0.35), 0.6);
    outline(cr, lf, inkw, 0.95);
}

// A long leaf along a curve from `base` through `ctrl` to `tip`, `w` wide at its widest.
PathFn blade(Pt base, Pt ctrl, Pt tip, double w) {
    return [=](cairo_t* c) {
        constexpr int kN = 14;
        std::array<Pt, 2 * kN> pts{};
        for (int i = 0; i < kN; ++i) {
            const double t = (i + 0.5) / kN;
            const Pt p = between(between(base, ctrl, t), between(ctrl, tip, t), t);
            const Pt d = (between(ctrl, tip, t) - between(base, ctrl, t));
            const double len = std::max(1e-6, std::hypot(d.x, d.y));
            const Pt n{-d.y / len, d.x / len};
            const double half = w * 0.5 * std::pow(std::sin(kPi * std::min(1.0, t * 1.15)), 0.7) + 0.6;
            pts[static_cast<std::size_t>(i)] = p + n * half;
            pts[static_cast<std::size_t>(2 * kN - 1 - i)] = p - n * half;
        }
        cairo_new_sub_path(c);
        cairo_move_to(c, base.x, base.y);
        for (std::size_t i = 0; i < pts.size(); ++i) {
            if (i == kN) cairo_line_to(c, tip.x, tip.y);
            cairo_line_to(c, pts[i].x, pts[i].y);
        }
        cairo_close_path(c);
    };
}

void blade_leaf(cairo_t* cr, Pt base, Pt ctrl, Pt tip, double w, const Tone& t) {
    const PathFn lf = blade(base, ctrl, tip, w);
    const Pt mid = between(between(base, ctrl, 0.5), between(ctrl, tip, 0.5), 0.5);
    lit(cr, lf, t, mid.x, mid.y, std::hypot(tip.x - base.x, tip.y - base.y) * 0.55);
    cairo_new_path(cr);
    cairo_move_to(cr, base.x, base.y);
    cairo_curve_to(cr, base.x + (ctrl.x - base.x) * 2 / 3, base.y + (ctrl.y - base.y) * 2 / 3,
                   tip.x + (ctrl.x - tip.x) * 2 / 3, tip.y + (ctrl.y - tip.y) * 2 / 3, tip.x, tip.y);
    stroke_in(cr, 1.2, mix(pal::gold_light, pal::moor, 0.4), 0.7);
    outline(cr, lf, 1.9);
}

// A clay pot: its rim at `rim` (top), `top` wide, narrowing to `bottom` wide at `foot`.
void clay_pot(cairo_t* cr, const Frame& f, double cx, double rim, double top, double bottom, double foot,
              std::uint32_t seed) {
    const PathFn body = [=](cairo_t* c) {
        poly(c, {{cx - top / 2 + 4, rim + 10}, {cx + top / 2 - 4, rim + 10}, {cx + bottom / 2, foot},
                 {cx - bottom / 2, foot}});
    };
    solid(cr, f, body, kClay, cx - top / 2, rim + 10, cx + top / 2, foot, seed, 2.4);
    clip_to(cr, body);
    line(cr, {cx - top / 2, rim + 24}, {cx + top / 2, rim + 24});
    stroke_in(cr, 2, pal::ink, 0.35);
    cairo_restore(cr);
    const PathFn lip = [=](cairo_t* c) { rounded_rect(c, cx - top / 2, rim, top, 12, 3); };
    solid(cr, f, lip, kClay, cx - top / 2, rim, cx + top / 2, rim + 12, seed + 1, 2.4);
}

// plant1 (130 x 200) at (190,718): a pot of broad leaves on the floor, one of them lying
// over the pearl behind it.
void paint_plant1(cairo_t* cr, const Frame& f) {
    constexpr Pt kBase{52, 142};
    // The pot's shade on the floor.
    drop_shadow(cr, f.w, f.h, [](cairo_t* c) { oval(c, 58, 194, 36, 5); }, 6, 0, 4, 0.45);
    const Tone dark{kLeaf.base, mix(pal::moor, pal::teal, 0.45), mix(pal::teal, pal::ink, 0.55)};
    struct L {
        Pt ctrl, tip;
        double w;
        bool deep;
    };
    static const L kLeaves[] = {
        {{30, 120}, {2, 40}, 19, true},    {{44, 70}, {30, 2}, 18, true},     {{60, 60}, {64, 2}, 17, true},
        {{22, 130}, {0, 164}, 17, false},  {{56, 46}, {108, 10}, 18, true},   {{96, 132}, {128, 108}, 17, true},
        {{30, 96}, {4, 88}, 17, false},    {{44, 90}, {66, 76}, 19, false},   {{100, 122}, {128, 152}, 16, false},
        {{40, 112}, {72, 104}, 15, false}, {{18, 70}, {14, 20}, 16, false},   {{56, 104}, {74, 88}, 13, false},   {{84, 130}, {118, 142}, 15, false},
    };
    for (const L& l : kLeaves) blade_leaf(cr, kBase, l.ctrl, l.tip, l.w, l.deep ? dark : kLeaf);
    clay_pot(cr, f, 56, 136, 72, 52, 194, 3101);
}

void draw_plant1(cairo_t* cr, const Frame& f) {
    placed(cr, f, 190, 718, 0.55, [&](cairo_t* c) { paint_plant1(c, f); });
}

// plant2 (150 x 180) at (914,832): a fern in a pot, its right-hand fronds over the left
// of the shears.
void frond(cairo_t* cr, Pt base, double angle, double len, double droop, const Tone& t, std::uint32_t seed) {
    const Pt d = toward(angle);
    const Pt tip = base + d * len + Pt{0, droop};
    const Pt ctrl = base + d * (len * 0.55) + Pt{0, -len * 0.12};
    auto at = [&](double u) { return between(between(base, ctrl, u), between(ctrl, tip, u), u); };
    Dice dice(seed);
    struct Pinna {
        Pt a, b;
        double w;
    };
    std::vector<Pinna> pinnae;
    for (double u = 0.12; u < 0.97; u += 0.07) {
        const Pt p = at(u), q = at(std::min(1.0, u + 0.02));
        const double ang = std::atan2(q.y - p.y, q.x - p.x);
        const double l = (4 + 15 * std::sqrt(1 - u)) * dice.range(0.85, 1.1);
        for (const double s : {-1.0, 1.0})
            pinnae.push_back({p, p + toward(ang + s * 1.0) * l, 2.6 + 2.2 * (1 - u)});
    }
    // Ink first round the whole frond, then the green over it, so it reads as one.
    for (const Pinna& pn : pinnae) {
        capsule(cr, pn.a, pn.b, pn.w + 1.3, 1.0 + 1.3);
        fill_in(cr, pal::ink);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, base.x, base.y);
    cairo_curve_to(cr, base.x + (ctrl.x - base.x) * 2 / 3, base.y + (ctrl.y - base.y) * 2 / 3,
                   tip.x + (ctrl.x - tip.x) * 2 / 3, tip.y + (ctrl.y - tip.y) * 2 / 3, tip.x, tip.y);
    stroke_in(cr, 4.6, pal::ink);
    for (const Pinna& pn : pinnae) {
        const PathFn pf = [pn](cairo_t* c) { capsule(c, pn.a, pn.b, pn.w, 1.0); };
        const Pt m = between(pn.a, pn.b, 0.5);
        lit(cr, pf, t, m.x, m.y, 10);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, base.x, base.y);
    cairo_curve_to(cr, base.x + (ctrl.x - base.x) * 2 / 3, base.y + (ctrl.y - base.y) * 2 / 3,
                   tip.x + (ctrl.x - tip.x) * 2 / 3, tip.y + (ctrl.y - tip.y) * 2 / 3, tip.x, tip.y);
    stroke_in(cr, 2.0, mix(pal::moor, pal::gold_dark, 0.5));
}

void paint_fern(cairo_t* cr, const Frame& f) {
    constexpr Pt kBase{66, 122};
    drop_shadow(cr, f.w, f.h, [](cairo_t* c) { oval(c, 70, 174, 34, 5); }, 6, 0, 4, 0.45);
    const Tone deep{kLeaf.base, mix(pal::moor, pal::teal, 0.45), mix(pal::teal, pal::ink, 0.55)};
    const Tone fresh{mix(pal::moor, pal::gold_light, 0.5), mix(pal::moor, pal::gold_light, 0.15), pal::moor};
    struct F {
        double angle, len, droop;
        bool back;
    };
    static const F kFronds[] = {
        {-1.75, 92, -4, true},  {-1.25, 96, 0, true},  {-2.3, 84, 14, true},  {-0.75, 90, 10, true},
        {-2.85, 70, 40, false}, {-0.28, 88, 24, false}, {-1.5, 70, 0, false},  {-2.0, 74, 16, false},
        {-0.95, 80, 12, false}, {-0.05, 70, 34, false}, {-3.05, 56, 44, false},
    };
    std::uint32_t seed = 3201;
    for (const F& fr : kFronds) frond(cr, kBase, fr.angle, fr.len, fr.droop, fr.back ? deep : fresh, seed++);
    clay_pot(cr, f, 66, 116, 70, 50, 174, 3202);
}

void draw_fern(cairo_t* cr, const Frame& f) {
    placed(cr, f, 914, 832, 0.55, [&](cairo_t* c) { paint_fern(c, f); });
}

// ---------------------------------------------------------------------------
// The ivy over the side door (348 x 326 at (244,410), the door at (108,82)-(210,322) of the
// picture). One plan of vines and leaves for all three layers: each leaf and vine has a
// number that says how long it lasts, ivy1 shows all of them, ivy2 and ivy3 fewer, with the
// stubs of the vines cut away. Each layer then fills the door with leaves until they hide
// as much of it as the layer should: all of it, most of it, more than half.

constexpr double kIvyDoorL = 108, kIvyDoorT = 82, kIvyDoorR = 210, kIvyDoorB = 322;

struct Vine {
    std::vector<Pt> pts;
    double keep;   // the vine lasts while the layer's bar is below this
    double width;
};
struct IvyLeaf {
    Pt at;
    double angle, size, keep;
    int shade;
};
struct IvyPlan {
    std::vector<Vine> vines;
    std::vector<IvyLeaf> leaves;
};

// A vine growing from `from` towards `heading`, wandering, drawn towards the door.
void grow_vine(IvyPlan& plan, Dice& dice, Pt from, double heading, int steps, double keep, double width, int depth) {
    Vine v{{from}, keep, width};
    Pt p = from;
    double a = heading;
    int side = dice.next() < 0.5 ? -1 : 1;
    for (int i = 0; i < steps; ++i) {
        const Pt pull = Pt{160, 196} - p;
        const double want = std::atan2(pull.y, pull.x);
        double turn = std::remainder(want - a, 2 * kPi);
        a += dice.range(-0.38, 0.38) + 0.08 * turn;
        const double step = dice.range(9, 13);
        p = p + toward(a) * step;
        p.x = std::clamp(p.x, 3.0, 345.0);
        p.y = std::clamp(p.y, 3.0, 323.0);
        v.pts.push_back(p);
        // Leaves along it, by turns on either side, smaller towards the tip.
        const double taper = 1 - 0.45 * i / std::max(1, steps);
        double la = a + side * dice.range(1.0, 1.7);
        la += 0.25 * std::remainder(kPi / 2 - la, 2 * kPi);  // leaves hang a little
        plan.leaves.push_back({p, la, dice.range(17, 26) * taper, std::min(keep, dice.next()), dice.below(4)});
        side = -side;
        if (dice.next() < 0.35) {
            const double lb = a + side * dice.range(0.8, 1.9);
            plan.leaves.push_back({p + toward(a) * (step * 0.5), lb, dice.range(15, 23) * taper,
                                   std::min(keep, dice.next()), dice.below(4)});
        }
        if (depth < 2 && i > 2 && dice.next() < 0.13)
            grow_vine(plan, dice, p, a + (dice.next() < 0.5 ? -1 : 1) * dice.range(0.7, 1.2),
                      std::max(4, steps / 2 - dice.below(4)), std::min(keep, dice.next() * 1.4), width * 0.7,
                      depth + 1);
    }
    plan.vines.push_back(std::move(v));
}

const IvyPlan& ivy_plan() {
    static const IvyPlan plan = [] {
        IvyPlan p;
        Dice dice(4001);
        struct Source {
            Pt at;
            double heading;
            int steps;
            double keep;
        };
        // From the floor, from the wall at either side, and down from the window sill above.
        static const Source kSources[] = {
            {{30, 326}, -1.9, 26, 0.95},  {{118, 326}, -1.5, 30, 0.98}, {{196, 326}, -1.7, 30, 0.96},
            {{262, 326}, -1.3, 24, 0.7},  {{330, 320}, -2.0, 22, 0.5},  {{0, 120}, 0.3, 22, 0.6},
            {{0, 236}, -0.2, 18, 0.45},   {{108, 0}, 1.4, 26, 0.85},    {{226, 0}, 1.8, 26, 0.8},
            {{345, 90}, 2.9, 22, 0.55},   {{345, 220}, 3.3, 18, 0.4},   {{160, 326}, -1.6, 22, 0.3},
        };
        for (const Source& s : kSources) grow_vine(p, dice, s.at, s.heading, s.steps, s.keep, 4.2, 0);
        return p;
    }();
    return plan;
}

// The bar a vine's or a leaf's `keep` must pass to show in layer 1, 2, 3.
double ivy_bar(int layer) { return layer == 1 ? 0.0 : layer == 2 ? 0.26 : 0.48; }

void vine_stroke(cairo_t* cr, std::span<const Pt> pts, double width) {
    cairo_new_path(cr);
    smooth_open(cr, pts);
    stroke_in(cr, width + 2.6, pal::ink);
    cairo_new_path(cr);
    smooth_open(cr, pts);
    stroke_in(cr, width, mix(pal::gold_dark, pal::moor, 0.35));
    cairo_new_path(cr);
    smooth_open(cr, pts);
    cairo_save(cr);
    cairo_translate(cr, -width * 0.2, -width * 0.2);
    stroke_in(cr, width * 0.35, mix(pal::parchment_shadow, pal::moor, 0.3), 0.7);
    cairo_restore(cr);
}

// The share of the door's points that leaves hide.
double door_cover(cairo_surface_t* s) {
    Pixels px(s);
    int hit = 0, all = 0;
    for (int y = static_cast<int>(kIvyDoorT) + 1; y < kIvyDoorB; y += 3)
        for (int x = static_cast<int>(kIvyDoorL) + 1; x < kIvyDoorR; x += 3) {
            ++all;
            if (px.alpha(x, y) > 0.6) ++hit;
        }
    return static_cast<double>(hit) / all;
}

void paint_ivy(cairo_t* cr, const Frame& f) {
    const int layer = std::clamp(f.variant, 1, 3);
    const double bar = ivy_bar(layer);
    const IvyPlan& plan = ivy_plan();
    Surface s = make_surface(f.w, f.h);
    {
        Cairo c = make_cairo(s.get());
        cairo_t* p = c.get();
        for (const Vine& v : plan.vines) {
            if (v.keep > bar) {
                vine_stroke(p, v.pts, v.width);
            } else if (v.pts.size() > 3) {
                // What the shears left: a stub with a pale cut end.
                const std::size_t n = std::max<std::size_t>(2, v.pts.size() / 5);
                const std::span<const Pt> stub(v.pts.data(), n);
                vine_stroke(p, stub, v.width);
                const Pt e = v.pts[n - 1];
                circle(p, e.x, e.y, v.width * 0.6 + 0.5);
                fill_in(p, pal::parchment_deep);
                circle(p, e.x, e.y, v.width * 0.6 + 0.5);
                stroke_in(p, 1.2, pal::ink);
            }
        }
        for (const IvyLeaf& l : plan.leaves)
            if (l.keep > bar) ivy_leaf(p, l.at, l.angle, l.size, l.shade);
    }
    // Fill the door: a leaf wherever the door still shows through, in a fixed order, until
    // enough of it is hidden.
    const double want = layer == 1 ? 0.995 : layer == 2 ? 0.86 : 0.64;
    Dice dice(4100 + static_cast<std::uint32_t>(layer));
    for (int round = 0; round < 60 && door_cover(s.get()) < want; ++round) {
        std::vector<Pt> bare;
        {
            Pixels px(s.get());
            for (int y = static_cast<int>(kIvyDoorT) + 2; y < kIvyDoorB; y += 6)
                for (int x = static_cast<int>(kIvyDoorL) + 2; x < kIvyDoorR; x += 6)
                    if (px.alpha(x, y) < 0.6) bare.push_back({x + 0.5, y + 0.5});
        }
        if (bare.empty()) break;
        Cairo c = make_cairo(s.get());
        const int n = layer == 1 ? 12 : 3;
        for (int i = 0; i < n && !bare.empty(); ++i) {
            const std::size_t k = static_cast<std::size_t>(dice.below(static_cast<int>(bare.size())));
            const Pt at = bare[k];
            bare.erase(bare.begin() + static_cast<std::ptrdiff_t>(k));
            const double a = -kPi / 2 + dice.range(-1.4, 1.4);
            const double size = layer == 1 ? dice.range(19, 27) : dice.range(17, 23);
            ivy_leaf(c.get(), at - toward(a) * (size * 0.45), a, size, dice.below(4));
        }
    }
    with_shadow(cr, f, 4, 5, 4, 0.4, [&](cairo_t* p) { paint_surface(p, s.get()); });
}

void draw_ivy(cairo_t* cr, const Frame& f) {
    placed(cr, f, 244, 410, 0.5, [&](cairo_t* c) { paint_ivy(c, f); });
}

// ---------------------------------------------------------------------------
// The side door open (102 x 240 at (352,492)): a narrow stair winding up, lit from above,
// the leaf swung in against the left.

void paint_dooropen(cairo_t* cr, const Frame& f) {
    const PathFn arch = [](cairo_t* c) { arch_path(c, 51, 51, 51, 240); };
    graded(cr, arch, {0, 0}, mix(pal::ink, pal::gold_dark, 0.35), {0, 240}, mix(pal::suit_black, pal::ink, 0.5));
    clip_to(cr, arch);
    // The far wall of the stair, stone, warm from a light upstairs.
    for (double jy = 22; jy < 150; jy += 24) {
        line(cr, {0, jy}, {102, jy});
        for (double jx = (static_cast<int>(jy) % 48 == 22 ? 20 : 44); jx < 102; jx += 50) line(cr, {jx, jy}, {jx, jy + 24});
    }
    stroke_in(cr, 1.2, pal::ink, 0.45);
    grain_in(cr, f, arch, 0.15, 3, 5002);
    soft_glow(cr, 64, 44, 90, pal::amber, 0.55, {0.25, 0.6, 0.6, 0.2});
    // The steps rising away to the right, each higher and smaller, nearer the light.
    double y = 240;
    for (int k = 0; k < 10; ++k) {
        const double rise = 24 * std::pow(0.86, k), tread = 7 * std::pow(0.86, k);
        const double x0 = 14 + k * 4.5;
        const double warm = 0.25 + 0.07 * k;
        const PathFn riser = box(x0, y - rise + tread, 102, y);
        const PathFn top = box(x0, y - rise, 102, y - rise + tread);
        graded(cr, riser, {x0, 0}, scaled(mix(kPale.base, pal::amber, 0.2), warm), {102, 0},
               scaled(kPale.dark, warm * 0.7));
        graded(cr, top, {x0, 0}, scaled(mix(kPale.light, pal::amber, 0.35), warm + 0.2), {102, 0},
               scaled(kPale.base, warm + 0.05));
        line(cr, {x0, y - rise}, {102, y - rise});
        stroke_in(cr, 1.2, pal::ink, 0.8);
        line(cr, {x0, y - rise + tread}, {102, y - rise + tread});
        stroke_in(cr, 1.0, pal::ink, 0.6);
        y -= rise;
    }
    // The curved wall of the stair on the right, in shade.
    const PathFn wall = [](cairo_t* c) {
        cairo_move_to(c, 102, 0);
        cairo_curve_to(c, 86, 60, 84, 150, 92, 240);
        cairo_line_to(c, 110, 240);
        cairo_line_to(c, 110, 0);
        cairo_close_path(c);
    };
    graded(cr, wall, {84, 0}, mix(pal::ink, pal::gold_dark, 0.2), {102, 0}, pal::suit_black);
    outline(cr, wall, 1.6, 0.7);
    // The leaf, open into the stair against the left jamb: plank ends, its iron straps.
    const PathFn leaf = [](cairo_t* c) { poly(c, {{0, 40}, {17, 26}, {17, 236}, {0, 240}}); };
    graded(cr, leaf, {0, 0}, kDarkOak.base, {17, 0}, kDarkOak.dark);
    wood_lines(cr, leaf, true, pal::ink, 0.5, 5001, 3);
    for (const double sy : {78.0, 198.0}) {
        poly(cr, {{0, sy - 4}, {17, sy - 6}, {17, sy + 3}, {0, sy + 5}});
        fill_in(cr, kIron.base);
    }
    outline(cr, leaf, 1.8);
    cairo_restore(cr);
    inner_shadow(cr, f, arch, 0.7, 6);
    outline(cr, arch, 2.6);
}

void draw_dooropen(cairo_t* cr, const Frame& f) {
    placed(cr, f, 352, 492, 0.7, [&](cairo_t* c) { paint_dooropen(c, f); });
}

// ---------------------------------------------------------------------------
// The drawer (80 x 40): an open wooden box seen from above, its handle on its right end,
// which is its front: it slides out of the cabinet to the right. Its floor, where the key
// lies, is at (6,4)-(68,27).

void paint_drawer(cairo_t* cr, const Frame& f) {
    // The inside: the back wall's inner face, the floor in shade under the near side.
    const PathFn inside = box(2, 2, 70, 28);
    graded(cr, inside, {0, 2}, mix(kOak.base, pal::ink, 0.55), {0, 28}, mix(kOak.base, pal::ink, 0.3));
    wood_lines(cr, inside, false, pal::ink, 0.3, 5101, 4);
    const PathFn back = box(2, 3, 70, 9);
    graded(cr, back, {0, 3}, mix(kOak.base, pal::ink, 0.2), {0, 9}, mix(kOak.base, pal::ink, 0.45));
    line(cr, {4, 9}, {70, 9});
    stroke_in(cr, 1.0, pal::ink, 0.6);
    inner_shadow(cr, f, inside, 0.6, 3);
    // The rims on top of the sides, the near side's face.
    const PathFn rim = box(1, 1, 71, 4);
    graded(cr, rim, {0, 1}, kOak.light, {0, 4}, kOak.base);
    const PathFn near_rim = box(1, 26, 71, 29);
    graded(cr, near_rim, {0, 26}, mix(kOak.light, kWhite, 0.2), {0, 29}, kOak.light);
    const PathFn near = box(1, 29, 71, 39);
    graded(cr, near, {0, 29}, kOak.light, {0, 39}, kOak.dark);
    wood_lines(cr, near, false, pal::ink, 0.35, 5102, 3);
    outline(cr, near, 1.8);
    outline(cr, near_rim, 1.2, 0.8);
    const PathFn left = box(1, 1, 5, 39);
    graded(cr, left, {1, 0}, kOak.base, {5, 0}, kOak.dark);
    // The front at the right end, a little proud, with a brass knob.
    const PathFn front = box(68, 0, 76, 40);
    graded(cr, front, {68, 0}, kOak.light, {76, 0}, kOak.dark);
    wood_lines(cr, front, true, pal::ink, 0.35, 5103, 3);
    outline(cr, front, 2.0);
    const PathFn knob = [](cairo_t* c) { circle(c, 76, 21, 3.6); };
    lit(cr, knob, kBrass, 76, 21, 4);
    outline(cr, knob, 1.4);
    cairo_new_path(cr);
    rect_path(cr, 1, 1, 71, 39);
    stroke_in(cr, 2.0, pal::ink);
}

void draw_drawer(cairo_t* cr, const Frame& f) {
    placed(cr, f, 1408, 770, 0.55, [&](cairo_t* c) { paint_drawer(c, f); });
}

// ---------------------------------------------------------------------------
// The brass key: 60 x 30 as carried (variant 1), 40 x 20 lying in the drawer (variant 2),
// its bow on the left.

void paint_key(cairo_t* cr) {
    const PathFn bow = [](cairo_t* c) {
        circle(c, 13, 15, 11);
        circle(c, 4.5, 15, 3.5);
    };
    const PathFn hole = [](cairo_t* c) { circle(c, 13, 15, 4.2); };
    const PathFn stem = [](cairo_t* c) {
        rounded_rect(c, 22, 12.5, 34, 5.5, 2.5);
        rounded_rect(c, 24, 10, 5, 10, 2);
        poly(c, {{44, 17}, {56, 17}, {56, 26}, {52, 26}, {52, 22}, {48, 22}, {48, 26}, {44, 26}});
    };
    // One ink edge round the whole key, then its brass, then the hole in the bow.
    cairo_new_path(cr);
    bow(cr);
    stroke_in(cr, 4.4, pal::ink);
    cairo_new_path(cr);
    stem(cr);
    stroke_in(cr, 4.4, pal::ink);
    lit(cr, stem, kBrass, 38, 16, 22);
    lit(cr, bow, kBrass, 12, 14, 14);
    cairo_new_path(cr);
    hole(cr);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_restore(cr);
    outline(cr, hole, 1.8);
    circle(cr, 13, 15, 7.5);
    stroke_in(cr, 1.0, pal::gold_dark, 0.7);
    rounded_rect(cr, 28, 13, 24, 1.6, 0.8);
    fill_in(cr, kWhite, 0.55);
    glint(cr, 9, 9, 3.5, 0.9);
}

void draw_key(cairo_t* cr, const Frame& f) {
    const double k = f.w / 60.0;
    Surface s = make_surface(f.w, f.h);
    {
        Cairo c = make_cairo(s.get());
        cairo_scale(c.get(), k, k);
        paint_key(c.get());
    }
    paint_surface(cr, s.get());
}

// ---------------------------------------------------------------------------
// The garden shears (92 x 120): leaning blades up, open, the grips of wood below.

void paint_shears(cairo_t* cr, const Frame& f) {
    constexpr Pt kPivot{46, 62};
    const Tone steel{mix(pal::mist, kWhite, 0.45), mix(pal::stone, pal::mist, 0.4), mix(pal::stone, pal::indigo, 0.45)};
    // A blade from the pivot to its point: broad at the heel, its cutting edge straight.
    auto blade_path = [](Pt heel, Pt point, double w) {
        return [=](cairo_t* c) {
            const Pt d = point - heel;
            const double len = std::hypot(d.x, d.y);
            const Pt n{-d.y / len, d.x / len};
            cairo_new_sub_path(c);
            cairo_move_to(c, heel.x + n.x * w, heel.y + n.y * w);
            cairo_curve_to(c, heel.x + d.x * 0.5 + n.x * w * 1.05, heel.y + d.y * 0.5 + n.y * w * 1.05,
                           point.x + n.x * w * 0.3 - d.x * 0.08, point.y + n.y * w * 0.3 - d.y * 0.08, point.x, point.y);
            cairo_line_to(c, heel.x - n.x * w * 0.45, heel.y - n.y * w * 0.45);
            cairo_close_path(c);
        };
    };
    const PathFn blade_a = blade_path(kPivot + Pt{3, 6}, {5, 3}, 15);
    const PathFn blade_b = blade_path(kPivot + Pt{-3, 6}, {88, 4}, -15);
    // The handles: a short iron tang and a long turned grip of wood with a ferrule.
    struct Grip {
        Pt a, b;
    };
    const Grip grips[] = {{{40, 72}, {9, 112}}, {{52, 72}, {83, 112}}};
    auto handle = [&](const Grip& g) {
        const Pt mid = between(g.a, g.b, 0.22);
        const PathFn tang = [=](cairo_t* c) { capsule(c, kPivot, mid, 4.5, 4); };
        solid(cr, f, tang, steel, std::min(kPivot.x, mid.x), kPivot.y, std::max(kPivot.x, mid.x), mid.y, 6001, 2.2);
        const PathFn grip = [=](cairo_t* c) { capsule(c, mid, g.b, 8, 9.5); };
        solid(cr, f, grip, kOak, std::min(mid.x, g.b.x), mid.y, std::max(mid.x, g.b.x), g.b.y, 6002, 2.4);
        wood_lines(cr, grip, false, pal::ink, 0.3, 6003, 3);
        const Pt fe = between(mid, g.b, 0.2);
        const PathFn ferrule = [=](cairo_t* c) { capsule(c, mid, fe, 8.6, 8.8); };
        solid(cr, f, ferrule, tone_of(mix(pal::gold, pal::stone, 0.45), 0.4, 0.5), mid.x - 9, mid.y - 9, fe.x + 9,
              fe.y + 9, 6004, 2.0);
    };
    handle(grips[0]);
    solid(cr, f, blade_a, steel, 8, 4, 48, 68, 6005, 2.4);
    sheen(cr, blade_a, 24, 30, 12, 0.5);
    handle(grips[1]);
    solid(cr, f, blade_b, steel, 44, 6, 86, 68, 6006, 2.4);
    sheen(cr, blade_b, 62, 30, 12, 0.45);
    // The bright cutting edges and the pivot bolt.
    line(cr, kPivot + Pt{1, 4}, {12, 8});
    stroke_in(cr, 1.2, kWhite, 0.7);
    line(cr, kPivot + Pt{-1, 4}, {82, 9});
    stroke_in(cr, 1.2, kWhite, 0.7);
    const PathFn bolt = [=](cairo_t* c) { circle(c, kPivot.x, kPivot.y + 4, 5.5); };
    solid(cr, f, bolt, kBrass, kPivot.x - 6, kPivot.y - 2, kPivot.x + 6, kPivot.y + 10, 6007, 1.8);
    glint(cr, 30, 22, 4, 0.8);
}

void draw_scissors(cairo_t* cr, const Frame& f) {
    placed(cr, f, 1030, 820, 0.8, [&](cairo_t* c) {
        with_shadow(c, f, 3, 3, 2, 0.3, [&](cairo_t* p) { paint_shears(p, f); });
    });
}

// ---------------------------------------------------------------------------
// Hobb's map of the moor (136 x 92): a parchment sheet pinned up at its top corners, drawn
// with hills, the river, a road, woods, the tower and a red cross. No words.

void paint_map(cairo_t* cr, const Frame& f) {
    const PathFn sheet = [](cairo_t* c) {
        cairo_move_to(c, 5, 6);
        cairo_curve_to(c, 40, 3, 90, 8, 131, 5);
        cairo_curve_to(c, 129, 30, 133, 60, 130, 78);
        cairo_curve_to(c, 126, 82, 122, 86, 118, 88);
        cairo_curve_to(c, 80, 85, 40, 89, 6, 87);
        cairo_curve_to(c, 8, 60, 3, 30, 5, 6);
        cairo_close_path(c);
    };
    drop_shadow(cr, f.w, f.h, sheet, 3, 3, 2, 0.5);
    lit(cr, sheet, kParch, 60, 40, 90);
    grain_in(cr, f, sheet, 0.22, 3, 7001);
    clip_to(cr, sheet);
    // Foxing at the edges.
    Pattern edge(cairo_pattern_create_radial(68, 46, 30, 68, 46, 80));
    add_stop(edge.get(), 0.0, pal::parchment_shadow, 0.0);
    add_stop(edge.get(), 1.0, pal::parchment_shadow, 0.75);
    cairo_set_source(cr, edge.get());
    cairo_paint(cr);
    // The border.
    rect_path(cr, 11, 12, 125, 81);
    stroke_in(cr, 1.2, pal::ink, 0.6);
    // The river, winding down from the hills to the lower left.
    const std::array<Pt, 6> river{Pt{122, 18}, Pt{100, 30}, Pt{86, 26}, Pt{66, 44}, Pt{40, 52}, Pt{12, 74}};
    cairo_new_path(cr);
    smooth_open(cr, river);
    stroke_in(cr, 4.5, mix(pal::teal, pal::indigo, 0.3), 0.9);
    cairo_new_path(cr);
    smooth_open(cr, river);
    stroke_in(cr, 2.0, mix(pal::mist, pal::teal, 0.3));
    // The road, dashed, crossing the river by a bridge.
    const std::array<Pt, 5> road{Pt{14, 24}, Pt{36, 34}, Pt{58, 44}, Pt{82, 62}, Pt{112, 74}};
    cairo_new_path(cr);
    smooth_open(cr, road);
    const double dash[] = {4, 3};
    cairo_set_dash(cr, dash, 2, 0);
    stroke_in(cr, 1.6, pal::gold_dark);
    cairo_set_dash(cr, nullptr, 0, 0);
    rect_path(cr, 54, 40, 62, 47);
    stroke_in(cr, 1.4, pal::ink, 0.8);
    // Hills.
    for (const Pt h : {Pt{24, 44}, Pt{34, 40}, Pt{100, 46}, Pt{110, 50}, Pt{92, 50}}) {
        cairo_new_path(cr);
        cairo_move_to(cr, h.x - 7, h.y + 3);
        cairo_curve_to(cr, h.x - 4, h.y - 6, h.x + 4, h.y - 6, h.x + 7, h.y + 3);
        stroke_in(cr, 1.4, mix(pal::moor, pal::gold_dark, 0.4));
    }
    // Woods.
    for (const Pt t : {Pt{30, 64}, Pt{36, 68}, Pt{26, 70}, Pt{70, 22}, Pt{76, 18}, Pt{64, 18}}) {
        circle(cr, t.x, t.y, 3.3);
        fill_in(cr, mix(pal::moor, pal::teal, 0.2), 0.85);
        circle(cr, t.x, t.y, 3.3);
        stroke_in(cr, 0.8, pal::ink, 0.6);
    }
    // The tower.
    rect_path(cr, 44, 20, 50, 32);
    fill_in(cr, pal::stone);
    poly(cr, {{43, 20}, {51, 20}, {47, 13}});
    fill_in(cr, pal::heather);
    rect_path(cr, 44, 20, 50, 32);
    stroke_in(cr, 1, pal::ink, 0.8);
    // The cross where the way is, in red.
    line(cr, {94, 62}, {104, 72});
    line(cr, {104, 62}, {94, 72});
    stroke_in(cr, 3, pal::suit_red);
    // A little star for the north.
    star_path(cr, 116, 30, 6, 0.4);
    fill_in(cr, pal::gold_dark, 0.8);
    cairo_restore(cr);
    // The curled lower right corner and the pins.
    const PathFn curl = [](cairo_t* c) { poly(c, {{118, 88}, {130, 78}, {120, 80}}); };
    graded(cr, curl, {118, 78}, pal::parchment_shadow, {130, 88}, kParch.light);
    outline(cr, curl, 1.2, 0.8);
    outline(cr, sheet, 2.0);
    for (const double px : {14.0, 122.0}) {
        circle(cr, px, 11, 4);
        fill_in(cr, pal::ink);
        stud_dome(cr, px, 11, 3.2);
        cairo_new_path(cr);
    }
}

void draw_map(cairo_t* cr, const Frame& f) {
    placed(cr, f, 915, 540, 0.6, [&](cairo_t* c) { paint_map(c, f); });
}

// ---------------------------------------------------------------------------
// The window into the next room (198 x 120): an oak frame with two mullions and a transom,
// faintly tinted glass catching a reflection.

void paint_window(cairo_t* cr, const Frame& f) {
    constexpr double kFrame = 11;
    const double xs[] = {0, 66, 132, 198};
    constexpr double kTransom = 56;
    // The panes.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) {
            const double x0 = (i == 0 ? kFrame : xs[i] + 4), x1 = (i == 2 ? 198 - kFrame : xs[i + 1] - 4);
            const double y0 = j == 0 ? kFrame : kTransom + 4, y1 = j == 0 ? kTransom - 4 : 120 - kFrame - 3;
            const PathFn pane = box(x0, y0, x1, y1);
            graded(cr, pane, {x0, y0}, mix(pal::mist, pal::teal, 0.25), {x1, y1}, mix(pal::teal, pal::indigo, 0.3), 0.3);
            clip_to(cr, pane);
            // The reflection: two pale bands slanting across.
            for (const double off : {-10.0, 16.0}) {
                poly(cr, {{x0 + off + 10, y1}, {x0 + off + 22, y1}, {x0 + off + 52, y0}, {x0 + off + 40, y0}});
                fill_in(cr, kWhite, off < 0 ? 0.2 : 0.12);
            }
            cairo_restore(cr);
            inner_shadow(cr, f, pane, 0.45, 3);
        }
    // The frame: outer rails and stiles, the transom and mullions; a sill at the foot.
    const PathFn frame = [=](cairo_t* c) {
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        rect_path(c, 0, 0, 198, 120);
        rect_path(c, kFrame, kFrame, 198 - kFrame, 120 - kFrame - 3);
    };
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    graded(cr, frame, {0, 0}, kOak.light, {198, 120}, kOak.dark);
    wood_lines(cr, frame, false, pal::ink, 0.3, 8001, 3);
    cairo_restore(cr);
    const PathFn transom = box(kFrame - 1, kTransom - 4, 198 - kFrame + 1, kTransom + 4);
    graded(cr, transom, {0, kTransom - 4}, kOak.light, {0, kTransom + 4}, kOak.dark);
    outline(cr, transom, 1.6);
    for (const double mx : {xs[1], xs[2]}) {
        const PathFn mullion = box(mx - 4, kFrame - 1, mx + 4, 120 - kFrame - 2);
        graded(cr, mullion, {mx - 4, 0}, kOak.light, {mx + 4, 0}, kOak.dark);
        outline(cr, mullion, 1.6);
    }
    cairo_new_path(cr);
    rect_path(cr, kFrame, kFrame, 198 - kFrame, 120 - kFrame - 3);
    stroke_in(cr, 1.8, pal::ink);
    cairo_new_path(cr);
    rect_path(cr, 1.2, 1.2, 196.8, 118.8);
    stroke_in(cr, 2.4, pal::ink);
}

void draw_window(cairo_t* cr, const Frame& f) {
    placed(cr, f, 884, 527, 0.6, [&](cairo_t* c) { paint_window(c, f); });
}

}  // namespace

ProcGroup adventure_study_pictures() {
    return {__FILE__,
            {
                {.output = "adventure/1/bg.jpg", .w = kW, .h = kH, .draw = draw_bg},
                {.output = "adventure/1/dooropen.png", .w = 102, .h = 240, .draw = draw_dooropen},
                {.output = "adventure/1/ivy1.png", .w = 348, .h = 326, .draw = draw_ivy, .variant = 1},
                {.output = "adventure/1/ivy2.png", .w = 348, .h = 326, .draw = draw_ivy, .variant = 2},
                {.output = "adventure/1/ivy3.png", .w = 348, .h = 326, .draw = draw_ivy, .variant = 3},
                {.output = "adventure/1/statue.png", .w = 130, .h = 370, .draw = draw_statue},
                {.output = "adventure/1/pearl.png", .w = 42, .h = 42, .draw = draw_pearl},
                {.output = "adventure/1/plant1.png", .w = 130, .h = 200, .draw = draw_plant1},
                {.output = "adventure/1/drawer.png", .w = 80, .h = 40, .draw = draw_drawer},
                {.output = "adventure/1/key2.png", .w = 40, .h = 20, .draw = draw_key, .variant = 2},
                {.output = "adventure/1/key.png", .w = 60, .h = 30, .draw = draw_key, .variant = 1},
                {.output = "adventure/1/scissors.png", .w = 92, .h = 120, .draw = draw_scissors},
                {.output = "adventure/1/plant2.png", .w = 150, .h = 180, .draw = draw_fern},
                {.output = "adventure/1/map.png", .w = 136, .h = 92, .draw = draw_map},
                {.output = "adventure/1/window.png", .w = 198, .h = 120, .draw = draw_window},
            }};
}

}  // namespace bake
