// The pictures around the solitaire table: the two top panels with the card bar
// and the combo bar, the bars' fills and marks, the talon and undo counters, the
// undo overlay, the racks of the extra bar and the wild-card bar, and the pieces of
// the win and lose screens.
//
// Where the game writes on a picture, the picture is made for it: the panels are
// parchment where dark-brown text stands and dark enamel where white text stands,
// at the coordinates the level screen uses. Each picture's comment says where it is
// drawn and by which handle.
#include "card_art.h"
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

using namespace cards;

constexpr double kPi = 3.14159265358979323846;

void stroke(cairo_t* cr, double width, Rgb c = pal::ink, double alpha = 0.95)
{
    set_colour(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void fill(cairo_t* cr, Rgb c, double alpha = 1.0)
{
    set_colour(cr, c, alpha);
    cairo_fill(cr);
}

// Parchment: warm paper with grain and a darker edge.
void parchment(cairo_t* cr, const Frame& f, const PathFn& shape, double x0, double y0, double x1, double y1,
               std::uint32_t seed)
{
    Pattern p(cairo_pattern_create_linear(x0, y0, x1 * 0.4 + x0 * 0.6, y1));
    add_stop(p.get(), 0, mix(pal::parchment, rgb(0xFFFFFF), 0.25));
    add_stop(p.get(), 0.6, pal::parchment);
    add_stop(p.get(), 1, pal::parchment_deep);
    fill_with(cr, shape, p.get());
    grain_in(cr, f, shape, 0.22, 9, seed, 1);
}

// Enamel of the dark kind (teal), for places that carry white text.
void enamel(cairo_t* cr, const Frame& f, const PathFn& shape, double y0, double y1, std::uint32_t seed,
            Rgb top = mix(pal::teal, pal::mist, 0.18), Rgb bottom = mix(pal::teal, pal::indigo, 0.65))
{
    Pattern p(cairo_pattern_create_linear(0, y0, 0, y1));
    add_stop(p.get(), 0, top);
    add_stop(p.get(), 1, bottom);
    fill_with(cr, shape, p.get());
    grain_in(cr, f, shape, 0.10, 6, seed, 1);
    inner_shadow(cr, f, shape, 0.5);
}

// A gold rim along `shape`: a wide gold stroke between ink lines.
void gold_rim(cairo_t* cr, const PathFn& shape, double width)
{
    cairo_new_path(cr);
    shape(cr);
    stroke(cr, width + 3, pal::ink, 0.95);
    cairo_new_path(cr);
    shape(cr);
    stroke(cr, width, pal::gold, 1);
    cairo_new_path(cr);
    shape(cr);
    stroke(cr, std::max(1.0, width * 0.3), pal::gold_light, 0.8);
}

void stud(cairo_t* cr, double x, double y, double r)
{
    stud_dome(cr, x, y, r);
    stroke(cr, std::max(1.0, r * 0.22));
}

void gold_coin(cairo_t* cr, double cx, double cy, double r)
{
    circle(cr, cx + 0.5, cy + 1.5, r);
    fill(cr, pal::gold_dark);
    circle(cr, cx, cy, r);
    gild_path(cr, cx - r, cy - r, 2 * r, 2 * r, 1.8);
    cairo_new_path(cr);
    circle(cr, cx, cy, r * 0.76);
    stroke(cr, 1.2, pal::gold_dark, 0.7);
    suit_path(cr, Suit::moon, cx, cy, r * 0.95);
    fill(cr, pal::gold_dark, 0.85);
}

// A curved arrow turning back to the left: the undo sign.
void undo_arrow(cairo_t* cr, double cx, double cy, double r, double width)
{
    auto path = [&](cairo_t* c) {
        cairo_new_path(c);
        cairo_arc(c, cx + r * 0.1, cy + r * 0.15, r * 0.7, -kPi * 0.95, kPi * 0.55);
    };
    path(cr);
    stroke(cr, width + 4);
    path(cr);
    stroke(cr, width, pal::gold_light, 1);
    // Head at the arc's start on the left, pointing down the way it turns back.
    const double a = -kPi * 0.95, hx = cx + r * 0.1 + r * 0.7 * std::cos(a), hy = cy + r * 0.15 + r * 0.7 * std::sin(a);
    cairo_move_to(cr, hx - width * 1.7, hy - width * 0.4);
    cairo_line_to(cr, hx + width * 1.7, hy - width * 0.4);
    cairo_line_to(cr, hx, hy + width * 2.0);
    cairo_close_path(cr);
    gild_path(cr, hx - width * 1.7, hy - width * 0.4, width * 3.4, width * 2.4, 1.8);
    cairo_new_path(cr);
}

// ---------------------------------------------------------------------------
// The two top panels.

// Left panel, handle at its top-left corner, drawn at (0, 0). The game writes on it:
// the level's gold centred at x 187 (dark brown, capitals at y 26..46), the count
// of cards left from x 259 over the card bar (dark brown, same height); under the
// bar, the star marks at y 58..102 with the limits (white) at y 74..94. The card
// bar's fill comes in at x 250..610, y 16..62: here is its trough.
constexpr int kLeftW = 660, kLeftH = 116;

void left_body(cairo_t* c)
{
    // A band along the top with a rounded lobe hanging round the corner medallion.
    cairo_move_to(c, 0, 0);
    cairo_line_to(c, 636, 0);
    cairo_line_to(c, 636, 52);
    cairo_arc(c, 618, 52, 18, 0, kPi / 2);
    cairo_line_to(c, 88, 70);
    cairo_arc(c, 44, 46, 46, std::atan2(24.0, 44.0), kPi);
    cairo_close_path(c);
}

void shelf(cairo_t* c) { rounded_rect(c, 236, 52, 390, 56, 16); }
void trough(cairo_t* c) { rounded_rect(c, 247, 13, 366, 52, 26); }

void draw_uileft(cairo_t* cr, const Frame& f)
{
    drop_shadow(cr, f.w, f.h, [](cairo_t* c) { left_body(c); shelf(c); }, 4, 6, 5, 0.45);
    // The teal shelf under the bar, for the star marks and their white numbers.
    enamel(cr, f, shelf, 52, 108, 3101);
    gold_rim(cr, shelf, 3);
    parchment(cr, f, left_body, 0, 0, 636, 114, 3102);
    cairo_new_path(cr);
    left_body(cr);
    stroke(cr, 2.6);
    // Inner gold line following the edge.
    cairo_move_to(cr, 6, 6);
    cairo_line_to(cr, 630, 6);
    cairo_line_to(cr, 630, 50);
    cairo_arc(cr, 618, 50, 12, 0, kPi / 2);
    cairo_line_to(cr, 84, 62);
    stroke(cr, 1.4, pal::gold, 0.9);
    // The trough: a pressed channel of deeper parchment the fill runs into.
    Pattern t(cairo_pattern_create_linear(0, 13, 0, 65));
    add_stop(t.get(), 0, mix(pal::parchment_deep, pal::parchment_shadow, 0.55));
    add_stop(t.get(), 1, pal::parchment_deep);
    fill_with(cr, trough, t.get());
    inner_shadow(cr, f, trough, 0.55);
    gold_rim(cr, trough, 2.4);
    // The gold plaque: a coin and a lantern-lit field for the number.
    rounded_rect(cr, 134, 16, 108, 44, 12);
    Pattern plate(cairo_pattern_create_linear(0, 16, 0, 60));
    add_stop(plate.get(), 0, mix(pal::parchment, rgb(0xFFFFFF), 0.4));
    add_stop(plate.get(), 1, mix(pal::parchment, pal::amber, 0.25));
    cairo_set_source(cr, plate.get());
    cairo_fill_preserve(cr);
    stroke(cr, 1.4, pal::gold_dark, 0.8);
    gold_coin(cr, 112, 37, 21);
    // Corner ornament: the crescent of the kingdom on a teal disc.
    circle(cr, 44, 42, 30);
    enamel(cr, f, [](cairo_t* c) { circle(c, 44, 42, 30); }, 12, 72, 3103);
    gold_rim(cr, [](cairo_t* c) { circle(c, 44, 42, 30); }, 3);
    suit_path(cr, Suit::moon, 42, 43, 38);
    gild_path(cr, 22, 23, 40, 40, 1.4);
    cairo_new_path(cr);
    twinkle(cr, 58, 28, 5, 1);
    stud(cr, 236, 80, 5);
    stud(cr, 626, 80, 5);
}

// Right panel, handle at its top-right corner, drawn at (screen width, 0). The combo
// bar lies on it at x 39..421 from its left edge, y 60..86, with its caption
// (white) centred at x 224, capitals at y 24..44; the menu button is drawn on the
// right part, centred 150 px from the right edge at y 45.
constexpr int kRightW = 760, kRightH = 112;
constexpr double kComboX = kRightW - 721;  // the combo bar's left edge in the panel

void right_body(cairo_t* c)
{
    cairo_move_to(c, kRightW, 0);
    cairo_line_to(c, 14, 0);
    cairo_line_to(c, 14, 82);
    cairo_arc_negative(c, 40, 82, 26, kPi, kPi / 2);
    cairo_line_to(c, kRightW, 108);
    cairo_close_path(c);
}

void combo_plate(cairo_t* c) { rounded_rect(c, kComboX - 16, 10, 382 + 34, 90, 18); }
void combo_trough(cairo_t* c) { rounded_rect(c, kComboX - 5, 56, 382 + 10, 34, 17); }

void draw_uiright(cairo_t* cr, const Frame& f)
{
    drop_shadow(cr, f.w, f.h, right_body, 4, 6, 5, 0.45);
    parchment(cr, f, right_body, 14, 0, kRightW, 108, 3201);
    cairo_new_path(cr);
    right_body(cr);
    stroke(cr, 2.6);
    // The dark plate that carries the caption and the bar.
    drop_shadow(cr, f.w, f.h, combo_plate, 2, 3, 3, 0.4);
    enamel(cr, f, combo_plate, 10, 100, 3202);
    gold_rim(cr, combo_plate, 3);
    Pattern t(cairo_pattern_create_linear(0, 56, 0, 90));
    add_stop(t.get(), 0, mix(pal::indigo, rgb(0x000000), 0.35));
    add_stop(t.get(), 1, mix(pal::indigo, pal::teal, 0.4));
    fill_with(cr, combo_trough, t.get());
    inner_shadow(cr, f, combo_trough, 0.6);
    cairo_new_path(cr);
    combo_trough(cr);
    stroke(cr, 1.6, pal::gold, 0.9);
    // Little flame marks at the streak steps 5..12 along the bar.
    for (int n = 5; n <= 12; ++n) {
        const double x = kComboX + (n - 4) * 382 * 0.125;
        cairo_move_to(cr, x, 92);
        cairo_line_to(cr, x, 97);
        stroke(cr, 1.6, pal::gold_light, 0.85);
    }
    stud(cr, kComboX - 4, 24, 5);
    stud(cr, kComboX + 386, 24, 5);
    // The right part under the menu button: a gold line frame.
    rounded_rect(cr, 474, 8, 278, 92, 14);
    stroke(cr, 1.4, pal::gold, 0.9);
}

// ---------------------------------------------------------------------------
// Bar fills and marks.

// The card bar's fill, cut by the game into 36 frames of 10 x 46 and 360 frames of
// 1 x 46 and laid from left to right into the left panel's trough; any cut must
// look finished, so the fill is the same along its length but for the rounded
// ends. Pale honey gold, so the dark-brown count over it reads.
void draw_cardbar(cairo_t* cr, const Frame& f)
{
    auto shape = [](cairo_t* c) { rounded_rect(c, 0.5, 3, 359, 40, 20); };
    Pattern p(cairo_pattern_create_linear(0, 3, 0, 43));
    add_stop(p.get(), 0, mix(pal::gold_light, rgb(0xFFFFFF), 0.45));
    add_stop(p.get(), 0.45, pal::gold_light);
    add_stop(p.get(), 1, mix(pal::gold, pal::amber, 0.4));
    fill_with(cr, shape, p.get());
    clip_to(cr, shape);
    // A glassy highlight along the top and a warm shade along the bottom.
    rounded_rect(cr, 6, 6, 348, 9, 4.5);
    fill(cr, rgb(0xFFFFFF), 0.45);
    cairo_rectangle(cr, 0, 36, 360, 8);
    fill(cr, pal::ember, 0.18);
    // Faint bubbles rising, spread evenly so no stretch looks bare.
    for (int i = 0; i < 24; ++i) {
        const double x = 8 + i * 15 + 5 * value_noise(i * 1.7, 0.5, 91);
        const double y = 18 + 16 * value_noise(i * 2.3, 1.5, 92);
        circle(cr, x, y, 1.2 + 1.2 * value_noise(i * 0.9, 2.5, 93));
        fill(cr, rgb(0xFFFFFF), 0.45);
    }
    cairo_restore(cr);
    (void)f;
}

// The star mark across the card bar, centred at (x, 35): a thin gold pin with ink
// edges and a drop pointing at the star below.
void draw_cardline(cairo_t* cr, const Frame& f)
{
    const double cx = f.w / 2.0;
    cairo_move_to(cr, cx, 5);
    cairo_line_to(cr, cx, 48);
    stroke(cr, 5);
    cairo_move_to(cr, cx, 5);
    cairo_line_to(cr, cx, 48);
    stroke(cr, 2, pal::gold_light, 1);
    cairo_move_to(cr, cx, 45);
    cairo_line_to(cr, cx + 6, 52);
    cairo_line_to(cr, cx, 59);
    cairo_line_to(cr, cx - 6, 52);
    cairo_close_path(cr);
    gild_path(cr, cx - 6, 45, 12, 14, 1.4);
    cairo_new_path(cr);
    circle(cr, cx, 5, 3.5);
    gild_path(cr, cx - 3.5, 1.5, 7, 7, 1.2);
    cairo_new_path(cr);
}

// The combo bar's fill, drawn whole at the bar's left edge when full and otherwise
// cut into 19 frames of 20 px laid 20 px apart: embers to lantern flame from left
// to right, so a long streak burns brighter. Every 20 px cell ends in a slim dark
// seam so the pieces read as links of one chain.
constexpr int kComboW = 380, kComboH = 26;

void draw_combofill(cairo_t* cr, const Frame& f)
{
    auto shape = [](cairo_t* c) { rounded_rect(c, 0, 1, kComboW, kComboH - 2, 12); };
    Pattern p(cairo_pattern_create_linear(0, 0, kComboW, 0));
    add_stop(p.get(), 0, pal::suit_red);
    add_stop(p.get(), 0.5, pal::ember);
    add_stop(p.get(), 1, pal::amber);
    fill_with(cr, shape, p.get());
    clip_to(cr, shape);
    // Flame tongues licking up in every link.
    for (int k = 0; k < 19; ++k) {
        const double x = k * 20.0 + 10;
        cairo_move_to(cr, x - 7, kComboH);
        cairo_curve_to(cr, x - 6, 14, x - 2, 10, x + 1, 4);
        cairo_curve_to(cr, x + 2, 10, x + 7, 14, x + 7, kComboH);
        cairo_close_path(cr);
        fill(cr, mix(pal::amber, rgb(0xFFFFFF), 0.35), 0.35 + 0.02 * k);
    }
    Pattern gloss(cairo_pattern_create_linear(0, 0, 0, kComboH));
    add_stop(gloss.get(), 0, rgb(0xFFFFFF), 0.45);
    add_stop(gloss.get(), 0.4, rgb(0xFFFFFF), 0.0);
    add_stop(gloss.get(), 1, pal::suit_red, 0.25);
    cairo_set_source(cr, gloss.get());
    cairo_paint(cr);
    for (int k = 1; k < 19; ++k) {
        cairo_move_to(cr, k * 20.0 - 0.5, 0);
        cairo_line_to(cr, k * 20.0 - 0.5, kComboH);
        stroke(cr, 1, mix(pal::suit_red, pal::ink, 0.5), 0.5);
    }
    cairo_restore(cr);
    (void)f;
}

// The head riding the combo bar's end: a little lantern spirit with a flame crest.
void draw_head(cairo_t* cr, const Frame& f)
{
    const double cx = f.w / 2.0, cy = f.h / 2.0 + 2;
    Pattern halo(cairo_pattern_create_radial(cx, cy, 2, cx, cy, f.w / 2.0));
    add_stop(halo.get(), 0, pal::amber, 0.7);
    add_stop(halo.get(), 1, pal::amber, 0);
    cairo_set_source(cr, halo.get());
    cairo_paint(cr);
    cairo_move_to(cr, cx - 9, cy - 4);
    cairo_curve_to(cr, cx - 8, cy - 12, cx - 2, cy - 12, cx + 1, cy - 17);
    cairo_curve_to(cr, cx + 3, cy - 11, cx + 9, cy - 10, cx + 9, cy - 4);
    cairo_close_path(cr);
    fill(cr, pal::ember);
    circle(cr, cx, cy, 9.5);
    Pattern body(cairo_pattern_create_radial(cx - 3, cy - 4, 1, cx, cy, 10));
    add_stop(body.get(), 0, rgb(0xFFF4C8));
    add_stop(body.get(), 0.6, pal::gold_light);
    add_stop(body.get(), 1, pal::amber);
    cairo_set_source(cr, body.get());
    cairo_fill_preserve(cr);
    stroke(cr, 1.8);
    circle(cr, cx - 3.2, cy - 0.5, 1.4);
    circle(cr, cx + 3.2, cy - 0.5, 1.4);
    fill(cr, pal::ink);
    cairo_arc(cr, cx, cy + 2, 3, 0.15 * kPi, 0.85 * kPi);
    stroke(cr, 1.2);
}

// The talon counter, centred beside the talon, the count written on it in white
// with its capitals from 12 px above the centre to 5 below: a dark medallion, two
// card backs fanned behind its top.
void draw_cardometer(cairo_t* cr, const Frame& f)
{
    const double cx = f.w / 2.0, cy = f.h / 2.0 - 3;
    for (int i = -1; i <= 1; i += 2) {
        cairo_save(cr);
        cairo_translate(cr, cx + i * 8, cy - 18);
        cairo_rotate(cr, i * 0.3);
        rounded_rect(cr, -9, -13, 18, 26, 3);
        Pattern back(cairo_pattern_create_linear(0, -13, 0, 13));
        add_stop(back.get(), 0, mix(pal::teal, pal::mist, 0.2));
        add_stop(back.get(), 1, mix(pal::teal, pal::indigo, 0.6));
        cairo_set_source(cr, back.get());
        cairo_fill_preserve(cr);
        stroke(cr, 1.4);
        rounded_rect(cr, -6, -10, 12, 20, 2);
        stroke(cr, 0.8, pal::gold, 0.9);
        cairo_restore(cr);
    }
    auto disc = [&](cairo_t* c) { circle(c, cx, cy + 6, 24); };
    drop_shadow(cr, f.w, f.h, disc, 2, 3, 3, 0.45);
    circle(cr, cx, cy + 6, 24);
    gild_path(cr, cx - 24, cy - 18, 48, 48, 2.0);
    cairo_new_path(cr);
    enamel(cr, f, [&](cairo_t* c) { circle(c, cx, cy + 6, 19.5); }, cy - 14, cy + 26, 3301,
           mix(pal::indigo, pal::heather, 0.4), mix(pal::indigo, rgb(0x000000), 0.3));
    cairo_new_path(cr);
    circle(cr, cx, cy + 6, 19.5);
    stroke(cr, 1.2);
}

// The undo counter by the undo button: a crimson seal for the white count, whose
// capitals stand from 14 px above the centre to 3 below.
void draw_undocounter(cairo_t* cr, const Frame& f)
{
    const double cx = f.w / 2.0, cy = f.h / 2.0 - 4;
    auto disc = [&](cairo_t* c) { circle(c, cx, cy, 18); };
    drop_shadow(cr, f.w, f.h, disc, 2, 3, 3, 0.45);
    circle(cr, cx, cy, 18);
    gild_path(cr, cx - 18, cy - 18, 36, 36, 2.0);
    cairo_new_path(cr);
    enamel(cr, f, [&](cairo_t* c) { circle(c, cx, cy, 14.5); }, cy - 14, cy + 14, 3401,
           mix(pal::suit_red, pal::ember, 0.2), mix(pal::suit_red, pal::ink, 0.55));
    cairo_new_path(cr);
    circle(cr, cx, cy, 14.5);
    stroke(cr, 1.2);
}

void draw_undo_symbol(cairo_t* cr, const Frame& f)
{
    const double c = f.w / 2.0;
    drop_shadow(cr, f.w, f.h, [&](cairo_t* k) { circle(k, c, c, c * 0.62); }, 2, 3, 3, 0.3);
    undo_arrow(cr, c, c - 2, c * 0.9, f.w * 0.1);
}

// The undo reward flying to the stars after a three-star win: the undo sign on a
// teal medallion with a gold "+1" badge.
void draw_undoadd(cairo_t* cr, const Frame& f)
{
    const double c = f.w / 2.0 - 4;
    auto disc = [&](cairo_t* k) { circle(k, c, c + 2, 38); };
    drop_shadow(cr, f.w, f.h, disc, 3, 5, 4, 0.45);
    circle(cr, c, c + 2, 38);
    gild_path(cr, c - 38, c - 36, 76, 76, 2.4);
    cairo_new_path(cr);
    enamel(cr, f, [&](cairo_t* k) { circle(k, c, c + 2, 31); }, c - 29, c + 33, 3501);
    undo_arrow(cr, c - 2, c + 2, 30, 6);
    circle(cr, c + 30, c - 26, 15);
    Pattern badge(cairo_pattern_create_linear(0, c - 41, 0, c - 11));
    add_stop(badge.get(), 0, mix(pal::suit_red, pal::ember, 0.3));
    add_stop(badge.get(), 1, mix(pal::suit_red, pal::ink, 0.4));
    cairo_set_source(cr, badge.get());
    cairo_fill_preserve(cr);
    stroke(cr, 2);
    cairo_new_path(cr);
    text_path(cr, "+1", c + 30, c - 26, 13);
    fill(cr, pal::card_cream);
}

// The undo overlay: tiles of rewinding film, 256 px, flipped at random every frame
// and laid at low alpha over the whole screen; and bands of 512 x 96 that roll up it.
void draw_undo1(cairo_t* cr, const Frame& f)
{
    for (int i = 0; i < 70; ++i) {
        const double x = f.w * value_noise(i * 3.1, 0.7, 111);
        const double y0 = f.h * value_noise(i * 1.7, 2.9, 112);
        const double len = 30 + 200 * value_noise(i * 2.2, 4.1, 113);
        const double a = 0.25 + 0.6 * value_noise(i * 0.7, 5.3, 114);
        cairo_move_to(cr, x, y0);
        cairo_line_to(cr, x + 2 * (value_noise(i, 7.7, 115) - 0.5), y0 + len);
        set_colour(cr, rgb(0xFFFFFF), a);
        cairo_set_line_width(cr, 0.8 + 1.4 * value_noise(i * 4.4, 1.1, 116));
        cairo_stroke(cr);
    }
    for (int i = 0; i < 260; ++i) {
        const double x = f.w * value_noise(i * 1.3, 9.7, 117), y = f.h * value_noise(i * 2.9, 3.3, 118);
        circle(cr, x, y, 0.6 + 1.8 * value_noise(i * 5.1, 0.2, 119));
        set_colour(cr, i % 3 ? rgb(0xFFFFFF) : pal::mist, 0.4 + 0.5 * value_noise(i, 4.4, 120));
        cairo_fill(cr);
    }
    // Two hairs across the frame.
    cairo_move_to(cr, 30, 60);
    cairo_curve_to(cr, 80, 40, 90, 120, 150, 100);
    cairo_move_to(cr, 180, 200);
    cairo_curve_to(cr, 200, 170, 240, 230, 250, 180);
    set_colour(cr, rgb(0xFFFFFF), 0.6);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

void draw_undo2(cairo_t* cr, const Frame& f)
{
    Pattern band(cairo_pattern_create_linear(0, 0, 0, f.h));
    add_stop(band.get(), 0, pal::mist, 0);
    add_stop(band.get(), 0.45, rgb(0xFFFFFF), 0.55);
    add_stop(band.get(), 0.6, pal::mist, 0.35);
    add_stop(band.get(), 1, pal::mist, 0);
    cairo_set_source(cr, band.get());
    cairo_paint(cr);
    // Scan lines, stronger in the middle of the band; they run to the edges so the
    // tiles join side by side.
    for (int y = 2; y < f.h; y += 4) {
        const double t = 1 - std::abs(y - f.h * 0.5) / (f.h * 0.5);
        cairo_move_to(cr, 0, y + 0.5);
        cairo_line_to(cr, f.w, y + 0.5);
        set_colour(cr, rgb(0xFFFFFF), 0.25 * t);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 40; ++i) {
        const double x = f.w * value_noise(i * 2.1, 0.3, 121), y = f.h * (0.3 + 0.4 * value_noise(i * 1.1, 6.1, 122));
        const double len = 20 + 90 * value_noise(i * 3.3, 2.2, 123);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, std::min<double>(f.w, x + len), y);
        set_colour(cr, rgb(0xFFFFFF), 0.5);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}

// ---------------------------------------------------------------------------
// The racks at the bottom of the table. Both are drawn after the cards they hold,
// so they are front ledges: the cards stand behind them, their feet hidden.

// Dark wood with a grain running along, lit at its top edge.
void wood(cairo_t* cr, const Frame& f, const PathFn& shape, double y0, double y1, std::uint32_t seed)
{
    Pattern p(cairo_pattern_create_linear(0, y0, 0, y1));
    add_stop(p.get(), 0, mix(pal::gold_dark, pal::ink, 0.25));
    add_stop(p.get(), 1, mix(pal::ink, rgb(0x000000), 0.35));
    fill_with(cr, shape, p.get());
    clip_to(cr, shape);
    for (int i = 0; i < 14; ++i) {
        const double y = y0 + (y1 - y0) * (i + 0.5) / 14;
        cairo_move_to(cr, 0, y);
        for (int x = 0; x <= f.w; x += 16)
            cairo_line_to(cr, x, y + 3 * (value_noise(x * 0.05, i * 1.3, seed) - 0.5));
        set_colour(cr, i % 2 ? pal::gold_dark : rgb(0x000000), 0.25);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    grain_in(cr, f, shape, 0.15, 5, seed + 1, 1);
}

// The extra bar, handle at its bottom-left corner, drawn at (0, bottom): the three
// power-up cards stand at x 111, 255 and 399, their feet on the bottom edge; the
// ledge hides their lowest 40 px and a gold clasp marks each place.
constexpr int kExtraW = 500, kExtraH = 78;

void extra_ledge(cairo_t* c)
{
    cairo_move_to(c, 0, 30);
    cairo_line_to(c, 470, 30);
    cairo_curve_to(c, 484, 30, 492, 42, 492, 56);
    cairo_line_to(c, 492, kExtraH);
    cairo_line_to(c, 0, kExtraH);
    cairo_close_path(c);
}

void draw_extrabar(cairo_t* cr, const Frame& f)
{
    drop_shadow(cr, f.w, f.h, extra_ledge, 4, 3, 3, 0.5);
    wood(cr, f, extra_ledge, 30, kExtraH, 3601);
    cairo_move_to(cr, 0, 34);
    cairo_line_to(cr, 470, 34);
    cairo_curve_to(cr, 482, 34, 488, 44, 488, 56);
    stroke(cr, 4, pal::gold, 1);
    cairo_move_to(cr, 0, 34);
    cairo_line_to(cr, 470, 34);
    stroke(cr, 1.2, pal::gold_light, 0.9);
    cairo_new_path(cr);
    extra_ledge(cr);
    stroke(cr, 2.6);
    for (double x : {111.0, 255.0, 399.0}) {
        // A clasp: a gold shield with the card's little diamond.
        cairo_move_to(cr, x - 16, 26);
        cairo_line_to(cr, x + 16, 26);
        cairo_line_to(cr, x + 13, 46);
        cairo_curve_to(cr, x + 8, 54, x - 8, 54, x - 13, 46);
        cairo_close_path(cr);
        gild_path(cr, x - 16, 26, 32, 28, 1.8);
        cairo_new_path(cr);
        cairo_move_to(cr, x, 31);
        cairo_line_to(cr, x + 6, 38);
        cairo_line_to(cr, x, 45);
        cairo_line_to(cr, x - 6, 38);
        cairo_close_path(cr);
        fill(cr, mix(pal::teal, pal::mist, 0.2));
    }
    stud(cr, 183, 58, 4);
    stud(cr, 327, 58, 4);
}

// The wild-card bar, handle on its bottom edge 524 px from its left (its
// bottom-right corner), drawn at (screen width, b - 120). The wild cards stand on
// an arc round the point 274 px from its left and 240 px below its bottom, 400 px
// out across and 370 px up; the ledge follows the arc 310 px from that point, so it
// hides about the lowest 40 px of every card.
constexpr int kWildW = 524, kWildH = 150;
constexpr double kArcX = 274;

// The ledge's top edge: highest (y 84) under the middle card, sloping down to the
// ends as the arc of cards does.
double ledge_top(double x) { return 84 + 0.00056 * (x - kArcX) * (x - kArcX); }

void wild_ledge(cairo_t* c)
{
    cairo_move_to(c, kWildW, kWildH);
    for (int i = 0; i <= 60; ++i) {
        const double x = kWildW - i * (kWildW - 40.0) / 60;
        cairo_line_to(c, x, ledge_top(x));
    }
    cairo_curve_to(c, 30, ledge_top(40), 26, ledge_top(40) + 8, 26, ledge_top(40) + 18);
    cairo_line_to(c, 26, kWildH);
    cairo_close_path(c);
}

void draw_wildcardbar(cairo_t* cr, const Frame& f)
{
    drop_shadow(cr, f.w, f.h, wild_ledge, 4, 3, 3, 0.5);
    wood(cr, f, wild_ledge, 84, kWildH, 3701);
    // Gold rail along the top edge.
    auto rail = [&](cairo_t* c) {
        cairo_new_path(c);
        for (int i = 0; i <= 60; ++i) {
            const double x = kWildW - i * (kWildW - 40.0) / 60;
            if (i == 0) cairo_move_to(c, x, ledge_top(x) + 4);
            else cairo_line_to(c, x, ledge_top(x) + 4);
        }
    };
    rail(cr);
    stroke(cr, 4.5, pal::gold, 1);
    rail(cr);
    stroke(cr, 1.4, pal::gold_light, 0.9);
    cairo_new_path(cr);
    wild_ledge(cr);
    stroke(cr, 2.6);
    // A gold star for each of the eight places, under the card that stands there.
    for (int n = 2; n <= 9; ++n) {
        const double a = (6 * n - 33) * kPi / 180;
        const double x = kArcX + 400 * std::sin(a);
        const double y = ledge_top(x) + 22;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a);
        star_path(cr, 0, 0, 7);
        gild_path(cr, -7, -7, 14, 14, 1.3);
        cairo_new_path(cr);
        cairo_restore(cr);
    }
    stud(cr, 48, 138, 4);
    stud(cr, 506, 138, 4);
}

// ---------------------------------------------------------------------------
// Win and lose.

// The win panel behind the result: a dark enamel field for the white lines of
// gold, multiplier and stars, in a parchment border with a gold frame and a star
// at each corner.
constexpr int kWinW = 1040, kWinH = 440;

void draw_winpopup(cairo_t* cr, const Frame& f)
{
    auto board = [](cairo_t* c) { rounded_rect(c, 12, 12, kWinW - 32, kWinH - 32, 36); };
    auto field = [](cairo_t* c) { rounded_rect(c, 40, 40, kWinW - 88, kWinH - 88, 22); };
    drop_shadow(cr, f.w, f.h, board, 6, 10, 8, 0.5);
    parchment(cr, f, board, 12, 12, kWinW - 20, kWinH - 20, 3801);
    gold_rim(cr, board, 6);
    enamel(cr, f, field, 40, kWinH - 48, 3802, mix(pal::teal, pal::indigo, 0.3), mix(pal::indigo, rgb(0x000000), 0.2));
    gold_rim(cr, field, 2.5);
    // A glow of lantern light behind where the result stands.
    clip_to(cr, field);
    Pattern glow(cairo_pattern_create_radial(kWinW / 2.0, kWinH / 2.0, 20, kWinW / 2.0, kWinH / 2.0, kWinW * 0.45));
    add_stop(glow.get(), 0, pal::amber, 0.18);
    add_stop(glow.get(), 1, pal::amber, 0);
    cairo_set_source(cr, glow.get());
    cairo_paint(cr);
    cairo_restore(cr);
    for (int sx = 0; sx < 2; ++sx)
        for (int sy = 0; sy < 2; ++sy) {
            const double x = sx ? kWinW - 44 : 24, y = sy ? kWinH - 44 : 24;
            star_path(cr, x, y, 16);
            gild_path(cr, x - 16, y - 16, 32, 32, 1.6);
            cairo_new_path(cr);
        }
    for (double x : {kWinW / 2.0 - 60, kWinW / 2.0, kWinW / 2.0 + 60}) stud(cr, x, 26, 5);
}

// A field for one line of the result (white text): a dark enamel slot in gold.
void draw_winfield(cairo_t* cr, const Frame& f)
{
    auto slot = [&](cairo_t* c) { rounded_rect(c, 6, 6, f.w - 16, f.h - 16, (f.h - 16) / 2.0); };
    drop_shadow(cr, f.w, f.h, slot, 2, 4, 3, 0.4);
    enamel(cr, f, slot, 6, f.h - 10, 3901);
    gold_rim(cr, slot, 3);
}

// The win screen's star slots, 110 px apart: an empty socket and the star that
// settles into it; larger kin of the card bar's stars.
void win_star(cairo_t* cr, const Frame& f, bool full)
{
    const double cx = f.w / 2.0 - 1, cy = f.h / 2.0, r = f.w / 2.0 - 6;
    auto shape = [&](cairo_t* c) { star_path(c, cx, cy, r, 0.5); };
    drop_shadow(cr, f.w, f.h, shape, 2.5, 4, 3, full ? 0.5 : 0.35);
    if (full) {
        fill_star_gold(cr, shape, cx, cy, r);
        star_facets(cr, shape, cx, cy, r);
        cairo_new_path(cr);
        shape(cr);
        stroke(cr, 3);
        twinkle(cr, cx - r * 0.35, cy - r * 0.3, r * 0.22, 0.9);
    } else {
        Pattern s(cairo_pattern_create_linear(cx, cy - r, cx, cy + r));
        add_stop(s.get(), 0.0, mix(pal::indigo, pal::stone, 0.35), 0.85);
        add_stop(s.get(), 1.0, mix(pal::indigo, pal::heather, 0.25), 0.85);
        fill_with(cr, shape, s.get());
        inner_shadow(cr, f, shape, 0.7);
        cairo_new_path(cr);
        shape(cr);
        stroke(cr, 6);
        cairo_new_path(cr);
        shape(cr);
        stroke(cr, 2.6, pal::gold, 1);
    }
}

void draw_winstarempty(cairo_t* cr, const Frame& f) { win_star(cr, f, false); }
void draw_winstarfull(cairo_t* cr, const Frame& f) { win_star(cr, f, true); }

// A two-handled cup on a foot, in gold.
void cup(cairo_t* cr, double cx, double cy, double s)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s, s);
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        cairo_arc(cr, side * 30, -22, 12, side < 0 ? kPi * 0.5 : -kPi * 0.5, side < 0 ? kPi * 1.5 : kPi * 0.5);
        stroke(cr, 9.0);
        cairo_new_path(cr);
        cairo_arc(cr, side * 30, -22, 12, side < 0 ? kPi * 0.5 : -kPi * 0.5, side < 0 ? kPi * 1.5 : kPi * 0.5);
        stroke(cr, 4.5, pal::gold, 1);
    }
    cairo_move_to(cr, -34, -40);
    cairo_line_to(cr, 34, -40);
    cairo_curve_to(cr, 34, -6, 20, 8, 6, 12);
    cairo_line_to(cr, 6, 24);
    cairo_line_to(cr, 22, 36);
    cairo_line_to(cr, -22, 36);
    cairo_line_to(cr, -6, 24);
    cairo_line_to(cr, -6, 12);
    cairo_curve_to(cr, -20, 8, -34, -6, -34, -40);
    cairo_close_path(cr);
    gild_path(cr, -34, -40, 68, 76, 2.6);
    cairo_new_path(cr);
    star_path(cr, 0, -16, 11);
    fill(cr, pal::gold_dark, 0.7);
    cairo_restore(cr);
}

