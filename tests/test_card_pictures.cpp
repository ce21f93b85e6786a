// The solitaire card set and the pictures round the table, read back from this
// build's baked data folder: sizes, the silhouettes the hit tests use, the strips as
// the game cuts them, and the places on the panels where the game writes.
#include "image.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr double kPi = 3.14159265358979323846;

// One baked picture, read back, addressed from its top-left corner.
class Picture {
public:
    explicit Picture(const std::string& name) : name_(name)
    {
        const fs::path path = fs::path(test_data_dir()) / name;
        if (fs::exists(path)) surface_ = bake::load_picture(path);
    }
    bool loaded() const { return surface_ != nullptr; }
    int w() const { return surface_ ? cairo_image_surface_get_width(surface_.get()) : 0; }
    int h() const { return surface_ ? cairo_image_surface_get_height(surface_.get()) : 0; }

    std::uint32_t at(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= w() || y >= h()) return 0;
        const auto* row = cairo_image_surface_get_data(surface_.get()) +
                          static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface_.get());
        return reinterpret_cast<const std::uint32_t*>(row)[x];
    }
    int alpha(int x, int y) const { return static_cast<int>(at(x, y) >> 24); }
    // Straight (not premultiplied) channel 16 = red, 8 = green, 0 = blue.
    double channel(int x, int y, int shift) const
    {
        const std::uint32_t p = at(x, y);
        const double a = p >> 24;
        return a == 0 ? 0 : ((p >> shift) & 255) * 255 / a;
    }
    double lum(int x, int y) const
    {
        return 0.3 * channel(x, y, 16) + 0.6 * channel(x, y, 8) + 0.1 * channel(x, y, 0);
    }

    struct Stats {
        int min_alpha = 255;
        double mean_lum = 0;
    };
    // Over the box [x0, x1] x [y0, y1], every other pixel.
    Stats stats(int x0, int y0, int x1, int y1) const
    {
        Stats s;
        double sum = 0;
        int n = 0;
        for (int y = y0; y <= y1; y += 2)
            for (int x = x0; x <= x1; x += 2) {
                s.min_alpha = std::min(s.min_alpha, alpha(x, y));
                sum += lum(x, y);
                ++n;
            }
        s.mean_lum = n ? sum / n : 0;
        return s;
    }
    // Whether any pixel of the box is at least `min_alpha` opaque.
    bool any_opaque(int x0, int y0, int x1, int y1, int min_alpha = 128) const
    {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (alpha(x, y) >= min_alpha) return true;
        return false;
    }

private:
    std::string name_;
    bake::Surface surface_;
};

std::string face_stem(int code) { return std::string(1, static_cast<char>('a' + code / 13)) + std::to_string(code % 13 + 1); }

const char* const kSizedCards[] = {"back1",  "back2",     "back3",     "back4",      "wc2",        "wc3",
                                   "wc4",    "wc5",       "wc6",       "wc7",        "wc8",        "wc9",
                                   "antiice", "anticlouds", "antistone", "cash",     "cash2",      "zombieslap",
                                   "shotgun", "zombieblaster", "turnallup", "maxbonus", "suddenstrike", "joker",
                                   "randomextra", "doublesuns", "newstable"};
const char* const kOverlays[] = {"ice", "clouds", "stone1", "stone2"};

// Whether (x, y), relative to the card's centre, lies inside the small card turned
// by `deg` degrees clockwise on screen: 136 x 200 with corners of radius 11.
// Returns +1 inside, -1 outside, 0 within `margin` of the edge.
int card_side(double x, double y, double deg, double margin)
{
    const double a = deg * kPi / 180;
    // Turn the point back by the card's angle.
    const double u = std::abs(x * std::cos(a) + y * std::sin(a));
    const double v = std::abs(-x * std::sin(a) + y * std::cos(a));
    const double hw = 68, hh = 100, r = 11;
    const double qx = std::max(u - (hw - r), 0.0), qy = std::max(v - (hh - r), 0.0);
    double d;  // signed distance to the outline, negative inside
    if (qx > 0 && qy > 0) d = std::hypot(qx, qy) - r;
    else d = std::max(u - hw, v - hh);
    if (d < -margin) return 1;
    if (d > margin) return -1;
    return 0;
}

}  // namespace

