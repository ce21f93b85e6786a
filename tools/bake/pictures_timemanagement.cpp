// The time-management board, where the moor-folk shuffle in from the right along three
// lanes towards the low wall on the left, each wanting a few treats: the five zombies, the
// patch of ground under their feet, the lane they walk, the wish bubbles, the six treats,
// the shelf cells and the tray the player fills, the two buttons, the target ring, the wall
// and the tutorial arrow.
//
// Where things sit: a zombie (200 x 250) is drawn with its chest on (100, 180) and stands
// on row 240, facing left, towards the wall; the field (240 x 70) lies centred under its
// feet. Its wish bubble hangs 110 px below the chest with the tail pointing up at it; the
// treats on it are drawn at 0.85 of their size (about 61 px), 60 px apart, on the bubble's
// middle row, so a bubble for n treats is 60 n + 56 wide and calm and light in the middle.
// A treat is centred in its 72 px frame; a shelf cell and a tray slot are centred on the
// treat they show. Slots stack every 72 px, so the tray's wood runs from the top edge of
// a slot to the bottom and joins the next. The lane begins at the wall (its x 0) with its
// middle on the feet; the wall is drawn centred on x 450, down the whole screen.
//
// The zombies are comic and friendly, never gory: shambling moor-folk in patched and
// tattered clothes, greenish-grey skin, round eyes and a hungry grin, each told apart at
// a glance by shape as much as by colour:
//   1 tall and thin in a heather cloak, a lantern swinging from a stick;
//   2 stout in a rust-red coat and a green striped scarf, a turnip for a nose, a bobble cap;
//   3 small under a huge floppy hat, in a mustard coat;
//   4 old and bent in a grey hood, a long white beard, a cane and a lantern;
//   5 a lady in a bonnet and a rose shawl over a long teal skirt and an apron.
//
// The treats differ in shape as well as colour, and the game tints the sparkles of a
// treat in its colour: 1 a tall green bottle of nettle soup, 2 a golden wedge of cheese,
// 3 a round red apple, 4 a squat jar of bramble jam, 5 a long sky-blue fish, 6 an orange
// carrot lying aslant.
//
// The glow of a hovered shelf cell is drawn with light blending: amber light fading to
// nothing at its edges, where anything left would show as a box.
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "image.h"
#include "figure.h"
#include "paint.h"
#include "pixel_field.h"
#include "procedural.h"

namespace bake {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr Rgb kWhite{1, 1, 1};

Px px(Rgb c, double a) { return {c.r, c.g, c.b, a}; }

// ---------------------------------------------------------------------------
// Points and paths.

double angle_of(Pt a, Pt b) { return std::atan2(b.y - a.y, b.x - a.x); }

// A zig-zag from the current point to `to`: `teeth` rags hanging up to `depth` px out
// towards `out`, each a little different (the hem of a worn cloak, a pinked cloth).
void ragged_to(cairo_t* cr, Pt to, int teeth, double depth, Pt out, Dice& dice) {
    double x0 = 0, y0 = 0;
    cairo_get_current_point(cr, &x0, &y0);
    const Pt from{x0, y0};
    for (int i = 0; i < teeth; ++i) {
        const double mid = (i + dice.range(0.3, 0.7)) / teeth;
        const Pt tip = between(from, to, mid) + out * (depth * dice.range(0.5, 1.0));
        cairo_line_to(cr, tip.x, tip.y);
        const Pt notch = between(from, to, (i + 1.0) / teeth) - out * (i + 1 < teeth ? dice.range(0.0, 1.5) : 0.0);
        cairo_line_to(cr, notch.x, notch.y);
    }
}

// A sleeve from the shoulder a to the wrist b, its cuff worn to rags.
void sleeve(cairo_t* cr, Pt a, Pt b, double ra, double rb, std::uint32_t seed) {
    const double ang = angle_of(a, b);
    const Pt n = toward(ang + kPi / 2);
    Dice dice(seed);
    cairo_new_sub_path(cr);
    cairo_arc(cr, a.x, a.y, ra, ang + kPi / 2, ang + 3 * kPi / 2);
    const Pt start = b - n * rb;
    cairo_line_to(cr, start.x, start.y);
    ragged_to(cr, b + n * rb, 3, 5, toward(ang), dice);
    cairo_close_path(cr);
}

// A pointed lock (of hair, a leaf, a blade of grass) from `root` to `tip`, w wide at the root.
void lock(cairo_t* cr, Pt root, Pt tip, double w, double bend = 0.25) {
    const double ang = angle_of(root, tip), len = std::hypot(tip.x - root.x, tip.y - root.y);
    const Pt n = toward(ang + kPi / 2), mid = between(root, tip, 0.5) + n * (len * bend);
    const Pt a = root + n * w, b = root - n * w;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, a.x, a.y);
    cairo_curve_to(cr, mid.x + n.x * w, mid.y + n.y * w, tip.x, tip.y, tip.x, tip.y);
    cairo_curve_to(cr, tip.x, tip.y, mid.x - n.x * w * 0.3, mid.y - n.y * w * 0.3, b.x, b.y);
    cairo_close_path(cr);
}

// ---------------------------------------------------------------------------
// Paint.


// `shape` filled with light from the upper left falling on a body round (cx, cy) of size
// r, and inked `ink` px wide (no ink for 0).
void lit(cairo_t* cr, const PathFn& shape, const Tone& t, double cx, double cy, double r, double ink = 2.4) {
    Pattern g(cairo_pattern_create_radial(cx - 0.5 * r, cy - 0.55 * r, r * 0.05, cx - 0.1 * r, cy - 0.1 * r, r * 1.3));
    add_stop(g.get(), 0.0, t.light);
    add_stop(g.get(), 0.5, t.base);
    add_stop(g.get(), 1.0, t.dark);
    fill_with(cr, shape, g.get());
    if (ink > 0) {
        cairo_new_path(cr);
        shape(cr);
        ink_stroke(cr, ink);
    }
}

// Cloth, wood, stone: lit, then a grain, then the ink.
void textured(cairo_t* cr, const Frame& f, const PathFn& shape, const Tone& t, double cx, double cy, double r,
              std::uint32_t seed, double strength = 0.2, double ink = 2.4) {
    lit(cr, shape, t, cx, cy, r, 0);
    grain_in(cr, f, shape, strength, 5, seed);
    if (ink > 0) {
        cairo_new_path(cr);
        shape(cr);
        ink_stroke(cr, ink);
    }
}

// Overlapping parts (fingers on a palm, the fluff of a bobble) inked as one: the outlines
// at twice the width first, the fill over them, so only the outer rim of ink stays.
void lit_union(cairo_t* cr, const PathFn& shape, const Tone& t, double cx, double cy, double r, double ink = 2.0) {
    cairo_new_path(cr);
    shape(cr);
    ink_stroke(cr, 2 * ink);
    lit(cr, shape, t, cx, cy, r, 0);
}

