// The stickers: what the map's counter counts, a found sticker's way from the card into the
// album, rows cashed once, and the explanation shown the first time the album opens.
#include <gtest/gtest.h>

#include <string>

#include "app/app.h"
#include "effects/effects.h"
#include "fresh_game.h"
#include "profiles/profiles.h"
#include "stickers/stickers.h"
#include "test_util.h"
#include "text/text.h"
#include "ui/ui.h"

namespace {

bool always() { return true; }
bool never() { return false; }

class Stickers : public ::testing::Test {
protected:
    void SetUp() override {
        // Row rewards that all differ, with the shop's lines around them, so a wrong line shows.
        write_bytes(dir / "data/texts/prices.txt", prices_file({60, 120, 200, 300, 350, 500, 750, 1000, 2500, 7}));
        start_fresh_game(dir / "data", dir.str());
        choose_player(P);
        screen_state = STATE_MENU;
        fade_level = 256;
        fade_mode = 1;
        loadprices();
        cleareffects();
        stickers_register();
    }
    void TearDown() override {
        popup_state = popup_phase = popup_id = 0;
        cleareffects();
        end_fresh_game();
    }
    // Runs the popup layer until the album has finished opening (or n frames).
    void run_album(int frames) {
        for (int f = 0; f < frames; ++f) drawpopup();
    }
    StickerStates& st() { return sticker_state[P]; }
    static constexpr int P = 3;
    TempDir dir;
};

}  // namespace

TEST_F(Stickers, TheMapCountsOnlyStickersWaitingForTheAlbum) {
    struct Case {
        int state;
        int counted;
    };
    const Case cases[] = {{0, 0},   {1, 1},   {50, 1},  {98, 1},  {99, 1},   {100, 0},
                          {101, 0}, {209, 0}, {210, 0}, {255, 0}, {-1, 0}};
    for (const Case& c : cases) {
        st().fill(0);
        st()[7] = c.state;
        EXPECT_EQ(sticker_waiting_count(st()), c.counted) << "state " << c.state;
    }
    // Slots outside 1..20 are not stickers; the count is the current player's.
    st().fill(0);
    st()[0] = st()[21] = st()[30] = 99;
    st()[1] = st()[20] = 99;
    st()[2] = 150;
    st()[3] = 230;
    EXPECT_EQ(sticker_waiting_count(st()), 2);
    EXPECT_EQ(stickers_waiting(), 2);
    sticker_state[P + 1][5] = 99;
    EXPECT_EQ(stickers_waiting(), 2);
    current_player = -1;
    EXPECT_EQ(stickers_waiting(), 0);
}

TEST_F(Stickers, FlightsStepOncePerFrameAndLandAfter110Frames) {
    st().fill(0);
    st()[4] = 99;
    st()[5] = 99;
    st()[6] = 150;   // the album was closed mid-flight
    st()[7] = 230;
    // Waiting stickers wait for their chance; a flight interrupted goes on without starting again.
    EXPECT_EQ(sticker_flights_step(st(), never), 0u);
    EXPECT_EQ(st()[4], 99);
    EXPECT_EQ(st()[6], 151);
    EXPECT_EQ(st()[7], 230);
    EXPECT_EQ(st()[1], 0);
    // Both start on the same frame; each start is reported once.
    EXPECT_EQ(sticker_flights_step(st(), always), (1u << 4) | (1u << 5));
    for (int f = 2; f <= 109; ++f) EXPECT_EQ(sticker_flights_step(st(), always), 0u);
    EXPECT_EQ(st()[4], 209);
    EXPECT_EQ(sticker_waiting_count(st()), 0);
    EXPECT_FALSE(sticker_row_complete(st(), 1));
    sticker_flights_step(st(), always);
    EXPECT_EQ(st()[4], STICKER_PLACED);
    EXPECT_EQ(st()[5], STICKER_PLACED);
    EXPECT_EQ(st()[6], STICKER_PLACED);   // capped at 210 from 151 after 59 more frames
    EXPECT_EQ(st()[7], 230);
    EXPECT_EQ(st()[1], 0);   // never found, never moves
}

