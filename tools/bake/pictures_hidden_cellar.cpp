// Hidden-object scene 3, "The castle cellar": the vault under the castle on the last hill,
// its four layers and the twelve things hidden in it, each in the four frames of the little
// life it shows while it flies to the bar.
//
// The layers are 1920 x 1080, drawn at the centre of the screen in this order: bg.jpg,
// things 1..8, bg_c, things 9..12, bg_d. bg_b is loaded with them but not drawn here; it
// holds the cellar's dust, motes drifting in the moonbeam, for a screen that wants it.
//   bg.jpg  the vault itself, seen down its length: the back wall with the great tun and
//           its old tap, a barred window with the moon in it, a door at the top of a stone
//           stair that climbs the left wall, a rail of pegs with garlic, rope and herbs,
//           shelves of jars, wine racks along the right wall, the flagstone floor,
//           lanterns and the moonbeam;
//   bg_c    what stands in the middle of the floor: a stack of crates, grain sacks, a
//           basket of turnips, three barrels lying on a cradle;
//   bg_d    what is close to us: the front arch framing the picture, cobwebs in its
//           corners, an iron ring in its right pier, a heap of sacks at the lower left, a
//           barrel at the lower right with a lantern on it.
// Everything, the things excepted, is lit by one field of light (`light_at`): a cold,
// dim cellar night, warm pools round the lanterns and the door, the moonbeam slanting
// down to the right from the window, corners falling into deep shadow. A prop is painted
// in its own colours first, then that light is laid over it, so a barrel on the front
// layer and the wall behind it agree.
//
// The things (f<i><j>.png: thing i, frame j; frame 1 is the one that hides) are 80 x 80,
// the thing in the middle and about 40..60 px across, lit from the upper left with an ink
// rim and a soft shadow, each with a shape of its own:
//   1 a candle in an iron dish, its flame flickering;
//   2 a grey mouse, its long tail swishing;
//   3 a bat, its wings beating;
//   4 a spider on its thread, bobbing;
//   5 a small hand lantern, its light swelling and sinking;
//   6 a bottle of wine under red wax, bubbles rising in it;
//   7 a big iron key on its ring, swinging;
//   8 a round cheese with a wedge cut out, crumbs falling from a nibbled edge;
//   9 a round potion flask, fizzing;
//   10 a toad, puffing its throat;
//   11 a brass bell on a bracket, ringing;
//   12 a fairy in a jar, glowing.
// Their places are in assets/hiddenobject/3/positions.txt. A layer drawn after a thing may
// hide part of it, never most of it: the props of bg_c and bg_d and those places are made
// together, so when a prop moves here, look at the places again.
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
#include <string>
#include <vector>

#include "canvas_kit.h"
#include "image.h"
#include "figure.h"
#include "paint.h"
#include "pixel_field.h"
#include "procedural.h"
#include "scene_noise.h"

namespace bake {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr Rgb kWhite{1, 1, 1};
constexpr int kW = 1920;
constexpr int kH = 1080;

// ---------------------------------------------------------------------------
// Points and paths.

// The kit's polygon from a list, and here also from a span of points.
using bake::poly;
void poly(cairo_t* cr, std::span<const Pt> pts) {
    cairo_new_sub_path(cr);
    for (std::size_t i = 0; i < pts.size(); ++i) {
        if (i == 0) cairo_move_to(cr, pts[i].x, pts[i].y);
        else cairo_line_to(cr, pts[i].x, pts[i].y);
    }
    cairo_close_path(cr);
}

// ---------------------------------------------------------------------------
// Paint: tones lit from the upper left.


const Tone kBrass{mix(pal::gold_light, kWhite, 0.4), pal::gold, mix(pal::gold_dark, pal::ink, 0.2)};
const Tone kIron{mix(pal::mist, pal::stone, 0.35), mix(pal::stone, pal::suit_black, 0.35),
                 mix(pal::stone, pal::suit_black, 0.75)};
const Tone kWood{mix(pal::parchment_shadow, pal::amber, 0.3), mix(pal::gold_dark, pal::parchment_shadow, 0.45),
                 mix(pal::gold_dark, pal::ink, 0.6)};
const Tone kDarkWood{mix(pal::gold_dark, pal::parchment_shadow, 0.3), mix(pal::gold_dark, pal::ink, 0.45),
                     mix(pal::ink, pal::suit_black, 0.45)};
const Tone kCream{mix(pal::card_cream, kWhite, 0.3), pal::parchment, mix(pal::parchment_shadow, pal::gold_dark, 0.2)};
const Tone kSacking{mix(pal::parchment_deep, pal::card_cream, 0.3), mix(pal::parchment_shadow, pal::parchment_deep, 0.4),
                    mix(pal::parchment_shadow, pal::ink, 0.45)};
const Tone kStone{mix(pal::mist, pal::stone, 0.45), pal::stone, mix(pal::stone, pal::indigo, 0.55)};

// Wood: grain lines along the boards (`across` true for boards lying across, false for
// boards standing up) over whatever fill `shape` has, then a fine grain.
void wood_grain(cairo_t* cr, const Frame& f, const PathFn& shape, bool across, Rgb c, double alpha,
                std::uint32_t seed, double spacing = 4.0) {
    clip_to(cr, shape);
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
    Dice dice(seed);
    const double lo = across ? y0 : x0, hi = across ? y1 : x1, len0 = across ? x0 : y0, len1 = across ? x1 : y1;
    cairo_new_path(cr);
    for (double v = lo + dice.range(1, 3); v < hi; v += dice.range(spacing * 0.6, spacing * 1.3)) {
        const double phase = dice.range(0, 6), amp = dice.range(0.4, 1.8);
        for (double u = len0; u <= len1 + 3; u += 3) {
            const double w = v + amp * std::sin(u * 0.05 + phase);
            if (u == len0) cairo_move_to(cr, across ? u : w, across ? w : u);
            else cairo_line_to(cr, across ? u : w, across ? w : u);
        }
    }
    set_colour(cr, c, alpha);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    cairo_restore(cr);
    grain_in(cr, f, shape, 0.12, 4, seed + 1);
}

// ---------------------------------------------------------------------------
// The vault. We look down its length through the front arch, our eye at the height where
// its lines meet, (kVx, kVy). A point of the cellar is given by where it would lie on the
// back wall, (xb, yb), and by its depth d: kDeep on the back wall, less towards us. It
// shows at the scale kDeep / d about the meeting point.

constexpr double kVx = 960, kVy = 450;
constexpr double kBackL = 520, kBackR = 1400;    // the back wall's sides
constexpr double kFloorY = 770, kSpringY = 420;  // its foot, and where the vault springs
constexpr double kArchA = 440, kArchB = 290;     // the vault's half width and its rise
constexpr double kDeep = 900;
constexpr double kFrontD = kDeep / 1.84;  // the front arch
constexpr double kRibs[] = {760, 610};    // depths of the two ribs across the vault

Pt at(double xb, double yb, double d) {
    const double s = kDeep / d;
    return {kVx + (xb - kVx) * s, kVy + (yb - kVy) * s};
}

// The vault's curve at depth d: angle a from 0 (right springing) to pi (left); `inset`
// moves it inwards (back-wall px).
Pt vault_at(double a, double d, double inset = 0) {
    return at(kVx + (kArchA - inset) * std::cos(a), kSpringY - (kArchB - inset) * std::sin(a), d);
}

// The arch of the back wall: the top of the wall at x.
double back_arch_top(double x) {
    const double t = (x - kVx) / kArchA;
    if (std::abs(t) >= 1) return kSpringY;
    return kSpringY - kArchB * std::sqrt(1 - t * t);
}

// The outline of the vault's cross-section at depth d: walls and arch, as a path.
void section_path(cairo_t* cr, double d, double inset = 0) {
    cairo_new_sub_path(cr);
    const Pt fl = at(kBackL + inset, kFloorY + 400, d);
    cairo_move_to(cr, fl.x, fl.y);
    for (int i = 0; i <= 64; ++i) {
        const Pt p = vault_at(kPi - kPi * i / 64.0, d, inset);
        cairo_line_to(cr, p.x, p.y);
    }
    const Pt fr = at(kBackR - inset, kFloorY + 400, d);
    cairo_line_to(cr, fr.x, fr.y);
    cairo_close_path(cr);
}

enum class Face { back, left, right, floor, vault };

// What surface of the vault shows at a pixel: its face, coordinates along it (u across,
// v down or along the depth), its depth and how many of its units one pixel spans.
struct Spot {
    Face face;
    double u, v, d, px;
};

Spot locate(double x, double y) {
    if (y > kFloorY) {
        const double s = (y - kVy) / (kFloorY - kVy);
        const double xb = kVx + (x - kVx) / s;
        if (xb >= kBackL && xb <= kBackR) return {Face::floor, xb, kDeep / s, kDeep / s, std::max(1 / s, kDeep / ((kFloorY - kVy) * s * s))};
    }
    if (x < kBackL || x > kBackR) {
        const bool left = x < kBackL;
        const double s = left ? (kVx - x) / (kVx - kBackL) : (x - kVx) / (kBackR - kVx);
        const double yb = kVy + (y - kVy) / s;
        if (yb >= kSpringY)
            return {left ? Face::left : Face::right, kDeep / s, yb, kDeep / s, std::max(1 / s, kDeep / (kArchA * s * s))};
    } else if (y >= back_arch_top(x)) {
        return {Face::back, x, y, kDeep, 1.0};
    }
    double lo = 1, hi = 12;
    for (int i = 0; i < 36; ++i) {
        const double s = (lo + hi) / 2;
        const double ex = (x - kVx) / (kArchA * s), ey = (kVy + (kSpringY - kVy) * s - y) / (kArchB * s);
        (ex * ex + ey * ey > 1 ? lo : hi) = s;
    }
    const double s = (lo + hi) / 2;
    const double a = std::atan2((kVy + (kSpringY - kVy) * s - y) / kArchB, (x - kVx) / kArchA);
    return {Face::vault, a * (kArchA + kArchB) / 2, kDeep / s, kDeep / s, 1.6 / s};
}

// ---------------------------------------------------------------------------
// Light: one field for every layer. A cold dim night in the cellar, warm pools round the
// lanterns and the open door, the moon's patch on the floor, and the corners sinking into
// deep shadow. Props are painted in their own colours and multiplied by it.

struct Lamp {
    Pt at;
    double reach, power;
    Rgb c;
};

// The lanterns: over the door at the top of the stair, on the right wall, hanging over the
// tun, and standing on the barrel at the lower right (the middles of their glass).
constexpr Pt kLanternDoor{594, 296};
constexpr Pt kLanternWall{1500, 424};
constexpr Pt kLanternHung{1166, 302};
constexpr Pt kNearLantern{1640, 760};

const Rgb kLampLight = mix(pal::amber, pal::ember, 0.25);
const Lamp kLamps[] = {
    {kLanternDoor, 190, 1.05, kLampLight},
    {{594, 470}, 150, 0.55, mix(pal::amber, pal::ember, 0.4)},  // the open door
    {kLanternWall, 230, 1.0, kLampLight},
    {kLanternHung, 250, 0.95, kLampLight},
    {kNearLantern, 320, 1.1, kLampLight},
};

// The window, where the moon looks in, and the patch its light makes on the floor.
constexpr Pt kWindow{735, 255};
constexpr Pt kMoonPatch{905, 888};

// How much moonlight falls on the floor at (x, y), 0..1: a patch barred by the window's
// shadow.
double moon_patch(double x, double y) {
    const double dx = (x - kMoonPatch.x) - (y - kMoonPatch.y) * 0.25, dy = y - kMoonPatch.y;
    const double r = std::hypot(dx / 118, dy / 42);
    double k = 1 - smooth(0.55, 1.05, r);
    if (k <= 0) return 0;
    // The bars: three upright and one across, thrown long over the floor.
    const double bars = std::abs(std::sin((dx + 7) * kPi / 52));
    k *= 0.45 + 0.55 * smooth(0.18, 0.42, bars);
    k *= 0.5 + 0.5 * smooth(5, 11, std::abs(dy + 4));
    return k;
}

// Everything gets darker towards the edges of the picture and its lower corners.
double vignette(double x, double y) {
    const double r = std::hypot((x - 960) / 1000, (y - 500) / 620);
    double k = 1 - 0.55 * smooth(0.45, 1.25, r);
    k *= 1 - 0.25 * smooth(700, 1080, y) * smooth(300, 900, std::abs(x - 960));
    return k;
}

Rgb light_at(double x, double y) {
    Rgb l = {0.30, 0.31, 0.46};  // the night's own dim blue, everywhere
    for (const Lamp& lamp : kLamps) {
        const double d = std::hypot(x - lamp.at.x, y - lamp.at.y) / lamp.reach;
        const double k = lamp.power / (1 + 2.2 * d * d) * (1 - smooth(1.2, 3.2, d));
        l = added(l, lamp.c, k);
    }
    l = added(l, mix(pal::mist, kWhite, 0.35), 0.85 * moon_patch(x, y));
    return scaled(l, vignette(x, y));
}

// Lays the light over every painted pixel of a layer.
void relight(cairo_surface_t* s) {
    Pixels px(s);
    for (int y = 0; y < px.h(); ++y) {
        std::uint32_t* row = px.row(y);
        for (int x = 0; x < px.w(); ++x) {
            const std::uint32_t p = row[x];
            const double a = (p >> 24) / 255.0;
            if (a <= 0) continue;
            const Rgb c = colour_of(p), l = light_at(x + 0.5, y + 0.5);
            row[x] = pack({c.r * l.r, c.g * l.g, c.b * l.b}, a);
        }
    }
}

// ---------------------------------------------------------------------------
// Stone. Courses of blocks in a running bond, each block a little different in colour,
// its top edge catching the light and its foot in shade, the joints dark.

struct Masonry {
    double bw, bh, mortar;
    Rgb base;
    double variety;
    std::uint32_t seed;
};

Rgb masonry(double u, double v, double px, const Masonry& m) {
    const int row = static_cast<int>(std::floor(v / m.bh));
    const double shift = hash01(row, 7, m.seed) * m.bw;
    const double uu = u + shift;
    // Blocks of a row differ in length a little: each joint moves by up to a fifth.
    int col = static_cast<int>(std::floor(uu / m.bw));
    double j0 = col * m.bw + (hash01(row, col, m.seed + 1) - 0.5) * 0.4 * m.bw;
    double j1 = (col + 1) * m.bw + (hash01(row, col + 1, m.seed + 1) - 0.5) * 0.4 * m.bw;
    if (uu < j0) {
        --col;
        j1 = j0;
        j0 = col * m.bw + (hash01(row, col, m.seed + 1) - 0.5) * 0.4 * m.bw;
    } else if (uu > j1) {
        ++col;
        j0 = j1;
        j1 = (col + 1) * m.bw + (hash01(row, col + 1, m.seed + 1) - 0.5) * 0.4 * m.bw;
    }
    const double fu = uu - j0, gu = j1 - uu, fv = v - row * m.bh, gv = (row + 1) * m.bh - v;
    const double edge = std::min({fu, gu, fv, gv});
    const double half = m.mortar / 2;
    const double block = smooth(half - px * 0.7, half + px * 0.7, edge);

    const double h1 = hash01(row, col, m.seed + 2), h2 = hash01(row, col, m.seed + 3), h3 = hash01(row, col, m.seed + 4);
    static const Rgb tints[] = {pal::heather, pal::teal, pal::parchment_shadow, pal::moor, pal::mist};
    Rgb c = mix(m.base, tints[static_cast<int>(h2 * 5) % 5], m.variety * h3);
    double k = 0.8 + 0.34 * h1;
    k *= 1 + 0.35 * (cloud2(u, v, 22, m.seed + 5) - 0.5) + 0.12 * (speck(static_cast<int>(u * 3), static_cast<int>(v * 3), m.seed) - 0.5);
    const double bev = std::max(2.0, m.bh * 0.16);
    k += 0.16 * (1 - smooth(half, half + bev, fv)) + 0.06 * (1 - smooth(half, half + bev, fu));
    k -= 0.22 * (1 - smooth(half, half + bev, gv)) + 0.08 * (1 - smooth(half, half + bev, gu));
    c = scaled(c, k);
    const Rgb mortar = scaled(mix(m.base, pal::indigo, 0.35), 0.42 + 0.12 * cloud(u, v, 12, m.seed + 6));
    return mix(mortar, c, block);
}

const Rgb kWallStone = mix(mix(pal::stone, pal::parchment_shadow, 0.28), pal::mist, 0.08);
const Rgb kFloorStone = scaled(mix(pal::stone, pal::parchment_shadow, 0.4), 0.78);

// The albedo of the bare vault at a pixel.
Rgb vault_stone(double x, double y) {
    const Spot s = locate(x, y);
    const Masonry wall{74, 38, 4, kWallStone, 0.28, 3101};
    Rgb c;
    switch (s.face) {
        case Face::back: {
            // The ring of wedge stones round the arch, the rest in courses.
            const double ex = (x - kVx) / kArchA, ey = (kSpringY - y) / kArchB;
            const double q = std::hypot(ex, ey);
            if (y < kSpringY && q > 1 - 44.0 / kArchB) {
                const double a = std::atan2(ey, ex);
                const double seg = a / (kPi / 25);
                const double fu = (seg - std::floor(seg)) * (kPi / 25) * kArchA * 0.85;
                const double depth = (1 - q) * kArchB;
                const double k = 0.85 + 0.3 * hash01(static_cast<int>(std::floor(seg)), 1, 3103);
                c = scaled(mix(kWallStone, pal::mist, 0.1), k * (1 + 0.3 * (cloud2(x, y, 20, 3104) - 0.5)));
                const double joint = std::min({fu, (kPi / 25) * kArchA * 0.85 - fu, depth, 44.0 - depth});
                c = mix(scaled(mix(kWallStone, pal::indigo, 0.35), 0.45), c, smooth(1.2, 2.8, joint));
                c = scaled(c, 1 + 0.15 * (1 - smooth(2, 8, depth)));
            } else {
                c = masonry(s.u, s.v, s.px, wall);
            }
            // Damp low on the wall.
            c = scaled(c, 1 - 0.3 * smooth(640, 770, y) * cloud(x, y * 3, 60, 3105));
            break;
        }
        case Face::left:
        case Face::right: {
            c = masonry(s.u * 0.9 + (s.face == Face::left ? 0 : 37), s.v, s.px, wall);
            for (const double rib : kRibs) {
                const double off = std::abs(s.u - rib);
                if (off < 16) {
                    // The rib comes down the wall as a pier of tall blocks, one over the other.
                    constexpr double kCourse = 46;
                    const int row = static_cast<int>(std::floor(s.v / kCourse));
                    const double fv = s.v - row * kCourse;
                    c = scaled(mix(kWallStone, pal::mist, 0.12), 0.9 + 0.24 * hash01(row, static_cast<int>(rib), 3106));
                    c = scaled(c, 1.05 + 0.15 * (cloud2(s.u * 4, s.v, 12, 3107) - 0.5));
                    c = scaled(c, 1 + 0.14 * (1 - smooth(2, 6, fv)) - 0.2 * (1 - smooth(2, 6, kCourse - fv)));
                    c = mix(scaled(c, 0.45), c, smooth(1.2, 2.6, std::min(fv, kCourse - fv) / s.px));
                    c = mix(scaled(c, 0.5), c, smooth(12, 16, 16 - off + 12));
                }
            }
            // The shade under the springing and low damp.
            c = scaled(c, 1 - 0.35 * (1 - smooth(kSpringY, kSpringY + 18, s.v)));
            c = scaled(c, 1 - 0.3 * smooth(650, kFloorY, s.v) * cloud(s.u, s.v * 3, 50, 3108));
            break;
        }
        case Face::floor: {
            const Masonry flags{128, 64, 6, kFloorStone, 0.22, 3109};
            c = masonry(s.u, s.v, s.px, flags);
            c = scaled(c, 0.9 + 0.25 * (cloud2(s.u, s.v, 140, 3110) - 0.5));
            // Darker where the floor meets the walls.
            const double near_wall = std::min(s.u - kBackL, kBackR - s.u);
            c = scaled(c, 1 - 0.35 * (1 - smooth(0, 60, near_wall)));
            break;
        }
        case Face::vault: {
            const Masonry courses{64, 36, 4, mix(kWallStone, pal::indigo, 0.08), 0.24, 3111};
            c = masonry(s.v, s.u, s.px, courses);
            for (const double rib : kRibs) {
                const double off = std::abs(s.d - rib);
                if (off < 16) {
                    const double seg = s.u / 34;
                    const double fu = (seg - std::floor(seg)) * 34;
                    c = scaled(mix(kWallStone, pal::mist, 0.12),
                               0.95 + 0.25 * hash01(static_cast<int>(std::floor(seg)), static_cast<int>(rib), 3112));
                    c = scaled(c, 1 + 0.3 * (cloud2(x, y, 16, 3113) - 0.5));
                    const double joint = std::min(fu, 34 - fu);
                    c = mix(scaled(c, 0.45), c, smooth(0.8, 2.2, joint / s.px));
                    // The rib stands proud: lit on its far side, in shade on the near.
                    c = scaled(c, 1 + 0.25 * (1 - smooth(0, 8, rib + 16 - s.d)) - 0.35 * (1 - smooth(0, 8, s.d - rib + 16)));
                } else if (off < 24) {
                    c = scaled(c, 0.6 + 0.4 * smooth(16, 24, off));
                }
            }
            // The crown is furthest from the lanterns' light, the haunches meet the walls.
            c = scaled(c, 0.92 - 0.12 * std::sin(std::clamp(s.u / ((kArchA + kArchB) / 2), 0.0, kPi)));
            break;
        }
    }
    return c;
}

// A plane of the cellar painted pixel by pixel: for every pixel inside `shape`, `map`
// gives its coordinates on the plane and the units one pixel spans there; the stone is
// laid with `m` and darkened by `shade` (0 none .. 1 black), lighter towards `lift` at
// the plane's top (v small) when lift > 0.
using PlaneMap = std::function<void(double x, double y, double& u, double& v, double& px)>;

void paint_plane(cairo_surface_t* page, const PathFn& shape, const PlaneMap& map, const Masonry& m, double shade,
                 double lift_top = 0, double lift_span = 1) {
    const int w = cairo_image_surface_get_width(page), h = cairo_image_surface_get_height(page);
    Surface mask = make_surface(w, h, true);
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    {
        Cairo c = make_cairo(mask.get());
        shape(c.get());
        cairo_fill_extents(c.get(), &x0, &y0, &x1, &y1);
        cairo_set_source_rgb(c.get(), 1, 1, 1);
        cairo_fill(c.get());
    }
    Pixels mk(mask.get());
    Pixels px(page);
    const int ix0 = std::max(0, static_cast<int>(x0) - 1), ix1 = std::min(w, static_cast<int>(x1) + 2);
    const int iy0 = std::max(0, static_cast<int>(y0) - 1), iy1 = std::min(h, static_cast<int>(y1) + 2);
    for (int y = iy0; y < iy1; ++y) {
        const std::uint32_t* mrow = mk.row(y);
        std::uint32_t* row = px.row(y);
        for (int x = ix0; x < ix1; ++x) {
            const double a = (mrow[x] >> 24) / 255.0;
            if (a <= 0) continue;
            double u = 0, v = 0, unit = 1;
            map(x + 0.5, y + 0.5, u, v, unit);
            Rgb c = scaled(masonry(u, v, unit, m), 1 - shade);
            if (lift_top > 0) c = scaled(c, 1 + lift_top * (1 - smooth(0, lift_span, v - m.bh * std::floor(v / m.bh))));
            const std::uint32_t under = row[x];
            const double ua = (under >> 24) / 255.0;
            const Rgb uc = ua > 0 ? colour_of(under) : c;
            row[x] = pack(mix(uc, c, a), a + ua * (1 - a));
        }
    }
}

// Planes of the cellar: upright across the vault at depth d, upright along it at xb, and
// level at height yb.
PlaneMap across_at(double d) {
    return [d](double x, double y, double& u, double& v, double& px) {
        const double s = kDeep / d;
        u = kVx + (x - kVx) / s;
        v = kVy + (y - kVy) / s;
        px = 1 / s;
    };
}
PlaneMap along_at(double xb) {
    return [xb](double x, double y, double& u, double& v, double& px) {
        const double s = std::max(0.2, (x - kVx) / (xb - kVx));
        u = kDeep / s;
        v = kVy + (y - kVy) / s;
        px = std::max(1 / s, kDeep / (std::abs(xb - kVx) * s * s));
    };
}
PlaneMap level_at(double yb) {
    return [yb](double x, double y, double& u, double& v, double& px) {
        const double s = std::max(0.2, (y - kVy) / (yb - kVy));
        u = kVx + (x - kVx) / s;
        v = kDeep / s;
        px = std::max(1 / s, kDeep / (std::abs(yb - kVy) * s * s));
    };
}

// A quad of the cellar from four (xb, yb, d) corners.
struct P3 {
    double xb, yb, d;
};
Pt at(P3 p) { return at(p.xb, p.yb, p.d); }
PathFn quad(P3 a, P3 b, P3 c, P3 d) {
    return [=](cairo_t* cr) { poly(cr, {at(a), at(b), at(c), at(d)}); };
}

const Frame kPage{0, 1, kW, kH, 0};

// ---------------------------------------------------------------------------
// The stair: stone steps up the left wall to the door in the back wall.

constexpr double kStairIn = kBackL, kStairOut = 672;
constexpr double kLanding = 560;  // the landing's height
constexpr int kSteps = 9;
constexpr double kStairFoot = 862 - 33.0 * kSteps;  // the depth of the lowest riser
double riser_d(int k) { return 862 - 33.0 * k; }    // the front of step k (0: the landing)
double tread_y(int k) { return kLanding + 21.0 * k; }

void paint_stair(cairo_surface_t* page) {
    const Masonry side{70, 21, 3, scaled(kWallStone, 0.92), 0.25, 3201};
    const Masonry riser{58, 21, 3, kWallStone, 0.25, 3202};
    const Masonry tread{62, 33, 3, mix(kWallStone, pal::parchment, 0.15), 0.2, 3203};
    // The side that faces the room, stepped along its top.
    {
        std::vector<Pt> pts;
        pts.push_back(at(kStairOut, kLanding, kDeep));
        for (int k = 0; k <= kSteps; ++k) {
            pts.push_back(at(kStairOut, tread_y(k), riser_d(k)));
            pts.push_back(at(kStairOut, tread_y(k + 1), riser_d(k)));
        }
        pts.push_back(at(kStairOut, kFloorY, kDeep));
        paint_plane(page, [&](cairo_t* c) { poly(c, pts); }, along_at(kStairOut), side, 0.35);
    }
    for (int k = 0; k <= kSteps; ++k) {
        const double back = k == 0 ? kDeep : riser_d(k - 1), front = riser_d(k);
        const double top = tread_y(k), bottom = tread_y(k + 1);
        paint_plane(page, quad({kStairIn - 1, top, back}, {kStairOut, top, back}, {kStairOut, top, front}, {kStairIn - 1, top, front}),
                    level_at(top), tread, 0.0);
        paint_plane(page, quad({kStairIn - 1, top, front}, {kStairOut, top, front}, {kStairOut, bottom, front}, {kStairIn - 1, bottom, front}),
                    across_at(front), riser, 0.22);
    }
    Cairo c = make_cairo(page);
    cairo_t* cr = c.get();
    // Worn treads: a paler hollow in the middle of each, and the nosing catching the light.
    for (int k = 0; k <= kSteps; ++k) {
        const double back = k == 0 ? kDeep : riser_d(k - 1), front = riser_d(k), top = tread_y(k);
        const Pt a = at(kStairIn + 30, top, front), b = at(kStairOut - 10, top, front);
        const Pt m0 = at(kStairIn + 50, top, (front + back) / 2), m1 = at(kStairOut - 40, top, (front + back) / 2);
        cairo_save(cr);
        cairo_move_to(cr, m0.x, m0.y);
        cairo_line_to(cr, m1.x, m1.y);
        set_colour(cr, pal::parchment, 0.12);
        cairo_set_line_width(cr, 5 * kDeep / front);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        cairo_restore(cr);
        line(cr, at(kStairIn - 1, top, front), b);
        stroke_in(cr, 1.6, mix(pal::mist, pal::parchment, 0.5), 0.5);
        line(cr, a, at(kStairOut, top, front));
        cairo_new_path(cr);
        line(cr, at(kStairOut, top, front), at(kStairOut, tread_y(k + 1), front));
        stroke_in(cr, 1.2, pal::ink, 0.5);
    }
    // The outer edge of the flight, inked.
    cairo_new_path(cr);
    for (int k = 0; k <= kSteps; ++k) {
        const Pt p0 = at(kStairOut, tread_y(k), k == 0 ? kDeep : riser_d(k - 1));
        const Pt p1 = at(kStairOut, tread_y(k), riser_d(k));
        if (k == 0) cairo_move_to(cr, p0.x, p0.y);
        else cairo_line_to(cr, p0.x, p0.y);
        cairo_line_to(cr, p1.x, p1.y);
    }
    const Pt foot = at(kStairOut, kFloorY, kStairFoot);
    cairo_line_to(cr, foot.x, foot.y);
    stroke_in(cr, 2.0, pal::ink, 0.7);
    // A rope along the wall to hold on to, hung from iron rings.
    std::vector<Pt> rope;
    const double ring_d[] = {880, 760, 640, 540};
    for (int i = 0; i < 4; ++i) {
        const double d = ring_d[i];
        const double t = (862 - d) / (862 - kStairFoot);
        rope.push_back(at(kStairIn + 2, kLanding - 92 + 210 * t, d));
    }
    std::vector<Pt> sag;
    for (int i = 0; i + 1 < 4; ++i) {
        sag.push_back(rope[i]);
        const Pt m = between(rope[i], rope[i + 1], 0.5);
        sag.push_back({m.x, m.y + 16});
    }
    sag.push_back(rope[3]);
    smooth_open(cr, sag);
    stroke_in(cr, 6.5, pal::ink, 0.8);
    smooth_open(cr, sag);
    stroke_in(cr, 4, mix(pal::parchment_shadow, pal::gold_dark, 0.3));
    smooth_open(cr, sag);
    cairo_set_dash(cr, std::array<double, 2>{3, 5}.data(), 2, 0);
    stroke_in(cr, 1.4, pal::parchment, 0.6);
    cairo_set_dash(cr, nullptr, 0, 0);
    for (const Pt& p : rope) {
        circle(cr, p.x, p.y, 7);
        stroke_in(cr, 4.5, pal::ink, 0.8);
        circle(cr, p.x, p.y, 7);
        stroke_in(cr, 2.2, kIron.light);
    }
}

// ---------------------------------------------------------------------------
// The door at the top of the stair and the window: openings in the back wall, each in a
// ring of wedge stones.

constexpr double kDoorL = 542, kDoorR = 646, kDoorSpring = 402;  // the door's round top springs here
constexpr double kWinL = 688, kWinR = 782, kWinSpring = 250, kWinSill = 318;

void door_path(cairo_t* cr, double grow = 0) {
    const double cx = (kDoorL + kDoorR) / 2, r = (kDoorR - kDoorL) / 2 + grow;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - r, kLanding + 0.5);
    cairo_arc(cr, cx, kDoorSpring, r, kPi, 2 * kPi);
    cairo_line_to(cr, cx + r, kLanding + 0.5);
    cairo_close_path(cr);
}

