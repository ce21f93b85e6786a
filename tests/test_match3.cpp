// The match-3 board on small fixture boards: swapping, finding lines, resolving them into
// destruction and bombs, obstacles, the stall guard, falling onto the floor, the end of a level,
// and an interrupted level kept in the player's file.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "effects/effects.h"
#include "fresh_game.h"
#include "game/level.h"
#include "levels/levels.h"
#include "match3/board.h"
#include "match3/match3.h"
#include "profiles/profiles.h"
#include "test_util.h"

namespace {

constexpr int kLevel = 149;   // an odd level: colour 5 keeps its own picture

// A board from rows of characters, row 1 first, column 1 first:
//   '.' no cell, '_' a cell without an item, '1'..'5' pieces, 'S' stone, 'W' wood, 'c' collectible
//   (13), 'b' four-bomb, 'f' five-bomb, 'x' cascade bomb.
// Cell types in a second picture of the same shape: 'd' double sand, 's' sand, 'l' lava, 'o' oil,
// 'k' crust, anything else plain; chains in a third: '1'..'3'.
class Match3 : public ::testing::Test {
protected:
    // Each test starts from a new game kept in its own temporary directory, playing as slot P.
    // Level kLevel is turned into a match-3 level with a 20-move limit and star thresholds of 15
    // and 10 moves. The level-type table is copied first so TearDown can put it back.
    void SetUp() override {
        start_fresh_game("", dir.str());
        choose_player(P);
        match3_register();
        register_level_screen();
        saved_types = level_type;
        level_type[kLevel] = LEVEL_MATCH3;
        current_level = kLevel;
        level_m3_limit[kLevel] = 20;
        level_m3_star2[kLevel] = 15;
        level_m3_star3[kLevel] = 10;
        level_m3_goal[kLevel] = 0;
        m3_move_mode[P] = 0;
        cleareffects();
    }
    // Only the level types and the three grids of kLevel are put back here; the limits written in
    // SetUp stay until the fresh game is ended.
    void TearDown() override {
        level_type = saved_types;
        level_grid1[kLevel] = {};
        level_grid2[kLevel] = {};
        level_grid3[kLevel] = {};
        end_fresh_game();
    }

    // Builds the board in two passes. The first pass writes cell types and chains into the level
    // grids, and preparelevelmatch3 turns those grids into cells and a random fill. The second
    // pass overwrites each filled item with the colour the picture asks for, so the fixture fully
    // decides the layout.
    void board(const std::vector<std::string>& rows, const std::vector<std::string>& types = {},
               const std::vector<std::string>& chains = {}) {
        level_grid1[kLevel] = {};
        level_grid2[kLevel] = {};
        level_grid3[kLevel] = {};
        auto at = [](const std::vector<std::string>& pic, size_t r, size_t c) {
            // Anything outside a picture reads as a space, so a missing types or chains picture
            // gives plain cells without chains.
            return r < pic.size() && c < pic[r].size() ? pic[r][c] : ' ';
        };
        for (size_t r = 0; r < rows.size(); ++r) {
            for (size_t c = 0; c < rows[r].size(); ++c) {
                if (rows[r][c] == '.') continue;
                int g1 = 1;
                switch (at(types, r, c)) {
                    case 'd': g1 = 5; break;
                    case 's': g1 = 7; break;
                    case 'l': g1 = 4; break;
                    case 'o': g1 = 3; break;
                    case 'k': g1 = 6; break;
                    default: break;
                }
                // The grids are indexed column first, then row, both from 1; the character at
                // rows[0][2] lands in grid[3][1].
                level_grid1[kLevel][c + 1][r + 1] = g1;
                const char ch = at(chains, r, c);
                // The grid keeps a chain one above its picture digit, so '3' is stored as 4, while
                // the item itself gets 3 further down.
                if (ch >= '1' && ch <= '3') level_grid2[kLevel][c + 1][r + 1] = ch - '0' + 1;
            }
        }
        // The kept-game flag is cleared so preparelevelmatch3 builds from the grids just written;
        // the restore test shows it takes the kept board when the flag is 1.
        savegame_active[P] = 0;
        preparelevelmatch3();
        m3_move_mode[P] = 0;
        for (size_t r = 0; r < rows.size(); ++r) {
            for (size_t c = 0; c < rows[r].size(); ++c) {
                const char ch = rows[r][c];
                if (ch == '.') continue;
                const int x = pos_x(static_cast<int>(c) + 1), y = pos_y(static_cast<int>(r) + 1);
                int i = m3_item_at(x, y);
                if (ch == '_') {
                    // A '_' keeps the cell but blanks whatever piece preparelevelmatch3 put there.
                    if (i) item_colour[i] = 0;
                    continue;
                }
                if (!i) i = m3_newitem(x, y, 1);
                static const std::string kinds = "SWcbfx";
                static const int colours[] = {ITEM_STONE, ITEM_WOOD, 13, ITEM_FOURBOMB, ITEM_FIVEBOMB, ITEM_CASCADE};
                const auto k = kinds.find(ch);
                // Digits give their own colour ('4' gives 4), and the letters map by position in
                // kinds, so 'c' gives 13.
                item_colour[i] = k == std::string::npos ? ch - '0' : colours[k];
                const char chain = at(chains, r, c);
                item_chain[i] = chain >= '1' && chain <= '3' ? chain - '0' : 0;
                item_age[i] = 60;
            }
        }
        // Frame 200 is past the opening stretch in which nothing falls; the test about empty top
        // cells sets frame 1 itself.
        levelframe = 200;
        levelend = 0;
        // An order nobody serves keeps a board without targets in play; the cases about the end
        // of a level take it away.
        m3_orders_required = 1;
        m3_fall();   // the links between items and cells, as the first frame makes them
    }

