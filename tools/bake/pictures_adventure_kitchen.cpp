// Adventure room 3, Mother Marrow's kitchen: the moor witch's cottage kitchen at dusk, and
// every picture the room's game draws over it.
//
// The room (adventure/3/bg.jpg, 1920 x 1080, drawn at the centre of the screen):
//   - at the left, the cottage door stands wide open onto the evening: a grassy bank, the
//     river flowing past and the moor beyond; a shelf runs along the wall over the door's
//     lintel, where the raven sits, and a flower basket hangs from a hook under the lintel;
//   - in the middle, the stone chimney breast with the big fireplace under its oak mantel:
//     a raised hearth with a ring of logs laid ready (the fire pit) and the iron bar the
//     cauldron hangs from;
//   - at the right, a rail of pegs with an apple bough hung on it, a little two-tier shelf
//     for flower pots, the oak corner post of the front wall, and behind it a deeper corner
//     of the room with the window onto the apple tree, where the bucket stands;
//   - over everything the ceiling beams with herbs hung up to dry.
// The room has one field of light (`room_light`): a dim evening, the door's and the
// window's last daylight from the upper left and right, two candles on the mantel. The
// walls, floor and props are painted in their own colours and then multiplied by it; what
// is seen outside is painted in its own light.
//
// Pictures the game lays over the room, at their places (top left, screen px at 1920):
//   river.png    the water as painted in the room, a click mask for filling the bucket;
//   housepart    the foot of the corner post, cut from the room, drawn over the bucket;
//   cauldron     the iron pot hanging from the bar by a hook and chain;
//   fire         the fire under it, cut into 2 px rows the game sways each frame;
//   flame        the little flame on the tip of the lit matchstick, in 1 px rows;
//   caul0..7     the surface in the pot's rim: water, three brews, and each boiling;
//   caulsteam0..4 puffs of steam the game stretches into rising plumes;
//   and the things of the room: mushroom, four apples, the raven sitting and flying, the
//   matchstick, the bucket empty and full, five flowers whose colours tell the brews.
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
#include "procedural.h"
#include "scene_noise.h"

namespace bake {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr Rgb kWhite{1, 1, 1};
constexpr int kW = 1920;
constexpr int kH = 1080;

// ---------------------------------------------------------------------------
// Where things are in the room (screen px at 1920).

// We look at the front wall square on, a little from above: lines going into the room meet
// at the eye point.
constexpr Pt kEye{1000, 520};
constexpr double kFloorY = 955;   // the foot of the front wall
constexpr double kNookFloorY = 890;  // the foot of the back wall of the corner behind the post

// The open door: its opening, the posts beside it and the lintel over it.
constexpr double kDoorL = 440, kDoorR = 836, kDoorTop = 625;
constexpr double kLintelTop = 588;
constexpr double kShelfY = 559;  // the top of the shelf over the lintel, the raven's perch

// The river outside: the water's box, and the mushroom on the near bank below it.
constexpr double kRiverL = 472, kRiverR = 872, kRiverTop = 798, kRiverBottom = 888;

// The chimney breast, its fireplace, the mantel and the bar the cauldron hangs from.
constexpr double kBreastL = 866, kBreastR = 1160;
constexpr double kOpenL = 903, kOpenR = 1128, kOpenTop = 372;
constexpr double kMantelTop = 322;
constexpr double kBarY = 381;
constexpr double kHearthFront = 848, kHearthBack = 792;  // the top of the raised hearth
constexpr Pt kPit{1020, 800};  // the middle of the laid logs

// The oak corner post of the front wall (its foot is the housepart picture), and the window
// in the back wall of the corner behind it.
constexpr double kPostL = 1430, kPostR = 1486;
constexpr double kWinL = 1578, kWinR = 1842, kWinTop = 150, kWinBottom = 436;

// The rail with pegs right of the chimney, the two shelf boards for the flower pots and the
// stool for the last pot.
constexpr double kRailY = 452;
constexpr double kPotShelfHigh = 684, kPotShelfLow = 734;
constexpr double kStoolTop = 932;

// ---------------------------------------------------------------------------
// Tones.

const Tone kOak{mix(pal::parchment_shadow, pal::amber, 0.25), mix(pal::gold_dark, pal::ink, 0.25),
                mix(pal::ink, pal::suit_black, 0.4)};
const Tone kPine{mix(pal::parchment_deep, pal::amber, 0.3), mix(pal::parchment_shadow, pal::gold_dark, 0.45),
                 mix(pal::gold_dark, pal::ink, 0.55)};
const Tone kIron{mix(pal::stone, pal::mist, 0.35), mix(pal::suit_black, pal::stone, 0.3), mix(pal::suit_black, pal::indigo, 0.2)};
const Tone kClay{mix(pal::ember, pal::parchment, 0.45), mix(pal::ember, pal::gold_dark, 0.35), mix(pal::gold_dark, pal::ink, 0.5)};
const Tone kLeaf{mix(pal::moor, pal::gold_light, 0.45), pal::moor, mix(pal::moor, pal::indigo, 0.55)};
const Rgb kInk = pal::ink;

// ---------------------------------------------------------------------------
// Small drawing helpers.

// A colour pushed to full brightness, its hue kept: for brews that glow.
Rgb bright(Rgb c) {
    const double m = std::max({c.r, c.g, c.b, 1e-6});
    return {c.r / m, c.g / m, c.b / m};
}

void ink_line(cairo_t* cr, double w, double alpha = 1.0) { stroke_in(cr, w, kInk, alpha); }

// A shape lit from the upper left with an ink rim: the way every prop and thing is painted.
void solid(cairo_t* cr, const PathFn& shape, const Tone& t, double cx, double cy, double r, double ink = 2.4) {
    if (ink > 0) outline(cr, shape, ink * 2);
    lit(cr, shape, t, cx, cy, r);
}

// The soft down-right shadow of `shape` on the page.
void page_shadow(cairo_t* cr, const PathFn& shape, double d = 7, int radius = 7, double opacity = 0.4) {
    drop_shadow(cr, kW, kH, shape, d, d * 1.1, radius, opacity);
}

// Every pixel of the surface in the box, by reference.
template <typename F>
void each_pixel(cairo_surface_t* s, int x0, int y0, int x1, int y1, F&& fn) {
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    x0 = std::max(0, x0);
    y0 = std::max(0, y0);
    x1 = std::min(cairo_image_surface_get_width(s), x1);
    y1 = std::min(cairo_image_surface_get_height(s), y1);
    for (int y = y0; y < y1; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = x0; x < x1; ++x) fn(x, y, row[x]);
    }
    cairo_surface_mark_dirty(s);
}

double alpha_of(std::uint32_t p) { return (p >> 24) / 255.0; }

// A coverage mask of `shape` the size of the page, and the box it covers.
struct Mask {
    Surface s;
    int x0, y0, x1, y1;
};
Mask mask_of(const PathFn& shape, int w = kW, int h = kH) {
    Mask m{make_surface(w, h), 0, 0, 0, 0};
    Cairo c = make_cairo(m.s.get());
    shape(c.get());
    double a = 0, b = 0, e = 0, d = 0;
    cairo_fill_extents(c.get(), &a, &b, &e, &d);
    cairo_set_source_rgb(c.get(), 1, 1, 1);
    cairo_fill(c.get());
    m.x0 = static_cast<int>(std::floor(a)) - 1;
    m.y0 = static_cast<int>(std::floor(b)) - 1;
    m.x1 = static_cast<int>(std::ceil(e)) + 1;
    m.y1 = static_cast<int>(std::ceil(d)) + 1;
    return m;
}

// Paints colour(x, y) into `shape`, pixel by pixel, soft at the shape's edge.
using ColourFn = std::function<Rgb(double x, double y)>;
void texture(cairo_surface_t* page, const PathFn& shape, const ColourFn& colour) {
    Mask m = mask_of(shape, cairo_image_surface_get_width(page), cairo_image_surface_get_height(page));
    cairo_surface_flush(m.s.get());
    const unsigned char* md = cairo_image_surface_get_data(m.s.get());
    const int ms = cairo_image_surface_get_stride(m.s.get());
    each_pixel(page, m.x0, m.y0, m.x1, m.y1, [&](int x, int y, std::uint32_t& p) {
        const auto* mrow = reinterpret_cast<const std::uint32_t*>(md + static_cast<std::ptrdiff_t>(y) * ms);
        const double a = alpha_of(mrow[x]);
        if (a <= 0) return;
        const Rgb c = colour(x + 0.5, y + 0.5);
        const double ua = alpha_of(p);
        const Rgb uc = ua > 0 ? colour_of(p) : c;
        p = pack(mix(uc, c, a), a + ua * (1 - a));
    });
}

std::uint32_t hash_of(int x, int y, std::uint32_t seed) {
    return mix_bits(static_cast<std::uint32_t>(x) * 0x9E3779B1u ^ static_cast<std::uint32_t>(y) * 0x85EBCA77u ^
                    seed * 0xC2B2AE3Du);
}

// Stones laid at random: for a point, how far it is from the nearest stone's middle and
// from the next one's (in cells), where that middle is, and a number for the stone.
struct Stones {
    double d1 = 1e9, d2 = 1e9;
    Pt site;
    std::uint32_t id = 0;
};
Stones stones_at(double x, double y, double sx, double sy, std::uint32_t seed) {
    const double gx = x / sx, gy = y / sy;
    const int ix = static_cast<int>(std::floor(gx)), iy = static_cast<int>(std::floor(gy));
    Stones r;
    for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i) {
            const std::uint32_t h = hash_of(ix + i, iy + j, seed);
            const double px = ix + i + 0.2 + 0.6 * ((h & 0xFFFF) / 65536.0);
            const double py = iy + j + 0.2 + 0.6 * ((h >> 16) / 65536.0);
            const double d = std::hypot(gx - px, gy - py);
            if (d < r.d1) {
                r.d2 = r.d1;
                r.d1 = d;
                r.site = {px * sx, py * sy};
                r.id = h;
            } else if (d < r.d2) {
                r.d2 = d;
            }
        }
    return r;
}

// A rounded stone in its mortar: the stone's own shade, lit on its upper left, darker at
// its edge; `gap` is the mortar's width in cells.
Rgb stone_colour(double x, double y, const Stones& s, double sx, double sy, Rgb base, double gap, std::uint32_t seed) {
    static const Rgb tints[] = {pal::heather, pal::parchment_shadow, pal::moor, pal::mist, pal::gold_dark};
    Rgb c = mix(base, tints[s.id % 5], 0.06 + 0.1 * unit_of(mix_bits(s.id)));
    double k = 0.82 + 0.3 * unit_of(mix_bits(s.id + 7));
    k *= 1 + 0.28 * ((s.site.x - x) / sx + (s.site.y - y) / sy);
    k *= 0.88 + 0.24 * cloud2(x, y, 14, seed) + 0.08 * (speck(static_cast<int>(x), static_cast<int>(y), seed) - 0.5);
    const double edge = s.d2 - s.d1;
    k *= 0.7 + 0.3 * smooth(gap, gap + 0.25, edge);
    c = scaled(c, k);
    const Rgb mortar = scaled(mix(base, pal::ink, 0.45), 0.7 + 0.2 * cloud(x, y, 9, seed + 3));
    return mix(mortar, c, smooth(gap * 0.6, gap, edge));
}

// Wood along u (the grain) and across v.
Rgb wood_colour(double u, double v, Rgb base, std::uint32_t seed) {
    const double g = cloud(u, v, 34, seed, 9.0), fine = cloud(u, v, 5, seed + 1, 12.0);
    double k = 0.72 + 0.42 * g + 0.22 * (fine - 0.5);
    k *= 1 + 0.05 * (speck(static_cast<int>(u), static_cast<int>(v), seed) - 0.5);
    return scaled(base, k);
}

// Daub: the warm plaster of the walls, uneven, with worn patches.
Rgb plaster_colour(double x, double y, std::uint32_t seed) {
    Rgb c = mix(pal::parchment_deep, pal::parchment_shadow, 0.45);
    double k = 0.86 + 0.22 * cloud2(x, y, 110, seed) + 0.1 * (cloud(x, y, 14, seed + 1) - 0.5) +
               0.06 * (speck(static_cast<int>(x), static_cast<int>(y), seed) - 0.5);
    const double patch = cloud2(x, y, 70, seed + 2);
    c = mix(c, mix(pal::parchment_shadow, pal::gold_dark, 0.3), 0.3 * smooth(0.6, 0.75, patch));
    c = mix(c, mix(pal::parchment, kWhite, 0.2), 0.22 * smooth(0.38, 0.26, patch));
    return scaled(c, k);
}

// ---------------------------------------------------------------------------
// The light of the room.

Rgb room_light(double x, double y) {
    Rgb l{0.50, 0.47, 0.52};
    auto lamp = [&](Pt p, double reach, double power, Rgb c) {
        const double d = std::hypot(x - p.x, y - p.y) / reach;
        l = added(l, c, power / (1 + 2.5 * d * d) * (1 - smooth(1.0, 2.6, d)));
    };
    lamp({650, 780}, 430, 0.55, mix(pal::amber, pal::mist, 0.45));      // the evening in the door
    lamp({1700, 330}, 400, 0.5, mix(pal::gold_light, pal::mist, 0.35));  // the window
    lamp({908, 282}, 240, 0.5, pal::amber);                              // the candles on the mantel
    lamp({1148, 282}, 240, 0.5, pal::amber);
    lamp({1010, 690}, 560, 0.32, mix(pal::amber, pal::ember, 0.3));     // the warmth of the hearth
    const double r = std::hypot((x - 980) / 1080, (y - 560) / 640);
    const double k = (1 - 0.5 * smooth(0.5, 1.35, r)) * (1 - 0.3 * (1 - smooth(0, 170, y)));
    return scaled(l, k);
}

void relight(cairo_surface_t* s) {
    each_pixel(s, 0, 0, kW, kH, [](int x, int y, std::uint32_t& p) {
        const double a = alpha_of(p);
        if (a <= 0) return;
        const Rgb c = colour_of(p), l = room_light(x + 0.5, y + 0.5);
        p = pack({c.r * l.r, c.g * l.g, c.b * l.b}, a);
    });
}

// ---------------------------------------------------------------------------
// Outside: the evening seen through the door, with the river.

// The river's banks: the far edge of the water and the near one (which keeps clear of the
// mushroom growing on the near bank).
double far_bank(double x) { return kRiverTop + 4 + 2.5 * std::sin(x * 0.031) + 1.5 * std::sin(x * 0.083 + 1); }
double near_bank(double x) {
    double y = kRiverBottom - 6 + 2.5 * std::sin(x * 0.027 + 2) + 1.2 * std::sin(x * 0.09);
    y -= 6 * (1 - smooth(0, 60, std::abs(x - 598) - 40));  // the bank bulges out round the mushroom
    return std::min(y, kRiverBottom - 1.0);
}
void water_path(cairo_t* cr) {
    cairo_new_sub_path(cr);
    for (double x = kRiverL; x <= kDoorR + 10; x += 2) {
        if (x == kRiverL) cairo_move_to(cr, x, far_bank(x));
        else cairo_line_to(cr, x, far_bank(x));
    }
    for (double x = kDoorR + 10; x >= kRiverL; x -= 2) cairo_line_to(cr, x, near_bank(x));
    cairo_close_path(cr);
}

Rgb water_colour(double x, double y) {
    const double t = clamp01((y - kRiverTop) / (kRiverBottom - kRiverTop));
    const Rgb far = mix(pal::teal, pal::mist, 0.72);
    const Rgb near = mix(mix(pal::teal, pal::mist, 0.42), rgb(0x2E6F86), 0.35);
    Rgb c = mix(far, near, smooth(0, 1, t));
    // Long streaks of the current, pulled out along the flow.
    const double flow = cloud(x, y * 1.6, 46, 7101, 6.0);
    c = scaled(c, 0.84 + 0.34 * flow);
    // The evening sky in it, warm in the far half.
    c = mix(c, mix(pal::amber, pal::parchment, 0.5), 0.28 * (1 - smooth(0.05, 0.5, t)) * smooth(0.45, 0.7, cloud(x, y * 3, 30, 7102, 4)));
    // Ripples catching the light.
    const double r = cloud(x, y * 2.6, 16, 7103, 5.0);
    const double crest = smooth(0.6, 0.66, r) * (1 - smooth(0.68, 0.76, r));
    c = mix(c, mix(pal::mist, kWhite, 0.5), 0.55 * crest);
    // The far bank's shade on the water, and the darker water under the near bank.
    c = scaled(c, 1 - 0.3 * (1 - smooth(0, 9, y - far_bank(x))));
    c = scaled(c, 1 - 0.22 * (1 - smooth(0, 8, near_bank(x) - y)));
    return c;
}

Rgb sky_colour(double x, double y) {
    const double t = clamp01((y - 560) / 200);
    Rgb c = mix(mix(pal::indigo, pal::heather, 0.55), mix(pal::amber, pal::parchment, 0.45), smooth(0, 1, t));
    const double cl = cloud(x, y * 2.2, 70, 7111, 3.5);
    c = mix(c, mix(pal::heather, pal::ember, 0.3), 0.35 * smooth(0.55, 0.75, cl) * (1 - t * 0.6));
    return c;
}

