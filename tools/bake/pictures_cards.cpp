// The solitaire card set: the 52 faces, the four backs, the wild cards, the
// obstacle overlays, the breaker and gold cards, the power-up cards, each in the
// small (136 x 200) and the big (272 x 400) size; the 181 hit-test silhouettes;
// the card's shadow and glow and the end-drive mark over the talon.
//
// Every card is drawn once at the small size around its centre and scaled for the
// big one. The plain face is the obstacle drawings' bare card (obstacle_art.h), so
// the pieces a knocked-out card breaks into are cut from the very card the player
// saw; the overlays for ice, clouds and stone are those drawings too.
#include "card_art.h"
#include "image.h"
#include "obstacle_art.h"
#include "paint.h"
#include "procedural.h"

#include <cairo.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace bake {

namespace {

using namespace cards;

constexpr double kPi = 3.14159265358979323846;

// Scale the context so the small card's coordinates fill the frame, origin at the
// centre. The big pictures are exactly twice the small ones.
void to_card(cairo_t* cr, const Frame& f, double w = kSmallW)
{
    cairo_translate(cr, f.w / 2.0, f.h / 2.0);
    const double s = f.w / w;
    cairo_scale(cr, s, s);
}

void fill_rgb(cairo_t* cr, Rgb c, double a = 1.0)
{
    set_colour(cr, c, a);
    cairo_fill(cr);
}

void ink_stroke(cairo_t* cr, double width, double alpha = 0.95, Rgb c = pal::ink)
{
    set_colour(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// A path filled with a two-stop gradient lit from the upper left, then inked.
void shade_fill(cairo_t* cr, Rgb light, Rgb dark, double x0, double y0, double x1, double y1, double ink_w)
{
    Pattern p(cairo_pattern_create_linear(x0, y0, x1, y1));
    add_stop(p.get(), 0, light);
    add_stop(p.get(), 1, dark);
    cairo_set_source(cr, p.get());
    if (ink_w > 0) {
        cairo_fill_preserve(cr);
        ink_stroke(cr, ink_w);
    } else {
        cairo_fill(cr);
    }
}

const char* rank_text(int rank)
{
    static constexpr std::array<const char*, 14> t = {"",  "A", "2", "3",  "4", "5", "6",
                                                      "7", "8", "9", "10", "J", "Q", "K"};
    return t[static_cast<std::size_t>(rank)];
}

// ---------------------------------------------------------------------------
// Faces.

// The rank and a small suit in the top-left corner, and the same turned round in
// the bottom-right one, inside the card's frame line.
void corner_index(cairo_t* cr, const char* text, Suit s, Rgb colour)
{
    for (int turn = 0; turn < 2; ++turn) {
        cairo_save(cr);
        if (turn) cairo_rotate(cr, kPi);
        const double cap = 20;
        const double w = text_width(text, cap);
        cairo_save(cr);
        cairo_translate(cr, -44.5, -69);
        if (w > 17) cairo_scale(cr, 17 / w, 1);  // "10" stands a little narrower
        cairo_new_path(cr);
        text_path(cr, text, 0, 0, cap);
        fill_rgb(cr, colour);
        cairo_restore(cr);
        paint_suit(cr, s, -44.5, -47, 16);
        cairo_restore(cr);
    }
}

struct PipSpot {
    double x, y;
};

// Where the pips of ranks 2..10 stand, in the classic arrangement.
std::vector<PipSpot> pip_spots(int rank)
{
    constexpr double c = 20;  // half the distance between the two columns
    std::vector<PipSpot> v;
    auto cols = [&](std::initializer_list<double> ys) {
        for (double y : ys) {
            v.push_back({-c, y});
            v.push_back({c, y});
        }
    };
    switch (rank) {
    case 2: v = {{0, -56}, {0, 56}}; break;
    case 3: v = {{0, -56}, {0, 0}, {0, 56}}; break;
    case 4: cols({-56, 56}); break;
    case 5: cols({-56, 56}); v.push_back({0, 0}); break;
    case 6: cols({-56, 0, 56}); break;
    case 7: cols({-56, 0, 56}); v.push_back({0, -28}); break;
    case 8: cols({-56, 0, 56}); v.push_back({0, -28}); v.push_back({0, 28}); break;
    case 9: cols({-57, -19, 19, 57}); v.push_back({0, 0}); break;
    case 10: cols({-57, -19, 19, 57}); v.push_back({0, -38}); v.push_back({0, 38}); break;
    default: break;
    }
    return v;
}

void draw_pips(cairo_t* cr, Suit s, int rank)
{
    const double size = rank >= 9 ? 21 : 23;
    for (const PipSpot& p : pip_spots(rank)) paint_suit(cr, s, p.x, p.y, size, p.y > 0.5);
}

// The Ace: one large pip in a gold wreath.
void draw_ace(cairo_t* cr, Suit s)
{
    // Wreath: a thin gold ring with sprigs at the four quarters and dots between.
    circle(cr, 0, 0, 41);
    set_colour(cr, pal::gold, 0.9);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    circle(cr, 0, 0, 36.5);
    set_colour(cr, pal::gold_dark, 0.45);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    for (int i = 0; i < 16; ++i) {
        const double a = i * kPi / 8;
        const double x = 41 * std::cos(a), y = 41 * std::sin(a);
        if (i % 4 == 0) {
            // A sprig: two little leaves across the ring.
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, a);
            for (int side = -1; side <= 1; side += 2) {
                cairo_move_to(cr, 0, 0);
                cairo_curve_to(cr, 3, side * 4, 9, side * 5, 12, side * 2);
                cairo_curve_to(cr, 8, side * 0.5, 3, side * 0.5, 0, 0);
                cairo_close_path(cr);
            }
            cairo_rotate(cr, kPi);
            for (int side = -1; side <= 1; side += 2) {
                cairo_move_to(cr, 0, 0);
                cairo_curve_to(cr, 3, side * 4, 9, side * 5, 12, side * 2);
                cairo_curve_to(cr, 8, side * 0.5, 3, side * 0.5, 0, 0);
                cairo_close_path(cr);
            }
            gild_path(cr, -12, -6, 24, 12, 0.7);
            cairo_new_path(cr);
            cairo_restore(cr);
        } else {
            circle(cr, x, y, i % 2 ? 1.6 : 2.4);
            fill_rgb(cr, pal::gold);
        }
    }
    // A soft halo behind the pip.
    Pattern halo(cairo_pattern_create_radial(0, 0, 10, 0, 0, 36));
    add_stop(halo.get(), 0, pal::gold_light, 0.45);
    add_stop(halo.get(), 1, pal::gold_light, 0);
    cairo_set_source(cr, halo.get());
    circle(cr, 0, 0, 36);
    cairo_fill(cr);
    paint_suit(cr, s, 0, 1, 54);
}

// The court cards: a half-length portrait in an arched window. The page wears a
// feathered cap, the queen a small crown and long hair, the king of the moor a tall
// crown, a white beard and an ermine collar. Red suits dress in crimson, dark suits
// in indigo; the suit shines on a gold badge at the chest.
void arch_window(cairo_t* cr)
{
    const double x0 = -33, x1 = 33, y0 = -64, y1 = 66;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x0, y1 - 4);
    cairo_line_to(cr, x0, y0 + 33);
    cairo_arc(cr, 0, y0 + 33, 33, kPi, 2 * kPi);
    cairo_line_to(cr, x1, y1 - 4);
    cairo_arc(cr, x1 - 4, y1 - 4, 4, 0, kPi / 2);
    cairo_line_to(cr, x0 + 4, y1);
    cairo_arc(cr, x0 + 4, y1 - 4, 4, kPi / 2, kPi);
    cairo_close_path(cr);
}

void draw_court(cairo_t* cr, Suit s, int rank)
{
    const bool red = is_red(s);
    const Rgb robe = red ? mix(pal::suit_red, pal::ember, 0.12) : mix(pal::indigo, pal::heather, 0.45);
    const Rgb robe_dark = red ? mix(pal::suit_red, pal::ink, 0.45) : mix(pal::indigo, rgb(0x000000), 0.2);
    const Rgb trim = red ? pal::gold : mix(pal::teal, pal::mist, 0.35);
    const Rgb skin = mix(pal::parchment, pal::ember, 0.22);
    const Rgb skin_shade = mix(pal::parchment, pal::ember, 0.45);

    cairo_save(cr);
    arch_window(cr);
    cairo_clip_preserve(cr);
    // The moor at dusk behind the figure: warm for red suits, cool for dark ones.
    Pattern sky(cairo_pattern_create_linear(0, -64, 0, 66));
    add_stop(sky.get(), 0, red ? mix(pal::amber, pal::parchment, 0.5) : mix(pal::mist, pal::parchment, 0.4));
    add_stop(sky.get(), 0.6, red ? mix(pal::heather, pal::parchment, 0.55) : mix(pal::teal, pal::mist, 0.55));
    add_stop(sky.get(), 1, mix(pal::moor, pal::teal, 0.3));
    cairo_set_source(cr, sky.get());
    cairo_fill(cr);
    cairo_move_to(cr, -40, 30);
    cairo_curve_to(cr, -20, 18, 5, 24, 40, 12);
    cairo_line_to(cr, 40, 70);
    cairo_line_to(cr, -40, 70);
    cairo_close_path(cr);
    fill_rgb(cr, mix(pal::moor, pal::mist, 0.25), 0.8);
    // A standing stone on the hill, and the moon above it.
    rounded_rect(cr, 19, 4, 7, 16, 2.5);
    fill_rgb(cr, mix(pal::stone, pal::mist, 0.3), 0.8);
    circle(cr, -20, -42, 5);
    fill_rgb(cr, rgb(0xFFFFFF), 0.7);

    // Long hair falls behind the queen's shoulders.
    if (rank == 12) {
        cairo_move_to(cr, -17, -24);
        cairo_curve_to(cr, -26, -6, -24, 18, -20, 30);
        cairo_line_to(cr, 20, 30);
        cairo_curve_to(cr, 24, 18, 26, -6, 17, -24);
        cairo_close_path(cr);
        shade_fill(cr, mix(pal::gold_dark, pal::ember, 0.3), mix(pal::gold_dark, pal::ink, 0.5), -20, -24, 20, 30, 1.2);
    }
    // Robe: shoulders and chest.
    cairo_move_to(cr, -36, 70);
    cairo_line_to(cr, -34, 32);
    cairo_curve_to(cr, -32, 18, -22, 12, -8, 10);
    cairo_line_to(cr, 8, 10);
    cairo_curve_to(cr, 22, 12, 32, 18, 34, 32);
    cairo_line_to(cr, 36, 70);
    cairo_close_path(cr);
    shade_fill(cr, mix(robe, rgb(0xFFFFFF), 0.15), robe_dark, -30, 10, 30, 70, 1.4);
    // The robe's trim down the middle.
    cairo_move_to(cr, -4, 12);
    cairo_line_to(cr, -6, 70);
    cairo_line_to(cr, 6, 70);
    cairo_line_to(cr, 4, 12);
    cairo_close_path(cr);
    fill_rgb(cr, trim, 0.9);
    // Collar: ermine for the king, a gold necklace for the queen, a white collar
    // for the page.
    if (rank == 13) {
        cairo_move_to(cr, -30, 22);
        cairo_curve_to(cr, -20, 8, 20, 8, 30, 22);
        cairo_curve_to(cr, 20, 30, -20, 30, -30, 22);
        cairo_close_path(cr);
        shade_fill(cr, rgb(0xFFFFFF), pal::mist, -30, 8, 30, 30, 1.1);
        for (int i = -2; i <= 2; ++i) {
            cairo_move_to(cr, i * 10.0, 19 + std::abs(i) * 0.5);
            cairo_line_to(cr, i * 10.0, 24 + std::abs(i) * 0.5);
            ink_stroke(cr, 2.0, 0.9, pal::suit_black);
        }
    } else if (rank == 12) {
        for (int i = -4; i <= 4; ++i) {
            circle(cr, i * 3.4, 16 + 0.35 * i * i, 1.5);
            fill_rgb(cr, pal::gold_light);
        }
    } else {
        cairo_move_to(cr, -16, 12);
        cairo_line_to(cr, 0, 22);
        cairo_line_to(cr, 16, 12);
        cairo_line_to(cr, 0, 14);
        cairo_close_path(cr);
        shade_fill(cr, rgb(0xFFFFFF), pal::mist, -16, 12, 16, 22, 1.0);
    }
    // Neck and head.
    rounded_rect(cr, -5, 0, 10, 14, 3);
    fill_rgb(cr, skin_shade);
    circle(cr, 0, -12, 14.5);
    shade_fill(cr, skin, skin_shade, -10, -26, 10, 2, 1.3);
    // Hair and headwear.
    if (rank == 11) {
        // The page: a dark bob and a cap with a long feather.
        cairo_move_to(cr, -15, -10);
        cairo_curve_to(cr, -17, -22, -10, -27, 0, -27);
        cairo_curve_to(cr, 10, -27, 17, -22, 15, -10);
        cairo_curve_to(cr, 12, -16, 8, -19, 0, -19);
        cairo_curve_to(cr, -8, -19, -12, -16, -15, -10);
        cairo_close_path(cr);
        shade_fill(cr, mix(pal::gold_dark, pal::ink, 0.3), mix(pal::ink, rgb(0x000000), 0.2), -15, -27, 15, -10, 1.0);
        cairo_move_to(cr, 16, -30);
        cairo_curve_to(cr, 26, -42, 30, -52, 24, -60);
        cairo_curve_to(cr, 22, -48, 18, -40, 12, -32);
        cairo_close_path(cr);
        shade_fill(cr, rgb(0xFFFFFF), red ? pal::mist : pal::amber, 12, -60, 30, -30, 1.0);
        cairo_move_to(cr, -18, -21);
        cairo_curve_to(cr, -18, -33, -4, -38, 8, -36);
        cairo_curve_to(cr, 18, -34, 22, -28, 20, -22);
        cairo_curve_to(cr, 8, -25, -6, -25, -18, -21);
        cairo_close_path(cr);
        shade_fill(cr, mix(robe, rgb(0xFFFFFF), 0.2), robe_dark, -18, -38, 20, -21, 1.2);
    } else {
        if (rank == 13) {
            // White hair and a full beard.
            cairo_move_to(cr, -14, -14);
            cairo_curve_to(cr, -15, 4, -8, 14, 0, 15);
            cairo_curve_to(cr, 8, 14, 15, 4, 14, -14);
            cairo_curve_to(cr, 10, -6, 6, -5, 0, -5);
            cairo_curve_to(cr, -6, -5, -10, -6, -14, -14);
            cairo_close_path(cr);
            shade_fill(cr, rgb(0xFFFFFF), mix(pal::mist, pal::stone, 0.35), -14, -14, 14, 15, 1.1);
            cairo_move_to(cr, -7, -5);
            cairo_curve_to(cr, -3, -8, 3, -8, 7, -5);
            ink_stroke(cr, 1.6, 0.7, pal::stone);
        } else {
            cairo_move_to(cr, -15, -8);
            cairo_curve_to(cr, -17, -22, -9, -27, 0, -27);
            cairo_curve_to(cr, 9, -27, 17, -22, 15, -8);
            cairo_curve_to(cr, 10, -18, 5, -21, 0, -21);
            cairo_curve_to(cr, -5, -21, -10, -18, -15, -8);
            cairo_close_path(cr);
            shade_fill(cr, mix(pal::gold_dark, pal::ember, 0.3), mix(pal::gold_dark, pal::ink, 0.5), -15, -27, 15, -8,
                       1.0);
        }
        // Crown: five points for the king, three low ones for the queen.
        const int points = rank == 13 ? 5 : 3;
        const double h = rank == 13 ? 17 : 10, base = -24, half = rank == 13 ? 15 : 11;
        cairo_move_to(cr, -half, base);
        for (int i = 0; i < points; ++i) {
            const double x0 = -half + 2 * half * i / points, x1 = -half + 2 * half * (i + 1) / points;
            cairo_line_to(cr, (x0 + x1) / 2, base - h);
            cairo_line_to(cr, x1, base - h * 0.45);
        }
        cairo_line_to(cr, half, base);
        cairo_close_path(cr);
        gild_path(cr, -half, base - h, 2 * half, h, 1.2);
        cairo_new_path(cr);
        for (int i = 0; i < points; ++i) {
            const double x = -half + 2 * half * (i + 0.5) / points;
            circle(cr, x, base - h - 0.5, 1.8);
            fill_rgb(cr, i % 2 ? pal::suit_red : mix(pal::teal, pal::mist, 0.3));
        }
        rounded_rect(cr, -half, base - 3.5, 2 * half, 4, 1);
        gild_path(cr, -half, base - 4, 2 * half, 4, 0.8);
        cairo_new_path(cr);
    }
    // Face: eyes, a touch of cheek, a small smile.
    circle(cr, -5, -12, 1.6);
    circle(cr, 5, -12, 1.6);
    fill_rgb(cr, pal::ink);
    for (int side = -1; side <= 1; side += 2) {
        circle(cr, side * 8.5, -6.5, 2.6);
        fill_rgb(cr, pal::ember, 0.3);
    }
    if (rank != 13) {
        cairo_move_to(cr, -3.5, -4.5);
        cairo_curve_to(cr, -1.5, -2.5, 1.5, -2.5, 3.5, -4.5);
        ink_stroke(cr, 1.2, 0.85);
    }
    // The suit's badge on the chest.
    circle(cr, 0, 44, 11);
    gild_path(cr, -11, 33, 22, 22, 1.2);
    cairo_new_path(cr);
    circle(cr, 0, 44, 8.5);
    fill_rgb(cr, pal::card_cream);
    paint_suit(cr, s, 0, 44.5, 13);
    cairo_restore(cr);
    // The window's gold edge.
    arch_window(cr);
    set_colour(cr, pal::gold, 1);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke_preserve(cr);
    ink_stroke(cr, 0.9, 0.8);
}

void draw_face_of(cairo_t* cr, const Frame& f, int code)
{
    to_card(cr, f);
    const int suit = code / 13, rank = code % 13 + 1;
    const Suit s = suit_of_letter(suit);
    obstacle::draw_card_blank(cr);
    corner_index(cr, rank_text(rank), s, suit_colour(s));
    if (rank == 1) draw_ace(cr, s);
    else if (rank <= 10) draw_pips(cr, s, rank);
    else draw_court(cr, s, rank);
}

// The face whose code (0..51) is the picture's variant.
void draw_face(cairo_t* cr, const Frame& f)
{
    draw_face_of(cr, f, f.variant);
}

// ---------------------------------------------------------------------------
// Backs.

struct BackStyle {
    Rgb top, bottom, line;
};

void back_body(cairo_t* cr, const BackStyle& st, std::uint32_t seed)
{
    card_outline(cr);
    fill_rgb(cr, pal::card_cream);
    rounded_rect(cr, -62, -94, 124, 188, 7);
    Pattern body(cairo_pattern_create_linear(-62, -94, 40, 94));
    add_stop(body.get(), 0, st.top);
    add_stop(body.get(), 1, st.bottom);
    cairo_set_source(cr, body.get());
    cairo_fill(cr);
    cairo_save(cr);
    rounded_rect(cr, -62, -94, 124, 188, 7);
    cairo_clip(cr);
    cairo_save(cr);
    cairo_translate(cr, -62, -94);
    grain(cr, 124, 188, 0.12, 5, seed);
    cairo_restore(cr);
}

void back_finish(cairo_t* cr)
{
    cairo_restore(cr);  // the clip of back_body
    rounded_rect(cr, -62, -94, 124, 188, 7);
    set_colour(cr, pal::gold, 0.95);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    rounded_rect(cr, -57, -89, 114, 178, 5);
    set_colour(cr, pal::gold_light, 0.5);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    card_outline(cr);
    ink_stroke(cr, 2.5, 0.95);
}

// A gold-rimmed medallion with a dark centre, for the back's emblem.
void medallion(cairo_t* cr, double r, Rgb inside)
{
    circle(cr, 0, 0, r + 4);
    gild_path(cr, -r, -r, 2 * r, 2 * r, 1.4);
    cairo_new_path(cr);
    circle(cr, 0, 0, r);
    Pattern p(cairo_pattern_create_radial(-r * 0.3, -r * 0.3, 1, 0, 0, r));
    add_stop(p.get(), 0, mix(inside, pal::mist, 0.25));
    add_stop(p.get(), 1, inside);
    cairo_set_source(cr, p.get());
    cairo_fill_preserve(cr);
    ink_stroke(cr, 1.1, 0.8);
}

// Back 1: teal, a gold lattice with stars at its crossings, a crescent moon.
void draw_back1(cairo_t* cr, const Frame& f)
{
    to_card(cr, f);
    const BackStyle st{mix(pal::teal, pal::mist, 0.18), mix(pal::teal, pal::indigo, 0.6), pal::gold};
    back_body(cr, st, 501);
    for (int k = -12; k <= 12; ++k) {
        cairo_move_to(cr, k * 18.0 - 120, -120);
        cairo_line_to(cr, k * 18.0 + 120, 120);
        cairo_move_to(cr, k * 18.0 + 120, -120);
        cairo_line_to(cr, k * 18.0 - 120, 120);
    }
    set_colour(cr, pal::gold, 0.45);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    for (int i = -8; i <= 8; ++i)
        for (int j = -12; j <= 12; ++j)
            if ((i + j) % 2 == 0) {
                circle(cr, i * 9.0, j * 9.0, 1.3);
                fill_rgb(cr, pal::gold_light, 0.8);
            }
    medallion(cr, 30, mix(pal::indigo, pal::teal, 0.4));
    cairo_new_path(cr);
    suit_path(cr, Suit::moon, -2, 0, 40);
    gild_path(cr, -20, -20, 40, 40, 1.2);
    cairo_new_path(cr);
    twinkle(cr, 12, -12, 5, 1);
    twinkle(cr, 16, 10, 3.5, 0.9);
    back_finish(cr);
}

// Back 2: heather, a ring of standing stones round the setting sun, with rings
// rippling out to the edges.
void draw_back2(cairo_t* cr, const Frame& f)
{
    to_card(cr, f);
    const BackStyle st{mix(pal::heather, pal::parchment, 0.15), mix(pal::heather, pal::indigo, 0.55), pal::gold};
    back_body(cr, st, 502);
    for (int r = 40; r < 130; r += 9) {
        circle(cr, 0, 0, r);
        set_colour(cr, r % 2 ? pal::gold : pal::parchment, r % 2 ? 0.4 : 0.18);
        cairo_set_line_width(cr, r % 2 ? 1.2 : 3.0);
        cairo_stroke(cr);
    }
    // Corner knots.
    for (int sx = -1; sx <= 1; sx += 2)
        for (int sy = -1; sy <= 1; sy += 2) {
            star_path(cr, sx * 44, sy * 74, 7, 0.42);
            gild_path(cr, sx * 44 - 7, sy * 74 - 7, 14, 14, 0.8);
            cairo_new_path(cr);
        }
    medallion(cr, 31, mix(pal::indigo, pal::heather, 0.3));
    // Sun low behind the stones.
    circle(cr, 0, 4, 11);
    Pattern sun(cairo_pattern_create_radial(0, 4, 1, 0, 4, 11));
    add_stop(sun.get(), 0, pal::gold_light);
    add_stop(sun.get(), 1, pal::ember);
    cairo_set_source(cr, sun.get());
    cairo_fill(cr);
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        cairo_save(cr);
        cairo_translate(cr, 20 * std::cos(a), 20 * std::sin(a));
        cairo_rotate(cr, a + kPi / 2);
        rounded_rect(cr, -3.2, -6.5, 6.4, 13, 2.2);
        shade_fill(cr, mix(pal::stone, pal::mist, 0.5), mix(pal::stone, pal::indigo, 0.4), -3, -6, 3, 6, 0.9);
        cairo_restore(cr);
    }
    back_finish(cr);
}

