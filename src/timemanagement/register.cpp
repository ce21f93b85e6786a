// The zombie feast as a level type: what the level screen does for its levels, the effect hooks
// its flights call back through, the interrupted level kept in the player's file, and the state
// names scripts may read. Every win earns three stars; the in-game menu's help button hides the
// level title instead of opening a help.
#include "timemanagement/timemanagement.h"

#include <algorithm>
#include <array>

#include "app/registry.h"
#include "app/state.h"
#include "effects/effects.h"
#include "game/level.h"
#include "profiles/profiles.h"
#include "timemanagement/board.h"

namespace {

// A level left in the middle is kept: the zombies served so far and the coins collected. The
// zombies on the board when it was left come again.
void save_interrupted() {
    const int P = tm_player();
    if (P < 0 || levelend != 0) return;
    int standing = 0;
    for (int z = 1; z <= TM_ZOMBIES; ++z) standing += tmz_kind[z] != 0 && z != tm_tut_zombie;
    savegame_active[P] = 1;
    saved_level_gold[P] = level_gold;
    saved_level_points[P] = 0;
    tm_value[P] = std::max(tm_spawned - standing, 0);
}

void fresh_level() {
    const int P = tm_player();
    if (P >= 0) tm_value[P] = 0;
}

bool zombie_target(int z, float& x, float& y) {
    if (z < 1 || z > TM_ZOMBIES || tmz_kind[z] == 0) return false;
    x = static_cast<float>(static_cast<int>(tm_zombie_x(z)));
    y = tmz_y[z];
    return true;
}

int throw_items(int z, std::array<int, 16>& types) {
    if (z != tm_thrown_zombie) return 0;
    const int n = std::clamp(tm_thrown_count, 0, TM_MAX_SLOTS);
    for (int i = 1; i <= n; ++i) types[i - 1] = tm_thrown[i];
    return n;
}

void add_level_coins(int n) { level_gold += n; }

int tutorial_running() { return tm_tutorial_running() ? 1 : 0; }

int tutorial_done() { return tm_tutorial_done() ? 1 : 0; }

// Where the tutorial zombie stands (0 when there is none), for scripts that click it.
int tutorial_zombie_x() { return tm_tut_zombie > 0 ? static_cast<int>(tm_zombie_x(tm_tut_zombie)) : 0; }

}  // namespace

void timemanagement_register() {
    LevelTypeRoutines r;
    r.load = tm_load_pictures;
    r.release = tm_release_pictures;
    r.prepare = tm_prepare;
    r.play = tm_play;
    r.overlay = tm_drawbar;
    r.save_interrupted = save_interrupted;
    r.fresh_level = fresh_level;
    r.autoplay = tm_autoplay;
    r.music = "tm.ogg";
    r.help_popup = POPUP_TIME_MANAGEMENT_HELP;
    r.ingame_help = IngameHelp::TitleOff;
    r.win_skip_to = 350;
    r.win_dim_from = 350;
    r.win_stars = 3;
    r.win_stars_at = WinStars::Centred;
    register_level_type(LEVEL_TIME_MANAGEMENT, r);
    effect_hooks.tm_slot_receives = tm_slot_receives;
    effect_hooks.tm_zombie_target = zombie_target;
    effect_hooks.tm_throw_items = throw_items;
    effect_hooks.tm_throw_lands = tm_throw_lands;
    effect_hooks.tm_tutorial_running = tutorial_running;
    effect_hooks.tm_tutorial_step = tm_tutorial_step;
    effect_hooks.add_level_coins = add_level_coins;
}

void timemanagement_register_state() {
    registry_table("tmz_kind", tmz_kind.data(), TM_ZOMBIES + 1);
    registry_table("tmz_lane", tmz_lane.data(), TM_ZOMBIES + 1);
    registry_table("tmz_attack", tmz_attack.data(), TM_ZOMBIES + 1);
    registry_table("tmz_break", tmz_break.data(), TM_ZOMBIES + 1);
    registry_table("tmz_wish_len", tmz_wish_len.data(), TM_ZOMBIES + 1);
    registry_table("tmz_step_every", tmz_step_every.data(), TM_ZOMBIES + 1);
    registry_table("tmz_clock", tmz_clock.data(), TM_ZOMBIES + 1);
    registry_table("tm_slots", tm_slots.data(), TM_MAX_SLOTS + 1);
    registry_table("tm_lane_used", tm_lane_used.data(), TM_LANES + 1);
    registry_int("tm_zombies_total", &tm_zombies_total);
    registry_int("tm_item_types", &tm_item_types);
    registry_int("tm_wish_min", &tm_wish_min);
    registry_int("tm_wish_max", &tm_wish_max);
    registry_int("tm_slot_count", &tm_slot_count);
    registry_int("tm_spawned", &tm_spawned);
    registry_int("tm_frame", &tm_frame);
    registry_int("tm_active", &tm_active);
    registry_int("tm_alive", &tm_alive);
    registry_int("tm_throw_busy", &tm_throw_busy);
    registry_int("tm_target", &tm_target);
    registry_int("tm_peak_attack", &tm_peak_attack);
    registry_int("tm_hammer_frames", &tm_hammer_frames);
    registry_int("tm_tut_frame", &tm_tut_frame);
    registry_int("tm_tut_step", &tm_tut_step);
    registry_int("tm_tut_zombie", &tm_tut_zombie);
    registry_int("tm_autoplay_react", &tm_autoplay_react);
    registry_int("tm_autoplay_gap", &tm_autoplay_gap);
    registry_getter("tm_tutorial_running", tutorial_running);
    registry_getter("tm_tutorial_done", tutorial_done);
    registry_getter("tm_zombies_to_go", tm_zombies_to_go);
    registry_getter("tm_tut_zombie_x", tutorial_zombie_x);
    registry_current("tm_value", &tm_value);
}
