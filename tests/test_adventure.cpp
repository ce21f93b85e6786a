// The rooms, played by clicks on a small fixture: the introduction and every state in which a
// click must do nothing; each room's way through in its order with the answer to every click;
// the steps a room holds back until the one before is done (the ivy before the side door, the
// door's 20 steps before the pearl, the raven before the matchstick, water before the flowers);
// the lamps in any order, one stick and one flower in hand; two flowers of one colour; the river
// hit by its painted pixels; a room number the catalogue gets wrong; and the win that books the
// level and goes back to the map.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "adventure/adventure.h"
#include "adventure/room.h"
#include "effects/effects.h"
#include "fresh_game.h"
#include "game/level.h"
#include "levels/levels.h"
#include "profiles/profiles.h"
#include "test_util.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLevel = 147;   // a spare level made a room for the tests
constexpr int P = 1;
constexpr int W2 = 960;

class Adventure : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path d = fs::path(data.str()) / "data";
        write_mask_png((d / "ui/coll2.png").string(), std::vector<std::string>(3, "###"));
        // The owl: a solid block of 130 x 370.
        write_mask_png((d / "adventure/1/statue.png").string(), std::vector<std::string>(370, std::string(130, '#')));
        // The river: water only in the middle band of its 400 x 90 picture.
        std::vector<std::string> river(90, std::string(400, '.'));
        for (int y = 30; y < 60; ++y) river[y] = std::string(400, '#');
        write_mask_png((d / "adventure/3/river.png").string(), river);
        start_fresh_game(d.string(), user.str());
        choose_player(P);
        adventure_register();
        register_level_screen();
        saved_types = level_type;
        saved_index = level_typeindex;
        level_type[kLevel] = LEVEL_ROOM;
        current_level = kLevel;
        level_reached[P] = kLevel;
        fade_level = 256;
        fade_mode = 1;
        paused = -1;
        cleareffects();
    }
    void TearDown() override {
        unloadadventure();
        level_type = saved_types;
        level_typeindex = saved_index;
        end_fresh_game();
    }

    // The room's first frame, before the introduction.
    void enter(int room) {
        level_typeindex[kLevel] = room;
        unloadadventure();
        prepareleveladventure();
    }
    // The room once it takes clicks.
    void ready(int room) {
        enter(room);
        frames(ADV_INTRO_BRIGHTEN + 1);
        ASSERT_EQ(adv_input, 1);
    }
    static void frames(int n) {
        for (int f = 0; f < n; ++f) {
            clearbuttonhover();
            showadventure();
            ++frame_counter;
            mouse_hit1 = 0;
        }
    }
    // A click, and the frames after it for whatever it started to finish.
    static void click(int x, int y, int settle = 25) {
        mouse_x = x;
        mouse_y = y;
        mouse_hit1 = 1;
        frames(1);
        frames(settle);
    }

    TempDir data, user;
    decltype(level_type) saved_types{};
    decltype(level_typeindex) saved_index{};
};

TEST_F(Adventure, TheIntroductionDimsShowsTwoMessagesAndThenOpensTheRoom) {
    enter(1);
    frames(ADV_INTRO_DIM);
    EXPECT_EQ(msg_text, 1);
    EXPECT_EQ(adv_dim_in, 1);
    frames(ADV_INTRO_SECOND - ADV_INTRO_DIM);
    EXPECT_EQ(msg_text, 2);
    frames(ADV_INTRO_BRIGHTEN - ADV_INTRO_SECOND);
    EXPECT_EQ(adv_dim_out, 1);
    EXPECT_EQ(adv_input, 0);
    frames(1);
    EXPECT_EQ(adv_input, 1);
}

TEST_F(Adventure, ALevelNamingARoomThatDoesNotExistPlaysTheStudy) {
    for (int room : {0, 4, -1, 99}) {
        enter(room);
        EXPECT_EQ(adv_room, 1) << room;
        frames(ADV_INTRO_BRIGHTEN + 1);
        click(W2 + 130, 885, 0);
        EXPECT_EQ(r1_scissors, 1) << room;
    }
}