// Back 3: moor green, a scatter of oak leaves, an old oak in the medallion.
void draw_back3(cairo_t* cr, const Frame& f)
{
    to_card(cr, f);
    const BackStyle st{mix(pal::moor, pal::mist, 0.15), mix(pal::moor, pal::teal, 0.7), pal::gold};
    back_body(cr, st, 503);
    for (int j = -5; j <= 5; ++j)
        for (int i = -4; i <= 4; ++i) {
            const double x = i * 16.0 + (j % 2 ? 8 : 0), y = j * 19.0;
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, ((i + j) % 2 ? 0.5 : -0.5));
            cairo_new_path(cr);
            suit_path(cr, Suit::leaf, 0, 0, 13);
            fill_rgb(cr, (i + j) % 3 ? mix(pal::moor, pal::teal, 0.5) : mix(pal::gold, pal::moor, 0.5), 0.55);
            cairo_restore(cr);
        }
    medallion(cr, 31, mix(pal::teal, pal::indigo, 0.5));
    // The oak: a trunk and a round crown of three lobes.
    cairo_move_to(cr, -4, 22);
    cairo_curve_to(cr, -3, 12, -4, 6, -8, 0);
    cairo_line_to(cr, 8, 0);
    cairo_curve_to(cr, 4, 6, 3, 12, 4, 22);
    cairo_close_path(cr);
    gild_path(cr, -8, 0, 16, 22, 1.0);
    static constexpr std::array<Puff, 3> crown = {{{-10, -6, 11}, {10, -6, 11}, {0, -14, 13}}};
    puff_cloud(cr, crown, pal::gold_light, mix(pal::gold, pal::gold_dark, 0.5), 1.0);
    cairo_move_to(cr, -28, 23);
    cairo_curve_to(cr, -10, 18, 10, 18, 28, 23);
    ink_stroke(cr, 1.6, 0.8, pal::gold_light);
    back_finish(cr);
}

