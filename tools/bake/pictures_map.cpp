// The adventure map: the whole kingdom as one long painted panorama (7680 px, seen a
// quarter at a time), from the misty moor on the left to the castle on the last hill,
// with the road the levels sit on; and the small pictures the map screen lays over it:
// the level dots, path dots, stars, lock bubble, the task scroll and its strike line,
// the beacon tower, the opening burst of a new level.
//
// The map is painted back to front like the level backgrounds: a dusk sky, far
// ridges that grow paler and bluer with distance, rolling land lit from the upper
// left, water, the road, then the props of each chapter (the stones, the river and
// its bridge, the village, the witch's hut, the fairy glen, the lake with the old
// library, the castle) and mist. Every chapter is laid out around the levels that
// belong to it, so the places on the map match the backgrounds of those levels.
//
// All noise comes from integer hashes: the same code paints the same pixels, and
// everything is a function of the map position, so the four 1920-px frames the game
// cuts the picture into join without a seam.
#include "image.h"
#include "map_road.h"
#include "map_scenery.h"
#include "paint.h"
#include "procedural.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace bake {

namespace map {

namespace {

// The road's control points, left to right. The first and the last only steer the
// ends of the curve (the road comes in from the left edge and runs into the castle
// gate along them); the curve itself runs from the second to the next to last
// point, and the levels are spread along it. tools/mapgen/points.py reads this
// table: keep one {x, y} pair per entry.
// road-begin
constexpr std::array<Pt, 49> kRoad = {{
    {-60, 700},  {170, 640},  {330, 520},  {520, 470},  {700, 560},  {820, 720},  {1000, 820},
    {1200, 760}, {1350, 600}, {1500, 470}, {1700, 430}, {1900, 520}, {2050, 680}, {2150, 840},
    {2350, 900}, {2550, 840}, {2680, 790}, {2810, 800}, {2960, 780}, {3100, 650}, {3200, 500},
    {3350, 430}, {3550, 470}, {3700, 620}, {3800, 790}, {3950, 890}, {4150, 880}, {4300, 760},
    {4400, 600}, {4550, 460}, {4750, 430}, {4900, 540}, {5000, 700}, {5100, 850}, {5300, 920},
    {5500, 880}, {5650, 740}, {5750, 580}, {5900, 450}, {6100, 420}, {6300, 520}, {6400, 680},
    {6500, 830}, {6700, 900}, {6900, 840}, {7050, 700}, {7150, 560}, {7300, 480}, {7480, 440},
}};
// road-end
constexpr Pt kGate{7470, 400};  // where the road ends, in the castle gate

constexpr int kSteps = 48;  // samples per span of the curve (the generator uses the same)

Pt catmull(Pt a, Pt b, Pt c, Pt d, double t)
{
    const double t2 = t * t, t3 = t2 * t;
    auto f = [&](double p0, double p1, double p2, double p3) {
        return 0.5 * (2 * p1 + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 + (-p0 + 3 * p1 - 3 * p2 + p3) * t3);
    };
    return {f(a.x, b.x, c.x, d.x), f(a.y, b.y, c.y, d.y)};
}

}  // namespace

std::vector<Pt> level_stretch()
{
    std::vector<Pt> pts;
    for (std::size_t i = 1; i + 2 < kRoad.size(); ++i)
        for (int s = 0; s < kSteps; ++s)
            pts.push_back(catmull(kRoad[i - 1], kRoad[i], kRoad[i + 1], kRoad[i + 2], static_cast<double>(s) / kSteps));
    pts.push_back(kRoad[kRoad.size() - 2]);
    return pts;
}

std::vector<Pt> road_line()
{
    std::vector<Pt> pts;
    const Pt in = kRoad.front();
    const Pt first = kRoad[1];
    for (int s = 0; s < 8; ++s) {
        const double t = s / 8.0;
        pts.push_back({in.x + (first.x - in.x) * t, in.y + (first.y - in.y) * t + 20 * std::sin(t * 3.14159)});
    }
    for (const Pt& p : level_stretch()) pts.push_back(p);
    // From the last level on, a bend through the last control point up into the gate.
    const Pt from = kRoad[kRoad.size() - 2], bend = kRoad.back();
    for (int s = 1; s <= 16; ++s) {
        const double t = s / 16.0, u = 1 - t;
        pts.push_back({u * u * from.x + 2 * u * t * bend.x + t * t * kGate.x, u * u * from.y + 2 * u * t * bend.y + t * t * kGate.y});
    }
    return pts;
}

std::vector<Pt> level_points()
{
    const std::vector<Pt> line = level_stretch();
    std::vector<double> acc{0.0};
    for (std::size_t i = 1; i < line.size(); ++i)
        acc.push_back(acc.back() + std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y));
    const double total = acc.back();
    std::vector<Pt> out;
    std::size_t j = 0;
    for (int k = 0; k < kLevels; ++k) {
        const double s = total * k / (kLevels - 1);
        while (j + 2 < acc.size() && acc[j + 1] < s) ++j;
        const double seg = acc[j + 1] - acc[j];
        const double t = seg == 0 ? 0.0 : (s - acc[j]) / seg;
        out.push_back({std::floor(line[j].x + (line[j + 1].x - line[j].x) * t + 0.5),
                       std::floor(line[j].y + (line[j + 1].y - line[j].y) * t + 0.5)});
    }
    return out;
}

}  // namespace map

