// The solitaire as a level type: its routines for the level screen, its part of the win panel,
// the state names scripts may read, and its built-in player.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "app/state.h"
#include "effects/effects.h"
#include "game/level.h"
#include "app/autoplay.h"
#include "app/registry.h"
#include "levels/levels.h"
#include "profiles/profiles.h"
#include "solitaire/solitaire.h"
#include "solitaire/table.h"
#include "text/text.h"
#include "ui/ui.h"

void solitaire_readprices() {
    gold_extra = priceval(1, 15);
    gold_pile = priceval(1, 16);
    gold_card = priceval(1, 17);
    gold_fifty = priceval(1, 18);
    gold_hundred = priceval(1, 19);
    gold_special = priceval(1, 20);
}

void solitaire_prepare() {
    solitaire_readprices();
    preparelevel_solitaire();
}

void solitaire_save_interrupted() {
    const int P = table_player();
    if (P < 0 || gamestat != 2) return;
    savegame_active[P] = 1;
    saved_level_gold[P] = level_gold;
    saved_level_points[P] = 0;   // no rule of the solitaire awards level points
}

float streak_multiplier(int best) {
    if (best < 5) return 1.0f;
    return std::min(1.0f + 0.25f * static_cast<float>(best - 4), 3.0f);
}

namespace {

int win_best_streak = 0;   // the best streak of the won level, as the win began

std::string multiplier_text(float m) {
    char buf[16];
    if (std::fabs(m * 2 - std::round(m * 2)) < 0.001f) std::snprintf(buf, sizeof buf, "%.1f", m);
    else std::snprintf(buf, sizeof buf, "%.2f", m);
    return buf;
}

void win_begins() {
    const int P = current_player;
    win_best_streak = P >= 1 && P <= 15 ? best_streak[P] : 0;
}

// The win panel's rows: the gold times the streak's multiplier, and the stars' label.
void win_rows(const WinRows& w) {
    gold_multiplier = streak_multiplier(win_best_streak);
    drawtext(std::to_string(w.gold) + " " + gametxt(8, 2) + " x " + multiplier_text(gold_multiplier), w.row1_x - 420,
             w.row1_y, ALIGN_LEFT, 8);
    drawtext("= " + std::to_string(static_cast<int>(w.gold * gold_multiplier)) + " " + gametxt(8, 2), w.row1_x + 420,
             w.row1_y, ALIGN_RIGHT, 8);
    drawtext(gametxt(8, 3) + ":", w.row2_x - 420, w.row2_y, ALIGN_LEFT, 8);
}

// The power-ups that follow the pointer are put away when the level ends.
void end_frame() { baseball_on = shotgun_on = bowling_on = joker_on = 0; }

}  // namespace

// The level's name as it starts: at the bottom left, clear of the cards and of the talon's counter.
TitleSpot solitaire_title_spot() {
    const int counter_left = talon_counter_x(table_player()) - 40;
    return TitleSpot{40.0f, 905.0f, ALIGN_LEFT, std::clamp(counter_left - 40 - 30, 200, 640)};
}

void solitaire_register() {
    LevelTypeRoutines r;
    r.load = solitaire_load;
    r.release = solitaire_release;
    r.prepare = solitaire_prepare;
    r.play = playsolitaire;
    r.overlay = solitaireui;
    r.after_effects = undooverlay;
    r.clear_labels = clearsigns;
    r.save_interrupted = solitaire_save_interrupted;
    r.end_frame = end_frame;
    r.music = "ingame";
    r.music_by_level = true;
    r.help_popup = POPUP_CARD_HELP;
    r.shop_before = true;
    r.title_spot = solitaire_title_spot;
    r.win_skip_to = 350;
    r.win_dim_from = 350;
    r.win_begins = win_begins;
    r.win_rows = win_rows;
    r.win_stars_at = WinStars::AfterLabel;
    r.three_stars_add_undo = true;
    register_level_type(LEVEL_SOLITAIRE, r);
    solitaire_register_popups();
    effect_hooks.givegold = givegold;
}

