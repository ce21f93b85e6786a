// The solitaire obstacles, the bare card, and the fragments cut from them.
//
// The fragment pictures are declared here, beside the drawings they are cut from:
// the baker stamps a procedural picture with the one source file that declares it,
// so any change to a drawing here re-bakes its fragments.
#include "obstacle_art.h"

#include "paint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace bake::obstacle {

namespace {

constexpr double kPi = 3.14159265358979323846;

// cairo_stroke consumes the current path. The width, join and cap set here stay on the context
// after the call.
void ink(cairo_t* cr, Rgb c, double width, double alpha)
{
    set_colour(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Grain over the current clip; grain() paints from the user-space origin, so shift
// it to the canvas corner.
void card_grain(cairo_t* cr, double strength, double scale, std::uint32_t seed)
{
    // Drawings work in canvas-centred coordinates, because draw_whole translates by half the
    // canvas. Shifting back by half makes the grain cover the canvas from its corner. The save and
    // restore keep that shift from leaking.
    cairo_save(cr);
    cairo_translate(cr, -kCanvasW / 2.0, -kCanvasH / 2.0);
    grain(cr, kCanvasW, kCanvasH, strength, scale, seed);
    cairo_restore(cr);
}

// A rim lit from the upper left inside the current clip: the outline stroked wide
// with light at the top left and shade at the bottom right.
void bevel(cairo_t* cr, void (*outline)(cairo_t*), double width, double light, double shade, double x0, double y0,
           double x1, double y1)
{
    // The gradient runs from (x0,y0) to (x1,y1): white at alpha light fades out by 0.45, stays
    // clear to 0.55, then darkens to indigo at alpha shade. Callers stroke while the outline is
    // the clip, so only the inner half of the stroke shows. A width of 9 leaves a 4.5 px rim.
    Pattern p(cairo_pattern_create_linear(x0, y0, x1, y1));
    cairo_pattern_add_color_stop_rgba(p.get(), 0.0, 1, 1, 1, light);
    cairo_pattern_add_color_stop_rgba(p.get(), 0.45, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(p.get(), 0.55, 0, 0, 0, 0);
    add_stop(p.get(), 1.0, pal::indigo, shade);
    outline(cr);
    cairo_set_source(cr, p.get());
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

const Rgb kIceInk = mix(pal::indigo, pal::ink, 0.25);
const Rgb kWhite{1, 1, 1};

// ---------------------------------------------------------------------------
// Stone blocks: rough rounded slabs.

constexpr std::array<Pt, 12> kStoneLow = {{{-71, 4},
                                           {-44, -6},
                                           {-8, -1},
                                           {28, -8},
                                           {64, -3},
                                           {73, 36},
                                           {72, 92},
                                           {44, 105},
                                           {0, 102},
                                           {-40, 106},
                                           {-70, 96},
                                           {-74, 48}}};

// The upper slab's points span y -108..-13, and the lower slab's span -8..106, so
// draw_double_stone stacks the two with a gap of a few pixels between them.
constexpr std::array<Pt, 12> kStoneHigh = {{{-70, -94},
                                            {-38, -107},
                                            {6, -103},
                                            {48, -108},
                                            {71, -92},
                                            {73, -50},
                                            {68, -22},
                                            {32, -15},
                                            {-6, -19},
                                            {-46, -13},
                                            {-71, -24},
                                            {-75, -62}}};

// The four points of one crack, drawn as a polyline.
struct Crack {
    std::array<Pt, 4> p;
};

// top and bottom are the slab's y extent and scale both the body gradient and where the blots
// fall. The body is filled and then clipped to the outline, so grain, blots, moss, cracks and
// bevel stay inside. Each noise stream uses its own offset of seed so the patterns do not line up.
void paint_stone(cairo_t* cr, void (*outline)(cairo_t*), double top, double bottom, std::uint32_t seed,
                 std::span<const Crack> cracks)
{
    cairo_save(cr);
    outline(cr);
    Pattern body(cairo_pattern_create_linear(-60, top, 50, bottom));
    add_stop(body.get(), 0.0, mix(pal::stone, pal::mist, 0.45));
    add_stop(body.get(), 0.45, pal::stone);
    add_stop(body.get(), 1.0, mix(pal::stone, pal::indigo, 0.55));
    cairo_set_source(cr, body.get());
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    card_grain(cr, 0.42, 7, seed);
    // Mottled weathering: a few darker and lighter patches.
    for (int i = 0; i < 7; ++i) {
        const double x = -55 + 110 * value_noise(i * 3.1, 0.5, seed);
        const double y = top + (bottom - top) * value_noise(i * 2.7, 7.5, seed + 1);
        const double r = 10 + 14 * value_noise(i * 1.3, 3.3, seed + 2);
        Pattern blot(cairo_pattern_create_radial(x, y, 0, x, y, r));
        // Odd patches lean toward indigo and even ones toward mist, alternating dark and light.
        const Rgb c = (i % 2) ? mix(pal::stone, pal::indigo, 0.6) : mix(pal::stone, pal::mist, 0.6);
        add_stop(blot.get(), 0, c, 0.35);
        add_stop(blot.get(), 1, c, 0);
        cairo_set_source(cr, blot.get());
        cairo_paint(cr);
    }
    // Moss along the top edge, where rain lies.
    for (int i = 0; i < 9; ++i) {
        const double x = -62 + 124 * value_noise(i * 4.7, 1.5, seed + 9);
        const double y = top + 6 + 8 * value_noise(i * 1.9, 2.5, seed + 10);
        const double r = 4 + 6 * value_noise(i * 2.2, 9.5, seed + 11);
        // The inner circle sits up and left of the centre by 0.3 r, so each tuft looks lit from
        // the upper left.
        Pattern moss(cairo_pattern_create_radial(x - r * 0.3, y - r * 0.3, 0, x, y, r));
        add_stop(moss.get(), 0, mix(pal::moor, pal::gold_light, 0.25), 0.9);
        add_stop(moss.get(), 0.7, pal::moor, 0.7);
        add_stop(moss.get(), 1, pal::moor, 0);
        cairo_set_source(cr, moss.get());
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        cairo_fill(cr);
    }
    // Cracks: a dark groove with a lit lip below it.
    for (const Crack& c : cracks) {
        // Pass 0 draws the dark groove. Pass 1 strokes the same path 1 px lower, thinner and pale,
        // which gives the lit lip.
        for (int pass = 0; pass < 2; ++pass) {
            cairo_move_to(cr, c.p[0].x, c.p[0].y + pass);
            for (int i = 1; i < 4; ++i) cairo_line_to(cr, c.p[i].x, c.p[i].y + pass);
            if (pass == 0) ink(cr, mix(pal::ink, pal::indigo, 0.5), 1.8, 0.7);
            else ink(cr, mix(pal::mist, kWhite, 0.4), 1.0, 0.35);
        }
    }
    bevel(cr, outline, 9, 0.45, 0.5, -70, top, 40, bottom);
    // Restoring drops the clip before the final ink, so the outline stroke shows at full width,
    // half of it outside the slab.
    cairo_restore(cr);
    outline(cr);
    ink(cr, pal::ink, 2.6, 0.92);
}

// ---------------------------------------------------------------------------
// Clouds: overlapping puffs round a core that covers the card.

struct Puff {
    double x, y, r;
};

// draw_clouds highlights only the puffs from this index on.
constexpr std::size_t kCloudCore = 8;  // the first puffs fill the middle; the rest make the rim

const std::vector<Puff>& cloud_puffs()
{
    // The static initialiser builds the list once on first use. Later calls return the same
    // vector.
    static const std::vector<Puff> puffs = [] {
        std::vector<Puff> v;
        // The core first (drawn underneath), then the rim from the top round.
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 2; ++i)
                v.push_back({-26.0 + 52 * i, -66.0 + 44 * j, 40});
        const double hw = 50, hh = 81;
        const int n = 18;
        for (int k = 0; k < n; ++k) {
            // Walk the rim of the core rectangle, evenly by length.
            const double per = 2 * (2 * hw + 2 * hh);
            double s = per * k / n;
            double x, y;
            if (s < 2 * hw) x = -hw + s, y = -hh;
            else if ((s -= 2 * hw) < 2 * hh) x = hw, y = -hh + s;
            else if ((s -= 2 * hh) < 2 * hw) x = hw - s, y = hh;
            else s -= 2 * hw, x = -hw, y = hh - s;
            // The noise seed is fixed at 17, so the rim radii are the same on every run.
            const double r = 23 + 8 * value_noise(k * 1.7, 0.3, 17);
            v.push_back({x, y, r});
        }
        return v;
    }();
    return puffs;
}

}  // namespace

// ---------------------------------------------------------------------------
// Outlines.

void card_outline(cairo_t* cr)
{
    // The card is centred on the origin, with a corner radius of 11.
    rounded_rect(cr, -kCardW / 2.0, -kCardH / 2.0, kCardW, kCardH, 11);
}

void ice_outline(cairo_t* cr)
{
    // A block cut a little larger than the card, its corners chipped.
    const std::array<Pt, 12> p = {{{-64, -108},
                                   {0, -110},
                                   {62, -107},
                                   {75, -96},
                                   {77, 0},
                                   {75, 95},
                                   {63, 108},
                                   {0, 110},
                                   {-63, 107},
                                   {-76, 96},
                                   {-77, 0},
                                   {-75, -95}}};
    // After cairo_new_sub_path there is no current point, so the first cairo_line_to acts as a
    // move_to.
    cairo_new_sub_path(cr);
    for (const Pt& q : p) cairo_line_to(cr, q.x, q.y);
    cairo_close_path(cr);
}

void clouds_outline(cairo_t* cr)
{
    // Each puff is its own closed circle. The circles overlap, and the fill rule decides how they
    // combine.
    for (const Puff& p : cloud_puffs()) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, p.x, p.y, p.r, 0, 2 * kPi);
    }
}

void stone_outline(cairo_t* cr)
{
    smooth_closed(cr, kStoneLow);
}

void stone_top_outline(cairo_t* cr)
{
    smooth_closed(cr, kStoneHigh);
}

// ---------------------------------------------------------------------------
// Drawings.

void draw_card_blank(cairo_t* cr)
{
    // The same pattern as paint_stone: fill and clip inside a save, then restore and ink the
    // outline at full width.
    cairo_save(cr);
    card_outline(cr);
    Pattern face(cairo_pattern_create_linear(-68, -100, 68, 100));
    add_stop(face.get(), 0.0, kWhite);
    add_stop(face.get(), 0.35, pal::card_cream);
    add_stop(face.get(), 1.0, mix(pal::card_cream, pal::parchment_deep, 0.55));
    cairo_set_source(cr, face.get());
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    card_grain(cr, 0.10, 5, 41);
    // The printed frame line, doubled as on old playing cards.
    rounded_rect(cr, -58, -90, 116, 180, 6);
    ink(cr, pal::gold, 1.6, 0.85);
    rounded_rect(cr, -54, -86, 108, 172, 4);
    ink(cr, pal::gold_dark, 0.8, 0.5);
    // A small lozenge in each corner of the frame.
    for (int sx = -1; sx <= 1; sx += 2)
        for (int sy = -1; sy <= 1; sy += 2) {
            // The centres (±58,±90) are the corners of the outer frame line, so each 8 px diamond
            // sits on a corner.
            const double x = sx * 58.0, y = sy * 90.0;
            cairo_move_to(cr, x, y - 4);
            cairo_line_to(cr, x + 4, y);
            cairo_line_to(cr, x, y + 4);
            cairo_line_to(cr, x - 4, y);
            cairo_close_path(cr);
            set_colour(cr, pal::gold);
            cairo_fill(cr);
        }
    // The bevel is strong on the lit side and faint in shade, a light finish for paper.
    bevel(cr, card_outline, 6, 0.7, 0.18, -68, -100, 68, 100);
    cairo_restore(cr);
    card_outline(cr);
    ink(cr, pal::ink, 2.5, 0.9);
}

void draw_ice(cairo_t* cr)
{
    cairo_save(cr);
    ice_outline(cr);
    // Clear enough that the card shows through, frostier at the rim.
    Pattern body(cairo_pattern_create_linear(-77, -110, 77, 110));
    add_stop(body.get(), 0.0, mix(pal::mist, kWhite, 0.75), 0.80);
    add_stop(body.get(), 0.5, mix(pal::mist, kWhite, 0.2), 0.62);
    add_stop(body.get(), 1.0, mix(pal::mist, pal::indigo, 0.35), 0.72);
    cairo_set_source(cr, body.get());
    cairo_fill_preserve(cr);
    cairo_clip(cr);

    // The chamfered top face: a lighter slab inset from the rim.
    rounded_rect(cr, -64, -96, 128, 192, 8);
    // The face is the rounded rectangle just added as the path. It is filled faintly and then
    // stroked with a thin white line.
    Pattern face(cairo_pattern_create_linear(-64, -96, 64, 96));
    add_stop(face.get(), 0.0, kWhite, 0.30);
    add_stop(face.get(), 0.6, pal::mist, 0.06);
    add_stop(face.get(), 1.0, pal::teal, 0.10);
    cairo_set_source(cr, face.get());
    cairo_fill_preserve(cr);
    set_colour(cr, kWhite, 0.55);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);