void window_path(cairo_t* cr, double grow = 0, Pt shift = {0, 0}, double scale = 1) {
    const double cx = (kWinL + kWinR) / 2, r = (kWinR - kWinL) / 2 + grow;
    auto p = [&](double x, double y) { return Pt{kVx + (x - kVx) * scale + shift.x, kVy + (y - kVy) * scale + shift.y}; };
    cairo_new_sub_path(cr);
    const Pt a = p(cx - r, kWinSill + grow);
    cairo_move_to(cr, a.x, a.y);
    for (int i = 0; i <= 24; ++i) {
        const double ang = kPi + kPi * i / 24;
        const Pt q = p(cx + r * std::cos(ang), kWinSpring + r * std::sin(ang));
        cairo_line_to(cr, q.x, q.y);
    }
    const Pt b = p(cx + r, kWinSill + grow);
    cairo_line_to(cr, b.x, b.y);
    cairo_close_path(cr);
}

// The ring of wedge stones round an arched opening (centre cx, spring y, radius r), and
// its jambs down to `foot`.
void stone_surround(cairo_t* cr, double cx, double spring, double r, double foot, double width, std::uint32_t seed) {
    const Rgb stone = mix(kWallStone, pal::mist, 0.12);
    Dice dice(seed);
    const int wedges = 9;
    for (int i = 0; i < wedges; ++i) {
        const double a0 = kPi + kPi * i / wedges, a1 = kPi + kPi * (i + 1) / wedges;
        const PathFn wedge = [=](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_arc(c, cx, spring, r + width, a0, a1);
            cairo_arc_negative(c, cx, spring, r, a1, a0);
            cairo_close_path(c);
        };
        const double k = dice.range(0.85, 1.1);
        const Pt mid{cx + (r + width / 2) * std::cos((a0 + a1) / 2), spring + (r + width / 2) * std::sin((a0 + a1) / 2)};
        lit(cr, wedge, {scaled(mix(stone, kWhite, 0.25), k), scaled(stone, k), scaled(mix(stone, pal::indigo, 0.4), k)},
            mid.x, mid.y, width);
        grain_in(cr, kPage, wedge, 0.14, 4, seed + i);
        outline(cr, wedge, 1.3, 0.55);
    }
    // The jambs: blocks one above the other, alternately long and short.
    for (const int side : {-1, 1}) {
        double y = spring;
        int i = 0;
        while (y < foot - 1) {
            const double hgt = std::min(foot - y, i % 2 ? 30.0 : 40.0);
            const double out = i % 2 ? width * 0.8 : width * 1.15;
            const double x0 = side < 0 ? cx - r - out : cx + r;
            const PathFn block = [=](cairo_t* c) { rounded_rect(c, x0, y, out, hgt, 2); };
            const double k = dice.range(0.85, 1.1);
            lit(cr, block, {scaled(mix(stone, kWhite, 0.25), k), scaled(stone, k), scaled(mix(stone, pal::indigo, 0.4), k)},
                x0 + out / 2, y + hgt / 2, out);
            grain_in(cr, kPage, block, 0.14, 4, seed + 40 + i * 2 + (side > 0));
            outline(cr, block, 1.3, 0.55);
            y += hgt;
            ++i;
        }
    }
}

void paint_openings(cairo_t* cr) {
    // The door: its surround, and the opening left dark for its light.
    const double dcx = (kDoorL + kDoorR) / 2, dr = (kDoorR - kDoorL) / 2;
    drop_shadow(cr, kW, kH, [&](cairo_t* c) { door_path(c, 22); }, 6, 6, 6, 0.4);
    stone_surround(cr, dcx, kDoorSpring, dr, kLanding, 22, 3301);
    cairo_new_path(cr);
    door_path(cr);
    fill_in(cr, pal::suit_black);
    // The window: its surround, and the deep reveal the light comes through.
    const double wcx = (kWinL + kWinR) / 2, wr = (kWinR - kWinL) / 2;
    drop_shadow(cr, kW, kH, [&](cairo_t* c) { window_path(c, 20); }, 6, 6, 6, 0.4);
    stone_surround(cr, wcx, kWinSpring, wr, kWinSill, 20, 3302);
    const PathFn reveal = [](cairo_t* c) { window_path(c); };
    graded(cr, reveal, {kWinL, kWinSpring}, mix(kWallStone, pal::mist, 0.2), {kWinR, kWinSill}, scaled(kWallStone, 0.6));
    grain_in(cr, kPage, reveal, 0.15, 4, 3303);
    // The sill, a slab standing out under the window.
    const PathFn sill = [](cairo_t* c) { rounded_rect(c, kWinL - 28, kWinSill, kWinR - kWinL + 56, 12, 3); };
    lit(cr, sill, kStone, wcx, kWinSill + 4, 60);
    grain_in(cr, kPage, sill, 0.14, 4, 3304);
    outline(cr, sill, 1.6, 0.7);
}

// The sky through the window: night, stars, the moon low in the corner, the bars black
// against it. Painted after the light, since it is the light.
void paint_window_sky(cairo_t* cr) {
    // The glass-less hole: the far face of the wall, smaller and nearer the vault's middle.
    const Pt shift{(kVx - (kWinL + kWinR) / 2) * 0.06, (kVy - kWinSill) * 0.05};
    const PathFn hole = [=](cairo_t* c) { window_path(c, -6, shift, 0.96); };
    clip_to(cr, [](cairo_t* c) { window_path(c); });
    graded(cr, hole, {0, 190}, mix(pal::indigo, pal::teal, 0.2), {0, 320}, mix(pal::teal, pal::mist, 0.3));
    clip_to(cr, hole);
    soft_glow(cr, 772, 215, 70, mix(pal::mist, kWhite, 0.4), 0.8, {0.2, 0.6, 0.5, 0.25});
    circle(cr, 776, 212, 24);
    fill_in(cr, mix(pal::mist, kWhite, 0.55));
    circle(cr, 770, 206, 6);
    fill_in(cr, mix(pal::mist, pal::stone, 0.2), 0.6);
    circle(cr, 782, 220, 4);
    fill_in(cr, mix(pal::mist, pal::stone, 0.2), 0.5);
    Dice dice(3305);
    for (int i = 0; i < 14; ++i) {
        const double x = dice.range(kWinL, kWinR), y = dice.range(200, 300), r = dice.range(0.6, 1.5);
        circle(cr, x, y, r);
        fill_in(cr, kWhite, dice.range(0.5, 0.95));
    }
    // A far hill with a crooked tree on it at the foot of the window.
    cairo_move_to(cr, kWinL - 10, 300);
    cairo_curve_to(cr, 710, 288, 750, 296, kWinR + 10, 292);
    cairo_line_to(cr, kWinR + 10, 330);
    cairo_line_to(cr, kWinL - 10, 330);
    cairo_close_path(cr);
    fill_in(cr, mix(pal::indigo, pal::heather, 0.3));
    cairo_restore(cr);
    // The bars, round iron, lit on their left by the moon.
    const double bars[] = {714, 738, 762};
    for (const double bx : bars) {
        const PathFn bar = [=](cairo_t* c) { rounded_rect(c, bx - 3.5, 196, 7, 124, 3); };
        graded(cr, bar, {bx - 3.5, 0}, mix(pal::mist, pal::stone, 0.4), {bx + 3.5, 0}, pal::suit_black);
        outline(cr, bar, 1.2, 0.9);
    }
    const PathFn cross = [](cairo_t* c) { rounded_rect(c, kWinL + 2, 262, kWinR - kWinL - 4, 7, 3); };
    graded(cr, cross, {0, 262}, mix(pal::mist, pal::stone, 0.4), {0, 269}, pal::suit_black);
    outline(cr, cross, 1.2, 0.9);
    cairo_restore(cr);
    glow(cr, 760, 250, 120, mix(pal::mist, kWhite, 0.2), 0.22);
}

