// Adventure room 2, "The Hall of Lamps": a stone hall deep under the standing stones of the
// moor, its two backgrounds and every picture the room draws over them.
//
// The hall is seen straight on: the back wall fills the picture, the floor of flagstones
// runs towards us below y = 768, the side walls show only in the outer columns that the
// 1440-wide screen cuts off. In the middle of the back wall a great pointed arch of carved
// runes frames the great door in its deep niche (850..1074 x 511..768); the arch's apex
// carries the round socket (centre 955, 115) where the moon pearl belongs; the two push
// buttons sit on carved plates at (649, 282) and (1230, 282), grooves running from them
// into the arch; firesticks lie on a high shelf on the right (1292, 218), on the floor at
// the left by a cave plant (386, 772) and on the impost left of the door (793, 513). A cleft
// high in the upper left lets in the light of the sky above the moor.
//   bg.jpg   the hall in the dark: deep indigo and teal, a faint cold light from the cleft,
//            the runes glowing dimly, mist along the floor;
//   bg2.png  the same hall when the pearl is set: moonlight pours through the cleft in
//            broad beams, every rune shines, the door is gone and the way beyond it climbs
//            into silver light; the lamps burn, the ramp is up and the buttons are pressed in,
//            as the room stands at its end (it fades in over everything the room draws).
// The pictures drawn over bg.jpg by the room:
//   door.png            the great door, 218 x 224, cut into 112 strips of 2 px (one column)
//                       so the room can sink it into the slot at the threshold row by row;
//   pearl.png           the moon pearl in its halo, 224 x 224;
//   stick<i>.png        the three firesticks where they lie, 32 x 32, and stick<i>big.png
//                       the same sticks upright, 24 x 100, for the bag and the pointer;
//   plant.png           the pale cave fern at the left, drawn over stick 2;
//   lamp<i>.png         the three stone lamps at the front, 200 x 200, and lamp<i>light.png
//                       the same lamps burning;
//   path.png            the stepped stone block that rises from the slot in the floor,
//                       floor.png the lip of that slot drawn over it (the hall's own floor,
//                       so it joins bg.jpg without a seam);
//   button1/2.png       a stone push button standing out of the wall, and pressed in.
//
// Everything is drawn from integer hashes and fixed seeds: the same code always paints the
// same pixels.
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "canvas_kit.h"
#include "figure.h"
#include "image.h"
#include "paint.h"
#include "pixel_field.h"
#include "procedural.h"
#include "scene_noise.h"

namespace bake {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr Rgb kWhite{1, 1, 1};
constexpr Rgb kBlack{0, 0, 0};
constexpr int kW = 1920;
constexpr int kH = 1080;

// A painted page kept as plain pixels, so pictures baked on several threads can each make
// their own surface of it.
using Page = std::vector<std::uint32_t>;

Page page_of(cairo_surface_t* s) {
    Page p(static_cast<std::size_t>(kW) * kH);
    Pixels px(s);
    for (int y = 0; y < kH; ++y) std::copy_n(px.row(y), kW, p.begin() + static_cast<std::ptrdiff_t>(y) * kW);
    return p;
}

Surface surface_of(const Page& p) {
    Surface s = make_surface(kW, kH);
    Pixels px(s.get());
    for (int y = 0; y < kH; ++y) std::copy_n(p.begin() + static_cast<std::ptrdiff_t>(y) * kW, kW, px.row(y));
    return s;
}

// Light added onto what is there: the kit's glow with a fuller heart, as the hall's flames
// and runes shine.
void hall_glow(cairo_t* cr, double x, double y, double r, Rgb c, double a) {
    soft_glow(cr, x, y, r, c, a, {0.2, 0.5, 0.55, 0.15});
}

// Paints what `paint` draws on a page-sized layer, blurred by `radius`, added as light.
void glow_layer(cairo_t* cr, int w, int h, int radius, double alpha, const std::function<void(cairo_t*)>& paint) {
    Surface s = make_surface(w, h);
    {
        Cairo c = make_cairo(s.get());
        paint(c.get());
    }
    blur(s.get(), radius);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_set_source_surface(cr, s.get(), 0, 0);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

// The house drop shadow of `shape` on the page, painted in a layer only as big as the
// shape's box (a page-sized layer for each stone would cost a blur of the whole page).
void page_shadow(cairo_t* cr, const PathFn& shape, double dx, double dy, int radius, double opacity) {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    cairo_new_path(cr);
    shape(cr);
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    cairo_new_path(cr);
    const int m = radius * 3 + 2;
    const int bx = static_cast<int>(std::floor(x0)) - m, by = static_cast<int>(std::floor(y0)) - m;
    const int bw = static_cast<int>(std::ceil(x1 - x0)) + 2 * m, bh = static_cast<int>(std::ceil(y1 - y0)) + 2 * m;
    cairo_save(cr);
    cairo_translate(cr, bx, by);
    drop_shadow(
        cr, bw, bh,
        [&](cairo_t* c) {
            cairo_translate(c, -bx, -by);
            shape(c);
        },
        dx, dy, radius, opacity);
    cairo_restore(cr);
}

// ---------------------------------------------------------------------------
// Colours of the hall.

const Rgb kWallStone = mix(mix(pal::stone, pal::mist, 0.18), pal::heather, 0.1);
const Rgb kCarved = mix(kWallStone, pal::mist, 0.3);  // the dressed stone of the arch and the frames
const Rgb kFloorStone = mix(pal::stone, pal::teal, 0.12);
const Rgb kRuneNight = mix(pal::teal, pal::mist, 0.55);     // the dim rune light of the dark hall
const Rgb kRuneMoon = mix(pal::mist, kWhite, 0.45);         // and the runes awake
const Rgb kMoonLight = mix(pal::mist, kWhite, 0.4);
const Rgb kFlameLight = mix(pal::amber, pal::ember, 0.35);

// Object tones: stone in the cold of the hall, lit from the upper left.
const Tone kLampStone{mix(pal::mist, pal::stone, 0.62), mix(pal::stone, pal::indigo, 0.42),
                      mix(pal::indigo, kBlack, 0.35)};
const Tone kDoorStone{mix(pal::mist, pal::stone, 0.6), mix(pal::stone, pal::indigo, 0.3), mix(pal::indigo, kBlack, 0.2)};
const Tone kTwig{mix(pal::parchment_shadow, pal::gold_dark, 0.3), mix(pal::gold_dark, pal::ink, 0.45),
                 mix(pal::ink, kBlack, 0.4)};

// ---------------------------------------------------------------------------
// Where things are (screen px at width 1920).

constexpr double kVx = 962, kVy = 400;      // where the lines of the hall meet
constexpr double kWallL = 170, kWallR = 1750;  // the back wall's sides
constexpr double kFloorY = 768;               // its foot
constexpr double kDepth = 900;                // the floor's depth units at the back wall

// The niche of the great door: straight sides, a flat arch over them.
constexpr double kNicheL = 856, kNicheR = 1074, kSpring = 544, kNicheTop = 511;
constexpr double kNicheCx = (kNicheL + kNicheR) / 2;
constexpr double kNicheHalf = (kNicheR - kNicheL) / 2;
constexpr double kNicheR2 = (kNicheHalf * kNicheHalf + (kSpring - kNicheTop) * (kSpring - kNicheTop)) / (2 * (kSpring - kNicheTop));
constexpr double kNicheCy = kNicheTop + kNicheR2;
constexpr double kRingW = 44;  // the wedge stones round it

// The great pointed arch: two arcs springing at y kOgSpring, each centred on the other's
// springing point, so it rises about 0.87 of its span.
constexpr double kOgL = 740, kOgR = 1184, kOgSpring = 560, kBand = 18;
constexpr double kOgHalf = (kOgR - kOgL) / 2;

constexpr Pt kSocket{955, 115};
constexpr double kSocketHole = 30, kSocketRing = 47;
constexpr Pt kButtons[] = {{672, 300}, {1253, 300}};  // the buttons' middles
constexpr Pt kCleft{372, 62};                          // the cleft in the upper left
constexpr Pt kPlantRoot{384, 904};                     // where the fern comes out of the floor

// The pearl rests on a pedestal in the niche; the slot of the ramp opens in the floor.
constexpr double kPedestalTop = 660;
constexpr double kSlotL = 812, kSlotR = 1108, kSlotTop = 994, kSlotFoot = 1010;

// Where the room draws its pictures.
constexpr Pt kLampAt[] = {{613, 833}, {844, 831}, {1105, 832}};

// ---------------------------------------------------------------------------
// Stone in courses: blocks in a running bond, each a little different in colour, lit on
// its upper and left edges and shaded on the others, the joints dark.

struct Courses {
    double bw, bh, mortar;
    Rgb base;
    double variety;
    std::uint32_t seed;
};

Rgb course_stone(double u, double v, double px, const Courses& m) {
    const int row = static_cast<int>(std::floor(v / m.bh));
    const double bw = m.bw * (0.8 + 0.4 * hash01(row, 3, m.seed));
    const double uu = u + hash01(row, 7, m.seed) * bw;
    const int col = static_cast<int>(std::floor(uu / bw));
    const double fu = uu - col * bw, gu = bw - fu, fv = v - row * m.bh, gv = m.bh - fv;
    const double half = m.mortar / 2;
    const double edge = std::min({fu, gu, fv, gv});
    const double block = smooth(half - px * 0.7, half + px * 0.7, edge);
    const double h1 = hash01(row, col, m.seed + 2), h2 = hash01(row, col, m.seed + 3), h3 = hash01(row, col, m.seed + 4);
    static const Rgb tints[] = {pal::heather, pal::teal, pal::parchment_shadow, pal::moor, pal::mist};
    Rgb c = mix(m.base, tints[static_cast<int>(h2 * 5) % 5], m.variety * h3);
    double k = 0.78 + 0.34 * h1;
    k *= 1 + 0.45 * (cloud2(u, v, 30, m.seed + 5) - 0.5) + 0.2 * (cloud(u * 3, v * 3, 6, m.seed + 8) - 0.5) +
         0.06 * (speck(static_cast<int>(u * 2), static_cast<int>(v * 2), m.seed) - 0.5);
    const double bev = std::max(2.0, m.bh * 0.14);
    k += 0.18 * (1 - smooth(half, half + bev, fv)) + 0.07 * (1 - smooth(half, half + bev, fu));
    k -= 0.24 * (1 - smooth(half, half + bev, gv)) + 0.1 * (1 - smooth(half, half + bev, gu));
    // Pits and chips worn into the face.
    const double pit = cloud(u * 1.3, v * 1.3, 14, m.seed + 6);
    k -= 0.14 * smooth(0.7, 0.84, pit);
    c = scaled(c, k);
    const Rgb mortar = scaled(mix(m.base, pal::indigo, 0.45), 0.36 + 0.1 * cloud(u, v, 10, m.seed + 7));
    return mix(mortar, c, block);
}

// The bare hall at a pixel: back wall, side walls and floor.
Rgb hall_stone(double x, double y) {
    const Courses wall{128, 52, 4, kWallStone, 0.3, 5101};
    const Courses flags{150, 86, 6, kFloorStone, 0.26, 5102};
    if (y >= kFloorY) {
        const double s = (y - kVy) / (kFloorY - kVy);
        const double xb = kVx + (x - kVx) / s;
        if (xb >= kWallL && xb <= kWallR) {
            const double px = std::max(1 / s, kDepth / ((kFloorY - kVy) * s * s));
            Rgb c = course_stone(xb, kDepth / s, px, flags);
            c = scaled(c, 0.92 + 0.3 * (cloud2(xb, kDepth / s * 2, 160, 5103) - 0.5));
            // Darker along the foot of the walls.
            const double near = std::min({xb - kWallL, kWallR - xb, (s - 1) * 400});
            return scaled(c, 1 - 0.4 * (1 - smooth(0, 50, near)));
        }
    }
    if (x < kWallL || x > kWallR) {
        const bool left = x < kWallL;
        const double s = left ? (kVx - x) / (kVx - kWallL) : (x - kVx) / (kWallR - kVx);
        const double yb = kVy + (y - kVy) / s;
        const double px = std::max(1 / s, kDepth / ((kVx - kWallL) * s * s));
        Rgb c = course_stone(kDepth / s * 3 + (left ? 0 : 41), yb, px, wall);
        return scaled(c, 0.5);
    }
    Rgb c = course_stone(x, y, 1.0, wall);
    // Damp low on the wall, and a stain under the cleft.
    c = scaled(c, 1 - 0.3 * smooth(620, kFloorY, y) * cloud(x, y * 3, 70, 5104));
    c = mix(c, pal::teal, 0.35 * smooth(560, kFloorY, y) * smooth(0.5, 0.75, cloud(x, y, 90, 5105)));
    return c;
}

// ---------------------------------------------------------------------------
// Runes: small carved signs of staves and branches, each drawn in a cell `h` tall with
// its top at (x, y), chosen by `id`.

void rune(cairo_t* cr, double x, double y, double h, std::uint32_t id) {
    const double w = h * 0.55;
    auto seg = [&](double x0, double y0, double x1, double y1) {
        cairo_move_to(cr, x + x0 * w, y + y0 * h);
        cairo_line_to(cr, x + x1 * w, y + y1 * h);
    };
    const std::uint32_t b = mix_bits(id * 2654435761u + 17u);
    const bool twin = (b & 0x80) != 0;
    seg(twin ? -0.3 : 0, 0, twin ? -0.3 : 0, 1);
    if (twin) seg(0.3, 0, 0.3, 1);
    int marks = 0;
    if (b & 1) { seg(0, 0, 0.5, 0.3); ++marks; }
    if (b & 2) { seg(0, 0.3, -0.5, 0.55); ++marks; }
    if (b & 4) { seg(0, 0.55, 0.5, 0.8); ++marks; }
    if ((b & 8) && !(b & 1)) { seg(0, 0, -0.5, 0.3); ++marks; }
    if (b & 16) { seg(0.5, 0.3, 0, 0.6); ++marks; }
    if ((b & 32) || marks == 0) { seg(-0.5, 0.2, 0.5, 0.45); ++marks; }
    if (b & 64) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y + 0.5 * h, w * 0.3, 0, 2 * kPi);
    }
}

