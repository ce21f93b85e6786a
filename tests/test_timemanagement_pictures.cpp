// The time-management pictures as the game loads and draws them: every file at its size and
// cut by no edge it must stay clear of; zombies that stand on row 240 under their handle and
// are told apart; treats told apart by shape that carry the colour their sparkles are tinted
// in; wish bubbles light and solid where the treats sit, their tail up at the zombie; a
// target open in the middle; a wall down the middle of its picture; tray places that join;
// light and ground that fade out; an arrow pointing right. Read from this build's baked data
// folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "baked_picture.h"

namespace fs = std::filesystem;

namespace {

constexpr double kPi = 3.14159265358979323846;

std::string board(const std::string& name) { return "timemanagement/" + name + ".png"; }

std::string numbered(const std::string& stem, int i) { return board(stem + std::to_string(i)); }

// The hue (degrees, 0 red, 120 green, 240 blue) of the mean colour of the solid, coloured
// pixels of a window: ink, highlights and cream labels carry no hue and are left out.
double mean_hue(const Picture& p, int x0, int y0, int w, int h) {
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const std::uint8_t* c = p.at(x, y);
            if (!p.solid(x, y) || std::max({c[0], c[1], c[2]}) - std::min({c[0], c[1], c[2]}) < 64) continue;
            r += c[0], g += c[1], b += c[2], ++n;
        }
    if (n == 0) return -1;
    r /= n, g /= n, b /= n;
    const double hi = std::max({r, g, b}), lo = std::min({r, g, b}), d = hi - lo;
    if (d <= 0) return -1;
    double hue = hi == r ? std::fmod((g - b) / d, 6.0) : hi == g ? (b - r) / d + 2 : (r - g) / d + 4;
    hue *= 60;
    return hue < 0 ? hue + 360 : hue;
}

// Degrees from hue a to hue b round the circle.
double hue_apart(double a, double b) {
    const double d = std::fmod(std::abs(a - b), 360.0);
    return std::min(d, 360 - d);
}

constexpr int kTop = 1, kBottom = 2, kLeft = 4, kRight = 8;

// The strongest alpha along the given edges of a window.
int edge_alpha(const Picture& p, int x0, int y0, int w, int h, int edges) {
    int worst = 0;
    for (int i = 0; i < w; ++i) {
        if (edges & kTop) worst = std::max(worst, p.alpha(x0 + i, y0));
        if (edges & kBottom) worst = std::max(worst, p.alpha(x0 + i, y0 + h - 1));
    }
    for (int i = 0; i < h; ++i) {
        if (edges & kLeft) worst = std::max(worst, p.alpha(x0, y0 + i));
        if (edges & kRight) worst = std::max(worst, p.alpha(x0 + w - 1, y0 + i));
    }
    return worst;
}

// Light a pixel adds when drawn with light blending, 0..255.
double light(const Picture& p, int x, int y) {
    const std::uint8_t* q = p.at(x, y);
    return std::max({q[0], q[1], q[2]}) * q[3] / 255.0;
}

constexpr int kTreat = 72;   // one frame of the treats' strip

}   // namespace

// Every picture the board loads, at its size, showing something, and clear of the edges
// where paint would be cut off in a straight line. Only the lane (its left end meets the
// wall) and the tray place (its wood joins the next place above and below) may reach an edge.
TEST(TimeManagementPictures, EveryPictureHasItsSizeAndIsCutByNoEdge) {
    struct Expect {
        std::string file;
        int w, h;
        int may_touch;   // edges the picture may reach
    };
    std::vector<Expect> all;
    for (int i = 1; i <= 5; ++i) all.push_back({numbered("zombie", i), 200, 250, 0});
    for (int n = 1; n <= 6; ++n) all.push_back({numbered("bubble", n), 60 * n + 56, 96, 0});
    all.insert(all.end(), {
                              {board("field"), 240, 70, 0},
                              {board("lane"), 1600, 120, kLeft},
                              {board("items"), 6 * kTreat, kTreat, 0},
                              {board("sourcecell"), 150, 80, 0},
                              {board("sourceglow"), 170, 100, 0},
                              {board("slot"), 90, 72, kTop | kBottom},
                              {board("deletebutton"), 110, 64, 0},
                              {board("firebutton"), 96, 96, 0},
                              {board("target"), 170, 170, 0},
                              {board("line"), 150, 1000, 0},
                              {board("arrow"), 120, 70, 0},
                          });
    for (const Expect& e : all) {
        SCOPED_TRACE(e.file);
        ASSERT_TRUE(fs::exists(fs::path(test_data_dir()) / e.file));
        const Picture p = load(e.file);
        ASSERT_EQ(p.w, e.w);
        ASSERT_EQ(p.h, e.h);
        EXPECT_GT(coverage(p), 0.05 * p.w * p.h);
        EXPECT_LT(edge_alpha(p, 0, 0, p.w, p.h, (kTop | kBottom | kLeft | kRight) & ~e.may_touch), 16);
    }
}

