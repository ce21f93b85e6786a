// The tile puzzle: the three loose pages of the Moonvellum that the player puts back
// together, the frame drawn over every tile, the shadow under a lifted tile, and the
// surfaces the pages are found lying on.
//
// A page is a square picture that the game cuts into a grid of square tiles (4 x 4 of
// 228 px, 5 x 5 of 182, 6 x 6 of 152), shuffles and turns. The player has to tell every
// tile from every other and see which way up it goes, so a page is a busy storybook
// plate: a dusk sky with the moon in one corner and things flying in it, land that
// changes from place to place, figures, and an illuminated border. The border's four
// sides carry flowers of four colours (amber along the top, heather down the right, red
// berries along the foot, blue bells down the left) and its four corners four emblems
// (moon, star, oak leaf, book), so an edge tile tells its side and a corner tile its
// corner, and both tell which way is up.
//
// The frame lies over a tile, centred on it: a bevel no wider than 8 % of the tile,
// light along the top and left, dark along the bottom and right, a fine ink line round
// the outside, and nothing in the middle. The shadow is a soft dark rounded square,
// 20 px bigger than the tile on every side, about half black in the middle.
//
// The backgrounds lie round the board (912 x 912, centred on the 1920 x 1080 screen):
// under the board the surface is calm and darker, the things that tell the place stand
// at the left and right, and the bottom right corner stays quiet for the two buttons.
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "image.h"
#include "figure.h"
#include "paint.h"
#include "procedural.h"
#include "scene_noise.h"

namespace bake {

namespace {

constexpr double kPi = 3.14159265358979323846;
const Rgb kWhite{1, 1, 1};
// Screen size the backgrounds are painted at; light_background combines it with kBoard to find
// where the board sits on it.
constexpr int kScreenW = 1920, kScreenH = 1080;
constexpr int kBoard = 912;      // the board's side on the screen
// clip_picture and paint_border both measure from this margin, and the picture's clip reaches 2 px
// into it so the main gold rule covers the join.
constexpr double kBorder = 40;   // the page's illuminated margin

// ---------------------------------------------------------------------------
// Pixels. A page is painted on the frame's own surface; these passes write into it
// directly where cairo's shapes would be too even (sky, land, mist, parchment).

class Canvas {
public:
    // Takes its size from the frame, not from the surface, so the frame must describe the surface
    // cr draws on; each clips every box to this size.
    Canvas(cairo_t* cr, const Frame& f) : cr_(cr), w_(f.w), h_(f.h) {}

    cairo_t* cr() const { return cr_; }
    int w() const { return w_; }
    int h() const { return h_; }

