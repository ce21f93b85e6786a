// The match-3 board: the six pieces, the blocks, the three bombs and the four
// collectibles, the cell and what lies on it (sand, crust, oil, lava), the chains,
// the hint arrows and the bomb's blast.
//
// Every picture has its handle in the middle and is drawn centred on its cell;
// cells are 72 px apart. Items are 80 x 80 with the object about 62-64 px across,
// so that a piece fills its cell and the selected pair, scaled up to 1.2, still
// stays clear of its neighbours. Items stand a hair up-left of the middle to leave
// room for their shadow down-right.
//
// The pieces are charms from the witch's hut, and they differ in shape as well as
// in colour, so that they are told apart without colour (and in the 1200-wide
// window, where a piece is some 45 px across):
//   1 an ember-red heart, 2 a jade-green rune stone (square), 3 a blue drop,
//   4 an amber star, 5 a heather diamond, 6 a mist-white moon pearl (round).
// Without red-green vision the red, the green and the amber come out as one
// yellowish hue, told apart only by brightness; so the red is kept dark, the amber
// light, and the green between them and cooled towards teal. The blue is deep and
// the heather light for the same reason: the two would otherwise meet.
//
// The bombs are no charms: black iron with a burning fuse (four-bomb), a bundle of
// rockets (five-bomb) and a storm orb throwing lightning along its row and column
// (cascade). The collectibles are a golden acorn, an old key, a lantern and a
// sealed scroll.
//
// Light pictures (the cell glow and the lava's glow) are drawn with light blending:
// they are coloured light on black, nothing at all at their edges.
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "image.h"
#include "paint.h"
#include "pixel_field.h"
#include "procedural.h"

namespace bake {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr Rgb kWhite{1, 1, 1};

// ---------------------------------------------------------------------------
// Numbers and colours.



double ease_out(double t) {
    t = clamp01(t);
    return 1 - (1 - t) * (1 - t);
}


Rgb shaded(Rgb c, double k) { return {clamp01(c.r * k), clamp01(c.g * k), clamp01(c.b * k)}; }


// ---------------------------------------------------------------------------
// Pixel by pixel.


Px px(Rgb c, double a) { return {c.r, c.g, c.b, a}; }




// A rounded square's distance measure around (36, 36): 1 on the edge of a square
// of half side `half` whose corners are rounded by `p` (2 a circle, high a square),
// its rim wobbled by noise of `wobble`.
double blob(double x, double y, double half, double p, double wobble, std::uint32_t seed) {
    const double u = std::abs(x - 36) / half, v = std::abs(y - 36) / half;
    const double d = std::pow(std::pow(u, p) + std::pow(v, p), 1 / p);
    return d + (fractal_noise(x, y, 9, 3, seed) - 0.5) * wobble;
}

// Cells of a Voronoi pattern on a 72 px tile that wraps round (so neighbouring
// tiles join): `n` x `n` jittered seeds; F1 and F2 are the distances to the nearest
// and the second nearest seed, `id` the nearest seed's number and (sx, sy) where it
// lies.
struct Voronoi {
    double f1 = 1e9, f2 = 1e9, sx = 0, sy = 0;
    int id = 0;
};

Voronoi voronoi(double x, double y, int n, std::uint32_t seed) {
    const double cell = 72.0 / n;
    const int cx = static_cast<int>(std::floor(x / cell)), cy = static_cast<int>(std::floor(y / cell));
    Voronoi v;
    for (int j = cy - 2; j <= cy + 2; ++j)
        for (int i = cx - 2; i <= cx + 2; ++i) {
            const int wi = ((i % n) + n) % n, wj = ((j % n) + n) % n;
            const double px0 = (i + 0.15 + 0.7 * value_noise(wi * 7.3, wj * 3.1, seed)) * cell;
            const double py0 = (j + 0.15 + 0.7 * value_noise(wi * 2.9, wj * 5.7, seed + 1)) * cell;
            const double d = std::hypot(x - px0, y - py0);
            if (d < v.f1) {
                v.f2 = v.f1;
                v.f1 = d;
                v.id = wj * n + wi;
                v.sx = px0;
                v.sy = py0;
            } else if (d < v.f2) {
                v.f2 = d;
            }
        }
    return v;
}

// ---------------------------------------------------------------------------
// Lit bodies: the look shared by pieces, bombs and collectibles.

struct Tone {
    Rgb light, base, dark;   // the lit side, the body, the shade
};

// The drop shadow and the body: a radial gradient lit from the upper left, with a
// little grain.
void body(cairo_t* cr, const Frame& f, const PathFn& shape, const Tone& t, double cx, double cy, double r,
          std::uint32_t seed, double grain_strength = 0.1) {
    drop_shadow(cr, f.w, f.h, shape, 3, 4, 3, 0.45);
    Pattern g(cairo_pattern_create_radial(cx - 0.4 * r, cy - 0.45 * r, r * 0.05, cx - 0.1 * r, cy - 0.1 * r, r * 1.25));
    add_stop(g.get(), 0.0, t.light);
    add_stop(g.get(), 0.5, t.base);
    add_stop(g.get(), 1.0, t.dark);
    fill_with(cr, shape, g.get());
    if (grain_strength > 0) grain_in(cr, f, shape, grain_strength, 6, seed);
}

// The rim lit from the upper left and shaded down-right, inside `shape`.
void bevel(cairo_t* cr, const PathFn& shape, double cx, double cy, double r, double width, double light, double shade) {
    clip_to(cr, shape);
    Pattern p(cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r));
    add_stop(p.get(), 0.0, kWhite, light);
    add_stop(p.get(), 0.42, kWhite, 0);
    add_stop(p.get(), 0.58, pal::indigo, 0);
    add_stop(p.get(), 1.0, pal::indigo, shade);
    cairo_new_path(cr);
    shape(cr);
    cairo_set_source(cr, p.get());
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A soft gloss up-left inside `shape` and a sharp glint in it.
void gloss(cairo_t* cr, const PathFn& shape, double gx, double gy, double r, double alpha) {
    clip_to(cr, shape);
    Pattern p(cairo_pattern_create_radial(gx, gy, 0, gx, gy, r));
    add_stop(p.get(), 0.0, kWhite, alpha);
    add_stop(p.get(), 0.55, kWhite, alpha * 0.35);
    add_stop(p.get(), 1.0, kWhite, 0);
    cairo_set_source(cr, p.get());
    cairo_paint(cr);
    cairo_restore(cr);
    glint_path(cr, gx, gy, r * 0.55, r * 0.55, r * 0.1, 0.3);
    set_colour(cr, kWhite, std::min(1.0, alpha + 0.25));
    cairo_fill(cr);
}

// Bevel, gloss and the ink rim: the last touches of a lit body.
void finish(cairo_t* cr, const PathFn& shape, double cx, double cy, double r, double gloss_alpha) {
    bevel(cr, shape, cx, cy, r, 7, 0.45, 0.5);
    gloss(cr, shape, cx - 0.42 * r, cy - 0.45 * r, r * 0.42, gloss_alpha);
    cairo_new_path(cr);
    shape(cr);
    ink_stroke(cr, 2.6);
}

// ---------------------------------------------------------------------------
// The six pieces. They share a middle (kCx, kCy) and a size kR (half of 62 px).

constexpr double kCx = 39.5, kCy = 39.5, kR = 31;

// 1: an ember-red heart, kept dark.
void heart_path(cairo_t* cr) {
    const double cx = kCx, cy = kCy + 1, r = kR;
    cairo_move_to(cr, cx, cy + 0.98 * r);
    cairo_curve_to(cr, cx - 0.25 * r, cy + 0.6 * r, cx - r, cy + 0.2 * r, cx - r, cy - 0.32 * r);
    cairo_curve_to(cr, cx - r, cy - 0.84 * r, cx - 0.36 * r, cy - 1.06 * r, cx, cy - 0.5 * r);
    cairo_curve_to(cr, cx + 0.36 * r, cy - 1.06 * r, cx + r, cy - 0.84 * r, cx + r, cy - 0.32 * r);
    cairo_curve_to(cr, cx + r, cy + 0.2 * r, cx + 0.25 * r, cy + 0.6 * r, cx, cy + 0.98 * r);
    cairo_close_path(cr);
}

void draw_heart(cairo_t* cr, const Frame& f) {
    const Tone t{mix(pal::ember, pal::suit_red, 0.6), mix(pal::suit_red, pal::ink, 0.28),
                 mix(pal::suit_red, pal::ink, 0.7)};
    body(cr, f, heart_path, t, kCx, kCy, kR, 7101);
    // The cut: a lighter inner heart (the table) and the crease down its middle.
    clip_to(cr, heart_path);
    cairo_save(cr);
    cairo_translate(cr, kCx, kCy + 1);
    cairo_scale(cr, 0.55, 0.55);
    cairo_translate(cr, -kCx, -kCy);
    heart_path(cr);
    cairo_restore(cr);
    set_colour(cr, mix(pal::suit_red, pal::ember, 0.5), 0.45);
    cairo_fill_preserve(cr);
    set_colour(cr, mix(pal::suit_red, pal::ink, 0.5), 0.5);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_move_to(cr, kCx, kCy - 0.45 * kR);
    cairo_line_to(cr, kCx, kCy + 0.85 * kR);
    set_colour(cr, mix(pal::suit_red, pal::ink, 0.5), 0.35);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_restore(cr);
    finish(cr, heart_path, kCx, kCy, kR, 0.7);
}

// 2: a jade-green rune stone, square, with a glowing carved rune.
void rune_stone_path(cairo_t* cr) { rounded_rect(cr, kCx - 30.5, kCy - 30.5, 61, 61, 8); }

void draw_rune_stone(cairo_t* cr, const Frame& f) {
    const Rgb green = mix(pal::moor, bright(pal::teal), 0.52);
    const Tone t{mix(green, pal::gold_light, 0.45), green, mix(pal::moor, pal::teal, 0.55)};
    body(cr, f, rune_stone_path, t, kCx, kCy, kR, 7102, 0.2);
    // The rune: a stem with two arms raised, cut into the stone; the groove is in
    // shade, its lower lip catches the light, and it glows faintly.
    auto rune = [](cairo_t* c, double dx, double dy) {
        cairo_new_path(c);
        cairo_move_to(c, kCx + dx, kCy - 16 + dy);
        cairo_line_to(c, kCx + dx, kCy + 17 + dy);
        cairo_move_to(c, kCx - 12 + dx, kCy - 14 + dy);
        cairo_line_to(c, kCx + dx, kCy - 1 + dy);
        cairo_line_to(c, kCx + 12 + dx, kCy - 14 + dy);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    rune(cr, 1, 1);
    set_colour(cr, mix(green, pal::gold_light, 0.6), 0.8);
    cairo_set_line_width(cr, 5.5);
    cairo_stroke(cr);
    rune(cr, 0, 0);
    set_colour(cr, mix(pal::moor, pal::ink, 0.65));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    rune(cr, 0, 0);
    set_colour(cr, mix(pal::gold_light, bright(pal::moor), 0.5), 0.85);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    finish(cr, rune_stone_path, kCx, kCy, kR, 0.45);
}

// 3: a blue drop, pointed at the top.
void drop_path(cairo_t* cr) {
    const double cx = kCx, cy = kCy + 1, r = kR;
    const double w = 0.74 * r, by = cy + 0.27 * r;
    cairo_move_to(cr, cx, cy - 1.0 * r);
    cairo_curve_to(cr, cx + 0.18 * r, cy - 0.62 * r, cx + w, cy - 0.2 * r, cx + w, by);
    cairo_arc(cr, cx, by, w, 0, kPi);
    cairo_curve_to(cr, cx - w, cy - 0.2 * r, cx - 0.18 * r, cy - 0.62 * r, cx, cy - 1.0 * r);
    cairo_close_path(cr);
}

void draw_drop(cairo_t* cr, const Frame& f) {
    const Rgb blue = mix(pal::indigo, bright(pal::indigo), 0.27);
    const Tone t{bright(pal::indigo, 0.2), blue, mix(pal::indigo, pal::suit_black, 0.3)};
    body(cr, f, drop_path, t, kCx, kCy + 6, kR, 7103, 0.06);
    // Light through the glass gathers in the lower right.
    clip_to(cr, drop_path);
    cairo_new_path(cr);
    cairo_arc(cr, kCx + 2, kCy + 9, 17, 0.05 * kPi, 0.75 * kPi);
    cairo_arc_negative(cr, kCx - 2, kCy + 4, 17, 0.7 * kPi, 0.1 * kPi);
    cairo_close_path(cr);
    set_colour(cr, bright(pal::teal, 0.5), 0.45);
    cairo_fill(cr);
    cairo_restore(cr);
    finish(cr, drop_path, kCx, kCy + 5, kR, 0.8);
}

// 4: a lantern-amber star.
void star_shape(cairo_t* cr) { star_path(cr, kCx, kCy + 3, 33, 0.5); }

void draw_star(cairo_t* cr, const Frame& f) {
    const Tone t{mix(pal::gold_light, kWhite, 0.5), mix(pal::gold_light, pal::amber, 0.35),
                 mix(pal::gold, pal::ember, 0.35)};
    body(cr, f, star_shape, t, kCx, kCy, kR, 7104, 0.08);
    // Each point is cut in two faces: the one towards the light lit, the other in
    // shade.
    clip_to(cr, star_shape);
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 5; ++i) {
            const double a = -kPi / 2 + i * 2 * kPi / 5;
            cairo_move_to(cr, kCx, kCy + 3);
            cairo_line_to(cr, kCx + 33 * std::cos(a), kCy + 3 + 33 * std::sin(a));
            cairo_line_to(cr, kCx + 16.5 * std::cos(a + side * kPi / 5), kCy + 3 + 16.5 * std::sin(a + side * kPi / 5));
            cairo_close_path(cr);
        }
        if (side < 0) set_colour(cr, mix(pal::gold_light, kWhite, 0.5), 0.3);
        else set_colour(cr, pal::ember, 0.25);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    finish(cr, star_shape, kCx, kCy, kR, 0.55);
}

// 5: a heather diamond, cut with a table and four facets.
void diamond_path(cairo_t* cr) {
    cairo_move_to(cr, kCx, kCy - 31);
    cairo_line_to(cr, kCx + 28, kCy);
    cairo_line_to(cr, kCx, kCy + 31);
    cairo_line_to(cr, kCx - 28, kCy);
    cairo_close_path(cr);
}

void draw_diamond(cairo_t* cr, const Frame& f) {
    const Rgb heather = bright(pal::heather);
    const Tone t{mix(bright(pal::heather), kWhite, 0.55), heather, mix(pal::heather, bright(pal::heather), 0.35)};
    body(cr, f, diamond_path, t, kCx, kCy, kR, 7105, 0.06);
    // Facets between the outline and the table (a smaller diamond): the two facing
    // the light lighter, the two away from it darker.
    const double k = 0.45;
    const Pt outer[4] = {{kCx, kCy - 31}, {kCx + 28, kCy}, {kCx, kCy + 31}, {kCx - 28, kCy}};
    Pt inner[4];
    for (int i = 0; i < 4; ++i) inner[i] = {kCx + (outer[i].x - kCx) * k, kCy + (outer[i].y - kCy) * k};
    const double shade[4] = {-0.22, 0.25, 0.35, -0.3};   // facets up-right, down-right, down-left, up-left
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        cairo_move_to(cr, outer[i].x, outer[i].y);
        cairo_line_to(cr, outer[j].x, outer[j].y);
        cairo_line_to(cr, inner[j].x, inner[j].y);
        cairo_line_to(cr, inner[i].x, inner[i].y);
        cairo_close_path(cr);
        if (shade[i] < 0) set_colour(cr, kWhite, -shade[i]);
        else set_colour(cr, mix(pal::heather, pal::indigo, 0.6), shade[i]);
        cairo_fill(cr);
    }
    cairo_move_to(cr, inner[0].x, inner[0].y);
    for (int i = 1; i < 4; ++i) cairo_line_to(cr, inner[i].x, inner[i].y);
    cairo_close_path(cr);
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, inner[i].x, inner[i].y);
        cairo_line_to(cr, outer[i].x, outer[i].y);
    }
    set_colour(cr, mix(pal::heather, pal::indigo, 0.5), 0.55);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    finish(cr, diamond_path, kCx, kCy, kR, 0.6);
}

