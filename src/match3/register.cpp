// Match-3 as a level type: what the level screen does for its levels, the move question at the
// start of a level, the interrupted level kept in the player's file, the state names scripts may
// read, and the built-in player.
#include <string>

#include "app/autoplay.h"
#include "app/registry.h"
#include "app/state.h"
#include "effects/effects.h"
#include "game/level.h"
#include "match3/board.h"
#include "match3/match3.h"
#include "profiles/profiles.h"
#include "text/text.h"
#include "ui/ui.h"

namespace {

// Player slots run from 1 to 15; every per-player table read in this file is indexed with
// current_player only after this check.
bool player_ok() { return current_player >= 1 && current_player <= 15; }

// Limited or unlimited moves: asked at the start of a level, until the player has chosen.
void popup_moves() {
    // A result above zero means a button was pressed: the first button stores mode 0, and any
    // other stores mode 1, which win_rows treats as unlimited moves. With no press nothing is
    // stored and the phase stays, so the question stays open.
    const int r = two_button_dialog(gametxt(11, 1), gametxt(11, 2), gametxt(11, 3), gametxt(11, 4), gametxt(11, 5));
    if (r > 0 && player_ok()) {
        m3_move_mode[current_player] = r == 1 ? 0 : 1;
        popup_phase = 2;
    }
}

int lines_removed_at = -1;   // the level frame at which the ready-made lines were taken off

void each_frame() {
    // Frames 0 and 1 clear the marker, so each new level takes the ready-made lines off once more
    // at frame 3. The marker also stops a second call during frame 3 from running makeno3groups
    // twice.
    if (levelframe <= 1) lines_removed_at = -1;
    if (levelframe == 3 && lines_removed_at != 3) {
        lines_removed_at = 3;
        makeno3groups();
    }
    // A move mode of -1 means no choice yet; the question opens at frame 100 unless it is already
    // the popup on show.
    if (levelframe == 100 && player_ok() && m3_move_mode[current_player] == -1 && popup_id != POPUP_MATCH3_MOVES)
        openpopup(POPUP_MATCH3_MOVES);
}

// A level left in the middle is kept: the board goes into the player's record with the gold so far.
void save_interrupted() {
    const int P = m3_player();
    // Nothing is kept without a match-3 player or once the level has ended; points are stored as
    // zero, so only the gold so far carries over.
    if (P < 0 || levelend != 0) return;
    savegame_active[P] = 1;
    saved_level_gold[P] = level_gold;
    saved_level_points[P] = 0;
    m3_store_board(P);
}

// The win panel's rows: the gold as it is, and the stars' label (or "unlimited moves").
void win_rows(const WinRows& w) {
    // Both ends of the first row show the same gold, 420 to the left and to the right of the row's
    // anchor.
    drawtext(std::to_string(w.gold) + " " + gametxt(8, 2), w.row1_x - 420, w.row1_y, ALIGN_LEFT, 8);
    drawtext("= " + std::to_string(w.gold) + " " + gametxt(8, 2), w.row1_x + 420, w.row1_y, ALIGN_RIGHT, 8);
    const bool unlimited = player_ok() && m3_move_mode[current_player] == 1;
    // The colon goes on the stars label only; the unlimited text is drawn as it stands.
    drawtext(unlimited ? gametxt(8, 7) : gametxt(8, 3) + ":", w.row2_x - 420, w.row2_y, ALIGN_LEFT, 8);
}

bool cell_pos(int cell, float& bx, float& by) {
    // Slot 0, slots past M3_SLOTS and cells that do not exist give false and leave bx and by
    // untouched.
    if (cell < 1 || cell > M3_SLOTS || !cell_exists[cell]) return false;
    bx = static_cast<float>(cell_x[cell]);
    by = static_cast<float>(cell_y[cell]);
    return true;
}

// The float position is truncated toward zero before the board lookup.
int cell_at(float bx, float by) { return m3_cell_at(static_cast<int>(bx), static_cast<int>(by)); }

float board_xoff() { return static_cast<float>(m3_xoff); }

int items_live() {
    int n = 0;
    // Only colours from 1 up to, but not including, ITEM_FLOOR count as live items.
    for (int i = 1; i <= M3_SLOTS; ++i) n += item_colour[i] > 0 && item_colour[i] < ITEM_FLOOR;
    return n;
}

int cells_live() {
    int n = 0;
    for (int c = 1; c <= M3_SLOTS; ++c) n += cell_exists[c];
    return n;
}

int moves_left() {
    const int P = m3_player();
    // The player's moves used are taken from the level's limit; with no player it reads 0.
    return P >= 0 ? m3_limit() - m3_moves_used[P] : 0;
}

}  // namespace

