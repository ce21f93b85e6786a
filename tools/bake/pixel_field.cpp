/*
 * Holds the ink stroke and the pixel helpers behind field(): over() blends two straight-alpha
 * colours, and premultiplied() packs one into a premultiplied ARGB32 word.
 */
#include "pixel_field.h"

#include <cmath>

namespace bake {

void ink_stroke(cairo_t* cr, double width, double alpha) {
    set_colour(cr, pal::ink, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

Px over(Px top, Px under) {
    // Alpha of the stack: top 0.5 over under 0.5 gives 0.75, and the channels weigh 0.5 and 0.25
    // before dividing by 0.75.
    const double a = top.a + under.a * (1 - top.a);
    if (a <= 0) return {};
    const auto ch = [&](double t, double u) { return (t * top.a + u * under.a * (1 - top.a)) / a; };
    return {ch(top.r, under.r), ch(top.g, under.g), ch(top.b, under.b), a};
}

std::uint32_t premultiplied(const Px& p) {
    const double a = clamp01(p.a);
    const auto c = [a](double v) { return static_cast<std::uint32_t>(std::lround(clamp01(v) * a * 255)); };
    return (static_cast<std::uint32_t>(std::lround(a * 255)) << 24) | (c(p.r) << 16) | (c(p.g) << 8) | c(p.b);
}

}  // namespace bake
