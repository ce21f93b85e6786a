// Player files byte for byte, loading what is damaged, ranking and names.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "app/app.h"
#include "fresh_game.h"
#include "platform/platform.h"
#include "profiles/profiles.h"
#include "test_util.h"
#include "text/text.h"

namespace {
// Each test gets a fresh game whose player files live in its own temporary folder, which is gone
// again after the test.
class ProfilesTest : public ::testing::Test {
protected:
    void SetUp() override { start_fresh_game("", dir.str()); }
    void TearDown() override { end_fresh_game(); }
    // Path of slot P's player file, for example players4.ppp for P = 4.
    std::string file(int P) const { return dir / ("players" + std::to_string(P) + ".ppp"); }
    // Reads the index-th 32-bit little-endian integer, so index counts integers and not bytes:
    // index 7430 reads bytes 29720 to 29723. The top byte is widened to uint32_t before the 24-bit
    // shift so that a byte of 0x80 or more does not shift into the sign of an int.
    static int int_at(const std::string& bytes, size_t index) {
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + index * 4;
        return static_cast<int>(p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24));
    }
    TempDir dir;
};
}  // namespace

// With no files present, loading writes slots 1 to 15 as empty players, each 29724 bytes, which is
// 7431 integers with the name's length as the last one.
TEST_F(ProfilesTest, FirstStartWritesFifteenEmptyPlayers) {
    loadplayers(9999);
    for (int P = 1; P <= 15; ++P) EXPECT_EQ(std::filesystem::file_size(file(P)), 29724u) << P;
    EXPECT_FALSE(std::filesystem::exists(file(16)));
    std::string b = read_bytes(file(4));
    EXPECT_EQ(int_at(b, 3), 3);        // m3_mode
    EXPECT_EQ(int_at(b, 6), -9999);    // player_id of an empty slot
    EXPECT_EQ(int_at(b, 13), 1);       // card_back, and again as entry 19
    EXPECT_EQ(int_at(b, 18), 1);
    EXPECT_EQ(int_at(b, 23), -1);      // m3_move_mode
    EXPECT_EQ(int_at(b, 5330 + 2), 99);   // level_spare of level 1 (block 10 starts at integer 5330)
    EXPECT_EQ(int_at(b, 7430), 0);     // the name's length
}

TEST_F(ProfilesTest, RoundTripPutsEveryFieldBackAtItsPlace) {
    const int P = 7;
    // The padded name comes back as "Mira", so the spaces are trimmed on the way through saving or
    // loading.
    player_name[P] = "  Mira  ";
    player_gold[P] = 1234;
    level_reached[P] = 17;
    card_value[P][52] = 13;
    pile_x[P][200] = -5;
    wc_stock[P][9] = 3;
    tp_grid_d[P][20][18] = 77;
    level_stars[P][5] = 3;
    scrolltask_state[P][30] = 2;
    history_first[P][152] = 9;
    player_spare_big[P][100] = 42;
    ASSERT_TRUE(saveplayer(P));
    std::string b = read_bytes(file(P));
    // The name's bytes follow the fixed integers, so four letters add four bytes.
    ASSERT_EQ(b.size(), 29724u + 4);
    EXPECT_EQ(int_at(b, 7430), 4);
    EXPECT_EQ(b.substr(29724), "Mira");
    EXPECT_EQ(int_at(b, 10), 1234);
    EXPECT_EQ(int_at(b, 5330 + 4 * 3 + 1), 3);   // level_stars[5]
    EXPECT_EQ(int_at(b, 7429), 42);              // the last integer of block 14
    // Slots 0 to 16 are wiped first, so every value checked below must have come from the file.
    for (int Q = 0; Q <= 16; ++Q) resetplayer(Q);
    loadplayers(0);
    EXPECT_EQ(player_name[P], "Mira");
    EXPECT_EQ(player_gold[P], 1234);
    EXPECT_EQ(level_reached[P], 17);
    EXPECT_EQ(card_value[P][52], 13);
    EXPECT_EQ(pile_x[P][200], -5);
    EXPECT_EQ(wc_stock[P][9], 3);
    EXPECT_EQ(tp_grid_d[P][20][18], 77);
    EXPECT_EQ(level_stars[P][5], 3);
    EXPECT_EQ(scrolltask_state[P][30], 2);
    EXPECT_EQ(history_first[P][152], 9);
    EXPECT_EQ(player_spare_big[P][100], 42);
}