// 6: a mist-white moon pearl with a teal crescent and a teal sheen.
void pearl_path(cairo_t* cr) { circle(cr, kCx, kCy, 29); }

void draw_pearl(cairo_t* cr, const Frame& f) {
    const Tone t{kWhite, mix(pal::mist, kWhite, 0.8), mix(pal::mist, pal::teal, 0.18)};
    body(cr, f, pearl_path, t, kCx, kCy, kR, 7106, 0.05);
    clip_to(cr, pearl_path);
    // Sheen round the shaded rim.
    Pattern sheen(cairo_pattern_create_radial(kCx, kCy, 18, kCx, kCy, 31));
    add_stop(sheen.get(), 0.0, bright(pal::teal, 0.35), 0);
    add_stop(sheen.get(), 1.0, bright(pal::teal, 0.35), 0.22);
    cairo_set_source(cr, sheen.get());
    cairo_paint(cr);
    // The crescent moon, inlaid: a disc with a disc of its size cut away up-right,
    // its edges drawn inside it.
    cairo_save(cr);
    circle(cr, kCx - 1.5, kCy + 1.5, 15);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, f.w, f.h);
    circle(cr, kCx + 5.5, kCy - 5, 15);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    Pattern moon(cairo_pattern_create_linear(kCx - 14, kCy - 10, kCx + 10, kCy + 16));
    add_stop(moon.get(), 0.0, mix(pal::teal, bright(pal::teal, 0.3), 0.75));
    add_stop(moon.get(), 1.0, mix(pal::teal, bright(pal::teal), 0.4));
    cairo_set_source(cr, moon.get());
    cairo_paint(cr);
    circle(cr, kCx - 1.5, kCy + 1.5, 15);
    circle(cr, kCx + 5.5, kCy - 5, 15);
    set_colour(cr, pal::teal, 0.8);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_restore(cr);
    finish(cr, pearl_path, kCx, kCy, kR, 0.85);
}

// ---------------------------------------------------------------------------
// Blocks.

// A block of hewn stone, a little rough at its edges, cracked and chiselled.
void stone_path(cairo_t* cr) {
    constexpr std::array<Pt, 12> p = {{{8, 10},
                                       {26, 7},
                                       {52, 8},
                                       {70, 9},
                                       {72, 28},
                                       {71, 50},
                                       {70, 70},
                                       {50, 71},
                                       {28, 72},
                                       {9, 70},
                                       {7, 48},
                                       {8, 26}}};
    cairo_move_to(cr, p[0].x, p[0].y);
    for (std::size_t i = 1; i < p.size(); ++i) cairo_line_to(cr, p[i].x, p[i].y);
    cairo_close_path(cr);
}