    // Cells are M3_CELL apart, which the bomb distances quoted below put at 72 px; pos_x(2) is
    // 144. These are the coordinates m3_item_at and m3_cell_at look up.
    static int pos_x(int c) { return M3_CELL * c; }
    static int pos_y(int r) { return M3_CELL * r - 20; }
    static int item(int c, int r) { return m3_item_at(pos_x(c), pos_y(r)); }
    static int colour(int c, int r) {
        const int i = item(c, r);
        return i ? item_colour[i] : 0;
    }
    static int cell(int c, int r) { return m3_cell_at(pos_x(c), pos_y(r)); }

    // Frames of the level screen's play, the level frame counting as the screen counts it.
    static void frames(int n) {
        for (int k = 0; k < n; ++k) {
            playmatch3();
            ++levelframe;
            mouse_hit1 = 0;
        }
    }
    // A one-frame click on the item at cell (c, r).
    static void click(int c, int r) {
        // Only the x coordinate is shifted by m3_xoff, the board's horizontal offset on screen;
        // the y coordinate is used as it is.
        mouse_x = pos_x(c) + m3_xoff;
        mouse_y = pos_y(r);
        mouse_down1 = mouse_hit1 = 1;
        frames(1);
        mouse_down1 = 0;
        frames(1);
    }