namespace {

using map::kMapH;
using map::kGate;
using map::kMapW;

constexpr double kPi = 3.14159265358979323846;

struct PatternDel {
    void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
};
using Pattern = std::unique_ptr<cairo_pattern_t, PatternDel>;

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
double smooth(double e0, double e1, double v)
{
    const double t = clamp01((v - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

// ---------------------------------------------------------------------------
// Fast value noise: a 256 x 256 lattice of hashed values, smoothly interpolated.
// The map asks for tens of millions of samples; a lattice lookup is a few ns.

struct Lattice {
    std::array<float, 256 * 256> v{};
    explicit Lattice(std::uint32_t seed)
    {
        std::uint32_t s = seed * 2654435761u + 1;
        for (float& f : v) f = static_cast<float>(xorshift_next(s));
    }
    double at(double x, double y) const
    {
        const double fx = std::floor(x), fy = std::floor(y);
        const int ix = static_cast<int>(fx) & 255, iy = static_cast<int>(fy) & 255;
        const int jx = (ix + 1) & 255, jy = (iy + 1) & 255;
        double tx = x - fx, ty = y - fy;
        tx = tx * tx * (3 - 2 * tx);
        ty = ty * ty * (3 - 2 * ty);
        const double a = v[iy * 256 + ix], b = v[iy * 256 + jx], c = v[jy * 256 + ix], d = v[jy * 256 + jx];
        return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
    }
    double fbm(double x, double y, int octaves) const
    {
        double sum = 0, amp = 0.5, norm = 0;
        for (int o = 0; o < octaves; ++o) {
            sum += amp * at(x + o * 37.1, y - o * 19.7);
            norm += amp;
            x *= 2.03;
            y *= 2.03;
            amp *= 0.5;
        }
        return sum / norm;
    }
};

const Lattice& noise_a()
{
    static const Lattice l(11);
    return l;
}
const Lattice& noise_b()
{
    static const Lattice l(23);
    return l;
}

// ---------------------------------------------------------------------------
// Shapes.

void ink_stroke(cairo_t* cr, double width, double alpha = 0.9, bool preserve = false)
{
    set_colour(cr, pal::ink, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (preserve)
        cairo_stroke_preserve(cr);
    else
        cairo_stroke(cr);
}

void polyline(cairo_t* cr, std::span<const Pt> p)
{
    cairo_new_path(cr);
    cairo_move_to(cr, p[0].x, p[0].y);
    for (std::size_t i = 1; i < p.size(); ++i) cairo_line_to(cr, p[i].x, p[i].y);
}

// A fill lit from the upper left of the box.
void fill_lit(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb lit, Rgb dark, double alpha = 1.0)
{
    Pattern g(cairo_pattern_create_linear(x0, y0, x1, y1));
    add_stop(g.get(), 0.0, lit, alpha);
    add_stop(g.get(), 1.0, dark, alpha);
    cairo_set_source(cr, g.get());
    cairo_fill_preserve(cr);
}

void glow(cairo_t* cr, double x, double y, double r, Rgb c, double a)
{
    soft_glow(cr, x, y, r, c, a, {0.25, 0.55, 0.6, 0.15});
}

// A soft shade (or haze) ellipse laid over what is there.
void blob(cairo_t* cr, double x, double y, double rx, double ry, Rgb c, double a)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    Pattern g(cairo_pattern_create_radial(0, 0, 0, 0, 0, 1));
    add_stop(g.get(), 0.0, c, a);
    add_stop(g.get(), 0.6, c, a * 0.5);
    add_stop(g.get(), 1.0, c, 0.0);
    cairo_set_source(cr, g.get());
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Distance from p to the road's centre line.
double road_distance(std::span<const Pt> road, double x, double y)
{
    double best = 1e9;
    for (std::size_t i = 1; i < road.size(); ++i) {
        const Pt a = road[i - 1], b = road[i];
        if (std::max(a.x, b.x) < x - best || std::min(a.x, b.x) > x + best) continue;
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double len2 = dx * dx + dy * dy;
        const double t = len2 > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
        best = std::min(best, std::hypot(x - a.x - dx * t, y - a.y - dy * t));
    }
    return best;
}

// The road's y at map x (the first crossing from the left).
double road_y_at(std::span<const Pt> road, double x)
{
    for (std::size_t i = 1; i < road.size(); ++i)
        if ((road[i - 1].x <= x && road[i].x >= x) || (road[i - 1].x >= x && road[i].x <= x)) {
            const double dx = road[i].x - road[i - 1].x;
            const double t = dx == 0 ? 0 : (x - road[i - 1].x) / dx;
            return road[i - 1].y + (road[i].y - road[i - 1].y) * t;
        }
    return kMapH / 2.0;
}

// ---------------------------------------------------------------------------
// The chapters of the journey: which levels belong to each, and so where on the
// map each place stands (between the middles of its first and last level's
// neighbours).

enum class Place { moor, stones, river, village, hut, high_road, glen, lake, castle_road };

struct Chapter {
    int first, last;  // levels
    Place place;
    double x0 = 0, x1 = 0;  // map x range, filled in by chapters()
};

std::vector<Chapter> chapters()
{
    std::vector<Chapter> c = {
        {1, 1, Place::moor},          {2, 4, Place::stones},      {5, 9, Place::river},
        {10, 25, Place::village},     {26, 29, Place::hut},       {30, 39, Place::high_road},
        {40, 49, Place::glen},        {50, 59, Place::high_road}, {60, 89, Place::lake},
        {90, 100, Place::castle_road},
    };
    const std::vector<Pt> pts = map::level_points();
    for (std::size_t i = 0; i < c.size(); ++i) {
        c[i].x0 = i == 0 ? 0 : (pts[c[i].first - 2].x + pts[c[i].first - 1].x) / 2;
        c[i].x1 = i + 1 == c.size() ? kMapW : (pts[c[i].last - 1].x + pts[c[i].last].x) / 2;
    }
    return c;
}

// How much heather, deep green and darkness the land has at map x: each chapter has
// its own, blended over 200 px at the borders.
struct LandMood {
    double heather = 0.3, lush = 0.3, dark = 0.0, mist = 0.0;
};

LandMood mood_of(Place p)
{
    switch (p) {
    case Place::moor: return {0.55, 0.05, 0.05, 0.55};
    case Place::stones: return {0.6, 0.1, 0.05, 0.3};
    case Place::river: return {0.25, 0.45, 0.05, 0.3};
    case Place::village: return {0.15, 0.6, 0.0, 0.1};
    case Place::hut: return {0.35, 0.3, 0.3, 0.25};
    case Place::high_road: return {0.5, 0.15, 0.15, 0.15};
    case Place::glen: return {0.1, 0.75, 0.35, 0.2};
    case Place::lake: return {0.3, 0.35, 0.15, 0.25};
    case Place::castle_road: return {0.45, 0.1, 0.25, 0.15};
    }
    return {};
}

std::vector<LandMood> moods_by_column(const std::vector<Chapter>& ch)
{
    std::vector<LandMood> m(kMapW);
    for (int x = 0; x < kMapW; ++x) {
        LandMood acc{0, 0, 0, 0};
        double wsum = 0;
        for (const Chapter& c : ch) {
            const double w = smooth(c.x0 - 200, c.x0 + 200, x) * (1 - smooth(c.x1 - 200, c.x1 + 200, x));
            if (w <= 0) continue;
            const LandMood k = mood_of(c.place);
            acc.heather += k.heather * w;
            acc.lush += k.lush * w;
            acc.dark += k.dark * w;
            acc.mist += k.mist * w;
            wsum += w;
        }
        if (wsum > 0) m[x] = {acc.heather / wsum, acc.lush / wsum, acc.dark / wsum, acc.mist / wsum};
    }
    return m;
}

// ---------------------------------------------------------------------------
// Sky and land, pixel by pixel.

double far_ridge(double x)
{
    return 200 + 60 * (noise_a().fbm(x / 700.0, 3.5, 4) - 0.5) * 2 + 18 * (noise_b().at(x / 160.0, 9.5) - 0.5);
}
double near_ridge(double x) { return 272 + 50 * (noise_b().fbm(x / 420.0, 7.5, 4) - 0.5) * 2; }

// The land below the near ridge lies in rolling folds, one behind the other: the
// crest of each fold is a line across the map, spaced wider as they come nearer.
constexpr int kFolds = 8;

void fold_lines(double x, std::array<double, kFolds + 1>& r)
{
    const double top = near_ridge(x);
    double y = top;
    r[0] = top;
    for (int k = 1; k < kFolds; ++k) {
        const double step = 55 + 22 * k;
        const double wave = 70 * (noise_a().fbm(x / (260.0 + 60 * k), 11.0 + 3.7 * k, 3) - 0.5) * 2;
        y = std::max(y + 24, top + (step * (k + 1) * 0.5 + 10 * k) + wave);
        r[k] = y;
    }
    r[kFolds] = kMapH + 200;
}

std::uint32_t pack(Rgb c)
{
    auto ch = [](double v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0, 1.0) * 255 + 0.5); };
    return 0xFF000000u | (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
}

void paint_ground(cairo_surface_t* page, const std::vector<LandMood>& moods)
{
    cairo_surface_flush(page);
    unsigned char* data = cairo_image_surface_get_data(page);
    const int stride = cairo_image_surface_get_stride(page);
    const Lattice& na = noise_a();
    const Lattice& nb = noise_b();
    const Rgb afterglow = mix(pal::ember, pal::heather, 0.45);
    std::array<double, kFolds + 1> folds{}, next{};
    for (int x = 0; x < kMapW; ++x) {
        const double fr = far_ridge(x), nr = near_ridge(x);
        fold_lines(x, folds);
        fold_lines(x + 8, next);
        const LandMood& m = moods[x];
        const double warm = 0.75 - 0.45 * x / kMapW;  // the afterglow fades towards the castle
        int band = 0;
        for (int y = 0; y < kMapH; ++y) {
            Rgb c;
            const double tooth = na.at(x / 3.1, y / 2.3) - 0.5;
            if (y < fr) {
                // Sky: indigo above, teal, then the rose and amber afterglow low down.
                const double t = y / fr;
                c = mix(pal::indigo, mix(pal::teal, pal::indigo, 0.45), smooth(0.0, 0.7, t));
                c = mix(c, afterglow, 0.55 * warm * smooth(0.45, 1.0, t));
                c = mix(c, pal::amber, 0.25 * warm * smooth(0.8, 1.0, t));
                const double cloud = nb.fbm(x / 300.0, y / 45.0, 4);
                c = mix(c, mix(pal::heather, pal::mist, 0.3), 0.35 * smooth(0.55, 0.8, cloud) * (0.4 + t));
                c = mix(c, pal::indigo, 0.06 * tooth);
            } else if (y < nr) {
                // The far hills: heather seen through a lot of air, lit along their crest.
                const double t = (y - fr) / std::max(1.0, nr - fr);
                c = mix(mix(pal::heather, pal::mist, 0.42), mix(pal::teal, pal::mist, 0.45), 0.5 * t);
                c = mix(c, afterglow, 0.22 * warm * (1 - smooth(0.0, 0.25, t)));
                c = mix(c, pal::indigo, 0.12 + 0.1 * (na.at(x / 60.0, y / 20.0) - 0.5) + 0.1 * t);
            } else {
                while (band + 1 < kFolds && y >= folds[band + 1]) ++band;
                const double u = (y - folds[band]) / (folds[band + 1] - folds[band]);  // 0 at the crest
                const double depth = smooth(nr, kMapH, y);
                const Rgb far = mix(mix(pal::moor, pal::mist, 0.4), pal::heather, 0.1);
                const Rgb nearc = mix(pal::moor, pal::teal, 0.2 + 0.3 * m.dark);
                Rgb base = mix(far, nearc, std::pow(depth, 0.7));
                base = mix(base, mix(pal::moor, rgb(0x7FA357), 0.55), 0.4 * m.lush * (1 - m.dark));
                // Each fold its own shade of the land.
                base = mix(base, mix(pal::moor, pal::heather, 0.5), 0.2 * na.at(band * 5.3, x / 900.0));
                // Heather grows in drifts drawn out sideways.
                const double hn = na.fbm(x / 190.0, y / 60.0 + band * 2.1, 3);
                const double heather = smooth(0.6 - 0.2 * m.heather, 0.7 - 0.18 * m.heather, hn) * (0.3 + 0.7 * m.heather);
                base = mix(base, mix(pal::heather, pal::ember, 0.12), 0.55 * heather);
                // The crest catches the light from the upper left, the fold darkens to its
                // foot; a crest rising to the right faces the light.
                const double rise = (folds[band] - next[band]) / 8.0;
                double k = 1.12 - 0.32 * smooth(0.0, 1.0, u) + 0.25 * std::clamp(rise, -0.6, 0.6) * (1 - u);
                k += 0.12 * (1 - smooth(0.0, 0.06, u));  // the lit rim of the crest
                k *= 0.93 + 0.14 * nb.at(x / 70.0, y / 16.0);  // brushwork along the fold
                k *= 0.97 + 0.06 * na.at(x / 14.0, y / 5.0);
                c = {base.r * k, base.g * k, base.b * k};
                // Air between us and the far land; mist lying in the hollows.
                c = mix(c, pal::mist, (0.3 + 0.3 * m.mist) * std::pow(1 - depth, 3));
                c = mix(c, afterglow, 0.1 * warm * std::pow(1 - depth, 4));
                const double fog = nb.fbm(x / 320.0, y / 60.0, 3);
                c = mix(c, pal::mist, (0.15 + m.mist * 0.5) * smooth(0.55, 1.0, u) * smooth(0.4, 0.7, fog) * (1 - 0.6 * depth));
                c = mix(c, pal::ink, 0.05 * tooth);
            }
            auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            row[x] = pack(c);
        }
    }
    cairo_surface_mark_dirty(page);
}

// ---------------------------------------------------------------------------
// Props. Sizes grow with y: things lower on the map are nearer.

double near_scale(double y) { return 0.55 + 0.6 * clamp01((y - 250) / 830.0); }

// Trees. Each kind works out its shape from its seed first, so that the map's
// layout can ask for the box a tree will cover before anything is painted.

using map::Box;

// A round clump of leaves in a crown.
struct Clump {
    double x, y, r;
};

// Widen `b` to take in a circle.
void grow(Box& b, double x, double y, double r)
{
    b.x0 = std::min(b.x0, x - r);
    b.x1 = std::max(b.x1, x + r);
    b.y0 = std::min(b.y0, y - r);
    b.y1 = std::max(b.y1, y + r);
}

// The heart of a tree's drop shadow (its faint rim may reach a little further).
Box shadow_core(double x, double base, double h)
{
    return {x - h * 0.05, base - h * 0.05, x + h * 0.3, base + h * 0.06};
}

// Draws a crown of clumps: one ink outline round all of them, a dark fill, then each
// clump lit from its upper left.
void paint_crown(cairo_t* cr, std::span<const Clump> clumps, Rgb dark, Rgb lit, double outline)
{
    auto crown = [&] {
        cairo_new_path(cr);
        for (const Clump& k : clumps) circle(cr, k.x, k.y, k.r);
    };
    crown();
    set_colour(cr, pal::ink, 0.9);
    cairo_set_line_width(cr, outline);
    cairo_stroke(cr);
    crown();
    set_colour(cr, dark);
    cairo_fill(cr);
    for (const Clump& k : clumps) {
        Pattern g(cairo_pattern_create_radial(k.x - k.r * 0.4, k.y - k.r * 0.45, 0, k.x, k.y, k.r));
        add_stop(g.get(), 0.0, lit, 0.95);
        add_stop(g.get(), 0.7, lit, 0.0);
        cairo_set_source(cr, g.get());
        circle(cr, k.x, k.y, k.r);
        cairo_fill(cr);
    }
}

// A crooked oak: a leaning trunk that forks, and a broad crown of clumps.
struct OakShape {
    double lean = 0, fork = 0;
    std::vector<Clump> clumps;
    Box box;
};

OakShape oak_shape(double x, double base, double h, std::uint32_t seed)
{
    OakShape o;
    std::uint32_t s = seed * 7919u + 3;
    const double w = h * (0.6 + 0.25 * xorshift_next(s));
    o.lean = (xorshift_next(s) - 0.5) * h * 0.3;
    o.fork = (xorshift_next(s) < 0.5 ? -1 : 1) * h * (0.12 + 0.1 * xorshift_next(s));
    const double cy = base - h * 0.68, cx = x + o.lean;
    const int n = 7 + static_cast<int>(xorshift_next(s) * 5);
    const double flat = 0.14 + 0.08 * xorshift_next(s);  // some crowns spread wide and low
    for (int i = 0; i < n; ++i) {
        const double a = xorshift_next(s) * 2 * kPi;
        const double r = w * (0.17 + 0.2 * xorshift_next(s));
        o.clumps.push_back({cx + std::cos(a) * w * 0.32, cy + std::sin(a) * h * flat, r});
    }
    // A lower clump on the limb that forks off.
    o.clumps.push_back({cx + o.fork * 1.3, cy + h * 0.14, w * 0.2});
    o.box = shadow_core(x, base, h);
    for (const Clump& k : o.clumps) grow(o.box, k.x, k.y, k.r + 2);
    grow(o.box, x, base - h * 0.3, h * 0.1);
    return o;
}

void oak(cairo_t* cr, double x, double base, double h, std::uint32_t seed, double haze, Rgb leaf)
{
    const OakShape o = oak_shape(x, base, h, seed);
    const double cx = x + o.lean;
    blob(cr, x + h * 0.18, base + 2, h * 0.36, h * 0.08, pal::suit_black, 0.35);
    // The trunk, and the limb that forks off it to the lower clump.
    const Rgb bark = mix(pal::ink, pal::stone, 0.2 + 0.3 * haze);
    cairo_new_path(cr);
    cairo_move_to(cr, cx + h * 0.01, base - h * 0.42);
    cairo_curve_to(cr, cx + o.fork * 0.5, base - h * 0.48, cx + o.fork * 1.1, base - h * 0.5, cx + o.fork * 1.3, base - h * 0.56);
    set_colour(cr, pal::ink, 0.9);
    cairo_set_line_width(cr, h * 0.055 + 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    set_colour(cr, bark);
    cairo_set_line_width(cr, h * 0.055);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x - h * 0.07, base);
    cairo_curve_to(cr, x - h * 0.04, base - h * 0.3, cx - h * 0.06, base - h * 0.45, cx - h * 0.03, base - h * 0.6);
    cairo_line_to(cr, cx + h * 0.04, base - h * 0.6);
    cairo_curve_to(cr, cx + h * 0.02, base - h * 0.45, x + h * 0.05, base - h * 0.3, x + h * 0.08, base);
    cairo_close_path(cr);
    fill_lit(cr, x - h * 0.1, base - h * 0.6, x + h * 0.1, base, mix(bark, pal::gold_dark, 0.3), bark);
    ink_stroke(cr, 2, 0.8);
    const Rgb dark = mix(mix(leaf, pal::teal, 0.5), pal::mist, haze);
    const Rgb lit = mix(mix(leaf, rgb(0x8FB266), 0.35), pal::mist, haze);
    paint_crown(cr, o.clumps, dark, lit, 4);
}

// A silver birch: a slim pale trunk (sometimes two) with dark marks, and a light,
// airy crown of small yellow-green clumps.
struct BirchShape {
    double bend = 0, twin = 0;  // twin: a second trunk's top offset, 0 for none
    std::vector<Clump> clumps;
    Box box;
};

BirchShape birch_shape(double x, double base, double h, std::uint32_t seed)
{
    BirchShape b;
    std::uint32_t s = seed * 40503u + 11;
    b.bend = (xorshift_next(s) - 0.5) * h * 0.16;
    b.twin = xorshift_next(s) < 0.4 ? (xorshift_next(s) < 0.5 ? -1 : 1) * h * 0.14 : 0;
    const int n = 16 + static_cast<int>(xorshift_next(s) * 8);
    for (int i = 0; i < n; ++i) {
        const double t = xorshift_next(s);  // 0 at the top of the crown
        const double spread = h * (0.07 + 0.15 * std::sin(t * kPi * 0.9 + 0.2));
        const double tx = x + b.bend * (1 - t * 0.5) + (i % 2 ? b.twin * 0.6 : 0);
        b.clumps.push_back({tx + (xorshift_next(s) - 0.5) * 2 * spread, base - h * (0.93 - 0.5 * t), h * (0.06 + 0.05 * xorshift_next(s))});
    }
    b.box = shadow_core(x, base, h * 0.8);
    for (const Clump& k : b.clumps) grow(b.box, k.x, k.y, k.r + 2);
    grow(b.box, x + b.bend, base - h * 0.92, 4);
    grow(b.box, x + b.twin + b.bend, base - h * 0.8, 4);
    return b;
}

void birch(cairo_t* cr, double x, double base, double h, std::uint32_t seed, double haze, Rgb leaf)
{
    const BirchShape b = birch_shape(x, base, h, seed);
    std::uint32_t s = seed * 9176u + 5;
    blob(cr, x + h * 0.14, base + 2, h * 0.24, h * 0.06, pal::suit_black, 0.32);
    const Rgb dark = mix(mix(leaf, pal::teal, 0.35), pal::mist, haze);
    const Rgb lit = mix(mix(leaf, rgb(0xC4D46A), 0.6), pal::mist, haze);
    // The crown first: the trunks show in front of it, up through its gaps.
    paint_crown(cr, b.clumps, dark, lit, 3);
    auto trunk = [&](double top_dx, double top, double w) {
        cairo_new_path(cr);
        cairo_move_to(cr, x - w, base);
        cairo_curve_to(cr, x - w, base - h * 0.4, x + top_dx - w * 0.5, top + h * 0.2, x + top_dx - w * 0.3, top);
        cairo_line_to(cr, x + top_dx + w * 0.3, top);
        cairo_curve_to(cr, x + top_dx + w * 0.5, top + h * 0.2, x + w, base - h * 0.4, x + w, base);
        cairo_close_path(cr);
        fill_lit(cr, x - w, top, x + w * 2, top, mix(pal::card_cream, pal::mist, haze), mix(pal::stone, pal::indigo, 0.35));
        ink_stroke(cr, 1.8, 0.85);
        // The dark marks of birch bark.
        for (int i = 0; i < 6; ++i) {
            const double t = 0.1 + 0.8 * xorshift_next(s);
            const double my = base + (top - base) * t, mx = x + top_dx * t * t;
            cairo_move_to(cr, mx - w * 0.9 * (1 - t * 0.6), my);
            cairo_line_to(cr, mx + w * (0.1 + 0.5 * xorshift_next(s)), my - 1);
        }
        set_colour(cr, pal::ink, 0.75);
        cairo_set_line_width(cr, std::max(1.2, h * 0.012));
        cairo_stroke(cr);
    };
    if (b.twin != 0) trunk(b.twin + b.bend, base - h * 0.8, h * 0.018);
    trunk(b.bend, base - h * 0.9, h * 0.026);
}

// A pine of the higher land: tiers of dark needles, lit on their left flanks.
void pine(cairo_t* cr, double x, double base, double h, std::uint32_t seed, double haze, Rgb leaf)
{
    std::uint32_t s = seed * 69069u + 1;
    blob(cr, x + h * 0.16, base + 2, h * 0.26, h * 0.06, pal::suit_black, 0.35);
    rounded_rect(cr, x - h * 0.025, base - h * 0.2, h * 0.05, h * 0.2, h * 0.01);
    set_colour(cr, mix(pal::ink, pal::gold_dark, 0.35));
    cairo_fill_preserve(cr);
    ink_stroke(cr, 1.5);
    const Rgb needles = mix(mix(leaf, pal::teal, 0.55), pal::mist, haze * 0.8);
    const Rgb lit = mix(mix(leaf, rgb(0x8FB266), 0.3), pal::mist, haze);
    const int tiers = 4 + static_cast<int>(xorshift_next(s) * 2);
    const double lean = (xorshift_next(s) - 0.5) * h * 0.06;
    for (int k = 0; k < tiers; ++k) {
        const double f = static_cast<double>(k) / tiers;
        const double bottom = base - h * (0.14 + 0.7 * f), top = bottom - h * (0.32 - 0.1 * f);
        const double hw = h * 0.25 * (1 - f * 0.75), tx = x + lean * f;
        cairo_new_path(cr);
        cairo_move_to(cr, tx + lean * 0.3, top);
        cairo_curve_to(cr, tx + hw * 0.4, top + (bottom - top) * 0.4, tx + hw * 0.8, bottom - 6, tx + hw, bottom);
        // A ragged, drooping hem.
        const int teeth = 4;
        for (int i = teeth; i > 0; --i) {
            const double px = tx - hw + 2 * hw * (i - 0.5) / teeth;
            cairo_line_to(cr, px, bottom - h * 0.03);
            cairo_line_to(cr, tx - hw + 2 * hw * (i - 1.0) / teeth, bottom + h * 0.01 * (i % 2));
        }
        cairo_curve_to(cr, tx - hw * 0.8, bottom - 6, tx - hw * 0.4, top + (bottom - top) * 0.4, tx + lean * 0.3, top);
        cairo_close_path(cr);
        fill_lit(cr, tx - hw, top, tx + hw * 0.6, bottom, lit, needles);
        ink_stroke(cr, 2.2);
    }
}

Box pine_box(double x, double base, double h)
{
    Box b = shadow_core(x, base, h * 0.7);
    grow(b, x, base - h * 0.5, h * 0.29);
    b.y0 = std::min(b.y0, base - h * 1.03);
    return b;
}

// A round leafy bush, now and then with berries.
std::vector<Clump> bush_clumps(double x, double base, double r, std::uint32_t seed)
{
    std::uint32_t s = seed * 2891336453u + 9;
    std::vector<Clump> c;
    const int n = 4 + static_cast<int>(xorshift_next(s) * 3);
    for (int i = 0; i < n; ++i) {
        const double t = (i + 0.5) / n;
        c.push_back({x + (t - 0.5) * r * 1.5, base - r * (0.4 + 0.35 * std::sin(t * kPi)) - r * 0.1 * xorshift_next(s),
                     r * (0.4 + 0.2 * xorshift_next(s))});
    }
    return c;
}

Box bush_box(double x, double base, double r, std::uint32_t seed)
{
    Box b = shadow_core(x, base, r * 1.4);
    for (const Clump& k : bush_clumps(x, base, r, seed)) grow(b, k.x, k.y, k.r + 2);
    return b;
}

void bush(cairo_t* cr, double x, double base, double r, std::uint32_t seed, double haze, Rgb leaf)
{
    const std::vector<Clump> c = bush_clumps(x, base, r, seed);
    blob(cr, x + r * 0.3, base + 1, r * 1.1, r * 0.22, pal::suit_black, 0.32);
    const Rgb dark = mix(mix(leaf, pal::teal, 0.45), pal::mist, haze);
    const Rgb lit = mix(mix(leaf, rgb(0x9DBF5A), 0.4), pal::mist, haze);
    paint_crown(cr, c, dark, lit, 3);
    std::uint32_t s = seed * 1103515245u + 12345;
    if (xorshift_next(s) < 0.35) {
        const Rgb berry = xorshift_next(s) < 0.5 ? mix(pal::suit_red, pal::ember, 0.3) : rgb(0xE8E0F0);
        for (int i = 0; i < 7; ++i) {
            const Clump& k = c[i % c.size()];
            set_colour(cr, mix(berry, pal::mist, haze), 0.95);
            circle(cr, k.x + (xorshift_next(s) - 0.5) * k.r, k.y + (xorshift_next(s) - 0.3) * k.r, std::max(1.3, r * 0.07));
            cairo_fill(cr);
        }
    }
}

// A pine-like dark tree of the far ridges (a small tuft).
void far_tree(cairo_t* cr, double x, double base, double h, Rgb c)
{
    cairo_new_path(cr);
    cairo_move_to(cr, x, base - h);
    cairo_curve_to(cr, x + h * 0.3, base - h * 0.5, x + h * 0.35, base - h * 0.1, x + h * 0.2, base);
    cairo_line_to(cr, x - h * 0.2, base);
    cairo_curve_to(cr, x - h * 0.35, base - h * 0.1, x - h * 0.3, base - h * 0.5, x, base - h);
    cairo_close_path(cr);
    set_colour(cr, c);
    cairo_fill(cr);
}

// A standing stone, leaning a little.
void standing_stone(cairo_t* cr, double x, double base, double w, double h, double lean)
{
    blob(cr, x + w * 0.7, base, w * 1.0, h * 0.1, pal::suit_black, 0.45);
    // A rough slab: straight-ish sides, a broken, slanting top.
    const double top_l = base - h * (0.92 + 0.08 * std::sin(lean + w)), top_r = base - h * (0.78 + 0.1 * std::cos(lean * 2 + h));
    cairo_new_path(cr);
    cairo_move_to(cr, x - w / 2, base);
    cairo_line_to(cr, x - w * 0.46 + lean * 0.6, base - h * 0.55);
    cairo_line_to(cr, x - w * 0.36 + lean, top_l);
    cairo_line_to(cr, x + w * 0.05 + lean, top_l - h * 0.04);
    cairo_line_to(cr, x + w * 0.42 + lean, top_r);
    cairo_line_to(cr, x + w * 0.5 + lean * 0.5, base - h * 0.5);
    cairo_line_to(cr, x + w * 0.54, base);
    cairo_close_path(cr);
    fill_lit(cr, x - w / 2, base - h, x + w / 2, base, mix(pal::stone, pal::mist, 0.25), mix(pal::stone, pal::indigo, 0.6));
    ink_stroke(cr, 2.5);
    // The shaded face on the right.
    cairo_new_path(cr);
    cairo_move_to(cr, x + w * 0.18, base);
    cairo_line_to(cr, x + w * 0.2 + lean * 0.8, top_r + h * 0.04);
    cairo_line_to(cr, x + w * 0.42 + lean, top_r);
    cairo_line_to(cr, x + w * 0.5 + lean * 0.5, base - h * 0.5);
    cairo_line_to(cr, x + w * 0.54, base);
    cairo_close_path(cr);
    set_colour(cr, pal::indigo, 0.3);
    cairo_fill(cr);
    // Lichen and moss at the foot.
    set_colour(cr, mix(pal::moor, pal::gold, 0.35), 0.55);
    circle(cr, x - w * 0.2 + lean * 0.5, base - h * 0.4, w * 0.1);
    circle(cr, x - w * 0.05 + lean * 0.3, base - h * 0.33, w * 0.07);
    cairo_fill(cr);
    set_colour(cr, mix(pal::moor, pal::teal, 0.3), 0.8);
    cairo_rectangle(cr, x - w / 2, base - h * 0.06, w * 1.04, h * 0.06);
    cairo_fill(cr);
}

// A heather bush: a dark mound crowned with spikes of bloom, lit upper left.
void heather_bush(cairo_t* cr, double x, double base, double r, std::uint32_t seed)
{
    std::uint32_t s = seed * 747796405u + 1;
    blob(cr, x + r * 0.4, base, r * 1.3, r * 0.3, pal::suit_black, 0.3);
    cairo_new_path(cr);
    cairo_move_to(cr, x - r, base);
    cairo_curve_to(cr, x - r, base - r * 0.9, x + r, base - r * 0.9, x + r, base);
    cairo_close_path(cr);
    fill_lit(cr, x - r, base - r, x + r, base, mix(pal::moor, pal::heather, 0.3), mix(pal::teal, pal::ink, 0.3));
    ink_stroke(cr, 1.5, 0.35);
    for (int i = 0; i < 9; ++i) {
        const double a = kPi * (0.15 + 0.7 * xorshift_next(s));
        const double bx = x - std::cos(a) * r * 0.8, by = base - std::sin(a) * r * 0.6;
        set_colour(cr, mix(pal::heather, rgb(0xC98BD9), xorshift_next(s) * 0.6 + (bx < x ? 0.3 : 0)), 0.95);
        circle(cr, bx, by, r * (0.12 + 0.08 * xorshift_next(s)));
        cairo_fill(cr);
    }
}

// Cottages of many kinds: narrow and broad, one storey or two, thatch, slate or red
// tile on a gable or a hipped roof, limewash, stone or timber frame, with or without
// a chimney (and smoke), lit and dark windows, a lean-to or a porch, a fence or a well.
enum class Roof { thatch, slate, tile };

struct CottageShape {
    double x = 0, base = 0, s = 1;
    double w = 90, wall = 55, rise = 50, eave = 8, tilt = 0;
    int storeys = 1;
    Roof roof = Roof::thatch;
    bool hipped = false;  // the long side of the roof towards us, its ends sloping
    int walls = 0;        // 0 limewash, 1 stone, 2 timber frame
    int chimney = 0;      // -1 on the left, 1 on the right, 0 none
    bool smoke = false;
    int lean_to = 0;  // side of a lean-to shed, 0 none
    bool porch = false;
    int yard = 0;  // 1 a fence, 2 a well, 0 neither
    int yard_side = 1;
    int windows = 2;  // per storey
    double door = 0;  // the door's middle, from the house's middle, in widths
    std::uint32_t lights = 0;  // bit i: window i is lit

    double ridge_half() const { return hipped ? std::max(0.0, w * 0.5 - rise * 0.9) : 0.0; }
    // How high the roof stands above the wall top at dx from the middle.
    double roof_at(double dx) const
    {
        const double half = w / 2 + eave, rl = ridge_half(), a = std::abs(dx);
        if (a <= rl) return rise;
        return std::max(0.0, rise * (1 - (a - rl) / (half - rl)));
    }
    double chimney_x() const { return x + chimney * w * 0.27; }
    double chimney_top() const { return base - wall - roof_at(chimney_x() - x) - 16 * s; }
    double shed_w() const { return w * 0.42; }
    double yard_w() const { return yard == 1 ? w * 0.6 : 40 * s; }
    // Where the house with its shed ends on side `side`.
    double edge(int side) const { return x + side * (w / 2 + (lean_to == side ? shed_w() : 0.0)); }
    Box box() const
    {
        Box b{edge(-1) - eave - 2, base - wall - rise - 6, edge(1) + eave + 2, base + 8 * s};
        if (yard) {
            const double far = edge(yard_side) + yard_side * (yard_w() + 6 * s);
            b.x0 = std::min(b.x0, far - 3);
            b.x1 = std::max(b.x1, far + 3);
        }
        if (chimney) b.y0 = std::min(b.y0, chimney_top() - 4);
        b.x1 = std::max(b.x1, x + w * 0.7);  // the heart of its shadow
        return b;
    }
};

CottageShape cottage_shape(double x, double base, double s, std::uint32_t seed)
{
    CottageShape c;
    c.x = x;
    c.base = base;
    c.s = s;
    std::uint32_t r = seed * 2246822519u + 7;
    auto rnd = [&] { return xorshift_next(r); };
    c.storeys = rnd() < 0.3 ? 2 : 1;
    c.w = s * (c.storeys == 2 ? 78 + 34 * rnd() : 72 + 58 * rnd());
    c.wall = s * (c.storeys == 2 ? 86 + 12 * rnd() : 46 + 14 * rnd());
    const double pick = rnd();
    c.roof = pick < 0.4 ? Roof::thatch : pick < 0.7 ? Roof::slate : Roof::tile;
    c.hipped = c.w > 100 * s && rnd() < 0.6;
    c.rise = c.w * (c.roof == Roof::thatch ? 0.5 + 0.25 * rnd() : 0.32 + 0.45 * rnd()) * (c.hipped ? 0.75 : 1.0);
    c.eave = (c.roof == Roof::thatch ? 10 : 6) * s;
    c.tilt = (rnd() - 0.5) * 7 * s;
    c.walls = rnd() < 0.45 ? 0 : (rnd() < 0.5 ? 1 : 2);
    c.chimney = rnd() < 0.2 ? 0 : (rnd() < 0.5 ? -1 : 1);
    c.smoke = c.chimney != 0 && rnd() < 0.6;
    c.lean_to = rnd() < 0.3 ? (rnd() < 0.5 ? -1 : 1) : 0;
    c.porch = rnd() < 0.3;
    c.yard = rnd() < 0.25 ? 1 : (rnd() < 0.15 ? 2 : 0);
    c.yard_side = c.lean_to ? -c.lean_to : (rnd() < 0.5 ? -1 : 1);
    c.windows = c.w > 100 * s ? 2 + (rnd() < 0.4) : 1 + (rnd() < 0.6);
    c.door = (rnd() - 0.5) * 0.5;
    for (int i = 0; i < 8; ++i)
        if (rnd() < 0.6) c.lights |= 1u << i;
    return c;
}

// A window: lit ones glow amber, dark ones show the night sky with a glint.
void cottage_window(cairo_t* cr, double wx, double wy, double s, bool lit, double haze)
{
    const double ww = 12 * s, wh = 14 * s;
    if (lit) glow(cr, wx, wy, 28 * s, pal::amber, 0.35);
    rounded_rect(cr, wx - ww / 2, wy - wh / 2, ww, wh, 2 * s);
    if (lit) {
        Pattern g(cairo_pattern_create_linear(wx, wy - wh / 2, wx, wy + wh / 2));
        add_stop(g.get(), 0.0, pal::gold_light);
        add_stop(g.get(), 1.0, pal::ember);
        cairo_set_source(cr, g.get());
    } else {
        Pattern g(cairo_pattern_create_linear(wx - ww / 2, wy - wh / 2, wx + ww / 2, wy + wh / 2));
        add_stop(g.get(), 0.0, mix(mix(pal::teal, pal::mist, 0.35), pal::mist, haze));
        add_stop(g.get(), 1.0, mix(pal::indigo, pal::mist, haze));
        cairo_set_source(cr, g.get());
    }
    cairo_fill_preserve(cr);
    ink_stroke(cr, 1.8);
    cairo_move_to(cr, wx, wy - wh / 2);
    cairo_line_to(cr, wx, wy + wh / 2);
    cairo_move_to(cr, wx - ww / 2, wy);
    cairo_line_to(cr, wx + ww / 2, wy);
    set_colour(cr, pal::ink, lit ? 0.55 : 0.8);
    cairo_set_line_width(cr, std::max(1.0, 1.3 * s));
    cairo_stroke(cr);
}

Rgb roof_colour(Roof r)
{
    switch (r) {
    case Roof::thatch: return mix(pal::gold_dark, pal::parchment_shadow, 0.4);
    case Roof::slate: return mix(pal::stone, pal::indigo, 0.35);
    case Roof::tile: return mix(pal::suit_red, pal::ember, 0.3);
    }
    return pal::stone;
}

void cottage(cairo_t* cr, const CottageShape& c, double haze)
{
    const double x = c.x, base = c.base, s = c.s, w = c.w, top = base - c.wall;
    auto far = [&](Rgb col) { return mix(col, pal::mist, haze); };
    const Rgb rc = far(roof_colour(c.roof));
    const Box bx = c.box();
    blob(cr, (bx.x0 + bx.x1) / 2 + w * 0.2, base + 3, (bx.x1 - bx.x0) * 0.5, 10 * s, pal::suit_black, 0.42);
    // The lean-to shed behind one end: plank walls under a roof sloping away.
    if (c.lean_to) {
        const int d = c.lean_to;
        const double inner = x + d * (w / 2 - 4 * s), outer = c.edge(d), low = std::min(c.wall, 56 * s) * 0.62;
        cairo_new_path(cr);
        cairo_move_to(cr, inner, base);
        cairo_line_to(cr, inner, base - low - 6 * s);
        cairo_line_to(cr, outer, base - low);
        cairo_line_to(cr, outer, base);
        cairo_close_path(cr);
        fill_lit(cr, std::min(inner, outer), base - low, std::max(inner, outer), base, far(mix(pal::gold_dark, pal::stone, 0.35)),
                 mix(pal::ink, pal::teal, 0.3));
        ink_stroke(cr, 2);
        for (double px = inner + d * 8 * s; d * (outer - px) > 3 * s; px += d * 8 * s) {
            cairo_move_to(cr, px, base - 2);
            cairo_line_to(cr, px, base - low + 4 * s);
        }
        set_colour(cr, pal::ink, 0.35);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, inner, base - low - 22 * s);
        cairo_line_to(cr, outer + d * c.eave, base - low + 3 * s);
        cairo_line_to(cr, outer + d * c.eave, base - low + 8 * s);
        cairo_line_to(cr, inner, base - low - 14 * s);
        cairo_close_path(cr);
        fill_lit(cr, std::min(inner, outer), base - low - 22 * s, std::max(inner, outer), base - low, mix(rc, pal::mist, 0.2),
                 mix(rc, pal::indigo, 0.5));
        ink_stroke(cr, 2);
    }
    // The chimney (the roof hides its foot), and smoke from some.
    if (c.chimney) {
        const double cx = c.chimney_x(), ct = c.chimney_top();
        cairo_rectangle(cr, cx - 6 * s, ct, 12 * s, top - ct);
        fill_lit(cr, cx - 6 * s, ct, cx + 6 * s, top, far(mix(pal::stone, pal::ember, 0.25)), mix(pal::stone, pal::indigo, 0.5));
        ink_stroke(cr, 2);
        cairo_rectangle(cr, cx - 8 * s, ct - 3 * s, 16 * s, 5 * s);
        set_colour(cr, far(mix(pal::stone, pal::ink, 0.3)));
        cairo_fill_preserve(cr);
        ink_stroke(cr, 1.5);
        if (c.smoke)
            for (int i = 0; i < 4; ++i)
                blob(cr, cx + 3 * s + i * 8 * s, ct - (9 + 15 * i) * s, (8 + 4 * i) * s, (6 + 2 * i) * s, pal::mist, 0.5 - 0.09 * i);
    }
    // Walls.
    auto walls = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, x - w / 2, base);
        cairo_line_to(cr, x - w / 2 + c.tilt * 0.3, top);
        cairo_line_to(cr, x + w / 2 + c.tilt * 0.3, top);
        cairo_line_to(cr, x + w / 2, base);
        cairo_close_path(cr);
    };
    walls();
    const Rgb wall_lit = c.walls == 1 ? mix(pal::stone, pal::parchment, 0.35) : mix(pal::parchment_shadow, pal::parchment, 0.35);
    const Rgb wall_dark = c.walls == 1 ? mix(pal::stone, pal::indigo, 0.5) : mix(pal::parchment_shadow, pal::indigo, 0.45);
    fill_lit(cr, x - w / 2, top, x + w / 2, base, far(wall_lit), wall_dark);
    cairo_new_path(cr);
    cairo_save(cr);
    walls();
    cairo_clip(cr);
    std::uint32_t r = static_cast<std::uint32_t>(x * 13 + base * 7) | 1u;
    if (c.walls == 1) {
        // Courses of rough stone.
        set_colour(cr, pal::ink, 0.3);
        cairo_set_line_width(cr, 1.1);
        for (double y = base - 9 * s; y > top; y -= 9 * s) {
            for (double px = x - w / 2 + xorshift_next(r) * 10 * s; px < x + w / 2; px += (12 + 8 * xorshift_next(r)) * s) {
                rounded_rect(cr, px, y, (10 + 6 * xorshift_next(r)) * s, 8 * s, 3 * s);
            }
        }
        cairo_stroke(cr);
    } else if (c.walls == 2) {
        // Dark timbers: posts, a rail under each storey and a brace or two.
        set_colour(cr, mix(pal::ink, pal::gold_dark, 0.2), 0.85);
        cairo_set_line_width(cr, 3 * s);
        for (double f : {-0.5, 0.0, 0.5}) {
            cairo_move_to(cr, x + f * (w - 6 * s), base);
            cairo_line_to(cr, x + f * (w - 6 * s) + c.tilt * 0.3, top);
        }
        for (int k = 0; k < c.storeys; ++k) {
            const double y = top + (base - top) * (k + 1.0) / (c.storeys + 1);
            cairo_move_to(cr, x - w / 2, y);
            cairo_line_to(cr, x + w / 2, y);
            cairo_move_to(cr, x - w / 2, y + (base - top) * 0.3 / c.storeys);
            cairo_line_to(cr, x - w * 0.25, y);
        }
        cairo_stroke(cr);
    } else {
        set_colour(cr, pal::ink, 0.5);
        cairo_set_line_width(cr, 2.5 * s);
        cairo_move_to(cr, x - w / 2, top + 3 * s);
        cairo_line_to(cr, x + w / 2, top + 3 * s);
        if (c.storeys == 2) {
            cairo_move_to(cr, x - w / 2, top + c.wall * 0.5);
            cairo_line_to(cr, x + w / 2, top + c.wall * 0.5);
        }
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    walls();
    ink_stroke(cr, 2.5);
    // The roof.
    const double half = w / 2 + c.eave, rl = c.ridge_half(), peak = top - c.rise, ex = c.tilt * 0.3, px = x + c.tilt;
    auto roof = [&] {
        cairo_new_path(cr);
        if (c.roof == Roof::thatch) {
            // Thatch: soft, sagging, rounded over its eaves.
            cairo_move_to(cr, x - half + ex, top + 4 * s);
            cairo_curve_to(cr, x - half * 0.6 + c.tilt * 0.6, top - c.rise * 0.6, px - rl - half * 0.2, peak, px - rl, peak);
            if (rl > 0) cairo_curve_to(cr, px - rl * 0.3, peak + 2 * s, px + rl * 0.3, peak + 2 * s, px + rl, peak);
            cairo_curve_to(cr, px + rl + half * 0.2, peak, x + half * 0.6 + c.tilt * 0.6, top - c.rise * 0.6, x + half + ex, top + 4 * s);
            cairo_curve_to(cr, x + w * 0.2, top - 2 * s, x - w * 0.2, top - 2 * s, x - half + ex, top + 4 * s);
        } else {
            cairo_move_to(cr, x - half + ex, top + 3 * s);
            cairo_line_to(cr, px - rl, peak);
            if (rl > 0) cairo_line_to(cr, px + rl, peak);
            cairo_line_to(cr, x + half + ex, top + 3 * s);
            cairo_line_to(cr, x + half + ex, top + 5 * s);
            cairo_line_to(cr, x - half + ex, top + 5 * s);
        }
        cairo_close_path(cr);
    };
    roof();
    fill_lit(cr, x - half, peak, x + half, top, mix(rc, pal::mist, 0.25), mix(rc, pal::indigo, 0.45));
    cairo_new_path(cr);
    cairo_save(cr);
    roof();
    cairo_clip(cr);
    // The slope away from the light lies in shade.
    cairo_new_path(cr);
    cairo_move_to(cr, px + rl, peak - 2);
    cairo_line_to(cr, x + half + 10, top + 10 * s);
    cairo_line_to(cr, x + half + 10, peak - 2);
    cairo_close_path(cr);
    if (!c.hipped) {
        set_colour(cr, pal::indigo, 0.2);
        cairo_fill(cr);
    } else {
        cairo_new_path(cr);
        cairo_move_to(cr, px + rl, peak);
        cairo_line_to(cr, x + half + ex, top + 5 * s);
        cairo_line_to(cr, x + half + 10, top + 10 * s);
        cairo_line_to(cr, x + half + 10, peak - 2);
        cairo_close_path(cr);
        set_colour(cr, pal::indigo, 0.22);
        cairo_fill(cr);
    }
    if (c.roof == Roof::thatch) {
        // Straw combed down the slopes: pale stalks and dark gaps.
        for (int k = 0; k < 2; ++k) {
            set_colour(cr, k ? pal::gold_light : pal::ink, k ? 0.22 : 0.16);
            cairo_set_line_width(cr, k ? 1.6 : 1.0);
            for (int i = 0; i < 14; ++i) {
                const double f = (i + 0.25 + 0.5 * k) / 14 * 2 - 1;
                cairo_move_to(cr, px + f * rl + f * half * 0.2, peak + 5 * s);
                cairo_line_to(cr, x + f * half * 1.02, top + 2 * s);
            }
            cairo_stroke(cr);
        }
        set_colour(cr, mix(pal::gold_dark, pal::ink, 0.4), 0.5);
        cairo_set_line_width(cr, 4 * s);
        cairo_move_to(cr, x - half + ex, top + 3 * s);
        cairo_curve_to(cr, x - w * 0.2, top - 3 * s, x + w * 0.2, top - 3 * s, x + half + ex, top + 3 * s);
        cairo_stroke(cr);
    } else {
        // Courses of slate or tile, tiles broken by little joints.
        const double step = (c.roof == Roof::slate ? 7 : 6) * s;
        set_colour(cr, pal::ink, 0.3);
        cairo_set_line_width(cr, 1.1);
        int row = 0;
        for (double y = top; y > peak; y -= step, ++row) {
            cairo_move_to(cr, x - half - 10, y);
            cairo_line_to(cr, x + half + 10, y);
            if (c.roof == Roof::tile)
                for (double jx = x - half + (row % 2) * 4 * s; jx < x + half; jx += 8 * s) {
                    cairo_move_to(cr, jx, y);
                    cairo_line_to(cr, jx, y - step * 0.7);
                }
        }
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    roof();
    ink_stroke(cr, 2.5);
    // The door, a porch over some, and the windows either side of it.
    const double dx = x + c.door * w, dh = std::min(28 * s, c.wall * 0.55);
    if (c.porch) {
        cairo_new_path(cr);
        cairo_move_to(cr, dx - 15 * s, base - dh - 6 * s);
        cairo_line_to(cr, dx, base - dh - 16 * s);
        cairo_line_to(cr, dx + 15 * s, base - dh - 6 * s);
        cairo_line_to(cr, dx + 15 * s, base - dh - 3 * s);
        cairo_line_to(cr, dx - 15 * s, base - dh - 3 * s);
        cairo_close_path(cr);
        fill_lit(cr, dx - 15 * s, base - dh - 16 * s, dx + 15 * s, base - dh, mix(rc, pal::mist, 0.2), mix(rc, pal::indigo, 0.45));
        ink_stroke(cr, 1.8);
        for (int side : {-1, 1}) {
            cairo_move_to(cr, dx + side * 12 * s, base);
            cairo_line_to(cr, dx + side * 12 * s, base - dh - 4 * s);
        }
        set_colour(cr, mix(pal::ink, pal::gold_dark, 0.3));
        cairo_set_line_width(cr, 2.5 * s);
        cairo_stroke(cr);
    }
    const bool door_lit = (c.lights >> 7) & 1u;
    if (door_lit) glow(cr, dx, base - dh * 0.5, 24 * s, pal::amber, 0.3);
    rounded_rect(cr, dx - 7 * s, base - dh, 14 * s, dh, 5 * s);
    set_colour(cr, door_lit ? pal::amber : far(mix(pal::gold_dark, pal::ink, 0.4)));
    cairo_fill_preserve(cr);
    ink_stroke(cr, 1.8);
    int n = 0;
    for (int k = 0; k < c.storeys; ++k) {
        const double wy = c.storeys == 2 ? (k == 0 ? base - c.wall * 0.3 : top + c.wall * 0.28) : base - c.wall * 0.52;
        for (int i = 0; i < c.windows; ++i) {
            double wx = x + w * ((i + 0.5) / c.windows - 0.5) * 0.78;
            if (k == 0 && std::abs(wx - dx) < 17 * s) {
                // Beside the door rather than over it, if there is room.
                wx = dx + (wx < dx ? -1 : 1) * 18 * s;
                if (std::abs(wx - x) > w / 2 - 9 * s) continue;
            }
            cottage_window(cr, wx + c.tilt * 0.3 * (base - wy) / c.wall, wy, s, (c.lights >> (n++ % 7)) & 1u, haze);
        }
    }
    // A fence or a well beside some.
    if (c.yard == 1) {
        const double from = c.edge(c.yard_side) + c.yard_side * 3 * s, to = from + c.yard_side * c.yard_w();
        const Rgb wood = far(mix(pal::parchment_shadow, pal::gold_dark, 0.4));
        for (double fy : {base - 12 * s, base - 6 * s}) {
            cairo_move_to(cr, from, fy);
            cairo_line_to(cr, to, fy + 2 * s);
        }
        set_colour(cr, pal::ink, 0.85);
        cairo_set_line_width(cr, 3.5 * s);
        cairo_stroke(cr);
        for (double fy : {base - 12 * s, base - 6 * s}) {
            cairo_move_to(cr, from, fy);
            cairo_line_to(cr, to, fy + 2 * s);
        }
        set_colour(cr, wood);
        cairo_set_line_width(cr, 1.8 * s);
        cairo_stroke(cr);
        for (int i = 0; i <= 5; ++i) {
            const double fx = from + (to - from) * i / 5, fy = base + 2 * s * i / 5;
            rounded_rect(cr, fx - 2 * s, fy - 17 * s, 4 * s, 17 * s, 1.5 * s);
            set_colour(cr, wood);
            cairo_fill_preserve(cr);
            ink_stroke(cr, 1.3);
        }
    } else if (c.yard == 2) {
        const double wx = c.edge(c.yard_side) + c.yard_side * (6 * s + 20 * s), wb = base + 2 * s;
        const double rw = 15 * s;
        for (int side : {-1, 1}) {
            cairo_move_to(cr, wx + side * rw * 0.8, wb - 12 * s);
            cairo_line_to(cr, wx + side * rw * 0.8, wb - 34 * s);
        }
        set_colour(cr, mix(pal::ink, pal::gold_dark, 0.3));
        cairo_set_line_width(cr, 2.5 * s);
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, wx - rw * 1.25, wb - 31 * s);
        cairo_line_to(cr, wx, wb - 44 * s);
        cairo_line_to(cr, wx + rw * 1.25, wb - 31 * s);
        cairo_close_path(cr);
        fill_lit(cr, wx - rw, wb - 44 * s, wx + rw, wb - 31 * s, mix(rc, pal::mist, 0.2), mix(rc, pal::indigo, 0.45));
        ink_stroke(cr, 1.8);
        cairo_new_path(cr);
        cairo_move_to(cr, wx - rw, wb - 14 * s);
        cairo_line_to(cr, wx - rw, wb);
        cairo_curve_to(cr, wx - rw * 0.5, wb + 4 * s, wx + rw * 0.5, wb + 4 * s, wx + rw, wb);
        cairo_line_to(cr, wx + rw, wb - 14 * s);
        cairo_curve_to(cr, wx + rw * 0.5, wb - 10 * s, wx - rw * 0.5, wb - 10 * s, wx - rw, wb - 14 * s);
        cairo_close_path(cr);
        fill_lit(cr, wx - rw, wb - 14 * s, wx + rw, wb, far(mix(pal::stone, pal::mist, 0.3)), mix(pal::stone, pal::indigo, 0.5));
        ink_stroke(cr, 1.8);
        cairo_save(cr);
        cairo_translate(cr, wx, wb - 14 * s);
        cairo_scale(cr, rw, 4 * s);
        circle(cr, 0, 0, 1);
        cairo_restore(cr);
        set_colour(cr, pal::suit_black, 0.85);
        cairo_fill_preserve(cr);
        ink_stroke(cr, 1.3);
    }
}

// A lantern on a crooked post, lit.
void lamp_post(cairo_t* cr, double x, double base, double h)
{
    cairo_new_path(cr);
    cairo_move_to(cr, x, base);
    cairo_curve_to(cr, x - 2, base - h * 0.5, x + 3, base - h * 0.8, x, base - h);
    cairo_line_to(cr, x + h * 0.22, base - h * 0.98);
    set_colour(cr, mix(pal::ink, pal::gold_dark, 0.3));
    cairo_set_line_width(cr, std::max(2.0, h * 0.06));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    const double lx = x + h * 0.2, ly = base - h * 0.85;
    glow(cr, lx, ly, h * 0.7, pal::amber, 0.45);
    rounded_rect(cr, lx - h * 0.06, ly - h * 0.08, h * 0.12, h * 0.16, h * 0.03);
    set_colour(cr, pal::gold_light);
    cairo_fill_preserve(cr);
    ink_stroke(cr, 1.5);
}

void toadstools(cairo_t* cr, double x, double base, double s, Rgb cap)
{
    glow(cr, x, base - 6 * s, 34 * s, cap, 0.35);
    for (int i = 0; i < 3; ++i) {
        const double ox = x + (i - 1) * 9 * s, h = (10 + 5 * ((i + 1) % 3)) * s, r = (6 + 2 * (i % 2)) * s;
        cairo_rectangle(cr, ox - 1.5 * s, base - h, 3 * s, h);
        set_colour(cr, pal::card_cream);
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_arc(cr, ox, base - h, r, kPi, 2 * kPi);
        cairo_close_path(cr);
        set_colour(cr, mix(cap, rgb(0xFFFFFF), 0.2));
        cairo_fill_preserve(cr);
        ink_stroke(cr, 1.2);
    }
}

void firefly(cairo_t* cr, double x, double y, double r)
{
    glow(cr, x, y, r * 5, pal::amber, 0.4);
    set_colour(cr, rgb(0xFFF4C8));
    circle(cr, x, y, r);
    cairo_fill(cr);
}

// The witch's hut: leaning plank walls, a crooked pointed thatch, a green-glowing
// cauldron by the door.
void hut(cairo_t* cr, double x, double base, double s)
{
    blob(cr, x + 30 * s, base + 4, 100 * s, 14 * s, pal::suit_black, 0.45);
    cairo_new_path(cr);
    cairo_move_to(cr, x - 55 * s, base);
    cairo_line_to(cr, x - 48 * s, base - 70 * s);
    cairo_line_to(cr, x + 52 * s, base - 75 * s);
    cairo_line_to(cr, x + 58 * s, base);
    cairo_close_path(cr);
    fill_lit(cr, x - 55 * s, base - 75 * s, x + 58 * s, base, mix(pal::gold_dark, pal::stone, 0.3), mix(pal::ink, pal::teal, 0.3));
    ink_stroke(cr, 2.5);
    for (int i = 1; i < 6; ++i) {
        const double px = x - 55 * s + i * 19 * s;
        cairo_move_to(cr, px, base);
        cairo_line_to(cr, px + 1.5 * s, base - 72 * s);
    }
    set_colour(cr, pal::ink, 0.45);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x - 72 * s, base - 60 * s);
    cairo_curve_to(cr, x - 40 * s, base - 110 * s, x - 10 * s, base - 150 * s, x + 35 * s, base - 185 * s);
    cairo_curve_to(cr, x + 20 * s, base - 140 * s, x + 50 * s, base - 100 * s, x + 75 * s, base - 66 * s);
    cairo_curve_to(cr, x + 30 * s, base - 78 * s, x - 30 * s, base - 76 * s, x - 72 * s, base - 60 * s);
    cairo_close_path(cr);
    fill_lit(cr, x - 72 * s, base - 185 * s, x + 75 * s, base - 60 * s, mix(pal::gold_dark, pal::parchment_shadow, 0.4),
             mix(pal::gold_dark, pal::indigo, 0.55));
    ink_stroke(cr, 2.5);
    // Round window and the door ajar, lit.
    glow(cr, x - 18 * s, base - 45 * s, 45 * s, pal::amber, 0.4);
    circle(cr, x - 18 * s, base - 45 * s, 9 * s);
    set_colour(cr, pal::gold_light);
    cairo_fill_preserve(cr);
    ink_stroke(cr, 2);
    rounded_rect(cr, x + 14 * s, base - 46 * s, 22 * s, 46 * s, 4 * s);
    set_colour(cr, pal::amber);
    cairo_fill_preserve(cr);
    ink_stroke(cr, 2);
    // The cauldron.
    const double cx = x + 85 * s, cb = base + 4 * s;
    glow(cr, cx, cb - 22 * s, 70 * s, rgb(0x9BE36B), 0.45);
    glow(cr, cx, cb, 26 * s, pal::ember, 0.5);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cb - 16 * s, 17 * s, 0, kPi);
    cairo_close_path(cr);
    set_colour(cr, pal::suit_black);
    cairo_fill_preserve(cr);
    ink_stroke(cr, 2);
    cairo_save(cr);
    cairo_translate(cr, cx, cb - 16 * s);
    cairo_scale(cr, 17 * s, 4 * s);
    circle(cr, 0, 0, 1);
    cairo_restore(cr);
    set_colour(cr, rgb(0x9BE36B));
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) blob(cr, cx + (i - 1) * 7 * s, cb - (32 + 14 * i) * s, 9 * s, 7 * s, rgb(0xB8F08E), 0.3);
}

