// Hidden-things scenes as a level type: what the level screen does for its levels, the scene kept
// in the player's file when the level is left, and the state names scripts may read. A scene
// paints its own picture, opens its help on every level and ends through its own win panel.
#include "hiddenobject/hiddenobject.h"

#include "app/registry.h"
#include "app/state.h"
#include "game/level.h"
#include "hiddenobject/scene.h"
#include "profiles/profiles.h"

namespace {

void release() {
    unloadho();
    ho_release_bar();
}

// A scene left in the middle is kept: what was found stays found (the player's found table is
// saved with the profile) and the gold so far is carried.
void save_interrupted() {
    const int P = current_player;
    if (P < 0 || P > 16 || ho_panel > 0 || ho_finish > 0) return;
    savegame_active[P] = 1;
    saved_level_gold[P] = level_gold + ho_held_gold;
    saved_level_points[P] = ho_held_points;
}

void fresh_level() {
    const int P = current_player;
    if (P < 0 || P > 16) return;
    for (int i = 0; i <= HO_SLOTS; ++i) ho_found[P][i] = 0;
}

int found_count() {
    int n = 0;
    for (int i = 1; i <= HO_SLOTS; ++i) n += ho_active[i] && ho_found_of(i) != 0;
    return n;
}

int in_bar() {
    int n = 0;
    for (int i = 1; i <= HO_SLOTS; ++i) n += ho_active[i] && ho_flash[i] > 0;
    return n;
}

// Where object 1 shows through the scene (0 when it does not), for scripts that grab it.
int pick_x() {
    int x = 0, y = 0;
    return ho_visible_point(1, x, y) ? x : 0;
}
int pick_y() {
    int x = 0, y = 0;
    return ho_visible_point(1, x, y) ? y : 0;
}

}  // namespace

void hiddenobject_register() {
    LevelTypeRoutines r;
    r.load = loadho;
    r.release = release;
    r.prepare = prepareho;
    r.play = showho;
    r.overlay = hobar;
    r.save_interrupted = save_interrupted;
    r.fresh_level = fresh_level;
    r.autoplay = ho_autoplay;
    r.music = "hiddenobject.ogg";
    r.load_background = false;
    r.draw_background = false;
    r.help_popup = POPUP_HIDDEN_HELP;
    r.help_page_always = 1;
    register_level_type(LEVEL_HIDDEN_OBJECT, r);
}

void hiddenobject_register_state() {
    registry_int("ho_scene", &ho_scene);
    registry_int("ho_count", &ho_count);
    registry_int("ho_finish", &ho_finish);
    registry_int("ho_panel", &ho_panel);
    registry_int("ho_hint_charge", &ho_hint_charge);
    registry_int("ho_hint_bubble", &ho_hint_bubble);
    registry_int("ho_hint_target", &ho_hint_target);
    registry_int("ho_hint_anim", &ho_hint_anim);
    registry_int("ho_editing", &ho_editing);
    registry_int("ho_misses", &ho_misses);
    registry_table("ho_flash", ho_flash.data(), HO_SLOTS + 1);
    registry_table("ho_active", ho_active.data(), HO_SLOTS + 1);
    registry_getter("ho_found_count", found_count);
    registry_getter("ho_in_bar", in_bar);
    registry_getter("ho_pick_x", pick_x);
    registry_getter("ho_pick_y", pick_y);
    registry_table("ho_found", &ho_found[0][0], 17, HO_SLOTS + 1);
}
