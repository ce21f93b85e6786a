// The effect tables: spawning into fixed slots, the glow tables, the kinds' motion, look and end,
// the frame-rate guard, the bursts, and the flights that call back into the game through hooks.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "app/app.h"
#include "effects/effects.h"
#include "levels/levels.h"
#include "platform/backend.h"
#include "platform/platform.h"
#include "profiles/profiles.h"
#include "test_util.h"

namespace {

// Calls the hooks received, for the flights.
struct Calls {
    // Each vector gets one entry per hook call, in call order, so a test can compare the whole
    // sequence of arguments with one equality check.
    std::vector<int> rockets, bolts, served_giver, slot_filled, landed, coins;
    std::vector<std::array<float, 3>> gold;   // amount, x, y (mode in `gold_mode`)
    int gold_mode = 0;
    int tutorial_step = 0;
};
// Lives at namespace scope so the captureless lambdas installed as hooks can write to it. SetUp
// empties it before every test.
Calls calls;

class EffectsTest : public ::testing::Test {
protected:
    // Writes a 4 x 4 solid mask for every picture the effect code loads, then starts the headless
    // platform and loads them. The pictures must exist before loadeffects runs, or the draws would
    // have nothing to record.
    void SetUp() override {
        const std::vector<std::string> dot(4, "####");
        for (const char* name : {"effects/coin.png", "effects/glower2.png", "effects/star.png", "effects/oilsplat.png",
                                 "effects/ice.png", "effects/sparkle.png", "effects/smoke1.png", "effects/smoke2.png",
                                 "effects/glowworm.png", "solitaire/extracardglow.png"})
            write_mask_png(dir / ("data/" + std::string(name)), dot);
        for (int i = 1; i <= 9; ++i)
            for (const char* stem : {"glb", "glo", "star", "dirt"})
                write_mask_png(dir / ("data/effects/" + std::string(stem) + std::to_string(i) + ".png"), dot);
        for (int i = 1; i <= 4; ++i) write_mask_png(dir / ("data/effects/cardpart" + std::to_string(i) + ".png"), dot);
        for (int i = 1; i <= 8; ++i) write_mask_png(dir / ("data/solitaire/icepart" + std::to_string(i) + ".png"), dot);
        for (const char* n : {"1", "2", "3", "5", "10", "20", "25", "30", "50"})
            write_mask_png(dir / ("data/texts/n" + std::string(n) + ".png"), dot);
        // The shotgun strip at its real size: four frames of 256 x 256.
        write_mask_png(dir / "data/effects/shotgun_effekt.png", std::vector<std::string>(256, std::string(1024, '#')));
        write_mask_png(dir / "data/effects/pofhit.png", std::vector<std::string>(90, std::string(90 * 32, '#')));
        write_mask_png(dir / "data/effects/poftrace.png", std::vector<std::string>(64, std::string(64 * 32, '#')));
        start_headless(dir / "data");
        // The globals are taken before any are changed, so TearDown can put back what the previous
        // test left.
        saved = Saved{effects_option, screen_w, screen_h, screen_cx, screen_cy, level_type};
        reset_frame_globals();
        // A 1440 x 1080 screen with its middle at (720, 540); the coin floor and the bottom-edge
        // checks below are measured from these values.
        screen_w = 1440;
        screen_h = 1080;
        screen_cx = 720;
        screen_cy = 540;
        fade_level = 256;
        effects_option = 1;
        // Five measured seconds at 50 frames keeps the frame-rate guard off. Per the guard cases,
        // it only acts after three or more seconds with fewer than 10 frames in the last one.
        stat_seconds = 5;
        stat_history[1] = 50;
        fps = 50;
        paused = -1;
        effect_hooks = EffectHooks{};
        calls = Calls{};
        AutoMidHandle(true);
        loadeffects();
        cleareffects();
        clearglow();
        // clearmapglow frees only slots 1..100, so every map glow slot is emptied here by hand.
        for (int i = 1; i <= MGLOW_SLOTS; ++i) mglow_kind[i] = 0;
        // With recording on, frame() and drawmapglow can read back each draw call of the last
        // flipped frame.
        draw_record_enable(true);
    }
    // Hooks are dropped before the tables are cleared and pictures released, and the platform is
    // shut down last. The saved globals are then restored for the next test.
    void TearDown() override {
        draw_record_enable(false);
        effect_hooks = EffectHooks{};
        cleareffects();
        clearglow();
        releaseeffects();
        platform_shutdown();
        // The globals as the next test expects them.
        reset_frame_globals();
        effects_option = saved.effects_option;
        screen_w = saved.w;
        screen_h = saved.h;
        screen_cx = saved.cx;
        screen_cy = saved.cy;
        level_type = saved.types;
    }
    struct Saved {
        int effects_option, w, h, cx, cy;
        std::array<int, 201> types;
    } saved{};
    // One frame of the effect table; the draw calls it made.
    static std::vector<DrawRecord> frame() {
        SetAlpha(1);
        draweff();
        ++frame_counter;
        Flip(1);
        return draw_record_last_frame();
    }
    // Matches by suffix, so a case can name just the file ("glb5.png") or add its folder to narrow
    // the match ("effects\\star.png").
    static std::vector<DrawRecord> drawn(const std::vector<DrawRecord>& rec, const std::string& picture) {
        std::vector<DrawRecord> out;
        for (const auto& r : rec)
            if (r.what.size() >= picture.size() && r.what.compare(r.what.size() - picture.size(), picture.size(), picture) == 0)
                out.push_back(r);
        return out;
    }
    // Three measured seconds with a low count in the last one; below 10 this switches the
    // frame-rate guard on.
    static void slow_machine(int frames_last_second) {
        stat_seconds = 3;
        stat_history[1] = frames_last_second;
    }
    TempDir dir;
};

// ---------------------------------------------------------------------------------------------
// The tables.

TEST_F(EffectsTest, AFloodOfSpawnsKeepsTheFirst999AndPutsTheLastInSlot1000) {
    // 1200 spawns into 1000 slots. The first 999 fill slots in order, and once the table is full
    // each further spawn lands in slot 1000, so it ends holding x = 1200.
    for (int i = 1; i <= 1200; ++i) spawneffect(static_cast<float>(i), 0, 51, 0, 0);
    for (int s = 1; s <= 999; ++s) ASSERT_EQ(eff_x[s], static_cast<float>(s)) << s;
    EXPECT_EQ(eff_x[1000], 1200.0f);
    EXPECT_EQ(effects_live(), 1000);
    // A freed slot is the next one taken, below the full rest.
    eff_kind[500] = 0;
    EXPECT_EQ(spawneffect(0, 0, 51, 0, 0), 500);
    EXPECT_EQ(spawneffect(0, 0, 51, 0, 0), 1000);
}

TEST_F(EffectsTest, SpawnResetsTheFlightFieldsAndKeepsTimerStepAndPiece) {
    // The flight fields are dirtied with 7, and timer, step and piece are set. The slot is then
    // freed by hand and respawned, to see which fields a spawn resets.
    const int s = spawneffect(1, 2, 42005, 3, 4);
    eff_age[s] = eff_item[s] = eff_tx[s] = eff_ty[s] = eff_target[s] = eff_tparam[s] = 7;
    eff_timer[s] = 11;
    eff_step[s] = 3;
    eff_piece[s] = 5;
    eff_kind[s] = 0;
    ASSERT_EQ(spawneffect(10, 20, 105, 0.5f, -1), s);
    EXPECT_EQ(eff_kind[s], 105);
    EXPECT_EQ(eff_x[s], 10);
    EXPECT_EQ(eff_vy[s], -1);
    for (int v : {eff_age[s], eff_item[s], eff_tx[s], eff_ty[s], eff_target[s], eff_tparam[s]}) EXPECT_EQ(v, 0);
    EXPECT_EQ(eff_timer[s], 11);
    EXPECT_EQ(eff_step[s], 3);
    EXPECT_EQ(eff_piece[s], 5);
    // A spawn rolls a fresh angle in 1..360 and a whole-number spin in 1..20.
    EXPECT_GE(eff_angle[s], 1);
    EXPECT_LE(eff_angle[s], 360);
    EXPECT_EQ(eff_spin[s], std::floor(eff_spin[s]));
    EXPECT_GE(eff_spin[s], 1);
    EXPECT_LE(eff_spin[s], 20);
}

TEST_F(EffectsTest, GlowTablesSpawnOnlyIntoTheirLowerSlots) {
    // 499 glows fill slots 1..499. The 500th spawn finds only slot 500 free and is dropped.
    for (int i = 0; i < 499; ++i) spawnglow(100, 100, 100, 3);
    ASSERT_EQ(glows_live(), 499);
    ASSERT_EQ(glow_kind[500], 0);
    spawnglow(100, 100, 100, 3);   // slot 500 is free but never spawned into
    EXPECT_EQ(glow_kind[500], 0);
    EXPECT_EQ(glows_live(), 499);
    for (int i = 1; i <= 499; ++i) {
        // Life is rolled within 20..100 for a size of 100.
        ASSERT_GE(glow_life[i], 20);
        ASSERT_LE(glow_life[i], 100);
    }

    // Map glows fill 1..99 in order. Once those are full, a spawn reports 100 yet leaves slot 100
    // empty.
    for (int i = 1; i <= 99; ++i) ASSERT_EQ(spawnmapglow(10, 10, 1000, 2), i);
    EXPECT_EQ(spawnmapglow(10, 10, 1000, 2), 100);
    EXPECT_EQ(mglow_kind[100], 0);
    // Clearing frees 1..100; drawing visits all 150.
    mglow_kind[150] = 2;
    mglow_life[150] = 1000;
    mglow_size[150] = 20;
    mglow_age[150] = 10;
    clearmapglow();
    EXPECT_EQ(mapglows_live(), 1);
    drawmapglow(1, 0);
    Flip(1);
    EXPECT_EQ(drawn(draw_record_last_frame(), "glowworm.png").size(), 1u);
}

TEST_F(EffectsTest, GlowMotesRiseFadeAndEnd) {
    spawnglow(300, 500, 10, 4);   // a life of 2..10 frames
    const int life = glow_life[1];
    // Each draw of a mote emits two records of the same picture. The first is the streak:
    // light-blended, stretched 50 times in height and at a tenth of the mote's alpha.
    for (int f = 1; f <= life; ++f) {
        drawglow(1);
        Flip(1);
        const auto rec = drawn(draw_record_last_frame(), "glb4.png");
        ASSERT_EQ(rec.size(), 2u) << f;   // the streak and the mote
        EXPECT_EQ(rec[0].blend, BLEND_LIGHT);
        EXPECT_FLOAT_EQ(rec[0].sy, 50 * rec[0].sx);
        EXPECT_NEAR(rec[0].alpha, 0.1f * rec[1].alpha, 1e-6);
    }
    // After exactly its life in draws the mote is freed, it has risen (y below 500), and the blend
    // is back to alpha.
    EXPECT_EQ(glow_kind[1], 0);
    EXPECT_LT(glow_y[1], 500);
    EXPECT_EQ(GetBlend(), BLEND_ALPHA);
    // Above the top edge a mote ends whatever its life.
    spawnglow(300, -40, 1000, 4);
    drawglow(1);
    EXPECT_EQ(glow_kind[1], 0);
}

TEST_F(EffectsTest, AnUnknownKindStaysUnseenUntilTheTableIsCleared) {
    // Even with the guard on, kind 7 is neither freed nor drawn. Over 300 frames its age and
    // position never change.
    slow_machine(5);   // not even the guard touches it
    const int s = spawneffect(100, 100, 7, 1, 1);
    EXPECT_FALSE(effect_kind_known(7));
    for (int f = 0; f < 300; ++f) ASSERT_TRUE(frame().empty());
    EXPECT_EQ(eff_kind[s], 7);
    EXPECT_EQ(eff_age[s], 0);
    EXPECT_EQ(eff_x[s], 100);
    cleareffects();
    EXPECT_EQ(eff_kind[s], 0);
}

TEST_F(EffectsTest, EveryKindEndsByItselfWithoutPicturesOrHooks) {
    // Pictures released and hooks left empty as SetUp made them, so every kind must end on its own
    // timers and edges.
    releaseeffects();   // every picture missing, no part of the game listening
    const int kinds[] = {51,    105,   157,   203,   303,   1003,  839,   10001, 10405, 10577, 578,
                         843,   993,   11080, 12000, 50001, 11240, 11220, 11200, 11093, 11101, 11091,
                         11260, 40004, 40005, 40405, 40507, 40600, 40601, 40101, 40200, 40301, 41000,
                         41010, 42005, 42301, 42401, 15101, 15201, 15300, 32000, 16000};
    for (int k : kinds) {
        EXPECT_TRUE(effect_kind_known(k)) << k;
        spawneffect(static_cast<float>(Rand(100, 1300)), static_cast<float>(Rand(100, 900)), k, 0, 0);
    }
    // Stops as soon as the table is empty, capped at 400 frames. Every frame must draw nothing,
    // since no picture is loaded.
    for (int f = 0; f < 400 && effects_live() > 0; ++f) ASSERT_TRUE(frame().empty());
    for (int s = 1; s <= EFF_SLOTS; ++s) EXPECT_EQ(eff_kind[s], 0) << "slot " << s << " still holds " << eff_kind[s];
}

TEST_F(EffectsTest, TheFrameRateGuardFreesDecorationOnItsFirstFrame) {
    const int guarded[] = {51, 105, 157, 203, 303, 1003, 839, 843, 993, 11080, 41010};
    const int unguarded[] = {578, 41000, 42005, 11240, 40600};
    struct Case {
        int seconds, last_second;
        bool guards;
    };
    // Three seconds at 9 or 0 frames turns the guard on, while 10 frames, or no measured seconds,
    // leaves it off.
    const Case cases[] = {{3, 9, true}, {3, 0, true}, {3, 10, false}, {0, 0, false}};   // 0 seconds: nothing measured yet
    for (const Case& c : cases) {
        cleareffects();
        stat_seconds = c.seconds;
        stat_history[1] = c.last_second;
        for (int k : guarded) spawneffect(200, 200, k, 0, 0);
        for (int k : unguarded) spawneffect(200, 200, k, 0, 0);
        const auto rec = frame();
        int n = 0;
        for (int k : guarded) {
            // After clearing, slots follow spawn order: guarded kinds in 1..11, unguarded ones in
            // 12..16.
            const int s = ++n;
            EXPECT_EQ(eff_kind[s] == 0, c.guards) << "kind " << k << " last second " << c.last_second;
        }
        for (int k : unguarded) EXPECT_EQ(eff_kind[++n], k) << k;
        // When guarded, the decoration is freed before drawing, so none of its glow picture shows.
        if (c.guards) { EXPECT_TRUE(drawn(rec, "glower2.png").empty()); }
    }
}

TEST_F(EffectsTest, KindsDrawThePictureOfTheirOffset) {
    struct Case {
        int kind;
        const char* picture;
    };
    const Case cases[] = {{105, "glb5.png"}, {157, "glb7.png"}, {303, "glo3.png"}, {203, "glo3.png"},
                          {1003, "dirt3.png"}, {843, "star3.png"}, {993, "effects\\star.png"}};
    for (const Case& c : cases) {
        cleareffects();
        // Slot 1 after a clear; the star kinds pick their picture by slot parity.
        ASSERT_EQ(spawneffect(300, 300, c.kind, 0, 0), 1);   // an odd slot: the stars show a star
        const auto rec = frame();
        ASSERT_EQ(rec.size(), 1u) << c.kind;
        EXPECT_EQ(drawn(rec, c.picture).size(), 1u) << c.kind << " drew " << rec[0].what;
    }
    // On even slots the falling stars show a glow.
    cleareffects();
    // Kind 51 takes slot 1, so the star kind 993 sits in slot 2 and draws a glb7 glow instead of a
    // star.
    spawneffect(300, 300, 51, 0, 0);
    spawneffect(300, 300, 993, 0, 0);
    EXPECT_EQ(drawn(frame(), "glb7.png").size(), 1u);
}

TEST_F(EffectsTest, FlashesAndTrailsAreTintedByColourOrItemType) {
    struct Case {
        int kind;
        const char* picture;
        int r, g, b, blend;
    };
    // The expected tint, frame and blend for each kind. 40103 and 15207 come out black.
    const Case cases[] = {{40101, "pofhit.png", 255, 0, 0, BLEND_ALPHA},    {40104, "pofhit.png", 255, 204, 0, BLEND_ALPHA},
                          {40103, "pofhit.png", 0, 0, 0, BLEND_ALPHA},      {40309, "poftrace.png", 255, 0, 255, BLEND_LIGHT},
                          {15206, "poftrace.png", 255, 102, 0, BLEND_LIGHT}, {15201, "poftrace.png", 0, 255, 0, BLEND_LIGHT},
                          {15207, "poftrace.png", 0, 0, 0, BLEND_LIGHT}};
    for (const Case& c : cases) {
        cleareffects();
        // The colour is set to white first, so the check below can see whether drawing put it
        // back.
        SetColor(255, 255, 255);
        spawneffect(300, 300, c.kind, 0, 0);
        const auto rec = drawn(frame(), c.picture);
        ASSERT_EQ(rec.size(), 1u) << c.kind;
        EXPECT_EQ(rec[0].frame, 0);
        EXPECT_EQ(rec[0].r, c.r) << c.kind;
        EXPECT_EQ(rec[0].g, c.g) << c.kind;
        EXPECT_EQ(rec[0].b, c.b) << c.kind;
        EXPECT_EQ(rec[0].blend, c.blend) << c.kind;
        int r, g, b;
        GetColor(r, g, b);
        // The sum is 765 only when all three channels are back at 255.
        EXPECT_EQ(r + g + b, 3 * 255);   // the colour is put back
    }
}

TEST_F(EffectsTest, TheShotgunShowsItsFourFramesAndEndsOnTheFifth) {
    // Frames 0..3 at full alpha, one per frame; the fifth frame draws nothing and frees the slot.
    const int s = spawneffect(400, 300, 41000, 0, 0);
    for (int f = 0; f < 4; ++f) {
        const auto rec = frame();
        ASSERT_EQ(rec.size(), 1u);
        EXPECT_EQ(rec[0].frame, f);
        EXPECT_EQ(rec[0].alpha, 1);
        EXPECT_EQ(eff_kind[s], 41000);
    }
    EXPECT_TRUE(frame().empty());
    EXPECT_EQ(eff_kind[s], 0);
}

TEST_F(EffectsTest, ACardFragmentIsFreedOnlyWhenItFallsBelowTheScreen) {
    const float H = static_cast<float>(screen_h);
    // Spawned 20 px above the bottom and thrown upward with vy -12, so it rises before it falls.
    const int s = spawneffect(700, H - 20, 41011, 1, -12);   // thrown up first
    int frames = 0;
    while (eff_kind[s] != 0 && frames < 1000) {
        const auto rec = frame();
        ++frames;
        if (eff_kind[s] != 0) {
            ASSERT_LE(eff_y[s], H + 50) << frames;
            ASSERT_EQ(drawn(rec, "cardpart2.png").size(), 1u);
            // Fades in by 0.2 a frame: 0.2 on frame 1, 1.0 from frame 5 on. With one effect live,
            // rec[0] is the fragment.
            EXPECT_NEAR(rec[0].alpha, std::min(1.0f, 0.2f * frames), 1e-6);
        }
    }
    EXPECT_GT(eff_y[s], H + 50);
    EXPECT_GT(frames, 60);   // well past the sparks' life: only the bottom edge ends it
}

// ---------------------------------------------------------------------------------------------
// Coins.

TEST_F(EffectsTest, WithEffectsOnACoinBouncesEachTime80PercentAndFadesOut) {
    effects_option = 1;
    // 1080 - 23 = 1057, the line the coin bounces on.
    const float floor = screen_h - 23.0f;
    const int s = spawneffect(700, 980, 42020, 0, 0);
    std::vector<float> bounces;
    int fade_start = 0, frames = 0;
    while (eff_kind[s] != 0 && frames < 400) {
        // Speed and age before the frame, to find bounces and forced fades by comparing after it.
        const float vy_before = eff_vy[s];
        const int age_before = eff_age[s];
        const auto rec = frame();
        ++frames;
        if (eff_kind[s] == 0) break;
        const auto coin = drawn(rec, "coin.png");
        ASSERT_EQ(coin.size(), 1u);
        ASSERT_EQ(drawn(rec, "n20.png").size(), 1u);
        EXPECT_FLOAT_EQ(coin[0].sx, 1.0f);
        // A bounce is a frame where vy turns from downward to upward; its ratio is the new upward
        // speed over the old downward one.
        if (vy_before > 0 && eff_vy[s] < 0) bounces.push_back(-eff_vy[s] / vy_before);
        // An age jump of more than one frame is the forced fade. It sets age to 180 and only
        // happens when the bounce speed is weaker than 0.5.
        if (eff_age[s] > age_before + 1) {
            EXPECT_EQ(eff_age[s], 180);
            EXPECT_GE(eff_vy[s], -0.5f);
        }
        if (fade_start == 0 && eff_age[s] >= 180) fade_start = frames;
        // Alpha is (200 - age) * 0.05, so age 181 gives 0.95 and 199 gives 0.05; the coin is freed
        // at 200.
        if (eff_age[s] > 180) { EXPECT_NEAR(coin[0].alpha, (200 - eff_age[s]) * 0.05f, 1e-5); }
        ASSERT_LT(eff_y[s], floor + 40);
    }
    ASSERT_GE(bounces.size(), 2u);
    // Every bounce keeps 80 % of the speed the coin hit the floor with.
    for (float b : bounces) EXPECT_NEAR(b, 0.8f, 1e-5);
    EXPECT_GT(fade_start, 0);
    EXPECT_EQ(eff_kind[s], 0);
    EXPECT_EQ(eff_age[s], 200);

    // A bounce weaker than 0.5 starts the fade at once.
    const int w = spawneffect(700, floor + 1, 42020, 0, -0.6f);
    frame();
    EXPECT_FLOAT_EQ(eff_vy[w], -0.48f);
    EXPECT_EQ(eff_age[w], 180);
    EXPECT_NEAR(drawn(frame(), "coin.png").at(0).alpha, 0.95f, 1e-5);
}

TEST_F(EffectsTest, WithEffectsOffACoinFallsOffTheBottom) {
    // With effects off a coin keeps its leftward speed and is freed once it falls below H + 30, in
    // under 50 ages.
    effects_option = 0;
    const float H = static_cast<float>(screen_h);
    const int s = spawneffect(20, 900, 42005, -5, -3);   // heading out of the left edge too
    int frames = 0;
    while (eff_kind[s] != 0 && frames < 400) {
        frame();
        ++frames;
        if (eff_kind[s] != 0) { ASSERT_LE(eff_y[s], H + 30); }
        ASSERT_LT(eff_vx[s], 0);   // no side bounce
    }
    EXPECT_EQ(eff_kind[s], 0);
    EXPECT_GT(eff_y[s], H + 30);
    EXPECT_LT(eff_age[s], 50);
}

TEST_F(EffectsTest, OnTheTimeManagementBoardACoinLingersAndAClickCollectsIt) {
    // Marking level 33 as time management makes the coins take that board's rules.
    current_level = 33;
    level_type[33] = LEVEL_TIME_MANAGEMENT;
    effect_hooks.add_level_coins = [](int n) { calls.coins.push_back(n); };
    effect_hooks.tm_tutorial_running = [] { return 1; };
    effect_hooks.tm_tutorial_step = [](int step) { calls.tutorial_step = step; };
    effects_option = 0;   // coins bounce on this board anyway
    const int s = spawneffect(700, 500, 42003, 0, 0);
    // 90 frames age the coin by only 30, one age step per three frames.
    for (int f = 0; f < 90; ++f) frame();
    EXPECT_EQ(eff_age[s], 30);   // one frame in three
    const auto rec = frame();
    EXPECT_FLOAT_EQ(drawn(rec, "coin.png").at(0).sx, 1.0f);   // every value at full size here
    // A click at this spot beside the coin collects it. The slot is freed, the level is paid 3
    // coins, and the tutorial step hook receives 3.
    mouse_hit1 = 1;
    mouse_x = static_cast<int>(eff_x[s]) + 59;
    mouse_y = static_cast<int>(eff_y[s]) - 30;
    frame();
    EXPECT_EQ(eff_kind[s], 0);
    EXPECT_EQ(calls.coins, std::vector<int>{3});
    EXPECT_EQ(calls.tutorial_step, 3);
}

// ---------------------------------------------------------------------------------------------
// Bursts and fragments.

TEST_F(EffectsTest, BreakingAnObstacleTurnsItsFragmentsWithTheCard) {
    struct Case {
        void (*brk)(float, float, float);
        int kind, first, count;
        const FragmentRow* rows;
    };
    // Each case gives the break function, the fragment kind, the first row of its table (1-based)
    // and how many pieces it spawns. The stone top uses rows 8..12.
    const Case cases[] = {{breakice, 11240, 1, 8, ice_fragments.data()},
                          {breakstone, 11200, 1, 7, stone_fragments.data()},
                          {breakstone_top, 11200, 8, 5, stone_fragments.data()},
                          {breakclouds, 11220, 1, 6, cloud_fragments.data()}};
    // Degrees to radians.
    const double rad = 3.14159265358979323846 / 180;
    for (const Case& c : cases)
        for (float angle : {0.0f, 90.0f, -30.0f}) {
            cleareffects();
            c.brk(500, 400, angle);
            ASSERT_EQ(effects_live(), c.count);
            for (int n = 0; n < c.count; ++n) {
                // Piece n sits in slot n + 1 and uses table row first + n.
                const int s = n + 1, i = c.first + n;
                const FragmentRow& row = c.rows[i - 1];
                const double r = std::sqrt(row.dx * row.dx + row.dy * row.dy);
                EXPECT_EQ(eff_kind[s], c.kind);
                EXPECT_EQ(eff_piece[s], i);
                EXPECT_EQ(eff_angle[s], angle);
                EXPECT_EQ(eff_ax[s], 500);
                EXPECT_EQ(eff_ay[s], 400);
                // The row's polar offset (radius r, angle row.a) is turned by -angle about the
                // break point. y is subtracted because screen y points down, so at angle 0 a piece
                // lies at (500 + r cos a, 400 - r sin a).
                EXPECT_NEAR(eff_x[s], 500 + r * std::cos((row.a - angle) * rad), 0.01) << c.kind << " " << i;
                EXPECT_NEAR(eff_y[s], 400 - r * std::sin((row.a - angle) * rad), 0.01) << c.kind << " " << i;
                if (c.kind == 11220) {
                    // Clouds start moving sideways, with the sign of their row's dx; every other
                    // piece starts still.
                    EXPECT_EQ(eff_vx[s] < 0, row.dx < 0) << i;   // clouds open to the side they sat on
                } else {
                    EXPECT_EQ(eff_vx[s], 0);
                    EXPECT_EQ(eff_vy[s], 0);
                }
            }
        }
    // Upright, an ice piece sits where the table puts it.
    cleareffects();
    breakice(500, 400, 0);
    // Upright, ice piece 1 lies 40 px right of and 74 px above the break point.
    EXPECT_NEAR(eff_x[1], 540, 0.5);
    EXPECT_NEAR(eff_y[1], 326, 0.5);
}

TEST_F(EffectsTest, AnIceFragmentTremblesForFortyFramesThenFallsAndGlints) {
    breakice(500, 400, 0);
    // Only piece 1 is kept, so the live count and the records concern it alone.
    for (int s = 2; s <= 8; ++s) eff_kind[s] = 0;
    const float x0 = eff_x[1], y0 = eff_y[1];
    // For frames 1..39 the piece is drawn within a pixel of its rest, while its stored x and y
    // stay put; only the drawn position trembles.
    for (int f = 1; f < 40; ++f) {
        const auto rec = drawn(frame(), "icepart1.png");
        ASSERT_FALSE(rec.empty());
        EXPECT_LE(std::fabs(rec[0].x - x0), 1.0f);
        EXPECT_LE(std::fabs(rec[0].y - y0), 1.0f);
        ASSERT_EQ(effects_live(), 1) << f;
    }
    EXPECT_EQ(eff_x[1], x0);
    EXPECT_EQ(eff_y[1], y0);
    // On frame 40 it starts falling and spawns a glint of kind 11260 into slot 2, the lowest free
    // slot.
    frame();   // the 40th
    EXPECT_EQ(eff_kind[2], 11260);
    EXPECT_GT(eff_y[1], y0);
    // The fallen piece lives through frame 120 and is freed on frame 121.
    for (int f = 41; f <= 120; ++f) frame();
    EXPECT_EQ(eff_kind[1], 11240);
    frame();
    EXPECT_EQ(eff_kind[1], 0);
}

TEST_F(EffectsTest, BurstsSpawnTheirKinds) {
    auto count = [](int kind) {
        int n = 0;
        for (int s = 1; s <= EFF_SLOTS; ++s) n += eff_kind[s] == kind ? 1 : 0;
        return n;
    };
    // Five of kind 844 and twenty of kind 104 fill slots 1..25. Each moves outward at 0.3 times
    // its offset from the centre, and none starts more than 6 px below it.
    sparkleburst(300, 300, 4);
    EXPECT_EQ(count(844), 5);
    EXPECT_EQ(count(104), 20);
    for (int s = 1; s <= 25; ++s) {
        const float dx = eff_x[s] - 300, dy = eff_y[s] - 300;
        EXPECT_NEAR(eff_vx[s], 0.3f * dx, 1e-4);
        EXPECT_NEAR(eff_vy[s], 0.3f * dy, 1e-4);
        EXPECT_LE(dy, 6);
    }
    cleareffects();
    // Eight fragments in four kinds, then kind 578 in slot 9.
    cardshatter(300, 300);
    EXPECT_EQ(count(41010) + count(41011) + count(41012) + count(41013), 8);
    EXPECT_EQ(eff_kind[9], 578);
    cleareffects();
    dirtburst(300, 300);
    EXPECT_EQ(count(108), 20);
    EXPECT_EQ(count(839), 5);
    // Slot 21, the first after the twenty of kind 108, starts with no sideways speed.
    EXPECT_EQ(eff_vx[21], 0);
    cleareffects();
    glowcloud(300, 300, 2);
    EXPECT_EQ(glows_live(), 50);
}

TEST_F(EffectsTest, PointsburstPaysAndScalesItsSparksWithTheFrameRate) {
    // Records amount and position, and keeps the mode of the last call.
    effect_hooks.givegold = [](int amount, float x, float y, int mode) {
        calls.gold.push_back({static_cast<float>(amount), x, y});
        calls.gold_mode = mode;
    };
    // The amount the burst pays through givegold.
    points_orderpiece = 15;
    struct Case {
        int fps, sparks;
    };
    // Sparks scale with fps: 50 gives 10, 19 gives 9, 9 gives 4 and 0 gives none. The flash of
    // kind 40105 follows in the next slot, and the 23 glows do not depend on fps.
    for (const Case& c : {Case{50, 10}, Case{19, 9}, Case{9, 4}, Case{0, 0}}) {
        cleareffects();
        clearglow();
        fps = c.fps;
        pointsburst(600, 300, 5);
        int sparks = 0;
        for (int s = 1; s <= EFF_SLOTS; ++s) sparks += eff_kind[s] == 105 ? 1 : 0;
        EXPECT_EQ(sparks, c.sparks) << c.fps;
        EXPECT_EQ(eff_kind[c.sparks + 1], 40105);
        EXPECT_EQ(glows_live(), 5 + 18);
    }
    // One payment per run of the four.
    ASSERT_EQ(calls.gold.size(), 4u);
    EXPECT_EQ(calls.gold[0][0], 15);
    EXPECT_EQ(calls.gold[0][1], 600);
    EXPECT_EQ(calls.gold_mode, 1);
}

TEST_F(EffectsTest, DrawingPutsTheStateBack) {
    // Colour, a tinted kind, an additive kind and a 0.5 alpha are set before one draw. Afterwards
    // colour, alpha blend and zero rotation must be back, and alpha is at the fade level of 256
    // from SetUp, not 0.5.
    SetColor(200, 100, 50);
    spawneffect(300, 300, 40101, 0, 0);   // tinted red
    spawneffect(300, 300, 11093, 0, 0);   // additive
    spawneffect(300, 300, 105, 0, 0);
    SetAlpha(0.5f);
    draweff();
    int r, g, b;
    GetColor(r, g, b);
    EXPECT_EQ(r, 200);
    EXPECT_EQ(g, 100);
    EXPECT_EQ(b, 50);
    EXPECT_EQ(GetBlend(), BLEND_ALPHA);
    EXPECT_EQ(GetRotation(), 0);
    EXPECT_FLOAT_EQ(GetAlpha(), 1);   // the screen's fade level
}

// ---------------------------------------------------------------------------------------------
// Flights.

TEST_F(EffectsTest, AFairyPieceLandsInItsSwayingBubbleAfterExactly50Frames) {
    // The target sways with frame_counter, so the piece has to chase a moving point; giver shifts
    // x and entry shifts y.
    effect_hooks.order_bubble_pos = [](int giver, int entry, float& x, float& y) {
        x = 1000 + 20 * std::sin(frame_counter * 0.3f) + giver;
        y = 200 + entry;
        return true;
    };
    // Stored as giver * 10 + entry, so giver 2 and entry 3 give 23.
    effect_hooks.order_entry_served = [](int giver, int entry) { calls.served_giver.push_back(giver * 10 + entry); };
    const int s = spawneffect(200, 800, 10403, 0, 0);
    // tx and ty carry giver and entry; landing sets both to -1.
    eff_tx[s] = 2;
    eff_ty[s] = 3;
    for (int f = 1; f < 50; ++f) {
        frame();
        ASSERT_EQ(eff_kind[s], 10403) << f;
    }
    frame();
    EXPECT_EQ(eff_kind[s], 0);
    EXPECT_EQ(eff_tx[s], -1);
    EXPECT_EQ(eff_ty[s], -1);
    EXPECT_EQ(calls.served_giver, std::vector<int>{23});
    int flashes = 0;
    for (int i = 1; i <= EFF_SLOTS; ++i) flashes += eff_kind[i] == 40103 ? 1 : 0;
    EXPECT_EQ(flashes, 1);   // the pointsburst in the piece's colour
}

TEST_F(EffectsTest, ARocketSpiralsToItsCellIn31To70Frames) {
    // Cell 7 sits at x 504, and the board offset of 100 puts its screen spot at (604, 500).
    effect_hooks.m3_cell_pos = [](int cell, float& x, float& y) {
        x = 72.0f * cell;
        y = 500;
        return true;
    };
    effect_hooks.m3_board_xoff = [] { return 100.0f; };
    effect_hooks.m3_rocket_arrives = [](int cell) { calls.rockets.push_back(cell); };
    // Twenty runs, because the flight time is rolled within 31..70 and kept in eff_timer.
    for (int run = 0; run < 20; ++run) {
        cleareffects();
        calls.rockets.clear();
        const int s = spawneffect(300, 900, 40401, 0, 0);
        eff_item[s] = 7;
        int frames = 0;
        // The rocket stays in the 40400..40499 range while flying, and its first frame turns 40401
        // into 40407.
        while (eff_kind[s] >= 40400 && eff_kind[s] <= 40499 && frames < 100) {
            frame();
            ++frames;
            if (frames == 1) { EXPECT_EQ(eff_kind[s], 40407); }
        }
        EXPECT_EQ(frames, eff_timer[s]);
        EXPECT_GE(frames, 31);
        EXPECT_LE(frames, 70);
        EXPECT_EQ(calls.rockets, std::vector<int>{7});
        bool explosion = false;
        for (int i = 1; i <= EFF_SLOTS; ++i)
            if (eff_kind[i] == 40601) explosion = eff_x[i] == 72.0f * 7 + 100 && eff_y[i] == 500;
        EXPECT_TRUE(explosion);
    }
}

TEST_F(EffectsTest, LightningSpreadsAlongItsDirection) {
    // A board of 3 x 3 cells 72 apart, numbered row by row, with the middle right cell missing.
    effect_hooks.m3_cell_pos = [](int cell, float& x, float& y) {
        if (cell < 1 || cell > 9 || cell == 6) return false;
        x = 72.0f * ((cell - 1) % 3);
        y = 72.0f * ((cell - 1) / 3);
        return true;
    };
    // The inverse of m3_cell_pos: the nearest cell by rounding. Positions off the board, or on the
    // missing cell 6, give 0.
    effect_hooks.m3_cell_at = [](float x, float y) {
        const int cx = static_cast<int>(std::lround(x / 72)), cy = static_cast<int>(std::lround(y / 72));
        if (cx < 0 || cx > 2 || cy < 0 || cy > 2) return 0;
        const int cell = 3 * cy + cx + 1;
        return cell == 6 ? 0 : cell;
    };
    effect_hooks.m3_bolt_arrives = [](int cell) { calls.bolts.push_back(cell); };
    struct Case {
        int cell, dir;
        std::vector<int> spread;   // cells that get a new bolt, in spawn order
    };
    // The directions, read from these cases: 0 spreads all four ways, 1 up, 2 down, 3 left, 4
    // right.
    const std::vector<Case> cases = {
        {5, 0, {2, 4, 8}},   // all four ways; the right-hand neighbour is a gap
        {5, 3, {4}},
        {5, 1, {2}},
        {8, 2, {}},   // nothing below the bottom row
        {4, 4, {5}},
    };
    for (const Case& c : cases) {
        cleareffects();
        float x, y;
        effect_hooks.m3_cell_pos(c.cell, x, y);
        const int s = spawneffect(x, y, 40005, 0, 0);
        eff_item[s] = c.cell;
        eff_step[s] = c.dir;
        // For two frames only the first bolt lives; the spread appears on the third.
        frame();
        frame();
        EXPECT_EQ(effects_live(), 1);
        frame();
        std::vector<int> got;
        for (int i = 1; i <= EFF_SLOTS; ++i)
            if (i != s && eff_kind[i] == 40005) got.push_back(eff_item[i]);
        EXPECT_EQ(got, c.spread) << "cell " << c.cell << " direction " << c.dir;
    }
    // A bolt ends after 20 frames on its cell.
    cleareffects();
    calls.bolts.clear();
    const int s = spawneffect(0, 0, 40005, 0, 0);
    eff_item[s] = 1;
    eff_step[s] = 2;
    // A bolt lives 19 frames and is freed on the 20th, reporting cell 1 to m3_bolt_arrives.
    for (int f = 0; f < 19; ++f) frame();
    EXPECT_EQ(eff_kind[s], 40005);
    frame();
    EXPECT_EQ(eff_kind[s], 0);
    EXPECT_EQ(calls.bolts.front(), 1);
}

TEST_F(EffectsTest, AThrowFliesForAFrameEveryTwentyPixelsAndLands) {
    // From (400, 400) to (700, 420) is about 300.7 px, one frame per 20 px, so the throw takes 15
    // frames.
    effect_hooks.tm_zombie_target = [](int, float& x, float& y) {
        x = 700;
        y = 420;
        return true;
    };
    // Fills two item types and returns the count used.
    effect_hooks.tm_throw_items = [](int, std::array<int, 16>& types) {
        types[0] = 2;
        types[1] = 6;
        return 2;
    };
    effect_hooks.tm_throw_lands = [](int zombie) { calls.landed.push_back(zombie); };
    const int s = spawneffect(400, 400, 15300, 0, 0);
    eff_item[s] = 4;
    int frames = 0;
    while (eff_kind[s] == 15300 && frames < 100) {
        frame();
        ++frames;
    }
    EXPECT_EQ(frames, 15);
    EXPECT_EQ(eff_timer[s], 15);
    EXPECT_EQ(calls.landed, std::vector<int>{4});
    int pops = 0, trails = 0;
    for (int i = 1; i <= EFF_SLOTS; ++i) {
        // The landing spawns exactly one pop of kind 40200 at the target, moving right at 3.
        if (eff_kind[i] == 40200) pops += eff_vx[i] == 3 && eff_x[i] == 700 ? 1 : 0;
        trails += eff_kind[i] == 15202 || eff_kind[i] == 15206 ? 1 : 0;
    }
    EXPECT_EQ(pops, 1);
    EXPECT_GT(trails, 0);
    // A zombie nearer than 20 pixels: the throw lands at once instead of dividing by nothing.
    calls.landed.clear();
    // From (690, 420) the target is 10 px away, under one 20 px step.
    const int t = spawneffect(690, 420, 15300, 0, 0);
    frame();
    EXPECT_EQ(eff_kind[t], 0);
    EXPECT_EQ(calls.landed.size(), 1u);
}

TEST_F(EffectsTest, StickersAppearTurnedAndAFoundOneIsMarkedNew) {
    // Static so the captureless hook can hand out its address; reset at the end.
    static Image pic;
    pic = LoadImage("data\\effects\\glower2.png");
    effect_hooks.sticker_picture = [](int) -> const Image* { return &pic; };
    // The last two spawn values act here as the landing spot (500, 500) the stickers fly to.
    const int one = spawneffect(100, 100, 42401, 500, 500);
    const int two = spawneffect(100, 100, 42402, 500, 500);
    const auto rec = frame();
    const auto stickers = drawn(rec, "glower2.png");
    ASSERT_GE(stickers.size(), 4u);
    // The first sticker's first record is turned 49 degrees at scale 1.98, and the second
    // sticker's first record, the third record, is turned -49.
    EXPECT_NEAR(stickers[0].rot, 49, 1e-4);
    EXPECT_NEAR(stickers[0].sx, 1.98f, 1e-5);
    EXPECT_NEAR(stickers[2].rot, -49, 1e-4);
    // After 109 frames both stickers sit exactly on their spot; the 110th frees them.
    for (int f = 0; f < 108; ++f) frame();
    EXPECT_EQ(eff_x[one], 500);   // landed exactly
    EXPECT_EQ(eff_y[two], 500);
    frame();
    EXPECT_EQ(eff_kind[one], 0);

    // The game sticker picks one the player lacks and marks it as newly found.
    current_player = 3;
    // Player 3 owns every sticker but number 13.
    for (int k = 1; k <= 20; ++k) sticker_state[3][k] = k == 13 ? 0 : 1;
    const int s = spawneffect(300, 300, 42301, 0, 0);
    frame();
    // The first frame turns 42301 into 42313, the sticker chosen, and sets sticker_fx_running.
    EXPECT_EQ(eff_kind[s], 42313);
    EXPECT_EQ(sticker_fx_running, 1);
    for (int f = 0; f < 100; ++f) frame();
    // After it ends, the found sticker's state is 99.
    EXPECT_EQ(sticker_state[3][13], 99);
    // With all twenty owned it ends on its first frame.
    const int t = spawneffect(300, 300, 42301, 0, 0);
    frame();
    EXPECT_EQ(eff_kind[t], 0);
    // Sticker state and player go back to what the next test expects.
    for (int k = 1; k <= 20; ++k) sticker_state[3][k] = 0;
    current_player = -1;
    pic.reset();
}

}  // namespace
