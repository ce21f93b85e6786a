// The small painting kit of the figure and object recipes: see figure.h.
#include "figure.h"

#include <algorithm>
#include <cmath>

#include "image.h"

namespace bake {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr Rgb kWhite{1, 1, 1};
}  // namespace

Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }

Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }

Pt operator*(Pt a, double k) { return {a.x * k, a.y * k}; }

// With t = 0 the result is a, with t = 1 it is b, and with 0.5 it is the midpoint. Other values
// extrapolate.
Pt between(Pt a, Pt b, double t) { return a + (b - a) * t; }

// The angle is in radians. Because cairo's y axis points down, growing angles turn clockwise on
// screen.
Pt toward(double angle) { return {std::cos(angle), std::sin(angle)}; }

// Scaling the matrix turns the unit circle into an rx by ry ellipse. The path is stored in device
// space, so restoring the matrix keeps later strokes unsquashed. The new sub-path prevents a line
// from any earlier current point.
void oval(cairo_t* cr, double x, double y, double rx, double ry) {
    cairo_matrix_t keep;
    cairo_get_matrix(cr, &keep);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_set_matrix(cr, &keep);
}

void capsule(cairo_t* cr, Pt a, Pt b, double ra, double rb) {
    const double ang = std::atan2(b.y - a.y, b.x - a.x);
    cairo_new_sub_path(cr);
    // This arc sweeps the half circle behind a, and the arc at b sweeps the half ahead of it.
    // Cairo joins them with straight sides, so unequal radii give a tapered limb.
    cairo_arc(cr, a.x, a.y, ra, ang + kPi / 2, ang + 3 * kPi / 2);
    cairo_arc(cr, b.x, b.y, rb, ang - kPi / 2, ang + kPi / 2);
    cairo_close_path(cr);
}

void poly(cairo_t* cr, std::initializer_list<Pt> pts) {
    cairo_new_sub_path(cr);
    bool first = true;
    for (const Pt& p : pts) {
        if (first) cairo_move_to(cr, p.x, p.y);
        else cairo_line_to(cr, p.x, p.y);
        first = false;
    }
    cairo_close_path(cr);
}

// Catmull-Rom through the points, turned into Béziers with control points p1 + (p2 − p0)/6 and p2
// − (p3 − p1)/6. The ends clamp to themselves as neighbours. With move false the curve continues
// the current path.
void smooth_open(cairo_t* cr, std::span<const Pt> p, bool move) {
    const int n = static_cast<int>(p.size());
    if (n < 2) return;
    if (move) cairo_move_to(cr, p[0].x, p[0].y);
    else cairo_line_to(cr, p[0].x, p[0].y);
    for (int i = 0; i + 1 < n; ++i) {
        const Pt& p0 = p[std::max(i - 1, 0)];
        const Pt& p1 = p[i];
        const Pt& p2 = p[i + 1];
        const Pt& p3 = p[std::min(i + 2, n - 1)];
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                       p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
}

void line(cairo_t* cr, Pt a, Pt b) {
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
}

// Round joins and caps avoid spikes at sharp corners. The stroke consumes the path.
void stroke_in(cairo_t* cr, double width, Rgb c, double alpha) {
    set_colour(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void fill_in(cairo_t* cr, Rgb c, double alpha) {
    set_colour(cr, c, alpha);
    cairo_fill(cr);
}

// lift moves the light tone toward white and sink moves the dark tone toward ink.
Tone tone_of(Rgb c, double lift, double sink) { return {mix(c, kWhite, lift), c, mix(c, pal::ink, sink)}; }

void lit(cairo_t* cr, const PathFn& shape, const Tone& t, double cx, double cy, double r) {
    // The small inner circle sits up-left of the centre and the outer one is 1.3·r. For example,
    // with r = 10 at (50, 50), the inner circle is at (45, 44.5) with radius 0.5 and the outer at
    // (49, 49) with radius 13, so the dark tone gathers lower right.
    Pattern g(cairo_pattern_create_radial(cx - 0.5 * r, cy - 0.55 * r, r * 0.05, cx - 0.1 * r, cy - 0.1 * r, r * 1.3));
    add_stop(g.get(), 0.0, t.light);
    add_stop(g.get(), 0.5, t.base);
    add_stop(g.get(), 1.0, t.dark);
    fill_with(cr, shape, g.get());
}

void sheen(cairo_t* cr, const PathFn& shape, double x, double y, double r, double alpha, Rgb c) {
    clip_to(cr, shape);
    Pattern p(cairo_pattern_create_radial(x, y, 0, x, y, r));
    add_stop(p.get(), 0.0, c, alpha);
    add_stop(p.get(), 1.0, c, 0);
    cairo_set_source(cr, p.get());
    cairo_paint(cr);
    // This restore is what lifts the clip set by clip_to, so the two must stay paired.
    cairo_restore(cr);
}

void glint(cairo_t* cr, double x, double y, double r, double alpha) {
    glint_path(cr, x, y, r, r, r * 0.18, 0.3);
    fill_in(cr, kWhite, alpha);
}

}  // namespace bake