TEST_F(ProfilesTest, TheSecondCardBackWinsAndDamagedFilesLoadAsNewPlayers) {
    loadplayers(9999);
    player_name[2] = "Tam";
    player_gold[2] = 50;
    saveplayer(2);
    std::string b = read_bytes(file(2));
    // Only the lowest byte of each copy is changed, so the copies read 3 and 4 and loading keeps
    // the second.
    b[13 * 4] = 3;   // first copy of card_back
    b[18 * 4] = 4;   // second copy
    write_bytes(file(2), b);
    write_bytes(file(3), b.substr(0, 1000));                       // cut short
    std::string broken = b;
    // Setting the top byte of the name length makes it about two billion. The name is dropped but
    // the integers before it still load, so gold stays 50.
    broken[7430 * 4 + 3] = static_cast<char>(0x7F);               // a name length far past the end
    write_bytes(file(5), broken);
    std::filesystem::remove(file(6));
    // A short file resets the slot rather than keeping what was in memory, so this 999 must become
    // 0.
    player_gold[3] = 999;
    testing::internal::CaptureStdout();
    loadplayers(0);
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(card_back[2], 4);
    EXPECT_EQ(player_name[2], "Tam");
    EXPECT_EQ(player_gold[3], 0);
    EXPECT_EQ(player_id[3], -9999);
    EXPECT_EQ(player_name[5], "");
    EXPECT_EQ(player_gold[5], 50);
    EXPECT_NE(log.find("players3.ppp is too short"), std::string::npos);
    EXPECT_NE(log.find("players6.ppp is missing"), std::string::npos);
    EXPECT_NE(log.find("players5.ppp has a broken name"), std::string::npos);
}

TEST_F(ProfilesTest, AFailedSaveLeavesTheOldFileAlone) {
    player_name[9] = "Old";
    ASSERT_TRUE(saveplayer(9));
    std::string before = read_bytes(file(9));
    // A folder in the way of players9.ppp.tmp makes saving fail before the real file is touched.
    // The captured stdout only swallows the error message.
    std::filesystem::create_directory(file(9) + ".tmp");   // the temporary file cannot be made
    player_name[9] = "New";
    testing::internal::CaptureStdout();
    EXPECT_FALSE(saveplayer(9));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(read_bytes(file(9)), before);
    EXPECT_FALSE(saveplayer(0));    // slots 0 and 16 have no file
    EXPECT_FALSE(saveplayer(16));
}

TEST_F(ProfilesTest, RankingIsByGoldWithTiesInSlotOrderAndCountsStars) {
    // Ranked: 5 (70 gold), then 2, 3 and 6 (50 each, in slot order), then 1 and 15 (10), then 4
    // first among those with none.
    const int gold[16] = {0, 10, 50, 50, 0, 70, 50, 0, 0, 0, 0, 0, 0, 0, 0, 10};
    for (int P = 1; P <= 15; ++P) player_gold[P] = gold[P];
    level_stars[4][1] = 3;
    level_stars[4][200] = 2;
    // Stars from levels 1 and 200 give 3 + 2 = 5.
    level_stars[4][201] = 3;   // beyond the campaign: not counted
    rankplayers();
    EXPECT_EQ((std::vector<int>(player_ranking.begin() + 1, player_ranking.begin() + 8)), (std::vector<int>{5, 2, 3, 6, 1, 15, 4}));
    EXPECT_EQ(total_stars[4], 5);
}

TEST_F(ProfilesTest, RestartKeepsTheNameAndTheScoreOnlyLateInTheCampaign) {
    player_name[3] = "Ivy";
    player_id[3] = 4242;
    player_score[3] = 800;
    player_gold[3] = 300;
    level_reached[3] = 130;
    level_selected[3] = 125;
    // Level 125 selected keeps the score of 800, while 119 later clears it. In both cases gold and
    // progress are reset and the talon is refilled to 52.
    restartplayer(3);
    EXPECT_EQ(player_name[3], "Ivy");
    EXPECT_EQ(player_id[3], 4242);
    EXPECT_EQ(player_score[3], 800);
    EXPECT_EQ(player_gold[3], 0);
    EXPECT_EQ(level_reached[3], 0);
    EXPECT_EQ(talon_count[3], 52);
    player_score[3] = 800;
    level_selected[3] = 119;
    restartplayer(3);
    EXPECT_EQ(player_score[3], 0);
    EXPECT_EQ(player_spare_d[3][11], 40);
}

TEST_F(ProfilesTest, NamesAreTrimmedDefaultedAndUnique) {
    current_player = 4;
    player_name[2] = "Rowan";
    player_name[4] = "  Rowan ";
    // Names are compared after trimming, so "  Rowan " clashes with slot 2 and namecheck gives -1.
    EXPECT_EQ(namecheck(), -1);
    player_name[4] = " Wren";
    EXPECT_EQ(namecheck(), 1);
    EXPECT_EQ(player_name[4], "Wren");
    player_name[4] = "   ";
    EXPECT_EQ(namecheck(), 1);
    // A blank name becomes the default menu text.
    EXPECT_EQ(player_name[4], menutxt(11, 4));
    // With no current player, namecheck gives 0.
    current_player = -1;
    EXPECT_EQ(namecheck(), 0);
}
