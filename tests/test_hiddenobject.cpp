// Hidden things on a small fixture scene: positions.txt written and read back, a missing or short
// file, one click finding two overlapping objects, what counts as a miss, the hint choosing only
// hidden objects, an interrupted scene resumed with its carried gold paid once, and the win.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "effects/effects.h"
#include "fresh_game.h"
#include "game/level.h"
#include "hiddenobject/hiddenobject.h"
#include "hiddenobject/scene.h"
#include "levels/levels.h"
#include "profiles/profiles.h"
#include "test_util.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLevel = 146;   // a spare level made hidden-things scene 1 for the tests
constexpr int P = 1;

class HiddenObject : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path d = fs::path(data.str()) / "data";
        const std::vector<std::string> square(20, std::string(20, '#'));
        for (int i = 1; i <= 12; ++i) write_mask_png((d / "hiddenobject/1" / (std::to_string(i) + ".png")).string(), square);
        write_mask_png((d / "hiddenobject/socket.png").string(), std::vector<std::string>(40, std::string(400, '#')));
        write_mask_png((d / "hiddenobject/hintbubble1.png").string(), std::vector<std::string>(120, std::string(120, '#')));
        write_mask_png((d / "ui/coll2.png").string(), std::vector<std::string>(3, "###"));
        write_mask_png((d / "ui/button3.png").string(), std::vector<std::string>(60, std::string(200, '#')));
        // The front layer covers a block in the upper left of the scene.
        std::vector<std::string> layer(1080, std::string(1920, '.'));
        for (int y = 200; y < 300; ++y) layer[y].replace(200, 100, std::string(100, '#'));
        write_mask_png((d / "hiddenobject/1/bg_d.png").string(), layer);
        positions({});
        start_fresh_game(d.string(), user.str());
        AutoMidHandle(true);   // as the game draws: pictures by their middle
        loadbuttonimages();
        choose_player(P);
        hiddenobject_register();
        register_level_screen();
        saved_types = level_type;
        saved_index = level_typeindex;
        level_type[kLevel] = LEVEL_HIDDEN_OBJECT;
        level_typeindex[kLevel] = 1;
        current_level = kLevel;
        fade_level = 256;
        fade_mode = 1;   // faded in: the buttons take clicks
        developer_mode = 0;   // (the editor would grab what a click should find)
        active_layer = 1;
        paused = -1;
        levelframe = 0;
        cleareffects();
    }
    void TearDown() override {
        unloadho();
        level_type = saved_types;
        level_typeindex = saved_index;
        end_fresh_game();
    }

    // positions.txt of scene 1: objects 1..12 in a row at y 500 unless given.
    void positions(std::vector<std::array<int, 3>> placed) {
        std::string text;
        for (int i = 1; i <= 30; ++i) {
            std::array<int, 3> v = {i <= 12 ? 100 + 140 * i : 0, i <= 12 ? 500 : 0, 0};
            if (i <= static_cast<int>(placed.size())) v = placed[i - 1];
            for (int n : v) text += std::to_string(n) + "\r\n";
        }
        write_bytes(data / "data/hiddenobject/1/positions.txt", text);
    }
    std::string positions_file() const {
        return read_bytes(data / "data/hiddenobject/1/positions.txt");
    }
    static void frames(int n) {
        for (int f = 0; f < n; ++f) {
            clearbuttonhover();   // as every frame starts
            showho();
            draweff();
            ++levelframe;
            ++frame_counter;
            mouse_hit1 = 0;
        }
    }
    static void click(float x, float y) {
        mouse_x = static_cast<int>(x);
        mouse_y = static_cast<int>(y);
        mouse_hit1 = 1;
        frames(1);
    }
    static void ready() {
        prepareho();
        levelframe = HO_READY_AFTER + 1;
    }

    TempDir data, user;
    decltype(level_type) saved_types{};
    decltype(level_typeindex) saved_index{};
};

TEST_F(HiddenObject, PositionsAreWrittenTruncatedAndReadBack) {
    ready();
    ho_x[1] = 100.9f;
    ho_y[1] = -3.7f;
    ho_angle[1] = -12.5f;
    ho_x[30] = 1919.99f;
    ASSERT_TRUE(savepositions());
    const std::string text = positions_file();
    size_t lines = 0;
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++lines;
    EXPECT_EQ(lines, 90u);
    EXPECT_EQ(text.rfind("100\r\n-3\r\n-12\r\n", 0), 0u) << text.substr(0, 30);
    ho_x[1] = ho_y[1] = ho_angle[1] = 0;
    loadpositions();
    EXPECT_EQ(ho_x[1], 100);
    EXPECT_EQ(ho_angle[1], -12);
    EXPECT_EQ(ho_x[30], 1919);
}

TEST_F(HiddenObject, AMissingOrShortFileLeavesEveryObjectInSight) {
    struct Case {
        const char* name;
        std::string text;
        int placed;   // objects the file still places
    };
    const Case cases[] = {
        {"missing", "", 0},
        {"ten lines", "300\r\n400\r\n5\r\n310\r\n410\r\n6\r\n320\r\n420\r\n7\r\n330\r\n", 3},
        {"garbled", "abc\r\n400\r\n5\r\n", 1},
    };
    for (const Case& c : cases) {
        const fs::path file = data / "data/hiddenobject/1/positions.txt";
        fs::remove(file);
        if (!c.text.empty()) write_bytes(file.string(), c.text);
        ready();
        for (int i = 1; i <= 12; ++i) {
            EXPECT_GT(ho_x[i], 20) << c.name << " object " << i;
            EXPECT_LT(ho_x[i], 1900) << c.name << " object " << i;
            EXPECT_GT(ho_y[i], 100) << c.name << " object " << i;
            EXPECT_LT(ho_y[i], 960) << c.name << " object " << i;
        }
        if (c.placed >= 2) {
            EXPECT_EQ(ho_x[2], 310) << c.name;
            EXPECT_EQ(ho_angle[2], 6) << c.name;
        }
    }
}

