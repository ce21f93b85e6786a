// The story before the first level and the happy ending after the last.
//
// The intro is a picture book of five plates: the Moonvellum glowing on its stone
// over the moor (zoomed and turned slowly), three long panoramas that the story pans
// across from left to right (Hobb's tower high over the moor; Barnaby's sneeze in
// the tower room on the night of the storm; the pages flying away over heather,
// river and roofs), and the one page that stayed behind, lying on Hobb's desk, on
// which the rhyme is written. Then the title lettering, alone on black.
//
// A panorama is 3842 px wide and the game loads it as two frames of 1921 px side by
// side; each frame paints the whole scene shifted by its own left edge, so the two
// halves meet without a seam. The pan shows about columns 200 to 2980, so what tells
// the scene sits there, and it ends on the scene's main figure.
//
// The outro has two plates: the pages flying home to the castle, with a hanging
// scroll where the credits are written, and the dance at dawn on the village green.
//
// Captions are drawn by the game at the foot of the screen in light letters, so the
// foot of every plate is kept dark and calm; where the game writes dark text over a
// plate (the rhyme, the credits) the plate gives it parchment to stand on.
#include "fonts.h"
#include "image.h"
#include "paint.h"
#include "procedural.h"
#include "scene_noise.h"

#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace bake {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kW = 1920;
constexpr int kH = 1080;
constexpr int kHalf = 1921;          // one frame of a panorama
constexpr int kPanoW = 2 * kHalf;    // the whole panorama

const Rgb kWhite = rgb(0xFFFFFF);

// ---------------------------------------------------------------------------
// Pixels.

void over(std::uint32_t& dst, Rgb c, double a)
{
    if (a <= 0.0) return;
    const Rgb d = colour_of(dst | 0xFF000000u);
    dst = pack(mix(d, c, std::min(a, 1.0)), 1.0);
}

// A plate being painted: one frame's surface, and where that frame sits in the
// whole picture (the left column `ox`, the picture's full width `full_w`). Cairo
// draws in picture coordinates; pixel passes turn frame columns into picture ones.
struct Plate {
    cairo_t* cr;
    cairo_surface_t* surf;
    int ox;
    int w, h;
    int full_w;

    template <typename Fn>  // fn(picture x, y, pixel&)
    void each_pixel(int y0, int y1, Fn&& fn)
    {
        cairo_surface_flush(surf);
        unsigned char* data = cairo_image_surface_get_data(surf);
        const int stride = cairo_image_surface_get_stride(surf);
        for (int y = std::max(0, y0); y < std::min(h, y1); ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            for (int x = 0; x < w; ++x) fn(x + ox, y, row[x]);
        }
        cairo_surface_mark_dirty(surf);
    }
};

Plate make_plate(cairo_t* cr, const Frame& f, int full_w)
{
    Plate p{cr, cairo_get_target(cr), f.index * f.w, f.w, f.h, full_w};
    cairo_translate(cr, -p.ox, 0);
    return p;
}

// ---------------------------------------------------------------------------
// Sky, land, mist and the finish.

struct SkyStop {
    double y;
    Rgb c;
};
struct SkyGlow {
    double x, y, rx, ry;
    Rgb c;
    double strength;
};

void paint_sky(Plate& pl, std::vector<SkyStop> stops, std::vector<SkyGlow> glows, std::uint32_t seed)
{
    pl.each_pixel(0, pl.h, [&](int x, int y, std::uint32_t& px) {
        Rgb c = stops.front().c;
        for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
            if (y >= stops[i].y && y <= stops[i + 1].y) {
                c = mix(stops[i].c, stops[i + 1].c, smooth(stops[i].y, stops[i + 1].y, y));
                break;
            }
            if (y > stops[i + 1].y) c = stops[i + 1].c;
        }
        for (const SkyGlow& g : glows) {
            const double dx = (x - g.x) / g.rx, dy = (y - g.y) / g.ry;
            const double d2 = dx * dx + dy * dy;
            if (d2 < 5.0) c = added(c, g.c, g.strength * std::exp(-d2 * 1.6));
        }
        const double n = cloud(x, y, 260, seed, 3.0) - 0.5;
        px = pack(scaled(c, 1.0 + n * 0.07 + (speck(x, y, seed) - 0.5) * 0.025), 1.0);
    });
}

struct Clouds {
    double y0, y1, cover, scale, stretch;
    Rgb lit, shade;
    double alpha;
    std::uint32_t seed;
};

void paint_clouds(Plate& pl, const Clouds& c)
{
    pl.each_pixel(static_cast<int>(c.y0), static_cast<int>(c.y1), [&](int x, int y, std::uint32_t& px) {
        const double band = smooth(c.y0, c.y0 + (c.y1 - c.y0) * 0.35, y) * smooth(c.y1, c.y1 - (c.y1 - c.y0) * 0.35, y);
        if (band <= 0) return;
        const double d = cloud2(x, y, c.scale, c.seed, c.stretch) * band;
        const double a = smooth(1 - c.cover, 1 - c.cover + 0.22, d);
        if (a <= 0.002) return;
        const double d2 = cloud2(x - 8, y - 6, c.scale, c.seed, c.stretch) * band;
        over(px, mix(c.shade, c.lit, clamp01(0.5 + (d - d2) * 9.0)), a * c.alpha);
    });
}

void paint_stars(Plate& pl, int count, double y_max, std::uint32_t seed)
{
    cairo_t* cr = pl.cr;
    Dice d(seed);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    for (int i = 0; i < count; ++i) {
        const double x = d.range(0, pl.full_w), t = std::pow(d.next(), 1.5), y = t * y_max;
        const double big = d.next(), fade = (1 - t) * (1 - t);
        const double r = big > 0.97 ? 2.4 : big > 0.8 ? 1.5 : 0.9;
        if (x < pl.ox - 20 || x > pl.ox + pl.w + 20) continue;
        const Rgb c = mix(pal::mist, d.next() < 0.3 ? pal::amber : kWhite, 0.5);
        soft_glow(cr, x, y, r * 2.6, c, std::min(1.0, (0.5 + 0.5 * big) * fade * 1.3), {0.35, 0.45, 0.6, 0.1});
        if (big > 0.985) twinkle(cr, x, y, r * 5, 0.6 * fade);
    }
    cairo_restore(cr);
}

void paint_moon(cairo_t* cr, double x, double y, double r)
{
    soft_glow(cr, x, y, r * 6, mix(pal::mist, pal::amber, 0.35), 0.22, {0.25, 0.45, 0.6, 0.12});
    soft_glow(cr, x, y, r * 2.2, mix(pal::mist, pal::amber, 0.2), 0.35, {0.25, 0.45, 0.6, 0.12});
    Pattern p(cairo_pattern_create_radial(x - r * 0.35, y - r * 0.35, r * 0.1, x, y, r * 1.05));
    add_stop(p.get(), 0.0, rgb(0xFFF8E4));
    add_stop(p.get(), 0.6, mix(rgb(0xF6EBCB), pal::mist, 0.4));
    add_stop(p.get(), 1.0, mix(pal::mist, pal::stone, 0.35));
    cairo_set_source(cr, p.get());
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_fill(cr);
    Dice d(static_cast<std::uint32_t>(x * 7 + y));
    for (int i = 0; i < 6; ++i) {
        const double a = d.range(0, 2 * kPi), rr = d.range(0.1, 0.55) * r;
        cairo_save(cr);
        cairo_translate(cr, x + std::cos(a) * rr, y + std::sin(a) * rr);
        cairo_scale(cr, r * d.range(0.12, 0.25), r * d.range(0.1, 0.2));
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        set_colour(cr, mix(pal::stone, pal::heather, 0.2), 0.16);
        cairo_fill(cr);
    }
}

// The top edge of a band of land, for every picture column.
struct Hill {
    double x, half, height;
};
using Skyline = std::vector<double>;

Skyline make_skyline(int full_w, double base, const std::vector<Hill>& hills, double rough, double rough_scale,
                     std::uint32_t seed)
{
    Skyline top(static_cast<std::size_t>(full_w) + 1);
    for (int x = 0; x <= full_w; ++x) {
        double y = base;
        for (const Hill& h : hills) {
            const double t = (x - h.x) / h.half;
            if (std::fabs(t) < 1.0) y -= h.height * (1 - t * t) * (1 - t * t);
        }
        y += rough * (cloud(x, 0.5 * seed, rough_scale, seed) - 0.5) * 2.0;
        y += 2.0 * (cloud(x, 11.0 + seed, 9.0, seed + 5) - 0.5);
        top[static_cast<std::size_t>(x)] = y;
    }
    return top;
}

double sky_at(const Skyline& s, double x)
{
    return s[static_cast<std::size_t>(std::clamp(static_cast<int>(x), 0, static_cast<int>(s.size()) - 1))];
}

struct Land {
    Rgb crest, body;
    double depth = 140;
    Rgb patch{};
    double patch_amount = 0;
    double texture = 0.10;
    Rgb haze{};
    double haze_amount = 0;
    Rgb rim{};
    double rim_amount = 0;
    std::uint32_t seed = 1;
};

void paint_land(Plate& pl, const Skyline& top, const Land& s)
{
    pl.each_pixel(0, pl.h, [&](int x, int y, std::uint32_t& px) {
        const double t = sky_at(top, x);
        const double d = y + 0.5 - t;
        const double cover = clamp01(d + 0.5);
        if (cover <= 0) return;
        Rgb c = mix(s.crest, s.body, smooth(0, s.depth, d));
        if (s.patch_amount > 0) {
            const double pm = smooth(0.42, 0.7, cloud2(x, y * 2.2, 150, s.seed + 3, 1.3)) * s.patch_amount;
            if (pm > 0.001) {
                const double bloom = cloud2(x, y * 1.6, 18, s.seed + 5, 1.2) + (speck(x, y, s.seed + 1) - 0.5) * 0.25;
                c = mix(c, mix(scaled(s.patch, 0.66), mix(s.patch, kWhite, 0.1), smooth(0.38, 0.72, bloom)), pm);
            }
        }
        const double slope = (sky_at(top, x - 30) - sky_at(top, x + 30)) / 60.0;
        const double lit = std::clamp(slope * 3, -1.0, 1.0) * 0.3 * std::exp(-d / 120.0);
        const double marks = cloud(x, y * 1.3, 26, s.seed + 9, 3.5) - 0.5;
        const double tuss = smooth(0.55, 0.8, cloud(x, y * 1.8, 12, s.seed + 13, 1.5));
        c = scaled(c, 1.0 + lit + s.texture * (marks * 2.4 - tuss * 0.9 + (speck(x, y, s.seed) - 0.5) * 0.45));
        if (s.rim_amount > 0 && d < 5) c = mix(c, s.rim, s.rim_amount * (1 - d / 5));
        if (s.haze_amount > 0) c = mix(c, s.haze, s.haze_amount);
        over(px, c, cover);
    });
}

struct Mist {
    double y0, y1;
    Rgb c;
    double alpha, scale = 380, stretch = 3.5, cover = 0.55;
    std::uint32_t seed = 1;
};

void paint_mist(Plate& pl, const Mist& m)
{
    const double mid = (m.y0 + m.y1) / 2, half = (m.y1 - m.y0) / 2;
    pl.each_pixel(static_cast<int>(m.y0), static_cast<int>(m.y1), [&](int x, int y, std::uint32_t& px) {
        const double v = (y - mid) / half;
        const double a = smooth(1 - m.cover - 0.15, 1 - m.cover + 0.3, cloud2(x, y, m.scale, m.seed, m.stretch)) *
                         std::exp(-v * v * 2.2) * m.alpha;
        over(px, m.c, a);
    });
}

// Corners (or, on a panorama, the top and the foot) darker, the paper's tooth over
// everything, the foot darkened under the captions.
void finish(Plate& pl, double vignette, double foot_dark, std::uint32_t seed)
{
    const double cx = pl.full_w / 2.0, cy = pl.h / 2.0;
    const bool wide = pl.full_w > kW;
    pl.each_pixel(0, pl.h, [&](int x, int y, std::uint32_t& px) {
        const double vx = wide ? 0.0 : (x - cx) / cx, vy = (y - cy) / cy;
        double v = 1.0 - vignette * smooth(0.35, 1.5, vx * vx * 0.8 + vy * vy);
        v *= 1.0 - foot_dark * smooth(pl.h - 260, pl.h - 40, y);
        const double paper = (cloud(x, y, 90, seed + 77) - 0.5) * 0.7 + (speck(x, y, seed + 3) - 0.5);
        px = pack(scaled(colour_of(px), v * (1.0 + 0.05 * paper)), 1.0);
    });
}

// ---------------------------------------------------------------------------
// Drawing helpers.

