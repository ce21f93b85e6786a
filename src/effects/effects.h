// Effects: the fixed tables of short-lived animated effects (sparks, glows, fragments, flights,
// coins, stickers) that every screen spawns by kind code, and that the screen owning them advances
// and draws once a frame with draweff, drawglow and drawmapglow.
//
// The effect table has 1000 slots; a new effect takes the lowest free slot of 1..999, and slot 1000
// is overwritten when those are all busy. The glow table spawns into 1..499 and drops a spawn when
// they are full; the map glow-worms spawn into 1..99. Slot 0 of every table is never used.
#pragma once

#include <array>

#include "platform/platform.h"

// ---------------------------------------------------------------------------------------------
// The effect table.

constexpr int EFF_SLOTS = 1000;
template <typename T>
using EffTable = std::array<T, EFF_SLOTS + 1>;

extern EffTable<int> eff_kind;                 // 0 free, else the kind code
extern EffTable<float> eff_x, eff_y, eff_vx, eff_vy;
extern EffTable<int> eff_age;
extern EffTable<float> eff_angle, eff_spin;
extern EffTable<int> eff_item;                 // match-3 cell or time-management zombie the effect is bound to
extern EffTable<int> eff_tx, eff_ty;           // fairy-order giver slot and entry (-1 once landed)
extern EffTable<int> eff_target, eff_tparam;   // time-management order slot and item type
extern EffTable<int> eff_timer;                // flight time, set on a flight's first frame (kept across spawns)
extern EffTable<int> eff_step;                 // lightning direction 0..4 (kept across spawns)
extern EffTable<int> eff_piece;                // fragment number of a broken obstacle
extern EffTable<float> eff_ax, eff_ay;         // centre of the broken obstacle
extern EffTable<int> eff_count1, eff_count2, eff_count3;   // spare counters, zeroed at spawn

int spawneffect(float x, float y, int kind, float vx, float vy);
void cleareffects();
void draweff();
int effects_live();   // live effects in the table (for the harness and the gallery)
// True while fewer than 10 frames were counted in the last whole second (none is counted before
// the first second has passed): the guarded kinds then free themselves.
bool effects_struggling();
// Whether a row of the kind table handles this code.
bool effect_kind_known(int kind);

// ---------------------------------------------------------------------------------------------
// The glow table: rising additive motes.

constexpr int GLOW_SLOTS = 500;
extern std::array<float, GLOW_SLOTS + 1> glow_x, glow_y;
extern std::array<int, GLOW_SLOTS + 1> glow_size, glow_kind, glow_life, glow_age;

void spawnglow(int x, int y, int life, int kind);
void clearglow();
void drawglow(float alpha);
int glows_live();

// ---------------------------------------------------------------------------------------------
// The map glow-worms (the adventure map and behind popup panels).

constexpr int MGLOW_SLOTS = 150;
extern std::array<float, MGLOW_SLOTS + 1> mglow_x, mglow_y;
extern std::array<int, MGLOW_SLOTS + 1> mglow_size, mglow_kind, mglow_life, mglow_age;

int spawnmapglow(int x, int y, int life, int kind);
void clearmapglow();
void drawmapglow(float alpha, float drift);
int mapglows_live();

void drawfog();

// ---------------------------------------------------------------------------------------------
// Bursts: groups of effects around a centre.

void glowburst(float x, float y, int count, int glow);
void glowcloud(int x, int y, int glow);
void sparkleburst(int x, int y, int colour);
void cardshatter(int x, int y);
void starshower(int x, int y);
void dirtburst(int x, int y);
void pointsburst(int x, int y, int colour);
void breakice(float cx, float cy, float angle);
void breakstone(float cx, float cy, float angle);
void breakstone_top(float cx, float cy, float angle);
void breakclouds(float cx, float cy, float angle);

// One row of the fragment table: offset of the piece's centre on the upright card and its angle
// (degrees, counter-clockwise from the right, y up).
struct FragmentRow {
    float dx, dy, a;
};
extern const std::array<FragmentRow, 8> ice_fragments;
extern const std::array<FragmentRow, 12> stone_fragments;   // 1..7 the lower part, 8..12 the top
extern const std::array<FragmentRow, 6> cloud_fragments;

// ---------------------------------------------------------------------------------------------
// Flags and prices the kinds share with the rest of the game.

