// Bombs: which piece of a big match becomes one, and what the four-bomb's blast, the five-bomb's
// rockets and the cascade bomb's lightning do to the board, chain reactions included.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "app/state.h"
#include "audio/audio.h"
#include "effects/effects.h"
#include "match3/board.h"

namespace {

// Board x plus the board's horizontal offset gives the screen x; y values pass through unshifted.
float sx(int x) { return static_cast<float>(x + m3_xoff); }

// Spawns n effects of the given kind at the item's screen position, each with a random velocity
// from -7 to 7 on both axes.
void sparks(int item, int n, int kind) {
    const float x = sx(item_x[item]), y = static_cast<float>(item_y[item]);
    for (int k = 0; k < n; ++k)
        spawneffect(x, y, kind, static_cast<float>(Rand(-7, 7)), static_cast<float>(Rand(-7, 7)));
}

// Uses item_cell when it is nonzero; otherwise the cell is looked up from the item's board
// coordinates.
int cell_of(int item) { return item_cell[item] ? item_cell[item] : m3_cell_at(item_x[item], item_y[item]); }

// Whatever stands on a cell struck by a blast, a rocket or a bolt: a bomb goes off, a block
// breaks, a chain comes loose.
void strike_contents(int cell) {
    const int it = cell_item[cell];
    // Empty cells, and items whose colour is zero or below, are left untouched.
    if (!it || item_colour[it] <= 0) return;
    // Each firer returns at once unless the colour is its own bomb type, so only the matching one
    // goes off. A four-bomb struck this way fires at size 2 (radius 180). The fired bomb's blast
    // calls back into this function for the cells it reaches, which is how chain reactions spread.
    if (!item_fired[it]) {
        m3_fire_fourbomb(it, 2);
        m3_fire_fivebomb(it);
        m3_fire_cascade(it);
    }
    if (item_colour[it] == ITEM_STONE || item_colour[it] == ITEM_WOOD) m3_hitblock(it);
    // The colour is read again because the block hit above may have changed it.
    if (item_colour[it] > 0 && item_chain[it] > 0) m3_unchain(it);
}

}  // namespace

// Turns one piece of the current match group into a bomb sized by the group count. A group of 4
// makes a four-bomb, 5 a five-bomb, and 6 or more a cascade bomb. Only one bomb is made per match.
void bomb_creation(int pos, int item) {
    Print("bomb_creation(" + std::to_string(pos) + "," + std::to_string(item) + ")");
    const int n = m3_group_count;
    if (m3_special_made || n < 4 || item_colour[item] <= 0) return;
    // If the swap moved a piece into either group, only that piece can become the bomb. Otherwise
    // only the call with pos equal to the count is chosen. For example, in a group of 5 with no
    // swapped piece, only pos 5 qualifies.
    const bool swapped_in = m3_swapped_in_group_a || m3_swapped_in_group_b;
    const bool chosen = item == m3_swapped_in_group_a || item == m3_swapped_in_group_b || (!swapped_in && pos == n);
    if (!chosen) return;
    // The flag is set before anything else, so later calls for the same match stop at the first
    // check.
    m3_special_made = 1;
    const float x = sx(item_x[item]), y = static_cast<float>(item_y[item]);
    if (n == 4) {
        item_colour[item] = ITEM_FOURBOMB;
        playsound(58, static_cast<int>(x));
        sparks(item, 30, 109);
        spawneffect(x, y, 309, 0, 0);
        Print("Vierer Bombe bauen");
    } else if (n == 5) {
        item_colour[item] = ITEM_FIVEBOMB;
        playsound(96, static_cast<int>(x));
        sparks(item, 30, 103);
        spawneffect(x, y, 303, 0, 0);
        Print("F\xFCnfer Bombe bauen");
    } else {
        item_colour[item] = ITEM_CASCADE;
        playsound(115, static_cast<int>(x));
        sparks(item, 30, 103);
        spawneffect(x, y, 303, 0, 0);
        Print("Kaskade Bombe bauen");
    }
    // Clears any fired mark so the firers accept the new bomb later.
    item_fired[item] = 0;
}

void m3_fire_fourbomb(int item, int size) {
    if (item < 1 || item > M3_SLOTS || item_colour[item] != ITEM_FOURBOMB || item_fired[item]) return;
    Print("Vierer-Bombe!");
    // Marked as fired before the blast. The bomb's own cell lies inside the radius, and without
    // this the chain reaction would set it off again.
    item_fired[item] = 1;
    m3_guard_used = 0;
    const int bx = item_x[item], by = item_y[item];
    playsound(57, static_cast<int>(sx(bx)));
    glowburst(sx(bx), static_cast<float>(by), 11, 9);
    spawneffect(sx(bx), static_cast<float>(by), 10577, 0, 0);
    static const int radius_by_size[5] = {80, 130, 180, 230, 280};
    // Size picks the radius in steps of 50 and is clamped to 0..4. For example, size 2 gives 180,
    // and size 9 is treated as 4, giving 280.
    const int radius = radius_by_size[std::clamp(size, 0, 4)];
    // Counts caught pieces per colour 1..20. For each colour it keeps the position of the last
    // cell seen, which is reported with that colour's count.
    std::array<int, 21> tally{};
    std::array<int, 21> tally_x{}, tally_y{};
    for (int c = 1; c <= M3_SLOTS; ++c) {
        if (!cell_exists[c] || cell_x[c] <= 30 || cell_y[c] <= 60) continue;
        const int it = cell_item[c];
        // A floor item shields its whole cell: no shake, no hit, no report.
        if (it && item_colour[it] == ITEM_FLOOR) continue;
        const double dx = cell_x[c] - bx, dy = cell_y[c] - by;
        const int d = static_cast<int>(std::sqrt(dx * dx + dy * dy));
        // Every piece on the board shakes, even outside the radius. The strength is 30 at the
        // centre and drops by 1 per 20 pixels, so d = 200 gives 20, and nothing remains from 600
        // on.
        if (it && item_colour[it] > 0) item_shake[it] = std::clamp(static_cast<int>(30 - 0.05 * d), 0, 30);
        if (d >= radius) continue;
        if (it && item_colour[it] > 0 && item_colour[it] <= 20) {
            const int col = item_colour[it];
            // Colours 9, 10, 19 and 20 are hit but not counted.
            if (col != 9 && col != 10 && col != 19 && col != 20) {
                ++tally[col];
                tally_x[col] = cell_x[c];
                tally_y[col] = cell_y[c];
            }
        }
        m3_hitcell(c);
        strike_contents(c);
        // The cell is read again after the hits. Whatever piece is left, unless it is a
        // collectible, is destroyed.
        const int left = cell_item[c];
        if (left && item_colour[left] > 0 && !m3_is_collectible(item_colour[left])) m3_destroy(left, 0);
    }
    // Each counted colour is reported once, with its total. The hook is checked because it may be
    // unset.
    if (m3_report_colour)
        for (int col = 1; col <= 20; ++col)
            if (tally[col]) m3_report_colour(col, tally[col], tally_x[col], tally_y[col]);
}