// The door's light: a warm stair going on up beyond it and the door leaf standing open.
void paint_door_light(cairo_t* cr) {
    clip_to(cr, [](cairo_t* c) { door_path(c); });
    const double cx = (kDoorL + kDoorR) / 2;
    Pattern g(cairo_pattern_create_radial(cx + 20, 420, 5, cx + 10, 470, 130));
    add_stop(g.get(), 0, mix(pal::amber, kWhite, 0.55));
    add_stop(g.get(), 0.45, pal::amber);
    add_stop(g.get(), 1, mix(pal::ember, pal::ink, 0.35));
    cairo_set_source(cr, g.get());
    cairo_paint(cr);
    // Steps climbing on to the left, in silhouette.
    for (int i = 0; i < 6; ++i) {
        const double y = kLanding - 16 * i, x = kDoorR - 18 * i;
        cairo_rectangle(cr, kDoorL - 10, y - 16, x - kDoorL + 10, 16);
        fill_in(cr, mix(pal::ember, pal::ink, 0.55 - 0.05 * i), 0.9);
        line(cr, {kDoorL - 10, y - 16}, {x, y - 16});
        stroke_in(cr, 1.5, mix(pal::amber, kWhite, 0.3), 0.6);
    }
    // The leaf, planked, swung in against the left jamb.
    const PathFn leaf = [](cairo_t* c) {
        poly(c, {{kDoorL - 2, 380}, {kDoorL + 26, 398}, {kDoorL + 26, kLanding - 8}, {kDoorL - 2, kLanding + 2}});
    };
    graded(cr, leaf, {kDoorL, 0}, mix(pal::gold_dark, pal::ink, 0.5), {kDoorL + 26, 0}, mix(pal::gold_dark, pal::amber, 0.3));
    wood_grain(cr, kPage, leaf, false, pal::ink, 0.35, 3306, 6);
    line(cr, {kDoorL + 26, 398}, {kDoorL + 26, kLanding - 8});
    stroke_in(cr, 2, mix(pal::amber, kWhite, 0.4), 0.8);
    outline(cr, leaf, 1.5, 0.8);
    cairo_restore(cr);
    cairo_new_path(cr);
    door_path(cr);
    ink_stroke(cr, 2.2, 0.8);
    glow(cr, cx, 470, 150, pal::amber, 0.3);
}

// ---------------------------------------------------------------------------
// The great tun against the back wall, lying with its head to us: a ring of stave ends
// bound with iron round a planked head, a carved moon in the middle and the old tap low
// down, dripping into a bucket.

constexpr Pt kTunBody{1008, 599};
constexpr double kTunR = 181;
constexpr Pt kTunHead{1011, 610};
constexpr double kTunHeadR = 146;
constexpr Pt kTap{1011, 718};

void paint_bucket(cairo_t* cr, double cx, double bottom, double w, double h, std::uint32_t seed) {
    const double top = bottom - h;
    const PathFn tub = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, cx - w / 2, top);
        cairo_line_to(c, cx + w / 2, top);
        cairo_line_to(c, cx + w * 0.42, bottom);
        cairo_curve_to(c, cx + w * 0.2, bottom + 5, cx - w * 0.2, bottom + 5, cx - w * 0.42, bottom);
        cairo_close_path(c);
    };
    drop_shadow(cr, kW, kH, tub, 6, 4, 5, 0.5);
    lit(cr, tub, kWood, cx - w * 0.1, top + h * 0.4, w * 0.7);
    wood_grain(cr, kPage, tub, false, pal::ink, 0.3, seed, 7);
    for (const double t : {0.22, 0.78}) {
        const double y = top + h * t, half = w / 2 - w * 0.08 * t;
        cairo_move_to(cr, cx - half, y);
        cairo_curve_to(cr, cx - half * 0.5, y + 4, cx + half * 0.5, y + 4, cx + half, y);
        stroke_in(cr, 4, kIron.dark);
        cairo_move_to(cr, cx - half, y - 1);
        cairo_curve_to(cr, cx - half * 0.5, y + 3, cx + half * 0.5, y + 3, cx, y + 2);
        stroke_in(cr, 1.2, kIron.light, 0.7);
    }
    outline(cr, tub, 1.8, 0.85);
    const PathFn mouth = [=](cairo_t* c) { oval(c, cx, top, w / 2, 7); };
    lit(cr, mouth, kWood, cx, top, w / 2);
    const PathFn wine = [=](cairo_t* c) { oval(c, cx, top + 1.5, w / 2 - 4, 4.5); };
    graded(cr, wine, {cx - w / 2, top}, mix(pal::suit_red, pal::heather, 0.5), {cx + w / 2, top}, mix(pal::suit_red, pal::ink, 0.7));
    oval(cr, cx - w * 0.15, top, 6, 1.4);
    fill_in(cr, kWhite, 0.45);
    outline(cr, mouth, 1.4, 0.8);
}

void paint_tun(cairo_t* cr) {
    const PathFn body = [](cairo_t* c) { circle(c, kTunBody.x, kTunBody.y, kTunR); };
    const PathFn head = [](cairo_t* c) { circle(c, kTunHead.x, kTunHead.y, kTunHeadR); };
    drop_shadow(cr, kW, kH, body, 18, 12, 14, 0.55);
    // The cradle it lies in, on the floor.
    for (const double x : {882.0, 1062.0}) {
        const PathFn chock = [=](cairo_t* c) {
            poly(c, {{x, 800}, {x + 76, 800}, {x + 70, 726}, {x + 6, 726}});
        };
        drop_shadow(cr, kW, kH, chock, 6, 4, 4, 0.5);
        lit(cr, chock, kDarkWood, x + 30, 760, 60);
        wood_grain(cr, kPage, chock, true, pal::ink, 0.3, 3401 + static_cast<int>(x), 5);
        outline(cr, chock, 1.8, 0.85);
    }
    oval(cr, 1010, 800, 200, 14);
    fill_in(cr, pal::suit_black, 0.35);
    // The staves, seen end on beyond the head, and two iron hoops round them.
    lit(cr, body, {mix(kWood.light, kWood.base, 0.3), kWood.base, kWood.dark}, kTunBody.x, kTunBody.y, kTunR);
    clip_to(cr, body);
    for (int i = 0; i < 40; ++i) {
        const double a = i * 2 * kPi / 40 + 0.03;
        line(cr, kTunHead + toward(a) * (kTunHeadR - 4), kTunBody + toward(a) * (kTunR + 4));
    }
    stroke_in(cr, 1.3, mix(pal::gold_dark, pal::ink, 0.6), 0.75);
    cairo_restore(cr);
    grain_in(cr, kPage, body, 0.14, 5, 3402);
    for (const double r : {kTunR - 9.0, kTunHeadR + 17.0}) {
        const bool outer = r > kTunHeadR + 20;
        const Pt c = outer ? kTunBody : between(kTunHead, kTunBody, 0.4);
        circle(cr, c.x, c.y, r);
        stroke_in(cr, 9, kIron.dark);
        cairo_new_path(cr);
        cairo_arc(cr, c.x, c.y, r - 1.5, kPi * 0.85, kPi * 1.65);
        stroke_in(cr, 2.4, kIron.light, 0.85);
        for (int i = 0; i < 14; ++i) {
            const Pt p = c + toward(i * 2 * kPi / 14 + 0.1) * r;
            circle(cr, p.x, p.y, 2.2);
            fill_in(cr, kIron.light, 0.8);
        }
    }
    outline(cr, body, 2.4, 0.9);
    // The head: upright boards, shaded under the rim of the staves.
    clip_to(cr, head);
    const int boards = 8;
    const double bw = 2 * kTunHeadR / boards;
    Dice dice(3403);
    for (int i = 0; i < boards; ++i) {
        const double x0 = kTunHead.x - kTunHeadR + i * bw;
        const double k = dice.range(0.88, 1.08);
        const PathFn board = [=](cairo_t* c) { cairo_rectangle(c, x0, kTunHead.y - kTunHeadR, bw, 2 * kTunHeadR); };
        lit(cr, board, {scaled(kWood.light, k), scaled(kWood.base, k), scaled(kWood.dark, k)}, kTunHead.x, kTunHead.y,
            kTunHeadR);
        wood_grain(cr, kPage, board, false, mix(pal::gold_dark, pal::ink, 0.5), 0.35, 3404 + i, 5);
        line(cr, {x0, kTunHead.y - kTunHeadR}, {x0, kTunHead.y + kTunHeadR});
        stroke_in(cr, 2.2, pal::ink, 0.7);
        line(cr, {x0 + 2, kTunHead.y - kTunHeadR}, {x0 + 2, kTunHead.y + kTunHeadR});
        stroke_in(cr, 0.9, kWood.light, 0.45);
    }
    cairo_restore(cr);
    inner_shadow(cr, kPage, head, 0.6, 8);
    // Two bars of iron across the boards, nailed.
    for (const double y : {kTunHead.y - 70.0, kTunHead.y + 70.0}) {
        const double half = std::sqrt(kTunHeadR * kTunHeadR - (y - kTunHead.y) * (y - kTunHead.y)) - 6;
        const PathFn band = [=](cairo_t* c) { rounded_rect(c, kTunHead.x - half, y - 6, 2 * half, 12, 4); };
        lit(cr, band, kIron, kTunHead.x - half * 0.5, y, half);
        outline(cr, band, 1.5, 0.8);
        for (int i = 0; i < boards; ++i) {
            const double x = kTunHead.x - kTunHeadR + (i + 0.5) * bw;
            if (std::abs(x - kTunHead.x) > half - 4) continue;
            circle(cr, x, y, 2.2);
            fill_in(cr, kIron.light);
        }
    }
    // The carved roundel: a ring, and a crescent moon painted in old gold.
    circle(cr, kTunHead.x, kTunHead.y, 40);
    stroke_in(cr, 6, mix(pal::gold_dark, pal::ink, 0.55), 0.9);
    cairo_new_path(cr);
    cairo_arc(cr, kTunHead.x, kTunHead.y, 38, kPi * 0.9, kPi * 1.6);
    stroke_in(cr, 2, kWood.light, 0.7);
    const PathFn moon = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_arc(c, kTunHead.x - 4, kTunHead.y, 25, kPi * 0.35, kPi * 1.65);
        cairo_arc_negative(c, kTunHead.x + 7, kTunHead.y - 3, 20, kPi * 1.45, kPi * 0.55);
        cairo_close_path(c);
    };
    lit(cr, moon, {pal::gold_light, pal::gold, pal::gold_dark}, kTunHead.x - 10, kTunHead.y, 26);
    grain_in(cr, kPage, moon, 0.3, 3, 3405);
    outline(cr, moon, 1.6, 0.8);
    outline(cr, head, 2.4, 0.9);

    // The tap: a bung, a brass pipe bent down, its key on top.
    const PathFn bung = [](cairo_t* c) { rounded_rect(c, kTap.x - 16, kTap.y - 14, 32, 24, 5); };
    lit(cr, bung, kDarkWood, kTap.x, kTap.y, 20);
    outline(cr, bung, 1.6, 0.85);
    const PathFn pipe = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, kTap.x - 6, kTap.y - 2);
        cairo_line_to(c, kTap.x + 16, kTap.y + 6);
        cairo_curve_to(c, kTap.x + 26, kTap.y + 10, kTap.x + 28, kTap.y + 18, kTap.x + 27, kTap.y + 30);
        cairo_line_to(c, kTap.x + 17, kTap.y + 30);
        cairo_curve_to(c, kTap.x + 17, kTap.y + 22, kTap.x + 15, kTap.y + 18, kTap.x + 10, kTap.y + 16);
        cairo_line_to(c, kTap.x - 6, kTap.y + 9);
        cairo_close_path(c);
    };
    drop_shadow(cr, kW, kH, pipe, 4, 3, 3, 0.5);
    lit(cr, pipe, kBrass, kTap.x + 6, kTap.y + 8, 18);
    outline(cr, pipe, 1.6, 0.9);
    const PathFn key = [](cairo_t* c) {
        capsule(c, {kTap.x + 6, kTap.y + 2}, {kTap.x + 6, kTap.y - 14}, 2.5, 2.5);
        capsule(c, {kTap.x - 5, kTap.y - 17}, {kTap.x + 17, kTap.y - 17}, 4, 4);
    };
    lit(cr, key, kBrass, kTap.x + 4, kTap.y - 14, 12);
    outline(cr, key, 1.4, 0.9);
    // A drop about to fall, and the bucket under it.
    const PathFn drop = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, kTap.x + 22, kTap.y + 36);
        cairo_curve_to(c, kTap.x + 25, kTap.y + 42, kTap.x + 26, kTap.y + 45, kTap.x + 22, kTap.y + 46);
        cairo_curve_to(c, kTap.x + 18, kTap.y + 45, kTap.x + 19, kTap.y + 42, kTap.x + 22, kTap.y + 36);
        cairo_close_path(c);
    };
    lit(cr, drop, tone_of(mix(pal::suit_red, pal::heather, 0.4), 0.5, 0.4), kTap.x + 22, kTap.y + 42, 5);
    paint_bucket(cr, kTap.x + 24, 842, 58, 46, 3406);
}

// ---------------------------------------------------------------------------
// Shelves on the back wall, right of the tun, with the cellar's stores on them.

constexpr double kShelfL = 1194, kShelfR = 1394;
constexpr double kShelves[] = {336, 458};

void crock(cairo_t* cr, double cx, double base, double w, double h, const Tone& t, std::uint32_t seed) {
    const PathFn pot = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, cx - w * 0.3, base - h);
        cairo_line_to(c, cx + w * 0.3, base - h);
        cairo_curve_to(c, cx + w * 0.3, base - h * 0.85, cx + w * 0.5, base - h * 0.75, cx + w * 0.5, base - h * 0.45);
        cairo_curve_to(c, cx + w * 0.5, base - h * 0.1, cx + w * 0.35, base, cx + w * 0.25, base);
        cairo_line_to(c, cx - w * 0.25, base);
        cairo_curve_to(c, cx - w * 0.35, base, cx - w * 0.5, base - h * 0.1, cx - w * 0.5, base - h * 0.45);
        cairo_curve_to(c, cx - w * 0.5, base - h * 0.75, cx - w * 0.3, base - h * 0.85, cx - w * 0.3, base - h);
        cairo_close_path(c);
    };
    drop_shadow(cr, kW, kH, pot, 4, 3, 3, 0.45);
    lit(cr, pot, t, cx - w * 0.1, base - h * 0.5, w * 0.6);
    grain_in(cr, kPage, pot, 0.12, 4, seed);
    outline(cr, pot, 1.5, 0.8);
}

// A glass jar of something (`fill`), with a cloth tied over its mouth.
void store_jar(cairo_t* cr, double cx, double base, double w, double h, Rgb fill, Rgb cloth, std::uint32_t seed) {
    const PathFn jar = [=](cairo_t* c) { rounded_rect(c, cx - w / 2, base - h, w, h, w * 0.25); };
    drop_shadow(cr, kW, kH, jar, 4, 3, 3, 0.45);
    lit(cr, jar, {mix(pal::mist, kWhite, 0.3), mix(pal::mist, pal::teal, 0.35), mix(pal::teal, pal::indigo, 0.5)}, cx, base - h / 2, w);
    const PathFn inside = [=](cairo_t* c) { rounded_rect(c, cx - w / 2 + 3, base - h * 0.78, w - 6, h * 0.78 - 3, w * 0.2); };
    lit(cr, inside, tone_of(fill, 0.3, 0.55), cx, base - h * 0.4, w * 0.7);
    Dice dice(seed);
    clip_to(cr, inside);
    for (int i = 0; i < 7; ++i) {
        circle(cr, dice.range(cx - w / 2, cx + w / 2), dice.range(base - h * 0.8, base), dice.range(2, 4.5));
        fill_in(cr, mix(fill, kWhite, 0.3), 0.5);
    }
    cairo_restore(cr);
    rounded_rect(cr, cx - w / 2 + 4, base - h + 6, 3, h - 14, 1.5);
    fill_in(cr, kWhite, 0.45);
    outline(cr, jar, 1.5, 0.8);
    const PathFn top = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, cx - w / 2 - 2, base - h + 6);
        cairo_curve_to(c, cx - w / 2, base - h - 6, cx + w / 2, base - h - 6, cx + w / 2 + 2, base - h + 6);
        cairo_line_to(c, cx + w / 2 - 2, base - h + 9);
        cairo_line_to(c, cx, base - h + 6);
        cairo_line_to(c, cx - w / 2 + 2, base - h + 9);
        cairo_close_path(c);
    };
    lit(cr, top, tone_of(cloth, 0.35, 0.5), cx - 4, base - h, w * 0.6);
    outline(cr, top, 1.3, 0.8);
}

void paint_shelves(cairo_t* cr) {
    for (const double y : kShelves) {
        // The board's shadow on the wall, its brackets, the board.
        for (const double x : {kShelfL + 26, kShelfR - 26}) {
            const PathFn bracket = [=](cairo_t* c) { poly(c, {{x - 3, y + 8}, {x + 3, y + 8}, {x + 3, y + 40}, {x - 3, y + 14}}); };
            drop_shadow(cr, kW, kH, bracket, 5, 5, 3, 0.45);
            lit(cr, bracket, kIron, x, y + 20, 16);
            outline(cr, bracket, 1.2, 0.8);
        }
        const PathFn board = [=](cairo_t* c) { rounded_rect(c, kShelfL, y, kShelfR - kShelfL, 10, 2); };
        drop_shadow(cr, kW, kH, board, 6, 8, 6, 0.5);
        lit(cr, board, kWood, kShelfL + 60, y, 160);
        wood_grain(cr, kPage, board, true, pal::ink, 0.3, 3501 + static_cast<int>(y), 3);
        outline(cr, board, 1.5, 0.85);
    }
    const Tone ochre = tone_of(mix(pal::parchment_shadow, pal::ember, 0.2), 0.35, 0.5);
    const Tone clay = tone_of(mix(pal::ember, pal::gold_dark, 0.5), 0.3, 0.5);
    const Tone glaze = tone_of(mix(pal::teal, pal::moor, 0.4), 0.35, 0.5);
    const double top = kShelves[0], low = kShelves[1];
    // The upper shelf: a crock, a coil of rope, a jar of pickles, a stack of bowls, a pot.
    crock(cr, 1222, top, 42, 48, ochre, 3510);
    cairo_new_path(cr);
    for (int i = 0; i < 3; ++i) oval(cr, 1270, top - 9 - i * 6, 22 - i * 2, 7);
    stroke_in(cr, 7, pal::ink, 0.8);
    for (int i = 0; i < 3; ++i) {
        oval(cr, 1270, top - 9 - i * 6, 22 - i * 2, 7);
        stroke_in(cr, 4.5, mix(pal::parchment_shadow, pal::parchment, 0.3 + 0.15 * i));
    }
    store_jar(cr, 1312, top, 28, 40, mix(pal::moor, pal::gold_light, 0.3), pal::parchment, 3511);
    for (int i = 0; i < 3; ++i) {
        const double y = top - i * 9;
        const PathFn bowl = [=](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, 1330, y - 9);
            cairo_line_to(c, 1372, y - 9);
            cairo_curve_to(c, 1370, y - 2, 1362, y, 1351, y);
            cairo_curve_to(c, 1340, y, 1332, y - 2, 1330, y - 9);
            cairo_close_path(c);
        };
        lit(cr, bowl, glaze, 1345, y - 6, 22);
        outline(cr, bowl, 1.3, 0.8);
    }
    crock(cr, 1384, top, 18, 22, clay, 3512);
    // The lower shelf: preserves, little spice pots, a jug.
    store_jar(cr, 1222, low, 36, 50, mix(pal::suit_red, pal::heather, 0.35), mix(pal::heather, pal::mist, 0.4), 3513);
    for (int i = 0; i < 3; ++i)
        crock(cr, 1258 + i * 17, low, 15, 20, i == 1 ? glaze : clay, 3514 + i);
    crock(cr, 1332, low, 36, 52, ochre, 3517);
    cairo_new_path(cr);
    cairo_arc(cr, 1349, low - 32, 12, -kPi * 0.45, kPi * 0.45);
    stroke_in(cr, 6, pal::ink, 0.8);
    cairo_arc(cr, 1349, low - 32, 12, -kPi * 0.45, kPi * 0.45);
    stroke_in(cr, 3, ochre.base);
}

// ---------------------------------------------------------------------------
// Wine racks along the right wall: cells of bottles lying with their bottoms or their
// corks to us.

constexpr double kRackX = 1364;  // the racks' front, a little out from the wall
constexpr double kRackCols[] = {884, 804, 724, 644, 564};
constexpr double kRackRows[] = {526, 608, 690, 770};

