// The pictures of the story, the outro and the sticker album, read from the baked data folder
// the way the game cuts them.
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

double mean_luma(const Picture& p, int x0, int y0, int x1, int y1)
{
    double sum = 0;
    long n = 0;
    for (int y = y0; y < y1; y += 2)
        for (int x = x0; x < x1; x += 2) {
            sum += p.luma(x, y);
            ++n;
        }
    return sum / static_cast<double>(n);
}

// The share of rows whose colour or alpha jumps between columns x and x + 1: a drawing's edge
// crosses a few rows, a seam between frames painted out of step crosses most of them.
double column_break(const Picture& p, int x)
{
    int broken = 0;
    for (int y = 0; y < p.h; ++y) {
        int step = 0;
        for (int c = 0; c < 4; ++c) step += std::abs(p.at(x, y)[c] - p.at(x + 1, y)[c]);
        broken += step > 48;
    }
    return broken / static_cast<double>(p.h);
}

std::string sticker_name(int slot)
{
    return "sticker/sticker" + std::to_string((slot - 1) / 5 + 1) + "-" + std::to_string((slot - 1) % 5 + 1) + ".png";
}

// The game cuts these by frame size, so the sheets must be exactly this big.
struct Sheet {
    const char* name;
    int sheet_w, sheet_h;
};

const Sheet kSheets[] = {
    {"intro/stbg1.jpg", 1920, 1080},       {"intro/stbg2.jpg", 3842, 1080},
    {"intro/stbg3.jpg", 3842, 1080},       {"intro/stbg4.jpg", 3842, 1080},
    {"intro/stbg5.jpg", 1920, 1080},       {"intro/logo.png", 1000, 380},
    {"outro/bg1.jpg", 1920, 1080},         {"outro/bg2.jpg", 1920, 1080},
    {"sticker/album.png", 1280, 920},      {"sticker/arrow.png", 4 * 205, 54},
    {"sticker/tiler.png", 4 * 242, 54},    {"sticker/hook.png", 90, 90},
    {"sticker/stickercounter.png", 100, 100}, {"sticker/tut.png", 1240, 1000},
    {"sticker/stickereffect.png", 36 * 150, 150},
};

}  // namespace

TEST(StoryPictures, SheetsHaveTheSizesTheGameCuts)
{
    for (const Sheet& s : kSheets) {
        SCOPED_TRACE(s.name);
        const Picture p = load(s.name);
        EXPECT_EQ(p.w, s.sheet_w);
        EXPECT_EQ(p.h, s.sheet_h);
    }
    for (int slot = 1; slot <= 20; ++slot) {
        SCOPED_TRACE(sticker_name(slot));
        const Picture p = load(sticker_name(slot));
        // 160 px apart in the album: a bigger sticker would overlap its neighbour
        EXPECT_EQ(p.w, 140);
        EXPECT_EQ(p.h, 140);
    }
}

// A strip painted frame by frame must run on across every frame boundary.
TEST(StoryPictures, StripsJoinWithoutASeamAtFrameBoundaries)
{
    struct Strip {
        const char* name;
        int frame_w, frames;
    };
    const Strip strips[] = {{"intro/stbg2.jpg", 1921, 2}, {"intro/stbg3.jpg", 1921, 2}, {"intro/stbg4.jpg", 1921, 2},
                            {"sticker/arrow.png", 205, 4}, {"sticker/tiler.png", 242, 4}};
    for (const Strip& s : strips) {
        SCOPED_TRACE(s.name);
        const Picture p = load(s.name);
        ASSERT_EQ(p.w, s.frame_w * s.frames);
        std::vector<double> breaks;
        for (int x = 8; x + 9 < p.w; x += 3) breaks.push_back(column_break(p, x));
        std::sort(breaks.begin(), breaks.end());
        const double usual = breaks[breaks.size() * 95 / 100];
        for (int f = 1; f < s.frames; ++f) {
            const int x = f * s.frame_w - 1;  // the last column of a frame and the first of the next
            EXPECT_LE(column_break(p, x), std::max(2.0 * usual, 0.2)) << "seam before frame " << f;
        }
    }
}

// The game writes light captions over the foot of every plate, and dark text (the rhyme, the
// credits) over the middle of the page and the scroll.
TEST(StoryPictures, TextHasGroundToStandOn)
{
    for (const char* name : {"intro/stbg1.jpg", "intro/stbg2.jpg", "intro/stbg3.jpg", "intro/stbg4.jpg",
                             "intro/stbg5.jpg", "outro/bg1.jpg", "outro/bg2.jpg"}) {
        SCOPED_TRACE(name);
        const Picture p = load(name);
        // captions at 110 and 70 px above the foot, centred, 800 px wide, inside the visible part
        const int cx = std::string(name).find("stbg2") != std::string::npos ||
                               std::string(name).find("stbg3") != std::string::npos ||
                               std::string(name).find("stbg4") != std::string::npos
                           ? 1900
                           : 960;
        EXPECT_LT(mean_luma(p, cx - 400, p.h - 140, cx + 400, p.h - 40), 100.0);
    }
    for (const char* name : {"intro/stbg5.jpg", "outro/bg1.jpg"}) {
        SCOPED_TRACE(name);
        const Picture p = load(name);
        // nine lines from 280 px above the middle to 120 below, 700 px wide
        const double light = mean_luma(p, 960 - 340, 540 - 300, 960 + 340, 540 + 140);
        EXPECT_GT(light, 180.0);
        for (int y = 540 - 300; y < 540 + 140; y += 20)
            for (int x = 960 - 340; x < 960 + 340; x += 20) ASSERT_GT(p.luma(x, y), 120.0) << x << "," << y;
    }
}

