// Painting pixel by pixel, for the pictures that are light and glass more than line: a colour of
// straight alpha per pixel from a function, laid into the frame; and the small numbers and
// colour helpers such pictures share (the match-3 board, the fairies' orders).
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "image.h"
#include "paint.h"
#include "scene_noise.h"   // clamp01, smooth

namespace bake {

// A palette colour pushed to full brightness (its largest channel at 1), then lightened towards
// white: the palette's hue as a lit gem shows it.
constexpr Rgb bright(Rgb c, double white = 0.0) {
    const double m = std::max({c.r, c.g, c.b, 1e-6});
    return mix(Rgb{c.r / m, c.g / m, c.b / m}, Rgb{1, 1, 1}, white);
}

// Strokes the current path in ink, with round joins and caps.
void ink_stroke(cairo_t* cr, double width, double alpha = 1.0);

// Straight-alpha colour of one pixel.
struct Px {
    double r = 0, g = 0, b = 0, a = 0;
};
// `top` laid over `under`, both straight alpha.
Px over(Px top, Px under);
std::uint32_t premultiplied(const Px& p);

// Paints f(x, y) -> Px over every pixel of the w x h frame.
template <typename F>
void field(cairo_t* cr, int w, int h, F&& f) {
    Surface s = make_surface(w, h);
    cairo_surface_flush(s.get());
    std::uint8_t* data = cairo_image_surface_get_data(s.get());
    const int stride = cairo_image_surface_get_stride(s.get());
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) row[x] = premultiplied(f(x + 0.5, y + 0.5));
    }
    cairo_surface_mark_dirty(s.get());
    cairo_save(cr);
    cairo_set_source_surface(cr, s.get(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace bake