// Back 4: indigo night, stars, the castle on the last hill in an oval.
void draw_back4(cairo_t* cr, const Frame& f)
{
    to_card(cr, f);
    const BackStyle st{mix(pal::indigo, pal::heather, 0.35), mix(pal::indigo, rgb(0x000000), 0.25), pal::gold};
    back_body(cr, st, 504);
    for (int i = 0; i < 46; ++i) {
        const double x = -58 + 116 * value_noise(i * 3.7, 0.3, 77);
        const double y = -90 + 180 * value_noise(i * 2.3, 5.1, 78);
        const double r = 0.6 + 1.4 * value_noise(i * 1.1, 2.2, 79);
        circle(cr, x, y, r);
        fill_rgb(cr, pal::gold_light, 0.7);
    }
    for (int sx = -1; sx <= 1; sx += 2)
        for (int sy = -1; sy <= 1; sy += 2) twinkle(cr, sx * 42, sy * 72, 6, 0.9);
    cairo_save(cr);
    cairo_scale(cr, 1, 1.45);
    circle(cr, 0, 0, 36);
    cairo_restore(cr);
    gild_path(cr, -36, -52, 72, 104, 1.5);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_scale(cr, 1, 1.45);
    circle(cr, 0, 0, 32);
    cairo_restore(cr);
    Pattern sky(cairo_pattern_create_linear(0, -46, 0, 46));
    add_stop(sky.get(), 0, mix(pal::indigo, pal::heather, 0.4));
    add_stop(sky.get(), 0.7, mix(pal::heather, pal::ember, 0.35));
    add_stop(sky.get(), 1, pal::amber);
    cairo_set_source(cr, sky.get());
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // Hill and castle in silhouette, with two lit windows.
    cairo_move_to(cr, -40, 30);
    cairo_curve_to(cr, -20, 14, 20, 14, 40, 30);
    cairo_line_to(cr, 40, 60);
    cairo_line_to(cr, -40, 60);
    cairo_close_path(cr);
    fill_rgb(cr, mix(pal::indigo, rgb(0x000000), 0.3));
    const Rgb castle = mix(pal::indigo, rgb(0x000000), 0.35);
    cairo_rectangle(cr, -14, -4, 28, 22);
    cairo_rectangle(cr, -20, -14, 9, 32);
    cairo_rectangle(cr, 11, -14, 9, 32);
    cairo_rectangle(cr, -5, -24, 10, 24);
    fill_rgb(cr, castle);
    for (double x : {-20.0, 11.0, -5.0}) {
        const double top = x == -5.0 ? -24 : -14;
        cairo_move_to(cr, x - 1.5, top);
        cairo_line_to(cr, x + (x == -5.0 ? 5 : 4.5), top - (x == -5.0 ? 11 : 9));
        cairo_line_to(cr, x + (x == -5.0 ? 11.5 : 10.5), top);
        cairo_close_path(cr);
    }
    fill_rgb(cr, castle);
    rounded_rect(cr, -1.5, -16, 3, 5, 1.5);
    rounded_rect(cr, -17, -6, 3, 4, 1.5);
    fill_rgb(cr, pal::amber);
    circle(cr, 14, -30, 5);
    fill_rgb(cr, rgb(0xFFFFFF), 0.85);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_scale(cr, 1, 1.45);
    circle(cr, 0, 0, 32);
    cairo_restore(cr);
    ink_stroke(cr, 1.2, 0.8);
    back_finish(cr);
}

// ---------------------------------------------------------------------------
// Wild cards. A wild card N laid on the stable stands for the rank between N - 2
// and N: the next card may be either of those two. The face says so: the number N
// large in a ring of stars, and at its foot the two ranks it leads to on little
// cream cards, joined by a gold arc with the wild star between them.

void mini_card(cairo_t* cr, double cx, double cy, const char* rank)
{
    rounded_rect(cr, cx - 13, cy - 17, 26, 34, 4);
    shade_fill(cr, rgb(0xFFFFFF), pal::card_cream, cx - 13, cy - 17, cx + 13, cy + 17, 1.3);
    const double cap = 16, w = text_width(rank, cap);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    if (w > 17) cairo_scale(cr, 17 / w, 1);
    cairo_new_path(cr);
    text_path(cr, rank, 0, 0, cap);
    fill_rgb(cr, pal::suit_black);
    cairo_restore(cr);
}

void gold_text(cairo_t* cr, const char* text, double cx, double cy, double cap, double max_w, double ink_w)
{
    const double w = text_width(text, cap);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    if (w > max_w) cairo_scale(cr, max_w / w, 1);
    cairo_new_path(cr);
    text_path(cr, text, 0, 0, cap);
    cairo_restore(cr);
    gild_path(cr, cx - max_w / 2, cy - cap / 2, max_w, cap, ink_w);
    cairo_new_path(cr);
}

