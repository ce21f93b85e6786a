// Interface pictures drawn in code: every kind of button, the slider, check box and
// tick, hint halo and tooltip, coins and stars, and the pieces of the player list.
//
// One family: an ink outline round a gold rim, a deep enamel face (teal, indigo,
// moor green, heather or dark wood) that keeps white and pale-orange labels
// readable, light from the upper left and the house shadow down-right. The game
// brightens a hovered button by drawing it again additively, so the faces stay
// dark and the hover look comes for free.
//
// Where a label goes. The game draws a button's label with its top at y + dy
// (y = the picture's centre); the capitals of its font then sit 7..27 px below
// that top at 30 px, 5..22 at 24 px, 8..32 at 35 px and 9..36 at 40 px. Each face
// below is centred on the middle of those capitals for its kind, and pictures stay
// a few pixels larger than the face so the shadow fits inside them.
#include "image.h"
#include "paint.h"
#include "procedural.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace bake {

namespace {

constexpr double kPi = 3.14159265358979323846;

// ---------------------------------------------------------------------------
// Shapes and materials shared by everything here.

struct Box {
    double x, y, w, h;
    double cx() const { return x + w / 2; }
    double cy() const { return y + h / 2; }
    Box inset(double d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
};

void pill(cairo_t* cr, const Box& b) { rounded_rect(cr, b.x, b.y, b.w, b.h, b.h / 2); }

// A face colour: lighter at the top where the light falls, deep at the bottom.
struct Enamel {
    Rgb top, bottom;
};

const Enamel kTeal{mix(pal::teal, pal::mist, 0.20), mix(pal::teal, pal::indigo, 0.65)};
const Enamel kIndigo{mix(pal::indigo, pal::heather, 0.40), mix(pal::indigo, rgb(0x000000), 0.30)};
const Enamel kMoor{mix(pal::moor, pal::teal, 0.35), mix(pal::teal, rgb(0x000000), 0.40)};
const Enamel kHeather{mix(pal::heather, pal::indigo, 0.25), mix(pal::indigo, pal::heather, 0.20)};
const Enamel kCrimson{mix(pal::suit_red, pal::ember, 0.15), mix(pal::suit_red, pal::ink, 0.60)};
const Enamel kWood{mix(pal::ink, pal::gold_dark, 0.55), mix(pal::ink, rgb(0x000000), 0.35)};

// Burnished gold across a box: light upper left, a sheen across the middle, dark
// lower right.
Pattern gold_metal(const Box& b)
{
    Pattern p(cairo_pattern_create_linear(b.x, b.y, b.x + b.w * 0.3, b.y + b.h));
    add_stop(p.get(), 0.00, pal::gold_light);
    add_stop(p.get(), 0.30, pal::gold);
    add_stop(p.get(), 0.52, mix(pal::gold, pal::gold_light, 0.55));
    add_stop(p.get(), 0.78, pal::gold);
    add_stop(p.get(), 1.00, mix(pal::gold, pal::gold_dark, 0.75));
    return p;
}

void stroke_shape(cairo_t* cr, const PathFn& shape, Rgb c, double alpha, double width)
{
    cairo_new_path(cr);
    shape(cr);
    set_colour(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// The enamel: a vertical gradient, a soft glow where the light falls, grain, the
// rim's shade along the top, and a glassy sheen over the upper third that fades
// out before the label's capitals.
void enamel(cairo_t* cr, const Frame& f, const PathFn& face, const Box& b, const Enamel& e, std::uint32_t seed)
{
    Pattern body(cairo_pattern_create_linear(0, b.y, 0, b.y + b.h));
    add_stop(body.get(), 0.0, e.top);
    add_stop(body.get(), 0.55, mix(e.top, e.bottom, 0.6));
    add_stop(body.get(), 1.0, e.bottom);
    fill_with(cr, face, body.get());

    clip_to(cr, face);
    const double r = std::max(b.w, b.h) * 0.6;
    Pattern glow(cairo_pattern_create_radial(b.x + b.w * 0.3, b.y + b.h * 0.25, 0, b.x + b.w * 0.3, b.y + b.h * 0.25, r));
    add_stop(glow.get(), 0.0, pal::mist, 0.16);
    add_stop(glow.get(), 1.0, pal::mist, 0.0);
    cairo_set_source(cr, glow.get());
    cairo_paint(cr);
    cairo_restore(cr);

    grain_in(cr, f, face, 0.10, 7, seed);
    inner_shadow(cr, f, face, 0.55);

    // The sheen: an inset band clipped to the face, strongest at the very top.
    clip_to(cr, face);
    Pattern sheen(cairo_pattern_create_linear(0, b.y, 0, b.y + b.h * 0.42));
    add_stop(sheen.get(), 0.0, rgb(0xFFFFFF), 0.20);
    add_stop(sheen.get(), 1.0, rgb(0xFFFFFF), 0.0);
    cairo_rectangle(cr, b.x, b.y, b.w, b.h * 0.42);
    cairo_set_source(cr, sheen.get());
    cairo_fill(cr);
    cairo_restore(cr);
}

// Gold rim filled in `outer`, with a lit bevel on its outer edge.
void gold_rim(cairo_t* cr, const Frame& f, const PathFn& outer, const Box& b, std::uint32_t seed)
{
    Pattern metal = gold_metal(b);
    fill_with(cr, outer, metal.get());
    grain_in(cr, f, outer, 0.16, 5, seed);
    clip_to(cr, outer);
    Pattern lit(cairo_pattern_create_linear(b.x, b.y, b.x + b.w * 0.4, b.y + b.h));
    add_stop(lit.get(), 0.0, rgb(0xFFF4C8), 0.95);
    add_stop(lit.get(), 0.5, pal::gold_light, 0.25);
    add_stop(lit.get(), 1.0, pal::gold_dark, 0.7);
    cairo_new_path(cr);
    outer(cr);
    cairo_set_source(cr, lit.get());
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A whole enamelled piece: shadow, gold rim (outer shape), enamel face (inner
// shape), ink lines. `b` is the outer box, `face_box` the face's.
void enamel_piece(cairo_t* cr, const Frame& f, const PathFn& outer, const Box& b, const PathFn& face, const Box& face_box,
                  const Enamel& e, std::uint32_t seed)
{
    drop_shadow(cr, f.w, f.h, outer, 3, 5, 3, 0.45);
    gold_rim(cr, f, outer, b, seed);
    enamel(cr, f, face, face_box, e, seed + 7);
    stroke_shape(cr, face, pal::ink, 0.85, 1.6);
    stroke_shape(cr, outer, pal::ink, 1.0, 2.5);
}

// A rounded-end button: the face is the body inset by `rim`.
void pill_button(cairo_t* cr, const Frame& f, const Box& b, double rim, const Enamel& e, std::uint32_t seed)
{
    const Box face = b.inset(rim);
    enamel_piece(
        cr, f, [&](cairo_t* c) { pill(c, b); }, b, [&](cairo_t* c) { pill(c, face); }, face, e, seed);
}

// A round button: disc of radius r, face inset by `rim`.
void disc_button(cairo_t* cr, const Frame& f, double cx, double cy, double r, double rim, const Enamel& e,
                 std::uint32_t seed)
{
    const Box b{cx - r, cy - r, 2 * r, 2 * r};
    enamel_piece(
        cr, f, [&](cairo_t* c) { circle(c, cx, cy, r); }, b, [&](cairo_t* c) { circle(c, cx, cy, r - rim); },
        b.inset(rim), e, seed);
}

// A gold stud with a dome of light, the small jewel of the family.
void stud(cairo_t* cr, double x, double y, double r)
{
    stud_dome(cr, x, y, r);
    set_colour(cr, pal::ink);
    cairo_set_line_width(cr, std::max(1.0, r * 0.22));
    cairo_stroke(cr);
}

// An icon in gold: filled with metal, outlined in ink, with a thin highlight on its
// upper-left edges. `shape` adds the icon's path (which may use even-odd holes).
void gold_icon(cairo_t* cr, const Frame& f, const Box& b, const PathFn& shape, bool even_odd = false,
               double ink_width = 2.0)
{
    auto path = [&](cairo_t* c) {
        if (even_odd) cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        shape(c);
    };
    drop_shadow(cr, f.w, f.h, path, 1.5, 2.5, 2, 0.5);
    cairo_save(cr);
    if (even_odd) cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Pattern metal(cairo_pattern_create_linear(b.x, b.y, b.x + b.w * 0.5, b.y + b.h));
    add_stop(metal.get(), 0.0, rgb(0xFFF1B8));
    add_stop(metal.get(), 0.35, pal::gold_light);
    add_stop(metal.get(), 0.7, pal::gold);
    add_stop(metal.get(), 1.0, mix(pal::gold, pal::gold_dark, 0.6));
    cairo_new_path(cr);
    shape(cr);
    cairo_set_source(cr, metal.get());
    cairo_fill_preserve(cr);
    set_colour(cr, pal::ink);
    cairo_set_line_width(cr, ink_width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A stroked icon (lines, arrows): a thick ink stroke with a gold stroke inside it.
void gold_line_icon(cairo_t* cr, const Frame& f, const PathFn& shape, double width)
{
    auto outline = [&](cairo_t* c) {
        shape(c);
        cairo_set_line_width(c, width + 4);
        cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(c);
    };
    drop_shadow(cr, f.w, f.h, outline, 1.5, 2.5, 2, 0.5);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_new_path(cr);
    shape(cr);
    set_colour(cr, pal::ink);
    cairo_set_line_width(cr, width + 4);
    cairo_stroke(cr);
    cairo_new_path(cr);
    shape(cr);
    set_colour(cr, pal::gold_light);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A crescent moon: a disc with a disc bitten out of its upper right.
void crescent_path(cairo_t* cr, double cx, double cy, double r)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx + r * 0.42, cy - r * 0.3, r * 0.82, 2 * kPi, 0);
    cairo_close_path(cr);
}

// ---------------------------------------------------------------------------
// Buttons with a label on the face.

// The label's capitals sit around this many px from the picture's centre
// (negative: above), per label offset and font size.
constexpr double caps_mid(double dy, double px)
{
    // Capitals span 0.233..0.9 of the font size below the text's top.
    return dy + px * (0.233 + 0.9) / 2;
}

// A pill-shaped button face centred horizontally 3 px left of the picture's
// centre (the label is drawn 2 px left of it) and vertically on the label.
Box label_face(const Frame& f, double w, double h, double label_mid)
{
    const double cx = f.w / 2.0 - 3, cy = f.h / 2.0 + label_mid;
    return {cx - w / 2, cy - h / 2, w, h};
}

// End ornaments: a gold stud at each rounded end.
void end_studs(cairo_t* cr, const Box& b, double r)
{
    stud(cr, b.x + b.h * 0.36, b.cy(), r);
    stud(cr, b.x + b.w - b.h * 0.36, b.cy(), r);
}

// Standard button (kind 3): a plain teal pill whose face (262 px inside the rim)
// takes a label of about 240 px.
void draw_button3(cairo_t* cr, const Frame& f)
{
    const Box b = label_face(f, 274, 70, caps_mid(-19, 30));
    pill_button(cr, f, b, 6, kTeal, 301);
}

// The emphasised standard button (kind 4, the map's play): moor-green enamel.
void leaf(cairo_t* cr, double x, double y, double angle, double len)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.3, -len * 0.38, len * 0.75, -len * 0.3, len, 0);
    cairo_curve_to(cr, len * 0.75, len * 0.3, len * 0.3, len * 0.38, 0, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void draw_button4(cairo_t* cr, const Frame& f)
{
    const Box b = label_face(f, 274, 72, caps_mid(-19, 30));
    pill_button(cr, f, b, 6, kMoor, 401);
    // A star astride the top edge between two leaves: the same room for the label
    // as the standard button, and still the one that says "go".
    const double cx = b.cx(), y = b.y + 1;
    auto sprigs = [&](cairo_t* c) {
        leaf(c, cx - 8, y + 1, kPi + 0.28, 30);
        leaf(c, cx + 8, y + 1, -0.28, 30);
    };
    gold_icon(cr, f, {cx - 38, y - 10, 76, 20}, sprigs, false, 1.4);
    auto star = [&](cairo_t* c) { star_path(c, cx, y - 2, 14, 0.5); };
    gold_icon(cr, f, {cx - 14, y - 16, 28, 28}, star, false, 1.6);
}

// A smaller and a wider standard button (kinds 20 and 21), label at dy -15: about
// 170 and 330 px of label.
void draw_button20(cairo_t* cr, const Frame& f)
{
    pill_button(cr, f, label_face(f, 196, 66, caps_mid(-15, 30)), 6, kIndigo, 2001);
}

void draw_button21(cairo_t* cr, const Frame& f)
{
    pill_button(cr, f, label_face(f, 366, 72, caps_mid(-15, 30)), 6, kTeal, 2101);
}

// Main-menu buttons (kinds 16 and 17): wide, with gold studs at the ends; the
// quit-style one (16) in heather.
void draw_menu_button(cairo_t* cr, const Frame& f, double label_mid, const Enamel& e, std::uint32_t seed)
{
    const Box b = label_face(f, 384, 78, label_mid);
    pill_button(cr, f, b, 7, e, seed);
    end_studs(cr, b.inset(7), 7);
}

void draw_button_settings(cairo_t* cr, const Frame& f) { draw_menu_button(cr, f, caps_mid(-20, 30), kTeal, 1701); }
void draw_button_exit(cairo_t* cr, const Frame& f) { draw_menu_button(cr, f, caps_mid(-15, 30), kHeather, 1601); }

// The play button (kind 12): the largest, its label 40 px, with crescents at the
// ends and a moon medallion on its top edge.
void draw_button_play(cairo_t* cr, const Frame& f)
{
    const Box b = label_face(f, 452, 100, caps_mid(-30, 40));
    const Box face = b.inset(9);
    enamel_piece(
        cr, f, [&](cairo_t* c) { pill(c, b); }, b, [&](cairo_t* c) { pill(c, face); }, face, kTeal, 1201);
    // A second, finer gold line inside the face.
    stroke_shape(
        cr, [&](cairo_t* c) { pill(c, face.inset(5)); }, pal::gold_light, 0.55, 1.4);
    // Crescent studs at both ends.
    for (double x : {face.x + face.h * 0.42, face.x + face.w - face.h * 0.42}) {
        const double r = 13;
        gold_icon(
            cr, f, {x - r, face.cy() - r, 2 * r, 2 * r}, [&](cairo_t* c) { crescent_path(c, x, face.cy(), r); }, true,
            1.6);
    }
    // A medallion astride the top edge, with gold wings along the rim: the moon of
    // the moor rising over the button. It stays above the label's capitals.
    const double cx = b.cx(), top = b.y, mr = 27, my = top - 1;
    auto wings = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, cx - 84, top + 5);
        cairo_curve_to(c, cx - 64, top - 9, cx - 44, top - 13, cx - 20, top - 12);
        cairo_line_to(c, cx + 20, top - 12);
        cairo_curve_to(c, cx + 44, top - 13, cx + 64, top - 9, cx + 84, top + 5);
        cairo_curve_to(c, cx + 60, top + 1, cx + 40, top + 2, cx, top + 4);
        cairo_curve_to(c, cx - 40, top + 2, cx - 60, top + 1, cx - 84, top + 5);
        cairo_close_path(c);
    };
    drop_shadow(cr, f.w, f.h, wings, 3, 5, 3, 0.4);
    Pattern wing_metal = gold_metal({cx - 84, top - 13, 168, 20});
    fill_with(cr, wings, wing_metal.get());
    stroke_shape(cr, wings, pal::ink, 1.0, 2.0);
    disc_button(cr, f, cx, my, mr, 5, kIndigo, 1203);
    const double r = 13;
    gold_icon(
        cr, f, {cx - r, my - r, 2 * r, 2 * r}, [&](cairo_t* c) { crescent_path(c, cx - 3, my + 1, r); }, true, 1.6);
    twinkle(cr, cx + 9, my - 9, 6, 1.0);
}

// Chapter ribbons (kinds 1 and 2): a banner with swallow-tailed ends folded
// behind the face.
void ribbon_band(cairo_t* cr, const Frame& f, const Box& band, const Enamel& e, std::uint32_t seed)
{
    const double tail = band.h * 0.42, drop = band.h * 0.22, notch = band.h * 0.28;
    // The tails: behind the band, a little lower, darker, with a swallow notch.
    for (int side = 0; side < 2; ++side) {
        const double s = side == 0 ? -1 : 1;
        const double x0 = side == 0 ? band.x + tail * 0.6 : band.x + band.w - tail * 0.6;
        const double xe = side == 0 ? band.x - tail : band.x + band.w + tail;
        const double y0 = band.y + drop, y1 = band.y + band.h + drop;
        auto tail_path = [&](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, x0, y0);
            cairo_line_to(c, xe, y0);
            cairo_line_to(c, xe - s * notch, (y0 + y1) / 2);
            cairo_line_to(c, xe, y1);
            cairo_line_to(c, x0, y1);
            cairo_close_path(c);
        };
        drop_shadow(cr, f.w, f.h, tail_path, 3, 5, 3, 0.4);
        Pattern dark(cairo_pattern_create_linear(0, y0, 0, y1));
        add_stop(dark.get(), 0.0, mix(e.top, e.bottom, 0.5));
        add_stop(dark.get(), 1.0, mix(e.bottom, rgb(0x000000), 0.3));
        fill_with(cr, tail_path, dark.get());
        grain_in(cr, f, tail_path, 0.10, 6, seed + side);
        // A gold hem along the tail.
        clip_to(cr, tail_path);
        set_colour(cr, pal::gold, 0.9);
        cairo_set_line_width(cr, 2);
        cairo_move_to(cr, x0, y0 + 5);
        cairo_line_to(cr, xe, y0 + 5);
        cairo_move_to(cr, x0, y1 - 5);
        cairo_line_to(cr, xe, y1 - 5);
        cairo_stroke(cr);
        cairo_restore(cr);
        stroke_shape(cr, tail_path, pal::ink, 1.0, 2.2);
        // The fold: a dark wedge where the band turns under.
        cairo_new_path(cr);
        cairo_move_to(cr, x0, band.y + band.h);
        cairo_line_to(cr, x0 + s * (-tail * 0.6 + 2), band.y + band.h);
        cairo_line_to(cr, x0, y1);
        cairo_close_path(cr);
        set_colour(cr, mix(e.bottom, rgb(0x000000), 0.6));
        cairo_fill_preserve(cr);
        set_colour(cr, pal::ink);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
    }
    // The band itself: a gold-edged face with slightly arched ends.
    auto band_path = [&](cairo_t* c) { rounded_rect(c, band.x, band.y, band.w, band.h, 8); };
    const Box face = band.inset(5);
    enamel_piece(
        cr, f, band_path, band, [&](cairo_t* c) { rounded_rect(c, face.x, face.y, face.w, face.h, 5); }, face, e, seed);
}

void draw_chapter1(cairo_t* cr, const Frame& f)
{
    const double mid = caps_mid(-20, 30);
    const Box band{f.w / 2.0 - 3 - 140, f.h / 2.0 + mid - 32, 280, 64};
    ribbon_band(cr, f, band, kIndigo, 101);
}

void draw_chapter2(cairo_t* cr, const Frame& f)
{
    const double mid = caps_mid(-17, 30);
    const Box band{f.w / 2.0 - 3 - 126, f.h / 2.0 + mid - 30, 252, 60};
    ribbon_band(cr, f, band, kHeather, 201);
}

// The page-turn arrow of the help pages (kind 31): a plaque with a pointed right
// end, room for a short label.
void draw_pageron(cairo_t* cr, const Frame& f)
{
    const double mid = caps_mid(-15, 30);
    const double cy = f.h / 2.0 + mid, h = 68, x0 = 6, x1 = f.w - 10.0, point = 40;
    auto arrow = [&](cairo_t* c, double in) {
        const double top = cy - h / 2 + in, bot = cy + h / 2 - in;
        const double r = 14 - in * 0.5;
        cairo_new_sub_path(c);
        cairo_move_to(c, x0 + in + r, top);
        cairo_line_to(c, x1 - point - in * 0.4, top);
        cairo_line_to(c, x1 - in * 1.6, cy);
        cairo_line_to(c, x1 - point - in * 0.4, bot);
        cairo_line_to(c, x0 + in + r, bot);
        cairo_arc(c, x0 + in + r, bot - r, r, kPi / 2, kPi);
        cairo_arc(c, x0 + in + r, top + r, r, kPi, 3 * kPi / 2);
        cairo_close_path(c);
    };
    const Box b{x0, cy - h / 2, x1 - x0, h};
    enamel_piece(
        cr, f, [&](cairo_t* c) { arrow(c, 0); }, b, [&](cairo_t* c) { arrow(c, 6); }, b.inset(6), kTeal, 3101);
    // A chevron in the point, pointing on.
    const double px = x1 - point + 12;
    gold_line_icon(
        cr, f,
        [&](cairo_t* c) {
            cairo_move_to(c, px - 4, cy - 11);
            cairo_line_to(c, px + 6, cy);
            cairo_line_to(c, px - 4, cy + 11);
        },
        3.2);
}

// The menu button (kinds 11 and 28): a pill with the menu sign, three bars, on a
// gold roundel at its left end; a 24 px label fits in the rest.
void menu_bars(cairo_t* cr, double cx, double cy, double s)
{
    for (int i = -1; i <= 1; ++i) {
        const double y = cy + i * s * 0.36;
        rounded_rect(cr, cx - s * 0.5, y - s * 0.1, s, s * 0.2, s * 0.1);
    }
}

void draw_button_menu(cairo_t* cr, const Frame& f)
{
    const Box b = label_face(f, 240, 58, caps_mid(-17, 24));
    pill_button(cr, f, b, 5, kIndigo, 1101);
    const double rx = b.x + b.h / 2, ry = b.cy();
    disc_button(cr, f, rx, ry, b.h / 2 + 3, 4, kTeal, 1102);
    const double s = 22;
    gold_icon(cr, f, {rx - s / 2, ry - s / 2, s, s}, [&](cairo_t* c) { menu_bars(c, rx, ry, s); }, false, 1.5);
}

// ---------------------------------------------------------------------------
// Round symbol buttons.

// The disc of a symbol button, centred a little up and left of the picture's
// centre so the shadow fits in.
struct Disc {
    double cx, cy, r;
};

Disc symbol_disc(const Frame& f) { return {f.w / 2.0 - 2, f.h / 2.0 - 2, f.w / 2.0 - 6}; }

void symbol_base(cairo_t* cr, const Frame& f, const Enamel& e, std::uint32_t seed)
{
    const Disc d = symbol_disc(f);
    disc_button(cr, f, d.cx, d.cy, d.r, 6, e, seed);
}

// Player (kind 26): head and shoulders.
void draw_button_player(cairo_t* cr, const Frame& f)
{
    symbol_base(cr, f, kTeal, 2601);
    const Disc d = symbol_disc(f);
    const double s = d.r * 0.9, cx = d.cx, cy = d.cy + s * 0.05;
    // Shoulders in a cloak and a round head: reads as "a person" at any size.
    gold_icon(cr, f, {cx - s * 0.55, cy - s * 0.6, s * 1.1, s * 1.2}, [&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, cx - s * 0.56, cy + s * 0.52);
        cairo_curve_to(c, cx - s * 0.56, cy + s * 0.08, cx - s * 0.3, cy - s * 0.02, cx, cy - s * 0.02);
        cairo_curve_to(c, cx + s * 0.3, cy - s * 0.02, cx + s * 0.56, cy + s * 0.08, cx + s * 0.56, cy + s * 0.52);
        cairo_close_path(c);
        circle(c, cx, cy - s * 0.34, s * 0.24);
    });
}

// Trophy (kind 27): a two-handled cup on a foot.
void draw_button_trophy(cairo_t* cr, const Frame& f)
{
    symbol_base(cr, f, kIndigo, 2701);
    const Disc d = symbol_disc(f);
    const double s = d.r * 0.95, cx = d.cx, cy = d.cy;
    auto cup = [&](cairo_t* c) {
        // Bowl.
        cairo_new_sub_path(c);
        cairo_move_to(c, cx - s * 0.36, cy - s * 0.46);
        cairo_line_to(c, cx + s * 0.36, cy - s * 0.46);
        cairo_curve_to(c, cx + s * 0.36, cy - s * 0.02, cx + s * 0.2, cy + s * 0.14, cx + s * 0.07, cy + s * 0.18);
        cairo_line_to(c, cx + s * 0.07, cy + s * 0.32);
        cairo_curve_to(c, cx + s * 0.1, cy + s * 0.36, cx + s * 0.24, cy + s * 0.38, cx + s * 0.26, cy + s * 0.46);
        cairo_line_to(c, cx - s * 0.26, cy + s * 0.46);
        cairo_curve_to(c, cx - s * 0.24, cy + s * 0.38, cx - s * 0.1, cy + s * 0.36, cx - s * 0.07, cy + s * 0.32);
        cairo_line_to(c, cx - s * 0.07, cy + s * 0.18);
        cairo_curve_to(c, cx - s * 0.2, cy + s * 0.14, cx - s * 0.36, cy - s * 0.02, cx - s * 0.36, cy - s * 0.46);
        cairo_close_path(c);
    };
    auto handles = [&](cairo_t* c) {
        for (double sx : {-1.0, 1.0}) {
            cairo_new_sub_path(c);
            cairo_move_to(c, cx + sx * s * 0.34, cy - s * 0.38);
            cairo_curve_to(c, cx + sx * s * 0.62, cy - s * 0.4, cx + sx * s * 0.6, cy - s * 0.04, cx + sx * s * 0.28,
                           cy - s * 0.02);
        }
    };
    gold_line_icon(cr, f, handles, 3.5);
    gold_icon(cr, f, {cx - s * 0.4, cy - s * 0.5, s * 0.8, s}, cup);
    // A star on the bowl.
    star_path(cr, cx, cy - s * 0.2, s * 0.13);
    set_colour(cr, pal::gold_dark);
    cairo_fill(cr);
}

// The sticker reward button (kind 29): a pill carrying a star sticker with a
// peeled corner at its left end; the reward (four blanks, then the number) reads
// on the right.
void sticker_path(cairo_t* cr, double cx, double cy, double s)
{
    // A rounded square with its lower right corner folded away.
    const double h = s / 2, r = s * 0.16, fold = s * 0.3;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - h + r, cy - h);
    cairo_line_to(cr, cx + h - r, cy - h);
    cairo_arc(cr, cx + h - r, cy - h + r, r, -kPi / 2, 0);
    cairo_line_to(cr, cx + h, cy + h - fold);
    cairo_line_to(cr, cx + h - fold, cy + h);
    cairo_line_to(cr, cx - h + r, cy + h);
    cairo_arc(cr, cx - h + r, cy + h - r, r, kPi / 2, kPi);
    cairo_line_to(cr, cx - h, cy - h + r);
    cairo_arc(cr, cx - h + r, cy - h + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void sticker_icon(cairo_t* cr, const Frame& f, double cx, double cy, double s)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -0.12);
    cairo_translate(cr, -cx, -cy);
    auto sheet = [&](cairo_t* c) { sticker_path(c, cx, cy, s); };
    drop_shadow(cr, f.w, f.h, sheet, 1.5, 2.5, 2, 0.5);
    Pattern paper(cairo_pattern_create_linear(cx - s / 2, cy - s / 2, cx + s / 2, cy + s / 2));
    add_stop(paper.get(), 0.0, pal::card_cream);
    add_stop(paper.get(), 1.0, pal::parchment_deep);
    fill_with(cr, sheet, paper.get());
    stroke_shape(cr, sheet, pal::ink, 1.0, 1.8);
    // The curled corner.
    const double h = s / 2, fold = s * 0.3;
    cairo_new_path(cr);
    cairo_move_to(cr, cx + h, cy + h - fold);
    cairo_curve_to(cr, cx + h - fold * 0.55, cy + h - fold * 0.7, cx + h - fold * 0.75, cy + h - fold * 0.55,
                   cx + h - fold, cy + h);
    cairo_close_path(cr);
    set_colour(cr, pal::parchment_shadow);
    cairo_fill_preserve(cr);
    set_colour(cr, pal::ink);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // The star printed on it.
    star_path(cr, cx - s * 0.04, cy - s * 0.03, s * 0.36);
    Pattern gold(cairo_pattern_create_linear(cx, cy - s * 0.4, cx, cy + s * 0.3));
    add_stop(gold.get(), 0.0, pal::amber);
    add_stop(gold.get(), 1.0, pal::ember);
    cairo_set_source(cr, gold.get());
    cairo_fill_preserve(cr);
    set_colour(cr, pal::ink);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void draw_button_sticker(cairo_t* cr, const Frame& f)
{
    const Box b = label_face(f, 196, 64, caps_mid(-19, 30));
    pill_button(cr, f, b, 5, kIndigo, 2901);
    const double rx = b.x + b.h / 2 + 2, ry = b.cy();
    disc_button(cr, f, rx, ry, b.h / 2 + 6, 5, kTeal, 2902);
    sticker_icon(cr, f, rx, ry, 36);
}

// Tutorial (kind 25): a question mark.
void draw_button_tutorial(cairo_t* cr, const Frame& f)
{
    symbol_base(cr, f, kMoor, 2501);
    const Disc d = symbol_disc(f);
    const double s = d.r, cx = d.cx, cy = d.cy;
    gold_line_icon(
        cr, f,
        [&](cairo_t* c) {
            cairo_move_to(c, cx - s * 0.28, cy - s * 0.2);
            cairo_curve_to(c, cx - s * 0.28, cy - s * 0.52, cx + s * 0.3, cy - s * 0.56, cx + s * 0.3, cy - s * 0.2);
            cairo_curve_to(c, cx + s * 0.3, cy + s * 0.02, cx, cy + s * 0.02, cx, cy + s * 0.2);
        },
        s * 0.16);
    gold_icon(cr, f, {cx - 5, cy + s * 0.38 - 5, 10, 10}, [&](cairo_t* c) { circle(c, cx, cy + s * 0.42, s * 0.11); });
}

// Undo (kind 30): an arrow bending back to the left.
void draw_button_undo(cairo_t* cr, const Frame& f)
{
    symbol_base(cr, f, kTeal, 3001);
    const Disc d = symbol_disc(f);
    const double s = d.r, cx = d.cx + s * 0.06, cy = d.cy + s * 0.08;
    const double r = s * 0.36, w = s * 0.17;
    // A thick hook: from the lower left round over the right back to the left.
    auto hook = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, cx - s * 0.3, cy + r + w / 2);
        cairo_line_to(c, cx, cy + r + w / 2);
        cairo_arc_negative(c, cx, cy, r + w / 2, kPi / 2, -kPi / 2);
        cairo_line_to(c, cx - s * 0.12, cy - r - w / 2);
        cairo_line_to(c, cx - s * 0.12, cy - r + w / 2);
        cairo_line_to(c, cx, cy - r + w / 2);
        cairo_arc(c, cx, cy, r - w / 2, -kPi / 2, kPi / 2);
        cairo_line_to(c, cx - s * 0.3, cy + r - w / 2);
        cairo_close_path(c);
        // The head, pointing left.
        cairo_new_sub_path(c);
        cairo_move_to(c, cx - s * 0.52, cy - r);
        cairo_line_to(c, cx - s * 0.1, cy - r - s * 0.3);
        cairo_line_to(c, cx - s * 0.1, cy - r + s * 0.3);
        cairo_close_path(c);
    };
    gold_icon(cr, f, {cx - s * 0.55, cy - r - s * 0.3, s * 1.1, r * 2 + s * 0.3}, hook);
}

// Close cross of the popups (kind 18): crimson enamel with a cream cross.
void draw_button_close(cairo_t* cr, const Frame& f)
{
    const Disc d = symbol_disc(f);
    disc_button(cr, f, d.cx, d.cy, d.r, 5, kCrimson, 1801);
    const double a = d.r * 0.36;
    auto cross = [&](cairo_t* c) {
        cairo_move_to(c, d.cx - a, d.cy - a);
        cairo_line_to(c, d.cx + a, d.cy + a);
        cairo_move_to(c, d.cx + a, d.cy - a);
        cairo_line_to(c, d.cx - a, d.cy + a);
    };
    drop_shadow(
        cr, f.w, f.h,
        [&](cairo_t* c) {
            cross(c);
            cairo_set_line_width(c, d.r * 0.26 + 4);
            cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
            cairo_stroke_preserve(c);
        },
        1.5, 2.5, 2, 0.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cross(cr);
    set_colour(cr, pal::ink);
    cairo_set_line_width(cr, d.r * 0.26 + 4);
    cairo_stroke(cr);
    cross(cr);
    set_colour(cr, pal::card_cream);
    cairo_set_line_width(cr, d.r * 0.26);
    cairo_stroke(cr);
}

// The three game-table buttons with their label below (kinds 6..8): a fan of
// cards, a fairy gem and a key, each on a small disc.
Disc small_disc(const Frame& f) { return {f.w / 2.0 - 2, f.h / 2.0 - 3, f.h / 2.0 - 6}; }

void draw_gtbutt1(cairo_t* cr, const Frame& f)
{
    const Disc d = small_disc(f);
    disc_button(cr, f, d.cx, d.cy, d.r, 4, kTeal, 601);
    const double s = d.r;
    for (int i = -1; i <= 1; ++i) {
        cairo_save(cr);
        cairo_translate(cr, d.cx + i * s * 0.16, d.cy + s * 0.35);
        cairo_rotate(cr, i * 0.38);
        const double w = s * 0.5, h = s * 0.72;
        auto card = [&](cairo_t* c) { rounded_rect(c, -w / 2, -h - s * 0.08, w, h, s * 0.07); };
        Pattern face(cairo_pattern_create_linear(0, -h, 0, 0));
        add_stop(face.get(), 0.0, pal::card_cream);
        add_stop(face.get(), 1.0, pal::parchment_deep);
        fill_with(cr, card, face.get());
        stroke_shape(cr, card, pal::ink, 1.0, 1.4);
        if (i == 1) {
            star_path(cr, 0, -h * 0.62, s * 0.16, 0.45);
            set_colour(cr, pal::suit_red);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
}

void draw_gtbutt2(cairo_t* cr, const Frame& f)
{
    const Disc d = small_disc(f);
    disc_button(cr, f, d.cx, d.cy, d.r, 4, kIndigo, 701);
    const double s = d.r, cx = d.cx, cy = d.cy;
    // A cut gem: crown and pavilion facets.
    auto gem = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, cx - s * 0.5, cy - s * 0.12);
        cairo_line_to(c, cx - s * 0.26, cy - s * 0.42);
        cairo_line_to(c, cx + s * 0.26, cy - s * 0.42);
        cairo_line_to(c, cx + s * 0.5, cy - s * 0.12);
        cairo_line_to(c, cx, cy + s * 0.5);
        cairo_close_path(c);
    };
    drop_shadow(cr, f.w, f.h, gem, 1.5, 2.5, 2, 0.5);
    Pattern glass(cairo_pattern_create_linear(cx - s * 0.5, cy - s * 0.4, cx + s * 0.4, cy + s * 0.5));
    add_stop(glass.get(), 0.0, mix(pal::mist, rgb(0xFFFFFF), 0.4));
    add_stop(glass.get(), 0.45, mix(pal::heather, pal::mist, 0.35));
    add_stop(glass.get(), 1.0, pal::heather);
    fill_with(cr, gem, glass.get());
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 0.5, cy - s * 0.12);
    cairo_line_to(cr, cx + s * 0.5, cy - s * 0.12);
    cairo_move_to(cr, cx - s * 0.26, cy - s * 0.42);
    cairo_line_to(cr, cx - s * 0.12, cy - s * 0.12);
    cairo_line_to(cr, cx, cy + s * 0.5);
    cairo_line_to(cr, cx + s * 0.12, cy - s * 0.12);
    cairo_line_to(cr, cx + s * 0.26, cy - s * 0.42);
    set_colour(cr, pal::indigo, 0.55);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    stroke_shape(cr, gem, pal::ink, 1.0, 1.6);
    twinkle(cr, cx - s * 0.2, cy - s * 0.25, s * 0.2, 0.9);
}

void draw_gtbutt3(cairo_t* cr, const Frame& f)
{
    const Disc d = small_disc(f);
    disc_button(cr, f, d.cx, d.cy, d.r, 4, kMoor, 801);
    const double s = d.r, cx = d.cx, cy = d.cy;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -kPi / 4);
    auto key = [&](cairo_t* c) {
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        circle(c, -s * 0.3, 0, s * 0.24);
        circle(c, -s * 0.3, 0, s * 0.1);
        rounded_rect(c, -s * 0.08, -s * 0.07, s * 0.62, s * 0.14, s * 0.05);
        cairo_rectangle(c, s * 0.32, s * 0.04, s * 0.09, s * 0.17);
        cairo_rectangle(c, s * 0.44, s * 0.04, s * 0.09, s * 0.22);
    };
    gold_icon(cr, f, {-s * 0.55, -s * 0.3, s * 1.1, s * 0.6}, key, true, 1.4);
    cairo_restore(cr);
}