TEST_F(Adventure, AClickDoesNothingDuringTheIntroductionWhilePausedOrBehindAPopup) {
    struct Case {
        const char* name;
        int frames_before;   // frames of the room before the click
        int paused, popup;
    };
    const Case cases[] = {
        {"at the start", 10, -1, 0},
        {"during the first message", 300, -1, 0},
        {"on the introduction's last two frames", ADV_INTRO_BRIGHTEN - 2, -1, 0},
        {"paused", ADV_INTRO_BRIGHTEN + 5, 1, 0},
        {"behind a popup", ADV_INTRO_BRIGHTEN + 5, -1, 16},
    };
    for (const Case& c : cases) {
        enter(1);
        frames(c.frames_before);
        paused = c.paused;
        popup_state = c.popup;
        const int before = adv_wrong_clicks;
        click(W2 + 100, 880, 0);   // the scissors
        click(W2 - 214, 600, 0);   // the front door
        EXPECT_EQ(r1_scissors, 0) << c.name;
        EXPECT_EQ(adv_wrong_clicks, before) << c.name;
        paused = -1;
        popup_state = 0;
    }
}

TEST_F(Adventure, TheIntroductionWaitsWhileTheHelpIsOpen) {
    enter(2);
    frames(40);
    popup_state = 16;
    frames(1000);
    EXPECT_EQ(adv_frames, 40);
    EXPECT_EQ(msg_text, 0);
    popup_state = 0;
    frames(ADV_INTRO_BRIGHTEN - 40 + 1);
    EXPECT_EQ(adv_input, 1);
}

// A click of a room's way through: where, and what it answers.
struct Step {
    const char* what;
    int x, y;
    int message;   // the message shown after it (0: none expected)
    int settle = 25;
};

TEST_F(Adventure, TheStudyIsSolvedInItsOrderAndEveryClickAnswers) {
    ready(1);
    const Step steps[] = {
        {"front door, no key", W2 - 214, 600, 3},
        {"ivy without the scissors", W2 - 560, 610, 9},
        {"the owl's eye, no pearl", W2 + 345, 460, 6},
        {"the owl, not its eye", W2 + 400, 650, 16},
        {"the map before the side door", W2 + 20, 590, 12},
        {"scissors", W2 + 130, 885, 5},
        {"ivy 1", W2 - 560, 610, 10},
        {"ivy 2", W2 - 560, 610, 10},   // the second layer says nothing: the first's message stays
        {"ivy 3", W2 - 560, 610, 11},
        {"side door, no key", W2 - 557, 612, 15},
        {"pearl behind the plant", W2 - 690, 826, 15},
        {"pearl into the owl's eye", W2 + 345, 460, 7, 60},
        {"key from the drawer", W2 + 408 + 80 + 40, 792, 8},
        {"front door with the key", W2 - 214, 600, 4},
        {"side door with the key", W2 - 557, 612, 14},
        {"the map", W2 + 20, 590, 13},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(adv_win, 0) << s.what;
        click(s.x, s.y, s.settle);
        EXPECT_EQ(msg_text, s.message) << s.what;
    }
    EXPECT_GT(adv_win, 0);
    EXPECT_EQ(r1_drawer, 40);
    EXPECT_EQ(adv_wrong_clicks, 7);
}

