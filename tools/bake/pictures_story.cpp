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
// One screen plate is 1920 by 1080. finish() also uses kW to tell a panorama apart, as any plate
// whose full_w is wider than kW.
constexpr int kW = 1920;
constexpr int kH = 1080;
constexpr int kHalf = 1921;          // one frame of a panorama
// With kHalf at 1921, the whole panorama is 3842 columns. Every picture-space coordinate in the
// panorama plates runs over this range.
constexpr int kPanoW = 2 * kHalf;    // the whole panorama

const Rgb kWhite = rgb(0xFFFFFF);

// ---------------------------------------------------------------------------
// Pixels.

void over(std::uint32_t& dst, Rgb c, double a)
{
    // Lays colour c over the pixel with coverage a, and caps a at 1. Zero or negative coverage
    // leaves the pixel as it was, so pixel passes can return early on pixels they do not touch.
    if (a <= 0.0) return;
    // Setting the top byte before conversion makes the stored pixel read as opaque whatever its
    // alpha. The result is packed back opaque too, so every pixel pass keeps the plate fully
    // opaque.
    const Rgb d = colour_of(dst | 0xFF000000u);
    dst = pack(mix(d, c, std::min(a, 1.0)), 1.0);
}

// A plate being painted: one frame's surface, and where that frame sits in the
// whole picture (the left column `ox`, the picture's full width `full_w`). Cairo
// draws in picture coordinates; pixel passes turn frame columns into picture ones.
struct Plate {
    // The context make_plate has already translated by -ox. Vector drawing on it uses picture
    // columns.
    cairo_t* cr;
    cairo_surface_t* surf;
    // The picture column of this frame's first pixel. It is 0 for a one-frame plate, and f.index *
    // f.w for a panorama frame.
    int ox;
    int w, h;
    // The width of the whole picture. It is kW for a single plate and kPanoW for a panorama.
    // Skylines, star counts and brush counts are sized by it, so both frames build the same
    // geometry.
    int full_w;

    template <typename Fn>  // fn(picture x, y, pixel&)
    void each_pixel(int y0, int y1, Fn&& fn)
    {
        // Flushing makes sure every pending Cairo drawing has reached the pixel buffer before it
        // is read. mark_dirty at the end tells Cairo the buffer changed behind its back. Without
        // the pair, vector drawing and pixel passes could lose each other's work.
        cairo_surface_flush(surf);
        unsigned char* data = cairo_image_surface_get_data(surf);
        const int stride = cairo_image_surface_get_stride(surf);
        // Rows are limited to 0..h, so callers may pass a band that runs past the frame, such as
        // kH + 40, or the truncated y of a mist band.
        for (int y = std::max(0, y0); y < std::min(h, y1); ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            // Each row is read as 32-bit pixels. fn gets the picture column x + ox rather than the
            // frame column, so noise sampled by position continues across the seam between a
            // panorama's two frames.
            for (int x = 0; x < w; ++x) fn(x + ox, y, row[x]);
        }
        cairo_surface_mark_dirty(surf);
    }
};

Plate make_plate(cairo_t* cr, const Frame& f, int full_w)
{
    // For a panorama frame of width 1921 with index 1, ox is 1921. A shape drawn at picture x 2150
    // then lands at frame column 229, and the same shape falls outside frame 0.
    Plate p{cr, cairo_get_target(cr), f.index * f.w, f.w, f.h, full_w};
    // The translation is applied once per plate, before any drawing. A second make_plate on the
    // same context would shift the frame twice.
    cairo_translate(cr, -p.ox, 0);
    return p;
}

// ---------------------------------------------------------------------------
// Sky, land, mist and the finish.

struct SkyStop {
    // A row of the sky and the colour it has there. paint_sky expects the stops sorted by y, top
    // first.
    double y;
    Rgb c;
};
// An elliptical glow added on top of the sky gradient: its centre, its two radii, its colour and a
// strength that scales the added amount.
struct SkyGlow {
    double x, y, rx, ry;
    Rgb c;
    double strength;
};

// Writes every pixel of the frame opaque, so it has to be the first thing drawn on a plate. stops
// must not be empty, because front() is read for every pixel.
void paint_sky(Plate& pl, std::vector<SkyStop> stops, std::vector<SkyGlow> glows, std::uint32_t seed)
{
    pl.each_pixel(0, pl.h, [&](int x, int y, std::uint32_t& px) {
        // Rows above the first stop keep its colour. Each pair below either blends (and the loop
        // ends) or, once the row is past the pair's lower stop, carries that stop's colour on. So
        // rows below the last stop end with its colour. With dusk_sky's horizon at 560 the stops
        // sit at 0, 252, 448 and 560. Row 300 blends the second pair, and row 900 keeps the last
        // colour.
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
            // The weight is strength * exp(-1.6 d²), where d is measured in radii. One radius out
            // along x gives about 0.2 of the strength. Beyond d² = 5 the weight is below exp(-8),
            // so those pixels skip the exp.
            if (d2 < 5.0) c = added(c, g.c, g.strength * std::exp(-d2 * 1.6));
        }
        // A broad cloud value and a per-pixel speck, both shifted by 0.5, scale the colour up or
        // down by a small amount. This keeps wide gradients from looking flat.
        const double n = cloud(x, y, 260, seed, 3.0) - 0.5;
        px = pack(scaled(c, 1.0 + n * 0.07 + (speck(x, y, seed) - 0.5) * 0.025), 1.0);
    });
}

// A band of cloud between rows y0 and y1. cover sets how much of it is filled: the density
// threshold is 1 - cover. scale and stretch go to cloud2. lit and shade are the sunward and far
// colours, and alpha is the overall opacity.
struct Clouds {
    double y0, y1, cover, scale, stretch;
    Rgb lit, shade;
    double alpha;
    std::uint32_t seed;
};

void paint_clouds(Plate& pl, const Clouds& c)
{
    pl.each_pixel(static_cast<int>(c.y0), static_cast<int>(c.y1), [&](int x, int y, std::uint32_t& px) {
        // The band weight is the product of two ramps: one over the first 35 % of the band's
        // height and one, with its edges swapped, over the last 35 %. For y0 40 and y1 260 these
        // are rows 40 to 117 and 183 to 260, so cloud thins out towards both edges.
        const double band = smooth(c.y0, c.y0 + (c.y1 - c.y0) * 0.35, y) * smooth(c.y1, c.y1 - (c.y1 - c.y0) * 0.35, y);
        if (band <= 0) return;
        const double d = cloud2(x, y, c.scale, c.seed, c.stretch) * band;
        // Cloud starts to show where density passes 1 - cover, and is full 0.22 above that. With
        // cover 0.38 that is between 0.62 and 0.84. Most of the band stays clear sky.
        const double a = smooth(1 - c.cover, 1 - c.cover + 0.22, d);
        if (a <= 0.002) return;
        // A second density sample, 8 px left and 6 px up, stands for the direction of the light.
        // Where the cloud is denser here than towards the upper left, the pixel takes the lit
        // colour. The factor 9 makes a difference of about 0.055 swing fully either way.
        const double d2 = cloud2(x - 8, y - 6, c.scale, c.seed, c.stretch) * band;
        over(px, mix(c.shade, c.lit, clamp01(0.5 + (d - d2) * 9.0)), a * c.alpha);
    });
}

void paint_stars(Plate& pl, int count, double y_max, std::uint32_t seed)
{
    cairo_t* cr = pl.cr;
    Dice d(seed);
    cairo_save(cr);
    // The ADD operator makes overlapping glows brighten the sky instead of covering it.
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    for (int i = 0; i < count; ++i) {
        // Raising the draw to the power 1.5 crowds the stars towards the top. The fade (1 - t)²
        // dims those lower down. A star halfway to y_max gets a quarter of the brightness.
        const double x = d.range(0, pl.full_w), t = std::pow(d.next(), 1.5), y = t * y_max;
        const double big = d.next(), fade = (1 - t) * (1 - t);
        // Most stars are small. Only draws above 0.8 give a middle size and above 0.97 the
        // largest, and only above 0.985 do they twinkle.
        const double r = big > 0.97 ? 2.4 : big > 0.8 ? 1.5 : 0.9;
        // The star's position and size are drawn before this test. Stars more than 20 px outside
        // the frame are skipped without drawing.
        if (x < pl.ox - 20 || x > pl.ox + pl.w + 20) continue;
        const Rgb c = mix(pal::mist, d.next() < 0.3 ? pal::amber : kWhite, 0.5);
        soft_glow(cr, x, y, r * 2.6, c, std::min(1.0, (0.5 + 0.5 * big) * fade * 1.3), {0.35, 0.45, 0.6, 0.1});
        if (big > 0.985) twinkle(cr, x, y, r * 5, 0.6 * fade);
    }
    cairo_restore(cr);
}

void paint_moon(cairo_t* cr, double x, double y, double r)
{
    // Two wide soft halos go down first, then the disc on top of them.
    soft_glow(cr, x, y, r * 6, mix(pal::mist, pal::amber, 0.35), 0.22, {0.25, 0.45, 0.6, 0.12});
    soft_glow(cr, x, y, r * 2.2, mix(pal::mist, pal::amber, 0.2), 0.35, {0.25, 0.45, 0.6, 0.12});
    // The radial gradient's inner circle sits up and left of the centre, so the brightest side of
    // the disc faces the upper left, like the rest of the lighting.
    Pattern p(cairo_pattern_create_radial(x - r * 0.35, y - r * 0.35, r * 0.1, x, y, r * 1.05));
    add_stop(p.get(), 0.0, rgb(0xFFF8E4));
    add_stop(p.get(), 0.6, mix(rgb(0xF6EBCB), pal::mist, 0.4));
    add_stop(p.get(), 1.0, mix(pal::mist, pal::stone, 0.35));
    cairo_set_source(cr, p.get());
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_fill(cr);
    // Seeding from the position gives the same moon every bake. For (1480, 210) the seed is 10570.
    Dice d(static_cast<std::uint32_t>(x * 7 + y));
    for (int i = 0; i < 6; ++i) {
        const double a = d.range(0, 2 * kPi), rr = d.range(0.1, 0.55) * r;
        cairo_save(cr);
        cairo_translate(cr, x + std::cos(a) * rr, y + std::sin(a) * rr);
        // The scale inside save/restore bends a unit circle into an ellipse. The path keeps that
        // shape after restore, while the fill that follows uses the restored matrix.
        cairo_scale(cr, r * d.range(0.12, 0.25), r * d.range(0.1, 0.2));
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        set_colour(cr, mix(pal::stone, pal::heather, 0.2), 0.16);
        cairo_fill(cr);
    }
}

// The top edge of a band of land, for every picture column.
struct Hill {
    // A bump in the land: the column of its centre, its half width, and how many pixels it raises
    // the crest.
    double x, half, height;
};
using Skyline = std::vector<double>;

// Returns full_w + 1 crest rows, one for each picture column 0..full_w. Smaller y is higher land.
// Both frames of a panorama build the whole table, so they agree on every column.
Skyline make_skyline(int full_w, double base, const std::vector<Hill>& hills, double rough, double rough_scale,
                     std::uint32_t seed)
{
    Skyline top(static_cast<std::size_t>(full_w) + 1);
    for (int x = 0; x <= full_w; ++x) {
        double y = base;
        for (const Hill& h : hills) {
            const double t = (x - h.x) / h.half;
            // Each hill raises the crest by height·(1 − t²)², which is smooth and zero at its
            // edges. Hills overlap additively. Hill {1450, 380, 95} at column 1640 has t 0.5 and
            // lifts the crest by about 53 px.
            if (std::fabs(t) < 1.0) y -= h.height * (1 - t * t) * (1 - t * t);
        }
        // A slow 1-D wobble of up to about rough px either way. The noise row is fixed by the
        // seed, so it varies only along x. The next line adds about 2 px of fine jitter.
        y += rough * (cloud(x, 0.5 * seed, rough_scale, seed) - 0.5) * 2.0;
        y += 2.0 * (cloud(x, 11.0 + seed, 9.0, seed + 5) - 0.5);
        top[static_cast<std::size_t>(x)] = y;
    }
    return top;
}

double sky_at(const Skyline& s, double x)
{
    // x is truncated to an int and clamped to the table, so columns left of 0 or past full_w read
    // the edge values. That lets strokes and slopes sample a little beyond the picture.
    return s[static_cast<std::size_t>(std::clamp(static_cast<int>(x), 0, static_cast<int>(s.size()) - 1))];
}

// How a band of land is coloured. crest is its colour at the edge and body its colour depth px
// below. patch and patch_amount lay noise-shaped patches over it, and texture sets the strength of
// the brushwork noise. haze is mixed in last, and rim is a light line along the top 5 px.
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
        // d is the distance of the pixel centre below the crest. Negative means sky.
        const double d = y + 0.5 - t;
        // Antialiases the crest. A pixel whose centre lies 0.3 px above the crest gets d −0.3 and
        // coverage 0.2. Anything from half a pixel above is left alone, so a nearer band painted
        // later only covers from its own skyline down.
        const double cover = clamp01(d + 0.5);
        if (cover <= 0) return;
        Rgb c = mix(s.crest, s.body, smooth(0, s.depth, d));
        if (s.patch_amount > 0) {
            // y is stretched by 2.2 so the patches lie in flat, wide shapes. The patch mask fades
            // in between noise values 0.42 and 0.7.
            const double pm = smooth(0.42, 0.7, cloud2(x, y * 2.2, 150, s.seed + 3, 1.3)) * s.patch_amount;
            if (pm > 0.001) {
                // Inside a patch a finer bloom noise picks, pixel by pixel, between a darkened
                // patch colour and a slightly whitened one. This gives flowering heather its
                // dappled look.
                const double bloom = cloud2(x, y * 1.6, 18, s.seed + 5, 1.2) + (speck(x, y, s.seed + 1) - 0.5) * 0.25;
                c = mix(c, mix(scaled(s.patch, 0.66), mix(s.patch, kWhite, 0.1), smooth(0.38, 0.72, bloom)), pm);
            }
        }
        // The crest 30 px to the left minus 30 px to the right, over 60. The result is positive
        // where the land rises towards the right, facing the upper-left light. A rise of 1 in 3
        // reaches the full ±0.3, and that fades with depth, to about 37 % at 120 px down.
        const double slope = (sky_at(top, x - 30) - sky_at(top, x + 30)) / 60.0;
        const double lit = std::clamp(slope * 3, -1.0, 1.0) * 0.3 * std::exp(-d / 120.0);
        const double marks = cloud(x, y * 1.3, 26, s.seed + 9, 3.5) - 0.5;
        const double tuss = smooth(0.55, 0.8, cloud(x, y * 1.8, 12, s.seed + 13, 1.5));
        // long strokes of the brush, drawn out along the land, and a deeper shade
        // where the band runs down into the next one
        const double streak = cloud(x, y * 3.0, 70, s.seed + 21, 4.0) - 0.5;
        // Darkens by up to 18 % from half depth to 2.2 times depth. A band that runs far down
        // looks shaded where the next band would meet it.
        const double sink = smooth(s.depth * 0.5, s.depth * 2.2, d) * 0.18;
        c = scaled(c, 1.0 + lit - sink +
                          s.texture * (marks * 2.4 + streak * 2.0 - tuss * 0.9 + (speck(x, y, s.seed) - 0.5) * 0.45));
        // Full rim colour at the crest, falling linearly to none 5 px below.
        if (s.rim_amount > 0 && d < 5) c = mix(c, s.rim, s.rim_amount * (1 - d / 5));
        if (s.haze_amount > 0) c = mix(c, s.haze, s.haze_amount);
        // Coverage is the opacity, so only the antialiased top edge is partly see-through.
        over(px, c, cover);
    });
}

