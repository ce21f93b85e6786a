// Pip's wagon, the shop: the room with its hearth (and the same room in the fire's
// full light, which the game fades in and out over it), the carved top bar, the
// leather satchel of pockets, the wild-card stand, the shop's buttons and the
// tutorial's pointers.
//
// The room is painted like the other backgrounds: lit from the upper left and by the
// hearth, ink rims, soft grain, a quiet middle where the goods, the messages and the
// buttons stand. The goods stand on a display shelf across the middle (y 470).
#include "paint.h"
#include "procedural.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>

namespace bake {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct PatternDel {
    void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
};
using Pattern = std::unique_ptr<cairo_pattern_t, PatternDel>;

// Wood tones: shades of the palette's dark gold and ink, warmed by ember.
const Rgb kWoodDark = mix(pal::ink, pal::indigo, 0.25);
const Rgb kWood = mix(pal::gold_dark, pal::ink, 0.45);
const Rgb kWoodLight = mix(pal::gold_dark, pal::ember, 0.25);
const Rgb kLeather = mix(pal::ember, pal::ink, 0.55);

void ink_stroke(cairo_t* cr, double width, double alpha = 1.0)
{
    set_colour(cr, pal::ink, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Planks with a running grain, into the current path's box, as an image source:
// vertical planks `pw` wide (horizontal ones when `across`).
void fill_planks(cairo_t* cr, const PathFn& shape, int x0, int y0, int w, int h, double pw, bool across, Rgb base,
                 std::uint32_t seed)
{
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_surface_flush(s);
    auto* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const double u = across ? y + y0 : x + x0;   // across the planks
            const double v = across ? x + x0 : y + y0;   // along them
            const int plank = static_cast<int>(std::floor(u / pw));
            const double in = u - plank * pw;
            const double tone = 0.85 + 0.3 * value_noise(plank * 3.1, 0.5, seed);
            const double ring = std::sin((u * 0.9 + 14 * value_noise(u / 40, v / 220, seed + plank)) * 0.55);
            double k = tone * (0.92 + 0.08 * ring) * (0.9 + 0.2 * value_noise(u / 9, v / 90, seed + 7));
            if (in < 3) k *= 0.35 + 0.2 * in;           // the gap between planks
            else if (in < 7) k *= 1.12;                  // the lit edge (light from the left/top)
            else if (in > pw - 5) k *= 0.8;
            const Rgb c{std::clamp(base.r * k, 0.0, 1.0), std::clamp(base.g * k, 0.0, 1.0), std::clamp(base.b * k, 0.0, 1.0)};
            row[x] = (static_cast<std::uint32_t>(c.r * 255) << 16) | (static_cast<std::uint32_t>(c.g * 255) << 8) |
                     static_cast<std::uint32_t>(c.b * 255);
        }
    }
    cairo_surface_mark_dirty(s);
    Pattern p(cairo_pattern_create_for_surface(s));
    cairo_matrix_t m;
    cairo_matrix_init_translate(&m, -x0, -y0);
    cairo_pattern_set_matrix(p.get(), &m);
    fill_with(cr, shape, p.get());
    cairo_surface_destroy(s);
}

// A little glass bottle on a shelf, standing on (x, y).
void bottle(cairo_t* cr, double x, double y, double w, double h, Rgb glass, double lit)
{
    auto shape = [&](cairo_t* c) {
        cairo_new_path(c);
        cairo_move_to(c, x - w * 0.18, y - h);
        cairo_line_to(c, x + w * 0.18, y - h);
        cairo_line_to(c, x + w * 0.18, y - h * 0.72);
        cairo_curve_to(c, x + w * 0.5, y - h * 0.62, x + w * 0.5, y - h * 0.5, x + w * 0.5, y - h * 0.4);
        cairo_line_to(c, x + w * 0.5, y - 4);
        cairo_curve_to(c, x + w * 0.5, y, x + w * 0.4, y, x + w * 0.3, y);
        cairo_line_to(c, x - w * 0.3, y);
        cairo_curve_to(c, x - w * 0.4, y, x - w * 0.5, y, x - w * 0.5, y - 4);
        cairo_line_to(c, x - w * 0.5, y - h * 0.4);
        cairo_curve_to(c, x - w * 0.5, y - h * 0.5, x - w * 0.5, y - h * 0.62, x - w * 0.18, y - h * 0.72);
        cairo_close_path(c);
    };
    Pattern g(cairo_pattern_create_linear(x - w / 2, 0, x + w / 2, 0));
    add_stop(g.get(), 0.0, mix(glass, pal::mist, 0.35 * lit), 0.95);
    add_stop(g.get(), 0.45, glass, 0.9);
    add_stop(g.get(), 1.0, mix(glass, pal::indigo, 0.6), 0.95);
    fill_with(cr, shape, g.get());
    shape(cr);
    ink_stroke(cr, 2.5);
    // Cork and a glint.
    rounded_rect(cr, x - w * 0.16, y - h - 10, w * 0.32, 12, 3);
    set_colour(cr, mix(pal::gold_dark, pal::parchment_shadow, 0.5));
    cairo_fill_preserve(cr);
    ink_stroke(cr, 2);
    set_colour(cr, pal::mist, 0.55 * lit);
    rounded_rect(cr, x - w * 0.36, y - h * 0.36, w * 0.1, h * 0.24, w * 0.05);
    cairo_fill(cr);
}

// A plank shelf from x0 to x1 with its top at y, on two iron brackets.
void shelf(cairo_t* cr, double x0, double x1, double y, double depth, std::uint32_t seed)
{
    const int w = static_cast<int>(x1 - x0), h = static_cast<int>(depth);
    drop_shadow(cr, 1920, 1080, [&](cairo_t* c) { cairo_rectangle(c, x0, y, x1 - x0, depth); }, 6, 10, 8, 0.5);
    for (double bx : {x0 + 30, x1 - 40}) {
        cairo_move_to(cr, bx, y + depth);
        cairo_line_to(cr, bx, y + depth + 40);
        cairo_line_to(cr, bx + 34, y + depth);
        cairo_close_path(cr);
        set_colour(cr, mix(pal::suit_black, pal::stone, 0.3));
        cairo_fill_preserve(cr);
        ink_stroke(cr, 2.5);
    }
    fill_planks(cr, [&](cairo_t* c) { rounded_rect(c, x0, y, x1 - x0, depth, 4); }, static_cast<int>(x0),
                static_cast<int>(y), w, h, 400, true, kWoodLight, seed);
    set_colour(cr, pal::gold_light, 0.25);
    cairo_rectangle(cr, x0 + 4, y + 2, x1 - x0 - 8, 3);
    cairo_fill(cr);
    rounded_rect(cr, x0, y, x1 - x0, depth, 4);
    ink_stroke(cr, 3);
}

// The room. `lit` 0: the hearth as it mostly burns; 1: the fire at its brightest.
void paint_room(cairo_t* cr, double lit)
{
    const int W = 1920, H = 1080;
    // Back wall: vertical planks.
    fill_planks(cr, [&](cairo_t* c) { cairo_rectangle(c, 0, 0, W, H); }, 0, 0, W, H, 86, false,
                mix(kWood, kWoodDark, 0.2), 9101);
    // Ceiling beams across the top and a floor of broad boards.
    fill_planks(cr, [&](cairo_t* c) { cairo_rectangle(c, 0, 0, W, 150); }, 0, 0, W, 150, 75, true, kWoodDark, 9102);
    cairo_rectangle(cr, 0, 148, W, 4);
    set_colour(cr, pal::ink);
    cairo_fill(cr);
    fill_planks(cr, [&](cairo_t* c) { cairo_rectangle(c, 0, 900, W, 180); }, 0, 900, W, 180, 60, true,
                mix(kWood, kWoodDark, 0.5), 9103);
    Pattern skirt(cairo_pattern_create_linear(0, 880, 0, 930));
    add_stop(skirt.get(), 0, pal::ink, 0.0);
    add_stop(skirt.get(), 0.6, pal::ink, 0.65);
    add_stop(skirt.get(), 1, pal::ink, 0.2);
    cairo_rectangle(cr, 0, 880, W, 50);
    cairo_set_source(cr, skirt.get());
    cairo_fill(cr);

    // The window on the right: the moor at dusk, a moon over the hills.
    const double wx = 1460, wy = 190, ww = 230, wh = 250;
    auto pane = [&](cairo_t* c) {
        cairo_new_path(c);
        cairo_move_to(c, wx, wy + wh);
        cairo_line_to(c, wx, wy + ww / 2);
        cairo_arc(c, wx + ww / 2, wy + ww / 2, ww / 2, kPi, 2 * kPi);
        cairo_line_to(c, wx + ww, wy + wh);
        cairo_close_path(c);
    };
    Pattern sky(cairo_pattern_create_linear(0, wy, 0, wy + wh));
    add_stop(sky.get(), 0, pal::indigo);
    add_stop(sky.get(), 0.7, mix(pal::heather, pal::indigo, 0.4));
    add_stop(sky.get(), 1, mix(pal::ember, pal::heather, 0.5));
    fill_with(cr, pane, sky.get());
    clip_to(cr, pane);
    soft_glow(cr, wx + 150, wy + 80, 70, pal::mist, 0.35, {0.3, 0.5, 0.6, 0.2});
    circle(cr, wx + 150, wy + 80, 22);
    set_colour(cr, mix(pal::mist, pal::parchment, 0.5));
    cairo_fill(cr);
    cairo_move_to(cr, wx, wy + 200);
    cairo_curve_to(cr, wx + 70, wy + 160, wx + 140, wy + 210, wx + ww, wy + 175);
    cairo_line_to(cr, wx + ww, wy + wh);
    cairo_line_to(cr, wx, wy + wh);
    set_colour(cr, mix(pal::teal, pal::indigo, 0.4));
    cairo_fill(cr);
    for (int k = 0; k < 9; ++k) {
        const double sx = wx + 15 + std::fmod(k * 73.0, ww - 30), sy = wy + 20 + std::fmod(k * 41.0, 110);
        circle(cr, sx, sy, 1.6);
        set_colour(cr, pal::gold_light, 0.8);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // Frame and mullions.
    pane(cr);
    set_colour(cr, kWoodLight);
    cairo_set_line_width(cr, 16);
    cairo_stroke(cr);
    cairo_move_to(cr, wx + ww / 2, wy);
    cairo_line_to(cr, wx + ww / 2, wy + wh);
    cairo_move_to(cr, wx, wy + 150);
    cairo_line_to(cr, wx + ww, wy + 150);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    pane(cr);
    ink_stroke(cr, 3);
    rounded_rect(cr, wx - 20, wy + wh, ww + 40, 20, 4);
    set_colour(cr, kWoodLight);
    cairo_fill_preserve(cr);
    ink_stroke(cr, 3);

    // Shelf of potions under the window, and one on the left wall above the hearth.
    shelf(cr, 1430, 1720, 640, 22, 9104);
    const Rgb glasses[] = {pal::moor, pal::heather, pal::teal, pal::suit_red, pal::amber, pal::moor};
    for (int k = 0; k < 6; ++k)
        bottle(cr, 1465 + k * 46, 640, 34 + (k % 3) * 6, 60 + (k * 37 % 40), glasses[k], 0.6 + 0.4 * lit);
    shelf(cr, 1450, 1700, 820, 22, 9105);
    for (int k = 0; k < 5; ++k) {
        // Stacked books, spines out.
        const double bx = 1475 + k * 34, bh = 70 + (k * 23 % 30);
        rounded_rect(cr, bx, 820 - bh, 30, bh, 3);
        set_colour(cr, mix(glasses[(k + 2) % 6], pal::ink, 0.35));
        cairo_fill_preserve(cr);
        ink_stroke(cr, 2);
        cairo_rectangle(cr, bx + 4, 820 - bh + 12, 22, 4);
        set_colour(cr, pal::gold, 0.8);
        cairo_fill(cr);
    }
    bottle(cr, 1665, 820, 46, 90, pal::amber, 0.6 + 0.4 * lit);

    // The hearth on the left: a stone arch with a mantel.
    const double hx = 300, hw = 320, htop = 470, hbot = 905;
    auto chimney = [&](cairo_t* c) { rounded_rect(c, hx - hw / 2 - 40, htop - 40, hw + 80, hbot - htop + 40, 10); };
    drop_shadow(cr, W, H, chimney, 8, 10, 12, 0.5);
    {
        clip_to(cr, chimney);
        // Stones in courses.
        for (int row = 0; row * 48 < hbot - htop + 40; ++row) {
            const double y = htop - 40 + row * 48;
            const double shift = (row % 2) * 45;
            for (double x = hx - hw / 2 - 130 + shift; x < hx + hw / 2 + 60; x += 90) {
                const double t = value_noise(x * 0.1, y * 0.1, 9106);
                rounded_rect(cr, x + 3, y + 3, 84, 42, 9);
                Pattern st(cairo_pattern_create_linear(x, y, x + 40, y + 45));
                add_stop(st.get(), 0, mix(pal::stone, pal::mist, 0.25 + 0.1 * t));
                add_stop(st.get(), 1, mix(pal::stone, pal::indigo, 0.35 + 0.15 * t));
                cairo_set_source(cr, st.get());
                cairo_fill_preserve(cr);
                ink_stroke(cr, 2, 0.8);
            }
        }
        cairo_restore(cr);
    }
    chimney(cr);
    ink_stroke(cr, 3);
    // The fire hole.
    const double ax = hx, ay = 690, ar = 130;
    auto hole = [&](cairo_t* c) {
        cairo_new_path(c);
        cairo_move_to(c, ax - ar, hbot);
        cairo_line_to(c, ax - ar, ay);
        cairo_arc(c, ax, ay, ar, kPi, 2 * kPi);
        cairo_line_to(c, ax + ar, hbot);
        cairo_close_path(c);
    };
    Pattern soot(cairo_pattern_create_linear(0, ay - ar, 0, hbot));
    add_stop(soot.get(), 0, pal::suit_black);
    add_stop(soot.get(), 1, mix(pal::ink, pal::ember, 0.25 + 0.3 * lit));
    fill_with(cr, hole, soot.get());
    clip_to(cr, hole);
    // Logs and flames.
    for (int k = 0; k < 2; ++k) {
        cairo_save(cr);
        cairo_translate(cr, ax, hbot - 28);
        cairo_rotate(cr, k ? 0.18 : -0.14);
        rounded_rect(cr, -110, -18, 220, 36, 16);
        set_colour(cr, mix(kWood, pal::ink, 0.3));
        cairo_fill_preserve(cr);
        ink_stroke(cr, 2.5);
        cairo_restore(cr);
    }
    const double fl = 0.75 + 0.35 * lit;
    soft_glow(cr, ax, hbot - 60, 170 * fl, pal::ember, 0.55 + 0.3 * lit, {0.3, 0.6, 0.65, 0.2});
    struct Tongue {
        double dx, h, w;
        Rgb c;
    };
    const Tongue tongues[] = {{-55, 120, 60, pal::ember}, {45, 135, 64, pal::ember}, {-5, 175, 80, pal::ember},
                              {-30, 100, 44, pal::amber}, {25, 115, 46, pal::amber}, {0, 80, 34, pal::gold_light}};
    for (const auto& t : tongues) {
        const double bx = ax + t.dx, by = hbot - 40, th = t.h * fl;
        cairo_move_to(cr, bx - t.w / 2, by);
        cairo_curve_to(cr, bx - t.w / 2, by - th * 0.5, bx - t.w * 0.1, by - th * 0.6, bx + t.w * 0.08, by - th);
        cairo_curve_to(cr, bx + t.w * 0.2, by - th * 0.55, bx + t.w / 2, by - th * 0.45, bx + t.w / 2, by);
        cairo_close_path(cr);
        set_colour(cr, t.c, 0.85);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    hole(cr);
    ink_stroke(cr, 3.5);
    // Mantel beam with candles and a small clock.
    fill_planks(cr, [&](cairo_t* c) { rounded_rect(c, hx - hw / 2 - 50, htop - 70, hw + 100, 36, 6); },
                static_cast<int>(hx - hw / 2 - 50), static_cast<int>(htop - 70), static_cast<int>(hw + 100), 36, 400,
                true, kWoodLight, 9107);
    rounded_rect(cr, hx - hw / 2 - 50, htop - 70, hw + 100, 36, 6);
    ink_stroke(cr, 3);
    for (double cxp : {hx - 170, hx + 150}) {
        rounded_rect(cr, cxp - 9, htop - 140, 18, 70, 4);
        set_colour(cr, pal::parchment);
        cairo_fill_preserve(cr);
        ink_stroke(cr, 2);
        soft_glow(cr, cxp, htop - 152, 40 + 10 * lit, pal::amber, 0.5 + 0.3 * lit, {0.2, 0.6, 0.5, 0.25});
        cairo_move_to(cr, cxp, htop - 166);
        cairo_curve_to(cr, cxp + 8, htop - 154, cxp + 6, htop - 144, cxp, htop - 142);
        cairo_curve_to(cr, cxp - 6, htop - 144, cxp - 8, htop - 154, cxp, htop - 166);
        set_colour(cr, pal::gold_light);
        cairo_fill(cr);
    }
    bottle(cr, hx - 40, htop - 70, 40, 70, pal::heather, 0.7 + 0.3 * lit);
    bottle(cr, hx + 30, htop - 70, 34, 54, pal::teal, 0.7 + 0.3 * lit);

    // A hanging lantern between the third and fourth goods, and its light.
    const double lx = 1210, ly = 250;
    cairo_move_to(cr, lx, 150);
    cairo_line_to(cr, lx, ly - 40);
    ink_stroke(cr, 3);
    soft_glow(cr, lx, ly + 10, 170, pal::amber, 0.3 + 0.15 * lit, {0.15, 0.55, 0.5, 0.15});
    auto glass = [&](cairo_t* c) { rounded_rect(c, lx - 22, ly - 22, 44, 62, 10); };
    Pattern lg(cairo_pattern_create_radial(lx, ly + 8, 4, lx, ly + 8, 40));
    add_stop(lg.get(), 0, pal::gold_light);
    add_stop(lg.get(), 1, pal::amber);
    fill_with(cr, glass, lg.get());
    glass(cr);
    ink_stroke(cr, 3);
    for (double bx : {lx - 8.0, lx + 8.0}) {
        cairo_move_to(cr, bx, ly - 22);
        cairo_line_to(cr, bx, ly + 40);
    }
    ink_stroke(cr, 2, 0.7);
    cairo_move_to(cr, lx - 30, ly - 22);
    cairo_line_to(cr, lx, ly - 44);
    cairo_line_to(cr, lx + 30, ly - 22);
    cairo_close_path(cr);
    set_colour(cr, mix(pal::suit_black, pal::stone, 0.3));
    cairo_fill_preserve(cr);
    ink_stroke(cr, 2.5);
    rounded_rect(cr, lx - 26, ly + 38, 52, 10, 3);
    set_colour(cr, mix(pal::suit_black, pal::stone, 0.3));
    cairo_fill_preserve(cr);
    ink_stroke(cr, 2.5);

    // The display shelf the goods stand on, across the middle.
    shelf(cr, 495, 1445, 462, 34, 9108);

    // Light: the hearth's warm glow over the left and lower room, a cool dark on the right, vignette.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    Pattern warm(cairo_pattern_create_radial(ax, 820, 40, ax, 820, 900 + 250 * lit));
    add_stop(warm.get(), 0, pal::ember, 0.32 + 0.25 * lit);
    add_stop(warm.get(), 0.45, pal::ember, 0.1 + 0.12 * lit);
    add_stop(warm.get(), 1, pal::ember, 0);
    cairo_set_source(cr, warm.get());
    cairo_paint(cr);
    cairo_restore(cr);
    Pattern vig(cairo_pattern_create_radial(W * 0.45, H * 0.5, 300, W * 0.5, H * 0.5, 1150));
    add_stop(vig.get(), 0, pal::indigo, 0);
    add_stop(vig.get(), 0.7, pal::indigo, 0.25 - 0.08 * lit);
    add_stop(vig.get(), 1, pal::indigo, 0.65 - 0.15 * lit);
    cairo_set_source(cr, vig.get());
    cairo_paint(cr);
    grain(cr, W, H, 0.18, 60, 9109);
}

void draw_shopbg(cairo_t* cr, const Frame&) { paint_room(cr, 0.0); }
void draw_firebg(cairo_t* cr, const Frame&) { paint_room(cr, 1.0); }

// ---------------------------------------------------------------------------
// The top bar: one carved beam across the screen with the title plaque and the
// purse plate below it, cut in two halves of 960 px.

void paint_topbar(cairo_t* cr, const Frame& f, double offset)
{
    cairo_save(cr);
    cairo_translate(cr, -offset, 0);
    const int W = 1920;
    auto beam = [&](cairo_t* c) { rounded_rect(c, -20, 0, W + 40, 34, 8); };
    drop_shadow(cr, W, f.h, beam, 0, 6, 8, 0.45);
    fill_planks(cr, beam, 0, 0, W, 34, 400, true, kWoodLight, 9201);
    beam(cr);
    ink_stroke(cr, 3);
    // Chains holding the plaque.
    for (double x : {640.0, 1280.0}) {
        for (int k = 0; k < 2; ++k) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, 22 + k * 10, 5, 0, 2 * kPi);
        }
        ink_stroke(cr, 2.5);
    }
    // Title plaque: parchment in a gold frame, room for 700 px of text.
    auto plaque = [&](cairo_t* c) {
        cairo_new_path(c);
        cairo_move_to(c, 560, 10);
        cairo_line_to(c, 1360, 10);
        cairo_curve_to(c, 1390, 10, 1395, 45, 1420, 45);
        cairo_curve_to(c, 1395, 45, 1390, 80, 1360, 80);
        cairo_line_to(c, 560, 80);
        cairo_curve_to(c, 530, 80, 525, 45, 500, 45);
        cairo_curve_to(c, 525, 45, 530, 10, 560, 10);
        cairo_close_path(c);
    };
    drop_shadow(cr, W, f.h, plaque, 5, 7, 7, 0.45);
    Pattern pg(cairo_pattern_create_linear(0, 10, 0, 80));
    add_stop(pg.get(), 0, pal::parchment);
    add_stop(pg.get(), 1, pal::parchment_deep);
    fill_with(cr, plaque, pg.get());
    plaque(cr);
    set_colour(cr, pal::gold);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    plaque(cr);
    ink_stroke(cr, 3);
    // Purse plate under it: a coin at its left; the number is written from x 960.
    auto plate = [&](cairo_t* c) { rounded_rect(c, 870, 94, 260, 56, 26); };
    drop_shadow(cr, W, f.h, plate, 4, 6, 6, 0.45);
    Pattern dg(cairo_pattern_create_linear(0, 94, 0, 150));
    add_stop(dg.get(), 0, mix(pal::indigo, pal::teal, 0.5));
    add_stop(dg.get(), 1, pal::indigo);
    fill_with(cr, plate, dg.get());
    plate(cr);
    set_colour(cr, pal::gold);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    plate(cr);
    ink_stroke(cr, 2.5);
    cairo_move_to(cr, 960, 80);
    cairo_line_to(cr, 960, 94);
    ink_stroke(cr, 4);
    // The coin.
    const double cx = 918, cy = 122, r = 20;
    Pattern coin(cairo_pattern_create_radial(cx - 7, cy - 7, 2, cx, cy, r));
    add_stop(coin.get(), 0, pal::gold_light);
    add_stop(coin.get(), 1, pal::gold_dark);
    circle(cr, cx, cy, r);
    cairo_set_source(cr, coin.get());
    cairo_fill_preserve(cr);
    ink_stroke(cr, 2.5);
    circle(cr, cx, cy, r - 6);
    set_colour(cr, pal::gold_dark, 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    star_path(cr, cx, cy, 8);
    set_colour(cr, pal::gold_light);
    cairo_fill(cr);
    cairo_restore(cr);
}

void draw_uiupleft(cairo_t* cr, const Frame& f) { paint_topbar(cr, f, 0); }
void draw_uiupright(cairo_t* cr, const Frame& f) { paint_topbar(cr, f, 960); }

// ---------------------------------------------------------------------------
// The satchel of pockets, bottom left: three card-sized pockets at x 111, 255 and
// 399; a card stands in each from 200 px above the screen's foot.

void draw_socketleft(cairo_t* cr, const Frame& f)
{
    auto body = [&](cairo_t* c) {
        cairo_new_path(c);
        cairo_move_to(c, 0, 46);
        cairo_curve_to(c, 160, 30, 330, 30, 470, 48);
        cairo_curve_to(c, 492, 52, 500, 70, 496, 100);
        cairo_line_to(c, 488, f.h + 10);
        cairo_line_to(c, 0, f.h + 10);
        cairo_close_path(c);
    };
    drop_shadow(cr, f.w, f.h, body, 6, 6, 8, 0.5);
    Pattern lg(cairo_pattern_create_linear(0, 30, 0, f.h));
    add_stop(lg.get(), 0, mix(kLeather, pal::ember, 0.25));
    add_stop(lg.get(), 1, mix(kLeather, pal::ink, 0.4));
    fill_with(cr, body, lg.get());
    grain_in(cr, f, body, 0.35, 14, 9301);
    // Stitching along the rim.
    cairo_save(cr);
    const double dash[] = {9, 7};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_move_to(cr, 0, 58);
    cairo_curve_to(cr, 160, 42, 330, 42, 480, 60);
    set_colour(cr, pal::parchment_deep, 0.8);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_restore(cr);
    body(cr);
    ink_stroke(cr, 3);
    for (int s = 0; s < 3; ++s) {
        const double x = 111 + 144 * s;
        auto pocket = [&](cairo_t* c) { rounded_rect(c, x - 64, 76, 128, f.h - 66, 14); };
        Pattern pg(cairo_pattern_create_linear(0, 76, 0, f.h));
        add_stop(pg.get(), 0, mix(kLeather, pal::ink, 0.75));
        add_stop(pg.get(), 1, mix(kLeather, pal::ink, 0.5));
        fill_with(cr, pocket, pg.get());
        inner_shadow(cr, f, pocket, 0.7, 5);
        pocket(cr);
        ink_stroke(cr, 3);
        // Brass rivets at the pocket's mouth.
        for (double rx : {x - 52, x + 52}) {
            circle(cr, rx, 88, 5);
            set_colour(cr, pal::gold);
            cairo_fill_preserve(cr);
            ink_stroke(cr, 1.5);
        }
    }
}

// ---------------------------------------------------------------------------
// The wild-card stand, bottom right: a carved half-ring the fan of cards stands in
// (arc centre 250 px from the right edge and 220 px below the screen), with a
// brass plate for the price and the buy button at the foot.

void draw_socketright(cairo_t* cr, const Frame& f)
{
    const double ox = f.w - 250, oy = f.h + 220;   // the arc's centre in picture space
    auto ring = [&](cairo_t* c) {
        cairo_new_path(c);
        cairo_arc(c, ox, oy, 420, kPi * 1.5 - 0.62, kPi * 1.5 + 0.62);
        cairo_arc_negative(c, ox, oy, 232, kPi * 1.5 + 0.95, kPi * 1.5 - 0.95);
        cairo_close_path(c);
    };
    drop_shadow(cr, f.w, f.h, ring, 6, 8, 8, 0.5);
    fill_planks(cr, ring, 0, 0, f.w, f.h, 600, true, kWoodLight, 9401);
    grain_in(cr, f, ring, 0.2, 20, 9402);
    // The groove the cards stand in.
    cairo_new_path(cr);
    cairo_arc(cr, ox, oy, 392, kPi * 1.5 - 0.56, kPi * 1.5 + 0.56);
    set_colour(cr, pal::ink, 0.85);
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, ox, oy, 400, kPi * 1.5 - 0.56, kPi * 1.5 + 0.56);
    set_colour(cr, pal::gold_light, 0.35);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    ring(cr);
    ink_stroke(cr, 3);
    // Carved gold studs along the rim.
    for (int k = -3; k <= 3; ++k) {
        const double a = kPi * 1.5 + k * 0.17;
        stud_dome(cr, ox + 300 * std::cos(a), oy + 300 * std::sin(a), 7);
        ink_stroke(cr, 1.5);
    }
}

// ---------------------------------------------------------------------------
// Buttons.

// The buy tag: a brass tag with a coin at its left; the price is written on it.
void draw_buybutton(cairo_t* cr, const Frame& f)
{
    auto tag = [&](cairo_t* c) { rounded_rect(c, 4, 6, f.w - 14, f.h - 16, (f.h - 16) / 2.0); };
    drop_shadow(cr, f.w, f.h, tag, 3, 4, 4, 0.45);
    Pattern g(cairo_pattern_create_linear(0, 6, 0, f.h - 10));
    add_stop(g.get(), 0, mix(pal::teal, pal::moor, 0.5));
    add_stop(g.get(), 1, mix(pal::teal, pal::indigo, 0.5));
    fill_with(cr, tag, g.get());
    tag(cr);
    set_colour(cr, pal::gold);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    tag(cr);
    ink_stroke(cr, 2.5);
    const double cx = 30, cy = (f.h - 10) / 2.0 + 1, r = 16;
    Pattern coin(cairo_pattern_create_radial(cx - 5, cy - 5, 2, cx, cy, r));
    add_stop(coin.get(), 0, pal::gold_light);
    add_stop(coin.get(), 1, pal::gold_dark);
    circle(cr, cx, cy, r);
    cairo_set_source(cr, coin.get());
    cairo_fill_preserve(cr);
    ink_stroke(cr, 2);
    star_path(cr, cx, cy, 7);
    set_colour(cr, pal::gold_light);
    cairo_fill(cr);
    set_colour(cr, pal::mist, 0.25);
    rounded_rect(cr, 50, 12, f.w - 70, 8, 4);
    cairo_fill(cr);
}

// The shop's wide buttons: a carved wooden sign with a parchment face.
void draw_shopbutton(cairo_t* cr, const Frame& f)
{
    auto board = [&](cairo_t* c) { rounded_rect(c, 6, 6, f.w - 18, f.h - 18, 22); };
    drop_shadow(cr, f.w, f.h, board, 5, 6, 6, 0.45);
    fill_planks(cr, board, 0, 0, f.w, f.h, 200, true, kWoodLight, 9501);
    board(cr);
    ink_stroke(cr, 3);
    auto face = [&](cairo_t* c) { rounded_rect(c, 20, 18, f.w - 46, f.h - 42, 14); };
    Pattern g(cairo_pattern_create_linear(0, 18, 0, f.h - 24));
    add_stop(g.get(), 0, mix(pal::indigo, pal::teal, 0.55));
    add_stop(g.get(), 1, pal::indigo);
    fill_with(cr, face, g.get());
    inner_shadow(cr, f, face, 0.6, 4);
    face(cr);
    set_colour(cr, pal::gold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (double x : {14.0, f.w - 24.0}) {
        stud_dome(cr, x, f.h / 2.0 - 6, 5);
        ink_stroke(cr, 1.5);
    }
}

// ---------------------------------------------------------------------------
// The tutorial's pointers: gold arrows with an ink rim and a soft glow.

void arrow_along(cairo_t* cr, const Pt* p, double head, double width)
{
    auto path = [&](cairo_t* c) {
        cairo_new_path(c);
        cairo_move_to(c, p[0].x, p[0].y);
        cairo_curve_to(c, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y);
    };
    const double dx = p[3].x - p[2].x, dy = p[3].y - p[2].y, l = std::hypot(dx, dy);
    const double ux = dx / l, uy = dy / l;
    auto tip = [&](cairo_t* c) {
        cairo_new_path(c);
        cairo_move_to(c, p[3].x + ux * head, p[3].y + uy * head);
        cairo_line_to(c, p[3].x - uy * head * 0.8, p[3].y + ux * head * 0.8);
        cairo_line_to(c, p[3].x + uy * head * 0.8, p[3].y - ux * head * 0.8);
        cairo_close_path(c);
    };
    for (int pass = 0; pass < 3; ++pass) {
        path(cr);
        const Rgb c = pass == 0 ? pal::amber : pass == 1 ? pal::ink : pal::gold_light;
        set_colour(cr, c, pass == 0 ? 0.35 : 1);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, pass == 0 ? width + 14 : pass == 1 ? width + 5 : width);
        cairo_stroke(cr);
    }
    tip(cr);
    set_colour(cr, pal::gold_light);
    cairo_fill_preserve(cr);
    ink_stroke(cr, 3);
}

// A parchment note the tutorial writes on: a sheet with a soft wavy edge, lit from
// the upper left, pinned at the top; `inset` leaves room for its shadow.
void note(cairo_t* cr, const Frame& f, double inset, std::uint32_t seed)
{
    const double x0 = inset, y0 = inset, x1 = f.w - inset - 8, y1 = f.h - inset - 8;
    auto sheet = [&](cairo_t* c) {
        cairo_new_path(c);
        const int n = 24;
        Pt pts[4 * n];
        int k = 0;
        auto wob = [&](int i, double amp) { return (value_noise(i * 1.7, 0.3, seed) - 0.5) * amp; };
        for (int i = 0; i < n; ++i) pts[k++] = {x0 + (x1 - x0) * i / n, y0 + wob(k, 6)};
        for (int i = 0; i < n; ++i) pts[k++] = {x1 + wob(k, 6), y0 + (y1 - y0) * i / n};
        for (int i = 0; i < n; ++i) pts[k++] = {x1 - (x1 - x0) * i / n, y1 + wob(k, 6)};
        for (int i = 0; i < n; ++i) pts[k++] = {x0 + wob(k, 6), y1 - (y1 - y0) * i / n};
        smooth_closed(c, std::span<const Pt>(pts, 4 * n), 0.6);
    };
    drop_shadow(cr, f.w, f.h, sheet, 6, 8, 8, 0.45);
    Pattern g(cairo_pattern_create_linear(x0, y0, x1, y1));
    add_stop(g.get(), 0, pal::parchment);
    add_stop(g.get(), 0.7, mix(pal::parchment, pal::parchment_deep, 0.6));
    add_stop(g.get(), 1, pal::parchment_deep);
    fill_with(cr, sheet, g.get());
    grain_in(cr, f, sheet, 0.22, 30, seed + 1);
    // Darker, scorched-looking rim.
    clip_to(cr, sheet);
    sheet(cr);
    set_colour(cr, pal::parchment_shadow, 0.55);
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
    cairo_restore(cr);
    sheet(cr);
    ink_stroke(cr, 2.5);
    // The pin.
    const double px = f.w / 2.0, py = y0 + 12;
    stud_dome(cr, px, py, 8);
    ink_stroke(cr, 1.5);
}

// A small card standing for a wild card: cream face, gold star, ink rim.
void mini_card(cairo_t* cr, double x, double y, double angle, double w, bool held)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    const double h = w * 200 / 136;
    rounded_rect(cr, -w / 2, -h / 2, w, h, w * 0.1);
    set_colour(cr, held ? pal::card_cream : mix(pal::card_cream, pal::stone, 0.6));
    cairo_fill_preserve(cr);
    ink_stroke(cr, 2);
    rounded_rect(cr, -w / 2 + 5, -h / 2 + 5, w - 10, h - 10, w * 0.07);
    set_colour(cr, pal::gold, 0.9);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    star_path(cr, 0, 0, w * 0.28);
    set_colour(cr, held ? pal::gold : pal::stone);
    cairo_fill_preserve(cr);
    ink_stroke(cr, 1.5);
    cairo_restore(cr);
}