void bottle_end(cairo_t* cr, Pt c, double ry, double squash, bool cork, bool wax) {
    const double rx = ry * squash;
    const Rgb glass = mix(pal::moor, pal::teal, 0.45);
    oval(cr, c.x, c.y, rx + 1.2, ry + 1.2);
    fill_in(cr, pal::ink, 0.85);
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_scale(cr, rx / ry, 1);
    Pattern g(cairo_pattern_create_radial(-ry * 0.35, -ry * 0.4, ry * 0.1, 0, 0, ry));
    add_stop(g.get(), 0, mix(glass, pal::mist, 0.45));
    add_stop(g.get(), 0.6, glass);
    add_stop(g.get(), 1, mix(glass, pal::indigo, 0.6));
    cairo_set_source(cr, g.get());
    circle(cr, 0, 0, ry);
    cairo_fill(cr);
    if (cork) {
        circle(cr, 0, 0, ry * 0.5);
        fill_in(cr, wax ? mix(pal::suit_red, pal::ink, 0.2) : mix(pal::parchment_shadow, pal::gold_dark, 0.3));
        circle(cr, -ry * 0.12, -ry * 0.14, ry * 0.28);
        fill_in(cr, wax ? mix(pal::suit_red, pal::ember, 0.5) : pal::parchment_deep, 0.8);
    } else {
        circle(cr, 0, 0, ry * 0.55);
        fill_in(cr, mix(glass, pal::indigo, 0.5), 0.8);
    }
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, ry * 0.8, kPi * 1.0, kPi * 1.45);
    stroke_in(cr, ry * 0.16, kWhite, 0.55);
    cairo_restore(cr);
}

void paint_racks(cairo_t* cr) {
    const double back = kRackCols[0], front = kRackCols[4], top = kRackRows[0] - 6;
    // The dark inside of the racks, then the bottles in it, then the wood over them.
    const PathFn inside = quad({kRackX, top, back}, {kRackX, top, front}, {kRackX, kFloorY, front}, {kRackX, kFloorY, back});
    cairo_new_path(cr);
    inside(cr);
    fill_in(cr, mix(pal::ink, pal::suit_black, 0.5));
    Dice dice(3601);
    for (int i = 0; i + 1 < 5; ++i)
        for (int j = 0; j + 1 < 4; ++j)
            for (int a = 0; a < 2; ++a)
                for (int b = 0; b < 2; ++b) {
                    const double d = kRackCols[i] + (kRackCols[i + 1] - kRackCols[i]) * (0.3 + 0.4 * a);
                    const double yb = kRackRows[j] + (kRackRows[j + 1] - kRackRows[j]) * (0.3 + 0.42 * b);
                    const double s = kDeep / d;
                    if (dice.next() < 0.12) continue;  // a bottle already drunk
                    const bool cork = dice.next() < 0.5;
                    bottle_end(cr, at(kRackX - 2, yb, d), 15 * s, 0.38 + 0.12 * (s - 1), cork, cork && dice.next() < 0.5);
                }
    for (int j = 0; j < 4; ++j) {
        const double y = kRackRows[j];
        const PathFn board = quad({kRackX, y - 6, back}, {kRackX, y - 6, front}, {kRackX, y + 3, front}, {kRackX, y + 3, back});
        graded(cr, board, at(kRackX, y - 6, 700), kWood.light, at(kRackX, y + 3, 700), kWood.dark);
        outline(cr, board, 1.3, 0.8);
    }
    for (int i = 0; i < 5; ++i) {
        const double d = kRackCols[i];
        const PathFn post = quad({kRackX, top, d + 7}, {kRackX, top, d - 7}, {kRackX, kFloorY, d - 7}, {kRackX, kFloorY, d + 7});
        graded(cr, post, at(kRackX, 600, d + 7), kWood.base, at(kRackX, 600, d - 7), kWood.light);
        wood_grain(cr, kPage, post, false, pal::ink, 0.25, 3602 + i, 4);
        outline(cr, post, 1.4, 0.85);
    }
    const PathFn lid = quad({kRackX, top, back}, {kBackR, top, back}, {kBackR, top, front - 7}, {kRackX, top, front - 7});
    lit(cr, lid, kWood, at(kRackX, top, 700).x, at(kRackX, top, 700).y, 200);
    wood_grain(cr, kPage, lid, true, pal::ink, 0.25, 3607, 3);
    outline(cr, lid, 1.4, 0.85);
    const PathFn end = quad({kRackX, top, front - 7}, {kBackR, top, front - 7}, {kBackR, kFloorY, front - 7}, {kRackX, kFloorY, front - 7});
    lit(cr, end, kDarkWood, at(kRackX, 650, front).x, 650, 80);
    wood_grain(cr, kPage, end, false, pal::ink, 0.3, 3608, 4);
    outline(cr, end, 1.6, 0.85);
}

// ---------------------------------------------------------------------------
// Lanterns: an iron frame round a glass of light. (x, y) is the middle of the glass,
// `size` its height. The frame is painted with the props and lit with them; the glass is
// painted afterwards, since it is the light.

void lantern_frame(cairo_t* cr, double x, double y, double size) {
    const double w = size * 0.72, h = size;
    const PathFn cap = [=](cairo_t* c) {
        poly(c, {{x - w * 0.66, y - h * 0.5}, {x + w * 0.66, y - h * 0.5}, {x + w * 0.18, y - h * 0.86}, {x - w * 0.18, y - h * 0.86}});
        rounded_rect(c, x - w * 0.2, y - h * 0.98, w * 0.4, h * 0.14, 2);
    };
    const PathFn base = [=](cairo_t* c) { rounded_rect(c, x - w * 0.62, y + h * 0.46, w * 1.24, h * 0.16, 2.5); };
    drop_shadow(cr, kW, kH, [=](cairo_t* c) { rounded_rect(c, x - w * 0.66, y - h, w * 1.32, h * 1.62, 4); }, 6, 6, 5, 0.5);
    cairo_new_path(cr);
    circle(cr, x, y - h * 1.08, h * 0.12);
    stroke_in(cr, 4, pal::ink, 0.9);
    circle(cr, x, y - h * 1.08, h * 0.12);
    stroke_in(cr, 2, kIron.light);
    rounded_rect(cr, x - w / 2, y - h / 2, w, h, 2);
    fill_in(cr, mix(pal::ember, pal::ink, 0.4));
    lit(cr, cap, kIron, x - w * 0.2, y - h * 0.7, w);
    outline(cr, cap, 1.6, 0.9);
    lit(cr, base, kIron, x - w * 0.2, y + h * 0.5, w);
    outline(cr, base, 1.6, 0.9);
}

void lantern_light(cairo_t* cr, double x, double y, double size, double strength) {
    const double w = size * 0.72, h = size;
    const PathFn glass = [=](cairo_t* c) { rounded_rect(c, x - w / 2, y - h / 2, w, h, 2); };
    Pattern g(cairo_pattern_create_radial(x, y + h * 0.1, 1, x, y, h * 0.75));
    add_stop(g.get(), 0, mix(pal::amber, kWhite, 0.75));
    add_stop(g.get(), 0.4, mix(pal::amber, pal::gold_light, 0.4));
    add_stop(g.get(), 1, mix(pal::ember, pal::amber, 0.3));
    fill_with(cr, glass, g.get());
    // The flame.
    const PathFn flame = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, x, y - h * 0.3);
        cairo_curve_to(c, x + w * 0.22, y - h * 0.05, x + w * 0.18, y + h * 0.2, x, y + h * 0.2);
        cairo_curve_to(c, x - w * 0.18, y + h * 0.2, x - w * 0.22, y - h * 0.05, x, y - h * 0.3);
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    flame(cr);
    fill_in(cr, kWhite, 0.9);
    // The frame's bars across the glass.
    for (const double bx : {x - w / 2, x, x + w / 2}) {
        rounded_rect(cr, bx - 1.6, y - h / 2, 3.2, h, 1.4);
        fill_in(cr, mix(pal::ink, pal::suit_black, 0.4));
    }
    line(cr, {x - w / 2, y - h * 0.1}, {x + w / 2, y - h * 0.1});
    stroke_in(cr, 1.6, mix(pal::ink, pal::suit_black, 0.4));
    cairo_new_path(cr);
    glass(cr);
    ink_stroke(cr, 1.6, 0.9);
    glow(cr, x, y, size * 3.2, pal::amber, 0.45 * strength);
    glow(cr, x, y, size * 1.2, mix(pal::amber, kWhite, 0.4), 0.35 * strength);
}

// A lantern hung from an iron arm standing out from a wall at `wall`.
void lantern_arm(cairo_t* cr, Pt wall, Pt hook) {
    cairo_new_path(cr);
    cairo_move_to(cr, wall.x, wall.y);
    cairo_line_to(cr, hook.x, wall.y);
    cairo_line_to(cr, hook.x, hook.y);
    stroke_in(cr, 5.5, pal::ink, 0.9);
    cairo_move_to(cr, wall.x, wall.y);
    cairo_line_to(cr, hook.x, wall.y);
    cairo_line_to(cr, hook.x, hook.y);
    stroke_in(cr, 3, kIron.base);
    cairo_new_path(cr);
    const double dir = hook.x > wall.x ? 1 : -1;
    cairo_arc(cr, wall.x + dir * 12, wall.y + 12, 12, dir > 0 ? kPi : -kPi / 2, dir > 0 ? kPi * 1.5 : 0);
    stroke_in(cr, 4.5, pal::ink, 0.9);
    cairo_arc(cr, wall.x + dir * 12, wall.y + 12, 12, dir > 0 ? kPi : -kPi / 2, dir > 0 ? kPi * 1.5 : 0);
    stroke_in(cr, 2.4, kIron.base);
    rounded_rect(cr, wall.x - 5, wall.y - 10, 10, 30, 2);
    fill_in(cr, kIron.dark);
}

// A chain of links from a to b.
void chain(cairo_t* cr, Pt a, Pt b, double link) {
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    const int n = std::max(1, static_cast<int>(len / link));
    for (int i = 0; i < n; ++i) {
        const Pt p = between(a, b, (i + 0.5) / n);
        const double rx = i % 2 ? link * 0.18 : link * 0.36;
        oval(cr, p.x, p.y, rx, link * 0.62);
        stroke_in(cr, 3.6, pal::ink, 0.9);
        oval(cr, p.x, p.y, rx, link * 0.62);
        stroke_in(cr, 1.8, kIron.light);
    }
}

// The lanterns of the back: over the door, on the right wall, hanging over the tun.
void paint_back_lantern_frames(cairo_t* cr) {
    lantern_arm(cr, {548, 248}, {kLanternDoor.x, kLanternDoor.y - 30 * 1.2});
    lantern_frame(cr, kLanternDoor.x, kLanternDoor.y, 30);
    lantern_arm(cr, at(kBackR, 376, 700), {kLanternWall.x, kLanternWall.y - 34 * 1.2});
    lantern_frame(cr, kLanternWall.x, kLanternWall.y, 34);
    chain(cr, {kLanternHung.x, 60}, {kLanternHung.x, kLanternHung.y - 36 * 1.2}, 14);
    lantern_frame(cr, kLanternHung.x, kLanternHung.y, 36);
}

void paint_back_lantern_lights(cairo_t* cr) {
    lantern_light(cr, kLanternDoor.x, kLanternDoor.y, 30, 0.9);
    lantern_light(cr, kLanternWall.x, kLanternWall.y, 34, 0.9);
    lantern_light(cr, kLanternHung.x, kLanternHung.y, 36, 1.0);
}

// ---------------------------------------------------------------------------
// Small things of the floor and the corners.

// Straw and chaff scattered over the floor between x0 and x1, from depth d0 to d1.
void straw(cairo_t* cr, double x0, double x1, double d0, double d1, int count, std::uint32_t seed) {
    Dice dice(seed);
    for (int i = 0; i < count; ++i) {
        const double d = dice.range(d0, d1);
        const Pt p = at(dice.range(x0, x1), kFloorY, d);
        const double s = kDeep / d, a = dice.range(-0.5, 0.5) + (dice.next() < 0.5 ? 0 : kPi), len = dice.range(8, 20) * s;
        line(cr, p, p + Pt{std::cos(a) * len, std::sin(a) * len * 0.35});
        stroke_in(cr, dice.range(1.0, 1.8) * s, mix(pal::parchment_deep, pal::gold, dice.next() * 0.5), dice.range(0.45, 0.8));
    }
}

void pebbles(cairo_t* cr, double x0, double x1, double d0, double d1, int count, std::uint32_t seed) {
    Dice dice(seed);
    for (int i = 0; i < count; ++i) {
        const double d = dice.range(d0, d1), s = kDeep / d;
        const Pt p = at(dice.range(x0, x1), kFloorY, d);
        const double r = dice.range(2.5, 6) * s;
        const PathFn stone = [=](cairo_t* c) { oval(c, p.x, p.y - r * 0.4, r, r * 0.6); };
        lit(cr, stone, kStone, p.x, p.y - r * 0.4, r);
        outline(cr, stone, 1.0, 0.6);
    }
}

// A cobweb in a corner: threads fanning out from `corner` between the angles a0 and a1,
// out to `reach`, joined by rings that sag towards the corner.
void cobweb(cairo_t* cr, Pt corner, double a0, double a1, double reach, int spokes, int rings, double alpha,
            std::uint32_t seed, double width = 1.0) {
    Dice dice(seed);
    std::vector<double> angle, len;
    for (int i = 0; i < spokes; ++i) {
        angle.push_back(a0 + (a1 - a0) * (i + dice.range(-0.15, 0.15)) / (spokes - 1));
        len.push_back(reach * dice.range(0.85, 1.05));
    }
    cairo_new_path(cr);
    for (int i = 0; i < spokes; ++i) line(cr, corner, corner + toward(angle[i]) * len[i]);
    for (int r = 1; r <= rings; ++r) {
        const double t = static_cast<double>(r) / (rings + 0.6);
        for (int i = 0; i + 1 < spokes; ++i) {
            const Pt p = corner + toward(angle[i]) * (len[i] * t);
            const Pt q = corner + toward(angle[i + 1]) * (len[i + 1] * t);
            const Pt m = between(p, q, 0.5);
            const Pt sag = between(m, corner, 0.12 + 0.05 * dice.next());
            cairo_move_to(cr, p.x, p.y);
            cairo_curve_to(cr, sag.x, sag.y, sag.x, sag.y, q.x, q.y);
        }
    }
    stroke_in(cr, width, mix(pal::mist, kWhite, 0.3), alpha);
}

// A rail of pegs along the left wall with the cellarer's things hung on it: a string of
// garlic, a coil of rope, a bunch of drying herbs.
void peg_rail(cairo_t* cr) {
    const double yb = 436, d0 = 880, d1 = 660;
    const PathFn rail = quad({kBackL + 1, yb, d0}, {kBackL + 1, yb, d1}, {kBackL + 1, yb + 12, d1}, {kBackL + 1, yb + 12, d0});
    drop_shadow(cr, kW, kH, rail, 5, 6, 4, 0.45);
    graded(cr, rail, at(kBackL, yb, 800), kWood.light, at(kBackL, yb + 12, 800), kWood.dark);
    outline(cr, rail, 1.5, 0.85);
    const double pegs[] = {845, 770, 700};
    std::vector<Pt> at_peg;
    for (const double d : pegs) {
        const Pt p = at(kBackL, yb + 6, d);
        at_peg.push_back(p);
        circle(cr, p.x, p.y, 3.5 * kDeep / d);
        fill_in(cr, kDarkWood.base);
        circle(cr, p.x, p.y, 3.5 * kDeep / d);
        stroke_in(cr, 1.2, pal::ink, 0.8);
    }
    // Garlic: a plait of bulbs hanging from the first peg.
    {
        const Pt p = at_peg[0];
        line(cr, p, p + Pt{0, 16});
        stroke_in(cr, 2.2, mix(pal::parchment_shadow, pal::gold, 0.3));
        for (int i = 0; i < 6; ++i) {
            const Pt b = p + Pt{(i % 2 ? 5.0 : -5.0), 20.0 + i * 10};
            const PathFn bulb = [=](cairo_t* c) {
                cairo_new_sub_path(c);
                cairo_move_to(c, b.x, b.y - 9);
                cairo_curve_to(c, b.x + 10, b.y - 2, b.x + 8, b.y + 7, b.x, b.y + 7);
                cairo_curve_to(c, b.x - 8, b.y + 7, b.x - 10, b.y - 2, b.x, b.y - 9);
                cairo_close_path(c);
            };
            drop_shadow(cr, kW, kH, bulb, 4, 3, 3, 0.4);
            lit(cr, bulb, tone_of(mix(pal::card_cream, pal::heather, 0.12), 0.3, 0.4), b.x - 2, b.y - 2, 9);
            line(cr, b + Pt{0, -6}, b + Pt{0, 5});
            stroke_in(cr, 0.8, mix(pal::heather, pal::ink, 0.3), 0.5);
            outline(cr, bulb, 1.2, 0.8);
        }
    }
    // A coil of rope.
    {
        const Pt p = at_peg[1];
        for (int i = 0; i < 4; ++i) {
            oval(cr, p.x + i * 1.5, p.y + 30 + i, 15, 28);
            stroke_in(cr, 7, pal::ink, 0.8);
        }
        for (int i = 0; i < 4; ++i) {
            oval(cr, p.x + i * 1.5, p.y + 30 + i, 15, 28);
            stroke_in(cr, 4.4, mix(pal::parchment_shadow, pal::parchment, 0.2 + 0.12 * i));
        }
    }
    // Herbs hung upside down to dry.
    {
        const Pt p = at_peg[2];
        Dice dice(3802);
        for (int i = 0; i < 9; ++i) {
            const double a = kPi / 2 + dice.range(-0.35, 0.35), len = dice.range(34, 52);
            const Pt tip = p + Pt{std::cos(a) * len, 8 + std::sin(a) * len};
            const Pt stalk[] = {p + Pt{0, 8}, between(p + Pt{0, 8}, tip, 0.5) + Pt{dice.range(-3, 3), 0}, tip};
            smooth_open(cr, stalk);
            stroke_in(cr, 3.2, pal::ink, 0.7);
            smooth_open(cr, stalk);
            stroke_in(cr, 1.6, mix(pal::moor, pal::gold_dark, 0.3));
            for (int k = 0; k < 4; ++k) {
                const Pt l = between(p + Pt{0, 12}, tip, 0.3 + k * 0.2);
                oval(cr, l.x + (k % 2 ? 3 : -3), l.y, 3.4, 1.8);
                fill_in(cr, mix(pal::moor, pal::gold_light, 0.2 + 0.1 * (k % 2)));
            }
        }
        const PathFn tie = [=](cairo_t* c) { rounded_rect(c, p.x - 5, p.y + 6, 10, 7, 2); };
        lit(cr, tie, tone_of(pal::suit_red, 0.3, 0.4), p.x, p.y + 9, 6);
        outline(cr, tie, 1.2, 0.8);
    }
}