// The sign of a new stable (kind 19): a dark wooden board on a post. The label sits
// on the board (dy -35, 35 px); the post below is outside the button's hit box.
void wood_grain(cairo_t* cr, const Box& b, std::uint32_t seed)
{
    for (int i = 0; i < 9; ++i) {
        const double y = b.y + b.h * (i + 0.5) / 9;
        cairo_new_path(cr);
        cairo_move_to(cr, b.x, y);
        for (double x = b.x; x <= b.x + b.w; x += 8)
            cairo_line_to(cr, x, y + 2.2 * std::sin(x * 0.035 + i * 1.7) + (value_noise(x * 0.05, i, seed) - 0.5) * 3);
        set_colour(cr, rgb(0x000000), 0.16);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
}

void draw_stable_sign(cairo_t* cr, const Frame& f)
{
    const double mid = caps_mid(-35, 35);
    const double cx = f.w / 2.0 - 3, by = f.h / 2.0 + mid;
    const Box board{cx - 150, by - 44, 300, 86};
    // The post, driven into a mound of moor turf.
    const double foot = f.h - 12.0;
    const Box post{cx - 12, board.y + board.h - 6, 24, foot - (board.y + board.h - 6)};
    auto post_path = [&](cairo_t* c) { rounded_rect(c, post.x, post.y, post.w, post.h, 3); };
    drop_shadow(cr, f.w, f.h, post_path, 3, 4, 3, 0.45);
    Pattern wood(cairo_pattern_create_linear(post.x, 0, post.x + post.w, 0));
    add_stop(wood.get(), 0.0, mix(kWood.top, pal::parchment_shadow, 0.25));
    add_stop(wood.get(), 0.5, kWood.top);
    add_stop(wood.get(), 1.0, kWood.bottom);
    fill_with(cr, post_path, wood.get());
    grain_in(cr, f, post_path, 0.12, 4, 1904);
    stroke_shape(cr, post_path, pal::ink, 1.0, 2.0);
    auto mound = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, cx - 46, foot + 6);
        cairo_curve_to(c, cx - 36, foot - 10, cx - 14, foot - 12, cx, foot - 11);
        cairo_curve_to(c, cx + 14, foot - 12, cx + 36, foot - 10, cx + 46, foot + 6);
        cairo_close_path(c);
    };
    drop_shadow(cr, f.w, f.h, mound, 2, 3, 2, 0.4);
    Pattern turf(cairo_pattern_create_linear(0, foot - 12, 0, foot + 6));
    add_stop(turf.get(), 0.0, mix(pal::moor, pal::mist, 0.15));
    add_stop(turf.get(), 1.0, mix(pal::moor, pal::teal, 0.6));
    fill_with(cr, mound, turf.get());
    // Heather flowers on the turf.
    for (int i = 0; i < 7; ++i) {
        const double x = cx - 34 + i * 11.5 + 3 * std::sin(i * 2.3), y = foot - 6 - 4 * std::sin(i * 1.3 + 0.5);
        circle(cr, x, y, 2.6);
        set_colour(cr, mix(pal::heather, pal::mist, 0.35 + 0.1 * (i % 2)));
        cairo_fill(cr);
    }
    stroke_shape(cr, mound, pal::ink, 1.0, 1.8);

    // The board: planks of dark stained wood in a gold frame.
    auto outer = [&](cairo_t* c) { rounded_rect(c, board.x, board.y, board.w, board.h, 10); };
    const Box face = board.inset(6);
    auto inner = [&](cairo_t* c) { rounded_rect(c, face.x, face.y, face.w, face.h, 6); };
    drop_shadow(cr, f.w, f.h, outer, 4, 6, 4, 0.45);
    gold_rim(cr, f, outer, board, 1901);
    Pattern planks(cairo_pattern_create_linear(0, face.y, 0, face.y + face.h));
    add_stop(planks.get(), 0.0, kWood.top);
    add_stop(planks.get(), 1.0, kWood.bottom);
    fill_with(cr, inner, planks.get());
    clip_to(cr, inner);
    wood_grain(cr, face, 1902);
    // The seam between the two planks.
    cairo_move_to(cr, face.x, face.cy() + 1);
    cairo_line_to(cr, face.x + face.w, face.cy() + 1);
    set_colour(cr, rgb(0x000000), 0.35);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_restore(cr);
    grain_in(cr, f, inner, 0.12, 5, 1903);
    inner_shadow(cr, f, inner, 0.6);
    stroke_shape(cr, inner, pal::ink, 0.9, 1.6);
    stroke_shape(cr, outer, pal::ink, 1.0, 2.5);
    // Nails in the corners.
    for (double x : {face.x + 10, face.x + face.w - 10})
        for (double y : {face.y + 10, face.y + face.h - 10}) stud(cr, x, y, 3.6);
}