// The rune marks of the whole hall, as one path: along the great arch, down its piers, up
// the corner pillars and along the frieze over the buttons.
void hall_runes(cairo_t* cr) {
    std::uint32_t id = 1;
    // Along the arch: each side from its springing to the apex, upright to the curve.
    const double rr = kOgHalf * 2;  // the arch's radius at the middle of its band
    const double a_top = std::acos(kOgHalf / rr);
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < 9; ++i) {
            const double t = (i + 0.5) / 9.0;
            const double ang = kPi + a_top * t;  // measured about the other springing
            const double cx = side == 0 ? kOgR + rr * std::cos(ang) : kOgL - rr * std::cos(ang);
            const double cy = kOgSpring + rr * std::sin(ang);
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, side == 0 ? ang - kPi : kPi - ang);
            rune(cr, 0, -9, 18, id++);
            cairo_restore(cr);
        }
        // Down the pier.
        for (int i = 0; i < 6; ++i) rune(cr, side == 0 ? kOgL : kOgR, 590 + i * 29, 18, id++);
    }
    // The corner pillars.
    for (int side = 0; side < 2; ++side) {
        const double cx = side == 0 ? 236 : 1684;
        for (int i = 0; i < 14; ++i) rune(cr, cx, 120 + i * 44, 26, id++);
    }
    // The frieze across the wall, at the buttons' height, broken by the arch.
    for (double x = 330; x < 1610; x += 34) {
        if (x > 600 && x < 1320) continue;
        rune(cr, x, 186, 20, id++);
    }
}

// The moon's phases carved in the field of the arch over the door: where and how full.
struct Phase {
    Pt at;
    double fill;  // 0 new .. 1 full
};
std::array<Phase, 5> moon_phases() {
    std::array<Phase, 5> p{};
    for (int i = 0; i < 5; ++i) {
        const double a = -kPi * 0.75 + i * kPi * 0.125;
        p[static_cast<std::size_t>(i)] = {{kNicheCx + 200 * std::cos(a), kOgSpring + 200 * std::sin(a) - 8}, 0.0};
    }
    // The middle one is the full moon, the sides wax towards it.
    p[0].fill = 0.25;
    p[1].fill = 0.5;
    p[2].fill = 1.0;
    p[3].fill = 0.5;
    p[4].fill = 0.25;
    return p;
}

// ---------------------------------------------------------------------------
// Shapes of the architecture.

// The great pointed arch at radius r about the springings, closed along the floor.
void ogive(cairo_t* cr, double r) {
    const double a = std::acos(kOgHalf / r);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, kOgR - r, kFloorY);
    cairo_line_to(cr, kOgR - r, kOgSpring);
    cairo_arc(cr, kOgR, kOgSpring, r, kPi, kPi + a);
    cairo_arc(cr, kOgL, kOgSpring, r, 2 * kPi - a, 2 * kPi);
    cairo_line_to(cr, kOgL + r, kFloorY);
    cairo_close_path(cr);
}

void arch_band(cairo_t* cr) {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    ogive(cr, kOgHalf * 2 + kBand);
    ogive(cr, kOgHalf * 2 - kBand);
}

void niche_path(cairo_t* cr) {
    const double a = std::asin(kNicheHalf / kNicheR2);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, kNicheL, kFloorY);
    cairo_line_to(cr, kNicheL, kSpring);
    cairo_arc(cr, kNicheCx, kNicheCy, kNicheR2, 1.5 * kPi - a, 1.5 * kPi + a);
    cairo_line_to(cr, kNicheR, kFloorY);
    cairo_close_path(cr);
}

void plate_path(cairo_t* cr, Pt c) { rounded_rect(cr, c.x - 40, c.y - 35, 80, 70, 8); }

void shelf_path(cairo_t* cr) {
    poly(cr, {{1284, 246}, {1354, 246}, {1356, 259}, {1340, 262}, {1330, 290}, {1306, 290}, {1296, 262}, {1282, 259}});
}

void impost_path(cairo_t* cr, bool left) {
    if (left) poly(cr, {{774, 543}, {860, 543}, {860, 562}, {780, 562}});
    else poly(cr, {{1070, 543}, {1152, 543}, {1146, 562}, {1070, 562}});
}

void cleft_path(cairo_t* cr) {
    const Pt pts[] = {{318, -4}, {432, -4}, {424, 22}, {436, 50}, {414, 74}, {420, 104}, {396, 128}, {382, 114},
                      {366, 132}, {352, 104}, {334, 96}, {340, 64}, {322, 44}, {330, 20}};
    cairo_new_sub_path(cr);
    for (std::size_t i = 0; i < std::size(pts); ++i) {
        if (i == 0) cairo_move_to(cr, pts[i].x, pts[i].y);
        else cairo_line_to(cr, pts[i].x, pts[i].y);
    }
    cairo_close_path(cr);
}

// A piece of dressed stone: filled lit from the upper left, grained, bevelled and inked.
void dressed(cairo_t* cr, const PathFn& shape, Rgb base, std::uint32_t seed, double ink = 2.2) {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    cairo_new_path(cr);
    shape(cr);
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    graded(cr, shape, {x0, y0}, mix(base, kWhite, 0.18), {x1, y1}, scaled(base, 0.72));
    grain_in(cr, Frame{0, 1, kW, kH, 0}, shape, 0.22, 5, seed);
    // A light edge up and left, a dark one down and right.
    clip_to(cr, shape);
    cairo_new_path(cr);
    shape(cr);
    cairo_save(cr);
    cairo_translate(cr, 2, 2.5);
    cairo_new_path(cr);
    shape(cr);
    cairo_restore(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    set_colour(cr, kWhite, 0.22);
    cairo_fill(cr);
    cairo_restore(cr);
    outline(cr, shape, ink, 0.85);
}

// ---------------------------------------------------------------------------
// The bare hall with its carving, in its own colours before any light: both backgrounds
// light this one painting.

void carve_runes(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 1.2, 1.5);
    hall_runes(cr);
    cairo_restore(cr);
    stroke_in(cr, 3.2, kWhite, 0.25);  // the lit lower edge of each groove
    cairo_new_path(cr);
    hall_runes(cr);
    stroke_in(cr, 3.0, mix(pal::indigo, kBlack, 0.3), 0.85);
}

