// The level screen every level type runs on: starting a level, its frame, the level help, the
// music, and the common end of a level with stars and rewards.
#include "game/level.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/app.h"
#include "audio/audio.h"
#include "effects/effects.h"
#include "harness/harness.h"
#include "help/help.h"
#include "levels/levels.h"
#include "profiles/profiles.h"
#include "screens/screens.h"
#include "shop/shop.h"
#include "solitaire/solitaire.h"
#include "text/text.h"
#include "ui/ui.h"

int map_level_chosen = 1;
int levelframe = 0;
int levelend = 0;
int stars = 0;
int level_gold = 0;
float gold_multiplier = 1.0f;
int retry_level = 0;
int unlock_point = 0, unlock_timer = 0;

namespace {

std::array<LevelTypeRoutines, 10> g_routines{};

// The win screen's panels and button row, the values it shows, and the stars before this try.
std::array<float, 4> panel_x{};
float button_row_y = 0, button_alpha = 0;
int shown_best_streak = 0, shown_gold = 0;
int previous_stars = 0;
int lose_started = 0;

int type_now() { return level_type_of(current_level); }
bool player_ok() { return current_player >= 1 && current_player <= 15; }
float cx() { return static_cast<float>(screen_cx); }
float cy() { return static_cast<float>(screen_cy); }
bool escape_now() { return key_esc == 1 && esc_cooldown == 30; }
void close_popup() { popup_phase = 2; }

const LevelTypeRoutines& routines(int type) {
    static const LevelTypeRoutines none{};
    return type >= 0 && type < static_cast<int>(g_routines.size()) ? g_routines[type] : none;
}

// The solitaire win multiplier by the best streak of the level.
float streak_multiplier(int best) {
    if (best < 5) return 1.0f;
    return std::min(1.0f + 0.25f * static_cast<float>(best - 4), 3.0f);
}

std::string multiplier_text(float m) {
    char buf[16];
    if (std::fabs(m * 2 - std::round(m * 2)) < 0.001f) std::snprintf(buf, sizeof buf, "%.1f", m);
    else std::snprintf(buf, sizeof buf, "%.2f", m);
    return buf;
}

// Two buttons of the win and lose screens, fading in and rising to their row.
int end_buttons(int left_label, int right_label) {
    button_alpha = std::min(button_alpha + 0.05f, 1.0f);
    button_row_y -= (button_row_y - (screen_cy + 300)) * 0.1f;
    const float a = GetAlpha();
    SetAlpha(button_alpha);
    int r = 0;
    if (button(screen_cx - 300, static_cast<int>(button_row_y), 3, 1, gametxt(8, left_label)) == 3) r = 1;
    if (button(screen_cx + 300, static_cast<int>(button_row_y), 3, 1, gametxt(8, right_label)) == 3) r = 2;
    SetAlpha(a);
    return r;
}

// Back to the map; a build without the map goes on to the newest open level instead (after a
// loss, to the main menu), so the campaign can always be played on.
void go_to_map(bool onward) {
    if (find_screen(STATE_MAP)) {
        startfade(STATE_MAP, 0, 0);
    } else if (onward && player_ok() && level_reached[current_player] >= 1 &&
               level_reached[current_player] <= kCampaignLevels) {
        level_selected[current_player] = level_reached[current_player];
        startlevel(level_reached[current_player]);
    } else {
        startfade(STATE_MENU, 0, 0);
    }
}

void save_current() {
    if (player_ok()) saveplayer(current_player);
}

void again() {
    retry_level = 1;
    startfade(STATE_LEVEL, 0, 0);
}

// ---------------------------------------------------------------------------------------------
// The level's popups.

// The match-3 move dialog: limited or unlimited moves.
void popup_m3_moves() {
    const int r = two_button_dialog(gametxt(11, 1), gametxt(11, 2), gametxt(11, 3), gametxt(11, 4), gametxt(11, 5));
    if (r > 0 && player_ok()) {
        m3_move_mode[current_player] = r == 1 ? 0 : 1;
        close_popup();
    }
}

// The in-game menu.
// Its texts come from their own section: the options popup shares the older one, whose lines 6
// and 9 are check-box labels there ("Full screen" and the pointer) and read wrongly on buttons.
void popup_ingame() {
    popuppanel_small(cx(), cy(), menutxt(16, 1));
    drawtext(menutxt(16, 2), cx(), cy() - 60, ALIGN_CENTRE, 8);
    const int type = type_now();
    const int help_popup[9] = {0, 102, 505, 0, 0, 0, 0, 509, 511};
    if (type != 3 && button(screen_cx - 150, screen_cy + 50, 3, 2, menutxt(16, 7)) == 3) {
        if (type == 6) {
            if (player_ok()) level_flag_a[current_player] = 0;
            close_popup();
        } else if (type >= 1 && type <= 8 && help_popup[type] > 0 && popup_registered(help_popup[type])) {
            popup_page = 1;
            help_by_level = 0;
            openpopup(help_popup[type]);
        }
    }
    if (button(screen_cx - 150, screen_cy + 150, 3, 2, menutxt(16, 6)) == 3) openpopup(100);
    if (button(screen_cx - 150, screen_cy + 250, 3, 2, menutxt(16, 3)) == 3) {
        close_popup();
        save_current();
        go_to_map(false);
    }
    if (button(type == 3 ? screen_cx : screen_cx + 150, screen_cy + 50, 3, 2, menutxt(16, 9)) == 3) openpopup(399);
    if (button(screen_cx + 150, screen_cy + 150, 3, 2, menutxt(16, 4)) == 3) {
        close_popup();
        save_current();
        startfade(STATE_MENU, 0, 0);
    }
    if (button(screen_cx + 150, screen_cy + 250, 3, 2, menutxt(16, 8)) == 3 || escape_now()) {
        close_popup();
        paused = -1;
    }
}

// Start the level again from scratch?
void popup_restart() {
    const int r = two_button_dialog(menutxt(15, 1), menutxt(15, 2), menutxt(15, 3), menutxt(15, 5), menutxt(15, 4));
    if (r == 1 || escape_now()) close_popup();
    if (r == 2) {
        save_current();
        reset_player_data_for_new_level();
        close_popup();
        again();
    }
}

// Skip this level (time management, tile puzzle, hidden object)?
void popup_skip() {
    const int r = two_button_dialog(menutxt(17, 1), menutxt(17, 2), menutxt(17, 3), menutxt(17, 5), menutxt(17, 4));
    if (r == 1 || escape_now()) close_popup();
    if (r == 2) {
        winreset();
        close_popup();
        go_to_map(true);
    }
}

}  // namespace