    // Frost: cloudy white in the corners and along the edges.
    {
        // Pixels are written directly as 32-bit words with alpha in the top byte. flush before
        // writing and mark_dirty after tell cairo the data was touched.
        Surface frost = make_surface(kCanvasW, kCanvasH);
        cairo_surface_flush(frost.get());
        std::uint8_t* data = cairo_image_surface_get_data(frost.get());
        const int stride = cairo_image_surface_get_stride(frost.get());
        for (int y = 0; y < kCanvasH; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            for (int x = 0; x < kCanvasW; ++x) {
                // ex and ey measure the distance from the centre in units of the block's
                // half-width 77 and half-height 110. edge ramps from 0 at 0.55 of the way out to 1
                // at the rim. An offset of 66 px gives ex ≈ 0.857 and edge ≈ 0.68.
                const double ex = std::abs(x - kCanvasW / 2.0) / 77.0, ey = std::abs(y - kCanvasH / 2.0) / 110.0;
                const double edge = std::clamp((std::max(ex, ey) - 0.55) / 0.45, 0.0, 1.0);
                const double n = fractal_noise(x, y, 14, 3, 303);
                // Only noise above 0.45 shows, and the cover grows from 0.25 in the middle to 0.75
                // at the rim. For n = 0.7 at the rim, a = 0.55 × 0.75 ≈ 0.41 and A = 105.
                const double a = std::clamp((n - 0.45) * 2.2, 0.0, 1.0) * (0.25 + 0.5 * edge);
                const auto A = static_cast<std::uint32_t>(std::lround(a * 255));
                // All four channels equal A, which in premultiplied form is white at alpha A.
                row[x] = (A << 24) | (A << 16) | (A << 8) | A;
            }
        }
        cairo_surface_mark_dirty(frost.get());
        // The surface is placed at minus half the canvas because the context's origin is at the
        // centre.
        cairo_set_source_surface(cr, frost.get(), -kCanvasW / 2.0, -kCanvasH / 2.0);
        cairo_paint_with_alpha(cr, 0.7);
    }

