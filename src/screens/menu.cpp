// The main menu and its popups: quit, options, information, continue or restart, start choice.
#include <algorithm>

#include "app/state.h"
#include "audio/audio.h"
#include "game/level.h"
#include "profiles/profiles.h"
#include "screens/screens.h"
#include "text/text.h"
#include "ui/ui.h"

// menu_frame counts showmenu calls since instmenu. It drives the fade-in of the buttons and the
// greeting.
int menu_frame = 0;
// These are indexed 1..4, one entry per main button; slot 0 is unused.
std::array<float, 5> menu_btn_y{}, menu_btn_target{};
// Set to 1 when the name entry is opened for the very first player. Cancelling that entry then
// clears the current player instead of going back to the player list.
int first_player = 0;
Image menu_coll, menu_tooltip, coin_image, star_empty, star_full, checkbox_image, tick_image, options_track,
    options_symbol1, options_symbol2;
Image scores_image, scoresbar_image, bar_image, playermenu_image;

// The pictures that last for the whole run are loaded here once, and the menu and player popups
// are put into the popup table.
void loadmenustuff() {
    loadbuttonimages();
    menu_coll = loadimg("data\\ui\\coll.png");
    menu_tooltip = loadimg("data\\ui\\tooltip.png");
    coin_image = loadimg("data\\game/coin.png");
    star_empty = loadimg("data\\game/starempty.png");
    star_full = loadimg("data\\game/starfull.png");
    checkbox_image = loadimg("data\\ui\\cb.png");
    tick_image = loadimg("data\\ui\\h.png");
    options_track = loadimg("data\\ui\\optionstrack.png");
    options_symbol1 = loadimg("data\\ui\\optionssymbol1.png");
    options_symbol2 = loadimg("data\\ui\\optionssymbol2.png");
    registermenupopups();
}

// Both the lasting and the per-visit menu pictures are freed.
void releasemenustuff() {
    releasebuttonimages();
    for (Image* img : {&menu_coll, &menu_tooltip, &coin_image, &star_empty, &star_full, &checkbox_image, &tick_image,
                       &options_track, &options_symbol1, &options_symbol2})
        img->reset();
    deletemenustuff_dynamic();
}

// The player board and its bars are loaded each time the menu is entered. The menu's cleanup
// callback frees them again.
void loadmenustuff_dynamic() {
    scores_image = loadimg("data\\ui\\scores.png");
    scoresbar_image = loadimg("data\\ui\\scoresbar.png");
    bar_image = loadimg("data\\ui\\bar.png");
    playermenu_image = loadimg("data\\ui\\playermenu.png");
}

void deletemenustuff_dynamic() {
    scores_image.reset();
    scoresbar_image.reset();
    bar_image.reset();
    playermenu_image.reset();
}

// Entering the menu clears the level, the hint timers, any open popup and the pause state.
void instmenu(int) {
    previous_state = screen_state;
    loadmenustuff_dynamic();
    input_enabled = 1;
    current_level = 0;
    hint_timer.fill(0);
    popup_state = 0;
    paused = -1;
    menu_frame = 0;
    // After the loading screen the background is already loaded and the picture is already faded
    // in, so both steps are skipped.
    if (previous_state != STATE_LOADING) loadgamebg_dynamic(0);
    music_level = 0;
    playmusic("menu.ogg", 1);
    // The buttons start below the screen, at 1050..1350, and showmenu eases them up to 670..1000.
    const float targets[5] = {0, 1050, 1150, 1250, 1350};
    for (int i = 1; i <= 4; ++i) menu_btn_y[i] = menu_btn_target[i] = targets[i];
    if (previous_state != STATE_LOADING) fadein();
    // screen_state changes only after both previous_state checks, so those checks see the state
    // the menu was entered from.
    screen_state = STATE_MENU;
    // The system pointer shows only when the game does not draw its own.
    if (cursor_mode == -1) ShowMouse();
    else HideMouse();
}

