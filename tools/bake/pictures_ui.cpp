// Interface pictures drawn in code: pointer probes and parchment panels.
#include "image.h"
#include "paint.h"
#include "procedural.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace bake {

namespace {

// ---------------------------------------------------------------------------
// Pointer probes. The game tests what lies under the pointer by colliding one of
// these with the scene pixel by pixel, so they must be hard-edged: alpha 255 in
// the disc, 0 outside, nothing in between. A pixel is in the disc when its centre
// is; with a whole-number diameter no centre lies exactly on the rim, so there is
// never a tie to break. They are drawn centred at the pointer and never shown, but
// a warm gold still looks right if a debug view ever draws them.
void draw_probe(cairo_t* cr, const Frame& f)
{
    cairo_surface_t* target = cairo_get_target(cr);
    cairo_surface_flush(target);
    std::uint8_t* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    const double cx = f.w / 2.0, cy = f.h / 2.0, r = std::min(f.w, f.h) / 2.0;
    for (int y = 0; y < f.h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < f.w; ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            if (dx * dx + dy * dy > r * r) {
                row[x] = 0;
                continue;
            }
            // Lit from the upper left, still fully opaque.
            const double t = std::clamp(0.5 + (dx + dy) / (4 * r), 0.0, 1.0);
            const Rgb c = mix(pal::gold_light, pal::gold_dark, t);
            row[x] = 0xff000000u | (static_cast<std::uint32_t>(std::lround(c.r * 255)) << 16) |
                     (static_cast<std::uint32_t>(std::lround(c.g * 255)) << 8) |
                     static_cast<std::uint32_t>(std::lround(c.b * 255));
        }
    }
    cairo_surface_mark_dirty(target);
}

// ---------------------------------------------------------------------------
// Parchment panel: a gold frame with an ink rim around a sheet of old paper,
// casting the house shadow down-right. It fills whatever size the table gives it,
// so every popup panel of the game can share this one drawing.
struct PanelGeometry {
    double x, y, w, h;  // the panel's body, shadow excluded
    double radius;      // outer corner
    double band;        // width of the gold frame
};

PanelGeometry panel_geometry(const Frame& f)
{
    // Room for the shadow on the right and below; a little margin on the other sides
    // so the ink rim is not cut by the picture's edge.
    const double left = 6, top = 6, right = 16, bottom = 22;
    return {left, top, f.w - left - right, f.h - top - bottom, 30, 17};
}

void panel_outline(cairo_t* cr, const PanelGeometry& g)
{
    rounded_rect(cr, g.x, g.y, g.w, g.h, g.radius);
}

void paper_outline(cairo_t* cr, const PanelGeometry& g)
{
    rounded_rect(cr, g.x + g.band, g.y + g.band, g.w - 2 * g.band, g.h - 2 * g.band, g.radius - g.band + 4);
}