void paint_architecture(cairo_t* cr) {
    // The corner pillars, where the back wall turns into the side walls.
    for (int side = 0; side < 2; ++side) {
        const double x0 = side == 0 ? 196 : 1644;
        const PathFn pillar = [=](cairo_t* c) { cairo_rectangle(c, x0, -10, 80, kFloorY + 10); };
        page_shadow(cr, pillar, 8, 6, 10, 0.45);
        dressed(cr, pillar, mix(kCarved, pal::indigo, 0.12), 5201 + side);
        for (int i = 0; i < 16; ++i) {
            cairo_new_path(cr);
            line(cr, {x0 + 1, i * 52.0 + 10}, {x0 + 79, i * 52.0 + 10});
            stroke_in(cr, 1.5, pal::indigo, 0.6);
        }
        const PathFn base = [=](cairo_t* c) { cairo_rectangle(c, x0 - 10, kFloorY - 40, 100, 40); };
        dressed(cr, base, kCarved, 5203 + side);
    }

    // The great arch's band, and a cornice in shade along its inside.
    const PathFn band = [](cairo_t* c) { arch_band(c); };
    page_shadow(cr, band, 7, 7, 8, 0.5);
    dressed(cr, band, kCarved, 5210, 2.6);
    cairo_new_path(cr);
    ogive(cr, kOgHalf * 2 - kBand + 6);
    stroke_in(cr, 2, mix(pal::indigo, kBlack, 0.2), 0.6);
    cairo_new_path(cr);
    ogive(cr, kOgHalf * 2 + kBand - 6);
    stroke_in(cr, 1.5, kWhite, 0.2);
    // Joints across the band.
    for (int side = 0; side < 2; ++side) {
        const double a_top = std::acos(kOgHalf / (kOgHalf * 2));
        for (int i = 1; i < 9; ++i) {
            const double ang = kPi + a_top * i / 9.0;
            const double r0 = kOgHalf * 2 - kBand, r1 = kOgHalf * 2 + kBand;
            auto p = [&](double r) {
                return side == 0 ? Pt{kOgR + r * std::cos(ang), kOgSpring + r * std::sin(ang)}
                                 : Pt{kOgL - r * std::cos(ang), kOgSpring + r * std::sin(ang)};
            };
            cairo_new_path(cr);
            line(cr, p(r0), p(r1));
            stroke_in(cr, 1.6, pal::indigo, 0.7);
        }
    }

    // The moon's phases in the field of the arch.
    int k = 0;
    for (const Phase& ph : moon_phases()) {
        const int side = k < 2 ? -1 : 1;
        ++k;
        circle(cr, ph.at.x + 2, ph.at.y + 3, 23);
        fill_in(cr, kBlack, 0.3);
        const PathFn disc = [&](cairo_t* c) { circle(c, ph.at.x, ph.at.y, 22); };  // the carved frame
        dressed(cr, disc, mix(kCarved, pal::mist, 0.2), 5220 + static_cast<std::uint32_t>(k), 2.2);
        // The moon sunk in the disc: lit, then the shadow of its dark part laid over it.
        const PathFn moon = [&](cairo_t* c) { circle(c, ph.at.x, ph.at.y, 16); };
        graded(cr, moon, {ph.at.x - 16, ph.at.y - 16}, mix(pal::mist, kWhite, 0.4), {ph.at.x + 16, ph.at.y + 16},
               mix(pal::mist, pal::stone, 0.3));
        if (ph.fill < 1) {
            clip_to(cr, moon);
            const double off = ph.fill >= 0.5 ? 16 : 9;
            if (ph.fill >= 0.5) cairo_rectangle(cr, ph.at.x - (side < 0 ? 17 : 0), ph.at.y - 17, 17, 34);
            else circle(cr, ph.at.x + side * off, ph.at.y, 16);
            fill_in(cr, mix(pal::indigo, kBlack, 0.3), 0.85);
            cairo_restore(cr);
        }
        outline(cr, moon, 1.8, 0.8);
    }

    // The ring of wedge stones round the niche, on its two imposts, and the jambs below.
    for (int side = 0; side < 2; ++side) {
        const PathFn imp = [=](cairo_t* c) { impost_path(c, side == 0); };
        page_shadow(cr, imp, 4, 6, 5, 0.55);
        dressed(cr, imp, mix(kCarved, pal::mist, 0.15), 5230 + side);
        for (int i = 0; i < 5; ++i) {
            const double y0 = 562 + i * 41.2;
            const double x0 = side == 0 ? 806 : kNicheR;
            const PathFn block = [=](cairo_t* c) { cairo_rectangle(c, x0, y0, 50, 41.2); };
            dressed(cr, block, scaled(kCarved, 0.9 + 0.15 * hash01(i, side, 5232)), 5233 + static_cast<std::uint32_t>(i * 2 + side), 2.0);
        }
    }
    {
        const double a_in = std::asin(kNicheHalf / kNicheR2);
        const double r0 = kNicheR2, r1 = kNicheR2 + kRingW;
        const double a_out = std::acos((kNicheCy - kSpring) / r1);
        const int n = 7;
        for (int i = 0; i < n; ++i) {
            const double t0 = static_cast<double>(i) / n, t1 = static_cast<double>(i + 1) / n;
            const double i0 = 1.5 * kPi - a_in + 2 * a_in * t0, i1 = 1.5 * kPi - a_in + 2 * a_in * t1;
            const double o0 = 1.5 * kPi - a_out + 2 * a_out * t0, o1 = 1.5 * kPi - a_out + 2 * a_out * t1;
            const PathFn wedge = [=](cairo_t* c) {
                cairo_new_sub_path(c);
                cairo_arc(c, kNicheCx, kNicheCy, r1, o0, o1);
                cairo_arc_negative(c, kNicheCx, kNicheCy, r0, i1, i0);
                cairo_close_path(c);
            };
            page_shadow(cr, wedge, 3, 5, 4, 0.4);
            dressed(cr, wedge, scaled(mix(kCarved, pal::mist, 0.1), 0.92 + 0.14 * hash01(i, 1, 5240)),
                    5241 + static_cast<std::uint32_t>(i), 2.2);
        }
        // The keystone, taller than the rest, carries a little crescent.
        const PathFn key = [](cairo_t* c) {
            poly(c, {{kNicheCx - 17, kNicheTop + 2}, {kNicheCx + 17, kNicheTop + 2}, {kNicheCx + 23, kNicheTop - 54},
                     {kNicheCx - 23, kNicheTop - 54}});
        };
        page_shadow(cr, key, 4, 6, 5, 0.5);
        dressed(cr, key, mix(kCarved, pal::mist, 0.25), 5250);
        cairo_new_path(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        circle(cr, kNicheCx, kNicheTop - 26, 11);
        circle(cr, kNicheCx + 5, kNicheTop - 29, 9);
        fill_in(cr, mix(pal::indigo, kBlack, 0.3), 0.8);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    }

    // The threshold: a long sill before the niche, and the slot the door sinks into.
    {
        const PathFn sill = [](cairo_t* c) {
            poly(c, {{kNicheL - 40, kFloorY - 1}, {kNicheR + 40, kFloorY - 1}, {kNicheR + 56, kFloorY + 22},
                     {kNicheL - 58, kFloorY + 22}});
        };
        dressed(cr, sill, mix(kCarved, pal::parchment_shadow, 0.15), 5260, 2.0);
        cairo_rectangle(cr, kNicheL - 2, kFloorY - 3, kNicheR - kNicheL + 4, 7);
        fill_in(cr, mix(pal::indigo, kBlack, 0.6));
        cairo_new_path(cr);
        line(cr, {kNicheL - 2, kFloorY + 5}, {kNicheR + 2, kFloorY + 5});
        stroke_in(cr, 1.5, kWhite, 0.35);
    }

    // The button plates, the grooves that lead from them into the arch, and the frieze.
    for (int side = 0; side < 2; ++side) {
        const Pt c = kButtons[side];
        const double gx0 = side == 0 ? c.x + 40 : kOgL + 382, gx1 = side == 0 ? kOgR - 382 : c.x - 40;
        cairo_new_path(cr);
        line(cr, {gx0, c.y - 1}, {gx1, c.y - 1});
        line(cr, {gx0, c.y + 9}, {gx1, c.y + 9});
        stroke_in(cr, 3, mix(pal::indigo, kBlack, 0.3), 0.8);
        cairo_new_path(cr);
        line(cr, {gx0, c.y + 1}, {gx1, c.y + 1});
        line(cr, {gx0, c.y + 11}, {gx1, c.y + 11});
        stroke_in(cr, 1.2, kWhite, 0.25);
        const PathFn plate = [=](cairo_t* cc) { plate_path(cc, c); };
        page_shadow(cr, plate, 6, 7, 6, 0.55);
        dressed(cr, plate, mix(kCarved, pal::mist, 0.12), 5270 + side, 2.6);
        cairo_new_path(cr);
        rounded_rect(cr, c.x - 33, c.y - 28, 66, 56, 5);
        stroke_in(cr, 1.6, mix(pal::indigo, kBlack, 0.3), 0.7);
        // The round seat of the button, sunk into the plate.
        const PathFn seat = [=](cairo_t* cc) { oval(cc, c.x, c.y, 26, 21); };
        graded(cr, seat, {c.x, c.y - 21}, mix(pal::indigo, kBlack, 0.5), {c.x, c.y + 21}, scaled(kCarved, 0.55));
        outline(cr, seat, 2.0, 0.9);
        // Four studs at the plate's corners.
        for (int i = 0; i < 4; ++i) {
            const double sx = c.x + (i % 2 ? 32 : -32), sy = c.y + (i / 2 ? 27 : -27);
            circle(cr, sx, sy, 3);
            fill_in(cr, mix(pal::indigo, kBlack, 0.3), 0.8);
        }
    }
    {
        const PathFn frieze_l = [](cairo_t* c) { cairo_rectangle(c, 276, 178, 344 - 8, 36); };
        const PathFn frieze_r = [](cairo_t* c) { cairo_rectangle(c, 1300, 178, 344, 36); };
        dressed(cr, frieze_l, mix(kCarved, pal::indigo, 0.05), 5275, 2.0);
        dressed(cr, frieze_r, mix(kCarved, pal::indigo, 0.05), 5276, 2.0);
    }

    // The high shelf on the right.
    {
        const PathFn shelf = [](cairo_t* c) { shelf_path(c); };
        page_shadow(cr, shelf, 6, 8, 6, 0.55);
        dressed(cr, shelf, mix(kCarved, pal::mist, 0.15), 5280);
        cairo_new_path(cr);
        line(cr, {1286, 248}, {1352, 248});
        stroke_in(cr, 1.5, kWhite, 0.35);
    }

    // The socket: a carved ring round a deep round hollow, rays about it.
    {
        for (int i = 0; i < 16; ++i) {
            const double a = kPi + kPi * (i + 0.5) / 16 - kPi * 0.06;
            const Pt d = toward(a + kPi * 0.06);
            cairo_new_path(cr);
            line(cr, kSocket + d * (kSocketRing + 6), kSocket + d * (kSocketRing + (i % 2 ? 18 : 30)));
            stroke_in(cr, 4, mix(pal::indigo, kBlack, 0.3), 0.7);
            cairo_new_path(cr);
            line(cr, kSocket + d * (kSocketRing + 6) + Pt{1.2, 1.5}, kSocket + d * (kSocketRing + (i % 2 ? 18 : 30)) + Pt{1.2, 1.5});
            stroke_in(cr, 1.4, kWhite, 0.3);
        }
        const PathFn ring = [](cairo_t* c) {
            cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
            circle(c, kSocket.x, kSocket.y, kSocketRing);
            circle(c, kSocket.x, kSocket.y, kSocketHole);
        };
        page_shadow(cr, ring, 5, 7, 6, 0.6);
        dressed(cr, ring, mix(kCarved, pal::mist, 0.35), 5290, 2.6);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        circle(cr, kSocket.x, kSocket.y, kSocketRing - 7);
        stroke_in(cr, 1.5, mix(pal::indigo, kBlack, 0.2), 0.6);
        for (int i = 0; i < 12; ++i) {
            const Pt d = toward(i * kPi / 6);
            cairo_new_path(cr);
            line(cr, kSocket + d * (kSocketHole + 3), kSocket + d * (kSocketRing - 10));
            stroke_in(cr, 2, mix(pal::indigo, kBlack, 0.3), 0.6);
        }
    }

    // The cleft in the upper left and the roots that come through it.
    {
        const PathFn lip = [](cairo_t* c) {
            cairo_save(c);
            cairo_translate(c, kCleft.x, kCleft.y);
            cairo_scale(c, 1.22, 1.18);
            cairo_translate(c, -kCleft.x, -kCleft.y);
            cleft_path(c);
            cairo_restore(c);
        };
        dressed(cr, lip, scaled(kWallStone, 0.8), 5295, 2.0);
    }

    // Cracks in the wall and in the floor, the one the fern grows from the widest.
    auto crack = [&](Pt p, double ang, double len, std::uint32_t seed, double width) {
        Dice d(seed);
        std::vector<Pt> pts{p};
        for (double s = 0; s < len; s += 14) {
            ang += d.range(-0.5, 0.5);
            p = p + toward(ang) * 14;
            pts.push_back(p);
        }
        cairo_new_path(cr);
        smooth_open(cr, pts);
        stroke_in(cr, width + 1.6, kWhite, 0.16);
        cairo_save(cr);
        cairo_translate(cr, -1, -1);
        cairo_new_path(cr);
        smooth_open(cr, pts);
        stroke_in(cr, width, mix(pal::indigo, kBlack, 0.5), 0.9);
        cairo_restore(cr);
    };
    crack({kPlantRoot.x - 40, kPlantRoot.y + 4}, 0.1, 90, 5301, 5);
    crack({kPlantRoot.x + 20, kPlantRoot.y + 2}, -0.3, 60, 5302, 3);
    crack({kPlantRoot.x - 30, kPlantRoot.y}, -2.0, 60, 5303, 2.5);
    crack({430, 130}, 1.2, 160, 5304, 2.5);
    crack({1520, 420}, 1.9, 200, 5305, 2.5);
    crack({560, 690}, -1.3, 80, 5306, 2);
    crack({1400, 880}, 0.3, 140, 5307, 2.5);
    crack({560, 1040}, -0.2, 110, 5308, 3);

    // The slot in the floor where the stepped block waits.
    {
        const PathFn slot = [](cairo_t* c) {
            poly(c, {{kSlotL + 6, kSlotTop}, {kSlotR - 6, kSlotTop}, {kSlotR, kSlotFoot + 4}, {kSlotL, kSlotFoot + 4}});
        };
        graded(cr, slot, {0, kSlotTop}, mix(pal::indigo, kBlack, 0.7), {0, kSlotFoot}, mix(pal::indigo, kBlack, 0.4));
        outline(cr, slot, 2.4, 0.95);
        cairo_new_path(cr);
        line(cr, {kSlotL + 8, kSlotTop - 2}, {kSlotR - 8, kSlotTop - 2});
        stroke_in(cr, 1.5, kWhite, 0.3);
    }

    carve_runes(cr);
}

// The albedo of the whole hall: stone, then the carving over it.
const Page& hall_albedo() {
    static const Page page = [] {
        Surface s = make_surface(kW, kH);
        field(make_cairo(s.get()).get(), kW, kH, [](double x, double y) {
            const Rgb c = hall_stone(x, y);
            return Px{c.r, c.g, c.b, 1.0};
        });
        {
            Cairo c = make_cairo(s.get());
            paint_architecture(c.get());
        }
        return page_of(s.get());
    }();
    return page;
}

// ---------------------------------------------------------------------------
// Light. The dark hall: a cold blue dusk everywhere, the faint light of the sky falling
// from the cleft, a cool breath round the arch, black in the corners. The moonlit hall:
// silver light everywhere, broad beams from the cleft, the way beyond the door shining,
// warm pools round the lamps.

// How much of the beams from the cleft falls at (x, y), 0..1.
double beam_at(double x, double y) {
    // Beams fan out from the cleft down to the right.
    const double dx = x - kCleft.x, dy = y - kCleft.y + 30;
    if (dy <= 0) return 0;
    const double ang = std::atan2(dy, dx);
    double k = 0;
    const double centres[] = {0.78, 0.92, 1.05};
    const double widths[] = {0.05, 0.035, 0.045};
    for (int i = 0; i < 3; ++i) k += 1 - smooth(widths[i] * 0.4, widths[i], std::abs(ang - centres[i]));
    const double dist = std::hypot(dx, dy);
    return std::min(1.0, k) * (1 - smooth(500, 1300, dist));
}

double vignette(double x, double y) {
    const double r = std::hypot((x - 960) / 1050, (y - 520) / 640);
    return 1 - 0.7 * smooth(0.35, 1.25, r);
}

Rgb night_light(double x, double y) {
    Rgb l = {0.25, 0.30, 0.45};
    l = scaled(l, 0.45 + 0.55 * smooth(0, 520, y));
    // The cool breath of the arch, and of the socket above it.
    const double da = std::hypot((x - kNicheCx) / 560, (y - 470) / 440);
    l = added(l, mix(pal::teal, pal::mist, 0.35), 0.42 * std::exp(-da * da * 2.0));
    const double ds = std::hypot(x - kSocket.x, y - kSocket.y) / 150;
    l = added(l, mix(pal::teal, pal::mist, 0.5), 0.3 / (1 + 3 * ds * ds));
    // The sky's light through the cleft.
    l = added(l, mix(pal::mist, pal::indigo, 0.3), 0.28 * beam_at(x, y));
    const double dc = std::hypot(x - kCleft.x, y - kCleft.y) / 260;
    l = added(l, pal::mist, 0.35 / (1 + 6 * dc * dc));
    return scaled(l, vignette(x, y));
}

Rgb moon_light(double x, double y) {
    Rgb l = {0.50, 0.58, 0.80};
    l = scaled(l, 0.7 + 0.3 * smooth(0, 400, y));
    l = added(l, mix(kMoonLight, kWhite, 0.3), 1.0 * beam_at(x, y));
    const double dc = std::hypot(x - kCleft.x, y - kCleft.y) / 300;
    l = added(l, kWhite, 0.7 / (1 + 5 * dc * dc));
    // The way beyond the door, and the socket's ring.
    const double dd = std::hypot((x - kNicheCx) / 420, (y - 640) / 340);
    l = added(l, kMoonLight, 0.3 * std::exp(-dd * dd * 1.6));
    const double ds = std::hypot(x - kSocket.x, y - kSocket.y) / 160;
    l = added(l, kMoonLight, 0.45 / (1 + 3 * ds * ds));
    // Warm pools round the burning lamps.
    for (const Pt& at : kLampAt) {
        const double dl = std::hypot((x - at.x - 100) / 230, (y - at.y - 30) / 170);
        l = added(l, kFlameLight, 0.55 * std::exp(-dl * dl * 2.2));
    }
    const double v = 1 - 0.5 * smooth(0.45, 1.3, std::hypot((x - 960) / 1050, (y - 520) / 640));
    return scaled(l, v);
}

template <typename Light>
void relight(cairo_surface_t* s, Light&& light) {
    Pixels px(s);
    for (int y = 0; y < kH; ++y) {
        std::uint32_t* row = px.row(y);
        for (int x = 0; x < kW; ++x) {
            const std::uint32_t p = row[x];
            const Rgb c = colour_of(p), l = light(x + 0.5, y + 0.5);
            row[x] = pack({std::min(1.0, c.r * l.r), std::min(1.0, c.g * l.g), std::min(1.0, c.b * l.b)}, 1.0);
        }
    }
}

// Mist lying over the floor and drifting up the foot of the walls.
void mist(cairo_t* cr, Rgb c, double strength, std::uint32_t seed) {
    field(cr, kW, kH, [=](double x, double y) {
        const double band = smooth(600, 780, y) * (1 - 0.6 * smooth(860, 1080, y));
        if (band <= 0) return Px{};
        const double n = cloud2(x, y * 2.6, 240, seed, 2.5);
        const double a = strength * band * smooth(0.3, 0.75, n);
        return Px{c.r, c.g, c.b, a};
    });
}

// Motes of dust hanging in the light.
void motes(cairo_t* cr, int count, double alpha, Rgb c, std::uint32_t seed) {
    Dice d(seed);
    for (int i = 0; i < count; ++i) {
        const double x = d.range(280, 1640), y = d.range(60, 980);
        const double b = beam_at(x, y);
        const double r = d.range(0.8, 2.2);
        circle(cr, x, y, r);
        fill_in(cr, c, alpha * (0.25 + 0.75 * b) * d.range(0.4, 1.0));
    }
}

// ---------------------------------------------------------------------------
// The niche behind the great door, dark, with the pedestal the pearl lies on.

void pedestal(cairo_t* cr, Rgb stone, double ink_alpha) {
    const PathFn body = [](cairo_t* c) {
        poly(c, {{kNicheCx - 24, kPedestalTop + 8}, {kNicheCx + 24, kPedestalTop + 8}, {kNicheCx + 18, kFloorY - 26},
                 {kNicheCx + 34, kFloorY - 14}, {kNicheCx + 36, kFloorY}, {kNicheCx - 36, kFloorY},
                 {kNicheCx - 34, kFloorY - 14}, {kNicheCx - 18, kFloorY - 26}});
    };
    const PathFn cup = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, kNicheCx - 40, kPedestalTop - 4);
        cairo_curve_to(c, kNicheCx - 36, kPedestalTop + 14, kNicheCx + 36, kPedestalTop + 14, kNicheCx + 40, kPedestalTop - 4);
        cairo_line_to(c, kNicheCx + 40, kPedestalTop + 2);
        cairo_curve_to(c, kNicheCx + 30, kPedestalTop + 18, kNicheCx - 30, kPedestalTop + 18, kNicheCx - 40, kPedestalTop + 2);
        cairo_close_path(c);
    };
    graded(cr, body, {kNicheCx - 36, 0}, mix(stone, kWhite, 0.15), {kNicheCx + 36, 0}, scaled(stone, 0.5));
    outline(cr, body, 2, ink_alpha);
    graded(cr, cup, {kNicheCx - 40, 0}, mix(stone, kWhite, 0.25), {kNicheCx + 40, 0}, scaled(stone, 0.55));
    outline(cr, cup, 2, ink_alpha);
}

