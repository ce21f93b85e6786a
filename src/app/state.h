// The shared frame state at the bottom of the game: screen states and the screen table, fades,
// the input record every screen reads, the settings, per-user folder and display modes. Every
// part of the game may include this; the loop that drives it is app/app.h, at the top.
#pragma once

#include <array>
#include <string>

#include "app/ids.h"
#include "platform/platform.h"

// ---------------------------------------------------------------------------------------------
// Screen states.

enum : int {
    STATE_STARTUP = -3,
    STATE_INTRO = -2,
    STATE_LOADING = -1,
    STATE_MENU = 0,
    STATE_GAME = 12,
    STATE_MAP = 13,
    STATE_STORY = 14,
    STATE_OUTRO = 15,
    STATE_SHOP = 21,
    FADE_QUIT = -999,
};

extern int screen_state;
extern int previous_state;

// Drawing space (virtual pixels) and the offsets derived from it every frame.
extern int screen_w, screen_h, screen_cx, screen_cy, xoff1920, xoff1440;

extern int frame_counter;
extern int fade_level;    // -32..256
extern int fade_mode;     // 0 none, 1 fading in, 2 fading out
extern int fade_target, fade_param, fade_param2;
extern int quit_flag;
extern int paused;         // -1 running, 1 paused after a focus loss
extern int app_suspended;  // 0 active, 1 suspend event arrived, 2 suspension handled
extern float dim;

// Input record, rewritten by readinput every frame.
extern int mouse_x, mouse_y, mouse_prev_x, mouse_prev_y, mouse_moved;
extern int mouse_hit1, mouse_hit2, mouse_down1, mouse_down2, mouse_down1_frames, mouse_down2_frames;
extern int key_enter, key_esc, key_space, esc_cooldown, input_enabled;

extern Image cursor_image;
extern Image pause_panel;   // the small panel of the pause overlay
extern int frame_timer, stat_timer, level_timer;

// Frame statistics: frames in the running second, seconds counted, the last stat_timer tick seen,
// the last ten one-second counts (entry 1 newest) and their five-second mean.
extern int stat_frames, stat_seconds, stat_last_tick;
extern std::array<int, 11> stat_history;
extern int fps;

extern std::string language;
extern int current_player;
extern int current_level;
extern int developer_mode;

// ---------------------------------------------------------------------------------------------
// Settings and display.

extern std::string userpath;   // always ends in a separator
extern int firstrun;
extern int fullscreen, display_mode, music_volume, sound_volume, cursor_mode, setting7, effects_option, setting9;
extern int music_level;
extern std::array<int, 11> mode_w, mode_h, mode_ok;
extern int desktop_w, desktop_h, best_mode;
extern int real_w, real_h;
extern float scale_x, scale_y;

// Start-up choices from the command line (empty / -1 when not given).
extern std::string user_dir_override;
extern int fullscreen_override;   // -1 none, 0 window, 1 full screen (this start only)

void makepath();
void loadsettings();
void savesettings(int reset);
void checkvideo();
void instgraphic();
void togglescreensize(int mode, int full);
// The drawing space of a full-screen mode, from the mode table.
void mode_space(int mode, int& w, int& h);

// ---------------------------------------------------------------------------------------------
// The screen table and fades.

// A screen: its init (on entering, at the black middle of the fade), its routine for every frame,
// and the release of the pictures it loaded. Entering a screen releases every other screen's
// pictures first (enterscreen), so no screen keeps its own list of what the others hold.
struct ScreenEntry {
    int state = 0;
    void (*inst)(int param) = nullptr;
    void (*show)() = nullptr;
    void (*release)() = nullptr;
};
void register_screen(int state, void (*inst)(int param), void (*show)(), void (*release)() = nullptr);
const ScreenEntry* find_screen(int state);
// Releases the pictures of every screen but `state` (the one being entered).
void release_other_screens(int state);
// Enters a screen: releases the others' pictures and runs its init.
void enterscreen(int state, int param);

// The single-instance guard (false when another copy runs on the same user folder), and the
// frame's globals at their start values.
bool singleinstance(const std::string& name);
void reset_frame_globals();

void startfade(int target, int param, int param2);
void fadein();
void updatefade();
void stattime();
