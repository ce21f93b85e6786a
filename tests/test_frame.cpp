// The application frame: fades, the input poll, focus loss, settings and display modes.
#include <gtest/gtest.h>

#include "app/app.h"
#include "platform/backend.h"
#include "platform/platform.h"
#include "test_util.h"

namespace {
// Counts the calls of test_inst, the init registered for screen 13, so a case can tell exactly
// when a fade enters its target.
int g_inst_calls = 0;
int g_inst_param = 0;
// Stands in as a screen's init: it keeps the parameter given to startfade, switches screen_state
// to 13 and calls fadein, which turns the fade from the bottom back upwards.
void test_inst(int param) {
    ++g_inst_calls;
    g_inst_param = param;
    screen_state = 13;
    fadein();
}

class FrameTest : public ::testing::Test {
protected:
    // Each case starts from a headless 1920x1080 desktop with no mode filter and a user folder
    // inside the case's own temporary directory.
    void SetUp() override {
        headless_set_desktop(1920, 1080);
        headless_set_mode_filter(nullptr);
        start_headless();
        user_dir_override = dir / "user";
        fullscreen_override = -1;
        // The settings a program starts with, which a first start writes out (an earlier case
        // may have changed them).
        fullscreen = display_mode = cursor_mode = setting7 = 1;
        music_volume = 200, sound_volume = 280, effects_option = 0, setting9 = -1;
        // startup_sequence runs with the globals above, so a first start writes a settings file
        // holding exactly these values, the bytes the round-trip case compares against.
        startup_sequence();
        // Reset after startup_sequence so that only the calls a case makes itself are counted.
        g_inst_calls = 0;
    }
    void TearDown() override {
        // The desktop and filter go back to their defaults because several cases change them
        // through the headless backend.
        platform_shutdown();
        headless_set_desktop(1920, 1080);
        headless_set_mode_filter(nullptr);
    }
    // One pass of the main loop.
    void frame() {
        // Clears, polls input, runs one update, flips and waits one tick of frame_timer; the stat
        // case's arithmetic depends on each pass taking 20 ms.
        Cls();
        readinput();
        doall();
        Flip(1);
        WaitTimer(frame_timer);
    }
    TempDir dir;
};
}  // namespace

TEST_F(FrameTest, FadeOutTakesNineFramesThenTheTargetFadesInOverEight) {
    register_screen(13, test_inst, nullptr);
    screen_state = 0;
    fade_mode = 1;
    fade_level = 256;
    // Fades to screen 13 and passes 7 on to its init; the level then falls by 32 per updatefade,
    // 256 - 32 x k.
    startfade(13, 7, 0);
    std::vector<int> levels;
    for (int i = 0; i < 8; ++i) {
        updatefade();
        levels.push_back(fade_level);
    }
    EXPECT_EQ(levels, (std::vector<int>{224, 192, 160, 128, 96, 64, 32, 0}));
    EXPECT_EQ(g_inst_calls, 0);
    // At the bottom the level steps once more, to -32, and only that step calls the target's init.
    updatefade();   // the ninth frame reaches -32 and enters the target
    EXPECT_EQ(g_inst_calls, 1);
    EXPECT_EQ(g_inst_param, 7);
    EXPECT_EQ(fade_level, 0);   // the init's fadein turned it around
    levels.clear();
    for (int i = 0; i < 8; ++i) {
        updatefade();
        levels.push_back(fade_level);
    }
    // After fadein the level climbs by the same 32 per frame, and once it reaches 256 it stays
    // there.
    EXPECT_EQ(levels, (std::vector<int>{32, 64, 96, 128, 160, 192, 224, 256}));
    updatefade();
    EXPECT_EQ(fade_level, 256);
}

TEST_F(FrameTest, AFadeDuringAFadeOutRestartsAndAnUnknownTargetWaitsAtTheBottom) {
    register_screen(13, test_inst, nullptr);
    startfade(55, 0, 0);   // nothing registered for 55
    // Four steps from 256 leave 256 - 4 x 32 = 128.
    for (int i = 0; i < 4; ++i) updatefade();
    EXPECT_EQ(fade_level, 128);
    // A new fade asked for during a fade-out starts again from the top instead of going on from
    // 128.
    startfade(13, 0, 0);
    EXPECT_EQ(fade_level, 256);
    for (int i = 0; i < 9; ++i) updatefade();
    EXPECT_EQ(g_inst_calls, 1);
    startfade(55, 0, 0);
    // With nothing registered for 55, the fade stays at -32 in mode 2, however many frames pass.
    for (int i = 0; i < 20; ++i) updatefade();
    EXPECT_EQ(fade_level, -32);
    EXPECT_EQ(fade_mode, 2);
    // A fade that is stuck at the bottom can still be replaced; FADE_QUIT sets quit_flag once its
    // fade-out is complete.
    startfade(FADE_QUIT, 0, 0);
    for (int i = 0; i < 9; ++i) updatefade();
    EXPECT_EQ(quit_flag, 1);
}