// A line of hills: its height at x.
double hill(double x, double base, double amp, double scale, std::uint32_t seed) {
    return base - amp * (0.5 * cloud(x, 0, scale, seed) + 0.5 * cloud(x * 2.3, 10, scale, seed + 1));
}

void paint_outside_door(cairo_surface_t* page) {
    const PathFn opening = [](cairo_t* c) { cairo_rectangle(c, kDoorL - 8, kDoorTop - 8, kDoorR - kDoorL + 40, kFloorY + 20 - kDoorTop); };
    texture(page, opening, [](double x, double y) {
        Rgb c = sky_colour(x, y);
        // Far hills in the mist, nearer hills of heather, and the moor running down to the far bank.
        const double h1 = hill(x, 730, 60, 120, 7121), h2 = hill(x, 766, 44, 80, 7123);
        if (y > h1) c = mix(mix(pal::heather, pal::mist, 0.55), pal::amber, 0.12 * (1 - smooth(h1, h1 + 50, y)));
        if (y > h1) c = scaled(c, 0.92 + 0.12 * cloud(x, y, 30, 7122));
        if (y > h2) {
            c = mix(mix(pal::heather, pal::moor, 0.5), pal::indigo, 0.25);
            c = scaled(c, 0.85 + 0.3 * cloud2(x, y, 20, 7124));
        }
        // The far bank: dark grass.
        if (y > far_bank(x) - 16) {
            c = mix(pal::moor, pal::teal, 0.45);
            c = scaled(c, 0.55 + 0.25 * cloud(x, y * 2, 10, 7125, 0.5));
        }
        // The near bank: lit grass sloping up to the doorstep.
        if (y > near_bank(x) - 1) {
            const double t = clamp01((y - kRiverBottom) / 60);
            c = mix(mix(pal::moor, pal::gold_light, 0.22), mix(pal::moor, pal::teal, 0.3), 0.6 * t);
            c = scaled(c, 0.68 + 0.3 * cloud(x * 1.5, y * 0.7, 9, 7126) + 0.1 * (speck(static_cast<int>(x), static_cast<int>(y), 7127) - 0.5));
        }
        // The evening mist lying along the valley.
        c = mix(c, mix(pal::mist, pal::amber, 0.25), 0.3 * std::exp(-std::pow((y - 770) / 26, 2)) * (0.6 + 0.6 * cloud(x, y, 60, 7128, 3)));
        return c;
    });
    Cairo cc = make_cairo(page);
    cairo_t* cr = cc.get();
    // A standing stone on the far hill, and a crooked thorn tree.
    const PathFn menhir = [](cairo_t* c) { poly(c, {{705, 742}, {712, 714}, {721, 712}, {726, 744}}); };
    cairo_new_path(cr);
    menhir(cr);
    fill_in(cr, mix(pal::heather, pal::indigo, 0.45), 0.8);
    cairo_new_path(cr);
    const Pt trunk[] = {{530, 752}, {534, 732}, {528, 718}, {540, 706}};
    smooth_open(cr, trunk);
    line(cr, {532, 728}, {518, 716});
    line(cr, {534, 724}, {550, 718});
    stroke_in(cr, 2.4, mix(pal::indigo, pal::heather, 0.3), 0.75);
    for (const auto& [bx, by, br] : {std::array<double, 3>{520, 712, 9}, {540, 702, 11}, {552, 714, 8}}) {
        circle(cr, bx, by, br);
        fill_in(cr, mix(pal::moor, pal::indigo, 0.45), 0.7);
    }
}

