// The player-management popups: the player list, the name entry, deleting a player, a name
// already in use, and restarting the campaign.
#include <algorithm>

#include "app/state.h"
#include "audio/audio.h"
#include "profiles/profiles.h"
#include "screens/screens.h"
#include "text/text.h"
#include "ui/ui.h"

namespace {
int g_previous_player = -1;   // who was chosen before a new player was started
constexpr int kNameRoom = 180;   // a name's room in the player list, up to the gold column

float cx() { return static_cast<float>(screen_cx); }
float cy() { return static_cast<float>(screen_cy); }
bool escape_now() { return key_esc == 1 && esc_cooldown == 30; }
bool has_name(int P) { return P >= 1 && P <= 16 && !player_name[P].empty(); }
void switch_to(int id) {
    popup_id = id;
    popup_state = 1;
    popup_phase = 1;
}

void popup_playerlist() {
    popuppanel_big(cx(), cy(), menutxt(10, 3));
    drawimg(scores_image, cx(), cy() + 18);   // the board with its eight slots
    int rows = 0;
    for (int i = 1; i <= 15 && rows < 8; ++i) {
        int P = player_ranking[i];
        if (P < 1 || P > 15 || !has_name(P)) continue;
        ++rows;
        float y = cy() - 302 + 71.0f * rows;
        // The chosen player's row is the dark, highlighted one: light letters there, dark ones on
        // the parchment rows. Names take at most kNameRoom pixels, so the columns never meet.
        bool chosen = P == current_player;
        int style = chosen ? 1 : 3;
        drawimg(chosen ? scoresbar_image : bar_image, cx(), y);
        // A long name is drawn smaller rather than into the gold column.
        const int name_w = textwidth_style(player_name[P], style);
        if (name_w > kNameRoom)
            drawtextscaled(player_name[P], cx() - 318, y - 17 + 17.0f * (1 - static_cast<float>(kNameRoom) / name_w), ALIGN_LEFT,
                           style, static_cast<float>(kNameRoom) / name_w);
        else
            drawtext(player_name[P], cx() - 318, y - 17, ALIGN_LEFT, style);
        drawimg(coin_image, cx() - 110, y);
        drawtext(std::to_string(player_gold[P]), cx() - 80, y - 17, ALIGN_LEFT, style);
        drawimg(star_full, cx() + 30, y);
        drawtext(std::to_string(total_stars[P]), cx() + 60, y - 17, ALIGN_LEFT, style);
        // A new player has not reached a level yet and will start at the first.
        drawtext(menutxt(10, 8) + " " + std::to_string(std::max(level_reached[P], 1)), cx() + 318, y - 17, ALIGN_RIGHT, style);
        bool over = std::abs(mouse_x - screen_cx) < 330 && std::abs(static_cast<float>(mouse_y) - y) < 32;
        if (over && mouse_hit1 == 1 && popup_state == 16) {
            mouse_hit1 = 0;
            playsound(13, mouse_x);
            current_player = P;
        }
    }
    bool any = false;
    for (int P = 1; P <= 15; ++P) any = any || has_name(P);

    if (button(screen_cx, screen_cy + 380, 3, 2, menutxt(10, 6)) == 3 || escape_now()) {
        savesettings(0);
        popup_phase = 2;
    }
    if (button(screen_cx - 350, screen_cy + 380, 3, rows >= 8 ? -1 : 2, menutxt(10, 4)) == 3) {
        for (int P = 1; P <= 12; ++P) {
            if (has_name(P)) continue;
            g_previous_player = current_player;
            first_player = 0;
            current_player = P;
            player_name[P].clear();
            player_id[P] = Rand(0, 100000);
            switch_to(POPUP_NAME_ENTRY);
            break;
        }
    }
    if (button(screen_cx + 350, screen_cy + 380, 3, any ? 2 : -1, menutxt(10, 5)) == 3 && has_name(current_player)) switch_to(POPUP_DELETE_PLAYER);
}

void popup_nameentry() {
    const int P = current_player;
    if (P < 1 || P > 16) {
        popup_phase = 2;
        return;
    }
    popuppanel_small(cx(), cy(), menutxt(11, 2));
    drawtext(menutxt(11, 3), cx(), cy() - 110, ALIGN_CENTRE, 11);
    drawimg_ex(bar_image, cx(), cy() + 10, 0, 0.8f, 1, 0);   // a parchment slip for the name
    std::string& name = player_name[P];
    bool confirm = false;
    for (int c = GetKey(); c != 0; c = GetKey()) {
        if (c == 8) {
            if (!name.empty()) name.pop_back();
        } else if (c == 13) {
            confirm = true;
        } else if (c >= 32 && textwidth_style(name, 1) < 180) {
            name.push_back(static_cast<char>(c));
        }
    }
    // The name with a blinking caret.
    std::string shown = name + ((frame_counter / 20) % 2 == 0 ? "_" : " ");
    drawtext(shown, cx(), cy() - 7, ALIGN_CENTRE, 3);
    if (button(screen_cx, screen_cy + 250, 3, 2, menutxt(11, 5)) == 3) confirm = true;
    const int named = confirm && popup_state == 16 ? namecheck() : 0;
    if (named == -1) openpopup(POPUP_NAME_IN_USE);
    if (named == 1) {
        savesettings(0);
        saveplayer(P);
        playsound(50, screen_cx);
        first_player = 0;
        switch_to(POPUP_START_CHOICE);
        return;
    }
    if (button(screen_cx + 340, screen_cy - 280, 18, 2, "") == 3 || escape_now()) {
        name.clear();
        if (first_player == 1) {
            first_player = 0;
            current_player = -1;
            popup_phase = 2;
        } else {
            current_player = g_previous_player;
            switch_to(POPUP_PLAYERS);
        }
    }
}

// A small panel with a title, two lines and two buttons; 1 left, 2 right, 0 none.
int dialog(int title, int line1, int line2, int left, int right) {
    popuppanel_small(cx(), cy(), menutxt(12, title));
    drawtext(menutxt(12, line1), cx(), cy() - 30, ALIGN_CENTRE, 11);
    drawtext(menutxt(12, line2), cx(), cy() + 10, ALIGN_CENTRE, 11);
    if (right == 0) return button(screen_cx, screen_cy + 250, 3, 2, menutxt(12, left)) == 3 ? 1 : 0;
    if (button(screen_cx - 145, screen_cy + 250, 3, 2, menutxt(12, left)) == 3) return 1;
    if (button(screen_cx + 145, screen_cy + 250, 3, 2, menutxt(12, right)) == 3) return 2;
    return 0;
}

void popup_deleteplayer() {
    int r = dialog(1, 2, 3, 4, 5);
    if (r == 1) {
        resetplayer(current_player);
        saveplayer(current_player);
        current_player = -1;
        for (int P = 1; P <= 15; ++P)
            if (has_name(P)) {
                current_player = P;
                break;
            }
        if (current_player >= 0) {
            rankplayers();
            switch_to(POPUP_PLAYERS);
        } else {
            popup_phase = 2;
        }
        savesettings(0);
    } else if (r == 2 || escape_now()) {
        switch_to(POPUP_PLAYERS);
    }
}

void popup_nameinuse() {
    if (dialog(6, 7, 8, 9, 0) == 1 || escape_now()) switch_to(POPUP_NAME_ENTRY);
}

void popup_restart() {
    int r = dialog(10, 11, 12, 13, 14);
    if (r == 1) {
        restartplayer(current_player);
        saveplayer(current_player);
        popup_phase = 2;
    } else if (r == 2 || escape_now()) {
        switch_to(POPUP_CONTINUE);
    }
}
}  // namespace

void registerplayerpopups() {
    register_popup(POPUP_PLAYERS, popup_playerlist);
    register_popup(POPUP_NAME_ENTRY, popup_nameentry);
    register_popup(POPUP_DELETE_PLAYER, popup_deleteplayer);
    register_popup(POPUP_NAME_IN_USE, popup_nameinuse);
    register_popup(POPUP_RESTART_CAMPAIGN, popup_restart);
}
