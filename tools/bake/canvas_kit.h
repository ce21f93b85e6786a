// The canvas kit of the painted rooms and scenes (the hidden-object scenes, the adventure
// rooms, the story scenes): scoped access to a surface's pixels, laying one surface onto
// another, a straight gradient fill, an ink outline, a soft glow and shade, and integer
// hashes for the pixel-by-pixel parts. Recipes that paint with it include this header, so
// editing it rebakes only them.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>

#include "paint.h"
#include "scene_noise.h"  // mix_bits

namespace bake {

// ---------------------------------------------------------------------------
// Pixels.

// Scoped access to the premultiplied ARGB pixels of an image surface; cairo must not draw
// on it meanwhile (the surface is flushed on the way in and marked dirty on the way out).
class Pixels {
public:
    explicit Pixels(cairo_surface_t* s);
    ~Pixels();
    Pixels(const Pixels&) = delete;
    Pixels& operator=(const Pixels&) = delete;

    int w() const { return w_; }
    int h() const { return h_; }
    std::uint32_t* row(int y) {
        return reinterpret_cast<std::uint32_t*>(data_ + static_cast<std::ptrdiff_t>(y) * stride_);
    }
    std::uint32_t& at(int x, int y) { return row(y)[x]; }
    // The alpha of a pixel, 0..1; 0 outside the surface.
    double alpha(int x, int y) {
        if (x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
        return (row(y)[x] >> 24) / 255.0;
    }

private:
    cairo_surface_t* s_;
    unsigned char* data_ = nullptr;
    int stride_ = 0, w_ = 0, h_ = 0;
};

// Integer hashes of a cell (x, y) and a seed: 32 bits, and the same as a number in [0, 1).
inline std::uint32_t hash2(int x, int y, std::uint32_t seed) {
    return mix_bits(static_cast<std::uint32_t>(x) * 0x8DA6B343u ^ static_cast<std::uint32_t>(y) * 0xD8163841u ^
                    seed * 0xCB1AB31Fu);
}
// The top 24 bits of a hash as a number in [0, 1).
inline double unit_of(std::uint32_t h) { return (h >> 8) * (1.0 / 16777216.0); }
inline double hash01(int x, int y, std::uint32_t seed) { return unit_of(hash2(x, y, seed)); }

// ---------------------------------------------------------------------------
// Painting.

// Paints surface `s` with its (0, 0) at (x, y), at `alpha`.
void paint_surface(cairo_t* cr, cairo_surface_t* s, double x = 0, double y = 0, double alpha = 1.0);

// `shape` filled with a straight gradient from `a` at p0 to `b` at p1.
void graded(cairo_t* cr, const PathFn& shape, Pt p0, Rgb a, Pt p1, Rgb b, double alpha = 1.0);

// The ink edge round `shape`, `w` px wide, round joins and caps.
void outline(cairo_t* cr, const PathFn& shape, double w, double alpha = 1.0);

// A fill of the current path lit from the upper left: `light` at (x0, y0), `dark` at
// (x1, y1). The path is kept unless `preserve` is false.
void fill_lit(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb light, Rgb dark, bool preserve = true);

// A soft round glow of `c` added onto what is there (light, not paint), `strength` at its
// heart.
void glow(cairo_t* cr, double x, double y, double r, Rgb c, double strength);

// A soft oval shade of `c` laid over what is there, `strength` at its middle.
void shade(cairo_t* cr, double x, double y, double rx, double ry, Rgb c, double strength);

}  // namespace bake