void draw_stone(cairo_t* cr, const Frame& f) {
    const Tone t{mix(pal::stone, pal::mist, 0.55), pal::stone, mix(pal::stone, pal::indigo, 0.6)};
    drop_shadow(cr, f.w, f.h, stone_path, 3, 4, 3, 0.5);
    Pattern g(cairo_pattern_create_linear(10, 8, 66, 72));
    add_stop(g.get(), 0.0, t.light);
    add_stop(g.get(), 0.45, t.base);
    add_stop(g.get(), 1.0, t.dark);
    fill_with(cr, stone_path, g.get());
    grain_in(cr, f, stone_path, 0.45, 6, 7201);
    clip_to(cr, stone_path);
    // The chamfer: a lit face along the top and left, a shaded one along the bottom
    // and right.
    cairo_move_to(cr, 4, 4);
    cairo_line_to(cr, 76, 4);
    cairo_line_to(cr, 64, 16);
    cairo_line_to(cr, 16, 16);
    cairo_line_to(cr, 16, 64);
    cairo_line_to(cr, 4, 76);
    cairo_close_path(cr);
    set_colour(cr, kWhite, 0.16);
    cairo_fill(cr);
    cairo_move_to(cr, 76, 4);
    cairo_line_to(cr, 76, 76);
    cairo_line_to(cr, 4, 76);
    cairo_line_to(cr, 16, 64);
    cairo_line_to(cr, 64, 64);
    cairo_line_to(cr, 64, 16);
    cairo_close_path(cr);
    set_colour(cr, pal::indigo, 0.25);
    cairo_fill(cr);
    cairo_rectangle(cr, 16, 16, 48, 48);
    set_colour(cr, pal::ink, 0.35);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Chisel marks on the face.
    for (int i = 0; i < 7; ++i) {
        const double x = 22 + 34 * value_noise(i * 2.3, 0.5, 7202), y = 22 + 34 * value_noise(i * 1.7, 3.5, 7203);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 4, y + 2.5);
        set_colour(cr, pal::ink, 0.35);
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
        cairo_move_to(cr, x, y + 1.2);
        cairo_line_to(cr, x + 4, y + 3.7);
        set_colour(cr, pal::mist, 0.3);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    // Cracks: a dark groove with a lit lip below it.
    const Pt cracks[2][4] = {{{9, 34}, {19, 37}, {25, 45}, {34, 47}}, {{71, 22}, {61, 28}, {57, 38}, {49, 41}}};
    for (const auto& c : cracks)
        for (int pass = 0; pass < 2; ++pass) {
            cairo_move_to(cr, c[0].x, c[0].y + pass);
            for (int i = 1; i < 4; ++i) cairo_line_to(cr, c[i].x, c[i].y + pass);
            set_colour(cr, pass ? mix(pal::mist, kWhite, 0.4) : mix(pal::ink, pal::indigo, 0.5), pass ? 0.35 : 0.8);
            cairo_set_line_width(cr, pass ? 1.0 : 1.8);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
    // Moss in the top corner, where rain lies.
    for (int i = 0; i < 6; ++i) {
        const double x = 10 + 22 * value_noise(i * 3.7, 1.5, 7204), y = 10 + 6 * value_noise(i * 1.9, 2.5, 7205);
        const double r = 2.5 + 3 * value_noise(i * 2.2, 9.5, 7206);
        Pattern moss(cairo_pattern_create_radial(x - r * 0.3, y - r * 0.3, 0, x, y, r));
        add_stop(moss.get(), 0, mix(pal::moor, pal::gold_light, 0.3), 0.9);
        add_stop(moss.get(), 0.7, pal::moor, 0.75);
        add_stop(moss.get(), 1, pal::moor, 0);
        cairo_set_source(cr, moss.get());
        circle(cr, x, y, r);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    bevel(cr, stone_path, 40, 40, 32, 4, 0.35, 0.45);
    cairo_new_path(cr);
    stone_path(cr);
    ink_stroke(cr, 2.6);
}

// Wood: a pixel of planks `pw` wide running along x (along y when `down`).
Rgb wood_at(double x, double y, double pw, bool down, Rgb base, std::uint32_t seed) {
    const double u = down ? x : y, v = down ? y : x;
    const int plank = static_cast<int>(std::floor(u / pw));
    const double tone = 0.85 + 0.3 * value_noise(plank * 3.1, 0.5, seed);
    const double ring = std::sin((u * 1.3 + 9 * value_noise(u / 14, v / 60, seed + plank)) * 1.1);
    return shaded(base, tone * (0.9 + 0.1 * ring) * (0.9 + 0.2 * value_noise(u / 3, v / 30, seed + 7)));
}

// A wooden crate: a frame of boards round three planks, a brace across, nails.
void draw_wood(cairo_t* cr, const Frame& f) {
    const Rgb oak = mix(pal::gold_dark, pal::ember, 0.06);
    auto crate = [](cairo_t* c) { rounded_rect(c, 8, 8, 63, 63, 5); };
    drop_shadow(cr, f.w, f.h, crate, 3, 4, 3, 0.5);
    // The planks inside, then the frame over them.
    field(cr, f.w, f.h, [&](double x, double y) {
        if (x < 8 || y < 8 || x > 71 || y > 71) return Px{};
        const bool frame = x < 17 || y < 17 || x > 62 || y > 62;
        Rgb c;
        if (frame) {
            const bool side = (x < 17 || x > 62) && !(y < 17 || y > 62);
            c = wood_at(x, y, 100, side, mix(oak, pal::gold, 0.18), 7301);
        } else {
            c = wood_at(x, y, 15, false, mix(oak, pal::ink, 0.25), 7302);
            const double in = std::fmod(y - 17, 15.0);
            if (in < 1.5) c = shaded(c, 0.45);   // the gap between planks
            else if (in < 3.5) c = shaded(c, 1.15);
        }
        // Light from the upper left across the whole crate.
        c = shaded(c, 1.12 - 0.25 * (x + y) / 160);
        return px(c, 1);
    });
    // The brace, bottom left to top right, and the inner edge of the frame.
    cairo_save(cr);
    cairo_rectangle(cr, 17, 17, 45, 45);
    cairo_clip(cr);
    cairo_move_to(cr, 17, 54);
    cairo_line_to(cr, 54, 17);
    cairo_line_to(cr, 62, 17);
    cairo_line_to(cr, 62, 25);
    cairo_line_to(cr, 25, 62);
    cairo_line_to(cr, 17, 62);
    cairo_close_path(cr);
    Pattern brace(cairo_pattern_create_linear(20, 20, 60, 60));
    add_stop(brace.get(), 0, mix(oak, pal::gold_light, 0.35));
    add_stop(brace.get(), 1, mix(oak, pal::ink, 0.2));
    cairo_set_source(cr, brace.get());
    cairo_fill_preserve(cr);
    ink_stroke(cr, 1.6, 0.9);
    cairo_restore(cr);
    cairo_rectangle(cr, 17, 17, 45, 45);
    ink_stroke(cr, 1.8, 0.9);
    inner_shadow(
        cr, f, [](cairo_t* c) { cairo_rectangle(c, 17, 17, 45, 45); }, 0.5, 2);
    // Nails at the corners of the frame.
    for (const Pt p : {Pt{12.5, 12.5}, Pt{66.5, 12.5}, Pt{12.5, 66.5}, Pt{66.5, 66.5}}) {
        Pattern nail(cairo_pattern_create_radial(p.x - 0.8, p.y - 0.8, 0.2, p.x, p.y, 2.4));
        add_stop(nail.get(), 0, pal::mist);
        add_stop(nail.get(), 1, mix(pal::stone, pal::suit_black, 0.5));
        circle(cr, p.x, p.y, 2.2);
        cairo_set_source(cr, nail.get());
        cairo_fill_preserve(cr);
        ink_stroke(cr, 1, 0.8);
    }
    bevel(cr, crate, 40, 40, 32, 4, 0.4, 0.45);
    cairo_new_path(cr);
    crate(cr);
    ink_stroke(cr, 2.6);
}

// ---------------------------------------------------------------------------
// Bombs.

// The four-bomb: a round black-iron bomb with a banded middle, its fuse alight.
void draw_bomb4(cairo_t* cr, const Frame& f) {
    const double cx = 36, cy = 44, r = 24;
    auto ball = [&](cairo_t* c) { circle(c, cx, cy, r); };
    const Tone t{mix(pal::stone, pal::mist, 0.35), mix(pal::suit_black, pal::stone, 0.3), pal::suit_black};
    body(cr, f, ball, t, cx, cy, r, 7401, 0.12);
    // An iron band round its middle with rivets.
    clip_to(cr, ball);
    cairo_save(cr);
    cairo_translate(cr, cx, cy - 5);
    cairo_scale(cr, 1, 0.38);
    cairo_arc(cr, 0, 0, r + 2, 0, kPi);
    cairo_restore(cr);
    set_colour(cr, mix(pal::suit_black, pal::stone, 0.55));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    for (int i = 1; i < 6; ++i) {
        const double a = kPi * i / 6;
        const double x = cx + (r + 2) * std::cos(a), y = cy - 5 + (r + 2) * 0.38 * std::sin(a);
        circle(cr, x, y, 1.3);
        set_colour(cr, pal::mist, 0.7);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    finish(cr, ball, cx, cy, r, 0.55);
    // The fuse cap at the top right.
    cairo_save(cr);
    cairo_translate(cr, cx + r * std::cos(-0.85), cy + r * std::sin(-0.85));
    cairo_rotate(cr, 0.72);
    rounded_rect(cr, -7, -5, 14, 9, 2.5);
    Pattern brass(cairo_pattern_create_linear(-7, -5, 7, 4));
    add_stop(brass.get(), 0, pal::gold_light);
    add_stop(brass.get(), 1, pal::gold_dark);
    cairo_set_source(cr, brass.get());
    cairo_fill_preserve(cr);
    ink_stroke(cr, 2);
    cairo_restore(cr);
    // The fuse, curling up to its spark.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_new_path(cr);
        cairo_move_to(cr, 54, 24);
        cairo_curve_to(cr, 57, 18, 62, 19, 63, 13);
        set_colour(cr, pass ? mix(pal::parchment_shadow, pal::gold_dark, 0.4) : pal::ink);
        cairo_set_line_width(cr, pass ? 2.6 : 5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    soft_glow(cr, 64, 12, 11, pal::ember, 0.8, {0.25, 0.7, 0.6, 0.25});
    soft_glow(cr, 64, 12, 6, pal::amber, 0.9, {0.3, 0.8, 0.6, 0.4});
    twinkle(cr, 64, 12, 7, 1);
    for (const Pt p : {Pt{71, 8}, Pt{69, 19}, Pt{58, 7}}) {
        circle(cr, p.x, p.y, 1.2);
        set_colour(cr, pal::gold_light);
        cairo_fill(cr);
    }
}

// The five-bomb: three little rockets tied in a fan, sparks under their tails.
void draw_bomb5(cairo_t* cr, const Frame& f) {
    const double bx = 40, by = 63;
    struct Rocket {
        double angle;   // from the vertical, radians
        Rgb colour;
    };
    const Rocket rockets[3] = {{-0.5, mix(pal::heather, bright(pal::heather), 0.35)},
                               {0.5, mix(pal::teal, bright(pal::teal), 0.35)},
                               {0.0, mix(pal::suit_red, pal::ember, 0.4)}};
    // One rocket along -y from the base, in its own frame: tube, nose and fins.
    auto tube = [](cairo_t* c) { rounded_rect(c, -6, -38, 12, 30, 2); };
    auto nose = [](cairo_t* c) {
        cairo_move_to(c, -6.5, -37);
        cairo_curve_to(c, -6, -44, -2, -49, 0, -51);
        cairo_curve_to(c, 2, -49, 6, -44, 6.5, -37);
        cairo_close_path(c);
    };
    auto fins = [](cairo_t* c) {
        cairo_move_to(c, -6, -16);
        cairo_line_to(c, -11, -6);
        cairo_line_to(c, -6, -8);
        cairo_close_path(c);
        cairo_move_to(c, 6, -16);
        cairo_line_to(c, 11, -6);
        cairo_line_to(c, 6, -8);
        cairo_close_path(c);
    };
    auto in_frame = [&](cairo_t* c, double a, auto&& path) {
        cairo_save(c);
        cairo_translate(c, bx, by);
        cairo_rotate(c, a);
        path(c);
        cairo_restore(c);
    };
    drop_shadow(
        cr, f.w, f.h,
        [&](cairo_t* c) {
            for (const Rocket& k : rockets) {
                in_frame(c, k.angle, tube);
                in_frame(c, k.angle, nose);
            }
        },
        3, 4, 3, 0.45);
    // Sparks spilling from the tails.
    soft_glow(cr, bx, by + 6, 13, pal::ember, 0.6, {0.3, 0.6, 0.6, 0.2});
    twinkle(cr, bx - 7, by + 8, 5, 0.9);
    twinkle(cr, bx + 6, by + 10, 4, 0.8);
    twinkle(cr, bx, by + 4, 6, 1);
    for (const Rocket& k : rockets) {
        in_frame(cr, k.angle, fins);
        set_colour(cr, mix(k.colour, pal::ink, 0.45));
        cairo_fill_preserve(cr);
        ink_stroke(cr, 1.8);
        // The tube, lit from the left of the picture whichever way it leans.
        Pattern g(cairo_pattern_create_linear(-6, 0, 6, 0));
        add_stop(g.get(), 0.0, mix(k.colour, kWhite, 0.45));
        add_stop(g.get(), 0.35, k.colour);
        add_stop(g.get(), 1.0, mix(k.colour, pal::ink, 0.55));
        cairo_save(cr);
        cairo_translate(cr, bx, by);
        cairo_rotate(cr, k.angle);
        tube(cr);
        cairo_set_source(cr, g.get());
        cairo_fill(cr);
        // Spiral stripes of paper.
        tube(cr);
        cairo_clip(cr);
        for (int s = 0; s < 4; ++s) {
            const double y = -36 + s * 8;
            cairo_move_to(cr, -7, y);
            cairo_line_to(cr, 7, y - 4);
            cairo_line_to(cr, 7, y - 1);
            cairo_line_to(cr, -7, y + 3);
            cairo_close_path(cr);
        }
        set_colour(cr, pal::parchment, 0.75);
        cairo_fill(cr);
        cairo_reset_clip(cr);
        tube(cr);
        ink_stroke(cr, 2);
        nose(cr);
        Pattern ng(cairo_pattern_create_linear(-6, -50, 6, -38));
        add_stop(ng.get(), 0.0, pal::gold_light);
        add_stop(ng.get(), 1.0, pal::gold_dark);
        cairo_set_source(cr, ng.get());
        cairo_fill_preserve(cr);
        ink_stroke(cr, 2);
        cairo_restore(cr);
    }
    // The cord that ties them (round the front of the bundle), with its bow.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_save(cr);
        cairo_translate(cr, bx, by - 13);
        cairo_scale(cr, 1, 0.45);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 14, 0.05 * kPi, 0.95 * kPi);
        cairo_restore(cr);
        set_colour(cr, pass ? pal::gold : pal::ink);
        cairo_set_line_width(cr, pass ? 2.6 : 5);
        cairo_stroke(cr);
    }
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, bx, by - 7);
        cairo_curve_to(cr, bx + side * 6, by - 14, bx + side * 11, by - 6, bx + side * 2, by - 6);
        set_colour(cr, pal::gold_light);
        cairo_fill_preserve(cr);
        ink_stroke(cr, 1.6);
    }
}