void draw_wild_of(cairo_t* cr, const Frame& f, int n)
{
    to_card(cr, f);
    special_body(cr, mix(pal::indigo, pal::heather, 0.55), mix(pal::indigo, rgb(0x000000), 0.2), 600 + n);
    const std::string num = std::to_string(n);
    // Ring of stars.
    for (int i = 0; i < 12; ++i) {
        const double a = -kPi / 2 + i * kPi / 6;
        star_path(cr, 38 * std::cos(a), -16 + 38 * std::sin(a), i % 3 == 0 ? 5 : 3);
        fill_rgb(cr, pal::gold_light, i % 3 == 0 ? 0.95 : 0.7);
    }
    Pattern halo(cairo_pattern_create_radial(0, -16, 4, 0, -16, 34));
    add_stop(halo.get(), 0, pal::amber, 0.45);
    add_stop(halo.get(), 1, pal::amber, 0);
    cairo_set_source(cr, halo.get());
    circle(cr, 0, -16, 34);
    cairo_fill(cr);
    gold_text(cr, num.c_str(), 0, -16, 50, 60, 2.2);
    // Corner numbers, so the card reads when it stands half hidden in the bar.
    for (int turn = 0; turn < 2; ++turn) {
        cairo_save(cr);
        if (turn) cairo_rotate(cr, kPi);
        gold_text(cr, num.c_str(), -44, -73, 18, 14, 1.0);
        star_path(cr, -44, -56, 5);
        fill_rgb(cr, pal::gold_light);
        cairo_restore(cr);
    }
    // The two ranks it leads to.
    const int lower = n - 2 < 1 ? 13 : n - 2;
    cairo_move_to(cr, -20, 42);
    cairo_curve_to(cr, -12, 31, 12, 31, 20, 42);
    ink_stroke(cr, 4.0, 0.9);
    cairo_move_to(cr, -20, 42);
    cairo_curve_to(cr, -12, 31, 12, 31, 20, 42);
    ink_stroke(cr, 2.0, 1, pal::gold_light);
    mini_card(cr, -20, 58, rank_text(lower));
    mini_card(cr, 20, 58, rank_text(n));
    star_path(cr, 0, 35, 7);
    gild_path(cr, -7, 28, 14, 14, 1.0);
    cairo_new_path(cr);
}

// The wild card whose number (2..9) is the picture's variant.
void draw_wild(cairo_t* cr, const Frame& f)
{
    draw_wild_of(cr, f, f.variant);
}

// ---------------------------------------------------------------------------
// Obstacle overlays: the shared drawings, on the canvas the fragments are cut from
// (the card with room for what overhangs it), drawn over the card's face.

constexpr int kOverW = obstacle::kCanvasW;
constexpr int kOverH = obstacle::kCanvasH;

void draw_ice_over(cairo_t* cr, const Frame& f)
{
    to_card(cr, f, kOverW);
    obstacle::draw_ice(cr);
}
void draw_clouds_over(cairo_t* cr, const Frame& f)
{
    to_card(cr, f, kOverW);
    obstacle::draw_clouds(cr);
}
void draw_stone_over(cairo_t* cr, const Frame& f)
{
    to_card(cr, f, kOverW);
    obstacle::draw_stone(cr);
}
void draw_double_stone_over(cairo_t* cr, const Frame& f)
{
    to_card(cr, f, kOverW);
    obstacle::draw_double_stone(cr);
}

// ---------------------------------------------------------------------------
// Breakers and gold: special cards with an emblem in the middle, its meaning
// written in pictures.

// A snowflake of six arms with side twigs.
void snowflake(cairo_t* cr, double cx, double cy, double r)
{
    for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3 - kPi / 2;
        const double ux = std::cos(a), uy = std::sin(a);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + ux * r, cy + uy * r);
        for (double t : {0.45, 0.72}) {
            const double bx = cx + ux * r * t, by = cy + uy * r * t, l = r * (t < 0.5 ? 0.3 : 0.22);
            for (int side = -1; side <= 1; side += 2) {
                const double b = a + side * kPi / 4;
                cairo_move_to(cr, bx, by);
                cairo_line_to(cr, bx + std::cos(b) * l, by + std::sin(b) * l);
            }
        }
    }
}

// A flame of the lantern-fire kind, tip up, `h` tall with its foot at (cx, cy).
void fire(cairo_t* cr, double cx, double cy, double h)
{
    const double w = h * 0.55;
    cairo_move_to(cr, cx, cy);
    cairo_curve_to(cr, cx - w, cy, cx - w * 0.9, cy - h * 0.45, cx - w * 0.35, cy - h * 0.7);
    cairo_curve_to(cr, cx - w * 0.2, cy - h * 0.5, cx - w * 0.05, cy - h * 0.55, cx - w * 0.1, cy - h * 0.8);
    cairo_curve_to(cr, cx + w * 0.1, cy - h * 0.7, cx + w * 0.05, cy - h * 0.9, cx + w * 0.15, cy - h);
    cairo_curve_to(cr, cx + w * 0.8, cy - h * 0.6, cx + w, cy - h * 0.2, cx, cy);
    cairo_close_path(cr);
    Pattern p(cairo_pattern_create_linear(cx, cy - h, cx, cy));
    add_stop(p.get(), 0, pal::amber);
    add_stop(p.get(), 0.6, pal::ember);
    add_stop(p.get(), 1, pal::suit_red);
    cairo_set_source(cr, p.get());
    cairo_fill_preserve(cr);
    ink_stroke(cr, 1.4, 0.9);
    cairo_move_to(cr, cx, cy - 2);
    cairo_curve_to(cr, cx - w * 0.5, cy - 2, cx - w * 0.4, cy - h * 0.35, cx, cy - h * 0.55);
    cairo_curve_to(cr, cx + w * 0.4, cy - h * 0.35, cx + w * 0.5, cy - 2, cx, cy - 2);
    cairo_close_path(cr);
    fill_rgb(cr, mix(pal::amber, rgb(0xFFFFFF), 0.5));
}

// Anti-ice: a fire that melts the snowflake above it, drips falling.
void draw_antiice(cairo_t* cr, const Frame& f)
{
    to_card(cr, f);
    special_body(cr, mix(pal::ember, pal::amber, 0.3), mix(pal::suit_red, pal::ink, 0.45), 701);
    cairo_new_path(cr);
    snowflake(cr, 0, -34, 30);
    ink_stroke(cr, 7, 0.9);
    snowflake(cr, 0, -34, 30);
    ink_stroke(cr, 3.5, 1, mix(pal::mist, rgb(0xFFFFFF), 0.6));
    for (int i = -1; i <= 1; ++i) {
        const double x = i * 14.0, y = 10 + std::abs(i) * 4.0;
        cairo_move_to(cr, x, y - 6);
        cairo_curve_to(cr, x + 4, y, x + 4, y + 4, x, y + 4);
        cairo_curve_to(cr, x - 4, y + 4, x - 4, y, x, y - 6);
        shade_fill(cr, rgb(0xFFFFFF), pal::mist, x - 4, y - 6, x + 4, y + 4, 1.0);
    }
    fire(cr, 0, 76, 50);
    twinkle(cr, -40, -72, 6, 0.9);
    twinkle(cr, 40, 70, 5, 0.8);
}

// Anti-clouds: the sun with a gust of wind sweeping the clouds away.
void draw_anticlouds(cairo_t* cr, const Frame& f)
{
    to_card(cr, f);
    special_body(cr, mix(pal::mist, pal::teal, 0.25), mix(pal::teal, pal::indigo, 0.5), 702);
    // Sun.
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        cairo_move_to(cr, 8 + 24 * std::cos(a), -30 + 24 * std::sin(a));
        cairo_line_to(cr, 8 + 34 * std::cos(a), -30 + 34 * std::sin(a));
    }
    ink_stroke(cr, 5.5, 0.9);
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        cairo_move_to(cr, 8 + 24 * std::cos(a), -30 + 24 * std::sin(a));
        cairo_line_to(cr, 8 + 34 * std::cos(a), -30 + 34 * std::sin(a));
    }
    ink_stroke(cr, 2.5, 1, pal::gold_light);
    circle(cr, 8, -30, 20);
    Pattern sun(cairo_pattern_create_radial(2, -36, 2, 8, -30, 20));
    add_stop(sun.get(), 0, rgb(0xFFF4C8));
    add_stop(sun.get(), 0.6, pal::amber);
    add_stop(sun.get(), 1, pal::ember);
    cairo_set_source(cr, sun.get());
    cairo_fill_preserve(cr);
    ink_stroke(cr, 1.6);
    // A small cloud blown off to the lower right, breaking up.
    static constexpr std::array<Puff, 4> cloud = {{{26, 40, 10}, {38, 36, 12}, {48, 44, 8}, {34, 48, 9}}};
    puff_cloud(cr, cloud, rgb(0xFFFFFF), mix(pal::mist, pal::heather, 0.3), 1.4);
    // Wind: three swirling strokes.
    const std::array<double, 3> ys = {22, 44, 66};
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < 3; ++i) {
            const double y = ys[i], x0 = -50, x1 = 12 - i * 8;
            cairo_move_to(cr, x0, y);
            cairo_curve_to(cr, x0 + 20, y - 8, x1 - 10, y + 6, x1, y - 2);
            cairo_curve_to(cr, x1 + 8, y - 8, x1 - 2, y - 16, x1 - 8, y - 10);
            if (pass == 0) ink_stroke(cr, 6, 0.85);
            else ink_stroke(cr, 3, 1, rgb(0xFFFFFF));
        }
}