    // Fault planes inside the block: a pale line with a cold shadow beside it.
    const std::array<std::array<Pt, 3>, 5> faults = {{{{{-64, -40}, {-20, -58}, {20, -96}}},
                                                      {{{-30, 96}, {-8, 40}, {40, 8}}},
                                                      {{{64, -60}, {30, -30}, {12, 12}}},
                                                      {{{-64, 30}, {-36, 12}, {-8, 40}}},
                                                      {{{64, 60}, {40, 70}, {26, 96}}}}};
    for (const auto& f : faults) {
        for (int pass = 0; pass < 2; ++pass) {
            // Pass 1 repeats the fault 1 px down and right as a faint cold shadow.
            cairo_move_to(cr, f[0].x + pass, f[0].y + pass);
            cairo_line_to(cr, f[1].x + pass, f[1].y + pass);
            cairo_line_to(cr, f[2].x + pass, f[2].y + pass);
            if (pass == 0) ink(cr, kWhite, 1.3, 0.75);
            else ink(cr, mix(pal::indigo, pal::teal, 0.3), 1.0, 0.25);
        }
    }

    // Light on the surface: two diagonal sheens from the upper left and a glint.
    for (int i = 0; i < 2; ++i) {
        // Sheen 0 starts at o = -40 and is 14 px wide at alpha 0.3. Sheen 1 starts at o = -18 and
        // is 8 px wide at alpha 0.2. Each runs from the left edge up to the top edge.
        const double o = -40 + 22 * i;
        cairo_move_to(cr, -77, o);
        cairo_line_to(cr, o + 77 - 110, -110);
        cairo_line_to(cr, o + 77 - 110 + 14 - 6 * i, -110);
        cairo_line_to(cr, -77, o + 14 - 6 * i);
        cairo_close_path(cr);
        set_colour(cr, kWhite, 0.30 - 0.1 * i);
        cairo_fill(cr);
    }
    {
        Pattern g(cairo_pattern_create_radial(-46, -76, 0, -46, -76, 16));
        add_stop(g.get(), 0, kWhite, 0.95);
        add_stop(g.get(), 1, kWhite, 0);
        cairo_set_source(cr, g.get());
        cairo_arc(cr, -46, -76, 16, 0, 2 * kPi);
        cairo_fill(cr);
    }
    bevel(cr, ice_outline, 10, 0.7, 0.45, -77, -110, 77, 110);
    cairo_restore(cr);
    ice_outline(cr);
    ink(cr, kIceInk, 2.5, 0.88);
}

