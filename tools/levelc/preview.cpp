// A picture of one level as the game lays it out, for the designer: the card table with every
// slot as a turned card, or the match-3 board as coloured cells.
#include "preview.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace levelc {

namespace {

// Draws one level into a PNG that is 1080 pixels high and as wide as the given screen width, using
// cairo. render_preview paints the background and converts the stored type to the game's code. It
// then calls draw_board for match-3 or draw_solitaire for solitaire; for other types it writes a
// one-line summary. Last it adds the level heading and writes the file. draw_solitaire first
// rebuilds each card's pile depth and face-down state from the slots with an overlap test, then
// draws the cards in slot order. draw_board draws the 20 × 15 grid from the three codes of each
// cell.
struct Rgb {
    double r, g, b;
};

void colour(cairo_t* cr, Rgb c, double a = 1.0) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

// Centres the text's ink box, not its baseline origin, on (x, y) by subtracting the bearings. Each
// call sets its own font and colour, so a caller need not restore them.
void label(cairo_t* cr, const std::string& text, double x, double y, double size, Rgb c, bool bold = false) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_move_to(cr, x - e.width / 2 - e.x_bearing, y - e.height / 2 - e.y_bearing);
    colour(cr, c);
    cairo_show_text(cr, text.c_str());
}

// Separating-axis test of two turned card rectangles.
bool rects_overlap(const std::array<std::array<double, 2>, 4>& a, const std::array<std::array<double, 2>, 4>& b) {
    // Tests the four edge normals of each rectangle, eight axes in all. Both rectangles' corners
    // are projected onto each normal, and one axis whose ranges do not overlap proves them apart.
    // The normals need no unit length, because only the projections on the same axis are compared.
    // With <=, rectangles that merely touch count as apart.
    for (const auto* poly : {&a, &b}) {
        for (int i = 0; i < 4; ++i) {
            const auto& p = (*poly)[i];
            const auto& q = (*poly)[(i + 1) % 4];
            const double nx = -(q[1] - p[1]), ny = q[0] - p[0];
            double amin = 1e18, amax = -1e18, bmin = 1e18, bmax = -1e18;
            for (const auto& v : a) {
                const double d = v[0] * nx + v[1] * ny;
                amin = std::min(amin, d);
                amax = std::max(amax, d);
            }
            for (const auto& v : b) {
                const double d = v[0] * nx + v[1] * ny;
                bmin = std::min(bmin, d);
                bmax = std::max(bmax, d);
            }
            if (amax <= bmin || bmax <= amin) return false;
        }
    }
    return true;
}

Rgb kind_colour(int kind) {
    switch (kind) {
        case 2: return {0.55, 0.35, 0.75};                                   // wild
        case 3: case 4: case 5: case 6: return {0.30, 0.62, 0.35};           // power cards
        case 7: return {0.62, 0.84, 0.96};                                   // ice
        case 9: return {0.85, 0.87, 0.92};                                   // clouds
        case 11: case 12: return {0.55, 0.55, 0.55};                         // stone
        case 13: return {0.35, 0.35, 0.38};                                  // double stone
        case 8: case 10: case 14: return {0.25, 0.65, 0.68};                 // the freeing cards
        case 15: case 16: return {0.88, 0.70, 0.22};                         // gold
        default: return {0.98, 0.97, 0.93};                                  // a plain card face
    }
}

// This is the midpoint of the diagonal from corner 0 to corner 2. It is the centre because the
// corners run around the rectangle in order, as rects_overlap also assumes.
std::array<double, 2> to_centre(const std::array<std::array<double, 2>, 4>& c) {
    return {(c[0][0] + c[2][0]) / 2, (c[0][1] + c[2][1]) / 2};
}

// Cards of these kinds are never chosen to be dealt face down.
bool blocked(int kind) { return kind == 7 || kind == 9 || kind == 11 || kind == 12 || kind == 13; }