// A bolt of lightning along +x from r0 to r1 (a jagged blade that thins to a point).
void bolt_path(cairo_t* cr, double r0, double r1, std::uint32_t seed) {
    constexpr int n = 6;
    Pt mid[n + 1];
    for (int i = 0; i <= n; ++i) {
        const double u = static_cast<double>(i) / n;
        const double side = (i % 2 ? 1 : -1) * (i == 0 || i == n ? 0 : 2.2 + 1.6 * value_noise(i * 1.7, 0.5, seed));
        mid[i] = {r0 + (r1 - r0) * u, side};
    }
    cairo_move_to(cr, mid[0].x, mid[0].y - 4.5);
    for (int i = 1; i <= n; ++i) {
        const double w = 4.5 * (1 - static_cast<double>(i) / n) + 0.3;
        cairo_line_to(cr, mid[i].x, mid[i].y - w);
    }
    for (int i = n; i >= 0; --i) {
        const double w = 4.5 * (1 - static_cast<double>(i) / n) + 0.3;
        cairo_line_to(cr, mid[i].x + (i == n ? 1.5 : 0), mid[i].y + w);
    }
    cairo_close_path(cr);
}

// The cascade bomb: a storm caught in a glass orb, lightning breaking out of it
// along its row and its column.
void draw_bombcascade(cairo_t* cr, const Frame& f) {
    const double cx = 39.5, cy = 39.5, r = 17;
    const Rgb flash = mix(pal::mist, kWhite, 0.5);
    const Rgb storm = bright(pal::indigo, 0.25);
    auto bolts = [&](cairo_t* c) {
        for (int k = 0; k < 4; ++k) {
            cairo_save(c);
            cairo_translate(c, cx, cy);
            cairo_rotate(c, k * kPi / 2);
            bolt_path(c, r - 4, 32.5, 7501 + k);
            cairo_restore(c);
        }
    };
    auto orb = [&](cairo_t* c) { circle(c, cx, cy, r); };
    drop_shadow(
        cr, f.w, f.h,
        [&](cairo_t* c) {
            bolts(c);
            orb(c);
        },
        3, 4, 3, 0.45);
    soft_glow(cr, cx, cy, 36, storm, 0.55, {0.45, 0.6, 0.75, 0.2});
    // The bolts: white-hot cores in a blue rim.
    bolts(cr);
    Pattern bg(cairo_pattern_create_radial(cx, cy, r * 0.6, cx, cy, 36));
    add_stop(bg.get(), 0, kWhite);
    add_stop(bg.get(), 0.6, flash);
    add_stop(bg.get(), 1, storm);
    cairo_set_source(cr, bg.get());
    cairo_fill_preserve(cr);
    ink_stroke(cr, 1.8);
    // The orb: a dark storm inside the glass, lit by its own lightning.
    const Tone t{mix(pal::heather, storm, 0.5), mix(pal::indigo, pal::heather, 0.35), pal::indigo};
    Pattern g(cairo_pattern_create_radial(cx + 3, cy + 3, 1, cx, cy, r));
    add_stop(g.get(), 0.0, t.light);
    add_stop(g.get(), 0.6, t.base);
    add_stop(g.get(), 1.0, t.dark);
    fill_with(cr, orb, g.get());
    clip_to(cr, orb);
    for (int k = 0; k < 3; ++k) {
        const double a = 0.6 + k * 2.1;
        cairo_move_to(cr, cx + 2, cy + 2);
        for (int i = 1; i <= 4; ++i) {
            const double d = i * 4.5, w = (i % 2 ? 2.5 : -2.5);
            cairo_line_to(cr, cx + 2 + d * std::cos(a) - w * std::sin(a), cy + 2 + d * std::sin(a) + w * std::cos(a));
        }
        set_colour(cr, flash, 0.9);
        cairo_set_line_width(cr, 1.4);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
        cairo_stroke(cr);
    }
    soft_glow(cr, cx + 2, cy + 2, 9, flash, 0.8, {0.3, 0.6, 0.6, 0.25});
    cairo_restore(cr);
    finish(cr, orb, cx, cy, r, 0.75);
}

// ---------------------------------------------------------------------------
// Collectibles.