// Bands of colour across `shape`, turned by `angle` (0: upright bands).
void stripes(cairo_t* cr, const PathFn& shape, double angle, double period, double width, Rgb c, double alpha) {
    clip_to(cr, shape);
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
    const double reach = std::hypot(x1 - x0, y1 - y0);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, (x0 + x1) / 2, (y0 + y1) / 2);
    cairo_rotate(cr, angle);
    for (double t = -reach; t < reach; t += period) cairo_rectangle(cr, t, -reach, width, 2 * reach);
    cairo_restore(cr);
    set_colour(cr, c, alpha);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Wood: lit, grain lines along the boards (`along` 0 for boards lying across, pi/2 for
// boards standing up) and a fine grain; the caller inks it.
void wood(cairo_t* cr, const Frame& f, const PathFn& shape, const Tone& t, double cx, double cy, double r, double along,
          std::uint32_t seed) {
    lit(cr, shape, t, cx, cy, r, 0);
    clip_to(cr, shape);
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
    Dice dice(seed);
    const bool across = std::abs(std::sin(along)) < 0.5;
    const double lo = across ? y0 : x0, hi = across ? y1 : x1, len0 = across ? x0 : y0, len1 = across ? x1 : y1;
    cairo_new_path(cr);
    for (double v = lo + dice.range(1, 3); v < hi; v += dice.range(2.5, 5)) {
        const double phase = dice.range(0, 6), amp = dice.range(0.4, 1.6);
        for (double u = len0; u <= len1; u += 3) {
            const double w = v + amp * std::sin(u * 0.06 + phase);
            if (u == len0) cairo_move_to(cr, across ? u : w, across ? w : u);
            else cairo_line_to(cr, across ? u : w, across ? w : u);
        }
    }
    set_colour(cr, t.dark, 0.35);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
    grain_in(cr, f, shape, 0.14, 4, seed + 1);
}

// A small iron or bronze nail head.
void nail(cairo_t* cr, double x, double y, double r, const Tone& t) {
    const PathFn head = [=](cairo_t* c) { circle(c, x, y, r); };
    lit(cr, head, t, x, y, r, 1.2);
}

const Tone kLeather{mix(pal::gold_dark, pal::parchment_shadow, 0.4), mix(pal::gold_dark, pal::ink, 0.5),
                    mix(pal::ink, pal::suit_black, 0.5)};
const Tone kWood{mix(pal::parchment_shadow, pal::amber, 0.3), mix(pal::gold_dark, pal::parchment_shadow, 0.35),
                 mix(pal::gold_dark, pal::ink, 0.6)};
const Tone kDarkWood{mix(pal::gold_dark, pal::parchment_shadow, 0.2), mix(pal::gold_dark, pal::ink, 0.45),
                     mix(pal::ink, pal::suit_black, 0.45)};
const Tone kBronze{mix(pal::gold_light, kWhite, 0.35), pal::gold, pal::gold_dark};
const Tone kIron{mix(pal::mist, kWhite, 0.3), pal::stone, mix(pal::stone, pal::suit_black, 0.6)};
const Tone kGrass{mix(pal::moor, pal::gold_light, 0.45), pal::moor, mix(pal::moor, pal::teal, 0.6)};
const Tone kParchment{pal::card_cream, pal::parchment, pal::parchment_shadow};

// ---------------------------------------------------------------------------
// The zombies' parts.

// Greenish-grey skin, leaning a little towards `tint`.
Tone skin(Rgb tint, double k) {
    const Rgb base = mix(mix(mix(mix(pal::moor, pal::stone, 0.3), pal::mist, 0.18), pal::gold_light, 0.1), tint, k);
    return {mix(mix(base, pal::mist, 0.45), pal::gold_light, 0.12), base, mix(base, pal::indigo, 0.55)};
}

// A hand reaching along `a` from the wrist: a palm, three limp fingers drooping, a thumb.
void hand(cairo_t* cr, Pt at, double a, double s, const Tone& sk) {
    const double droop = std::cos(a) < 0 ? -0.35 : 0.35;
    const PathFn shape = [=](cairo_t* c) {
        circle(c, at.x, at.y, 5.2 * s);
        for (int k = -1; k <= 1; ++k) {
            const double fa = a + droop + 0.32 * k;
            capsule(c, at, at + toward(fa) * ((10.5 - std::abs(k) * 1.5) * s), 2.5 * s, 2.1 * s);
        }
        capsule(c, at, at + toward(a - droop * 2.6) * (7 * s), 2.4 * s, 2 * s);
    };
    lit_union(cr, shape, sk, at.x, at.y, 9 * s, 1.8);
}

// An arm reaching forward: the hand first, so the ragged cuff falls over its wrist.
void arm(cairo_t* cr, const Frame& f, Pt shoulder, Pt wrist, double r0, double r1, const Tone& cloth, const Tone& sk,
         double hand_s, std::uint32_t seed) {
    const double a = angle_of(shoulder, wrist);
    hand(cr, wrist + toward(a) * (3 * hand_s), a, hand_s, sk);
    const PathFn sl = [=](cairo_t* c) { sleeve(c, shoulder, wrist, r0, r1, seed); };
    textured(cr, f, sl, cloth, shoulder.x, shoulder.y, std::hypot(wrist.x - shoulder.x, wrist.y - shoulder.y), seed,
             0.18, 2.2);
}

// A leg in its trousers, from the hip down to the boot.
void leg(cairo_t* cr, const Frame& f, Pt hip, Pt ankle, double r, const Tone& t, std::uint32_t seed) {
    const PathFn shape = [=](cairo_t* c) { capsule(c, hip, ankle, r, r); };
    textured(cr, f, shape, t, hip.x, hip.y, std::hypot(ankle.x - hip.x, ankle.y - hip.y), seed, 0.15, 2.2);
}

// A worn boot standing on row `g`, its heel at `heel` and its toe (to the left) at `toe`.
void boot(cairo_t* cr, const Frame& f, double heel, double toe, double g, double h, std::uint32_t seed) {
    const PathFn shape = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, heel, g);
        cairo_line_to(c, toe + 5, g);
        cairo_curve_to(c, toe - 1, g, toe - 1.5, g - h * 0.75, toe + 6, g - h * 0.8);
        cairo_curve_to(c, toe + 10, g - h * 0.82, heel - 13, g - h * 0.85, heel - 10, g - h);
        cairo_line_to(c, heel - 1, g - h);
        cairo_curve_to(c, heel + 1.5, g - h * 0.6, heel + 1.5, g - h * 0.3, heel, g);
        cairo_close_path(c);
    };
    textured(cr, f, shape, kLeather, (heel + toe) / 2, g - h / 2, (heel - toe) * 0.6, seed, 0.12, 2.2);
    // The sole, and a lace across the instep.
    cairo_move_to(cr, toe + 4, g - 2);
    cairo_line_to(cr, heel - 1, g - 2);
    set_colour(cr, mix(pal::ink, pal::suit_black, 0.5));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    cairo_move_to(cr, heel - 12, g - h * 0.8);
    cairo_line_to(cr, heel - 7, g - h * 0.55);
    set_colour(cr, pal::parchment_shadow, 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// A patch sewn over a hole, clipped to the garment it mends, with its stitches.
void patch(cairo_t* cr, const PathFn& garment, double cx, double cy, double w, double h, double rot, const Tone& t) {
    clip_to(cr, garment);
    const auto box = [=](cairo_t* c, double inset) {
        cairo_save(c);
        cairo_translate(c, cx, cy);
        cairo_rotate(c, rot);
        rounded_rect(c, -w / 2 + inset, -h / 2 + inset, w - 2 * inset, h - 2 * inset, 2);
        cairo_restore(c);
    };
    const PathFn shape = [=](cairo_t* c) { box(c, 0); };
    lit(cr, shape, t, cx, cy, std::max(w, h), 1.3);
    cairo_new_path(cr);
    box(cr, 2.5);
    const double dash[] = {2.2, 1.8};
    cairo_set_dash(cr, dash, 2, 0);
    set_colour(cr, mix(t.dark, pal::ink, 0.4), 0.8);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_restore(cr);
}

void ear(cairo_t* cr, double x, double y, double s, const Tone& sk) {
    const PathFn e = [=](cairo_t* c) { oval(c, x, y, 4.5 * s, 6.5 * s); };
    lit(cr, e, sk, x, y, 7 * s, 1.8);
    cairo_new_path(cr);
    cairo_arc(cr, x + 0.8 * s, y, 2.6 * s, -1.3, 1.3);
    set_colour(cr, sk.dark, 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// A round goofy eye: the tired shade round it, the eyeball, a big pupil looking ahead (left).
void eye(cairo_t* cr, double x, double y, double r) {
    oval(cr, x + 0.4, y + 0.3 * r, 1.3 * r, 1.2 * r);
    set_colour(cr, mix(pal::heather, pal::indigo, 0.4), 0.3);
    cairo_fill(cr);
    const PathFn ball = [=](cairo_t* c) { circle(c, x, y, r); };
    lit(cr, ball, {kWhite, mix(pal::card_cream, pal::gold_light, 0.25), mix(pal::parchment_deep, pal::moor, 0.3)}, x, y,
        r, 1.8);
    circle(cr, x - 0.36 * r, y + 0.08 * r, 0.46 * r);
    set_colour(cr, pal::ink);
    cairo_fill(cr);
    circle(cr, x - 0.52 * r, y - 0.1 * r, 0.17 * r);
    set_colour(cr, kWhite, 0.95);
    cairo_fill(cr);
}

// An open hungry grin from (x0, y) to (x1, y), `depth` deep: two teeth and a tongue.
void grin(cairo_t* cr, double x0, double x1, double y, double depth) {
    const double w = x1 - x0;
    const PathFn mouth = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, x0, y - 1);
        cairo_curve_to(c, x0 + 0.3 * w, y + 0.12 * depth, x0 + 0.7 * w, y + 0.1 * depth, x1, y - 0.2 * depth);
        cairo_curve_to(c, x1 - 0.05 * w, y + 0.7 * depth, x0 + 0.62 * w, y + depth, x0 + 0.32 * w, y + 0.9 * depth);
        cairo_curve_to(c, x0 + 0.1 * w, y + 0.82 * depth, x0 - 0.03 * w, y + 0.3 * depth, x0, y - 1);
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    mouth(cr);
    set_colour(cr, mix(pal::ink, pal::heather, 0.35));
    cairo_fill(cr);
    clip_to(cr, mouth);
    oval(cr, x0 + 0.52 * w, y + 0.95 * depth, 0.3 * w, 0.42 * depth);
    set_colour(cr, mix(pal::suit_red, pal::parchment, 0.45));
    cairo_fill(cr);
    rounded_rect(cr, x0 + 0.2 * w, y - 3, 0.17 * w, 0.36 * depth + 3, 1.5);
    rounded_rect(cr, x0 + 0.55 * w, y - 3, 0.15 * w, 0.3 * depth + 3, 1.5);
    set_colour(cr, pal::card_cream);
    cairo_fill_preserve(cr);
    set_colour(cr, pal::parchment_shadow);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    mouth(cr);
    ink_stroke(cr, 2.0);
}

struct Face {
    double cx, cy;         // middle of the head
    double s;              // 1 for a head some 48 px across
    Rgb brow;              // colour of the brows
    double brow_w = 2.2;   // and their weight
    bool lashes = false;
    bool nose = true;
    double mouth = 1;   // width of the grin, 1 a wide one
};

// Eyes set towards the front of the head (the zombie looks left), raised brows, a nose and
// the grin below it.
void face(cairo_t* cr, const Face& fc, const Tone& sk) {
    const double s = fc.s;
    const std::array<std::array<double, 3>, 2> eyes = {
        {{fc.cx - 11 * s, fc.cy - 3 * s, 6.3 * s}, {fc.cx + 5 * s, fc.cy - 4 * s, 7.4 * s}}};
    // A touch of heather on the cheeks.
    Pattern blush(cairo_pattern_create_radial(fc.cx - 4 * s, fc.cy + 7 * s, 0, fc.cx - 4 * s, fc.cy + 7 * s, 9 * s));
    add_stop(blush.get(), 0, mix(pal::heather, pal::suit_red, 0.3), 0.3);
    add_stop(blush.get(), 1, mix(pal::heather, pal::suit_red, 0.3), 0);
    cairo_set_source(cr, blush.get());
    circle(cr, fc.cx - 4 * s, fc.cy + 7 * s, 9 * s);
    cairo_fill(cr);
    for (const auto& [x, y, r] : eyes) {
        eye(cr, x, y, r);
        cairo_move_to(cr, x - r, y - r - 2.5 * s);
        cairo_curve_to(cr, x - 0.3 * r, y - r - 6.5 * s, x + 0.4 * r, y - r - 6 * s, x + r, y - r - 3.5 * s);
        set_colour(cr, fc.brow);
        cairo_set_line_width(cr, fc.brow_w * s);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        if (fc.lashes) {
            for (int k = 0; k < 3; ++k) {
                const double a = -kPi / 2 - 0.75 + k * 0.5;
                const Pt p0{x + r * std::cos(a), y + r * std::sin(a)};
                const Pt p1 = p0 + toward(a - 0.25) * (3.2 * s);
                cairo_move_to(cr, p0.x, p0.y);
                cairo_line_to(cr, p1.x, p1.y);
            }
            set_colour(cr, pal::ink);
            cairo_set_line_width(cr, 1.3);
            cairo_stroke(cr);
        }
    }
    if (fc.nose) {
        const double nx = fc.cx - 19 * s, ny = fc.cy + 4 * s;
        const PathFn nose = [=](cairo_t* c) { oval(c, nx, ny, 5 * s, 4.3 * s); };
        lit(cr, nose, sk, nx, ny, 6 * s, 1.8);
    }
    const double x0 = fc.cx - 19 * s;
    grin(cr, x0, x0 + 26 * s * fc.mouth, fc.cy + 10 * s, 12 * s * fc.mouth);
}

void lantern_glow(cairo_t* cr, double x, double y, double r) {
    Pattern g(cairo_pattern_create_radial(x, y, 0, x, y, r));
    add_stop(g.get(), 0, mix(pal::amber, pal::gold_light, 0.5), 0.45);
    add_stop(g.get(), 0.45, pal::amber, 0.2);
    add_stop(g.get(), 1, pal::amber, 0);
    cairo_set_source(cr, g.get());
    circle(cr, x, y, r);
    cairo_fill(cr);
}

// A lantern hanging from (x, y): its bail, a bronze cap, amber glass round a flame, a foot.
void lantern(cairo_t* cr, double x, double y, double s) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - 5 * s, y + 8 * s);
    cairo_curve_to(cr, x - 5 * s, y - 1.5 * s, x + 5 * s, y - 1.5 * s, x + 5 * s, y + 8 * s);
    ink_stroke(cr, 1.8);
    const PathFn glass = [=](cairo_t* c) { rounded_rect(c, x - 7 * s, y + 10 * s, 14 * s, 17 * s, 3 * s); };
    Pattern g(cairo_pattern_create_radial(x - 1.5 * s, y + 17 * s, 0, x, y + 18 * s, 11 * s));
    add_stop(g.get(), 0, mix(pal::gold_light, kWhite, 0.6));
    add_stop(g.get(), 0.45, pal::amber);
    add_stop(g.get(), 1, pal::ember);
    fill_with(cr, glass, g.get());
    cairo_new_path(cr);
    cairo_move_to(cr, x, y + 13 * s);
    cairo_curve_to(cr, x + 4 * s, y + 18 * s, x + 3.5 * s, y + 23 * s, x, y + 23 * s);
    cairo_curve_to(cr, x - 3.5 * s, y + 23 * s, x - 4 * s, y + 18 * s, x, y + 13 * s);
    set_colour(cr, mix(pal::gold_light, kWhite, 0.7), 0.95);
    cairo_fill(cr);
    for (const double bx : {x - 3.5 * s, x + 3.5 * s}) {
        cairo_move_to(cr, bx, y + 11 * s);
        cairo_line_to(cr, bx, y + 26 * s);
    }
    set_colour(cr, pal::ink, 0.55);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    cairo_new_path(cr);
    glass(cr);
    ink_stroke(cr, 1.8);
    const PathFn cap = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, x - 8.5 * s, y + 11 * s);
        cairo_line_to(c, x + 8.5 * s, y + 11 * s);
        cairo_line_to(c, x + 4.5 * s, y + 5 * s);
        cairo_line_to(c, x - 4.5 * s, y + 5 * s);
        cairo_close_path(c);
    };
    lit(cr, cap, kBronze, x, y + 8 * s, 9 * s, 1.6);
    const PathFn foot = [=](cairo_t* c) { rounded_rect(c, x - 8.5 * s, y + 26 * s, 17 * s, 4.5 * s, 1.5 * s); };
    lit(cr, foot, kBronze, x, y + 28 * s, 9 * s, 1.6);
}

void hair_locks(cairo_t* cr, std::initializer_list<std::array<double, 5>> locks, const Tone& t) {
    const PathFn shape = [&](cairo_t* c) {
        for (const auto& [rx, ry, tx, ty, w] : locks) lock(c, {rx, ry}, {tx, ty}, w);
    };
    lit_union(cr, shape, t, 95, 20, 20, 1.6);
}

// ---------------------------------------------------------------------------
// 1: tall and thin in a heather cloak, a lantern swinging from a stick held out in front.

void zombie_tall(cairo_t* cr, const Frame& f) {
    const Tone sk = skin(pal::mist, 0.1);
    const Tone cloak = tone_of(mix(mix(pal::heather, pal::indigo, 0.2), pal::stone, 0.15), 0.4, 0.5);
    const Tone cape = tone_of(mix(pal::heather, pal::mist, 0.3), 0.35, 0.5);
    const Tone trousers = tone_of(mix(pal::stone, pal::indigo, 0.35), 0.35, 0.5);
    const Tone hair = tone_of(mix(pal::ink, pal::stone, 0.35), 0.3, 0.4);
    lantern_glow(cr, 30, 52, 24);
    arm(cr, f, {114, 96}, {62, 132}, 7, 6, cloak, sk, 1.0, 5101);
    leg(cr, f, {112, 196}, {113, 230}, 5.5, trousers, 5102);
    leg(cr, f, {90, 196}, {85, 230}, 5.5, trousers, 5103);
    boot(cr, f, 122, 99, 240, 13, 5104);
    boot(cr, f, 94, 67, 240, 13, 5105);
    const PathFn body = [](cairo_t* c) {
        Dice dice(5106);
        cairo_new_sub_path(c);
        cairo_move_to(c, 97, 70);
        cairo_curve_to(c, 86, 74, 78, 80, 76, 92);
        cairo_curve_to(c, 72, 130, 69, 175, 66, 212);
        ragged_to(c, {134, 212}, 7, 11, {0, 1}, dice);
        cairo_curve_to(c, 132, 170, 130, 120, 124, 92);
        cairo_curve_to(c, 120, 78, 108, 70, 97, 70);
        cairo_close_path(c);
    };
    textured(cr, f, body, cloak, 92, 120, 80, 5107, 0.22);
    patch(cr, body, 113, 172, 15, 13, 0.2, tone_of(mix(pal::moor, pal::mist, 0.2)));
    patch(cr, body, 86, 196, 12, 11, -0.25, kParchment);
    // A rope belt, knotted at the front, its ends hanging.
    cairo_move_to(cr, 70, 138);
    cairo_curve_to(cr, 90, 144, 112, 145, 131, 139);
    cairo_move_to(cr, 80, 142);
    cairo_line_to(cr, 76, 162);
    cairo_move_to(cr, 81, 142);
    cairo_line_to(cr, 86, 160);
    set_colour(cr, pal::ink);
    cairo_set_line_width(cr, 5.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    set_colour(cr, mix(pal::parchment_shadow, pal::parchment, 0.3));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    const PathFn capelet = [](cairo_t* c) {
        Dice dice(5108);
        cairo_new_sub_path(c);
        cairo_move_to(c, 97, 68);
        cairo_curve_to(c, 82, 70, 72, 80, 70, 98);
        ragged_to(c, {128, 100}, 6, 9, {0, 1}, dice);
        cairo_curve_to(c, 127, 86, 114, 70, 97, 68);
        cairo_close_path(c);
    };
    textured(cr, f, capelet, cape, 92, 80, 40, 5109, 0.2);
    const PathFn neck = [](cairo_t* c) { capsule(c, {98, 58}, {99, 74}, 6.5, 6.5); };
    lit(cr, neck, sk, 97, 66, 10, 2.0);
    ear(cr, 115, 46, 1.0, sk);
    const PathFn head = [](cairo_t* c) { oval(c, 96, 42, 21, 26); };
    lit(cr, head, sk, 96, 42, 26, 2.4);
    hair_locks(cr,
               {{86, 22, 74, 11, 2.2},
                {92, 18, 87, 4, 2.2},
                {100, 17, 107, 5, 2.2},
                {107, 20, 119, 12, 2.0},
                {113, 26, 125, 24, 2.0},
                {116, 34, 124, 45, 1.8}},
               hair);
    face(cr, {94, 46, 0.92, mix(hair.dark, pal::ink, 0.3)}, sk);
    // The stick held out in front, bent at its top, and the lantern hanging from it.
    const PathFn stick = [](cairo_t* c) {
        capsule(c, {67, 178}, {41, 38}, 2.8, 2.4);
        capsule(c, {41, 39}, {30, 33}, 2.4, 2.0);
    };
    lit_union(cr, stick, kWood, 50, 100, 70, 1.6);
    lantern(cr, 30, 34, 1.0);
    arm(cr, f, {84, 94}, {60, 112}, 7.5, 6.5, cloak, sk, 1.0, 5110);
}

// ---------------------------------------------------------------------------
// 2: stout in a brown coat and a striped scarf, a turnip for a nose, a bobble cap.

void turnip_nose(cairo_t* cr, double x, double y, double s) {
    const PathFn leaves = [=](cairo_t* c) {
        lock(c, {x + 1 * s, y - 7 * s}, {x - 4 * s, y - 17 * s}, 2.6 * s, 0.3);
        lock(c, {x + 2 * s, y - 7 * s}, {x + 7 * s, y - 16 * s}, 2.6 * s, -0.3);
    };
    lit_union(cr, leaves, kGrass, x, y - 12 * s, 8 * s, 1.4);
    const PathFn bulb = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, x, y - 9 * s);
        cairo_curve_to(c, x + 7 * s, y - 9 * s, x + 10 * s, y - 3 * s, x + 9 * s, y + 2 * s);
        cairo_curve_to(c, x + 8 * s, y + 8 * s, x + 1 * s, y + 9 * s, x - 5 * s, y + 7 * s);
        cairo_curve_to(c, x - 8 * s, y + 7 * s, x - 11 * s, y + 8 * s, x - 16 * s, y + 10 * s);
        cairo_curve_to(c, x - 12 * s, y + 5 * s, x - 10 * s, y + 3 * s, x - 9 * s, y);
        cairo_curve_to(c, x - 9 * s, y - 6 * s, x - 5 * s, y - 9 * s, x, y - 9 * s);
        cairo_close_path(c);
    };
    Pattern g(cairo_pattern_create_linear(x, y - 9 * s, x + 2 * s, y + 9 * s));
    add_stop(g.get(), 0.0, mix(pal::heather, bright(pal::heather), 0.45));
    add_stop(g.get(), 0.4, mix(pal::heather, pal::card_cream, 0.55));
    add_stop(g.get(), 0.6, pal::card_cream);
    add_stop(g.get(), 1.0, mix(pal::parchment_deep, pal::heather, 0.2));
    fill_with(cr, bulb, g.get());
    sheen(cr, bulb, x - 3 * s, y - 4 * s, 6 * s, 0.6);
    cairo_new_path(cr);
    bulb(cr);
    ink_stroke(cr, 1.8);
}

