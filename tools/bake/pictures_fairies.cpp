// The fairies of the match-3 boards who want pieces: their five portraits, the speech
// bubbles they float in, the small bubbles each wanted piece sits in, the golden glow
// behind an entry that needs a match of four, and the flare over a fairy whose patience
// runs out.
//
// Every picture has its handle in the middle. The portrait (96 x 96) sits in the
// middle of its bubble, so the bubble's round body is centred on the picture and its
// tail reaches into the lower left corner; the middle of each bubble is kept calm
// (no rim, no glint, no grain) so the portrait and the pieces read on it. A bubble is
// a pale mist of parchment and glass: the board shows faintly through it, and its ink
// rim holds it together over any ground.
//
// The fairies are friendly moorland folk, head and shoulders with their wings, each
// told apart at 60 px by the shape of her hair and hat and wings as much as by colour:
//   1 heather hair falling long, a crown of flowers, butterfly wings;
//   2 an ember bob under an acorn cap, long dragonfly wings;
//   3 dark braids under a pointed leaf cap, leaf wings;
//   4 silver hair in a bun with a crescent, moth wings, a little lantern held up;
//   5 golden curls under a toadstool hat, small round wings.
// The same picture wanders across the board as a zombie fairy, tinted by the game.
//
// Light pictures (the glow and the flare) are coloured light fading to nothing at
// their edges: the flare is drawn with light blending, where any colour left at the
// edge would show as a square.
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>

#include "image.h"
#include "paint.h"
#include "pixel_field.h"
#include "procedural.h"