// 1: a golden acorn.
void draw_acorn(cairo_t* cr, const Frame& f) {
    auto nut = [](cairo_t* c) {
        cairo_move_to(c, 21, 33);
        cairo_curve_to(c, 20, 52, 30, 65, 39.5, 72);
        cairo_curve_to(c, 49, 65, 59, 52, 58, 33);
        cairo_close_path(c);
    };
    auto cap = [](cairo_t* c) {
        cairo_move_to(c, 14, 36);
        cairo_curve_to(c, 13, 20, 25, 11, 39.5, 11);
        cairo_curve_to(c, 54, 11, 66, 20, 65, 36);
        cairo_curve_to(c, 53, 40, 26, 40, 14, 36);
        cairo_close_path(c);
    };
    drop_shadow(
        cr, f.w, f.h,
        [&](cairo_t* c) {
            nut(c);
            cap(c);
        },
        3, 4, 3, 0.45);
    const Tone gold{mix(pal::gold_light, kWhite, 0.4), pal::gold, pal::gold_dark};
    body(cr, f, nut, gold, 39.5, 52, 20, 7601, 0.06);
    finish(cr, nut, 39.5, 52, 20, 0.8);
    // The cap: scaly, a darker gold.
    const Tone capt{pal::gold, mix(pal::gold_dark, pal::gold, 0.3), mix(pal::gold_dark, pal::ink, 0.5)};
    body(cr, f, cap, capt, 39.5, 26, 28, 7602, 0.25);
    clip_to(cr, cap);
    for (int row = 0; row < 4; ++row)
        for (int i = -5; i <= 5; ++i) {
            const double x = 39.5 + i * 6 + (row % 2) * 3, y = 16 + row * 6;
            cairo_new_path(cr);
            cairo_arc(cr, x, y, 3.4, 0.1 * kPi, 0.9 * kPi);
            set_colour(cr, pal::ink, 0.55);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            cairo_new_path(cr);
            cairo_arc(cr, x, y - 1, 3.2, 1.1 * kPi, 1.6 * kPi);
            set_colour(cr, pal::gold_light, 0.45);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    cairo_restore(cr);
    bevel(cr, cap, 39.5, 26, 28, 5, 0.35, 0.4);
    cairo_new_path(cr);
    cap(cr);
    ink_stroke(cr, 2.6);
    // The stalk.
    cairo_move_to(cr, 39, 12);
    cairo_curve_to(cr, 40, 8, 42, 6, 46, 5);
    set_colour(cr, pal::ink);
    cairo_set_line_width(cr, 5.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_move_to(cr, 39, 12);
    cairo_curve_to(cr, 40, 8, 42, 6, 46, 5);
    set_colour(cr, pal::gold_dark);
    cairo_set_line_width(cr, 2.8);
    cairo_stroke(cr);
}

// 2: an old iron key lying corner to corner, its bow up-left with a heather ribbon
// through it, its bit down-right.
void draw_key(cairo_t* cr, const Frame& f) {
    // The parts are drawn along +x in a frame turned 45 degrees about the key's own
    // middle, which sits a little right of and above the picture's so that the key
    // with its bow and its bit stands centred.
    constexpr double mx = 43, my = 39;
    auto turned = [](cairo_t* c) {
        cairo_translate(c, mx, my);
        cairo_rotate(c, kPi / 4);
    };
    auto shank = [&](cairo_t* c) {
        cairo_save(c);
        turned(c);
        rounded_rect(c, -18, -3.5, 48, 7, 2.5);
        cairo_restore(c);
    };
    auto bit = [&](cairo_t* c) {
        cairo_save(c);
        turned(c);
        cairo_move_to(c, 15, 2);
        cairo_line_to(c, 15, 15);
        cairo_line_to(c, 20, 15);
        cairo_line_to(c, 20, 11);
        cairo_line_to(c, 24, 11);
        cairo_line_to(c, 24, 16);
        cairo_line_to(c, 30, 16);
        cairo_line_to(c, 30, 2);
        cairo_close_path(c);
        cairo_restore(c);
    };
    auto collar = [&](cairo_t* c) {
        cairo_save(c);
        turned(c);
        rounded_rect(c, -13, -6, 5, 12, 1.5);
        cairo_restore(c);
    };
    // The bow is a ring: its centre line, stroked.
    const double bow_x = mx - 25 * std::cos(kPi / 4), bow_y = my - 25 * std::sin(kPi / 4), bow_r = 8.5;
    auto bow_line = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_arc(c, bow_x, bow_y, bow_r, 0, 2 * kPi);
    };
    // The ring as an area (the inner circle runs the other way: a hole).
    auto bow_disc = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_arc(c, bow_x, bow_y, bow_r + 3.5, 0, 2 * kPi);
        cairo_new_sub_path(c);
        cairo_arc_negative(c, bow_x, bow_y, bow_r - 3.5, 2 * kPi, 0);
    };
    drop_shadow(
        cr, f.w, f.h,
        [&](cairo_t* c) {
            shank(c);
            bit(c);
            bow_disc(c);
        },
        3, 4, 3, 0.45);
    const Rgb light = mix(pal::mist, kWhite, 0.3), base = mix(pal::stone, pal::mist, 0.25);
    const Rgb dark = mix(pal::stone, pal::indigo, 0.6);
    Pattern g(cairo_pattern_create_linear(14, 14, 66, 66));
    add_stop(g.get(), 0.0, light);
    add_stop(g.get(), 0.45, base);
    add_stop(g.get(), 1.0, dark);
    for (const PathFn& part : {PathFn(shank), PathFn(bit), PathFn(collar)}) {
        fill_with(cr, part, g.get());
        grain_in(cr, f, part, 0.3, 4, 7701);
        bevel(cr, part, 40, 40, 30, 3, 0.5, 0.4);
        cairo_new_path(cr);
        part(cr);
        ink_stroke(cr, 2.2);
    }
    // The ring of the bow: ink, iron, and light on its upper-left curve.
    cairo_new_path(cr);
    bow_line(cr);
    set_colour(cr, pal::ink);
    cairo_set_line_width(cr, 9.6);
    cairo_stroke(cr);
    cairo_new_path(cr);
    bow_line(cr);
    cairo_set_source(cr, g.get());
    cairo_set_line_width(cr, 5.2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, bow_x, bow_y, bow_r + 0.8, 0.95 * kPi, 1.55 * kPi);
    set_colour(cr, kWhite, 0.6);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // A heather ribbon tied through the bow, its ends hanging down.
    const Rgb ribbon = mix(pal::heather, bright(pal::heather), 0.3);
    const double rx = bow_x - 4, ry = bow_y + 8;
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, rx, ry);
        cairo_curve_to(cr, rx + side * 3, ry + 6, rx + side * 5, ry + 10, rx + side * 8 - 2, ry + 17);
        cairo_line_to(cr, rx + side * 8 + 3, ry + 15);
        cairo_curve_to(cr, rx + side * 6 + 1, ry + 9, rx + side * 3 + 2, ry + 5, rx + 1, ry - 1);
        cairo_close_path(cr);
        set_colour(cr, side < 0 ? ribbon : mix(ribbon, pal::ink, 0.25));
        cairo_fill_preserve(cr);
        ink_stroke(cr, 1.5);
    }
    circle(cr, rx, ry, 3.6);
    set_colour(cr, mix(ribbon, kWhite, 0.2));
    cairo_fill_preserve(cr);
    ink_stroke(cr, 1.5);
}

// 3: a lantern with its candle lit. Drawn 2 px lower than its numbers say, so that
// with its handle ring it stands in the middle (the shadow's mask is laid through
// the same shift).
void draw_lantern(cairo_t* cr, const Frame& f) {
    constexpr double kDown = 2;
    cairo_translate(cr, 0, kDown);
    auto glass = [](cairo_t* c) { rounded_rect(c, 24, 27, 31, 32, 4); };
    auto roof = [](cairo_t* c) {
        cairo_move_to(c, 20, 28);
        cairo_line_to(c, 30, 16);
        cairo_line_to(c, 49, 16);
        cairo_line_to(c, 59, 28);
        cairo_close_path(c);
    };
    auto foot = [](cairo_t* c) { rounded_rect(c, 19, 58, 41, 9, 3); };
    auto ring = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_arc(c, 39.5, 11, 7.5, 0, 2 * kPi);
        cairo_new_sub_path(c);
        cairo_arc_negative(c, 39.5, 11, 4, 2 * kPi, 0);
    };
    drop_shadow(
        cr, f.w, f.h,
        [&](cairo_t* c) {
            glass(c);
            roof(c);
            foot(c);
            ring(c);
        },
        3, 4, 3, 0.45);
    soft_glow(cr, 39.5, 43, 29, pal::amber, 0.4, {0.3, 0.6, 0.6, 0.2});
    // The glass, full of candle light.
    Pattern light(cairo_pattern_create_radial(39.5, 42, 2, 39.5, 43, 24));
    add_stop(light.get(), 0.0, mix(pal::gold_light, kWhite, 0.6));
    add_stop(light.get(), 0.45, pal::amber);
    add_stop(light.get(), 1.0, pal::ember);
    fill_with(cr, glass, light.get());
    // The candle and its flame.
    rounded_rect(cr, 35.5, 44, 8, 14, 2);
    set_colour(cr, pal::parchment);
    cairo_fill_preserve(cr);
    ink_stroke(cr, 1.3);
    cairo_move_to(cr, 39.5, 31);
    cairo_curve_to(cr, 44, 37, 43, 41, 39.5, 43);
    cairo_curve_to(cr, 36, 41, 35, 37, 39.5, 31);
    set_colour(cr, kWhite);
    cairo_fill(cr);
    // The iron frame: bars over the glass, the roof, the foot and the ring.
    const Tone iron{mix(pal::stone, pal::mist, 0.2), mix(pal::suit_black, pal::stone, 0.35), pal::suit_black};
    for (const double x : {31.5, 47.5}) {
        cairo_move_to(cr, x, 27);
        cairo_line_to(cr, x, 59);
    }
    set_colour(cr, pal::ink);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    for (const double x : {31.5, 47.5}) {
        cairo_move_to(cr, x, 27);
        cairo_line_to(cr, x, 59);
    }
    set_colour(cr, iron.base);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    glass(cr);
    ink_stroke(cr, 2.6);
    for (const PathFn& part : {PathFn(roof), PathFn(foot)}) {
        Pattern g(cairo_pattern_create_linear(20, 14, 60, 70));
        add_stop(g.get(), 0.0, iron.light);
        add_stop(g.get(), 0.4, iron.base);
        add_stop(g.get(), 1.0, iron.dark);
        fill_with(cr, part, g.get());
        bevel(cr, part, 39.5, 40, 30, 4, 0.45, 0.3);
        cairo_new_path(cr);
        part(cr);
        ink_stroke(cr, 2.4);
    }
    cairo_save(cr);
    ring(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    set_colour(cr, iron.base);
    cairo_fill_preserve(cr);
    ink_stroke(cr, 2);
    cairo_restore(cr);
    // Glints on the glass.
    rounded_rect(cr, 26.5, 30, 3, 12, 1.5);
    set_colour(cr, kWhite, 0.6);
    cairo_fill(cr);
}

