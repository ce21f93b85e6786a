// The big painted pictures of the front end, read from the baked data folder the way the game
// cuts them: backgrounds, the logo animation, the loading bar, the studio page, the title page.
#include "image.h"
#include "test_util.h"
#include "baked_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Frames are cut left to right, then top to bottom, as many a row as the sheet is wide.
struct Cell {
    int x0, y0;
};
Cell cell(const Picture& sheet, int fw, int fh, int frame)
{
    const int cols = sheet.w / fw;
    return {(frame % cols) * fw, (frame / cols) * fh};
}

int opaque_pixels(const Picture& sheet, int fw, int fh, int frame)
{
    const Cell c = cell(sheet, fw, fh, frame);
    int n = 0;
    for (int y = 0; y < fh; ++y)
        for (int x = 0; x < fw; ++x) n += sheet.alpha(c.x0 + x, c.y0 + y) > 128;
    return n;
}

struct Expected {
    const char* name;
    int w, h, frames;
};

const Expected kPictures[] = {
    {"bg/menubg.jpg", 1920, 1080, 1},
    {"bg/bg0/bg.jpg", 1920, 1080, 1},
    {"bg/bg1/bg.jpg", 1920, 1080, 1},
    {"bg/bg2/bg.jpg", 1920, 1080, 1},
    {"bg/bg3/bg.jpg", 1920, 1080, 1},
    {"bg/bg4/bg.jpg", 1920, 1080, 1},
    {"bg/bg5/bg.jpg", 1920, 1080, 1},
    {"bg/bg6/bg.jpg", 1920, 1080, 1},
    {"bg/bg7/bg.jpg", 1920, 1080, 1},
    {"bg/bg8/bg.jpg", 1920, 1080, 1},
    {"bg/bg9/bg.jpg", 1920, 1080, 1},
    {"bg/bg10/bg.jpg", 1920, 1080, 1},
    {"bg/bg11/bg.jpg", 1920, 1080, 1},
    {"bg/bg12/bg.jpg", 1920, 1080, 1},
    {"bg/bg13/bg.jpg", 1920, 1080, 1},
    {"bg/bg14/bg.jpg", 1920, 1080, 1},
    {"bg/bg15/bg.jpg", 1920, 1080, 1},
    {"branding/title.jpg", 1920, 1080, 1},
    {"branding/vopapublish/bg.jpg", 1920, 1080, 1},
    {"branding/vopapublish/logo.png", 1000, 450, 56},
    {"loadscreen/logo.png", 630, 220, 40},
    {"loadscreen/loadbar.png", 420, 60, 1},
    {"loadscreen/loadfill.png", 2, 18, 189},
    {"loadscreen/hand.png", 60, 60, 1},
};

const char* const kBackgrounds[] = {"bg/menubg.jpg", "bg/bg0/bg.jpg", "bg/bg1/bg.jpg", "bg/bg2/bg.jpg",
                                    "bg/bg3/bg.jpg", "bg/bg4/bg.jpg", "bg/bg5/bg.jpg", "bg/bg6/bg.jpg",
                                    "bg/bg7/bg.jpg", "bg/bg8/bg.jpg", "bg/bg9/bg.jpg", "bg/bg10/bg.jpg",
                                    "bg/bg11/bg.jpg", "bg/bg12/bg.jpg", "bg/bg13/bg.jpg", "bg/bg14/bg.jpg",
                                    "bg/bg15/bg.jpg", "branding/title.jpg"};

// Mean brightness step between neighbouring pixels over a box: how busy the painting is there.
double busyness(const Picture& p, int x0, int y0, int x1, int y1)
{
    double sum = 0;
    long n = 0;
    for (int y = y0; y + 2 < y1; y += 2)
        for (int x = x0; x + 2 < x1; x += 2) {
            sum += std::fabs(p.luma(x + 2, y) - p.luma(x, y)) + std::fabs(p.luma(x, y + 2) - p.luma(x, y));
            ++n;
        }
    return sum / static_cast<double>(n);
}

}  // namespace