void register_level_type(int type, const LevelTypeRoutines& r) {
    if (type >= 0 && type < static_cast<int>(g_routines.size())) g_routines[type] = r;
}

const LevelTypeRoutines* level_type_routines(int type) {
    return type >= 0 && type < static_cast<int>(g_routines.size()) ? &g_routines[type] : nullptr;
}

bool level_input_open() { return levelframe > 150 && paused == -1 && popup_state == 0 && levelend == 0; }

void startlevel(int level) {
    retry_level = 0;
    map_level_chosen = level;
    if (level == 1 && find_screen(STATE_STORY)) {
        startfade(STATE_STORY, 0, 0);
        return;
    }
    if (level == 1 && player_ok()) {
        // Without the story the bookkeeping of its end is done here: level 1 is open and chosen.
        level_selected[current_player] = 1;
        level_reached[current_player] = std::max(level_reached[current_player], 1);
        level_done[current_player][1] = 101;
    }
    if (level == 1) {
        startfade(STATE_LEVEL, level, 0);
    } else if (level == 101) {
        startfade(find_screen(STATE_OUTRO) ? STATE_OUTRO : STATE_MENU, 0, 0);
    } else if (level_type_of(level) == 1 && level > 2 && player_ok() && savegame_active[current_player] == 0 &&
               find_screen(STATE_SHOP)) {
        startfade(STATE_SHOP, level, 0);
    } else {
        startfade(STATE_LEVEL, level, 0);
    }
}