// A horizontal band of mist between rows y0 and y1. cover and the noise decide where it gathers,
// and alpha caps its strength.
struct Mist {
    double y0, y1;
    Rgb c;
    double alpha, scale = 380, stretch = 3.5, cover = 0.55;
    std::uint32_t seed = 1;
};

void paint_mist(Plate& pl, const Mist& m)
{
    // v runs from −1 at y0 to 1 at y1. The exp(−2.2 v²) falloff leaves about a ninth of the
    // strength at the band's edges, and it is strongest in the middle.
    const double mid = (m.y0 + m.y1) / 2, half = (m.y1 - m.y0) / 2;
    pl.each_pixel(static_cast<int>(m.y0), static_cast<int>(m.y1), [&](int x, int y, std::uint32_t& px) {
        const double v = (y - mid) / half;
        // The noise threshold window runs from 1 − cover − 0.15 to 1 − cover + 0.3. With cover
        // 0.55 that is 0.30 to 0.75, so mist gathers in soft, broken drifts.
        const double a = smooth(1 - m.cover - 0.15, 1 - m.cover + 0.3, cloud2(x, y, m.scale, m.seed, m.stretch)) *
                         std::exp(-v * v * 2.2) * m.alpha;
        over(px, m.c, a);
    });
}

// Corners (or, on a panorama, the top and the foot) darker, the paper's tooth over
// everything, the foot darkened under the captions.
void finish(Plate& pl, double vignette, double foot_dark, std::uint32_t seed)
{
    // Reads and rewrites every pixel, so it must be the last pass. Anything drawn after it misses
    // the vignette, the foot darkening and the paper grain.
    const double cx = pl.full_w / 2.0, cy = pl.h / 2.0;
    // On a panorama vx is zero, so only the top and the foot darken. Nothing darkens along the
    // sides, including the columns at the seam between the frames.
    const bool wide = pl.full_w > kW;
    pl.each_pixel(0, pl.h, [&](int x, int y, std::uint32_t& px) {
        const double vx = wide ? 0.0 : (x - cx) / cx, vy = (y - cy) / cy;
        // The vignette measure is 0.8 vx² + vy². It is 1.8 in a corner of a single plate and 0 at
        // its centre, and darkening ramps in from 0.35.
        double v = 1.0 - vignette * smooth(0.35, 1.5, vx * vx * 0.8 + vy * vy);
        // Darkens rows h − 260 to h − 40, which is 820 to 1040 on a 1080 plate. With foot_dark 0.5
        // the last 40 rows are at half brightness.
        v *= 1.0 - foot_dark * smooth(pl.h - 260, pl.h - 40, y);
        const double paper = (cloud(x, y, 90, seed + 77) - 0.5) * 0.7 + (speck(x, y, seed + 3) - 0.5);
        // Fibre noise stretched six times in y and given a stretch of 6 makes long streaks like
        // laid paper.
        const double fibre = cloud(x, y * 6.0, 30, seed + 91, 6.0) - 0.5;
        px = pack(scaled(colour_of(px), v * (1.0 + 0.06 * paper + 0.05 * fibre)), 1.0);
    });
}

// ---------------------------------------------------------------------------
// Drawing helpers.

void ink(cairo_t* cr, double width, double alpha = 0.9, bool keep = false)
{
    // Strokes the current path in ink colour with round joins and caps. The width, join and cap
    // stay set on the context afterwards. With keep the path survives, so a caller can stroke it
    // again narrower in another colour to get an outlined line.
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
    // A linear gradient from (x0, y0) to (x1, y1). Many callers pass 0 for both y, which gives a
    // plain left-to-right gradient across the shape.
    Pattern p(cairo_pattern_create_linear(x0, y0, x1, y1));
    add_stop(p.get(), 0.0, lit);
    add_stop(p.get(), 1.0, dark);
    cairo_set_source(cr, p.get());
    // The path is preserved so the caller can ink its outline next. Callers that don't want that
    // clear it with cairo_new_path.
    cairo_fill_preserve(cr);
}

// The house shadow of `shape`, cast down-right, in picture coordinates; only the
// box (x0, y0, w, h) around the shape is blurred.
void shadow(cairo_t* cr, double x0, double y0, double w, double h, const PathFn& shape, double dx = 7, double dy = 7,
            int radius = 7, double opacity = 0.4)
{
    // The margin round the box leaves room for the blur to spread. Radius 7 gives 31 px on each
    // side.
    const int m = radius * 3 + 10;
    Surface s = make_surface(static_cast<int>(w) + 2 * m, static_cast<int>(h) + 2 * m, true);
    {
        // The scratch context is separate, so the shape is drawn without cr's transform and must
        // build a complete path by itself. Anything outside the box plus margin is lost.
        Cairo c = make_cairo(s.get());
        // Moves the box's top-left corner to (m, m) and shifts the shape dx, dy down-right inside
        // it.
        cairo_translate(c.get(), -x0 + m + dx, -y0 + m + dy);
        shape(c.get());
        cairo_set_source_rgb(c.get(), 0, 0, 0);
        cairo_fill(c.get());
    }
    blur(s.get(), radius);
    cairo_save(cr);
    // The surface is painted back at x0 − m, y0 − m in cr's user space. Under a scaled context, as
    // in the figures, the shadow and its offsets scale with the drawing.
    cairo_set_source_surface(cr, s.get(), x0 - m, y0 - m);
    cairo_paint_with_alpha(cr, opacity);
    cairo_restore(cr);
}

void glow(cairo_t* cr, double x, double y, double r, Rgb c, double strength)
{
    // One glow profile is shared by windows, candles, lanterns and pages, so all warm lights fall
    // off alike.
    soft_glow(cr, x, y, r, c, strength, {0.25, 0.45, 0.6, 0.12});
}

void ellipse(cairo_t* cr, double x, double y, double rx, double ry)
{
    // Because the scale is undone after the arc, the path stays an ellipse but later strokes are
    // not stretched.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    // new_sub_path keeps each ellipse separate from what is already in the path, so several can be
    // filled as one shape, like the three lobes of a heather mound.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

// A lit window: warm glass in a dark frame, with its glow.
void window(cairo_t* cr, double x, double y, double w, double h, double light = 1.0)
{
    // The glow goes down before the glass so the window sits on top of its own light.
    glow(cr, x + w / 2, y + h / 2, std::max(w, h) * 2.2, pal::amber, 0.35 * light);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y + h);
    cairo_line_to(cr, x, y + w / 2);
    // The top is a half circle of diameter w over the window, so h should be at least w / 2 for
    // the arch to fit.
    cairo_arc(cr, x + w / 2, y + w / 2, w / 2, kPi, 2 * kPi);
    cairo_line_to(cr, x + w, y + h);
    cairo_close_path(cr);
    // The gradient's inner point is a little up and left of centre, so the glass is brightest
    // towards the light.
    Pattern p(cairo_pattern_create_radial(x + w * 0.4, y + h * 0.45, 1, x + w / 2, y + h / 2, h * 0.8));
    add_stop(p.get(), 0.0, mix(pal::gold_light, kWhite, 0.3));
    add_stop(p.get(), 0.6, pal::amber);
    add_stop(p.get(), 1.0, pal::ember);
    cairo_set_source(cr, p.get());
    cairo_fill_preserve(cr);
    // The frame is 12 % of the window's width, but never under 1.5 px. A mullion and a transom at
    // 0.6 of the height follow in a thinner line.
    ink(cr, std::max(1.5, w * 0.12), 0.9);
    cairo_move_to(cr, x + w / 2, y + 1);
    cairo_line_to(cr, x + w / 2, y + h);
    cairo_move_to(cr, x, y + h * 0.6);
    cairo_line_to(cr, x + w, y + h * 0.6);
    ink(cr, std::max(1.0, w * 0.07), 0.8);
}

// ---------------------------------------------------------------------------
// Brushwork: the strokes, heather and grass that give the land its hand-painted
// surface. Everything is placed over the whole picture's width with one seeded
// dice and skipped where it falls outside the frame, so a panorama's two frames
// place the same strokes and meet without a seam.

bool in_frame(const Plate& pl, double x, double margin)
{
    // The margin lets a shape whose anchor lies outside the frame still be drawn when it reaches
    // into it.
    return x > pl.ox - margin && x < pl.ox + pl.w + margin;
}

// Short strokes laid along the lie of the land, from its crest down to `reach`
// below it: lighter and denser near the crest where the low light catches.
struct Brush {
    // lit and dark are the colour range of the strokes. reach is how far below the crest they go.
    // len and width set their size, alpha their opacity, and haze with haze_c pulls them towards a
    // distance colour.
    Rgb lit, dark;
    double reach = 200;
    int per_1000 = 900;  // strokes per 1000 columns
    double len = 26, width = 3;
    double alpha = 0.35;
    double haze = 0;
    Rgb haze_c{};
    std::uint32_t seed = 1;
};