void dark_niche(cairo_t* cr) {
    const PathFn niche = [](cairo_t* c) { niche_path(c); };
    graded(cr, niche, {0, kNicheTop}, mix(pal::indigo, kBlack, 0.55), {0, kFloorY}, mix(pal::indigo, pal::teal, 0.35));
    clip_to(cr, niche);
    // The back of the niche, three courses of stone just seen.
    for (int i = 0; i < 5; ++i) {
        cairo_new_path(cr);
        line(cr, {kNicheL, 580.0 + i * 40}, {kNicheR, 580.0 + i * 40});
        stroke_in(cr, 1.5, pal::mist, 0.07);
    }
    pedestal(cr, mix(pal::indigo, pal::stone, 0.3), 0.8);
    soft_glow(cr, kNicheCx, kPedestalTop - 30, 90, mix(pal::teal, pal::mist, 0.4), 0.12, {0.3, 0.5, 0.6, 0.15});
    hole_shadow(cr, kW, kH, niche, 40, 10, 14, 14, 0.85);
    cairo_restore(cr);
    cairo_new_path(cr);
    line(cr, {kNicheL - 3, kSpring}, {kNicheL - 3, kFloorY - 3});
    stroke_in(cr, 6, mix(pal::indigo, kBlack, 0.6), 0.95);
    outline(cr, niche, 3.0, 1.0);
}

// The way onward when the door has gone: steps climbing between walls into the moonlight.
void open_niche(cairo_t* cr) {
    const PathFn niche = [](cairo_t* c) { niche_path(c); };
    graded(cr, niche, {0, kNicheTop}, mix(kMoonLight, kWhite, 0.6), {0, kFloorY}, mix(pal::mist, pal::indigo, 0.35));
    clip_to(cr, niche);
    // The bright opening at the head of the stair.
    soft_glow(cr, kNicheCx, 560, 150, kWhite, 0.9, {0.3, 0.7, 0.6, 0.3});
    // The passage walls narrowing away.
    const Rgb wall = mix(mix(pal::stone, pal::mist, 0.5), pal::indigo, 0.1);
    const PathFn left = [=](cairo_t* c) {
        poly(c, {{kNicheL, kNicheTop - 20}, {kNicheCx - 52, 540}, {kNicheCx - 52, 650}, {kNicheL, kFloorY}});
    };
    const PathFn right = [=](cairo_t* c) {
        poly(c, {{kNicheR, kNicheTop - 20}, {kNicheCx + 52, 540}, {kNicheCx + 52, 650}, {kNicheR, kFloorY}});
    };
    graded(cr, left, {kNicheL, 0}, scaled(wall, 0.55), {kNicheCx - 52, 0}, mix(wall, kWhite, 0.4), 0.95);
    graded(cr, right, {kNicheR, 0}, scaled(wall, 0.4), {kNicheCx + 52, 0}, mix(wall, kWhite, 0.3), 0.95);
    for (int i = 0; i < 6; ++i) {
        const double t = (i + 1) / 7.0;
        cairo_new_path(cr);
        line(cr, {kNicheL, kNicheTop - 20 + (kFloorY - kNicheTop + 20) * t}, {kNicheCx - 52, 540 + 110 * t});
        line(cr, {kNicheR, kNicheTop - 20 + (kFloorY - kNicheTop + 20) * t}, {kNicheCx + 52, 540 + 110 * t});
        stroke_in(cr, 1.2, mix(pal::indigo, pal::stone, 0.3), 0.5);
    }
    // The steps, each a lit tread over a riser in shade.
    for (int i = 0; i < 8; ++i) {
        const double t = i / 8.0;
        const double y = 650 + 118 * t * t + 8 * t;
        const double hw = 52 + (kNicheHalf - 52) * (t * t * 0.9 + 0.1 * t);
        const double hh = 4 + 12 * t;
        cairo_rectangle(cr, kNicheCx - hw, y, hw * 2, hh);
        fill_in(cr, mix(wall, pal::indigo, 0.35 + 0.2 * t));
        cairo_rectangle(cr, kNicheCx - hw, y - 2 - 3 * t, hw * 2, 2 + 3 * t);
        fill_in(cr, mix(kMoonLight, kWhite, 0.5), 0.9);
    }
    cairo_restore(cr);
    outline(cr, niche, 3.0, 1.0);
}

// The rune light: every carved rune, the phases, the socket's ring and the grooves.
void rune_glow(cairo_t* cr, Rgb c, double alpha, double wide, double mark = 1.6) {
    glow_layer(cr, kW, kH, static_cast<int>(wide), alpha, [&](cairo_t* g) {
        cairo_new_path(g);
        hall_runes(g);
        stroke_in(g, 5, c, 1.0);
        for (const Phase& ph : moon_phases()) {
            circle(g, ph.at.x, ph.at.y, 18);
            stroke_in(g, 4, c, 0.8);
        }
        circle(g, kSocket.x, kSocket.y, kSocketRing - 7);
        stroke_in(g, 4, c, 1.0);
        for (const Pt& b : kButtons) {
            cairo_new_path(g);
            const bool left = b.x < kVx;
            line(g, {left ? b.x + 40 : kOgL + 382, b.y + 4}, {left ? kOgR - 382 : b.x - 40, b.y + 4});
            stroke_in(g, 6, c, 0.5);
        }
    });
    // The marks themselves, brighter than their halo.
    cairo_new_path(cr);
    hall_runes(cr);
    stroke_in(cr, mark, mix(c, kWhite, 0.3), std::min(1.0, alpha * 0.9));
}

// ---------------------------------------------------------------------------
// The dark hall, kept as pixels: bg.jpg is it, and floor.png is cut from it.

