// The pictures of the effects: glows, sparks, stars, debris, smoke, flashes and
// the animation strips of hits, bolts, rockets and pops.
//
// Effects are light, not objects: most are drawn additively or fade over the
// board, so they are painted bright and soft, hot white at the heart and coloured
// towards the edge, fully transparent at the rim of their box. Pictures the game
// tints (the hit flash, the trail puff, glow number 7) are painted white and grey
// only, so the tint alone gives their colour.
//
// The nine effect colours (glb1..9, glo1..9, star1..9, konfetti1..9) follow the
// colour numbers of the game's pieces: 1 red, 2 green, 3 ember orange, 4 gold,
// 5 blue, 6 teal, 7 white, 8 earth brown, 9 violet.
//
// The obstacle fragments are cut in obstacle_art.cpp, beside their drawings.
#include "image.h"
#include "paint.h"
#include "procedural.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace bake {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr Rgb kWhite{1, 1, 1};

// ---------------------------------------------------------------------------
// Numbers.

double clamp01(double v)
{
    return std::clamp(v, 0.0, 1.0);
}

double smooth(double e0, double e1, double v)
{
    const double t = clamp01((v - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

double ease_out(double t)
{
    t = clamp01(t);
    return 1 - (1 - t) * (1 - t);
}

// Where frame f sits in its strip, 0 at the first frame and 1 at the last.
double progress(const Frame& f)
{
    return f.count > 1 ? static_cast<double>(f.index) / (f.count - 1) : 0.0;
}

// A small deterministic generator (xorshift): the same seed, the same pixels.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : s_(seed * 2654435761u + 0x9E3779B9u)
    {
        for (int i = 0; i < 4; ++i) next();
    }
    double next() { return xorshift_next(s_); }
    double range(double a, double b) { return a + (b - a) * next(); }

private:
    std::uint32_t s_;
};

// A palette colour pushed to full brightness (its largest channel at 1), then
// lightened towards white by `white`: the colour of light of that hue.
constexpr Rgb bright(Rgb c, double white = 0.0)
{
    const double m = std::max({c.r, c.g, c.b, 1e-6});
    return mix(Rgb{c.r / m, c.g / m, c.b / m}, kWhite, white);
}

// The nine effect colours, numbered from 1 as the game numbers them.
const std::array<Rgb, 9> kHue = {
    bright(pal::suit_red, 0.05),                 // 1 red
    bright(pal::moor, 0.10),                     // 2 green
    bright(pal::ember, 0.05),                    // 3 ember orange
    bright(pal::amber, 0.05),                    // 4 gold
    bright(pal::indigo, 0.12),                   // 5 blue
    bright(pal::teal, 0.15),                     // 6 teal
    kWhite,                                      // 7 white (tinted by the game)
    mix(pal::gold_dark, pal::ember, 0.35),       // 8 earth brown
    bright(pal::heather, 0.0),                   // 9 violet
};

Rgb hue(int number)
{
    return kHue[static_cast<std::size_t>(std::clamp(number, 1, 9) - 1)];
}

// ---------------------------------------------------------------------------
// Painting.

// Straight-alpha colour of one pixel, for the per-pixel painters.
struct Px {
    double r = 0, g = 0, b = 0, a = 0;
};

std::uint32_t premultiplied(const Px& p)
{
    const double a = clamp01(p.a);
    const auto c = [a](double v) { return static_cast<std::uint32_t>(std::lround(clamp01(v) * a * 255)); };
    return (static_cast<std::uint32_t>(std::lround(a * 255)) << 24) | (c(p.r) << 16) | (c(p.g) << 8) | c(p.b);
}

// Paints f(x, y) -> Px over every pixel of a w x h box at the user origin,
// composited with `op`.
template <typename F>
void field(cairo_t* cr, int w, int h, F&& f, cairo_operator_t op = CAIRO_OPERATOR_OVER)
{
    Surface s = make_surface(w, h);
    cairo_surface_flush(s.get());
    std::uint8_t* data = cairo_image_surface_get_data(s.get());
    const int stride = cairo_image_surface_get_stride(s.get());
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            Px p = f(x + 0.5, y + 0.5);
            // Nothing may be cut off by the frame's edge: fade out over the last pixels.
            const double edge = std::min({x + 0.5, y + 0.5, w - x - 0.5, h - y - 0.5});
            p.a *= smooth(0.0, 6.0, edge);
            row[x] = premultiplied(p);
        }
    }
    cairo_surface_mark_dirty(s.get());
    cairo_save(cr);
    cairo_set_operator(cr, op);
    cairo_set_source_surface(cr, s.get(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

// A soft ball of light added onto what is there: white-hot in the middle, `c`
// towards the rim, nothing at radius r.
void blob(cairo_t* cr, double x, double y, double r, Rgb c, double a, double core = 0.12)
{
    if (r <= 0 || a <= 0) return;
    Pattern p(cairo_pattern_create_radial(x, y, 0, x, y, r));
    add_stop(p.get(), 0.0, kWhite, a);
    add_stop(p.get(), core, mix(c, kWhite, 0.55), a * 0.9);
    add_stop(p.get(), core + (1 - core) * 0.18, c, a * 0.55);
    add_stop(p.get(), core + (1 - core) * 0.45, c, a * 0.2);
    add_stop(p.get(), core + (1 - core) * 0.72, c, a * 0.06);
    add_stop(p.get(), 1.0, c, 0.0);
    add_disc(cr, p.get(), x, y, r);
}

// A plain soft halo of one colour (no white heart), added.
void halo(cairo_t* cr, double x, double y, double r, Rgb c, double a)
{
    if (r <= 0 || a <= 0) return;
    soft_glow(cr, x, y, r, c, a, {0.3, 0.55, 0.65, 0.15});
}

// A ring of light of radius r and soft width `width`, added.
void ring(cairo_t* cr, double x, double y, double r, double width, Rgb c, double a)
{
    if (r <= 0 || a <= 0) return;
    const double r0 = std::max(0.0, r - width), r1 = r + width;
    Pattern p(cairo_pattern_create_radial(x, y, r0, x, y, r1));
    add_stop(p.get(), 0.0, c, 0.0);
    add_stop(p.get(), 0.35, c, a * 0.5);
    add_stop(p.get(), 0.5, mix(c, kWhite, 0.6), a);
    add_stop(p.get(), 0.65, c, a * 0.5);
    add_stop(p.get(), 1.0, c, 0.0);
    add_disc(cr, p.get(), x, y, r1);
}

// A tapering ray from (x, y) outwards along `angle` (radians), added.
void ray(cairo_t* cr, double x, double y, double angle, double len, double width, Rgb c, double a)
{
    if (len <= 0 || a <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    Pattern p(cairo_pattern_create_linear(0, 0, len, 0));
    add_stop(p.get(), 0.0, mix(c, kWhite, 0.7), a);
    add_stop(p.get(), 0.3, c, a * 0.6);
    add_stop(p.get(), 1.0, c, 0.0);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.1, -width, len * 0.4, -width * 0.5, len, 0);
    cairo_curve_to(cr, len * 0.4, width * 0.5, len * 0.1, width, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_set_source(cr, p.get());
    cairo_fill(cr);
    cairo_restore(cr);
}

// A twinkle: four (or more) rays crossing at a point, with a soft heart.
void twinkle(cairo_t* cr, double x, double y, double len, double width, Rgb c, double a, double turn = 0,
             int rays = 4)
{
    for (int i = 0; i < rays; ++i) ray(cr, x, y, turn + 2 * kPi * i / rays, len, width, c, a);
    blob(cr, x, y, len * 0.45, c, a * 0.8);
}

// The path of a star with n points, rounded by the stroke that usually follows.
void star_path(cairo_t* cr, double x, double y, int points, double r_out, double r_in, double turn)
{
    cairo_new_sub_path(cr);
    for (int i = 0; i < 2 * points; ++i) {
        const double a = turn - kPi / 2 + kPi * i / points;
        const double r = (i % 2) ? r_in : r_out;
        cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// A painted star (an object, not light): lit from the upper left, a darker rim of
// its own colour, a glint.
void solid_star(cairo_t* cr, double x, double y, double r, Rgb c, double turn = 0)
{
    halo(cr, x, y, r * 1.45, c, 0.35);
    star_path(cr, x, y, 5, r, r * 0.48, turn);
    Pattern p(cairo_pattern_create_linear(x - r, y - r, x + r * 0.7, y + r));
    add_stop(p.get(), 0.0, mix(c, kWhite, 0.75));
    add_stop(p.get(), 0.45, mix(c, kWhite, 0.2));
    add_stop(p.get(), 1.0, mix(c, pal::ink, 0.35));
    cairo_set_source(cr, p.get());
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, r * 0.16);
    cairo_fill_preserve(cr);
    set_colour(cr, mix(c, pal::ink, 0.6), 0.9);
    cairo_stroke(cr);
    // The upper-left facets catch more light.
    star_path(cr, x, y, 5, r * 0.62, r * 0.3, turn);
    set_colour(cr, kWhite, 0.22);
    cairo_fill(cr);
    blob(cr, x - r * 0.22, y - r * 0.3, r * 0.32, kWhite, 0.8);
}

// Smoke or mist: a noisy soft ball of radius r at (cx, cy), lit from the upper
// left. `density` is its opacity at the heart; `churn` moves the noise.
struct SmokeStyle {
    Rgb lit = mix(pal::mist, kWhite, 0.3);
    Rgb dark = mix(pal::stone, pal::indigo, 0.45);
    double density = 0.8;
    double churn = 0;
    double roughness = 0.6;  // how much the noise eats the outline
    double sx = 1, sy = 1;   // stretch of the ball
    std::uint32_t seed = 1;
};

Px smoke_px(double x, double y, double cx, double cy, double r, const SmokeStyle& st)
{
    const double dx = (x - cx) / (r * st.sx), dy = (y - cy) / (r * st.sy);
    const double d = std::sqrt(dx * dx + dy * dy);
    if (d > 1.6) return {};
    const double n = fractal_noise(x + st.churn * 0.7, y - st.churn, std::max(4.0, r * 0.45), 3, st.seed);
    const double shape = smooth(1.0, 0.45, d + (n - 0.5) * st.roughness);
    if (shape <= 0) return {};
    const double a = st.density * shape * (0.6 + 0.7 * (n - 0.3));
    const double shade = clamp01(0.45 + (dx + dy) * 0.3 + (0.5 - n) * 0.6);
    const Rgb c = mix(st.lit, st.dark, shade);
    return {c.r, c.g, c.b, a};
}

void smoke_ball(cairo_t* cr, int w, int h, double cx, double cy, double r, const SmokeStyle& st)
{
    if (r <= 0 || st.density <= 0) return;
    field(cr, w, h, [&](double x, double y) { return smoke_px(x, y, cx, cy, r, st); });
}

// Fire: white at the hottest, through lantern amber and ember to a dull red.
Rgb fire_colour(double heat)
{
    heat = clamp01(heat);
    if (heat > 0.75) return mix(pal::amber, Rgb{1, 0.98, 0.9}, (heat - 0.75) / 0.25);
    if (heat > 0.45) return mix(pal::ember, pal::amber, (heat - 0.45) / 0.3);
    return mix(mix(pal::suit_red, pal::ink, 0.3), pal::ember, heat / 0.45);
}

// A lightning bolt between two points: jagged by midpoint displacement.
std::vector<std::array<double, 2>> bolt_points(Rng& rng, double x0, double y0, double x1, double y1, double jag,
                                               int depth)
{
    std::vector<std::array<double, 2>> pts = {{x0, y0}, {x1, y1}};
    for (int d = 0; d < depth; ++d) {
        std::vector<std::array<double, 2>> next;
        for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
            const auto& a = pts[i];
            const auto& b = pts[i + 1];
            const double mx = (a[0] + b[0]) / 2, my = (a[1] + b[1]) / 2;
            const double lx = b[0] - a[0], ly = b[1] - a[1];
            const double len = std::hypot(lx, ly);
            const double off = rng.range(-1, 1) * jag;
            next.push_back(a);
            next.push_back({mx - ly / len * off, my + lx / len * off});
        }
        next.push_back(pts.back());
        pts = std::move(next);
        jag *= 0.55;
    }
    return pts;
}

// Draws a bolt as light: a wide dim glow, a narrower coloured glow, a white core.
void draw_bolt(cairo_t* cr, const std::vector<std::array<double, 2>>& pts, double width, Rgb c, double a)
{
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const struct {
        double w;
        Rgb c;
        double a;
    } passes[] = {{width * 5, c, a * 0.12}, {width * 2.6, c, a * 0.35}, {width, mix(c, kWhite, 0.8), a}};
    for (const auto& p : passes) {
        cairo_move_to(cr, pts[0][0], pts[0][1]);
        for (std::size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i][0], pts[i][1]);
        set_colour(cr, p.c, p.a);
        cairo_set_line_width(cr, p.w);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// ---------------------------------------------------------------------------
// Glows and rings in the nine colours.

// glb: a blob of light. Drawn tiny as rising motes and up to full size as sparks,
// so the heart is small and bright and the halo wide and faint.
// The colour (1..9) is the picture's variant, as in glo, star and konfetti.
void draw_glb(cairo_t* cr, const Frame& f)
{
    const double c = f.w / 2.0;
    blob(cr, c, c, c - 1, hue(f.variant), 1.0, 0.1);
    blob(cr, c, c, c * 0.35, hue(f.variant), 0.6, 0.2);
}

// glo: a ring of light with a faint filled heart, for flashes over the boards.
void draw_glo(cairo_t* cr, const Frame& f)
{
    const double c = f.w / 2.0;
    halo(cr, c, c, c * 0.8, hue(f.variant), 0.28);
    ring(cr, c, c, c * 0.66, c * 0.26, hue(f.variant), 0.85);
    ring(cr, c, c, c * 0.7, c * 0.08, kWhite, 0.55);
}

// star: a painted five-pointed star of the colour.
void draw_star_n(cairo_t* cr, const Frame& f)
{
    const double c = f.w / 2.0;
    solid_star(cr, c, c + 1, c * 0.66, f.variant == 7 ? mix(pal::mist, kWhite, 0.5) : hue(f.variant));
}

// The star of the star shower: the game's gold.
void draw_star(cairo_t* cr, const Frame& f)
{
    const double c = f.w / 2.0;
    solid_star(cr, c, c + 1, c * 0.66, mix(pal::gold, pal::amber, 0.5));
}

// konfetti: little paper bits in the nine colours, each its own cut.
void draw_konfetti(cairo_t* cr, const Frame& f)
{
    const int n = f.variant;
    const double c = f.w / 2.0;
    const Rgb col = n == 7 ? pal::card_cream : mix(hue(n), pal::ink, 0.12);
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_rotate(cr, n * 0.7);
    switch (n % 3) {
    case 0: rounded_rect(cr, -c * 0.7, -c * 0.38, c * 1.4, c * 0.76, 2); break;  // a strip
    case 1:  // a curl of ribbon
        cairo_move_to(cr, -c * 0.75, -c * 0.2);
        cairo_curve_to(cr, -c * 0.3, -c * 0.75, c * 0.2, c * 0.35, c * 0.75, -c * 0.2);
        cairo_line_to(cr, c * 0.75, c * 0.2);
        cairo_curve_to(cr, c * 0.2, c * 0.75, -c * 0.3, -c * 0.35, -c * 0.75, c * 0.2);
        cairo_close_path(cr);
        break;
    default: cairo_arc(cr, 0, 0, c * 0.55, 0, 2 * kPi); break;  // a punched dot
    }
    Pattern p(cairo_pattern_create_linear(-c, -c, c, c));
    add_stop(p.get(), 0, mix(col, kWhite, 0.45));
    add_stop(p.get(), 1, mix(col, pal::ink, 0.3));
    cairo_set_source(cr, p.get());
    cairo_fill_preserve(cr);
    set_colour(cr, mix(col, pal::ink, 0.65), 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// ---------------------------------------------------------------------------
// Debris of the match-3 board: what each kind of cell sheds when it is hit.
//  1 lava ember, 2 wet sand clod, 3 heather twig, 4 dry sand, 5 pebble,
//  6 wood splinter, 7 crust / stone chip, 8 oil drop, 9 chain link.

void lumpy(cairo_t* cr, double cx, double cy, double r, int corners, std::uint32_t seed)
{
    Rng rng(seed);
    cairo_new_sub_path(cr);
    for (int i = 0; i < corners; ++i) {
        const double a = 2 * kPi * i / corners;
        const double rr = r * rng.range(0.72, 1.0);
        cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
}

void fill_lit_path(cairo_t* cr, double c, Rgb lit, Rgb dark, Rgb rim, double rim_w)
{
    Pattern p(cairo_pattern_create_linear(c * 0.3, c * 0.3, c * 1.6, c * 1.6));
    add_stop(p.get(), 0, lit);
    add_stop(p.get(), 1, dark);
    cairo_set_source(cr, p.get());
    cairo_fill_preserve(cr);
    set_colour(cr, rim, 0.95);
    cairo_set_line_width(cr, rim_w);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// The kind (1..9, as listed above) is the picture's variant.
void draw_dirt(cairo_t* cr, const Frame& f)
{
    const double c = f.w / 2.0;
    const std::uint32_t seed = 900 + f.variant;
    switch (f.variant) {
    case 1:  // lava: a glowing ember with a dark crust
        blob(cr, c, c, c, pal::ember, 0.8);
        lumpy(cr, c, c, c * 0.5, 7, seed);
        fill_lit_path(cr, c, Rgb{1, 0.95, 0.7}, pal::ember, mix(pal::suit_red, pal::ink, 0.4), 1.4);
        break;
    case 2:  // wet sand clod
        lumpy(cr, c, c, c * 0.62, 8, seed);
        fill_lit_path(cr, c, mix(pal::parchment_shadow, pal::gold, 0.3), mix(pal::gold_dark, pal::ink, 0.35), pal::ink,
                      1.4);
        break;
    case 3:  // a twig of heather with two blossoms
        cairo_move_to(cr, c * 0.35, c * 1.6);
        cairo_curve_to(cr, c * 0.8, c * 1.2, c * 1.0, c * 0.8, c * 1.6, c * 0.4);
        set_colour(cr, mix(pal::gold_dark, pal::ink, 0.3));
        cairo_set_line_width(cr, 2.2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        for (int i = 0; i < 2; ++i) {
            cairo_arc(cr, c * (1.05 + 0.35 * i), c * (0.95 - 0.35 * i), c * 0.22, 0, 2 * kPi);
            fill_lit_path(cr, c, mix(pal::heather, kWhite, 0.45), pal::heather, pal::ink, 1.0);
        }
        break;
    case 4:  // dry sand: a puff of grains
        for (int i = 0; i < 7; ++i) {
            Rng rng(seed + i);
            const double a = rng.range(0, 2 * kPi), d = rng.range(0, c * 0.55);
            cairo_arc(cr, c + d * std::cos(a), c + d * std::sin(a), c * rng.range(0.14, 0.24), 0, 2 * kPi);
            fill_lit_path(cr, c, mix(pal::gold_light, kWhite, 0.3), pal::gold, pal::gold_dark, 0.9);
        }
        break;
    case 5:  // a pebble of moor stone
        cairo_save(cr);
        cairo_translate(cr, c, c);
        cairo_scale(cr, 1.0, 0.75);
        cairo_arc(cr, 0, 0, c * 0.6, 0, 2 * kPi);
        cairo_restore(cr);
        fill_lit_path(cr, c, mix(pal::stone, pal::mist, 0.5), mix(pal::stone, pal::indigo, 0.5), pal::ink, 1.4);
        break;
    case 6:  // a wood splinter
        cairo_move_to(cr, c * 0.25, c * 1.3);
        cairo_line_to(cr, c * 1.5, c * 0.3);
        cairo_line_to(cr, c * 1.75, c * 0.55);
        cairo_line_to(cr, c * 0.6, c * 1.65);
        cairo_close_path(cr);
        fill_lit_path(cr, c, mix(pal::parchment_shadow, pal::gold_light, 0.3), pal::gold_dark,
                      mix(pal::ink, pal::gold_dark, 0.2), 1.3);
        break;
    case 7:  // a chip of crust or stone
        cairo_move_to(cr, c * 0.4, c * 0.6);
        cairo_line_to(cr, c * 1.5, c * 0.35);
        cairo_line_to(cr, c * 1.6, c * 1.2);
        cairo_line_to(cr, c * 0.8, c * 1.6);
        cairo_close_path(cr);
        fill_lit_path(cr, c, mix(pal::stone, pal::mist, 0.55), mix(pal::stone, pal::indigo, 0.45), pal::ink, 1.4);
        break;
    case 8:  // a drop of oil, glossy black
        cairo_move_to(cr, c, c * 0.3);
        cairo_curve_to(cr, c * 1.25, c * 0.85, c * 1.55, c * 1.1, c * 1.5, c * 1.3);
        cairo_arc(cr, c, c * 1.25, c * 0.5, 0.1, kPi - 0.1);
        cairo_curve_to(cr, c * 0.45, c * 1.1, c * 0.75, c * 0.85, c, c * 0.3);
        fill_lit_path(cr, c, mix(pal::suit_black, pal::heather, 0.45), pal::suit_black, pal::suit_black, 1.0);
        blob(cr, c * 0.82, c * 1.1, c * 0.25, kWhite, 0.7);
        break;
    default:  // 9: a broken chain link, dark iron
        cairo_save(cr);
        cairo_translate(cr, c, c);
        cairo_rotate(cr, 0.6);
        cairo_scale(cr, 1.0, 0.6);
        cairo_arc(cr, 0, 0, c * 0.6, 0.5, 2 * kPi - 0.2);
        cairo_restore(cr);
        set_colour(cr, pal::ink);
        cairo_set_line_width(cr, c * 0.42);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke_preserve(cr);
        set_colour(cr, mix(pal::stone, pal::mist, 0.3));
        cairo_set_line_width(cr, c * 0.22);
        cairo_stroke(cr);
        break;
    }
}

// ---------------------------------------------------------------------------
// Single glows and marks.

// glower2: the warm spark of the wild-card and sticker sequences (drawn three times
// its size behind a sticker, so its halo is wide and smooth).
void draw_glower2(cairo_t* cr, const Frame& f)
{
    const double c = f.w / 2.0;
    halo(cr, c, c, c - 1, pal::amber, 0.55);
    for (int i = 0; i < 6; ++i) ray(cr, c, c, kPi / 6 + i * kPi / 3, c * 0.85, c * 0.09, pal::gold_light, 0.35);
    blob(cr, c, c, c * 0.55, pal::amber, 0.9, 0.15);
}

// glower3: a large, plain lantern halo.
void draw_glower3(cairo_t* cr, const Frame& f)
{
    const double c = f.w / 2.0;
    halo(cr, c, c, c - 1, mix(pal::ember, pal::amber, 0.4), 0.5);
    halo(cr, c, c, c * 0.6, pal::amber, 0.5);
    blob(cr, c, c, c * 0.3, pal::gold_light, 0.6, 0.2);
}

// glowstar: a four-pointed flare with finer diagonal rays.
void draw_glowstar(cairo_t* cr, const Frame& f)
{
    const double c = f.w / 2.0;
    halo(cr, c, c, c * 0.7, pal::amber, 0.35);
    for (int i = 0; i < 4; ++i) ray(cr, c, c, i * kPi / 2, c * 0.98, c * 0.1, pal::gold_light, 0.95);
    for (int i = 0; i < 4; ++i) ray(cr, c, c, kPi / 4 + i * kPi / 2, c * 0.5, c * 0.06, pal::gold_light, 0.6);
    blob(cr, c, c, c * 0.35, pal::amber, 1.0, 0.2);
}

// glowworm: a firefly of the moor, its light a yellow green.
void draw_glowworm(cairo_t* cr, const Frame& f)
{
    const double c = f.w / 2.0;
    const Rgb green = mix(bright(pal::moor, 0.2), pal::amber, 0.45);
    halo(cr, c, c, c - 1, green, 0.4);
    blob(cr, c, c, c * 0.4, green, 1.0, 0.2);
}

// sparkle: the twinkle of the rocket trail.
void draw_sparkle(cairo_t* cr, const Frame& f)
{
    const double c = f.w / 2.0;
    halo(cr, c, c, c * 0.6, mix(pal::gold_light, pal::mist, 0.4), 0.35);
    twinkle(cr, c, c, c * 0.95, c * 0.07, mix(pal::gold_light, kWhite, 0.4), 1.0);
    twinkle(cr, c, c, c * 0.45, c * 0.05, kWhite, 0.7, kPi / 4);
}

// pointsstar: the gold star of a points award, with its own glow and glints.
void draw_pointsstar(cairo_t* cr, const Frame& f)
{
    const double c = f.w / 2.0;
    halo(cr, c, c, c - 1, pal::amber, 0.45);
    solid_star(cr, c, c + 2, c * 0.6, mix(pal::gold, pal::amber, 0.4));
    twinkle(cr, c + c * 0.52, c - c * 0.5, c * 0.26, c * 0.035, kWhite, 0.95);
}

// lampon: the light of a lamp that has just been lit.
void draw_lampon(cairo_t* cr, const Frame& f)
{
    const double c = f.w / 2.0;
    halo(cr, c, c, c - 1, pal::ember, 0.35);
    halo(cr, c, c, c * 0.7, pal::amber, 0.6);
    blob(cr, c, c, c * 0.32, pal::gold_light, 1.0, 0.25);
    for (int i = 0; i < 8; ++i) ray(cr, c, c, i * kPi / 4 + 0.2, c * 0.75, c * 0.05, pal::gold_light, 0.3);
}

// ravenglow: the eerie violet halo behind the raven.
void draw_ravenglow(cairo_t* cr, const Frame& f)
{
    const double c = f.w / 2.0;
    halo(cr, c, c, c - 1, bright(pal::heather, 0.1), 0.45);
    halo(cr, c, c, c * 0.6, mix(bright(pal::heather), pal::mist, 0.4), 0.45);
    ring(cr, c, c, c * 0.55, c * 0.12, bright(pal::heather, 0.3), 0.25);
}

// ice: the cold glint left where an ice fragment flew off: a small crystal with a
// twinkle.
void draw_ice_glint(cairo_t* cr, const Frame& f)
{
    const double c = f.w / 2.0;
    const Rgb cold = mix(pal::mist, kWhite, 0.5);
    halo(cr, c, c, c - 1, bright(pal::indigo, 0.55), 0.45);
    cairo_move_to(cr, c, c * 0.35);
    cairo_line_to(cr, c * 1.3, c);
    cairo_line_to(cr, c, c * 1.65);
    cairo_line_to(cr, c * 0.7, c);
    cairo_close_path(cr);
    Pattern p(cairo_pattern_create_linear(c * 0.7, c * 0.35, c * 1.3, c * 1.65));
    add_stop(p.get(), 0, kWhite, 0.95);
    add_stop(p.get(), 1, mix(pal::mist, pal::indigo, 0.3), 0.8);
    cairo_set_source(cr, p.get());
    cairo_fill_preserve(cr);
    set_colour(cr, mix(pal::indigo, pal::ink, 0.2), 0.7);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    twinkle(cr, c * 0.92, c * 0.8, c * 0.7, c * 0.06, cold, 0.95);
}

// coin: the gold piece under a points number. The number (gold letters on a dark
// rim) is laid over its middle, so the face is a deep, warm bronze and the bright
// gold is kept for the rim.
void draw_coin(cairo_t* cr, const Frame& f)
{
    const double c = f.w / 2.0, r = c * 0.8;
    halo(cr, c, c, c - 1, pal::amber, 0.4);
    drop_shadow(cr, f.w, f.h, [&](cairo_t* m) { cairo_arc(m, c, c, r, 0, 2 * kPi); }, 3, 4, 3, 0.4);
    cairo_arc(cr, c, c, r, 0, 2 * kPi);
    Pattern rim(cairo_pattern_create_linear(c - r, c - r, c + r, c + r));
    add_stop(rim.get(), 0, mix(pal::gold_light, kWhite, 0.3));
    add_stop(rim.get(), 0.5, pal::gold);
    add_stop(rim.get(), 1, pal::gold_dark);
    cairo_set_source(cr, rim.get());
    cairo_fill(cr);
    const double ri = r * 0.8;
    cairo_arc(cr, c, c, ri, 0, 2 * kPi);
    Pattern face(cairo_pattern_create_radial(c - ri * 0.35, c - ri * 0.4, ri * 0.1, c, c, ri));
    add_stop(face.get(), 0, mix(pal::gold, pal::gold_dark, 0.35));
    add_stop(face.get(), 1, mix(pal::gold_dark, pal::ink, 0.35));
    cairo_set_source(cr, face.get());
    cairo_fill(cr);
    // Milled edge and a sunburst pressed into the face.
    cairo_save(cr);
    cairo_arc(cr, c, c, ri, 0, 2 * kPi);
    cairo_clip(cr);
    for (int i = 0; i < 24; ++i) {
        const double a = 2 * kPi * i / 24;
        cairo_move_to(cr, c + ri * 0.25 * std::cos(a), c + ri * 0.25 * std::sin(a));
        cairo_line_to(cr, c + ri * std::cos(a), c + ri * std::sin(a));
    }
    set_colour(cr, pal::gold, 0.18);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_arc(cr, c, c, ri, 0, 2 * kPi);
    set_colour(cr, pal::gold_dark, 0.9);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_arc(cr, c, c, r, 0, 2 * kPi);
    set_colour(cr, pal::ink, 0.9);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Light on the rim at the upper left.
    cairo_arc(cr, c, c, r * 0.9, kPi * 1.05, kPi * 1.45);
    set_colour(cr, kWhite, 0.7);
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// oilsplat: a dart of oil flying towards +x (the game turns it to its heading),
// its tail trailing behind.
void draw_oilsplat(cairo_t* cr, const Frame& f)
{
    const double w = f.w, h = f.h, cy = h / 2;
    cairo_move_to(cr, w * 0.06, cy);
    cairo_curve_to(cr, w * 0.35, cy - h * 0.06, w * 0.5, cy - h * 0.26, w * 0.7, cy - h * 0.26);
    cairo_curve_to(cr, w * 0.9, cy - h * 0.26, w * 0.94, cy - h * 0.1, w * 0.94, cy);
    cairo_curve_to(cr, w * 0.94, cy + h * 0.12, w * 0.88, cy + h * 0.27, w * 0.68, cy + h * 0.27);
    cairo_curve_to(cr, w * 0.5, cy + h * 0.27, w * 0.35, cy + h * 0.07, w * 0.06, cy);
    cairo_close_path(cr);
    Pattern p(cairo_pattern_create_linear(w * 0.5, cy - h * 0.26, w * 0.7, cy + h * 0.27));
    add_stop(p.get(), 0, mix(pal::suit_black, pal::heather, 0.55));
    add_stop(p.get(), 0.5, pal::suit_black);
    add_stop(p.get(), 1, mix(pal::suit_black, pal::ink, 0.5));
    cairo_set_source(cr, p.get());
    cairo_fill_preserve(cr);
    set_colour(cr, mix(pal::stone, pal::heather, 0.4), 0.8);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // Two droplets flung off and the sheen of oil.
    cairo_arc(cr, w * 0.3, cy - h * 0.2, w * 0.045, 0, 2 * kPi);
    cairo_arc(cr, w * 0.22, cy + h * 0.16, w * 0.035, 0, 2 * kPi);
    set_colour(cr, pal::suit_black, 0.9);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, w * 0.7, cy - h * 0.12);
    cairo_scale(cr, 1, 0.45);
    cairo_arc(cr, 0, 0, w * 0.1, 0, 2 * kPi);
    cairo_restore(cr);
    set_colour(cr, mix(pal::mist, pal::heather, 0.35), 0.7);
    cairo_fill(cr);
    blob(cr, w * 0.76, cy - h * 0.13, w * 0.05, kWhite, 0.8);
}

// smoke1, smoke2: the mist that drifts along the bottom of the popups; drawn over
// the screen's lower edge, so the bank is densest low down.
// The noise's seed is the picture's variant.
void draw_fog(cairo_t* cr, const Frame& f)
{
    const auto seed = static_cast<std::uint32_t>(f.variant);
    const double w = f.w, h = f.h;
    field(cr, f.w, f.h, [&](double x, double y) {
        const double nx = (x - w / 2) / (w / 2), ny = (y - h * 0.62) / (h * 0.38);
        const double body = smooth(1.0, 0.35, std::sqrt(nx * nx * 0.9 + ny * ny));
        const double n = fractal_noise(x, y * 1.6, 60, 4, seed);
        const double billow = smooth(0.1, 0.8, n + 0.25 * (1 - std::abs(nx)) - 0.1 * ny);
        const double a = 0.62 * body * billow;
        const Rgb c = mix(mix(pal::mist, kWhite, 0.3), mix(pal::mist, pal::heather, 0.18), clamp01(0.35 + ny * 0.3 + (0.5 - n) * 0.5));
        return Px{c.r, c.g, c.b, a};
    });
}

// extracardglow: a halo round a card on the talon; strongest along the card's
// edge, faint inside it, soft outside.
void draw_extracardglow(cairo_t* cr, const Frame& f)
{
    const double cx = f.w / 2.0, cy = f.h / 2.0;
    const double hw = 68, hh = 100, rad = 11;
    field(
        cr, f.w, f.h,
        [&](double x, double y) {
            // Distance from the card's rounded outline (negative inside).
            const double qx = std::abs(x - cx) - (hw - rad), qy = std::abs(y - cy) - (hh - rad);
            const double out = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - rad;
            const double outside = out > 0 ? std::exp(-out / 14.0) : 0.0;
            const double edge = std::exp(-(out * out) / 18.0);
            const double inside = out < 0 ? 0.22 * std::exp(out / 30.0) : 0.0;
            const double a = clamp01(0.85 * outside + 0.6 * edge + inside);
            const Rgb c = mix(pal::amber, mix(pal::gold_light, kWhite, 0.5), clamp01(edge));
            return Px{c.r, c.g, c.b, a};
        },
        CAIRO_OPERATOR_ADD);
}

// The puffs where a power-up card clears its obstacles from the table: drawn as
// light, growing and fading.
void draw_antiice(cairo_t* cr, const Frame& f)
{
    const double c = f.w / 2.0;
    const Rgb cold = bright(pal::indigo, 0.55);
    halo(cr, c, c, c - 1, cold, 0.45);
    ring(cr, c, c, c * 0.62, c * 0.1, mix(cold, kWhite, 0.4), 0.55);
    // A six-armed frost star breaking apart.
    for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3 - kPi / 2;
        ray(cr, c, c, a, c * 0.78, c * 0.06, mix(cold, kWhite, 0.5), 0.9);
        for (int s = -1; s <= 1; s += 2) {
            const double bx = c + c * 0.42 * std::cos(a), by = c + c * 0.42 * std::sin(a);
            ray(cr, bx, by, a + s * 0.8, c * 0.22, c * 0.035, kWhite, 0.8);
        }
    }
    Rng rng(77);
    for (int i = 0; i < 14; ++i) {
        const double a = rng.range(0, 2 * kPi), d = rng.range(c * 0.55, c * 0.85);
        twinkle(cr, c + d * std::cos(a), c + d * std::sin(a), c * rng.range(0.06, 0.12), c * 0.015, kWhite, 0.9,
                rng.range(0, 1));
    }
    blob(cr, c, c, c * 0.3, cold, 1.0, 0.25);
}

void draw_anticlouds(cairo_t* cr, const Frame& f)
{
    const double c = f.w / 2.0;
    const Rgb air = mix(pal::mist, kWhite, 0.4);
    halo(cr, c, c, c - 1, air, 0.3);
    // Gusts: arcs of wind curling outwards.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 5; ++i) {
        const double a0 = i * 2 * kPi / 5;
        for (int pass = 0; pass < 2; ++pass) {
            cairo_new_path(cr);
            for (int k = 0; k <= 24; ++k) {
                const double t = k / 24.0;
                const double a = a0 + t * 2.2;
                const double r = c * (0.18 + 0.62 * t);
                cairo_line_to(cr, c + r * std::cos(a), c + r * std::sin(a));
            }
            set_colour(cr, pass ? kWhite : air, pass ? 0.75 : 0.22);
            cairo_set_line_width(cr, pass ? c * 0.035 : c * 0.12);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
    blob(cr, c, c, c * 0.35, air, 0.9, 0.2);
}

void draw_antistone(cairo_t* cr, const Frame& f)
{
    const double c = f.w / 2.0;
    halo(cr, c, c, c - 1, pal::ember, 0.35);
    Rng rng(91);
    // The chisel's strike: a hot star of sparks and a ring of dust.
    for (int i = 0; i < 16; ++i) {
        const double a = i * kPi / 8 + rng.range(-0.15, 0.15);
        ray(cr, c, c, a, c * rng.range(0.5, 0.95), c * 0.035, pal::amber, 0.95);
    }
    ring(cr, c, c, c * 0.68, c * 0.14, mix(pal::stone, pal::mist, 0.5), 0.4);
    for (int i = 0; i < 12; ++i) {
        const double a = rng.range(0, 2 * kPi), d = rng.range(c * 0.45, c * 0.8);
        blob(cr, c + d * std::cos(a), c + d * std::sin(a), c * rng.range(0.04, 0.08), pal::gold_light, 0.9, 0.3);
    }
    blob(cr, c, c, c * 0.35, pal::amber, 1.0, 0.25);
}

// ---------------------------------------------------------------------------
// Animation strips.

// smoke: a puff of the tile puzzle, billowing up and thinning away (64 frames).
void draw_smoke_strip(cairo_t* cr, const Frame& f)
{
    const double t = progress(f);
    const double c = f.w / 2.0;
    SmokeStyle st;
    st.density = 0.95 * (0.35 + 0.65 * smooth(0.0, 0.06, t)) * (1 - smooth(0.45, 1.15, t));
    st.churn = t * 40;
    st.seed = 41;
    st.roughness = 0.5 + 0.5 * t;
    smoke_ball(cr, f.w, f.h, c, c + 3 - 5 * t, c * (0.55 + 0.25 * ease_out(t)), st);
}

// laser-center: the crackling ball where the bolt starts (loops over 9 frames).
void draw_laser_center(cairo_t* cr, const Frame& f)
{
    const double c = f.w / 2.0;
    const Rgb volt = mix(bright(pal::indigo, 0.35), bright(pal::heather), 0.4);
    Rng rng(500 + f.index * 31);
    const double pulse = 0.85 + 0.15 * std::sin(2 * kPi * f.index / f.count);
    halo(cr, c, c, c * 0.9, volt, 0.45 * pulse);
    for (int i = 0; i < 6; ++i) {
        const double a = rng.range(0, 2 * kPi), len = c * rng.range(0.45, 0.85);
        auto pts = bolt_points(rng, c, c, c + len * std::cos(a), c + len * std::sin(a), len * 0.25, 4);
        draw_bolt(cr, pts, 1.6, volt, 0.9);
    }
    blob(cr, c, c, c * 0.42 * pulse, volt, 1.0, 0.25);
}

// laser: a bolt running up through a whole cell (the game turns it for the other
// directions); it flickers into a new path every frame (11 frames, looping).
void draw_laser(cairo_t* cr, const Frame& f)
{
    const double c = f.w / 2.0;
    const Rgb volt = mix(bright(pal::indigo, 0.35), bright(pal::heather), 0.4);
    Rng rng(700 + f.index * 17);
    halo(cr, c, c, c * 0.55, volt, 0.25);
    auto main = bolt_points(rng, c + rng.range(-4, 4), f.h, c + rng.range(-4, 4), 0, 16, 5);
    draw_bolt(cr, main, 2.2, volt, 1.0);
    // One or two side forks.
    const int forks = 1 + f.index % 2;
    for (int k = 0; k < forks; ++k) {
        const auto& from = main[static_cast<std::size_t>(rng.range(6, main.size() - 6))];
        const double side = rng.next() < 0.5 ? -1 : 1;
        auto fork = bolt_points(rng, from[0], from[1], from[0] + side * rng.range(18, 34), from[1] - rng.range(10, 30),
                                7, 3);
        draw_bolt(cr, fork, 1.2, volt, 0.7);
    }
}

// pofhit: a neutral hit flash the game tints by colour (32 frames): a flash, a
// ring racing out and thinning, and specks flung out with it.
void draw_pofhit(cairo_t* cr, const Frame& f)
{
    const double t = progress(f), c = f.w / 2.0;
    const Rgb grey = mix(kWhite, Rgb{0.7, 0.7, 0.7}, 0.5);
    const double flash = 1 - smooth(0.0, 0.25, t);
    blob(cr, c, c, c * (0.6 + 0.3 * ease_out(t * 3)), grey, flash, 0.25);
    const double rr = c * (0.15 + 0.65 * ease_out(t * 1.3));
    ring(cr, c, c, rr, c * (0.16 - 0.1 * t), kWhite, 0.9 * (1 - smooth(0.5, 1.0, t)));
    for (int i = 0; i < 10; ++i) {
        const double a = 2 * kPi * i / 10 + 0.3;
        const double d = c * (0.2 + 0.7 * ease_out(t * 1.6 + 0.03 * (i % 3)));
        blob(cr, c + std::min(d, c * 0.84) * std::cos(a), c + std::min(d, c * 0.84) * std::sin(a), c * 0.12 * (1 - 0.6 * t),
             grey, 1 - smooth(0.4, 1.0, t), 0.3);
    }
}

// bosskill: the golden pop of a finished order (36 frames): flash, rays, a ring,
// stars thrown out and a last wisp of smoke.
void draw_bosskill(cairo_t* cr, const Frame& f)
{
    const double t = progress(f), c = f.w / 2.0;
    const double flash = 1 - smooth(0.0, 0.3, t);
    halo(cr, c, c, c * (0.6 + 0.35 * ease_out(t * 2)), pal::amber, 0.7 * (1 - smooth(0.1, 0.7, t)));
    for (int i = 0; i < 8; ++i)
        ray(cr, c, c, i * kPi / 4 + t * 0.6, c * (0.55 + 0.4 * ease_out(t * 2.5)) * (i % 2 ? 0.7 : 1.0), c * 0.08,
            pal::gold_light, flash);
    blob(cr, c, c, c * (0.45 + 0.25 * ease_out(t * 4)), pal::amber, flash, 0.2);
    ring(cr, c, c, c * (0.2 + 0.62 * ease_out(t * 1.4)), c * 0.09, pal::gold_light, 0.8 * (1 - smooth(0.45, 0.9, t)));
    SmokeStyle st;
    st.density = 0.35 * smooth(0.25, 0.45, t) * (1 - smooth(0.55, 1.0, t));
    st.churn = t * 30;
    st.seed = 77;
    st.roughness = 0.9;
    if (st.density > 0) {
        // A ring of puffs where the ring of light has passed.
        field(cr, f.w, f.h, [&](double x, double y) {
            const double d = std::hypot(x - c, y - c) / c;
            const double want = 0.5 + 0.35 * t;
            const double band = std::exp(-std::pow((d - want) / 0.16, 2));
            const double n = fractal_noise(x + st.churn, y, 14, 3, st.seed);
            const double a = st.density * band * smooth(0.3, 0.7, n);
            const Rgb col = mix(pal::mist, pal::stone, clamp01(0.6 - n));
            return Px{col.r, col.g, col.b, a};
        });
    }
    for (int i = 0; i < 7; ++i) {
        const double a = 2 * kPi * i / 7 - 0.4;
        const double sp = 0.55 + 0.45 * ((i * 5) % 7) / 6.0;
        const double d = c * (0.12 + 0.68 * sp * ease_out(t * 1.2));
        const double s = c * 0.13 * (1 - smooth(0.5, 1.0, t));
        if (s > 0.5) solid_star(cr, c + d * std::cos(a), c + d * std::sin(a) + t * t * 12, s, pal::amber, t * 3 + i);
    }
}

// poftrace: a neutral puff of light the game tints (32 frames). Its first frame is
// also the flying item itself, so it starts as a bright full blob; then it swells
// a little, loosens into specks and fades.
void draw_poftrace(cairo_t* cr, const Frame& f)
{
    const double t = progress(f), c = f.w / 2.0;
    const Rgb grey{0.85, 0.85, 0.85};
    blob(cr, c, c, c * (0.7 + 0.25 * ease_out(t)), grey, 1.0 - 0.85 * smooth(0.0, 0.8, t), 0.15);
    for (int i = 0; i < 6; ++i) {
        const double a = 2 * kPi * i / 6 + 0.5;
        const double d = c * 0.55 * ease_out(t);
        blob(cr, c + d * std::cos(a), c + d * std::sin(a), c * 0.22 * (1 - 0.5 * t), kWhite,
             smooth(0.0, 0.2, t) * (1 - smooth(0.5, 1.0, t)), 0.3);
    }
}

// shotgun_effekt: the blast where the shot lands (4 frames): a muzzle star, the
// burst of pellets, smoke with the last sparks, thin wisps.
void draw_shotgun(cairo_t* cr, const Frame& f)
{
    const double c = f.w / 2.0;
    Rng rng(1234);
    const int k = f.index;
    SmokeStyle st;
    st.seed = 55;
    st.churn = k * 12;
    st.dark = mix(pal::stone, pal::ink, 0.4);
    if (k >= 1) {
        st.density = k == 1 ? 0.35 : k == 2 ? 0.6 : 0.3;
        st.roughness = 0.6 + 0.25 * k;
        smoke_ball(cr, f.w, f.h, c, c, c * (0.3 + 0.08 * k), st);
    }
    if (k <= 2) {
        const double a = k == 0 ? 1.0 : k == 1 ? 0.85 : 0.35;
        halo(cr, c, c, c * (0.55 + 0.15 * k), pal::ember, 0.6 * a);
        for (int i = 0; i < 10; ++i) {
            const double ang = i * kPi / 5 + rng.range(-0.2, 0.2);
            ray(cr, c, c, ang, c * (0.45 + 0.25 * k) * rng.range(0.7, 1.0), c * 0.09, pal::amber, a);
        }
        blob(cr, c, c, c * (0.3 + 0.1 * k), pal::amber, a, 0.3);
    }
    // Pellets: streaks racing out, further each frame.
    for (int i = 0; i < 14; ++i) {
        const double ang = rng.range(0, 2 * kPi), sp = rng.range(0.5, 1.0);
        const double d0 = c * sp * (0.15 + 0.28 * k), d1 = d0 + c * 0.18;
        if (k == 0 || d1 > c * 0.98) continue;
        const double a = 1.0 - 0.25 * k;
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
        Pattern p(cairo_pattern_create_linear(c + d0 * std::cos(ang), c + d0 * std::sin(ang), c + d1 * std::cos(ang),
                                              c + d1 * std::sin(ang)));
        add_stop(p.get(), 0, pal::ember, 0);
        add_stop(p.get(), 1, pal::gold_light, a);
        cairo_move_to(cr, c + d0 * std::cos(ang), c + d0 * std::sin(ang));
        cairo_line_to(cr, c + d1 * std::cos(ang), c + d1 * std::sin(ang));
        cairo_set_source(cr, p.get());
        cairo_set_line_width(cr, 3);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

// rocketstart: the launch of a five-bomb rocket (32 frames): a flash, flame
// licking up, and a ring of smoke rolling out and away.
void draw_rocketstart(cairo_t* cr, const Frame& f)
{
    const double t = progress(f), c = f.w / 2.0;
    SmokeStyle st;
    st.seed = 61;
    st.churn = t * 60;
    st.roughness = 0.9;
    const double smoke_a = 0.7 * smooth(0.05, 0.25, t) * (1 - smooth(0.5, 1.0, t));
    if (smoke_a > 0) {
        const double rr = c * (0.25 + 0.5 * ease_out(t));
        field(cr, f.w, f.h, [&](double x, double y) {
            const double dx = (x - c) / rr, dy = (y - c - 20 * t) / (rr * 0.6);
            const double d = std::sqrt(dx * dx + dy * dy);
            const double n = fractal_noise(x + st.churn, y - st.churn * 0.5, 16, 3, st.seed);
            const double band = std::exp(-std::pow((d - 0.85) / 0.35, 2));
            const double a = smoke_a * band * smooth(0.25, 0.7, n + 0.15);
            const Rgb col = mix(mix(pal::mist, kWhite, 0.2), mix(pal::stone, pal::indigo, 0.4), clamp01(0.3 + dy * 0.3 + (0.5 - n)));
            return Px{col.r, col.g, col.b, a};
        });
    }
    // Flame: a tongue of fire going up, strongest in the first third.
    const double fire = 1 - smooth(0.1, 0.55, t);
    if (fire > 0) {
        field(
            cr, f.w, f.h,
            [&](double x, double y) {
                // A teardrop of flame standing on the launch point, licking upwards.
                const double up = (c + 14 - y) / (c * (0.45 + 0.5 * ease_out(t * 3)));
                if (up < -0.25 || up > 1.1) return Px{};
                const double n = fractal_noise(x, y + t * 200, 9, 3, 67);
                const double half = 0.2 * c * std::sqrt(clamp01(1 - up)) * (1 + 0.6 * clamp01(-up * 3)) + 2;
                const double wide = (x - c + (n - 0.5) * 10 * clamp01(up)) / half;
                const double body = clamp01(1 - wide * wide) * smooth(-0.25, 0.0, up);
                const double heat = body * (1.05 - 0.8 * clamp01(up)) + (n - 0.5) * 0.35 * body;
                const double a = fire * smooth(0.02, 0.3, heat);
                const Rgb col = fire_colour(heat * 0.95);
                return Px{col.r, col.g, col.b, a};
            },
            CAIRO_OPERATOR_ADD);
    }
    const double flash = 1 - smooth(0.0, 0.2, t);
    blob(cr, c, c + 10, c * 0.6, pal::amber, flash);
    Rng rng(88);
    for (int i = 0; i < 12; ++i) {
        const double ang = -kPi / 2 + rng.range(-1.2, 1.2), sp = rng.range(0.4, 1.0);
        const double d = c * sp * ease_out(t * 1.5);
        const double x = c + d * std::cos(ang), y = c + 10 + d * std::sin(ang) + 60 * t * t;
        blob(cr, x, y, c * 0.05, pal::gold_light, (1 - smooth(0.3, 0.8, t)) * 0.9, 0.3);
    }
}

// rocketexpl: the rocket's explosion, drawn at twice its size (32 frames): a white
// flash, a boiling fireball, sparks and a shock ring, then smoke that rises and
// thins to nothing.
void draw_rocketexpl(cairo_t* cr, const Frame& f)
{
    const double t = progress(f), c = f.w / 2.0;
    const double grow = ease_out(t * 1.6);
    const double r_fire = c * (0.2 + 0.45 * grow);
    const double heat_fall = smooth(0.05, 0.6, t);
    const double smoke_a = smooth(0.2, 0.45, t);
    field(cr, f.w, f.h, [&](double x, double y) {
        const double rise = 18 * t * t;
        const double d = std::hypot(x - c, y - c + rise) / r_fire;
        const double n = fractal_noise(x, y + t * 40, 18, 4, 97);
        const double shape = smooth(1.05, 0.5, d + (n - 0.5) * 0.7);
        if (shape <= 0) return Px{};
        // Heat: hot at the heart, cooling everywhere with time.
        const double heat = (1 - d * 0.8) * (1.15 - heat_fall * 1.05) + (n - 0.5) * 0.5;
        const Rgb fire = fire_colour(heat);
        const Rgb smoke = mix(mix(pal::stone, pal::indigo, 0.35), pal::mist, clamp01(0.9 - d + (n - 0.5)));
        const double fire_share = smooth(0.1, 0.45, heat);
        const Rgb col = mix(smoke, fire, fire_share);
        const double a = shape * (fire_share + (1 - fire_share) * 0.85 * smoke_a) * (1 - smooth(0.6, 1.12, t));
        return Px{col.r, col.g, col.b, a};
    });
    const double flash = 1 - smooth(0.0, 0.18, t);
    blob(cr, c, c, c * (0.5 + 0.3 * grow), pal::amber, flash);
    ring(cr, c, c, c * (0.2 + 0.75 * ease_out(t * 2)), c * 0.07, pal::gold_light, 0.7 * (1 - smooth(0.15, 0.5, t)));
    Rng rng(4242);
    for (int i = 0; i < 18; ++i) {
        const double ang = rng.range(0, 2 * kPi), sp = rng.range(0.5, 1.0);
        const double d = c * (0.15 + 0.78 * sp * ease_out(t * 1.4));
        const double x = c + d * std::cos(ang), y = c + d * std::sin(ang) + 30 * t * t;
        const double a = 1 - smooth(0.35 + 0.3 * sp, 0.9, t);
        ray(cr, x, y, ang + kPi, c * 0.12 * a, c * 0.025, pal::amber, a);
        blob(cr, x, y, c * 0.035, pal::gold_light, a, 0.4);
    }
}

// colorsmasher: the five piece colours swirling into one point and bursting out
// (24 frames).
void smasher(cairo_t* cr, const Frame& f, double size, int arms, double spin)
{
    const double t = progress(f), c = f.w / 2.0;
    const int colours[5] = {1, 2, 4, 5, 9};
    // Phase 1 (t < 0.5): streams spiral in. Phase 2: a flash, then a coloured ring out.
    const double in = clamp01(t / 0.5), out = clamp01((t - 0.5) / 0.5);
    if (t < 0.55) {
        for (int k = 0; k < arms; ++k) {
            const Rgb col = hue(colours[k % 5]);
            for (int j = 0; j < 7; ++j) {
                const double lag = j * 0.06;
                const double r = c * size * (1 - ease_out(clamp01(in - lag))) * 0.76 + c * 0.05;
                const double a = 2 * kPi * k / arms + spin * (in - lag) * 3;
                blob(cr, c + r * std::cos(a), c + r * std::sin(a), c * 0.16 * (1 - j * 0.1), col,
                     (1 - j * 0.12) * (1 - smooth(0.45, 0.55, t)), 0.2);
            }
        }
    }
    const double flash = smooth(0.35, 0.5, t) * (1 - smooth(0.5, 0.8, t));
    blob(cr, c, c, c * 0.6 * size, kWhite, flash);
    if (out > 0) {
        for (int k = 0; k < 5; ++k) {
            const Rgb col = hue(colours[k]);
            ring(cr, c, c, c * (0.15 + (0.66 - 0.07 * k) * ease_out(out)) * size, c * 0.06, col, 1 - smooth(0.3, 1.0, out));
        }
        for (int k = 0; k < arms * 2; ++k) {
            const double a = 2 * kPi * k / (arms * 2) + 0.2;
            ray(cr, c, c, a, c * 0.85 * size * ease_out(out), c * 0.05, hue(colours[k % 5]), 0.8 * (1 - smooth(0.2, 0.9, out)));
        }
    }
}

void draw_colorsmasher(cairo_t* cr, const Frame& f)
{
    smasher(cr, f, 0.9, 5, 1.0);
}

// colorsmasher-master: the greater smasher, ten streams and a star at the heart
// (32 frames).
void draw_colorsmasher_master(cairo_t* cr, const Frame& f)
{
    const double t = progress(f), c = f.w / 2.0;
    smasher(cr, f, 1.0, 10, -1.3);
    const double star = smooth(0.3, 0.5, t) * (1 - smooth(0.6, 1.0, t));
    if (star > 0) twinkle(cr, c, c, c * (0.5 + 0.4 * star), c * 0.06, pal::gold_light, star, t * 2);
}

// cardblow: a card knocked off the table by the bowling ball, as light (32
// frames): the card's outline flares and swells away, with a shock ring and sparks.
void draw_cardblow(cairo_t* cr, const Frame& f)
{
    const double t = progress(f), c = f.w / 2.0;
    const double grow = 1 + 0.45 * ease_out(t);
    const double a = 1 - smooth(0.5, 1.0, t);
    halo(cr, c, c, c * (0.55 + 0.3 * ease_out(t)), pal::amber, 0.35 * a);
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_rotate(cr, 0.25 * ease_out(t));
    // The card tumbles: its width swings as it turns over and over.
    cairo_scale(cr, 0.62 * grow * std::max(0.12, std::abs(std::cos(t * 2.6 * kPi))), 0.62 * grow);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    for (int pass = 0; pass < 3; ++pass) {
        rounded_rect(cr, -68, -100, 136, 200, 11);
        const double w = pass == 0 ? 22 : pass == 1 ? 9 : 3;
        set_colour(cr, pass == 2 ? kWhite : pal::amber, a * (pass == 0 ? 0.18 : pass == 1 ? 0.45 : 0.95));
        cairo_set_line_width(cr, w);
        cairo_stroke(cr);
    }
    rounded_rect(cr, -68, -100, 136, 200, 11);
    set_colour(cr, pal::gold_light, 0.25 * (1 - smooth(0.0, 0.4, t)));
    cairo_fill(cr);
    cairo_restore(cr);
    ring(cr, c, c, c * (0.3 + 0.65 * ease_out(t * 1.3)), c * 0.06, pal::gold_light, 0.7 * (1 - smooth(0.3, 0.8, t)));
    Rng rng(321);
    for (int i = 0; i < 16; ++i) {
        const double ang = rng.range(0, 2 * kPi), sp = rng.range(0.4, 1.0);
        const double d = c * (0.35 + 0.6 * sp * ease_out(t * 1.3));
        twinkle(cr, c + d * std::cos(ang), c + d * std::sin(ang), c * 0.06, c * 0.012, pal::gold_light,
                1 - smooth(0.4 + 0.3 * sp, 1.0, t), ang);
    }
}

}  // namespace

// The names are written out: every file here is one the game asks for by name.
ProcGroup effects_pictures()
{
    return {
        __FILE__,
        {
            {.output = "effects/glb1.png", .w = 128, .h = 128, .draw = draw_glb, .variant = 1},
            {.output = "effects/glb2.png", .w = 128, .h = 128, .draw = draw_glb, .variant = 2},
            {.output = "effects/glb3.png", .w = 128, .h = 128, .draw = draw_glb, .variant = 3},
            {.output = "effects/glb4.png", .w = 128, .h = 128, .draw = draw_glb, .variant = 4},
            {.output = "effects/glb5.png", .w = 128, .h = 128, .draw = draw_glb, .variant = 5},
            {.output = "effects/glb6.png", .w = 128, .h = 128, .draw = draw_glb, .variant = 6},
            {.output = "effects/glb7.png", .w = 128, .h = 128, .draw = draw_glb, .variant = 7},
            {.output = "effects/glb8.png", .w = 128, .h = 128, .draw = draw_glb, .variant = 8},
            {.output = "effects/glb9.png", .w = 128, .h = 128, .draw = draw_glb, .variant = 9},
            {.output = "effects/glo1.png", .w = 128, .h = 128, .draw = draw_glo, .variant = 1},
            {.output = "effects/glo2.png", .w = 128, .h = 128, .draw = draw_glo, .variant = 2},
            {.output = "effects/glo3.png", .w = 128, .h = 128, .draw = draw_glo, .variant = 3},
            {.output = "effects/glo4.png", .w = 128, .h = 128, .draw = draw_glo, .variant = 4},
            {.output = "effects/glo5.png", .w = 128, .h = 128, .draw = draw_glo, .variant = 5},
            {.output = "effects/glo6.png", .w = 128, .h = 128, .draw = draw_glo, .variant = 6},
            {.output = "effects/glo7.png", .w = 128, .h = 128, .draw = draw_glo, .variant = 7},
            {.output = "effects/glo8.png", .w = 128, .h = 128, .draw = draw_glo, .variant = 8},
            {.output = "effects/glo9.png", .w = 128, .h = 128, .draw = draw_glo, .variant = 9},
            {.output = "effects/star1.png", .w = 64, .h = 64, .draw = draw_star_n, .variant = 1},
            {.output = "effects/star2.png", .w = 64, .h = 64, .draw = draw_star_n, .variant = 2},
            {.output = "effects/star3.png", .w = 64, .h = 64, .draw = draw_star_n, .variant = 3},
            {.output = "effects/star4.png", .w = 64, .h = 64, .draw = draw_star_n, .variant = 4},
            {.output = "effects/star5.png", .w = 64, .h = 64, .draw = draw_star_n, .variant = 5},
            {.output = "effects/star6.png", .w = 64, .h = 64, .draw = draw_star_n, .variant = 6},
            {.output = "effects/star7.png", .w = 64, .h = 64, .draw = draw_star_n, .variant = 7},
            {.output = "effects/star8.png", .w = 64, .h = 64, .draw = draw_star_n, .variant = 8},
            {.output = "effects/star9.png", .w = 64, .h = 64, .draw = draw_star_n, .variant = 9},
            {.output = "effects/star.png", .w = 64, .h = 64, .draw = draw_star},
            {.output = "effects/konfetti1.png", .w = 32, .h = 32, .draw = draw_konfetti, .variant = 1},
            {.output = "effects/konfetti2.png", .w = 32, .h = 32, .draw = draw_konfetti, .variant = 2},
            {.output = "effects/konfetti3.png", .w = 32, .h = 32, .draw = draw_konfetti, .variant = 3},
            {.output = "effects/konfetti4.png", .w = 32, .h = 32, .draw = draw_konfetti, .variant = 4},
            {.output = "effects/konfetti5.png", .w = 32, .h = 32, .draw = draw_konfetti, .variant = 5},
            {.output = "effects/konfetti6.png", .w = 32, .h = 32, .draw = draw_konfetti, .variant = 6},
            {.output = "effects/konfetti7.png", .w = 32, .h = 32, .draw = draw_konfetti, .variant = 7},
            {.output = "effects/konfetti8.png", .w = 32, .h = 32, .draw = draw_konfetti, .variant = 8},
            {.output = "effects/konfetti9.png", .w = 32, .h = 32, .draw = draw_konfetti, .variant = 9},
            {.output = "effects/dirt1.png", .w = 32, .h = 32, .draw = draw_dirt, .variant = 1},
            {.output = "effects/dirt2.png", .w = 32, .h = 32, .draw = draw_dirt, .variant = 2},
            {.output = "effects/dirt3.png", .w = 32, .h = 32, .draw = draw_dirt, .variant = 3},
            {.output = "effects/dirt4.png", .w = 32, .h = 32, .draw = draw_dirt, .variant = 4},
            {.output = "effects/dirt5.png", .w = 32, .h = 32, .draw = draw_dirt, .variant = 5},
            {.output = "effects/dirt6.png", .w = 32, .h = 32, .draw = draw_dirt, .variant = 6},
            {.output = "effects/dirt7.png", .w = 32, .h = 32, .draw = draw_dirt, .variant = 7},
            {.output = "effects/dirt8.png", .w = 32, .h = 32, .draw = draw_dirt, .variant = 8},
            {.output = "effects/dirt9.png", .w = 32, .h = 32, .draw = draw_dirt, .variant = 9},
            {.output = "effects/glower2.png", .w = 128, .h = 128, .draw = draw_glower2},
            {.output = "effects/glower3.png", .w = 256, .h = 256, .draw = draw_glower3},
            {.output = "effects/glowstar.png", .w = 128, .h = 128, .draw = draw_glowstar},
            {.output = "effects/glowworm.png", .w = 128, .h = 128, .draw = draw_glowworm},
            {.output = "effects/sparkle.png", .w = 96, .h = 96, .draw = draw_sparkle},
            {.output = "effects/smoke1.png", .w = 512, .h = 256, .draw = draw_fog, .variant = 301},
            {.output = "effects/smoke2.png", .w = 512, .h = 256, .draw = draw_fog, .variant = 302},
            {.output = "effects/pointsstar.png", .w = 96, .h = 96, .draw = draw_pointsstar},
            {.output = "effects/lampon.png", .w = 160, .h = 160, .draw = draw_lampon},
            {.output = "effects/ice.png", .w = 48, .h = 48, .draw = draw_ice_glint},
            {.output = "effects/ravenglow.png", .w = 256, .h = 256, .draw = draw_ravenglow},
            {.output = "effects/coin.png", .w = 100, .h = 100, .draw = draw_coin},
            {.output = "effects/oilsplat.png", .w = 64, .h = 64, .draw = draw_oilsplat},
            // The flash of the card shatter (loaded with the effects) and the glow
            // the solitaire pulses on the stable: one drawing, both places.
            {.output = "solitaire/extracardglow.png", .w = 232, .h = 296, .draw = draw_extracardglow},
            {.output = "effects/extracardglow.png", .w = 232, .h = 296, .draw = draw_extracardglow},
            {.output = "solitaire/antiice.png", .w = 256, .h = 256, .draw = draw_antiice},
            {.output = "solitaire/anticlouds.png", .w = 256, .h = 256, .draw = draw_anticlouds},
            {.output = "solitaire/antistone.png", .w = 256, .h = 256, .draw = draw_antistone},
            // Strips.
            {.output = "effects/smoke.png", .w = 64, .h = 64, .draw = draw_smoke_strip, .frames = 64},
            {.output = "effects/laser-center.png", .w = 128, .h = 128, .draw = draw_laser_center, .frames = 9},
            {.output = "effects/laser.png", .w = 128, .h = 128, .draw = draw_laser, .frames = 11},
            {.output = "effects/pofhit.png", .w = 90, .h = 90, .draw = draw_pofhit, .frames = 32},
            {.output = "effects/bosskill.png", .w = 150, .h = 150, .draw = draw_bosskill, .frames = 36},
            {.output = "effects/poftrace.png", .w = 64, .h = 64, .draw = draw_poftrace, .frames = 32},
            {.output = "effects/shotgun_effekt.png", .w = 256, .h = 256, .draw = draw_shotgun, .frames = 4},
            {.output = "effects/rocketstart.png", .w = 256, .h = 256, .draw = draw_rocketstart, .frames = 32},
            {.output = "effects/rocketexpl.png", .w = 256, .h = 256, .draw = draw_rocketexpl, .frames = 32},
            {.output = "effects/colorsmasher.png", .w = 128, .h = 128, .draw = draw_colorsmasher, .frames = 24},
            {.output = "effects/colorsmasher-master.png", .w = 128, .h = 128, .draw = draw_colorsmasher_master,
             .frames = 32},
            {.output = "effects/cardblow.png", .w = 256, .h = 256, .draw = draw_cardblow, .frames = 32},
        },
    };
}

}  // namespace bake