void m3_fire_fivebomb(int item) {
    if (item < 1 || item > M3_SLOTS || item_colour[item] != ITEM_FIVEBOMB || item_fired[item]) return;
    Print("Fuenfer-Bombe!");
    // Any selection or swap in progress is cancelled, and the board freezes for 30.
    m3_selected = m3_partner = m3_swap_progress = m3_swap_phase = 0;
    m3_off_ax = m3_off_ay = m3_off_bx = m3_off_by = 0;
    m3_freeze = 30;
    item_fired[item] = 1;
    m3_guard_used = 0;
    const float x = sx(item_x[item]), y = static_cast<float>(item_y[item]);
    playsound(57, static_cast<int>(x));
    glowburst(x, y, 11, 9);
    spawneffect(x, y, 40600, 0, 0);
    playsound(60, static_cast<int>(x));
    // Marks cells already targeted, so no two rockets pick the same cell.
    std::array<bool, M3_SLOTS + 1> taken{};
    auto first_where = [&](auto&& test) {
        for (int c = 1; c <= M3_SLOTS; ++c)
            if (cell_exists[c] && !taken[c] && test(c)) return c;
        return 0;
    };
    // Up to ten rockets. Target priority is a cell with a positive cell_type, then a chained cell,
    // then a blocked cell. Failing all three, it picks a random occupied cell with a 1-in-30
    // chance per cell, over up to 101 passes. A rocket that finds nothing is skipped.
    for (int rocket = 0; rocket < 10; ++rocket) {
        int target = first_where([](int c) { return cell_type[c] > 0; });
        if (!target) target = first_where([](int c) { return cell_chain[c] > 0; });
        if (!target) target = first_where([](int c) { return cell_block[c] > 0; });
        for (int pass = 0; pass < 101 && !target; ++pass) {
            for (int c = 1; c <= M3_SLOTS && !target; ++c)
                if (cell_exists[c] && !taken[c] && cell_item[c] && Rand(1, 30) == 1) target = c;
        }
        if (!target) continue;
        taken[target] = true;
        const int e = spawneffect(x, y, 40400, 0, 0);
        // The rocket effect carries its target cell.
        eff_item[e] = target;
    }
}

void m3_fire_cascade(int item) {
    if (item < 1 || item > M3_SLOTS || item_colour[item] != ITEM_CASCADE || item_fired[item]) return;
    Print("Kaskade-Bombe!=Flash");
    // The cascade freezes the board for 60, twice as long as the five-bomb. Its bolt effect
    // carries the bomb's own cell.
    m3_freeze = 60;
    item_fired[item] = 1;
    m3_guard_used = 0;
    const float x = sx(item_x[item]), y = static_cast<float>(item_y[item]);
    const int e = spawneffect(x, y, 40004, 0, 0);
    eff_item[e] = cell_of(item);
    glowburst(x, y, 11, 9);
    for (int k = 0; k < 5; ++k) spawneffect(x + Rand(-20, 20), y + Rand(-20, 20), 843, 0, 0);
    for (int k = 0; k < 20; ++k) spawneffect(x + Rand(-20, 20), y + Rand(-20, 20), 103, 0, 0);
}

namespace {

// Shared arrival of a rocket or bolt: report, hit the cell, then destroy whatever is left. Unlike
// the four-bomb's blast, collectibles are destroyed here too.
void arrives(int cell) {
    if (cell < 1 || cell > M3_SLOTS || !cell_exists[cell]) return;
    const int it = cell_item[cell];
    // The colour is reported with a count of 50 before the hit. Through the order hook, such a
    // report meets any entry's required count up to 50.
    if (it && item_colour[it] > 0 && m3_report_colour) m3_report_colour(item_colour[it], 50, cell_x[cell], cell_y[cell]);
    m3_hitcell(cell);
    strike_contents(cell);
    const int left = cell_item[cell];
    if (!left || item_colour[left] <= 0) return;
    const int col = item_colour[left];
    // A collectible gets an extra effect whose kind depends on its colour.
    if (m3_is_collectible(col)) spawneffect(sx(item_x[left]), static_cast<float>(item_y[left]), 49988 + col, 0, 0);
    glowburst(sx(item_x[left]), static_cast<float>(item_y[left]), 2, 9);
    m3_destroy(left, 0);
}

}  // namespace

void m3_rocket_arrives(int cell) { arrives(cell); }
void m3_bolt_arrives(int cell) { arrives(cell); }
