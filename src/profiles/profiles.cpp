// Player records and their files. The file layout is written once, as a walk over the fields in
// file order; reading and writing both follow that walk, so they cannot disagree.
#include "profiles/profiles.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "app/state.h"
#include "platform/platform.h"
#include "text/text.h"

// Indexed by slot 0..16, like every table below; only the trimmed name of slots 1..15 reaches a
// file, after the integers.
std::array<std::string, 17> player_name;
SlotInts player_spare1{}, undo_count{}, level_selected{}, m3_mode{}, savegame_active{}, player_spare2{}, player_id{},
    level_time{}, player_spare3{}, player_score{}, player_gold{}, level_reached{}, total_stars{}, card_back{},
    level_flag_a{}, level_flag_b{}, level_flag_c{}, player_spare4{}, best_streak{}, wildcard_used{}, undo_used{},
    m3_moves_used{}, m3_move_mode{}, start_choice{}, sticker_flag{}, player_spare5{}, tm_value{}, tm_flag{},
    saved_level_points{}, saved_level_gold{}, player_spare6{};
// Indexed [slot][card], with cards 1..52; entry 0 is never read or written by walk_file.
PerSlot<53> card_dealorder{}, card_suit{}, card_value{}, card_blocker{}, card_x{}, card_y{}, card_homex{}, card_homey{},
    card_free{}, card_pile{}, card_active{}, card_alive{}, card_depth{}, card_open{}, card_dealt{}, card_sticker{},
    card_shake{}, used_cards{}, card_fly{}, card_flyx{}, card_flyy{}, card_angle{}, talon_card{};
PerSlot<201> pile_x{}, pile_y{}, pile_cards{}, open_values{}, player_spare_table{};
PerSlot<153> history_code{}, history_card{}, history_type{}, history_rank{}, history_first{};
SlotInts history_count{};
SlotInts pile_count{}, deck_cards{}, talon_count{}, layout_cards{}, stable_code{}, stable_show{}, stable_aux1{},
    player_spare7{}, stable_prev{}, stable_aux2{}, talon_anim{}, stable_rank{}, player_spare8{}, firstdraw{};
PerSlot<11> wc_stock{}, extra_slot{};
PerSlot<5> cardbar_star{};
SlotInts m3_stat_a{}, m3_stat_b{}, m3_stat_c{}, m3_stat_d{}, m3_value{}, m3_delivered{}, m3_matches{};
PerSlot<201> m3save_celltype{}, m3save_cellblock{}, m3save_cellchain{}, m3save_itemx{}, m3save_itemy{},
    m3save_itemcolour{}, m3save_itemchain{};
PerSlot<23> tp_row_a{}, tp_row_b{}, tp_row_c{}, tp_row_d{}, tp_row_e{}, tp_row_f{}, tp_row_g{}, tp_row_h{}, tp_row_i{},
    player_spare_rows{};
// Indexed [slot][row][column]; walk_file uses rows 1..20 and columns 1..18.
SlotGrid tp_grid_a{}, tp_grid_b{}, tp_grid_c{}, tp_grid_d{};
SlotInts tp_value{}, player_spare9{};
PerSlot<11> fo_table_a{}, fo_table_b{};
PerSlot<301> level_done{}, level_stars{}, level_spare{};
PerSlot<31> level_table_a{}, level_table_b{}, story_state{}, ho_found{}, sticker_state{}, scrolltask_state{}, ta_flags{},
    player_spare_a{}, player_spare_b{}, player_spare_c{}, player_spare_d{};
PerSlot<11> sticker_table{}, player_spare_list{};
PerSlot<101> player_spare_big{};
// Rebuilt by rankplayers for entries 1..15; entries 0 and 16 stay untouched.
std::array<int, 17> player_ranking{};