// What stands in front of the water outside: a mossy boulder and rushes at the left, rushes
// along the far bank, tufts on the near bank. Painted on a layer of their own: the river's
// mask leaves them out.
void paint_river_cover(cairo_t* cr) {
    // Rushes on the far bank, leaning a little with the wind.
    Dice dice(7201);
    for (int i = 0; i < 46; ++i) {
        const double x = dice.range(kDoorL, kDoorR), y0 = far_bank(x) + dice.range(1, 4);
        const double hgt = dice.range(10, 30), lean = dice.range(-3, 6);
        cairo_move_to(cr, x, y0);
        cairo_curve_to(cr, x + lean * 0.3, y0 - hgt * 0.5, x + lean * 0.7, y0 - hgt * 0.8, x + lean, y0 - hgt);
        stroke_in(cr, dice.range(1.2, 2.2), mix(pal::moor, pal::indigo, dice.range(0.2, 0.5)), 0.95);
    }
    // The boulder and the rushes at the left, hiding where the river comes round the bend.
    const PathFn boulder = [](cairo_t* c) {
        const Pt p[] = {{kDoorL - 10, 772}, {458, 770}, {484, 790}, {496, 830}, {490, 878}, {470, 902}, {kDoorL - 10, 906}};
        cairo_new_sub_path(c);
        smooth_open(c, p);
        cairo_close_path(c);
    };
    solid(cr, boulder, {mix(pal::stone, pal::mist, 0.4), mix(pal::stone, pal::moor, 0.25), mix(pal::stone, pal::indigo, 0.6)}, 462, 820, 50, 1.3);
    clip_to(cr, boulder);
    for (const auto& [mx, my, mr] : {std::array<double, 3>{458, 778, 18}, {478, 792, 12}, {450, 800, 14}}) {
        oval(cr, mx, my, mr, mr * 0.55);
        fill_in(cr, mix(pal::moor, pal::gold_light, 0.35), 0.85);
    }
    cairo_restore(cr);
    for (int i = 0; i < 16; ++i) {
        const double x = dice.range(kDoorL - 6, 500), y0 = dice.range(880, 900);
        const double hgt = dice.range(40, 95), lean = dice.range(-4, 14);
        cairo_move_to(cr, x, y0);
        cairo_curve_to(cr, x + lean * 0.2, y0 - hgt * 0.5, x + lean * 0.6, y0 - hgt * 0.85, x + lean, y0 - hgt);
        stroke_in(cr, dice.range(3.2, 4.6), kInk, 0.85);
        cairo_move_to(cr, x, y0);
        cairo_curve_to(cr, x + lean * 0.2, y0 - hgt * 0.5, x + lean * 0.6, y0 - hgt * 0.85, x + lean, y0 - hgt);
        stroke_in(cr, dice.range(1.6, 2.4), mix(pal::moor, pal::gold_light, dice.range(0.1, 0.4)));
        if (i % 3 == 0) {  // a bulrush head
            capsule(cr, {x + lean * 0.62, y0 - hgt * 0.78}, {x + lean * 0.82, y0 - hgt * 0.93}, 2.8, 2.8);
            fill_in(cr, mix(pal::gold_dark, pal::ink, 0.35));
        }
    }
    // The near bank's edge: a lip of grass over the water.
    cairo_new_path(cr);
    for (double x = 490; x <= kDoorR + 4; x += 3) {
        const double y = near_bank(x) + 1;
        if (x == 490) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    stroke_in(cr, 3.4, mix(pal::moor, pal::indigo, 0.55), 0.9);
    for (int i = 0; i < 60; ++i) {
        const double x = dice.range(492, kDoorR), y0 = near_bank(x) + 5;
        cairo_move_to(cr, x, y0);
        cairo_line_to(cr, x + dice.range(-3, 3), y0 - dice.range(4, 9));
        stroke_in(cr, 1.5, mix(pal::moor, pal::gold_light, dice.range(0.2, 0.5)), 0.9);
    }
    // Tufts and pebbles on the near bank, kept away from the mushroom.
    for (int i = 0; i < 30; ++i) {
        const double x = dice.range(kDoorL, kDoorR), y = dice.range(905, 948);
        if (x > 548 && x < 650) continue;
        if (i % 4 == 0) {
            oval(cr, x, y, dice.range(4, 8), dice.range(2.5, 4));
            fill_in(cr, mix(pal::stone, pal::mist, 0.3), 0.9);
        } else {
            for (int b = -2; b <= 2; ++b) {
                cairo_move_to(cr, x + b * 1.5, y);
                cairo_line_to(cr, x + b * 3.5, y - dice.range(6, 12));
            }
            stroke_in(cr, 1.4, mix(pal::moor, pal::gold_light, 0.45), 0.9);
        }
    }
}

// The sky and the apple tree through the window.
void paint_outside_window(cairo_surface_t* page) {
    const PathFn opening = [](cairo_t* c) { cairo_rectangle(c, kWinL - 6, kWinTop - 6, kWinR - kWinL + 12, kWinBottom - kWinTop + 12); };
    texture(page, opening, [](double x, double y) {
        const double t = clamp01((y - 120) / 340);
        Rgb c = mix(mix(pal::indigo, pal::heather, 0.6), mix(pal::amber, pal::parchment, 0.5), smooth(0, 1, t));
        c = mix(c, mix(pal::heather, pal::ember, 0.3), 0.3 * smooth(0.55, 0.75, cloud(x, y * 2, 60, 7301, 3)));
        const double h = hill(x, 412, 40, 90, 7302);
        if (y > h) c = scaled(mix(mix(pal::heather, pal::moor, 0.45), pal::mist, 0.25), 0.9 + 0.15 * cloud(x, y, 20, 7303));
        return c;
    });
    Cairo cc = make_cairo(page);
    cairo_t* cr = cc.get();
    clip_to(cr, opening);
    // The tree: a trunk coming up at the right, boughs reaching over to the apples.
    const Tone bark{mix(pal::parchment_shadow, pal::heather, 0.3), mix(pal::gold_dark, pal::ink, 0.45), mix(pal::ink, pal::indigo, 0.4)};
    struct Bough {
        Pt a, b, c;
        double wa, wb;
    };
    const Bough boughs[] = {
        {{1830, 450}, {1800, 330}, {1790, 250}, 24, 15},
        {{1800, 330}, {1740, 300}, {1700, 248}, 13, 6},
        {{1796, 290}, {1760, 310}, {1748, 318}, 9, 4},
        {{1792, 250}, {1740, 200}, {1640, 196}, 11, 4},
        {{1700, 250}, {1680, 246}, {1672, 246}, 6, 3},
        {{1810, 360}, {1850, 330}, {1870, 320}, 10, 6},
        {{1640, 196}, {1610, 200}, {1585, 215}, 4, 2.5},
    };
    auto bough_path = [](cairo_t* c, const Bough& b) {
        const Pt p[] = {b.a, b.b, b.c};
        smooth_open(c, p);
    };
    for (const Bough& b : boughs) {
        bough_path(cr, b);
        stroke_in(cr, (b.wa + b.wb) + 4, kInk);
    }
    for (const Bough& b : boughs) {
        bough_path(cr, b);
        stroke_in(cr, b.wa + b.wb, bark.base);
        bough_path(cr, b);
        cairo_save(cr);
        cairo_translate(cr, -2, -2);
        stroke_in(cr, (b.wa + b.wb) * 0.35, bark.light, 0.6);
        cairo_restore(cr);
    }
    // Clumps of leaves, each a cloud of small leaves, darker underneath; the apples' places
    // are left clear.
    Dice dice(7310);
    const Pt clumps[] = {{1610, 180}, {1700, 175}, {1790, 190}, {1840, 240}, {1620, 280}, {1700, 360},
                         {1820, 400}, {1590, 380}, {1770, 270}, {1660, 320}, {1860, 330}, {1730, 410}};
    for (const Pt& cpt : clumps) {
        for (int i = 0; i < 40; ++i) {
            const double a = dice.range(0, 2 * kPi), r = 38 * std::sqrt(dice.next());
            const Pt p{cpt.x + std::cos(a) * r * 1.2, cpt.y + std::sin(a) * r * 0.8};
            if (std::hypot(p.x - 1672, p.y - 256) < 20 || std::hypot(p.x - 1749, p.y - 328) < 20) continue;
            const double ang = dice.range(-kPi, kPi), len = dice.range(8, 13);
            const double shade = clamp01(0.5 + (p.y - cpt.y) / 60 + (p.x - cpt.x) / 150);
            cairo_save(cr);
            cairo_translate(cr, p.x, p.y);
            cairo_rotate(cr, ang);
            oval(cr, 0, 0, len, len * 0.42);
            cairo_restore(cr);
            fill_in(cr, mix(kLeaf.light, kLeaf.dark, shade));
            cairo_save(cr);
            cairo_translate(cr, p.x, p.y);
            cairo_rotate(cr, ang);
            oval(cr, 0, 0, len, len * 0.42);
            cairo_restore(cr);
            stroke_in(cr, 0.8, mix(pal::ink, pal::moor, 0.3), 0.6);
        }
    }
    cairo_restore(cr);
}

// ---------------------------------------------------------------------------
// Inside: walls, ceiling, floor.

// The floor's flagstones, laid on the floor plane seen from above.
Rgb floor_colour(double x, double y, double wall_y) {
    const double s = (y - kEye.y) / (wall_y - kEye.y);
    const double u = kEye.x + (x - kEye.x) / s, v = 520 / s;
    const double sx = 120, sy = 70;
    const Stones st = stones_at(u, v * 1.5, sx, sy, 7401);
    Rgb c = stone_colour(u, v * 1.5, st, sx, sy, mix(pal::stone, pal::parchment_shadow, 0.5), 0.07, 7402);
    c = scaled(c, 0.9 + 0.2 * cloud(u, v, 200, 7403));
    return c;
}

void paint_walls(cairo_surface_t* page) {
    // The front wall and the back wall of the corner behind the post.
    texture(page, [](cairo_t* c) { cairo_rectangle(c, 0, 0, kPostR, kFloorY + 1); }, [](double x, double y) {
        return plaster_colour(x, y, 7501);
    });
    texture(page, [](cairo_t* c) { cairo_rectangle(c, kPostR - 4, 0, kW - kPostR + 4, kNookFloorY + 1); }, [](double x, double y) {
        // The corner lies deeper and so a little darker, darkest by the post.
        return scaled(plaster_colour(x * 1.15, y * 1.15, 7502), 0.82 - 0.2 * (1 - smooth(kPostR, kPostR + 150, x)));
    });
    // The floor in front, and the floor of the corner.
    texture(page, [](cairo_t* c) { cairo_rectangle(c, 0, kFloorY, kW, kH - kFloorY); }, [](double x, double y) {
        return floor_colour(x, y, kFloorY);
    });
    texture(page, [](cairo_t* c) { cairo_rectangle(c, kPostR - 4, kNookFloorY, kW - kPostR + 4, kFloorY - kNookFloorY + 1); },
            [](double x, double y) { return scaled(floor_colour(x, y, kFloorY), 0.85); });
    // The ceiling: dark boards between joists, above the great beam.
    texture(page, [](cairo_t* c) { cairo_rectangle(c, 0, 0, kW, 66); }, [](double x, double y) {
        const double j = std::fmod(x + 20, 150.0);
        Rgb c = wood_colour(y * 6, x, mix(pal::gold_dark, pal::ink, 0.55), 7503);
        if (j < 34) c = scaled(wood_colour(y * 3, x, mix(pal::gold_dark, pal::ink, 0.35), 7504), 0.9 + 0.3 * (1 - smooth(0, 34, j)));
        return c;
    });
}

// A beam or post of oak: wood with the grain along it, lit on its upper or left edge, inked.
void timber(cairo_surface_t* page, double x, double y, double w, double h, std::uint32_t seed, bool upright) {
    texture(page, [=](cairo_t* c) { rounded_rect(c, x, y, w, h, 3); }, [=](double px, double py) {
        Rgb c = upright ? wood_colour(py, px * 3, kOak.base, seed) : wood_colour(px, py * 3, kOak.base, seed);
        const double across = upright ? (px - x) / w : (py - y) / h;
        c = scaled(c, 1.25 - 0.5 * across + 0.25 * (1 - smooth(0, 0.12, across)));
        return c;
    });
    Cairo cc = make_cairo(page);
    outline(cc.get(), [=](cairo_t* c) { rounded_rect(c, x, y, w, h, 3); }, 2.2, 0.9);
}

void paint_framing(cairo_surface_t* page) {
    {
        Cairo cc = make_cairo(page);
        cairo_t* cr = cc.get();
        // The floor meets the walls in shade.
        page_shadow(cr, [](cairo_t* c) { cairo_rectangle(c, -20, kFloorY - 30, kPostR + 20, 30); }, 3, 10, 0.35);
        page_shadow(cr, [](cairo_t* c) { cairo_rectangle(c, kPostR, kNookFloorY - 30, kW, 30); }, 3, 10, 0.35);
        // The front wall's shade across the corner behind it.
        page_shadow(cr, [](cairo_t* c) { cairo_rectangle(c, kPostR - 200, -20, 200, kFloorY + 20); }, 24, 26, 0.45);
        page_shadow(cr, [](cairo_t* c) { cairo_rectangle(c, -20, -20, kW + 40, 130); }, 10, 16, 0.4);
    }
    // Studs and a brace in the wall at the far left, the wall plate, the great beam.
    timber(page, 120, 128, 40, kFloorY - 128, 7601, true);
    timber(page, 1300, 128, 36, kRailY - 128, 7602, true);
    timber(page, 0, 128, kPostR, 26, 7603, false);
    timber(page, kPostR, 128, kW - kPostR, 22, 7604, false);
    timber(page, 0, 60, kW, 70, 7605, false);
    for (int i = 0; i < 13; ++i) timber(page, i * 150 - 20, 0, 34, 62, 7606 + i, true);
    // The rail with pegs right of the chimney.
    timber(page, kBreastR - 4, kRailY, kPostL - kBreastR + 8, 20, 7620, false);
    Cairo cc = make_cairo(page);
    cairo_t* cr = cc.get();
    for (const double px : {1200.0, 1262.0, 1318.0, 1384.0}) {
        const PathFn peg = [=](cairo_t* c) { capsule(c, {px, kRailY + 10}, {px + 8, kRailY + 22}, 4.5, 4); };
        solid(cr, peg, kPine, px, kRailY + 12, 8, 1.4);
    }
}

// ---------------------------------------------------------------------------
// The chimney breast and the fireplace.

Pt deep(Pt p, double k = (kHearthBack - kEye.y) / (kHearthFront - kEye.y)) { return kEye + (p - kEye) * k; }

void paint_chimney(cairo_surface_t* page) {
    // The breast of rough stones, up through the ceiling.
    const PathFn breast = [](cairo_t* c) { cairo_rectangle(c, kBreastL, 60, kBreastR - kBreastL, kFloorY - 60); };
    {
        Cairo cc = make_cairo(page);
        page_shadow(cc.get(), breast, 10, 12, 0.45);
    }
    texture(page, breast, [](double x, double y) {
        const Stones s = stones_at(x, y, 58, 36, 7701);
        return stone_colour(x, y, s, 58, 36, mix(pal::stone, pal::parchment_shadow, 0.35), 0.09, 7702);
    });
    // The firebox: its sooty brick back and the splayed cheeks.
    const Pt bl = deep({kOpenL, kOpenTop}), br = deep({kOpenR, kOpenTop});
    const Pt fl = deep({kOpenL, kHearthFront}), fr = deep({kOpenR, kHearthFront});
    const PathFn back = [=](cairo_t* c) { poly(c, {bl, br, fr, fl}); };
    const PathFn cheek_l = [=](cairo_t* c) { poly(c, {{kOpenL, kOpenTop}, bl, fl, {kOpenL, kHearthFront}}); };
    const PathFn cheek_r = [=](cairo_t* c) { poly(c, {br, {kOpenR, kOpenTop}, {kOpenR, kHearthFront}, fr}); };
    auto brick = [](double u, double v, double k) {
        const double row = std::floor(v / 16);
        const double uu = u + (static_cast<int>(row) % 2) * 17;
        const double fu = std::fmod(uu, 34.0), fv = v - row * 16;
        const double e = std::min({fu, 34 - fu, fv, 16 - fv});
        Rgb c = mix(mix(pal::ember, pal::gold_dark, 0.6), pal::ink, 0.25);
        c = scaled(c, (0.75 + 0.35 * unit_of(hash_of(static_cast<int>(uu / 34), static_cast<int>(row), 7703))) *
                          (0.85 + 0.3 * cloud(u, v, 10, 7704)));
        c = mix(scaled(c, 0.45), c, smooth(0.8, 2.2, e));
        // Soot: black above the fire and up the flue.
        const double soot = smooth(760, 520, v) * (0.7 + 0.3 * cloud(u, v, 40, 7705)) * (1 - 0.4 * smooth(60, 110, std::abs(u - 1010)));
        c = mix(c, mix(pal::suit_black, pal::indigo, 0.2), 0.85 * soot);
        return scaled(c, k);
    };
    texture(page, back, [=](double x, double y) { return brick(x, y, 1.0); });
    texture(page, cheek_l, [=](double x, double y) { return brick(y * 0.4 + x * 2, y, 0.78); });
    texture(page, cheek_r, [=](double x, double y) { return brick(y * 0.4 + x * 2, y, 0.62); });
    // The top of the raised hearth, a slab, and its front of dressed stone blocks.
    const PathFn bed = [=](cairo_t* c) { poly(c, {fl, fr, {kOpenR, kHearthFront}, {kOpenL, kHearthFront}}); };
    texture(page, bed, [](double x, double y) {
        Rgb c = mix(pal::stone, pal::parchment, 0.5);
        c = scaled(c, 0.9 + 0.25 * cloud2(x, y * 3, 24, 7706));
        return scaled(c, 0.95 + 0.3 * smooth(kHearthBack, kHearthFront, y));
    });
    const PathFn front = [](cairo_t* c) { cairo_rectangle(c, kBreastL - 14, kHearthFront, kBreastR - kBreastL + 28, kFloorY - kHearthFront + 6); };
    {
        Cairo cc = make_cairo(page);
        page_shadow(cc.get(), front, 6, 6, 0.45);
    }
    texture(page, front, [](double x, double y) {
        const double row = std::floor((y - kHearthFront) / 36);
        const double uu = x + row * 41;
        const double fu = std::fmod(uu, 82.0), fv = y - kHearthFront - row * 36;
        const double e = std::min({fu, 82 - fu, fv, 36 - fv});
        Rgb c = mix(pal::stone, pal::parchment_shadow, 0.3);
        c = scaled(c, (0.85 + 0.25 * unit_of(hash_of(static_cast<int>(uu / 82), static_cast<int>(row), 7707))) *
                          (0.88 + 0.24 * cloud2(x, y, 12, 7708)));
        c = scaled(c, 1 + 0.2 * (1 - smooth(0, 5, fv)) - 0.2 * (1 - smooth(0, 5, 36 - fv)));
        return mix(scaled(mix(c, pal::ink, 0.4), 0.6), c, smooth(0.8, 2.2, e));
    });
    // The hearth's lip: a long slab across the top of its front.
    const PathFn lip = [](cairo_t* c) { rounded_rect(c, kBreastL - 20, kHearthFront - 6, kBreastR - kBreastL + 40, 16, 4); };
    texture(page, lip, [](double x, double y) {
        Rgb c = mix(pal::stone, pal::mist, 0.35);
        return scaled(c, (1.15 - 0.5 * (y - kHearthFront + 6) / 16) * (0.9 + 0.2 * cloud(x, y, 18, 7709, 4)));
    });
    Cairo cc = make_cairo(page);
    cairo_t* cr = cc.get();
    outline(cr, lip, 2.2, 0.9);
    outline(cr, front, 2.2, 0.8);
    // The opening's edge, inked; a deep shade inside its top.
    cairo_new_path(cr);
    poly(cr, {{kOpenL, kHearthFront}, {kOpenL, kOpenTop}, {kOpenR, kOpenTop}, {kOpenR, kHearthFront}});
    ink_line(cr, 3);
    clip_to(cr, [=](cairo_t* c) { poly(c, {{kOpenL, kOpenTop}, {kOpenR, kOpenTop}, fr, fl}); });
    {
        Pattern g(cairo_pattern_create_linear(0, kOpenTop, 0, kOpenTop + 190));
        add_stop(g.get(), 0, pal::suit_black, 0.85);
        add_stop(g.get(), 1, pal::suit_black, 0);
        cairo_set_source(cr, g.get());
        cairo_paint(cr);
    }
    cairo_restore(cr);
}

// The fire pit: a ring of blackened stones on the hearth with split logs laid in it, and the
// ash under them. Painted dark so it stands out against the pale hearth.
void paint_fire_pit(cairo_t* cr) {
    const double cx = kPit.x;
    // Soot and ash on the hearth round the ring.
    cairo_save(cr);
    cairo_translate(cr, cx, 786);
    cairo_scale(cr, 1, 0.72);
    Pattern soot(cairo_pattern_create_radial(0, 0, 0, 0, 0, 76));
    add_stop(soot.get(), 0, pal::suit_black, 0.95);
    add_stop(soot.get(), 0.75, pal::suit_black, 0.85);
    add_stop(soot.get(), 1, pal::suit_black, 0);
    cairo_set_source(cr, soot.get());
    cairo_arc(cr, 0, 0, 76, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_restore(cr);
    const PathFn ash = [=](cairo_t* c) { oval(c, cx, 812, 64, 22); };
    graded(cr, ash, {cx, 790}, mix(pal::suit_black, pal::stone, 0.25), {cx, 834}, mix(pal::suit_black, pal::stone, 0.45));
    // The logs: three lying across, two leaning on them, charred at the ends.
    const Tone charred{mix(pal::gold_dark, pal::ink, 0.2), mix(pal::ink, pal::suit_black, 0.35), mix(pal::suit_black, pal::indigo, 0.2)};
    struct Log {
        Pt a, b;
        double r;
    };
    const Log logs[] = {
        {{cx - 52, 752}, {cx + 6, 806}, 9},   // leaning
        {{cx + 54, 750}, {cx - 4, 806}, 9},   // leaning
        {{cx - 14, 742}, {cx + 18, 806}, 9},
        {{cx + 20, 744}, {cx - 16, 806}, 9},
        {{cx - 58, 808}, {cx + 56, 794}, 11},
        {{cx - 60, 788}, {cx + 34, 810}, 10},
        {{cx - 34, 818}, {cx + 62, 812}, 11},
    };
    for (const Log& l : logs) {
        const PathFn shape = [=](cairo_t* c) { capsule(c, l.a, l.b, l.r, l.r); };
        solid(cr, shape, charred, (l.a.x + l.b.x) / 2 - 6, (l.a.y + l.b.y) / 2 - 6, 40, 1.3);
        // Bark streaks along the log and the pale cut end.
        const Pt d = (l.b - l.a) * (1.0 / std::hypot(l.b.x - l.a.x, l.b.y - l.a.y));
        const Pt n{-d.y, d.x};
        for (const double o : {-0.45, 0.1, 0.55}) {
            line(cr, l.a + n * (l.r * o) + d * 6, l.b + n * (l.r * o) - d * 10);
            stroke_in(cr, 1.1, mix(pal::suit_black, pal::ink, 0.4), 0.8);
        }
        const Pt end = l.b.x > l.a.x ? l.b : l.a;
        const PathFn cut = [=](cairo_t* c) { oval(c, end.x, end.y, l.r * 0.55, l.r * 0.9); };
        solid(cr, cut, {mix(pal::parchment, pal::gold_light, 0.3), mix(pal::parchment_shadow, pal::gold, 0.3), pal::gold_dark}, end.x - 2,
              end.y - 2, l.r, 1.0);
        circle(cr, end.x, end.y, l.r * 0.3);
        stroke_in(cr, 0.8, pal::gold_dark, 0.8);
    }
    // The ring of stones in front, round the ash.
    Dice dice(7801);
    for (int i = 0; i < 9; ++i) {
        const double a = kPi * (0.02 + 0.96 * i / 8.0);
        const double x = cx - std::cos(a) * 66, y = 818 + std::sin(a) * 14;
        const double rx = dice.range(9, 12), ry = dice.range(6, 8);
        const PathFn st = [=](cairo_t* c) { oval(c, x, y, rx, ry); };
        solid(cr, st, {mix(pal::stone, pal::mist, 0.2), mix(pal::stone, pal::suit_black, 0.45), mix(pal::suit_black, pal::indigo, 0.3)}, x - 3,
              y - 3, rx, 1.2);
    }
}

void paint_mantel(cairo_surface_t* page) {
    // The lug bar across the opening, set into both cheeks.
    {
        Cairo cc = make_cairo(page);
        cairo_t* cr = cc.get();
        const PathFn bar = [](cairo_t* c) { rounded_rect(c, kOpenL - 4, kBarY - 4, kOpenR - kOpenL + 8, 8, 3); };
        page_shadow(cr, bar, 5, 4, 0.5);
        solid(cr, bar, kIron, 960, kBarY - 2, 60, 1.2);
        line(cr, {kOpenL + 4, kBarY - 2}, {kOpenR - 4, kBarY - 2});
        stroke_in(cr, 1.2, kIron.light, 0.6);
        page_shadow(cr, [](cairo_t* c) { cairo_rectangle(c, kBreastL - 24, kMantelTop, kBreastR - kBreastL + 48, 50); }, 8, 10, 0.5);
    }
    // The mantel, a great oak beam, with a shelf board on top.
    timber(page, kBreastL - 24, kMantelTop + 6, kBreastR - kBreastL + 48, kOpenTop - kMantelTop - 6, 7901, false);
    timber(page, kBreastL - 36, kMantelTop - 6, kBreastR - kBreastL + 72, 12, 7902, false);
    Cairo cc = make_cairo(page);
    cairo_t* cr = cc.get();
    // Two candles in iron sticks, with a few things between them: a pestle in its mortar,
    // a jar of dried berries and a little brass bell.
    for (const double x : {908.0, 1148.0}) {
        const PathFn stick = [=](cairo_t* c) {
            oval(c, x, kMantelTop - 8, 14, 4);
            rounded_rect(c, x - 4, kMantelTop - 30, 8, 22, 2);
            oval(c, x, kMantelTop - 30, 9, 3);
        };
        solid(cr, stick, kIron, x - 4, kMantelTop - 20, 14, 1.2);
        const PathFn wax = [=](cairo_t* c) { rounded_rect(c, x - 6, kMantelTop - 78, 12, 48, 3); };
        solid(cr, wax, {mix(pal::card_cream, kWhite, 0.4), pal::parchment, pal::parchment_shadow}, x - 3, kMantelTop - 60, 14, 1.2);
        capsule(cr, {x - 4, kMantelTop - 78}, {x - 5, kMantelTop - 62}, 2, 1.5);
        fill_in(cr, pal::parchment);
    }
    const PathFn mortar = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 960, kMantelTop - 30);
        cairo_curve_to(c, 962, kMantelTop - 4, 996, kMantelTop - 4, 998, kMantelTop - 30);
        cairo_close_path(c);
    };
    capsule(cr, {972, kMantelTop - 26}, {990, kMantelTop - 52}, 3.5, 4.5);
    cairo_save(cr);
    cairo_new_path(cr);
    capsule(cr, {972, kMantelTop - 26}, {990, kMantelTop - 52}, 3.5, 4.5);
    ink_line(cr, 4.4);
    cairo_restore(cr);
    lit(cr, [](cairo_t* c) { capsule(c, {972, kMantelTop - 26}, {990, kMantelTop - 52}, 3.5, 4.5); }, kPine, 978, kMantelTop - 44, 14);
    solid(cr, mortar, {mix(pal::stone, pal::mist, 0.5), pal::stone, mix(pal::stone, pal::indigo, 0.5)}, 972, kMantelTop - 24, 24, 1.2);
    const PathFn jar = [](cairo_t* c) {
        rounded_rect(c, 1040, kMantelTop - 44, 30, 40, 6);
        rounded_rect(c, 1044, kMantelTop - 52, 22, 10, 3);
    };
    solid(cr, jar, {mix(pal::mist, kWhite, 0.5), mix(pal::mist, pal::teal, 0.3), mix(pal::teal, pal::indigo, 0.4)}, 1050, kMantelTop - 32, 24, 1.2);
    for (int i = 0; i < 7; ++i) {
        circle(cr, 1047 + (i % 3) * 8 + (i / 3 % 2) * 4, kMantelTop - 12 - (i / 3) * 8, 3.6);
        fill_in(cr, mix(pal::suit_red, pal::heather, 0.4));
    }
    rounded_rect(cr, 1044, kMantelTop - 40, 3, 28, 1.5);
    fill_in(cr, kWhite, 0.45);
    const PathFn cork = [](cairo_t* c) { rounded_rect(c, 1046, kMantelTop - 58, 18, 8, 2); };
    solid(cr, cork, kPine, 1054, kMantelTop - 56, 10, 1.0);
}

// ---------------------------------------------------------------------------
// The door: posts, lintel, doorstep, the leaf swung open against the wall; the shelf over it.

void door_opening(cairo_t* cr) { cairo_rectangle(cr, kDoorL, kDoorTop, kDoorR - kDoorL, kFloorY - kDoorTop); }