// A round stone tower with a pointed roof and lit windows: the old library.
void library_tower(cairo_t* cr, double x, double base, double h)
{
    const double w = h * 0.26;
    blob(cr, x + w, base, w * 1.2, h * 0.05, pal::suit_black, 0.4);
    rounded_rect(cr, x - w / 2, base - h * 0.78, w, h * 0.78, 4);
    fill_lit(cr, x - w / 2, 0, x + w / 2, 0, mix(pal::stone, pal::parchment, 0.35), mix(pal::stone, pal::indigo, 0.55));
    ink_stroke(cr, 2.5);
    set_colour(cr, pal::ink, 0.35);
    cairo_set_line_width(cr, 1.2);
    for (double yy = base - 16; yy > base - h * 0.76; yy -= 16) {
        cairo_move_to(cr, x - w / 2 + 2, yy);
        cairo_line_to(cr, x + w / 2 - 2, yy);
    }
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x - w * 0.7, base - h * 0.76);
    cairo_curve_to(cr, x - w * 0.3, base - h * 0.86, x - w * 0.1, base - h * 0.95, x + w * 0.05, base - h);
    cairo_curve_to(cr, x + w * 0.15, base - h * 0.92, x + w * 0.35, base - h * 0.84, x + w * 0.7, base - h * 0.76);
    cairo_close_path(cr);
    fill_lit(cr, x - w, base - h, x + w, base - h * 0.76, mix(pal::heather, pal::mist, 0.3), mix(pal::heather, pal::indigo, 0.5));
    ink_stroke(cr, 2.5);
    for (int i = 0; i < 4; ++i) {
        const double wy = base - h * (0.2 + 0.15 * i), wx = x + (i % 2 ? 4 : -6);
        glow(cr, wx, wy, 26, pal::amber, 0.4);
        rounded_rect(cr, wx - 4, wy - 8, 8, 14, 4);
        set_colour(cr, pal::gold_light);
        cairo_fill_preserve(cr);
        ink_stroke(cr, 1.5);
    }
}