namespace bake {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr Rgb kWhite{1, 1, 1};





void ellipse(cairo_t* cr, double x, double y, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// ---------------------------------------------------------------------------
// Pixel by pixel, for the light pictures.


Px px(Rgb c, double a) { return {c.r, c.g, c.b, a}; }



// ---------------------------------------------------------------------------
// Painting in parts.

struct Tone {
    Rgb light, base, dark;   // the lit side, the body, the shade
};

// `shape` filled with a gradient lit from the upper left round (cx, cy), radius r,
// and inked (no ink for width 0).
void lit_part(cairo_t* cr, const PathFn& shape, const Tone& t, double cx, double cy, double r, double ink = 2.0,
              double alpha = 1.0) {
    Pattern g(cairo_pattern_create_radial(cx - 0.45 * r, cy - 0.5 * r, r * 0.05, cx - 0.1 * r, cy - 0.1 * r, r * 1.2));
    add_stop(g.get(), 0.0, t.light, alpha);
    add_stop(g.get(), 0.55, t.base, alpha);
    add_stop(g.get(), 1.0, t.dark, alpha);
    fill_with(cr, shape, g.get());
    if (ink > 0) {
        cairo_new_path(cr);
        shape(cr);
        ink_stroke(cr, ink);
    }
}

// Round blobs (curls, a bun) that join into one inked shape: all the outlines first,
// then all the fills over them, so that only the outer rim of the ink stays.
struct Blob {
    double x, y, r;
};

template <std::size_t N>
void blobs(cairo_t* cr, const std::array<Blob, N>& b, const Tone& t, double cx, double cy, double r, double ink) {
    const PathFn shape = [&](cairo_t* c) {
        for (const Blob& k : b) circle(c, k.x, k.y, k.r);
    };
    cairo_new_path(cr);
    shape(cr);
    ink_stroke(cr, 2 * ink);
    lit_part(cr, shape, t, cx, cy, r, 0);
}

// ---------------------------------------------------------------------------
// The fairies. 96 x 96: the face round (kFx, kFy), the shoulders at the bottom, the
// wings behind spreading to both sides; nothing closer than 5 px to the edge so the
// shadow stays inside.

constexpr double kFx = 47, kFy = 41;         // middle of the face
constexpr double kFrx = 16.5, kFry = 17.5;   // its half width and height

const Tone kSkinLight{mix(pal::card_cream, kWhite, 0.3), mix(pal::parchment, pal::ember, 0.12),
                      mix(pal::parchment_deep, pal::ember, 0.38)};
const Tone kSkinWarm{mix(pal::parchment, pal::ember, 0.16), mix(pal::parchment_deep, pal::ember, 0.34),
                     mix(pal::parchment_shadow, pal::ember, 0.5)};
const Tone kSkinDeep{mix(pal::parchment_shadow, pal::ember, 0.3), mix(pal::gold_dark, pal::ember, 0.22),
                     mix(pal::gold_dark, pal::ink, 0.5)};
const Tone kSkinTan{mix(pal::parchment, pal::amber, 0.3), mix(pal::parchment_deep, pal::gold, 0.45),
                    mix(pal::gold, pal::gold_dark, 0.55)};

Tone tone_of(Rgb c, double lift = 0.45, double sink = 0.45) {
    return {mix(c, kWhite, lift), c, mix(c, pal::ink, sink)};
}

enum class Wings { kButterfly, kDragonfly, kLeaf, kMoth, kRound };

struct Fairy {
    Tone skin;
    Tone hair;
    Tone dress;
    Rgb wing;   // tint of the wings
    Wings wings;
    std::uint32_t seed;
};

double side_x(int s, double dx) { return kFx + s * dx; }

// One wing pair: the path of both wings of side s (-1 left, +1 right).
void wing_path(cairo_t* cr, Wings kind, int s) {
    const auto X = [s](double dx) { return side_x(s, dx); };
    switch (kind) {
        case Wings::kButterfly:
            // A big rounded fore-wing up and out, a smaller hind-wing below.
            cairo_move_to(cr, X(8), 62);
            cairo_curve_to(cr, X(14), 44, X(22), 18, X(36), 14);
            cairo_curve_to(cr, X(44), 11, X(43.5), 26, X(40), 36);
            cairo_curve_to(cr, X(38), 46, X(26), 56, X(8), 62);
            cairo_close_path(cr);
            cairo_move_to(cr, X(8), 63);
            cairo_curve_to(cr, X(24), 60, X(38), 64, X(38), 74);
            cairo_curve_to(cr, X(38), 84, X(26), 86, X(20), 80);
            cairo_curve_to(cr, X(14), 74, X(10), 68, X(8), 63);
            cairo_close_path(cr);
            break;
        case Wings::kDragonfly:
            // Two long narrow blades each side, the upper one swept up.
            for (const auto& [ang, len, wid] :
                 {std::array<double, 3>{-0.55, 41, 8.5}, std::array<double, 3>{0.12, 35, 7.5}}) {
                cairo_save(cr);
                cairo_translate(cr, X(7), 62);
                cairo_scale(cr, s, 1);
                cairo_rotate(cr, ang);
                cairo_new_sub_path(cr);
                cairo_move_to(cr, 0, 0);
                cairo_curve_to(cr, len * 0.3, -wid, len * 0.8, -wid * 1.1, len, -wid * 0.2);
                cairo_curve_to(cr, len * 1.02, wid * 0.6, len * 0.6, wid * 0.9, 0, 0);
                cairo_close_path(cr);
                cairo_restore(cr);
            }
            break;
        case Wings::kLeaf:
            // Two pointed leaves each side.
            for (const auto& [ang, len, wid] :
                 {std::array<double, 3>{-0.78, 44, 13}, std::array<double, 3>{0.05, 36, 10}}) {
                cairo_save(cr);
                cairo_translate(cr, X(7), 62);
                cairo_scale(cr, s, 1);
                cairo_rotate(cr, ang);
                cairo_new_sub_path(cr);
                cairo_move_to(cr, 0, 0);
                cairo_curve_to(cr, len * 0.3, -wid, len * 0.75, -wid, len, 0);
                cairo_curve_to(cr, len * 0.75, wid, len * 0.3, wid, 0, 0);
                cairo_close_path(cr);
                cairo_restore(cr);
            }
            break;
        case Wings::kMoth:
            // A broad fore-wing with a squared outer edge and a round hind-wing.
            cairo_move_to(cr, X(8), 60);
            cairo_curve_to(cr, X(16), 40, X(28), 22, X(41), 17);
            cairo_curve_to(cr, X(41.5), 28, X(41.5), 42, X(39), 52);
            cairo_curve_to(cr, X(30), 58, X(18), 61, X(8), 60);
            cairo_close_path(cr);
            cairo_move_to(cr, X(8), 62);
            cairo_curve_to(cr, X(22), 60, X(36), 62, X(37), 72);
            cairo_curve_to(cr, X(38), 82, X(24), 86, X(16), 78);
            cairo_curve_to(cr, X(11), 72, X(9), 67, X(8), 62);
            cairo_close_path(cr);
            break;
        case Wings::kRound:
            // Small round wings like a bumblebee's, set high.
            circle(cr, X(31), 42, 13);
            circle(cr, X(30), 65, 9.5);
            break;
    }
}

void draw_wings(cairo_t* cr, const Frame& f, const Fairy& fy) {
    const bool moth = fy.wings == Wings::kMoth;
    const double a = moth ? 0.92 : 0.7;
    for (int s = -1; s <= 1; s += 2) {
        const PathFn shape = [&](cairo_t* c) { wing_path(c, fy.wings, s); };
        // Glass lit from the upper left: near white there, the tint further down.
        Pattern g(cairo_pattern_create_linear(0, 10, 30, 90));
        add_stop(g.get(), 0.0, mix(fy.wing, kWhite, 0.75), a);
        add_stop(g.get(), 0.5, mix(fy.wing, kWhite, 0.3), a * 0.85);
        add_stop(g.get(), 1.0, mix(fy.wing, pal::indigo, 0.25), a);
        fill_with(cr, shape, g.get());
        grain_in(cr, f, shape, 0.12, 5, fy.seed + s + 5);
        // Veins from the root, and a sheen.
        clip_to(cr, shape);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int i = 0; i < 5; ++i) {
            const double ang = -1.3 + i * 0.42;
            cairo_move_to(cr, side_x(s, 7), 62);
            cairo_curve_to(cr, side_x(s, 7 + 14 * std::cos(ang)), 62 + 14 * std::sin(ang) - 4,
                           side_x(s, 7 + 40 * std::cos(ang)), 62 + 40 * std::sin(ang),
                           side_x(s, 7 + 48 * std::cos(ang)), 62 + 48 * std::sin(ang));
        }
        set_colour(cr, mix(fy.wing, pal::ink, 0.5), moth ? 0.45 : 0.3);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
        if (moth) {
            // An eye on each fore-wing, and a darker edge.
            circle(cr, side_x(s, 30), 34, 5.2);
            set_colour(cr, mix(pal::heather, pal::indigo, 0.5), 0.9);
            cairo_fill(cr);
            circle(cr, side_x(s, 30), 34, 2.6);
            set_colour(cr, mix(pal::amber, kWhite, 0.3));
            cairo_fill(cr);
        }
        if (fy.wings == Wings::kRound) {
            circle(cr, side_x(s, 28), 39, 4);
            set_colour(cr, kWhite, 0.6);
            cairo_fill(cr);
        }
        cairo_restore(cr);
        cairo_new_path(cr);
        shape(cr);
        ink_stroke(cr, 1.8, 0.9);
    }
}

// The shoulders and the dress: a rounded bust with a neckline.
void bust_path(cairo_t* cr) {
    cairo_move_to(cr, kFx - 21, 86);
    cairo_curve_to(cr, kFx - 23.5, 86, kFx - 24, 84, kFx - 24, 82);
    cairo_curve_to(cr, kFx - 24, 74, kFx - 19, 68, kFx - 8, 67);
    cairo_line_to(cr, kFx + 8, 67);
    cairo_curve_to(cr, kFx + 19, 68, kFx + 24, 74, kFx + 24, 82);
    cairo_curve_to(cr, kFx + 24, 84, kFx + 23.5, 86, kFx + 21, 86);
    cairo_close_path(cr);
}

void neck_path(cairo_t* cr) { rounded_rect(cr, kFx - 5.5, kFy + 10, 11, 20, 4); }

void face_path(cairo_t* cr) {
    // Round brow, a softly pointed chin.
    cairo_move_to(cr, kFx, kFy + kFry);
    cairo_curve_to(cr, kFx - 9, kFy + kFry, kFx - kFrx, kFy + 8, kFx - kFrx, kFy - 1);
    cairo_curve_to(cr, kFx - kFrx, kFy - 12, kFx - 9, kFy - kFry, kFx, kFy - kFry);
    cairo_curve_to(cr, kFx + 9, kFy - kFry, kFx + kFrx, kFy - 12, kFx + kFrx, kFy - 1);
    cairo_curve_to(cr, kFx + kFrx, kFy + 8, kFx + 9, kFy + kFry, kFx, kFy + kFry);
    cairo_close_path(cr);
}

void ear_path(cairo_t* cr, int s) {
    // A pointed fairy ear, its tip up and out.
    cairo_move_to(cr, side_x(s, kFrx - 2), kFy - 2);
    cairo_curve_to(cr, side_x(s, kFrx + 4), kFy - 6, side_x(s, kFrx + 8), kFy - 11, side_x(s, kFrx + 10), kFy - 13);
    cairo_curve_to(cr, side_x(s, kFrx + 9), kFy - 4, side_x(s, kFrx + 4), kFy + 6, side_x(s, kFrx - 1), kFy + 6);
    cairo_close_path(cr);
}

void draw_body(cairo_t* cr, const Frame& f, const Fairy& fy) {
    lit_part(cr, bust_path, fy.dress, kFx - 4, 74, 26);
    grain_in(cr, f, bust_path, 0.15, 4, fy.seed + 11);
    // The neckline and a lace collar of parchment.
    cairo_move_to(cr, kFx - 11, 67.5);
    cairo_curve_to(cr, kFx - 8, 78, kFx + 8, 78, kFx + 11, 67.5);
    set_colour(cr, mix(pal::parchment, kWhite, 0.3));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    lit_part(cr, neck_path, fy.skin, kFx - 2, kFy + 18, 10, 1.6);
    // The chin's shade on the neck.
    ellipse(cr, kFx + 1, kFy + 17, 6, 3);
    set_colour(cr, fy.skin.dark, 0.6);
    cairo_fill(cr);
    for (int s = -1; s <= 1; s += 2)
        lit_part(
            cr, [s](cairo_t* c) { ear_path(c, s); }, fy.skin, side_x(s, kFrx + 3), kFy - 4, 10, 1.6);
    lit_part(cr, face_path, fy.skin, kFx, kFy, kFry, 2.0);
}

// Eyes, brows, cheeks and a smile: drawn bold enough to read at 60 px.
void draw_face(cairo_t* cr, const Fairy& fy) {
    for (int s = -1; s <= 1; s += 2) {
        const double ex = side_x(s, 6.5), ey = kFy + 2;
        // A blush below and outside each eye.
        Pattern blush(cairo_pattern_create_radial(ex + s * 2.5, ey + 7, 0, ex + s * 2.5, ey + 7, 5));
        add_stop(blush.get(), 0, mix(pal::ember, pal::suit_red, 0.3), 0.45);
        add_stop(blush.get(), 1, mix(pal::ember, pal::suit_red, 0.3), 0);
        cairo_set_source(cr, blush.get());
        circle(cr, ex + s * 2.5, ey + 7, 5);
        cairo_fill(cr);
        ellipse(cr, ex, ey, 2.9, 3.8);
        set_colour(cr, pal::ink);
        cairo_fill(cr);
        circle(cr, ex - 0.9, ey - 1.4, 1.15);
        set_colour(cr, kWhite);
        cairo_fill(cr);
        circle(cr, ex + 0.9, ey + 1.5, 0.5);
        set_colour(cr, kWhite, 0.7);
        cairo_fill(cr);
        // A brow, arched kindly.
        cairo_move_to(cr, ex - 3, ey - 6.2 + (s > 0 ? 0.3 : 0));
        cairo_curve_to(cr, ex - 1, ey - 7.8, ex + 1, ey - 7.8, ex + 3, ey - 6.6);
        set_colour(cr, mix(fy.hair.dark, pal::ink, 0.4), 0.9);
        cairo_set_line_width(cr, 1.3);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    // A hint of a nose (its shade down-right) and the smile.
    cairo_move_to(cr, kFx + 0.5, kFy + 6);
    cairo_curve_to(cr, kFx + 1.8, kFy + 7, kFx + 1.5, kFy + 8.3, kFx, kFy + 8.5);
    set_colour(cr, fy.skin.dark, 0.9);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    cairo_move_to(cr, kFx - 4, kFy + 11);
    cairo_curve_to(cr, kFx - 2, kFy + 14, kFx + 2, kFy + 14, kFx + 4, kFy + 11);
    set_colour(cr, mix(pal::suit_red, pal::ink, 0.45));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

// A few strands and a band of sheen on hair, inside `shape`.
void hair_sheen(cairo_t* cr, const PathFn& shape, const Fairy& fy, double y) {
    clip_to(cr, shape);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, kFx - 16, y + 6);
    cairo_curve_to(cr, kFx - 10, y - 2, kFx - 2, y - 4, kFx + 6, y - 3);
    set_colour(cr, mix(fy.hair.light, kWhite, 0.4), 0.7);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
        const double x = kFx - 10 + i * 7;
        cairo_move_to(cr, x, y - 6);
        cairo_curve_to(cr, x + 3, y + 2, x + 2, y + 8, x + 5, y + 14);
    }
    set_colour(cr, fy.hair.dark, 0.55);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void smooth_shape(cairo_t* cr, std::span<const Pt> p, double tension = 1.0) {
    cairo_new_sub_path(cr);
    smooth_closed(cr, p, tension);
}

// A five-petalled flower at (x, y).
void flower(cairo_t* cr, double x, double y, double r, Rgb petal, double turn) {
    const PathFn petals = [&](cairo_t* c) {
        for (int i = 0; i < 5; ++i) {
            const double a = turn + i * 2 * kPi / 5;
            circle(c, x + 0.62 * r * std::cos(a), y + 0.62 * r * std::sin(a), 0.5 * r);
        }
    };
    cairo_new_path(cr);
    petals(cr);
    ink_stroke(cr, 2.4);
    lit_part(cr, petals, tone_of(petal, 0.55, 0.3), x, y, r, 0);
    circle(cr, x, y, 0.32 * r);
    set_colour(cr, pal::gold);
    cairo_fill_preserve(cr);
    ink_stroke(cr, 0.8, 0.7);
}

// --- 1: heather hair falling long, a crown of flowers, butterfly wings.

void hair1_back(cairo_t* cr) {
    static constexpr Pt p[] = {{47, 18}, {63, 21}, {70, 34}, {69, 50}, {74, 66}, {69, 79}, {58, 73},
                               {36, 73}, {25, 79}, {20, 66}, {25, 50}, {24, 34}, {31, 21}};
    smooth_shape(cr, p);
}

void hair1_front(cairo_t* cr) {
    static constexpr Pt p[] = {{29, 46}, {28, 31}, {35, 21}, {47, 18}, {59, 20}, {66, 29},
                               {67, 47}, {63, 39}, {58, 31}, {49, 29}, {41, 32}, {34, 37}};
    smooth_shape(cr, p);
}

void dress_up_1(cairo_t* cr, const Frame& f, const Fairy& fy) {
    (void)f;
    // Long locks over the shoulders, drawn after the body.
    const PathFn locks = [](cairo_t* c) {
        static constexpr Pt l[] = {{30, 50}, {28, 62}, {30, 74}, {25, 80}, {22, 68}, {25, 54}};
        static constexpr Pt r[] = {{64, 50}, {66, 62}, {64, 74}, {69, 80}, {72, 68}, {69, 54}};
        smooth_shape(c, l);
        smooth_shape(c, r);
    };
    lit_part(cr, locks, fy.hair, kFx, 60, 26, 1.8);
    lit_part(cr, hair1_front, fy.hair, kFx, 32, 20, 2.0);
    hair_sheen(cr, hair1_front, fy, 28);
    // The crown: flowers round the top of the head.
    const Rgb petals[] = {mix(pal::heather, kWhite, 0.55), pal::card_cream, mix(pal::amber, kWhite, 0.3),
                          mix(pal::heather, kWhite, 0.55), pal::card_cream};
    for (int i = 0; i < 5; ++i) {
        const double a = kPi * (1.12 + i * 0.19);
        flower(cr, kFx + 20 * std::cos(a), 37 + 19 * std::sin(a), 5.6, petals[i], i * 0.7);
    }
}

// --- 2: an ember bob under an acorn cap, dragonfly wings.

void hair2_back(cairo_t* cr) {
    static constexpr Pt p[] = {{47, 19}, {64, 24}, {69, 40}, {69, 57}, {60, 60},
                               {34, 60}, {25, 57}, {25, 40}, {30, 24}};
    smooth_shape(cr, p);
}

void hair2_front(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 28, 42);
    cairo_curve_to(cr, 27, 30, 34, 21, 47, 20);
    cairo_curve_to(cr, 60, 21, 67, 30, 66, 42);
    // The fringe, cut in little scallops from right to left.
    const double xs[] = {66, 60, 54, 48, 42, 36, 29};
    for (int i = 1; i < 7; ++i) {
        const double x0 = xs[i - 1], x1 = xs[i];
        const double y0 = i == 1 ? 42 : 34.5, y1 = i == 6 ? 42 : 34.5;
        cairo_curve_to(cr, x0 - 1, y0 - 5, x1 + 2, y1 - 6, x1, y1);
    }
    cairo_close_path(cr);
}

void acorn_cap(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 26, 29);
    cairo_curve_to(cr, 25, 14, 38, 7, 49, 7);
    cairo_curve_to(cr, 61, 7, 70, 15, 68, 27);
    cairo_curve_to(cr, 60, 23, 36, 23, 26, 29);
    cairo_close_path(cr);
}