const Page& night_hall() {
    static const Page page = [] {
        Surface s = surface_of(hall_albedo());
        relight(s.get(), night_light);
        {
            Cairo c = make_cairo(s.get());
            cairo_t* cr = c.get();
            // The sky through the cleft: deep blue with a few stars.
            const PathFn sky = [](cairo_t* cc) { cleft_path(cc); };
            graded(cr, sky, {0, 0}, mix(pal::indigo, pal::mist, 0.35), {0, 130}, mix(pal::indigo, pal::teal, 0.4));
            clip_to(cr, sky);
            Dice d(5401);
            for (int i = 0; i < 10; ++i) {
                circle(cr, d.range(330, 430), d.range(2, 110), d.range(0.7, 1.5));
                fill_in(cr, pal::mist, 0.8);
            }
            cairo_restore(cr);
            outline(cr, sky, 2.4, 0.9);
            // Roots hanging through it.
            Dice rd(5402);
            for (int i = 0; i < 5; ++i) {
                const double x = rd.range(336, 420);
                std::vector<Pt> pts;
                for (int j = 0; j < 6; ++j) pts.push_back({x + 10 * std::sin(j * 1.2 + i), 40.0 + j * rd.range(24, 40)});
                smooth_open(cr, pts);
                stroke_in(cr, 4.5, pal::ink, 0.9);
                smooth_open(cr, pts);
                stroke_in(cr, 2.2, mix(pal::gold_dark, pal::indigo, 0.5));
            }
            // Cold light from the sky in the air.
            glow_layer(cr, kW, kH, 30, 0.22, [](cairo_t* g) {
                for (int i = 0; i < 3; ++i) {
                    const double a0 = (std::array{0.74, 0.89, 1.01})[i], a1 = (std::array{0.82, 0.95, 1.09})[i];
                    cairo_move_to(g, kCleft.x, kCleft.y - 30);
                    cairo_line_to(g, kCleft.x + 1300 * std::cos(a0), kCleft.y - 30 + 1300 * std::sin(a0));
                    cairo_line_to(g, kCleft.x + 1300 * std::cos(a1), kCleft.y - 30 + 1300 * std::sin(a1));
                    cairo_close_path(g);
                }
                Pattern p(cairo_pattern_create_radial(kCleft.x, kCleft.y, 0, kCleft.x, kCleft.y, 1100));
                add_stop(p.get(), 0, pal::mist, 0.8);
                add_stop(p.get(), 1, pal::mist, 0);
                cairo_set_source(g, p.get());
                cairo_fill(g);
            });
            dark_niche(cr);
            rune_glow(cr, kRuneNight, 0.55, 9);
            // The socket: its carved ring catching the rune light, its hollow deep and dark.
            soft_glow(cr, kSocket.x, kSocket.y, 130, mix(pal::teal, pal::mist, 0.45), 0.22, {0.3, 0.7, 0.6, 0.3});
            cairo_save(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            circle(cr, kSocket.x, kSocket.y, kSocketRing);
            circle(cr, kSocket.x, kSocket.y, kSocketHole);
            Pattern ring(cairo_pattern_create_radial(kSocket.x - 12, kSocket.y - 14, 4, kSocket.x, kSocket.y, kSocketRing));
            add_stop(ring.get(), 0, mix(pal::teal, pal::mist, 0.6), 0.7);
            add_stop(ring.get(), 1, mix(pal::teal, pal::mist, 0.3), 0.3);
            cairo_set_source(cr, ring.get());
            cairo_fill(cr);
            cairo_restore(cr);
            const PathFn hole = [](cairo_t* cc) { circle(cc, kSocket.x, kSocket.y, kSocketHole); };
            graded(cr, hole, {kSocket.x, kSocket.y - kSocketHole}, mix(pal::indigo, kBlack, 0.8),
                   {kSocket.x, kSocket.y + kSocketHole}, mix(mix(pal::indigo, pal::teal, 0.2), kBlack, 0.3));
            inner_shadow(cr, Frame{0, 1, kW, kH, 0}, hole, 0.8, 5);
            outline(cr, hole, 2.6, 1.0);
            mist(cr, mix(pal::teal, pal::mist, 0.5), 0.3, 5403);
            motes(cr, 90, 0.5, pal::mist, 5404);
        }
        return page_of(s.get());
    }();
    return page;
}

void draw_bg(cairo_t* cr, const Frame&) {
    Surface s = surface_of(night_hall());
    paint_surface(cr, s.get());
}

// ---------------------------------------------------------------------------
// The things on the floor and on the wall: lamps, the stepped block, the buttons.

// Which lamp, and whether it burns.
struct LampArt {
    int kind;
    bool burning;
};

void lamp_shadow(cairo_t* cr, double cx, double w) {
    Pattern p(cairo_pattern_create_radial(cx + 10, 190, 0, cx + 10, 190, w));
    add_stop(p.get(), 0, kBlack, 0.5);
    add_stop(p.get(), 1, kBlack, 0);
    cairo_save(cr);
    cairo_translate(cr, cx + 10, 190);
    cairo_scale(cr, 1, 0.16);
    cairo_translate(cr, -(cx + 10), -190);
    cairo_set_source(cr, p.get());
    circle(cr, cx + 10, 190, w);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A ring of carved runes round a lamp's body at height y, between x0 and x1.
void lamp_runes(cairo_t* cr, double x0, double x1, double y, double h, std::uint32_t seed, Rgb glow_c, double glow_a) {
    cairo_new_path(cr);
    std::uint32_t id = seed;
    for (double x = x0; x < x1; x += h * 0.95) rune(cr, x, y, h, id++);
    cairo_path_t* path = cairo_copy_path(cr);
    stroke_in(cr, 2.2, mix(pal::indigo, kBlack, 0.4), 0.85);
    cairo_append_path(cr, path);
    stroke_in(cr, 1.0, glow_c, glow_a);
    cairo_path_destroy(path);
}

// Warm light of the flame on a lamp's stone, laid over the painted lamp.
void flame_warmth(cairo_t* cr, double fx, double fy, double r) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    Pattern p(cairo_pattern_create_radial(fx, fy, 0, fx, fy, r));
    add_stop(p.get(), 0, pal::amber, 0.7);
    add_stop(p.get(), 0.5, pal::ember, 0.35);
    add_stop(p.get(), 1, pal::ember, 0.0);
    cairo_set_source(cr, p.get());
    cairo_paint(cr);
    cairo_restore(cr);
}

// One tongue of flame standing on (x, y), `w` half wide and `h` tall: layers from ember
// red to a pale heart, its tip leaning by `lean` (px).
void tongue(cairo_t* cr, double x, double y, double w, double h, double lean) {
    struct Layer {
        double k;
        Rgb c;
        double a;
    };
    const Layer layers[] = {{1.0, pal::ember, 0.95}, {0.74, mix(pal::amber, pal::ember, 0.35), 1.0},
                            {0.5, pal::amber, 1.0}, {0.28, mix(pal::amber, kWhite, 0.7), 1.0}};
    for (const Layer& l : layers) {
        const double ww = w * l.k, hh = h * (0.4 + 0.6 * l.k);
        cairo_new_path(cr);
        cairo_move_to(cr, x + lean * l.k, y - hh);
        cairo_curve_to(cr, x + lean * l.k * 0.4 + ww * 0.25, y - hh * 0.6, x + ww * 1.05, y - hh * 0.45, x + ww, y - hh * 0.12);
        cairo_curve_to(cr, x + ww * 0.95, y + ww * 0.55, x - ww * 0.95, y + ww * 0.55, x - ww, y - hh * 0.12);
        cairo_curve_to(cr, x - ww * 1.05, y - hh * 0.45, x + lean * l.k * 0.4 - ww * 0.25, y - hh * 0.6, x + lean * l.k, y - hh);
        cairo_close_path(cr);
        fill_in(cr, l.c, l.a);
    }
}

// A fire standing on (x, y), `w` half wide and `h` tall: a wide glow that ends inside the
// picture, two smaller tongues behind a tall one, sparks above.
void flame(cairo_t* cr, double x, double y, double w, double h, std::uint32_t seed) {
    Dice d(seed);
    const double gy = y - h * 0.35, ry = gy - 2, rx = std::min(98.0, ry * 1.7);
    cairo_save(cr);
    cairo_translate(cr, x, gy);
    cairo_scale(cr, rx / ry, 1);
    hall_glow(cr, 0, 0, ry, kFlameLight, 0.7);
    cairo_restore(cr);
    if (w > 20) {
        tongue(cr, x - w * 0.5, y + 2, w * 0.55, h * 0.62, -d.range(4, 8));
        tongue(cr, x + w * 0.5, y + 2, w * 0.55, h * 0.55, d.range(4, 8));
    }
    tongue(cr, x, y, w * 0.75, h, d.range(-5, 5));
    for (int i = 0; i < 4; ++i) {
        const double sx = x + d.range(-w, w), sy = y - h * d.range(0.85, 1.15);
        circle(cr, sx, sy, d.range(1, 1.8));
        fill_in(cr, mix(pal::amber, kWhite, 0.4), 0.9);
    }
}

// Embers and ash in a bowl (x0..x1 along the rim at y).
void coals(cairo_t* cr, double x0, double x1, double y, bool burning, std::uint32_t seed) {
    Dice d(seed);
    for (int i = 0; i < 14; ++i) {
        const double t = d.range(0.1, 0.9);
        const double x = x0 + (x1 - x0) * t, yy = y - 4 - 8 * std::sin(t * kPi) * d.range(0.3, 1);
        const double r = d.range(5, 9);
        oval(cr, x, yy, r, r * 0.7);
        fill_in(cr, mix(pal::suit_black, pal::stone, d.range(0.1, 0.35)));
        oval(cr, x, yy, r, r * 0.7);
        stroke_in(cr, 1.2, pal::ink, 0.8);
        if (burning) {
            oval(cr, x - 1, yy - 1, r * 0.6, r * 0.4);
            fill_in(cr, mix(pal::ember, pal::amber, d.range(0, 0.6)), 0.9);
        } else if (i % 3 == 0) {
            oval(cr, x - 1, yy - 2, r * 0.5, r * 0.3);
            fill_in(cr, pal::mist, 0.25);
        }
    }
}

void draw_lamp_art(cairo_t* cr, const LampArt& art) {
    const Rgb glow_c = art.burning ? pal::amber : kRuneNight;
    const double glow_a = art.burning ? 0.8 : 0.45;
    std::uint32_t seed = 5500 + static_cast<std::uint32_t>(art.kind) * 20;
    double fx = 100, fy = 50, fw = 44, fh = 70;  // the flame's foot and size
    if (art.kind == 0) {
        // A wide shallow bowl on a short round pillar, set low so its flame fits above it.
        cairo_save(cr);
        cairo_translate(cr, 0, 26);
        cairo_scale(cr, 1, 0.87);
        lamp_shadow(cr, 100, 95);
        const PathFn base = [](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, 40, 196);
            cairo_line_to(c, 46, 178);
            cairo_curve_to(c, 60, 170, 140, 170, 154, 178);
            cairo_line_to(c, 160, 196);
            cairo_close_path(c);
        };
        const PathFn pillar = [](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, 72, 176);
            cairo_curve_to(c, 78, 150, 80, 118, 74, 98);
            cairo_line_to(c, 126, 98);
            cairo_curve_to(c, 120, 118, 122, 150, 128, 176);
            cairo_close_path(c);
        };
        const PathFn bowl = [](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, 12, 58);
            cairo_curve_to(c, 20, 92, 60, 106, 100, 106);
            cairo_curve_to(c, 140, 106, 180, 92, 188, 58);
            cairo_close_path(c);
        };
        const PathFn rim = [](cairo_t* c) { oval(c, 100, 58, 90, 15); };
        for (const PathFn* p : {&base, &pillar}) {
            lit(cr, *p, kLampStone, 100, 140, 70);
            grain_in(cr, Frame{0, 1, 200, 200, 0}, *p, 0.2, 4, seed++);
            outline(cr, *p, 2.6);
        }
        for (int i = 0; i < 3; ++i) {
            cairo_new_path(cr);
            line(cr, {78, 120.0 + i * 18}, {122, 120.0 + i * 18});
            stroke_in(cr, 1.4, pal::ink, 0.5);
        }
        lit(cr, bowl, kLampStone, 80, 70, 110);
        grain_in(cr, Frame{0, 1, 200, 200, 0}, bowl, 0.2, 4, seed++);
        lamp_runes(cr, 40, 160, 70, 18, seed++, glow_c, glow_a);
        outline(cr, bowl, 2.6);
        graded(cr, rim, {0, 44}, kLampStone.light, {0, 72}, kLampStone.base);
        outline(cr, rim, 2.6);
        const PathFn hollow = [](cairo_t* c) { oval(c, 100, 59, 78, 9); };
        graded(cr, hollow, {0, 50}, mix(pal::indigo, kBlack, 0.6), {0, 68}, mix(pal::indigo, pal::stone, 0.3));
        coals(cr, 36, 164, 64, art.burning, seed++);
        cairo_restore(cr);
        fy = 26 + 0.87 * 60;
        fw = 34;
        fh = 64;
    } else if (art.kind == 1) {
        // A standing stone lantern: a roofed house of stone with a round window.
        lamp_shadow(cr, 100, 90);
        const PathFn base = [](cairo_t* c) { poly(c, {{36, 198}, {44, 172}, {156, 172}, {164, 198}}); };
        const PathFn body = [](cairo_t* c) { rounded_rect(c, 50, 76, 100, 100, 6); };
        const PathFn roof = [](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, 18, 82);
            cairo_curve_to(c, 50, 70, 80, 50, 100, 24);
            cairo_curve_to(c, 120, 50, 150, 70, 182, 82);
            cairo_curve_to(c, 150, 88, 50, 88, 18, 82);
            cairo_close_path(c);
        };
        const PathFn knob = [](cairo_t* c) { circle(c, 100, 20, 11); };
        const PathFn window = [](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, 74, 160);
            cairo_line_to(c, 74, 118);
            cairo_arc(c, 100, 118, 26, kPi, 2 * kPi);
            cairo_line_to(c, 126, 160);
            cairo_close_path(c);
        };
        for (const PathFn* p : {&base, &body}) {
            lit(cr, *p, kLampStone, 90, 110, 90);
            grain_in(cr, Frame{0, 1, 200, 200, 0}, *p, 0.2, 4, seed++);
            outline(cr, *p, 2.6);
        }
        if (art.burning) {
            graded(cr, window, {0, 92}, mix(pal::amber, kWhite, 0.5), {0, 160}, pal::ember);
        } else {
            graded(cr, window, {0, 92}, mix(pal::indigo, kBlack, 0.6), {0, 160}, mix(pal::indigo, pal::teal, 0.4));
            inner_shadow(cr, Frame{0, 1, 200, 200, 0}, window, 0.7, 4);
        }
        outline(cr, window, 2.4);
        // A crescent cut either side of the window.
        for (int side = -1; side <= 1; side += 2) {
            cairo_new_path(cr);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            circle(cr, 100 + side * 38, 100, 7);
            circle(cr, 100 + side * 41, 98, 6);
            fill_in(cr, art.burning ? pal::amber : mix(pal::indigo, kBlack, 0.4), 0.9);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        }
        lit(cr, roof, kLampStone, 80, 50, 90);
        grain_in(cr, Frame{0, 1, 200, 200, 0}, roof, 0.2, 4, seed++);
        outline(cr, roof, 2.6);
        lit(cr, knob, kLampStone, 100, 20, 12);
        outline(cr, knob, 2.4);
        fy = 156;
        fw = 17;
        fh = 48;
    } else {
        // A deep cup on a slender stem with a round foot, set low like the bowl.
        cairo_save(cr);
        cairo_translate(cr, 0, 30);
        cairo_scale(cr, 1, 0.85);
        lamp_shadow(cr, 100, 80);
        const PathFn foot = [](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, 48, 198);
            cairo_curve_to(c, 50, 180, 80, 172, 88, 150);
            cairo_line_to(c, 112, 150);
            cairo_curve_to(c, 120, 172, 150, 180, 152, 198);
            cairo_close_path(c);
        };
        const PathFn stem = [](cairo_t* c) { rounded_rect(c, 84, 108, 32, 48, 4); };
        const PathFn knot = [](cairo_t* c) { oval(c, 100, 130, 26, 11); };
        const PathFn cup = [](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, 22, 44);
            cairo_curve_to(c, 22, 96, 60, 116, 100, 116);
            cairo_curve_to(c, 140, 116, 178, 96, 178, 44);
            cairo_close_path(c);
        };
        const PathFn rim = [](cairo_t* c) { oval(c, 100, 44, 80, 14); };
        for (const PathFn* p : {&foot, &stem, &knot}) {
            lit(cr, *p, kLampStone, 90, 140, 60);
            grain_in(cr, Frame{0, 1, 200, 200, 0}, *p, 0.2, 4, seed++);
            outline(cr, *p, 2.6);
        }
        lit(cr, cup, kLampStone, 70, 60, 110);
        grain_in(cr, Frame{0, 1, 200, 200, 0}, cup, 0.2, 4, seed++);
        // A band of moons round the cup.
        for (int i = 0; i < 5; ++i) {
            const double x = 48 + i * 26, y = 80 + (i == 0 || i == 4 ? -4 : 0);
            circle(cr, x, y, 8);
            fill_in(cr, mix(pal::indigo, kBlack, 0.4), 0.8);
            cairo_new_path(cr);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            circle(cr, x, y, 6);
            circle(cr, x + 3 - i * 1.5, y - 1, 5.5);
            fill_in(cr, glow_c, glow_a);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        }
        outline(cr, cup, 2.6);
        graded(cr, rim, {0, 30}, kLampStone.light, {0, 58}, kLampStone.base);
        outline(cr, rim, 2.6);
        const PathFn hollow = [](cairo_t* c) { oval(c, 100, 45, 68, 8.5); };
        graded(cr, hollow, {0, 36}, mix(pal::indigo, kBlack, 0.6), {0, 54}, mix(pal::indigo, pal::stone, 0.3));
        coals(cr, 44, 156, 50, art.burning, seed++);
        cairo_restore(cr);
        fy = 30 + 0.85 * 48;
        fw = 32;
        fh = 62;
    }
    if (art.burning) {
        flame_warmth(cr, fx, fy, 150);
        flame(cr, fx, fy, fw, fh, seed + 7);
    }
}