void gold_frame(cairo_t* cr, const PanelGeometry& g, int w, int h)
{
    // Metal: light gold upper left, dark gold lower right, with a bright sheen
    // running across.
    Pattern metal(cairo_pattern_create_linear(g.x, g.y, g.x + g.w * 0.35, g.y + g.h));
    add_stop(metal.get(), 0.00, pal::gold_light);
    add_stop(metal.get(), 0.30, pal::gold);
    add_stop(metal.get(), 0.55, mix(pal::gold, pal::gold_light, 0.45));
    add_stop(metal.get(), 0.80, pal::gold);
    add_stop(metal.get(), 1.00, mix(pal::gold, pal::gold_dark, 0.7));
    panel_outline(cr, g);
    cairo_set_source(cr, metal.get());
    cairo_fill(cr);

    cairo_save(cr);
    panel_outline(cr, g);
    cairo_clip(cr);
    grain(cr, w, h, 0.20, 9, 71);
    // Bevel: a lit rim on the outer edge, a shaded one along the inner edge.
    Pattern lit(cairo_pattern_create_linear(g.x, g.y, g.x + g.w, g.y + g.h));
    add_stop(lit.get(), 0.0, rgb(0xFFF4C8), 0.95);
    add_stop(lit.get(), 0.5, pal::gold_light, 0.35);
    add_stop(lit.get(), 1.0, pal::gold_dark, 0.6);
    rounded_rect(cr, g.x + 4, g.y + 4, g.w - 8, g.h - 8, g.radius - 4);
    cairo_set_source(cr, lit.get());
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    Pattern shade(cairo_pattern_create_linear(g.x, g.y, g.x + g.w, g.y + g.h));
    add_stop(shade.get(), 0.0, pal::gold_dark, 0.9);
    add_stop(shade.get(), 1.0, rgb(0xFFF4C8), 0.7);
    rounded_rect(cr, g.x + g.band - 2.5, g.y + g.band - 2.5, g.w - 2 * g.band + 5, g.h - 2 * g.band + 5,
                 g.radius - g.band + 6);
    cairo_set_source(cr, shade.get());
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void paper(cairo_t* cr, const PanelGeometry& g, int w, int h)
{
    const double cx = g.x + g.w / 2, cy = g.y + g.h / 2;
    const double reach = std::hypot(g.w, g.h) / 2;

    cairo_save(cr);
    paper_outline(cr, g);
    cairo_clip(cr);

    // Warm sheet, lighter where the light falls (upper left of centre).
    Pattern sheet(cairo_pattern_create_radial(cx - g.w * 0.12, cy - g.h * 0.15, 0, cx, cy, reach));
    add_stop(sheet.get(), 0.00, mix(pal::parchment, rgb(0xFFFFFF), 0.25));
    add_stop(sheet.get(), 0.45, pal::parchment);
    add_stop(sheet.get(), 0.85, pal::parchment_deep);
    add_stop(sheet.get(), 1.00, mix(pal::parchment_deep, pal::parchment_shadow, 0.5));
    cairo_set_source(cr, sheet.get());
    cairo_paint(cr);

    grain(cr, w, h, 0.11, 110, 1234);

    // Age at the edges: a soft brown burn that creeps in from the frame.
    Pattern burn(cairo_pattern_create_radial(cx, cy, reach * 0.55, cx, cy, reach * 1.02));
    add_stop(burn.get(), 0.0, pal::parchment_shadow, 0.0);
    add_stop(burn.get(), 1.0, pal::parchment_shadow, 0.55);
    cairo_set_source(cr, burn.get());
    cairo_paint(cr);

    // The raised frame shades the paper along its top and left inner edges.
    drop_shadow(
        cr, w, h,
        [&](cairo_t* c) {
            cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_rectangle(c, -40, -40, w + 80, h + 80);
            paper_outline(c, g);
        },
        3, 4, 4, 0.45);
    cairo_restore(cr);

    // Fine ink rule where paper meets gold.
    paper_outline(cr, g);
    set_colour(cr, pal::ink, 0.7);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// The night sheet of the pause panel: the game stands still under a starry dusk sky, and the
// pause texts (white and pale orange, with shadows) read on it as on the night scenes.
void night_sheet(cairo_t* cr, const PanelGeometry& g, int w, int h)
{
    const double cx = g.x + g.w / 2, cy = g.y + g.h / 2;
    const double reach = std::hypot(g.w, g.h) / 2;

    cairo_save(cr);
    paper_outline(cr, g);
    cairo_clip(cr);

    Pattern sky(cairo_pattern_create_radial(cx - g.w * 0.15, cy - g.h * 0.2, 0, cx, cy, reach));
    add_stop(sky.get(), 0.00, mix(pal::teal, pal::mist, 0.12));
    add_stop(sky.get(), 0.50, mix(pal::teal, pal::indigo, 0.55));
    add_stop(sky.get(), 1.00, mix(pal::indigo, rgb(0x000000), 0.35));
    cairo_set_source(cr, sky.get());
    cairo_paint(cr);
    grain(cr, w, h, 0.05, 90, 4321);

    // A scatter of small stars, brighter and larger ones rarer; none in the text lines.
    std::uint32_t seed = 77;
    auto next = [&seed]() {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / 16777216.0;
    };
    for (int i = 0; i < 90; ++i) {
        double x = g.x + g.band + next() * (g.w - 2 * g.band), y = g.y + g.band + next() * (g.h - 2 * g.band);
        double big = next();
        if (std::fabs(y - 80) < 45 || std::fabs(y - (cy + 38)) < 40) continue;
        double r = big > 0.93 ? 2.2 : big > 0.7 ? 1.4 : 0.9;
        Pattern star(cairo_pattern_create_radial(x, y, 0, x, y, r * 3));
        add_stop(star.get(), 0.0, mix(pal::amber, rgb(0xFFFFFF), 0.6), 0.55 + 0.45 * big);
        add_stop(star.get(), 1.0, pal::amber, 0.0);
        cairo_set_source(cr, star.get());
        cairo_arc(cr, x, y, r * 3, 0, 2 * M_PI);
        cairo_fill(cr);
    }

    // Mist rising from the bottom edge.
    Pattern mist(cairo_pattern_create_linear(0, g.y + g.h, 0, g.y + g.h * 0.55));
    add_stop(mist.get(), 0.0, pal::mist, 0.30);
    add_stop(mist.get(), 1.0, pal::mist, 0.0);
    cairo_set_source(cr, mist.get());
    cairo_paint(cr);

    drop_shadow(
        cr, w, h,
        [&](cairo_t* c) {
            cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_rectangle(c, -40, -40, w + 80, h + 80);
            paper_outline(c, g);
        },
        3, 4, 5, 0.6);
    cairo_restore(cr);

    paper_outline(cr, g);
    set_colour(cr, pal::ink, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// A flourish for the inner corners: a gold curl that ends in a small bud, drawn for
// the upper-left corner and mirrored into the others.
void corner_curl(cairo_t* cr, double x, double y, double sx, double sy)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, sx, sy);
    cairo_move_to(cr, 0, 46);
    cairo_curve_to(cr, 0, 14, 14, 0, 46, 0);
    cairo_move_to(cr, 8, 26);
    cairo_curve_to(cr, 10, 16, 16, 10, 26, 8);
    cairo_restore(cr);
    set_colour(cr, pal::gold_dark, 0.9);
    cairo_set_line_width(cr, 2.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, sx, sy);
    cairo_arc(cr, 7.5, 7.5, 3.2, 0, 2 * M_PI);
    cairo_restore(cr);
    set_colour(cr, pal::gold);
    cairo_fill_preserve(cr);
    set_colour(cr, pal::gold_dark, 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// A rule with a diamond in the middle whose ends fade into the paper.
void divider(cairo_t* cr, double cx, double y, double half)
{
    Pattern fade(cairo_pattern_create_linear(cx - half, 0, cx + half, 0));
    add_stop(fade.get(), 0.00, pal::gold_dark, 0.0);
    add_stop(fade.get(), 0.35, pal::gold_dark, 0.8);
    add_stop(fade.get(), 0.65, pal::gold_dark, 0.8);
    add_stop(fade.get(), 1.00, pal::gold_dark, 0.0);
    cairo_set_source(cr, fade.get());
    cairo_set_line_width(cr, 1.6);
    cairo_move_to(cr, cx - half, y - 2.5);
    cairo_line_to(cr, cx + half, y - 2.5);
    cairo_move_to(cr, cx - half * 0.8, y + 2.5);
    cairo_line_to(cr, cx + half * 0.8, y + 2.5);
    cairo_stroke(cr);

    auto diamond = [&](double s) {
        cairo_move_to(cr, cx, y - s);
        cairo_line_to(cr, cx + s * 1.5, y);
        cairo_line_to(cr, cx, y + s);
        cairo_line_to(cr, cx - s * 1.5, y);
        cairo_close_path(cr);
    };
    diamond(9);
    set_colour(cr, pal::gold_light);
    cairo_fill_preserve(cr);
    set_colour(cr, pal::ink, 0.85);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    diamond(4);
    set_colour(cr, pal::gold_dark);
    cairo_fill(cr);
}

// A gold boss on each corner of the frame, where a bookbinder would put one.
void corner_boss(cairo_t* cr, double x, double y)
{
    Pattern dome(cairo_pattern_create_radial(x - 3, y - 3, 0.5, x, y, 10));
    add_stop(dome.get(), 0.0, rgb(0xFFF4C8));
    add_stop(dome.get(), 0.45, pal::gold_light);
    add_stop(dome.get(), 1.0, pal::gold_dark);
    cairo_arc(cr, x + 1.5, y + 2, 9, 0, 2 * M_PI);
    set_colour(cr, rgb(0x000000), 0.25);
    cairo_fill(cr);
    cairo_arc(cr, x, y, 8.5, 0, 2 * M_PI);
    cairo_set_source(cr, dome.get());
    cairo_fill_preserve(cr);
    set_colour(cr, pal::ink);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void draw_panel_with(cairo_t* cr, const Frame& f, bool night)
{
    const PanelGeometry g = panel_geometry(f);

    drop_shadow(cr, f.w, f.h, [&](cairo_t* c) { panel_outline(c, g); }, 6, 8, 5, 0.42);
    gold_frame(cr, g, f.w, f.h);
    if (night) night_sheet(cr, g, f.w, f.h);
    else paper(cr, g, f.w, f.h);

    // Thin gold rule inset in the sheet, with curls in its corners.
    const double in = g.band + 14;
    rounded_rect(cr, g.x + in, g.y + in, g.w - 2 * in, g.h - 2 * in, 10);
    set_colour(cr, night ? pal::gold : pal::gold_dark, night ? 0.45 : 0.35);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    const double cin = g.band + 8;
    corner_curl(cr, g.x + cin, g.y + cin, 1, 1);
    corner_curl(cr, g.x + g.w - cin, g.y + cin, -1, 1);
    corner_curl(cr, g.x + cin, g.y + g.h - cin, 1, -1);
    corner_curl(cr, g.x + g.w - cin, g.y + g.h - cin, -1, -1);

    // The title sits in a clear band about 60..130 px from the top of the picture;
    // the rule under it closes that band off from the body text.
    if (f.h >= 300) divider(cr, f.w / 2.0 - 5, 150, std::min(230.0, g.w * 0.32));

    // Bosses sit on the middle of the gold band where it turns the corner.
    const double boss = g.radius - (g.radius - g.band / 2) / std::sqrt(2.0);
    corner_boss(cr, g.x + boss, g.y + boss);
    corner_boss(cr, g.x + g.w - boss, g.y + boss);
    corner_boss(cr, g.x + boss, g.y + g.h - boss);
    corner_boss(cr, g.x + g.w - boss, g.y + g.h - boss);

    // Ink rim last, so nothing paints over it.
    panel_outline(cr, g);
    set_colour(cr, pal::ink);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void draw_night_panel(cairo_t* cr, const Frame& f) { draw_panel_with(cr, f, true); }
void draw_paper_panel(cairo_t* cr, const Frame& f) { draw_panel_with(cr, f, false); }

}  // namespace

ProcGroup ui_pictures()
{
    return {__FILE__,
            {
                {.output = "ui/coll.png", .w = 4, .h = 4, .draw = draw_probe},
                {.output = "ui/coll2.png", .w = 6, .h = 6, .draw = draw_probe},
                {.output = "ui/coll3.png", .w = 10, .h = 10, .draw = draw_probe},
                {.output = "ui/popupsmall.png", .w = 760, .h = 680, .draw = draw_paper_panel},
                {.output = "ui/popupsmall2.png", .w = 760, .h = 680, .draw = draw_night_panel},
            }};
}

}  // namespace bake
