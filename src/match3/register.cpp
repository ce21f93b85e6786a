// Match-3 as a level type: what the level screen does for its levels, the move question at the
// start of a level, and the built-in player's answer to it.
#include "match3/match3.h"

#include <string>

#include "app/autoplay.h"
#include "app/state.h"
#include "game/level.h"
#include "profiles/profiles.h"
#include "text/text.h"
#include "ui/ui.h"

namespace {

bool player_ok() { return current_player >= 1 && current_player <= 15; }

// Limited or unlimited moves: asked once per player, at the start of a match-3 level.
void popup_moves() {
    const int r = two_button_dialog(gametxt(11, 1), gametxt(11, 2), gametxt(11, 3), gametxt(11, 4), gametxt(11, 5));
    if (r > 0 && player_ok()) {
        m3_move_mode[current_player] = r == 1 ? 0 : 1;
        popup_phase = 2;
    }
}

void each_frame() {
    if (levelframe == 100 && player_ok() && m3_move_mode[current_player] == -1 && popup_id != POPUP_MATCH3_MOVES)
        openpopup(POPUP_MATCH3_MOVES);
}

void autoplay() {
    if (popup_id == POPUP_MATCH3_MOVES && popup_state >= 16 && popup_phase == 1)
        autoplay_click(screen_cx - 145, screen_cy + 250);
}

// The win panel's rows: the gold as it is, and the stars' label (or "unlimited moves").
void win_rows(const WinRows& w) {
    const float y = static_cast<float>(screen_cy);
    drawtext(std::to_string(w.gold) + " " + gametxt(8, 2), w.row1_x - 420, y, ALIGN_LEFT, 8);
    drawtext("= " + std::to_string(w.gold) + " " + gametxt(8, 2), w.row1_x + 420, y, ALIGN_RIGHT, 8);
    const bool unlimited = player_ok() && m3_move_mode[current_player] == 1;
    drawtext(unlimited ? gametxt(8, 7) : gametxt(8, 3) + ":", w.row2_x - 420, y + 140, ALIGN_LEFT, 8);
}

}  // namespace

void match3_register() {
    LevelTypeRoutines r;
    r.each_frame = each_frame;
    r.autoplay = autoplay;
    r.music = "ingame";
    r.music_by_level = true;
    r.help_popup = POPUP_MATCH3_HELP;
    r.win_skip_to = 350;
    r.win_dim_from = 350;
    r.win_rows = win_rows;
    r.win_stars_at = WinStars::AfterLabel;
    register_level_type(LEVEL_MATCH3, r);
    register_popup(POPUP_MATCH3_MOVES, popup_moves);
}
