// Time management as a level type: what the level screen does for its levels. Every win earns
// three stars; the in-game menu's help button hides the level title instead of opening a help.
#include "timemanagement/timemanagement.h"

#include "app/state.h"
#include "game/level.h"

void timemanagement_register() {
    LevelTypeRoutines r;
    r.music = "tm.ogg";
    r.help_popup = POPUP_TIME_MANAGEMENT_HELP;
    r.ingame_help = IngameHelp::TitleOff;
    r.win_skip_to = 350;
    r.win_dim_from = 350;
    r.win_stars = 3;
    r.win_stars_at = WinStars::Centred;
    register_level_type(LEVEL_TIME_MANAGEMENT, r);
}