    // Every per-player array in the tests is read and written at this slot.
    static constexpr int P = 3;
    TempDir dir;
    // The size matches level_type, which is copied in whole in SetUp and TearDown.
    std::array<int, 201> saved_types{};
};

TEST_F(Match3, AFailedSwapSlidesOutAndBackAndCostsNoMove) {
    // Swapping (1,1) with (2,1) gives row 2 1 3 4 and column 1 1 5, so no line of three forms.
    board({"1234", "3134", "4545"});
    click(1, 1);
    ASSERT_EQ(m3_selected, item(1, 1));
    // The second press is made by hand rather than through click, so the frames of the swap can be
    // counted from the press frame itself.
    mouse_x = pos_x(2) + m3_xoff;
    mouse_y = pos_y(1);
    mouse_down1 = mouse_hit1 = 1;
    frames(1);
    mouse_down1 = 0;
    // The move is counted as soon as the swap starts and handed back when it fails.
    EXPECT_EQ(m3_moves_used[P], 1);
    // out starts at 1 to count the press frame already played.
    int out = 1, back = 0;
    while (m3_swap_phase == 1 && out < 40) {
        frames(1);
        ++out;
    }
    EXPECT_EQ(out, 11) << "frames sliding towards each other";
    // At the turning point the two pieces have each moved one full cell.
    EXPECT_EQ(std::abs(m3_off_ax), 72);
    while (m3_swap_phase == 2 && back < 40) {
        frames(1);
        ++back;
    }
    EXPECT_EQ(back, 12) << "frames sliding back";
    EXPECT_EQ(m3_moves_used[P], 0);
    EXPECT_EQ(colour(1, 1), 1);
    EXPECT_EQ(colour(2, 1), 2);
    EXPECT_EQ(m3_selected, 0);
}

TEST_F(Match3, LinesFoundInOneFrameFormOneGroup) {
    const struct {
        const char* what;
        std::vector<std::string> rows;
        int marked;
    } cases[] = {
        {"four in a row", {"11112", "23453", "34534"}, 4},
        {"an L of three and three", {"1234", "1345", "1114"}, 5},
        {"a T", {"111", "212", "313"}, 5},
        {"two separate lines of three", {"11123", "23452", "34222"}, 6},
        {"no line", {"1234", "3134", "4545"}, 0},
    };
    for (const auto& c : cases) {
        board(c.rows);
        // Only detection runs, and cells shared by two lines are marked once: the L marks 3 + 3 -
        // 1 = 5 cells.
        m3_detect();
        EXPECT_EQ(m3_group_count, c.marked) << c.what;
    }
}

TEST_F(Match3, AFourMadeByASwapLeavesTheFourBombWhereThePieceMoved) {
    // Swapping the 1 at (3,2) up with the 2 at (3,1) makes row 1 read 1 1 1 1.
    board({"1121", "2314", "3452"});
    click(3, 2);   // the 1 below the gap in the line
    ASSERT_EQ(m3_selected, item(3, 2));
    click(3, 1);
    // Twelve frames cover the eleven frames of the slide plus the frame in which the line
    // resolves.
    frames(12);
    EXPECT_EQ(colour(3, 1), ITEM_FOURBOMB);
    EXPECT_EQ(m3_moves_used[P], 1);
    EXPECT_EQ(m3_matches[P], 1);
}

TEST_F(Match3, TwoLinesFallingIntoPlaceMakeACascadeBombOfTheLastListedPiece) {
    board({"11123", "23452", "34222"});
    m3_detect();
    ASSERT_EQ(m3_group_count, 6);
    // The group list is 1-based, so entry 6 is the last of the six marked cells.
    const int last = m3_group[6];
    m3_resolve();
    EXPECT_EQ(item_colour[last], ITEM_CASCADE);
    int bombs = 0;
    // Only one bomb results, although the two separate lines each had three pieces.
    for (int i = 1; i <= item_top; ++i) bombs += m3_is_bomb(item_colour[i]);
    EXPECT_EQ(bombs, 1);
}

TEST_F(Match3, PressingABombFiresItWithoutAMove) {
    // The piece at (4,3) lies two columns right of and one row below the bomb.
    board({"1234", "3b34", "4545"});
    const int b = item(2, 2);
    click(2, 2);
    EXPECT_EQ(item_colour[b], 0);
    EXPECT_EQ(m3_moves_used[P], 0);
    EXPECT_EQ(colour(4, 3), 0) << "a piece within the blast";
}

TEST_F(Match3, AFourBombSetsOffAnotherWithinItsBlast) {
    board({"1234512", "b1b2345", "2345123"});
    // The bomb at (3,2) is two cells, or 144 px, from the one fired at (1,2).
    m3_fire_fourbomb(item(1, 2), 2);
    EXPECT_EQ(colour(3, 2), 0) << "the second bomb went off";
    EXPECT_EQ(colour(5, 2), 0) << "144 px from the second bomb, 288 from the first";
    EXPECT_EQ(colour(6, 2), 4) << "216 px from the second bomb: outside both blasts";
}

TEST_F(Match3, AFiveBombSendsTenRocketsToTenDifferentOccupiedCells) {
    board({"12345", "34512", "51234", "2f451"});
    m3_fire_fivebomb(item(2, 4));
    std::set<int> targets;
    int rockets = 0;
    // Effects of kind 40400 are the rockets, and their eff_item holds the target cell, which must
    // still hold an item.
    for (int s = 1; s <= EFF_SLOTS; ++s) {
        if (eff_kind[s] != 40400) continue;
        ++rockets;
        targets.insert(eff_item[s]);
        EXPECT_NE(cell_item[eff_item[s]], 0);
    }
    EXPECT_EQ(rockets, 10);
    EXPECT_EQ(targets.size(), 10u);
    EXPECT_EQ(m3_freeze, 30);
}

TEST_F(Match3, LightningStopsAtAGapOnThatSideOnly) {
    board({"123123", "2x1.12", "312312"});
    m3_fire_cascade(item(2, 2));
    std::set<int> struck;
    // Eighty effect frames give the bolts time to travel, and every cell struck on any frame is
    // collected.
    for (int k = 0; k < 80; ++k) {
        draweff();
        for (int s = 1; s <= EFF_SLOTS; ++s)
            if (eff_kind[s] == 40005) struck.insert(eff_item[s]);
    }
    EXPECT_TRUE(struck.count(cell(1, 2))) << "left of the bomb";
    EXPECT_TRUE(struck.count(cell(3, 2))) << "right of the bomb, before the gap";
    EXPECT_FALSE(struck.count(cell(5, 2))) << "beyond the gap";
    EXPECT_FALSE(struck.count(cell(6, 2)));
    // The column through the bomb is struck above and below it as well.
    EXPECT_TRUE(struck.count(cell(2, 1)));
    EXPECT_TRUE(struck.count(cell(2, 3)));
    EXPECT_NE(colour(5, 2), 0);
}

TEST_F(Match3, ACollectibleSurvivesABlastButLeavesWhenARocketOrBoltStrikesIt) {
    board({"1234", "2bc1", "3412"});
    const int c = item(3, 2);
    m3_fire_fourbomb(item(2, 2), 2);
    ASSERT_EQ(item_colour[c], 13) << "a blast does not take a collectible";
    // A bolt reaching the cell takes the collectible away without counting it as delivered;
    // delivery happens only on the floor.
    m3_bolt_arrives(cell(3, 2));
    EXPECT_EQ(item_colour[c], 0);
    EXPECT_EQ(m3_delivered[P], 0);
    bool flew = false;
    for (int s = 1; s <= EFF_SLOTS; ++s) flew = flew || eff_kind[s] == 50001;
    EXPECT_TRUE(flew) << "the fly-off to the corner";
}

TEST_F(Match3, ACollectibleOnAnyColumnsFloorIsDelivered) {
    for (int col = 1; col <= 3; ++col) {
        std::vector<std::string> rows = {"123", "312", "231"};
        rows[2][col - 1] = 'c';
        // The delivery counter is kept per player and runs on across iterations, so each column is
        // compared with its own earlier value.
        const int before = m3_delivered[P];
        board(rows);
        // Three frames are enough for a collectible already on the bottom row.
        frames(3);
        EXPECT_EQ(m3_delivered[P], before + 1) << "column " << col;
        EXPECT_EQ(colour(col, 3), 0) << "column " << col;
    }
}

TEST_F(Match3, AnEmptyTopCellWaitsForThePieceOnItsWayIn) {
    // Before the level's 50th frame nothing falls: the first new piece hangs above the cell, and
    // no second one may be made on the same spot.
    board({"_2", "21", "12"});
    levelframe = 1;
    // Forty-five frames leave the level at frame 46, still before frame 50.
    frames(45);
    auto hanging = [] {
        int n = 0;
        for (int i = 1; i <= item_top; ++i) n += item_colour[i] > 0 && item_x[i] == pos_x(1) && item_y[i] < pos_y(1);
        return n;
    };
    EXPECT_EQ(hanging(), 1);
    // By frame 86 the waiting piece has dropped into the cell.
    frames(40);
    EXPECT_EQ(hanging(), 0);
    EXPECT_NE(colour(1, 1), 0) << "it fell into the cell";
}

TEST_F(Match3, APieceWithNothingBelowItFallsOffAndIsTakenAway) {
    board({"12", "21"});
    // Column 5 lies beyond this two-column board.
    const int stray = m3_newitem(pos_x(5), pos_y(1), 3);   // a column without cells or floor
    frames(40);
    // The stray piece survives 40 frames and is gone by 140.
    EXPECT_EQ(item_colour[stray], 3) << "still falling";
    frames(100);
    EXPECT_EQ(item_colour[stray], 0);
}

TEST_F(Match3, HitsWearObstaclesAwayAndCountThem) {
    const struct {
        char type;
        bool by_bomb;
        int after;
        int sand, layers, lava_oil, oil_by_match;
    } cases[] = {
        {'d', false, CELL_SAND, 1, 1, 0, 0},  {'s', false, CELL_PLAIN, 1, 1, 0, 0},
        {'k', false, CELL_PLAIN, 1, 1, 0, 0}, {'l', false, CELL_PLAIN, 0, 1, 1, 0},
        {'o', false, CELL_PLAIN, 0, 0, 1, 1}, {'o', true, CELL_PLAIN, 0, 1, 1, 0},
        {'l', true, CELL_PLAIN, 0, 1, 1, 0},  {'-', false, CELL_PLAIN, 0, 0, 0, 0},
    };
    // Each case hits cell (1,1) once, either directly as a bomb does or through its item as a
    // match does. The four counters are checked as differences because they are kept per player
    // and grow from case to case.
    for (const auto& c : cases) {
        board({"12", "21"}, {std::string(1, c.type) + "-"});
        const int a = m3_stat_a[P], b = m3_stat_b[P], cc = m3_stat_c[P], d = m3_stat_d[P];
        if (c.by_bomb) m3_hitcell(cell(1, 1));
        else m3_hitcell_by_item(item(1, 1));
        const std::string what = std::string("type ") + c.type + (c.by_bomb ? " by a bomb" : " by a match");
        // An oil cell ends plain either way; a match counts it under oil_by_match and a bomb under
        // layers, as the two 'o' rows show.
        EXPECT_EQ(cell_type[cell(1, 1)], c.after) << what;
        EXPECT_EQ(m3_stat_a[P] - a, c.sand) << what;
        EXPECT_EQ(m3_stat_b[P] - b, c.layers) << what;
        EXPECT_EQ(m3_stat_c[P] - cc, c.lava_oil) << what;
        EXPECT_EQ(m3_stat_d[P] - d, c.oil_by_match) << what;
    }
    // Double sand takes two hits, both counted as sand worn.
    board({"12", "21"}, {"d-"});
    const int a = m3_stat_a[P];
    // The first hit leaves single sand and the second leaves a plain cell.
    m3_hitcell_by_item(item(1, 1));
    m3_hitcell_by_item(item(1, 1));
    EXPECT_EQ(cell_type[cell(1, 1)], CELL_PLAIN);
    EXPECT_EQ(m3_stat_a[P] - a, 2);
}

TEST_F(Match3, AThreefoldChainSurvivesItsFirstMatch) {
    board({"111", "232", "323"}, {}, {"-3-"});
    const int chained = item(2, 1);
    // The chained piece at (2,1) sits in the middle of row 1's line of 1s.
    m3_detect();
    m3_resolve();
    EXPECT_EQ(item_colour[chained], 1);
    EXPECT_EQ(item_chain[chained], 2);
    EXPECT_EQ(colour(1, 1), 0);
    // With its chain lowered to 2 by the match, one more unchaining destroys the piece.
    m3_unchain(chained);
    EXPECT_EQ(item_colour[chained], 0) << "the second hit frees and destroys it";
}

TEST_F(Match3, LavaSpreadsOntoACollectibleButNotOntoAStone) {
    board({"_S3", "c12", "231"}, {"l--", "---", "---"});
    const int below = cell(1, 2), stone = cell(2, 1);
    bool reached = false;
    // The lava timer at (1,1) is set to 99 before every call. Spreading is retried up to 400 times
    // until the lava reaches the cell below, and the stone beside the lava is checked on every
    // attempt.
    for (int k = 0; k < 400 && !reached; ++k) {
        cell_lava_timer[cell(1, 1)] = 99;
        m3_spread();
        reached = cell_type[below] == CELL_LAVA;
        ASSERT_NE(cell_type[stone], CELL_LAVA);
    }
    EXPECT_TRUE(reached);
}

TEST_F(Match3, TheStallGuardMakesOneBombUntilABombGoesOff) {
    // Every two pieces within two cells of a line differ: no swap makes a line.
    board({"13524", "35241", "52413", "24135"});
    auto bombs = [] {
        int n = 0;
        for (int i = 1; i <= item_top; ++i) n += item_colour[i] == ITEM_FOURBOMB;
        return n;
    };
    // The idle count and the level frames 301, 451 and 601 are the conditions under which the
    // guard is tried.
    m3_idle = 101;
    levelframe = 301;
    m3_findmoves();
    ASSERT_EQ(m3_move_dir, 0) << "the fixture board has no move";
    EXPECT_EQ(bombs(), 1);
    m3_idle = 101;
    levelframe = 451;
    m3_findmoves();
    EXPECT_EQ(bombs(), 1) << "not a second one before a bomb goes off";
    for (int i = 1; i <= item_top; ++i)
        if (item_colour[i] == ITEM_FOURBOMB) m3_fire_fourbomb(i, 2);
    // After the bomb fired, the board is rebuilt and m3_guard_used is cleared by hand before a new
    // bomb is expected.
    board({"13524", "35241", "52413", "24135"});
    m3_guard_used = 0;
    m3_idle = 101;
    levelframe = 601;
    m3_findmoves();
    EXPECT_EQ(bombs(), 1) << "armed again";
}

TEST_F(Match3, TheLastMoveWinsWhenItClearsTheLastTargetAndLosesOtherwise) {
    const struct {
        bool clears;
        int used_before;
        int result, stars;
    } cases[] = {{true, 19, 1, 1}, {true, 14, 1, 2}, {true, 4, 1, 3}, {false, 19, 2, 0}};
    for (const auto& c : cases) {
        // The swap of (2,1) and (2,2) makes the line 1 1 1 of row 1 over the sand at (1,1), or,
        // when it must not clear it, the sand lies out of reach at (4,3).
        board({"1213", "3134", "4545"}, {c.clears ? "s---" : "----", "----", c.clears ? "----" : "---s"});
        m3_moves_used[P] = c.used_before;
        // With no orders required, the sand is the level's only target.
        m3_orders_required = 0;
        click(2, 2);
        click(2, 1);
        // The loop runs until levelend is set, up to 600 frames, which covers the swap, the
        // clearing and the end of the level.
        for (int k = 0; k < 600 && levelend == 0; ++k) frames(1);
        EXPECT_EQ(levelresult, c.result) << "moves " << c.used_before + 1;
        if (c.result == 1) {
            EXPECT_EQ(stars, c.stars) << "moves " << c.used_before + 1;
        }
        // levelend is cleared so the next case's board starts in play.
        levelend = 0;
    }
}

TEST_F(Match3, RemovingReadyMadeLinesEndsAfterOnePassOnACleanBoard) {
    board({"13524", "35241", "52413", "24135"});
    // The return value counts passes: a board with no lines takes one pass, and the lines in rows
    // 1 and 4 take more.
    EXPECT_EQ(makeno3groups(), 1);
    board({"11124", "35241", "52413", "24111"});
    EXPECT_GT(makeno3groups(), 1);
    EXPECT_FALSE(m3_detect());
}

TEST_F(Match3, AnInterruptedLevelComesBackAsItWasLeft) {
    // The board mixes sand, lava, double sand, a stone, a collectible and a chain at (4,1), so
    // every part of the kept state is checked.
    board({"1234", "3S34", "4c45"}, {"s---", "-l--", "---d"}, {"---2"});
    // The player is saved while on the level screen, which is what makes saveplayer keep the level
    // in the file.
    screen_state = STATE_LEVEL;
    levelend = 0;
    level_gold = 77;
    std::vector<int> colours, xs, ys, types;
    // Items and cells share slot numbers 1 to M3_SLOTS, so one loop snapshots both.
    for (int i = 1; i <= M3_SLOTS; ++i) {
        colours.push_back(item_colour[i]);
        xs.push_back(item_x[i]);
        ys.push_back(item_y[i]);
        types.push_back(cell_type[i]);
    }
    ASSERT_TRUE(saveplayer(P));
    resetplayer(P);
    loadplayers(0);
    ASSERT_EQ(savegame_active[P], 1);
    EXPECT_EQ(saved_level_gold[P], 77);
    // The colours are wiped before restoring, so matching values afterwards must come from the
    // player's file.
    for (int i = 1; i <= M3_SLOTS; ++i) item_colour[i] = 0;
    preparelevelmatch3();
    for (int i = 1; i <= M3_SLOTS; ++i) {
        EXPECT_EQ(item_colour[i], colours[i - 1]) << "item " << i;
        EXPECT_EQ(item_x[i], xs[i - 1]) << "item " << i;
        EXPECT_EQ(item_y[i], ys[i - 1]) << "item " << i;
        EXPECT_EQ(cell_type[i], types[i - 1]) << "cell " << i;
    }
    // Restoring consumes the kept game, so the flag is cleared again.
    EXPECT_EQ(savegame_active[P], 0);
    screen_state = 0;
}

// ---------------------------------------------------------------------------------------------
// Fairy orders.

class Match3Orders : public Match3 {
protected:
    // A giver in slot `slot` at cell (c, 1) wanting `want` (need 4 for a 3xx code), already shown.
    static int giver(int slot, int code, std::vector<int> want, int timer = 100) {
        // The giver sits above column `slot` in row 1. Its wants fill entries 1 to 18, and the
        // rest are zeroed; tp_row_d holds how long it has waited.
        const int g = m3_add_giver(pos_x(slot), pos_y(1), code, slot);
        for (size_t e = 0; e < 18; ++e) tp_grid_a[P][g][e + 1] = e < want.size() ? want[e] : 0;
        tp_row_d[P][g] = timer;
        return g;
    }
    static int wanted(int g) {
        int n = 0;
        for (int e = 1; e <= 18; ++e) n += tp_grid_a[P][g][e] > 0;
        return n;
    }
    static int reserved(int g) {
        int n = 0;
        // tp_grid_b marks the entries that already have a piece flying towards them.
        for (int e = 1; e <= 18; ++e) n += tp_grid_b[P][g][e];
        return n;
    }
    // Flights land after their 50 frames.
    static void land() {
        for (int k = 0; k < 60; ++k) draweff();
    }
};

TEST_F(Match3Orders, AMatchServesOneEntryOfTheLongestWaitingGiver) {
    board({"1234", "3134", "4545"});
    m3_orders_clear();
    // The young giver has waited 50 and the old one 400; both want colour 1, the old one in its
    // entry 2.
    const int young = giver(1, 102, {1, 1}, 50), old = giver(2, 102, {2, 1}, 400);
    m3_serve(1, 3, pos_x(1), pos_y(2));
    EXPECT_EQ(reserved(old), 1) << "the giver waiting longest";
    EXPECT_EQ(tp_grid_b[P][old][2], 1) << "its lowest entry of that colour";
    EXPECT_EQ(reserved(young), 0) << "one entry only";
    land();
    EXPECT_EQ(tp_grid_a[P][old][2], 0) << "the piece landed and cleared the entry";
    EXPECT_EQ(wanted(young), 2);
    // Colour 6 matches no entry. The red that follows goes to the young giver, because the old one
    // no longer wants red.
    m3_serve(6, 3, pos_x(1), pos_y(2));
    m3_serve(1, 3, pos_x(1), pos_y(2));
    EXPECT_EQ(reserved(young), 1) << "colour 6 serves nothing; the next red goes to the only one left";
}

TEST_F(Match3Orders, AnEntryThatNeedsFourIgnoresAMatchOfThree) {
    const struct {
        int count;
        bool served;
    } cases[] = {{3, false}, {4, true}, {5, true}, {50, true}};
    for (const auto& c : cases) {
        board({"1234", "3134", "4545"});
        m3_orders_clear();
        const int g = giver(1, 301, {3});
        // A 3xx code gives each entry a need of 4 in tp_grid_d.
        ASSERT_EQ(tp_grid_d[P][g][1], 4);
        // The match count decides the outcome: 3 is ignored, and 4, 5 and 50 each reserve one
        // entry.
        m3_serve(3, c.count, pos_x(1), pos_y(2));
        EXPECT_EQ(reserved(g), c.served ? 1 : 0) << "a match of " << c.count;
    }
    // A four-bomb that destroys the blue pieces round it reports them together (the top row lies
    // outside every blast).
    board({"1212", "3333", "3b21", "1212"});
    m3_orders_clear();
    const int g = giver(1, 301, {3});
    m3_fire_fourbomb(item(2, 3), 2);
    EXPECT_EQ(reserved(g), 1);
}

TEST_F(Match3Orders, CompletedBubblesRefillWhileOtherGiversCannotBringTheRest) {
    board({"1234", "3134", "4545"});
    m3_orders_clear();
    m3_orders_required = 5;
    // Three givers each want one red, and five orders are needed in all.
    for (int g = 1; g <= 3; ++g) giver(g, 101, {1});
    std::vector<int> codes;
    for (int k = 0; k < 5; ++k) {
        const int g = k % 3 + 1;
        ASSERT_GT(tp_row_a[P][g], 0) << "order " << k + 1;
        // Zeroing every want completes the bubble, and the update then decides whether it refills
        // or the giver leaves.
        tp_grid_a[P][g].fill(0);
        tp_row_d[P][g] = std::max(tp_row_d[P][g], 1);
        m3_orders_update();
        codes.push_back(tp_row_a[P][g]);
    }
    EXPECT_EQ(m3_orders_served(), 5);
    // After order 1, one served plus two other givers is under five, so giver 1 refills; after
    // order 2, two plus two is still under five. After order 3, three plus two reaches five, so
    // giver 3 and then the others leave.
    EXPECT_EQ(codes, (std::vector<int>{101, 101, 0, 0, 0})) << "the first two refill, then they go";
}

TEST_F(Match3Orders, ATimedOrderFlaresThenRunsOutAndItsZombieFairyCrustsCells) {
    board({"12121212", "21212121", "12121212"});
    m3_orders_clear();
    m3_orders_required = 1;
    const int g = giver(2, 202, {1, 2}, 1);
    // A 2xx code gives a patience of 1200.
    EXPECT_EQ(m3_patience(202), 1200);
    // One update moves the timer from 2079 to 2080, and at that point the giver is gone.
    tp_row_d[P][g] = 2079;
    m3_orders_update();
    EXPECT_EQ(tp_row_d[P][g], 2080);
    EXPECT_EQ(m3_orders_served(), 1) << "time 2100: gone, and counted as served";
    EXPECT_EQ(tp_row_a[P][g], 0);
    ASSERT_EQ(m3_zombies_live(), 1);
    // It wanders off over the board, turning plain cells into double sand.
    int sanded = 0;
    // Each pass counts the double-sand cells anew, so sanded holds the count after the zombie's
    // last step.
    for (int k = 0; k < 600 && m3_zombies_live(); ++k) {
        m3_zombies_update();
        sanded = 0;
        for (int c = 1; c <= M3_SLOTS; ++c) sanded += cell_exists[c] && cell_type[c] == CELL_DOUBLE_SAND;
    }
    EXPECT_GT(sanded, 0);
    EXPECT_EQ(m3_zombies_live(), 0) << "it leaves the screen";
    // One frame earlier it was still there.
    m3_orders_clear();
    m3_orders_required = 1;
    // Starting at 2078, one update reaches only 2079, so the giver stays and nothing is counted.
    const int h = giver(2, 202, {1, 2}, 2078);
    m3_orders_update();
    EXPECT_GT(tp_row_a[P][h], 0);
    EXPECT_EQ(m3_orders_served(), 0);
}

TEST_F(Match3Orders, AnOrderPieceLandsAfterFiftyFramesWhileItsBubbleSways) {
    board({"1234", "3134", "4545"});
    m3_orders_clear();
    const int g = giver(3, 101, {4});
    m3_serve(4, 3, pos_x(1), pos_y(3));
    int frames_flown = 0;
    // frame_counter is advanced with each effect frame, as the swaying bubble reads it, until the
    // entry is cleared.
    while (tp_grid_a[P][g][1] != 0 && frames_flown < 80) {
        draweff();
        ++frame_counter;
        ++frames_flown;
    }
    EXPECT_EQ(frames_flown, 50);
}

TEST_F(Match3Orders, GiversComeBackWithAnInterruptedLevel) {
    board({"1234", "3134", "4545"});
    m3_orders_clear();
    const int g = giver(2, 203, {1, 2, 3}, 345);
    tp_grid_b[P][g][2] = 1;   // a piece on its way when the level was left
    // tp_value holds the served count that must come back with the level.
    tp_value[P] = 2;
    screen_state = STATE_LEVEL;
    ASSERT_TRUE(saveplayer(P));
    resetplayer(P);
    loadplayers(0);
    ASSERT_EQ(savegame_active[P], 1);
    // The reserved entry was dropped when saved, so wants come back unreserved while the served
    // count of 2 stays.
    preparelevelmatch3();
    EXPECT_EQ(tp_row_a[P][g], 203);
    EXPECT_EQ(tp_row_d[P][g], 345);
    EXPECT_EQ(wanted(g), 3);
    EXPECT_EQ(reserved(g), 0) << "the piece in flight did not come back: the entry is wanted again";
    EXPECT_EQ(m3_orders_served(), 2);
    screen_state = 0;
}

}  // namespace