// A wicker basket of turnips and apples on the floor at (x, base) in the picture.
void basket(cairo_t* cr, double x, double base, double w, std::uint32_t seed) {
    const double h = w * 0.45, top = base - h;
    const PathFn back_rim = [=](cairo_t* c) { oval(c, x, top, w / 2, w * 0.13); };
    cairo_new_path(cr);
    back_rim(cr);
    fill_in(cr, mix(pal::gold_dark, pal::ink, 0.5));
    // What is in it, heaped above the rim.
    Dice dice(seed);
    const Tone turnip = tone_of(mix(pal::card_cream, pal::heather, 0.15), 0.3, 0.4);
    const Tone apple = tone_of(mix(pal::suit_red, pal::ember, 0.2), 0.35, 0.45);
    for (int i = 0; i < 7; ++i) {
        const double fx = x + (i - 3) * w * 0.12 + dice.range(-3, 3), fy = top - dice.range(0, w * 0.12) + (i % 2) * 4;
        const double r = w * dice.range(0.09, 0.12);
        const bool is_turnip = i % 3 != 1;
        const PathFn fruit = [=](cairo_t* c) { circle(c, fx, fy, r); };
        if (is_turnip) {
            for (const double a : {-0.4, 0.0, 0.4}) {
                const Pt leaf[] = {{fx, fy - r}, {fx + std::sin(a) * r, fy - r * 1.8}, {fx + std::sin(a) * r * 2, fy - r * 2.4}};
                smooth_open(cr, leaf);
                stroke_in(cr, 3.4, pal::ink, 0.7);
                smooth_open(cr, leaf);
                stroke_in(cr, 2, mix(pal::moor, pal::gold_light, 0.25));
            }
        }
        lit(cr, fruit, is_turnip ? turnip : apple, fx - r * 0.2, fy - r * 0.2, r);
        if (is_turnip) {
            clip_to(cr, fruit);
            oval(cr, fx, fy - r * 0.9, r * 1.2, r * 0.7);
            fill_in(cr, mix(pal::heather, pal::suit_red, 0.2), 0.7);
            cairo_restore(cr);
        }
        outline(cr, fruit, 1.4, 0.85);
    }
    const PathFn tub = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, x - w / 2, top);
        cairo_curve_to(c, x - w * 0.3, top + w * 0.16, x + w * 0.3, top + w * 0.16, x + w / 2, top);
        cairo_curve_to(c, x + w * 0.48, top + h * 0.6, x + w * 0.4, base, x + w * 0.32, base);
        cairo_line_to(c, x - w * 0.32, base);
        cairo_curve_to(c, x - w * 0.4, base, x - w * 0.48, top + h * 0.6, x - w / 2, top);
        cairo_close_path(c);
    };
    drop_shadow(cr, kW, kH, tub, w * 0.1, w * 0.05, 5, 0.5);
    lit(cr, tub, tone_of(mix(pal::parchment_shadow, pal::gold_dark, 0.3), 0.35, 0.5), x - w * 0.15, top + h * 0.3, w * 0.6);
    // The weave: rows of bumps across, staves up.
    clip_to(cr, tub);
    for (int r = 0; r < 6; ++r) {
        const double y = top + 4 + r * h / 6;
        for (double xx = x - w / 2 + (r % 2) * 5; xx < x + w / 2; xx += 10) {
            cairo_new_path(cr);
            cairo_arc(cr, xx, y + 5, 5, kPi * 1.1, kPi * 1.9);
            stroke_in(cr, 1.2, pal::ink, 0.35);
        }
    }
    cairo_restore(cr);
    outline(cr, tub, 2, 0.9);
}

// ---------------------------------------------------------------------------
// The back layer.

void draw_cellar_back(cairo_t* cr, const Frame&) {
    Surface page = make_surface(kW, kH, true);
    {
        Pixels px(page.get());
        for (int y = 0; y < kH; ++y) {
            std::uint32_t* row = px.row(y);
            for (int x = 0; x < kW; ++x) row[x] = pack(vault_stone(x + 0.5, y + 0.5), 1);
        }
    }
    paint_stair(page.get());
    {
        Cairo c = make_cairo(page.get());
        cairo_t* p = c.get();
        // The shade the stair throws on the wall above it and on the floor by it.
        drop_shadow(p, kW, kH, [](cairo_t* s) {
            poly(s, {at(kStairOut, kLanding, kDeep), at(kStairOut, kLanding, 862), at(kStairOut, kFloorY, kStairFoot),
                     at(kStairOut + 60, kFloorY, kStairFoot), at(kStairOut + 60, kFloorY, kDeep)});
        }, 10, 6, 12, 0.45);
        paint_openings(p);
        peg_rail(p);
        paint_racks(p);
        straw(p, kBackL + 160, kBackR - 40, 560, 890, 110, 3701);
        straw(p, kStairOut, kStairOut + 120, 520, 880, 40, 3702);
        pebbles(p, kBackL + 150, kBackR - 30, 520, 880, 26, 3703);
        paint_shelves(p);
        paint_tun(p);
        paint_back_lantern_frames(p);
    }
    relight(page.get());
    {
        Cairo c = make_cairo(page.get());
        cairo_t* p = c.get();
        paint_window_sky(p);
        paint_door_light(p);
        paint_back_lantern_lights(p);
        // The moonbeam: a haze slanting from the window down to its patch on the floor.
        Surface haze = make_surface(kW, kH, true);
        {
            Cairo h = make_cairo(haze.get());
            const PathFn shaft = [](cairo_t* s) {
                poly(s, {{kWinL + 6, 262}, {kWinR - 4, 230}, {kMoonPatch.x + 110, kMoonPatch.y - 6},
                         {kMoonPatch.x - 112, kMoonPatch.y + 8}});
            };
            graded(h.get(), shaft, kWindow, mix(pal::mist, kWhite, 0.3), kMoonPatch, pal::mist, 1.0);
            // The bars' shadows run down the shaft.
            cairo_set_operator(h.get(), CAIRO_OPERATOR_DEST_OUT);
            for (const double f : {-0.5, 0.0, 0.5}) {
                line(h.get(), {kWindow.x + f * 48 + 3, 262}, {kMoonPatch.x + f * 150, kMoonPatch.y});
                stroke_in(h.get(), 10, kWhite, 0.55);
            }
        }
        blur(haze.get(), 14);
        cairo_save(p);
        cairo_set_operator(p, CAIRO_OPERATOR_ADD);
        cairo_set_source_surface(p, haze.get(), 0, 0);
        cairo_paint_with_alpha(p, 0.2);
        cairo_restore(p);
        // Cobwebs in the back corners, catching the light.
        cobweb(p, {kBackL + 2, kSpringY - 2}, -kPi * 0.5, 0.0, 70, 6, 5, 0.3, 3704);
        cobweb(p, {kBackR - 2, kSpringY - 2}, -kPi, -kPi * 0.5, 60, 5, 4, 0.25, 3705);
        cobweb(p, at(kRackX, kRackRows[0] - 6, kRackCols[4]), kPi * 0.55, kPi * 0.95, 46, 5, 4, 0.25, 3706);
    }
    {
        Cairo c = make_cairo(page.get());
        grain(c.get(), kW, kH, 0.05, 3, 3707);
    }
    paint_surface(cr, page.get());
}


// ---------------------------------------------------------------------------
// Barrels, crates and sacks, for the middle and the front of the floor.

// The outline round two circles: the hull of a barrel's near and far ends.
void hull_path(cairo_t* cr, Pt a, double ra, Pt b, double rb) {
    const double dist = std::hypot(b.x - a.x, b.y - a.y);
    const double base = std::atan2(b.y - a.y, b.x - a.x);
    const double off = std::acos(std::clamp((ra - rb) / std::max(dist, 1e-6), -1.0, 1.0));
    cairo_new_sub_path(cr);
    cairo_arc(cr, a.x, a.y, ra, base + off, base + 2 * kPi - off);
    cairo_arc(cr, b.x, b.y, rb, base - off, base + off);
    cairo_close_path(cr);
}

// A barrel lying with its head to us at depth d, its middle over (xb, yb), r across its
// head (back-wall px), `len` long; its body runs back towards the vault's middle.
void lying_barrel(cairo_t* cr, double xb, double yb, double d, double r, double len, std::uint32_t seed) {
    const double s = kDeep / d;
    const Pt front = at(xb, yb, d), back = at(xb, yb, d + len);
    const double rf = r * s, rbk = r * kDeep / (d + len);
    const Pt mid = at(xb, yb, d + len / 2);
    const double rm = r * 1.12 * kDeep / (d + len / 2);
    const PathFn body = [=](cairo_t* c) {
        hull_path(c, front, rf, mid, rm);
        hull_path(c, mid, rm, back, rbk);
    };
    drop_shadow(cr, kW, kH, body, 12 * s, 8 * s, static_cast<int>(8 * s), 0.55);
    cairo_new_path(cr);
    body(cr);
    ink_stroke(cr, 4.4);
    lit(cr, body, {mix(kWood.light, kWood.base, 0.2), kWood.base, kWood.dark}, mid.x, mid.y, rm * 1.2);
    // Staves running back, and the hoops round the body.
    clip_to(cr, body);
    for (int i = 0; i < 24; ++i) {
        const double a = i * 2 * kPi / 24 + 0.1;
        line(cr, front + toward(a) * rf, mid + toward(a) * rm);
        line(cr, mid + toward(a) * rm, back + toward(a) * rbk);
    }
    stroke_in(cr, 1.2, mix(pal::gold_dark, pal::ink, 0.6), 0.6);
    for (const double t : {0.12, 0.3, 0.7, 0.88}) {
        const double dd = d + len * t;
        const Pt c = at(xb, yb, dd);
        const double rr = r * (1 + 0.12 * std::sin(t * kPi)) * kDeep / dd;
        circle(cr, c.x, c.y, rr);
        stroke_in(cr, 6 * s, kIron.dark);
        cairo_new_path(cr);
        cairo_arc(cr, c.x, c.y, rr - 1.5 * s, kPi * 0.95, kPi * 1.55);
        stroke_in(cr, 1.8 * s, kIron.light, 0.8);
    }
    cairo_restore(cr);
    grain_in(cr, kPage, body, 0.12, 5, seed);
    // The head: the stave ends round it, then its boards, shaded under the rim.
    const PathFn rim = [=](cairo_t* c) { circle(c, front.x, front.y, rf); };
    lit(cr, rim, {mix(kWood.light, kWhite, 0.15), kWood.base, kWood.dark}, front.x, front.y, rf);
    const double rh = rf * 0.86;
    const PathFn head = [=](cairo_t* c) { circle(c, front.x, front.y, rh); };
    clip_to(cr, head);
    const int boards = 5;
    Dice dice(seed + 1);
    for (int i = 0; i < boards; ++i) {
        const double x0 = front.x - rh + i * 2 * rh / boards;
        const double k = dice.range(0.85, 1.05);
        const PathFn board = [=](cairo_t* c) { cairo_rectangle(c, x0, front.y - rh, 2 * rh / boards, 2 * rh); };
        lit(cr, board, {scaled(kWood.light, k), scaled(kWood.base, k), scaled(kWood.dark, k)}, front.x, front.y, rh);
        wood_grain(cr, kPage, board, false, mix(pal::gold_dark, pal::ink, 0.5), 0.3, seed + 2 + i, 4);
        line(cr, {x0, front.y - rh}, {x0, front.y + rh});
        stroke_in(cr, 1.6, pal::ink, 0.65);
    }
    cairo_restore(cr);
    inner_shadow(cr, kPage, head, 0.55, static_cast<int>(5 * s));
    outline(cr, head, 1.5, 0.8);
    outline(cr, rim, 2.2, 0.9);
    // The bung hole's plug on the head, and a chalk mark of the cellarer's.
    circle(cr, front.x + rh * 0.45, front.y + rh * 0.5, 5 * s);
    fill_in(cr, kDarkWood.dark);
    cairo_new_path(cr);
    const Pt m = front + Pt{-rh * 0.35, -rh * 0.25};
    for (int i = 0; i < 3; ++i) line(cr, m + Pt{i * 7.0 * s, 0}, m + Pt{i * 7.0 * s + 2 * s, 14 * s});
    line(cr, m + Pt{-3 * s, 9 * s}, m + Pt{20 * s, 4 * s});
    stroke_in(cr, 1.8 * s, mix(pal::card_cream, pal::mist, 0.3), 0.75);
}

// A box of boards at depth d..d+deep, xb x0..x1, yb top..bottom: its front, its top and
// the side towards the vault's middle.
void crate(cairo_t* cr, double x0, double x1, double top, double bottom, double d, double deep, std::uint32_t seed) {
    const bool left = (x0 + x1) / 2 < kVx;
    const double sx = left ? x1 : x0;  // the side we see
    const double d1 = d + deep;
    const PathFn front = quad({x0, top, d}, {x1, top, d}, {x1, bottom, d}, {x0, bottom, d});
    const PathFn lid = quad({x0, top, d}, {x1, top, d}, {x1, top, d1}, {x0, top, d1});
    const PathFn side = quad({sx, top, d}, {sx, top, d1}, {sx, bottom, d1}, {sx, bottom, d});
    const PathFn all = [=](cairo_t* c) { front(c); lid(c); side(c); };
    const double s = kDeep / d;
    drop_shadow(cr, kW, kH, all, 12 * s, 6 * s, static_cast<int>(8 * s), 0.55);
    cairo_new_path(cr);
    all(cr);
    ink_stroke(cr, 4.4);
    const Pt fc = at((x0 + x1) / 2, (top + bottom) / 2, d);
    lit(cr, front, kWood, fc.x, fc.y, (x1 - x0) * s);
    wood_grain(cr, kPage, front, true, pal::ink, 0.3, seed, 5);
    lit(cr, lid, {mix(kWood.light, kWhite, 0.2), kWood.light, kWood.base}, fc.x, at(0, top, d1).y, (x1 - x0) * s);
    wood_grain(cr, kPage, lid, true, pal::ink, 0.25, seed + 1, 5);
    lit(cr, side, kDarkWood, at(sx, 0, d).x, fc.y, deep);
    wood_grain(cr, kPage, side, true, pal::ink, 0.3, seed + 2, 5);
    // Boards across the front, battens up its sides and a brace between.
    cairo_new_path(cr);
    const int planks = 3;
    for (int i = 1; i < planks; ++i) {
        const double y = top + (bottom - top) * i / planks;
        line(cr, at(x0, y, d), at(x1, y, d));
        line(cr, at(sx, y, d), at(sx, y, d1));
    }
    for (int i = 1; i < 3; ++i) {
        const double x = x0 + (x1 - x0) * i / 3;
        line(cr, at(x, top, d), at(x, top, d1));
    }
    stroke_in(cr, 1.6, pal::ink, 0.7);
    const double bw = 12;
    for (const double bx : {x0, x1 - bw}) {
        const PathFn batten = quad({bx, top, d - 1}, {bx + bw, top, d - 1}, {bx + bw, bottom, d - 1}, {bx, bottom, d - 1});
        lit(cr, batten, kWood, at(bx, top, d).x, fc.y, bw * s * 3);
        outline(cr, batten, 1.4, 0.8);
    }
    const PathFn brace = [=](cairo_t* c) {
        poly(c, {at(x0 + bw, bottom - 14, d - 2), at(x0 + bw, bottom, d - 2), at(x1 - bw, top + 14, d - 2), at(x1 - bw, top, d - 2)});
    };
    lit(cr, brace, kWood, fc.x, fc.y, (x1 - x0) * s);
    outline(cr, brace, 1.4, 0.8);
    for (const double bx : {x0 + bw / 2, x1 - bw / 2})
        for (const double by : {top + 10, bottom - 10}) {
            const Pt n = at(bx, by, d - 1);
            circle(cr, n.x, n.y, 1.8 * s);
            fill_in(cr, kIron.light);
        }
    cairo_new_path(cr);
    all(cr);
    ink_stroke(cr, 1.8, 0.9);
}

// A grain sack standing on the floor at (x, base) in the picture, w wide and h tall,
// leaning `lean` px at the top: tied at the neck with a tuft above the cord, or open
// with its mouth rolled down over the grain. Two blue stripes run down it.
void sack(cairo_t* cr, double x, double base, double w, double h, double lean, std::uint32_t seed, bool open = false) {
    Dice dice(seed);
    const double t = base - h;
    const PathFn bag = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, x - w * 0.47, base - h * 0.08);
        cairo_curve_to(c, x - w * 0.53, base - h * 0.22, x - w * 0.54, base - h * 0.36, x - w * 0.5, base - h * 0.46);
        if (open) {
            cairo_curve_to(c, x - w * 0.46 + lean * 0.4, base - h * 0.7, x - w * 0.3 + lean * 0.8, t + h * 0.3,
                           x - w * 0.3 + lean, t + h * 0.12);
            cairo_curve_to(c, x - w * 0.15 + lean, t - h * 0.01, x + w * 0.15 + lean, t - h * 0.01, x + w * 0.3 + lean, t + h * 0.12);
            cairo_curve_to(c, x + w * 0.3 + lean * 0.8, t + h * 0.3, x + w * 0.46 + lean * 0.4, base - h * 0.7,
                           x + w * 0.5, base - h * 0.46);
        } else {
            cairo_curve_to(c, x - w * 0.46 + lean * 0.3, base - h * 0.68, x - w * 0.26 + lean * 0.8, t + h * 0.34,
                           x - w * 0.13 + lean, t + h * 0.25);
            // The tuft of cloth standing above the cord.
            cairo_line_to(c, x - w * 0.22 + lean, t + h * 0.1);
            cairo_line_to(c, x - w * 0.1 + lean, t + h * 0.15);
            cairo_line_to(c, x - w * 0.05 + lean, t);
            cairo_line_to(c, x + w * 0.04 + lean, t + h * 0.13);
            cairo_line_to(c, x + w * 0.14 + lean, t + h * 0.04);
            cairo_line_to(c, x + w * 0.2 + lean, t + h * 0.14);
            cairo_line_to(c, x + w * 0.13 + lean, t + h * 0.25);
            cairo_curve_to(c, x + w * 0.26 + lean * 0.8, t + h * 0.34, x + w * 0.46 + lean * 0.3, base - h * 0.68,
                           x + w * 0.5, base - h * 0.46);
        }
        cairo_curve_to(c, x + w * 0.54, base - h * 0.36, x + w * 0.53, base - h * 0.22, x + w * 0.47, base - h * 0.08);
        cairo_curve_to(c, x + w * 0.3, base + h * 0.03, x - w * 0.3, base + h * 0.03, x - w * 0.47, base - h * 0.08);
        cairo_close_path(c);
    };
    drop_shadow(cr, kW, kH, bag, w * 0.15, w * 0.06, static_cast<int>(w * 0.08), 0.55);
    cairo_new_path(cr);
    bag(cr);
    ink_stroke(cr, 4.4);
    lit(cr, bag, kSacking, x - w * 0.15 + lean * 0.5, base - h * 0.55, std::max(w, h) * 0.62);
    clip_to(cr, bag);
    // Two stripes woven in, bending with the bulge of the sack.
    for (const double f : {-0.12, 0.06}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x + w * f + lean * 0.9, t + h * 0.22);
        cairo_curve_to(cr, x + w * f * 1.6 + lean * 0.5, base - h * 0.55, x + w * f * 1.6, base - h * 0.25, x + w * f * 1.3, base + 4);
        stroke_in(cr, w * 0.055, mix(pal::teal, pal::indigo, 0.3), 0.6);
    }
    // The weave, and folds running down from the neck.
    cairo_new_path(cr);
    for (double yy = t; yy < base + 4; yy += 3.2) line(cr, {x - w, yy}, {x + w, yy + 1});
    stroke_in(cr, 0.8, pal::ink, 0.1);
    for (int i = 0; i < 4; ++i) {
        const double fx = x + lean * 0.8 + dice.range(-w * 0.18, w * 0.18);
        cairo_move_to(cr, fx, t + h * 0.28);
        cairo_curve_to(cr, fx + dice.range(-w * 0.25, w * 0.25), base - h * 0.6, fx + dice.range(-w * 0.3, w * 0.3), base - h * 0.3,
                       fx + dice.range(-w * 0.4, w * 0.4), base - h * dice.range(0.1, 0.3));
    }
    stroke_in(cr, 2.0, mix(pal::parchment_shadow, pal::ink, 0.45), 0.45);
    // Shade where it sits on the floor.
    Pattern foot(cairo_pattern_create_linear(0, base - h * 0.3, 0, base));
    add_stop(foot.get(), 0, pal::ink, 0);
    add_stop(foot.get(), 1, pal::ink, 0.45);
    cairo_set_source(cr, foot.get());
    cairo_paint(cr);
    cairo_restore(cr);
    grain_in(cr, kPage, bag, 0.15, 3, seed + 1);
    outline(cr, bag, 2.2, 0.9);
    if (!open) {
        // The cord round its neck.
        const Pt n{x + lean, t + h * 0.25};
        cairo_new_path(cr);
        cairo_move_to(cr, n.x - w * 0.16, n.y - 1);
        cairo_curve_to(cr, n.x - w * 0.05, n.y + 3, n.x + w * 0.05, n.y + 3, n.x + w * 0.16, n.y - 1);
        cairo_move_to(cr, n.x + w * 0.05, n.y + 2);
        cairo_curve_to(cr, n.x + w * 0.1, n.y + h * 0.06, n.x + w * 0.14, n.y + h * 0.1, n.x + w * 0.12, n.y + h * 0.16);
        stroke_in(cr, 5, pal::ink, 0.85);
        cairo_move_to(cr, n.x - w * 0.16, n.y - 1);
        cairo_curve_to(cr, n.x - w * 0.05, n.y + 3, n.x + w * 0.05, n.y + 3, n.x + w * 0.16, n.y - 1);
        cairo_move_to(cr, n.x + w * 0.05, n.y + 2);
        cairo_curve_to(cr, n.x + w * 0.1, n.y + h * 0.06, n.x + w * 0.14, n.y + h * 0.1, n.x + w * 0.12, n.y + h * 0.16);
        stroke_in(cr, 2.6, mix(pal::gold_dark, pal::parchment_shadow, 0.4));
    } else {
        // The rolled-down mouth and the grain heaped in it.
        const Pt n{x + lean, t + h * 0.1};
        const PathFn roll = [=](cairo_t* c) { oval(c, n.x, n.y + h * 0.03, w * 0.33, h * 0.07); };
        lit(cr, roll, kSacking, n.x - w * 0.1, n.y, w * 0.4);
        outline(cr, roll, 1.8, 0.85);
        const PathFn heap = [=](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, n.x - w * 0.27, n.y + h * 0.02);
            cairo_curve_to(c, n.x - w * 0.15, n.y - h * 0.08, n.x + w * 0.15, n.y - h * 0.08, n.x + w * 0.27, n.y + h * 0.02);
            cairo_curve_to(c, n.x + w * 0.15, n.y + h * 0.05, n.x - w * 0.15, n.y + h * 0.05, n.x - w * 0.27, n.y + h * 0.02);
            cairo_close_path(c);
        };
        lit(cr, heap, tone_of(mix(pal::gold, pal::parchment_deep, 0.5), 0.45, 0.4), n.x - w * 0.1, n.y - h * 0.04, w * 0.3);
        clip_to(cr, heap);
        for (int i = 0; i < 30; ++i) {
            const Pt g{n.x + dice.range(-w * 0.26, w * 0.26), n.y + dice.range(-h * 0.07, h * 0.04)};
            oval(cr, g.x, g.y, 1.6, 1.0);
            fill_in(cr, dice.next() < 0.5 ? pal::gold_light : pal::gold_dark, 0.7);
        }
        cairo_restore(cr);
        outline(cr, heap, 1.4, 0.7);
    }
}