void zombie_stout(cairo_t* cr, const Frame& f) {
    const Tone sk = skin(pal::gold, 0.12);
    const Tone coat = tone_of(mix(mix(pal::suit_red, pal::gold_dark, 0.45), pal::ink, 0.15), 0.4, 0.5);
    const Tone trousers = tone_of(mix(pal::gold_dark, pal::stone, 0.4), 0.35, 0.5);
    const Tone scarf{mix(pal::moor, pal::gold_light, 0.45), mix(pal::moor, bright(pal::moor), 0.2),
                     mix(pal::moor, pal::teal, 0.6)};
    const Tone cap = tone_of(mix(pal::teal, pal::mist, 0.4), 0.4, 0.5);
    arm(cr, f, {124, 124}, {42, 156}, 10, 8, coat, sk, 1.15, 5201);
    leg(cr, f, {84, 210}, {83, 229}, 7, trousers, 5202);
    leg(cr, f, {116, 210}, {118, 229}, 7, trousers, 5203);
    boot(cr, f, 95, 58, 240, 15, 5204);
    boot(cr, f, 131, 101, 240, 15, 5205);
    const PathFn body = [](cairo_t* c) {
        Dice dice(5206);
        cairo_new_sub_path(c);
        cairo_move_to(c, 100, 96);
        cairo_curve_to(c, 132, 96, 156, 122, 156, 160);
        cairo_curve_to(c, 156, 190, 149, 206, 143, 218);
        ragged_to(c, {57, 218}, 8, 9, {0, 1}, dice);
        cairo_curve_to(c, 50, 204, 44, 186, 44, 160);
        cairo_curve_to(c, 44, 122, 68, 96, 100, 96);
        cairo_close_path(c);
    };
    textured(cr, f, body, coat, 96, 150, 70, 5207, 0.22);
    patch(cr, body, 130, 176, 18, 16, 0.15, tone_of(mix(pal::heather, pal::mist, 0.25)));
    patch(cr, body, 98, 200, 14, 12, -0.2, kParchment);
    // Where the coat closes, and its buttons.
    cairo_move_to(cr, 84, 104);
    cairo_curve_to(cr, 74, 140, 70, 180, 68, 216);
    set_colour(cr, pal::ink, 0.7);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    for (const double by : {132.0, 160.0, 188.0}) nail(cr, 80 - (by - 132) * 0.1, by, 3.6, kBronze);
    // The scarf: the end flying out behind, the end hanging in front, the wrap round the neck.
    const PathFn flying = [](cairo_t* c) {
        Dice dice(5208);
        cairo_new_sub_path(c);
        cairo_move_to(c, 124, 96);
        cairo_curve_to(c, 142, 96, 158, 102, 175, 110);
        ragged_to(c, {168, 124}, 3, 5, {0.85, 0.5}, dice);
        cairo_curve_to(c, 152, 118, 140, 114, 126, 110);
        cairo_close_path(c);
    };
    const PathFn hanging = [](cairo_t* c) {
        Dice dice(5209);
        cairo_new_sub_path(c);
        cairo_move_to(c, 70, 104);
        cairo_line_to(c, 86, 106);
        cairo_curve_to(c, 86, 124, 84, 140, 82, 150);
        ragged_to(c, {64, 148}, 4, 5, {0, 1}, dice);
        cairo_curve_to(c, 66, 136, 68, 120, 70, 104);
        cairo_close_path(c);
    };
    const PathFn wrap = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 62, 92);
        cairo_curve_to(c, 84, 102, 112, 102, 132, 92);
        cairo_curve_to(c, 136, 98, 137, 104, 134, 109);
        cairo_curve_to(c, 112, 119, 82, 119, 62, 109);
        cairo_curve_to(c, 58, 103, 58, 96, 62, 92);
        cairo_close_path(c);
    };
    const std::array<std::pair<const PathFn*, double>, 3> scarf_parts = {
        {{&flying, kPi / 2 + 0.45}, {&hanging, kPi / 2 - 0.05}, {&wrap, 0.1}}};
    for (const auto& [part, angle] : scarf_parts) {
        textured(cr, f, *part, scarf, 100, 100, 50, 5210, 0.15, 0);
        stripes(cr, *part, angle, 10, 4, pal::parchment, 0.9);
        cairo_new_path(cr);
        (*part)(cr);
        ink_stroke(cr, 2.2);
    }
    ear(cr, 119, 72, 1.15, sk);
    const PathFn head = [](cairo_t* c) { oval(c, 90, 68, 30, 26); };
    lit(cr, head, sk, 90, 68, 30, 2.4);
    // The knit cap: the crown, the ribbed band, the bobble.
    const PathFn crown = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 60, 60);
        cairo_curve_to(c, 58, 38, 78, 31, 94, 31);
        cairo_curve_to(c, 112, 31, 122, 42, 121, 60);
        cairo_close_path(c);
    };
    textured(cr, f, crown, cap, 90, 45, 30, 5211, 0.18);
    const PathFn band = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 57, 56);
        cairo_curve_to(c, 80, 48, 102, 48, 124, 54);
        cairo_line_to(c, 125, 63);
        cairo_curve_to(c, 102, 57, 80, 57, 57, 65);
        cairo_close_path(c);
    };
    lit(cr, band, tone_of(mix(pal::teal, pal::mist, 0.6), 0.4, 0.45), 90, 56, 34, 0);
    clip_to(cr, band);
    for (double x = 60; x < 125; x += 4.5) {
        cairo_move_to(cr, x, 46);
        cairo_line_to(cr, x - 1, 68);
    }
    set_colour(cr, cap.dark, 0.45);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    band(cr);
    ink_stroke(cr, 2.2);
    const PathFn bobble = [](cairo_t* c) {
        for (const auto& [bx, by, br] :
             {std::array<double, 3>{114, 30, 6}, {120, 28, 5}, {117, 23, 5}, {110, 25, 4.5}, {122, 34, 4}})
            circle(c, bx, by, br);
    };
    lit_union(cr, bobble, tone_of(mix(pal::parchment, pal::mist, 0.3), 0.4, 0.4), 116, 28, 10, 1.8);
    face(cr, {90, 66, 1.15, mix(pal::gold_dark, pal::ink, 0.5), 2.4, false, false, 1.0}, sk);
    turnip_nose(cr, 64, 73, 1.0);
    arm(cr, f, {72, 120}, {38, 130}, 10, 8, coat, sk, 1.15, 5212);
}

// ---------------------------------------------------------------------------
// 3: small under a huge floppy hat, in a mustard coat.

void zombie_small(cairo_t* cr, const Frame& f) {
    const Tone sk = skin(pal::mist, 0.25);
    const Tone coat = tone_of(mix(pal::gold, pal::gold_light, 0.35), 0.4, 0.5);
    const Tone trousers = tone_of(mix(pal::heather, pal::stone, 0.5), 0.35, 0.5);
    const Tone hat = tone_of(mix(pal::indigo, pal::mist, 0.38), 0.35, 0.5);
    arm(cr, f, {112, 150}, {74, 166}, 6, 5, coat, sk, 0.85, 5301);
    leg(cr, f, {90, 210}, {88, 230}, 4.8, trousers, 5302);
    leg(cr, f, {108, 210}, {110, 230}, 4.8, trousers, 5303);
    boot(cr, f, 97, 72, 240, 12, 5304);
    boot(cr, f, 120, 98, 240, 12, 5305);
    const PathFn body = [](cairo_t* c) {
        Dice dice(5306);
        cairo_new_sub_path(c);
        cairo_move_to(c, 98, 124);
        cairo_curve_to(c, 112, 124, 124, 136, 128, 156);
        cairo_curve_to(c, 132, 180, 136, 200, 138, 218);
        ragged_to(c, {62, 218}, 6, 9, {0, 1}, dice);
        cairo_curve_to(c, 64, 196, 68, 172, 72, 152);
        cairo_curve_to(c, 76, 136, 86, 124, 98, 124);
        cairo_close_path(c);
    };
    textured(cr, f, body, coat, 98, 160, 60, 5307, 0.22);
    patch(cr, body, 118, 190, 14, 13, 0.25, tone_of(mix(pal::moor, pal::mist, 0.25)));
    patch(cr, body, 88, 200, 10, 9, -0.2, kParchment);
    for (const double by : {150.0, 174.0}) nail(cr, 86 - (by - 150) * 0.12, by, 3.2, kDarkWood);
    ear(cr, 117, 116, 0.95, sk);
    const PathFn head = [](cairo_t* c) { oval(c, 96, 112, 22, 20); };
    lit(cr, head, sk, 96, 112, 22, 2.4);
    face(cr, {94, 113, 0.95, mix(pal::indigo, pal::ink, 0.4), 2.2, false, true, 0.78}, sk);
    // The brim's shade over the forehead.
    clip_to(cr, head);
    Pattern shade(cairo_pattern_create_linear(0, 96, 0, 108));
    add_stop(shade.get(), 0, pal::indigo, 0.5);
    add_stop(shade.get(), 1, pal::indigo, 0);
    cairo_set_source(cr, shade.get());
    cairo_paint(cr);
    cairo_restore(cr);
    // The hat: a soft crown, dented on top and slumping over to the back, a band with a
    // sprig of heather, and the wide brim drooping at both sides.
    const PathFn crown = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 58, 92);
        cairo_curve_to(c, 52, 66, 66, 42, 94, 39);
        cairo_curve_to(c, 104, 38, 110, 44, 118, 42);
        cairo_curve_to(c, 140, 38, 160, 50, 162, 68);
        cairo_curve_to(c, 163, 80, 154, 89, 142, 92);
        cairo_close_path(c);
    };
    textured(cr, f, crown, hat, 96, 56, 60, 5308, 0.22);
    patch(cr, crown, 128, 62, 16, 14, -0.3, tone_of(mix(pal::gold, pal::parchment, 0.3)));
    // Creases: the dent in the top and the fold where the crown slumps over.
    cairo_move_to(cr, 100, 42);
    cairo_curve_to(cr, 106, 50, 116, 52, 124, 47);
    cairo_move_to(cr, 146, 52);
    cairo_curve_to(cr, 150, 60, 150, 70, 146, 80);
    set_colour(cr, pal::ink, 0.6);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    const PathFn band = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 57, 80);
        cairo_curve_to(c, 84, 74, 118, 74, 143, 80);
        cairo_line_to(c, 142, 91);
        cairo_curve_to(c, 118, 85, 84, 85, 58, 91);
        cairo_close_path(c);
    };
    lit(cr, band, tone_of(mix(pal::heather, pal::suit_red, 0.2), 0.35, 0.5), 100, 84, 40, 2.0);
    // The sprig: three stems of heather tucked into the band.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const auto& [tx, ty] : {std::array<double, 2>{56, 54}, {64, 50}, {70, 56}}) {
        cairo_move_to(cr, 72, 84);
        cairo_curve_to(cr, 70, 74, tx + 4, ty + 8, tx, ty);
    }
    set_colour(cr, mix(pal::moor, pal::ink, 0.3));
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    Dice bloom(5309);
    for (const auto& [tx, ty] : {std::array<double, 2>{56, 54}, {64, 50}, {70, 56}})
        for (int k = 0; k < 4; ++k) {
            const double bx = tx + bloom.range(-1.5, 2.5) + k * 0.8, by = ty + k * 3.2;
            const PathFn bud = [=](cairo_t* c) { circle(c, bx, by, 2.2); };
            lit(cr, bud, tone_of(mix(pal::heather, bright(pal::heather), 0.5), 0.45, 0.45), bx, by, 2.5, 0.9);
        }
    const PathFn brim = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 13, 120);
        cairo_curve_to(c, 24, 98, 60, 85, 100, 86);
        cairo_curve_to(c, 140, 86, 176, 98, 187, 124);
        cairo_curve_to(c, 170, 116, 150, 104, 130, 102);
        cairo_curve_to(c, 112, 101, 98, 98, 84, 100);
        cairo_curve_to(c, 60, 102, 34, 107, 13, 120);
        cairo_close_path(c);
    };
    textured(cr, f, brim, hat, 80, 86, 90, 5310, 0.22);
    // The brim's upper face catches the light; its rim is stitched.
    cairo_move_to(cr, 22, 112);
    cairo_curve_to(cr, 38, 99, 64, 92, 100, 92);
    cairo_curve_to(cr, 134, 92, 162, 100, 179, 116);
    const double dash[] = {3, 2.4};
    cairo_set_dash(cr, dash, 2, 0);
    set_colour(cr, mix(hat.light, kWhite, 0.3), 0.75);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    arm(cr, f, {82, 146}, {56, 158}, 6, 5, coat, sk, 0.85, 5311);
}