TEST_F(Adventure, TheSideDoorWaitsForAllThreeLayersOfIvyEvenWithTheKey) {
    ready(1);
    r1_scissors = 20;
    r1_key = 20;
    for (int layer = 1; layer <= 3; ++layer) {
        click(W2 - 557, 612, 0);   // cuts the next layer; the door stays shut
        EXPECT_EQ(r1_ivy[layer], 1) << layer;
        EXPECT_EQ(r1_sidedoor, 0) << layer;
        // A layer cannot be cut before the one above it is gone.
        if (layer < 3) {
            click(W2 - 557, 612, 0);
            EXPECT_EQ(r1_ivy[layer + 1], 0) << layer;
        }
        frames(20);
    }
    click(W2 - 557, 612, 0);
    EXPECT_EQ(r1_sidedoor, 1);
    // The map only once the door stands wide open.
    frames(10);
    click(W2 + 20, 590, 0);
    EXPECT_EQ(r1_map, 0);
    EXPECT_EQ(msg_text, 12);
    frames(10);
    click(W2 + 20, 590, 0);
    EXPECT_EQ(r1_map, 1);
    EXPECT_EQ(adv_win, 1 + 1);   // won, and the win counts from the next frame
}

TEST_F(Adventure, TheHallsLampsLightInAnyOrderAndTheRampRisesAfterTheThird) {
    const std::vector<std::vector<int>> orders = {{1, 2, 3}, {3, 1, 2}, {2, 3, 1}};
    for (const auto& order : orders) {
        ready(2);
        for (int i = 1; i <= 3; ++i) click(hall_stick_x(i) + 14, hall_stick_y(i) + 14);
        for (int n = 0; n < 3; ++n) {
            const int lamp = order[n], stick = n + 1;
            click(30 + 30 * stick + 10, 1080 - 150);   // the stick in hand
            EXPECT_EQ(r2_stickinhand, stick);
            EXPECT_EQ(r2_ramp, 0);
            click(hall_lamp_x(lamp) + 100, hall_lamp_y(lamp) + 100, 0);
            EXPECT_EQ(r2_lamplit[lamp], 1) << "lamp " << lamp;
            EXPECT_EQ(r2_stickinhand, 0);
            frames(25);
        }
        EXPECT_EQ(r2_ramp, 26);
        EXPECT_EQ(msg_text, 6);
    }
}

TEST_F(Adventure, TheHallTakesOneStickInHandAndAWrongLampNeverCostsIt) {
    ready(2);
    click(hall_lamp_x(1) + 100, hall_lamp_y(1) + 100);
    EXPECT_EQ(msg_text, 3);
    for (int i = 1; i <= 2; ++i) click(hall_stick_x(i) + 14, hall_stick_y(i) + 14);
    click(70, 1080 - 150);
    ASSERT_EQ(r2_stickinhand, 1);
    click(100, 1080 - 150);   // the second stick while the first is in hand
    EXPECT_EQ(r2_stickinhand, 1);
    EXPECT_EQ(r2_stickpicked[2], 0);
    EXPECT_EQ(msg_text, 13);
    click(hall_lamp_x(2) + 100, hall_lamp_y(2) + 100);
    click(100, 1080 - 150);
    ASSERT_EQ(r2_stickinhand, 2);
    click(hall_lamp_x(2) + 100, hall_lamp_y(2) + 100);   // already burning: the stick stays in hand
    EXPECT_EQ(msg_text, 4);
    EXPECT_EQ(r2_stickinhand, 2);
    EXPECT_EQ(r2_stickused[2], 0);
}

TEST_F(Adventure, TheHallsPearlWaitsForTheDoorToSinkTwentySteps) {
    ready(2);
    r2_lamplit = {0, 20, 20, 20};
    r2_ramp = 100;
    click(hall_button_x(1) + 22, HALL_BUTTON_Y + 17, 0);
    click(hall_button_x(2) + 22, HALL_BUTTON_Y + 17, 0);
    frames(9);
    EXPECT_EQ(r2_door, 1);
    EXPECT_EQ(msg_text, 9);
    frames(18);   // 19 steps down when the next click is seen
    click(W2 + 2, 623, 0);
    EXPECT_EQ(r_pearl_taken, 0);
    click(W2 + 2, 623, 0);   // 20 steps
    EXPECT_EQ(r_pearl_taken, 1);
    // Into the hollow once it is fully in hand, and then the hall changes and the room is won.
    click(W2 - 5, 115, 0);
    EXPECT_EQ(r_pearl_mounted, 0);
    EXPECT_EQ(msg_text, 12);
    frames(20);
    click(W2 - 5, 115, 20);
    EXPECT_EQ(r2_bgchange, 1);
    frames(100);
    EXPECT_EQ(r2_bgchange, 100);
    EXPECT_GT(adv_win, 0);
}

