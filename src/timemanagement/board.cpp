// The zombie feast's board: the level's set-up and one frame of play in its fixed order (the
// shelf, the tray, the zombies and their spawning, the wall and the tutorial, the win).
#include "timemanagement/board.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/state.h"
#include "audio/audio.h"
#include "effects/effects.h"
#include "effects/fxmath.h"
#include "game/level.h"
#include "levels/levels.h"
#include "profiles/profiles.h"
#include "ui/ui.h"

TmTable<int> tmz_kind{}, tmz_lane{}, tmz_step_every{}, tmz_clock{}, tmz_wish_len{}, tmz_attack{}, tmz_wobble{},
    tmz_break{};
TmTable<float> tmz_dist{}, tmz_y{}, tmz_speed{};
TmTable<std::array<int, TM_MAX_SLOTS + 1>> tmz_wish{};

int tm_zombies_total = 0, tm_item_types = 1, tm_wish_min = 1, tm_wish_max = 1;
std::array<int, TM_MAX_SLOTS + 1> tm_slots{};
int tm_slot_count = 0;
std::array<int, TM_LANES + 1> tm_lane_used{};
int tm_spawned = 0, tm_frame = 0, tm_active = 0, tm_alive = 0, tm_throw_busy = 0;
std::array<int, TM_MAX_ITEMS + 1> tm_glow{};
int tm_target = 0;
int tm_peak_attack = 0, tm_hammer_frames = 0;
int tm_thrown_zombie = 0, tm_thrown_count = 0;
std::array<int, TM_MAX_SLOTS + 1> tm_thrown{};