TEST(CardPictures, EveryPictureHasTheSizeTheTableNeeds)
{
    struct Case {
        std::string file;
        int w, h;
    };
    std::vector<Case> cases;
    for (int code = 0; code < 52; ++code) {
        cases.push_back({"solitaire/small/" + face_stem(code) + ".png", 136, 200});
        cases.push_back({"solitaire/big/" + face_stem(code) + ".png", 272, 400});
    }
    for (const char* stem : kSizedCards) {
        cases.push_back({std::string("solitaire/small/") + stem + ".png", 136, 200});
        cases.push_back({std::string("solitaire/big/") + stem + ".png", 272, 400});
    }
    // The overlays overhang the card: the break fragments are cut from the same canvas.
    for (const char* stem : kOverlays) {
        cases.push_back({std::string("solitaire/small/") + stem + ".png", 168, 232});
        cases.push_back({std::string("solitaire/big/") + stem + ".png", 336, 464});
    }
    const std::vector<Case> screen = {
        {"solitaire/cardshadow.png", 176, 240}, {"solitaire/glow2.png", 232, 296},
        {"solitaire/baseball.png", 150, 200},   {"solitaire/bowling.png", 96, 96},
        {"game/enddrive.png", 136, 200},        {"game/uileft-solitaire.png", 660, 116},
        {"game/uiright-solitaire.png", 760, 112}, {"game/cardbar.png", 360, 46},
        {"game/cardline.png", 16, 64},          {"game/combobar-fill.png", 380, 26},
        {"game/head.png", 30, 30},              {"game/cardometer.png", 64, 80},
        {"game/undocounter.png", 46, 46},       {"game/undo-symbol.png", 64, 64},
        {"game/undoadd.png", 104, 104},         {"effects/undo1.png", 256, 256},
        {"effects/undo2.png", 512, 96},         {"game/extrabar.png", 500, 78},
        {"game/wildcardbar.png", 524, 150},     {"game/winpopup.png", 1040, 440},
        {"game/winfield.png", 940, 84},         {"game/winstarempty.png", 100, 100},
        {"game/winstarfull.png", 100, 100},     {"game/trophysign.png", 240, 240},
        {"game/trophysign-glow2.png", 320, 320}, {"game/trophysign-glow3.png", 320, 320},
        {"game/losesign.png", 564, 290},        {"ui/tutorialsign2.png", 244, 104},
        {"game/movesbar.png", 420, 64},
    };
    cases.insert(cases.end(), screen.begin(), screen.end());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const Picture p(c.file);
        ASSERT_TRUE(p.loaded()) << "missing";
        EXPECT_EQ(p.w(), c.w);
        EXPECT_EQ(p.h(), c.h);
    }
}

// Every face is its own picture, has the card's rounded corners, and carries its
// index in its suit's colour: red for the suits a and c, near-black for b and d.
TEST(CardPictures, FacesAreDistinctCardsIndexedInTheirSuitColour)
{
    std::set<std::uint64_t> seen;
    for (int code = 0; code < 52; ++code) {
        const std::string file = "solitaire/small/" + face_stem(code) + ".png";
        SCOPED_TRACE(file);
        const Picture p(file);
        ASSERT_TRUE(p.loaded());
        ASSERT_EQ(p.w(), 136);
        std::uint64_t hash = 1469598103934665603ull;
        for (int y = 0; y < p.h(); ++y)
            for (int x = 0; x < p.w(); ++x) hash = (hash ^ p.at(x, y)) * 1099511628211ull;
        EXPECT_TRUE(seen.insert(hash).second) << "same pixels as an earlier face";

        EXPECT_EQ(p.alpha(0, 0), 0) << "corner not rounded";
        EXPECT_EQ(p.alpha(135, 199), 0) << "corner not rounded";
        EXPECT_EQ(p.stats(4, 4, 131, 195).min_alpha, 255) << "face not opaque";

        // The top-left index: rank and small suit between the frame line and the pips.
        int red = 0, dark = 0;
        for (int y = 14; y <= 62; ++y)
            for (int x = 16; x <= 34; ++x) {
                const double r = p.channel(x, y, 16), g = p.channel(x, y, 8), b = p.channel(x, y, 0);
                if (r > 130 && g < 90 && b < 90) ++red;
                if (r < 80 && g < 80 && b < 90) ++dark;
            }
        const bool red_suit = code / 13 == 0 || code / 13 == 2;
        if (red_suit) {
            EXPECT_GT(red, 60);
            EXPECT_LT(dark, red / 4);
        } else {
            EXPECT_GT(dark, 60);
            EXPECT_EQ(red, 0);
        }
    }
}

// The big pictures are the small ones drawn at twice the size: halved, they match.
TEST(CardPictures, BigCardsAreTheSmallOnesAtTwiceTheSize)
{
    std::vector<std::string> stems;
    for (int code = 0; code < 52; code += 5) stems.push_back(face_stem(code));
    for (const char* s : kSizedCards) stems.emplace_back(s);
    for (const std::string& stem : stems) {
        SCOPED_TRACE(stem);
        const Picture small("solitaire/small/" + stem + ".png"), big("solitaire/big/" + stem + ".png");
        ASSERT_TRUE(small.loaded() && big.loaded());
        double diff = 0;
        int n = 0;
        for (int y = 0; y < small.h(); ++y)
            for (int x = 0; x < small.w(); ++x) {
                double halved = 0;
                for (int k = 0; k < 4; ++k) halved += big.lum(2 * x + k % 2, 2 * y + k / 2);
                diff += std::abs(halved / 4 - small.lum(x, y));
                ++n;
            }
        EXPECT_LT(diff / n, 12.0);
    }
}