void draw_clouds(cairo_t* cr)
{
    const auto& puffs = cloud_puffs();
    // The ink rim first, every puff stroked; one fill of the whole bank then covers
    // the inner strokes and leaves only the outline.
    clouds_outline(cr);
    // Each circle is stroked 5 px wide. Only the part outside the union survives the fill that
    // follows.
    ink(cr, mix(pal::ink, pal::indigo, 0.5), 5.0, 0.85);
    cairo_save(cr);
    clouds_outline(cr);
    // All the arcs run the same way, so overlaps have winding 2 and winding fills the union.
    // Even-odd would punch holes where puffs overlap.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_clip(cr);
    // Billows of mist: white where the light from the upper left falls, dusk
    // heather in the hollows and low down.
    {
        Surface body = make_surface(kCanvasW, kCanvasH);
        cairo_surface_flush(body.get());
        std::uint8_t* data = cairo_image_surface_get_data(body.get());
        const int stride = cairo_image_surface_get_stride(body.get());
        const Rgb lit = mix(pal::mist, kWhite, 0.7), hollow = mix(pal::mist, pal::heather, 0.42);
        for (int y = 0; y < kCanvasH; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            for (int x = 0; x < kCanvasW; ++x) {
                const double n = fractal_noise(x, y, 26, 3, 515);
                // slope grows toward the lower right. t = 0 is the lit colour and t = 1 the hollow
                // one. At the centre with n = 0.5, t = 0.35.
                const double slope = (x - kCanvasW / 2.0) / 170.0 + (y - kCanvasH / 2.0) / 150.0;
                const double t = std::clamp(0.35 + slope + (0.5 - n) * 1.1, 0.0, 1.0);
                const Rgb c = mix(lit, hollow, t);
                // The colour is premultiplied by the constant alpha 0.97, which the next line
                // stores as 247.
                const auto px = [](double v) { return static_cast<std::uint32_t>(std::lround(v * 255 * 0.97)); };
                row[x] = (static_cast<std::uint32_t>(std::lround(0.97 * 255)) << 24) | (px(c.r) << 16) | (px(c.g) << 8) |
                         px(c.b);
            }
        }
        cairo_surface_mark_dirty(body.get());
        cairo_set_source_surface(cr, body.get(), -kCanvasW / 2.0, -kCanvasH / 2.0);
        cairo_paint(cr);
    }
    // The rim puffs: each rounded by light on its upper left, so the edge of the
    // bank billows.
    for (std::size_t i = kCloudCore; i < puffs.size(); ++i) {
        const Puff& p = puffs[i];
        Pattern g(cairo_pattern_create_radial(p.x - 0.35 * p.r, p.y - 0.4 * p.r, 0.05 * p.r, p.x, p.y, p.r));
        add_stop(g.get(), 0.0, kWhite, 0.6);
        add_stop(g.get(), 0.6, kWhite, 0.0);
        cairo_set_source(cr, g.get());
        cairo_arc(cr, p.x, p.y, p.r, 0, 2 * kPi);
        cairo_fill(cr);
    }
    Pattern shade(cairo_pattern_create_linear(0, -110, 0, 110));
    add_stop(shade.get(), 0.0, kWhite, 0.12);
    add_stop(shade.get(), 0.55, pal::heather, 0.0);
    add_stop(shade.get(), 1.0, pal::indigo, 0.22);
    cairo_set_source(cr, shade.get());
    cairo_paint(cr);
    card_grain(cr, 0.06, 10, 77);
    // No final ink here, because the outline was stroked before the fill.
    cairo_restore(cr);
}