// Stone cutter: a mason's hammer and chisel crossed over a split stone.
void draw_antistone(cairo_t* cr, const Frame& f)
{
    to_card(cr, f);
    special_body(cr, mix(pal::heather, pal::parchment, 0.25), mix(pal::heather, pal::indigo, 0.6), 703);
    // The stone, cracked in two.
    for (int half = 0; half < 2; ++half) {
        cairo_save(cr);
        cairo_translate(cr, half ? 5 : -5, half ? 2 : 0);
        if (half == 0) {
            cairo_move_to(cr, -40, 50);
            cairo_line_to(cr, -36, 28);
            cairo_line_to(cr, -6, 20);
            cairo_line_to(cr, 2, 34);
            cairo_line_to(cr, -4, 48);
            cairo_line_to(cr, 0, 70);
            cairo_line_to(cr, -34, 72);
        } else {
            cairo_move_to(cr, -6, 20);
            cairo_line_to(cr, 30, 24);
            cairo_line_to(cr, 40, 46);
            cairo_line_to(cr, 34, 70);
            cairo_line_to(cr, 0, 70);
            cairo_line_to(cr, -4, 48);
            cairo_line_to(cr, 2, 34);
        }
        cairo_close_path(cr);
        shade_fill(cr, mix(pal::stone, pal::mist, 0.5), mix(pal::stone, pal::indigo, 0.5), -40, 20, 40, 72, 1.8);
        cairo_restore(cr);
    }
    // Chisel (steel blade, wooden grip) leaning from the upper right.
    cairo_save(cr);
    cairo_translate(cr, 14, -18);
    cairo_rotate(cr, 0.55);
    rounded_rect(cr, -5, -48, 10, 34, 3);
    shade_fill(cr, mix(pal::gold_dark, pal::ember, 0.3), mix(pal::gold_dark, pal::ink, 0.4), -5, -48, 5, -14, 1.5);
    cairo_move_to(cr, -4, -14);
    cairo_line_to(cr, 4, -14);
    cairo_line_to(cr, 3, 22);
    cairo_line_to(cr, 0, 28);
    cairo_line_to(cr, -3, 22);
    cairo_close_path(cr);
    shade_fill(cr, rgb(0xFFFFFF), pal::stone, -4, -14, 4, 28, 1.5);
    cairo_restore(cr);
    // Hammer from the upper left.
    cairo_save(cr);
    cairo_translate(cr, -16, -22);
    cairo_rotate(cr, -0.6);
    rounded_rect(cr, -3.5, -8, 7, 56, 3);
    shade_fill(cr, mix(pal::gold_dark, pal::ember, 0.35), mix(pal::gold_dark, pal::ink, 0.4), -3, -8, 3, 48, 1.5);
    rounded_rect(cr, -18, -22, 36, 16, 3);
    shade_fill(cr, mix(pal::stone, rgb(0xFFFFFF), 0.5), mix(pal::stone, pal::indigo, 0.5), -18, -22, 18, -6, 1.8);
    cairo_restore(cr);
    // Sparks where they meet the stone.
    twinkle(cr, 0, 14, 8, 1);
    twinkle(cr, -14, 8, 4, 0.9);
    twinkle(cr, 14, 10, 4.5, 0.9);
}

// A coin seen at a slant, for the gold cards.
void coin(cairo_t* cr, double cx, double cy, double r)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1, 0.45);
    circle(cr, 0, 3.2 / 0.45, r);
    cairo_restore(cr);
    shade_fill(cr, pal::gold, pal::gold_dark, cx - r, cy, cx + r, cy + 6, 1.3);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1, 0.45);
    circle(cr, 0, 0, r);
    cairo_restore(cr);
    gild_path(cr, cx - r, cy - r * 0.45, 2 * r, r * 0.9, 1.3);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1, 0.45);
    circle(cr, 0, 0, r * 0.68);
    cairo_restore(cr);
    set_colour(cr, pal::gold_dark, 0.6);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
}

// A coin seen face on, with the crescent of the kingdom struck into it.
void coin_face(cairo_t* cr, double cx, double cy, double r)
{
    circle(cr, cx, cy, r);
    gild_path(cr, cx - r, cy - r, 2 * r, 2 * r, 1.4);
    cairo_new_path(cr);
    circle(cr, cx, cy, r * 0.75);
    set_colour(cr, pal::gold_dark, 0.55);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    suit_path(cr, Suit::moon, cx, cy, r * 0.9);
    fill_rgb(cr, pal::gold_dark, 0.6);
}

void ribbon(cairo_t* cr, double cy, const char* text)
{
    // A banner across the card with forked ends.
    cairo_move_to(cr, -58, cy - 11);
    cairo_line_to(cr, 58, cy - 11);
    cairo_line_to(cr, 50, cy);
    cairo_line_to(cr, 58, cy + 11);
    cairo_line_to(cr, -58, cy + 11);
    cairo_line_to(cr, -50, cy);
    cairo_close_path(cr);
    shade_fill(cr, mix(pal::suit_red, pal::ember, 0.2), mix(pal::suit_red, pal::ink, 0.4), 0, cy - 11, 0, cy + 11, 1.5);
    cairo_new_path(cr);
    text_path(cr, text, 0, cy, 15);
    fill_rgb(cr, pal::card_cream);
}

// The warm light behind a gold card's treasure: amber, `alpha` at the heart, gone
// at `r`.
void gold_halo(cairo_t* cr, double r, double alpha)
{
    Pattern halo(cairo_pattern_create_radial(0, -10, 5, 0, -10, r));
    add_stop(halo.get(), 0, pal::amber, alpha);
    add_stop(halo.get(), 1, pal::amber, 0);
    cairo_set_source(cr, halo.get());
    cairo_paint(cr);
}

void draw_cash(cairo_t* cr, const Frame& f)
{
    to_card(cr, f);
    special_body(cr, mix(pal::moor, pal::teal, 0.3), mix(pal::teal, rgb(0x000000), 0.3), 704);
    gold_halo(cr, 55, 0.4);
    for (int i = 0; i < 5; ++i) coin(cr, -4 + (i % 2) * 3, 22 - i * 8, 24);
    coin_face(cr, 18, -34, 20);
    twinkle(cr, 30, -56, 6, 1);
    twinkle(cr, -32, -20, 4, 0.8);
    ribbon(cr, 58, "50");
}

void draw_cash2(cairo_t* cr, const Frame& f)
{
    to_card(cr, f);
    special_body(cr, mix(pal::heather, pal::gold_dark, 0.3), mix(pal::indigo, rgb(0x000000), 0.2), 705);
    gold_halo(cr, 60, 0.5);
    // Two stacks and a heap spilling in front.
    for (int i = 0; i < 6; ++i) coin(cr, -22 + (i % 2) * 2, 24 - i * 8, 19);
    for (int i = 0; i < 4; ++i) coin(cr, 22 - (i % 2) * 2, 24 - i * 8, 19);
    coin_face(cr, 24, -24, 16);
    coin_face(cr, -2, 28, 15);
    twinkle(cr, -24, -40, 6, 1);
    twinkle(cr, 36, -48, 5, 0.9);
    twinkle(cr, 6, -6, 4, 0.8);
    ribbon(cr, 58, "100");
}

// ---------------------------------------------------------------------------
// Power-up cards.

// A friendly zombie's head: green, stitched, one eye droopy.
void zombie_head(cairo_t* cr, double cx, double cy, double r)
{
    circle(cr, cx, cy, r);
    shade_fill(cr, mix(pal::moor, pal::mist, 0.45), mix(pal::moor, pal::teal, 0.5), cx - r, cy - r, cx + r, cy + r, 1.6);
    // Tuft of hair.
    cairo_move_to(cr, cx - r * 0.3, cy - r * 0.9);
    cairo_curve_to(cr, cx - r * 0.2, cy - r * 1.4, cx + r * 0.2, cy - r * 1.3, cx + r * 0.1, cy - r * 0.95);
    ink_stroke(cr, 2.0, 0.9);
    circle(cr, cx - r * 0.35, cy - r * 0.1, r * 0.22);
    fill_rgb(cr, rgb(0xFFFFFF));
    circle(cr, cx - r * 0.33, cy - r * 0.08, r * 0.1);
    fill_rgb(cr, pal::ink);
    cairo_move_to(cr, cx + r * 0.15, cy - r * 0.1);
    cairo_line_to(cr, cx + r * 0.55, cy - r * 0.05);
    ink_stroke(cr, 2.0, 0.9);
    cairo_move_to(cr, cx - r * 0.4, cy + r * 0.45);
    cairo_curve_to(cr, cx - r * 0.1, cy + r * 0.6, cx + r * 0.2, cy + r * 0.55, cx + r * 0.45, cy + r * 0.35);
    ink_stroke(cr, 1.6, 0.9);
    // Stitches across the brow.
    cairo_move_to(cr, cx + r * 0.05, cy - r * 0.55);
    cairo_line_to(cr, cx + r * 0.65, cy - r * 0.45);
    for (int i = 0; i < 4; ++i) {
        const double x = cx + r * (0.12 + 0.15 * i), y = cy - r * (0.54 - 0.025 * i);
        cairo_move_to(cr, x, y - r * 0.1);
        cairo_line_to(cr, x, y + r * 0.1);
    }
    ink_stroke(cr, 1.1, 0.85);
}

void burst(cairo_t* cr, double cx, double cy, double r, int points)
{
    cairo_new_sub_path(cr);
    for (int i = 0; i < 2 * points; ++i) {
        const double a = i * kPi / points - kPi / 2;
        const double rr = i % 2 ? r * 0.55 : r;
        if (i == 0) cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
        else cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
    Pattern p(cairo_pattern_create_radial(cx, cy, 1, cx, cy, r));
    add_stop(p.get(), 0, rgb(0xFFF4C8));
    add_stop(p.get(), 0.6, pal::amber);
    add_stop(p.get(), 1, pal::ember);
    cairo_set_source(cr, p.get());
    cairo_fill_preserve(cr);
    ink_stroke(cr, 1.4);
}

// A wooden bat, barrel up, around the origin (y -30..54), its grip wound in red.
void bat(cairo_t* cr)
{
    cairo_move_to(cr, -5, 50);
    cairo_line_to(cr, -9, -6);
    cairo_curve_to(cr, -11, -30, 11, -30, 9, -6);
    cairo_line_to(cr, 5, 50);
    cairo_close_path(cr);
    shade_fill(cr, mix(pal::gold, pal::parchment, 0.3), mix(pal::gold_dark, pal::ink, 0.2), -9, -30, 9, 50, 1.8);
    cairo_move_to(cr, -4, -16);
    cairo_curve_to(cr, -5, 0, -4, 20, -3, 36);
    ink_stroke(cr, 1.6, 0.5, rgb(0xFFFFFF));
    rounded_rect(cr, -6, 40, 12, 14, 3);
    shade_fill(cr, pal::suit_red, mix(pal::suit_red, pal::ink, 0.5), -6, 40, 6, 54, 1.4);
}

// A bowling ball lit from the upper left, three finger holes.
void bowling_ball(cairo_t* cr, double cx, double cy, double r)
{
    circle(cr, cx, cy, r);
    Pattern ball(cairo_pattern_create_radial(cx - r * 0.36, cy - r * 0.43, r * 0.07, cx, cy, r));
    add_stop(ball.get(), 0, mix(pal::heather, pal::mist, 0.5));
    add_stop(ball.get(), 0.5, pal::heather);
    add_stop(ball.get(), 1, mix(pal::indigo, rgb(0x000000), 0.3));
    cairo_set_source(cr, ball.get());
    cairo_fill_preserve(cr);
    ink_stroke(cr, r * 0.07);
    for (const auto& [x, y] : std::array<std::array<double, 2>, 3>{{{0.21, -0.5}, {0.57, -0.36}, {0.29, -0.07}}}) {
        circle(cr, cx + x * r, cy + y * r, r * 0.13);
        fill_rgb(cr, mix(pal::indigo, rgb(0x000000), 0.5));
    }
    twinkle(cr, cx - r * 0.43, cy - r * 0.57, r * 0.18, 0.8);
}

// The bat that follows the pointer while the zombie slap is ready (drawn centred
// 80 px right of the pointer), leaning back ready to swing.
void draw_baseball(cairo_t* cr, const Frame& f)
{
    drop_shadow(
        cr, f.w, f.h,
        [&](cairo_t* c) {
            cairo_translate(c, f.w / 2.0, f.h / 2.0);
            cairo_rotate(c, 0.45);
            cairo_scale(c, 1.6, 1.6);
            cairo_translate(c, 0, -12);
            cairo_move_to(c, -5, 50);
            cairo_line_to(c, -9, -6);
            cairo_curve_to(c, -11, -30, 11, -30, 9, -6);
            cairo_line_to(c, 5, 54);
            cairo_line_to(c, -5, 54);
            cairo_close_path(c);
            cairo_identity_matrix(c);
        },
        4, 6, 4, 0.4);
    cairo_translate(cr, f.w / 2.0, f.h / 2.0);
    cairo_rotate(cr, 0.45);
    cairo_scale(cr, 1.6, 1.6);
    cairo_translate(cr, 0, -12);
    bat(cr);
}

// The ball that follows the pointer while the zombie blaster is ready (drawn
// centred 60 px right of and 30 px below it).
void draw_bowling(cairo_t* cr, const Frame& f)
{
    const double c = f.w / 2.0 - 3, r = f.w / 2.0 - 10;
    drop_shadow(cr, f.w, f.h, [&](cairo_t* k) { circle(k, c, c, r); }, 4, 6, 4, 0.45);
    bowling_ball(cr, c, c, r);
}

// Zombie slap: a bat swung at a zombie's head, a star where it lands.
void draw_zombieslap(cairo_t* cr, const Frame& f)
{
    to_card(cr, f);
    special_body(cr, mix(pal::moor, pal::mist, 0.2), mix(pal::moor, pal::teal, 0.75), 801);
    zombie_head(cr, 10, 34, 30);
    burst(cr, -14, -2, 20, 7);
    // The bat comes down from the upper right, its barrel on the zombie's brow.
    cairo_save(cr);
    cairo_translate(cr, 13, -37);
    cairo_rotate(cr, -2.45);
    bat(cr);
    cairo_restore(cr);
    // Swing lines behind the barrel.
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, 48, -78, 58 + i * 8, kPi * 0.55, kPi * 0.8);
        ink_stroke(cr, 2.0, 0.6, rgb(0xFFFFFF));
    }
}