// The play note: under its text a round seal with the go-on arrow.
void draw_tut1(cairo_t* cr, const Frame& f)
{
    note(cr, f, 6, 9601);
    const double cx = f.w / 2.0 - 4, cy = 200, r = 56;
    drop_shadow(cr, f.w, f.h, [&](cairo_t* c) { circle(c, cx, cy, r); }, 3, 4, 4, 0.4);
    Pattern g(cairo_pattern_create_radial(cx - 18, cy - 18, 4, cx, cy, r));
    add_stop(g.get(), 0, mix(pal::teal, pal::moor, 0.6));
    add_stop(g.get(), 1, mix(pal::teal, pal::indigo, 0.5));
    circle(cr, cx, cy, r);
    cairo_set_source(cr, g.get());
    cairo_fill_preserve(cr);
    set_colour(cr, pal::gold);
    cairo_set_line_width(cr, 6);
    cairo_stroke_preserve(cr);
    ink_stroke(cr, 2.5);
    cairo_move_to(cr, cx - 16, cy - 26);
    cairo_line_to(cr, cx + 28, cy);
    cairo_line_to(cr, cx - 16, cy + 26);
    cairo_close_path(cr);
    set_colour(cr, pal::gold_light);
    cairo_fill_preserve(cr);
    ink_stroke(cr, 2);
}