constexpr int kTrophyW = 240, kTrophyH = 240;

// A round sign with the trophy: the plaque shown when a trophy is won.
void draw_trophysign(cairo_t* cr, const Frame& f)
{
    const double c = f.w / 2.0 - 3;
    auto disc = [&](cairo_t* k) { circle(k, c, c, 100); };
    drop_shadow(cr, f.w, f.h, disc, 4, 7, 6, 0.5);
    cairo_new_path(cr);
    disc(cr);
    gild_path(cr, c - 100, c - 100, 200, 200, 3);
    cairo_new_path(cr);
    // Laurel ring on the gold.
    for (int i = 0; i < 24; ++i) {
        if (i == 0 || i == 12) continue;
        const double a = kPi / 2 + i * kPi / 12;
        cairo_save(cr);
        cairo_translate(cr, c + 92 * std::cos(a), c + 92 * std::sin(a));
        cairo_rotate(cr, a + (i < 12 ? 0.6 : -0.6) + kPi / 2);
        cairo_scale(cr, 1, 0.45);
        circle(cr, 0, 0, 7);
        cairo_restore(cr);
        fill(cr, pal::gold_dark, 0.7);
    }
    enamel(cr, f, [&](cairo_t* k) { circle(k, c, c, 80); }, c - 80, c + 80, 4001);
    cairo_new_path(cr);
    circle(cr, c, c, 80);
    stroke(cr, 2);
    cup(cr, c, c + 4, 1.25);
    twinkle(cr, c - 46, c - 40, 9, 1);
    twinkle(cr, c + 50, c - 20, 6, 0.9);
}