// ---------------------------------------------------------------------------
// Options popup: slider knob and track, check box, tick, the two symbols.

// The slider knob (kind 5): a gold drop with a teal jewel.
void draw_knob(cairo_t* cr, const Frame& f)
{
    const double cx = f.w / 2.0 - 1.5, cy = f.h / 2.0 - 2, w = f.w - 12.0, h = f.h - 14.0;
    auto body = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, cx, cy - h / 2);
        cairo_curve_to(c, cx + w * 0.45, cy - h * 0.38, cx + w / 2, cy - h * 0.1, cx + w / 2, cy + h * 0.12);
        cairo_curve_to(c, cx + w / 2, cy + h * 0.4, cx + w * 0.3, cy + h / 2, cx, cy + h / 2);
        cairo_curve_to(c, cx - w * 0.3, cy + h / 2, cx - w / 2, cy + h * 0.4, cx - w / 2, cy + h * 0.12);
        cairo_curve_to(c, cx - w / 2, cy - h * 0.1, cx - w * 0.45, cy - h * 0.38, cx, cy - h / 2);
        cairo_close_path(c);
    };
    const Box b{cx - w / 2, cy - h / 2, w, h};
    drop_shadow(cr, f.w, f.h, body, 3, 4, 3, 0.5);
    gold_rim(cr, f, body, b, 501);
    stroke_shape(cr, body, pal::ink, 1.0, 2.2);
    const double jr = w * 0.26, jy = cy + h * 0.1;
    disc_button(cr, f, cx, jy, jr + 2, 2, kTeal, 502);
    twinkle(cr, cx - jr * 0.35, jy - jr * 0.4, jr * 0.55, 0.8);
}

