// The solitaire card set's shared drawing: suits, lettering, special-card bodies.
#include "card_art.h"

#include "fonts.h"
#include "image.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_BBOX_H

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace bake::cards {

namespace {

constexpr double kPi = 3.14159265358979323846;

// ---------------------------------------------------------------------------
// Lettering. The card set needs only a handful of characters, so their outlines
// are read once, under a lock, and kept as plain path steps every thread can
// replay without touching FreeType again.

struct Step {
    // move and line use only x1, y1; curve uses all three points, the last being its end; close
    // uses none.
    enum Kind { move, line, curve, close } kind;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
};

// Steps, advance and extent are in font units with y pointing up, as FreeType gives them unscaled.
struct Outline {
    std::vector<Step> steps;
    double advance = 0;
    double x0 = 0, x1 = 0;  // ink extent, font units
};

// Indexed by character code. Characters that were never read keep an empty outline and an advance
// of 0, so they draw nothing.
struct Glyphs {
    std::array<Outline, 128> by_char;
    double cap = 1;  // cap height, font units
};

// FT_Outline_Decompose calls these functions with this Walk as the user pointer. The current point
// is kept because a conic segment needs its start, and open records whether a contour still needs
// closing.
struct Walk {
    std::vector<Step>* out;
    double x = 0, y = 0;
    bool open = false;
    static Walk& of(void* u) { return *static_cast<Walk*>(u); }
    static int move_to(const FT_Vector* to, void* u)
    {
        Walk& w = of(u);
        // FreeType gives no callback for the end of a contour, so each new move closes the one
        // before it.
        if (w.open) w.out->push_back({Step::close});
        w.x = static_cast<double>(to->x);
        w.y = static_cast<double>(to->y);
        w.out->push_back({Step::move, w.x, w.y});
        w.open = true;
        return 0;
    }
    static int line_to(const FT_Vector* to, void* u)
    {
        Walk& w = of(u);
        w.x = static_cast<double>(to->x);
        w.y = static_cast<double>(to->y);
        w.out->push_back({Step::line, w.x, w.y});
        return 0;
    }
    static int conic_to(const FT_Vector* c, const FT_Vector* to, void* u)
    {
        Walk& w = of(u);
        const double cx = static_cast<double>(c->x), cy = static_cast<double>(c->y);
        const double tx = static_cast<double>(to->x), ty = static_cast<double>(to->y);
        // A quadratic becomes a cubic with controls at start + 2/3 (c − start) and end + 2/3 (c −
        // end): from (0,0) through c (3,3) to (6,0), the controls are (2,2) and (4,2).
        w.out->push_back({Step::curve, w.x + (cx - w.x) * 2 / 3, w.y + (cy - w.y) * 2 / 3, tx + (cx - tx) * 2 / 3,
                          ty + (cy - ty) * 2 / 3, tx, ty});
        w.x = tx;
        w.y = ty;
        return 0;
    }
    static int cubic_to(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* u)
    {
        Walk& w = of(u);
        w.x = static_cast<double>(to->x);
        w.y = static_cast<double>(to->y);
        w.out->push_back({Step::curve, static_cast<double>(c1->x), static_cast<double>(c1->y),
                          static_cast<double>(c2->x), static_cast<double>(c2->y), w.x, w.y});
        return 0;
    }
};

// The table is filled once through call_once and shared read-only afterwards. If the filling
// throws (no font, no FreeType), call_once leaves the flag unset, so a later call tries again.
const Glyphs& glyphs()
{
    static std::once_flag once;
    static Glyphs g;
    std::call_once(once, [] {
        const std::string path = require_file(fonts::display).string();
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) throw std::runtime_error("FreeType does not start");
        // The unique_ptrs release the library and the face on every exit, including the throws.
        std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> lib_done(lib, &FT_Done_FreeType);
        FT_Face face = nullptr;
        if (FT_New_Face(lib, path.c_str(), 0, &face) != 0) throw std::runtime_error("cannot open " + path);
        std::unique_ptr<FT_FaceRec_, decltype(&FT_Done_Face)> face_done(face, &FT_Done_Face);

        auto read = [&](FT_UInt index, Outline& o) {
            if (index == 0) return;
            // NO_SCALE keeps font units. Index 0, which is the missing glyph, or a failed load
            // leaves the outline empty.
            if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return;
            FT_Outline_Funcs funcs{};
            funcs.move_to = &Walk::move_to;
            funcs.line_to = &Walk::line_to;
            funcs.conic_to = &Walk::conic_to;
            funcs.cubic_to = &Walk::cubic_to;
            Walk w{&o.steps};
            FT_Outline_Decompose(&face->glyph->outline, &funcs, &w);
            // Closes the last contour, which no later move_to closed.
            if (w.open) o.steps.push_back({Step::close});
            FT_BBox bb;
            FT_Outline_Get_BBox(&face->glyph->outline, &bb);
            o.x0 = static_cast<double>(bb.xMin);
            o.x1 = static_cast<double>(bb.xMax);
            o.advance = static_cast<double>(face->glyph->metrics.horiAdvance);
        };
        // Digits in their lining forms: the default ones hang below the line.
        static constexpr std::array<const char*, 10> names = {"zero", "one", "two",   "three", "four",
                                                              "five", "six", "seven", "eight", "nine"};
        for (int d = 0; d < 10; ++d) {
            std::string name = std::string(names[d]) + ".lf";
            // The ".lf" glyphs are looked up only when the font carries glyph names; otherwise, or
            // when the name is absent, the plain digit is read.
            FT_UInt index = FT_HAS_GLYPH_NAMES(face) ? FT_Get_Name_Index(face, name.data()) : 0;
            if (index == 0) index = FT_Get_Char_Index(face, '0' + d);
            read(index, g.by_char['0' + d]);
        }
        // Only these capitals and "+", "-" and lower-case "x" are read; the string_view of a
        // literal stops before its terminating NUL.
        for (char c : std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZ+-x")) read(FT_Get_Char_Index(face, c), g.by_char[c]);
        // Cap height: the top of the H.
        if (FT_Load_Glyph(face, FT_Get_Char_Index(face, 'H'), FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0) {
            FT_BBox bb;
            FT_Outline_Get_BBox(&face->glyph->outline, &bb);
            g.cap = static_cast<double>(bb.yMax);
        }
    });
    return g;
}

// Pairs of ink edges: the text's left ink edge and its right one, in font units,
// laid out with a slight tightening that suits the big, short indices.
struct Layout {
    std::vector<double> x;  // origin of each glyph
    double ink0 = 0, ink1 = 0;
};

// Each glyph's origin is the pen position, and the pen then moves by its advance less 6% of the
// cap height. With a cap of 700 and advances of 600, the origins are 0, 558, 1116. ink0 comes from
// the first glyph's left ink edge and ink1 from the last glyph's right edge; empty text leaves
// both at 0.
Layout layout(std::string_view text)
{
    const Glyphs& g = glyphs();
    Layout l;
    double pen = 0;
    bool first = true;
    for (char c : text) {
        // The & 127 keeps bytes above 127 inside the 128-entry table.
        const Outline& o = g.by_char[static_cast<unsigned char>(c) & 127];
        l.x.push_back(pen);
        if (first) l.ink0 = pen + o.x0;
        l.ink1 = pen + o.x1;
        pen += o.advance - g.cap * 0.06;
        first = false;
    }
    return l;
}

struct Pt {
    double x, y;
};

// A closed smooth curve through the points (Catmull-Rom as Béziers).
void smooth_closed(cairo_t* cr, std::span<const Pt> p, double cx, double cy, double s, double flip)
{
    // Needs at least one point. flip multiplies both coordinates, turning the shape half a turn
    // about (cx, cy).
    const int n = static_cast<int>(p.size());
    auto X = [&](const Pt& q) { return cx + q.x * s * flip; };
    auto Y = [&](const Pt& q) { return cy + q.y * s * flip; };
    cairo_new_sub_path(cr);
    cairo_move_to(cr, X(p[0]), Y(p[0]));
    for (int i = 0; i < n; ++i) {
        const Pt& p0 = p[(i + n - 1) % n];
        const Pt& p1 = p[i];
        const Pt& p2 = p[(i + 1) % n];
        const Pt& p3 = p[(i + 2) % n];
        // These are Catmull-Rom controls, p1 + (p2 − p0)/6 and p2 − (p3 − p1)/6, with indexes
        // wrapping so the curve closes smoothly. X reads only .x and Y only .y, which is why the
        // unused coordinate is passed as 0.
        cairo_curve_to(cr, X({p1.x + (p2.x - p0.x) / 6, 0}), Y({0, p1.y + (p2.y - p0.y) / 6}),
                       X({p2.x - (p3.x - p1.x) / 6, 0}), Y({0, p2.y - (p3.y - p1.y) / 6}), X(p2), Y(p2));
    }
    cairo_close_path(cr);
}

}  // namespace

// ---------------------------------------------------------------------------
// Suits.

Suit suit_of_letter(int index)
{
    // Only the low two bits are used, so the order repeats: index 5 gives moon, like 1.
    static constexpr std::array<Suit, 4> order = {Suit::heart, Suit::moon, Suit::flame, Suit::leaf};
    return order[static_cast<std::size_t>(index) & 3];
}

bool is_red(Suit s) { return s == Suit::heart || s == Suit::flame; }

Rgb suit_colour(Suit s) { return is_red(s) ? pal::suit_red : pal::suit_black; }

void suit_path(cairo_t* cr, Suit s, double cx, double cy, double size, bool flip)
{
    const double f = flip ? -1 : 1;
    // Shapes are given in units of size, centred on (cx, cy) and spanning about ±0.5; flipping
    // negates both axes, which turns the suit half a turn.
    auto P = [&](double x, double y) { return Pt{cx + x * size * f, cy + y * size * f}; };
    auto move = [&](double x, double y) {
        const Pt p = P(x, y);
        cairo_move_to(cr, p.x, p.y);
    };
    auto curve = [&](double a, double b, double c, double d, double e, double g) {
        const Pt p1 = P(a, b), p2 = P(c, d), p3 = P(e, g);
        cairo_curve_to(cr, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
    };
    // A new sub-path keeps the suit from being joined by a line to whatever point the path was
    // left at.
    cairo_new_sub_path(cr);
    switch (s) {
    case Suit::heart:
        // Two round lobes and a point, a little fuller than wide.
        move(0, 0.5);
        curve(-0.14, 0.30, -0.54, 0.10, -0.52, -0.18);
        curve(-0.50, -0.46, -0.14, -0.58, 0, -0.30);
        curve(0.14, -0.58, 0.50, -0.46, 0.52, -0.18);
        curve(0.54, 0.10, 0.14, 0.30, 0, 0.5);
        cairo_close_path(cr);
        break;
    case Suit::moon: {
        // A crescent opening to the upper right: the disc less a bite, traced as
        // the two arcs between the circles' crossings so nothing of the bite
        // spills past the disc.
        const Pt a = P(-0.04, 0.03), b = P(0.20, -0.15);
        const double R = 0.48 * size, r = 0.40 * size;
        const double dx = b.x - a.x, dy = b.y - a.y, d = std::hypot(dx, dy);
        const double phi = std::atan2(dy, dx);
        // This is the distance along the line from a to b at which the two circles' crossings lie.
        // For size 1: d = 0.30, so x = (0.09 + 0.2304 − 0.16) / 0.6 ≈ 0.267, and alpha =
        // acos(0.267/0.48) ≈ 56°.
        const double x = (d * d + R * R - r * r) / (2 * d);
        // The clamp keeps rounding from pushing acos outside [−1, 1].
        const double alpha = std::acos(std::clamp(x / R, -1.0, 1.0));
        const Pt p1{a.x + R * std::cos(phi + alpha), a.y + R * std::sin(phi + alpha)};
        const Pt p2{a.x + R * std::cos(phi - alpha), a.y + R * std::sin(phi - alpha)};
        // The disc's arc runs the long way, from one crossing round through the side away from b
        // to the other crossing.
        cairo_arc(cr, a.x, a.y, R, phi + alpha, phi + 2 * kPi - alpha);
        // Back along the bite, on its side facing the disc's centre.
        const double s0 = std::atan2(p2.y - b.y, p2.x - b.x), s1 = std::atan2(p1.y - b.y, p1.x - b.x);
        const double m = phi + kPi;
        auto wrap = [](double t) { return t - 2 * kPi * std::floor(t / (2 * kPi)); };
        // m is the direction from b back towards the disc's centre. The bite arc is traced in
        // whichever direction passes through m, with wrap bringing angles into [0, 2π).
        if (wrap(m - s0) < wrap(s1 - s0)) cairo_arc(cr, b.x, b.y, r, s0, s1);
        else cairo_arc_negative(cr, b.x, b.y, r, s0, s1);
        cairo_close_path(cr);
        break;
    }
    case Suit::flame:
        // A lantern flame: round at the foot, its tip flicking to the right.
        move(0, 0.48);
        curve(-0.30, 0.48, -0.44, 0.25, -0.40, 0.02);
        curve(-0.36, -0.20, -0.14, -0.28, -0.10, -0.40);
        curve(-0.06, -0.46, 0.00, -0.50, 0.10, -0.53);
        curve(0.04, -0.40, 0.12, -0.32, 0.26, -0.20);
        curve(0.42, -0.06, 0.46, 0.20, 0.36, 0.34);
        curve(0.28, 0.44, 0.14, 0.48, 0, 0.48);
        cairo_close_path(cr);
        break;
    case Suit::leaf: {
        // An oak leaf of the moor: three lobes a side, tip up, a short stem.
        static constexpr std::array<Pt, 14> pts = {{{0, -0.50},
                                                    {0.20, -0.34},
                                                    {0.13, -0.22},
                                                    {0.34, -0.10},
                                                    {0.17, 0.00},
                                                    {0.31, 0.15},
                                                    {0.09, 0.25},
                                                    {0, 0.22},
                                                    {-0.09, 0.25},
                                                    {-0.31, 0.15},
                                                    {-0.17, 0.00},
                                                    {-0.34, -0.10},
                                                    {-0.13, -0.22},
                                                    {-0.20, -0.34}}};
        // The leaf's 14 points form the blade. The stem is added as a second sub-path that
        // overlaps it, and paint_suit's winding fill joins the two.
        smooth_closed(cr, pts, cx, cy, size, f);
        // The stem, a slim curved wedge.
        move(-0.045, 0.18);
        curve(-0.04, 0.30, -0.06, 0.40, -0.10, 0.50);
        curve(-0.05, 0.51, -0.02, 0.50, 0.00, 0.49);
        curve(0.03, 0.40, 0.045, 0.30, 0.045, 0.18);
        cairo_close_path(cr);
        break;
    }
    }
}

// Fills the suit's path with its colour, lighter towards the upper left and darker towards the
// lower right. From size 14 it adds an inked rim and from size 18 the inner marks; all state is
// restored at the end.
void paint_suit(cairo_t* cr, Suit s, double cx, double cy, double size, bool flip)
{
    const Rgb base = suit_colour(s);
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_new_path(cr);
    suit_path(cr, s, cx, cy, size, flip);
    Pattern body(cairo_pattern_create_linear(cx - size * 0.4, cy - size * 0.5, cx + size * 0.3, cy + size * 0.5));
    add_stop(body.get(), 0.0, mix(base, rgb(0xFFFFFF), is_red(s) ? 0.22 : 0.28));
    add_stop(body.get(), 0.45, base);
    add_stop(body.get(), 1.0, mix(base, rgb(0x000000), 0.25));
    cairo_set_source(cr, body.get());
    cairo_fill_preserve(cr);
    // The rim is at least 0.6 wide and grows at 2.5% of the size, so size 40 gives 1.0.
    if (size >= 14) {
        set_colour(cr, mix(base, pal::ink, 0.6), 0.9);
        cairo_set_line_width(cr, std::max(0.6, size * 0.025));
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    // Below size 14 the path from fill_preserve is still current, so it is cleared before any mark
    // is drawn.
    cairo_new_path(cr);
    // Inner marks once there is room for them: the flame's tongue, the leaf's rib.
    const double fl = flip ? -1 : 1;
    if (size >= 18 && s == Suit::flame) {
        cairo_move_to(cr, cx, cy + 0.40 * size * fl);
        cairo_curve_to(cr, cx - 0.20 * size * fl, cy + 0.40 * size * fl, cx - 0.22 * size * fl, cy + 0.12 * size * fl,
                       cx - 0.08 * size * fl, cy - 0.06 * size * fl);
        cairo_curve_to(cr, cx + 0.02 * size * fl, cy + 0.06 * size * fl, cx + 0.20 * size * fl,
                       cy + 0.14 * size * fl, cx + 0.18 * size * fl, cy + 0.28 * size * fl);
        cairo_curve_to(cr, cx + 0.14 * size * fl, cy + 0.38 * size * fl, cx + 0.06 * size * fl,
                       cy + 0.40 * size * fl, cx, cy + 0.40 * size * fl);
        cairo_close_path(cr);
        set_colour(cr, mix(pal::ember, pal::amber, 0.35), 0.95);
        cairo_fill(cr);
    }
    if (size >= 18 && s == Suit::leaf) {
        cairo_move_to(cr, cx, cy + 0.20 * size * fl);
        cairo_line_to(cr, cx, cy - 0.38 * size * fl);
        for (int k = 0; k < 3; ++k) {
            const double y = cy + (0.10 - 0.14 * k) * size * fl;
            cairo_move_to(cr, cx, y);
            cairo_line_to(cr, cx + 0.17 * size * fl, y - 0.08 * size * fl);
            cairo_move_to(cr, cx, y);
            cairo_line_to(cr, cx - 0.17 * size * fl, y - 0.08 * size * fl);
        }
        set_colour(cr, mix(pal::moor, pal::mist, 0.35), 0.75);
        cairo_set_line_width(cr, std::max(0.8, size * 0.035));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    if (size >= 18 && (s == Suit::heart || s == Suit::moon)) {
        // A small gleam where the light falls.
        const double gx = cx + (s == Suit::heart ? -0.26 : -0.28) * size * fl;
        const double gy = cy + (s == Suit::heart ? -0.22 : -0.05) * size * fl;
        Pattern gleam(cairo_pattern_create_radial(gx, gy, 0, gx, gy, size * 0.16));
        cairo_pattern_add_color_stop_rgba(gleam.get(), 0, 1, 1, 1, 0.55);
        cairo_pattern_add_color_stop_rgba(gleam.get(), 1, 1, 1, 1, 0);
        cairo_set_source(cr, gleam.get());
        cairo_arc(cr, gx, gy, size * 0.16, 0, 2 * kPi);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// ---------------------------------------------------------------------------
// Lettering.

void text_path(cairo_t* cr, std::string_view text, double cx, double cy, double cap)
{
    // Builds the text's outline path without filling it. The scale is cap / font cap, the ink span
    // is centred on cx, and the baseline sits at cy + cap/2 so the capitals are centred on cy; y
    // is negated because font units point up.
    const Glyphs& g = glyphs();
    const Layout l = layout(text);
    const double s = cap / g.cap;
    // With ink0 10, ink1 1010 and s 0.05, the ink is 50 wide and left = cx − 25 − 0.5, so the
    // first ink edge falls at cx − 25.
    const double left = cx - (l.ink1 - l.ink0) * s / 2 - l.ink0 * s;
    const double base = cy + cap / 2;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Outline& o = g.by_char[static_cast<unsigned char>(text[i]) & 127];
        const double ox = left + l.x[i] * s;
        auto X = [&](double x) { return ox + x * s; };
        auto Y = [&](double y) { return base - y * s; };
        for (const Step& st : o.steps) switch (st.kind) {
            case Step::move: cairo_move_to(cr, X(st.x1), Y(st.y1)); break;
            case Step::line: cairo_line_to(cr, X(st.x1), Y(st.y1)); break;
            case Step::curve:
                cairo_curve_to(cr, X(st.x1), Y(st.y1), X(st.x2), Y(st.y2), X(st.x3), Y(st.y3));
                break;
            case Step::close: cairo_close_path(cr); break;
            }
    }
}

// Gives the ink width, from the first glyph's left ink edge to the last glyph's right edge, not
// the sum of the advances; at cap height `cap` it matches what text_path draws.
double text_width(std::string_view text, double cap)
{
    const Layout l = layout(text);
    return (l.ink1 - l.ink0) * cap / glyphs().cap;
}

// ---------------------------------------------------------------------------
// Bodies and ornaments.

void card_outline(cairo_t* cr) { rounded_rect(cr, -kSmallW / 2.0, -kSmallH / 2.0, kSmallW, kSmallH, kCornerRadius); }

// Fills the current path with the gold gradient. When ink_width > 0 it also strokes it in ink. The
// path is kept in both cases, so the caller must clear it.
void gild_path(cairo_t* cr, double x, double y, double w, double h, double ink_width)
{
    Pattern metal(cairo_pattern_create_linear(x, y, x + w * 0.5, y + h));
    add_stop(metal.get(), 0.0, rgb(0xFFF1B8));
    add_stop(metal.get(), 0.35, pal::gold_light);
    add_stop(metal.get(), 0.7, pal::gold);
    add_stop(metal.get(), 1.0, mix(pal::gold, pal::gold_dark, 0.6));
    cairo_set_source(cr, metal.get());
    cairo_fill_preserve(cr);
    if (ink_width > 0) {
        set_colour(cr, pal::ink, 0.95);
        cairo_set_line_width(cr, ink_width);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
}

// Draws on the small card centred at the origin, in layers: the gold frame over the whole card,
// the enamel inset 122 by 186, a mist glow and grain clipped to the enamel, then a gold hairline
// and two ink edges.
void special_body(cairo_t* cr, Rgb top, Rgb bottom, std::uint32_t seed)
{
    cairo_save(cr);
    // Gold frame over the whole card.
    card_outline(cr);
    Pattern frame(cairo_pattern_create_linear(-68, -100, 40, 100));
    add_stop(frame.get(), 0.0, rgb(0xFFF1B8));
    add_stop(frame.get(), 0.3, pal::gold_light);
    add_stop(frame.get(), 0.6, pal::gold);
    add_stop(frame.get(), 1.0, mix(pal::gold, pal::gold_dark, 0.7));
    cairo_set_source(cr, frame.get());
    cairo_fill(cr);
    // The enamel inside.
    rounded_rect(cr, -61, -93, 122, 186, 7);
    Pattern body(cairo_pattern_create_linear(0, -93, 0, 93));
    add_stop(body.get(), 0.0, top);
    add_stop(body.get(), 1.0, bottom);
    cairo_set_source(cr, body.get());
    // The enamel path is kept so that the clip that follows uses the same shape.
    cairo_fill_preserve(cr);
    // The inner save and restore end the clip before the strokes, which must reach outside the
    // enamel.
    cairo_save(cr);
    cairo_clip(cr);
    Pattern glow(cairo_pattern_create_radial(-20, -40, 0, -20, -40, 110));
    add_stop(glow.get(), 0.0, pal::mist, 0.22);
    add_stop(glow.get(), 1.0, pal::mist, 0.0);
    cairo_set_source(cr, glow.get());
    cairo_paint(cr);
    // The translation puts the area given to grain at the enamel's top-left corner.
    cairo_translate(cr, -61, -93);
    grain(cr, 122, 186, 0.12, 6, seed);
    cairo_restore(cr);
    // Inner hairline and the ink edges.
    rounded_rect(cr, -56, -88, 112, 176, 5);
    set_colour(cr, pal::gold_light, 0.55);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    rounded_rect(cr, -61, -93, 122, 186, 7);
    set_colour(cr, pal::ink, 0.8);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    card_outline(cr);
    set_colour(cr, pal::ink, 0.95);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Each puff is its own circular sub-path. Their joint bounding box sets where the gradient runs:
// from the top-left corner to 40% across the bottom edge.
void puff_cloud(cairo_t* cr, std::span<const Puff> puffs, Rgb light, Rgb dark, double ink_width)
{
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    cairo_new_path(cr);
    for (const Puff& p : puffs) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, p.x, p.y, p.r, 0, 2 * kPi);
        x0 = std::min(x0, p.x - p.r);
        y0 = std::min(y0, p.y - p.r);
        x1 = std::max(x1, p.x + p.r);
        y1 = std::max(y1, p.y + p.r);
    }
    // Every puff stroked twice as wide as the rim, then one fill over all of them
    // leaves only the outer half of the stroke.
    set_colour(cr, pal::ink, 0.95);
    cairo_set_line_width(cr, 2 * ink_width);
    cairo_stroke_preserve(cr);
    Pattern g(cairo_pattern_create_linear(x0, y0, x0 + (x1 - x0) * 0.4, y1));
    add_stop(g.get(), 0, light);
    add_stop(g.get(), 1, dark);
    cairo_set_source(cr, g.get());
    // The winding rule fills overlapping puffs as one body with no holes, since every arc turns
    // the same way.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr);
}

}  // namespace bake::cards
