// The match-3 board: its slots, the level's set-up, and one frame of play in its fixed order
// (falling and refilling, the pointer and the swap, finding lines, resolving them, the end).
#include "match3/board.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/state.h"
#include "audio/audio.h"
#include "effects/effects.h"
#include "game/level.h"
#include "levels/levels.h"
#include "profiles/profiles.h"
#include "text/text.h"
#include "ui/ui.h"

// Cell fields are parallel tables indexed by slot 1..M3_SLOTS. A slot counts only while
// cell_exists is non-zero, and m3_newcell zeroes the other fields when it claims one.
M3Table<int> cell_exists{}, cell_x{}, cell_y{}, cell_type{}, cell_block{}, cell_chain{}, cell_collectible{}, cell_top{},
    cell_spawn_timer{}, cell_lava_timer{}, cell_oil_timer{}, cell_item{}, cell_flash{}, cell_mark{}, cell_hint{};
// Item fields are parallel tables too. item_colour 0 marks a free slot, which both m3_newitem and
// m3_killitem go by, and colour 999 is the floor marker.
M3Table<int> item_colour{}, item_x{}, item_y{}, item_falling{}, item_bounce{}, item_chain{}, item_cell{}, item_age{},
    item_fired{}, item_in_group{}, item_hint{}, item_shake{};
// Raised by m3_newitem and recomputed at the start of each m3_fall, so loops bounded by it skip
// the unused tail of the tables.
int item_top = 0;

// Overwritten by board_offset in set-up and in every m3_update; 240 is what a 1920-wide screen
// gives.
int m3_xoff = 240;
int m3_targets_left = 0, m3_orders_required = 0;
// During a swap both item offsets grow by 6 a frame from 6, so in phase 1 their size equals
// m3_swap_progress; at 72 the pair has moved a full cell and m3_detect decides.
int m3_selected = 0, m3_partner = 0, m3_swap_progress = 0, m3_swap_phase = 0;
int m3_off_ax = 0, m3_off_ay = 0, m3_off_bx = 0, m3_off_by = 0;
// Holds item slots of the group to resolve. Positions may be sparse: m3_fire_pressed puts a lone
// bomb at position 3 with a count of 3.
M3Table<int> m3_group{};
int m3_group_count = 0, m3_group_pending = 0, m3_swapped_in_group_a = 0, m3_swapped_in_group_b = 0,
    m3_special_made = 0;
// Frame countdowns: m3_settle is set to 50 while anything falls and m3_end_hold to 50 after a
// match, and m3_endcheck waits until both are 0.
int m3_idle = 0, m3_freeze = 0, m3_settle = 0, m3_end_hold = 0;
// A match while m3_combo_timer is still running raises the count; playmatch3 resets the count when
// the timer runs out.
int m3_combo_count = 0, m3_combo_timer = 0;
int m3_guard_used = 0;
int m3_lava_count = 0;
int m3_move_a = 0, m3_move_c = 0, m3_move_dir = 0;
int m3_sound_sand = -1, m3_sound_wood = -1, m3_sound_stone = -1;
int m3_destroyed_now = 0;
float m3_coin_x = 0, m3_coin_y = 0;

// Optional; m3_resolve calls it only when it is set.
void (*m3_report_colour)(int colour, int count, int x, int y) = nullptr;

// Only slots 1..15 are real players; -1 makes the per-player counters and records be skipped.
int m3_player() { return current_player >= 1 && current_player <= 15 ? current_player : -1; }
// Move mode 1 is the only unlimited one, and a board without a real player counts as limited. A
// fresh level sets mode -1, which is limited.
bool m3_limited() {
    const int P = m3_player();
    return P < 0 || m3_move_mode[P] != 1;
}
// A level number outside 1..150 gives a limit of 0, so on a limited board with a real player
// m3_input refuses clicks from the start (0 moves used already reaches 0).
int m3_limit() { return current_level >= 1 && current_level <= 150 ? level_m3_limit[current_level] : 0; }

bool m3_is_piece(int colour) { return colour >= 1 && colour <= 5; }
bool m3_is_collectible(int colour) { return colour >= ITEM_COLLECT_FIRST && colour <= ITEM_COLLECT_LAST; }
bool m3_is_bomb(int colour) { return colour == ITEM_FIVEBOMB || colour == ITEM_FOURBOMB || colour == ITEM_CASCADE; }

// ---------------------------------------------------------------------------------------------
// Slots.

int m3_newcell(int x, int y) {
    // The first free slot wins. When all 200 are in use it returns 0, and set-up then skips that
    // cell.
    for (int c = 1; c <= M3_SLOTS; ++c) {
        if (cell_exists[c]) continue;
        cell_exists[c] = 1;
        cell_x[c] = x;
        cell_y[c] = y;
        // Zeroes every other cell field, so nothing of the slot's earlier occupant carries over.
        for (auto* t : {&cell_type, &cell_block, &cell_chain, &cell_collectible, &cell_top, &cell_spawn_timer,
                        &cell_lava_timer, &cell_oil_timer, &cell_item, &cell_flash, &cell_mark, &cell_hint})
            (*t)[c] = 0;
        return c;
    }
    return 0;
}