void draw_stone(cairo_t* cr)
{
    static constexpr std::array<Crack, 3> cracks = {{{{{{-70, 40}, {-40, 46}, {-22, 62}, {-4, 66}}}},
                                                     {{{{30, -6}, {26, 20}, {40, 36}, {36, 58}}}},
                                                     {{{{8, 103}, {12, 86}, {28, 80}, {50, 84}}}}}};
    // -8 and 106 match the lower slab's y extent.
    paint_stone(cr, stone_outline, -8, 106, 1201, cracks);
}

void draw_stone_top(cairo_t* cr)
{
    static constexpr std::array<Crack, 2> cracks = {{{{{{-75, -70}, {-50, -72}, {-36, -56}, {-16, -52}}}},
                                                     {{{{48, -107}, {40, -88}, {52, -70}, {46, -48}}}}}};
    // -108 and -12 bound the upper slab. Its seed differs from the lower slab's, so the two
    // weather differently.
    paint_stone(cr, stone_top_outline, -108, -12, 1307, cracks);
}

void draw_double_stone(cairo_t* cr)
{
    // The lower slab is painted first, then the upper one.
    draw_stone(cr);
    draw_stone_top(cr);
}

// ---------------------------------------------------------------------------
// Fragments.

namespace {

// The anchors the game places the fragments by.
constexpr std::array<Anchor, 8> kIceAnchors = {
    {{40, -74}, {-7, -88}, {-47, -62}, {23, -37}, {41, 21}, {-31, 19}, {-32, 67}, {28, 81}}};
constexpr std::array<Anchor, 6> kCloudAnchors = {{{47, 87}, {-6, -67}, {-10, 74}, {-4, -17}, {37, 28}, {33, -37}}};
constexpr std::array<Anchor, 7> kStoneAnchors = {{{0, 84}, {52, 19}, {1, 27}, {-41, 32}, {39, 56}, {10, 65}, {-50, 60}}};
constexpr std::array<Anchor, 5> kStoneTopAnchors = {{{34, -52}, {-39, -25}, {1, -67}, {-39, -64}, {1, -90}}};
constexpr std::array<Anchor, 4> kCardAnchors = {{{-30, -46}, {32, -50}, {-32, 52}, {30, 46}}};

// fragment_set indexes this by the Set value, so the order must follow Set. The second field
// numbers the first file of each set: the lower stone gives stonepart1..7 and the top continues
// with stonepart8..12.
const std::array<FragmentSet, 5> kSets = {{
    {"solitaire/icepart", 1, kIceAnchors, draw_ice},
    {"solitaire/cloudpart", 1, kCloudAnchors, draw_clouds},
    {"solitaire/stonepart", 1, kStoneAnchors, draw_stone},
    {"solitaire/stonepart", 8, kStoneTopAnchors, draw_stone_top},
    {"effects/cardpart", 1, kCardAnchors, draw_card_blank},
}};

// How each drawing breaks: the cut lines wander by `amp` px over `scale` px, and
// the fresh edges of a piece catch the light in `edge` (alpha `edge_alpha`).
struct Breakage {
    double amp, scale;
    Rgb edge;
    double edge_alpha;
    std::uint32_t seed;
};

Breakage breakage(Set s)
{
    switch (s) {
    case Set::ice: return {4, 12, Rgb{1, 1, 1}, 0.75, 11};
    // Clouds have edge_alpha 0, so their cuts get no lit edge.
    case Set::clouds: return {18, 24, Rgb{1, 1, 1}, 0.0, 23};
    case Set::stone: return {11, 9, mix(pal::stone, pal::mist, 0.7), 0.55, 37};
    case Set::stone_top: return {11, 9, mix(pal::stone, pal::mist, 0.7), 0.55, 41};
    case Set::card: return {7, 5, Rgb{1, 1, 1}, 0.8, 53};
    }
    // Reached only for a Set value not listed above.
    return {};
}

// 4 × 4 = 16 subsamples, so shares come in sixteenths.
constexpr int kSub = 4;  // subsamples per pixel side when deciding which piece owns what

// For every pixel of the canvas: the share (0..1) each piece owns, and how close
// the pixel is to a cut (0 far .. 1 on it).
struct Partition {
    int pieces = 0;
    std::vector<float> share;  // [pixel * pieces + piece]
    std::vector<float> cut;    // [pixel]
};

// A noisy Voronoi split. Each subsample belongs to the anchor with the smallest distance plus that
// piece's wobble, and share counts the fraction of a pixel each piece owns. cut comes from the
// smallest margin between the nearest and second-nearest piece: 0 px gives 1, 1.5 px gives 0.5,
// and 3 px or more gives 0.
Partition partition(Set s)
{
    const FragmentSet& set = fragment_set(s);
    const Breakage b = breakage(s);
    const int n = static_cast<int>(set.anchors.size());
    Partition part;
    part.pieces = n;
    part.share.assign(static_cast<std::size_t>(kCanvasW) * kCanvasH * n, 0.f);
    part.cut.assign(static_cast<std::size_t>(kCanvasW) * kCanvasH, 0.f);
    std::vector<double> wobble(n);
    for (int y = 0; y < kCanvasH; ++y)
        for (int x = 0; x < kCanvasW; ++x) {
            const std::size_t px = static_cast<std::size_t>(y) * kCanvasW + x;
            // The wander of each piece's border is one noise value per pixel; the
            // subsamples differ by their exact distances.
            for (int i = 0; i < n; ++i)
                wobble[i] = b.amp * (fractal_noise(x, y, b.scale, 2, b.seed + 7u * static_cast<unsigned>(i)) - 0.5);
            double best_gap = 1e9;
            for (int sy = 0; sy < kSub; ++sy)
                for (int sx = 0; sx < kSub; ++sx) {
                    // Coordinates are relative to the canvas centre, like the anchor offsets.
                    const double qx = x + (sx + 0.5) / kSub - kCanvasW / 2.0;
                    const double qy = y + (sy + 0.5) / kSub - kCanvasH / 2.0;
                    int owner = 0;
                    double d1 = 1e9, d2 = 1e9;
                    for (int i = 0; i < n; ++i) {
                        const double d = std::hypot(qx - set.anchors[i].dx, qy - set.anchors[i].dy) + wobble[i];
                        // The comparison is strict, so on a tie the lower-index piece keeps the
                        // subsample.
                        if (d < d1) d2 = d1, d1 = d, owner = i;
                        else if (d < d2) d2 = d;
                    }
                    // Across all pieces, a pixel's shares add up to 1.
                    part.share[px * n + owner] += 1.f / (kSub * kSub);
                    best_gap = std::min(best_gap, d2 - d1);
                }
            part.cut[px] = static_cast<float>(std::clamp(1.0 - best_gap / 3.0, 0.0, 1.0));
        }
    return part;
}

struct Cut {
    Surface whole;
    Partition part;
    std::vector<Size> sizes;
};

// Each set is drawn and split once per run; every piece of it reads the result.
const Cut& cut_of(Set s)
{
    // One flag and one slot per Set value. Concurrent first callers wait for a single
    // initialisation.
    static std::array<std::once_flag, 5> once;
    static std::array<Cut, 5> cuts;
    const auto k = static_cast<std::size_t>(s);
    std::call_once(once[k], [&] {
        Cut& c = cuts[k];
        c.whole = draw_whole(s);
        c.part = partition(s);
        const FragmentSet& set = fragment_set(s);
        cairo_surface_flush(c.whole.get());
        const std::uint8_t* data = cairo_image_surface_get_data(c.whole.get());
        const int stride = cairo_image_surface_get_stride(c.whole.get());
        const int n = c.part.pieces;
        // For each piece, the scan finds the farthest drawn pixel it owns on each side of its
        // anchor. The size is twice that reach, so the picture is centred on the anchor. With ax =
        // 100 and owned x from 80 to 130, hx = max(20, 31) = 31, giving width 62, which spans
        // 69..130.
        for (int i = 0; i < n; ++i) {
            const int ax = kCanvasW / 2 + set.anchors[i].dx, ay = kCanvasH / 2 + set.anchors[i].dy;
            // Starting at 1 makes even a piece with no visible pixels 2×2.
            int hx = 1, hy = 1;
            for (int y = 0; y < kCanvasH; ++y) {
                const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
                for (int x = 0; x < kCanvasW; ++x) {
                    if ((row[x] >> 24) == 0) continue;
                    if (c.part.share[(static_cast<std::size_t>(y) * kCanvasW + x) * n + i] <= 0.f) continue;
                    hx = std::max({hx, ax - x, x + 1 - ax});
                    hy = std::max({hy, ay - y, y + 1 - ay});
                }
            }
            c.sizes.push_back({2 * hx, 2 * hy});
        }
    });
    return cuts[k];
}

// The piece of set S whose index is the picture's variant.
template <Set S>
void draw_piece(cairo_t* cr, const Frame& f)
{
    // The piece is cut afresh on each draw. SOURCE replaces the target's pixels, transparent ones
    // included, and the picture's size comes from piece_size.
    Surface piece = cut_piece(S, f.variant);
    cairo_set_source_surface(cr, piece.get(), 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
}

template <Set S>
void add_pieces(std::vector<ProcPicture>& out, int count)
{
    // Built once for each S on the first call. The set's name is followed by first + i.
    static const std::vector<std::string> names = [count] {
        const FragmentSet& set = fragment_set(S);
        std::vector<std::string> n;
        for (int i = 0; i < count; ++i) n.push_back(std::string(set.name) + std::to_string(set.first + i) + ".png");
        return n;
    }();
    // Calling piece_size goes through cut_of, so listing the pictures already draws and splits
    // each set.
    for (int i = 0; i < count; ++i)
        out.push_back({.output = names[static_cast<std::size_t>(i)],
                       .w = piece_size(S, i).w,
                       .h = piece_size(S, i).h,
                       .draw = draw_piece<S>,
                       .variant = i});
}

}  // namespace

const FragmentSet& fragment_set(Set s)
{
    return kSets[static_cast<std::size_t>(s)];
}

Surface draw_whole(Set s)
{
    Surface surface = make_surface(kCanvasW, kCanvasH);
    Cairo cr = make_cairo(surface.get());
    // Moves the origin to the canvas centre, which every drawing and anchor assumes.
    cairo_translate(cr.get(), kCanvasW / 2.0, kCanvasH / 2.0);
    fragment_set(s).whole(cr.get());
    cairo_surface_flush(surface.get());
    return surface;
}

Size piece_size(Set s, int index)
{
    return cut_of(s).sizes.at(static_cast<std::size_t>(index));
}

Surface cut_piece(Set s, int index)
{
    const Cut& c = cut_of(s);
    const FragmentSet& set = fragment_set(s);
    const Breakage b = breakage(s);
    const Size size = c.sizes.at(static_cast<std::size_t>(index));
    const int n = c.part.pieces;
    // Piece sizes are even, so the anchor falls exactly on the middle of the piece.
    const int x0 = kCanvasW / 2 + set.anchors[index].dx - size.w / 2;
    const int y0 = kCanvasH / 2 + set.anchors[index].dy - size.h / 2;

    Surface piece = make_surface(size.w, size.h);
    cairo_surface_flush(piece.get());
    std::uint8_t* dst = cairo_image_surface_get_data(piece.get());
    const int dstride = cairo_image_surface_get_stride(piece.get());
    const std::uint8_t* src = cairo_image_surface_get_data(c.whole.get());
    const int sstride = cairo_image_surface_get_stride(c.whole.get());
    for (int y = 0; y < size.h; ++y) {
        const int cy = y0 + y;
        // Rows and columns that fall outside the canvas are skipped.
        if (cy < 0 || cy >= kCanvasH) continue;
        auto* drow = reinterpret_cast<std::uint32_t*>(dst + static_cast<std::ptrdiff_t>(y) * dstride);
        const auto* srow = reinterpret_cast<const std::uint32_t*>(src + static_cast<std::ptrdiff_t>(cy) * sstride);
        for (int x = 0; x < size.w; ++x) {
            const int cx = x0 + x;
            if (cx < 0 || cx >= kCanvasW) continue;
            const std::size_t px = static_cast<std::size_t>(cy) * kCanvasW + cx;
            const double share = c.part.share[px * n + index];
            const std::uint32_t p = srow[cx];
            if (share <= 0 || (p >> 24) == 0) continue;
            // The channels are unpacked from the 32-bit word in the order alpha, red, green, blue.
            double ch[4] = {static_cast<double>(p >> 24), static_cast<double>((p >> 16) & 255),
                            static_cast<double>((p >> 8) & 255), static_cast<double>(p & 255)};
            // The broken edge catches the light (colour only: the alpha stays the
            // whole's, so the pieces still add up to it).
            const double k = c.part.cut[px] * b.edge_alpha;
            if (k > 0) {
                const double a = ch[0];
                // Each colour moves toward the edge colour times alpha, so it stays premultiplied.
                ch[1] += (b.edge.r * a - ch[1]) * k;
                ch[2] += (b.edge.g * a - ch[2]) * k;
                ch[3] += (b.edge.b * a - ch[3]) * k;
            }
            std::uint32_t out = 0;
            for (int i = 0; i < 4; ++i)
                out = (out << 8) | static_cast<std::uint32_t>(std::clamp(std::lround(ch[i] * share), 0L, 255L));
            drow[x] = out;
        }
    }
    cairo_surface_mark_dirty(piece.get());
    return piece;
}

ProcGroup obstacle_fragment_pictures()
{
    std::vector<ProcPicture> pics;
    // These counts equal the lengths of the anchor arrays.
    add_pieces<Set::ice>(pics, 8);
    add_pieces<Set::clouds>(pics, 6);
    add_pieces<Set::stone>(pics, 7);
    add_pieces<Set::stone_top>(pics, 5);
    add_pieces<Set::card>(pics, 4);
    // __FILE__ ties the group to this source file.
    return {__FILE__, std::move(pics)};
}

}  // namespace bake::obstacle
