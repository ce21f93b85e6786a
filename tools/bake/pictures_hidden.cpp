// The hidden-object scenes "The village market" (1) and "The library tower" (2), the
// things hidden in them, and the pieces of the hidden-object screen: the bar the found
// things are laid in, the hint bubble and the two top corner pieces.
//
// A scene is a stack of layers, all in the 1920 x 1080 scene coordinates of the screen:
//   scene 1: bg.jpg, bg_b, things 1..8, bg_c, things 9..12, bg_d (each layer full size,
//            drawn at the centre of the screen);
//   scene 2: bg.jpg, things 1..6, bg_c, things 7..12, bg_b, things 13..14, where bg_c is
//            the reading table (kTableW x kTableH, drawn centred on (670, 674)) and bg_b the
//            end of a bookcase standing close (kCaseW x kCaseH, centred on (1606, 542)).
// The things are drawn centred on their places in positions.txt (assets/hiddenobject/<s>/),
// turned by their angle. A layer drawn after a thing may hide part of it, never most of
// it: the painting and those places are made together, so when a prop moves here, look at
// the places again (the picture test checks that at least a quarter of every thing shows).
//
// The things are small (they go into the bar at full size, 50 px apart): each sits in
// the middle of an 80 x 80 picture, about 40..60 px across, lit from the upper left, with
// an ink rim and a soft shadow so that it reads on a busy ground, and each has a shape of
// its own:
//   market:  1 brass key, 2 pear, 3 horseshoe, 4 teacup on its saucer, 5 toadstool,
//            6 hand bell, 7 wooden spoon, 8 pretzel, 9 coin purse, 10 turnip,
//            11 candle in its dish, 12 fish;
//   library: 1 quill, 2 inkpot, 3 spectacles, 4 hourglass, 5 scroll, 6 owl figurine,
//            7 dividers, 8 pocket watch, 9 acorn, 10 potion flask, 11 teapot,
//            12 chess knight, 13 clockwork mouse, 14 crystal ball.
//
// The screen's pieces: the bar (socket.png, 700 x 130, drawn with the middle of its
// bottom edge at the bottom middle of the screen) holds twelve sockets 50 px apart whose
// middles are 60 px above its bottom edge, at x 75, 125 .. 625 of the picture; the hint
// bubble (120 x 120) has its tip at the bottom middle and its round middle 60 px above;
// the left corner piece carries the two counts ("To find", "Found") on calm parchment
// from x 75 and x 462, the right one the time from 57 px right of its left edge (x 1577
// of the screen), all with the text's top at y 20.
//
// Everything is drawn from integer hashes and fixed seeds: the same code always paints the
// same pixels.
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <span>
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
constexpr Rgb kBlack{0, 0, 0};

// ---------------------------------------------------------------------------
// Points and paths.

// ---------------------------------------------------------------------------
// Paint for the small things.


const Tone kBrass{mix(pal::gold_light, kWhite, 0.4), pal::gold, mix(pal::gold_dark, pal::ink, 0.2)};
const Tone kIron{mix(pal::mist, kWhite, 0.25), mix(pal::stone, pal::mist, 0.15), mix(pal::stone, pal::suit_black, 0.6)};
const Tone kWood{mix(pal::parchment_shadow, pal::amber, 0.35), mix(pal::gold_dark, pal::parchment_shadow, 0.45),
                 mix(pal::gold_dark, pal::ink, 0.6)};
const Tone kDarkWood{mix(pal::gold_dark, pal::parchment_shadow, 0.3), mix(pal::gold_dark, pal::ink, 0.45),
                     mix(pal::ink, pal::suit_black, 0.45)};
const Tone kCream{mix(pal::card_cream, kWhite, 0.3), pal::parchment, mix(pal::parchment_shadow, pal::gold_dark, 0.2)};
const Tone kLeaf{mix(pal::moor, pal::gold_light, 0.5), mix(pal::moor, pal::gold_light, 0.12), mix(pal::moor, pal::teal, 0.6)};
const Tone kGlass{mix(pal::mist, kWhite, 0.5), mix(pal::mist, pal::teal, 0.25), mix(pal::teal, pal::indigo, 0.4)};

// A thing's body: its soft shadow down-right, the lit fill, a little grain. Overlapping
// sub-paths are inked as one (the outline at twice the width under the fill, so only its
// outer half stays); `ink` 0 leaves the ink to the caller.
void body(cairo_t* cr, const Frame& f, const PathFn& shape, const Tone& t, double cx, double cy, double r,
          std::uint32_t seed, double ink = 2.2, double grain = 0.08) {
    drop_shadow(cr, f.w, f.h, shape, 2, 3, 2, 0.42);
    if (ink > 0) {
        cairo_new_path(cr);
        shape(cr);
        ink_stroke(cr, 2 * ink);
    }
    lit(cr, shape, t, cx, cy, r);
    if (grain > 0) grain_in(cr, f, shape, grain, 5, seed);
}

// Shade laid over the lower right of `shape` (a round body turning away from the light).
void turn_away(cairo_t* cr, const PathFn& shape, double cx, double cy, double r, double alpha) {
    clip_to(cr, shape);
    Pattern p(cairo_pattern_create_radial(cx - r * 0.6, cy - r * 0.6, r * 0.9, cx - r * 0.6, cy - r * 0.6, r * 2.1));
    add_stop(p.get(), 0.0, pal::indigo, 0.0);
    add_stop(p.get(), 1.0, pal::indigo, alpha);
    cairo_set_source(cr, p.get());
    cairo_paint(cr);
    cairo_restore(cr);
}

// ---------------------------------------------------------------------------
// The market's things.

// 1: an old brass key lying across, its bow to the left, the bit hanging from the right end.
void thing_key(cairo_t* cr, const Frame& f) {
    const PathFn shape = [](cairo_t* c) {
        circle(c, 21, 39, 11);
        rounded_rect(c, 29, 36, 36, 6.5, 3);
        rounded_rect(c, 30, 33.5, 5, 11.5, 2);
        poly(c, {{53, 40}, {64.5, 40}, {64.5, 53}, {60.5, 53}, {60.5, 48.5}, {57.5, 48.5}, {57.5, 53}, {53, 53}});
    };
    body(cr, f, shape, kBrass, 38, 38, 26, 1101);
    // The hole through the bow, and a worn edge round it.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    circle(cr, 21, 39, 5);
    cairo_fill(cr);
    cairo_restore(cr);
    circle(cr, 21, 39, 5);
    ink_stroke(cr, 2);
    cairo_new_path(cr);
    cairo_arc(cr, 21, 39, 8, kPi * 0.9, kPi * 1.6);
    stroke_in(cr, 1.4, mix(pal::gold_light, kWhite, 0.5), 0.8);
    line(cr, {31, 37.5}, {62, 37.5});
    stroke_in(cr, 1.2, mix(pal::gold_light, kWhite, 0.6), 0.7);
    glint(cr, 15, 33, 3.5);
}

// 2: a ripe pear, green going gold, blushed, with its stalk and a leaf.
void thing_pear(cairo_t* cr, const Frame& f) {
    const PathFn leaf = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 41, 19);
        cairo_curve_to(c, 45, 11, 53, 9, 58, 11);
        cairo_curve_to(c, 55, 18, 48, 21, 41, 19);
        cairo_close_path(c);
    };
    body(cr, f, leaf, kLeaf, 50, 14, 9, 1201, 0, 0);
    outline(cr, leaf, 1.6);
    const PathFn pear = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 39, 20);
        cairo_curve_to(c, 45, 20, 47, 27, 48, 34);
        cairo_curve_to(c, 49, 40, 57, 45, 57, 55);
        cairo_curve_to(c, 57, 64, 49, 68, 40, 68);
        cairo_curve_to(c, 30, 68, 23, 63, 23, 55);
        cairo_curve_to(c, 23, 45, 30, 41, 31, 34);
        cairo_curve_to(c, 32, 26, 34, 20, 39, 20);
        cairo_close_path(c);
    };
    const Tone skin{mix(pal::gold_light, kWhite, 0.35), mix(pal::gold_light, pal::moor, 0.35), mix(pal::moor, pal::gold_dark, 0.5)};
    body(cr, f, pear, skin, 38, 48, 26, 1202);
    clip_to(cr, pear);
    Pattern blush(cairo_pattern_create_radial(50, 52, 1, 50, 52, 12));
    add_stop(blush.get(), 0, pal::ember, 0.45);
    add_stop(blush.get(), 1, pal::ember, 0);
    cairo_set_source(cr, blush.get());
    cairo_paint(cr);
    // Russet freckles.
    Dice d(1203);
    for (int i = 0; i < 14; ++i) {
        circle(cr, d.range(26, 54), d.range(30, 64), d.range(0.5, 1.0));
        fill_in(cr, pal::gold_dark, 0.5);
    }
    cairo_restore(cr);
    turn_away(cr, pear, 40, 50, 18, 0.35);
    sheen(cr, pear, 31, 50, 8, 0.55);
    glint(cr, 30, 48, 3);
    outline(cr, pear, 2.2);
    const PathFn stalk = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 38, 22);
        cairo_curve_to(c, 38, 17, 36, 13, 33, 10);
        cairo_line_to(c, 35, 8.5);
        cairo_curve_to(c, 39, 12, 41, 17, 41, 22);
        cairo_close_path(c);
    };
    lit(cr, stalk, kWood, 37, 14, 6);
    outline(cr, stalk, 1.4);
}

// 3: a horseshoe hung points up, for luck, with its nail holes.
void thing_horseshoe(cairo_t* cr, const Frame& f) {
    const PathFn shoe = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 17, 22);
        cairo_curve_to(c, 14, 34, 15, 46, 22, 55);
        cairo_curve_to(c, 28, 63, 52, 63, 58, 55);
        cairo_curve_to(c, 65, 46, 66, 34, 63, 22);
        cairo_line_to(c, 65, 17);
        cairo_line_to(c, 54, 17);
        cairo_line_to(c, 54.5, 22);
        cairo_curve_to(c, 57, 33, 55, 43, 51, 47);
        cairo_curve_to(c, 46, 52, 34, 52, 29, 47);
        cairo_curve_to(c, 25, 43, 23, 33, 25.5, 22);
        cairo_line_to(c, 26, 17);
        cairo_line_to(c, 15, 17);
        cairo_close_path(c);
    };
    body(cr, f, shoe, kIron, 34, 34, 30, 1301, 2.2, 0.14);
    // The groove the nails sit in, and the holes.
    cairo_new_path(cr);
    cairo_move_to(cr, 20.5, 24);
    cairo_curve_to(cr, 18.5, 36, 20, 46, 25.5, 52);
    cairo_curve_to(cr, 31, 58, 49, 58, 54.5, 52);
    cairo_curve_to(cr, 60, 46, 61.5, 36, 59.5, 24);
    stroke_in(cr, 1.3, mix(pal::stone, pal::suit_black, 0.55), 0.8);
    for (const Pt p : {Pt{20.5, 30}, Pt{21.5, 41}, Pt{27, 51}, Pt{59.5, 30}, Pt{58.5, 41}, Pt{53, 51}}) {
        rounded_rect(cr, p.x - 1.6, p.y - 2.2, 3.2, 4.4, 1);
        fill_in(cr, pal::suit_black, 0.9);
    }
    // Rust creeping up from the toe.
    clip_to(cr, shoe);
    Pattern rust(cairo_pattern_create_linear(0, 62, 0, 44));
    add_stop(rust.get(), 0, pal::ember, 0.45);
    add_stop(rust.get(), 1, pal::ember, 0);
    cairo_set_source(cr, rust.get());
    cairo_paint(cr);
    cairo_restore(cr);
    line(cr, {17.5, 24}, {17, 38});
    stroke_in(cr, 1.4, kWhite, 0.6);
    outline(cr, shoe, 2.2);
}

// 4: a teacup on its saucer, cream glaze with a heather band.
void thing_teacup(cairo_t* cr, const Frame& f) {
    const PathFn saucer = [](cairo_t* c) { oval(c, 40, 55, 24, 6.5); };
    body(cr, f, saucer, kCream, 36, 52, 22, 1401);
    oval(cr, 40, 53.5, 14, 3.2);
    fill_in(cr, pal::parchment_shadow, 0.6);
    const PathFn handle = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_arc(c, 53, 39, 8.5, -kPi * 0.55, kPi * 0.6);
        cairo_arc_negative(c, 53, 39, 4.5, kPi * 0.6, -kPi * 0.55);
        cairo_close_path(c);
    };
    body(cr, f, handle, kCream, 53, 37, 9, 1402, 1.8, 0);
    const PathFn cup = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 23, 29);
        cairo_line_to(c, 57, 29);
        cairo_curve_to(c, 57, 42, 52, 52, 40, 53);
        cairo_curve_to(c, 28, 52, 23, 42, 23, 29);
        cairo_close_path(c);
    };
    body(cr, f, cup, kCream, 36, 38, 20, 1403);
    // The band round the cup, with little dots.
    clip_to(cr, cup);
    cairo_rectangle(cr, 0, 34, 80, 6);
    fill_in(cr, mix(pal::heather, pal::suit_red, 0.15), 0.9);
    for (int i = 0; i < 6; ++i) {
        circle(cr, 25.5 + i * 6, 44.5, 1.3);
        fill_in(cr, pal::teal, 0.8);
    }
    cairo_restore(cr);
    turn_away(cr, cup, 36, 38, 16, 0.3);
    // The rim seen from above, with tea inside.
    oval(cr, 40, 29, 17, 4.2);
    fill_in(cr, mix(pal::parchment, kWhite, 0.4));
    oval(cr, 40, 29.8, 14, 2.8);
    fill_in(cr, mix(pal::ember, pal::gold_dark, 0.55));
    oval(cr, 40, 29, 17, 4.2);
    ink_stroke(cr, 1.6);
    sheen(cr, cup, 28, 36, 7, 0.7);
    outline(cr, cup, 2.2);
}

// 5: a toadstool, red cap with cream spots on a stout stem.
void thing_toadstool(cairo_t* cr, const Frame& f) {
    const PathFn stem = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 33, 40);
        cairo_curve_to(c, 32, 50, 29, 58, 30, 64);
        cairo_curve_to(c, 34, 67, 46, 67, 50, 64);
        cairo_curve_to(c, 51, 58, 48, 50, 47, 40);
        cairo_close_path(c);
    };
    body(cr, f, stem, kCream, 38, 50, 16, 1501);
    // The ring (skirt) under the cap.
    const PathFn ring = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 31, 46);
        cairo_curve_to(c, 35, 50, 45, 50, 49, 46);
        cairo_line_to(c, 48, 51);
        cairo_curve_to(c, 44, 54, 36, 54, 32, 51);
        cairo_close_path(c);
    };
    lit(cr, ring, kCream, 38, 48, 8);
    outline(cr, ring, 1.4);
    outline(cr, stem, 2.2);
    const PathFn cap = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 15, 42);
        cairo_curve_to(c, 14, 25, 28, 15, 40, 15);
        cairo_curve_to(c, 52, 15, 66, 25, 65, 42);
        cairo_curve_to(c, 55, 45, 25, 45, 15, 42);
        cairo_close_path(c);
    };
    body(cr, f, cap, {mix(pal::suit_red, pal::ember, 0.65), pal::suit_red, mix(pal::suit_red, pal::ink, 0.55)}, 38, 30,
         24, 1502);
    for (const auto& [x, y, r] : {std::array<double, 3>{28, 26, 3.2}, {41, 21, 3.6}, {53, 28, 3}, {34, 36, 2.6},
                                  {48, 37, 2.4}, {21, 35, 2}, {59, 37, 1.8}}) {
        circle(cr, x, y, r);
        fill_in(cr, mix(pal::card_cream, pal::parchment, 0.3));
        circle(cr, x, y, r);
        ink_stroke(cr, 0.8, 0.5);
    }
    sheen(cr, cap, 27, 22, 8, 0.45);
    // Gills under the brim.
    oval(cr, 40, 42.5, 23, 2.5);
    fill_in(cr, mix(pal::parchment_deep, pal::parchment_shadow, 0.4));
    outline(cr, cap, 2.2);
}

// 6: a brass hand bell with a turned wooden handle.
void thing_bell(cairo_t* cr, const Frame& f) {
    const PathFn handle = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 37, 31);
        cairo_curve_to(c, 36, 25, 35, 21, 36.5, 17);
        cairo_curve_to(c, 34, 14, 35, 9, 40, 9);
        cairo_curve_to(c, 45, 9, 46, 14, 43.5, 17);
        cairo_curve_to(c, 45, 21, 44, 25, 43, 31);
        cairo_close_path(c);
    };
    body(cr, f, handle, kDarkWood, 39, 18, 10, 1601);
    outline(cr, handle, 1.8);
    const PathFn bell = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 33, 30);
        cairo_curve_to(c, 36, 28, 44, 28, 47, 30);
        cairo_curve_to(c, 52, 34, 52, 44, 55, 52);
        cairo_curve_to(c, 57, 57, 61, 58, 61, 61);
        cairo_curve_to(c, 55, 65, 25, 65, 19, 61);
        cairo_curve_to(c, 19, 58, 23, 57, 25, 52);
        cairo_curve_to(c, 28, 44, 28, 34, 33, 30);
        cairo_close_path(c);
    };
    body(cr, f, bell, kBrass, 36, 40, 26, 1602);
    // The clapper under the mouth, and a band round the waist.
    circle(cr, 40, 66, 3.6);
    fill_in(cr, mix(pal::stone, pal::suit_black, 0.4));
    circle(cr, 40, 66, 3.6);
    ink_stroke(cr, 1.4);
    cairo_move_to(cr, 24, 57);
    cairo_curve_to(cr, 30, 60, 50, 60, 56, 57);
    stroke_in(cr, 1.4, pal::gold_dark, 0.8);
    sheen(cr, bell, 32, 42, 8, 0.65);
    line(cr, {32.5, 35}, {28.5, 54});
    stroke_in(cr, 1.6, kWhite, 0.6);
    outline(cr, bell, 2.2);
}

// 7: a wooden spoon, handle up, its bowl stained by the stew.
void thing_spoon(cairo_t* cr, const Frame& f) {
    const PathFn spoon = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 37.5, 10);
        cairo_curve_to(c, 39.5, 8.5, 42.5, 8.5, 43.5, 10.5);
        cairo_line_to(c, 42.5, 43);
        cairo_curve_to(c, 51, 46, 53, 54, 52, 61);
        cairo_curve_to(c, 51, 68, 45, 72, 40, 72);
        cairo_curve_to(c, 34, 72, 28, 68, 28, 61);
        cairo_curve_to(c, 27, 54, 30, 46, 38.5, 43);
        cairo_close_path(c);
    };
    body(cr, f, spoon, kWood, 38, 40, 34, 1701, 2.2, 0.12);
    // Grain along the handle, and the dip of the bowl.
    line(cr, {40, 13}, {40, 41});
    stroke_in(cr, 0.9, kWood.dark, 0.45);
    oval(cr, 40.5, 59, 7.5, 9);
    Pattern dip(cairo_pattern_create_radial(38, 56, 1, 40.5, 59, 10));
    add_stop(dip.get(), 0, mix(kWood.dark, pal::ink, 0.3));
    add_stop(dip.get(), 1, kWood.base);
    cairo_set_source(cr, dip.get());
    cairo_fill(cr);
    oval(cr, 43, 62, 3, 4);
    fill_in(cr, kWood.light, 0.6);
    line(cr, {39.5, 12}, {38.8, 40});
    stroke_in(cr, 1.2, kWhite, 0.35);
    outline(cr, spoon, 2.2);
}

// 8: a pretzel, glazed brown, salted: one rope looped round and its two ends twisted
// across the middle down onto the loop.
void thing_pretzel(cairo_t* cr, const Frame& f) {
    static const Pt loop_pts[] = {{40, 36}, {47, 24}, {57, 19}, {66, 27}, {66, 43}, {57, 56}, {40, 62},
                                  {23, 56}, {14, 43}, {14, 27}, {23, 19}, {33, 24}, {40, 36}};
    const auto loop = [](cairo_t* c) {
        cairo_new_path(c);
        smooth_open(c, loop_pts);
    };
    const auto arm = [](cairo_t* c, double side) {
        cairo_new_path(c);
        cairo_move_to(c, 40 - side * 9, 27);
        cairo_curve_to(c, 40 - side * 2, 34, 40 + side * 4, 42, 40 + side * 13, 55);
    };
    const Rgb crust = mix(pal::gold_dark, pal::ember, 0.3);
    const Rgb shine = mix(pal::amber, pal::gold_light, 0.4);
    // One shadow for the whole knot.
    {
        Surface s = make_surface(f.w, f.h);
        Cairo c = make_cairo(s.get());
        loop(c.get());
        stroke_in(c.get(), 9.5, kBlack);
        for (const double side : {-1.0, 1.0}) {
            arm(c.get(), side);
            stroke_in(c.get(), 9.5, kBlack);
        }
        blur(s.get(), 2);
        cairo_save(cr);
        cairo_set_source_surface(cr, s.get(), 2, 3);
        cairo_paint_with_alpha(cr, 0.42);
        cairo_restore(cr);
    }
    // The loop, then each end laid over it: ink, dough, light along the upper side.
    const auto rope = [&](const std::function<void(cairo_t*)>& path) {
        path(cr);
        stroke_in(cr, 11.5, pal::ink);
        path(cr);
        stroke_in(cr, 7.5, crust);
        cairo_save(cr);
        cairo_translate(cr, -1, -1.3);
        path(cr);
        stroke_in(cr, 3, shine, 0.8);
        cairo_restore(cr);
    };
    rope(loop);
    rope([&](cairo_t* c) { arm(c, 1); });
    rope([&](cairo_t* c) { arm(c, -1); });
    // Salt on the crust.
    Dice d(1801);
    for (int i = 0; i < 16; ++i) {
        const Pt& p = loop_pts[static_cast<std::size_t>(i % 12)];
        rounded_rect(cr, p.x + d.range(-2.5, 1.5), p.y + d.range(-2.5, 1.5), 1.8, 1.4, 0.5);
        fill_in(cr, pal::card_cream, 0.9);
    }
}

// 9: a leather coin purse drawn shut with a cord, a gold coin peeping from its neck.
void thing_purse(cairo_t* cr, const Frame& f) {
    const PathFn bag = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 31, 30);
        cairo_curve_to(c, 20, 36, 16, 48, 20, 57);
        cairo_curve_to(c, 24, 66, 56, 66, 60, 57);
        cairo_curve_to(c, 64, 48, 60, 36, 49, 30);
        cairo_close_path(c);
    };
    const Tone leather{mix(pal::ember, pal::parchment_shadow, 0.5), mix(pal::gold_dark, pal::ember, 0.35),
                       mix(pal::gold_dark, pal::ink, 0.6)};
    const PathFn coin = [](cairo_t* c) { circle(c, 48, 20, 7); };
    body(cr, f, coin, kBrass, 48, 19, 7, 1901, 1.6, 0);
    line(cr, {45, 17}, {47, 23});
    stroke_in(cr, 1, pal::gold_dark, 0.7);
    body(cr, f, bag, leather, 36, 46, 24, 1902, 2.2, 0.16);
    // The ruffled neck above the cord.
    const PathFn neck = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 31, 31);
        cairo_line_to(c, 26, 20);
        cairo_line_to(c, 31, 23);
        cairo_line_to(c, 34, 17);
        cairo_line_to(c, 38, 22);
        cairo_line_to(c, 42, 17);
        cairo_line_to(c, 45, 24);
        cairo_line_to(c, 53, 21);
        cairo_line_to(c, 49, 31);
        cairo_close_path(c);
    };
    body(cr, f, neck, leather, 38, 22, 12, 1903, 1.8, 0.1);
    // Folds and a stitched seam.
    cairo_move_to(cr, 30, 36);
    cairo_curve_to(cr, 27, 44, 28, 52, 32, 58);
    cairo_move_to(cr, 50, 36);
    cairo_curve_to(cr, 54, 44, 53, 52, 50, 58);
    stroke_in(cr, 1.1, leather.dark, 0.6);
    cairo_set_dash(cr, std::array<double, 2>{2.2, 2.2}.data(), 2, 0);
    cairo_move_to(cr, 22, 56);
    cairo_curve_to(cr, 28, 62, 52, 62, 58, 56);
    stroke_in(cr, 0.9, pal::parchment, 0.8);
    cairo_set_dash(cr, nullptr, 0, 0);
    sheen(cr, bag, 29, 43, 9, 0.4);
    // The cord, tied, its ends hanging.
    cairo_move_to(cr, 29, 31);
    cairo_curve_to(cr, 35, 34, 45, 34, 51, 31);
    stroke_in(cr, 4, pal::ink);
    cairo_move_to(cr, 29, 31);
    cairo_curve_to(cr, 35, 34, 45, 34, 51, 31);
    stroke_in(cr, 2, pal::gold_light);
    cairo_move_to(cr, 47, 32.5);
    cairo_curve_to(cr, 54, 36, 56, 42, 53, 46);
    stroke_in(cr, 3.4, pal::ink);
    cairo_move_to(cr, 47, 32.5);
    cairo_curve_to(cr, 54, 36, 56, 42, 53, 46);
    stroke_in(cr, 1.6, pal::gold_light);
}