void paint_door(cairo_surface_t* page) {
    // The leaf, swung in against the wall: seen on edge, getting bigger towards us.
    const PathFn leaf = [](cairo_t* c) { poly(c, {{kDoorL - 30, kDoorTop - 6}, {300, 650}, {300, 1062}, {kDoorL - 30, kFloorY + 4}}); };
    {
        Cairo cc = make_cairo(page);
        page_shadow(cc.get(), leaf, -14, 10, 0.35);
    }
    texture(page, leaf, [](double x, double y) {
        const double t = (kDoorL - 30 - x) / (kDoorL - 330);
        const double top = kDoorTop - 6 + t * 31, bottom = kFloorY + 4 + t * 107;
        const double v = (y - top) / (bottom - top);  // 0..1 up the leaf
        const double plank = std::fmod(v * 7, 1.0);
        Rgb c = wood_colour(v * 900, t * 60 + std::floor(v * 7) * 40, kPine.base, 8001);
        c = scaled(c, 0.9 + 0.25 * t);
        return mix(scaled(c, 0.5), c, smooth(0, 0.05, std::min(plank, 1 - plank)));
    });
    // Its ledges and the iron strap hinges.
    {
        Cairo cc = make_cairo(page);
        cairo_t* cr = cc.get();
        for (const double v : {0.15, 0.82}) {
            const PathFn strap = [=](cairo_t* c) {
                const double y0 = kDoorTop - 6 + v * (kFloorY - kDoorTop + 10), y1 = 650 + v * 412;
                poly(c, {{kDoorL - 30, y0 - 6}, {304, y1 - 10}, {304, y1 + 10}, {kDoorL - 30, y0 + 6}});
            };
            solid(cr, strap, kIron, 360, 700, 60, 1.2);
        }
        outline(cr, leaf, 2.6);
    }
    // The posts and the lintel.
    {
        Cairo cc = make_cairo(page);
        page_shadow(cc.get(), [](cairo_t* c) { cairo_rectangle(c, kDoorL - 34, kLintelTop, kDoorR - kDoorL + 64, kFloorY - kLintelTop); }, 8, 10, 0.4);
    }
    // The opening itself is cut out: the evening shows through it.
    {
        Cairo cc = make_cairo(page);
        cairo_set_operator(cc.get(), CAIRO_OPERATOR_CLEAR);
        door_opening(cc.get());
        cairo_fill(cc.get());
    }
    timber(page, kDoorL - 34, kLintelTop, 36, kFloorY - kLintelTop, 8002, true);
    timber(page, kDoorR - 2, kLintelTop, 32, kFloorY - kLintelTop, 8003, true);
    timber(page, kDoorL - 44, kLintelTop, kDoorR - kDoorL + 84, kDoorTop - kLintelTop + 2, 8004, false);
    // The doorstep: a worn stone sill.
    const PathFn sill = [](cairo_t* c) { rounded_rect(c, kDoorL - 40, kFloorY - 8, kDoorR - kDoorL + 80, 22, 5); };
    texture(page, sill, [](double x, double y) {
        Rgb c = mix(pal::stone, pal::parchment, 0.3);
        return scaled(c, (1.2 - 0.45 * (y - kFloorY + 8) / 22) * (0.88 + 0.24 * cloud(x, y, 20, 8005, 3)));
    });
    Cairo cc = make_cairo(page);
    cairo_t* cr = cc.get();
    outline(cr, sill, 2.2, 0.9);
    // The hook for the flower basket under the lintel.
    cairo_new_path(cr);
    cairo_move_to(cr, 633, kDoorTop);
    cairo_line_to(cr, 633, kDoorTop + 4);
    cairo_arc_negative(cr, 633, kDoorTop + 9, 4, -kPi / 2, kPi * 0.2);
    stroke_in(cr, 4.4, kInk);
    cairo_move_to(cr, 633, kDoorTop);
    cairo_line_to(cr, 633, kDoorTop + 4);
    cairo_arc_negative(cr, 633, kDoorTop + 9, 4, -kPi / 2, kPi * 0.2);
    stroke_in(cr, 2, kIron.light);
}

void paint_door_shelf(cairo_surface_t* page) {
    // The board on two brackets over the lintel.
    const PathFn board = [](cairo_t* c) { rounded_rect(c, 452, kShelfY, 330, 11, 2); };
    {
        Cairo cc = make_cairo(page);
        cairo_t* cr = cc.get();
        page_shadow(cr, board, 6, 6, 0.45);
        for (const double x : {478.0, 746.0}) {
            const PathFn bracket = [=](cairo_t* c) { poly(c, {{x, kShelfY + 10}, {x + 12, kShelfY + 10}, {x + 12, kShelfY + 24}, {x + 4, kShelfY + 26}}); };
            page_shadow(cr, bracket, 4, 3, 0.4);
            solid(cr, bracket, kOak, x + 4, kShelfY + 14, 14, 1.2);
        }
    }
    timber(page, 452, kShelfY, 330, 11, 8101, false);
    Cairo cc = make_cairo(page);
    cairo_t* cr = cc.get();
    // Jars and a bottle along its right half, clear of the raven's end.
    struct Jar {
        double x, w, h;
        Rgb glass, fill;
    };
    const Jar jars[] = {
        {640, 26, 34, mix(pal::mist, pal::teal, 0.3), mix(pal::gold, pal::ember, 0.4)},
        {672, 20, 26, mix(pal::mist, pal::moor, 0.3), mix(pal::moor, pal::gold_light, 0.3)},
        {698, 30, 40, mix(pal::mist, pal::heather, 0.25), mix(pal::heather, pal::indigo, 0.3)},
        {736, 22, 30, mix(pal::mist, pal::teal, 0.3), mix(pal::suit_red, pal::ember, 0.3)},
    };
    for (const Jar& j : jars) {
        const PathFn body = [=](cairo_t* c) { rounded_rect(c, j.x, kShelfY - j.h, j.w, j.h, 5); };
        page_shadow(cr, body, 4, 3, 0.4);
        solid(cr, body, tone_of(j.glass, 0.4, 0.5), j.x + j.w * 0.4, kShelfY - j.h * 0.6, j.w, 1.1);
        clip_to(cr, body);
        cairo_rectangle(cr, j.x, kShelfY - j.h * 0.62, j.w, j.h);
        fill_in(cr, j.fill, 0.8);
        cairo_restore(cr);
        rounded_rect(cr, j.x + 3, kShelfY - j.h + 5, 2.5, j.h - 10, 1.2);
        fill_in(cr, kWhite, 0.5);
        const PathFn lid = [=](cairo_t* c) { rounded_rect(c, j.x - 2, kShelfY - j.h - 6, j.w + 4, 7, 2); };
        solid(cr, lid, kPine, j.x + j.w / 2, kShelfY - j.h - 4, j.w, 1.0);
    }
}

// ---------------------------------------------------------------------------
// Right of the chimney: the apple bough on its peg, the pot shelves, the stool, the post,
// the window and the corner behind.

void paint_bough(cairo_t* cr) {
    // A bough of the apple tree hung on the first peg, twine round its cut end.
    const Pt stem[] = {{1204, kRailY + 18}, {1206, 500}, {1196, 540}, {1172, 590}, {1150, 604}};
    const Pt twig[] = {{1200, 520}, {1198, 534}};
    smooth_open(cr, stem);
    stroke_in(cr, 9, kInk);
    smooth_open(cr, stem);
    stroke_in(cr, 5, mix(pal::gold_dark, pal::heather, 0.3));
    smooth_open(cr, twig);
    stroke_in(cr, 5, kInk);
    smooth_open(cr, twig);
    stroke_in(cr, 2.4, mix(pal::gold_dark, pal::heather, 0.3));
    line(cr, {1166, 594}, {1148, 604});
    stroke_in(cr, 3, mix(pal::gold_dark, pal::heather, 0.3));
    const PathFn twine = [](cairo_t* c) { rounded_rect(c, 1198, kRailY + 18, 12, 8, 3); };
    solid(cr, twine, tone_of(pal::parchment_shadow), 1203, kRailY + 21, 6, 1.0);
    // Leaves along it, none over the two apples.
    struct L {
        Pt base;
        double ang, len;
    };
    const L leaves[] = {{{1206, 492}, -0.4, 26}, {{1204, 505}, 3.5, 24}, {{1203, 520}, 0.5, 22}, {{1190, 556}, 3.9, 24},
                        {{1184, 568}, 0.9, 22}, {{1170, 590}, 3.2, 22}, {{1160, 598}, 2.2, 18}};
    for (const L& l : leaves) {
        const Pt tip = l.base + toward(l.ang) * l.len, n = toward(l.ang + kPi / 2) * (l.len * 0.28);
        const Pt m = between(l.base, tip, 0.45);
        const PathFn shape = [=](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, l.base.x, l.base.y);
            cairo_curve_to(c, m.x + n.x, m.y + n.y, tip.x + n.x * 0.3, tip.y + n.y * 0.3, tip.x, tip.y);
            cairo_curve_to(c, tip.x - n.x * 0.3, tip.y - n.y * 0.3, m.x - n.x, m.y - n.y, l.base.x, l.base.y);
            cairo_close_path(c);
        };
        solid(cr, shape, kLeaf, m.x - 3, m.y - 3, l.len * 0.6, 1.1);
        line(cr, l.base, between(l.base, tip, 0.85));
        stroke_in(cr, 0.9, kLeaf.dark, 0.8);
    }
}

// A plain kitchen ladle and a sieve on the other pegs.
void paint_pegged_things(cairo_t* cr) {
    const PathFn ladle = [](cairo_t* c) {
        rounded_rect(c, 1260, kRailY + 20, 6, 70, 3);
        oval(c, 1263, kRailY + 96, 15, 12);
    };
    page_shadow(cr, ladle, 5, 4, 0.4);
    solid(cr, ladle, kPine, 1258, kRailY + 70, 24, 1.2);
    const PathFn sieve = [](cairo_t* c) { circle(c, 1388, kRailY + 60, 30); };
    page_shadow(cr, sieve, 5, 4, 0.4);
    solid(cr, sieve, kPine, 1380, kRailY + 52, 34, 1.2);
    circle(cr, 1388, kRailY + 60, 22);
    fill_in(cr, mix(pal::stone, pal::ink, 0.4));
    clip_to(cr, [](cairo_t* c) { circle(c, 1388, kRailY + 60, 22); });
    for (int i = -22; i <= 22; i += 5) {
        line(cr, {1388.0 + i, kRailY + 30.0}, {1388.0 + i, kRailY + 90.0});
        line(cr, {1360, kRailY + 60.0 + i}, {1420, kRailY + 60.0 + i});
    }
    stroke_in(cr, 1, mix(pal::stone, pal::mist, 0.4), 0.8);
    cairo_restore(cr);
    circle(cr, 1388, kRailY + 60, 22);
    ink_line(cr, 1.4, 0.8);
    cairo_new_path(cr);
    cairo_arc(cr, 1388, kRailY + 26, 6, kPi, 2 * kPi);
    stroke_in(cr, 2.5, kInk);
}

void paint_pot_shelves(cairo_surface_t* page) {
    Cairo cc = make_cairo(page);
    cairo_t* cr = cc.get();
    for (const auto& [x, y, w] : {std::array<double, 3>{1318, kPotShelfHigh, 96}, {1340, kPotShelfLow, 92}}) {
        const PathFn board = [=](cairo_t* c) { rounded_rect(c, x, y, w, 10, 2); };
        const PathFn brackets = [=](cairo_t* c) {
            for (const double bx : {x + 8, x + w - 20}) poly(c, {{bx, y + 9}, {bx + 12, y + 9}, {bx + 12, y + 22}, {bx + 4, y + 24}});
        };
        page_shadow(cr, [&](cairo_t* c) { board(c); brackets(c); }, 6, 5, 0.45);
        solid(cr, brackets, kOak, x + w / 2, y + 14, 40, 1.1);
        solid(cr, board, kPine, x + w / 2 - 10, y + 2, w * 0.6, 1.1);
    }
}

void paint_stool(cairo_t* cr) {
    const PathFn legs = [](cairo_t* c) {
        poly(c, {{1306, kStoolTop + 6}, {1316, kStoolTop + 6}, {1300, 1000}, {1290, 1000}});
        poly(c, {{1380, kStoolTop + 6}, {1390, kStoolTop + 6}, {1404, 1000}, {1394, 1000}});
        poly(c, {{1340, kStoolTop + 8}, {1352, kStoolTop + 8}, {1350, 984}, {1340, 984}});
    };
    const PathFn seat = [](cairo_t* c) { rounded_rect(c, 1290, kStoolTop - 2, 114, 14, 5); };
    page_shadow(cr, [&](cairo_t* c) { legs(c); seat(c); }, 8, 6, 0.45);
    solid(cr, legs, kOak, 1330, 960, 60, 1.1);
    solid(cr, seat, kPine, 1330, kStoolTop + 2, 60, 1.2);
}

// The corner post: a square oak post on a stone pad, from the floor up to the wall plate.
void post_path(cairo_t* cr) {
    rounded_rect(cr, kPostL, 150, kPostR - kPostL, kFloorY - 150, 3);
    rounded_rect(cr, kPostL - 12, kFloorY - 12, kPostR - kPostL + 24, 32, 4);
}

void paint_post(cairo_surface_t* page) {
    {
        Cairo cc = make_cairo(page);
        page_shadow(cc.get(), post_path, 12, 10, 0.5);
    }
    timber(page, kPostL, 150, kPostR - kPostL, kFloorY - 150, 8201, true);
    // A brace up to the wall plate, and the pad the post stands on.
    const PathFn pad = [](cairo_t* c) { rounded_rect(c, kPostL - 12, kFloorY - 12, kPostR - kPostL + 24, 32, 4); };
    texture(page, pad, [](double x, double y) {
        Rgb c = mix(pal::stone, pal::parchment, 0.25);
        return scaled(c, (1.2 - 0.5 * (y - kFloorY + 12) / 32) * (0.88 + 0.24 * cloud2(x, y, 10, 8202)));
    });
    Cairo cc = make_cairo(page);
    cairo_t* cr = cc.get();
    outline(cr, pad, 2.2, 0.9);
    // Knife marks and a notch: an old post.
    for (int i = 0; i < 4; ++i) {
        line(cr, {kPostL + 14, 620.0 + i * 9}, {kPostL + 30, 622.0 + i * 9});
        stroke_in(cr, 1.3, mix(pal::ink, pal::suit_black, 0.3), 0.6);
    }
}

void window_opening(cairo_t* cr) { cairo_rectangle(cr, kWinL, kWinTop, kWinR - kWinL, kWinBottom - kWinTop); }

void paint_window(cairo_surface_t* page) {
    {
        Cairo cc = make_cairo(page);
        page_shadow(cc.get(), [](cairo_t* c) { cairo_rectangle(c, kWinL - 70, kWinTop - 16, kWinR - kWinL + 140, kWinBottom - kWinTop + 50); }, 10, 12, 0.4);
        cairo_set_operator(cc.get(), CAIRO_OPERATOR_CLEAR);
        window_opening(cc.get());
        cairo_fill(cc.get());
    }
    // The frame, and the shutters folded back to the walls.
    timber(page, kWinL - 22, kWinTop - 16, kWinR - kWinL + 44, 18, 8301, false);
    timber(page, kWinL - 22, kWinTop, 22, kWinBottom - kWinTop, 8302, true);
    timber(page, kWinR, kWinTop, 22, kWinBottom - kWinTop, 8303, true);
    for (const double side : {-1.0, 1.0}) {
        const double x0 = side < 0 ? kWinL - 22 : kWinR + 22, x1 = x0 + side * 56;
        const PathFn shutter = [=](cairo_t* c) { poly(c, {{x0, kWinTop - 4}, {x1, kWinTop + 10}, {x1, kWinBottom + 14}, {x0, kWinBottom + 2}}); };
        texture(page, shutter, [=](double x, double y) {
            const double t = (x - x0) / (x1 - x0);
            const double plank = std::fmod(t * 3, 1.0);
            Rgb c = wood_colour(y, x * 4, mix(pal::moor, pal::teal, 0.4), 8304 + static_cast<int>(side + 1));
            c = scaled(c, side < 0 ? 1.05 : 0.8);
            return mix(scaled(c, 0.55), c, smooth(0, 0.08, std::min(plank, 1 - plank)));
        });
        Cairo cc = make_cairo(page);
        outline(cc.get(), shutter, 2.2, 0.9);
    }
    // The sill, deep, with a pot of herbs at its far end.
    timber(page, kWinL - 40, kWinBottom, kWinR - kWinL + 80, 20, 8306, false);
    Cairo cc = make_cairo(page);
    cairo_t* cr = cc.get();
    const PathFn pot = [](cairo_t* c) { poly(c, {{1790, kWinBottom - 30}, {1830, kWinBottom - 30}, {1824, kWinBottom}, {1796, kWinBottom}}); };
    solid(cr, pot, kClay, 1805, kWinBottom - 20, 24, 1.1);
    for (int i = 0; i < 7; ++i) {
        const double a = -kPi / 2 + (i - 3) * 0.3;
        line(cr, {1810, kWinBottom - 30}, Pt{1810, kWinBottom - 30} + toward(a) * 26);
    }
    stroke_in(cr, 3, kLeaf.base);
}

// In the corner behind the post: a low cupboard under the window with a bread crock; the
// bucket's place by the post is kept clear.
void paint_corner(cairo_surface_t* page) {
    const PathFn cupboard = [](cairo_t* c) { cairo_rectangle(c, 1610, 700, 300, kNookFloorY - 700); };
    {
        Cairo cc = make_cairo(page);
        page_shadow(cc.get(), cupboard, 8, 8, 0.4);
    }
    texture(page, cupboard, [](double x, double y) {
        const double f = std::fmod(x - 1610, 150.0);
        Rgb c = wood_colour(y, x * 3, kPine.base, 8401);
        c = scaled(c, 0.75 * (1 - 0.35 * (1 - smooth(0, 8, std::min(f, 150 - f)))));
        return c;
    });
    timber(page, 1596, 690, 330, 16, 8402, false);
    Cairo cc = make_cairo(page);
    cairo_t* cr = cc.get();
    outline(cr, cupboard, 2.2, 0.9);
    for (const double x : {1668.0, 1818.0}) {
        circle(cr, x, 790, 5);
        stroke_in(cr, 2.2, kIron.base);
    }
    const PathFn crock = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 1700, 690);
        cairo_curve_to(c, 1690, 660, 1696, 640, 1712, 636);
        cairo_line_to(c, 1758, 636);
        cairo_curve_to(c, 1774, 640, 1780, 660, 1770, 690);
        cairo_close_path(c);
    };
    page_shadow(cr, crock, 5, 4, 0.4);
    solid(cr, crock, {mix(pal::parchment, kWhite, 0.3), pal::parchment_deep, pal::parchment_shadow}, 1725, 656, 40, 1.2);
    cairo_new_path(cr);
    cairo_move_to(cr, 1694, 662);
    cairo_curve_to(cr, 1720, 668, 1750, 668, 1776, 662);
    stroke_in(cr, 3, mix(pal::teal, pal::indigo, 0.3), 0.8);
}

