// Tile puzzles as a level type: what the level screen does for its levels, and the state names
// scripts may read. The puzzle shows its own picture, opens its help on every level, plays on
// through the end, whose sequence goes straight to its buttons.
#include "tilepuzzle/tilepuzzle.h"

#include "app/registry.h"
#include "app/state.h"
#include "game/level.h"
#include "tilepuzzle/puzzle.h"

namespace {

int tiles_home() {
    int n = 0;
    for (int k = 1; k <= tp_tiles; ++k) n += tp_home_upright(k);
    return n;
}

}  // namespace

void tilepuzzle_register() {
    LevelTypeRoutines r;
    r.load = tp_load_pictures;
    r.release = tp_release_pictures;
    r.prepare = preparelevel_tilepuzzle;
    r.play = tp_play;
    r.autoplay = tp_autoplay;
    r.music = "tp.ogg";
    r.load_background = false;
    r.help_popup = POPUP_TILE_HELP;
    r.help_page_always = 1;
    r.play_through_end = true;
    r.win_skip_to = 700;
    register_level_type(LEVEL_TILE_PUZZLE, r);
}

void tilepuzzle_register_state() {
    registry_int("tp_puzzle", &tp_puzzle);
    registry_int("tp_tiles", &tp_tiles);
    registry_int("tp_size", &tp_size);
    registry_int("tp_frame", &tp_frame);
    registry_int("tp_input", &tp_input);
    registry_int("tp_mixing", &tp_mixing);
    registry_int("tp_selected_count", &tp_selected_count);
    registry_int("tp_selected_first", &tp_selected_first);
    registry_int("tp_locked_count", &tp_locked_count);
    registry_int("tp_solved", &tp_solved);
    registry_table("tp_locked", tp_locked.data(), TP_MAX_TILES + 1);
    registry_table("tp_turn_step", tp_turn_step.data(), TP_MAX_TILES + 1);
    registry_getter("tp_tiles_home", tiles_home);
}