TEST(ScenePictures, SheetsHoldExactlyTheirFrames)
{
    for (const Expected& e : kPictures) {
        SCOPED_TRACE(e.name);
        const Picture p = load(e.name);
        ASSERT_GT(p.w, 0);
        ASSERT_EQ(p.w % e.w, 0) << "sheet width is not a whole number of frames";
        ASSERT_EQ(p.h % e.h, 0) << "sheet height is not a whole number of frames";
        const int cols = p.w / e.w, rows = p.h / e.h;
        EXPECT_LE(p.w, 16384);
        EXPECT_LE(p.h, 16384);
        EXPECT_GE(cols * rows, e.frames);
        EXPECT_EQ(rows, (e.frames + cols - 1) / cols) << "an empty row of frames at the foot of the sheet";
    }
}

// Each place of the campaign has its own picture: no background may be a copy of another.
TEST(ScenePictures, BackgroundsDifferFromEachOther)
{
    constexpr int kGx = 12, kGy = 8;
    std::vector<std::vector<double>> thumbs;
    for (const char* name : kBackgrounds) {
        const Picture p = load(name);
        std::vector<double> t;
        for (int gy = 0; gy < kGy; ++gy)
            for (int gx = 0; gx < kGx; ++gx) {
                double r = 0, g = 0, b = 0;
                int n = 0;
                for (int y = gy * p.h / kGy; y < (gy + 1) * p.h / kGy; y += 4)
                    for (int x = gx * p.w / kGx; x < (gx + 1) * p.w / kGx; x += 4) {
                        r += p.at(x, y)[0];
                        g += p.at(x, y)[1];
                        b += p.at(x, y)[2];
                        ++n;
                    }
                t.insert(t.end(), {r / n, g / n, b / n});
            }
        thumbs.push_back(std::move(t));
    }
    for (std::size_t i = 0; i < thumbs.size(); ++i)
        for (std::size_t j = i + 1; j < thumbs.size(); ++j) {
            double d = 0;
            for (std::size_t k = 0; k < thumbs[i].size(); ++k) d += std::fabs(thumbs[i][k] - thumbs[j][k]);
            d /= static_cast<double>(thumbs[i].size());
            EXPECT_GT(d, 6.0) << kBackgrounds[i] << " and " << kBackgrounds[j] << " look alike";
        }
}

// Cards and boards go over the middle, panels and the logo over the rest: the middle of every
// backdrop is painted quieter than its sides.
TEST(ScenePictures, BackgroundMiddleIsCalmerThanItsSides)
{
    for (const char* name : kBackgrounds) {
        if (std::string(name) == "branding/title.jpg") continue;  // a splash page: nothing is laid on it
        SCOPED_TRACE(name);
        const Picture p = load(name);
        const double middle = busyness(p, 640, 320, 1280, 820);
        const double sides = (busyness(p, 0, 320, 480, 1080) + busyness(p, 1440, 320, 1920, 1080)) / 2;
        EXPECT_LT(middle, sides * 0.85) << "middle " << middle << ", sides " << sides;
    }
}

// The logo builds up: its first frame shows the least, the resting last frame the most.
TEST(ScenePictures, LogosBuildUpToTheirLastFrame)
{
    const Expected logos[] = {{"loadscreen/logo.png", 630, 220, 40}, {"branding/vopapublish/logo.png", 1000, 450, 56}};
    for (const Expected& e : logos) {
        SCOPED_TRACE(e.name);
        const Picture sheet = load(e.name);
        std::vector<int> counts;
        for (int f = 0; f < e.frames; ++f) counts.push_back(opaque_pixels(sheet, e.w, e.h, f));
        const int last = counts.back();
        for (int f = 0; f < e.frames; ++f) {
            EXPECT_LE(counts[0], counts[f]) << "frame " << f;
            EXPECT_LE(counts[f], last) << "frame " << f;
        }
        EXPECT_GT(last, counts[0] * 3 + 2000) << "the finished logo should stand clearly above its first frame";
        // Nothing of the finished logo touches the frame's edge (it would be cut off on screen).
        const Cell c = cell(sheet, e.w, e.h, e.frames - 1);
        for (int x = 0; x < e.w; ++x) {
            EXPECT_LT(sheet.alpha(c.x0 + x, c.y0), 128) << "top edge at x " << x;
            EXPECT_LT(sheet.alpha(c.x0 + x, c.y0 + e.h - 1), 128) << "bottom edge at x " << x;
        }
        for (int y = 0; y < e.h; ++y) {
            EXPECT_LT(sheet.alpha(c.x0, c.y0 + y), 128) << "left edge at y " << y;
            EXPECT_LT(sheet.alpha(c.x0 + e.w - 1, c.y0 + y), 128) << "right edge at y " << y;
        }
    }
}