// A standing barrel at (xb, depth d) on the floor, r across and h tall (back-wall px),
// its top seen from above.
void standing_barrel(cairo_t* cr, double xb, double d, double r, double h, std::uint32_t seed) {
    const double s = kDeep / d;
    const Pt foot = at(xb, kFloorY, d), top = at(xb, kFloorY - h, d);
    const double rf = r * s, ry = rf * std::clamp((top.y - kVy) / 900, 0.12, 0.4);
    const double bulge = rf * 1.12;
    const PathFn body = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, top.x - rf, top.y);
        cairo_curve_to(c, top.x - bulge * 1.05, top.y + (foot.y - top.y) * 0.35, foot.x - bulge * 1.05, foot.y - (foot.y - top.y) * 0.35,
                       foot.x - rf, foot.y);
        cairo_curve_to(c, foot.x - rf * 0.5, foot.y + ry * 1.2, foot.x + rf * 0.5, foot.y + ry * 1.2, foot.x + rf, foot.y);
        cairo_curve_to(c, foot.x + bulge * 1.05, foot.y - (foot.y - top.y) * 0.35, top.x + bulge * 1.05, top.y + (foot.y - top.y) * 0.35,
                       top.x + rf, top.y);
        cairo_curve_to(c, top.x + rf * 0.5, top.y + ry * 1.2, top.x - rf * 0.5, top.y + ry * 1.2, top.x - rf, top.y);
        cairo_close_path(c);
    };
    drop_shadow(cr, kW, kH, body, 14 * s, 6 * s, static_cast<int>(8 * s), 0.55);
    cairo_new_path(cr);
    body(cr);
    ink_stroke(cr, 4.4);
    lit(cr, body, {mix(kWood.light, kWhite, 0.1), kWood.base, kWood.dark}, top.x - rf * 0.2, (top.y + foot.y) / 2, bulge * 1.3);
    clip_to(cr, body);
    for (int i = -4; i <= 4; ++i) {
        const double f = i / 4.6;
        cairo_move_to(cr, top.x + rf * f, top.y);
        cairo_curve_to(cr, top.x + bulge * f * 1.05, top.y + (foot.y - top.y) * 0.35, foot.x + bulge * f * 1.05,
                       foot.y - (foot.y - top.y) * 0.35, foot.x + rf * f, foot.y);
    }
    stroke_in(cr, 1.4, mix(pal::gold_dark, pal::ink, 0.6), 0.6);
    for (const double t : {0.1, 0.3, 0.7, 0.9}) {
        const double y = top.y + (foot.y - top.y) * t;
        const double half = rf + (bulge - rf) * std::sin(t * kPi) * 1.1;
        cairo_move_to(cr, top.x - half - 4, y);
        cairo_curve_to(cr, top.x - half * 0.5, y + ry * 1.2, top.x + half * 0.5, y + ry * 1.2, top.x + half + 4, y);
        stroke_in(cr, 7 * s, kIron.dark);
        cairo_move_to(cr, top.x - half - 4, y - 2 * s);
        cairo_curve_to(cr, top.x - half * 0.5, y + ry * 1.2 - 2 * s, top.x, y + ry * 1.2 - 2 * s, top.x + half * 0.2, y + ry - 2 * s);
        stroke_in(cr, 1.8 * s, kIron.light, 0.8);
    }
    cairo_restore(cr);
    grain_in(cr, kPage, body, 0.12, 5, seed);
    outline(cr, body, 2.2, 0.9);
    const PathFn lid = [=](cairo_t* c) { oval(c, top.x, top.y, rf, ry); };
    lit(cr, lid, {mix(kWood.light, kWhite, 0.2), kWood.light, kWood.base}, top.x, top.y, rf);
    wood_grain(cr, kPage, lid, false, pal::ink, 0.3, seed + 1, 7);
    const PathFn inner = [=](cairo_t* c) { oval(c, top.x, top.y + ry * 0.08, rf * 0.88, ry * 0.84); };
    outline(cr, inner, 1.4, 0.6);
    outline(cr, lid, 2.0, 0.9);
}

// ---------------------------------------------------------------------------
// The middle layer, bg_c: the crates, the sacks by them, the barrels on their cradle.

void draw_cellar_middle(cairo_t* cr, const Frame&) {
    Surface layer = make_surface(kW, kH, true);
    {
        Cairo c = make_cairo(layer.get());
        cairo_t* p = c.get();
        // The crates, one on the other.
        crate(p, 690, 850, 650, kFloorY, 650, 120, 4101);
        crate(p, 712, 832, 562, 650, 668, 92, 4102);
        // Two sacks leaning by them, one open.
        sack(p, 838, 898, 92, 124, -10, 4103);
        sack(p, 912, 902, 84, 104, 8, 4104, true);
        // The barrels: a cradle of two beams, two barrels on it and one in the groove between.
        for (const double d : {652.0, 760.0}) {
            const PathFn beam = quad({1140, kFloorY - 16, d}, {1360, kFloorY - 16, d}, {1360, kFloorY, d}, {1140, kFloorY, d});
            drop_shadow(p, kW, kH, beam, 8, 4, 5, 0.5);
            lit(p, beam, kDarkWood, at(1250, kFloorY, d).x, at(1250, kFloorY, d).y, 200);
            outline(p, beam, 1.6, 0.85);
        }
        basket(p, 1080, 910, 84, 4108);
        lying_barrel(p, 1300, kFloorY - 78, 640, 62, 150, 4105);
        lying_barrel(p, 1176, kFloorY - 78, 640, 62, 150, 4106);
        lying_barrel(p, 1238, kFloorY - 78 - 107, 644, 62, 150, 4107);
    }
    relight(layer.get());
    paint_surface(cr, layer.get());
}


// ---------------------------------------------------------------------------
// The front layer, bg_d: the arch we look through, its cobwebs, a heap of sacks at the
// lower left, a barrel with a lantern on it at the lower right.

constexpr double kArchInset = 36;                 // the front arch is this much narrower than the vault
constexpr double kSoffitD = kFrontD + 52;         // the back of its underside

// Where the underside of the front arch is at a pixel: u round the arch, v its depth.
void soffit_map(double x, double y, double& u, double& v, double& px) {
    const double a = kArchA - kArchInset, b = kArchB - kArchInset;
    double lo = 1, hi = 3;
    for (int i = 0; i < 30; ++i) {
        const double s = (lo + hi) / 2;
        const double yb = kVy + (y - kVy) / s;
        const double ex = (x - kVx) / (a * s), ey = yb < kSpringY ? (kSpringY - yb) / b : 0.0;
        (ex * ex + ey * ey > 1 ? lo : hi) = s;
    }
    const double s = (lo + hi) / 2;
    const double yb = kVy + (y - kVy) / s;
    const double ang = std::atan2(std::max(0.0, kSpringY - yb) / b, (x - kVx) / a);
    u = yb < kSpringY ? ang * (a + b) / 2 : (kSpringY - yb) * (x < kVx ? -1 : 1) + (x < kVx ? kPi * (a + b) / 2 : 0);
    v = kDeep / s;
    px = 2.0 / s;
}

void draw_cellar_front(cairo_t* cr, const Frame&) {
    Surface layer = make_surface(kW, kH, true);
    {
        // The arch's face, and its underside showing inside it.
        const Masonry face{96, 50, 5, scaled(kWallStone, 0.95), 0.3, 4201};
        paint_plane(layer.get(), [](cairo_t* c) {
            cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_rectangle(c, -10, -10, kW + 20, kH + 20);
            section_path(c, kFrontD, kArchInset);
        }, across_at(kFrontD), face, 0.1);
        const Masonry under{40, 52, 4, mix(kWallStone, pal::mist, 0.06), 0.25, 4202};
        paint_plane(layer.get(), [](cairo_t* c) {
            cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
            section_path(c, kFrontD, kArchInset);
            section_path(c, kSoffitD, kArchInset);
        }, soffit_map, under, 0.0);
    }
    {
        Cairo c = make_cairo(layer.get());
        cairo_t* p = c.get();
        // The arch's edges: a lit arris at the face, the underside's far edge in ink.
        cairo_new_path(p);
        section_path(p, kFrontD, kArchInset);
        stroke_in(p, 3, mix(pal::mist, pal::parchment, 0.4), 0.5);
        cairo_new_path(p);
        section_path(p, kSoffitD, kArchInset);
        ink_stroke(p, 2.4, 0.8);
        // An iron ring let into the right pier.
        const Pt ring = at(kBackR - kArchInset + 30, 640, kFrontD);
        const PathFn staple = [=](cairo_t* s) { rounded_rect(s, ring.x - 7, ring.y - 30, 14, 18, 3); };
        lit(p, staple, kIron, ring.x, ring.y - 22, 10);
        outline(p, staple, 1.5, 0.9);
        circle(p, ring.x, ring.y, 18);
        stroke_in(p, 8, pal::ink, 0.9);
        circle(p, ring.x, ring.y, 18);
        stroke_in(p, 4.5, kIron.base);
        cairo_new_path(p);
        cairo_arc(p, ring.x, ring.y, 18, kPi * 0.9, kPi * 1.5);
        stroke_in(p, 1.6, kIron.light, 0.8);

        // The sacks heaped at the lower left, and a barrel with a lantern at the lower right.
        sack(p, 400, 1004, 150, 142, 8, 4203);
        sack(p, 262, 1100, 214, 196, 14, 4204);
        sack(p, 520, 1110, 186, 150, -14, 4205, true);
        standing_barrel(p, 1330, 490, 56, 130, 4206);
        lantern_frame(p, kNearLantern.x, kNearLantern.y, 40);
    }
    relight(layer.get());
    {
        Cairo c = make_cairo(layer.get());
        cairo_t* p = c.get();
        lantern_light(p, kNearLantern.x, kNearLantern.y, 40, 0.8);
        // Cobwebs hung in the arch's upper corners.
        const Pt tl = vault_at(kPi * 0.8, kFrontD, kArchInset);
        const Pt tr = vault_at(kPi * 0.2, kFrontD, kArchInset);
        cobweb(p, tl, kPi * 0.05, kPi * 0.62, 130, 7, 6, 0.42, 4207, 1.2);
        cobweb(p, tr, kPi * 0.38, kPi * 0.95, 110, 6, 5, 0.38, 4208, 1.2);
    }
    paint_surface(cr, layer.get());
}


// ---------------------------------------------------------------------------
// The twelve things, 80 x 80, each centred on (40, 40). `ph` is the frame, 0..3; frame 0
// is the picture that hides in the scene, and the four loop while the thing flies.

// A thing's body: its soft shadow down-right, the ink under it (so overlapping parts are
// inked as one), the lit fill and a little grain.
void body(cairo_t* cr, const Frame& f, const PathFn& shape, const Tone& t, double cx, double cy, double r,
          std::uint32_t seed, double ink = 2.2, double grain_amount = 0.08) {
    drop_shadow(cr, f.w, f.h, shape, 2, 3, 2, 0.42);
    if (ink > 0) {
        cairo_new_path(cr);
        shape(cr);
        ink_stroke(cr, 2 * ink);
    }
    lit(cr, shape, t, cx, cy, r);
    if (grain_amount > 0) grain_in(cr, f, shape, grain_amount, 5, seed);
}

// A curved stroke of light lines beside something that rings or shines.
void ring_marks(cairo_t* cr, Pt c, double r, double a0, double a1, double alpha) {
    for (int i = 0; i < 2; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, c.x, c.y, r + i * 5, a0, a1);
        stroke_in(cr, 3.4, pal::ink, alpha * 0.8);
        cairo_arc(cr, c.x, c.y, r + i * 5, a0, a1);
        stroke_in(cr, 1.6, pal::gold_light, alpha);
    }
}

// 1: a candle in an iron dish with a ring to carry it by, its flame flickering.
void thing_candle(cairo_t* cr, const Frame& f, int ph) {
    const PathFn dish = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 16, 61);
        cairo_curve_to(c, 18, 70, 62, 70, 64, 61);
        cairo_curve_to(c, 56, 65, 24, 65, 16, 61);
        cairo_close_path(c);
        oval(c, 40, 61, 24, 5.5);
    };
    cairo_new_path(cr);
    circle(cr, 66, 56, 5.5);
    stroke_in(cr, 5, pal::ink);
    circle(cr, 66, 56, 5.5);
    stroke_in(cr, 2.4, kIron.light);
    body(cr, f, dish, kIron, 34, 60, 24, 9101);
    oval(cr, 40, 60.5, 18, 3.5);
    fill_in(cr, kIron.dark, 0.7);
    const PathFn wax = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 33, 31);
        cairo_curve_to(c, 36, 29, 44, 29, 47, 31);
        cairo_line_to(c, 47, 60);
        cairo_curve_to(c, 44, 62, 36, 62, 33, 60);
        cairo_close_path(c);
        // Drips run down its side and pool on the dish.
        capsule(c, {45.5, 31}, {47.5, 44}, 1.8, 2.2);
        capsule(c, {34.5, 32}, {32.5, 40}, 1.6, 2);
        oval(c, 47, 60, 5, 2.2);
    };
    body(cr, f, wax, kCream, 37, 42, 16, 9102, 1.8, 0.05);
    oval(cr, 40, 31, 6.8, 1.8);
    fill_in(cr, mix(pal::parchment, pal::gold_light, 0.4));
    line(cr, {40, 31}, {40.5, 26});
    stroke_in(cr, 1.6, pal::ink);
    // The flame: tall and still, then leaning and shrinking as a draught takes it.
    const double hs[] = {16, 19, 14, 17.5}, leans[] = {0, 2.2, -1.6, -2.6};
    const double h = hs[ph], lean = leans[ph];
    glow(cr, 40 + lean * 0.5, 20, 20 + h * 0.4, pal::amber, 0.55 + 0.03 * h / 4);
    const PathFn flame = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 40 + lean, 27 - h);
        cairo_curve_to(c, 44 + lean * 0.4, 20 - h * 0.2, 46, 22, 40, 28);
        cairo_curve_to(c, 34, 22, 36 - lean * 0.2, 20 - h * 0.2, 40 + lean, 27 - h);
        cairo_close_path(c);
    };
    Pattern g(cairo_pattern_create_linear(0, 28, 0, 27 - h));
    add_stop(g.get(), 0, pal::ember);
    add_stop(g.get(), 0.35, pal::amber);
    add_stop(g.get(), 1, mix(pal::amber, kWhite, 0.5));
    fill_with(cr, flame, g.get());
    outline(cr, flame, 1.4, 0.7);
    const PathFn core = [=](cairo_t* c) { oval(c, 40 + lean * 0.3, 24, 2.2, 3.6); };
    cairo_new_path(cr);
    core(cr);
    fill_in(cr, kWhite, 0.95);
}

// 2: a grey mouse sitting on the floor, facing left, its long tail swishing.
void thing_mouse(cairo_t* cr, const Frame& f, int ph) {
    const Tone fur{mix(mix(pal::stone, pal::parchment_shadow, 0.45), kWhite, 0.35), mix(pal::stone, pal::parchment_shadow, 0.45),
                   mix(pal::stone, pal::ink, 0.55)};
    const Tone pink = tone_of(mix(pal::suit_red, pal::parchment, 0.6), 0.35, 0.35);
    // The tail first: a tapering curve from the rump, swinging.
    const double swing[] = {0.0, 0.55, 0.15, -0.4};
    const double w = swing[ph];
    const Pt t0{54, 56}, t1{64, 60}, t2{72 + w * 2, 52 - w * 4}, t3{70 + w * 6, 40 - w * 3}, t4{63 + w * 9, 33 - w * 1};
    const Pt pts[] = {t0, t1, t2, t3, t4};
    smooth_open(cr, pts);
    stroke_in(cr, 5.2, pal::ink);
    smooth_open(cr, pts);
    stroke_in(cr, 2.6, pink.base);
    const PathFn rump = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 22, 44);
        cairo_curve_to(c, 28, 33, 52, 34, 57, 50);
        cairo_curve_to(c, 59, 58, 52, 62, 44, 62);
        cairo_line_to(c, 26, 62);
        cairo_curve_to(c, 20, 62, 18, 52, 22, 44);
        cairo_close_path(c);
    };
    const PathFn head = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 9, 50);
        cairo_curve_to(c, 12, 44, 18, 37, 25, 37);
        cairo_curve_to(c, 32, 37, 35, 44, 33, 51);
        cairo_curve_to(c, 31, 56, 24, 56, 18, 54);
        cairo_curve_to(c, 14, 53, 10, 52, 9, 50);
        cairo_close_path(c);
    };
    const PathFn ear = [](cairo_t* c) { circle(c, 28, 33, 7.5); };
    const PathFn all = [&](cairo_t* c) { rump(c); head(c); ear(c); };
    drop_shadow(cr, f.w, f.h, all, 2, 3, 2, 0.42);
    cairo_new_path(cr);
    all(cr);
    ink_stroke(cr, 4.4);
    lit(cr, ear, fur, 27, 31, 8);
    circle(cr, 28.5, 33.5, 4.4);
    fill_in(cr, pink.base);
    lit(cr, rump, fur, 38, 46, 20);
    grain_in(cr, f, rump, 0.1, 3, 9201);
    // The belly, paler, and a hind foot.
    clip_to(cr, rump);
    oval(cr, 36, 62, 14, 6);
    fill_in(cr, mix(fur.light, pal::card_cream, 0.5), 0.8);
    cairo_restore(cr);
    lit(cr, head, fur, 20, 44, 14);
    outline(cr, head, 1.2, 0.5);
    const PathFn feet = [](cairo_t* c) { oval(c, 24, 62, 4.5, 2.4); oval(c, 47, 62.5, 5.5, 2.6); };
    lit(cr, feet, pink, 30, 61, 10);
    outline(cr, feet, 1.2, 0.8);
    circle(cr, 20, 44, 2.6);
    fill_in(cr, pal::ink);
    circle(cr, 19.2, 43.2, 0.9);
    fill_in(cr, kWhite);
    circle(cr, 9.5, 50, 2.1);
    fill_in(cr, pink.dark);
    cairo_new_path(cr);
    for (const double dy : {-3.5, 0.0, 3.5}) line(cr, {12, 50}, {2, 50 + dy * 1.4});
    stroke_in(cr, 0.8, pal::ink, 0.7);
}