// A zombie is drawn with its handle on (100, 180) and must stand on the lane: its lowest
// solid pixels (boots, a cane) lie on row 240, under the handle, and its head is up near the
// top of the picture. A zombie drawn 10 px too high floats above its shadow; one 20 px off
// to the side walks beside its bubble.
TEST(TimeManagementPictures, ZombiesStandOnRow240UnderTheirHandle) {
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(numbered("zombie", i));
        const Picture p = load(numbered("zombie", i));
        const Box b = box_of(p, 0, 0, p.w, p.h);
        EXPECT_GE(b.y1, 236);
        EXPECT_LE(b.y1, 244);
        EXPECT_LE(b.y0, 45);
        // Where the feet are: the solid pixels of the lowest 8 rows.
        double sum = 0;
        int n = 0;
        for (int y = b.y1 - 7; y <= b.y1; ++y)
            for (int x = 0; x < p.w; ++x)
                if (p.solid(x, y)) sum += x, ++n;
        ASSERT_GT(n, 40);   // two boots, not the tip of a stick
        EXPECT_NEAR(sum / n, 100, 20);
    }
}

// Five zombies, not one in five colours nor one shape five times: every two differ in
// silhouette and in mean colour. A copy scores IoU 1 and ΔE 0, a copy moved by a pixel still
// overlaps by more than 0.95; a recoloured copy keeps its silhouette, and a reshaped one in
// the same clothes stays within a few ΔE. Ours overlap by 0.74 at most (the stout one and the
// old one, both broad in their coats) and differ by ΔE 9.9 or more.
TEST(TimeManagementPictures, TheFiveZombiesAreToldApart) {
    std::vector<Picture> pics;
    for (int i = 1; i <= 5; ++i) pics.push_back(load(numbered("zombie", i)));
    for (std::size_t i = 0; i < pics.size(); ++i)
        for (std::size_t j = i + 1; j < pics.size(); ++j) {
            SCOPED_TRACE("zombie" + std::to_string(i + 1) + " and zombie" + std::to_string(j + 1));
            const auto& a = pics[i];
            const auto& b = pics[j];
            EXPECT_LT(intersection_over_union(silhouette(a, 0, 0, a.w, a.h), silhouette(b, 0, 0, b.w, b.h)), 0.8);
            const auto la = mean_lab(a), lb = mean_lab(b);
            EXPECT_GT(std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]), 8);
        }
}

// The six treats of the strip, each in its 72 px frame: centred (the game draws a frame
// centred on a cell, a plate and a bubble), big enough to read at 0.85 of its size, clear of
// its neighbours, shaped unlike every other treat, and in the colour the game tints its
// sparkles in. Two round treats (an apple and a round jar) overlap by 0.8 and more; ours
// overlap by 0.64 at most (the apple and the squat jar).
TEST(TimeManagementPictures, TreatsDifferInShapeAndCarryTheirColours) {
    struct Treat {
        const char* what;
        double hue;      // degrees
        double within;   // how far the mean hue may stray
    };
    const Treat treats[] = {{"green bottle", 125, 35}, {"golden cheese", 46, 11},  {"red apple", 3, 12},
                            {"purple jam", 300, 30},   {"sky-blue fish", 203, 18}, {"orange carrot", 26, 8}};
    const Picture p = load(board("items"));
    ASSERT_EQ(p.w, 6 * kTreat);
    std::vector<std::vector<bool>> shapes;
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(treats[i].what);
        const int x0 = i * kTreat;
        const Box b = box_of(p, x0, 0, kTreat, kTreat);
        EXPECT_NEAR(b.cx(), kTreat / 2.0, 4);
        EXPECT_NEAR(b.cy(), kTreat / 2.0, 4);
        EXPECT_GE(std::max(b.w(), b.h()), 54);
        EXPECT_LE(std::max(b.w(), b.h()), 66);
        EXPECT_LT(edge_alpha(p, x0, 0, kTreat, kTreat, kTop | kBottom | kLeft | kRight), 16);
        const double hue = mean_hue(p, x0, 0, kTreat, kTreat);
        EXPECT_LE(hue_apart(hue, treats[i].hue), treats[i].within) << "mean hue " << hue;
        shapes.push_back(silhouette(p, x0, 0, kTreat, kTreat));
    }
    for (std::size_t i = 0; i < shapes.size(); ++i)
        for (std::size_t j = i + 1; j < shapes.size(); ++j)
            EXPECT_LT(intersection_over_union(shapes[i], shapes[j]), 0.7)
                << treats[i].what << " and " << treats[j].what;
}

