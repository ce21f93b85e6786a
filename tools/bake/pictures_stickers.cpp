// The sticker album: the twenty stickers, the album's page, the ribbons behind its
// rows and its bottom band, the seal of a cashed row, the map's counter, the
// explanation sheet and the shine a sticker gets as it lands.
//
// The stickers come in four rows of five: creatures of the moor (toad, hare,
// raven, lantern moth, hedgehog), treasures (the Moonvellum, the tower key, a
// potion, a lantern, the moonstone amulet), places (the library tower, the castle,
// the standing stones, Mother Marrow's hut, the old bridge) and friends (Hobb,
// Barnaby, Mother Marrow, a lantern fairy, Pip the pedlar).
//
// Every sticker is a die-cut: the drawing, a white border that follows its
// outline, a thin grey cut line and a soft shadow, on a clear ground. The album
// lays them 160 px apart, so each is 140 x 140.
//
// Album layout, from the middle C of the screen (the album page is drawn there):
// rows at y 200, 375, 550, 725 of the 1080-high screen, stickers at x C - 470 +
// 160 (p - 1), the ribbon behind a row from C - 490 to C + 330, the reward button at
// C + 450 and the seal at C + 530, the bottom band at C.y + 310 from C - 484 to
// C + 484, the buttons at C.y + 390.
#include "image.h"
#include "paint.h"
#include "procedural.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace bake {

namespace {

// Draws the sticker album's pictures with cairo: twenty die-cut sticker faces, the album page, a
// row ribbon, the bottom band, the wax seal, the map counter, the explanation sheet and a 36-frame
// landing shine. Each picture has a draw function that takes a cairo context and a Frame.
// sticker_pictures, at the foot, pairs each output file with its size, its draw function and, for
// a sticker, the variant that picks its drawing from kIcons. A sticker drawing only traces paths
// and paints on its own context; die_cut renders it onto a private surface, grows its alpha into a
// paper border and a cut line, and layers the shadow, cut line, paper, drawing and sheen. The
// small helpers share one pattern: a path is traced first and fill_lit, body or ink then consume
// it, so the order of the calls decides what covers what.
constexpr double kPi = 3.14159265358979323846;
// draw_sticker centres each drawing 2 px up and left of this square's middle, at 68, 68.
constexpr int kSticker = 140;
const Rgb kWhite = rgb(0xFFFFFF);
// The sticker paper: card_cream mixed with white at 0.6. It is shared by die_cut's paper,
// draw_counter's little cards and the sheet's middle tile.
const Rgb kPaper = mix(pal::card_cream, kWhite, 0.6);

// Dash patterns given as {on, off} lengths in px. Every user passes a count of 2 and clears the
// dash right after stroking, because the dash stays in the context's state and would otherwise
// dash later outlines.
constexpr double kDashFine[] = {3, 3};
constexpr double kDashStitch[] = {10, 7};
constexpr double kDashSlot[] = {8, 6};
constexpr double kDashRibbon[] = {6, 5};

// Keeps grown_mask's distance weight within 0..1.
double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// Strokes the current path as an ink outline with round joins and caps. With keep set, the path
// survives for a second, thinner stroke in another colour laid on top; the hair locks, the seal's
// tick and the sheet's arrows get their dark outline this way.
void ink(cairo_t* cr, double width = 3, double alpha = 0.95, bool keep = false)
{
    set_colour(cr, pal::ink, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (keep) cairo_stroke_preserve(cr);
    else cairo_stroke(cr);
}

// Fills the current path with a linear gradient from lit at (x0, y0) to dark at (x1, y1) and keeps
// the path, so a following ink() outlines the same shape. Callers pass the shape's bounding box,
// so the light falls along its diagonal; with x0 equal to x1 the gradient runs straight down.
void fill_lit(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb lit, Rgb dark)
{
    Pattern p(cairo_pattern_create_linear(x0, y0, x1, y1));
    add_stop(p.get(), 0.0, lit);
    add_stop(p.get(), 1.0, dark);
    cairo_set_source(cr, p.get());
    cairo_fill_preserve(cr);
}

// Fill lit from the upper left, then the ink edge.
void body(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb c, double edge = 3)
{
    // The box should be the path's bounds, because the gradient spans exactly that diagonal; a box
    // far off the shape leaves the shape in one flat shade.
    fill_lit(cr, x0, y0, x1, y1, mix(c, kWhite, 0.25), mix(c, pal::indigo, 0.45));
    ink(cr, edge);
}

// Adds an ellipse as a new sub-path without painting it. The restore undoes the scale, but cairo
// keeps path points in device space, so the path stays elliptic while a later stroke's width is
// not stretched.
void ellipse(cairo_t* cr, double x, double y, double rx, double ry)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    // Starts a fresh sub-path so that no line joins the arc to the point where the path last
    // ended.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

// Fills a disc at once and consumes the current path, so it must not be called while another
// shape's path is still pending.
void dot(cairo_t* cr, double x, double y, double r, Rgb c, double a = 1.0)
{
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    set_colour(cr, c, a);
    cairo_fill(cr);
}

// An eye: white, a coloured iris, a pupil and a glint.
void eye(cairo_t* cr, double x, double y, double r, Rgb iris)
{
    // The white and its outline go first, then the iris, pupil and glint. Each smaller disc is
    // nudged down and right, except the glint, which sits up and left toward the light. For r 10
    // the iris has radius 6.2 and the pupil 3.2.
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    set_colour(cr, kWhite);
    cairo_fill_preserve(cr);
    ink(cr, 2);
    dot(cr, x + r * 0.1, y + r * 0.1, r * 0.62, iris);
    dot(cr, x + r * 0.15, y + r * 0.15, r * 0.32, pal::ink);
    dot(cr, x - r * 0.2, y - r * 0.25, r * 0.18, kWhite);
}

// ---------------------------------------------------------------------------
// The drawings, each in a box of -50 .. 50 around the sticker's middle.

void icon_toad(cairo_t* cr)
{
    // The body goes first, then the feet, the belly and the bulging eyes, so each later shape
    // covers the outlines under it.
    ellipse(cr, 0, 14, 44, 30);
    body(cr, -44, -16, 44, 44, mix(pal::moor, pal::gold, 0.25));
    // s runs -1 then 1 and mirrors each pair of shapes about x = 0; most drawings below use the
    // same loop.
    for (int s = -1; s <= 1; s += 2) {
        ellipse(cr, s * 34, 38, 14, 7);
        body(cr, s * 34 - 14, 31, s * 34 + 14, 45, mix(pal::moor, pal::gold, 0.25), 2.5);
    }
    ellipse(cr, 0, 24, 26, 16);
    set_colour(cr, mix(pal::parchment, pal::moor, 0.2));
    cairo_fill(cr);
    for (int s = -1; s <= 1; s += 2) {
        cairo_arc(cr, s * 20, -14, 15, 0, 2 * kPi);
        body(cr, s * 20 - 15, -29, s * 20 + 15, 1, mix(pal::moor, pal::gold, 0.25));
        eye(cr, s * 20, -15, 10, pal::amber);
    }
    // In cairo, angles grow toward +y, so an arc from 0.25 to π - 0.25 sweeps the lower side and
    // reads as a smile.
    cairo_arc(cr, 0, 4, 22, 0.25, kPi - 0.25);
    ink(cr, 3);
    // Two warts in a darker shade.
    dot(cr, -26, 10, 3.5, mix(pal::moor, pal::indigo, 0.5));
    dot(cr, 28, 16, 3, mix(pal::moor, pal::indigo, 0.5));
}

void icon_hare(cairo_t* cr)
{
    const Rgb fur = mix(pal::stone, pal::parchment_shadow, 0.5);
    // The ears are drawn first so the head and body cover their bases.
    for (int s = -1; s <= 1; s += 2) {
        cairo_save(cr);
        // Each ear is moved to its base and tilted 0.3 rad outward. The inner-ear ellipse is
        // traced in the same tilted space before the restore.
        cairo_translate(cr, s * 12, -12);
        cairo_rotate(cr, s * 0.3);
        ellipse(cr, 0, -18, 9, 22);
        body(cr, -9, -40, 9, 4, fur);
        ellipse(cr, 0, -18, 4, 15);
        set_colour(cr, mix(pal::ember, pal::parchment, 0.6));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // The body comes next, then the head, the eyes, the nose and finally a pale patch on the
    // chest.
    ellipse(cr, 0, 26, 34, 24);
    body(cr, -34, 2, 34, 50, fur);
    ellipse(cr, 0, 0, 25, 21);
    body(cr, -25, -21, 25, 21, fur);
    eye(cr, -10, -4, 6, pal::gold_dark);
    eye(cr, 10, -4, 6, pal::gold_dark);
    cairo_move_to(cr, -4, 8);
    cairo_line_to(cr, 4, 8);
    cairo_line_to(cr, 0, 12);
    cairo_close_path(cr);
    set_colour(cr, mix(pal::ember, pal::parchment, 0.4));
    cairo_fill_preserve(cr);
    ink(cr, 1.5);
    ellipse(cr, 0, 30, 16, 14);
    set_colour(cr, pal::card_cream);
    cairo_fill(cr);
}

void icon_raven(cairo_t* cr)
{
    const Rgb black = mix(pal::indigo, pal::suit_black, 0.5);
    // One outline holds the head, body, beak and tail. The beak triangle (30,-16), (48,-8),
    // (28,-2) is part of it and is then filled again in grey on top.
    cairo_move_to(cr, -30, 40);
    cairo_curve_to(cr, -44, 10, -30, -26, -6, -32);
    cairo_curve_to(cr, 14, -40, 30, -30, 30, -16);
    cairo_line_to(cr, 48, -8);
    cairo_line_to(cr, 28, -2);
    cairo_curve_to(cr, 34, 20, 20, 36, 10, 40);
    cairo_line_to(cr, 20, 50);
    cairo_line_to(cr, -8, 44);
    cairo_close_path(cr);
    fill_lit(cr, -40, -40, 40, 50, mix(black, pal::teal, 0.6), black);
    ink(cr, 3);
    cairo_move_to(cr, 30, -16);
    cairo_line_to(cr, 48, -8);
    cairo_line_to(cr, 28, -2);
    cairo_close_path(cr);
    set_colour(cr, mix(pal::stone, pal::ink, 0.3));
    cairo_fill_preserve(cr);
    ink(cr, 2);
    // The wing: two curves meeting at (-20, 0) and (14, 28), filled with a heather-tinted
    // gradient.
    cairo_move_to(cr, -20, 0);
    cairo_curve_to(cr, -6, -6, 8, 6, 14, 28);
    cairo_curve_to(cr, 0, 26, -16, 20, -20, 0);
    fill_lit(cr, -20, -6, 14, 28, mix(black, pal::heather, 0.5), black);
    ink(cr, 2.5);
    eye(cr, 12, -18, 6, pal::amber);
    // Three claw strokes, 4 px apart, gathered into one path so that a single ink call draws them
    // all.
    for (int k = 0; k < 3; ++k) {
        cairo_move_to(cr, -22 + k * 4, 44);
        cairo_line_to(cr, -30 + k * 4, 52);
    }
    ink(cr, 2.5);
}

void icon_moth(cairo_t* cr)
{
    // Each side gets an upper and a lower wing. Their boxes run from the outer edge to x 0, so for
    // s = -1 the gradient starts at x -48 and for s = 1 at x 48; both wings are lit on their outer
    // edge.
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, 0, -8);
        cairo_curve_to(cr, s * 20, -44, s * 52, -40, s * 48, -10);
        cairo_curve_to(cr, s * 46, 4, s * 20, 6, 0, 0);
        cairo_close_path(cr);
        body(cr, s * 48, -44, 0, 6, mix(pal::amber, pal::ember, 0.3));
        cairo_move_to(cr, 0, 4);
        cairo_curve_to(cr, s * 18, 10, s * 40, 22, s * 30, 40);
        cairo_curve_to(cr, s * 20, 48, s * 6, 30, 0, 12);
        cairo_close_path(cr);
        body(cr, s * 40, 4, 0, 48, mix(pal::ember, pal::heather, 0.3));
        // An eye spot: a gold disc with an indigo centre.
        cairo_arc(cr, s * 28, -18, 9, 0, 2 * kPi);
        set_colour(cr, pal::gold_light);
        cairo_fill_preserve(cr);
        ink(cr, 2);
        dot(cr, s * 28, -18, 4, pal::indigo);
    }
    // The body goes over the wing roots; the antennae follow as unfilled strokes.
    ellipse(cr, 0, 6, 7, 26);
    body(cr, -7, -20, 7, 32, mix(pal::gold_dark, pal::ink, 0.3));
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, s * 2, -18);
        cairo_curve_to(cr, s * 6, -34, s * 14, -40, s * 20, -44);
        ink(cr, 2);
    }
}