void dress_up_2(cairo_t* cr, const Frame& f, const Fairy& fy) {
    lit_part(cr, hair2_front, fy.hair, kFx, 32, 20, 2.0);
    hair_sheen(cr, hair2_front, fy, 29);
    // The acorn cap, its scales cross-hatched, a stalk on top.
    cairo_move_to(cr, 49, 9);
    cairo_curve_to(cr, 50, 6, 53, 4.5, 56, 5);
    set_colour(cr, pal::ink);
    cairo_set_line_width(cr, 4.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    set_colour(cr, mix(pal::gold_dark, pal::gold, 0.4));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    const Tone cap{mix(pal::gold, pal::parchment, 0.35), mix(pal::gold_dark, pal::gold, 0.45),
                   mix(pal::gold_dark, pal::ink, 0.4)};
    lit_part(cr, acorn_cap, cap, 47, 18, 20, 0);
    grain_in(cr, f, acorn_cap, 0.3, 3, fy.seed + 21);
    clip_to(cr, acorn_cap);
    for (int i = -6; i <= 6; ++i) {
        cairo_move_to(cr, 47 + i * 5 - 14, 30);
        cairo_line_to(cr, 47 + i * 5 + 14, 4);
        cairo_move_to(cr, 47 + i * 5 + 14, 30);
        cairo_line_to(cr, 47 + i * 5 - 14, 4);
    }
    set_colour(cr, mix(pal::gold_dark, pal::ink, 0.5), 0.55);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    acorn_cap(cr);
    ink_stroke(cr, 2.0);
}

// --- 3: dark braids under a pointed leaf cap, leaf wings.

void hair3_back(cairo_t* cr) {
    static constexpr Pt p[] = {{47, 21}, {63, 25}, {67, 40}, {65, 52}, {29, 52}, {27, 40}, {31, 25}};
    smooth_shape(cr, p);
}

void hair3_front(cairo_t* cr) {
    static constexpr Pt p[] = {{29, 45}, {29, 31}, {37, 23}, {47, 21}, {57, 23}, {65, 31},
                               {65, 45}, {61, 35}, {53, 29}, {47, 28}, {41, 29}, {33, 35}};
    smooth_shape(cr, p);
}

void leaf_cap(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 27, 33);
    cairo_curve_to(cr, 25, 18, 40, 12, 52, 12);
    cairo_curve_to(cr, 60, 11, 67, 8, 73, 3);
    cairo_curve_to(cr, 74, 12, 72, 22, 67, 32);
    cairo_curve_to(cr, 58, 26, 38, 25, 27, 33);
    cairo_close_path(cr);
}