// 10: a turnip, purple shoulders fading to cream, a thin root and a tuft of leaves.
void thing_turnip(cairo_t* cr, const Frame& f) {
    const PathFn leaves = [](cairo_t* c) {
        for (const auto& [x0, tx, ty, w] : {std::array<double, 4>{38, 25, 8, 5}, {40, 40, 5, 5.5}, {42, 56, 10, 5}}) {
            const double ang = std::atan2(ty - 26, tx - x0), nx = -std::sin(ang) * w, ny = std::cos(ang) * w;
            cairo_new_sub_path(c);
            cairo_move_to(c, x0, 28);
            cairo_curve_to(c, x0 + nx + (tx - x0) * 0.4, 26 + ny + (ty - 26) * 0.4, tx + nx * 0.6, ty + ny * 0.6, tx, ty);
            cairo_curve_to(c, tx - nx * 0.6, ty - ny * 0.6, x0 - nx + (tx - x0) * 0.4, 26 - ny + (ty - 26) * 0.4, x0 + 2,
                           28);
            cairo_close_path(c);
        }
    };
    body(cr, f, leaves, kLeaf, 40, 14, 14, 2001, 1.6, 0.1);
    for (const auto& [x0, tx, ty] : {std::array<double, 3>{39, 27, 11}, {41, 40, 8}, {42, 54, 13}}) {
        line(cr, {x0, 27}, {x0 + (tx - x0) * 0.8, 27 + (ty - 27) * 0.8});
        stroke_in(cr, 0.9, mix(pal::moor, pal::teal, 0.6), 0.7);
    }
    const PathFn root = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 40, 25);
        cairo_curve_to(c, 52, 25, 60, 34, 59, 44);
        cairo_curve_to(c, 58, 53, 49, 58, 44, 62);
        cairo_curve_to(c, 42, 65, 41.5, 69, 40.5, 73);
        cairo_line_to(c, 39.5, 73);
        cairo_curve_to(c, 38.5, 69, 38, 65, 36, 62);
        cairo_curve_to(c, 31, 58, 22, 53, 21, 44);
        cairo_curve_to(c, 20, 34, 28, 25, 40, 25);
        cairo_close_path(c);
    };
    body(cr, f, root, kCream, 36, 46, 22, 2002);
    clip_to(cr, root);
    Pattern top(cairo_pattern_create_linear(0, 24, 0, 48));
    const Rgb purple = mix(pal::heather, pal::suit_red, 0.2);
    add_stop(top.get(), 0, purple, 0.95);
    add_stop(top.get(), 0.55, mix(purple, pal::heather, 0.4), 0.8);
    add_stop(top.get(), 1, purple, 0);
    cairo_set_source(cr, top.get());
    cairo_paint(cr);
    cairo_restore(cr);
    turn_away(cr, root, 38, 44, 16, 0.3);
    sheen(cr, root, 31, 36, 8, 0.5);
    for (const double y : {50.0, 55.0}) {
        cairo_move_to(cr, 34, y);
        cairo_line_to(cr, 38, y + 1);
    }
    stroke_in(cr, 0.9, pal::parchment_shadow, 0.8);
    outline(cr, root, 2.2);
}

// 11: a candle stub in a brass dish with a ring to carry it by, alight.
void thing_candle(cairo_t* cr, const Frame& f) {
    soft_glow(cr, 38, 20, 16, pal::amber, 0.5, {0.3, 0.5, 0.6, 0.15});
    const PathFn ring = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_arc(c, 61, 56, 7, -kPi * 0.75, kPi * 0.75);
        cairo_arc_negative(c, 61, 56, 3.6, kPi * 0.75, -kPi * 0.75);
        cairo_close_path(c);
    };
    body(cr, f, ring, kBrass, 60, 54, 7, 2101, 1.6, 0);
    const PathFn dish = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 15, 56);
        cairo_curve_to(c, 16, 64, 24, 66, 38, 66);
        cairo_curve_to(c, 52, 66, 60, 64, 61, 56);
        cairo_close_path(c);
        oval(c, 38, 56, 23, 5);
    };
    body(cr, f, dish, kBrass, 32, 56, 22, 2102);
    oval(cr, 38, 56, 18, 3.4);
    fill_in(cr, pal::gold_dark, 0.55);
    const PathFn wax = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 31, 28);
        cairo_curve_to(c, 34, 26.5, 42, 26.5, 45, 28);
        cairo_line_to(c, 45, 56);
        cairo_curve_to(c, 42, 58, 34, 58, 31, 56);
        cairo_close_path(c);
    };
    body(cr, f, wax, {kWhite, mix(pal::card_cream, pal::parchment, 0.5), mix(pal::parchment_deep, pal::parchment_shadow, 0.6)},
         35, 38, 16, 2103, 2.0, 0.06);
    // Drips down the side and a pool at the foot.
    const PathFn drips = [](cairo_t* c) {
        rounded_rect(c, 33, 27, 3.2, 14, 1.6);
        rounded_rect(c, 40.5, 27, 3, 9, 1.5);
    };
    cairo_new_path(cr);
    drips(cr);
    fill_in(cr, kWhite, 0.8);
    outline(cr, wax, 2.0);
    oval(cr, 38, 28, 7, 1.6);
    fill_in(cr, pal::parchment_deep);
    line(cr, {38, 28}, {38, 23.5});
    stroke_in(cr, 1.4, pal::ink);
    // The flame.
    const PathFn flame = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 38.5, 8);
        cairo_curve_to(c, 42, 14, 44, 18, 41.5, 22.5);
        cairo_curve_to(c, 40, 25, 36, 25, 34.5, 22.5);
        cairo_curve_to(c, 32.5, 18, 35.5, 14, 38.5, 8);
        cairo_close_path(c);
    };
    Pattern fl(cairo_pattern_create_radial(38, 20, 0.5, 38, 17, 9));
    add_stop(fl.get(), 0, kWhite);
    add_stop(fl.get(), 0.4, mix(pal::gold_light, kWhite, 0.3));
    add_stop(fl.get(), 1, pal::ember);
    fill_with(cr, flame, fl.get());
    outline(cr, flame, 1.2);
}

// 12: a herring, silver and teal, lying on its side.
void thing_fish(cairo_t* cr, const Frame& f) {
    const PathFn fish = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 9, 41);
        cairo_curve_to(c, 14, 33, 26, 29, 40, 30);
        cairo_curve_to(c, 50, 31, 56, 36, 61, 39);
        cairo_line_to(c, 71, 31);
        cairo_curve_to(c, 70, 37, 69, 41, 71, 50);
        cairo_line_to(c, 61, 43);
        cairo_curve_to(c, 55, 47, 48, 51, 38, 51);
        cairo_curve_to(c, 25, 51, 14, 48, 9, 41);
        cairo_close_path(c);
        // The back fin.
        poly(c, {{31, 31}, {36, 23}, {46, 26}, {47, 31.5}});
    };
    const Tone silver{mix(pal::mist, kWhite, 0.45), mix(pal::mist, pal::stone, 0.35), mix(pal::teal, pal::indigo, 0.35)};
    body(cr, f, fish, silver, 34, 36, 26, 2201);
    clip_to(cr, fish);
    // Teal back, pale belly, a line of scales.
    Pattern back(cairo_pattern_create_linear(0, 28, 0, 42));
    add_stop(back.get(), 0, mix(pal::teal, pal::moor, 0.3), 0.85);
    add_stop(back.get(), 1, mix(pal::teal, pal::mist, 0.5), 0);
    cairo_set_source(cr, back.get());
    cairo_paint(cr);
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 2; ++j) {
            cairo_new_path(cr);
            cairo_arc(cr, 26 + i * 5.5 + j * 2.7, 36 + j * 5, 3, -kPi / 2, kPi / 2);
            stroke_in(cr, 0.8, pal::teal, 0.45);
        }
    cairo_restore(cr);
    sheen(cr, fish, 30, 42, 9, 0.45);
    outline(cr, fish, 2.2);
    // Gill, eye, mouth, tail rays.
    cairo_new_path(cr);
    cairo_move_to(cr, 21, 33.5);
    cairo_curve_to(cr, 24, 38, 24, 44, 21, 48);
    ink_stroke(cr, 1.4);
    circle(cr, 15.5, 38.5, 2.8);
    fill_in(cr, pal::card_cream);
    circle(cr, 16, 38.5, 1.5);
    fill_in(cr, pal::suit_black);
    circle(cr, 15.5, 38.5, 2.8);
    ink_stroke(cr, 1);
    line(cr, {9.5, 42}, {14, 42.5});
    ink_stroke(cr, 1.1);
    for (const double y : {36.0, 41.0, 46.0}) line(cr, {62, 41}, {69, y});
    stroke_in(cr, 0.8, pal::teal, 0.6);
}

// ---------------------------------------------------------------------------
// The library's things.

// 1: a long quill pen, the cut nib down at the left.
void thing_quill(cairo_t* cr, const Frame& f) {
    const PathFn vane = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 30, 58);
        cairo_curve_to(c, 26, 44, 34, 22, 56, 8);
        cairo_curve_to(c, 60, 12, 60, 18, 58, 22);
        cairo_line_to(c, 60, 25);
        cairo_curve_to(c, 56, 38, 46, 50, 34, 56);
        cairo_close_path(c);
    };
    body(cr, f, vane, {kWhite, mix(pal::card_cream, pal::mist, 0.4), mix(pal::stone, pal::heather, 0.4)}, 40, 30, 26,
         2301, 2.0, 0.05);
    // A heather tip and the barbs.
    clip_to(cr, vane);
    Pattern tip(cairo_pattern_create_linear(58, 10, 44, 30));
    add_stop(tip.get(), 0, pal::heather, 0.85);
    add_stop(tip.get(), 1, pal::heather, 0);
    cairo_set_source(cr, tip.get());
    cairo_paint(cr);
    for (int i = 0; i < 9; ++i) {
        const double t = 0.15 + i * 0.09;
        const Pt p{lerp(32, 56, t), lerp(56, 11, t)};
        line(cr, p, p + Pt{-7, -2 + t * 4});
        line(cr, p, p + Pt{6, 2});
    }
    stroke_in(cr, 0.7, mix(pal::stone, pal::heather, 0.4), 0.5);
    cairo_restore(cr);
    outline(cr, vane, 2.0);
    // The shaft and the inked nib.
    cairo_move_to(cr, 22, 72);
    cairo_curve_to(cr, 28, 56, 40, 32, 57, 10);
    stroke_in(cr, 4, pal::ink);
    cairo_move_to(cr, 22, 72);
    cairo_curve_to(cr, 28, 56, 40, 32, 57, 10);
    stroke_in(cr, 1.8, pal::parchment);
    line(cr, {22, 72}, {25.5, 64});
    stroke_in(cr, 2.6, pal::indigo);
}

// 2: a squat glass inkpot, dark with ink, its neck open.
void thing_inkpot(cairo_t* cr, const Frame& f) {
    const PathFn pot = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 33, 30);
        cairo_line_to(c, 47, 30);
        cairo_line_to(c, 47, 35);
        cairo_curve_to(c, 58, 37, 62, 44, 62, 52);
        cairo_curve_to(c, 62, 60, 56, 63, 40, 63);
        cairo_curve_to(c, 24, 63, 18, 60, 18, 52);
        cairo_curve_to(c, 18, 44, 22, 37, 33, 35);
        cairo_close_path(c);
    };
    const Tone ink_glass{mix(pal::teal, pal::mist, 0.45), mix(pal::indigo, pal::teal, 0.45), mix(pal::indigo, kBlack, 0.4)};
    body(cr, f, pot, ink_glass, 36, 46, 24, 2401, 2.2, 0.04);
    // A parchment label, the glass's shine.
    const PathFn label = [](cairo_t* c) { rounded_rect(c, 31, 46, 18, 10, 1.5); };
    lit(cr, label, kCream, 36, 49, 10);
    outline(cr, label, 1.2);
    line(cr, {34, 50}, {45, 50});
    line(cr, {34, 53}, {42, 53});
    stroke_in(cr, 0.8, pal::ink, 0.6);
    sheen(cr, pot, 26, 44, 8, 0.55);
    line(cr, {23, 47}, {24, 56});
    stroke_in(cr, 1.6, kWhite, 0.7);
    outline(cr, pot, 2.2);
    // The lip, and the dark ink in its mouth.
    const PathFn lip = [](cairo_t* c) { rounded_rect(c, 30.5, 26, 19, 6, 2.5); };
    lit(cr, lip, ink_glass, 38, 27, 8);
    outline(cr, lip, 1.8);
    oval(cr, 40, 27.6, 6.5, 1.6);
    fill_in(cr, mix(pal::indigo, kBlack, 0.5));
}

// 3: a pair of round spectacles with gold wire rims, folded arms hooked behind.
void thing_spectacles(cairo_t* cr, const Frame& f) {
    const auto frame_path = [](cairo_t* c) {
        cairo_new_path(c);
        circle(c, 24, 42, 12);
        circle(c, 56, 42, 12);
        cairo_move_to(c, 34, 38);
        cairo_curve_to(c, 37, 33, 43, 33, 46, 38);
        cairo_move_to(c, 12, 40);
        cairo_curve_to(c, 9, 33, 12, 27, 18, 24);
        cairo_move_to(c, 68, 40);
        cairo_curve_to(c, 71, 33, 68, 27, 62, 24);
    };
    // The lenses: faint glass with the light across them.
    for (const double x : {24.0, 56.0}) {
        const PathFn lens = [x](cairo_t* c) { circle(c, x, 42, 11); };
        Pattern g(cairo_pattern_create_linear(x - 11, 31, x + 11, 53));
        add_stop(g.get(), 0, mix(pal::mist, kWhite, 0.6), 0.75);
        add_stop(g.get(), 1, mix(pal::mist, pal::teal, 0.4), 0.5);
        fill_with(cr, lens, g.get());
        clip_to(cr, lens);
        line(cr, {x - 12, 44}, {x + 4, 28});
        stroke_in(cr, 3, kWhite, 0.65);
        line(cr, {x - 6, 52}, {x + 10, 36});
        stroke_in(cr, 1.4, kWhite, 0.5);
        cairo_restore(cr);
    }
    {
        Surface s = make_surface(f.w, f.h);
        Cairo c = make_cairo(s.get());
        frame_path(c.get());
        stroke_in(c.get(), 4.5, kBlack);
        blur(s.get(), 2);
        cairo_save(cr);
        cairo_set_source_surface(cr, s.get(), 2, 3);
        cairo_paint_with_alpha(cr, 0.4);
        cairo_restore(cr);
    }
    frame_path(cr);
    stroke_in(cr, 5, pal::ink);
    frame_path(cr);
    stroke_in(cr, 2.6, pal::gold);
    cairo_save(cr);
    cairo_translate(cr, -0.6, -0.7);
    frame_path(cr);
    stroke_in(cr, 1, pal::gold_light, 0.9);
    cairo_restore(cr);
}

// 4: an hourglass in a wooden frame, most of the sand already run down.
void thing_hourglass(cairo_t* cr, const Frame& f) {
    const PathFn glass = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 28, 17);
        cairo_line_to(c, 52, 17);
        cairo_curve_to(c, 52, 30, 43, 35, 41.5, 40);
        cairo_curve_to(c, 43, 45, 52, 50, 52, 63);
        cairo_line_to(c, 28, 63);
        cairo_curve_to(c, 28, 50, 37, 45, 38.5, 40);
        cairo_curve_to(c, 37, 35, 28, 30, 28, 17);
        cairo_close_path(c);
    };
    drop_shadow(cr, f.w, f.h, glass, 2, 3, 2, 0.35);
    Pattern g(cairo_pattern_create_linear(28, 0, 52, 0));
    add_stop(g.get(), 0, mix(pal::mist, kWhite, 0.5), 0.8);
    add_stop(g.get(), 1, mix(pal::mist, pal::teal, 0.35), 0.65);
    fill_with(cr, glass, g.get());
    // The sand: a heap below, a little left above, the falling thread.
    clip_to(cr, glass);
    const PathFn heap = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 26, 64);
        cairo_curve_to(c, 30, 56, 36, 50, 40, 49);
        cairo_curve_to(c, 44, 50, 50, 56, 54, 64);
        cairo_close_path(c);
        cairo_rectangle(c, 26, 30, 28, 12);
    };
    Pattern sand(cairo_pattern_create_linear(28, 30, 52, 64));
    add_stop(sand.get(), 0, pal::gold_light);
    add_stop(sand.get(), 1, mix(pal::gold, pal::ember, 0.4));
    fill_with(cr, heap, sand.get());
    cairo_restore(cr);
    line(cr, {40, 40}, {40, 50});
    stroke_in(cr, 1.2, pal::gold);
    line(cr, {31, 20}, {33, 31});
    stroke_in(cr, 1.8, kWhite, 0.8);
    outline(cr, glass, 1.8);
    // The frame: two turned boards and three posts.
    const PathFn posts = [](cairo_t* c) {
        rounded_rect(c, 22, 14, 4, 52, 2);
        rounded_rect(c, 54, 14, 4, 52, 2);
    };
    body(cr, f, posts, kWood, 40, 40, 30, 2501, 1.6, 0.1);
    const PathFn boards = [](cairo_t* c) {
        rounded_rect(c, 18, 9, 44, 7, 3);
        rounded_rect(c, 18, 64, 44, 7, 3);
    };
    body(cr, f, boards, kDarkWood, 36, 30, 30, 2502, 1.8, 0.12);
}

// 5: a rolled scroll tied with a red ribbon.
void thing_scroll(cairo_t* cr, const Frame& f) {
    const PathFn roll = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 15, 31);
        cairo_line_to(c, 63, 29);
        cairo_curve_to(c, 68, 29, 70, 35, 70, 40);
        cairo_curve_to(c, 70, 45, 68, 50, 63, 50);
        cairo_line_to(c, 15, 52);
        cairo_curve_to(c, 10, 52, 8, 46, 8, 41);
        cairo_curve_to(c, 8, 36, 10, 31, 15, 31);
        cairo_close_path(c);
    };
    body(cr, f, roll, kCream, 34, 36, 30, 2601, 2.2, 0.14);
    turn_away(cr, roll, 36, 36, 16, 0.35);
    // The curl of the paper at the right end.
    oval(cr, 64, 40, 5, 10);
    fill_in(cr, mix(pal::parchment_deep, pal::parchment_shadow, 0.5));
    cairo_new_path(cr);
    cairo_arc(cr, 64, 40, 3, 0, 2 * kPi * 0.8);
    stroke_in(cr, 1.1, pal::gold_dark, 0.8);
    oval(cr, 64, 40, 5, 10);
    ink_stroke(cr, 1.4);
    line(cr, {16, 35}, {60, 33.5});
    stroke_in(cr, 1.5, kWhite, 0.6);
    outline(cr, roll, 2.2);
    // Ribbon round the middle with a bow and trailing ends.
    const PathFn ribbon = [](cairo_t* c) {
        poly(c, {{36, 30}, {41, 30}, {41, 51}, {36, 51}});
        poly(c, {{38, 44}, {33, 58}, {36, 57}, {37, 61}, {40, 46}});
        poly(c, {{39, 44}, {46, 57}, {43, 57.5}, {43, 61}, {38, 46}});
    };
    body(cr, f, ribbon, {mix(pal::suit_red, pal::ember, 0.5), pal::suit_red, mix(pal::suit_red, pal::ink, 0.5)}, 38, 40, 12,
         2602, 1.4, 0);
    const PathFn knot = [](cairo_t* c) { oval(c, 38.5, 43, 4, 3.2); };
    lit(cr, knot, {mix(pal::suit_red, pal::ember, 0.5), pal::suit_red, mix(pal::suit_red, pal::ink, 0.5)}, 38, 42, 4);
    outline(cr, knot, 1.2);
}

// 6: a little owl carved in pale wood, big round eyes, ear tufts, on a round plinth.
void thing_owl(cairo_t* cr, const Frame& f) {
    const PathFn plinth = [](cairo_t* c) { rounded_rect(c, 23, 60, 34, 8, 3); };
    body(cr, f, plinth, kDarkWood, 36, 62, 14, 2701, 1.8, 0.1);
    const PathFn owl = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 26, 60);
        cairo_curve_to(c, 22, 50, 22, 40, 25, 32);
        cairo_curve_to(c, 24, 26, 24, 20, 24, 14);
        cairo_line_to(c, 31, 20);
        cairo_curve_to(c, 36, 18, 44, 18, 49, 20);
        cairo_line_to(c, 56, 14);
        cairo_curve_to(c, 56, 20, 56, 26, 55, 32);
        cairo_curve_to(c, 58, 40, 58, 50, 54, 60);
        cairo_close_path(c);
    };
    const Tone carved{mix(pal::parchment_deep, kWhite, 0.3), mix(pal::parchment_shadow, pal::gold, 0.3),
                      mix(pal::gold_dark, pal::ink, 0.4)};
    body(cr, f, owl, carved, 36, 34, 26, 2702, 2.2, 0.16);
    // Breast feathers: little arcs in rows.
    clip_to(cr, owl);
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 4 - (r == 2); ++i) {
            cairo_new_path(cr);
            cairo_arc(cr, 31 + i * 6 + (r % 2) * 3, 43 + r * 5, 2.6, 0.2, kPi - 0.2);
            stroke_in(cr, 0.9, carved.dark, 0.7);
        }
    // Wings folded at the sides.
    cairo_move_to(cr, 27, 36);
    cairo_curve_to(cr, 25, 45, 27, 53, 31, 59);
    cairo_move_to(cr, 53, 36);
    cairo_curve_to(cr, 55, 45, 53, 53, 49, 59);
    stroke_in(cr, 1.3, carved.dark, 0.8);
    cairo_restore(cr);
    // Eyes: gold rings round dark pupils, and the beak.
    for (const double x : {33.0, 47.0}) {
        circle(cr, x, 28, 6.2);
        fill_in(cr, mix(pal::card_cream, pal::parchment, 0.3));
        circle(cr, x, 28, 6.2);
        ink_stroke(cr, 1.4);
        circle(cr, x, 28, 3.6);
        fill_in(cr, pal::gold);
        circle(cr, x + 0.4, 28.3, 2.2);
        fill_in(cr, pal::suit_black);
        circle(cr, x - 1, 27, 0.8);
        fill_in(cr, kWhite);
    }
    poly(cr, {{38, 32}, {42, 32}, {40, 37}});
    fill_in(cr, pal::gold_dark);
    poly(cr, {{38, 32}, {42, 32}, {40, 37}});
    ink_stroke(cr, 1);
    outline(cr, owl, 2.2);
}

// 7: a pair of brass dividers standing open on their points.
void thing_dividers(cairo_t* cr, const Frame& f) {
    const PathFn legs = [](cairo_t* c) {
        poly(c, {{37, 17}, {42, 17}, {29, 66}, {27.5, 70}, {26.5, 66}});
        poly(c, {{38, 17}, {43, 17}, {53.5, 66}, {52.5, 70}, {51, 66}});
        circle(c, 40, 16, 7);
    };
    body(cr, f, legs, kBrass, 38, 30, 30, 2801);
    // The steel points, the hinge pin and the handle knob on top.
    line(cr, {28.4, 64}, {27.5, 70});
    line(cr, {51.6, 64}, {52.5, 70});
    stroke_in(cr, 1.6, kIron.base);
    circle(cr, 40, 16, 2.6);
    fill_in(cr, kIron.light);
    circle(cr, 40, 16, 2.6);
    ink_stroke(cr, 1);
    const PathFn knob = [](cairo_t* c) { rounded_rect(c, 37.5, 4, 5, 7, 2); };
    body(cr, f, knob, kBrass, 39, 6, 4, 2802, 1.4, 0);
    // The arc that holds the spread, with its screw.
    cairo_new_path(cr);
    cairo_arc(cr, 40, 16, 30, kPi * 0.42, kPi * 0.58);
    stroke_in(cr, 3.6, pal::ink);
    cairo_new_path(cr);
    cairo_arc(cr, 40, 16, 30, kPi * 0.42, kPi * 0.58);
    stroke_in(cr, 1.6, pal::gold_light);
    line(cr, {36, 22}, {30, 48});
    stroke_in(cr, 1.1, kWhite, 0.6);
}

// 8: a gold pocket watch with its bow and a few links of chain.
void thing_watch(cairo_t* cr, const Frame& f) {
    const PathFn bow = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_arc(c, 40, 16, 6.5, 0, 2 * kPi);
        cairo_new_sub_path(c);
        cairo_arc_negative(c, 40, 16, 3.6, 2 * kPi, 0);
        rounded_rect(c, 36.5, 21, 7, 6, 2);
    };
    body(cr, f, bow, kBrass, 39, 18, 8, 2901, 1.6, 0);
    const PathFn case_ = [](cairo_t* c) { circle(c, 40, 46, 20); };
    body(cr, f, case_, kBrass, 38, 44, 20, 2902);
    const PathFn face = [](cairo_t* c) { circle(c, 40, 46, 15); };
    lit(cr, face, {kWhite, pal::card_cream, pal::parchment_deep}, 40, 46, 15);
    outline(cr, face, 1.4);
    for (int h = 0; h < 12; ++h) {
        const double a = h * kPi / 6;
        line(cr, {40 + std::cos(a) * 11.5, 46 + std::sin(a) * 11.5}, {40 + std::cos(a) * 13.5, 46 + std::sin(a) * 13.5});
    }
    stroke_in(cr, 1.0, pal::ink, 0.8);
    line(cr, {40, 46}, {40, 37.5});
    line(cr, {40, 46}, {46, 49});
    stroke_in(cr, 1.5, pal::ink);
    circle(cr, 40, 46, 1.6);
    fill_in(cr, pal::ink);
    sheen(cr, face, 33, 39, 8, 0.5);
    // Chain links dropping away to the left.
    for (int i = 0; i < 4; ++i) {
        cairo_new_path(cr);
        oval(cr, 31 - i * 5.5, 16 + i * 5, 3.2, 2.2);
        stroke_in(cr, 2.6, pal::ink);
        oval(cr, 31 - i * 5.5, 16 + i * 5, 3.2, 2.2);
        stroke_in(cr, 1.2, pal::gold_light);
    }
}


