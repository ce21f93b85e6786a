// The point-and-click rooms: a painted room in which the player clicks things, picks some of them
// up (a picked-up thing rides beside the pointer until it is used) and uses them on others until
// the way is open. Three rooms: Hobb's study (1), the Hall of Lamps (2) and Mother Marrow's
// kitchen (3); the level's running number among the rooms picks one.
//
// Every room starts with the same short introduction: the room dims, two messages tell where the
// player is, it brightens again and from then on it takes clicks. A click on something always
// answers with a message (line n of the room's section of the adventure texts) and a sound; a
// wrong click costs nothing and loses nothing. When the last step is done the room is won, and
// after a while the game goes back to the map.
//
// The things of a room move on by step counters: 0 while nothing happened; a click starts one at
// 1 and it counts up by a frame to its end (mostly 20, a 20-frame fade). The frame (room.cpp)
// runs the introduction, the win and the message; study.cpp, hall.cpp and kitchen.cpp run and
// paint one room each, in the order their things are drawn; autoplay.cpp is the built-in player.
#pragma once

#include <array>
#include <string>

#include "platform/platform.h"

// ---------------------------------------------------------------------------------------------
// The room's frame.

constexpr int ADV_MESSAGE_FRAMES = 300;   // how long a message shows
constexpr int ADV_MESSAGE_WIDTH = 800;    // the message's text box
constexpr int ADV_INTRO_DIM = 150, ADV_INTRO_SECOND = 500, ADV_INTRO_BRIGHTEN = 800;
constexpr int ADV_WIN_BOOKED = 2, ADV_WIN_LEAVES = 300;   // frames of the win sequence

extern int adv_room;               // 1, 2 or 3
extern int adv_frames;             // frames since the room started (not counted behind a popup)
extern int adv_input;              // 1 while clicks are taken
extern int adv_dim_in, adv_dim_out;
extern int adv_win, adv_done;      // the win sequence's frame; 1 once it has handed over
extern int msg_text, msg_time, msg_length, msg_x, msg_y;
extern int adv_wrong_clicks;       // clicks answered with the "that does not work" sound

// Sounds of the rooms (numbers of the sound bank).
enum : int {
    SND_ADV_FINISH = 123, SND_ADV_FAILURE = 157,
    SND_STUDY_SIDEDOOR = 124, SND_STUDY_SCISSORS_TAKEN = 125, SND_STUDY_DRAWER = 126, SND_STUDY_KEY = 127,
    SND_STUDY_PEARL_SET = 128, SND_STUDY_PEARL_TAKEN = 129, SND_STUDY_SNIP = 130, SND_STUDY_MAP = 156,
    SND_STUDY_DOOR = 161,
    SND_HALL_BGCHANGE = 160, SND_HALL_STICK_FOUND = 164, SND_HALL_STICK_PICKED = 165, SND_HALL_PEARL_SET = 167,
    SND_HALL_PEARL_TAKEN = 168, SND_HALL_LAMP = 169, SND_HALL_BUTTON = 170, SND_HALL_RAMP = 171, SND_HALL_DOOR = 172,
    SND_KITCHEN_BUCKET = 131, SND_KITCHEN_POUR = 132, SND_KITCHEN_FILL = 133, SND_KITCHEN_BOIL = 134,
    SND_KITCHEN_APPLE = 135, SND_KITCHEN_FLOWER = 136, SND_KITCHEN_FIRE = 137, SND_KITCHEN_FIRE_LOOP = 138,
    SND_KITCHEN_MATCH = 139, SND_KITCHEN_MUSHROOM = 140, SND_KITCHEN_BIRD = 158,
};

// Loading and releasing the pictures of the current room (adv_room, or the level's room).
void loadadventure();
void unloadadventure();
// A new room for the current level: every counter back to its start.
void prepareleveladventure();
// One frame of the room: the introduction, the room itself, the win and the message.
void showadventure();
// The room's menu button (the in-game menu).
void adventurebutton();
void showmessage(int n, int length, int x, int y);
// The current player's level time back to 0.
void reset_player_data_for_new_level_adventure();
// The built-in player.
void adv_autoplay();