void choosemusic() {
    switch (type_now()) {
        case 1:
        case 2: playmusic("ingame" + std::to_string(current_level % 3 + 1) + ".ogg", 1); break;
        case 3: playmusic("adventure.ogg", 1); break;
        case 4: playmusic("story.ogg", 1); break;
        case 6: playmusic("tm.ogg", 1); break;
        case 7: playmusic("tp.ogg", 1); break;
        case 8: playmusic("hiddenobject.ogg", 1); break;
        default: break;
    }
}

void instgame(int) {
    Print("instgame");
    Print("instgame step 1");
    const bool again_here = retry_level == 1;
    if (!again_here) {
        deleteloadstuff_dynamic();
        deletemenustuff_dynamic();
        deleteshopstuff_dynamic();
        for (const auto& r : g_routines)
            if (r.release) r.release();
    }
    current_level = map_level_chosen;
    const int type = type_now();
    if (!again_here && routines(type).load) routines(type).load();
    clearglow();

    Print("instgame step 2");
    retry_level = 0;
    level_gold = 0;
    levelresult = 0;
    stars = 0;
    previous_stars = player_ok() ? level_stars[current_player][std::clamp(current_level, 0, 300)] : 0;
    if (type != 7) loadgamebg_dynamic(current_level);
    if (routines(type).clear_labels) routines(type).clear_labels();
    cleareffects();
    gold_multiplier = 1.0f;
    panel_x = {-400, -400, -400, -400};

    Print("instgame step 3");
    if (player_ok() && savegame_active[current_player] > 0) level_gold = saved_level_gold[current_player];
    if (player_ok()) {
        level_flag_a[current_player] = 1;
        level_flag_b[current_player] = 0;
        level_flag_c[current_player] = 0;
    }
    if (routines(type).prepare) routines(type).prepare();

    Print("instgame step 4");
    popup_state = 0;
    popup_phase = 0;
    paused = -1;
    if (player_ok()) savegame_active[current_player] = 0;
    levelend = 0;
    lose_started = 0;
    button_row_y = static_cast<float>(screen_h + 100);
    button_alpha = 0;
    unlock_point = 0;
    unlock_timer = 0;
    choosemusic();

    Print("instgame step 5");
    levelframe = 0;
    if (player_ok())
        for (int i = 1; i <= 3; ++i) cardbar_star[current_player][i] = 0;
    clearmapglow();
    previous_state = screen_state;
    screen_state = STATE_LEVEL;
    input_enabled = 1;
    fadein();
}

void levelhelp() {
    if (levelframe != 35) return;
    levelframe = 36;
    Print("levelhelps");
    const int type = type_now();
    int page = 0;
    switch (current_level) {
        case 2: page = 1; break;
        case 3: page = 6; break;
        case 4: page = 7; break;
        case 5: page = 9; break;
        case 8: page = 1; break;
        case 23: page = 6; break;
        default: break;
    }
    if (type == 7 || type == 8) page = 1;
    if (page == 0) return;
    const int popup[9] = {0, 102, 505, 506, 0, 0, 510, 509, 511};
    // A help page opens only where the game has it (an unknown popup would hold the level still).
    if (type >= 1 && type <= 8 && popup[type] > 0 && popup_registered(popup[type])) {
        help_by_level = 1;
        openpopup(popup[type]);
        popup_page = page;
    }
}

