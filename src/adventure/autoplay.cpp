// The built-in player in the rooms, through the pointer as a player would: it closes the room's
// help, waits for the introduction, and then follows the room's way through one click at a time,
// at a calm pace, waiting for each thing to finish moving. On the way it tries two things that
// cannot work yet, so that the answers to wrong clicks are played too.
#include "adventure/room.h"
#include "app/autoplay.h"
#include "app/state.h"
#include "ui/ui.h"

namespace {

constexpr int kGap = 30;   // frames between two clicks
int wait = 0;

struct Aim {
    int x = 0, y = 0;
    bool ok = false;
};
Aim at(int x, int y) { return {x, y, true}; }
const Aim kNone{};

Aim study() {
    const int W2 = screen_cx;
    if (adv_wrong_clicks < 1) return at(W2 - 214, 600);   // the front door: locked
    if (r1_scissors == 0) return at(W2 + 130, 885);
    for (int i = 1; i <= 3; ++i)
        if (r1_ivy[i] == 0) return r1_ivy[i - 1] > 19 ? at(W2 - 560, 610) : kNone;
    if (adv_wrong_clicks < 2) return at(W2 + 345, 460);   // the owl's eye, with nothing to put in
    if (r_pearl_taken == 0) return at(W2 - 690, 826);
    if (r_pearl_mounted == 0) return r_pearl_taken >= 20 ? at(W2 + 345, 460) : kNone;
    if (r1_key == 0) return r1_drawer >= 40 ? at(study_drawer_x() + 40, 792) : kNone;
    if (r1_sidedoor == 0) return r1_key >= 20 ? at(W2 - 557, 612) : kNone;
    if (r1_map == 0 && r1_sidedoor >= 20) return at(W2 + 20, 590);
    return kNone;
}

Aim hall() {
    const int W2 = screen_cx;
    if (adv_wrong_clicks < 1) return at(hall_lamp_x(1) + 100, hall_lamp_y(1) + 100);   // no fire in hand
    if (adv_wrong_clicks < 2) return at(hall_button_x(1) + 22, HALL_BUTTON_Y + 17);     // out of reach
    for (int i = 1; i <= 3; ++i)
        if (r2_stickfound[i] == 0) return at(hall_stick_x(i) + 14, hall_stick_y(i) + 14);
    if (r2_stickinhand == 0) {
        for (int i = 1; i <= 3; ++i)
            if (r2_stickfound[i] >= 20 && r2_stickpicked[i] == 0) return at(30 + 30 * i + 10, screen_h - 200 + 50);
    } else if (r2_stickpicked[r2_stickinhand] >= 20) {
        for (int i = 1; i <= 3; ++i)
            if (r2_lamplit[i] == 0) return at(hall_lamp_x(i) + 100, hall_lamp_y(i) + 100);
    }
    if (r2_ramp < 100) return kNone;
    for (int i = 1; i <= 2; ++i)
        if (r2_button[i] == 0) return at(hall_button_x(i) + 22, HALL_BUTTON_Y + 17);
    if (r_pearl_taken == 0) return r2_door > 19 ? at(W2 + 2, 623) : kNone;
    if (r_pearl_mounted == 0) return r_pearl_taken >= 20 ? at(W2 - 5, 115) : kNone;
    return kNone;
}

Aim kitchen() {
    const int W2 = screen_cx;
    const Aim cauldron = at(W2 + 38, 695);
    if (adv_wrong_clicks < 1) return cauldron;   // nothing in it yet
    if (adv_wrong_clicks < 2) return at(kitchen_flower_x(4) + 55, kitchen_flower_y(4) + 45);   // no water to brew in
    if (r3_bird == 0) return at(W2 - 395, 540);
    if (r3_match == 0) return r3_bird > 30 ? at(W2 - 400, 553) : kNone;
    if (r3_fire == 0) return r3_match_time >= 20 ? at(W2 + 40, 800) : kNone;
    if (r3_bucket == 0) return at(W2 + 556, 852);
    if (r3_filled == 0 && r3_water == 0) {
        int x = 0, y = 0;
        return r3_bucket >= 20 && kitchen_river_point(x, y) ? at(x, y) : kNone;
    }
    if (r3_water == 0) return r3_filled >= 20 ? cauldron : kNone;
    if (r3_water < 20 || r3_fire <= 19) return kNone;
    if (r3_inhand != 0) return r3_flower[r3_inhand] >= 20 ? cauldron : kNone;
    // Flowers 1 and 5 brew the same colour: both go in before the other two colours.
    for (int i : {1, 5, 2, 3})
        if (r3_flower[i] == 0) return at(kitchen_flower_x(i) + 55, kitchen_flower_y(i) + 45);
    return kNone;
}

}  // namespace

void adv_autoplay() {
    if (adv_frames <= 1) wait = 0;
    // The room's help opens at the start: read, and closed.
    if (popup_id == POPUP_ROOM_HELP && popup_state >= 16 && popup_phase == 1) {
        autoplay_click(screen_cx, screen_cy + 380);
        return;
    }
    if (popup_state != 0 || adv_input != 1 || adv_win > 0) return;
    if (wait > 0) {
        --wait;
        return;
    }
    const Aim a = adv_room == 2 ? hall() : adv_room == 3 ? kitchen() : study();
    if (!a.ok) return;
    autoplay_click(a.x, a.y);
    wait = kGap;
}