// What a room's frame is given: whether it moves on this frame (not while paused), and the
// click it may take (only while clicks are open).
struct RoomFrame {
    bool live = false;
    bool click = false;   // a left click this frame that the room may take
    int mx = 0, my = 0;   // the pointer
    float d = 1;          // the dim factor
};

// The step rule: c + 1 while 1 <= c < n.
inline int adv_step(int c, int n) { return c >= 1 && c < n ? c + 1 : c; }
// Whether (x, y) lies inside the open rectangle (l, t)-(r, b).
inline bool adv_inside(int x, int y, int l, int t, int r, int b) { return l < x && x < r && t < y && y < b; }

// A message and a sound at once; the wrong ones are counted.
void adv_say(int message, int sound, int sound_x);
void adv_wrong(int message, int sound = SND_ADV_FAILURE);

// The pointer's hit mask, for the things that are hit by their painted pixels.
const Image& adv_pointer_mask();
// A room picture: "data\adventure/<room>/<name>", handle at its top-left corner.
Image adv_picture(int room, const std::string& name);
Image adv_strip(int room, const std::string& name, int w, int h, int frames);
// Draws with the alpha clamped to 0..1 (nothing at 0).
void adv_draw(const Image& img, float x, float y, float alpha, int frame = 0);

// ---------------------------------------------------------------------------------------------
// Room 1, Hobb's study.

extern int r1_scissors;
extern std::array<int, 4> r1_ivy;   // [0] stands for the layer before the first and starts at 20
extern int r1_drawer;               // 0 shut, then 1..40 sliding out (2 px a frame)
extern int r1_key, r1_sidedoor, r1_map;
extern int r_pearl_taken, r_pearl_mounted;   // the pearl of room 1 and of room 2

void study_load();
void study_release();
void study_frame(const RoomFrame& f);
int study_drawer_x();   // the drawer's left edge on the screen

// ---------------------------------------------------------------------------------------------
// Room 2, the Hall of Lamps.

extern int r2_bgchange;
extern std::array<int, 4> r2_stickfound, r2_stickpicked, r2_stickused;   // sticks 1..3
extern int r2_stickinhand;   // 0 or the stick's number
extern std::array<int, 4> r2_lamplit;
extern int r2_ramp;
extern std::array<int, 3> r2_button;
extern int r2_door;

void hall_load();
void hall_release();
void hall_frame(const RoomFrame& f);
// Where things are (screen pixels at the current width).
int hall_stick_x(int i);
int hall_stick_y(int i);
int hall_lamp_x(int i);
int hall_lamp_y(int i);
int hall_button_x(int i);
constexpr int HALL_BUTTON_Y = 282;

// ---------------------------------------------------------------------------------------------
// Room 3, Mother Marrow's kitchen.

extern int r3_mushroom;
extern std::array<int, 5> r3_apple;        // 1..4
extern int r3_bird;                        // 0..80 flying off
extern int r3_match, r3_match_time;        // taken; frames carried
extern int r3_fire;                        // 0, then counts without end once lit
extern int r3_bucket, r3_filled, r3_water;   // taken; filled at the river; poured into the cauldron
extern std::array<int, 6> r3_flower, r3_flower_used;   // 1..5
extern int r3_inhand;                      // the flower in hand, 0 for none
extern int r3_picked;                      // flowers picked so far
extern std::array<int, 4> r3_brew;         // colours 1..3: 0, then 1..20 once brewed
extern int r3_last_colour;
extern int r3_steam_a, r3_steam_b;
extern int r3_boiling, r3_crackling;       // the two looping sounds have been started

void kitchen_load();
void kitchen_release();
void kitchen_frame(const RoomFrame& f);
int kitchen_flower_x(int i);
int kitchen_flower_y(int i);
int kitchen_apple_x(int i);
int kitchen_apple_y(int i);
int kitchen_colour_of(int flower);   // flowers 1 and 5 brew colour 1, 2 and 4 colour 2, 3 colour 3
// A point of the river the bucket can be filled at (found from the river's mask), or false.
bool kitchen_river_point(int& x, int& y);