void solitaire_register_state() {
    registry_int("gamestat", &gamestat);
    registry_int("streak", &streak);
    registry_int("cards_on_table", &cards_on_table);
    registry_int("cards_counted", &cards_counted);
    registry_table("cardbar_star", &cardbar_star[0][0], 17, 5);
    registry_table("cardbar_star_x", cardbar_star_x.data(), 4);
    registry_int("any_playable", &any_playable);
    registry_int("undo_anim", &undo_anim);
    registry_int("deal_timer", &deal_timer);
    registry_int("stuck_frames", &stuck_frames);
    registry_int("gold_card", &gold_card);
    registry_int("gold_pile", &gold_pile);
    registry_int("cardbar_fill", &cardbar_fill);
    registry_int("combobar_fill", &combobar_fill);
    registry_int("combo_record_t", &combo_record_t);
    registry_int("combo_pass_t", &combo_pass_t);
    registry_int("combo_pass_n", &combo_pass_n);
    for (const auto& [n, v] : {std::pair<const char*, int*>{"baseball_on", &baseball_on}, {"shotgun_on", &shotgun_on},
                               {"shots_fired", &shots_fired}, {"bowling_on", &bowling_on}, {"joker_on", &joker_on},
                               {"wildflight_on", &wildflight_on}, {"wildflight_c", &wildflight_c},
                               {"wildflight_n", &wildflight_n}, {"wildbar_flight_on", &wildbar_flight_on},
                               {"wildbar_selected", &wildbar_selected}})
        registry_int(n, v);
    registry_float("wcbar_y", &wcbar_y);
    registry_float("exbar_y", &exbar_y);
    registry_table("extra_fly", extra_fly.data(), 4);
    registry_table("card_shake", &card_shake[0][0], 17, 53);
    static const std::pair<const char*, SlotInts*> scalars[] = {
        {"talon_count", &talon_count}, {"stable_code", &stable_code}, {"stable_rank", &stable_rank},
        {"stable_show", &stable_show}, {"history_count", &history_count}, {"talon_anim", &talon_anim},
        {"layout_cards", &layout_cards}, {"pile_count", &pile_count}, {"firstdraw", &firstdraw},
        {"undo_used", &undo_used}, {"wildcard_used", &wildcard_used}, {"deck_cards", &deck_cards},
    };
    for (const auto& [n, t] : scalars) registry_current(n, t);
    // Card and pile fields by player slot and index: card_value[1][7].
    static const std::pair<const char*, PerSlot<53>*> cards[] = {
        {"card_value", &card_value}, {"card_suit", &card_suit}, {"card_open", &card_open}, {"card_free", &card_free},
        {"card_active", &card_active}, {"card_blocker", &card_blocker}, {"card_x", &card_x}, {"card_y", &card_y},
        {"card_homex", &card_homex}, {"card_homey", &card_homey}, {"card_pile", &card_pile},
        {"card_depth", &card_depth}, {"card_fly", &card_fly}, {"card_dealt", &card_dealt},
        {"card_sticker", &card_sticker}, {"talon_card", &talon_card}, {"used_cards", &used_cards},
    };
    for (const auto& [n, t] : cards) registry_table(n, &(*t)[0][0], 17, 53);
    registry_table("pile_cards", &pile_cards[0][0], 17, 201);
    registry_table("card_playable", card_playable.data(), 53);
}

// ---------------------------------------------------------------------------------------------
// The built-in player: it waits until the table waits for the player, then clicks through the
// pointer as a person would. A card that uncovers a face-down card is worth more than one that
// does not; with nothing to play it draws from the talon, and when stuck it ends the level.