namespace {

float H2() { return screen_h * 0.5f; }

// Kinds of the effect table this game spawns.
constexpr int KIND_ITEM_FLIGHT = 15100;   // + treat type
constexpr int KIND_THROW = 15300;

// Sounds.
constexpr int SND_FIRE = 141, SND_DELETE = 142, SND_SELECT = 143, SND_ATTACK = 145, SND_GROAN1 = 148,
              SND_GROAN2 = 149, SND_BREAK = 146;

// The slowing of a lurch: 0.2 a frame at width 1920, a little more on a narrower screen, where the
// zombies have less far to go.
float slow_down() { return 0.2f * (1.0f + (1920 - screen_w) * 0.0005208f); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Layout.

int tm_slots_total() { return std::clamp(tm_wish_max, 1, TM_MAX_SLOTS); }
float tm_source_y(int i) { return H2() - 42.0f * tm_item_types + 42 + 72 + 84.0f * (i - 1); }
float tm_slot_y(int j) { return H2() - 36.0f * tm_slots_total() + 108 + 72.0f * (j - 1); }
float tm_delete_y() { return tm_slot_y(tm_slots_total() + 1) + 2; }
float tm_lane_y(int k) { return H2() + 300.0f * k - 528; }
float tm_zombie_x(int z) { return screen_w - tmz_dist[z]; }
float tm_throw_x() { return TM_SLOT_X; }
float tm_throw_y() { return H2() + 72; }

// ---------------------------------------------------------------------------------------------
// The player's part.

int tm_player() { return current_player >= 0 && current_player <= 16 ? current_player : -1; }

bool tm_tutorial_done() {
    const int P = tm_player();
    return P < 0 || tm_flag[P] == 1;
}

void tm_set_tutorial_done() {
    const int P = tm_player();
    if (P >= 0) tm_flag[P] = 1;
}

// ---------------------------------------------------------------------------------------------
// Set-up.

void tm_prepare() {
    for (int z = 1; z <= TM_ZOMBIES; ++z) tm_remove_zombie(z);
    tm_slots.fill(0);
    tm_slot_count = 0;
    tm_lane_used.fill(0);
    tm_glow.fill(0);
    tm_frame = tm_active = tm_alive = tm_throw_busy = tm_target = 0;
    tm_peak_attack = tm_hammer_frames = 0;
    tm_thrown_zombie = tm_thrown_count = 0;
    tm_thrown.fill(0);
    tm_tutorial_reset();

    // The level's four numbers; a catalogue entry out of range plays as the nearest sensible one.
    const int L = std::clamp(current_level, 0, 200);
    const int total = level_tm_a[L], types = level_tm_b[L], lo = level_tm_c[L], hi = level_tm_d[L];
    tm_zombies_total = std::max(total, 0);
    tm_item_types = std::clamp(types, 1, TM_MAX_ITEMS);
    tm_wish_min = std::clamp(lo, 1, TM_MAX_SLOTS);
    tm_wish_max = std::clamp(hi, tm_wish_min, TM_MAX_SLOTS);
    if (tm_zombies_total != total || tm_item_types != types || tm_wish_min != lo || tm_wish_max != hi)
        Print("tm: level " + std::to_string(L) + " has zombies " + std::to_string(total) + ", treats " +
              std::to_string(types) + ", wishes " + std::to_string(lo) + ".." + std::to_string(hi) +
              "; playing " + std::to_string(tm_zombies_total) + ", " + std::to_string(tm_item_types) + ", " +
              std::to_string(tm_wish_min) + ".." + std::to_string(tm_wish_max));

    // A level left in the middle goes on with the zombies it had not served yet.
    const int P = tm_player();
    tm_spawned = 0;
    if (P >= 0 && savegame_active[P] > 0) tm_spawned = std::clamp(tm_value[P], 0, tm_zombies_total);
}

// ---------------------------------------------------------------------------------------------
// Zombies.

void tm_remove_zombie(int z) {
    if (z < 1 || z > TM_ZOMBIES) return;
    tmz_kind[z] = tmz_lane[z] = tmz_step_every[z] = tmz_clock[z] = tmz_wish_len[z] = 0;
    tmz_attack[z] = tmz_wobble[z] = tmz_break[z] = 0;
    tmz_dist[z] = tmz_y[z] = tmz_speed[z] = 0;
    tmz_wish[z].fill(0);
}

int tm_free_slot() {
    for (int z = 1; z <= TM_ZOMBIES; ++z)
        if (tmz_kind[z] == 0) return z;
    return 0;
}

int tm_spawn() {
    const int z = tm_free_slot();
    if (z == 0) return 0;
    int free_lanes[TM_LANES], n = 0;
    for (int k = 1; k <= TM_LANES; ++k)
        if (tm_lane_used[k] == 0) free_lanes[n++] = k;
    if (n == 0) return 0;
    const int lane = free_lanes[Rand(0, n - 1)];
    ++tm_lane_used[lane];
    tm_remove_zombie(z);
    tmz_kind[z] = Rand(1, TM_KINDS);
    tmz_lane[z] = lane;
    tmz_y[z] = tm_lane_y(lane);
    tmz_dist[z] = -100;
    tmz_speed[z] = 6;
    tmz_step_every[z] = Rand(40, 100);
    tmz_wish_len[z] = Rand(tm_wish_min, tm_wish_max);
    for (int j = 1; j <= tmz_wish_len[z]; ++j) tmz_wish[z][j] = Rand(1, tm_item_types);
    return z;
}

void tm_update_zombie(int z) {
    if (tmz_kind[z] == 0 || tm_active != 1) return;
    ++tmz_clock[z];
    const int x = static_cast<int>(tm_zombie_x(z));
    if (tmz_break[z] > 0) {
        // Through the wall: it walks on, and the level is lost soon after.
        tmz_speed[z] = 2;
        tmz_dist[z] += tmz_speed[z];
        ++tmz_break[z];
    } else if (tmz_attack[z] == 0) {
        const float s = slow_down();
        if (tmz_speed[z] > s) tmz_speed[z] -= s;
        if (tmz_step_every[z] > 0 && tmz_clock[z] % tmz_step_every[z] == 0) {
            // During the tutorial a zombie well inside the screen waits where it is.
            if (tm_tutorial_running() && tmz_dist[z] > 200) tmz_speed[z] = 0;
            else tmz_speed[z] = 6;
            const int r = Rand(1, 10);
            if (r == 1) playsound(SND_GROAN1, x);
            else if (r == 2) playsound(SND_GROAN2, x);
        }
        tmz_dist[z] += tmz_speed[z];
        if (tm_zombie_x(z) < TM_WALL_X + 100) {
            tmz_attack[z] = 1;
            tmz_wobble[z] = 40;
            playsound(SND_ATTACK, x);
        }
    } else {
        ++tmz_attack[z];
        tm_peak_attack = std::max(tm_peak_attack, tmz_attack[z]);
        ++tm_hammer_frames;
        if (tmz_wobble[z] > 0) --tmz_wobble[z];
        else if (Rand(1, 100) == 1) tmz_wobble[z] = Rand(30, 50);
        // It settles a hundred pixels before the wall and hammers there.
        tmz_speed[z] = (tm_zombie_x(z) - (TM_WALL_X + 100)) * 0.1f;
        tmz_dist[z] += tmz_speed[z];
        if (Rand(1, 100) == 1) playsound(SND_ATTACK, x);
        if (tmz_attack[z] >= TM_BREAK_AT) {
            tmz_break[z] = 1;
            tmz_speed[z] = 2;
            ++tmz_break[z];
            playsound(SND_BREAK, x);
        }
    }
    if (tmz_break[z] >= TM_LOST_AFTER && levelend == 0) {
        levelend = 1;
        levelresult = 2;
    }
}

int tm_zombies_to_go() { return std::max(tm_zombies_total - tm_spawned, 0) + tm_alive; }

// ---------------------------------------------------------------------------------------------
// The tray.

void tm_pick(int type) {
    if (type < 1 || type > tm_item_types || tm_slot_count >= tm_slots_total()) return;
    ++tm_slot_count;
    const float sx = TM_SOURCE_X, sy = tm_source_y(type);
    const float tx = TM_SLOT_X, ty = tm_slot_y(tm_slot_count);
    const int s = spawneffect(sx, sy, KIND_ITEM_FLIGHT + type, 0.1f * (tx - sx), 0.1f * (ty - sy));
    if (s > 0) {
        eff_target[s] = tm_slot_count;
        eff_tparam[s] = type;
    } else {
        tm_slots[tm_slot_count] = type;   // no room in the effect table: the treat is there at once
    }
    playsound(SND_SELECT, static_cast<int>(sx));
}

void tm_slot_receives(int slot, int type) {
    // A treat still flying when the tray was emptied lands in nothing.
    if (slot < 1 || slot > tm_slot_count || slot > TM_MAX_SLOTS) return;
    tm_slots[slot] = type;
}

void tm_clear_tray() {
    tm_slots.fill(0);
    tm_slot_count = 0;
    for (int s = 1; s <= EFF_SLOTS; ++s)
        if (eff_kind[s] >= KIND_ITEM_FLIGHT && eff_kind[s] < KIND_ITEM_FLIGHT + 100) eff_kind[s] = 0;
    playsound(SND_DELETE, static_cast<int>(TM_SLOT_X));
}

bool tm_wish_matches(int z) {
    if (z < 1 || z > TM_ZOMBIES || tmz_kind[z] == 0 || tmz_wish_len[z] != tm_slot_count) return false;
    for (int j = 1; j <= tm_slot_count; ++j)
        if (tm_slots[j] != tmz_wish[z][j]) return false;
    return true;
}

bool tm_throw_at(int z) {
    if (tm_throw_busy || !tm_wish_matches(z)) return false;
    tm_throw_busy = 1;
    tm_thrown_zombie = z;
    tm_thrown_count = tm_slot_count;
    tm_thrown = tm_slots;
    tm_slots.fill(0);
    tm_slot_count = 0;
    const int s = spawneffect(tm_throw_x(), tm_throw_y(), KIND_THROW, 0, 0);
    if (s > 0) eff_item[s] = z;
    playsound(SND_FIRE, static_cast<int>(tm_throw_x()));
    if (s <= 0) {
        // No room for the throw in the effect table: it lands at once.
        if (effect_hooks.givegold) effect_hooks.givegold(coins_tmserve, tm_zombie_x(z), tmz_y[z], 3);
        tm_throw_lands(z);
    }
    return true;
}

void tm_throw_lands(int z) {
    tm_throw_busy = 0;
    tm_thrown_zombie = tm_thrown_count = 0;
    if (z < 1 || z > TM_ZOMBIES || tmz_kind[z] == 0) return;
    const int lane = tmz_lane[z];
    if (lane >= 1 && lane <= TM_LANES) tm_lane_used[lane] = std::max(tm_lane_used[lane] - 1, 0);
    if (z == tm_tut_zombie) {
        tm_tut_zombie = 0;
        tm_tut_thrown = 1;
    }
    tm_remove_zombie(z);
}

// ---------------------------------------------------------------------------------------------
// One frame.

namespace {

// The zombie the tray would serve if the player clicked now: the nearest within reach.
int find_target() {
    if (tm_active != 1 || tm_throw_busy || levelend != 0) return 0;
    int best = 0;
    float best_d = TM_SERVE_REACH;
    for (int z = 1; z <= TM_ZOMBIES; ++z) {
        if (tmz_kind[z] == 0) continue;
        const float d = std::hypot(mouse_x - tm_zombie_x(z), mouse_y - tmz_y[z]);
        if (d < best_d && tm_wish_matches(z)) {
            best = z;
            best_d = d;
        }
    }
    return best;
}

}  // namespace

void tm_play() {
    ++tm_frame;
    tm_active = tm_frame >= TM_START_FRAME && popup_state == 0 ? 1 : 0;
    const bool input = tm_active == 1 && levelend == 0;
    tm_draw_lanes();

    // The shelf.
    for (int i = 1; i <= tm_item_types; ++i) {
        const float y = tm_source_y(i);
        const bool hovered = tm_active == 1 && mouse_x > 28 && mouse_x < 172 && std::fabs(mouse_y - y) < 36;
        tm_glow[i] = std::clamp(tm_glow[i] + (hovered ? 1 : -1), 0, 5);
        tm_draw_source(i, 0.2f * tm_glow[i]);
        if (hovered && input && mouse_hit1 == 1 && tm_slot_count < tm_slots_total()) {
            mouse_hit1 = 0;
            tm_pick(i);
        }
    }

    // The tray and its delete button.
    for (int j = 1; j <= tm_slots_total(); ++j) tm_draw_slot(j);
    if (tm_delete_button() && input) tm_clear_tray();

    // The zombies, then new ones while there is room.
    tm_target = find_target();
    if (tm_target > 0 && input && mouse_hit1 == 1) {
        mouse_hit1 = 0;
        tm_throw_at(tm_target);
        tm_target = 0;
    }
    tm_alive = 0;
    for (int z = 1; z <= TM_ZOMBIES; ++z) {
        if (tmz_kind[z] == 0) continue;
        tm_update_zombie(z);
        ++tm_alive;
    }
    // Drawn from the top lane down, so that a lower zombie stands in front.
    for (int k = 1; k <= TM_LANES + 1; ++k)
        for (int z = 1; z <= TM_ZOMBIES; ++z) {
            if (tmz_kind[z] == 0) continue;
            const int lane = tmz_lane[z] >= 1 && tmz_lane[z] <= TM_LANES ? tmz_lane[z] : TM_LANES + 1;
            if (lane != k) continue;
            float sx = 0, sy = 0, pulse = 1;
            if (tmz_attack[z] > 0) {
                const float w = static_cast<float>(tmz_wobble[z]);
                sx = fx_sin(50 * w) * 0.1f * w;
                sy = fx_cos(50 * w) * 0.1f * w * 0.5f;
                pulse = 0.5f + 0.5f * fx_cos(10.0f * tmz_attack[z]);
            }
            tm_draw_zombie(z, sx, sy, pulse);
        }
    if (tm_tutorial_done() && tm_alive < TM_MAX_ALIVE && tm_spawned < tm_zombies_total) {
        if (tm_spawn() > 0) {
            ++tm_spawned;
            ++tm_alive;
        }
    }

    // The wall, the wishes over it (a zombie hammering at the wall must still show what it wants),
    // and the tutorial.
    tm_draw_wall(tm_tutorial_wall_pulse());
    for (int z = 1; z <= TM_ZOMBIES; ++z)
        if (tmz_kind[z] != 0) tm_draw_wish(z, z == tm_target);
    tm_tutorial_frame();

    if (tm_spawned >= tm_zombies_total && tm_alive == 0 && levelend == 0 && tm_tutorial_done()) {
        levelend = 1;
        levelresult = 1;
    }
}
