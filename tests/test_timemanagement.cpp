// The zombie feast: serving only the exact wish, one throw at a time, the tray and its delete
// button, spawning up to the level's count and the win, the wall and breaking through, the throw
// and the coins through the real flights, the tutorial's steps, and an interrupted level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/effects.h"
#include "fresh_game.h"
#include "game/level.h"
#include "levels/levels.h"
#include "profiles/profiles.h"
#include "test_util.h"
#include "timemanagement/board.h"
#include "timemanagement/timemanagement.h"

namespace {

constexpr int kLevel = 147;   // a spare level made a zombie feast for the tests

class TimeManagement : public ::testing::Test {
protected:
    void SetUp() override {
        start_fresh_game("", dir.str());
        choose_player(P);
        timemanagement_register();
        register_level_screen();
        effect_hooks.givegold = givegold;
        coins_tmserve = 15;   // a ten and a five
        saved_types = level_type;
        level_type[kLevel] = LEVEL_TIME_MANAGEMENT;
        current_level = kLevel;
        level(8, 3, 1, 3);
        tm_flag[P] = 1;   // the tutorial is done unless a test says otherwise
        levelend = levelresult = level_gold = 0;
        cleareffects();
        tm_prepare();
    }
    void TearDown() override {
        level_type = saved_types;
        level(0, 0, 0, 0);
        end_fresh_game();
    }

    static void level(int zombies, int types, int lo, int hi) {
        level_tm_a[kLevel] = zombies;
        level_tm_b[kLevel] = types;
        level_tm_c[kLevel] = lo;
        level_tm_d[kLevel] = hi;
    }

    // A zombie of the given wish standing on lane `lane` at x.
    static int zombie(std::vector<int> wish, int lane = 2, float x = 1200) {
        const int z = tm_spawn();
        EXPECT_GT(z, 0);
        tm_lane_used[tmz_lane[z]] = 0;
        tmz_lane[z] = lane;
        ++tm_lane_used[lane];
        tmz_y[z] = tm_lane_y(lane);
        tmz_dist[z] = screen_w - x;
        tmz_wish_len[z] = static_cast<int>(wish.size());
        tmz_wish[z].fill(0);
        for (size_t j = 0; j < wish.size(); ++j) tmz_wish[z][j + 1] = wish[j];
        return z;
    }

    static void tray(std::vector<int> items) {
        tm_slots.fill(0);
        tm_slot_count = static_cast<int>(items.size());
        for (size_t j = 0; j < items.size(); ++j) tm_slots[j + 1] = items[j];
    }

    // Frames of the effects alone (the flights and coins), with the board standing still.
    static void effect_frames(int n) {
        for (int f = 0; f < n; ++f) {
            draweff();
            ++frame_counter;
        }
    }

    // Whole frames of the board as the level screen runs them: the board, then the effects.
    static void frames(int n) {
        for (int f = 0; f < n; ++f) {
            tm_play();
            draweff();
            ++frame_counter;
            mouse_hit1 = 0;
        }
    }

    static int live(int lo, int hi) {
        int n = 0;
        for (int s = 1; s <= EFF_SLOTS; ++s) n += eff_kind[s] >= lo && eff_kind[s] <= hi;
        return n;
    }