void dress_up_3(cairo_t* cr, const Frame& f, const Fairy& fy) {
    // The braids, a chain of plaits each side, tied with heather ribbons.
    for (int s = -1; s <= 1; s += 2) {
        std::array<Blob, 4> plait{};
        for (int i = 0; i < 4; ++i)
            plait[static_cast<std::size_t>(i)] = {side_x(s, 18 + i * 1.6), 53.0 + i * 7.5, 4.6 - i * 0.3};
        blobs(cr, plait, fy.hair, side_x(s, 20), 60, 14, 1.8);
        for (int i = 1; i < 4; ++i) {
            cairo_move_to(cr, side_x(s, 14.5 + i * 1.6), 49.5 + i * 7.5);
            cairo_curve_to(cr, side_x(s, 17 + i * 1.6), 52 + i * 7.5, side_x(s, 20 + i * 1.6), 52 + i * 7.5,
                           side_x(s, 22 + i * 1.6), 49.5 + i * 7.5);
        }
        set_colour(cr, fy.hair.dark);
        cairo_set_line_width(cr, 1.1);
        cairo_stroke(cr);
        const double rx = side_x(s, 23), ry = 79;
        const PathFn bow = [rx, ry](cairo_t* c) {
            ellipse(c, rx - 3.5, ry, 3.6, 2.4);
            ellipse(c, rx + 3.5, ry, 3.6, 2.4);
        };
        lit_part(cr, bow, tone_of(mix(pal::heather, kWhite, 0.25)), rx, ry, 6, 1.4);
    }
    lit_part(cr, hair3_front, fy.hair, kFx, 32, 20, 2.0);
    hair_sheen(cr, hair3_front, fy, 30);
    // The leaf cap: a green leaf curled over the head, its point swept up and right.
    const Rgb green = mix(pal::moor, bright(pal::moor), 0.35);
    lit_part(cr, leaf_cap, {mix(green, pal::gold_light, 0.5), green, mix(pal::moor, pal::teal, 0.6)}, 48, 20, 22, 0);
    grain_in(cr, f, leaf_cap, 0.18, 4, fy.seed + 31);
    clip_to(cr, leaf_cap);
    cairo_move_to(cr, 30, 30);
    cairo_curve_to(cr, 42, 19, 58, 17, 72, 5);
    for (int i = 0; i < 5; ++i) {
        const double x = 36 + i * 7, y = 24 - i * 2.6;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 2, y + 7);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x - 3, y - 6);
    }
    set_colour(cr, mix(pal::moor, pal::teal, 0.7), 0.7);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    leaf_cap(cr);
    ink_stroke(cr, 2.0);
}