// The hit-test silhouettes: one square size for all, the centre at the centre,
// hard-edged, opaque exactly inside the turned card and clear outside it.
TEST(CardPictures, SilhouettesAreTheTurnedCardOutline)
{
    const Picture first("solitaire/cardshades/0.png");
    ASSERT_TRUE(first.loaded());
    const int size = first.w();
    EXPECT_EQ(first.h(), size);
    EXPECT_EQ(size % 2, 0) << "the card's centre must fall on the picture's centre";
    // The turned card fits: its farthest point is 116.7 px from the centre.
    EXPECT_GE(size, 234);
    EXPECT_LE(size, 240);
    for (int n = 0; n <= 180; ++n) {
        SCOPED_TRACE(n);
        const Picture p("solitaire/cardshades/" + std::to_string(n) + ".png");
        ASSERT_TRUE(p.loaded());
        ASSERT_EQ(p.w(), size);
        ASSERT_EQ(p.h(), size);
        int wrong = 0, soft = 0;
        for (int y = 0; y < size; y += 2)
            for (int x = 0; x < size; x += 2) {
                const int a = p.alpha(x, y);
                if (a != 0 && a != 255) ++soft;
                const int side = card_side(x + 0.5 - size / 2.0, y + 0.5 - size / 2.0, n, 1.0);
                if ((side > 0 && a != 255) || (side < 0 && a != 0)) ++wrong;
            }
        EXPECT_EQ(soft, 0);
        EXPECT_EQ(wrong, 0);
    }
}

TEST(CardPictures, SilhouetteNinetyIsSilhouetteZeroTurned)
{
    const Picture zero("solitaire/cardshades/0.png"), ninety("solitaire/cardshades/90.png"),
        oneeighty("solitaire/cardshades/180.png");
    ASSERT_TRUE(zero.loaded() && ninety.loaded() && oneeighty.loaded());
    const int s = zero.w();
    int differ90 = 0, differ180 = 0, opaque = 0;
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x) {
            const bool a = zero.alpha(x, y) > 127;
            opaque += a;
            // Turning by 90 degrees clockwise on screen takes (x, y) to (s-1-y, x).
            differ90 += a != (ninety.alpha(s - 1 - y, x) > 127);
            differ180 += a != (oneeighty.alpha(s - 1 - x, s - 1 - y) > 127);
        }
    EXPECT_NEAR(opaque, 136 * 200 - (4 - kPi) * 11 * 11, 136 * 200 * 0.01);
    EXPECT_LE(differ90, 8);
    EXPECT_LE(differ180, 8);
}

// The strips are cut by the game into fixed cells laid side by side: every cell
// must hold fill, or a step of the bar would show a gap.
TEST(CardPictures, StripsHaveFillInEveryCellTheGameCuts)
{
    struct Strip {
        const char* file;
        int cell_w, cell_h, cells;
    };
    const Strip strips[] = {
        {"game/cardbar.png", 10, 46, 36},
        {"game/cardbar.png", 1, 46, 360},
        {"game/combobar-fill.png", 20, 26, 19},
    };
    for (const Strip& s : strips) {
        SCOPED_TRACE(std::string(s.file) + " cells of " + std::to_string(s.cell_w));
        const Picture p(s.file);
        ASSERT_TRUE(p.loaded());
        ASSERT_GE(p.w(), s.cell_w * s.cells);
        ASSERT_EQ(p.h(), s.cell_h);
        for (int k = 0; k < s.cells; ++k) {
            SCOPED_TRACE(k);
            // Fill across the middle of the cell; only the bar's rounded tips may be
            // partly clear there.
            const int x0 = k * s.cell_w, x1 = x0 + s.cell_w - 1;
            const bool tip = x0 < 2 || x1 > s.cell_w * s.cells - 3;
            EXPECT_TRUE(p.any_opaque(x0, s.cell_h / 2, x1, s.cell_h / 2, tip ? 100 : 250));
        }
    }
}