// A wish bubble for n treats holds them at 0.85 of their size, 60 px apart, centred on the
// bubble's middle column and 2 px above its middle row. Where they sit the bubble is solid,
// light and calm, so they read over any ground; its body reaches nearly across the picture,
// so a longer wish gets a longer bubble; and its tail rises from the top middle, up at the
// zombie above.
TEST(TimeManagementPictures, BubblesHoldTheTreatsOnCalmLightParchment) {
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(numbered("bubble", n));
        const Picture p = load(numbered("bubble", n));
        ASSERT_EQ(p.w, 60 * n + 56);
        const double mid_x = p.w / 2.0, mid_y = p.h / 2.0 - 2;
        double sum = 0, sum2 = 0;
        int n_px = 0, see_through = 0;
        for (int y = static_cast<int>(mid_y - 20); y < mid_y + 20; ++y)
            for (int x = static_cast<int>(mid_x - 30 * n + 4); x < mid_x + 30 * n - 4; ++x) {
                const double l = p.luma(x, y);
                sum += l, sum2 += l * l, ++n_px;
                see_through += p.alpha(x, y) < 250;
            }
        const double mean = sum / n_px;
        EXPECT_EQ(see_through, 0);
        EXPECT_GT(mean, 200);
        EXPECT_LT(std::sqrt(std::max(0.0, sum2 / n_px - mean * mean)), 6.0);
        // Across the middle row the body runs from near one side to near the other.
        int left = p.w, right = -1;
        for (int x = 0; x < p.w; ++x)
            if (p.solid(x, static_cast<int>(mid_y))) left = std::min(left, x), right = std::max(right, x);
        EXPECT_LE(left, 8);
        EXPECT_GE(right, p.w - 12);
        // The tail: the topmost solid pixels stand in the top few rows, over the middle.
        const Box b = box_of(p, 0, 0, p.w, p.h);
        EXPECT_LE(b.y0, 5);
        for (int x = 0; x < p.w; ++x)
            if (p.solid(x, b.y0)) {
                EXPECT_NEAR(x, mid_x, 6);
            }
    }
}

// The target lies over a zombie that can be served: open in the middle so the zombie shows,
// a solid golden ring all round.
TEST(TimeManagementPictures, TargetIsAGoldenRingOpenInTheMiddle) {
    const Picture p = load(board("target"));
    const double c = p.w / 2.0;
    int open = 0;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x)
            if (std::hypot(x + 0.5 - c, y + 0.5 - c) < 36) open = std::max(open, p.alpha(x, y));
    EXPECT_LT(open, 8);
    double red = 0, blue = 0;
    for (int k = 0; k < 72; ++k) {
        const double a = k * 2 * kPi / 72;
        const int x = static_cast<int>(c + 61.5 * std::cos(a)), y = static_cast<int>(c + 61.5 * std::sin(a));
        EXPECT_GT(p.alpha(x, y), 220) << "at " << k * 5 << " degrees";
        red += p.at(x, y)[0] / 72.0, blue += p.at(x, y)[2] / 72.0;
    }
    EXPECT_GT(red, blue + 60);   // gold, not grey
}