extern int sticker_fx_running;   // 1 on every frame a game sticker runs; the solitaire's stuck check clears it
extern int points_orderpiece;    // gold of a served fairy-order piece (prices 1, line 21)
extern int coins_tmserve;        // gold dropped when a time-management throw lands (prices 1, line 23)

// ---------------------------------------------------------------------------------------------
// Pictures, loaded once by loadeffects. A picture that failed to load is an empty handle and is
// simply not drawn; the effect still ages and ends.

extern Image fx_extracardglow, fx_coin, fx_oilsplat, fx_glower2, fx_glower3, fx_glowstar, fx_glowworm, fx_sparkle,
    fx_star, fx_smoke1, fx_smoke2, fx_pointsstar, fx_lampon, fx_ice, fx_antiice, fx_anticlouds, fx_antistone,
    fx_ravenglow;
extern std::array<Image, 10> fx_glb, fx_glo, fx_stars, fx_konfetti, fx_dirt;   // 1..9
extern std::array<Image, 7> fx_cloudpart;                                      // 1..6
extern std::array<Image, 9> fx_icepart;                                        // 1..8
extern std::array<Image, 13> fx_stonepart;                                     // 1..12
extern std::array<Image, 5> fx_cardpart;                                       // 1..4
extern Image fx_smoke, fx_laser_center, fx_laser, fx_pofhit, fx_bosskill, fx_poftrace, fx_shotgun, fx_rocketstart,
    fx_rocketexpl, fx_colorsmasher, fx_colorsmasher_master;
// The number pictures of the gold pieces 1, 2, 3, 5, 10, 20, 25, 30, 50, in slots 1..9.
extern std::array<Image, 10> number_image;

void loadeffects();
void releaseeffects();
// The names of the effect state for scripts (effects_live, glows_live, eff_kind[i], ...).
void effects_register_names();

// ---------------------------------------------------------------------------------------------
// Hooks: what the kinds need from the parts of the game that spawn them. Every hook may be null;
// an effect whose hook is missing still moves, draws what it can and ends on time, and the call
// back simply does not happen. The owner of a hook fills it when its part starts up.

struct EffectHooks {
    // Gold.
    void (*givegold)(int amount, float x, float y, int mode) = nullptr;
    void (*add_level_coins)(int n) = nullptr;                    // a collected time-management coin
    float (*talon_y)() = nullptr;                                // the flash of kind 578 (960 when null)

    // Match-3 board: a cell's board position (false when there is no such cell), the cell at a
    // board position (0 for a gap), the board's horizontal offset on the screen, and the arrivals.
    bool (*m3_cell_pos)(int cell, float& bx, float& by) = nullptr;
    int (*m3_cell_at)(float bx, float by) = nullptr;
    float (*m3_board_xoff)() = nullptr;
    void (*m3_rocket_arrives)(int cell) = nullptr;
    void (*m3_bolt_arrives)(int cell) = nullptr;
    const Image* (*m3_item_picture)(int item) = nullptr;        // burst of a destroyed item (10001..10099)
    const Image* m3_bombexplosion = nullptr;                     // 64 frames

    // Fairy orders: the small bubble of an order entry (read afresh every frame; it sways), and
    // serving the entry when a piece lands.
    bool (*order_bubble_pos)(int giver, int entry, float& x, float& y) = nullptr;
    void (*order_entry_served)(int giver, int entry) = nullptr;

    // Time management.
    void (*tm_slot_receives)(int slot, int item_type) = nullptr;
    bool (*tm_zombie_target)(int zombie, float& x, float& y) = nullptr;   // (trunc(W - tmz_dist), tmz_y)
    int (*tm_throw_items)(int zombie, std::array<int, 16>& types) = nullptr;   // the thrown order: count and types
    // A throw landed: the throw is over, the zombie's lane is freed, the zombie removed and the
    // tutorial moves on.
    void (*tm_throw_lands)(int zombie) = nullptr;
    int (*tm_tutorial_running)() = nullptr;
    void (*tm_tutorial_step)(int step) = nullptr;

    // Stickers and the map.
    const Image* (*sticker_picture)(int s) = nullptr;            // sticker 1..20
    const Image* stickereffect = nullptr;                        // 36 frames
    float (*sticker_flight_alpha)() = nullptr;   // 0..1: flying stickers give way to what is over the album
    float (*map_scroll)() = nullptr;
    const Image* map_implosion = nullptr;                        // 56 frames
    const Image* cardblow = nullptr;                             // 32 frames (the bowling power-up)
};
extern EffectHooks effect_hooks;