// Shotgun: a storybook blunderbuss with two shells.
void shell(cairo_t* cr, double cx, double cy)
{
    rounded_rect(cr, cx - 6, cy - 14, 12, 22, 4);
    shade_fill(cr, mix(pal::suit_red, pal::ember, 0.3), mix(pal::suit_red, pal::ink, 0.4), cx - 6, cy - 14, cx + 6, cy + 8, 1.3);
    rounded_rect(cr, cx - 6.5, cy + 5, 13, 8, 2);
    gild_path(cr, cx - 6, cy + 5, 12, 8, 1.3);
    cairo_new_path(cr);
}

// A storybook blunderbuss lying along the x axis, stock at the left (x -60..52).
void blunderbuss(cairo_t* cr)
{
    // Stock.
    cairo_move_to(cr, -58, -4);
    cairo_curve_to(cr, -40, -8, -26, -8, -14, -6);
    cairo_line_to(cr, -14, 6);
    cairo_line_to(cr, -30, 8);
    cairo_curve_to(cr, -44, 16, -54, 18, -60, 14);
    cairo_close_path(cr);
    shade_fill(cr, mix(pal::gold_dark, pal::ember, 0.35), mix(pal::gold_dark, pal::ink, 0.45), -60, -8, -14, 18, 1.6);
    // Brass barrel with a flared muzzle.
    cairo_move_to(cr, -16, -5);
    cairo_line_to(cr, 40, -6);
    cairo_line_to(cr, 52, -12);
    cairo_line_to(cr, 52, 10);
    cairo_line_to(cr, 40, 5);
    cairo_line_to(cr, -16, 4);
    cairo_close_path(cr);
    gild_path(cr, -16, -12, 68, 22, 1.6);
    cairo_new_path(cr);
    for (double x : {-4.0, 20.0}) {
        rounded_rect(cr, x, -7, 4, 13, 1);
        fill_rgb(cr, pal::gold_dark, 0.8);
    }
}

void draw_shotgun(cairo_t* cr, const Frame& f)
{
    to_card(cr, f);
    special_body(cr, mix(pal::stone, pal::mist, 0.2), mix(pal::indigo, pal::stone, 0.3), 802);
    burst(cr, 38, -64, 18, 8);
    cairo_save(cr);
    cairo_translate(cr, -4, 0);
    cairo_rotate(cr, -0.95);
    cairo_scale(cr, 1.2, 1.35);
    blunderbuss(cr);
    cairo_restore(cr);
    shell(cr, 26, 62);
    shell(cr, 44, 56);
}

// The gun that follows the pointer while the shotgun is ready (drawn centred 80 px
// right of the pointer), muzzle toward the table at the upper left.
void draw_gun(cairo_t* cr, const Frame& f)
{
    auto place = [&](cairo_t* c) {
        cairo_translate(c, f.w / 2.0, f.h / 2.0);
        cairo_rotate(c, 0.5);
        cairo_scale(c, -1.9, 1.9);
    };
    drop_shadow(
        cr, f.w, f.h,
        [&](cairo_t* c) {
            place(c);
            cairo_rectangle(c, -60, -10, 112, 24);
            cairo_identity_matrix(c);
        },
        4, 6, 4, 0.35);
    place(cr);
    blunderbuss(cr);
}

// One shell of the two the shotgun holds, shown under the gun until fired.
void draw_bullet(cairo_t* cr, const Frame& f)
{
    cairo_translate(cr, f.w / 2.0, f.h / 2.0);
    cairo_scale(cr, 1.6, 1.6);
    cairo_translate(cr, 0, 3);
    shell(cr, 0, 0);
}

// Zombie blaster: a bowling ball rolling into three pins.
void pin(cairo_t* cr, double cx, double cy, double s, double tilt)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, tilt);
    cairo_scale(cr, s, s);
    cairo_move_to(cr, 0, -30);
    cairo_curve_to(cr, 6, -30, 6, -20, 4, -14);
    cairo_curve_to(cr, 3, -10, 10, -2, 9, 10);
    cairo_curve_to(cr, 8, 20, 4, 26, 0, 26);
    cairo_curve_to(cr, -4, 26, -8, 20, -9, 10);
    cairo_curve_to(cr, -10, -2, -3, -10, -4, -14);
    cairo_curve_to(cr, -6, -20, -6, -30, 0, -30);
    cairo_close_path(cr);
    shade_fill(cr, rgb(0xFFFFFF), pal::parchment_deep, -9, -30, 9, 26, 1.6 / s);
    rounded_rect(cr, -4.2, -15, 8.4, 3, 1);
    rounded_rect(cr, -4.8, -10, 9.6, 3, 1);
    fill_rgb(cr, pal::suit_red);
    cairo_restore(cr);
}

void draw_zombieblaster(cairo_t* cr, const Frame& f)
{
    to_card(cr, f);
    special_body(cr, mix(pal::teal, pal::moor, 0.4), mix(pal::teal, rgb(0x000000), 0.35), 803);
    pin(cr, 22, -34, 1.0, 0.35);
    pin(cr, 38, -12, 0.9, 0.9);
    pin(cr, 4, -50, 0.85, -0.25);
    // Speed lines and the ball.
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, -56, 30 + i * 12);
        cairo_line_to(cr, -30, 24 + i * 12);
        ink_stroke(cr, 2.4, 0.6, rgb(0xFFFFFF));
    }
    bowling_ball(cr, -8, 36, 28);
}

// Turn all up: a face-down card turning over, with a round arrow.
void draw_turnallup(cairo_t* cr, const Frame& f)
{
    to_card(cr, f);
    special_body(cr, mix(pal::teal, pal::mist, 0.2), mix(pal::teal, pal::indigo, 0.6), 804);
    cairo_save(cr);
    cairo_translate(cr, -16, -4);
    cairo_rotate(cr, -0.2);
    rounded_rect(cr, -20, -30, 40, 60, 5);
    shade_fill(cr, mix(pal::heather, pal::parchment, 0.2), mix(pal::heather, pal::indigo, 0.5), -20, -30, 20, 30, 1.6);
    rounded_rect(cr, -15, -25, 30, 50, 3);
    ink_stroke(cr, 1, 0.8, pal::gold);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 16, 6);
    cairo_rotate(cr, 0.15);
    cairo_scale(cr, 0.6, 1);
    rounded_rect(cr, -20, -30, 40, 60, 5);
    shade_fill(cr, rgb(0xFFFFFF), pal::card_cream, -20, -30, 20, 30, 2.0);
    cairo_restore(cr);
    paint_suit(cr, Suit::heart, 16, 6, 18);
    // Round arrow over both.
    cairo_arc(cr, 0, 0, 46, kPi * 1.1, kPi * 1.85);
    ink_stroke(cr, 7, 0.9);
    cairo_arc(cr, 0, 0, 46, kPi * 1.1, kPi * 1.85);
    ink_stroke(cr, 3.5, 1, pal::gold_light);
    const double a = kPi * 1.85, x = 46 * std::cos(a), y = 46 * std::sin(a);
    cairo_move_to(cr, x + 10, y - 4);
    cairo_line_to(cr, x - 2, y + 12);
    cairo_line_to(cr, x - 10, y - 6);
    cairo_close_path(cr);
    gild_path(cr, x - 10, y - 6, 20, 18, 1.4);
    cairo_new_path(cr);
}

