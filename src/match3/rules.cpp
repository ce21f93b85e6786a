// What wears the board's obstacles away (hits on cells, blocks and chains), the lava and oil that
// creep over it, and the move finder behind the hint and the stall guard.
#include <array>
#include <cmath>
#include <string>

#include "app/state.h"
#include "audio/audio.h"
#include "effects/effects.h"
#include "game/level.h"
#include "match3/board.h"
#include "profiles/profiles.h"
#include "ui/ui.h"

namespace {

// Adds one to the current match-3 player's entry of a statistic table; with no player nothing is
// counted.
void count(SlotInts& counter) {
    const int P = m3_player();
    if (P >= 0) ++counter[P];
}

// Only x is shifted by the board offset; y positions are used as they are throughout this file.
float sx(int x) { return static_cast<float>(x + m3_xoff); }

// 20 pieces of debris thrown out all round, each at a speed of its own.
void debris(int cell, int kind) {
    // Angles step by 36 degrees, so the 20 pieces cover the same 10 directions twice; each piece's
    // speed is drawn between 1 and 5.
    for (int k = 1; k <= 20; ++k) {
        const double a = (36.0 * k) * 0.017453292519943295;
        const float speed = static_cast<float>(1.0 + 4.0 * Rnd());
        spawneffect(sx(cell_x[cell]), static_cast<float>(cell_y[cell]), kind, static_cast<float>(std::cos(a)) * speed,
                    static_cast<float>(-std::sin(a)) * speed);
    }
}

// What a hit does to each kind of cell: what it becomes, its flash and debris, and what it counts.
struct CellHit {
    // becomes is the cell type after the hit; flash and debris are the effect kinds spawned at the
    // cell.
    int becomes, flash, debris;
    bool sand_worn;     // m3_stat_a
    bool lava_or_oil;   // m3_stat_c
    bool sand_sound;
};
// Rows are indexed by cell type, so their order must follow the cell-type numbering from
// CELL_PLAIN to CELL_CRUST. The plain row is never read because hit returns first. Double sand
// becomes sand, so it takes two hits to reach a plain cell.
const CellHit kCellHits[] = {
    /* plain       */ {CELL_PLAIN, 0, 0, false, false, false},
    /* double sand */ {CELL_SAND, 302, 1002, true, false, false},
    /* lava        */ {CELL_PLAIN, 301, 1001, false, true, false},
    /* oil         */ {CELL_PLAIN, 308, 1008, false, true, false},
    /* sand        */ {CELL_PLAIN, 304, 1004, true, false, true},
    /* crust       */ {CELL_PLAIN, 307, 1007, true, false, false},
};

// by_cell: hit by a bomb, rocket or bolt; otherwise through a match on the cell.
void hit(int c, bool by_cell) {
    // Missing or out-of-range cells take no hit, and neither do plain cells or types past
    // CELL_CRUST.
    if (c < 1 || c > M3_SLOTS || !cell_exists[c]) return;
    const int type = cell_type[c];
    if (type <= CELL_PLAIN || type > CELL_CRUST) return;
    const CellHit& h = kCellHits[type];
    cell_type[c] = h.becomes;
    spawneffect(sx(cell_x[c]), static_cast<float>(cell_y[c]), h.flash, 0, 0);
    debris(c, h.debris);
    if (h.sand_sound) m3_sound_sand = cell_x[c];
    if (h.sand_worn) count(m3_stat_a);
    if (h.lava_or_oil) count(m3_stat_c);
    // Every worn layer counts, but oil cleared by a match counts as oil cleared by a match.
    if (type == CELL_OIL && !by_cell) count(m3_stat_d);
    else count(m3_stat_b);
    // Worked case: oil hit by a rocket counts in m3_stat_c and m3_stat_b and zeroes the lava
    // timer. The same oil cleared by a match counts in m3_stat_c and m3_stat_d and keeps its
    // timer.
    if (h.lava_or_oil && by_cell) cell_lava_timer[c] = 0;
}

}  // namespace

void m3_hitcell_by_item(int item) {
    if (item < 1 || item > M3_SLOTS) return;
    // An item_cell of 0 means the item is not placed in a cell, so its position is used to find
    // one; a failed lookup gives 0, which hit ignores.
    int c = item_cell[item];
    if (!c) c = m3_cell_at(item_x[item], item_y[item]);
    hit(c, false);
}

void m3_hitcell(int cell) { hit(cell, true); }

void m3_hitblock(int item) {
    if (item < 1 || item > M3_SLOTS) return;
    const int col = item_colour[item];
    // Only stone and wood items carry blocks, and a block goes in one hit whatever its value.
    if (col != ITEM_STONE && col != ITEM_WOOD) return;
    int c = item_cell[item];
    if (!c) c = m3_cell_at(item_x[item], item_y[item]);
    if (!c || !cell_block[c]) return;
    Print("stonecheck " + std::to_string(cell_block[c]));
    // Value 1 sets the stone sound and 3 the wood sound, each at the cell's x; other values are
    // cleared silently.
    if (cell_block[c] == 1) m3_sound_stone = cell_x[c];
    if (cell_block[c] == 3) m3_sound_wood = cell_x[c];
    cell_block[c] = 0;
    spawneffect(sx(cell_x[c]), static_cast<float>(cell_y[c]), 307, 0, 0);
    for (int k = 0; k < 30; ++k)
        spawneffect(sx(cell_x[c]), static_cast<float>(cell_y[c]), 1007, static_cast<float>(Rand(-40, 40)) * 0.1f,
                    static_cast<float>(Rand(-60, 10)) * 0.1f);
    m3_destroy(item, 0);
}