// --- 4: silver hair in a bun with a crescent, moth wings, a little lantern.

void hair4_back(cairo_t* cr) {
    static constexpr Pt p[] = {{47, 20}, {63, 24}, {68, 40}, {66, 50}, {28, 50}, {26, 40}, {31, 24}};
    smooth_shape(cr, p);
}

void hair4_front(cairo_t* cr) {
    static constexpr Pt p[] = {{29, 43}, {29, 30}, {37, 22}, {47, 20}, {57, 22}, {65, 30},
                               {65, 43}, {61, 33}, {52, 27}, {42, 27}, {33, 33}};
    smooth_shape(cr, p);
}

void dress_up_4(cairo_t* cr, const Frame& f, const Fairy& fy) {
    (void)f;
    lit_part(cr, hair4_front, fy.hair, kFx, 32, 20, 2.0);
    hair_sheen(cr, hair4_front, fy, 28);
    // The crescent on her brow.
    const PathFn moon = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_arc(c, kFx, 26, 5, 0.2 * kPi, 1.8 * kPi);
        cairo_arc_negative(c, kFx + 3, 25, 4, 1.65 * kPi, 0.35 * kPi);
        cairo_close_path(c);
    };
    lit_part(cr, moon, {mix(pal::gold_light, kWhite, 0.5), pal::gold_light, pal::gold}, kFx, 26, 6, 1.3);
    // The lantern, held up on a hook at her right: a warm glow, gold cap, amber glass.
    const double lx = 77, ly = 78;
    soft_glow(cr, lx, ly, 15, pal::amber, 0.55, {0.35, 0.5, 0.7, 0.15});
    cairo_move_to(cr, lx, ly - 9);
    cairo_curve_to(cr, lx, ly - 15, lx - 7, ly - 18, lx - 11, ly - 16);
    set_colour(cr, pal::ink);
    cairo_set_line_width(cr, 3.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    set_colour(cr, pal::gold);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    const PathFn glass = [lx, ly](cairo_t* c) { rounded_rect(c, lx - 5.5, ly - 6, 11, 13, 3.5); };
    lit_part(cr, glass, {mix(pal::gold_light, kWhite, 0.6), pal::amber, pal::ember}, lx, ly, 7, 1.6);
    const PathFn caps = [lx, ly](cairo_t* c) {
        rounded_rect(c, lx - 5, ly - 10, 10, 4.5, 1.5);
        rounded_rect(c, lx - 4.5, ly + 6, 9, 3.5, 1.5);
    };
    lit_part(cr, caps, {pal::gold_light, pal::gold, pal::gold_dark}, lx, ly, 9, 1.4);
    // The hand that holds it.
    const PathFn hand = [lx, ly](cairo_t* c) { ellipse(c, lx - 12, ly - 15, 4.2, 3.6); };
    lit_part(cr, hand, fy.skin, lx - 12, ly - 15, 5, 1.5);
}

