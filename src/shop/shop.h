// Pip's wagon, the shop before the card levels: the wild-card fan and the helpers on sale, the
// three pockets the player takes into the level (and sells back from), the shop's messages and
// its tutorial page.
#pragma once

#include <array>

constexpr int SHOP_SLOTS_FULL = 99;   // shop_freeslot when all three pockets hold a helper

// Prices (prices file, section 1, lines 1..5), read every time the shop opens.
extern int price_wildcard, price_zombieslap, price_shotgun, price_zombieblaster, price_joker;

// Shop state, reset when the shop opens.
extern int shop_message;         // 0 none, 1..8
extern int shop_message_frame;   // 0..100
extern int shop_message_price;   // the price message 3 names
extern int shop_frame;           // frames since the shop opened (not counted while paused)
extern int shop_freeslot;        // first empty pocket 1..3, or SHOP_SLOTS_FULL
extern int shop_level;           // the level the shop leads on to
extern int shop_flash_socket;    // hover flash of the wild-card socket
extern int shop_flash_set;       // flash of the whole fan after buying it
extern std::array<int, 5> shop_flash_item;   // goods 1..4
extern std::array<int, 4> shop_flash_slot;   // pockets 1..3

// The helper types on sale, goods 1..4: broom swat, acorn sling, thunder ball, moon joker.
constexpr std::array<int, 5> shop_item_type = {0, 1, 2, 3, 7};

// Puts the shop screen, its tutorial popup and its state names into their tables.
void shop_register();
// The shop's state names for scripts (shop_message, shop_frame, extra_slot[P][s], ...).
void shop_register_state();
void shop_autoplay();   // the test harness's built-in player: on to the level
void instshop(int level);
void deleteshopstuff_dynamic();
void showshop();

// Requests message m (1..8). The refusals (1 and 2) are not pushed aside by pointer hints while
// they show; asking again for the message showing keeps it alive.
void shopmessage(int m);
// One frame of the message's life (its counter; it ends at 100).
void shop_tickmessage();
float shop_messagealpha();

// The rules of the shop, on the current player.
void shop_readprices();
int shop_typeprice(int type);   // the price of a helper type (0 for types not sold here)
int shop_setprice();            // price_wildcard for each wild card 2..9 not held
int shop_firstfree();           // 1, 2, 3 or SHOP_SLOTS_FULL
// Buying refuses what the purse cannot pay (message 1) and a fourth helper (message 2).
// The fan: true when bought. A helper (goods 1..4): the pocket it went into, or 0.
bool shop_buyset();
int shop_buyitem(int item);
// Sells the helper in a pocket back for its full price; returns the gold paid (0: nothing there).
int shop_sell(int slot);