void showgame() {
    const int type = type_now();
    float shade = 1.0f;
    if (levelend > 0 && levelresult == 2) shade = std::max(1.0f - 0.01f * levelend, 0.5f);
    else if (levelend > 0) {
        const int n = (type == 1 || type == 2 || type == 6) ? levelend - 350 : levelend;
        shade = std::max(1.0f - 0.01f * std::max(n, 0), 0.5f);
    }
    const float c = std::clamp(fade_level * dim * shade, 0.0f, 255.0f);
    SetColor(c, c, c);
    if (type != 3 && type != 8 && game_bg) drawgamebg();
    active_layer = popup_state > 0 ? 2 : 1;

    levelhelp();
    if (type == 2 && levelframe == 100 && player_ok() && m3_move_mode[current_player] == -1 && popup_id != 502)
        openpopup(502);
    if (popup_state == 0 && paused == -1) ++levelframe;
    static int last_tick = 0;
    if (level_input_open() && level_timer != last_tick && player_ok()) ++level_time[current_player];
    last_tick = level_timer;

    float alpha = levelend > 0 ? 1.0f - 0.025f * levelend : levelframe * 0.025f;
    SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
    if (type == 7) {
        if (routines(type).play) routines(type).play();
    } else if (levelend < 520 && paused == -1 && routines(type).play) {
        routines(type).play();
    }
    SetAlpha(1);
    drawglow(1.0f);
    if (routines(type).overlay) routines(type).overlay();
    makewin(type);
    if (player_ok() && level_flag_a[current_player] == 1 && levelframe < 250 && levelframe > 50 && type >= 1 && type <= 8) {
        SetAlpha(std::min((levelframe - 50) * 0.05f, 1.0f) * std::min((250 - levelframe) * 0.05f, 1.0f));
        drawtext(gametxt(2, type), cx(), cy(), ALIGN_CENTRE, 9);
        SetAlpha(1);
    }
    drawpopup();
    draweff();
    if (popup_state == 0 && paused == 1 && mouse_hit1 == 1) {
        paused = -1;
        if (player_ok()) savegame_active[current_player] = 0;
    }
    if (type == 1 && routines(type).after_effects) routines(type).after_effects();
    // A level whose game this build does not have yet can still be passed: its skip question.
    if (!routines(type).play && levelend == 0) {
        const bool open = popup_state == 0 && paused == -1 && levelframe > 60;
        if (button(screen_w - 220, screen_h - 170, 3, open ? 1 : -1, menutxt(17, 4)) == 3 && open) openpopup(550);
    }
    if (key_esc == 1 && esc_cooldown == 30 && popup_state == 0 && levelend == 0 && paused == -1) openpopup(298);
    level_autoplay(type);
}

// The test harness's built-in player on the level screen: it answers the level's questions and
// takes the win and lose screens' right-hand button (on to the map after a win, play again after
// a loss); the games themselves have their own players.
void level_autoplay(int type) {
    if (!harness_autoplay() || harness_click_pending()) return;
    const bool settled = popup_state >= 16 && popup_phase == 1;
    if (settled && popup_id == 550) {
        harness_click(screen_cx + 145, screen_cy + 250);
    } else if (settled && popup_id == 502) {
        harness_click(screen_cx - 145, screen_cy + 250);
    } else if (popup_state == 0 && paused == -1 && levelend == 0 && !routines(type).play && levelframe > 90) {
        harness_click(screen_w - 220, screen_h - 170);
    } else if (popup_state == 0 && levelend > 0 && button_alpha >= 1 &&
               std::fabs(button_row_y - (screen_cy + 300)) < 2 && (levelresult == 2 || levelend >= 701)) {
        harness_click(screen_cx + 300, screen_cy + 300);
    }
}

