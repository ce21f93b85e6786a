// The zombie feast: zombies walk in on three lanes, each wishing for a few treats in a certain
// order; the player fills the tray from the shelf and throws the order at the zombie it matches.
// A zombie that reaches the wall hammers at it and, left unserved for 200 frames, breaks through.
//
// The tables of the board, the frame and its parts. Drawing is in draw.cpp, the first level's
// tutorial in tutorial.cpp, the built-in player in autoplay.cpp, the level-screen seam in
// register.cpp.
#pragma once

#include <array>

// ---------------------------------------------------------------------------------------------
// Sizes.

constexpr int TM_ZOMBIES = 50;     // zombie slots 1..50; a free slot has kind 0
constexpr int TM_MAX_ALIVE = 3;    // zombies on the board at once (one per lane)
constexpr int TM_LANES = 3;
constexpr int TM_MAX_ITEMS = 6;    // treat types 1..6
constexpr int TM_MAX_SLOTS = 6;    // tray places (the longest wish)
constexpr int TM_KINDS = 5;        // zombie pictures
constexpr int TM_START_FRAME = 250;   // nothing moves before this frame of the level
constexpr int TM_BREAK_AT = 200;      // frames at the wall before a zombie breaks through
constexpr int TM_LOST_AFTER = 50;     // ... and the frames after that until the level is lost
constexpr float TM_WALL_X = 450;      // the defence line
constexpr float TM_SERVE_REACH = 150; // a zombie this close to the pointer can be served

template <typename T>
using TmTable = std::array<T, TM_ZOMBIES + 1>;

// ---------------------------------------------------------------------------------------------
// The zombies.

extern TmTable<int> tmz_kind;         // picture 1..5; 0 for a free slot
extern TmTable<int> tmz_lane;         // 1..3
extern TmTable<float> tmz_dist;       // distance walked; x = screen width - dist
extern TmTable<float> tmz_y;          // the lane's y
extern TmTable<float> tmz_speed;
extern TmTable<int> tmz_step_every;   // frames between lurches
extern TmTable<int> tmz_clock;        // frames since it entered
extern TmTable<int> tmz_wish_len;
extern TmTable<std::array<int, TM_MAX_SLOTS + 1>> tmz_wish;   // entries 1..length
extern TmTable<int> tmz_attack;       // 0 walking, then the frames spent at the wall
extern TmTable<int> tmz_wobble;       // shaking countdown while hammering
extern TmTable<int> tmz_break;        // 0, then the frames since breaking through

// ---------------------------------------------------------------------------------------------
// The level and the frame.

extern int tm_zombies_total, tm_item_types, tm_wish_min, tm_wish_max;   // from the catalogue
extern std::array<int, TM_MAX_SLOTS + 1> tm_slots;   // the tray: treat types, 0 empty
extern int tm_slot_count;                            // places taken (their treats may still fly)
extern std::array<int, TM_LANES + 1> tm_lane_used;
extern int tm_spawned;      // zombies of the level that have entered so far
extern int tm_frame;        // frames since the level started
extern int tm_active;       // 1 once the level has run 250 frames, while no popup is open
extern int tm_alive;        // zombies on the board, counted every frame
extern int tm_throw_busy;   // an order is in flight
extern std::array<int, TM_MAX_ITEMS + 1> tm_glow;   // hover glow of the shelf's cells, 0..5
extern int tm_target;
// How hard the level pressed the player: the longest any zombie hammered at the wall, and the
// frames of hammering of all zombies together (for the balance runs).
extern int tm_peak_attack, tm_hammer_frames;       // the zombie under the pointer that the tray would serve (0: none)

// The order in flight: which zombie it is for and what was on the tray.
extern int tm_thrown_zombie, tm_thrown_count;
extern std::array<int, TM_MAX_SLOTS + 1> tm_thrown;

// ---------------------------------------------------------------------------------------------
// Layout (the virtual screen; H2 is half the screen's height).

float tm_source_y(int i);   // shelf cell i (1..types) at x = 100
float tm_slot_y(int j);     // tray place j (1..slots) at x = 300
float tm_delete_y();        // the delete button, just under the last place
float tm_lane_y(int k);     // lane k (1..3)
float tm_zombie_x(int z);
constexpr float TM_SOURCE_X = 100, TM_SLOT_X = 300;
constexpr float TM_COUNTER_X = 430;   // the bar's count of zombies to go, in the left panel's trough
float tm_throw_x();
float tm_throw_y();
int tm_slots_total();       // tray places: the longest wish, 1..6

// ---------------------------------------------------------------------------------------------
// Play.

void tm_prepare();          // set-up for a new level (or a resumed one: tm_spawned is restored)
void tm_play();             // one frame of the board
bool tm_tutorial_done();    // for the current player
void tm_set_tutorial_done();
int tm_player();            // the current player's slot, or -1

// Parts of the frame, callable on their own by tests.
void tm_pick(int type);     // the shelf: the next tray place takes a treat (it flies there)
void tm_clear_tray();       // the delete button
int tm_free_slot();         // the first free zombie slot (0: none)
int tm_spawn();             // a new zombie: its slot, or 0 when there is no slot or free lane
void tm_update_zombie(int z);   // walk, hammer, break through
bool tm_wish_matches(int z);    // the tray holds exactly this zombie's wish, in order
bool tm_throw_at(int z);        // throws the tray at a zombie (false while a throw flies)
void tm_slot_receives(int slot, int type);
void tm_throw_lands(int z);
void tm_remove_zombie(int z);
int tm_zombies_to_go();     // what the bar shows: still to come plus on the board

// Drawing (draw.cpp).
void tm_load_pictures();
void tm_release_pictures();
void tm_draw_source(int i, float glow);
void tm_draw_slot(int j);
void tm_draw_zombie(int z, float shake_x, float shake_y, float pulse);
// Its wish and, when the tray would serve it, the target: drawn over the wall and every zombie.
void tm_draw_wish(int z, bool target);
void tm_draw_wall(float pulse);
void tm_draw_lanes();
void tm_drawbar();
bool tm_delete_button();    // drawn and pressed
void tm_draw_arrow(float x, float y, float angle);

// The tutorial (tutorial.cpp).
extern int tm_tut_frame;    // 0 not started; frames since it started
extern int tm_tut_step;     // 0 before the zombie, 1 order and throw, 2 coins, 3 the wall, 4 the counter
extern int tm_tut_step_frame;   // frames in the current step
extern int tm_tut_fade;     // 0, then frames of the closing fade
extern int tm_tut_zombie;   // its slot while it stands
extern int tm_tut_thrown;   // the player has thrown once
void tm_tutorial_reset();
bool tm_tutorial_running();
void tm_tutorial_frame();   // step and draw
void tm_tutorial_step(int step);
float tm_tutorial_wall_pulse();
float tm_tutorial_button_x();   // the continue button, at y 300   // 0, or the wall's glow while the tutorial shows it

// The built-in player (autoplay.cpp).
void tm_autoplay();
extern int tm_autoplay_react;   // frames before it acts on what it sees
extern int tm_autoplay_gap;     // frames between two of its clicks
