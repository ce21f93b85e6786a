// The front end's shared pieces: backgrounds by level, the picture routines, buttons and their
// layers, popups, and typing a name.
#include <gtest/gtest.h>

#include "app/app.h"
#include "platform/backend.h"
#include "platform/platform.h"
#include "profiles/profiles.h"
#include "screens/screens.h"
#include "test_util.h"
#include "text/text.h"
#include "ui/ui.h"

namespace {
class FrontEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        write_mask_png(dir / "data/ui/button3.png", std::vector<std::string>(40, std::string(100, '#')));
        write_mask_png(dir / "data/wide.png", std::vector<std::string>(10, std::string(200, '#')));
        start_headless(dir / "data");
        reset_frame_globals();
        screen_w = 1920;
        screen_h = 1080;
        screen_cx = 960;
        screen_cy = 540;
        AutoMidHandle(true);
        loadbuttonimages();
        fade_mode = 1;
        fade_level = 256;
        active_layer = 1;
        popup_state = 0;
        popup_id = 0;
        draw_record_enable(true);
    }
    void TearDown() override {
        draw_record_enable(false);
        releasebuttonimages();
        platform_shutdown();
    }
    static const std::vector<DrawRecord>& frame_records() {
        Flip(1);
        return draw_record_last_frame();
    }
    TempDir dir;
};
}  // namespace

TEST_F(FrontEndTest, BackgroundsFollowTheLevelTable) {
    struct Case {
        int level, bg;
    };
    const Case cases[] = {{1, 0},   {2, 1},   {4, 1},   {5, 2},   {9, 2},   {10, 3},  {17, 3},  {18, 8},  {25, 8},
                          {26, 4},  {29, 4},  {30, 5},  {34, 5},  {35, 9},  {39, 9},  {40, 6},  {44, 6},  {45, 10},
                          {49, 10}, {50, 11}, {59, 11}, {60, 7},  {69, 7},  {70, 12}, {79, 12}, {80, 13}, {89, 13},
                          {90, 14}, {99, 14}, {100, 15}, {101, 0}, {0, 0}};
    for (const auto& c : cases) EXPECT_EQ(background_number(c.level), c.bg) << c.level;
    // Neighbouring levels of the campaign never change to a place they just left.
    int before = background_number(1), left_behind = -1;
    for (int level = 2; level <= 100; ++level) {
        const int bg = background_number(level);
        if (bg == before) continue;
        EXPECT_NE(bg, left_behind) << "level " << level << " goes back to the place before";
        left_behind = before;
        before = bg;
    }
    for (int level = 1; level < 100; ++level) EXPECT_NE(background_number(level), background_number(100)) << level;
}

TEST_F(FrontEndTest, PictureRoutinesSkipWhatIsMissingOrOffTheScreen) {
    Image wide = loadimg("data/wide.png");
    ASSERT_TRUE(wide);
    drawimg_onscreen(wide, -100, 500);   // right edge at 0: not on the screen
    drawimg_onscreen(wide, -99, 500);
    drawimg_onscreen(wide, 2020, 500);
    drawimg_onscreen(wide, 2019, 500);
    drawframe(wide, 0, 0, -1, 1);
    drawframe(wide, 0, 0, 1, 1);
    drawframe(wide, 0, 0, 0, 1);
    const auto& rec = frame_records();
    ASSERT_EQ(rec.size(), 3u);
    EXPECT_FLOAT_EQ(rec[0].x, -99);
    EXPECT_FLOAT_EQ(rec[1].x, 2019);
    // drawimg_ex puts rotation and scale back, and with no picture touches nothing at all.
    SetRotation(33);
    SetScale(2, 2);
    drawimg_ex(Image(), 0, 0, 10, 3, 3, 0);
    EXPECT_FLOAT_EQ(GetRotation(), 33);
    drawimg_ex(wide, 0, 0, 10, 3, 3, 0);
    EXPECT_FLOAT_EQ(GetRotation(), 0);
    float sx, sy;
    GetScale(sx, sy);
    EXPECT_FLOAT_EQ(sx, 1);
    EXPECT_FLOAT_EQ(min1(1.5f), 1);
    EXPECT_FLOAT_EQ(max0(-0.5f), 0);
    setalpha_clamped(1.7f);
    EXPECT_FLOAT_EQ(GetAlpha(), 1);
}