void icon_hedgehog(cairo_t* cr)
{
    // The scale and translate stay on the context because nothing restores them. die_cut gives
    // each drawing its own context, so they end with it.
    cairo_scale(cr, 1.05, 1.05);
    cairo_translate(cr, -3, -8);
    cairo_move_to(cr, -46, 26);
    // Thirteen points over the upper half-circle make the spiny zigzag: the radius is 34 at even i
    // and 44 at odd i, and the x reach is widened by 1.05. For i = 0 the point is (4 - 35.7, 26) =
    // (-31.7, 26).
    for (int i = 0; i <= 12; ++i) {
        const double a = kPi + i * kPi / 12.0;
        const double r = (i % 2) ? 44 : 34;
        cairo_line_to(cr, 4 + std::cos(a) * r * 1.05, 26 + std::sin(a) * r);
    }
    cairo_close_path(cr);
    body(cr, -46, -20, 46, 26, mix(pal::gold_dark, pal::ink, 0.25));
    // The snout reaching right, with its nose tip at (51, 22) and an eye at (36, 14).
    cairo_move_to(cr, 24, 0);
    cairo_curve_to(cr, 40, 2, 50, 16, 52, 22);
    cairo_curve_to(cr, 44, 30, 30, 34, 18, 30);
    cairo_close_path(cr);
    body(cr, 18, 0, 52, 34, mix(pal::parchment_shadow, pal::ember, 0.2));
    dot(cr, 51, 22, 4, pal::ink);
    dot(cr, 36, 14, 3, pal::ink);
    cairo_move_to(cr, -32, 28);
    cairo_curve_to(cr, -10, 40, 20, 40, 34, 30);
    ink(cr, 3);
    // Two feet, at x -20 and 14.
    for (int s : {-20, 14}) {
        ellipse(cr, s, 34, 7, 5);
        set_colour(cr, mix(pal::parchment_shadow, pal::ink, 0.3));
        cairo_fill_preserve(cr);
        ink(cr, 2);
    }
}