void draw_solitaire(cairo_t* cr, const Record& r, int screen_w) {
    // The top panel and the talon row.
    colour(cr, {0.1, 0.1, 0.14}, 0.9);
    cairo_rectangle(cr, 0, 0, screen_w, kTableTop);
    cairo_fill(cr);
    // Centres the 1440-wide layout. At 1920 this gives 240 + 5 = 245, at 1440 it gives 5, and at
    // 1024 it gives -203. The dashed rectangle below therefore starts at x 15 on a 1440 screen.
    const double xoff = std::trunc((screen_w - 1440) * 0.5 + kXoff1440);
    const double talon_x = screen_w / 2 - 70, stable_x = talon_x + 150;
    for (double x : {talon_x, stable_x}) {
        colour(cr, {0.3, 0.34, 0.5}, 0.8);
        cairo_rectangle(cr, x - kCardW / 2.0, 960 - kCardH / 2.0, kCardW, kCardH);
        cairo_fill(cr);
    }
    label(cr, "talon", talon_x, 960, 18, {0.9, 0.9, 0.9});
    label(cr, "stable", stable_x, 960, 18, {0.9, 0.9, 0.9});
    // The table's bounds.
    cairo_set_line_width(cr, 2);
    const double dash[] = {12, 8};
    cairo_set_dash(cr, dash, 2, 0);
    colour(cr, {0.9, 0.8, 0.4}, 0.7);
    cairo_rectangle(cr, kTableLeft - kXoff1440 + xoff, kTableTop, (kTableRight - kTableLeft), kTableBottom - kTableTop);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);

    // Piles and depths as the deal builds them (a card joins the pile of the last earlier card it
    // overlaps, one deeper), and which cards start face down (bottom cards first).
    struct Card {
        Slot s;
        std::array<std::array<double, 2>, 4> corners;
        int depth = 1;
        bool down = false;
    };
    std::vector<Card> cards;
    for (const Slot& s : r.slots) {
        // Empty slots are skipped and at most 51 cards are taken. Labels therefore number cards,
        // not slots: if slot 2 is empty, slot 3 is drawn as card 2.
        if (s.x <= 0 || cards.size() == static_cast<std::size_t>(kMaxCards)) continue;
        Card c{s, card_corners(s, screen_w)};
        // As the deal tests it: cards 200 px apart never overlap.
        const double cx = to_centre(c.corners)[0], cy = to_centre(c.corners)[1];
        // Every earlier card is checked in order, and each overlap overwrites the depth. Take card
        // A at depth 1, card B at depth 4 and card C at depth 2. A new card overlapping all three
        // gets depth 3, from C, not 5.
        for (const Card& k : cards) {
            const auto kc = to_centre(k.corners);
            if (std::fabs(cx - kc[0]) < 200 && std::fabs(cy - kc[1]) < 200 && rects_overlap(c.corners, k.corners))
                c.depth = k.depth + 1;
        }
        cards.push_back(c);
    }
    int closed = 0;
    // Face-down cards are chosen depth by depth from 1 to 10, in slot order within a depth, until
    // cardscovered is reached. Only kinds 0, 1 and above 16 qualify. With cardscovered 3 and four
    // plain depth-1 cards, the first three go down. Cards deeper than 10 are never chosen.
    for (int d = 1; d <= 10; ++d)
        for (Card& c : cards)
            if (c.depth == d && !blocked(c.s.kind) && (c.s.kind <= 1 || c.s.kind > 16) && closed < r.cardscovered) {
                c.down = true;
                ++closed;
            }

    // A closed card that nothing lies on turns up at once; the others stay hidden.
    int hidden = 0;
    std::vector<bool> covered_by_other(cards.size(), false);
    // A card counts as covered only when a later card with a greater depth overlaps it.
    for (std::size_t i = 0; i < cards.size(); ++i)
        for (std::size_t j = i + 1; j < cards.size(); ++j) {
            const auto a = to_centre(cards[i].corners), b = to_centre(cards[j].corners);
            if (std::fabs(a[0] - b[0]) < 200 && std::fabs(a[1] - b[1]) < 200 && cards[j].depth > cards[i].depth &&
                rects_overlap(cards[i].corners, cards[j].corners))
                covered_by_other[i] = true;
        }
    for (std::size_t i = 0; i < cards.size(); ++i) hidden += cards[i].down && covered_by_other[i];

    int slot = 0;
    for (const Card& c : cards) {
        ++slot;
        cairo_save(cr);
        const double cx = (c.corners[0][0] + c.corners[2][0]) / 2, cy = (c.corners[0][1] + c.corners[2][1]) / 2;
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, c.s.angle * M_PI / 180.0);
        cairo_rectangle(cr, -kCardW / 2.0, -kCardH / 2.0, kCardW, kCardH);
        // slot counts from 1, so slot - 1 is this card's index in covered_by_other.
        const bool stays = c.down && covered_by_other[slot - 1];
        if (stays) colour(cr, {0.18, 0.25, 0.48});
        else if (c.down) colour(cr, {0.45, 0.52, 0.72});
        else colour(cr, kind_colour(c.s.kind));
        cairo_fill_preserve(cr);
        colour(cr, {0.1, 0.1, 0.1});
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        const Rgb ink = c.down || c.s.kind == 13 ? Rgb{0.95, 0.95, 0.95} : Rgb{0.12, 0.12, 0.16};
        label(cr, std::to_string(slot), 0, -52, 30, ink, true);
        const char* name = kind_name(c.s.kind);
        label(cr, name ? name : std::to_string(c.s.kind), 0, 10, 17, ink);
        label(cr, "depth " + std::to_string(c.depth), 0, 60, 15, ink);
        cairo_restore(cr);
    }
    char text[200];
    std::snprintf(text, sizeof text, "%zu cards, %d dealt face down (%d stay hidden), stars: 3 <= %d, 2 <= %d, 1 <= %d left",
                  cards.size(), closed, hidden, r.star3, r.star2, r.star1);
    label(cr, text, screen_w / 2.0, 40, 26, {0.95, 0.92, 0.8});
}

