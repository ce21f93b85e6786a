// The tile puzzle's pictures as the game cuts and draws them: every file at its size; the
// pages opaque, and cut into their tiles every tile told apart from every other in any of its
// four turns and from itself turned, so the page can be put together by eye; the frame laid
// over a tile solid along its rim, light at the top and left, dark at the bottom and right,
// and clear over the tile's middle; the lifted tile's shadow darkest in the middle and clear
// at the corners; the backgrounds darker and calmer where the board lies and calm where the
// buttons go. Read from this build's baked data folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "baked_picture.h"

namespace fs = std::filesystem;

namespace {

struct Page {
    std::string file;
    int cols;   // tiles a side
};

const Page kPages[] = {{"tilepuzzle/1/tiles.png", 4}, {"tilepuzzle/2/tiles.png", 5}, {"tilepuzzle/3/tiles.png", 6}};
const int kTileSizes[] = {228, 182, 152};

// A tile as the eye takes it in at a glance: the mean colour of each cell of a square grid
// (cells of 13 to 19 px, fine grain and single stars averaged away), in a fixed turn.
using Glance = std::vector<std::array<double, 3>>;

int cells_across(int tile) {
    for (int g = 8; g <= 16; ++g)
        if (tile % g == 0) return g;
    return 8;
}

// The glance at the tile (tx, ty) of a page cut into tiles of `side`, turned by `quarter`
// quarter turns clockwise. The cells divide the tile exactly, so turning the grid of cells is
// turning the picture.
Glance glance(const Picture& p, int tx, int ty, int side, int quarter) {
    const int g = cells_across(side), c = side / g;
    Glance raw(static_cast<std::size_t>(g) * g);
    for (int cy = 0; cy < g; ++cy)
        for (int cx = 0; cx < g; ++cx) {
            std::array<double, 3> sum{};
            for (int y = 0; y < c; ++y)
                for (int x = 0; x < c; ++x) {
                    const std::uint8_t* q = p.at(tx * side + cx * c + x, ty * side + cy * c + y);
                    for (int k = 0; k < 3; ++k) sum[k] += q[k];
                }
            for (double& v : sum) v /= c * c;
            raw[static_cast<std::size_t>(cy) * g + cx] = sum;
        }
    Glance out(raw.size());
    for (int y = 0; y < g; ++y)
        for (int x = 0; x < g; ++x) {
            int sx = x, sy = y;   // where the cell at (x, y) of the turned tile comes from
            for (int q = 0; q < quarter; ++q) {
                const int nx = sy, ny = g - 1 - sx;
                sx = nx, sy = ny;
            }
            out[static_cast<std::size_t>(y) * g + x] = raw[static_cast<std::size_t>(sy) * g + sx];
        }
    return out;
}

// Mean difference of two glances, in levels of 0..255 per channel.
double apart(const Glance& a, const Glance& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (int k = 0; k < 3; ++k) sum += std::abs(a[i][k] - b[i][k]);
    return sum / (3.0 * a.size());
}

double luma_of(const std::uint8_t* q) { return 0.299 * q[0] + 0.587 * q[1] + 0.114 * q[2]; }

// Mean luma of the pixels of a box, weighted by their alpha.
double mean_luma(const Picture& p, int x0, int y0, int x1, int y1) {
    double sum = 0, weight = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const double a = p.alpha(x, y) / 255.0;
            sum += luma_of(p.at(x, y)) * a;
            weight += a;
        }
    return weight > 0 ? sum / weight : 0;
}

// How busy a box of a picture is: the mean step in luma from a pixel to its right and lower
// neighbours.
double busyness(const Picture& p, int x0, int y0, int x1, int y1) {
    double sum = 0;
    int n = 0;
    for (int y = y0; y < y1 - 1; ++y)
        for (int x = x0; x < x1 - 1; ++x) {
            const double l = luma_of(p.at(x, y));
            sum += std::abs(luma_of(p.at(x + 1, y)) - l) + std::abs(luma_of(p.at(x, y + 1)) - l);
            n += 2;
        }
    return n ? sum / n : 0;
}

}   // namespace

TEST(TilePuzzlePictures, EveryPictureHasItsSize) {
    struct Expect {
        std::string file;
        int w, h;
    };
    std::vector<Expect> all{{"tilepuzzle/1/tiles.png", 912, 912},
                            {"tilepuzzle/2/tiles.png", 910, 910},
                            {"tilepuzzle/3/tiles.png", 912, 912}};
    for (int n : kTileSizes) {
        all.push_back({"tilepuzzle/frame" + std::to_string(n) + ".png", n, n});
        all.push_back({"tilepuzzle/shadow" + std::to_string(n) + ".png", n + 40, n + 40});
    }
    for (int i = 1; i <= 3; ++i) all.push_back({"tilepuzzle/" + std::to_string(i) + "/bg.jpg", 1920, 1080});
    for (const Expect& e : all) {
        SCOPED_TRACE(e.file);
        ASSERT_TRUE(fs::exists(fs::path(test_data_dir()) / e.file));
        const Picture p = load(e.file);
        EXPECT_EQ(p.w, e.w);
        EXPECT_EQ(p.h, e.h);
    }
}