void menugreeting(int x, int y) {
    float a = GetAlpha();
    // The greeting stays hidden for 50 frames, then gains 0.025 alpha per frame and is fully shown
    // at frame 90. The alpha is multiplied with the current alpha, which is restored afterwards.
    float alpha = menu_frame > 50 ? std::min((menu_frame - 50) * 0.025f, 1.0f) : 0.0f;
    SetAlpha(alpha * a);
    bool named = current_player >= 0 && current_player <= 16 && !player_name[current_player].empty();
    // Without a named player, the fallback text menutxt(14, 2) is used instead of a name.
    std::string text = menutxt(14, 1) + " " + (named ? player_name[current_player] : menutxt(14, 2));
    drawtext(text, static_cast<float>(x), static_cast<float>(y), ALIGN_CENTRE, 8);
    SetAlpha(a);
}

// The first player always goes into slot 1, with a cleared name and a random id, before the name
// entry opens.
void newfirstplayer() {
    first_player = 1;
    current_player = 1;
    player_name[1].clear();
    player_id[1] = Rand(0, 100000);
    openpopup(POPUP_NAME_ENTRY);
}

void showmenu() {
    int c = static_cast<int>(fade_level * dim);
    SetColor(c, c, c);
    SetBlend(BLEND_ALPHA);
    SetAlpha(1);
    drawgamebg();
    drawlogo();
    ++menu_frame;
    // This is recomputed every frame: 2 while any popup is open, 1 otherwise.
    active_layer = popup_state > 0 ? 2 : 1;
    // The menu fades in over its first 20 frames.
    SetAlpha(std::min(menu_frame * 0.05f, 1.0f));

    // This button shows only when price text (3, 3) is "1", and it opens the address held in text
    // (3, 4).
    if (pricetxt(3, 3) == "1" && button(170, screen_h - 110, 2, 1, "") == 3) OpenURL(pricetxt(3, 4));

    const float targets[5] = {0, 670, 800, 900, 1000};
    for (int i = 1; i <= 4; ++i) {
        menu_btn_target[i] = targets[i];
        // Each frame a button closes 10% of its gap, so button 1 goes from 1050 to 1012 on the
        // first frame.
        menu_btn_y[i] -= (menu_btn_y[i] - menu_btn_target[i]) * 0.1f;
    }
    // The start button opens one of three things. With no named player in slots 1..15 it starts a
    // first player. With a player who has no level selected yet it offers the start choice.
    // Otherwise it offers to continue.
    if (button(screen_cx, static_cast<int>(menu_btn_y[1]), 12, 1, menutxt(18, 1)) == 3) {
        bool named = current_player >= 1 && current_player <= 15 && !player_name[current_player].empty();
        if (!named) {
            Print("3");
            newfirstplayer();
        } else if (level_selected[current_player] == 0) {
            Print("1");
            openpopup(POPUP_START_CHOICE);
        } else {
            Print("2");
            openpopup(POPUP_CONTINUE);
        }
    }
    if (button(screen_cx, static_cast<int>(menu_btn_y[2]), 17, 1, menutxt(18, 2)) == 3) openpopup(POPUP_OPTIONS);
    if (button(screen_cx, static_cast<int>(menu_btn_y[3]), 17, 1, menutxt(18, 3)) == 3) openpopup(POPUP_PLAYERS);
    if (button(screen_cx, static_cast<int>(menu_btn_y[4]), 17, 1, menutxt(18, 4)) == 3) openpopup(POPUP_QUIT);
    menugreeting(screen_cx, 430);
    SetAlpha(1);
    drawpopup();
}

// ---------------------------------------------------------------------------------------------
// The menu's popups. Each draws its panel centred on the screen and closes itself by setting the
// closing phase.

