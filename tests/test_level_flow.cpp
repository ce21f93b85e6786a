// The level screen's common parts: the win sequence's multiplier and undo reward, the progress
// bookkeeping after a win or a loss, the help page a level opens, and where a level start leads.
#include <gtest/gtest.h>

#include "app/app.h"
#include "fresh_game.h"
#include "game/level.h"
#include "match3/match3.h"
#include "solitaire/solitaire.h"
#include "tilepuzzle/tilepuzzle.h"
#include "timemanagement/timemanagement.h"
#include "levels/levels.h"
#include "profiles/profiles.h"
#include "test_util.h"
#include "ui/ui.h"

namespace {

class LevelFlow : public ::testing::Test {
protected:
    void SetUp() override {
        start_fresh_game("", dir.str());
        choose_player(P);
        // The level types these cases meet, as the start-up registers them.
        solitaire_register();
        match3_register();
        tilepuzzle_register();
        timemanagement_register();
        saved_types = level_type;
        level_type.fill(1);
        level_type[8] = 2;
        level_type[40] = 7;
        // What entering the level screen clears; these cases run its sequences without entering it.
        levelend = level_gold = 0;
        gold_multiplier = 1.0f;
        unlock_point = unlock_timer = 0;
    }
    void TearDown() override {
        level_type = saved_types;
        end_fresh_game();
    }
    // Runs the win sequence of a level of the given type until its frame counter reaches `until`.
    void win_until(int type, int until) {
        levelresult = 1;
        if (levelend == 0) levelend = 1;
        for (int guard = 0; levelend < until && guard < 3000; ++guard) makewin(type);
    }
    static constexpr int P = 2;
    TempDir dir;
    std::array<int, 201> saved_types{};
};

TEST_F(LevelFlow, TheSolitaireMultiplierFollowsTheBestStreak) {
    const std::pair<int, float> cases[] = {{0, 1.0f},  {4, 1.0f},  {5, 1.25f}, {6, 1.5f}, {8, 2.0f},
                                           {11, 2.75f}, {12, 3.0f}, {13, 3.0f}, {40, 3.0f}};
    for (const auto& [best, expected] : cases) {
        current_level = 12;
        best_streak[P] = best;
        levelend = 0;
        stars = 1;
        win_until(1, 460);
        EXPECT_FLOAT_EQ(gold_multiplier, expected) << "best streak " << best;
    }
}

TEST_F(LevelFlow, TheWinSequenceSkipsAheadByType) {
    const std::pair<int, int> cases[] = {{1, 350}, {2, 350}, {7, 700}, {6, 350}};
    for (const auto& [type, frame] : cases) {
        levelend = 1;
        levelresult = 1;
        stars = 0;
        makewin(type);
        EXPECT_EQ(levelend, frame) << "type " << type;
        if (type == 6) {
            EXPECT_EQ(stars, 3);
        }
    }
}

TEST_F(LevelFlow, ThreeStarsAddAnUndoOnlyBelowFive) {
    for (const int owned : {3, 4, 5}) {
        current_level = 12;
        undo_count[P] = owned;
        levelend = 0;
        stars = 3;
        win_until(1, 702);
        EXPECT_EQ(undo_count[P], owned < 5 ? owned + 1 : owned) << owned << " undos owned";
    }
    // Two stars give nothing.
    undo_count[P] = 1;
    levelend = 0;
    stars = 2;
    win_until(1, 702);
    EXPECT_EQ(undo_count[P], 1);
}

TEST_F(LevelFlow, AWinOpensTheNextLevelOnlyAtTheFrontier) {
    level_reached[P] = 12;
    player_gold[P] = 100;
    map_level_chosen = 12;

    // An older level: gold and stars, but no new level.
    current_level = 7;
    level_stars[P][7] = 2;
    levelend = 0;
    stars = 1;
    win_until(1, 460);
    EXPECT_EQ(level_stars[P][7], 2) << "a worse result never lowers the stars";
    level_gold = 40;
    gold_multiplier = 1.5f;
    winreset();
    EXPECT_EQ(player_gold[P], 160);
    EXPECT_EQ(level_reached[P], 12);
    EXPECT_EQ(unlock_timer, 0);
    EXPECT_EQ(level_gold, 0);

    // The newest level: the next one opens and the map shows it.
    current_level = 12;
    level_gold = 0;
    winreset();
    EXPECT_EQ(level_reached[P], 13);
    EXPECT_EQ(level_done[P][13], 1);
    EXPECT_EQ(map_level_chosen, 13);
    EXPECT_EQ(unlock_point, 13);
    EXPECT_EQ(unlock_timer, 1);

    // What winreset saved is on disk.
    resetplayer(P);
    loadplayers(0);
    EXPECT_EQ(level_reached[P], 13);
    EXPECT_EQ(player_gold[P], 160);
}

TEST_F(LevelFlow, PlayAgainAfterAWinKeepsStarsButPaysNoLevelGold) {
    current_level = 12;
    level_reached[P] = 20;
    player_gold[P] = 50;
    level_gold = 300;
    best_streak[P] = 7;
    savegame_active[P] = 1;
    levelend = 0;
    stars = 3;
    win_until(1, 460);
    EXPECT_EQ(level_stars[P][12], 3);
    losereset();
    EXPECT_EQ(player_gold[P], 50);
    EXPECT_EQ(level_gold, 0);
    EXPECT_EQ(best_streak[P], 0);
    EXPECT_EQ(savegame_active[P], 0);
    EXPECT_EQ(level_stars[P][12], 3);
    EXPECT_EQ(level_reached[P], 20);
}

TEST_F(LevelFlow, HelpPagesOpenOnceAtFrame35) {
    struct Case {
        int level, popup, page;
    };
    // The help popups of these types exist; the hidden-object help (511) does not, and a popup
    // nobody draws must never open (it would hold the level still behind it).
    for (int id : {102, 505, 509}) register_popup(id, [] {});
    level_type[41] = 8;
    const Case cases[] = {{2, 102, 1}, {3, 102, 6}, {4, 102, 7}, {5, 102, 9}, {8, 505, 1},
                          {6, 0, 0},   {40, 509, 1}, {41, 0, 0},  {42, 0, 0}};
    for (const Case& c : cases) {
        current_level = c.level;
        popup_id = 0;
        popup_state = 0;
        popup_page = 0;
        levelframe = 34;
        levelhelp();
        EXPECT_EQ(popup_id, 0) << "level " << c.level << " before frame 35";
        levelframe = 35;
        levelhelp();
        EXPECT_EQ(popup_id, c.popup) << "level " << c.level;
        if (c.popup) {
            EXPECT_EQ(popup_page, c.page) << "level " << c.level;
        }
        EXPECT_EQ(levelframe, 36);
    }
}

TEST_F(LevelFlow, StartingALevelGoesToTheLevelScreenWhenNothingComesFirst) {
    // Without a story, shop or outro screen in the build, every start goes to the level screen
    // (the outro to the menu).
    for (const int level : {1, 3, 8}) {
        fade_mode = 0;
        retry_level = 1;
        startlevel(level);
        EXPECT_EQ(fade_target, STATE_LEVEL) << "level " << level;
        EXPECT_EQ(map_level_chosen, level);
        EXPECT_EQ(retry_level, 0);
    }
    startlevel(101);
    EXPECT_EQ(fade_target, find_screen(STATE_OUTRO) ? STATE_OUTRO : STATE_MENU);

    // Without the story, starting level 1 does the story's bookkeeping: level 1 is open, chosen
    // and marked as the story's.
    if (!find_screen(STATE_STORY)) {
        level_reached[P] = 0;
        startlevel(1);
        EXPECT_EQ(level_reached[P], 1);
        EXPECT_EQ(level_selected[P], 1);
        EXPECT_EQ(level_done[P][1], 101);
    }
}

}  // namespace