Rgb cell_colour(std::int32_t a) {
    // A stored 6 is code 7 in the game and is drawn as sand.
    switch (a + 1) {  // the game's code
        case 5: return {0.80, 0.62, 0.30};   // double sand
        case 7: return {0.93, 0.82, 0.55};   // sand
        case 6: return {0.55, 0.42, 0.35};   // crust
        case 4: return {0.90, 0.35, 0.15};   // lava
        case 3: return {0.20, 0.18, 0.22};   // oil
        default: return {0.36, 0.46, 0.62};  // plain
    }
}

void draw_board(cairo_t* cr, const Record& r, int screen_w) {
    const int off = board_offset(screen_w);
    int cells = 0;
    for (int col = 1; col <= kColumns; ++col)
        for (int row = 1; row <= kRows; ++row) {
            const Cell& c = r.cells[col - 1][row - 1];
            // Cells sit on a 72-pixel grid. Column 1, row 1 is centred at (72 + off, 52), and
            // column 20 at 1440 + off.
            const double x = 72 * col + off, y = 72 * row - 20;
            // Order givers show the game's code, a + 1, and are left out of the cell count. Empty
            // cells (a < 0) draw nothing.
            if (c.a >= 99) {
                colour(cr, {0.95, 0.92, 0.98});
                cairo_arc(cr, x, y, 32, 0, 2 * M_PI);
                cairo_fill(cr);
                label(cr, std::to_string(c.a + 1), x, y, 20, {0.3, 0.1, 0.4}, true);
                continue;
            }
            if (c.a < 0) continue;
            ++cells;
            colour(cr, cell_colour(c.a));
            cairo_rectangle(cr, x - 35, y - 35, 70, 70);
            cairo_fill(cr);
            // Codes 1 and 3 of c draw an inner square. Codes 9..12 draw a disc lettered A..D, so 9
            // gives A and 12 gives D.
            if (c.c == 1 || c.c == 3) {
                colour(cr, c.c == 1 ? Rgb{0.6, 0.6, 0.62} : Rgb{0.55, 0.35, 0.18});
                cairo_rectangle(cr, x - 26, y - 26, 52, 52);
                cairo_fill(cr);
            } else if (c.c >= 9 && c.c <= 12) {
                colour(cr, {0.98, 0.85, 0.3});
                cairo_arc(cr, x, y, 22, 0, 2 * M_PI);
                cairo_fill(cr);
                label(cr, std::string(1, static_cast<char>('A' + c.c - 9)), x, y, 22, {0.2, 0.1, 0.0}, true);
            }
            // b acts as two bits: 1 draws the falling diagonal, 2 the rising one, and 3 both, as
            // an X.
            if (c.b >= 1 && c.b <= 3) {
                colour(cr, {0.85, 0.85, 0.9});
                cairo_set_line_width(cr, 5);
                if (c.b & 1) {
                    cairo_move_to(cr, x - 30, y - 30);
                    cairo_line_to(cr, x + 30, y + 30);
                }
                if (c.b & 2) {
                    cairo_move_to(cr, x + 30, y - 30);
                    cairo_line_to(cr, x - 30, y + 30);
                }
                cairo_stroke(cr);
            }
        }
    char text[200];
    std::snprintf(text, sizeof text, "%d cells, moves %d (3 stars <= %d, 2 stars <= %d), orders %d", cells, r.m3_limit,
                  r.m3_star3, r.m3_star2, r.m3_goal);
    label(cr, text, screen_w / 2.0, 1060, 24, {0.95, 0.92, 0.8});
}

}  // namespace

// The height is always 1080 whatever the width. The context is destroyed before the write, and the
// surface is freed whether or not the write succeeds. For types without a name, the label falls
// back to the raw stored code.
bool render_preview(const Record& r, int level, int screen_w, const std::string& png_path, std::string& error) {
    const int h = 1080;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, screen_w, h);
    cairo_t* cr = cairo_create(s);
    colour(cr, {0.12, 0.15, 0.2});
    cairo_paint(cr);
    const int type = game_type_code(r.type);
    if (type == kMatch3) draw_board(cr, r, screen_w);
    else if (type == kSolitaire) draw_solitaire(cr, r, screen_w);
    else {
        const char* n = type_name(type);
        std::string text = std::string("type ") + (n ? n : std::to_string(r.type));
        if (type == kTimeManagement)
            text += ": " + std::to_string(r.tm_a) + " zombies, " + std::to_string(r.tm_b) + " item types, wishes " +
                    std::to_string(r.tm_c) + ".." + std::to_string(r.tm_d);
        label(cr, text, screen_w / 2.0, h / 2.0, 40, {0.95, 0.92, 0.8});
    }
    char heading[32];
    std::snprintf(heading, sizeof heading, "level %d", level);
    label(cr, heading, 90, h - 40, 30, {1, 0.85, 0.4}, true);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    const auto status = cairo_surface_write_to_png(s, png_path.c_str());
    cairo_surface_destroy(s);
    if (status != CAIRO_STATUS_SUCCESS) {
        error = "cannot write " + png_path + ": " + cairo_status_to_string(status);
        return false;
    }
    return true;
}

}  // namespace levelc