// The slider track. The knob's centre runs from 152 px left of the track's centre
// (volume 0) to 148 px right of it (volume 300); the groove reaches past both ends
// so the knob always sits on it.
constexpr double kTrackLeft = -152, kTrackRight = 148;

void draw_track(cairo_t* cr, const Frame& f)
{
    const double cx = f.w / 2.0, cy = f.h / 2.0 - 2;
    const Box b{cx + kTrackLeft - 26, cy - 13, kTrackRight - kTrackLeft + 52, 26};
    pill_button(cr, f, b, 5, kIndigo, 601);
    // The groove: a deep slot inside the enamel.
    const Box groove{cx + kTrackLeft - 12, cy - 4, kTrackRight - kTrackLeft + 24, 8};
    auto slot = [&](cairo_t* c) { pill(c, groove); };
    // Quiet at the left, a faint ember glow towards the loud end.
    Pattern depth(cairo_pattern_create_linear(groove.x, 0, groove.x + groove.w, 0));
    add_stop(depth.get(), 0.0, mix(pal::indigo, rgb(0x000000), 0.6));
    add_stop(depth.get(), 0.6, mix(pal::indigo, rgb(0x000000), 0.4));
    add_stop(depth.get(), 1.0, mix(pal::ember, pal::indigo, 0.55));
    fill_with(cr, slot, depth.get());
    inner_shadow(cr, f, slot, 0.8, 2);
    stroke_shape(cr, slot, pal::gold, 0.6, 1.0);
}

