// Painting helpers for pictures drawn in code: the palette, soft shadows, grain.
//
// Everything here is deterministic: noise comes from integer hashes, never from a
// random generator, so the same code always paints the same pixels.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

namespace bake {

struct Frame;

struct Rgb {
    double r = 0, g = 0, b = 0;
};

constexpr Rgb rgb(std::uint32_t hex)
{
    return {((hex >> 16) & 255) / 255.0, ((hex >> 8) & 255) / 255.0, (hex & 255) / 255.0};
}

constexpr Rgb mix(Rgb a, Rgb b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// The game's palette; tints and shades of these are fine, other colours are not.
namespace pal {
inline constexpr Rgb indigo = rgb(0x1B1F3B);
inline constexpr Rgb teal = rgb(0x12403C);
inline constexpr Rgb moor = rgb(0x3E6B48);
inline constexpr Rgb heather = rgb(0x6B4C7A);
inline constexpr Rgb stone = rgb(0x7D7F86);
inline constexpr Rgb mist = rgb(0xC9D6DF);
inline constexpr Rgb amber = rgb(0xFFC15E);
inline constexpr Rgb ember = rgb(0xE07A2F);
inline constexpr Rgb parchment = rgb(0xF1E3C3);
inline constexpr Rgb parchment_deep = rgb(0xE3CFA1);
inline constexpr Rgb parchment_shadow = rgb(0xB89B6A);
inline constexpr Rgb gold = rgb(0xD9A441);
inline constexpr Rgb gold_light = rgb(0xF6D77A);
inline constexpr Rgb gold_dark = rgb(0x8A5A1C);
inline constexpr Rgb ink = rgb(0x3B2A1A);
inline constexpr Rgb card_cream = rgb(0xFBF7EC);
inline constexpr Rgb suit_red = rgb(0xB3261E);
inline constexpr Rgb suit_black = rgb(0x1F2430);
}  // namespace pal

void set_colour(cairo_t* cr, Rgb c, double alpha = 1.0);
void add_stop(cairo_pattern_t* p, double offset, Rgb c, double alpha = 1.0);

void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double radius);

// Gaussian-like blur of an ARGB32 surface in place (three box passes; the spread
// is about `radius` px).
void blur(cairo_surface_t* surface, int radius);

// The house drop shadow: `shape` (a function that adds a path) filled black,
// blurred, and laid under what comes next, offset down-right as the light from the
// upper left demands. `w` x `h` is the size of the picture being drawn.
using PathFn = std::function<void(cairo_t*)>;
void drop_shadow(cairo_t* cr, int w, int h, const PathFn& shape, double dx, double dy, int radius,
                 double opacity);

// What `paint` draws on a clear layer of the frame's size, laid over that layer's own
// shadow: its silhouette offset down-right, blurred and at `opacity` (see-through parts
// cast a fainter one). For a figure of many parts that casts one shadow.
void with_shadow(cairo_t* cr, const Frame& f, double dx, double dy, int radius, double opacity,
                 const std::function<void(cairo_t*)>& paint);

// Smooth value noise in [0, 1] and a few octaves of it (fractal noise), both on a
// grid of `scale` px, seeded.
double value_noise(double x, double y, std::uint32_t seed);
double fractal_noise(double x, double y, double scale, int octaves, std::uint32_t seed);

// One step of a small deterministic generator (xorshift) on state `s`: the next
// number in [0, 1). The same seed gives the same pixels.
double xorshift_next(std::uint32_t& s);

// Soft paper or stone grain over the current clip: light and dark specks and
// cloudy blotches, `strength` 0..1. Paints on top of what is there.
void grain(cairo_t* cr, int w, int h, double strength, double scale, std::uint32_t seed);

// ---------------------------------------------------------------------------
// Small shapes and ornaments that pictures of every kind use.

// A closed circle as its own sub-path.
void circle(cairo_t* cr, double x, double y, double r);

// `shape`'s path (begun anew) filled with `source`.
void fill_with(cairo_t* cr, const PathFn& shape, cairo_pattern_t* source);

// Save the context and clip it to `shape`: the caller restores.
void clip_to(cairo_t* cr, const PathFn& shape);

// Grain over `shape` only, painted in the shape's own box (grain costs by the
// pixel); the box grows by `margin` px right and down, up to the frame's size.
void grain_in(cairo_t* cr, const Frame& f, const PathFn& shape, double strength, double scale, std::uint32_t seed,
              int margin = 0);

// The shade cast into `hole` by all around it: everything outside the hole, out to
// `margin` px past the picture's w x h, dropped as a shadow (offset dx, dy, blurred
// by `radius`). Paints over the current clip; the caller clips to the hole first.
void hole_shadow(cairo_t* cr, int w, int h, const PathFn& hole, int margin, double dx, double dy, int radius,
                 double opacity);

// The shade a raised rim throws onto what it surrounds: dark along the inside of the
// top and left edges of `hole`.
void inner_shadow(cairo_t* cr, const Frame& f, const PathFn& hole, double opacity, int radius = 3);

// A gold stud's body: its shadow and a dome of light, filled, with the dome's path
// kept for the caller's ink edge.
void stud_dome(cairo_t* cr, double x, double y, double r);

// A five-pointed star path: outer radius r, inner radius r * pinch.
void star_path(cairo_t* cr, double cx, double cy, double r, double pinch = 0.48);

// The warm gold of a won star, lit from the upper left, filled into `shape`.
void fill_star_gold(cairo_t* cr, const PathFn& shape, double cx, double cy, double r);

// The lighter upper-left half of each point of a five-pointed star (centre cx, cy,
// radius r), clipped to `shape`.
void star_facets(cairo_t* cr, const PathFn& shape, double cx, double cy, double r);

// A four-pointed glint's path around (x, y): points `v` px up and down and `hz` px
// left and right, pinched to `waist` between them, its sides bent by `bend`.
void glint_path(cairo_t* cr, double x, double y, double v, double hz, double waist, double bend);

// Twinkle (four-pointed glint) at (x, y), radius r, in a soft amber halo.
void twinkle(cairo_t* cr, double x, double y, double r, double alpha);

// The disc of radius r at (x, y) filled with `source` and added onto what is there
// (light, not paint).
void add_disc(cairo_t* cr, cairo_pattern_t* source, double x, double y, double r);

// A soft round glow of one colour, added: alpha `a` at the heart, a * k1 at t1 of
// the radius, a * k2 at t2, nothing at r.
struct Falloff {
    double t1, k1, t2, k2;
};
void soft_glow(cairo_t* cr, double x, double y, double r, Rgb c, double a, Falloff fall);

// A closed smooth curve through the points (Catmull-Rom turned into Béziers);
// `tension` 1 is the plain curve, less is tighter, more is rounder.
struct Pt {
    double x = 0, y = 0;
};
void smooth_closed(cairo_t* cr, std::span<const Pt> p, double tension = 1.0);

}  // namespace bake