// Gives the level screen the routines it calls for match-3 levels and registers the move question.
// It also fills the effect hooks, through which the effects code finds cells, the board offset,
// arrivals and item pictures.
void match3_register() {
    LevelTypeRoutines r;
    r.load = m3_load_pictures;
    r.release = m3_release_pictures;
    r.prepare = preparelevelmatch3;
    r.each_frame = each_frame;
    r.play = playmatch3;
    r.overlay = m3_drawbar;
    r.save_interrupted = save_interrupted;
    r.autoplay = match3_autoplay;
    r.music = "ingame";
    r.music_by_level = true;
    r.help_popup = POPUP_MATCH3_HELP;
    r.win_skip_to = 350;
    r.win_dim_from = 350;
    r.win_rows = win_rows;
    r.win_stars_at = WinStars::AfterLabel;
    register_level_type(LEVEL_MATCH3, r);
    register_popup(POPUP_MATCH3_MOVES, popup_moves);
    effect_hooks.m3_cell_pos = cell_pos;
    effect_hooks.m3_cell_at = cell_at;
    effect_hooks.m3_board_xoff = board_xoff;
    effect_hooks.m3_rocket_arrives = m3_rocket_arrives;
    effect_hooks.m3_bolt_arrives = m3_bolt_arrives;
    effect_hooks.m3_item_picture = m3_item_picture;
    m3_orders_register_hooks();
}

void match3_register_state() {
    // Each table is registered with M3_SLOTS + 1 entries because slots are numbered from 1 and
    // index 0 is left over.
    registry_table("cell_exists", cell_exists.data(), M3_SLOTS + 1);
    registry_table("cell_x", cell_x.data(), M3_SLOTS + 1);
    registry_table("cell_y", cell_y.data(), M3_SLOTS + 1);
    registry_table("cell_type", cell_type.data(), M3_SLOTS + 1);
    registry_table("cell_block", cell_block.data(), M3_SLOTS + 1);
    registry_table("cell_chain", cell_chain.data(), M3_SLOTS + 1);
    registry_table("cell_item", cell_item.data(), M3_SLOTS + 1);
    registry_table("cell_hint", cell_hint.data(), M3_SLOTS + 1);
    registry_table("item_colour", item_colour.data(), M3_SLOTS + 1);
    registry_table("item_x", item_x.data(), M3_SLOTS + 1);
    registry_table("item_y", item_y.data(), M3_SLOTS + 1);
    registry_table("item_chain", item_chain.data(), M3_SLOTS + 1);
    registry_table("item_falling", item_falling.data(), M3_SLOTS + 1);
    // registry_int hands over an address, so scripts read the live value; each registry_getter
    // name is computed by its function on every read.
    registry_int("item_top", &item_top);
    registry_int("m3_targets_left", &m3_targets_left);
    registry_int("m3_orders_required", &m3_orders_required);
    registry_getter("m3_orders_served", m3_orders_served);
    registry_int("m3_selected", &m3_selected);
    registry_int("m3_partner", &m3_partner);
    registry_int("m3_swap_progress", &m3_swap_progress);
    registry_int("m3_swap_phase", &m3_swap_phase);
    registry_int("m3_group_count", &m3_group_count);
    registry_int("m3_idle", &m3_idle);
    registry_int("m3_freeze", &m3_freeze);
    registry_int("m3_settle", &m3_settle);
    registry_int("m3_end_hold", &m3_end_hold);
    registry_int("m3_xoff", &m3_xoff);
    registry_int("m3_autoplay_casual", &m3_autoplay_casual);
    registry_getter("m3_items_live", items_live);
    registry_getter("m3_cells_live", cells_live);
    registry_getter("m3_moves_left", moves_left);
    registry_getter("m3_zombies_live", m3_zombies_live);
    registry_int("m3_givers_top", &m3_givers_top);
    // These tables are indexed by player slot, as m3_move_mode[current_player] is above; the name
    // m3_served reads tp_value.
    registry_current("m3_served", &tp_value);
    registry_current("m3_moves_used", &m3_moves_used);
    registry_current("m3_move_mode", &m3_move_mode);
    registry_current("m3_matches", &m3_matches);
    registry_current("m3_delivered", &m3_delivered);
    registry_current("m3_value", &m3_value);
}