// The trophy sign's glows, laid over it additively: a soft halo, and a crown of
// rays for the brightest moment.
void draw_trophyglow2(cairo_t* cr, const Frame& f)
{
    const double c = f.w / 2.0;
    Pattern p(cairo_pattern_create_radial(c, c, 60, c, c, c));
    add_stop(p.get(), 0, pal::amber, 0.85);
    add_stop(p.get(), 0.5, pal::amber, 0.35);
    add_stop(p.get(), 1, pal::amber, 0);
    cairo_set_source(cr, p.get());
    cairo_paint(cr);
}

void draw_trophyglow3(cairo_t* cr, const Frame& f)
{
    const double c = f.w / 2.0;
    for (int i = 0; i < 16; ++i) {
        const double a = i * kPi / 8, w = i % 2 ? 0.06 : 0.1, len = i % 2 ? c * 0.8 : c * 0.98;
        cairo_move_to(cr, c, c);
        cairo_line_to(cr, c + len * std::cos(a - w), c + len * std::sin(a - w));
        cairo_line_to(cr, c + len * std::cos(a + w), c + len * std::sin(a + w));
        cairo_close_path(cr);
    }
    Pattern rays(cairo_pattern_create_radial(c, c, 40, c, c, c));
    add_stop(rays.get(), 0, mix(pal::amber, rgb(0xFFFFFF), 0.5), 0.9);
    add_stop(rays.get(), 1, pal::amber, 0);
    cairo_set_source(cr, rays.get());
    cairo_fill(cr);
    Pattern core(cairo_pattern_create_radial(c, c, 0, c, c, c * 0.6));
    add_stop(core.get(), 0, rgb(0xFFFFFF), 0.8);
    add_stop(core.get(), 1, pal::amber, 0);
    cairo_set_source(cr, core.get());
    cairo_paint(cr);
}