// 9: an acorn in its scaly cup, with a bit of stalk.
void thing_acorn(cairo_t* cr, const Frame& f) {
    const PathFn nut = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 27, 36);
        cairo_curve_to(c, 26, 50, 32, 62, 40, 67);
        cairo_curve_to(c, 48, 62, 54, 50, 53, 36);
        cairo_close_path(c);
    };
    const Tone shell{mix(pal::amber, pal::gold_light, 0.3), mix(pal::gold, pal::ember, 0.35), mix(pal::gold_dark, pal::ink, 0.3)};
    body(cr, f, nut, shell, 36, 48, 18, 3001);
    sheen(cr, nut, 33, 46, 6, 0.6);
    line(cr, {32, 42}, {34, 56});
    stroke_in(cr, 1.5, kWhite, 0.55);
    circle(cr, 40, 66.5, 1.4);
    fill_in(cr, pal::ink);
    outline(cr, nut, 2.2);
    const PathFn cup = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 22, 38);
        cairo_curve_to(c, 21, 27, 29, 21, 40, 21);
        cairo_curve_to(c, 51, 21, 59, 27, 58, 38);
        cairo_curve_to(c, 52, 41, 28, 41, 22, 38);
        cairo_close_path(c);
    };
    const Tone scaly{mix(pal::parchment_shadow, pal::moor, 0.25), mix(pal::gold_dark, pal::moor, 0.3), mix(pal::gold_dark, pal::ink, 0.6)};
    body(cr, f, cup, scaly, 36, 28, 18, 3002);
    clip_to(cr, cup);
    for (int r = 0; r < 4; ++r)
        for (int i = 0; i < 8; ++i) {
            const double x = 22 + i * 5 + (r % 2) * 2.5, y = 24 + r * 4.5;
            cairo_new_path(cr);
            cairo_arc(cr, x, y, 2.6, 0.1, kPi - 0.1);
            stroke_in(cr, 0.9, scaly.dark, 0.8);
        }
    cairo_restore(cr);
    outline(cr, cup, 2.2);
    const PathFn stalk = [](cairo_t* c) { capsule(c, {40, 21}, {44, 11}, 2.2, 1.8); };
    lit(cr, stalk, kWood, 41, 14, 5);
    outline(cr, stalk, 1.4);
}

// 10: a round-bellied flask of glowing green potion, stoppered with a cork.
void thing_flask(cairo_t* cr, const Frame& f) {
    soft_glow(cr, 40, 50, 22, mix(pal::moor, pal::gold_light, 0.5), 0.35, {0.4, 0.6, 0.7, 0.2});
    const PathFn glass = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 35, 18);
        cairo_line_to(c, 45, 18);
        cairo_line_to(c, 45, 33);
        cairo_curve_to(c, 54, 36, 60, 43, 60, 51);
        cairo_curve_to(c, 60, 62, 51, 69, 40, 69);
        cairo_curve_to(c, 29, 69, 20, 62, 20, 51);
        cairo_curve_to(c, 20, 43, 26, 36, 35, 33);
        cairo_close_path(c);
    };
    drop_shadow(cr, f.w, f.h, glass, 2, 3, 2, 0.35);
    lit(cr, glass, kGlass, 38, 46, 24);
    clip_to(cr, glass);
    const Rgb brew = mix(pal::moor, bright(pal::moor), 0.5);
    cairo_rectangle(cr, 0, 44, 80, 40);
    Pattern liquid(cairo_pattern_create_radial(40, 56, 2, 40, 56, 18));
    add_stop(liquid.get(), 0, mix(brew, pal::gold_light, 0.6));
    add_stop(liquid.get(), 1, mix(brew, pal::teal, 0.4));
    cairo_set_source(cr, liquid.get());
    cairo_fill(cr);
    oval(cr, 40, 44, 19, 2.4);
    fill_in(cr, mix(brew, pal::gold_light, 0.5));
    for (const auto& [x, y, r] : {std::array<double, 3>{34, 56, 1.6}, {44, 52, 1.2}, {40, 61, 1}}) {
        circle(cr, x, y, r);
        fill_in(cr, kWhite, 0.7);
    }
    cairo_restore(cr);
    sheen(cr, glass, 28, 44, 7, 0.55);
    line(cr, {26, 46}, {26, 57});
    stroke_in(cr, 1.8, kWhite, 0.7);
    outline(cr, glass, 2.2);
    const PathFn lip = [](cairo_t* c) { rounded_rect(c, 33, 17, 14, 5, 2); };
    lit(cr, lip, kGlass, 38, 18, 7);
    outline(cr, lip, 1.6);
    const PathFn cork = [](cairo_t* c) { rounded_rect(c, 35, 8, 10, 10, 2.5); };
    body(cr, f, cork, kWood, 38, 10, 8, 3101, 1.6, 0.1);
}

// 11: a round teapot with a curved spout, a loop handle and a knob on its lid.
void thing_teapot(cairo_t* cr, const Frame& f) {
    const Tone glaze{mix(pal::teal, pal::mist, 0.55), mix(pal::teal, pal::mist, 0.2), mix(pal::teal, pal::indigo, 0.55)};
    const PathFn handle = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_arc(c, 57, 44, 10, -kPi * 0.5, kPi * 0.5);
        cairo_arc_negative(c, 57, 44, 5.5, kPi * 0.5, -kPi * 0.5);
        cairo_close_path(c);
    };
    body(cr, f, handle, glaze, 58, 40, 10, 3201, 1.8, 0);
    const PathFn spout = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 28, 44);
        cairo_curve_to(c, 20, 44, 16, 36, 9, 30);
        cairo_line_to(c, 13, 27);
        cairo_curve_to(c, 20, 32, 24, 36, 30, 37);
        cairo_close_path(c);
    };
    body(cr, f, spout, glaze, 18, 34, 12, 3202, 1.8, 0);
    const PathFn pot = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 26, 33);
        cairo_curve_to(c, 32, 29, 48, 29, 54, 33);
        cairo_curve_to(c, 62, 40, 62, 56, 54, 62);
        cairo_curve_to(c, 48, 66, 32, 66, 26, 62);
        cairo_curve_to(c, 18, 56, 18, 40, 26, 33);
        cairo_close_path(c);
    };
    body(cr, f, pot, glaze, 36, 42, 24, 3203);
    // A band of little gold flowers and the lid.
    clip_to(cr, pot);
    cairo_rectangle(cr, 0, 45, 80, 5);
    fill_in(cr, mix(pal::parchment, kWhite, 0.3), 0.9);
    for (int i = 0; i < 5; ++i) {
        circle(cr, 26 + i * 7, 47.5, 1.6);
        fill_in(cr, pal::gold);
    }
    cairo_restore(cr);
    sheen(cr, pot, 30, 40, 9, 0.55);
    glint(cr, 29, 38, 3);
    outline(cr, pot, 2.2);
    const PathFn lid = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 28, 32);
        cairo_curve_to(c, 32, 25, 48, 25, 52, 32);
        cairo_close_path(c);
        circle(c, 40, 23.5, 3.6);
    };
    body(cr, f, lid, glaze, 38, 26, 12, 3204, 1.8, 0);
}

// 12: a chess knight, the horse's head in dark polished wood.
void thing_knight(cairo_t* cr, const Frame& f) {
    const PathFn piece = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 24, 67);
        cairo_line_to(c, 56, 67);
        cairo_line_to(c, 56, 61);
        cairo_line_to(c, 52, 58);
        cairo_curve_to(c, 54, 48, 57, 36, 53, 25);
        cairo_curve_to(c, 50, 17, 44, 13, 38, 12);
        cairo_line_to(c, 36, 7);
        cairo_line_to(c, 32, 14);
        cairo_curve_to(c, 26, 19, 20, 29, 18, 37);
        cairo_curve_to(c, 17, 41, 20, 44, 24, 43);
        cairo_curve_to(c, 28, 41, 32, 39, 36, 39);
        cairo_curve_to(c, 34, 45, 28, 50, 28, 58);
        cairo_line_to(c, 24, 61);
        cairo_close_path(c);
    };
    const Tone polished{mix(pal::gold_dark, pal::amber, 0.3), mix(pal::gold_dark, pal::ink, 0.3), mix(pal::ink, kBlack, 0.3)};
    body(cr, f, piece, polished, 34, 36, 28, 3301, 2.2, 0.06);
    // The mane, eye and nostril, the collar and a bright edge along the nose.
    for (int i = 0; i < 5; ++i) {
        line(cr, {46 + i * 1.6, 20 + i * 7.0}, {51 + i * 0.8, 18 + i * 7.5});
    }
    stroke_in(cr, 1.2, mix(pal::gold_dark, pal::amber, 0.4), 0.8);
    circle(cr, 36, 24, 2);
    fill_in(cr, pal::amber);
    circle(cr, 22, 38.5, 1.2);
    fill_in(cr, pal::ink);
    cairo_move_to(cr, 33, 16);
    cairo_curve_to(cr, 27, 21, 22, 29, 20.5, 36);
    stroke_in(cr, 1.6, mix(pal::amber, kWhite, 0.4), 0.8);
    const PathFn collar = [](cairo_t* c) { rounded_rect(c, 26, 57, 28, 5, 2); };
    lit(cr, collar, kBrass, 36, 58, 10);
    outline(cr, collar, 1.4);
    outline(cr, piece, 2.2);
}

// 13: a clockwork mouse, grey tin with a pink ear, its winding key on its back.
void thing_mouse(cairo_t* cr, const Frame& f) {
    cairo_move_to(cr, 60, 52);
    cairo_curve_to(cr, 70, 52, 72, 42, 66, 38);
    cairo_curve_to(cr, 62, 35, 60, 40, 63, 42);
    stroke_in(cr, 3.6, pal::ink);
    cairo_move_to(cr, 60, 52);
    cairo_curve_to(cr, 70, 52, 72, 42, 66, 38);
    cairo_curve_to(cr, 62, 35, 60, 40, 63, 42);
    stroke_in(cr, 1.6, mix(pal::heather, pal::parchment, 0.5));
    const PathFn key = [](cairo_t* c) {
        rounded_rect(c, 42, 28, 3, 9, 1);
        oval(c, 38.5, 25, 5, 3.5);
        oval(c, 48.5, 25, 5, 3.5);
    };
    body(cr, f, key, kBrass, 43, 24, 8, 3401, 1.6, 0);
    const PathFn mouse = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 8, 50);
        cairo_curve_to(c, 14, 40, 24, 33, 38, 33);
        cairo_curve_to(c, 52, 33, 62, 42, 62, 53);
        cairo_line_to(c, 12, 54);
        cairo_close_path(c);
    };
    const Tone tin{mix(pal::mist, kWhite, 0.3), mix(pal::stone, pal::mist, 0.3), mix(pal::stone, pal::indigo, 0.55)};
    body(cr, f, mouse, tin, 34, 40, 26, 3402);
    // A seam along the tin, rivets, and the wheels under it.
    cairo_move_to(cr, 22, 38);
    cairo_curve_to(cr, 32, 42, 46, 42, 57, 44);
    stroke_in(cr, 1, pal::indigo, 0.5);
    for (const double x : {30.0, 40.0, 50.0}) {
        circle(cr, x, 41 + (x - 30) * 0.1, 1);
        fill_in(cr, pal::gold_light);
    }
    sheen(cr, mouse, 28, 38, 10, 0.5);
    outline(cr, mouse, 2.2);
    for (const double x : {22.0, 50.0}) {
        const PathFn wheel = [x](cairo_t* c) { circle(c, x, 55, 4); };
        lit(cr, wheel, kBrass, x, 55, 4);
        outline(cr, wheel, 1.4);
    }
    // Ear, eye, nose and whiskers.
    const PathFn ear = [](cairo_t* c) { oval(c, 21, 36, 5.5, 6.5); };
    lit(cr, ear, {mix(pal::suit_red, kWhite, 0.7), mix(pal::suit_red, pal::parchment, 0.55), mix(pal::suit_red, pal::ink, 0.2)},
        20, 35, 6);
    outline(cr, ear, 1.6);
    circle(cr, 14.5, 44, 1.8);
    fill_in(cr, pal::suit_black);
    circle(cr, 7.5, 50, 2.2);
    fill_in(cr, mix(pal::suit_red, pal::parchment, 0.4));
    circle(cr, 7.5, 50, 2.2);
    ink_stroke(cr, 1);
    line(cr, {9, 48}, {4, 44});
    line(cr, {10, 50}, {3, 50});
    stroke_in(cr, 0.8, pal::ink, 0.7);
}

// 14: a crystal ball on a carved stand, mist swirling inside.
void thing_crystal(cairo_t* cr, const Frame& f) {
    const PathFn stand = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 28, 52);
        cairo_line_to(c, 52, 52);
        cairo_curve_to(c, 50, 57, 54, 62, 58, 64);
        cairo_line_to(c, 58, 69);
        cairo_line_to(c, 22, 69);
        cairo_line_to(c, 22, 64);
        cairo_curve_to(c, 26, 62, 30, 57, 28, 52);
        cairo_close_path(c);
    };
    body(cr, f, stand, kDarkWood, 36, 58, 18, 3501);
    const PathFn ball = [](cairo_t* c) { circle(c, 40, 35, 20); };
    drop_shadow(cr, f.w, f.h, ball, 2, 3, 2, 0.35);
    Pattern g(cairo_pattern_create_radial(34, 29, 2, 40, 35, 21));
    add_stop(g.get(), 0, mix(pal::mist, kWhite, 0.6));
    add_stop(g.get(), 0.55, mix(pal::heather, pal::mist, 0.55));
    add_stop(g.get(), 1, mix(pal::heather, pal::indigo, 0.5));
    fill_with(cr, ball, g.get());
    clip_to(cr, ball);
    cairo_move_to(cr, 26, 40);
    cairo_curve_to(cr, 32, 30, 44, 46, 54, 34);
    cairo_move_to(cr, 30, 46);
    cairo_curve_to(cr, 38, 40, 44, 50, 52, 44);
    stroke_in(cr, 2.2, mix(pal::mist, kWhite, 0.5), 0.55);
    cairo_restore(cr);
    soft_glow(cr, 40, 37, 12, mix(pal::mist, pal::heather, 0.3), 0.35, {0.3, 0.5, 0.6, 0.15});
    glint(cr, 32, 27, 4);
    cairo_new_path(cr);
    cairo_arc(cr, 40, 35, 16, kPi * 1.05, kPi * 1.4);
    stroke_in(cr, 1.6, kWhite, 0.7);
    outline(cr, ball, 2.2);
}

// The things by scene and number.
using Thing = void (*)(cairo_t*, const Frame&);
constexpr std::array<Thing, 12> kMarketThings{thing_key,   thing_pear,  thing_horseshoe, thing_teacup,
                                              thing_toadstool, thing_bell, thing_spoon, thing_pretzel,
                                              thing_purse, thing_turnip, thing_candle, thing_fish};
constexpr std::array<Thing, 14> kLibraryThings{thing_quill,    thing_inkpot, thing_spectacles, thing_hourglass,
                                               thing_scroll,   thing_owl,    thing_dividers,   thing_watch,
                                               thing_acorn,    thing_flask,  thing_teapot,     thing_knight,
                                               thing_mouse,    thing_crystal};

// frame.variant: 100 * scene + the thing's number.
void draw_thing(cairo_t* cr, const Frame& f) {
    const int scene = f.variant / 100, i = f.variant % 100;
    if (scene == 1) kMarketThings.at(static_cast<std::size_t>(i - 1))(cr, f);
    else kLibraryThings.at(static_cast<std::size_t>(i - 1))(cr, f);
}


// ---------------------------------------------------------------------------
// The screen's pieces: parchment, gold and carved wood like the rest of the game's panels.

// Parchment: warm paper with grain, lighter towards the upper left.
void parchment(cairo_t* cr, const Frame& f, const PathFn& shape, double x0, double y0, double x1, double y1,
               std::uint32_t seed) {
    Pattern p(cairo_pattern_create_linear(x0, y0, x1 * 0.4 + x0 * 0.6, y1));
    add_stop(p.get(), 0, mix(pal::parchment, kWhite, 0.25));
    add_stop(p.get(), 0.6, pal::parchment);
    add_stop(p.get(), 1, pal::parchment_deep);
    fill_with(cr, shape, p.get());
    grain_in(cr, f, shape, 0.22, 9, seed, 1);
}

// A gold rim along `shape`: a wide gold stroke between ink lines.
void gold_rim(cairo_t* cr, const PathFn& shape, double width) {
    cairo_new_path(cr);
    shape(cr);
    stroke_in(cr, width + 3, pal::ink, 0.95);
    cairo_new_path(cr);
    shape(cr);
    stroke_in(cr, width, pal::gold);
    cairo_new_path(cr);
    shape(cr);
    stroke_in(cr, std::max(1.0, width * 0.3), pal::gold_light, 0.8);
}

void stud(cairo_t* cr, double x, double y, double r) {
    stud_dome(cr, x, y, r);
    ink_stroke(cr, std::max(1.0, r * 0.22));
}

// Carved wood: lit, grain running across, a fine tooth.
void carved_wood(cairo_t* cr, const Frame& f, const PathFn& shape, double x0, double y0, double x1, double y1,
                 std::uint32_t seed) {
    Pattern p(cairo_pattern_create_linear(x0, y0, x0 + (x1 - x0) * 0.3, y1));
    add_stop(p.get(), 0, kWood.light);
    add_stop(p.get(), 0.45, kWood.base);
    add_stop(p.get(), 1, kWood.dark);
    fill_with(cr, shape, p.get());
    clip_to(cr, shape);
    Dice d(seed);
    for (double y = y0 + d.range(1, 3); y < y1; y += d.range(3, 6)) {
        const double phase = d.range(0, 6), amp = d.range(0.5, 2);
        cairo_move_to(cr, x0, y);
        for (double x = x0; x <= x1; x += 6) cairo_line_to(cr, x, y + amp * std::sin(x * 0.03 + phase));
        stroke_in(cr, d.range(0.6, 1.2), kWood.dark, d.range(0.2, 0.45));
    }
    cairo_restore(cr);
    grain_in(cr, f, shape, 0.16, 5, seed + 1, 1);
}

// An owl's eye in gold: the emblem of the hidden-object screen, at (x, y), radius r.
void owl_eye(cairo_t* cr, const Frame& f, double x, double y, double r, std::uint32_t seed) {
    const PathFn disc = [=](cairo_t* c) { circle(c, x, y, r); };
    drop_shadow(cr, f.w, f.h, disc, 2, 3, 3, 0.4);
    Pattern e(cairo_pattern_create_linear(0, y - r, 0, y + r));
    add_stop(e.get(), 0, mix(pal::teal, pal::mist, 0.2));
    add_stop(e.get(), 1, mix(pal::teal, pal::indigo, 0.65));
    fill_with(cr, disc, e.get());
    grain_in(cr, f, disc, 0.1, 5, seed, 1);
    inner_shadow(cr, f, disc, 0.5);
    gold_rim(cr, disc, std::max(2.0, r * 0.12));
    // The eye: an almond of gold light with a dark round pupil.
    const double w = r * 0.72, h = r * 0.42;
    const PathFn almond = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, x - w, y);
        cairo_curve_to(c, x - w * 0.5, y - h * 1.3, x + w * 0.5, y - h * 1.3, x + w, y);
        cairo_curve_to(c, x + w * 0.5, y + h * 1.3, x - w * 0.5, y + h * 1.3, x - w, y);
        cairo_close_path(c);
    };
    Pattern iris(cairo_pattern_create_radial(x - r * 0.15, y - r * 0.15, 0, x, y, w));
    add_stop(iris.get(), 0, mix(pal::gold_light, kWhite, 0.5));
    add_stop(iris.get(), 0.6, pal::amber);
    add_stop(iris.get(), 1, pal::ember);
    fill_with(cr, almond, iris.get());
    circle(cr, x, y, h * 0.75);
    fill_in(cr, pal::suit_black);
    circle(cr, x - h * 0.28, y - h * 0.3, h * 0.22);
    fill_in(cr, kWhite, 0.9);
    outline(cr, almond, std::max(1.2, r * 0.08));
}

// The bar along the bottom of the screen: a carved tray with a parchment inlay and twelve
// shallow sockets, one for each thing found. Handle at the middle of its bottom edge.
constexpr int kSocketW = 700, kSocketH = 130;
constexpr double kSocketY = kSocketH - 60;  // the sockets' middle row
constexpr double kSocketR = 22;

double socket_x(int i) { return kSocketW / 2.0 + 50.0 * i - 325; }  // i = 1..12

void tray_path(cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_move_to(c, 6, kSocketH);
    cairo_line_to(c, 6, 52);
    cairo_curve_to(c, 6, 36, 14, 30, 30, 30);
    cairo_line_to(c, 300, 30);
    cairo_curve_to(c, 318, 30, 322, 12, 350, 12);
    cairo_curve_to(c, 378, 12, 382, 30, 400, 30);
    cairo_line_to(c, 670, 30);
    cairo_curve_to(c, 686, 30, 694, 36, 694, 52);
    cairo_line_to(c, 694, kSocketH);
    cairo_close_path(c);
}

void inlay_path(cairo_t* c) { rounded_rect(c, 26, kSocketY - 31, kSocketW - 52, 62, 24); }

void draw_socket(cairo_t* cr, const Frame& f) {
    drop_shadow(cr, f.w, f.h, tray_path, 0, -2, 6, 0.5);
    carved_wood(cr, f, tray_path, 6, 12, 694, kSocketH, 4101);
    outline(cr, tray_path, 2.6);
    // A carved bead along the top edge.
    cairo_move_to(cr, 14, 44);
    cairo_curve_to(cr, 16, 38, 22, 36, 30, 36);
    cairo_line_to(cr, 302, 36);
    cairo_move_to(cr, 398, 36);
    cairo_line_to(cr, 670, 36);
    cairo_curve_to(cr, 678, 36, 684, 38, 686, 44);
    stroke_in(cr, 1.4, kWood.light, 0.7);
    // The parchment inlay and its gold trim.
    parchment(cr, f, inlay_path, 26, kSocketY - 31, 674, kSocketY + 31, 4102);
    inner_shadow(cr, f, inlay_path, 0.45, 3);
    gold_rim(cr, inlay_path, 2.6);
    // Twelve sockets pressed into it: deeper parchment, shaded at the upper left where the
    // rim hides the light, a lit edge at the lower right.
    for (int i = 1; i <= 12; ++i) {
        const double x = socket_x(i);
        const PathFn well = [x](cairo_t* c) { circle(c, x, kSocketY, kSocketR); };
        Pattern w(cairo_pattern_create_radial(x + 4, kSocketY + 5, 2, x, kSocketY, kSocketR));
        add_stop(w.get(), 0, pal::parchment_deep);
        add_stop(w.get(), 1, mix(pal::parchment_deep, pal::parchment_shadow, 0.6));
        fill_with(cr, well, w.get());
        inner_shadow(cr, f, well, 0.5, 3);
        cairo_new_path(cr);
        cairo_arc(cr, x, kSocketY, kSocketR + 0.5, -0.1, kPi * 0.6);
        stroke_in(cr, 1.4, mix(pal::parchment, kWhite, 0.5), 0.9);
        cairo_new_path(cr);
        cairo_arc(cr, x, kSocketY, kSocketR + 0.5, kPi * 0.6, 2 * kPi - 0.1);
        stroke_in(cr, 1.2, pal::gold_dark, 0.75);
    }
    // The crest over the middle with the owl's eye, and studs at the ends.
    owl_eye(cr, f, 350, 26, 14, 4103);
    stud(cr, 16, 70, 5);
    stud(cr, 684, 70, 5);
    stud(cr, 16, 112, 4);
    stud(cr, 684, 112, 4);
}

// The hint bubble: a round lantern-lit glass bubble with a magnifying glass in it, its
// tip at the bottom middle (the handle), its middle 60 px above.
void draw_hintbubble(cairo_t* cr, const Frame& f) {
    const double cx = 60, cy = 60, r = 47;
    const PathFn bubble = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        const double a0 = kPi / 2 + 0.2, a1 = kPi / 2 - 0.2;
        cairo_arc(c, cx, cy, r, a0, a1 + 2 * kPi);
        cairo_curve_to(c, cx + 6, cy + r + 2, cx + 2, 112, cx, 119);
        cairo_curve_to(c, cx - 2, 112, cx - 6, cy + r + 2, cx + r * std::cos(a0), cy + r * std::sin(a0));
        cairo_close_path(c);
    };
    drop_shadow(cr, f.w, f.h, bubble, 3, 4, 3, 0.4);
    Pattern g(cairo_pattern_create_radial(cx - 14, cy - 16, 4, cx, cy, r + 6));
    add_stop(g.get(), 0, mix(pal::amber, kWhite, 0.55));
    add_stop(g.get(), 0.45, mix(pal::amber, pal::ember, 0.2));
    add_stop(g.get(), 0.8, mix(pal::ember, pal::heather, 0.45));
    add_stop(g.get(), 1, mix(pal::heather, pal::indigo, 0.5));
    fill_with(cr, bubble, g.get());
    // The magnifying glass inside: a gold ring round a pale lens, its handle to the lower
    // right.
    const Pt lens{54, 54};
    const PathFn handle = [=](cairo_t* c) { capsule(c, {lens.x + 15, lens.y + 15}, {lens.x + 33, lens.y + 32}, 4.2, 5); };
    body(cr, f, handle, kDarkWood, lens.x + 22, lens.y + 22, 14, 4201, 2.0, 0.1);
    const PathFn ring = [=](cairo_t* c) {
        circle(c, lens.x, lens.y, 21);
        cairo_new_sub_path(c);
        cairo_arc_negative(c, lens.x, lens.y, 15.5, 2 * kPi, 0);
    };
    const PathFn glass = [=](cairo_t* c) { circle(c, lens.x, lens.y, 15.5); };
    Pattern lg(cairo_pattern_create_radial(lens.x - 5, lens.y - 6, 1, lens.x, lens.y, 16));
    add_stop(lg.get(), 0, kWhite, 0.95);
    add_stop(lg.get(), 1, mix(pal::mist, pal::teal, 0.3), 0.85);
    fill_with(cr, glass, lg.get());
    // An eye looking through the lens, big as a lens makes it.
    const PathFn eye = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, lens.x - 11, lens.y + 1);
        cairo_curve_to(c, lens.x - 5, lens.y - 8, lens.x + 5, lens.y - 8, lens.x + 11, lens.y + 1);
        cairo_curve_to(c, lens.x + 5, lens.y + 9, lens.x - 5, lens.y + 9, lens.x - 11, lens.y + 1);
        cairo_close_path(c);
    };
    Pattern iris(cairo_pattern_create_radial(lens.x - 2, lens.y - 1, 0, lens.x, lens.y + 1, 9));
    add_stop(iris.get(), 0, pal::gold_light);
    add_stop(iris.get(), 1, pal::ember);
    fill_with(cr, eye, iris.get());
    circle(cr, lens.x, lens.y + 1, 3.6);
    fill_in(cr, pal::suit_black);
    circle(cr, lens.x - 1.5, lens.y - 0.5, 1.2);
    fill_in(cr, kWhite);
    outline(cr, eye, 1.4);
    body(cr, f, ring, kBrass, lens.x, lens.y, 21, 4202, 2.0, 0);
    cairo_new_path(cr);
    cairo_arc(cr, lens.x, lens.y, 11, kPi * 1.05, kPi * 1.45);
    stroke_in(cr, 2.4, kWhite, 0.8);
    // Glass: a bright arc at the upper left, a rim of light at the lower right, the ink.
    clip_to(cr, bubble);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r - 7, kPi * 1.08, kPi * 1.42);
    stroke_in(cr, 5, kWhite, 0.7);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r - 3, kPi * 0.05, kPi * 0.4);
    stroke_in(cr, 2.5, pal::gold_light, 0.6);
    cairo_restore(cr);
    twinkle(cr, 88, 30, 5, 0.9);
    twinkle(cr, 30, 84, 3.5, 0.7);
    cairo_new_path(cr);
    bubble(cr);
    stroke_in(cr, 5, pal::ink);
    cairo_new_path(cr);
    bubble(cr);
    stroke_in(cr, 2.2, pal::gold);
}