void icon_book(cairo_t* cr)
{
    // Everything except the closing twinkle is tilted -0.12 rad together.
    cairo_save(cr);
    cairo_rotate(cr, -0.12);
    // The page block behind the cover sticks out 6 px on the right and 2 px below it.
    rounded_rect(cr, -34, -44, 70, 88, 6);
    set_colour(cr, pal::parchment_deep);
    cairo_fill(cr);
    rounded_rect(cr, -38, -46, 68, 88, 6);
    body(cr, -38, -46, 30, 42, mix(pal::heather, pal::ember, 0.15));
    // The spine strip, 12 px wide, along the cover's left edge.
    cairo_rectangle(cr, -38, -46, 12, 88);
    set_colour(cr, mix(pal::heather, pal::indigo, 0.5));
    cairo_fill_preserve(cr);
    ink(cr, 2.5);
    // A crescent: the even-odd rule leaves only the part of the r 18 disc that lies outside the r
    // 15 disc set up and right of it. The rule is put back to winding before any other fill.
    cairo_arc(cr, 4, -4, 18, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 12, -10, 15, 2 * kPi, 0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    set_colour(cr, pal::gold_light);
    cairo_fill_preserve(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    ink(cr, 2);
    // Two studs, at y -36 and 34.
    for (int k = 0; k < 2; ++k) {
        stud_dome(cr, 22, -36 + k * 70, 5);
        ink(cr, 1.5);
    }
    cairo_restore(cr);
    twinkle(cr, 32, -34, 10, 0.9);
}

void icon_key(cairo_t* cr)
{
    cairo_save(cr);
    cairo_rotate(cr, -0.7);
    // The lambda traces the key. The ring's inner circle runs the opposite way (arc_negative), so
    // under the winding rule it cancels the outer disc and leaves a hole.
    auto shape = [](cairo_t* c) {
        cairo_arc(c, 0, -26, 20, 0, 2 * kPi);
        cairo_new_sub_path(c);
        cairo_arc_negative(c, 0, -26, 9, 2 * kPi, 0);
        cairo_new_sub_path(c);
        cairo_rectangle(c, -5, -8, 10, 56);
        cairo_new_sub_path(c);
        cairo_rectangle(c, 5, 28, 14, 8);
        cairo_new_sub_path(c);
        cairo_rectangle(c, 5, 40, 10, 8);
    };
    shape(cr);
    // Set explicitly because the hole depends on the winding rule.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    Pattern p(cairo_pattern_create_linear(-20, -46, 20, 48));
    add_stop(p.get(), 0, pal::gold_light);
    add_stop(p.get(), 0.5, pal::gold);
    add_stop(p.get(), 1, pal::gold_dark);
    cairo_set_source(cr, p.get());
    cairo_fill_preserve(cr);
    ink(cr, 3);
    // A white highlight on the upper left of the ring, from 1.1π to 1.6π.
    cairo_arc(cr, 0, -26, 14.5, kPi * 1.1, kPi * 1.6);
    set_colour(cr, kWhite, 0.7);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void icon_potion(cairo_t* cr)
{
    // The flask: its neck runs from y -30 down to -12, then a round belly reaches y 46.
    cairo_move_to(cr, -8, -30);
    cairo_line_to(cr, -8, -12);
    cairo_curve_to(cr, -36, -2, -40, 40, -14, 46);
    cairo_line_to(cr, 14, 46);
    cairo_curve_to(cr, 40, 40, 36, -2, 8, -12);
    cairo_line_to(cr, 8, -30);
    cairo_close_path(cr);
    set_colour(cr, mix(pal::mist, kWhite, 0.4), 0.9);
    cairo_fill_preserve(cr);
    // clip_preserve keeps the liquid, its gradient and the bubbles inside the flask; the restore
    // lifts the clip again.
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_rectangle(cr, -50, 6, 100, 50);
    Pattern p(cairo_pattern_create_radial(-8, 18, 2, 0, 24, 36));
    add_stop(p.get(), 0, mix(pal::gold_light, pal::moor, 0.3));
    add_stop(p.get(), 0.5, mix(pal::teal, pal::moor, 0.5));
    add_stop(p.get(), 1, pal::teal);
    cairo_set_source(cr, p.get());
    cairo_fill(cr);
    dot(cr, -10, 20, 4, kWhite, 0.7);
    dot(cr, 6, 32, 3, kWhite, 0.6);
    cairo_restore(cr);
    ink(cr, 3);
    // The cork, on the neck from y -44 to -28.
    rounded_rect(cr, -11, -44, 22, 16, 4);
    body(cr, -11, -44, 11, -28, mix(pal::gold_dark, pal::ember, 0.3), 2.5);
    // A white stroke on the left of the belly, as a reflection on the glass.
    cairo_move_to(cr, -20, 0);
    cairo_curve_to(cr, -24, 10, -24, 20, -20, 30);
    set_colour(cr, kWhite, 0.8);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
}

void icon_lantern(cairo_t* cr)
{
    // The glow goes first, so the lantern is drawn over it.
    soft_glow(cr, 0, 8, 46, pal::amber, 0.6, {0.3, 0.5, 0.6, 0.15});
    // The handle: the upper half-circle, from π to 2π.
    cairo_arc(cr, 0, -40, 8, kPi, 2 * kPi);
    ink(cr, 3.5);
    cairo_move_to(cr, -24, -28);
    cairo_line_to(cr, 24, -28);
    cairo_line_to(cr, 14, -38);
    cairo_line_to(cr, -14, -38);
    cairo_close_path(cr);
    body(cr, -24, -38, 24, -28, mix(pal::suit_black, pal::indigo, 0.3), 2.5);
    rounded_rect(cr, -20, -28, 40, 60, 6);
    Pattern p(cairo_pattern_create_radial(-4, 0, 2, 0, 2, 34));
    add_stop(p.get(), 0, mix(pal::gold_light, kWhite, 0.5));
    add_stop(p.get(), 0.6, pal::amber);
    add_stop(p.get(), 1, pal::ember);
    cairo_set_source(cr, p.get());
    cairo_fill_preserve(cr);
    ink(cr, 3);
    // Three bars, at x -10, 0 and 10, share one path and one ink call.
    for (int s = -1; s <= 1; ++s) {
        cairo_move_to(cr, s * 10, -28);
        cairo_line_to(cr, s * 10, 32);
    }
    ink(cr, 2.5);
    cairo_move_to(cr, -26, 32);
    cairo_line_to(cr, 26, 32);
    cairo_line_to(cr, 20, 42);
    cairo_line_to(cr, -20, 42);
    cairo_close_path(cr);
    body(cr, -26, 32, 26, 42, mix(pal::suit_black, pal::indigo, 0.3), 2.5);
}

void icon_amulet(cairo_t* cr)
{
    // The chain is a dotted gold curve. The dash is cleared straight after, so the pendant's
    // outlines stay solid.
    cairo_move_to(cr, -30, -46);
    cairo_curve_to(cr, -36, -10, -20, 4, 0, 8);
    cairo_curve_to(cr, 20, 4, 36, -10, 30, -46);
    set_colour(cr, pal::gold_dark);
    cairo_set_line_width(cr, 4);
    cairo_set_dash(cr, kDashFine, 2, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_arc(cr, 0, 22, 26, 0, 2 * kPi);
    Pattern g(cairo_pattern_create_linear(-26, -4, 26, 48));
    add_stop(g.get(), 0, pal::gold_light);
    add_stop(g.get(), 1, pal::gold_dark);
    cairo_set_source(cr, g.get());
    cairo_fill_preserve(cr);
    ink(cr, 3);
    // A diamond gem, lit from a point up and left of its middle.
    cairo_move_to(cr, 0, 4);
    cairo_line_to(cr, 16, 22);
    cairo_line_to(cr, 0, 40);
    cairo_line_to(cr, -16, 22);
    cairo_close_path(cr);
    Pattern p(cairo_pattern_create_radial(-5, 16, 1, 0, 22, 20));
    add_stop(p.get(), 0, mix(pal::mist, kWhite, 0.5));
    add_stop(p.get(), 0.5, mix(pal::heather, pal::mist, 0.4));
    add_stop(p.get(), 1, pal::heather);
    cairo_set_source(cr, p.get());
    cairo_fill_preserve(cr);
    ink(cr, 2.5);
    twinkle(cr, -6, 14, 9, 0.9);
}

// A place: a round window onto the dusk, the place standing in it.
void place_frame(cairo_t* cr, void (*scene)(cairo_t*))
{
    // The sky is a vertical gradient: indigo at the top, a teal-heather mix, then an ember-amber
    // band at 80%. Below that the last colour holds, because cairo pads linear gradients.
    cairo_arc(cr, 0, 0, 48, 0, 2 * kPi);
    {
        Pattern p(cairo_pattern_create_linear(0, -48, 0, 48));
        add_stop(p.get(), 0, pal::indigo);
        add_stop(p.get(), 0.55, mix(pal::teal, pal::heather, 0.5));
        add_stop(p.get(), 0.8, mix(pal::ember, pal::amber, 0.4));
        cairo_set_source(cr, p.get());
        cairo_fill(cr);
    }
    // The moon, its glow and the scene are clipped to the r 48 window, so a scene can draw out to
    // ±50 and still end at the rim.
    cairo_save(cr);
    cairo_arc(cr, 0, 0, 48, 0, 2 * kPi);
    cairo_clip(cr);
    dot(cr, -26, -26, 7, rgb(0xFFF8E4));
    soft_glow(cr, -26, -26, 20, pal::mist, 0.3, {0.3, 0.5, 0.6, 0.2});
    scene(cr);
    cairo_restore(cr);
    // The window has to be traced again, because the fill and the clip consumed the earlier paths.
    cairo_arc(cr, 0, 0, 48, 0, 2 * kPi);
    ink(cr, 3.5);
    // A gold ring 4 px inside the ink rim.
    cairo_arc(cr, 0, 0, 44, 0, 2 * kPi);
    set_colour(cr, pal::gold, 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// Fills from a wavy line at height y down to 50; place_frame's clip trims whatever lies outside
// the window.
void ground(cairo_t* cr, double y, Rgb c)
{
    cairo_move_to(cr, -50, y);
    cairo_curve_to(cr, -20, y - 8, 20, y + 6, 50, y - 4);
    cairo_line_to(cr, 50, 50);
    cairo_line_to(cr, -50, 50);
    cairo_close_path(cr);
    body(cr, -50, y - 8, 50, 50, c, 2.5);
}

// A lit window whose corners are rounded at 0.4 of its width.
void small_window(cairo_t* cr, double x, double y, double w, double h)
{
    rounded_rect(cr, x, y, w, h, w * 0.4);
    set_colour(cr, pal::amber);
    cairo_fill_preserve(cr);
    ink(cr, 1.5);
}

void scene_tower(cairo_t* cr)
{
    ground(cr, 28, pal::moor);
    // The shaft tapers from 26 px wide at its foot to 20 px, with a wider belfry block and the
    // roof above it.
    cairo_move_to(cr, -12, 34);
    cairo_line_to(cr, -9, -14);
    cairo_line_to(cr, 11, -14);
    cairo_line_to(cr, 14, 34);
    cairo_close_path(cr);
    body(cr, -12, -14, 14, 34, pal::stone);
    cairo_rectangle(cr, -14, -28, 28, 14);
    body(cr, -14, -28, 14, -14, pal::stone);
    cairo_move_to(cr, -17, -28);
    cairo_line_to(cr, 2, -52);
    cairo_line_to(cr, 17, -28);
    cairo_close_path(cr);
    body(cr, -17, -52, 17, -28, pal::heather);
    small_window(cr, -6, -25, 12, 9);
    small_window(cr, -3, 2, 6, 9);
}

void scene_castle(cairo_t* cr)
{
    ground(cr, 22, mix(pal::moor, pal::heather, 0.4));
    // Four towers stand at x tx with heights th above the wall foot at y 22. A tower spans 22 - th
    // to 22, its roof rises 14 px higher and its window sits 6 px below its top. For x 8 and
    // height 50, the tower runs from y -28 to 22, the roof tip is at -42 and the window at -22.
    const double tx[] = {-26, -10, 8, 24}, th[] = {24, 40, 50, 28};
    cairo_rectangle(cr, -30, 2, 60, 22);
    body(cr, -30, 2, 30, 24, mix(pal::stone, pal::mist, 0.2));
    for (int i = 0; i < 4; ++i) {
        cairo_rectangle(cr, tx[i] - 6, 22 - th[i], 12, th[i]);
        body(cr, tx[i] - 6, 22 - th[i], tx[i] + 6, 22, mix(pal::stone, pal::mist, 0.2), 2);
        cairo_move_to(cr, tx[i] - 8, 22 - th[i]);
        cairo_line_to(cr, tx[i], 8 - th[i]);
        cairo_line_to(cr, tx[i] + 8, 22 - th[i]);
        cairo_close_path(cr);
        body(cr, tx[i] - 8, 8 - th[i], tx[i] + 8, 22 - th[i], mix(pal::heather, pal::indigo, 0.2), 2);
        small_window(cr, tx[i] - 2, 28 - th[i], 4, 6);
    }
    // A dark gate in the middle of the wall.
    rounded_rect(cr, -4, 12, 8, 12, 4);
    set_colour(cr, pal::ink);
    cairo_fill(cr);
}

void scene_stones(cairo_t* cr)
{
    ground(cr, 24, mix(pal::moor, pal::heather, 0.5));
    // Four stones stand on y 30, each 20 wide and hs tall. The lintel laid after them spans x
    // -16..14 at y -18..-10, across the two middle stones.
    const double xs[] = {-32, -12, 10, 30}, hs[] = {30, 46, 40, 26};
    for (int i = 0; i < 4; ++i) {
        const double x = xs[i], h = hs[i];
        cairo_move_to(cr, x - 8, 30);
        cairo_curve_to(cr, x - 10, 30 - h * 0.6, x - 5, 30 - h, x + 1, 30 - h);
        cairo_curve_to(cr, x + 7, 30 - h, x + 10, 30 - h * 0.5, x + 8, 30);
        cairo_close_path(cr);
        body(cr, x - 10, 30 - h, x + 10, 30, mix(pal::stone, pal::mist, 0.25), 2.5);
    }
    cairo_rectangle(cr, -16, -18, 30, 8);
    body(cr, -16, -18, 14, -10, mix(pal::stone, pal::mist, 0.25), 2.5);
}

void scene_hut(cairo_t* cr)
{
    ground(cr, 28, pal::moor);
    cairo_move_to(cr, -26, 32);
    cairo_line_to(cr, -22, -2);
    cairo_line_to(cr, 24, 2);
    cairo_line_to(cr, 24, 32);
    cairo_close_path(cr);
    body(cr, -26, -2, 24, 32, mix(pal::gold_dark, pal::parchment_shadow, 0.4));
    // A thatch roof curving up to a tip at (10, -46).
    cairo_move_to(cr, -34, 2);
    cairo_curve_to(cr, -20, -10, -4, -30, 10, -46);
    cairo_curve_to(cr, 6, -30, 20, -14, 34, 4);
    cairo_close_path(cr);
    body(cr, -34, -46, 34, 4, mix(pal::gold, pal::moor, 0.35));
    cairo_arc(cr, -8, 12, 6, 0, 2 * kPi);
    set_colour(cr, pal::amber);
    cairo_fill_preserve(cr);
    ink(cr, 2);
    rounded_rect(cr, 8, 12, 10, 20, 3);
    set_colour(cr, pal::amber);
    cairo_fill_preserve(cr);
    ink(cr, 2);
    // Three smoke puffs rising up and to the right, growing from radius 3 to 5.
    for (int k = 0; k < 3; ++k) dot(cr, 20 + k * 6, -20 - k * 9, 3 + k, pal::mist, 0.5);
}

void scene_bridge(cairo_t* cr)
{
    // The water goes first; the bridge is drawn over it.
    cairo_rectangle(cr, -50, 16, 100, 40);
    Pattern p(cairo_pattern_create_linear(0, 16, 0, 50));
    add_stop(p.get(), 0, mix(pal::mist, pal::teal, 0.3));
    add_stop(p.get(), 1, pal::teal);
    cairo_set_source(cr, p.get());
    cairo_fill(cr);
    // Four ripple strokes, each 12 long, stepping 18 right and 4 down, all stroked together.
    for (int k = 0; k < 4; ++k) {
        cairo_move_to(cr, -30 + k * 18, 30 + k * 4);
        cairo_line_to(cr, -18 + k * 18, 30 + k * 4);
    }
    set_colour(cr, kWhite, 0.5);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The bridge with its arch cut out: the top curve, down the right end, the arch from x 30 back
    // to -30, then the left end.
    cairo_move_to(cr, -50, 8);
    cairo_curve_to(cr, -24, -22, 24, -22, 50, 8);
    cairo_line_to(cr, 50, 22);
    cairo_line_to(cr, 30, 22);
    cairo_curve_to(cr, 22, -4, -22, -4, -30, 22);
    cairo_line_to(cr, -50, 22);
    cairo_close_path(cr);
    body(cr, -50, -22, 50, 22, mix(pal::stone, pal::mist, 0.25));
}

// Each place is its scene drawn inside place_frame's round window.
void icon_tower(cairo_t* cr) { place_frame(cr, scene_tower); }
void icon_castle(cairo_t* cr) { place_frame(cr, scene_castle); }
void icon_stones(cairo_t* cr) { place_frame(cr, scene_stones); }
void icon_hut(cairo_t* cr) { place_frame(cr, scene_hut); }
void icon_bridge(cairo_t* cr) { place_frame(cr, scene_bridge); }

void icon_hobb(cairo_t* cr)
{
    // The ear tufts go first, so the head covers their roots.
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, s * 16, -34);
        cairo_line_to(cr, s * 38, -50);
        cairo_line_to(cr, s * 36, -22);
        cairo_close_path(cr);
        body(cr, s * 38, -50, s * 16, -22, mix(pal::gold_dark, pal::ink, 0.2), 2.5);
    }
    ellipse(cr, 0, 4, 42, 44);
    body(cr, -42, -40, 42, 48, mix(pal::gold, pal::parchment_shadow, 0.4));
    // Each eye sits in a pale disc of r 17 and gets an ink ring of r 16 drawn over the eye's own
    // outline.
    for (int s = -1; s <= 1; s += 2) {
        cairo_arc(cr, s * 17, -6, 17, 0, 2 * kPi);
        set_colour(cr, mix(pal::parchment, pal::gold_light, 0.3));
        cairo_fill(cr);
        eye(cr, s * 17, -6, 11, pal::amber);
        cairo_arc(cr, s * 17, -6, 16, 0, 2 * kPi);
        ink(cr, 3);
    }
    // A short bridge between the eyes.
    cairo_move_to(cr, -2, -6);
    cairo_line_to(cr, 2, -6);
    ink(cr, 3);
    cairo_move_to(cr, -7, 8);
    cairo_line_to(cr, 7, 8);
    cairo_line_to(cr, 0, 24);
    cairo_close_path(cr);
    set_colour(cr, pal::ember);
    cairo_fill_preserve(cr);
    ink(cr, 2.5);
    // Three faint arcs on the chest, 12 px apart.
    for (int k = -1; k <= 1; ++k) {
        cairo_move_to(cr, k * 12 - 5, 34);
        cairo_curve_to(cr, k * 12 - 2, 38, k * 12 + 2, 38, k * 12 + 5, 34);
    }
    ink(cr, 2, 0.6);
}

void icon_barnaby(cairo_t* cr)
{
    const Rgb skin = mix(pal::moor, pal::mist, 0.35);
    cairo_move_to(cr, -40, 50);
    cairo_curve_to(cr, -40, 30, -24, 24, 0, 24);
    cairo_curve_to(cr, 24, 24, 40, 30, 40, 50);
    cairo_close_path(cr);
    body(cr, -40, 24, 40, 50, mix(pal::ember, pal::gold_dark, 0.5));
    ellipse(cr, 0, -6, 32, 36);
    body(cr, -32, -42, 32, 30, skin);
    // A tuft of two loops on top of the head.
    cairo_move_to(cr, -8, -40);
    cairo_curve_to(cr, -6, -56, 4, -54, 2, -42);
    cairo_curve_to(cr, 8, -56, 16, -50, 12, -40);
    ink(cr, 3);
    // The eyes have radii 8 and 6 and sit at slightly different heights.
    eye(cr, -12, -8, 8, pal::amber);
    eye(cr, 13, -10, 6, pal::amber);
    cairo_arc(cr, 0, 8, 12, 0.2, kPi - 0.2);
    ink(cr, 3);
    // One white tooth under the smile.
    rounded_rect(cr, -3, 12, 7, 6, 1);
    set_colour(cr, kWhite);
    cairo_fill_preserve(cr);
    ink(cr, 1.5);
    // A short line crossed by three ticks, drawn faintly in one stroke.
    cairo_move_to(cr, 18, -28);
    cairo_line_to(cr, 26, -18);
    for (int k = 0; k < 3; ++k) {
        cairo_move_to(cr, 18 + k * 3, -21 - k * 1.5);
        cairo_line_to(cr, 22 + k * 3, -25 - k * 1.5);
    }
    ink(cr, 1.8, 0.7);
}

void icon_marrow(cairo_t* cr)
{
    ellipse(cr, 0, 12, 26, 28);
    body(cr, -26, -16, 26, 40, mix(pal::parchment, pal::moor, 0.2));
    eye(cr, -9, 8, 5, pal::heather);
    eye(cr, 10, 8, 5, pal::heather);
    cairo_arc(cr, 0, 20, 9, 0.3, kPi - 0.3);
    ink(cr, 2.5);
    cairo_move_to(cr, 0, 10);
    cairo_curve_to(cr, 6, 16, 4, 18, 0, 18);
    ink(cr, 2);
    // The hair locks: a 6 px ink stroke is kept, then a 3 px grey stroke goes over it, leaving a
    // dark outline on each side.
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, s * 24, -4);
        cairo_curve_to(cr, s * 34, 10, s * 32, 30, s * 28, 44);
        ink(cr, 6, 1, true);
        set_colour(cr, mix(pal::stone, pal::mist, 0.5));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    // The hat: the brim first, then the crown bending to a tip at (22, -52), then a gold band
    // along the top of the brim at y -17.
    ellipse(cr, 0, -8, 46, 9);
    body(cr, -46, -17, 46, 1, mix(pal::indigo, pal::heather, 0.4));
    cairo_move_to(cr, -24, -12);
    cairo_curve_to(cr, -18, -36, -4, -48, 22, -52);
    cairo_curve_to(cr, 10, -40, 16, -24, 24, -12);
    cairo_close_path(cr);
    body(cr, -24, -52, 24, -12, mix(pal::indigo, pal::heather, 0.45));
    cairo_move_to(cr, -22, -17);
    cairo_line_to(cr, 22, -17);
    set_colour(cr, pal::gold);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

void icon_fairy(cairo_t* cr)
{
    soft_glow(cr, 0, 0, 50, pal::amber, 0.55, {0.25, 0.5, 0.6, 0.15});
    // Four wings. k 0 is the upper pair, 22 x 12; k 1 is the lower pair, 16 x 9, placed 22 px
    // lower. Each wing is rotated in its own saved state.
    for (int s = -1; s <= 1; s += 2)
        for (int k = 0; k < 2; ++k) {
            cairo_save(cr);
            cairo_translate(cr, s * 20, -8 + k * 22);
            cairo_rotate(cr, s * (k ? 0.5 : -0.4));
            ellipse(cr, s * 8, 0, 22 - k * 6, 12 - k * 3);
            set_colour(cr, mix(pal::mist, kWhite, 0.5), 0.85);
            cairo_fill_preserve(cr);
            ink(cr, 2, 0.8);
            cairo_restore(cr);
        }
    ellipse(cr, 0, 12, 9, 20);
    body(cr, -9, -8, 9, 32, mix(pal::moor, pal::gold_light, 0.4), 2.5);
    cairo_arc(cr, 0, -16, 12, 0, 2 * kPi);
    body(cr, -12, -28, 12, -4, mix(pal::parchment, pal::gold_light, 0.3), 2.5);
    dot(cr, -4, -16, 2, pal::ink);
    dot(cr, 5, -16, 2, pal::ink);
    cairo_arc(cr, 0, -12, 4, 0.3, kPi - 0.3);
    ink(cr, 1.5);
    // The wand: the glow at its tip goes down before the stick, so the stick lies over it.
    soft_glow(cr, 16, 34, 14, pal::gold_light, 1.0, {0.3, 0.8, 0.6, 0.3});
    cairo_move_to(cr, 6, 10);
    cairo_line_to(cr, 16, 30);
    ink(cr, 2.5);
}

void icon_pip(cairo_t* cr)
{
    cairo_move_to(cr, -40, 50);
    cairo_curve_to(cr, -40, 30, -24, 24, 0, 24);
    cairo_curve_to(cr, 24, 24, 40, 30, 40, 50);
    cairo_close_path(cr);
    body(cr, -40, 24, 40, 50, pal::teal);
    ellipse(cr, 0, 0, 28, 30);
    body(cr, -28, -30, 28, 30, mix(pal::parchment, pal::ember, 0.25));
    dot(cr, -16, 10, 6, pal::ember, 0.35);
    dot(cr, 16, 10, 6, pal::ember, 0.35);
    eye(cr, -10, -2, 5, pal::teal);
    eye(cr, 10, -2, 5, pal::teal);
    cairo_arc(cr, 0, 8, 11, 0.2, kPi - 0.2);
    ink(cr, 3);
    // a floppy cap with a feather
    cairo_move_to(cr, -32, -14);
    cairo_curve_to(cr, -30, -44, 20, -50, 34, -18);
    cairo_curve_to(cr, 10, -24, -10, -24, -32, -14);
    cairo_close_path(cr);
    body(cr, -32, -50, 34, -14, mix(pal::suit_red, pal::ember, 0.3));
    // The feather's path is left open. fill_lit fills it as if it were closed, and ink strokes
    // only the two curves.
    cairo_move_to(cr, 16, -32);
    cairo_curve_to(cr, 28, -40, 36, -44, 42, -46);
    cairo_curve_to(cr, 36, -36, 28, -31, 16, -32);
    body(cr, 16, -46, 42, -31, pal::gold_light, 2);
}

using Icon = void (*)(cairo_t*);
// Indexed by a sticker's variant. Slots 0-4 are the first row, 5-9 the second and so on, so row r,
// place p is variant 5(r - 1) + (p - 1); sticker_pictures numbers its files the same way.
constexpr Icon kIcons[20] = {icon_toad,  icon_hare,   icon_raven,  icon_moth, icon_hedgehog,
                             icon_book,  icon_key,    icon_potion, icon_lantern, icon_amulet,
                             icon_tower, icon_castle, icon_stones, icon_hut,  icon_bridge,
                             icon_hobb,  icon_barnaby, icon_marrow, icon_fairy, icon_pip};

// ---------------------------------------------------------------------------
// The die-cut.

// The drawing's outline grown by `r` px: a smooth alpha mask.
std::vector<float> grown_mask(cairo_surface_t* art, double r)
{
    // The surface is flushed before its pixels are read directly, so any pending drawing has
    // reached memory.
    cairo_surface_flush(art);
    const int w = cairo_image_surface_get_width(art), h = cairo_image_surface_get_height(art);
    const int stride = cairo_image_surface_get_stride(art);
    const unsigned char* data = cairo_image_surface_get_data(art);
    // a holds each pixel's coverage in 0..1 and out receives the grown mask; both are w x h and
    // row-major.
    std::vector<float> a(static_cast<std::size_t>(w) * h), out(a.size(), 0.0f);
    // The alpha is read from the top byte of each 32-bit pixel, as in cairo's ARGB32 layout. Rows
    // are located by stride, which may exceed 4 w.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            a[static_cast<std::size_t>(y) * w + x] =
                ((reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride)[x] >> 24) & 255) / 255.0f;
    // The search radius reaches every neighbour with a non-zero weight; for r 7, R is 8.
    const int R = static_cast<int>(std::ceil(r)) + 1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float best = 0;
            // Each output is the largest neighbour coverage times a weight k = clamp(r + 0.5 -
            // distance). The weight is 1 up to r - 0.5 and falls linearly to 0 at r + 0.5, which
            // gives a soft edge. The row loop stops early once best reaches 1. Neighbours outside
            // the picture are skipped, as if clear. The cost grows with w h R².
            for (int dy = -R; dy <= R && best < 1; ++dy) {
                const int yy = y + dy;
                if (yy < 0 || yy >= h) continue;
                for (int dx = -R; dx <= R; ++dx) {
                    const int xx = x + dx;
                    if (xx < 0 || xx >= w) continue;
                    // For r 7, a full pixel 7 away contributes 0.5. For r 1.2, a neighbour 1 px
                    // away weighs 0.7 and one 2 px away weighs 0.
                    const double k = clamp01(r + 0.5 - std::hypot(dx, dy));
                    if (k <= 0) continue;
                    best = std::max(best, static_cast<float>(a[static_cast<std::size_t>(yy) * w + xx] * k));
                }
            }
            out[static_cast<std::size_t>(y) * w + x] = best;
        }
    return out;
}

// Turns a 0..1 mask into a picture for cairo_mask_surface: every pixel is black, with the mask
// value rounded to 0..255 as its alpha (0.5 gives 128). The pixels are written directly, so the
// surface is flushed first and marked dirty afterwards. m must hold w h values.
Surface mask_surface(const std::vector<float>& m, int w, int h)
{
    Surface s = make_surface(w, h, true);
    cairo_surface_flush(s.get());
    unsigned char* data = cairo_image_surface_get_data(s.get());
    const int stride = cairo_image_surface_get_stride(s.get());
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const auto v = static_cast<std::uint32_t>(std::lround(m[static_cast<std::size_t>(y) * w + x] * 255.0));
            row[x] = v << 24;  // black with that alpha
        }
    }
    cairo_surface_mark_dirty(s.get());
    return s;
}