// ---------------------------------------------------------------------------
// 4: old and bent in a grey hood, a long white beard, a cane in front and a lantern behind.

void zombie_old(cairo_t* cr, const Frame& f) {
    const Tone sk = skin(pal::moor, 0.15);
    const Tone cloak = tone_of(mix(pal::stone, pal::gold_dark, 0.32), 0.4, 0.5);
    const Tone trousers = tone_of(mix(pal::stone, pal::indigo, 0.4), 0.35, 0.5);
    const Tone beard{kWhite, mix(pal::mist, kWhite, 0.2), mix(pal::mist, pal::stone, 0.6)};
    lantern_glow(cr, 166, 168, 24);
    // The lantern swinging low from the hand behind him.
    lantern(cr, 166, 146, 0.95);
    arm(cr, f, {138, 104}, {160, 136}, 7, 6, cloak, sk, 0.95, 5401);
    leg(cr, f, {90, 208}, {85, 230}, 5, trousers, 5402);
    leg(cr, f, {118, 208}, {120, 230}, 5, trousers, 5403);
    boot(cr, f, 94, 67, 240, 12, 5404);
    boot(cr, f, 130, 105, 240, 12, 5405);
    const PathFn body = [](cairo_t* c) {
        Dice dice(5406);
        cairo_new_sub_path(c);
        cairo_move_to(c, 72, 94);
        cairo_curve_to(c, 66, 120, 63, 170, 61, 220);
        ragged_to(c, {154, 220}, 8, 10, {0, 1}, dice);
        cairo_curve_to(c, 158, 180, 160, 130, 150, 96);
        cairo_curve_to(c, 144, 70, 124, 48, 100, 44);
        cairo_curve_to(c, 84, 44, 76, 68, 72, 94);
        cairo_close_path(c);
    };
    textured(cr, f, body, cloak, 104, 120, 80, 5407, 0.22);
    patch(cr, body, 132, 150, 16, 15, 0.2, tone_of(mix(pal::heather, pal::mist, 0.2)));
    patch(cr, body, 92, 190, 13, 12, -0.15, tone_of(mix(pal::moor, pal::mist, 0.3)));
    patch(cr, body, 126, 196, 10, 10, 0.4, kParchment);
    const PathFn hood = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 58, 92);
        cairo_curve_to(c, 48, 70, 52, 42, 76, 32);
        cairo_curve_to(c, 96, 24, 118, 30, 128, 44);
        cairo_curve_to(c, 134, 54, 130, 70, 122, 82);
        cairo_curve_to(c, 110, 96, 80, 100, 58, 92);
        cairo_close_path(c);
    };
    textured(cr, f, hood, cloak, 92, 56, 44, 5408, 0.22);
    const PathFn head = [](cairo_t* c) { oval(c, 78, 68, 21, 22); };
    lit(cr, head, sk, 78, 68, 22, 2.4);
    face(cr, {78, 68, 0.9, beard.dark, 3.4, false, false, 0.85}, sk);
    // A big round nose, old and friendly.
    const PathFn nose = [](cairo_t* c) { oval(c, 58, 73, 6.5, 5.5); };
    lit(cr, nose, sk, 58, 73, 7, 1.8);
    // The hood's rim over his brow.
    const PathFn rim = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 55, 86);
        cairo_curve_to(c, 48, 62, 58, 40, 80, 38);
        cairo_curve_to(c, 92, 38, 101, 42, 106, 50);
        cairo_curve_to(c, 98, 47, 90, 46, 82, 47);
        cairo_curve_to(c, 66, 50, 59, 66, 61, 86);
        cairo_close_path(c);
    };
    lit(cr, rim, tone_of(mix(pal::stone, pal::parchment_shadow, 0.5), 0.4, 0.5), 70, 52, 26, 2.0);
    // The beard, falling to a point, with its waves; the moustache over the grin.
    const PathFn long_beard = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 58, 84);
        cairo_curve_to(c, 62, 93, 78, 95, 97, 82);
        cairo_curve_to(c, 99, 100, 95, 120, 87, 134);
        cairo_curve_to(c, 83, 142, 79, 148, 74, 154);
        cairo_curve_to(c, 70, 144, 64, 132, 60, 118);
        cairo_curve_to(c, 56, 106, 55, 92, 58, 84);
        cairo_close_path(c);
    };
    lit(cr, long_beard, beard, 72, 100, 40, 0);
    clip_to(cr, long_beard);
    for (const auto& [x0, x1] : {std::array<double, 2>{64, 70}, {72, 76}, {80, 80}, {88, 84}}) {
        cairo_move_to(cr, x0, 96);
        cairo_curve_to(cr, x0 - 3, 110, x1 + 3, 124, x1 - 2, 142);
    }
    set_colour(cr, beard.dark, 0.7);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    long_beard(cr);
    ink_stroke(cr, 2.2);
    const PathFn moustache = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 56, 82);
        cairo_curve_to(c, 58, 74, 70, 73, 73, 78);
        cairo_curve_to(c, 77, 72, 88, 73, 89, 81);
        cairo_curve_to(c, 83, 83, 78, 81, 74, 80);
        cairo_curve_to(c, 68, 84, 60, 85, 56, 82);
        cairo_close_path(c);
    };
    lit(cr, moustache, beard, 72, 78, 14, 1.8);
    // The cane, its crook in his hand.
    const PathFn cane = [](cairo_t* c) {
        capsule(c, {46, 126}, {41, 237}, 2.8, 2.8);
        cairo_new_sub_path(c);
        cairo_arc_negative(c, 39.5, 126, 9.3, 0, kPi);
        cairo_arc(c, 39.5, 126, 3.7, kPi, 2 * kPi);
        cairo_close_path(c);
        capsule(c, {30.2, 126}, {33.8, 126}, 2.8, 2.8);
    };
    lit_union(cr, cane, kWood, 40, 150, 60, 1.6);
    arm(cr, f, {84, 106}, {54, 124}, 7.5, 6.5, cloak, sk, 0.95, 5409);
}

// ---------------------------------------------------------------------------
// 5: a lady in a bonnet and a rose shawl, a long teal skirt and an apron.

void zombie_lady(cairo_t* cr, const Frame& f) {
    const Tone sk = skin(pal::heather, 0.1);
    const Tone dress = tone_of(mix(pal::teal, pal::mist, 0.3), 0.4, 0.5);
    const Tone shawl = tone_of(mix(mix(pal::suit_red, pal::heather, 0.45), pal::mist, 0.12), 0.4, 0.5);
    const Tone bonnet{pal::card_cream, mix(pal::parchment, pal::parchment_deep, 0.4), pal::parchment_shadow};
    const Tone ribbon = tone_of(mix(pal::heather, bright(pal::heather), 0.25), 0.4, 0.5);
    const Tone curls{pal::card_cream, mix(pal::parchment_deep, pal::amber, 0.3), pal::gold_dark};
    arm(cr, f, {112, 110}, {68, 128}, 7, 5.5, dress, sk, 0.9, 5501);
    boot(cr, f, 95, 68, 240, 11, 5502);
    boot(cr, f, 122, 100, 240, 11, 5503);
    const PathFn skirt = [](cairo_t* c) {
        Dice dice(5504);
        cairo_new_sub_path(c);
        cairo_move_to(c, 80, 136);
        cairo_line_to(c, 122, 136);
        cairo_curve_to(c, 132, 170, 150, 200, 156, 229);
        ragged_to(c, {52, 229}, 9, 8, {0, 1}, dice);
        cairo_curve_to(c, 56, 200, 72, 166, 80, 136);
        cairo_close_path(c);
    };
    textured(cr, f, skirt, dress, 100, 170, 70, 5505, 0.22);
    patch(cr, skirt, 136, 206, 15, 13, 0.3, tone_of(mix(pal::gold, pal::parchment, 0.3)));
    // Folds of the skirt.
    clip_to(cr, skirt);
    for (const auto& [x0, x1] : {std::array<double, 2>{96, 84}, {110, 112}, {120, 138}}) {
        cairo_move_to(cr, x0, 150);
        cairo_curve_to(cr, x0, 180, x1, 200, x1, 236);
    }
    set_colour(cr, dress.dark, 0.55);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
    const PathFn apron = [](cairo_t* c) {
        Dice dice(5506);
        cairo_new_sub_path(c);
        cairo_move_to(c, 80, 142);
        cairo_line_to(c, 106, 142);
        cairo_curve_to(c, 108, 170, 110, 196, 111, 214);
        ragged_to(c, {64, 216}, 5, 6, {0, 1}, dice);
        cairo_curve_to(c, 68, 190, 75, 164, 80, 142);
        cairo_close_path(c);
    };
    textured(cr, f, apron, kParchment, 88, 170, 50, 5507, 0.2, 2.0);
    patch(cr, apron, 96, 190, 11, 10, 0.2, tone_of(mix(pal::heather, pal::mist, 0.3)));
    const PathFn bodice = [](cairo_t* c) { rounded_rect(c, 78, 96, 46, 46, 14); };
    textured(cr, f, bodice, dress, 100, 112, 30, 5508, 0.18, 2.2);
    const PathFn wrap = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 70, 100);
        cairo_curve_to(c, 90, 93, 118, 93, 132, 101);
        cairo_curve_to(c, 137, 120, 129, 146, 114, 168);
        cairo_curve_to(c, 100, 150, 84, 132, 70, 118);
        cairo_curve_to(c, 66, 112, 66, 104, 70, 100);
        cairo_close_path(c);
    };
    // The shawl's fringe, then the shawl with a knitted pattern.
    Dice fringe(5509);
    for (int i = 0; i <= 12; ++i) {
        const double t = i / 12.0;
        const Pt p = t < 0.5 ? between({72, 119}, {114, 166}, t * 2) : between({114, 166}, {131, 120}, t * 2 - 1);
        const Pt q = p + toward(kPi / 2 + fringe.range(-0.3, 0.3)) * fringe.range(6, 9);
        cairo_move_to(cr, p.x, p.y);
        cairo_line_to(cr, q.x, q.y);
    }
    set_colour(cr, pal::ink);
    cairo_set_line_width(cr, 3.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    set_colour(cr, shawl.base);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    textured(cr, f, wrap, shawl, 100, 110, 44, 5510, 0.2, 0);
    stripes(cr, wrap, 0.7, 9, 1.5, shawl.light, 0.5);
    stripes(cr, wrap, -0.7, 9, 1.5, shawl.light, 0.5);
    cairo_new_path(cr);
    wrap(cr);
    ink_stroke(cr, 2.2);
    const PathFn head = [](cairo_t* c) { oval(c, 92, 66, 21, 23); };
    lit(cr, head, sk, 92, 66, 22, 2.4);
    face(cr, {92, 67, 0.9, mix(pal::gold_dark, pal::ink, 0.3), 1.8, true, true, 0.85}, sk);
    // The bonnet, round the back of her head, with a frill framing the face.
    const PathFn hood = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 64, 52);
        cairo_curve_to(c, 60, 26, 90, 10, 114, 16);
        cairo_curve_to(c, 136, 24, 142, 54, 130, 82);
        cairo_curve_to(c, 124, 92, 112, 92, 108, 84);
        cairo_curve_to(c, 116, 64, 108, 46, 88, 44);
        cairo_curve_to(c, 78, 44, 70, 48, 64, 52);
        cairo_close_path(c);
    };
    textured(cr, f, hood, bonnet, 100, 40, 44, 5511, 0.15, 0);
    // Quilted rows across the bonnet.
    clip_to(cr, hood);
    for (double k = 0; k < 5; ++k) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 100, 68, 22 + k * 8, -kPi * 0.95, -kPi * 0.02);
    }
    set_colour(cr, pal::parchment_shadow, 0.6);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    hood(cr);
    ink_stroke(cr, 2.4);
    const PathFn hair = [](cairo_t* c) {
        lock(c, {86, 46}, {72, 56}, 3.6, 0.3);
        lock(c, {92, 45}, {80, 52}, 3.2, 0.3);
    };
    lit_union(cr, hair, curls, 80, 48, 10, 1.3);
    const PathFn frill = [](cairo_t* c) {
        for (int i = 0; i <= 12; ++i) {
            const double a = -kPi * 0.93 + i * kPi * 0.07;
            circle(c, 94 + 25 * std::cos(a), 67 + 23 * std::sin(a), 3.3);
        }
    };
    lit_union(cr, frill, {kWhite, pal::card_cream, pal::parchment_deep}, 80, 48, 24, 1.3);
    // The ribbon from under the bonnet to a bow beneath her chin, its ends hanging.
    cairo_move_to(cr, 118, 86);
    cairo_curve_to(cr, 112, 94, 104, 96, 96, 96);
    set_colour(cr, pal::ink);
    cairo_set_line_width(cr, 6);
    cairo_stroke_preserve(cr);
    set_colour(cr, ribbon.base);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    const PathFn bow = [](cairo_t* c) {
        for (const double side : {-1.0, 1.0}) {
            cairo_save(c);
            cairo_translate(c, 96, 96);
            cairo_rotate(c, -side * 0.3);
            oval(c, side * 6.5, 0, 6.5, 3.8);
            cairo_restore(c);
            lock(c, {96 + side, 98}, {96 + side * 6, 112}, 2.4, side * 0.15);
        }
        circle(c, 96, 96, 3.2);
    };
    lit_union(cr, bow, ribbon, 95, 98, 10, 1.5);
    arm(cr, f, {84, 112}, {50, 122}, 7, 5.5, dress, sk, 0.9, 5512);
}