// Check box: a dark well in a gold frame.
void draw_checkbox(cairo_t* cr, const Frame& f)
{
    const double s = f.w - 12.0, x = 4, y = 4;
    const Box b{x, y, s, s};
    const Box face = b.inset(6);
    enamel_piece(
        cr, f, [&](cairo_t* c) { rounded_rect(c, b.x, b.y, b.w, b.h, 9); }, b,
        [&](cairo_t* c) { rounded_rect(c, face.x, face.y, face.w, face.h, 5); }, face, kTeal, 1);
    inner_shadow(cr, f, [&](cairo_t* c) { rounded_rect(c, face.x, face.y, face.w, face.h, 5); }, 0.5, 4);
}

// The tick on a check box: a brush stroke in amber that swings out past the box's
// upper right corner. Drawn at the box's own position.
void draw_tick(cairo_t* cr, const Frame& f)
{
    const double cx = f.w / 2.0 - 2, cy = f.h / 2.0 - 2;
    auto tick = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, cx - 20, cy - 2);
        cairo_curve_to(c, cx - 15, cy - 6, cx - 10, cy - 3, cx - 5, cy + 5);
        cairo_curve_to(c, cx + 3, cy - 10, cx + 14, cy - 24, cx + 30, cy - 33);
        cairo_curve_to(c, cx + 32, cy - 32, cx + 32, cy - 29, cx + 30, cy - 27);
        cairo_curve_to(c, cx + 16, cy - 14, cx + 6, cy + 2, cx - 1, cy + 18);
        cairo_curve_to(c, cx - 3, cy + 21, cx - 7, cy + 21, cx - 9, cy + 18);
        cairo_curve_to(c, cx - 12, cy + 10, cx - 16, cy + 4, cx - 21, cy + 1);
        cairo_close_path(c);
    };
    drop_shadow(cr, f.w, f.h, tick, 2.5, 3.5, 2, 0.6);
    Pattern paint(cairo_pattern_create_linear(cx - 20, cy - 30, cx + 20, cy + 20));
    add_stop(paint.get(), 0.0, mix(pal::amber, rgb(0xFFFFFF), 0.35));
    add_stop(paint.get(), 0.5, pal::amber);
    add_stop(paint.get(), 1.0, pal::ember);
    fill_with(cr, tick, paint.get());
    stroke_shape(cr, tick, pal::ink, 1.0, 2.2);
}