TEST_F(FrameTest, HeldEscapeReportsEveryFrameButRestartsTheCoolDownOnlyAtZero) {
    input_feed::key(KEY_ESCAPE, true);
    std::vector<int> cool;
    // 62 frames cover two cool-down periods, which is enough to watch a restart.
    for (int i = 0; i < 62; ++i) {
        readinput();
        EXPECT_EQ(key_esc, 1);
        cool.push_back(esc_cooldown);
        Flip(1);
    }
    // The cool-down starts at 30 on the first frame and drops by one per poll: index 29 holds 1,
    // and index 30 would reach 0, so it restarts at 30.
    EXPECT_EQ(cool[0], 30);
    EXPECT_EQ(cool[1], 29);
    EXPECT_EQ(cool[29], 1);
    EXPECT_EQ(cool[30], 30);   // ran down to 0 on this frame's poll, restarted at once
    EXPECT_EQ(cool[31], 29);
    input_feed::key(KEY_ESCAPE, false);
    readinput();
    EXPECT_EQ(key_esc, 0);
}

TEST_F(FrameTest, TwoClicksInOneFrameGiveOneHitAndMouseNeedsInputEnabled) {
    input_feed::mouse_move(300, 200);
    input_feed::mouse_button(1, true);
    readinput();
    EXPECT_EQ(mouse_hit1, 0);   // input not yet enabled: the mouse is not read
    EXPECT_EQ(mouse_x, 0);
    // Flip ends the frame, so the mouse events that follow belong to the next poll.
    Flip(1);
    input_enabled = 1;
    // Two press-release pairs inside one frame still add up to a single hit.
    input_feed::mouse_button(1, false);
    input_feed::mouse_button(1, true);
    input_feed::mouse_button(1, false);
    input_feed::mouse_button(1, true);
    readinput();
    EXPECT_EQ(mouse_hit1, 1);
    EXPECT_EQ(mouse_x, 300);
    EXPECT_EQ(mouse_down1, 1);
    EXPECT_EQ(mouse_down1_frames, 1);
    Flip(1);
    readinput();
    EXPECT_EQ(mouse_hit1, 0);
    EXPECT_EQ(mouse_down1_frames, 2);
    EXPECT_EQ(mouse_moved, 1);   // (0,0) -> (300,200) happened on the previous poll
}

TEST_F(FrameTest, FocusLossPausesSavesSettingsAndTheOverlayClickResumesOnlyWhereDrawn) {
    std::filesystem::remove(dir / "user/settings.txt");
    screen_state = STATE_INTRO;
    input_feed::focus(false);
    frame();
    EXPECT_EQ(paused, 1);
    EXPECT_EQ(app_suspended, 2);
    EXPECT_TRUE(std::filesystem::exists(dir / "user/settings.txt"));
    input_feed::focus(true);
    input_enabled = 1;
    input_feed::mouse_button(1, true);
    frame();
    EXPECT_EQ(app_suspended, 0);
    EXPECT_EQ(paused, 1);   // no overlay on the intro, so the click does not resume
    // Releasing the button and running a frame makes the next press a new one and not a button
    // still held.
    input_feed::mouse_button(1, false);
    frame();
    // The menu draws the pause overlay, so a click there ends the pause.
    screen_state = STATE_MENU;
    input_feed::mouse_button(1, true);
    frame();
    EXPECT_EQ(paused, -1);
    EXPECT_FLOAT_EQ(dim, 0.5f);
}

TEST_F(FrameTest, StatTimeAveragesTheLastFiveSeconds) {
    // Frame k runs at (k - 1) x 20 ms, so the sixth second is counted on frame 301.
    for (int i = 0; i < 50 * 6; ++i) frame();
    // Frame 300 runs at 5980 ms, one frame short of the sixth second.
    EXPECT_EQ(stat_seconds, 5);
    frame();
    EXPECT_EQ(stat_seconds, 6);
    EXPECT_EQ(fps, 50);
    EXPECT_EQ(stat_history[1], 50);
}