TEST(StoryPictures, StickersAreDieCutAndDistinct)
{
    std::vector<Picture> all;
    for (int slot = 1; slot <= 20; ++slot) {
        SCOPED_TRACE(sticker_name(slot));
        Picture p = load(sticker_name(slot));
        ASSERT_EQ(p.w, 140);
        for (int k = 0; k < 4; ++k) {
            const int x0 = (k % 2) ? p.w - 8 : 0, y0 = (k / 2) ? p.h - 8 : 0;
            for (int y = y0; y < y0 + 8; ++y)
                for (int x = x0; x < x0 + 8; ++x) ASSERT_EQ(p.alpha(x, y), 0) << "corner " << k << " at " << x << "," << y;
        }
        EXPECT_EQ(p.alpha(70, 70), 255);
        // a white paper border: near-white opaque pixels next to clear ones
        int border = 0;
        for (int y = 1; y + 1 < p.h; ++y)
            for (int x = 1; x + 1 < p.w; ++x)
                if (p.alpha(x, y) == 255 && p.luma(x, y) > 225 &&
                    (p.alpha(x - 3 > 0 ? x - 3 : 0, y) < 255 || p.alpha(std::min(x + 3, p.w - 1), y) < 255))
                    ++border;
        EXPECT_GT(border, 60) << "no white die-cut edge";
        all.push_back(std::move(p));
    }
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            double diff = 0;
            for (std::size_t k = 0; k < all[i].px.size(); ++k) diff += std::abs(all[i].px[k] - all[j].px[k]);
            EXPECT_GT(diff / static_cast<double>(all[i].px.size()), 4.0)
                << sticker_name(static_cast<int>(i) + 1) << " looks like " << sticker_name(static_cast<int>(j) + 1);
        }
}

// Pictures laid over other art: clear around, solid where they show, soft in between.
TEST(StoryPictures, OverlaysHaveClearCornersAndSoftEdges)
{
    for (const char* name : {"intro/logo.png", "sticker/hook.png", "sticker/stickercounter.png", "sticker/album.png",
                             "sticker/tut.png"}) {
        SCOPED_TRACE(name);
        const Picture p = load(name);
        EXPECT_EQ(p.alpha(0, 0), 0);
        EXPECT_EQ(p.alpha(p.w - 1, p.h - 1), 0);
        EXPECT_EQ(p.alpha(p.w - 1, 0), 0);
        long solid = 0, soft = 0;
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x) {
                const int a = p.alpha(x, y);
                solid += a == 255;
                soft += a > 0 && a < 255;
            }
        const double n = static_cast<double>(p.w) * p.h;
        EXPECT_GT(solid / n, 0.08);
        EXPECT_GT(soft, 0);
    }
    // the title's letters are gold: the middle of the word is warm and bright
    const Picture logo = load("intro/logo.png");
    long gold = 0;
    for (int y = 100; y < 240; ++y)
        for (int x = 60; x < 940; ++x) {
            const std::uint8_t* q = logo.at(x, y);
            gold += q[3] == 255 && q[0] > 180 && q[0] > q[2] + 60;
        }
    EXPECT_GT(gold, 20000);
}

// The landing shine starts and ends unseen, shows in between, and stays within twice-size reach
// of the sticker it is drawn over.
TEST(StoryPictures, StickerShineFadesInAndOut)
{
    const Picture p = load("sticker/stickereffect.png");
    ASSERT_EQ(p.w, 36 * 150);
    auto light = [&](int frame) {
        long sum = 0;
        for (int y = 0; y < 150; ++y)
            for (int x = 0; x < 150; ++x) sum += p.alpha(frame * 150 + x, y);
        return sum;
    };
    EXPECT_LT(light(0), 200);
    EXPECT_LT(light(35), 200);
    EXPECT_GT(light(17), 20 * light(0) + 20000);
    for (int f = 0; f < 36; ++f)
        for (int x = 0; x < 150; ++x) {
            ASSERT_EQ(p.alpha(f * 150 + x, 0), 0) << "frame " << f;
            ASSERT_EQ(p.alpha(f * 150 + x, 149), 0) << "frame " << f;
        }
}
