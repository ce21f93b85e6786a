// Stickers: the twenty collectables hidden under solitaire cards, the counter of found stickers
// waiting on the map, and the album (popup 508) where they fly onto their places in four rows of
// five; a complete row is cashed in once for gold.
//
// A slot's state (sticker_state[player][1..20]): 0 not found, 1..99 found and waiting (a find in
// a level sets 99), 100..209 flying into the album (one step a frame), 210 and above placed.
// Row r holds slots 5 (r - 1) + 1 .. 5 r. sticker_table[player][r] is 1 once row r has been
// cashed; sticker_flag[player] is 1 once the album's explanation has been shown.
#pragma once

#include <array>

#include "app/ids.h"
#include "platform/platform.h"

constexpr int STICKER_COUNT = 20;
constexpr int STICKER_ROWS = 4;
constexpr int STICKER_FOUND = 99;     // a sticker found in a level
constexpr int STICKER_FLYING = 100;   // first state of the flight into the album
constexpr int STICKER_PLACED = 210;   // placed from here on

using StickerStates = std::array<int, 31>;   // one player's sticker_state row (slots 1..20 used)

// Album state: the explanation's fade level 0..10 (0 hidden) and its direction (1 in, 2 out).
// Both are reset when the map is entered (stickers_enter_map).
extern int album_help, album_help_dir;
extern int album_frame;   // frames since the album opened (for the built-in player)

// Puts the album popup in the popup table, loads the sticker pictures and fills the effect hooks
// for the game sticker and the map sticker.
void stickers_register();
// State names for scripts: sticker_state[P][k], sticker_table[P][r], album_help, ...
void stickers_register_state();

// ---------------------------------------------------------------------------------------------
// For the map screen.

// Found stickers still waiting for the album (states 1..99) of the current player.
int stickers_waiting();
// The counter of waiting stickers: the counter picture at (x, y) and "+n" just above it; nothing
// while no sticker waits. The map draws it at (screen_w / 2 + 420, screen_h - 80).
void draw_sticker_counter(int x, int y);
// Opens the album popup (the map's sticker button).
void open_album();
// Called when the map is entered: the explanation is hidden.
void stickers_enter_map();
// The map's per-frame sticker logic: in developer mode, holding F1 marks a random slot as found.
void stickers_map_frame();
// The sticker picture s (1..20), or null; for anyone who shows stickers outside the album.
const Image* sticker_image(int s);

// ---------------------------------------------------------------------------------------------
// The rules, on plain state (the tests drive these directly).

int sticker_waiting_count(const StickerStates& state);
// Which slot a newly found sticker takes: a slot still at 0, drawn at random with draw() (1..20)
// up to 1000 times; slot 1 when none was hit; 0 when every slot is taken (nothing to find).
int sticker_pick_slot(const StickerStates& state, int (*draw)());
bool sticker_row_complete(const StickerStates& state, int row);
int sticker_row_reward(int row);   // prices section 1, lines 6..9
// Cashes row r for player P: only a complete row not yet cashed; marks it and pays the reward.
// Returns the gold paid (0 when nothing was paid).
int sticker_cash_row(int P, int row);
// One album frame of the flights: a waiting 99 starts flying when start() says so; a flying
// sticker advances one step. Returns a bit (1 << slot) for every slot whose flight starts now.
unsigned sticker_flights_step(StickerStates& state, bool (*start)());
// The first time the album has finished opening for player P the explanation is due: true once,
// and the player's flag is set.
bool sticker_help_first_time(int P);
// Shows the explanation (fading in) / starts its fade-out; one frame of the fade.
void sticker_help_show();
void sticker_help_hide();
void sticker_help_step();
