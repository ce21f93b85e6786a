// Rooms as a level type: what the level screen does for them, and the state names scripts read.
// A room paints its own picture, runs its own short win (no win panel: the room goes back to the
// map), and its help opens at its start; the introduction waits until the help is closed.
#include "adventure/adventure.h"

#include "adventure/room.h"
#include "app/registry.h"
#include "app/state.h"
#include "game/level.h"

namespace {

// Where the pointer must go for the built-in player's tests: the river's open water.
int river_x() {
    int x = 0, y = 0;
    return kitchen_river_point(x, y) ? x : 0;
}
int river_y() {
    int x = 0, y = 0;
    return kitchen_river_point(x, y) ? y : 0;
}

}  // namespace

void adventure_register() {
    LevelTypeRoutines r;
    r.load = loadadventure;
    r.release = unloadadventure;
    r.prepare = prepareleveladventure;
    r.play = showadventure;
    r.play_through_end = true;   // the room stays painted behind the pause panel
    r.overlay = adventurebutton;
    r.fresh_level = reset_player_data_for_new_level_adventure;
    r.autoplay = adv_autoplay;
    r.music = "adventure.ogg";
    r.load_background = false;
    r.draw_background = false;
    r.help_popup = POPUP_ROOM_HELP;
    r.help_page_always = 1;
    r.ingame_help = IngameHelp::Pages;
    register_level_type(LEVEL_ROOM, r);
}

void adventure_register_state() {
    registry_int("adv_room", &adv_room);
    registry_int("adv_frames", &adv_frames);
    registry_int("adv_input", &adv_input);
    registry_int("adv_win", &adv_win);
    registry_int("adv_done", &adv_done);
    registry_int("adv_wrong_clicks", &adv_wrong_clicks);
    registry_int("msg_text", &msg_text);
    registry_int("r1_scissors", &r1_scissors);
    registry_table("r1_ivy", r1_ivy.data(), 4);
    registry_int("r1_drawer", &r1_drawer);
    registry_int("r1_key", &r1_key);
    registry_int("r1_sidedoor", &r1_sidedoor);
    registry_int("r1_map", &r1_map);
    registry_int("r_pearl_taken", &r_pearl_taken);
    registry_int("r_pearl_mounted", &r_pearl_mounted);
    registry_int("r2_bgchange", &r2_bgchange);
    registry_table("r2_stickfound", r2_stickfound.data(), 4);
    registry_table("r2_stickused", r2_stickused.data(), 4);
    registry_int("r2_stickinhand", &r2_stickinhand);
    registry_table("r2_lamplit", r2_lamplit.data(), 4);
    registry_int("r2_ramp", &r2_ramp);
    registry_table("r2_button", r2_button.data(), 3);
    registry_int("r2_door", &r2_door);
    registry_int("r3_bird", &r3_bird);
    registry_int("r3_match", &r3_match);
    registry_int("r3_fire", &r3_fire);
    registry_int("r3_bucket", &r3_bucket);
    registry_int("r3_filled", &r3_filled);
    registry_int("r3_water", &r3_water);
    registry_int("r3_inhand", &r3_inhand);
    registry_table("r3_flower", r3_flower.data(), 6);
    registry_table("r3_brew", r3_brew.data(), 4);
    registry_getter("r3_river_x", river_x);
    registry_getter("r3_river_y", river_y);
}