// The castle on the last hill: walls and towers with pointed roofs and lit windows.
void castle(cairo_t* cr, double x, double base, double s)
{
    const Rgb body = mix(pal::stone, pal::indigo, 0.35), lit = mix(pal::stone, pal::mist, 0.35);
    struct Tw {
        double dx, w, h;
    };
    const std::array<Tw, 6> towers = {{{-120, 34, 170}, {-60, 40, 230}, {0, 52, 300}, {55, 38, 210}, {110, 30, 160}, {150, 26, 120}}};
    blob(cr, x + 30 * s, base, 200 * s, 20 * s, pal::suit_black, 0.35);
    // Curtain wall.
    cairo_rectangle(cr, x - 130 * s, base - 95 * s, 290 * s, 95 * s);
    fill_lit(cr, x - 130 * s, base - 95 * s, x + 160 * s, base, lit, body);
    ink_stroke(cr, 2.5);
    for (int i = 0; i < 14; ++i) {
        cairo_rectangle(cr, x - 128 * s + i * 21 * s, base - 105 * s, 11 * s, 11 * s);
    }
    set_colour(cr, body);
    cairo_fill_preserve(cr);
    ink_stroke(cr, 1.5);
    for (const Tw& t : towers) {
        const double tx = x + t.dx * s, tw = t.w * s, th = t.h * s;
        cairo_rectangle(cr, tx - tw / 2, base - th, tw, th);
        fill_lit(cr, tx - tw / 2, base - th, tx + tw / 2, base, lit, body);
        ink_stroke(cr, 2.5);
        cairo_new_path(cr);
        cairo_move_to(cr, tx - tw * 0.65, base - th);
        cairo_line_to(cr, tx, base - th - tw * 1.5);
        cairo_line_to(cr, tx + tw * 0.65, base - th);
        cairo_close_path(cr);
        fill_lit(cr, tx - tw, base - th - tw * 1.5, tx + tw, base - th, mix(pal::heather, pal::mist, 0.2),
                 mix(pal::heather, pal::indigo, 0.5));
        ink_stroke(cr, 2.5);
        // A pennant.
        cairo_move_to(cr, tx, base - th - tw * 1.5);
        cairo_line_to(cr, tx, base - th - tw * 1.5 - 16 * s);
        cairo_line_to(cr, tx + 14 * s, base - th - tw * 1.5 - 12 * s);
        cairo_line_to(cr, tx, base - th - tw * 1.5 - 8 * s);
        set_colour(cr, pal::suit_red, 0.9);
        cairo_fill(cr);
        for (int k = 0; k < static_cast<int>(t.h / 70); ++k) {
            const double wy = base - th + 30 * s + k * 55 * s;
            glow(cr, tx, wy, 22 * s, pal::amber, 0.35);
            rounded_rect(cr, tx - 3.5 * s, wy - 7 * s, 7 * s, 13 * s, 3.5 * s);
            set_colour(cr, pal::gold_light);
            cairo_fill(cr);
        }
    }
    // The gate under the keep, lit from within.
    glow(cr, x, base - 28 * s, 70 * s, pal::amber, 0.5);
    cairo_new_path(cr);
    cairo_move_to(cr, x - 20 * s, base);
    cairo_line_to(cr, x - 20 * s, base - 40 * s);
    cairo_arc(cr, x, base - 40 * s, 20 * s, kPi, 2 * kPi);
    cairo_line_to(cr, x + 20 * s, base);
    cairo_close_path(cr);
    set_colour(cr, pal::amber);
    cairo_fill_preserve(cr);
    ink_stroke(cr, 2.5);
}