void ink(cairo_t* cr, double width, double alpha = 0.9, bool keep = false)
{
    set_colour(cr, pal::ink, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (keep) cairo_stroke_preserve(cr);
    else cairo_stroke(cr);
}

// A fill lit from the upper left: `lit` there, `dark` towards the lower right.
void fill_lit(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb lit, Rgb dark)
{
    Pattern p(cairo_pattern_create_linear(x0, y0, x1, y1));
    add_stop(p.get(), 0.0, lit);
    add_stop(p.get(), 1.0, dark);
    cairo_set_source(cr, p.get());
    cairo_fill_preserve(cr);
}

// The house shadow of `shape`, cast down-right, in picture coordinates; only the
// box (x0, y0, w, h) around the shape is blurred.
void shadow(cairo_t* cr, double x0, double y0, double w, double h, const PathFn& shape, double dx = 7, double dy = 7,
            int radius = 7, double opacity = 0.4)
{
    const int m = radius * 3 + 10;
    Surface s = make_surface(static_cast<int>(w) + 2 * m, static_cast<int>(h) + 2 * m, true);
    {
        Cairo c = make_cairo(s.get());
        cairo_translate(c.get(), -x0 + m + dx, -y0 + m + dy);
        shape(c.get());
        cairo_set_source_rgb(c.get(), 0, 0, 0);
        cairo_fill(c.get());
    }
    blur(s.get(), radius);
    cairo_save(cr);
    cairo_set_source_surface(cr, s.get(), x0 - m, y0 - m);
    cairo_paint_with_alpha(cr, opacity);
    cairo_restore(cr);
}

void glow(cairo_t* cr, double x, double y, double r, Rgb c, double strength)
{
    soft_glow(cr, x, y, r, c, strength, {0.25, 0.45, 0.6, 0.12});
}

void ellipse(cairo_t* cr, double x, double y, double rx, double ry)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

// A lit window: warm glass in a dark frame, with its glow.
void window(cairo_t* cr, double x, double y, double w, double h, double light = 1.0)
{
    glow(cr, x + w / 2, y + h / 2, std::max(w, h) * 2.2, pal::amber, 0.35 * light);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y + h);
    cairo_line_to(cr, x, y + w / 2);
    cairo_arc(cr, x + w / 2, y + w / 2, w / 2, kPi, 2 * kPi);
    cairo_line_to(cr, x + w, y + h);
    cairo_close_path(cr);
    Pattern p(cairo_pattern_create_radial(x + w * 0.4, y + h * 0.45, 1, x + w / 2, y + h / 2, h * 0.8));
    add_stop(p.get(), 0.0, mix(pal::gold_light, kWhite, 0.3));
    add_stop(p.get(), 0.6, pal::amber);
    add_stop(p.get(), 1.0, pal::ember);
    cairo_set_source(cr, p.get());
    cairo_fill_preserve(cr);
    ink(cr, std::max(1.5, w * 0.12), 0.9);
    cairo_move_to(cr, x + w / 2, y + 1);
    cairo_line_to(cr, x + w / 2, y + h);
    cairo_move_to(cr, x, y + h * 0.6);
    cairo_line_to(cr, x + w, y + h * 0.6);
    ink(cr, std::max(1.0, w * 0.07), 0.8);
}

// ---------------------------------------------------------------------------
// Props.

// A standing stone at (x, base).
void standing_stone(cairo_t* cr, double x, double base, double w, double h, double lean, Rgb haze, double haze_k)
{
    auto shape = [=](cairo_t* c) {
        cairo_move_to(c, x - w / 2, base);
        cairo_curve_to(c, x - w * 0.55, base - h * 0.5, x - w * 0.4 + lean * h * 0.8, base - h * 0.95, x + lean * h, base - h);
        cairo_curve_to(c, x + w * 0.35 + lean * h, base - h * 0.95, x + w * 0.55, base - h * 0.4, x + w / 2, base);
        cairo_close_path(c);
    };
    shadow(cr, x - w, base - h, w * 2 + 40, h + 20, shape, 8, 4, 6, 0.35);
    shape(cr);
    fill_lit(cr, x - w / 2, base - h, x + w / 2, base, mix(mix(pal::stone, pal::mist, 0.35), haze, haze_k),
             mix(mix(pal::stone, pal::indigo, 0.6), haze, haze_k));
    ink(cr, 2.5, 0.85 * (1 - haze_k));
}

// A rounded tree: a trunk and a crown of leaf clumps, lit from the upper left.
void oak(cairo_t* cr, double x, double base, double h, std::uint32_t seed, Rgb haze, double haze_k)
{
    Dice d(seed);
    const Rgb dark = mix(mix(pal::moor, pal::indigo, 0.55), haze, haze_k);
    const Rgb lit = mix(mix(pal::moor, pal::mist, 0.15), haze, haze_k);
    cairo_move_to(cr, x - h * 0.06, base);
    cairo_curve_to(cr, x - h * 0.03, base - h * 0.3, x - h * 0.08, base - h * 0.45, x - h * 0.02, base - h * 0.6);
    cairo_line_to(cr, x + h * 0.05, base - h * 0.58);
    cairo_curve_to(cr, x + h * 0.02, base - h * 0.4, x + h * 0.06, base - h * 0.25, x + h * 0.08, base);
    cairo_close_path(cr);
    set_colour(cr, mix(mix(pal::ink, pal::indigo, 0.3), haze, haze_k));
    cairo_fill_preserve(cr);
    ink(cr, 2, 0.8 * (1 - haze_k));
    for (int i = 0; i < 14; ++i) {
        const double a = d.range(-kPi, 0), r = d.range(0.15, 0.38) * h;
        const double cx = x + std::cos(a) * h * 0.28 + d.range(-0.05, 0.05) * h;
        const double cy = base - h * 0.68 + std::sin(a) * h * 0.22;
        cairo_arc(cr, cx, cy, r * 0.55, 0, 2 * kPi);
        Pattern p(cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, 1, cx, cy, r * 0.6));
        add_stop(p.get(), 0, lit);
        add_stop(p.get(), 1, dark);
        cairo_set_source(cr, p.get());
        cairo_fill_preserve(cr);
        ink(cr, 2, 0.5 * (1 - haze_k));
    }
}

// A crooked cottage: a leaning wall, a sagging roof, a chimney and lit windows.
void cottage(cairo_t* cr, double x, double base, double w, double h, double lean, Rgb roof, std::uint32_t seed,
             double haze_k = 0)
{
    Dice d(seed);
    const Rgb haze = pal::mist;
    const double rh = h * 0.9;
    auto body = [=](cairo_t* c) {
        cairo_move_to(c, x, base);
        cairo_line_to(c, x + lean, base - h);
        cairo_line_to(c, x + w + lean * 0.6, base - h);
        cairo_line_to(c, x + w, base);
        cairo_close_path(c);
    };
    shadow(cr, x - 20, base - h - rh, w + 80, h + rh + 20, body, 8, 5, 6, 0.35);
    body(cr);
    fill_lit(cr, x, base - h, x + w, base, mix(mix(pal::parchment_shadow, pal::stone, 0.4), haze, haze_k),
             mix(mix(pal::stone, pal::indigo, 0.55), haze, haze_k));
    ink(cr, 2.5, 0.9 * (1 - haze_k));
    // chimney
    const double chx = x + w * d.range(0.6, 0.75);
    cairo_rectangle(cr, chx, base - h - rh * 0.85, w * 0.12, rh * 0.6);
    fill_lit(cr, chx, 0, chx + w * 0.12, 0, mix(pal::stone, haze, haze_k), mix(pal::stone, pal::indigo, 0.6));
    ink(cr, 2, 0.85 * (1 - haze_k));
    // roof, sagging
    cairo_move_to(cr, x - w * 0.12 + lean, base - h + 4);
    cairo_curve_to(cr, x + w * 0.1, base - h - rh * 0.5, x + w * 0.35, base - h - rh * 0.95, x + w * 0.52 + lean, base - h - rh);
    cairo_curve_to(cr, x + w * 0.6, base - h - rh * 0.7, x + w * 0.9, base - h - rh * 0.35, x + w * 1.14 + lean * 0.6,
                   base - h + 6);
    cairo_curve_to(cr, x + w * 0.7, base - h - 6, x + w * 0.3, base - h + 2, x - w * 0.12 + lean, base - h + 4);
    cairo_close_path(cr);
    fill_lit(cr, x, base - h - rh, x + w, base - h, mix(mix(roof, pal::mist, 0.2), haze, haze_k),
             mix(mix(roof, pal::indigo, 0.55), haze, haze_k));
    ink(cr, 2.5, 0.9 * (1 - haze_k));
    // windows and door
    window(cr, x + w * 0.18 + lean * 0.5, base - h * 0.72, w * 0.16, h * 0.28, 1 - haze_k * 0.5);
    window(cr, x + w * 0.62 + lean * 0.3, base - h * 0.72, w * 0.16, h * 0.28, 1 - haze_k * 0.5);
    cairo_move_to(cr, x + w * 0.42, base);
    cairo_line_to(cr, x + w * 0.42, base - h * 0.42);
    cairo_curve_to(cr, x + w * 0.42, base - h * 0.55, x + w * 0.58, base - h * 0.55, x + w * 0.58, base - h * 0.42);
    cairo_line_to(cr, x + w * 0.58, base);
    cairo_close_path(cr);
    set_colour(cr, mix(mix(pal::gold_dark, pal::ink, 0.4), haze, haze_k));
    cairo_fill_preserve(cr);
    ink(cr, 2, 0.9 * (1 - haze_k));
}

// The old library tower: a round stone shaft on a crag, a room at the top with a
// great lit window, a balcony and a pointed roof. Returns the balcony's y.
double tower(cairo_t* cr, double x, double base, double h, double haze_k = 0)
{
    const Rgb haze = mix(pal::mist, pal::heather, 0.2);
    const double w = h * 0.2;
    const Rgb lit = mix(mix(pal::stone, pal::mist, 0.3), haze, haze_k);
    const Rgb dark = mix(mix(pal::stone, pal::indigo, 0.65), haze, haze_k);
    auto shaft = [=](cairo_t* c) {
        cairo_move_to(c, x - w * 0.62, base);
        cairo_line_to(c, x - w * 0.5, base - h * 0.72);
        cairo_line_to(c, x + w * 0.5, base - h * 0.72);
        cairo_line_to(c, x + w * 0.62, base);
        cairo_close_path(c);
    };
    shadow(cr, x - w, base - h, w * 2.5, h, shaft, 10, 6, 8, 0.35);
    shaft(cr);
    {
        Pattern p(cairo_pattern_create_linear(x - w * 0.6, 0, x + w * 0.6, 0));
        add_stop(p.get(), 0.0, scaled(lit, 0.85));
        add_stop(p.get(), 0.3, lit);
        add_stop(p.get(), 1.0, dark);
        cairo_set_source(cr, p.get());
        cairo_fill_preserve(cr);
    }
    // courses of stone
    cairo_save(cr);
    cairo_clip_preserve(cr);
    ink(cr, 3, 0.9 * (1 - haze_k));
    for (double yy = base - 18; yy > base - h * 0.72; yy -= h * 0.035) {
        cairo_move_to(cr, x - w, yy);
        cairo_curve_to(cr, x - w * 0.3, yy + 5, x + w * 0.3, yy + 5, x + w, yy);
    }
    set_colour(cr, pal::ink, 0.25 * (1 - haze_k));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
    window(cr, x - w * 0.12, base - h * 0.45, w * 0.2, h * 0.07, 0.8);
    window(cr, x + w * 0.05, base - h * 0.25, w * 0.16, h * 0.06, 0.7);
    // the top room, a little wider
    const double ry = base - h * 0.72;
    cairo_rectangle(cr, x - w * 0.62, ry - h * 0.16, w * 1.24, h * 0.16);
    {
        Pattern p(cairo_pattern_create_linear(x - w * 0.6, 0, x + w * 0.6, 0));
        add_stop(p.get(), 0.0, lit);
        add_stop(p.get(), 1.0, dark);
        cairo_set_source(cr, p.get());
        cairo_fill_preserve(cr);
    }
    ink(cr, 3, 0.9 * (1 - haze_k));
    window(cr, x - w * 0.32, ry - h * 0.14, w * 0.64, h * 0.12, 1.2);
    // balcony
    cairo_rectangle(cr, x - w * 0.85, ry - 6, w * 1.7, 12);
    set_colour(cr, mix(pal::gold_dark, pal::ink, 0.5));
    cairo_fill_preserve(cr);
    ink(cr, 2.5, 0.9 * (1 - haze_k));
    for (int i = 0; i <= 8; ++i) {
        const double bx = x - w * 0.8 + i * w * 0.2;
        cairo_move_to(cr, bx, ry - 6);
        cairo_line_to(cr, bx, ry - 28);
    }
    cairo_move_to(cr, x - w * 0.85, ry - 28);
    cairo_line_to(cr, x + w * 0.85, ry - 28);
    ink(cr, 3.5, 0.9 * (1 - haze_k));
    // roof
    const double top = ry - h * 0.16;
    cairo_move_to(cr, x - w * 0.82, top + 4);
    cairo_curve_to(cr, x - w * 0.4, top - h * 0.06, x - w * 0.1, top - h * 0.2, x + w * 0.08, top - h * 0.28);
    cairo_curve_to(cr, x + w * 0.15, top - h * 0.16, x + w * 0.45, top - h * 0.05, x + w * 0.85, top + 4);
    cairo_close_path(cr);
    fill_lit(cr, x - w, top - h * 0.28, x + w, top, mix(mix(pal::heather, pal::mist, 0.25), haze, haze_k),
             mix(mix(pal::heather, pal::indigo, 0.6), haze, haze_k));
    ink(cr, 3, 0.9 * (1 - haze_k));
    return ry;
}