    static constexpr int P = 1;
    TempDir dir;
    decltype(level_type) saved_types{};
};

TEST_F(TimeManagement, OnlyTheSameTreatsInTheSameOrderServeAZombie) {
    struct Case {
        const char* name;
        std::vector<int> wish, tray;
        bool serves;
    };
    const Case cases[] = {
        {"the wish itself", {2, 1, 3}, {2, 1, 3}, true},
        {"the right treats in the wrong order", {2, 1, 3}, {1, 2, 3}, false},
        {"one treat short", {2, 1, 3}, {2, 1}, false},
        {"one treat too many", {2, 1}, {2, 1, 3}, false},
        {"one treat wished", {3}, {3}, true},
        {"the same treat twice", {1, 1}, {1, 1}, true},
        {"an empty tray", {1}, {}, false},
    };
    for (const Case& c : cases) {
        tm_prepare();
        const int z = zombie(c.wish);
        tray(c.tray);
        EXPECT_EQ(tm_wish_matches(z), c.serves) << c.name;
    }
    // A treat still flying to its place does not count yet.
    tm_prepare();
    const int z = zombie({2, 1});
    tray({2, 0});
    EXPECT_FALSE(tm_wish_matches(z));
}

TEST_F(TimeManagement, AThrowLandsAtItsZombieAndASecondWaitsForIt) {
    // 300 pixels to the right of the throw: fifteen frames in the air.
    const int z = zombie({1, 2}, 2, tm_throw_x() + 300);
    const int other = zombie({3}, 1, 1400);
    tray({1, 2});
    ASSERT_TRUE(tm_throw_at(z));
    EXPECT_EQ(tm_slot_count, 0);
    EXPECT_EQ(tm_throw_busy, 1);
    tray({3});
    EXPECT_FALSE(tm_throw_at(other)) << "one order in the air at a time";
    EXPECT_EQ(tm_slot_count, 1) << "the waiting order stays on the tray";
    effect_frames(14);
    ASSERT_NE(tmz_kind[z], 0) << "still in the air after 14 frames";
    effect_frames(1);
    EXPECT_EQ(tmz_kind[z], 0) << "served after 15 frames";
    EXPECT_EQ(tm_throw_busy, 0);
    EXPECT_EQ(tm_lane_used[2], 0);
    EXPECT_EQ(tm_lane_used[1], 1);
    EXPECT_GE(live(42000, 42199), 1) << "the zombie dropped its coins";
    EXPECT_TRUE(tm_throw_at(other));
}

TEST_F(TimeManagement, TheTrayTakesNoMoreThanItsPlacesAndDeleteEmptiesItAll) {
    tm_frame = TM_START_FRAME;
    for (int t : {1, 2, 3}) tm_pick(t);
    EXPECT_EQ(tm_slot_count, 3);
    EXPECT_EQ(live(15100, 15199), 3);
    tm_pick(1);
    EXPECT_EQ(tm_slot_count, 3) << "a full tray takes nothing";
    EXPECT_EQ(live(15100, 15199), 3);
    effect_frames(10);
    EXPECT_EQ((std::vector<int>{tm_slots[1], tm_slots[2], tm_slots[3]}), (std::vector<int>{1, 2, 3}));
    // Emptied while a treat is on its way: it does not land in the empty tray.
    tm_clear_tray();
    tm_pick(2);
    tm_clear_tray();
    EXPECT_EQ(tm_slot_count, 0);
    effect_frames(12);
    EXPECT_EQ((std::vector<int>{tm_slots[1], tm_slots[2], tm_slots[3]}), (std::vector<int>{0, 0, 0}));
    // A treat the level does not have is not taken.
    tm_pick(4);
    EXPECT_EQ(tm_slot_count, 0);
}

TEST_F(TimeManagement, TheLevelSendsItsZombiesThreeAtATimeAndIsWonWhenAllAreServed) {
    level(2, 3, 1, 3);
    tm_prepare();
    frames(3);
    EXPECT_EQ(tm_spawned, 2) << "two zombies, no more";
    EXPECT_EQ(tm_alive, 2);
    EXPECT_NE(tmz_lane[1], tmz_lane[2]);
    EXPECT_EQ(tm_zombies_to_go(), 2);
    for (int z : {1, 2}) {
        std::vector<int> wish;
        for (int j = 1; j <= tmz_wish_len[z]; ++j) wish.push_back(tmz_wish[z][j]);
        tray(wish);
        ASSERT_TRUE(tm_throw_at(z));
        effect_frames(200);
    }
    EXPECT_EQ(levelend, 0);
    frames(1);
    EXPECT_EQ(tm_spawned, 2);
    EXPECT_EQ(levelend, 1);
    EXPECT_EQ(levelresult, 1);

    // Eight zombies: never more than three on the board.
    level(8, 3, 1, 3);
    tm_prepare();
    levelend = 0;
    frames(10);
    EXPECT_EQ(tm_alive, 3);
    EXPECT_EQ(tm_spawned, 3);
    EXPECT_EQ(tm_lane_used[1] + tm_lane_used[2] + tm_lane_used[3], 3);
}

TEST_F(TimeManagement, AZombieHammersTwoHundredFramesThenBreaksThroughAndTheLevelIsLost) {
    tm_active = 1;
    const int z = zombie({1});
    tmz_dist[z] = screen_w - (TM_WALL_X + 101);
    tm_update_zombie(z);
    tm_update_zombie(z);
    ASSERT_GT(tmz_attack[z], 0) << "it reached the wall";
    while (tmz_attack[z] < 199) tm_update_zombie(z);
    EXPECT_EQ(tmz_break[z], 0);
    EXPECT_NEAR(tm_zombie_x(z), TM_WALL_X + 100, 2) << "it hammers 100 pixels before the wall";
    tray({1});
    EXPECT_TRUE(tm_wish_matches(z)) << "at 199 frames it can still be served";
    tm_update_zombie(z);
    EXPECT_GT(tmz_break[z], 0) << "at 200 it breaks through";
    int frames_after = 0;
    while (levelend == 0 && frames_after < 100) {
        tm_update_zombie(z);
        ++frames_after;
    }
    EXPECT_EQ(levelresult, 2);
    EXPECT_NEAR(frames_after, 49, 1) << "lost about 50 frames after breaking through";
    EXPECT_LT(tm_zombie_x(z), TM_WALL_X + 100) << "it walked on";

    // Served while it walks on: no loss.
    levelend = levelresult = 0;
    tm_prepare();
    tm_active = 1;
    const int y = zombie({2});
    tmz_attack[y] = 199;
    tmz_dist[y] = screen_w - (TM_WALL_X + 100);
    tm_update_zombie(y);
    for (int f = 0; f < 10; ++f) tm_update_zombie(y);
    tray({2});
    ASSERT_TRUE(tm_throw_at(y));
    for (int f = 0; f < 60 && tmz_kind[y] != 0; ++f) {
        tm_update_zombie(y);
        draweff();
    }
    EXPECT_EQ(tmz_kind[y], 0);
    EXPECT_EQ(levelend, 0);
}

TEST_F(TimeManagement, AZombieLurchesAndStandsAndNothingMovesBeforeTheLevelRuns) {
    const int z = zombie({1}, 2, static_cast<float>(screen_w + 100));
    tmz_step_every[z] = 50;
    tm_active = 0;
    tm_update_zombie(z);
    EXPECT_EQ(tmz_dist[z], -100) << "not before frame 250";
    tm_active = 1;
    float before = tmz_dist[z];
    for (int f = 0; f < 49; ++f) tm_update_zombie(z);
    const float first = tmz_dist[z] - before;
    EXPECT_GT(first, 80);
    EXPECT_LT(first, 110);
    // Standing between lurches: it creeps at a fifth of a pixel a frame on a 1920 screen.
    before = tmz_dist[z];
    tm_update_zombie(z);
    // Frame 50: a new lurch.
    EXPECT_NEAR(tmz_speed[z], 6, 0.01);
    set_screen(1440);
    tmz_speed[z] = 1;
    tm_update_zombie(z);
    EXPECT_NEAR(tmz_speed[z], 0.75f, 0.001) << "a quarter of a pixel a frame slower on a 1440 screen";
    set_screen(1920);
}

TEST_F(TimeManagement, CoinsLingerAndAClickPicksThemUp) {
    const int z = zombie({1});
    tray({1});
    ASSERT_TRUE(tm_throw_at(z));
    effect_frames(60);
    int coin = 0;
    for (int s = 1; s <= EFF_SLOTS && !coin; ++s)
        if (eff_kind[s] >= 42000 && eff_kind[s] <= 42199) coin = s;
    ASSERT_GT(coin, 0);
    const int value = eff_kind[coin] - 42000;
    EXPECT_LT(eff_age[coin], 30) << "a coin ages one frame in three here";
    mouse_x = static_cast<int>(eff_x[coin]) + 20;
    mouse_y = static_cast<int>(eff_y[coin]) - 20;
    mouse_hit1 = 1;
    draweff();
    EXPECT_EQ(level_gold, value);
}

TEST_F(TimeManagement, TheTutorialGoesOnWithTheThrowTheCoinsAndItsTimeouts) {
    tm_flag[P] = 0;
    tm_prepare();
    frames(49);
    EXPECT_FALSE(tm_tutorial_running());
    frames(101);
    ASSERT_EQ(tm_tut_step, 1);
    const int z = tm_tut_zombie;
    ASSERT_GT(z, 0);
    EXPECT_EQ(tmz_lane[z], 2);
    EXPECT_EQ((std::vector<int>{tmz_wish_len[z], tmz_wish[z][1], tmz_wish[z][2], tmz_wish[z][3]}),
              (std::vector<int>{3, 2, 1, 3}));
    EXPECT_EQ(tm_spawned, 0) << "no other zombie while the tutorial runs";
    frames(400);
    EXPECT_LT(tm_zombie_x(z), screen_w - 100);
    EXPECT_GT(tm_zombie_x(z), screen_w - 400) << "it waits well away from the wall";
    EXPECT_EQ(tm_alive, 1);

    tray({2, 1, 3});
    ASSERT_TRUE(tm_throw_at(z));
    frames(100);
    EXPECT_EQ(tm_tut_step, 2) << "the throw landed";
    // The coins, picked up or gone, move it on; the wall is shown for 300 frames, the counter for
    // 300 more, and then the texts fade out.
    for (int f = 0; f < 800 && tm_tut_step == 2; ++f) frames(1);
    ASSERT_EQ(tm_tut_step, 3);
    int wall = 0;
    for (; wall < 1000 && tm_tut_step == 3; ++wall) frames(1);
    EXPECT_EQ(wall, 300);
    int counter = 0;
    for (; counter < 1000 && tm_tutorial_running(); ++counter) frames(1);
    EXPECT_NEAR(counter, 320, 2);
    EXPECT_EQ(tm_flag[P], 1);
    frames(1);
    EXPECT_EQ(tm_spawned, 1) << "ordinary zombies come now";
}

TEST_F(TimeManagement, TheTutorialZombieWishesOnlyWhatTheLevelHas) {
    tm_flag[P] = 0;
    level(4, 2, 1, 2);
    tm_prepare();
    frames(150);
    const int z = tm_tut_zombie;
    ASSERT_GT(z, 0);
    EXPECT_EQ((std::vector<int>{tmz_wish_len[z], tmz_wish[z][1], tmz_wish[z][2]}), (std::vector<int>{2, 2, 1}));
}

TEST_F(TimeManagement, ALevelLeftInTheMiddleGoesOnWithTheZombiesNotServedYet) {
    frames(3);
    ASSERT_EQ(tm_spawned, 3);
    // One served, two standing: five zombies remain to be served.
    tray({});
    for (int j = 1; j <= tmz_wish_len[1]; ++j) tm_slots[j] = tmz_wish[1][j];
    tm_slot_count = tmz_wish_len[1];
    ASSERT_TRUE(tm_throw_at(1));
    effect_frames(200);
    level_gold = 40;
    const auto& r = *level_type_routines(LEVEL_TIME_MANAGEMENT);
    r.save_interrupted();
    EXPECT_EQ(savegame_active[P], 1);
    EXPECT_EQ(tm_value[P], 1);
    EXPECT_EQ(saved_level_gold[P], 40);
    tm_prepare();
    EXPECT_EQ(tm_spawned, 1);
    EXPECT_EQ(tm_alive, 0);
    EXPECT_EQ(tmz_kind[1] + tmz_kind[2] + tmz_kind[3], 0);
    // A fresh start forgets it.
    reset_player_data_for_new_level();
    tm_prepare();
    EXPECT_EQ(tm_spawned, 0);
    EXPECT_EQ(tm_value[P], 0);
}

TEST_F(TimeManagement, ACatalogueEntryOutOfRangePlaysAsTheNearestSensibleLevel) {
    struct Case {
        int zombies, types, lo, hi;
        int want_zombies, want_types, want_lo, want_hi;
    };
    const Case cases[] = {
        {8, 3, 1, 3, 8, 3, 1, 3},     {-5, 0, 0, 0, 0, 1, 1, 1},   {12, 9, 2, 8, 12, 6, 2, 6},
        {10, 4, 3, 2, 10, 4, 3, 3},   {60, 6, 7, 9, 60, 6, 6, 6},
    };
    for (const Case& c : cases) {
        level(c.zombies, c.types, c.lo, c.hi);
        tm_prepare();
        EXPECT_EQ((std::vector<int>{tm_zombies_total, tm_item_types, tm_wish_min, tm_wish_max}),
                  (std::vector<int>{c.want_zombies, c.want_types, c.want_lo, c.want_hi}))
            << c.zombies << " " << c.types << " " << c.lo << " " << c.hi;
        for (int k = 0; k < 20; ++k) {
            const int z = tm_spawn();
            if (z == 0) break;
            for (int j = 1; j <= tmz_wish_len[z]; ++j) ASSERT_LE(tmz_wish[z][j], tm_item_types);
            ASSERT_LE(tmz_wish_len[z], tm_slots_total());
            tm_remove_zombie(z);
            tm_lane_used.fill(0);
        }
    }
}

}  // namespace
