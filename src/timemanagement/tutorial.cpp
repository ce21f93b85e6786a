// The tutorial of a player's first zombie feast: one zombie wishing for three treats, the tray,
// the throw, the coins, the wall and the counter, each explained where it is on the screen. It
// runs once per player; the continue button ends it at any time.
#include <algorithm>
#include <cmath>
#include <string>

#include "app/state.h"
#include "effects/fxmath.h"
#include "game/level.h"
#include "text/text.h"
#include "timemanagement/board.h"
#include "ui/ui.h"

int tm_tut_frame = 0, tm_tut_step = 0, tm_tut_step_frame = 0, tm_tut_fade = 0, tm_tut_zombie = 0, tm_tut_thrown = 0;

namespace {

constexpr int STEP_FRAMES = 300;   // the wall and the counter are shown this long
constexpr int FADE_FRAMES = 20;

// The tutorial zombie's wish: treats 2, 1, 3, as far as the level has treats and tray places.
int tutorial_wish(std::array<int, TM_MAX_SLOTS + 1>& wish) {
    int n = 0;
    for (int t : {2, 1, 3})
        if (t <= tm_item_types && n < tm_slots_total()) wish[++n] = t;
    return n;
}

void enter_zombie() {
    const int z = tm_free_slot();
    if (z == 0) return;
    tm_remove_zombie(z);
    tmz_kind[z] = 1;
    tmz_lane[z] = 2;
    ++tm_lane_used[2];
    tmz_y[z] = tm_lane_y(2);
    tmz_dist[z] = -100;
    tmz_speed[z] = 6;
    tmz_step_every[z] = 100;
    tmz_wish_len[z] = tutorial_wish(tmz_wish[z]);
    tm_tut_zombie = z;
}

void finish() {
    if (tm_tut_fade == 0) tm_tut_fade = 1;
}

float text_alpha() {
    const float in = std::min(tm_tut_frame / 50.0f, 1.0f);
    const float out = tm_tut_fade > 0 ? std::max(1.0f - tm_tut_fade / static_cast<float>(FADE_FRAMES), 0.0f) : 1.0f;
    return in * out;
}

void say(int entry, float x, float y, int width) {
    drawtextwrapped(menutxt(2, entry), x, y, width, 46, ALIGN_CENTRE, 9);
}

// The middle of the screen, or, where the screen is too narrow, the middle of what lies right of
// the wall: a text there never runs over the stones.
float centre_x(int width) { return std::max(screen_w * 0.5f, TM_WALL_X + 80 + width * 0.5f); }

float bob() { return 20.0f * fx_sin(5.0f * tm_tut_frame); }

bool tray_holds_wish() { return tm_tut_zombie > 0 && tm_wish_matches(tm_tut_zombie); }

void draw(float a) {
    const float keep = GetAlpha();
    SetAlpha(keep * a);
    const float H2 = screen_h * 0.5f;
    say(1, centre_x(800), 150, 800);
    if (tm_tut_step == 1 && !tm_tut_thrown && tm_tut_zombie > 0) {
        const int z = tm_tut_zombie;
        const float zx = tm_zombie_x(z), zy = tmz_y[z];
        if (tray_holds_wish()) {
            say(4, zx, zy + 200, 520);
        } else {
            // Which treat goes first: the numbers at the shelf, the arrows at the shelf and the bin.
            const float top = tm_source_y(1);
            say(2, 780, top - 40, 560);
            say(3, 780, tm_delete_y() + 10, 560);
            for (int k = 1; k <= tmz_wish_len[z]; ++k)
                drawtext(std::to_string(k) + ".", TM_SOURCE_X + 62, tm_source_y(tmz_wish[z][k]) - 30, ALIGN_CENTRE, 9);
            tm_draw_arrow(TM_SOURCE_X, top - 100 + bob(), 90);
            tm_draw_arrow(TM_SLOT_X + 130 + bob(), tm_delete_y(), 180);
        }
        // Under the zombie's wish: the order in which its treats are wanted.
        const int n = tmz_wish_len[z];
        for (int k = 1; k <= n; ++k)
            drawtext(std::to_string(k), zx - 30.0f * n - 30 + 60.0f * k, zy + 150, ALIGN_CENTRE, 9);
    } else if (tm_tut_step == 2) {
        say(5, centre_x(700), H2, 700);
    } else if (tm_tut_step == 3) {
        say(6, TM_WALL_X + 420, H2 - 160, 560);
        tm_draw_arrow(TM_WALL_X + 110 + bob(), H2 - 160, 180);
    } else if (tm_tut_step == 4) {
        say(7, centre_x(700), H2, 700);
        // From below right, clear of the wall under the counter.
        tm_draw_arrow(TM_COUNTER_X + 250 + 0.7f * bob(), 115 + 0.7f * bob(), 225);
    }
    SetAlpha(keep);
}

}  // namespace

void tm_tutorial_reset() {
    tm_tut_frame = tm_tut_step = tm_tut_step_frame = tm_tut_fade = tm_tut_zombie = tm_tut_thrown = 0;
}

bool tm_tutorial_running() { return !tm_tutorial_done() && tm_tut_frame > 0; }

void tm_tutorial_step(int step) {
    if (!tm_tutorial_running() || tm_tut_fade > 0) return;
    // The steps only go forward: the throw opens the coins' step, the coins (picked up or gone)
    // the wall's.
    if (step == tm_tut_step + 1 && (step == 2 || step == 3)) {
        tm_tut_step = step;
        tm_tut_step_frame = 0;
    }
}

float tm_tutorial_button_x() { return centre_x(800); }

float tm_tutorial_wall_pulse() {
    if (!tm_tutorial_running() || tm_tut_step != 3) return 0;
    return 0.5f + 0.5f * fx_sin(6.0f * tm_tut_step_frame);
}

void tm_tutorial_frame() {
    if (tm_tutorial_done()) return;
    if (tm_tut_frame == 0) {
        if (tm_frame <= 49) return;
        for (int z = 1; z <= TM_ZOMBIES; ++z) tm_remove_zombie(z);
        tm_lane_used.fill(0);
        tm_tut_frame = 1;
    }
    if (popup_state == 0) {
        ++tm_tut_frame;
        ++tm_tut_step_frame;
    }
    if (tm_tut_frame == 100 && tm_tut_step == 0) {
        tm_tut_step = 1;
        tm_tut_step_frame = 0;
        enter_zombie();
    }
    if (tm_tut_step == 3 && tm_tut_step_frame >= STEP_FRAMES) {
        tm_tut_step = 4;
        tm_tut_step_frame = 0;
    }
    if (tm_tut_step == 4 && tm_tut_step_frame >= STEP_FRAMES) finish();

    const float a = text_alpha();
    draw(a);
    if (tm_tut_step >= 1 && tm_tut_fade == 0) {
        const float keep = GetAlpha();
        SetAlpha(keep * a);
        if (button(static_cast<int>(tm_tutorial_button_x()), 300, 3, 1, menutxt(2, 8)) == 3 && levelend == 0) finish();
        SetAlpha(keep);
    }
    if (tm_tut_fade > 0 && popup_state == 0 && ++tm_tut_fade > FADE_FRAMES) {
        tm_set_tutorial_done();
        tm_tut_fade = 0;
    }
}