// 3: a bat, wings spread, beating: level, up, level, down.
void thing_bat(cairo_t* cr, const Frame& f, int ph) {
    const double lift[] = {0, -13, 0, 11};
    const double l = lift[ph];
    const Tone wing{mix(pal::heather, pal::mist, 0.25), mix(pal::heather, pal::indigo, 0.25), mix(pal::heather, pal::indigo, 0.7)};
    const Tone fur{mix(pal::gold_dark, pal::parchment_shadow, 0.35), mix(pal::gold_dark, pal::heather, 0.45),
                   mix(pal::ink, pal::indigo, 0.4)};
    auto wing_path = [=](cairo_t* c, double side) {
        const auto X = [=](double x) { return 40 + side * x * 0.9; };
        cairo_new_sub_path(c);
        cairo_move_to(c, X(5), 36);
        cairo_curve_to(c, X(12), 30 + l * 0.3, X(20), 26 + l * 0.7, X(26), 26 + l * 0.8);
        cairo_curve_to(c, X(30), 27 + l * 0.9, X(34), 30 + l, X(36), 34 + l);
        // The trailing edge, scalloped between the finger bones.
        cairo_curve_to(c, X(31), 36 + l * 0.8, X(30), 41 + l * 0.7, X(29), 45 + l * 0.7);
        cairo_curve_to(c, X(25), 42 + l * 0.5, X(20), 44 + l * 0.45, X(18), 49 + l * 0.4);
        cairo_curve_to(c, X(14), 45 + l * 0.25, X(9), 46 + l * 0.15, X(6), 49);
        cairo_close_path(c);
    };
    const PathFn wings = [=](cairo_t* c) { wing_path(c, -1); wing_path(c, 1); };
    const PathFn furry = [](cairo_t* c) {
        oval(c, 40, 45, 7.5, 10);
        circle(c, 40, 33, 7.5);
        poly(c, {{33.5, 31}, {33, 19}, {39, 28}});
        poly(c, {{46.5, 31}, {47, 19}, {41, 28}});
    };
    const PathFn all = [&](cairo_t* c) { wings(c); furry(c); };
    drop_shadow(cr, f.w, f.h, all, 2, 3, 2, 0.42);
    cairo_new_path(cr);
    all(cr);
    ink_stroke(cr, 4.4);
    lit(cr, wings, wing, 32, 34 + l * 0.5, 30);
    // Finger bones fanning out from the wrist.
    for (const double side : {-1.0, 1.0}) {
        const Pt wrist{40 + side * 26 * 0.9, 26 + l * 0.8};
        cairo_new_path(cr);
        line(cr, {40 + side * 6 * 0.9, 36}, wrist);
        line(cr, wrist, {40 + side * 29 * 0.9, 45 + l * 0.7});
        line(cr, wrist, {40 + side * 18 * 0.9, 48 + l * 0.4});
        line(cr, wrist, {40 + side * 6.5 * 0.9, 48.5});
        stroke_in(cr, 1.1, wing.dark, 0.9);
    }
    lit(cr, furry, fur, 37, 36, 12);
    grain_in(cr, f, furry, 0.12, 2, 9301);
    // A friendly face: amber eyes, a pink nose, two little teeth.
    for (const double x : {36.8, 43.2}) {
        circle(cr, x, 32.5, 2.4);
        fill_in(cr, pal::amber);
        circle(cr, x + 0.3, 32.8, 1.1);
        fill_in(cr, pal::ink);
    }
    circle(cr, 40, 36, 1.2);
    fill_in(cr, mix(pal::suit_red, pal::parchment, 0.5));
    poly(cr, {{38.2, 38.5}, {39.2, 38.5}, {38.7, 40.5}});
    poly(cr, {{40.8, 38.5}, {41.8, 38.5}, {41.3, 40.5}});
    fill_in(cr, kWhite);
}

// 4: a spider hanging on its thread, bobbing up and down, its legs stirring.
void thing_spider(cairo_t* cr, const Frame& f, int ph) {
    const double bobs[] = {0, -3, 0, 3};
    const double b = bobs[ph], stir = (ph % 2 ? 1.0 : -1.0) * (ph == 0 ? 0 : 1);
    line(cr, {40, 3}, {40, 30 + b});
    stroke_in(cr, 2.8, pal::ink, 0.55);
    line(cr, {40, 3}, {40, 30 + b});
    stroke_in(cr, 1.2, mix(pal::mist, kWhite, 0.4));
    const Tone shell{mix(pal::heather, pal::mist, 0.3), mix(pal::heather, pal::indigo, 0.45), mix(pal::indigo, pal::suit_black, 0.5)};
    // Four legs a side, bent at the knee.
    cairo_new_path(cr);
    for (const double side : {-1.0, 1.0})
        for (int i = 0; i < 4; ++i) {
            const double y0 = 36 + b + i * 2.2;
            const double kx = 40 + side * (11 + i * 1.2), ky = y0 - 8 + i * 4 + stir * side * (i % 2 ? 1.5 : -1.5);
            const double fx = 40 + side * (17 + i * 0.8), fy = y0 + 2 + i * 5;
            cairo_move_to(cr, 40 + side * 3, y0);
            cairo_line_to(cr, kx, ky);
            cairo_line_to(cr, fx, fy);
        }
    const auto legs = [&](double width, Rgb c) {
        cairo_new_path(cr);
        for (const double side : {-1.0, 1.0})
            for (int i = 0; i < 4; ++i) {
                const double y0 = 36 + b + i * 2.2;
                const double kx = 40 + side * (11 + i * 1.2), ky = y0 - 8 + i * 4 + stir * side * (i % 2 ? 1.5 : -1.5);
                const double fx = 40 + side * (17 + i * 0.8), fy = y0 + 2 + i * 5;
                cairo_move_to(cr, 40 + side * 3, y0);
                cairo_line_to(cr, kx, ky);
                cairo_line_to(cr, fx, fy);
            }
        stroke_in(cr, width, c);
    };
    cairo_new_path(cr);
    legs(4.6, pal::ink);
    legs(2.0, shell.base);
    const PathFn bodyp = [=](cairo_t* c) {
        circle(c, 40, 47 + b, 9.5);
        circle(c, 40, 35 + b, 6.5);
    };
    body(cr, f, bodyp, shell, 37, 42 + b, 12, 9401);
    // A gold mark on its back, and big round eyes.
    const PathFn mark = [=](cairo_t* c) {
        poly(c, {{40, 42 + b}, {43.5, 46 + b}, {40, 50 + b}, {36.5, 46 + b}});
        circle(c, 40, 53.5 + b, 1.6);
    };
    cairo_new_path(cr);
    mark(cr);
    fill_in(cr, pal::gold_light, 0.9);
    for (const double x : {37.4, 42.6}) {
        circle(cr, x, 34 + b, 2.5);
        fill_in(cr, kWhite);
        circle(cr, x + 0.4, 34.6 + b, 1.2);
        fill_in(cr, pal::ink);
    }
}

// 5: a small round storm lantern with a wire guard and a bail, its light swelling and
// sinking.
void thing_lantern(cairo_t* cr, const Frame& f, int ph) {
    const double power[] = {0.8, 1.0, 0.85, 0.62};
    const double k = power[ph];
    // The bail, from lugs at the cap's sides up over the top.
    const auto bail = [&](double width, Rgb c) {
        cairo_save(cr);
        cairo_translate(cr, 40, 25);
        cairo_scale(cr, 1, 1.45);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 11.5, kPi, 2 * kPi);
        cairo_restore(cr);
        stroke_in(cr, width, c);
    };
    bail(4.6, pal::ink);
    bail(2.2, kIron.light);
    const PathFn cap = [](cairo_t* c) {
        poly(c, {{30, 27}, {50, 27}, {46, 20}, {34, 20}});
        rounded_rect(c, 36, 16, 8, 5, 1.5);
    };
    const PathFn tank = [](cairo_t* c) {
        rounded_rect(c, 27, 52, 26, 11, 4);
        rounded_rect(c, 31, 49, 18, 5, 1.5);
    };
    const PathFn globe = [](cairo_t* c) { oval(c, 40, 38, 11.5, 12.5); };
    const PathFn all = [&](cairo_t* c) { cap(c); tank(c); globe(c); };
    drop_shadow(cr, f.w, f.h, all, 2, 3, 2, 0.42);
    glow(cr, 40, 38, 34, pal::amber, 0.5 * k);
    cairo_new_path(cr);
    all(cr);
    ink_stroke(cr, 4.4);
    Pattern g(cairo_pattern_create_radial(40, 40, 1, 40, 38, 13));
    add_stop(g.get(), 0, mix(pal::amber, kWhite, 0.4 + 0.4 * k));
    add_stop(g.get(), 0.5, mix(pal::amber, pal::gold_light, 0.3 * k));
    add_stop(g.get(), 1, mix(pal::ember, pal::gold_dark, 0.6 - 0.3 * k));
    fill_with(cr, globe, g.get());
    const PathFn flame = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 40, 31);
        cairo_curve_to(c, 43, 36, 43, 41, 40, 42);
        cairo_curve_to(c, 37, 41, 37, 36, 40, 31);
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    flame(cr);
    fill_in(cr, kWhite, 0.6 + 0.35 * k);
    rounded_rect(cr, 32.5, 30, 2.4, 12, 1.2);
    fill_in(cr, kWhite, 0.5);
    // The wire guard over the glass.
    for (const double x : {-7.0, 0.0, 7.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 40 + x * 0.6, 26);
        cairo_curve_to(cr, 40 + x * 1.9, 32, 40 + x * 1.9, 44, 40 + x * 0.7, 50);
        stroke_in(cr, 1.6, mix(pal::ink, pal::suit_black, 0.3));
    }
    lit(cr, cap, kBrass, 38, 21, 10);
    lit(cr, tank, kBrass, 36, 54, 16);
    grain_in(cr, f, tank, 0.1, 3, 9501);
    line(cr, {30, 57}, {50, 57});
    stroke_in(cr, 1.2, pal::gold_dark, 0.8);
    glow(cr, 40, 38, 16, mix(pal::amber, kWhite, 0.3), 0.3 * k);
}

// 6: a bottle of wine under red wax, bubbles rising through it.
void thing_bottle(cairo_t* cr, const Frame& f, int ph) {
    const Rgb green = mix(pal::moor, pal::teal, 0.5);
    const Tone glass{mix(green, pal::mist, 0.6), green, mix(green, pal::indigo, 0.6)};
    const PathFn bottle = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 36, 12);
        cairo_line_to(c, 44, 12);
        cairo_line_to(c, 44, 26);
        cairo_curve_to(c, 44, 31, 51, 32, 51, 39);
        cairo_line_to(c, 51, 66);
        cairo_curve_to(c, 51, 69, 49, 70, 46, 70);
        cairo_line_to(c, 34, 70);
        cairo_curve_to(c, 31, 70, 29, 69, 29, 66);
        cairo_line_to(c, 29, 39);
        cairo_curve_to(c, 29, 32, 36, 31, 36, 26);
        cairo_close_path(c);
    };
    body(cr, f, bottle, glass, 37, 42, 22, 9601);
    // The wine inside, dark red, and bubbles climbing through it.
    clip_to(cr, bottle);
    cairo_rectangle(cr, 0, 34, f.w, f.h);
    graded(cr, [](cairo_t* c) { cairo_rectangle(c, 29, 34, 22, 36); }, {29, 0}, mix(pal::suit_red, pal::heather, 0.55),
           {51, 0}, mix(pal::suit_red, pal::ink, 0.7), 0.75);
    for (int i = 0; i < 6; ++i) {
        const double y = 66 - std::fmod(i * 9.0 + ph * 4.5, 32.0);
        const double x = 35 + std::fmod(i * 7.3, 11.0) + std::sin(y * 0.4) * 1.2;
        circle(cr, x, y, 1.0 + 0.2 * (i % 3));
        stroke_in(cr, 0.9, mix(pal::parchment, kWhite, 0.5), 0.85);
    }
    cairo_restore(cr);
    // The label: a bunch of grapes painted on parchment.
    const PathFn label = [](cairo_t* c) { rounded_rect(c, 31.5, 45, 17, 16, 2); };
    lit(cr, label, kCream, 38, 50, 12);
    outline(cr, label, 1.2, 0.8);
    for (const auto& [gx, gy] : {std::array<double, 2>{38, 50}, {42, 50}, {40, 53.5}, {36, 53.5}, {44, 53.5}, {40, 57}, {38.2, 60}}) {
        if (gy > 59) continue;
        circle(cr, gx, gy, 1.9);
        fill_in(cr, mix(pal::heather, pal::indigo, 0.25));
    }
    line(cr, {40, 48.5}, {43, 46.5});
    stroke_in(cr, 1, pal::moor);
    // Light down the glass.
    rounded_rect(cr, 32, 36, 2.6, 26, 1.3);
    fill_in(cr, kWhite, 0.45);
    outline(cr, bottle, 2.2);
    // Red wax over the neck, run down in drips.
    const PathFn wax = [](cairo_t* c) {
        rounded_rect(c, 34.5, 8, 11, 10, 3);
        capsule(c, {36, 15}, {36, 21}, 1.8, 1.6);
        capsule(c, {43, 15}, {43.5, 19}, 1.8, 1.5);
    };
    body(cr, f, wax, tone_of(pal::suit_red, 0.4, 0.45), 38, 11, 8, 9602, 1.6, 0.04);
}

// 7: a big iron key on its ring, swinging from side to side.
void thing_key(cairo_t* cr, const Frame& f, int ph) {
    const double swing[] = {0, 11, 0, -11};
    cairo_save(cr);
    cairo_translate(cr, 40, 9);
    cairo_rotate(cr, swing[ph] * kPi / 180);
    cairo_translate(cr, -40, -9);
    const Tone iron{mix(pal::mist, pal::parchment_shadow, 0.35), mix(pal::stone, pal::gold_dark, 0.3),
                    mix(pal::stone, pal::suit_black, 0.65)};
    const PathFn ring = [](cairo_t* c) {
        circle(c, 40, 13, 7);
        circle(c, 40, 13, 4.2);
    };
    const PathFn key = [](cairo_t* c) {
        // The bow: a ring of three lobes round a hole.
        circle(c, 40, 27, 6.5);
        circle(c, 34.5, 30.5, 4.5);
        circle(c, 45.5, 30.5, 4.5);
        rounded_rect(c, 37.5, 32, 5, 35, 2);
        // The bit: wards cut into a plate.
        poly(c, {{42, 56}, {52, 56}, {52, 59}, {48, 59}, {48, 62}, {52, 62}, {52, 66}, {42, 66}});
        rounded_rect(c, 35, 35, 10, 3.5, 1.5);
    };
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    drop_shadow(cr, f.w, f.h, [&](cairo_t* c) { cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD); ring(c); }, 2, 3, 2, 0.42);
    cairo_new_path(cr);
    ring(cr);
    ink_stroke(cr, 3.6);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    lit(cr, ring, kBrass, 38, 11, 8);
    cairo_restore(cr);
    body(cr, f, key, iron, 38, 36, 22, 9701);
    // The bow's hole, and rust in the iron.
    const PathFn hole = [](cairo_t* c) { circle(c, 40, 27.5, 2.6); };
    cairo_new_path(cr);
    hole(cr);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_restore(cr);
    outline(cr, hole, 1.6);
    Dice dice(9702);
    clip_to(cr, key);
    for (int i = 0; i < 8; ++i) {
        circle(cr, dice.range(33, 50), dice.range(24, 66), dice.range(1, 2.2));
        fill_in(cr, mix(pal::ember, pal::gold_dark, 0.4), 0.45);
    }
    cairo_restore(cr);
    rounded_rect(cr, 38.5, 38, 1.6, 24, 0.8);
    fill_in(cr, kWhite, 0.4);
    cairo_restore(cr);
}

// 8: a round cheese with a wedge cut out, crumbs falling from a nibbled edge.
void thing_cheese(cairo_t* cr, const Frame& f, int ph) {
    const Pt c{40, 38};
    const double rx = 27, ry = 11, h = 17;
    const double a0 = 0.25, a1 = 1.25;  // the wedge cut out, round the front right
    const Pt p0 = c + Pt{rx * std::cos(a0), ry * std::sin(a0)}, p1 = c + Pt{rx * std::cos(a1), ry * std::sin(a1)};
    const Tone rind{mix(pal::gold_light, pal::ember, 0.25), mix(pal::gold, pal::ember, 0.35), mix(pal::ember, pal::gold_dark, 0.6)};
    const Tone paste{mix(pal::gold_light, kWhite, 0.5), mix(pal::gold_light, pal::parchment, 0.3), mix(pal::gold_light, pal::gold, 0.7)};
    // The side of the wheel, left of the cut and right of it.
    auto side = [&](cairo_t* cc, double from, double to) {
        cairo_new_sub_path(cc);
        for (int i = 0; i <= 20; ++i) {
            const double a = from + (to - from) * i / 20;
            const Pt p = c + Pt{rx * std::cos(a), ry * std::sin(a)};
            if (i == 0) cairo_move_to(cc, p.x, p.y);
            else cairo_line_to(cc, p.x, p.y);
        }
        for (int i = 20; i >= 0; --i) {
            const double a = from + (to - from) * i / 20;
            const Pt p = c + Pt{rx * std::cos(a), ry * std::sin(a) + h};
            cairo_line_to(cc, p.x, p.y);
        }
        cairo_close_path(cc);
    };
    const PathFn sides = [&](cairo_t* cc) {
        side(cc, a1, kPi);
        side(cc, 0, a0);
    };
    const PathFn cut = [&](cairo_t* cc) {
        poly(cc, {c, p1, p1 + Pt{0, h}, c + Pt{0, h}});
        poly(cc, {c, p0, p0 + Pt{0, h}, c + Pt{0, h}});
    };
    const PathFn top = [&](cairo_t* cc) {
        cairo_new_sub_path(cc);
        cairo_move_to(cc, c.x, c.y);
        for (int i = 0; i <= 40; ++i) {
            const double a = a1 + (2 * kPi - (a1 - a0)) * i / 40;
            const Pt p = c + Pt{rx * std::cos(a), ry * std::sin(a)};
            cairo_line_to(cc, p.x, p.y);
        }
        cairo_close_path(cc);
    };
    const PathFn all = [&](cairo_t* cc) { sides(cc); cut(cc); top(cc); };
    drop_shadow(cr, f.w, f.h, all, 2, 3, 2, 0.42);
    cairo_new_path(cr);
    all(cr);
    ink_stroke(cr, 4.4);
    lit(cr, sides, rind, 30, 48, 28);
    grain_in(cr, f, sides, 0.12, 3, 9801);
    // The cut faces, pale and full of holes; the nearer one lighter.
    cairo_new_path(cr);
    poly(cr, {c, p0, p0 + Pt{0, h}, c + Pt{0, h}});
    fill_in(cr, paste.dark);
    cairo_new_path(cr);
    poly(cr, {c, p1, p1 + Pt{0, h}, c + Pt{0, h}});
    fill_in(cr, paste.base);
    clip_to(cr, cut);
    for (const auto& [hx, hy, hr] : {std::array<double, 3>{46, 47, 2.6}, {52, 44, 2}, {42, 52, 1.8}, {58, 48, 1.6}, {44, 43, 1.4}}) {
        circle(cr, hx, hy, hr);
        fill_in(cr, mix(pal::gold, pal::gold_dark, 0.4));
    }
    cairo_restore(cr);
    lit(cr, top, {mix(paste.light, kWhite, 0.2), paste.light, paste.base}, 32, 32, 28);
    grain_in(cr, f, top, 0.06, 3, 9802);
    // The rind's rim round the top.
    cairo_new_path(cr);
    for (int i = 0; i <= 40; ++i) {
        const double a = a1 + (2 * kPi - (a1 - a0)) * i / 40;
        const Pt p = c + Pt{(rx - 1.5) * std::cos(a), (ry - 1) * std::sin(a)};
        if (i == 0) cairo_move_to(cr, p.x, p.y);
        else cairo_line_to(cr, p.x, p.y);
    }
    stroke_in(cr, 2.2, rind.base, 0.9);
    cairo_new_path(cr);
    all(cr);
    ink_stroke(cr, 1.2, 0.6);
    // Bites out of the near edge of the cut, and crumbs tumbling from them.
    for (const auto& [bx, by, br] : {std::array<double, 3>{p1.x + 1.5, p1.y + 3, 2.8}, {p1.x + 2, p1.y + 8.5, 2.4}}) {
        circle(cr, bx, by, br);
        fill_in(cr, paste.dark);
        cairo_new_path(cr);
        cairo_arc(cr, bx, by, br, kPi * 0.5, kPi * 1.5);
        stroke_in(cr, 1.1, pal::ink, 0.7);
    }
    for (int i = 0; i < 3; ++i) {
        const double t = std::fmod(ph * 0.25 + i / 3.0, 1.0);
        const double x = p1.x + 3 + i * 2.5 + t * 2, y = p1.y + 10 + t * 14;
        const PathFn crumb = [=](cairo_t* cc) { poly(cc, {{x - 1.8, y}, {x + 0.5, y - 1.8}, {x + 1.9, y + 0.6}, {x - 0.2, y + 1.8}}); };
        cairo_new_path(cr);
        crumb(cr);
        ink_stroke(cr, 1.6);
        lit(cr, crumb, paste, x, y, 2);
    }
}

