// The help pages' own pictures: the gems and the little board of the match help, a
// gold arrow, the four tiles of the tile-puzzle sample, the lost things of the hidden
// things and adventure help, and a magnifying glass. (The feast help shows the feast's
// own treats and zombie.)
//
// They are drawn small and plain, to be read at a glance inside the big parchment
// panel: ink outlines, light from the upper left, the house shadow down-right.
#include "paint.h"
#include "procedural.h"

#include <cairo.h>

#include <cmath>
#include <memory>

namespace bake {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct PatternDel {
    void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
};
using Pattern = std::unique_ptr<cairo_pattern_t, PatternDel>;

// Strokes and clears whatever path is current, so callers build the path just before calling. The
// round join and cap stay set on the context afterwards, so later strokes that only change colour
// and width, such as the teacup's red stripe, keep round ends too.
void ink(cairo_t* cr, double width)
{
    set_colour(cr, pal::ink);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// A shape filled with a light-to-dark gradient from the upper left, outlined in ink.
void shaded(cairo_t* cr, const Frame& f, const PathFn& shape, Rgb c, double x0, double y0, double x1, double y1,
            double outline = 2.5, bool shadow = true)
{
    // The shadow goes first so the fill and outline cover it. Its offsets and blur are fixed, so
    // every shaded shape casts the same shadow down and to the right.
    if (shadow) drop_shadow(cr, f.w, f.h, shape, 4, 4, 4, 0.4);
    // The gradient runs from (x0, y0) to (x1, y1). At the start it is the colour mixed 45% toward
    // parchment, at 0.55 it is the plain colour, and at the end it is mixed 45% toward ink. A gem
    // passes its bounding box corner to corner, so light falls from the upper left.
    Pattern g(cairo_pattern_create_linear(x0, y0, x1, y1));
    add_stop(g.get(), 0, mix(c, pal::parchment, 0.45));
    add_stop(g.get(), 0.55, c);
    add_stop(g.get(), 1, mix(c, pal::ink, 0.45));
    fill_with(cr, shape, g.get());
    // The shape is traced again so that the ink outline follows exactly the path that was filled.
    shape(cr);
    ink(cr, outline);
}

// Draws a soft cream highlight: an ellipse centred on (x, y) with radii rx and ry, at the given
// alpha.
void shine(cairo_t* cr, double x, double y, double rx, double ry, double alpha)
{
    // Scaling a unit circle turns it into an ellipse. The path keeps that shape after the restore,
    // and the restore stops the scale from affecting later drawing.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    set_colour(cr, pal::card_cream, alpha);
    cairo_fill(cr);
}

// ---------------------------------------------------------------------------
// Gems: six colours, six shapes, so they read apart without colour too.

void gem_path(cairo_t* cr, int kind, double c, double r)
{
    // The shape is centred on (c, c), so it assumes a square frame. Kinds 0 to 4 are fixed shapes,
    // and any other value draws the drop.
    cairo_new_path(cr);
    switch (kind) {
        case 0: circle(cr, c, c, r); break;
        case 1:   // diamond
            cairo_move_to(cr, c, c - r);
            cairo_line_to(cr, c + r, c);
            cairo_line_to(cr, c, c + r);
            cairo_line_to(cr, c - r, c);
            cairo_close_path(cr);
            break;
        case 2: rounded_rect(cr, c - r * 0.85, c - r * 0.85, r * 1.7, r * 1.7, r * 0.3); break;
        case 3:   // triangle
            cairo_move_to(cr, c, c - r);
            cairo_line_to(cr, c + r * 0.95, c + r * 0.75);
            cairo_line_to(cr, c - r * 0.95, c + r * 0.75);
            cairo_close_path(cr);
            break;
        case 4:   // hexagon
            // The hexagon's vertices are 60 degrees apart, starting at angle 0. This puts a point
            // at the far right and far left and leaves flat edges on top and bottom.
            for (int k = 0; k < 6; ++k) {
                const double a = kPi / 3 * k;
                if (k == 0) cairo_move_to(cr, c + r * std::cos(a), c + r * std::sin(a));
                else cairo_line_to(cr, c + r * std::cos(a), c + r * std::sin(a));
            }
            cairo_close_path(cr);
            break;
        default:   // a drop
            cairo_move_to(cr, c, c - r);
            cairo_curve_to(cr, c + r * 0.2, c - r * 0.5, c + r * 0.9, c, c + r * 0.75, c + r * 0.45);
            cairo_curve_to(cr, c + r * 0.55, c + r * 1.0, c - r * 0.55, c + r * 1.0, c - r * 0.75, c + r * 0.45);
            cairo_curve_to(cr, c - r * 0.9, c, c - r * 0.2, c - r * 0.5, c, c - r);
            cairo_close_path(cr);
            break;
    }
}

void draw_gems(cairo_t* cr, const Frame& f)
{
    // There are six entries, one per frame, so f.index must stay from 0 to 5. It selects both the
    // colour and the shape from gem_path.
    static const Rgb colours[] = {pal::suit_red, pal::amber, pal::moor, pal::heather, mix(pal::mist, pal::teal, 0.35),
                                  pal::ember};
    const int k = f.index;
    // For the 80 px frame, c = 40 and r = 30.4. That leaves about 9.6 px around each gem for the
    // outline and shadow.
    const double c = f.w / 2.0, r = f.w * 0.38;
    auto shape = [&](cairo_t* x) { gem_path(x, k, c, r); };
    Rgb base = colours[k];
    // Frame 2, the rounded square, uses a lighter blend instead of its listed colour.
    if (k == 2) base = mix(pal::moor, pal::mist, 0.15);
    shaded(cr, f, shape, base, c - r, c - r, c + r, c + r, 2.5);
    // Facet light and a glint.
    clip_to(cr, shape);
    shine(cr, c - r * 0.3, c - r * 0.35, r * 0.35, r * 0.2, 0.55);
    // This pairs with clip_to, as in draw_tiles. The facet light stays inside the gem, and the
    // twinkle that follows is not clipped.
    cairo_restore(cr);
    twinkle(cr, c - r * 0.35, c - r * 0.45, r * 0.22, 0.8);
}

// The board under the gems of the match help: 5 x 5 cells of 80 px in a frame.
void draw_board(cairo_t* cr, const Frame& f)
{
    // The frame spans 8 to 430 in the 444 px picture. The extra 14 px on the right and bottom
    // leave room for the shadow.
    auto frame = [&](cairo_t* x) { rounded_rect(x, 8, 8, f.w - 22, f.h - 22, 18); };
    shaded(cr, f, frame, mix(pal::gold_dark, pal::ink, 0.2), 0, 0, f.w, f.h, 3);
    // The five 80 px cells span 20 to 420, inside the frame. Each cell is inset 2 px to 76 px,
    // which leaves a 4 px groove between neighbours.
    const double x0 = 20, y0 = 20;
    for (int cx = 0; cx < 5; ++cx)
        for (int cy = 0; cy < 5; ++cy) {
            // The cells form a checkerboard. When cx + cy is odd the cell is the darker
            // half-indigo mix, and when it is even it is the lighter quarter mix.
            const Rgb cell = (cx + cy) % 2 ? mix(pal::teal, pal::indigo, 0.5) : mix(pal::teal, pal::indigo, 0.25);
            rounded_rect(cr, x0 + cx * 80 + 2, y0 + cy * 80 + 2, 76, 76, 8);
            set_colour(cr, cell);
            cairo_fill(cr);
        }
}

// ---------------------------------------------------------------------------
// A fat gold arrow pointing right.

void draw_arrow(cairo_t* cr, const Frame& f)
{
    const double h = f.h, w = f.w;
    auto shape = [&](cairo_t* x) {
        cairo_new_path(x);
        // For 140 x 70, the shaft runs from x 10 to 81.2 between y 25.2 and 44.8. The head widens
        // to y 8.4 and 61.6 and meets at the tip (130, 35).
        cairo_move_to(x, 10, h * 0.36);
        cairo_line_to(x, w * 0.58, h * 0.36);
        cairo_line_to(x, w * 0.58, h * 0.12);
        cairo_line_to(x, w - 10, h * 0.5);
        cairo_line_to(x, w * 0.58, h * 0.88);
        cairo_line_to(x, w * 0.58, h * 0.64);
        cairo_line_to(x, 10, h * 0.64);
        cairo_close_path(x);
    };
    // The gradient runs straight down, so the arrow is light on top and dark underneath.
    shaded(cr, f, shape, pal::gold, 0, 0, 0, h, 3);
}

// ---------------------------------------------------------------------------
// The tile-puzzle sample: a moonlit moor cut into four tiles (frame k is quarter k,
// left to right, top to bottom).

void moor_scene(cairo_t* cr, double s)
{
    // The sky blends to the hill colour by 0.6 of the height. Below that, cairo pads the gradient
    // with its last stop; the hills cover that area anyway.
    Pattern sky(cairo_pattern_create_linear(0, 0, 0, s));
    add_stop(sky.get(), 0, pal::indigo);
    add_stop(sky.get(), 0.6, mix(pal::heather, pal::mist, 0.3));
    cairo_rectangle(cr, 0, 0, s, s);
    cairo_set_source(cr, sky.get());
    cairo_fill(cr);
    circle(cr, s * 0.72, s * 0.24, s * 0.1);
    set_colour(cr, pal::gold_light);
    cairo_fill(cr);
    // Far hills, near hill.
    cairo_move_to(cr, 0, s * 0.62);
    cairo_curve_to(cr, s * 0.3, s * 0.45, s * 0.6, s * 0.58, s, s * 0.5);
    cairo_line_to(cr, s, s);
    cairo_line_to(cr, 0, s);
    cairo_close_path(cr);
    set_colour(cr, mix(pal::heather, pal::mist, 0.2));
    cairo_fill(cr);
    cairo_move_to(cr, 0, s * 0.8);
    cairo_curve_to(cr, s * 0.35, s * 0.62, s * 0.7, s * 0.7, s, s * 0.78);
    cairo_line_to(cr, s, s);
    cairo_line_to(cr, 0, s);
    cairo_close_path(cr);
    set_colour(cr, pal::moor);
    cairo_fill(cr);
    // A standing stone and a crooked oak.
    rounded_rect(cr, s * 0.22, s * 0.5, s * 0.09, s * 0.22, 6);
    set_colour(cr, pal::stone);
    cairo_fill_preserve(cr);
    ink(cr, 2);
    // The oak trunk is drawn as a thick 6 px ink stroke. The canopy circle at 0.47 is then painted
    // over the trunk's top end at 0.5.
    cairo_move_to(cr, s * 0.78, s * 0.78);
    cairo_curve_to(cr, s * 0.76, s * 0.66, s * 0.82, s * 0.6, s * 0.8, s * 0.5);
    ink(cr, 6);
    circle(cr, s * 0.8, s * 0.47, s * 0.09);
    set_colour(cr, mix(pal::moor, pal::teal, 0.5));
    cairo_fill_preserve(cr);
    ink(cr, 2);
}

void draw_tiles(cairo_t* cr, const Frame& f)
{
    // For 130 px frames, s - 32 = 228. The scene is then exactly two tile steps of w - 16 = 114
    // wide and high.
    const double s = f.w * 2;
    auto tile = [&](cairo_t* x) { rounded_rect(x, 4, 4, f.w - 12, f.h - 12, 8); };
    drop_shadow(cr, f.w, f.h, tile, 4, 4, 3, 0.4);
    clip_to(cr, tile);
    cairo_save(cr);
    // Column is index % 2 and row is index / 2. For frame 3 the shift is (-110, -110), so the
    // scene's centre (114, 114) lands at the tile's inner corner (4, 4). Frame 0 is shifted only
    // by (4, 4).
    cairo_translate(cr, -(f.index % 2) * (f.w - 16) + 4, -(f.index / 2) * (f.h - 16) + 4);
    moor_scene(cr, s - 32);
    cairo_restore(cr);
    // The first restore undoes the translation. The second pairs with clip_to and lifts the clip
    // before the border is drawn.
    cairo_restore(cr);
    tile(cr);
    // A 5 px parchment band goes under the 2.5 px ink line, giving each tile a pale rim like a cut
    // edge.
    set_colour(cr, pal::parchment_deep);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    tile(cr);
    ink(cr, 2.5);
}

// ---------------------------------------------------------------------------
// Lost things: key, teacup, feather, book, lantern, chest.

void draw_things(cairo_t* cr, const Frame& f)
{
    const double w = f.w, h = f.h;
    // Frames 0 to 4 each draw one object, and any other index draws the chest.
    switch (f.index) {
        case 0: {   // key
            auto shape = [&](cairo_t* x) {
                cairo_new_path(x);
                // The key's shape is one path built from a bow, a shaft and two teeth. One
                // gradient and one shadow therefore cover all of it.
                circle(x, w * 0.3, h * 0.5, w * 0.16);
                rounded_rect(x, w * 0.42, h * 0.45, w * 0.48, h * 0.1, 3);
                rounded_rect(x, w * 0.72, h * 0.5, w * 0.08, h * 0.2, 2);
                rounded_rect(x, w * 0.82, h * 0.5, w * 0.07, h * 0.15, 2);
            };
            shaded(cr, f, shape, pal::gold, 0, 0, w, h);
            // An ink disc at the bow's centre makes the hole in the key.
            circle(cr, w * 0.3, h * 0.5, w * 0.07);
            set_colour(cr, pal::ink);
            cairo_fill(cr);
            break;
        }
        case 1: {   // teacup
            auto shape = [&](cairo_t* x) {
                cairo_new_path(x);
                cairo_move_to(x, w * 0.18, h * 0.35);
                cairo_line_to(x, w * 0.72, h * 0.35);
                cairo_curve_to(x, w * 0.72, h * 0.7, w * 0.6, h * 0.78, w * 0.45, h * 0.78);
                cairo_curve_to(x, w * 0.3, h * 0.78, w * 0.18, h * 0.7, w * 0.18, h * 0.35);
                cairo_close_path(x);
                rounded_rect(x, w * 0.1, h * 0.78, w * 0.72, h * 0.08, 4);
            };
            shaded(cr, f, shape, mix(pal::mist, pal::card_cream, 0.5), 0, 0, w, h);
            // The right half-circle, from -90 to +90 degrees, is stroked thick to make the cup's
            // handle.
            cairo_arc(cr, w * 0.76, h * 0.5, w * 0.09, -kPi / 2, kPi / 2);
            ink(cr, 5);
            cairo_move_to(cr, w * 0.25, h * 0.5);
            cairo_line_to(cr, w * 0.65, h * 0.5);
            set_colour(cr, pal::suit_red);
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
            break;
        }
        case 2: {   // feather
            auto shape = [&](cairo_t* x) {
                cairo_new_path(x);
                cairo_move_to(x, w * 0.2, h * 0.85);
                cairo_curve_to(x, w * 0.2, h * 0.4, w * 0.55, h * 0.12, w * 0.85, h * 0.1);
                cairo_curve_to(x, w * 0.8, h * 0.45, w * 0.55, h * 0.75, w * 0.2, h * 0.85);
                cairo_close_path(x);
            };
            shaded(cr, f, shape, pal::heather, 0, 0, w, h);
            // The quill is drawn after the vane and runs past its lower tip, so it shows as a
            // stem.
            cairo_move_to(cr, w * 0.14, h * 0.92);
            cairo_curve_to(cr, w * 0.35, h * 0.6, w * 0.6, h * 0.35, w * 0.82, h * 0.14);
            ink(cr, 2.5);
            break;
        }
        case 3: {   // book
            auto shape = [&](cairo_t* x) { rounded_rect(x, w * 0.18, h * 0.14, w * 0.62, h * 0.74, 6); };
            shaded(cr, f, shape, mix(pal::suit_red, pal::ink, 0.25), 0, 0, w, h);
            // The page edge overlaps the cover's right side; the cover ends at 0.8w and the strip
            // runs from 0.72w to 0.82w.
            rounded_rect(cr, w * 0.72, h * 0.18, w * 0.1, h * 0.66, 3);
            set_colour(cr, pal::parchment);
            cairo_fill_preserve(cr);
            ink(cr, 2);
            circle(cr, w * 0.48, h * 0.48, w * 0.1);
            set_colour(cr, pal::gold_light);
            cairo_fill(cr);
            break;
        }
        case 4: {   // lantern
            // The glow is painted first so it spreads behind the lantern body rather than over it.
            soft_glow(cr, w * 0.5, h * 0.56, w * 0.45, pal::amber, 0.6, {0.3, 0.6, 0.7, 0.2});
            auto shape = [&](cairo_t* x) { rounded_rect(x, w * 0.3, h * 0.3, w * 0.4, h * 0.52, 8); };
            shaded(cr, f, shape, pal::amber, 0, 0, w, h);
            // Because y grows downward, the arc from pi to 2pi is the upper half. It forms the
            // carrying ring above the body's top at 0.3h.
            cairo_arc(cr, w * 0.5, h * 0.3, w * 0.14, kPi, 2 * kPi);
            ink(cr, 4);
            rounded_rect(cr, w * 0.26, h * 0.78, w * 0.48, h * 0.08, 3);
            set_colour(cr, pal::gold_dark);
            cairo_fill_preserve(cr);
            ink(cr, 2);
            break;
        }
        default: {   // chest
            auto shape = [&](cairo_t* x) { rounded_rect(x, w * 0.12, h * 0.34, w * 0.76, h * 0.5, 8); };
            shaded(cr, f, shape, mix(pal::gold_dark, pal::ember, 0.2), 0, 0, w, h);
            // The lid seam is a full-width line at half height, and the lock plate sits over it.
            cairo_move_to(cr, w * 0.12, h * 0.5);
            cairo_line_to(cr, w * 0.88, h * 0.5);
            ink(cr, 3);
            rounded_rect(cr, w * 0.44, h * 0.44, w * 0.12, h * 0.16, 3);
            set_colour(cr, pal::gold_light);
            cairo_fill_preserve(cr);
            ink(cr, 2);
            break;
        }
    }
}

// ---------------------------------------------------------------------------
// A magnifying glass, handle to the lower right.

void draw_magnifier(cairo_t* cr, const Frame& f)
{
    const double w = f.w, h = f.h;
    auto handle = [&](cairo_t* x) {
        cairo_new_path(x);
        // The rectangle is built after a rotation of 45 degrees about (0.72w, 0.72h), so its long
        // side points down-right. Starting at -0.06w tucks one end under the lens ring. The path
        // keeps the rotated shape after the restore.
        cairo_save(x);
        cairo_translate(x, w * 0.72, h * 0.72);
        cairo_rotate(x, kPi / 4);
        rounded_rect(x, -w * 0.06, -h * 0.05, w * 0.34, h * 0.12, 6);
        cairo_restore(x);
    };
    // The handle is drawn before the lens, so the ring covers the joint.
    shaded(cr, f, handle, mix(pal::gold_dark, pal::ink, 0.2), 0, 0, w, h);
    circle(cr, w * 0.4, h * 0.4, w * 0.3);
    set_colour(cr, pal::mist, 0.35);
    cairo_fill(cr);
    shine(cr, w * 0.32, h * 0.3, w * 0.1, h * 0.06, 0.6);
    // The ring is a 9 px gold band with a 2.5 px ink line down its middle. A thin ink circle 5 px
    // further in marks the band's inner edge.
    circle(cr, w * 0.4, h * 0.4, w * 0.3);
    set_colour(cr, pal::gold);
    cairo_set_line_width(cr, 9);
    cairo_stroke_preserve(cr);
    ink(cr, 2.5);
    circle(cr, w * 0.4, h * 0.4, w * 0.3 - 5);
    ink(cr, 1.5);
}

}  // namespace

ProcGroup help_pictures()
{
    // Each entry names its output, its frame size and its draw function. The frame counts match
    // the index ranges the functions handle: six gem colours, four tile quarters, and six things
    // (five cases plus the chest default).
    return {__FILE__,
            {
                {.output = "help/gems.png", .w = 80, .h = 80, .draw = draw_gems, .frames = 6},
                {.output = "help/board.png", .w = 444, .h = 444, .draw = draw_board},
                {.output = "help/arrow.png", .w = 140, .h = 70, .draw = draw_arrow},
                {.output = "help/tiles.png", .w = 130, .h = 130, .draw = draw_tiles, .frames = 4},
                {.output = "help/things.png", .w = 100, .h = 100, .draw = draw_things, .frames = 6},
                {.output = "help/magnifier.png", .w = 150, .h = 150, .draw = draw_magnifier},
            }};
}

}  // namespace bake