// Claims the first slot with colour 0. The colour passed in must be non-zero, or the slot still
// looks free to the next call.
int m3_newitem(int x, int y, int colour) {
    for (int i = 1; i <= M3_SLOTS; ++i) {
        if (item_colour[i] != 0) continue;
        item_colour[i] = colour;
        item_x[i] = x;
        item_y[i] = y;
        for (auto* t : {&item_falling, &item_chain, &item_cell, &item_age, &item_fired, &item_in_group, &item_hint,
                        &item_shake})
            (*t)[i] = 0;
        item_bounce[i] = 0;
        // Keeps loops bounded by item_top covering the new slot until m3_fall recomputes it.
        item_top = std::max(item_top, i);
        return i;
    }
    return 0;
}

// The cell's back-link is cleared only if it still points at this item. Clearing m3_selected and
// m3_partner lets m3_swap_step call off a swap whose item was destroyed.
void m3_killitem(int i) {
    if (i < 1 || i > M3_SLOTS) return;
    const int c = item_cell[i];
    if (c >= 1 && c <= M3_SLOTS && cell_item[c] == i) cell_item[c] = 0;
    item_colour[i] = 0;
    item_cell[i] = 0;
    item_falling[i] = 0;
    item_in_group[i] = 0;
    if (m3_selected == i) m3_selected = 0;
    if (m3_partner == i) m3_partner = 0;
}

// Both look-ups scan all 200 slots for an exact position, so an item between two cell positions,
// such as a falling one, is found by neither.
int m3_cell_at(int x, int y) {
    for (int c = 1; c <= M3_SLOTS; ++c)
        if (cell_exists[c] && cell_x[c] == x && cell_y[c] == y) return c;
    return 0;
}

int m3_item_at(int x, int y) {
    for (int i = 1; i <= M3_SLOTS; ++i)
        if (item_colour[i] > 0 && item_x[i] == x && item_y[i] == y) return i;
    return 0;
}