// A pressed parchment field where the game writes: calm and light, a fine gold line round it.
void text_field(cairo_t* cr, const Frame& f, double x, double y, double w, double h, std::uint32_t seed) {
    const PathFn field = [=](cairo_t* c) { rounded_rect(c, x, y, w, h, h / 2); };
    Pattern p(cairo_pattern_create_linear(0, y, 0, y + h));
    add_stop(p.get(), 0, mix(pal::parchment_deep, pal::parchment, 0.3));
    add_stop(p.get(), 1, mix(pal::parchment, kWhite, 0.3));
    fill_with(cr, field, p.get());
    grain_in(cr, f, field, 0.06, 9, seed, 1);
    inner_shadow(cr, f, field, 0.4, 3);
    cairo_new_path(cr);
    field(cr);
    stroke_in(cr, 1.4, pal::gold_dark, 0.85);
}

// The left corner piece: "To find" and "Found" counts from x 75 and 462, text top at y 20.
constexpr int kLeftW = 700, kLeftH = 72;

void left_body(cairo_t* c) {
    cairo_move_to(c, 0, 0);
    cairo_line_to(c, 694, 0);
    cairo_line_to(c, 694, 44);
    cairo_arc(c, 676, 44, 18, 0, kPi / 2);
    cairo_line_to(c, 64, 62);
    cairo_arc(c, 32, 34, 34, std::atan2(28.0, 32.0), kPi);
    cairo_close_path(c);
}

void draw_uileft(cairo_t* cr, const Frame& f) {
    drop_shadow(cr, f.w, f.h, left_body, 4, 6, 5, 0.45);
    parchment(cr, f, left_body, 0, 0, 694, 68, 4301);
    outline(cr, left_body, 2.6);
    cairo_move_to(cr, 70, 6);
    cairo_line_to(cr, 688, 6);
    cairo_line_to(cr, 688, 42);
    cairo_arc(cr, 676, 42, 12, 0, kPi / 2);
    cairo_line_to(cr, 70, 56);
    stroke_in(cr, 1.4, pal::gold, 0.9);
    text_field(cr, f, 66, 12, 226, 40, 4302);
    text_field(cr, f, 453, 12, 226, 40, 4303);
    // Between the fields: a gold scroll-work bar with the lens in the middle.
    for (const double dir : {-1.0, 1.0}) {
        const double x0 = 372 + dir * 20, x1 = 372 + dir * 72;
        cairo_move_to(cr, x0, 32);
        cairo_curve_to(cr, lerp(x0, x1, 0.3), 22, lerp(x0, x1, 0.7), 42, x1, 32);
        stroke_in(cr, 4.5, pal::ink);
        cairo_move_to(cr, x0, 32);
        cairo_curve_to(cr, lerp(x0, x1, 0.3), 22, lerp(x0, x1, 0.7), 42, x1, 32);
        stroke_in(cr, 2, pal::gold);
        stud(cr, x1 + dir * 4, 32, 3.5);
    }
    owl_eye(cr, f, 372, 32, 18, 4304);
    // The corner medallion.
    owl_eye(cr, f, 32, 32, 25, 4305);
}

// The right corner piece, handle at its top right: the time from 57 px right of its left
// edge, text top at y 20.
constexpr int kRightW = 400, kRightH = 72;

void right_body(cairo_t* c) {
    cairo_move_to(c, kRightW, 0);
    cairo_line_to(c, 10, 0);
    cairo_line_to(c, 10, 40);
    cairo_arc_negative(c, 32, 40, 22, kPi, kPi / 2);
    cairo_line_to(c, 330, 62);
    cairo_arc_negative(c, 364, 34, 34, kPi - std::atan2(28.0, 34.0), 0);
    cairo_line_to(c, kRightW, 0);
    cairo_close_path(c);
}

// A little hourglass in gold beside the time.
void hourglass_mark(cairo_t* cr, double x, double y, double s) {
    const PathFn glass = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, x - 7 * s, y - 10 * s);
        cairo_line_to(c, x + 7 * s, y - 10 * s);
        cairo_curve_to(c, x + 7 * s, y - 4 * s, x + 1.5 * s, y - 2 * s, x + 1.5 * s, y);
        cairo_curve_to(c, x + 1.5 * s, y + 2 * s, x + 7 * s, y + 4 * s, x + 7 * s, y + 10 * s);
        cairo_line_to(c, x - 7 * s, y + 10 * s);
        cairo_curve_to(c, x - 7 * s, y + 4 * s, x - 1.5 * s, y + 2 * s, x - 1.5 * s, y);
        cairo_curve_to(c, x - 1.5 * s, y - 2 * s, x - 7 * s, y - 4 * s, x - 7 * s, y - 10 * s);
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    glass(cr);
    fill_in(cr, mix(pal::mist, kWhite, 0.5), 0.9);
    clip_to(cr, glass);
    poly(cr, {{x - 8 * s, y + 10 * s}, {x, y + 3 * s}, {x + 8 * s, y + 10 * s}});
    cairo_rectangle(cr, x - 8 * s, y - 6 * s, 16 * s, 5 * s);
    fill_in(cr, pal::amber);
    cairo_restore(cr);
    outline(cr, glass, 1.3);
    for (const double dy : {-11.0, 11.0}) {
        rounded_rect(cr, x - 9 * s, y + dy * s - 1.5 * s, 18 * s, 3 * s, 1.2 * s);
        fill_in(cr, pal::gold);
        rounded_rect(cr, x - 9 * s, y + dy * s - 1.5 * s, 18 * s, 3 * s, 1.2 * s);
        ink_stroke(cr, 1.1);
    }
}

void draw_uiright(cairo_t* cr, const Frame& f) {
    drop_shadow(cr, f.w, f.h, right_body, 4, 6, 5, 0.45);
    parchment(cr, f, right_body, 10, 0, kRightW, 68, 4401);
    outline(cr, right_body, 2.6);
    cairo_move_to(cr, 330, 56);
    cairo_line_to(cr, 32, 56);
    cairo_arc(cr, 32, 40, 16, kPi / 2, kPi);
    cairo_line_to(cr, 16, 6);
    cairo_line_to(cr, 330, 6);
    stroke_in(cr, 1.4, pal::gold, 0.9);
    text_field(cr, f, 46, 12, 260, 40, 4402);
    // The medallion at the corner: teal enamel with the hourglass.
    const PathFn disc = [](cairo_t* c) { circle(c, 364, 32, 25); };
    drop_shadow(cr, f.w, f.h, disc, 2, 3, 3, 0.4);
    Pattern e(cairo_pattern_create_linear(0, 7, 0, 57));
    add_stop(e.get(), 0, mix(pal::teal, pal::mist, 0.2));
    add_stop(e.get(), 1, mix(pal::teal, pal::indigo, 0.65));
    fill_with(cr, disc, e.get());
    grain_in(cr, f, disc, 0.1, 5, 4403, 1);
    inner_shadow(cr, f, disc, 0.5);
    gold_rim(cr, disc, 3);
    hourglass_mark(cr, 364, 32, 1.35);
}


// ---------------------------------------------------------------------------
// Painting the scenes: props on their own surfaces, a camera for the street.

constexpr int kPageW = 1920, kPageH = 1080;

// A prop painted on its own surface, so that it can be given brushwork, haze and a soft
// shadow of its own shape before it is laid on the page. Drawn on in page coordinates.
class Sprite {
public:
    Sprite(double x, double y, double w, double h, int margin = 24)
        : x0_(static_cast<int>(std::floor(x)) - margin),
          y0_(static_cast<int>(std::floor(y)) - margin),
          surf_(make_surface(static_cast<int>(std::ceil(w)) + 2 * margin + 1,
                             static_cast<int>(std::ceil(h)) + 2 * margin + 1, true)) {
        cr_ = make_cairo(surf_.get());
        cairo_translate(cr_.get(), -x0_, -y0_);
        cairo_set_line_join(cr_.get(), CAIRO_LINE_JOIN_ROUND);
    }

    cairo_t* cr() { return cr_.get(); }

    // Brightness mottled like brushwork: `strength` 0..1, marks about `scale` px.
    void texture(double strength, double scale, std::uint32_t seed, double stretch = 1.0) {
        Pixels px(surf_.get());
        for (int y = 0; y < px.h(); ++y) {
            std::uint32_t* row = px.row(y);
            for (int x = 0; x < px.w(); ++x) {
                const std::uint32_t p = row[x];
                const double a = (p >> 24) / 255.0;
                if (a <= 0) continue;
                const int gx = x + x0_, gy = y + y0_;
                const double n = cloud2(gx, gy, scale, seed, stretch) - 0.5;
                const double k = 1.0 + strength * (n * 2.2 + (speck(gx, gy, seed) - 0.5) * 0.5);
                row[x] = pack(scaled(colour_of(p), k), a);
            }
        }
    }

    // Mixes every painted pixel towards `c` (distance, mist, dusk).
    void tint(Rgb c, double amount) {
        if (amount <= 0) return;
        Pixels px(surf_.get());
        for (int y = 0; y < px.h(); ++y) {
            std::uint32_t* row = px.row(y);
            for (int x = 0; x < px.w(); ++x) {
                const std::uint32_t p = row[x];
                const double a = (p >> 24) / 255.0;
                if (a <= 0) continue;
                row[x] = pack(mix(colour_of(p), c, amount), a);
            }
        }
    }

    // The sprite's own shape, blurred and darkened, laid down-right of it.
    void shadow(cairo_t* page, double dx, double dy, int radius, double opacity) {
        cairo_surface_flush(surf_.get());
        Surface sh = make_surface(cairo_image_surface_get_width(surf_.get()), cairo_image_surface_get_height(surf_.get()));
        {
            Cairo c = make_cairo(sh.get());
            cairo_set_source_rgb(c.get(), 0, 0, 0);
            cairo_mask_surface(c.get(), surf_.get(), 0, 0);
        }
        blur(sh.get(), radius);
        paint_surface(page, sh.get(), x0_ + dx, y0_ + dy, opacity);
    }

    void draw(cairo_t* page, double alpha = 1.0) {
        cairo_surface_flush(surf_.get());
        paint_surface(page, surf_.get(), x0_, y0_, alpha);
    }

private:
    int x0_, y0_;
    Surface surf_;
    Cairo cr_;
};

// Paper tooth over the whole of an opaque page and darker corners.
void finish_page(cairo_surface_t* page, double vignette, double tooth, std::uint32_t seed) {
    Pixels px(page);
    for (int y = 0; y < px.h(); ++y) {
        std::uint32_t* row = px.row(y);
        for (int x = 0; x < px.w(); ++x) {
            const double dx = (x - kPageW / 2.0) / (kPageW / 2.0), dy = (y - kPageH / 2.0) / (kPageH / 2.0);
            const double v = 1.0 - vignette * smooth(0.5, 1.5, dx * dx * 0.8 + dy * dy);
            const double t = 1.0 + tooth * ((speck(x, y, seed) - 0.5) + (cloud(x, y, 40, seed + 3) - 0.5) * 0.8);
            row[x] = pack(scaled(colour_of(row[x]), v * t), 1.0);
        }
    }
}

// An ink line of a width that suits the distance.
void ink(cairo_t* cr, double width, double alpha = 0.85) { ink_stroke(cr, width, alpha); }

// Scenes are painted into a page-sized surface and laid into the frame at the frame's
// place in the scene: (ox, oy) is the scene point at the frame's top left corner.
template <typename Paint>
void paint_page(cairo_t* cr, double ox, double oy, bool opaque, Paint&& paint) {
    Surface page = make_surface(kPageW, kPageH);
    {
        Cairo c = make_cairo(page.get());
        cairo_set_line_join(c.get(), CAIRO_LINE_JOIN_ROUND);
        paint(page.get(), c.get());
    }
    cairo_save(cr);
    if (opaque) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
    }
    cairo_set_source_surface(cr, page.get(), -ox, -oy);
    cairo_paint(cr);
    cairo_restore(cr);
}

// ---------------------------------------------------------------------------
// Scene 1, the village market: a cobbled street of crooked gabled houses runs away from us
// towards the afterglow, with the castle small on its hill at the end. Stalls stand on
// both sides (bg_b), their front rows of goods and the hanging herbs come after the first
// eight things (bg_c), and crates, a barrel and sacks close by after the last four (bg_d).

// The street is seen through a camera standing in its middle: 1 m = f / Z px at a depth of
// Z m, eyes 1.6 m above the cobbles, the horizon on row 520.
struct Cam {
    double f = 1000, cx = 960, hz = 520, eye = 1.6;
    Pt at(double X, double Y, double Z) const { return {cx + f * X / Z, hz - f * (Y - eye) / Z}; }
    double px(double Z) const { return f / Z; }
};
constexpr Cam kCam{};

const Rgb kDusk = mix(mix(pal::heather, pal::mist, 0.45), pal::ember, 0.15);  // the air far away

// A house with its gable to the street.
struct StreetHouse {
    int side;          // -1 the left row, +1 the right
    double z0, z1;     // its front along the street, near and far end (m)
    double h, gable;   // the eaves' height and the gable's rise (m)
    double lean;       // how far the top leans out over the street (m)
    double dist;       // the front's distance from the middle of the street (m)
    Rgb plaster;
    bool slate;
    std::uint32_t seed;
};

// A point on a house front: `z` along the street, `y` up, `out` towards the street.
Pt front(const StreetHouse& s, double z, double y, double out = 0) {
    const double top = s.h + s.gable, t = y / top;
    const double wob = 0.1 * std::sin(z * 1.3 + s.seed % 7) * t;
    return kCam.at(s.side * (s.dist - s.lean * t * t - out + wob), y, z);
}

// A closed shape on a house front through (z, y) corners, each edge cut into steps so that
// the lean and the perspective bend it.
void front_poly(cairo_t* c, const StreetHouse& s, std::initializer_list<std::array<double, 2>> pts, double out = 0,
                int steps = 8) {
    cairo_new_sub_path(c);
    const std::vector<std::array<double, 2>> v(pts);
    for (std::size_t i = 0; i < v.size(); ++i) {
        const auto& a = v[i];
        const auto& b = v[(i + 1) % v.size()];
        for (int k = 0; k < steps; ++k) {
            const double t = static_cast<double>(k) / steps;
            const Pt p = front(s, lerp(a[0], b[0], t), lerp(a[1], b[1], t), out);
            if (i == 0 && k == 0) cairo_move_to(c, p.x, p.y);
            else cairo_line_to(c, p.x, p.y);
        }
    }
    cairo_close_path(c);
}

// A timber on a house front from (za, ya) to (zb, yb), `w` m wide.
void front_beam(cairo_t* c, const StreetHouse& s, double za, double ya, double zb, double yb, double w) {
    const double dz = zb - za, dy = yb - ya, len = std::hypot(dz, dy);
    const double nz = -dy / len * w / 2, ny = dz / len * w / 2;
    front_poly(c, s, {{za + nz, ya + ny}, {zb + nz, yb + ny}, {zb - nz, yb - ny}, {za - nz, ya - ny}}, 0.02, 4);
}

struct Light {
    Pt at;
    double r;
};

// One house of the street: the near slope of its roof, the front with its timbers,
// windows and door, the verge along the gable and a chimney. Returns where its lit
// windows are, for the glow.
std::vector<Light> paint_street_house(cairo_t* page, const StreetHouse& s) {
    Dice d(s.seed);
    const double zm = (s.z0 + s.z1) / 2, top = s.h + s.gable;
    const double k = kCam.px(zm);  // px per metre at its middle
    const double back = 7.5;       // how deep the house is
    // Its box on the page.
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const double z : {s.z0 - 0.5, zm, s.z1 + 0.5})
        for (const double y : {0.0, top + 2.5})
            for (const double o : {0.5, -back}) {
                const Pt p = front(s, z, y, o);
                x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
            }
    x0 = std::max(x0, -40.0), x1 = std::min(x1, kPageW + 40.0), y0 = std::max(y0, -40.0), y1 = std::min(y1, kPageH + 40.0);
    if (x1 <= x0 || y1 <= y0) return {};
    Sprite sp(x0, y0, x1 - x0, y1 - y0, 8);
    cairo_t* c = sp.cr();
    const double inkw = std::clamp(0.05 * k, 0.8, 4.0);
    const Rgb timber = mix(pal::ink, pal::indigo, 0.35);
    // Facing the light (the right row looks left, towards the afterglow) or turned away.
    const bool lit_side = s.side > 0;
    // The near slope of the roof, from the eaves up to the ridge and back from the street.
    const Rgb roof_c = s.slate ? mix(mix(pal::stone, pal::indigo, 0.5), pal::teal, 0.2)
                               : mix(mix(pal::gold_dark, pal::heather, 0.35), pal::indigo, 0.2);
    {
        const auto R = [&](double z, double y, double o) { return front(s, z, y, o); };
        const Pt a = R(s.z0 - 0.4, s.h - 0.2, 0.35), b = R(zm, top + 0.2, 0.35), e = R(zm, top + 0.2, -back),
                 g = R(s.z0 - 0.4, s.h - 0.2, -back);
        poly(c, {a, b, e, g});
        fill_lit(c, b.x, b.y, a.x, a.y, mix(roof_c, mix(pal::amber, pal::mist, 0.5), 0.3), scaled(roof_c, 0.7));
        ink(c, inkw);
        // Rows of slates or combed thatch, running back from the street.
        cairo_save(c);
        poly(c, {a, b, e, g});
        cairo_clip(c);
        for (int r = 1; r < 7; ++r) {
            const double t = r / 7.0;
            const Pt p = between(a, b, t), q = between(g, e, t);
            line(c, p, q);
        }
        stroke_in(c, std::max(0.6, 0.04 * k), pal::ink, 0.35);
        cairo_restore(c);
    }
    // The front.
    const auto front_shape = [&](cairo_t* cc) {
        front_poly(cc, s, {{s.z0, 0}, {s.z1, 0}, {s.z1, s.h}, {zm, top}, {s.z0, s.h}}, 0, 12);
    };
    front_shape(c);
    {
        const Pt lo = front(s, s.z0, 0), hi = front(s, zm, top);
        const Rgb litc = mix(s.plaster, pal::amber, lit_side ? 0.25 : 0.08);
        const Rgb dark = mix(s.plaster, pal::indigo, lit_side ? 0.4 : 0.65);
        Pattern p(cairo_pattern_create_linear(hi.x, hi.y, lo.x, lo.y));
        add_stop(p.get(), 0, litc);
        add_stop(p.get(), 1, dark);
        cairo_set_source(c, p.get());
        cairo_fill(c);
    }
    // Timbers: corner posts, the floor beams, braces.
    const double beam = 0.24;
    for (const double y : {2.7, 5.3})
        if (y < s.h - 0.3) front_beam(c, s, s.z0, y, s.z1, y, beam);
    front_beam(c, s, s.z0 + 0.12, 0, s.z0 + 0.12, s.h, beam);
    front_beam(c, s, s.z1 - 0.12, 0, s.z1 - 0.12, s.h, beam);
    front_beam(c, s, s.z0, s.h, s.z1, s.h, beam);
    front_beam(c, s, zm, s.h, zm, top - 0.3, beam * 0.8);
    if (d.next() < 0.7) {
        front_beam(c, s, s.z0 + 0.1, 2.7, s.z0 + 1.1, s.h > 5.5 ? 5.3 : s.h, beam * 0.8);
        front_beam(c, s, s.z1 - 0.1, 2.7, s.z1 - 1.1, s.h > 5.5 ? 5.3 : s.h, beam * 0.8);
    }
    fill_in(c, timber, 0.9);
    // Windows on every floor and one up in the gable; the ground floor has a door.
    std::vector<Light> lights;
    const int n = std::max(1, static_cast<int>((s.z1 - s.z0) / 1.9));
    const auto window = [&](double zc, double yb, double w, double hgt, bool lit, bool arch) {
        const double za = zc - w / 2, zb = zc + w / 2;
        if (arch) front_poly(c, s, {{za, yb}, {zb, yb}, {zb, yb + hgt * 0.75}, {zc, yb + hgt}, {za, yb + hgt * 0.75}});
        else front_poly(c, s, {{za, yb}, {zb, yb}, {zb, yb + hgt}, {za, yb + hgt}});
        const Pt m = front(s, zc, yb + hgt / 2);
        const double r = std::max(2.0, hgt * kCam.px(zc) * 0.7);
        Pattern g(cairo_pattern_create_radial(m.x, m.y, 0.5, m.x, m.y, r));
        if (lit) {
            add_stop(g.get(), 0, rgb(0xFFF1C4));
            add_stop(g.get(), 0.55, pal::amber);
            add_stop(g.get(), 1, pal::ember);
        } else {
            add_stop(g.get(), 0, mix(pal::teal, pal::mist, 0.3));
            add_stop(g.get(), 1, mix(pal::indigo, pal::teal, 0.3));
        }
        cairo_set_source(c, g.get());
        cairo_fill_preserve(c);
        ink(c, inkw);
        front_beam(c, s, zc, yb, zc, yb + hgt * (arch ? 0.9 : 1), 0.07);
        front_beam(c, s, za, yb + hgt * 0.5, zb, yb + hgt * 0.5, 0.07);
        fill_in(c, timber, 0.9);
        front_beam(c, s, za - 0.12, yb - 0.05, zb + 0.12, yb - 0.05, 0.14);
        fill_in(c, mix(timber, pal::gold_dark, 0.3));
        if (lit) lights.push_back({m, r * 2.2});
    };
    for (int i = 0; i < n; ++i) {
        const double zc = lerp(s.z0, s.z1, (i + 0.5) / n);
        if (s.h > 5.6) window(zc, 3.3, 0.8, 1.25, d.next() < 0.55, false);
        else window(zc, 3.2, 0.8, std::min(1.2, s.h - 3.6), d.next() < 0.55, false);
        if (i == n / 2) {
            // The door, arched, in dark planks.
            front_poly(c, s, {{zc - 0.5, 0}, {zc + 0.5, 0}, {zc + 0.5, 1.6}, {zc, 2.1}, {zc - 0.5, 1.6}});
            const Pt a = front(s, zc, 2.1), b = front(s, zc, 0);
            fill_lit(c, a.x, a.y, b.x, b.y, mix(pal::gold_dark, pal::ink, 0.35), mix(pal::ink, pal::indigo, 0.3));
            ink(c, inkw);
        } else {
            window(zc, 1.0, 0.9, 1.0, d.next() < 0.4, false);
        }
    }
    window(zm, s.h + 0.45, 0.6, std::min(1.0, s.gable * 0.45), d.next() < 0.7, true);
    front_shape(c);
    ink(c, inkw);
    // The verge: a thick board along the gable, standing out from the front.
    const auto verge = [&](double za, double ya, double zb, double yb) { front_beam(c, s, za, ya, zb, yb, 0.3); };
    verge(s.z0 - 0.4, s.h - 0.2, zm, top + 0.2);
    verge(zm, top + 0.2, s.z1 + 0.4, s.h - 0.2);
    fill_in(c, mix(roof_c, pal::ink, 0.3));
    verge(s.z0 - 0.4, s.h - 0.2, zm, top + 0.2);
    verge(zm, top + 0.2, s.z1 + 0.4, s.h - 0.2);
    ink(c, inkw * 0.8);
    // A crooked chimney on the ridge, back from the street.
    if (d.next() < 0.75) {
        const double o = -back * d.range(0.35, 0.7), tilt = d.range(-0.15, 0.15);
        const Pt b0 = front(s, zm, top - 0.8, o - 0.35), b1 = front(s, zm, top - 0.8, o + 0.35);
        const Pt t0 = front(s, zm, top + 1.4, o - 0.35 + tilt), t1 = front(s, zm, top + 1.4, o + 0.35 + tilt);
        poly(c, {b0, t0, t1, b1});
        fill_lit(c, t0.x, t0.y, b1.x, b1.y, mix(pal::stone, pal::ember, 0.2), mix(pal::stone, pal::indigo, 0.6));
        ink(c, inkw);
        const Pt c0 = front(s, zm, top + 1.4, o - 0.45 + tilt), c1 = front(s, zm, top + 1.65, o + 0.45 + tilt);
        cairo_rectangle(c, std::min(c0.x, c1.x), std::min(c0.y, c1.y), std::abs(c1.x - c0.x), std::abs(c1.y - c0.y));
        fill_in(c, mix(pal::stone, pal::indigo, 0.45));
        cairo_rectangle(c, std::min(c0.x, c1.x), std::min(c0.y, c1.y), std::abs(c1.x - c0.x), std::abs(c1.y - c0.y));
        ink(c, inkw);
    }
    sp.texture(0.22, std::clamp(0.5 * k, 6.0, 30.0), s.seed + 5, 0.8);
    sp.tint(kDusk, smooth(8, 55, zm) * 0.75);
    sp.draw(page);
    for (Light& l : lights) l.r *= 1.0 - smooth(8, 55, zm) * 0.5;
    return lights;
}