// The defence line is drawn centred on x 450 down the whole screen: a wall solid down its
// middle column, some 80-110 px wide, with the ground showing on both sides of it.
TEST(TimeManagementPictures, TheWallStandsDownTheMiddleOfItsPicture) {
    const Picture p = load(board("line"));
    int gaps = 0;
    for (int y = 60; y < p.h - 60; ++y) {
        gaps += p.alpha(p.w / 2, y) < 200;
        int x0 = p.w, x1 = -1;
        for (int x = 0; x < p.w; ++x)
            if (p.solid(x, y)) x0 = std::min(x0, x), x1 = std::max(x1, x);
        ASSERT_GE(x1 - x0 + 1, 80) << "row " << y;
        ASSERT_LE(x1 - x0 + 1, 120) << "row " << y;
        ASSERT_NEAR((x0 + x1 + 1) / 2.0, p.w / 2.0, 12) << "row " << y;
    }
    EXPECT_LT(gaps, (p.h - 120) / 50);
    int side = 0;
    for (int y = 0; y < p.h; ++y)
        for (const int x : {0, 1, 2, 3, 4, p.w - 5, p.w - 4, p.w - 3, p.w - 2, p.w - 1})
            side = std::max(side, p.alpha(x, y));
    EXPECT_LT(side, 10);
}

// The tray's places stack every 72 px: each place's wood reaches its top and bottom rows
// across the same columns in the same colours, so the column shows no gap and no step; the
// plate in the middle is light for the treat on it.
TEST(TimeManagementPictures, TrayPlacesJoinIntoOneColumn) {
    const Picture p = load(board("slot"));
    int wood = 0;
    double step = 0;
    for (int x = 0; x < p.w; ++x) {
        EXPECT_EQ(p.solid(x, 0), p.solid(x, p.h - 1)) << "column " << x;
        if (!p.solid(x, 0)) continue;
        ++wood;
        for (int c = 0; c < 3; ++c) step += std::abs(p.at(x, 0)[c] - p.at(x, p.h - 1)[c]) / 3.0;
    }
    EXPECT_GE(wood, 80);
    EXPECT_LT(step / std::max(wood, 1), 10);
    EXPECT_GT(p.luma(p.w / 2, p.h / 2), 180);
}

// What fades out: the lane at its top and bottom and over its last 300 px, the hovered cell's
// glow (drawn with light blending) before its edges, the field round the feet. The lane is
// see-through in its middle so the level shows, but its left end is there where it meets the
// wall.
TEST(TimeManagementPictures, LaneGlowAndFieldFadeOut) {
    const Picture lane = load(board("lane"));
    double middle = 0;
    for (int x = 50; x < 1250; ++x) middle += lane.alpha(x, lane.h / 2) / 255.0;
    middle /= 1200;
    EXPECT_GT(middle, 0.55);
    EXPECT_LT(middle, 0.85);
    double wall_end = 0;
    for (int y = 50; y < 70; ++y) wall_end += lane.alpha(0, y) / 255.0 / 20;
    EXPECT_GT(wall_end, 0.5);
    EXPECT_LT(edge_alpha(lane, 0, 0, lane.w, lane.h, kTop | kBottom | kRight), 8);
    int late = 0;
    for (int y = 0; y < lane.h; ++y) late = std::max(late, lane.alpha(lane.w - 30, y));
    EXPECT_LT(late, 40);

    const Picture glow = load(board("sourceglow"));
    double edge = 0;
    for (int x = 0; x < glow.w; ++x) edge = std::max({edge, light(glow, x, 0), light(glow, x, glow.h - 1)});
    for (int y = 0; y < glow.h; ++y) edge = std::max({edge, light(glow, 0, y), light(glow, glow.w - 1, y)});
    EXPECT_LE(edge, 3);
    EXPECT_GT(light(glow, glow.w / 2, glow.h / 2), 60);
    EXPECT_GT(light(glow, glow.w / 2, glow.h / 2 - 38), light(glow, glow.w / 2, glow.h / 2));   // brightest at the rim

    const Picture field = load(board("field"));
    EXPECT_GT(field.alpha(field.w / 2, field.h / 2), 100);
}

// The tutorial arrow is turned by the game from pointing right: its tip is the rightmost
// point, on its middle row, and its head is taller than its shaft.
TEST(TimeManagementPictures, ArrowPointsRight) {
    const Picture p = load(board("arrow"));
    const Box b = box_of(p, 0, 0, p.w, p.h);
    int tip_y = 0, n = 0;
    for (int y = 0; y < p.h; ++y)
        if (p.solid(b.x1, y)) tip_y += y, ++n;
    ASSERT_GT(n, 0);
    EXPECT_NEAR(static_cast<double>(tip_y) / n, b.cy(), 3);
    const auto height_at = [&](int x) {
        int h = 0;
        for (int y = 0; y < p.h; ++y) h += p.solid(x, y);
        return h;
    };
    EXPECT_GT(height_at(b.x0 + b.w() * 3 / 5), 1.5 * height_at(b.x0 + b.w() / 4));
}