// Mother Marrow's pointed hat on a peg above the door leaf, its tip flopped over.
void paint_hat(cairo_t* cr) {
    const PathFn peg = [](cairo_t* c) { capsule(c, {352, 300}, {362, 312}, 5, 4.5); };
    const PathFn cone = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 322, 398);
        cairo_curve_to(c, 330, 360, 340, 330, 352, 306);
        cairo_curve_to(c, 362, 290, 384, 288, 398, 304);
        cairo_curve_to(c, 386, 300, 374, 304, 370, 318);
        cairo_curve_to(c, 378, 344, 388, 370, 396, 398);
        cairo_close_path(c);
    };
    const PathFn brim = [](cairo_t* c) { oval(c, 359, 400, 62, 13); };
    const PathFn band = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 324, 384);
        cairo_curve_to(c, 344, 390, 374, 390, 394, 384);
        cairo_line_to(c, 397, 396);
        cairo_curve_to(c, 374, 402, 344, 402, 321, 396);
        cairo_close_path(c);
    };
    const Tone felt{mix(pal::heather, pal::mist, 0.35), mix(pal::heather, pal::indigo, 0.35), mix(pal::indigo, pal::suit_black, 0.4)};
    page_shadow(cr, [&](cairo_t* c) { cone(c); brim(c); }, 8, 8, 0.4);
    solid(cr, brim, felt, 340, 396, 60, 1.3);
    solid(cr, cone, felt, 346, 340, 60, 1.3);
    solid(cr, band, tone_of(mix(pal::moor, pal::teal, 0.3), 0.4, 0.5), 350, 390, 40, 1.1);
    const PathFn buckle = [](cairo_t* c) {
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        rounded_rect(c, 350, 386, 16, 13, 2);
        rounded_rect(c, 354, 389, 8, 7, 1);
    };
    cairo_save(cr);
    solid(cr, buckle, {pal::gold_light, pal::gold, pal::gold_dark}, 356, 390, 10, 1.0);
    cairo_restore(cr);
    solid(cr, peg, kPine, 356, 304, 8, 1.2);
}

// The besom, leaning on the wall left of the open door.
void paint_broom(cairo_t* cr) {
    const PathFn handle = [](cairo_t* c) { capsule(c, {250, 600}, {236, 880}, 4, 4); };
    const PathFn bristles = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 226, 870);
        cairo_curve_to(c, 206, 910, 200, 950, 204, 968);
        cairo_line_to(c, 270, 968);
        cairo_curve_to(c, 270, 940, 262, 906, 248, 870);
        cairo_close_path(c);
    };
    page_shadow(cr, [&](cairo_t* c) { handle(c); bristles(c); }, 6, 4, 0.4);
    solid(cr, handle, kPine, 240, 680, 30, 1.2);
    solid(cr, bristles, {mix(pal::gold_light, pal::parchment, 0.4), mix(pal::gold, pal::parchment_shadow, 0.5), pal::gold_dark}, 230, 910, 50, 1.2);
    clip_to(cr, bristles);
    for (int i = 0; i < 14; ++i) line(cr, {229.0 + i * 1.6, 872}, {206.0 + i * 4.6, 970});
    stroke_in(cr, 1, pal::gold_dark, 0.7);
    cairo_restore(cr);
    rounded_rect(cr, 225, 880, 26, 6, 2);
    fill_in(cr, mix(pal::suit_red, pal::heather, 0.4));
}

// Herbs hung to dry from the great beam, and a string of garlic.
void paint_herbs(cairo_t* cr) {
    Dice dice(8501);
    const double xs[] = {330, 560, 700, 860, 1250, 1380, 1530, 1650};
    for (const double x : xs) {
        const double len = dice.range(70, 120);
        const Rgb green = mix(kLeaf.base, dice.next() < 0.5 ? pal::heather : pal::parchment_shadow, dice.range(0.1, 0.45));
        cairo_new_path(cr);
        line(cr, {x, 110}, {x, 138});
        stroke_in(cr, 1.6, pal::parchment_shadow);
        const PathFn tie = [=](cairo_t* c) { rounded_rect(c, x - 6, 136, 12, 7, 2); };
        page_shadow(cr, [=](cairo_t* c) { poly(c, {{x - 8, 140}, {x + 8, 140}, {x + 22, 140 + len}, {x - 22, 140 + len}}); }, 7, 8, 0.35);
        for (int i = 0; i < 16; ++i) {
            const double a = kPi / 2 + dice.range(-0.42, 0.42), l = len * dice.range(0.6, 1.0);
            const Pt tip = Pt{x, 140} + toward(a) * l;
            line(cr, {x, 140}, tip);
            stroke_in(cr, 3.6, kInk, 0.8);
            line(cr, {x, 140}, tip);
            stroke_in(cr, 1.8, mix(green, kWhite, dice.range(0, 0.25)));
            for (int k = 1; k <= 3; ++k) {
                const Pt p = between(Pt{x, 140}, tip, 0.3 + 0.22 * k);
                oval(cr, p.x, p.y, 3.6, 2);
                fill_in(cr, mix(green, pal::gold_light, dice.range(0, 0.3)));
            }
        }
        if (dice.next() < 0.5) {
            for (int k = 0; k < 5; ++k) {
                circle(cr, x + dice.range(-12, 12), 140 + len * dice.range(0.6, 1.0), 2.6);
                fill_in(cr, dice.next() < 0.5 ? mix(pal::heather, kWhite, 0.2) : pal::gold_light);
            }
        }
        solid(cr, tie, tone_of(mix(pal::suit_red, pal::heather, 0.3)), x, 139, 8, 1.0);
    }
    // Garlic on a string by the door.
    cairo_new_path(cr);
    line(cr, {240, 110}, {240, 300});
    stroke_in(cr, 2, pal::parchment_shadow);
    for (int i = 0; i < 7; ++i) {
        const double y = 160 + i * 20, x = 240 + (i % 2 ? 9 : -9);
        const PathFn bulb = [=](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, x, y - 12);
            cairo_curve_to(c, x + 4, y - 6, x + 13, y - 2, x + 11, y + 6);
            cairo_curve_to(c, x + 8, y + 12, x - 8, y + 12, x - 11, y + 6);
            cairo_curve_to(c, x - 13, y - 2, x - 4, y - 6, x, y - 12);
            cairo_close_path(c);
        };
        solid(cr, bulb, {mix(pal::card_cream, kWhite, 0.5), pal::card_cream, mix(pal::parchment_shadow, pal::heather, 0.3)}, x - 3, y, 12, 1.1);
        line(cr, {x, y - 8}, {x, y + 8});
        stroke_in(cr, 0.9, pal::parchment_shadow, 0.8);
    }
}

// ---------------------------------------------------------------------------
// The whole room, painted once and kept: the background, and the two pictures cut from it.

struct Kitchen {
    Surface page;   // the room as the game shows it
    Surface water;  // where the river's water shows in it
};

Kitchen paint_kitchen() {
    Kitchen k{make_surface(kW, kH), make_surface(kW, kH)};
    // Outside.
    Surface outside = make_surface(kW, kH);
    paint_outside_door(outside.get());
    paint_outside_window(outside.get());
    texture(outside.get(), water_path, water_colour);
    {
        // The water only from the river's left edge: the boulder covers the rest.
        Cairo m = make_cairo(k.water.get());
        cairo_rectangle(m.get(), kRiverL, kRiverTop, kRiverR - kRiverL, kRiverBottom - kRiverTop);
        cairo_clip(m.get());
        water_path(m.get());
        cairo_set_source_rgb(m.get(), 1, 1, 1);
        cairo_fill(m.get());
    }
    Surface cover = make_surface(kW, kH);
    {
        Cairo c = make_cairo(cover.get());
        cairo_rectangle(c.get(), kDoorL - 8, kDoorTop - 8, kDoorR - kDoorL + 40, kFloorY + 20 - kDoorTop);
        cairo_clip(c.get());
        paint_river_cover(c.get());
    }
    // Inside.
    Surface inside = make_surface(kW, kH);
    paint_walls(inside.get());
    paint_framing(inside.get());
    paint_chimney(inside.get());
    {
        Cairo c = make_cairo(inside.get());
        paint_fire_pit(c.get());
    }
    paint_mantel(inside.get());
    paint_door(inside.get());
    paint_door_shelf(inside.get());
    paint_window(inside.get());
    paint_corner(inside.get());
    paint_pot_shelves(inside.get());
    {
        Cairo c = make_cairo(inside.get());
        paint_pegged_things(c.get());
        paint_bough(c.get());
        paint_stool(c.get());
        paint_broom(c.get());
        paint_hat(c.get());
    }
    paint_post(inside.get());
    {
        Cairo c = make_cairo(inside.get());
        paint_herbs(c.get());
    }
    relight(inside.get());
    {
        // The candle flames and their glow, light of their own.
        Cairo c = make_cairo(inside.get());
        cairo_t* cr = c.get();
        for (const double x : {908.0, 1148.0}) {
            soft_glow(cr, x, kMantelTop - 92, 70, pal::amber, 0.45, {0.2, 0.5, 0.5, 0.15});
            const PathFn flame = [=](cairo_t* cc) {
                cairo_new_sub_path(cc);
                cairo_move_to(cc, x, kMantelTop - 104);
                cairo_curve_to(cc, x + 6, kMantelTop - 92, x + 6, kMantelTop - 82, x, kMantelTop - 80);
                cairo_curve_to(cc, x - 6, kMantelTop - 82, x - 6, kMantelTop - 92, x, kMantelTop - 104);
                cairo_close_path(cc);
            };
            lit(cr, flame, {mix(pal::gold_light, kWhite, 0.7), pal::gold_light, pal::ember}, x, kMantelTop - 88, 10);
        }
    }
    // Together: the evening, then what stands in front of the water, then the room.
    Cairo c = make_cairo(k.page.get());
    cairo_set_source_rgb(c.get(), 0, 0, 0);
    cairo_paint(c.get());
    cairo_set_source_surface(c.get(), outside.get(), 0, 0);
    cairo_paint(c.get());
    cairo_set_source_surface(c.get(), cover.get(), 0, 0);
    cairo_paint(c.get());
    cairo_set_source_surface(c.get(), inside.get(), 0, 0);
    cairo_paint(c.get());
    Cairo w = make_cairo(k.water.get());
    cairo_set_operator(w.get(), CAIRO_OPERATOR_DEST_OUT);
    cairo_set_source_surface(w.get(), cover.get(), 0, 0);
    cairo_paint(w.get());
    cairo_set_source_surface(w.get(), inside.get(), 0, 0);
    cairo_paint(w.get());
    return k;
}

const Kitchen& kitchen() {
    static const Kitchen k = paint_kitchen();
    return k;
}

// The part of the room under `mask` (a surface the size of the room), moved to the
// picture's corner at (x, y).
void cut_from_room(cairo_t* cr, cairo_surface_t* mask, double x, double y) {
    cairo_save(cr);
    cairo_translate(cr, -x, -y);
    cairo_set_source_surface(cr, kitchen().page.get(), 0, 0);
    cairo_mask_surface(cr, mask, 0, 0);
    cairo_restore(cr);
}

void draw_room(cairo_t* cr, const Frame&) {
    cairo_set_source_surface(cr, kitchen().page.get(), 0, 0);
    cairo_paint(cr);
}

void draw_river(cairo_t* cr, const Frame&) { cut_from_room(cr, kitchen().water.get(), kRiverL, kRiverTop); }

void draw_housepart(cairo_t* cr, const Frame&) {
    Mask m = mask_of(post_path);
    cut_from_room(cr, m.s.get(), 1400, 780);
}

// ---------------------------------------------------------------------------
// The cauldron, hanging from the bar on an S-hook and a chain.

constexpr double kPotX = 160;     // the pot's middle in the picture
constexpr double kRimY = 291;     // the middle of the rim's opening
constexpr double kBailTop = 196;  // where the bail meets the chain

void pot_body(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, kPotX - 50, kRimY + 2);
    cairo_curve_to(cr, kPotX - 66, kRimY + 22, kPotX - 66, kRimY + 66, kPotX - 40, kRimY + 86);
    cairo_curve_to(cr, kPotX - 22, kRimY + 96, kPotX + 22, kRimY + 96, kPotX + 40, kRimY + 86);
    cairo_curve_to(cr, kPotX + 66, kRimY + 66, kPotX + 66, kRimY + 22, kPotX + 50, kRimY + 2);
    cairo_close_path(cr);
}

void draw_cauldron(cairo_t* cr, const Frame& f) {
    const Tone iron{mix(pal::stone, pal::mist, 0.25), mix(pal::suit_black, pal::stone, 0.22), mix(pal::suit_black, pal::indigo, 0.25)};
    // The S-hook over the bar (the bar's middle is 13 px down), and the chain under it.
    cairo_new_path(cr);
    cairo_arc(cr, kPotX, 13, 8, kPi * 0.9, kPi * 2.15);
    cairo_move_to(cr, kPotX - 8, 15);
    cairo_curve_to(cr, kPotX - 8, 26, kPotX + 6, 24, kPotX + 6, 32);
    cairo_arc_negative(cr, kPotX, 32, 6, 0, kPi);
    stroke_in(cr, 7, kInk);
    cairo_arc(cr, kPotX, 13, 8, kPi * 0.9, kPi * 2.15);
    cairo_move_to(cr, kPotX - 8, 15);
    cairo_curve_to(cr, kPotX - 8, 26, kPotX + 6, 24, kPotX + 6, 32);
    cairo_arc_negative(cr, kPotX, 32, 6, 0, kPi);
    stroke_in(cr, 3.4, iron.light);
    for (int i = 0; i < 12; ++i) {
        const double y = 36 + i * 13.4;
        const bool face = i % 2 == 0;
        const PathFn link = [=](cairo_t* c) {
            if (face) {
                oval(c, kPotX, y + 6, 5.5, 9);
            } else {
                rounded_rect(c, kPotX - 2, y - 2, 4, 16, 2);
            }
        };
        cairo_new_path(cr);
        link(cr);
        ink_line(cr, 5.2);
        cairo_new_path(cr);
        link(cr);
        stroke_in(cr, 2.6, face ? iron.light : iron.base);
    }
    // The bail: an iron hoop from the lugs up to a ring on the chain.
    cairo_new_path(cr);
    circle(cr, kPotX, kBailTop, 6);
    ink_line(cr, 6);
    circle(cr, kPotX, kBailTop, 6);
    stroke_in(cr, 3, iron.light);
    for (const double side : {-1.0, 1.0}) {
        cairo_move_to(cr, kPotX + side * 56, kRimY + 6);
        cairo_curve_to(cr, kPotX + side * 62, kRimY - 50, kPotX + side * 30, kBailTop + 6, kPotX + side * 4, kBailTop + 4);
    }
    stroke_in(cr, 7, kInk);
    for (const double side : {-1.0, 1.0}) {
        cairo_move_to(cr, kPotX + side * 56, kRimY + 6);
        cairo_curve_to(cr, kPotX + side * 62, kRimY - 50, kPotX + side * 30, kBailTop + 6, kPotX + side * 4, kBailTop + 4);
    }
    stroke_in(cr, 3.2, iron.base);
    cairo_move_to(cr, kPotX - 56, kRimY + 4);
    cairo_curve_to(cr, kPotX - 62, kRimY - 50, kPotX - 30, kBailTop + 6, kPotX - 4, kBailTop + 3);
    stroke_in(cr, 1.2, iron.light, 0.8);
    // The pot: a round belly of black iron, lit from the upper left, with a rib round it.
    solid(cr, pot_body, iron, kPotX - 10, kRimY + 40, 60, 2.6);
    grain_in(cr, f, pot_body, 0.08, 3, 9001);
    sheen(cr, pot_body, kPotX - 34, kRimY + 30, 26, 0.35, mix(pal::mist, pal::amber, 0.3));
    cairo_new_path(cr);
    cairo_move_to(cr, kPotX - 61, kRimY + 40);
    cairo_curve_to(cr, kPotX - 30, kRimY + 52, kPotX + 30, kRimY + 52, kPotX + 61, kRimY + 40);
    stroke_in(cr, 4.2, kInk, 0.9);
    cairo_move_to(cr, kPotX - 61, kRimY + 38);
    cairo_curve_to(cr, kPotX - 30, kRimY + 50, kPotX + 30, kRimY + 50, kPotX + 61, kRimY + 38);
    stroke_in(cr, 1.6, iron.light, 0.6);
    rounded_rect(cr, kPotX - 44, kRimY + 18, 5, 26, 2.5);
    fill_in(cr, kWhite, 0.28);
    // A small foot ring underneath, and the lugs the bail hangs in.
    const PathFn foot = [](cairo_t* c) { oval(c, kPotX, kRimY + 91, 18, 4); };
    solid(cr, foot, iron, kPotX - 4, kRimY + 90, 18, 1.2);
    for (const double side : {-1.0, 1.0}) {
        const PathFn lug = [=](cairo_t* c) { oval(c, kPotX + side * 55, kRimY + 8, 6, 7); };
        solid(cr, lug, iron, kPotX + side * 55 - 2, kRimY + 6, 7, 1.2);
        circle(cr, kPotX + side * 55, kRimY + 7, 2.2);
        fill_in(cr, kInk);
    }
    // The rim: a thick lip round the opening, and the dark inside.
    const PathFn rim = [](cairo_t* c) {
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        oval(c, kPotX, kRimY, 54, 16);
        oval(c, kPotX, kRimY, 41, 12);
    };
    const PathFn inside = [](cairo_t* c) { oval(c, kPotX, kRimY, 41.5, 12.5); };
    graded(cr, inside, {0, kRimY - 12}, mix(pal::suit_black, pal::stone, 0.35), {0, kRimY + 12}, pal::suit_black);
    clip_to(cr, inside);
    oval(cr, kPotX, kRimY + 14, 40, 12);
    fill_in(cr, mix(pal::suit_black, pal::indigo, 0.1));
    cairo_restore(cr);
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_new_path(cr);
    rim(cr);
    ink_line(cr, 4.4);
    lit(cr, rim, iron, kPotX - 20, kRimY - 8, 50);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, kPotX, kRimY);
    cairo_scale(cr, 50, 14);
    cairo_arc(cr, 0, 0, 1, kPi * 1.05, kPi * 1.6);
    cairo_restore(cr);
    stroke_in(cr, 2, mix(pal::mist, kWhite, 0.3), 0.55);
}