// --- 5: golden curls under a toadstool hat, small round wings.

constexpr std::array<Blob, 11> kCurlsBack = {{{28, 36, 8},
                                              {26, 48, 7.5},
                                              {30, 58, 7},
                                              {33, 25, 8.5},
                                              {42, 19, 8.5},
                                              {53, 19, 8.5},
                                              {62, 25, 8.5},
                                              {67, 36, 8},
                                              {68, 48, 7.5},
                                              {64, 58, 7},
                                              {47, 30, 12}}};

constexpr std::array<Blob, 5> kCurlsFront = {{{34, 31, 5}, {40.5, 29, 5}, {47, 28.5, 5}, {53.5, 29, 5}, {60, 31, 5}}};

void toadstool(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 20, 24);
    cairo_curve_to(cr, 20, 10, 34, 3, 48, 3);
    cairo_curve_to(cr, 62, 3, 76, 10, 75, 23);
    cairo_curve_to(cr, 62, 19, 32, 19, 20, 24);
    cairo_close_path(cr);
}

void dress_up_5(cairo_t* cr, const Frame& f, const Fairy& fy) {
    blobs(cr, kCurlsFront, fy.hair, kFx, 28, 14, 1.8);
    // The toadstool: red cap, cream spots, a band of gills under its brim.
    cairo_move_to(cr, 23, 24);
    cairo_curve_to(cr, 35, 28, 60, 28, 72, 23);
    set_colour(cr, pal::ink);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    set_colour(cr, pal::parchment_deep);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    const Tone red{mix(pal::ember, pal::parchment, 0.25), mix(pal::suit_red, pal::ember, 0.3),
                   mix(pal::suit_red, pal::ink, 0.45)};
    lit_part(cr, toadstool, red, 47, 14, 26, 0);
    grain_in(cr, f, toadstool, 0.12, 4, fy.seed + 51);
    clip_to(cr, toadstool);
    const Blob spots[] = {{34, 12, 3.4}, {48, 7.5, 3}, {61, 12, 3.6}, {42, 17, 2.2}, {71, 17, 2.5}, {26, 18, 2.4}};
    for (const Blob& b : spots) circle(cr, b.x, b.y, b.r);
    set_colour(cr, pal::card_cream);
    cairo_fill_preserve(cr);
    set_colour(cr, pal::parchment_shadow, 0.8);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    toadstool(cr);
    ink_stroke(cr, 2.0);
}

// ---------------------------------------------------------------------------

struct FairyArt {
    Fairy look;
    void (*hair_back)(cairo_t*);
    void (*dress_up)(cairo_t*, const Frame&, const Fairy&);
};

const FairyArt& fairy(int n) {
    static const FairyArt art[] = {
        {{kSkinLight, tone_of(mix(pal::heather, bright(pal::heather), 0.35), 0.4, 0.5),
          tone_of(mix(pal::moor, bright(pal::moor), 0.2), 0.35, 0.5), mix(pal::mist, bright(pal::indigo), 0.25),
          Wings::kButterfly, 9101},
         hair1_back,
         dress_up_1},
        {{kSkinWarm,
          {mix(pal::amber, pal::ember, 0.3), pal::ember, mix(pal::ember, pal::suit_red, 0.5)},
          tone_of(mix(pal::heather, kWhite, 0.1), 0.4, 0.5),
          mix(pal::mist, bright(pal::teal), 0.35),
          Wings::kDragonfly,
          9102},
         hair2_back,
         dress_up_2},
        {{kSkinDeep,
          {mix(pal::gold_dark, pal::ink, 0.35), mix(pal::ink, pal::indigo, 0.2), mix(pal::ink, pal::suit_black, 0.6)},
          {mix(pal::amber, kWhite, 0.3), mix(pal::amber, pal::ember, 0.35), mix(pal::ember, pal::gold_dark, 0.5)},
          mix(pal::moor, bright(pal::moor), 0.4),
          Wings::kLeaf,
          9103},
         hair3_back,
         dress_up_3},
        {{kSkinLight,
          {kWhite, mix(pal::mist, kWhite, 0.3), mix(pal::mist, pal::stone, 0.55)},
          tone_of(mix(pal::teal, bright(pal::teal), 0.25), 0.4, 0.5),
          mix(pal::mist, bright(pal::moor), 0.5),
          Wings::kMoth,
          9104},
         hair4_back,
         dress_up_4},
        {{kSkinTan,
          {mix(pal::gold_light, kWhite, 0.5), pal::gold_light, mix(pal::gold, pal::gold_dark, 0.4)},
          tone_of(mix(pal::indigo, bright(pal::indigo), 0.3), 0.4, 0.5),
          mix(pal::gold_light, pal::amber, 0.45),
          Wings::kRound,
          9105},
         [](cairo_t*) {},
         dress_up_5},
    };
    return art[std::clamp(n, 1, 5) - 1];
}

