// The built-in player at the tile puzzle, through the pointer: first it turns every tile upright
// (a right click per quarter turn), then it lifts each tile that is not home and drops it on the
// tile lying in its place, so that it lands home and locks. It waits while tiles move.
#include <cmath>

#include "app/autoplay.h"
#include "app/state.h"
#include "game/level.h"
#include "tilepuzzle/puzzle.h"
#include "ui/ui.h"

namespace {

constexpr int kGap = 12;   // frames between two clicks
int wait = 0;

int quarter_turns_from_upright(int k) {
    const int a = static_cast<int>(std::lround(tp_angle[k])) % 360;
    return ((a + 360) % 360) / 90;
}

bool home(int k) {
    return std::fabs(tp_x[k] - tp_home_x[k]) <= 2.5f && std::fabs(tp_y[k] - tp_home_y[k]) <= 2.5f;
}

// The tile lying in tile k's place.
int occupant(int k) {
    for (int j = 1; j <= tp_tiles; ++j)
        if (std::fabs(tp_x[j] - tp_home_x[k]) <= 2.5f && std::fabs(tp_y[j] - tp_home_y[k]) <= 2.5f) return j;
    return 0;
}

void click_tile(int k, bool right) {
    const int x = static_cast<int>(tp_screen_x(k)), y = static_cast<int>(tp_screen_y(k));
    if (right) autoplay_right_click(x, y);
    else autoplay_click(x, y);
    wait = kGap;
}

}  // namespace

void tp_autoplay() {
    if (levelframe <= 1) wait = 0;
    if (!tp_input || popup_state != 0) return;
    if (wait > 0) {
        --wait;
        return;
    }
    // A swap under way: wait until both tiles lie still.
    if (tp_selected_count == 2) return;
    if (tp_selected_count == 1) {
        const int k = tp_selected_first;
        if (tp_lift_state[k] != 0 && tp_scale[k] < 1.1f) return;
        const int there = occupant(k);
        if (there > 0 && there != k && tp_resting(there) && tp_locked[there] == 0) click_tile(there, false);
        else click_tile(k, false);   // nothing to swap with yet: put it down
        return;
    }
    // Every tile upright first.
    for (int k = 1; k <= tp_tiles; ++k)
        if (tp_locked[k] == 0 && tp_resting(k) && quarter_turns_from_upright(k) != 0) {
            click_tile(k, true);
            return;
        }
    for (int k = 1; k <= tp_tiles; ++k)
        if (tp_locked[k] == 0 && !tp_resting(k)) return;   // turns still running
    // Then home, one tile at a time.
    for (int k = 1; k <= tp_tiles; ++k)
        if (tp_locked[k] == 0 && !home(k)) {
            const int there = occupant(k);
            if (there > 0 && tp_resting(there) && tp_locked[there] == 0) click_tile(k, false);
            return;
        }
}
