// The overlay over the solitaire table: the card bar's fill and star marks, the combo bar's
// width and pieces, the talon counter, the card-count text and the menu button. Pictures are
// plain masks of the baked sizes, written by the fixture; the draw calls are recorded.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "app/app.h"
#include "audio/audio.h"
#include "fresh_game.h"
#include "game/level.h"
#include "levels/levels.h"
#include "platform/backend.h"
#include "profiles/profiles.h"
#include "solitaire/solitaire.h"
#include "test_util.h"
#include "text/text.h"
#include "ui/ui.h"

namespace {

// Player slot whose per-player arrays (layout_cards, talon_count, cardbar_star, best_streak) the
// tests set and read.
constexpr int P = 2;
// Level index whose level_star1..3 entries hold the three star limits; set_limits writes them and
// TearDown zeroes them.
constexpr int LEVEL = 7;

void write_block(const std::string& path, int w, int h) {
    // Builds h rows of w '#' characters, so each picture is a solid mask of exactly w by h pixels,
    // the size the overlay code loads.
    write_mask_png(path, std::vector<std::string>(static_cast<size_t>(h), std::string(static_cast<size_t>(w), '#')));
}

// Fixture for every overlay test: the pictures live in one temporary data directory for the whole
// suite, while each test gets a fresh game, its own user directory and restored game text.
class Overlay : public ::testing::Test {
protected:
    // Runs once before the suite, so start_fresh_game in every SetUp finds the same files.
    static void SetUpTestSuite() {
        data_ = new TempDir;
        const std::string& d = data_->str();
        write_block(d + "/game/uileft-solitaire.png", 660, 116);
        write_block(d + "/game/uiright-solitaire.png", 760, 112);
        write_block(d + "/game/cardbar.png", 360, 46);
        write_block(d + "/game/cardline.png", 16, 64);
        write_block(d + "/game/combobar-fill.png", 380, 26);
        write_block(d + "/game/head.png", 30, 30);
        write_block(d + "/game/cardometer.png", 64, 80);
        write_block(d + "/game/starempty.png", 44, 44);
        write_block(d + "/game/starfull.png", 44, 44);
        write_block(d + "/effects/glower2.png", 128, 128);
        write_block(d + "/ui/button-menu.png", 120, 60);
    }
    static void TearDownTestSuite() {
        delete data_;
        data_ = nullptr;
    }

    void SetUp() override {
        // Starts from a fresh game so values left by an earlier test do not carry over; the
        // globals below are then set over its defaults.
        start_fresh_game(data_->str(), user_.str());
        current_player = P;
        current_level = LEVEL;
        active_layer = 1;
        fade_mode = 1;
        levelframe = 1000;
        levelend = 0;
        level_gold = 0;
        gold_multiplier = 1.0f;
        // Mouse parked off screen with no click, so no button is hovered or pressed unless a test
        // moves it there.
        mouse_x = mouse_y = -500;
        mouse_hit1 = 0;
        frame_counter = 0;
        // In these tests gamestat 1 is the deal and 2 and 3 are play states; 2 is the default.
        gamestat = 2;
        solitaire_frame = 100;
        // With layout_cards also 20, the bar starts empty: nothing cleared yet.
        cards_on_table = 20;
        cards_counted = 1;
        layout_cards[P] = 20;
        talon_count[P] = 10;
        talon_x = screen_cx - 70;
        talon_y = 960;
        combo_record_t = combo_pass_t = combo_pass_n = 0;
        cardbar_fill = combobar_fill = 0;
        // The section index and the five text lines are saved before they are overwritten, so
        // TearDown can put back the game text other suites see.
        saved_section_ = gamesection[3];
        saved_lines_ = {gametext[281], gametext[283], gametext[291], gametext[292], gametext[293]};
        gamesection[3] = 280;
        gametext[283] = "Menu";
        gametext[291] = "cards left";
        gametext[292] = "card left";
        gametext[293] = "Streak";
        // Button pictures are loaded before loadoverlay, and freeoverlay runs first so a previous
        // test's overlay is dropped before it is built again.
        loadbuttonimages();
        freeoverlay();
        loadoverlay();
        // Recording starts only now, so the loading above leaves no draw calls in the first frame
        // a test reads.
        draw_record_enable(true);
    }
    void TearDown() override {
        draw_record_enable(false);
        gamesection[3] = saved_section_;
        gametext[281] = saved_lines_[0];
        gametext[283] = saved_lines_[1];
        gametext[291] = saved_lines_[2];
        gametext[292] = saved_lines_[3];
        gametext[293] = saved_lines_[4];
        // The star limits were never saved; they are zeroed because set_limits may have changed
        // them.
        level_star1[LEVEL] = level_star2[LEVEL] = level_star3[LEVEL] = 0;
        freeoverlay();
        releasebuttonimages();
        end_fresh_game();
    }