// Option symbols: a medallion with a hand bell (sound effects) or two beamed notes
// (music).
void draw_symbol_sound(cairo_t* cr, const Frame& f)
{
    symbol_base(cr, f, kIndigo, 3301);
    const Disc d = symbol_disc(f);
    const double s = d.r, cx = d.cx, cy = d.cy + s * 0.04;
    auto bell = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, cx - s * 0.08, cy - s * 0.42);
        cairo_curve_to(c, cx - s * 0.3, cy - s * 0.4, cx - s * 0.32, cy - s * 0.1, cx - s * 0.36, cy + s * 0.16);
        cairo_curve_to(c, cx - s * 0.4, cy + s * 0.26, cx - s * 0.48, cy + s * 0.3, cx - s * 0.5, cy + s * 0.36);
        cairo_line_to(c, cx + s * 0.5, cy + s * 0.36);
        cairo_curve_to(c, cx + s * 0.48, cy + s * 0.3, cx + s * 0.4, cy + s * 0.26, cx + s * 0.36, cy + s * 0.16);
        cairo_curve_to(c, cx + s * 0.32, cy - s * 0.1, cx + s * 0.3, cy - s * 0.4, cx + s * 0.08, cy - s * 0.42);
        cairo_close_path(c);
        circle(c, cx, cy - s * 0.48, s * 0.08);
    };
    // The clapper first, peeking out below the rim.
    gold_icon(cr, f, {cx - 6, cy + s * 0.36, 12, 12}, [&](cairo_t* c) { circle(c, cx + s * 0.04, cy + s * 0.46, s * 0.11); });
    gold_icon(cr, f, {cx - s * 0.5, cy - s * 0.5, s, s * 0.9}, bell);
    // Ringing lines.
    for (double sx : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, cx + sx * s * 0.05, cy - s * 0.02, s * 0.62, sx > 0 ? -0.75 : kPi + 0.35,
                  sx > 0 ? -0.35 : kPi + 0.75);
        set_colour(cr, pal::gold_light, 0.85);
        cairo_set_line_width(cr, 2.2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
}

void draw_symbol_music(cairo_t* cr, const Frame& f)
{
    symbol_base(cr, f, kIndigo, 3401);
    const Disc d = symbol_disc(f);
    const double s = d.r, cx = d.cx, cy = d.cy;
    auto notes = [&](cairo_t* c) {
        for (double nx : {-0.3, 0.32}) {
            const double hx = cx + nx * s, hy = cy + s * (nx < 0 ? 0.34 : 0.24);
            cairo_save(c);
            cairo_translate(c, hx, hy);
            cairo_rotate(c, -0.4);
            cairo_scale(c, 1.0, 0.72);
            cairo_new_sub_path(c);
            cairo_arc(c, 0, 0, s * 0.17, 0, 2 * kPi);
            cairo_close_path(c);
            cairo_restore(c);
            const double sx = hx + s * 0.14;
            cairo_rectangle(c, sx - s * 0.055, cy - s * (nx < 0 ? 0.4 : 0.5), s * 0.075, hy - cy + s * (nx < 0 ? 0.4 : 0.5));
        }
        // The beam.
        cairo_new_sub_path(c);
        cairo_move_to(c, cx - 0.3 * s + s * 0.085, cy - s * 0.4);
        cairo_line_to(c, cx + 0.32 * s + s * 0.16, cy - s * 0.5);
        cairo_line_to(c, cx + 0.32 * s + s * 0.16, cy - s * 0.33);
        cairo_line_to(c, cx - 0.3 * s + s * 0.085, cy - s * 0.23);
        cairo_close_path(c);
    };
    gold_icon(cr, f, {cx - s * 0.5, cy - s * 0.5, s, s}, notes);
}

