// The match-3 board: cells and the items standing on them, the level's running state, and the
// rules that move them. Positions are board positions (cell (c, r) at 72 c, 72 r - 20); the
// board's offset on the screen (m3_xoff) is added only when drawing and when a position goes to
// a sound or an effect.
#pragma once

#include <array>

#include "platform/platform.h"

constexpr int M3_SLOTS = 200;   // cells and items, slots 1..200 (0 is never used)
constexpr int M3_CELL = 72;     // cell size and the distance between neighbours

template <typename T>
using M3Table = std::array<T, M3_SLOTS + 1>;

// Cell types (obstacles on a cell).
enum : int { CELL_PLAIN = 0, CELL_DOUBLE_SAND = 1, CELL_LAVA = 2, CELL_OIL = 3, CELL_SAND = 4, CELL_CRUST = 5 };

// Item colours beyond the pieces 1..5 (6 is colour 5's picture on even levels).
enum : int {
    ITEM_STONE = 7,
    ITEM_WOOD = 8,
    ITEM_FIVEBOMB = 9,
    ITEM_FOURBOMB = 10,
    ITEM_COLLECT_FIRST = 13,
    ITEM_COLLECT_LAST = 16,
    ITEM_CASCADE = 20,
    ITEM_FLOOR = 999,   // below the lowest cell of every column run: stops falling, never drawn
};

// Cells.
extern M3Table<int> cell_exists, cell_x, cell_y, cell_type, cell_block, cell_chain, cell_collectible, cell_top,
    cell_spawn_timer, cell_lava_timer, cell_oil_timer, cell_item, cell_flash, cell_mark, cell_hint;
// Items (a free slot has colour 0).
extern M3Table<int> item_colour, item_x, item_y, item_falling, item_bounce, item_chain, item_cell, item_age,
    item_fired, item_in_group, item_hint, item_shake;
extern int item_top;   // the highest slot used in the level

// The running level.
extern int m3_xoff;   // the board's offset on the screen: 240 at 1920 wide, 0 at 1440
extern int m3_targets_left, m3_orders_required;
int m3_orders_served();   // the player's orders served in this level
extern int m3_selected, m3_partner, m3_swap_progress, m3_swap_phase;
extern int m3_off_ax, m3_off_ay, m3_off_bx, m3_off_by;   // swap offsets of the selected item and its partner
extern M3Table<int> m3_group;
extern int m3_group_count, m3_group_pending, m3_swapped_in_group_a, m3_swapped_in_group_b, m3_special_made;
extern int m3_idle, m3_freeze, m3_settle, m3_end_hold;
extern int m3_combo_count, m3_combo_timer;
extern int m3_guard_used;   // the stall guard made its bomb and waits for a bomb to go off
extern int m3_lava_count;   // lava cells counted by the last spreading pass
extern int m3_move_a, m3_move_c, m3_move_dir;   // the move the finder found (0 when none)
extern int m3_sound_sand, m3_sound_wood, m3_sound_stone;   // board x of this frame's requests, -1 none
extern int m3_destroyed_now;   // items destroyed by the resolution running now (coins)
extern float m3_coin_x, m3_coin_y;

// What the order givers are told about a match (colour, count, board position).
extern void (*m3_report_colour)(int colour, int count, int x, int y);

// Fairy orders. The givers (slots 1..20) live in the player's record: code, position, timer and
// avatar in tp_row_a/b/c/d/h, the wanted colours, reservations and needs of entries 1..18 in
// tp_grid_a/b/d, the orders served in tp_value.
constexpr int M3_GIVERS = 20;
extern int m3_givers_top;                          // the highest giver slot used in the level
extern std::array<int, M3_GIVERS + 1> giver_expired;   // a timed order ran out (not stored)
void m3_orders_clear();      // a fresh level: no givers, nothing served
void m3_orders_restored();   // an interrupted level: its givers are back
int m3_add_giver(int x, int y, int code, int slot);   // slot 0: the first free; returns the slot
void m3_serve(int colour, int count, int x, int y);    // at most one entry, to the longest waiting
int m3_patience(int code);   // frames a timed order waits before it flares
int m3_wanted(int colour, int count);   // entries a match of this colour and size would serve now
void m3_orders_update();     // timers, running out, orders served and refilled
void m3_zombies_update();
int m3_zombies_live();
void m3_orders_load();
void m3_orders_release();
void m3_orders_draw();
void m3_zombies_draw();
void m3_orders_register_hooks();

// The player whose level it is (current_player when it is a real slot, else -1).
int m3_player();
bool m3_limited();   // the player chose a move limit
int m3_limit();      // the level's move limit

// Set-up and the frame.
void preparelevelmatch3();
int makeno3groups();   // the number of passes it took
void playmatch3();
// The board's share of the frame without drawing (the tests and the benchmark).
void m3_update();
void m3_endcheck();

// Items by their place on the cell grid (from two rows above the board), for the neighbour
// look-ups of one frame; an item between places is left out, and the last one added to a place
// is the one found there.
struct M3Grid {
    static constexpr int kCols = 23, kRows = 20, kRowBase = 3;
    int at[kCols][kRows] = {};
    void add(int i) {
        const int x = item_x[i], y = item_y[i] + 20;
        if (x < 0 || x % M3_CELL || y % M3_CELL) return;
        const int c = x / M3_CELL, r = y / M3_CELL + kRowBase;
        if (c < kCols && r >= 0 && r < kRows) at[c][r] = i;
    }
    int get(int x, int y) const {
        y += 20;
        if (x < 0 || x % M3_CELL || y % M3_CELL) return 0;
        const int c = x / M3_CELL, r = y / M3_CELL + kRowBase;
        return c < kCols && r >= 0 && r < kRows ? at[c][r] : 0;
    }
};

// Slots.
int m3_newcell(int x, int y);
int m3_newitem(int x, int y, int colour);
void m3_killitem(int i);
int m3_cell_at(int x, int y);    // the cell at a board position, 0 for a gap
int m3_item_at(int x, int y);    // an item (colour > 0) standing exactly there, 0 for none
bool m3_is_piece(int colour);    // 1..5
bool m3_is_collectible(int colour);
bool m3_is_bomb(int colour);

// Falling, input, matching.
void m3_fall();
void m3_input();
void m3_swap_step();
bool m3_detect();
void m3_resolve();
// Starts a swap of the selected item with a neighbour (the built-in player and tests use it
// through clicks; this is the rule itself).
void m3_start_swap(int partner);
void m3_fire_pressed(int item);

// Obstacles, blocks and chains.
void m3_hitcell_by_item(int item);
void m3_hitcell(int cell);
void m3_hitblock(int item);
void m3_unchain(int item);
void m3_spread();
void m3_findmoves();
int m3_particle_shade(int colour);
void m3_destroy(int item, int particles);   // burst, particles, counted, links cleared

// Bombs.
void bomb_creation(int pos, int item);
void m3_fire_fourbomb(int item, int size);
void m3_fire_fivebomb(int item);
void m3_fire_cascade(int item);
void m3_rocket_arrives(int cell);
void m3_bolt_arrives(int cell);

// Drawing.
void m3_load_pictures();
void m3_release_pictures();
void m3_drawcells();
void m3_drawitems();
void m3_drawselection();
void m3_drawbar();
const Image* m3_item_picture(int colour);   // the picture of an item colour (bursts)

// The built-in player: 1 plays like a casual player, who sees the good swaps but does not always
// take the best one (the balance runs measure both).
extern int m3_autoplay_casual;

// Saving an interrupted level into the player's record, and the state names for scripts.
void m3_store_board(int player);
void match3_register_state();