TEST_F(Adventure, TheKitchenHoldsEachStepBackUntilTheOneBeforeIsDone) {
    ready(3);
    const Step steps[] = {
        {"matchstick under the raven", W2 - 425, 560, 0},
        {"flower before there is water", kitchen_flower_x(1) + 55, kitchen_flower_y(1) + 45, 20},
        {"cauldron, empty", W2 + 38, 695, 18},
        {"cold fire pit", W2 + 40, 800, 23},
        {"the raven", W2 - 395, 540, 14, 40},
        {"matchstick", W2 - 425, 560, 15, 5},
        {"fire, matchstick only just in hand", W2 + 40, 800, 23, 20},
        {"fire", W2 + 40, 800, 12},
        {"bucket", W2 + 556, 852, 11},
        {"dry river bank", W2 - 288, 800, 11},
        {"river", W2 - 288, 843, 19},
        {"cauldron: water", W2 + 38, 695, 13},
    };
    for (const Step& s : steps) {
        click(s.x, s.y, s.settle);
        EXPECT_EQ(msg_text, s.message) << s.what;
    }
    EXPECT_EQ(r3_water, 20);
    EXPECT_GT(r3_fire, 19);
    EXPECT_EQ(adv_wrong_clicks, 4);
}

TEST_F(Adventure, TheKitchensFlowersGoInOneAtATimeAndTwoShareAColour) {
    ready(3);
    r3_bird = 80;
    r3_match = 20;
    r3_fire = 100;
    r3_bucket = r3_filled = r3_water = 20;
    auto pick = [](int i) { click(kitchen_flower_x(i) + 55, kitchen_flower_y(i) + 45); };
    auto throw_in = [] { click(W2 + 38, 695); };
    pick(1);
    EXPECT_EQ(r3_inhand, 1);
    EXPECT_EQ(msg_text, 5);
    pick(5);
    EXPECT_EQ(r3_inhand, 1);
    EXPECT_EQ(msg_text, 21);
    throw_in();
    pick(5);
    EXPECT_EQ(msg_text, 6);
    throw_in();
    EXPECT_GT(r3_brew[1], 0);
    EXPECT_EQ(r3_brew[2], 0);
    EXPECT_EQ(r3_brew[3], 0);
    EXPECT_EQ(adv_win, 0) << "flowers 1 and 5 brew the same colour";
    pick(4);
    throw_in();
    EXPECT_EQ(adv_win, 0);
    pick(3);
    throw_in();
    EXPECT_GT(adv_win, 0);
    EXPECT_EQ(msg_text, 17);
    EXPECT_EQ(kitchen_colour_of(2), kitchen_colour_of(4));
}

TEST_F(Adventure, AWonRoomBooksTheLevelOnItsSecondFrameAndLeavesForTheMapAtFrame300) {
    ready(1);
    adv_win = 1;
    frames(1);
    EXPECT_EQ(level_reached[P], kLevel + 1);
    EXPECT_TRUE(fs::exists(fs::path(user.str()) / "players1.ppp"));
    frames(ADV_WIN_LEAVES - 3);
    EXPECT_EQ(adv_done, 0);
    frames(1);
    EXPECT_EQ(adv_done, 1);
    EXPECT_EQ(fade_target, STATE_MAP);
    EXPECT_EQ(level_reached[P], kLevel + 1) << "booked once";
}

}  // namespace