// ---------------------------------------------------------------------------
// Coins and stars.

void draw_coin(cairo_t* cr, const Frame& f)
{
    const double cx = f.w / 2.0 - 1, cy = f.h / 2.0 - 1, r = f.w / 2.0 - 4;
    auto disc = [&](cairo_t* c) { circle(c, cx, cy, r); };
    drop_shadow(cr, f.w, f.h, disc, 1.5, 2.5, 2, 0.5);
    // Edge: the coin's thickness showing below.
    circle(cr, cx + 0.5, cy + 1.5, r);
    set_colour(cr, pal::gold_dark);
    cairo_fill(cr);
    Pattern face(cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r * 1.1));
    add_stop(face.get(), 0.0, rgb(0xFFF1B8));
    add_stop(face.get(), 0.45, pal::gold_light);
    add_stop(face.get(), 1.0, pal::gold);
    fill_with(cr, disc, face.get());
    // The raised rim and the emblem: a crescent moon with a little star.
    circle(cr, cx, cy, r * 0.78);
    set_colour(cr, pal::gold_dark, 0.7);
    cairo_set_line_width(cr, std::max(1.0, r * 0.07));
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_new_path(cr);
    cairo_arc(cr, cx - r * 0.08, cy + r * 0.04, r * 0.5, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + r * 0.14, cy - r * 0.1, r * 0.44, 0, 2 * kPi);
    set_colour(cr, pal::gold_dark, 0.9);
    cairo_fill(cr);
    cairo_restore(cr);
    star_path(cr, cx + r * 0.26, cy - r * 0.04, r * 0.16, 0.45);
    set_colour(cr, pal::gold_dark, 0.9);
    cairo_fill(cr);
    stroke_shape(cr, disc, pal::ink, 1.0, std::max(1.4, r * 0.09));
    // A glint on the upper left of the rim.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.9, kPi * 1.1, kPi * 1.4);
    set_colour(cr, rgb(0xFFFFFF), 0.8);
    cairo_set_line_width(cr, std::max(1.0, r * 0.08));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void star_piece(cairo_t* cr, const Frame& f, bool full)
{
    const double cx = f.w / 2.0 - 1, cy = f.h / 2.0, r = f.w / 2.0 - 3;
    auto shape = [&](cairo_t* c) { star_path(c, cx, cy, r, 0.5); };
    drop_shadow(cr, f.w, f.h, shape, 1.5, 2.5, 2, full ? 0.5 : 0.35);
    if (full) {
        fill_star_gold(cr, shape, cx, cy, r);
        // Facets: a lighter upper-left half on each point.
        star_facets(cr, shape, cx, cy, r);
        stroke_shape(cr, shape, pal::ink, 1.0, 1.8);
    } else {
        // An empty star: a dark socket pressed into the surface with a gold edge.
        Pattern socket(cairo_pattern_create_linear(cx, cy - r, cx, cy + r));
        add_stop(socket.get(), 0.0, mix(pal::indigo, pal::stone, 0.35), 0.85);
        add_stop(socket.get(), 1.0, mix(pal::indigo, pal::heather, 0.25), 0.85);
        fill_with(cr, shape, socket.get());
        inner_shadow(cr, f, shape, 0.7, 2);
        stroke_shape(cr, shape, pal::ink, 1.0, 3.4);
        stroke_shape(cr, shape, pal::gold, 1.0, 1.4);
    }
}

void draw_star_full(cairo_t* cr, const Frame& f) { star_piece(cr, f, true); }
void draw_star_empty(cairo_t* cr, const Frame& f) { star_piece(cr, f, false); }

// ---------------------------------------------------------------------------
// Hint halo and tooltip.

// The hint label of the symbol buttons. The game draws it centred 19 px above a
// hovered button (39 above the player button) and fills it with no words, so it is
// made to stand alone: a crown of lantern light with twinkles arching over the
// top of the button, clear where the button's face shows through.
void draw_hint_halo(cairo_t* cr, const Frame& f)
{
    // The button's centre is 19 px below the picture's centre.
    const double cx = f.w / 2.0 - 2, cy = f.h / 2.0 + 17, r = 50;
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, kPi * 1.08, kPi * 1.92);
    Pattern glow(cairo_pattern_create_radial(cx, cy, r - 14, cx, cy, r + 14));
    add_stop(glow.get(), 0.0, pal::amber, 0.0);
    add_stop(glow.get(), 0.5, pal::amber, 0.55);
    add_stop(glow.get(), 1.0, pal::amber, 0.0);
    cairo_set_source(cr, glow.get());
    cairo_set_line_width(cr, 26);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, kPi * 1.12, kPi * 1.88);
    set_colour(cr, mix(pal::amber, rgb(0xFFFFFF), 0.5), 0.85);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    cairo_restore(cr);
    const std::array<double, 5> angles{1.12, 1.3, 1.5, 1.7, 1.88};
    const std::array<double, 5> sizes{7, 10, 15, 10, 7};
    for (std::size_t i = 0; i < angles.size(); ++i) {
        const double a = kPi * angles[i];
        twinkle(cr, cx + r * std::cos(a), cy + r * std::sin(a), sizes[i], 1.0);
    }
}

// A tooltip: a dark bubble with a gold rim and a tail pointing down at what it
// explains; room for two lines of 24 px or one of 30 px.
void draw_tooltip(cairo_t* cr, const Frame& f)
{
    const Box b{4, 4, f.w - 14.0, f.h - 30.0};
    const double tx = b.cx(), tail = 18;
    auto bubble = [&](cairo_t* c, double in) {
        const double r = 18 - in;
        const Box i = b.inset(in);
        cairo_new_sub_path(c);
        cairo_move_to(c, i.x + r, i.y);
        cairo_arc(c, i.x + i.w - r, i.y + r, r, -kPi / 2, 0);
        cairo_arc(c, i.x + i.w - r, i.y + i.h - r, r, 0, kPi / 2);
        cairo_line_to(c, tx + 16 - in, i.y + i.h);
        cairo_line_to(c, tx, i.y + i.h + tail - in * 1.6);
        cairo_line_to(c, tx - 16 + in, i.y + i.h);
        cairo_arc(c, i.x + r, i.y + i.h - r, r, kPi / 2, kPi);
        cairo_arc(c, i.x + r, i.y + r, r, kPi, 3 * kPi / 2);
        cairo_close_path(c);
    };
    enamel_piece(
        cr, f, [&](cairo_t* c) { bubble(c, 0); }, b, [&](cairo_t* c) { bubble(c, 4); }, b.inset(4), kIndigo, 77);
}

// ---------------------------------------------------------------------------
// The player list. Its rows stand 71 px apart on the big panel, the name at 300 px
// left of the centre and the level ending 320 px right of it, and react within
// 330 px: every other player's row is a parchment slip written in dark brown, the
// chosen player's row a dark enamel plate in a glowing frame written in white.

constexpr double kRowStep = 71;
constexpr double kRowHalf = 350;  // half a row's width
constexpr double kRowHeight = 62;

// ui/bar.png: an ordinary row, a slip of pale parchment pinned to the page.
void draw_row_slip(cairo_t* cr, const Frame& f)
{
    const Box b{f.w / 2.0 - 1 - kRowHalf, f.h / 2.0 - 1 - kRowHeight / 2, 2 * kRowHalf, kRowHeight};
    auto slip = [&](cairo_t* c) { rounded_rect(c, b.x, b.y, b.w, b.h, 10); };
    drop_shadow(cr, f.w, f.h, slip, 2, 3, 3, 0.35);
    Pattern paper(cairo_pattern_create_linear(0, b.y, 0, b.y + b.h));
    add_stop(paper.get(), 0.0, mix(pal::parchment, rgb(0xFFFFFF), 0.2));
    add_stop(paper.get(), 0.6, pal::parchment);
    add_stop(paper.get(), 1.0, mix(pal::parchment, pal::parchment_deep, 0.7));
    fill_with(cr, slip, paper.get());
    grain_in(cr, f, slip, 0.07, 40, 4601);
    // Age creeping in at the two ends.
    clip_to(cr, slip);
    Pattern ends(cairo_pattern_create_linear(b.x, 0, b.x + b.w, 0));
    add_stop(ends.get(), 0.0, pal::parchment_shadow, 0.55);
    add_stop(ends.get(), 0.08, pal::parchment_shadow, 0.0);
    add_stop(ends.get(), 0.92, pal::parchment_shadow, 0.0);
    add_stop(ends.get(), 1.0, pal::parchment_shadow, 0.55);
    cairo_set_source(cr, ends.get());
    cairo_paint(cr);
    cairo_restore(cr);
    // A ruled gold hairline inside the edge, and the ink edge.
    stroke_shape(
        cr, [&](cairo_t* c) { rounded_rect(c, b.x + 5, b.y + 5, b.w - 10, b.h - 10, 6); }, pal::gold_dark, 0.45, 1.0);
    stroke_shape(cr, slip, pal::ink, 0.9, 2.0);
    // Brass pins at the ends.
    stud(cr, b.x + 16, b.cy(), 4.5);
    stud(cr, b.x + b.w - 16, b.cy(), 4.5);
}

