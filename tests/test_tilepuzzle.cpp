// The tile puzzle: locking only home and upright, quarter turns, selecting and cancelling, what a
// lifted tile ignores, a swap that brings two tiles home, no input before frame 201, a shuffle that
// never opens with tiles done, and the win 300 frames after the last lock.
#include <gtest/gtest.h>

#include <string>

#include "effects/effects.h"
#include "fresh_game.h"
#include "game/level.h"
#include "levels/levels.h"
#include "test_util.h"
#include "tilepuzzle/puzzle.h"
#include "tilepuzzle/tilepuzzle.h"

namespace {

// SetUp turns this level into a tile puzzle, and TearDown restores the saved type tables
// afterwards.
constexpr int kLevel = 148;   // a spare level made a tile puzzle for the tests

class TilePuzzle : public ::testing::Test {
protected:
    void SetUp() override {
        start_fresh_game("", dir.str());
        choose_player(1);
        tilepuzzle_register();
        register_level_screen();
        // The whole arrays are copied so the level type tables are unchanged for tests that run
        // later.
        saved_types = level_type;
        saved_index = level_typeindex;
        level_type[kLevel] = LEVEL_TILE_PUZZLE;
        // This index picks the puzzle; 916 shows it gives (index + 3) squared tiles. Index 1 gives
        // 16 tiles, index 3 gives 36.
        level_typeindex[kLevel] = 1;
        current_level = kLevel;
        levelend = levelresult = 0;
        paused = -1;
        cleareffects();
        preparelevel_tilepuzzle();
    }
    void TearDown() override {
        level_type = saved_types;
        level_typeindex = saved_index;
        end_fresh_game();
    }

    // The click flags are cleared after each frame, so a press counts for exactly one frame.
    static void frames(int n) {
        for (int f = 0; f < n; ++f) {
            tp_play();
            draweff();
            mouse_hit1 = mouse_hit2 = 0;
        }
    }
    // Past the shuffle, with every tile but the given ones locked home.
    static void playing_with(std::initializer_list<int> loose) {
        // Jumping to the first input frame skips the shuffle. Marking every tile locked for
        // TP_LOCK_FRAMES leaves only the loose tiles playable.
        tp_frame = TP_INPUT_FROM;
        for (int k = 1; k <= tp_tiles; ++k) tp_locked[k] = TP_LOCK_FRAMES;
        for (int k : loose) tp_locked[k] = 0;
    }
    // Aims the mouse at the tile's screen position and then runs a single frame. A right press is
    // the one that turns.
    static void press(int k, bool right = false) {
        mouse_x = static_cast<int>(tp_screen_x(k));
        mouse_y = static_cast<int>(tp_screen_y(k));
        (right ? mouse_hit2 : mouse_hit1) = 1;
        frames(1);
    }
    // Waits at most 200 frames for every tile to rest with no pair selected. A selected pair means
    // a swap is still pending.
    static void settle() {
        for (int f = 0; f < 200; ++f) {
            bool still = true;
            for (int k = 1; k <= tp_tiles; ++k) still = still && tp_resting(k);
            if (still && tp_selected_count != 2) return;
            frames(1);
        }
    }