TEST_F(FrameTest, SettingsRoundTripAndDropAnythingPastTheNinthLine) {
    // Nine CR LF lines, in the order fullscreen, display_mode, music_volume, sound_volume,
    // current_player, cursor_mode, setting7, effects_option, setting9.
    EXPECT_EQ(read_bytes(dir / "user/settings.txt"), "1\r\n1\r\n200\r\n280\r\n-1\r\n1\r\n1\r\n0\r\n-1\r\n");
    // The third line ends in a bare LF and is still read; the tenth line, 99, is ignored.
    write_bytes(dir / "user/settings.txt", "0\r\n5\r\n120\n10\r\n3\r\n-1\r\n7\r\n1\r\n4\r\n99\r\n");
    loadsettings();
    EXPECT_EQ(fullscreen, 0);
    EXPECT_EQ(display_mode, 5);
    EXPECT_EQ(music_volume, 120);
    EXPECT_EQ(music_level, 120);
    EXPECT_EQ(sound_volume, 10);
    EXPECT_EQ(current_player, 3);
    EXPECT_EQ(cursor_mode, -1);
    EXPECT_EQ(setting7, 7);
    EXPECT_EQ(effects_option, 1);
    EXPECT_EQ(setting9, 4);
    savesettings(0);
    EXPECT_EQ(read_bytes(dir / "user/settings.txt"), "0\r\n5\r\n120\r\n10\r\n3\r\n-1\r\n7\r\n1\r\n4\r\n");
    // An argument of 1 writes the start-up values, whatever the globals hold at that moment.
    savesettings(1);
    EXPECT_EQ(read_bytes(dir / "user/settings.txt"), "1\r\n1\r\n200\r\n280\r\n-1\r\n1\r\n1\r\n0\r\n-1\r\n");
}

TEST_F(FrameTest, ShortOrGarbledSettingsKeepSafeValues) {
    savesettings(1);
    write_bytes(dir / "user/settings.txt", "0\r\nabc\r\n");
    loadsettings();
    EXPECT_EQ(fullscreen, 0);
    EXPECT_EQ(display_mode, 1);   // "abc" reads as 0, which is no mode: the default
    EXPECT_EQ(music_volume, 200);
    EXPECT_EQ(setting9, -1);
    savesettings(1);
    // Values out of range are rejected one by one: mode 9, volumes -50 and 9999, player 44 and
    // cursor mode 0 each leave the start-up value in place.
    write_bytes(dir / "user/settings.txt", "1\r\n9\r\n-50\r\n9999\r\n44\r\n0\r\n");
    loadsettings();
    EXPECT_EQ(display_mode, 1);
    EXPECT_EQ(music_volume, 200);
    EXPECT_EQ(sound_volume, 280);
    EXPECT_EQ(current_player, -1);
    EXPECT_EQ(cursor_mode, 1);
    write_bytes(dir / "user/settings.txt", "");
    loadsettings();
    EXPECT_EQ(fullscreen, 1);
}

namespace {
// These filters decide which window sizes the headless backend reports as available.
bool only_1024x768(int w, int h) { return w == 1024 && h == 768; }
bool none(int, int) { return false; }
bool all_but_1920(int w, int) { return w != 1920; }
}  // namespace

// The aspect used is h x 1000 / w: 1024 x 1000 / 1280 = 800 and 768 x 1000 / 1280 = 600. ok[0] is
// unused, because modes are numbered 1 to 6.
TEST_F(FrameTest, CheckVideoExcludesModesByDesktopShape) {
    struct Case {
        int dw, dh;
        bool (*filter)(int, int);
        int best;
        std::array<int, 7> ok;
    };
    // A filter can remove modes the aspect would allow: with only 1024x768 available, mode 6 drops
    // out, and with no modes at all best_mode falls back to 6.
    const Case cases[] = {
        {1920, 1080, nullptr, 1, {0, 1, 1, 1, 1, 1, 1}},
        {1280, 1024, nullptr, 5, {0, 0, 0, 0, 0, 1, 1}},   // 5:4, aspect 800
        {1280, 1024, only_1024x768, 5, {0, 0, 0, 0, 0, 1, 0}},
        {1440, 900, nullptr, 4, {0, 0, 0, 0, 1, 1, 1}},
        {1280, 768, nullptr, 3, {0, 0, 0, 1, 0, 1, 1}},    // aspect exactly 600
        {1920, 1080, all_but_1920, 2, {0, 0, 1, 1, 1, 1, 1}},
        {1920, 1080, none, 6, {0, 0, 0, 0, 0, 0, 0}},
        {0, 0, nullptr, 1, {0, 1, 1, 1, 1, 1, 1}},          // no desktop size: aspect 1
    };
    for (const auto& c : cases) {
        headless_set_desktop(c.dw, c.dh);
        headless_set_mode_filter(c.filter);
        checkvideo();
        EXPECT_EQ(best_mode, c.best) << c.dw << "x" << c.dh;
        for (int m = 1; m <= 6; ++m) EXPECT_EQ(mode_ok[m], c.ok[m]) << c.dw << "x" << c.dh << " mode " << m;
    }
}

