/*
 * Implements the painting helpers: colour and gradient setters, path shapes, a blur, shadows,
 * noise and grain. Shadows all follow one route: a shape or layer is turned into black coverage on
 * a clear surface, `blur` softens that surface in place, and the result is painted at an opacity
 * under or over the art. Noise runs from `hash3` through `unit` into `value_noise` and
 * `fractal_noise`, and `grain` writes those values straight into the pixels of a texture.
 * `clip_to` saves the context and leaves the restore to its caller; `grain_in`, `inner_shadow` and
 * `star_facets` each pair it with their own `cairo_restore`.
 */
#include "paint.h"
#include "image.h"
#include "procedural.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace bake {

void set_colour(cairo_t* cr, Rgb c, double alpha)
{
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void add_stop(cairo_pattern_t* p, double offset, Rgb c, double alpha)
{
    cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, alpha);
}

void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double radius)
{
    // The radius is clamped to half the shorter side so the corner arcs never overlap; w 10, h 40,
    // radius 8 gives r 5, which turns the short ends into semicircles.
    const double r = std::min({radius, w / 2, h / 2});
    // A new sub-path lets a rounded rect join a path already being built without a line from the
    // current point.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

namespace {

// One box pass along a line of `n` pixels `step` apart, 4 channels each; outside
// the picture counts as clear.
void box_line(std::uint8_t* base, int n, std::ptrdiff_t step, int radius, std::vector<std::uint32_t>& tmp)
{
    // Results go to `tmp` so that the running sum keeps reading unblurred values from `base`
    // during the sweep.
    tmp.assign(static_cast<std::size_t>(n) * 4, 0);
    const std::uint32_t div = static_cast<std::uint32_t>(2 * radius + 1);
    for (int c = 0; c < 4; ++c) {
        std::uint32_t sum = 0;
        // The window for pixel 0 covers pixels 0..radius, and the part before the line adds
        // nothing, yet the divisor stays 2r+1, so edges fade towards clear: radius 1 over 90,90,90
        // gives (180+1)/3 = 60 at the ends.
        for (int i = 0; i <= radius && i < n; ++i) sum += base[i * step + c];
        for (int i = 0; i < n; ++i) {
            // Adding div/2 rounds to the nearest value instead of truncating.
            tmp[static_cast<std::size_t>(i) * 4 + c] = (sum + div / 2) / div;
            // The window slides one pixel: the pixel entering on the right is added and the one
            // leaving on the left is dropped.
            const int add = i + radius + 1, sub = i - radius;
            if (add < n) sum += base[add * step + c];
            if (sub >= 0) sum -= base[sub * step + c];
        }
    }
    for (int i = 0; i < n; ++i)
        for (int c = 0; c < 4; ++c) base[i * step + c] = static_cast<std::uint8_t>(tmp[static_cast<std::size_t>(i) * 4 + c]);
}

std::uint32_t hash3(std::int32_t x, std::int32_t y, std::uint32_t seed)
{
    // Seed and coordinates are multiplied in and then scrambled by shifts and multiplies, so
    // neighbouring cells get unrelated values and the same input always gives the same hash.
    std::uint32_t h = seed * 0x9E3779B1u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA77u;
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

double unit(std::uint32_t h)
{
    // The top 24 bits are scaled by 2^-24, giving a value in [0, 1) that never reaches 1.
    return (h >> 8) * (1.0 / 16777216.0);
}

}  // namespace

void blur(cairo_surface_t* surface, int radius)
{
    // A radius of zero or less leaves the surface untouched.
    if (radius <= 0) return;
    // The flush comes before the raw bytes are read, and `mark_dirty` comes after they are
    // written, so cairo never works on stale pixels.
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::uint8_t* data = cairo_image_surface_get_data(surface);
    std::vector<std::uint32_t> tmp;
    // Three passes of a box blur, rows and then columns, approach a Gaussian. Row lines step 4
    // bytes and column lines step one stride, which assumes 4-byte pixels.
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) box_line(data + static_cast<std::ptrdiff_t>(y) * stride, w, 4, radius, tmp);
        for (int x = 0; x < w; ++x) box_line(data + static_cast<std::ptrdiff_t>(x) * 4, h, stride, radius, tmp);
    }
    cairo_surface_mark_dirty(surface);
}

