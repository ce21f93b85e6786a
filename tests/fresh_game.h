// A fresh player in a headless game: what the tests of a screen or a level type set up before
// they play it. Every unit test of a suite runs in the same process, so a test starts from here
// rather than from whatever the test before it left behind.
#pragma once

#include <string>

#include "app/app.h"
#include "profiles/profiles.h"
#include "test_util.h"
#include "ui/ui.h"

// The screen size the game draws to (the virtual pixels of the drawing space).
inline void set_screen(int w, int h = 1080) {
    screen_w = w;
    screen_h = h;
    screen_cx = w / 2;
    screen_cy = h / 2;
    xoff1920 = (w - 1920) / 2;
    xoff1440 = w - 1440;
}

// The headless game reading data_dir (empty: the data folder beside the test program), the
// frame's globals at their start values on a 1920 x 1080 screen, player files in user_dir and
// every player slot empty; no popup open.
inline void start_fresh_game(const std::string& data_dir, const std::string& user_dir) {
    start_headless(data_dir);
    reset_frame_globals();
    userpath = user_dir + "/";
    for (int p = 0; p <= 16; ++p) resetplayer(p);
    set_screen(1920);
    popup_state = popup_phase = popup_id = 0;
}

// Slot p holds a named player and is the current player.
inline void choose_player(int p, const std::string& name = "Wren") {
    player_name[p] = name;
    current_player = p;
}

// The end of a fresh game: no current player, the platform shut down.
inline void end_fresh_game() {
    current_player = -1;
    platform_shutdown();
}