// The five, each over its soft shadow.
void draw_zombie(cairo_t* cr, const Frame& f) {
    using Paint = void (*)(cairo_t*, const Frame&);
    static constexpr std::array<Paint, 5> kZombies = {zombie_tall, zombie_stout, zombie_small, zombie_old, zombie_lady};
    const Paint paint = kZombies[static_cast<std::size_t>(std::clamp(f.variant, 1, 5) - 1)];
    with_shadow(cr, f, 5, 4, 4, 0.3, [&](cairo_t* c) { paint(c, f); });
}

// ---------------------------------------------------------------------------
// The field: the patch of ground under a walking zombie, centred on its feet: a soft dark
// shadow, trodden heather, a few scuffed clods, fading to nothing at its edges.

void draw_field(cairo_t* cr, const Frame& f) {
    const double cx = f.w / 2.0, cy = f.h / 2.0;
    field(cr, f.w, f.h, [&](double x, double y) {
        const double u = (x - cx) / 104, v = (y - cy) / 27;
        const double d = std::hypot(u, v) + (fractal_noise(x, y, 14, 3, 6101) - 0.5) * 0.25;
        const double k = std::pow(clamp01(1 - smooth(0.2, 1.0, d)), 1.5);
        const double heart = std::exp(-std::pow((x - cx) / 58, 2) - std::pow((y - cy) / 14, 2));
        return px(mix(mix(pal::indigo, pal::ink, 0.5), pal::suit_black, heart * 0.5), 0.3 * k + 0.42 * heart);
    });
    Dice dice(6102);
    // Heather pressed flat round the edge of the shadow.
    for (int i = 0; i < 7; ++i) {
        const double a = (i + dice.range(0.2, 0.8)) * 2 * kPi / 7;
        const double r = dice.range(0.5, 0.7);
        const double x = cx + 100 * r * std::cos(a), y = cy + 22 * r * std::sin(a);
        const double lean = dice.range(-0.3, 0.3) + (std::cos(a) > 0 ? 0.15 : kPi - 0.15);
        const Pt tip = Pt{x, y} + toward(lean) * dice.range(10, 15);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, tip.x, tip.y);
        set_colour(cr, mix(pal::moor, pal::ink, 0.35), 0.9);
        cairo_set_line_width(cr, 1.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        for (int k = 1; k <= 3; ++k) {
            const Pt b = between({x, y}, tip, 0.3 + 0.25 * k);
            circle(cr, b.x, b.y, 1.7);
            set_colour(cr, mix(pal::heather, bright(pal::heather), 0.35 + 0.1 * k), 0.9);
            cairo_fill(cr);
        }
    }
    // Clods kicked up by the shuffling feet, lit from the upper left.
    for (int i = 0; i < 6; ++i) {
        const double side = i % 2 ? 1 : -1;
        const double x = cx + side * dice.range(26, 66), y = cy + dice.range(-8, 10);
        const double r = dice.range(2.8, 5);
        const PathFn clod = [=](cairo_t* c) { oval(c, x, y, r * 1.25, r * 0.85); };
        lit(cr, clod,
            {mix(pal::parchment_shadow, pal::gold_dark, 0.3), mix(pal::gold_dark, pal::ink, 0.45),
             mix(pal::ink, pal::suit_black, 0.5)},
            x, y, r * 1.3, 1.2);
    }
}

// ---------------------------------------------------------------------------
// The lane: a trodden moor path, 1600 x 120, its left end at the wall, its middle on the
// zombies' feet. Muddy in the middle with worn ruts, pebbles and a puddle or two, grass
// at its edges; see-through enough that the level shows, fading out at its top and bottom
// and over the last 300 px.

constexpr int kLaneFade = 300;

double lane_edge(double x, int side, std::uint32_t seed) {
    return 60 + side * (36 + 7 * (fractal_noise(x, side * 40.0, 70, 3, seed) - 0.5));
}

double lane_fade(double x, int w) { return smooth(w, w - kLaneFade, x); }

void draw_lane(cairo_t* cr, const Frame& f) {
    constexpr std::uint32_t kSeed = 6201;
    const Rgb mud = mix(pal::gold_dark, pal::ink, 0.45);
    const Rgb dry = mix(mix(pal::parchment_shadow, pal::gold_dark, 0.3), pal::stone, 0.3);
    const Rgb grass = mix(pal::moor, pal::gold_dark, 0.25), puddle = mix(pal::indigo, pal::mist, 0.4);
    field(cr, f.w, f.h, [&](double x, double y) {
        const double top = lane_edge(x, -1, kSeed), bottom = lane_edge(x, 1, kSeed);
        const double inside = std::min(y - top, bottom - y);   // px inside the nearer edge
        double a = 0.7 * smooth(-12, 12, inside);
        const double n = cloud2(x, y, 40, kSeed + 1, 2.5), fine = fractal_noise(x, y, 3, 2, kSeed + 2);
        Rgb c = mix(mud, dry, smooth(0.35, 0.75, n));
        c = scaled(c, 0.85 + 0.3 * fine);
        // Two ruts worn by feet and carts, their far side lit.
        for (const double ry : {47.0, 73.0}) {
            const double off = y - (ry + 2.5 * std::sin(x * 0.013 + ry));
            c = mix(c, mix(pal::ink, pal::suit_black, 0.3), 0.45 * std::exp(-off * off / 8));
            c = mix(c, dry, 0.3 * std::exp(-(off - 3.5) * (off - 3.5) / 3));
        }
        // Grass creeping in from the edges.
        c = mix(c, mix(grass, pal::teal, 0.3 * n), smooth(14, 0, inside) * 0.75);
        // Puddles holding the dusk sky, lit along their far (lower right) rim.
        const auto puddles = [&](double px_, double py_) { return fractal_noise(px_ / 3, py_, 13, 3, kSeed + 3); };
        const double p = puddles(x, y);
        const double wet = smooth(0.735, 0.745, p) * smooth(6, 16, inside);
        if (wet > 0) {
            const double rim = wet * (1 - smooth(0.745, 0.76, puddles(x - 1.5, y - 1.5)));
            c = mix(c, mix(puddle, pal::indigo, 0.3 * smooth(0.75, 0.8, p)), wet);
            c = mix(c, mix(pal::mist, kWhite, 0.3), 0.6 * rim);
            a = std::max(a, 0.75 * wet);
        }
        return px(c, a * lane_fade(x, f.w));
    });
    Dice dice(kSeed + 4);
    // Pebbles.
    for (int i = 0; i < 90; ++i) {
        const double x = dice.range(6, f.w - 80), y = dice.range(38, 82), r = dice.range(1.4, 3.2);
        const double k = lane_fade(x, f.w);
        const PathFn pebble = [=](cairo_t* c) { oval(c, x, y, r * 1.3, r); };
        cairo_push_group(cr);
        lit(cr, pebble, tone_of(mix(pal::stone, pal::parchment_shadow, 0.3), 0.45, 0.5), x, y, r * 1.4, 1.0);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 0.8 * k);
    }
    // Tufts of grass and heather along both edges.
    for (int side = -1; side <= 1; side += 2)
        for (double x = dice.range(4, 20); x < f.w - 60; x += dice.range(14, 44)) {
            const double k = lane_fade(x, f.w);
            if (k <= 0.02) break;
            // Rooted on the edge, leaning over it.
            const double base = lane_edge(x, side, kSeed) + (side < 0 ? dice.range(3, 8) : dice.range(-1, 4));
            const int blades = 3 + dice.below(5);
            const bool heather = dice.next() < 0.3;
            cairo_push_group(cr);
            const PathFn tuft = [&](cairo_t* c) {
                Dice d(static_cast<std::uint32_t>(x * 7 + side * 3 + 5));
                for (int b = 0; b < blades; ++b) {
                    const double bx = x + d.range(-6, 6), lean = -kPi / 2 + d.range(-0.6, 0.6);
                    const double len = d.range(6, side < 0 ? 14 : 12);
                    lock(c, {bx, base}, Pt{bx, base} + toward(lean) * len, 1.8, d.range(-0.3, 0.3));
                }
            };
            lit_union(cr, tuft, kGrass, x, base - 6, 10, 1.0);
            if (heather)
                for (int b = 0; b < 4; ++b) {
                    const PathFn bud = [&](cairo_t* c) { circle(c, x - 4 + b * 2.6, base - 7 - (b % 2) * 3.5, 1.9); };
                    lit(cr, bud, tone_of(mix(pal::heather, bright(pal::heather), 0.4), 0.45, 0.45), x, base - 8, 3,
                        0.8);
                }
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, 0.9 * k);
        }
}

// ---------------------------------------------------------------------------
// The wish bubbles: parchment, rounded, a tail at the top middle pointing up at the
// zombie. The body runs from row 15 to row 86, its middle (where the treats sit, on row
// 46) calm and light: grain and shade keep to the rim.

constexpr double kBubbleTop = 15, kBubbleBottom = 86;

void bubble_path(cairo_t* cr, double w) {
    const double x0 = 5, x1 = w - 8, y0 = kBubbleTop, y1 = kBubbleBottom, r = 28, cx = (x0 + x1) / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x0 + r, y0);
    cairo_line_to(cr, cx - 15, y0);
    cairo_curve_to(cr, cx - 7, y0 - 1, cx - 4, y0 - 7, cx - 1.8, 3.5);
    cairo_curve_to(cr, cx - 0.6, 1.8, cx + 0.6, 1.8, cx + 1.8, 3.5);
    cairo_curve_to(cr, cx + 4, y0 - 7, cx + 7, y0 - 1, cx + 15, y0);
    cairo_line_to(cr, x1 - r, y0);
    cairo_arc(cr, x1 - r, y0 + r, r, -kPi / 2, 0);
    cairo_line_to(cr, x1, y1 - r);
    cairo_arc(cr, x1 - r, y1 - r, r, 0, kPi / 2);
    cairo_line_to(cr, x0 + r, y1);
    cairo_arc(cr, x0 + r, y1 - r, r, kPi / 2, kPi);
    cairo_line_to(cr, x0, y0 + r);
    cairo_arc(cr, x0 + r, y0 + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void draw_bubble(cairo_t* cr, const Frame& f) {
    const double w = f.w;
    const PathFn shape = [w](cairo_t* c) { bubble_path(c, w); };
    drop_shadow(cr, f.w, f.h, shape, 3, 4, 3, 0.35);
    Pattern g(cairo_pattern_create_linear(0, kBubbleTop, 0, kBubbleBottom));
    add_stop(g.get(), 0.0, mix(pal::parchment, pal::card_cream, 0.6));
    add_stop(g.get(), 0.6, pal::parchment);
    add_stop(g.get(), 1.0, mix(pal::parchment, pal::parchment_deep, 0.7));
    fill_with(cr, shape, g.get());
    // Grain and a deeper tone only in the band along the rim.
    const PathFn band = [w](cairo_t* c) {
        bubble_path(c, w);
        rounded_rect(c, 14, kBubbleTop + 8, w - 30, kBubbleBottom - kBubbleTop - 16, 20);
    };
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    grain_in(cr, f, band, 0.22, 4, 6301 + static_cast<std::uint32_t>(f.variant));
    cairo_restore(cr);
    // The rim: light along the top and left, the parchment's shadow along the bottom and right.
    clip_to(cr, shape);
    Pattern bevel(cairo_pattern_create_linear(0, 0, w * 0.15, f.h));
    add_stop(bevel.get(), 0.0, kWhite, 0.8);
    add_stop(bevel.get(), 0.4, kWhite, 0.0);
    add_stop(bevel.get(), 0.6, pal::parchment_shadow, 0.0);
    add_stop(bevel.get(), 1.0, pal::parchment_shadow, 0.9);
    cairo_new_path(cr);
    bubble_path(cr, w);
    cairo_set_source(cr, bevel.get());
    cairo_set_line_width(cr, 9);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
    // A gold line inside the ink, and the ink.
    cairo_save(cr);
    cairo_translate(cr, w / 2, (kBubbleTop + kBubbleBottom) / 2);
    cairo_scale(cr, (w - 20) / (w - 13), 0.92);
    cairo_translate(cr, -w / 2, -(kBubbleTop + kBubbleBottom) / 2);
    cairo_new_path(cr);
    bubble_path(cr, w);
    cairo_restore(cr);
    set_colour(cr, pal::gold, 0.6);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    cairo_new_path(cr);
    bubble_path(cr, w);
    ink_stroke(cr, 2.6);
}

// ---------------------------------------------------------------------------
// The six treats, frames of 72 x 72, each centred on (35, 35) with room for its shadow
// down-right, about 60 px across.

// A treat's body: its soft shadow, the fill lit from the upper left, a little grain.
void treat_body(cairo_t* cr, const Frame& f, const PathFn& shape, const Tone& t, double cx, double cy, double r,
                std::uint32_t seed) {
    drop_shadow(cr, f.w, f.h, shape, 2, 3, 2, 0.42);
    lit(cr, shape, t, cx, cy, r, 0);
    grain_in(cr, f, shape, 0.08, 5, seed);
}

void outline(cairo_t* cr, const PathFn& shape, double w = 2.4) {
    cairo_new_path(cr);
    shape(cr);
    ink_stroke(cr, w);
}

// 1: a tall green bottle of nettle soup, corked, with a label.
void treat_bottle(cairo_t* cr, const Frame& f) {
    const PathFn glass = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 30, 14.5);
        cairo_line_to(c, 40, 14.5);
        cairo_line_to(c, 40, 23);
        cairo_curve_to(c, 40, 28.5, 49, 29.5, 49, 38);
        cairo_line_to(c, 49, 59.5);
        cairo_curve_to(c, 49, 63.5, 46, 65.5, 42, 65.5);
        cairo_line_to(c, 28, 65.5);
        cairo_curve_to(c, 24, 65.5, 21, 63.5, 21, 59.5);
        cairo_line_to(c, 21, 38);
        cairo_curve_to(c, 21, 29.5, 30, 28.5, 30, 23);
        cairo_close_path(c);
    };
    const Rgb green = mix(pal::moor, bright(pal::moor), 0.6);
    treat_body(cr, f, glass, {mix(bright(pal::moor), kWhite, 0.45), green, mix(pal::moor, pal::teal, 0.5)}, 35, 40, 30,
               7101);
    // The soup inside, darker and thicker, with its surface.
    clip_to(cr, glass);
    cairo_rectangle(cr, 0, 35.5, f.w, f.h);
    Pattern soup(cairo_pattern_create_linear(21, 0, 49, 0));
    add_stop(soup.get(), 0, mix(pal::moor, bright(pal::moor), 0.45), 0.9);
    add_stop(soup.get(), 1, mix(pal::moor, pal::teal, 0.35), 0.9);
    cairo_set_source(cr, soup.get());
    cairo_fill(cr);
    oval(cr, 35, 35.5, 14, 2.2);
    set_colour(cr, mix(bright(pal::moor), pal::gold_light, 0.3));
    cairo_fill(cr);
    cairo_restore(cr);
    // The label, with a nettle leaf on it.
    const PathFn label = [](cairo_t* c) { rounded_rect(c, 24, 42, 22, 15, 2); };
    lit(cr, label, kParchment, 33, 48, 14, 1.4);
    const PathFn leaf = [](cairo_t* c) { lock(c, {29, 53.5}, {41, 45}, 3.6, 0.0); };
    lit(cr, leaf, kGrass, 34, 50, 7, 1.0);
    cairo_move_to(cr, 30, 53);
    cairo_line_to(cr, 39, 46.5);
    set_colour(cr, pal::teal, 0.7);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // Light on the glass: a long streak down the left, a glint on the shoulder.
    const PathFn streak = [](cairo_t* c) { rounded_rect(c, 24, 32, 3.2, 24, 1.6); };
    cairo_new_path(cr);
    streak(cr);
    set_colour(cr, kWhite, 0.55);
    cairo_fill(cr);
    glint_path(cr, 27, 30, 3.5, 3.5, 0.6, 0.3);
    set_colour(cr, kWhite, 0.9);
    cairo_fill(cr);
    outline(cr, glass);
    // The lip and the cork, tied down with string.
    const PathFn lip = [](cairo_t* c) { rounded_rect(c, 28.5, 12.5, 13, 5, 2); };
    lit(cr, lip, {mix(bright(pal::moor), kWhite, 0.45), green, mix(pal::moor, pal::teal, 0.5)}, 35, 14, 7, 1.6);
    const PathFn cork = [](cairo_t* c) { rounded_rect(c, 31, 5, 8, 9, 2); };
    lit(cr, cork, {mix(pal::parchment_deep, kWhite, 0.2), pal::parchment_shadow, pal::gold_dark}, 35, 9, 7, 1.6);
    cairo_move_to(cr, 30, 15.5);
    cairo_line_to(cr, 40, 14);
    set_colour(cr, pal::gold_dark);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// 2: a golden wedge of cheese, its cut face full of holes, its top catching the light.
