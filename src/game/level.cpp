// The level screen every level type runs on: starting a level, its frame, the level help, the
// music, and the common end of a level with stars and rewards.
#include "game/level.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/autoplay.h"
#include "app/registry.h"
#include "app/state.h"
#include "audio/audio.h"
#include "effects/effects.h"
#include "levels/levels.h"
#include "profiles/profiles.h"
#include "pictures/pictures.h"
#include "text/text.h"
#include "ui/ui.h"

// Set by startlevel and copied into current_level by instgame. winreset adds one when the newest
// reached level is won, so the next start without a new choice takes the following level.
int map_level_chosen = 1;
// instgame resets it to 0, and showgame counts it only while no popup is open and play is not
// paused. Level help fires at frame 35, the title shows between frames 50 and 250, and input opens
// after frame 150.
int levelframe = 0;
// Any value above zero makes makewin run the end sequence and count this up once per frame. A win
// is capped at 1500 and frozen while paused; a loss counts on without a cap.
int levelend = 0;
int stars = 0;
int level_gold = 0;
float gold_multiplier = 1.0f;
// again() sets it before fading back into the level screen. instgame reads it to keep the type's
// pictures loaded, then clears it; startlevel clears it too.
int retry_level = 0;
// winreset sets these to the newly reached level and 1; instgame sets both back to 0.
int unlock_point = 0, unlock_timer = 0;