// The panels hold what the level screen writes and draws on them, at its
// coordinates: dark-brown text on light ground, white text on dark ground, and the
// bars inside their troughs.
TEST(CardPictures, PanelsCarryTheirTextsAndBars)
{
    struct Area {
        const char* what;
        int x0, y0, x1, y1;  // in the panel, from its top-left corner
        bool light;          // ground for dark-brown text (else for white text)
    };
    const Picture left("game/uileft-solitaire.png"), right("game/uiright-solitaire.png");
    ASSERT_TRUE(left.loaded() && right.loaded());
    const Area left_areas[] = {
        {"level gold, centred at 187", 150, 26, 224, 46, true},
        {"cards left, from 259 over the bar", 259, 26, 400, 46, true},
        {"card bar's trough", 252, 18, 608, 60, true},
        {"star limits under the bar", 256, 74, 604, 94, false},
    };
    for (const Area& a : left_areas) {
        SCOPED_TRACE(a.what);
        const Picture::Stats s = left.stats(a.x0, a.y0, a.x1, a.y1);
        EXPECT_EQ(s.min_alpha, 255);
        if (a.light) {
            EXPECT_GT(s.mean_lum, 150);
        } else {
            EXPECT_LT(s.mean_lum, 90);
        }
    }
    // The right panel stands at the screen's right edge; the combo bar starts 721 px
    // left of that edge, its caption centred 185 px further right.
    const int x0 = right.w() - 721;
    const Area right_areas[] = {
        {"combo caption", x0 + 185 - 90, 24, x0 + 185 + 90, 44, false},
        {"combo bar", x0, 60, x0 + 381, 85, false},
    };
    for (const Area& a : right_areas) {
        SCOPED_TRACE(a.what);
        const Picture::Stats s = right.stats(a.x0, a.y0, a.x1, a.y1);
        EXPECT_EQ(s.min_alpha, 255);
        EXPECT_LT(s.mean_lum, 90);
    }
    // The fills are light enough for the dark count, and lit where they run.
    const Picture bar("game/cardbar.png");
    ASSERT_TRUE(bar.loaded());
    EXPECT_GT(bar.stats(0, 12, 359, 34).mean_lum, 170);
}

// The racks stand in front of the cards they hold: clear where a card's face shows,
// solid over its feet.
TEST(CardPictures, RacksHideOnlyTheFeetOfTheirCards)
{
    const Picture wild("game/wildcardbar.png");
    ASSERT_TRUE(wild.loaded());
    // The bar's handle is its bottom-right corner at (screen width, b - 120); the
    // cards stand at (screen width - 250 + 400 cos(a - 90), b + 120 + 370 sin(a - 90)).
    for (int n = 2; n <= 9; ++n) {
        SCOPED_TRACE(n);
        const double a = (6 * n - 33) * kPi / 180;
        const double cx = wild.w() - 250 + 400 * std::sin(a);
        const double cy = wild.h() + 240 - 370 * std::cos(a);
        // The centre and the upper half of the card are clear ...
        EXPECT_EQ(wild.alpha(static_cast<int>(cx), static_cast<int>(cy)), 0);
        EXPECT_EQ(wild.alpha(static_cast<int>(cx + 50 * std::sin(a)), static_cast<int>(cy - 50 * std::cos(a))), 0);
        // ... its foot is behind the ledge.
        EXPECT_EQ(wild.alpha(static_cast<int>(cx - 92 * std::sin(a)), static_cast<int>(cy + 92 * std::cos(a))), 255);
    }
    const Picture extra("game/extrabar.png");
    ASSERT_TRUE(extra.loaded());
    // Handle at the bottom-left corner; the cards' feet on its bottom edge at x 111,
    // 255 and 399, their tops 200 px up.
    for (int x : {111, 255, 399}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(extra.alpha(x - 40, extra.h() - 4), 255);
        EXPECT_EQ(extra.alpha(x - 40, extra.h() - 60), 0);
    }
}

// The obstacle overlays leave the card's face where it should show: ice lets it
// through, clouds and the double stone cover it, the single stone only its lower
// part.
TEST(CardPictures, ObstacleOverlaysCoverWhatTheyBlock)
{
    struct Case {
        const char* file;
        int upper_min, upper_max;  // alpha range over the card's upper third
        int lower_min;             // least alpha over its lower third
    };
    const Case cases[] = {
        {"solitaire/small/ice.png", 60, 245, 60},
        {"solitaire/small/clouds.png", 240, 255, 240},
        {"solitaire/small/stone1.png", 0, 0, 240},
        {"solitaire/small/stone2.png", 240, 255, 240},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const Picture p(c.file);
        ASSERT_TRUE(p.loaded());
        const int cx = p.w() / 2, cy = p.h() / 2;
        const int upper = p.alpha(cx, cy - 70), lower_a = p.alpha(cx - 20, cy + 60), lower_b = p.alpha(cx + 20, cy + 70);
        EXPECT_GE(upper, c.upper_min);
        EXPECT_LE(upper, c.upper_max);
        EXPECT_GE(std::min(lower_a, lower_b), c.lower_min);
    }
}
