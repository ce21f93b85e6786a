// The built-in player on a match-3 board. It plays through the pointer as a person does: it clicks
// a piece, then the neighbour to swap it with. Of the swaps that make a line it takes the one that
// does most for the level: lines on sand, lava and oil, next to blocks, through chains, below a
// collectible, and the big lines that leave a bomb. A bomb on the board is pressed first.
#include <algorithm>
#include <array>

#include "app/autoplay.h"
#include "app/state.h"
#include "game/level.h"
#include "match3/board.h"
#include "match3/match3.h"
#include "profiles/profiles.h"
#include "ui/ui.h"

namespace {

// The resting board by column and row (row 0 is y = -20 - 72).
struct Board {
    static constexpr int kCols = 22, kRows = 17;
    int item[kCols][kRows] = {};
    int get(int c, int r) const { return c >= 0 && c < kCols && r >= 0 && r < kRows ? item[c][r] : 0; }
    static bool pos(int i, int& c, int& r) {
        const int x = item_x[i], y = item_y[i] + 20;
        if (x % M3_CELL || y % M3_CELL || x < 0 || y < 0) return false;
        c = x / M3_CELL;
        r = y / M3_CELL;
        return c < kCols && r < kRows;
    }
};

bool movable(int i) {
    const int col = item_colour[i];
    return i && !item_falling[i] && item_chain[i] == 0 && ((col >= 1 && col <= 5) || m3_is_collectible(col));
}

int cell_worth(int c) {
    if (!c) return 0;
    switch (cell_type[c]) {
        case CELL_LAVA: return 7;
        case CELL_DOUBLE_SAND: case CELL_OIL: return 6;
        case CELL_SAND: return 5;
        case CELL_CRUST: return 1;
        default: return 0;
    }
}

// What a swap of the items at (c1, r1) and (c2, r2) is worth (0: it makes no line).
int worth(const Board& b, const std::array<int, M3_SLOTS + 1>& colour, int c1, int r1, int c2, int r2) {
    auto col_at = [&](int c, int r) {
        const int i = b.get(c, r);
        if (!i || item_falling[i]) return 0;
        int v = colour[i];
        if (c == c1 && r == r1) v = colour[b.get(c2, r2)];
        else if (c == c2 && r == r2) v = colour[b.get(c1, r1)];
        return v >= 1 && v <= 5 ? v : 0;
    };
    bool marked[Board::kCols][Board::kRows] = {};
    int lines = 0, longest = 0;
    for (const auto& at : {std::array<int, 2>{c1, r1}, std::array<int, 2>{c2, r2}}) {
        const int v = col_at(at[0], at[1]);
        if (!v) continue;
        for (int axis = 0; axis < 2; ++axis) {
            const int dc = axis == 0 ? 1 : 0, dr = axis == 0 ? 0 : 1;
            int lo = 0, hi = 0;
            while (col_at(at[0] - (lo + 1) * dc, at[1] - (lo + 1) * dr) == v) ++lo;
            while (col_at(at[0] + (hi + 1) * dc, at[1] + (hi + 1) * dr) == v) ++hi;
            if (lo + hi + 1 < 3) continue;
            ++lines;
            longest = std::max(longest, lo + hi + 1);
            for (int k = -lo; k <= hi; ++k) marked[at[0] + k * dc][at[1] + k * dr] = true;
        }
    }
    if (!lines) return 0;
    int score = 10, count = 0;
    for (int c = 0; c < Board::kCols; ++c) {
        for (int r = 0; r < Board::kRows; ++r) {
            if (!marked[c][r]) continue;
            ++count;
            const int x = c * M3_CELL, y = r * M3_CELL - 20;
            const int cell = m3_cell_at(x, y);
            score += 2 + 4 * cell_worth(cell);
            static const int dirs[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (const auto& d : dirs) {
                const int n = b.get(c + d[0], r + d[1]);
                if (n && (item_colour[n] == ITEM_STONE || item_colour[n] == ITEM_WOOD)) score += 14;
                if (n && item_chain[n] > 0) score += 3;
            }
            // A piece cleared below a collectible brings it nearer the floor.
            for (int up = r - 1; up >= 0; --up) {
                const int n = b.get(c, up);
                if (n && m3_is_collectible(item_colour[n])) {
                    score += 8;
                    break;
                }
            }
            score += r;   // low lines shake the board up more
        }
    }
    if (longest >= 4 || count >= 5) score += 20 + 10 * (count - 3);
    // Pieces a fairy wants (a match of four for the entries that need one).
    int colour_made = 0;
    for (const auto& at : {std::array<int, 2>{c1, r1}, std::array<int, 2>{c2, r2}})
        if (!colour_made) colour_made = col_at(at[0], at[1]);
    if (colour_made && m3_orders_required > m3_orders_served()) score += 30 * std::min(m3_wanted(colour_made, count), 1);
    // A collectible swapped downwards.
    const int upper = r1 < r2 ? b.get(c1, r1) : b.get(c2, r2);
    if (c1 == c2 && upper && m3_is_collectible(item_colour[upper])) score += 25;
    return score;
}

int pending_partner = 0;   // the neighbour to click once the first piece is chosen

}  // namespace

int m3_autoplay_casual = 0;

void match3_autoplay() {
    if (popup_id == POPUP_MATCH3_MOVES && popup_state >= 16 && popup_phase == 1) {
        autoplay_click(screen_cx - 145, screen_cy + 250);
        return;
    }
    if (autoplay_busy() || popup_state != 0 || paused != -1 || levelend != 0 || levelframe <= 150) return;
    if (m3_freeze > 0 || m3_swap_progress != 0 || m3_group_pending) return;
    const int P = m3_player();
    if (P >= 0 && m3_limited() && m3_moves_used[P] >= m3_limit()) return;
    for (int i = 1; i <= item_top; ++i)
        if (item_colour[i] > 0 && item_colour[i] < ITEM_FLOOR && item_falling[i]) return;

    auto click_item = [](int i) { autoplay_click(item_x[i] + m3_xoff, item_y[i]); };
    if (pending_partner) {
        const int p = pending_partner;
        pending_partner = 0;
        if (m3_selected && movable(p)) {
            click_item(p);
            return;
        }
    }
    // A bomb goes off first: it costs no move.
    for (int i = 1; i <= item_top; ++i) {
        if (m3_is_bomb(item_colour[i]) && !item_fired[i] && item_chain[i] == 0 && item_cell[i]) {
            click_item(i);
            return;
        }
    }
    Board b;
    for (int i = 1; i <= item_top; ++i) {
        int c, r;
        if (item_colour[i] > 0 && item_colour[i] < ITEM_FLOOR && Board::pos(i, c, r)) b.item[c][r] = i;
    }
    std::array<int, M3_SLOTS + 1> colour{};
    for (int i = 1; i <= M3_SLOTS; ++i) colour[i] = item_colour[i];
    int best = 0, best_a = 0, best_b = 0;
    for (int c = 0; c < Board::kCols; ++c) {
        for (int r = 0; r < Board::kRows; ++r) {
            const int a = b.get(c, r);
            if (!movable(a) || !item_cell[a]) continue;
            for (int k = 0; k < 2; ++k) {
                const int c2 = c + (k == 0), r2 = r + (k == 1);
                const int n = b.get(c2, r2);
                if (!movable(n) || !item_cell[n]) continue;
                int w = worth(b, colour, c, r, c2, r2);
                // A casual player sees the good moves but not always the best one.
                if (w > 0 && m3_autoplay_casual) w += Rand(0, 60);
                if (w > best) {
                    best = w;
                    best_a = a;
                    best_b = n;
                }
            }
        }
    }
    if (!best) return;
    if (m3_selected && m3_selected != best_a) {   // something else is chosen: let go of it first
        click_item(m3_selected);
        return;
    }
    if (m3_selected == best_a) {
        click_item(best_b);
        return;
    }
    click_item(best_a);
    pending_partner = best_b;
}