// A castle on its hill, far away: towers with pointed roofs and lit windows.
void castle(cairo_t* cr, double x, double base, double s, Rgb body, Rgb roof, double light)
{
    struct T {
        double dx, w, h;
    };
    const T towers[] = {{-110, 34, 150}, {-55, 44, 210}, {0, 56, 280}, {60, 42, 190}, {112, 32, 140}};
    cairo_rectangle(cr, x - 130 * s, base - 90 * s, 260 * s, 90 * s);
    set_colour(cr, body);
    cairo_fill(cr);
    for (const T& t : towers) {
        const double tx = x + t.dx * s, tw = t.w * s, th = t.h * s;
        cairo_rectangle(cr, tx - tw / 2, base - th, tw, th);
        fill_lit(cr, tx - tw / 2, 0, tx + tw / 2, 0, mix(body, pal::mist, 0.25), scaled(body, 0.8));
        cairo_new_path(cr);
        cairo_move_to(cr, tx - tw * 0.65, base - th);
        cairo_line_to(cr, tx, base - th - tw * 1.4);
        cairo_line_to(cr, tx + tw * 0.65, base - th);
        cairo_close_path(cr);
        set_colour(cr, roof);
        cairo_fill(cr);
        for (int k = 0; k < 2; ++k) {
            const double wy = base - th * (0.35 + 0.3 * k);
            glow(cr, tx, wy, tw * 0.9, pal::amber, 0.3 * light);
            cairo_rectangle(cr, tx - tw * 0.12, wy - tw * 0.22, tw * 0.24, tw * 0.38);
            set_colour(cr, mix(pal::amber, pal::gold_light, 0.3), light);
            cairo_fill(cr);
        }
    }
}

// A loose page of the Moonvellum, drifting, with its glow.
void flying_page(cairo_t* cr, double x, double y, double size, double angle, double bend, double glow_k = 1.0)
{
    glow(cr, x, y, size * 1.8, mix(pal::gold_light, pal::mist, 0.4), 0.3 * glow_k);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    const double w = size, h = size * 1.3;
    cairo_move_to(cr, -w / 2, -h / 2);
    cairo_curve_to(cr, -w / 6, -h / 2 - bend * h * 0.2, w / 6, -h / 2 + bend * h * 0.2, w / 2, -h / 2);
    cairo_curve_to(cr, w / 2 + bend * w * 0.15, -h / 6, w / 2 - bend * w * 0.15, h / 6, w / 2, h / 2);
    cairo_curve_to(cr, w / 6, h / 2 + bend * h * 0.2, -w / 6, h / 2 - bend * h * 0.2, -w / 2, h / 2);
    cairo_curve_to(cr, -w / 2 - bend * w * 0.15, h / 6, -w / 2 + bend * w * 0.15, -h / 6, -w / 2, -h / 2);
    cairo_close_path(cr);
    fill_lit(cr, -w / 2, -h / 2, w / 2, h / 2, mix(pal::parchment, kWhite, 0.3), pal::parchment_deep);
    ink(cr, std::max(1.2, size * 0.04), 0.85);
    for (int i = 0; i < 6; ++i) {
        const double ly = -h * 0.32 + i * h * 0.12;
        cairo_move_to(cr, -w * 0.32, ly);
        cairo_curve_to(cr, -w * 0.1, ly - 2, w * 0.1, ly + 2, w * (i == 5 ? 0.05 : 0.32), ly);
    }
    set_colour(cr, pal::ink, 0.45);
    cairo_set_line_width(cr, std::max(0.8, size * 0.025));
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A trail of glowing motes along a curve.
void mote_trail(cairo_t* cr, Pt a, Pt b, Pt c, Pt d, int count, double size, std::uint32_t seed)
{
    Dice dice(seed);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    for (int i = 0; i < count; ++i) {
        const double t = dice.next(), u = 1 - t;
        const double x = u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x + dice.range(-30, 30);
        const double y = u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y + dice.range(-30, 30);
        const double r = size * dice.range(0.4, 1.2);
        soft_glow(cr, x, y, r * 3, mix(pal::gold_light, pal::amber, dice.next()), 0.7, {0.2, 0.5, 0.5, 0.12});
    }
    cairo_restore(cr);
}

// The Moonvellum lying open: two curved pages and a heavy cover, shining.
void open_book(cairo_t* cr, double x, double y, double w, double tilt, double shine)
{
    const double h = w * 0.42;
    glow(cr, x, y - h * 0.3, w * 1.2, mix(pal::gold_light, pal::mist, 0.3), 0.45 * shine);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, tilt);
    // cover
    auto cover = [=](cairo_t* c) { rounded_rect(c, -w * 0.53, -h * 0.1, w * 1.06, h * 0.72, 10); };
    cover(cr);
    fill_lit(cr, -w / 2, 0, w / 2, h, mix(pal::heather, pal::ember, 0.2), mix(pal::heather, pal::indigo, 0.6));
    ink(cr, 3.5);
    // pages: each side a stack with a curled top edge
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 0, h * 0.52);
        cairo_curve_to(cr, side * w * 0.15, h * 0.42, side * w * 0.35, h * 0.5, side * w * 0.5, h * 0.46);
        cairo_line_to(cr, side * w * 0.5, -h * 0.28);
        cairo_curve_to(cr, side * w * 0.35, -h * 0.3, side * w * 0.15, -h * 0.38, 0, -h * 0.22);
        cairo_close_path(cr);
        fill_lit(cr, -w / 2, -h / 2, w / 2, h / 2, mix(pal::parchment, kWhite, 0.35), pal::parchment_deep);
        ink(cr, 3);
        for (int i = 0; i < 7; ++i) {
            const double t = 0.12 + i * 0.1;
            const double ly = -h * 0.22 + t * h * 0.6;
            cairo_move_to(cr, side * w * 0.08, ly - h * 0.08 * (1 - t));
            cairo_curve_to(cr, side * w * 0.2, ly - h * 0.1, side * w * 0.32, ly - h * 0.02, side * w * 0.43, ly - h * 0.04);
        }
        set_colour(cr, pal::ink, 0.35);
        cairo_set_line_width(cr, std::max(1.0, w * 0.004));
        cairo_stroke(cr);
    }
    cairo_move_to(cr, 0, -h * 0.22);
    cairo_line_to(cr, 0, h * 0.52);
    ink(cr, 2.5, 0.7);
    cairo_restore(cr);
    // light rising out of it
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    Pattern beam(cairo_pattern_create_linear(x, y, x, y - w * 1.2));
    add_stop(beam.get(), 0.0, pal::gold_light, 0.35 * shine);
    add_stop(beam.get(), 1.0, pal::gold_light, 0.0);
    cairo_move_to(cr, x - w * 0.35, y - h * 0.2);
    cairo_line_to(cr, x - w * 0.6, y - w * 1.2);
    cairo_line_to(cr, x + w * 0.6, y - w * 1.2);
    cairo_line_to(cr, x + w * 0.35, y - h * 0.2);
    cairo_close_path(cr);
    cairo_set_source(cr, beam.get());
    cairo_fill(cr);
    cairo_restore(cr);
}

// ---------------------------------------------------------------------------
// The people of the story. Each stands with its feet (or perch) at (x, y) and is
// `s` tall at scale 1 of its own drawing (about 100 units).

// Hobb, the old owl who keeps the library: round, tawny, spectacles on his beak.
void hobb(cairo_t* cr, double x, double y, double s)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s / 100, s / 100);
    auto body = [](cairo_t* c) {
        cairo_move_to(c, 0, -100);
        cairo_curve_to(c, 30, -100, 44, -70, 42, -40);
        cairo_curve_to(c, 40, -10, 25, 0, 0, 0);
        cairo_curve_to(c, -25, 0, -40, -10, -42, -40);
        cairo_curve_to(c, -44, -70, -30, -100, 0, -100);
        cairo_close_path(c);
    };
    shadow(cr, -60, -115, 130, 125, body, 5, 4, 5, 0.35);
    // ear tufts
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, side * 18, -94);
        cairo_line_to(cr, side * 36, -118);
        cairo_line_to(cr, side * 34, -86);
        cairo_close_path(cr);
        set_colour(cr, mix(pal::gold_dark, pal::ink, 0.3));
        cairo_fill_preserve(cr);
        ink(cr, 3);
    }
    body(cr);
    fill_lit(cr, -40, -100, 40, 0, mix(pal::gold, pal::parchment_shadow, 0.4), mix(pal::gold_dark, pal::ink, 0.35));
    ink(cr, 4);
    // chest with feather marks
    ellipse(cr, 0, -30, 26, 28);
    fill_lit(cr, -26, -58, 26, 0, mix(pal::parchment, pal::parchment_shadow, 0.2), pal::parchment_shadow);
    cairo_new_path(cr);
    for (int r = 0; r < 3; ++r)
        for (int k = -2; k <= 2; ++k) {
            const double fx = k * 9 + (r % 2) * 4.5, fy = -44 + r * 11;
            if (std::fabs(fx) > 20 - r * 2) continue;
            cairo_move_to(cr, fx - 4, fy);
            cairo_curve_to(cr, fx - 2, fy + 4, fx + 2, fy + 4, fx + 4, fy);
        }
    ink(cr, 2, 0.55);
    // wings
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, side * 38, -70);
        cairo_curve_to(cr, side * 52, -50, side * 50, -20, side * 30, -4);
        cairo_curve_to(cr, side * 36, -30, side * 34, -50, side * 38, -70);
        cairo_close_path(cr);
        set_colour(cr, mix(pal::gold_dark, pal::ink, 0.45));
        cairo_fill_preserve(cr);
        ink(cr, 3);
    }
    // face disc, eyes, spectacles, beak
    for (int side = -1; side <= 1; side += 2) {
        cairo_arc(cr, side * 15, -72, 15, 0, 2 * kPi);
        set_colour(cr, mix(pal::parchment, pal::gold_light, 0.3));
        cairo_fill(cr);
        cairo_arc(cr, side * 15, -72, 9, 0, 2 * kPi);
        set_colour(cr, pal::amber);
        cairo_fill(cr);
        cairo_arc(cr, side * 15 + 1, -71, 4.5, 0, 2 * kPi);
        set_colour(cr, pal::ink);
        cairo_fill(cr);
        cairo_arc(cr, side * 15 - 2, -75, 2, 0, 2 * kPi);
        set_colour(cr, kWhite, 0.9);
        cairo_fill(cr);
        cairo_arc(cr, side * 15, -72, 15, 0, 2 * kPi);
        ink(cr, 3);
    }
    cairo_move_to(cr, -2, -72);
    cairo_line_to(cr, 2, -72);
    ink(cr, 3);
    cairo_move_to(cr, -6, -62);
    cairo_line_to(cr, 6, -62);
    cairo_line_to(cr, 0, -48);
    cairo_close_path(cr);
    set_colour(cr, pal::ember);
    cairo_fill_preserve(cr);
    ink(cr, 2.5);
    // feet
    for (int side = -1; side <= 1; side += 2) {
        for (int k = -1; k <= 1; ++k) {
            cairo_move_to(cr, side * 12, -3);
            cairo_line_to(cr, side * 12 + k * 5, 5);
        }
    }
    set_colour(cr, pal::ember);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Barnaby, the friendly zombie: green-grey, patched coat, a tuft of hair. With