void m3_unchain(int item) {
    if (item < 1 || item > M3_SLOTS || item_chain[item] <= 0 || item_colour[item] <= 0) return;
    Print("unchain " + std::to_string(item) + " " + std::to_string(item_chain[item]));
    // A chain of 3 drops to 2, and any other chain drops to 0. The cell's chain is then set equal
    // to the item's.
    item_chain[item] = item_chain[item] == 3 ? 2 : 0;
    const int c = item_cell[item] ? item_cell[item] : m3_cell_at(item_x[item], item_y[item]);
    if (c) cell_chain[c] = item_chain[item];
    const float x = sx(item_x[item]), y = static_cast<float>(item_y[item]);
    spawneffect(x, y, 307, 0, 0);
    for (int k = 0; k < 15; ++k) {
        spawneffect(x, y, 1008, static_cast<float>(Rand(-40, 40)) * 0.1f, static_cast<float>(Rand(-60, 10)) * 0.1f);
        spawneffect(x, y, 1009, static_cast<float>(Rand(-40, 40)) * 0.1f, static_cast<float>(Rand(-60, 10)) * 0.1f);
    }
    const int col = item_colour[item];
    // The effect kind is 10000 plus the item's colour, except that colour 5 on an even level uses
    // 6.
    spawneffect(x, y, 10000 + (col == 5 && current_level % 2 == 0 ? 6 : col), 0, 0);
    playsound(71, static_cast<int>(x));
    // Only a chain worn down to 0 destroys the item, so a chain of 3 needs two calls.
    if (item_chain[item] == 0) {
        Print("kill by unchain");
        m3_destroy(item, 0);
    }
}

// ---------------------------------------------------------------------------------------------
// Lava and oil.

void m3_spread() {
    // Spreading waits until frame 150 and stops while a popup is open or after the level has
    // ended.
    if (popup_state != 0 || levelframe <= 150 || levelend != 0) return;
    // L is the lava count from the previous call, at least 1, so more lava makes each cell slower
    // to spread. With 3 lava cells, each neighbour is taken with odds of 1 in 21.
    const int L = std::max(m3_lava_count, 1);
    int lava = 0;
    for (int c = 1; c <= M3_SLOTS; ++c) {
        if (!cell_exists[c]) continue;
        if (cell_type[c] == CELL_LAVA) {
            ++lava;
            ++cell_lava_timer[c];
            // Each lava cell's timer climbs once a call. It bubbles while below 40, tries to
            // spread at 100 and drops back to 40, so after its first try it tries every 60 calls.
            // New lava starts at 1 and waits 99 calls.
            if (cell_lava_timer[c] < 40)
                spawneffect(sx(cell_x[c] + Rand(-30, 30)), static_cast<float>(cell_y[c] + Rand(-30, 30)), 101, 0,
                            -0.5f);
            if (cell_lava_timer[c] >= 100) {
                cell_lava_timer[c] = 40;
                static const int dirs[4][2] = {{0, -M3_CELL}, {0, M3_CELL}, {-M3_CELL, 0}, {M3_CELL, 0}};
                for (const auto& d : dirs) {
                    const int n = m3_cell_at(cell_x[c] + d[0], cell_y[c] + d[1]);
                    if (!n) continue;
                    const int it = cell_item[n];
                    const int col = it ? item_colour[it] : 0;
                    // A neighbour can turn to lava when it is plain and holds no stone or wood, or
                    // when it holds a collectible, whatever the cell's type.
                    const bool plain_free = cell_type[n] == CELL_PLAIN && col != ITEM_STONE && col != ITEM_WOOD;
                    if (!(plain_free || m3_is_collectible(col))) continue;
                    if (Rand(1, 7 * L) != 1) continue;
                    cell_type[n] = CELL_LAVA;
                    cell_lava_timer[n] = 1;
                }
            }
        } else if (cell_type[c] == CELL_OIL) {
            ++cell_oil_timer[c];
            // Oil only spreads downward. After 200 calls, each call has a 1 in 400 chance to flood
            // the cell below, which must have an oil timer of 0 or less.
            if (cell_oil_timer[c] > 200 && Rand(1, 400) == 1) {
                const int n = m3_cell_at(cell_x[c], cell_y[c] + M3_CELL);
                if (n && cell_oil_timer[n] <= 0) {
                    cell_type[n] = CELL_OIL;
                    cell_oil_timer[n] = 1;
                    spawneffect(sx(cell_x[n]), static_cast<float>(cell_y[n]), 308, 0, 0);   // the oil wells up
                    debris(n, 1008);
                    playsound(70, static_cast<int>(sx(cell_x[n])));
                }
            }
        }
    }
    // Kept as the next call's L.
    m3_lava_count = lava;
}