// The goods note: up-arrows on both sides pointing at the shelf above.
void draw_tut2(cairo_t* cr, const Frame& f)
{
    note(cr, f, 6, 9602);
    for (double x : {36.0, f.w - 44.0}) {
        const Pt p[4] = {{x, 176}, {x, 130}, {x, 90}, {x, 50}};
        arrow_along(cr, p, 14, 6);
    }
}

// The big sheet: the welcome and the wild cards, with the fan drawn on it and an
// arrow running off its lower right corner towards the stand.
void draw_tut3(cairo_t* cr, const Frame& f)
{
    note(cr, f, 22, 9603);
    // The fan, as it stands on the stand: some cards held, some still missing.
    const double fx = 470, fy = 900;
    for (int n = 2; n <= 9; ++n) {
        const double a = (6.0 * n - 33) * kPi / 180;
        mini_card(cr, fx + 520 * std::sin(a), fy - 520 * std::cos(a), a, 104, n % 3 != 0);
    }
    const Pt p[4] = {{720, 380}, {850, 400}, {930, 520}, {955, 690}};
    arrow_along(cr, p, 24, 9);
}

// The pockets note: three empty pockets and a coin going back into the purse.
void draw_tut4(cairo_t* cr, const Frame& f)
{
    note(cr, f, 6, 9604);
    for (int s = 0; s < 3; ++s) {
        const double x = 110 + 120 * s;
        auto pocket = [&](cairo_t* c) { rounded_rect(c, x - 46, 200, 92, 110, 12); };
        Pattern g(cairo_pattern_create_linear(0, 200, 0, 310));
        add_stop(g.get(), 0, mix(kLeather, pal::ink, 0.6));
        add_stop(g.get(), 1, mix(kLeather, pal::ink, 0.3));
        fill_with(cr, pocket, g.get());
        inner_shadow(cr, f, pocket, 0.6, 4);
        pocket(cr);
        ink_stroke(cr, 2.5);
        for (double rx : {x - 36, x + 36}) {
            circle(cr, rx, 210, 4);
            set_colour(cr, pal::gold);
            cairo_fill_preserve(cr);
            ink_stroke(cr, 1.2);
        }
    }
    // One helper card half out of the middle pocket.
    mini_card(cr, 230, 236, 0.12, 60, true);
}

}  // namespace