// `sneeze` he throws his head back... and forward, a spray flying out before him
// (he faces `dir`: -1 left, +1 right). Otherwise he dances, arms up.
void barnaby(cairo_t* cr, double x, double y, double s, int dir, bool sneeze)
{
    const Rgb skin = mix(pal::moor, pal::mist, 0.35);
    const Rgb skin_dark = mix(pal::moor, pal::indigo, 0.35);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, dir * s / 100, s / 100);
    auto coat = [](cairo_t* c) {
        cairo_move_to(c, -22, -58);
        cairo_curve_to(c, -30, -40, -30, -20, -26, -18);
        cairo_line_to(c, 26, -18);
        cairo_curve_to(c, 30, -20, 30, -40, 22, -58);
        cairo_close_path(c);
    };
    shadow(cr, -50, -120, 110, 125, coat, 5, 4, 5, 0.35);
    // legs
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, side * 12, -20);
        cairo_line_to(cr, side * (sneeze ? 14 : 18), 0);
        ink(cr, 11, 1);
        cairo_move_to(cr, side * 12, -20);
        cairo_line_to(cr, side * (sneeze ? 14 : 18), 0);
        set_colour(cr, mix(pal::indigo, pal::stone, 0.4));
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
        ellipse(cr, side * (sneeze ? 14 : 18) + 4, 1, 9, 4);
        set_colour(cr, pal::ink);
        cairo_fill(cr);
    }
    coat(cr);
    fill_lit(cr, -28, -58, 28, -18, mix(pal::ember, pal::gold_dark, 0.5), mix(pal::gold_dark, pal::ink, 0.5));
    ink(cr, 3.5);
    rounded_rect(cr, 6, -44, 12, 11, 2);
    set_colour(cr, mix(pal::heather, pal::mist, 0.2));
    cairo_fill_preserve(cr);
    ink(cr, 2);
    // arms
    for (int side = -1; side <= 1; side += 2) {
        double hx, hy;
        if (sneeze) {
            hx = side < 0 ? -10 : 34;
            hy = side < 0 ? -70 : -40;
        } else {
            hx = side * 40;
            hy = -88;
        }
        cairo_move_to(cr, side * 22, -52);
        cairo_curve_to(cr, side * 32, -56, hx - side * 4, hy + 12, hx, hy);
        ink(cr, 10, 1, true);
        set_colour(cr, mix(pal::ember, pal::gold_dark, 0.5));
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        cairo_arc(cr, hx, hy, 6, 0, 2 * kPi);
        set_colour(cr, skin);
        cairo_fill_preserve(cr);
        ink(cr, 2.5);
    }
    // head: tipped forward while sneezing
    cairo_save(cr);
    cairo_translate(cr, 2, -62);
    cairo_rotate(cr, sneeze ? 0.35 : -0.1);
    ellipse(cr, 4, -20, 22, 24);
    fill_lit(cr, -18, -44, 26, 4, skin, skin_dark);
    ink(cr, 3.5);
    // hair tuft and a stitched scar
    cairo_move_to(cr, -4, -42);
    cairo_curve_to(cr, -2, -54, 6, -52, 4, -44);
    cairo_curve_to(cr, 10, -54, 16, -50, 12, -42);
    ink(cr, 3);
    cairo_move_to(cr, -12, -30);
    cairo_line_to(cr, -4, -24);
    for (int k = 0; k < 3; ++k) {
        cairo_move_to(cr, -12 + k * 3, -31 + k * 2.4 + 3);
        cairo_line_to(cr, -10 + k * 3, -31 + k * 2.4 - 1);
    }
    ink(cr, 1.6, 0.7);
    if (sneeze) {
        // eyes squeezed shut, mouth wide
        for (int k = 0; k < 2; ++k) {
            cairo_move_to(cr, 4 + k * 12, -24);
            cairo_line_to(cr, 9 + k * 12, -21);
            cairo_line_to(cr, 4 + k * 12, -18);
        }
        ink(cr, 2.5);
        ellipse(cr, 18, -6, 6, 5);
        set_colour(cr, mix(pal::ink, pal::suit_red, 0.3));
        cairo_fill_preserve(cr);
        ink(cr, 2);
    } else {
        for (int k = 0; k < 2; ++k) {
            cairo_arc(cr, 6 + k * 12, -22, 4.5, 0, 2 * kPi);
            set_colour(cr, mix(pal::amber, kWhite, 0.4));
            cairo_fill_preserve(cr);
            ink(cr, 2);
            cairo_arc(cr, 7 + k * 12, -21, 1.8, 0, 2 * kPi);
            set_colour(cr, pal::ink);
            cairo_fill(cr);
        }
        cairo_arc(cr, 12, -10, 7, 0.2, kPi - 0.2);
        ink(cr, 2.5);
    }
    cairo_restore(cr);
    cairo_restore(cr);
    if (sneeze) {
        // the sneeze: a fan of spray and droplets before his face
        cairo_save(cr);
        cairo_translate(cr, x + dir * s * 0.3, y - s * 0.72);
        cairo_scale(cr, dir, 1);
        Dice d(31);
        for (int i = 0; i < 26; ++i) {
            const double a = d.range(-0.45, 0.5), r = d.range(0.05, 0.75) * s;
            cairo_arc(cr, std::cos(a) * r, std::sin(a) * r, d.range(0.008, 0.024) * s, 0, 2 * kPi);
            set_colour(cr, mix(pal::mist, kWhite, 0.5), 0.85);
            cairo_fill_preserve(cr);
            set_colour(cr, pal::ink, 0.4);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
        for (int k = 0; k < 3; ++k) {
            const double r = s * (0.2 + 0.18 * k);
            cairo_arc(cr, -s * 0.05, 0, r, -0.45, 0.45);
            ink(cr, std::max(2.0, s * 0.02), 0.6 - 0.15 * k);
        }
        cairo_restore(cr);
    }
}

// Mother Marrow, the moor witch: a crooked hat, a patched shawl, a lantern-bright
// smile.
void marrow(cairo_t* cr, double x, double y, double s, double sway)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s / 100, s / 100);
    cairo_rotate(cr, sway);
    auto dress = [](cairo_t* c) {
        cairo_move_to(c, -12, -60);
        cairo_curve_to(c, -26, -40, -34, -15, -38, 0);
        cairo_line_to(c, 38, 0);
        cairo_curve_to(c, 34, -15, 26, -40, 12, -60);
        cairo_close_path(c);
    };
    shadow(cr, -50, -130, 110, 135, dress, 5, 4, 5, 0.35);
    dress(cr);
    fill_lit(cr, -38, -60, 38, 0, mix(pal::heather, pal::mist, 0.15), mix(pal::heather, pal::indigo, 0.55));
    ink(cr, 3.5);
    // shawl
    cairo_move_to(cr, -20, -58);
    cairo_curve_to(cr, -10, -36, 10, -36, 20, -58);
    cairo_curve_to(cr, 8, -64, -8, -64, -20, -58);
    set_colour(cr, mix(pal::ember, pal::gold_dark, 0.3));
    cairo_fill_preserve(cr);
    ink(cr, 2.5);
    // arms out, dancing
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, side * 16, -52);
        cairo_curve_to(cr, side * 30, -60, side * 38, -72, side * 44, -84);
        ink(cr, 9, 1, true);
        set_colour(cr, mix(pal::heather, pal::mist, 0.15));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        cairo_arc(cr, side * 44, -84, 5, 0, 2 * kPi);
        set_colour(cr, mix(pal::parchment, pal::moor, 0.25));
        cairo_fill_preserve(cr);
        ink(cr, 2);
    }
    // head
    cairo_arc(cr, 0, -72, 14, 0, 2 * kPi);
    fill_lit(cr, -14, -86, 14, -58, mix(pal::parchment, pal::moor, 0.2), mix(pal::parchment_shadow, pal::moor, 0.4));
    ink(cr, 3);
    cairo_arc(cr, -5, -74, 2, 0, 2 * kPi);
    cairo_arc(cr, 6, -74, 2, 0, 2 * kPi);
    set_colour(cr, pal::ink);
    cairo_fill(cr);
    cairo_arc(cr, 0, -69, 6, 0.3, kPi - 0.3);
    ink(cr, 2);
    // hat, crooked
    cairo_move_to(cr, -26, -82);
    cairo_curve_to(cr, -10, -88, 10, -88, 26, -82);
    ink(cr, 6, 1, true);
    set_colour(cr, mix(pal::indigo, pal::heather, 0.3));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_move_to(cr, -14, -85);
    cairo_curve_to(cr, -10, -110, 0, -125, 20, -130);
    cairo_curve_to(cr, 10, -118, 12, -100, 14, -85);
    cairo_close_path(cr);
    fill_lit(cr, -14, -130, 20, -85, mix(pal::indigo, pal::heather, 0.45), pal::indigo);
    ink(cr, 3);
    cairo_move_to(cr, -13, -90);
    cairo_line_to(cr, 13, -90);
    set_colour(cr, pal::gold);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A lantern fairy: a spark of light with dragonfly wings.
void fairy(cairo_t* cr, double x, double y, double s)
{
    glow(cr, x, y, s * 2.4, pal::amber, 0.55);
    for (int side = -1; side <= 1; side += 2) {
        for (int k = 0; k < 2; ++k) {
            ellipse(cr, x + side * s * 0.42, y - s * (0.3 - 0.45 * k), s * 0.42, s * (0.22 - 0.06 * k));
            set_colour(cr, mix(pal::mist, kWhite, 0.4), 0.55);
            cairo_fill_preserve(cr);
            set_colour(cr, pal::ink, 0.5);
            cairo_set_line_width(cr, std::max(0.8, s * 0.04));
            cairo_stroke(cr);
        }
    }
    soft_glow(cr, x, y, s * 0.45, mix(pal::gold_light, kWhite, 0.5), 1.0, {0.4, 0.9, 0.7, 0.5});
}

// ---------------------------------------------------------------------------
// The common dusk: deep indigo above, teal, rose and amber low on the left.

void dusk_sky(Plate& pl, double horizon, double warmth, std::uint32_t seed)
{
    const double w = pl.full_w;
    paint_sky(pl,
              {{0, mix(pal::indigo, rgb(0x0E1024), 0.4)},
               {horizon * 0.45, pal::indigo},
               {horizon * 0.8, mix(pal::teal, pal::heather, 0.45)},
               {horizon, mix(mix(pal::heather, pal::ember, 0.35), pal::mist, 0.25)}},
              {{w * 0.15, horizon, w * 0.25, 160, mix(pal::ember, pal::amber, 0.4), 0.35 * warmth},
               {w * 0.5, horizon + 20, w * 0.5, 110, mix(pal::heather, pal::ember, 0.3), 0.12 * warmth}},
              seed);
}

// ---------------------------------------------------------------------------
// Intro plate 1: the Moonvellum open on its stone in the heather, shining up
// into the dusk; the library tower on its hill, the castle far away.

void draw_stbg1(cairo_t* cr, const Frame& f)
{
    Plate pl = make_plate(cr, f, kW);
    dusk_sky(pl, 560, 1.0, 11);
    paint_clouds(pl, {80, 420, 0.42, 300, 3.2, mix(pal::mist, pal::heather, 0.35), mix(pal::indigo, pal::heather, 0.3), 0.6, 12});
    paint_stars(pl, 260, 420, 13);
    paint_moon(cr, 1480, 210, 58);
    const Rgb far_haze = mix(pal::mist, pal::heather, 0.35);
    paint_land(pl, make_skyline(kW, 560, {{1450, 380, 90}, {300, 420, 50}}, 12, 220, 14),
               {.crest = mix(pal::heather, pal::mist, 0.55), .body = mix(pal::heather, pal::teal, 0.4), .depth = 160,
                .texture = 0.05, .haze = far_haze, .haze_amount = 0.35, .seed = 15});
    castle(cr, 1450, 480, 0.55, mix(mix(pal::heather, pal::mist, 0.45), pal::indigo, 0.2), mix(pal::heather, pal::indigo, 0.4), 0.8);
    paint_mist(pl, {470, 620, pal::mist, 0.35, 420, 4, 0.5, 16});
    const Skyline mid = make_skyline(kW, 660, {{480, 340, 150}, {1250, 300, 40}}, 14, 180, 17);
    paint_land(pl, mid, {.crest = mix(pal::moor, pal::mist, 0.3), .body = mix(pal::moor, pal::indigo, 0.4), .depth = 200,
                         .patch = pal::heather, .patch_amount = 0.6, .texture = 0.1, .rim = mix(pal::amber, pal::ember, 0.3),
                         .rim_amount = 0.5, .seed = 18});
    tower(cr, 470, sky_at(mid, 470) + 12, 330, 0.25);
    oak(cr, 1700, sky_at(mid, 1700) + 10, 210, 19, pal::mist, 0.3);
    paint_mist(pl, {600, 760, pal::mist, 0.4, 380, 3.5, 0.5, 20});
    const Skyline near = make_skyline(kW, 830, {{960, 500, 70}}, 10, 150, 21);
    paint_land(pl, near, {.crest = mix(pal::moor, pal::heather, 0.4), .body = mix(pal::indigo, pal::teal, 0.5), .depth = 220,
                          .patch = pal::heather, .patch_amount = 0.8, .texture = 0.14,
                          .rim = mix(pal::gold_light, pal::mist, 0.3), .rim_amount = 0.4, .seed = 22});
    standing_stone(cr, 300, sky_at(near, 300) + 30, 90, 240, 0.05, pal::mist, 0.05);
    standing_stone(cr, 1640, sky_at(near, 1640) + 30, 80, 200, -0.06, pal::mist, 0.05);
    // the book on its stone
    const double by = sky_at(near, 960) + 10;
    auto block = [=](cairo_t* c) {
        cairo_move_to(c, 840, by + 60);
        cairo_line_to(c, 860, by - 70);
        cairo_line_to(c, 1060, by - 74);
        cairo_line_to(c, 1082, by + 60);
        cairo_close_path(c);
    };
    shadow(cr, 820, by - 90, 300, 170, block, 10, 6, 8, 0.45);
    block(cr);
    fill_lit(cr, 840, by - 74, 1082, by + 60, mix(pal::stone, pal::mist, 0.3), mix(pal::stone, pal::indigo, 0.6));
    ink(cr, 3);
    mote_trail(cr, {960, by - 120}, {900, by - 300}, {1100, by - 450}, {1000, 120}, 70, 5, 23);
    open_book(cr, 960, by - 110, 380, -0.03, 1.0);
    paint_mist(pl, {820, 1080, mix(pal::mist, pal::heather, 0.3), 0.25, 300, 3, 0.5, 24});
    finish(pl, 0.45, 0.45, 25);
}