// ui/scoresbar.png: the chosen player's row: teal enamel in a bright gold frame with
// a lantern glow round it and twinkles on two corners.
void draw_row_chosen(cairo_t* cr, const Frame& f)
{
    const Box b{f.w / 2.0 - 1 - kRowHalf - 4, f.h / 2.0 - 1 - kRowHeight / 2 - 1, 2 * kRowHalf + 8, kRowHeight + 2};
    const double r = 14;
    auto plate = [&](cairo_t* c) { rounded_rect(c, b.x, b.y, b.w, b.h, r); };
    Surface glow = make_surface(f.w, f.h, true);
    {
        Cairo g = make_cairo(glow.get());
        rounded_rect(g.get(), b.x - 2, b.y - 2, b.w + 4, b.h + 4, r + 2);
        set_colour(g.get(), pal::amber, 1.0);
        cairo_set_line_width(g.get(), 6);
        cairo_stroke(g.get());
    }
    blur(glow.get(), 3);
    cairo_set_source_surface(cr, glow.get(), 0, 0);
    cairo_paint_with_alpha(cr, 0.85);
    const Box face = b.inset(5);
    enamel_piece(
        cr, f, plate, b, [&](cairo_t* c) { rounded_rect(c, face.x, face.y, face.w, face.h, r - 5); }, face, kTeal, 4501);
    stroke_shape(
        cr, [&](cairo_t* c) { rounded_rect(c, face.x + 3, face.y + 3, face.w - 6, face.h - 6, r - 7); },
        pal::gold_light, 0.45, 1.0);
    stud(cr, face.x + 12, face.cy(), 4.5);
    stud(cr, face.x + face.w - 12, face.cy(), 4.5);
    twinkle(cr, b.x + 10, b.y + 2, 9, 1.0);
    twinkle(cr, b.x + b.w - 10, b.y + b.h - 2, 9, 1.0);
}

// ui/scores.png: a board of dark wood with eight slots 71 px apart, made to be
// drawn under the rows at the middle of the eight (18 px below the popup's centre),
// so a short list still shows the room for more.
void draw_scores_board(cairo_t* cr, const Frame& f)
{
    const Box b{4, 4, f.w - 14.0, f.h - 16.0};
    auto outer = [&](cairo_t* c) { rounded_rect(c, b.x, b.y, b.w, b.h, 18); };
    const Box face = b.inset(7);
    auto inner = [&](cairo_t* c) { rounded_rect(c, face.x, face.y, face.w, face.h, 12); };
    drop_shadow(cr, f.w, f.h, outer, 4, 6, 5, 0.45);
    gold_rim(cr, f, outer, b, 4401);
    Pattern wood(cairo_pattern_create_linear(0, face.y, 0, face.y + face.h));
    add_stop(wood.get(), 0.0, mix(kWood.top, pal::indigo, 0.3));
    add_stop(wood.get(), 1.0, mix(kWood.bottom, pal::indigo, 0.3));
    fill_with(cr, inner, wood.get());
    clip_to(cr, inner);
    wood_grain(cr, {face.x, face.y, face.w, face.h}, 4402);
    // The slots: recessed lanes under each row's place.
    const double mid = f.h / 2.0;
    for (int row = 0; row < 8; ++row) {
        const double y = mid + (row - 3.5) * kRowStep;
        auto lane = [&](cairo_t* c) { rounded_rect(c, f.w / 2.0 - 1 - kRowHalf - 6, y - 34, 2 * kRowHalf + 12, 66, 13); };
        cairo_new_path(cr);
        lane(cr);
        set_colour(cr, rgb(0x000000), 0.25);
        cairo_fill(cr);
        inner_shadow(cr, f, lane, 0.5, 2);
    }
    cairo_restore(cr);
    grain_in(cr, f, inner, 0.1, 6, 4403);
    inner_shadow(cr, f, inner, 0.6, 4);
    stroke_shape(cr, inner, pal::ink, 0.9, 1.6);
    stroke_shape(cr, outer, pal::ink, 1.0, 2.5);
}

}  // namespace

ProcGroup widget_pictures()
{
    return {__FILE__,
            {
                // Labelled buttons.
                {.output = "ui/button3.png", .w = 286, .h = 90, .draw = draw_button3},
                {.output = "ui/button4.png", .w = 286, .h = 104, .draw = draw_button4},
                {.output = "ui/button20.png", .w = 208, .h = 86, .draw = draw_button20},
                {.output = "ui/button21.png", .w = 378, .h = 90, .draw = draw_button21},
                {.output = "ui/button-settings.png", .w = 396, .h = 100, .draw = draw_button_settings},
                {.output = "ui/button-exit.png", .w = 396, .h = 100, .draw = draw_button_exit},
                {.output = "ui/button-play.png", .w = 468, .h = 180, .draw = draw_button_play},
                {.output = "ui/chapter1.png", .w = 350, .h = 96, .draw = draw_chapter1},
                {.output = "ui/chapter2.png", .w = 316, .h = 90, .draw = draw_chapter2},
                {.output = "ui/pageron.png", .w = 266, .h = 88, .draw = draw_pageron},
                {.output = "ui/button-menu.png", .w = 252, .h = 80, .draw = draw_button_menu},
                {.output = "ui/button-sticker.png", .w = 212, .h = 92, .draw = draw_button_sticker},
                {.output = "game/brandnewstable-sign.png", .w = 320, .h = 180, .draw = draw_stable_sign},
                // Round symbol buttons.
                {.output = "ui/button-exit-popup.png", .w = 76, .h = 76, .draw = draw_button_close},
                {.output = "ui/button-player.png", .w = 92, .h = 92, .draw = draw_button_player},
                {.output = "ui/button-trophy.png", .w = 92, .h = 92, .draw = draw_button_trophy},
                {.output = "ui/button-tutorial.png", .w = 92, .h = 92, .draw = draw_button_tutorial},
                {.output = "game/button-undo.png", .w = 92, .h = 92, .draw = draw_button_undo},
                {.output = "game/gtbutt1.png", .w = 66, .h = 60, .draw = draw_gtbutt1},
                {.output = "game/gtbutt2.png", .w = 66, .h = 60, .draw = draw_gtbutt2},
                {.output = "game/gtbutt3.png", .w = 66, .h = 60, .draw = draw_gtbutt3},
                // Options popup.
                {.output = "ui/button5.png", .w = 52, .h = 66, .draw = draw_knob},
                {.output = "ui/optionstrack.png", .w = 364, .h = 46, .draw = draw_track},
                {.output = "ui/cb.png", .w = 62, .h = 62, .draw = draw_checkbox},
                {.output = "ui/h.png", .w = 84, .h = 84, .draw = draw_tick},
                {.output = "ui/optionssymbol1.png", .w = 100, .h = 100, .draw = draw_symbol_sound},
                {.output = "ui/optionssymbol2.png", .w = 100, .h = 100, .draw = draw_symbol_music},
                // Small pictures.
                {.output = "game/coin.png", .w = 46, .h = 46, .draw = draw_coin},
                {.output = "game/starfull.png", .w = 44, .h = 44, .draw = draw_star_full},
                {.output = "game/starempty.png", .w = 44, .h = 44, .draw = draw_star_empty},
                {.output = "ui/symbolbuttonpopup.png", .w = 180, .h = 120, .draw = draw_hint_halo},
                {.output = "ui/tooltip.png", .w = 420, .h = 124, .draw = draw_tooltip},
                // Player list.
                {.output = "ui/scores.png", .w = 776, .h = 600, .draw = draw_scores_board},
                {.output = "ui/scoresbar.png", .w = 732, .h = 84, .draw = draw_row_chosen},
                {.output = "ui/bar.png", .w = 712, .h = 72, .draw = draw_row_slip},
            }};
}

}  // namespace bake
