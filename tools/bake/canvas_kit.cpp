// The canvas kit of the painted rooms and scenes: see canvas_kit.h.
#include "canvas_kit.h"

#include "figure.h"
#include "image.h"

namespace bake {

namespace {
constexpr double kPi = 3.14159265358979323846;
}  // namespace

// The flush makes pending drawing land in memory before raw access; the stride is read because a
// row may be longer than four bytes per pixel.
Pixels::Pixels(cairo_surface_t* s) : s_(s) {
    cairo_surface_flush(s_);
    data_ = cairo_image_surface_get_data(s_);
    stride_ = cairo_image_surface_get_stride(s_);
    w_ = cairo_image_surface_get_width(s_);
    h_ = cairo_image_surface_get_height(s_);
}

// mark_dirty tells cairo the memory was changed behind its back, so it drops anything it cached
// about the surface.
Pixels::~Pixels() { cairo_surface_mark_dirty(s_); }

// save and restore keep the surface from staying the context's source afterwards.
void paint_surface(cairo_t* cr, cairo_surface_t* s, double x, double y, double alpha) {
    cairo_save(cr);
    cairo_set_source_surface(cr, s, x, y);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

void graded(cairo_t* cr, const PathFn& shape, Pt p0, Rgb a, Pt p1, Rgb b, double alpha) {
    Pattern g(cairo_pattern_create_linear(p0.x, p0.y, p1.x, p1.y));
    add_stop(g.get(), 0.0, a, alpha);
    add_stop(g.get(), 1.0, b, alpha);
    fill_with(cr, shape, g.get());
}

// new_path drops any path already built, so only `shape` is stroked.
void outline(cairo_t* cr, const PathFn& shape, double w, double alpha) {
    cairo_new_path(cr);
    shape(cr);
    stroke_in(cr, w, pal::ink, alpha);
}

void fill_lit(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb light, Rgb dark, bool preserve) {
    Pattern p(cairo_pattern_create_linear(x0, y0, x1, y1));
    add_stop(p.get(), 0.0, light);
    add_stop(p.get(), 1.0, dark);
    cairo_set_source(cr, p.get());
    if (preserve) cairo_fill_preserve(cr);
    else cairo_fill(cr);
}

void glow(cairo_t* cr, double x, double y, double r, Rgb c, double strength) {
    soft_glow(cr, x, y, r, c, strength, {0.25, 0.45, 0.6, 0.12});
}

// The unit radial pattern, scaled by rx and ry, makes an oval whose alpha falls from strength at
// the middle to 0.6 × strength halfway out and to 0 at the rim; strength 0.5 gives 0.3 halfway.
void shade(cairo_t* cr, double x, double y, double rx, double ry, Rgb c, double strength) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    Pattern p(cairo_pattern_create_radial(0, 0, 0, 0, 0, 1));
    add_stop(p.get(), 0.0, c, strength);
    add_stop(p.get(), 0.5, c, strength * 0.6);
    add_stop(p.get(), 1.0, c, 0.0);
    cairo_set_source(cr, p.get());
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace bake