    static void set_limits(int a, int b, int c) {
        level_star1[LEVEL] = a;
        level_star2[LEVEL] = b;
        level_star3[LEVEL] = c;
    }
    // One frame of a routine; the draw calls it made.
    template <class F>
    static std::vector<DrawRecord> frame(F f) {
        // Each frame starts at full alpha, so one test's alpha does not leak into the next frame's
        // draws.
        SetAlpha(1);
        f();
        // frame_counter is bumped after the routine runs, so the first frame of a test sees the
        // value SetUp or the test gave it, 0 by default, which counts as even.
        ++frame_counter;
        Flip(1);
        // Flip closes the frame; the records returned are only those made between this SetAlpha
        // and Flip.
        return draw_record_last_frame();
    }
    // Keeps records whose name ends with the given path, so "glower2.png" matches whatever
    // directory prefix the recorder adds.
    static std::vector<DrawRecord> drawn(const std::vector<DrawRecord>& rec, const std::string& name) {
        std::vector<DrawRecord> out;
        for (const auto& r : rec)
            if (r.what.size() >= name.size() && r.what.compare(r.what.size() - name.size(), name.size(), name) == 0)
                out.push_back(r);
        return out;
    }
    // Text draws are recorded as "text:" plus the string; this wants an exact match and gives
    // nullptr when no such text was drawn.
    static const DrawRecord* text(const std::vector<DrawRecord>& rec, const std::string& t) {
        for (const auto& r : rec)
            if (r.what == "text:" + t) return &r;
        return nullptr;
    }

    // Where drawtext puts the text when asked for (x, y) with this alignment and style.
    static std::pair<float, float> placed(const std::string& t, float x, float y, int align, int style) {
        // Re-enabled in case a caller turned recording off; the reference text is drawn alone in
        // its own frame.
        draw_record_enable(true);
        const auto rec = frame([&] { drawtext(t, x, y, align, style); });
        // When nothing was recorded, an impossible position is returned so the comparison in
        // expect_text_at fails rather than matching by chance.
        return rec.empty() ? std::pair<float, float>{-1e9f, -1e9f} : std::pair<float, float>{rec[0].x, rec[0].y};
    }
    static void expect_text_at(const DrawRecord* r, float x, float y, int align, int style) {
        ASSERT_NE(r, nullptr);
        // substr(5) strips the "text:" prefix. The string is drawn again at the expected anchor,
        // so the check does not depend on font metrics.
        const auto [px, py] = placed(r->what.substr(5), x, y, align, style);
        EXPECT_FLOAT_EQ(r->x, px) << r->what;
        EXPECT_FLOAT_EQ(r->y, py) << r->what;
    }