// The lose sign: a weathered board hung on two chains, a rain cloud painted in
// its corner, dark enough for the white line of the lost level on it.
void draw_losesign(cairo_t* cr, const Frame& f)
{
    auto board = [](cairo_t* c) {
        cairo_move_to(c, 24, 70);
        cairo_line_to(c, 536, 62);
        cairo_line_to(c, 544, 262);
        cairo_line_to(c, 18, 270);
        cairo_close_path(c);
    };
    // Chains.
    for (double x : {90.0, 470.0}) {
        for (int i = 0; i < 5; ++i) {
            cairo_save(cr);
            cairo_translate(cr, x, 10 + i * 12.0);
            cairo_scale(cr, i % 2 ? 0.5 : 1, i % 2 ? 1 : 0.6);
            circle(cr, 0, 0, 7);
            cairo_restore(cr);
            stroke(cr, 5);
            cairo_save(cr);
            cairo_translate(cr, x, 10 + i * 12.0);
            cairo_scale(cr, i % 2 ? 0.5 : 1, i % 2 ? 1 : 0.6);
            circle(cr, 0, 0, 7);
            cairo_restore(cr);
            stroke(cr, 2.2, pal::stone, 1);
        }
    }
    drop_shadow(cr, f.w, f.h, board, 5, 8, 6, 0.5);
    wood(cr, f, board, 62, 270, 4101);
    cairo_new_path(cr);
    board(cr);
    stroke(cr, 3);
    // Planks.
    for (double y : {136.0, 200.0}) {
        cairo_move_to(cr, 22, y + 4);
        cairo_line_to(cr, 540, y - 4);
        stroke(cr, 2, rgb(0x000000), 0.5);
    }
    // Iron corners and nails.
    for (const auto& [x, y] : std::array<std::array<double, 2>, 4>{{{40, 84}, {520, 78}, {38, 252}, {524, 246}}}) {
        circle(cr, x, y, 6);
        Pattern nail(cairo_pattern_create_radial(x - 2, y - 2, 0.5, x, y, 6));
        add_stop(nail.get(), 0, pal::mist);
        add_stop(nail.get(), 1, pal::stone);
        cairo_set_source(cr, nail.get());
        cairo_fill_preserve(cr);
        stroke(cr, 1.4);
    }
    // Rain cloud in the lower right corner.
    static constexpr std::array<Puff, 4> cloud = {{{462, 222, 16}, {484, 212, 20}, {506, 224, 15}, {484, 230, 14}}};
    puff_cloud(cr, cloud, pal::mist, mix(pal::stone, pal::indigo, 0.3), 1.6);
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, 466 + i * 12.0, 248);
        cairo_line_to(cr, 462 + i * 12.0, 258);
        stroke(cr, 2, pal::mist, 0.9);
    }
}