// ---------------------------------------------------------------------------------------------
// The move finder: a hint after a long pause, a bomb when the board is stuck.

namespace {

// Only ordinary unchained pieces take part in a found move: empty places, colours 6 and -1, stone,
// wood, four-bombs, floor and collectibles are left out.
bool candidate(int i) {
    const int c = item_colour[i];
    if (c == 0 || c == 6 || c == ITEM_STONE || c == ITEM_WOOD || c == ITEM_FOURBOMB || c == -1 || c == ITEM_FLOOR)
        return false;
    if (m3_is_collectible(c)) return false;
    return item_chain[i] == 0;
}

}  // namespace

void m3_findmoves() {
    // The search runs once every 150 frames (frames 1, 151, 301 and so on) while no popup is open
    // and the level is still running.
    const bool open = levelframe % 150 == 1 && popup_state == 0 && levelend == 0;
    if (open) {
        m3_move_a = m3_move_c = m3_move_dir = 0;
        // Positions of every item for the look-ups (one item a place; the last slot wins).
        // Every item on the board (none above it) by its place.
        M3Grid at;
        // Items above y -20 are left out of the grid.
        for (int i = 1; i <= item_top; ++i)
            if (item_colour[i] != 0 && item_y[i] >= -20) at.add(i);
        // Trial swaps are made on this copy, so the board's own colours never change here.
        M3Table<int> colour = item_colour;
        auto colour_at = [&](int x, int y) {
            const int i = at.get(x, y);
            return i ? colour[i] : 0;
        };
        // Index 0 is unused, so m3_move_dir 0 means no move; 1 to 4 are left, right, up and down.
        static const int dirs[5][2] = {{0, 0}, {-M3_CELL, 0}, {M3_CELL, 0}, {0, -M3_CELL}, {0, M3_CELL}};
        // Directions form the outer loop and both loops stop at the first find, so every left swap
        // is tried before any right swap.
        for (int d = 1; d <= 4 && !m3_move_dir; ++d) {
            for (int a = 1; a <= item_top && !m3_move_dir; ++a) {
                if (!candidate(a)) continue;
                const int cslot = at.get(item_x[a] + dirs[d][0], item_y[a] + dirs[d][1]);
                if (!cslot || !candidate(cslot)) continue;
                std::swap(colour[a], colour[cslot]);
                const int col = colour[a], x = item_x[a], y = item_y[a];
                // After the trial swap, a run counts when the place below (or right of) a matches
                // and so does either the place above (or left of) a or the one two beyond.
                const bool vertical = colour_at(x, y + M3_CELL) == col &&
                                      (colour_at(x, y - M3_CELL) == col || colour_at(x, y + 2 * M3_CELL) == col);
                const bool horizontal = colour_at(x + M3_CELL, y) == col &&
                                        (colour_at(x - M3_CELL, y) == col || colour_at(x + 2 * M3_CELL, y) == col);
                std::swap(colour[a], colour[cslot]);
                if (vertical || horizontal) {
                    m3_move_a = a;
                    m3_move_c = cslot;
                    m3_move_dir = d;
                }
            }
        }
    }
    // m3_idle counts every frame, but hints and the guard act only on search frames, so a hint
    // shows at the first search after 400 idle frames.
    ++m3_idle;
    if (!open) return;
    if (m3_move_dir && m3_idle > 400) {
        m3_idle = 0;
        item_hint[m3_move_a] = item_hint[m3_move_c] = 1;
        const int c = item_cell[m3_move_c] ? item_cell[m3_move_c] : m3_cell_at(item_x[m3_move_c], item_y[m3_move_c]);
        if (c) cell_hint[c] = m3_move_dir;
        playsound(59, static_cast<int>(sx(item_x[m3_move_c])));
    } else if (!m3_move_dir && !m3_guard_used && m3_idle > 100) {
        for (int tries = 0; tries < 199 && item_top > 0; ++tries) {
            const int i = Rand(1, item_top);
            if (!m3_is_piece(item_colour[i]) || item_chain[i] > 0) continue;
            item_colour[i] = ITEM_FOURBOMB;
            m3_guard_used = 1;
            const float x = sx(item_x[i]), y = static_cast<float>(item_y[i]);
            playsound(58, static_cast<int>(x));
            for (int k = 0; k < 50; ++k)
                spawneffect(x, y, 109, static_cast<float>(Rand(-7, 7)), static_cast<float>(Rand(-7, 7)));
            spawneffect(x, y, 309, 0, 0);
            break;
        }
    }
}

// Maps item colours to particle shades; several colours share a shade, and any colour not listed
// gives 7.
int m3_particle_shade(int colour) {
    switch (colour) {
        case 1: case 11: return 2;
        case 2: case 12: return 4;
        case 3: case 16: return 1;
        case 4: case 6: case 10: return 9;
        case 5: return 5;
        case 7: case 8: case 13: case 15: return 8;
        case 14: return 6;
        default: return 7;
    }
}