namespace {

// Indexed by level type code 0..9. A type that was never registered keeps all-null routines and
// default fields.
std::array<LevelTypeRoutines, 10> g_routines{};

// The win screen's panels and button row, the gold it shows, and the stars before this try.
std::array<float, 4> panel_x{};
// button_row_y starts off screen at screen_h + 100 and eases up to screen_cy + END_BUTTONS_BELOW.
// button_alpha goes from 0 to 1. losereset and instgame put both back.
float button_row_y = 0, button_alpha = 0;
// The level's gold as taken on the first win frame; it is handed to win_rows so the rows show a
// fixed number.
int shown_gold = 0;
int previous_stars = 0;
// Makes the loss music stop and the loss sound play only once per sequence, and only while not
// paused.
int lose_started = 0;

int type_now() { return level_type_of(current_level); }
// Guards every index into the per-player arrays; with no valid player those steps are skipped.
bool player_ok() { return current_player >= 1 && current_player <= 15; }
float cx() { return static_cast<float>(screen_cx); }
float cy() { return static_cast<float>(screen_cy); }
// Esc counts only on the frame its cooldown reads exactly 30, so one press is not taken several
// times.
bool escape_now() { return key_esc == 1 && esc_cooldown == 30; }
// Sets popup_phase to 2 rather than clearing popup_state directly.
void close_popup() { popup_phase = 2; }

// Unlike level_type_routines, which returns nullptr, an out-of-range type gets a shared empty set
// here. Callers can then read fields and test pointers without a null check.
const LevelTypeRoutines& routines(int type) {
    static const LevelTypeRoutines none{};
    return type >= 0 && type < static_cast<int>(g_routines.size()) ? g_routines[type] : none;
}

// Two buttons of the win and lose screens, fading in and rising to their row.
int end_buttons(int left_label, int right_label) {
    // Rises 0.05 per frame, so the buttons are fully shown after 20 frames.
    button_alpha = std::min(button_alpha + 0.05f, 1.0f);
    // Moves a tenth of the remaining distance each frame: from 100 px away it moves 10, then 9,
    // and so on. It never lands exactly, which is why autoplay waits for it to be within 2 px.
    button_row_y -= (button_row_y - (screen_cy + END_BUTTONS_BELOW)) * 0.1f;
    // The global alpha is saved and restored so the fade of the buttons does not leak into later
    // drawing.
    const float a = GetAlpha();
    SetAlpha(button_alpha);
    int r = 0;
    // A button result of 3 counts as a click. The function returns 1 for the left button, 2 for
    // the right and 0 for none; if both report 3, the right one wins.
    if (button(screen_cx - 300, static_cast<int>(button_row_y), 3, 1, gametxt(8, left_label)) == 3) r = 1;
    if (button(screen_cx + 300, static_cast<int>(button_row_y), 3, 1, gametxt(8, right_label)) == 3) r = 2;
    SetAlpha(a);
    return r;
}

// Back to the map; a build without the map goes on to the newest open level instead (after a
// loss, to the main menu), so the campaign can always be played on.
void go_to_map(bool onward) {
    // The map screen is used whenever it is registered; otherwise the choice falls to the two
    // fallbacks below.
    if (find_screen(STATE_MAP)) {
        startfade(STATE_MAP, 0, 0);
    } else if (onward && player_ok() && level_reached[current_player] >= 1 &&
               level_reached[current_player] <= kCampaignLevels) {
        // The newest open level is marked as selected before it starts, as the map would do.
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
    // With the flag set, instgame keeps the type's loaded pictures instead of releasing and
    // reloading them.
    retry_level = 1;
    startfade(STATE_LEVEL, 0, 0);
}

// ---------------------------------------------------------------------------------------------
// The level's popups.

// The in-game menu.
// Its texts come from their own section: the options popup shares the older one, whose lines 6
// and 9 are check-box labels there ("Full screen" and the pointer) and read wrongly on buttons.
void popup_ingame() {
    popuppanel_small(cx(), cy(), menutxt(16, 1));
    drawtext(menutxt(16, 2), cx(), cy() - 60, ALIGN_CENTRE, 11);
    const LevelTypeRoutines& r = routines(type_now());
    const bool has_help = r.ingame_help != IngameHelp::None;
    if (has_help && button(screen_cx - 150, screen_cy + 50, 3, 2, menutxt(16, 7)) == 3) {
        if (r.ingame_help == IngameHelp::TitleOff) {
            // Setting level_flag_a to 0 stops showgame drawing the level title, since it draws it
            // only while the flag is 1.
            if (player_ok()) level_flag_a[current_player] = 0;
            close_popup();
        } else if (r.help_popup > 0 && popup_registered(r.help_popup)) {
            // help_by_level 0 marks help opened from the menu at page 1; levelhelp sets 1 when it
            // opens a page by itself.
            popup_page = 1;
            help_by_level = 0;
            openpopup(r.help_popup);
        }
    }
    if (button(screen_cx - 150, screen_cy + 150, 3, 2, menutxt(16, 6)) == 3) openpopup(POPUP_OPTIONS);
    if (button(screen_cx - 150, screen_cy + 250, 3, 2, menutxt(16, 3)) == 3) {
        close_popup();
        save_current();
        go_to_map(false);
    }
    if (button(has_help ? screen_cx + 150 : screen_cx, screen_cy + 50, 3, 2, menutxt(16, 9)) == 3)
        openpopup(POPUP_RESTART_LEVEL);
    if (button(screen_cx + 150, screen_cy + 150, 3, 2, menutxt(16, 4)) == 3) {
        close_popup();
        save_current();
        startfade(STATE_MENU, 0, 0);
    }
    // The resume button, or Esc, closes the menu and sets paused to -1, the value showgame treats
    // as running.
    if (button(screen_cx + 150, screen_cy + 250, 3, 2, menutxt(16, 8)) == 3 || escape_now()) {
        close_popup();
        paused = -1;
    }
}

// Start the level again from scratch?
void popup_restart() {
    // Result 1 closes the dialog and result 2 confirms the restart; any other value leaves it
    // open.
    const int r = two_button_dialog(menutxt(15, 1), menutxt(15, 2), menutxt(15, 3), menutxt(15, 5), menutxt(15, 4));
    if (r == 1 || escape_now()) close_popup();
    if (r == 2) {
        save_current();
        // Clears the interrupted-level data so the replay starts afresh instead of resuming. The
        // profile is saved before this step.
        reset_player_data_for_new_level();
        close_popup();
        again();
    }
}

// Skip this level (a level type whose game this build does not have yet)?
void popup_skip() {
    const int r = two_button_dialog(menutxt(17, 1), menutxt(17, 2), menutxt(17, 3), menutxt(17, 5), menutxt(17, 4));
    if (r == 1 || escape_now()) close_popup();
    if (r == 2) {
        // winreset pays the level's gold and may advance level_reached, so go_to_map(true) can
        // continue to the next level.
        winreset();
        close_popup();
        go_to_map(true);
    }
}

}  // namespace

void register_level_type(int type, const LevelTypeRoutines& r) {
    // Out-of-range codes are ignored; registering a code again replaces the earlier routines.
    if (type >= 0 && type < static_cast<int>(g_routines.size())) g_routines[type] = r;
}

const LevelTypeRoutines* level_type_routines(int type) {
    return type >= 0 && type < static_cast<int>(g_routines.size()) ? &g_routines[type] : nullptr;
}

void release_level_types() {
    // Releases the pictures of every registered type, not only the current one.
    for (const auto& r : g_routines)
        if (r.release) r.release();
}

bool level_input_open() { return levelframe > 150 && paused == -1 && popup_state == 0 && levelend == 0; }

void startlevel(int level) {
    retry_level = 0;
    map_level_chosen = level;
    // With a story screen, level 1 goes there first, and the code below never runs for it.
    if (level == 1 && find_screen(STATE_STORY)) {
        startfade(STATE_STORY, 0, 0);
        return;
    }
    if (level == 1 && player_ok()) {
        // Without the story the bookkeeping of its end is done here: level 1 is open and chosen.
        level_selected[current_player] = 1;
        level_reached[current_player] = std::max(level_reached[current_player], 1);
        // Without a story screen, level 1 is marked here with the value 101 in level_done.
        level_done[current_player][1] = 101;
    }
    if (level == 1) {
        startfade(STATE_LEVEL, level, 0);
    } else if (level == 101) {
        // Level 101 lies past the last campaign level (a win of level 100 calls startlevel(101)),
        // so it goes to the outro if it exists, else to the menu.
        startfade(find_screen(STATE_OUTRO) ? STATE_OUTRO : STATE_MENU, 0, 0);
    } else if (routines(level_type_of(level)).shop_before && level > 2 && player_ok() &&
               savegame_active[current_player] == 0 && find_screen(STATE_SHOP)) {
        startfade(STATE_SHOP, level, 0);
    } else {
        startfade(STATE_LEVEL, level, 0);
    }
}

void choosemusic() {
    const LevelTypeRoutines& r = routines(type_now());
    if (!r.music) return;
    // For example, level 7 gives 7 % 3 + 1 = 2, so the track played is music + "2.ogg".
    if (r.music_by_level) playmusic(r.music + std::to_string(current_level % 3 + 1) + ".ogg", 1);
    else playmusic(r.music, 1);
}

void instgame(int) {
    Print("instgame");
    Print("instgame step 1");
    const bool again_here = retry_level == 1;
    // The other screens' pictures went when this screen was entered; a new level lets go of the
    // previous level's.
    if (!again_here) release_level_types();
    // current_level must be set before type_now() so that it reads the new level's type.
    current_level = map_level_chosen;
    const int type = type_now();
    // Pictures are loaded only on a fresh entry, because a retry kept them.
    if (!again_here && routines(type).load) routines(type).load();
    clearglow();

    Print("instgame step 2");
    retry_level = 0;
    level_gold = 0;
    levelresult = 0;
    stars = 0;
    // The best stars earned on earlier tries. The index is clamped to 0..300 like the other
    // level_stars reads.
    previous_stars = player_ok() ? level_stars[current_player][std::clamp(current_level, 0, 300)] : 0;
    if (routines(type).load_background) loadgamebg_dynamic(current_level);
    if (routines(type).clear_labels) routines(type).clear_labels();
    cleareffects();
    gold_multiplier = 1.0f;
    // The win panels start off screen at x = -400 and slide toward the middle once levelend passes
    // 450.
    panel_x = {-400, -400, -400, -400};

    Print("instgame step 3");
    // A resumed level starts with the gold it had when it was saved.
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
    // The resume flag is cleared only after prepare ran, so prepare still sees whether it resumes
    // an interrupted level.
    if (player_ok()) savegame_active[current_player] = 0;
    levelend = 0;
    lose_started = 0;
    // Puts the end buttons below the screen, ready to rise.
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
    // levelframe is frozen while a popup is open. Moving it on to 36 here makes the help fire only
    // once instead of re-opening every frame at 35.
    if (levelframe != 35) return;
    levelframe = 36;
    Print("levelhelps");
    const int type = type_now();
    int page = 0;
    // The campaign levels that open a help page of their own, and the page each one opens.
    switch (current_level) {
        case 2: page = 1; break;
        case 3: page = 6; break;
        case 4: page = 7; break;
        case 5: page = 9; break;
        case 8: page = 1; break;
        case 23: page = 6; break;
        default: break;
    }
    const LevelTypeRoutines& r = routines(type);
    // A type with help_page_always set opens that page on every level, overriding the table above.
    if (r.help_page_always > 0) page = r.help_page_always;
    if (page == 0) return;
    // A help page opens only where the game has it (an unknown popup would hold the level still).
    if (r.help_popup > 0 && popup_registered(r.help_popup)) {
        help_by_level = 1;
        openpopup(r.help_popup);
        // The page is set after openpopup has been called.
        popup_page = page;
    }
}

std::string level_title(int level) {
    // Outside 1..kCampaignLevels, or when the level has no name, the title is the type's name from
    // gametxt section 2.
    const std::string& name = level >= 1 && level <= kCampaignLevels ? menutxt(48, level) : std::string();
    return name.empty() ? gametxt(2, level_type_of(level)) : name;
}

void drawleveltitle(const LevelTypeRoutines& r) {
    const TitleSpot spot = r.title_spot ? r.title_spot() : TitleSpot{cx(), 130.0f, ALIGN_CENTRE, 600};
    const std::string name = level_title(current_level);
    const int w = textwidth_style(name, 9);
    // A room of 0 means no limit. Example: room 600 and a name 750 px wide give a scale of 0.8.
    const float scale = spot.room > 0 && w > spot.room ? static_cast<float>(spot.room) / static_cast<float>(w) : 1.0f;
    drawtextscaled(name, spot.x, spot.y, spot.align, 9, scale);
}

void showgame() {
    const int type = type_now();
    const LevelTypeRoutines& r = routines(type);
    float shade = 1.0f;
    // On a loss the level darkens by 1% per frame down to half brightness at frame 50. On a win
    // the same ramp starts at win_dim_from.
    if (levelend > 0 && levelresult == 2) shade = std::max(1.0f - 0.01f * levelend, 0.5f);
    else if (levelend > 0) shade = std::max(1.0f - 0.01f * std::max(levelend - r.win_dim_from, 0), 0.5f);
    // The brightness is clamped to 0..255 because fade_level, dim and shade are multiplied
    // together.
    const float c = std::clamp(fade_level * dim * shade, 0.0f, 255.0f);
    SetColor(c, c, c);
    if (r.draw_background && game_bg) drawgamebg();
    // While a popup is open, drawing goes to layer 2; otherwise to layer 1.
    active_layer = popup_state > 0 ? 2 : 1;

    levelhelp();
    if (r.each_frame) r.each_frame();
    if (popup_state == 0 && paused == -1) ++levelframe;
    // The level clock: a second for every new tick of the one-second timer while play is open.
    static int last_tick = 0;
    const int tick = TimerTicks(level_timer);
    if (level_input_open() && tick != last_tick && player_ok()) ++level_time[current_player];
    last_tick = tick;

    // Play fades in over 40 frames at the start and fades out over 40 frames once the end sequence
    // begins.
    float alpha = levelend > 0 ? 1.0f - 0.025f * levelend : levelframe * 0.025f;
    SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
    // Play stops at end frame 520 or while paused, unless the type sets play_through_end.
    if (r.play && (r.play_through_end || (levelend < 520 && paused == -1))) r.play();
    SetAlpha(1);
    drawglow(1.0f);
    if (r.overlay) r.overlay();
    makewin(type);
    // The title alpha ramps over 20 frames at each end of frames 51..249. For example, frame 60
    // gives min(0.5, 1) × min(9.5, 1) = 0.5.
    if (player_ok() && level_flag_a[current_player] == 1 && levelframe < 250 && levelframe > 50 &&
        type >= LEVEL_TYPE_FIRST && type <= LEVEL_TYPE_LAST) {
        SetAlpha(std::min((levelframe - 50) * 0.05f, 1.0f) * std::min((250 - levelframe) * 0.05f, 1.0f));
        drawleveltitle(r);
        SetAlpha(1);
    }
    drawpopup();
    draweff();
    // A pause with paused set to 1 ends on a click, and the player's resume flag is cleared.
    if (popup_state == 0 && paused == 1 && mouse_hit1 == 1) {
        paused = -1;
        if (player_ok()) savegame_active[current_player] = 0;
    }
    if (r.after_effects) r.after_effects();
    // A level whose game this build does not have yet can still be passed: its skip question.
    if (!r.play && levelend == 0) {
        const bool open = popup_state == 0 && paused == -1 && levelframe > 60;
        if (button(screen_w - 220, screen_h - 170, 3, open ? 1 : -1, menutxt(17, 4)) == 3 && open)
            openpopup(POPUP_SKIP_LEVEL);
    }
    // Esc opens the menu only while the level runs; the test matches escape_now().
    if (key_esc == 1 && esc_cooldown == 30 && popup_state == 0 && levelend == 0 && paused == -1)
        openpopup(POPUP_INGAME_MENU);
    level_autoplay(type);
}

// The built-in player on the level screen: it answers the skip question and the game's own
// questions, and takes the win and lose screens' right-hand button (on to the map after a win,
// play again after a loss); the games play their levels themselves.
void level_menu_button() {
    const float a = GetAlpha();
    // At a width of 1440 the button moves to x = screen_w - 635, y = 40.
    const bool narrow = screen_w == 1440;   // the right panel is cut: the button moves in
    const int bx = narrow ? screen_w - 635 : screen_w - 150, by = narrow ? 40 : 45;
    // The colour and alpha are saved around the button call and restored afterwards.
    const int r = ColorRed(), g = ColorGreen(), b = ColorBlue();
    const bool pressed = button(bx, by, 11, 1, gametxt(3, 3)) == 3;
    SetColor(r, g, b);
    SetAlpha(a);
    if (pressed && popup_state == 0 && paused == -1 && levelend == 0) openpopup(POPUP_INGAME_MENU);
}

void level_autoplay(int type) {
    if (!autoplay_on() || autoplay_busy()) return;
    const LevelTypeRoutines& r = routines(type);
    const bool settled = popup_state >= 16 && popup_phase == 1;
    if (settled && popup_id == POPUP_SKIP_LEVEL) {
        // The skip dialog is answered by clicking the point (screen_cx + 145, screen_cy + 250)
        // once it has settled.
        autoplay_click(screen_cx + 145, screen_cy + 250);
        return;
    }
    if (r.autoplay) {
        r.autoplay();
        // If the game's own autoplay has started an action, this frame ends here.
        if (autoplay_busy()) return;
    }
    // Clicks the skip button at the same spot showgame draws it, after frame 90, well after the
    // button opens at frame 60.
    if (popup_state == 0 && paused == -1 && levelend == 0 && !r.play && levelframe > 90) {
        autoplay_click(screen_w - 220, screen_h - 170);
    } else if (popup_state == 0 && levelend > 0 && button_alpha >= 1 &&
               std::fabs(button_row_y - (screen_cy + END_BUTTONS_BELOW)) < 2 && (levelresult == 2 || levelend >= 701)) {
        autoplay_click(screen_cx + 300, screen_cy + END_BUTTONS_BELOW);
    }
}

void makewin(int type) {
    if (levelend <= 0) return;
    const LevelTypeRoutines& r = routines(type);
    // end_frame runs on every frame of both the win and the loss sequence.
    if (r.end_frame) r.end_frame();
    // The sequence is drawn at the fade's brightness over the darkened level.
    const float c = std::clamp(fade_level * dim, 0.0f, 255.0f);
    SetColor(c, c, c);
    SetAlpha(1);
    // The pictures are static: each is loaded on first use and kept afterwards.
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
        spawneffect(static_cast<float>(Rand(0, screen_w)), static_cast<float>(Rand(0, screen_h)), 105, 0, 0);
        // The loss buttons appear from frame 150: left goes to the map, right plays again.
        if (levelend >= 150) {
            const int b = end_buttons(5, 4);
            if (b == 1) {
                losereset();
                go_to_map(false);
            } else if (b == 2) {
                losereset();
                again();
            }
        }
        return;
    }
    // From here on everything is the win sequence, which stays frozen while paused.
    if (paused != -1) return;
    if (levelend == 1) {
        playmusic("win.wav", 0);
        // Taken on the first frame, before win_begins, which may change the level's gold.
        shown_gold = level_gold;
        if (r.win_begins) r.win_begins();
    }
    // Capped at 1500; the onward button also sets 1500 before leaving.
    levelend = std::min(levelend + 1, 1500);
    if (levelend < 450) {
        // Before frame 450 win_skip_to jumps the count ahead (for example 350 turns frame 2 into
        // 350). A fixed win_stars value also overrides the game's count on each of these frames.
        levelend = std::max(levelend, r.win_skip_to);
        if (r.win_stars >= 0) stars = r.win_stars;
    }
    if (levelend > 450) {
        // The first row eases in by 10% per frame, the second row and the stars by 7%.
        panel_x[1] += (cx() - panel_x[1]) * 0.1f;
        panel_x[2] += (cx() - panel_x[2]) * 0.07f;
        panel_x[3] += (cx() - panel_x[3]) * 0.07f;
        // The board behind the result, and a field under each line of it.
        SetAlpha(std::min((levelend - 450) * 0.04f, 1.0f));
        drawimg(win_popup, cx(), cy() + 70);
        SetAlpha(1);
        if (r.win_rows) {
            drawimg(win_field, panel_x[1], cy() + WIN_ROW1_BELOW);
            drawimg(win_field, panel_x[2], cy() + WIN_ROW2_BELOW);
            // A line of style 8 is drawn from its top; its letters stand about 20 px lower.
            r.win_rows(WinRows{panel_x[1], panel_x[2], cy() + WIN_ROW1_BELOW - 20.0f, cy() + WIN_ROW2_BELOW - 20.0f,
                               shown_gold});
        }
        if (r.win_stars_at != WinStars::None) {
            static Image empty_star, full_star, undo_add;
            if (!empty_star) empty_star = loadimg("data\\game/winstarempty.png");
            if (!full_star) full_star = loadimg("data\\game/winstarfull.png");
            if (!undo_add) undo_add = loadimg("data\\game/undoadd.png");
            for (int i = 1; i <= 3; ++i) {
                // Centred puts star 2 at panel_x[3] (110 × 2 - 220 = 0). AfterLabel shifts all
                // three stars 280 px further right.
                const float x = r.win_stars_at == WinStars::Centred ? 110.0f * i + panel_x[3] - 220
                                                                     : 110.0f * i + panel_x[3] + 60;
                const float y = cy() + WIN_STARS_BELOW;
                drawimg(empty_star, x, y);
                if (i > stars) continue;
                // Earned stars land at frames 560, 600 and 640. On that exact frame each one
                // sparkles, plays its sound and gives gold straight to the player (mode 2).
                const int at = 520 + 40 * i;
                if (levelend == at) {
                    sparkleburst(static_cast<int>(x), static_cast<int>(y), 1);
                    playsound(51 + i, static_cast<int>(x));
                    const int reward = player_ok() ? priceval(1, start_choice[current_player] == 2 ? 14 : 13) : 0;
                    givegold(reward, x, y, 2);
                }
                if (levelend >= at) {
                    // A landed star fades in while shrinking from 2x to 1x size over 20 frames.
                    const float t = std::min((levelend - at) / 20.0f, 1.0f);
                    SetAlpha(t);
                    drawimg_ex(full_star, x, y, 0, 2.0f - t, 2.0f - t, 0);
                    SetAlpha(1);
                }
            }
            if (stars == 3 && levelend == 701) playsound(56, screen_cx);
            // The undo picture slides in 600 px over frames 651..700. Frame 701 comes only once,
            // so the undo is added once, and only while the player has fewer than five.
            if (r.three_stars_add_undo && stars == 3 && player_ok() && undo_count[current_player] < 5 &&
                levelend >= 651) {
                const float t = std::min((levelend - 651) / 50.0f, 1.0f);
                drawimg(undo_add, panel_x[3] + 560 - (1 - t) * 600, cy() + WIN_STARS_BELOW);
                if (levelend == 701) ++undo_count[current_player];
            }
        }
    }
    // The title stands in the panel's top band, over the panel once it has faded in.
    drawtext(gametxt(8, 1), cx(), cy() - WIN_TITLE_ABOVE, ALIGN_CENTRE, 9);
    if (player_ok()) {
        // The best star count per level is kept, updated on every win frame; max means a lower
        // result never lowers it.
        int& kept = level_stars[current_player][std::clamp(current_level, 0, 300)];
        kept = std::max(kept, stars);
    }
    if (levelend >= 701) {
        // On level 100 the right button takes label 8 and leads to startlevel(101) instead of the
        // map.
        const int b = end_buttons(4, current_level == 100 ? 8 : 5);
        if (b == 1) {
            losereset();
            again();
        } else if (b == 2) {
            levelend = 1500;
            winreset();
            if (current_level < 100) go_to_map(true);
            else startlevel(101);
        }
    }
}