// Lays the drawing `icon` (its box -50..50 scaled by `k`) as a die-cut sticker
// around (cx, cy) of a w x h picture.
void die_cut(cairo_t* cr, int w, int h, double cx, double cy, double k, Icon icon, double border = 7)
{
    // The drawing is rendered alone onto its own picture, centred on (cx, cy) and scaled by k, so
    // that its alpha can be grown. Its context lives only inside the braces.
    Surface art = make_surface(w, h, true);
    {
        Cairo c = make_cairo(art.get());
        cairo_translate(c.get(), cx, cy);
        cairo_scale(c.get(), k, k);
        icon(c.get());
    }
    // The paper is the drawing grown by border. The cut line is the paper grown by 1.2 more, so
    // once the paper is laid over it, it shows only as a thin rim just outside the paper.
    const std::vector<float> cut = grown_mask(art.get(), border);
    const std::vector<float> edge = grown_mask(mask_surface(cut, w, h).get(), 1.2);
    Surface cut_s = mask_surface(cut, w, h);
    Surface edge_s = mask_surface(edge, w, h);
    // shadow
    {
        // The shadow is the paper mask, blurred and laid 3 right and 4 down in 40% black. It goes
        // first, so everything else covers it.
        Surface sh = mask_surface(cut, w, h);
        blur(sh.get(), 3);
        cairo_save(cr);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
        cairo_mask_surface(cr, sh.get(), 3, 4);
        cairo_restore(cr);
    }
    // the cut line, the white paper, the drawing, a sheen
    set_colour(cr, mix(pal::stone, pal::ink, 0.3), 0.55);
    // The grey fills the whole cut-line mask; the paper laid next covers all of it but the outer
    // rim.
    cairo_mask_surface(cr, edge_s.get(), 0, 0);
    set_colour(cr, kPaper);
    cairo_mask_surface(cr, cut_s.get(), 0, 0);
    // The drawing is painted without a mask; it lies inside the paper in any case.
    cairo_set_source_surface(cr, art.get(), 0, 0);
    cairo_paint(cr);
    // The sheen runs along the picture's diagonal: clear at the corner, 22% white at 0.3 and clear
    // again by 0.42. Masked to the paper, it lays one band of light across the upper left.
    Pattern sheen(cairo_pattern_create_linear(0, 0, w, h));
    add_stop(sheen.get(), 0.0, kWhite, 0.0);
    add_stop(sheen.get(), 0.3, kWhite, 0.22);
    add_stop(sheen.get(), 0.42, kWhite, 0.0);
    cairo_set_source(cr, sheen.get());
    cairo_mask_surface(cr, cut_s.get(), 0, 0);
}