namespace {

// 0 stands for no level, and callers test it before indexing the level tables.
int level_now() { return current_level >= 1 && current_level <= 150 ? current_level : 0; }

void count_for_player(SlotInts& counter) {
    const int P = m3_player();
    if (P >= 0) ++counter[P];
}

// The board offset of the drawing space: the board is laid out for 1440 pixels.
int board_offset() {
    // The listed widths agree with the default formula. For example, 1600 gives (1600 - 1440) / 2
    // = 80, and anything narrower than 1440 gives 0.
    switch (screen_w) {
        case 1920: return 240;
        case 1800: return 180;
        case 1728: return 144;
        case 1440: return 0;
        default: return std::max((screen_w - 1440) / 2, 0);
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Set-up.

void preparelevelmatch3() {
    // A non-zero flag means the board is rebuilt from the player's record instead of being started
    // fresh.
    const int P = m3_player();
    const int L = level_now();
    const int stored = P >= 0 ? savegame_active[P] : 0;
    Print("preparelevelmatch3() - adload: " + std::to_string(stored));
    levelresult = 0;
    stars = 0;
    m3_idle = m3_freeze = m3_settle = m3_end_hold = 0;
    m3_combo_count = m3_combo_timer = 0;
    m3_guard_used = 0;
    m3_move_a = m3_move_c = m3_move_dir = 0;
    m3_sound_sand = m3_sound_wood = m3_sound_stone = -1;
    // Only the claim markers are cleared here; the other fields are zeroed when m3_newcell or
    // m3_newitem claims a slot.
    for (int i = 0; i <= M3_SLOTS; ++i) {
        item_colour[i] = item_age[i] = 0;
        cell_exists[i] = 0;
    }
    item_top = 0;
    m3_orders_required = L ? level_m3_goal[L] : 0;
    // A fresh level zeroes the move count and sets mode -1, which m3_limited treats as limited.
    if (!stored) {
        if (P >= 0) {
            m3_moves_used[P] = 0;
            m3_move_mode[P] = -1;
        }
        m3_orders_clear();
    } else {
        m3_orders_restored();
    }
    m3_xoff = board_offset();

    // Cells, row by row.
    if (L) {
        // The grids are indexed [level][column][row]. Cell (c, r) goes to (72 c, 72 r - 20), so c
        // = 3, r = 2 lands at (216, 124).
        for (int r = 1; r <= 15; ++r) {
            for (int c = 1; c <= 20; ++c) {
                const int g1 = level_grid1[L][c][r], g2 = level_grid2[L][c][r], g3 = level_grid3[L][c][r];
                // Values from 100 upward place an order giver, and only on a fresh level; restored
                // givers come back through m3_orders_restored. The next line then skips the slot,
                // and 99 makes nothing.
                if (g1 >= 100 && !stored) m3_add_giver(M3_CELL * c, M3_CELL * r - 20, g1, 0);
                if (g1 <= 0 || g1 >= 99) continue;
                const int k = m3_newcell(M3_CELL * c, M3_CELL * r - 20);
                if (!k) continue;
                // Values 1 and 2, and any other value below 99 without a case, give a plain cell.
                switch (g1) {
                    case 5: cell_type[k] = CELL_DOUBLE_SAND; break;
                    case 4: cell_type[k] = CELL_LAVA; cell_lava_timer[k] = 40; break;
                    case 3: cell_type[k] = CELL_OIL; cell_oil_timer[k] = 40; break;
                    case 7: cell_type[k] = CELL_SAND; break;
                    case 6: cell_type[k] = CELL_CRUST; break;
                    default: cell_type[k] = CELL_PLAIN; break;
                }
                // A g2 of 2, 3 or 4 gives a chain of 1, 2 or 3; any other value gives no chain.
                cell_chain[k] = g2 >= 2 && g2 <= 4 ? g2 - 1 : 0;
                // A g3 of 10..13 gives 11..14 here. The item pass below adds 2, which yields
                // colours 13..16, the collectible range.
                if (g3 >= 10 && g3 <= 13 && !stored) cell_collectible[k] = g3 + 1;
                // Block 1 is stone and 3 is wood, the same mapping m3_fall uses when it rebuilds
                // cell_block from items.
                if (g3 == 2) cell_block[k] = 1;
                if (g3 == 4) cell_block[k] = 3;
            }
        }
    }
    // A top cell has no cell directly above it; m3_fall spawns new pieces only through these.
    for (int k = 1; k <= M3_SLOTS; ++k)
        if (cell_exists[k]) cell_top[k] = m3_cell_at(cell_x[k], cell_y[k] - M3_CELL) == 0;

    // Floor markers below every cell, then away again wherever they lie on a cell.
    for (int k = 1; k <= M3_SLOTS; ++k)
        if (cell_exists[k]) m3_newitem(cell_x[k], cell_y[k] + M3_CELL, ITEM_FLOOR);
    // One marker is made under each cell and then removed wherever another cell lies there. This
    // leaves one under the lowest cell of each vertical run, which is where falling stops.
    for (int i = 1; i <= M3_SLOTS; ++i)
        if (item_colour[i] == ITEM_FLOOR && m3_cell_at(item_x[i], item_y[i])) item_colour[i] = 0;

    // A piece on every cell, chained as the cell says.
    for (int k = 1; k <= M3_SLOTS; ++k) {
        if (!cell_exists[k]) continue;
        // If the item slots run out, m3_newitem returns 0 and the cell simply starts empty.
        const int i = m3_newitem(cell_x[k], cell_y[k], Rand(1, 5));
        if (i) item_chain[i] = cell_chain[k];
    }

    // Collectibles and blocks; nothing stands below a stone or a chain at the start.
    for (int k = 1; k <= M3_SLOTS; ++k) {
        if (!cell_exists[k]) continue;
        const int i = m3_item_at(cell_x[k], cell_y[k]);
        if (!i) continue;
        // A stone or wood block set afterwards overrides a collectible on the same cell.
        if (cell_collectible[k]) item_colour[i] = cell_collectible[k] + 2;
        if (cell_block[k] == 1) item_colour[i] = ITEM_STONE;
        if (cell_block[k] == 3) item_colour[i] = ITEM_WOOD;
        // Only a stone or a chained cell clears what lies below it.
        if (cell_block[k] != 1 && cell_chain[k] == 0) continue;
        // Clears items further down the same column, stopping at the first floor marker or stone
        // that the slot-order scan meets.
        for (int j = 1; j <= M3_SLOTS; ++j) {
            if (item_colour[j] <= 0 || item_x[j] != cell_x[k] || item_y[j] <= cell_y[k]) continue;
            if (item_colour[j] == ITEM_FLOOR || item_colour[j] == ITEM_STONE) break;
            item_colour[j] = 0;
        }
    }

    // An interrupted level comes back as it was left.
    if (stored && P >= 0) {
        bool garbage = false;
        // The first 10 saved item colours must all be at least 1. Otherwise the record is ignored
        // and the freshly built board stays.
        for (int i = 1; i <= 10; ++i) garbage = garbage || m3save_itemcolour[P][i] < 1;
        if (garbage) {
            Print("S\xFClze in savegame");
        } else {
            for (int i = 1; i <= M3_SLOTS; ++i) {
                // Cells themselves always come from the level grid, so saved cell fields are
                // applied only to slots that exist now. Lava gets a full timer of 40 again.
                if (cell_exists[i]) {
                    cell_type[i] = m3save_celltype[P][i];
                    cell_block[i] = m3save_cellblock[P][i];
                    cell_chain[i] = m3save_cellchain[P][i];
                    if (cell_type[i] == CELL_LAVA) cell_lava_timer[i] = 40;
                }
                // Items are restored slot by slot with negative colours clamped to 0. Their
                // motion, group and link fields start at 0, and m3_fall relinks them on its next
                // run.
                item_colour[i] = std::max(m3save_itemcolour[P][i], 0);
                item_x[i] = m3save_itemx[P][i];
                item_y[i] = m3save_itemy[P][i];
                item_chain[i] = m3save_itemchain[P][i];
                item_age[i] = item_fired[i] = item_in_group[i] = item_hint[i] = item_shake[i] = 0;
                item_falling[i] = item_bounce[i] = item_cell[i] = 0;
            }
            item_top = 0;
            for (int i = 1; i <= M3_SLOTS; ++i)
                if (item_colour[i] > 0) item_top = i;
        }
    }

    m3_group.fill(0);
    m3_group_count = m3_group_pending = m3_swapped_in_group_a = m3_swapped_in_group_b = m3_special_made = 0;
    m3_selected = m3_partner = m3_swap_progress = m3_swap_phase = 0;
    m3_off_ax = m3_off_ay = m3_off_bx = m3_off_by = 0;
    m3_lava_count = 0;
    // The flag is used once. m3_endcheck refuses a win while it is set.
    if (P >= 0) savegame_active[P] = 0;
}

// Copies the running board into the player's record (the saved board of an interrupted level).
void m3_store_board(int P) {
    // Copies exactly the fields that preparelevelmatch3 reads back: cell type, block and chain,
    // and item position, colour and chain.
    if (P < 0 || P > 16) return;
    for (int i = 1; i <= M3_SLOTS; ++i) {
        m3save_celltype[P][i] = cell_type[i];
        m3save_cellblock[P][i] = cell_block[i];
        m3save_cellchain[P][i] = cell_chain[i];
        m3save_itemx[P][i] = item_x[i];
        m3save_itemy[P][i] = item_y[i];
        m3save_itemcolour[P][i] = item_colour[i];
        m3save_itemchain[P][i] = item_chain[i];
    }
}

// Repeats whole passes until a pass recolours nothing, because a random new colour can complete
// another line. Each pass first breaks vertical triples centred on an item, then horizontal ones,
// and it always returns at least 1.
int makeno3groups() {
    Print("makeno3groups()");
    int passes = 0;
    bool changed = true;
    // True only for an item standing exactly one cell away with the same colour.
    auto same = [](int i, int dx, int dy) {
        const int j = m3_item_at(item_x[i] + dx, item_y[i] + dy);
        return j && item_colour[j] == item_colour[i];
    };
    // Leaves out free slots, colour 6, stone, wood and floor markers (999), but includes
    // collectibles and bombs.
    auto counts = [](int c) { return c >= 1 && c <= 998 && c != 6 && c != ITEM_STONE && c != ITEM_WOOD; };
    while (changed) {
        changed = false;
        ++passes;
        for (int i = 1; i <= M3_SLOTS; ++i) {
            if (!counts(item_colour[i])) continue;
            if (same(i, 0, M3_CELL) && same(i, 0, -M3_CELL)) {
                item_colour[i] = Rand(1, 5);
                changed = true;
            }
        }
        for (int i = 1; i <= M3_SLOTS; ++i) {
            if (!counts(item_colour[i])) continue;
            if (same(i, M3_CELL, 0) && same(i, -M3_CELL, 0)) {
                item_colour[i] = Rand(1, 5);
                changed = true;
            }
        }
    }
    Print("makeno3groups() - durchlauf: " + std::to_string(passes));
    return passes;
}

// ---------------------------------------------------------------------------------------------
// Falling and refilling.

namespace {

// An item between a top cell's spawning point and the cell is on its way in: a second one made
// now would stand on the same spot (before the level's 50th frame nothing falls yet).
bool on_its_way(int c) {
    // The window runs from the spawn point two cells above (inclusive) down to the cell
    // (exclusive). For a cell at y = 124 that is y from -20 to 123.
    for (int i = 1; i <= item_top; ++i)
        if (item_colour[i] > 0 && item_x[i] == cell_x[c] && item_y[i] >= cell_y[c] - 2 * M3_CELL &&
            item_y[i] < cell_y[c])
            return true;
    return false;
}

}  // namespace

void m3_fall() {
    // All links are cleared and later rebuilt from positions alone, so they are always correct
    // after this call.
    item_top = 0;
    for (int i = 1; i <= M3_SLOTS; ++i) {
        if (item_colour[i] > 0) item_top = i;
        item_cell[i] = 0;
    }
    for (int c = 1; c <= M3_SLOTS; ++c) cell_item[c] = 0;

    // While frozen or in the first 50 frames, nothing moves, but items are still linked below.
    const bool may_fall = m3_freeze == 0 && levelframe > 50;
    for (int i = 1; i <= item_top; ++i) {
        const int col = item_colour[i];
        // Stone, chained items and floor markers hold still; wood and every other colour falls.
        if (col < 1 || col > 998 || col == ITEM_STONE || item_chain[i] > 0) continue;
        if (!may_fall) continue;
        item_falling[i] = 1;
        // It steps down a pixel at a time, up to 12 a frame, until an item of its column lies
        // less than a cell below it. Nothing else moves meanwhile, so the nearest item below
        // says how far it gets.
        int below = 0;
        // The nearest item below in the same column is taken, of any kind, floor markers included.
        for (int j = 1; j <= item_top; ++j) {
            if (j == i || item_colour[j] <= 0 || item_x[j] != item_x[i] || item_y[j] <= item_y[i]) continue;
            if (!below || item_y[j] < item_y[below]) below = j;
        }
        // For example, an item at y 124 whose nearest item below is at 268 has 268 - 124 - 72 = 72
        // of room and moves the full 12. With one at 200 it moves 4 and has landed.
        const int room = below ? item_y[below] - item_y[i] - M3_CELL : 12;
        const int steps = std::clamp(room, 0, 12);
        if (steps > 0) {
            item_y[i] += steps;
            // -1 means it moved this frame; on landing it becomes 6.
            item_bounce[i] = -1;
        }
        // A full 12-pixel step means it is still in free fall and keeps its falling flag.
        if (steps == 12) continue;
        bool on_floor = false;
        for (int j = 1; j <= item_top; ++j)
            if (j != i && item_colour[j] == ITEM_FLOOR && item_x[j] == item_x[i] && item_y[j] > item_y[i] &&
                item_y[j] <= item_y[i] + M3_CELL)
                on_floor = true;
        // Items of colours 13 to 18 that stop with a floor marker within one cell below are
        // removed and counted as delivered to the player.
        if (on_floor && col >= ITEM_COLLECT_FIRST && col <= 18) {
            // A collectible reached the floor: delivered.
            spawneffect(static_cast<float>(item_x[i] + m3_xoff), static_cast<float>(item_y[i]), 309, 0, 0);
            item_colour[i] = 0;
            count_for_player(m3_delivered);
            continue;
        }
        item_falling[i] = 0;
        if (item_bounce[i] == -1) item_bounce[i] = 6;
    }

    // Links between items and the cells they stand on.
    for (int i = 1; i <= item_top; ++i) {
        const int col = item_colour[i];
        if (col < 1 || col > 998) continue;
        const int c = m3_cell_at(item_x[i], item_y[i]);
        if (!c) continue;
        cell_item[c] = i;
        item_cell[i] = c;
        cell_spawn_timer[c] = 0;
        cell_block[c] = col == ITEM_STONE ? 1 : col == ITEM_WOOD ? 3 : 0;
    }
    // Items stranded off the board.
    bool falling = false;
    for (int i = 1; i <= item_top; ++i) {
        const int col = item_colour[i];
        if (col < 1 || col > 998) continue;
        // (One that falls past the lowest row has nothing left to land on.)
        const bool gone = item_y[i] > M3_CELL * 16;
        // An item that is neither falling nor on a cell, and older than 49 frames, is removed. So
        // is anything below y = 1152 (16 cells).
        if ((!item_falling[i] && !item_cell[i] && item_age[i] > 49) || gone) {
            item_colour[i] = 0;
            Print("killitem - to much");
            continue;
        }
        if (item_falling[i] && col != ITEM_STONE) falling = true;
    }
    // m3_endcheck therefore waits until 50 frames after the last movement.
    if (falling) m3_settle = 50;

    // New pieces drop in through the top cells.
    for (int c = 1; c <= M3_SLOTS; ++c) {
        if (!cell_exists[c] || !cell_top[c]) continue;
        ++cell_spawn_timer[c];
        // The timer keeps counting even while frozen, but nothing spawns then.
        if (m3_freeze == 0 && cell_spawn_timer[c] > 5 && cell_item[c] == 0 && !on_its_way(c)) {
            // Counting up from -10, the timer needs 16 frames to pass 5 again, unless an item
            // landing on the cell resets it to 0 first.
            cell_spawn_timer[c] = -10;
            m3_newitem(cell_x[c], cell_y[c] - 2 * M3_CELL, Rand(1, 5));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The pointer and the swap.

namespace {

// True only for orthogonal neighbours exactly one cell apart at their current positions.
bool neighbours(int a, int b) {
    const int dx = std::abs(item_x[a] - item_x[b]), dy = std::abs(item_y[a] - item_y[b]);
    return (dx == M3_CELL && dy == 0) || (dx == 0 && dy == M3_CELL);
}

// Pieces and colours 9..20 (bombs and collectibles among them) can be picked. Stone, wood, 6 and
// the floor cannot.
bool selectable(int col) { return (col >= 1 && col <= 5) || (col >= 9 && col <= 20); }

}  // namespace

// The count of 3 lets m3_resolve treat a pressed bomb like a line of three, with sounds, combo and
// the match count. The scan for the first entry finds it at position 3.
void m3_fire_pressed(int item) {
    m3_group.fill(0);
    m3_group[3] = item;
    m3_group_count = 3;
    m3_group_pending = 1;
}

// Expects m3_selected to be set. The selected item is offset toward the partner and the partner
// the other way; a partner to the right gives dx 72, so +6 and -6 on x.
void m3_start_swap(int partner) {
    const int P = m3_player();
    m3_partner = partner;
    m3_swap_progress = 6;
    m3_swap_phase = 1;
    const int dx = item_x[partner] - item_x[m3_selected], dy = item_y[partner] - item_y[m3_selected];
    const int sx = (dx > 0) - (dx < 0), sy = (dy > 0) - (dy < 0);
    m3_off_ax = 6 * sx;
    m3_off_ay = 6 * sy;
    m3_off_bx = -6 * sx;
    m3_off_by = -6 * sy;
    playsound(5, item_x[m3_selected] + m3_xoff);
    // The move is charged now, and m3_detect gives it back if the swap makes no line.
    if (P >= 0) ++m3_moves_used[P];
}

void m3_input() {
    const int P = m3_player();
    // Input waits for no popup, no freeze, frame 150 passed and no swap under way.
    if (popup_state != 0 || m3_freeze != 0 || levelframe <= 150 || m3_swap_progress != 0) return;
    if (m3_limited() && P >= 0 && m3_moves_used[P] >= m3_limit()) return;
    for (int i = 1; i <= item_top; ++i) {
        const int col = item_colour[i];
        if (!selectable(col) || item_chain[i] > 0) continue;
        const int x = item_x[i] + m3_xoff, y = item_y[i];
        // The hit area is a 72-pixel square centred on the item's screen position. A hovered
        // item's cell flashes whether or not the button is down.
        if (!(mouse_x > x - 36 && mouse_x < x + 36 && mouse_y > y - 36 && mouse_y < y + 36)) continue;
        if (item_cell[i]) cell_flash[item_cell[i]] = 9;
        if (developer_mode && mouse_down2) item_colour[i] = 1;
        if (!mouse_down1) continue;
        m3_idle = 0;
        if (m3_is_bomb(col)) {
            // item_fired keeps a bomb from being queued twice.
            if (!item_fired[i]) m3_fire_pressed(i);
        } else if (m3_selected && m3_selected != i && item_colour[m3_selected] > 0 && neighbours(i, m3_selected)) {
            m3_start_swap(i);
            return;
        } else if (mouse_hit1 && m3_selected && (m3_selected == i || !neighbours(i, m3_selected))) {
            m3_selected = 0;
        } else if (!m3_selected) {
            // The first piece pressed is selected; holding the button and moving does not switch
            // the selection to another piece.
            m3_selected = i;
        }
    }
}

void m3_swap_step() {
    if (m3_swap_progress <= 0) return;
    if (m3_selected == 0 || m3_partner == 0) {   // one of the pair went (a blast): the swap is off
        m3_swap_progress = m3_swap_phase = 0;
        m3_off_ax = m3_off_ay = m3_off_bx = m3_off_by = 0;
        m3_selected = m3_partner = 0;
        return;
    }
    // Moves each offset away from 0 by 6 in phase 1 and toward 0 in phase 2; an offset of 0 stays
    // 0.
    auto grow = [](int& v, int by) { v += v > 0 ? by : v < 0 ? -by : 0; };
    m3_swap_progress += 6;
    const int by = m3_swap_phase == 1 ? 6 : -6;
    grow(m3_off_ax, by);
    grow(m3_off_ay, by);
    grow(m3_off_bx, by);
    grow(m3_off_by, by);
    // Phase 1 never ends here; m3_detect ends it at 72, either by committing the swap or by
    // switching to phase 2. Phase 2 shrinks the offsets from 72 to 0 over 12 frames, which brings
    // progress to 144.
    if (m3_swap_phase == 2 && m3_swap_progress >= 144) {
        m3_swap_progress = m3_swap_phase = 0;
        m3_off_ax = m3_off_ay = m3_off_bx = m3_off_by = 0;
        m3_selected = m3_partner = 0;
    }
}

// ---------------------------------------------------------------------------------------------
// Finding lines.

bool m3_detect() {
    // Works on a copy so the pair's colours can be tried swapped without touching the board.
    M3Table<int> colour = item_colour;
    // The trial happens only on the frame the slide reaches 72, which m3_swap_step produces just
    // before this call in m3_update.
    const bool swap_due = m3_swap_phase == 1 && m3_swap_progress == 72 && m3_selected && m3_partner;
    if (swap_due) std::swap(colour[m3_selected], colour[m3_partner]);
    M3Grid g;
    for (int i = 1; i <= item_top; ++i)
        if (colour[i] >= 1 && colour[i] <= 5 && !item_falling[i]) g.add(i);
    M3Table<int> mark{};
    bool any = false;
    // Pass 0 looks vertically and pass 1 horizontally. An item is marked with both neighbours when
    // all three match, so a run of 4 is covered by the triples centred on its 2nd and 3rd items.
    for (int pass = 0; pass < 2; ++pass) {
        const int dx = pass == 0 ? 0 : M3_CELL, dy = pass == 0 ? M3_CELL : 0;
        for (int i = 1; i <= item_top; ++i) {
            if (colour[i] < 1 || colour[i] > 5 || item_falling[i]) continue;
            const int a = g.get(item_x[i] + dx, item_y[i] + dy), b = g.get(item_x[i] - dx, item_y[i] - dy);
            if (a && b && colour[a] == colour[i] && colour[b] == colour[i]) {
                mark[i] = mark[a] = mark[b] = 1;
                any = true;
            }
        }
    }
    // The swap stands only if at least one of the pair lies in a line; the pair's real colours
    // have not been changed yet.
    const bool swap_made = swap_due && (mark[m3_selected] || mark[m3_partner]);
    if (swap_due && !swap_made) {
        // No line through the pair: it slides back and the move is given back.
        m3_swap_phase = 2;
        const int P = m3_player();
        if (P >= 0) --m3_moves_used[P];
    }
    if (!any) return false;
    m3_group.fill(0);
    m3_group_count = 0;
    m3_swapped_in_group_a = m3_swapped_in_group_b = 0;
    // Members are listed in slot order. item_in_group and cell_mark stay set until m3_resolve
    // clears them.
    for (int i = 1; i <= item_top; ++i) {
        if (!mark[i]) continue;
        m3_group[++m3_group_count] = i;
        item_in_group[i] = 1;
        if (item_cell[i]) cell_mark[item_cell[i]] = 1;
    }
    // The swap is committed by exchanging colours and chains only; positions stay, and zeroing the
    // offsets shows the items in place. The members of the pair that lie in a line stay recorded
    // until the resolution ends.
    if (swap_made) {
        std::swap(item_colour[m3_selected], item_colour[m3_partner]);
        std::swap(item_chain[m3_selected], item_chain[m3_partner]);
        if (mark[m3_selected]) m3_swapped_in_group_a = m3_selected;
        if (mark[m3_partner]) m3_swapped_in_group_b = m3_partner;
        m3_swap_progress = m3_swap_phase = 0;
        m3_off_ax = m3_off_ay = m3_off_bx = m3_off_by = 0;
        m3_selected = m3_partner = 0;
    }
    m3_group_pending = 1;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Resolving a group.

void m3_resolve() {
    if (!m3_group_pending) return;
    for (int i = 1; i <= item_top; ++i) {
        if (item_colour[i] < 1 || item_colour[i] > 998) continue;
        // Clears the marks and hints of every linked item before the group is worked through.
        if (item_cell[i]) cell_hint[item_cell[i]] = cell_mark[item_cell[i]] = 0;
        item_in_group[i] = 0;
    }
    int first = 0;
    // Finds the first non-zero position, since a pressed bomb sits at 3.
    for (int p = 1; p <= M3_SLOTS && !first; ++p) first = m3_group[p];
    if (m3_group_count > 2 && first) {
        m3_end_hold = 50;
        const int x = item_x[first] + m3_xoff;
        playsound(5, x);
        // A match while the timer still runs adds one to the combo, otherwise it restarts at 1.
        // The second sound index is capped, so it runs from 103 to 108.
        m3_combo_count = m3_combo_timer > 0 ? m3_combo_count + 1 : 1;
        m3_combo_timer = 50;
        playsound(102 + std::min(m3_combo_count, 6), x);
        count_for_player(m3_matches);
    }
    m3_special_made = 0;
    m3_destroyed_now = 0;
    m3_coin_x = m3_coin_y = 0;
    int first_colour = 0, first_x = 0, first_y = 0, other_colour = 0, other_x = 0, other_y = 0;
    // Each member hits adjacent stone or wood and its own cell, loses one chain, fires if it is a
    // bomb, and is then made into a bomb or destroyed.
    for (int p = 1; p <= M3_SLOTS; ++p) {
        const int i = m3_group[p];
        if (!i) continue;
        // Blocks beside the entry, its cell, its chain, a bomb it is.
        static const int dirs[4][2] = {{M3_CELL, 0}, {-M3_CELL, 0}, {0, M3_CELL}, {0, -M3_CELL}};
        for (const auto& d : dirs) {
            const int j = m3_item_at(item_x[i] + d[0], item_y[i] + d[1]);
            if (j && (item_colour[j] == ITEM_STONE || item_colour[j] == ITEM_WOOD)) m3_hitblock(j);
        }
        m3_hitcell_by_item(i);
        bool still_chained = false;
        if (item_chain[i] > 0) {
            m3_unchain(i);
            // A member whose chain survives unchaining stays on the board.
            still_chained = item_colour[i] > 0 && item_chain[i] > 0;
        }
        if (item_colour[i] == ITEM_FOURBOMB) m3_fire_fourbomb(i, 2);
        if (item_colour[i] == ITEM_FIVEBOMB) m3_fire_fivebomb(i);
        if (item_colour[i] == ITEM_CASCADE) m3_fire_cascade(i);
        const int col = item_colour[i];
        // Colours are read after any bomb has fired, so members that are gone by now (colour 0)
        // are skipped. The first two distinct colours, with their positions, go to the report
        // hook.
        if (col > 0) {
            if (!first_colour) {
                first_colour = col;
                first_x = item_x[i];
                first_y = item_y[i];
            } else if (!other_colour && col != first_colour) {
                other_colour = col;
                other_x = item_x[i];
                other_y = item_y[i];
            }
        }
        const int before = item_colour[i];
        bomb_creation(p, i);
        // A colour changed by bomb_creation marks a new bomb, which is kept rather than destroyed.
        const bool became_bomb = item_colour[i] != before;
        if (item_colour[i] > 0 && !became_bomb && !still_chained) m3_destroy(i, 2);
    }
    m3_group.fill(0);
    m3_group_count = m3_group_pending = 0;
    m3_swapped_in_group_a = m3_swapped_in_group_b = 0;
    if (m3_report_colour) {
        if (first_colour) m3_report_colour(first_colour, std::max(m3_group_count, 3), first_x, first_y);
        if (other_colour) m3_report_colour(other_colour, std::max(m3_group_count, 3), other_x, other_y);
    }
    if (m3_destroyed_now > 0) {
        // Every m3_destroy call since the reset above counts, including those during this group.
        // Gold appears at the mean position: 4 items at x 144, 216, 288 and 360 give x 252 plus
        // the offset.
        const int coins = priceval(1, 22) * m3_destroyed_now;
        if (coins > 0)
            givegold(coins, m3_coin_x / m3_destroyed_now + m3_xoff, m3_coin_y / m3_destroyed_now, 1);
    }
}

void m3_destroy(int item, int particles) {
    const int col = item_colour[item];
    // A free slot is left alone, so destroying the same item twice counts it once.
    if (col <= 0) return;
    const float x = static_cast<float>(item_x[item] + m3_xoff), y = static_cast<float>(item_y[item]);
    // Colour 5 shows picture 6 on even levels, such as level 4.
    const int shown = col == 5 && current_level % 2 == 0 ? 6 : col;
    spawneffect(x, y, 10000 + shown, 0, 0);
    if (particles > 0) glowburst(x, y, particles, m3_particle_shade(col));
    count_for_player(m3_value);
    ++m3_destroyed_now;
    m3_coin_x += static_cast<float>(item_x[item]);
    m3_coin_y += static_cast<float>(item_y[item]);
    // Frees the slot last, after its position has been used for the effects and the coin sums.
    m3_killitem(item);
}

// ---------------------------------------------------------------------------------------------
// The frame.

namespace {

void count_targets() {
    m3_targets_left = 0;
    for (int c = 1; c <= M3_SLOTS; ++c)
        if (cell_exists[c] && cell_type[c] >= CELL_DOUBLE_SAND && cell_type[c] <= CELL_SAND) ++m3_targets_left;
}

void play_requests() {
    // Each obstacle kind plays at most one sound per frame.
    if (m3_sound_sand >= 0) playsound(36, m3_sound_sand + m3_xoff);
    if (m3_sound_wood >= 0) playsound(37, m3_sound_wood + m3_xoff);
    if (m3_sound_stone >= 0) playsound(30, m3_sound_stone + m3_xoff);
}

}  // namespace

void m3_endcheck() {
    // Targets are recounted every frame, even while the checks below wait.
    count_targets();
    // The end waits for falling, the post-match hold and any swap to finish.
    if (levelend != 0 || m3_settle != 0 || m3_end_hold != 0 || m3_swap_progress != 0) return;
    const int P = m3_player();
    const int used = P >= 0 ? m3_moves_used[P] : 0;
    const int L = level_now();
    const bool stored = P >= 0 && savegame_active[P] > 0;
    // Example: with star limits of 20 and 15 moves, 17 moves used gives 2 stars. An unlimited
    // board always gets 1 star.
    if (m3_targets_left == 0 && m3_orders_served() >= m3_orders_required && !stored) {
        levelend = 1;
        levelresult = 1;
        stars = 1;
        if (L && used <= level_m3_star2[L]) stars = 2;
        if (L && used <= level_m3_star3[L]) stars = 3;
        if (!m3_limited()) stars = 1;
    } else if (m3_limited() && used >= m3_limit()) {
        levelend = 1;
        levelresult = 2;
        Print("playmatch3() - lose ausl\xF6sen");
    }
}

// The order matters: links come from m3_fall before input reads them, m3_swap_step reaches 72
// before m3_detect looks for it, and a line found is resolved in the same frame unless a popup is
// open.
void m3_update() {
    m3_sound_sand = m3_sound_wood = m3_sound_stone = -1;
    if (m3_freeze > 0) --m3_freeze;
    // Recomputed every frame, so a change of screen width takes effect at once.
    m3_xoff = board_offset();
    if (levelend == 0) {
        m3_spread();
        m3_fall();
        m3_input();
        m3_findmoves();
        m3_swap_step();
        if (levelframe > 150) m3_detect();
        if (popup_state == 0 && m3_group_pending) m3_resolve();
        m3_orders_update();
        m3_zombies_update();
        // Only live items age; the age feeds the 49-frame stranded check in m3_fall.
        for (int i = 1; i <= item_top; ++i)
            if (item_colour[i] >= 1 && item_colour[i] <= 998) ++item_age[i];
    }
}

void playmatch3() {
    m3_update();
    // The board is drawn through the end of the level too: the level's alpha fades it out.
    m3_orders_draw();
    m3_drawcells();
    m3_drawitems();
    m3_drawselection();
    m3_zombies_draw();
    play_requests();
    // Runs after the update and drawing but before the countdowns below, so it sees this frame's
    // hold and settle values.
    m3_endcheck();
    if (m3_end_hold > 0) --m3_end_hold;
    if (m3_settle > 0) --m3_settle;
    // When the timer reaches 0 the combo count is reset, so the next match starts again at 1.
    if (m3_combo_timer > 0 && --m3_combo_timer == 0) m3_combo_count = 0;
}