namespace {
float cx() { return static_cast<float>(screen_cx); }
float cy() { return static_cast<float>(screen_cy); }
// Esc counts only while esc_cooldown is 30, so one press is not handled by two popups.
bool escape_now() { return key_esc == 1 && esc_cooldown == 30; }
// Phase 2 is the closing phase; the popup table finishes the close.
void close_popup() { popup_phase = 2; }

// A small panel with a title, two centred lines and up to two buttons under them.
// Returns 1 for the left (or only) button, 2 for the right one, 0 otherwise.
int two_line_dialog(int section, int title, int line1, int line2, int left_label, int right_label) {
    // With no right label, the right text is empty and the last argument is true.
    return two_button_dialog(menutxt(section, title), menutxt(section, line1), menutxt(section, line2),
                             menutxt(section, left_label), right_label > 0 ? menutxt(section, right_label) : std::string(),
                             right_label <= 0);
}

void popup_quit() {
    int r = two_line_dialog(7, 1, 2, 3, 4, 5);
    // The left button only closes the popup. The right one saves the current player and stops the
    // music before fading to quit.
    if (r == 1 || escape_now()) close_popup();
    if (r == 2) {
        if (current_player >= 0) saveplayer(current_player);
        stopmusic();
        startfade(FADE_QUIT, 0, 0);
    }
}

void popup_continue() {
    popuppanel_small(cx(), cy(), menutxt(8, 1));
    drawtext(menutxt(8, 2), cx(), cy() - 30, ALIGN_CENTRE, 11);
    drawtext(menutxt(8, 3), cx(), cy() + 10, ALIGN_CENTRE, 11);
    // This switches straight to popup 432 by setting popup_state back to 1, without a closing
    // phase.
    if (button(screen_cx - 145, screen_cy + 250, 3, 2, menutxt(8, 6)) == 3) {
        popup_id = 432;
        popup_state = 1;
    }
    if (button(screen_cx + 145, screen_cy + 250, 3, 2, menutxt(8, 4)) == 3) {
        // The map opens at the level the player chose last; a build without the map starts the
        // newest open level straight away.
        if (find_screen(STATE_MAP)) startfade(STATE_MAP, level_selected[current_player], 0);
        else startlevel(std::clamp(level_reached[current_player], 1, 100));
        close_popup();
    }
    if (button(screen_cx + 340, screen_cy - 280, 18, 2, "") == 3 || escape_now()) close_popup();
}

void popup_startchoice() {
    int r = two_line_dialog(9, 1, 2, 3, 4, 5);
    if (r > 0 && current_player >= 0) {
        // The chosen button, 1 or 2, is stored as the player's start choice and saved before level
        // 1 starts.
        start_choice[current_player] = r;
        saveplayer(current_player);
        close_popup();
        startlevel(1);
    }
}

// One volume row: symbol, track and knob; the knob follows the pointer while it is dragged.
void volume_row(int& volume, int& drag, int other_drag, const Image& symbol, int y) {
    volume = std::clamp(volume, 0, 300);
    drawimg(symbol, cx() - 240, static_cast<float>(y - 10));
    drawimg(options_track, cx() + 60, static_cast<float>(y));
    if (button(screen_cx - 92 + volume, y, 5, 2, "") == 4 && other_drag == 0) drag = 1;
    if (drag == 1) volume = std::clamp(mouse_x - screen_cx + 92, 0, 300);
}

void popup_options() {
    popuppanel_medium(cx(), cy(), menutxt(13, 1));
    volume_row(music_volume, drag_music, drag_sound, options_symbol2, screen_cy - 130);
    volume_row(sound_volume, drag_sound, drag_music, options_symbol1, screen_cy);

    const int box_x[3] = {screen_cx - 200, screen_cx + 80, screen_cx - 200};
    const int box_y[3] = {screen_cy + 130, screen_cy + 130, screen_cy + 250};
    const int label[3] = {6, 9, 13};
    // The three boxes toggle full screen, the drawn cursor and the effects option, in that order.
    const bool ticked[3] = {fullscreen == 1, cursor_mode == 1, effects_option == 1};
    float a = GetAlpha();
    for (int i = 0; i < 3; ++i) {
        drawimg(checkbox_image, static_cast<float>(box_x[i]), static_cast<float>(box_y[i]));
        drawtext(menutxt(13, label[i]), static_cast<float>(box_x[i] + 65), static_cast<float>(box_y[i] - 20), ALIGN_LEFT, 3);
        // A box reacts only when neither slider is being dragged and popup_state is 16.
        bool hovered = drag_music == 0 && drag_sound == 0 && std::abs(mouse_x - box_x[i]) < 60 && std::abs(mouse_y - box_y[i]) < 50 &&
                       popup_state == 16;
        if (hovered) {
            SetBlend(BLEND_LIGHT);
            drawimg(checkbox_image, static_cast<float>(box_x[i]), static_cast<float>(box_y[i]));
            SetBlend(BLEND_ALPHA);
        }
        if (ticked[i]) {
            drawimg(tick_image, static_cast<float>(box_x[i]), static_cast<float>(box_y[i]));
            if (hovered) {
                SetBlend(BLEND_LIGHT);
                SetAlpha(a * 0.5f);
                drawimg(tick_image, static_cast<float>(box_x[i]), static_cast<float>(box_y[i]));
                SetAlpha(a);
                SetBlend(BLEND_ALPHA);
            }
        }
        if (hovered && mouse_hit1 == 1) {
            // The click is consumed so nothing else drawn this frame reacts to it.
            mouse_hit1 = 0;
            playsound(13, box_x[i]);
            if (i == 0) {
                // Leaving full screen uses mode 0. Entering it takes the first of modes 1..5 that
                // the graphics driver reports as available, and does nothing if none exists.
                if (fullscreen == 1) {
                    togglescreensize(0, 0);
                } else {
                    for (int m = 1; m <= 5; ++m)
                        if (GraphicsModeExists(mode_w[m], mode_h[m], 0, 0)) {
                            togglescreensize(m, 1);
                            break;
                        }
                }
            } else if (i == 1) {
                // cursor_mode flips between 1 (the game draws its own cursor) and −1 (the system
                // pointer shows).
                cursor_mode = cursor_mode == 1 ? -1 : 1;
                if (cursor_mode == -1) ShowMouse();
                else HideMouse();
            } else {
                effects_option = effects_option == 1 ? 0 : 1;
            }
        }
    }
    if (button(screen_cx, screen_cy + 390, 3, 2, menutxt(13, 18)) == 3) {
        popup_id = 101;
        popup_state = 1;
    }
    // Releasing the mouse button ends any slider drag.
    if (mouse_down1 == 0) drag_music = drag_sound = 0;
    if (button(screen_cx + 370, screen_cy - 325, 18, 2, "") == 3 || escape_now()) {
        // The settings are saved only when this popup closes.
        savesettings(0);
        close_popup();
    }
}

// The information page. Its texts are kept in their own section, so they never clash with the
// help page that shares a section number with them in older text files.
void popup_information() {
    const int s = 20;
    popuppanel_small(cx(), cy(), menutxt(s, 1));
    // Three pairs of lines (a role and its name), each pair with air inside it and more between.
    const int gaps[6] = {0, 42, 62, 42, 62, 42};
    float y = cy() - 140;
    for (int k = 2; k <= 7; ++k) {
        y += gaps[k - 2];
        drawtext(menutxt(s, k), cx(), y, ALIGN_CENTRE, 11);
    }
    for (int k = 8; k <= 11; ++k) {
        // Texts 8..11 form two columns: even numbers on the left, odd on the right, in rows 64 and
        // 104 px below the last line.
        float x = (k % 2 == 0) ? cx() - 150 : cx() + 150;
        float ly = y + 64 + ((k - 8) / 2) * 40;
        drawtext(menutxt(s, k), x, ly, ALIGN_CENTRE, 3);
    }
    if (button(screen_cx + 340, screen_cy - 280, 18, 2, "") == 3 || escape_now()) close_popup();
}
}  // namespace


void registermenupopups() {
    register_popup(POPUP_QUIT, popup_quit);
    register_popup(POPUP_OPTIONS, popup_options);
    register_popup(POPUP_INFORMATION, popup_information);
    register_popup(POPUP_CONTINUE, popup_continue);
    register_popup(POPUP_START_CHOICE, popup_startchoice);
    registerplayerpopups();
}