// 4: a spell scroll, rolled at both ends, tied with a ribbon and sealed in wax.
void draw_scroll(cairo_t* cr, const Frame& f) {
    // Drawn level, in a frame tilted a little.
    auto tilted = [](const PathFn& p) {
        return PathFn([p](cairo_t* c) {
            cairo_save(c);
            cairo_translate(c, 40, 40);
            cairo_rotate(c, -0.2);
            cairo_translate(c, -40, -40);
            p(c);
            cairo_restore(c);
        });
    };
    const PathFn sheet = tilted([](cairo_t* c) { cairo_rectangle(c, 18, 26, 44, 29); });
    const PathFn roll_l = tilted([](cairo_t* c) { rounded_rect(c, 9, 21, 12, 39, 6); });
    const PathFn roll_r = tilted([](cairo_t* c) { rounded_rect(c, 59, 21, 12, 39, 6); });
    drop_shadow(
        cr, f.w, f.h,
        [&](cairo_t* c) {
            sheet(c);
            roll_l(c);
            roll_r(c);
        },
        3, 4, 3, 0.45);
    Pattern g(cairo_pattern_create_linear(16, 18, 56, 62));
    add_stop(g.get(), 0.0, pal::parchment);
    add_stop(g.get(), 0.6, pal::parchment_deep);
    add_stop(g.get(), 1.0, pal::parchment_shadow);
    fill_with(cr, sheet, g.get());
    grain_in(cr, f, sheet, 0.3, 8, 7801);
    // Lines of a spell (strokes, not letters).
    clip_to(cr, sheet);
    cairo_translate(cr, 40, 40);
    cairo_rotate(cr, -0.2);
    cairo_translate(cr, -40, -40);
    for (int i = 0; i < 4; ++i) {
        const double y = 30 + i * 6.5;
        for (double x = 24; x < 56;) {
            const double len = 4 + 7 * value_noise(x * 0.4, i * 3.3, 7802);
            cairo_move_to(cr, x, y + 0.8 * std::sin(x));
            cairo_line_to(cr, std::min(56.0, x + len), y + 0.8 * std::sin(x + len));
            x += len + 3;
        }
    }
    set_colour(cr, pal::ink, 0.45);
    cairo_set_line_width(cr, 1.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    sheet(cr);
    ink_stroke(cr, 2.2);
    // The rolls: round in section, lit along their left.
    for (const PathFn& roll : {roll_l, roll_r}) {
        double x0, y0, x1, y1;
        cairo_new_path(cr);
        roll(cr);
        cairo_path_extents(cr, &x0, &y0, &x1, &y1);
        Pattern rg(cairo_pattern_create_linear(x0, 0, x1, 0));
        add_stop(rg.get(), 0.0, pal::parchment_deep);
        add_stop(rg.get(), 0.35, mix(pal::parchment, kWhite, 0.3));
        add_stop(rg.get(), 1.0, pal::parchment_shadow);
        fill_with(cr, roll, rg.get());
        grain_in(cr, f, roll, 0.25, 6, 7803);
        cairo_new_path(cr);
        roll(cr);
        ink_stroke(cr, 2.4);
    }
    // The ribbon round the middle and the seal on it.
    const PathFn band = tilted([](cairo_t* c) { cairo_rectangle(c, 36, 24, 8, 32); });
    Pattern bg(cairo_pattern_create_linear(36, 0, 44, 0));
    add_stop(bg.get(), 0.0, mix(pal::suit_red, pal::ember, 0.35));
    add_stop(bg.get(), 1.0, mix(pal::suit_red, pal::ink, 0.35));
    fill_with(cr, band, bg.get());
    cairo_new_path(cr);
    band(cr);
    ink_stroke(cr, 1.6);
    const double sx = 40 + 1.5, sy = 40 + 0.5;
    Pattern wax(cairo_pattern_create_radial(sx - 3, sy - 3, 0.5, sx, sy, 9));
    add_stop(wax.get(), 0.0, mix(pal::suit_red, pal::ember, 0.6));
    add_stop(wax.get(), 1.0, mix(pal::suit_red, pal::ink, 0.45));
    circle(cr, sx, sy, 8.5);
    cairo_set_source(cr, wax.get());
    cairo_fill_preserve(cr);
    ink_stroke(cr, 1.8);
    star_path(cr, sx, sy, 4.5, 0.45);
    set_colour(cr, mix(pal::suit_red, pal::ink, 0.55), 0.8);
    cairo_fill(cr);
    circle(cr, sx - 3, sy - 3.5, 1.6);
    set_colour(cr, kWhite, 0.55);
    cairo_fill(cr);
}

// ---------------------------------------------------------------------------
// The cell and its shadow and glow.

// The cell: a slab of dusk glass set into the board, a little translucent so the
// scene shows faintly through. It fills its square to the edge, so neighbours 72
// px apart join into one board; its fine rim (lit top and left, dark bottom and
// right) draws the grid.
void draw_cell(cairo_t* cr, const Frame& f) {
    const Rgb lit = mix(pal::teal, pal::indigo, 0.3), deep = mix(pal::indigo, pal::suit_black, 0.3);
    field(cr, f.w, f.h, [&](double x, double y) {
        // Lit from the upper left, a soft dip towards the middle.
        const double t = clamp01((x + y) / 144);
        Rgb c = mix(mix(lit, pal::teal, 0.35), deep, t);
        const double dx = (x - 30) / 40, dy = (y - 30) / 40;
        c = mix(c, mix(pal::teal, pal::mist, 0.25), 0.22 * std::max(0.0, 1 - dx * dx - dy * dy));
        // Cloudy glass.
        c = shaded(c, 0.92 + 0.16 * fractal_noise(x, y, 14, 3, 7901));
        // The inset: the rim at the top and left throws a shade into the slab, the
        // bottom and right inner walls catch the light.
        const double top = std::min(x, y), bottom = std::min(f.w - x, f.h - y);
        c = shaded(c, 1 - 0.28 * smooth(6, 1.5, top));
        c = mix(c, mix(pal::teal, pal::mist, 0.5), 0.3 * smooth(5, 1.5, bottom) * (1 - smooth(2.5, 1.0, bottom)));
        double a = 0.86;
        // The fine outer rim: a lit lip at the top and left, a dark one at the
        // bottom and right.
        if (x < 1 || y < 1) c = mix(c, pal::mist, 0.35), a = 0.9;
        if (f.w - x < 1 || f.h - y < 1) c = mix(c, pal::suit_black, 0.6), a = 0.92;
        return px(c, a);
    });
}

// The board's shadow, one cell of it: the cell's square dropped down-right and
// blurred, fading out inside the picture.
void draw_cellshadow(cairo_t* cr, const Frame& f) {
    const double s = 72, o = (f.w - s) / 2;
    drop_shadow(
        cr, f.w, f.h, [&](cairo_t* c) { cairo_rectangle(c, o + 1, o + 1, s - 2, s - 2); }, 4, 5, 3, 0.55);
}

// Warm light for a hovered or matched cell: hot in the middle, nothing at the edge.
void draw_cellglow(cairo_t* cr, const Frame& f) {
    const double c = f.w / 2.0;
    field(cr, f.w, f.h, [&](double x, double y) {
        // A rounded square of light (the cell's shape), falling off softly.
        // It is bright over the whole cell (the piece hides the middle) and fades
        // out over the last 12 px beyond it.
        const double u = std::abs(x - c) / 47, v = std::abs(y - c) / 47;
        const double d = std::pow(std::pow(u, 4) + std::pow(v, 4), 0.25);
        const double k = smooth(1.0, 0.35, d);
        const Rgb col = mix(pal::ember, mix(pal::gold_light, kWhite, 0.5), k);
        return px(col, k * (0.7 + 0.3 * k));
    });
}

// ---------------------------------------------------------------------------
// What lies on a cell.

// A layer of sand: its rim wobbles, ripples run across it, grains glint; `half` is
// its half size, (dx, dy) where it sits.
struct SandLayer {
    double half, dx, dy;
    Rgb colour;
    std::uint32_t seed;
};

Px sand_at(double x, double y, const SandLayer& s) {
    const double d = blob(x - s.dx, y - s.dy, s.half, 4.5, 0.16, s.seed);
    // Inside the cell, however far the rim wobbles.
    const double edge = std::min({x, y, 72 - x, 72 - y});
    const double a = smooth(1.02, 0.94, d) * smooth(0, 2.5, edge);
    if (a <= 0) return {};
    const double ripple = std::sin((x * 0.55 + y * 0.3 + 7 * fractal_noise(x, y, 18, 2, s.seed + 1)) * 1.1);
    double k = 1 + 0.07 * ripple;
    k *= 0.9 + 0.2 * fractal_noise(x, y, 4, 2, s.seed + 2);
    // Heaped: the rim rounds off, lit at the top and left, in shade down-right.
    const double rim = smooth(0.7, 0.98, d);
    const double side = ((x - 36 - s.dx) + (y - 36 - s.dy)) / (2 * s.half);
    k *= 1 - rim * 0.35 * std::clamp(side + 0.2, -0.6, 1.0);
    k *= 1.08 - 0.16 * clamp01((x + y) / 144);
    Rgb c = shaded(s.colour, k);
    // Glinting grains and dark ones.
    const double g = value_noise(x * 1.7, y * 1.7, s.seed + 3);
    if (g > 0.82) c = mix(c, mix(pal::gold_light, kWhite, 0.5), (g - 0.82) * 3);
    else if (g < 0.14) c = mix(c, pal::gold_dark, (0.14 - g) * 3);
    // A soft dark edge where the sand ends.
    c = mix(c, mix(pal::gold_dark, pal::ink, 0.4), 0.7 * smooth(0.9, 1.0, d));
    return px(c, a * 0.96);
}

void draw_sand(cairo_t* cr, const Frame& f) {
    const SandLayer layer{31, 0, 0, mix(pal::gold, pal::parchment_deep, 0.45), 8101};
    field(cr, f.w, f.h, [&](double x, double y) { return sand_at(x, y, layer); });
}

// Double sand: a deeper, darker heap with a second layer piled on it, whose ledge
// throws its shade down-right.
void draw_sand2(cairo_t* cr, const Frame& f) {
    const SandLayer lower{32.5, 0, 0, mix(pal::gold, pal::gold_dark, 0.5), 8201};
    const SandLayer upper{25, -2.5, -2.5, mix(pal::gold, pal::gold_dark, 0.18), 8202};
    field(cr, f.w, f.h, [&](double x, double y) {
        Px p = sand_at(x, y, lower);
        // The ledge's shade on the lower layer.
        const double ds = blob(x - upper.dx - 3, y - upper.dy - 4, upper.half, 4.5, 0.16, upper.seed);
        p.r *= 1 - 0.35 * smooth(1.12, 0.95, ds);
        p.g *= 1 - 0.35 * smooth(1.12, 0.95, ds);
        p.b *= 1 - 0.35 * smooth(1.12, 0.95, ds);
        return over(sand_at(x, y, upper), p);
    });
}

// A single crust: a thin pale skin dried into plates, cracked between them.
void draw_crust(cairo_t* cr, const Frame& f) {
    const Rgb skin = mix(pal::mist, pal::parchment, 0.35);
    field(cr, f.w, f.h, [&](double x, double y) {
        const double d = blob(x, y, 33.5, 6, 0.1, 8301);
        const double a = smooth(1.01, 0.96, d);
        if (a <= 0) return Px{};
        const Voronoi v = voronoi(x, y, 4, 8302);
        const double gap = v.f2 - v.f1;
        // Each plate curls a little: lit at its upper-left edge, shaded at its
        // lower-right one.
        const double ux = (x - v.sx) / std::max(v.f1, 1e-3), uy = (y - v.sy) / std::max(v.f1, 1e-3);
        const double edge = smooth(5, 1, gap);
        const double facing = -(ux + uy) * 0.7071;
        double k = (0.86 + 0.08 * value_noise(v.id * 3.7, 0.5, 8303)) * (1 + 0.22 * edge * facing);
        k *= 0.93 + 0.14 * fractal_noise(x, y, 5, 2, 8304);
        Rgb c = shaded(skin, k);
        double alpha = 0.8;
        // The cracks: dark and solid.
        const double crack = smooth(1.6, 0.5, gap);
        c = mix(c, mix(pal::indigo, pal::ink, 0.5), crack * 0.85);
        alpha = alpha + (0.92 - alpha) * crack;
        // The crust's own rim.
        c = mix(c, mix(pal::stone, pal::indigo, 0.4), 0.6 * smooth(0.9, 1.0, d));
        return px(c, alpha * a);
    });
}

// Oil: a dark, glossy pool with the rainbow sheen of oil on water (the palette's
// hues) where the film thins towards its rim, a wet highlight along its upper-left
// edge and a glint.
void draw_oil(cairo_t* cr, const Frame& f) {
    const Rgb dark = mix(pal::suit_black, pal::indigo, 0.35);
    const std::array<Rgb, 4> sheen = {bright(pal::teal, 0.3), bright(pal::heather, 0.2), pal::amber,
                                      bright(pal::moor, 0.3)};
    field(cr, f.w, f.h, [&](double x, double y) {
        const double d = blob(x, y, 32.5, 3.4, 0.12, 8401);
        const double a = smooth(1.01, 0.96, d);
        if (a <= 0) return Px{};
        // Deep in the middle, the dusk sky faintly mirrored up-left.
        Rgb c = mix(dark, mix(pal::indigo, pal::teal, 0.5), 0.5 * clamp01(1 - (x + y) / 80));
        // The sheen: bands of colour that follow the rim, bent by slow swirls.
        const double swirl = value_noise(x / 14, y / 14, 8402);
        const double phase = d * 5 + swirl * 2;
        const double t = phase - std::floor(phase);
        const int i = static_cast<int>(std::floor(phase)) & 3;
        const Rgb hue = mix(sheen[static_cast<std::size_t>(i)], sheen[static_cast<std::size_t>((i + 1) & 3)], t);
        const double thin = smooth(0.45, 0.85, d) * (0.5 + 0.5 * smooth(0.3, 0.6, value_noise(x / 10, y / 10, 8403)));
        c = mix(c, hue, 0.6 * thin);
        // The wet highlight: a band along the upper-left rim, and a glint.
        const double side = clamp01(-((x - 36) + (y - 36)) / 40);
        const double ridge = std::exp(-std::pow((d - 0.8) / 0.07, 2));
        c = mix(c, mix(pal::mist, kWhite, 0.5), 0.55 * ridge * side * side);
        const double gx = (x - 24 - (y - 24) * 0.9) / 2, gy = (y - 24) / 5;
        c = mix(c, kWhite, 0.8 * std::max(0.0, 1 - gx * gx - gy * gy));
        // A dark line where it ends.
        c = mix(c, pal::ink, 0.7 * smooth(0.95, 1.0, d));
        return px(c, 0.93 * a);
    });
}

// Lava: molten rock glowing through a crust of dark plates. One structure serves
// the lava and its glow: how hot a pixel is, 0 on the crust, up to 1 in the open
// melt.
constexpr int kLavaPlates = 4;
constexpr std::uint32_t kLavaSeed = 8501;

bool molten_plate(int id) { return id == 5 || id == 10 || id == 3; }

double lava_heat(double x, double y) {
    const Voronoi v = voronoi(x, y, kLavaPlates, kLavaSeed);
    const double gap = v.f2 - v.f1 + (fractal_noise(x, y, 6, 2, kLavaSeed + 1) - 0.5) * 3;
    const double crack = smooth(4.5, 1.0, gap);
    const double melt = molten_plate(v.id) ? 1.0 : 0.0;
    return std::max(crack, melt * smooth(1.5, 4.0, gap));
}

void draw_lava(cairo_t* cr, const Frame& f) {
    field(cr, f.w, f.h, [&](double x, double y) {
        const Voronoi v = voronoi(x, y, kLavaPlates, kLavaSeed);
        const double heat = lava_heat(x, y);
        // The melt: swirls of ember and amber, white-hot in its veins.
        const double swirl = fractal_noise(x + 9 * std::sin(y * 0.15), y, 10, 3, kLavaSeed + 2);
        Rgb melt = mix(mix(pal::suit_red, pal::ember, 0.6), pal::amber, smooth(0.3, 0.75, swirl));
        melt = mix(melt, mix(pal::gold_light, kWhite, 0.5), smooth(0.68, 0.85, swirl) * 0.8);
        // The crust: dark basalt, domed (lit up-left), reddened where it is thin.
        const double ux = (x - v.sx) / 12, uy = (y - v.sy) / 12;
        const double dome = std::max(0.0, 1 - ux * ux - uy * uy);
        Rgb crust = mix(mix(pal::suit_black, pal::ink, 0.5), pal::stone, 0.12 + 0.22 * dome * clamp01(-(ux + uy)));
        crust = shaded(crust, 0.85 + 0.3 * fractal_noise(x, y, 3, 2, kLavaSeed + 3));
        crust = mix(crust, mix(pal::suit_red, pal::ember, 0.3), 0.55 * smooth(7, 2, v.f2 - v.f1));
        Rgb c = mix(crust, melt, heat);
        // The cell's fine rim, as on every cell.
        if (x < 1 || y < 1) c = mix(c, pal::amber, 0.3);
        if (f.w - x < 1 || f.h - y < 1) c = mix(c, pal::suit_black, 0.6);
        return px(c, 1);
    });
}

// The lava's glow, drawn with light blending over the lava: light where the melt
// shows, spilling a little over the crust, nothing at the edge.
void draw_lavaglow(cairo_t* cr, const Frame& f) {
    field(cr, f.w, f.h, [&](double x, double y) {
        // A soft heat: the heat here and around, blurred by sampling.
        double h = 0;
        for (int j = -1; j <= 1; ++j)
            for (int i = -1; i <= 1; ++i) h += lava_heat(x + i * 3, y + j * 3);
        h /= 9;
        const double edge = std::min({x, y, f.w - x, f.h - y});
        const double k = clamp01(h * 1.2) * smooth(0.5, 9, edge);
        const Rgb c = mix(pal::ember, mix(pal::amber, kWhite, 0.25), k);
        return px(c, k);
    });
}

// ---------------------------------------------------------------------------
// Chains: iron links corner to corner over a piece, alternately seen face-on (a
// ring) and edge-on (a bar). `sign` +1 runs them top-left to bottom-right, -1
// bottom-left to top-right.
void paint_chain(cairo_t* cr, const Frame& f, double sign) {
    const double a = sign > 0 ? kPi / 4 : -kPi / 4;
    constexpr int kLinks = 5;
    constexpr double kPitch = 15;
    auto in_link = [&](cairo_t* c, int i) {
        const double s = (i - (kLinks - 1) / 2.0) * kPitch;
        cairo_translate(c, 40 + s * std::cos(a), 40 + s * std::sin(a));
        cairo_rotate(c, a);
    };
    // A ring's centre line, and a bar's outline.
    auto ring = [](cairo_t* c) { rounded_rect(c, -8.5, -4.6, 17, 9.2, 4.6); };
    auto bar = [](cairo_t* c) { rounded_rect(c, -12, -3.4, 24, 6.8, 3.4); };
    drop_shadow(
        cr, f.w, f.h,
        [&](cairo_t* c) {
            for (int i = 0; i < kLinks; ++i) {
                cairo_save(c);
                in_link(c, i);
                if (i % 2 == 0) {
                    // The ring as a filled band: outer minus inner.
                    rounded_rect(c, -10.6, -6.7, 21.2, 13.4, 6.7);
                    cairo_new_sub_path(c);
                    cairo_rectangle(c, 6.4, -2.5, -12.8, 5);
                } else {
                    bar(c);
                }
                cairo_restore(c);
            }
        },
        2, 3, 2, 0.5);
    // Iron, lit from the upper left whichever way a link lies.
    Pattern iron(cairo_pattern_create_linear(8, 8, 72, 72));
    add_stop(iron.get(), 0.0, mix(pal::stone, pal::mist, 0.55));
    add_stop(iron.get(), 0.5, mix(pal::stone, pal::suit_black, 0.35));
    add_stop(iron.get(), 1.0, mix(pal::suit_black, pal::stone, 0.2));
    for (int pass = 0; pass < 2; ++pass)
        for (int i = pass; i < kLinks; i += 2) {
            cairo_save(cr);
            in_link(cr, i);
            if (pass == 0) {
                ring(cr);
                ink_stroke(cr, 6.6);
                ring(cr);
                cairo_save(cr);
                cairo_identity_matrix(cr);
                cairo_set_source(cr, iron.get());
                cairo_restore(cr);
                cairo_set_line_width(cr, 4);
                cairo_stroke(cr);
                // Light on the ring's upper-left curve (up-left of the picture).
                cairo_new_path(cr);
                cairo_arc(cr, sign > 0 ? -4 : 0, sign > 0 ? 0 : -4.6, sign > 0 ? 4.6 : 6,
                          sign > 0 ? 0.6 * kPi : 1.1 * kPi, sign > 0 ? 1.4 * kPi : 1.75 * kPi);
                set_colour(cr, kWhite, 0.55);
                cairo_set_line_width(cr, 1.2);
                cairo_stroke(cr);
            } else {
                bar(cr);
                cairo_save(cr);
                cairo_identity_matrix(cr);
                cairo_set_source(cr, iron.get());
                cairo_restore(cr);
                cairo_fill_preserve(cr);
                ink_stroke(cr, 1.8);
                cairo_move_to(cr, -9, sign > 0 ? 0.8 : -0.8);
                cairo_line_to(cr, 9, sign > 0 ? 0.8 : -0.8);
                set_colour(cr, pal::ink, 0.45);
                cairo_set_line_width(cr, 1);
                cairo_stroke(cr);
                cairo_move_to(cr, -8, sign > 0 ? -1.2 : 1.2);
                cairo_line_to(cr, 8, sign > 0 ? -1.2 : 1.2);
                set_colour(cr, kWhite, 0.45);
                cairo_stroke(cr);
            }
            cairo_restore(cr);
        }
}

void draw_chain1(cairo_t* cr, const Frame& f) { paint_chain(cr, f, 1); }

void draw_chain2(cairo_t* cr, const Frame& f) { paint_chain(cr, f, -1); }

// ---------------------------------------------------------------------------
// Hint arrows: a fat lantern-amber arrow with an ink rim in a soft glow, pointing
// (by variant) 1 right, 2 left, 3 down, 4 up, 5 down-right, 6 up-right, 7 up-left,
// 8 down-left. The light stays up-left however the arrow turns.
double arrow_angle(int variant) {
    constexpr std::array<double, 8> deg = {0, 180, 90, -90, 45, -45, -135, 135};
    return deg[static_cast<std::size_t>(std::clamp(variant, 1, 8) - 1)] * kPi / 180;
}

void draw_arrow(cairo_t* cr, const Frame& f) {
    const double c = f.w / 2.0, a = arrow_angle(f.variant);
    auto arrow = [&](cairo_t* k) {
        cairo_save(k);
        cairo_translate(k, c, c);
        cairo_rotate(k, a);
        cairo_move_to(k, -19, -6.5);
        cairo_line_to(k, 0, -6.5);
        cairo_line_to(k, 0, -15.5);
        cairo_line_to(k, 21, 0);
        cairo_line_to(k, 0, 15.5);
        cairo_line_to(k, 0, 6.5);
        cairo_line_to(k, -19, 6.5);
        cairo_close_path(k);
        cairo_restore(k);
    };
    soft_glow(cr, c, c, 30, pal::amber, 0.5, {0.45, 0.6, 0.75, 0.2});
    drop_shadow(cr, f.w, f.h, arrow, 2, 3, 2, 0.5);
    Pattern g(cairo_pattern_create_linear(c - 18, c - 18, c + 18, c + 18));
    add_stop(g.get(), 0.0, mix(pal::gold_light, kWhite, 0.5));
    add_stop(g.get(), 0.45, pal::amber);
    add_stop(g.get(), 1.0, mix(pal::amber, pal::ember, 0.6));
    fill_with(cr, arrow, g.get());
    bevel(cr, arrow, c, c, 20, 5, 0.6, 0.4);
    cairo_new_path(cr);
    arrow(cr);
    ink_stroke(cr, 2.8);
}

// ---------------------------------------------------------------------------
// The four-bomb's blast: 64 frames of 128 x 128. The game draws it at twice its
// size with the frame's middle 70 px left of and 25 px below the bomb, so the blast
// is centred at (+35, -12.5) from the frame's middle: there it lands on the bomb.
// A white flash, a fireball that swells and cools, and a ring of smoke that spreads,
// drifts up and thins away; lit from the upper left.

constexpr double kBlastX = 64 + 35, kBlastY = 64 - 12.5;

void draw_bombexplosion(cairo_t* cr, const Frame& f) {
    const double t = f.count > 1 ? static_cast<double>(f.index) / (f.count - 1) : 0.0;
    const double fire_r = 9 + 15 * ease_out(t / 0.16);
    const double heat = 1 - smooth(0.08, 0.45, t);
    const double flash = 1 - smooth(0.0, 0.09, t);
    const double smoke_r = 13 + 10 * ease_out(t / 0.6);
    const double smoke_a = smooth(0.04, 0.18, t) * (1 - smooth(0.45, 1.0, t));
    // The smoke drifts up and a little left, where the frame has room.
    const double sx = kBlastX - 3 * t, sy = kBlastY - 8 * t;
    const std::uint32_t seed = 8801;
    field(cr, f.w, f.h, [&](double x, double y) {
        Px p{};
        // Smoke: billows (noise rising with the frames), thickest in a ring.
        {
            const double n = fractal_noise(x, y + 30 * t, 7, 3, seed);
            const double dx = x - sx, dy = y - sy, d = std::hypot(dx, dy);
            const double rr = d / smoke_r + (n - 0.5) * 0.5;
            const double ring = std::exp(-std::pow((rr - 0.75) / 0.25, 2));
            const double dens = smoke_a * (0.55 * smooth(1.0, 0.5, rr) + 0.45 * ring) * (0.6 + 0.6 * n);
            if (dens > 0) {
                const double lit = d > 0 ? clamp01(0.5 - 0.5 * (dx + dy) / (d * 1.4142)) : 0.5;
                const Rgb c = mix(mix(pal::indigo, pal::stone, 0.4), mix(pal::mist, pal::parchment, 0.3), lit * 0.7);
                p = px(c, clamp01(dens * 1.3));
            }
        }
        // Fire: a turbulent ball, white-hot inside, ember at its rim.
        {
            const double n = fractal_noise(x * 1.3, y * 1.3 + 20 * t, 6, 3, seed + 1);
            const double d = std::hypot(x - kBlastX, y - kBlastY);
            const double rr = d / fire_r + (n - 0.5) * 0.45;
            const double fire = heat * smooth(1.0, 0.7, rr);
            if (fire > 0) {
                const double temp = clamp01((1 - rr) * 1.5 * heat + 0.2 * n - 0.1);
                Rgb c = mix(mix(pal::suit_red, pal::ember, 0.35), pal::ember, smooth(0.0, 0.3, temp));
                c = mix(c, pal::amber, smooth(0.25, 0.6, temp));
                c = mix(c, mix(pal::gold_light, kWhite, 0.6), smooth(0.6, 0.95, temp));
                p = over(px(c, clamp01(fire)), p);
            }
        }
        // The flash: a soft white disc, gone within a few frames.
        if (flash > 0) {
            const double d = std::hypot(x - kBlastX, y - kBlastY);
            const double k = flash * smooth(27, 6, d);
            p = over(px(mix(pal::gold_light, kWhite, 0.7), k), p);
        }
        // Embers flying out.
        for (int i = 0; i < 9; ++i) {
            const double a = i * 2 * kPi / 9 + value_noise(i * 1.9, 0.5, seed + 2);
            const double reach = 6 + 17 * ease_out(t / 0.45) * (0.75 + 0.25 * value_noise(i * 2.7, 1.5, seed + 3));
            const double ex = kBlastX + reach * std::cos(a), ey = kBlastY + reach * std::sin(a) + 10 * t * t;
            const double life = smooth(0.03, 0.08, t) * (1 - smooth(0.25, 0.5, t));
            const double k = life * smooth(1.8, 0.4, std::hypot(x - ex, y - ey));
            if (k > 0) p = over(px(mix(pal::amber, kWhite, 0.4), k), p);
        }
        // Nothing may reach the frame's edge.
        const double edge = std::min({x, y, f.w - x, f.h - y});
        p.a *= smooth(0.0, 3.0, edge);
        return p;
    });
}

}   // namespace

