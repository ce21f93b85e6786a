// Rooms as a level type: what the level screen does for them. A room paints its own picture,
// and its help opens from the room, not from the in-game menu.
#include "adventure/adventure.h"

#include "app/state.h"
#include "game/level.h"

void adventure_register() {
    LevelTypeRoutines r;
    r.music = "adventure.ogg";
    r.draw_background = false;
    r.help_popup = POPUP_ROOM_HELP;
    r.ingame_help = IngameHelp::None;
    register_level_type(LEVEL_ROOM, r);
}