// Intro plate 2 (panorama): night over the moor, seen from high up; the pan ends
// at Hobb's tower on its crag, the owl on the balcony beside the lit window.

void draw_stbg2(cairo_t* cr, const Frame& f)
{
    Plate pl = make_plate(cr, f, kPanoW);
    dusk_sky(pl, 760, 0.8, 31);
    paint_clouds(pl, {60, 520, 0.45, 340, 3.5, mix(pal::mist, pal::heather, 0.4), mix(pal::indigo, pal::heather, 0.25), 0.6, 32});
    paint_stars(pl, 520, 600, 33);
    paint_moon(cr, 1350, 230, 70);
    const Rgb haze = mix(pal::mist, pal::heather, 0.4);
    paint_land(pl, make_skyline(kPanoW, 770, {{600, 500, 60}, {1600, 600, 40}, {2900, 500, 70}}, 14, 260, 34),
               {.crest = mix(pal::heather, pal::mist, 0.55), .body = mix(pal::heather, pal::teal, 0.45), .depth = 180,
                .texture = 0.05, .haze = haze, .haze_amount = 0.35, .seed = 35});
    castle(cr, 620, 720, 0.4, mix(mix(pal::heather, pal::mist, 0.5), pal::indigo, 0.2), mix(pal::heather, pal::indigo, 0.35), 0.7);
    paint_mist(pl, {700, 860, pal::mist, 0.45, 460, 4.5, 0.55, 36});
    const Skyline moor = make_skyline(kPanoW, 880, {{1100, 700, 50}, {2000, 500, 30}}, 12, 200, 37);
    paint_land(pl, moor, {.crest = mix(pal::moor, pal::mist, 0.35), .body = mix(pal::moor, pal::indigo, 0.45), .depth = 160,
                          .patch = pal::heather, .patch_amount = 0.6, .texture = 0.08, .haze = pal::mist, .haze_amount = 0.15,
                          .seed = 38});
    // a far village and its lights on the moor below
    for (int i = 0; i < 6; ++i) {
        const double hx = 900 + i * 70 + (i % 2) * 15;
        cottage(cr, hx, sky_at(moor, hx) + 14, 46, 30, (i % 3 - 1) * 4.0, mix(pal::ember, pal::ink, 0.4), 40 + i, 0.45);
    }
    Dice d(41);
    for (int i = 0; i < 40; ++i) {
        const double lx = d.range(250, 2700);
        glow(cr, lx, sky_at(moor, lx) + d.range(20, 160), d.range(6, 14), pal::amber, 0.6);
    }
    paint_mist(pl, {820, 1000, pal::mist, 0.3, 400, 4, 0.5, 42});
    // the crag under the tower, rising from below the frame
    const double tx = 2150;
    auto crag = [=](cairo_t* c) {
        cairo_move_to(c, tx - 420, kH + 10);
        cairo_curve_to(c, tx - 330, 960, tx - 250, 880, tx - 170, 820);
        cairo_curve_to(c, tx - 90, 790, tx + 60, 780, tx + 140, 800);
        cairo_curve_to(c, tx + 240, 840, tx + 330, 930, tx + 470, kH + 10);
        cairo_close_path(c);
    };
    shadow(cr, tx - 450, 760, 960, 340, crag, 12, 8, 10, 0.4);
    crag(cr);
    fill_lit(cr, tx - 400, 780, tx + 400, kH, mix(pal::stone, pal::mist, 0.15), mix(pal::stone, pal::indigo, 0.7));
    ink(cr, 3.5);
    Dice cd(43);
    for (int i = 0; i < 16; ++i) {
        const double cx = tx + cd.range(-300, 320), cy = cd.range(830, 1060);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + cd.range(-30, 30), cy + cd.range(20, 50));
        ink(cr, 2, 0.45);
    }
    const double ry = tower(cr, tx, 820, 760, 0);
    hobb(cr, tx + 120, ry - 26, 120);
    // a few pages of the great book glinting in the window light
    glow(cr, tx, ry - 60, 160, pal::gold_light, 0.25);
    paint_mist(pl, {960, kH + 40, mix(pal::mist, pal::indigo, 0.4), 0.35, 300, 3, 0.55, 44});
    finish(pl, 0.4, 0.5, 45);
}

// Intro plate 3 (panorama): the tower room on the night of the storm. Shelves of
// books, candles, the round window full of rain and lightning, and at the end of
// the pan the Moonvellum on its lectern and Barnaby sneezing into it.

void draw_stbg3(cairo_t* cr, const Frame& f)
{
    Plate pl = make_plate(cr, f, kPanoW);
    // wall: dark stone in candlelight
    const Rgb wall = scaled(mix(mix(pal::stone, pal::indigo, 0.6), pal::gold_dark, 0.15), 0.62);
    pl.each_pixel(0, kH, [&](int x, int y, std::uint32_t& px) {
        const int row = y / 46;
        const double off = (row % 2) * 45.0;
        const double bx = std::fmod(x + off + 1000.0, 90.0), by = std::fmod(static_cast<double>(y), 46.0);
        const double mortar = std::min({bx, 90 - bx, by, 46 - by});
        const double stonev = cloud(x, y, 40, 50) - 0.5 + (speck(x / 90 * 90 + row, row, 51) - 0.5) * 0.6;
        Rgb c = scaled(wall, 1.0 + stonev * 0.25);
        if (mortar < 3) c = mix(c, mix(pal::ink, pal::indigo, 0.5), 0.6 * (1 - mortar / 3));
        px = pack(c, 1.0);
    });
    // warm light pools from the candles and the book
    const double book_x = 2260, barn_x = 2570;
    glow(cr, 700, 520, 700, pal::amber, 0.28);
    glow(cr, book_x, 600, 700, pal::gold_light, 0.35);
    // floor
    cairo_rectangle(cr, 0, 900, kPanoW, kH - 900);
    fill_lit(cr, 0, 900, 0, kH, mix(pal::gold_dark, pal::ink, 0.35), mix(pal::ink, pal::indigo, 0.4));
    cairo_new_path(cr);
    for (int i = 0; i < 60; ++i) {
        cairo_move_to(cr, i * 70 - 300, kH);
        cairo_line_to(cr, i * 70 * 0.9 - 200, 900);
    }
    ink(cr, 2, 0.45);
    cairo_move_to(cr, 0, 900);
    cairo_line_to(cr, kPanoW, 900);
    ink(cr, 3);
    // beams above
    for (int i = 0; i < 5; ++i) {
        const double bx = 300 + i * 800;
        cairo_rectangle(cr, bx - 30, 0, 60, 900);
        fill_lit(cr, bx - 30, 0, bx + 30, 0, mix(pal::gold_dark, pal::ink, 0.4), mix(pal::ink, pal::indigo, 0.4));
        ink(cr, 3);
    }
    cairo_rectangle(cr, 0, 0, kPanoW, 70);
    fill_lit(cr, 0, 0, 0, 70, mix(pal::gold_dark, pal::ink, 0.5), mix(pal::ink, pal::indigo, 0.5));
    ink(cr, 3);
    // shelves of books on the left
    Dice d(52);
    for (int sh = 0; sh < 2; ++sh) {
        const double sx = 380 + sh * 560, sw = 440;
        cairo_rectangle(cr, sx - 20, 170, sw + 40, 730);
        fill_lit(cr, sx, 170, sx + sw, 900, mix(pal::gold_dark, pal::ember, 0.15), mix(pal::ink, pal::indigo, 0.3));
        ink(cr, 3.5);
        for (int row = 0; row < 5; ++row) {
            const double ry = 200 + row * 140;
            double bx = sx;
            while (bx < sx + sw - 20) {
                const double bw = d.range(18, 36), bh = d.range(80, 122);
                const double lean = d.next() < 0.1 ? d.range(-0.15, 0.15) : 0;
                const Rgb cols[] = {pal::suit_red, pal::heather, pal::teal, pal::moor, pal::gold_dark, pal::indigo};
                const Rgb bc = cols[static_cast<int>(d.next() * 6) % 6];
                cairo_save(cr);
                cairo_translate(cr, bx, ry + 126);
                cairo_rotate(cr, lean);
                cairo_rectangle(cr, 0, -bh, bw, bh);
                fill_lit(cr, 0, -bh, bw, 0, mix(bc, pal::parchment, 0.25), mix(bc, pal::ink, 0.5));
                ink(cr, 2);
                cairo_move_to(cr, 3, -bh * 0.8);
                cairo_line_to(cr, bw - 3, -bh * 0.8);
                cairo_move_to(cr, 3, -bh * 0.25);
                cairo_line_to(cr, bw - 3, -bh * 0.25);
                set_colour(cr, pal::gold, 0.8);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
                cairo_restore(cr);
                bx += bw + 2;
            }
            cairo_rectangle(cr, sx - 20, ry + 126, sw + 40, 14);
            fill_lit(cr, sx, ry + 126, sx + sw, ry + 140, mix(pal::gold_dark, pal::parchment_shadow, 0.3), pal::ink);
            ink(cr, 2.5);
        }
    }
    // candles on a small table between shelves and window
    auto candle = [&](double x, double base, double h) {
        glow(cr, x, base - h - 20, 160, pal::amber, 0.5);
        cairo_rectangle(cr, x - 10, base - h, 20, h);
        fill_lit(cr, x - 10, 0, x + 10, 0, pal::card_cream, pal::parchment_shadow);
        ink(cr, 2.5);
        cairo_move_to(cr, x, base - h - 4);
        cairo_curve_to(cr, x - 9, base - h - 16, x - 2, base - h - 30, x, base - h - 40);
        cairo_curve_to(cr, x + 2, base - h - 30, x + 9, base - h - 16, x, base - h - 4);
        set_colour(cr, pal::gold_light);
        cairo_fill_preserve(cr);
        set_colour(cr, pal::ember, 0.8);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    };
    cairo_rectangle(cr, 1440 - 170, 720, 340, 24);
    fill_lit(cr, 1270, 720, 1610, 744, mix(pal::gold_dark, pal::ember, 0.2), pal::ink);
    ink(cr, 3);
    for (int k = -1; k <= 1; k += 2) {
        cairo_move_to(cr, 1440 + k * 140, 744);
        cairo_line_to(cr, 1440 + k * 150, 900);
        ink(cr, 10, 1, true);
        set_colour(cr, mix(pal::gold_dark, pal::ink, 0.3));
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    }
    // the round window with the storm in it
    const double wx = 1640, wy = 380, wr = 230;
    cairo_save(cr);
    cairo_arc(cr, wx, wy, wr, 0, 2 * kPi);
    cairo_clip(cr);
    {
        Pattern p(cairo_pattern_create_linear(0, wy - wr, 0, wy + wr));
        add_stop(p.get(), 0, mix(pal::indigo, rgb(0x0A0C1A), 0.5));
        add_stop(p.get(), 1, mix(pal::teal, pal::indigo, 0.5));
        cairo_set_source(cr, p.get());
        cairo_paint(cr);
    }
    glow(cr, wx - 60, wy - 100, 260, mix(pal::mist, kWhite, 0.5), 0.5);
    // storm clouds and lightning
    Dice sd(53);
    for (int i = 0; i < 14; ++i) {
        ellipse(cr, wx + sd.range(-260, 260), wy - wr + sd.range(0, 150), sd.range(60, 130), sd.range(30, 60));
        set_colour(cr, mix(pal::indigo, pal::stone, sd.range(0.2, 0.5)), 0.8);
        cairo_fill(cr);
    }
    cairo_move_to(cr, wx - 40, wy - 150);
    cairo_line_to(cr, wx - 70, wy - 40);
    cairo_line_to(cr, wx - 20, wy - 30);
    cairo_line_to(cr, wx - 80, wy + 140);
    cairo_line_to(cr, wx + 10, wy - 60);
    cairo_line_to(cr, wx - 40, wy - 70);
    cairo_line_to(cr, wx, wy - 150);
    cairo_close_path(cr);
    set_colour(cr, mix(pal::gold_light, kWhite, 0.6));
    cairo_fill(cr);
    glow(cr, wx - 50, wy - 20, 200, mix(pal::gold_light, kWhite, 0.6), 0.4);
    // the far tower-top hills, black
    cairo_move_to(cr, wx - wr, wy + 150);
    cairo_curve_to(cr, wx - 100, wy + 110, wx + 60, wy + 170, wx + wr, wy + 120);
    cairo_line_to(cr, wx + wr, wy + wr);
    cairo_line_to(cr, wx - wr, wy + wr);
    cairo_close_path(cr);
    set_colour(cr, mix(pal::indigo, rgb(0x000000), 0.4));
    cairo_fill(cr);
    // rain
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 160; ++i) {
        const double rx = wx + sd.range(-260, 260), ry = wy + sd.range(-260, 260);
        cairo_move_to(cr, rx, ry);
        cairo_line_to(cr, rx - 12, ry + 40);
    }
    set_colour(cr, pal::mist, 0.35);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_restore(cr);
    // window frame: a stone ring with leading
    cairo_arc(cr, wx, wy, wr, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, wx, wy, wr + 40, 2 * kPi, 0);
    fill_lit(cr, wx - wr, wy - wr, wx + wr, wy + wr, mix(pal::stone, pal::mist, 0.3), mix(pal::stone, pal::indigo, 0.6));
    ink(cr, 3.5);
    cairo_new_path(cr);
    cairo_move_to(cr, wx - wr, wy);
    cairo_line_to(cr, wx + wr, wy);
    cairo_move_to(cr, wx, wy - wr);
    cairo_line_to(cr, wx, wy + wr);
    cairo_arc(cr, wx, wy, wr * 0.5, 0, 2 * kPi);
    ink(cr, 7, 0.95);
    candle(1340, 720, 70);
    candle(1400, 720, 100);
    candle(1540, 720, 54);
    // the lectern with the Moonvellum
    auto lectern = [=](cairo_t* c) {
        cairo_move_to(c, book_x - 30, 900);
        cairo_line_to(c, book_x - 20, 640);
        cairo_line_to(c, book_x + 20, 640);
        cairo_line_to(c, book_x + 30, 900);
        cairo_close_path(c);
        cairo_move_to(c, book_x - 120, 900);
        cairo_curve_to(c, book_x - 60, 880, book_x + 60, 880, book_x + 120, 900);
        cairo_close_path(c);
        cairo_move_to(c, book_x - 170, 620);
        cairo_line_to(c, book_x + 170, 600);
        cairo_line_to(c, book_x + 160, 650);
        cairo_line_to(c, book_x - 160, 665);
        cairo_close_path(c);
    };
    shadow(cr, book_x - 200, 580, 420, 340, lectern, 10, 8, 8, 0.45);
    lectern(cr);
    fill_lit(cr, book_x - 170, 600, book_x + 170, 900, mix(pal::gold_dark, pal::ember, 0.3), mix(pal::ink, pal::indigo, 0.3));
    ink(cr, 3);
    open_book(cr, book_x, 590, 340, -0.04, 0.9);
    // pages already tearing free in the gust
    flying_page(cr, book_x - 150, 470, 70, -0.5, 0.4);
    flying_page(cr, book_x - 260, 360, 60, -0.9, -0.3);
    flying_page(cr, book_x - 120, 300, 55, 0.4, 0.5);
    flying_page(cr, book_x - 380, 250, 50, -0.2, 0.3);
    barnaby(cr, barn_x, 900, 420, -1, true);
    finish(pl, 0.45, 0.5, 54);
}

