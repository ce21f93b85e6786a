// The built-in player at the zombie feast. It plays through the pointer at a casual player's pace:
// it takes a moment to see a new zombie, and it clicks no faster than a person does. It works for
// the zombie nearest the wall: treat after treat onto the tray, then a click on the zombie; a tray
// that went wrong is emptied. Between orders it picks up the coins; in the tutorial it reads on
// with the continue button once the coins are done.
#include <algorithm>
#include <cmath>

#include "app/autoplay.h"
#include "app/state.h"
#include "effects/effects.h"
#include "game/level.h"
#include "timemanagement/board.h"
#include "ui/ui.h"

// The pace, in frames (50 a second): a casual player's reaction to a zombie that walks in, and
// the time between two clicks.
int tm_autoplay_react = 30;
int tm_autoplay_gap = 25;

namespace {

int wait = 0;        // frames until the next click
int working_for = 0; // the zombie the tray is being filled for

void click(float x, float y) {
    autoplay_click(static_cast<int>(x), static_cast<int>(y));
    wait = tm_autoplay_gap;
}

// A zombie it can work for: on the screen, and not the one the order in the air is for.
bool on_screen(int z) {
    return tmz_kind[z] != 0 && tm_zombie_x(z) < screen_w - 40 && !(tm_throw_busy && z == tm_thrown_zombie);
}

// The zombie nearest the wall.
int most_urgent() {
    int best = 0;
    for (int z = 1; z <= TM_ZOMBIES; ++z)
        if (on_screen(z) && (best == 0 || tm_zombie_x(z) < tm_zombie_x(best))) best = z;
    return best;
}

// A coin lying or bouncing on the screen: where it will be when the click is seen.
bool coin(float& x, float& y) {
    for (int s = 1; s <= EFF_SLOTS; ++s) {
        if (eff_kind[s] < 42000 || eff_kind[s] > 42199 || eff_age[s] > 190) continue;
        x = eff_x[s] + 2 * eff_vx[s];
        y = eff_y[s] + 2 * eff_vy[s];
        if (x > 0 && x < screen_w && y > 0 && y < screen_h) return true;
    }
    return false;
}

// Whether the tray holds the first treats of a zombie's wish (all of them landed).
bool tray_starts_wish(int z) {
    if (tm_slot_count > tmz_wish_len[z]) return false;
    for (int j = 1; j <= tm_slot_count; ++j)
        if (tm_slots[j] != tmz_wish[z][j]) return false;
    return true;
}

}  // namespace

void tm_autoplay() {
    if (levelframe <= 1) {
        wait = tm_autoplay_react;
        working_for = 0;
    }
    if (popup_state != 0 || paused != -1 || levelend != 0 || tm_active != 1) return;
    if (wait > 0) {
        --wait;
        return;
    }
    // The tutorial: once the coins are explained, on with the game.
    if (tm_tutorial_running() && tm_tut_step >= 3 && tm_tut_fade == 0) {
        click(tm_tutorial_button_x(), 300);
        return;
    }
    // Treats still flying to the tray: wait until they are on it.
    for (int j = 1; j <= tm_slot_count; ++j)
        if (tm_slots[j] == 0) return;

    // The zombie nearest the wall, unless the tray is half-way to another's wish and the nearest
    // is not hammering yet: a person finishes the order in hand first.
    int z = most_urgent();
    if (z != working_for && working_for > 0 && on_screen(working_for) && tm_slot_count > 0 &&
        tray_starts_wish(working_for) && (z == 0 || tmz_attack[z] == 0))
        z = working_for;
    if (z != working_for) {
        working_for = z;
        if (z > 0) {
            wait = tm_autoplay_react;
            return;
        }
    }
    // Any zombie the tray already serves is served, while no throw flies.
    if (!tm_throw_busy) {
        for (int k = 1; k <= TM_ZOMBIES; ++k)
            if (on_screen(k) && tm_wish_matches(k)) {
                click(tm_zombie_x(k), tmz_y[k]);
                return;
            }
    }
    float cx = 0, cy = 0;
    const bool pressed = z > 0 && (tmz_attack[z] > 0 || tm_zombie_x(z) < 900);
    if (z == 0 || (tm_wish_matches(z) && tm_throw_busy) || !pressed) {
        if (coin(cx, cy)) {
            click(cx, cy);
            return;
        }
    }
    if (z == 0 || tm_wish_matches(z)) return;
    if (!tray_starts_wish(z)) {
        click(TM_SLOT_X, tm_delete_y());
        return;
    }
    const int next = tmz_wish[z][tm_slot_count + 1];
    click(TM_SOURCE_X, tm_source_y(next));
}
