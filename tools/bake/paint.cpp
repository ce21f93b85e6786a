#include "paint.h"
#include "image.h"
#include "procedural.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace bake {

std::vector<std::string_view> shared_paint_sources()
{
    // paint.h's own __FILE__ is not visible here; it sits beside this file.
    static const std::string header = [] {
        std::string here = __FILE__;
        return here.substr(0, here.size() - 3) + "h";  // paint.cpp -> paint.h
    }();
    return {__FILE__, header};
}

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
    const double r = std::min({radius, w / 2, h / 2});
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
    tmp.assign(static_cast<std::size_t>(n) * 4, 0);
    const std::uint32_t div = static_cast<std::uint32_t>(2 * radius + 1);
    for (int c = 0; c < 4; ++c) {
        std::uint32_t sum = 0;
        for (int i = 0; i <= radius && i < n; ++i) sum += base[i * step + c];
        for (int i = 0; i < n; ++i) {
            tmp[static_cast<std::size_t>(i) * 4 + c] = (sum + div / 2) / div;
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
    return (h >> 8) * (1.0 / 16777216.0);
}

}  // namespace

void blur(cairo_surface_t* surface, int radius)
{
    if (radius <= 0) return;
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::uint8_t* data = cairo_image_surface_get_data(surface);
    std::vector<std::uint32_t> tmp;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) box_line(data + static_cast<std::ptrdiff_t>(y) * stride, w, 4, radius, tmp);
        for (int x = 0; x < w; ++x) box_line(data + static_cast<std::ptrdiff_t>(x) * 4, h, stride, radius, tmp);
    }
    cairo_surface_mark_dirty(surface);
}

void drop_shadow(cairo_t* cr, int w, int h, const PathFn& shape, double dx, double dy, int radius, double opacity)
{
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

double value_noise(double x, double y, std::uint32_t seed)
{
    const double fx = std::floor(x), fy = std::floor(y);
    const auto ix = static_cast<std::int32_t>(fx), iy = static_cast<std::int32_t>(fy);
    double tx = x - fx, ty = y - fy;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const double a = unit(hash3(ix, iy, seed)), b = unit(hash3(ix + 1, iy, seed));
    const double c = unit(hash3(ix, iy + 1, seed)), d = unit(hash3(ix + 1, iy + 1, seed));
    const double top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

double fractal_noise(double x, double y, double scale, int octaves, std::uint32_t seed)
{
    double sum = 0, amp = 1, norm = 0, f = 1.0 / scale;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * value_noise(x * f, y * f, seed + static_cast<std::uint32_t>(o) * 101u);
        norm += amp;
        amp *= 0.5;
        f *= 2.0;
    }
    return sum / norm;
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
            const double v = std::clamp((cloud * 1.6 + tooth * 0.55) * strength, -1.0, 1.0);
            const double a = std::abs(v);
            const auto A = static_cast<std::uint32_t>(std::lround(a * 255));
            std::uint32_t r, g, b;
            if (v >= 0) {
                r = g = b = A;  // premultiplied white
            } else {
                r = static_cast<std::uint32_t>(std::lround(dark.r * A));
                g = static_cast<std::uint32_t>(std::lround(dark.g * A));
                b = static_cast<std::uint32_t>(std::lround(dark.b * A));
            }
            row[x] = (A << 24) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(tex.get());
    cairo_save(cr);
    cairo_set_source_surface(cr, tex.get(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace bake
