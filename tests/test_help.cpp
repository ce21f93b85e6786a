// The help popups: which pages a help opened by the level lets the player reach, what back and
// next do to the page clock and the scene's fade, closing, and the card help's scene loop.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/app.h"
#include "audio/audio.h"
#include "help/help.h"
#include "test_util.h"
#include "ui/ui.h"

namespace {

constexpr int kHelps[] = {102, 505, 506, 509, 510, 511};

class Help : public ::testing::Test {
protected:
    void SetUp() override {
        start_headless(test_data_dir());
        reset_frame_globals();
        screen_w = 1920, screen_h = 1080, screen_cx = 960, screen_cy = 540;
        loadbuttonimages();
        help_register();
        fade_mode = 1;
        paused = -1;
        active_layer = 2;
        current_player = -1;
        popup_state = popup_phase = popup_id = 0;
        mouse_x = mouse_y = 0;
    }
    void TearDown() override {
        // Other tests expect some of these popups not to exist.
        for (int id : kHelps) register_popup(id, nullptr);
        help_release();
        releasebuttonimages();
        sound[28].reset();
        platform_shutdown();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            played_flag.fill(0);
            drawpopup();
        }
    }
    // Opens a help as the level does at its start (or as the in-game menu does) and lets it
    // fade in fully.
    void open(int popup, int level, int page, bool by_level) {
        current_level = level;
        help_by_level = by_level ? 1 : 0;
        openpopup(popup);
        popup_page = page;
        frames(16);
    }
    void click(int x, int y) {
        mouse_x = x, mouse_y = y;
        mouse_hit1 = 1;
        frames(1);
        mouse_hit1 = 0;
        mouse_x = mouse_y = 0;
    }
    void back() { click(screen_cx - 300, screen_cy + 380); }
    void next() { click(screen_cx + 300, screen_cy + 380); }
};

TEST_F(Help, TheLevelFencesThePagesItIntroducesOnly) {
    struct Case {
        int popup, level, page;
        bool back, next;   // opened by the level
    };
    const Case cases[] = {
        {102, 2, 1, false, true},  {102, 2, 5, true, false},  {102, 2, 6, true, true},
        {102, 3, 6, false, false}, {102, 3, 7, true, true},   {102, 4, 7, false, true},
        {102, 4, 8, true, false},  {102, 5, 9, false, false}, {102, 8, 5, true, true},
        {102, 12, 9, true, false}, {505, 8, 5, true, false},  {505, 8, 6, true, true},
        {505, 23, 6, false, true}, {505, 23, 8, true, false}, {505, 2, 5, true, true},
        {506, 30, 1, false, false}, {511, 21, 1, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(help_back_open(c.popup, c.page, c.level, true), c.back) << c.popup << " level " << c.level << " page " << c.page;
        EXPECT_EQ(help_next_open(c.popup, c.page, c.level, true), c.next) << c.popup << " level " << c.level << " page " << c.page;
        // From the menu only the first and last pages stop the player.
        const int last = help_page_count(c.popup);
        EXPECT_EQ(help_back_open(c.popup, c.page, c.level, false), c.page > 1) << c.popup << " page " << c.page;
        EXPECT_EQ(help_next_open(c.popup, c.page, c.level, false), c.page < last) << c.popup << " page " << c.page;
    }
}

TEST_F(Help, PagingThroughTheButtonsKeepsToTheFenceAndRestartsTheClock) {
    // Level 3 opens page 6 and holds the player there.
    open(102, 3, 6, true);
    back();
    next();
    EXPECT_EQ(popup_page, 6);
    EXPECT_GT(help_clock, 16) << "a refused press must not restart the page";

    // The same page from the menu: next leaves page 6, so clock and fade start again.
    open(102, 3, 6, false);
    frames(30);
    ASSERT_FLOAT_EQ(help_alpha, 1.0f);
    next();
    EXPECT_EQ(popup_page, 7);
    EXPECT_EQ(help_clock, 0);
    EXPECT_FLOAT_EQ(help_alpha, 0.0f);

    // Next from page 2 keeps the scene's fade; back always restarts it.
    popup_page = 2;
    frames(30);
    next();
    EXPECT_EQ(popup_page, 3);
    EXPECT_EQ(help_clock, 0);
    EXPECT_FLOAT_EQ(help_alpha, 1.0f);
    back();
    EXPECT_EQ(popup_page, 2);
    EXPECT_EQ(help_clock, 0);
    EXPECT_FLOAT_EQ(help_alpha, 0.0f);

    // The menu opens the help with page 0 left over from openpopup: it shows page 1, which has
    // no way back.
    open(505, 8, 0, false);
    EXPECT_EQ(popup_page, 1);
    back();
    EXPECT_EQ(popup_page, 1);
    for (int i = 0; i < 10; ++i) next();
    EXPECT_EQ(popup_page, 8);
}

TEST_F(Help, EveryHelpClosesWithEscapeAndWithItsButton) {
    for (int id : kHelps) {
        ASSERT_TRUE(popup_registered(id)) << id;
        open(id, 2, 1, true);
        key_esc = 1;
        esc_cooldown = 30;
        frames(1);
        key_esc = esc_cooldown = 0;
        EXPECT_EQ(popup_phase, 2) << id;
        frames(16);
        EXPECT_EQ(popup_state, 0) << id;

        open(id, 2, 1, true);
        click(screen_cx, screen_cy + 380);   // every help's button stands inside its panel
        EXPECT_EQ(popup_phase, 2) << id << " close button";
        frames(16);
    }
}

TEST_F(Help, TheCardScenesLoopAndTheStillPageDoesNot) {
    sound_volume = 100;
    sound[28] = loadsnd("solitaire/card-stable.ogg", 0);
    ASSERT_TRUE(sound[28]);
    ClearAudioLog();
    open(102, 2, 1, true);
    frames(2 * 500);
    const auto draws = std::count_if(AudioLog().begin(), AudioLog().end(),
                                     [](const std::string& l) { return l.find("card-stable") != std::string::npos; });
    EXPECT_EQ(draws, 2) << "one draw from the pile per loop of page 1";
    EXPECT_LT(help_clock, 500);

    // Page 9 stands still: its clock runs on past the scenes' loop.
    popup_page = 9;
    help_clock = 0;
    frames(600);
    EXPECT_EQ(help_clock, 600);
}

}  // namespace