void treat_cheese(cairo_t* cr, const Frame& f) {
    const PathFn wedge = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 5, 54);
        cairo_line_to(c, 61, 12);
        cairo_line_to(c, 64, 17);
        cairo_line_to(c, 64, 59);
        cairo_line_to(c, 25, 59);
        cairo_arc_negative(c, 20, 59, 5, 0, kPi);
        cairo_line_to(c, 8, 59);
        cairo_close_path(c);
    };
    const Tone yellow{mix(pal::gold_light, kWhite, 0.5), pal::gold_light, mix(pal::gold_light, pal::gold, 0.75)};
    treat_body(cr, f, wedge, yellow, 38, 40, 34, 7201);
    // The top face, lighter, and the rind down the back.
    const PathFn top = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 5, 54);
        cairo_line_to(c, 61, 12);
        cairo_line_to(c, 64, 17);
        cairo_line_to(c, 8, 59);
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    top(cr);
    set_colour(cr, mix(pal::gold_light, kWhite, 0.55));
    cairo_fill(cr);
    clip_to(cr, wedge);
    cairo_rectangle(cr, 59.5, 0, 10, f.h);
    set_colour(cr, mix(pal::gold, pal::amber, 0.3), 0.9);
    cairo_fill(cr);
    // Holes, shaded inside at their upper left where the rim hides the light.
    for (const auto& [hx, hy, hr] :
         {std::array<double, 3>{42, 46, 5.2}, {53, 31, 4.2}, {31, 52, 3.4}, {51, 51, 3.2}, {44, 35, 2.4}}) {
        Pattern hole(cairo_pattern_create_radial(hx - hr * 0.4, hy - hr * 0.4, 0, hx, hy, hr * 1.2));
        add_stop(hole.get(), 0, mix(pal::gold, pal::gold_dark, 0.55));
        add_stop(hole.get(), 1, mix(pal::gold_light, pal::gold, 0.5));
        cairo_set_source(cr, hole.get());
        circle(cr, hx, hy, hr);
        cairo_fill_preserve(cr);
        set_colour(cr, pal::gold_dark, 0.6);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    cairo_move_to(cr, 8, 59);
    cairo_line_to(cr, 64, 17);
    set_colour(cr, pal::ink, 0.55);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    outline(cr, wedge);
}

// 3: a round red apple with its stalk and a leaf.
void treat_apple(cairo_t* cr, const Frame& f) {
    const PathFn leaf = [](cairo_t* c) { lock(c, {37, 16}, {54, 7}, 4.6, -0.15); };
    lit(cr, leaf, kGrass, 46, 11, 10, 1.6);
    const PathFn apple = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 35, 20);
        cairo_curve_to(c, 42, 14, 57, 17, 57, 36);
        cairo_curve_to(c, 57, 52, 48, 64, 40.5, 63);
        cairo_curve_to(c, 38, 62.5, 33, 62.5, 30.5, 63);
        cairo_curve_to(c, 22.5, 64, 13, 52, 13, 36);
        cairo_curve_to(c, 13, 17, 28, 14, 35, 20);
        cairo_close_path(c);
    };
    treat_body(cr, f, apple, {mix(pal::suit_red, pal::ember, 0.6), pal::suit_red, mix(pal::suit_red, pal::ink, 0.55)},
               35, 40, 30, 7301);
    // Streaks down the skin and a blush of ember.
    clip_to(cr, apple);
    for (const double x : {19.0, 27.0, 43.0, 51.0}) {
        cairo_move_to(cr, x, 23);
        cairo_curve_to(cr, x - (35 - x) * 0.2, 36, x - (35 - x) * 0.2, 50, x, 62);
    }
    set_colour(cr, mix(pal::suit_red, pal::ink, 0.4), 0.3);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_restore(cr);
    sheen(cr, apple, 23, 30, 12, 0.75);
    glint_path(cr, 21, 29, 4, 4, 0.7, 0.3);
    set_colour(cr, kWhite, 0.95);
    cairo_fill(cr);
    outline(cr, apple);
    const PathFn stalk = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 33.5, 22);
        cairo_curve_to(c, 34, 16, 36, 12, 39, 9);
        cairo_line_to(c, 41, 10.5);
        cairo_curve_to(c, 38.5, 13, 37, 17, 37, 22);
        cairo_close_path(c);
    };
    lit(cr, stalk, kWood, 38, 14, 6, 1.4);
}

// 4: a squat jar of bramble jam, wider than it is tall, under a checked cloth tied with
// string.
void treat_jam(cairo_t* cr, const Frame& f) {
    const PathFn jar = [](cairo_t* c) { rounded_rect(c, 5, 32, 60, 25, 5); };
    const Rgb berry = mix(pal::heather, pal::suit_red, 0.08);
    const Rgb jam = mix(bright(berry), berry, 0.3);
    treat_body(cr, f, jar, {mix(bright(berry), kWhite, 0.35), jam, mix(berry, pal::indigo, 0.25)}, 35, 44, 28, 7401);
    // The label, with a bramble berry on it.
    const PathFn label = [](cairo_t* c) { rounded_rect(c, 22, 40, 26, 13, 2); };
    lit(cr, label, {kWhite, pal::card_cream, pal::parchment}, 30, 44, 16, 1.4);
    for (const auto& [bx, by] :
         {std::array<double, 2>{33, 44}, {37, 44}, {35, 47.5}, {31, 47.5}, {39, 47.5}, {35, 51}}) {
        const PathFn drupe = [=](cairo_t* c) { circle(c, bx, by, 2.2); };
        lit(cr, drupe, tone_of(mix(pal::heather, pal::indigo, 0.3), 0.5, 0.5), bx, by, 2.5, 0.6);
    }
    const PathFn sprig = [](cairo_t* c) { lock(c, {36, 42.5}, {44, 41}, 1.8, 0.2); };
    lit(cr, sprig, kGrass, 40, 42, 4, 0.8);
    // Glass: a streak down the left.
    const PathFn streak = [](cairo_t* c) { rounded_rect(c, 9.5, 39, 3.4, 14, 1.7); };
    cairo_new_path(cr);
    streak(cr);
    set_colour(cr, kWhite, 0.55);
    cairo_fill(cr);
    outline(cr, jar);
    // The cloth over the lid, flaring past the jar, its edge pinked, checked in heather.
    const PathFn cloth = [](cairo_t* c) {
        Dice dice(7402);
        cairo_new_sub_path(c);
        cairo_move_to(c, 4, 36);
        cairo_curve_to(c, 4, 24, 18, 18, 35, 18);
        cairo_curve_to(c, 52, 18, 66, 24, 66, 36);
        ragged_to(c, {4, 36}, 9, 5, {0, 1}, dice);
        cairo_close_path(c);
    };
    drop_shadow(cr, f.w, f.h, cloth, 1, 2, 2, 0.35);
    lit(cr, cloth, {kWhite, pal::card_cream, pal::parchment}, 30, 22, 30, 0);
    const Rgb check = mix(pal::heather, bright(pal::heather), 0.45);
    stripes(cr, cloth, 0, 7, 3.2, check, 0.6);
    stripes(cr, cloth, kPi / 2, 7, 3.2, check, 0.6);
    outline(cr, cloth, 2.2);
    cairo_move_to(cr, 7, 32);
    cairo_curve_to(cr, 24, 35, 46, 35, 63, 32);
    set_colour(cr, pal::ink);
    cairo_set_line_width(cr, 3.4);
    cairo_stroke_preserve(cr);
    set_colour(cr, mix(pal::parchment, pal::stone, 0.4));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

// 5: a long sky-blue fish, swimming left, its tail forked.
constexpr Rgb kSky = mix(bright(pal::teal), bright(pal::indigo), 0.5);

void treat_fish(cairo_t* cr, const Frame& f) {
    const Tone blue{mix(kSky, kWhite, 0.5), mix(kSky, pal::mist, 0.2), mix(kSky, pal::indigo, 0.5)};
    const Tone fin{mix(kSky, kWhite, 0.2), mix(kSky, pal::indigo, 0.25), mix(kSky, pal::indigo, 0.6)};
    const PathFn dorsal = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 22, 28);
        cairo_curve_to(c, 26, 16, 38, 13, 47, 17);
        cairo_curve_to(c, 44, 21, 44, 25, 46, 30);
        cairo_close_path(c);
    };
    lit(cr, dorsal, fin, 34, 22, 14, 2.0);
    const PathFn body = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 5, 37);
        cairo_curve_to(c, 11, 25, 30, 21, 43, 25);
        cairo_curve_to(c, 50, 27, 54, 31, 57, 34);
        cairo_line_to(c, 66, 22);
        cairo_curve_to(c, 65, 30, 62, 34, 61, 37);
        cairo_curve_to(c, 62, 40, 65, 45, 66, 52);
        cairo_line_to(c, 57, 40);
        cairo_curve_to(c, 52, 45, 44, 50, 33, 50);
        cairo_curve_to(c, 19, 50, 9, 45, 5, 37);
        cairo_close_path(c);
    };
    treat_body(cr, f, body, blue, 32, 36, 30, 7501);
    clip_to(cr, body);
    // A pale belly, rows of scales, stripes on the tail.
    oval(cr, 30, 49, 24, 7);
    set_colour(cr, mix(pal::mist, kWhite, 0.4), 0.6);
    cairo_fill(cr);
    for (double y = 29; y < 48; y += 5.5)
        for (double x = 26 + std::fmod(y, 2) * 3; x < 54; x += 6) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, 3.2, -kPi / 2, kPi / 2);
        }
    set_colour(cr, mix(kSky, pal::indigo, 0.55), 0.35);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    for (const double t : {0.3, 0.6}) {
        cairo_move_to(cr, 59, 37);
        cairo_line_to(cr, 66, 22 + t * 10);
        cairo_move_to(cr, 59, 37);
        cairo_line_to(cr, 66, 52 - t * 10);
    }
    set_colour(cr, mix(kSky, pal::indigo, 0.6), 0.45);
    cairo_stroke(cr);
    cairo_restore(cr);
    sheen(cr, body, 24, 29, 12, 0.55);
    outline(cr, body);
    // The gill, a side fin, the eye and the mouth.
    cairo_new_path(cr);
    cairo_arc(cr, 12, 37, 10, -0.8, 0.9);
    set_colour(cr, mix(kSky, pal::indigo, 0.6), 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    const PathFn side_fin = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 26, 40);
        cairo_curve_to(c, 31, 40, 36, 43, 37, 47);
        cairo_curve_to(c, 32, 47, 28, 45, 26, 40);
        cairo_close_path(c);
    };
    lit(cr, side_fin, fin, 31, 43, 6, 1.4);
    const PathFn eye_ball = [](cairo_t* c) { circle(c, 14, 33, 3.8); };
    lit(cr, eye_ball, {kWhite, pal::card_cream, pal::mist}, 14, 33, 4, 1.4);
    circle(cr, 13.2, 33.2, 1.9);
    set_colour(cr, pal::ink);
    cairo_fill(cr);
    circle(cr, 12.6, 32.4, 0.7);
    set_colour(cr, kWhite);
    cairo_fill(cr);
    cairo_move_to(cr, 6, 38);
    cairo_line_to(cr, 10, 39);
    set_colour(cr, pal::ink);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
}