// ---------------------------------------------------------------------------
// What shows in the pot's rim: water or a brew, calm or boiling.

struct Brew {
    Rgb deep, body, light;
    double glow;
};
Brew brew_of(int kind) {
    switch (kind) {
        case 1: return {mix(pal::suit_red, pal::heather, 0.5), mix(pal::suit_red, pal::card_cream, 0.42), mix(pal::card_cream, pal::suit_red, 0.15), 0.5};
        case 2: return {mix(pal::gold_dark, pal::ember, 0.4), mix(pal::gold, pal::amber, 0.4), mix(pal::gold_light, kWhite, 0.45), 0.5};
        case 3: return {mix(pal::heather, pal::indigo, 0.45), mix(bright(pal::heather), pal::heather, 0.45), mix(bright(pal::heather), kWhite, 0.45), 0.5};
        default: return {mix(pal::suit_black, pal::teal, 0.5), mix(pal::teal, pal::indigo, 0.25), mix(pal::teal, pal::mist, 0.6), 0.0};
    }
}

// The surface, an ellipse filling 82 x 24 at y `top`.
void brew_surface(cairo_t* cr, const Brew& b, double top, bool boiling, int seed) {
    const double cx = 41, cy = top + 12;
    const PathFn surf = [=](cairo_t* c) { oval(c, cx, cy, 41, 12); };
    Pattern g(cairo_pattern_create_radial(cx - 8, cy + 4, 2, cx, cy + 2, 42));
    add_stop(g.get(), 0, b.light);
    add_stop(g.get(), 0.45, b.body);
    add_stop(g.get(), 1, b.deep);
    fill_with(cr, surf, g.get());
    clip_to(cr, surf);
    // The rim's shade over the back of the surface.
    oval(cr, cx, cy - 13, 44, 9);
    fill_in(cr, mix(b.deep, pal::suit_black, 0.6), 0.7);
    // Rings on the surface, and a long highlight.
    Dice dice(static_cast<std::uint32_t>(9100 + seed));
    if (boiling) {
        for (int i = 0; i < 7; ++i) {
            const double x = dice.range(10, 72), y = cy + dice.range(-4, 8), r = dice.range(2.5, 5.5);
            oval(cr, x, y, r, r * 0.45);
            stroke_in(cr, 1.1, mix(b.light, kWhite, 0.4), 0.8);
            const PathFn bub = [=](cairo_t* c) { oval(c, x, y - r * 0.15, r * 0.8, r * 0.55); };
            lit(cr, bub, {mix(b.light, kWhite, 0.6), b.light, b.body}, x - r * 0.3, y - r * 0.4, r);
            circle(cr, x - r * 0.3, y - r * 0.35, r * 0.18);
            fill_in(cr, kWhite, 0.8);
        }
    } else {
        for (int i = 0; i < 2; ++i) {
            oval(cr, cx + 6 + i * 6, cy + 3, 18 - i * 8, 4 - i * 1.5);
            stroke_in(cr, 1, mix(b.light, kWhite, 0.3), 0.5);
        }
    }
    oval(cr, cx - 14, cy + 1, 14, 2.2);
    fill_in(cr, kWhite, 0.5);
    cairo_restore(cr);
}

void draw_caul(cairo_t* cr, const Frame& f) {
    const int v = f.variant;  // 0 water, 1..3 brews, 4 water boiling, 5..7 brews boiling
    const bool boiling = v >= 4;
    const Brew b = brew_of(v % 4);
    const double top = boiling ? 14 : 0;
    if (boiling && b.glow > 0) soft_glow(cr, 41, top + 8, 40, b.light, 0.5, {0.3, 0.6, 0.6, 0.25});
    brew_surface(cr, b, top, boiling, v);
    if (!boiling) return;
    // Bubbles breaking from the surface and rising into the air.
    Dice dice(static_cast<std::uint32_t>(9200 + v));
    for (int i = 0; i < 6; ++i) {
        const double x = dice.range(12, 70), y = dice.range(2, 16), r = dice.range(1.6, 3.4);
        circle(cr, x, y, r);
        stroke_in(cr, 2.4, kInk, 0.45);
        const PathFn bub = [=](cairo_t* c) { circle(c, x, y, r); };
        lit(cr, bub, {mix(b.light, kWhite, 0.7), mix(b.light, kWhite, 0.2), b.body}, x - r * 0.3, y - r * 0.3, r);
        circle(cr, x - r * 0.35, y - r * 0.35, r * 0.28);
        fill_in(cr, kWhite, 0.85);
    }
}

// Steam: a soft puff, its mass in the lower middle, fading out at every edge.
void draw_steam(cairo_t* cr, const Frame& f) {
    Dice dice(static_cast<std::uint32_t>(9300 + f.variant));
    struct Puff {
        double x, y, r, a;
    };
    std::vector<Puff> puffs;
    for (int i = 0; i < 9; ++i)
        puffs.push_back({40 + dice.range(-12, 12), 34 - i * 2.6 + dice.range(-3, 3), dice.range(7, 12) - i * 0.3, dice.range(0.5, 0.9)});
    Surface s = make_surface(f.w, f.h);
    each_pixel(s.get(), 0, 0, f.w, f.h, [&](int x, int y, std::uint32_t& p) {
        const double px = x + 0.5, py = y + 0.5;
        double sum = 0;
        for (const Puff& q : puffs) sum += q.a * std::exp(-(std::pow(px - q.x, 2) + std::pow((py - q.y) * 1.2, 2)) / (2 * q.r * q.r));
        sum *= 0.75 + 0.5 * cloud(px + f.variant * 40, py, 10, 9301);
        double a = 0.74 * (1 - std::exp(-1.8 * sum));
        a *= smooth(0, 12, px) * smooth(0, 12, f.w - px) * smooth(0, 10, py) * smooth(0, 6, f.h - py);
        const Rgb c = mix(mix(pal::mist, kWhite, 0.55), pal::mist, clamp01((py - 20) / 30) * 0.6);
        p = pack(c, a);
    });
    cairo_set_source_surface(cr, s.get(), 0, 0);
    cairo_paint(cr);
}

// ---------------------------------------------------------------------------
// Fire: tongues of flame from burning logs, as one 198 x 138 picture the strip cuts into
// rows.

constexpr int kFireW = 198, kFireH = 138;

Surface paint_fire() {
    Surface s = make_surface(kFireW, kFireH);
    struct Tongue {
        double x, h, w, phase;
    };
    // Under the pot (x 44..164, its bottom 100 px down) the tongues are short; at its sides
    // they climb up round it.
    const Tongue tongues[] = {{22, 118, 12, 0.3},  {36, 132, 16, 1.1},  {52, 96, 15, 2.0},  {70, 56, 16, 0.7},
                              {88, 48, 15, 1.9},   {104, 54, 17, 2.6},  {120, 46, 15, 0.2},  {138, 58, 16, 1.4},
                              {152, 98, 15, 2.2},  {166, 134, 17, 0.9}, {180, 112, 12, 1.7}, {96, 40, 24, 0.5}};
    each_pixel(s.get(), 0, 0, kFireW, kFireH, [&](int ix, int iy, std::uint32_t& p) {
        const double x = ix + 0.5, y = iy + 0.5;
        const double base = 128;
        double heat = 0;
        for (const Tongue& t : tongues) {
            const double up = base - y;
            if (up < -10 || up > t.h) continue;
            const double k = clamp01(up / t.h);
            const double cx = t.x + std::sin(up * 0.09 + t.phase) * 4 * k + (t.x - 99) * 0.12 * k;
            const double half = t.w * std::pow(1 - k, 0.75) * (1 + 0.3 * smooth(-10, 0, up) - 0.3 * (1 - smooth(-10, 0, up)));
            if (half <= 0) continue;
            const double d = std::abs(x - cx) / half;
            heat = std::max(heat, (1 - smooth(0.35, 1.0, d)) * (1 - 0.45 * k));
        }
        heat *= 0.8 + 0.4 * cloud(x, y * 0.6, 14, 9401);
        // The bed of embers along the bottom.
        const double bed = (1 - smooth(6, 14, std::abs(y - 128))) * (1 - smooth(70, 100, std::abs(x - 122) * 1.3));
        heat = std::max(heat, bed * (0.55 + 0.4 * cloud(x, y, 6, 9402)));
        if (heat <= 0.02) {
            p = 0;
            return;
        }
        Rgb c;
        if (heat < 0.35) c = mix(mix(pal::suit_red, pal::ember, 0.4), pal::ember, heat / 0.35);
        else if (heat < 0.7) c = mix(pal::ember, pal::amber, (heat - 0.35) / 0.35);
        else c = mix(pal::amber, mix(pal::gold_light, kWhite, 0.6), (heat - 0.7) / 0.3);
        p = pack(c, smooth(0.02, 0.3, heat));
    });
    // The burning logs across the bottom, glowing along their cracks.
    Cairo cc = make_cairo(s.get());
    cairo_t* cr = cc.get();
    const Tone burnt{mix(pal::ember, pal::gold_dark, 0.4), mix(pal::gold_dark, pal::ink, 0.6), mix(pal::suit_black, pal::ink, 0.4)};
    for (const auto& [ax, ay, bx, by] : {std::array<double, 4>{64, 128, 176, 122}, {70, 120, 150, 132}}) {
        const PathFn log = [=](cairo_t* c) { capsule(c, {ax, ay}, {bx, by}, 6.5, 6.5); };
        solid(cr, log, burnt, (ax + bx) / 2, (ay + by) / 2 - 3, 40, 1.1);
        line(cr, {ax + 8, ay + 1}, {bx - 10, by + 1});
        stroke_in(cr, 1.6, pal::amber, 0.9);
    }
    return s;
}

void draw_fire(cairo_t* cr, const Frame& f) {
    static const Surface fire = paint_fire();
    cairo_set_source_surface(cr, fire.get(), 0, -2.0 * f.index);
    cairo_paint(cr);
}

// The matchstick's flame, 10 x 34, in rows of 1 px.
Surface paint_flame() {
    Surface s = make_surface(10, 34);
    each_pixel(s.get(), 0, 0, 10, 34, [](int ix, int iy, std::uint32_t& p) {
        const double x = ix + 0.5, y = iy + 0.5;
        const double k = clamp01((28 - y) / 26);  // 0 at the root, 1 at the tip
        const double half = y > 28 ? std::sqrt(std::max(0.0, 21 - (y - 28) * (y - 28) * 3.5)) : 4.6 * std::pow(1 - k, 0.8);
        const double d = std::abs(x - 5) / std::max(0.01, half);
        if (d >= 1) {
            p = 0;
            return;
        }
        const double core = (1 - smooth(0.0, 0.6, d)) * (1 - smooth(0.3, 0.9, k));
        Rgb c = mix(pal::ember, pal::amber, 1 - d);
        c = mix(c, mix(pal::gold_light, kWhite, 0.7), core);
        p = pack(c, (1 - smooth(0.7, 1.0, d)) * (0.85 + 0.15 * (1 - k)));
    });
    return s;
}

void draw_flame(cairo_t* cr, const Frame& f) {
    static const Surface flame = paint_flame();
    cairo_set_source_surface(cr, flame.get(), 0, -1.0 * f.index);
    cairo_paint(cr);
}

// ---------------------------------------------------------------------------
// The things of the room.

void draw_mushroom(cairo_t* cr, const Frame& f) {
    const PathFn stem = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 28, 32);
        cairo_curve_to(c, 26, 44, 24, 54, 22, 58);
        cairo_curve_to(c, 30, 62, 44, 62, 50, 58);
        cairo_curve_to(c, 47, 52, 45, 42, 44, 32);
        cairo_close_path(c);
    };
    const PathFn cap = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 3, 34);
        cairo_curve_to(c, 4, 14, 20, 3, 36, 3);
        cairo_curve_to(c, 54, 3, 69, 14, 69, 34);
        cairo_curve_to(c, 60, 39, 12, 39, 3, 34);
        cairo_close_path(c);
    };
    const PathFn grass = [](cairo_t* c) { oval(c, 36, 60, 30, 5); };
    drop_shadow(cr, f.w, f.h, [&](cairo_t* c) { stem(c); cap(c); }, 3, 3, 2, 0.35);
    lit(cr, grass, kLeaf, 30, 58, 30);
    solid(cr, stem, {mix(pal::card_cream, kWhite, 0.5), pal::card_cream, pal::parchment_shadow}, 32, 42, 20, 1.2);
    // The frill under the cap.
    cairo_new_path(cr);
    cairo_move_to(cr, 26, 43);
    cairo_curve_to(cr, 32, 48, 40, 48, 46, 43);
    stroke_in(cr, 3.5, pal::parchment_shadow);
    solid(cr, cap, {mix(pal::suit_red, pal::gold_light, 0.45), pal::suit_red, mix(pal::suit_red, pal::ink, 0.55)}, 30, 16, 36, 1.3);
    grain_in(cr, f, cap, 0.06, 3, 9501);
    // The gills' shade under the rim, the spots, a shine.
    cairo_new_path(cr);
    cairo_move_to(cr, 6, 35);
    cairo_curve_to(cr, 16, 38, 56, 38, 66, 35);
    stroke_in(cr, 2, mix(pal::parchment_shadow, pal::ink, 0.3), 0.8);
    for (const auto& [x, y, r] : {std::array<double, 3>{20, 16, 4.5}, {36, 10, 3.5}, {52, 17, 5}, {12, 27, 3}, {33, 25, 4.2}, {60, 29, 3}, {46, 29, 2.6}}) {
        const PathFn spot = [=](cairo_t* c) { oval(c, x, y, r, r * 0.8); };
        lit(cr, spot, {kWhite, pal::card_cream, pal::parchment_deep}, x - 1, y - 1, r);
        outline(cr, spot, 0.9, 0.6);
    }
    sheen(cr, cap, 22, 12, 12, 0.4);
    // Blades of grass round the foot.
    for (int i = 0; i < 9; ++i) {
        const double x = 10 + i * 6.5 + (i % 2) * 2;
        if (x > 24 && x < 48) continue;
        line(cr, {x, 63}, {x + (i % 3 - 1) * 3, 51.0 - (i % 2) * 5});
        stroke_in(cr, 3, kInk, 0.8);
        line(cr, {x, 63}, {x + (i % 3 - 1) * 3, 51.0 - (i % 2) * 5});
        stroke_in(cr, 1.5, kLeaf.light);
    }
}

void draw_apple(cairo_t* cr, const Frame& f) {
    // Four moor apples: red, red on gold, green with a blush, deep red.
    const Rgb skins[] = {mix(pal::suit_red, pal::ember, 0.2), mix(pal::gold, pal::suit_red, 0.55), mix(pal::moor, pal::gold_light, 0.5),
                         mix(pal::suit_red, pal::heather, 0.25)};
    const int v = std::clamp(f.variant, 1, 4) - 1;
    const Rgb skin = skins[v];
    const PathFn apple = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 12, 6.5);
        cairo_curve_to(c, 16, 3.5, 22.5, 5.5, 22.5, 12.5);
        cairo_curve_to(c, 22.5, 19, 17, 23, 12, 21.5);
        cairo_curve_to(c, 7, 23, 1.5, 19, 1.5, 12.5);
        cairo_curve_to(c, 1.5, 5.5, 8, 3.5, 12, 6.5);
        cairo_close_path(c);
    };
    solid(cr, apple, tone_of(skin, 0.45, 0.5), 9, 10, 12, 1.2);
    if (v == 2) sheen(cr, apple, 17, 15, 7, 0.5, mix(pal::suit_red, pal::ember, 0.3));
    if (v == 1) sheen(cr, apple, 8, 15, 6, 0.4, pal::gold_light);
    sheen(cr, apple, 7.5, 9.5, 3.5, 0.7);
    grain_in(cr, f, apple, 0.05, 2, 9600 + static_cast<std::uint32_t>(v));
    line(cr, {12, 7}, {13.5, 1});
    stroke_in(cr, 2.6, kInk);
    line(cr, {12, 7}, {13.5, 1});
    stroke_in(cr, 1.2, pal::gold_dark);
    if (v % 2 == 0) {
        const PathFn leaf = [](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, 13.5, 3);
            cairo_curve_to(c, 16, 0.5, 20, 1, 21.5, 2.5);
            cairo_curve_to(c, 19, 5, 16, 5, 13.5, 3);
            cairo_close_path(c);
        };
        solid(cr, leaf, kLeaf, 17, 2, 4, 0.8);
    }
}

