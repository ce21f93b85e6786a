// Tile puzzles as a level type: what the level screen does for its levels. The puzzle shows its own
// picture, opens its help on every level, plays on through the end, whose sequence goes straight to
// its buttons.
#include "tilepuzzle/tilepuzzle.h"

#include "app/state.h"
#include "game/level.h"

void tilepuzzle_register() {
    LevelTypeRoutines r;
    r.music = "tp.ogg";
    r.load_background = false;
    r.help_popup = POPUP_TILE_HELP;
    r.help_page_always = 1;
    r.play_through_end = true;
    r.win_skip_to = 700;
    register_level_type(LEVEL_TILE_PUZZLE, r);
}
