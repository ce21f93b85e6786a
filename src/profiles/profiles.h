// The players: one record per slot 0..16 (slots 1..15 are backed by files in the user folder),
// kept as per-slot global tables, and the binary player files.
#pragma once

#include <array>
#include <string>

// A per-slot table: [slot][index].
template <int N>
using PerSlot = std::array<std::array<int, N>, 17>;
using SlotInts = std::array<int, 17>;

extern std::array<std::string, 17> player_name;

// Block 1: the record's scalars, in file order.
extern SlotInts player_spare1, undo_count, level_selected, m3_mode, savegame_active, player_spare2, player_id, level_time,
    player_spare3, player_score, player_gold, level_reached, total_stars, card_back, level_flag_a, level_flag_b,
    level_flag_c, player_spare4, best_streak, wildcard_used, undo_used, m3_moves_used, m3_move_mode, start_choice,
    sticker_flag, player_spare5, tm_value, tm_flag, saved_level_points, saved_level_gold, player_spare6;

// The solitaire card table (cards 1..52).
constexpr int card_count = 52;
extern PerSlot<53> card_dealorder, card_suit, card_value, card_blocker, card_x, card_y, card_homex, card_homey, card_free,
    card_pile, card_active, card_alive, card_depth, card_open, card_dealt, card_sticker, card_shake, used_cards, card_fly,
    card_flyx, card_flyy, card_angle, talon_card;
// Piles 1..200.
extern PerSlot<201> pile_x, pile_y, pile_cards, open_values, player_spare_table;
// The stable history (undo stack), entries 1..152.
extern PerSlot<153> history_code, history_card, history_type, history_rank, history_first;
extern SlotInts history_count;
// Solitaire scalars.
extern SlotInts pile_count, deck_cards, talon_count, layout_cards, stable_code, stable_show, stable_aux1, player_spare7,
    stable_prev, stable_aux2, talon_anim, stable_rank, player_spare8, firstdraw;
// Power-up stock.
extern PerSlot<11> wc_stock, extra_slot;
extern PerSlot<5> cardbar_star;
// Match-3 counters and the saved board (slots 1..200).
extern SlotInts m3_stat_a, m3_stat_b, m3_stat_c, m3_stat_d, m3_value, m3_delivered, m3_matches;
extern PerSlot<201> m3save_celltype, m3save_cellblock, m3save_cellchain, m3save_itemx, m3save_itemy, m3save_itemcolour,
    m3save_itemchain;
// Match-3 order givers: rows 1..20, grids [row 1..20][column 1..18].
extern PerSlot<23> tp_row_a, tp_row_b, tp_row_c, tp_row_d, tp_row_e, tp_row_f, tp_row_g, tp_row_h, tp_row_i,
    player_spare_rows;
using SlotGrid = std::array<std::array<std::array<int, 21>, 23>, 17>;
extern SlotGrid tp_grid_a, tp_grid_b, tp_grid_c, tp_grid_d;
extern SlotInts tp_value, player_spare9;
// Collectibles 1..6.
extern PerSlot<11> fo_table_a, fo_table_b;
// Per level 1..300.
extern PerSlot<301> level_done, level_stars, level_spare;
// Tables of 1..30.
extern PerSlot<31> level_table_a, level_table_b, story_state, ho_found, sticker_state, scrolltask_state, ta_flags,
    player_spare_a, player_spare_b, player_spare_c, player_spare_d;
extern PerSlot<11> sticker_table, player_spare_list;
extern PerSlot<101> player_spare_big;
// The order of slots in the player list (not saved).
extern std::array<int, 17> player_ranking;

// Integers of a player file, the name's length included (the name's characters follow).
constexpr int player_file_ints = 7431;

std::string playerfile(int slot);
void loadplayers(int mode);
bool saveplayer(int slot);
// Called first by saveplayer: the level screen stores a running level as interrupted.
extern void (*saveplayer_level_hook)(int slot);   // false when the file could not be written (the old one stays)
void resetplayer(int slot);
void restartplayer(int slot);
void rankplayers();
// Validates the name typed for current_player: 1 when it may be kept, -1 when another slot
// already has it, 0 without a current player. An empty name becomes the default name.
int namecheck();