// Max bonus: three stars climbing on a rising gold arrow.
void draw_maxbonus(cairo_t* cr, const Frame& f)
{
    to_card(cr, f);
    special_body(cr, mix(pal::gold_dark, pal::ember, 0.4), mix(pal::gold_dark, pal::ink, 0.55), 805);
    cairo_move_to(cr, -44, 60);
    cairo_line_to(cr, 22, -6);
    cairo_line_to(cr, 12, -16);
    cairo_line_to(cr, 42, -26);
    cairo_line_to(cr, 32, 4);
    cairo_line_to(cr, 22, -6);
    cairo_line_to(cr, -44, 60);
    cairo_close_path(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, -46, 56);
    cairo_line_to(cr, 18, -8);
    ink_stroke(cr, 10, 0.9);
    cairo_move_to(cr, -46, 56);
    cairo_line_to(cr, 18, -8);
    ink_stroke(cr, 5, 1, pal::gold_light);
    cairo_move_to(cr, 10, -18);
    cairo_line_to(cr, 40, -28);
    cairo_line_to(cr, 30, 2);
    cairo_close_path(cr);
    gild_path(cr, 10, -28, 30, 30, 1.6);
    cairo_new_path(cr);
    const std::array<std::array<double, 3>, 3> stars = {{{-30, 8, 12}, {-8, -30, 15}, {26, -62, 18}}};
    for (const auto& [x, y, r] : stars) {
        star_path(cr, x, y, r);
        gild_path(cr, x - r, y - r, 2 * r, 2 * r, 1.6);
        cairo_new_path(cr);
    }
    twinkle(cr, 40, 40, 6, 0.9);
}

// Sudden strike: a lightning bolt out of a dark cloud.
void draw_suddenstrike(cairo_t* cr, const Frame& f)
{
    to_card(cr, f);
    special_body(cr, mix(pal::indigo, pal::heather, 0.5), mix(pal::indigo, rgb(0x000000), 0.3), 806);
    cairo_move_to(cr, 4, -30);
    cairo_line_to(cr, -18, 18);
    cairo_line_to(cr, 0, 16);
    cairo_line_to(cr, -12, 70);
    cairo_line_to(cr, 26, 6);
    cairo_line_to(cr, 8, 8);
    cairo_line_to(cr, 22, -30);
    cairo_close_path(cr);
    Pattern bolt(cairo_pattern_create_linear(0, -30, 0, 70));
    add_stop(bolt.get(), 0, rgb(0xFFF4C8));
    add_stop(bolt.get(), 0.5, pal::gold_light);
    add_stop(bolt.get(), 1, pal::amber);
    cairo_set_source(cr, bolt.get());
    cairo_fill_preserve(cr);
    ink_stroke(cr, 2.0);
    static constexpr std::array<Puff, 5> cloud = {{{-24, -44, 16}, {0, -54, 20}, {24, -44, 16}, {-10, -34, 14}, {14, -34, 14}}};
    puff_cloud(cr, cloud, mix(pal::stone, pal::mist, 0.4), mix(pal::stone, pal::indigo, 0.6), 1.6);
    twinkle(cr, -12, 70, 8, 1);
}

// Joker: a jester's cap with three points and bells, over a smiling mask.
void draw_joker(cairo_t* cr, const Frame& f)
{
    to_card(cr, f);
    special_body(cr, mix(pal::heather, pal::ember, 0.2), mix(pal::heather, pal::indigo, 0.6), 807);
    const std::array<Rgb, 3> cloth = {pal::suit_red, mix(pal::teal, pal::mist, 0.2), pal::gold};
    const std::array<std::array<double, 4>, 3> tips = {{{-46, -36, -20, 0}, {0, -70, -6, 6}, {46, -36, 20, 0}}};
    for (int i = 0; i < 3; ++i) {
        const auto& [tx, ty, bx0, bx1] = tips[static_cast<std::size_t>(i)];
        cairo_move_to(cr, bx0 - 8, 6);
        cairo_curve_to(cr, bx0 - 10, -20, tx * 0.6, ty * 0.8, tx, ty);
        cairo_curve_to(cr, tx * 0.4, ty * 0.5, bx1 + 12, -14, bx1 + 8, 6);
        cairo_close_path(cr);
        shade_fill(cr, mix(cloth[static_cast<std::size_t>(i)], rgb(0xFFFFFF), 0.2),
                   mix(cloth[static_cast<std::size_t>(i)], pal::ink, 0.4), tx, ty, 0, 6, 1.6);
        circle(cr, tx, ty, 6);
        gild_path(cr, tx - 6, ty - 6, 12, 12, 1.3);
        cairo_new_path(cr);
    }
    rounded_rect(cr, -34, 0, 68, 12, 5);
    gild_path(cr, -34, 0, 68, 12, 1.5);
    cairo_new_path(cr);
    // The mask.
    cairo_move_to(cr, -30, 18);
    cairo_curve_to(cr, -30, 60, 30, 60, 30, 18);
    cairo_close_path(cr);
    shade_fill(cr, rgb(0xFFFFFF), pal::parchment_deep, -30, 18, 30, 50, 1.6);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, side * 16 - 7, 28);
        cairo_curve_to(cr, side * 16 - 3, 23, side * 16 + 3, 23, side * 16 + 7, 28);
        ink_stroke(cr, 2.2);
    }
    cairo_move_to(cr, -14, 38);
    cairo_curve_to(cr, -6, 48, 6, 48, 14, 38);
    ink_stroke(cr, 2.2);
    for (int side = -1; side <= 1; side += 2) {
        circle(cr, side * 22, 38, 3.5);
        fill_rgb(cr, pal::suit_red, 0.4);
    }
    twinkle(cr, -40, 60, 5, 0.8);
    twinkle(cr, 40, 60, 5, 0.8);
}

// Random extra: a tumbling die, its top face a question of pips.
void draw_randomextra(cairo_t* cr, const Frame& f)
{
    to_card(cr, f);
    special_body(cr, mix(pal::moor, pal::gold, 0.25), mix(pal::moor, pal::indigo, 0.6), 808);
    cairo_save(cr);
    cairo_rotate(cr, 0.2);
    // Top, left and right faces of a cube.
    cairo_move_to(cr, 0, -40);
    cairo_line_to(cr, 36, -22);
    cairo_line_to(cr, 0, -4);
    cairo_line_to(cr, -36, -22);
    cairo_close_path(cr);
    shade_fill(cr, rgb(0xFFFFFF), pal::card_cream, -36, -40, 36, -4, 1.8);
    cairo_move_to(cr, -36, -22);
    cairo_line_to(cr, 0, -4);
    cairo_line_to(cr, 0, 38);
    cairo_line_to(cr, -36, 20);
    cairo_close_path(cr);
    shade_fill(cr, pal::card_cream, pal::parchment_deep, -36, -22, 0, 38, 1.8);
    cairo_move_to(cr, 36, -22);
    cairo_line_to(cr, 0, -4);
    cairo_line_to(cr, 0, 38);
    cairo_line_to(cr, 36, 20);
    cairo_close_path(cr);
    shade_fill(cr, pal::parchment_deep, pal::parchment_shadow, 0, -22, 36, 38, 1.8);
    auto pip = [&](double x, double y, Rgb c) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 1, 0.6);
        circle(cr, 0, 0, 4);
        cairo_restore(cr);
        fill_rgb(cr, c);
    };
    pip(0, -22, pal::suit_red);
    for (const auto& [x, y] : std::array<std::array<double, 2>, 3>{{{-26, -6}, {-18, 8}, {-10, 22}}}) pip(x, y, pal::suit_black);
    for (const auto& [x, y] : std::array<std::array<double, 2>, 4>{{{10, 0}, {26, -8}, {10, 22}, {26, 14}}}) pip(x, y, pal::suit_black);
    cairo_restore(cr);
    twinkle(cr, 40, -56, 7, 1);
    twinkle(cr, -40, 52, 6, 0.9);
    twinkle(cr, 34, 58, 4, 0.8);
}

// Double suns: two suns side by side, one rising behind the other.
void sun(cairo_t* cr, double cx, double cy, double r)
{
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6 + 0.13;
        cairo_move_to(cr, cx + r * 1.15 * std::cos(a), cy + r * 1.15 * std::sin(a));
        cairo_line_to(cr, cx + r * 1.55 * std::cos(a), cy + r * 1.55 * std::sin(a));
    }
    ink_stroke(cr, 5, 0.9);
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6 + 0.13;
        cairo_move_to(cr, cx + r * 1.15 * std::cos(a), cy + r * 1.15 * std::sin(a));
        cairo_line_to(cr, cx + r * 1.55 * std::cos(a), cy + r * 1.55 * std::sin(a));
    }
    ink_stroke(cr, 2.5, 1, pal::gold_light);
    circle(cr, cx, cy, r);
    Pattern p(cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, 1, cx, cy, r));
    add_stop(p.get(), 0, rgb(0xFFF4C8));
    add_stop(p.get(), 0.6, pal::amber);
    add_stop(p.get(), 1, pal::ember);
    cairo_set_source(cr, p.get());
    cairo_fill_preserve(cr);
    ink_stroke(cr, 1.6);
    circle(cr, cx - r * 0.3, cy - r * 0.05, r * 0.08);
    circle(cr, cx + r * 0.3, cy - r * 0.05, r * 0.08);
    fill_rgb(cr, pal::ink);
    cairo_arc(cr, cx, cy + r * 0.1, r * 0.35, 0.2 * kPi, 0.8 * kPi);
    ink_stroke(cr, 1.4);
}

void draw_doublesuns(cairo_t* cr, const Frame& f)
{
    to_card(cr, f);
    special_body(cr, mix(pal::amber, pal::ember, 0.35), mix(pal::heather, pal::indigo, 0.4), 809);
    sun(cr, 14, -28, 22);
    sun(cr, -14, 30, 22);
}

// New stable: a fresh card coming down onto the stable's glowing place.
void draw_newstable(cairo_t* cr, const Frame& f)
{
    to_card(cr, f);
    special_body(cr, mix(pal::teal, pal::moor, 0.3), mix(pal::indigo, pal::teal, 0.4), 810);
    cairo_save(cr);
    cairo_scale(cr, 1, 0.35);
    circle(cr, 0, 150, 42);
    cairo_restore(cr);
    Pattern glow(cairo_pattern_create_radial(0, 52, 2, 0, 52, 42));
    add_stop(glow.get(), 0, pal::gold_light, 0.95);
    add_stop(glow.get(), 1, pal::amber, 0.1);
    cairo_set_source(cr, glow.get());
    cairo_fill(cr);
    rounded_rect(cr, -22, -32, 44, 64, 5);
    shade_fill(cr, rgb(0xFFFFFF), pal::card_cream, -22, -32, 22, 32, 2.0);
    paint_suit(cr, Suit::flame, 0, 0, 26);
    // Down arrow over it.
    cairo_move_to(cr, 0, -76);
    cairo_line_to(cr, 0, -44);
    ink_stroke(cr, 9, 0.9);
    cairo_move_to(cr, 0, -76);
    cairo_line_to(cr, 0, -44);
    ink_stroke(cr, 4.5, 1, pal::gold_light);
    cairo_move_to(cr, -12, -48);
    cairo_line_to(cr, 12, -48);
    cairo_line_to(cr, 0, -34);
    cairo_close_path(cr);
    gild_path(cr, -12, -48, 24, 14, 1.4);
    cairo_new_path(cr);
    twinkle(cr, -34, 50, 6, 1);
    twinkle(cr, 36, 44, 5, 0.9);
}