    TempDir dir;
    decltype(level_type) saved_types{};
    decltype(level_typeindex) saved_index{};
};

// Each right press adds a quarter turn, and a tile locks when its angle reaches a whole turn. 270
// plus 90 locks, and 180 plus 2 × 90 locks. 90 plus 2 × 90 gives 270, which does not lock.
TEST_F(TilePuzzle, ATileLocksOnlyHomeAndUpright) {
    struct Case {
        const char* name;
        float angle;
        int turns;        // quarter turns the player then gives it
        bool locks;
    };
    const Case cases[] = {
        {"home, turned 180 degrees", 180, 0, false},
        {"home, turned 180 degrees, then two turns", 180, 2, true},
        {"home, upright, then four turns", 0, 4, true},
        {"home, turned 90 degrees, then one turn", 270, 1, true},
        {"home, turned 90 degrees, then two turns", 90, 2, false},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh puzzle, so turns from the previous case do not carry over.
        preparelevel_tilepuzzle();
        playing_with({6});
        tp_angle[6] = c.angle;
        for (int t = 0; t < c.turns; ++t) {
            press(6, true);
            settle();
        }
        // One more frame lets the lock check see the finished turn.
        frames(1);
        EXPECT_EQ(tp_locked[6] > 0, c.locks) << c.name << " (angle " << tp_angle[6] << ")";
    }
}

TEST_F(TilePuzzle, PressingTheSelectedTileAgainCancelsWithoutAMove) {
    playing_with({2, 3});
    tp_angle[2] = tp_angle[3] = 90;   // not home upright: they cannot lock meanwhile
    press(2);
    EXPECT_EQ(tp_selected_count, 1);
    EXPECT_EQ(tp_selected_first, 2);
    frames(10);
    // After ten frames the selected tile has been lifted to scale 1.1.
    EXPECT_FLOAT_EQ(tp_scale[2], 1.1f) << "lifted";
    press(2);
    EXPECT_EQ(tp_selected_count, 0);
    settle();
    EXPECT_FLOAT_EQ(tp_x[2], static_cast<float>(tp_home_x[2]));
    EXPECT_FLOAT_EQ(tp_scale[2], 1.0f) << "set down again";
    EXPECT_EQ(tp_move_swap[2] + tp_move_swap[3], 0);
}

TEST_F(TilePuzzle, ALiftedOrMovingTileIgnoresTheRightButton) {
    playing_with({2, 3});
    tp_angle[2] = tp_angle[3] = 90;
    press(2);
    frames(10);
    press(2, true);
    EXPECT_EQ(tp_turn_step[2], 0) << "lifted: no turn";
    press(3);
    EXPECT_GT(tp_move_swap[3], 0);
    press(3, true);
    EXPECT_EQ(tp_turn_step[3], 0) << "moving: no turn";
    EXPECT_FLOAT_EQ(tp_angle[3], 90);
}

TEST_F(TilePuzzle, ASwapThatBringsTwoTilesHomeLocksBoth) {
    playing_with({1, 2});
    // Each tile now sits on the other's home, so neither can lock until they are swapped back.
    std::swap(tp_x[1], tp_x[2]);
    std::swap(tp_y[1], tp_y[2]);
    frames(1);
    EXPECT_EQ(tp_locked[1] + tp_locked[2], 0);
    press(1);
    press(2);
    EXPECT_EQ(tp_selected_count, 2);
    settle();
    frames(1);
    EXPECT_GT(tp_locked[1], 0);
    EXPECT_GT(tp_locked[2], 0);
    EXPECT_EQ(tp_selected_count, 0);
    int sparkles = 0;
    // Counts effect slots 1 to EFF_SLOTS whose kind is 105.
    for (int s = 1; s <= EFF_SLOTS; ++s) sparkles += eff_kind[s] == 105;
    EXPECT_GE(sparkles, 2) << "each locking tile sparkles";
}

TEST_F(TilePuzzle, NoInputBeforeFrame201EvenWhenTheShuffleHasSettled) {
    frames(180);
    ASSERT_EQ(tp_frame, 180);
    int k = 1;
    while (k < tp_tiles && !tp_resting(k)) ++k;
    press(k);
    press(k, true);
    EXPECT_EQ(tp_selected_count, 0);
    EXPECT_EQ(tp_turn_step[k], 0);
    // The two presses moved the frame to 182. These 25 frames bring it to 207, past frame 201.
    frames(25);
    press(k);
    EXPECT_EQ(tp_selected_count, 1) << "from frame 201 the player acts";
}

TEST_F(TilePuzzle, TheShuffleNeverOpensWithATileDone) {
    // Three puzzles times eight seeds gives 24 shuffles.
    for (int puzzle = 1; puzzle <= 3; ++puzzle)
        for (int seed = 1; seed <= 8; ++seed) {
            SeedRnd(seed);
            level_typeindex[kLevel] = puzzle;
            preparelevel_tilepuzzle();
            // By the frame before TP_MIX_SETTLED every shuffle move has ended. The remaining
            // frames up to TP_INPUT_FROM must leave no tile home and upright.
            frames(TP_MIX_SETTLED - 1);
            int moving = 0;
            for (int k = 1; k <= tp_tiles; ++k) moving += !tp_resting(k);
            EXPECT_EQ(moving, 0) << "the shuffle's moves have ended; puzzle " << puzzle << " seed " << seed;
            frames(TP_INPUT_FROM - TP_MIX_SETTLED);
            int home = 0, still = 0;
            for (int k = 1; k <= tp_tiles; ++k) {
                home += tp_home_upright(k);
                still += tp_resting(k);
            }
            EXPECT_EQ(home, 0) << "puzzle " << puzzle << " seed " << seed;
            EXPECT_EQ(still, tp_tiles) << "all lie still when the player starts";
        }
}

TEST_F(TilePuzzle, TheLevelIsWon300FramesAfterTheLastTileLocks) {
    for (int puzzle = 1; puzzle <= 3; ++puzzle) {
        level_typeindex[kLevel] = puzzle;
        preparelevel_tilepuzzle();
        EXPECT_EQ(tp_tiles, (puzzle + 3) * (puzzle + 3));
        levelend = 0;
        playing_with({});
        // All tiles are unlocked, and the next TP_LOCK_FRAMES frames must lock every one of them
        // and mark the puzzle solved.
        for (int k = 1; k <= tp_tiles; ++k) tp_locked[k] = 0;
        frames(TP_LOCK_FRAMES);
        ASSERT_EQ(tp_solved, 1) << "puzzle " << puzzle;
        // The level must not end during these frames. The single frame after them must end it as
        // won.
        frames(TP_WIN_AT - 2);
        EXPECT_EQ(tp_input, 0) << "a solved puzzle takes no more input";
        EXPECT_EQ(levelend, 0);
        frames(1);
        EXPECT_EQ(levelend, 1);
        EXPECT_EQ(levelresult, 1);
    }
}

}  // namespace