TEST_F(FrontEndTest, AClickGoesToOneButtonOnTheActiveLayerOnly) {
    mouse_x = 500;
    mouse_y = 300;
    mouse_hit1 = 1;
    // Two buttons under the pointer: the first drawn takes the click.
    EXPECT_EQ(button(500, 300, 3, 1, "one"), 3);
    EXPECT_EQ(mouse_hit1, 0);
    EXPECT_EQ(button(510, 300, 3, 1, "two"), 2);
    EXPECT_EQ(button_hover, 1);
    // The edge of the box does not count (strictly inside).
    mouse_x = 550;
    EXPECT_EQ(button(500, 300, 3, 1, ""), 0);
    mouse_x = 549;
    EXPECT_EQ(button(500, 300, 3, 1, ""), 2);
    // Another layer, a fade-out or a pause: drawn, never reacting.
    mouse_hit1 = 1;
    EXPECT_EQ(button(500, 300, 3, -1, ""), 0);
    EXPECT_EQ(button(500, 300, 3, 2, ""), 0);
    fade_mode = 2;
    EXPECT_EQ(button(500, 300, 3, 1, ""), 0);
    fade_mode = 1;
    paused = 1;
    EXPECT_EQ(button(500, 300, 3, 1, ""), 0);
    paused = -1;
    EXPECT_EQ(mouse_hit1, 1);
    // A dimmed button is drawn at half the grey; the label goes upper-case.
    SetColor(200, 200, 200);
    mouse_x = 0;
    button(500, 300, 3, -1, "Play");
    const auto& rec = frame_records();
    ASSERT_GE(rec.size(), 3u);   // the picture, the label's shadow, the label
    EXPECT_EQ(rec[rec.size() - 3].r, 100);
    EXPECT_EQ(rec.back().what, "text:PLAY");
    EXPECT_EQ(ColorRed(), 200);
}

TEST_F(FrontEndTest, OpeningAPopupReplacesTheOpenOneAndClosingTakesSixteenFrames) {
    static int drawn = 0;
    register_popup(700, [] { ++drawn; });
    register_popup(701, [] { ++drawn; });
    openpopup(700);
    for (int i = 0; i < 20; ++i) drawpopup();
    EXPECT_EQ(popup_state, 16);
    EXPECT_FLOAT_EQ(dim, 1 - 16 * 0.05f);
    openpopup(701);
    EXPECT_EQ(popup_state, 1);
    EXPECT_EQ(popup_id, 701);
    drawpopup();
    EXPECT_EQ(popup_state, 2);
    popup_phase = 2;
    int frames = 0;
    while (popup_state > 0 && frames < 100) {
        drawpopup();
        ++frames;
    }
    EXPECT_EQ(frames, 2);
    drawpopup();
    EXPECT_EQ(popup_id, 0);
    EXPECT_FLOAT_EQ(dim, 1);
    EXPECT_GT(drawn, 20);
}

TEST_F(FrontEndTest, HintLabelsCountHoverFramesForSymbolButtons) {
    write_mask_png(dir / "data/ui/button-player.png", std::vector<std::string>(40, std::string(40, '#')));
    loadbuttonimages();
    mouse_x = 300;
    mouse_y = 300;
    for (int i = 0; i < 5; ++i) button(300, 300, 26, 1, "");
    EXPECT_EQ(hint_timer[26], 5);
    EXPECT_EQ(hint_x[26], 300);
    mouse_x = 0;
    button(300, 300, 26, 1, "");
    EXPECT_EQ(hint_timer[26], 0);
}

TEST_F(FrontEndTest, TheNameEntryStopsTakingLettersAt180Pixels) {
    void registerplayerpopups();
    registerplayerpopups();
    current_player = 3;
    player_name[3].clear();
    popup_id = 105;
    popup_state = 16;
    popup_phase = 1;
    input_feed::text(std::string(60, 'W'));
    PollInput();
    drawpopup();
    const std::string typed = player_name[3];
    ASSERT_FALSE(typed.empty());
    EXPECT_LT(typed.size(), 60u);
    // Letters are taken while the name is narrower than 180 pixels: the last one may cross it.
    EXPECT_LT(textwidth_style(typed.substr(0, typed.size() - 1), 1), 180);
    EXPECT_GE(textwidth_style(typed, 1), 180);
    // One removed, one more fits again.
    input_feed::key(KEY_BACKSPACE, true);
    input_feed::key(KEY_BACKSPACE, false);
    input_feed::text("i");
    drawpopup();
    EXPECT_EQ(player_name[3], typed.substr(0, typed.size() - 1) + "i");
    player_name[3].clear();
    current_player = -1;
}