namespace {
// Calls f(int&) for every integer of slot P's file, in file order (blocks 1 to 14).
template <class F>
void walk_file(int P, F&& f) {
    // Block 1.
    for (SlotInts* v : {&player_spare1, &undo_count, &level_selected, &m3_mode, &savegame_active, &player_spare2, &player_id,
                        &level_time, &player_spare3, &player_score, &player_gold, &level_reached, &total_stars, &card_back,
                        &level_flag_a, &level_flag_b, &level_flag_c, &player_spare4, &card_back, &best_streak,
                        &wildcard_used, &undo_used, &m3_moves_used, &m3_move_mode, &start_choice, &sticker_flag,
                        &player_spare5, &tm_value, &tm_flag, &saved_level_points, &saved_level_gold, &player_spare6})
        f((*v)[P]);
    // Block 2: the cards.
    for (int i = 1; i <= 52; ++i)
        for (PerSlot<53>* t : {&card_dealorder, &card_suit, &card_value, &card_blocker, &card_x, &card_y, &card_homex,
                               &card_homey, &card_free, &card_pile, &card_active, &card_alive, &card_depth, &card_open,
                               &card_dealt, &card_sticker, &card_shake, &used_cards, &card_fly, &card_flyx, &card_flyy,
                               &card_angle, &talon_card})
            f((*t)[P][i]);
    // Block 3: the piles.
    for (int i = 1; i <= 200; ++i)
        for (PerSlot<201>* t : {&pile_x, &pile_y, &pile_cards, &open_values, &player_spare_table}) f((*t)[P][i]);
    // Block 4: the power-up stock.
    for (int i = 2; i <= 9; ++i) f(wc_stock[P][i]);
    // Only entries 2..9 of wc_stock and 1..10 of extra_slot are in the file; the rest are cleared
    // by resetplayer alone.
    for (int i = 1; i <= 10; ++i) f(extra_slot[P][i]);
    // Block 5.
    for (SlotInts* v : {&pile_count, &deck_cards, &talon_count, &layout_cards, &stable_code, &stable_show, &stable_aux1,
                        &player_spare7, &stable_prev, &stable_aux2, &talon_anim, &stable_rank, &player_spare8, &m3_stat_c,
                        &m3_value, &m3_stat_a, &m3_delivered, &m3_stat_b, &m3_stat_d, &m3_matches})
        f((*v)[P]);
    // Block 6.
    for (int i = 1; i <= 6; ++i) {
        // The two tables alternate per index (b then a), so the file holds b1, a1, b2, a2 and so
        // on.
        f(fo_table_b[P][i]);
        f(fo_table_a[P][i]);
    }
    f(tp_value[P]);
    f(player_spare9[P]);
    // Block 7: the order-giver rows and grids.
    for (int j = 1; j <= 20; ++j) {
        for (PerSlot<23>* t : {&tp_row_a, &tp_row_b, &tp_row_c, &tp_row_d, &player_spare_rows}) f((*t)[P][j]);
        // For each row, the four grids alternate per column, between the first five row tables and
        // the last five.
        for (int k = 1; k <= 18; ++k)
            for (SlotGrid* g : {&tp_grid_a, &tp_grid_b, &tp_grid_c, &tp_grid_d}) f((*g)[P][j][k]);
        for (PerSlot<23>* t : {&tp_row_e, &tp_row_f, &tp_row_g, &tp_row_h, &tp_row_i}) f((*t)[P][j]);
    }
    // Block 8: the saved match-3 board.
    for (int i = 1; i <= 200; ++i)
        for (PerSlot<201>* t : {&m3save_celltype, &m3save_cellblock, &m3save_cellchain, &m3save_itemx, &m3save_itemy,
                                &m3save_itemcolour, &m3save_itemchain})
            f((*t)[P][i]);
    // Block 9.
    for (int i = 1; i <= 10; ++i) f(player_spare_list[P][i]);
    // Block 10: the levels.
    for (int i = 1; i <= 300; ++i) {
        // Interleaved per level: done, stars, spare for level 1, then for level 2, up to 300.
        f(level_done[P][i]);
        f(level_stars[P][i]);
        f(level_spare[P][i]);
    }
    // Block 11.
    for (int i = 1; i <= 4; ++i) {
        f(sticker_table[P][i]);
        f(cardbar_star[P][i]);
    }
    // Block 12.
    for (int i = 1; i <= 30; ++i)
        for (PerSlot<31>* t : {&level_table_a, &level_table_b, &player_spare_a, &story_state, &player_spare_b, &player_spare_c,
                               &player_spare_d, &ho_found, &ta_flags, &sticker_state, &scrolltask_state})
            f((*t)[P][i]);
    // Block 13: the stable history.
    f(firstdraw[P]);
    // The count precedes the entries, but all 152 entries are written whatever the count is.
    f(history_count[P]);
    for (int i = 1; i <= 152; ++i)
        for (PerSlot<153>* t : {&history_code, &history_card, &history_type, &history_rank, &history_first}) f((*t)[P][i]);
    // Block 14.
    for (int i = 1; i <= 100; ++i) f(player_spare_big[P][i]);
}

// Strips only spaces, not tabs: "  Ann " gives "Ann". An empty or all-space string gives "", since
// then b is npos.
std::string trim_blanks(const std::string& s) {
    size_t b = s.find_first_not_of(' '), e = s.find_last_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

template <class T>
void clear_slot_rows(T& table, int P) {
    // Clears the whole row of slot P, index 0 included, which walk_file never reaches.
    table[P].fill({});
}

// Slots 0 and 16 pass here but have no file; saveplayer and loadplayers use 1..15 only.
bool valid_slot(int P) { return P >= 0 && P <= 16; }
}  // namespace

// Slot 3 gives userpath + "players3.ppp".
std::string playerfile(int slot) { return userpath + "players" + std::to_string(slot) + ".ppp"; }

void resetplayer(int P) {
    if (!valid_slot(P)) return;
    // Zero every filed integer first; the defaults below must come after this or they would be
    // overwritten.
    walk_file(P, [](int& v) { v = 0; });
    // The new-player column of block 1.
    m3_mode[P] = 3;
    player_spare2[P] = 1;
    player_id[P] = -9999;
    player_spare3[P] = 1;
    card_back[P] = 1;
    level_flag_a[P] = 1;
    m3_move_mode[P] = -1;
    talon_count[P] = 52;
    firstdraw[P] = 1;
    // Every level's spare value starts at 99, not 0.
    for (int i = 1; i <= 300; ++i) level_spare[P][i] = 99;
    // The 30-entry tables from index 0, and what the file walk does not reach.
    for (auto* t : {&level_table_a, &level_table_b, &story_state, &ho_found, &sticker_state, &scrolltask_state, &ta_flags,
                    &player_spare_a, &player_spare_b, &player_spare_c, &player_spare_d})
        clear_slot_rows(*t, P);
    // Must follow the clearing loop above, which would otherwise reset these three entries of 40.
    for (int i : {1, 11, 15}) player_spare_d[P][i] = 40;
    for (auto* t : {&fo_table_a, &fo_table_b, &wc_stock, &extra_slot, &sticker_table, &player_spare_list}) clear_slot_rows(*t, P);
    clear_slot_rows(cardbar_star, P);
    total_stars[P] = 0;
    player_name[P].clear();
}

// Starts the slot over while keeping its identity: name, id, m3_mode and three spare values
// survive.
void restartplayer(int P) {
    if (!valid_slot(P)) return;
    std::string name = player_name[P];
    int id = player_id[P], mode = m3_mode[P], s2 = player_spare2[P], s3 = player_spare3[P], s6 = player_spare6[P];
    int score = player_score[P];
    // Read before resetplayer zeroes level_selected: at 120 or more the score survives, at 119 it
    // becomes 0.
    bool keep_score = level_selected[P] >= 120;
    resetplayer(P);
    player_name[P] = name;
    player_id[P] = id;
    m3_mode[P] = mode;
    player_spare2[P] = s2;
    player_spare3[P] = s3;
    player_spare6[P] = s6;
    if (keep_score) player_score[P] = score;
}

void (*saveplayer_level_hook)(int slot) = nullptr;

// Slots outside 1..15 are refused with false and nothing is written.
bool saveplayer(int P) {
    if (P < 1 || P > 15) return false;
    // Runs before the integers are walked, so what the hook stores is part of this file.
    if (saveplayer_level_hook) saveplayer_level_hook(P);
    // Written beside the old file and renamed over it: a crash or a full disk never leaves a
    // half-written player behind.
    std::string path = playerfile(P), tmp = path + ".tmp";
    Stream f = WriteFile(tmp);
    if (!f) {
        Print("saveplayer: cannot write " + tmp);
        return false;
    }
    // Writes the integers in exactly the order loadplayers reads them back.
    walk_file(P, [&](int& v) { WriteInt(f, v); });
    std::string name = trim_blanks(player_name[P]);
    // The name is stored as its length in one integer, then its bytes, with no terminator.
    WriteInt(f, static_cast<int>(name.size()));
    WriteString(f, name);
    CloseFile(f);
    // failed() is checked after CloseFile so an error raised while closing also counts; then the
    // temporary file is removed and the old file stays.
    if (f.failed() || !RenameFile(tmp, path)) {
        Print("saveplayer: could not save " + path);
        DeleteFile(tmp);
        return false;
    }
    return true;
}

void loadplayers(int mode) {
    // Mode 9999 resets every slot and writes it out, so the loop below reads back fresh players.
    if (mode == 9999)
        for (int P = 1; P <= 15; ++P) {
            resetplayer(P);
            saveplayer(P);
        }
    for (int P = 1; P <= 15; ++P) {
        // Reads the whole file at once through ResolvePath rather than through a Stream.
        std::ifstream in(ResolvePath(playerfile(P)), std::ios::binary);
        std::vector<unsigned char> b;
        if (in) b.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // 7431 integers of 4 bytes: 29724 bytes at least. The name's length is among them, so the
        // walk and next() for the length never read past the end.
        const size_t need = static_cast<size_t>(player_file_ints) * 4;
        if (b.size() < need) {
            // Missing or cut short (only by hand): the slot starts as a new, empty player.
            Print("loadplayers: " + playerfile(P) + (in ? " is too short" : " is missing") + ", slot " + std::to_string(P) + " is empty");
            // A short or missing file leaves a reset slot in memory without writing a new file.
            resetplayer(P);
            continue;
        }
        size_t pos = 0;
        auto next = [&]() {
            // Little-endian: bytes 01 00 00 00 give 1, and FF FF FF FF give -1.
            uint32_t v = static_cast<uint32_t>(b[pos]) | (static_cast<uint32_t>(b[pos + 1]) << 8) |
                         (static_cast<uint32_t>(b[pos + 2]) << 16) | (static_cast<uint32_t>(b[pos + 3]) << 24);
            pos += 4;
            return static_cast<int>(v);
        };
        walk_file(P, [&](int& v) { v = next(); });
        int n = next();
        // b.size() - pos is the byte count left after the length; a length of 5 with 3 bytes left
        // is refused and the name cleared. Bytes after the name are ignored.
        if (n < 0 || static_cast<size_t>(n) > b.size() - pos) {
            Print("loadplayers: " + playerfile(P) + " has a broken name, the name is cleared");
            n = 0;
        }
        // Trimmed on load as on save, so stray spaces never survive a round trip.
        player_name[P] = trim_blanks(std::string(b.begin() + static_cast<long>(pos), b.begin() + static_cast<long>(pos) + n));
    }
}

void rankplayers() {
    for (int P = 1; P <= 15; ++P) {
        int sum = 0;
        // Sums the stars of levels 1..200 only, though level_stars holds 300 levels.
        for (int i = 1; i <= 200; ++i) sum += level_stars[P][i];
        total_stars[P] = sum;
    }
    for (int i = 1; i <= 15; ++i) player_ranking[i] = i;
    // Richest first; a swap only on strictly less gold, so equal gold keeps slot order.
    for (int pass = 1; pass < 15; ++pass)
        for (int i = 1; i < 15; ++i)
            if (player_gold[player_ranking[i]] < player_gold[player_ranking[i + 1]]) std::swap(player_ranking[i], player_ranking[i + 1]);
}

int namecheck() {
    // Works on current_player from the shared app state.
    int P = current_player;
    if (!valid_slot(P)) return 0;
    std::string name = trim_blanks(player_name[P]);
    // The default name from menutxt is stored in the slot even when it then clashes.
    if (name.empty()) name = menutxt(11, 4);
    // The trimmed name is stored before the duplicate check, so it is kept even when -1 is
    // returned.
    player_name[P] = name;
    // Slot 0 is never compared; other slots with an empty name are skipped.
    for (int other = 1; other <= 16; ++other) {
        if (other == P) continue;
        if (!player_name[other].empty() && trim_blanks(player_name[other]) == name) {
            return -1;
        }
    }
    return 1;
}