ProcGroup match3_pictures() {
    return {__FILE__,
            {
                {.output = "match3/piece1.png", .w = 80, .h = 80, .draw = draw_heart},
                {.output = "match3/piece2.png", .w = 80, .h = 80, .draw = draw_rune_stone},
                {.output = "match3/piece3.png", .w = 80, .h = 80, .draw = draw_drop},
                {.output = "match3/piece4.png", .w = 80, .h = 80, .draw = draw_star},
                {.output = "match3/piece5.png", .w = 80, .h = 80, .draw = draw_diamond},
                {.output = "match3/piece6.png", .w = 80, .h = 80, .draw = draw_pearl},
                {.output = "match3/stone.png", .w = 80, .h = 80, .draw = draw_stone},
                {.output = "match3/wood.png", .w = 80, .h = 80, .draw = draw_wood},
                {.output = "match3/bomb4.png", .w = 80, .h = 80, .draw = draw_bomb4},
                {.output = "match3/bomb5.png", .w = 80, .h = 80, .draw = draw_bomb5},
                {.output = "match3/bombcascade.png", .w = 80, .h = 80, .draw = draw_bombcascade},
                {.output = "match3/collect1.png", .w = 80, .h = 80, .draw = draw_acorn},
                {.output = "match3/collect2.png", .w = 80, .h = 80, .draw = draw_key},
                {.output = "match3/collect3.png", .w = 80, .h = 80, .draw = draw_lantern},
                {.output = "match3/collect4.png", .w = 80, .h = 80, .draw = draw_scroll},
                {.output = "match3/cell.png", .w = 72, .h = 72, .draw = draw_cell},
                {.output = "match3/cellshadow.png", .w = 96, .h = 96, .draw = draw_cellshadow},
                {.output = "match3/cellglow.png", .w = 96, .h = 96, .draw = draw_cellglow},
                {.output = "match3/sand.png", .w = 72, .h = 72, .draw = draw_sand},
                {.output = "match3/sand2.png", .w = 72, .h = 72, .draw = draw_sand2},
                {.output = "match3/crust.png", .w = 72, .h = 72, .draw = draw_crust},
                {.output = "match3/oil.png", .w = 72, .h = 72, .draw = draw_oil},
                {.output = "match3/lava.png", .w = 72, .h = 72, .draw = draw_lava},
                {.output = "match3/lavaglow.png", .w = 72, .h = 72, .draw = draw_lavaglow},
                {.output = "match3/chain1.png", .w = 80, .h = 80, .draw = draw_chain1},
                {.output = "match3/chain2.png", .w = 80, .h = 80, .draw = draw_chain2},
                {.output = "match3/arrow1.png", .w = 64, .h = 64, .draw = draw_arrow, .variant = 1},
                {.output = "match3/arrow2.png", .w = 64, .h = 64, .draw = draw_arrow, .variant = 2},
                {.output = "match3/arrow3.png", .w = 64, .h = 64, .draw = draw_arrow, .variant = 3},
                {.output = "match3/arrow4.png", .w = 64, .h = 64, .draw = draw_arrow, .variant = 4},
                {.output = "match3/arrow5.png", .w = 64, .h = 64, .draw = draw_arrow, .variant = 5},
                {.output = "match3/arrow6.png", .w = 64, .h = 64, .draw = draw_arrow, .variant = 6},
                {.output = "match3/arrow7.png", .w = 64, .h = 64, .draw = draw_arrow, .variant = 7},
                {.output = "match3/arrow8.png", .w = 64, .h = 64, .draw = draw_arrow, .variant = 8},
                {.output = "match3/bombexplosion.png",
                 .w = 128,
                 .h = 128,
                 .draw = draw_bombexplosion,
                 .frames = 64,
                 .cols = 8},
            }};
}

}   // namespace bake