// The moon: a halo and a pale disc with soft grey seas.
void moon(cairo_t* cr, double x, double y, double r)
{
    glow(cr, x, y, r * 4, pal::mist, 0.28);
    circle(cr, x, y, r);
    Pattern g(cairo_pattern_create_radial(x - r * 0.35, y - r * 0.35, 0, x, y, r));
    add_stop(g.get(), 0.0, rgb(0xFFFBEF));
    add_stop(g.get(), 1.0, mix(pal::mist, pal::parchment, 0.4));
    cairo_set_source(cr, g.get());
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) {
        set_colour(cr, pal::stone, 0.18);
        circle(cr, x + std::cos(i * 1.9) * r * 0.45, y + std::sin(i * 2.7) * r * 0.4, r * (0.16 + 0.05 * i));
        cairo_fill(cr);
    }
}

// A strip of water along `centre`, `widths` across at each point.
void water_strip(cairo_t* cr, std::span<const Pt> centre, std::span<const double> widths)
{
    std::vector<Pt> left, right;
    for (std::size_t i = 0; i < centre.size(); ++i) {
        const Pt a = centre[i == 0 ? 0 : i - 1], b = centre[std::min(i + 1, centre.size() - 1)];
        const double dx = b.x - a.x, dy = b.y - a.y, len = std::max(1e-6, std::hypot(dx, dy));
        const double nx = -dy / len, ny = dx / len, hw = widths[i] / 2;
        left.push_back({centre[i].x + nx * hw, centre[i].y + ny * hw});
        right.push_back({centre[i].x - nx * hw, centre[i].y - ny * hw});
    }
    cairo_new_path(cr);
    cairo_move_to(cr, left[0].x, left[0].y);
    for (const Pt& p : left) cairo_line_to(cr, p.x, p.y);
    for (auto it = right.rbegin(); it != right.rend(); ++it) cairo_line_to(cr, it->x, it->y);
    cairo_close_path(cr);
}

void fill_water(cairo_t* cr, double y0, double y1)
{
    Pattern g(cairo_pattern_create_linear(0, y0, 0, y1));
    add_stop(g.get(), 0.0, mix(pal::mist, pal::heather, 0.2));
    add_stop(g.get(), 0.35, mix(pal::teal, pal::mist, 0.45));
    add_stop(g.get(), 1.0, mix(pal::teal, pal::indigo, 0.35));
    cairo_set_source(cr, g.get());
    cairo_fill_preserve(cr);
}

// ---------------------------------------------------------------------------
// The map.

struct Ellipse {
    double cx, cy, rx, ry;
    bool inside(double x, double y, double grow) const
    {
        const double dx = (x - cx) / (rx + grow), dy = (y - cy) / (ry + grow);
        return dx * dx + dy * dy < 1;
    }
};

struct Scenery {
    std::vector<Pt> road = map::road_line();
    std::vector<Chapter> ch = chapters();
    Ellipse lake = find_lake();
    Ellipse knoll{map::kTowerX, map::kTowerFootY, 230, 80};
    // The lake lies in the widest gap the road leaves above it in its chapter.
    Ellipse find_lake() const
    {
        const Chapter& c = of(Place::lake);
        double best_x = c.x0, best_y = 0;
        for (double x = c.x0 + 400; x < c.x1 - 400; x += 10) {
            const double y = road_y_at(road, x);
            if (y > best_y) {
                best_y = y;
                best_x = x;
            }
        }
        const double top = near_ridge(best_x) + 40, bottom = best_y - 120;
        const double ry = std::min(125.0, (bottom - top) / 2);
        return {best_x, bottom - ry, 340, ry};
    }
    // The river: from the far hills down to the foot of the map, across the road.
    std::vector<Pt> river;
    std::vector<double> river_w;
    void find_river()
    {
        const Chapter& c = of(Place::river);
        const double mid = (c.x0 + c.x1) / 2;
        const double top = near_ridge(mid - 80) - 3;
        for (int i = 0; i <= 60; ++i) {
            const double t = i / 60.0;
            const double y = top + t * (kMapH + 40 - top);
            river.push_back({mid - 70 + 80 * std::sin(t * 7.0 + 0.4) * (0.4 + t) + 90 * t, y});
            river_w.push_back(10 + 120 * t * t + 25 * t);
        }
    }
    // The witch's hut: where the ground above the road is widest in its chapter.
    Pt hut;
    void find_hut()
    {
        const Chapter& c = of(Place::hut);
        double best_x = c.x0, best_d = 0;
        for (double x = c.x0; x < c.x1; x += 10) {
            const double d = road_distance(road, x, road_y_at(road, x) - 150);
            if (d > best_d && std::abs(x - map::kTowerX) > 240) {
                best_d = d;
                best_x = x;
            }
        }
        hut = {best_x, road_y_at(road, best_x) - 130};
    }
    Scenery()
    {
        find_river();
        find_hut();
    }
    bool in_river(double x, double y, double grow) const
    {
        for (std::size_t i = 0; i < river.size(); ++i)
            if (std::abs(river[i].y - y) < 12 && std::abs(river[i].x - x) < river_w[i] / 2 + grow) return true;
        return false;
    }
    // May a prop stand at (x, y): off the water and the knoll?
    bool free(double x, double y) const
    {
        const Ellipse library{lake.cx + lake.rx * 0.35, lake.cy - lake.ry * 0.45 - 140, 90, 190};
        return !lake.inside(x, y, 30) && !knoll.inside(x, y, 20) && !in_river(x, y, 30) && !library.inside(x, y, 0) &&
               !Ellipse{hut.x + 20, hut.y - 40, 130, 80}.inside(x, y, 0);
    }
    const Chapter& of(Place p, int nth = 0) const
    {
        for (const Chapter& c : ch)
            if (c.place == p && nth-- == 0) return c;
        return ch.front();
    }
    // Is (x, y) clear of the road (and of the level dots on it) by `margin`?
    bool clear(double x, double y, double margin) const { return road_distance(road, x, y) > margin; }
};

// Does anything of `b` come within `margin` of the road (and so of the level dots on it)?
bool box_clear_of_road(const Scenery& sc, const Box& b, double margin)
{
    for (const Pt& p : sc.road)
        if (p.x > b.x0 - margin && p.x < b.x1 + margin && p.y > b.y0 - margin && p.y < b.y1 + margin) {
            // Near the box: measure to the box itself, not to its corners' square.
            const double dx = std::max({b.x0 - p.x, 0.0, p.x - b.x1}), dy = std::max({b.y0 - p.y, 0.0, p.y - b.y1});
            if (std::hypot(dx, dy) < margin) return false;
        }
    return true;
}

// Does a prop's foot stand on dry, open ground across its whole width?
bool foot_free(const Scenery& sc, const Box& b, double foot)
{
    for (double x = b.x0; x <= b.x1 + 0.5; x += std::max(4.0, (b.x1 - b.x0) / 8))
        if (!sc.free(x, foot) || !sc.free(x, foot - 10)) return false;
    return true;
}

using map::Layout;
using map::Prop;
using map::PropKind;

constexpr double kRoadMargin = 46;  // props keep this far from the road's middle

// Which trees grow along a stretch, as shares, and how big.
struct Grove {
    double oak = 1, birch = 0.5, pine = 0.4, bush = 0.6;
    double size = 1;
};

std::uint32_t next_seed(std::uint32_t& s) { return static_cast<std::uint32_t>(xorshift_next(s) * 4294967295.0) | 1u; }

Prop tree_prop(PropKind kind, double x, double y, double h, std::uint32_t seed)
{
    Prop p{kind, x, y, h, seed, {}};
    switch (kind) {
    case PropKind::birch: p.box = birch_shape(x, y, h, seed).box; break;
    case PropKind::pine: p.box = pine_box(x, y, h); break;
    case PropKind::bush: p.box = bush_box(x, y, h, seed); break;
    default: p.box = oak_shape(x, y, h, seed).box; break;
    }
    return p;
}

// Offers `p` to the layout if it keeps off the road, the water and the set pieces.
bool try_place(Layout& lay, const Scenery& sc, const Prop& p, double margin = kRoadMargin)
{
    if (!box_clear_of_road(sc, p.box, margin) || !foot_free(sc, p.box, p.foot)) return false;
    return lay.offer(p);
}

// Trees scattered over a range, each spot choosing its kind: pines more often on the
// higher, further land, bushes more often near at hand.
void plant_trees(Layout& lay, const Scenery& sc, double x0, double x1, int count, std::uint32_t seed, const Grove& g)
{
    std::uint32_t s = seed * 2654435761u + 12345;
    int placed = 0;
    for (int i = 0; i < count * 30 && placed < count; ++i) {
        const double x = x0 + xorshift_next(s) * (x1 - x0);
        const double ridge = near_ridge(x);
        const double y = ridge + 40 + xorshift_next(s) * (kMapH - ridge - 60);
        const double depth = clamp01((y - ridge) / (kMapH - ridge));
        const double w_oak = g.oak, w_birch = g.birch * (0.6 + 0.8 * std::sin(depth * kPi)),
                     w_pine = g.pine * (0.3 + 2.0 * (1 - depth) * (1 - depth)), w_bush = g.bush * (0.3 + 1.2 * depth);
        double pick = xorshift_next(s) * (w_oak + w_birch + w_pine + w_bush);
        PropKind kind = PropKind::oak;
        if ((pick -= w_oak) < 0) kind = PropKind::oak;
        else if ((pick -= w_birch) < 0) kind = PropKind::birch;
        else if ((pick -= w_pine) < 0) kind = PropKind::pine;
        else kind = PropKind::bush;
        const double h0 = 150 * near_scale(y) * g.size * (0.75 + 0.5 * xorshift_next(s));
        const double h = kind == PropKind::birch ? h0 * 1.1 : kind == PropKind::pine ? h0 * 1.05 : kind == PropKind::bush ? h0 * 0.2 : h0;
        if (try_place(lay, sc, tree_prop(kind, x, y, h, next_seed(s)))) ++placed;
    }
}

// Cottages over a range; a cottage whose roof and height repeat the nearest one
// already standing tries another shape, so neighbours differ.
void build_cottages(Layout& lay, const Scenery& sc, double x0, double x1, int count, std::uint32_t seed, double size = 1)
{
    std::uint32_t s = seed * 2654435761u + 777;
    int built = 0;
    for (int i = 0; i < count * 20 && built < count; ++i) {
        const double x = x0 + xorshift_next(s) * (x1 - x0);
        const double ridge = near_ridge(x);
        const double y = ridge + 70 + xorshift_next(s) * (kMapH - ridge - 100);
        const double sz = near_scale(y) * size;
        std::uint32_t cs = next_seed(s);
        const Prop* nearest = nullptr;
        for (const Prop& p : lay.props())
            if (p.kind == PropKind::cottage && (!nearest || std::hypot(p.x - x, p.foot - y) < std::hypot(nearest->x - x, nearest->foot - y)))
                nearest = &p;
        CottageShape c = cottage_shape(x, y, sz, cs);
        if (nearest) {
            const CottageShape n = cottage_shape(nearest->x, nearest->foot, nearest->size, nearest->seed);
            for (int k = 0; k < 4 && c.roof == n.roof && c.storeys == n.storeys; ++k) c = cottage_shape(x, y, sz, cs += 977);
        }
        if (try_place(lay, sc, Prop{PropKind::cottage, x, y, sz, cs, c.box()})) ++built;
    }
}

void paint_far_things(cairo_t* cr, const Scenery& sc)
{
    // Stars thinning towards the horizon.
    std::uint32_t s = 4242;
    for (int i = 0; i < 700; ++i) {
        const double x = xorshift_next(s) * kMapW, y = std::pow(xorshift_next(s), 1.6) * 170;
        const double b = xorshift_next(s);
        if (y > far_ridge(x) - 30) continue;
        set_colour(cr, rgb(0xFFF6D8), (0.35 + 0.5 * b) * (1 - y / 200));
        circle(cr, x, y, 0.7 + 1.1 * b);
        cairo_fill(cr);
        if (b > 0.97) twinkle(cr, x, y, 7, 0.7);
    }
    const Chapter& castle_road = sc.of(Place::castle_road);
    moon(cr, castle_road.x0 + 260, 95, 46);
    // Far woods along the near ridge.
    std::uint32_t t = 77;
    for (double x = 20; x < kMapW; x += 14 + 30 * xorshift_next(t)) {
        if (xorshift_next(t) < 0.45) continue;
        const double base = near_ridge(x) + 4;
        far_tree(cr, x, base, 14 + 16 * xorshift_next(t), mix(mix(pal::teal, pal::heather, 0.4), pal::mist, 0.35));
    }
}

void paint_river(cairo_t* cr, const Scenery& sc)
{
    const std::vector<Pt>& centre = sc.river;
    const std::vector<double>& widths = sc.river_w;
    const double mid = centre.front().x;
    water_strip(cr, centre, widths);
    fill_water(cr, near_ridge(mid), kMapH);
    set_colour(cr, pal::ink, 0.55);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Ripples of light.
    std::uint32_t s = 515;
    for (std::size_t i = 4; i < centre.size(); ++i) {
        for (int k = 0; k < 3; ++k) {
            const double w = widths[i] * 0.6;
            const double x = centre[i].x + (xorshift_next(s) - 0.5) * w;
            set_colour(cr, pal::mist, 0.35);
            cairo_set_line_width(cr, 1.5);
            cairo_move_to(cr, x - w * 0.12, centre[i].y);
            cairo_line_to(cr, x + w * 0.12, centre[i].y);
            cairo_stroke(cr);
        }
    }
    // Reeds along the banks.
    for (std::size_t i = 10; i < centre.size(); i += 2) {
        for (int side : {-1, 1}) {
            const double bx = centre[i].x + side * widths[i] * 0.5, by = centre[i].y;
            if (!sc.clear(bx, by, 45)) continue;
            for (int k = 0; k < 4; ++k) {
                const double rx = bx + (xorshift_next(s) - 0.5) * 14, rh = 12 + 18 * near_scale(by) * xorshift_next(s);
                cairo_move_to(cr, rx, by);
                cairo_curve_to(cr, rx, by - rh * 0.5, rx + 3, by - rh * 0.8, rx + 5, by - rh);
                set_colour(cr, mix(pal::moor, pal::ink, 0.45));
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
            }
        }
    }
}

void paint_lake(cairo_t* cr, const Scenery& sc)
{
    const double cx = sc.lake.cx, cy = sc.lake.cy, rx = sc.lake.rx, ry = sc.lake.ry;
    std::vector<Pt> shore;
    std::uint32_t s = 808;
    for (int i = 0; i < 16; ++i) {
        const double a = i * 2 * kPi / 16;
        const double k = 0.88 + 0.18 * xorshift_next(s);
        shore.push_back({cx + std::cos(a) * rx * k, cy + std::sin(a) * ry * k});
    }
    auto shape = [&](cairo_t* cc) {
        cairo_new_path(cc);
        smooth_closed(cc, shore);
    };
    shape(cr);
    fill_water(cr, cy - ry, cy + ry);
    ink_stroke(cr, 2.5, 0.6);
    // The library on its rock on the far shore, and its reflection.
    const double tx = cx + rx * 0.35, tb = cy - ry * 0.45;
    cairo_save(cr);
    shape(cr);
    cairo_clip(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, 2 * tb);
    cairo_scale(cr, 1, -1);
    cairo_push_group(cr);
    library_tower(cr, tx, tb, 250);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.3);
    cairo_restore(cr);
    for (int i = 0; i < 30; ++i) {
        const double y = cy - ry + xorshift_next(s) * ry * 2, x = cx + (xorshift_next(s) - 0.5) * rx * 1.6;
        set_colour(cr, pal::mist, 0.3);
        cairo_set_line_width(cr, 1.5);
        cairo_move_to(cr, x - 20, y);
        cairo_line_to(cr, x + 20, y);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, tx - 70, tb + 4);
    cairo_curve_to(cr, tx - 60, tb - 30, tx + 50, tb - 36, tx + 75, tb + 4);
    cairo_close_path(cr);
    fill_lit(cr, tx - 70, tb - 36, tx + 75, tb, mix(pal::stone, pal::mist, 0.3), mix(pal::stone, pal::indigo, 0.5));
    ink_stroke(cr, 2.5);
    library_tower(cr, tx, tb - 20, 250);
    // Reeds along the near shore.
    for (int i = 0; i < 26; ++i) {
        const double a = 0.15 * kPi + xorshift_next(s) * 0.7 * kPi;
        const double bx = cx + std::cos(a) * rx * 0.95, by = cy + std::sin(a) * ry * 0.95 + 4;
        for (int k = 0; k < 5; ++k) {
            const double rx0 = bx + (xorshift_next(s) - 0.5) * 18, rh = 14 + 22 * xorshift_next(s);
            cairo_move_to(cr, rx0, by);
            cairo_curve_to(cr, rx0, by - rh * 0.5, rx0 + 3, by - rh * 0.8, rx0 + 6, by - rh);
            set_colour(cr, mix(pal::moor, pal::ink, 0.4 + 0.2 * xorshift_next(s)));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            if (k == 0) {
                rounded_rect(cr, rx0 + 4, by - rh - 2, 5, 12, 2.5);
                set_colour(cr, mix(pal::gold_dark, pal::ink, 0.3));
                cairo_fill(cr);
            }
        }
    }
    // Loose pages of the lost book drifting over the water.
    for (int i = 0; i < 7; ++i) {
        const double px = cx - rx * 0.6 + i * rx * 0.22, py = cy - ry * 0.9 - 40 * std::sin(i * 1.3) - 30;
        cairo_save(cr);
        cairo_translate(cr, px, py);
        cairo_rotate(cr, std::sin(i * 2.1) * 0.6);
        glow(cr, 0, 0, 26, pal::amber, 0.3);
        rounded_rect(cr, -8, -10, 16, 20, 2);
        set_colour(cr, pal::parchment);
        cairo_fill_preserve(cr);
        ink_stroke(cr, 1.2, 0.7);
        cairo_restore(cr);
    }
}