    static inline TempDir* data_ = nullptr;
    TempDir user_;
    int saved_section_ = 0;
    std::vector<std::string> saved_lines_;
};

// Target fill is 360 times the cleared share: 20 cards with 10 left gives 360*10/20 = 180, with 1
// left 342, and 7 with 3 left 205.714. A layout of 0 cards yields a full 360.
TEST_F(Overlay, CardBarTargetIsTheShareOfClearedCards) {
    struct Case {
        int T, c;
        float fill;
    };
    const Case cases[] = {{20, 20, 0},   {20, 10, 180},   {20, 1, 342}, {20, 0, 360}, {30, 1, 348},
                          {7, 3, 205.7143f}, {7, 0, 360}, {51, 50, 7.0588f}, {1, 1, 0}, {0, 0, 360}};
    for (const auto& c : cases) EXPECT_NEAR(cardbar_target(c.T, c.c), c.fill, 1e-3) << c.T << " " << c.c;
}

TEST_F(Overlay, DisplayedCardBarSettlesOnItsTargetWithoutFlickering) {
    struct Case {
        int T, c, settled;
    };
    // 205.71 settles on 205 and stays there; the last card fills the bar to the pixel.
    const Case cases[] = {{20, 0, 360}, {7, 0, 360}, {13, 0, 360}, {7, 3, 205}, {20, 10, 180}, {20, 20, 0}};
    for (const auto& c : cases) {
        layout_cards[P] = c.T;
        cards_on_table = c.c;
        // With no cards left, the bar starts part-way at 200 so it has to climb to the full 360;
        // every other case climbs from empty.
        cardbar_fill = c.c == 0 ? 200 : 0;
        // 400 frames is ample for a 10% ease to reach its target; the four extra frames then check
        // it does not step past and back.
        for (int k = 0; k < 400; ++k) frame(cardbar);
        EXPECT_EQ(cardbar_fill, c.settled) << c.T << " " << c.c;
        for (int k = 0; k < 4; ++k) {
            frame(cardbar);
            EXPECT_EQ(cardbar_fill, c.settled) << "moved again: " << c.T << " " << c.c;
        }
    }
}

TEST_F(Overlay, CardBarStepsTenPercentAndAPixelOnEvenFrames) {
    layout_cards[P] = 20;
    cards_on_table = 10;   // target 180
    // Frame 0 counts as even, so the first step gets the extra pixel.
    frame_counter = 0;
    frame(cardbar);
    EXPECT_EQ(cardbar_fill, 19);   // 18, and one more on an even frame
    frame(cardbar);
    EXPECT_EQ(cardbar_fill, 35);   // 19 + trunc(16.1) on an odd frame
}

TEST_F(Overlay, CardBarIsEmptyAndInvisibleWhileDealing) {
    // Dealing: the table count is not yet meaningful, so the bar must reset to 0 and draw nothing.
    gamestat = 1;
    cards_on_table = 0;
    cardbar_fill = 120;
    const auto rec = frame(cardbar);
    EXPECT_EQ(cardbar_fill, 0);
    EXPECT_TRUE(drawn(rec, "game/cardbar.png").empty());
}

TEST_F(Overlay, CardBarIsLaidInTenPixelSegmentsThenColumns) {
    // 360 layout cards with 323 left: a target of exactly 37 pixels.
    layout_cards[P] = 360;
    cards_on_table = 323;
    // Fill set to its target, so the frame draws the settled bar with no easing.
    cardbar_fill = 37;
    gamestat = 3;
    const auto bar = drawn(frame(cardbar), "game/cardbar.png");
    std::vector<std::tuple<int, int, int>> got;   // frame, x, blend
    for (const auto& r : bar) {
        EXPECT_FLOAT_EQ(r.y, 39);
        EXPECT_FLOAT_EQ(r.alpha, 1);
        got.emplace_back(r.frame, static_cast<int>(r.x), r.blend);
    }
    std::vector<std::tuple<int, int, int>> want = {{0, 250, BLEND_ALPHA}, {1, 260, BLEND_ALPHA}, {2, 270, BLEND_ALPHA}};
    // Past the three whole segments that cover 30 pixels, each pixel 30..37 is its own column at x
    // = 249 + p with frame p - 1. The bar's left edge is x 250.
    for (int p = 30; p <= 37; ++p) want.emplace_back(p - 1, 249 + p, BLEND_ALPHA);
    // A light-blended piece marks the leading edge at 287, one past the last column.
    want.emplace_back(37, 287, BLEND_LIGHT);
    EXPECT_EQ(got, want);
}

TEST_F(Overlay, CardBarFadesInOverTheFirstTwentyPlayFrames) {
    layout_cards[P] = 20;
    cards_on_table = 10;
    cardbar_fill = 180;
    // Alpha is solitaire_frame / 20, capped at 1: frame 10 gives 0.5.
    const std::pair<int, float> cases[] = {{1, 0.05f}, {10, 0.5f}, {20, 1}, {300, 1}};
    for (const auto& [n, alpha] : cases) {
        solitaire_frame = n;
        const auto bar = drawn(frame(cardbar), "game/cardbar.png");
        ASSERT_FALSE(bar.empty());
        EXPECT_NEAR(bar[0].alpha, alpha, 1e-4) << n;
    }
}

TEST_F(Overlay, StarMarksStandAtTheLimitsShare) {
    struct Case {
        int T, l1, l2, l3, x1, x2, x3;
    };
    // Mark x is 249 + trunc(360 * (T - limit) / T): 20 cards with limit 8 gives 249 + 216 = 465,
    // and 7 cards with limit 1 gives 249 + trunc(308.57) = 557.
    const Case cases[] = {{20, 8, 4, 0, 465, 537, 609},
                          {30, 10, 5, 0, 489, 549, 609},
                          {7, 3, 1, 0, 454, 557, 609},
                          {51, 20, 10, 3, 467, 538, 587}};
    for (const auto& c : cases) {
        layout_cards[P] = c.T;
        // With every card still on the table no limit is reached, so all three stars are drawn
        // empty.
        cards_on_table = c.T;
        set_limits(c.l1, c.l2, c.l3);
        // Star states are reset each case so earlier cases do not leave a star lit.
        for (int i = 1; i <= 3; ++i) cardbar_star[P][i] = 0;
        EXPECT_EQ(cardbar_mark_x(c.T, c.l1), c.x1);
        EXPECT_EQ(cardbar_mark_x(c.T, c.l2), c.x2);
        EXPECT_EQ(cardbar_mark_x(c.T, c.l3), c.x3);
        const auto rec = frame(cardbar);
        const auto marks = drawn(rec, "game/cardline.png");
        ASSERT_EQ(marks.size(), 3u);
        const int xs[3] = {c.x1, c.x2, c.x3};
        const int ls[3] = {c.l1, c.l2, c.l3};
        for (int i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(marks[i].x, xs[i]) << c.T << " mark " << i + 1;
            EXPECT_FLOAT_EQ(marks[i].y, 35);
            // Each limit's number is centred 2 pixels left of its mark, at y 67.
            expect_text_at(text(rec, std::to_string(ls[i])), xs[i] - 2.0f, 67, ALIGN_CENTRE, 1);
            EXPECT_EQ(cardbar_star_x[i + 1], xs[i]);
        }
        const auto empty = drawn(rec, "game/starempty.png");
        ASSERT_EQ(empty.size(), 3u);
        // An unlit star stands one pixel right of its mark, at y 80.
        EXPECT_FLOAT_EQ(empty[0].x, c.x1 + 1);
        EXPECT_FLOAT_EQ(empty[0].y, 80);
    }
}

// The deal leaves 52 less the layout in the count until the first play frame counts the table: a
// level whose limits lie above that leftover (level 100: 50 cards, limits up to 5) must light nothing
// on the frame the deal ends, and say the layout's count rather than the leftover.
// Limits close together (level 30: 4, 1 and 0 of 18 cards) put their marks a few pixels apart: the
// stars and their numbers move aside until none touches another, stay within the bar, keep their
// order, and stars with room stay under their marks.
TEST(CardBarStars, StarsSpreadOnlyAsFarAsTheyMust) {
    // Index 0 of each array is unused; stars are numbered 1 to 3.
    struct Case {
        std::array<int, 4> mark;
        std::array<int, 4> want;   // 0: only the rules below are checked
    };
    // Stars keep at least 48 pixels between centres and stay within 271..609. Crowded at the end
    // they stack back from 609 in 48-pixel steps (513, 561, 609); crowded at the start they stack
    // forward from 271.
    const Case cases[] = {
        {{0, 465, 537, 609}, {0, 465, 537, 609}},   // room enough: under the marks
        {{0, 529, 589, 609}, {0, 513, 561, 609}},   // level 30
        {{0, 525, 581, 609}, {0, 513, 561, 609}},   // level 18's 6, 2 and 0 of 26
        {{0, 609, 609, 609}, {0, 513, 561, 609}},   // all three at the end
        {{0, 249, 249, 250}, {0, 271, 319, 367}},   // all three at the start
        {{0, 609, 400, 249}, {0, 609, 400, 271}},   // limits given the wrong way round
        {{0, 430, 440, 450}, {0}},
        {{0, 300, 600, 320}, {0}},
    };
    for (const auto& c : cases) {
        const auto x = cardbar_star_spots(c.mark);
        const std::string what = std::to_string(c.mark[1]) + "," + std::to_string(c.mark[2]) + "," + std::to_string(c.mark[3]);
        if (c.want[1] != 0) {
            for (int i = 1; i <= 3; ++i) EXPECT_EQ(x[i], c.want[i]) << what << " star " << i;
        }
        for (int i = 1; i <= 3; ++i) {
            EXPECT_GE(x[i], 271) << what;
            EXPECT_LE(x[i], 609) << what;
            for (int j = i + 1; j <= 3; ++j) {
                EXPECT_GE(std::abs(x[i] - x[j]), 48) << what << " stars " << i << " and " << j;
                // Order is checked only where the marks themselves are ordered, since limits given
                // the wrong way round have no order to keep.
                if (c.mark[i] < c.mark[j]) {
                    EXPECT_LT(x[i], x[j]) << what;
                }
            }
        }
    }
}

TEST_F(Overlay, StarsLightWhenTheCountReachesTheirLimitButNotWhileDealingOrUncounted) {
    struct Case {
        int stat, counted, c;
        int lit[3];
    };
    // Limits 8, 4 and 0 light stars 1, 2 and 3 once cards_on_table falls to each. Nothing lights
    // when gamestat is 1 or cards_counted is 0.
    const Case cases[] = {{2, 1, 9, {0, 0, 0}}, {2, 1, 8, {1, 0, 0}}, {2, 1, 4, {1, 1, 0}}, {2, 1, 0, {1, 1, 1}},
                          {3, 1, 0, {1, 1, 1}}, {1, 1, 0, {0, 0, 0}}, {2, 0, 2, {0, 0, 0}}, {1, 0, 2, {0, 0, 0}}};
    set_limits(8, 4, 0);
    for (const auto& c : cases) {
        for (int i = 1; i <= 3; ++i) cardbar_star[P][i] = 0;
        gamestat = c.stat;
        cards_counted = c.counted;
        cards_on_table = c.c;
        // Sound 38's request count is read before the frame, so the difference is the number of
        // stars this frame lit: one request per star.
        const int sounds = sound_requests[38];
        const auto rec = frame(cardbar);
        const std::string what = std::to_string(c.stat) + " counted " + std::to_string(c.counted) + " c " + std::to_string(c.c);
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(cardbar_star[P][i], c.lit[i - 1]) << what << " star " << i;
        const int lit = c.lit[0] + c.lit[1] + c.lit[2];
        EXPECT_EQ(sound_requests[38] - sounds, lit) << what;
        // When counted and in play the text gives the table count; otherwise it gives the layout
        // size.
        const int says = c.counted && c.stat >= 2 ? c.c : layout_cards[P];
        EXPECT_NE(text(rec, std::to_string(says) + " cards left"), nullptr) << what;
    }
}

TEST_F(Overlay, LitStarGlowsThenStandsFull) {
    set_limits(8, 4, 0);
    // Eight cards left reaches only the first limit, so one star lights and two stay empty.
    cards_on_table = 8;
    for (int i = 1; i <= 3; ++i) cardbar_star[P][i] = 0;
    std::vector<DrawRecord> rec;
    for (int k = 1; k <= 60; ++k) {
        rec = frame(cardbar);
        if (k == 5) {
            // Early in its lighting the star shows only a glow; the full star is not yet drawn.
            EXPECT_EQ(drawn(rec, "glower2.png").size(), 1u);
            EXPECT_TRUE(drawn(rec, "game/starfull.png").empty());
            EXPECT_EQ(drawn(rec, "game/starempty.png").size(), 2u);
        }
        if (k == 25) {
            const auto full = drawn(rec, "game/starfull.png");
            ASSERT_EQ(full.size(), 1u);
            // The full star sits one pixel right of its mark at 465, like the empty one.
            EXPECT_FLOAT_EQ(full[0].x, 466);
            EXPECT_NEAR(full[0].alpha, 0.5f, 1e-4);   // t = 25
        }
    }
    // After 60 frames the first star's counter holds at 45. By then the glow is gone and the full
    // star is opaque.
    EXPECT_EQ(cardbar_star[P][1], 45);
    EXPECT_TRUE(drawn(rec, "glower2.png").empty());
    const auto full = drawn(rec, "game/starfull.png");
    ASSERT_EQ(full.size(), 1u);
    EXPECT_FLOAT_EQ(full[0].alpha, 1);
}

TEST_F(Overlay, CardCountSaysCardForExactlyOne) {
    struct Case {
        int stat, c;
        std::string text;
    };
    // While dealing the count is not yet made: the bar speaks of the whole layout of 20.
    const Case cases[] = {{2, 1, "1 card left"},   {2, 2, "2 cards left"}, {2, 0, "0 cards left"},
                          {2, 17, "17 cards left"}, {3, 1, "1 card left"},  {1, 32, "20 cards left"}};
    for (const auto& [stat, c, t] : cases) {
        gamestat = stat;
        cards_on_table = c;
        const auto rec = frame(cardbar);
        // The count text is left-aligned at (259, 19) in style 3, with "card" used only for
        // exactly one.
        expect_text_at(text(rec, t), 259, 19, ALIGN_LEFT, 3);
    }
}

TEST_F(Overlay, ComboBarWidthFollowsTheBestStreakInSteps) {
    // Width is trunc(382 * (best - 4) / 8), capped at 382: 5 gives 47, 7 gives 143, 11 gives 334,
    // and 12 or more the full 382. Below 5 the bar is empty.
    const std::pair<int, int> cases[] = {{0, 0},    {4, 0},    {5, 47},   {6, 95},   {7, 143},
                                         {8, 191},  {11, 334}, {12, 382}, {13, 382}, {40, 382}};
    for (const auto& [best, w] : cases) {
        EXPECT_EQ(combobar_target(best), w) << best;
        best_streak[P] = best;
        combobar_fill = 0;
        for (int k = 0; k < 200; ++k) {
            frame(combobar);
            // The bar must never overshoot its 382-pixel width while easing.
            ASSERT_LE(combobar_fill, 382);
        }
        EXPECT_EQ(combobar_fill, w) << best;
    }
}

TEST_F(Overlay, ComboBarEasesATenthAndAPixelPerFrame) {
    best_streak[P] = 5;   // 47
    frame(combobar);
    EXPECT_EQ(combobar_fill, 5);    // trunc(4.7) + 1
    frame(combobar);
    EXPECT_EQ(combobar_fill, 10);   // trunc(9.2) + 1
}

TEST_F(Overlay, ComboBarIsLaidInLinksOrWholeWithTheHeadAtItsEnd) {
    struct Case {
        int screen, best, links;
        bool whole;
    };
    const Case cases[] = {{1920, 4, 0, false}, {1920, 5, 2, false}, {1920, 11, 17, false}, {1920, 12, 0, true},
                          {1440, 5, 2, false}, {1440, 12, 0, true}};
    for (const auto& c : cases) {
        set_screen(c.screen);
        // The right panel's edge is the screen width, except on a 1440 screen where it is 1750;
        // the bar starts 721 pixels left of it.
        const int x0 = (c.screen == 1440 ? 1750 : 1920) - 721;
        best_streak[P] = c.best;
        // Fill set to its target so the frame shows the settled bar.
        combobar_fill = combobar_target(c.best);
        const auto rec = frame(combobar);
        const auto fill = drawn(rec, "game/combobar-fill.png");
        if (c.whole) {
            ASSERT_EQ(fill.size(), 1u);
            EXPECT_FLOAT_EQ(fill[0].x, x0);
            // A full bar is drawn as one piece in frame 0 instead of links.
            EXPECT_EQ(fill[0].frame, 0);
        } else {
            ASSERT_EQ(fill.size(), static_cast<size_t>(c.links)) << c.best;
            for (int k = 0; k < c.links; ++k) {
                EXPECT_EQ(fill[k].frame, k);
                // Links are 20 pixels apart, each its own frame index, at y 60.
                EXPECT_FLOAT_EQ(fill[k].x, x0 + 20.0f * k);
                EXPECT_FLOAT_EQ(fill[k].y, 60);
            }
        }
        const auto head = drawn(rec, "game/head.png");
        ASSERT_EQ(head.size(), 1u);
        // The head sits 5 pixels past the bar's target width, at y 65.
        EXPECT_FLOAT_EQ(head[0].x, x0 + combobar_target(c.best) + 5.0f);
        EXPECT_FLOAT_EQ(head[0].y, 65);
        expect_text_at(text(rec, "Streak"), x0 + 185.0f, 17, ALIGN_CENTRE, 1);
    }
}

TEST_F(Overlay, RecordAndPassingStreaksFlashTheBarForFiftyNineFrames) {
    best_streak[P] = 12;
    combobar_fill = 382;
    // A record flash adds a light-blended copy stretched 1.5 high; the counter then runs from 1 up
    // to 59 and drops to 0 on the following frame.
    combo_record_t = 1;
    auto rec = frame(combobar);
    auto fill = drawn(rec, "game/combobar-fill.png");
    ASSERT_EQ(fill.size(), 2u);
    EXPECT_EQ(fill[1].blend, BLEND_LIGHT);
    EXPECT_FLOAT_EQ(fill[1].sy, 1.5f);
    EXPECT_EQ(combo_record_t, 2);
    for (int k = 0; k < 57; ++k) frame(combobar);
    EXPECT_EQ(combo_record_t, 59);
    frame(combobar);
    EXPECT_EQ(combo_record_t, 0);
    // A passing streak of 6 flashes its own length: two links, stretched by 1.1.
    combo_pass_n = 6;
    // With combo_pass_t 30 the flash alpha is sin(3 * 30) degrees = 1.
    combo_pass_t = 30;
    rec = frame(combobar);
    fill = drawn(rec, "game/combobar-fill.png");
    ASSERT_EQ(fill.size(), 1u + 5u);
    for (size_t k = 1; k < fill.size(); ++k) {
        EXPECT_EQ(fill[k].blend, BLEND_LIGHT);
        EXPECT_FLOAT_EQ(fill[k].sy, 1.1f);
        EXPECT_NEAR(fill[k].alpha, 1.0f, 1e-4);   // sin(3 x 30) degrees
    }
}

TEST_F(Overlay, TalonCounterShowsWhatIsLeftToDrawAndLeavesWhenNothingIs) {
    struct Case {
        int count;
        std::string shown;
        int settles_at;
    };
    // The counter shows talon_count - 1, never below 0. While that is at least 1 it rests at y
    // 960; otherwise it slides down to 1180, out of sight.
    const Case cases[] = {{10, "9", 960}, {2, "1", 960}, {1, "0", 1180}, {0, "0", 1180}};
    for (const auto& c : cases) {
        talon_count[P] = c.count;
        layout_cards[P] = 20;
        // Starting far from both rest points shows it eases to either one.
        talon_counter_y = 500;
        std::vector<DrawRecord> rec;
        for (int k = 0; k < 400; ++k) rec = frame(talon_counter);
        EXPECT_NEAR(talon_counter_y, c.settles_at, 1.0f) << c.count;
        const auto pic = drawn(rec, "game/cardometer.png");
        ASSERT_EQ(pic.size(), 1u);
        // The counter picture stands 138 pixels left of talon_x; its number is centred there, 17
        // pixels above the counter's y.
        const float x = static_cast<float>(talon_x - 40 - 98);
        EXPECT_FLOAT_EQ(pic[0].x, x);
        expect_text_at(text(rec, c.shown), x, talon_counter_y - 17, ALIGN_CENTRE, 2);
    }
}

TEST_F(Overlay, TalonCounterMovesFivePercentPerFrame) {
    talon_count[P] = 10;
    talon_counter_y = 1180;
    frame(talon_counter);
    // Each frame covers 5% of the remaining distance: 0.05 * 220 = 11 pixels down from 1180.
    EXPECT_NEAR(talon_counter_y, 1180 - 0.05f * 220, 1e-3);
}

TEST_F(Overlay, PanelsAndGoldStandWhereTheScreenWidthPutsThem) {
    const std::pair<int, float> cases[] = {{1920, 1920}, {1440, 1750}, {2560, 2560}};
    level_gold = 101;
    // Gold shown is level_gold times the multiplier, truncated: 101 * 1.75 = 176.75, drawn as
    // "176".
    gold_multiplier = 1.75f;
    for (const auto& [w, right] : cases) {
        set_screen(w);
        // talon_x depends on screen_cx, so it is recomputed after the screen size changes.
        talon_x = screen_cx - 70;
        const auto rec = frame(solitaireui);
        const auto left = drawn(rec, "uileft-solitaire.png");
        const auto rp = drawn(rec, "uiright-solitaire.png");
        ASSERT_EQ(left.size(), 1u);
        ASSERT_EQ(rp.size(), 1u);
        EXPECT_FLOAT_EQ(left[0].x, 0);
        EXPECT_FLOAT_EQ(rp[0].x, right);
        expect_text_at(text(rec, "176"), 187, 19, ALIGN_CENTRE, 3);
        const auto btn = drawn(rec, "button-menu.png");
        ASSERT_FALSE(btn.empty());
        // The menu button sits 150 pixels from the right at y 45, but on a 1440 screen at width -
        // 635 and y 40.
        EXPECT_FLOAT_EQ(btn[0].x, w == 1440 ? w - 635 : w - 150);
        EXPECT_FLOAT_EQ(btn[0].y, w == 1440 ? 40 : 45);
    }
}

TEST_F(Overlay, MenuButtonOpensTheInGameMenuOnlyWhileTheLevelRuns) {
    struct Case {
        int width, levelend, paused;
        bool opens;
    };
    // A click on the button opens popup 298 only with levelend 0 and paused -1; a level that has
    // ended or is paused ignores the click.
    const Case cases[] = {{1920, 0, -1, true}, {1440, 0, -1, true}, {1920, 5, -1, false}, {1920, 0, 1, false}};
    for (const auto& c : cases) {
        set_screen(c.width);
        levelend = c.levelend;
        paused = c.paused;
        // Popup state is cleared first, so popup_id shows only what this frame's click did.
        popup_state = 0;
        popup_id = 0;
        // Mouse placed on the button's drawn position for this width, with a click pending for
        // this frame.
        mouse_x = c.width == 1440 ? c.width - 635 : c.width - 150;
        mouse_y = c.width == 1440 ? 40 : 45;
        mouse_hit1 = 1;
        frame(solitaireui);
        EXPECT_EQ(popup_id == 298, c.opens) << c.width << " " << c.levelend << " " << c.paused;
    }
}

}  // namespace