// The tutorial sign: a wooden arrow board pointing to the right, with a gold
// question-mark seal on its tail.
void draw_tutorialsign(cairo_t* cr, const Frame& f)
{
    auto board = [](cairo_t* c) {
        cairo_move_to(c, 14, 22);
        cairo_line_to(c, 190, 22);
        cairo_line_to(c, 236, 58);
        cairo_line_to(c, 190, 94);
        cairo_line_to(c, 14, 94);
        cairo_curve_to(c, 6, 94, 4, 86, 4, 78);
        cairo_line_to(c, 4, 38);
        cairo_curve_to(c, 4, 30, 6, 22, 14, 22);
        cairo_close_path(c);
    };
    drop_shadow(cr, f.w, f.h, board, 3, 5, 4, 0.5);
    wood(cr, f, board, 22, 94, 4201);
    cairo_new_path(cr);
    board(cr);
    stroke(cr, 2.6);
    cairo_move_to(cr, 16, 30);
    cairo_line_to(cr, 186, 30);
    cairo_line_to(cr, 222, 58);
    stroke(cr, 1.6, pal::gold, 0.9);
    circle(cr, 44, 58, 22);
    gild_path(cr, 22, 36, 44, 44, 2);
    cairo_new_path(cr);
    circle(cr, 44, 58, 17);
    fill(cr, mix(pal::teal, pal::indigo, 0.3));
    cairo_new_path(cr);
    cairo_arc(cr, 44, 52, 6.5, kPi * 1.05, kPi * 2.35);
    cairo_line_to(cr, 44, 62);
    stroke(cr, 3.6, pal::gold_light, 1);
    circle(cr, 44, 68.5, 2.3);
    fill(cr, pal::gold_light);
    for (double x : {100.0, 140.0}) stud(cr, x, 58, 4);
}