// 6: an orange carrot lying aslant, its leaves up at the right.
void treat_carrot(cairo_t* cr, const Frame& f) {
    const PathFn leaves = [](cairo_t* c) {
        lock(c, {50, 23}, {44, 5}, 3.4, 0.2);
        lock(c, {52, 22}, {59, 3}, 3.6, -0.1);
        lock(c, {54, 24}, {67, 12}, 3.4, -0.2);
    };
    lit_union(cr, leaves, kGrass, 56, 12, 14, 1.6);
    const Pt top{50, 26}, tip{9, 63};
    const PathFn body = [=](cairo_t* c) { capsule(c, top, tip, 11, 1.5); };
    const Tone orange{mix(pal::amber, pal::gold_light, 0.4), mix(pal::ember, pal::amber, 0.3),
                      mix(pal::ember, pal::suit_red, 0.45)};
    treat_body(cr, f, body, orange, 34, 40, 30, 7601);
    // Rings across the root, and its light along the upper left.
    clip_to(cr, body);
    const double a = angle_of(top, tip);
    const Pt n = toward(a + kPi / 2);
    for (const double t : {0.18, 0.33, 0.48, 0.62, 0.76}) {
        const Pt p = between(top, tip, t);
        const double half = 11 * (1 - t) + 1.5 * t;
        const Pt p0 = p + n * (half * 0.9), p1 = p + n * (half * 0.1);
        cairo_move_to(cr, p0.x, p0.y);
        cairo_line_to(cr, p1.x, p1.y);
    }
    set_colour(cr, mix(pal::ember, pal::suit_red, 0.6), 0.6);
    cairo_set_line_width(cr, 1.3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
    const Pt s0 = between(top, tip, 0.1) - n * 6, s1 = between(top, tip, 0.6) - n * 2.5;
    cairo_move_to(cr, s0.x, s0.y);
    cairo_line_to(cr, s1.x, s1.y);
    set_colour(cr, kWhite, 0.55);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
    outline(cr, body);
}

void draw_items(cairo_t* cr, const Frame& f) {
    using Paint = void (*)(cairo_t*, const Frame&);
    static constexpr std::array<Paint, 6> kTreats = {treat_bottle, treat_cheese, treat_apple,
                                                     treat_jam,    treat_fish,   treat_carrot};
    kTreats[static_cast<std::size_t>(std::clamp(f.index, 0, 5))](cr, f);
}

// ---------------------------------------------------------------------------
// The shelf: a wooden cell seen from the front, the treat sitting on its front board.

void draw_sourcecell(cairo_t* cr, const Frame& f) {
    const PathFn box = [](cairo_t* c) { rounded_rect(c, 4, 3, 139, 70, 8); };
    drop_shadow(cr, f.w, f.h, box, 2, 3, 2, 0.4);
    wood(cr, f, box, kWood, 40, 20, 110, 0, 6401);
    // The dark back of the cell: upright boards in shade, darkest under the top board.
    const PathFn inside = [](cairo_t* c) { rounded_rect(c, 14, 11, 120, 52, 4); };
    wood(cr, f, inside, kDarkWood, 60, 30, 80, kPi / 2, 6402);
    clip_to(cr, inside);
    for (double x = 44; x < 134; x += 30) {
        cairo_move_to(cr, x, 11);
        cairo_line_to(cr, x, 63);
    }
    set_colour(cr, mix(pal::ink, pal::suit_black, 0.5), 0.7);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_restore(cr);
    inner_shadow(cr, f, inside, 0.6, 4);
    cairo_new_path(cr);
    inside(cr);
    ink_stroke(cr, 1.8);
    // The front board the treat stands on, its top edge catching the light.
    const PathFn lip = [](cairo_t* c) { rounded_rect(c, 4, 58, 139, 15, 6); };
    drop_shadow(cr, f.w, f.h, lip, 0, -2, 2, 0.45);
    wood(cr, f, lip, kWood, 40, 58, 90, 0, 6403);
    cairo_move_to(cr, 10, 60.5);
    cairo_line_to(cr, 138, 60.5);
    set_colour(cr, mix(pal::gold_light, kWhite, 0.3), 0.6);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_new_path(cr);
    lip(cr);
    ink_stroke(cr, 2.0);
    cairo_new_path(cr);
    box(cr);
    ink_stroke(cr, 2.6);
    for (const auto& [x, y] : {std::array<double, 2>{9.5, 8.5}, {137.5, 8.5}, {10.5, 65.5}, {136.5, 65.5}})
        nail(cr, x, y, 2.2, kIron);
}

// A warm glow for the hovered cell, drawn with light blending at low alpha: amber light,
// brightest round the cell's rim, fading to nothing before the edges.
double rounded_box_distance(double x, double y, double cx, double cy, double hx, double hy, double r) {
    const double qx = std::abs(x - cx) - (hx - r), qy = std::abs(y - cy) - (hy - r);
    return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - r;
}

void draw_sourceglow(cairo_t* cr, const Frame& f) {
    field(cr, f.w, f.h, [&](double x, double y) {
        const double d = rounded_box_distance(x, y, f.w / 2.0, f.h / 2.0, 72, 38, 12);
        const double rim = std::exp(-d * d / 30);
        const double k = (d < 0 ? 0.45 + 0.55 * rim : rim) * smooth(0, 5, std::min({x, y, f.w - x, f.h - y}));
        return px(mix(pal::amber, mix(pal::gold_light, kWhite, 0.4), rim * 0.6), clamp01(k));
    });
}

// ---------------------------------------------------------------------------
// A place of the serving tray: dark wood running through from top to bottom between two
// raised rails, and a round plate. Slots stack every 72 px, so the boards and the rails
// join into one tray; only a faint joint marks where one place meets the next.

void draw_slot(cairo_t* cr, const Frame& f) {
    const double period = f.h;
    field(cr, f.w, f.h, [&](double x, double y) {
        if (x < 3 || x > f.w - 3) return Px{};
        // Boards standing up the tray: the grain waves along y and repeats every slot.
        const double a = 2 * kPi * y / period;
        const double wave = 1.4 * std::sin(a + x * 0.21) + 0.8 * std::sin(2 * a + x * 0.07);
        const double grain = 0.5 + 0.5 * std::sin((x + wave) * 1.3 + 2 * std::sin(x * 0.17));
        const bool rail = x < 13 || x > f.w - 13;
        Rgb c = rail ? mix(kWood.base, kWood.light, 0.25) : mix(kDarkWood.base, kDarkWood.dark, 0.2);
        c = mix(c, rail ? kWood.dark : kDarkWood.dark, 0.3 * grain);
        // Light from the left across each rail's rounded top.
        if (rail) {
            const double u = x < 13 ? (x - 3) / 10 : (x - (f.w - 13)) / 10;
            c = mix(c, kWood.light, 0.45 * smooth(0.5, 0.1, u));
            c = mix(c, kWood.dark, 0.5 * smooth(0.55, 1.0, u));
        } else {
            // The floor darkens under the left rail's shadow.
            c = mix(c, pal::suit_black, 0.45 * smooth(19, 13, x));
        }
        // The joint to the next place.
        c = mix(c, pal::suit_black, 0.35 * (smooth(1.2, 0, y) + smooth(f.h - 1.2, f.h, y)));
        return px(c, 1);
    });
    for (const double x : {3.5, 13.0, f.w - 13.0, f.w - 3.5}) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, f.h);
    }
    set_colour(cr, pal::ink);
    cairo_set_line_width(cr, 2.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_stroke(cr);
    // The plate: a cream rim round a shallow well.
    const double cx = f.w / 2.0, cy = f.h / 2.0;
    const PathFn plate = [=](cairo_t* c) { circle(c, cx, cy, 30); };
    drop_shadow(cr, f.w, f.h, plate, 3, 4, 3, 0.5);
    lit(cr, plate, {kWhite, pal::card_cream, mix(pal::parchment_deep, pal::parchment_shadow, 0.4)}, cx, cy, 30, 0);
    const PathFn well = [=](cairo_t* c) { circle(c, cx + 0.5, cy + 0.5, 21); };
    Pattern w(cairo_pattern_create_radial(cx + 4, cy + 5, 2, cx, cy, 22));
    add_stop(w.get(), 0, pal::card_cream);
    add_stop(w.get(), 0.7, pal::parchment);
    add_stop(w.get(), 1, pal::parchment_deep);
    fill_with(cr, well, w.get());
    inner_shadow(cr, f, well, 0.25, 3);
    cairo_new_path(cr);
    well(cr);
    set_colour(cr, pal::parchment_shadow, 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 26, kPi * 1.05, kPi * 1.45);
    set_colour(cr, kWhite, 0.85);
    cairo_set_line_width(cr, 2.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    outline(cr, plate, 2.2);
}

// ---------------------------------------------------------------------------
// The buttons.

// Clears the tray: a wooden board with a big red cross painted on it.
void draw_deletebutton(cairo_t* cr, const Frame& f) {
    const PathFn board = [](cairo_t* c) { rounded_rect(c, 5, 5, 97, 50, 12); };
    drop_shadow(cr, f.w, f.h, board, 2, 3, 2, 0.45);
    wood(cr, f, board, kWood, 30, 14, 80, 0, 6501);
    // The joint between its two boards.
    cairo_move_to(cr, 8, 30.5);
    cairo_line_to(cr, 100, 30.5);
    set_colour(cr, kWood.dark, 0.8);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    clip_to(cr, board);
    Pattern bevel(cairo_pattern_create_linear(0, 5, 30, 60));
    add_stop(bevel.get(), 0, kWhite, 0.55);
    add_stop(bevel.get(), 0.45, kWhite, 0);
    add_stop(bevel.get(), 0.6, pal::ink, 0);
    add_stop(bevel.get(), 1, pal::ink, 0.55);
    cairo_new_path(cr);
    board(cr);
    cairo_set_source(cr, bevel.get());
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    cairo_restore(cr);
    outline(cr, board, 2.6);
    for (const auto& [x, y] : {std::array<double, 2>{13, 13}, {95, 13}, {13, 47}, {95, 47}}) nail(cr, x, y, 2.4, kIron);
    const PathFn cross = [](cairo_t* c) {
        capsule(c, {42, 18}, {66, 42}, 6.2, 6.2);
        capsule(c, {66, 18}, {42, 42}, 6.2, 6.2);
    };
    drop_shadow(cr, f.w, f.h, cross, 2, 3, 2, 0.45);
    lit_union(cr, cross, {mix(pal::ember, pal::suit_red, 0.3), pal::suit_red, mix(pal::suit_red, pal::ink, 0.55)}, 54,
              30, 18, 2.2);
    cairo_move_to(cr, 40, 20.5);
    cairo_line_to(cr, 50, 30.5);
    cairo_move_to(cr, 64, 20.5);
    cairo_line_to(cr, 58, 26.5);
    set_colour(cr, kWhite, 0.5);
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Throws the order: a round bronze-rimmed button, a flame on dark wood in the middle.
void draw_firebutton(cairo_t* cr, const Frame& f) {
    const double c = 46;
    const PathFn rim = [=](cairo_t* k) { circle(k, c, c, 41); };
    drop_shadow(cr, f.w, f.h, rim, 3, 4, 3, 0.45);
    Pattern bronze(cairo_pattern_create_linear(c - 40, c - 40, c + 40, c + 40));
    add_stop(bronze.get(), 0, mix(pal::gold_light, kWhite, 0.3));
    add_stop(bronze.get(), 0.45, pal::gold);
    add_stop(bronze.get(), 1, mix(pal::gold_dark, pal::ink, 0.3));
    fill_with(cr, rim, bronze.get());
    grain_in(cr, f, rim, 0.12, 4, 6601);
    const PathFn face_disc = [=](cairo_t* k) { circle(k, c, c, 32); };
    lit(cr, face_disc,
        {mix(pal::gold_dark, pal::ember, 0.35), mix(pal::gold_dark, pal::ink, 0.5),
         mix(pal::ink, pal::suit_black, 0.5)},
        c, c, 32, 0);
    inner_shadow(cr, f, face_disc, 0.55, 3);
    cairo_new_path(cr);
    face_disc(cr);
    ink_stroke(cr, 2.0);
    for (int i = 0; i < 8; ++i) {
        const double a = kPi / 8 + i * kPi / 4;
        nail(cr, c + 36.5 * std::cos(a), c + 36.5 * std::sin(a), 2.3, kBronze);
    }
    outline(cr, rim, 2.6);
    soft_glow(cr, c, c + 2, 26, pal::amber, 0.45, {0.4, 0.5, 0.7, 0.2});
    const PathFn flame = [=](cairo_t* k) {
        cairo_new_sub_path(k);
        cairo_move_to(k, c - 2, c - 26);
        cairo_curve_to(k, c + 4, c - 16, c + 17, c - 8, c + 16, c + 6);
        cairo_curve_to(k, c + 15, c + 17, c + 7, c + 22, c, c + 22);
        cairo_curve_to(k, c - 9, c + 22, c - 16, c + 15, c - 16, c + 5);
        cairo_curve_to(k, c - 16, c - 4, c - 10, c - 8, c - 8, c - 16);
        cairo_curve_to(k, c - 5, c - 12, c - 4, c - 8, c - 5, c - 4);
        cairo_curve_to(k, c - 1, c - 10, c + 1, c - 18, c - 2, c - 26);
        cairo_close_path(k);
    };
    Pattern fire(cairo_pattern_create_linear(c, c - 26, c, c + 22));
    add_stop(fire.get(), 0, pal::amber);
    add_stop(fire.get(), 0.6, pal::ember);
    add_stop(fire.get(), 1, mix(pal::ember, pal::suit_red, 0.5));
    fill_with(cr, flame, fire.get());
    const PathFn heart = [=](cairo_t* k) {
        cairo_new_sub_path(k);
        cairo_move_to(k, c + 1, c - 6);
        cairo_curve_to(k, c + 6, c + 1, c + 9, c + 6, c + 8, c + 11);
        cairo_curve_to(k, c + 7, c + 16, c + 3, c + 18, c, c + 18);
        cairo_curve_to(k, c - 5, c + 18, c - 8, c + 14, c - 8, c + 10);
        cairo_curve_to(k, c - 8, c + 4, c - 3, c + 1, c + 1, c - 6);
        cairo_close_path(k);
    };
    Pattern core(cairo_pattern_create_linear(c, c - 6, c, c + 18));
    add_stop(core.get(), 0, mix(pal::gold_light, kWhite, 0.3));
    add_stop(core.get(), 1, mix(pal::gold_light, kWhite, 0.75));
    fill_with(cr, heart, core.get());
    outline(cr, flame, 2.4);
}

// ---------------------------------------------------------------------------
// The target over a zombie that can be served: a golden ring with four ticks pointing in,
// open in the middle so the zombie shows, in a soft glow.

void draw_target(cairo_t* cr, const Frame& f) {
    const double c = f.w / 2.0;
    constexpr double kOuter = 66, kInner = 57;
    Pattern glow(cairo_pattern_create_radial(c, c, 44, c, c, 84));
    add_stop(glow.get(), 0, pal::amber, 0);
    add_stop(glow.get(), 0.42, pal::gold_light, 0.5);
    add_stop(glow.get(), 0.65, pal::amber, 0.22);
    add_stop(glow.get(), 1, pal::amber, 0);
    cairo_set_source(cr, glow.get());
    cairo_paint(cr);
    const PathFn ring = [=](cairo_t* k) {
        circle(k, c, c, kOuter);
        cairo_new_sub_path(k);
        cairo_arc_negative(k, c, c, kInner, 2 * kPi, 0);
        cairo_close_path(k);
    };
    const PathFn ticks = [=](cairo_t* k) {
        for (int i = 0; i < 4; ++i) {
            const double a = i * kPi / 2;
            const Pt u = toward(a), n = toward(a + kPi / 2);
            const Pt base = Pt{c, c} + u * (kInner + 2), tip = Pt{c, c} + u * 40;
            cairo_new_sub_path(k);
            cairo_move_to(k, base.x + n.x * 7, base.y + n.y * 7);
            cairo_line_to(k, tip.x, tip.y);
            cairo_line_to(k, base.x - n.x * 7, base.y - n.y * 7);
            cairo_close_path(k);
        }
    };
    const PathFn all = [&](cairo_t* k) {
        ring(k);
        ticks(k);
    };
    drop_shadow(cr, f.w, f.h, all, 2, 3, 2, 0.4);
    Pattern gold(cairo_pattern_create_linear(c - kOuter, c - kOuter, c + kOuter, c + kOuter));
    add_stop(gold.get(), 0, mix(pal::gold_light, kWhite, 0.45));
    add_stop(gold.get(), 0.45, pal::gold_light);
    add_stop(gold.get(), 0.7, pal::gold);
    add_stop(gold.get(), 1, pal::gold_dark);
    cairo_new_path(cr);
    ticks(cr);
    ink_stroke(cr, 4.4);
    cairo_new_path(cr);
    ticks(cr);
    cairo_set_source(cr, gold.get());
    cairo_fill(cr);
    fill_with(cr, ring, gold.get());
    // A bright line round the ring's middle.
    cairo_new_path(cr);
    cairo_arc(cr, c, c, (kOuter + kInner) / 2, kPi * 0.9, kPi * 1.6);
    set_colour(cr, kWhite, 0.7);
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    outline(cr, ring, 2.2);
}

// ---------------------------------------------------------------------------
// The defence line: a low dry-stone wall of the moor running down the screen, 150 x 1000,
// centred on x 450. Courses of grey stones with dark chinks between them, moss on some,
// heather at its foot on both sides, a big capstone at each end; shade and a cast shadow
// on its right.

void stone_path(cairo_t* cr, double x0, double y0, double x1, double y1, std::uint32_t seed) {
    Dice d(seed);
    const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, rx = (x1 - x0) / 2, ry = (y1 - y0) / 2;
    std::array<Pt, 10> p{};
    for (std::size_t i = 0; i < p.size(); ++i) {
        const double a = 2 * kPi * i / p.size() + d.range(-0.12, 0.12);
        // A squarish outline: a superellipse, nudged a little.
        const double ca = std::cos(a), sa = std::sin(a);
        const double k = 1 / std::pow(std::pow(std::abs(ca), 3) + std::pow(std::abs(sa), 3), 1 / 3.0);
        p[i] = {cx + rx * ca * k * d.range(0.9, 1.0), cy + ry * sa * k * d.range(0.88, 1.0)};
    }
    cairo_new_sub_path(cr);
    smooth_closed(cr, p, 0.9);
}

void draw_line(cairo_t* cr, const Frame& f) {
    constexpr double kLeft = 24, kRight = 122;
    constexpr std::uint32_t kSeed = 6701;
    const auto edge = [](double y, int side) {
        return (side < 0 ? kLeft : kRight) + side * 3 * (fractal_noise(y, side * 50.0, 40, 2, kSeed) - 0.5);
    };
    const PathFn mass = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, edge(12, -1), 12);
        for (double y = 12; y <= f.h - 12; y += 8) cairo_line_to(c, edge(y, -1), y);
        for (double y = f.h - 12; y >= 12; y -= 8) cairo_line_to(c, edge(y, 1), y);
        cairo_close_path(c);
    };
    drop_shadow(cr, f.w, f.h, mass, 7, 5, 5, 0.42);
    // The chinks: the dark inside of the wall between the stones.
    cairo_new_path(cr);
    mass(cr);
    set_colour(cr, mix(pal::indigo, pal::ink, 0.5));
    cairo_fill(cr);
    Dice dice(kSeed + 1);
    const Tone moss{mix(pal::moor, pal::gold_light, 0.5), mix(pal::moor, pal::gold_light, 0.15), pal::moor};
    const auto lay = [&](double x0, double y0, double x1, double y1, std::uint32_t seed) {
        const double shade = dice.range(-0.12, 0.12), warm = dice.range(0, 0.25);
        const Rgb base = mix(mix(pal::stone, warm > 0.12 ? pal::parchment_shadow : pal::mist, warm),
                             shade < 0 ? pal::indigo : kWhite, std::abs(shade));
        const Tone t{mix(base, kWhite, 0.4), base, mix(base, pal::indigo, 0.55)};
        const PathFn stone = [=](cairo_t* c) { stone_path(c, x0, y0, x1, y1, seed); };
        textured(cr, f, stone, t, (x0 + x1) / 2, (y0 + y1) / 2, std::max(x1 - x0, y1 - y0) * 0.6, seed, 0.25, 1.8);
        if (dice.next() < 0.4) {
            // Moss on its upper left, where the damp and the light settle.
            clip_to(cr, stone);
            const double mx = x0 + (x1 - x0) * dice.range(0.1, 0.5), my = y0 + (y1 - y0) * dice.range(0.1, 0.35);
            const double mr = dice.range(6, 12);
            for (int i = 0; i < 5; ++i) {
                const PathFn clump = [&](cairo_t* c) {
                    circle(c, mx + dice.range(-mr, mr), my + dice.range(-mr * 0.4, mr * 0.4), dice.range(2.5, 5));
                };
                lit(cr, clump, moss, mx, my, mr, 0);
            }
            cairo_restore(cr);
        }
    };
    // A big capstone at each end, courses of two or three stones between.
    lay(kLeft - 6, 8, kRight + 6, 54, kSeed + 2);
    double y = 56;
    int course = 0;
    while (y < f.h - 58) {
        const double h = std::min(dice.range(22, 34), f.h - 58 - y);
        const int n = (course++ % 2) ? 3 : 2;
        double x = edge(y + h / 2, -1) - 2;
        const double right = edge(y + h / 2, 1) + 2;
        for (int i = 0; i < n; ++i) {
            const double share = (right - x) / (n - i);
            const double x1 = i + 1 == n ? right : x + share * dice.range(0.8, 1.2);
            lay(x + 1, y + 1, x1 - 1, y + h - 1, kSeed + 10 + static_cast<std::uint32_t>(course * 4 + i));
            x = x1;
        }
        y += h;
    }
    lay(kLeft - 6, f.h - 56, kRight + 6, f.h - 9, kSeed + 3);
    // Shade over the right side of the wall, away from the light.
    clip_to(cr, mass);
    Pattern shade(cairo_pattern_create_linear(kLeft, 0, kRight, 0));
    add_stop(shade.get(), 0, kWhite, 0.12);
    add_stop(shade.get(), 0.45, kWhite, 0);
    add_stop(shade.get(), 0.6, pal::indigo, 0);
    add_stop(shade.get(), 1, pal::indigo, 0.35);
    cairo_set_source(cr, shade.get());
    cairo_paint(cr);
    cairo_restore(cr);
    // Heather and grass at the foot of the wall.
    for (int side = -1; side <= 1; side += 2)
        for (double ty = dice.range(70, 120); ty < f.h - 70; ty += dice.range(60, 140)) {
            const double bx = edge(ty, side);
            const PathFn tuft = [&](cairo_t* c) {
                Dice d(static_cast<std::uint32_t>(ty * 3 + side + 7));
                for (int b = 0; b < 5; ++b) {
                    const double by = ty + d.range(-7, 7);
                    const double lean = (side < 0 ? kPi : 0) + d.range(-0.7, 0.7);
                    lock(c, {bx - side * 3, by}, Pt{bx - side * 3, by} + toward(lean) * d.range(9, 14), 1.8,
                         d.range(-0.3, 0.3));
                }
            };
            lit_union(cr, tuft, kGrass, bx, ty, 12, 1.0);
            if (dice.next() < 0.6)
                for (int b = 0; b < 5; ++b) {
                    const double hx = bx + side * dice.range(3, 10), hy = ty + dice.range(-7, 7);
                    const PathFn bud = [=](cairo_t* c) { circle(c, hx, hy, 2.1); };
                    lit(cr, bud, tone_of(mix(pal::heather, bright(pal::heather), 0.4), 0.45, 0.45), hx, hy, 2.5, 0.9);
                }
        }
}