TEST_F(Stickers, ARowIsCashedOnceAndOnlyWhenAllFiveArePlaced) {
    st().fill(0);
    for (int s = 6; s <= 10; ++s) st()[s] = STICKER_PLACED;
    st()[10] = 209;   // four placed, the fifth still in flight
    player_gold[P] = 40;
    EXPECT_FALSE(sticker_row_complete(st(), 2));
    EXPECT_EQ(sticker_cash_row(P, 2), 0);
    EXPECT_EQ(sticker_table[P][2], 0);
    sticker_flights_step(st(), never);   // it lands
    ASSERT_TRUE(sticker_row_complete(st(), 2));
    EXPECT_EQ(sticker_cash_row(P, 2), 750);   // row 2: prices section 1, line 7
    EXPECT_EQ(player_gold[P], 790);
    EXPECT_EQ(sticker_table[P][2], 1);
    EXPECT_EQ(sticker_cash_row(P, 2), 0);
    EXPECT_EQ(player_gold[P], 790);
    // Neighbouring rows are untouched, and rows that do not exist pay nothing.
    for (int r : {1, 3, 4}) {
        EXPECT_EQ(sticker_cash_row(P, r), 0) << r;
        EXPECT_EQ(sticker_table[P][r], 0) << r;
    }
    EXPECT_EQ(sticker_cash_row(P, 0), 0);
    EXPECT_EQ(sticker_cash_row(P, 5), 0);
    EXPECT_EQ(sticker_cash_row(-1, 2), 0);
    EXPECT_EQ(player_gold[P], 790);
    EXPECT_EQ(sticker_row_reward(1), 500);
    EXPECT_EQ(sticker_row_reward(4), 2500);
}

TEST_F(Stickers, AFoundStickerWaitsOnTheMapThenFliesIntoTheAlbum) {
    for (int k = 1; k <= 20; ++k) st()[k] = k == 13 ? 0 : STICKER_PLACED;
    sticker_flag[P] = 1;   // the explanation is not in the way
    const int slot = spawneffect(300, 300, 42301, 0, 0);
    ASSERT_GT(slot, 0);
    for (int f = 1; f <= 99; ++f) draweff();
    EXPECT_EQ(eff_kind[slot], 42313);
    EXPECT_EQ(st()[13], 0);   // presented, not yet taken
    draweff();
    EXPECT_EQ(st()[13], STICKER_FOUND);
    for (int f = 0; f < 60; ++f) draweff();
    EXPECT_EQ(eff_kind[slot], 0);
    EXPECT_EQ(stickers_waiting(), 1);

    // The album takes it in: a chance of one in twenty a frame, then 110 frames of flight.
    open_album();
    run_album(16);
    int frames = 0;
    while (st()[13] == STICKER_FOUND && frames < 2000) {
        run_album(1);
        ++frames;
    }
    ASSERT_GE(st()[13], STICKER_FLYING);
    EXPECT_EQ(stickers_waiting(), 0);
    bool flying = false;
    for (int i = 1; i <= EFF_SLOTS; ++i) flying |= eff_kind[i] == 42413;
    EXPECT_TRUE(flying);
    run_album(109);
    EXPECT_EQ(st()[13], STICKER_PLACED);
    EXPECT_TRUE(sticker_row_complete(st(), 3));
    EXPECT_EQ(sticker_table[P][3], 0);   // cashing waits for the player's click
}

TEST_F(Stickers, TheExplanationOpensByItselfOnlyTheFirstTime) {
    // The rule alone: true once per player.
    sticker_flag[P] = 0;
    EXPECT_TRUE(sticker_help_first_time(P));
    EXPECT_EQ(sticker_flag[P], 1);
    EXPECT_FALSE(sticker_help_first_time(P));
    EXPECT_FALSE(sticker_help_first_time(-1));

    // In the album: not while it is still opening, then fading in to 10.
    sticker_flag[P] = 0;
    st().fill(0);
    open_album();
    run_album(14);
    EXPECT_EQ(album_help, 0);
    EXPECT_EQ(sticker_flag[P], 0);
    run_album(1);   // open
    EXPECT_EQ(sticker_flag[P], 1);
    run_album(20);
    EXPECT_EQ(album_help, 10);
    EXPECT_EQ(active_layer, 3);   // the explanation takes the input
    sticker_help_hide();
    run_album(10);
    EXPECT_EQ(album_help, 0);
    EXPECT_EQ(album_help_dir, 0);

    // Closed and opened again: the album alone.
    popup_phase = 2;
    run_album(20);
    ASSERT_EQ(popup_state, 0);
    open_album();
    run_album(40);
    EXPECT_EQ(album_help, 0);
    EXPECT_EQ(active_layer, 2);
}
