// Special cards taken from the layout: breakers free their obstacles, gold cards pay, wild cards
// go to the player's stock and power-up cards fly to the stable.
#include "app/state.h"
#include "audio/audio.h"
#include "effects/effects.h"
#include "game/level.h"
#include "profiles/profiles.h"
#include "solitaire/solitaire.h"
#include "solitaire/table.h"

namespace {

// Frees every card with the given blocker (or turns it into another) with its breaking effect.
void unblock(int P, int from, int to, void (*fx)(float, float, float)) {
    for (int i = 1; i <= card_count; ++i) {
        if (card_value[P][i] <= 0 || card_blocker[P][i] != from) continue;
        const float x = static_cast<float>(card_x[P][i] + xoff1440), y = static_cast<float>(card_y[P][i]);
        fx(x, y, static_cast<float>(card_angle[P][i]));
        card_blocker[P][i] = to;
        if (to == 0) {
            card_active[P][i] = 1;
            card_open[P][i] = 0;
        }
    }
}

}  // namespace

void specialcard(int card, int byplayer) {
    const int P = table_player();
    if (P < 0 || !table_card_ok(card)) return;
    const int v = card_value[P][card];
    const int x = card_x[P][card] + xoff1440, y = card_y[P][card];
    if (v >= 1024 && v <= 1030) {
        // A power-up card flies to the stable like a plain card and rules it when it lands; what
        // it does there is the power-up's own business.
        card_fly[P][card] = 1;
        card_x[P][card] = card_homex[P][card];
        card_y[P][card] = card_homey[P][card];
        stable_code[P] = stable_rank[P] = v;
        switch (v) {
            case 1024: baseball_on = 1; break;
            case 1025: shotgun_on = 1; shots_fired = 0; break;
            case 1026: bowling_on = 1; break;
            case 1030: if (joker_on == 0) joker_on = 1; break;
            default: break;
        }
        return;
    }
    if (v >= 126 && v <= 133) {
        sparkleburst(x, y, 1);
        wildflight_start(v - 124, x, y, card_angle[P][card]);
        playsound(17, x);
    } else if (v == 201) {
        spawneffect(static_cast<float>(x), static_cast<float>(y), 11091, 0, 0);
        playsound(63, x);
        unblock(P, 200, 0, breakice);
    } else if (v == 301) {
        unblock(P, 300, 0, breakclouds);
        spawneffect(static_cast<float>(x), static_cast<float>(y), 11093, 0, 0);
        playsound(67, x);
    } else if (v == 401) {
        unblock(P, 400, 0, breakstone);
        unblock(P, 410, 400, breakstone_top);
        spawneffect(static_cast<float>(x), static_cast<float>(y), 11101, 0, 0);
        playsound(64, x);
    } else if (v == 501 || v == 502) {
        givegold(v == 501 ? gold_fifty : gold_hundred, static_cast<float>(x), static_cast<float>(y), 1);
    } else {
        return;   // nothing this game knows
    }
    if (byplayer == 1) {
        ++streak;
        givegold(gold_special, static_cast<float>(x), static_cast<float>(y), 1);
        glowcloud(card_homex[P][card] + xoff1440, card_homey[P][card], 4);
        card_value[P][card] = 0;
        card_x[P][card] = -1;
    }
}