void draw_lamp(cairo_t* cr, const Frame& f) {
    draw_lamp_art(cr, {f.variant % 3, f.variant >= 3});
}

// The stepped block that rises from the slot: three steps, their treads lit, their risers
// carved with a row of runes.
void draw_path_art(cairo_t* cr) {
    struct Step {
        double x0, x1, y0, y1;
    };
    const Step steps[] = {{8, 292, 66, 172}, {40, 260, 32, 66}, {74, 226, 0, 32}};
    std::uint32_t seed = 5600;
    for (const Step& s : steps) {
        const PathFn riser = [=](cairo_t* c) { cairo_rectangle(c, s.x0, s.y0 + 9, s.x1 - s.x0, s.y1 - s.y0 - 9); };
        const PathFn tread = [=](cairo_t* c) { poly(c, {{s.x0 + 8, s.y0}, {s.x1 - 8, s.y0}, {s.x1, s.y0 + 10}, {s.x0, s.y0 + 10}}); };
        graded(cr, riser, {s.x0, 0}, kLampStone.base, {s.x1, 0}, mix(kLampStone.base, kLampStone.dark, 0.6));
        grain_in(cr, Frame{0, 1, 300, 170, 0}, riser, 0.25, 4, seed++);
        // Joints between the blocks of the riser.
        for (double x = s.x0 + 58; x < s.x1 - 20; x += 66) {
            cairo_new_path(cr);
            line(cr, {x, s.y0 + 10}, {x, std::min(s.y1, s.y0 + 60)});
            stroke_in(cr, 1.6, pal::ink, 0.6);
        }
        lamp_runes(cr, s.x0 + 18, s.x1 - 20, s.y0 + 14, 13, seed++, kRuneNight, 0.55);
        outline(cr, riser, 2.6);
        graded(cr, tread, {0, s.y0}, kLampStone.light, {0, s.y0 + 10}, kLampStone.base);
        outline(cr, tread, 2.4);
        // The shade the step above throws on this tread.
    }
    // The lower part darkens into the slot.
    cairo_save(cr);
    Pattern p(cairo_pattern_create_linear(0, 96, 0, 170));
    add_stop(p.get(), 0, kBlack, 0);
    add_stop(p.get(), 1, kBlack, 0.6);
    cairo_set_source(cr, p.get());
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_paint(cr);
    cairo_restore(cr);
}

void draw_path(cairo_t* cr, const Frame&) { draw_path_art(cr); }

// The lip of the slot: the hall's own floor below it, cut from the dark hall.
constexpr double kFloorAtX = 810, kFloorAtY = 880, kLipY = 130;

void draw_floor(cairo_t* cr, const Frame&) {
    Surface s = surface_of(night_hall());
    cairo_save(cr);
    cairo_rectangle(cr, 0, kLipY, 300, 200 - kLipY);
    cairo_clip(cr);
    paint_surface(cr, s.get(), -kFloorAtX, -kFloorAtY);
    cairo_restore(cr);
    // The lip's worn edge, catching a little light, and the dark line of the slot.
    cairo_new_path(cr);
    line(cr, {0, kLipY + 3.5}, {300, kLipY + 3.5});
    stroke_in(cr, 2.0, pal::mist, 0.35);
    cairo_new_path(cr);
    line(cr, {0, kLipY + 1}, {300, kLipY + 1});
    stroke_in(cr, 2.2, mix(pal::indigo, kBlack, 0.5), 1.0);
    cairo_save(cr);
    Pattern p(cairo_pattern_create_linear(0, kLipY + 4, 0, kLipY + 16));
    add_stop(p.get(), 0, kBlack, 0.25);
    add_stop(p.get(), 1, kBlack, 0);
    cairo_rectangle(cr, 0, kLipY + 4, 300, 12);
    cairo_set_source(cr, p.get());
    cairo_fill(cr);
    cairo_restore(cr);
}

// The push button: a round stone knob in a collar of stone. Out, the knob stands up to the
// upper left with its side showing; pressed, its face lies flush in the collar and its rune
// glows. Both fill the same collar, so the pressed one covers the other.
void draw_button_art(cairo_t* cr, bool pressed) {
    const PathFn collar = [](cairo_t* c) { oval(c, 23, 18.5, 22, 17); };
    graded(cr, collar, {4, 2}, mix(kCarved, pal::indigo, 0.45), {42, 34}, mix(pal::indigo, kBlack, 0.45));
    outline(cr, collar, 2.0);
    const Pt face = pressed ? Pt{24, 19.5} : Pt{20, 15};
    const double r = 12.5;
    if (!pressed) {
        // The knob's side, from the collar to its face.
        cairo_new_path(cr);
        capsule(cr, {25, 21}, face, r, r);
        fill_in(cr, mix(kLampStone.base, kLampStone.dark, 0.55));
        cairo_new_path(cr);
        capsule(cr, {25, 21}, face, r, r);
        ink_stroke(cr, 2.0);
    } else {
        circle(cr, face.x, face.y, r + 2.5);
        fill_in(cr, mix(pal::indigo, kBlack, 0.6), 0.9);
    }
    const PathFn knob = [=](cairo_t* c) { circle(c, face.x, face.y, r); };
    lit(cr, knob, pressed ? tone_of(mix(kLampStone.base, pal::teal, 0.2), 0.35, 0.5) : kLampStone, face.x, face.y, r);
    grain_in(cr, Frame{0, 1, 46, 36, 0}, knob, 0.2, 3, pressed ? 5701 : 5702);
    outline(cr, knob, 2.0);
    // A crescent carved in its face.
    cairo_new_path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    circle(cr, face.x, face.y, 6.5);
    circle(cr, face.x + 3, face.y - 2, 5.5);
    fill_in(cr, pressed ? mix(kRuneMoon, pal::teal, 0.2) : mix(pal::indigo, kBlack, 0.4), 0.95);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    if (pressed) {
        hall_glow(cr, face.x, face.y, 16, kRuneNight, 0.45);
        circle(cr, face.x, face.y, r + 1.5);
        stroke_in(cr, 1.4, kRuneNight, 0.7);
    } else {
        sheen(cr, knob, face.x - 5, face.y - 6, 7, 0.3);
    }
}

void draw_button(cairo_t* cr, const Frame& f) { draw_button_art(cr, f.variant == 1); }

// ---------------------------------------------------------------------------
// The great door: a slab of dark stone with a bevelled border, a moon sigil in a ring of
// rays and rows of runes, cut into strips for the room to sink.

constexpr int kDoorW = 218, kDoorH = 224, kDoorStrip = 2;