// 9: a round flask of violet potion, fizzing out of its mouth.
void thing_potion(cairo_t* cr, const Frame& f, int ph) {
    const Rgb brew = bright(pal::heather, 0.15);
    const PathFn flask = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 36, 22);
        cairo_line_to(c, 36, 34);
        cairo_arc_negative(c, 40, 49, 15.5, kPi * 1.42, kPi * 1.58);
        cairo_line_to(c, 44, 22);
        cairo_close_path(c);
    };
    const PathFn lip = [](cairo_t* c) { rounded_rect(c, 33.5, 18, 13, 5, 2); };
    glow(cr, 40, 50, 30, brew, 0.35 + 0.05 * (ph % 2));
    body(cr, f, flask, {mix(pal::mist, kWhite, 0.6), mix(pal::mist, pal::heather, 0.2), mix(pal::heather, pal::indigo, 0.4)}, 38, 44, 20,
         9901, 2.2, 0.0);
    clip_to(cr, flask);
    cairo_rectangle(cr, 0, 42, f.w, f.h);
    Pattern g(cairo_pattern_create_radial(36, 50, 2, 40, 52, 16));
    add_stop(g.get(), 0, mix(brew, kWhite, 0.5));
    add_stop(g.get(), 0.6, brew);
    add_stop(g.get(), 1, mix(pal::heather, pal::indigo, 0.5));
    cairo_set_source(cr, g.get());
    cairo_fill(cr);
    oval(cr, 40, 42, 15, 2.2);
    fill_in(cr, mix(brew, kWhite, 0.55));
    // Bubbles rising through it, a new set each frame.
    for (int i = 0; i < 5; ++i) {
        const double y = 60 - std::fmod(i * 5.0 + ph * 3.5, 18.0);
        circle(cr, 33 + std::fmod(i * 5.7 + ph * 2.1, 14.0), y, 1.1 + 0.3 * (i % 2));
        stroke_in(cr, 0.9, kWhite, 0.8);
    }
    cairo_restore(cr);
    sheen(cr, flask, 34, 42, 7, 0.55);
    rounded_rect(cr, 37.5, 23, 1.8, 10, 0.9);
    fill_in(cr, kWhite, 0.5);
    outline(cr, flask, 2.2);
    body(cr, f, lip, {mix(pal::mist, kWhite, 0.6), mix(pal::mist, pal::heather, 0.2), mix(pal::heather, pal::indigo, 0.4)}, 38, 19, 6,
         9902, 1.6, 0.0);
    // The fizz: bubbles popping up out of the neck.
    for (int i = 0; i < 4; ++i) {
        const double t = std::fmod(ph * 0.25 + i * 0.25, 1.0);
        const double x = 40 + std::sin((i * 1.7 + t) * 3.0) * (2 + t * 5), y = 16 - t * 12;
        const double r = 1.4 + t * 1.6;
        circle(cr, x, y, r);
        stroke_in(cr, 2.6, pal::ink, 0.5 * (1 - t * 0.5));
        circle(cr, x, y, r);
        stroke_in(cr, 1.1, mix(brew, kWhite, 0.6), 1 - t * 0.4);
    }
    glint(cr, 34, 44, 3);
}

// 10: a toad squatting on the floor, puffing out its throat.
void thing_toad(cairo_t* cr, const Frame& f, int ph) {
    const double puffs[] = {2.5, 6, 8.5, 5};
    const double puff = puffs[ph];
    const Tone skin{mix(mix(pal::moor, pal::gold_light, 0.45), kWhite, 0.1), mix(pal::moor, pal::gold_dark, 0.35),
                    mix(pal::moor, pal::ink, 0.6)};
    const PathFn hind = [](cairo_t* c) { oval(c, 54, 55, 10, 7.5); };
    const PathFn toad = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 13, 50);
        cairo_curve_to(c, 14, 39, 22, 34, 32, 35);
        cairo_curve_to(c, 44, 31, 62, 36, 65, 50);
        cairo_curve_to(c, 67, 58, 62, 62, 52, 62);
        cairo_line_to(c, 24, 62);
        cairo_curve_to(c, 16, 62, 12, 57, 13, 50);
        cairo_close_path(c);
        circle(c, 24, 36, 6);
        circle(c, 36, 34, 6);
    };
    const PathFn throat = [=](cairo_t* c) { oval(c, 22, 55 + puff * 0.2, 6 + puff * 0.9, 3 + puff * 0.7); };
    const PathFn all = [&](cairo_t* c) { hind(c); toad(c); throat(c); };
    drop_shadow(cr, f.w, f.h, all, 2, 3, 2, 0.42);
    cairo_new_path(cr);
    all(cr);
    ink_stroke(cr, 4.4);
    lit(cr, hind, skin, 52, 52, 10);
    lit(cr, toad, skin, 34, 44, 26);
    grain_in(cr, f, toad, 0.1, 3, 10001);
    // Warts, lighter on the lit side.
    Dice dice(10002);
    for (int i = 0; i < 11; ++i) {
        const double x = dice.range(30, 62), y = dice.range(40, 56);
        circle(cr, x, y, dice.range(1.1, 2.1));
        fill_in(cr, mix(skin.light, pal::gold_light, 0.3), 0.75);
    }
    // The pale throat, swelling.
    lit(cr, throat, tone_of(mix(pal::parchment, pal::gold_light, 0.3), 0.4, 0.35), 20, 53, 8 + puff);
    outline(cr, throat, 1.4, 0.85);
    // Front feet, a wide mouth, gold eyes with a bar for a pupil.
    const PathFn feet = [](cairo_t* c) { oval(c, 16, 62, 5.5, 2.6); oval(c, 34, 62.5, 5.5, 2.6); };
    lit(cr, feet, skin, 24, 61, 12);
    outline(cr, feet, 1.3, 0.85);
    cairo_new_path(cr);
    cairo_move_to(cr, 13.5, 48);
    cairo_curve_to(cr, 20, 51, 28, 50, 34, 46);
    stroke_in(cr, 1.5, pal::ink, 0.9);
    for (const Pt e : {Pt{24, 35.5}, Pt{36, 33.5}}) {
        circle(cr, e.x, e.y, 4.3);
        fill_in(cr, mix(pal::gold, pal::gold_light, 0.4));
        rounded_rect(cr, e.x - 3.2, e.y - 0.9, 6.4, 1.8, 0.9);
        fill_in(cr, pal::ink);
        circle(cr, e.x - 1.8, e.y - 2, 0.9);
        fill_in(cr, kWhite);
    }
}

// 11: a brass bell hung on a curled iron bracket, ringing.
void thing_bell(cairo_t* cr, const Frame& f, int ph) {
    const double swing[] = {0, 16, 0, -16};
    const double sw = swing[ph];
    // The bracket: a plate on the wall at the left, an arm with a curl under it.
    const PathFn plate = [](cairo_t* c) { rounded_rect(c, 8, 6, 7, 20, 2); };
    cairo_new_path(cr);
    cairo_move_to(cr, 12, 11);
    cairo_line_to(cr, 44, 11);
    cairo_move_to(cr, 14, 20);
    cairo_curve_to(cr, 22, 20, 26, 14, 22, 13);
    stroke_in(cr, 5.2, pal::ink);
    cairo_move_to(cr, 12, 11);
    cairo_line_to(cr, 44, 11);
    cairo_move_to(cr, 14, 20);
    cairo_curve_to(cr, 22, 20, 26, 14, 22, 13);
    stroke_in(cr, 2.6, kIron.light);
    body(cr, f, plate, kIron, 10, 12, 8, 11001, 1.8, 0.0);
    cairo_save(cr);
    cairo_translate(cr, 40, 13);
    cairo_rotate(cr, sw * kPi / 180);
    cairo_translate(cr, -40, -13);
    // The clapper, swung the other way a little.
    const double cx = 40 - sw * 0.25;
    const PathFn clapper = [=](cairo_t* c) { circle(c, cx, 56, 4); };
    body(cr, f, clapper, kIron, cx, 55, 4, 11002, 1.6, 0.0);
    const PathFn bell = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 34, 20);
        cairo_curve_to(c, 34, 16, 46, 16, 46, 20);
        cairo_curve_to(c, 52, 24, 52, 38, 54, 46);
        cairo_curve_to(c, 55, 50, 59, 51, 59, 53);
        cairo_curve_to(c, 59, 56, 21, 56, 21, 53);
        cairo_curve_to(c, 21, 51, 25, 50, 26, 46);
        cairo_curve_to(c, 28, 38, 28, 24, 34, 20);
        cairo_close_path(c);
        rounded_rect(c, 37, 12, 6, 7, 2);
    };
    body(cr, f, bell, kBrass, 36, 34, 22, 11003, 2.2, 0.05);
    // Bands round the lip and the shoulder, a streak of light.
    cairo_new_path(cr);
    cairo_move_to(cr, 25, 49);
    cairo_curve_to(cr, 32, 52, 48, 52, 55, 49);
    cairo_move_to(cr, 31, 26);
    cairo_curve_to(cr, 36, 28, 44, 28, 49, 26);
    stroke_in(cr, 1.3, pal::gold_dark, 0.9);
    cairo_move_to(cr, 33, 24);
    cairo_curve_to(cr, 31, 33, 30, 41, 28, 48);
    stroke_in(cr, 2.2, kWhite, 0.55);
    cairo_restore(cr);
    // The ring sounds out on the side the bell swings away from, where there is room.
    if (sw != 0) ring_marks(cr, {40 + sw * 0.4, 40}, 20, sw > 0 ? -0.5 : kPi - 0.3, sw > 0 ? 0.3 : kPi + 0.5, 0.9);
}

// 12: a fairy shut in a jar, glowing brighter and fainter, her wings fluttering.
void thing_fairy_jar(cairo_t* cr, const Frame& f, int ph) {
    const double power[] = {0.8, 1.0, 0.75, 0.95};
    const double flap[] = {0.0, 1.0, 0.3, -0.6};
    const double k = power[ph], fl = flap[ph];
    const PathFn jar = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 29, 22);
        cairo_line_to(c, 51, 22);
        cairo_curve_to(c, 55, 25, 57, 30, 57, 38);
        cairo_line_to(c, 57, 62);
        cairo_curve_to(c, 57, 67, 54, 69, 49, 69);
        cairo_line_to(c, 31, 69);
        cairo_curve_to(c, 26, 69, 23, 67, 23, 62);
        cairo_line_to(c, 23, 38);
        cairo_curve_to(c, 23, 30, 25, 25, 29, 22);
        cairo_close_path(c);
    };
    glow(cr, 40, 46, 38, pal::gold_light, 0.45 * k);
    drop_shadow(cr, f.w, f.h, jar, 2, 3, 2, 0.42);
    cairo_new_path(cr);
    jar(cr);
    ink_stroke(cr, 4.4);
    graded(cr, jar, {23, 30}, mix(pal::mist, pal::teal, 0.45), {57, 69}, mix(pal::teal, pal::indigo, 0.55));
    // Her light filling the glass.
    clip_to(cr, jar);
    Pattern g(cairo_pattern_create_radial(40, 46, 1, 40, 46, 20));
    add_stop(g.get(), 0, mix(pal::gold_light, kWhite, 0.6), 0.9 * k);
    add_stop(g.get(), 0.5, pal::gold_light, 0.55 * k);
    add_stop(g.get(), 1, pal::gold_light, 0);
    cairo_set_source(cr, g.get());
    cairo_paint(cr);
    cairo_restore(cr);
    // The fairy: two pairs of wings, a little gown, a round head with a bun of hair.
    const PathFn wings = [=](cairo_t* c) {
        for (const double side : {-1.0, 1.0}) {
            cairo_save(c);
            cairo_translate(c, 40, 44);
            cairo_scale(c, side, 1);
            cairo_rotate(c, -0.35 - fl * 0.35);
            oval(c, 8, -3, 8, 4.5);
            cairo_restore(c);
            cairo_save(c);
            cairo_translate(c, 40, 46);
            cairo_scale(c, side, 1);
            cairo_rotate(c, 0.45 + fl * 0.2);
            oval(c, 6, 1, 6, 3.2);
            cairo_restore(c);
        }
    };
    cairo_new_path(cr);
    wings(cr);
    fill_in(cr, mix(pal::mist, kWhite, 0.6), 0.75);
    cairo_new_path(cr);
    wings(cr);
    stroke_in(cr, 1.0, mix(pal::teal, pal::indigo, 0.3), 0.8);
    const PathFn gown = [](cairo_t* c) { poly(c, {{40, 42}, {45, 55}, {35, 55}}); };
    lit(cr, gown, tone_of(mix(pal::gold_light, kWhite, 0.2), 0.5, 0.3), 38, 46, 8);
    outline(cr, gown, 1.2, 0.8);
    circle(cr, 40, 39, 4);
    fill_in(cr, mix(pal::card_cream, pal::gold_light, 0.3));
    circle(cr, 41.5, 35.5, 2.2);
    fill_in(cr, mix(pal::ember, pal::gold, 0.5));
    circle(cr, 40, 39, 4);
    stroke_in(cr, 1.2, pal::ink, 0.8);
    glint(cr, 40, 47, 5 + 2 * k, 0.7 * k);
    // The glass's shine, its rim and the cork tied down with string.
    rounded_rect(cr, 27, 32, 3, 28, 1.5);
    fill_in(cr, kWhite, 0.5);
    outline(cr, jar, 2.2);
    const PathFn rim = [](cairo_t* c) { rounded_rect(c, 26, 19, 28, 6, 2.5); };
    lit(cr, rim, {mix(pal::mist, kWhite, 0.5), mix(pal::mist, pal::teal, 0.3), mix(pal::teal, pal::indigo, 0.4)}, 38, 20, 14);
    outline(cr, rim, 1.6);
    const PathFn cork = [](cairo_t* c) { rounded_rect(c, 31, 10, 18, 11, 3); };
    body(cr, f, cork, tone_of(mix(pal::parchment_shadow, pal::gold_dark, 0.3), 0.4, 0.45), 38, 13, 10, 12001, 1.8, 0.15);
    cairo_new_path(cr);
    cairo_move_to(cr, 30, 17);
    cairo_line_to(cr, 50, 17);
    cairo_move_to(cr, 50, 17);
    cairo_curve_to(cr, 55, 20, 54, 25, 57, 28);
    stroke_in(cr, 2.2, mix(pal::suit_red, pal::heather, 0.3));
    glow(cr, 40, 46, 14, mix(pal::gold_light, kWhite, 0.4), 0.25 * k);
}

using ThingFn = void (*)(cairo_t*, const Frame&, int);
constexpr std::array<ThingFn, 12> kThings = {thing_candle, thing_mouse,  thing_bat,    thing_spider,
                                             thing_lantern, thing_bottle, thing_key,    thing_cheese,
                                             thing_potion,  thing_toad,   thing_bell,   thing_fairy_jar};

// The picture f<i><j>.png: variant 10 i + j. The things are painted in their own colours,
// then toned a little towards the cellar's warm dusk, so that they sit in it.
void draw_thing(cairo_t* cr, const Frame& f) {
    const int thing = std::clamp(f.variant / 10, 1, 12), frame = std::clamp(f.variant % 10, 1, 4);
    // The wide ones drawn a little smaller, so that neighbours in the bar, 50 px apart,
    // hardly touch.
    constexpr std::array<double, 12> kScale = {0.92, 0.86, 0.86, 1.0, 1.0, 1.0, 1.0, 0.94, 1.0, 0.9, 0.95, 1.0};
    const double k = kScale[static_cast<std::size_t>(thing - 1)];
    Surface art = make_surface(f.w, f.h, true);
    {
        Cairo c = make_cairo(art.get());
        cairo_translate(c.get(), 40, 40);
        cairo_scale(c.get(), k, k);
        cairo_translate(c.get(), -40, -40);
        kThings[static_cast<std::size_t>(thing - 1)](c.get(), f, frame - 1);
    }
    {
        Pixels px(art.get());
        for (int y = 0; y < px.h(); ++y) {
            std::uint32_t* row = px.row(y);
            for (int x = 0; x < px.w(); ++x) {
                const double a = (row[x] >> 24) / 255.0;
                if (a <= 0) continue;
                const Rgb c = colour_of(row[x]);
                const double grey = 0.3 * c.r + 0.55 * c.g + 0.15 * c.b;
                const Rgb calm = mix(c, {grey, grey, grey}, 0.1);
                row[x] = pack({calm.r * 0.92, calm.g * 0.87, calm.b * 0.82}, a);
            }
        }
    }
    paint_surface(cr, art.get());
}

// bg_b: the cellar's dust, drifting in the moonbeam and hanging faint in the lantern light.
void draw_cellar_dust(cairo_t* cr, const Frame&) {
    Dice dice(13001);
    for (int i = 0; i < 140; ++i) {
        const double t = dice.next();
        const Pt axis = between(kWindow, kMoonPatch, t);
        const double spread = 40 + 70 * t;
        const double x = axis.x + dice.range(-spread, spread), y = axis.y + dice.range(-20, 20);
        const double r = dice.range(0.8, 2.2);
        soft_glow(cr, x, y, r * 2.5, mix(pal::mist, kWhite, 0.4), dice.range(0.25, 0.6), {0.3, 0.7, 0.6, 0.3});
    }
    for (int i = 0; i < 90; ++i) {
        const Lamp& lamp = kLamps[static_cast<std::size_t>(dice.below(5))];
        const double a = dice.range(0, 2 * kPi), r = dice.range(20, lamp.reach * 0.9);
        soft_glow(cr, lamp.at.x + std::cos(a) * r, lamp.at.y + std::sin(a) * r, dice.range(1.5, 4), pal::gold_light,
                  dice.range(0.15, 0.4), {0.3, 0.7, 0.6, 0.3});
    }
}

}  // namespace

ProcGroup hidden_cellar_pictures() {
    ProcGroup group{__FILE__,
                    {
                        {.output = "hiddenobject/3/bg.jpg", .w = kW, .h = kH, .draw = draw_cellar_back},
                        {.output = "hiddenobject/3/bg_b.png", .w = kW, .h = kH, .draw = draw_cellar_dust},
                        {.output = "hiddenobject/3/bg_c.png", .w = kW, .h = kH, .draw = draw_cellar_middle},
                        {.output = "hiddenobject/3/bg_d.png", .w = kW, .h = kH, .draw = draw_cellar_front},
                    }};
    // The things' four frames each, f11.png .. f124.png; the names live as long as the program.
    static const std::array<std::string, 48> names = [] {
        std::array<std::string, 48> n;
        for (int i = 0; i < 12; ++i)
            for (int j = 0; j < 4; ++j)
                n[static_cast<std::size_t>(i * 4 + j)] =
                    "hiddenobject/3/f" + std::to_string(i + 1) + std::to_string(j + 1) + ".png";
        return n;
    }();
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 4; ++j)
            group.pictures.push_back({.output = names[static_cast<std::size_t>(i * 4 + j)], .w = 80, .h = 80,
                                      .draw = draw_thing, .variant = 10 * (i + 1) + j + 1});
    return group;
}

}  // namespace bake