// The sticker whose slot (0..19, in kIcons) is the picture's variant.
void draw_sticker(cairo_t* cr, const Frame& f)
{
    // variant must be 0..19, because kIcons is indexed without a check. With the middle at w/2 - 2
    // (68 for 140), the drawing's ±50 box becomes ±54, the border adds 7 and the cut line about 1
    // more, so the die-cut spans roughly 6..130. That leaves room on the right and below for the
    // shadow's 3, 4 offset.
    die_cut(cr, f.w, f.h, f.w / 2.0 - 2, f.h / 2.0 - 2, 1.08, kIcons[f.variant]);
}

// ---------------------------------------------------------------------------
// The album.

constexpr int kAlbumW = 1280;
constexpr int kAlbumH = 920;

void draw_album(cairo_t* cr, const Frame& f)
{
    // The album picture is the album itself, so its middle (640, 460) stands for the screen's C.
    const double cx = kAlbumW / 2.0, cy = kAlbumH / 2.0;
    // The cover spans x 14..1260 and y 10..900. The lambda is reused for the shadow, the fill and
    // grain_in.
    auto cover = [](cairo_t* c) { rounded_rect(c, 14, 10, kAlbumW - 34, kAlbumH - 30, 34); };
    drop_shadow(cr, f.w, f.h, cover, 8, 10, 8, 0.45);
    cover(cr);
    fill_lit(cr, 0, 0, kAlbumW, kAlbumH, mix(pal::heather, pal::ember, 0.25), mix(pal::heather, pal::indigo, 0.55));
    ink(cr, 3.5);
    grain_in(cr, f, cover, 0.25, 3, 7);
    // stitching along the leather
    rounded_rect(cr, 30, 26, kAlbumW - 66, kAlbumH - 62, 24);
    set_colour(cr, pal::gold_light, 0.7);
    cairo_set_line_width(cr, 2.5);
    cairo_set_dash(cr, kDashStitch, 2, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    // the page
    auto page = [](cairo_t* c) { rounded_rect(c, 50, 44, kAlbumW - 106, kAlbumH - 98, 16); };
    page(cr);
    {
        // The page is brightest up and left of the middle and deepens toward its edges out to
        // radius 760.
        Pattern p(cairo_pattern_create_radial(cx - 200, cy - 200, 40, cx, cy, 760));
        add_stop(p.get(), 0, mix(pal::parchment, kWhite, 0.25));
        add_stop(p.get(), 0.7, pal::parchment);
        add_stop(p.get(), 1, pal::parchment_deep);
        cairo_set_source(cr, p.get());
        cairo_fill(cr);
    }
    grain_in(cr, f, page, 0.35, 2.5, 8);
    // The inner shadow is clipped to the page. After the restore the page path is traced again for
    // the ink edge, because the fill and the clip consumed it.
    cairo_save(cr);
    page(cr);
    cairo_clip(cr);
    inner_shadow(cr, f, page, 0.35, 6);
    cairo_restore(cr);
    page(cr);
    ink(cr, 3);
    // gold corner guards
    for (int k = 0; k < 4; ++k) {
        const double sx = (k % 2) ? kAlbumW - 20.0 : 14.0, sy = (k / 2) ? kAlbumH - 20.0 : 10.0;
        const double dx = (k % 2) ? -1 : 1, dy = (k / 2) ? -1 : 1;
        cairo_move_to(cr, sx, sy + dy * 90);
        cairo_line_to(cr, sx, sy + dy * 20);
        cairo_curve_to(cr, sx, sy, sx, sy, sx + dx * 20, sy);
        cairo_line_to(cr, sx + dx * 90, sy);
        cairo_curve_to(cr, sx + dx * 60, sy + dy * 30, sx + dx * 30, sy + dy * 60, sx, sy + dy * 90);
        cairo_close_path(cr);
        fill_lit(cr, sx - 90, sy - 90, sx + 90, sy + 90, pal::gold_light, pal::gold_dark);
        ink(cr, 2.5);
        stud_dome(cr, sx + dx * 22, sy + dy * 22, 6);
        ink(cr, 1.5);
    }
    // the places of the stickers, faintly marked
    for (int r = 1; r <= 4; ++r) {
        // Row r sits at screen y 175 r + 25 (200 for r 1), and place p at screen x C - 470 + 160
        // (p - 1). Moved into album space by subtracting 540 and adding cy, row 1 lands at y 120
        // and place 1 at x 170. Each slot is a 124 px square around its point.
        const double y = 175.0 * r + 25 - 540 + cy;
        for (int p = 1; p <= 5; ++p) {
            const double x = cx + 160.0 * p - 630;
            rounded_rect(cr, x - 62, y - 62, 124, 124, 18);
            set_colour(cr, pal::parchment_shadow, 0.25);
            cairo_fill_preserve(cr);
            set_colour(cr, pal::parchment_shadow, 0.8);
            cairo_set_line_width(cr, 2);
            cairo_set_dash(cr, kDashSlot, 2, 0);
            cairo_stroke(cr);
            cairo_set_dash(cr, nullptr, 0, 0);
        }
        // a little gold disc where the row's reward waits
        cairo_arc(cr, cx + 450, y, 46, 0, 2 * kPi);
        set_colour(cr, pal::parchment_shadow, 0.25);
        cairo_fill(cr);
    }
}

// The band behind a row: a parchment ribbon with gold edges, a swallowtail on the
// left, pointing right to the row's reward. 820 x 54 cut into four frames.
void ribbon_path(cairo_t* cr, double w, double h)
{
    // Only traces the shape; the caller fills it. For w 820 and h 54, the long edges run at y 6
    // and 48, the point reaches from x 780 out to 817 at y 27, and the swallowtail notch cuts in
    // to x 26.
    cairo_move_to(cr, 2, 6);
    cairo_line_to(cr, w - 40, 6);
    cairo_line_to(cr, w - 3, h / 2);
    cairo_line_to(cr, w - 40, h - 6);
    cairo_line_to(cr, 2, h - 6);
    cairo_line_to(cr, 26, h / 2);
    cairo_close_path(cr);
}

void draw_arrow(cairo_t* cr, const Frame& f)
{
    // The whole ribbon is drawn, f.w times f.count wide, and shifted left by f.index widths, so
    // each frame holds its own slice. With w 205 and count 4 the whole is 820, and frame 2 shows x
    // 410..615.
    const double w = f.w * f.count, h = f.h;
    cairo_translate(cr, -f.w * f.index, 0);
    ribbon_path(cr, w, h);
    {
        // A vertical gradient across the ribbon's height, from a gold-ember top to a dark red
        // bottom.
        Pattern p(cairo_pattern_create_linear(0, 6, 0, h - 6));
        add_stop(p.get(), 0, mix(pal::ember, pal::gold, 0.45));
        add_stop(p.get(), 0.5, mix(pal::ember, pal::suit_red, 0.3));
        add_stop(p.get(), 1, mix(pal::suit_red, pal::ink, 0.45));
        cairo_set_source(cr, p.get());
        cairo_fill_preserve(cr);
    }
    ink(cr, 2.5);
    // Dashed gold stitching 6 px inside each long edge, stopping short of the swallowtail and the
    // point.
    cairo_move_to(cr, 18, 12);
    cairo_line_to(cr, w - 44, 12);
    cairo_move_to(cr, 18, h - 12);
    cairo_line_to(cr, w - 44, h - 12);
    set_colour(cr, pal::gold_light, 0.85);
    cairo_set_line_width(cr, 2);
    cairo_set_dash(cr, kDashRibbon, 2, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    // A faint white highlight just under the top edge.
    cairo_move_to(cr, 18, 9);
    cairo_line_to(cr, w - 44, 9);
    set_colour(cr, kWhite, 0.25);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The bottom band: a carved bar of dark wood with gold ends and studs, 968 x 54
// cut into four frames.
void draw_tiler(cairo_t* cr, const Frame& f)
{
    // The same slicing as draw_arrow: with w 242 and count 4 the band is 968 long, and each frame
    // shifts it by its own offset.
    const double w = f.w * f.count, h = f.h;
    cairo_translate(cr, -f.w * f.index, 0);
    // The bar runs from y 6 to h - 8, with a corner radius of half its height so the ends are
    // fully round: 40 high with radius 20 when h is 54.
    auto bar = [=](cairo_t* c) { rounded_rect(c, 3, 6, w - 8, h - 14, (h - 14) / 2); };
    bar(cr);
    fill_lit(cr, 0, 6, 0, h - 8, mix(pal::gold_dark, pal::ember, 0.25), mix(pal::ink, pal::indigo, 0.2));
    ink(cr, 3);
    // A light line near the top and a gold line near the bottom, both stopping short of the round
    // ends.
    cairo_move_to(cr, 24, 12);
    cairo_line_to(cr, w - 28, 12);
    set_colour(cr, pal::gold_light, 0.35);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_move_to(cr, 24, h - 15);
    cairo_line_to(cr, w - 28, h - 15);
    set_colour(cr, pal::gold, 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Thirteen ornaments are spread evenly from x 40 to w - 44, every 73.7 px when w is 968. Index
    // 6, the middle one at x 482, is a gold star; the others are studs, larger at even i.
    for (int i = 0; i < 13; ++i) {
        const double x = 40 + i * (w - 84) / 12.0;
        if (i == 6) {
            star_path(cr, x, h / 2 - 2, 13);
            fill_star_gold(cr, [&](cairo_t* c) { star_path(c, x, h / 2 - 2, 13); }, x, h / 2 - 2, 13);
            // The star is traced afresh so that ink has a path to outline.
            star_path(cr, x, h / 2 - 2, 13);
            ink(cr, 2);
            continue;
        }
        stud_dome(cr, x, h / 2 - 2, i % 2 ? 4.5 : 6.5);
        ink(cr, 1.5);
    }
}

// The seal of a cashed row: red wax with a gold tick.
void draw_hook(cairo_t* cr, const Frame& f)
{
    // c is the picture's middle, 45 for a 90 px seal.
    const double c = f.w / 2.0;
    auto wax = [c](cairo_t* cc) {
        std::vector<Pt> pts;
        // Fourteen points alternating radius 37 and 33 give the wax its wavy rim through
        // smooth_closed.
        for (int i = 0; i < 14; ++i) {
            const double a = i * 2 * kPi / 14, r = (i % 2 ? 33 : 37);
            pts.push_back({c + std::cos(a) * r, c + std::sin(a) * r});
        }
        smooth_closed(cc, pts);
    };
    // The one lambda serves both the shadow and the fill.
    drop_shadow(cr, f.w, f.h, wax, 4, 5, 4, 0.45);
    wax(cr);
    fill_lit(cr, c - 36, c - 36, c + 36, c + 36, mix(pal::suit_red, pal::ember, 0.4), mix(pal::suit_red, pal::ink, 0.5));
    ink(cr, 2.5);
    // A pressed ring at r 25, in dark red at 60% opacity.
    cairo_arc(cr, c, c, 25, 0, 2 * kPi);
    set_colour(cr, mix(pal::suit_red, pal::ink, 0.35), 0.6);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // The tick is a 12 px ink stroke, kept, with a 6.5 px gold stroke over it, leaving a dark rim
    // about 2.75 px wide on each side.
    cairo_move_to(cr, c - 20, c + 0);
    cairo_line_to(cr, c - 6, c + 14);
    cairo_line_to(cr, c + 24, c - 20);
    ink(cr, 12, 1, true);
    Pattern g(cairo_pattern_create_linear(c - 20, c - 20, c + 20, c + 20));
    add_stop(g.get(), 0, pal::gold_light);
    add_stop(g.get(), 1, pal::gold);
    cairo_set_source(cr, g.get());
    cairo_set_line_width(cr, 6.5);
    cairo_stroke(cr);
}

// The map's counter: a little stack of stickers under a round badge, where the
// game writes "+" and the count (17 px above the middle, light letters).
void draw_counter(cairo_t* cr, const Frame& f)
{
    const double c = f.w / 2.0;
    // Two small stickers, each 44 px square, sit 14 px either side of the middle and 24 px below
    // it, tilted apart; k 1 is drawn second, over k 0.
    for (int k = 0; k < 2; ++k) {
        cairo_save(cr);
        cairo_translate(cr, c + (k ? 14 : -14), c + 24);
        cairo_rotate(cr, k ? 0.25 : -0.2);
        rounded_rect(cr, -22, -22, 44, 44, 7);
        set_colour(cr, kPaper);
        cairo_fill_preserve(cr);
        ink(cr, 2);
        rounded_rect(cr, -16, -16, 32, 32, 5);
        set_colour(cr, k ? mix(pal::teal, pal::moor, 0.4) : mix(pal::heather, pal::ember, 0.3));
        cairo_fill(cr);
        star_path(cr, 0, 0, 10);
        set_colour(cr, pal::gold_light);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // The badge spans y c - 35 to c + 3, so its middle is 16 px above the picture's. It is drawn
    // after the stickers so it covers their tops.
    auto badge = [c](cairo_t* cc) { rounded_rect(cc, c - 36, c - 35, 72, 38, 19); };
    drop_shadow(cr, f.w, f.h, badge, 3, 4, 3, 0.45);
    badge(cr);
    fill_lit(cr, c - 36, c - 35, c + 36, c + 3, mix(pal::ember, pal::suit_red, 0.35), mix(pal::suit_red, pal::ink, 0.45));
    ink(cr, 2.5);
    rounded_rect(cr, c - 32, c - 31, 64, 30, 15);
    set_colour(cr, pal::gold_light, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// The explanation sheet, drawn over the album. From its middle C: title at
// C.y - 450, the first text at C.y - 350 (700 wide), a picture of how stickers
// are found, the example row at y 550 of the screen with its reward at C.x + 450,
// the second text at (C.x - 170, C.y + 150), a heap of gold beside it, OK at the
// foot.
constexpr int kTutW = 1240;
constexpr int kTutH = 1000;

void draw_tut(cairo_t* cr, const Frame& f)
{
    // cx, cy (620, 500) stand for the sheet's middle C.
    const double cx = kTutW / 2.0, cy = kTutH / 2.0;
    auto sheet = [](cairo_t* c) { rounded_rect(c, 14, 10, kTutW - 34, kTutH - 30, 26); };
    drop_shadow(cr, f.w, f.h, sheet, 8, 10, 8, 0.5);
    sheet(cr);
    {
        Pattern p(cairo_pattern_create_radial(cx - 220, cy - 260, 40, cx, cy, 780));
        add_stop(p.get(), 0, mix(pal::parchment, kWhite, 0.3));
        add_stop(p.get(), 0.7, pal::parchment);
        add_stop(p.get(), 1, pal::parchment_deep);
        cairo_set_source(cr, p.get());
        cairo_fill(cr);
    }
    grain_in(cr, f, sheet, 0.35, 2.5, 21);
    sheet(cr);
    ink(cr, 3.5);
    // A gold frame line inside the sheet's ink edge.
    rounded_rect(cr, 36, 30, kTutW - 78, kTutH - 70, 16);
    set_colour(cr, pal::gold, 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // the title sits on a ribbon
    {
        // ty is 50 here.
        const double ty = cy - 450;
        cairo_save(cr);
        // The ribbon is traced in a shifted space, and the restore leaves the path in place
        // because cairo stores it in device space. fill_lit then paints it in plain sheet
        // coordinates with a vertical gradient over its height.
        cairo_translate(cr, cx - 330, ty - 27);
        ribbon_path(cr, 660, 54);
        cairo_restore(cr);
        fill_lit(cr, 0, ty - 20, 0, ty + 20, mix(pal::heather, pal::ember, 0.3), mix(pal::heather, pal::indigo, 0.5));
        ink(cr, 2.5);
    }
    // how a sticker is found: a card with a sticker peeking out -> the album
    const double iy = cy - 130;
    // A face-down card, 80 x 112, turned by a about (x, y).
    auto card = [](cairo_t* c, double x, double y, double a) {
        cairo_save(c);
        cairo_translate(c, x, y);
        cairo_rotate(c, a);
        rounded_rect(c, -40, -56, 80, 112, 9);
        set_colour(c, pal::card_cream);
        cairo_fill_preserve(c);
        ink(c, 2.5);
        rounded_rect(c, -32, -48, 64, 96, 6);
        set_colour(c, pal::suit_red, 0.7);
        cairo_set_line_width(c, 2);
        cairo_stroke(c);
        cairo_restore(c);
    };
    card(cr, cx - 330, iy + 4, -0.12);
    card(cr, cx - 290, iy, 0.08);
    // The lantern sticker at 0.45 size, tilted 0.3 rad, drawn over the top right of the two cards.
    cairo_save(cr);
    cairo_translate(cr, cx - 250, iy - 50);
    cairo_rotate(cr, 0.3);
    cairo_scale(cr, 0.45, 0.45);
    icon_lantern(cr);
    cairo_restore(cr);
    // Two arrows, at cx - 170 and cx + 90, each bowing 120 px to the right. The shaft is a 9 px
    // ink stroke, kept, under a 4.5 px gold stroke, with an arrowhead at the right end.
    for (int k = 0; k < 2; ++k) {
        const double ax = cx - 170 + k * 260;
        cairo_move_to(cr, ax, iy);
        cairo_curve_to(cr, ax + 40, iy - 30, ax + 90, iy - 30, ax + 120, iy);
        ink(cr, 9, 1, true);
        set_colour(cr, pal::gold);
        cairo_set_line_width(cr, 4.5);
        cairo_stroke(cr);
        cairo_move_to(cr, ax + 104, iy - 18);
        cairo_line_to(cr, ax + 124, iy + 2);
        cairo_line_to(cr, ax + 98, iy + 8);
        cairo_close_path(cr);
        set_colour(cr, pal::gold);
        cairo_fill_preserve(cr);
        ink(cr, 2.5);
    }
    // the map's sticker counter in the middle, the album on the right
    cairo_save(cr);
    // The middle tile: a paper square holding the toad at 0.55 size.
    cairo_translate(cr, cx + 15, iy - 12);
    cairo_rotate(cr, -0.08);
    rounded_rect(cr, -40, -40, 80, 80, 12);
    set_colour(cr, kPaper);
    cairo_fill_preserve(cr);
    ink(cr, 2.5);
    cairo_scale(cr, 0.55, 0.55);
    icon_toad(cr);
    cairo_restore(cr);
    cairo_save(cr);
    // A small album on the right: two rows of four slots, with the first three of the top row
    // filled.
    cairo_translate(cr, cx + 330, iy);
    rounded_rect(cr, -70, -52, 140, 104, 12);
    fill_lit(cr, -70, -52, 70, 52, mix(pal::heather, pal::ember, 0.25), mix(pal::heather, pal::indigo, 0.55));
    ink(cr, 3);
    rounded_rect(cr, -60, -42, 120, 84, 6);
    set_colour(cr, pal::parchment);
    cairo_fill(cr);
    for (int r = 0; r < 2; ++r)
        for (int p = 0; p < 4; ++p) {
            rounded_rect(cr, -52 + p * 27, -34 + r * 38, 22, 30, 4);
            set_colour(cr, (r == 0 && p < 3) ? mix(pal::teal, pal::moor, 0.3) : pal::parchment_shadow, (r == 0 && p < 3) ? 1.0 : 0.5);
            cairo_fill(cr);
        }
    cairo_restore(cr);
    // the ribbon under the example row (y 550 of the screen: 10 below the middle)
    {
        // ry is 510: screen y 550 minus 540, plus cy 500. The ribbon starting at cx - 490 is 820
        // long, as in the album.
        const double ry = cy + 10;
        cairo_save(cr);
        cairo_translate(cr, cx - 490, ry - 27);
        ribbon_path(cr, 820, 54);
        cairo_restore(cr);
        fill_lit(cr, 0, ry - 20, 0, ry + 20, mix(pal::ember, pal::gold, 0.45), mix(pal::suit_red, pal::ink, 0.45));
        ink(cr, 2.5);
    }
    // a heap of gold beside the second text
    const double gx = cx + 330, gy = cy + 250;
    soft_glow(cr, gx, gy - 10, 130, pal::gold_light, 0.35, {0.3, 0.5, 0.6, 0.15});
    // The coins are listed bottom row first, so each higher coin is drawn over the ones below it.
    const double coins[][2] = {{-60, 30}, {-20, 36}, {20, 34}, {60, 28}, {-40, 10}, {0, 14}, {40, 10}, {-20, -8}, {20, -8}, {0, -26}};
    for (const auto& co : coins) {
        ellipse(cr, gx + co[0], gy + co[1], 30, 14);
        fill_lit(cr, gx + co[0] - 30, gy + co[1] - 14, gx + co[0] + 30, gy + co[1] + 14, pal::gold_light, pal::gold_dark);
        ink(cr, 2.5);
        // An inner rim on each coin's face.
        ellipse(cr, gx + co[0], gy + co[1] - 1, 20, 8);
        set_colour(cr, pal::gold_dark, 0.6);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    twinkle(cr, gx - 30, gy - 30, 14, 0.9);
    twinkle(cr, gx + 50, gy + 10, 10, 0.8);
}

// The shine of a landing sticker: a band of light sweeping across its face from
// the upper left, and sparks flying out. The game draws this at twice its size
// over the sticker, so the sweep stays within 40 px of the middle.
void draw_sticker_effect(cairo_t* cr, const Frame& f)
{
    // t runs 0..1 over the frames. With a single frame it stays 0, which avoids a division by
    // zero. For 36 frames, frame 18 gives t = 18/35 ≈ 0.51.
    const double t = f.count > 1 ? f.index / static_cast<double>(f.count - 1) : 0.0;
    const double c = f.w / 2.0;
    // fade is 0 on the first and last frame and 1 halfway, so the shine rises and then dies away.
    const double fade = std::sin(kPi * t);
    // Set before the save, so it is still in force after the restore; everything drawn here adds
    // light.
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    // the sweep, clipped to the sticker's face
    cairo_save(cr);
    // The clip is a 68 px rounded square, 34 px each side of the middle (75 for 150).
    rounded_rect(cr, c - 34, c - 34, 68, 68, 10);
    cairo_clip(cr);
    // pos moves the band from 60 px up and left of the middle to 60 px down and right. The
    // gradient covers a 40 px stretch of the diagonal around it and is brightest at its centre.
    const double pos = -60 + 120 * t;  // along the diagonal
    Pattern band(cairo_pattern_create_linear(c + pos - 20, c + pos - 20, c + pos + 20, c + pos + 20));
    add_stop(band.get(), 0.0, kWhite, 0.0);
    add_stop(band.get(), 0.5, mix(kWhite, pal::gold_light, 0.3), 0.8 * fade);
    add_stop(band.get(), 1.0, kWhite, 0.0);
    cairo_set_source(cr, band.get());
    cairo_paint(cr);
    cairo_restore(cr);
    // sparks flying out from the middle
    for (int i = 0; i < 10; ++i) {
        // Ten sparks, one every 36°, each nudged by 0, 0.3 or 0.6 rad according to i % 3, so the
        // ring is uneven.
        const double a = i * 2 * kPi / 10 + 0.3 * (i % 3);
        // Each spark flies out from 16 px to 16 + 38 times a factor between 0.7 and 1, chosen by
        // (7 i) % 5. For i 1 that remainder is 2, the factor is 0.85 and the final radius is about
        // 48.
        const double r = 16 + 38 * t * (0.7 + 0.3 * ((i * 7) % 5) / 4.0);
        // Every third spark is larger, and all sparks shrink to 40% of their size by the end.
        const double s = (i % 3 == 0 ? 8 : 5) * (1 - t * 0.6);
        const double alpha = fade * (i % 2 ? 0.9 : 0.7);
        // Near-invisible sparks are skipped; on the first and last frame fade is about 0, so none
        // are drawn.
        if (alpha < 0.01) continue;
        twinkle(cr, c + std::cos(a) * r, c + std::sin(a) * r, s, alpha);
    }
    // A soft gold glow on the middle, following fade.
    soft_glow(cr, c, c, 46, pal::gold_light, 0.35 * fade, {0.3, 0.5, 0.6, 0.15});
}

}  // namespace

// Lists each picture of this file: its output path, size, draw function and, for a sticker, its
// variant into kIcons; file stickerR-P has variant 5(R - 1) + P - 1. The two strips have 4 frames
// in 4 columns at 205 and 242 wide, which their draw functions assemble into ribbons 820 and 968
// long. The shine has 36 frames. The group's first member is the source file's path from __FILE__.
ProcGroup sticker_pictures()
{
    return {__FILE__,
            {
                {.output = "sticker/sticker1-1.png", .w = kSticker, .h = kSticker, .draw = draw_sticker, .variant = 0},
                {.output = "sticker/sticker1-2.png", .w = kSticker, .h = kSticker, .draw = draw_sticker, .variant = 1},
                {.output = "sticker/sticker1-3.png", .w = kSticker, .h = kSticker, .draw = draw_sticker, .variant = 2},
                {.output = "sticker/sticker1-4.png", .w = kSticker, .h = kSticker, .draw = draw_sticker, .variant = 3},
                {.output = "sticker/sticker1-5.png", .w = kSticker, .h = kSticker, .draw = draw_sticker, .variant = 4},
                {.output = "sticker/sticker2-1.png", .w = kSticker, .h = kSticker, .draw = draw_sticker, .variant = 5},
                {.output = "sticker/sticker2-2.png", .w = kSticker, .h = kSticker, .draw = draw_sticker, .variant = 6},
                {.output = "sticker/sticker2-3.png", .w = kSticker, .h = kSticker, .draw = draw_sticker, .variant = 7},
                {.output = "sticker/sticker2-4.png", .w = kSticker, .h = kSticker, .draw = draw_sticker, .variant = 8},
                {.output = "sticker/sticker2-5.png", .w = kSticker, .h = kSticker, .draw = draw_sticker, .variant = 9},
                {.output = "sticker/sticker3-1.png", .w = kSticker, .h = kSticker, .draw = draw_sticker, .variant = 10},
                {.output = "sticker/sticker3-2.png", .w = kSticker, .h = kSticker, .draw = draw_sticker, .variant = 11},
                {.output = "sticker/sticker3-3.png", .w = kSticker, .h = kSticker, .draw = draw_sticker, .variant = 12},
                {.output = "sticker/sticker3-4.png", .w = kSticker, .h = kSticker, .draw = draw_sticker, .variant = 13},
                {.output = "sticker/sticker3-5.png", .w = kSticker, .h = kSticker, .draw = draw_sticker, .variant = 14},
                {.output = "sticker/sticker4-1.png", .w = kSticker, .h = kSticker, .draw = draw_sticker, .variant = 15},
                {.output = "sticker/sticker4-2.png", .w = kSticker, .h = kSticker, .draw = draw_sticker, .variant = 16},
                {.output = "sticker/sticker4-3.png", .w = kSticker, .h = kSticker, .draw = draw_sticker, .variant = 17},
                {.output = "sticker/sticker4-4.png", .w = kSticker, .h = kSticker, .draw = draw_sticker, .variant = 18},
                {.output = "sticker/sticker4-5.png", .w = kSticker, .h = kSticker, .draw = draw_sticker, .variant = 19},
                {.output = "sticker/album.png", .w = kAlbumW, .h = kAlbumH, .draw = draw_album},
                {.output = "sticker/arrow.png", .w = 205, .h = 54, .draw = draw_arrow, .frames = 4, .cols = 4},
                {.output = "sticker/tiler.png", .w = 242, .h = 54, .draw = draw_tiler, .frames = 4, .cols = 4},
                {.output = "sticker/hook.png", .w = 90, .h = 90, .draw = draw_hook},
                {.output = "sticker/stickercounter.png", .w = 100, .h = 100, .draw = draw_counter},
                {.output = "sticker/tut.png", .w = kTutW, .h = kTutH, .draw = draw_tut},
                {.output = "sticker/stickereffect.png", .w = 150, .h = 150, .draw = draw_sticker_effect, .frames = 36},
            }};
}

}  // namespace bake