// Intro plate 4 (panorama): the pages fly away from the tower on the left, over
// the heather hills, the river and its bridge, and over the crooked roofs of the
// village where the pan comes to rest.

void draw_stbg4(cairo_t* cr, const Frame& f)
{
    Plate pl = make_plate(cr, f, kPanoW);
    dusk_sky(pl, 640, 1.0, 61);
    paint_clouds(pl, {60, 460, 0.5, 320, 3.5, mix(pal::mist, pal::heather, 0.4), mix(pal::indigo, pal::heather, 0.25), 0.65, 62});
    paint_stars(pl, 420, 480, 63);
    paint_moon(cr, 2700, 190, 60);
    const Rgb haze = mix(pal::mist, pal::heather, 0.4);
    paint_land(pl, make_skyline(kPanoW, 650, {{900, 500, 80}, {2100, 600, 60}, {3300, 500, 90}}, 14, 260, 64),
               {.crest = mix(pal::heather, pal::mist, 0.55), .body = mix(pal::heather, pal::teal, 0.45), .depth = 160,
                .texture = 0.05, .haze = haze, .haze_amount = 0.35, .seed = 65});
    paint_mist(pl, {590, 720, pal::mist, 0.4, 440, 4.5, 0.55, 66});
    const Skyline hills = make_skyline(kPanoW, 760, {{380, 340, 260}, {1150, 420, 110}, {2700, 500, 60}}, 14, 200, 67);
    paint_land(pl, hills, {.crest = mix(pal::moor, pal::mist, 0.3), .body = mix(pal::moor, pal::indigo, 0.4), .depth = 220,
                           .patch = pal::heather, .patch_amount = 0.75, .texture = 0.1,
                           .rim = mix(pal::amber, pal::ember, 0.3), .rim_amount = 0.45, .seed = 68});
    const double ry = tower(cr, 380, sky_at(hills, 380) + 14, 340, 0.1);
    // the river winding from the hills across the middle of the plate
    auto river = [](cairo_t* c) {
        cairo_move_to(c, 1250, 770);
        cairo_curve_to(c, 1400, 800, 1300, 860, 1500, 900);
        cairo_curve_to(c, 1700, 950, 1900, 960, 2050, kH + 10);
        cairo_line_to(c, 1750, kH + 10);
        cairo_curve_to(c, 1650, 980, 1420, 940, 1330, 900);
        cairo_curve_to(c, 1180, 850, 1310, 800, 1230, 772);
        cairo_close_path(c);
    };
    river(cr);
    {
        Pattern p(cairo_pattern_create_linear(0, 770, 0, kH));
        add_stop(p.get(), 0, mix(pal::mist, pal::teal, 0.3));
        add_stop(p.get(), 1, mix(pal::teal, pal::indigo, 0.4));
        cairo_set_source(cr, p.get());
    }
    cairo_fill_preserve(cr);
    ink(cr, 2.5, 0.7);
    cairo_save(cr);
    river(cr);
    cairo_clip(cr);
    Dice rd(69);
    for (int i = 0; i < 70; ++i) {
        const double x = rd.range(1250, 2050), y = rd.range(780, kH);
        cairo_move_to(cr, x - 20, y);
        cairo_line_to(cr, x + 20, y);
    }
    set_colour(cr, mix(pal::mist, kWhite, 0.4), 0.35);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
    // a stone bridge over it
    {
        const double bx = 1560, by = 915;
        cairo_move_to(cr, bx - 190, by + 10);
        cairo_curve_to(cr, bx - 100, by - 50, bx + 100, by - 50, bx + 190, by + 10);
        cairo_line_to(cr, bx + 190, by + 40);
        cairo_line_to(cr, bx + 110, by + 40);
        cairo_curve_to(cr, bx + 90, by - 10, bx - 90, by - 10, bx - 110, by + 40);
        cairo_line_to(cr, bx - 190, by + 40);
        cairo_close_path(cr);
        fill_lit(cr, bx - 190, by - 50, bx + 190, by + 40, mix(pal::stone, pal::mist, 0.3), mix(pal::stone, pal::indigo, 0.6));
        ink(cr, 3);
    }
    // the village of crooked roofs on the right
    const Skyline near = make_skyline(kPanoW, 940, {{2600, 600, 50}}, 10, 150, 70);
    struct H {
        double x, w, h, lean;
        Rgb roof;
    };
    const H houses[] = {{2150, 150, 110, -8, mix(pal::ember, pal::ink, 0.3)}, {2330, 190, 140, 10, mix(pal::heather, pal::ink, 0.2)},
                        {2560, 160, 120, -12, mix(pal::teal, pal::moor, 0.4)}, {2760, 200, 150, 8, mix(pal::ember, pal::gold_dark, 0.4)},
                        {2990, 150, 110, -6, mix(pal::heather, pal::ember, 0.3)}};
    for (const H& h : houses) cottage(cr, h.x, sky_at(hills, h.x + h.w / 2) + 60, h.w, h.h, h.lean, h.roof, static_cast<std::uint32_t>(h.x));
    paint_land(pl, near, {.crest = mix(pal::moor, pal::heather, 0.4), .body = mix(pal::indigo, pal::teal, 0.5), .depth = 160,
                          .patch = pal::heather, .patch_amount = 0.7, .texture = 0.14, .seed = 71});
    // the storm of pages: a ribbon from the tower's window across the sky, the
    // last ones settling over the roofs
    mote_trail(cr, {380, ry - 60}, {1000, 100}, {1900, 500}, {2800, 380}, 160, 5, 72);
    Dice pd(73);
    for (int i = 0; i < 34; ++i) {
        const double t = (i + pd.next()) / 34.0, u = 1 - t;
        const Pt a{380, ry - 60}, b{1000, 100}, c{1900, 500}, d{2800, 380};
        const double x = u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x + pd.range(-80, 80);
        const double y = u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y + pd.range(-90, 90);
        flying_page(cr, x, y, pd.range(36, 64), pd.range(-1.2, 1.2), pd.range(-0.5, 0.5));
    }
    paint_mist(pl, {880, kH + 40, mix(pal::mist, pal::indigo, 0.3), 0.3, 320, 3, 0.55, 74});
    finish(pl, 0.4, 0.5, 75);
}

// Intro plate 5: the one page that stayed behind, lying on Hobb's desk by the
// candle. The game writes the rhyme on the middle of it (nine lines from 280 px
// above the middle to 120 below, 700 px wide), so that part is plain parchment.