ProcGroup shop_pictures()
{
    return {__FILE__,
            {
                {.output = "shop/shopbg.jpg", .w = 1920, .h = 1080, .draw = draw_shopbg},
                {.output = "shop/firebg.jpg", .w = 1920, .h = 1080, .draw = draw_firebg},
                {.output = "shop/uiupleft.png", .w = 960, .h = 170, .draw = draw_uiupleft},
                {.output = "shop/uiupright.png", .w = 960, .h = 170, .draw = draw_uiupright},
                {.output = "shop/socketleft.png", .w = 500, .h = 170, .draw = draw_socketleft},
                {.output = "shop/socketright.png", .w = 524, .h = 170, .draw = draw_socketright},
                {.output = "shop/buybutton.png", .w = 150, .h = 64, .draw = draw_buybutton},
                {.output = "shop/shopbutton.png", .w = 340, .h = 96, .draw = draw_shopbutton},
                {.output = "shop/tut1.png", .w = 360, .h = 360, .draw = draw_tut1},
                {.output = "shop/tut2.png", .w = 560, .h = 220, .draw = draw_tut2},
                {.output = "shop/tut3.png", .w = 1000, .h = 760, .draw = draw_tut3},
                {.output = "shop/tut4.png", .w = 460, .h = 460, .draw = draw_tut4},
            }};
}

}  // namespace bake