void losereset() {
    // The end buttons are put back below the screen so the next sequence rises again.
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
    // losereset saves the profile after clearing the interrupted-level data and the level's gold.
    save_current();
}

void winreset() {
    // The gold is multiplied, then truncated: 250 × 1.5 pays 375.
    const int won_gold = static_cast<int>(level_gold * gold_multiplier);
    if (player_ok()) {
        const int P = current_player;
        player_gold[P] += won_gold;
        // Progress advances only when the won level is the newest reached one; replaying an older
        // level only pays gold.
        if (current_level == level_reached[P]) {
            ++map_level_chosen;
            ++level_reached[P];
            Print("kleiner hopser");
            level_done[P][std::clamp(level_reached[P], 0, 300)] = 1;
            // Hands the newly opened level to the map's unlock animation.
            unlock_point = level_reached[P];
            unlock_timer = 1;
        }
    }
    // Must come after the payment, because losereset clears level_gold.
    losereset();
}

void reset_player_data_for_new_level() {
    const int P = current_player;
    if (P >= 0 && P <= 16) {
        savegame_active[P] = 0;
        level_time[P] = 0;
        // The saved match-3 board: its counters, the order givers' four grids and their eight
        // row tables.
        tp_value[P] = 0;
        m3_delivered[P] = 0;
        m3_matches[P] = 0;
        for (auto* g : {&tp_grid_a, &tp_grid_b, &tp_grid_c, &tp_grid_d})
            for (auto& row : (*g)[P]) row.fill(0);
        for (auto* t : {&tp_row_a, &tp_row_b, &tp_row_c, &tp_row_d, &tp_row_e, &tp_row_f, &tp_row_g, &tp_row_h})
            (*t)[P].fill(0);
        best_streak[P] = 0;
        saved_level_gold[P] = 0;
        saved_level_points[P] = 0;
        for (int i = 1; i <= 3; ++i) cardbar_star[P][i] = 0;
        for (int i = 1; i <= 52; ++i) card_fly[P][i] = 0;
        level_flag_a[P] = 1;
        level_flag_b[P] = 0;
        level_flag_c[P] = 0;
        level_table_a[P][6] = 0;
    }
    // Every registered type forgets its part of the interrupted level, not only the current type.
    for (const auto& r : g_routines)
        if (r.fresh_level) r.fresh_level();
    levelresult = 0;
    solitaire_frame = 0;
    endphase_counter = 0;
}

void level_register_state() {
    // Each name is bound to the variable's address, so scripts read and write the live values.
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
    // When the current player is saved on the level screen, the current type can store its running
    // level through save_interrupted.
    saveplayer_level_hook = [](int P) {
        const auto& r = routines(type_now());
        if (screen_state == STATE_LEVEL && P == current_player && r.save_interrupted) r.save_interrupted();
    };
    // Leaving the level screen releases every type's pictures.
    register_screen(STATE_LEVEL, instgame, showgame, release_level_types);
    register_popup(POPUP_INGAME_MENU, popup_ingame);
    register_popup(POPUP_RESTART_LEVEL, popup_restart);
    register_popup(POPUP_SKIP_LEVEL, popup_skip);
}