// Each scale is real / screen, truncated to thousandths: 674 / 1080 = 0.62407 becomes 0.624 and
// 1366 / 1920 = 0.71145 becomes 0.711.
TEST_F(FrameTest, ScaleFactorsAreRoundedDownToThousandths) {
    struct Case {
        int dw, full, mode;
        int sw, sh, rw, rh;
        float sx, sy;
    };
    const Case cases[] = {
        {1920, 0, 1, 1920, 1080, 1200, 674, 0.625f, 0.624f},
        {1024, 0, 1, 1920, 1080, 960, 540, 0.5f, 0.5f},
        {1920, 1, 1, 1920, 1080, 1920, 1080, 1.0f, 1.0f},
        {1920, 1, 2, 1920, 1080, 1366, 768, 0.711f, 0.711f},
        {1920, 1, 5, 1440, 1080, 1024, 768, 0.711f, 0.711f},
        {1920, 1, 6, 1024, 600, 1024, 600, 1.0f, 1.0f},
    };
    for (const auto& c : cases) {
        headless_set_desktop(c.dw, c.dw == 1024 ? 768 : 1080);
        // checkvideo comes first so that mode_ok matches the desktop that instgraphic will then
        // use.
        checkvideo();
        fullscreen = c.full;
        display_mode = c.mode;
        instgraphic();
        EXPECT_EQ(screen_w, c.sw);
        EXPECT_EQ(screen_h, c.sh);
        EXPECT_EQ(real_w, c.rw);
        EXPECT_EQ(real_h, c.rh);
        EXPECT_NEAR(scale_x, c.sx, 1e-6) << c.dw << " " << c.full << " " << c.mode;
        EXPECT_NEAR(scale_y, c.sy, 1e-6) << c.dw << " " << c.full << " " << c.mode;
    }
}

TEST_F(FrameTest, ToggleScreenSizeRaisesModesToTheBestAndSaves) {
    headless_set_desktop(1440, 900);
    checkvideo();
    ASSERT_EQ(best_mode, 4);
    fullscreen = 0;
    instgraphic();
    // The 1440x900 desktop allows no mode better than 4, so the request for mode 1 is raised to 4,
    // and the change is saved at once.
    togglescreensize(1, 1);   // better than the desktop allows: becomes 4
    EXPECT_EQ(display_mode, 4);
    EXPECT_EQ(fullscreen, 1);
    EXPECT_EQ(screen_w, 1728);
    EXPECT_EQ(read_bytes(dir / "user/settings.txt").substr(0, 6), "1\r\n4\r\n");
    togglescreensize(0, 0);
    EXPECT_EQ(fullscreen, 0);
    EXPECT_EQ(screen_w, 1920);
    EXPECT_EQ(real_w, 1200);
    std::filesystem::remove(dir / "user/settings.txt");
    togglescreensize(0, 0);   // already a window: nothing happens, nothing is written
    EXPECT_FALSE(std::filesystem::exists(dir / "user/settings.txt"));
}

TEST_F(FrameTest, OffsetsFollowTheDrawingSpace) {
    fullscreen = 1;
    display_mode = 5;
    // Mode 5 draws into a space 1440 wide, so its centre is 720 and the offset of a 1920-wide
    // picture is (1440 - 1920) / 2 = -240.
    instgraphic();
    frame();
    EXPECT_EQ(screen_cx, 720);
    EXPECT_EQ(xoff1920, -240);
    EXPECT_EQ(xoff1440, 0);
    display_mode = 3;
    instgraphic();
    frame();
    EXPECT_EQ(xoff1920, -60);
    EXPECT_EQ(xoff1440, 360);
}