// The filling is 189 two-pixel columns drawn side by side: every pixel opaque, and neighbouring
// columns meet without a seam (no jump across a frame boundary bigger than inside a frame).
TEST(ScenePictures, LoadFillColumnsJoinIntoOneBand)
{
    const Picture fill = load("loadscreen/loadfill.png");
    ASSERT_EQ(fill.w, 189 * 2);
    ASSERT_EQ(fill.h, 18);
    for (int y = 0; y < fill.h; ++y)
        for (int x = 0; x < fill.w; ++x) ASSERT_EQ(fill.alpha(x, y), 255) << "at " << x << "," << y;
    auto step = [&](int x) {
        double d = 0;
        for (int y = 0; y < fill.h; ++y) d += std::fabs(fill.luma(x + 1, y) - fill.luma(x, y));
        return d / fill.h;
    };
    double inside = 0, worst_seam = 0;
    for (int f = 0; f < 189; ++f) inside = std::max(inside, step(2 * f));
    for (int f = 0; f + 1 < 189; ++f) worst_seam = std::max(worst_seam, step(2 * f + 1));
    EXPECT_LE(worst_seam, inside + 2.0);
    EXPECT_LT(worst_seam, 12.0);
    // A band of light: bright along its middle, and not one flat colour end to end.
    EXPECT_GT(fill.luma(100, 7), fill.luma(100, 17) + 20);
    double lo = 255, hi = 0;
    for (int x = 0; x < fill.w; ++x) {
        lo = std::min(lo, fill.luma(x, 7));
        hi = std::max(hi, fill.luma(x, 7));
    }
    EXPECT_GT(hi - lo, 4.0);
}

// Where the game puts them: the bar centred on its position, fill column i (1..187) at 2 i - 191
// from the middle and 2 px up, the wand centred on the tip. The filling must lie in the bar's
// dark trough, with the rim all round it, and the wand's star must sit on the tip.
TEST(ScenePictures, LoadBarFitsTheFilling)
{
    const Picture bar = load("loadscreen/loadbar.png");
    ASSERT_EQ(bar.w, 420);
    ASSERT_EQ(bar.h, 60);
    const int hx = bar.w / 2, hy = bar.h / 2;
    // Fill column i covers bar pixels [hx - 191 + 2 i - 1, +2) x [hy - 2 - 9, +18).
    const int fx0 = hx - 191 + 2 * 1 - 1, fx1 = hx - 191 + 2 * 187 + 1;
    const int fy0 = hy - 2 - 9, fy1 = hy - 2 + 9;
    const struct {
        int x, y;
        bool trough;
    } probes[] = {
        {fx0, fy0, true},          {fx1 - 1, fy1 - 1, true}, {(fx0 + fx1) / 2, fy0, true},
        {(fx0 + fx1) / 2, fy1 - 1, true}, {(fx0 + fx1) / 2, fy0 - 5, false}, {(fx0 + fx1) / 2, fy1 + 4, false},
        {fx0 - 8, (fy0 + fy1) / 2, false}, {fx1 + 8, (fy0 + fy1) / 2, false},
    };
    for (const auto& p : probes) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        EXPECT_EQ(bar.alpha(p.x, p.y), 255);
        if (p.trough) EXPECT_LT(bar.luma(p.x, p.y), 60) << "the trough is dark";
        else EXPECT_GT(bar.luma(p.x, p.y), 60) << "the gold rim";
    }
    const Picture hand = load("loadscreen/hand.png");
    ASSERT_EQ(hand.w, 60);
    ASSERT_EQ(hand.h, 60);
    EXPECT_EQ(hand.alpha(30, 30), 255);
    EXPECT_GT(hand.luma(30, 30), 180) << "the wand's star is on the tip of the filling";
    EXPECT_LT(hand.alpha(2, 57), 40) << "the lower left stays clear over the filled bar";
}