void paint_door(cairo_t* cr) {
    const PathFn slab = [](cairo_t* c) { cairo_rectangle(c, 0, 0, kDoorW, kDoorH); };
    graded(cr, slab, {0, 0}, mix(kDoorStone.base, kDoorStone.light, 0.35), {kDoorW, kDoorH}, kDoorStone.dark);
    grain_in(cr, Frame{0, 1, kDoorW, kDoorH, 0}, slab, 0.3, 5, 5801);
    // The border: a raised frame round a sunk field.
    const PathFn field_p = [](cairo_t* c) { rounded_rect(c, 18, 18, kDoorW - 36, kDoorH - 30, 4); };
    graded(cr, field_p, {18, 18}, kDoorStone.base, {kDoorW - 18, kDoorH}, mix(kDoorStone.base, kDoorStone.dark, 0.6));
    grain_in(cr, Frame{0, 1, kDoorW, kDoorH, 0}, field_p, 0.25, 4, 5802);
    inner_shadow(cr, Frame{0, 1, kDoorW, kDoorH, 0}, field_p, 0.6, 4);
    cairo_new_path(cr);
    rounded_rect(cr, 19, 19, kDoorW - 36, kDoorH - 30, 4);
    cairo_move_to(cr, 19, kDoorH - 12);
    cairo_line_to(cr, kDoorW - 17, kDoorH - 12);
    stroke_in(cr, 1.5, kWhite, 0.25);
    outline(cr, field_p, 2.0, 0.9);
    // The border's lit top and left.
    cairo_new_path(cr);
    line(cr, {3, 3}, {kDoorW - 3, 3});
    line(cr, {3, 3}, {3, kDoorH - 3});
    stroke_in(cr, 2.5, kDoorStone.light, 0.6);
    // Studs along the border.
    for (int i = 0; i < 6; ++i) {
        for (const double x : {9.0, kDoorW - 9.0}) {
            const double y = 24 + i * 36;
            circle(cr, x + 1, y + 1.5, 4);
            fill_in(cr, kBlack, 0.35);
            const PathFn stud = [=](cairo_t* c) { circle(c, x, y, 3.6); };
            lit(cr, stud, kDoorStone, x, y, 4);
            outline(cr, stud, 1.4, 0.8);
        }
    }
    // The moon sigil: a ring of rays round a full moon with a crescent cut across it.
    const Pt c{kDoorW / 2.0, 100};
    for (int i = 0; i < 16; ++i) {
        const Pt d = toward(i * kPi / 8);
        cairo_new_path(cr);
        line(cr, c + d * 50, c + d * (i % 2 ? 62 : 72));
        stroke_in(cr, 4, mix(pal::indigo, kBlack, 0.4), 0.8);
        cairo_new_path(cr);
        line(cr, c + d * 50 + Pt{1, 1.3}, c + d * (i % 2 ? 62 : 72) + Pt{1, 1.3});
        stroke_in(cr, 1.3, kWhite, 0.22);
    }
    const PathFn ring = [=](cairo_t* cc) {
        cairo_set_fill_rule(cc, CAIRO_FILL_RULE_EVEN_ODD);
        circle(cc, c.x, c.y, 46);
        circle(cc, c.x, c.y, 36);
    };
    lit(cr, ring, kDoorStone, c.x, c.y, 46);
    outline(cr, ring, 2.0, 0.9);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    const PathFn moon = [=](cairo_t* cc) { circle(cc, c.x, c.y, 30); };
    lit(cr, moon, tone_of(mix(kDoorStone.base, pal::mist, 0.35), 0.35, 0.45), c.x, c.y, 30);
    cairo_new_path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    circle(cr, c.x, c.y, 30);
    circle(cr, c.x + 12, c.y - 8, 26);
    fill_in(cr, mix(pal::indigo, kBlack, 0.35), 0.75);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    outline(cr, moon, 2.2, 0.9);
    // The faint light of the sigil and its runes.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, kDoorW, kDoorH);
    cairo_clip(cr);
    hall_glow(cr, c.x, c.y, 60, kRuneNight, 0.18);
    cairo_restore(cr);
    cairo_new_path(cr);
    std::uint32_t id = 5810;
    for (double x = 32; x < kDoorW - 30; x += 20) rune(cr, x, 176, 20, id++);
    for (double x = 40; x < kDoorW - 36; x += 20) rune(cr, x, 28, 14, id++);
    cairo_path_t* runes = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 1, 1.3);
    cairo_new_path(cr);
    cairo_append_path(cr, runes);
    stroke_in(cr, 3, kWhite, 0.2);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, runes);
    stroke_in(cr, 3, mix(pal::indigo, kBlack, 0.4), 0.85);
    cairo_new_path(cr);
    cairo_append_path(cr, runes);
    stroke_in(cr, 1.2, kRuneNight, 0.7);
    cairo_path_destroy(runes);
    // A crack across a corner and the ink round the whole slab.
    const Pt crack[] = {{kDoorW - 4, 150}, {kDoorW - 20, 162}, {kDoorW - 26, 180}, {kDoorW - 44, 190}};
    cairo_new_path(cr);
    smooth_open(cr, crack);
    stroke_in(cr, 2, mix(pal::indigo, kBlack, 0.5), 0.8);
    cairo_new_path(cr);
    cairo_rectangle(cr, 1.5, 1.5, kDoorW - 3, kDoorH - 3);
    ink_stroke(cr, 3.0);
}

const Page& door_pixels() {
    // Held as pixels like the hall, in a page of the hall's width.
    static const Page page = [] {
        Surface s = make_surface(kW, kH);
        {
            Cairo c = make_cairo(s.get());
            paint_door(c.get());
        }
        return page_of(s.get());
    }();
    return page;
}

void draw_door(cairo_t* cr, const Frame& f) {
    Surface s = surface_of(door_pixels());
    paint_surface(cr, s.get(), 0, -f.index * kDoorStrip);
}

// ---------------------------------------------------------------------------
// The moon pearl in its halo.

void draw_pearl(cairo_t* cr, const Frame& f) {
    const double c = f.w / 2.0, r = 33;
    // The halo, fading to nothing before the picture's edge.
    Pattern halo(cairo_pattern_create_radial(c, c, r * 0.8, c, c, c - 2));
    add_stop(halo.get(), 0.0, mix(kMoonLight, kWhite, 0.3), 0.75);
    add_stop(halo.get(), 0.25, kMoonLight, 0.42);
    add_stop(halo.get(), 0.55, mix(kMoonLight, pal::teal, 0.25), 0.16);
    add_stop(halo.get(), 1.0, mix(kMoonLight, pal::teal, 0.4), 0.0);
    cairo_set_source(cr, halo.get());
    circle(cr, c, c, c - 2);
    cairo_fill(cr);
    // Faint rays.
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4 + 0.2;
        Pattern ray(cairo_pattern_create_radial(c, c, r, c, c, c - 12));
        add_stop(ray.get(), 0, kWhite, i % 2 ? 0.18 : 0.3);
        add_stop(ray.get(), 1, kWhite, 0);
        cairo_set_source(cr, ray.get());
        cairo_move_to(cr, c, c);
        cairo_line_to(cr, c + (c - 12) * std::cos(a - 0.05), c + (c - 12) * std::sin(a - 0.05));
        cairo_line_to(cr, c + (c - 12) * std::cos(a + 0.05), c + (c - 12) * std::sin(a + 0.05));
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    // The pearl: milky white with a sheen of the moor's colours at its rim.
    const PathFn body = [=](cairo_t* cc) { circle(cc, c, c, r); };
    Pattern g(cairo_pattern_create_radial(c - r * 0.35, c - r * 0.4, r * 0.05, c, c, r));
    add_stop(g.get(), 0.0, kWhite);
    add_stop(g.get(), 0.45, mix(pal::mist, kWhite, 0.55));
    add_stop(g.get(), 0.8, mix(pal::mist, pal::heather, 0.22));
    add_stop(g.get(), 1.0, mix(pal::mist, pal::indigo, 0.45));
    fill_with(cr, body, g.get());
    sheen(cr, body, c + r * 0.45, c + r * 0.5, r * 0.55, 0.35, mix(pal::teal, pal::mist, 0.4));
    sheen(cr, body, c - r * 0.5, c + r * 0.35, r * 0.4, 0.25, mix(pal::heather, pal::mist, 0.4));
    sheen(cr, body, c - r * 0.35, c - r * 0.4, r * 0.35, 0.9);
    outline(cr, body, 2.2, 0.55);
    glint(cr, c - r * 0.38, c - r * 0.42, 9, 0.95);
    glint(cr, c + r * 0.9, c - r * 0.95, 6, 0.7);
}

// ---------------------------------------------------------------------------
// Firesticks: a dark twig, a glowing ember at its tip.

struct StickArt {
    Pt a, b;       // the cold end and the ember end
    double bend;   // how far the twig bows out, px
    Pt twig;       // where a side twig leaves it (0..1 along, length)
    double twig_a; // and its direction
};

const StickArt kSticks[] = {
    {{4, 28}, {25, 7}, 2.0, {0.45, 8}, -2.4},
    {{5, 27}, {27, 6}, -2.5, {0.55, 7}, 0.2},
    {{7, 29}, {25, 5}, 1.5, {0.35, 7}, -0.6},
};

void twig(cairo_t* cr, const StickArt& s, double w) {
    const Pt mid = between(s.a, s.b, 0.5);
    const Pt n = {-(s.b.y - s.a.y), s.b.x - s.a.x};
    const double len = std::hypot(n.x, n.y);
    const Pt bow = mid + n * (s.bend / len);
    const Pt pts[] = {s.a, between(s.a, bow, 0.6), bow, between(bow, s.b, 0.4), s.b};
    const Pt root = between(s.a, s.b, s.twig.x);
    const Pt tip = root + toward(s.twig_a) * s.twig.y;
    cairo_new_path(cr);
    smooth_open(cr, pts);
    stroke_in(cr, w + 2.6, pal::ink);
    line(cr, root, tip);
    stroke_in(cr, w * 0.5 + 2.6, pal::ink);
    smooth_open(cr, pts);
    stroke_in(cr, w, kTwig.base);
    line(cr, root, tip);
    stroke_in(cr, w * 0.5, kTwig.base);
    cairo_save(cr);
    cairo_translate(cr, -w * 0.18, -w * 0.22);
    smooth_open(cr, pts);
    stroke_in(cr, w * 0.35, kTwig.light, 0.8);
    cairo_restore(cr);
}

void ember(cairo_t* cr, Pt p, double r, bool halo) {
    if (halo) {
        hall_glow(cr, p.x, p.y, r * 3.4, pal::ember, 0.75);
        hall_glow(cr, p.x, p.y, r * 1.8, pal::amber, 0.5);
    }
    const PathFn e = [=](cairo_t* c) { oval(c, p.x, p.y, r, r * 0.95); };
    Pattern g(cairo_pattern_create_radial(p.x - r * 0.2, p.y - r * 0.2, 0, p.x, p.y, r));
    add_stop(g.get(), 0, mix(pal::amber, kWhite, 0.6));
    add_stop(g.get(), 0.5, pal::amber);
    add_stop(g.get(), 1, pal::ember);
    fill_with(cr, e, g.get());
    outline(cr, e, 1.6, 0.9);
    glint(cr, p.x - r * 0.25, p.y - r * 0.3, r * 0.7, 0.85);
}

void draw_stick(cairo_t* cr, const Frame& f) {
    const StickArt& s = kSticks[f.variant];
    // A soft shadow down and to the right, then the twig and the glow at its tip.
    cairo_save(cr);
    cairo_translate(cr, 1.5, 2);
    cairo_new_path(cr);
    line(cr, s.a, s.b);
    stroke_in(cr, 5, kBlack, 0.3);
    cairo_restore(cr);
    twig(cr, s, 3.4);
    ember(cr, s.b, 4.2, true);
}

void draw_stick_big(cairo_t* cr, const Frame& f) {
    const StickArt& small = kSticks[f.variant];
    // The same twig standing up: its bow and side twig scaled to the tall frame.
    StickArt s = small;
    s.a = {12, 96};
    s.b = {12, 16};
    s.bend = small.bend * 1.6;
    s.twig = {small.twig.x, small.twig.y * 1.5};
    s.twig_a = f.variant == 1 ? -0.8 : -2.3;
    twig(cr, s, 5.2);
    // A knot or two on the bark.
    for (int i = 0; i < 2; ++i) {
        const double y = 40 + i * 28 + f.variant * 6;
        oval(cr, 12 + (i ? 1.5 : -1.5), y, 2, 3);
        fill_in(cr, pal::ink, 0.8);
    }
    ember(cr, {12, 13}, 6.5, true);
    // Sparks rising off it.
    Dice d(5900 + static_cast<std::uint32_t>(f.variant));
    for (int i = 0; i < 3; ++i) {
        circle(cr, d.range(6, 18), d.range(1.5, 5), d.range(0.6, 1.1));
        fill_in(cr, pal::amber, 0.9);
    }
}

// ---------------------------------------------------------------------------
// The pale cave fern: fronds of small leaflets arching out of the crack.

struct Frond {
    double angle;  // the direction it leaves the root in (radians, -pi/2 straight up)
    double curl;   // how much it turns each px (less than 0 to the left)
    double length;
    double leaf;   // the leaflets' length at the root
    double shade;  // 0 a pale front frond .. 1 a dark one at the back
};