void draw_avatar(cairo_t* cr, const Frame& f) {
    const FairyArt& art = fairy(f.variant);
    const Fairy& fy = art.look;
    with_shadow(cr, f, 3, 4, 3, 0.4, [&](cairo_t* c) {
        draw_wings(c, f, fy);
        if (fy.wings == Wings::kRound) {
            blobs(c, kCurlsBack, fy.hair, kFx, 34, 24, 2.0);
        } else {
            lit_part(c, art.hair_back, fy.hair, kFx, 40, 26, 2.0);
        }
        if (fy.wings == Wings::kMoth) {
            // The bun, high at the back of her head.
            const PathFn bun = [](cairo_t* k) { circle(k, kFx + 1, 17, 8.5); };
            lit_part(c, bun, fy.hair, kFx + 1, 17, 9, 2.0);
            hair_sheen(c, bun, fy, 16);
        }
        draw_body(c, f, fy);
        draw_face(c, fy);
        art.dress_up(c, f, fy);
    });
}

// ---------------------------------------------------------------------------
// The bubbles.

struct BubbleShape {
    double cx, cy, rx, ry;
    bool tail;
};

// The body round the middle and, for a speech bubble, a tail curling out to the lower
// left.
void bubble_path(cairo_t* cr, const BubbleShape& b) {
    cairo_new_sub_path(cr);
    if (!b.tail) {
        ellipse(cr, b.cx, b.cy, b.rx, b.ry);
        return;
    }
    const double a0 = 0.62 * kPi, a1 = 0.84 * kPi;   // where the tail leaves the body
    const auto at = [&](double a) { return Pt{b.cx + b.rx * std::cos(a), b.cy + b.ry * std::sin(a)}; };
    cairo_save(cr);
    cairo_translate(cr, b.cx, b.cy);
    cairo_scale(cr, b.rx, b.ry);
    cairo_arc(cr, 0, 0, 1, a1, a0 + 2 * kPi);
    cairo_restore(cr);
    const Pt p0 = at(a0), p1 = at(a1);
    const Pt tip{b.cx - b.rx * 0.96, b.cy + b.ry * 1.12};
    cairo_curve_to(cr, p0.x - 4, p0.y + 8, tip.x + 12, tip.y, tip.x, tip.y);
    cairo_curve_to(cr, tip.x + 4, tip.y - 8, p1.x + 2, p1.y + 4, p1.x, p1.y);
    cairo_close_path(cr);
}

// A shadow cast down-right only outside `shape`: under a see-through body it would
// darken the middle.
void outer_shadow(cairo_t* cr, const Frame& f, const PathFn& shape, double dx, double dy, int radius, double opacity) {
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, f.w, f.h);
    shape(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    drop_shadow(cr, f.w, f.h, shape, dx, dy, radius, opacity);
    cairo_restore(cr);
}

// Parchment mist and glass: see-through in the middle, thicker towards the rim, the
// rim lit up-left and shaded down-right, a gold line inside the ink.
void paint_bubble(cairo_t* cr, const Frame& f, const BubbleShape& b, double middle_alpha, double rim_alpha,
                  std::uint32_t seed) {
    const PathFn shape = [&](cairo_t* c) { bubble_path(c, b); };
    const double r = std::max(b.rx, b.ry);
    outer_shadow(cr, f, shape, 4, 5, 4, 0.35);
    // The mist: calm and even over the middle, denser and warmer near the rim.
    clip_to(cr, shape);
    cairo_translate(cr, b.cx, b.cy);
    cairo_scale(cr, b.rx / r, b.ry / r);
    Pattern mist(cairo_pattern_create_radial(-0.2 * r, -0.25 * r, 0, 0, 0, r * 1.1));
    add_stop(mist.get(), 0.0, mix(pal::card_cream, pal::mist, 0.25), middle_alpha);
    add_stop(mist.get(), 0.55, mix(pal::parchment, pal::mist, 0.4), middle_alpha + 0.04);
    add_stop(mist.get(), 0.8, mix(pal::parchment, pal::mist, 0.3), (middle_alpha + rim_alpha) / 2);
    add_stop(mist.get(), 1.0, mix(pal::parchment_deep, pal::parchment_shadow, 0.3), rim_alpha);
    cairo_set_source(cr, mist.get());
    cairo_paint(cr);
    cairo_restore(cr);
    // Grain only in the band along the rim, so the middle stays calm.
    const PathFn band = [&](cairo_t* c) {
        bubble_path(c, b);
        ellipse(c, b.cx, b.cy, b.rx * 0.8, b.ry * 0.8);
    };
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    grain_in(cr, f, band, 0.25, 4, seed);
    cairo_restore(cr);
    // The glass rim: light up-left, shade down-right.
    clip_to(cr, shape);
    Pattern bevel(cairo_pattern_create_linear(b.cx - b.rx, b.cy - b.ry, b.cx + b.rx, b.cy + b.ry));
    add_stop(bevel.get(), 0.0, kWhite, 0.85);
    add_stop(bevel.get(), 0.42, kWhite, 0.1);
    add_stop(bevel.get(), 0.6, pal::parchment_shadow, 0.1);
    add_stop(bevel.get(), 1.0, mix(pal::parchment_shadow, pal::ink, 0.3), r > 40 ? 0.7 : 0.45);
    cairo_new_path(cr);
    bubble_path(cr, b);
    cairo_set_source(cr, bevel.get());
    cairo_set_line_width(cr, std::clamp(r * 0.17, 5.0, 10.0));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The glass catches the light in a curved streak up-left and a glint beside it.
    cairo_save(cr);
    cairo_translate(cr, b.cx, b.cy);
    cairo_scale(cr, b.rx, b.ry);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 0.83, 1.08 * kPi, 1.38 * kPi);
    cairo_restore(cr);
    set_colour(cr, kWhite, 0.75);
    cairo_set_line_width(cr, std::max(3.0, r * 0.06));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    const double ga = 1.45 * kPi;
    const double gx = b.cx + b.rx * 0.83 * std::cos(ga), gy = b.cy + b.ry * 0.83 * std::sin(ga);
    glint_path(cr, gx, gy, r * 0.09, r * 0.09, r * 0.015, 0.3);
    set_colour(cr, kWhite, 0.95);
    cairo_fill(cr);
    // Gold inside the ink.
    cairo_save(cr);
    cairo_translate(cr, b.cx, b.cy);
    cairo_scale(cr, (b.rx - 3.2) / b.rx, (b.ry - 3.2) / b.ry);
    cairo_translate(cr, -b.cx, -b.cy);
    cairo_new_path(cr);
    bubble_path(cr, b);
    cairo_restore(cr);
    set_colour(cr, pal::gold, 0.55);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    bubble_path(cr, b);
    ink_stroke(cr, r > 40 ? 3.0 : 2.4);
}