// ---------------------------------------------------------------------------
// Silhouettes for the hit tests: the small card's outline turned by n degrees
// (clockwise on screen) about the centre of a square that holds every turn, opaque
// inside and clear outside with no soft edge, so the collision masks are exact.

constexpr int kShadeSize = 234;  // the turned card's farthest corner is 116.7 px out

void draw_shade_of(cairo_t* cr, int degrees)
{
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_translate(cr, kShadeSize / 2.0, kShadeSize / 2.0);
    cairo_rotate(cr, degrees * kPi / 180);
    card_outline(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_fill(cr);
}

// Turned by the picture's variant in degrees.
void draw_shade(cairo_t* cr, const Frame& f)
{
    draw_shade_of(cr, f.variant);
}

// The shadow under a flying card, and the glow round a wild card taking off.
void draw_cardshadow(cairo_t* cr, const Frame& f)
{
    drop_shadow(
        cr, f.w, f.h,
        [&](cairo_t* c) {
            cairo_translate(c, f.w / 2.0, f.h / 2.0);
            card_outline(c);
            cairo_identity_matrix(c);
        },
        0, 0, 10, 0.5);
}

void draw_glow2(cairo_t* cr, const Frame& f)
{
    Surface layer = make_surface(f.w, f.h);
    {
        Cairo c(cairo_create(layer.get()));
        cairo_translate(c.get(), f.w / 2.0, f.h / 2.0);
        rounded_rect(c.get(), -74, -106, 148, 212, 16);
        set_colour(c.get(), pal::amber, 1);
        cairo_set_line_width(c.get(), 22);
        cairo_stroke(c.get());
    }
    blur(layer.get(), 14);
    cairo_set_source_surface(cr, layer.get(), 0, 0);
    cairo_paint(cr);
    // A bright inner rim where the card's edge will be.
    cairo_translate(cr, f.w / 2.0, f.h / 2.0);
    Surface rim = make_surface(f.w, f.h);
    {
        Cairo c(cairo_create(rim.get()));
        cairo_translate(c.get(), f.w / 2.0, f.h / 2.0);
        card_outline(c.get());
        set_colour(c.get(), mix(pal::amber, rgb(0xFFFFFF), 0.6), 1);
        cairo_set_line_width(c.get(), 6);
        cairo_stroke(c.get());
    }
    blur(rim.get(), 3);
    cairo_set_source_surface(cr, rim.get(), -f.w / 2.0, -f.h / 2.0);
    cairo_paint(cr);
}

// The end-drive mark over the top talon card while a streak of five or more runs:
// the card's edge glows like a lantern and a gold medallion on it shows an arrow
// leaving the talon for the stable, that is, draw now and bank the streak.
void draw_enddrive(cairo_t* cr, const Frame& f)
{
    to_card(cr, f);
    cairo_save(cr);
    card_outline(cr);
    cairo_clip(cr);
    for (int i = 0; i < 6; ++i) {
        rounded_rect(cr, -68 + i * 2.0, -100 + i * 2.0, 136 - i * 4.0, 200 - i * 4.0, std::max(2.0, 11 - i * 1.5));
        set_colour(cr, pal::amber, 0.55 - i * 0.08);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    Pattern wash(cairo_pattern_create_radial(0, 0, 10, 0, 0, 110));
    add_stop(wash.get(), 0, pal::amber, 0.35);
    add_stop(wash.get(), 1, pal::amber, 0.0);
    cairo_set_source(cr, wash.get());
    cairo_paint(cr);
    cairo_restore(cr);
    card_outline(cr);
    ink_stroke(cr, 2.4, 0.9, pal::gold_light);
    circle(cr, 0, 0, 38);
    gild_path(cr, -38, -38, 76, 76, 2.0);
    cairo_new_path(cr);
    circle(cr, 0, 0, 31);
    Pattern disc(cairo_pattern_create_radial(-8, -8, 2, 0, 0, 31));
    add_stop(disc.get(), 0, mix(pal::teal, pal::mist, 0.3));
    add_stop(disc.get(), 1, mix(pal::teal, pal::indigo, 0.6));
    cairo_set_source(cr, disc.get());
    cairo_fill_preserve(cr);
    ink_stroke(cr, 1.4);
    // Arrow with three speed strokes.
    cairo_move_to(cr, -16, -9);
    cairo_line_to(cr, 4, -9);
    cairo_line_to(cr, 4, -19);
    cairo_line_to(cr, 22, 0);
    cairo_line_to(cr, 4, 19);
    cairo_line_to(cr, 4, 9);
    cairo_line_to(cr, -16, 9);
    cairo_close_path(cr);
    gild_path(cr, -16, -19, 38, 38, 1.6);
    cairo_new_path(cr);
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, -26, i * 8.0);
        cairo_line_to(cr, -20, i * 8.0);
        ink_stroke(cr, 2.4, 1, pal::gold_light);
    }
    twinkle(cr, 28, -30, 6, 1);
    twinkle(cr, -30, 32, 5, 0.9);
}

// ---------------------------------------------------------------------------
// The table.

struct Named {
    const char* stem;
    DrawFn draw;
    int w = kSmallW, h = kSmallH;
    int variant = 0;
};

const std::vector<std::string>& face_names()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (int code = 0; code < 52; ++code) {
            const std::string stem = std::string(1, static_cast<char>('a' + code / 13)) + std::to_string(code % 13 + 1);
            v.push_back("solitaire/small/" + stem + ".png");
            v.push_back("solitaire/big/" + stem + ".png");
        }
        return v;
    }();
    return names;
}

const std::vector<std::string>& shade_names()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (int n = 0; n <= 180; ++n) v.push_back("solitaire/cardshades/" + std::to_string(n) + ".png");
        return v;
    }();
    return names;
}

const std::vector<Named>& sized_cards()
{
    static const std::vector<Named> cards = {
        {"back1", draw_back1},
        {"back2", draw_back2},
        {"back3", draw_back3},
        {"back4", draw_back4},
        {"wc2", draw_wild, kSmallW, kSmallH, 2},
        {"wc3", draw_wild, kSmallW, kSmallH, 3},
        {"wc4", draw_wild, kSmallW, kSmallH, 4},
        {"wc5", draw_wild, kSmallW, kSmallH, 5},
        {"wc6", draw_wild, kSmallW, kSmallH, 6},
        {"wc7", draw_wild, kSmallW, kSmallH, 7},
        {"wc8", draw_wild, kSmallW, kSmallH, 8},
        {"wc9", draw_wild, kSmallW, kSmallH, 9},
        {"ice", draw_ice_over, kOverW, kOverH},
        {"clouds", draw_clouds_over, kOverW, kOverH},
        {"stone1", draw_stone_over, kOverW, kOverH},
        {"stone2", draw_double_stone_over, kOverW, kOverH},
        {"antiice", draw_antiice},
        {"anticlouds", draw_anticlouds},
        {"antistone", draw_antistone},
        {"cash", draw_cash},
        {"cash2", draw_cash2},
        {"zombieslap", draw_zombieslap},
        {"shotgun", draw_shotgun},
        {"zombieblaster", draw_zombieblaster},
        {"turnallup", draw_turnallup},
        {"maxbonus", draw_maxbonus},
        {"suddenstrike", draw_suddenstrike},
        {"joker", draw_joker},
        {"randomextra", draw_randomextra},
        {"doublesuns", draw_doublesuns},
        {"newstable", draw_newstable},
    };
    return cards;
}

const std::vector<std::string>& sized_names()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const Named& n : sized_cards()) {
            v.push_back(std::string("solitaire/small/") + n.stem + ".png");
            v.push_back(std::string("solitaire/big/") + n.stem + ".png");
        }
        return v;
    }();
    return names;
}

}  // namespace

ProcGroup card_pictures()
{
    ProcGroup g{__FILE__, {}};
    // face_names() holds "small/..", "big/.." pairs per face.
    const auto& faces = face_names();
    for (int code = 0; code < 52; ++code)
        g.pictures.push_back(
            {.output = faces[2 * code], .w = kSmallW, .h = kSmallH, .draw = draw_face, .variant = code});
    for (int code = 0; code < 52; ++code)
        g.pictures.push_back(
            {.output = faces[2 * code + 1], .w = 2 * kSmallW, .h = 2 * kSmallH, .draw = draw_face, .variant = code});
    const auto& named = sized_cards();
    const auto& names = sized_names();
    for (std::size_t i = 0; i < named.size(); ++i) {
        const Named& n = named[i];
        g.pictures.push_back({.output = names[2 * i], .w = n.w, .h = n.h, .draw = n.draw, .variant = n.variant});
        g.pictures.push_back(
            {.output = names[2 * i + 1], .w = 2 * n.w, .h = 2 * n.h, .draw = n.draw, .variant = n.variant});
    }
    const auto& shades = shade_names();
    for (int degrees = 0; degrees <= 180; ++degrees)
        g.pictures.push_back(
            {.output = shades[degrees], .w = kShadeSize, .h = kShadeSize, .draw = draw_shade, .variant = degrees});
    g.pictures.push_back({.output = "solitaire/cardshadow.png", .w = 176, .h = 240, .draw = draw_cardshadow});
    g.pictures.push_back({.output = "solitaire/glow2.png", .w = 232, .h = 296, .draw = draw_glow2});
    g.pictures.push_back({.output = "solitaire/baseball.png", .w = 150, .h = 200, .draw = draw_baseball});
    g.pictures.push_back({.output = "solitaire/shotgun.png", .w = 240, .h = 180, .draw = draw_gun});
    g.pictures.push_back({.output = "solitaire/bullet.png", .w = 28, .h = 44, .draw = draw_bullet});
    g.pictures.push_back({.output = "solitaire/bowling.png", .w = 96, .h = 96, .draw = draw_bowling});
    g.pictures.push_back({.output = "game/enddrive.png", .w = kSmallW, .h = kSmallH, .draw = draw_enddrive});
    return g;
}

}  // namespace bake
