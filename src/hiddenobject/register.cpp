// Hidden-object scenes as a level type: what the level screen does for its levels. A scene paints
// its own picture and opens its help on every level.
#include "hiddenobject/hiddenobject.h"

#include "app/state.h"
#include "game/level.h"

void hiddenobject_register() {
    LevelTypeRoutines r;
    r.music = "hiddenobject.ogg";
    r.draw_background = false;
    r.help_popup = POPUP_HIDDEN_HELP;
    r.help_page_always = 1;
    register_level_type(LEVEL_HIDDEN_OBJECT, r);
}