void brush_land(Plate& pl, const Skyline& top, const Brush& b)
{
    cairo_t* cr = pl.cr;
    Dice d(b.seed);
    // Integer arithmetic: 900 per thousand over 3842 columns gives 3457 strokes, and over 1920
    // gives 1728.
    const int count = b.per_1000 * pl.full_w / 1000;
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
        const double x = d.range(-20, pl.full_w + 20);
        // The power 1.6 crowds strokes towards the crest.
        const double depth = std::pow(d.next(), 1.6) * b.reach;
        const double pick = d.next(), len = b.len * d.range(0.5, 1.3), wob = d.range(-0.25, 0.25);
        if (!in_frame(pl, x, b.len * 2)) continue;
        // Strokes start 3 px below the crest so none sticks up into the sky. Those that would
        // begin past the foot are skipped.
        const double y = sky_at(top, x) + 3 + depth;
        if (y > pl.h + 10) continue;
        // Unlike paint_land, this is right minus left, so atan gives the angle of the land itself.
        // The tilt fades with depth, to about 37 % at 90 px down, so low strokes lie flat.
        const double slope = (sky_at(top, x + 25) - sky_at(top, x - 25)) / 50.0;
        const double ang = std::atan(slope) * std::exp(-depth / 90.0) + wob;
        // Falls to e⁻¹ at 30 % of reach. With reach 200 that is 60 px down, so the crest gets the
        // light strokes.
        const double near_crest = std::exp(-depth / (b.reach * 0.3));
        Rgb c = mix(b.dark, b.lit, clamp01(pick * 0.7 + near_crest * 0.5));
        if (b.haze > 0) c = mix(c, b.haze_c, b.haze);
        const double dx = std::cos(ang) * len / 2, dy = std::sin(ang) * len / 2;
        cairo_move_to(cr, x - dx, y - dy);
        // Both control points are lifted by 6 % of the length, so each stroke bows up slightly,
        // like a brush lifted at its ends.
        cairo_curve_to(cr, x - dx / 3, y - dy / 3 - len * 0.06, x + dx / 3, y + dy / 3 - len * 0.06, x + dx, y + dy);
        set_colour(cr, c, b.alpha * (0.6 + 0.4 * d.next()));
        // Strokes widen by up to 60 % with depth, the nearer ground getting the broader marks.
        cairo_set_line_width(cr, b.width * d.range(0.6, 1.2) * (1 + depth / b.reach * 0.6));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// Clumps of heather on near ground, from `y0` below the crest to the foot: a dark
// mound, a crown of purple bells lit on the upper left, bigger the nearer they are.
void heather_bed(Plate& pl, const Skyline& top, double x0, double x1, double y0, double y1, int count, double size,
                 std::uint32_t seed)
{
    cairo_t* cr = pl.cr;
    Dice d(seed);
    // A clump's place, size and its own seed.
    struct C {
        double x, y, s;
        std::uint32_t seed;
    };
    std::vector<C> clumps;
    for (int i = 0; i < count; ++i) {
        const double x = d.range(x0, x1), t = d.next(), k = d.range(0.7, 1.3);
        // Every clump takes its own seed from the main dice here. Its bells and stems are then
        // drawn from that seed alone, so both frames of a panorama draw each clump identically
        // however many others they skip.
        const std::uint32_t s = static_cast<std::uint32_t>(d.next() * 1e9);
        // Clumps lie between y0 px below the crest and the row y1, picked by t. The max keeps them
        // at least y0 below the crest where y1 would be higher than that.
        const double y = std::max(sky_at(top, x) + y0, lerp(sky_at(top, x) + y0, y1, t));
        // Size grows from 0.55 at the top of the bed to about 1.15 at y1. With the crest at 830,
        // y0 40 and y1 1110, a clump at row 990 gets the factor 0.55 + 0.6·160/280 ≈ 0.89.
        clumps.push_back({x, y, size * k * (0.55 + 0.6 * (y - sky_at(top, x)) / std::max(1.0, y1 - sky_at(top, x))), s});
    }
    // Sorting by y paints the farther, higher clumps first, so the nearer ones overlap them.
    std::sort(clumps.begin(), clumps.end(), [](const C& a, const C& b) { return a.y < b.y; });
    for (const C& c : clumps) {
        if (!in_frame(pl, c.x, c.s * 2)) continue;
        Dice cd(c.seed);
        const double w = c.s, h = c.s * 0.55;
        // shadow falling down-right, then the dark mound
        ellipse(cr, c.x + w * 0.18, c.y + h * 0.12, w * 0.62, h * 0.32);
        set_colour(cr, rgb(0x000000), 0.28);
        cairo_fill(cr);
        // Three lobes, filled as one path. The middle one sits 0.12·h higher, since the comparison
        // k == 0 counts as 1.
        for (int k = -1; k <= 1; ++k) ellipse(cr, c.x + k * w * 0.22, c.y - h * (0.3 + 0.12 * (k == 0)), w * 0.34, h * 0.5);
        {
            Pattern p(cairo_pattern_create_linear(c.x - w * 0.4, c.y - h, c.x + w * 0.4, c.y));
            add_stop(p.get(), 0, mix(pal::moor, pal::indigo, 0.35));
            add_stop(p.get(), 1, mix(pal::indigo, pal::teal, 0.5));
            cairo_set_source(cr, p.get());
        }
        cairo_fill_preserve(cr);
        set_colour(cr, pal::ink, 0.45);
        cairo_set_line_width(cr, std::max(1.2, w * 0.03));
        cairo_stroke(cr);
        // bells
        const int n = static_cast<int>(30 + w * 0.9);
        for (int k = 0; k < n; ++k) {
            // The angle spans the upper half of a circle plus a little, and the square root
            // spreads the bells evenly over the area rather than bunching them at the centre.
            const double a = cd.range(-kPi, 0.15), r = std::sqrt(cd.next());
            const double bx = c.x + std::cos(a) * r * w * 0.52, by = c.y - h * 0.35 + std::sin(a) * r * h * 0.75;
            // lit falls off towards the right and downwards from a base of 0.55. Squaring it below
            // keeps most bells dark, with only the upper left catching the light.
            const double lit = clamp01(0.55 - (bx - c.x) / w * 0.8 - (by - c.y + h * 0.4) / h * 0.9 + cd.range(-0.2, 0.2));
            const Rgb bell = mix(mix(pal::heather, pal::indigo, 0.5), mix(mix(pal::heather, pal::mist, 0.2), pal::ember, 0.1), lit * lit);
            ellipse(cr, bx, by, w * cd.range(0.012, 0.024), w * cd.range(0.016, 0.03));
            set_colour(cr, bell, 0.9);
            cairo_fill(cr);
        }
        // a few stems poking above
        for (int k = 0; k < 5; ++k) {
            const double sx = c.x + cd.range(-0.35, 0.35) * w;
            cairo_move_to(cr, sx, c.y - h * 0.5);
            cairo_line_to(cr, sx + cd.range(-0.08, 0.08) * w, c.y - h * cd.range(0.85, 1.15));
        }
        set_colour(cr, mix(pal::heather, pal::mist, 0.3), 0.6);
        cairo_set_line_width(cr, std::max(1.0, w * 0.02));
        cairo_stroke(cr);
    }
}

// Blades of grass standing on a crest, dark against what lies behind, a lit edge
// on a few.
void grass_crest(Plate& pl, const Skyline& top, double x0, double x1, double spacing, double height, Rgb c,
                 std::uint32_t seed)
{
    cairo_t* cr = pl.cr;
    Dice d(seed);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The next tuft is 0.5 to 1.5 spacings on, so tufts stand unevenly.
    for (double x = x0; x < x1; x += spacing * d.range(0.5, 1.5)) {
        const int blades = 2 + d.below(4);
        const double hh = height * d.range(0.4, 1.2);
        const bool lit = d.next() < 0.35;
        // Each blade below uses three draws (lean, height, offset). Burning blades × 3 draws for a
        // skipped tuft keeps the dice in step, so both frames of a panorama place every later tuft
        // the same.
        if (!in_frame(pl, x, height)) {
            for (int k = 0; k < blades * 3; ++k) d.next();
            continue;
        }
        // Blades root 4 px below the crest so their bases sink into the land.
        const double y = sky_at(top, x) + 4;
        for (int k = 0; k < blades; ++k) {
            const double lean = d.range(-0.5, 0.5), bh = hh * d.range(0.6, 1.0), bx = x + d.range(-4, 4);
            cairo_move_to(cr, bx - 2, y);
            // Each blade is a closed shape, 4 px wide at the root, up one side to a leaning tip
            // and back down the other.
            cairo_curve_to(cr, bx, y - bh * 0.5, bx + lean * bh * 0.4, y - bh * 0.8, bx + lean * bh * 0.6, y - bh);
            cairo_curve_to(cr, bx + lean * bh * 0.3, y - bh * 0.7, bx + 2, y - bh * 0.4, bx + 2, y);
            cairo_close_path(cr);
            // Only the first blade of a lit tuft gets the gold edge colour.
            set_colour(cr, lit && k == 0 ? mix(c, pal::gold_light, 0.35) : c, 0.95);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

// ---------------------------------------------------------------------------
// Water and roads: a strip along a smooth line, narrow where it is far and wide
// where it is near. Rivers and roads start in the far land and run out of the
// picture, so the last point should lie beyond an edge.

struct Strip {
    // left, right and mid are the edges and the centre line, sampled at the same points, and half
    // is the half width at each. Every vector has the same length.
    std::vector<Pt> left, right, mid;
    std::vector<double> half;
};

// widths needs one entry for each point, since the code indexes it by i + 1 and reads its back.
Strip make_strip(const std::vector<Pt>& pts, const std::vector<double>& widths, int steps = 28)
{
    Strip s;
    const int n = static_cast<int>(pts.size());
    // Indices are clamped, so the end segments use the end point itself as the missing outer
    // neighbour.
    auto at = [&](int i) { return pts[static_cast<std::size_t>(std::clamp(i, 0, n - 1))]; };
    std::vector<Pt> line;
    std::vector<double> wid;
    for (int i = 0; i + 1 < n; ++i) {
        const Pt p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        for (int k = 0; k < steps; ++k) {
            const double t = static_cast<double>(k) / steps, t2 = t * t, t3 = t2 * t;
            auto cr = [&](double a, double b, double c, double d) {
                // The uniform Catmull-Rom spline, which passes through every given point.
                return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
            };
            // Each segment gives steps samples, from t 0 to just short of 1, and the last point is
            // appended after the loop. So 8 points at 28 steps give 7·28 + 1 = 197 samples. The
            // widths are linearly interpolated along each segment.
            line.push_back({cr(p0.x, p1.x, p2.x, p3.x), cr(p0.y, p1.y, p2.y, p3.y)});
            wid.push_back(lerp(widths[static_cast<std::size_t>(i)], widths[static_cast<std::size_t>(i + 1)], t));
        }
    }
    line.push_back(pts.back());
    wid.push_back(widths.back());
    for (std::size_t i = 0; i < line.size(); ++i) {
        // The tangent comes from the two neighbours, or one-sided at the ends. The 1e−6 floor
        // avoids a division by zero where neighbours coincide.
        const Pt a = line[i == 0 ? 0 : i - 1], b = line[std::min(i + 1, line.size() - 1)];
        double tx = b.x - a.x, ty = b.y - a.y;
        const double l = std::max(1e-6, std::hypot(tx, ty));
        tx /= l;
        ty /= l;
        const double h = wid[i] / 2;
        // The left edge is the point moved by the tangent turned to (−ty, tx) times the half
        // width, and right is its mirror through the centre. Heading down the picture, left is the
        // screen's left side.
        s.left.push_back({line[i].x - ty * h, line[i].y + tx * h});
        s.right.push_back({line[i].x + ty * h, line[i].y - tx * h});
    }
    s.mid = line;
    s.half = wid;
    for (double& h : s.half) h /= 2;
    return s;
}

void strip_path(cairo_t* cr, const Strip& s)
{
    cairo_new_path(cr);
    cairo_move_to(cr, s.left[0].x, s.left[0].y);
    for (const Pt& p : s.left) cairo_line_to(cr, p.x, p.y);
    // Left edge forward, right edge backward, closed: the outline of the whole strip.
    for (auto it = s.right.rbegin(); it != s.right.rend(); ++it) cairo_line_to(cr, it->x, it->y);
    cairo_close_path(cr);
}

void edge_path(cairo_t* cr, const std::vector<Pt>& e)
{
    cairo_new_path(cr);
    cairo_move_to(cr, e[0].x, e[0].y);
    // An open polyline along one edge, so a stroke draws just that bank or verge.
    for (const Pt& p : e) cairo_line_to(cr, p.x, p.y);
}

// A river: the sky's glow mirrored in it far off, deep teal near, broken by
// ripples; dark banks with a lit lip on the side that faces the light.
void river(Plate& pl, const Strip& s, Rgb far_c, Rgb near_c, double y_far, double y_near, std::uint32_t seed)
{
    cairo_t* cr = pl.cr;
    // banks: a band of wet earth a little wider than the water
    Strip bank = s;
    for (std::size_t i = 0; i < bank.mid.size(); ++i) {
        // k widens the water into a bank. Narrow water gets a relatively wider bank: half width 3
        // gives k 2.07 and about 3 px of bank, while half width 80 gives k 1.11 and about 9 px.
        // The bank also sits 1 px lower.
        const double k = 1.0 + 0.07 + 3.0 / std::max(2.0, s.half[i]);
        bank.left[i] = {s.mid[i].x + (s.left[i].x - s.mid[i].x) * k, s.mid[i].y + (s.left[i].y - s.mid[i].y) * k + 1};
        bank.right[i] = {s.mid[i].x + (s.right[i].x - s.mid[i].x) * k, s.mid[i].y + (s.right[i].y - s.mid[i].y) * k + 1};
    }
    strip_path(cr, bank);
    {
        // The gradients run by screen row from y_far to y_near, so the colour depends on height in
        // the picture, not on distance along the river.
        Pattern p(cairo_pattern_create_linear(0, y_far, 0, y_near));
        add_stop(p.get(), 0, mix(mix(pal::ink, pal::heather, 0.4), far_c, 0.4));
        add_stop(p.get(), 1, mix(pal::ink, pal::indigo, 0.4));
        cairo_set_source(cr, p.get());
    }
    cairo_fill(cr);
    strip_path(cr, s);
    {
        Pattern p(cairo_pattern_create_linear(0, y_far, 0, y_near));
        add_stop(p.get(), 0, far_c);
        add_stop(p.get(), 0.35, mix(far_c, near_c, 0.55));
        add_stop(p.get(), 1, near_c);
        cairo_set_source(cr, p.get());
    }
    cairo_fill(cr);
    cairo_save(cr);
    strip_path(cr, s);
    // Clipping to the water keeps the bank's shade and the ripples off the banks until the restore
    // below.
    cairo_clip(cr);
    // darker under the near bank: the bank's own shadow on the water
    edge_path(cr, s.right);
    set_colour(cr, mix(pal::indigo, pal::ink, 0.3), 0.35);
    // Only the half of the 10 px line inside the clip shows: a 5 px shade along the right edge.
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    // ripples across the current
    Dice d(seed);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The first two and last two samples are skipped.
    for (std::size_t i = 2; i + 2 < s.mid.size(); ++i) {
        // Wider water gets more chances of a ripple: half width 90 gives 6 chances at each sample,
        // each kept with a draw of at most 0.55.
        const int n = 1 + static_cast<int>(s.half[i] / 18);
        for (int k = 0; k < n; ++k) {
            if (d.next() > 0.55) continue;
            const double u = d.range(-0.85, 0.85), len = s.half[i] * d.range(0.15, 0.5);
            // u between −0.85 and 0.85 places the ripple across the current. Negative values move
            // towards the right edge, which mirrors left through the centre.
            const double x = s.mid[i].x + (s.left[i].x - s.mid[i].x) * u, y = s.mid[i].y + (s.left[i].y - s.mid[i].y) * u;
            if (!in_frame(pl, x, len)) continue;
            const double th = std::max(0.8, s.half[i] * 0.02);
            cairo_move_to(cr, x - len / 2, y);
            cairo_curve_to(cr, x - len / 6, y - th, x + len / 6, y + th, x + len / 2, y);
            const bool bright = d.next() < 0.3;
            set_colour(cr, bright ? mix(far_c, kWhite, 0.5) : mix(near_c, pal::indigo, 0.4), bright ? 0.45 : 0.35);
            cairo_set_line_width(cr, th * 1.6);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
    // the lit lip on the upper bank and the ink edges
    edge_path(cr, s.left);
    set_colour(cr, mix(pal::mist, pal::gold_light, 0.3), 0.35);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // The bank edges are inked last, over water and ripples.
    for (const auto* e : {&bank.left, &bank.right}) {
        edge_path(cr, *e);
        ink(cr, 2.2, 0.6);
    }
}

// A road of trodden earth, ruts and stones, paler in the middle where it is worn.
void road(Plate& pl, const Strip& s, double y_far, double y_near, double haze, std::uint32_t seed)
{
    cairo_t* cr = pl.cr;
    const Rgb mist_c = mix(pal::mist, pal::heather, 0.3);
    strip_path(cr, s);
    {
        Pattern p(cairo_pattern_create_linear(0, y_far, 0, y_near));
        // The far end is pulled towards mist by haze, so a road fades into distant land.
        add_stop(p.get(), 0, mix(mix(pal::parchment_shadow, pal::heather, 0.5), mist_c, 0.25 + haze * 0.3));
        add_stop(p.get(), 0.5, mix(mix(pal::parchment_shadow, pal::stone, 0.5), pal::heather, 0.3));
        add_stop(p.get(), 1, mix(mix(pal::parchment_shadow, pal::ink, 0.55), pal::indigo, 0.3));
        cairo_set_source(cr, p.get());
    }
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // The fill preserved the road's outline, so this clip is the road itself. Ruts and pebbles
    // stay on it until the restore.
    cairo_clip(cr);
    Dice d(seed);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // two ruts along the road
    for (double side : {-0.45, 0.45}) {
        cairo_new_path(cr);
        for (std::size_t i = 0; i < s.mid.size(); ++i) {
            const double x = s.mid[i].x + (s.left[i].x - s.mid[i].x) * side, y = s.mid[i].y + (s.left[i].y - s.mid[i].y) * side;
            if (i == 0) cairo_move_to(cr, x, y);
            else cairo_line_to(cr, x, y);
        }
        set_colour(cr, mix(pal::ink, pal::indigo, 0.3), 0.28);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    // pebbles and worn patches
    for (std::size_t i = 1; i < s.mid.size(); ++i) {
        // Pebble chances grow with width. Where the half width is under 10 px, far up the road,
        // there are none.
        const int n = static_cast<int>(s.half[i] / 10);
        for (int k = 0; k < n; ++k) {
            if (d.next() > 0.35) continue;
            const double u = d.range(-0.9, 0.9), r = std::max(0.8, s.half[i] * d.range(0.015, 0.04));
            const double x = s.mid[i].x + (s.left[i].x - s.mid[i].x) * u, y = s.mid[i].y + (s.left[i].y - s.mid[i].y) * u;
            if (!in_frame(pl, x, 20)) continue;
            ellipse(cr, x, y, r * 1.4, r);
            set_colour(cr, d.next() < 0.5 ? mix(pal::parchment_deep, pal::mist, 0.3) : mix(pal::ink, pal::stone, 0.3), 0.35);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
    // verges: grass edges darker than the road
    for (const auto* e : {&s.left, &s.right}) {
        edge_path(cr, *e);
        set_colour(cr, mix(pal::moor, pal::indigo, 0.5), 0.7);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        edge_path(cr, *e);
        ink(cr, 1.8, 0.45);
    }
}

// ---------------------------------------------------------------------------
// Props.

// A standing stone at (x, base): worn granite, lit on the left, with lichen and a
// crack or two, and a long shadow down-right.
void standing_stone(cairo_t* cr, double x, double base, double w, double h, double lean, Rgb haze, double haze_k)
{
    // One outline, captured by value and reused for the shadow, the fill, the clip and the ink.
    // lean shifts the top by lean·h: 0.05 on a stone 240 tall moves the tip 12 px right.
    auto shape = [=](cairo_t* c) {
        cairo_move_to(c, x - w / 2, base);
        cairo_curve_to(c, x - w * 0.55, base - h * 0.5, x - w * 0.4 + lean * h * 0.8, base - h * 0.95, x + lean * h, base - h);
        cairo_curve_to(c, x + w * 0.35 + lean * h, base - h * 0.95, x + w * 0.55, base - h * 0.4, x + w / 2, base);
        cairo_close_path(c);
    };
    shadow(cr, x - w, base - h, w * 2 + 40, h + 20, shape, 8, 4, 6, 0.35);
    // A dark contact shadow under the foot, weaker as haze_k rises.
    ellipse(cr, x + w * 0.55, base + 2, w * 0.9, w * 0.14);
    set_colour(cr, rgb(0x000000), 0.3 * (1 - haze_k));
    cairo_fill(cr);
    shape(cr);
    // haze_k moves every colour towards haze: 0 keeps the stone's own colours and 1 turns it all
    // haze.
    fill_lit(cr, x - w / 2, base - h, x + w / 2, base, mix(mix(pal::stone, pal::mist, 0.35), haze, haze_k),
             mix(mix(pal::stone, pal::indigo, 0.6), haze, haze_k));
    // fill_lit left the outline as the current path. Clearing it first means the clip below uses
    // only the fresh shape.
    cairo_new_path(cr);
    cairo_save(cr);
    shape(cr);
    cairo_clip(cr);
    Dice d(static_cast<std::uint32_t>(x * 3 + h));
    // the shaded right flank
    cairo_move_to(cr, x + lean * h + w * 0.1, base - h);
    cairo_curve_to(cr, x + w * 0.15, base - h * 0.6, x + w * 0.2, base - h * 0.3, x + w * 0.12, base);
    cairo_line_to(cr, x + w, base);
    cairo_line_to(cr, x + w, base - h);
    cairo_close_path(cr);
    set_colour(cr, mix(pal::indigo, haze, haze_k), 0.3);
    cairo_fill(cr);
    // speckle of the granite and lichen
    for (int i = 0; i < static_cast<int>(w * h / 120); ++i) {
        const double sx = x + d.range(-0.5, 0.5) * w, sy = base - d.next() * h;
        const bool lichen = d.next() < 0.25;
        ellipse(cr, sx, sy, d.range(1, 3.5) * (lichen ? 2 : 1), d.range(1, 2.5) * (lichen ? 1.6 : 1));
        set_colour(cr, lichen ? mix(mix(pal::moor, pal::gold_light, 0.35), haze, haze_k) : (d.next() < 0.5 ? pal::mist : pal::indigo),
                   lichen ? 0.35 : 0.18);
        cairo_fill(cr);
    }
    cairo_move_to(cr, x - w * 0.1, base - h * 0.75);
    cairo_line_to(cr, x - w * 0.02, base - h * 0.62);
    cairo_line_to(cr, x - w * 0.12, base - h * 0.5);
    // Crack and outline lose their ink as haze_k rises, so distant stones have soft edges.
    set_colour(cr, pal::ink, 0.45 * (1 - haze_k));
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    cairo_restore(cr);
    shape(cr);
    ink(cr, 2.5, 0.85 * (1 - haze_k));
}

// A tapered limb from a to b bending through c, `w0` thick at a and `w1` at b.
void limb_path(cairo_t* cr, Pt a, Pt c, Pt b, double w0, double w1)
{
    // The unit normal of p→q, turned to the left.
    auto normal = [](Pt p, Pt q) {
        const double l = std::max(1e-6, std::hypot(q.x - p.x, q.y - p.y));
        return Pt{-(q.y - p.y) / l, (q.x - p.x) / l};
    };
    const Pt n0 = normal(a, c), n1 = normal(c, b), nm = normal(a, b);
    const double wm = (w0 + w1) / 2;
    // One side runs from the a→c normal offset at w0 to the c→b normal offset at w1. Both control
    // points lie at c, pushed out by the a→b normal at the mean width, so the limb bends towards
    // c. The second curve comes back along the other side.
    cairo_move_to(cr, a.x + n0.x * w0 / 2, a.y + n0.y * w0 / 2);
    cairo_curve_to(cr, c.x + nm.x * wm / 2, c.y + nm.y * wm / 2, c.x + nm.x * wm / 2, c.y + nm.y * wm / 2, b.x + n1.x * w1 / 2,
                   b.y + n1.y * w1 / 2);
    cairo_line_to(cr, b.x - n1.x * w1 / 2, b.y - n1.y * w1 / 2);
    cairo_curve_to(cr, c.x - nm.x * wm / 2, c.y - nm.y * wm / 2, c.x - nm.x * wm / 2, c.y - nm.y * wm / 2, a.x - n0.x * w0 / 2,
                   a.y - n0.y * w0 / 2);
    cairo_close_path(cr);
}

// A crooked oak: a forked trunk of lit bark and a crown of leaf clumps that are
// light on their upper left and dark below, one ink line round the whole crown.
void oak(cairo_t* cr, double x, double base, double h, std::uint32_t seed, Rgb haze, double haze_k)
{
    Dice d(seed);
    // Ink opacity for this tree. Outlines fade as haze_k rises.
    const double ia = 1 - haze_k;
    auto hz = [&](Rgb c) { return mix(c, haze, haze_k); };
    const Rgb bark_lit = hz(mix(pal::gold_dark, pal::stone, 0.5)), bark_dark = hz(mix(pal::ink, pal::indigo, 0.35));
    const Rgb leaf_lit = hz(mix(mix(pal::moor, pal::gold_light, 0.28), pal::mist, 0.1));
    const Rgb leaf_mid = hz(mix(pal::moor, pal::teal, 0.25)), leaf_dark = hz(mix(pal::teal, pal::indigo, 0.55));
    ellipse(cr, x + h * 0.14, base + 3, h * 0.42, h * 0.045);
    set_colour(cr, rgb(0x000000), 0.3 * ia);
    cairo_fill(cr);
    const double lean = d.range(-0.06, 0.06) * h;
    const Pt fork{x + lean, base - h * 0.45};
    struct L {
        Pt a, c, b;
        double w0, w1;
    };
    // The trunk runs from just below the base to the fork at 45 % of the height, 0.11·h thick at
    // the ground and 0.07·h at the fork.
    std::vector<L> limbs = {{{x, base + 2}, {x - h * 0.03, base - h * 0.25}, fork, h * 0.11, h * 0.07}};
    const Pt ends[] = {{x - h * 0.3, base - h * 0.7}, {x + h * 0.04, base - h * 0.86}, {x + h * 0.3, base - h * 0.66}};
    for (const Pt& e : ends) {
        // Each branch's control point sits halfway from the fork to its end, jittered sideways and
        // lowered by 0.05·h.
        const Pt c{(fork.x + e.x) / 2 + d.range(-0.05, 0.05) * h, (fork.y + e.y) / 2 + h * 0.05};
        limbs.push_back({fork, c, {e.x + d.range(-0.03, 0.03) * h, e.y}, h * 0.05, h * 0.016});
    }
    for (const L& l : limbs) {
        limb_path(cr, l.a, l.c, l.b, l.w0, l.w1);
        // Both y values are 0, so the bark is lit across each limb from left to right, measured at
        // the limb's foot.
        fill_lit(cr, l.a.x - l.w0, 0, l.a.x + l.w0, 0, bark_lit, bark_dark);
        ink(cr, 2.2, 0.85 * ia);
    }
    // roots flaring into the ground
    for (int k = -1; k <= 1; k += 2) {
        cairo_move_to(cr, x + k * h * 0.05, base - h * 0.06);
        cairo_curve_to(cr, x + k * h * 0.07, base - h * 0.01, x + k * h * 0.1, base, x + k * h * 0.13, base + 2);
        ink(cr, 2, 0.7 * ia);
    }
    struct Clump {
        double cx, cy, r;
        std::vector<Pt> bumps;
    };
    std::vector<Clump> clumps;
    const double crown_y = base - h * 0.7;
    // Eleven clumps fill an ellipse 0.34·h wide and 0.2·h tall round the crown. Angles from −π to
    // 0.2 keep nearly all of them above its centre.
    for (int i = 0; i < 11; ++i) {
        const double a = d.range(-kPi, 0.2), rr = std::sqrt(d.next());
        Clump c{x + std::cos(a) * rr * h * 0.34, crown_y + std::sin(a) * rr * h * 0.2 + h * 0.02, h * d.range(0.11, 0.17), {}};
        for (int k = 0; k < 7; ++k) {
            const double ba = k * 2 * kPi / 7 + d.range(-0.3, 0.3);
            c.bumps.push_back({c.cx + std::cos(ba) * c.r * 0.55, c.cy + std::sin(ba) * c.r * 0.45});
        }
        clumps.push_back(c);
    }
    // Lower clumps are painted later, so they overlap the ones above.
    std::sort(clumps.begin(), clumps.end(), [](const Clump& a, const Clump& b) { return a.cy < b.cy; });
    auto clump_path = [](cairo_t* c, const Clump& k, double grow) {
        for (const Pt& p : k.bumps) {
            cairo_new_sub_path(c);
            cairo_arc(c, p.x, p.y, k.r * 0.55 + grow, 0, 2 * kPi);
        }
        cairo_new_sub_path(c);
        cairo_arc(c, k.cx, k.cy, k.r * 0.6 + grow, 0, 2 * kPi);
    };
    // the outline: the whole crown a little grown, in ink, under everything
    for (const Clump& k : clumps) clump_path(cr, k, 2.6);
    set_colour(cr, pal::ink, 0.9 * ia);
    cairo_fill(cr);
    for (const Clump& k : clumps) {
        // its shade on what is behind it, then the clump lit from the upper left
        cairo_save(cr);
        // The translation comes before the path is built and is undone before the fill. The shade
        // shape stays 3 px right and 4 down, falling on clumps drawn earlier.
        cairo_translate(cr, 3, 4);
        clump_path(cr, k, 0);
        cairo_restore(cr);
        set_colour(cr, leaf_dark, 0.7);
        cairo_fill(cr);
        clump_path(cr, k, 0);
        Pattern p(cairo_pattern_create_radial(k.cx - k.r * 0.45, k.cy - k.r * 0.5, k.r * 0.1, k.cx, k.cy, k.r * 1.1));
        add_stop(p.get(), 0, leaf_lit);
        add_stop(p.get(), 0.5, leaf_mid);
        add_stop(p.get(), 1, leaf_dark);
        cairo_set_source(cr, p.get());
        cairo_fill(cr);
        // leaves: small dabs, light up top, dark below
        const int n = static_cast<int>(10 + k.r * 0.4);
        for (int i = 0; i < n; ++i) {
            const double a = d.range(0, 2 * kPi), rr = std::sqrt(d.next()) * k.r * 0.75;
            const double lx = k.cx + std::cos(a) * rr, ly = k.cy + std::sin(a) * rr * 0.8;
            // Dabs whose offsets sum below zero lie on the upper-left half of the clump and take
            // the light colour.
            const bool up = (lx - k.cx) + (ly - k.cy) < 0;
            ellipse(cr, lx, ly, std::max(1.2, k.r * 0.09), std::max(0.9, k.r * 0.06));
            set_colour(cr, up ? mix(leaf_lit, pal::gold_light, 0.2) : leaf_dark, up ? 0.55 : 0.5);
            cairo_fill(cr);
        }
    }
}

// A crooked cottage: a leaning wall, a sagging roof, a chimney and lit windows.
void cottage(cairo_t* cr, double x, double base, double w, double h, double lean, Rgb roof, std::uint32_t seed,
             double haze_k = 0)
{
    Dice d(seed);
    // Haze always moves a cottage towards mist.
    const Rgb haze = pal::mist;
    const double rh = h * 0.9;
    auto body = [=](cairo_t* c) {
        cairo_move_to(c, x, base);
        cairo_line_to(c, x + lean, base - h);
        cairo_line_to(c, x + w + lean * 0.6, base - h);
        cairo_line_to(c, x + w, base);
        cairo_close_path(c);
    };
    // The shadow box is tall enough for the roof, but only the body is cast.
    shadow(cr, x - 20, base - h - rh, w + 80, h + rh + 20, body, 8, 5, 6, 0.35);
    body(cr);
    fill_lit(cr, x, base - h, x + w, base, mix(mix(pal::parchment_shadow, pal::stone, 0.4), haze, haze_k),
             mix(mix(pal::stone, pal::indigo, 0.55), haze, haze_k));
    ink(cr, 2.5, 0.9 * (1 - haze_k));
    // chimney
    const double chx = x + w * d.range(0.6, 0.75);
    // The chimney is drawn before the roof so the roof covers its foot.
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
    // The tower is a fifth as wide as it is tall: 330 tall gives 66.
    const double w = h * 0.2;
    const Rgb lit = mix(mix(pal::stone, pal::mist, 0.3), haze, haze_k);
    const Rgb dark = mix(mix(pal::stone, pal::indigo, 0.65), haze, haze_k);
    auto shaft = [=](cairo_t* c) {
        cairo_move_to(c, x - w * 0.62, base);
        // The shaft narrows from 0.62·w at the base to 0.5·w where the top room starts, 72 % of
        // the way up.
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
    // The outline is stroked inside its own clip, so only the inner half of the 3 px ink shows.
    cairo_clip_preserve(cr);
    ink(cr, 3, 0.9 * (1 - haze_k));
    // Courses every 3.5 % of the height, from 18 px above the base. Each bows 5 px down and is
    // stroked in one pass within the clip.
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
    // The top room is 16 % of the height tall and as wide as the shaft's foot.
    cairo_rectangle(cr, x - w * 0.62, ry - h * 0.16, w * 1.24, h * 0.16);
    {
        Pattern p(cairo_pattern_create_linear(x - w * 0.6, 0, x + w * 0.6, 0));
        add_stop(p.get(), 0.0, lit);
        add_stop(p.get(), 1.0, dark);
        cairo_set_source(cr, p.get());
        cairo_fill_preserve(cr);
    }
    ink(cr, 3, 0.9 * (1 - haze_k));
    // A light above 1 makes the great window's glow stronger than any other window's.
    window(cr, x - w * 0.32, ry - h * 0.14, w * 0.64, h * 0.12, 1.2);
    // balcony
    cairo_rectangle(cr, x - w * 0.85, ry - 6, w * 1.7, 12);
    set_colour(cr, mix(pal::gold_dark, pal::ink, 0.5));
    cairo_fill_preserve(cr);
    ink(cr, 2.5, 0.9 * (1 - haze_k));
    // Nine balusters 0.2·w apart, 22 px tall, under a rail at ry − 28.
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
    // The balcony floor. Callers place Hobb and the trail of pages from it.
    return ry;
}

// A castle on its hill: a curtain wall with battlements, round towers lit on the
// left, pointed roofs, lit windows and a pennant on the keep. `haze_k` sinks it
// into the distance.
void castle(cairo_t* cr, double x, double base, double s, Rgb body, Rgb roof, double light, double haze_k = 0)
{
    const Rgb haze = mix(pal::mist, pal::heather, 0.3);
    const double ia = 1 - haze_k;
    // Outlines thin with scale but never go under 1.2 px.
    const double lw = std::max(1.2, 2.6 * s) ;
    struct T {
        double dx, w, h;
    };
    // Each tower's offset from the centre, width and height, in units at scale 1. The keep is the
    // 285-tall middle one.
    const T towers[] = {{-112, 34, 150}, {-56, 44, 212}, {0, 58, 285}, {62, 42, 192}, {114, 32, 140}};
    const Rgb lit = mix(mix(body, pal::mist, 0.35), haze, haze_k), dark = mix(mix(body, pal::indigo, 0.45), haze, haze_k);
    // The wall and every tower as one path, used only for the shadow.
    auto whole = [&](cairo_t* c) {
        cairo_rectangle(c, x - 130 * s, base - 96 * s, 260 * s, 96 * s);
        for (const T& t : towers) cairo_rectangle(c, x + (t.dx - t.w / 2) * s, base - t.h * s, t.w * s, t.h * s);
    };
    shadow(cr, x - 150 * s, base - 300 * s, 320 * s, 310 * s, whole, 8 * s, 6 * s, std::max(2, static_cast<int>(6 * s)), 0.35 * ia);
    // curtain wall with battlements
    cairo_new_path(cr);
    cairo_move_to(cr, x - 130 * s, base);
    cairo_line_to(cr, x - 130 * s, base - 96 * s);
    // Thirteen merlons 10 units wide, every 20 units from the left end. The last ends at x +
    // 120·s, and the line then runs on to the wall's end.
    for (int i = 0; i < 13; ++i) {
        const double bx = x - 130 * s + i * 20 * s;
        cairo_line_to(cr, bx, base - 96 * s);
        cairo_line_to(cr, bx, base - 106 * s);
        cairo_line_to(cr, bx + 10 * s, base - 106 * s);
        cairo_line_to(cr, bx + 10 * s, base - 96 * s);
    }
    cairo_line_to(cr, x + 130 * s, base - 96 * s);
    cairo_line_to(cr, x + 130 * s, base);
    cairo_close_path(cr);
    fill_lit(cr, x - 130 * s, base - 100 * s, x + 130 * s, base, scaled(lit, 0.92), dark);
    ink(cr, lw, 0.85 * ia);
    // gate
    cairo_move_to(cr, x - 18 * s, base);
    cairo_line_to(cr, x - 18 * s, base - 34 * s);
    cairo_arc(cr, x, base - 34 * s, 18 * s, kPi, 2 * kPi);
    cairo_line_to(cr, x + 18 * s, base);
    cairo_close_path(cr);
    set_colour(cr, mix(mix(pal::ink, pal::gold_dark, 0.3), haze, haze_k * 0.7));
    cairo_fill_preserve(cr);
    ink(cr, lw * 0.8, 0.8 * ia);
    for (const T& t : towers) {
        const double tx = x + t.dx * s, tw = t.w * s, th = t.h * s;
        // Each tower body stops 2 px below the wall's top, overlapping the wall already drawn so
        // no gap shows.
        cairo_rectangle(cr, tx - tw / 2, base - th, tw, th - 96 * s + 2);
        {
            Pattern p(cairo_pattern_create_linear(tx - tw / 2, 0, tx + tw / 2, 0));
            add_stop(p.get(), 0, scaled(lit, 0.9));
            add_stop(p.get(), 0.3, lit);
            add_stop(p.get(), 1, dark);
            cairo_set_source(cr, p.get());
            cairo_fill_preserve(cr);
        }
        ink(cr, lw, 0.85 * ia);
        // roof
        cairo_move_to(cr, tx - tw * 0.68, base - th + 2);
        // Each roof peaks 1.55 tower widths above the top, 0.04 widths right of centre.
        cairo_curve_to(cr, tx - tw * 0.3, base - th - tw * 0.5, tx - tw * 0.05, base - th - tw * 1.2, tx + tw * 0.04, base - th - tw * 1.55);
        cairo_curve_to(cr, tx + tw * 0.15, base - th - tw * 1.1, tx + tw * 0.35, base - th - tw * 0.5, tx + tw * 0.68, base - th + 2);
        cairo_close_path(cr);
        fill_lit(cr, tx - tw * 0.7, base - th - tw * 1.5, tx + tw * 0.7, base - th, mix(mix(roof, pal::mist, 0.3), haze, haze_k),
                 mix(mix(roof, pal::indigo, 0.5), haze, haze_k));
        ink(cr, lw, 0.85 * ia);
        for (int k = 0; k < 2; ++k) {
            // Two windows, at 42 % and 70 % of the tower's height above the base.
            const double wy = base - th * (0.42 + 0.28 * k);
            glow(cr, tx, wy, tw * 1.2, pal::amber, 0.35 * light);
            cairo_move_to(cr, tx - tw * 0.13, wy + tw * 0.2);
            cairo_line_to(cr, tx - tw * 0.13, wy - tw * 0.1);
            cairo_arc(cr, tx, wy - tw * 0.1, tw * 0.13, kPi, 2 * kPi);
            cairo_line_to(cr, tx + tw * 0.13, wy + tw * 0.2);
            cairo_close_path(cr);
            // light above 1 brightens the glows but is capped at 1 for the glass.
            set_colour(cr, mix(pal::amber, pal::gold_light, 0.4), std::min(1.0, light));
            cairo_fill_preserve(cr);
            ink(cr, lw * 0.6, 0.7 * ia);
        }
    }
    // pennant on the keep
    const double px = x + 0.04 * 58 * s, py = base - 285 * s - 58 * 1.55 * s;
    cairo_move_to(cr, px, py);
    cairo_line_to(cr, px, py - 40 * s);
    ink(cr, lw, 0.9 * ia);
    cairo_move_to(cr, px, py - 40 * s);
    cairo_curve_to(cr, px + 20 * s, py - 44 * s, px + 30 * s, py - 30 * s, px + 46 * s, py - 34 * s);
    cairo_curve_to(cr, px + 30 * s, py - 24 * s, px + 18 * s, py - 30 * s, px, py - 24 * s);
    cairo_close_path(cr);
    set_colour(cr, mix(mix(pal::suit_red, pal::ember, 0.3), haze, haze_k));
    cairo_fill_preserve(cr);
    ink(cr, lw * 0.7, 0.8 * ia);
}

// A loose page of the Moonvellum, drifting, with its glow.
void flying_page(cairo_t* cr, double x, double y, double size, double angle, double bend, double glow_k = 1.0)
{
    glow(cr, x, y, size * 1.8, mix(pal::gold_light, pal::mist, 0.4), 0.3 * glow_k);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    // The page is 1.3 times as tall as wide. bend pushes every edge into an S, and its sign sets
    // which way the page curls.
    const double w = size, h = size * 1.3;
    cairo_move_to(cr, -w / 2, -h / 2);
    cairo_curve_to(cr, -w / 6, -h / 2 - bend * h * 0.2, w / 6, -h / 2 + bend * h * 0.2, w / 2, -h / 2);
    cairo_curve_to(cr, w / 2 + bend * w * 0.15, -h / 6, w / 2 - bend * w * 0.15, h / 6, w / 2, h / 2);
    cairo_curve_to(cr, w / 6, h / 2 + bend * h * 0.2, -w / 6, h / 2 - bend * h * 0.2, -w / 2, h / 2);
    cairo_curve_to(cr, -w / 2 - bend * w * 0.15, h / 6, -w / 2 + bend * w * 0.15, -h / 6, -w / 2, -h / 2);
    cairo_close_path(cr);
    fill_lit(cr, -w / 2, -h / 2, w / 2, h / 2, mix(pal::parchment, kWhite, 0.3), pal::parchment_deep);
    ink(cr, std::max(1.2, size * 0.04), 0.85);
    // Six lines of writing. The last is shorter, like the end of a paragraph.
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
        // A point at random t on the cubic Bézier a–b–c–d in Bernstein form, then moved up to 30
        // px each way, so the trail is a scattered ribbon.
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
    // The book is 0.42 times as tall as wide. The glow and the rising beam are scaled by shine, so
    // shine 0 draws only the book.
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
            // Seven lines of writing, from 12 % to 72 % down the page, stroked together.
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
    // The owl is drawn in a space 100 units tall with its feet at 0, then scaled to s. Every
    // number below is in those units.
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
    // Clears the chest ellipse that fill_lit preserved, so only the feather marks are inked.
    cairo_new_path(cr);
    for (int r = 0; r < 3; ++r)
        for (int k = -2; k <= 2; ++k) {
            // Three rows of marks, every other row shifted half a step. Marks farther than 20 −
            // 2·row from the middle are dropped to keep them on the chest.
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
        // Each eye is a pale disc, an amber iris, a pupil set a little off centre and a catchlight
        // at the upper left. The inked disc rim doubles as a lens of the spectacles.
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
        // Three toes per foot in one path, stroked once below.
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
    // A negative dir mirrors the drawing, so the same numbers draw him facing left.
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
        // Feet stand closer together when sneezing than when dancing.
        cairo_line_to(cr, side * (sneeze ? 14 : 18), 0);
        // The leg is inked 11 wide, then drawn again 7 wide in trouser colour, leaving a 2 px
        // outline on each side. The line is rebuilt because ink without keep used up the path.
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
        // Sneezing, one hand comes up towards the face and the other is flung out. Dancing, both
        // are raised high.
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
    // A positive turn tips the head down towards the way he faces. The mirroring flips it with
    // him.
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
    // The spray is drawn after both restores, in plain picture space. It is placed 0.3·s ahead and
    // 0.72·s up, and mirrored by dir so it fans forwards.
    if (sneeze) {
        // the sneeze: a fan of spray and droplets before his face
        cairo_save(cr);
        cairo_translate(cr, x + dir * s * 0.3, y - s * 0.72);
        cairo_scale(cr, dir, 1);
        // A fixed seed makes every sneeze throw the same spray.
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
    // sway turns the whole figure round her feet, so she leans as she dances.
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
            // Two wings on each side, the upper ones larger.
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
    // The stops sit at 0, 0.45, 0.8 and 1 of the horizon row; a horizon at 560 puts them at 0,
    // 252, 448 and 560. Both glows are placed by the full width, so on a panorama the warm glow
    // sits at picture column 576.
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
// Land for the moor plates.

// The outline of a band of land from x0 to x1, down to below the foot: for clipping.
void land_path(cairo_t* cr, const Skyline& top, double x0, double x1)
{
    // Closes the band 50 px below the foot, with crest points every 4 px. Used as a clip so a
    // second pass of a road or river shows only over this band.
    cairo_new_path(cr);
    cairo_move_to(cr, x0, kH + 50);
    for (double x = x0; x <= x1; x += 4) cairo_line_to(cr, x, sky_at(top, x));
    cairo_line_to(cr, x1, kH + 50);
    cairo_close_path(cr);
}

// The farthest hills: pale, blue and soft, only a breath of texture.
Skyline far_range(Plate& pl, double base, const std::vector<Hill>& hills, Rgb haze, std::uint32_t seed)
{
    // A gentle outline, 10 px of wobble at scale 260, painted with very little texture so the
    // range reads as distant.
    const Skyline top = make_skyline(pl.full_w, base, hills, 10, 260, seed);
    paint_land(pl, top, {.crest = mix(mix(pal::heather, pal::mist, 0.45), pal::teal, 0.15),
                         .body = mix(mix(pal::heather, pal::teal, 0.45), pal::indigo, 0.2), .depth = 140, .texture = 0.035,
                         .haze = haze, .haze_amount = 0.3, .rim = mix(pal::mist, pal::amber, 0.3), .rim_amount = 0.3,
                         .seed = seed + 1});
    return top;
}

// Moor strokes for a band of land: greens and heather lit at the crest.
Brush moor_strokes(double reach, int per_1000, double len, double haze, std::uint32_t seed)
{
    // Stroke width is 13 % of the length.
    return {.lit = mix(mix(pal::moor, pal::gold_light, 0.25), pal::mist, 0.15), .dark = mix(pal::heather, pal::indigo, 0.45),
            .reach = reach, .per_1000 = per_1000, .len = len, .width = len * 0.13, .alpha = 0.32, .haze = haze,
            .haze_c = mix(pal::mist, pal::heather, 0.35), .seed = seed};
}

// Intro plate 1: the Moonvellum open on its stone in the heather, shining up
// into the dusk; the library tower on its hill, the castle far away.

void draw_stbg1(cairo_t* cr, const Frame& f)
{
    Plate pl = make_plate(cr, f, kW);
    // Layers go strictly from back to front. Each later land band covers whatever lies below its
    // own crest, so their order sets the depth of the whole plate.
    dusk_sky(pl, 560, 1.0, 11);
    paint_stars(pl, 260, 420, 13);
    paint_clouds(pl, {40, 260, 0.38, 420, 4.5, mix(pal::mist, pal::heather, 0.3), mix(pal::indigo, pal::heather, 0.3), 0.45, 10});
    paint_clouds(pl, {200, 540, 0.48, 300, 3.2, mix(mix(pal::mist, pal::amber, 0.25), pal::heather, 0.2),
                      mix(pal::indigo, pal::heather, 0.35), 0.7, 12});
    paint_moon(cr, 1480, 210, 58);
    const Rgb far_haze = mix(mix(pal::mist, pal::heather, 0.5), pal::indigo, 0.2);
    far_range(pl, 530, {{150, 320, 60}, {820, 420, 40}, {1800, 380, 70}}, far_haze, 9);
    paint_mist(pl, {480, 580, pal::mist, 0.35, 460, 5, 0.55, 8});
    // The far band's skyline. The castle and the head of the road are placed on it.
    const Skyline far = make_skyline(kW, 565, {{1450, 380, 95}, {300, 420, 50}}, 12, 220, 14);
    paint_land(pl, far, {.crest = mix(pal::heather, pal::mist, 0.35), .body = mix(mix(pal::heather, pal::teal, 0.5), pal::indigo, 0.25), .depth = 160,
                         .texture = 0.06, .haze = far_haze, .haze_amount = 0.3, .rim = mix(pal::amber, pal::mist, 0.4),
                         .rim_amount = 0.4, .seed = 15});
    brush_land(pl, far, moor_strokes(120, 500, 22, 0.45, 150));
    // The castle sits 12 px below the crest so its foot sinks into the hill.
    castle(cr, 1450, sky_at(far, 1450) + 12, 0.55, mix(pal::stone, pal::heather, 0.3), mix(pal::heather, pal::indigo, 0.3), 0.8, 0.35);
    paint_mist(pl, {500, 640, pal::mist, 0.4, 420, 4, 0.5, 16});
    const Skyline mid = make_skyline(kW, 665, {{480, 340, 150}, {1250, 300, 40}}, 14, 180, 17);
    paint_land(pl, mid, {.crest = mix(pal::moor, pal::mist, 0.3), .body = mix(pal::moor, pal::indigo, 0.45), .depth = 200,
                         .patch = pal::heather, .patch_amount = 0.6, .texture = 0.1, .rim = mix(pal::amber, pal::ember, 0.3),
                         .rim_amount = 0.5, .seed = 18});
    brush_land(pl, mid, moor_strokes(200, 900, 30, 0.15, 180));
    // the road down from the castle gate, over the moor and out at the foot
    const Strip rd = make_strip({{1452, sky_at(far, 1450) + 12}, {1395, 530}, {1290, 585}, {1190, 640}, {1260, 710}, {1380, 790},
                                 {1420, 900}, {1470, 1110}},
                                {5, 8, 12, 18, 30, 50, 80, 120});
    road(pl, rd, 480, kH, 0.5, 19);
    tower(cr, 470, sky_at(mid, 470) + 12, 330, 0.25);
    oak(cr, 1720, sky_at(mid, 1720) + 10, 230, 19, pal::mist, 0.3);
    paint_mist(pl, {620, 780, pal::mist, 0.35, 380, 3.5, 0.5, 20});
    const Skyline near = make_skyline(kW, 830, {{960, 500, 70}}, 10, 150, 21);
    paint_land(pl, near, {.crest = mix(pal::moor, pal::heather, 0.4), .body = mix(pal::indigo, pal::teal, 0.5), .depth = 220,
                          .patch = pal::heather, .patch_amount = 0.8, .texture = 0.14,
                          .rim = mix(pal::gold_light, pal::mist, 0.3), .rim_amount = 0.4, .seed = 22});
    brush_land(pl, near, moor_strokes(260, 1400, 40, 0, 220));
    // the road again where it crosses the near ground
    cairo_save(cr);
    land_path(cr, near, 0, kW);
    cairo_clip(cr);
    // The near land covered the lower road. This second pass, with the same seed, redraws it only
    // where the near land lies, so the road runs on in front.
    road(pl, rd, 480, kH, 0.5, 19);
    cairo_restore(cr);
    grass_crest(pl, near, 0, kW, 9, 22, mix(pal::indigo, pal::moor, 0.35), 221);
    standing_stone(cr, 300, sky_at(near, 300) + 30, 90, 240, 0.05, pal::mist, 0.05);
    standing_stone(cr, 1660, sky_at(near, 1660) + 30, 80, 200, -0.06, pal::mist, 0.05);
    // the book on its stone
    const double by = sky_at(near, 960) + 10;
    auto block = [=](cairo_t* c) {
        cairo_move_to(c, 840, by + 60);
        cairo_line_to(c, 860, by - 70);
        cairo_line_to(c, 1060, by - 74);
        cairo_line_to(c, 1082, by + 60);
        cairo_close_path(c);
    };
    // The block is a slightly tapered slab whose top edge slopes up 4 px to the right.
    shadow(cr, 820, by - 90, 300, 170, block, 10, 6, 8, 0.45);
    block(cr);
    fill_lit(cr, 840, by - 74, 1082, by + 60, mix(pal::stone, pal::mist, 0.3), mix(pal::stone, pal::indigo, 0.6));
    ink(cr, 3);
    // the top face of the block, catching the book's light
    cairo_move_to(cr, 862, by - 70);
    cairo_line_to(cr, 1058, by - 74);
    cairo_line_to(cr, 1050, by - 52);
    cairo_line_to(cr, 870, by - 48);
    cairo_close_path(cr);
    set_colour(cr, mix(pal::mist, pal::gold_light, 0.5), 0.5);
    cairo_fill(cr);
    // The two beds leave columns 780 to 1520 clear round the stone.
    heather_bed(pl, near, 0, 780, 40, kH + 30, 26, 120, 23);
    heather_bed(pl, near, 1520, kW, 40, kH + 30, 22, 120, 24);
    // Motes rise from above the book to near the top of the plate. The book is drawn after them so
    // it sits in front.
    mote_trail(cr, {960, by - 120}, {900, by - 300}, {1100, by - 450}, {1000, 120}, 70, 5, 23);
    open_book(cr, 960, by - 110, 380, -0.03, 1.0);
    paint_mist(pl, {840, 1080, mix(pal::mist, pal::heather, 0.3), 0.22, 300, 3, 0.5, 24});
    finish(pl, 0.5, 0.5, 25);
}

// ---------------------------------------------------------------------------
// Intro plate 2 (panorama): night over the moor, seen from high up; the pan ends
// at Hobb's tower on its crag, the owl on the balcony beside the lit window.

void draw_stbg2(cairo_t* cr, const Frame& f)
{
    Plate pl = make_plate(cr, f, kPanoW);
    // The horizon is lower than on the single plates because the view is from high up.
    dusk_sky(pl, 760, 0.8, 31);
    paint_stars(pl, 520, 600, 33);
    paint_clouds(pl, {40, 300, 0.4, 460, 4.5, mix(pal::mist, pal::heather, 0.35), mix(pal::indigo, pal::heather, 0.25), 0.45, 30});
    paint_clouds(pl, {260, 680, 0.47, 340, 3.5, mix(mix(pal::mist, pal::amber, 0.2), pal::heather, 0.25),
                      mix(pal::indigo, pal::heather, 0.3), 0.65, 32});
    paint_moon(cr, 1350, 230, 70);
    const Rgb haze = mix(mix(pal::mist, pal::heather, 0.5), pal::indigo, 0.2);
    far_range(pl, 745, {{300, 500, 60}, {1300, 600, 45}, {2500, 700, 80}, {3500, 500, 50}}, haze, 29);
    paint_mist(pl, {700, 790, pal::mist, 0.35, 500, 5, 0.55, 28});
    const Skyline far = make_skyline(kPanoW, 775, {{600, 500, 60}, {1600, 600, 40}, {2900, 500, 70}}, 14, 260, 34);
    paint_land(pl, far, {.crest = mix(pal::heather, pal::mist, 0.35), .body = mix(mix(pal::heather, pal::teal, 0.5), pal::indigo, 0.25), .depth = 180,
                         .texture = 0.06, .haze = haze, .haze_amount = 0.3, .rim = mix(pal::amber, pal::mist, 0.4),
                         .rim_amount = 0.35, .seed = 35});
    brush_land(pl, far, moor_strokes(100, 500, 18, 0.45, 350));
    // A small, hazed castle far off on the left.
    castle(cr, 620, sky_at(far, 620) + 10, 0.4, mix(pal::stone, pal::heather, 0.35), mix(pal::heather, pal::indigo, 0.3), 0.7, 0.4);
    paint_mist(pl, {720, 870, pal::mist, 0.45, 460, 4.5, 0.55, 36});
    const Skyline moor = make_skyline(kPanoW, 880, {{1100, 700, 50}, {2000, 500, 30}}, 12, 200, 37);
    paint_land(pl, moor, {.crest = mix(pal::moor, pal::mist, 0.35), .body = mix(pal::moor, pal::indigo, 0.45), .depth = 160,
                          .patch = pal::heather, .patch_amount = 0.6, .texture = 0.09, .haze = pal::mist, .haze_amount = 0.12,
                          .rim = mix(pal::amber, pal::mist, 0.4), .rim_amount = 0.3, .seed = 38});
    brush_land(pl, moor, moor_strokes(220, 1100, 24, 0.15, 380));
    // the river: out of the far hills, past the village and away off the foot
    const Strip water = make_strip({{1575, sky_at(far, 1575) + 6}, {1530, 800}, {1620, 835}, {1470, 880}, {1260, 925},
                                    {1060, 975}, {900, 1040}, {760, 1110}},
                                   {3, 7, 14, 26, 44, 70, 110, 160});
    river(pl, water, mix(mix(pal::mist, pal::heather, 0.3), pal::amber, 0.15), mix(pal::teal, pal::indigo, 0.5), 780, kH, 39);
    // a far village and its lights on the moor above the water
    for (int i = 0; i < 6; ++i) {
        // Six cottages from column 900, 70 apart, every other one nudged 15 px. Leans cycle
        // through −4, 0 and 4.
        const double hx = 900 + i * 70 + (i % 2) * 15;
        cottage(cr, hx, sky_at(moor, hx) + 14, 46, 30, (i % 3 - 1) * 4.0, mix(pal::ember, pal::ink, 0.4), 40 + i, 0.45);
    }
    Dice d(41);
    // Forty village lights scattered between columns 250 and 2700, each 20 to 160 px below the
    // moor's crest.
    for (int i = 0; i < 40; ++i) {
        const double lx = d.range(250, 2700), ly = d.range(20, 160), lr = d.range(6, 14);
        glow(cr, lx, sky_at(moor, lx) + ly, lr, pal::amber, 0.6);
    }
    oak(cr, 380, sky_at(moor, 380) + 30, 150, 47, pal::mist, 0.25);
    oak(cr, 2780, sky_at(moor, 2780) + 26, 130, 48, pal::mist, 0.25);
    standing_stone(cr, 1760, sky_at(moor, 1760) + 30, 26, 60, 0.04, pal::mist, 0.3);
    paint_mist(pl, {840, 1010, pal::mist, 0.28, 400, 4, 0.5, 42});
    // near ground at the foot: heather and grass against the drop
    const Skyline near = make_skyline(kPanoW, 1010, {{350, 500, 70}, {3500, 450, 90}}, 10, 160, 46);
    paint_land(pl, near, {.crest = mix(pal::moor, pal::heather, 0.45), .body = mix(pal::indigo, pal::teal, 0.5), .depth = 120,
                          .patch = pal::heather, .patch_amount = 0.7, .texture = 0.14, .rim = mix(pal::gold_light, pal::mist, 0.3),
                          .rim_amount = 0.35, .seed = 49});
    cairo_save(cr);
    land_path(cr, near, 0, kPanoW);
    cairo_clip(cr);
    // The same river, same seed, drawn again through the near-land clip so it passes in front of
    // that band.
    river(pl, water, mix(mix(pal::mist, pal::heather, 0.3), pal::amber, 0.15), mix(pal::teal, pal::indigo, 0.5), 780, kH, 39);
    cairo_restore(cr);
    grass_crest(pl, near, 0, kPanoW, 10, 24, mix(pal::indigo, pal::moor, 0.3), 50);
    heather_bed(pl, near, 0, 700, 20, kH + 20, 14, 110, 51);
    heather_bed(pl, near, 3150, kPanoW, 20, kH + 20, 14, 110, 52);
    // the crag under the tower, rising from below the frame
    const double tx = 2150;
    // The crag rises from 10 px below the foot to a top near row 780.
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
    cairo_new_path(cr);
    cairo_save(cr);
    crag(cr);
    cairo_clip(cr);
    // the rock's facets: lit planes on the left, shade on the right, cracks
    Dice cd(43);
    for (int i = 0; i < 22; ++i) {
        const double cx = tx + cd.range(-330, 360), cy = cd.range(800, 1080), sz = cd.range(50, 130);
        // Facets left of tx − 40 are lit, the rest shaded, as the light comes from the left.
        const bool lit = cx < tx - 40;
        cairo_move_to(cr, cx, cy);
        cairo_curve_to(cr, cx + sz * 0.2, cy - sz * 0.35, cx + sz * 0.5, cy - sz * 0.3, cx + sz * 0.7, cy - sz * 0.1);
        cairo_curve_to(cr, cx + sz * 0.5, cy + sz * 0.05, cx + sz * 0.2, cy + sz * 0.1, cx, cy);
        cairo_close_path(cr);
        set_colour(cr, lit ? mix(pal::mist, pal::amber, 0.15) : pal::indigo, lit ? 0.16 : 0.22);
        cairo_fill_preserve(cr);
        set_colour(cr, pal::ink, 0.25);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 16; ++i) {
        const double cx = tx + cd.range(-300, 320), cy = cd.range(830, 1060);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + cd.range(-30, 30), cy + cd.range(20, 50));
        ink(cr, 2, 0.45);
    }
    // moss and heather in its ledges
    for (int i = 0; i < 60; ++i) {
        const double mx = tx + cd.range(-320, 340), my = cd.range(800, 1060);
        ellipse(cr, mx, my, cd.range(6, 16), cd.range(3, 6));
        set_colour(cr, cd.next() < 0.5 ? mix(pal::moor, pal::gold_light, 0.2) : mix(pal::heather, pal::mist, 0.2), 0.5);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    crag(cr);
    ink(cr, 3.5);
    // A tower 760 tall with its base at 820 gets a balcony at 820 − 0.72·760 ≈ 273. Its width is
    // 152, so the balcony reaches about 129 px either side of tx.
    const double ry = tower(cr, tx, 820, 760, 0);
    // 120 px right of the tower's centre lies inside the balcony's 129 px half width. The owl's
    // feet stand 26 px above the balcony floor, near its rail.
    hobb(cr, tx + 120, ry - 26, 120);
    // a few pages of the great book glinting in the window light
    glow(cr, tx, ry - 60, 160, pal::gold_light, 0.25);
    paint_mist(pl, {960, kH + 40, mix(pal::mist, pal::indigo, 0.4), 0.3, 300, 3, 0.55, 44});
    finish(pl, 0.4, 0.5, 45);
}

// Indoors the light comes from a few flames: what is far from all of them sinks
// into the dark, which gives a room its depth.
struct Flame {
    // A light source: its centre and the distance its light carries.
    double x, y, reach;
};

// Must run after the room is painted and before finish. It rescales every pixel.
void candle_light(Plate& pl, const std::vector<Flame>& lights, double dark)
{
    pl.each_pixel(0, pl.h, [&](int x, int y, std::uint32_t& px) {
        double lit = 0;
        for (const Flame& l : lights) {
            const double dx = (x - l.x) / l.reach, dy = (y - l.y) / l.reach;
            // Each pixel takes the strongest flame, at exp(−2.2 r²) with r in reaches. At one
            // reach that is about 0.11, so light fades well inside the given distance.
            lit = std::max(lit, std::exp(-(dx * dx + dy * dy) * 2.2));
        }
        const Rgb c = colour_of(px);
        // Unlit parts are darkened by dark·(1 − lit). Lit parts are blended half-way towards an 8
        // % amber tint, warming them.
        px = pack(mix(scaled(c, 1.0 - dark * (1 - lit)), mix(c, pal::amber, 0.08), lit * 0.5), 1.0);
    });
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
        // Stone courses 46 px tall with blocks 90 px long. Every other course is shifted half a
        // block.
        const int row = y / 46;
        const double off = (row % 2) * 45.0;
        const double bx = std::fmod(x + off + 1000.0, 90.0), by = std::fmod(static_cast<double>(y), 46.0);
        // The distance to the nearest joint. Within 3 px it is shaded as mortar, darkest on the
        // joint.
        const double mortar = std::min({bx, 90 - bx, by, 46 - by});
        // x / 90 is integer division, so the speck is sampled once per 90-px column band and
        // course. The tone changes in broad steps rather than pixel by pixel.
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
    // Board lines are 70 px apart at the foot and 63 apart at the far edge of the floor, shifted
    // left, so they seem to recede.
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
    // Two bookcases 440 wide, at columns 380 and 940.
    for (int sh = 0; sh < 2; ++sh) {
        const double sx = 380 + sh * 560, sw = 440;
        cairo_rectangle(cr, sx - 20, 170, sw + 40, 730);
        fill_lit(cr, sx, 170, sx + sw, 900, mix(pal::gold_dark, pal::ember, 0.15), mix(pal::ink, pal::indigo, 0.3));
        ink(cr, 3.5);
        for (int row = 0; row < 5; ++row) {
            const double ry = 200 + row * 140;
            double bx = sx;
            // Books are added until the row is within 20 px of the case's edge. Each is 18 to 36
            // wide with a 2 px gap.
            while (bx < sx + sw - 20) {
                const double bw = d.range(18, 36), bh = d.range(80, 122);
                // About one book in ten leans.
                const double lean = d.next() < 0.1 ? d.range(-0.15, 0.15) : 0;
                const Rgb cols[] = {pal::suit_red, pal::heather, pal::teal, pal::moor, pal::gold_dark, pal::indigo};
                const Rgb bc = cols[static_cast<int>(d.next() * 6) % 6];
                cairo_save(cr);
                // Books stand on the shelf board's top, at row ry + 126.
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
    // The table top is 340 wide, centred on column 1440, with splayed legs reaching the floor at
    // 900.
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
    // Everything up to the restore is clipped to the round glass, so cairo_paint fills only the
    // window.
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
    // 160 streaks, each slanting 12 px left over 40 down, collected into one path.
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
    // Leading: a cross and a circle at half the radius.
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
    // Facing left, towards the book, 420 tall, with his feet on the floor line at 900.
    barnaby(cr, barn_x, 900, 420, -1, true);
    // Three sources: the table's candles, the book and the window.
    candle_light(pl, {{1400, 640, 900}, {book_x, 560, 1000}, {1640, 380, 600}}, 0.5);
    finish(pl, 0.45, 0.5, 54);
}

// Intro plate 4 (panorama): the pages fly away from the tower on the left, over
// the heather hills, the river and its bridge, and over the crooked roofs of the
// village where the pan comes to rest.

void draw_stbg4(cairo_t* cr, const Frame& f)
{
    Plate pl = make_plate(cr, f, kPanoW);
    dusk_sky(pl, 640, 1.0, 61);
    paint_stars(pl, 420, 480, 63);
    paint_clouds(pl, {30, 260, 0.4, 460, 4.5, mix(pal::mist, pal::heather, 0.35), mix(pal::indigo, pal::heather, 0.25), 0.45, 60});
    paint_clouds(pl, {180, 560, 0.5, 320, 3.5, mix(mix(pal::mist, pal::amber, 0.2), pal::heather, 0.25),
                      mix(pal::indigo, pal::heather, 0.3), 0.65, 62});
    paint_moon(cr, 2700, 190, 60);
    const Rgb haze = mix(mix(pal::mist, pal::heather, 0.5), pal::indigo, 0.2);
    far_range(pl, 615, {{600, 500, 50}, {1500, 500, 70}, {2600, 600, 50}, {3600, 400, 60}}, haze, 59);
    paint_mist(pl, {570, 660, pal::mist, 0.3, 500, 5, 0.55, 58});
    const Skyline far = make_skyline(kPanoW, 650, {{900, 500, 80}, {2100, 600, 60}, {3300, 500, 90}}, 14, 260, 64);
    paint_land(pl, far, {.crest = mix(pal::heather, pal::mist, 0.35), .body = mix(mix(pal::heather, pal::teal, 0.5), pal::indigo, 0.25), .depth = 160,
                         .texture = 0.06, .haze = haze, .haze_amount = 0.3, .rim = mix(pal::amber, pal::mist, 0.4),
                         .rim_amount = 0.35, .seed = 65});
    brush_land(pl, far, moor_strokes(110, 500, 20, 0.45, 650));
    paint_mist(pl, {600, 740, pal::mist, 0.4, 440, 4.5, 0.55, 66});
    const Skyline hills = make_skyline(kPanoW, 760, {{380, 340, 260}, {1150, 420, 110}, {2700, 500, 60}}, 14, 200, 67);
    paint_land(pl, hills, {.crest = mix(pal::moor, pal::mist, 0.3), .body = mix(pal::moor, pal::indigo, 0.45), .depth = 220,
                           .patch = pal::heather, .patch_amount = 0.75, .texture = 0.1,
                           .rim = mix(pal::amber, pal::ember, 0.3), .rim_amount = 0.45, .seed = 68});
    brush_land(pl, hills, moor_strokes(240, 1100, 28, 0.1, 680));
    // the road from the tower door down the hill, over the bridge and on through
    // the village out of the picture
    const double tower_base = sky_at(hills, 380) + 14;
    // The lane ends at column 3950, beyond the panorama's right edge at 3842, as strips need.
    const Strip lane = make_strip({{392, tower_base - 2}, {520, 560}, {700, 700}, {960, 800}, {1250, 868}, {1560, 880}, {1880, 884},
                                   {2250, 872}, {2700, 880}, {3250, 890}, {3950, 900}},
                                  {8, 14, 22, 30, 38, 42, 44, 46, 50, 54, 58});
    road(pl, lane, 500, 900, 0.2, 669);
    // Drawn after the road, so the tower covers the road's start at its door.
    const double ry = tower(cr, 380, tower_base, 340, 0.1);
    // the river, out of the far hills, winding under the bridge and off the foot
    const Strip water = make_strip({{1830, sky_at(far, 1830) + 4}, {1770, 680}, {1880, 730}, {1720, 790}, {1560, 870},
                                    {1620, 960}, {1720, 1110}},
                                   {3, 9, 22, 50, 110, 190, 300});
    const Rgb water_far = mix(mix(pal::mist, pal::teal, 0.3), pal::ember, 0.12), water_near = mix(pal::teal, pal::indigo, 0.55);
    river(pl, water, water_far, water_near, 640, kH, 69);
    // a stone bridge over it, the road on its back
    {
        // The bridge sits where the lane and the river cross near column 1560.
        const double bx = 1560, by = 872;
        // The arch is the deck as a bow across the river, with a narrower opening underneath, so
        // the water shows through.
        auto arch = [=](cairo_t* c) {
            cairo_move_to(c, bx - 170, by + 14);
            cairo_curve_to(c, bx - 90, by - 36, bx + 90, by - 36, bx + 170, by + 14);
            cairo_line_to(c, bx + 170, by + 40);
            cairo_line_to(c, bx + 100, by + 40);
            cairo_curve_to(c, bx + 80, by - 4, bx - 80, by - 4, bx - 100, by + 40);
            cairo_line_to(c, bx - 170, by + 40);
            cairo_close_path(c);
        };
        // the arch's dark reflection and shadow in the water
        ellipse(cr, bx + 10, by + 52, 110, 14);
        set_colour(cr, mix(pal::indigo, pal::ink, 0.5), 0.5);
        cairo_fill(cr);
        shadow(cr, bx - 190, by - 40, 380, 90, arch, 8, 6, 6, 0.4);
        arch(cr);
        fill_lit(cr, bx - 170, by - 36, bx + 170, by + 40, mix(pal::stone, pal::mist, 0.35), mix(pal::stone, pal::indigo, 0.6));
        cairo_new_path(cr);
        cairo_save(cr);
        arch(cr);
        cairo_clip(cr);
        // Joints between the stones, vertical every 25 px and in curved courses, all kept inside
        // the arch by the clip.
        for (int k = 0; k < 14; ++k) {
            const double sx = bx - 165 + k * 25;
            cairo_move_to(cr, sx, by - 40);
            cairo_line_to(cr, sx, by + 44);
        }
        for (double yy = by - 10; yy < by + 40; yy += 14) {
            cairo_move_to(cr, bx - 180, yy);
            cairo_curve_to(cr, bx - 60, yy - 20, bx + 60, yy - 20, bx + 180, yy);
        }
        set_colour(cr, pal::ink, 0.25);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_restore(cr);
        arch(cr);
        ink(cr, 3);
        // the parapet
        cairo_move_to(cr, bx - 176, by + 8);
        cairo_curve_to(cr, bx - 90, by - 44, bx + 90, by - 44, bx + 176, by + 8);
        ink(cr, 9, 1, true);
        set_colour(cr, mix(pal::stone, pal::mist, 0.45));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
    // the village of crooked roofs on the right
    struct H {
        double x, w, h, lean;
        Rgb roof;
    };
    const H houses[] = {{2150, 150, 110, -8, mix(pal::ember, pal::ink, 0.3)}, {2330, 190, 140, 10, mix(pal::heather, pal::ink, 0.2)},
                        {2560, 160, 120, -12, mix(pal::teal, pal::moor, 0.4)}, {2760, 200, 150, 8, mix(pal::ember, pal::gold_dark, 0.4)},
                        {2990, 150, 110, -6, mix(pal::heather, pal::ember, 0.3)}};
    // Each cottage stands 60 px below the crest at its middle, and takes its seed from its column.
    for (const H& h : houses) cottage(cr, h.x, sky_at(hills, h.x + h.w / 2) + 60, h.w, h.h, h.lean, h.roof, static_cast<std::uint32_t>(h.x));
    oak(cr, 2080, sky_at(hills, 2080) + 70, 200, 670, pal::mist, 0.1);
    oak(cr, 3250, sky_at(hills, 3250) + 64, 230, 671, pal::mist, 0.1);
    const Skyline near = make_skyline(kPanoW, 945, {{2600, 600, 50}, {700, 500, 40}}, 10, 150, 70);
    paint_land(pl, near, {.crest = mix(pal::moor, pal::heather, 0.4), .body = mix(pal::indigo, pal::teal, 0.5), .depth = 160,
                          .patch = pal::heather, .patch_amount = 0.7, .texture = 0.14, .rim = mix(pal::gold_light, pal::mist, 0.3),
                          .rim_amount = 0.3, .seed = 71});
    brush_land(pl, near, moor_strokes(150, 1200, 34, 0, 710));
    cairo_save(cr);
    land_path(cr, near, 0, kPanoW);
    cairo_clip(cr);
    river(pl, water, water_far, water_near, 640, kH, 69);
    cairo_restore(cr);
    grass_crest(pl, near, 0, kPanoW, 10, 24, mix(pal::indigo, pal::moor, 0.3), 72);
    heather_bed(pl, near, 0, 1250, 20, kH + 20, 22, 110, 73);
    heather_bed(pl, near, 2150, kPanoW, 20, kH + 20, 24, 110, 74);
    // the storm of pages: a ribbon from the tower's window across the sky, the
    // last ones settling over the roofs
    mote_trail(cr, {380, ry - 60}, {1000, 100}, {1900, 500}, {2800, 380}, 160, 5, 72);
    Dice pd(73);
    for (int i = 0; i < 34; ++i) {
        // Page i is placed at random within its own 1/34 of the curve, so the pages spread evenly
        // from tower to roofs.
        const double t = (i + pd.next()) / 34.0, u = 1 - t;
        const Pt a{380, ry - 60}, b{1000, 100}, c{1900, 500}, d{2800, 380};
        const double x = u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x + pd.range(-80, 80);
        const double y = u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y + pd.range(-90, 90);
        flying_page(cr, x, y, pd.range(36, 64), pd.range(-1.2, 1.2), pd.range(-0.5, 0.5));
    }
    paint_mist(pl, {880, kH + 40, mix(pal::mist, pal::indigo, 0.3), 0.28, 320, 3, 0.55, 74});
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
    // w and h are copied in. torn and seed are read through the reference while the lambda runs
    // inside this function.
    auto sheet = [&, w, h](cairo_t* c) {
        cairo_move_to(c, -w / 2, -h / 2);
        cairo_curve_to(c, -w / 6, -h / 2 - 6, w / 6, -h / 2 + 6, w / 2, -h / 2);
        // A new dice from seed + 1 on every call gives the same jagged right edge each time the
        // outline is rebuilt, for the shadow, fill, clip and ink. The edge is 24 steps of up to 10
        // px in and 8 out.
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
    // A deep, soft shadow lifts the page off the desk.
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
    // The 34 px stroke is clipped to the sheet, so a 17 px darkened rim shows only inside the
    // edge.
    cairo_clip_preserve(cr);
    set_colour(cr, pal::parchment_shadow, 0.9);
    cairo_set_line_width(cr, 34);
    cairo_stroke_preserve(cr);
    cairo_restore(cr);
    // stroke_preserve kept the outline, and restore does not touch the path, so this inks the
    // sheet's edge.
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
        // One moon in each corner, 64 px in. k % 2 picks the side and k / 2 the top or bottom.
        const double sx = (k % 2 ? 1 : -1) * (w / 2 - 64), sy = (k / 2 ? 1 : -1) * (h / 2 - 64);
        cairo_arc(cr, sx, sy, 16, 0, 2 * kPi);
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, sx + 7, sy - 5, 13, 2 * kPi, 0);
        set_colour(cr, pal::gold);
        // Under even-odd the smaller, offset circle is cut out of the larger, leaving a crescent.
        // The rule is set back afterwards.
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
        // x squeezed and y stretched give long horizontal grain. The sine of forty times the noise
        // turns it into bands like growth rings.
        const double grain = cloud(x * 0.15, y * 2.5, 60, 80, 1.0);
        const double ring = std::sin(grain * 40.0 + y * 0.01) * 0.5 + 0.5;
        const Rgb c = mix(mix(pal::ink, pal::gold_dark, 0.45), mix(pal::ink, pal::indigo, 0.4), 0.4 + ring * 0.3);
        px = pack(scaled(c, 1.0 + (speck(x, y, 81) - 0.5) * 0.08), 1.0);
    });
    // A broad warm pool from the candle side.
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
        // The cover is drawn in its own turned frame, so its shapes use plain local numbers.
        cairo_save(cr);
        cairo_translate(cr, 1640, 360);
        cairo_rotate(cr, 0.12);
        auto cov = [](cairo_t* c) { rounded_rect(c, -190, -250, 380, 500, 18); };
        shadow(cr, -220, -280, 440, 560, cov, 10, 10, 10, 0.5);
        cov(cr);
        fill_lit(cr, -190, -250, 190, 250, mix(pal::heather, pal::ember, 0.2), mix(pal::heather, pal::indigo, 0.6));
        ink(cr, 4);
        // Even-odd again turns two circles into a crescent on the cover.
        cairo_arc(cr, 0, -40, 70, 0, 2 * kPi);
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, 30, -60, 58, 2 * kPi, 0);
        set_colour(cr, pal::gold);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_fill_preserve(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        ink(cr, 2.5);
        // Studs at the four corners, ±150 and ±210 from the cover's centre.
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
        // The quill rises from the pot's mouth to a tip 220 px right and 440 up. Three curves make
        // a narrow feather, and its shape depends on the order of the points.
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
    // A wide candle light and one over the page. The desk's corners sink into the dark.
    candle_light(pl, {{230, 430, 1500}, {960, 470, 1100}}, 0.45);
    finish(pl, 0.45, 0.55, 83);
}

// ---------------------------------------------------------------------------
// The title lettering: "Vellumoor" in the display face, gold with an ink edge and
// a soft shadow, over a small open book and two scrolls, on a clear ground.

// Adds the outline of `text` (one line) to the path, in font units (y up).
double text_outline(cairo_t* cr, FT_Face face, const std::u32string& text)
{
    // Receives FreeType's outline calls. ox is the pen's x in font units, and lx, ly the last
    // point, which the conic conversion needs.
    struct Sink {
        cairo_t* cr;
        double ox;
        double lx = 0, ly = 0;
    } sink{cr, 0};
    // The zero fill leaves shift and delta at 0, so points arrive in font units unchanged.
    FT_Outline_Funcs funcs{};
    // The lambdas capture nothing, so they convert to the plain function pointers FreeType stores.
    // They reach their state through the user pointer.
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
    // A quadratic segment becomes a cubic with control points two thirds of the way from each end
    // to the quadratic's control point. This is the exact conversion, so the letters keep their
    // true shape.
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
        // Index 0 means the face has no glyph for the letter, which would otherwise draw a blank
        // box. The bake stops instead.
        if (index == 0) throw std::runtime_error("the title face has no glyph for a letter of the title");
        // FT_KERNING_UNSCALED gives kerning in font units, matching the unscaled outlines loaded
        // below.
        if (previous != 0 && FT_HAS_KERNING(face)) {
            FT_Vector k{};
            if (FT_Get_Kerning(face, previous, index, FT_KERNING_UNSCALED, &k) == 0) sink.ox += static_cast<double>(k.x);
        }
        // NO_SCALE keeps outlines and advances in font units. The whole word is measured and drawn
        // in those units and scaled by the caller.
        if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
            throw std::runtime_error("the title face cannot load a glyph");
        FT_Outline_Decompose(&face->glyph->outline, &funcs, &sink);
        // Closes the glyph's last contour before the pen moves on.
        cairo_close_path(cr);
        sink.ox += static_cast<double>(face->glyph->advance.x);
        previous = index;
    }
    // The pen position after the last advance: the word's width in font units.
    return sink.ox;
}

constexpr int kLogoW = 1000;
constexpr int kLogoH = 380;

void draw_logo(cairo_t* cr, const Frame&)
{
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) throw std::runtime_error("FreeType does not start");
    // The guards release the face and the library on every exit, including the throws below. The
    // face guard is declared later, so it is destroyed first, before the library it belongs to.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> lib_guard(lib, &FT_Done_FreeType);
    const std::string path = require_file(fonts::display).string();
    FT_Face face = nullptr;
    if (FT_New_Face(lib, path.c_str(), 0, &face) != 0) throw std::runtime_error("FreeType cannot read " + path);
    std::unique_ptr<FT_FaceRec_, decltype(&FT_Done_Face)> face_guard(face, &FT_Done_Face);

    const std::u32string word = U"Vellumoor";
    // Measure once on a scratch surface.
    double width = 0;
    {
        // text_outline needs a context to put the path into. This throwaway one is used only to
        // get the width.
        Surface s = make_surface(4, 4, true);
        Cairo c = make_cairo(s.get());
        width = text_outline(c.get(), face, word);
    }
    const double cx = kLogoW / 2.0, baseline = 236;
    // The word is scaled to 880 of the logo's 1000 px.
    const double k = 880.0 / width;
    auto word_path = [&](cairo_t* c) {
        cairo_save(c);
        cairo_translate(c, cx - width * k / 2, baseline);
        // The negative y scale flips font units, where y points up, into picture rows.
        cairo_scale(c, k, -k);
        text_outline(c, face, word);
        cairo_restore(c);
    };
    // the glow behind, the book and the scrolls under the word
    // An oval glow that fades out inside the picture: a round one of this width would be cut off
    // at the top and bottom edges and show as a box behind the word.
    cairo_save(cr);
    cairo_translate(cr, cx, baseline - 70);
    // Squashing y to 0.34 makes the 470 px glow about 160 px tall, so it fades out inside the 380
    // px logo.
    cairo_scale(cr, 1, 0.34);
    glow(cr, 0, 0, 470, mix(pal::gold_light, pal::amber, 0.4), 0.22);
    cairo_restore(cr);
    const double book_y = baseline + 60;
    // Two scroll flourishes mirror each other out from under the word, each ending in a curl.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx + side * 90, book_y - 4);
        cairo_curve_to(cr, cx + side * 180, book_y - 24, cx + side * 270, book_y + 14, cx + side * 380, book_y - 8);
        cairo_curve_to(cr, cx + side * 400, book_y - 28, cx + side * 372, book_y - 36, cx + side * 364, book_y - 18);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set_colour(cr, pal::ink, 0.9);
    cairo_set_line_width(cr, 11);
    // The scrolls are inked 11 wide, then drawn 5 wide in gold, the same outline trick as ink with
    // keep.
    cairo_stroke_preserve(cr);
    set_colour(cr, pal::gold, 1);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // shine 0 draws the book without its glow or beam.
    open_book(cr, cx, book_y + 6, 150, 0, 0.0);
    // the word: shadow, ink edge, gold body lit from above, a bright top rim
    shadow(cr, 0, 0, kLogoW, kLogoH, word_path, 8, 8, 6, 0.55);
    word_path(cr);
    set_colour(cr, pal::ink);
    cairo_set_line_width(cr, 14);
    // The ink stroke is 14 wide, and the gold fill then covers its inner half, leaving a 7 px
    // edge.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    {
        // The gradient runs from 200 px above the baseline to 40 below, brightest at the top of
        // the letters.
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
    // The rectangle is built before the translation and the word after it, so the path is the full
    // box plus the word moved 4 right and 5 down. Under even-odd, inside the clip, that fills only
    // the parts of the word its shifted copy does not cover: a thin bright edge along each
    // stroke's upper left.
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
    // The same back-to-front order as the intro plates: sky, far land, castle, near land, then the
    // scroll.
    dusk_sky(pl, 640, 0.9, 91);
    paint_stars(pl, 300, 480, 93);
    paint_clouds(pl, {30, 260, 0.4, 420, 4.5, mix(pal::mist, pal::heather, 0.35), mix(pal::indigo, pal::heather, 0.25), 0.45, 90});
    paint_clouds(pl, {220, 600, 0.46, 300, 3.2, mix(mix(pal::mist, pal::amber, 0.2), pal::heather, 0.25),
                      mix(pal::indigo, pal::heather, 0.3), 0.6, 92});
    paint_moon(cr, 330, 190, 60);
    const Rgb haze = mix(mix(pal::mist, pal::heather, 0.5), pal::indigo, 0.2);
    far_range(pl, 610, {{200, 400, 50}, {900, 500, 70}, {1900, 300, 40}}, haze, 89);
    paint_mist(pl, {560, 660, pal::mist, 0.3, 460, 5, 0.55, 88});
    const Skyline far = make_skyline(kW, 650, {{1560, 320, 200}, {400, 400, 40}}, 12, 220, 94);
    paint_land(pl, far, {.crest = mix(pal::heather, pal::mist, 0.35), .body = mix(mix(pal::heather, pal::teal, 0.5), pal::indigo, 0.25),
                         .depth = 160, .patch = pal::heather, .patch_amount = 0.4, .texture = 0.07, .haze = haze, .haze_amount = 0.2,
                         .rim = mix(pal::gold_light, pal::mist, 0.4), .rim_amount = 0.4, .seed = 95});
    brush_land(pl, far, moor_strokes(200, 700, 24, 0.3, 950));
    // the road winding up the castle hill from the foot of the picture
    const double gate = sky_at(far, 1560) + 40;
    const Strip rd = make_strip({{1560, gate}, {1500, 520}, {1640, 590}, {1520, 680}, {1650, 790}, {1600, 900}, {1660, 1110}},
                                {10, 16, 24, 36, 56, 84, 120});
    road(pl, rd, 480, kH, 0.3, 951);
    castle(cr, 1560, gate, 0.95, mix(pal::stone, pal::heather, 0.3), mix(pal::heather, pal::indigo, 0.35), 1.0, 0.15);
    // A glow above the keep. The mote trail below ends at the same point, so pages seem to stream
    // into it.
    glow(cr, 1560, sky_at(far, 1560) - 230, 220, pal::gold_light, 0.45);
    mote_trail(cr, {250, 420}, {600, 100}, {1200, 80}, {1560, sky_at(far, 1560) - 230}, 120, 5, 96);
    Dice pd(97);
    for (int i = 0; i < 9; ++i) {
        // t runs from 0.08 to 0.88, spreading nine pages from about column 364 to 1404 along an
        // arc that peaks mid-way.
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
    brush_land(pl, near, moor_strokes(220, 1300, 36, 0, 1000));
    cairo_save(cr);
    land_path(cr, near, 0, kW);
    cairo_clip(cr);
    road(pl, rd, 480, kH, 0.3, 951);
    cairo_restore(cr);
    grass_crest(pl, near, 0, kW, 9, 22, mix(pal::indigo, pal::moor, 0.35), 1001);
    oak(cr, 230, sky_at(near, 230) + 12, 320, 101, pal::mist, 0.0);
    standing_stone(cr, 1800, sky_at(near, 1800) + 20, 70, 170, -0.05, pal::mist, 0.05);
    heather_bed(pl, near, 0, 560, 30, kH + 20, 14, 120, 1002);
    heather_bed(pl, near, 1360, kW, 30, kH + 20, 14, 120, 1003);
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
        // The gradient's inner circle is up and left, its outer circle centred on the scroll with
        // radius 520, so the parchment darkens only towards the edges.
        Pattern p(cairo_pattern_create_radial(sx0 + 200, sy0 + 150, 20, 960, 456, 520));
        add_stop(p.get(), 0, mix(pal::parchment, kWhite, 0.25));
        add_stop(p.get(), 0.75, pal::parchment);
        add_stop(p.get(), 1, pal::parchment_deep);
        cairo_set_source(cr, p.get());
        cairo_fill_preserve(cr);
    }
    cairo_save(cr);
    // As on the page sheet, the clipped 30 px stroke darkens a 15 px rim just inside the edge.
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
    // Rods 6 px outside the scroll's top and bottom, each 60 px wider than it, with knobs 38 px
    // beyond each side.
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
    // A dawn sky: indigo at the top, warming through heather to amber near the horizon, with a
    // broad gold glow centred on it.
    paint_sky(pl,
              {{0, pal::indigo},
               {300, mix(pal::indigo, pal::heather, 0.6)},
               {520, mix(pal::heather, pal::ember, 0.45)},
               {640, mix(pal::amber, pal::parchment, 0.4)}},
              {{960, 640, 700, 200, mix(pal::amber, pal::gold_light, 0.5), 0.5}, {960, 300, 400, 300, pal::mist, 0.1}}, 111);
    paint_clouds(pl, {120, 520, 0.45, 300, 3.5, mix(pal::amber, pal::parchment, 0.4), mix(pal::heather, pal::ember, 0.3), 0.65, 112});
    // Only 120 stars, in the top 260 rows, where the sky is still dark.
    paint_stars(pl, 120, 260, 113);
    const Skyline back = make_skyline(kW, 610, {{300, 400, 60}, {1500, 500, 50}}, 10, 260, 109);
    paint_land(pl, back, {.crest = mix(mix(pal::heather, pal::amber, 0.3), pal::mist, 0.3), .body = mix(pal::heather, pal::teal, 0.35),
                          .depth = 140, .texture = 0.04, .haze = mix(pal::parchment, pal::heather, 0.5), .haze_amount = 0.35,
                          .rim = pal::gold_light, .rim_amount = 0.5, .seed = 110});
    paint_mist(pl, {560, 660, mix(pal::parchment, pal::mist, 0.5), 0.35, 460, 5, 0.55, 108});
    const Skyline far = make_skyline(kW, 640, {{960, 420, 190}, {200, 300, 50}, {1750, 300, 60}}, 10, 220, 114);
    paint_land(pl, far, {.crest = mix(pal::heather, pal::amber, 0.25), .body = mix(pal::heather, pal::teal, 0.4), .depth = 160,
                         .patch = pal::heather, .patch_amount = 0.4, .texture = 0.07, .haze = mix(pal::parchment, pal::heather, 0.4),
                         .haze_amount = 0.2, .rim = pal::gold_light, .rim_amount = 0.6, .seed = 115});
    brush_land(pl, far, {.lit = mix(pal::amber, pal::moor, 0.4), .dark = mix(pal::heather, pal::indigo, 0.4), .reach = 200,
                         .per_1000 = 800, .len = 24, .width = 3, .alpha = 0.3, .seed = 1150});
    // The castle stands 40 px down from the crest in the middle of the plate.
    const double ctop = sky_at(far, 960) + 40;
    // the road from the castle gate down to the green and away past it
    const Strip rd = make_strip({{960, ctop}, {1010, 560}, {905, 640}, {1060, 720}, {1320, 800}, {1520, 900}, {1640, 1110}},
                                {12, 18, 28, 44, 64, 90, 130});
    road(pl, rd, 450, kH, 0.1, 1151);
    // the book's light rising from the castle
    {
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
        // The beam rises from 240 px above the castle's foot to the top of the plate, fading to
        // nothing. ADD makes it brighten the sky and clouds behind.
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
    brush_land(pl, green, {.lit = mix(pal::amber, pal::moor, 0.45), .dark = mix(pal::indigo, pal::teal, 0.5), .reach = 300,
                           .per_1000 = 1300, .len = 34, .width = 4, .alpha = 0.3, .seed = 1180});
    cairo_save(cr);
    land_path(cr, green, 0, kW);
    cairo_clip(cr);
    // The road is redrawn through the green's clip so it runs in front of the green.
    road(pl, rd, 450, kH, 0.1, 1151);
    cairo_restore(cr);
    grass_crest(pl, green, 0, kW, 10, 20, mix(pal::indigo, pal::moor, 0.4), 1181);
    cottage(cr, 130, sky_at(green, 200) + 40, 200, 150, -8, mix(pal::ember, pal::ink, 0.3), 119);
    cottage(cr, 1620, sky_at(green, 1700) + 40, 210, 160, 10, mix(pal::heather, pal::ink, 0.2), 120);
    // lantern strings across the green
    for (int s = 0; s < 2; ++s) {
        // Two strings, left and right of the fire, each sagging 90 px and ending 10 px higher than
        // it starts.
        const double x0 = s ? 1000 : 330, x1 = s ? 1620 : 930, y0 = s ? 560 : 580, sag = 90;
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, x0 + (x1 - x0) / 3, y0 + sag, x0 + 2 * (x1 - x0) / 3, y0 + sag, x1, y0 - 10);
        ink(cr, 2.5, 0.8);
        // Seven lanterns at t 1/8 to 7/8 on the same cubic as the string, each hung 12 px below
        // it.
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
    // Three flames, each smaller and lighter than the last, drawn one over another.
    for (int k = 0; k < 3; ++k) {
        const double w = 70 - k * 18, h = 150 - k * 35;
        cairo_move_to(cr, fx - w, fy);
        cairo_curve_to(cr, fx - w, fy - h * 0.5, fx - w * 0.2, fy - h * 0.6, fx, fy - h);
        cairo_curve_to(cr, fx + w * 0.3, fy - h * 0.6, fx + w, fy - h * 0.4, fx + w, fy);
        cairo_close_path(cr);
        const Rgb fc[] = {pal::ember, pal::amber, mix(pal::gold_light, kWhite, 0.5)};
        set_colour(cr, fc[k]);
        cairo_fill_preserve(cr);
        // Only the outer flame is inked. The others clear the path fill_preserve left behind.
        if (k == 0) ink(cr, 2.5, 0.7);
        else cairo_new_path(cr);
    }
    // Two crossed logs, inked 16 wide and then drawn 11 wide in wood colour.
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
    // Nine fairies scattered over the green and the lantern strings.
    for (int i = 0; i < 9; ++i) fairy(cr, fd.range(520, 1400), fd.range(500, 700), fd.range(12, 22));
    heather_bed(pl, green, 0, 470, 120, kH + 20, 10, 120, 1182);
    heather_bed(pl, green, 1560, kW, 160, kH + 20, 10, 120, 1183);
    paint_mist(pl, {900, kH + 40, mix(pal::mist, pal::indigo, 0.4), 0.25, 320, 3, 0.55, 122});
    finish(pl, 0.4, 0.55, 123);
}

}  // namespace

ProcGroup story_pictures()
{
    // Single plates ask for one frame of kW. Each panorama asks for two frames of kHalf, and
    // make_plate places frame index 1 at column 1921. The logo uses its own 1000 by 380 size.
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
