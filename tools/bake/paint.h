// Painting helpers for pictures drawn in code: the palette, soft shadows, grain.
//
// Everything here is deterministic: noise comes from integer hashes, never from a
// random generator, so the same code always paints the same pixels.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string_view>

namespace bake {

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

// Smooth value noise in [0, 1] and a few octaves of it (fractal noise), both on a
// grid of `scale` px, seeded.
double value_noise(double x, double y, std::uint32_t seed);
double fractal_noise(double x, double y, double scale, int octaves, std::uint32_t seed);

// Soft paper or stone grain over the current clip: light and dark specks and
// cloudy blotches, `strength` 0..1. Paints on top of what is there.
void grain(cairo_t* cr, int w, int h, double strength, double scale, std::uint32_t seed);

}  // namespace bake