void paint_page_sheet(cairo_t* cr, double cx, double cy, double w, double h, double angle, bool torn, std::uint32_t seed)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    Dice d(seed);
    auto sheet = [&, w, h](cairo_t* c) {
        cairo_move_to(c, -w / 2, -h / 2);
        cairo_curve_to(c, -w / 6, -h / 2 - 6, w / 6, -h / 2 + 6, w / 2, -h / 2);
        if (torn) {
            Dice td(seed + 1);
            for (int i = 1; i <= 24; ++i) cairo_line_to(c, w / 2 + td.range(-10, 8), -h / 2 + i * h / 24);
        } else {
            cairo_curve_to(c, w / 2 + 6, -h / 6, w / 2 - 6, h / 6, w / 2, h / 2);
        }
        cairo_curve_to(c, w / 6, h / 2 + 8, -w / 6, h / 2 - 4, -w / 2, h / 2);
        cairo_curve_to(c, -w / 2 - 5, h / 6, -w / 2 + 5, -h / 6, -w / 2, -h / 2);
        cairo_close_path(c);
    };
    shadow(cr, -w / 2 - 20, -h / 2 - 20, w + 40, h + 40, sheet, 12, 12, 12, 0.55);
    sheet(cr);
    {
        Pattern p(cairo_pattern_create_radial(-w * 0.2, -h * 0.25, 10, 0, 0, std::max(w, h) * 0.75));
        add_stop(p.get(), 0, mix(pal::parchment, kWhite, 0.25));
        add_stop(p.get(), 0.7, pal::parchment);
        add_stop(p.get(), 1, pal::parchment_deep);
        cairo_set_source(cr, p.get());
        cairo_fill_preserve(cr);
    }
    // age: darker rim and stains, the grain of the paper
    cairo_save(cr);
    cairo_clip_preserve(cr);
    set_colour(cr, pal::parchment_shadow, 0.9);
    cairo_set_line_width(cr, 34);
    cairo_stroke_preserve(cr);
    cairo_restore(cr);
    ink(cr, 3);
    cairo_save(cr);
    sheet(cr);
    cairo_clip(cr);
    for (int i = 0; i < 5; ++i) {
        ellipse(cr, d.range(-w / 2, w / 2), d.range(-h / 2, h / 2), d.range(30, 80), d.range(20, 50));
        set_colour(cr, pal::parchment_shadow, 0.12);
        cairo_fill(cr);
    }
    // a thin gold border and corner moons, well clear of the writing
    rounded_rect(cr, -w / 2 + 34, -h / 2 + 34, w - 68, h - 68, 10);
    set_colour(cr, pal::gold, 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    rounded_rect(cr, -w / 2 + 44, -h / 2 + 44, w - 88, h - 88, 6);
    set_colour(cr, pal::gold_dark, 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    for (int k = 0; k < 4; ++k) {
        const double sx = (k % 2 ? 1 : -1) * (w / 2 - 64), sy = (k / 2 ? 1 : -1) * (h / 2 - 64);
        cairo_arc(cr, sx, sy, 16, 0, 2 * kPi);
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, sx + 7, sy - 5, 13, 2 * kPi, 0);
        set_colour(cr, pal::gold);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_fill(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    }
    cairo_restore(cr);
    cairo_restore(cr);
}

void draw_stbg5(cairo_t* cr, const Frame& f)
{
    Plate pl = make_plate(cr, f, kW);
    // the desk: dark wood, lit by the candle on the left
    pl.each_pixel(0, kH, [&](int x, int y, std::uint32_t& px) {
        const double grain = cloud(x * 0.15, y * 2.5, 60, 80, 1.0);
        const double ring = std::sin(grain * 40.0 + y * 0.01) * 0.5 + 0.5;
        const Rgb c = mix(mix(pal::ink, pal::gold_dark, 0.45), mix(pal::ink, pal::indigo, 0.4), 0.4 + ring * 0.3);
        px = pack(scaled(c, 1.0 + (speck(x, y, 81) - 0.5) * 0.08), 1.0);
    });
    glow(cr, 280, 320, 900, pal::amber, 0.35);
    // the candle
    {
        const double x = 230, base = 640, h = 170;
        glow(cr, x, base - h - 40, 260, pal::gold_light, 0.55);
        ellipse(cr, x, base, 80, 22);
        fill_lit(cr, x - 80, base - 22, x + 80, base + 22, pal::gold, pal::gold_dark);
        ink(cr, 3);
        cairo_rectangle(cr, x - 24, base - h, 48, h);
        fill_lit(cr, x - 24, 0, x + 24, 0, pal::card_cream, pal::parchment_shadow);
        ink(cr, 3);
        cairo_move_to(cr, x, base - h - 6);
        cairo_curve_to(cr, x - 18, base - h - 30, x - 4, base - h - 60, x, base - h - 80);
        cairo_curve_to(cr, x + 4, base - h - 60, x + 18, base - h - 30, x, base - h - 6);
        set_colour(cr, mix(pal::gold_light, kWhite, 0.4));
        cairo_fill_preserve(cr);
        set_colour(cr, pal::ember);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // the empty cover of the Moonvellum, behind on the right
    {
        cairo_save(cr);
        cairo_translate(cr, 1640, 360);
        cairo_rotate(cr, 0.12);
        auto cov = [](cairo_t* c) { rounded_rect(c, -190, -250, 380, 500, 18); };
        shadow(cr, -220, -280, 440, 560, cov, 10, 10, 10, 0.5);
        cov(cr);
        fill_lit(cr, -190, -250, 190, 250, mix(pal::heather, pal::ember, 0.2), mix(pal::heather, pal::indigo, 0.6));
        ink(cr, 4);
        cairo_arc(cr, 0, -40, 70, 0, 2 * kPi);
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, 30, -60, 58, 2 * kPi, 0);
        set_colour(cr, pal::gold);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_fill_preserve(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        ink(cr, 2.5);
        for (int k = 0; k < 4; ++k) {
            const double sx = (k % 2 ? 1 : -1) * 150, sy = (k / 2 ? 1 : -1) * 210;
            stud_dome(cr, sx, sy, 14);
            ink(cr, 2);
        }
        cairo_restore(cr);
    }
    // quill and ink pot on the right, in front
    {
        const double x = 1620, y = 820;
        ellipse(cr, x, y, 70, 20);
        set_colour(cr, pal::ink, 0.5);
        cairo_fill(cr);
        cairo_move_to(cr, x - 55, y);
        cairo_curve_to(cr, x - 70, y - 80, x - 40, y - 110, x - 30, y - 120);
        cairo_line_to(cr, x + 30, y - 120);
        cairo_curve_to(cr, x + 40, y - 110, x + 70, y - 80, x + 55, y);
        cairo_close_path(cr);
        fill_lit(cr, x - 60, y - 120, x + 60, y, mix(pal::teal, pal::mist, 0.3), mix(pal::teal, pal::indigo, 0.6));
        ink(cr, 3);
        cairo_move_to(cr, x + 5, y - 120);
        cairo_curve_to(cr, x + 60, y - 260, x + 140, y - 360, x + 220, y - 440);
        cairo_curve_to(cr, x + 120, y - 380, x + 40, y - 260, x + 5, y - 120);
        cairo_curve_to(cr, x + 90, y - 240, x + 200, y - 330, x + 220, y - 440);
        fill_lit(cr, x, y - 440, x + 220, y - 120, mix(pal::parchment, kWhite, 0.3), pal::parchment_shadow);
        ink(cr, 2.5);
    }
    // the page itself, large in the middle
    paint_page_sheet(cr, 960, 470, 820, 760, -0.015, true, 82);
    // a faint gold light on it, where the rhyme will glow
    glow(cr, 960, 440, 420, pal::gold_light, 0.12);
    finish(pl, 0.45, 0.55, 83);
}

// ---------------------------------------------------------------------------
// The title lettering: "Vellumoor" in the display face, gold with an ink edge and
// a soft shadow, over a small open book and two scrolls, on a clear ground.

// Adds the outline of `text` (one line) to the path, in font units (y up).
double text_outline(cairo_t* cr, FT_Face face, const std::u32string& text)
{
    struct Sink {
        cairo_t* cr;
        double ox;
        double lx = 0, ly = 0;
    } sink{cr, 0};
    FT_Outline_Funcs funcs{};
    funcs.move_to = [](const FT_Vector* to, void* u) {
        auto* s = static_cast<Sink*>(u);
        s->lx = s->ox + to->x;
        s->ly = static_cast<double>(to->y);
        cairo_move_to(s->cr, s->lx, s->ly);
        return 0;
    };
    funcs.line_to = [](const FT_Vector* to, void* u) {
        auto* s = static_cast<Sink*>(u);
        s->lx = s->ox + to->x;
        s->ly = static_cast<double>(to->y);
        cairo_line_to(s->cr, s->lx, s->ly);
        return 0;
    };
    funcs.conic_to = [](const FT_Vector* c, const FT_Vector* to, void* u) {
        auto* s = static_cast<Sink*>(u);
        const double cx = s->ox + c->x, cy = static_cast<double>(c->y);
        const double tx = s->ox + to->x, ty = static_cast<double>(to->y);
        cairo_curve_to(s->cr, s->lx + 2.0 / 3 * (cx - s->lx), s->ly + 2.0 / 3 * (cy - s->ly), tx + 2.0 / 3 * (cx - tx),
                       ty + 2.0 / 3 * (cy - ty), tx, ty);
        s->lx = tx;
        s->ly = ty;
        return 0;
    };
    funcs.cubic_to = [](const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* u) {
        auto* s = static_cast<Sink*>(u);
        s->lx = s->ox + to->x;
        s->ly = static_cast<double>(to->y);
        cairo_curve_to(s->cr, s->ox + c1->x, static_cast<double>(c1->y), s->ox + c2->x, static_cast<double>(c2->y), s->lx, s->ly);
        return 0;
    };
    FT_UInt previous = 0;
    for (char32_t ch : text) {
        const FT_UInt index = FT_Get_Char_Index(face, ch);
        if (index == 0) throw std::runtime_error("the title face has no glyph for a letter of the title");
        if (previous != 0 && FT_HAS_KERNING(face)) {
            FT_Vector k{};
            if (FT_Get_Kerning(face, previous, index, FT_KERNING_UNSCALED, &k) == 0) sink.ox += static_cast<double>(k.x);
        }
        if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
            throw std::runtime_error("the title face cannot load a glyph");
        FT_Outline_Decompose(&face->glyph->outline, &funcs, &sink);
        cairo_close_path(cr);
        sink.ox += static_cast<double>(face->glyph->advance.x);
        previous = index;
    }
    return sink.ox;
}

constexpr int kLogoW = 1000;
constexpr int kLogoH = 380;

void draw_logo(cairo_t* cr, const Frame&)
{
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) throw std::runtime_error("FreeType does not start");
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> lib_guard(lib, &FT_Done_FreeType);
    const std::string path = require_file(fonts::display).string();
    FT_Face face = nullptr;
    if (FT_New_Face(lib, path.c_str(), 0, &face) != 0) throw std::runtime_error("FreeType cannot read " + path);
    std::unique_ptr<FT_FaceRec_, decltype(&FT_Done_Face)> face_guard(face, &FT_Done_Face);

    const std::u32string word = U"Vellumoor";
    // Measure once on a scratch surface.
    double width = 0;
    {
        Surface s = make_surface(4, 4, true);
        Cairo c = make_cairo(s.get());
        width = text_outline(c.get(), face, word);
    }
    const double cx = kLogoW / 2.0, baseline = 236;
    const double k = 880.0 / width;
    auto word_path = [&](cairo_t* c) {
        cairo_save(c);
        cairo_translate(c, cx - width * k / 2, baseline);
        cairo_scale(c, k, -k);
        text_outline(c, face, word);
        cairo_restore(c);
    };
    // the glow behind, the book and the scrolls under the word
    // An oval glow that fades out inside the picture: a round one of this width would be cut off
    // at the top and bottom edges and show as a box behind the word.
    cairo_save(cr);
    cairo_translate(cr, cx, baseline - 70);
    cairo_scale(cr, 1, 0.34);
    glow(cr, 0, 0, 470, mix(pal::gold_light, pal::amber, 0.4), 0.22);
    cairo_restore(cr);
    const double book_y = baseline + 60;
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx + side * 90, book_y - 4);
        cairo_curve_to(cr, cx + side * 180, book_y - 24, cx + side * 270, book_y + 14, cx + side * 380, book_y - 8);
        cairo_curve_to(cr, cx + side * 400, book_y - 28, cx + side * 372, book_y - 36, cx + side * 364, book_y - 18);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set_colour(cr, pal::ink, 0.9);
    cairo_set_line_width(cr, 11);
    cairo_stroke_preserve(cr);
    set_colour(cr, pal::gold, 1);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    open_book(cr, cx, book_y + 6, 150, 0, 0.0);
    // the word: shadow, ink edge, gold body lit from above, a bright top rim
    shadow(cr, 0, 0, kLogoW, kLogoH, word_path, 8, 8, 6, 0.55);
    word_path(cr);
    set_colour(cr, pal::ink);
    cairo_set_line_width(cr, 14);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    {
        Pattern p(cairo_pattern_create_linear(0, baseline - 200, 0, baseline + 40));
        add_stop(p.get(), 0.0, mix(pal::gold_light, kWhite, 0.35));
        add_stop(p.get(), 0.45, pal::gold_light);
        add_stop(p.get(), 0.7, pal::gold);
        add_stop(p.get(), 1.0, pal::gold_dark);
        cairo_set_source(cr, p.get());
        cairo_fill(cr);
    }
    // a light inner edge along the top left of every stroke: the word less itself
    // moved down-right
    cairo_save(cr);
    word_path(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, kLogoW, kLogoH);
    cairo_translate(cr, 4, 5);
    word_path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    set_colour(cr, mix(pal::gold_light, kWhite, 0.6), 0.7);
    cairo_fill(cr);
    cairo_restore(cr);
    // twinkles on the gold
    twinkle(cr, cx - 300, baseline - 150, 22, 0.9);
    twinkle(cr, cx + 250, baseline - 130, 16, 0.8);
    twinkle(cr, cx + 390, baseline - 30, 12, 0.7);
}

// ---------------------------------------------------------------------------
// Outro plate 1: night over the castle on the last hill, the pages streaming home
// into its tower. In the middle hangs a scroll on which the game writes the
// credits (dark letters, from 280 px above the middle to 120 below).

