// Interface pictures drawn in code: pointer probes and the popup panels (parchment
// panels with a dark title ribbon, the night panel of the pause overlay, the player
// list's own panel).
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

// The parchment of the popups. Their bodies carry dark-brown lines (text styles 3
// and 5) and, far more often, white and pale-orange lines with a black shadow
// (styles 1 and 8): a pale sheet would swallow the pale orange, so the reading area
// is a toasted vellum of middle lightness where both kinds of line read. It lightens
// towards the upper left where the light falls and darkens into the frame.
// The end of every sheet inside a frame: the raised frame shades the sheet along its top and
// left inner edges, the clip of the sheet is dropped, and a fine ink rule marks where sheet
// meets gold. The caller has saved the state and clipped to the sheet.
void sheet_edges(cairo_t* cr, const PanelGeometry& g, int w, int h, int blur_radius, double shadow, double rim)
{
    hole_shadow(cr, w, h, [&](cairo_t* c) { paper_outline(c, g); }, 40, 3, 4, blur_radius, shadow);
    cairo_restore(cr);
    paper_outline(cr, g);
    set_colour(cr, pal::ink, rim);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void paper(cairo_t* cr, const PanelGeometry& g, int w, int h)
{
    const double cx = g.x + g.w / 2, cy = g.y + g.h / 2;
    const double reach = std::hypot(g.w, g.h) / 2;
    const Rgb light = mix(pal::parchment_deep, pal::parchment_shadow, 0.55);
    const Rgb middle = mix(pal::parchment_deep, pal::parchment_shadow, 0.90);
    const Rgb deep = mix(pal::parchment_shadow, pal::gold_dark, 0.35);

    cairo_save(cr);
    paper_outline(cr, g);
    cairo_clip(cr);

    Pattern sheet(cairo_pattern_create_radial(cx - g.w * 0.18, cy - g.h * 0.2, 0, cx, cy, reach));
    add_stop(sheet.get(), 0.00, light);
    add_stop(sheet.get(), 0.55, middle);
    add_stop(sheet.get(), 0.90, mix(middle, deep, 0.6));
    add_stop(sheet.get(), 1.00, deep);
    cairo_set_source(cr, sheet.get());
    cairo_paint(cr);

    grain(cr, w, h, 0.10, 110, 1234);

    // Age at the edges: a soft brown burn that creeps in from the frame.
    Pattern burn(cairo_pattern_create_radial(cx, cy, reach * 0.6, cx, cy, reach * 1.02));
    add_stop(burn.get(), 0.0, pal::gold_dark, 0.0);
    add_stop(burn.get(), 1.0, pal::gold_dark, 0.45);
    cairo_set_source(cr, burn.get());
    cairo_paint(cr);

    sheet_edges(cr, g, w, h, 4, 0.5, 0.7);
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

    sheet_edges(cr, g, w, h, 5, 0.6, 0.8);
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

// The inset rule and the corner curls inside the sheet.
void sheet_rule(cairo_t* cr, const PanelGeometry& g, bool night)
{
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
}

// Bosses sit on the middle of the gold band where it turns the corner; the ink rim
// comes last, so nothing paints over it.
void frame_finish(cairo_t* cr, const PanelGeometry& g)
{
    const double boss = g.radius - (g.radius - g.band / 2) / std::sqrt(2.0);
    corner_boss(cr, g.x + boss, g.y + boss);
    corner_boss(cr, g.x + g.w - boss, g.y + boss);
    corner_boss(cr, g.x + boss, g.y + g.h - boss);
    corner_boss(cr, g.x + g.w - boss, g.y + g.h - boss);

    panel_outline(cr, g);
    set_colour(cr, pal::ink);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void draw_night_panel(cairo_t* cr, const Frame& f)
{
    const PanelGeometry g = panel_geometry(f);

    drop_shadow(cr, f.w, f.h, [&](cairo_t* c) { panel_outline(c, g); }, 6, 8, 5, 0.42);
    gold_frame(cr, g, f.w, f.h);
    night_sheet(cr, g, f.w, f.h);
    sheet_rule(cr, g, true);
    // The title sits in a clear band about 60..130 px from the top of the picture;
    // the rule under it closes that band off from the body text.
    divider(cr, f.w / 2.0 - 5, 150, std::min(230.0, g.w * 0.32));
    frame_finish(cr, g);
}

// Grain over the current clip only (grain costs by the pixel, and these pieces are
// small parts of a large picture).
void grain_over_clip(cairo_t* cr, double strength, double scale, std::uint32_t seed)
{
    double x0, y0, x1, y1;
    cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
    x0 = std::floor(x0);
    y0 = std::floor(y0);
    cairo_save(cr);
    cairo_translate(cr, x0, y0);
    grain(cr, static_cast<int>(std::ceil(x1 - x0)), static_cast<int>(std::ceil(y1 - y0)), strength, scale, seed);
    cairo_restore(cr);
}

// ---------------------------------------------------------------------------
// The title ribbon of the parchment panels: a dark teal band with gold hems right
// where the game writes the title (white, 40 px, upper case, centred), its ends
// turned under into swallow tails. `top` is the y of the title text's top; the
// capitals run 9..36 px below it, and the band is centred on them.
struct Ribbon {
    double cx, top;
    double half;       // half the band's width; a title of about 500 px fits
    double tail;       // how far the tails reach past the band
    double bh = 66;    // the band's height
    double lift = 0;   // the band's middle this far above the capitals' middle
};

void title_ribbon(cairo_t* cr, const Frame& f, const Ribbon& rb)
{
    const double mid = rb.top + 22.5 - rb.lift, bh = rb.bh, y0 = mid - bh / 2, y1 = mid + bh / 2;
    const double x0 = rb.cx - rb.half, x1 = rb.cx + rb.half;
    const double drop = 14, tail_h = bh - 10;
    const Rgb face_top = mix(pal::teal, pal::mist, 0.16), face_bottom = mix(pal::teal, pal::indigo, 0.7);
    const Rgb back = mix(pal::indigo, pal::teal, 0.35);

    for (int side = 0; side < 2; ++side) {
        const double s = side == 0 ? -1 : 1;
        const double in = side == 0 ? x0 + 30 : x1 - 30;  // where the tail hides under the band
        const double out = side == 0 ? x0 - rb.tail : x1 + rb.tail;
        const double ty0 = y0 + drop, ty1 = ty0 + tail_h;
        auto tail = [&](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, in, ty0);
            cairo_line_to(c, out, ty0);
            cairo_line_to(c, out - s * 22, (ty0 + ty1) / 2);
            cairo_line_to(c, out, ty1);
            cairo_line_to(c, in, ty1);
            cairo_close_path(c);
        };
        drop_shadow(cr, f.w, f.h, tail, 4, 6, 4, 0.45);
        Pattern cloth(cairo_pattern_create_linear(0, ty0, 0, ty1));
        add_stop(cloth.get(), 0.0, mix(back, pal::mist, 0.10));
        add_stop(cloth.get(), 1.0, mix(back, rgb(0x000000), 0.45));
        tail(cr);
        cairo_set_source(cr, cloth.get());
        cairo_fill(cr);
        cairo_save(cr);
        tail(cr);
        cairo_clip(cr);
        grain_over_clip(cr, 0.08, 6, 811 + side);
        set_colour(cr, pal::gold, 0.85);
        cairo_set_line_width(cr, 2);
        cairo_move_to(cr, in, ty0 + 6);
        cairo_line_to(cr, out, ty0 + 6);
        cairo_move_to(cr, in, ty1 - 6);
        cairo_line_to(cr, out, ty1 - 6);
        cairo_stroke(cr);
        cairo_restore(cr);
        tail(cr);
        set_colour(cr, pal::ink);
        cairo_set_line_width(cr, 2.2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
        // The fold where the band turns under, in shadow.
        const double fx = side == 0 ? x0 : x1;
        cairo_move_to(cr, fx, y1);
        cairo_line_to(cr, in, y1);
        cairo_line_to(cr, in, ty1);
        cairo_line_to(cr, fx, ty1 - 2);
        cairo_close_path(cr);
        set_colour(cr, mix(back, rgb(0x000000), 0.65));
        cairo_fill_preserve(cr);
        set_colour(cr, pal::ink);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
    }

    // The band: a gold border, the dark face, hems, studs at the ends.
    auto band = [&](cairo_t* c) { rounded_rect(c, x0, y0, x1 - x0, bh, 10); };
    auto face = [&](cairo_t* c) { rounded_rect(c, x0 + 6, y0 + 6, x1 - x0 - 12, bh - 12, 6); };
    drop_shadow(cr, f.w, f.h, band, 4, 7, 5, 0.5);
    Pattern metal(cairo_pattern_create_linear(x0, y0, x0 + (x1 - x0) * 0.2, y1));
    add_stop(metal.get(), 0.0, pal::gold_light);
    add_stop(metal.get(), 0.5, pal::gold);
    add_stop(metal.get(), 1.0, mix(pal::gold, pal::gold_dark, 0.7));
    band(cr);
    cairo_set_source(cr, metal.get());
    cairo_fill(cr);
    cairo_save(cr);
    band(cr);
    cairo_clip(cr);
    grain_over_clip(cr, 0.16, 5, 821);
    cairo_restore(cr);

    Pattern enamel(cairo_pattern_create_linear(0, y0 + 6, 0, y1 - 6));
    add_stop(enamel.get(), 0.0, face_top);
    add_stop(enamel.get(), 0.6, mix(face_top, face_bottom, 0.65));
    add_stop(enamel.get(), 1.0, face_bottom);
    face(cr);
    cairo_set_source(cr, enamel.get());
    cairo_fill(cr);
    cairo_save(cr);
    face(cr);
    cairo_clip(cr);
    grain_over_clip(cr, 0.07, 7, 822);
    // The gold hem shades the face along its top.
    hole_shadow(cr, f.w, f.h, face, 40, 2, 3, 3, 0.6);
    // A faint sheen across the upper edge, gone before the letters start.
    Pattern sheen(cairo_pattern_create_linear(0, y0 + 6, 0, y0 + 18));
    add_stop(sheen.get(), 0.0, rgb(0xFFFFFF), 0.14);
    add_stop(sheen.get(), 1.0, rgb(0xFFFFFF), 0.0);
    cairo_rectangle(cr, x0, y0 + 6, x1 - x0, 12);
    cairo_set_source(cr, sheen.get());
    cairo_fill(cr);
    cairo_restore(cr);
    face(cr);
    set_colour(cr, pal::ink, 0.85);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // A fine inner gold line, kept to the band's ends and edges.
    rounded_rect(cr, x0 + 11, y0 + 11, x1 - x0 - 22, bh - 22, 4);
    set_colour(cr, pal::gold, 0.35);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    band(cr);
    set_colour(cr, pal::ink);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
    corner_boss(cr, x0 + 2, mid);
    corner_boss(cr, x1 - 2, mid);
}

// A gold crest over the top edge of a panel: a crescent moon between two curls.
// `k` scales it.
void crest(cairo_t* cr, const Frame& f, double cx, double base, double k)
{
    auto X = [&](double d) { return cx + d * k; };
    auto Y = [&](double d) { return base + d * k; };
    auto plate = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, X(-92), Y(4));
        cairo_curve_to(c, X(-70), Y(-4), X(-52), Y(-24), X(-34), Y(-30));
        cairo_curve_to(c, X(-20), Y(-52), X(20), Y(-52), X(34), Y(-30));
        cairo_curve_to(c, X(52), Y(-24), X(70), Y(-4), X(92), Y(4));
        cairo_close_path(c);
    };
    drop_shadow(cr, f.w, f.h, plate, 4, 6, 4, 0.45);
    Pattern metal(cairo_pattern_create_linear(X(-90), Y(-50), X(40), Y(10)));
    add_stop(metal.get(), 0.0, pal::gold_light);
    add_stop(metal.get(), 0.5, pal::gold);
    add_stop(metal.get(), 1.0, mix(pal::gold, pal::gold_dark, 0.7));
    plate(cr);
    cairo_set_source(cr, metal.get());
    cairo_fill(cr);
    cairo_save(cr);
    plate(cr);
    cairo_clip(cr);
    grain_over_clip(cr, 0.16, 5, 831);
    cairo_restore(cr);
    plate(cr);
    set_colour(cr, pal::ink);
    cairo_set_line_width(cr, 2.4);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // The moon on a dark roundel.
    const double my = Y(-22), r = 17 * k;
    Pattern sky(cairo_pattern_create_linear(0, my - r, 0, my + r));
    add_stop(sky.get(), 0.0, mix(pal::teal, pal::mist, 0.15));
    add_stop(sky.get(), 1.0, mix(pal::teal, pal::indigo, 0.7));
    cairo_arc(cr, cx, my, r, 0, 2 * M_PI);
    cairo_set_source(cr, sky.get());
    cairo_fill_preserve(cr);
    set_colour(cr, pal::ink);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_arc(cr, cx - 1, my + 1, r * 0.62, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + r * 0.3, my - r * 0.22, r * 0.52, 0, 2 * M_PI);
    Pattern moon(cairo_pattern_create_linear(cx - r, my - r, cx + r, my + r));
    add_stop(moon.get(), 0.0, rgb(0xFFF1B8));
    add_stop(moon.get(), 1.0, pal::amber);
    cairo_set_source(cr, moon.get());
    cairo_fill(cr);
    cairo_restore(cr);
    // Curls on the wings.
    for (double s : {-1.0, 1.0}) {
        cairo_move_to(cr, X(s * 30), Y(-8));
        cairo_curve_to(cr, X(s * 48), Y(-20), X(s * 66), Y(-10), X(s * 62), Y(-2));
        cairo_curve_to(cr, X(s * 58), Y(3), X(s * 50), Y(-2), X(s * 54), Y(-7));
    }
    set_colour(cr, pal::gold_dark, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// A silk bookmark hanging from the top edge: the player list is the moor's guest
// book.
void bookmark(cairo_t* cr, const Frame& f, double x, double top, double bottom)
{
    const double w = 34;
    auto silk = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, x - w / 2, top);
        cairo_line_to(c, x + w / 2, top);
        cairo_line_to(c, x + w / 2, bottom);
        cairo_line_to(c, x, bottom - 14);
        cairo_line_to(c, x - w / 2, bottom);
        cairo_close_path(c);
    };
    drop_shadow(cr, f.w, f.h, silk, 4, 6, 4, 0.45);
    Pattern cloth(cairo_pattern_create_linear(x - w / 2, 0, x + w / 2, 0));
    add_stop(cloth.get(), 0.0, mix(pal::heather, pal::mist, 0.2));
    add_stop(cloth.get(), 0.45, pal::heather);
    add_stop(cloth.get(), 1.0, mix(pal::heather, pal::indigo, 0.6));
    silk(cr);
    cairo_set_source(cr, cloth.get());
    cairo_fill(cr);
    cairo_move_to(cr, x - w / 2 + 5, top);
    cairo_line_to(cr, x - w / 2 + 5, bottom - 4);
    cairo_move_to(cr, x + w / 2 - 5, top);
    cairo_line_to(cr, x + w / 2 - 5, bottom - 4);
    set_colour(cr, pal::gold, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    silk(cr);
    set_colour(cr, pal::ink);
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Where a parchment panel sits in its picture. The game draws every panel centred
// on the popup and writes the title at a fixed height above that centre; the body
// need not be centred in the picture, so a panel can reach further down (to its
// buttons) than up.
struct PaperLayout {
    double left, top, right, bottom;  // margins of the body in the picture
    double title_above;               // the title's top, this far above the picture's centre
    double ribbon_half, ribbon_tail;
    double ribbon_height = 66, ribbon_lift = 0;
    bool crest = false;
    bool bookmark = false;
};

void draw_paper_layout(cairo_t* cr, const Frame& f, const PaperLayout& l)
{
    const PanelGeometry g{l.left, l.top, f.w - l.left - l.right, f.h - l.top - l.bottom, 30, 17};
    drop_shadow(cr, f.w, f.h, [&](cairo_t* c) { panel_outline(c, g); }, 6, 8, 5, 0.42);
    gold_frame(cr, g, f.w, f.h);
    paper(cr, g, f.w, f.h);
    sheet_rule(cr, g, false);
    if (l.bookmark) bookmark(cr, f, g.x + 74, g.y, g.y + 150);
    title_ribbon(cr, f,
                 {f.w / 2.0 - 2, f.h / 2.0 - l.title_above, l.ribbon_half, l.ribbon_tail, l.ribbon_height, l.ribbon_lift});
    frame_finish(cr, g);
    if (l.crest) crest(cr, f, f.w / 2.0 - 2, g.y + 6, 1.45);
}

// Small panel (760 x 680): title 262 px above the centre; the close cross sits at
// (+340, -280) on its upper right corner; two buttons at +250.
void draw_small_panel(cairo_t* cr, const Frame& f)
{
    draw_paper_layout(cr, f, {6, 6, 16, 22, 262, 272, 44});
}

// Medium panel (860 x 960): the options page. Title 297 px above the centre, close
// cross at (+370, -325), a button at +390: the body runs from 375 px above the
// centre to 455 below it, and a crest fills the picture's top.
void draw_medium_panel(cairo_t* cr, const Frame& f)
{
    draw_paper_layout(cr, f, {25, 105, 25, 25, 297, 282, 50, 66, 0, true});
}

// Big panel (1180 x 960): the help pages. Title 380 px above the centre, but the
// help pages write theirs 390 above and start their text 330 above: the band is
// lower and lifted 5 px so both titles sit in it and the text clears it. A text
// box 1000 px wide, buttons at -300, 0 and +300 along +380.
void draw_big_panel(cairo_t* cr, const Frame& f)
{
    draw_paper_layout(cr, f, {20, 40, 20, 25, 380, 292, 50, 56, 5});
}

// ui/playermenu.png, a panel of the player list's own (1100 x 960), laid out as the
// big one so either serves: title 380 px above the centre, eight rows from -266 to
// +301 (on the list board, ui/scores.png, if it is drawn), buttons at -350, 0 and
// +350 along +380. A silk bookmark marks it as the moor's guest book.
void draw_player_panel(cairo_t* cr, const Frame& f)
{
    draw_paper_layout(cr, f, {25, 40, 25, 25, 380, 282, 50, 66, 0, false, true});
}

}  // namespace

ProcGroup ui_pictures()
{
    return {__FILE__,
            {
                {.output = "ui/coll.png", .w = 4, .h = 4, .draw = draw_probe},
                {.output = "ui/coll2.png", .w = 6, .h = 6, .draw = draw_probe},
                {.output = "ui/coll3.png", .w = 10, .h = 10, .draw = draw_probe},
                {.output = "ui/popupsmall.png", .w = 760, .h = 680, .draw = draw_small_panel},
                {.output = "ui/popupmedium.png", .w = 860, .h = 960, .draw = draw_medium_panel},
                {.output = "ui/popupbig.png", .w = 1180, .h = 960, .draw = draw_big_panel},
                {.output = "ui/playermenu.png", .w = 1100, .h = 960, .draw = draw_player_panel},
                {.output = "ui/popupsmall2.png", .w = 760, .h = 680, .draw = draw_night_panel},
            }};
}

}  // namespace bake