void paint_plant(cairo_t* cr) {
    const Pt root{kPlantRoot.x - 324, kPlantRoot.y - 766};  // (60, 138) in the picture
    // Back fronds first. They arch out to the left and up; on the right they stay low, so
    // the stick lying behind the plant shows but for its cold end.
    const Frond fronds[] = {
        {-1.7, -0.004, 120, 9, 0.9},  {-1.2, 0.004, 80, 9, 0.85},   {-1.9, -0.002, 95, 9, 0.7},
        {-2.2, -0.004, 70, 9, 0.5},   {-1.0, 0.008, 62, 9, 0.4},    {-1.45, -0.0045, 112, 10, 0.3},
        {-1.35, -0.001, 110, 9, 0.15}, {-2.6, -0.004, 50, 8, 0.1},  {-0.6, 0.006, 50, 8, 0.0},
    };
    const Rgb pale = mix(pal::mist, pal::moor, 0.2), deep = mix(pal::moor, pal::teal, 0.6);
    for (const Frond& fr : fronds) {
        std::vector<Pt> spine{root};
        double a = fr.angle;
        Pt p = root;
        for (double l = 0; l < fr.length; l += 4) {
            p = p + toward(a) * 4;
            a += fr.curl * 4;
            spine.push_back(p);
        }
        // Leaflets in pairs along the spine, swept towards the tip and smaller there.
        cairo_new_path(cr);
        const int n = static_cast<int>(spine.size());
        for (int i = 3; i + 1 < n; i += 2) {
            const Pt q = spine[static_cast<std::size_t>(i)];
            const Pt r = spine[static_cast<std::size_t>(i + 1)];
            const double ang = std::atan2(r.y - q.y, r.x - q.x);
            const double t = static_cast<double>(i) / n;
            const double sz = fr.leaf * (1.0 - 0.7 * t) * (i < 6 ? 0.7 : 1.0);
            for (int side = -1; side <= 1; side += 2) {
                const double la = ang + side * 0.95;
                const Pt c = q + toward(la) * (sz * 0.9);
                cairo_save(cr);
                cairo_translate(cr, c.x, c.y);
                cairo_rotate(cr, la);
                oval(cr, 0, 0, sz, sz * 0.32);
                cairo_restore(cr);
            }
        }
        oval(cr, spine.back().x, spine.back().y, 3, 2.2);
        const Rgb body = mix(pale, deep, fr.shade);
        cairo_path_t* leaves = cairo_copy_path(cr);
        ink_stroke(cr, 2.2, 0.95);
        cairo_append_path(cr, leaves);
        Pattern g(cairo_pattern_create_linear(root.x, root.y, spine.back().x, spine.back().y));
        add_stop(g.get(), 0, mix(body, deep, 0.55));
        add_stop(g.get(), 0.6, body);
        add_stop(g.get(), 1, mix(body, kWhite, 0.2));
        cairo_set_source(cr, g.get());
        cairo_fill(cr);
        cairo_path_destroy(leaves);
        cairo_new_path(cr);
        smooth_open(cr, spine);
        stroke_in(cr, 1.4, mix(deep, pal::ink, 0.4), 0.9);
    }
    // The tuft at the root, and pale buds glowing faintly among the fronds.
    oval(cr, root.x, root.y + 2, 14, 6);
    fill_in(cr, mix(deep, pal::ink, 0.5));
    for (const Pt q : {Pt{44, 104}, Pt{74, 116}, Pt{30, 70}}) {
        hall_glow(cr, q.x, q.y, 12, kRuneNight, 0.45);
        circle(cr, q.x, q.y, 3);
        fill_in(cr, mix(pal::mist, kWhite, 0.5));
        circle(cr, q.x, q.y, 3);
        stroke_in(cr, 1.1, pal::ink, 0.8);
    }
}

void draw_plant(cairo_t* cr, const Frame&) { paint_plant(cr); }

// ---------------------------------------------------------------------------
// The moonlit hall.

// A picture painted by `paint` on a w x h layer, lifted into the moonlight (paler, bluer,
// brighter) and laid at (x, y).
void moonlit_object(cairo_t* cr, int w, int h, double x, double y, double lift,
                    const std::function<void(cairo_t*)>& paint) {
    Surface s = make_surface(w, h);
    {
        Cairo c = make_cairo(s.get());
        paint(c.get());
    }
    {
        Pixels px(s.get());
        for (int yy = 0; yy < h; ++yy) {
            std::uint32_t* row = px.row(yy);
            for (int xx = 0; xx < w; ++xx) {
                const double a = (row[xx] >> 24) / 255.0;
                if (a <= 0) continue;
                const Rgb c = colour_of(row[xx]);
                const Rgb m = {std::min(1.0, c.r * lift * 0.95 + 0.04), std::min(1.0, c.g * lift + 0.05),
                               std::min(1.0, c.b * lift * 1.05 + 0.08)};
                row[xx] = pack(m, a);
            }
        }
    }
    paint_surface(cr, s.get(), x, y);
}

void draw_bg2(cairo_t* cr, const Frame&) {
    Surface s = surface_of(hall_albedo());
    relight(s.get(), moon_light);
    paint_surface(cr, s.get());
    // The sky through the cleft, the moon's own light.
    const PathFn sky = [](cairo_t* c) { cleft_path(c); };
    graded(cr, sky, {0, 0}, kWhite, {0, 130}, mix(kMoonLight, pal::mist, 0.5));
    outline(cr, sky, 2.4, 0.9);
    Dice rd(5402);
    for (int i = 0; i < 5; ++i) {
        const double x = rd.range(336, 420);
        std::vector<Pt> pts;
        for (int j = 0; j < 6; ++j) pts.push_back({x + 10 * std::sin(j * 1.2 + i), 40.0 + j * rd.range(24, 40)});
        smooth_open(cr, pts);
        stroke_in(cr, 4.5, pal::ink, 0.9);
        smooth_open(cr, pts);
        stroke_in(cr, 2.2, mix(pal::gold_dark, pal::mist, 0.3));
    }
    open_niche(cr);

    // The hall as the room leaves it: the block risen, the lamps burning, the buttons in.
    moonlit_object(cr, 300, 170, kFloorAtX, 910, 1.5, [](cairo_t* c) { draw_path_art(c); });
    {
        // The slot's lip, in the same light as the floor round it.
        Surface lip = surface_of(hall_albedo());
        relight(lip.get(), moon_light);
        cairo_save(cr);
        cairo_rectangle(cr, kFloorAtX, kFloorAtY + kLipY, 300, 200 - kLipY);
        cairo_clip(cr);
        paint_surface(cr, lip.get());
        cairo_restore(cr);
        cairo_new_path(cr);
        line(cr, {kFloorAtX, kFloorAtY + kLipY + 1}, {kFloorAtX + 300, kFloorAtY + kLipY + 1});
        stroke_in(cr, 2.2, mix(pal::indigo, kBlack, 0.5), 1.0);
    }
    for (int i = 0; i < 3; ++i)
        moonlit_object(cr, 200, 200, kLampAt[i].x, kLampAt[i].y, 1.45, [i](cairo_t* c) { draw_lamp_art(c, {i, true}); });
    for (const Pt& b : kButtons)
        moonlit_object(cr, 46, 36, b.x - 23, b.y - 18, 1.5, [](cairo_t* c) { draw_button_art(c, true); });
    moonlit_object(cr, 120, 150, 324, 766, 1.4, [](cairo_t* c) { paint_plant(c); });

    // The light: the runes awake, the beams from the cleft, the glow of the way onward.
    rune_glow(cr, kRuneMoon, 0.9, 12, 2.6);
    glow_layer(cr, kW, kH, 40, 0.4, [](cairo_t* g) {
        for (int i = 0; i < 3; ++i) {
            const double a0 = (std::array{0.74, 0.89, 1.01})[i], a1 = (std::array{0.82, 0.95, 1.09})[i];
            cairo_move_to(g, kCleft.x, kCleft.y - 30);
            cairo_line_to(g, kCleft.x + 1300 * std::cos(a0), kCleft.y - 30 + 1300 * std::sin(a0));
            cairo_line_to(g, kCleft.x + 1300 * std::cos(a1), kCleft.y - 30 + 1300 * std::sin(a1));
            cairo_close_path(g);
        }
        Pattern p(cairo_pattern_create_radial(kCleft.x, kCleft.y, 0, kCleft.x, kCleft.y, 1200));
        add_stop(p.get(), 0, kWhite, 0.9);
        add_stop(p.get(), 1, kMoonLight, 0);
        cairo_set_source(g, p.get());
        cairo_fill(g);
        // Light spilling from the doorway over the threshold and the floor.
        cairo_move_to(g, kNicheL, kFloorY - 20);
        cairo_line_to(g, kNicheR, kFloorY - 20);
        cairo_line_to(g, kNicheR + 180, 1080);
        cairo_line_to(g, kNicheL - 180, 1080);
        cairo_close_path(g);
        Pattern q(cairo_pattern_create_linear(0, kFloorY, 0, 1080));
        add_stop(q.get(), 0, kMoonLight, 0.7);
        add_stop(q.get(), 1, kMoonLight, 0);
        cairo_set_source(g, q.get());
        cairo_fill(g);
    });
    soft_glow(cr, kNicheCx, 640, 200, mix(kMoonLight, kWhite, 0.5), 0.4, {0.3, 0.6, 0.6, 0.2});
    soft_glow(cr, kSocket.x, kSocket.y, 110, kMoonLight, 0.3, {0.3, 0.5, 0.6, 0.15});
    // The socket stays an empty hollow: the pearl is laid into it over this picture.
    const PathFn hole = [](cairo_t* c) { circle(c, kSocket.x, kSocket.y, kSocketHole); };
    graded(cr, hole, {kSocket.x, kSocket.y - kSocketHole}, mix(pal::indigo, kBlack, 0.5),
           {kSocket.x, kSocket.y + kSocketHole}, mix(pal::indigo, pal::mist, 0.25));
    inner_shadow(cr, Frame{0, 1, kW, kH, 0}, hole, 0.7, 5);
    outline(cr, hole, 2.6, 1.0);
    mist(cr, mix(pal::mist, kWhite, 0.4), 0.35, 5403);
    motes(cr, 160, 0.9, kWhite, 5404);
    Dice d(5950);
    for (int i = 0; i < 14; ++i) {
        const double x = d.range(320, 1600), y = d.range(80, 700);
        twinkle(cr, x, y, d.range(4, 9), 0.5 + 0.5 * beam_at(x, y));
    }
}

}  // namespace

ProcGroup adventure_hall_pictures() {
    ProcGroup group{__FILE__,
                    {
                        {.output = "adventure/2/bg.jpg", .w = kW, .h = kH, .draw = draw_bg},
                        {.output = "adventure/2/bg2.png", .w = kW, .h = kH, .draw = draw_bg2},
                        {.output = "adventure/2/door.png", .w = kDoorW, .h = kDoorStrip, .draw = draw_door,
                         .frames = kDoorH / kDoorStrip, .cols = 1},
                        {.output = "adventure/2/pearl.png", .w = 224, .h = 224, .draw = draw_pearl},
                        {.output = "adventure/2/plant.png", .w = 120, .h = 150, .draw = draw_plant},
                        {.output = "adventure/2/path.png", .w = 300, .h = 170, .draw = draw_path},
                        {.output = "adventure/2/floor.png", .w = 300, .h = 200, .draw = draw_floor},
                        {.output = "adventure/2/button1.png", .w = 46, .h = 36, .draw = draw_button, .variant = 0},
                        {.output = "adventure/2/button2.png", .w = 46, .h = 36, .draw = draw_button, .variant = 1},
                    }};
    const char* sticks[] = {"adventure/2/stick1.png", "adventure/2/stick2.png", "adventure/2/stick3.png"};
    const char* bigs[] = {"adventure/2/stick1big.png", "adventure/2/stick2big.png", "adventure/2/stick3big.png"};
    const char* lamps[] = {"adventure/2/lamp1.png", "adventure/2/lamp2.png", "adventure/2/lamp3.png",
                           "adventure/2/lamp1light.png", "adventure/2/lamp2light.png", "adventure/2/lamp3light.png"};
    for (int i = 0; i < 3; ++i) {
        group.pictures.push_back({.output = sticks[i], .w = 32, .h = 32, .draw = draw_stick, .variant = i});
        group.pictures.push_back({.output = bigs[i], .w = 24, .h = 100, .draw = draw_stick_big, .variant = i});
    }
    for (int i = 0; i < 6; ++i)
        group.pictures.push_back({.output = lamps[i], .w = 200, .h = 200, .draw = draw_lamp, .variant = i});
    return group;
}

}  // namespace bake
