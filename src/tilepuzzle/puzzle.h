// The tile puzzle: a loose page of the book of spells cut into square tiles, shown whole, then
// shuffled and turned; the player swaps tiles (left button) and turns them (right button) until
// every tile lies home and upright.
//
// The tile table, the puzzle's state and its routines. Drawing is part of the frame (puzzle.cpp),
// the built-in player is in autoplay.cpp, the level-screen seam in register.cpp.
#pragma once

#include <array>

constexpr int TP_MAX_TILES = 36;
constexpr int TP_PICTURE = 912;      // the board's width and height (puzzle 2: 910)
constexpr int TP_INPUT_FROM = 201;   // the first frame the player may act
constexpr int TP_MIX_FROM = 51, TP_MIX_STARTS_BEFORE = 100, TP_MIX_UNTIL = 149;
constexpr int TP_MIX_SETTLED = 130;   // every move the shuffle started has ended by this frame
constexpr int TP_TURN_STEPS = 18;
constexpr int TP_SWAP_FRAMES = 25;
constexpr int TP_LOCK_FRAMES = 30;
constexpr int TP_WIN_AT = 300;       // frames after solving

template <typename T>
using TpTable = std::array<T, TP_MAX_TILES + 1>;

extern TpTable<int> tp_home_x, tp_home_y;   // centre of the tile's place, from the board origin
extern TpTable<float> tp_x, tp_y;           // current centre, from the board origin
extern TpTable<float> tp_angle;             // degrees; 90 more for every quarter turn
extern TpTable<int> tp_turn_step;           // 0 idle, 1..18 the step of a running quarter turn
extern TpTable<float> tp_turn_done;         // degrees of the running (or last) quarter turn
extern TpTable<int> tp_lift_state;          // 0 resting, 1 lifting, 2 setting down
extern TpTable<float> tp_scale;             // 1 resting, up to 1.1 lifted
extern TpTable<int> tp_move_swap, tp_move_mix;   // frames of a player's or a shuffle swap in flight
extern TpTable<int> tp_target_x, tp_target_y;
extern TpTable<float> tp_vx, tp_vy;
extern TpTable<int> tp_hover;               // 0..10
extern TpTable<int> tp_locked;              // 0, then 1..30 locking; 30 locked

extern int tp_puzzle;                       // 1..3
extern int tp_cols, tp_tiles, tp_size;      // grid side, tiles, tile size in pixels
extern int tp_frame, tp_input, tp_mixing;
extern int tp_selected_first, tp_selected_second, tp_selected_count;
extern int tp_locked_count, tp_solved;
extern float tp_origin_x, tp_origin_y;

// The level's set-up: the grid by the level's puzzle number, its pictures, every tile home.
void preparelevel_tilepuzzle();
// One frame: the timeline, the input, the tiles' animation, the drawing and the solving.
void tp_play();
void tp_load_pictures();   // the puzzle's pictures (by tp_puzzle)
void tp_release_pictures();

// Parts of the frame, for the built-in player and the tests.
void tp_start_turn(int k);
void tp_start_swap(int a, int b, bool mixing);
bool tp_resting(int k);            // lying still: not lifted, turning, setting down or in a swap
bool tp_home_upright(int k);       // within 2.5 pixels of home and 2.5 degrees of upright
int tp_tile_at(float sx, float sy);   // the tile under a screen point (0: none)
float tp_screen_x(int k);
float tp_screen_y(int k);
void tp_all_home();                // every tile home and upright at once (the developer's F3)

// The built-in player (autoplay.cpp).
void tp_autoplay();