// The raven: a black comic bird with a big eye and a yellow beak, facing left.
void raven_head(cairo_t* cr, Pt h, double r, bool open_beak) {
    const PathFn head = [=](cairo_t* c) { circle(c, h.x, h.y, r); };
    const PathFn beak = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, h.x - r * 0.5, h.y - r * 0.35);
        cairo_curve_to(c, h.x - r * 1.3, h.y - r * 0.4, h.x - r * 1.8, h.y + r * 0.05, h.x - r * 1.95, h.y + r * 0.3);
        cairo_line_to(c, h.x - r * 0.55, h.y + (open_beak ? r * 0.75 : r * 0.45));
        cairo_close_path(c);
    };
    const Tone black{mix(pal::indigo, pal::heather, 0.5), mix(pal::suit_black, pal::indigo, 0.3), mix(pal::suit_black, pal::ink, 0.3)};
    solid(cr, head, black, h.x - r * 0.3, h.y - r * 0.3, r * 1.4, 1.2);
    solid(cr, beak, {mix(pal::gold_light, kWhite, 0.3), pal::gold, pal::gold_dark}, h.x - r * 1.1, h.y - r * 0.1, r, 1.1);
    line(cr, {h.x - r * 0.55, h.y + r * 0.1}, {h.x - r * 1.6, h.y + r * 0.22});
    stroke_in(cr, 0.8, pal::gold_dark, 0.9);
    // The eye, big and a bit cross, and a tuft on the crown.
    circle(cr, h.x - r * 0.1, h.y - r * 0.22, r * 0.42);
    fill_in(cr, kWhite);
    circle(cr, h.x - r * 0.1, h.y - r * 0.22, r * 0.42);
    ink_line(cr, 1.0);
    circle(cr, h.x - r * 0.25, h.y - r * 0.18, r * 0.2);
    fill_in(cr, kInk);
    line(cr, {h.x - r * 0.6, h.y - r * 0.75}, {h.x + r * 0.35, h.y - r * 0.55});
    stroke_in(cr, 1.6, kInk);
    const Pt tuft[] = {{h.x + r * 0.1, h.y - r * 0.95}, {h.x + r * 0.2, h.y - r * 1.45}, {h.x + r * 0.6, h.y - r * 1.5}};
    smooth_open(cr, tuft);
    stroke_in(cr, 2.2, kInk);
}

const Tone kRavenBlack{mix(pal::indigo, pal::heather, 0.45), mix(pal::suit_black, pal::indigo, 0.3), mix(pal::suit_black, pal::ink, 0.3)};

void draw_raven_sitting(cairo_t* cr, const Frame& f) {
    const PathFn tail = [](cairo_t* c) { poly(c, {{36, 20}, {49, 31}, {47, 35}, {32, 27}}); };
    const PathFn body = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 11, 15);
        cairo_curve_to(c, 16, 8, 34, 9, 40, 19);
        cairo_curve_to(c, 42, 25, 34, 30, 24, 30);
        cairo_curve_to(c, 15, 30, 9, 23, 11, 15);
        cairo_close_path(c);
    };
    const PathFn wing = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 19, 16);
        cairo_curve_to(c, 26, 13, 38, 16, 44, 27);
        cairo_curve_to(c, 36, 28, 24, 26, 19, 16);
        cairo_close_path(c);
    };
    drop_shadow(cr, f.w, f.h, [&](cairo_t* c) { tail(c); body(c); }, 2, 3, 2, 0.35);
    // Feet gripping the stick.
    for (const double x : {21.0, 28.0}) {
        cairo_move_to(cr, x, 28);
        cairo_line_to(cr, x - 1, 33);
        cairo_move_to(cr, x - 4, 34);
        cairo_line_to(cr, x + 2, 34);
        stroke_in(cr, 4, kInk);
        cairo_move_to(cr, x, 28);
        cairo_line_to(cr, x - 1, 33);
        cairo_move_to(cr, x - 4, 34);
        cairo_line_to(cr, x + 2, 34);
        stroke_in(cr, 1.8, pal::gold);
    }
    solid(cr, tail, kRavenBlack, 40, 25, 10, 1.2);
    solid(cr, body, kRavenBlack, 20, 16, 20, 1.3);
    solid(cr, wing, {mix(pal::heather, pal::mist, 0.3), mix(pal::suit_black, pal::heather, 0.35), mix(pal::suit_black, pal::ink, 0.2)}, 28, 18, 14, 1.0);
    for (int i = 0; i < 3; ++i) {
        line(cr, {28.0 + i * 4, 20.0 + i}, {38.0 + i * 2, 25.0 + i * 0.5});
        stroke_in(cr, 0.8, pal::ink, 0.7);
    }
    raven_head(cr, {12, 13}, 7.5, false);
}

void draw_raven_flying(cairo_t* cr, const Frame& f) {
    const Tone wingtone{mix(pal::heather, pal::mist, 0.3), mix(pal::suit_black, pal::heather, 0.3), mix(pal::suit_black, pal::ink, 0.2)};
    const PathFn far_wing = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 28, 28);
        cairo_curve_to(c, 26, 16, 30, 8, 40, 2);
        cairo_line_to(c, 42, 8);
        cairo_line_to(c, 46, 6);
        cairo_line_to(c, 46, 13);
        cairo_curve_to(c, 42, 20, 38, 26, 34, 30);
        cairo_close_path(c);
    };
    const PathFn body = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 14, 26);
        cairo_curve_to(c, 22, 20, 36, 24, 44, 33);
        cairo_curve_to(c, 40, 38, 28, 38, 20, 35);
        cairo_curve_to(c, 14, 33, 12, 29, 14, 26);
        cairo_close_path(c);
    };
    const PathFn tail = [](cairo_t* c) { poly(c, {{40, 30}, {58, 40}, {55, 46}, {38, 36}}); };
    const PathFn near_wing = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 22, 28);
        cairo_curve_to(c, 16, 18, 14, 10, 18, 1);
        cairo_line_to(c, 23, 6);
        cairo_line_to(c, 27, 2);
        cairo_line_to(c, 30, 9);
        cairo_line_to(c, 35, 7);
        cairo_curve_to(c, 36, 16, 34, 24, 30, 31);
        cairo_close_path(c);
    };
    drop_shadow(cr, f.w, f.h, [&](cairo_t* c) { far_wing(c); body(c); tail(c); near_wing(c); }, 3, 4, 2, 0.3);
    solid(cr, far_wing, wingtone, 38, 12, 16, 1.2);
    solid(cr, tail, kRavenBlack, 48, 38, 12, 1.2);
    solid(cr, body, kRavenBlack, 24, 28, 20, 1.3);
    // Tucked feet.
    line(cr, {30, 36}, {36, 40});
    stroke_in(cr, 3.6, kInk);
    line(cr, {30, 36}, {36, 40});
    stroke_in(cr, 1.6, pal::gold);
    solid(cr, near_wing, wingtone, 22, 10, 18, 1.3);
    for (int i = 0; i < 3; ++i) {
        line(cr, {22.0 + i * 3, 24.0}, {19.0 + i * 4.5, 8.0 + i});
        stroke_in(cr, 0.8, pal::ink, 0.7);
    }
    raven_head(cr, {12, 22}, 7.5, true);
}

// The head is at the right-hand end: carried, the game mirrors the stick and lights the flame at
// its left, so that the flame burns on the head.
void draw_matchstick(cairo_t* cr, const Frame& f) {
    const PathFn stick = [](cairo_t* c) { rounded_rect(c, 1, 6.5, 35, 5, 2); };
    const PathFn head = [](cairo_t* c) { oval(c, 36, 9, 6.5, 4.6); };
    drop_shadow(cr, f.w, f.h, [&](cairo_t* c) { stick(c); head(c); }, 1, 2, 1, 0.45);
    solid(cr, stick, {mix(pal::parchment, pal::card_cream, 0.5), mix(pal::parchment_deep, pal::gold_light, 0.25), pal::parchment_shadow}, 20, 8, 20, 1.1);
    line(cr, {3, 8}, {32, 8});
    stroke_in(cr, 0.8, kWhite, 0.6);
    solid(cr, head, {mix(pal::suit_red, pal::gold_light, 0.5), pal::suit_red, mix(pal::suit_red, pal::ink, 0.5)}, 34, 7, 6, 1.2);
    circle(cr, 34, 7.5, 1.3);
    fill_in(cr, kWhite, 0.7);
}

// The bucket: staves of pine in two iron hoops, a rope handle; empty or full.
void draw_bucket(cairo_t* cr, const Frame& f) {
    const bool full = f.variant == 2;
    const double top = 34, bottom = 76, cx = 31;
    const PathFn tub = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, cx - 27, top);
        cairo_line_to(c, cx + 27, top);
        cairo_line_to(c, cx + 22, bottom);
        cairo_curve_to(c, cx + 12, bottom + 3.5, cx - 12, bottom + 3.5, cx - 22, bottom);
        cairo_close_path(c);
    };
    const PathFn mouth = [=](cairo_t* c) { oval(c, cx, top, 27, 7.5); };
    // The rope handle behind, from one ear over to the other.
    auto rope = [&](double w, Rgb col, double alpha) {
        cairo_move_to(cr, cx - 26, top + 2);
        cairo_curve_to(cr, cx - 28, 4, cx + 28, 4, cx + 26, top + 2);
        stroke_in(cr, w, col, alpha);
    };
    drop_shadow(cr, f.w, f.h, [&](cairo_t* c) { tub(c); mouth(c); }, 3, 2, 2, 0.4);
    rope(6.5, kInk, 1);
    rope(3.6, mix(pal::parchment_shadow, pal::gold, 0.3), 1);
    cairo_set_dash(cr, std::array<double, 2>{2.5, 3}.data(), 2, 0);
    rope(1.4, pal::gold_dark, 0.8);
    cairo_set_dash(cr, nullptr, 0, 0);
    solid(cr, tub, kPine, cx - 8, 48, 34, 1.3);
    clip_to(cr, tub);
    for (int i = -3; i <= 3; ++i) {
        line(cr, {cx + i * 8.0, top}, {cx + i * 6.5, bottom + 4});
        stroke_in(cr, 1, mix(pal::gold_dark, pal::ink, 0.5), 0.7);
    }
    cairo_restore(cr);
    grain_in(cr, f, tub, 0.1, 3, 9701);
    for (const double t : {0.18, 0.78}) {
        const double y = top + (bottom - top) * t, half = 27 - 5 * t;
        cairo_move_to(cr, cx - half, y);
        cairo_curve_to(cr, cx - half * 0.5, y + 4, cx + half * 0.5, y + 4, cx + half, y);
        stroke_in(cr, 6.5, kInk);
        cairo_move_to(cr, cx - half, y);
        cairo_curve_to(cr, cx - half * 0.5, y + 4, cx + half * 0.5, y + 4, cx + half, y);
        stroke_in(cr, 3.6, kIron.base);
        cairo_move_to(cr, cx - half + 2, y - 1);
        cairo_curve_to(cr, cx - half * 0.5, y + 2.5, cx, y + 2.5, cx + 4, y + 2);
        stroke_in(cr, 1.1, kIron.light, 0.8);
    }
    // The rim and what is inside.
    solid(cr, mouth, kPine, cx, top, 27, 1.2);
    const PathFn inner = [=](cairo_t* c) { oval(c, cx, top + 0.8, 23.5, 5.5); };
    if (full) {
        graded(cr, inner, {cx - 20, top}, mix(pal::teal, pal::mist, 0.55), {cx + 20, top}, mix(pal::teal, pal::indigo, 0.3));
        clip_to(cr, inner);
        oval(cr, cx - 6, top + 1, 10, 1.8);
        fill_in(cr, kWhite, 0.6);
        oval(cr, cx + 8, top + 2.5, 6, 1.2);
        stroke_in(cr, 0.8, mix(pal::mist, kWhite, 0.5), 0.7);
        cairo_restore(cr);
        // A slosh over the rim and drops flying.
        const PathFn slosh = [=](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, cx + 6, top - 2);
            cairo_curve_to(c, cx + 12, top - 12, cx + 22, top - 12, cx + 26, top - 4);
            cairo_curve_to(c, cx + 20, top - 7, cx + 14, top - 5, cx + 6, top - 2);
            cairo_close_path(c);
        };
        solid(cr, slosh, {mix(pal::mist, kWhite, 0.6), mix(pal::teal, pal::mist, 0.5), mix(pal::teal, pal::indigo, 0.2)}, cx + 14, top - 8, 10, 0.9);
        for (const auto& [x, y, r] : {std::array<double, 3>{cx + 28, top - 12, 1.8}, {cx + 20, top - 17, 1.4}, {cx - 4, top - 8, 1.5}}) {
            circle(cr, x, y, r);
            stroke_in(cr, 1.8, kInk, 0.7);
            circle(cr, x, y, r);
            fill_in(cr, mix(pal::mist, kWhite, 0.5));
        }
    } else {
        graded(cr, inner, {cx, top - 5}, mix(pal::gold_dark, pal::ink, 0.2), {cx, top + 6}, mix(pal::ink, pal::suit_black, 0.4));
    }
    cairo_new_path(cr);
    inner(cr);
    ink_line(cr, 1.1, 0.8);
    // The ears the rope is knotted through.
    for (const double side : {-1.0, 1.0}) {
        const PathFn ear = [=](cairo_t* c) { rounded_rect(c, cx + side * 25 - 3, top - 2, 6, 9, 2); };
        solid(cr, ear, kPine, cx + side * 25, top, 5, 1.0);
    }
}

// ---------------------------------------------------------------------------
// Flowers. Their colours tell the brew they make: rosy pink (1, 5), golden (2, 4), violet (3).

const Tone kPink{mix(pal::suit_red, kWhite, 0.72), mix(pal::suit_red, pal::card_cream, 0.45), mix(pal::suit_red, pal::heather, 0.5)};
const Tone kGolden{mix(pal::gold_light, kWhite, 0.5), mix(pal::gold_light, pal::gold, 0.4), mix(pal::gold, pal::ember, 0.5)};
const Tone kViolet{mix(pal::heather, kWhite, 0.55), mix(pal::heather, pal::mist, 0.22), mix(pal::heather, pal::indigo, 0.45)};

// A blossom of `n` round petals about (x, y), its heart in `heart`.
void blossom(cairo_t* cr, double x, double y, double r, int n, const Tone& t, Rgb heart, double turn, double petal_w = 0.62) {
    const PathFn petals = [=](cairo_t* c) {
        for (int i = 0; i < n; ++i) {
            const double a = turn + 2 * kPi * i / n;
            cairo_save(c);
            cairo_translate(c, x + std::cos(a) * r * 0.5, y + std::sin(a) * r * 0.5);
            cairo_rotate(c, a);
            oval(c, 0, 0, r * 0.55, r * petal_w * 0.55);
            cairo_restore(c);
        }
    };
    solid(cr, petals, t, x - r * 0.4, y - r * 0.4, r * 1.2, 1.0);
    for (int i = 0; i < n; ++i) {
        const double a = turn + 2 * kPi * i / n;
        line(cr, {x + std::cos(a) * r * 0.25, y + std::sin(a) * r * 0.25}, {x + std::cos(a) * r * 0.7, y + std::sin(a) * r * 0.7});
    }
    stroke_in(cr, 0.8, t.dark, 0.6);
    const PathFn middle = [=](cairo_t* c) { circle(c, x, y, r * 0.24); };
    solid(cr, middle, tone_of(heart, 0.4, 0.4), x - 1, y - 1, r * 0.3, 0.8);
}

// A cupped rose-like bloom: rings of petals seen from a little above.
void rose(cairo_t* cr, double x, double y, double r, const Tone& t) {
    const PathFn outer = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        for (int i = 0; i <= 10; ++i) {
            const double a = 2 * kPi * i / 10;
            const double rr = r * (0.92 + 0.08 * std::cos(i * 2.7));
            const Pt p{x + std::cos(a) * rr, y + std::sin(a) * rr * 0.85};
            if (i == 0) cairo_move_to(c, p.x, p.y);
            else cairo_line_to(c, p.x, p.y);
        }
        cairo_close_path(c);
    };
    solid(cr, outer, t, x - r * 0.4, y - r * 0.4, r * 1.3, 1.0);
    for (const double k : {0.7, 0.45}) {
        cairo_new_path(cr);
        cairo_arc(cr, x, y - r * 0.05, r * k, kPi * 0.1, kPi * 0.95);
        stroke_in(cr, 1.1, t.dark, 0.8);
        cairo_new_path(cr);
        cairo_arc(cr, x, y + r * 0.05, r * k * 0.9, kPi * 1.15, kPi * 1.85);
        stroke_in(cr, 1.1, t.light, 0.9);
    }
    circle(cr, x, y, r * 0.2);
    fill_in(cr, t.dark);
}