// The houses of both rows, far ones first.
std::vector<StreetHouse> street_houses() {
    std::vector<StreetHouse> v;
    const Rgb plasters[] = {mix(mix(pal::parchment_deep, pal::heather, 0.45), pal::indigo, 0.4),
                            mix(mix(pal::parchment_deep, pal::ember, 0.35), pal::indigo, 0.4),
                            mix(mix(pal::parchment_shadow, pal::moor, 0.35), pal::indigo, 0.35),
                            mix(mix(pal::parchment_deep, pal::mist, 0.3), pal::indigo, 0.42),
                            mix(mix(pal::parchment_shadow, pal::heather, 0.4), pal::indigo, 0.3)};
    struct Row {
        int side;
        std::array<double, 10> z;
        std::array<double, 9> h;
    };
    const Row rows[] = {{-1, {3.0, 8.2, 12.4, 16.3, 20.5, 24.8, 29.5, 35.0, 42.0, 51.0}, {6.4, 5.5, 7.0, 5.2, 6.2, 5.4, 6.6, 5.0, 5.8}},
                        {+1, {3.0, 7.6, 11.8, 16.0, 19.6, 24.0, 28.5, 34.0, 41.0, 50.0}, {6.0, 6.8, 5.3, 6.4, 5.0, 6.6, 5.4, 6.0, 5.2}}};
    for (const Row& r : rows) {
        for (int i = 8; i >= 0; --i) {
            Dice d(static_cast<std::uint32_t>(500 + i * 13 + (r.side > 0 ? 7 : 0)));
            StreetHouse s;
            s.side = r.side;
            s.z0 = r.z[i];
            s.z1 = r.z[i + 1];
            s.h = r.h[i];
            s.gable = d.range(2.4, 3.4);
            s.lean = d.range(-0.25, 0.45);
            s.dist = 5.6 + d.range(-0.25, 0.3);
            s.plaster = plasters[(i * 3 + (r.side > 0 ? 1 : 0)) % 5];
            s.slate = d.next() < 0.55;
            s.seed = static_cast<std::uint32_t>(1700 + i * 31 + (r.side > 0 ? 400 : 0));
            v.push_back(s);
        }
    }
    return v;
}

// The dusk sky over the street, the afterglow low at its end a little to the left.
Px street_sky(double x, double y) {
    struct Stop {
        double y;
        Rgb c;
    };
    static const Stop stops[] = {{0, mix(pal::indigo, kBlack, 0.25)},
                                 {200, mix(pal::indigo, pal::teal, 0.45)},
                                 {330, mix(mix(pal::teal, pal::heather, 0.6), pal::mist, 0.15)},
                                 {440, mix(mix(pal::heather, pal::ember, 0.45), pal::mist, 0.15)},
                                 {530, mix(pal::amber, pal::ember, 0.35)}};
    Rgb c = stops[0].c;
    for (std::size_t i = 0; i + 1 < std::size(stops); ++i)
        if (y >= stops[i].y) c = mix(stops[i].c, stops[i + 1].c, clamp01((y - stops[i].y) / (stops[i + 1].y - stops[i].y)));
    // The afterglow.
    const double gx = (x - 900) / 560, gy = (y - 530) / 190;
    c = mix(c, mix(pal::amber, kWhite, 0.2), 0.55 * std::exp(-(gx * gx + gy * gy) * 1.6));
    // Long clouds, dark heather, their undersides lit by the glow.
    const double n = cloud2(x, y, 220, 2101, 3.5);
    const double band = smooth(180, 300, y) * (1 - smooth(440, 510, y));
    const double cl = smooth(0.5, 0.68, n) * band;
    const double under = clamp01((cloud2(x, y - 10, 220, 2101, 3.5) - n) * 14);
    c = mix(c, mix(mix(pal::heather, pal::indigo, 0.45), pal::ember, under * 0.6), cl * 0.75);
    // A faint brush texture keeps the JPEG from banding.
    c = scaled(c, 1 + (cloud(x, y, 30, 2102) - 0.5) * 0.06 + (speck(int(x), int(y), 2103) - 0.5) * 0.03);
    return {c.r, c.g, c.b, 1};
}

// The cobbles in perspective: rows of rounded stones across the street, each lit on its
// far left side, the joins dark, wet in places; fading into one tone where they get
// smaller than a pixel.
Px cobbles(double sx, double sy) {
    const double dy = sy - kCam.hz;
    const double Z = kCam.f * kCam.eye / dy, X = (sx - kCam.cx) * Z / kCam.f;
    const double foot = Z * Z / (kCam.f * kCam.eye);  // metres of street per pixel row
    const double row_d = 0.17, col_w = 0.22;
    // The rows wander a little and no two stones are alike.
    const double wz = Z + (cloud(X * 300, Z * 300, 90, 2202) - 0.5) * 0.08;
    const double rz = wz / row_d;
    const int ri = static_cast<int>(std::floor(rz));
    const double cx = (X + (cloud(X * 300 + 50, Z * 300, 70, 2203) - 0.5) * 0.1) / col_w + (ri % 2 ? 0.5 : 0.0) +
                      std::sin(ri * 0.7) * 0.2;
    const int ci = static_cast<int>(std::floor(cx));
    const double u = cx - ci, v = rz - ri;
    const std::uint32_t h = mix_bits(static_cast<std::uint32_t>(ci * 7919 + ri * 104729));
    const double jit = (h & 255) / 255.0;
    const double du = std::abs(u - 0.5) * 2, dv = std::abs(v - 0.5) * 2;
    const double edge = std::pow(std::pow(du, 3) + std::pow(dv, 3), 1 / 3.0);
    const double mortar = smooth(0.72 + jit * 0.1, 0.95, edge);
    Rgb stone = mix(mix(pal::stone, pal::heather, 0.2 + 0.3 * jit), pal::indigo, 0.4);
    stone = mix(stone, ((h >> 16) & 1) ? pal::moor : pal::gold_dark, ((h >> 8) & 255) / 255.0 * 0.3);
    // Lit on the left and the far side of each stone.
    const double light = (0.5 - u) * 0.35 + (v - 0.5) * 0.3;
    stone = scaled(stone, 1 + light * (1 - mortar));
    Rgb c = mix(stone, mix(pal::indigo, pal::ink, 0.4), mortar * 0.85);
    // Where the stones are too small to see, their average.
    const Rgb mean = mix(mix(mix(pal::stone, pal::heather, 0.4), pal::indigo, 0.45), pal::indigo, 0.2);
    c = mix(c, mean, smooth(0.06, 0.16, foot / row_d * 0.24));
    // A gutter down the middle, puddles that hold the glow of the sky.
    const double gut = smooth(0.3, 0.12, std::abs(X));
    c = mix(c, mix(pal::indigo, pal::teal, 0.3), gut * 0.25);
    const double wet = smooth(0.62, 0.7, cloud(X * 90, Z * 40, 260, 2201, 2.0)) * smooth(4, 7, Z);
    c = mix(c, mix(mix(pal::amber, pal::heather, 0.5), pal::mist, 0.2), wet * 0.55);
    // Darker close by, lighter and hazier down the street.
    c = mix(c, kDusk, smooth(10, 70, Z) * 0.7);
    c = scaled(c, 0.68 + 0.3 * smooth(3, 25, Z));
    return {c.r, c.g, c.b, 1};
}

// The far end of the street: the moor's hills and the castle against the afterglow.
void paint_far_view(cairo_t* cr) {
    const Rgb far_hill = mix(kDusk, pal::heather, 0.25);
    cairo_move_to(cr, 700, 540);
    cairo_curve_to(cr, 800, 505, 880, 500, 930, 497);
    cairo_curve_to(cr, 980, 494, 1000, 488, 1040, 492);
    cairo_curve_to(cr, 1100, 498, 1160, 512, 1240, 540);
    cairo_close_path(cr);
    fill_in(cr, far_hill);
    // The castle, tiny, a few towers with lit windows.
    const Rgb body = mix(far_hill, pal::indigo, 0.35);
    for (const auto& [x, w, h] : {std::array<double, 3>{996, 7, 30}, {1012, 6, 22}, {984, 5, 20}, {1024, 5, 16}}) {
        cairo_rectangle(cr, x - w / 2, 492 - h, w, h);
        poly(cr, {{x - w / 2 - 1.5, 492 - h}, {x, 492 - h - w * 1.6}, {x + w / 2 + 1.5, 492 - h}});
        fill_in(cr, body);
    }
    cairo_rectangle(cr, 982, 480, 44, 13);
    fill_in(cr, body);
    for (const auto& [x, y] : {std::array<double, 2>{996, 472}, {1012, 478}, {990, 486}, {1018, 487}}) {
        cairo_rectangle(cr, x - 0.8, y - 1.2, 1.6, 2.4);
        fill_in(cr, pal::amber);
    }
}

// A sign hanging from an iron bracket over the street: a board with a painted tankard
// (the inn) or a boot (the cobbler).
void paint_street_sign(cairo_t* page, const StreetHouse& s, double z, bool tankard) {
    const double k = kCam.px(z);
    const Pt wall = front(s, z, 3.6), tip = front(s, z, 3.6, 1.1);
    Sprite sp(std::min(wall.x, tip.x) - 10, wall.y - 10, std::abs(tip.x - wall.x) + 20, 1.4 * k + 20, 8);
    cairo_t* c = sp.cr();
    line(c, wall, tip);
    stroke_in(c, std::max(1.5, 0.07 * k), mix(pal::ink, pal::indigo, 0.4));
    cairo_move_to(c, wall.x, wall.y + 0.35 * k);
    cairo_curve_to(c, lerp(wall.x, tip.x, 0.4), wall.y + 0.3 * k, lerp(wall.x, tip.x, 0.7), wall.y + 0.1 * k, tip.x,
                   tip.y);
    stroke_in(c, std::max(1.0, 0.04 * k), mix(pal::ink, pal::indigo, 0.4));
    const double bw = 0.8 * k, bh = 0.6 * k, bx = lerp(wall.x, tip.x, 0.55) - bw / 2, by = wall.y + 0.12 * k;
    line(c, {bx + bw * 0.15, wall.y}, {bx + bw * 0.15, by});
    line(c, {bx + bw * 0.85, wall.y}, {bx + bw * 0.85, by});
    stroke_in(c, std::max(0.8, 0.02 * k), pal::ink);
    rounded_rect(c, bx, by, bw, bh, bh * 0.15);
    fill_lit(c, bx, by, bx + bw, by + bh, mix(pal::gold_dark, pal::amber, 0.3), mix(pal::gold_dark, pal::ink, 0.5));
    ink(c, std::max(1.0, 0.05 * k));
    const double cx = bx + bw / 2, cy = by + bh / 2, u = bh * 0.32;
    if (tankard) {
        cairo_new_sub_path(c);
        cairo_arc(c, cx + u * 0.55, cy, u * 0.42, -kPi / 2, kPi / 2);
        stroke_in(c, std::max(1.5, 0.08 * k), pal::gold_light);
        rounded_rect(c, cx - u * 0.75, cy - u * 0.8, u * 1.3, u * 1.7, u * 0.2);
    } else {
        cairo_move_to(c, cx - u * 0.75, cy - u);
        cairo_line_to(c, cx + u * 0.15, cy - u);
        cairo_line_to(c, cx + u * 0.15, cy + u * 0.1);
        cairo_curve_to(c, cx + u * 0.9, cy + u * 0.15, cx + u * 1.2, cy + u * 0.45, cx + u * 1.2, cy + u * 0.85);
        cairo_line_to(c, cx - u * 0.35, cy + u * 0.85);
        cairo_line_to(c, cx - u * 0.4, cy + u * 0.6);
        cairo_line_to(c, cx - u * 0.75, cy + u * 0.6);
        cairo_close_path(c);
    }
    fill_in(c, pal::gold_light);
    sp.texture(0.2, 8, s.seed + 77);
    sp.tint(kDusk, smooth(8, 55, z) * 0.6);
    sp.shadow(page, 3, 5, 4, 0.35);
    sp.draw(page);
}

void draw_market_bg(cairo_t* cr, const Frame&) {
    paint_page(cr, 0, 0, true, [](cairo_surface_t* pg, cairo_t* c) {
        field(c, kPageW, kPageH, [](double x, double y) { return y < kCam.hz ? street_sky(x, y) : cobbles(x, y); });
        paint_far_view(c);
        const auto houses = street_houses();
        std::vector<Light> lights;
        for (const StreetHouse& s : houses) {
            const auto l = paint_street_house(c, s);
            lights.insert(lights.end(), l.begin(), l.end());
        }
        paint_street_sign(c, houses[7], 10.2, true);
        paint_street_sign(c, houses[15], 13.0, false);
        for (const Light& l : lights) glow(c, l.at.x, l.at.y, l.r, mix(pal::amber, pal::ember, 0.3), 0.35);
        // Mist gathering at the end of the street, and the glow it holds.
        shade(c, 960, 530, 420, 70, mix(kDusk, pal::mist, 0.3), 0.55);
        glow(c, 900, 520, 300, pal::amber, 0.25);
        finish_page(pg, 0.45, 0.05, 2301);
    });
}


// ---------------------------------------------------------------------------
// Props for the scenes, drawn in page coordinates at any size (`s` is the size of a
// typical part in px). All inked and lit from the upper left.

// `shape` filled lit from the upper left over its box, then inked.
void prop(cairo_t* c, const PathFn& shape, const Tone& t, double x0, double y0, double x1, double y1, double inkw) {
    Pattern p(cairo_pattern_create_linear(x0, y0, x1, y1));
    add_stop(p.get(), 0, t.light);
    add_stop(p.get(), 0.5, t.base);
    add_stop(p.get(), 1, t.dark);
    fill_with(c, shape, p.get());
    cairo_new_path(c);
    shape(c);
    ink(c, inkw);
}

// A round fruit or vegetable: lit ball, inked, a glint.
void fruit(cairo_t* c, double x, double y, double r, const Tone& t, double inkw) {
    const PathFn ball = [=](cairo_t* cc) { circle(cc, x, y, r); };
    lit(c, ball, t, x, y, r);
    outline(c, ball, inkw);
    circle(c, x - r * 0.35, y - r * 0.4, r * 0.2);
    fill_in(c, kWhite, 0.45);
}

void apple(cairo_t* c, double x, double y, double r, double inkw, bool green = false) {
    const Tone red{mix(pal::suit_red, pal::ember, 0.6), pal::suit_red, mix(pal::suit_red, pal::ink, 0.5)};
    fruit(c, x, y, r, green ? kLeaf : red, inkw);
    line(c, {x, y - r * 0.7}, {x + r * 0.2, y - r * 1.1});
    stroke_in(c, inkw, pal::ink);
}

void cabbage(cairo_t* c, double x, double y, double r, double inkw) {
    const Tone green{mix(pal::moor, pal::gold_light, 0.55), mix(pal::moor, pal::mist, 0.2), mix(pal::moor, pal::teal, 0.6)};
    fruit(c, x, y, r, green, inkw);
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(c);
        cairo_arc(c, x + (i - 1) * r * 0.45, y + r * 0.3, r * 0.7, kPi * 1.15, kPi * 1.85);
        stroke_in(c, inkw * 0.7, green.dark, 0.8);
    }
}

void pumpkin(cairo_t* c, double x, double y, double rx, double ry, double inkw) {
    const Tone orange{mix(pal::amber, pal::ember, 0.3), pal::ember, mix(pal::ember, pal::ink, 0.5)};
    for (const double k : {-0.55, 0.55, 0.0}) {
        const PathFn lobe = [=](cairo_t* cc) { oval(cc, x + k * rx * 0.75, y, rx * (k == 0 ? 0.55 : 0.5), ry); };
        lit(c, lobe, orange, x + k * rx, y, rx);
        outline(c, lobe, inkw);
    }
    rounded_rect(c, x - rx * 0.08, y - ry * 1.3, rx * 0.16, ry * 0.45, rx * 0.05);
    fill_in(c, mix(pal::moor, pal::gold_dark, 0.5));
}

// A pot, jar or jug of glazed clay: a body of width w and height h standing on (x, y).
void crock(cairo_t* c, double x, double y, double w, double h, Rgb glaze, double inkw, bool handle = false,
           bool spout = false) {
    const Tone t = tone_of(glaze, 0.35, 0.55);
    if (handle) {
        cairo_new_path(c);
        cairo_arc(c, x + w * 0.48, y - h * 0.6, h * 0.22, -kPi / 2, kPi / 2);
        stroke_in(c, w * 0.1 + inkw * 2, pal::ink);
        cairo_arc(c, x + w * 0.48, y - h * 0.6, h * 0.22, -kPi / 2, kPi / 2);
        stroke_in(c, w * 0.1, t.base);
    }
    const PathFn body_ = [=](cairo_t* cc) {
        cairo_new_sub_path(cc);
        cairo_move_to(cc, x - w * 0.3, y - h);
        cairo_line_to(cc, x + w * 0.3, y - h);
        cairo_curve_to(cc, x + w * 0.3, y - h * 0.85, x + w * 0.5, y - h * 0.75, x + w * 0.5, y - h * 0.45);
        cairo_curve_to(cc, x + w * 0.5, y - h * 0.1, x + w * 0.35, y, x, y);
        cairo_curve_to(cc, x - w * 0.35, y, x - w * 0.5, y - h * 0.1, x - w * 0.5, y - h * 0.45);
        cairo_curve_to(cc, x - w * 0.5, y - h * 0.75, x - w * 0.3, y - h * 0.85, x - w * 0.3, y - h);
        cairo_close_path(cc);
        if (spout) poly(cc, {{x - w * 0.28, y - h * 0.98}, {x - w * 0.5, y - h * 1.08}, {x - w * 0.3, y - h * 0.82}});
    };
    lit(c, body_, t, x, y - h * 0.5, std::max(w, h) * 0.6);
    outline(c, body_, inkw);
    oval(c, x, y - h, w * 0.3, h * 0.06 + 1);
    fill_in(c, mix(glaze, pal::ink, 0.7));
    oval(c, x, y - h, w * 0.3, h * 0.06 + 1);
    ink(c, inkw * 0.8);
    line(c, {x - w * 0.32, y - h * 0.7}, {x - w * 0.36, y - h * 0.25});
    stroke_in(c, std::max(1.0, w * 0.05), kWhite, 0.4);
}

// A bowl seen from a little above.
void bowl(cairo_t* c, double x, double y, double w, double h, Rgb glaze, double inkw) {
    const Tone t = tone_of(glaze, 0.35, 0.55);
    const PathFn b = [=](cairo_t* cc) {
        cairo_new_sub_path(cc);
        cairo_move_to(cc, x - w / 2, y - h);
        cairo_curve_to(cc, x - w / 2, y - h * 0.2, x - w * 0.25, y, x, y);
        cairo_curve_to(cc, x + w * 0.25, y, x + w / 2, y - h * 0.2, x + w / 2, y - h);
        cairo_close_path(cc);
    };
    lit(c, b, t, x, y - h / 2, w / 2);
    outline(c, b, inkw);
    oval(c, x, y - h, w / 2, h * 0.22);
    fill_in(c, mix(glaze, pal::ink, 0.45));
    oval(c, x, y - h, w / 2, h * 0.22);
    ink(c, inkw);
}

// A wicker basket, w wide and h tall, its rim at y; what it holds is drawn before it.
void basket(cairo_t* c, double x, double y, double w, double h, double inkw, std::uint32_t seed) {
    const Tone wicker{mix(pal::gold_light, pal::parchment_shadow, 0.4), mix(pal::gold, pal::gold_dark, 0.55),
                      mix(pal::gold_dark, pal::ink, 0.55)};
    const PathFn b = [=](cairo_t* cc) {
        cairo_new_sub_path(cc);
        cairo_move_to(cc, x - w / 2, y);
        cairo_line_to(cc, x + w / 2, y);
        cairo_curve_to(cc, x + w * 0.48, y + h * 0.6, x + w * 0.4, y + h, x + w * 0.3, y + h);
        cairo_line_to(cc, x - w * 0.3, y + h);
        cairo_curve_to(cc, x - w * 0.4, y + h, x - w * 0.48, y + h * 0.6, x - w / 2, y);
        cairo_close_path(cc);
    };
    lit(c, b, wicker, x - w * 0.2, y + h * 0.3, w * 0.6);
    clip_to(c, b);
    Dice d(seed);
    const double step = std::max(4.0, h / 6);
    for (double yy = y + step * 0.5; yy < y + h; yy += step)
        for (double xx = x - w / 2 + d.range(0, step); xx < x + w / 2; xx += step * 1.6) {
            oval(c, xx, yy, step * 0.7, step * 0.38);
            stroke_in(c, std::max(0.7, inkw * 0.5), wicker.dark, 0.55);
        }
    cairo_restore(c);
    outline(c, b, inkw);
    rounded_rect(c, x - w / 2 - w * 0.02, y - h * 0.06, w * 1.04, h * 0.14, h * 0.07);
    fill_lit(c, x - w / 2, y - h * 0.06, x + w / 2, y + h * 0.1, wicker.light, wicker.base);
    ink(c, inkw);
}

// A slatted wooden crate, front on, x0..x0+w across, y0..y0+h down.
void crate(cairo_t* c, double x0, double y0, double w, double h, double inkw, const Tone& t = kWood) {
    const int slats = 3;
    const double gap = h * 0.05, sh = (h - gap * (slats - 1)) / slats;
    for (int i = 0; i < slats; ++i) {
        const double y = y0 + i * (sh + gap);
        const PathFn slat = [=](cairo_t* cc) { cairo_rectangle(cc, x0, y, w, sh); };
        prop(c, slat, t, x0, y, x0 + w * 0.3, y + sh, inkw);
        line(c, {x0 + w * 0.05, y + sh * 0.5}, {x0 + w * 0.95, y + sh * 0.45});
        stroke_in(c, std::max(0.6, inkw * 0.4), t.dark, 0.45);
    }
    for (const double x : {x0, x0 + w - w * 0.09}) {
        const PathFn post = [=](cairo_t* cc) { cairo_rectangle(cc, x, y0 - 1, w * 0.09, h + 2); };
        prop(c, post, t, x, y0, x + w * 0.09, y0 + h, inkw);
    }
}

// A sack of grain, slumped, tied at the neck.
void sack(cairo_t* c, double x, double y, double w, double h, double inkw, double lean = 0) {
    const Tone burlap{mix(pal::parchment_deep, pal::parchment, 0.3), mix(pal::parchment_shadow, pal::gold_dark, 0.2),
                      mix(pal::gold_dark, pal::ink, 0.5)};
    const PathFn b = [=](cairo_t* cc) {
        cairo_new_sub_path(cc);
        cairo_move_to(cc, x - w * 0.15 + lean, y - h);
        cairo_curve_to(cc, x - w * 0.05 + lean, y - h * 0.85, x - w * 0.5, y - h * 0.7, x - w * 0.5, y - h * 0.3);
        cairo_curve_to(cc, x - w * 0.5, y, x - w * 0.3, y, x, y);
        cairo_curve_to(cc, x + w * 0.3, y, x + w * 0.5, y, x + w * 0.5, y - h * 0.3);
        cairo_curve_to(cc, x + w * 0.5, y - h * 0.7, x + w * 0.05 + lean, y - h * 0.85, x + w * 0.15 + lean, y - h);
        cairo_close_path(cc);
    };
    prop(c, b, burlap, x - w / 2, y - h, x + w / 2, y, inkw);
    cairo_move_to(c, x - w * 0.2 + lean * 0.8, y - h * 0.8);
    cairo_line_to(c, x + w * 0.2 + lean * 0.8, y - h * 0.8);
    stroke_in(c, std::max(1.5, w * 0.04), pal::gold_dark);
    cairo_move_to(c, x - w * 0.3, y - h * 0.55);
    cairo_curve_to(c, x - w * 0.1, y - h * 0.45, x - w * 0.15, y - h * 0.2, x - w * 0.2, y - h * 0.08);
    stroke_in(c, std::max(0.8, inkw * 0.6), burlap.dark, 0.6);
}

// A barrel standing on (x, y), w wide and h tall, with iron hoops.
void barrel(cairo_t* c, double x, double y, double w, double h, double inkw) {
    const PathFn b = [=](cairo_t* cc) {
        cairo_new_sub_path(cc);
        cairo_move_to(cc, x - w * 0.42, y - h);
        cairo_curve_to(cc, x - w * 0.55, y - h * 0.7, x - w * 0.55, y - h * 0.3, x - w * 0.42, y);
        cairo_line_to(cc, x + w * 0.42, y);
        cairo_curve_to(cc, x + w * 0.55, y - h * 0.3, x + w * 0.55, y - h * 0.7, x + w * 0.42, y - h);
        cairo_close_path(cc);
    };
    {
        // Round: lit a third of the way in from the left, dark at the right.
        Pattern p(cairo_pattern_create_linear(x - w / 2, 0, x + w / 2, 0));
        add_stop(p.get(), 0, kDarkWood.base);
        add_stop(p.get(), 0.3, kWood.base);
        add_stop(p.get(), 1, kDarkWood.dark);
        fill_with(c, b, p.get());
    }
    clip_to(c, b);
    for (int i = -3; i <= 3; ++i) {
        cairo_move_to(c, x + i * w * 0.13, y - h);
        cairo_curve_to(c, x + i * w * 0.17, y - h * 0.6, x + i * w * 0.17, y - h * 0.4, x + i * w * 0.13, y);
    }
    stroke_in(c, std::max(0.8, inkw * 0.6), kWood.dark, 0.6);
    for (const double t : {0.12, 0.35, 0.65, 0.88}) {
        cairo_rectangle(c, x - w, y - h * t - h * 0.03, 2 * w, h * 0.06);
    }
    fill_in(c, mix(pal::stone, pal::suit_black, 0.45));
    cairo_restore(c);
    oval(c, x, y - h, w * 0.42, h * 0.06);
    fill_lit(c, x - w / 2, y - h, x + w / 2, y - h * 0.9, kWood.light, kWood.dark);
    ink(c, inkw);
    outline(c, b, inkw);
}