// The road: a soft shade, ink rims, packed earth with a worn, paler middle, pebbles.
void paint_road(cairo_t* cr, const Scenery& sc)
{
    const std::vector<Pt>& r = sc.road;
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    {
        // The road's soft shade, down and to the right.
        Surface shade = make_surface(kMapW, kMapH, true);
        cairo_t* sc_cr = cairo_create(shade.get());
        cairo_set_line_join(sc_cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(sc_cr, CAIRO_LINE_CAP_ROUND);
        polyline(sc_cr, r);
        cairo_set_source_rgba(sc_cr, 0, 0, 0, 1);
        cairo_set_line_width(sc_cr, map::kRoadWidth + 8);
        cairo_stroke(sc_cr);
        cairo_destroy(sc_cr);
        blur(shade.get(), 7);
        cairo_set_source_surface(cr, shade.get(), 5, 7);
        cairo_paint_with_alpha(cr, 0.4);
    }
    polyline(cr, r);
    set_colour(cr, pal::ink, 0.85);
    cairo_set_line_width(cr, map::kRoadWidth + 6);
    cairo_stroke(cr);
    polyline(cr, r);
    set_colour(cr, mix(pal::gold_dark, pal::parchment_shadow, 0.45));
    cairo_set_line_width(cr, map::kRoadWidth);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, -2, -3);
    polyline(cr, r);
    set_colour(cr, mix(pal::parchment_shadow, pal::parchment_deep, 0.5), 0.7);
    cairo_set_line_width(cr, map::kRoadWidth * 0.45);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Pebbles and ruts.
    std::uint32_t s = 31337;
    for (std::size_t i = 1; i < r.size(); ++i) {
        const double dx = r[i].x - r[i - 1].x, dy = r[i].y - r[i - 1].y, len = std::max(1e-6, std::hypot(dx, dy));
        for (int k = 0; k < 2; ++k) {
            const double t = xorshift_next(s), off = (xorshift_next(s) - 0.5) * map::kRoadWidth * 0.8;
            const double x = r[i - 1].x + dx * t - dy / len * off, y = r[i - 1].y + dy * t + dx / len * off;
            set_colour(cr, xorshift_next(s) < 0.5 ? mix(pal::ink, pal::gold_dark, 0.5) : pal::parchment_deep, 0.5);
            circle(cr, x, y, 1 + 1.5 * xorshift_next(s));
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

// Where the road crosses the river: a stone bridge. `under` paints its side with the
// arch (before the road, which is its deck); otherwise its parapets either side.
void paint_bridge(cairo_t* cr, const Scenery& sc, bool under)
{
    std::size_t at = 0;
    double best = 1e9;
    for (std::size_t i = 0; i < sc.road.size(); ++i) {
        for (const Pt& p : sc.river) {
            const double d = std::hypot(sc.road[i].x - p.x, sc.road[i].y - p.y);
            if (d < best) {
                best = d;
                at = i;
            }
        }
    }
    const Pt c = sc.road[at];
    if (under) {
        const double top = c.y + map::kRoadWidth / 2 - 4, water = top + 34;
        cairo_new_path(cr);
        cairo_move_to(cr, c.x - 58, top - 6);
        cairo_curve_to(cr, c.x - 20, top - 12, c.x + 20, top - 10, c.x + 58, top);
        cairo_line_to(cr, c.x + 62, water);
        cairo_line_to(cr, c.x - 62, water);
        cairo_close_path(cr);
        fill_lit(cr, c.x - 60, top, c.x + 60, water, mix(pal::stone, pal::mist, 0.35), mix(pal::stone, pal::indigo, 0.5));
        ink_stroke(cr, 2.5);
        cairo_new_path(cr);
        cairo_move_to(cr, c.x - 26, water);
        cairo_arc(cr, c.x, water, 26, kPi, 2 * kPi);
        cairo_close_path(cr);
        set_colour(cr, pal::suit_black, 0.8);
        cairo_fill_preserve(cr);
        ink_stroke(cr, 2);
        return;
    }
    std::size_t i0 = at, i1 = at;
    while (i0 > 0 && std::hypot(sc.road[i0].x - c.x, sc.road[i0].y - c.y) < 55) --i0;
    while (i1 + 1 < sc.road.size() && std::hypot(sc.road[i1].x - c.x, sc.road[i1].y - c.y) < 55) ++i1;
    for (int side : {-1, 1}) {
        std::vector<Pt> edge;
        for (std::size_t i = i0; i <= i1; ++i) {
            const Pt a = sc.road[i == 0 ? 0 : i - 1], b = sc.road[std::min(i + 1, sc.road.size() - 1)];
            const double dx = b.x - a.x, dy = b.y - a.y, len = std::max(1e-6, std::hypot(dx, dy));
            const double off = side * (map::kRoadWidth / 2 + 3);
            edge.push_back({sc.road[i].x - dy / len * off, sc.road[i].y + dx / len * off});
        }
        polyline(cr, edge);
        set_colour(cr, pal::ink, 0.95);
        cairo_set_line_width(cr, 12);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        polyline(cr, edge);
        set_colour(cr, mix(pal::stone, pal::mist, 0.45));
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
    }
}

// The last hill, with the castle on its crown (painted before the road climbs it).
void paint_castle_hill(cairo_t* cr)
{
    cairo_new_path(cr);
    cairo_move_to(cr, kGate.x - 330, kGate.y + 60);
    cairo_curve_to(cr, kGate.x - 220, kGate.y - 10, kGate.x + 60, kGate.y - 30, kMapW + 10, kGate.y - 10);
    cairo_line_to(cr, kMapW + 10, kGate.y + 90);
    cairo_curve_to(cr, kGate.x + 60, kGate.y + 80, kGate.x - 200, kGate.y + 90, kGate.x - 330, kGate.y + 60);
    cairo_close_path(cr);
    fill_lit(cr, kGate.x - 330, kGate.y - 30, kMapW, kGate.y + 90, mix(pal::moor, pal::mist, 0.3), mix(pal::moor, pal::indigo, 0.5));
    ink_stroke(cr, 2, 0.6);
}

// The beacon's knoll: a hump of rock and turf the tower's foot stands on.
void paint_knoll(cairo_t* cr)
{
    const double tx = map::kTowerX, ty = map::kTowerFootY - 20;
    blob(cr, tx + 40, ty + 48, 240, 26, pal::suit_black, 0.35);
    std::vector<Pt> knoll;
    std::uint32_t ks = 606;
    for (int i = 0; i <= 12; ++i) {
        const double a = kPi + i * kPi / 12;
        const double k = i == 0 || i == 12 ? 1.0 : 0.85 + 0.25 * xorshift_next(ks);
        knoll.push_back({tx + std::cos(a) * 200 * k, ty + 40 + std::sin(a) * 70 * k});
    }
    knoll.push_back({tx + 150, ty + 52});
    knoll.push_back({tx - 150, ty + 52});
    cairo_new_path(cr);
    smooth_closed(cr, knoll, 0.8);
    fill_lit(cr, tx - 200, ty - 30, tx + 200, ty + 50, mix(pal::stone, pal::mist, 0.35), mix(pal::stone, pal::indigo, 0.55));
    ink_stroke(cr, 2.5);
    // Turf over its top, and a few cracks.
    cairo_new_path(cr);
    cairo_move_to(cr, tx - 150, ty + 2);
    cairo_curve_to(cr, tx - 80, ty - 34, tx + 80, ty - 36, tx + 160, ty + 4);
    cairo_curve_to(cr, tx + 80, ty - 14, tx - 60, ty - 16, tx - 150, ty + 2);
    cairo_close_path(cr);
    set_colour(cr, mix(pal::moor, rgb(0x8FB266), 0.35));
    cairo_fill_preserve(cr);
    ink_stroke(cr, 1.5, 0.6);
    for (int i = 0; i < 5; ++i) {
        const double cx0 = tx - 120 + i * 60;
        cairo_move_to(cr, cx0, ty + 10);
        cairo_line_to(cr, cx0 + 8, ty + 28);
        cairo_line_to(cr, cx0 + 2, ty + 44);
    }
    set_colour(cr, pal::ink, 0.45);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// The leaves of each stretch: dark and teal in the glen and by the hut, touched with
// heather on the high moor and the castle road.
Rgb leaf_at(const Scenery& sc, double x)
{
    for (const Chapter& c : sc.ch)
        if (x >= c.x0 && x < c.x1) switch (c.place) {
            case Place::hut: return mix(pal::moor, pal::teal, 0.4);
            case Place::glen: return mix(pal::moor, pal::teal, 0.5);
            case Place::high_road:
            case Place::castle_road: return mix(pal::moor, pal::heather, 0.3);
            default: return pal::moor;
            }
    return pal::moor;
}

void paint_prop(cairo_t* cr, const Scenery& sc, const Prop& p)
{
    const double haze = 0.3 * (1 - near_scale(p.foot));
    switch (p.kind) {
    case PropKind::cottage: cottage(cr, cottage_shape(p.x, p.foot, p.size, p.seed), haze); break;
    case PropKind::oak: oak(cr, p.x, p.foot, p.size, p.seed, haze, leaf_at(sc, p.x)); break;
    case PropKind::birch: birch(cr, p.x, p.foot, p.size, p.seed, haze, leaf_at(sc, p.x)); break;
    case PropKind::pine: pine(cr, p.x, p.foot, p.size, p.seed, haze, leaf_at(sc, p.x)); break;
    case PropKind::bush: bush(cr, p.x, p.foot, p.size, p.seed, haze, leaf_at(sc, p.x)); break;
    case PropKind::heather: heather_bush(cr, p.x, p.foot, p.size, p.seed); break;
    case PropKind::stone: standing_stone(cr, p.x, p.foot, p.size * 0.48, p.size, 2.5); break;
    case PropKind::lamp: lamp_post(cr, p.x, p.foot, p.size); break;
    case PropKind::toadstools: toadstools(cr, p.x, p.foot, p.size, p.seed % 2 ? pal::ember : rgb(0xC98BD9)); break;
    }
}

Prop lamp_prop(double x, double y, double h) { return {PropKind::lamp, x, y, h, 0, {x - 5, y - h - 5, x + h * 0.3 + 2, y + 3}}; }

Prop stone_prop(double x, double y, double h)
{
    return {PropKind::stone, x, y, h, 0, {x - h * 0.27, y - h - 2, x + h * 0.3 + 5, y + 4}};
}

void paint_chapters(cairo_t* cr, const Scenery& sc)
{
    Layout lay(4);
    // The set pieces stand where the story puts them; nothing else may stand in them.
    const Chapter& stones = sc.of(Place::stones);
    const double ring_x = (stones.x0 + stones.x1) / 2 - 20, ring_y = road_y_at(sc.road, ring_x) + 230;
    std::vector<std::pair<double, double>> ring;
    for (int i = 0; i < 11; ++i) {
        const double a = i * 2 * kPi / 11 + 0.3;
        ring.push_back({ring_x + std::cos(a) * 180, ring_y + std::sin(a) * 60});
    }
    std::sort(ring.begin(), ring.end(), [](auto a, auto b) { return a.second < b.second; });
    for (const auto& [x, y] : ring) {
        const double k = near_scale(y) * 1.25;
        lay.block({x - 24 * k, y - 100 * k, x + 28 * k, y + 4});
    }
    const double tx = map::kTowerX, ty = map::kTowerFootY - 20;
    lay.block({tx - 100, 0, tx + 100, ty});                  // the beacon tower the game lays over the map
    lay.block({tx - 210, ty - 40, tx + 250, ty + 80});       // and the rock it stands on
    const double hs = near_scale(sc.hut.y);
    lay.block({sc.hut.x - 76 * hs, sc.hut.y - 190 * hs, sc.hut.x + 112 * hs, sc.hut.y + 16 * hs});
    const double lib_x = sc.lake.cx + sc.lake.rx * 0.35, lib_b = sc.lake.cy - sc.lake.ry * 0.45;
    lay.block({lib_x - 80, lib_b - 285, lib_x + 80, lib_b + 10});
    const double castle_s = 1.1, castle_b = kGate.y + 4;
    lay.block({kGate.x - 150 * castle_s, castle_b - 400 * castle_s, kMapW + 10, castle_b + 30});

    // Lanterns by the road: from the moor, through the village and the glen, and now
    // and then along the rest of it.
    for (int i = 0; i < 3; ++i) {
        const double x = 90 + i * 150, y = road_y_at(sc.road, x) - 30;
        if (sc.clear(x, y, 24)) lay.fix(lamp_prop(x, y, 70));
    }
    for (const Chapter& c : sc.ch) {
        double from = 0, step = 0, lift = 34, height = 60;
        if (c.place == Place::village) from = c.x0 + 60, step = 190;
        else if (c.place == Place::glen) from = c.x0 + 80, step = 230, lift = 36, height = 64;
        else if (c.place == Place::high_road || c.place == Place::castle_road || c.place == Place::lake) from = c.x0 + 120, step = 330;
        else continue;
        const double to = c.place == Place::village || c.place == Place::glen ? c.x1 : c.x1 - 60;
        for (double x = from; x < to; x += step) {
            const double y = road_y_at(sc.road, x) - lift;
            const Prop lamp = lamp_prop(x, y, height * near_scale(y));
            if (sc.clear(x, y, 26) && std::abs(x - map::kTowerX) > 200 && lay.room_for(lamp.box, false)) lay.fix(lamp);
        }
    }

    // Houses first, the village's and a few farms and fishers' cottages out on their own.
    build_cottages(lay, sc, sc.of(Place::village).x0 + 40, sc.of(Place::village).x1 - 40, 19, 1234);
    build_cottages(lay, sc, sc.of(Place::river).x0, sc.of(Place::river).x1, 2, 41);
    build_cottages(lay, sc, sc.of(Place::lake).x0, sc.of(Place::lake).x1, 4, 42);
    build_cottages(lay, sc, sc.of(Place::castle_road).x0, sc.of(Place::castle_road).x1 - 300, 3, 43);

    // Then the trees of each stretch.
    const Chapter& moor = sc.of(Place::moor);
    plant_trees(lay, sc, moor.x0, moor.x1 + 80, 4, 5, {1, 0.8, 0.6, 0.8, 1});
    plant_trees(lay, sc, sc.of(Place::river).x0, sc.of(Place::river).x1, 5, 7, {0.6, 1.2, 0.2, 1.2, 0.9});
    plant_trees(lay, sc, sc.of(Place::village).x0, sc.of(Place::village).x1, 16, 6, {1.2, 1, 0.2, 1.2, 0.9});
    plant_trees(lay, sc, sc.of(Place::hut).x0 - 100, sc.of(Place::hut).x1, 6, 8, {1.6, 0.3, 0.5, 0.6, 1});
    for (int n = 0; n < 2; ++n) {
        const Chapter& c = sc.of(Place::high_road, n);
        plant_trees(lay, sc, c.x0, c.x1, 6, 10 + n, {0.5, 0.5, 1.6, 0.6, 0.8});
    }
    plant_trees(lay, sc, sc.of(Place::glen).x0, sc.of(Place::glen).x1, 40, 12, {2.0, 0.5, 0.3, 0.25, 1.0});
    plant_trees(lay, sc, sc.of(Place::lake).x0, sc.of(Place::lake).x1, 30, 14, {1.2, 1, 0.6, 0.7, 1});
    plant_trees(lay, sc, sc.of(Place::castle_road).x0, sc.of(Place::castle_road).x1 - 250, 12, 16, {0.6, 0.4, 1.4, 0.6, 0.8});

    // Small standing stones on the far moor and along the high road.
    {
        std::uint32_t s = 91;
        for (int i = 0; i < 6; ++i) {
            const double x = stones.x0 + xorshift_next(s) * (stones.x1 - stones.x0), y = near_ridge(x) + 20 + xorshift_next(s) * 80;
            try_place(lay, sc, stone_prop(x, y, 30), 60);
        }
        for (int n = 0; n < 2; ++n) {
            const Chapter& c = sc.of(Place::high_road, n);
            std::uint32_t t = 300 + n;
            for (int i = 0; i < 10; ++i) {
                const double x = c.x0 + xorshift_next(t) * (c.x1 - c.x0), y = near_ridge(x) + 40 + xorshift_next(t) * 600;
                try_place(lay, sc, stone_prop(x, y, 36 * near_scale(y)), 55);
            }
        }
    }
    // Toadstools in the glen, and heather over the whole land in drifts, in the gaps.
    {
        const Chapter& c = sc.of(Place::glen);
        std::uint32_t s = 4040;
        for (int i = 0; i < 14; ++i) {
            const double x = c.x0 + xorshift_next(s) * (c.x1 - c.x0), y = near_ridge(x) + 80 + xorshift_next(s) * 650;
            const double k = near_scale(y) * 1.4;
            try_place(lay, sc, {PropKind::toadstools, x, y, k, static_cast<std::uint32_t>(i), {x - 16 * k, y - 16 * k, x + 16 * k, y + 2}}, 50);
        }
        std::uint32_t h = 99;
        for (int i = 0; i < 1400; ++i) {
            const double x = xorshift_next(h) * kMapW;
            const double y = near_ridge(x) + 25 + std::pow(xorshift_next(h), 0.8) * (kMapH - near_ridge(x) - 20);
            const double r = (16 + 16 * xorshift_next(h)) * near_scale(y);
            if (noise_b().fbm(x / 240.0, y / 90.0, 2) < 0.56) continue;  // they grow in drifts
            try_place(lay, sc, {PropKind::heather, x, y, r, static_cast<std::uint32_t>(x + y * 7), {x - r - 1, y - r, x + r * 1.1, y + r * 0.25}});
        }
    }

    // Paint: the set pieces, then every prop back to front.
    {
        blob(cr, ring_x, ring_y + 5, 260, 95, mix(pal::moor, pal::mist, 0.3), 0.35);
        int n = 0;
        for (const auto& [x, y] : ring) {
            ++n;
            if (!sc.clear(x, y - 40, 55)) continue;
            const double s = near_scale(y) * 1.25;
            standing_stone(cr, x, y, 34 * s, (72 + 22 * std::sin(n * 3.1)) * s, (n % 3 - 1) * 6.0);
        }
    }
    paint_knoll(cr);
    hut(cr, sc.hut.x, sc.hut.y, hs);
    castle(cr, kGate.x, castle_b, castle_s);
    for (const Prop& p : lay.back_to_front()) paint_prop(cr, sc, p);
    // Fireflies over the glen.
    {
        const Chapter& c = sc.of(Place::glen);
        std::uint32_t s = 4141;
        for (int i = 0; i < 60; ++i) {
            const double x = c.x0 + xorshift_next(s) * (c.x1 - c.x0), y = near_ridge(x) + xorshift_next(s) * 700;
            firefly(cr, x, y, 1.2 + 1.5 * xorshift_next(s));
        }
    }
}

void paint_mist(cairo_t* cr, const Scenery& sc)
{
    std::uint32_t s = 2718;
    for (int i = 0; i < 140; ++i) {
        const double x = xorshift_next(s) * kMapW;
        double weight = 0.35;
        for (const Chapter& c : sc.ch)
            if (x >= c.x0 && x < c.x1) weight = mood_of(c.place).mist;
        if (xorshift_next(s) > 0.3 + weight) continue;
        const double y = near_ridge(x) + 10 + std::pow(xorshift_next(s), 1.5) * 600;
        blob(cr, x, y, 220 + 200 * xorshift_next(s), 26 + 20 * xorshift_next(s), pal::mist, 0.12 + 0.14 * weight);
    }
    // The moor at the far left lies deep in mist.
    Pattern g(cairo_pattern_create_linear(0, 0, 520, 0));
    add_stop(g.get(), 0.0, pal::mist, 0.35);
    add_stop(g.get(), 1.0, pal::mist, 0.0);
    cairo_rectangle(cr, 0, 0, 520, kMapH);
    cairo_set_source(cr, g.get());
    cairo_fill(cr);
}

// Light from the upper left, a darker foot: laid over the whole map, but along x only
// by slow waves, so no frame edge shows.
void paint_light(cairo_t* cr)
{
    Pattern g(cairo_pattern_create_linear(0, 0, 0, kMapH));
    add_stop(g.get(), 0.0, pal::indigo, 0.0);
    add_stop(g.get(), 0.75, pal::indigo, 0.0);
    add_stop(g.get(), 1.0, pal::indigo, 0.35);
    cairo_rectangle(cr, 0, 0, kMapW, kMapH);
    cairo_set_source(cr, g.get());
    cairo_fill(cr);
}

void draw_map(cairo_t* cr, const Frame&)
{
    const Scenery sc;
    paint_ground(cairo_get_target(cr), moods_by_column(sc.ch));
    paint_far_things(cr, sc);
    paint_river(cr, sc);
    paint_lake(cr, sc);
    paint_bridge(cr, sc, true);
    paint_castle_hill(cr);
    paint_road(cr, sc);
    paint_bridge(cr, sc, false);
    paint_chapters(cr, sc);
    paint_mist(cr, sc);
    paint_light(cr);
}

// ---------------------------------------------------------------------------
// The beacon tower of the high moor. The game centres the picture on (map x 2810,
// 0), so only its lower half shows: the tower stands in rows h/2 .. h, its foot on
// the rock the map paints at kTowerFootY.

constexpr int kTowerW = 260;
constexpr int kTowerH = 1240;

void draw_tower(cairo_t* cr, const Frame& f)
{
    const double x = f.w / 2.0, top = f.h / 2.0 + 70, foot = f.h / 2.0 + map::kTowerFootY - 34;
    const double w0 = 110, w1 = 84;  // width at the foot and under the crown
    auto body = [&](cairo_t* c) {
        cairo_new_path(c);
        cairo_move_to(c, x - w0 / 2, foot);
        cairo_line_to(c, x - w1 / 2, top + 70);
        cairo_line_to(c, x + w1 / 2, top + 70);
        cairo_line_to(c, x + w0 / 2, foot);
        cairo_close_path(c);
    };
    drop_shadow(cr, f.w, f.h, body, 7, 6, 6, 0.4);
    body(cr);
    fill_lit(cr, x - w0 / 2, 0, x + w0 / 2, 0, mix(pal::stone, pal::parchment, 0.45), mix(pal::stone, pal::indigo, 0.55));
    cairo_new_path(cr);
    // Courses of stone.
    cairo_save(cr);
    body(cr);
    cairo_clip(cr);
    std::uint32_t s = 17;
    for (double y = foot - 18; y > top + 70; y -= 18) {
        set_colour(cr, pal::ink, 0.35);
        cairo_set_line_width(cr, 1.4);
        cairo_move_to(cr, x - w0, y);
        cairo_line_to(cr, x + w0, y);
        cairo_stroke(cr);
        for (double bx = x - w0 / 2 + xorshift_next(s) * 20; bx < x + w0 / 2; bx += 24 + 8 * xorshift_next(s)) {
            cairo_move_to(cr, bx, y);
            cairo_line_to(cr, bx, y - 18);
        }
        set_colour(cr, pal::ink, 0.22);
        cairo_stroke(cr);
    }
    grain_in(cr, f, body, 0.35, 3, 5);
    // Ivy up the shaded side.
    for (int i = 0; i < 40; ++i) {
        const double y = foot - xorshift_next(s) * (foot - top) * 0.6;
        const double ix = x + w0 * 0.15 + xorshift_next(s) * w0 * 0.35;
        set_colour(cr, mix(pal::moor, pal::teal, 0.5 * xorshift_next(s)), 0.9);
        circle(cr, ix, y, 4 + 4 * xorshift_next(s));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    body(cr);
    ink_stroke(cr, 3);
    // Slit windows, lit.
    for (int i = 0; i < 4; ++i) {
        const double wy = foot - 90 - i * 110, wx = x + (i % 2 ? 10 : -12);
        glow(cr, wx, wy, 28, pal::amber, 0.45);
        rounded_rect(cr, wx - 4, wy - 13, 8, 26, 4);
        set_colour(cr, pal::gold_light);
        cairo_fill_preserve(cr);
        ink_stroke(cr, 2);
    }
    // Door.
    cairo_new_path(cr);
    cairo_move_to(cr, x - 14, foot);
    cairo_line_to(cr, x - 14, foot - 30);
    cairo_arc(cr, x, foot - 30, 14, kPi, 2 * kPi);
    cairo_line_to(cr, x + 14, foot);
    cairo_close_path(cr);
    set_colour(cr, mix(pal::gold_dark, pal::ink, 0.4));
    cairo_fill_preserve(cr);
    ink_stroke(cr, 2);
    // The crown: a corbelled gallery with merlons, the beacon's fire in a brazier.
    const double cy = top + 70;
    rounded_rect(cr, x - 58, cy - 26, 116, 30, 4);
    fill_lit(cr, x - 58, cy - 26, x + 58, cy + 4, mix(pal::stone, pal::parchment, 0.4), mix(pal::stone, pal::indigo, 0.5));
    ink_stroke(cr, 3);
    for (int i = 0; i < 5; ++i) {
        rounded_rect(cr, x - 58 + i * 26, cy - 46, 14, 22, 2);
        fill_lit(cr, x - 58, cy - 46, x + 58, cy, mix(pal::stone, pal::parchment, 0.4), mix(pal::stone, pal::indigo, 0.5));
        ink_stroke(cr, 2.5);
    }
    glow(cr, x, cy - 70, 110, pal::amber, 0.55);
    glow(cr, x, cy - 60, 50, pal::ember, 0.5);
    cairo_new_path(cr);
    cairo_move_to(cr, x - 18, cy - 44);
    cairo_curve_to(cr, x - 20, cy - 70, x - 4, cy - 80, x + 2, cy - 104);
    cairo_curve_to(cr, x + 8, cy - 84, x + 22, cy - 72, x + 18, cy - 44);
    cairo_close_path(cr);
    Pattern fire(cairo_pattern_create_linear(0, cy - 104, 0, cy - 44));
    add_stop(fire.get(), 0.0, pal::gold_light);
    add_stop(fire.get(), 0.6, pal::amber);
    add_stop(fire.get(), 1.0, pal::ember);
    cairo_set_source(cr, fire.get());
    cairo_fill_preserve(cr);
    ink_stroke(cr, 2);
}

// ---------------------------------------------------------------------------
// Level dots: an enamel medallion in the colour of the level's kind, with a small
// emblem of the kind on a badge at its top; the middle is left plain for the level
// number the game draws over it (cream digits with ink rims, up to 61 px across).

constexpr int kDot = 84;

enum class Emblem { cards, gem, key, glass, hourglass, tile, none };

struct DotStyle {
    Rgb enamel;
    Emblem emblem;
};

void emblem(cairo_t* cr, Emblem e, double x, double y, double r)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    set_colour(cr, pal::ink);
    cairo_set_line_width(cr, 1.6);
    switch (e) {
    case Emblem::cards:
        for (int i = 0; i < 2; ++i) {
            cairo_save(cr);
            cairo_rotate(cr, (i ? 0.3 : -0.3));
            rounded_rect(cr, -r * 0.38 + (i ? 2 : -2), -r * 0.55, r * 0.76, r * 1.1, 1.5);
            set_colour(cr, pal::card_cream);
            cairo_fill_preserve(cr);
            set_colour(cr, pal::ink);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
        set_colour(cr, pal::suit_red);
        circle(cr, 1.5, 0, r * 0.18);
        cairo_fill(cr);
        break;
    case Emblem::gem:
        cairo_move_to(cr, 0, -r * 0.6);
        cairo_line_to(cr, r * 0.55, -r * 0.1);
        cairo_line_to(cr, 0, r * 0.6);
        cairo_line_to(cr, -r * 0.55, -r * 0.1);
        cairo_close_path(cr);
        set_colour(cr, rgb(0x5FC3E4));
        cairo_fill_preserve(cr);
        set_colour(cr, pal::ink);
        cairo_stroke(cr);
        break;
    case Emblem::key:
        for (int pass = 0; pass < 2; ++pass) {
            cairo_new_path(cr);
            circle(cr, -r * 0.25, -r * 0.25, r * 0.25);
            cairo_move_to(cr, -r * 0.08, -r * 0.08);
            cairo_line_to(cr, r * 0.45, r * 0.45);
            cairo_move_to(cr, r * 0.25, r * 0.25);
            cairo_line_to(cr, r * 0.1, r * 0.4);
            set_colour(cr, pass ? pal::gold : pal::ink);
            cairo_set_line_width(cr, pass ? 2.2 : 4.5);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
        break;
    case Emblem::glass:
        circle(cr, -r * 0.12, -r * 0.12, r * 0.3);
        set_colour(cr, pal::mist);
        cairo_fill_preserve(cr);
        set_colour(cr, pal::ink);
        cairo_stroke(cr);
        cairo_move_to(cr, r * 0.12, r * 0.12);
        cairo_line_to(cr, r * 0.5, r * 0.5);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        break;
    case Emblem::hourglass:
        cairo_move_to(cr, -r * 0.35, -r * 0.5);
        cairo_line_to(cr, r * 0.35, -r * 0.5);
        cairo_line_to(cr, -r * 0.35, r * 0.5);
        cairo_line_to(cr, r * 0.35, r * 0.5);
        cairo_close_path(cr);
        set_colour(cr, pal::gold_light);
        cairo_fill_preserve(cr);
        set_colour(cr, pal::ink);
        cairo_stroke(cr);
        break;
    case Emblem::tile:
        rounded_rect(cr, -r * 0.45, -r * 0.45, r * 0.9, r * 0.9, 2);
        set_colour(cr, pal::parchment);
        cairo_fill_preserve(cr);
        set_colour(cr, pal::ink);
        cairo_stroke(cr);
        cairo_move_to(cr, 0, -r * 0.45);
        cairo_line_to(cr, 0, r * 0.45);
        cairo_move_to(cr, -r * 0.45, 0);
        cairo_line_to(cr, r * 0.45, 0);
        cairo_stroke(cr);
        break;
    case Emblem::none: break;
    }
    cairo_restore(cr);
}

void paint_dot(cairo_t* cr, const Frame& f, const DotStyle& st)
{
    const double cx = f.w / 2.0, cy = f.h / 2.0, R = 31, face = 24;
    drop_shadow(cr, f.w, f.h, [&](cairo_t* c) { circle(c, cx, cy, R); }, 3, 4, 3, 0.45);
    // Gold rim.
    circle(cr, cx, cy, R);
    Pattern rim(cairo_pattern_create_linear(cx - R, cy - R, cx + R, cy + R));
    add_stop(rim.get(), 0.0, pal::gold_light);
    add_stop(rim.get(), 0.5, pal::gold);
    add_stop(rim.get(), 1.0, pal::gold_dark);
    cairo_set_source(cr, rim.get());
    cairo_fill(cr);
    // Enamel ring in the kind's colour.
    circle(cr, cx, cy, R - 4);
    Pattern en(cairo_pattern_create_radial(cx - 8, cy - 10, 2, cx, cy, R));
    add_stop(en.get(), 0.0, mix(st.enamel, rgb(0xFFFFFF), 0.35));
    add_stop(en.get(), 1.0, mix(st.enamel, pal::indigo, 0.35));
    cairo_set_source(cr, en.get());
    cairo_fill(cr);
    // The face: deep and quiet under the number, sunk a little into the ring.
    circle(cr, cx, cy, face);
    Pattern fc(cairo_pattern_create_radial(cx + 4, cy + 5, 2, cx, cy, face));
    add_stop(fc.get(), 0.0, mix(st.enamel, pal::indigo, 0.35));
    add_stop(fc.get(), 1.0, mix(st.enamel, pal::indigo, 0.6));
    cairo_set_source(cr, fc.get());
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, face, kPi * 0.75, kPi * 1.75);
    set_colour(cr, pal::suit_black, 0.4);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    circle(cr, cx, cy, face);
    set_colour(cr, pal::ink, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Gloss.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, R - 2.5, kPi * 1.05, kPi * 1.45);
    set_colour(cr, rgb(0xFFFFFF), 0.5);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    circle(cr, cx, cy, R);
    ink_stroke(cr, 2.5, 1.0);
    // Emblem badge at the upper right of the rim.
    if (st.emblem != Emblem::none) {
        const double bx = cx + R * 0.72, by = cy - R * 0.72, br = 11;
        circle(cr, bx, by, br);
        fill_lit(cr, bx - br, by - br, bx + br, by + br, pal::parchment, pal::parchment_shadow);
        ink_stroke(cr, 2, 1.0);
        emblem(cr, st.emblem, bx, by, br);
    }
}

// Dot n (the picture's variant) is the kind of level of that number (4 is hidden object,
// 5 no kind of its own).
void draw_dot(cairo_t* cr, const Frame& f)
{
    static constexpr std::array<DotStyle, 7> styles = {{
        {rgb(0x2E6E8E), Emblem::cards},      // 1 solitaire: deep lake blue
        {rgb(0xB3261E), Emblem::gem},        // 2 match-3: suit red
        {rgb(0x8A5A1C), Emblem::key},        // 3 adventure room: dark gold
        {rgb(0x6B4C7A), Emblem::glass},      // 4 hidden object: heather
        {rgb(0x7D7F86), Emblem::none},       // 5 spare: stone
        {rgb(0xE07A2F), Emblem::hourglass},  // 6 time management: ember
        {rgb(0x3E6B48), Emblem::tile},       // 7 tile puzzle: moor green
    }};
    paint_dot(cr, f, styles.at(static_cast<std::size_t>(f.variant - 1)));
}

// Path dots: little footprints of the road. The reached one is drawn rotated along
// the way (its long axis is the picture's x).
void draw_mapdot(cairo_t* cr, const Frame& f)
{
    const double cx = f.w / 2.0, cy = f.h / 2.0;
    glow(cr, cx, cy, 13, pal::amber, 0.6);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1.0, 0.72);
    circle(cr, 0, 0, 7);
    cairo_restore(cr);
    Pattern g(cairo_pattern_create_radial(cx - 2, cy - 2, 0, cx, cy, 8));
    add_stop(g.get(), 0.0, rgb(0xFFF6D8));
    add_stop(g.get(), 0.5, pal::gold_light);
    add_stop(g.get(), 1.0, pal::gold);
    cairo_set_source(cr, g.get());
    cairo_fill_preserve(cr);
    ink_stroke(cr, 2, 1.0);
}

void draw_mapdotempty(cairo_t* cr, const Frame& f)
{
    const double cx = f.w / 2.0, cy = f.h / 2.0;
    circle(cr, cx + 1, cy + 1.5, 5.5);
    set_colour(cr, pal::suit_black, 0.35);
    cairo_fill(cr);
    circle(cr, cx, cy, 5);
    set_colour(cr, mix(pal::parchment_shadow, pal::ink, 0.25));
    cairo_fill_preserve(cr);
    ink_stroke(cr, 2, 0.9);
}

void draw_mapstar(cairo_t* cr, const Frame& f)
{
    const double cx = f.w / 2.0, cy = f.h / 2.0 + 1, r = f.w * 0.42;
    auto shape = [&](cairo_t* c) { star_path(c, cx, cy, r); };
    drop_shadow(cr, f.w, f.h, shape, 2, 3, 2, 0.45);
    fill_star_gold(cr, shape, cx, cy, r);
    star_facets(cr, shape, cx, cy, r);
    shape(cr);
    ink_stroke(cr, 2.5, 1.0);
}

// The lock bubble: a misty glass sphere over the dot, a padlock hanging at its foot.
// The glass is thin enough that the level number shows through dimly.
void draw_bubble(cairo_t* cr, const Frame& f)
{
    const double cx = f.w / 2.0, cy = f.h / 2.0, R = 36;
    circle(cr, cx, cy, R);
    Pattern g(cairo_pattern_create_radial(cx - 10, cy - 12, 4, cx, cy, R));
    add_stop(g.get(), 0.0, pal::mist, 0.35);
    add_stop(g.get(), 0.7, mix(pal::mist, pal::indigo, 0.35), 0.5);
    add_stop(g.get(), 1.0, mix(pal::indigo, pal::teal, 0.5), 0.75);
    cairo_set_source(cr, g.get());
    cairo_fill(cr);
    circle(cr, cx, cy, R);
    ink_stroke(cr, 2.5, 0.9);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, R - 6, kPi * 1.1, kPi * 1.45);
    set_colour(cr, rgb(0xFFFFFF), 0.8);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    circle(cr, cx + R * 0.45, cy - R * 0.5, 2.5);
    set_colour(cr, rgb(0xFFFFFF), 0.8);
    cairo_fill(cr);
    // The padlock, lower right.
    const double lx = cx + R * 0.55, ly = cy + R * 0.55;
    cairo_new_path(cr);
    cairo_arc(cr, lx, ly - 6, 6.5, kPi, 2 * kPi);
    set_colour(cr, pal::ink);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, lx, ly - 6, 6.5, kPi, 2 * kPi);
    set_colour(cr, mix(pal::stone, pal::mist, 0.4));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    rounded_rect(cr, lx - 10, ly - 6, 20, 16, 3);
    fill_lit(cr, lx - 10, ly - 6, lx + 10, ly + 10, pal::gold_light, pal::gold_dark);
    ink_stroke(cr, 2, 1.0);
    circle(cr, lx, ly + 1, 2.2);
    set_colour(cr, pal::ink);
    cairo_fill(cr);
}

// The task scroll. The game centres it on (scroll x, scroll y); its nine lines
// start 200 px above the middle, 44 px apart, each up to 380 px wide, struck through
// 15 px below their top across 400 px. The sheet's writing room is 440 x 420 about
// the middle, a wooden roller above and below.
constexpr int kScrollW = 540;
constexpr int kScrollH = 560;

void draw_scroll(cairo_t* cr, const Frame& f)
{
    const double cx = f.w / 2.0, cy = f.h / 2.0;
    const double x0 = cx - 238, x1 = cx + 238, y0 = cy - 240, y1 = cy + 222;
    auto sheet = [&](cairo_t* c) {  // a sub-path of its own: the shade helpers add it to theirs
        cairo_new_sub_path(c);
        cairo_move_to(c, x0, y0);
        cairo_line_to(c, x1, y0);
        cairo_curve_to(c, x1 - 6, y0 + 120, x1 + 6, y1 - 140, x1, y1);
        cairo_line_to(c, x0, y1);
        cairo_curve_to(c, x0 + 6, y1 - 140, x0 - 6, y0 + 120, x0, y0);
        cairo_close_path(c);
    };
    drop_shadow(cr, f.w, f.h, sheet, 6, 8, 7, 0.45);
    Pattern p(cairo_pattern_create_linear(x0, y0, x1, y1));
    add_stop(p.get(), 0.0, pal::parchment);
    add_stop(p.get(), 0.6, mix(pal::parchment, pal::parchment_deep, 0.5));
    add_stop(p.get(), 1.0, pal::parchment_deep);
    fill_with(cr, sheet, p.get());
    grain_in(cr, f, sheet, 0.18, 4, 9);
    // Darker, burnt-looking edges.
    clip_to(cr, sheet);
    inner_shadow(cr, f, sheet, 0.35, 10);
    for (double y : {y0, y1}) {
        Pattern e(cairo_pattern_create_linear(0, y - 30, 0, y + 30));
        add_stop(e.get(), 0.0, pal::parchment_shadow, 0.0);
        add_stop(e.get(), 0.5, pal::parchment_shadow, 0.55);
        add_stop(e.get(), 1.0, pal::parchment_shadow, 0.0);
        cairo_rectangle(cr, 0, y - 30, f.w, 60);
        cairo_set_source(cr, e.get());
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    sheet(cr);
    ink_stroke(cr, 2.5, 0.9);
    // Rollers.
    for (double y : {y0 - 4, y1 + 4}) {
        rounded_rect(cr, x0 - 22, y - 13, x1 - x0 + 44, 26, 13);
        fill_lit(cr, x0, y - 13, x0, y + 13, mix(pal::gold_dark, pal::gold, 0.4), mix(pal::gold_dark, pal::ink, 0.45));
        ink_stroke(cr, 3, 1.0);
        for (double ex : {x0 - 30, x1 + 30}) {
            circle(cr, ex, y, 15);
            fill_lit(cr, ex - 15, y - 15, ex + 15, y + 15, pal::gold_light, pal::gold_dark);
            ink_stroke(cr, 3, 1.0);
        }
        set_colour(cr, pal::gold_light, 0.5);
        cairo_rectangle(cr, x0 - 14, y - 8, x1 - x0 + 28, 3);
        cairo_fill(cr);
    }
    // A faint flourish under the last line.
    cairo_move_to(cr, cx - 60, cy + 196);
    cairo_curve_to(cr, cx - 20, cy + 186, cx + 20, cy + 206, cx + 60, cy + 196);
    set_colour(cr, pal::parchment_shadow, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The strike-through: one stroke of ink across 400 px, a little wavy, thicker where
// the pen pressed. The game draws it 10 px at a time as the line is crossed off.
void draw_lineout(cairo_t* cr, const Frame& f)
{
    const double cy = f.h / 2.0;
    cairo_new_path(cr);
    const int n = 80;
    std::vector<Pt> top, bottom;
    for (int i = 0; i <= n; ++i) {
        const double t = static_cast<double>(i) / n;
        const double x = 3 + t * (f.w - 6);
        const double y = cy + 1.6 * std::sin(t * 9.0) + 1.0 * std::sin(t * 23.0 + 1);
        const double w = 2.2 + 1.0 * std::sin(t * kPi) + 0.5 * std::sin(t * 31.0);
        top.push_back({x, y - w});
        bottom.push_back({x, y + w});
    }
    cairo_move_to(cr, top[0].x, top[0].y);
    for (const Pt& p : top) cairo_line_to(cr, p.x, p.y);
    for (auto it = bottom.rbegin(); it != bottom.rend(); ++it) cairo_line_to(cr, it->x, it->y);
    cairo_close_path(cr);
    set_colour(cr, mix(pal::ink, pal::suit_red, 0.25), 0.92);
    cairo_fill(cr);
}

// An arrow pointing down at a level, for guiding the player.
void draw_maparrow(cairo_t* cr, const Frame& f)
{
    const double cx = f.w / 2.0;
    auto shape = [&](cairo_t* c) {
        cairo_new_path(c);
        cairo_move_to(c, cx - 12, 8);
        cairo_line_to(c, cx + 12, 8);
        cairo_line_to(c, cx + 12, f.h * 0.5);
        cairo_line_to(c, cx + 26, f.h * 0.5);
        cairo_line_to(c, cx, f.h - 8);
        cairo_line_to(c, cx - 26, f.h * 0.5);
        cairo_line_to(c, cx - 12, f.h * 0.5);
        cairo_close_path(c);
    };
    drop_shadow(cr, f.w, f.h, shape, 4, 5, 3, 0.4);
    shape(cr);
    fill_lit(cr, cx - 26, 8, cx + 26, f.h - 8, pal::gold_light, pal::gold_dark);
    ink_stroke(cr, 3, 1.0);
}

// A small framed preview card of a level: parchment with a moorland vignette.
void draw_mappreview(cairo_t* cr, const Frame& f)
{
    const double m = 10;
    auto frame_shape = [&](cairo_t* c) { rounded_rect(c, m, m, f.w - 2 * m, f.h - 2 * m, 14); };
    drop_shadow(cr, f.w, f.h, frame_shape, 5, 7, 6, 0.45);
    Pattern p(cairo_pattern_create_linear(0, 0, f.w, f.h));
    add_stop(p.get(), 0.0, pal::parchment);
    add_stop(p.get(), 1.0, pal::parchment_deep);
    fill_with(cr, frame_shape, p.get());
    grain_in(cr, f, frame_shape, 0.18, 4, 3);
    const double ix = m + 16, iy = m + 16, iw = f.w - 2 * m - 32, ih = f.h - 2 * m - 32;
    auto inner = [&](cairo_t* c) { rounded_rect(c, ix, iy, iw, ih, 8); };
    Pattern sky(cairo_pattern_create_linear(0, iy, 0, iy + ih));
    add_stop(sky.get(), 0.0, pal::indigo);
    add_stop(sky.get(), 0.5, mix(pal::teal, pal::heather, 0.4));
    add_stop(sky.get(), 0.56, mix(pal::moor, pal::mist, 0.3));
    add_stop(sky.get(), 1.0, mix(pal::moor, pal::teal, 0.4));
    fill_with(cr, inner, sky.get());
    clip_to(cr, inner);
    inner_shadow(cr, f, inner, 0.5, 6);
    cairo_restore(cr);
    inner(cr);
    ink_stroke(cr, 2.5, 1.0);
    frame_shape(cr);
    ink_stroke(cr, 3, 1.0);
}

// The soft shade laid under story pages on the map.
void draw_storyshadow(cairo_t* cr, const Frame& f)
{
    cairo_save(cr);
    cairo_translate(cr, f.w / 2.0, f.h / 2.0);
    cairo_scale(cr, f.w / 2.0, f.h / 2.0);
    Pattern g(cairo_pattern_create_radial(0, 0, 0, 0, 0, 1));
    add_stop(g.get(), 0.0, pal::suit_black, 0.55);
    add_stop(g.get(), 0.6, pal::suit_black, 0.35);
    add_stop(g.get(), 1.0, pal::suit_black, 0.0);
    cairo_set_source(cr, g.get());
    cairo_paint(cr);
    cairo_restore(cr);
}

// The level button (widget kind 32): a round-ended parchment plate with a gold rim;
// the caption is drawn over its middle, 15 px above.
void draw_level_button(cairo_t* cr, const Frame& f)
{
    auto shape = [&](cairo_t* c) { rounded_rect(c, 8, 8, f.w - 16, f.h - 18, (f.h - 18) / 2.0); };
    drop_shadow(cr, f.w, f.h, shape, 4, 6, 4, 0.45);
    Pattern p(cairo_pattern_create_linear(0, 8, 0, f.h - 10));
    add_stop(p.get(), 0.0, mix(pal::moor, pal::mist, 0.25));
    add_stop(p.get(), 1.0, mix(pal::moor, pal::teal, 0.5));
    fill_with(cr, shape, p.get());
    cairo_new_path(cr);
    rounded_rect(cr, 14, 12, f.w - 28, (f.h - 18) * 0.4, (f.h - 18) * 0.2);
    set_colour(cr, rgb(0xFFFFFF), 0.12);
    cairo_fill(cr);
    shape(cr);
    set_colour(cr, pal::gold);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    shape(cr);
    ink_stroke(cr, 2.5, 1.0);
}

// Four stars of the map's reward row: from a small plain one to a big one with a
// glint (the game picks by how well a chapter went). The picture's variant is n.
void draw_game_star(cairo_t* cr, const Frame& f)
{
    const int n = f.variant;
    const double cx = f.w / 2.0, cy = f.h / 2.0 + 1, r = f.w * (0.26 + 0.05 * n);
    auto shape = [&](cairo_t* c) { star_path(c, cx, cy, r); };
    if (n >= 3) glow(cr, cx, cy, f.w * 0.5 - 1, pal::amber, 0.25 * (n - 2));
    drop_shadow(cr, f.w, f.h, shape, 2, 3, 2, 0.45);
    fill_star_gold(cr, shape, cx, cy, r);
    star_facets(cr, shape, cx, cy, r);
    shape(cr);
    ink_stroke(cr, 2.5, 1.0);
    if (n == 4) twinkle(cr, cx + r * 0.5, cy - r * 0.55, r * 0.35, 0.9);
}

// The text adventure's popup: a parchment sheet with a gold-studded frame.
void draw_ta_popup(cairo_t* cr, const Frame& f)
{
    const double m = 16;
    auto shape = [&](cairo_t* c) { rounded_rect(c, m, m, f.w - 2 * m, f.h - 2 * m, 26); };
    drop_shadow(cr, f.w, f.h, shape, 6, 9, 8, 0.45);
    Pattern p(cairo_pattern_create_linear(0, m, f.w, f.h - m));
    add_stop(p.get(), 0.0, pal::parchment);
    add_stop(p.get(), 1.0, pal::parchment_deep);
    fill_with(cr, shape, p.get());
    grain_in(cr, f, shape, 0.18, 4, 21);
    clip_to(cr, shape);
    inner_shadow(cr, f, shape, 0.35, 8);
    cairo_restore(cr);
    shape(cr);
    set_colour(cr, pal::gold);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    shape(cr);
    ink_stroke(cr, 3, 1.0);
    rounded_rect(cr, m + 10, m + 10, f.w - 2 * m - 20, f.h - 2 * m - 20, 18);
    set_colour(cr, pal::parchment_shadow, 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (double x : {m + 4.0, f.w - m - 4.0})
        for (double y : {m + 4.0, f.h - m - 4.0}) {
            stud_dome(cr, x, y, 9);
            ink_stroke(cr, 2, 1.0);
        }
}

// A map point opening: a ring of light drawn inwards in a swirl, brightening to a
// flash at the middle, then gone (the game fades the last frames).
constexpr int kBurstFrames = 56;

void draw_implosion(cairo_t* cr, const Frame& f)
{
    const double cx = f.w / 2.0, cy = f.h / 2.0;
    const double t = static_cast<double>(f.index) / (f.count - 1);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    // Motes spiralling in.
    const int motes = 14;
    for (int i = 0; i < motes; ++i) {
        for (int k = 0; k < 4; ++k) {  // a short trail behind each
            const double tt = std::max(0.0, t - k * 0.025);
            const double rad = 60 * (1 - smooth(0.0, 0.8, tt)) + 2;
            const double a = i * 2 * kPi / motes + tt * 7.5 + 0.4 * std::sin(i * 1.7);
            const double x = cx + std::cos(a) * rad, y = cy + std::sin(a) * rad;
            const double alpha = (1 - k * 0.25) * (0.4 + 0.6 * smooth(0.0, 0.3, tt)) * (1 - smooth(0.8, 1.0, tt));
            soft_glow(cr, x, y, 7 - k, i % 3 ? pal::gold_light : pal::mist, alpha, {0.3, 0.6, 0.6, 0.2});
        }
    }
    // The closing ring.
    const double ring = 58 * (1 - smooth(0.0, 0.7, t));
    if (ring > 2) {
        circle(cr, cx, cy, ring);
        set_colour(cr, pal::amber, 0.35 * (1 - smooth(0.5, 0.7, t)));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    // The heart brightens as it gathers, flashes, and fades.
    const double flash = smooth(0.45, 0.75, t) * (1 - smooth(0.8, 1.0, t));
    soft_glow(cr, cx, cy, 20 + 40 * flash, pal::gold_light, 0.2 + 0.7 * flash, {0.25, 0.6, 0.6, 0.15});
    if (flash > 0.05) twinkle(cr, cx, cy, 10 + 28 * flash, flash);
}

}  // namespace

ProcGroup map_pictures()
{
    return {__FILE__,
            {
                {.output = "map/map.jpg", .w = kMapW, .h = kMapH, .draw = draw_map},
                {.output = "map/tower.png", .w = kTowerW, .h = kTowerH, .draw = draw_tower},
                {.output = "map/m1.png", .w = kDot, .h = kDot, .draw = draw_dot, .variant = 1},
                {.output = "map/m2.png", .w = kDot, .h = kDot, .draw = draw_dot, .variant = 2},
                {.output = "map/m3.png", .w = kDot, .h = kDot, .draw = draw_dot, .variant = 3},
                {.output = "map/m4.png", .w = kDot, .h = kDot, .draw = draw_dot, .variant = 4},
                {.output = "map/m5.png", .w = kDot, .h = kDot, .draw = draw_dot, .variant = 5},
                {.output = "map/m6.png", .w = kDot, .h = kDot, .draw = draw_dot, .variant = 6},
                {.output = "map/m7.png", .w = kDot, .h = kDot, .draw = draw_dot, .variant = 7},
                {.output = "map/mapdot.png", .w = 28, .h = 28, .draw = draw_mapdot},
                {.output = "map/mapdotempty.png", .w = 16, .h = 16, .draw = draw_mapdotempty},
                {.output = "map/mapstar.png", .w = 48, .h = 48, .draw = draw_mapstar},
                {.output = "map/bubble.png", .w = 84, .h = 84, .draw = draw_bubble},
                {.output = "map/scroll.png", .w = kScrollW, .h = kScrollH, .draw = draw_scroll},
                {.output = "map/lineout.png", .w = 400, .h = 15, .draw = draw_lineout},
                {.output = "map/maparrow.png", .w = 64, .h = 80, .draw = draw_maparrow},
                {.output = "map/mappreview.png", .w = 320, .h = 220, .draw = draw_mappreview},
                {.output = "map/storyshadow.png", .w = 400, .h = 300, .draw = draw_storyshadow},
                {.output = "map/level.png", .w = 286, .h = 90, .draw = draw_level_button},
                {.output = "game/star1.png", .w = 64, .h = 64, .draw = draw_game_star, .variant = 1},
                {.output = "game/star2.png", .w = 64, .h = 64, .draw = draw_game_star, .variant = 2},
                {.output = "game/star3.png", .w = 64, .h = 64, .draw = draw_game_star, .variant = 3},
                {.output = "game/star4.png", .w = 64, .h = 64, .draw = draw_game_star, .variant = 4},
                {.output = "textadventure/popup.png", .w = 900, .h = 600, .draw = draw_ta_popup},
                {.output = "effects/map-level-implosion.png", .w = 128, .h = 128, .draw = draw_implosion,
                 .frames = kBurstFrames},
            }};
}

}  // namespace bake