namespace {

// How many face-down cards playing card i would leave without a cover.
int uncovers(int P, int i) {
    int n = 0;
    for (std::uint64_t m = table_overlaps(i); m; m &= m - 1) {
        const int k = std::countr_zero(m);
        if (!table_on_table(P, k) || card_active[P][k] != 0 || card_depth[P][k] >= card_depth[P][i]) continue;
        bool other = false;
        for (std::uint64_t c = table_overlaps(k); c && !other; c &= c - 1) {
            const int j = std::countr_zero(c);
            other = j != i && table_on_table(P, j) && card_depth[P][j] > card_depth[P][k];
        }
        if (!other) ++n;
    }
    return n;
}

// The free card among those `ok` accepts whose play uncovers the most face-down cards.
template <typename Ok>
int best_card(int P, Ok ok) {
    int best = 0, best_score = -1;
    for (int i = 1; i <= card_count; ++i) {
        if (!table_on_table(P, i) || card_free[P][i] != 1 || !ok(i)) continue;
        const int score = uncovers(P, i);
        if (score > best_score) {
            best = i;
            best_score = score;
        }
    }
    return best;
}

// A free card of the pile with the most cards left, checked to be the one the ball would take.
int fullest_pile_card(int P) {
    int best = 0, most = 0;
    for (int i = 1; i <= card_count; ++i) {
        if (!table_on_table(P, i) || card_free[P][i] != 1) continue;
        const int pile = card_pile[P][i];
        int n = 0;
        for (int k = 1; k <= card_count; ++k) n += table_on_table(P, k) && card_pile[P][k] == pile;
        if (n <= most) continue;
        // The ball takes the pile of the last free card under the pointer: make sure no later
        // free card of another pile lies under the same point.
        bool clear = true;
        for (int k = i + 1; k <= card_count && clear; ++k)
            clear = !(table_on_table(P, k) && card_free[P][k] == 1 && card_pile[P][k] != pile &&
                      pointoncard(card_homex[P][k] + xoff1440, card_homey[P][k], card_angle[P][k],
                                  card_homex[P][i] + xoff1440, card_homey[P][i]));
        if (!clear) continue;
        best = i;
        most = n;
    }
    return best;
}

// A point on held wild card n that selects n and no higher card of the fan.
bool wild_point(int P, int n, int& px, int& py) {
    int x, y, a;
    wildcard_arc(n, x, y, a);
    for (int dy : {-60, -30, 0}) {
        for (int dx : {0, -20, -40, -55}) {
            const int qx = x + dx, qy = y + dy;
            if (qy >= screen_h - 2 || !pointoncard(x, y, a, qx, qy)) continue;
            bool higher = false;
            for (int m = n + 1; m <= 9 && !higher; ++m) {
                if (wc_stock[P][m] != 1) continue;
                int mx, my, ma;
                wildcard_arc(m, mx, my, ma);
                higher = pointoncard(mx, my, ma, qx, qy) != 0;
            }
            if (!higher) {
                px = qx;
                py = qy;
                return true;
            }
        }
    }
    return false;
}

// Nothing fits and the talon is spent: a wild card that makes a free card playable, else a
// power-up from the extra bar.
bool use_helper(int P) {
    if (gamestat != 2 || wcbar_y > 1210 || exbar_y > screen_h + 10) return false;
    for (int n = 9; n >= 2; --n) {
        if (wc_stock[P][n] != 1) continue;
        bool fits = false;
        for (int i = 1; i <= card_count && !fits; ++i)
            fits = table_on_table(P, i) && card_open[P][i] == 1 && card_free[P][i] == 1 &&
                   card_value[P][i] <= 13 && playrule(card_value[P][i], 0, 124 + n, false);
        int px, py;
        if (fits && wild_point(P, n, px, py)) {
            autoplay_click(px, py);
            return true;
        }
    }
    if (baseball_on || shotgun_on || bowling_on || joker_on) return false;
    for (int s = 1; s <= 3; ++s) {
        if (extra_code(extra_slot[P][s]) == 0) continue;
        autoplay_click(extra_slot_x(s), static_cast<int>(exbar_y) - 100);
        return true;
    }
    return false;
}

}  // namespace

void solitaire_autoplay() {
    const int P = table_player();
    if (!autoplay_on() || autoplay_busy() || P < 0 || gamestat != 2) return;
    // When stuck with helpers in hand, the player ends the level rather than waiting.
    if (popup_state > 0 && popup_id == POPUP_STUCK && popup_state >= 16) {
        autoplay_click(screen_cx - 145, screen_cy + 270);
        return;
    }
    if (!level_input_open() || popup_state != 0 || talon_anim[P] != 20 || draw_pending || undo_anim) return;
    for (int i = 1; i <= card_count; ++i)
        if (card_value[P][i] > 0 && card_fly[P][i] > 0) return;
    if (wildflight_on || wildbar_flight_on || extra_fly[1] || extra_fly[2] || extra_fly[3]) return;
    // An armed bat, gun or ball: hit the card that frees most, or the fullest pile.
    if (baseball_on == 1 || shotgun_on == 2) {
        const int i = best_card(P, [&](int k) { return card_open[P][k] == 1; });
        if (i > 0) autoplay_click(card_homex[P][i] + xoff1440, card_homey[P][i]);
        if (i > 0) return;
    }
    if (bowling_on > 1) {
        const int i = fullest_pile_card(P);
        if (i > 0) {
            autoplay_click(card_homex[P][i] + xoff1440, card_homey[P][i]);
            return;
        }
    }
    if (shotgun_on == 1) return;   // it is being loaded
    if (!input_allowed) return;
    const bool joker = joker_on > 0;
    const int best = best_card(P, [&](int k) { return (joker || card_playable[k]) && cardplayable(k, joker); });
    if (best > 0) {
        autoplay_click(card_homex[P][best] + xoff1440, card_homey[P][best]);
    } else if (talon_count[P] > 1) {
        autoplay_click(talon_x - 2 * layout_cards[P] + 2 * (talon_count[P] - 1), talon_y);
    } else if (use_helper(P)) {
        // A wild card that fits or a power-up from the extra bar is on its way.
    } else if (stuck_frames > 40 && stuck_alpha >= 1) {
        autoplay_click(stable_x - 250, screen_h - 50);
    }
}