// A lantern hanging from (x, y) on a short chain: iron frame, amber glass, and its light.
void lantern(cairo_t* c, double x, double y, double s, double inkw) {
    line(c, {x, y}, {x, y + s * 0.5});
    stroke_in(c, std::max(1.0, s * 0.05), pal::ink);
    const double top = y + s * 0.5;
    poly(c, {{x - s * 0.35, top + s * 0.25}, {x, top}, {x + s * 0.35, top + s * 0.25}});
    fill_in(c, mix(pal::ink, pal::indigo, 0.3));
    rounded_rect(c, x - s * 0.28, top + s * 0.25, s * 0.56, s * 0.75, s * 0.08);
    Pattern g(cairo_pattern_create_radial(x, top + s * 0.6, 0, x, top + s * 0.6, s * 0.5));
    add_stop(g.get(), 0, rgb(0xFFF1C4));
    add_stop(g.get(), 0.5, pal::amber);
    add_stop(g.get(), 1, pal::ember);
    cairo_set_source(c, g.get());
    cairo_fill_preserve(c);
    ink(c, inkw);
    line(c, {x, top + s * 0.25}, {x, top + s});
    stroke_in(c, std::max(0.8, s * 0.04), pal::ink);
    cairo_rectangle(c, x - s * 0.32, top + s * 0.98, s * 0.64, s * 0.1);
    fill_in(c, mix(pal::ink, pal::indigo, 0.3));
}

// A bunch of herbs hanging head down from (x, y): stalks tied with string, leaves.
void herbs(cairo_t* c, double x, double y, double s, Rgb leaf, std::uint32_t seed, double inkw) {
    Dice d(seed);
    line(c, {x, y}, {x, y + s * 0.25});
    stroke_in(c, std::max(1.0, s * 0.03), pal::parchment_shadow);
    for (int i = 0; i < 9; ++i) {
        const double a = d.range(-0.45, 0.45), len = s * d.range(0.7, 1.0);
        const Pt root{x, y + s * 0.25}, tip{x + std::sin(a) * len, y + s * 0.25 + std::cos(a) * len};
        const Pt mid = between(root, tip, 0.5);
        const Pt nrm{std::cos(a) * s * 0.09, -std::sin(a) * s * 0.09};
        cairo_new_sub_path(c);
        cairo_move_to(c, root.x, root.y);
        cairo_curve_to(c, mid.x + nrm.x, mid.y + nrm.y, tip.x + nrm.x * 0.4, tip.y, tip.x, tip.y);
        cairo_curve_to(c, tip.x - nrm.x * 0.4, tip.y, mid.x - nrm.x, mid.y - nrm.y, root.x, root.y);
        cairo_close_path(c);
        const Rgb col = mix(leaf, d.next() < 0.5 ? pal::gold_light : pal::teal, d.range(0.1, 0.35));
        set_colour(c, col);
        cairo_fill_preserve(c);
        ink(c, inkw * 0.7, 0.7);
    }
    rounded_rect(c, x - s * 0.08, y + s * 0.22, s * 0.16, s * 0.08, s * 0.03);
    fill_in(c, pal::parchment_shadow);
}

// Bunting along a sagging line from a to b: triangular flags in the palette's colours.
void bunting(cairo_t* c, Pt a, Pt b, double sag, double flag, int n, double inkw, std::uint32_t seed) {
    const auto at = [&](double t) { return Pt{lerp(a.x, b.x, t), lerp(a.y, b.y, t) + sag * 4 * t * (1 - t)}; };
    cairo_move_to(c, a.x, a.y);
    for (int i = 1; i <= 40; ++i) {
        const Pt p = at(i / 40.0);
        cairo_line_to(c, p.x, p.y);
    }
    stroke_in(c, std::max(1.0, inkw * 0.6), pal::ink);
    const Rgb colours[] = {pal::suit_red, pal::gold, pal::teal, pal::heather, pal::parchment, pal::moor};
    Dice d(seed);
    for (int i = 0; i < n; ++i) {
        const double t = (i + 0.5) / n;
        const Pt p = at(t - 0.45 / n), q = at(t + 0.45 / n);
        const Pt m = at(t);
        const double sz = flag * lerp(0.8, 1.2, t) * (1 + 0.1 * std::sin(i * 2.3));
        poly(c, {p, q, {m.x + d.range(-0.1, 0.1) * sz, m.y + sz}});
        const Rgb col = colours[static_cast<std::size_t>(i + seed) % std::size(colours)];
        fill_lit(c, p.x, p.y, q.x, m.y + sz, mix(col, kWhite, 0.15), mix(col, pal::indigo, 0.45));
        ink(c, inkw * 0.7);
    }
}

// A cat sitting, seen from the side, its tail curled round its feet; s is its height.
void cat(cairo_t* c, double x, double y, double s, double inkw) {
    const Tone fur{mix(pal::stone, pal::heather, 0.3), mix(pal::indigo, pal::ink, 0.3), mix(pal::ink, kBlack, 0.4)};
    const PathFn body_ = [=](cairo_t* cc) {
        cairo_new_sub_path(cc);
        cairo_move_to(cc, x - s * 0.05, y - s * 0.62);
        cairo_curve_to(cc, x - s * 0.28, y - s * 0.45, x - s * 0.32, y - s * 0.1, x - s * 0.25, y);
        cairo_line_to(cc, x + s * 0.3, y);
        cairo_curve_to(cc, x + s * 0.36, y - s * 0.25, x + s * 0.25, y - s * 0.55, x + s * 0.1, y - s * 0.66);
        cairo_close_path(cc);
        // The head with its ears.
        circle(cc, x + s * 0.02, y - s * 0.74, s * 0.17);
        poly(cc, {{x - s * 0.14, y - s * 0.8}, {x - s * 0.13, y - s * 1.0}, {x - s * 0.02, y - s * 0.88}});
        poly(cc, {{x + s * 0.08, y - s * 0.9}, {x + s * 0.17, y - s * 1.0}, {x + s * 0.18, y - s * 0.78}});
    };
    cairo_new_path(c);
    body_(c);
    ink(c, inkw * 2, 1);
    lit(c, body_, fur, x - s * 0.1, y - s * 0.6, s * 0.6);
    // Tail round the feet.
    cairo_move_to(c, x + s * 0.28, y - s * 0.05);
    cairo_curve_to(c, x + s * 0.5, y - s * 0.05, x + s * 0.5, y - s * 0.3, x + s * 0.42, y - s * 0.38);
    stroke_in(c, s * 0.09 + inkw * 2, pal::ink);
    cairo_move_to(c, x + s * 0.28, y - s * 0.05);
    cairo_curve_to(c, x + s * 0.5, y - s * 0.05, x + s * 0.5, y - s * 0.3, x + s * 0.42, y - s * 0.38);
    stroke_in(c, s * 0.09, fur.base);
    // Eyes that catch the lantern light.
    for (const double dx : {-0.07, 0.08}) {
        oval(c, x + s * dx, y - s * 0.76, s * 0.04, s * 0.03);
        fill_in(c, pal::amber);
        oval(c, x + s * dx, y - s * 0.76, s * 0.012, s * 0.028);
        fill_in(c, kBlack);
    }
}

// The two stalls stand in the street facing us, a few steps away (1 m is about 180 px):
// the greengrocer's on the left, the potter's and baker's on the right.
struct Stall {
    double l, r;        // the posts' outer edges
    double ground;      // where the legs stand
    double awning;      // the awning's top edge
    double counter;     // the counter's top
    Rgb stripe;         // the awning's colour between parchment stripes
    std::uint32_t seed;
};
const Stall kGreengrocer{40, 560, 811, 330, 625, mix(pal::heather, pal::suit_red, 0.2), 3101};
const Stall kPotter{1360, 1880, 800, 340, 620, mix(pal::moor, pal::teal, 0.3), 3201};

constexpr double kStallInk = 2.6;

// The stall itself: posts, the boards at the back with two shelves, the counter with a
// cloth over its front, the striped awning seen a little from below.
void paint_stall(cairo_t* c, const Stall& st) {
    const double l = st.l, r = st.r, w = r - l;
    const double shelf1 = st.awning + 170, shelf2 = st.awning + 245;
    // The back boards, in the awning's shade.
    const PathFn back = [&](cairo_t* cc) { cairo_rectangle(cc, l + 18, st.awning + 60, w - 36, st.counter - st.awning - 50); };
    prop(c, back, kDarkWood, l, st.awning, r, st.counter, kStallInk);
    for (double x = l + 18 + 44; x < r - 30; x += 44) line(c, {x, st.awning + 62}, {x, st.counter + 8});
    stroke_in(c, 1.4, mix(pal::ink, kBlack, 0.3), 0.6);
    // Shelves.
    for (const double y : {shelf1, shelf2}) {
        const PathFn board = [&](cairo_t* cc) { cairo_rectangle(cc, l + 18, y, w - 36, 11); };
        prop(c, board, kWood, l, y, l + 60, y + 11, 2);
        // Brackets under it.
        for (const double x : {l + 40, r - 40}) {
            poly(c, {{x - 4, y + 11}, {x + 4, y + 11}, {x + 4, y + 30}});
            fill_in(c, kDarkWood.base);
        }
    }
    // The counter: its top, its front, the legs.
    for (const double x : {l + 30, r - 48}) {
        const PathFn leg = [&](cairo_t* cc) { cairo_rectangle(cc, x, st.counter + 120, 18, st.ground - st.counter - 120); };
        prop(c, leg, kDarkWood, x, st.counter, x + 18, st.ground, kStallInk);
    }
    const PathFn top = [&](cairo_t* cc) {
        poly(cc, {{l + 6, st.counter + 28}, {l + 20, st.counter}, {r - 20, st.counter}, {r - 6, st.counter + 28}});
    };
    prop(c, top, kWood, l, st.counter, l + w * 0.4, st.counter + 28, kStallInk);
    const PathFn face = [&](cairo_t* cc) { cairo_rectangle(cc, l + 6, st.counter + 28, w - 12, 130); };
    prop(c, face, kWood, l, st.counter + 28, l + w * 0.3, st.counter + 160, kStallInk);
    for (double x = l + 6 + 52; x < r - 10; x += 52) line(c, {x, st.counter + 30}, {x, st.counter + 156});
    stroke_in(c, 1.4, kWood.dark, 0.7);
    // A cloth over the counter's front, hanging in folds, with a fringe.
    {
        Dice d(st.seed + 3);
        const double cx0 = l + w * 0.12, cx1 = l + w * 0.62, y0 = st.counter + 26;
        const auto cloth = [&](cairo_t* cc) {
            cairo_new_sub_path(cc);
            cairo_move_to(cc, cx0, y0);
            cairo_line_to(cc, cx1, y0);
            cairo_curve_to(cc, cx1 + 6, y0 + 50, cx1 - 4, y0 + 90, cx1 + 4, y0 + 112);
            for (int i = 0; i < 6; ++i) {
                const double xa = lerp(cx1 + 4, cx0 - 4, (i + 0.5) / 6), xb = lerp(cx1 + 4, cx0 - 4, (i + 1.0) / 6);
                cairo_line_to(cc, xa, y0 + 112 + 8 + d.range(0, 6));
                cairo_line_to(cc, xb, y0 + 112);
            }
            cairo_curve_to(cc, cx0 - 8, y0 + 80, cx0 + 4, y0 + 40, cx0, y0);
            cairo_close_path(cc);
        };
        const Rgb cl = mix(st.stripe, pal::ember, 0.35);
        prop(c, cloth, tone_of(cl, 0.3, 0.5), cx0, y0, cx1, y0 + 120, kStallInk);
        for (int i = 1; i < 6; ++i) {
            const double x = lerp(cx0, cx1, i / 6.0);
            cairo_move_to(c, x, y0 + 6);
            cairo_curve_to(c, x + 6, y0 + 40, x - 6, y0 + 80, x + 2, y0 + 112);
        }
        stroke_in(c, 1.6, mix(cl, pal::ink, 0.5), 0.6);
        for (const double y : {y0 + 22, y0 + 90}) {
            cairo_move_to(c, cx0 + 2, y);
            cairo_line_to(c, cx1 + 2, y);
        }
        stroke_in(c, 5, pal::gold, 0.8);
    }
    // Posts.
    for (const double x : {l, r - 18}) {
        const PathFn post = [&](cairo_t* cc) { cairo_rectangle(cc, x, st.awning - 10, 18, st.ground - st.awning + 10); };
        prop(c, post, kWood, x, st.awning, x + 18, st.ground, kStallInk);
    }
    // The awning: its underside, then the scalloped valance, striped.
    const double a0 = st.awning, a1 = st.awning + 58;
    const PathFn under = [&](cairo_t* cc) { poly(cc, {{l - 40, a0 - 34}, {r + 40, a0 - 34}, {r + 22, a0}, {l - 22, a0}}); };
    const PathFn valance = [&](cairo_t* cc) {
        cairo_new_sub_path(cc);
        cairo_move_to(cc, l - 22, a0);
        cairo_line_to(cc, r + 22, a0);
        cairo_line_to(cc, r + 22, a1 - 12);
        const int n = 11;
        const double sw = (w + 44) / n;
        for (int i = n - 1; i >= 0; --i) {
            const double x = l - 22 + i * sw;
            cairo_curve_to(cc, x + sw * 0.85, a1 + 8, x + sw * 0.15, a1 + 8, x, a1 - 12);
        }
        cairo_close_path(cc);
    };
    const auto stripes = [&](const PathFn& shape, double y0, double y1, double lift) {
        clip_to(c, shape);
        const int n = 11;
        const double sw = (w + 44) / n;
        for (int i = 0; i < n; ++i) {
            const double x = l - 22 + i * sw;
            const Rgb col = i % 2 ? mix(pal::parchment, pal::parchment_deep, 0.4) : st.stripe;
            cairo_rectangle(c, x - (y1 < a0 + 1 ? (i - n / 2.0) * 3 : 0), y0, sw, y1 - y0);
            Pattern p(cairo_pattern_create_linear(0, y0, 0, y1));
            add_stop(p.get(), 0, mix(col, kWhite, lift));
            add_stop(p.get(), 1, mix(col, pal::indigo, 0.35));
            cairo_set_source(c, p.get());
            cairo_fill(c);
        }
        cairo_restore(c);
        cairo_new_path(c);
        shape(c);
        ink(c, kStallInk);
    };
    stripes(under, a0 - 34, a0, 0.0);
    cairo_new_path(c);
    under(c);
    fill_in(c, pal::indigo, 0.4);
    stripes(valance, a0, a1 + 10, 0.2);
    // A rail under the awning, for things hung from it.
    const PathFn rail = [&](cairo_t* cc) { cairo_rectangle(cc, l + 18, a1 + 2, w - 36, 8); };
    prop(c, rail, kDarkWood, l, a1, r, a1 + 10, 2);
}

// What stands on the greengrocer's shelves and at the back of its counter.
void greengrocer_goods_back(cairo_t* c) {
    const Stall& st = kGreengrocer;
    const double shelf1 = st.awning + 170, shelf2 = st.awning + 245;
    // Upper shelf: crocks of pickles and honey, with room between.
    const Rgb glazes[] = {mix(pal::teal, pal::mist, 0.3), mix(pal::ember, pal::gold_dark, 0.4), mix(pal::heather, pal::mist, 0.3),
                          mix(pal::moor, pal::mist, 0.3), mix(pal::gold, pal::parchment, 0.3)};
    const double xs1[] = {90, 210, 250, 330, 380, 505};
    for (std::size_t i = 0; i < std::size(xs1); ++i)
        crock(c, xs1[i], shelf1, 34 + (i % 3) * 6, 42 + (i % 2) * 14, glazes[i % 5], 2, i % 3 == 1);
    // Lower shelf: bundles of carrots and onions in little heaps.
    for (int i = 0; i < 5; ++i) {
        const double x = 100 + i * 22;
        fruit(c, x, shelf2 - 9, 10, tone_of(mix(pal::gold, pal::ember, 0.3), 0.4, 0.5), 1.8);
    }
    for (int i = 0; i < 4; ++i) {
        const double x = 370 + i * 24;
        fruit(c, x, shelf2 - 10, 11, tone_of(mix(pal::heather, pal::suit_red, 0.3), 0.35, 0.5), 1.8);
    }
    // The back of the counter: pumpkins, cabbages, a heap of apples.
    pumpkin(c, 130, st.counter - 4, 46, 30, 2.2);
    cabbage(c, 215, st.counter - 18, 26, 2.2);
    cabbage(c, 250, st.counter - 12, 22, 2.2);
    for (int i = 0; i < 9; ++i) apple(c, 420 + (i % 5) * 22 + (i / 5) * 11, st.counter - 10 - (i / 5) * 16, 12, 1.8, i % 4 == 3);
}

// The potter's shelves: jugs, bowls and cups; loaves at the back of the counter.
void potter_goods_back(cairo_t* c) {
    const Stall& st = kPotter;
    const double shelf1 = st.awning + 170, shelf2 = st.awning + 245;
    const Rgb glazes[] = {mix(pal::teal, pal::mist, 0.35), mix(pal::parchment, pal::mist, 0.2), mix(pal::heather, pal::mist, 0.25),
                          mix(pal::suit_red, pal::ember, 0.4), mix(pal::moor, pal::mist, 0.35)};
    crock(c, 1420, shelf1, 40, 60, glazes[0], 2, true, true);
    bowl(c, 1560, shelf1, 56, 22, glazes[2], 2);
    bowl(c, 1560, shelf1 - 20, 50, 20, glazes[1], 2);
    crock(c, 1640, shelf1, 34, 46, glazes[3], 2, true);
    crock(c, 1700, shelf1, 44, 66, glazes[4], 2, true, true);
    bowl(c, 1800, shelf1, 60, 22, glazes[0], 2);
    for (int i = 0; i < 5; ++i) {
        const double x = 1410 + i * 34;
        bowl(c, x, shelf2, 30, 16, glazes[(i + 2) % 5], 1.8);
    }
    crock(c, 1640, shelf2, 30, 40, glazes[1], 2);
    crock(c, 1760, shelf2, 50, 54, glazes[2], 2, true, true);
    crock(c, 1820, shelf2, 30, 36, glazes[4], 2);
    // Loaves at the back of the counter.
    for (int i = 0; i < 4; ++i) {
        const double x = 1700 + i * 40, y = st.counter - 6;
        const PathFn loaf = [=](cairo_t* cc) { oval(cc, x, y - 12, 26, 16); };
        lit(c, loaf, tone_of(mix(pal::gold, pal::gold_dark, 0.4), 0.35, 0.5), x, y - 12, 22);
        outline(c, loaf, 2);
        for (int k = -1; k <= 1; ++k) line(c, {x + k * 9 - 4, y - 20}, {x + k * 9 + 4, y - 6});
        stroke_in(c, 1.4, pal::gold_light, 0.7);
    }
}

// The barrow in the middle of the street, a little further off, heaped with apples.
void paint_barrow(cairo_t* c) {
    const double y = 640;
    line(c, {855, y - 14}, {790, y + 6});
    line(c, {855, y - 4}, {785, y + 16});
    stroke_in(c, 8, pal::ink);
    line(c, {855, y - 14}, {790, y + 6});
    line(c, {855, y - 4}, {785, y + 16});
    stroke_in(c, 4.5, kWood.base);
    for (int i = 0; i < 16; ++i)
        apple(c, 880 + (i % 8) * 22 + (i / 8) * 11, y - 42 - (i / 8) * 15 + (i % 3) * 2, 11.5, 1.6, i % 5 == 2);
    cabbage(c, 1050, y - 44, 18, 1.8);
    const PathFn bed = [&](cairo_t* cc) { poly(cc, {{850, y - 40}, {1072, y - 40}, {1064, y}, {858, y}}); };
    prop(c, bed, kWood, 850, y - 40, 900, y, 2.2);
    line(c, {856, y - 20}, {1066, y - 20});
    stroke_in(c, 1.2, kWood.dark, 0.7);
    const PathFn wheel = [&](cairo_t* cc) {
        circle(cc, 990, y + 20, 36);
        cairo_new_sub_path(cc);
        cairo_arc_negative(cc, 990, y + 20, 29, 2 * kPi, 0);
    };
    prop(c, wheel, kDarkWood, 954, y - 16, 1026, y + 56, 2.2);
    for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3 + 0.3;
        line(c, {990, y + 20}, {990 + std::cos(a) * 30, y + 20 + std::sin(a) * 30});
    }
    stroke_in(c, 3, kDarkWood.base);
    circle(c, 990, y + 20, 6);
    fill_in(c, pal::gold_dark);
    line(c, {870, y}, {870, y + 52});
    stroke_in(c, 6, pal::ink);
    line(c, {870, y}, {870, y + 52});
    stroke_in(c, 3, kWood.base);
}

// Bunting and lanterns strung across the street between the upper floors.
void paint_bunting(cairo_t* c) {
    const auto houses = street_houses();
    const StreetHouse& left_far = houses[5];   // the left row, 20.5 .. 24.8 m
    const StreetHouse& right_far = houses[14]; // the right row, 19.6 .. 24 m
    const StreetHouse& left_near = houses[7];  // 8.2 .. 12.4 m
    const StreetHouse& right_near = houses[16];  // 7.6 .. 11.8 m
    bunting(c, front(left_far, 22, 5.0), front(right_far, 22.5, 4.9), 24, 13, 16, 1.4, 3);
    const Pt a = front(left_near, 10.5, 5.0), b = front(right_near, 11.0, 4.8);
    bunting(c, a, b, 60, 26, 18, 2.2, 1);
    for (const double t : {0.3, 0.68}) {
        const Pt p{lerp(a.x, b.x, t), lerp(a.y, b.y, t) + 60 * 4 * t * (1 - t)};
        lantern(c, p.x, p.y, 42, 2);
    }
}

void draw_market_b(cairo_t* cr, const Frame&) {
    paint_page(cr, 0, 0, false, [](cairo_surface_t*, cairo_t* c) {
        Sprite far(0, 0, kPageW, kPageH, 0);
        paint_barrow(far.cr());
        paint_bunting(far.cr());
        far.texture(0.18, 9, 3301);
        far.tint(kDusk, 0.15);
        far.shadow(c, 5, 7, 6, 0.35);
        far.draw(c);
        for (const Stall* st : {&kGreengrocer, &kPotter}) {
            Sprite s(st->l - 60, st->awning - 60, st->r - st->l + 120, st->ground - st->awning + 80, 0);
            paint_stall(s.cr(), *st);
            if (st == &kGreengrocer) greengrocer_goods_back(s.cr());
            else potter_goods_back(s.cr());
            s.texture(0.2, 10, st->seed + 9);
            s.tint(pal::indigo, 0.12);
            s.shadow(c, 6, 8, 7, 0.4);
            s.draw(c);
        }
        // Lanterns at the stalls.
        lantern(c, kGreengrocer.r - 60, kGreengrocer.awning + 70, 46, 2.2);
        lantern(c, kPotter.l + 60, kPotter.awning + 70, 46, 2.2);
        glow(c, kGreengrocer.r - 60, kGreengrocer.awning + 110, 150, pal::amber, 0.35);
        glow(c, kPotter.l + 60, kPotter.awning + 110, 150, pal::amber, 0.35);
    });
}

// In front of the stalls' first row: baskets and crates along the counters, herbs hung
// from the rails, the jug and pots of the potter's, and a cat on the cobbles.
void draw_market_c(cairo_t* cr, const Frame&) {
    paint_page(cr, 0, 0, false, [](cairo_surface_t*, cairo_t* c) {
        Sprite s(0, 0, kPageW, kPageH, 0);
        cairo_t* g = s.cr();
        const Stall& gg = kGreengrocer;
        const Stall& po = kPotter;
        // The greengrocer's front row.
        for (int i = 0; i < 6; ++i) apple(g, 110 + i * 18, gg.counter + 2 - (i % 2) * 6, 12, 1.8, i == 4);
        basket(g, 150, gg.counter + 4, 130, 46, 2.2, 3401);
        const Tone carrot{mix(pal::ember, pal::amber, 0.5), pal::ember, mix(pal::ember, pal::ink, 0.45)};
        for (int i = 0; i < 6; ++i) {
            const double x = 270 + i * 16;
            const PathFn root = [&](cairo_t* cc) { capsule(cc, {x, gg.counter - 4}, {x + 8, gg.counter + 34}, 5, 1.5); };
            lit(g, root, carrot, x, gg.counter, 12);
            outline(g, root, 1.6);
        }
        crate(g, 250, gg.counter + 6, 120, 48, 2.2);
        for (int i = 0; i < 7; ++i) {
            const double x = 420 + i * 14, y = gg.counter - 4 + (i % 2) * 4;
            const PathFn cap = [=](cairo_t* cc) { oval(cc, x, y, 11, 7); };
            lit(g, cap, tone_of(mix(pal::gold_dark, pal::parchment_shadow, 0.5), 0.4, 0.5), x, y, 10);
            outline(g, cap, 1.6);
        }
        basket(g, 460, gg.counter + 4, 120, 44, 2.2, 3402);
        herbs(g, 265, gg.awning + 66, 80, mix(pal::moor, pal::gold_light, 0.2), 3403, 2);
        herbs(g, 330, gg.awning + 66, 70, mix(pal::heather, pal::moor, 0.4), 3404, 2);
        // The potter's front row.
        crock(g, 1420, po.counter + 40, 70, 96, mix(pal::teal, pal::mist, 0.25), 2.4, true, true);
        for (int i = 0; i < 4; ++i) bowl(g, 1520, po.counter + 30 - i * 16, 74 - i * 4, 24, mix(pal::parchment, pal::mist, 0.3 + i * 0.1), 2);
        crock(g, 1648, po.counter + 30, 80, 52, mix(pal::ember, pal::gold_dark, 0.45), 2.4);
        basket(g, 1790, po.counter + 6, 130, 40, 2.2, 3405);
        crock(g, 1535, po.awning + 170, 30, 40, mix(pal::heather, pal::mist, 0.3), 2, true);
        herbs(g, 1750, po.awning + 66, 76, mix(pal::moor, pal::mist, 0.2), 3406, 2);
        // A basket of cabbages in front of the barrow; the cat.
        cabbage(g, 930, 606, 16, 1.8);
        cabbage(g, 962, 604, 15, 1.8);
        basket(g, 945, 612, 100, 34, 2, 3407);
        cat(g, 760, 782, 92, 2.2);
        s.texture(0.2, 10, 3408);
        s.tint(pal::indigo, 0.1);
        s.shadow(c, 5, 7, 5, 0.35);
        s.draw(c);
    });
}