// ---------------------------------------------------------------------------
// The tutorial arrow: bold, light gold with an ink rim and a soft shadow, pointing right
// (the game turns it).

void draw_arrow(cairo_t* cr, const Frame& f) {
    const PathFn arrow = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 14, 22);
        cairo_line_to(c, 64, 22);
        cairo_line_to(c, 64, 8);
        cairo_line_to(c, 110, 33);
        cairo_line_to(c, 64, 58);
        cairo_line_to(c, 64, 44);
        cairo_line_to(c, 14, 44);
        cairo_curve_to(c, 8, 44, 7, 22, 14, 22);
        cairo_close_path(c);
    };
    drop_shadow(cr, f.w, f.h, arrow, 4, 4, 3, 0.4);
    Pattern g(cairo_pattern_create_linear(0, 8, 0, 58));
    add_stop(g.get(), 0, mix(pal::gold_light, kWhite, 0.55));
    add_stop(g.get(), 0.5, pal::gold_light);
    add_stop(g.get(), 1, pal::gold);
    fill_with(cr, arrow, g.get());
    clip_to(cr, arrow);
    Pattern bevel(cairo_pattern_create_linear(30, 8, 60, 58));
    add_stop(bevel.get(), 0, kWhite, 0.6);
    add_stop(bevel.get(), 0.45, kWhite, 0);
    add_stop(bevel.get(), 0.6, pal::gold_dark, 0);
    add_stop(bevel.get(), 1, pal::gold_dark, 0.6);
    cairo_new_path(cr);
    arrow(cr);
    cairo_set_source(cr, bevel.get());
    cairo_set_line_width(cr, 7);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
    outline(cr, arrow, 3.0);
}

}   // namespace

ProcGroup timemanagement_pictures() {
    return {__FILE__,
            {
                {.output = "timemanagement/zombie1.png", .w = 200, .h = 250, .draw = draw_zombie, .variant = 1},
                {.output = "timemanagement/zombie2.png", .w = 200, .h = 250, .draw = draw_zombie, .variant = 2},
                {.output = "timemanagement/zombie3.png", .w = 200, .h = 250, .draw = draw_zombie, .variant = 3},
                {.output = "timemanagement/zombie4.png", .w = 200, .h = 250, .draw = draw_zombie, .variant = 4},
                {.output = "timemanagement/zombie5.png", .w = 200, .h = 250, .draw = draw_zombie, .variant = 5},
                {.output = "timemanagement/field.png", .w = 240, .h = 70, .draw = draw_field},
                {.output = "timemanagement/lane.png", .w = 1600, .h = 120, .draw = draw_lane},
                {.output = "timemanagement/bubble1.png", .w = 116, .h = 96, .draw = draw_bubble, .variant = 1},
                {.output = "timemanagement/bubble2.png", .w = 176, .h = 96, .draw = draw_bubble, .variant = 2},
                {.output = "timemanagement/bubble3.png", .w = 236, .h = 96, .draw = draw_bubble, .variant = 3},
                {.output = "timemanagement/bubble4.png", .w = 296, .h = 96, .draw = draw_bubble, .variant = 4},
                {.output = "timemanagement/bubble5.png", .w = 356, .h = 96, .draw = draw_bubble, .variant = 5},
                {.output = "timemanagement/bubble6.png", .w = 416, .h = 96, .draw = draw_bubble, .variant = 6},
                {.output = "timemanagement/items.png", .w = 72, .h = 72, .draw = draw_items, .frames = 6, .cols = 6},
                {.output = "timemanagement/sourcecell.png", .w = 150, .h = 80, .draw = draw_sourcecell},
                {.output = "timemanagement/sourceglow.png", .w = 170, .h = 100, .draw = draw_sourceglow},
                {.output = "timemanagement/slot.png", .w = 90, .h = 72, .draw = draw_slot},
                {.output = "timemanagement/deletebutton.png", .w = 110, .h = 64, .draw = draw_deletebutton},
                {.output = "timemanagement/firebutton.png", .w = 96, .h = 96, .draw = draw_firebutton},
                {.output = "timemanagement/target.png", .w = 170, .h = 170, .draw = draw_target},
                {.output = "timemanagement/line.png", .w = 150, .h = 1000, .draw = draw_line},
                {.output = "timemanagement/arrow.png", .w = 120, .h = 70, .draw = draw_arrow},
            }};
}

}   // namespace bake