void drop_shadow(cairo_t* cr, int w, int h, const PathFn& shape, double dx, double dy, int radius, double opacity)
{
    // The shape is filled black at offset (dx, dy) on a layer the size of the picture, then
    // blurred and painted at (0, 0) with `opacity`.
    Surface mask = make_surface(w, h, true);
    {
        Cairo m = make_cairo(mask.get());
        cairo_translate(m.get(), dx, dy);
        shape(m.get());
        cairo_set_source_rgb(m.get(), 0, 0, 0);
        cairo_fill(m.get());
    }
    blur(mask.get(), radius);
    cairo_save(cr);
    cairo_set_source_surface(cr, mask.get(), 0, 0);
    cairo_paint_with_alpha(cr, opacity);
    cairo_restore(cr);
}

void with_shadow(cairo_t* cr, const Frame& f, double dx, double dy, int radius, double opacity,
                 const std::function<void(cairo_t*)>& paint)
{
    Surface art = make_surface(f.w, f.h);
    {
        Cairo c = make_cairo(art.get());
        paint(c.get());
    }
    // The shade takes the art's own alpha, offset by (dx, dy), as a mask over solid black, so
    // half-clear parts of the art cast a fainter shadow.
    Surface shade = make_surface(f.w, f.h);
    {
        Cairo c = make_cairo(shade.get());
        cairo_set_source_rgba(c.get(), 0, 0, 0, 1);
        cairo_mask_surface(c.get(), art.get(), dx, dy);
    }
    blur(shade.get(), radius);
    // The shadow is painted first and the art over it. Save and restore return the caller's source
    // to it.
    cairo_save(cr);
    cairo_set_source_surface(cr, shade.get(), 0, 0);
    cairo_paint_with_alpha(cr, opacity);
    cairo_set_source_surface(cr, art.get(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

double value_noise(double x, double y, std::uint32_t seed)
{
    // `floor` rather than truncation, so negative coordinates still pick the cell below and to the
    // left.
    const double fx = std::floor(x), fy = std::floor(y);
    const auto ix = static_cast<std::int32_t>(fx), iy = static_cast<std::int32_t>(fy);
    double tx = x - fx, ty = y - fy;
    // Smoothstep 3t^2 - 2t^3 flattens the slope at cell edges: t 0.5 stays 0.5, t 0.25 becomes
    // 0.15625.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const double a = unit(hash3(ix, iy, seed)), b = unit(hash3(ix + 1, iy, seed));
    const double c = unit(hash3(ix, iy + 1, seed)), d = unit(hash3(ix + 1, iy + 1, seed));
    const double top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

double fractal_noise(double x, double y, double scale, int octaves, std::uint32_t seed)
{
    // With f = 1/scale the grid is `scale` px wide. Each octave halves the amplitude and doubles
    // the frequency, and dividing by `norm` (1.875 for 4 octaves) keeps the result within [0, 1].
    double sum = 0, amp = 1, norm = 0, f = 1.0 / scale;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * value_noise(x * f, y * f, seed + static_cast<std::uint32_t>(o) * 101u);
        norm += amp;
        amp *= 0.5;
        f *= 2.0;
    }
    return sum / norm;
}

double xorshift_next(std::uint32_t& s)
{
    // Xorshift with shifts 13, 17 and 5. A state of zero stays zero and yields 0 every time.
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return (s >> 8) * (1.0 / 16777216.0);
}

void grain(cairo_t* cr, int w, int h, double strength, double scale, std::uint32_t seed)
{
    Surface tex = make_surface(w, h, true);
    cairo_surface_flush(tex.get());
    std::uint8_t* data = cairo_image_surface_get_data(tex.get());
    const int stride = cairo_image_surface_get_stride(tex.get());
    const Rgb dark = pal::ink;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            // Cloudy blotches plus a fine tooth, like laid paper.
            const double cloud = fractal_noise(x, y, scale, 4, seed) - 0.5;
            const double tooth = unit(hash3(x, y, seed ^ 0xA5A5u)) - 0.5;
            // The sign of `v` chooses white or ink, and its size sets the alpha; the clamp keeps
            // alpha at 255 or less.
            const double v = std::clamp((cloud * 1.6 + tooth * 0.55) * strength, -1.0, 1.0);
            const double a = std::abs(v);
            const auto A = static_cast<std::uint32_t>(std::lround(a * 255));
            std::uint32_t r, g, b;
            if (v >= 0) {
                // The pixels are premultiplied: for white, each colour channel equals the alpha.
                r = g = b = A;  // premultiplied white
            } else {
                r = static_cast<std::uint32_t>(std::lround(dark.r * A));
                g = static_cast<std::uint32_t>(std::lround(dark.g * A));
                b = static_cast<std::uint32_t>(std::lround(dark.b * A));
            }
            // Packed as one native-endian ARGB32 word, alpha in the top byte, as cairo's image
            // format lays it out.
            row[x] = (A << 24) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(tex.get());
    cairo_save(cr);
    // The texture starts at the current user origin; `grain_in` translates to the clip box corner
    // first.
    cairo_set_source_surface(cr, tex.get(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

// ---------------------------------------------------------------------------
// Small shapes and ornaments.

void circle(cairo_t* cr, double x, double y, double r)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void fill_with(cairo_t* cr, const PathFn& shape, cairo_pattern_t* source)
{
    // `cairo_new_path` drops any pending path so that only `shape` is filled.
    cairo_new_path(cr);
    shape(cr);
    cairo_set_source(cr, source);
    cairo_fill(cr);
}

void clip_to(cairo_t* cr, const PathFn& shape)
{
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    cairo_clip(cr);
}

void grain_in(cairo_t* cr, const Frame& f, const PathFn& shape, double strength, double scale, std::uint32_t seed,
              int margin)
{
    clip_to(cr, shape);
    double x0, y0, x1, y1;
    // The box of the clip is found in user space and floored to whole pixels, so the texture
    // covers only the shape's area.
    cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
    x0 = std::floor(x0);
    y0 = std::floor(y0);
    cairo_translate(cr, x0, y0);
    // Each side is capped at the frame's size; `margin` grows the texture right and down only.
    grain(cr, std::min(f.w, static_cast<int>(std::ceil(x1 - x0)) + margin),
          std::min(f.h, static_cast<int>(std::ceil(y1 - y0)) + margin), strength, scale, seed);
    // This restore pairs with `clip_to`'s save, undoing both the clip and the translate.
    cairo_restore(cr);
}

void hole_shadow(cairo_t* cr, int w, int h, const PathFn& hole, int margin, double dx, double dy, int radius,
                 double opacity)
{
    drop_shadow(
        cr, w, h,
        [&](cairo_t* c) {
            // Under even-odd, the big rectangle with the hole inside it covers everything except
            // the hole. The margin pushes its edges past the picture so the blur does not fade in
            // clear from outside.
            cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_rectangle(c, -margin, -margin, w + 2 * margin, h + 2 * margin);
            hole(c);
        },
        dx, dy, radius, opacity);
}

void inner_shadow(cairo_t* cr, const Frame& f, const PathFn& hole, double opacity, int radius)
{
    clip_to(cr, hole);
    // Offset 2, 3 throws the surrounding darkness down and right, so inside the hole it lies along
    // the top and left edges.
    hole_shadow(cr, f.w, f.h, hole, 50, 2, 3, radius, opacity);
    cairo_restore(cr);
}

void stud_dome(cairo_t* cr, double x, double y, double r)
{
    // A darker disc slightly larger than the dome, shifted down and right, serves as its shadow.
    circle(cr, x + r * 0.2, y + r * 0.3, r * 1.05);
    set_colour(cr, rgb(0x000000), 0.3);
    cairo_fill(cr);
    Pattern dome(cairo_pattern_create_radial(x - r * 0.35, y - r * 0.35, r * 0.05, x, y, r));
    add_stop(dome.get(), 0.0, rgb(0xFFF4C8));
    add_stop(dome.get(), 0.45, pal::gold_light);
    add_stop(dome.get(), 1.0, pal::gold_dark);
    circle(cr, x, y, r);
    cairo_set_source(cr, dome.get());
    // `fill_preserve` keeps the dome's circle as the current path for the caller's edge.
    cairo_fill_preserve(cr);
}

void star_path(cairo_t* cr, double cx, double cy, double r, double pinch)
{
    cairo_new_sub_path(cr);
    // Ten vertices 36° apart, starting straight up, alternate between the outer radius and `r *
    // pinch`.
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rr = (i % 2 == 0) ? r : r * pinch;
        const double x = cx + rr * std::cos(a), y = cy + rr * std::sin(a);
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void fill_star_gold(cairo_t* cr, const PathFn& shape, double cx, double cy, double r)
{
    Pattern gold(cairo_pattern_create_linear(cx - r, cy - r, cx + r * 0.6, cy + r));
    add_stop(gold.get(), 0.0, rgb(0xFFF1B8));
    add_stop(gold.get(), 0.4, pal::amber);
    add_stop(gold.get(), 1.0, mix(pal::gold, pal::ember, 0.45));
    fill_with(cr, shape, gold.get());
}

void star_facets(cairo_t* cr, const PathFn& shape, double cx, double cy, double r)
{
    clip_to(cr, shape);
    for (int i = 0; i < 5; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / 5;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        // Each facet is a triangle from the centre to a point's tip and to a spot at half radius
        // 36° before it, so the facet lies beside the point's inner vertex.
        cairo_line_to(cr, cx + r * std::cos(a - M_PI / 5) * 0.5, cy + r * std::sin(a - M_PI / 5) * 0.5);
        cairo_close_path(cr);
    }
    set_colour(cr, rgb(0xFFFFFF), 0.25);
    cairo_fill(cr);
    cairo_restore(cr);
}

void glint_path(cairo_t* cr, double x, double y, double v, double hz, double waist, double bend)
{
    // Four cubic curves run top, right, bottom, left and back to top; their control points sit
    // `waist` from the centre, skewed by `bend`.
    cairo_move_to(cr, x, y - v);
    cairo_curve_to(cr, x + waist * bend, y - waist, x + waist, y - waist * bend, x + hz, y);
    cairo_curve_to(cr, x + waist, y + waist * bend, x + waist * bend, y + waist, x, y + v);
    cairo_curve_to(cr, x - waist * bend, y + waist, x - waist, y + waist * bend, x - hz, y);
    cairo_curve_to(cr, x - waist, y - waist * bend, x - waist * bend, y - waist, x, y - v);
    cairo_close_path(cr);
}

void twinkle(cairo_t* cr, double x, double y, double r, double alpha)
{
    Pattern halo(cairo_pattern_create_radial(x, y, 0, x, y, r * 1.3));
    add_stop(halo.get(), 0.0, pal::amber, 0.55 * alpha);
    add_stop(halo.get(), 1.0, pal::amber, 0.0);
    cairo_set_source(cr, halo.get());
    circle(cr, x, y, r * 1.3);
    cairo_fill(cr);
    glint_path(cr, x, y, r, r, r * 0.22, 0.3);
    set_colour(cr, mix(pal::amber, rgb(0xFFFFFF), 0.65), alpha);
    cairo_fill(cr);
}

void add_disc(cairo_t* cr, cairo_pattern_t* source, double x, double y, double r)
{
    cairo_save(cr);
    // The ADD operator sums colour onto what is there, so overlapping discs only brighten. The
    // restore brings back the caller's operator.
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_set_source(cr, source);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_restore(cr);
}

void soft_glow(cairo_t* cr, double x, double y, double r, Rgb c, double a, Falloff fall)
{
    Pattern p(cairo_pattern_create_radial(x, y, 0, x, y, r));
    add_stop(p.get(), 0.0, c, a);
    add_stop(p.get(), fall.t1, c, a * fall.k1);
    add_stop(p.get(), fall.t2, c, a * fall.k2);
    add_stop(p.get(), 1.0, c, 0.0);
    add_disc(cr, p.get(), x, y, r);
}

void smooth_closed(cairo_t* cr, std::span<const Pt> p, double tension)
{
    const int n = static_cast<int>(p.size());
    // Fewer than three points draw nothing.
    if (n < 3) return;
    // Dividing the tension by 6 turns Catmull-Rom into Béziers: each control point lies a sixth of
    // the neighbours' chord beyond its end point.
    const double k = tension / 6.0;
    cairo_move_to(cr, p[0].x, p[0].y);
    for (int i = 0; i < n; ++i) {
        // Indices wrap modulo n, so the last segment runs from p[n-1] back to p[0] and the curve
        // closes smoothly.
        const Pt& p0 = p[(i + n - 1) % n];
        const Pt& p1 = p[i];
        const Pt& p2 = p[(i + 1) % n];
        const Pt& p3 = p[(i + 2) % n];
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) * k, p1.y + (p2.y - p0.y) * k, p2.x - (p3.x - p1.x) * k,
                       p2.y - (p3.y - p1.y) * k, p2.x, p2.y);
    }
    cairo_close_path(cr);
}

}  // namespace bake