// Close by: a stack of crates with cabbages and a basket of leeks at the lower left, a
// dropped basket of apples in the middle, sacks and a barrel at the lower right.
void draw_market_d(cairo_t* cr, const Frame&) {
    paint_page(cr, 0, 0, false, [](cairo_surface_t*, cairo_t* c) {
        Sprite s(0, 0, kPageW, kPageH, 0);
        cairo_t* g = s.cr();
        for (int i = 0; i < 4; ++i) cabbage(g, 50 + i * 58, 752 - (i % 2) * 8, 32, 2.6);
        crate(g, 10, 752, 250, 110, 3);
        crate(g, -20, 870, 320, 150, 3.2);
        for (int i = 0; i < 7; ++i) {
            const double x = 345 + i * 16;
            capsule(g, {x, 860}, {x - 10 + i * 3, 770.0 - (i % 3) * 12}, 7, 4);
        }
        {
            cairo_new_path(g);
            for (int i = 0; i < 7; ++i) {
                const double x = 345 + i * 16;
                capsule(g, {x, 860}, {x - 10 + i * 3, 770.0 - (i % 3) * 12}, 7, 4);
            }
            cairo_path_t* p = cairo_copy_path(g);
            cairo_new_path(g);
            cairo_append_path(g, p);
            ink(g, 5, 1);
            cairo_append_path(g, p);
            Pattern lk(cairo_pattern_create_linear(0, 770, 0, 860));
            add_stop(lk.get(), 0, mix(pal::moor, pal::gold_light, 0.3));
            add_stop(lk.get(), 0.6, mix(pal::moor, pal::mist, 0.5));
            add_stop(lk.get(), 1, pal::card_cream);
            cairo_set_source(g, lk.get());
            cairo_fill(g);
            cairo_path_destroy(p);
        }
        basket(g, 395, 850, 150, 90, 2.8, 3501);
        // A low crate of apples put down in the street.
        for (int i = 0; i < 9; ++i) apple(g, 1112 + (i % 5) * 30 + (i / 5) * 15, 896 - (i / 5) * 20, 16, 2.2, i == 3 || i == 7);
        crate(g, 1090, 892, 180, 76, 2.8);
        // The lower right: sacks and a barrel.
        sack(g, 1540, 1040, 190, 190, 3, -12);
        barrel(g, 1760, 1085, 210, 290, 3.2);
        sack(g, 1900, 1085, 170, 230, 3, 10);
        s.texture(0.22, 12, 3503);
        s.tint(pal::indigo, 0.3);
        s.shadow(c, 6, 8, 6, 0.4);
        s.draw(c);
    });
}


// ---------------------------------------------------------------------------
// Scene 2, the library tower, Hobb's library, of an evening: the curved stone wall of the
// round tower, a tall arched window with the dusk outside, bookcases full to the ceiling
// on both sides, a ladder, a big globe, a ring of candles hanging from the beams, and a
// plank floor with a rug. The reading table (bg_c, kTable) stands at the lower left; the
// end of a bookcase close by, with a curtain tied back to it (bg_b, kCase), stands at
// the right.

constexpr double kFloorY = 840;  // where the wall meets the floor

// The reading table's picture and the bookcase end's, and where their middles go.
constexpr int kTableW = 840, kTableH = 440;
constexpr double kTableCx = 960 - 290, kTableCy = 674;
constexpr int kCaseW = 440, kCaseH = 1084;
constexpr double kCaseCx = 960 + 646, kCaseCy = 542;

// The stones of the tower's wall, in courses, lit by the candles and turning away at the
// sides as the round wall does.
Px tower_wall(double x, double y) {
    const double course = 58;
    const int row = static_cast<int>(std::floor(y / course));
    const double v = y / course - row;
    const std::uint32_t rh = mix_bits(static_cast<std::uint32_t>(row) * 7411u + 99u);
    const double off = (rh & 1023) / 1023.0 * 120;
    const double bw = 110 + ((rh >> 10) & 63);
    const double ux = (x + off) / bw;
    const int col = static_cast<int>(std::floor(ux));
    const double u = ux - col;
    const std::uint32_t h = mix_bits(static_cast<std::uint32_t>(col * 92821 + row * 68917));
    const double jit = (h & 255) / 255.0;
    const double eu = std::min(u, 1 - u) * bw, ev = std::min(v, 1 - v) * course;
    const double mortar = 1 - smooth(1.5, 5.0, std::min(eu, ev) + (cloud(x, y, 12, 4101) - 0.5) * 3);
    Rgb c = mix(mix(pal::stone, pal::parchment_shadow, 0.35 + 0.25 * jit), pal::heather, 0.15 * ((h >> 8) & 3));
    // Each stone lit on its upper left, a rougher face.
    c = scaled(c, 1 + (0.5 - u) * 0.12 + (0.5 - v) * 0.16 + (cloud2(x, y, 26, 4102) - 0.5) * 0.35);
    c = mix(c, mix(pal::ink, pal::indigo, 0.4), mortar * 0.7);
    // The round wall turning away into shadow at both sides; warm light in the middle.
    const double turn = (x - 960) / 960;
    c = mix(c, mix(pal::indigo, pal::ink, 0.3), clamp01(0.25 + 0.5 * turn * turn + 0.15 * (1 - y / kFloorY)));
    c = mix(c, pal::amber, 0.12 * std::exp(-turn * turn * 3));
    return {c.r, c.g, c.b, 1};
}

// The plank floor in perspective: boards running away from us, their seams, grain.
Px plank_floor(double sx, double sy) {
    const double hz = 470, f = 1000, eye = 1.6;
    const double Z = f * eye / (sy - hz), X = (sx - 960) * Z / f;
    const double bw = 0.22;
    const double ux = X / bw;
    const int b = static_cast<int>(std::floor(ux));
    const double u = ux - b;
    const std::uint32_t h = mix_bits(static_cast<std::uint32_t>(b * 7919 + 13));
    const double joint = ((h >> 4) & 255) / 255.0 * 2.5;
    const double zz = Z + joint;
    const int seg = static_cast<int>(std::floor(zz / 2.4));
    const double w = zz / 2.4 - seg;
    const std::uint32_t h2 = mix_bits(h + static_cast<std::uint32_t>(seg) * 31u);
    Rgb c = mix(mix(pal::gold_dark, pal::parchment_shadow, 0.25 + 0.25 * ((h2 & 255) / 255.0)), pal::ink, 0.25);
    c = scaled(c, 1 + (cloud(X * 400, Z * 60, 30, 4201 + (h2 & 7)) - 0.5) * 0.5);
    const double seam_u = 1 - smooth(0.0, 0.06 * (1 + Z * 0.15), std::min(u, 1 - u));
    const double seam_z = 1 - smooth(0.0, 0.02 * Z * 0.4 + 0.004, std::min(w, 1 - w) * 2.4 / Z * 0.4);
    c = mix(c, mix(pal::ink, kBlack, 0.3), std::max(seam_u, seam_z) * 0.75);
    // Candlelight on the boards in the middle, darker at the sides and close by.
    const double turn = (sx - 960) / 960;
    c = mix(c, mix(pal::indigo, pal::ink, 0.4), clamp01(0.2 + 0.45 * turn * turn + 0.35 * smooth(900, 1080, sy)));
    c = mix(c, pal::amber, 0.1 * std::exp(-turn * turn * 3));
    return {c.r, c.g, c.b, 1};
}

// The dusk outside the window: sky, moon, stars, far hills and the lights of the village.
Px window_view(double x, double y) {
    Rgb c = mix(mix(pal::indigo, kBlack, 0.2), mix(pal::teal, pal::heather, 0.5), smooth(150, 520, y));
    c = mix(c, mix(pal::amber, pal::ember, 0.4), smooth(430, 560, y) * 0.6);
    const double hill = 500 + 22 * std::sin(x * 0.02) + 14 * std::sin(x * 0.051 + 1);
    if (y > hill) c = mix(mix(pal::heather, pal::indigo, 0.55), pal::teal, 0.2);
    return {c.r, c.g, c.b, 1};
}

// A tall arched window: the stone reveal, the view, leaded diamond panes, the sill.
void paint_window(cairo_t* c) {
    const double x0 = 840, x1 = 1080, top = 150, bottom = 560;
    const double cx = (x0 + x1) / 2, r = (x1 - x0) / 2;
    const auto opening = [&](cairo_t* cc, double grow) {
        cairo_new_sub_path(cc);
        cairo_move_to(cc, x0 - grow, bottom + grow);
        cairo_line_to(cc, x0 - grow, top + r);
        cairo_arc(cc, cx, top + r, r + grow, kPi, 2 * kPi);
        cairo_line_to(cc, x1 + grow, bottom + grow);
        cairo_close_path(cc);
    };
    // The deep reveal round it: dressed stones, lit on the right side's face.
    opening(c, 46);
    fill_lit(c, x0 - 46, top - 46, x1 + 46, bottom, mix(pal::stone, pal::parchment, 0.35), mix(pal::stone, pal::indigo, 0.5));
    ink(c, 2.6);
    for (int i = 0; i <= 12; ++i) {
        const double a = kPi + i * kPi / 12;
        line(c, {cx + std::cos(a) * (r + 4), top + r + std::sin(a) * (r + 4)}, {cx + std::cos(a) * (r + 46), top + r + std::sin(a) * (r + 46)});
    }
    for (double y = top + r + 40; y < bottom; y += 58) {
        line(c, {x0 - 46, y}, {x0 - 4, y});
        line(c, {x1 + 4, y}, {x1 + 46, y});
    }
    stroke_in(c, 1.6, pal::ink, 0.5);
    // The view.
    {
        Surface v = make_surface(kPageW, kPageH);
        {
            Cairo vc = make_cairo(v.get());
            field(vc.get(), kPageW, 620, window_view);
            // Moon and stars.
            Pattern halo(cairo_pattern_create_radial(1010, 260, 10, 1010, 260, 70));
            add_stop(halo.get(), 0, pal::mist, 0.5);
            add_stop(halo.get(), 1, pal::mist, 0);
            cairo_set_source(vc.get(), halo.get());
            cairo_paint(vc.get());
            circle(vc.get(), 1010, 260, 22);
            fill_lit(vc.get(), 988, 238, 1032, 282, mix(pal::mist, kWhite, 0.7), mix(pal::mist, pal::heather, 0.4));
            cairo_new_path(vc.get());
            Dice d(4301);
            for (int i = 0; i < 40; ++i) {
                circle(vc.get(), d.range(x0, x1), d.range(top, 420), d.range(0.6, 1.6));
                fill_in(vc.get(), kWhite, d.range(0.4, 0.9));
            }
            for (int i = 0; i < 9; ++i) {
                cairo_rectangle(vc.get(), d.range(x0 + 10, x1 - 10), d.range(515, 540), 2.5, 2.5);
                fill_in(vc.get(), pal::amber);
            }
        }
        clip_to(c, [&](cairo_t* cc) { opening(cc, 0); });
        cairo_set_source_surface(c, v.get(), 0, 0);
        cairo_paint(c);
        // Leading: diamonds of thin dark lines, and the mullion and transom.
        for (double k = -600; k < 600; k += 34) {
            line(c, {cx + k, top}, {cx + k + 420, top + 420});
            line(c, {cx + k, top}, {cx + k - 420, top + 420});
        }
        stroke_in(c, 1.4, mix(pal::ink, pal::indigo, 0.5), 0.85);
        cairo_rectangle(c, cx - 5, top, 10, bottom - top);
        cairo_rectangle(c, x0, 380, x1 - x0, 9);
        fill_in(c, mix(pal::stone, pal::indigo, 0.5));
        // The glass holds a little light.
        Pattern gl(cairo_pattern_create_linear(x0, top, x1, bottom));
        add_stop(gl.get(), 0, kWhite, 0.12);
        add_stop(gl.get(), 0.5, kWhite, 0);
        add_stop(gl.get(), 1, pal::amber, 0.08);
        cairo_set_source(c, gl.get());
        cairo_paint(c);
        cairo_restore(c);
    }
    opening(c, 0);
    ink(c, 3);
    // The window seat, with two cushions.
    const PathFn seat = [&](cairo_t* cc) { poly(cc, {{x0 - 66, bottom + 2}, {x1 + 66, bottom + 2}, {x1 + 80, bottom + 34}, {x0 - 80, bottom + 34}}); };
    prop(c, seat, tone_of(mix(pal::stone, pal::parchment, 0.3), 0.3, 0.5), x0, bottom, x1, bottom + 34, 2.6);
    const PathFn front = [&](cairo_t* cc) { cairo_rectangle(cc, x0 - 80, bottom + 34, x1 - x0 + 160, 20); };
    prop(c, front, tone_of(mix(pal::stone, pal::indigo, 0.3), 0.2, 0.5), x0, bottom + 34, x1, bottom + 54, 2.6);
    for (const auto& [x, col] : {std::pair<double, Rgb>{875, mix(pal::suit_red, pal::heather, 0.5)}, {1045, mix(pal::teal, pal::moor, 0.4)}}) {
        const PathFn cushion = [x](cairo_t* cc) {
            cairo_new_sub_path(cc);
            cairo_move_to(cc, x - 50, 592);
            cairo_curve_to(cc, x - 56, 566, x - 46, 548, x - 40, 540);
            cairo_curve_to(cc, x - 10, 546, x + 10, 546, x + 40, 540);
            cairo_curve_to(cc, x + 46, 548, x + 56, 566, x + 50, 592);
            cairo_curve_to(cc, x + 10, 586, x - 10, 586, x - 50, 592);
            cairo_close_path(cc);
        };
        prop(c, cushion, tone_of(col, 0.35, 0.5), x - 50, 540, x + 50, 592, 2.4);
        circle(c, x, 566, 3);
        fill_in(c, pal::gold);
    }
}

// One book standing on a shelf: a spine w wide and h tall with gold bands and a label.
void book(cairo_t* c, double x, double base, double w, double h, Rgb col, double lean, std::uint32_t seed) {
    cairo_save(c);
    cairo_translate(c, x + (lean > 0 ? w : 0), base);
    cairo_rotate(c, lean);
    cairo_translate(c, -(lean > 0 ? w : 0), 0);
    const PathFn spine = [=](cairo_t* cc) { rounded_rect(cc, 0, -h, w, h, std::min(3.0, w * 0.2)); };
    Pattern p(cairo_pattern_create_linear(0, 0, w, 0));
    add_stop(p.get(), 0, mix(col, kWhite, 0.22));
    add_stop(p.get(), 0.35, col);
    add_stop(p.get(), 1, mix(col, pal::ink, 0.55));
    fill_with(c, spine, p.get());
    Dice d(seed);
    const int style = d.below(3);
    const Rgb band = mix(pal::gold, pal::gold_light, 0.3);
    if (style == 0) {
        for (const double y : {-h + 8, -h + 13, -12.0, -7.0}) {
            cairo_rectangle(c, 1, y, w - 2, 2);
        }
        fill_in(c, band, 0.85);
    } else if (style == 1) {
        rounded_rect(c, w * 0.18, -h * 0.72, w * 0.64, h * 0.22, 1.5);
        fill_in(c, mix(pal::parchment, pal::parchment_deep, 0.5), 0.9);
        cairo_rectangle(c, 1, -h + 6, w - 2, 3);
        fill_in(c, band, 0.8);
    } else {
        for (const double y : {-h * 0.8, -h * 0.5, -h * 0.2}) {
            cairo_rectangle(c, 1, y, w - 2, 3);
        }
        fill_in(c, mix(col, pal::ink, 0.5), 0.8);
    }
    cairo_new_path(c);
    spine(c);
    ink(c, 1.6, 0.9);
    cairo_restore(c);
}

// A candle on a shelf or a table, its flame; its glow is added by the caller.
void candle(cairo_t* c, double x, double base, double h, double w) {
    const PathFn wax = [=](cairo_t* cc) { rounded_rect(cc, x - w / 2, base - h, w, h, w * 0.2); };
    prop(c, wax, {kWhite, pal::card_cream, pal::parchment_shadow}, x - w / 2, base - h, x + w / 2, base, 1.8);
    const PathFn flame = [=](cairo_t* cc) {
        cairo_new_sub_path(cc);
        cairo_move_to(cc, x, base - h - w * 1.5);
        cairo_curve_to(cc, x + w * 0.45, base - h - w * 0.8, x + w * 0.35, base - h - 2, x, base - h - 2);
        cairo_curve_to(cc, x - w * 0.35, base - h - 2, x - w * 0.45, base - h - w * 0.8, x, base - h - w * 1.5);
        cairo_close_path(cc);
    };
    Pattern fl(cairo_pattern_create_linear(0, base - h - w * 1.5, 0, base - h));
    add_stop(fl.get(), 0, pal::ember);
    add_stop(fl.get(), 0.5, pal::amber);
    add_stop(fl.get(), 1, kWhite);
    fill_with(c, flame, fl.get());
}

struct Shelf {
    double y;     // the board's top, where books stand
    double room;  // how tall the space above it is
};

// A bookcase from x0 to x1: carved uprights, a dark back, shelves packed with books and here
// and there a candle, a jar or a pile of scrolls. Returns where its candles burn.
std::vector<Pt> paint_bookcase(cairo_t* c, double x0, double x1, double top, std::span<const Shelf> shelves,
                               std::uint32_t seed) {
    std::vector<Pt> flames;
    const double w = x1 - x0;
    const PathFn back = [&](cairo_t* cc) { cairo_rectangle(cc, x0, top, w, kFloorY - top); };
    Pattern bp(cairo_pattern_create_linear(0, top, 0, kFloorY));
    add_stop(bp.get(), 0, mix(pal::ink, pal::indigo, 0.3));
    add_stop(bp.get(), 1, mix(pal::ink, kBlack, 0.35));
    fill_with(c, back, bp.get());
    Dice d(seed);
    const Rgb covers[] = {mix(pal::suit_red, pal::ink, 0.2),  mix(pal::teal, pal::moor, 0.3),   mix(pal::moor, pal::ink, 0.15),
                          mix(pal::heather, pal::ink, 0.1),   mix(pal::indigo, pal::mist, 0.25), mix(pal::gold_dark, pal::ember, 0.3),
                          mix(pal::ember, pal::gold_dark, 0.5), mix(pal::parchment_shadow, pal::gold_dark, 0.3),
                          mix(pal::teal, pal::indigo, 0.2)};
    for (const Shelf& sh : shelves) {
        double x = x0 + 14 + d.range(0, 6);
        while (x < x1 - 30) {
            const double r = d.next();
            if (r < 0.06 && x < x1 - 70) {
                // A candle in a brass stick.
                const double cx = x + 16;
                candle(c, cx, sh.y - 12, sh.room * 0.35, 10);
                const PathFn stick = [&](cairo_t* cc) {
                    oval(cc, cx, sh.y - 4, 14, 4);
                    cairo_rectangle(cc, cx - 3, sh.y - 13, 6, 10);
                };
                prop(c, stick, kBrass, cx - 14, sh.y - 14, cx + 14, sh.y, 1.6);
                flames.push_back({cx, sh.y - 12 - sh.room * 0.35 - 8});
                x += 36;
            } else if (r < 0.12 && x < x1 - 70) {
                // A jar of something.
                crock(c, x + 18, sh.y, 30, sh.room * d.range(0.35, 0.5), covers[d.below(9)], 1.8, d.next() < 0.5);
                x += 38;
            } else if (r < 0.16 && x < x1 - 90) {
                // Scrolls piled on their sides.
                for (int k = 0; k < 3; ++k) {
                    const double y = sh.y - 8 - k * 14, xx = x + 6 + (k % 2) * 8;
                    const PathFn roll = [=](cairo_t* cc) { rounded_rect(cc, xx, y - 7, 58, 14, 7); };
                    prop(c, roll, kCream, xx, y - 7, xx + 20, y + 7, 1.6);
                    oval(c, xx + 58 - 6, y, 4, 6.5);
                    fill_in(c, pal::parchment_shadow);
                }
                x += 74;
            } else if (r < 0.22) {
                // Books lying flat in a little stack.
                double y = sh.y;
                for (int k = 0; k < 3 + d.below(2); ++k) {
                    const double bw = d.range(48, 66), bh = d.range(9, 13);
                    const double bx = x + d.range(0, 6);
                    const PathFn b = [=](cairo_t* cc) { rounded_rect(cc, bx, y - bh, bw, bh, 2); };
                    const Rgb col = covers[d.below(9)];
                    prop(c, b, tone_of(col, 0.25, 0.5), x, y - bh, x + bw, y, 1.6);
                    y -= bh;
                }
                x += 74;
            } else {
                const double bw = d.range(13, 30), bh = sh.room * d.range(0.62, 0.92);
                const double lean = d.next() < 0.08 ? d.range(0.12, 0.3) : 0;
                book(c, x, sh.y, bw, bh, covers[d.below(9)], lean, seed + static_cast<std::uint32_t>(x));
                x += bw + (lean > 0 ? bh * std::sin(lean) + 2 : 0.5);
            }
        }
        // The shelf board.
        const PathFn board = [&](cairo_t* cc) { cairo_rectangle(cc, x0, sh.y, w, 16); };
        prop(c, board, kWood, x0, sh.y, x0 + 80, sh.y + 16, 2.2);
        line(c, {x0 + 4, sh.y + 3}, {x1 - 4, sh.y + 3});
        stroke_in(c, 1.2, kWood.light, 0.5);
    }
    // The uprights at both ends and the cornice.
    for (const double x : {x0 - 10, x1 - 22}) {
        const PathFn post = [&](cairo_t* cc) { cairo_rectangle(cc, x, top - 20, 32, kFloorY - top + 20); };
        prop(c, post, kDarkWood, x, top, x + 32, kFloorY, 2.6);
        line(c, {x + 10, top + 10}, {x + 10, kFloorY - 20});
        stroke_in(c, 1.4, kWood.light, 0.35);
    }
    const PathFn cornice = [&](cairo_t* cc) { poly(cc, {{x0 - 24, top - 40}, {x1 + 24, top - 40}, {x1 + 14, top}, {x0 - 14, top}}); };
    prop(c, cornice, kDarkWood, x0, top - 40, x0 + 200, top, 2.6);
    const PathFn plinth = [&](cairo_t* cc) { cairo_rectangle(cc, x0 - 14, kFloorY - 36, w + 28, 36); };
    prop(c, plinth, kDarkWood, x0, kFloorY - 36, x0 + 200, kFloorY, 2.6);
    return flames;
}

// The tall ladder leaning on the right bookcase.
void paint_ladder(cairo_t* c) {
    const Pt b0{1232, 848}, b1{1330, 848}, t0{1290, 130}, t1{1368, 130};
    const auto rail = [&](Pt a, Pt b) { return [=](cairo_t* cc) { capsule(cc, a, b, 8, 7); }; };
    for (int i = 1; i < 15; ++i) {
        const double t = i / 15.0;
        const Pt l = between(b0, t0, t), r = between(b1, t1, t);
        line(c, l, r);
    }
    stroke_in(c, 9, pal::ink);
    for (int i = 1; i < 15; ++i) {
        const double t = i / 15.0;
        line(c, between(b0, t0, t), between(b1, t1, t));
    }
    stroke_in(c, 5.5, kWood.base);
    prop(c, rail(b0, t0), kWood, 1230, 130, 1290, 850, 2.4);
    prop(c, rail(b1, t1), kWood, 1320, 130, 1380, 850, 2.4);
}