void draw_outro1(cairo_t* cr, const Frame& f)
{
    Plate pl = make_plate(cr, f, kW);
    dusk_sky(pl, 640, 0.9, 91);
    paint_clouds(pl, {60, 420, 0.42, 300, 3.2, mix(pal::mist, pal::heather, 0.4), mix(pal::indigo, pal::heather, 0.25), 0.55, 92});
    paint_stars(pl, 300, 480, 93);
    paint_moon(cr, 330, 190, 60);
    const Skyline far = make_skyline(kW, 650, {{1560, 320, 200}, {400, 400, 40}}, 12, 220, 94);
    paint_land(pl, far, {.crest = mix(pal::heather, pal::mist, 0.45), .body = mix(pal::heather, pal::teal, 0.45), .depth = 160,
                         .texture = 0.06, .haze = mix(pal::mist, pal::heather, 0.3), .haze_amount = 0.2, .seed = 95});
    castle(cr, 1560, sky_at(far, 1560) + 40, 0.95, mix(mix(pal::stone, pal::heather, 0.3), pal::indigo, 0.25),
           mix(pal::heather, pal::indigo, 0.45), 1.0);
    glow(cr, 1560, sky_at(far, 1560) - 230, 220, pal::gold_light, 0.45);
    mote_trail(cr, {250, 420}, {600, 100}, {1200, 80}, {1560, sky_at(far, 1560) - 230}, 120, 5, 96);
    Dice pd(97);
    for (int i = 0; i < 9; ++i) {
        const double t = 0.08 + i * 0.1;
        const double x = 260 + t * 1300 + pd.range(-40, 40);
        const double y = 420 - std::sin(t * kPi) * 330 + pd.range(-30, 30) + t * 60;
        if (x > 560 && x < 1360 && y > 130) continue;  // behind the scroll
        flying_page(cr, x, y, pd.range(40, 56), pd.range(-0.8, 0.8), pd.range(-0.4, 0.4));
    }
    paint_mist(pl, {580, 760, pal::mist, 0.4, 420, 4, 0.5, 98});
    const Skyline near = make_skyline(kW, 880, {{300, 420, 90}, {1700, 380, 60}}, 12, 180, 99);
    paint_land(pl, near, {.crest = mix(pal::moor, pal::heather, 0.4), .body = mix(pal::indigo, pal::teal, 0.5), .depth = 200,
                          .patch = pal::heather, .patch_amount = 0.7, .texture = 0.12,
                          .rim = mix(pal::gold_light, pal::mist, 0.3), .rim_amount = 0.4, .seed = 100});
    oak(cr, 230, sky_at(near, 230) + 12, 300, 101, pal::mist, 0.1);
    standing_stone(cr, 1760, sky_at(near, 1760) + 20, 70, 170, -0.05, pal::mist, 0.05);
    // the hanging scroll
    const double sx0 = 600, sx1 = 1320, sy0 = 196, sy1 = 716;
    auto scroll = [=](cairo_t* c) {
        cairo_move_to(c, sx0, sy0);
        cairo_line_to(c, sx1, sy0);
        cairo_curve_to(c, sx1 + 6, sy0 + 180, sx1 - 6, sy1 - 180, sx1, sy1);
        cairo_line_to(c, sx0, sy1);
        cairo_curve_to(c, sx0 + 6, sy1 - 180, sx0 - 6, sy0 + 180, sx0, sy0);
        cairo_close_path(c);
    };
    shadow(cr, sx0 - 40, sy0 - 60, sx1 - sx0 + 80, sy1 - sy0 + 120, scroll, 12, 12, 12, 0.55);
    scroll(cr);
    {
        Pattern p(cairo_pattern_create_radial(sx0 + 200, sy0 + 150, 20, 960, 456, 520));
        add_stop(p.get(), 0, mix(pal::parchment, kWhite, 0.25));
        add_stop(p.get(), 0.75, pal::parchment);
        add_stop(p.get(), 1, pal::parchment_deep);
        cairo_set_source(cr, p.get());
        cairo_fill_preserve(cr);
    }
    cairo_save(cr);
    cairo_clip_preserve(cr);
    set_colour(cr, pal::parchment_shadow, 0.8);
    cairo_set_line_width(cr, 30);
    cairo_stroke_preserve(cr);
    cairo_restore(cr);
    ink(cr, 3);
    cairo_move_to(cr, sx0 + 50, sy0 + 40);
    cairo_line_to(cr, sx1 - 50, sy0 + 40);
    cairo_move_to(cr, sx0 + 50, sy1 - 40);
    cairo_line_to(cr, sx1 - 50, sy1 - 40);
    set_colour(cr, pal::gold, 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // rods with gold knobs, and the cord it hangs from
    cairo_move_to(cr, sx0 + 40, sy0 - 8);
    cairo_line_to(cr, 960, 90);
    cairo_line_to(cr, sx1 - 40, sy0 - 8);
    ink(cr, 5, 1, true);
    set_colour(cr, pal::gold);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    for (double ry : {sy0 - 6.0, sy1 + 6.0}) {
        rounded_rect(cr, sx0 - 30, ry - 13, sx1 - sx0 + 60, 26, 12);
        fill_lit(cr, sx0, ry - 13, sx0, ry + 13, mix(pal::gold_dark, pal::ember, 0.3), mix(pal::ink, pal::gold_dark, 0.3));
        ink(cr, 3);
        for (double kx : {sx0 - 38, sx1 + 38}) {
            stud_dome(cr, kx, ry, 18);
            ink(cr, 2.5);
        }
    }
    paint_mist(pl, {880, kH + 40, mix(pal::mist, pal::indigo, 0.3), 0.3, 320, 3, 0.55, 102});
    finish(pl, 0.45, 0.5, 103);
}

// Outro plate 2: the dance at dawn. The castle on its hill shines with the whole
// book's light; on the village green below, round a fire under strings of
// lanterns, Barnaby, Mother Marrow and the fairies dance while Hobb watches.

void draw_outro2(cairo_t* cr, const Frame& f)
{
    Plate pl = make_plate(cr, f, kW);
    paint_sky(pl,
              {{0, pal::indigo},
               {300, mix(pal::indigo, pal::heather, 0.6)},
               {520, mix(pal::heather, pal::ember, 0.45)},
               {640, mix(pal::amber, pal::parchment, 0.4)}},
              {{960, 640, 700, 200, mix(pal::amber, pal::gold_light, 0.5), 0.5}, {960, 300, 400, 300, pal::mist, 0.1}}, 111);
    paint_clouds(pl, {120, 520, 0.45, 300, 3.5, mix(pal::amber, pal::parchment, 0.4), mix(pal::heather, pal::ember, 0.3), 0.65, 112});
    paint_stars(pl, 120, 260, 113);
    const Skyline far = make_skyline(kW, 640, {{960, 420, 190}, {200, 300, 50}, {1750, 300, 60}}, 10, 220, 114);
    paint_land(pl, far, {.crest = mix(pal::heather, pal::amber, 0.25), .body = mix(pal::heather, pal::teal, 0.4), .depth = 160,
                         .texture = 0.06, .haze = mix(pal::parchment, pal::heather, 0.4), .haze_amount = 0.25,
                         .rim = pal::gold_light, .rim_amount = 0.6, .seed = 115});
    const double ctop = sky_at(far, 960) + 40;
    // the book's light rising from the castle
    {
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
        Pattern beam(cairo_pattern_create_linear(0, ctop - 240, 0, 0));
        add_stop(beam.get(), 0, pal::gold_light, 0.35);
        add_stop(beam.get(), 1, pal::gold_light, 0.0);
        cairo_move_to(cr, 930, ctop - 240);
        cairo_line_to(cr, 760, 0);
        cairo_line_to(cr, 1160, 0);
        cairo_line_to(cr, 990, ctop - 240);
        cairo_close_path(cr);
        cairo_set_source(cr, beam.get());
        cairo_fill(cr);
        cairo_restore(cr);
    }
    castle(cr, 960, ctop, 0.9, mix(mix(pal::stone, pal::heather, 0.3), pal::amber, 0.15), mix(pal::heather, pal::indigo, 0.3), 1.0);
    glow(cr, 960, ctop - 250, 180, pal::gold_light, 0.6);
    paint_mist(pl, {600, 760, mix(pal::parchment, pal::mist, 0.5), 0.45, 420, 4, 0.5, 116});
    const Skyline green = make_skyline(kW, 760, {{300, 400, 40}, {1650, 400, 50}}, 10, 200, 117);
    paint_land(pl, green, {.crest = mix(pal::moor, pal::amber, 0.2), .body = mix(pal::moor, pal::indigo, 0.45), .depth = 260,
                           .patch = pal::heather, .patch_amount = 0.4, .texture = 0.1, .rim = pal::gold_light,
                           .rim_amount = 0.5, .seed = 118});
    cottage(cr, 130, sky_at(green, 200) + 40, 200, 150, -8, mix(pal::ember, pal::ink, 0.3), 119);
    cottage(cr, 1620, sky_at(green, 1700) + 40, 210, 160, 10, mix(pal::heather, pal::ink, 0.2), 120);
    // lantern strings across the green
    for (int s = 0; s < 2; ++s) {
        const double x0 = s ? 1000 : 330, x1 = s ? 1620 : 930, y0 = s ? 560 : 580, sag = 90;
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, x0 + (x1 - x0) / 3, y0 + sag, x0 + 2 * (x1 - x0) / 3, y0 + sag, x1, y0 - 10);
        ink(cr, 2.5, 0.8);
        for (int i = 1; i < 8; ++i) {
            const double t = i / 8.0, u = 1 - t;
            const double lx = u * u * u * x0 + 3 * u * u * t * (x0 + (x1 - x0) / 3) + 3 * u * t * t * (x0 + 2 * (x1 - x0) / 3) + t * t * t * x1;
            const double ly = u * u * u * y0 + 3 * u * u * t * (y0 + sag) + 3 * u * t * t * (y0 + sag) + t * t * t * (y0 - 10);
            glow(cr, lx, ly + 12, 50, pal::amber, 0.5);
            ellipse(cr, lx, ly + 12, 9, 12);
            set_colour(cr, i % 2 ? pal::amber : mix(pal::ember, pal::amber, 0.4));
            cairo_fill_preserve(cr);
            ink(cr, 2);
        }
    }
    // the fire
    const double fx = 960, fy = 820;
    glow(cr, fx, fy - 60, 420, pal::ember, 0.45);
    glow(cr, fx, fy - 50, 200, pal::amber, 0.6);
    for (int k = 0; k < 3; ++k) {
        const double w = 70 - k * 18, h = 150 - k * 35;
        cairo_move_to(cr, fx - w, fy);
        cairo_curve_to(cr, fx - w, fy - h * 0.5, fx - w * 0.2, fy - h * 0.6, fx, fy - h);
        cairo_curve_to(cr, fx + w * 0.3, fy - h * 0.6, fx + w, fy - h * 0.4, fx + w, fy);
        cairo_close_path(cr);
        const Rgb fc[] = {pal::ember, pal::amber, mix(pal::gold_light, kWhite, 0.5)};
        set_colour(cr, fc[k]);
        cairo_fill_preserve(cr);
        if (k == 0) ink(cr, 2.5, 0.7);
        else cairo_new_path(cr);
    }
    for (int k = -1; k <= 1; k += 2) {
        cairo_move_to(cr, fx - 80 * k, fy + 10);
        cairo_line_to(cr, fx + 80 * k, fy - 14);
        ink(cr, 16, 1, true);
        set_colour(cr, mix(pal::gold_dark, pal::ink, 0.3));
        cairo_set_line_width(cr, 11);
        cairo_stroke(cr);
    }
    // the dancers and the watcher
    barnaby(cr, 700, 850, 230, 1, false);
    marrow(cr, 1230, 850, 230, 0.08);
    // a post for Hobb
    cairo_rectangle(cr, 1430, 640, 26, 230);
    fill_lit(cr, 1430, 0, 1456, 0, mix(pal::gold_dark, pal::ember, 0.2), pal::ink);
    ink(cr, 3);
    hobb(cr, 1443, 642, 110);
    Dice fd(121);
    for (int i = 0; i < 9; ++i) fairy(cr, fd.range(520, 1400), fd.range(500, 700), fd.range(12, 22));
    paint_mist(pl, {900, kH + 40, mix(pal::mist, pal::indigo, 0.4), 0.25, 320, 3, 0.55, 122});
    finish(pl, 0.4, 0.55, 123);
}

}  // namespace

ProcGroup story_pictures()
{
    return {__FILE__,
            {
                {.output = "intro/stbg1.jpg", .w = kW, .h = kH, .draw = draw_stbg1},
                {.output = "intro/stbg2.jpg", .w = kHalf, .h = kH, .draw = draw_stbg2, .frames = 2, .cols = 2},
                {.output = "intro/stbg3.jpg", .w = kHalf, .h = kH, .draw = draw_stbg3, .frames = 2, .cols = 2},
                {.output = "intro/stbg4.jpg", .w = kHalf, .h = kH, .draw = draw_stbg4, .frames = 2, .cols = 2},
                {.output = "intro/stbg5.jpg", .w = kW, .h = kH, .draw = draw_stbg5},
                {.output = "intro/logo.png", .w = kLogoW, .h = kLogoH, .draw = draw_logo},
                {.output = "outro/bg1.jpg", .w = kW, .h = kH, .draw = draw_outro1},
                {.output = "outro/bg2.jpg", .w = kW, .h = kH, .draw = draw_outro2},
            }};
}

}  // namespace bake
