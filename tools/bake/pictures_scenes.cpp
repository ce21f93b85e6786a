// The big painted pictures of the front end: the menu and level backgrounds, the
// title page, the studio page, the game's logo animation and the loading bar.
//
// Backgrounds are painted like a storybook plate, back to front: a dusk sky with
// clouds and stars, ridges of land that grow lighter and bluer with distance, the
// props of the place (stones, oaks, roofs, towers) with ink rims and lit from the
// upper left, then mist. The middle of every background is kept quiet, because
// cards and boards are laid over it; the things that tell the place sit at the
// sides but inside the middle 1440 px, which is all a narrow screen shows.
//
// Everything is drawn from integer hashes and fixed seeds: the same code always
// paints the same pixels.
#include "fonts.h"
#include "canvas_kit.h"
#include "image.h"
#include "figure.h"
#include "paint.h"
#include "procedural.h"
#include "scene_noise.h"

#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_BBOX_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace bake {

namespace {

constexpr int kPageW = 1920;
constexpr int kPageH = 1080;
constexpr double kPi = 3.14159265358979323846;

// ---------------------------------------------------------------------------
// Pixels. Pages are ARGB32 surfaces with premultiplied colour; these write into
// them directly where cairo's shapes would be too slow or too even.


void over(std::uint32_t& dst, Rgb c, double a)
{
    // Zero or negative coverage leaves the pixel untouched. Full coverage replaces the pixel
    // outright, which also skips the rounding of the blend below.
    if (a <= 0.0) return;
    if (a >= 1.0) {
        dst = pack(c, 1.0);
        return;
    }
    // This is a premultiplied "over": the destination keeps (1 - a) of its alpha and of each
    // stored channel, and the source adds a times its clamped colour. Worked: half-covered white
    // over opaque black gives alpha 0.5 + 1 × 0.5 = 1 and red 0.5 × 1 + 0 = 0.5, stored as 128.
    const double inv = 1.0 - a;
    const double da = (dst >> 24) / 255.0, dr = ((dst >> 16) & 255) / 255.0, dg = ((dst >> 8) & 255) / 255.0,
                 db = (dst & 255) / 255.0;
    // Sums are clamped to 0..1 before scaling, so a channel that strays past 1 still fits in its
    // byte. lround rounds to the nearest step instead of truncating, so repeated blends do not
    // drift darker.
    const auto q = [](double v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
    dst = (q(a + da * inv) << 24) | (q(clamp01(c.r) * a + dr * inv) << 16) | (q(clamp01(c.g) * a + dg * inv) << 8) |
          q(clamp01(c.b) * a + db * inv);
}


// ---------------------------------------------------------------------------
// Sprites: a prop is painted on its own surface, so it can be given texture, haze
// and a soft shadow of its own shape before it is laid on the page.

class Sprite {
public:
    // The area of the page it covers (plus a margin for the shadow's blur).
    Sprite(double x, double y, double w, double h, int margin = 24)
        : x0_(static_cast<int>(std::floor(x)) - margin),
          y0_(static_cast<int>(std::floor(y)) - margin),
          surf_(make_surface(static_cast<int>(std::ceil(w)) + 2 * margin + 1,
                             static_cast<int>(std::ceil(h)) + 2 * margin + 1, true))
    {
        // The context is made in the body because it needs surf_ to exist first. Members are built
        // in declaration order and cr_ is declared after surf_, so it is also destroyed before the
        // surface. The translation lets callers draw in page coordinates. Worked: x = 100.6, w =
        // 50 and margin 24 give x0_ = 76 and a surface 50 + 48 + 1 = 99 px wide, covering page
        // columns 76 to 174.
        cr_ = make_cairo(surf_.get());
        cairo_translate(cr_.get(), -x0_, -y0_);
    }

    // Draw on this in page coordinates.
    cairo_t* cr() { return cr_.get(); }
    cairo_surface_t* surface() { return surf_.get(); }

    // Brightness mottled like brushwork: `strength` 0..1, marks about `scale` px.
    void texture(double strength, double scale, std::uint32_t seed, double stretch = 1.0)
    {
        // Pixels gives direct access to the sprite's own surface. The walk covers every pixel,
        // margin included, in the sprite's local coordinates.
        Pixels px(surf_.get());
        for (int y = 0; y < px.h(); ++y) {
            std::uint32_t* row = px.row(y);
            for (int x = 0; x < px.w(); ++x) {
                const std::uint32_t p = row[x];
                const double a = (p >> 24) / 255.0;
                // Fully transparent pixels are skipped, so the empty margin round a prop picks up
                // no colour and stays empty for the shadow and for compositing.
                if (a <= 0) continue;
                // Noise is looked up at the page position, not the sprite's own. Two sprites
                // textured with the same seed and scale therefore show one continuous pattern
                // where they meet, and a prop's marks do not move when its sprite's margin
                // changes.
                const int gx = x + x0_, gy = y + y0_;
                const double n = cloud2(gx, gy, scale, seed, stretch) - 0.5;
                // The brightness factor is a broad mark (n × 2.2) plus a fine speck at a quarter
                // of that weight, both scaled by strength. Worked: strength 0.34, n = 0.1 and a
                // speck of exactly 0.5 give f = 1 + 0.34 × 0.22 = 1.075, about 7.5 % lighter.
                const double f = 1.0 + strength * (n * 2.2 + (speck(gx, gy, seed) - 0.5) * 0.5);
                const Rgb c = scaled(colour_of(p), f);
                // The pixel keeps its own alpha, so only the colour changes and the painted edge
                // of the shape is not softened or grown.
                row[x] = pack(c, a);
            }
        }
    }

    // Mixes every painted pixel towards `c` (distance, mist, night).
    void tint(Rgb c, double amount)
    {
        // Zero or negative amounts return at once, without touching a pixel. Props painted with no
        // haze pass through tint cheaply because of this.
        if (amount <= 0) return;
        Pixels px(surf_.get());
        for (int y = 0; y < px.h(); ++y) {
            std::uint32_t* row = px.row(y);
            for (int x = 0; x < px.w(); ++x) {
                const std::uint32_t p = row[x];
                const double a = (p >> 24) / 255.0;
                if (a <= 0) continue;
                // Alpha is kept, so the shape's soft edge is unchanged and only its colour moves
                // towards c by the given amount.
                row[x] = pack(mix(colour_of(p), c, amount), a);
            }
        }
    }

    // The sprite's own shape, blurred and darkened, laid down-right of it.
    void shadow(cairo_t* page, double dx, double dy, int radius, double opacity)
    {
        // Pending cairo drawing on the sprite is completed before the sprite is read as a mask.
        cairo_surface_flush(surf_.get());
        // The shadow surface has exactly the sprite's size. cairo_mask_surface paints black
        // wherever the sprite has alpha, so the shadow follows the shape and ignores its colours.
        Surface sh = make_surface(cairo_image_surface_get_width(surf_.get()),
                                  cairo_image_surface_get_height(surf_.get()), true);
        {
            Cairo c = make_cairo(sh.get());
            cairo_set_source_rgb(c.get(), 0, 0, 0);
            cairo_mask_surface(c.get(), surf_.get(), 0, 0);
        }
        // The blur works on the sprite-sized surface. A margin narrower than the radius leaves the
        // blur too little room and cuts it at the surface's edge.
        blur(sh.get(), radius);
        // The shadow is laid at the sprite's own corner plus the offset, at the given opacity. It
        // must be painted before draw() so that the sprite lands on top of it.
        paint_surface(page, sh.get(), x0_ + dx, y0_ + dy, opacity);
    }

    void draw(cairo_t* page, double alpha = 1.0)
    {
        // The flush completes the sprite's pending drawing before it is composited. alpha scales
        // the whole sprite at once, which paint_path uses to lay a faint strip.
        cairo_surface_flush(surf_.get());
        paint_surface(page, surf_.get(), x0_, y0_, alpha);
    }

private:
    // The page position of the surface's top-left pixel, margin included. texture adds it to turn
    // local pixels into page positions, and shadow and draw paint at it.
    int x0_, y0_;
    Surface surf_;
    // Declared after surf_, so it is built after the surface it draws on and destroyed before it.
    Cairo cr_;
};

// ---------------------------------------------------------------------------
// Paths.

void ink_stroke(cairo_t* cr, double width, double alpha = 0.85, bool preserve = false)
{
    // Colour, width, round joins and round caps are set on the context and left set. A later
    // stroke on the same context that does not set its own keeps these. With preserve the path
    // survives, so a fill or a second stroke can follow on the same outline.
    set_colour(cr, pal::ink, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (preserve) cairo_stroke_preserve(cr);
    else cairo_stroke(cr);
}

// ---------------------------------------------------------------------------
// Sky.

struct SkyStop {
    // Stops must go down the page, each y at or below the one before. paint_sky searches the pairs
    // in order and relies on that.
    double y;  // page row
    Rgb c;
};

// An additive light: rx and ry are the ellipse's radii in px, c is the colour added, and strength
// scales it at the centre.
struct SkyGlow {
    double x, y, rx, ry;  // an ellipse of light on the horizon
    Rgb c;
    double strength;
};

// The sky: colour bands from the top down, glows near the horizon, a faint
// brush texture (also keeps the JPEG from banding).
void paint_sky(cairo_surface_t* page, std::span<const SkyStop> stops, std::span<const SkyGlow> glows, int y_end,
               std::uint32_t seed)
{
    Pixels px(page);
    // Rows from y_end down are left as they were. Callers end the sky a little below the horizon
    // because land is painted over the rest.
    y_end = std::min(y_end, px.h());
    for (int y = 0; y < y_end; ++y) {
        // Each row starts with the first stop's colour, so rows above the first stop take it;
        // stops must not be empty, since front() is read every row. In the loop, a row inside a
        // pair is interpolated and the search stops, and a row past a pair carries that pair's
        // lower colour on, so rows below the last stop keep the last colour. Worked: with stops at
        // 0 and 223, row 100 mixes them at smooth(0, 223, 100).
        Rgb band = stops.front().c;
        for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
            if (y >= stops[i].y && y <= stops[i + 1].y) {
                const double t = smooth(stops[i].y, stops[i + 1].y, y);
                band = mix(stops[i].c, stops[i + 1].c, t);
                break;
            }
            if (y > stops[i + 1].y) band = stops[i + 1].c;
        }
        std::uint32_t* row = px.row(y);
        for (int x = 0; x < px.w(); ++x) {
            Rgb c = band;
            for (const SkyGlow& g : glows) {
                const double dx = (x - g.x) / g.rx, dy = (y - g.y) / g.ry;
                const double d2 = dx * dx + dy * dy;
                // d2 is the squared distance in ellipse radii. Each glow adds its colour weighted
                // by exp(-1.6 d2), so at one radius the weight is already down to about 20 %. Past
                // two radii (d2 ≥ 4) the weight would be under exp(-6.4) ≈ 0.0017, and the term is
                // skipped.
                if (d2 < 4.0) c = added(c, g.c, g.strength * std::exp(-d2 * 1.6));
            }
            // The sky gets a faint texture: broad noise at scale 260 moves brightness by n × 6 %,
            // and a per-pixel speck moves it by up to ±1.25 %. Every sky pixel is written fully
            // opaque.
            const double n = cloud(x, y, 260, seed, 3.0) - 0.5;
            const double f = 1.0 + n * 0.06 + (speck(x, y, seed) - 0.5) * 0.025;
            row[x] = pack(scaled(c, f), 1.0);
        }
    }
}

struct Clouds {
    double y0, y1;     // the band they float in
    double cover;      // 0.4 (few) .. 0.65 (many)
    double scale;      // size of the biggest billows
    double stretch;    // drawn out sideways
    Rgb lit, shade;    // the side towards the light, the side away
    // Multiplies every cloud pixel's coverage, so it sets the thickest a bank can look.
    double alpha;
    Pt light;          // direction towards the light, e.g. {-1, 0.3} for the left horizon
    std::uint32_t seed;
};

void paint_clouds(cairo_surface_t* page, const Clouds& c)
{
    Pixels px(page);
    // The light direction is normalised and scaled to a 10 px step, so it must not be the zero
    // vector, which would divide by zero. Worked: {-1, 0.3} has length 1.044, so the step is
    // (-9.58, 2.87).
    const double len = std::hypot(c.light.x, c.light.y);
    const double lx = c.light.x / len * 10, ly = c.light.y / len * 10;
    for (int y = std::max(0, static_cast<int>(c.y0)); y < std::min(px.h(), static_cast<int>(c.y1)); ++y) {
        // The band's weight is the product of two ramps, one in from the top edge and one in from
        // the bottom edge, each over 35 % of the band's height. Only the middle of the band gets
        // the full density. Rows where the weight is zero or below are skipped.
        const double band = smooth(c.y0, c.y0 + (c.y1 - c.y0) * 0.35, y) * smooth(c.y1, c.y1 - (c.y1 - c.y0) * 0.35, y);
        if (band <= 0) continue;
        std::uint32_t* row = px.row(y);
        for (int x = 0; x < px.w(); ++x) {
            const double d = cloud2(x, y, c.scale, c.seed, c.stretch) * band;
            // Density becomes coverage through a ramp that starts at 1 - cover and runs 0.22 above
            // it. Worked: cover 0.42 puts the ramp over densities 0.58 to 0.80, so a higher cover
            // lowers the threshold and clouds more sky. Coverage at or under 0.002 is skipped,
            // which also saves the second noise lookup.
            const double a = smooth(1 - c.cover, 1 - c.cover + 0.22, d);
            if (a <= 0.002) continue;
            // Density is sampled again one light-step towards the light. Where the cloud thins
            // towards the light (d above d2), the pixel sits on an edge that faces the light and
            // takes the lit colour. Worked: d = 0.60 and d2 = 0.55 give lit = 0.5 + 0.05 × 9 =
            // 0.95; equal densities give an even half mix of shade and lit.
            const double d2 = cloud2(x + lx, y + ly, c.scale, c.seed, c.stretch) * band;
            const double lit = clamp01(0.5 + (d - d2) * 9.0);
            const Rgb col = mix(c.shade, c.lit, lit);
            over(row[x], col, a * c.alpha);
        }
    }
}

// Stars thin out towards the horizon; a few bright ones get a four-point glint.
void paint_stars(cairo_t* cr, int count, double y_max, std::uint32_t seed, double brightness = 1.0)
{
    // One Dice seeded once places every star. Each star draws x, t, big and a colour choice in
    // that order, so changing the count or the order of the draws moves every later star.
    Dice dice(seed);
    cairo_save(cr);
    // ADD makes overlapping glows brighten each other instead of covering. The operator is put
    // back by cairo_restore at the end.
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    for (int i = 0; i < count; ++i) {
        const double x = dice.range(0, kPageW);
        // Raising the draw to the power 1.5 crowds stars towards t = 0, the top of the sky. The (1
        // - t)² fade then dims them towards y_max. Worked: a draw of 0.5 gives t = 0.354, y =
        // 0.354 × y_max and fade 0.42 before brightness is applied.
        const double t = std::pow(dice.next(), 1.5);
        const double y = t * y_max;
        const double big = dice.next();
        const double fade = (1.0 - t) * (1.0 - t) * brightness;
        // Radius tiers by the big draw: the top 3 % get 2.4, the next 12 % get 1.6, the next 35 %
        // get 1.1, and the remaining half get 0.8. A glint needs big above 0.985, so only the
        // upper half of the largest tier gets one.
        const double r = big > 0.97 ? 2.4 : big > 0.85 ? 1.6 : big > 0.5 ? 1.1 : 0.8;
        // About 30 % of stars lean towards amber and the rest towards white. Each is mixed halfway
        // with mist so none is pure.
        const Rgb c = mix(pal::mist, dice.next() < 0.3 ? pal::amber : rgb(0xFFFFFF), 0.5);
        Pattern p(cairo_pattern_create_radial(x, y, 0, x, y, r * 2.6));
        // The glow's radius is 2.6 star radii. Its centre alpha grows with big, times fade and
        // 1.3, and is capped at 1. At 35 % of the radius it is 0.45 × fade, and it falls to
        // nothing at the rim.
        add_stop(p.get(), 0.0, c, std::min(1.0, (0.45 + 0.55 * big) * fade * 1.3));
        add_stop(p.get(), 0.35, c, 0.45 * fade);
        add_stop(p.get(), 1.0, c, 0.0);
        cairo_set_source(cr, p.get());
        cairo_arc(cr, x, y, r * 2.6, 0, 2 * kPi);
        cairo_fill(cr);
        // A glint is two gradient bars 1.2 px thick and 14 star radii long, one across and one
        // upright. Each is brightest at the star and clear at both ends.
        if (big > 0.985) {
            for (int k = 0; k < 2; ++k) {
                const double len = r * 7;
                Pattern g(k == 0 ? cairo_pattern_create_linear(x - len, y, x + len, y)
                                 : cairo_pattern_create_linear(x, y - len, x, y + len));
                add_stop(g.get(), 0.0, c, 0.0);
                add_stop(g.get(), 0.5, c, 0.6 * fade);
                add_stop(g.get(), 1.0, c, 0.0);
                cairo_set_source(cr, g.get());
                if (k == 0) cairo_rectangle(cr, x - len, y - 0.6, 2 * len, 1.2);
                else cairo_rectangle(cr, x - 0.6, y - len, 1.2, 2 * len);
                cairo_fill(cr);
            }
        }
    }
    cairo_restore(cr);
}

// The moon: a halo, a pale disc lit from the upper left with soft grey seas.
// `crescent` 0 is full; towards 1 a shadow eats it from the lower right.
void paint_moon(cairo_t* cr, double x, double y, double r, double crescent, std::uint32_t seed)
{
    // Two halos are painted straight onto the page before the disc, a wide faint one at six radii
    // and a brighter one at 2.2. The disc then covers their middle.
    glow(cr, x, y, r * 6.0, mix(pal::mist, pal::amber, 0.35), 0.22);
    glow(cr, x, y, r * 2.2, mix(pal::mist, pal::amber, 0.2), 0.35);
    // The disc has its own sprite with a 4 px margin, so the texture and the crescent cut below
    // touch only the moon and not the halos or sky.
    Sprite disc(x - r, y - r, 2 * r, 2 * r, 4);
    {
        cairo_t* c = disc.cr();
        cairo_arc(c, x, y, r, 0, 2 * kPi);
        // The radial gradient starts from a small circle up-left of the centre. The brightest part
        // therefore sits towards the upper left, where every page's light comes from.
        Pattern p(cairo_pattern_create_radial(x - r * 0.35, y - r * 0.35, r * 0.1, x, y, r * 1.05));
        add_stop(p.get(), 0.0, rgb(0xFFF8E4));
        add_stop(p.get(), 0.6, mix(rgb(0xF6EBCB), pal::mist, 0.4));
        add_stop(p.get(), 1.0, mix(pal::mist, pal::stone, 0.35));
        cairo_set_source(c, p.get());
        cairo_fill(c);
        // Seas.
        Dice d(seed);
        // Seven seas are placed at random angles and at 0.1 to 0.6 radii from the centre. Each is
        // a soft grey-violet ellipse at 22 % strength, and its size and place come from the seed.
        for (int i = 0; i < 7; ++i) {
            const double a = d.range(0, 2 * kPi), rr = d.range(0.1, 0.6) * r;
            shade(c, x + std::cos(a) * rr, y + std::sin(a) * rr, r * d.range(0.15, 0.3), r * d.range(0.12, 0.25),
                  mix(pal::stone, pal::heather, 0.2), 0.22);
        }
    }
    // The texture is laid after the seas, so the brush marks run over them too.
    disc.texture(0.18, r * 0.5, seed);
    // The crescent is cut out of the sprite, not painted over it: DEST_OUT removes alpha where the
    // pattern is opaque. The cut's centre moves towards the lower right by 2r × crescent (0.8 and
    // 0.45 of that in x and y). Inside 0.9 r the pad extend removes 86 % of the alpha, fading to
    // no cut at 1.08 r. Worked: r 46 and crescent 0.55 move the centre 40.5 px right and 22.8 px
    // down.
    if (crescent > 0) {
        cairo_t* c = disc.cr();
        cairo_save(c);
        cairo_set_operator(c, CAIRO_OPERATOR_DEST_OUT);
        const double off = r * 2.0 * crescent;
        Pattern p(cairo_pattern_create_radial(x + off * 0.8, y + off * 0.45, r * 0.9, x + off * 0.8, y + off * 0.45, r * 1.08));
        add_stop(p.get(), 0.0, rgb(0), 0.86);
        add_stop(p.get(), 1.0, rgb(0), 0.0);
        cairo_set_source(c, p.get());
        cairo_paint(c);
        cairo_restore(c);
    }
    // The moon reaches the page only now, after its texture and the cut.
    disc.draw(cr);
}

// ---------------------------------------------------------------------------
// Land.

// A skyline: rows of the ridge's top edge, one a column.
using Skyline = std::vector<double>;

// A single bump on a skyline. make_skyline gives it its shape and adds overlapping hills together.
struct Hill {
    double x;       // where it peaks
    double half;    // half its width
    double height;  // how far it rises above the base
};

Skyline make_skyline(double base, std::span<const Hill> hills, double rough, double rough_scale, std::uint32_t seed,
                     double fine = 0.0)
{
    // One entry per column from 0 to kPageW inclusive, so any column up to 1920 is a valid index.
    Skyline top(kPageW + 1);
    for (int x = 0; x <= kPageW; ++x) {
        double y = base;
        for (const Hill& h : hills) {
            const double t = (x - h.x) / h.half;
            if (std::fabs(t) < 1.0) {
                const double k = 1.0 - t * t;
                // Each hill whose half-width covers the column lifts the line by height × (1 -
                // t²)². The bump is flat at its peak and meets the base smoothly at ±half. Page y
                // grows downwards, so lifting means subtracting. Worked: half 400, height 50, 200
                // px from the peak: t = 0.5, k = 0.75, lift 50 × 0.5625 = 28.1 px.
                y -= h.height * k * k;
            }
        }
        // The roughness noise varies along x only, because its y argument is fixed for a given
        // seed. It is centred and doubled, so rough sets the size of the wander.
        y += rough * (cloud(x, 0.5 * seed, rough_scale, seed, 1.0) - 0.5) * 2.0;
        // fine adds a second ripple at a 9 px scale with a different seed. It gives near banks
        // their crumbly edge, and passing 0 turns it off.
        if (fine > 0) y += fine * (cloud(x, 11.0 + seed, 9.0, seed + 5) - 0.5) * 2.0;
        top[static_cast<std::size_t>(x)] = y;
    }
    return top;
}

// Describes how paint_land colours one layer. By default the patches, rim, haze and mist are off
// because their amounts are 0, so a preset only sets what it uses.
struct Land {
    Rgb crest;               // colour at the skyline
    Rgb body;                // colour further down
    double depth = 140;      // px from the skyline to reach `body`
    Rgb patch{};             // heather or bracken patches
    double patch_amount = 0; // how much of them
    double patch_scale = 140;
    double texture = 0.10;   // brush marks
    double stroke = 26;      // their size
    double light = 0.35;     // slopes facing the upper left lighter
    Rgb rim{};               // light caught along the crest
    double rim_amount = 0;
    Rgb haze{};              // distance
    double haze_amount = 0;
    Rgb mist{};              // mist pooling towards the foot of the layer
    double mist_amount = 0;
    double mist_from = 80, mist_to = 260;
    double soft = 1.0;       // the edge's softness in px
    std::uint32_t seed = 1;
};

// The skyline's slope smoothed over `reach` px either side: + where the ground
// rises to the left, so it faces the light of the upper left.
std::vector<double> facing_of(const Skyline& top, int reach)
{
    // n is the last valid index. Windows that run off either end are clamped to it, so edge
    // columns compare against the nearest end and never read outside the skyline.
    const int n = static_cast<int>(top.size()) - 1;
    std::vector<double> f(top.size());
    for (int x = 0; x <= n; ++x) {
        const double a = top[static_cast<std::size_t>(std::max(x - reach, 0))];
        const double b = top[static_cast<std::size_t>(std::min(x + reach, n))];
        // The value is the height difference across the window, per px, times 3, clamped to ±1. It
        // is positive where the left sample lies lower on the page (larger y) than the right one.
        // Worked: reach 40, left at y 700 and right at y 676 give 24 / 80 × 3 = 0.9.
        f[static_cast<std::size_t>(x)] = std::clamp((a - b) / (2.0 * reach) * 3.0, -1.0, 1.0);
    }
    return f;
}

void paint_land(cairo_surface_t* page, const Skyline& top, const Land& s, int y_end = kPageH)
{
    Pixels px(page);
    y_end = std::min(y_end, px.h());
    const int n = static_cast<int>(top.size()) - 1;
    // Two facings are computed once per layer. The 40 px one drives broad slope shading; the 4 px
    // one picks out small bumps that catch the rim light.
    const std::vector<double> broad = facing_of(top, 40);
    const std::vector<double> fine = facing_of(top, 4);
    for (int x = 0; x < px.w(); ++x) {
        // Columns past the skyline's last entry reuse that last entry.
        const std::size_t xi = static_cast<std::size_t>(std::min(x, n));
        const double t = top[xi];
        // Painting starts one softness width above the skyline, so the anti-aliased edge is
        // included.
        const int y0 = std::max(0, static_cast<int>(std::floor(t - s.soft)));
        for (int y = y0; y < y_end; ++y) {
            const double d = y + 0.5 - t;
            // d is the distance of the pixel centre below the skyline. d / soft + 0.5, clamped,
            // gives half coverage on the line and full coverage half a softness below it. Worked:
            // soft 1, skyline at 700.3, row 700: d = 0.2 and cover 0.7. Pixels still above the
            // edge are skipped.
            const double cover = clamp01(d / s.soft + 0.5);
            if (cover <= 0) continue;
            // The colour starts as crest at the skyline and ramps towards body over depth px below
            // it.
            Rgb c = mix(s.crest, s.body, smooth(0, s.depth, d));
            if (s.patch_amount > 0) {
                // Heather: broad patches, and inside them a fine speckle of bloom.
                const double pn = cloud2(x, y * 2.2, s.patch_scale, s.seed + 3, 1.3);
                // pm is how much of a patch this pixel is, scaled by patch_amount. Where it is
                // 0.001 or less the bloom lookup is skipped.
                const double pm = smooth(0.42, 0.72, pn) * s.patch_amount;
                if (pm > 0.001) {
                    const double bloom = cloud2(x, y * 1.6, 14.0 + s.patch_scale * 0.05, s.seed + 5, 1.2) +
                                         (speck(x, y, s.seed + 1) - 0.5) * 0.25;
                    // Bloom chooses between a darkened patch colour (×0.66) and one lightened 8 %
                    // towards white. Further below the crest, over 2.5 depths, the patch turns up
                    // to 55 % of the way towards body, so patches sink into the ground's colour.
                    const Rgb patch = mix(scaled(s.patch, 0.66), mix(s.patch, rgb(0xFFFFFF), 0.08), smooth(0.38, 0.72, bloom));
                    c = mix(c, mix(patch, s.body, smooth(0, s.depth * 2.5, d) * 0.55), pm);
                }
            }
            // Slope light is the broad facing times light. It is strongest at the crest and decays
            // as exp(-d / (0.9 depth)). Worked: facing 0.9, light 0.35 and d 0 give +31.5 %
            // brightness; at d = 0.9 depth it is e⁻¹ of that, about +11.6 %. Negative facings
            // darken.
            const double lit = broad[xi] * s.light * std::exp(-d / (s.depth * 0.9));
            const double marks = cloud(x, y * 1.3, s.stroke, s.seed + 9, 3.5) - 0.5;
            // Tussocks come from a finer, less stretched noise. Only their peaks count, and they
            // darken.
            const double tuss = smooth(0.55, 0.8, cloud(x, y * 1.8, s.stroke * 0.45, s.seed + 13, 1.5));
            // The brightness factor is 1 plus slope light plus texture × (marks × 2.4 − tussocks ×
            // 0.9 + a speck). With texture 0 only the slope light remains.
            const double f = 1.0 + lit + s.texture * (marks * 2.4 - tuss * 0.9 + (speck(x, y, s.seed) - 0.5) * 0.45);
            c = scaled(c, f);
            // The rim colour touches only the top 5 px and fades linearly with depth. It needs a
            // fine facing above -0.5 and reaches its full amount at +0.5 or more.
            if (s.rim_amount > 0 && d < 5) c = mix(c, s.rim, s.rim_amount * (1 - d / 5) * clamp01(0.5 + fine[xi]));
            // Mist comes before haze. Mist grows with depth from mist_from to mist_to, so it pools
            // low in the layer. Haze then mixes the whole layer evenly, rim and mist included.
            if (s.mist_amount > 0) c = mix(c, s.mist, s.mist_amount * smooth(s.mist_from, s.mist_to, d));
            if (s.haze_amount > 0) c = mix(c, s.haze, s.haze_amount);
            // The colour is composited over what is already on the page, with the edge coverage as
            // alpha. Each layer runs down to y_end and hides everything behind it there, so layers
            // must be painted far to near.
            over(px.at(x, y), c, cover);
        }
    }
}

// Brushwork over painted land: short strokes that take the colour beneath them,
// a little lighter or darker, and follow the lie of the ground.
struct Brush {
    int count = 1200;
    double len = 26, width = 3.5;  // at the foot of the page; smaller further up
    double vary = 0.16;            // lighter / darker
    Rgb tint{};                    // some strokes lean towards this colour
    double tint_amount = 0;
    // The base opacity. Each stroke draws 60 to 100 % of it.
    double alpha = 0.55;
};

void brush_land(cairo_surface_t* page, const Skyline& top, double x0, double x1, double y_end, const Brush& b,
                std::uint32_t seed)
{
    // Strokes are first collected with their sampled colours, then drawn. No stroke samples colour
    // that an earlier stroke of this call has already changed.
    struct Stroke {
        double x, y, ang, len, w, a;
        Rgb c;
    };
    std::vector<Stroke> strokes;
    strokes.reserve(static_cast<std::size_t>(b.count));
    // A 30 px facing window, between paint_land's broad and fine ones, sets which way strokes near
    // the crest tilt.
    const std::vector<double> broad = facing_of(top, 30);
    Dice d(seed);
    {
        // The pixel view exists only inside this block. It is gone before the cairo context below
        // is made, so direct reads and cairo drawing never overlap.
        Pixels px(page);
        for (int i = 0; i < b.count; ++i) {
            const double x = d.range(x0, x1);
            const std::size_t xi = static_cast<std::size_t>(std::clamp(static_cast<int>(x), 0, kPageW));
            const double t = top[xi];
            // Columns whose skyline lies within 4 px of y_end give no stroke, so count is the most
            // strokes drawn, not an exact number. A skipped stroke has still used its x draw,
            // which keeps the Dice sequence the same for the strokes after it.
            if (t + 4 >= y_end) continue;
            // Strokes fall from 4 px under the skyline down to y_end. The power 1.3 crowds them
            // towards the crest, where the ground is busiest.
            const double y = t + 4 + std::pow(d.next(), 1.3) * (y_end - t - 4);
            if (y < 0 || y >= px.h()) continue;
            const int sx = std::clamp(static_cast<int>(x), 0, px.w() - 1), sy = static_cast<int>(y);
            // The colour is sampled from the page under the stroke and lightened or darkened by up
            // to vary. The two tint draws are taken only when tint_amount is above zero, so
            // turning tint on changes every stroke after the first tinted one.
            Rgb c = scaled(colour_of(px.at(sx, sy)), 1.0 + d.range(-b.vary, b.vary));
            if (b.tint_amount > 0 && d.next() < 0.5) c = mix(c, b.tint, b.tint_amount * d.next());
            // Strokes shrink towards the top of the page: the factor is 0.35 at y 0 and 1 at the
            // foot. Worked: y 540 gives 0.675.
            const double persp = 0.35 + 0.65 * clamp01(y / kPageH);
            const double follow = std::exp(-(y - t) / 90.0);
            // Near the crest a stroke tilts with the slope by -atan(facing / 3), up to about 18°.
            // The tilt fades as exp(-(y - t) / 90), so 90 px down only 37 % is left. Every stroke
            // also gets ±0.12 rad of jitter.
            const double ang = -std::atan(broad[xi] / 3.0) * follow + d.range(-0.12, 0.12);
            strokes.push_back({x, y, ang, b.len * persp * d.range(0.6, 1.4), b.width * persp * d.range(0.7, 1.3),
                               b.alpha * d.range(0.6, 1.0), c});
        }
    }
    Cairo c = make_cairo(page);
    cairo_set_line_cap(c.get(), CAIRO_LINE_CAP_ROUND);
    for (const Stroke& s : strokes) {
        const double dx = std::cos(s.ang) * s.len / 2, dy = std::sin(s.ang) * s.len / 2;
        cairo_move_to(c.get(), s.x - dx, s.y - dy);
        // Each stroke is a curve between its two ends whose middle is pulled up by 0.4 of its
        // width, so the marks bow slightly upwards like blades of ground cover.
        cairo_curve_to(c.get(), s.x - dx * 0.3, s.y - dy * 0.3 - s.w * 0.4, s.x + dx * 0.3, s.y + dy * 0.3 - s.w * 0.4,
                       s.x + dx, s.y + dy);
        set_colour(c.get(), s.c, s.a);
        cairo_set_line_width(c.get(), s.w);
        cairo_stroke(c.get());
    }
}

// The brushwork of the moor in the middle distance, and of the near banks.
Brush moor_brush(int count)
{
    // Mid-distance strokes: medium length, thin and faint, with little change in brightness.
    return {.count = count, .len = 30, .width = 3.5, .vary = 0.14, .alpha = 0.45};
}

Brush near_brush(int count)
{
    // Near strokes are longer, wider and vary more than the moor's, to suit ground that is closer
    // to the eye.
    return {.count = count, .len = 40, .width = 5, .vary = 0.18, .alpha = 0.5};
}

struct Mist {
    double y0, y1;        // the band
    Rgb c;
    double alpha;         // at its thickest
    double scale = 380;   // size of the drifts
    double stretch = 3.5;
    double cover = 0.55;  // how much of the band the drifts fill
    std::uint32_t seed = 1;
};

void paint_mist(cairo_surface_t* page, const Mist& m)
{
    Pixels px(page);
    // The band's middle row and half-height. They turn each row into v from -1 at the top to +1 at
    // the bottom.
    const double mid = (m.y0 + m.y1) / 2, half = (m.y1 - m.y0) / 2;
    for (int y = std::max(0, static_cast<int>(m.y0)); y < std::min(px.h(), static_cast<int>(m.y1)); ++y) {
        const double v = (y - mid) / half;
        // Across the band the strength follows a bell, exp(-2.2 v²), so each edge keeps exp(-2.2)
        // ≈ 11 %. Rows outside y0..y1 get nothing, so the band stops there.
        const double band = std::exp(-v * v * 2.2);
        std::uint32_t* row = px.row(y);
        for (int x = 0; x < px.w(); ++x) {
            const double n = cloud2(x, y, m.scale, m.seed, m.stretch);
            // Coverage ramps from 1 - cover - 0.15 to 1 - cover + 0.3. Worked: cover 0.55 spans
            // densities 0.30 to 0.75, so higher cover fills more of the band. The result is scaled
            // by the band's bell and alpha.
            const double a = smooth(1 - m.cover - 0.15, 1 - m.cover + 0.3, n) * band * m.alpha;
            over(row[x], m.c, a);
        }
    }
}

// ---------------------------------------------------------------------------
// Finishing: quiet the middle, darken the corners, lay the paper grain.

// Softens the middle of the page (where cards and boards go) by mixing in a
// blurred copy there, and a breath of `veil` colour.
void calm_middle(cairo_surface_t* page, double strength, Rgb veil, double veil_amount, double cx = kPageW / 2.0,
                 double cy = kPageH * 0.52, double rx = 620, double ry = 400)
{
    const int w = cairo_image_surface_get_width(page), h = cairo_image_surface_get_height(page);
    // The blurred copy is made at an eighth of the size, which is much cheaper than blurring the
    // full page. A 1920 × 1080 page gives 240 × 135, and integer division drops any remainder for
    // other sizes.
    constexpr int kDown = 8;
    const int sw = w / kDown, sh = h / kDown;
    Surface small = make_surface(sw, sh, true);
    {
        Cairo c = make_cairo(small.get());
        cairo_scale(c.get(), 1.0 / kDown, 1.0 / kDown);
        cairo_set_source_surface(c.get(), page, 0, 0);
        // The page is drawn into the small surface under a 1/8 scale with the GOOD filter, so each
        // small pixel averages its block. Blurring the small copy by 2 then softens over about 16
        // page px.
        cairo_pattern_set_filter(cairo_get_source(c.get()), CAIRO_FILTER_GOOD);
        cairo_paint(c.get());
    }
    blur(small.get(), 2);
    Pixels sp(small.get());
    Pixels px(page);
    for (int y = 0; y < h; ++y) {
        const double vy = (y - cy) / ry;
        std::uint32_t* row = px.row(y);
        // A bilinear lookup: page row y maps to fy = (y + 0.5) / 8 - 0.5 in the small image. It is
        // clamped just under sh - 1, so iy + 1 is still a row. Worked: y 500 gives fy 62.06,
        // mixing rows 62 and 63 at 0.06.
        const double fy = std::clamp((y + 0.5) / kDown - 0.5, 0.0, sh - 1.001);
        const int iy = static_cast<int>(fy);
        const double ty = fy - iy;
        for (int x = 0; x < w; ++x) {
            const double vx = (x - cx) / rx;
            // The weight falls off as exp(-1.3 r²), with r measured in ellipse radii. Below 0.01,
            // which is beyond about 1.88 radii, the pixel is left exactly as it was.
            const double wgt = std::exp(-(vx * vx + vy * vy) * 1.3);
            if (wgt < 0.01) continue;
            const double fx = std::clamp((x + 0.5) / kDown - 0.5, 0.0, sw - 1.001);
            const int ix = static_cast<int>(fx);
            const double tx = fx - ix;
            const Rgb a = colour_of(sp.at(ix, iy)), b = colour_of(sp.at(ix + 1, iy));
            const Rgb c = colour_of(sp.at(ix, iy + 1)), d = colour_of(sp.at(ix + 1, iy + 1));
            const Rgb soft = mix(mix(a, b, tx), mix(c, d, tx), ty);
            // The blurred copy is mixed in by strength × weight, then the veil by veil_amount ×
            // weight. The pixel is written fully opaque.
            Rgb out = mix(colour_of(row[x]), soft, strength * wgt);
            out = mix(out, veil, veil_amount * wgt);
            row[x] = pack(out, 1.0);
        }
    }
}

// Corners darker, paper tooth over all, everything opaque.
void finish_page(cairo_surface_t* page, double vignette, double grain_amount, std::uint32_t seed)
{
    Pixels px(page);
    const double cx = px.w() / 2.0, cy = px.h() / 2.0;
    for (int y = 0; y < px.h(); ++y) {
        std::uint32_t* row = px.row(y);
        for (int x = 0; x < px.w(); ++x) {
            const double vx = (x - cx) / cx, vy = (y - cy) / cy;
            // Distance for the vignette counts x at 0.8 of y. The ramp runs from 0.35 to 1.5, and
            // corners reach 0.8 + 1 = 1.8, past its end, so they lose the whole vignette: 0.42
            // leaves 58 % brightness there. At the middle of a side the distance is 0.8, only
            // partway along the ramp.
            const double v = 1.0 - vignette * smooth(0.35, 1.5, vx * vx * 0.8 + vy * vy);
            // The paper grain is broad noise at 90 px at 0.7 weight plus a per-pixel speck.
            // grain_amount scales it when it is multiplied in below.
            const double paper = (cloud(x, y, 90, seed + 77) - 0.5) * 0.7 + (speck(x, y, seed + 3) - 0.5);
            // Vignette and grain multiply the colour together, and every pixel is written opaque.
            // This is the last pixel pass before a page goes out.
            const Rgb c = scaled(colour_of(row[x]), v * (1.0 + grain_amount * paper));
            row[x] = pack(c, 1.0);
        }
    }
}

// ---------------------------------------------------------------------------
// Props.

struct StoneStyle {
    // The defaults are the near stones' look, unhazed with a full ink outline. Far stones raise
    // haze and thin the outline and ink.
    Rgb lit = mix(mix(pal::stone, pal::mist, 0.3), pal::amber, 0.12);
    Rgb dark = mix(pal::stone, pal::indigo, 0.62);
    Rgb rim = mix(pal::amber, pal::ember, 0.3);  // the afterglow catching the left edge
    Rgb lichen = mix(pal::moor, rgb(0xC9CF7A), 0.5);
    double haze = 0;
    Rgb haze_c = pal::mist;
    double ink = 0.9;
    double outline = 3.0;
};

// A standing stone on the ground at (x, base): w wide at the foot, h tall,
// leaning `lean` px sideways per px of height.
void paint_standing_stone(cairo_t* cr, double x, double base, double w, double h, double lean, std::uint32_t seed,
                          const StoneStyle& st)
{
    // One Dice drives every random choice for the stone, from the outline's wobble to the lichen.
    // The draws are used in drawing order, so adding a draw early changes everything after it.
    Dice d(seed);
    // The scale is 1 for a 300 px stone. Fixed-size jitters and stroke widths are multiplied by it
    // so small stones stay in proportion.
    const double scale = h / 300.0;
    // The shadow it casts lies on the ground to the lower right.
    shade(cr, x + w * 0.7, base + h * 0.015, w * 1.1, std::max(4.0, h * 0.06), rgb(0x080914), 0.6);

    const double top_w = w * d.range(0.55, 0.78);
    const double shoulder = d.range(-0.12, 0.12);  // one shoulder higher than the other
    // The half-width tapers from w/2 at the foot to top_w/2 at t = 1, times a bulge of up to ±10
    // %. The bulge draws a fresh frequency from the Dice on every call, so each outline point uses
    // up a draw.
    auto half_at = [&](double t, double side) {
        const double bulge = 1.0 + 0.1 * std::sin(t * kPi * d.range(0.8, 1.6) + side) ;
        return lerp(w / 2, top_w / 2, t) * bulge;
    };
    std::vector<Pt> outline;
    constexpr int kSteps = 6;
    for (int i = 0; i <= kSteps; ++i) {  // the right side, upwards
        const double t = 0.9 * i / kSteps;
        // The right side rises to 0.9 of the height. shoulder skews the two sides: right heights
        // use (1 - shoulder t) and left heights (1 + shoulder t). Worked: shoulder 0.1 at t = 0.9
        // puts the right point at 0.819 h and the left at 0.981 h, so a positive shoulder lifts
        // the left.
        outline.push_back({x + half_at(t, 1.0) + lean * h * t + d.range(-2, 2) * scale, base - h * t * (1 - shoulder * t)});
    }
    // Two crown points, one right of the lean line and one left, close the top between the two
    // sides.
    outline.push_back({x + lean * h + top_w * 0.22, base - h * (0.97 - shoulder * 0.5)});
    outline.push_back({x + lean * h - top_w * 0.18, base - h * (1.0 + shoulder * 0.4)});
    for (int i = kSteps; i >= 0; --i) {  // the left side, downwards
        const double t = 0.9 * i / kSteps;
        outline.push_back({x - half_at(t, 2.0) + lean * h * t + d.range(-2, 2) * scale, base - h * t * (1 + shoulder * t)});
    }
    // A last point 5 × scale below the base tucks the foot into the ground, so no sky or land
    // shows between stone and slope.
    outline.push_back({x, base + 5 * scale});

    // The sprite is sized to take the width on both sides, the lean and the crown, which rises
    // above h by the shoulder.
    Sprite sp(x - w, base - h * 1.2, 2 * w + std::fabs(lean * h), h * 1.3);
    cairo_t* c = sp.cr();
    smooth_closed(c, outline, 0.85);
    fill_lit(c, x - w * 0.5, base - h, x + w * 0.5, base - h * 0.2, st.lit, st.dark);
    cairo_save(c);
    // Everything up to the matching restore is clipped to the stone, so the faces, hollows, lichen
    // and moss cannot spill outside it.
    cairo_clip(c);
    // The face turned from the light, and a narrow bright facet towards it.
    const double fx = x + w * d.range(0.02, 0.16);
    cairo_move_to(c, fx + lean * h + top_w * 0.05, base - h * 1.1);
    cairo_curve_to(c, fx + w * 0.12 + lean * h * 0.6, base - h * 0.6, fx - w * 0.05 + lean * h * 0.3, base - h * 0.3,
                   fx + w * 0.06, base + 8);
    cairo_line_to(c, x + w * 1.2, base + 8);
    cairo_line_to(c, x + w * 1.2 + lean * h, base - h * 1.1);
    cairo_close_path(c);
    set_colour(c, mix(st.dark, pal::indigo, 0.3), 0.6);
    cairo_fill(c);
    // The lit facet runs up the left edge from the foot to the crown and out to x - w. It is
    // painted in the rim colour at 28 %.
    cairo_move_to(c, x - w * 0.5 + lean * h * 0.1, base);
    cairo_curve_to(c, x - w * 0.45 + lean * h * 0.5, base - h * 0.5, x - w * 0.3 + lean * h * 0.8, base - h * 0.8,
                   x - top_w * 0.2 + lean * h, base - h * 1.05);
    cairo_line_to(c, x - w, base - h * 1.1);
    cairo_line_to(c, x - w, base);
    cairo_close_path(c);
    set_colour(c, st.rim, 0.28);
    cairo_fill(c);
    // Weathered hollows: soft dark dents with a lit lip above.
    for (int i = 0; i < 5; ++i) {
        // Each hollow sits at a random height and follows the lean line. A dark dent is offset
        // down-right and a lit lip up-left, which reads as a dent lit from the upper left.
        const double ly = base - h * d.range(0.15, 0.85);
        const double lx = x + lean * (base - ly) + w * d.range(-0.35, 0.1);
        const double rx = w * d.range(0.08, 0.16), ry = rx * d.range(0.4, 0.8);
        shade(c, lx + rx * 0.2, ly + ry * 0.3, rx, ry, mix(st.dark, pal::indigo, 0.4), 0.45);
        shade(c, lx - rx * 0.25, ly - ry * 0.5, rx * 0.8, ry * 0.5, mix(st.lit, rgb(0xFFFFFF), 0.25), 0.3);
    }
    // Lichen in small crusts, and moss creeping up from the ground.
    for (int i = 0; i < 5; ++i) {
        const double ly = base - h * d.range(0.1, 0.85);
        const double lx = x + lean * (base - ly) + w * d.range(-0.4, 0.2);
        const double spread = w * d.range(0.06, 0.14);
        // Each crust is 14 small dots scattered round its centre and squashed vertically to 0.6.
        // Their colour and opacity vary per dot.
        for (int k = 0; k < 14; ++k) {
            const double r = w * d.range(0.008, 0.022);
            set_colour(c, mix(scaled(st.lichen, d.range(0.8, 1.2)), st.lit, 0.3), d.range(0.25, 0.55));
            cairo_arc(c, lx + d.range(-spread, spread), ly + d.range(-spread, spread) * 0.6, r, 0, 2 * kPi);
            cairo_fill(c);
        }
    }
    // A vertical gradient from the foot to 30 % of the height, painted over the whole clip. Moss
    // is darkest at the ground and clear above.
    Pattern moss(cairo_pattern_create_linear(0, base, 0, base - h * 0.3));
    add_stop(moss.get(), 0.0, mix(pal::moor, pal::indigo, 0.45), 0.85);
    add_stop(moss.get(), 1.0, pal::moor, 0.0);
    cairo_set_source(c, moss.get());
    cairo_paint(c);
    cairo_restore(c);
    // Cracks.
    for (int i = 0; i < 2; ++i) {
        const double cy0 = base - h * d.range(0.45, 0.85);
        const double cx0 = x + lean * (base - cy0) + w * d.range(-0.2, 0.1);
        cairo_move_to(c, cx0, cy0);
        cairo_curve_to(c, cx0 + d.range(-6, 6) * scale, cy0 + h * 0.05, cx0 + d.range(-8, 8) * scale, cy0 + h * 0.1,
                       cx0 + d.range(-10, 10) * scale, cy0 + h * d.range(0.12, 0.22));
        ink_stroke(c, 1.2 + 1.2 * scale, st.ink * 0.6);
    }
    smooth_closed(c, outline, 0.85);
    // The outline is inked last, over every detail, and the path is rebuilt because the fills used
    // it up.
    ink_stroke(c, st.outline, st.ink);
    // The texture scale grows with the stone's size, and the stretch of 0.6 makes marks taller
    // than wide. The tint is skipped when haze is 0.
    sp.texture(0.34, 10 + 8 * scale, seed + 1, 0.6);
    sp.tint(st.haze_c, st.haze);
    sp.draw(cr);
}

// Heather bushes scattered over a slope: dark mounds crowned with spikes of
// bloom, lighter towards the upper left. Bigger towards the foot of the page;
// `haze` mixes them towards the air's colour for the far ones.
void paint_heather(cairo_t* cr, const Skyline& ground, double x0, double x1, double y1, int count, double size,
                   std::uint32_t seed, Rgb bloom = mix(pal::heather, rgb(0xB27CC4), 0.45), Rgb haze = pal::mist,
                   double haze_amount = 0.0)
{
    // A bush's place and size on the page. They are all placed first so they can be sorted before
    // drawing.
    struct Bush {
        double x, y, s;
    };
    std::vector<Bush> bushes;
    Dice d(seed);
    for (int i = 0; i < count; ++i) {
        const double x = d.range(x0, x1);
        const double t = ground[static_cast<std::size_t>(std::clamp(static_cast<int>(x), 0, kPageW))];
        // Columns whose ground lies within 6 px of y1 give no bush, so count is the most bushes
        // drawn. Their x draw is still used up.
        if (t + 6 >= y1) continue;
        // The power 0.8 leans bushes slightly towards y1, further down the slope.
        const double y = t + 6 + std::pow(d.next(), 0.8) * (y1 - t - 6);
        // The size grows from 0.3 of size at the top of the page to its full value at the foot,
        // with ±30 % jitter. Worked: size 40 at y 900 gives 40 × 0.883 = 35.3 before jitter.
        bushes.push_back({x, y, size * (0.3 + 0.7 * y / kPageH) * d.range(0.7, 1.3)});
    }
    // Bushes are sorted down the page, so nearer, lower bushes are drawn over farther ones.
    std::sort(bushes.begin(), bushes.end(), [](const Bush& a, const Bush& b) { return a.y < b.y; });
    // The mound and green sprig colours are mixed towards haze once, for the whole call.
    const Rgb mound = mix(mix(pal::moor, pal::indigo, 0.6), haze, haze_amount);
    const Rgb sprig = mix(mix(pal::moor, rgb(0xA9B86E), 0.2), haze, haze_amount);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const Bush& b : bushes) {
        cairo_save(cr);
        cairo_translate(cr, b.x, b.y);
        // From here a bush is drawn in units of its size, with (0, 0) at its foot.
        cairo_scale(cr, b.s, b.s);
        shade(cr, 0.6, 0.2, 1.5, 0.4, rgb(0x06070F), 0.35);
        std::vector<Pt> blob;
        for (int k = 0; k < 9; ++k) {
            // Nine points sweep from angle π to 2π. Their sines are negative, so they form the
            // mound's top above the foot. y is capped at 0.15, and the two points at y 0.25 close
            // a flat underside.
            const double a = kPi + kPi * k / 8.0;
            const double r = d.range(0.75, 1.05);
            blob.push_back({std::cos(a) * 1.25 * r, std::min(0.15, std::sin(a) * 0.7 * r)});
        }
        blob.push_back({0.9, 0.25});
        blob.push_back({-0.9, 0.25});
        smooth_closed(cr, blob, 0.8);
        set_colour(cr, mound, 0.95);
        cairo_fill(cr);
        // Sprigs of bloom: little racemes of dabs, lit towards the upper left.
        for (int k = 0; k < 30; ++k) {
            const double bx = d.range(-1.1, 1.1);
            // Sprig tops follow the mound's dome, sqrt(1 - x² / 1.35) high, jittered down up to
            // 0.3 or up 0.08.
            const double top = -0.68 * std::sqrt(std::max(0.0, 1.0 - bx * bx / 1.35)) + d.range(-0.08, 0.3);
            // Light falls off to the right and downwards, so sprigs on the upper left of a bush
            // are brightest.
            const double light = clamp01(0.55 - bx * 0.3 - (top + 0.4) * 0.6);
            // About one sprig in five is green leaves, not bloom.
            const bool green = d.next() < 0.2;
            Rgb c = green ? sprig : mix(scaled(bloom, 0.52), mix(bloom, rgb(0xF3D6F0), 0.15), light);
            c = mix(scaled(c, d.range(0.85, 1.1)), haze, haze_amount);
            set_colour(cr, c, 0.92);
            const double lean = d.range(-0.08, 0.08);
            for (int j = 0; j < 4; ++j) {
                const double r = (green ? 0.045 : 0.065) * (1.0 - j * 0.15);
                // Four dabs run down the sprig, each 0.126 lower and 15 % smaller than the one
                // above, leaning a little with lean.
                cairo_arc(cr, bx + lean * j, top + 0.09 * j * 1.4 - 0.2, r, 0, 2 * kPi);
                cairo_fill(cr);
            }
        }
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

// Tufts of grass and heather sprigs along a line of ground.
struct TuftStyle {
    Rgb grass = mix(pal::moor, pal::indigo, 0.35);
    Rgb grass_lit = mix(pal::moor, rgb(0xC8D08A), 0.35);
    Rgb bloom = mix(pal::heather, rgb(0xD49AD8), 0.35);
    double bloom_amount = 0.4;
    double alpha = 1.0;
};

void paint_tufts(cairo_t* cr, const Skyline& ground, double x0, double x1, double spacing, double height,
                 std::uint32_t seed, const TuftStyle& st, double y_offset = 0)
{
    Dice d(seed);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Clumps are spaced between half and one and a half times spacing apart, so they never line up
    // evenly.
    for (double x = x0; x < x1; x += spacing * d.range(0.5, 1.5)) {
        const int xi = std::clamp(static_cast<int>(x), 0, kPageW);
        // Each clump stands on the ground line plus y_offset and up to 3 px more, sinking it
        // slightly into the slope.
        const double gy = ground[static_cast<std::size_t>(xi)] + y_offset + d.range(0, 3);
        const int blades = 3 + d.below(5);
        const double hh = height * d.range(0.6, 1.3);
        for (int b = 0; b < blades; ++b) {
            const double bx = x + d.range(-4, 4);
            const double lean = d.range(-0.6, 0.6);
            const double bh = hh * d.range(0.6, 1.0);
            cairo_move_to(cr, bx, gy + 2);
            cairo_curve_to(cr, bx + lean * bh * 0.2, gy - bh * 0.5, bx + lean * bh * 0.6, gy - bh * 0.8,
                           bx + lean * bh, gy - bh);
            // A blade leaning left by more than 0.1, towards the upper-left light, takes the lit
            // grass colour.
            const bool lit = lean < -0.1;
            set_colour(cr, lit ? st.grass_lit : st.grass, st.alpha * d.range(0.75, 1.0));
            cairo_set_line_width(cr, d.range(1.2, 2.4));
            cairo_stroke(cr);
            // bloom_amount is the chance that a blade carries four bloom dabs. The dabs sit from
            // 55 % to 91 % of its height and follow its lean.
            if (d.next() < st.bloom_amount) {
                for (int k = 0; k < 4; ++k) {
                    const double t = 0.55 + 0.12 * k;
                    set_colour(cr, scaled(st.bloom, d.range(0.75, 1.15)), st.alpha * 0.9);
                    cairo_arc(cr, bx + lean * bh * t * t + d.range(-1.5, 1.5), gy - bh * t, d.range(1.2, 2.2), 0, 2 * kPi);
                    cairo_fill(cr);
                }
            }
        }
    }
    cairo_restore(cr);
}

// Glow-worms and fireflies: a bright core in a warm halo.
// The usual colour of a firefly.
constexpr Rgb kFirefly = mix(pal::amber, rgb(0xE8F08A), 0.35);

void paint_fireflies(cairo_t* cr, int count, double x0, double y0, double x1, double y1, std::uint32_t seed,
                     Rgb c = kFirefly, double avoid_cx = -1, double avoid_rx = 0)
{
    Dice d(seed);
    for (int i = 0; i < count; ++i) {
        const double x = d.range(x0, x1), y = d.range(y0, y1);
        const double s = d.range(0.6, 1.3);
        // Inside the band of ±avoid_rx round avoid_cx, 85 % of fireflies are dropped to keep the
        // middle clear; avoid_rx 0 turns this off. The size is drawn before the test, and the
        // extra draw is taken only inside the band, so moving the band changes the fireflies after
        // it.
        if (avoid_rx > 0 && std::fabs(x - avoid_cx) < avoid_rx && d.next() < 0.85) continue;
        // A wide dim halo at 26 s is laid first, then a small bright core at 6 s mixed halfway
        // with white.
        glow(cr, x, y, 26 * s, c, 0.22);
        glow(cr, x, y, 6 * s, mix(c, rgb(0xFFFFFF), 0.5), 0.9);
    }
}

// Soft wisps of smoke or steam rising from (x, y) and drifting to the right.
void paint_smoke(cairo_t* cr, double x, double y, double height, Rgb c, double alpha, std::uint32_t seed)
{
    Dice d(seed);
    // Fourteen puffs climb the full height. The k-th sits at t = k / 14 up, drifts right by t² ×
    // 0.45 height plus a small sine sway, and grows from 4 % to 16 % of the height as it fades.
    // Worked: k 7 gives t 0.5, drift 0.1125 height and radius 0.1 height.
    const int puffs = 14;
    for (int i = 0; i < puffs; ++i) {
        const double t = static_cast<double>(i) / puffs;
        const double px = x + std::sin(t * 5.0 + d.range(0, 1)) * height * 0.06 + t * t * height * 0.45;
        const double py = y - t * height;
        const double r = height * (0.04 + t * 0.12);
        shade(cr, px, py, r * 1.4, r, c, alpha * (1.0 - t) * 0.8);
    }
}

// A lantern hanging from (x, y): ring, cap, glowing glass in an iron frame.
void paint_lantern(cairo_t* cr, double x, double y, double size, double light = 1.0)
{
    // The scale is 1 for a 40 px lantern. All shapes below are in those units, with (0, 0) at the
    // hanging point.
    const double s = size / 40.0;
    // Three glows of shrinking size and rising strength sit on the glass, 22 units below the
    // hanging point. They go on the page first, so the lantern is drawn over its own light.
    glow(cr, x, y + 22 * s, 260 * s, mix(pal::amber, pal::ember, 0.35), 0.22 * light);
    glow(cr, x, y + 22 * s, 110 * s, pal::amber, 0.35 * light);
    glow(cr, x, y + 22 * s, 36 * s, mix(pal::amber, rgb(0xFFFFFF), 0.3), 0.5 * light);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s, s);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // ring
    cairo_arc(cr, 0, -3, 4, 0, 2 * kPi);
    ink_stroke(cr, 2.4, 0.95);
    // cap
    cairo_move_to(cr, -9, 8);
    cairo_line_to(cr, -4, 1);
    cairo_line_to(cr, 4, 1);
    cairo_line_to(cr, 9, 8);
    cairo_close_path(cr);
    fill_lit(cr, -9, 0, 9, 8, mix(pal::stone, pal::ink, 0.3), pal::ink);
    ink_stroke(cr, 2.0, 0.95);
    // glass
    rounded_rect(cr, -8, 8, 16, 24, 4);
    Pattern g(cairo_pattern_create_radial(-1, 19, 1, 0, 20, 15));
    // light sets the glass: at 1 the centre is only 20 % of the way from pale cream to amber; at 0
    // the centre is full amber and the middle stop is 60 % ink.
    add_stop(g.get(), 0.0, mix(rgb(0xFFF6D8), pal::amber, 1.0 - light * 0.8));
    add_stop(g.get(), 0.5, mix(pal::amber, pal::ink, 0.6 * (1.0 - light)));
    add_stop(g.get(), 1.0, mix(pal::ember, pal::ink, 0.5));
    cairo_set_source(cr, g.get());
    cairo_fill_preserve(cr);
    ink_stroke(cr, 2.2, 0.95);
    // frame bars and base
    cairo_move_to(cr, 0, 8);
    cairo_line_to(cr, 0, 32);
    ink_stroke(cr, 1.6, 0.8);
    rounded_rect(cr, -10, 31, 20, 5, 2);
    set_colour(cr, mix(pal::ink, pal::stone, 0.2));
    cairo_fill_preserve(cr);
    ink_stroke(cr, 1.6, 0.95);
    cairo_restore(cr);
}

// A crooked wooden post with an arm, and a lantern hanging from it.
void paint_lamp_post(cairo_t* cr, double x, double base, double height, bool arm_right, std::uint32_t seed, double haze = 0,
                     Rgb haze_c = pal::mist)
{
    Dice d(seed);
    // The scale is 1 for a 300 px post. The jitters and widths below scale with it.
    const double s = height / 300.0;
    const double dir = arm_right ? 1.0 : -1.0;
    // The sprite takes the post and an arm up to about half the height to either side.
    Sprite sp(x - height * 0.5, base - height * 1.1, height, height * 1.2);
    cairo_t* c = sp.cr();
    const double top_x = x + d.range(-8, 8) * s;
    // Four points rise from the foot, each jittered sideways a little, so the post bends.
    const std::array<Pt, 4> post = {Pt{x, base}, Pt{x + d.range(-5, 5) * s, base - height * 0.4},
                                    Pt{top_x + d.range(-4, 4) * s, base - height * 0.75}, Pt{top_x, base - height}};
    // The arm leaves the post's top, bows up and reaches 78 units out on the chosen side, where
    // the lantern hangs.
    const std::array<Pt, 3> arm = {Pt{top_x - dir * 6 * s, base - height + 12 * s},
                                   Pt{top_x + dir * 45 * s, base - height + 2 * s},
                                   Pt{top_x + dir * 78 * s, base - height + 14 * s}};
    // Two passes over both post and arm: a wide ink stroke, then a narrower wood stroke over it.
    // The ink shows only as an outline round the wood.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
        smooth_open(c, post);
        set_colour(c, pass == 0 ? pal::ink : mix(mix(pal::ink, pal::parchment_shadow, 0.35), pal::indigo, 0.2));
        cairo_set_line_width(c, (pass == 0 ? 18 : 12) * s);
        cairo_stroke(c);
        smooth_open(c, arm);
        cairo_set_line_width(c, (pass == 0 ? 11 : 6) * s);
        cairo_stroke(c);
    }
    // lit side of the post
    cairo_translate(c, -3 * s, 0);
    smooth_open(c, post);
    set_colour(c, mix(pal::parchment_shadow, pal::amber, 0.3), 0.35);
    cairo_set_line_width(c, 3 * s);
    cairo_stroke(c);
    // Resetting the matrix also drops the sprite's page offset. Nothing more is drawn on c after
    // this; any later drawing would need that offset again.
    cairo_identity_matrix(c);
    sp.texture(0.3, 8, seed, 0.3);
    sp.tint(haze_c, haze);
    sp.draw(cr);
    // The lantern hangs at the arm's end. Its light drops by 0.6 of the post's haze, so far posts
    // glow less.
    paint_lantern(cr, top_x + dir * 78 * s, base - height + 16 * s, 44 * s, 1.0 - haze * 0.6);
}

// A crooked oak: a gnarled trunk, limbs that wander, leaf masses lit from the
// upper left. `leaves` 0 gives a bare winter tree, 1 a full crown.
struct OakStyle {
    Rgb bark = mix(mix(pal::ink, pal::indigo, 0.4), pal::heather, 0.2);
    Rgb bark_lit = mix(pal::stone, pal::amber, 0.3);
    Rgb leaf_dark = mix(pal::teal, pal::indigo, 0.6);
    Rgb leaf_mid = mix(mix(pal::moor, pal::teal, 0.5), pal::indigo, 0.25);
    Rgb leaf_lit = mix(pal::moor, mix(pal::amber, pal::mist, 0.5), 0.3);
    double leaves = 1.0;
    double haze = 0;
    Rgb haze_c = pal::mist;
    double ink = 0.9;
};

// pts and w run in parallel, one stroke width for each point.
struct Limb {
    std::vector<Pt> pts;
    std::vector<double> w;
};

void grow_limb(std::vector<Limb>& limbs, std::vector<Pt>& tips, Pt p, double angle, double len, double width, int depth,
               double spread, Dice& d)
{
    Limb l;
    double a = angle;
    constexpr int kSteps = 5;
    for (int i = 0; i <= kSteps; ++i) {
        l.pts.push_back(p);
        // Each limb has six points, and its width tapers to 62 % of its start by the last one.
        l.w.push_back(lerp(width, width * 0.62, static_cast<double>(i) / kSteps));
        // The heading wanders up to ±0.32 rad at each step, so limbs curve and kink instead of
        // running straight.
        a += d.range(-0.32, 0.32);
        p = {p.x + std::cos(a) * len / kSteps, p.y + std::sin(a) * len / kSteps};
    }
    limbs.push_back(l);
    // A limb ends as a tip when its depth is used up or it is thinner than 1.2 units. Tips are
    // where paint_oak puts leaf clumps and twigs.
    if (depth == 0 || width < 1.2) {
        tips.push_back(l.pts.back());
        return;
    }
    // Two children always, and a third 45 % of the time.
    const int kids = 2 + (d.next() < 0.45 ? 1 : 0);
    for (int k = 0; k < kids; ++k) {
        // Children are spread evenly over -1..1: two give -1 and 1, three give -1, 0 and 1. Each
        // side times spread sets the child's turn from the parent's heading.
        const double side = kids == 1 ? 0 : (k - (kids - 1) / 2.0) / ((kids - 1) / 2.0);
        double ca = a + side * spread + d.range(-0.25, 0.25);
        // The child's angle is pulled 12 % of the way to straight up (-π/2), so branches climb a
        // little.
        ca = lerp(ca, -kPi / 2, 0.12);  // oaks reach up a little, and out a lot
        // Each child is 58 to 78 % as long and 62 % as wide as its parent, and spreads 10 % less.
        // Worked: a main limb 22 wide at depth 3 gives children 13.6, then 8.4, then 5.3 at depth
        // 0, which become tips.
        grow_limb(limbs, tips, l.pts.back(), ca, len * d.range(0.58, 0.78), width * 0.62, depth - 1, spread * 0.9, d);
    }
    // Limbs with depth 2 or more get a side shoot 70 % of the time, from the limb's third point,
    // turned 0.6 to 1.1 rad to either side. It is shorter and thinner and has two fewer levels.
    if (depth >= 2 && d.next() < 0.7) {  // a side shoot from the middle of the limb
        const Pt mid = l.pts[static_cast<std::size_t>(kSteps / 2)];
        grow_limb(limbs, tips, mid, a + (d.next() < 0.5 ? -1 : 1) * d.range(0.6, 1.1), len * 0.45, width * 0.45,
                  depth - 2, spread, d);
    }
}

void paint_oak(cairo_t* cr, double x, double base, double height, double lean, std::uint32_t seed, const OakStyle& st)
{
    Dice d(seed);
    // Grow the tree at a nominal size first, then fit it to `height`.
    constexpr double kH = 500.0;
    std::vector<Limb> limbs;
    std::vector<Pt> tips;
    const double trunk_w = 44;
    // The trunk's top: 0.36 of the nominal height up and moved sideways by the lean.
    const Pt top{lean * kH * 0.35, -kH * 0.36};
    Limb trunk;
    for (int i = 0; i <= 6; ++i) {
        const double t = i / 6.0;
        // The trunk wobbles ±9 units with a sine whose phase is the seed, so each seed bends it
        // differently.
        trunk.pts.push_back({lerp(0, top.x, t) + std::sin(t * 4.5 + seed) * 9, lerp(0, top.y, t)});
        // The width narrows from 1.3 to 0.8 of trunk_w going up. The foot point gets another 0.45
        // trunk_w, splaying the base.
        trunk.w.push_back(trunk_w * (1.3 - 0.5 * t) + (i == 0 ? trunk_w * 0.45 : 0));
    }
    limbs.push_back(trunk);
    const int main_limbs = 4;
    for (int k = 0; k < main_limbs; ++k) {
        // Four main limbs are fanned 0.66 rad apart round straight up, turned by 0.6 of the lean
        // and jittered ±0.15. Worked: the first aims about 0.99 rad left of straight up.
        const double a = -kPi / 2 + (k - (main_limbs - 1) / 2.0) * 0.66 + d.range(-0.15, 0.15) + lean * 0.6;
        grow_limb(limbs, tips, top, a, kH * d.range(0.22, 0.3), trunk_w * 0.5, 3, 0.7, d);
    }
    for (int k = -1; k <= 1; k += 2) {
        Limb root;
        for (int i = 0; i <= 3; ++i) {
            const double t = i / 3.0;
            // Two short roots, one each way, run out 1.5 trunk widths along the ground and thin as
            // they go.
            root.pts.push_back({k * t * trunk_w * 1.5, -trunk_w * 0.5 * (1 - t) + t * 4});
            root.w.push_back(trunk_w * (0.55 - 0.4 * t));
        }
        limbs.push_back(root);
    }
    struct Clump {
        double x, y, r;
    };
    std::vector<Clump> clumps;
    if (st.leaves > 0) {
        for (const Pt& t : tips) {
            // Each tip keeps its leaves with chance st.leaves, so 0 gives a bare tree and 1 leaves
            // at every tip. A kept tip gets 3 plus d.below(3) clumps round it.
            if (d.next() > st.leaves) continue;
            const int n = 3 + d.below(3);
            for (int k = 0; k < n; ++k) clumps.push_back({t.x + d.range(-34, 34), t.y + d.range(-28, 18), d.range(22, 36)});
        }
    }
    // The box starts at the origin, the trunk's foot, and grows to take every limb point and
    // clump.
    double top_y = 0, left = 0, right = 0;
    for (const Limb& l : limbs)
        for (const Pt& p : l.pts) {
            top_y = std::min(top_y, p.y);
            left = std::min(left, p.x);
            right = std::max(right, p.x);
        }
    for (const Clump& k : clumps) {
        top_y = std::min(top_y, k.y - k.r);
        left = std::min(left, k.x - k.r);
        right = std::max(right, k.x + k.r);
    }
    // The tree grows upwards into negative y, so top_y is negative and -top_y is the nominal
    // height. Worked: top_y -600 and height 620 give s ≈ 1.033 page px per unit.
    const double s = height / -top_y;  // page px per nominal unit
    // The ground shadow is an ellipse down-right of the foot, painted on the page before the tree.
    shade(cr, x + height * 0.3, base + 4 * s, height * 0.45, height * 0.05, rgb(0x05060D), 0.5);
    Sprite sp(x + left * s - 30, base - height - 30, (right - left) * s + 60, height + 60);
    cairo_t* c = sp.cr();
    cairo_translate(c, x, base);
    cairo_scale(c, s, s);
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
    // Ink rims are kept 2.8 page px wide at any scale by expressing them in nominal units.
    const double rim = 2.8 / s;
    // Three passes over every limb segment: ink widened by two rims, then bark, then a lit streak
    // moved up-left. Each pass covers all limbs before the next begins, so all bark lies over all
    // ink and the joins merge without inner lines.
    for (int pass = 0; pass < 3; ++pass) {
        for (const Limb& l : limbs) {
            for (std::size_t i = 0; i + 1 < l.pts.size(); ++i) {
                const double w = l.w[i];
                if (pass == 2) {
                    cairo_move_to(c, l.pts[i].x - w * 0.24, l.pts[i].y - w * 0.1);
                    cairo_line_to(c, l.pts[i + 1].x - w * 0.24, l.pts[i + 1].y - w * 0.1);
                    set_colour(c, st.bark_lit, 0.4);
                    cairo_set_line_width(c, w * 0.28);
                } else {
                    cairo_move_to(c, l.pts[i].x, l.pts[i].y);
                    cairo_line_to(c, l.pts[i + 1].x, l.pts[i + 1].y);
                    if (pass == 0) set_colour(c, pal::ink, st.ink);
                    else set_colour(c, st.bark);
                    cairo_set_line_width(c, pass == 0 ? w + 2 * rim : w);
                }
                cairo_stroke(c);
            }
        }
    }
    // Bare or thin crowns get three ink twigs per tip, aimed between -0.9π and -0.1π, so they fan
    // upwards.
    if (st.leaves < 0.5) {
        for (const Pt& t : tips) {
            for (int k = 0; k < 3; ++k) {
                const double a = d.range(-kPi * 0.9, -kPi * 0.1);
                const double len = d.range(20, 44);
                cairo_move_to(c, t.x, t.y);
                cairo_curve_to(c, t.x + std::cos(a) * len * 0.4, t.y + std::sin(a) * len * 0.4 + 3, t.x + std::cos(a) * len * 0.8,
                               t.y + std::sin(a) * len * 0.7, t.x + std::cos(a) * len, t.y + std::sin(a) * len);
                set_colour(c, pal::ink, st.ink);
                cairo_set_line_width(c, 3.0);
                cairo_stroke(c);
            }
        }
    }
    // Leaf masses: scalloped shapes, an ink rim round each, lit on the upper left.
    std::sort(clumps.begin(), clumps.end(), [](const Clump& a, const Clump& b) { return a.y > b.y; });
    // A wobbly ring of nine points, squashed to 0.85 in height. Its own Dice comes from salt, so
    // two calls with the same salt and grow give the same shape.
    auto scallop = [&](const Clump& k, double grow, std::uint32_t salt) {
        Dice sd(salt);
        std::vector<Pt> pts;
        const int n = 9;
        for (int i = 0; i < n; ++i) {
            const double a = 2 * kPi * i / n;
            const double r = (k.r + grow) * sd.range(0.82, 1.05);
            pts.push_back({k.x + std::cos(a) * r, k.y + std::sin(a) * r * 0.85});
        }
        smooth_closed(c, pts, 1.15);
    };
    for (std::size_t i = 0; i < clumps.size(); ++i) {
        const Clump& k = clumps[i];
        const std::uint32_t salt = seed * 977u + static_cast<std::uint32_t>(i);
        // The same salt draws the ring twice: first grown by the rim and filled with ink, then at
        // its true size with leaves. The ink shows as a rim of exactly that width.
        scallop(k, rim, salt);
        set_colour(c, pal::ink, st.ink);
        cairo_fill(c);
        scallop(k, 0, salt);
        cairo_save(c);
        set_colour(c, st.leaf_dark);
        cairo_fill_preserve(c);
        // Clipping to the clump keeps the mid and lit patches and the leaf dabs inside it.
        cairo_clip(c);
        shade(c, k.x - k.r * 0.3, k.y - k.r * 0.35, k.r * 0.95, k.r * 0.8, st.leaf_mid, 0.95);
        shade(c, k.x - k.r * 0.45, k.y - k.r * 0.5, k.r * 0.45, k.r * 0.35, st.leaf_lit, 0.7);
        Dice fd(salt + 1);
        for (int f = 0; f < 10; ++f) {
            const double fx = k.x + fd.range(-0.9, 0.6) * k.r, fy = k.y + fd.range(-0.9, 0.6) * k.r;
            // Dabs up-left of the clump's centre get more of the lit colour.
            const double light = clamp01(0.6 - (fx - k.x) / k.r * 0.4 - (fy - k.y) / k.r * 0.5);
            set_colour(c, mix(st.leaf_dark, st.leaf_lit, light), 0.7);
            cairo_save(c);
            cairo_translate(c, fx, fy);
            cairo_rotate(c, fd.range(-0.6, 0.6));
            // The dab's path is built under the squash and survives cairo_restore, which restores
            // the matrix but not the path. The fill then gives an ellipse rotated per dab.
            cairo_scale(c, 1.0, 0.55);
            cairo_arc(c, 0, 0, k.r * fd.range(0.1, 0.18), 0, 2 * kPi);
            cairo_restore(c);
            cairo_fill(c);
        }
        cairo_restore(c);
    }
    sp.texture(0.3, 10 + 6 * s, seed + 3, 0.5);
    sp.tint(st.haze_c, st.haze);
    sp.draw(cr);
}

// A winding path or road: a strip along `centre` whose width is given per
// point (narrow far away, wide near). Packed earth with a worn middle.
void paint_path(cairo_t* cr, std::span<const Pt> centre, std::span<const double> widths, Rgb earth, Rgb edge,
                std::uint32_t seed, double alpha = 1.0)
{
    // The path lies flat on the ground: its width runs across the page, so the
    // edges are the centre line moved sideways (never along a slanted normal,
    // which would fold the strip over itself where it bends).
    std::vector<Pt> left, right;
    // The edges are the centre points moved straight left and right by half the width. widths must
    // have an entry for every centre point.
    for (std::size_t i = 0; i < centre.size(); ++i) {
        left.push_back({centre[i].x - widths[i] / 2, centre[i].y});
        right.push_back({centre[i].x + widths[i] / 2, centre[i].y});
    }
    // A bounding box of both edges sizes the sprite.
    double y0 = 1e9, y1 = -1e9, x0 = 1e9, x1 = -1e9;
    for (const auto* side : {&left, &right})
        for (const Pt& p : *side) {
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
        }
    Sprite sp(x0, y0, x1 - x0, y1 - y0, 8);
    cairo_t* c = sp.cr();
    // The outline runs down the left edge, back up the right edge reversed, and closes. It is
    // rebuilt for the fill, the clip and the edge stroke, because each one uses up the path.
    auto outline = [&] {
        smooth_open(c, left);
        std::vector<Pt> back(right.rbegin(), right.rend());
        smooth_open(c, back, false);
        cairo_close_path(c);
    };
    outline();
    // A vertical gradient from the top of the strip to the bottom: the far end is half edge
    // colour, the near end pure earth.
    Pattern p(cairo_pattern_create_linear(0, y0, 0, y1));
    add_stop(p.get(), 0.0, mix(earth, edge, 0.5));
    add_stop(p.get(), 1.0, earth);
    cairo_set_source(c, p.get());
    cairo_fill(c);
    // Worn ruts, and the grass creeping in from the edges.
    cairo_save(c);
    outline();
    cairo_clip(c);
    // Two ruts at ±0.22 of the width follow the centre, darkened earth at 35 %, clipped to the
    // strip.
    for (double off : {-0.22, 0.22}) {
        std::vector<Pt> rut;
        for (std::size_t i = 0; i < centre.size(); ++i) rut.push_back({centre[i].x + widths[i] * off, centre[i].y});
        smooth_open(c, rut);
        set_colour(c, scaled(earth, 0.75), 0.35);
        cairo_set_line_width(c, 6);
        cairo_stroke(c);
    }
    cairo_restore(c);
    // The edge is stroked last, 5 px wide, half of it outside the strip, so grass seems to overlap
    // the earth.
    outline();
    set_colour(c, edge, 0.85);
    cairo_set_line_width(c, 5);
    cairo_stroke(c);
    // The stretch of 2.5 draws the texture's marks out, which reads as wear along a track.
    sp.texture(0.22, 12, seed, 2.5);
    sp.draw(cr, alpha);
}

// Water: what stands above the mirror line, upside down, darker and broken by
// ripples; `mask` says where the water is (its alpha).
void paint_water(cairo_surface_t* page, cairo_surface_t* mask, double mirror_y, Rgb tint, double tint_amount,
                 double darken, std::uint32_t seed, double ripple = 1.0)
{
    // The page is copied first, so reflections read the scene as it was and not pixels that this
    // pass has already turned to water.
    Surface copy = make_surface(kPageW, kPageH, true);
    {
        Cairo c = make_cairo(copy.get());
        cairo_set_source_surface(c.get(), page, 0, 0);
        cairo_paint(c.get());
    }
    Pixels src(copy.get());
    Pixels m(mask);
    Pixels px(page);
    for (int y = 0; y < px.h(); ++y) {
        const std::uint32_t* mrow = m.row(y);
        std::uint32_t* row = px.row(y);
        // Depth below the mirror line, at least 1. It makes reflections of far things waver more.
        const double depth = std::max(1.0, y - mirror_y);
        for (int x = 0; x < px.w(); ++x) {
            const double a = (mrow[x] >> 24) / 255.0;
            if (a <= 0) continue;
            // Noise with y scaled by 5 gives thin horizontal bands, like ripples seen at a low
            // angle. ripple scales the whole disturbance.
            const double wave = (cloud(x, y * 5.0, 40, seed, 6.0) - 0.5) * ripple;
            const int sx = std::clamp(static_cast<int>(x + wave * 10.0), 0, px.w() - 1);
            // The mirror row is 2 × mirror_y - y, moved by wave × depth × 0.05. Worked: mirror 760
            // and row 800 read row 720, 40 px above the line. Rows that would reflect from above
            // the page are clamped to row 0.
            const int sy = std::clamp(static_cast<int>(2 * mirror_y - y + wave * depth * 0.05), 0, px.h() - 1);
            Rgb c = colour_of(src.at(sx, sy));
            // The reflection is darkened by darken and then mixed towards tint.
            c = mix(scaled(c, 1.0 - darken), tint, tint_amount);
            // Glints along the ripples, catching the sky.
            const double glint = smooth(0.62, 0.8, cloud(x, y * 7.0, 60, seed + 3, 8.0)) * 0.18 * ripple;
            // Glints come from the peaks of a second banded noise, added in a mist-amber colour.
            // They fade to nothing 500 px below the mirror line.
            c = added(c, mix(pal::mist, pal::amber, 0.3), glint * clamp01(1.0 - (y - mirror_y) / 500.0));
            // The mask's alpha is the water's coverage, so a blurred mask edge gives a soft shore.
            over(row[x], c, a);
        }
    }
}

// Reeds and bulrushes standing along a bank from x0 to x1 at ground y.
void paint_reeds(cairo_t* cr, double x0, double x1, double ground, double height, int count, std::uint32_t seed,
                 Rgb c = mix(mix(pal::moor, pal::ink, 0.6), pal::indigo, 0.2), double alpha = 1.0)
{
    Dice d(seed);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
        // The foot of each reed is jittered from 6 px above to 10 px below the given ground.
        const double x = d.range(x0, x1), g = ground + d.range(-6, 10);
        const double h = height * d.range(0.5, 1.15);
        const double lean = d.range(-0.25, 0.3);
        const double tx = x + lean * h, ty = g - h;
        cairo_move_to(cr, x, g);
        cairo_curve_to(cr, x, g - h * 0.5, tx - lean * h * 0.3, ty + h * 0.2, tx, ty);
        set_colour(cr, scaled(c, d.range(0.8, 1.3)), alpha);
        // Stroke widths scale with height / 120, so the values are tuned for 120 px reeds.
        cairo_set_line_width(cr, d.range(1.6, 3.2) * height / 120);
        cairo_stroke(cr);
        // 35 % of reeds get a bulrush head. Only the others draw again, and half of those get a
        // bending blade.
        if (d.next() < 0.35) {
            // a bulrush head
            cairo_save(cr);
            cairo_translate(cr, lerp(x, tx, 0.85), lerp(g, ty, 0.85));
            cairo_rotate(cr, std::atan2(ty - g, tx - x) + kPi / 2);
            // The head sits 85 % up the stem and is turned along it. The circle is stretched 3.4
            // times along the stem; the path survives cairo_restore, so it is filled as an
            // ellipse.
            cairo_scale(cr, 1, 3.4);
            cairo_arc(cr, 0, 0, 2.8 * height / 120, 0, 2 * kPi);
            cairo_restore(cr);
            set_colour(cr, mix(pal::gold_dark, pal::ink, 0.65), alpha);
            cairo_fill_preserve(cr);
            set_colour(cr, pal::ink, alpha * 0.8);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        } else if (d.next() < 0.5) {
            // a long blade bending over
            const double bx = x + d.range(-0.5, 0.5) * h * 0.6;
            cairo_move_to(cr, x, g);
            cairo_curve_to(cr, x, g - h * 0.6, bx, g - h * 0.8, bx + (bx - x) * 0.3, g - h * 0.45);
            set_colour(cr, mix(c, pal::moor, 0.35), alpha);
            cairo_set_line_width(cr, 2.4 * height / 120);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
}

// A crooked cottage seen three-quarters on: its long front wall faces us, the
// gable end turns towards `side` (+1 right, -1 left), the roof sags between
// them. Walls and roof are in the dusk's shadow; the windows are lit.
struct House {
    // Fields in brace order: x, base, w, h, lean, side, depth, windows, thatch, seed, haze. The
    // scenes build houses with positional braces, so this order must not change.
    double x, base;    // middle of the front wall, at the ground
    double w, h;       // front wall's width and height
    double lean;       // px the top of the walls leans sideways
    double side;       // which way the gable end shows
    double depth;      // how deep the house is (how wide the gable shows)
    int windows;       // lit windows in the front, 1..3
    bool thatch;       // thatch, or slates
    std::uint32_t seed;
    double haze = 0;
};

void paint_house(cairo_t* cr, const House& hs, Rgb haze_c)
{
    Dice d(hs.seed);
    // The scale is 1 for a 240 px front. Fixed sizes and strokes scale with it.
    const double s = hs.w / 240.0;
    const double roof_h = hs.h * d.range(0.85, 1.05);
    const double x0 = hs.x - hs.w / 2, x1 = hs.x + hs.w / 2;
    const double y0 = hs.base, y1 = hs.base - hs.h;
    // D runs from a front corner back along the gable end: out to the side by depth and up by a
    // third of it, a simple oblique view.
    const Pt D{hs.side * hs.depth, -hs.depth * 0.32};  // back along the gable end
    const Pt FL{x0, y0}, FR{x1, y0}, TL{x0 + hs.lean, y1}, TR{x1 + hs.lean, y1};
    // The gable shows on the side's end, so its front corners are the right pair for side > 0 and
    // the left pair otherwise.
    const Pt gb = hs.side > 0 ? FR : FL, gt = hs.side > 0 ? TR : TL;  // the gable's front corner
    // The apex sits halfway back along the gable, raised by the roof height and leaned a little
    // more than the walls.
    const Pt apex{gt.x + D.x / 2 + hs.lean * 0.4, gt.y + D.y / 2 - roof_h};
    // The other end of the ridge is the apex moved across by the front wall's width, plus ±6 s of
    // jitter so the ridge is not level.
    const Pt other_apex{apex.x - (gt.x - (hs.side > 0 ? TL.x : TR.x)), apex.y + d.range(-6, 6) * s};
    // The sprite takes the gable's reach, the lean, both apexes, and room above for the chimney.
    Sprite sp(std::min({x0, x0 + D.x, other_apex.x}) - 60 * s, std::min(apex.y, other_apex.y) - 140 * s,
              hs.w + std::fabs(D.x) + 120 * s + std::fabs(hs.lean), hs.h + roof_h + 170 * s);
    cairo_t* c = sp.cr();
    cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
    const Rgb plaster = mix(mix(pal::parchment_deep, pal::heather, 0.45), pal::indigo, 0.28);
    const Rgb timber = mix(pal::ink, pal::indigo, 0.3);
    const Rgb roof_c = hs.thatch ? mix(mix(pal::gold_dark, pal::heather, 0.3), pal::indigo, 0.15)
                                 : mix(mix(pal::stone, pal::indigo, 0.45), pal::teal, 0.2);
    const double ink_w = 2.4 * s + 0.7;
    // The gable end: lit when it faces left, in shadow when it faces right.
    const Rgb end_c = hs.side > 0 ? mix(plaster, pal::indigo, 0.45) : mix(plaster, pal::amber, 0.12);
    // The gable end is drawn first, so the front wall and roof cover its seams.
    cairo_move_to(c, gb.x, gb.y);
    cairo_line_to(c, gb.x + D.x, gb.y + D.y);
    cairo_line_to(c, gt.x + D.x, gt.y + D.y);
    cairo_line_to(c, apex.x, apex.y + 8 * s);
    cairo_line_to(c, gt.x, gt.y);
    cairo_close_path(c);
    set_colour(c, end_c);
    cairo_fill_preserve(c);
    ink_stroke(c, ink_w);
    // A small window up in the gable.
    {
        // The small window sits halfway back along the gable, a third of the roof height above the
        // eaves. Its glow is added on the page at the end.
        const double wx = gt.x + D.x * 0.5, wy = gt.y + D.y * 0.5 - roof_h * 0.35;
        rounded_rect(c, wx - 11 * s, wy - 14 * s, 22 * s, 26 * s, 8 * s);
        set_colour(c, mix(pal::amber, rgb(0xFFF1C4), 0.3));
        cairo_fill_preserve(c);
        ink_stroke(c, ink_w);
    }
    // The front wall, with timbers.
    cairo_move_to(c, FL.x, FL.y);
    cairo_line_to(c, FR.x, FR.y);
    cairo_line_to(c, TR.x, TR.y);
    cairo_line_to(c, TL.x, TL.y);
    cairo_close_path(c);
    fill_lit(c, x0, y1, x1, y0, mix(plaster, pal::amber, 0.08), mix(plaster, pal::indigo, 0.3));
    ink_stroke(c, ink_w);
    set_colour(c, timber, 0.85);
    cairo_set_line_width(c, 7 * s);
    cairo_set_line_cap(c, CAIRO_LINE_CAP_BUTT);
    // One horizontal beam across the middle of the wall, and uprights at a quarter and three
    // quarters. The middle upright is skipped so it does not run through the door.
    const double mid_t = 0.5;
    cairo_move_to(c, lerp(FL.x, TL.x, mid_t) + 3 * s, lerp(FL.y, TL.y, mid_t));
    cairo_line_to(c, lerp(FR.x, TR.x, mid_t) - 3 * s, lerp(FR.y, TR.y, mid_t));
    for (int k = 1; k < 4; ++k) {
        if (k == 2) continue;
        const double t = k / 4.0;
        cairo_move_to(c, lerp(FL.x, FR.x, t), FL.y - 16 * s);
        cairo_line_to(c, lerp(TL.x, TR.x, t), TL.y + 4 * s);
    }
    cairo_stroke(c);
    // Stone footing.
    cairo_move_to(c, FL.x - 2 * s, FL.y);
    cairo_line_to(c, FR.x + 2 * s, FR.y);
    cairo_line_to(c, FR.x + 2 * s, FR.y - 16 * s);
    cairo_line_to(c, FL.x - 2 * s, FL.y - 16 * s);
    cairo_close_path(c);
    set_colour(c, mix(pal::stone, pal::indigo, 0.5));
    cairo_fill_preserve(c);
    ink_stroke(c, ink_w * 0.8);
    // The roof's front slope: from the eaves (overhanging) to the sagging ridge.
    const double over = 22 * s;
    const Pt eave_g{gt.x + hs.side * over, gt.y + 10 * s}, eave_o{(hs.side > 0 ? TL.x : TR.x) - hs.side * over, TL.y + 10 * s};
    const Pt ridge_g{apex.x + hs.side * over * 0.5, apex.y}, ridge_o{other_apex.x - hs.side * over * 0.5, other_apex.y};
    // The ridge's middle sags by 8 % of the roof height and the eaves' middle by 6 s, giving the
    // roof its tired curve.
    const Pt ridge_mid{(ridge_g.x + ridge_o.x) / 2, (ridge_g.y + ridge_o.y) / 2 + roof_h * 0.08};
    const Pt eave_mid{(eave_g.x + eave_o.x) / 2, (eave_g.y + eave_o.y) / 2 + 6 * s};
    // Built anew for the fill, the clip and the ink, because each one uses up the path.
    auto roof = [&] {
        cairo_move_to(c, eave_o.x, eave_o.y);
        cairo_curve_to(c, lerp(eave_o.x, eave_mid.x, 0.6), eave_mid.y, lerp(eave_g.x, eave_mid.x, 0.6), eave_mid.y, eave_g.x,
                       eave_g.y);
        cairo_line_to(c, ridge_g.x, ridge_g.y);
        cairo_curve_to(c, lerp(ridge_g.x, ridge_mid.x, 0.6), ridge_mid.y, lerp(ridge_o.x, ridge_mid.x, 0.6), ridge_mid.y,
                       ridge_o.x, ridge_o.y);
        cairo_close_path(c);
    };
    roof();
    fill_lit(c, std::min(eave_o.x, eave_g.x), ridge_mid.y, std::max(eave_o.x, eave_g.x), eave_mid.y,
             mix(roof_c, mix(pal::amber, pal::mist, 0.4), 0.25), scaled(roof_c, 0.75));
    cairo_save(c);
    roof();
    cairo_clip(c);
    // Thatch combed downhill, or rows of slates.
    for (int k = 0; k < (hs.thatch ? 70 : 7); ++k) {
        const double t = hs.thatch ? d.next() : (k + 0.5) / 7.0;
        const Pt a{lerp(ridge_o.x, ridge_g.x, t), lerp(ridge_o.y, ridge_g.y, t) + roof_h * 0.08 * std::sin(t * kPi)};
        const Pt b{lerp(eave_o.x, eave_g.x, t), lerp(eave_o.y, eave_g.y, t) + 6 * s * std::sin(t * kPi)};
        if (hs.thatch) {
            // A thatch stroke runs from a random point down the slope for 15 to 35 % of its
            // length, stopping at the eave.
            const double u = d.next(), v = std::min(1.0, u + d.range(0.15, 0.35));
            cairo_move_to(c, lerp(a.x, b.x, u), lerp(a.y, b.y, u));
            cairo_line_to(c, lerp(a.x, b.x, v), lerp(a.y, b.y, v));
            set_colour(c, d.next() < 0.5 ? scaled(roof_c, 0.65) : mix(roof_c, pal::amber, 0.3), 0.5);
            cairo_set_line_width(c, 2.2 * s + 0.4);
            cairo_stroke(c);
        }
    }
    if (!hs.thatch) {
        // Five rows of slates, each a curve from one end of the roof to the other that sags more
        // near the ridge.
        for (int row = 1; row < 6; ++row) {
            const double t = row / 6.0;
            const Pt a{lerp(ridge_o.x, eave_o.x, t), lerp(ridge_o.y, eave_o.y, t)};
            const Pt b{lerp(ridge_g.x, eave_g.x, t), lerp(ridge_g.y, eave_g.y, t)};
            cairo_move_to(c, a.x, a.y);
            cairo_curve_to(c, lerp(a.x, b.x, 0.3), lerp(a.y, b.y, 0.3) + roof_h * 0.06 * (1 - t), lerp(a.x, b.x, 0.7),
                           lerp(a.y, b.y, 0.7) + roof_h * 0.06 * (1 - t), b.x, b.y);
            set_colour(c, pal::ink, 0.35);
            cairo_set_line_width(c, 1.8 * s + 0.4);
            cairo_stroke(c);
        }
    }
    cairo_restore(c);
    roof();
    ink_stroke(c, ink_w);
    // The gable's verge: a thick edge of roof over the end wall.
    cairo_move_to(c, eave_g.x, eave_g.y);
    cairo_line_to(c, ridge_g.x, ridge_g.y);
    cairo_line_to(c, eave_g.x + D.x * 1.05, eave_g.y + D.y * 1.05);
    set_colour(c, scaled(roof_c, 0.6));
    cairo_set_line_width(c, 12 * s);
    cairo_stroke_preserve(c);
    ink_stroke(c, ink_w * 0.7, 0.8);
    // Chimney on the ridge, crooked, smoking.
    const double ct = d.range(0.25, 0.45);
    const Pt cb{lerp(ridge_o.x, ridge_g.x, ct), lerp(ridge_o.y, ridge_g.y, ct) + roof_h * 0.06};
    const double tilt = d.range(-10, 10) * s;
    cairo_move_to(c, cb.x - 16 * s, cb.y + 20 * s);
    cairo_line_to(c, cb.x - 14 * s + tilt, cb.y - 58 * s);
    cairo_line_to(c, cb.x + 16 * s + tilt, cb.y - 56 * s);
    cairo_line_to(c, cb.x + 15 * s, cb.y + 20 * s);
    cairo_close_path(c);
    fill_lit(c, cb.x - 16 * s, cb.y - 58 * s, cb.x + 16 * s, cb.y, mix(pal::stone, pal::ember, 0.15), mix(pal::stone, pal::indigo, 0.65));
    ink_stroke(c, ink_w);
    rounded_rect(c, cb.x - 19 * s + tilt, cb.y - 66 * s, 38 * s, 11 * s, 3 * s);
    set_colour(c, mix(pal::stone, pal::indigo, 0.45));
    cairo_fill_preserve(c);
    ink_stroke(c, ink_w);
    // Windows and door in the front.
    const int n = std::clamp(hs.windows, 1, 3);
    std::vector<Pt> lights;
    for (int i = 0; i < n; ++i) {
        // Windows are placed at t = (i + 0.8) / (n + 0.9) across the front. Worked: two windows
        // sit at 0.28 and 0.62, three at 0.21, 0.46 and 0.72.
        const double t = (i + 0.8) / (n + 0.9);
        const double wx = lerp(x0, x1, t) + hs.lean * 0.6, wy = y1 + hs.h * 0.14;
        const double ww = 34 * s, wh = 40 * s;
        // Each window's centre is kept, so its glow can be laid on the page after the sprite.
        lights.push_back({wx, wy + wh / 2});
        rounded_rect(c, wx - ww / 2, wy, ww, wh, 4 * s);
        Pattern g(cairo_pattern_create_radial(wx - ww * 0.1, wy + wh * 0.4, 1, wx, wy + wh / 2, wh * 0.7));
        add_stop(g.get(), 0.0, rgb(0xFFF1C4));
        add_stop(g.get(), 0.6, pal::amber);
        add_stop(g.get(), 1.0, pal::ember);
        cairo_set_source(c, g.get());
        cairo_fill_preserve(c);
        ink_stroke(c, ink_w * 1.1);
        cairo_move_to(c, wx, wy);
        cairo_line_to(c, wx, wy + wh);
        cairo_move_to(c, wx - ww / 2, wy + wh * 0.5);
        cairo_line_to(c, wx + ww / 2, wy + wh * 0.5);
        ink_stroke(c, ink_w * 0.8);
        // sill
        cairo_move_to(c, wx - ww / 2 - 4 * s, wy + wh + 3 * s);
        cairo_line_to(c, wx + ww / 2 + 4 * s, wy + wh + 3 * s);
        ink_stroke(c, ink_w * 1.4);
    }
    {
        // The door goes to 0.72 of the front beside a single window, otherwise to the middle. Its
        // height is capped at 74 s so tall walls do not get tall doors.
        const double dt = n == 1 ? 0.72 : 0.5;
        const double dx = lerp(x0, x1, dt) + hs.lean * 0.15, dw = 40 * s, dh = std::min(hs.h * 0.42, 74 * s);
        cairo_move_to(c, dx - dw / 2, y0 - 16 * s);
        cairo_line_to(c, dx - dw / 2, y0 - 16 * s - dh + dw / 2);
        cairo_arc(c, dx, y0 - 16 * s - dh + dw / 2, dw / 2, kPi, 2 * kPi);
        cairo_line_to(c, dx + dw / 2, y0 - 16 * s);
        cairo_close_path(c);
        fill_lit(c, dx - dw / 2, y0 - dh, dx + dw / 2, y0, mix(pal::gold_dark, pal::ink, 0.35), mix(pal::ink, pal::indigo, 0.3));
        ink_stroke(c, ink_w);
        cairo_arc(c, dx + dw * 0.25, y0 - 16 * s - dh * 0.45, 2.5 * s, 0, 2 * kPi);
        set_colour(c, pal::gold_light, 0.9);
        cairo_fill(c);
    }
    // The texture scale grows with the house, and the tint is the house's own haze.
    sp.texture(0.26, 9 + 5 * s, hs.seed + 5, 0.8);
    sp.tint(haze_c, hs.haze);
    sp.draw(cr);
    // Glows go on the page after the sprite, so the light spills out over the walls and
    // untextured. Hazier, farther houses glow up to half as much.
    for (const Pt& l : lights) glow(cr, l.x, l.y, 110 * s, mix(pal::amber, pal::ember, 0.3), 0.3 * (1 - hs.haze * 0.5));
    glow(cr, gt.x + D.x * 0.5, gt.y + D.y * 0.5 - roof_h * 0.35, 60 * s, pal::amber, 0.25 * (1 - hs.haze * 0.5));
    // Smoke rises from the chimney's top at 200 s tall, in mist tinged with heather.
    paint_smoke(cr, cb.x + tilt, cb.y - 70 * s, 200 * s, mix(pal::mist, pal::heather, 0.3), 0.3, hs.seed + 9);
}

// A castle far away: towers with pointed roofs, walls, lit windows, all in the
// colours of distance. (x, base) is the middle of its foot.
void paint_castle(cairo_t* cr, double x, double base, double scale, Rgb body, Rgb lit_side, double window_light,
                  std::uint32_t seed)
{
    struct Tower {
        double dx, w, h, roof;
    };
    // Towers from left to right: offset from the middle, width, wall height and roof height, in
    // castle units before scale.
    const Tower towers[] = {{-150, 34, 150, 62}, {-92, 30, 112, 50}, {-30, 46, 210, 84},
                            {26, 40, 168, 70},   {86, 30, 128, 54},  {142, 36, 160, 64}};
    Dice d(seed);
    // The sprite is sized for the castle units: 400 across and 330 high, times scale.
    Sprite sp(x - 200 * scale, base - 320 * scale, 400 * scale, 330 * scale, 10);
    cairo_t* c = sp.cr();
    cairo_translate(c, x, base);
    cairo_scale(c, scale, scale);
    cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
    // Curtain wall with battlements.
    cairo_move_to(c, -170, 0);
    cairo_line_to(c, -170, -70);
    for (double bx = -170; bx < 170; bx += 16) {
        cairo_line_to(c, bx + 8, -70);
        cairo_line_to(c, bx + 8, -62);
        cairo_line_to(c, bx + 16, -62);
        cairo_line_to(c, bx + 16, -70);
    }
    cairo_line_to(c, 170, 0);
    cairo_close_path(c);
    fill_lit(c, -170, -70, 170, 0, lit_side, body);
    // Ink widths are divided by scale so the outline stays thin on the page. Worked: at scale
    // 0.62, 2.0 / 0.62 × 0.8 + 0.6 ≈ 3.18 units, about 2 px.
    ink_stroke(c, 2.0 / scale * 0.8 + 0.6, 0.5);
    // Towers are drawn in table order after the wall, so each covers the wall behind it.
    for (const Tower& t : towers) {
        cairo_rectangle(c, t.dx - t.w / 2, -t.h, t.w, t.h);
        Pattern p(cairo_pattern_create_linear(t.dx - t.w / 2, 0, t.dx + t.w / 2, 0));
        add_stop(p.get(), 0.0, lit_side);
        add_stop(p.get(), 0.45, mix(lit_side, body, 0.5));
        add_stop(p.get(), 1.0, body);
        cairo_set_source(c, p.get());
        cairo_fill_preserve(c);
        ink_stroke(c, 1.6 / scale * 0.8 + 0.5, 0.5);
        cairo_move_to(c, t.dx - t.w / 2 - 5, -t.h);
        cairo_curve_to(c, t.dx - t.w * 0.3, -t.h - t.roof * 0.3, t.dx - 3, -t.h - t.roof * 0.7, t.dx + 1, -t.h - t.roof);
        cairo_curve_to(c, t.dx + 3, -t.h - t.roof * 0.7, t.dx + t.w * 0.3, -t.h - t.roof * 0.3, t.dx + t.w / 2 + 5, -t.h);
        cairo_close_path(c);
        fill_lit(c, t.dx - t.w / 2, -t.h - t.roof, t.dx + t.w / 2, -t.h, mix(lit_side, pal::heather, 0.4),
                 mix(body, pal::indigo, 0.3));
        ink_stroke(c, 1.6 / scale * 0.8 + 0.5, 0.5);
        // pennant
        cairo_move_to(c, t.dx + 1, -t.h - t.roof);
        cairo_line_to(c, t.dx + 1, -t.h - t.roof - 16);
        cairo_line_to(c, t.dx + 14, -t.h - t.roof - 12);
        cairo_line_to(c, t.dx + 1, -t.h - t.roof - 9);
        set_colour(c, mix(body, pal::ember, 0.35));
        cairo_fill(c);
    }
    // The sprite is textured before the windows are drawn on the page, so windows and their glows
    // stay crisp and can spill past the sprite.
    sp.texture(0.15, 8, seed, 1.0);
    sp.draw(cr);
    // Windows.
    for (const Tower& t : towers) {
        for (int k = 0; k < 3; ++k) {
            // Each tower offers three windows, and each is kept 75 % of the time.
            if (d.next() > 0.75) continue;
            const double wx = x + (t.dx + d.range(-t.w * 0.25, t.w * 0.2)) * scale;
            const double wy = base + (-t.h * d.range(0.35, 0.85)) * scale;
            glow(cr, wx, wy, 16 * scale + 4, pal::amber, 0.35 * window_light);
            cairo_rectangle(cr, wx - 2.5 * scale, wy - 5 * scale, 5 * scale, 10 * scale);
            set_colour(cr, mix(pal::amber, rgb(0xFFF1C4), 0.4), window_light);
            cairo_fill(cr);
        }
    }
}

// A round stone tower with a pointed roof and lit windows: the old library.
void paint_tower(cairo_t* cr, double x, double base, double h, std::uint32_t seed, double haze = 0, Rgb haze_c = pal::mist)
{
    Dice d(seed);
    // The scale is 1 for a 600 px drum. Shapes below are given at that size.
    const double s = h / 600.0;
    const double w0 = 150 * s, w1 = 124 * s;  // foot and top widths
    const double roof_h = 210 * s;
    // The sprite takes the drum, the overhanging roof, the finial and the ivy's reach.
    Sprite sp(x - w0 - 60 * s, base - h - roof_h - 80 * s, 2 * w0 + 140 * s, h + roof_h + 110 * s);
    cairo_t* c = sp.cr();
    cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
    const double top = base - h;
    // The drum's outline swells slightly and narrows from w0 at the foot to w1 at the top. It is
    // rebuilt for the fill, the clip and the ink.
    auto body = [&] {
        cairo_move_to(c, x - w0, base);
        cairo_curve_to(c, x - w0 + 6 * s, base - h * 0.5, x - w1 - 4 * s, top + h * 0.2, x - w1, top);
        cairo_line_to(c, x + w1, top);
        cairo_curve_to(c, x + w1 + 4 * s, top + h * 0.2, x + w0 - 6 * s, base - h * 0.5, x + w0, base);
        cairo_close_path(c);
    };
    body();
    // A horizontal gradient: amber-lit on the left, through mist-pale, to deep indigo on the
    // right.
    Pattern p(cairo_pattern_create_linear(x - w0, 0, x + w0, 0));
    add_stop(p.get(), 0.0, mix(pal::stone, pal::amber, 0.2));
    add_stop(p.get(), 0.25, mix(pal::stone, pal::mist, 0.25));
    add_stop(p.get(), 0.6, mix(pal::stone, pal::indigo, 0.45));
    add_stop(p.get(), 1.0, mix(pal::stone, pal::indigo, 0.75));
    cairo_set_source(c, p.get());
    cairo_fill(c);
    // Courses of stone, curved round the drum.
    cairo_save(c);
    body();
    cairo_clip(c);
    // Courses climb every 26 s from 18 s above the foot. Each bows down 8 s in the middle, as
    // bands round a drum seen from slightly above.
    for (double y = base - 18 * s; y > top; y -= 26 * s) {
        const double t = (base - y) / h;
        const double half = lerp(w0, w1, t);
        cairo_move_to(c, x - half, y);
        cairo_curve_to(c, x - half * 0.5, y + 8 * s, x + half * 0.5, y + 8 * s, x + half, y);
        set_colour(c, pal::ink, 0.28);
        cairo_set_line_width(c, 1.8 * s + 0.4);
        cairo_stroke(c);
        for (int k = 0; k < 5; ++k) {
            // The joints' phase flips with the parity of y / 7, so rows are staggered. The five
            // joints sit at the sine of evenly spaced angles, which crowds them towards the sides
            // like stones turning away round the drum.
            const double u = -0.85 + k * 0.42 + ((static_cast<int>(y) / 7) % 2) * 0.2;
            const double bx = x + half * std::sin(u * kPi / 2);
            cairo_move_to(c, bx, y + 6 * s * std::cos(u * kPi / 2));
            cairo_line_to(c, bx, y - 26 * s + 6 * s * std::cos(u * kPi / 2));
            cairo_stroke(c);
        }
    }
    // Ivy up the left side.
    for (int k = 0; k < 160; ++k) {
        // Ivy is crowded low on the left side and reaches at most 75 % of the height. It spreads
        // out from the wall less as it climbs.
        const double t = std::pow(d.next(), 1.4) * 0.75;
        const double iy = base - t * h;
        const double ix = x - lerp(w0, w1, t) + d.range(-6, 40) * s * (1 - t);
        set_colour(c, d.next() < 0.5 ? mix(pal::moor, pal::indigo, 0.4) : mix(pal::moor, rgb(0xA9B86E), 0.25), 0.9);
        cairo_arc(c, ix, iy, d.range(4, 9) * s, 0, 2 * kPi);
        cairo_fill(c);
    }
    cairo_restore(c);
    body();
    ink_stroke(c, 3.0 * s + 0.8);
    // Corbelled gallery under the roof.
    rounded_rect(c, x - w1 - 16 * s, top - 22 * s, 2 * w1 + 32 * s, 26 * s, 5 * s);
    fill_lit(c, x - w1, top - 22 * s, x + w1, top, mix(pal::stone, pal::mist, 0.3), mix(pal::stone, pal::indigo, 0.6));
    ink_stroke(c, 2.6 * s + 0.6);
    // Nine corbels are drawn as small inked Vs evenly across the gallery's underside.
    for (int k = 0; k < 9; ++k) {
        const double bx = x - w1 - 8 * s + k * (2 * w1 + 16 * s) / 8;
        cairo_move_to(c, bx - 6 * s, top + 4 * s);
        cairo_line_to(c, bx, top + 16 * s);
        cairo_line_to(c, bx + 6 * s, top + 4 * s);
        ink_stroke(c, 2 * s + 0.4, 0.7);
    }
    // Roof: a witch's-hat cone, slightly crooked.
    const double rb = top - 20 * s;
    // The roof's tip is 24 s right of the centre, so the cone leans.
    const double tipx = x + 24 * s;
    cairo_move_to(c, x - w1 - 34 * s, rb);
    cairo_curve_to(c, x - w1 * 0.6, rb - roof_h * 0.25, tipx - 30 * s, rb - roof_h * 0.6, tipx, rb - roof_h);
    cairo_curve_to(c, tipx - 6 * s, rb - roof_h * 0.6, x + w1 * 0.6, rb - roof_h * 0.3, x + w1 + 34 * s, rb);
    cairo_curve_to(c, x + w1 * 0.5, rb + 12 * s, x - w1 * 0.5, rb + 12 * s, x - w1 - 34 * s, rb);
    cairo_close_path(c);
    Pattern rp(cairo_pattern_create_linear(x - w1, 0, x + w1, 0));
    add_stop(rp.get(), 0.0, mix(pal::heather, pal::amber, 0.25));
    add_stop(rp.get(), 0.4, pal::heather);
    add_stop(rp.get(), 1.0, mix(pal::heather, pal::indigo, 0.7));
    cairo_set_source(c, rp.get());
    cairo_fill_preserve(c);
    ink_stroke(c, 3 * s + 0.8);
    // slates
    for (int k = 1; k < 6; ++k) {
        const double t = k / 6.0;
        const double yy = rb - roof_h * t * 0.9;
        const double half = (w1 + 34 * s) * (1 - t) * 0.95;
        cairo_move_to(c, x + (tipx - x) * t - half, yy + 6 * s * (1 - t));
        cairo_curve_to(c, x + (tipx - x) * t - half * 0.4, yy + 10 * s * (1 - t), x + (tipx - x) * t + half * 0.4,
                       yy + 10 * s * (1 - t), x + (tipx - x) * t + half, yy + 6 * s * (1 - t));
        ink_stroke(c, 1.6 * s + 0.4, 0.45);
    }
    // finial with a little star
    cairo_move_to(c, tipx, rb - roof_h);
    cairo_line_to(c, tipx + 4 * s, rb - roof_h - 40 * s);
    ink_stroke(c, 3 * s + 0.5);
    // The sprite is textured before the windows, which go straight onto the page with their glows.
    sp.texture(0.25, 10, seed, 0.8);
    sp.tint(haze_c, haze);
    sp.draw(cr);
    // Arched windows, lit from inside.
    const double wins[][2] = {{-0.35, 0.78}, {0.2, 0.62}, {-0.1, 0.42}, {0.3, 0.22}, {-0.4, 0.16}};
    for (const auto& wv : wins) {
        const double wy = base - h * wv[1];
        // The drum's half-width at the window's height, so windows stay on the drum where it
        // narrows.
        const double half = lerp(w0, w1, wv[1]);
        const double wx = x + half * wv[0];
        const double ww = 24 * s, wh = 46 * s;
        glow(cr, wx, wy, 120 * s, mix(pal::amber, pal::ember, 0.3), 0.3 * (1 - haze));
        cairo_move_to(cr, wx - ww / 2, wy + wh / 2);
        cairo_line_to(cr, wx - ww / 2, wy - wh / 2 + ww / 2);
        cairo_arc(cr, wx, wy - wh / 2 + ww / 2, ww / 2, kPi, 2 * kPi);
        cairo_line_to(cr, wx + ww / 2, wy + wh / 2);
        cairo_close_path(cr);
        Pattern g(cairo_pattern_create_linear(0, wy - wh / 2, 0, wy + wh / 2));
        add_stop(g.get(), 0.0, rgb(0xFFF1C4));
        add_stop(g.get(), 1.0, mix(pal::amber, pal::ember, 0.5));
        cairo_set_source(cr, g.get());
        cairo_fill_preserve(cr);
        ink_stroke(cr, 2.6 * s + 0.6);
        cairo_move_to(cr, wx, wy - wh / 2 + 2);
        cairo_line_to(cr, wx, wy + wh / 2);
        ink_stroke(cr, 2 * s + 0.4, 0.8);
    }
    // The glow sits at the finial's top, which is where the little star is.
    glow(cr, tipx + 4 * s, rb - roof_h - 44 * s, 40 * s, pal::amber, 0.6);
}

// A loose page of the lost spell book, drifting: parchment with a faint glow,
// curled, with lines of spidery writing that cannot be read.
void paint_page(cairo_t* cr, double x, double y, double size, double angle, double curl, std::uint32_t seed,
                double light = 1.0)
{
    Dice d(seed);
    // The glow goes on the page before the sheet, so it shows round its edges.
    glow(cr, x, y, size * 2.2, mix(pal::amber, pal::gold_light, 0.5), 0.28 * light);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    // The sheet is 1.3 times as tall as wide. curl bends each edge into an S, opposite on opposite
    // sides.
    const double w = size, h = size * 1.3;
    auto shape = [&] {
        cairo_move_to(cr, -w / 2, -h / 2);
        cairo_curve_to(cr, -w / 6, -h / 2 - curl * h * 0.12, w / 6, -h / 2 + curl * h * 0.1, w / 2, -h / 2);
        cairo_curve_to(cr, w / 2 + curl * w * 0.12, -h / 6, w / 2 - curl * w * 0.1, h / 6, w / 2, h / 2);
        cairo_curve_to(cr, w / 6, h / 2 + curl * h * 0.1, -w / 6, h / 2 - curl * h * 0.12, -w / 2, h / 2);
        cairo_curve_to(cr, -w / 2 - curl * w * 0.1, h / 6, -w / 2 + curl * w * 0.12, -h / 6, -w / 2, -h / 2);
        cairo_close_path(cr);
    };
    shape();
    Pattern p(cairo_pattern_create_linear(-w / 2, -h / 2, w / 2, h / 2));
    add_stop(p.get(), 0.0, mix(pal::parchment, rgb(0xFFFFFF), 0.3));
    add_stop(p.get(), 0.6, pal::parchment_deep);
    add_stop(p.get(), 1.0, pal::parchment_shadow);
    cairo_set_source(cr, p.get());
    cairo_fill_preserve(cr);
    ink_stroke(cr, std::max(1.0, size / 28.0), 0.85);
    // Six lines of writing, each a chain of small S-curves with random step lengths from the left
    // margin to 0.3 of the width.
    for (int i = 0; i < 6; ++i) {
        const double ly = -h * 0.32 + i * h * 0.12;
        double lx = -w * 0.34;
        cairo_move_to(cr, lx, ly);
        while (lx < w * 0.3) {
            const double step = w * d.range(0.04, 0.08);
            cairo_curve_to(cr, lx + step * 0.3, ly - size * 0.03, lx + step * 0.6, ly + size * 0.03, lx + step, ly);
            lx += step;
        }
        set_colour(cr, mix(pal::ink, pal::parchment_shadow, 0.4), 0.55);
        cairo_set_line_width(cr, std::max(0.7, size / 60.0));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// A cluster of toadstools that glow from within, and their light on the ground.
void paint_mushrooms(cairo_t* cr, double x, double base, double size, Rgb cap, std::uint32_t seed)
{
    Dice d(seed);
    glow(cr, x, base - size * 0.5, size * 3.2, cap, 0.35);
    // Three to five toadstools, each placed within one size of x.
    const int n = 3 + d.below(3);
    struct M {
        double x, h, r, tilt;
    };
    std::vector<M> ms;
    for (int i = 0; i < n; ++i)
        ms.push_back({x + d.range(-1.0, 1.0) * size, size * d.range(0.5, 1.2), size * d.range(0.35, 0.6), d.range(-0.25, 0.25)});
    // The tallest is drawn first, so shorter ones stand in front of it.
    std::sort(ms.begin(), ms.end(), [](const M& a, const M& b) { return a.h > b.h; });
    for (const M& m : ms) {
        cairo_save(cr);
        // Each toadstool is drawn upright about its foot and then tilted by up to ±0.25 rad.
        cairo_translate(cr, m.x, base);
        cairo_rotate(cr, m.tilt);
        // stem
        cairo_move_to(cr, -m.r * 0.22, 0);
        cairo_curve_to(cr, -m.r * 0.3, -m.h * 0.5, -m.r * 0.15, -m.h * 0.8, -m.r * 0.16, -m.h);
        cairo_line_to(cr, m.r * 0.16, -m.h);
        cairo_curve_to(cr, m.r * 0.2, -m.h * 0.7, m.r * 0.32, -m.h * 0.4, m.r * 0.26, 0);
        cairo_close_path(cr);
        fill_lit(cr, -m.r * 0.3, -m.h, m.r * 0.3, 0, mix(pal::card_cream, cap, 0.25), mix(pal::parchment_shadow, pal::indigo, 0.4));
        ink_stroke(cr, 2.0, 0.85);
        // cap
        cairo_move_to(cr, -m.r, -m.h + m.r * 0.12);
        cairo_curve_to(cr, -m.r, -m.h - m.r * 0.9, m.r, -m.h - m.r * 0.9, m.r, -m.h + m.r * 0.12);
        cairo_curve_to(cr, m.r * 0.5, -m.h + m.r * 0.3, -m.r * 0.5, -m.h + m.r * 0.3, -m.r, -m.h + m.r * 0.12);
        cairo_close_path(cr);
        Pattern g(cairo_pattern_create_radial(-m.r * 0.3, -m.h - m.r * 0.4, 1, 0, -m.h, m.r * 1.1));
        add_stop(g.get(), 0.0, mix(cap, rgb(0xFFFFFF), 0.6));
        add_stop(g.get(), 0.5, cap);
        add_stop(g.get(), 1.0, mix(cap, pal::indigo, 0.45));
        cairo_set_source(cr, g.get());
        cairo_fill_preserve(cr);
        ink_stroke(cr, 2.2, 0.85);
        // Four cream spots are scattered on the cap.
        for (int k = 0; k < 4; ++k) {
            cairo_arc(cr, d.range(-0.6, 0.6) * m.r, -m.h - m.r * d.range(0.1, 0.45), m.r * d.range(0.07, 0.13), 0, 2 * kPi);
            set_colour(cr, mix(pal::card_cream, cap, 0.15), 0.85);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
    // Glows at every cap go on after all the toadstools are drawn, so the light lies over them.
    for (const M& m : ms) glow(cr, m.x, base - m.h, m.r * 2.2, mix(cap, rgb(0xFFFFFF), 0.2), 0.3);
}

// A dry-stone wall along a curve of ground, from x0 to x1.
void paint_wall(cairo_t* cr, const Skyline& ground, double x0, double x1, double height, std::uint32_t seed, double haze = 0,
                Rgb haze_c = pal::mist, double y_off = 0)
{
    Dice d(seed);
    // The highest and lowest ground over the span size the sprite.
    double y0 = 1e9, y1 = -1e9;
    for (int x = static_cast<int>(x0); x <= static_cast<int>(x1); ++x) {
        const double g = ground[static_cast<std::size_t>(std::clamp(x, 0, kPageW))] + y_off;
        y0 = std::min(y0, g);
        y1 = std::max(y1, g);
    }
    Sprite sp(x0, y0 - height * 1.2, x1 - x0, y1 - y0 + height * 1.4, 10);
    cairo_t* c = sp.cr();
    // Four courses, each a quarter of the height. Odd courses start 0.6 of a course further right,
    // so joints do not line up.
    for (int row = 0; row < 4; ++row) {
        const double rh = height / 4.0;
        double x = x0 + (row % 2) * rh * 0.6;
        while (x < x1) {
            const double sw = rh * d.range(1.1, 2.0);
            // Each stone stands on the ground under its own middle, so the wall follows the slope.
            const double g = ground[static_cast<std::size_t>(std::clamp(static_cast<int>(x + sw / 2), 0, kPageW))] + y_off;
            // Courses sit 0.92 of a course apart, so they overlap a little and no gaps show
            // between them.
            const double sy = g - (row + 1) * rh * 0.92;
            rounded_rect(c, x, sy + d.range(-1.5, 1.5), sw - 1, rh * d.range(0.85, 1.05), rh * 0.4);
            const Rgb stc = scaled(mix(pal::stone, pal::indigo, 0.35), d.range(0.8, 1.1));
            fill_lit(c, x, sy, x + sw, sy + rh, mix(stc, pal::mist, 0.25), mix(stc, pal::indigo, 0.4));
            ink_stroke(c, 1.8, 0.8);
            x += sw;
        }
    }
    sp.texture(0.25, 8, seed);
    sp.tint(haze_c, haze);
    sp.draw(cr);
}

// ---------------------------------------------------------------------------
// The level backgrounds.

// The dusk sky most places share: deep indigo above, teal, then a rose and amber
// afterglow low on the left, where the light of every page comes from.
struct DuskSky {
    // Most stops and glows are placed as fractions of this row, so one value moves the whole sky.
    double horizon = 700;     // where the land will cover it
    double glow_x = 420;      // the afterglow's middle
    double warmth = 1.0;      // 0 night .. 1 a warm evening
    double cloud_cover = 0.42;
    int stars = 260;
    std::uint32_t seed = 1;
};

void paint_dusk_sky(cairo_surface_t* pg, const DuskSky& k)
{
    const double hz = k.horizon;
    const Rgb top = mix(pal::indigo, rgb(0x05060F), 0.35);
    const Rgb high = mix(pal::indigo, pal::teal, 0.18);
    const Rgb mid = mix(pal::teal, mix(pal::indigo, pal::mist, 0.25), 0.45);
    const Rgb low = mix(mix(pal::heather, pal::mist, 0.35), pal::ember, 0.35 * k.warmth);
    const Rgb horizon = mix(mix(pal::heather, pal::mist, 0.5), mix(pal::amber, pal::ember, 0.3), 0.75 * k.warmth);
    // Stops at fixed fractions of the horizon. Worked: horizon 620 puts them at rows 0, 223, 409,
    // 533 and 620.
    const SkyStop stops[] = {{0, top}, {hz * 0.36, high}, {hz * 0.66, mid}, {hz * 0.86, low}, {hz, horizon}};
    // Two warm glows under glow_x scale with warmth. A faint heather glow sits at kPageW - 0.6
    // glow_x regardless of warmth. Worked: glow_x 420 puts it at 1668.
    const SkyGlow glows[] = {{k.glow_x, hz + 10, 760, hz * 0.32, mix(pal::amber, pal::ember, 0.35), 0.38 * k.warmth},
                             {k.glow_x, hz - 40, 380, hz * 0.18, pal::amber, 0.22 * k.warmth},
                             {kPageW - k.glow_x * 0.6, hz, 900, hz * 0.2, pal::heather, 0.12}};
    // The sky runs 120 px past the horizon, so land edges never meet bare page.
    paint_sky(pg, stops, glows, static_cast<int>(hz + 120), k.seed);
    {
        Cairo c = make_cairo(pg);
        // Stars reach down to 72 % of the horizon at 0.9 brightness, under the clouds painted
        // next.
        paint_stars(c.get(), k.stars, hz * 0.72, k.seed + 1, 0.9);
    }
    // High thin streaks, lit from below by the afterglow.
    paint_clouds(pg, {hz * 0.12, hz * 0.62, k.cloud_cover, 520, 3.6, mix(mix(pal::heather, pal::amber, 0.45), pal::mist, 0.2),
                      mix(pal::indigo, pal::heather, 0.3), 0.7, {-0.5, 1}, k.seed + 2});
    // Low banks over the horizon, warm underneath.
    paint_clouds(pg, {hz * 0.55, hz * 0.98, k.cloud_cover + 0.04, 380, 4.2,
                      mix(mix(pal::amber, pal::ember, 0.3), pal::heather, 0.25 * (1.2 - k.warmth)),
                      mix(pal::heather, pal::indigo, 0.45), 0.8, {-0.4, 1}, k.seed + 3});
}

// A humpback bridge of stone, side on: its arch stands over the water at
// (x, water_y), the deck rising `hump` px over a `span` px crossing.
void paint_bridge(cairo_t* cr, double x, double water_y, double span, double hump, std::uint32_t seed)
{
    Dice d(seed);
    // The scale is 1 for a 400 px span.
    const double s = span / 400.0;
    const double x0 = x - span / 2, x1 = x + span / 2;
    const double deck = water_y - hump;       // the top of the parapet at the crown
    const double ends = water_y - 26 * s;     // where it meets the banks
    // The arch's radius is 0.19 of the span.
    const double arch_r = span * 0.19;
    // The sprite takes the crown, the coping above it and 60 s below.
    Sprite sp(x0 - 20, deck - 40 * s, span + 40, water_y - deck + 60 * s);
    cairo_t* c = sp.cr();
    cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
    // The outline runs from the left bank up the parapet's hump, down to the right bank, back
    // along the water, and up round the arch. The arch is cut from the fill by the path's own
    // shape.
    auto outline = [&] {
        cairo_move_to(c, x0, water_y + 4);
        cairo_line_to(c, x0, ends);
        cairo_curve_to(c, x0 + span * 0.3, ends - 4 * s, x - span * 0.2, deck, x, deck);
        cairo_curve_to(c, x + span * 0.2, deck, x1 - span * 0.3, ends - 4 * s, x1, ends);
        cairo_line_to(c, x1, water_y + 4);
        cairo_line_to(c, x + arch_r, water_y + 4);
        cairo_curve_to(c, x + arch_r, water_y - arch_r * 0.75, x + arch_r * 0.55, water_y - arch_r * 1.05, x,
                       water_y - arch_r * 1.05);
        cairo_curve_to(c, x - arch_r * 0.55, water_y - arch_r * 1.05, x - arch_r, water_y - arch_r * 0.75, x - arch_r,
                       water_y + 4);
        cairo_close_path(c);
    };
    // Under the arch: the shadowed water and the far bank seen through it.
    cairo_arc(c, x, water_y, arch_r, kPi, 2 * kPi);
    cairo_close_path(c);
    set_colour(c, mix(pal::indigo, pal::teal, 0.3));
    cairo_fill(c);
    cairo_rectangle(c, x - arch_r, water_y - 10 * s, 2 * arch_r, 14 * s);
    set_colour(c, mix(pal::teal, pal::mist, 0.25), 0.5);
    cairo_fill(c);
    outline();
    fill_lit(c, x0, deck, x1, water_y, mix(pal::stone, pal::amber, 0.2), mix(pal::stone, pal::indigo, 0.6));
    cairo_save(c);
    outline();
    cairo_clip(c);
    // Courses of stone.
    for (double yy = water_y - 14 * s; yy > deck; yy -= 16 * s) {
        // Alternate courses start 14 s further in, so joints do not line up.
        double bx = x0 + ((static_cast<int>((water_y - yy) / (16 * s)) % 2) ? 0 : 14 * s);
        while (bx < x1) {
            const double bw = d.range(26, 40) * s;
            rounded_rect(c, bx + 1, yy - 15 * s, bw - 2, 14 * s, 4 * s);
            set_colour(c, scaled(mix(pal::stone, pal::indigo, 0.3), d.range(0.85, 1.2)), 0.3);
            cairo_fill_preserve(c);
            set_colour(c, pal::ink, 0.35);
            cairo_set_line_width(c, 1.4 * s + 0.4);
            cairo_stroke(c);
            bx += bw;
        }
    }
    // The parapet's coping, lit along its top.
    cairo_move_to(c, x0, ends + 3);
    cairo_curve_to(c, x0 + span * 0.3, ends - 1 * s, x - span * 0.2, deck + 3, x, deck + 3);
    cairo_curve_to(c, x + span * 0.2, deck + 3, x1 - span * 0.3, ends - 1 * s, x1, ends + 3);
    set_colour(c, mix(pal::stone, pal::mist, 0.45), 0.9);
    cairo_set_line_width(c, 9 * s);
    cairo_stroke(c);
    // Moss hanging from the arch.
    for (int k = 0; k < 30; ++k) {
        const double a = kPi + kPi * d.next();
        const double r = arch_r * d.range(1.0, 1.25);
        shade(c, x + std::cos(a) * r, water_y + std::sin(a) * r * 1.02, 10 * s, 6 * s, mix(pal::moor, pal::indigo, 0.35), 0.6);
    }
    cairo_restore(c);
    // Voussoirs round the arch.
    for (int k = 0; k <= 12; ++k) {
        const double a = kPi + kPi * k / 12.0;
        cairo_move_to(c, x + std::cos(a) * arch_r * 1.02, water_y + std::sin(a) * arch_r * 1.05);
        cairo_line_to(c, x + std::cos(a) * arch_r * 1.28, water_y + std::sin(a) * arch_r * 1.3);
        ink_stroke(c, 2.0 * s + 0.4, 0.6);
    }
    // The old path is cleared so the arch's rim does not start with a line from the last joint.
    cairo_new_path(c);
    cairo_arc(c, x, water_y, arch_r * 1.29, kPi, 2 * kPi);
    ink_stroke(c, 2.0 * s + 0.4, 0.5);
    outline();
    ink_stroke(c, 3.0 * s + 0.6, 0.9);
    sp.texture(0.28, 9, seed + 1, 0.8);
    // A fixed warm-mist tint makes the bridge sit in the river's distance.
    sp.tint(mix(mix(pal::heather, pal::mist, 0.5), pal::ember, 0.12), 0.12);
    sp.draw(cr);
}

// The moor witch's hut: plank walls that lean, a sagging thatch that ends in a
// crooked point, a round window and a door left ajar, both lit.
void paint_hut(cairo_t* cr, double x, double base, double w, double h, std::uint32_t seed)
{
    Dice d(seed);
    // The scale is 1 for a 300 px hut.
    const double s = w / 300.0;
    const double roof_h = h * 1.15;
    // The sprite takes the tall roof, its twisted tip to the right, and smoke room above.
    Sprite sp(x - w, base - h - roof_h - 120 * s, w * 2.2, h + roof_h + 150 * s);
    cairo_t* c = sp.cr();
    cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
    const double ink_w = 3 * s + 0.6;
    const double lean = 18 * s;
    // The corners lean right by 18 s, and the top-right corner dips 10 s.
    const Pt FL{x - w / 2, base}, FR{x + w / 2, base}, TL{x - w / 2 + lean - 8 * s, base - h}, TR{x + w / 2 + lean, base - h + 10 * s};
    auto walls = [&] {
        cairo_move_to(c, FL.x, FL.y);
        cairo_curve_to(c, FL.x - 8 * s, FL.y - h * 0.4, TL.x - 6 * s, TL.y + h * 0.3, TL.x, TL.y);
        cairo_line_to(c, TR.x, TR.y);
        cairo_curve_to(c, TR.x + 6 * s, TR.y + h * 0.3, FR.x + 10 * s, FR.y - h * 0.4, FR.x, FR.y);
        cairo_close_path(c);
    };
    walls();
    const Rgb wood = mix(mix(pal::ink, pal::gold_dark, 0.35), pal::indigo, 0.25);
    fill_lit(c, FL.x, TL.y, FR.x, FR.y, mix(wood, pal::amber, 0.25), mix(wood, pal::indigo, 0.4));
    cairo_save(c);
    walls();
    cairo_clip(c);
    // Planks every 28 s, give or take 20 %, lean with the walls.
    for (double px = FL.x + 26 * s; px < FR.x; px += 28 * s * d.range(0.8, 1.2)) {
        cairo_move_to(c, px, base + 4);
        cairo_curve_to(c, px + 3 * s, base - h * 0.4, px + lean * 0.6, base - h * 0.7, px + lean, base - h - 10 * s);
        ink_stroke(c, 2 * s + 0.4, 0.6);
    }
    // A dark moss gradient rises from the ground to 30 % of the wall height.
    Pattern foot(cairo_pattern_create_linear(0, base, 0, base - h * 0.3));
    add_stop(foot.get(), 0.0, mix(pal::moor, pal::indigo, 0.5), 0.9);
    add_stop(foot.get(), 1.0, pal::moor, 0.0);
    cairo_set_source(c, foot.get());
    cairo_paint(c);
    cairo_restore(c);
    walls();
    ink_stroke(c, ink_w);
    // Door ajar: warm light inside, the door swung out.
    const double dx = x + w * 0.12, dw = 70 * s, dh = h * 0.62;
    cairo_move_to(c, dx - dw / 2, base);
    cairo_line_to(c, dx - dw / 2 + 4 * s, base - dh + dw / 2);
    cairo_arc(c, dx + 4 * s, base - dh + dw / 2, dw / 2, kPi, 2 * kPi);
    cairo_line_to(c, dx + dw / 2, base);
    cairo_close_path(c);
    Pattern lit(cairo_pattern_create_linear(0, base - dh, 0, base));
    add_stop(lit.get(), 0.0, mix(pal::amber, rgb(0xFFF1C4), 0.4));
    add_stop(lit.get(), 1.0, pal::ember);
    cairo_set_source(c, lit.get());
    cairo_fill_preserve(c);
    ink_stroke(c, ink_w);
    cairo_move_to(c, dx + dw / 2, base);
    cairo_line_to(c, dx + dw / 2, base - dh + dw / 2);
    cairo_line_to(c, dx + dw * 0.95, base - dh + dw * 0.35);
    cairo_line_to(c, dx + dw * 0.95, base + 6 * s);
    cairo_close_path(c);
    set_colour(c, mix(wood, pal::indigo, 0.3));
    cairo_fill_preserve(c);
    ink_stroke(c, ink_w);
    // Round window, lit green and gold.
    const double wx = x - w * 0.24, wy = base - h * 0.55, wr = 30 * s;
    cairo_arc(c, wx, wy, wr, 0, 2 * kPi);
    Pattern g(cairo_pattern_create_radial(wx - wr * 0.2, wy - wr * 0.2, 1, wx, wy, wr));
    add_stop(g.get(), 0.0, mix(rgb(0xE8F08A), rgb(0xFFFFFF), 0.3));
    add_stop(g.get(), 0.6, mix(pal::amber, rgb(0xB8E07A), 0.5));
    add_stop(g.get(), 1.0, mix(pal::moor, pal::ember, 0.3));
    cairo_set_source(c, g.get());
    cairo_fill_preserve(c);
    ink_stroke(c, ink_w * 1.3);
    cairo_move_to(c, wx - wr, wy);
    cairo_line_to(c, wx + wr, wy);
    cairo_move_to(c, wx, wy - wr);
    cairo_line_to(c, wx, wy + wr);
    ink_stroke(c, ink_w * 0.8);
    // The thatch: deep eaves, sagging, twisting up to a crooked point.
    const Pt tip{x + w * 0.42, base - h - roof_h};
    auto roof = [&] {
        cairo_move_to(c, x - w * 0.78, base - h + 30 * s);
        cairo_curve_to(c, x - w * 0.55, base - h - roof_h * 0.25, x - w * 0.1, base - h - roof_h * 0.55, x + w * 0.05,
                       base - h - roof_h * 0.8);
        cairo_curve_to(c, x + w * 0.15, base - h - roof_h * 0.95, x + w * 0.3, base - h - roof_h * 0.9, tip.x, tip.y);
        cairo_curve_to(c, x + w * 0.32, base - h - roof_h * 0.78, x + w * 0.3, base - h - roof_h * 0.55, x + w * 0.45,
                       base - h - roof_h * 0.3);
        cairo_curve_to(c, x + w * 0.6, base - h - roof_h * 0.1, x + w * 0.75, base - h + 10 * s, x + w * 0.82, base - h + 40 * s);
        cairo_curve_to(c, x + w * 0.4, base - h + 16 * s, x - w * 0.3, base - h + 56 * s, x - w * 0.78, base - h + 30 * s);
        cairo_close_path(c);
    };
    roof();
    const Rgb thatch = mix(mix(pal::gold_dark, pal::heather, 0.3), pal::indigo, 0.2);
    fill_lit(c, x - w * 0.7, tip.y, x + w * 0.8, base - h, mix(thatch, pal::amber, 0.3), mix(thatch, pal::indigo, 0.45));
    cairo_save(c);
    roof();
    cairo_clip(c);
    // Thatch strokes hang down 26 s and splay away from the hut's middle by 8 % of their distance
    // from it.
    for (int k = 0; k < 140; ++k) {
        const double u = d.next(), v = d.next();
        const double sx = lerp(x - w * 0.7, x + w * 0.75, u);
        const double sy = lerp(base - h - roof_h * 0.9, base - h + 40 * s, v);
        cairo_move_to(c, sx, sy);
        cairo_line_to(c, sx + (sx - x) * 0.08, sy + 26 * s);
        set_colour(c, d.next() < 0.5 ? scaled(thatch, 0.6) : mix(thatch, pal::amber, 0.35), 0.5);
        cairo_set_line_width(c, 2.4 * s + 0.4);
        cairo_stroke(c);
    }
    cairo_restore(c);
    roof();
    ink_stroke(c, ink_w);
    // A crooked stovepipe through the thatch.
    const double cx = x - w * 0.25, cy = base - h - roof_h * 0.5;
    cairo_move_to(c, cx - 12 * s, cy + 20 * s);
    cairo_curve_to(c, cx - 14 * s, cy - 30 * s, cx - 30 * s, cy - 50 * s, cx - 34 * s, cy - 80 * s);
    cairo_line_to(c, cx - 8 * s, cy - 84 * s);
    cairo_curve_to(c, cx - 6 * s, cy - 54 * s, cx + 12 * s, cy - 30 * s, cx + 12 * s, cy + 16 * s);
    cairo_close_path(c);
    fill_lit(c, cx - 34 * s, cy - 84 * s, cx + 12 * s, cy, mix(pal::stone, pal::ember, 0.2), mix(pal::stone, pal::indigo, 0.7));
    ink_stroke(c, ink_w);
    sp.texture(0.3, 10, seed + 1, 0.8);
    sp.draw(cr);
    // Glows and smoke go on the page after the sprite, so they are not textured and can leave the
    // sprite's box.
    glow(cr, wx, wy, 160 * s, mix(pal::amber, rgb(0xB8E07A), 0.5), 0.35);
    glow(cr, dx, base - dh * 0.4, 220 * s, mix(pal::amber, pal::ember, 0.3), 0.35);
    paint_smoke(cr, cx - 22 * s, cy - 90 * s, 260 * s, mix(pal::mist, rgb(0xB8E07A), 0.2), 0.35, seed + 3);
    // The lantern hangs from the right eave.
    paint_lantern(cr, x + w * 0.72, base - h + 40 * s, 40 * s);
}

// The witch's cauldron over its fire, brewing something green that glows.
void paint_cauldron(cairo_t* cr, double x, double base, double r, std::uint32_t seed)
{
    Dice d(seed);
    const Rgb brew = mix(rgb(0xB8E07A), pal::amber, 0.2);
    // A wide green glow and a smaller ember glow go on first, so the pot and fire are drawn over
    // their light.
    glow(cr, x, base - r * 1.2, r * 6, mix(brew, pal::teal, 0.3), 0.32);
    glow(cr, x, base - r * 0.2, r * 3, pal::ember, 0.4);
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // fire and logs
    for (int k = -1; k <= 1; k += 2) {
        cairo_move_to(cr, x - r * 0.9 * k, base + 4);
        cairo_line_to(cr, x + r * 0.7 * k, base - r * 0.15);
        set_colour(cr, mix(pal::ink, pal::gold_dark, 0.3));
        cairo_set_line_width(cr, r * 0.16);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke_preserve(cr);
        ink_stroke(cr, 2.0, 0.8);
    }
    // Seven flames, each a teardrop shaded from ember at the foot to pale amber at the tip.
    for (int k = 0; k < 7; ++k) {
        const double fx = x + d.range(-0.6, 0.6) * r, fh = r * d.range(0.4, 0.8);
        cairo_move_to(cr, fx - r * 0.12, base);
        cairo_curve_to(cr, fx - r * 0.15, base - fh * 0.5, fx + d.range(-0.1, 0.1) * r, base - fh * 0.7, fx, base - fh);
        cairo_curve_to(cr, fx + r * 0.05, base - fh * 0.6, fx + r * 0.16, base - fh * 0.4, fx + r * 0.12, base);
        cairo_close_path(cr);
        Pattern f(cairo_pattern_create_linear(0, base, 0, base - fh));
        add_stop(f.get(), 0.0, pal::ember);
        add_stop(f.get(), 1.0, mix(pal::amber, rgb(0xFFF1C4), 0.5));
        cairo_set_source(cr, f.get());
        cairo_fill(cr);
    }
    // the pot
    const double cy = base - r * 1.05;
    auto pot = [&] {
        cairo_move_to(cr, x - r * 0.95, cy - r * 0.55);
        cairo_curve_to(cr, x - r * 1.35, cy, x - r * 0.9, cy + r * 0.8, x, cy + r * 0.8);
        cairo_curve_to(cr, x + r * 0.9, cy + r * 0.8, x + r * 1.35, cy, x + r * 0.95, cy - r * 0.55);
        cairo_close_path(cr);
    };
    pot();
    Pattern iron(cairo_pattern_create_radial(x - r * 0.5, cy - r * 0.2, r * 0.1, x, cy, r * 1.3));
    add_stop(iron.get(), 0.0, mix(pal::stone, pal::amber, 0.15));
    add_stop(iron.get(), 0.4, mix(pal::stone, pal::indigo, 0.7));
    add_stop(iron.get(), 1.0, mix(pal::indigo, rgb(0), 0.5));
    cairo_set_source(cr, iron.get());
    cairo_fill(cr);
    // firelight on its belly
    cairo_save(cr);
    pot();
    cairo_clip(cr);
    shade(cr, x, cy + r * 0.9, r * 0.9, r * 0.45, pal::ember, 0.55);
    cairo_restore(cr);
    pot();
    ink_stroke(cr, 3.0);
    // rim and brew
    cairo_save(cr);
    cairo_translate(cr, x, cy - r * 0.55);
    // The ellipse is built under the scale and kept through cairo_restore, which restores the
    // matrix and not the path. The fill and the ink stroke then use ordinary widths.
    cairo_scale(cr, r * 1.0, r * 0.24);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    set_colour(cr, mix(pal::stone, pal::indigo, 0.5));
    cairo_fill_preserve(cr);
    ink_stroke(cr, 3.0);
    cairo_save(cr);
    cairo_translate(cr, x, cy - r * 0.53);
    cairo_scale(cr, r * 0.82, r * 0.17);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    Pattern b(cairo_pattern_create_radial(x - r * 0.2, cy - r * 0.56, 1, x, cy - r * 0.53, r * 0.8));
    add_stop(b.get(), 0.0, mix(brew, rgb(0xFFFFFF), 0.5));
    add_stop(b.get(), 1.0, mix(brew, pal::teal, 0.4));
    cairo_set_source(cr, b.get());
    cairo_fill(cr);
    // Six bubbles rise up to half a radius above the brew.
    for (int k = 0; k < 6; ++k) {
        const double bx = x + d.range(-0.6, 0.6) * r, by = cy - r * 0.55 - d.range(0, 0.5) * r;
        cairo_arc(cr, bx, by, r * d.range(0.04, 0.09), 0, 2 * kPi);
        set_colour(cr, mix(brew, rgb(0xFFFFFF), 0.4), 0.9);
        cairo_fill_preserve(cr);
        ink_stroke(cr, 1.2, 0.5);
    }
    cairo_restore(cr);
    glow(cr, x, cy - r * 0.6, r * 1.6, brew, 0.45);
    paint_smoke(cr, x, cy - r * 0.7, r * 4.0, mix(pal::mist, brew, 0.35), 0.35, seed + 1);
}

// A fern: a curving stem with leaflets that shrink towards its tip.
void paint_fern(cairo_t* cr, double x, double base, double len, double angle, Rgb c, std::uint32_t seed)
{
    Dice d(seed);
    cairo_save(cr);
    cairo_translate(cr, x, base);
    cairo_rotate(cr, angle);
    const int n = 14;
    // A draw from 0.25 to 0.45 sets how far the frond curves over.
    const double bend = d.range(0.25, 0.45);
    // The frond's centre line: a parabola leaning sideways by len × bend at its tip.
    auto at = [&](double t) { return Pt{len * bend * t * t, -len * t}; };
    cairo_move_to(cr, 0, 0);
    // The stem is drawn as twenty straight pieces along the curve.
    for (int i = 1; i <= 20; ++i) {
        const Pt p = at(i / 20.0);
        cairo_line_to(cr, p.x, p.y);
    }
    set_colour(cr, scaled(c, 0.7));
    cairo_set_line_width(cr, len * 0.02 + 0.8);
    cairo_stroke(cr);
    for (int i = 1; i < n; ++i) {
        const double t = static_cast<double>(i) / n;
        const Pt p = at(t);
        // Leaflets shrink from 22 % of the length near the foot to about 3 % at the tip.
        const double l = len * 0.22 * (1 - t * 0.85);
        for (int side = -1; side <= 1; side += 2) {
            cairo_save(cr);
            cairo_translate(cr, p.x, p.y);
            cairo_rotate(cr, side * 1.1 - 0.2 + bend * t);
            cairo_scale(cr, l, l * 0.22);
            // The ellipse is centred half a leaflet out, so the leaflet starts at the stem and not
            // across it.
            cairo_arc(cr, 0.5 * side, 0, 0.5, 0, 2 * kPi);
            cairo_restore(cr);
            set_colour(cr, side < 0 ? mix(c, pal::amber, 0.15) : scaled(c, 0.8), 0.95);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

// Soft beams of light slanting down from the upper left.
void paint_beams(cairo_t* cr, double x, double y, double len, int count, Rgb c, double strength, std::uint32_t seed)
{
    Dice d(seed);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    for (int i = 0; i < count; ++i) {
        // About 1.05 rad below the horizontal, so beams slant steeply down to the right, ±0.12
        // rad.
        const double a = 1.05 + d.range(-0.12, 0.12);
        const double w = d.range(30, 90);
        const double ox = x + d.range(-200, 200);
        const double ex = ox + std::cos(a) * len, ey = y + std::sin(a) * len;
        // Each beam fades from its start along its length to nothing at the far end.
        Pattern p(cairo_pattern_create_linear(ox, y, ex, ey));
        add_stop(p.get(), 0.0, c, strength * d.range(0.5, 1.0));
        add_stop(p.get(), 1.0, c, 0.0);
        cairo_move_to(cr, ox - w / 2, y);
        cairo_line_to(cr, ox + w / 2, y);
        // The beam is a quad that widens from w at the top to 2w at its far end.
        cairo_line_to(cr, ex + w, ey);
        cairo_line_to(cr, ex - w, ey);
        cairo_close_path(cr);
        cairo_set_source(cr, p.get());
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Shared ways of building a page.
struct Page {
    // Each Page makes its page-sized surface when it is built.
    Surface surface = make_surface(kPageW, kPageH, true);
    cairo_surface_t* get() const { return surface.get(); }
    // Each call gives a new context. The scenes keep each one inside its own block, so it is gone
    // before the next direct pixel pass on the page.
    Cairo cairo() const { return make_cairo(surface.get()); }
};

// The land colours of the moor at dusk, from far to near.
const Rgb kHaze = mix(mix(pal::heather, pal::mist, 0.5), pal::ember, 0.12);

// The farthest ranges: pale, hazed 45 %, barely textured and barely lit, with a 3 px soft edge.
Land far_range_land(std::uint32_t seed, Rgb haze = kHaze)
{
    Land l{mix(pal::heather, pal::mist, 0.55), mix(pal::heather, pal::mist, 0.35), 90};
    l.haze = haze;
    l.haze_amount = 0.45;
    l.texture = 0.04;
    l.light = 0.2;
    l.soft = 3.0;
    l.seed = seed;
    return l;
}

// Far hills: heather-teal, hazed 32 %, with an amber rim on their crests.
Land far_hill_land(std::uint32_t seed, Rgb haze = kHaze)
{
    Land l{mix(pal::heather, pal::teal, 0.35), mix(pal::heather, pal::indigo, 0.45), 80};
    l.haze = haze;
    l.haze_amount = 0.32;
    l.texture = 0.06;
    l.rim = pal::amber;
    l.rim_amount = 0.25;
    l.soft = 1.8;
    l.seed = seed;
    return l;
}

// The moor: heather patches over 75 % strength, a strong rim, and a haze amount the scene can
// choose.
Land moor_land(std::uint32_t seed, double haze_amount = 0.1, Rgb haze = kHaze)
{
    Land l{mix(mix(mix(pal::moor, pal::ember, 0.2), pal::heather, 0.35), pal::mist, 0.12),
           mix(mix(pal::moor, pal::ember, 0.12), pal::indigo, 0.5), 260};
    l.patch = mix(pal::heather, rgb(0xB785C6), 0.2);
    l.patch_amount = 0.75;
    l.patch_scale = 130;
    l.rim = mix(pal::amber, pal::mist, 0.35);
    l.rim_amount = 0.55;
    l.haze = haze;
    l.haze_amount = haze_amount;
    l.seed = seed;
    return l;
}

// Near banks: full heather patches, a strong texture and a rim, with no haze.
Land near_land(std::uint32_t seed)
{
    Land l{mix(mix(pal::moor, pal::heather, 0.5), pal::indigo, 0.3), mix(pal::indigo, pal::teal, 0.35), 260};
    l.patch = mix(pal::heather, rgb(0xC890D8), 0.25);
    l.patch_amount = 1.0;
    l.patch_scale = 90;
    l.texture = 0.16;
    l.rim = mix(pal::amber, pal::mist, 0.3);
    l.rim_amount = 0.55;
    l.seed = seed;
    return l;
}

void finish(cairo_t* cr, const Page& page, double calm, std::uint32_t seed, double vignette = 0.42)
{
    // The middle is calmed before the vignette and grain, so the grain stays sharp over the
    // softened area. The finished page is then laid onto cr.
    calm_middle(page.get(), calm, mix(pal::mist, pal::heather, 0.45), 0.05);
    finish_page(page.get(), vignette, 0.05, seed);
    paint_surface(cr, page.get(), 0, 0);
}

// The moon, painted straight onto the page.
void paint_moon(const Page& page, double x, double y, double r, double crescent, std::uint32_t seed)
{
    // A fresh context is made on the page just for the moon, and released on return.
    Cairo c = page.cairo();
    paint_moon(c.get(), x, y, r, crescent, seed);
}

// A far wood along a ridge: an oak at each of `xs`, sunk `sink` px into the
// ground, `height` tall and `step` taller for each place in a round of `round`.
void paint_far_wood(cairo_t* cr, const Skyline& ridge, std::span<const double> xs, double sink, double height,
                    double step, int round, std::uint32_t seed, const OakStyle& st)
{
    for (int i = 0; i < static_cast<int>(xs.size()); ++i) {
        const double x = xs[static_cast<std::size_t>(i)];
        // Each oak is sunk sink px below the ridge. Heights repeat in a round. Worked: height 110,
        // step 20 and round 2 give 110, 130, 110, 130 and so on.
        paint_oak(cr, x, ridge[static_cast<std::size_t>(x)] + sink, height + step * (i % round), 0.05, seed + i, st);
    }
}

// The far range along the horizon, and the band of mist at its foot.
void paint_far_range(cairo_surface_t* pg, double base, std::span<const Hill> hills, std::uint32_t seed, double mist_y0,
                     double mist_y1, Rgb mist_c, Rgb haze = kHaze)
{
    // The range is painted and its mist laid at its foot. The range's haze can be changed per
    // scene.
    paint_land(pg, make_skyline(base, hills, 16, 200, seed), far_range_land(seed + 1, haze));
    paint_mist(pg, {mist_y0, mist_y1, mist_c, 0.5, 420, 4.0, 0.65, seed + 2});
}

// A near bank: one broad hill rising at the foot of the page.
Skyline near_bank(cairo_surface_t* pg, double base, Hill hill, std::uint32_t seed, double patch_amount = 1.0)
{
    // One hill over a base row, with roughness 10 and the fine ripple at 2.5. The skyline is
    // returned so props can stand on it.
    const Skyline top = make_skyline(base, std::span(&hill, 1), 10, 130, seed, 2.5);
    Land l = near_land(seed + 1);
    l.patch_amount = patch_amount;
    paint_land(pg, top, l);
    return top;
}

// The outline of a strip lying flat on the ground, `widths` across at each point
// of `centre` (see paint_path).
void trace_strip(cairo_t* cr, std::span<const Pt> centre, std::span<const double> widths)
{
    // The same outline paint_path draws: left edge forward, right edge reversed, closed. It leaves
    // the path for the caller to fill.
    std::vector<Pt> l, r;
    for (std::size_t i = 0; i < centre.size(); ++i) {
        l.push_back({centre[i].x - widths[i] / 2, centre[i].y});
        r.push_back({centre[i].x + widths[i] / 2, centre[i].y});
    }
    smooth_open(cr, l);
    std::vector<Pt> back(r.rbegin(), r.rend());
    smooth_open(cr, back, false);
    cairo_close_path(cr);
}

// Level 1: the edge of the moor. The last field wall and its oak on the right,
// and a path with lanterns on posts setting out across the heather.
void draw_bg_moor_edge(cairo_t* cr, const Frame&)
{
    Page page;
    cairo_surface_t* pg = page.get();
    // The afterglow sits at x 520 with full warmth.
    paint_dusk_sky(pg, {.horizon = 620, .glow_x = 520, .warmth = 1.0, .cloud_cover = 0.4, .stars = 220, .seed = 101});
    const Hill range_hills[] = {{250, 420, 50}, {900, 380, 30}, {1500, 460, 75}};
    paint_far_range(pg, 600, range_hills, 103, 580, 680, mix(pal::mist, pal::ember, 0.12));
    const Hill far_hills[] = {{600, 520, 30}, {1300, 420, 45}};
    const Skyline far = make_skyline(640, far_hills, 10, 150, 106, 0.8);
    paint_land(pg, far, far_hill_land(107));
    paint_mist(pg, {620, 720, mix(pal::mist, pal::heather, 0.3), 0.5, 360, 4.0, 0.6, 108});

    const Hill moor_hills[] = {{960, 900, 40}, {200, 400, 40}, {1750, 400, 30}};
    const Skyline moor = make_skyline(700, moor_hills, 8, 170, 109, 1.2);
    paint_land(pg, moor, moor_land(110));
    brush_land(pg, moor, 0, kPageW, 1080, moor_brush(1800), 111);
    {
        Cairo c = page.cairo();
        // The path, from our feet out over the moor.
        const Pt path[] = {{760, 1110}, {700, 1000}, {720, 900}, {850, 812}, {975, 754}, {1040, 722}, {1105, 703}};
        const double widths[] = {330, 260, 190, 120, 64, 32, 10};
        paint_path(c.get(), path, widths, mix(mix(pal::parchment_shadow, pal::stone, 0.5), pal::heather, 0.25),
                   mix(pal::moor, pal::indigo, 0.5), 112);
        paint_heather(c.get(), moor, 0, 560, 900, 60, 16, 113, mix(pal::heather, rgb(0xB27CC4), 0.45), kHaze, 0.25);
        paint_heather(c.get(), moor, 1250, 1920, 900, 60, 16, 133, mix(pal::heather, rgb(0xB27CC4), 0.45), kHaze, 0.25);
        // The far lamp post stands near the path's point at (1040, 722), small and hazed. The
        // nearer one at (868, 790) is larger and hazed less.
        paint_lamp_post(c.get(), 1042, 712, 62, true, 114, 0.35, kHaze);
        paint_lamp_post(c.get(), 868, 790, 130, true, 115, 0.15, kHaze);
    }
    // Mist is laid after the path and posts, so they fade into it.
    paint_mist(pg, {660, 880, mix(pal::mist, pal::heather, 0.35), 0.4, 380, 3.5, 0.55, 116});

    // The near banks: the last field wall and its oak on the right, heather left.
    const Skyline right = near_bank(pg, 1150, {1800, 700, 260}, 117, 0.4);
    brush_land(pg, right, 1100, kPageW, 1080, near_brush(500), 119);
    const Skyline left = near_bank(pg, 1160, {0, 640, 300}, 120);
    brush_land(pg, left, 0, 650, 1080, near_brush(500), 122);
    {
        Cairo c = page.cairo();
        // The wall stands 18 px below the bank's skyline, which sinks it into the slope.
        paint_wall(c.get(), right, 1240, 1920, 70, 123, 0, pal::mist, 18);
        OakStyle oak;
        oak.leaves = 0.85;
        // The oak is sunk 26 px into the bank, at 620 px tall with 85 % of its leaves.
        paint_oak(c.get(), 1600, right[1600] + 26, 620, 0.1, 124, oak);
        paint_heather(c.get(), left, 0, 640, 1100, 90, 40, 125);
        paint_heather(c.get(), right, 1300, 1920, 1100, 50, 40, 126);
        TuftStyle ts;
        paint_tufts(c.get(), left, 0, 640, 12, 30, 127, ts, 4);
        paint_tufts(c.get(), right, 1250, 1920, 12, 30, 128, ts, 4);
        paint_lamp_post(c.get(), 470, 1010, 430, true, 129);
        // Fireflies skip 85 % of the time within 520 px of the middle, so they stay at the sides.
        paint_fireflies(c.get(), 28, 100, 500, 1820, 1040, 130, kFirefly, 960, 520);
    }
    paint_mist(pg, {880, 1080, mix(pal::mist, pal::heather, 0.3), 0.25, 420, 4.0, 0.5, 131});
    finish(cr, page, 0.4, 132);
}

// Level 2-4: a ring of standing stones on a heather hill. We stand inside the
// ring: its near stones frame the page left and right, the far ones stand small
// on the crest in the middle, half lost in the mist.
void draw_bg_stones(cairo_t* cr, const Frame&)
{
    Page page;
    cairo_surface_t* pg = page.get();
    paint_dusk_sky(pg, {.horizon = 640, .glow_x = 460, .warmth = 1.0, .cloud_cover = 0.44, .stars = 240, .seed = 11});

    // Far ranges: pale and blue, softer the further they are.
    const Hill range_hills[] = {{150, 380, 70}, {620, 300, 40}, {1200, 420, 85}, {1720, 360, 60}};
    // The range's skyline is kept here instead of using paint_far_range, so its mist can be laid
    // separately.
    const Skyline range = make_skyline(620, range_hills, 16, 200, 41);
    paint_land(pg, range, far_range_land(43));
    paint_mist(pg, {600, 700, mix(pal::mist, pal::ember, 0.12), 0.5, 420, 4.0, 0.65, 47});

    const Hill far_hills[] = {{380, 420, 40}, {1500, 480, 55}};
    const Skyline far = make_skyline(655, far_hills, 10, 150, 45, 0.8);
    paint_land(pg, far, far_hill_land(49));
    paint_mist(pg, {640, 740, mix(pal::mist, pal::heather, 0.3), 0.55, 360, 4.0, 0.6, 48});

    // The heather hill the ring stands on.
    const Hill hill_hills[] = {{960, 1150, 95}, {260, 380, 25}, {1660, 420, 30}};
    const Skyline hill = make_skyline(760, hill_hills, 6, 170, 51, 1.2);
    paint_land(pg, hill, moor_land(53));
    brush_land(pg, hill, 0, kPageW, 1080, moor_brush(1600), 55);
    {
        Cairo c = page.cairo();
        // The far half of the ring, small on the crest.
        StoneStyle far_st;
        far_st.haze = 0.38;
        far_st.haze_c = mix(kHaze, pal::indigo, 0.25);
        far_st.outline = 1.8;
        far_st.ink = 0.55;
        // Six far stones sit between x 650 and 1270 on the hill's crest, 8 px into it.
        const double far_x[] = {650, 770, 895, 1025, 1150, 1270};
        const double far_h[] = {60, 74, 66, 80, 62, 70};
        for (int i = 0; i < 6; ++i) {
            const double x = far_x[i];
            const double gy = hill[static_cast<std::size_t>(x)] + 8;
            // Far stones are 0.45 of their height wide and lean alternately ±0.03.
            paint_standing_stone(c.get(), x, gy, far_h[i] * 0.45, far_h[i], 0.03 * ((i % 2) ? 1 : -1), 200 + i, far_st);
        }
    }
    paint_mist(pg, {660, 860, mix(pal::mist, pal::heather, 0.35), 0.4, 360, 3.5, 0.55, 59});

    // Nearer slopes at the sides, with the nearer stones of the ring.
    const Hill mid_hills[] = {{120, 620, 330}, {1820, 660, 350}};
    const Skyline mid = make_skyline(1150, mid_hills, 8, 140, 61, 2.0);
    // The middle slopes use their own Land, between the moor's and the near bank's.
    Land mid_land{mix(mix(pal::moor, pal::heather, 0.4), pal::indigo, 0.2), mix(pal::moor, pal::indigo, 0.7), 200};
    mid_land.patch = mix(pal::heather, rgb(0xC08AD0), 0.2);
    mid_land.patch_amount = 0.9;
    mid_land.patch_scale = 110;
    mid_land.rim = mix(pal::amber, pal::mist, 0.4);
    mid_land.rim_amount = 0.5;
    mid_land.texture = 0.13;
    mid_land.seed = 63;
    paint_land(pg, mid, mid_land);
    brush_land(pg, mid, 0, kPageW, 1080, {.count = 1500, .len = 34, .width = 4, .vary = 0.16, .alpha = 0.5}, 65);
    {
        Cairo c = page.cairo();
        StoneStyle mid_st;
        mid_st.haze = 0.16;
        mid_st.haze_c = kHaze;
        // The two nearer stones stand at fixed rows and frame the middle.
        paint_standing_stone(c.get(), 540, 905, 74, 170, -0.03, 301, mid_st);
        paint_standing_stone(c.get(), 1395, 915, 80, 185, 0.03, 302, mid_st);
        paint_heather(c.get(), mid, 0, 700, 1040, 110, 20, 66, mix(pal::heather, rgb(0xB27CC4), 0.45), kHaze, 0.15);
        paint_heather(c.get(), mid, 1240, 1920, 1040, 110, 20, 67, mix(pal::heather, rgb(0xB27CC4), 0.45), kHaze, 0.15);
    }

    const Hill near_hills[] = {{60, 470, 260}, {1870, 470, 280}};
    const Skyline near = make_skyline(1130, near_hills, 12, 120, 71, 3.0);
    paint_land(pg, near, near_land(73));
    brush_land(pg, near, 0, kPageW, 1080, near_brush(900), 75);
    {
        Cairo c = page.cairo();
        StoneStyle near_st;
        // The nearest stones stand 34 px into the bank, 390 and 420 px tall, leaning inwards.
        paint_standing_stone(c.get(), 300, near[300] + 34, 140, 390, 0.035, 401, near_st);
        paint_standing_stone(c.get(), 1630, near[1630] + 34, 150, 420, -0.045, 402, near_st);
        paint_heather(c.get(), near, 0, 620, 1100, 70, 40, 76);
        paint_heather(c.get(), near, 1300, 1920, 1100, 70, 40, 77);
        TuftStyle ts;
        paint_tufts(c.get(), near, 0, 620, 12, 30, 501, ts, 4);
        paint_tufts(c.get(), near, 1300, 1920, 12, 30, 502, ts, 4);
        paint_fireflies(c.get(), 30, 120, 560, 1800, 1040, 601, kFirefly, 960, 520);
    }
    paint_mist(pg, {860, 1080, mix(pal::mist, pal::heather, 0.3), 0.3, 420, 4.0, 0.5, 79});
    finish(cr, page, 0.4, 7);
}

// Level 5-9: the river. It comes from the far hills, slips under a humpback
// bridge on the left and widens towards us between banks of reeds.
void draw_bg_river(cairo_t* cr, const Frame&)
{
    Page page;
    cairo_surface_t* pg = page.get();
    paint_dusk_sky(pg, {.horizon = 600, .glow_x = 480, .warmth = 0.95, .cloud_cover = 0.44, .stars = 200, .seed = 201});
    const Hill range_hills[] = {{150, 380, 60}, {760, 300, 35}, {1350, 420, 80}, {1850, 300, 40}};
    paint_far_range(pg, 585, range_hills, 203, 560, 660, mix(pal::mist, pal::ember, 0.12));
    const Hill far_hills[] = {{300, 400, 40}, {1500, 520, 50}};
    const Skyline far = make_skyline(630, far_hills, 10, 150, 206, 0.8);
    paint_land(pg, far, far_hill_land(207));
    const Hill bank_hills[] = {{200, 500, 30}, {1600, 600, 40}};
    const Skyline bank = make_skyline(680, bank_hills, 6, 170, 208, 1.2);
    paint_land(pg, bank, moor_land(209, 0.15));
    brush_land(pg, bank, 0, kPageW, 1080, moor_brush(1600), 210);
    {
        Cairo c = page.cairo();
        OakStyle oak;
        oak.haze = 0.3;
        oak.haze_c = kHaze;
        paint_oak(c.get(), 1480, bank[1480] + 10, 170, -0.05, 211, oak);
        paint_oak(c.get(), 1640, bank[1640] + 12, 210, 0.05, 212, oak);
    }
    // The bridge, then the water that mirrors it.
    const double water_y = 760;
    {
        Cairo c = page.cairo();
        // The river behind the bridge, narrowing into the distance.
        const Pt far_river[] = {{800, 640}, {760, 690}, {720, 760}};
        const double far_w[] = {6, 50, 150};
        trace_strip(c.get(), far_river, far_w);
        Pattern wp(cairo_pattern_create_linear(0, 640, 0, 760));
        add_stop(wp.get(), 0.0, mix(pal::mist, pal::amber, 0.35));
        add_stop(wp.get(), 1.0, mix(pal::teal, pal::heather, 0.4));
        cairo_set_source(c.get(), wp.get());
        cairo_fill(c.get());
        // The bridge is drawn after the far river, so its arch shows the water beyond.
        paint_bridge(c.get(), 720, water_y, 540, 175, 214);
    }
    Surface mask = make_surface(kPageW, kPageH, true);
    {
        Cairo m = make_cairo(mask.get());
        const Pt river[] = {{720, 740}, {820, 800}, {1000, 880}, {1220, 980}, {1420, 1110}};
        const double widths[] = {260, 340, 440, 560, 700};
        trace_strip(m.get(), river, widths);
        cairo_set_source_rgb(m.get(), 1, 1, 1);
        cairo_fill(m.get());
        // The river strip is filled, then everything above two px over the mirror line is cleared,
        // so water starts just above the bridge's foot.
        cairo_set_operator(m.get(), CAIRO_OPERATOR_CLEAR);
        cairo_rectangle(m.get(), 0, 0, kPageW, water_y - 2);
        cairo_fill(m.get());
    }
    // The mask is blurred so the banks meet the water softly.
    blur(mask.get(), 3);
    // The water is painted after the bridge and oaks, so their reflections are in it.
    paint_water(pg, mask.get(), water_y, mix(pal::teal, pal::indigo, 0.4), 0.3, 0.22, 215);
    {
        Cairo c = page.cairo();
        paint_fireflies(c.get(), 14, 200, 620, 1750, 900, 216, kFirefly, 960, 420);
    }
    paint_mist(pg, {640, 860, mix(pal::mist, pal::heather, 0.35), 0.35, 380, 3.5, 0.5, 217});

    // Near banks with reeds.
    const Skyline left = near_bank(pg, 1180, {0, 700, 330}, 218);
    const Skyline right = near_bank(pg, 1200, {1920, 560, 240}, 220);
    {
        Cairo c = page.cairo();
        paint_reeds(c.get(), 60, 560, 1010, 260, 120, 223);
        paint_reeds(c.get(), 1480, 1900, 1040, 240, 90, 224);
        paint_reeds(c.get(), 1250, 1420, 900, 120, 40, 225);
        paint_reeds(c.get(), 280, 420, 800, 90, 30, 232);
        paint_heather(c.get(), left, 0, 420, 1100, 40, 40, 226);
        paint_heather(c.get(), right, 1600, 1920, 1100, 30, 40, 227);
        OakStyle oak;
        oak.leaves = 0.9;
        paint_oak(c.get(), 110, left[110] + 30, 560, 0.12, 228, oak);
        paint_fireflies(c.get(), 20, 80, 640, 1850, 1040, 229, kFirefly, 960, 560);
    }
    paint_mist(pg, {880, 1080, mix(pal::mist, pal::heather, 0.3), 0.22, 420, 4.0, 0.5, 230});
    finish(cr, page, 0.35, 231);
}

// Level 10-25: the crooked village. Cottages lean over a cobbled lane that climbs
// away between them; every window is lit, every chimney smokes.
void draw_bg_village(cairo_t* cr, const Frame&)
{
    Page page;
    cairo_surface_t* pg = page.get();
    paint_dusk_sky(pg, {.horizon = 640, .glow_x = 460, .warmth = 1.0, .cloud_cover = 0.42, .stars = 220, .seed = 301});
    const Hill range_hills[] = {{300, 420, 70}, {1000, 360, 35}, {1600, 460, 80}};
    paint_far_range(pg, 620, range_hills, 303, 600, 690, mix(pal::mist, pal::ember, 0.12));
    const Hill hill_hills[] = {{960, 700, 60}};
    const Skyline hill = make_skyline(700, hill_hills, 6, 150, 306, 1.0);
    paint_land(pg, hill, moor_land(307, 0.15));
    // The haze colour is passed to every house, and each house sets its own amount.
    Rgb haze = kHaze;
    {
        Cairo c = page.cairo();
        // The lane.
        const Pt lane[] = {{960, 1100}, {930, 950}, {990, 820}, {950, 720}, {965, 645}};
        // The lane is 620 px wide at the foot and narrows to 40 px as it climbs to the far houses.
        const double widths[] = {620, 430, 230, 110, 40};
        paint_path(c.get(), lane, widths, mix(mix(pal::stone, pal::parchment_shadow, 0.4), pal::heather, 0.2),
                   mix(pal::stone, pal::indigo, 0.5), 308);
        // Far houses, small and hazy, up the lane.
        paint_house(c.get(), {850, 672, 70, 44, 3, 1, 26, 1, true, 311, 0.5}, haze);
        paint_house(c.get(), {1080, 670, 76, 46, -4, -1, 28, 1, false, 312, 0.5}, haze);
        paint_house(c.get(), {730, 706, 100, 64, 6, 1, 36, 2, true, 313, 0.4}, haze);
        paint_house(c.get(), {1200, 708, 104, 66, -6, -1, 38, 2, true, 314, 0.4}, haze);
    }
    // Mist between the rows of houses separates them in depth.
    paint_mist(pg, {640, 780, mix(pal::mist, pal::heather, 0.35), 0.35, 360, 3.5, 0.55, 315});
    {
        Cairo c = page.cairo();
        paint_house(c.get(), {330, 776, 160, 104, -6, 1, 56, 2, true, 323, 0.25}, haze);
        paint_house(c.get(), {1600, 780, 170, 110, 8, -1, 60, 2, false, 324, 0.25}, haze);
        paint_house(c.get(), {560, 800, 180, 120, 10, 1, 64, 2, false, 321, 0.2}, haze);
        paint_house(c.get(), {1380, 806, 190, 124, -12, -1, 66, 2, true, 322, 0.2}, haze);
    }
    paint_mist(pg, {720, 880, mix(pal::mist, pal::heather, 0.3), 0.3, 360, 3.5, 0.5, 325});
    {
        Cairo c = page.cairo();
        // The near houses stand at the edges with no haze, leaving the middle open.
        paint_house(c.get(), {110, 1060, 320, 230, 10, 1, 90, 2, false, 333, 0}, haze);
        paint_house(c.get(), {1830, 1070, 320, 230, -10, -1, 90, 2, true, 334, 0}, haze);
        paint_house(c.get(), {400, 1010, 300, 200, -14, 1, 110, 2, true, 331, 0}, haze);
        paint_house(c.get(), {1540, 1020, 310, 210, 16, -1, 110, 3, false, 332, 0}, haze);
        paint_lamp_post(c.get(), 700, 1000, 330, true, 335);
        paint_lamp_post(c.get(), 1230, 1000, 330, false, 336);
        paint_lamp_post(c.get(), 640, 860, 170, true, 337, 0.15, haze);
        paint_lamp_post(c.get(), 1290, 860, 170, false, 338, 0.15, haze);
        paint_fireflies(c.get(), 12, 200, 500, 1700, 900, 339, kFirefly, 960, 520);
    }
    paint_mist(pg, {900, 1080, mix(pal::mist, pal::heather, 0.3), 0.2, 420, 4.0, 0.5, 340});
    finish(cr, page, 0.5, 341);
}

// Level 26-29: the moor witch's hut among crooked oaks, her cauldron bubbling
// green by the door.
void draw_bg_hut(cairo_t* cr, const Frame&)
{
    Page page;
    cairo_surface_t* pg = page.get();
    paint_dusk_sky(pg, {.horizon = 620, .glow_x = 420, .warmth = 0.75, .cloud_cover = 0.46, .stars = 260, .seed = 401});
    // The moon is painted right after the sky, before any land, so the hills cover its lower glow.
    paint_moon(page, 1180, 170, 46, 0.55, 402);
    const Hill range_hills[] = {{200, 380, 60}, {900, 420, 40}, {1600, 380, 70}};
    paint_far_range(pg, 600, range_hills, 403, 580, 680, mix(pal::mist, pal::teal, 0.15));
    const Hill far_hills[] = {{500, 420, 35}, {1400, 400, 40}};
    const Skyline far = make_skyline(650, far_hills, 10, 150, 406, 0.8);
    paint_land(pg, far, far_hill_land(407));
    {
        // A far wood of bare oaks on the ridge.
        Cairo c = page.cairo();
        OakStyle bare;
        bare.leaves = 0.0;
        bare.haze = 0.5;
        bare.haze_c = kHaze;
        bare.ink = 0.5;
        const double xs[] = {180, 260, 1500, 1600, 1720};
        // Bare hazed oaks stand on the far ridge in two heights.
        paint_far_wood(c.get(), far, xs, 8, 110, 20, 2, 410, bare);
    }
    paint_mist(pg, {630, 760, mix(pal::mist, pal::heather, 0.3), 0.5, 360, 4.0, 0.6, 408});
    const Hill moor_hills[] = {{1350, 700, 60}, {300, 500, 30}};
    const Skyline moor = make_skyline(720, moor_hills, 8, 170, 409, 1.2);
    Land ml = moor_land(415, 0.15);
    // The moor here has only half the heather patches.
    ml.patch_amount = 0.5;
    paint_land(pg, moor, ml);
    brush_land(pg, moor, 0, kPageW, 1080, moor_brush(1600), 416);
    {
        Cairo c = page.cairo();
        OakStyle oak;
        oak.leaves = 0.35;
        oak.haze = 0.15;
        oak.haze_c = kHaze;
        paint_oak(c.get(), 1720, moor[1720] + 20, 520, -0.1, 417, oak);
        // The hut and cauldron stand on the moor's skyline at their columns.
        paint_hut(c.get(), 1420, moor[1420] + 30, 280, 170, 418);
        paint_cauldron(c.get(), 1170, moor[1170] + 60, 46, 419);
        const Pt path[] = {{1160, 1100}, {1200, 960}, {1300, 850}, {1390, 770}};
        const double widths[] = {260, 170, 100, 60};
        paint_path(c.get(), path, widths, mix(mix(pal::parchment_shadow, pal::stone, 0.5), pal::heather, 0.35),
                   mix(pal::moor, pal::indigo, 0.5), 420, 0.9);
    }
    paint_mist(pg, {700, 900, mix(pal::mist, pal::teal, 0.25), 0.35, 380, 3.5, 0.5, 421});
    const Skyline left = near_bank(pg, 1170, {0, 720, 320}, 422);
    const Skyline right = near_bank(pg, 1180, {1920, 520, 200}, 424);
    {
        Cairo c = page.cairo();
        OakStyle oak;
        oak.leaves = 0.3;
        paint_oak(c.get(), 250, left[250] + 40, 820, 0.12, 426, oak);
        OakStyle mid_oak = oak;
        mid_oak.haze = 0.12;
        mid_oak.haze_c = kHaze;
        paint_oak(c.get(), 560, moor[560] + 30, 380, -0.15, 427, mid_oak);
        paint_lantern(c.get(), 420, 420, 40);
        paint_mushrooms(c.get(), 150, left[150] + 40, 40, mix(pal::teal, pal::mist, 0.4), 428);
        paint_mushrooms(c.get(), 1810, right[1810] + 30, 36, mix(pal::amber, rgb(0xB8E07A), 0.3), 429);
        paint_heather(c.get(), left, 0, 600, 1100, 60, 38, 430);
        paint_heather(c.get(), right, 1500, 1920, 1100, 40, 38, 431);
        // The fireflies here are greener to match the brew.
        paint_fireflies(c.get(), 30, 100, 480, 1820, 1040, 432, mix(rgb(0xB8E07A), pal::amber, 0.4), 960, 520);
    }
    paint_mist(pg, {880, 1080, mix(pal::mist, pal::teal, 0.25), 0.25, 420, 4.0, 0.5, 433});
    finish(cr, page, 0.4, 434);
}

// Level 30-39, 50-59, 90-100: the high moor road under a big moon, winding to the
// castle on the last hill.
void draw_bg_moon_road(cairo_t* cr, const Frame&)
{
    Page page;
    cairo_surface_t* pg = page.get();
    // The afterglow is low on the left and cooler at 0.55 warmth, under 320 stars.
    paint_dusk_sky(pg, {.horizon = 600, .glow_x = 300, .warmth = 0.55, .cloud_cover = 0.4, .stars = 320, .seed = 501});
    // A full moon, 120 px, high on the left.
    paint_moon(page, 560, 250, 120, 0.0, 502);
    // This place's own haze, cooler and teal-tinged, is passed to the range and moor.
    const Rgb haze = mix(mix(pal::heather, pal::mist, 0.55), pal::teal, 0.12);
    const Hill range_hills[] = {{100, 400, 50}, {700, 380, 30}, {1250, 360, 50}};
    paint_far_range(pg, 590, range_hills, 503, 560, 660, mix(pal::mist, pal::teal, 0.12), haze);
    // The last hill, and the castle on it.
    const Hill last_hills[] = {{1430, 330, 150}, {1150, 300, 30}};
    const Skyline last = make_skyline(640, last_hills, 8, 150, 506, 0.8);
    Land ll = far_hill_land(507, haze);
    ll.rim = mix(pal::mist, pal::amber, 0.2);
    paint_land(pg, last, ll);
    {
        Cairo c = page.cairo();
        // The castle stands on the last hill's crest, 16 px into it, at 0.62 scale with fully lit
        // windows.
        paint_castle(c.get(), 1430, last[1430] + 16, 0.62, mix(mix(pal::indigo, pal::heather, 0.5), pal::mist, 0.25),
                     mix(pal::mist, pal::heather, 0.35), 1.0, 508);
    }
    paint_mist(pg, {600, 720, mix(pal::mist, pal::heather, 0.3), 0.45, 360, 4.0, 0.6, 509});
    const Hill moor_hills[] = {{500, 800, 50}, {1700, 400, 30}};
    const Skyline moor = make_skyline(700, moor_hills, 8, 170, 510, 1.2);
    Land ml = moor_land(511, 0.12, haze);
    ml.rim = mix(pal::mist, pal::amber, 0.25);
    paint_land(pg, moor, ml);
    brush_land(pg, moor, 0, kPageW, 1080, moor_brush(1800), 512);
    {
        Cairo c = page.cairo();
        // The road winds from below the page at y 1110 towards the castle's hill, narrowing from
        // 420 px to 16 px.
        const Pt road[] = {{560, 1110}, {700, 980}, {930, 880}, {1080, 800}, {1180, 730}, {1290, 680}, {1380, 655}};
        const double widths[] = {420, 320, 220, 140, 80, 40, 16};
        paint_path(c.get(), road, widths, mix(mix(pal::parchment_shadow, pal::stone, 0.55), pal::mist, 0.2),
                   mix(pal::moor, pal::indigo, 0.5), 513);
        StoneStyle ms;
        ms.haze = 0.1;
        ms.haze_c = haze;
        paint_standing_stone(c.get(), 1210, 760, 24, 50, 0.02, 514, ms);
    }
    paint_mist(pg, {680, 900, mix(pal::mist, pal::heather, 0.35), 0.35, 380, 3.5, 0.55, 515});
    const Skyline left = near_bank(pg, 1180, {0, 680, 330}, 516);
    const Skyline right = near_bank(pg, 1170, {1920, 620, 280}, 518);
    {
        Cairo c = page.cairo();
        OakStyle oak;
        oak.leaves = 0.25;
        paint_oak(c.get(), 300, left[300] + 40, 700, 0.18, 520, oak);
        StoneStyle ms;
        paint_standing_stone(c.get(), 1560, right[1560] + 40, 90, 190, -0.04, 521, ms);
        paint_lamp_post(c.get(), 1700, right[1700] + 40, 380, false, 522);
        paint_heather(c.get(), left, 0, 640, 1100, 70, 40, 523);
        paint_heather(c.get(), right, 1350, 1920, 1100, 60, 40, 524);
        TuftStyle ts;
        paint_tufts(c.get(), left, 0, 640, 12, 30, 525, ts, 4);
        paint_tufts(c.get(), right, 1300, 1920, 12, 30, 526, ts, 4);
        paint_fireflies(c.get(), 22, 100, 500, 1820, 1040, 527, kFirefly, 960, 520);
    }
    paint_mist(pg, {880, 1080, mix(pal::mist, pal::heather, 0.3), 0.22, 420, 4.0, 0.5, 528});
    finish(cr, page, 0.38, 529);
}

// Level 40-49: the fairy glen. Old trees hold lanterns over a mossy hollow,
// toadstools glow at their feet and fireflies drift everywhere.
void draw_bg_glen(cairo_t* cr, const Frame&)
{
    Page page;
    cairo_surface_t* pg = page.get();
    // Seen through the canopy: a teal dusk, deep in the wood.
    const SkyStop stops[] = {{0, mix(pal::indigo, pal::teal, 0.3)}, {420, mix(pal::teal, pal::mist, 0.2)},
                             {700, mix(mix(pal::teal, pal::mist, 0.45), pal::amber, 0.15)}};
    const SkyGlow glows[] = {{900, 560, 700, 260, mix(pal::amber, pal::mist, 0.5), 0.3}};
    // The sky runs to the page's foot, with no land-covered cut-off.
    paint_sky(pg, stops, glows, kPageH, 601);
    {
        Cairo c = page.cairo();
        paint_stars(c.get(), 90, 360, 602, 0.6);
        // Rows of trunks fading into the green haze.
        for (int row = 0; row < 3; ++row) {
            Dice d(603 + row);
            const double fade = 0.7 - row * 0.22;
            const Rgb tc = mix(mix(pal::teal, pal::indigo, 0.2 + row * 0.25), pal::mist, fade * 0.6);
            for (int i = 0; i < 11; ++i) {
                const double x = d.range(0, kPageW);
                // The first two rows leave 220 px either side of the middle free of trunks.
                if (std::fabs(x - 960) < 220 && row < 2) continue;
                const double w = (18 + row * 22) * d.range(0.7, 1.3);
                cairo_move_to(c.get(), x - w, 760 + row * 40);
                cairo_curve_to(c.get(), x - w * 0.6, 500, x - w * 0.4, 200, x - w * 0.5 + d.range(-30, 30), -20);
                cairo_line_to(c.get(), x + w * 0.5, -20);
                cairo_curve_to(c.get(), x + w * 0.4, 200, x + w * 0.6, 500, x + w, 760 + row * 40);
                cairo_close_path(c.get());
                set_colour(c.get(), tc, 0.9);
                cairo_fill(c.get());
            }
        }
        // Six faint beams start above the top of the page near x 700.
        paint_beams(c.get(), 700, -40, 1100, 6, mix(pal::amber, pal::mist, 0.6), 0.12, 604);
    }
    paint_mist(pg, {500, 820, mix(pal::mist, pal::teal, 0.3), 0.55, 380, 3.0, 0.6, 605});
    // The hollow's floor: moss mounds.
    const Hill floor_hills[] = {{300, 600, 80}, {1650, 600, 90}, {960, 500, 20}};
    // The hollow's floor: two mounds at the sides and a small rise in the middle.
    const Skyline floor = make_skyline(800, floor_hills, 8, 120, 606, 2.0);
    Land fl{mix(mix(pal::moor, pal::teal, 0.3), pal::mist, 0.15), mix(pal::teal, pal::indigo, 0.55), 220};
    fl.patch = mix(pal::moor, rgb(0xB8E07A), 0.3);
    fl.patch_amount = 0.5;
    fl.rim = mix(pal::mist, pal::amber, 0.3);
    fl.rim_amount = 0.5;
    fl.seed = 607;
    paint_land(pg, floor, fl);
    brush_land(pg, floor, 0, kPageW, 1080, {.count = 1600, .len = 26, .width = 4, .vary = 0.16, .alpha = 0.45}, 608);
    {
        Cairo c = page.cairo();
        // A little brook of light winding through the middle.
        const Pt brook[] = {{980, 800}, {930, 860}, {1010, 940}, {950, 1100}};
        const double bw[] = {16, 50, 90, 160};
        paint_path(c.get(), brook, bw, mix(pal::teal, pal::mist, 0.55), mix(pal::teal, pal::indigo, 0.4), 609, 0.7);
        // The great trees at the sides, with lanterns in their boughs.
        OakStyle tree;
        tree.leaves = 0.95;
        tree.leaf_dark = mix(pal::teal, pal::indigo, 0.5);
        tree.leaf_mid = mix(pal::moor, pal::teal, 0.45);
        tree.leaf_lit = mix(pal::moor, rgb(0xB8E07A), 0.4);
        paint_oak(c.get(), 150, floor[150] + 60, 900, 0.06, 610, tree);
        paint_oak(c.get(), 1770, floor[1770] + 60, 940, -0.08, 611, tree);
        // Each lantern is {x, y, size} and hangs from a 60 px line above it.
        const double lamps[][3] = {{400, 330, 44}, {300, 500, 38}, {1520, 300, 44}, {1630, 470, 40}, {560, 190, 30},
                                   {1360, 200, 30}};
        for (const auto& l : lamps) {
            cairo_move_to(c.get(), l[0], l[1] - 60);
            cairo_line_to(c.get(), l[0], l[1]);
            ink_stroke(c.get(), 1.6, 0.7);
            paint_lantern(c.get(), l[0], l[1], l[2]);
        }
        const Rgb caps[] = {mix(pal::teal, pal::mist, 0.5), mix(pal::amber, pal::ember, 0.2), mix(pal::heather, pal::mist, 0.4)};
        paint_mushrooms(c.get(), 330, floor[330] + 70, 46, caps[0], 612);
        paint_mushrooms(c.get(), 520, floor[520] + 90, 30, caps[1], 613);
        paint_mushrooms(c.get(), 1560, floor[1560] + 80, 50, caps[2], 614);
        paint_mushrooms(c.get(), 1380, floor[1380] + 60, 28, caps[0], 615);
        Dice d(616);
        for (int i = 0; i < 14; ++i) {
            // Seven ferns on the left and seven on the right, rising from the bottom 120 px.
            const double x = i < 7 ? d.range(0, 620) : d.range(1300, 1920);
            paint_fern(c.get(), x, 1080 - d.range(0, 120), d.range(120, 220), d.range(-0.6, 0.6),
                       mix(mix(pal::moor, pal::teal, 0.4), pal::indigo, 0.2), 617 + i);
        }
        paint_fireflies(c.get(), 70, 40, 140, 1880, 1040, 640, mix(pal::amber, rgb(0xE8F08A), 0.45), 960, 480);
    }
    paint_mist(pg, {860, 1080, mix(pal::mist, pal::teal, 0.3), 0.25, 420, 4.0, 0.5, 641});
    // A stronger calm of 0.6 and a vignette of 0.5 suit a deeper, busier wood.
    finish(cr, page, 0.6, 642, 0.5);
}

// Level 60-89: the old library tower on its rock by the lake, lit at every
// window, loose pages of the book drifting over the water.
void draw_bg_tower(cairo_t* cr, const Frame&)
{
    Page page;
    cairo_surface_t* pg = page.get();
    paint_dusk_sky(pg, {.horizon = 640, .glow_x = 620, .warmth = 0.85, .cloud_cover = 0.42, .stars = 260, .seed = 701});
    paint_moon(page, 1480, 190, 40, 0.6, 702);
    const Hill range_hills[] = {{300, 420, 60}, {1000, 380, 40}, {1600, 460, 80}};
    paint_far_range(pg, 620, range_hills, 703, 600, 680, mix(pal::mist, pal::ember, 0.12));
    const Hill shore_hills[] = {{1500, 500, 25}, {200, 500, 40}};
    const Skyline shore = make_skyline(648, shore_hills, 6, 150, 706, 0.8);
    paint_land(pg, shore, far_hill_land(707));
    {
        Cairo c = page.cairo();
        OakStyle oak;
        oak.haze = 0.4;
        oak.haze_c = kHaze;
        oak.ink = 0.5;
        const double xs[] = {1330, 1420, 1540, 1650, 1760};
        // Far oaks on the shore in rounds of three heights.
        paint_far_wood(c.get(), shore, xs, 6, 90, 30, 3, 708, oak);
        // The rock and the tower.
        const Pt rock[] = {{160, 700}, {250, 600}, {400, 575}, {560, 590}, {660, 660}, {700, 705}};
        cairo_move_to(c.get(), 100, 720);
        smooth_open(c.get(), rock, false);
        cairo_line_to(c.get(), 720, 720);
        cairo_close_path(c.get());
        // The rock is a smoothed outline closed along row 720. Its lighting goes from its upper
        // left to its lower right.
        fill_lit(c.get(), 160, 570, 700, 720, mix(pal::stone, pal::heather, 0.3), mix(pal::stone, pal::indigo, 0.7), true);
        ink_stroke(c.get(), 3);
        paint_tower(c.get(), 420, 600, 420, 714);
        paint_house(c.get(), {590, 640, 110, 60, 4, 1, 40, 1, false, 715, 0}, kHaze);
    }
    // The lake mirrors all of it.
    Surface mask = make_surface(kPageW, kPageH, true);
    {
        Cairo m = make_cairo(mask.get());
        cairo_rectangle(m.get(), 0, 700, kPageW, kPageH - 700);
        cairo_set_source_rgb(m.get(), 1, 1, 1);
        cairo_fill(m.get());
        const Pt near_shore[] = {{1300, 1080}, {1500, 1000}, {1920, 960}};
        cairo_move_to(m.get(), 1300, 1080);
        smooth_open(m.get(), near_shore, false);
        cairo_line_to(m.get(), 1920, 1080);
        cairo_close_path(m.get());
        cairo_set_operator(m.get(), CAIRO_OPERATOR_CLEAR);
        cairo_fill(m.get());
        // the far shore line
        cairo_set_operator(m.get(), CAIRO_OPERATOR_CLEAR);
        // Four-px columns clear up to the far shore's skyline, never above row 700, so the shore's
        // own land is never reflected over.
        for (int x = 0; x < kPageW; x += 4) {
            const double y = std::max(700.0, shore[static_cast<std::size_t>(x)] + 2);
            cairo_rectangle(m.get(), x, 0, 4, y);
        }
        cairo_fill(m.get());
    }
    blur(mask.get(), 2);
    // The lake's ripple is 0.8, calmer than the river's.
    paint_water(pg, mask.get(), 700, mix(pal::teal, pal::indigo, 0.45), 0.28, 0.18, 716, 0.8);
    paint_mist(pg, {660, 820, mix(pal::mist, pal::heather, 0.35), 0.3, 420, 4.0, 0.5, 717});
    const Skyline right = near_bank(pg, 1130, {1920, 700, 200}, 718);
    {
        Cairo c = page.cairo();
        paint_reeds(c.get(), 1350, 1920, 1020, 200, 90, 720);
        paint_reeds(c.get(), 0, 260, 1080, 230, 50, 721);
        Dice d(722);
        const double pages[][2] = {{300, 300}, {560, 230}, {650, 420}, {760, 320}, {250, 520}, {1300, 420},
                                   {1450, 560}, {1180, 300}, {860, 180}, {1600, 380}, {1100, 520}};
        for (const auto& pgp : pages)
            paint_page(c.get(), pgp[0], pgp[1], d.range(28, 46), d.range(-0.7, 0.7), d.range(-0.6, 0.6), 730 + static_cast<std::uint32_t>(pgp[0]));
        paint_fireflies(c.get(), 16, 100, 600, 1820, 1040, 740, kFirefly, 960, 520);
    }
    finish(cr, page, 0.35, 741);
}

// The later places of the kingdom, each in its own file: the road from the
// village to the high moor, and from the tower up to the castle.
#include "scenes_lowlands.inc"
#include "scenes_heights.inc"

// The main menu: the whole kingdom from a hilltop at dusk, the journey laid out
// below: the moor, the stones, the river and the village, the tower by its lake,
// and the castle far away on the last hill. The sky is left open for the logo.
void draw_menu_bg(cairo_t* cr, const Frame&)
{
    Page page;
    cairo_surface_t* pg = page.get();
    paint_dusk_sky(pg, {.horizon = 600, .glow_x = 400, .warmth = 1.0, .cloud_cover = 0.36, .stars = 260, .seed = 801});
    const Hill range_hills[] = {{150, 380, 60}, {700, 300, 30}, {1250, 380, 55}, {1800, 330, 60}};
    paint_far_range(pg, 585, range_hills, 803, 560, 650, mix(pal::mist, pal::ember, 0.12));
    const Hill last_hills[] = {{1010, 260, 70}, {700, 300, 20}};
    const Skyline last = make_skyline(612, last_hills, 6, 150, 806, 0.6);
    paint_land(pg, last, far_hill_land(807));
    {
        Cairo c = page.cairo();
        paint_castle(c.get(), 1010, last[1010] + 8, 0.3, mix(mix(pal::indigo, pal::heather, 0.5), pal::mist, 0.3),
                     mix(pal::mist, pal::heather, 0.3), 0.9, 808);
    }
    paint_mist(pg, {590, 680, mix(pal::mist, pal::heather, 0.3), 0.45, 360, 4.0, 0.6, 809});
    // The valley.
    const Hill vale_hills[] = {{400, 500, 30}, {1500, 500, 40}};
    const Skyline vale = make_skyline(660, vale_hills, 6, 170, 810, 1.0);
    // The valley's haze is 0.22, more than elsewhere, to set it far off.
    paint_land(pg, vale, moor_land(811, 0.22));
    brush_land(pg, vale, 0, kPageW, 1080, {.count = 1400, .len = 26, .width = 3, .vary = 0.12, .alpha = 0.4}, 812);
    {
        Cairo c = page.cairo();
        // The river from the castle's hill down through the valley.
        const Pt river[] = {{1000, 640}, {880, 670}, {1080, 710}, {900, 760}, {560, 800}, {300, 860}, {-40, 900}};
        const double widths[] = {6, 16, 30, 48, 70, 90, 110};
        paint_path(c.get(), river, widths, mix(mix(pal::mist, pal::amber, 0.3), pal::teal, 0.25),
                   mix(pal::teal, pal::indigo, 0.4), 813, 0.95);
        // The village on the near bank, the stones on their knoll, the tower by its lake.
        const House houses[] = {{500, 748, 60, 36, 2, 1, 22, 1, true, 820, 0.3},   {560, 742, 54, 34, -3, 1, 20, 1, false, 821, 0.3},
                                {620, 756, 64, 40, 4, -1, 22, 2, true, 822, 0.3},  {450, 770, 58, 36, -2, 1, 22, 1, false, 823, 0.25},
                                {680, 774, 60, 38, 3, -1, 22, 1, true, 824, 0.25}, {545, 786, 66, 42, -4, 1, 24, 2, true, 825, 0.2}};
        for (const House& h : houses) paint_house(c.get(), h, kHaze);
        StoneStyle st;
        st.haze = 0.35;
        st.haze_c = kHaze;
        st.outline = 1.5;
        st.ink = 0.5;
        const double sx[] = {1230, 1260, 1292, 1322, 1350};
        // Five tiny stones on their knoll, alternating heights.
        for (int i = 0; i < 5; ++i) paint_standing_stone(c.get(), sx[i], 702 + (i % 2) * 4, 11, 22 + (i % 3) * 3, 0.02, 830 + i, st);
        // The lake is a flattened circle scaled to 0.28 of its width. The path is kept through
        // restore for the gradient fill.
        cairo_save(c.get());
        cairo_translate(c.get(), 1530, 752);
        cairo_scale(c.get(), 1.0, 0.28);
        cairo_arc(c.get(), 0, 0, 110, 0, 2 * kPi);
        cairo_restore(c.get());
        Pattern lake(cairo_pattern_create_linear(0, 720, 0, 785));
        add_stop(lake.get(), 0.0, mix(pal::mist, pal::amber, 0.35));
        add_stop(lake.get(), 1.0, mix(pal::teal, pal::heather, 0.4));
        cairo_set_source(c.get(), lake.get());
        cairo_fill_preserve(c.get());
        ink_stroke(c.get(), 1.5, 0.4);
        // The tower is 120 px tall, on the lake's far edge.
        paint_tower(c.get(), 1470, 745, 120, 836, 0.2, kHaze);
        OakStyle oak;
        oak.haze = 0.35;
        oak.haze_c = kHaze;
        oak.ink = 0.5;
        const double ox[] = {1660, 1710, 1760, 1805, 380, 330};
        // A few small hazed oaks on the valley's skyline, at each side.
        for (int i = 0; i < 6; ++i) paint_oak(c.get(), ox[i], vale[static_cast<std::size_t>(ox[i])] + 40 + (i % 2) * 8, 70 + (i % 3) * 14, 0.05, 840 + i, oak);
        paint_fireflies(c.get(), 10, 1620, 640, 1840, 740, 847);
    }
    paint_mist(pg, {660, 860, mix(pal::mist, pal::heather, 0.35), 0.3, 380, 3.5, 0.55, 850});
    // Our hilltop.
    const Hill top_hills[] = {{0, 640, 200}, {1920, 640, 230}, {960, 700, 40}};
    // Our own hilltop is low in the middle at 940, rising high at both edges.
    const Skyline top = make_skyline(940, top_hills, 10, 140, 851, 2.5);
    paint_land(pg, top, near_land(852));
    brush_land(pg, top, 0, kPageW, 1080, near_brush(900), 853);
    {
        Cairo c = page.cairo();
        OakStyle oak;
        oak.leaves = 0.8;
        paint_oak(c.get(), 170, top[170] + 30, 720, 0.15, 854, oak);
        StoneStyle st;
        paint_standing_stone(c.get(), 1700, top[1700] + 40, 110, 280, -0.04, 855, st);
        paint_heather(c.get(), top, 0, 720, 1100, 80, 40, 857);
        paint_heather(c.get(), top, 1200, 1920, 1100, 80, 40, 858);
        TuftStyle ts;
        paint_tufts(c.get(), top, 0, 1920, 14, 28, 859, ts, 4);
        paint_fireflies(c.get(), 26, 100, 620, 1820, 1040, 860, kFirefly, 960, 460);
    }
    paint_mist(pg, {900, 1080, mix(pal::mist, pal::heather, 0.3), 0.2, 420, 4.0, 0.5, 861});
    // The calm is centred low, at (960, 820), over the ground where the menu's panels go. The sky
    // above is left sharp for the logo.
    calm_middle(pg, 0.25, mix(pal::mist, pal::heather, 0.45), 0.03, 960, 820, 520, 260);
    // The menu runs its finish steps directly with its own calm, instead of using finish().
    finish_page(pg, 0.4, 0.05, 862);
    paint_surface(cr, pg, 0, 0);
}

// ---------------------------------------------------------------------------
// Lettering: outlines of a font's glyphs, replayed as cairo paths.

// The logo's display face and the studio's face (both from fonts-vollkorn,
// which scripts/setup installs).
constexpr SystemFile kTitleFace{"fonts-vollkorn", "/usr/share/fonts/truetype/vollkorn/Vollkorn-Black.ttf"};
constexpr SystemFile kStudioFace{"fonts-vollkorn", "/usr/share/fonts/truetype/vollkorn/Vollkorn-SemiBold.ttf"};

// p holds up to three points: move and line use p[0], curve uses all three, and close uses none.
struct PathOp {
    enum Kind { move, line, curve, close } kind;
    Pt p[3];
};

// The glyph's path in font units with y up, its advance width, and its ink bounding box.
struct GlyphShape {
    std::vector<PathOp> ops;  // font units, y up
    double advance = 0;
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
};

// A word set in one face: its glyph outlines and where each one stands.
class Word {
public:
    Word(const SystemFile& face, std::u32string_view text, double tracking = 0.0)
    {
        // FreeType starts, and each handle is owned by a unique_ptr as soon as it exists, so any
        // throw below frees it. face_guard is declared after lib_guard, so the face is released
        // before the library.
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) throw std::runtime_error("FreeType does not start");
        std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> lib_guard(lib, &FT_Done_FreeType);
        const std::string path = require_file(face).string();
        FT_Face f = nullptr;
        if (FT_New_Face(lib, path.c_str(), 0, &f) != 0) throw std::runtime_error("FreeType cannot read " + path);
        std::unique_ptr<FT_FaceRec_, decltype(&FT_Done_Face)> face_guard(f, &FT_Done_Face);
        // Font units per em. Tracking and every size below are in these units.
        units_ = f->units_per_EM;
        double pen = 0;
        FT_UInt previous = 0;
        for (char32_t ch : text) {
            const FT_UInt index = FT_Get_Char_Index(f, ch);
            // A character with no glyph in the face throws, so a missing letter stops the bake
            // instead of leaving a gap.
            if (index == 0) throw std::runtime_error(path + " has no glyph for a letter of the title");
            if (previous) {
                FT_Vector k{};
                // Unscaled kerning between this glyph and the one before moves the pen before this
                // glyph's position is recorded.
                if (FT_Get_Kerning(f, previous, index, FT_KERNING_UNSCALED, &k) == 0) pen += static_cast<double>(k.x);
            }
            // Outlines are loaded unscaled and unhinted, in font units, so they can be scaled
            // freely later.
            if (FT_Load_Glyph(f, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
                throw std::runtime_error(path + ": cannot load a glyph");
            GlyphShape g;
            Sink sink{&g.ops};
            FT_Outline_Funcs funcs{};
            funcs.move_to = &Sink::move_to;
            funcs.line_to = &Sink::line_to;
            funcs.conic_to = &Sink::conic_to;
            funcs.cubic_to = &Sink::cubic_to;
            FT_Outline_Decompose(&f->glyph->outline, &funcs, &sink);
            // The last contour is closed after decomposition, since only a following move closes a
            // contour in the sink.
            if (sink.open) g.ops.push_back({PathOp::close, {}});
            FT_BBox bb;
            FT_Outline_Get_BBox(&f->glyph->outline, &bb);
            g.x0 = static_cast<double>(bb.xMin);
            g.x1 = static_cast<double>(bb.xMax);
            g.y0 = static_cast<double>(bb.yMin);
            g.y1 = static_cast<double>(bb.yMax);
            g.advance = static_cast<double>(f->glyph->metrics.horiAdvance);
            glyphs_.push_back(std::move(g));
            pens_.push_back(pen);
            // The pen advances by the glyph's advance plus tracking as a fraction of the em.
            // Worked: tracking 0.01 on a 1000-unit em adds 10 units between letters.
            pen += glyphs_.back().advance + tracking * units_;
            previous = index;
        }
        // The width leaves out the tracking after the last letter, so centring is on the letters
        // themselves.
        width_ = pen - tracking * units_;
        // The top and bottom start at 0, so the top is never below the baseline and the bottom
        // never above it.
        for (const GlyphShape& g : glyphs_) {
            top_ = std::max(top_, g.y1);
            bottom_ = std::min(bottom_, g.y0);
        }
    }

    std::size_t size() const { return glyphs_.size(); }
    double units() const { return units_; }
    double width() const { return width_; }  // font units
    double top() const { return top_; }
    double bottom() const { return bottom_; }
    double pen(std::size_t i) const { return pens_[i]; }
    const GlyphShape& glyph(std::size_t i) const { return glyphs_[i]; }
    // The middle of glyph i, along the line, in font units.
    double centre(std::size_t i) const { return pens_[i] + (glyphs_[i].x0 + glyphs_[i].x1) / 2; }

    // Adds glyph i to the current path. The caller's matrix maps font units to
    // the page with y down (scale by a negative y).
    void add(cairo_t* cr, std::size_t i) const
    {
        // Each glyph is moved to its pen position in font units. save and restore keep the
        // caller's matrix, and the path stays for the caller.
        cairo_save(cr);
        cairo_translate(cr, pens_[i], 0);
        for (const PathOp& op : glyphs_[i].ops) {
            switch (op.kind) {
            case PathOp::move: cairo_move_to(cr, op.p[0].x, op.p[0].y); break;
            case PathOp::line: cairo_line_to(cr, op.p[0].x, op.p[0].y); break;
            case PathOp::curve:
                cairo_curve_to(cr, op.p[0].x, op.p[0].y, op.p[1].x, op.p[1].y, op.p[2].x, op.p[2].y);
                break;
            case PathOp::close: cairo_close_path(cr); break;
            }
        }
        cairo_restore(cr);
    }

private:
    // It collects FreeType's outline callbacks as PathOps. x and y hold the current point, which
    // conic_to needs for its conversion.
    struct Sink {
        std::vector<PathOp>* ops;
        double x = 0, y = 0;
        bool open = false;
        static Sink& of(void* u) { return *static_cast<Sink*>(u); }
        static int move_to(const FT_Vector* to, void* u)
        {
            Sink& s = of(u);
            // A new contour closes the one before it.
            if (s.open) s.ops->push_back({PathOp::close, {}});
            s.x = static_cast<double>(to->x);
            s.y = static_cast<double>(to->y);
            s.ops->push_back({PathOp::move, {Pt{s.x, s.y}}});
            s.open = true;
            return 0;
        }
        static int line_to(const FT_Vector* to, void* u)
        {
            Sink& s = of(u);
            s.x = static_cast<double>(to->x);
            s.y = static_cast<double>(to->y);
            s.ops->push_back({PathOp::line, {Pt{s.x, s.y}}});
            return 0;
        }
        static int conic_to(const FT_Vector* c, const FT_Vector* to, void* u)
        {
            Sink& s = of(u);
            // A conic becomes a cubic with two-thirds control points. Worked: start (0, 0),
            // control (30, 60) and end (60, 0) give cubic controls (20, 40) and (40, 40).
            const double cx = static_cast<double>(c->x), cy = static_cast<double>(c->y);
            const double tx = static_cast<double>(to->x), ty = static_cast<double>(to->y);
            s.ops->push_back({PathOp::curve,
                              {Pt{s.x + (cx - s.x) * 2 / 3, s.y + (cy - s.y) * 2 / 3},
                               Pt{tx + (cx - tx) * 2 / 3, ty + (cy - ty) * 2 / 3}, Pt{tx, ty}}});
            s.x = tx;
            s.y = ty;
            return 0;
        }
        static int cubic_to(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* u)
        {
            Sink& s = of(u);
            // A cubic passes through as it is; only the current point is updated.
            s.x = static_cast<double>(to->x);
            s.y = static_cast<double>(to->y);
            s.ops->push_back({PathOp::curve,
                              {Pt{static_cast<double>(c1->x), static_cast<double>(c1->y)},
                               Pt{static_cast<double>(c2->x), static_cast<double>(c2->y)}, Pt{s.x, s.y}}});
            return 0;
        }
    };

    std::vector<GlyphShape> glyphs_;
    std::vector<double> pens_;
    // 1000 units per em until the face is read.
    double units_ = 1000, width_ = 0, top_ = 0, bottom_ = 0;
};

const Word& title_word()
{
    // The word is built once, on first use, and then shared. A missing font throws at that first
    // call.
    static const Word w(kTitleFace, U"Vellumoor", 0.01);
    return w;
}

const Word& studio_word()
{
    static const Word w(kStudioFace, U"Lanternworks", 0.02);
    return w;
}

// ---------------------------------------------------------------------------
// The game's logo. The same drawing makes the loading screen's animation, the
// menu's resting logo (its last frame) and the title page's big lettering.

struct LogoState {
    // There must be one entry per letter of the title word, since draw_logo reads one for each.
    std::vector<double> letter;  // 0 hidden .. 1 in place, per letter
    double book = 1;             // the open book under the word
    double flourish = 1;         // the scrolls either side of it
    // Values outside 0..1, such as the default -1, draw no sweep.
    double shimmer = -1;         // where the sweep of light is, 0..1 across; < 0 none
};

// The logo's layout: 630 x 220 at scale 1, drawn with its middle at (cx, cy).
void draw_logo(cairo_t* cr, double cx, double cy, double scale, const LogoState& st)
{
    const Word& word = title_word();
    // The word is sized to 560 px across at scale 1, whatever its length in font units.
    const double px_per_unit = 560.0 * scale / word.width();
    const double baseline = cy + 34 * scale;
    const double left = cx - word.width() * px_per_unit / 2;
    // Places font units on the page: the origin at the left end of the baseline, with y flipped so
    // font y up becomes page y down.
    auto to_page = [&](cairo_t* c) {
        cairo_translate(c, left, baseline);
        cairo_scale(c, px_per_unit, -px_per_unit);
    };
    auto letter_matrix = [&](cairo_t* c, std::size_t i, double t) {
        // A letter rises into place and grows from 60 % as it appears.
        const double k = 0.6 + 0.4 * smooth(0, 1, t);
        // Each letter grows about a point on its own centre line, half the word's top above the
        // baseline.
        const double mid_x = word.centre(i), mid_y = (word.top() + 0) / 2;
        // Until it arrives, a letter sits up to 140 font units lower and rises as t grows.
        cairo_translate(c, mid_x, mid_y - (1 - smooth(0, 1, t)) * 140);
        cairo_scale(c, k, k);
        cairo_translate(c, -mid_x, -mid_y);
    };

    // The book and the flourishes under the word.
    const double book_y = baseline + 46 * scale;
    if (st.flourish > 0) {
        cairo_save(cr);
        // The scrolls reach out from 58 px either side of the middle by up to 212 px as flourish
        // grows.
        const double reach = 212 * scale * smooth(0, 1, st.flourish);
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, cx + side * 58 * scale, book_y - 4 * scale);
            cairo_curve_to(cr, cx + side * (58 * scale + reach * 0.3), book_y - 14 * scale, cx + side * (58 * scale + reach * 0.6),
                           book_y + 8 * scale, cx + side * (58 * scale + reach), book_y - 6 * scale);
            // a curl at the end
            const double ex = cx + side * (58 * scale + reach), ey = book_y - 6 * scale;
            cairo_curve_to(cr, ex + side * 12 * scale * st.flourish, ey - 12 * scale, ex - side * 8 * scale, ey - 16 * scale,
                           ex - side * 6 * scale * st.flourish, ey - 4 * scale);
        }
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        set_colour(cr, pal::ink, 0.85 * st.flourish);
        cairo_set_line_width(cr, 7 * scale);
        cairo_stroke_preserve(cr);
        set_colour(cr, pal::gold, st.flourish);
        cairo_set_line_width(cr, 3.2 * scale);
        cairo_stroke(cr);
        // dots along the scroll
        for (int side = -1; side <= 1; side += 2) {
            for (int k = 1; k <= 3; ++k) {
                const double t = k / 4.0;
                // Three dots along each scroll appear one by one as flourish passes 1/4, 1/2 and
                // 3/4.
                if (t > st.flourish) continue;
                const double dx = cx + side * (58 * scale + reach * t * 1.02);
                cairo_arc(cr, dx, book_y - 16 * scale - 2 * scale * (k % 2), 3.2 * scale, 0, 2 * kPi);
                set_colour(cr, pal::gold_light, st.flourish);
                cairo_fill_preserve(cr);
                set_colour(cr, pal::ink, 0.8 * st.flourish);
                cairo_set_line_width(cr, 1.4 * scale);
                cairo_stroke(cr);
            }
        }
        cairo_restore(cr);
    }
    // With no book, a four-point star joins the scrolls' inner ends.
    if (st.book <= 0 && st.flourish > 0) {
        // Without the book, a four-point star joins the two scrolls.
        cairo_save(cr);
        cairo_translate(cr, cx, book_y - 6 * scale);
        cairo_scale(cr, scale, scale);
        glow(cr, 0, 0, 40, pal::gold_light, 0.4 * st.flourish);
        for (int k = 0; k < 4; ++k) {
            const double a = k * kPi / 2;
            if (k == 0) cairo_move_to(cr, std::cos(a) * 22, std::sin(a) * 22);
            else cairo_line_to(cr, std::cos(a) * 22, std::sin(a) * 22);
            cairo_line_to(cr, std::cos(a + kPi / 4) * 6, std::sin(a + kPi / 4) * 6);
        }
        cairo_close_path(cr);
        set_colour(cr, pal::gold_light, st.flourish);
        cairo_fill_preserve(cr);
        set_colour(cr, pal::ink, 0.85 * st.flourish);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    if (st.book > 0) {
        const double b = smooth(0, 1, st.book);
        cairo_save(cr);
        cairo_translate(cr, cx, book_y);
        // The book grows from half its size to full size as book goes from 0 to 1.
        cairo_scale(cr, scale * (0.5 + 0.5 * b), scale * (0.5 + 0.5 * b));
        glow(cr, 0, -8, 90, mix(pal::amber, pal::gold_light, 0.5), 0.5 * b);
        // covers
        cairo_move_to(cr, -62, 6);
        cairo_curve_to(cr, -40, -2, -14, 2, 0, 10);
        cairo_curve_to(cr, 14, 2, 40, -2, 62, 6);
        cairo_line_to(cr, 60, 16);
        cairo_curve_to(cr, 40, 10, 14, 14, 0, 20);
        cairo_curve_to(cr, -14, 14, -40, 10, -60, 16);
        cairo_close_path(cr);
        set_colour(cr, mix(pal::heather, pal::indigo, 0.4), b);
        cairo_fill_preserve(cr);
        set_colour(cr, pal::ink, b);
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
        // pages
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, 0, 8);
            cairo_curve_to(cr, side * 16, -2, side * 38, -6, side * 56, 2);
            cairo_line_to(cr, side * 58, -14);
            cairo_curve_to(cr, side * 40, -22, side * 16, -18, 0, -8);
            cairo_close_path(cr);
            Pattern pp(cairo_pattern_create_linear(side * 58, -22, 0, 8));
            add_stop(pp.get(), 0.0, pal::parchment_deep, b);
            add_stop(pp.get(), 1.0, mix(pal::parchment, rgb(0xFFFFFF), 0.4), b);
            cairo_set_source(cr, pp.get());
            cairo_fill_preserve(cr);
            set_colour(cr, pal::ink, b);
            cairo_set_line_width(cr, 2.0);
            cairo_stroke(cr);
            for (int l = 0; l < 3; ++l) {
                cairo_move_to(cr, side * 10, -6 + l * 4.5 - 6);
                cairo_curve_to(cr, side * 22, -10 + l * 4.5 - 6, side * 36, -12 + l * 4.5 - 6, side * 48, -8 + l * 4.5 - 6);
                set_colour(cr, pal::parchment_shadow, 0.8 * b);
                cairo_set_line_width(cr, 1.2);
                cairo_stroke(cr);
            }
        }
        // the moon on the book
        glow(cr, 0, -32, 30, pal::gold_light, 0.35 * b);
        // A crescent: a disc with a smaller one taken out of its upper right, an
        // ink rim on its outer edge.
        cairo_push_group(cr);
        cairo_arc(cr, 0, -32, 14.5, 0, 2 * kPi);
        set_colour(cr, pal::ink, 0.9);
        cairo_fill(cr);
        cairo_arc(cr, 0, -32, 13, 0, 2 * kPi);
        set_colour(cr, mix(pal::gold_light, rgb(0xFFFFFF), 0.45));
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_arc(cr, 6.5, -36.5, 11.5, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, b);
        cairo_restore(cr);
    }

    // The letters: a soft dark cushion and shadow first, then ink rim, gold, bevel.
    Surface letters = make_surface(cairo_image_surface_get_width(cairo_get_target(cr)),
                                   cairo_image_surface_get_height(cairo_get_target(cr)), true);
    {
        Cairo c = make_cairo(letters.get());
        // The caller's matrix is copied, so the cushion lines up with the letters wherever the
        // logo is placed or scaled.
        cairo_matrix_t m;
        cairo_get_matrix(cr, &m);
        cairo_set_matrix(c.get(), &m);
        to_page(c.get());
        for (std::size_t i = 0; i < word.size(); ++i) {
            const double t = st.letter[i];
            if (t <= 0) continue;
            cairo_save(c.get());
            letter_matrix(c.get(), i, t);
            word.add(c.get(), i);
            cairo_restore(c.get());
            // The cushion's alpha reaches full at t 0.6. The letter is stroked 14 × scale px wide
            // and filled, so it is fatter than the letter.
            cairo_set_source_rgba(c.get(), 0, 0, 0, smooth(0, 0.6, t));
            cairo_set_line_width(c.get(), 14.0 * scale / px_per_unit);
            cairo_set_line_join(c.get(), CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(c.get());
            cairo_fill(c.get());
        }
    }
    // The cushion is blurred by 5 × scale px.
    blur(letters.get(), static_cast<int>(std::lround(5 * scale)));
    {
        cairo_save(cr);
        // The identity matrix makes the offsets below device pixels. The cushion is laid twice: as
        // a shadow 5 by 7 down-right at 0.6, and in place at 0.35.
        cairo_identity_matrix(cr);
        paint_surface(cr, letters.get(), 5 * scale, 7 * scale, 0.6);
        paint_surface(cr, letters.get(), 0, 0, 0.35);
        cairo_restore(cr);
    }
    cairo_save(cr);
    to_page(cr);
    const double unit = 1.0 / px_per_unit;  // one page px in font units
    for (std::size_t i = 0; i < word.size(); ++i) {
        const double t = st.letter[i];
        if (t <= 0) continue;
        // The letter's opacity reaches full when t reaches 0.5.
        const double a = smooth(0, 0.5, t);
        cairo_save(cr);
        letter_matrix(cr, i, t);
        word.add(cr, i);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        set_colour(cr, pal::ink, a);
        cairo_set_line_width(cr, 7.0 * scale * unit);
        cairo_stroke_preserve(cr);
        // Gold: light at the top (the light is above), deep at the foot.
        Pattern gold(cairo_pattern_create_linear(0, word.top(), 0, word.bottom() * 0.3));
        add_stop(gold.get(), 0.0, mix(pal::gold_light, rgb(0xFFFFFF), 0.35), a);
        add_stop(gold.get(), 0.45, pal::gold_light, a);
        add_stop(gold.get(), 0.62, pal::gold, a);
        add_stop(gold.get(), 1.0, pal::gold_dark, a);
        cairo_set_source(cr, gold.get());
        cairo_fill_preserve(cr);
        // Bevel: a bright rim up-left and a shaded rim down-right, inside the letter.
        cairo_save(cr);
        // The clip keeps the bevel inside the letter. Translating the outline right-down leaves a
        // bright line along the inner upper-left edges.
        cairo_clip_preserve(cr);
        cairo_translate(cr, 2.2 * scale * unit, -2.6 * scale * unit);
        set_colour(cr, rgb(0xFFF6D8), 0.8 * a);
        cairo_set_line_width(cr, 3.2 * scale * unit);
        cairo_stroke_preserve(cr);
        // This translate undoes the first and moves the same distance the other way, so the dark
        // line shows along the inner lower-right edges.
        cairo_translate(cr, -4.4 * scale * unit, 5.2 * scale * unit);
        set_colour(cr, pal::gold_dark, 0.75 * a);
        cairo_stroke(cr);
        cairo_restore(cr);
        // Fine inner ink line, like an engraved letter.
        set_colour(cr, pal::ink, 0.35 * a);
        cairo_set_line_width(cr, 1.2 * scale * unit);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    cairo_restore(cr);
    // Sparkles of letters being born, and the sweep of light over the finished word.
    for (std::size_t i = 0; i < word.size(); ++i) {
        const double t = st.letter[i];
        // Sparkles show only while a letter is arriving, neither before nor after.
        if (t <= 0 || t >= 1) continue;
        const double sx = left + word.centre(i) * px_per_unit;
        const double sy = baseline - word.top() * px_per_unit * 0.55;
        // The sparkle peaks halfway through a letter's arrival, where sin(tπ) is 1.
        const double k = std::sin(t * kPi);
        glow(cr, sx, sy, 60 * scale * k, pal::gold_light, 0.7 * k);
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
        for (int arm = 0; arm < 2; ++arm) {
            const double len = 38 * scale * k;
            Pattern g(arm == 0 ? cairo_pattern_create_linear(sx - len, sy, sx + len, sy)
                               : cairo_pattern_create_linear(sx, sy - len, sx, sy + len));
            add_stop(g.get(), 0.0, pal::gold_light, 0.0);
            add_stop(g.get(), 0.5, rgb(0xFFFBEA), k);
            add_stop(g.get(), 1.0, pal::gold_light, 0.0);
            cairo_set_source(cr, g.get());
            if (arm == 0) cairo_rectangle(cr, sx - len, sy - 1.5 * scale, 2 * len, 3 * scale);
            else cairo_rectangle(cr, sx - 1.5 * scale, sy - len, 3 * scale, 2 * len);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
    if (st.shimmer >= 0 && st.shimmer <= 1) {
        cairo_save(cr);
        to_page(cr);
        for (std::size_t i = 0; i < word.size(); ++i) word.add(cr, i);
        // The clip is the whole word. The matrix is then reset so the band is placed in page px.
        cairo_clip(cr);
        cairo_identity_matrix(cr);
        // The band travels from 120 × scale px left of the word to as far past its right end.
        const double wx = left - 120 * scale + (word.width() * px_per_unit + 240 * scale) * st.shimmer;
        Pattern band(cairo_pattern_create_linear(wx - 60 * scale, 0, wx + 60 * scale, 0));
        add_stop(band.get(), 0.0, rgb(0xFFFFFF), 0.0);
        add_stop(band.get(), 0.5, rgb(0xFFFBEA), 0.75);
        add_stop(band.get(), 1.0, rgb(0xFFFFFF), 0.0);
        cairo_set_source(cr, band.get());
        // ATOP lays the band only where the word is already painted.
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        cairo_paint(cr);
        cairo_restore(cr);
    }
}

LogoState logo_state(int frame, int frames)
{
    LogoState st;
    // Any frame count is mapped onto a 0..39 clock, so the last frame is always 39.
    const double f = frame * 39.0 / std::max(1, frames - 1);  // in 40ths, whatever the count
    const std::size_t n = title_word().size();
    st.letter.resize(n);
    // Letter i starts at 2 + 2.6i on the clock and takes 6 to land. Worked: at 10, letter 0 is in
    // place, letter 1 is at 0.9, letter 2 at 0.47 and letter 3 at 0.03.
    for (std::size_t i = 0; i < n; ++i) st.letter[i] = clamp01((f - 2.0 - i * 2.6) / 6.0);
    // The book opens over the first 6 steps and the flourish grows from 8 to 26.
    st.book = clamp01(f / 6.0);
    st.flourish = clamp01((f - 8.0) / 18.0);
    // The sweep runs from 28 to 38, so the last frame, at 39, rests without it.
    st.shimmer = f >= 28 && f <= 38 ? (f - 28.0) / 10.0 : -1.0;
    return st;
}

void draw_game_logo(cairo_t* cr, const Frame& f)
{
    // The logo is centred at scale 1 in its 630 × 220 frame.
    draw_logo(cr, f.w / 2.0, f.h / 2.0, 1.0, logo_state(f.index, f.count));
}

// ---------------------------------------------------------------------------
// The loading bar. The game draws the frame centred on the bar's position, the
// 2-px columns of the filling from 190 px left of it (one more per step, 2 px
// higher than the middle), and the wand centred on the filling's tip. So the
// trough is x 18..396 and y 19..37 of the 420 x 60 frame.

constexpr double kTroughX0 = 18, kTroughX1 = 396, kTroughY0 = 19, kTroughY1 = 37;

void draw_load_bar(cairo_t* cr, const Frame& f)
{
    // The trough's middle row, 28.
    const double cy = (kTroughY0 + kTroughY1) / 2;
    // Soft shadow under the whole bar.
    drop_shadow(cr, f.w, f.h, [&](cairo_t* c) { rounded_rect(c, kTroughX0 - 10, kTroughY0 - 9, kTroughX1 - kTroughX0 + 20, 36, 18); },
                3, 4, 3, 0.45);
    // The gold rim.
    rounded_rect(cr, kTroughX0 - 9, kTroughY0 - 8, kTroughX1 - kTroughX0 + 18, kTroughY1 - kTroughY0 + 16, 17);
    Pattern metal(cairo_pattern_create_linear(0, kTroughY0 - 8, 0, kTroughY1 + 8));
    add_stop(metal.get(), 0.0, mix(pal::gold_light, rgb(0xFFFFFF), 0.3));
    add_stop(metal.get(), 0.45, pal::gold);
    add_stop(metal.get(), 1.0, pal::gold_dark);
    cairo_set_source(cr, metal.get());
    cairo_fill_preserve(cr);
    set_colour(cr, pal::ink);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // The trough the light fills.
    rounded_rect(cr, kTroughX0 - 1, kTroughY0 - 1, kTroughX1 - kTroughX0 + 2, kTroughY1 - kTroughY0 + 2, 9);
    Pattern deep(cairo_pattern_create_linear(0, kTroughY0, 0, kTroughY1));
    add_stop(deep.get(), 0.0, mix(pal::indigo, rgb(0), 0.4));
    add_stop(deep.get(), 1.0, mix(pal::indigo, pal::teal, 0.4));
    cairo_set_source(cr, deep.get());
    cairo_fill_preserve(cr);
    set_colour(cr, pal::ink);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // End knobs: a little moon on the left, a star on the right.
    for (int side = -1; side <= 1; side += 2) {
        const double kx = side < 0 ? kTroughX0 - 8 : kTroughX1 + 8;
        cairo_arc(cr, kx, cy, 12, 0, 2 * kPi);
        Pattern k(cairo_pattern_create_radial(kx - 4, cy - 4, 1, kx, cy, 12));
        add_stop(k.get(), 0.0, mix(pal::gold_light, rgb(0xFFFFFF), 0.4));
        add_stop(k.get(), 0.6, pal::gold);
        add_stop(k.get(), 1.0, pal::gold_dark);
        cairo_set_source(cr, k.get());
        cairo_fill_preserve(cr);
        set_colour(cr, pal::ink);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        // Two circles are filled even-odd, so the offset smaller one cuts a crescent. The fill
        // rule is then set back to winding.
        if (side < 0) {
            cairo_arc(cr, kx, cy, 6.5, 0, 2 * kPi);
            cairo_new_sub_path(cr);
            cairo_arc_negative(cr, kx + 3, cy - 2, 5.5, 2 * kPi, 0);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            set_colour(cr, pal::ink, 0.85);
            cairo_fill(cr);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        } else {
            // Four thin diamonds radiate from the centre.
            for (int k2 = 0; k2 < 4; ++k2) {
                const double a = k2 * kPi / 2;
                cairo_move_to(cr, kx, cy);
                cairo_line_to(cr, kx + std::cos(a - 0.35) * 3, cy + std::sin(a - 0.35) * 3);
                cairo_line_to(cr, kx + std::cos(a) * 8, cy + std::sin(a) * 8);
                cairo_line_to(cr, kx + std::cos(a + 0.35) * 3, cy + std::sin(a + 0.35) * 3);
                cairo_close_path(cr);
            }
            set_colour(cr, pal::ink, 0.85);
            cairo_fill(cr);
        }
    }
    // A bright line along the rim's top edge.
    cairo_move_to(cr, kTroughX0 + 6, kTroughY0 - 5.5);
    cairo_line_to(cr, kTroughX1 - 6, kTroughY0 - 5.5);
    set_colour(cr, rgb(0xFFF6D8), 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// The filling: one 2-px column a frame, so that drawn side by side they make a
// band of liquid amber light: bright along its upper middle, deeper at the rims,
// gently swelling and dimming along its length.
void draw_load_fill(cairo_t* cr, const Frame& f)
{
    // The pixels are written straight into the frame's target.
    cairo_surface_t* target = cairo_get_target(cr);
    Pixels px(target);
    for (int y = 0; y < f.h; ++y) {
        // The row's position down the frame, measured at the pixel's centre.
        const double v = (y + 0.5) / f.h;                   // 0 top .. 1 bottom
        // A bright core centred 38 % of the way down. Worked: with a height of 18, row 6 gives v
        // 0.361 and a core of about 0.99.
        const double core = std::exp(-std::pow((v - 0.38) / 0.22, 2));
        // The bottom fifth darkens fully and the top 15 % darkens at 0.7 strength.
        const double rim = smooth(0.8, 1.0, v) + smooth(0.15, 0.0, v) * 0.7;
        for (int x = 0; x < f.w; ++x) {
            // The position along the whole band, so adjacent frames' columns join without a seam.
            const double gx = f.index * f.w + x + 0.5;      // position along the whole band
            // Two layers of noise along the band give a slow swell and faster ripples.
            const double swell = value_noise(gx / 23.0, 0.5, 11) * 0.6 + value_noise(gx / 7.0, v * 3.0, 12) * 0.4;
            Rgb c = mix(mix(pal::ember, pal::amber, 0.55), mix(pal::gold_light, rgb(0xFFFBEA), 0.6), core * (0.75 + 0.35 * swell));
            c = mix(c, pal::gold_dark, rim * 0.8);
            c = scaled(c, 0.9 + 0.18 * swell);
            // Every pixel is written opaque.
            px.at(x, y) = pack(c, 1.0);
        }
    }
}

// The wand that rides on the filling's tip: its star sits in the middle of the
// picture, the handle reaches up to the right.
void draw_load_wand(cairo_t* cr, const Frame& f)
{
    // The star is centred in the frame.
    const double cx = f.w / 2.0, cy = f.h / 2.0;
    glow(cr, cx, cy, 26, mix(pal::gold_light, rgb(0xFFFFFF), 0.3), 0.65);
    // Shaft: dark wood with a gold band, ending at the upper right.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The handle's end is 24 px right and 25 px up from the star.
    const double ex = cx + 24, ey = cy - 25;
    drop_shadow(cr, f.w, f.h, [&](cairo_t* c) {
        cairo_move_to(c, cx + 4, cy - 4);
        cairo_line_to(c, ex, ey);
        cairo_set_line_width(c, 7);
        cairo_stroke_preserve(c);
        cairo_set_line_width(c, 1);
    }, 2, 3, 2, 0.4);
    // The shaft is stroked in ink at 8 px, then in wood at 4.5 px.
    cairo_move_to(cr, cx + 4, cy - 4);
    cairo_line_to(cr, ex, ey);
    set_colour(cr, pal::ink);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    cairo_move_to(cr, cx + 4, cy - 4);
    cairo_line_to(cr, ex, ey);
    Pattern wood(cairo_pattern_create_linear(cx, cy - 8, cx + 6, cy));
    add_stop(wood.get(), 0.0, mix(pal::heather, pal::amber, 0.3));
    add_stop(wood.get(), 1.0, mix(pal::ink, pal::heather, 0.4));
    set_colour(cr, mix(pal::ink, pal::heather, 0.5));
    cairo_set_line_width(cr, 4.5);
    cairo_stroke(cr);
    // A faint highlight runs along the shaft's upper side.
    cairo_move_to(cr, cx + 6, cy - 8);
    cairo_line_to(cr, ex - 2, ey + 1);
    set_colour(cr, mix(pal::heather, pal::mist, 0.5), 0.6);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // gold band near the handle
    cairo_move_to(cr, ex - 8, ey + 7);
    cairo_line_to(cr, ex - 5, ey + 4);
    set_colour(cr, pal::gold_light);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // The star.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -0.2);
    // A five-pointed star: outer points at 11 px and inner at 5 px, rotated -0.2 rad.
    for (int k = 0; k < 5; ++k) {
        const double a = -kPi / 2 + k * 2 * kPi / 5;
        const double b = a + kPi / 5;
        if (k == 0) cairo_move_to(cr, std::cos(a) * 11, std::sin(a) * 11);
        else cairo_line_to(cr, std::cos(a) * 11, std::sin(a) * 11);
        cairo_line_to(cr, std::cos(b) * 5, std::sin(b) * 5);
    }
    cairo_close_path(cr);
    cairo_restore(cr);
    Pattern star(cairo_pattern_create_radial(cx - 3, cy - 3, 1, cx, cy, 12));
    add_stop(star.get(), 0.0, rgb(0xFFFBEA));
    add_stop(star.get(), 0.6, pal::gold_light);
    add_stop(star.get(), 1.0, pal::gold);
    cairo_set_source(cr, star.get());
    cairo_fill_preserve(cr);
    set_colour(cr, pal::ink);
    cairo_set_line_width(cr, 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // motes trailing behind it
    const double motes[][3] = {{-14, 6, 1.8}, {-22, -3, 1.3}, {-9, 14, 1.1}, {-26, 9, 0.9}};
    for (const auto& m : motes) {
        glow(cr, cx + m[0], cy + m[1], m[2] * 4, pal::gold_light, 0.8);
        cairo_arc(cr, cx + m[0], cy + m[1], m[2], 0, 2 * kPi);
        set_colour(cr, rgb(0xFFFBEA), 0.9);
        cairo_fill(cr);
    }
}

// ---------------------------------------------------------------------------
// The studio page. The game lays the animated logo 79 px right of and 41 px above
// the screen's middle, so the lockup is centred on (421, 266) of each frame,
// which is the middle of the screen.

constexpr double kStudioCx = 421, kStudioCy = 266;
// The glass's centre sits 95 px above the lockup's middle, at row 171.
constexpr double kLanternY = kStudioCy - 95;  // the lantern's glass

void paint_studio_lantern(cairo_t* cr, double x, double y, double light)
{
    // The lantern: a tall storm lantern, larger and finer than the scenes' ones.
    const double s = 1.7;
    glow(cr, x, y, 170, mix(pal::amber, pal::ember, 0.3), 0.35 * light);
    glow(cr, x, y, 80, pal::amber, 0.45 * light);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s, s);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // hanger
    cairo_arc(cr, 0, -46, 7, kPi, 2 * kPi);
    ink_stroke(cr, 3.2, 0.95);
    // cap
    cairo_move_to(cr, -20, -26);
    cairo_curve_to(cr, -16, -36, -8, -40, 0, -41);
    cairo_curve_to(cr, 8, -40, 16, -36, 20, -26);
    cairo_close_path(cr);
    fill_lit(cr, -20, -41, 20, -26, mix(pal::gold_light, pal::gold, 0.3), pal::gold_dark);
    ink_stroke(cr, 2.6);
    // glass
    cairo_move_to(cr, -16, -26);
    cairo_curve_to(cr, -22, -10, -22, 10, -15, 24);
    cairo_line_to(cr, 15, 24);
    cairo_curve_to(cr, 22, 10, 22, -10, 16, -26);
    cairo_close_path(cr);
    Pattern g(cairo_pattern_create_radial(-3, 0, 1, 0, 0, 26));
    add_stop(g.get(), 0.0, mix(mix(pal::indigo, pal::stone, 0.3), rgb(0xFFF6D8), light));
    add_stop(g.get(), 0.45, mix(mix(pal::indigo, pal::stone, 0.2), pal::amber, light));
    add_stop(g.get(), 1.0, mix(pal::indigo, pal::ember, 0.75 * light));
    cairo_set_source(cr, g.get());
    cairo_fill_preserve(cr);
    ink_stroke(cr, 2.6);
    // flame
    if (light > 0.02) {
        const double fh = 6 + 12 * light;
        cairo_move_to(cr, 0, 10 - fh - 4);
        cairo_curve_to(cr, 5, 2 - fh * 0.3, 5, 8, 0, 11);
        cairo_curve_to(cr, -5, 8, -5, 2 - fh * 0.3, 0, 10 - fh - 4);
        set_colour(cr, mix(rgb(0xFFFBEA), pal::amber, 0.3), std::min(1.0, light * 2));
        cairo_fill(cr);
    }
    // frame bars
    for (double bx : {-9.0, 9.0}) {
        cairo_move_to(cr, bx * 1.2, -26);
        cairo_curve_to(cr, bx * 1.5, -8, bx * 1.5, 8, bx * 1.1, 24);
        ink_stroke(cr, 1.8, 0.9);
    }
    // base
    rounded_rect(cr, -19, 23, 38, 8, 3);
    fill_lit(cr, -19, 23, 19, 31, mix(pal::gold_light, pal::gold, 0.3), pal::gold_dark);
    ink_stroke(cr, 2.4);
    cairo_restore(cr);
}

void draw_studio_logo(cairo_t* cr, const Frame& f)
{
    // The frame's progress from 0 to 1.
    const double t = static_cast<double>(f.index) / std::max(1, f.count - 1);  // 0..1
    // A spark, then the flame takes, then its light spreads over the name.
    const double light = smooth(0.04, 0.42, t) * (0.92 + 0.08 * std::sin(t * 40.0) * (1 - smooth(0.7, 1.0, t)));
    // A spark glows only during the first quarter.
    const double spark = t < 0.25 ? std::sin(t / 0.25 * kPi) : 0.0;
    const double reach = smooth(0.22, 0.85, t);  // how far from the lantern the name is lit
    const Word& word = studio_word();
    // The name is 620 px wide.
    const double px_per_unit = 620.0 / word.width();
    // The baseline is 120 px below the lockup's middle.
    const double baseline = kStudioCy + 120;
    const double left = kStudioCx - word.width() * px_per_unit / 2;

    paint_studio_lantern(cr, kStudioCx, kLanternY, light);
    if (spark > 0) glow(cr, kStudioCx, kLanternY + 4, 40 * spark, rgb(0xFFFBEA), 0.9 * spark);

    cairo_save(cr);
    cairo_translate(cr, left, baseline);
    cairo_scale(cr, px_per_unit, -px_per_unit);
    const double unit = 1.0 / px_per_unit;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const double lx = left + word.centre(i) * px_per_unit;
        // A letter's distance from the lantern, in units of 330 px.
        const double dist = std::fabs(lx - kStudioCx) / 330.0;  // 0 under the lantern, ~1 at the ends
        // Letters light from the middle out. Worked: a letter 165 px from the middle, dist 0.5,
        // fades in as reach × 1.25 goes from 0.45 to 0.75, that is reach 0.36 to 0.6.
        const double a = smooth(dist - 0.05, dist + 0.25, reach * 1.25);
        if (a <= 0) continue;
        word.add(cr, i);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        set_colour(cr, pal::ink, a);
        cairo_set_line_width(cr, 6 * unit);
        cairo_stroke_preserve(cr);
        Pattern gold(cairo_pattern_create_linear(0, word.top(), 0, word.bottom()));
        add_stop(gold.get(), 0.0, mix(pal::gold_light, rgb(0xFFFFFF), 0.4), a);
        add_stop(gold.get(), 0.55, pal::gold_light, a);
        add_stop(gold.get(), 1.0, pal::gold, a);
        cairo_set_source(cr, gold.get());
        cairo_fill_preserve(cr);
        cairo_save(cr);
        cairo_clip_preserve(cr);
        cairo_translate(cr, 1.6 * unit, -2 * unit);
        set_colour(cr, rgb(0xFFF6D8), 0.7 * a);
        cairo_set_line_width(cr, 2.4 * unit);
        cairo_stroke(cr);
        cairo_restore(cr);
        cairo_new_path(cr);
    }
    cairo_restore(cr);
    // A fine gold rule under the name, drawn out from the middle.
    const double half = 300 * smooth(0.45, 0.95, t);
    if (half > 1) {
        cairo_move_to(cr, kStudioCx - half, baseline + 34);
        cairo_line_to(cr, kStudioCx + half, baseline + 34);
        set_colour(cr, pal::ink, 0.8);
        cairo_set_line_width(cr, 5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke_preserve(cr);
        set_colour(cr, pal::gold);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        for (int side = -1; side <= 1; side += 2) {
            cairo_arc(cr, kStudioCx + side * half, baseline + 34, 4.5, 0, 2 * kPi);
            set_colour(cr, pal::gold_light);
            cairo_fill_preserve(cr);
            set_colour(cr, pal::ink, 0.8);
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
        }
    }
}

// The studio page's backdrop: indigo night, warm where the lantern will hang.
void draw_studio_bg(cairo_t* cr, const Frame& f)
{
    Page page;
    cairo_surface_t* pg = page.get();
    // The lantern's row on screen: f.h / 2 - 41 - 266 + 171, which is 404 for a 1080 page.
    const double lx = f.w / 2.0, ly = f.h / 2.0 - 41 - 266 + kLanternY;  // the lantern on screen
    {
        Pixels px(pg);
        const Rgb deep = mix(pal::indigo, rgb(0x05060F), 0.45);
        const Rgb warm = mix(mix(pal::indigo, pal::heather, 0.45), pal::ember, 0.25);
        for (int y = 0; y < f.h; ++y) {
            std::uint32_t* row = px.row(y);
            for (int x = 0; x < f.w; ++x) {
                // The warm region is centred 120 px below the lantern, with radii 900 and 620.
                const double dx = (x - lx) / 900.0, dy = (y - ly - 120) / 620.0;
                const double near = std::exp(-(dx * dx + dy * dy) * 2.2);
                Rgb c = mix(deep, pal::indigo, 0.5 + 0.5 * (1 - y / static_cast<double>(f.h)) * 0.4);
                c = mix(c, warm, near * 0.75);
                const double n = cloud2(x, y, 300, 901, 1.4) - 0.5;
                c = scaled(c, 1.0 + n * 0.12 + (speck(x, y, 902) - 0.5) * 0.04);
                row[x] = pack(c, 1.0);
            }
        }
    }
    {
        Cairo c = page.cairo();
        // Soft out-of-focus lights drifting in the dark, like lanterns far off.
        Dice d(903);
        for (int i = 0; i < 26; ++i) {
            const double x = d.range(0, f.w), y = d.range(0, f.h);
            // No soft lights inside an ellipse of 420 px round the lantern, squashed 1.6 in
            // height.
            if (std::hypot(x - lx, (y - ly) * 1.6) < 420) continue;
            const double r = d.range(14, 48);
            const Rgb col = d.next() < 0.6 ? mix(pal::amber, pal::ember, 0.3) : mix(pal::mist, pal::heather, 0.4);
            Pattern p(cairo_pattern_create_radial(x, y, 0, x, y, r));
            add_stop(p.get(), 0.0, col, 0.12);
            add_stop(p.get(), 0.8, col, 0.08);
            add_stop(p.get(), 1.0, col, 0.0);
            cairo_set_source(c.get(), p.get());
            cairo_arc(c.get(), x, y, r, 0, 2 * kPi);
            cairo_fill(c.get());
        }
        glow(c.get(), lx, ly, 520, mix(pal::amber, pal::ember, 0.4), 0.12);
    }
    // Only vignette and grain here; the backdrop has no calmed middle.
    finish_page(pg, 0.55, 0.04, 904);
    paint_surface(cr, pg, 0, 0);
}

// ---------------------------------------------------------------------------
// The title page: the lost book lies open on a stone in the heather, its pages
// streaming up into the dusk towards the castle; the name stands in the sky.

void draw_title_page(cairo_t* cr, const Frame&)
{
    Page page;
    cairo_surface_t* pg = page.get();
    paint_dusk_sky(pg, {.horizon = 640, .glow_x = 520, .warmth = 1.0, .cloud_cover = 0.38, .stars = 300, .seed = 1001});
    paint_moon(page, 1500, 190, 70, 0.0, 1002);
    const Hill range_hills[] = {{200, 420, 60}, {800, 380, 40}, {1400, 420, 70}};
    paint_land(pg, make_skyline(620, range_hills, 16, 200, 1003), far_range_land(1004));
    const Hill last_hills[] = {{1540, 300, 120}};
    const Skyline last = make_skyline(650, last_hills, 6, 150, 1005, 0.6);
    paint_land(pg, last, far_hill_land(1006));
    {
        Cairo c = page.cairo();
        paint_castle(c.get(), 1540, last[1540] + 12, 0.45, mix(mix(pal::indigo, pal::heather, 0.5), pal::mist, 0.3),
                     mix(pal::mist, pal::heather, 0.3), 1.0, 1007);
    }
    paint_mist(pg, {620, 740, mix(pal::mist, pal::heather, 0.3), 0.5, 360, 4.0, 0.6, 1008});
    const Hill moor_hills[] = {{400, 600, 60}, {1300, 700, 30}};
    const Skyline moor = make_skyline(730, moor_hills, 8, 170, 1009, 1.2);
    paint_land(pg, moor, moor_land(1010, 0.12));
    brush_land(pg, moor, 0, kPageW, 1080, moor_brush(1600), 1011);
    {
        Cairo c = page.cairo();
        StoneStyle st;
        st.haze = 0.3;
        st.haze_c = kHaze;
        const double sx[] = {260, 330, 410, 480};
        for (int i = 0; i < 4; ++i) paint_standing_stone(c.get(), sx[i], moor[static_cast<std::size_t>(sx[i])] + 12, 26, 56 + (i % 2) * 12, 0.02, 1012 + i, st);
    }
    paint_mist(pg, {700, 900, mix(pal::mist, pal::heather, 0.35), 0.35, 380, 3.5, 0.55, 1016});
    const Hill near_hills[] = {{960, 900, 120}, {0, 500, 200}, {1920, 500, 200}};
    const Skyline near = make_skyline(1020, near_hills, 10, 140, 1017, 2.5);
    paint_land(pg, near, near_land(1018));
    brush_land(pg, near, 0, kPageW, 1080, near_brush(900), 1019);
    {
        Cairo c = page.cairo();
        // The stone the book lies on.
        {
            // The rock has its own sprite for texture.
            Sprite rs(730, 890, 480, 170);
            cairo_t* r = rs.cr();
            const Pt rock[] = {{760, 1000}, {790, 930}, {900, 905}, {1040, 905}, {1150, 930}, {1180, 1000}};
            cairo_move_to(r, 740, 1050);
            smooth_open(r, rock, false);
            cairo_line_to(r, 1200, 1050);
            cairo_close_path(r);
            fill_lit(r, 760, 900, 1180, 1040, mix(pal::stone, pal::amber, 0.25), mix(pal::stone, pal::indigo, 0.75), true);
            cairo_save(r);
            cairo_clip_preserve(r);
            shade(r, 1100, 1010, 160, 60, mix(pal::indigo, rgb(0), 0.3), 0.5);
            shade(r, 850, 950, 90, 25, mix(pal::moor, pal::indigo, 0.3), 0.6);
            shade(r, 1080, 945, 70, 20, mix(pal::moor, pal::indigo, 0.3), 0.5);
            cairo_restore(r);
            ink_stroke(r, 3);
            rs.texture(0.3, 14, 1060, 0.6);
            rs.draw(c.get());
        }
        // Pages streaming from the book up and away to the right.
        Dice d(1020);
        for (int i = 0; i < 16; ++i) {
            // Sixteen pages are spread along a curve from the book: each moves up to 640 px right
            // and 560 px up with a sway, and shrinks from 44 to 22.
            const double t = (i + d.next() * 0.5) / 16.0;
            const double x = 960 + t * 640 + std::sin(t * 7) * 90;
            const double y = 860 - t * 560 - std::sin(t * 3.5) * 60;
            paint_page(c.get(), x, y, 44 - t * 22, d.range(-0.8, 0.8), d.range(-0.6, 0.6), 1030 + i, 1.0);
        }
        // The book itself, big and glowing, with the moon on its pages.
        LogoState st;
        st.letter.assign(title_word().size(), 0.0);
        st.book = 1.0;
        st.flourish = 0.0;
        cairo_save(c.get());
        // The book is drawn at 2.4 times its size, scaled about (960, 905).
        cairo_translate(c.get(), 960, 905);
        cairo_scale(c.get(), 2.4, 2.4);
        cairo_translate(c.get(), -960, -905);
        // The logo's centre is set 34 + 46 px above 905, so its book lands exactly at 905.
        draw_logo(c.get(), 960, 905 - 34 - 46, 1.0, st);
        cairo_restore(c.get());
        paint_heather(c.get(), near, 0, 700, 1100, 70, 42, 1050);
        paint_heather(c.get(), near, 1240, 1920, 1100, 70, 42, 1051);
        paint_fireflies(c.get(), 30, 100, 500, 1820, 1040, 1052);
    }
    // Vignette and grain are laid before the name, so the name stays crisp and bright.
    finish_page(pg, 0.42, 0.05, 1053);
    // The name, big, in the sky.
    {
        Cairo c = page.cairo();
        LogoState st;
        st.letter.assign(title_word().size(), 1.0);
        st.book = 0;
        st.flourish = 1;
        // The full name with no book, so the star joins the scrolls.
        draw_logo(c.get(), 960, 330, 2.05, st);
    }
    paint_surface(cr, pg, 0, 0);
}

}  // namespace

ProcGroup scene_pictures()
{
    // The list of outputs, each with its size, draw function, and frame count where there is one.
    // Worked: the fill's 189 frames of 2 px make 378 px, the trough from 18 to 396.
    return {__FILE__,
            {
                {.output = "bg/bg0/bg.jpg", .w = kPageW, .h = kPageH, .draw = draw_bg_moor_edge},
                {.output = "bg/bg1/bg.jpg", .w = kPageW, .h = kPageH, .draw = draw_bg_stones},
                {.output = "bg/bg2/bg.jpg", .w = kPageW, .h = kPageH, .draw = draw_bg_river},
                {.output = "bg/bg3/bg.jpg", .w = kPageW, .h = kPageH, .draw = draw_bg_village},
                {.output = "bg/bg4/bg.jpg", .w = kPageW, .h = kPageH, .draw = draw_bg_hut},
                {.output = "bg/bg5/bg.jpg", .w = kPageW, .h = kPageH, .draw = draw_bg_moon_road},
                {.output = "bg/bg6/bg.jpg", .w = kPageW, .h = kPageH, .draw = draw_bg_glen},
                {.output = "bg/bg7/bg.jpg", .w = kPageW, .h = kPageH, .draw = draw_bg_tower},
                {.output = "bg/bg8/bg.jpg", .w = kPageW, .h = kPageH, .draw = draw_bg_crossroads},
                {.output = "bg/bg9/bg.jpg", .w = kPageW, .h = kPageH, .draw = draw_bg_wisp_marsh},
                {.output = "bg/bg10/bg.jpg", .w = kPageW, .h = kPageH, .draw = draw_bg_glen_heart},
                {.output = "bg/bg11/bg.jpg", .w = kPageW, .h = kPageH, .draw = draw_bg_high_moor},
                {.output = "bg/bg12/bg.jpg", .w = kPageW, .h = kPageH, .draw = draw_bg_library},
                {.output = "bg/bg13/bg.jpg", .w = kPageW, .h = kPageH, .draw = draw_bg_tower_top},
                {.output = "bg/bg14/bg.jpg", .w = kPageW, .h = kPageH, .draw = draw_bg_castle_road},
                {.output = "bg/bg15/bg.jpg", .w = kPageW, .h = kPageH, .draw = draw_bg_castle_hill},
                {.output = "bg/menubg.jpg", .w = kPageW, .h = kPageH, .draw = draw_menu_bg},
                {.output = "loadscreen/logo.png", .w = 630, .h = 220, .draw = draw_game_logo, .frames = 40, .cols = 8},
                {.output = "loadscreen/loadbar.png", .w = 420, .h = 60, .draw = draw_load_bar},
                {.output = "loadscreen/loadfill.png", .w = 2, .h = 18, .draw = draw_load_fill, .frames = 189},
                {.output = "loadscreen/hand.png", .w = 60, .h = 60, .draw = draw_load_wand},
                {.output = "branding/vopapublish/bg.jpg", .w = kPageW, .h = kPageH, .draw = draw_studio_bg},
                {.output = "branding/vopapublish/logo.png", .w = 1000, .h = 450, .draw = draw_studio_logo, .frames = 56, .cols = 8},
                {.output = "branding/title.jpg", .w = kPageW, .h = kPageH, .draw = draw_title_page},
            }};
}

}  // namespace bake