void makewin(int type) {
    if (levelend <= 0) return;
    // The power-ups that follow the pointer are put away; the sequence itself is drawn at the
    // fade's brightness over the darkened level.
    baseball_on = shotgun_on = bowling_on = joker_on = 0;
    const float c = std::clamp(fade_level * dim, 0.0f, 255.0f);
    SetColor(c, c, c);
    SetAlpha(1);
    static Image lose_sign, win_popup, win_field;
    if (!lose_sign) lose_sign = loadimg("data\\game/losesign.png");
    if (!win_popup) win_popup = loadimg("data\\game/winpopup.png");
    if (!win_field) win_field = loadimg("data\\game/winfield.png");
    if (levelresult == 2) {
        if (lose_started == 0 && paused == -1) {
            lose_started = 1;
            stopmusic();
            playsound(27, screen_cx);
        }
        ++levelend;
        SetAlpha(std::min(levelend * 0.05f, 1.0f));
        drawimg(lose_sign, cx() - 10, cy() - 180);
        SetAlpha(1);
        drawtext(gametxt(8, 6), cx() - 10, cy() - 200, ALIGN_CENTRE, 9);
        if (app_links.spawneffect) app_links.spawneffect(static_cast<float>(Rand(0, screen_w)), static_cast<float>(Rand(0, screen_h)), 105, 0, 0);
        if (levelend >= 150) {
            const int r = end_buttons(5, 4);
            if (r == 1) {
                losereset();
                go_to_map(false);
            } else if (r == 2) {
                losereset();
                again();
            }
        }
        return;
    }
    if (paused != -1) return;
    if (levelend == 1) {
        playmusic("win.wav", 0);
        shown_best_streak = player_ok() ? best_streak[current_player] : 0;
        shown_gold = level_gold;
    }
    levelend = std::min(levelend + 1, 1500);
    drawtext(gametxt(8, 1), cx(), cy() - 170, ALIGN_CENTRE, 9);
    if (levelend < 450) {
        if (type == 1 || type == 2) levelend = std::max(levelend, 350);
        else if (type == 7) levelend = std::max(levelend, 700);
        else if (type == 6) {
            stars = 3;
            levelend = std::max(levelend, 350);
        }
    }
    if (levelend > 450) {
        panel_x[1] += (cx() - panel_x[1]) * 0.1f;
        panel_x[2] += (cx() - panel_x[2]) * 0.07f;
        panel_x[3] += (cx() - panel_x[3]) * 0.07f;
        // The board behind the result, and a field under each line of it.
        SetAlpha(std::min((levelend - 450) * 0.04f, 1.0f));
        drawimg(win_popup, cx(), cy() + 70);
        SetAlpha(1);
        if (type == 1 || type == 2) {
            drawimg(win_field, panel_x[1], cy() + 20);
            drawimg(win_field, panel_x[2], cy() + 120);
        }
        if (type == 1) {
            gold_multiplier = streak_multiplier(shown_best_streak);
            drawtext(std::to_string(shown_gold) + " " + gametxt(8, 2) + " x " + multiplier_text(gold_multiplier),
                     panel_x[1] - 420, cy(), ALIGN_LEFT, 8);
            drawtext("= " + std::to_string(static_cast<int>(shown_gold * gold_multiplier)) + " " + gametxt(8, 2),
                     panel_x[1] + 420, cy(), ALIGN_RIGHT, 8);
            drawtext(gametxt(8, 3) + ":", panel_x[2] - 420, cy() + 140, ALIGN_LEFT, 8);
        } else if (type == 2) {
            drawtext(std::to_string(shown_gold) + " " + gametxt(8, 2), panel_x[1] - 420, cy(), ALIGN_LEFT, 8);
            drawtext("= " + std::to_string(shown_gold) + " " + gametxt(8, 2), panel_x[1] + 420, cy(), ALIGN_RIGHT, 8);
            const bool unlimited = player_ok() && m3_move_mode[current_player] == 1;
            drawtext(unlimited ? gametxt(8, 7) : gametxt(8, 3) + ":", panel_x[2] - 420, cy() + 140, ALIGN_LEFT, 8);
        }
        if (type == 1 || type == 2 || type == 6) {
            static Image empty_star, full_star, undo_add;
            if (!empty_star) empty_star = loadimg("data\\game/winstarempty.png");
            if (!full_star) full_star = loadimg("data\\game/winstarfull.png");
            if (!undo_add) undo_add = loadimg("data\\game/undoadd.png");
            for (int i = 1; i <= 3; ++i) {
                const float x = type == 6 ? 110.0f * i + panel_x[3] - 220 : 110.0f * i + panel_x[3] + 60;
                const float y = cy() + 100;
                drawimg(empty_star, x, y);
                if (i > stars) continue;
                const int at = 520 + 40 * i;
                if (levelend == at) {
                    sparkleburst(static_cast<int>(x), static_cast<int>(y), 1);
                    playsound(51 + i, static_cast<int>(x));
                    const int reward = player_ok() ? priceval(1, start_choice[current_player] == 2 ? 14 : 13) : 0;
                    givegold(reward, x, y, 2);
                }
                if (levelend >= at) {
                    const float t = std::min((levelend - at) / 20.0f, 1.0f);
                    SetAlpha(t);
                    drawimg_ex(full_star, x, y, 0, 2.0f - t, 2.0f - t, 0);
                    SetAlpha(1);
                }
            }
            if (stars == 3 && levelend == 701) playsound(56, screen_cx);
            if (type == 1 && stars == 3 && player_ok() && undo_count[current_player] < 5 && levelend >= 651) {
                const float t = std::min((levelend - 651) / 50.0f, 1.0f);
                drawimg(undo_add, panel_x[3] + 560 - (1 - t) * 600, cy() + 100);
                if (levelend == 701) ++undo_count[current_player];
            }
        }
    }
    if (player_ok()) {
        int& kept = level_stars[current_player][std::clamp(current_level, 0, 300)];
        kept = std::max(kept, stars);
    }
    if (levelend >= 701) {
        const int r = end_buttons(4, current_level == 100 ? 8 : 5);
        if (r == 1) {
            losereset();
            again();
        } else if (r == 2) {
            levelend = 1500;
            winreset();
            if (current_level < 100) go_to_map(true);
            else startlevel(101);
        }
    }
}