// The moves bar: a dark trough in a gold frame, for a count written in white.
void draw_movesbar(cairo_t* cr, const Frame& f)
{
    auto plate = [&](cairo_t* c) { rounded_rect(c, 4, 4, f.w - 12, f.h - 12, (f.h - 12) / 2.0); };
    drop_shadow(cr, f.w, f.h, plate, 2, 4, 3, 0.45);
    cairo_new_path(cr);
    plate(cr);
    gild_path(cr, 4, 4, f.w - 12, f.h - 12, 2.4);
    cairo_new_path(cr);
    enamel(cr, f, [&](cairo_t* c) { rounded_rect(c, 12, 11, f.w - 28, f.h - 26, (f.h - 26) / 2.0); }, 11, f.h - 15,
           4301);
    cairo_new_path(cr);
    rounded_rect(cr, 12, 11, f.w - 28, f.h - 26, (f.h - 26) / 2.0);
    stroke(cr, 1.2);
}

}  // namespace

ProcGroup card_screen_pictures()
{
    return {__FILE__,
            {
                {.output = "game/uileft-solitaire.png", .w = kLeftW, .h = kLeftH, .draw = draw_uileft},
                {.output = "game/uiright-solitaire.png", .w = kRightW, .h = kRightH, .draw = draw_uiright},
                {.output = "game/cardbar.png", .w = 360, .h = 46, .draw = draw_cardbar},
                {.output = "game/cardline.png", .w = 16, .h = 64, .draw = draw_cardline},
                {.output = "game/combobar-fill.png", .w = kComboW, .h = kComboH, .draw = draw_combofill},
                {.output = "game/head.png", .w = 30, .h = 30, .draw = draw_head},
                {.output = "game/cardometer.png", .w = 64, .h = 80, .draw = draw_cardometer},
                {.output = "game/undocounter.png", .w = 46, .h = 46, .draw = draw_undocounter},
                {.output = "game/undo-symbol.png", .w = 64, .h = 64, .draw = draw_undo_symbol},
                {.output = "game/undoadd.png", .w = 104, .h = 104, .draw = draw_undoadd},
                {.output = "effects/undo1.png", .w = 256, .h = 256, .draw = draw_undo1},
                {.output = "effects/undo2.png", .w = 512, .h = 96, .draw = draw_undo2},
                {.output = "game/extrabar.png", .w = kExtraW, .h = kExtraH, .draw = draw_extrabar},
                {.output = "game/wildcardbar.png", .w = kWildW, .h = kWildH, .draw = draw_wildcardbar},
                {.output = "game/winpopup.png", .w = kWinW, .h = kWinH, .draw = draw_winpopup},
                {.output = "game/winfield.png", .w = 940, .h = 84, .draw = draw_winfield},
                {.output = "game/winstarempty.png", .w = 100, .h = 100, .draw = draw_winstarempty},
                {.output = "game/winstarfull.png", .w = 100, .h = 100, .draw = draw_winstarfull},
                {.output = "game/trophysign.png", .w = kTrophyW, .h = kTrophyH, .draw = draw_trophysign},
                {.output = "game/trophysign-glow2.png", .w = 320, .h = 320, .draw = draw_trophyglow2},
                {.output = "game/trophysign-glow3.png", .w = 320, .h = 320, .draw = draw_trophyglow3},
                {.output = "game/losesign.png", .w = 564, .h = 290, .draw = draw_losesign},
                {.output = "ui/tutorialsign2.png", .w = 244, .h = 104, .draw = draw_tutorialsign},
                {.output = "game/movesbar.png", .w = 420, .h = 64, .draw = draw_movesbar},
            }};
}

}  // namespace bake