void leaf(cairo_t* cr, Pt base, double ang, double len, const Tone& t, double width = 0.32) {
    const Pt tip = base + toward(ang) * len, n = toward(ang + kPi / 2) * (len * width);
    const Pt m = between(base, tip, 0.45);
    const PathFn shape = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, base.x, base.y);
        cairo_curve_to(c, m.x + n.x, m.y + n.y, tip.x + n.x * 0.3, tip.y + n.y * 0.3, tip.x, tip.y);
        cairo_curve_to(c, tip.x - n.x * 0.3, tip.y - n.y * 0.3, m.x - n.x, m.y - n.y, base.x, base.y);
        cairo_close_path(c);
    };
    solid(cr, shape, t, m.x - 2, m.y - 2, len * 0.6, 1.0);
    line(cr, base, between(base, tip, 0.85));
    stroke_in(cr, 0.8, t.dark, 0.8);
}

void stem(cairo_t* cr, Pt a, Pt b, double bend) {
    const Pt m = between(a, b, 0.5) + Pt{bend, 0};
    const Pt p[] = {a, m, b};
    smooth_open(cr, p);
    stroke_in(cr, 3.6, kInk, 0.9);
    smooth_open(cr, p);
    stroke_in(cr, 1.8, kLeaf.base);
}

// A clay pot with a rolled rim, its mouth from x0 to x1 at y top, its foot at `foot`.
void clay_pot(cairo_t* cr, double x0, double x1, double top, double foot, const Tone& t) {
    const double inset = (x1 - x0) * 0.14;
    const PathFn body = [=](cairo_t* c) { poly(c, {{x0 + 3, top + 6}, {x1 - 3, top + 6}, {x1 - inset, foot}, {x0 + inset, foot}}); };
    const PathFn rim = [=](cairo_t* c) { rounded_rect(c, x0, top, x1 - x0, 9, 3); };
    solid(cr, body, t, (x0 + x1) / 2 - 6, (top + foot) / 2, (x1 - x0) * 0.7, 1.2);
    solid(cr, rim, t, (x0 + x1) / 2 - 6, top + 3, (x1 - x0) * 0.6, 1.2);
}

// 1: a hanging basket of rosy blossoms, three chains up to the hook.
void flower_basket(cairo_t* cr, const Frame& f) {
    for (const double x : {24.0, 86.0}) {
        line(cr, {55, 1}, {x, 50});
        stroke_in(cr, 3.4, kInk);
        cairo_set_dash(cr, std::array<double, 2>{3, 2}.data(), 2, 0);
        line(cr, {55, 1}, {x, 50});
        stroke_in(cr, 1.8, kIron.light);
        cairo_set_dash(cr, nullptr, 0, 0);
    }
    const PathFn basket = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 18, 50);
        cairo_line_to(c, 92, 50);
        cairo_curve_to(c, 92, 72, 74, 82, 55, 82);
        cairo_curve_to(c, 36, 82, 18, 72, 18, 50);
        cairo_close_path(c);
    };
    drop_shadow(cr, f.w, f.h, basket, 3, 3, 2, 0.4);
    // Trailing stems and leaves hanging over the side.
    for (const auto& [x, len] : {std::array<double, 2>{24, 34}, {82, 30}, {46, 22}}) {
        stem(cr, {x, 62}, {x + (x < 55 ? -6 : 6), 60 + len}, x < 55 ? -4 : 4);
        leaf(cr, {x + (x < 55 ? -5 : 5), 60 + len * 0.7}, x < 55 ? 2.4 : 0.7, 12, kLeaf);
    }
    solid(cr, basket, {mix(pal::gold_light, pal::parchment, 0.4), mix(pal::gold, pal::parchment_shadow, 0.5), pal::gold_dark}, 46, 58, 34, 1.3);
    clip_to(cr, basket);
    for (int i = 0; i < 6; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, 16, 54 + i * 5.5);
        for (int k = 0; k < 10; ++k) cairo_line_to(cr, 22 + k * 8, 54 + i * 5.5 + (k % 2 ? 2.5 : -1));
        stroke_in(cr, 1.1, pal::gold_dark, 0.7);
    }
    cairo_restore(cr);
    // Leaves and blossoms heaped over the rim.
    for (const auto& [x, y, a] : {std::array<double, 3>{14, 46, 3.3}, {96, 44, -0.2}, {30, 34, 3.9}, {82, 30, -0.8}, {55, 22, -1.6}}) leaf(cr, {x < 55 ? x + 12 : x - 12, y + 4}, a, 16, kLeaf);
    const std::array<std::array<double, 3>, 9> blooms = {{{24, 42, 12}, {44, 36, 13}, {66, 34, 13}, {86, 42, 12}, {34, 50, 11}, {56, 48, 12}, {78, 52, 11}, {52, 24, 10}, {14, 54, 9}}};
    int i = 0;
    for (const auto& [x, y, r] : blooms) blossom(cr, x, y, r, 5, kPink, pal::gold_light, 0.3 + i++ * 0.7);
}

// 2: a brown jug of golden field flowers on the upper shelf.
void flower_jug(cairo_t* cr, const Frame& f) {
    const PathFn jug = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 26, 52);
        cairo_line_to(c, 50, 52);
        cairo_curve_to(c, 50, 58, 60, 64, 60, 74);
        cairo_curve_to(c, 60, 84, 54, 88, 38, 88);
        cairo_curve_to(c, 22, 88, 16, 84, 16, 74);
        cairo_curve_to(c, 16, 64, 26, 58, 26, 52);
        cairo_close_path(c);
    };
    const PathFn handle = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_arc(c, 16, 68, 8, kPi * 0.5, kPi * 1.5);
        cairo_arc_negative(c, 16, 68, 4, kPi * 1.5, kPi * 0.5);
        cairo_close_path(c);
    };
    // Stems and blooms fanning out of the jug over the whole top.
    struct B {
        double x, y, r;
    };
    const B blooms[] = {{10, 22, 10}, {30, 10, 10}, {52, 8, 11}, {74, 12, 10}, {96, 20, 10}, {86, 38, 10}, {64, 30, 10}, {40, 28, 10}, {20, 40, 9}, {100, 44, 8}};
    for (const B& b : blooms) stem(cr, {38, 56}, {b.x, b.y}, (b.x - 38) * 0.15);
    for (const auto& [x, y, a] : {std::array<double, 3>{30, 48, 3.6}, {48, 46, -0.5}, {60, 44, -0.2}, {22, 50, 3.1}}) leaf(cr, {x < 38 ? x + 10 : x - 8, y + 2}, a, 18, kLeaf);
    drop_shadow(cr, f.w, f.h, jug, 3, 3, 2, 0.4);
    solid(cr, handle, kClay, 12, 66, 8, 1.2);
    solid(cr, jug, {mix(pal::parchment_shadow, pal::amber, 0.4), mix(pal::gold_dark, pal::parchment_shadow, 0.4), mix(pal::gold_dark, pal::ink, 0.5)}, 30, 66, 28, 1.3);
    cairo_new_path(cr);
    cairo_move_to(cr, 19, 70);
    cairo_curve_to(cr, 30, 74, 46, 74, 57, 70);
    stroke_in(cr, 2.2, pal::parchment, 0.6);
    int i = 0;
    for (const B& b : blooms) blossom(cr, b.x, b.y, b.r, 8, kGolden, mix(pal::gold_dark, pal::ember, 0.4), i++ * 0.5, 0.5);
}

// 3: a wide pot of violet bell-heather on the lower shelf.
void flower_heather(cairo_t* cr, const Frame& f) {
    drop_shadow(cr, f.w, f.h, [](cairo_t* c) { rounded_rect(c, 44, 58, 56, 30, 6); }, 3, 3, 2, 0.4);
    // Sprigs fanning up and out, each a spike of little bells.
    Dice dice(9801);
    struct Sprig {
        Pt base, tip;
    };
    std::vector<Sprig> sprigs;
    for (int i = 0; i < 11; ++i) {
        const double t = i / 10.0;
        const double a = -kPi + 0.35 + t * (kPi - 0.7);
        const Pt base{72 + (t - 0.5) * 30, 62};
        const double len = 40 + 18 * std::sin(t * kPi) + dice.range(-4, 4);
        sprigs.push_back({base, base + Pt{std::cos(a) * len * 1.25, std::sin(a) * len}});
    }
    for (const Sprig& s : sprigs) stem(cr, s.base, s.tip, 0);
    for (const Sprig& s : sprigs) {
        for (int k = 0; k < 6; ++k) {
            const Pt p = between(s.base, s.tip, 0.35 + 0.13 * k);
            const double r = 5.2 - k * 0.45;
            const PathFn bell = [=](cairo_t* c) { oval(c, p.x, p.y, r, r * 0.85); };
            solid(cr, bell, kViolet, p.x - 1.5, p.y - 1.5, r * 1.4, 0.9);
            circle(cr, p.x + r * 0.2, p.y + r * 0.35, r * 0.28);
            fill_in(cr, kViolet.dark, 0.9);
        }
    }
    clay_pot(cr, 44, 100, 58, 88, kClay);
    cairo_new_path(cr);
    cairo_move_to(cr, 52, 74);
    cairo_line_to(cr, 92, 74);
    stroke_in(cr, 2, mix(pal::parchment, kWhite, 0.3), 0.45);
}

// 4: a big crock of golden marigolds on the floor.
void flower_marigold(cairo_t* cr, const Frame& f) {
    drop_shadow(cr, f.w, f.h, [](cairo_t* c) { rounded_rect(c, 30, 52, 52, 36, 8); }, 4, 3, 3, 0.45);
    for (const auto& [x, y, a] : {std::array<double, 3>{30, 50, 3.5}, {80, 50, -0.3}, {22, 36, 3.9}, {92, 34, -0.9}, {56, 40, -1.8}}) {
        leaf(cr, {x < 56 ? x + 14 : x - 14, y + 6}, a, 22, kLeaf, 0.36);
    }
    struct B {
        double x, y, r;
    };
    const B blooms[] = {{18, 20, 14}, {44, 12, 15}, {72, 12, 15}, {96, 24, 12}, {30, 38, 13}, {58, 32, 15}, {86, 44, 12}, {12, 44, 10}};
    for (const B& b : blooms) stem(cr, {56, 56}, {b.x, b.y}, 0);
    const PathFn crock = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 32, 54);
        cairo_line_to(c, 80, 54);
        cairo_curve_to(c, 86, 62, 86, 82, 78, 88);
        cairo_line_to(c, 34, 88);
        cairo_curve_to(c, 26, 82, 26, 62, 32, 54);
        cairo_close_path(c);
    };
    solid(cr, crock, {mix(pal::teal, pal::mist, 0.55), mix(pal::teal, pal::moor, 0.3), mix(pal::teal, pal::indigo, 0.55)}, 46, 66, 36, 1.3);
    const PathFn lip = [](cairo_t* c) { rounded_rect(c, 28, 50, 56, 9, 3); };
    solid(cr, lip, {mix(pal::teal, pal::mist, 0.55), mix(pal::teal, pal::moor, 0.3), mix(pal::teal, pal::indigo, 0.55)}, 46, 53, 30, 1.2);
    rounded_rect(cr, 36, 62, 4, 20, 2);
    fill_in(cr, kWhite, 0.35);
    for (const B& b : blooms) {
        blossom(cr, b.x, b.y, b.r, 12, kGolden, mix(pal::ember, pal::gold_dark, 0.3), b.x * 0.1, 0.42);
        blossom(cr, b.x, b.y, b.r * 0.6, 9, {kGolden.light, mix(kGolden.base, pal::ember, 0.25), kGolden.dark}, mix(pal::ember, pal::gold_dark, 0.5), b.x * 0.1 + 0.3, 0.5);
    }
}

// 5: rosy roses in a clay pot on the stool.
void flower_roses(cairo_t* cr, const Frame& f) {
    drop_shadow(cr, f.w, f.h, [](cairo_t* c) { rounded_rect(c, 32, 56, 48, 32, 6); }, 4, 3, 3, 0.45);
    for (const auto& [x, y, a] : {std::array<double, 3>{26, 44, 3.4}, {86, 42, -0.3}, {18, 26, 3.9}, {94, 24, -0.9}, {40, 52, 2.8}, {72, 52, 0.3}, {56, 20, -1.5}}) {
        leaf(cr, {x < 56 ? x + 12 : x - 12, y + 4}, a, 19, kLeaf, 0.38);
    }
    struct B {
        double x, y, r;
    };
    const B blooms[] = {{22, 30, 13}, {48, 18, 14}, {76, 20, 14}, {94, 36, 11}, {36, 44, 12}, {64, 40, 13}, {14, 48, 9}};
    for (const B& b : blooms) stem(cr, {56, 58}, {b.x, b.y}, 0);
    clay_pot(cr, 30, 82, 56, 88, kClay);
    cairo_new_path(cr);
    cairo_move_to(cr, 38, 72);
    cairo_line_to(cr, 74, 72);
    stroke_in(cr, 2.5, mix(pal::mist, kWhite, 0.4), 0.5);
    for (const B& b : blooms) rose(cr, b.x, b.y, b.r, kPink);
}

void draw_flower(cairo_t* cr, const Frame& f) {
    switch (f.variant) {
        case 1: flower_basket(cr, f); break;
        case 2: flower_jug(cr, f); break;
        case 3: flower_heather(cr, f); break;
        case 4: flower_marigold(cr, f); break;
        default: flower_roses(cr, f); break;
    }
}

}  // namespace

ProcGroup adventure_kitchen_pictures() {
    return {__FILE__,
            {
                {.output = "adventure/3/bg.jpg", .w = kW, .h = kH, .draw = draw_room},
                {.output = "adventure/3/river.png", .w = 400, .h = 90, .draw = draw_river},
                {.output = "adventure/3/housepart.png", .w = 120, .h = 200, .draw = draw_housepart},
                {.output = "adventure/3/cauldron.png", .w = 320, .h = 420, .draw = draw_cauldron},
                {.output = "adventure/3/fire.png", .w = kFireW, .h = 2, .draw = draw_fire, .frames = kFireH / 2, .cols = 1},
                {.output = "adventure/3/flame.png", .w = 10, .h = 1, .draw = draw_flame, .frames = 34, .cols = 1},
                {.output = "adventure/3/caul0.png", .w = 82, .h = 24, .draw = draw_caul, .variant = 0},
                {.output = "adventure/3/caul1.png", .w = 82, .h = 24, .draw = draw_caul, .variant = 1},
                {.output = "adventure/3/caul2.png", .w = 82, .h = 24, .draw = draw_caul, .variant = 2},
                {.output = "adventure/3/caul3.png", .w = 82, .h = 24, .draw = draw_caul, .variant = 3},
                {.output = "adventure/3/caul4.png", .w = 82, .h = 38, .draw = draw_caul, .variant = 4},
                {.output = "adventure/3/caul5.png", .w = 82, .h = 38, .draw = draw_caul, .variant = 5},
                {.output = "adventure/3/caul6.png", .w = 82, .h = 38, .draw = draw_caul, .variant = 6},
                {.output = "adventure/3/caul7.png", .w = 82, .h = 38, .draw = draw_caul, .variant = 7},
                {.output = "adventure/3/caulsteam0.png", .w = 80, .h = 50, .draw = draw_steam, .variant = 0},
                {.output = "adventure/3/caulsteam1.png", .w = 80, .h = 50, .draw = draw_steam, .variant = 1},
                {.output = "adventure/3/caulsteam2.png", .w = 80, .h = 50, .draw = draw_steam, .variant = 2},
                {.output = "adventure/3/caulsteam3.png", .w = 80, .h = 50, .draw = draw_steam, .variant = 3},
                {.output = "adventure/3/caulsteam4.png", .w = 80, .h = 50, .draw = draw_steam, .variant = 4},
                {.output = "adventure/3/mushroom.png", .w = 72, .h = 66, .draw = draw_mushroom},
                {.output = "adventure/3/apple1.png", .w = 24, .h = 24, .draw = draw_apple, .variant = 1},
                {.output = "adventure/3/apple2.png", .w = 24, .h = 24, .draw = draw_apple, .variant = 2},
                {.output = "adventure/3/apple3.png", .w = 24, .h = 24, .draw = draw_apple, .variant = 3},
                {.output = "adventure/3/apple4.png", .w = 24, .h = 24, .draw = draw_apple, .variant = 4},
                {.output = "adventure/3/bird1.png", .w = 50, .h = 40, .draw = draw_raven_sitting},
                {.output = "adventure/3/bird2.png", .w = 60, .h = 50, .draw = draw_raven_flying},
                {.output = "adventure/3/matchstick.png", .w = 44, .h = 14, .draw = draw_matchstick},
                {.output = "adventure/3/bucket1.png", .w = 62, .h = 80, .draw = draw_bucket, .variant = 1},
                {.output = "adventure/3/bucket2.png", .w = 62, .h = 80, .draw = draw_bucket, .variant = 2},
                {.output = "adventure/3/flower1.png", .w = 110, .h = 90, .draw = draw_flower, .variant = 1},
                {.output = "adventure/3/flower2.png", .w = 110, .h = 90, .draw = draw_flower, .variant = 2},
                {.output = "adventure/3/flower3.png", .w = 110, .h = 90, .draw = draw_flower, .variant = 3},
                {.output = "adventure/3/flower4.png", .w = 110, .h = 90, .draw = draw_flower, .variant = 4},
                {.output = "adventure/3/flower5.png", .w = 110, .h = 90, .draw = draw_flower, .variant = 5},
            }};
}

}  // namespace bake