    // fn(x, y, pixel&) over the box [x0, x1) x [y0, y1), clipped to the page.
    template <typename Fn>
    void each(int x0, int y0, int x1, int y1, Fn&& fn) {
        // Pixels are written straight into cairo's target surface. The flush first makes every
        // shape drawn so far land in the pixel data, and the mark_dirty at the end makes cairo
        // reread the pixels before it draws again; without either, strokes and pixel writes would
        // lose or overwrite each other.
        cairo_surface_t* s = cairo_get_target(cr_);
        cairo_surface_flush(s);
        unsigned char* data = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        // The box is clipped to the page; a box wholly outside it leaves the loops empty, so fn is
        // never called.
        x0 = std::max(0, x0), y0 = std::max(0, y0), x1 = std::min(w_, x1), y1 = std::min(h_, y1);
        for (int y = y0; y < y1; ++y) {
            // Each pixel is one 32-bit word, as on an ARGB32 image surface; the stride is in
            // bytes, so the row offset is taken before the cast to words.
            auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            for (int x = x0; x < x1; ++x) fn(x, y, row[x]);
        }
        cairo_surface_mark_dirty(s);
    }

private:
    cairo_t* cr_;
    int w_, h_;
};

// `c` laid over an opaque pixel at opacity `a`.
void blend(std::uint32_t& px, Rgb c, double a) {
    // A zero or negative opacity leaves the pixel as it was.
    if (a <= 0) return;
    // The pixel's alpha byte is forced to opaque before its colour is read, and the result is
    // always written with full alpha; an opacity above 1 is clamped, so the pixel is simply
    // replaced by c.
    px = pack(mix(colour_of(px | 0xFF000000u), c, std::min(a, 1.0)), 1.0);
}

// One colour stop of a vertical ramp; y is a page row in pixels.
struct Stop {
    double y;
    Rgb c;
};

// The stops must be in increasing y. Above the first stop or below the last the end colour holds;
// between stops i and i + 1 the two colours are eased by smooth over that interval, e.g. stops at
// 200 and 380 with y = 290 blend at smooth(200, 380, 290).
Rgb ramp(const std::vector<Stop>& stops, double y) {
    if (y <= stops.front().y) return stops.front().c;
    for (std::size_t i = 0; i + 1 < stops.size(); ++i)
        if (y <= stops[i + 1].y) return mix(stops[i].c, stops[i + 1].c, smooth(stops[i].y, stops[i + 1].y, y));
    return stops.back().c;
}

// A patch of warm or cool light in the sky, fading as a Gaussian.
struct Haze {
    // Centre (x, y) and radii rx, ry of the patch in pixels; k scales how much of c is added at
    // the centre.
    double x, y, rx, ry;
    Rgb c;
    double k;
};

// Fills rows 0 to y1 across the page: the stop ramp by row, every haze added on top, then a broad
// cloud2 mottle and a fine speck, both as brightness factors. Every pixel in those rows is
// overwritten opaque, so this must run before anything else is drawn there.
void paint_sky(Canvas& cv, const std::vector<Stop>& stops, const std::vector<Haze>& hazes, int y1, std::uint32_t seed) {
    cv.each(0, 0, cv.w(), y1, [&](int x, int y, std::uint32_t& px) {
        Rgb c = ramp(stops, y);
        for (const Haze& g : hazes) {
            const double dx = (x - g.x) / g.rx, dy = (y - g.y) / g.ry;
            const double d2 = dx * dx + dy * dy;
            // Beyond d2 = 6 the Gaussian term is exp(-9.6), under 0.0001, so the haze is skipped
            // there and the exp is saved.
            if (d2 < 6) c = added(c, g.c, g.k * std::exp(-d2 * 1.6));
        }
        const double n = cloud2(x, y, 180, seed, 2.5) - 0.5;
        // Subtracting 0.5 centres the mottle, so it darkens and lightens around the ramp colour
        // instead of only brightening it; the speck adds a further 3 % grain.
        px = pack(scaled(c, 1.0 + n * 0.16 + (speck(x, y, seed) - 0.5) * 0.03), 1.0);
    });
}

// The top edge of a band of land, for every column.
using Skyline = std::vector<double>;
// A raised bump of a skyline: its centre x, its half-width half, and how many px it lifts the edge
// at its centre.
struct Hump {
    double x, half, height;
};

// Builds w + 1 tops, one for each column 0 to w inclusive. Each column starts at base and is
// lifted (y falls, since y grows downward) by every hump it lies within, then roughened by two
// noise octaves.
Skyline make_skyline(int w, double base, const std::vector<Hump>& humps, double rough, double scale,
                     std::uint32_t seed) {
    Skyline top(static_cast<std::size_t>(w) + 1);
    for (int x = 0; x <= w; ++x) {
        double y = base;
        for (const Hump& h : humps) {
            const double t = (x - h.x) / h.half;
            // The bump (1 - t²)² is 1 at the centre and falls to 0 with zero slope at |t| = 1, so
            // humps meet the base without a kink; e.g. hump {760, 190, 90} lifts x = 855 (t = 0.5)
            // by 90 × 0.5625 ≈ 51 px.
            if (std::fabs(t) < 1) y -= h.height * (1 - t * t) * (1 - t * t);
        }
        // A broad wobble weighted by rough at the given scale, plus a fine one of weight 1.6 at
        // scale 8; the seed also picks the noise row sampled, so skylines with different seeds
        // don't share a profile.
        y += rough * (cloud(x, 0.37 * seed, scale, seed) - 0.5) * 2 + 1.6 * (cloud(x, 9.0 + seed, 8, seed + 5) - 0.5);
        top[static_cast<std::size_t>(x)] = y;
    }
    return top;
}

// Clamps x into the skyline's columns, so lookups past either edge (paint_land's x ± 24 slope test
// does this at the page sides) read the end column rather than leaving the array.
double top_at(const Skyline& s, double x) {
    return s[static_cast<std::size_t>(std::clamp(static_cast<int>(x), 0, static_cast<int>(s.size()) - 1))];
}

// How paint_land colours a band: the crest colour at its edge easing to the body colour over depth
// px, optional drifts of patch with weight patch_k, the texture strength, and an overall mix
// towards haze with weight haze_k. The pages fill it positionally in this field order.
struct Land {
    Rgb crest, body;
    double depth = 160;   // px from the crest to the full body colour
    Rgb patch{};          // heather (or moss) in drifts
    double patch_k = 0;
    double texture = 0.12;
    Rgb haze{};
    double haze_k = 0;
    std::uint32_t seed = 1;
};

// Paints the band below the skyline over what is already on the page; rows above the crest keep
// their pixels, so bands are painted far to near and each nearer band hides the lower part of
// those behind it.
void paint_land(Canvas& cv, const Skyline& top, const Land& l, int y1) {
    cv.each(0, 0, cv.w(), y1, [&](int x, int y, std::uint32_t& px) {
        // d is the row's distance below the crest, measured at the pixel's centre.
        const double d = y + 0.5 - top_at(top, x);
        // cover gives a one-pixel soft edge: a pixel whose centre lies exactly on the crest (d =
        // 0) is half covered, one 0.5 px above is skipped, one 0.5 px below is fully covered.
        const double cover = clamp01(d + 0.5);
        if (cover <= 0) return;
        Rgb c = mix(l.crest, l.body, smooth(0, l.depth, d));
        if (l.patch_k > 0) {
            // Drifts appear where a low-frequency noise passes a threshold window; sampling it at
            // double y makes the drifts long and flat.
            const double pm = smooth(0.45, 0.68, cloud2(x, y * 2.0, 120, l.seed + 3, 1.4)) * l.patch_k;
            // Below this weight a drift would not show, so the two further noise lookups are
            // skipped.
            if (pm > 0.002) {
                // Inside a drift a fine bloom noise picks between the patch colour darkened to 70
                // % and the patch colour lightened towards white.
                const double bloom = cloud2(x, y * 1.5, 14, l.seed + 5, 1.2) + (speck(x, y, l.seed + 1) - 0.5) * 0.3;
                c = mix(c, mix(scaled(l.patch, 0.7), mix(l.patch, kWhite, 0.12), smooth(0.38, 0.7, bloom)), pm);
            }
        }
        // The crest's slope across 48 px is positive where the ground rises to the right, so that
        // face leans towards the upper-left light and is brightened; the effect is capped at ±28 %
        // and fades with depth, to 37 % of itself 100 px below the crest.
        const double slope = (top_at(top, x - 24) - top_at(top, x + 24)) / 48.0;
        const double lit = std::clamp(slope * 3, -1.0, 1.0) * 0.28 * std::exp(-d / 100.0);
        // The marks brighten and darken evenly about zero, the tussock term only darkens, and both
        // are scaled by texture together with the speck.
        const double marks = cloud(x, y * 1.3, 22, l.seed + 9, 3.0) - 0.5;
        const double tuss = smooth(0.55, 0.8, cloud(x, y * 1.8, 10, l.seed + 13, 1.5));
        c = scaled(c, 1.0 + lit + l.texture * (marks * 2.4 - tuss * 0.9 + (speck(x, y, l.seed) - 0.5) * 0.45));
        // A pale rim over the top 4 px of the band, strongest right at the crest.
        if (d < 4) c = mix(c, mix(l.crest, kWhite, 0.25), 0.35 * (1 - d / 4));
        // Haze is mixed in last, so it also tones down the lighting and texture above.
        if (l.haze_k > 0) c = mix(c, l.haze, l.haze_k);
        blend(px, c, cover);
    });
}

// A band of drifting mist between rows y0 and y1; cover shifts how much of the noise passes, alpha
// caps its opacity. The pages fill it as {y0, y1, c, alpha, scale, cover, seed}.
struct Mist {
    double y0, y1;
    Rgb c;
    double alpha;
    double scale = 260, cover = 0.55;
    std::uint32_t seed = 1;
};

void paint_mist(Canvas& cv, const Mist& m) {
    // mid and half map the band onto v from -1 to 1; the Gaussian exp(-2.2 v²) is 1 in the middle
    // and about 0.11 at the band's ends.
    const double mid = (m.y0 + m.y1) / 2, half = (m.y1 - m.y0) / 2;
    cv.each(0, static_cast<int>(m.y0), cv.w(), static_cast<int>(m.y1), [&](int x, int y, std::uint32_t& px) {
        const double v = (y - mid) / half;
        // A larger cover moves the threshold window lower, so more noise passes; with cover 0.55
        // the window runs from 0.30 to 0.75.
        const double a = smooth(1 - m.cover - 0.15, 1 - m.cover + 0.3, cloud2(x, y, m.scale, m.seed, 3.5)) *
                         std::exp(-v * v * 2.2) * m.alpha;
        blend(px, m.c, a);
    });
}

// Corners darker and the paper's tooth over everything.
void finish(Canvas& cv, double vignette, double tooth, std::uint32_t seed, double cx, double cy, double rx, double ry) {
    // Scales every pixel by the vignette and the paper noise, keeping it opaque. The vignette
    // begins at normalised radius² 0.3 and is full by 1.6; with the pages' rx = ry = 0.62 S a
    // corner lies at radius² ≈ 5.2, so it gets the whole vignette (0.35 leaves 65 % brightness).
    // The margin is darkened too, which is why the pages paint the border after this.
    cv.each(0, 0, cv.w(), cv.h(), [&](int x, int y, std::uint32_t& px) {
        const double vx = (x - cx) / rx, vy = (y - cy) / ry;
        const double v = 1.0 - vignette * smooth(0.3, 1.6, vx * vx + vy * vy);
        // Broad paper noise and a pixel speck, both centred on zero, scaled by tooth.
        const double paper = (cloud(x, y, 80, seed + 77) - 0.5) * 0.7 + (speck(x, y, seed + 3) - 0.5);
        px = pack(scaled(colour_of(px | 0xFF000000u), v * (1.0 + tooth * paper)), 1.0);
    });
}

// ---------------------------------------------------------------------------
// Drawing.

void ink(cairo_t* cr, double width, double alpha = 0.9, bool keep = false) {
    // Strokes the current path in ink with round joins and caps. With keep the path survives,
    // which is how this file outlines a line: a wide ink stroke kept, then the same path stroked
    // narrower in its own colour, leaving an ink rim half the width difference wide on each side.
    set_colour(cr, pal::ink, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (keep) cairo_stroke_preserve(cr);
    else cairo_stroke(cr);
}

// The current path filled with light from the upper left: `lit` at (x0, y0), `dark` at
// (x1, y1); the path is kept for the ink.
void fill_lit(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb lit, Rgb dark) {
    // Fills with a linear gradient along (x0, y0) → (x1, y1) and keeps the path for the ink;
    // callers passing equal y values (often 0, 0) get a purely side-to-side shading.
    Pattern p(cairo_pattern_create_linear(x0, y0, x1, y1));
    add_stop(p.get(), 0.0, lit);
    add_stop(p.get(), 1.0, dark);
    cairo_set_source(cr, p.get());
    cairo_fill_preserve(cr);
}

// The current path filled as a round body of radius r about (cx, cy), lit from the upper
// left; the path is kept.
void fill_round(cairo_t* cr, double cx, double cy, double r, Rgb light, Rgb base, Rgb dark) {
    // The inner circle sits up and left of the centre, so the highlight falls on the upper left;
    // the outer circle reaches 1.25 r, so the dark stop lies just beyond the body's edge.
    Pattern p(cairo_pattern_create_radial(cx - 0.45 * r, cy - 0.5 * r, r * 0.05, cx - 0.1 * r, cy - 0.1 * r, r * 1.25));
    add_stop(p.get(), 0.0, light);
    add_stop(p.get(), 0.5, base);
    add_stop(p.get(), 1.0, dark);
    cairo_set_source(cr, p.get());
    cairo_fill_preserve(cr);
}

// Adds a closed ellipse as a new sub-path. The path is built under the scaled transform and the
// restore puts the transform back, so the shape keeps its proportions while later strokes are not
// stretched by the scale.
void ellipse(cairo_t* cr, double x, double y, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    // A new sub-path, so the arc is not joined by a line from the path's previous point.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void glow(cairo_t* cr, double x, double y, double r, Rgb c, double strength) {
    // The file's standard glow; the four numbers are passed to soft_glow as they stand.
    soft_glow(cr, x, y, r, c, strength, {0.22, 0.5, 0.55, 0.14});
}

// The house shadow of `shape`, cast down-right; only the box (x0, y0, w, h) round the
// shape is blurred.
void cast_shadow(cairo_t* cr, double x0, double y0, double w, double h, const PathFn& shape, double dx = 6,
                 double dy = 6, int radius = 6, double opacity = 0.4) {
    // Margin round the box so the blur has room to spread without being cut off at the small
    // surface's edge: radius 6 gives 26 px on each side.
    const int m = radius * 3 + 8;
    Surface s = make_surface(static_cast<int>(w) + 2 * m, static_cast<int>(h) + 2 * m, true);
    {
        // This block closes the drawing context's scope before blur works on the surface's pixels.
        Cairo c = make_cairo(s.get());
        // Maps the box's top-left corner to (m, m) and adds the offset, so the shape lands where
        // its shadow should fall within the small surface.
        cairo_translate(c.get(), -x0 + m + dx, -y0 + m + dy);
        // Only the parts of the shape inside the box widened by the margin reach the surface;
        // anything beyond is cut from the shadow.
        shape(c.get());
        cairo_set_source_rgb(c.get(), 0, 0, 0);
        cairo_fill(c.get());
    }
    blur(s.get(), radius);
    cairo_save(cr);
    // Painted back at the box's corner less the margin, which undoes the translate except for the
    // offset. The source is placed in the caller's user space, so under a scaled, flipped or
    // turned transform the shadow is scaled, flipped or turned with it.
    cairo_set_source_surface(cr, s.get(), x0 - m, y0 - m);
    // opacity scales the whole blurred mask, e.g. 0.4 of black where it is densest.
    cairo_paint_with_alpha(cr, opacity);
    cairo_restore(cr);
}

// A leaf (or a blade, a petal) from `root` to `tip`, `w` wide, bent by `bend`.
void leaf(cairo_t* cr, Pt root, Pt tip, double w, double bend = 0.2) {
    // n is the unit normal of the root–tip line; m is the midpoint pushed sideways by bend × len,
    // which bows the whole leaf to one side.
    const double dx = tip.x - root.x, dy = tip.y - root.y, len = std::hypot(dx, dy);
    const Pt n{-dy / len, dx / len};
    const Pt m{(root.x + tip.x) / 2 + n.x * len * bend, (root.y + tip.y) / 2 + n.y * len * bend};
    cairo_new_sub_path(cr);
    cairo_move_to(cr, root.x, root.y);
    // Out along one side and back along the other: the control points sit w, then 0.6 w, off the
    // bowed midline, so the leaf is widest near its middle and pointed at both ends.
    cairo_curve_to(cr, m.x + n.x * w, m.y + n.y * w, m.x + n.x * w * 0.6 + dx * 0.2, m.y + n.y * w * 0.6 + dy * 0.2,
                   tip.x, tip.y);
    cairo_curve_to(cr, m.x - n.x * w * 0.6 + dx * 0.2, m.y - n.y * w * 0.6 + dy * 0.2, m.x - n.x * w, m.y - n.y * w,
                   root.x, root.y);
    cairo_close_path(cr);
}

// ---------------------------------------------------------------------------
// The sky's things.

void paint_moon(cairo_t* cr, double x, double y, double r) {
    // The two glows come first so the moon's disc is painted over their centres.
    glow(cr, x, y, r * 5.5, mix(pal::mist, pal::amber, 0.3), 0.3);
    glow(cr, x, y, r * 2.2, mix(pal::mist, pal::gold_light, 0.3), 0.4);
    circle(cr, x, y, r);
    // A radial fill lit from the upper left, cooling towards mist and heather at the rim.
    Pattern p(cairo_pattern_create_radial(x - r * 0.35, y - r * 0.4, r * 0.1, x, y, r * 1.05));
    add_stop(p.get(), 0.0, rgb(0xFFF8E4));
    add_stop(p.get(), 0.6, mix(rgb(0xF6EBCB), pal::mist, 0.35));
    add_stop(p.get(), 1.0, mix(pal::mist, pal::heather, 0.3));
    cairo_set_source(cr, p.get());
    cairo_fill(cr);
    // Seas and craters.
    const double seas[][4] = {
        {-0.3, -0.2, 0.32, 0.22}, {0.25, 0.15, 0.28, 0.2}, {-0.05, 0.45, 0.2, 0.13}, {0.35, -0.4, 0.15, 0.11}};
    // Each sea is {dx, dy, rx, ry} as fractions of r, filled faintly so the disc shows through.
    for (const auto& s : seas) {
        ellipse(cr, x + s[0] * r, y + s[1] * r, s[2] * r, s[3] * r);
        set_colour(cr, mix(pal::stone, pal::heather, 0.3), 0.22);
        cairo_fill(cr);
    }
    // Each crater is {dx, dy, radius} as fractions of r, stroked as a faint ring at least 1 px
    // wide.
    for (const auto& c : {std::array<double, 3>{-0.5, 0.3, 0.09}, {0.1, -0.55, 0.07}, {0.55, 0.45, 0.08}}) {
        circle(cr, x + c[0] * r, y + c[1] * r, c[2] * r);
        set_colour(cr, mix(pal::stone, pal::heather, 0.3), 0.3);
        cairo_set_line_width(cr, std::max(1.0, r * 0.03));
        cairo_stroke(cr);
    }
    // The disc's outline comes last so the seas and craters never cover it.
    circle(cr, x, y, r);
    ink(cr, std::max(1.5, r * 0.04), 0.5);
}

// Stars in the box, brighter towards the top; `clear(x, y)` says where one may shine.
void paint_stars(cairo_t* cr, int count, double x0, double y0, double x1, double y1, std::uint32_t seed,
                 const std::function<bool(double, double)>& clear) {
    // Every star takes all four of its draws from d before the clear test, so the positions and
    // looks of the other stars stay the same whichever ones clear rejects.
    Dice d(seed);
    for (int i = 0; i < count; ++i) {
        // Raising the draw to the power 1.3 pulls t towards 0, so more stars fall near y0, the top
        // of the box.
        const double x = d.range(x0, x1), t = std::pow(d.next(), 1.3), y = y0 + t * (y1 - y0);
        const double big = d.next(), warm = d.next();
        if (!clear(x, y)) continue;
        // Brightness falls from full at the top to 40 % at the bottom of the box.
        const double fade = 1 - 0.6 * t;
        const Rgb c = mix(pal::mist, warm < 0.3 ? pal::amber : kWhite, 0.55);
        // Size classes by big: above 0.93 radius 2.6, above 0.7 radius 1.7, otherwise 1.1; only
        // stars with big above 0.9 also get a glint.
        const double r = big > 0.93 ? 2.6 : big > 0.7 ? 1.7 : 1.1;
        soft_glow(cr, x, y, r * 3, c, 0.9 * fade, {0.3, 0.55, 0.6, 0.12});
        if (big > 0.9) {
            cairo_new_path(cr);
            glint_path(cr, x, y, r * 4, r * 4, r * 0.5, 0.3);
            set_colour(cr, mix(pal::gold_light, kWhite, 0.6), 0.85 * fade);
            cairo_fill(cr);
        }
    }
}

// A storybook cloud: a row of round lumps on a flatter foot, lit on top.
void paint_cloud(cairo_t* cr, double x, double y, double w, double h, std::uint32_t seed, Rgb lit, Rgb shade,
                 double alpha = 1.0) {
    // The lumps' count, sizes and places all come from d, so the seed fixes the cloud's shape.
    Dice d(seed);
    const int n = 4 + d.below(3);
    std::vector<std::array<double, 3>> lumps;
    for (int i = 0; i < n; ++i) {
        const double t = (i + 0.5) / n;
        // sin(t π) makes the middle lumps the biggest: with h = 62 a middle lump has a radius of
        // about 0.7 h ≈ 43 px before the ±15 % jitter.
        const double r = h * (0.35 + 0.35 * std::sin(t * kPi)) * d.range(0.85, 1.15);
        // Lumps spread over the middle 84 % of the width and are raised by part of their radius,
        // so their lower edges meet the flat foot.
        lumps.push_back({x + w * (0.08 + 0.84 * t), y + h * 0.62 - r * 0.55, r});
    }
    const PathFn shape = [&](cairo_t* c) {
        for (const auto& l : lumps) circle(c, l[0], l[1], l[2]);
        rounded_rect(c, x, y + h * 0.45, w, h * 0.5, h * 0.25);
    };
    // Drawn as a group so alpha fades the finished cloud as one piece, not each overlapping lump
    // by itself.
    cairo_push_group(cr);
    cairo_new_path(cr);
    shape(cr);
    // The union of circles is stroked first and filled afterwards, so the fill hides the ink
    // wherever lumps overlap and only the outer half of the stroke remains as the outline.
    ink(cr, 4.0, 0.75);
    Pattern g(cairo_pattern_create_linear(x, y - h * 0.2, x + w * 0.3, y + h));
    add_stop(g.get(), 0.0, lit);
    add_stop(g.get(), 1.0, shade);
    fill_with(cr, shape, g.get());
    // Curls of shade under the lumps.
    for (std::size_t i = 1; i < lumps.size(); ++i) {
        const auto& l = lumps[i];
        cairo_new_path(cr);
        cairo_arc(cr, l[0], l[1], l[2] * 0.8, kPi * 0.55, kPi * 0.95);
        ink(cr, 1.6, 0.35);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

// A parchment page flying, turned by `angle`, its lines of writing showing.
void flying_page(cairo_t* cr, double x, double y, double size, double angle, double bend) {
    // The glow is drawn before the transform, in page coordinates, centred on the sheet.
    glow(cr, x, y, size * 1.3, pal::gold_light, 0.28);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    const double w = size, h = size * 1.25;
    auto sheet = [&](cairo_t* c) {
        cairo_move_to(c, -w / 2, -h / 2);
        // The top and bottom edges are cubics bowed by bend × h, which gives the sheet its wave.
        cairo_curve_to(c, -w * 0.1, -h / 2 - bend * h, w * 0.2, -h / 2 + bend * h, w / 2, -h / 2);
        cairo_line_to(c, w / 2, h / 2);
        cairo_curve_to(c, w * 0.2, h / 2 + bend * h, -w * 0.1, h / 2 - bend * h, -w / 2, h / 2);
        cairo_close_path(c);
    };
    sheet(cr);
    fill_lit(cr, -w / 2, -h / 2, w / 2, h / 2, mix(pal::parchment, kWhite, 0.4), pal::parchment_shadow);
    ink(cr, std::max(1.2, size * 0.05));
    cairo_new_path(cr);
    // Four lines of writing across the sheet, each slanting with the bend; the last stops short.
    for (int i = 0; i < 4; ++i) {
        const double ly = -h * 0.28 + i * h * 0.17;
        cairo_move_to(cr, -w * 0.3, ly);
        cairo_line_to(cr, w * (i == 3 ? 0.05 : 0.3), ly + bend * h * 0.3);
    }
    set_colour(cr, pal::ink, 0.5);
    cairo_set_line_width(cr, std::max(0.8, size * 0.035));
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A bat flapping across the sky (a flat dark shape, seen from below).
void bat(cairo_t* cr, double x, double y, double s, double tilt) {
    // The bat is a fixed shape about 32 units wide centred on (x, y), scaled by s and turned by
    // tilt.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, tilt);
    cairo_scale(cr, s, s);
    cairo_move_to(cr, 0, -2);
    cairo_curve_to(cr, -4, -8, -10, -9, -16, -6);
    cairo_curve_to(cr, -13, -3, -12, 0, -13, 3);
    cairo_curve_to(cr, -10, 1, -8, 2, -6, 4);
    cairo_curve_to(cr, -4, 2, -2, 3, 0, 5);
    cairo_curve_to(cr, 2, 3, 4, 2, 6, 4);
    cairo_curve_to(cr, 8, 2, 10, 1, 13, 3);
    cairo_curve_to(cr, 12, 0, 13, -3, 16, -6);
    cairo_curve_to(cr, 10, -9, 4, -8, 0, -2);
    cairo_close_path(cr);
    set_colour(cr, mix(pal::indigo, pal::ink, 0.6));
    cairo_fill(cr);
    // The ears, a small zig-zag above the body, filled in the colour still set.
    cairo_move_to(cr, -1.5, -3);
    cairo_line_to(cr, -2.5, -6);
    cairo_line_to(cr, 0, -4);
    cairo_line_to(cr, 2.5, -6);
    cairo_line_to(cr, 1.5, -3);
    cairo_fill(cr);
    cairo_restore(cr);
}

// ---------------------------------------------------------------------------
// Buildings.

// A lit window: warm glass behind crossed bars in a dark frame, with its glow.
void window(cairo_t* cr, double x, double y, double w, double h, double light = 1.0, bool arched = true) {
    // The glow is sized from the larger side and dimmed with light.
    glow(cr, x + w / 2, y + h / 2, std::max(w, h) * 1.8, pal::amber, 0.32 * light);
    cairo_new_path(cr);
    // An arched window: straight sides up to w/2 below the top, then the arc from angle π to 2π,
    // which passes over the top because y grows downward.
    if (arched) {
        cairo_move_to(cr, x, y + h);
        cairo_line_to(cr, x, y + w / 2);
        cairo_arc(cr, x + w / 2, y + w / 2, w / 2, kPi, 2 * kPi);
        cairo_line_to(cr, x + w, y + h);
        cairo_close_path(cr);
    } else {
        cairo_rectangle(cr, x, y, w, h);
    }
    // The glass's stops fade towards indigo as light drops: at light 1 the glass is full gold and
    // amber, at 0 the centre and middle stops are wholly indigo and the edge mostly so.
    Pattern p(cairo_pattern_create_radial(x + w * 0.4, y + h * 0.4, 1, x + w / 2, y + h / 2, h * 0.8));
    add_stop(p.get(), 0.0, mix(mix(pal::gold_light, kWhite, 0.3), pal::indigo, 1 - light));
    add_stop(p.get(), 0.6, mix(pal::amber, pal::indigo, 1 - light));
    add_stop(p.get(), 1.0, mix(pal::ember, pal::indigo, (1 - light) * 0.8));
    cairo_set_source(cr, p.get());
    cairo_fill_preserve(cr);
    // The frame is inked in proportion to the width, then the two bars: one down the middle, one
    // across at 55 % of the height.
    ink(cr, std::max(1.4, w * 0.11));
    cairo_move_to(cr, x + w / 2, y + 1);
    cairo_line_to(cr, x + w / 2, y + h);
    cairo_move_to(cr, x, y + h * 0.55);
    cairo_line_to(cr, x + w, y + h * 0.55);
    ink(cr, std::max(1.0, w * 0.07), 0.85);
}

// The measures of one crooked house; the pages fill it positionally in field order.
struct House {
    double x, base;   // left foot of the front wall, and the ground row
    double w, h;      // the front wall, up to the eaves
    double lean;      // px the top of the wall leans right (left when negative)
    double gable;     // height of the gable over the eaves
    double side;      // width of the side wall showing on the right, in shade
    // trim paints the shutters and, on timbered houses, the beams.
    Rgb wall, roof, trim;
    int rows;   // rows of windows in the wall
    bool timber;
    std::uint32_t seed;
    double haze = 0;   // how far towards the evening mist
};

// A crooked house with its gable to the front: a leaning wall, a sagging roof of
// shingles, a chimney, lit windows and a door.
void paint_house(cairo_t* cr, const Frame& f, const House& hs) {
    // Draws from d, in order: the gable's crook, the chimney's place, the smoke's jitter, then for
    // each window its shutters, light and arch; a draw inserted anywhere changes everything drawn
    // from d after it.
    Dice d(hs.seed);
    // hz mixes a colour towards the evening haze by hs.haze; haze 0 leaves it as it is.
    const Rgb haze = mix(pal::heather, pal::mist, 0.45);
    auto hz = [&](Rgb c) { return mix(c, haze, hs.haze); };
    // Every fixed size here is given for a 160 px wall and scaled by s; e.g. w = 200 makes s =
    // 1.25, so the eaves overhang by 15 px.
    const double s = hs.w / 160.0;
    // The gable's apex moves by up to 12 % of the width either way.
    const double crook = d.range(-0.12, 0.12) * hs.w;
    // FL, FR are the front corners on the ground and TL, TR at the eaves, shifted right by lean at
    // the top; A is the apex, leaning 1.3 × lean. Adding back (side px right and 30 % of that up)
    // gives the side wall's far corners BR, BT and the far apex BA.
    const Pt FL{hs.x, hs.base}, FR{hs.x + hs.w, hs.base};
    const Pt TL{hs.x + hs.lean, hs.base - hs.h}, TR{hs.x + hs.w + hs.lean, hs.base - hs.h};
    const Pt A{hs.x + hs.lean * 1.3 + hs.w / 2 + crook, hs.base - hs.h - hs.gable};
    const Pt back{hs.side, -hs.side * 0.3};
    const Pt BR{FR.x + back.x, FR.y + back.y}, BT{TR.x + back.x, TR.y + back.y}, BA{A.x + back.x, A.y + back.y};
    const double over = 12 * s;
    // Ink thins and fades with haze so farther houses read lighter: at haze 0.4 the alpha is 0.9 ×
    // 0.76 ≈ 0.68.
    const double ink_w = std::max(1.6, 2.6 * s * (1 - hs.haze * 0.5));
    const double ink_a = 0.9 * (1 - hs.haze * 0.6);

    // The whole house's silhouette, eaves overhang included, used only to cast its shadow.
    const PathFn outline = [&](cairo_t* c) {
        cairo_move_to(c, FL.x, FL.y);
        cairo_line_to(c, TL.x - over, TL.y + over * 0.6);
        cairo_line_to(c, A.x, A.y - over * 0.5);
        cairo_line_to(c, BA.x, BA.y - over * 0.5);
        cairo_line_to(c, BT.x + over, BT.y + over * 0.6);
        cairo_line_to(c, BR.x, BR.y);
        cairo_close_path(c);
    };
    // The box starts above the apex and left of the overhang so the whole outline fits; the shadow
    // fades to nothing as haze nears 1.
    cast_shadow(cr, hs.x - over - 10, A.y - 20, hs.w + hs.side + 3 * over + 40, hs.h + hs.gable + 60, outline, 10, 5, 7,
                0.35 * (1 - hs.haze));

    // The side wall, in shade.
    cairo_new_path(cr);
    cairo_move_to(cr, FR.x, FR.y);
    cairo_line_to(cr, BR.x, BR.y);
    cairo_line_to(cr, BT.x, BT.y);
    cairo_line_to(cr, TR.x, TR.y);
    cairo_close_path(cr);
    // Both ends of the gradient mix the wall far towards indigo, so the side always reads darker
    // than the front.
    fill_lit(cr, FR.x, TR.y, BR.x, BR.y, hz(mix(hs.wall, pal::indigo, 0.45)), hz(mix(hs.wall, pal::indigo, 0.7)));
    ink(cr, ink_w, ink_a);
    // Only a side wall wider than 30 s has room for a window; it is square-topped and dimmer than
    // the front ones.
    if (hs.side > 30 * s)
        window(cr, FR.x + hs.side * 0.35, FR.y - hs.h * 0.62 + back.y * 0.4, hs.side * 0.32, hs.h * 0.22,
               0.8 * (1 - hs.haze * 0.5), false);

    // The roof's side slope, from the eaves up to the ridge.
    const PathFn roof = [&](cairo_t* c) {
        // From the front eave along the back eave, then curving up to the far apex and across the
        // ridge to the front apex, so the slope sags a little between eaves and ridge.
        cairo_move_to(c, TR.x + over, TR.y + over * 0.6);
        cairo_line_to(c, BT.x + over, BT.y + over * 0.6);
        cairo_curve_to(c, BT.x + over * 0.5, BT.y - hs.gable * 0.4, BA.x + 4, BA.y + hs.gable * 0.2, BA.x,
                       BA.y - over * 0.5);
        cairo_curve_to(c, BA.x - back.x * 0.4, BA.y - back.y * 0.4 + 4 * s, A.x + back.x * 0.4,
                       A.y + back.y * 0.4 + 4 * s, A.x, A.y - over * 0.5);
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    roof(cr);
    fill_lit(cr, A.x, A.y, BT.x, BT.y, hz(mix(hs.roof, pal::mist, 0.18)), hz(mix(hs.roof, pal::indigo, 0.45)));
    // clip_to here is paired with the cairo_restore after the grain, which keeps the shingles and
    // grain on the roof.
    clip_to(cr, roof);
    // Rows of shingles, along the eaves.
    for (int k = 1; k < 9; ++k) {
        const double t = k / 9.0;
        const Pt a{lerp(TR.x + over, A.x, t), lerp(TR.y + over * 0.6, A.y, t)};
        // Each row runs back along the side; near the eaves it is lengthened by the overhang,
        // which shrinks to nothing at the ridge.
        const Pt b{a.x + back.x + over * (1 - t), a.y + back.y};
        cairo_new_path(cr);
        // About one scallop for every 9 s px of depth, never fewer than three.
        const int n = std::max(3, static_cast<int>(hs.side / (9 * s)));
        cairo_move_to(cr, a.x, a.y);
        for (int i = 0; i < n; ++i) {
            const double u0 = static_cast<double>(i) / n, u1 = (i + 1.0) / n;
            const Pt p0{lerp(a.x, b.x, u0), lerp(a.y, b.y, u0)}, p1{lerp(a.x, b.x, u1), lerp(a.y, b.y, u1)};
            // Each scallop dips 4 s below the line between its ends.
            cairo_curve_to(cr, p0.x, p0.y + 4 * s, p1.x, p1.y + 4 * s, p1.x, p1.y);
        }
        set_colour(cr, hz(mix(hs.roof, pal::ink, 0.6)), 0.55);
        cairo_set_line_width(cr, 1.3 * s);
        cairo_stroke(cr);
    }
    grain(cr, f.w, f.h, 0.12, 5, hs.seed + 1);
    cairo_restore(cr);
    // The roof is inked again once the clip is gone; inside the clip the stroke would lose its
    // outer half.
    cairo_new_path(cr);
    roof(cr);
    ink(cr, ink_w, ink_a);

    // The chimney, standing on the slope, with its smoke.
    {
        // The chimney's foot is 45 % of the way from the eave to the apex and a random 35–60 % of
        // the way back along the slope.
        const double t = d.range(0.35, 0.6);
        const Pt foot{lerp(TR.x + over, A.x, 0.45) + back.x * t, lerp(TR.y, A.y, 0.45) + back.y * t};
        const double cw = 16 * s, ch = hs.gable * 0.75;
        cairo_new_path(cr);
        // The stack runs 6 s below its foot so it meets the sloping roof without a gap; the cap is
        // a wider slab over its top.
        cairo_rectangle(cr, foot.x - cw / 2, foot.y - ch, cw, ch + 6 * s);
        fill_lit(cr, foot.x - cw / 2, 0, foot.x + cw / 2, 0, hz(mix(pal::stone, pal::parchment_shadow, 0.3)),
                 hz(mix(pal::stone, pal::indigo, 0.55)));
        ink(cr, ink_w, ink_a);
        cairo_rectangle(cr, foot.x - cw / 2 - 2 * s, foot.y - ch - 4 * s, cw + 4 * s, 6 * s);
        set_colour(cr, hz(mix(pal::stone, pal::indigo, 0.35)));
        cairo_fill_preserve(cr);
        ink(cr, ink_w * 0.8, ink_a);
        for (int i = 0; i < 5; ++i) {
            // Five smoke puffs rising 14 s apart and drifting right by 2.2 s × i², so the plume
            // bends away; each is bigger and fainter than the last, alpha 0.33 down to 0.13.
            const double py = foot.y - ch - 12 * s - i * 14 * s, px = foot.x + i * i * 2.2 * s + d.range(-2, 2) * s;
            circle(cr, px, py, (5 + i * 2.2) * s);
            set_colour(cr, mix(pal::mist, pal::heather, 0.35), 0.33 - i * 0.05);
            cairo_fill(cr);
        }
    }

    // The front wall with its gable.
    const PathFn front = [&](cairo_t* c) {
        cairo_move_to(c, FL.x, FL.y);
        cairo_line_to(c, FR.x, FR.y);
        cairo_line_to(c, TR.x, TR.y);
        cairo_line_to(c, A.x, A.y);
        cairo_line_to(c, TL.x, TL.y);
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    front(cr);
    // The gradient runs from the apex's height down to the ground, warm at the top.
    fill_lit(cr, hs.x, A.y, hs.x + hs.w, hs.base, hz(mix(hs.wall, pal::amber, 0.12)),
             hz(mix(hs.wall, pal::indigo, 0.35)));
    grain_in(cr, f, front, 0.14, 6, hs.seed + 2);
    // Timber framing, clipped to the wall and paired with the cairo_restore at the end of this
    // block: two cross beams (at the eaves and half way down), three posts, a pair of braces from
    // the middle beam, and a post under the apex.
    if (hs.timber) {
        clip_to(cr, front);
        cairo_new_path(cr);
        const double beam = 6 * s;
        const double ys[] = {0.0, 0.5};
        for (double t : ys) {
            // lerp with 1 - t follows the leaning sides: t = 0 gives the eave line, t = 0.5 the
            // middle one; the 4 px overrun at each end is trimmed by the clip.
            cairo_move_to(cr, lerp(FL.x, TL.x, 1 - t) - 4, lerp(FL.y, TL.y, 1 - t));
            cairo_line_to(cr, lerp(FR.x, TR.x, 1 - t) + 4, lerp(FR.y, TR.y, 1 - t));
        }
        for (double u : {0.0, 0.5, 1.0}) {
            cairo_move_to(cr, lerp(FL.x, FR.x, u), FL.y);
            cairo_line_to(cr, lerp(TL.x, TR.x, u), TL.y);
        }
        cairo_move_to(cr, lerp(FL.x, FR.x, 0.5) + hs.lean * 0.5, hs.base - hs.h * 0.5);
        cairo_line_to(cr, lerp(TL.x, TR.x, 0.25), TL.y);
        cairo_move_to(cr, lerp(FL.x, FR.x, 0.5) + hs.lean * 0.5, hs.base - hs.h * 0.5);
        cairo_line_to(cr, lerp(TL.x, TR.x, 0.75), TL.y);
        cairo_move_to(cr, A.x, A.y);
        cairo_line_to(cr, lerp(TL.x, TR.x, 0.5), TL.y);
        set_colour(cr, hz(mix(hs.trim, pal::ink, 0.35)), 0.9);
        cairo_set_line_width(cr, beam);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // The wall is inked after the beams so its outline lies over their ends.
    cairo_new_path(cr);
    front(cr);
    ink(cr, ink_w, ink_a);

    // Barge boards along the gable, overhanging.
    cairo_new_path(cr);
    cairo_move_to(cr, TL.x - over, TL.y + over * 0.6);
    cairo_line_to(cr, A.x, A.y - over * 0.5);
    cairo_line_to(cr, TR.x + over, TR.y + over * 0.6);
    set_colour(cr, pal::ink, ink_a);
    // The barge boards are an ink stroke 2 × ink_w wider than the board colour laid over it, so an
    // ink rim of ink_w shows on each side.
    cairo_set_line_width(cr, 9 * s + 2 * ink_w);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    set_colour(cr, hz(mix(hs.roof, pal::parchment_shadow, 0.25)));
    cairo_set_line_width(cr, 9 * s);
    cairo_stroke(cr);

    // Windows: rows in the wall, one up in the gable, the door at the foot.
    const double light = 1 - hs.haze * 0.35;
    // The gable window is centred under the apex, 42 % of the gable's height down from it.
    window(cr, A.x - 9 * s, A.y + hs.gable * 0.42, 18 * s, 24 * s, light);
    for (int r = 0; r < hs.rows; ++r) {
        // Rows are spaced evenly through the wall less 14 s at the top and bottom: with h = 250, s
        // = 1.25 and three rows they start 17.5 px below the eaves and lie 71.7 px apart.
        const double wy = hs.base - hs.h + 14 * s + r * (hs.h - 28 * s) / std::max(hs.rows, 1);
        // t is how high the row stands, 1 at the eaves, so off follows the lean and the windows
        // stay inside the leaning wall.
        const double t = 1 - (wy - (hs.base - hs.h)) / hs.h;
        const double off = hs.lean * t;
        for (int k = 0; k < 2; ++k) {
            if (r == hs.rows - 1 && k == 0) continue;   // the door stands there
            const double wx = hs.x + off + hs.w * (k == 0 ? 0.16 : 0.58);
            // Window height is the row pitch less 14 s, capped at 1.4 × the width; for the house
            // above ww = 52 and wh = min(54.2, 72.8) = 54.2.
            const double ww = hs.w * 0.26, wh = std::min((hs.h - 28 * s) / std::max(hs.rows, 1) - 14 * s, ww * 1.4);
            // Half the windows, by d, get a shutter just outside each side.
            if (d.next() < 0.5) {
                for (int side = -1; side <= 1; side += 2) {
                    const double sx = side < 0 ? wx - ww * 0.42 : wx + ww + 1;
                    cairo_rectangle(cr, sx, wy - 2, ww * 0.4, wh + 4);
                    fill_lit(cr, sx, wy, sx + ww * 0.4, wy + wh, hz(mix(hs.trim, pal::mist, 0.2)),
                             hz(mix(hs.trim, pal::indigo, 0.4)));
                    ink(cr, ink_w * 0.7, ink_a);
                }
            }
            // Each window is lit at a random 75–100 % and is arched or square at random.
            window(cr, wx, wy, ww, wh, light * d.range(0.75, 1.0), d.next() < 0.5);
        }
    }
    {
        // The door takes the lowest row's left place (skipped above): 26 % of the width, at most
        // 70 s tall, topped with a round arch.
        const double dw = hs.w * 0.26, dh = std::min(hs.h * 0.42, 70 * s), dx = hs.x + hs.w * 0.14;
        cairo_new_path(cr);
        cairo_move_to(cr, dx, hs.base);
        cairo_line_to(cr, dx, hs.base - dh + dw / 2);
        cairo_arc(cr, dx + dw / 2, hs.base - dh + dw / 2, dw / 2, kPi, 2 * kPi);
        cairo_line_to(cr, dx + dw, hs.base);
        cairo_close_path(cr);
        fill_lit(cr, dx, hs.base - dh, dx + dw, hs.base, hz(mix(pal::gold_dark, pal::parchment_shadow, 0.3)),
                 hz(mix(pal::gold_dark, pal::ink, 0.55)));
        ink(cr, ink_w, ink_a);
        cairo_new_path(cr);
        // Two plank lines down the door and a gold knob.
        for (int k = 1; k < 3; ++k) {
            cairo_move_to(cr, dx + dw * k / 3, hs.base - 2);
            cairo_line_to(cr, dx + dw * k / 3, hs.base - dh + dw * 0.2);
        }
        ink(cr, 1.2 * s, ink_a * 0.6);
        circle(cr, dx + dw * 0.78, hs.base - dh * 0.45, 2.2 * s);
        set_colour(cr, pal::gold_light);
        cairo_fill(cr);
    }
}

// A hanging lantern: a cap, warm glass in a cage of bars, a foot; (x, y) is the ring.
void lantern(cairo_t* cr, double x, double y, double s, double light = 1.0) {
    // Both glows are centred on the glass, 14 s below the ring.
    glow(cr, x, y + 14 * s, 60 * s, pal::amber, 0.45 * light);
    glow(cr, x, y + 14 * s, 22 * s, mix(pal::gold_light, kWhite, 0.4), 0.5 * light);
    circle(cr, x, y, 2.5 * s);
    ink(cr, 1.4 * s);
    // The cap, a trapezoid between the ring and the glass.
    cairo_new_path(cr);
    cairo_move_to(cr, x - 6 * s, y + 6 * s);
    cairo_line_to(cr, x + 6 * s, y + 6 * s);
    cairo_line_to(cr, x + 3 * s, y + 2 * s);
    cairo_line_to(cr, x - 3 * s, y + 2 * s);
    cairo_close_path(cr);
    set_colour(cr, mix(pal::ink, pal::suit_black, 0.5));
    cairo_fill_preserve(cr);
    ink(cr, 1.2 * s);
    // The glass, a 12 × 16 s box whose radial fill is brightest towards its upper left.
    rounded_rect(cr, x - 6 * s, y + 6 * s, 12 * s, 16 * s, 3 * s);
    Pattern p(cairo_pattern_create_radial(x - 2 * s, y + 12 * s, 1, x, y + 14 * s, 10 * s));
    add_stop(p.get(), 0.0, mix(pal::gold_light, kWhite, 0.6));
    add_stop(p.get(), 0.6, pal::amber);
    add_stop(p.get(), 1.0, pal::ember);
    cairo_set_source(cr, p.get());
    cairo_fill_preserve(cr);
    ink(cr, 1.4 * s);
    // Two thin bars over the glass form the cage.
    cairo_move_to(cr, x - 2 * s, y + 6.5 * s);
    cairo_line_to(cr, x - 2 * s, y + 21.5 * s);
    cairo_move_to(cr, x + 2 * s, y + 6.5 * s);
    cairo_line_to(cr, x + 2 * s, y + 21.5 * s);
    ink(cr, 0.9 * s, 0.7);
    // The foot below the glass.
    rounded_rect(cr, x - 7 * s, y + 21 * s, 14 * s, 4 * s, 1.5 * s);
    set_colour(cr, mix(pal::ink, pal::suit_black, 0.5));
    cairo_fill_preserve(cr);
    ink(cr, 1 * s);
}

// A round paper lantern on a string, in `c`.
void paper_lantern(cairo_t* cr, double x, double y, double r, Rgb c) {
    // The glow mixes the lantern's colour half way to amber.
    glow(cr, x, y, r * 4, mix(c, pal::amber, 0.5), 0.35);
    // The body is a slightly squat ellipse, 0.85 r tall.
    ellipse(cr, x, y, r, r * 0.85);
    fill_round(cr, x, y, r, mix(c, kWhite, 0.55), c, mix(c, pal::ink, 0.35));
    ink(cr, 1.4);
    cairo_new_path(cr);
    // Three ribs between the caps; the outer two bow sideways so the body reads as round.
    for (double k : {-0.5, 0.0, 0.5}) {
        cairo_move_to(cr, x + k * r, y - r * 0.8);
        cairo_curve_to(cr, x + k * r * 1.5, y - r * 0.3, x + k * r * 1.5, y + r * 0.3, x + k * r, y + r * 0.8);
    }
    ink(cr, 0.8, 0.45);
    // Caps at the top and bottom, filled solid.
    cairo_rectangle(cr, x - r * 0.4, y - r * 1.0, r * 0.8, r * 0.25);
    cairo_rectangle(cr, x - r * 0.4, y + r * 0.78, r * 0.8, r * 0.25);
    set_colour(cr, pal::ink, 0.9);
    cairo_fill(cr);
}

// A lamp post: an iron post on a stone foot with a lantern hung from its arm.
void lamp_post(cairo_t* cr, double x, double base, double h, int arm) {
    // The post and its stone foot as one path, used for the shadow and then the fill.
    const PathFn post = [&](cairo_t* c) {
        cairo_rectangle(c, x - 4, base - h, 8, h);
        cairo_rectangle(c, x - 10, base - 18, 20, 18);
    };
    // The shadow box starts 12 px left of the post and is 30 px wide, enough for the foot plus the
    // offset.
    cast_shadow(cr, x - 12, base - h, 30, h, post, 7, 4, 5, 0.35);
    cairo_new_path(cr);
    post(cr);
    fill_lit(cr, x - 10, 0, x + 10, 0, mix(pal::stone, pal::mist, 0.2), mix(pal::suit_black, pal::indigo, 0.4));
    ink(cr, 2.2);
    cairo_new_path(cr);
    cairo_move_to(cr, x, base - h + 6);
    // The arm curves out 34 px to the side given by arm (1 right, -1 left), outlined in ink under
    // the iron colour.
    cairo_curve_to(cr, x + arm * 12, base - h - 8, x + arm * 28, base - h - 6, x + arm * 34, base - h + 4);
    ink(cr, 7, 1.0, true);
    set_colour(cr, mix(pal::suit_black, pal::stone, 0.35));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    // A round finial on top of the post.
    circle(cr, x, base - h - 2, 6);
    fill_round(cr, x, base - h - 2, 6, pal::stone, mix(pal::suit_black, pal::stone, 0.3), pal::suit_black);
    ink(cr, 1.6);
    // The lantern's ring hangs at the arm's tip.
    lantern(cr, x + arm * 34, base - h + 6, 1.5);
}

// ---------------------------------------------------------------------------
// Plants and ground.

struct Limb {
    Pt a, b;
    double ra, rb;
};

// Adds the limb from p along angle (−π/2 points straight up) and recurses; depth counts the levels
// still to grow, and at depth 0 the limb's end is kept as a tip for the crown.
void grow(std::vector<Limb>& limbs, std::vector<Pt>& tips, Pt p, double angle, double len, double width, int depth,
          Dice& d) {
    const Pt q{p.x + std::cos(angle) * len, p.y + std::sin(angle) * len};
    // Each limb tapers to 68 % of its starting width.
    limbs.push_back({p, q, width, width * 0.68});
    if (depth == 0) {
        tips.push_back(q);
        return;
    }
    // Above the last level a limb always forks in two; the last level's count is also drawn from
    // d.
    const int n = depth > 1 ? 2 : 2 + d.below(2);
    for (int i = 0; i < n; ++i) {
        // spread centres the children on the parent's angle: for two children the factors are −0.5
        // and 0.5, for three −1, 0 and 1, each times a random 0.45–0.75 rad.
        const double spread = (i - (n - 1) / 2.0) * d.range(0.45, 0.75);
        // Each child is 62–78 % as long and 66 % as wide as its parent, with a further random turn
        // of up to 0.25 rad.
        grow(limbs, tips, q, angle + spread + d.range(-0.25, 0.25), len * d.range(0.62, 0.78), width * 0.66, depth - 1,
             d);
    }
}

// A crooked oak: a twisted trunk, gnarled limbs, and a crown of round clumps of leaves
// lit from the upper left. `leaves` 0 leaves it bare.
void oak(cairo_t* cr, const Frame& f, double x, double base, double h, double lean, std::uint32_t seed, Rgb leaf_c,
         double leaves = 1.0, double haze = 0) {
    // d drives the limbs and the bark furrows; the crown and the leaf marks use dice of their own,
    // so they do not move when the number of limb draws changes.
    Dice d(seed);
    const Rgb hz = mix(pal::heather, pal::mist, 0.4);
    std::vector<Limb> limbs;
    std::vector<Pt> tips;
    // The trunk forks 42 % of the way up, shifted sideways by lean.
    const Pt fork{x + lean * h * 0.4, base - h * 0.42};
    // Three main limbs fan out from the fork around straight up, 0.75 rad apart, tipped further by
    // lean.
    for (int i = 0; i < 3; ++i)
        grow(limbs, tips, fork, -kPi / 2 + (i - 1) * 0.75 + lean * 0.4 + d.range(-0.15, 0.15), h * d.range(0.22, 0.3),
             h * 0.05, 2, d);
    const Rgb bark_l = mix(mix(pal::gold_dark, pal::stone, 0.45), hz, haze),
              bark_d = mix(mix(pal::ink, pal::indigo, 0.3), hz, haze);
    // The trunk as a curved column from the ground to the fork, with every limb's capsule added,
    // so one path covers all the tree's wood.
    const PathFn trunk = [&](cairo_t* c) {
        cairo_move_to(c, x - h * 0.1, base + 2);
        cairo_curve_to(c, x - h * 0.05, base - h * 0.1, x - h * 0.08 + lean * h * 0.2, base - h * 0.3,
                       fork.x - h * 0.05, fork.y);
        cairo_line_to(c, fork.x + h * 0.05, fork.y);
        cairo_curve_to(c, x + h * 0.07 + lean * h * 0.2, base - h * 0.25, x + h * 0.04, base - h * 0.1, x + h * 0.12,
                       base + 2);
        cairo_close_path(c);
        for (const Limb& l : limbs) capsule(c, l.a, l.b, l.ra, l.rb);
    };
    cast_shadow(cr, x - h * 0.6, base - h, h * 1.2, h, trunk, 8, 5, 6, 0.3 * (1 - haze));
    cairo_new_path(cr);
    trunk(cr);
    // The wood is inked first and filled afterwards, so the fill hides the ink where limbs overlap
    // the trunk and only the outer edge stays inked.
    ink(cr, 5, 0.9 * (1 - haze * 0.6));
    cairo_new_path(cr);
    trunk(cr);
    fill_lit(cr, x - h * 0.15, base - h * 0.6, x + h * 0.15, base - h * 0.4, bark_l, bark_d);
    cairo_new_path(cr);
    grain_in(cr, f, trunk, 0.22, 4, seed + 3);
    // Bark furrows.
    cairo_new_path(cr);
    // Five furrows spread across the trunk's width at the ground, drawing together towards the
    // fork.
    for (int i = 0; i < 5; ++i) {
        const double t = (i + 0.5) / 5;
        const double bx = x + (t - 0.5) * h * 0.14;
        cairo_move_to(cr, bx, base - 2);
        cairo_curve_to(cr, bx + d.range(-4, 4), base - h * 0.15, bx + lean * h * 0.15 + d.range(-4, 4), base - h * 0.3,
                       fork.x + (t - 0.5) * h * 0.06, fork.y + 6);
    }
    set_colour(cr, bark_d, 0.55);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // A bare tree ends here, after the wood.
    if (leaves <= 0) return;
    // The crown: clumps at the tips, the back ones darker.
    const Rgb lit = mix(mix(leaf_c, pal::gold_light, 0.25), hz, haze), mid = mix(leaf_c, hz, haze),
              dark = mix(mix(leaf_c, pal::indigo, 0.55), hz, haze);
    // Two passes over the tips: pass 0 puts two darker clumps at each, raised a little, and pass 1
    // one lit clump at each over them.
    for (int pass = 0; pass < 2; ++pass) {
        Dice dc(seed + 17 + pass);
        for (const Pt& t : tips) {
            for (int k = 0; k < (pass == 0 ? 2 : 1); ++k) {
                // A clump's radius is 9–14 % of the tree's height, scaled by leaves.
                const double r = h * dc.range(0.09, 0.14) * leaves;
                const double cx = t.x + dc.range(-0.5, 0.5) * r,
                             cy = t.y + dc.range(-0.4, 0.3) * r + (pass == 0 ? -r * 0.3 : 0);
                circle(cr, cx, cy, r);
                // Each clump is inked and then filled over, so only its outer edge keeps ink and
                // later clumps overlap earlier ones cleanly.
                ink(cr, 5, 0.85 * (1 - haze * 0.6), true);
                fill_round(cr, cx, cy, r, pass == 0 ? mid : lit, pass == 0 ? dark : mid, mix(dark, pal::ink, 0.3));
                cairo_new_path(cr);
            }
        }
    }
    // Leaf marks on the clumps.
    Dice dm(seed + 31);
    // Four small arcs per tip, scattered within about 9 % of the height of it.
    for (const Pt& t : tips)
        for (int k = 0; k < 4; ++k) {
            const double lx = t.x + dm.range(-0.09, 0.09) * h, ly = t.y + dm.range(-0.09, 0.05) * h;
            cairo_new_path(cr);
            cairo_arc(cr, lx, ly, h * 0.02, kPi * 0.1, kPi * 0.9);
            set_colour(cr, dark, 0.7);
            cairo_set_line_width(cr, 1.4);
            cairo_stroke(cr);
        }
}

// Blades of grass in a tuft.
void tuft(cairo_t* cr, double x, double base, double h, Rgb c, std::uint32_t seed) {
    // The blades' count, angles, lengths and roots all come from d.
    Dice d(seed);
    const int n = 5 + d.below(4);
    for (int i = 0; i < n; ++i) {
        // Blades point upward within 0.6 rad of vertical.
        const double a = -kPi / 2 + d.range(-0.6, 0.6);
        const double len = h * d.range(0.6, 1.0);
        const Pt root{x + d.range(-h * 0.25, h * 0.25), base};
        leaf(cr, root, {root.x + std::cos(a) * len, root.y + std::sin(a) * len}, h * 0.05, d.range(-0.15, 0.15));
        // Each blade is shaded from its tip down to its root.
        fill_lit(cr, root.x, root.y - len, root.x, root.y, mix(c, pal::gold_light, 0.3), mix(c, pal::indigo, 0.5));
        ink(cr, 1.1, 0.7);
    }
}

// A clump of heather: a green mound speckled with flowers of `flower`.
void heather_clump(cairo_t* cr, double x, double base, double w, double h, Rgb flower, std::uint32_t seed) {
    Dice d(seed);
    // A lopsided dome from x − w/2 to x + w/2, its top about h above base.
    const PathFn mound = [&](cairo_t* c) {
        cairo_move_to(c, x - w / 2, base);
        cairo_curve_to(c, x - w * 0.5, base - h * 0.9, x - w * 0.1, base - h * 1.1, x + w * 0.1, base - h);
        cairo_curve_to(c, x + w * 0.35, base - h * 1.05, x + w * 0.55, base - h * 0.6, x + w / 2, base);
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    mound(cr);
    fill_lit(cr, x - w / 2, base - h, x + w / 2, base, mix(pal::moor, pal::gold_light, 0.2),
             mix(pal::moor, pal::indigo, 0.6));
    ink(cr, 2);
    clip_to(cr, mound);
    // One floret for every 30 px² of the clump's box, so a 150 × 70 clump gets 350; each is a dot
    // with a darker dot to its lower right. clip_to above is paired with the cairo_restore after
    // this loop.
    for (int i = 0; i < static_cast<int>(w * h / 30); ++i) {
        const double fx = x + d.range(-0.5, 0.5) * w, fy = base - d.range(0.1, 1.1) * h;
        const double r = d.range(1.6, 3.0);
        circle(cr, fx, fy, r);
        set_colour(cr, mix(flower, kWhite, d.range(0, 0.35)), 0.95);
        cairo_fill(cr);
        circle(cr, fx + r * 0.3, fy + r * 0.3, r * 0.5);
        set_colour(cr, mix(flower, pal::ink, 0.4), 0.6);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// A fern: a curving stem with leaflets on both sides, shorter towards the tip.
void fern(cairo_t* cr, double x, double base, double len, double angle, Rgb c, std::uint32_t seed) {
    Dice d(seed);
    // The stem curls further the way it already leans: fronds pointing right of vertical bend
    // clockwise, the others anticlockwise.
    const double bend = d.range(0.5, 0.9) * (angle > -kPi / 2 ? 1 : -1);
    std::vector<Pt> stem;
    // Thirteen stem points, each len / 12 on from the last along a direction turned by bend × t²,
    // so the stem is straight at its root and curls at its tip.
    for (int i = 0; i <= 12; ++i) {
        const double t = i / 12.0, a = angle + bend * t * t;
        const Pt prev = stem.empty() ? Pt{x, base} : stem.back();
        stem.push_back(i == 0 ? Pt{x, base} : Pt{prev.x + std::cos(a) * len / 12, prev.y + std::sin(a) * len / 12});
    }
    for (std::size_t i = 1; i < stem.size(); ++i) {
        const double t = static_cast<double>(i) / 12, a = angle + bend * t * t;
        // Leaflets shrink towards the tip, from 22 % of len at the root to 3.3 % at t = 1.
        const double l = len * 0.22 * (1 - t * 0.85);
        for (int side = -1; side <= 1; side += 2) {
            // Leaflets stand 1.1 rad off the stem, one on each side.
            const double la = a + side * 1.1;
            leaf(cr, stem[i], {stem[i].x + std::cos(la) * l, stem[i].y + std::sin(la) * l}, l * 0.25, side * 0.1);
            fill_lit(cr, stem[i].x - l, stem[i].y - l, stem[i].x + l, stem[i].y + l, mix(c, pal::gold_light, 0.3),
                     mix(c, pal::indigo, 0.45));
            ink(cr, 1.0, 0.75);
        }
    }
    // The stem is drawn last, over the leaflets' roots, as ink with a thinner green line inside.
    smooth_open(cr, stem);
    ink(cr, 3.2, 0.9, true);
    set_colour(cr, mix(c, pal::gold_dark, 0.4));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// Fronds of fern fanning out from one root, between the angles `from` and `to`.
void fern_cluster(cairo_t* cr, double x, double y, int n, double len, double from, double to, Rgb c,
                  std::uint32_t seed) {
    Dice d(seed);
    for (int i = 0; i < n; ++i) {
        // The angle range is cut into n equal slots and each frond sits at a random 20–80 % of its
        // own slot, so fronds never bunch together.
        const double a = lerp(from, to, (i + d.range(0.2, 0.8)) / n);
        // Each frond gets its own seed and a colour up to 30 % towards teal.
        fern(cr, x, y, len * d.range(0.75, 1.05), a, mix(c, pal::teal, d.range(0, 0.3)),
             seed * 13 + static_cast<std::uint32_t>(i));
    }
}

// A toadstool: a cap over its stem, the gills under the brim, pale spots on top.
void toadstool(cairo_t* cr, double x, double base, double cap_w, double h, double tilt, Rgb cap, std::uint32_t seed,
               bool spots = true) {
    Dice d(seed);
    // The stem is 22 % as wide as the cap; top is the height of the cap's brim.
    const double sw = cap_w * 0.22;
    const double top = base - h;
    // The whole toadstool — stem, brim ellipse and the upper half of the cap's disc — used only
    // for the shadow.
    const PathFn whole = [&](cairo_t* c) {
        cairo_move_to(c, x - sw * 0.6, base);
        cairo_curve_to(c, x - sw * 0.5, base - h * 0.4, x - sw * 0.55 + tilt * h * 0.3, top + cap_w * 0.2,
                       x - sw * 0.5 + tilt * h, top + cap_w * 0.15);
        cairo_line_to(c, x + sw * 0.5 + tilt * h, top + cap_w * 0.15);
        cairo_curve_to(c, x + sw * 0.55 + tilt * h * 0.3, top + cap_w * 0.2, x + sw * 0.5, base - h * 0.4, x + sw * 0.6,
                       base);
        cairo_close_path(c);
        ellipse(c, x + tilt * h, top + cap_w * 0.12, cap_w / 2, cap_w * 0.12);
        cairo_new_sub_path(c);
        cairo_arc(c, x + tilt * h, top + cap_w * 0.12, cap_w / 2, kPi, 2 * kPi);
        cairo_close_path(c);
    };
    cast_shadow(cr, x - cap_w, top - cap_w * 0.5, cap_w * 2, h + cap_w, whole, 7, 5, 5, 0.35);
    // The stem.
    const double cx = x + tilt * h;
    cairo_new_path(cr);
    cairo_move_to(cr, x - sw * 0.6, base);
    cairo_curve_to(cr, x - sw * 0.5, base - h * 0.4, x - sw * 0.55 + tilt * h * 0.3, top + cap_w * 0.2, cx - sw * 0.5,
                   top + cap_w * 0.15);
    cairo_line_to(cr, cx + sw * 0.5, top + cap_w * 0.15);
    cairo_curve_to(cr, x + sw * 0.55 + tilt * h * 0.3, top + cap_w * 0.2, x + sw * 0.5, base - h * 0.4, x + sw * 0.6,
                   base);
    cairo_close_path(cr);
    fill_lit(cr, x - sw, 0, x + sw, 0, mix(pal::card_cream, pal::parchment, 0.3),
             mix(pal::parchment_shadow, pal::heather, 0.3));
    ink(cr, 2.2);
    // A ring on the stem.
    ellipse(cr, x + tilt * h * 0.4, base - h * 0.55, sw * 0.75, sw * 0.2);
    set_colour(cr, mix(pal::parchment, pal::card_cream, 0.5));
    cairo_fill_preserve(cr);
    ink(cr, 1.4, 0.8);
    // The gills under the brim.
    ellipse(cr, cx, top + cap_w * 0.12, cap_w / 2, cap_w * 0.12);
    set_colour(cr, mix(pal::parchment_shadow, pal::heather, 0.35));
    cairo_fill_preserve(cr);
    ink(cr, 2);
    cairo_new_path(cr);
    // Eleven lines from the centre to the near half of the brim, at angles π/12 to 11π/12.
    for (int i = 1; i < 12; ++i) {
        const double a = kPi * i / 12;
        cairo_move_to(cr, cx, top + cap_w * 0.12);
        cairo_line_to(cr, cx - std::cos(a) * cap_w * 0.47, top + cap_w * 0.12 + std::sin(a) * cap_w * 0.1);
    }
    set_colour(cr, pal::ink, 0.3);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    // The cap.
    const PathFn dome = [&](cairo_t* c) {
        cairo_move_to(c, cx - cap_w / 2, top + cap_w * 0.12);
        cairo_curve_to(c, cx - cap_w * 0.5, top - cap_w * 0.35, cx + cap_w * 0.5, top - cap_w * 0.35, cx + cap_w / 2,
                       top + cap_w * 0.12);
        cairo_curve_to(c, cx + cap_w * 0.2, top + cap_w * 0.2, cx - cap_w * 0.2, top + cap_w * 0.2, cx - cap_w / 2,
                       top + cap_w * 0.12);
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    dome(cr);
    // The highlight is centred a little up and left of the cap's middle.
    fill_round(cr, cx - cap_w * 0.05, top - cap_w * 0.05, cap_w * 0.55, mix(cap, kWhite, 0.35), cap,
               mix(cap, pal::ink, 0.5));
    cairo_new_path(cr);
    // Spots are clipped to the dome; the cairo_restore inside this branch is paired with that
    // clip_to, so both run only when spots is set.
    if (spots) {
        clip_to(cr, dome);
        for (int i = 0; i < 9; ++i) {
            // Spot angles span the upper half, −0.9π to −0.1π, and radii 15–42 % of the width,
            // squashed vertically to follow the dome.
            const double a = d.range(-kPi * 0.9, -kPi * 0.1), r = d.range(0.15, 0.42) * cap_w;
            const double sx = cx + std::cos(a) * r * 1.1, sy = top + 0.02 * cap_w + std::sin(a) * r * 0.55;
            const double sr = cap_w * d.range(0.035, 0.07);
            ellipse(cr, sx, sy, sr, sr * 0.75);
            set_colour(cr, mix(pal::card_cream, pal::parchment, 0.3));
            cairo_fill_preserve(cr);
            ink(cr, 1.0, 0.5);
        }
        cairo_restore(cr);
    }
    // A sheen on the lit side.
    cairo_new_path(cr);
    // A white arc on the upper left as a sheen.
    cairo_arc(cr, cx - cap_w * 0.05, top + cap_w * 0.05, cap_w * 0.36, kPi * 1.12, kPi * 1.42);
    set_colour(cr, kWhite, 0.55);
    cairo_set_line_width(cr, std::max(1.5, cap_w * 0.03));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // The dome is inked last so the spots and sheen lie within its outline.
    cairo_new_path(cr);
    dome(cr);
    ink(cr, 2.4);
}

// A small flower on a stem: petals round a gold eye.
void flower(cairo_t* cr, double x, double base, double h, double r, Rgb c) {
    cairo_move_to(cr, x, base);
    cairo_curve_to(cr, x - 2, base - h * 0.4, x + 2, base - h * 0.7, x, base - h);
    set_colour(cr, mix(pal::moor, pal::ink, 0.3));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // Five petal circles round the eye, the first straight up, all on one path and shaded by a
    // single fill.
    for (int i = 0; i < 5; ++i) {
        const double a = -kPi / 2 + i * 2 * kPi / 5;
        ellipse(cr, x + std::cos(a) * r * 0.6, base - h + std::sin(a) * r * 0.6, r * 0.5, r * 0.5);
    }
    fill_round(cr, x, base - h, r, mix(c, kWhite, 0.45), c, mix(c, pal::ink, 0.35));
    ink(cr, 1.0, 0.8);
    circle(cr, x, base - h, r * 0.3);
    set_colour(cr, pal::gold_light);
    cairo_fill(cr);
}

// A cobbled lane: its middle and width given at rows from the far end down to the near,
// laid flat (the edges are the middle moved sideways), with stones shrinking into the
// distance.
struct LaneRow {
    // A row's y, the lane's centre cx there and its width w; rows must go in increasing y.
    double y, cx, w;
};

void paint_lane(cairo_t* cr, const std::vector<LaneRow>& rows, Rgb earth, Rgb stone, std::uint32_t seed) {
    // The edges are the centre moved half the width each way.
    std::vector<Pt> left, right;
    for (const LaneRow& r : rows) {
        left.push_back({r.cx - r.w / 2, r.y});
        right.push_back({r.cx + r.w / 2, r.y});
    }
    // Down the left edge, then back up the right edge reversed, so the outline closes in one loop.
    const PathFn shape = [&](cairo_t* c) {
        smooth_open(c, left);
        std::vector<Pt> back(right.rbegin(), right.rend());
        smooth_open(c, back, false);
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    shape(cr);
    // The gradient runs from the far row, misted, to the near row in plain earth.
    Pattern g(cairo_pattern_create_linear(0, rows.front().y, 0, rows.back().y));
    add_stop(g.get(), 0.0, mix(earth, pal::mist, 0.3));
    add_stop(g.get(), 1.0, earth);
    cairo_set_source(cr, g.get());
    cairo_fill(cr);
    // The cobbles are clipped to the lane; this clip_to is paired with the cairo_restore after the
    // loop.
    clip_to(cr, shape);
    Dice d(seed);
    // The row at y interpolated between the two rows round it; past the last row the last row is
    // returned unchanged.
    auto at = [&](double y) {
        for (std::size_t i = 0; i + 1 < rows.size(); ++i)
            if (y <= rows[i + 1].y) {
                const double t = (y - rows[i].y) / (rows[i + 1].y - rows[i].y);
                return LaneRow{y, lerp(rows[i].cx, rows[i + 1].cx, t), lerp(rows[i].w, rows[i + 1].w, t)};
            }
        return rows.back();
    };
    double y = rows.front().y;
    while (y < rows.back().y + 20) {
        const LaneRow r = at(y);
        // Stone size follows the lane's width there, about seven across, never under 4 px: a near
        // width of 400 gives 53 px stones, a far width of 40 gives 5.3 px.
        const double size = std::max(4.0, r.w / 7.5);
        const int n = std::max(2, static_cast<int>(r.w / size));
        // A random offset shifts each course; i running from −1 to n fills the gap it opens at the
        // left and the overrun at the right, which the clip trims.
        const double off = d.range(0, 1);
        for (int i = -1; i <= n; ++i) {
            const double sx = r.cx - r.w / 2 + (i + off) * r.w / n;
            // Stones are nearly as wide as their spacing but only about 30 % of the size tall, so
            // the courses overlap.
            const double rx = r.w / n * d.range(0.36, 0.46), ry = size * d.range(0.26, 0.34);
            ellipse(cr, sx, y, rx, ry);
            const Rgb c = mix(stone, d.next() < 0.3 ? pal::heather : pal::parchment_shadow, d.range(0, 0.3));
            fill_round(cr, sx, y, rx, mix(c, pal::mist, 0.35), c, mix(c, pal::indigo, 0.5));
            ink(cr, std::max(0.8, size * 0.07), 0.6);
        }
        // Courses advance by 62 % of the stone size, so they crowd together in the distance; the
        // loop runs 20 px past the last row so the near end is filled.
        y += size * 0.62;
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    // The edges are inked as two open lines, leaving both ends of the lane unlined.
    smooth_open(cr, left);
    smooth_open(cr, right);
    ink(cr, 2.2, 0.7);
}

// ---------------------------------------------------------------------------
// Figures. Each stands with its feet at (x, y) and is `s` px tall; `dir` is the way it
// faces (1 right, -1 left).

// A friendly zombie of the village: green-grey skin, a patched coat, a flat cap, a big
// goofy grin, a lantern held out on a stick and the other hand waving hello.
void zombie(cairo_t* cr, double x, double y, double s, int dir, Rgb coat, Rgb cap_c) {
    // The skin and its shade are mixed from the moor green.
    const Rgb skin = mix(mix(pal::moor, pal::mist, 0.4), pal::gold_light, 0.1);
    const Rgb skin_d = mix(pal::moor, pal::indigo, 0.4);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // The figure is drawn in a 100-unit space with its feet at 0 and its head near −80; dir × s /
    // 100 flips it for dir = −1 and makes it s px tall. Line widths are scaled with it.
    cairo_scale(cr, dir * s / 100, s / 100);
    // Body, head and hips, used only for the shadow.
    const PathFn body = [](cairo_t* c) {
        cairo_move_to(c, -20, -62);
        cairo_curve_to(c, -28, -45, -30, -30, -27, -20);
        cairo_line_to(c, 26, -20);
        cairo_curve_to(c, 30, -32, 26, -48, 20, -62);
        cairo_close_path(c);
        ellipse(c, 2, -80, 17, 19);
        rounded_rect(c, -16, -22, 34, 22, 4);
    };
    cast_shadow(cr, -45, -110, 100, 115, body, 5, 3, 4, 0.35);
    // Legs and boots, one stepping forward.
    const double legs[][4] = {{-10, -22, -14, -3}, {10, -22, 16, -3}};
    for (const auto& l : legs) {
        cairo_new_path(cr);
        capsule(cr, {l[0], l[1]}, {l[2], l[3]}, 6.5, 5.5);
        fill_lit(cr, -20, -22, 20, 0, mix(pal::stone, pal::indigo, 0.35), mix(pal::indigo, pal::ink, 0.4));
        ink(cr, 2.2);
        cairo_new_path(cr);
        // A boot at each foot, its toe pointing forward.
        cairo_move_to(cr, l[2] - 6, 0);
        cairo_curve_to(cr, l[2] - 7, -7, l[2] + 4, -8, l[2] + 6, -4);
        cairo_curve_to(cr, l[2] + 11, -4, l[2] + 13, -1, l[2] + 12, 0);
        cairo_close_path(cr);
        fill_lit(cr, l[2] - 6, -8, l[2] + 12, 0, mix(pal::gold_dark, pal::parchment_shadow, 0.3),
                 mix(pal::ink, pal::suit_black, 0.4));
        ink(cr, 2);
    }
    // The coat: ragged hem, a patch, buttons.
    const PathFn coat_p = [](cairo_t* c) {
        cairo_move_to(c, -18, -64);
        cairo_curve_to(c, -26, -50, -30, -34, -30, -18);
        cairo_line_to(c, -22, -22);
        cairo_line_to(c, -17, -15);
        cairo_line_to(c, -10, -20);
        cairo_line_to(c, -2, -14);
        cairo_line_to(c, 6, -20);
        cairo_line_to(c, 13, -15);
        cairo_line_to(c, 20, -21);
        cairo_line_to(c, 28, -17);
        cairo_curve_to(c, 30, -34, 26, -50, 18, -64);
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    coat_p(cr);
    fill_lit(cr, -30, -64, 30, -15, mix(coat, pal::mist, 0.25), mix(coat, pal::indigo, 0.55));
    ink(cr, 2.6);
    rounded_rect(cr, -21, -44, 11, 10, 1.5);
    set_colour(cr, mix(pal::ember, pal::parchment_shadow, 0.4));
    cairo_fill_preserve(cr);
    ink(cr, 1.4);
    cairo_new_path(cr);
    // A dashed stitch round the patch; the dash is cleared at once so later strokes are solid.
    const double dash[] = {2, 1.6};
    cairo_set_dash(cr, dash, 2, 0);
    rounded_rect(cr, -19.5, -42.5, 8, 7, 1);
    ink(cr, 0.8, 0.7);
    cairo_set_dash(cr, nullptr, 0, 0);
    // The coat's front edge and three buttons down it.
    cairo_move_to(cr, 2, -62);
    cairo_line_to(cr, 3, -20);
    ink(cr, 1.4, 0.6);
    for (int i = 0; i < 3; ++i) {
        circle(cr, 6, -54 + i * 11, 1.8);
        set_colour(cr, pal::gold_light);
        cairo_fill_preserve(cr);
        ink(cr, 0.9);
    }
    // The back arm waving hello.
    cairo_new_path(cr);
    // The back arm reaches up to the hand at (−28, −95), ink under the coat colour.
    cairo_move_to(cr, -16, -58);
    cairo_curve_to(cr, -26, -66, -30, -80, -28, -94);
    ink(cr, 11, 1, true);
    set_colour(cr, mix(coat, pal::indigo, 0.25));
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    // Three fingers fanned upward from the hand.
    for (int k = -1; k <= 1; ++k) {
        cairo_new_path(cr);
        capsule(cr, {-28, -96}, {-28 + k * 4.5, -106 + std::abs(k) * 1.5}, 2.2, 1.8);
        set_colour(cr, skin);
        cairo_fill_preserve(cr);
        ink(cr, 1.2);
    }
    circle(cr, -28, -95, 5);
    fill_round(cr, -28, -95, 5, mix(skin, kWhite, 0.2), skin, skin_d);
    ink(cr, 1.6);
    // The head: a tuft of hair, big round eyes, a grin with one tooth, a stitched scar.
    ellipse(cr, 2, -80, 17, 19);
    fill_round(cr, 2, -80, 19, mix(skin, kWhite, 0.2), skin, skin_d);
    ink(cr, 2.6);
    // An ear at the back of the head.
    ellipse(cr, -15, -80, 3.5, 5);
    fill_round(cr, -15, -80, 5, skin, skin, skin_d);
    ink(cr, 1.6);
    cairo_new_path(cr);
    // A tuft of hair, two loops over the crown.
    cairo_move_to(cr, -4, -97);
    cairo_curve_to(cr, -6, -104, 0, -106, 1, -99);
    cairo_curve_to(cr, 3, -106, 9, -104, 6, -97);
    ink(cr, 2);
    // Two eyes, the far one smaller, each with a pupil looking forward and a white glint.
    for (int k = 0; k < 2; ++k) {
        const double ex = 1 + k * 10, ey = -84, er = k == 0 ? 5 : 4.2;
        circle(cr, ex, ey, er);
        set_colour(cr, mix(pal::card_cream, pal::gold_light, 0.3));
        cairo_fill_preserve(cr);
        ink(cr, 1.5);
        circle(cr, ex + 1.4, ey + 0.5, er * 0.45);
        set_colour(cr, pal::ink);
        cairo_fill(cr);
        circle(cr, ex + 0.6, ey - 0.8, er * 0.16);
        set_colour(cr, kWhite);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    // The grin and its one tooth.
    cairo_move_to(cr, 0, -72);
    cairo_curve_to(cr, 4, -66, 12, -66, 16, -73);
    ink(cr, 1.8);
    cairo_rectangle(cr, 7, -70.5, 3, 3);
    set_colour(cr, pal::card_cream);
    cairo_fill_preserve(cr);
    ink(cr, 0.8);
    // The scar, a line with three short stitches across it.
    cairo_move_to(cr, -9, -92);
    cairo_line_to(cr, -3, -88);
    for (int k = 0; k < 3; ++k) {
        cairo_move_to(cr, -8 + k * 2, -93 + k * 1.4 + 3);
        cairo_line_to(cr, -7 + k * 2, -93 + k * 1.4 - 1);
    }
    ink(cr, 0.9, 0.7);
    // The flat cap.
    cairo_new_path(cr);
    // The flat cap over the hair, its peak to the front.
    cairo_move_to(cr, -14, -92);
    cairo_curve_to(cr, -14, -104, 8, -108, 18, -98);
    cairo_curve_to(cr, 24, -97, 25, -94, 22, -93);
    cairo_curve_to(cr, 10, -94, -4, -91, -14, -92);
    cairo_close_path(cr);
    fill_lit(cr, -14, -106, 22, -92, mix(cap_c, pal::mist, 0.25), mix(cap_c, pal::indigo, 0.5));
    ink(cr, 2.2);
    // The front arm holding out a stick with a lantern.
    cairo_new_path(cr);
    // The front arm out to the hand at (38, −54), then the stick from the hand up to (50, −78).
    cairo_move_to(cr, 14, -58);
    cairo_curve_to(cr, 24, -56, 30, -52, 36, -54);
    ink(cr, 11, 1, true);
    set_colour(cr, coat);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 34, -48);
    cairo_line_to(cr, 50, -78);
    ink(cr, 4.4, 1, true);
    set_colour(cr, mix(pal::gold_dark, pal::parchment_shadow, 0.3));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    circle(cr, 38, -54, 5);
    fill_round(cr, 38, -54, 5, mix(skin, kWhite, 0.2), skin, skin_d);
    ink(cr, 1.6);
    cairo_restore(cr);
    // The lantern hangs straight down whichever way he faces.
    lantern(cr, x + dir * s * 0.5, y - s * 0.78, s / 90);
}

// A lantern fairy: a tiny girl of light with dragonfly wings and a trail of sparks.
void fairy(cairo_t* cr, double x, double y, double s, Rgb dress, int dir, std::uint32_t seed) {
    // Both glows come first so the fairy is painted over them.
    glow(cr, x, y, s * 2.6, pal::amber, 0.5);
    glow(cr, x, y, s * 1.1, mix(pal::gold_light, kWhite, 0.4), 0.45);
    Dice d(seed);
    // Seven sparks trail behind her, away from dir, falling and shrinking; a sine whose phase
    // includes the seed waves the trail, and every third spark from the second also twinkles.
    for (int i = 0; i < 7; ++i) {
        const double t = (i + 1) / 7.0;
        const double tx = x - dir * s * (0.9 + t * 2.4),
                     ty = y + s * (0.5 + std::sin(t * 4 + seed) * 0.5) + t * s * 0.6;
        const double r = s * 0.16 * (1 - t * 0.6);
        soft_glow(cr, tx, ty, r * 3, pal::gold_light, 0.8 * (1 - t * 0.6), {0.3, 0.6, 0.6, 0.15});
        if (i % 3 == 1) twinkle(cr, tx, ty, r * 2.2, 0.7);
    }
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // The figure is drawn in a 20-unit space flipped by dir, so s = 32 draws everything 1.6 times
    // larger, line widths included.
    cairo_scale(cr, dir * s / 20, s / 20);
    // Two pairs of wings, each an ellipse turned about a point just above and behind the body; k =
    // 1 is the smaller, wider-spread pair.
    for (int k = 0; k < 2; ++k)
        for (int side = -1; side <= 1; side += 2) {
            cairo_save(cr);
            cairo_translate(cr, -2, -4);
            cairo_rotate(cr, side < 0 ? -2.3 + k * 0.5 : -0.85 - k * 0.5);
            ellipse(cr, 10 - k * 2, 0, 10 - k * 3, 4 - k);
            cairo_restore(cr);
            set_colour(cr, mix(pal::mist, kWhite, 0.5), 0.6);
            cairo_fill_preserve(cr);
            ink(cr, 0.9, 0.7);
        }
    // Dress, head, hair.
    cairo_move_to(cr, -1, -5);
    cairo_curve_to(cr, -6, 2, -8, 8, -7, 10);
    cairo_curve_to(cr, -3, 12, 3, 12, 7, 10);
    cairo_curve_to(cr, 6, 6, 3, 0, 2, -5);
    cairo_close_path(cr);
    fill_lit(cr, -7, -5, 7, 11, mix(dress, kWhite, 0.45), mix(dress, pal::ink, 0.3));
    ink(cr, 1.3);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, side * 1.5, 11);
        cairo_line_to(cr, side * 2.5 + 1, 16);
    }
    ink(cr, 1.6);
    circle(cr, 0.5, -9, 4.6);
    fill_round(cr, 0.5, -9, 5, mix(pal::card_cream, pal::gold_light, 0.3), pal::parchment, pal::parchment_shadow);
    ink(cr, 1.3);
    cairo_move_to(cr, -4, -10);
    cairo_curve_to(cr, -5, -16, 4, -17, 5, -11);
    cairo_curve_to(cr, 3, -13, -1, -14, -4, -10);
    cairo_close_path(cr);
    set_colour(cr, mix(pal::ember, pal::gold_dark, 0.4));
    cairo_fill_preserve(cr);
    ink(cr, 1.0);
    circle(cr, 2.6, -9, 0.9);
    set_colour(cr, pal::ink);
    cairo_fill(cr);
    // The arm held up with a spark of light.
    cairo_move_to(cr, 2, -3);
    cairo_line_to(cr, 8, -8);
    ink(cr, 1.5);
    cairo_restore(cr);
    twinkle(cr, x + dir * s * 0.42, y - s * 0.42, s * 0.35, 0.95);
}

// ---------------------------------------------------------------------------
// The page: parchment margin, gold rules, a vine with flowers of the side's colour,
// and an emblem in each corner.

struct Side {
    // The colour and shape of one side's border flowers.
    Rgb flower;
    int kind;   // 0 star flowers, 1 bells, 2 berries, 3 round flowers
};

// One flower of the border vine at (x, y), `r` across, drawn with the page's outside edge
// up (the caller turns the frame for each side).
void border_flower(cairo_t* cr, double x, double y, double r, const Side& sd) {
    switch (sd.kind) {
        case 0:
            // Star flowers: a star shaded in the side's colour.
            star_path(cr, x, y, r, 0.5);
            fill_round(cr, x, y, r, mix(sd.flower, kWhite, 0.5), sd.flower, mix(sd.flower, pal::gold_dark, 0.6));
            ink(cr, 1.0);
            break;
        case 1:
            // A bell: flared towards its foot at y + 0.8 r, rounded over the top.
            cairo_move_to(cr, x - r * 0.7, y - r * 0.6);
            cairo_curve_to(cr, x - r * 0.8, y + r * 0.3, x - r * 0.9, y + r * 0.7, x - r, y + r * 0.8);
            cairo_line_to(cr, x + r, y + r * 0.8);
            cairo_curve_to(cr, x + r * 0.9, y + r * 0.7, x + r * 0.8, y + r * 0.3, x + r * 0.7, y - r * 0.6);
            cairo_curve_to(cr, x + r * 0.3, y - r * 1.0, x - r * 0.3, y - r * 1.0, x - r * 0.7, y - r * 0.6);
            cairo_close_path(cr);
            fill_round(cr, x, y, r, mix(sd.flower, kWhite, 0.5), sd.flower, mix(sd.flower, pal::indigo, 0.5));
            ink(cr, 1.0);
            break;
        case 2:
            // A cluster of three berries, the middle one raised.
            for (int k = 0; k < 3; ++k) {
                const double bx = x + (k - 1) * r * 0.75, by = y + (k == 1 ? -r * 0.45 : r * 0.2);
                circle(cr, bx, by, r * 0.55);
                fill_round(cr, bx, by, r * 0.55, mix(sd.flower, kWhite, 0.55), sd.flower,
                           mix(sd.flower, pal::ink, 0.5));
                ink(cr, 0.9);
            }
            break;
        default:
            // Six petals at 60° round a gold centre.
            for (int i = 0; i < 6; ++i) {
                const double a = i * kPi / 3;
                circle(cr, x + std::cos(a) * r * 0.55, y + std::sin(a) * r * 0.55, r * 0.45);
            }
            fill_round(cr, x, y, r, mix(sd.flower, kWhite, 0.5), sd.flower, mix(sd.flower, pal::ink, 0.4));
            ink(cr, 0.9);
            circle(cr, x, y, r * 0.3);
            set_colour(cr, pal::gold_light);
            cairo_fill_preserve(cr);
            ink(cr, 0.7);
            break;
    }
}

// The emblem of a corner, drawn upright in a box of side `b` at (x, y).
void corner_emblem(cairo_t* cr, double x, double y, double b, int which) {
    const double cx = x + b / 2, cy = y + b / 2;
    // The field colour for each emblem, indexed by which (0 moon, 1 star, 2 oak leaf, 3 book);
    // which must be 0 to 3.
    const Rgb fields[] = {pal::indigo, pal::teal, mix(pal::moor, pal::teal, 0.3), mix(pal::heather, pal::indigo, 0.3)};
    // A gold plaque with a coloured field.
    rounded_rect(cr, x, y, b, b, b * 0.12);
    // A gold plaque with a coloured field inset by 12 % of b.
    fill_lit(cr, x, y, x + b, y + b, pal::gold_light, pal::gold_dark);
    ink(cr, 2);
    rounded_rect(cr, x + b * 0.12, y + b * 0.12, b * 0.76, b * 0.76, b * 0.08);
    fill_lit(cr, x, y, x + b, y + b, mix(fields[which], pal::mist, 0.25), mix(fields[which], pal::ink, 0.3));
    ink(cr, 1.4);
    const double r = b * 0.28;
    cairo_new_path(cr);
    switch (which) {
        case 0: {   // a crescent moon
            cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
            cairo_new_sub_path(cr);
            cairo_arc_negative(cr, cx + r * 0.45, cy - r * 0.25, r * 0.85, 2 * kPi, 0);
            // The crescent is the disc less an offset, smaller disc, filled even-odd; the fill
            // rule is part of cairo's state, so it is set back to winding at once or later fills
            // would use it too.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            fill_lit(cr, cx - r, cy - r, cx + r, cy + r, mix(pal::gold_light, kWhite, 0.5), pal::gold);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            cairo_new_path(cr);
            break;
        }
        case 1:   // a star
            star_path(cr, cx, cy + r * 0.08, r * 1.1, 0.45);
            fill_lit(cr, cx - r, cy - r, cx + r, cy + r, mix(pal::gold_light, kWhite, 0.5), pal::gold);
            ink(cr, 1.2);
            break;
        case 2: {   // an oak leaf on its stalk, tip up
            // The leaf from its stalk to its tip, nearly straight, then a midrib and three pairs
            // of veins.
            leaf(cr, {cx - r * 0.15, cy + r * 1.05}, {cx + r * 0.1, cy - r * 1.1}, r * 0.55, 0.05);
            fill_lit(cr, cx - r, cy - r, cx + r, cy + r, mix(pal::gold_light, kWhite, 0.4), pal::gold);
            ink(cr, 1.2);
            cairo_move_to(cr, cx - r * 0.15, cy + r * 1.05);
            cairo_line_to(cr, cx + r * 0.08, cy - r * 0.8);
            for (int k = 0; k < 3; ++k) {
                const double t = 0.3 + k * 0.2;
                const double mx = lerp(cx - r * 0.12, cx + r * 0.08, t), my = lerp(cy + r * 0.9, cy - r * 0.8, t);
                cairo_move_to(cr, mx, my);
                cairo_line_to(cr, mx - r * 0.35, my - r * 0.25);
                cairo_move_to(cr, mx, my);
                cairo_line_to(cr, mx + r * 0.35, my - r * 0.3);
            }
            ink(cr, 0.9, 0.7);
            break;
        }
        default: {   // an open book
            // Two page halves meeting at the spine, one for each side.
            for (int side = -1; side <= 1; side += 2) {
                cairo_move_to(cr, cx, cy + r * 0.55);
                cairo_curve_to(cr, cx + side * r * 0.4, cy + r * 0.3, cx + side * r * 0.8, cy + r * 0.45,
                               cx + side * r * 1.05, cy + r * 0.45);
                cairo_line_to(cr, cx + side * r * 1.05, cy - r * 0.5);
                cairo_curve_to(cr, cx + side * r * 0.8, cy - r * 0.5, cx + side * r * 0.4, cy - r * 0.65, cx,
                               cy - r * 0.4);
                cairo_close_path(cr);
                fill_lit(cr, cx - r, cy - r, cx + r, cy + r, mix(pal::gold_light, kWhite, 0.5), pal::gold);
                ink(cr, 1.2);
            }
            // A glow over the open pages.
            glow(cr, cx, cy - r * 0.6, r * 1.2, pal::gold_light, 0.4);
            break;
        }
    }
}

void paint_border(Canvas& cv, std::uint32_t seed) {
    cairo_t* cr = cv.cr();
    // S is the page's side and B the margin's width.
    const double S = cv.w(), B = kBorder;
    // Parchment, darker and foxed towards the edge of the page.
    cv.each(0, 0, cv.w(), cv.h(), [&](int x, int y, std::uint32_t& px) {
        const double e = std::min({x + 0.5, y + 0.5, S - x - 0.5, S - y - 0.5});
        if (e > B + 1) return;
        const double n = cloud2(x, y, 60, seed, 1.0);
        Rgb c = mix(pal::parchment, pal::parchment_deep, smooth(0.3, 0.75, n));
        // Darker within 14 px of the edge, by up to 55 %, and in scattered foxing.
        c = mix(c, pal::parchment_shadow,
                0.55 * smooth(14, 0, e) + 0.25 * smooth(0.62, 0.8, cloud(x, y, 18, seed + 4)));
        c = scaled(c, 1.0 + (speck(x, y, seed + 9) - 0.5) * 0.07);
        // Cover is 1 for e up to B and falls to 0 at B + 1, so the margin meets the picture with a
        // one-pixel soft edge.
        blend(px, c, clamp01(B + 1 - e));
    });
    // The gold rule round the picture, with a fine one outside it.
    auto rule = [&](double inset, double width, double ink_w) {
        cairo_new_path(cr);
        cairo_rectangle(cr, inset, inset, S - 2 * inset, S - 2 * inset);
        ink(cr, width + 2 * ink_w, 0.9, true);
        Pattern g(cairo_pattern_create_linear(0, 0, S, S));
        add_stop(g.get(), 0, pal::gold_light);
        add_stop(g.get(), 0.5, pal::gold);
        add_stop(g.get(), 1, mix(pal::gold, pal::gold_dark, 0.5));
        cairo_set_source(cr, g.get());
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    };
    // The main rule sits 2 px inside the margin, over the line where the picture's clip ends; the
    // fine rule lies 7 px from the page's edge.
    rule(B - 2, 3.5, 1.2);
    rule(7, 1.6, 0.6);
    // Along each side a vine with leaves and flowers of the side's colour. The sides are
    // painted in a frame turned so the page's outside edge is up.
    const Side sides[] = {{pal::amber, 0},
                          {mix(pal::heather, kWhite, 0.25), 3},
                          {pal::suit_red, 2},
                          {mix(mix(pal::mist, pal::teal, 0.3), rgb(0x5A7FC0), 0.5), 1}};
    // The vine runs midway between the two rules, 23.5 px from the page's edge.
    const double mid = (B + 7) / 2;
    for (int k = 0; k < 4; ++k) {
        // Each side has dice of its own, so the four sides differ and each is fixed by the page's
        // seed.
        Dice d(seed * 7 + static_cast<std::uint32_t>(k) * 131);
        // Turns the page by k × 90° about its centre; since y grows downward the turn is
        // clockwise, so k = 0 draws the top, 1 the right, 2 the foot and 3 the left, all with the
        // same top-side code.
        cairo_save(cr);
        cairo_translate(cr, S / 2, S / 2);
        cairo_rotate(cr, k * kPi / 2);
        cairo_translate(cr, -S / 2, -S / 2);
        // The vine stops 30 px inside the margin at each end, leaving the corners to the emblems.
        const double from = B + 30, to = S - B - 30;
        std::vector<Pt> stem;
        const double phase = d.range(0, 6), period = d.range(70, 95);
        // The stem is sampled every 6 px along a sine of 5.5 px amplitude with a random period and
        // phase.
        for (double u = from; u <= to; u += 6)
            stem.push_back({u, mid + 5.5 * std::sin((u - from) / period * 2 * kPi + phase)});
        smooth_open(cr, stem);
        ink(cr, 3.4, 0.85, true);
        set_colour(cr, mix(pal::moor, pal::gold, 0.25));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        // Leaves, flowers and berries are set along the stem at 11–22 px steps, starting 4–16 px
        // in.
        double u = from + d.range(4, 16);
        int i = 0;
        while (u < to - 8) {
            const double vy = mid + 5.5 * std::sin((u - from) / period * 2 * kPi + phase);
            // Items alternate between the two sides of the stem.
            const int up = (i % 2) ? 1 : -1;
            // 38 % of the places get a flower, the rest a leaf angled out to its side.
            if (d.next() < 0.38) {
                border_flower(cr, u, vy + up * d.range(4, 6), d.range(5.5, 7.5), sides[k]);
            } else {
                const double a = -kPi / 2 * up + d.range(-0.6, 0.6);
                const double len = d.range(9, 13);
                leaf(cr, {u, vy}, {u + std::cos(a) * len + d.range(-3, 3), vy + std::sin(a) * len * 0.8}, 3.6, 0.15);
                fill_lit(cr, u - len, vy - len, u + len, vy + len, mix(pal::moor, pal::gold_light, 0.35),
                         mix(pal::moor, pal::teal, 0.5));
                ink(cr, 1.0);
            }
            // Now and then a gold berry off the stem on the same side.
            if (d.next() < 0.3) {
                circle(cr, u + d.range(4, 8), mid + up * 11, 1.6);
                set_colour(cr, pal::gold);
                cairo_fill_preserve(cr);
                ink(cr, 0.6);
            }
            u += d.range(11, 22);
            ++i;
        }
        cairo_restore(cr);
    }
    // The corners: moon at the top left, star at the top right, oak leaf at the bottom
    // left, the book at the bottom right; each upright.
    const double b = 56;
    // The emblems are drawn after the turned sides are restored, so each stands upright: 56 px
    // plaques 4 px in from every corner.
    corner_emblem(cr, 4, 4, b, 0);
    corner_emblem(cr, S - 4 - b, 4, b, 1);
    corner_emblem(cr, 4, S - 4 - b, b, 2);
    corner_emblem(cr, S - 4 - b, S - 4 - b, b, 3);
    // The page's own edge.
    cairo_new_path(cr);
    // A fine ink line just inside the page's edge.
    cairo_rectangle(cr, 0.75, 0.75, S - 1.5, S - 1.5);
    ink(cr, 1.5, 0.7);
}

// Keeps a scene's paint inside the border.
void clip_picture(cairo_t* cr, double S) {
    // Saves and clips; each page calls the matching cairo_restore before finish and paint_border.
    // The clip reaches 2 px into the margin, under the main gold rule.
    cairo_save(cr);
    cairo_rectangle(cr, kBorder - 2, kBorder - 2, S - 2 * kBorder + 4, S - 2 * kBorder + 4);
    cairo_clip(cr);
}

// ---------------------------------------------------------------------------
// The tile's frame and the lifted tile's shadow.

void draw_frame(cairo_t* cr, const Frame& f) {
    const double s = f.w;
    const double b = std::round(s * 0.05);   // 11, 9 and 8 px
    // band fills one side of the bevel, a polygon given corner by corner, with colour c going from
    // alpha a0 at (gx0, gy0) on the outer edge to a1 at (gx1, gy1) on the inner edge.
    auto band = [&](std::initializer_list<Pt> pts, double gx0, double gy0, double gx1, double gy1, Rgb c, double a0,
                    double a1) {
        cairo_new_path(cr);
        bool first = true;
        for (const Pt& p : pts) {
            if (first) cairo_move_to(cr, p.x, p.y);
            else cairo_line_to(cr, p.x, p.y);
            first = false;
        }
        cairo_close_path(cr);
        Pattern g(cairo_pattern_create_linear(gx0, gy0, gx1, gy1));
        add_stop(g.get(), 0, c, a0);
        add_stop(g.get(), 1, c, a1);
        cairo_set_source(cr, g.get());
        cairo_fill(cr);
    };
    const Rgb light = mix(pal::gold_light, kWhite, 0.55), dark = mix(pal::ink, pal::suit_black, 0.4);
    // The four sides are trapezoids meeting on the diagonals, so the corners are mitred; top and
    // left are light, bottom and right dark, each strongest at the outside.
    band({{0, 0}, {s, 0}, {s - b, b}, {b, b}}, 0, 0, 0, b, light, 0.85, 0.25);
    band({{0, 0}, {b, b}, {b, s - b}, {0, s}}, 0, 0, b, 0, light, 0.7, 0.2);
    band({{0, s}, {b, s - b}, {s - b, s - b}, {s, s}}, 0, s, 0, s - b, dark, 0.75, 0.2);
    band({{s, 0}, {s, s}, {s - b, s - b}, {s - b, b}}, s, 0, s - b, 0, dark, 0.65, 0.15);
    // The bevel's inner edge: a fine dark line under the light sides, a light one over
    // the dark sides.
    cairo_new_path(cr);
    // The fine inner lines: dark along the left and top inner edge, light along the right and
    // bottom, so the step of the bevel reads.
    cairo_move_to(cr, b, s - b);
    cairo_line_to(cr, b, b);
    cairo_line_to(cr, s - b, b);
    set_colour(cr, pal::ink, 0.35);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_move_to(cr, s - b, b);
    cairo_line_to(cr, s - b, s - b);
    cairo_line_to(cr, b, s - b);
    set_colour(cr, light, 0.3);
    cairo_stroke(cr);
    // The ink line round the tile.
    cairo_rectangle(cr, 1, 1, s - 2, s - 2);
    set_colour(cr, pal::ink);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void draw_shadow(cairo_t* cr, const Frame& f) {
    // The surface is the tile plus 20 px on each side, so tile is the tile's side: 268 gives 228.
    constexpr int kMargin = 20;
    const double tile = f.w - 2 * kMargin;
    Surface s = make_surface(f.w, f.h, true);
    {
        Cairo c = make_cairo(s.get());
        // The square is inset 2 px and rounded 12 px; the blur of 6 spreads it, and painting at
        // 0.5 halves its darkest black.
        rounded_rect(c.get(), kMargin + 2, kMargin + 2, tile - 4, tile - 4, 12);
        cairo_set_source_rgb(c.get(), 0, 0, 0);
        cairo_fill(c.get());
    }
    blur(s.get(), 6);
    cairo_set_source_surface(cr, s.get(), 0, 0);
    cairo_paint_with_alpha(cr, 0.5);
}

// ---------------------------------------------------------------------------
// More of the land's things.

// The castle on the last hill, far off in the evening haze: a keep and towers with
// pointed roofs, a flag, a few lit windows. (x, base) is the foot of the keep, `s` its
// scale (1: about 150 px tall).
void castle(cairo_t* cr, double x, double base, double s, double haze) {
    // Every colour is mixed towards the haze by haze, the roof a little less (80 % of it).
    const Rgb hz = mix(pal::heather, pal::mist, 0.5);
    const Rgb body = mix(mix(pal::stone, pal::heather, 0.35), hz, haze),
              dark = mix(mix(pal::indigo, pal::heather, 0.3), hz, haze);
    const Rgb roof = mix(mix(pal::indigo, pal::teal, 0.4), hz, haze * 0.8);
    const double ink_a = 0.8 * (1 - haze * 0.6);
    struct Tower {
        double dx, w, h, roof_h;
    };
    // Each tower is {dx from the keep's foot, width, height, roof height} in units scaled by s; a
    // roof height of 0 gives battlements instead of a pointed roof.
    const Tower towers[] = {{-62, 26, 95, 40}, {58, 28, 110, 46}, {-30, 34, 120, 0}, {20, 40, 150, 58}};
    // The curtain wall with battlements.
    cairo_new_path(cr);
    // The curtain wall, 150 s wide, with fifteen merlons 5 s wide on a 10 s pitch.
    cairo_move_to(cr, x - 75 * s, base);
    cairo_line_to(cr, x - 75 * s, base - 60 * s);
    for (int i = 0; i < 15; ++i) {
        const double bx = x - 75 * s + i * 10 * s;
        cairo_line_to(cr, bx, base - 66 * s);
        cairo_line_to(cr, bx + 5 * s, base - 66 * s);
        cairo_line_to(cr, bx + 5 * s, base - 60 * s);
        cairo_line_to(cr, bx + 10 * s, base - 60 * s);
    }
    cairo_line_to(cr, x + 75 * s, base);
    cairo_close_path(cr);
    fill_lit(cr, x - 75 * s, base - 66 * s, x + 75 * s, base, body, dark);
    ink(cr, 1.6, ink_a);
    for (const Tower& t : towers) {
        const double tx = x + t.dx * s, w = t.w * s, h = t.h * s, rh = t.roof_h * s;
        cairo_new_path(cr);
        cairo_rectangle(cr, tx - w / 2, base - h, w, h);
        // Each tower is shaded from side to side.
        fill_lit(cr, tx - w / 2, 0, tx + w / 2, 0, mix(body, pal::mist, 0.2), dark);
        ink(cr, 1.6, ink_a);
        if (rh > 0) {
            cairo_new_path(cr);
            // The pointed roof overhangs its tower by 15 % on each side; a flagpole 14 s tall with
            // a red pennant stands on its tip.
            cairo_move_to(cr, tx - w * 0.65, base - h + 2);
            cairo_line_to(cr, tx, base - h - rh);
            cairo_line_to(cr, tx + w * 0.65, base - h + 2);
            cairo_close_path(cr);
            fill_lit(cr, tx - w, base - h - rh, tx + w, base - h, mix(roof, pal::mist, 0.25), roof);
            ink(cr, 1.6, ink_a);
            cairo_move_to(cr, tx, base - h - rh);
            cairo_line_to(cr, tx, base - h - rh - 14 * s);
            ink(cr, 1.2, ink_a);
            cairo_move_to(cr, tx, base - h - rh - 14 * s);
            cairo_curve_to(cr, tx + 5 * s, base - h - rh - 16 * s, tx + 8 * s, base - h - rh - 9 * s, tx + 13 * s,
                           base - h - rh - 11 * s);
            cairo_line_to(cr, tx, base - h - rh - 7 * s);
            set_colour(cr, mix(pal::suit_red, hz, haze * 0.5));
            cairo_fill(cr);
        } else {
            cairo_new_path(cr);
            // A flat-topped tower gets three merlons.
            for (int i = 0; i < 3; ++i) cairo_rectangle(cr, tx - w / 2 + i * w * 0.4, base - h - 6 * s, w * 0.2, 6 * s);
            set_colour(cr, body);
            cairo_fill_preserve(cr);
            ink(cr, 1.2, ink_a);
        }
        // One window at 45 % of the height, and a second at 75 % only on towers at least 100 s
        // tall.
        for (int k = 0; k < 2; ++k) {
            const double wy = base - h * (0.45 + 0.3 * k);
            if (k == 1 && h < 100 * s) continue;
            cairo_new_path(cr);
            cairo_rectangle(cr, tx - 2.5 * s, wy, 5 * s, 8 * s);
            set_colour(cr, mix(pal::amber, pal::gold_light, 0.3), 0.9 - haze * 0.3);
            cairo_fill(cr);
            glow(cr, tx, wy + 4 * s, 12 * s, pal::amber, 0.25);
        }
    }
    // The gate.
    cairo_new_path(cr);
    // The arched gate at the middle of the wall.
    cairo_move_to(cr, x - 9 * s, base);
    cairo_line_to(cr, x - 9 * s, base - 18 * s);
    cairo_arc(cr, x, base - 18 * s, 9 * s, kPi, 2 * kPi);
    cairo_line_to(cr, x + 9 * s, base);
    cairo_close_path(cr);
    set_colour(cr, mix(pal::ink, hz, haze * 0.5));
    cairo_fill(cr);
}

// A small tree far off: a round crown on a short trunk, in the haze.
void far_tree(cairo_t* cr, double x, double base, double h, double haze) {
    // A trunk line up half the height and an elliptical crown centred at 62 % of it, all mixed
    // towards the haze.
    const Rgb hz = mix(pal::heather, pal::mist, 0.45);
    cairo_new_path(cr);
    cairo_move_to(cr, x, base);
    cairo_line_to(cr, x, base - h * 0.5);
    set_colour(cr, mix(mix(pal::ink, pal::heather, 0.4), hz, haze));
    cairo_set_line_width(cr, std::max(1.5, h * 0.08));
    cairo_stroke(cr);
    ellipse(cr, x, base - h * 0.62, h * 0.3, h * 0.38);
    fill_round(cr, x, base - h * 0.62, h * 0.38, mix(mix(pal::moor, pal::mist, 0.4), hz, haze),
               mix(mix(pal::moor, pal::teal, 0.4), hz, haze), mix(mix(pal::teal, pal::indigo, 0.5), hz, haze));
    ink(cr, 1.2, 0.7 * (1 - haze * 0.5));
}

// A pumpkin: ribbed, lit from the upper left, a curled stalk.
void pumpkin(cairo_t* cr, double x, double base, double r, std::uint32_t seed) {
    Dice d(seed);
    // The pumpkin is 1.5 r tall; cy is its middle.
    const double h = r * 1.5;
    const double cy = base - h / 2;
    const PathFn body = [&](cairo_t* c) {
        // Five ribs, ellipses 0.38 r apart, the outer ones a little narrower.
        for (int k = -2; k <= 2; ++k) ellipse(c, x + k * r * 0.38, cy, r * (0.55 - std::abs(k) * 0.04), h / 2);
    };
    cast_shadow(cr, x - r * 1.4, cy - h, r * 2.8, h * 1.5, body, 6, 4, 4, 0.4);
    // Outer ribs first, the middle one last, each inked, so nearer ribs overlap the farther ones
    // and their seams show.
    for (int k : {-2, 2, -1, 1, 0}) {
        ellipse(cr, x + k * r * 0.38, cy, r * (0.55 - std::abs(k) * 0.04), h / 2);
        fill_round(cr, x - r * 0.3, cy, r * 1.1, mix(pal::amber, pal::gold_light, 0.3), pal::ember,
                   mix(pal::ember, pal::ink, 0.5));
        ink(cr, 1.8);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, x - 2, cy - h / 2 + 2);
    // The stalk's curl ends to the left or right, picked by d.
    cairo_curve_to(cr, x - 3, cy - h / 2 - r * 0.3, x + 2, cy - h / 2 - r * 0.4,
                   x + r * 0.25 * (d.next() < 0.5 ? 1 : -1), cy - h / 2 - r * 0.45);
    ink(cr, 5.5, 1, true);
    set_colour(cr, mix(pal::moor, pal::gold_dark, 0.4));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// A low wall of rough stones along the ground from x0 to x1, its top at `top`.
void stone_wall(cairo_t* cr, double x0, double x1, double top, double base, std::uint32_t seed) {
    Dice d(seed);
    // The wall's rounded block for the shadow, 4 px deeper than the wall.
    const PathFn wall = [&](cairo_t* c) { rounded_rect(c, x0, top, x1 - x0, base - top + 4, 8); };
    cast_shadow(cr, x0, top, x1 - x0, base - top, wall, 6, 5, 5, 0.35);
    // Three courses; odd courses start 0.6 of a course height in, so the joints don't line up.
    const double rows = 3, rh = (base - top) / rows;
    for (int r = 0; r < rows; ++r) {
        double x = x0 + (r % 2) * rh * 0.6;
        while (x < x1 - 4) {
            // Stones are 1.1–1.8 course heights wide, the last cut short to end at x1.
            const double w = std::min(rh * d.range(1.1, 1.8), x1 - x);
            const double y = top + r * rh;
            rounded_rect(cr, x + 1, y + 1, w - 2, rh - 2, rh * 0.35);
            // Each stone is grey tinted up to 25 % towards moss or heather.
            const Rgb c = mix(pal::stone, d.next() < 0.4 ? pal::moor : pal::heather, d.range(0, 0.25));
            fill_lit(cr, x, y, x + w, y + rh, mix(c, pal::mist, 0.35), mix(c, pal::indigo, 0.55));
            ink(cr, 1.6, 0.85);
            x += w;
        }
    }
    // Moss on the top.
    for (double x = x0 + 6; x < x1 - 6; x += d.range(14, 30)) {
        ellipse(cr, x, top + 2, d.range(6, 12), 3.5);
        set_colour(cr, mix(pal::moor, pal::gold_light, 0.3), 0.85);
        cairo_fill(cr);
    }
}

// A water butt: a barrel of staves and iron hoops.
void barrel(cairo_t* cr, const Frame& f, double x, double base, double w, double h, std::uint32_t seed) {
    const PathFn body = [&](cairo_t* c) {
        cairo_move_to(c, x - w * 0.42, base);
        // The outline bulges to 55 % of w either side at the middle and is 42 % at the ends.
        cairo_curve_to(c, x - w * 0.55, base - h * 0.35, x - w * 0.55, base - h * 0.65, x - w * 0.42, base - h);
        cairo_line_to(c, x + w * 0.42, base - h);
        cairo_curve_to(c, x + w * 0.55, base - h * 0.65, x + w * 0.55, base - h * 0.35, x + w * 0.42, base);
        cairo_close_path(c);
    };
    cast_shadow(cr, x - w, base - h, w * 2, h + 10, body, 8, 4, 5, 0.4);
    cairo_new_path(cr);
    body(cr);
    fill_lit(cr, x - w / 2, 0, x + w / 2, 0, mix(pal::gold_dark, pal::parchment_shadow, 0.5),
             mix(pal::gold_dark, pal::ink, 0.6));
    // Grain, staves and hoops; the clip_to just below is paired with the cairo_restore after the
    // hoops.
    grain_in(cr, f, body, 0.15, 4, seed);
    clip_to(cr, body);
    cairo_new_path(cr);
    // Four stave lines, bowing outward the farther they lie from the middle.
    for (int i = 1; i < 5; ++i) {
        const double sx = x - w / 2 + i * w / 5;
        cairo_move_to(cr, sx, base);
        cairo_curve_to(cr, sx + (sx - x) * 0.2, base - h * 0.4, sx + (sx - x) * 0.2, base - h * 0.6, sx, base - h);
    }
    ink(cr, 1.2, 0.6);
    // Hoops at 18 % and 82 % of the height, sagging 4 px in the middle, each ink under iron.
    for (double t : {0.18, 0.82}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x - w, base - h * t);
        cairo_curve_to(cr, x - w * 0.3, base - h * t + 4, x + w * 0.3, base - h * t + 4, x + w, base - h * t);
        ink(cr, 7, 1, true);
        set_colour(cr, mix(pal::stone, pal::suit_black, 0.4));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    // The outline is inked again once the clip is gone, and the open top is an ellipse of dark
    // water.
    body(cr);
    ink(cr, 2.4);
    ellipse(cr, x, base - h, w * 0.42, w * 0.1);
    set_colour(cr, mix(pal::indigo, pal::teal, 0.4));
    cairo_fill_preserve(cr);
    ink(cr, 2);
}

// A black cat sitting, seen from the side, its tail curled round and its eyes shining.
void cat(cairo_t* cr, double x, double base, double s) {
    cairo_save(cr);
    cairo_translate(cr, x, base);
    // The cat is drawn in a 50-unit space, feet at 0 and ear tips at −57.
    cairo_scale(cr, s / 50, s / 50);
    cairo_new_path(cr);
    // Body and head, ears included, are one closed path; the tail is a second sub-path, so a
    // single fill shades both.
    cairo_move_to(cr, -12, 0);
    cairo_curve_to(cr, -16, -12, -12, -26, -6, -32);
    cairo_curve_to(cr, -10, -38, -9, -46, -6, -50);
    cairo_line_to(cr, -4, -57);
    cairo_line_to(cr, 0, -51);
    cairo_curve_to(cr, 3, -52, 5, -52, 7, -51);
    cairo_line_to(cr, 11, -57);
    cairo_line_to(cr, 12, -48);
    cairo_curve_to(cr, 15, -43, 12, -36, 7, -33);
    cairo_curve_to(cr, 12, -24, 14, -12, 12, 0);
    cairo_close_path(cr);
    cairo_move_to(cr, 10, -2);
    cairo_curve_to(cr, 24, -2, 28, -10, 24, -18);
    cairo_curve_to(cr, 22, -22, 25, -24, 27, -21);
    cairo_curve_to(cr, 32, -12, 26, 2, 10, 2);
    cairo_close_path(cr);
    fill_lit(cr, -16, -57, 28, 2, mix(pal::suit_black, pal::heather, 0.35), pal::suit_black);
    ink(cr, 2);
    // Two gold eyes with slit pupils.
    for (int k = 0; k < 2; ++k) {
        ellipse(cr, -1 + k * 7.5, -43, 2.4, 1.8);
        set_colour(cr, pal::gold_light);
        cairo_fill(cr);
        cairo_move_to(cr, -1 + k * 7.5, -44.5);
        cairo_line_to(cr, -1 + k * 7.5, -41.5);
        ink(cr, 0.9);
    }
    cairo_restore(cr);
}

// Hobb, the old owl who keeps the library: round and tawny, ear tufts, spectacles on his
// beak. (x, y) are his feet, `s` his height.
void owl(cairo_t* cr, double x, double y, double s) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // A 100-unit space with the feet at 0 and the crown at −100.
    cairo_scale(cr, s / 100, s / 100);
    const PathFn body = [](cairo_t* c) {
        cairo_move_to(c, 0, -100);
        cairo_curve_to(c, 32, -100, 46, -70, 44, -40);
        cairo_curve_to(c, 42, -10, 26, 0, 0, 0);
        cairo_curve_to(c, -26, 0, -42, -10, -44, -40);
        cairo_curve_to(c, -46, -70, -32, -100, 0, -100);
        cairo_close_path(c);
    };
    cast_shadow(cr, -60, -120, 130, 130, body, 6, 5, 5, 0.4);
    // The ear tufts come first, so the body covers their bases.
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, side * 16, -94);
        cairo_line_to(cr, side * 38, -120);
        cairo_line_to(cr, side * 36, -84);
        cairo_close_path(cr);
        set_colour(cr, mix(pal::gold_dark, pal::ink, 0.3));
        cairo_fill_preserve(cr);
        ink(cr, 3);
    }
    cairo_new_path(cr);
    body(cr);
    fill_lit(cr, -40, -100, 40, 0, mix(pal::gold, pal::parchment_shadow, 0.35), mix(pal::gold_dark, pal::ink, 0.35));
    ink(cr, 4);
    // The pale belly, then rows of feather marks; marks more than 20 − 2 r from the middle are
    // skipped, so the rows narrow downward.
    ellipse(cr, 0, -32, 27, 29);
    fill_lit(cr, -26, -60, 26, 0, mix(pal::parchment, pal::parchment_shadow, 0.15), pal::parchment_shadow);
    cairo_new_path(cr);
    for (int r = 0; r < 3; ++r)
        for (int k = -2; k <= 2; ++k) {
            const double fx = k * 9 + (r % 2) * 4.5, fy = -46 + r * 11;
            if (std::fabs(fx) > 20 - r * 2) continue;
            cairo_move_to(cr, fx - 4, fy);
            cairo_curve_to(cr, fx - 2, fy + 4, fx + 2, fy + 4, fx + 4, fy);
        }
    ink(cr, 2, 0.55);
    // The wings folded at the sides.
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, side * 40, -72);
        cairo_curve_to(cr, side * 54, -50, side * 52, -20, side * 30, -4);
        cairo_curve_to(cr, side * 37, -30, side * 35, -52, side * 40, -72);
        cairo_close_path(cr);
        set_colour(cr, mix(pal::gold_dark, pal::ink, 0.45));
        cairo_fill_preserve(cr);
        ink(cr, 3);
    }
    // Each eye: a pale disc, an amber iris, the pupil, a glint, and a heavy ring over all.
    for (int side = -1; side <= 1; side += 2) {
        circle(cr, side * 16, -72, 16);
        set_colour(cr, mix(pal::parchment, pal::gold_light, 0.3));
        cairo_fill(cr);
        circle(cr, side * 16, -72, 9.5);
        set_colour(cr, pal::amber);
        cairo_fill(cr);
        circle(cr, side * 16 + 1, -71, 5);
        set_colour(cr, pal::ink);
        cairo_fill(cr);
        circle(cr, side * 16 - 2, -75, 2);
        set_colour(cr, kWhite, 0.9);
        cairo_fill(cr);
        circle(cr, side * 16, -72, 16);
        ink(cr, 3.2);
    }
    cairo_new_path(cr);
    // A short bar between the eyes, then the beak below it.
    cairo_move_to(cr, -2, -73);
    cairo_line_to(cr, 2, -73);
    ink(cr, 3);
    cairo_move_to(cr, -6, -62);
    cairo_line_to(cr, 6, -62);
    cairo_line_to(cr, 0, -48);
    cairo_close_path(cr);
    set_colour(cr, pal::ember);
    cairo_fill_preserve(cr);
    ink(cr, 2.5);
    cairo_new_path(cr);
    // Three toes at each foot.
    for (int side = -1; side <= 1; side += 2)
        for (int k = -1; k <= 1; ++k) {
            cairo_move_to(cr, side * 12, -3);
            cairo_line_to(cr, side * 12 + k * 5, 5);
        }
    set_colour(cr, pal::ember);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The Moonvellum open on its stand, glowing, light rising out of its pages.
void glowing_book(cairo_t* cr, double x, double y, double w, double shine) {
    // The book is 0.42 w tall.
    const double h = w * 0.42;
    glow(cr, x, y - h * 0.3, w * 2.2, pal::gold_light, 0.45 * shine);
    cairo_save(cr);
    // A beam rising from the pages, added rather than painted so it lightens what lies behind; the
    // save and restore put the operator back.
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    Pattern beam(cairo_pattern_create_linear(x, y, x, y - w * 1.4));
    add_stop(beam.get(), 0.0, pal::gold_light, 0.4 * shine);
    add_stop(beam.get(), 1.0, pal::gold_light, 0.0);
    cairo_move_to(cr, x - w * 0.35, y - h * 0.2);
    cairo_line_to(cr, x - w * 0.7, y - w * 1.4);
    cairo_line_to(cr, x + w * 0.7, y - w * 1.4);
    cairo_line_to(cr, x + w * 0.35, y - h * 0.2);
    cairo_close_path(cr);
    cairo_set_source(cr, beam.get());
    cairo_fill(cr);
    cairo_restore(cr);
    // The cover under both pages.
    rounded_rect(cr, x - w * 0.53, y - h * 0.1, w * 1.06, h * 0.72, w * 0.04);
    fill_lit(cr, x - w / 2, y, x + w / 2, y + h, mix(pal::heather, pal::ember, 0.2),
             mix(pal::heather, pal::indigo, 0.6));
    ink(cr, std::max(1.5, w * 0.03));
    // Each page curves from the spine to its outer edge and carries four lines of writing.
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, y + h * 0.52);
        cairo_curve_to(cr, x + side * w * 0.15, y + h * 0.42, x + side * w * 0.35, y + h * 0.5, x + side * w * 0.5,
                       y + h * 0.46);
        cairo_line_to(cr, x + side * w * 0.5, y - h * 0.28);
        cairo_curve_to(cr, x + side * w * 0.35, y - h * 0.3, x + side * w * 0.15, y - h * 0.38, x, y - h * 0.22);
        cairo_close_path(cr);
        fill_lit(cr, x - w / 2, y - h / 2, x + w / 2, y + h / 2, mix(pal::parchment, kWhite, 0.5), pal::parchment_deep);
        ink(cr, std::max(1.2, w * 0.025));
        cairo_new_path(cr);
        for (int i = 0; i < 4; ++i) {
            const double ly = y - h * 0.12 + i * h * 0.13;
            cairo_move_to(cr, x + side * w * 0.1, ly);
            cairo_line_to(cr, x + side * w * 0.4, ly - h * 0.03);
        }
        set_colour(cr, pal::ink, 0.4);
        cairo_set_line_width(cr, std::max(0.8, w * 0.012));
        cairo_stroke(cr);
    }
    // A bright glow over the middle of the pages, scaled by shine.
    soft_glow(cr, x, y - h * 0.1, w * 0.5, mix(pal::gold_light, kWhite, 0.5), 0.6 * shine, {0.3, 0.6, 0.6, 0.2});
}

// The old library tower: a round stone tower a little narrower at the top, a pointed
// roof of slates with a weathervane, lit windows, ivy up its shaded side, a door at its
// foot. Hobb looks out of the top window; the Moonvellum glows on a balcony half way up.
void library_tower(cairo_t* cr, const Frame& f, double x, double base, double w, double h, double roof_h) {
    // The tower narrows to 88 % of its width at the top; top is where the roof begins.
    const double top = base - h, wt = w * 0.88;
    const PathFn body = [&](cairo_t* c) {
        cairo_move_to(c, x - w / 2, base);
        cairo_line_to(c, x - wt / 2, top);
        cairo_line_to(c, x + wt / 2, top);
        cairo_line_to(c, x + w / 2, base);
        cairo_close_path(c);
    };
    // The roof flares to 68 % of the top width each side 10 px below top, rises to a tip 6 % right
    // of centre, and sags back along its lower edge to cover the join.
    const PathFn roof = [&](cairo_t* c) {
        cairo_move_to(c, x - wt * 0.68, top + 10);
        cairo_curve_to(c, x - wt * 0.4, top - roof_h * 0.2, x - wt * 0.08, top - roof_h * 0.6, x + wt * 0.06,
                       top - roof_h);
        cairo_curve_to(c, x + wt * 0.12, top - roof_h * 0.6, x + wt * 0.4, top - roof_h * 0.2, x + wt * 0.68, top + 10);
        cairo_curve_to(c, x + wt * 0.3, top + 22, x - wt * 0.3, top + 22, x - wt * 0.68, top + 10);
        cairo_close_path(c);
    };
    // One shadow for body and roof together.
    cast_shadow(
        cr, x - w, top - roof_h, w * 2.2, h + roof_h + 10,
        [&](cairo_t* c) {
            body(c);
            roof(c);
        },
        14, 6, 9, 0.4);
    cairo_new_path(cr);
    body(cr);
    {
        // The light falls 30 % of the way across from the left; the right side darkens into
        // indigo.
        Pattern g(cairo_pattern_create_linear(x - w / 2, 0, x + w / 2, 0));
        add_stop(g.get(), 0.0, mix(pal::stone, pal::parchment_shadow, 0.35));
        add_stop(g.get(), 0.3, mix(mix(pal::stone, pal::mist, 0.4), pal::amber, 0.1));
        add_stop(g.get(), 0.75, mix(pal::stone, pal::indigo, 0.45));
        add_stop(g.get(), 1.0, mix(pal::stone, pal::indigo, 0.7));
        cairo_set_source(cr, g.get());
        cairo_fill(cr);
    }
    // Courses of stone, curving round the tower.
    clip_to(cr, body);
    // The tower is drawn once, so its dice have fixed seeds.
    Dice d(71);
    // Courses every 19 px from the foot up, each curving 5 px down at the middle like a ring round
    // the tower.
    for (double y = base - 4; y > top; y -= 19) {
        // ww follows the taper at this height.
        const double ww = lerp(w, wt, (base - y) / h);
        cairo_new_path(cr);
        cairo_move_to(cr, x - ww / 2, y);
        cairo_curve_to(cr, x - ww / 4, y + 5, x + ww / 4, y + 5, x + ww / 2, y);
        set_colour(cr, pal::ink, 0.4);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        const double off = d.range(0, 1);
        // Joints are placed by sin(u π) for u in −0.5 to 0.5, which crowds them towards the edges
        // as on a round wall seen from the side; the steps are random.
        for (double u = -0.5 + off * 0.2; u < 0.5; u += d.range(0.14, 0.22)) {
            const double sx = x + std::sin(u * kPi) * ww / 2;
            cairo_new_path(cr);
            cairo_move_to(cr, sx, y);
            cairo_line_to(cr, sx, y - 19);
            set_colour(cr, pal::ink, 0.3);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            // A quarter of the stones are faintly tinted lighter or darker.
            if (d.next() < 0.25) {
                cairo_rectangle(cr, sx + 1, y - 18, d.range(8, 16), 17);
                set_colour(cr, d.next() < 0.5 ? pal::mist : pal::indigo, 0.12);
                cairo_fill(cr);
            }
        }
    }
    // Grain over the body, then the cairo_restore paired with clip_to; the outline is inked again
    // outside the clip.
    grain(cr, f.w, f.h, 0.12, 5, 72);
    cairo_restore(cr);
    cairo_new_path(cr);
    body(cr);
    ink(cr, 3);
    // Ivy up the shaded side.
    {
        // Seventy ivy leaves on the shaded right side, up to 75 % of the height; the power 0.8
        // nudges t towards the top, and lower leaves are shifted up to 8 px right.
        Dice iv(73);
        for (int i = 0; i < 70; ++i) {
            const double t = std::pow(iv.next(), 0.8);
            const double ly = base - t * h * 0.75, lx = x + w * 0.18 + iv.range(0, 0.3) * w + (1 - t) * 8;
            const double a = iv.range(0, 2 * kPi), r = iv.range(5, 8);
            leaf(cr, {lx, ly}, {lx + std::cos(a) * r * 1.6, ly + std::sin(a) * r * 1.6}, r * 0.6, 0.1);
            fill_lit(cr, lx - r, ly - r, lx + r, ly + r, mix(pal::moor, pal::gold_light, 0.3),
                     mix(pal::moor, pal::teal, 0.6));
            ink(cr, 1, 0.8);
        }
    }
    // The roof, its slates, the weathervane.
    cairo_new_path(cr);
    roof(cr);
    fill_lit(cr, x - wt * 0.5, top - roof_h, x + wt * 0.7, top + 10, mix(pal::heather, pal::ember, 0.25),
             mix(pal::heather, pal::indigo, 0.65));
    clip_to(cr, roof);
    // Nine rows of scalloped slates between the eave and the tip; each row's centre moves right
    // with the tip and its half-width shrinks towards it.
    for (int k = 1; k < 10; ++k) {
        const double t = k / 10.0, y = top + 12 - t * roof_h;
        const double half = wt * 0.68 * (1 - t) + 4;
        cairo_new_path(cr);
        // One slate for every 9 px of half-width, never fewer than two.
        const int n = std::max(2, static_cast<int>(half / 9));
        const double cx = x + wt * 0.06 * t;
        cairo_move_to(cr, cx - half, y);
        for (int i = 0; i < n; ++i) {
            const double x0 = cx - half + 2 * half * i / n, x1 = cx - half + 2 * half * (i + 1) / n;
            cairo_curve_to(cr, x0, y + 7, x1, y + 7, x1, y);
        }
        set_colour(cr, pal::ink, 0.45);
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
    }
    grain(cr, f.w, f.h, 0.1, 5, 74);
    cairo_restore(cr);
    cairo_new_path(cr);
    roof(cr);
    ink(cr, 3);
    {
        // The weathervane: a pole from the roof's tip, a gold star on it, and a crescent of two
        // circles of opposite direction, where the smaller cuts a hole in the larger under the
        // winding rule.
        const double vx = x + wt * 0.06, vy = top - roof_h;
        cairo_move_to(cr, vx, vy);
        cairo_line_to(cr, vx, vy - 34);
        ink(cr, 2.4);
        star_path(cr, vx, vy - 40, 8, 0.45);
        set_colour(cr, pal::gold_light);
        cairo_fill_preserve(cr);
        ink(cr, 1.4);
        cairo_new_path(cr);
        cairo_arc(cr, vx - 12, vy - 22, 7, 0, 2 * kPi);
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, vx - 9, vy - 24, 6, 2 * kPi, 0);
        set_colour(cr, pal::gold);
        cairo_fill(cr);
    }
    // Hobb's window at the top, with Hobb in it.
    {
        // The top window is 36 % of the tower wide and 46 % tall, 30 px below the roof and a
        // little left of centre.
        const double ww = w * 0.36, wh = w * 0.46, wx = x - ww / 2 - w * 0.06, wy = top + 30;
        window(cr, wx, wy, ww, wh, 1.0);
        cairo_save(cr);
        cairo_new_path(cr);
        // The clip ends 10 px above the window's foot, so the lower part of the owl, whose feet
        // stand 4 px below that foot, is cut and the sill drawn next covers the line; the ear
        // tufts may rise up to 40 px above the window.
        cairo_rectangle(cr, wx - 10, wy - 40, ww + 20, wh + 30);
        cairo_clip(cr);
        owl(cr, wx + ww / 2, wy + wh + 4, wh * 0.78);
        cairo_restore(cr);
        cairo_new_path(cr);
        cairo_rectangle(cr, wx - 6, wy + wh, ww + 12, 8);
        fill_lit(cr, wx, wy + wh, wx + ww, wy + wh + 8, mix(pal::stone, pal::mist, 0.3),
                 mix(pal::stone, pal::indigo, 0.5));
        ink(cr, 2);
    }
    // Lower windows.
    window(cr, x - w * 0.3, base - h * 0.42, w * 0.18, w * 0.28, 0.85);
    window(cr, x + w * 0.02, base - h * 0.25, w * 0.16, w * 0.24, 0.7);
    // The balcony with the book on its stand.
    {
        // The balcony is 58 % up the tower and juts out to the right: the window behind it, then
        // its floor.
        const double by = base - h * 0.58, bx = x + w * 0.45;
        window(cr, bx - w * 0.36, by - w * 0.42, w * 0.24, w * 0.4, 1.0);
        cairo_new_path(cr);
        cairo_move_to(cr, bx - w * 0.5, by);
        cairo_line_to(cr, bx + w * 0.32, by);
        cairo_curve_to(cr, bx + w * 0.3, by + 16, bx + w * 0.1, by + 22, bx - w * 0.2, by + 24);
        cairo_line_to(cr, bx - w * 0.5, by + 12);
        cairo_close_path(cr);
        fill_lit(cr, bx - w * 0.5, by, bx + w * 0.3, by + 24, mix(pal::stone, pal::mist, 0.3),
                 mix(pal::stone, pal::indigo, 0.6));
        ink(cr, 2.4);
        // The stand.
        cairo_new_path(cr);
        // The stand, then the book 34 px above the floor at its top, then the railings over the
        // stand.
        cairo_move_to(cr, bx, by);
        cairo_line_to(cr, bx + 2, by - 26);
        ink(cr, 6, 1, true);
        set_colour(cr, mix(pal::gold_dark, pal::parchment_shadow, 0.3));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        glowing_book(cr, bx + 2, by - 34, w * 0.42, 1.0);
        // Railings.
        cairo_new_path(cr);
        cairo_move_to(cr, bx - w * 0.48, by - 22);
        cairo_line_to(cr, bx + w * 0.3, by - 22);
        for (int i = 0; i <= 6; ++i) {
            const double rx = lerp(bx - w * 0.46, bx + w * 0.28, i / 6.0);
            cairo_move_to(cr, rx, by);
            cairo_line_to(cr, rx, by - 22);
        }
        ink(cr, 2.2);
    }
    // The door, and a lantern by it.
    {
        // The door a little left of centre, with a plank line and a lantern just right of it.
        const double dw = w * 0.26, dh = w * 0.42, dx = x - dw / 2 - w * 0.08;
        cairo_new_path(cr);
        cairo_move_to(cr, dx, base);
        cairo_line_to(cr, dx, base - dh + dw / 2);
        cairo_arc(cr, dx + dw / 2, base - dh + dw / 2, dw / 2, kPi, 2 * kPi);
        cairo_line_to(cr, dx + dw, base);
        cairo_close_path(cr);
        fill_lit(cr, dx, base - dh, dx + dw, base, mix(pal::gold_dark, pal::parchment_shadow, 0.3),
                 mix(pal::gold_dark, pal::ink, 0.6));
        ink(cr, 2.6);
        cairo_new_path(cr);
        cairo_move_to(cr, dx + dw / 2, base - 2);
        cairo_line_to(cr, dx + dw / 2, base - dh + 2);
        ink(cr, 1.4, 0.6);
        lantern(cr, dx + dw + 14, base - dh * 0.95, 1.2);
    }
}

// A grey standing stone, leaning a little, moss at its foot.
void standing_stone(cairo_t* cr, const Frame& f, double x, double base, double w, double h, double lean,
                    std::uint32_t seed, double haze = 0) {
    const Rgb hz = mix(pal::heather, pal::mist, 0.45);
    // Rough hewn: a slanting top with a shoulder knocked off, sides that bulge unevenly.
    Dice sd(seed + 7);
    // The stone's rough shape comes from dice of its own, seeded apart from the crack dice.
    const double slant = sd.range(-0.3, 0.3), peak = sd.range(-0.25, 0.25), bulge = sd.range(0.52, 0.62);
    // The outline rises from the foot with uneven bulges to a slanting top whose peak is moved by
    // peak and carried sideways by lean.
    const PathFn shape = [=](cairo_t* c) {
        const double top = base - h;
        cairo_move_to(c, x - w / 2, base);
        cairo_curve_to(c, x - w * bulge, base - h * 0.45, x - w * 0.5 + lean * h * 0.6, top + h * (0.22 + slant * 0.5),
                       x - w * 0.38 + lean * h * 0.9, top + h * (0.14 + slant * 0.4));
        cairo_line_to(c, x + peak * w + lean * h, top);
        cairo_line_to(c, x + w * 0.36 + lean * h * 0.9, top + h * (0.12 - slant * 0.4));
        cairo_curve_to(c, x + w * 0.5 + lean * h * 0.5, top + h * 0.3, x + w * (bulge + 0.04), base - h * 0.4,
                       x + w / 2, base);
        cairo_close_path(c);
    };
    // The shadow box runs 30 px further right for the offset; the shadow fades with haze.
    cast_shadow(cr, x - w, base - h, w * 2 + 30, h + 10, shape, 10, 4, 6, 0.35 * (1 - haze));
    cairo_new_path(cr);
    shape(cr);
    fill_lit(cr, x - w / 2, base - h, x + w / 2, base, mix(mix(pal::stone, pal::mist, 0.4), hz, haze),
             mix(mix(pal::stone, pal::indigo, 0.6), hz, haze));
    grain_in(cr, f, shape, 0.25, 4, seed);
    // Cracks and moss are clipped to the stone; this clip_to is paired with the cairo_restore
    // after the moss.
    clip_to(cr, shape);
    Dice d(seed);
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        const double cx = x + d.range(-0.3, 0.3) * w, cy = base - d.range(0.3, 0.8) * h;
        cairo_move_to(cr, cx, cy);
        cairo_curve_to(cr, cx + d.range(-8, 8), cy + 8, cx + d.range(-8, 8), cy + 14, cx + d.range(-6, 6), cy + 22);
        ink(cr, 1.2, 0.45);
    }
    // The moss is an ellipse across the foot, its upper half inside the stone.
    ellipse(cr, x, base, w * 0.6, h * 0.12);
    set_colour(cr, mix(mix(pal::moor, pal::gold_light, 0.2), hz, haze), 0.85);
    cairo_fill(cr);
    cairo_restore(cr);
    // Inked again once the clip is gone.
    cairo_new_path(cr);
    shape(cr);
    ink(cr, 2.4, 0.9 * (1 - haze * 0.6));
}

// Running water between banks: its middle and width given at rows from the far end to
// the near, like a lane. Dark teal with the sky's light in ripples, glints of the moon,
// inked banks.
void paint_water(cairo_t* cr, const std::vector<LaneRow>& rows, Rgb deep, Rgb shine, std::uint32_t seed) {
    // The banks are built and closed just as in paint_lane; rows must go in increasing y.
    std::vector<Pt> left, right;
    for (const LaneRow& r : rows) {
        left.push_back({r.cx - r.w / 2, r.y});
        right.push_back({r.cx + r.w / 2, r.y});
    }
    const PathFn shape = [&](cairo_t* c) {
        smooth_open(c, left);
        std::vector<Pt> back(right.rbegin(), right.rend());
        smooth_open(c, back, false);
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    shape(cr);
    // Near the far end the water takes more of the sky's shine; nearer it deepens towards indigo.
    Pattern g(cairo_pattern_create_linear(0, rows.front().y, 0, rows.back().y));
    add_stop(g.get(), 0.0, mix(deep, shine, 0.55));
    add_stop(g.get(), 0.5, deep);
    add_stop(g.get(), 1.0, mix(deep, pal::indigo, 0.4));
    cairo_set_source(cr, g.get());
    cairo_fill(cr);
    clip_to(cr, shape);
    Dice d(seed);
    // Ripples are scattered by segment, about one for every 7 px of its length, at random places
    // between its rows, within 40 % of the width of the centre.
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        const LaneRow& a = rows[i];
        const LaneRow& b = rows[i + 1];
        const int n = static_cast<int>((b.y - a.y) / 7);
        for (int k = 0; k < n; ++k) {
            const double t = d.next(), y = lerp(a.y, b.y, t), cx = lerp(a.cx, b.cx, t), w = lerp(a.w, b.w, t);
            const double len = w * d.range(0.08, 0.3), rx = cx + d.range(-0.4, 0.4) * w;
            cairo_new_path(cr);
            cairo_move_to(cr, rx - len / 2, y);
            cairo_curve_to(cr, rx - len / 6, y - 2, rx + len / 6, y + 2, rx + len / 2, y);
            set_colour(cr, mix(shine, kWhite, 0.3), d.range(0.25, 0.7));
            cairo_set_line_width(cr, d.range(1.2, 2.4));
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
    }
    // The far bank's shade on the water.
    cairo_new_path(cr);
    // The far bank's shade is a 14 px line clipped to the water, so only its inner 7 px show.
    smooth_open(cr, left);
    set_colour(cr, pal::indigo, 0.35);
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    // After the clip, both banks are inked as open lines.
    smooth_open(cr, left);
    smooth_open(cr, right);
    ink(cr, 2.6, 0.85);
}

// A flat stone in the water or the grass.
void pebble(cairo_t* cr, double x, double y, double rx, double ry, Rgb c) {
    // A dark shadow 3 px down and right, then the stone over it.
    ellipse(cr, x + 3, y + 3, rx, ry);
    set_colour(cr, pal::ink, 0.35);
    cairo_fill(cr);
    ellipse(cr, x, y, rx, ry);
    fill_round(cr, x, y, std::max(rx, ry), mix(c, pal::mist, 0.45), c, mix(c, pal::indigo, 0.55));
    ink(cr, 1.8);
}

// Reeds and bulrushes at a bank.
void reeds(cairo_t* cr, double x, double base, double h, int n, std::uint32_t seed) {
    Dice d(seed);
    for (int i = 0; i < n; ++i) {
        // Each reed stands within 0.2 h of x and leans by up to ±0.25.
        const double rx = x + d.range(-0.4, 0.4) * h * 0.5, lean = d.range(-0.25, 0.25);
        const double len = h * d.range(0.6, 1.0);
        const Pt tip{rx + lean * len, base - len};
        cairo_new_path(cr);
        cairo_move_to(cr, rx, base);
        // The stem curves up to its tip, ink under a green line.
        cairo_curve_to(cr, rx, base - len * 0.5, tip.x - lean * len * 0.3, tip.y + len * 0.3, tip.x, tip.y);
        ink(cr, 3.6, 0.9, true);
        set_colour(cr, mix(pal::moor, pal::gold_dark, 0.3));
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
        // Half the reeds carry a bulrush head at 75 % of their height, tilted with the lean.
        if (d.next() < 0.5) {
            const Pt c{lerp(rx, tip.x, 0.75), lerp(base, tip.y, 0.75)};
            cairo_new_path(cr);
            capsule(cr, {c.x - lean * 6, c.y + 8}, {c.x + lean * 6, c.y - 8}, 3.5, 3.5);
            fill_lit(cr, c.x - 4, c.y - 8, c.x + 4, c.y + 8, mix(pal::gold_dark, pal::ember, 0.3),
                     mix(pal::gold_dark, pal::ink, 0.6));
            ink(cr, 1.3);
        }
    }
}

// ---------------------------------------------------------------------------
// Page 1: the crooked village at dusk. The moon over the roofs at the top left; a
// string of paper lanterns across the lane between the two big houses; the castle far
// off on its hill at the right; a friendly zombie with his lantern coming down the
// cobbles and a lantern fairy flying to meet him; heather, a lamp post, a wall with
// pumpkins in front.

void draw_page_village(cairo_t* cr, const Frame& f) {
    // The page is painted back to front; each later call covers what it overlaps.
    Canvas cv(cr, f);
    const double S = f.w;
    // The sky fills rows 0–620, with a moon haze at the top left and a warm glow low on the right;
    // the land bands cover it from 470 down.
    paint_sky(cv,
              {{0, mix(pal::indigo, rgb(0x0E1024), 0.45)},
               {200, pal::indigo},
               {380, mix(pal::teal, pal::heather, 0.45)},
               {520, mix(mix(pal::heather, pal::ember, 0.45), pal::mist, 0.2)}},
              {{175, 165, 200, 170, mix(pal::mist, pal::amber, 0.3), 0.12},
               {720, 500, 330, 140, mix(pal::ember, pal::amber, 0.4), 0.32}},
              620, 11);
    // The picture is clipped inside the border until the cairo_restore before finish.
    clip_picture(cr, S);
    // Stars stay more than 95 px from the moon's centre, clear of its 62 px disc.
    paint_stars(cr, 170, kBorder, kBorder, S - kBorder, 470, 12,
                [](double x, double y) { return std::hypot(x - 175, y - 165) > 95; });
    paint_moon(cr, 175, 165, 62);
    paint_cloud(cr, 300, 78, 210, 62, 13, mix(mix(pal::mist, pal::amber, 0.2), pal::heather, 0.2),
                mix(pal::heather, pal::indigo, 0.5), 0.9);
    paint_cloud(cr, 700, 150, 150, 46, 14, mix(pal::mist, pal::heather, 0.35), mix(pal::heather, pal::indigo, 0.55),
                0.85);
    paint_cloud(cr, 470, 300, 120, 34, 15, mix(mix(pal::mist, pal::ember, 0.3), pal::heather, 0.2),
                mix(pal::heather, pal::indigo, 0.4), 0.75);
    bat(cr, 560, 120, 1.6, 0.2);
    bat(cr, 615, 95, 1.2, -0.15);
    bat(cr, 640, 140, 1.0, 0.1);

    // Far hills with the castle.
    const Skyline far = make_skyline(f.w, 470, {{760, 190, 90}, {300, 240, 40}}, 10, 120, 16);
    // Far hills: crest at 470 with a big hump at 760 for the castle and a smaller one at 300, no
    // drifts, light texture and 25 % haze.
    paint_land(cv, far,
               {mix(pal::heather, pal::mist, 0.35),
                mix(pal::heather, pal::indigo, 0.35),
                170,
                {},
                0,
                0.06,
                mix(pal::heather, pal::mist, 0.5),
                0.25,
                17},
               f.h);
    // The castle's foot is set 8 px below the skyline at x = 770, so the hill hides its base.
    castle(cr, 770, top_at(far, 770) + 8, 0.85, 0.45);
    // Mist across the foot of the far hills.
    paint_mist(cv, {380, 520, mix(pal::mist, pal::heather, 0.3), 0.35, 220, 0.55, 18});

    // The back of the village: a tall narrow house and the village hall's spire.
    const Skyline mid = make_skyline(f.w, 585, {{450, 300, 30}}, 6, 90, 19);
    {
        // The spire.
        const double sx = 585, sb = 560;
        // The spire and the three small houses are drawn before the mid band, which is painted
        // after them and covers whatever of them lies below its crest.
        cairo_new_path(cr);
        cairo_rectangle(cr, sx - 24, sb - 150, 48, 150);
        fill_lit(cr, sx - 24, 0, sx + 24, 0, mix(pal::stone, pal::mist, 0.3), mix(pal::heather, pal::indigo, 0.5));
        ink(cr, 2, 0.6);
        cairo_new_path(cr);
        cairo_move_to(cr, sx - 32, sb - 146);
        cairo_line_to(cr, sx + 4, sb - 285);
        cairo_line_to(cr, sx + 32, sb - 146);
        cairo_close_path(cr);
        fill_lit(cr, sx - 30, sb - 280, sx + 30, sb - 146, mix(pal::teal, pal::mist, 0.4),
                 mix(pal::teal, pal::indigo, 0.5));
        ink(cr, 2, 0.6);
        cairo_move_to(cr, sx + 4, sb - 285);
        cairo_line_to(cr, sx + 4, sb - 305);
        cairo_move_to(cr, sx - 6, sb - 297);
        cairo_line_to(cr, sx + 14, sb - 297);
        ink(cr, 2, 0.7);
        // A clock face with two hands on the spire's tower.
        circle(cr, sx, sb - 110, 13);
        set_colour(cr, mix(pal::parchment, pal::gold_light, 0.4));
        cairo_fill_preserve(cr);
        ink(cr, 1.6, 0.7);
        cairo_move_to(cr, sx, sb - 110);
        cairo_line_to(cr, sx, sb - 119);
        cairo_move_to(cr, sx, sb - 110);
        cairo_line_to(cr, sx + 6, sb - 107);
        ink(cr, 1.4, 0.8);
        window(cr, sx - 8, sb - 70, 16, 26, 0.9);
    }
    // Three small houses far back, hazed; the fields are x, base, w, h, lean, gable, side, wall,
    // roof, trim, rows, timber, seed, haze.
    paint_house(cr, f,
                {330, 600, 95, 110, 6, 95, 28, mix(pal::parchment_deep, pal::heather, 0.4),
                 mix(pal::ember, pal::heather, 0.45), pal::gold_dark, 2, false, 21, 0.35});
    paint_house(cr, f,
                {452, 592, 80, 85, -5, 60, 22, mix(pal::parchment_shadow, pal::mist, 0.3),
                 mix(pal::stone, pal::indigo, 0.3), pal::heather, 1, true, 22, 0.4});
    paint_house(cr, f,
                {650, 610, 100, 95, 8, 70, 30, mix(pal::moor, pal::parchment, 0.5), mix(pal::heather, pal::indigo, 0.3),
                 pal::gold_dark, 1, false, 23, 0.4});
    // The mid band now goes over the feet of the back buildings.
    paint_land(cv, mid,
               {mix(pal::moor, pal::mist, 0.25),
                mix(pal::moor, pal::teal, 0.5),
                120,
                mix(pal::heather, pal::mist, 0.2),
                0.35,
                0.1,
                {},
                0,
                24},
               f.h);

    // Near ground, then the lane from the hall down to the foot of the page.
    const Skyline near = make_skyline(f.w, 850, {{130, 160, 40}, {800, 150, 30}}, 8, 60, 28);
    // Near ground from 850 with low humps at both sides and dense heather drifts.
    paint_land(cv, near,
               {mix(pal::moor, pal::gold_light, 0.15),
                mix(pal::moor, pal::teal, 0.6),
                90,
                mix(pal::heather, kWhite, 0.1),
                0.6,
                0.14,
                {},
                0,
                29},
               f.h);
    // The lane widens from 40 px at the hall (y 588) to 400 px at the foot (y 900), its centre
    // moving left as it comes near.
    paint_lane(cr, {{588, 520, 40}, {640, 500, 90}, {720, 470, 170}, {800, 450, 270}, {900, 440, 400}},
               mix(pal::parchment_shadow, pal::stone, 0.5), mix(pal::stone, pal::parchment_shadow, 0.3), 25);

    // The two big crooked houses facing each other over the lane.
    paint_house(cr, f,
                {55, 700, 200, 250, 16, 150, 40, mix(pal::parchment_deep, pal::heather, 0.25),
                 mix(pal::heather, pal::indigo, 0.25), mix(pal::gold_dark, pal::ember, 0.3), 3, true, 26});
    // The two near houses leave haze at its default 0, full colour and ink; this one leans left,
    // towards the lane.
    paint_house(cr, f,
                {640, 705, 165, 215, -14, 120, 34, mix(pal::parchment_shadow, pal::ember, 0.35),
                 mix(pal::moor, pal::teal, 0.35), mix(pal::teal, pal::indigo, 0.3), 2, false, 27});
    // An inn sign hanging from the right house.
    {
        // The inn sign's bracket juts from the right house, with two chains and a board bearing a
        // crescent: a gold disc covered by an offset teal one.
        cairo_new_path(cr);
        cairo_move_to(cr, 632, 560);
        cairo_line_to(cr, 590, 560);
        ink(cr, 4.5, 1, true);
        set_colour(cr, mix(pal::gold_dark, pal::parchment_shadow, 0.2));
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
        cairo_move_to(cr, 596, 561);
        cairo_line_to(cr, 596, 572);
        cairo_move_to(cr, 624, 561);
        cairo_line_to(cr, 624, 572);
        ink(cr, 1.2);
        rounded_rect(cr, 588, 572, 44, 34, 5);
        fill_lit(cr, 588, 572, 632, 606, mix(pal::teal, pal::mist, 0.3), mix(pal::teal, pal::ink, 0.4));
        ink(cr, 2);
        circle(cr, 610, 589, 9);
        set_colour(cr, pal::gold_light);
        cairo_fill(cr);
        circle(cr, 614, 586, 8);
        fill_lit(cr, 600, 578, 622, 598, mix(pal::teal, pal::mist, 0.3), mix(pal::teal, pal::ink, 0.4));
        cairo_new_path(cr);
    }
    // The string of lanterns across the lane.
    {
        // The string sags in a parabola, 70 × 4 t(1 − t) below the straight line, so 70 px at the
        // middle, sampled at 21 points.
        const Pt a{230, 470}, b{660, 492};
        std::vector<Pt> line;
        for (int i = 0; i <= 20; ++i) {
            const double t = i / 20.0;
            line.push_back({lerp(a.x, b.x, t), lerp(a.y, b.y, t) + 70 * 4 * t * (1 - t)});
        }
        smooth_open(cr, line);
        ink(cr, 1.6, 0.85);
        const Rgb colours[] = {pal::amber,      pal::ember,    mix(pal::heather, kWhite, 0.2),
                               pal::gold_light, pal::suit_red, pal::amber};
        // Lanterns hang from points 2, 5, 8, 11, 14 and 17 on 8 px cords, alternately 10 and 12 px
        // in radius.
        for (int i = 0; i < 6; ++i) {
            const Pt& p = line[static_cast<std::size_t>(2 + i * 3)];
            cairo_move_to(cr, p.x, p.y);
            cairo_line_to(cr, p.x, p.y + 8);
            ink(cr, 1.0);
            paper_lantern(cr, p.x, p.y + 8 + 11, 10 + (i % 2) * 2, colours[i]);
        }
    }
    // A lantern hung by the left house.
    lantern(cr, 262, 545, 1.3);

    // Heather at the left, a wall with pumpkins at the right.
    heather_clump(cr, 110, 880, 150, 70, mix(pal::heather, kWhite, 0.25), 31);
    heather_clump(cr, 215, 895, 90, 45, mix(pal::heather, pal::suit_red, 0.3), 32);
    for (int i = 0; i < 5; ++i)
        flower(cr, 70 + i * 38, 800 + (i % 2) * 12, 34 + (i % 3) * 6, 6, i % 2 ? pal::amber : pal::mist);
    tuft(cr, 260, 760, 40, pal::moor, 33);
    tuft(cr, 90, 770, 36, pal::moor, 34);
    // The wall runs from 690 to the page's right edge; the clip trims it at the border.
    stone_wall(cr, 690, S, 800, 860, 35);
    pumpkin(cr, 740, 805, 26, 36);
    pumpkin(cr, 800, 808, 19, 37);
    lamp_post(cr, 845, 800, 230, -1);
    pumpkin(cr, 690, 890, 30, 38);
    tuft(cr, 650, 905, 34, pal::moor, 39);

    // The zombie with his lantern, and the fairy flying to meet him.
    barrel(cr, f, 205, 800, 70, 85, 45);
    cat(cr, 200, 716, 46);
    // The zombie is 185 px tall, feet at 858, facing right towards the fairy.
    zombie(cr, 400, 858, 185, 1, mix(pal::teal, pal::moor, 0.3), mix(pal::heather, pal::indigo, 0.2));
    fairy(cr, 585, 720, 32, mix(pal::mist, rgb(0x9FD8E8), 0.4), -1, 40);
    fairy(cr, 300, 395, 20, mix(pal::heather, kWhite, 0.4), 1, 41);

    // A low mist across the village after all the figures, softening the middle distance.
    paint_mist(cv, {560, 650, mix(pal::mist, pal::heather, 0.25), 0.25, 200, 0.5, 42});
    // Ends the picture's clip; finish then darkens and textures the whole page, and the border
    // painted last is untouched by it.
    cairo_restore(cr);
    finish(cv, 0.35, 0.05, 43, S / 2, S / 2, S * 0.62, S * 0.62);
    paint_border(cv, 44);
}

// Specks of light drifting in the dark: fireflies and fairy dust.
void fireflies(cairo_t* cr, int n, double x0, double y0, double x1, double y1, std::uint32_t seed) {
    // Each firefly takes three draws, its place and size, so the seed fixes the swarm.
    Dice d(seed);
    for (int i = 0; i < n; ++i) {
        const double x = d.range(x0, x1), y = d.range(y0, y1), r = d.range(1.5, 3.2);
        soft_glow(cr, x, y, r * 5, mix(pal::amber, rgb(0xE8F08A), 0.4), 0.7, {0.2, 0.6, 0.5, 0.15});
        circle(cr, x, y, r * 0.6);
        set_colour(cr, mix(pal::gold_light, kWhite, 0.6));
        cairo_fill(cr);
    }
}

// ---------------------------------------------------------------------------
// Page 2: the fairy glen by night. The moon in a gap of the leaves at the top right; a
// great old tree at the left with a round door at its foot and Hobb on its branch; a
// stream running down from the misty trees through the glen; toadstools, a giant red
// one at the left, amber ones by the stream, blue ones across it; lantern fairies
// everywhere; ferns.

void draw_page_glen(cairo_t* cr, const Frame& f) {
    Canvas cv(cr, f);
    const double S = f.w;
    // The glen's sky runs down the whole page; the bank and the water cover its lower part.
    paint_sky(cv,
              {{0, mix(pal::indigo, rgb(0x0E1024), 0.35)},
               {260, mix(pal::indigo, pal::teal, 0.45)},
               {480, mix(pal::teal, pal::mist, 0.3)},
               {620, mix(pal::teal, pal::moor, 0.4)}},
              {{720, 170, 260, 240, mix(pal::mist, pal::amber, 0.2), 0.22},
               {520, 470, 300, 140, mix(pal::mist, pal::teal, 0.3), 0.3}},
              f.h, 81);
    clip_picture(cr, S);
    // Stars only in the right part of the sky, from x 420, kept more than 80 px from the moon.
    paint_stars(cr, 90, 420, kBorder, S - kBorder, 300, 82,
                [](double x, double y) { return std::hypot(x - 730, y - 160) > 80; });
    paint_moon(cr, 730, 160, 52);
    paint_cloud(cr, 520, 205, 140, 40, 83, mix(pal::mist, pal::teal, 0.3), mix(pal::teal, pal::indigo, 0.5), 0.8);
    // Far trees in the mist, and the moon's light slanting through them.
    {
        Dice d(84);
        // Eleven far trunks standing from 230 to 560, fading in from transparent at the top; k
        // sets how far each is lost in the mist, a smaller k giving a paler trunk.
        for (int i = 0; i < 11; ++i) {
            const double tx = d.range(330, 880), tw = d.range(18, 40), k = d.range(0.5, 0.85);
            cairo_new_path(cr);
            cairo_move_to(cr, tx - tw / 2, 560);
            cairo_line_to(cr, tx - tw * 0.4, 230);
            cairo_line_to(cr, tx + tw * 0.4, 230);
            cairo_line_to(cr, tx + tw / 2, 560);
            cairo_close_path(cr);
            Pattern g(cairo_pattern_create_linear(0, 230, 0, 560));
            add_stop(g.get(), 0, mix(pal::indigo, pal::teal, 0.5), 0.0);
            add_stop(g.get(), 0.3, mix(mix(pal::teal, pal::indigo, 0.4), pal::mist, 1 - k), 0.9);
            add_stop(g.get(), 1, mix(mix(pal::teal, pal::indigo, 0.3), pal::mist, (1 - k) * 0.8), 1.0);
            cairo_set_source(cr, g.get());
            cairo_fill(cr);
        }
        cairo_save(cr);
        // Four shafts of moonlight slanting down to the left, added so they lighten the trees,
        // fading to nothing by 620.
        cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
        for (int i = 0; i < 4; ++i) {
            const double bx = 640 + i * 55;
            cairo_new_path(cr);
            cairo_move_to(cr, bx, 200);
            cairo_line_to(cr, bx + 22, 200);
            cairo_line_to(cr, bx - 170 + 40, 620);
            cairo_line_to(cr, bx - 230, 620);
            cairo_close_path(cr);
            Pattern g(cairo_pattern_create_linear(0, 200, 0, 620));
            add_stop(g.get(), 0, mix(pal::mist, pal::gold_light, 0.3), 0.14);
            add_stop(g.get(), 1, mix(pal::mist, pal::gold_light, 0.3), 0.0);
            cairo_set_source(cr, g.get());
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
    // Mist over the far trees' feet.
    paint_mist(cv, {380, 600, mix(pal::mist, pal::teal, 0.25), 0.45, 200, 0.6, 85});
    // The glen's bank from 545 with two gentle humps; the next call paints it with moss-gold
    // drifts.
    const Skyline bank = make_skyline(f.w, 545, {{250, 260, 25}, {800, 200, 20}}, 6, 80, 86);
    paint_land(cv, bank,
               {mix(pal::moor, pal::mist, 0.3),
                mix(pal::moor, pal::teal, 0.55),
                200,
                mix(pal::moor, pal::gold_light, 0.3),
                0.5,
                0.12,
                {},
                0,
                87},
               f.h);
    // The stream from the far trees to the foot of the page.
    paint_water(cr, {{548, 575, 26}, {600, 540, 50}, {680, 600, 90}, {760, 640, 130}, {840, 610, 170}, {915, 660, 220}},
                mix(pal::teal, pal::indigo, 0.35), mix(pal::mist, pal::gold_light, 0.2), 88);
    // Stepping stones across the stream, larger nearer.
    pebble(cr, 600, 760, 26, 12, pal::stone);
    pebble(cr, 650, 815, 30, 13, mix(pal::stone, pal::moor, 0.2));
    pebble(cr, 600, 870, 34, 14, pal::stone);
    reeds(cr, 720, 740, 80, 6, 89);
    reeds(cr, 500, 660, 60, 4, 90);

    // The great tree at the left, its branch reaching over the glen.
    {
        // The great tree's trunk is one fixed path, rising from the ground at the left past the
        // top of the page, with a branch from about y 300 reaching out to x 480 under the leaves.
        const Rgb bark_l = mix(mix(pal::gold_dark, pal::stone, 0.5), pal::moor, 0.15),
                  bark_d = mix(pal::ink, pal::indigo, 0.35);
        const PathFn trunk = [](cairo_t* c) {
            cairo_move_to(c, 20, 730);
            cairo_curve_to(c, 70, 700, 80, 600, 70, 480);
            cairo_curve_to(c, 60, 360, 70, 250, 60, 0);
            cairo_line_to(c, 215, 0);
            cairo_curve_to(c, 200, 160, 200, 240, 215, 300);
            cairo_curve_to(c, 280, 262, 380, 250, 470, 228);
            cairo_curve_to(c, 480, 232, 482, 246, 470, 252);
            cairo_curve_to(c, 380, 282, 280, 300, 225, 345);
            cairo_curve_to(c, 215, 470, 220, 620, 290, 730);
            cairo_close_path(c);
        };
        // The shadow box covers the whole tree and its branch.
        cast_shadow(cr, 0, 0, 520, 740, trunk, 12, 6, 8, 0.4);
        cairo_new_path(cr);
        trunk(cr);
        fill_lit(cr, 60, 300, 240, 330, bark_l, bark_d);
        ink(cr, 3.5);
        grain_in(cr, f, trunk, 0.25, 5, 91);
        // Furrows down the trunk, clipped to it; each spreads out at the foot in proportion to its
        // distance from x 150.
        clip_to(cr, trunk);
        Dice d(92);
        for (int i = 0; i < 9; ++i) {
            const double bx = 80 + i * 16 + d.range(-4, 4);
            cairo_new_path(cr);
            cairo_move_to(cr, bx, 0);
            cairo_curve_to(cr, bx + d.range(-10, 10), 250, bx + d.range(-10, 10), 480, bx + (bx - 150) * 0.6, 730);
            set_colour(cr, bark_d, 0.45);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
        // Roots, and the round door between them with its lantern.
        for (const auto& r : {std::array<double, 4>{90, 700, 0, 760}, {250, 700, 330, 770}, {160, 720, 150, 790}}) {
            cairo_new_path(cr);
            cairo_move_to(cr, r[0] - 18, r[1]);
            cairo_curve_to(cr, r[0] - 10, r[1] + 30, r[2] - 10, r[3] - 20, r[2], r[3]);
            cairo_curve_to(cr, r[2] + 8, r[3] - 24, r[0] + 14, r[1] + 20, r[0] + 18, r[1]);
            cairo_close_path(cr);
            fill_lit(cr, r[0] - 20, r[1], r[2] + 10, r[3], bark_l, bark_d);
            ink(cr, 2.6);
        }
        cairo_new_path(cr);
        // The round door: an arch of radius 36 about (150, 660) down to a sill at 712, red planks,
        // a round lit window and a gold knob.
        cairo_arc(cr, 150, 660, 36, kPi, 2 * kPi);
        cairo_line_to(cr, 186, 712);
        cairo_line_to(cr, 114, 712);
        cairo_close_path(cr);
        fill_lit(cr, 114, 624, 186, 712, mix(pal::suit_red, pal::ember, 0.4), mix(pal::suit_red, pal::ink, 0.55));
        ink(cr, 3);
        cairo_new_path(cr);
        for (int k = -1; k <= 1; ++k) {
            cairo_move_to(cr, 150 + k * 17, 632 + std::abs(k) * 8);
            cairo_line_to(cr, 150 + k * 17, 710);
        }
        ink(cr, 1.4, 0.6);
        circle(cr, 150, 644, 9);
        set_colour(cr, mix(pal::amber, pal::gold_light, 0.4));
        cairo_fill_preserve(cr);
        ink(cr, 1.8);
        glow(cr, 150, 644, 30, pal::amber, 0.4);
        circle(cr, 172, 680, 3);
        set_colour(cr, pal::gold_light);
        cairo_fill(cr);
        lantern(cr, 205, 612, 1.1);
        // Hobb on the branch, and a lantern hung from it.
        owl(cr, 375, 262, 96);
        cairo_new_path(cr);
        cairo_move_to(cr, 440, 240);
        cairo_line_to(cr, 440, 300);
        ink(cr, 1.4);
        lantern(cr, 440, 300, 1.4);
    }
    // Leaves overhead: clumps of many greens, two turning amber, with a string of fairy
    // lights looped through them and a strand of bluebells hanging down.
    {
        Dice d(93);
        struct Clump {
            double x, y, r;
            Rgb c;
        };
        const Rgb green = mix(pal::moor, pal::teal, 0.3), teal = mix(pal::teal, pal::moor, 0.35),
                  autumn = mix(mix(pal::moor, pal::ember, 0.55), pal::gold_dark, 0.2),
                  olive = mix(pal::moor, pal::gold, 0.35);
        // Twelve clumps along the top edge and corners, drawn in this order so later ones overlap
        // earlier ones.
        const Clump clumps[] = {{60, 60, 90, teal},   {200, 45, 80, green},   {330, 70, 72, autumn},
                                {450, 40, 66, olive}, {150, 175, 66, olive},  {275, 160, 56, teal},
                                {870, 60, 72, green}, {885, 200, 58, autumn}, {565, 40, 50, teal},
                                {25, 235, 58, green}, {420, 145, 46, green},  {880, 330, 48, olive}};
        // First pass: each clump inked then filled dark, with six leaf arcs.
        for (const Clump& c : clumps) {
            circle(cr, c.x, c.y, c.r);
            ink(cr, 5, 0.85, true);
            fill_round(cr, c.x, c.y, c.r, mix(c.c, pal::mist, 0.1), mix(c.c, pal::indigo, 0.45),
                       mix(c.c, pal::ink, 0.6));
            cairo_new_path(cr);
            for (int k = 0; k < 6; ++k) {
                const double a = d.range(0, 2 * kPi), rr = d.range(0.2, 0.75) * c.r;
                cairo_new_path(cr);
                cairo_arc(cr, c.x + std::cos(a) * rr, c.y + std::sin(a) * rr, c.r * 0.16, kPi * 0.1, kPi * 0.9);
                set_colour(cr, mix(c.c, pal::ink, 0.5), 0.6);
                cairo_set_line_width(cr, 1.6);
                cairo_stroke(cr);
            }
        }
        // Second pass: three lighter lumps on the upper half of each clump, angles π to 2π lying
        // above the centre.
        for (const Clump& c : clumps) {
            for (int k = 0; k < 3; ++k) {
                const double r = c.r * d.range(0.3, 0.5), a = d.range(kPi, 2 * kPi);
                const double x = c.x + std::cos(a) * c.r * 0.45, y = c.y + std::sin(a) * c.r * 0.4;
                circle(cr, x, y, r);
                ink(cr, 3, 0.7, true);
                fill_round(cr, x, y, r, mix(c.c, pal::gold_light, 0.35), c.c, mix(c.c, pal::indigo, 0.5));
                cairo_new_path(cr);
                cairo_arc(cr, x, y, r * 0.6, kPi * 0.15, kPi * 0.85);
                set_colour(cr, mix(c.c, pal::ink, 0.4), 0.6);
                cairo_set_line_width(cr, 1.5);
                cairo_stroke(cr);
            }
        }
        // The fairy lights.
        std::vector<Pt> line;
        // The fairy lights loop along a sine over the line from (90, 215) to (520, 120), its swing
        // shrinking to half towards the right end.
        for (int i = 0; i <= 24; ++i) {
            const double t = i / 24.0;
            line.push_back({lerp(90, 520, t), lerp(215, 120, t) + 55 * std::sin(t * kPi * 2) * (1 - t * 0.5)});
        }
        smooth_open(cr, line);
        ink(cr, 1.4, 0.8);
        const Rgb bulbs[] = {pal::amber, mix(pal::heather, kWhite, 0.4), mix(pal::mist, rgb(0x9FD8E8), 0.4),
                             pal::gold_light};
        // Bulbs at every other point, cycling through the four colours.
        for (std::size_t i = 1; i < line.size(); i += 2) {
            const Rgb c = bulbs[(i / 2) % 4];
            glow(cr, line[i].x, line[i].y + 5, 18, c, 0.5);
            ellipse(cr, line[i].x, line[i].y + 5, 3.6, 5);
            fill_round(cr, line[i].x, line[i].y + 5, 5, mix(c, kWhite, 0.7), c, mix(c, pal::ink, 0.3));
            ink(cr, 1.0);
        }
        // The bluebells.
        cairo_new_path(cr);
        cairo_move_to(cr, 300, 110);
        cairo_curve_to(cr, 310, 160, 290, 200, 300, 240);
        ink(cr, 3.4, 0.9, true);
        set_colour(cr, mix(pal::moor, pal::gold_light, 0.2));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        // Five bluebells in the border's bell shape, alternating sides of their stem.
        for (int i = 0; i < 5; ++i) {
            const double by = 130 + i * 24, bx = 300 + (i % 2 ? 8 : -8) + std::sin(i) * 3;
            border_flower(cr, bx, by, 6.5, {mix(rgb(0x5A7FC0), pal::mist, 0.25), 1});
        }
        // A hanging strand of leaves at the right.
        for (int i = 0; i < 9; ++i) {
            const double lx = 830 + std::sin(i * 0.8) * 8, ly = 240 + i * 22;
            leaf(cr, {lx, ly}, {lx + (i % 2 ? 16 : -16), ly + 12}, 6, 0.1);
            fill_lit(cr, lx - 16, ly, lx + 16, ly + 12, mix(green, pal::gold_light, 0.3), mix(green, pal::indigo, 0.5));
            ink(cr, 1.2);
        }
    }

    // Toadstools: amber ones by the stream, blue ones across it, the giant at the left.
    toadstool(cr, 470, 650, 110, 120, 0.08, pal::amber, 94);
    toadstool(cr, 410, 680, 70, 70, -0.1, mix(pal::amber, pal::ember, 0.4), 95);
    toadstool(cr, 790, 640, 120, 140, -0.06, mix(rgb(0x5A7FC0), pal::mist, 0.3), 96, false);
    toadstool(cr, 850, 680, 70, 80, 0.12, mix(rgb(0x5A7FC0), pal::heather, 0.4), 97, false);
    toadstool(cr, 730, 600, 50, 50, 0.0, mix(rgb(0x5A7FC0), pal::mist, 0.5), 98, false);
    fern(cr, 880, 900, 150, -2.2, pal::moor, 99);
    fern(cr, 760, 905, 120, -1.4, mix(pal::moor, pal::gold_light, 0.2), 100);
    toadstool(cr, 250, 860, 270, 290, 0.04, pal::suit_red, 101);
    // A ring of small white toadstools round the giant's foot, and ferns at the corner.
    for (int i = 0; i < 6; ++i) {
        // Six small ones on an arc about the giant's foot at angles 0.1π to 0.9π: x sweeps from
        // 440 to 60, and those near the middle sit higher, farther back.
        const double a = kPi * (0.1 + i * 0.16);
        toadstool(cr, 250 + std::cos(a) * 200, 880 - std::sin(a) * 40 + 10, 32, 30, 0,
                  mix(pal::card_cream, pal::parchment_deep, 0.4), 102 + static_cast<std::uint32_t>(i), false);
    }
    fern(cr, 60, 905, 170, -1.2, mix(pal::moor, pal::gold_light, 0.15), 110);
    fern(cr, 470, 905, 130, -1.9, pal::moor, 111);
    for (int i = 0; i < 5; ++i) flower(cr, 500 + i * 22, 800 + (i % 2) * 16, 40, 6, mix(rgb(0x5A7FC0), pal::mist, 0.4));

    // The lantern fairies.
    fairy(cr, 520, 330, 34, mix(pal::heather, kWhite, 0.4), -1, 120);
    fairy(cr, 640, 520, 28, mix(pal::mist, rgb(0x9FD8E8), 0.4), 1, 121);
    fairy(cr, 330, 560, 30, mix(pal::amber, kWhite, 0.3), 1, 122);
    fairy(cr, 800, 440, 26, mix(pal::suit_red, kWhite, 0.5), -1, 123);
    fairy(cr, 700, 790, 30, mix(pal::moor, kWhite, 0.5), -1, 124);
    fairy(cr, 110, 420, 26, mix(rgb(0x5A7FC0), kWhite, 0.5), 1, 125);
    // Fireflies over the lower part of the page inside the border.
    fireflies(cr, 40, kBorder, 300, S - kBorder, S - kBorder, 126);
    cairo_restore(cr);
    finish(cv, 0.35, 0.05, 127, S / 2, S / 2, S * 0.62, S * 0.62);
    paint_border(cv, 128);
}

// ---------------------------------------------------------------------------
// Page 3: the library tower on its hill. The moon at the top left; the tower with Hobb
// at its top window and the Moonvellum shining on its balcony, pages flying from it over
// the sky; the castle on the last hill at the right; standing stones; the river curling
// down to the foot of the page; an oak with a lantern; a zombie with his lantern on the
// path up to the tower's door.

void draw_page_tower(cairo_t* cr, const Frame& f) {
    Canvas cv(cr, f);
    const double S = f.w;
    // Sky down to row 640, with a moon haze at the top left and a warm glow low on the right.
    paint_sky(cv,
              {{0, mix(pal::indigo, rgb(0x0E1024), 0.45)},
               {220, pal::indigo},
               {420, mix(pal::teal, pal::heather, 0.5)},
               {540, mix(mix(pal::heather, pal::ember, 0.5), pal::mist, 0.2)}},
              {{140, 140, 200, 180, mix(pal::mist, pal::amber, 0.3), 0.12},
               {780, 500, 300, 140, mix(pal::ember, pal::amber, 0.4), 0.35}},
              640, 131);
    clip_picture(cr, S);
    paint_stars(cr, 190, kBorder, kBorder, S - kBorder, 520, 132,
                [](double x, double y) { return std::hypot(x - 140, y - 140) > 85; });
    paint_moon(cr, 140, 140, 56);
    paint_cloud(cr, 150, 270, 170, 48, 133, mix(mix(pal::mist, pal::amber, 0.2), pal::heather, 0.25),
                mix(pal::heather, pal::indigo, 0.5), 0.9);
    paint_cloud(cr, 620, 70, 200, 56, 134, mix(pal::mist, pal::heather, 0.35), mix(pal::heather, pal::indigo, 0.55),
                0.85);
    paint_cloud(cr, 700, 330, 130, 36, 135, mix(mix(pal::mist, pal::ember, 0.3), pal::heather, 0.2),
                mix(pal::heather, pal::indigo, 0.4), 0.8);
    bat(cr, 820, 160, 1.5, 0.15);
    bat(cr, 770, 200, 1.1, -0.2);
    bat(cr, 60 + 40, 360, 1.2, 0.1);

    // The last hill with the castle.
    const Skyline far = make_skyline(f.w, 520, {{770, 170, 110}, {480, 200, 30}}, 8, 110, 136);
    // The last hill, a big hump at 770 for the castle.
    paint_land(cv, far,
               {mix(pal::heather, pal::mist, 0.3),
                mix(pal::heather, pal::indigo, 0.4),
                160,
                {},
                0,
                0.06,
                mix(pal::heather, pal::mist, 0.45),
                0.2,
                137},
               f.h);
    // The road winding up the last hill to the castle gate, trees along the ridge.
    {
        // The road climbs in switchbacks from the hill's foot to 10 px below the skyline at the
        // castle gate: a wide, faint ink line with a narrower pale one over it.
        const double gate = top_at(far, 775) + 10;
        std::vector<Pt> road{{440, 650}, {520, 600}, {640, 585}, {700, 540}, {650, 500}, {720, 460}, {775, gate}};
        smooth_open(cr, road);
        set_colour(cr, pal::ink, 0.45);
        cairo_set_line_width(cr, 11);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        set_colour(cr, mix(mix(pal::parchment_shadow, pal::mist, 0.4), pal::heather, 0.2));
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
        // Each tree is {x, height}, set on the ridge 8 px below the skyline so its foot sinks in.
        const double trees[][2] = {{60, 30},  {92, 24},  {122, 34}, {470, 26},
                                   {505, 32}, {560, 22}, {880, 28}, {640, 20}};
        for (const auto& t : trees) far_tree(cr, t[0], top_at(far, t[0]) + 8, t[1], 0.35);
    }
    // The castle after the road, so its gate covers the road's end.
    castle(cr, 775, top_at(far, 775) + 10, 1.1, 0.25);
    paint_mist(cv, {440, 600, mix(pal::mist, pal::heather, 0.3), 0.35, 200, 0.55, 138});
    // The moor before it, with its standing stones.
    const Skyline moor = make_skyline(f.w, 620, {{650, 200, 40}}, 8, 90, 139);
    paint_land(cv, moor,
               {mix(pal::moor, pal::mist, 0.25),
                mix(pal::moor, pal::teal, 0.5),
                140,
                mix(pal::heather, pal::mist, 0.2),
                0.45,
                0.1,
                {},
                0,
                140},
               f.h);
    // Three standing stones set 30–36 px below the moor's crest, standing on its face.
    standing_stone(cr, f, 600, top_at(moor, 600) + 30, 38, 90, 0.04, 141, 0.15);
    standing_stone(cr, f, 670, top_at(moor, 670) + 34, 46, 120, -0.03, 142, 0.1);
    standing_stone(cr, f, 745, top_at(moor, 745) + 36, 34, 80, 0.06, 143, 0.15);
    // The tower's hill.
    const Skyline hill = make_skyline(f.w, 760, {{300, 300, 130}}, 6, 70, 144);
    // The tower's hill, lifted 130 px at x 300.
    paint_land(cv, hill,
               {mix(pal::moor, pal::gold_light, 0.15),
                mix(pal::moor, pal::teal, 0.55),
                160,
                mix(pal::heather, kWhite, 0.15),
                0.55,
                0.13,
                {},
                0,
                145},
               f.h);
    // The river from the moor down to the foot, right of the hill.
    paint_water(cr, {{640, 870, 30}, {700, 810, 70}, {780, 760, 120}, {860, 800, 170}, {920, 760, 230}},
                mix(pal::teal, pal::indigo, 0.3), mix(pal::mist, pal::amber, 0.25), 146);
    reeds(cr, 690, 800, 70, 5, 147);
    reeds(cr, 870, 700, 60, 4, 148);
    // The path up to the door.
    paint_lane(cr, {{648, 335, 30}, {690, 380, 50}, {760, 470, 80}, {840, 520, 120}, {920, 500, 170}},
               mix(pal::parchment_shadow, pal::stone, 0.45), mix(pal::stone, pal::parchment_shadow, 0.35), 149);
    // The tower comes after the path, so it covers the path's top end at its door.
    library_tower(cr, f, 330, 655, 170, 410, 140);
    // Pages flying out from the book over the sky.
    {
        // Each page is {x, y, size, angle}, rising from the book up over the sky.
        const double pages[][4] = {{470, 390, 26, 0.3},  {530, 330, 28, -0.4},   {585, 250, 30, 0.5},
                                   {500, 200, 24, -0.2}, {650, 190, 26, 0.2},    {420, 110, 22, 0.7},
                                   {700, 420, 22, -0.5}, {300, 30 + 30, 18, 0.1}};
        for (const auto& p : pages) flying_page(cr, p[0], p[1], p[2], p[3], 0.08);
        Dice d(150);
        // Thirty sparks along the line from (440, 420) to (680, 150), scattered by ±40 px.
        for (int i = 0; i < 30; ++i) {
            const double t = d.next();
            const double x = lerp(440, 680, t) + d.range(-40, 40), y = lerp(420, 150, t) + d.range(-40, 40);
            soft_glow(cr, x, y, d.range(4, 8), pal::gold_light, 0.8, {0.3, 0.6, 0.6, 0.15});
        }
    }
    // An oak at the left with a lantern on its branch.
    oak(cr, f, 140, 735, 320, 0.02, 151, mix(pal::moor, pal::teal, 0.2));
    lantern(cr, 205, 560, 1.3);
    // The foreground: heather and flowers, the zombie on the path, a fairy.
    heather_clump(cr, 80, 900, 150, 70, mix(pal::heather, kWhite, 0.25), 152);
    heather_clump(cr, 230, 890, 120, 55, mix(pal::heather, pal::suit_red, 0.3), 153);
    heather_clump(cr, 330, 905, 90, 40, mix(pal::heather, kWhite, 0.35), 154);
    for (int i = 0; i < 4; ++i) flower(cr, 170 + i * 34, 800 + (i % 2) * 14, 36, 6, i % 2 ? pal::amber : pal::mist);
    tuft(cr, 60, 780, 36, pal::moor, 155);
    // The zombie faces left, up the path towards the tower.
    zombie(cr, 545, 858, 150, -1, mix(pal::ember, pal::gold_dark, 0.5), mix(pal::teal, pal::indigo, 0.3));
    fairy(cr, 250, 520, 26, mix(pal::mist, rgb(0x9FD8E8), 0.4), -1, 156);
    fairy(cr, 650, 720, 24, mix(pal::heather, kWhite, 0.4), 1, 157);
    fern(cr, 880, 905, 130, -2.0, pal::moor, 158);
    paint_mist(cv, {660, 760, mix(pal::mist, pal::heather, 0.25), 0.2, 200, 0.5, 159});
    cairo_restore(cr);
    finish(cv, 0.35, 0.05, 160, S / 2, S / 2, S * 0.62, S * 0.62);
    paint_border(cv, 161);
}

// ---------------------------------------------------------------------------
// The backgrounds' pieces.

// Boards lying across the picture, `plank` px wide each: grain drawn out along them, a
// dark seam between two, each board a little lighter or darker than its neighbour.
struct Boards {
    // light and dark bound every board's colour; plank is a board's width in px.
    Rgb light, dark;
    double plank;
    double y0;   // where the first board starts
    std::uint32_t seed;
};

// The colour at (x, y) of boards lying across the picture, one every plank px from y0.
Rgb board_at(const Boards& b, int x, int y) {
    const double v = (y - b.y0) / b.plank;
    // floor numbers the boards above y0 negatively instead of folding them onto board 0.
    const int p = static_cast<int>(std::floor(v));
    const double in = (v - p) * b.plank;   // px down from the board's top edge
    // Each board gets its own seed, so its tone and grain differ from its neighbours'.
    const std::uint32_t ps = b.seed + static_cast<std::uint32_t>(p) * 977u;
    // tone runs from 0 to 1, taken from the low byte of the hashed seed.
    const double tone = (mix_bits(ps) & 255) / 255.0;
    const double wave = cloud(x, y, 260, ps, 7.0);
    // Grain rings: a sine of y bent by a wide noise, so the lines run along the board and wander;
    // the phase is offset per board.
    const double rings = 0.5 + 0.5 * std::sin(y * 0.55 + wave * 28 + (mix_bits(ps + 1) & 63));
    // Streaks: noise squeezed sevenfold in y, giving long thin streaks along the board.
    const double streak = cloud(x, y * 7, 60, ps + 3, 9.0);
    Rgb c = mix(b.dark, b.light, clamp01(0.3 + tone * 0.35 + (rings - 0.5) * 0.32 + (streak - 0.5) * 0.6));
    c = scaled(c, 1.0 + (speck(x, y, ps) - 0.5) * 0.08);
    // Each board's edges: a dark seam over its top 2.5 px, a highlight over the next 3.5 px and a
    // darkening over its last 5 px; with plank 138 that is dark to 2.5, light to 6, shading from
    // 133.
    if (in < 2.5) c = mix(c, pal::ink, 0.75 * (1 - in / 2.5));
    else if (in < 6) c = mix(c, mix(b.light, kWhite, 0.2), 0.25 * (1 - (in - 2.5) / 3.5));
    else if (in > b.plank - 5) c = mix(c, pal::ink, 0.25 * (in - (b.plank - 5)) / 5);
    return c;
}

// Warm or cool light falling on a surface, added as a tint that fades with distance.
struct Lamp {
    // Centre and radii of the pool of light, its tint c and its strength k.
    double x, y, rx, ry;
    Rgb c;
    double k;
};

// The lighting of a background: ambient, the lamps, the board's place darker and calmer
// (`calm`), the corners darker (`vignette`) and the paper's tooth.
void light_background(Canvas& cv, double ambient, const std::vector<Lamp>& lamps, double calm, double vignette,
                      std::uint32_t seed) {
    // The board's top-left corner on the screen, (504, 84).
    const double bx0 = (kScreenW - kBoard) / 2.0, by0 = (kScreenH - kBoard) / 2.0;
    cv.each(0, 0, cv.w(), cv.h(), [&](int x, int y, std::uint32_t& px) {
        // ambient scales the painted scene first; the lamps then add light to it.
        Rgb c = scaled(colour_of(px | 0xFF000000u), ambient);
        for (const Lamp& l : lamps) {
            const double dx = (x - l.x) / l.rx, dy = (y - l.y) / l.ry;
            const double fall = std::exp(-(dx * dx + dy * dy) * 2.2);
            // The added light is the pixel's own colour times the lamp's tint, so lit things keep
            // their colour and dark pixels gain little; it falls to 11 % at the edge of the lamp's
            // ellipse.
            c = added(c, {c.r * l.c.r, c.g * l.c.g, c.b * l.c.b}, l.k * fall);
        }
        // in_x and in_y are 1 over the board and 0 well outside it, ramping over 150 px from 90 px
        // outside the board's edge to 60 px inside; their product darkens the board's area by
        // calm.
        const double in_x = smooth(bx0 - 90, bx0 + 60, x) * smooth(bx0 + kBoard + 90, bx0 + kBoard - 60, x);
        const double in_y = smooth(by0 - 90, by0 + 60, y) * smooth(by0 + kBoard + 90, by0 + kBoard - 60, y);
        c = scaled(c, 1.0 - calm * in_x * in_y);
        const double vx = (x - kScreenW / 2.0) / (kScreenW / 2.0), vy = (y - kScreenH / 2.0) / (kScreenH / 2.0);
        // The vignette weights x by 0.8, so the wide screen darkens less at its sides than at top
        // and bottom.
        c = scaled(c, 1.0 - vignette * smooth(0.4, 1.8, vx * vx * 0.8 + vy * vy));
        const double paper = (cloud(x, y, 90, seed) - 0.5) * 0.6 + (speck(x, y, seed + 1) - 0.5);
        // Last, 4 % of paper tooth; every pixel is written opaque.
        px = pack(scaled(c, 1.0 + 0.04 * paper), 1.0);
    });
}

// A candle in a brass dish standing at (x, base): wax with drips, the wick and its flame.
// The flame's light is added later, over the lit table.
void candle(cairo_t* cr, double x, double base, double h, double w) {
    // The dish's shadow falls long, 14 px right and 8 px down.
    const PathFn dish = [&](cairo_t* c) { ellipse(c, x, base, w * 1.6, w * 0.45); };
    cast_shadow(cr, x - w * 2, base - h, w * 4, h + w, dish, 14, 8, 8, 0.45);
    cairo_new_path(cr);
    dish(cr);
    fill_lit(cr, x - w * 1.6, base - w * 0.45, x + w * 1.6, base + w * 0.45, pal::gold_light, pal::gold_dark);
    ink(cr, 2.4);
    ellipse(cr, x, base - w * 0.08, w * 1.2, w * 0.3);
    set_colour(cr, mix(pal::gold_dark, pal::ink, 0.3), 0.6);
    cairo_fill(cr);
    // A ring handle.
    cairo_new_path(cr);
    // A ring handle on the dish's right.
    cairo_arc(cr, x + w * 1.85, base, w * 0.35, 0, 2 * kPi);
    ink(cr, 5, 1, true);
    set_colour(cr, pal::gold);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    const PathFn wax = [&](cairo_t* c) {
        // The wax column, domed a little at the top and sitting on a shallow curve above the dish.
        cairo_move_to(c, x - w / 2, base - w * 0.1);
        cairo_line_to(c, x - w / 2, base - h + w * 0.12);
        cairo_curve_to(c, x - w / 4, base - h - w * 0.08, x + w / 4, base - h - w * 0.08, x + w / 2,
                       base - h + w * 0.12);
        cairo_line_to(c, x + w / 2, base - w * 0.1);
        cairo_curve_to(c, x + w / 4, base + w * 0.05, x - w / 4, base + w * 0.05, x - w / 2, base - w * 0.1);
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    wax(cr);
    fill_lit(cr, x - w / 2, 0, x + w / 2, 0, mix(pal::card_cream, kWhite, 0.4),
             mix(pal::parchment_deep, pal::parchment_shadow, 0.4));
    ink(cr, 2.2);
    // Drips down the lit side.
    for (const auto& dr : {std::array<double, 3>{-0.3, 0.28, 0.1}, {0.05, 0.16, 0.08}, {0.3, 0.38, 0.09}}) {
        const double dx = x + dr[0] * w, len = dr[1] * h, r = dr[2] * w + 2;
        cairo_new_path(cr);
        cairo_move_to(cr, dx - r, base - h + w * 0.05);
        cairo_line_to(cr, dx - r, base - h + len);
        cairo_arc_negative(cr, dx, base - h + len, r, kPi, 0);
        cairo_line_to(cr, dx + r, base - h + w * 0.05);
        cairo_close_path(cr);
        set_colour(cr, mix(pal::card_cream, kWhite, 0.3));
        cairo_fill_preserve(cr);
        ink(cr, 1.2, 0.6);
    }
    cairo_new_path(cr);
    // The wick, w / 4 above the wax and leaning a pixel right; callers set candle_flame at its
    // top.
    cairo_move_to(cr, x, base - h);
    cairo_line_to(cr, x + 1, base - h - w * 0.25);
    ink(cr, 2.2);
}

void candle_flame(cairo_t* cr, double x, double y, double s) {
    glow(cr, x, y, s * 16, pal::amber, 0.35);
    glow(cr, x, y, s * 5, mix(pal::gold_light, kWhite, 0.3), 0.45);
    cairo_new_path(cr);
    // A teardrop 2.2 s above and 0.7 s below (x, y), white at its heart, amber and ember towards
    // the tip and edge.
    cairo_move_to(cr, x, y - s * 2.2);
    cairo_curve_to(cr, x + s * 0.9, y - s * 0.9, x + s * 0.8, y + s * 0.6, x, y + s * 0.7);
    cairo_curve_to(cr, x - s * 0.8, y + s * 0.6, x - s * 0.9, y - s * 0.9, x, y - s * 2.2);
    cairo_close_path(cr);
    Pattern p(cairo_pattern_create_radial(x, y + s * 0.2, 0, x, y, s * 2.2));
    add_stop(p.get(), 0.0, kWhite);
    add_stop(p.get(), 0.35, mix(pal::gold_light, kWhite, 0.4));
    add_stop(p.get(), 0.75, pal::amber);
    add_stop(p.get(), 1.0, pal::ember);
    cairo_set_source(cr, p.get());
    cairo_fill_preserve(cr);
    ink(cr, 1.4, 0.5);
}

// A glazed jug or pot: a round belly on a foot, a neck, a lip, a handle.
void jug(cairo_t* cr, double x, double base, double w, double h, Rgb glaze, bool handle) {
    // The belly is widest, about 0.6 w either side, low down; the neck starts at 78 % of the
    // height, with the lip over it.
    const PathFn body = [&](cairo_t* c) {
        cairo_move_to(c, x - w * 0.3, base);
        cairo_curve_to(c, x - w * 0.62, base - h * 0.2, x - w * 0.6, base - h * 0.62, x - w * 0.22, base - h * 0.78);
        cairo_line_to(c, x - w * 0.26, base - h * 0.96);
        cairo_curve_to(c, x - w * 0.2, base - h * 1.02, x + w * 0.2, base - h * 1.02, x + w * 0.3, base - h * 0.97);
        cairo_line_to(c, x + w * 0.22, base - h * 0.78);
        cairo_curve_to(c, x + w * 0.6, base - h * 0.62, x + w * 0.62, base - h * 0.2, x + w * 0.3, base);
        cairo_close_path(c);
    };
    cast_shadow(cr, x - w, base - h, w * 2, h + 20, body, 14, 8, 9, 0.45);
    // The handle comes before the body, so the body covers its two ends.
    if (handle) {
        cairo_new_path(cr);
        cairo_move_to(cr, x + w * 0.24, base - h * 0.86);
        cairo_curve_to(cr, x + w * 0.75, base - h * 0.9, x + w * 0.8, base - h * 0.45, x + w * 0.42, base - h * 0.35);
        ink(cr, w * 0.13, 1, true);
        set_colour(cr, mix(glaze, pal::indigo, 0.3));
        cairo_set_line_width(cr, w * 0.08);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    body(cr);
    fill_round(cr, x - w * 0.1, base - h * 0.45, w * 0.7, mix(glaze, kWhite, 0.35), glaze, mix(glaze, pal::ink, 0.55));
    ink(cr, 2.6);
    // A band of pattern round the belly.
    clip_to(cr, body);
    cairo_new_path(cr);
    for (int i = -6; i <= 6; ++i) {
        const double bx = x + i * w * 0.1;
        cairo_move_to(cr, bx - w * 0.04, base - h * 0.48);
        cairo_line_to(cr, bx, base - h * 0.54);
        cairo_line_to(cr, bx + w * 0.04, base - h * 0.48);
    }
    set_colour(cr, mix(pal::parchment, glaze, 0.2), 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    // A sheen arc on the upper left.
    cairo_arc(cr, x - w * 0.12, base - h * 0.5, w * 0.36, kPi * 1.05, kPi * 1.35);
    set_colour(cr, kWhite, 0.5);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// An apple with its stalk and a leaf.
void apple(cairo_t* cr, double x, double y, double r, Rgb c) {
    // The apple's outline, dented at the top where the stalk goes in.
    const PathFn body = [&](cairo_t* cc) {
        cairo_move_to(cc, x, y - r * 0.7);
        cairo_curve_to(cc, x + r * 0.6, y - r * 1.1, x + r * 1.2, y - r * 0.4, x + r * 0.9, y + r * 0.4);
        cairo_curve_to(cc, x + r * 0.7, y + r * 1.0, x + r * 0.2, y + r * 1.0, x, y + r * 0.85);
        cairo_curve_to(cc, x - r * 0.2, y + r * 1.0, x - r * 0.7, y + r * 1.0, x - r * 0.9, y + r * 0.4);
        cairo_curve_to(cc, x - r * 1.2, y - r * 0.4, x - r * 0.6, y - r * 1.1, x, y - r * 0.7);
        cairo_close_path(cc);
    };
    cast_shadow(cr, x - r * 1.3, y - r * 1.3, r * 2.6, r * 2.6, body, 10, 6, 7, 0.45);
    cairo_new_path(cr);
    body(cr);
    fill_round(cr, x, y, r, mix(c, pal::gold_light, 0.45), c, mix(c, pal::ink, 0.5));
    ink(cr, 2.4);
    // The stalk, then a leaf from its root.
    cairo_move_to(cr, x, y - r * 0.65);
    cairo_curve_to(cr, x - 1, y - r, x + 2, y - r * 1.2, x + r * 0.2, y - r * 1.35);
    ink(cr, 3);
    leaf(cr, {x + r * 0.05, y - r * 0.95}, {x + r * 0.75, y - r * 1.3}, r * 0.22, 0.2);
    fill_lit(cr, x, y - r * 1.3, x + r, y - r * 0.9, mix(pal::moor, pal::gold_light, 0.4),
             mix(pal::moor, pal::teal, 0.4));
    ink(cr, 1.6);
}

// ---------------------------------------------------------------------------
// Background 1: the kitchen table by the window where the first page was found. The
// window at the top left looks out on the dusk over the village roofs; a candle burns
// on the table at the left; a jug, a mug and apples at the right; a sprig of heather.

void draw_bg_table(cairo_t* cr, const Frame& f) {
    Canvas cv(cr, f);
    constexpr double kEdge = 250;   // where the wall meets the table
    // The wall: dark panelling.
    const Boards panel{mix(pal::gold_dark, pal::heather, 0.35), mix(pal::ink, pal::indigo, 0.4), 1e9, 0, 51};
    cv.each(0, 0, f.w, static_cast<int>(kEdge), [&](int x, int y, std::uint32_t& px) {
        // Noise squeezed in x gives tall vertical streaks in the panelling.
        const double n = cloud(x * 0.2, y, 120, 52, 1.0);
        Rgb c = mix(panel.dark, panel.light, 0.25 + 0.2 * n);
        // Panel seams every 160 px, 3 px of dark then 4 px of light; the added 10000 keeps fmod's
        // argument positive.
        const double col = std::fmod(x + 10000.0, 160.0);
        if (col < 3) c = mix(c, pal::ink, 0.6);
        else if (col < 7) c = mix(c, panel.light, 0.25);
        px = pack(scaled(c, 1 + (speck(x, y, 53) - 0.5) * 0.06), 1.0);
    });
    // The window and the dusk in it.
    const double wx0 = 70, wx1 = 470, wy1 = 232;
    cv.each(
        static_cast<int>(wx0), 0, static_cast<int>(wx1), static_cast<int>(wy1), [&](int x, int y, std::uint32_t& px) {
            // Sky from indigo at the top to ember at the sill, with a moon haze centred on (170,
            // 70).
            Rgb c = ramp(
                {{0, pal::indigo}, {120, mix(pal::teal, pal::heather, 0.5)}, {230, mix(pal::ember, pal::heather, 0.5)}},
                y);
            c = added(c, mix(pal::mist, pal::amber, 0.3),
                      0.12 * std::exp(-std::pow((x - 170) / 90.0, 2) - std::pow((y - 70) / 80.0, 2)));
            px = pack(scaled(c, 1 + (cloud(x, y, 80, 54, 2) - 0.5) * 0.15), 1.0);
        });
    // Stars, moon and roofs are clipped to the glass; the cairo_restore after the roofs ends the
    // clip.
    cairo_save(cr);
    cairo_rectangle(cr, wx0, 0, wx1 - wx0, wy1);
    cairo_clip(cr);
    paint_stars(cr, 40, wx0, 0, wx1, 150, 55, [](double x, double y) { return std::hypot(x - 170, y - 70) > 45; });
    paint_moon(cr, 170, 70, 30);
    // Roofs of the village against the sky.
    Dice d(56);
    // Roofs from 20 px left of the glass at random steps; each base lies below the glass, so only
    // the upper part shows, and 70 % have a lit window.
    for (double rx = wx0 - 20; rx < wx1; rx += d.range(60, 90)) {
        const double rb = wy1 + 5, top = d.range(120, 175), rw = d.range(60, 85);
        cairo_new_path(cr);
        cairo_move_to(cr, rx, rb);
        cairo_line_to(cr, rx, top + 25);
        cairo_line_to(cr, rx + rw * 0.5 + d.range(-8, 8), top);
        cairo_line_to(cr, rx + rw, top + 25);
        cairo_line_to(cr, rx + rw, rb);
        cairo_close_path(cr);
        set_colour(cr, mix(pal::indigo, pal::heather, d.range(0.1, 0.3)));
        cairo_fill(cr);
        if (d.next() < 0.7) {
            cairo_rectangle(cr, rx + rw * 0.35, top + 40, 9, 12);
            set_colour(cr, pal::amber);
            cairo_fill(cr);
            glow(cr, rx + rw * 0.35 + 4, top + 46, 18, pal::amber, 0.3);
        }
    }
    cairo_restore(cr);
    // Its frame: the mullions and the deep sill.
    cairo_new_path(cr);
    // The frame: the outer rectangle begins above the screen so its top edge is off it, a mullion
    // down the middle and a transom at 110; 18 px of ink under 12 px of wood.
    cairo_rectangle(cr, wx0, -10, wx1 - wx0, wy1 + 10);
    cairo_move_to(cr, (wx0 + wx1) / 2, -10);
    cairo_line_to(cr, (wx0 + wx1) / 2, wy1);
    cairo_move_to(cr, wx0, 110);
    cairo_line_to(cr, wx1, 110);
    ink(cr, 18, 1, true);
    set_colour(cr, mix(pal::gold_dark, pal::ink, 0.35));
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // Thin highlights along the transom and the left side.
    cairo_move_to(cr, wx0 + 8, 100);
    cairo_line_to(cr, wx1 - 8, 100);
    cairo_move_to(cr, wx0 + 8, -4);
    cairo_line_to(cr, wx0 + 8, wy1 - 6);
    set_colour(cr, mix(pal::gold, pal::parchment_shadow, 0.4), 0.5);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // A shelf with jars at the top right.
    {
        // The shelf's top is at 190; the jars stand on it with their feet at sy and the shelf's
        // front is drawn after them.
        const double sy = 190;
        const PathFn shelf = [&](cairo_t* c) { cairo_rectangle(c, 1430, sy, 470, 16); };
        cast_shadow(cr, 1430, sy, 470, 16, shelf, 6, 12, 8, 0.5);
        // Each jar is {x, width, height, glaze}, drawn as a jug without a handle.
        const struct {
            double x, w, h;
            Rgb c;
        } jars[] = {{1490, 60, 90, pal::teal},
                    {1580, 46, 120, mix(pal::heather, pal::indigo, 0.2)},
                    {1680, 70, 70, pal::ember},
                    {1790, 52, 100, mix(pal::moor, pal::gold, 0.3)}};
        for (const auto& j : jars) jug(cr, j.x, sy, j.w, j.h, j.c, false);
        cairo_new_path(cr);
        shelf(cr);
        fill_lit(cr, 1430, sy, 1430, sy + 16, mix(pal::gold_dark, pal::parchment_shadow, 0.4),
                 mix(pal::gold_dark, pal::ink, 0.5));
        ink(cr, 2.4);
    }
    // The table.
    const Boards table{mix(pal::gold_dark, pal::parchment_shadow, 0.45), mix(pal::gold_dark, pal::ink, 0.55), 138,
                       kEdge + 4, 57};
    // Table boards every 138 px, starting 4 px under the wall's edge, fill from kEdge to the
    // bottom.
    cv.each(0, static_cast<int>(kEdge), f.w, f.h,
            [&](int x, int y, std::uint32_t& px) { px = pack(board_at(table, x, y), 1.0); });
    // The wall's shadow on the back of the table, and the table's edge.
    cv.each(0, static_cast<int>(kEdge), f.w, static_cast<int>(kEdge) + 60,
            [&](int, int y, std::uint32_t& px) { blend(px, pal::ink, 0.6 * smooth(kEdge + 60, kEdge, y)); });
    // The wall's shadow has darkened the back 60 px of the table, up to 60 % ink at the edge; now
    // the edge itself is inked.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, kEdge);
    cairo_line_to(cr, f.w, kEdge);
    ink(cr, 3, 0.9);
    // The window's light lying on the table.
    {
        // The window's light on the table: a trapezoid below the glass, skewed right and 420 px
        // deep, fading out.
        cairo_new_path(cr);
        cairo_move_to(cr, wx0 + 10, kEdge);
        cairo_line_to(cr, wx1 - 10, kEdge);
        cairo_line_to(cr, wx1 + 140, kEdge + 420);
        cairo_line_to(cr, wx0 + 40, kEdge + 420);
        cairo_close_path(cr);
        Pattern p(cairo_pattern_create_linear(0, kEdge, 0, kEdge + 420));
        add_stop(p.get(), 0, mix(pal::mist, pal::heather, 0.3), 0.22);
        add_stop(p.get(), 1, mix(pal::mist, pal::heather, 0.3), 0.0);
        cairo_set_source(cr, p.get());
        cairo_fill(cr);
    }
    // On the table: the candle at the left, an apple; the jug, a mug, apples and heather
    // at the right.
    candle(cr, 260, 760, 170, 46);
    apple(cr, 380, 930, 34, pal::suit_red);
    jug(cr, 1640, 560, 150, 220, mix(pal::teal, pal::moor, 0.3), true);
    jug(cr, 1800, 640, 90, 110, mix(pal::ember, pal::parchment_shadow, 0.3), true);
    apple(cr, 1530, 660, 30, mix(pal::suit_red, pal::ember, 0.3));
    apple(cr, 1590, 720, 28, mix(pal::moor, pal::gold_light, 0.35));
    {
        // A sprig of heather lying aslant.
        cairo_new_path(cr);
        // The sprig's stem, ink under green.
        cairo_move_to(cr, 1470, 860);
        cairo_curve_to(cr, 1520, 820, 1560, 800, 1620, 780);
        ink(cr, 4, 1, true);
        set_colour(cr, mix(pal::moor, pal::gold_dark, 0.4));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        Dice hd(58);
        // Forty florets along the sprig's last 75 %, scattered by ±9 px.
        for (int i = 0; i < 40; ++i) {
            const double t = hd.range(0.25, 1.0);
            const double px = lerp(1470, 1620, t) + hd.range(-9, 9), py = lerp(860, 780, t) + hd.range(-9, 9) - 4 * t;
            circle(cr, px, py, hd.range(2.5, 4.2));
            set_colour(cr, mix(pal::heather, kWhite, hd.range(0.1, 0.45)));
            cairo_fill_preserve(cr);
            ink(cr, 0.8, 0.7);
        }
    }
    // The candle's warm light is strongest (k 1.1), round its flame; a cool wash falls from the
    // window; warm light on the right.
    light_background(cv, 0.82,
                     {{260, 560, 520, 460, mix(pal::amber, pal::gold_light, 0.3), 1.1},
                      {270, 300, 420, 300, mix(pal::mist, pal::heather, 0.2), 0.25},
                      {1650, 450, 600, 520, mix(pal::amber, pal::ember, 0.2), 0.35}},
                     0.3, 0.5, 59);
    // The flame comes after the lighting so neither ambient nor vignette dims it; (261, 570) is on
    // the wick, whose top lies at 760 − 170 − 46/4 ≈ 579, at x + 1.
    candle_flame(cr, 261, 570, 11);
}

// ---------------------------------------------------------------------------
// Background 2: the mossy stump in the fairy glen where the second page was found. The
// page lies on the stump's cut top, its rings under it; toadstools, ferns and bluebells
// crowd round at the left and right, fireflies and a fairy in the dark.

void draw_bg_stump(cairo_t* cr, const Frame& f) {
    Canvas cv(cr, f);
    // The stump is an ellipse of radii 640 × 525 centred 10 px below the screen's middle; r is the
    // normalised distance from its centre, wobbled by noise.
    const double cx = kScreenW / 2.0, cy = kScreenH / 2.0 + 10, rx = 640, ry = 525;
    cv.each(0, 0, f.w, f.h, [&](int x, int y, std::uint32_t& px) {
        const double dx = (x - cx) / rx, dy = (y - cy) / ry;
        const double wob = (cloud(x, y, 140, 201) - 0.5) * 0.06;
        const double r = std::sqrt(dx * dx + dy * dy) + wob;
        Rgb c;
        // Three zones by r: the cut top within 0.94, the bark rim up to 1.03, the glen floor
        // beyond.
        if (r < 0.94) {
            // The cut top: rings, darker in the heart, a few cracks.
            const double ring = 0.5 + 0.5 * std::sin(r * 120 + cloud(x, y, 90, 202) * 2.5);
            c = mix(mix(pal::gold_dark, pal::parchment_shadow, 0.55), mix(pal::gold_dark, pal::ink, 0.45),
                    0.35 + ring * 0.3);
            // The heart darkens within r 0.35.
            c = mix(c, mix(pal::gold_dark, pal::ink, 0.7), 0.4 * smooth(0.35, 0.0, r));
            const double ang = std::atan2(dy, dx);
            // Four cracks at fixed angles: da is the angle from each, wrapped to ±π by remainder
            // and wiggled by noise, and a crack shows where da is under 0.012 (1 − r), so it thins
            // towards the rim; only between r 0.1 and 0.8.
            for (const double ca : {0.6, 2.4, 3.9, 5.2}) {
                double da = std::fabs(std::remainder(ang - ca, 2 * kPi));
                da += (cloud(r * 300, ca * 50, 40, 203) - 0.5) * 0.05;
                if (r > 0.1 && r < 0.8 && da < 0.012 * (1 - r)) c = mix(c, pal::ink, 0.7);
            }
            c = scaled(c, 1 + (cloud(x, y * 0.5, 30, 204) - 0.5) * 0.12);
            // Moss creeping in over the rim.
            const double moss = smooth(0.76, 0.93, r + (cloud(x, y, 50, 205) - 0.5) * 0.25);
            c = mix(c, mix(pal::moor, pal::gold_light, 0.2 * cloud(x, y, 8, 206)), moss * 0.9);
        } else if (r < 1.03) {
            // The bark rim: a pale band of sapwood, then ridged bark.
            const double furrow = cloud(std::atan2(dy, dx) * 700, r * 30, 6, 207, 0.25);
            c = mix(mix(pal::gold_dark, pal::ink, 0.4), mix(pal::parchment_shadow, pal::stone, 0.4),
                    0.2 + furrow * 0.8);
            // Sapwood: a pale band from 0.94 to 0.955 blending into the bark.
            if (r < 0.955) c = mix(mix(pal::parchment_shadow, pal::gold_dark, 0.3), c, smooth(0.94, 0.955, r));
            // The rim darkens to ink at its outer edge, 0.995 to 1.03.
            c = mix(c, pal::ink, 0.6 * smooth(0.995, 1.03, r));
        } else {
            // The glen floor: moss, old leaves, darkness under the ferns.
            const double n = cloud2(x, y, 160, 208);
            // The floor: moss with patches of old leaves.
            c = mix(mix(pal::moor, pal::teal, 0.55), mix(pal::moor, pal::gold_light, 0.15), n);
            const double leaf_k = smooth(0.6, 0.72, cloud2(x, y, 45, 209));
            c = mix(c, mix(pal::ember, pal::gold_dark, 0.5), leaf_k * 0.45);
            c = scaled(c, 0.88 + 0.24 * cloud2(x, y, 24, 210) + (speck(x, y, 212) - 0.5) * 0.12);
            // The shade is a ring, rising from r 1.03 to 1.12 and fading out from 1.1 to 1.4.
            c = mix(c, pal::ink, 0.45 * smooth(1.03, 1.12, r) * smooth(1.4, 1.1, r));   // the stump's shade
        }
        px = pack(scaled(c, 1 + (speck(x, y, 211) - 0.5) * 0.08), 1.0);
    });
    // The left: a giant red toadstool, amber ones, ferns and bluebells.
    const Rgb fern_light = mix(pal::moor, pal::gold_light, 0.45), fern_teal = mix(pal::moor, pal::mist, 0.4);
    // Left side, back to front: ferns and a stone at the top, the giant toadstool, smaller ones
    // and heather, bluebells, and a fern clump running off the bottom.
    fern_cluster(cr, -10, 330, 5, 260, -1.3, 0.3, fern_teal, 212);
    pebble(cr, 380, 250, 50, 26, mix(pal::stone, pal::moor, 0.3));
    fern_cluster(cr, 150, 215, 4, 170, -2.6, -0.6, fern_light, 213);
    toadstool(cr, 170, 560, 230, 250, 0.04, pal::suit_red, 214);
    tuft(cr, 150, 565, 50, fern_light, 215);
    toadstool(cr, 330, 700, 120, 120, -0.1, pal::amber, 216);
    toadstool(cr, 250, 760, 80, 75, 0.12, mix(pal::amber, pal::ember, 0.4), 217);
    tuft(cr, 300, 765, 36, fern_light, 218);
    heather_clump(cr, 420, 820, 110, 44, mix(pal::moor, pal::gold_light, 0.55), 219);
    for (int i = 0; i < 6; ++i) flower(cr, 60 + i * 30, 900 + (i % 2) * 20, 50, 7, mix(rgb(0x5A7FC0), pal::mist, 0.35));
    toadstool(cr, 110, 840, 60, 60, 0, mix(pal::card_cream, pal::parchment_deep, 0.4), 220, false);
    fern_cluster(cr, 140, 1110, 6, 300, -2.4, -0.7, fern_light, 221);
    toadstool(cr, 420, 1010, 50, 50, 0, mix(pal::card_cream, pal::parchment_deep, 0.4), 222, false);
    // The right: blue toadstools, mossy stones, ferns; the corner below kept to moss.
    fern_cluster(cr, 1700, -20, 5, 230, 0.9, 2.3, fern_teal, 223);
    pebble(cr, 1560, 180, 70, 36, mix(pal::stone, pal::moor, 0.2));
    fern_cluster(cr, 1930, 300, 4, 220, -2.9, -1.9, fern_light, 224);
    toadstool(cr, 1700, 470, 190, 200, -0.05, mix(rgb(0x5A7FC0), pal::mist, 0.3), 225, false);
    tuft(cr, 1690, 475, 44, fern_light, 226);
    toadstool(cr, 1820, 520, 110, 110, 0.1, mix(rgb(0x5A7FC0), pal::heather, 0.4), 227, false);
    toadstool(cr, 1600, 560, 70, 60, 0.0, mix(rgb(0x5A7FC0), pal::mist, 0.5), 228, false);
    fern_cluster(cr, 1940, 760, 5, 260, -2.9, -1.6, fern_teal, 229);
    heather_clump(cr, 1560, 760, 120, 50, mix(pal::heather, kWhite, 0.3), 230);
    pebble(cr, 1500, 640, 34, 18, mix(pal::stone, pal::moor, 0.25));
    // The lighting comes after the objects and before the fireflies and fairies, so those glow at
    // full strength.
    light_background(cv, 0.8,
                     {{420, 200, 700, 520, mix(pal::mist, pal::gold_light, 0.3), 0.5},
                      {1650, 400, 500, 400, mix(pal::mist, pal::teal, 0.3), 0.35}},
                     0.32, 0.55, 228);
    fireflies(cr, 26, 20, 60, 480, 1060, 231);
    fireflies(cr, 20, 1440, 60, 1900, 800, 232);
    fairy(cr, 390, 420, 34, mix(pal::heather, kWhite, 0.4), 1, 233);
    fairy(cr, 1560, 330, 30, mix(pal::amber, kWhite, 0.3), -1, 234);
}

// ---------------------------------------------------------------------------
// Background 3: Hobb's desk in the library tower, where the last page was found. The
// page lies on a green leather blotter; books in a stack and a candle at the left, his
// spectacles; an ink pot with quills, a quill laid down, a rolled scroll at the right.

// A closed book lying on the desk, turned by `angle`: its cover, the edge of its pages
// and a band of gold tooling.
void lying_book(cairo_t* cr, double x, double y, double w, double h, double angle, Rgb cover) {
    // The book is drawn about its centre, turned by angle.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    const PathFn shape = [&](cairo_t* c) { rounded_rect(c, -w / 2, -h / 2, w, h, 6); };
    // The shadow falls 12 px down and right, dense (0.55).
    cast_shadow(cr, -w / 2, -h / 2, w, h + 14, shape, 12, 12, 9, 0.55);
    // The pages' edge shows along the bottom and right, under the cover.
    rounded_rect(cr, -w / 2 + 6, -h / 2 + 8, w, h, 4);
    fill_lit(cr, -w / 2, 0, w / 2, 0, mix(pal::parchment, kWhite, 0.3), pal::parchment_shadow);
    ink(cr, 2);
    cairo_new_path(cr);
    // Five lines across the pages' bottom edge.
    for (int i = 1; i < 6; ++i) {
        cairo_move_to(cr, -w / 2 + 10, h / 2 + 8 - i * 1.3);
        cairo_line_to(cr, w / 2 + 4, h / 2 + 8 - i * 1.3);
    }
    set_colour(cr, pal::parchment_shadow, 0.7);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    cairo_new_path(cr);
    shape(cr);
    fill_lit(cr, -w / 2, -h / 2, w / 2, h / 2, mix(cover, pal::parchment, 0.25), mix(cover, pal::ink, 0.55));
    ink(cr, 2.6);
    // The spine at the left, the tooled frame and a gold boss in the middle.
    cairo_new_path(cr);
    // The spine strip along the left tenth of the cover.
    cairo_rectangle(cr, -w / 2, -h / 2 + 3, w * 0.1, h - 6);
    set_colour(cr, mix(cover, pal::ink, 0.4));
    cairo_fill_preserve(cr);
    ink(cr, 1.6);
    rounded_rect(cr, -w / 2 + w * 0.16, -h / 2 + h * 0.1, w * 0.76, h * 0.8, 4);
    set_colour(cr, pal::gold, 0.85);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The star boss sits just right of the middle, 12 % of the shorter side in radius.
    const double bx = w * 0.04, r = std::min(w, h) * 0.12;
    star_path(cr, bx, 0, r, 0.5);
    fill_lit(cr, bx - r, -r, bx + r, r, pal::gold_light, pal::gold_dark);
    ink(cr, 1.2);
    // Brass corners at the fore-edge.
    for (const double sy : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, w / 2, h / 2 * sy - sy * 16);
        cairo_line_to(cr, w / 2, h / 2 * sy);
        cairo_line_to(cr, w / 2 - 16, h / 2 * sy);
        cairo_close_path(cr);
        fill_lit(cr, w / 2 - 16, -h / 2, w / 2, h / 2, pal::gold_light, pal::gold_dark);
        ink(cr, 1.2);
    }
    // The path is cleared before the restore.
    cairo_new_path(cr);
    cairo_restore(cr);
}

// A quill from its nib at (x, y), `len` long, pointing along `angle` to its feathered end.
void quill(cairo_t* cr, double x, double y, double len, double angle, Rgb tip) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    // The vane runs from 22 % of the length to the end, wider above the shaft than below.
    const PathFn vane = [&](cairo_t* c) {
        cairo_move_to(c, len * 0.22, 0);
        cairo_curve_to(c, len * 0.4, -len * 0.1, len * 0.8, -len * 0.12, len, -len * 0.03);
        cairo_curve_to(c, len * 0.85, len * 0.02, len * 0.5, len * 0.07, len * 0.22, 0);
        cairo_close_path(c);
    };
    cast_shadow(cr, 0, -len * 0.15, len * 1.1, len * 0.3, vane, 10, 12, 7, 0.45);
    cairo_new_path(cr);
    vane(cr);
    // Cream by the shaft, fading to the tip colour at the end.
    Pattern g(cairo_pattern_create_linear(len * 0.2, 0, len, 0));
    add_stop(g.get(), 0, mix(pal::card_cream, kWhite, 0.4));
    add_stop(g.get(), 0.7, mix(pal::mist, pal::card_cream, 0.4));
    add_stop(g.get(), 1, tip);
    cairo_set_source(cr, g.get());
    cairo_fill_preserve(cr);
    ink(cr, 1.8);
    // Barbs every 3.5 % of the length on both sides, clipped to the vane; this clip_to is paired
    // with the cairo_restore after them.
    clip_to(cr, vane);
    cairo_new_path(cr);
    for (double u = len * 0.26; u < len; u += len * 0.035) {
        cairo_move_to(cr, u, 0);
        cairo_line_to(cr, u + len * 0.06, -len * 0.12);
        cairo_move_to(cr, u, 0);
        cairo_line_to(cr, u + len * 0.05, len * 0.08);
    }
    set_colour(cr, mix(pal::parchment_shadow, tip, 0.3), 0.6);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    // The shaft from the nib nearly to the end, ink under cream, then an ink nib.
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, len * 0.98, -len * 0.025);
    ink(cr, 3.2, 0.9, true);
    set_colour(cr, mix(pal::card_cream, pal::parchment_shadow, 0.3));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, len * 0.06, 0);
    ink(cr, 3.5);
    // Undoes the save at the top.
    cairo_restore(cr);
}

// An ink pot of dark glass with a brass collar, the ink shining inside.
void ink_pot(cairo_t* cr, double x, double base, double w, double h) {
    const PathFn body = [&](cairo_t* c) {
        // A squat belly with a neck from 85 % of the height.
        cairo_move_to(c, x - w / 2, base);
        cairo_curve_to(c, x - w * 0.56, base - h * 0.5, x - w * 0.5, base - h * 0.8, x - w * 0.25, base - h * 0.85);
        cairo_line_to(c, x - w * 0.25, base - h);
        cairo_line_to(c, x + w * 0.25, base - h);
        cairo_line_to(c, x + w * 0.25, base - h * 0.85);
        cairo_curve_to(c, x + w * 0.5, base - h * 0.8, x + w * 0.56, base - h * 0.5, x + w / 2, base);
        cairo_close_path(c);
    };
    cast_shadow(cr, x - w, base - h, w * 2, h + 10, body, 14, 10, 9, 0.5);
    cairo_new_path(cr);
    body(cr);
    fill_round(cr, x - w * 0.1, base - h * 0.45, w * 0.6, mix(pal::teal, pal::mist, 0.35),
               mix(pal::teal, pal::indigo, 0.5), mix(pal::indigo, pal::ink, 0.6));
    ink(cr, 2.6);
    // The brass collar at the neck, then the dark ink seen in its mouth.
    rounded_rect(cr, x - w * 0.3, base - h * 1.02, w * 0.6, h * 0.14, 3);
    fill_lit(cr, x - w * 0.3, 0, x + w * 0.3, 0, pal::gold_light, pal::gold_dark);
    ink(cr, 2);
    ellipse(cr, x, base - h * 1.02, w * 0.24, h * 0.05);
    set_colour(cr, mix(pal::indigo, pal::ink, 0.5));
    cairo_fill_preserve(cr);
    ink(cr, 1.4);
    cairo_new_path(cr);
    cairo_arc(cr, x - w * 0.12, base - h * 0.45, w * 0.3, kPi * 1.05, kPi * 1.4);
    set_colour(cr, kWhite, 0.55);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// A rolled scroll tied with a ribbon, lying at an angle.
void scroll(cairo_t* cr, double x, double y, double len, double r, double angle) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    // A capsule len long and 2 r thick.
    const PathFn body = [&](cairo_t* c) { rounded_rect(c, -len / 2, -r, len, 2 * r, r); };
    cast_shadow(cr, -len / 2, -r, len, 2 * r, body, 10, 12, 8, 0.5);
    cairo_new_path(cr);
    body(cr);
    fill_lit(cr, 0, -r, 0, r, mix(pal::parchment, kWhite, 0.3), pal::parchment_shadow);
    ink(cr, 2.4);
    // The rolled end at the right, an ellipse with a ring for the curl.
    ellipse(cr, len / 2 - r * 0.4, 0, r * 0.4, r);
    set_colour(cr, pal::parchment_deep);
    cairo_fill_preserve(cr);
    ink(cr, 1.6);
    cairo_new_path(cr);
    cairo_arc(cr, len / 2 - r * 0.4, 0, r * 0.5, 0, 2 * kPi);
    ink(cr, 1.0, 0.6);
    cairo_new_path(cr);
    // A red ribbon round the middle and two loose ends hanging from its lower edge.
    cairo_rectangle(cr, -r * 0.4, -r - 1, r * 0.8, 2 * r + 2);
    set_colour(cr, pal::suit_red);
    cairo_fill_preserve(cr);
    ink(cr, 1.6);
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, r);
        cairo_curve_to(cr, side * r * 0.5, r * 1.8, side * r * 1.2, r * 2.2, side * r * 1.6, r * 2.8);
        ink(cr, 6, 1, true);
        set_colour(cr, pal::suit_red);
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// Round spectacles folded on the desk.
void spectacles(cairo_t* cr, double x, double y, double r, double angle) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    // Two lenses 2.5 r apart, each a faint glass fill with a gold rim over ink and a glint.
    for (int side = -1; side <= 1; side += 2) {
        circle(cr, side * r * 1.25, 0, r);
        set_colour(cr, mix(pal::mist, kWhite, 0.4), 0.25);
        cairo_fill_preserve(cr);
        ink(cr, 6, 1, true);
        set_colour(cr, pal::gold);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_arc(cr, side * r * 1.25, 0, r * 0.6, kPi * 1.1, kPi * 1.4);
        set_colour(cr, kWhite, 0.7);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    // The bridge and the two folded arms, ink under gold.
    cairo_move_to(cr, -r * 0.25, -r * 0.2);
    cairo_curve_to(cr, -r * 0.1, -r * 0.5, r * 0.1, -r * 0.5, r * 0.25, -r * 0.2);
    cairo_move_to(cr, -r * 2.2, -r * 0.3);
    cairo_line_to(cr, -r * 1.2, r * 1.3);
    cairo_move_to(cr, r * 2.2, -r * 0.3);
    cairo_line_to(cr, r * 1.4, r * 1.35);
    ink(cr, 5, 1, true);
    set_colour(cr, pal::gold);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void draw_bg_desk(cairo_t* cr, const Frame& f) {
    Canvas cv(cr, f);
    // Desk boards every 150 px from y 20, covering the whole screen.
    const Boards desk{mix(pal::gold_dark, pal::ember, 0.25), mix(pal::ink, pal::suit_black, 0.3), 150, 20, 301};
    cv.each(0, 0, f.w, f.h, [&](int x, int y, std::uint32_t& px) { px = pack(board_at(desk, x, y), 1.0); });
    // The leather blotter under the page, with its gold tooling.
    const double bx0 = 440, by0 = 40, bx1 = 1480, by1 = 1040;
    // The blotter spans 440–1480 by 40–1040, round the board's 504–1416 by 84–996.
    const PathFn blotter = [&](cairo_t* c) { rounded_rect(c, bx0, by0, bx1 - bx0, by1 - by0, 18); };
    cast_shadow(cr, bx0, by0, bx1 - bx0, by1 - by0, blotter, 8, 10, 9, 0.55);
    // The blotter is painted pixel by pixel inside its box.
    cv.each(static_cast<int>(bx0), static_cast<int>(by0), static_cast<int>(bx1), static_cast<int>(by1),
            [&](int x, int y, std::uint32_t& px) {
                // e is the distance to the nearest blotter edge.
                const double e = std::min({x - bx0, y - by0, bx1 - x, by1 - y});
                if (e < 0) return;
                // The rounded corners.
                const double cxr = std::clamp(static_cast<double>(x), bx0 + 18, bx1 - 18),
                             cyr = std::clamp(static_cast<double>(y), by0 + 18, by1 - 18);
                // Clamping to the box shrunk by the 18 px corner radius and measuring back gives 0
                // everywhere but the corners; a pixel more than 18 px from its clamped point lies
                // outside the rounded corner.
                if (std::hypot(x - cxr, y - cyr) > 18) return;
                Rgb c = mix(mix(pal::teal, pal::moor, 0.35), mix(pal::teal, pal::ink, 0.5), cloud2(x, y, 90, 302));
                c = scaled(c, 1 + (cloud(x, y, 40, 303) - 0.5) * 0.12 + (speck(x, y, 305) - 0.5) * 0.06);
                // A darker border band, full up to 22 px in and fading out by 26.
                if (e < 26) c = mix(c, mix(pal::gold_dark, pal::ink, 0.4), 0.85 * smooth(26, 22, e));
                blend(px, c, 1.0);
            });
    cairo_new_path(cr);
    blotter(cr);
    ink(cr, 3);
    rounded_rect(cr, bx0 + 34, by0 + 34, bx1 - bx0 - 68, by1 - by0 - 68, 10);
    set_colour(cr, pal::gold, 0.7);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The left: a stack of books, a candle, the spectacles.
    lying_book(cr, 230, 300, 330, 240, -0.12, mix(pal::heather, pal::indigo, 0.2));
    lying_book(cr, 245, 270, 300, 215, 0.06, mix(pal::teal, pal::moor, 0.3));
    lying_book(cr, 225, 250, 260, 190, -0.03, mix(pal::suit_red, pal::ember, 0.25));
    candle(cr, 250, 760, 200, 50);
    spectacles(cr, 300, 960, 34, -0.25);
    // The right: the ink pot and its quills, a quill laid down, the scroll, a loose note.
    {
        // The loose note is drawn turned 0.1 rad about (1700, 720), with seven lines of writing,
        // the last short, and a faint ink blot.
        cairo_save(cr);
        cairo_translate(cr, 1700, 720);
        cairo_rotate(cr, 0.1);
        const PathFn note = [](cairo_t* c) { cairo_rectangle(c, -150, -110, 300, 220); };
        cast_shadow(cr, -150, -110, 300, 220, note, 6, 8, 6, 0.4);
        cairo_new_path(cr);
        note(cr);
        fill_lit(cr, -150, -110, 150, 110, mix(pal::parchment, kWhite, 0.2), pal::parchment_deep);
        ink(cr, 2);
        cairo_new_path(cr);
        for (int i = 0; i < 7; ++i) {
            cairo_move_to(cr, -120, -80 + i * 26);
            cairo_curve_to(cr, -40, -84 + i * 26, 40, -76 + i * 26, i == 6 ? 20 : 120, -80 + i * 26);
        }
        set_colour(cr, pal::ink, 0.45);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        circle(cr, 90, 60, 22);
        set_colour(cr, pal::ink, 0.15);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // The two quills in the pot are drawn before it, so the pot covers their nibs at y 320–322,
    // below its top at 260.
    quill(cr, 1660, 320, 260, -2.1, mix(pal::heather, pal::indigo, 0.2));
    quill(cr, 1668, 322, 230, -1.45, mix(pal::ember, pal::gold_dark, 0.3));
    ink_pot(cr, 1680, 360, 110, 100);
    scroll(cr, 1720, 520, 300, 30, -0.2);
    quill(cr, 1500, 835, 250, -0.3, mix(pal::teal, pal::indigo, 0.3));
    light_background(cv, 0.78,
                     {{250, 560, 560, 480, mix(pal::amber, pal::gold_light, 0.3), 1.1},
                      {1700, 400, 600, 480, mix(pal::amber, pal::ember, 0.2), 0.45}},
                     0.28, 0.55, 304);
    // The flame at the wick's top: base 760, 200 tall and 50 wide put it at 760 − 200 − 12.5 =
    // 547.5.
    candle_flame(cr, 251, 548, 12);
}

}   // namespace

// Lists each picture to bake with its output path, size and draw function. The frame surfaces are
// the three tile sizes; each shadow surface is its tile plus 20 px a side, which draw_shadow
// relies on to find the tile.
ProcGroup tilepuzzle_pictures() {
    return {__FILE__,
            {
                {.output = "tilepuzzle/frame228.png", .w = 228, .h = 228, .draw = draw_frame},
                {.output = "tilepuzzle/frame182.png", .w = 182, .h = 182, .draw = draw_frame},
                {.output = "tilepuzzle/frame152.png", .w = 152, .h = 152, .draw = draw_frame},
                {.output = "tilepuzzle/shadow228.png", .w = 268, .h = 268, .draw = draw_shadow},
                {.output = "tilepuzzle/shadow182.png", .w = 222, .h = 222, .draw = draw_shadow},
                {.output = "tilepuzzle/shadow152.png", .w = 192, .h = 192, .draw = draw_shadow},
                {.output = "tilepuzzle/1/tiles.png", .w = kBoard, .h = kBoard, .draw = draw_page_village},
                {.output = "tilepuzzle/1/bg.jpg", .w = kScreenW, .h = kScreenH, .draw = draw_bg_table},
                {.output = "tilepuzzle/2/tiles.png", .w = 910, .h = 910, .draw = draw_page_glen},
                {.output = "tilepuzzle/3/tiles.png", .w = kBoard, .h = kBoard, .draw = draw_page_tower},
                {.output = "tilepuzzle/2/bg.jpg", .w = kScreenW, .h = kScreenH, .draw = draw_bg_stump},
                {.output = "tilepuzzle/3/bg.jpg", .w = kScreenW, .h = kScreenH, .draw = draw_bg_desk},
            }};
}

}   // namespace bake