// A big globe on a turned stand: teal seas, heather and moor lands, a brass meridian.
void paint_globe(cairo_t* c, double x, double y, double r) {
    // Legs and the ring it sits in.
    for (const double dx : {-0.7, 0.0, 0.7}) {
        line(c, {x + dx * r * 0.5, y + r * 0.9}, {x + dx * r * 1.0, kFloorY + 20});
    }
    stroke_in(c, 12, pal::ink);
    for (const double dx : {-0.7, 0.0, 0.7}) {
        line(c, {x + dx * r * 0.5, y + r * 0.9}, {x + dx * r * 1.0, kFloorY + 20});
    }
    stroke_in(c, 7, kDarkWood.base);
    const PathFn ball = [=](cairo_t* cc) { circle(cc, x, y, r); };
    lit(c, ball, {mix(pal::teal, pal::mist, 0.55), mix(pal::teal, pal::mist, 0.15), mix(pal::teal, pal::indigo, 0.65)}, x, y, r);
    clip_to(c, ball);
    Surface land = make_surface(kPageW, kPageH);
    {
        Cairo lc = make_cairo(land.get());
        const int x0 = static_cast<int>(x - r), y0 = static_cast<int>(y - r), side = static_cast<int>(2 * r) + 2;
        cairo_translate(lc.get(), x0, y0);
        field(lc.get(), side, side, [=](double px, double py) {
            const double ux = (px + x0 - x) / r, uy = (py + y0 - y) / r;
            const double rr = ux * ux + uy * uy;
            if (rr >= 1) return Px{};
            const double lon = std::asin(std::clamp(ux / std::sqrt(std::max(1e-6, 1 - uy * uy)), -1.0, 1.0)), lat = std::asin(uy);
            const double n = cloud(lon * 120 + 300, lat * 120, 70, 4401);
            if (n < 0.55) return Px{};
            const Rgb lc2 = n < 0.6 ? mix(pal::parchment, pal::gold, 0.3) : mix(pal::moor, pal::heather, n > 0.66 ? 0.6 : 0.1);
            return Px{lc2.r, lc2.g, lc2.b, 0.9};
        });
    }
    cairo_set_source_surface(c, land.get(), 0, 0);
    cairo_paint(c);
    turn_away(c, ball, x, y, r, 0.5);
    cairo_restore(c);
    sheen(c, ball, x - r * 0.4, y - r * 0.45, r * 0.4, 0.4);
    outline(c, ball, 2.6);
    // The meridian ring, a little tilted, and the horizon ring round the middle.
    cairo_save(c);
    cairo_translate(c, x, y);
    cairo_rotate(c, -0.35);
    cairo_scale(c, 0.3, 1);
    cairo_new_path(c);
    cairo_arc(c, 0, 0, r * 1.1, -kPi / 2 - 0.2, kPi / 2 + 0.2);
    cairo_restore(c);
    stroke_in(c, 7, pal::ink);
    cairo_save(c);
    cairo_translate(c, x, y);
    cairo_rotate(c, -0.35);
    cairo_scale(c, 0.3, 1);
    cairo_new_path(c);
    cairo_arc(c, 0, 0, r * 1.1, -kPi / 2 - 0.2, kPi / 2 + 0.2);
    cairo_restore(c);
    stroke_in(c, 3.5, pal::gold);
    const PathFn ring = [=](cairo_t* cc) {
        oval(cc, x, y + r * 0.15, r * 1.18, r * 0.28);
        cairo_new_sub_path(cc);
        oval(cc, x, y + r * 0.15, r * 1.05, r * 0.2);
    };
    cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_save(c);
    cairo_rectangle(c, x - r * 1.3, y + r * 0.15, r * 2.6, r);
    cairo_clip(c);
    prop(c, ring, kDarkWood, x - r, y, x + r, y + r * 0.4, 2.2);
    cairo_restore(c);
    cairo_set_fill_rule(c, CAIRO_FILL_RULE_WINDING);
}

// The ring of candles hanging from the beam, and the beam.
std::vector<Pt> paint_chandelier(cairo_t* c) {
    const PathFn beam = [](cairo_t* cc) { cairo_rectangle(cc, -10, 34, kPageW + 20, 46); };
    prop(c, beam, kDarkWood, 0, 34, 200, 80, 2.8);
    std::vector<Pt> flames;
    for (const double dx : {-120.0, 120.0}) line(c, {960 + dx * 0.2, 80}, {960 + dx, 190});
    stroke_in(c, 2.4, pal::ink);
    const double cy = 196;
    cairo_new_path(c);
    cairo_arc(c, 960, cy, 1, kPi, 2 * kPi);
    for (int i = 0; i < 6; ++i) {
        const double a = kPi * (i + 0.5) / 6;
        const double x = 960 - std::cos(a) * 130, y = cy - std::sin(a) * 18;
        if (i == 0 || i == 5) continue;
        candle(c, x, y, 34, 11);
        flames.push_back({x, y - 44});
    }
    oval(c, 960, cy, 130, 18);
    stroke_in(c, 9, pal::ink);
    oval(c, 960, cy, 130, 18);
    stroke_in(c, 5, mix(pal::stone, pal::suit_black, 0.4));
    for (const double a : {0.0, kPi}) {
        const double x = 960 - std::cos(a) * 130;
        candle(c, x, cy, 34, 11);
        flames.push_back({x, cy - 44});
    }
    for (int i = 0; i < 6; ++i) {
        const double a = kPi * (i + 0.5) / 6;
        const double x = 960 - std::cos(a) * 130, y = cy + std::sin(a) * 18;
        if (i == 0 || i == 5) continue;
        candle(c, x, y, 34, 11);
        flames.push_back({x, y - 44});
    }
    return flames;
}

const Shelf kLeftShelves[] = {{250, 110}, {385, 120}, {525, 125}, {665, 125}, {800, 120}};
const Shelf kRightShelves[] = {{260, 115}, {400, 125}, {540, 125}, {680, 125}, {800, 105}};

void draw_library_bg(cairo_t* cr, const Frame&) {
    paint_page(cr, 0, 0, true, [](cairo_surface_t* pg, cairo_t* c) {
        field(c, kPageW, kPageH, [](double x, double y) { return y < kFloorY ? tower_wall(x, y) : plank_floor(x, y); });
        std::vector<Pt> flames;
        {
            Sprite s(0, 0, kPageW, kPageH, 0);
            paint_window(s.cr());
            s.texture(0.12, 10, 4501);
            s.shadow(c, 6, 8, 8, 0.4);
            s.draw(c);
        }
        {
            Sprite s(0, 0, kPageW, kPageH, 0);
            auto l = paint_bookcase(s.cr(), 30, 730, 130, kLeftShelves, 4502);
            auto r = paint_bookcase(s.cr(), 1190, 1900, 140, kRightShelves, 4503);
            flames.insert(flames.end(), l.begin(), l.end());
            flames.insert(flames.end(), r.begin(), r.end());
            s.texture(0.18, 9, 4504);
            s.shadow(c, 7, 9, 8, 0.45);
            s.draw(c);
        }
        // The rug.
        {
            Sprite s(0, 0, kPageW, kPageH, 0);
            cairo_t* g = s.cr();
            const PathFn rug = [](cairo_t* cc) { oval(cc, 980, 950, 520, 95); };
            prop(g, rug, tone_of(mix(pal::heather, pal::suit_red, 0.3), 0.2, 0.5), 460, 860, 1500, 1045, 2.6);
            for (const auto& [rx, ry, col] : {std::tuple<double, double, Rgb>{470, 80, mix(pal::gold, pal::ember, 0.3)},
                                              {400, 64, mix(pal::teal, pal::indigo, 0.3)},
                                              {300, 46, mix(pal::gold, pal::parchment, 0.3)}}) {
                oval(g, 980, 950, rx, ry);
                stroke_in(g, 8, col, 0.85);
            }
            oval(g, 980, 950, 200, 30);
            fill_in(g, mix(pal::teal, pal::indigo, 0.4), 0.9);
            s.texture(0.25, 7, 4505);
            s.tint(pal::indigo, 0.2);
            s.draw(c);
        }
        {
            Sprite s(0, 0, kPageW, kPageH, 0);
            paint_globe(s.cr(), 1130, 660, 74);
            paint_ladder(s.cr());
            const auto ch = paint_chandelier(s.cr());
            flames.insert(flames.end(), ch.begin(), ch.end());
            s.texture(0.16, 9, 4506);
            s.shadow(c, 8, 10, 8, 0.45);
            s.draw(c);
        }
        for (const Pt& p : flames) glow(c, p.x, p.y, 90, pal::amber, 0.4);
        glow(c, 960, 180, 420, mix(pal::amber, pal::ember, 0.3), 0.25);
        finish_page(pg, 0.5, 0.05, 4507);
    });
}

// The reading table, at the lower left: a broad oak table seen a little from above with an
// open book, a candle in a tall stick, a pile of books, a rolled map and loose papers.
void draw_library_table(cairo_t* cr, const Frame&) {
    const double ox = kTableCx - kTableW / 2.0, oy = kTableCy - kTableH / 2.0;
    paint_page(cr, ox, oy, false, [](cairo_surface_t*, cairo_t* c) {
        Sprite s(0, 0, kPageW, kPageH, 0);
        cairo_t* g = s.cr();
        const double top = 690, edge = 736;
        // Legs and the stretcher between them.
        for (const double x : {330.0, 980.0}) {
            const PathFn leg = [x, edge](cairo_t* cc) {
                cairo_new_sub_path(cc);
                cairo_move_to(cc, x - 14, edge);
                cairo_line_to(cc, x + 14, edge);
                cairo_curve_to(cc, x + 26, edge + 40, x + 10, edge + 60, x + 12, edge + 90);
                cairo_curve_to(cc, x + 24, edge + 110, x + 14, kFloorY + 20, x + 14, kFloorY + 30);
                cairo_line_to(cc, x - 14, kFloorY + 30);
                cairo_curve_to(cc, x - 14, kFloorY + 20, x - 24, edge + 110, x - 12, edge + 90);
                cairo_curve_to(cc, x - 10, edge + 60, x - 26, edge + 40, x - 14, edge);
                cairo_close_path(cc);
            };
            prop(g, leg, kDarkWood, x - 20, edge, x + 20, kFloorY, 2.6);
        }
        const PathFn bar = [](cairo_t* cc) { cairo_rectangle(cc, 340, 818, 630, 16); };
        prop(g, bar, kDarkWood, 340, 818, 500, 834, 2.4);
        // The top and its thick edge.
        const PathFn surface = [top](cairo_t* cc) { poly(cc, {{330, top - 70}, {1000, top - 70}, {1050, top + 20}, {280, top + 20}}); };
        prop(g, surface, kWood, 330, top - 70, 600, top + 20, 2.8);
        clip_to(g, surface);
        Dice d(4601);
        for (int i = 0; i < 18; ++i) {
            const double y = top - 66 + i * 5 + d.range(-1, 1);
            line(g, {270, y}, {1060, y + d.range(-2, 2)});
        }
        stroke_in(g, 1, kWood.dark, 0.35);
        cairo_restore(g);
        const PathFn lip = [top, edge](cairo_t* cc) { cairo_rectangle(cc, 280, top + 20, 770, edge - top - 20); };
        prop(g, lip, kDarkWood, 280, top + 20, 500, edge, 2.8);
        // Loose papers.
        for (const auto& [x, y, a] : {std::array<double, 3>{760, 676, 0.15}, {700, 690, -0.1}}) {
            cairo_save(g);
            cairo_translate(g, x, y);
            cairo_rotate(g, a);
            const PathFn paper = [](cairo_t* cc) { poly(cc, {{-60, -24}, {60, -24}, {66, 24}, {-54, 24}}); };
            prop(g, paper, kCream, -60, -24, 60, 24, 1.8);
            for (int k = 0; k < 5; ++k) line(g, {-44, -14.0 + k * 7}, {40.0 - (k % 2) * 18, -14.0 + k * 7});
            stroke_in(g, 1, pal::ink, 0.45);
            cairo_restore(g);
        }
        // The open book, big, its pages curling up.
        {
            const PathFn cover = [](cairo_t* cc) { poly(cc, {{330, 640}, {590, 636}, {604, 700}, {318, 706}}); };
            prop(g, cover, tone_of(mix(pal::suit_red, pal::ink, 0.3), 0.25, 0.5), 320, 636, 600, 706, 2.4);
            for (const double side : {-1.0, 1.0}) {
                const double x0 = 461, x1 = side < 0 ? 340 : 584;
                const PathFn page = [=](cairo_t* cc) {
                    cairo_new_sub_path(cc);
                    cairo_move_to(cc, x0, 652);
                    cairo_curve_to(cc, lerp(x0, x1, 0.3), 630, lerp(x0, x1, 0.7), 632, x1, 636);
                    cairo_line_to(cc, x1 + side * -4, 694);
                    cairo_curve_to(cc, lerp(x0, x1, 0.7), 690, lerp(x0, x1, 0.3), 688, x0, 700);
                    cairo_close_path(cc);
                };
                prop(g, page, kCream, std::min(x0, x1), 630, std::max(x0, x1), 700, 2);
                for (int k = 0; k < 6; ++k) {
                    const double y = 645 + k * 8;
                    line(g, {lerp(x0, x1, 0.12), y + 2}, {lerp(x0, x1, 0.88), y - 1});
                }
                stroke_in(g, 1.1, pal::ink, 0.4);
            }
            line(g, {461, 652}, {461, 700});
            ink(g, 1.6);
        }
        // A rolled map, tied.
        const PathFn map = [](cairo_t* cc) { rounded_rect(cc, 640, 700, 170, 24, 12); };
        prop(g, map, kCream, 640, 700, 700, 724, 2.2);
        oval(g, 804, 712, 6, 11);
        fill_in(g, pal::parchment_shadow);
        cairo_rectangle(g, 716, 699, 8, 26);
        fill_in(g, pal::suit_red);
        // The pile of books at the right end.
        {
            double y = 712;
            const Rgb cols[] = {mix(pal::teal, pal::indigo, 0.3), mix(pal::moor, pal::ink, 0.2), mix(pal::heather, pal::ink, 0.1),
                                mix(pal::gold_dark, pal::ember, 0.3)};
            for (int k = 0; k < 4; ++k) {
                const double bw = 150 - k * 12, bh = 26 - k * 2, x = 860 + k * 6 - (k % 2) * 10;
                const PathFn b = [=](cairo_t* cc) { rounded_rect(cc, x, y - bh, bw, bh, 3); };
                prop(g, b, tone_of(cols[k], 0.25, 0.5), x, y - bh, x + bw, y, 2.2);
                line(g, {x + 8, y - bh + 5}, {x + bw - 8, y - bh + 5});
                stroke_in(g, 1.4, pal::gold, 0.8);
                y -= bh;
            }
        }
        // The candle in its tall brass stick.
        {
            const double x = 640;
            const PathFn stick = [x](cairo_t* cc) {
                oval(cc, x, 694, 34, 10);
                cairo_rectangle(cc, x - 6, 600, 12, 92);
                oval(cc, x, 640, 12, 6);
                oval(cc, x, 600, 20, 6);
            };
            prop(g, stick, kBrass, x - 34, 600, x + 10, 700, 2.2);
            candle(g, x, 598, 70, 18);
        }
        s.texture(0.18, 9, 4602);
        s.shadow(c, 8, 10, 8, 0.45);
        s.draw(c);
        glow(c, 640, 504, 120, pal::amber, 0.3);
    });
}

// The end of a bookcase standing close at the right: its carved side panel from the floor
// to the top of the picture, the cornice and the plinth running off to the right, and a
// heavy curtain tied back to it with a gold cord.
void draw_library_case(cairo_t* cr, const Frame&) {
    const double ox = kCaseCx - kCaseW / 2.0, oy = kCaseCy - kCaseH / 2.0;  // 1386, 0
    paint_page(cr, ox, oy, false, [ox](cairo_surface_t*, cairo_t* c) {
        Sprite s(ox - 20, 0, kCaseW + 40, kPageH, 0);
        cairo_t* g = s.cr();
        const double x0 = ox + 6, x1 = ox + 96, right = ox + kCaseW;
        // The curtain, falling from the top right, gathered by the cord halfway down.
        const auto curtain = [&](cairo_t* cc) {
            cairo_new_sub_path(cc);
            cairo_move_to(cc, x1 + 60, 0);
            cairo_line_to(cc, right, 0);
            cairo_line_to(cc, right, 1000);
            cairo_curve_to(cc, right - 60, 980, right - 90, 900, right - 110, 800);
            cairo_curve_to(cc, right - 130, 700, right - 150, 600, right - 150, 520);
            cairo_curve_to(cc, x1 + 40, 420, x1 + 80, 200, x1 + 60, 0);
            cairo_close_path(cc);
        };
        const Rgb velvet = mix(pal::suit_red, pal::heather, 0.4);
        prop(g, curtain, tone_of(velvet, 0.25, 0.6), x1 + 60, 0, right, 1000, 2.8);
        clip_to(g, curtain);
        for (int i = 0; i < 6; ++i) {
            const double t = i / 6.0;
            cairo_move_to(g, lerp(x1 + 90, right - 20, t), 0);
            cairo_curve_to(g, lerp(x1 + 100, right - 10, t), 260, right - 150 + t * 100, 460, right - 150 + t * 120, 530);
            cairo_curve_to(g, right - 150 + t * 110, 700, right - 110 + t * 90, 850, right - 60 + t * 40, 1000);
        }
        stroke_in(g, 5, mix(velvet, pal::ink, 0.5), 0.45);
        cairo_restore(g);
        // The cord round it, and its tassel.
        cairo_move_to(g, right - 160, 520);
        cairo_curve_to(g, right - 100, 550, right - 40, 545, right, 520);
        stroke_in(g, 8, pal::ink);
        cairo_move_to(g, right - 160, 520);
        cairo_curve_to(g, right - 100, 550, right - 40, 545, right, 520);
        stroke_in(g, 4.5, pal::gold);
        const PathFn tassel = [&](cairo_t* cc) {
            circle(cc, right - 150, 540, 9);
            poly(cc, {{right - 158, 545}, {right - 142, 545}, {right - 136, 600}, {right - 164, 600}});
        };
        prop(g, tassel, kBrass, right - 164, 530, right - 136, 600, 2);
        // Cornice and plinth running off to the right.
        const PathFn cornice = [&](cairo_t* cc) { poly(cc, {{x0 - 24, 60}, {right + 10, 60}, {right + 10, 130}, {x0 - 10, 130}, {x0 - 10, 100}, {x0 - 24, 100}}); };
        prop(g, cornice, kDarkWood, x0, 60, x0 + 160, 130, 3);
        line(g, {x0 - 14, 110}, {right, 110});
        stroke_in(g, 1.6, kWood.light, 0.4);
        const PathFn plinth = [&](cairo_t* cc) { poly(cc, {{x0 - 16, 930}, {right + 10, 930}, {right + 10, 1090}, {x0 - 16, 1090}}); };
        prop(g, plinth, kDarkWood, x0, 930, x0 + 160, 1090, 3);
        // Books on the bottom shelf, just above the plinth.
        Dice d(4701);
        double x = x1 + 4;
        const Rgb covers[] = {mix(pal::teal, pal::indigo, 0.3), mix(pal::suit_red, pal::ink, 0.25), mix(pal::moor, pal::ink, 0.2),
                              mix(pal::gold_dark, pal::ember, 0.3), mix(pal::heather, pal::ink, 0.15)};
        while (x < right - 20) {
            const double bw = d.range(22, 38);
            book(g, x, 930, bw, d.range(110, 150), covers[d.below(5)], 0, 4702 + static_cast<std::uint32_t>(x));
            x += bw + 1;
        }
        // The side panel: dark oak with a carved, sunk panel and a climbing vine.
        const PathFn side = [&](cairo_t* cc) { cairo_rectangle(cc, x0, 40, x1 - x0, 1060); };
        prop(g, side, kDarkWood, x0, 40, x1, 500, 3);
        // Bevels: light down the left edge, shade down the right.
        line(g, {x0 + 5, 44}, {x0 + 5, 1080});
        stroke_in(g, 3, kWood.light, 0.55);
        line(g, {x1 - 5, 44}, {x1 - 5, 1080});
        stroke_in(g, 4, mix(pal::ink, kBlack, 0.3), 0.6);
        // Carved blocks at the head and the foot of the panel.
        for (const double y : {130.0, 890.0}) {
            const PathFn block = [&](cairo_t* cc) { rounded_rect(cc, x0 - 8, y, x1 - x0 + 16, 36, 6); };
            prop(g, block, kWood, x0 - 8, y, x0 + 60, y + 36, 2.6);
            circle(g, (x0 + x1) / 2, y + 18, 9);
            fill_lit(g, (x0 + x1) / 2 - 9, y + 9, (x0 + x1) / 2 + 9, y + 27, kWood.light, kDarkWood.dark);
            ink(g, 1.8);
        }
        const PathFn sunk = [&](cairo_t* cc) { rounded_rect(cc, x0 + 18, 186, x1 - x0 - 36, 686, 14); };
        cairo_new_path(g);
        sunk(g);
        fill_in(g, mix(pal::ink, kBlack, 0.25), 0.5);
        inner_shadow(g, Frame{0, 1, kPageW, kPageH, 0}, sunk, 0.5, 4);
        cairo_new_path(g);
        sunk(g);
        stroke_in(g, 1.6, kWood.light, 0.45);
        cairo_move_to(g, (x0 + x1) / 2, 880);
        for (int i = 0; i < 9; ++i) {
            const double y = 880 - i * 80;
            cairo_curve_to(g, (x0 + x1) / 2 + 18, y - 20, (x0 + x1) / 2 + 18, y - 60, (x0 + x1) / 2, y - 80);
        }
        stroke_in(g, 3, kWood.light, 0.5);
        for (int i = 0; i < 9; ++i) {
            const double y = 860 - i * 80;
            const double sx = i % 2 ? -1 : 1;
            const PathFn leaf = [=](cairo_t* cc) { oval(cc, (x0 + x1) / 2 + sx * 14, y, 9, 5); };
            prop(g, leaf, kWood, (x0 + x1) / 2 - 20, y - 5, (x0 + x1) / 2 + 20, y + 5, 1.4);
        }
        s.texture(0.2, 10, 4703);
        s.tint(pal::indigo, 0.2);
        s.shadow(c, -8, 10, 10, 0.45);
        s.draw(c);
    });
}

}  // namespace

ProcGroup hidden_pictures() {
    constexpr int kThing = 80;
    return {__FILE__,
            {
                {.output = "hiddenobject/1/1.png", .w = kThing, .h = kThing, .draw = draw_thing, .variant = 101},
                {.output = "hiddenobject/1/2.png", .w = kThing, .h = kThing, .draw = draw_thing, .variant = 102},
                {.output = "hiddenobject/1/3.png", .w = kThing, .h = kThing, .draw = draw_thing, .variant = 103},
                {.output = "hiddenobject/1/4.png", .w = kThing, .h = kThing, .draw = draw_thing, .variant = 104},
                {.output = "hiddenobject/1/5.png", .w = kThing, .h = kThing, .draw = draw_thing, .variant = 105},
                {.output = "hiddenobject/1/6.png", .w = kThing, .h = kThing, .draw = draw_thing, .variant = 106},
                {.output = "hiddenobject/1/7.png", .w = kThing, .h = kThing, .draw = draw_thing, .variant = 107},
                {.output = "hiddenobject/1/8.png", .w = kThing, .h = kThing, .draw = draw_thing, .variant = 108},
                {.output = "hiddenobject/1/9.png", .w = kThing, .h = kThing, .draw = draw_thing, .variant = 109},
                {.output = "hiddenobject/1/10.png", .w = kThing, .h = kThing, .draw = draw_thing, .variant = 110},
                {.output = "hiddenobject/1/11.png", .w = kThing, .h = kThing, .draw = draw_thing, .variant = 111},
                {.output = "hiddenobject/1/12.png", .w = kThing, .h = kThing, .draw = draw_thing, .variant = 112},
                {.output = "hiddenobject/2/1.png", .w = kThing, .h = kThing, .draw = draw_thing, .variant = 201},
                {.output = "hiddenobject/2/2.png", .w = kThing, .h = kThing, .draw = draw_thing, .variant = 202},
                {.output = "hiddenobject/2/3.png", .w = kThing, .h = kThing, .draw = draw_thing, .variant = 203},
                {.output = "hiddenobject/2/4.png", .w = kThing, .h = kThing, .draw = draw_thing, .variant = 204},
                {.output = "hiddenobject/2/5.png", .w = kThing, .h = kThing, .draw = draw_thing, .variant = 205},
                {.output = "hiddenobject/2/6.png", .w = kThing, .h = kThing, .draw = draw_thing, .variant = 206},
                {.output = "hiddenobject/2/7.png", .w = kThing, .h = kThing, .draw = draw_thing, .variant = 207},
                {.output = "hiddenobject/2/8.png", .w = kThing, .h = kThing, .draw = draw_thing, .variant = 208},
                {.output = "hiddenobject/2/9.png", .w = kThing, .h = kThing, .draw = draw_thing, .variant = 209},
                {.output = "hiddenobject/2/10.png", .w = kThing, .h = kThing, .draw = draw_thing, .variant = 210},
                {.output = "hiddenobject/2/11.png", .w = kThing, .h = kThing, .draw = draw_thing, .variant = 211},
                {.output = "hiddenobject/2/12.png", .w = kThing, .h = kThing, .draw = draw_thing, .variant = 212},
                {.output = "hiddenobject/2/13.png", .w = kThing, .h = kThing, .draw = draw_thing, .variant = 213},
                {.output = "hiddenobject/2/14.png", .w = kThing, .h = kThing, .draw = draw_thing, .variant = 214},
                {.output = "hiddenobject/1/bg.jpg", .w = kPageW, .h = kPageH, .draw = draw_market_bg},
                {.output = "hiddenobject/1/bg_b.png", .w = kPageW, .h = kPageH, .draw = draw_market_b},
                {.output = "hiddenobject/1/bg_c.png", .w = kPageW, .h = kPageH, .draw = draw_market_c},
                {.output = "hiddenobject/1/bg_d.png", .w = kPageW, .h = kPageH, .draw = draw_market_d},
                {.output = "hiddenobject/2/bg.jpg", .w = kPageW, .h = kPageH, .draw = draw_library_bg},
                {.output = "hiddenobject/2/bg_b.png", .w = kCaseW, .h = kCaseH, .draw = draw_library_case},
                {.output = "hiddenobject/2/bg_c.png", .w = kTableW, .h = kTableH, .draw = draw_library_table},
                {.output = "hiddenobject/socket.png", .w = kSocketW, .h = kSocketH, .draw = draw_socket},
                {.output = "hiddenobject/hintbubble1.png", .w = 120, .h = 120, .draw = draw_hintbubble},
                {.output = "game/uileft-ho.png", .w = kLeftW, .h = kLeftH, .draw = draw_uileft},
                {.output = "game/uiright-ho.png", .w = kRightW, .h = kRightH, .draw = draw_uiright},
            }};
}

}  // namespace bake