TEST_F(HiddenObject, OneClickFindsTwoOverlappingObjects) {
    positions({{700, 600, 0}, {708, 604, 0}});
    ready();
    click(704, 602);
    EXPECT_GT(ho_found_of(1), 0);
    EXPECT_GT(ho_found_of(2), 0);
    EXPECT_EQ(ho_found_of(3), 0);
    EXPECT_EQ(ho_misses, 0);
    // They fly into the bar and settle there.
    frames(HO_FLIGHT + HO_FLASH + 2);
    EXPECT_EQ(ho_found_of(1), HO_ARRIVED);
    EXPECT_EQ(ho_flash[1], HO_FLASH);
    EXPECT_EQ(ho_in_bar, 2);
}

TEST_F(HiddenObject, OnlyAClickOnTheSceneThatFindsNothingIsAMiss) {
    struct Case {
        const char* name;
        int frame, x, y;
        int misses;
    };
    const Case cases[] = {
        {"empty scene", 200, 960, 700, 1},
        {"on an object", 200, 240, 500, 0},
        {"on the bar", 200, 960, 1070, 0},
        {"in the top bar", 200, 960, 60, 0},
        {"before frame 150", 100, 960, 700, 0},
    };
    for (const Case& c : cases) {
        prepareho();
        levelframe = c.frame;
        click(static_cast<float>(c.x), static_cast<float>(c.y));
        EXPECT_EQ(ho_misses, c.misses) << c.name;
        if (c.frame <= HO_READY_AFTER) {
            EXPECT_EQ(ho_found_of(1), 0) << c.name << ": nothing at all happens";
        }
    }
}

TEST_F(HiddenObject, TheHintPointsOnlyAtAHiddenObjectAndRestartsItsCoolDown) {
    for (int round = 0; round < 10; ++round) {
        ready();
        for (int i = 1; i <= 12; ++i)
            if (i != 7) ho_found_of(i) = 1;
        ho_hint_charge = 200;
        ho_hint_bubble = 1001;
        mouse_x = static_cast<int>(ho_hint_x());
        mouse_y = static_cast<int>(ho_hint_y()) - 60;
        frames(1);   // the hover glow rises
        click(ho_hint_x(), ho_hint_y() - 60);
        EXPECT_EQ(ho_hint_target, 7);
        EXPECT_GT(ho_hint_anim, 0);
        EXPECT_LE(ho_hint_charge, 1);
        EXPECT_EQ(ho_hint_bubble, 0);
        EXPECT_EQ(ho_misses, 0) << "a click on the hint is no miss";
    }
}

TEST_F(HiddenObject, AnInterruptedSceneResumesAndPaysItsCarriedGoldOnce) {
    ready();
    click(240, 500);   // object 1
    click(380, 500);   // object 2
    level_gold = 30;
    level_type_routines(LEVEL_HIDDEN_OBJECT)->save_interrupted();
    EXPECT_EQ(savegame_active[P], 1);
    EXPECT_EQ(saved_level_gold[P], 30);

    // The scene again: the two are in the bar at once.
    level_gold = saved_level_gold[P];   // as the level screen starts it
    prepareho();
    EXPECT_EQ(savegame_active[P], 0);
    EXPECT_EQ(ho_flash[1], HO_FLASH);
    EXPECT_EQ(ho_found_of(2), HO_ARRIVED);
    EXPECT_EQ(ho_found_of(3), 0);
    levelframe = HO_READY_AFTER + 1;
    frames(1);
    EXPECT_EQ(ho_in_bar, 2);

    // The rest found: the finish, the panel, its button, and the gold paid once.
    const int gold_before = player_gold[P];
    for (int i = 3; i <= 12; ++i) click(100.0f + 140 * i, 500);
    frames(HO_FLIGHT + 40);
    ASSERT_GT(ho_finish, 0);
    frames(160);
    ASSERT_EQ(ho_panel, 20);
    click(static_cast<float>(screen_cx), 600);
    frames(25);
    EXPECT_EQ(ho_panel, 0);
    EXPECT_EQ(player_gold[P] - gold_before, 30);
    EXPECT_EQ(ho_found_of(1), 0) << "the scene is cleared for the player";
}

TEST_F(HiddenObject, TheBuiltInPlayerClicksWhereAnObjectShowsThroughTheLayers) {
    // Object 1 lies half under the front layer's block (x 200..299, y 200..299).
    positions({{300, 250, 0}});
    ready();
    frames(1);
    int x = 0, y = 0;
    ASSERT_TRUE(ho_visible_point(1, x, y));
    EXPECT_GE(x, 301) << "the covered half is not clicked";
    // Wholly covered: no point.
    positions({{250, 250, 0}});
    ready();
    frames(1);
    EXPECT_FALSE(ho_visible_point(1, x, y));
}

}  // namespace