// The player sees the tiles shuffled and turned and must tell where each goes and which way
// up. A glance at a tile (its cells' mean colours) must differ from the glance at every other
// tile in each of its four turns, and from its own glance turned a quarter, a half and three
// quarters. A patch of moss beside another of moss, or plain wood grain turned, differs by 5 to
// 9 levels; our tiles differ by 15 and more, so a page with stretches of plain sky or ground
// that two tiles share fails here.
TEST(TilePuzzlePictures, EveryTileIsToldApartAndShowsWhichWayIsUp) {
    constexpr double kApart = 12;
    for (const Page& pg : kPages) {
        SCOPED_TRACE(pg.file);
        const Picture p = load(pg.file);
        ASSERT_EQ(p.w, p.h);
        ASSERT_EQ(p.w % pg.cols, 0);
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x) ASSERT_EQ(p.alpha(x, y), 255) << "see-through at " << x << "," << y;
        const int side = p.w / pg.cols, n = pg.cols * pg.cols;
        std::vector<std::array<Glance, 4>> turns(static_cast<std::size_t>(n));
        for (int t = 0; t < n; ++t)
            for (int q = 0; q < 4; ++q)
                turns[static_cast<std::size_t>(t)][q] = glance(p, t % pg.cols, t / pg.cols, side, q);
        for (int a = 0; a < n; ++a) {
            const auto& ta = turns[static_cast<std::size_t>(a)];
            for (int q = 1; q < 4; ++q)
                EXPECT_GT(apart(ta[0], ta[q]), kApart)
                    << "tile " << a + 1 << " looks the same turned " << 90 * q << " degrees";
            for (int b = a + 1; b < n; ++b)
                for (int q = 0; q < 4; ++q)
                    EXPECT_GT(apart(ta[0], turns[static_cast<std::size_t>(b)][q]), kApart)
                        << "tiles " << a + 1 << " and " << b + 1 << " (turned " << 90 * q << " degrees) look alike";
        }
    }
}

// The frame is drawn over every tile, centred on it: solid all along its rim, a bevel no wider
// than 8 % of the tile that is light at the top and left and dark at the bottom and right (lit
// from the upper left like everything else), and nothing at all over the rest of the tile.
TEST(TilePuzzlePictures, FramesAreABevelledRimRoundAClearMiddle) {
    for (int n : kTileSizes) {
        SCOPED_TRACE(n);
        const Picture p = load("tilepuzzle/frame" + std::to_string(n) + ".png");
        ASSERT_EQ(p.w, n);
        const int rim = static_cast<int>(std::floor(n * 0.08));
        int worst_edge = 255, worst_middle = 0;
        for (int i = 0; i < n; ++i)
            for (int k : {0, 1})
                worst_edge =
                    std::min({worst_edge, p.alpha(i, k), p.alpha(i, n - 1 - k), p.alpha(k, i), p.alpha(n - 1 - k, i)});
        for (int y = rim; y < n - rim; ++y)
            for (int x = rim; x < n - rim; ++x) worst_middle = std::max(worst_middle, p.alpha(x, y));
        EXPECT_GT(worst_edge, 200);
        EXPECT_EQ(worst_middle, 0);
        // The bevel's bands, between the ink line and the clear middle.
        const int b = std::max(3, rim / 2);
        const double top = mean_luma(p, b, 2, n - b, b), bottom = mean_luma(p, b, n - b, n - b, n - 2);
        const double left = mean_luma(p, 2, b, b, n - b), right = mean_luma(p, n - b, b, n - 2, n - b);
        EXPECT_GT(top, bottom + 80);
        EXPECT_GT(left, right + 80);
    }
}

// The shadow under a lifted tile: black, half covering where the tile's middle is, never more
// anywhere, fading out so its corners are clear.
TEST(TilePuzzlePictures, ShadowsAreDarkestInTheMiddleAndClearAtTheCorners) {
    for (int n : kTileSizes) {
        SCOPED_TRACE(n);
        const Picture p = load("tilepuzzle/shadow" + std::to_string(n) + ".png");
        const int s = p.w, mid = s / 2;
        EXPECT_NEAR(p.alpha(mid, mid), 128, 26);
        int most = 0, brightest = 0;
        for (int y = 0; y < s; ++y)
            for (int x = 0; x < s; ++x) {
                most = std::max(most, p.alpha(x, y));
                if (p.alpha(x, y) > 0) brightest = std::max(brightest, static_cast<int>(luma_of(p.at(x, y))));
            }
        EXPECT_EQ(most, p.alpha(mid, mid));
        EXPECT_LT(brightest, 16);
        for (int cy : {0, s - 6})
            for (int cx : {0, s - 6})
                for (int y = cy; y < cy + 6; ++y)
                    for (int x = cx; x < cx + 6; ++x) EXPECT_LT(p.alpha(x, y), 8) << x << "," << y;
        // Fading out: the edge's middle is paler than the tile's middle.
        EXPECT_LT(p.alpha(mid, 2), p.alpha(mid, mid) / 2);
        EXPECT_LT(p.alpha(2, mid), p.alpha(mid, mid) / 2);
    }
}

// Around the board: where the board lies (912 px square in the middle) the surface is darker
// and calmer than at the sides, where the things of the place are; the bottom right, where
// the two buttons sit, is calmer than the sides too.
TEST(TilePuzzlePictures, BackgroundsAreCalmUnderTheBoardAndTheButtons) {
    for (int i = 1; i <= 3; ++i) {
        const std::string file = "tilepuzzle/" + std::to_string(i) + "/bg.jpg";
        SCOPED_TRACE(file);
        const Picture p = load(file);
        ASSERT_EQ(p.w, 1920);
        ASSERT_EQ(p.h, 1080);
        const double board = mean_luma(p, 504, 84, 1416, 996);
        EXPECT_LT(board, mean_luma(p, 0, 0, 504, 1080));
        EXPECT_LT(board, mean_luma(p, 1416, 0, 1920, 1080));
        const double sides = (busyness(p, 0, 0, 504, 1080) + busyness(p, 1416, 0, 1920, 1080)) / 2;
        EXPECT_LT(busyness(p, 504, 84, 1416, 996), sides * 0.8);
        EXPECT_LT(busyness(p, 1600, 850, 1840, 1050), sides * 0.9);
    }
}