void losereset() {
    button_row_y = static_cast<float>(screen_h + 100);
    button_alpha = 0;
    if (player_ok()) {
        const int P = current_player;
        level_time[P] = 0;
        best_streak[P] = 0;
        savegame_active[P] = 0;
        saved_level_gold[P] = 0;
        saved_level_points[P] = 0;
        for (int i = 1; i <= 3; ++i) cardbar_star[P][i] = 0;
        level_flag_a[P] = 1;
        level_flag_b[P] = 0;
        level_flag_c[P] = 0;
    }
    level_gold = 0;
    save_current();
}

void winreset() {
    const int won_gold = static_cast<int>(level_gold * gold_multiplier);
    if (player_ok()) {
        const int P = current_player;
        player_gold[P] += won_gold;
        if (current_level == level_reached[P]) {
            ++map_level_chosen;
            ++level_reached[P];
            Print("kleiner hopser");
            level_done[P][std::clamp(level_reached[P], 0, 300)] = 1;
            unlock_point = level_reached[P];
            unlock_timer = 1;
        }
    }
    losereset();
}

void level_register_state() {
    registry_int("levelframe", &levelframe);
    registry_int("levelend", &levelend);
    registry_int("stars", &stars);
    registry_int("level_gold", &level_gold);
    registry_float("gold_multiplier", &gold_multiplier);
    registry_int("map_level_chosen", &map_level_chosen);
    registry_int("retry_level", &retry_level);
    registry_int("unlock_point", &unlock_point);
    registry_int("unlock_timer", &unlock_timer);
}

void register_level_screen() {
    saveplayer_level_hook = [](int P) {
        const auto& r = routines(type_now());
        if (screen_state == STATE_LEVEL && P == current_player && r.save_interrupted) r.save_interrupted();
    };
    register_screen(STATE_LEVEL, instgame, showgame);
    register_popup(298, popup_ingame);
    register_popup(399, popup_restart);
    register_popup(502, popup_m3_moves);
    register_popup(550, popup_skip);
}