// The speech bubbles: round for one piece, wider for two, wider and taller for more.
void draw_orderbubble(cairo_t* cr, const Frame& f) {
    const double rx = f.variant == 1 ? 56 : f.variant == 2 ? 64 : 72;
    const double ry = f.variant == 3 ? 58 : 56;
    paint_bubble(cr, f, {f.w / 2.0, f.h / 2.0, rx, ry, true}, 0.64, 0.9, 9200 + static_cast<std::uint32_t>(f.variant));
}

// The small bubble a wanted piece sits in.
void draw_pofbubble(cairo_t* cr, const Frame& f) {
    paint_bubble(cr, f, {f.w / 2.0 - 1, f.h / 2.0 - 1, 25.5, 25.5, false}, 0.66, 0.88, 9210);
}

// Warm gold behind a small bubble whose entry needs a match of four: brightest in a
// ring just round the bubble's rim (radius 26 in the 64 px bubble), fading out well
// before the edge, with a soft shimmer of rays.
void draw_pofbubbleglow(cairo_t* cr, const Frame& f) {
    const double c = f.w / 2.0 - 1;
    field(cr, f.w, f.h, [&](double x, double y) {
        const double d = std::hypot(x - c, y - c), a = std::atan2(y - c, x - c);
        const double ring = d < 27 ? smooth(12, 27, d) : std::exp(-std::pow((d - 27) / 9.0, 2));
        const double rays = 0.85 + 0.15 * std::cos(12 * a) * smooth(27, 34, d);
        const double k = ring * rays * smooth(46, 36, d);
        const Rgb col = mix(pal::ember, mix(pal::gold_light, kWhite, 0.45), smooth(42, 26, d));
        return px(col, clamp01(k));
    });
}

// Sickly light over a fairy whose patience runs out: pale green-yellow at the heart,
// long green rays and short violet ones between them, wisps drifting in a violet
// haze; black at the edges.
void draw_zombieflare(cairo_t* cr, const Frame& f) {
    const double c = f.w / 2.0;
    const Rgb heart = mix(bright(pal::moor, 0.55), pal::gold_light, 0.35);
    const Rgb green = mix(bright(pal::moor, 0.15), pal::gold_light, 0.2);
    const Rgb violet = bright(pal::heather, 0.1);
    field(cr, f.w, f.h, [&](double x, double y) {
        const double dx = x - c, dy = y - c, d = std::hypot(dx, dy), a = std::atan2(dy, dx);
        const double wisp = fractal_noise(x, y, 14, 3, 9301);
        const double wob = 0.12 * std::sin(3 * a + 1.3);
        const double long_rays = std::pow(std::abs(std::cos(4 * (a + wob))), 8) * smooth(90, 12, d);
        const double short_rays = std::pow(std::abs(std::sin(4 * (a + wob))), 8) * smooth(62, 8, d);
        const double core = std::exp(-std::pow(d / 22, 2));
        const double haze = std::exp(-std::pow(d / 50, 2)) * (0.35 + 0.6 * wisp);
        const double lg = long_rays * (0.75 + 0.5 * wisp), lv = short_rays * 0.8 + haze;
        const double total = core + lg + lv + 1e-9;
        Rgb col = mix(mix(green, violet, lv / (lg + lv + 1e-9)), heart, core / total);
        col = mix(col, kWhite, 0.5 * smooth(0.7, 1.0, core));
        const double k = std::min(1.0, 1.1 * core + lg + 0.85 * lv) * smooth(94, 78, d);
        return px(col, clamp01(k));
    });
}

}   // namespace

ProcGroup fairy_pictures() {
    return {
        __FILE__,
        {
            {.output = "match3fairies/avatar1.png", .w = 96, .h = 96, .draw = draw_avatar, .variant = 1},
            {.output = "match3fairies/avatar2.png", .w = 96, .h = 96, .draw = draw_avatar, .variant = 2},
            {.output = "match3fairies/avatar3.png", .w = 96, .h = 96, .draw = draw_avatar, .variant = 3},
            {.output = "match3fairies/avatar4.png", .w = 96, .h = 96, .draw = draw_avatar, .variant = 4},
            {.output = "match3fairies/avatar5.png", .w = 96, .h = 96, .draw = draw_avatar, .variant = 5},
            {.output = "match3fairies/orderbubble1.png", .w = 150, .h = 150, .draw = draw_orderbubble, .variant = 1},
            {.output = "match3fairies/orderbubble2.png", .w = 170, .h = 150, .draw = draw_orderbubble, .variant = 2},
            {.output = "match3fairies/orderbubble3.png", .w = 190, .h = 160, .draw = draw_orderbubble, .variant = 3},
            {.output = "match3fairies/pofbubble.png", .w = 64, .h = 64, .draw = draw_pofbubble},
            {.output = "match3fairies/pofbubbleglow.png", .w = 96, .h = 96, .draw = draw_pofbubbleglow},
            {.output = "match3fairies/zombieflare.png", .w = 192, .h = 192, .draw = draw_zombieflare},
        }};
}

}   // namespace bake
