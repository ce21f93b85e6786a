// The match-3 pictures as the game loads and draws them: every file at its size, items
// centred on their handle, pieces that are told apart by shape and by colour also without
// red-green vision, bombs and collectibles that do not look like pieces, light pictures that
// add nothing at their edges, cells that join into one board, arrows that point their way,
// chains that lie corner to corner, and a blast that lands on its bomb. Read from this
// build's baked data folder.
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

std::string m3(const std::string& name) { return "match3/" + name + ".png"; }

std::vector<std::string> numbered(const std::string& stem, int n) {
    std::vector<std::string> v;
    for (int i = 1; i <= n; ++i) v.push_back(m3(stem + std::to_string(i)));
    return v;
}

const std::vector<std::string> kPieces = numbered("piece", 6);
const std::vector<std::string> kBombs = {m3("bomb4"), m3("bomb5"), m3("bombcascade")};
const std::vector<std::string> kCollectibles = numbered("collect", 4);
const std::vector<std::string> kBlocks = {m3("stone"), m3("wood")};

// Everything the board loads, with its size (the blast is a sheet of 8 x 8 frames).
struct Expect {
    std::string file;
    int w, h;
};

std::vector<Expect> every_picture() {
    std::vector<Expect> v;
    for (const auto* group : {&kPieces, &kBombs, &kCollectibles, &kBlocks})
        for (const std::string& f : *group) v.push_back({f, 80, 80});
    for (const char* n : {"cell", "sand", "sand2", "crust", "oil", "lava", "lavaglow"}) v.push_back({m3(n), 72, 72});
    for (const char* n : {"cellshadow", "cellglow"}) v.push_back({m3(n), 96, 96});
    for (const char* n : {"chain1", "chain2"}) v.push_back({m3(n), 80, 80});
    for (const std::string& f : numbered("arrow", 8)) v.push_back({f, 64, 64});
    v.push_back({m3("bombexplosion"), 128 * 8, 128 * 8});
    return v;
}

// The strongest alpha along the picture's border.
int border_alpha(const Picture& p) {
    int worst = 0;
    for (int i = 0; i < p.w; ++i) worst = std::max({worst, p.alpha(i, 0), p.alpha(i, p.h - 1)});
    for (int i = 0; i < p.h; ++i) worst = std::max({worst, p.alpha(0, i), p.alpha(p.w - 1, i)});
    return worst;
}

// ---------------------------------------------------------------------------
// Colour as people see it: sRGB to linear light, the colour-vision simulation of Machado,
// Oliveira and Fernandes (2009) at full severity (it works on linear RGB), and CIE Lab to
// measure differences (ΔE 1976: about 2.3 is just noticeable, 10 and more is plainly a
// different colour).

using Mat = std::array<std::array<double, 3>, 3>;
using Vec = std::array<double, 3>;

struct Vision {
    const char* name;
    Mat m;
};

const Vision kVisions[] = {
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
};

double to_linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

Vec seen(const Vision& v, Vec lin) {
    Vec out{};
    for (int i = 0; i < 3; ++i)
        out[i] = std::clamp(v.m[i][0] * lin[0] + v.m[i][1] * lin[1] + v.m[i][2] * lin[2], 0.0, 1.0);
    return out;
}

Vec lab(Vec lin) {
    const double X = (0.4124 * lin[0] + 0.3576 * lin[1] + 0.1805 * lin[2]) / 0.95047;
    const double Y = 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2];
    const double Z = (0.0193 * lin[0] + 0.1192 * lin[1] + 0.9505 * lin[2]) / 1.08883;
    const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * f(Y) - 16, 500 * (f(X) - f(Y)), 200 * (f(Y) - f(Z))};
}

double delta_e(Vec a, Vec b) { return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]); }

Vec linear_of(std::uint32_t hex) {
    return {to_linear(((hex >> 16) & 255) / 255.0), to_linear(((hex >> 8) & 255) / 255.0),
            to_linear((hex & 255) / 255.0)};
}

// A picture's colour as one seeing with `v` takes it in at a glance: the mean, in linear
// light, of what its solid pixels look like, in Lab.
Vec mean_colour(const Picture& p, const Vision& v) {
    Vec sum{};
    int n = 0;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            if (p.alpha(x, y) <= 128) continue;
            const std::uint8_t* c = p.at(x, y);
            const Vec s = seen(v, {to_linear(c[0] / 255.0), to_linear(c[1] / 255.0), to_linear(c[2] / 255.0)});
            for (int i = 0; i < 3; ++i) sum[i] += s[i];
            ++n;
        }
    for (double& c : sum) c /= std::max(n, 1);
    return lab(sum);
}

}   // namespace

TEST(Match3Pictures, EveryPictureHasItsSizeAndShowsSomething) {
    for (const Expect& e : every_picture()) {
        SCOPED_TRACE(e.file);
        ASSERT_TRUE(fs::exists(fs::path(test_data_dir()) / e.file));
        const Picture p = load(e.file);
        EXPECT_EQ(p.w, e.w);
        EXPECT_EQ(p.h, e.h);
        EXPECT_GT(coverage(p), 0.02 * p.w * p.h);
    }
}

// Pictures are drawn centred on their cell: an item off its middle sits off its cell. The
// pieces are 62-66 px across, the other items of the same weight.
TEST(Match3Pictures, ItemsSitInTheMiddleOfTheirBox) {
    struct Case {
        const std::vector<std::string>* files;
        int min_size, max_size;
    };
    const Case cases[] = {{&kPieces, 58, 68}, {&kBombs, 52, 72}, {&kCollectibles, 52, 72}, {&kBlocks, 58, 70}};
    for (const Case& c : cases)
        for (const std::string& file : *c.files) {
            SCOPED_TRACE(file);
            const Picture p = load(file);
            const Box b = box_of(p);
            EXPECT_NEAR(b.cx(), p.w / 2.0, 3.0);
            EXPECT_NEAR(b.cy(), p.h / 2.0, 3.0);
            EXPECT_GE(std::max(b.w(), b.h()), c.min_size);
            EXPECT_LE(std::max(b.w(), b.h()), c.max_size);
        }
}

// Paint that reaches the edge of its box is cut off there in a straight line. Only the cell
// and the lava, which tile the board, fill their square.
TEST(Match3Pictures, NothingIsCutByTheEdgeOfItsBox) {
    for (const Expect& e : every_picture()) {
        if (e.file == m3("cell") || e.file == m3("lava") || e.file == m3("bombexplosion"))
            continue;   // the blast: below
        SCOPED_TRACE(e.file);
        EXPECT_LT(border_alpha(load(e.file)), 24);
    }
}

// Told apart without colour: no two pieces share a silhouette, and no bomb or collectible
// passes for a piece or for another of its kind. Two different round things of one size
// overlap with an IoU above 0.9; the pieces' own shapes stay well under 0.8.
TEST(Match3Pictures, SilhouettesDiffer) {
    struct Group {
        const char* what;
        const std::vector<std::string>* a;
        const std::vector<std::string>* b;   // the same as `a`: every pair of `a` once
    };
    const Group groups[] = {
        {"pieces", &kPieces, &kPieces},
        {"bombs", &kBombs, &kBombs},
        {"bombs and pieces", &kBombs, &kPieces},
        {"collectibles", &kCollectibles, &kCollectibles},
        {"collectibles and pieces", &kCollectibles, &kPieces},
    };
    for (const Group& g : groups) {
        SCOPED_TRACE(g.what);
        for (std::size_t i = 0; i < g.a->size(); ++i)
            for (std::size_t j = g.a == g.b ? i + 1 : 0; j < g.b->size(); ++j) {
                const double iou = intersection_over_union(silhouette(load((*g.a)[i])), silhouette(load((*g.b)[j])));
                EXPECT_LT(iou, 0.8) << (*g.a)[i] << " and " << (*g.b)[j];
            }
    }
}

// The simulation itself, on colours whose fate is known: the palette's suit red and a
// green that look nothing alike to normal sight (ΔE over 80) become one colour to a
// deuteranope or a protanope (ΔE under 1). Getting the matrices or the linear light wrong
// breaks this.
TEST(Match3Pictures, ColourBlindSimulationConfusesRedAndGreen) {
    const Vision& normal = kVisions[0];
    const struct {
        const Vision& v;
        std::uint32_t red, green;
    } pairs[] = {{kVisions[1], 0xB3261E, 0x275121}, {kVisions[2], 0xB3261E, 0x2D7B00}};
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.v.name);
        const Vec r = linear_of(p.red), g = linear_of(p.green);
        EXPECT_GT(delta_e(lab(seen(normal, r)), lab(seen(normal, g))), 80);
        EXPECT_LT(delta_e(lab(seen(p.v, r)), lab(seen(p.v, g))), 1);
    }
}

// Told apart by colour too, also without red-green vision: under each simulation every two
// pieces differ in mean colour by more than ΔE 20. A pair painted in one hue and
// lightness (the failure) measures below 5 from shading alone, and a red and a green of one
// lightness fall to about 1 (the test above); hues that are plainly apart at a glance start
// at about 20.
TEST(Match3Pictures, PiecesDifferInColourAlsoWithoutRedGreen) {
    std::vector<Picture> pieces;
    for (const std::string& f : kPieces) pieces.push_back(load(f));
    for (const Vision& v : kVisions) {
        SCOPED_TRACE(v.name);
        std::vector<Vec> mean;
        for (const Picture& p : pieces) mean.push_back(mean_colour(p, v));
        for (std::size_t i = 0; i < mean.size(); ++i)
            for (std::size_t j = i + 1; j < mean.size(); ++j)
                EXPECT_GT(delta_e(mean[i], mean[j]), 20) << kPieces[i] << " and " << kPieces[j];
    }
}

// The glows are drawn with light blending: whatever colour they have at their edge is added
// to the board as a visible square. Their border must be black, their middle bright.
TEST(Match3Pictures, GlowsAreDarkAtTheirEdgesAndBrightInside) {
    struct Case {
        std::string file;
        double min_peak;   // brightest light added, 0..255
    };
    const Case cases[] = {{m3("cellglow"), 200}, {m3("lavaglow"), 150}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const Picture p = load(c.file);
        // Light added = colour x alpha.
        const auto light = [&](int x, int y) {
            const std::uint8_t* q = p.at(x, y);
            return std::max({q[0], q[1], q[2]}) * q[3] / 255.0;
        };
        double edge = 0, peak = 0;
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x) {
                peak = std::max(peak, light(x, y));
                if (x == 0 || y == 0 || x == p.w - 1 || y == p.h - 1) edge = std::max(edge, light(x, y));
            }
        EXPECT_LE(edge, 3);
        EXPECT_GE(peak, c.min_peak);
    }
}

// Cells 72 px apart join into one board: the edge rows and columns of a cell are solid
// enough that no seam of background shows between neighbours; the cell itself lets the
// scene show through a little. Lava is drawn instead of the cell and is solid.
TEST(Match3Pictures, CellsJoinWithoutGaps) {
    struct Case {
        std::string file;
        int min_edge_alpha;
        double min_mean, max_mean;   // alpha of the whole cell, 0..1
    };
    const Case cases[] = {{m3("cell"), 210, 0.78, 0.95}, {m3("lava"), 255, 1.0, 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const Picture p = load(c.file);
        int weakest = 255;
        double sum = 0;
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x) {
                sum += p.alpha(x, y);
                if (x == 0 || y == 0 || x == p.w - 1 || y == p.h - 1) weakest = std::min(weakest, p.alpha(x, y));
            }
        EXPECT_GE(weakest, c.min_edge_alpha);
        const double mean = sum / (255.0 * p.w * p.h);
        EXPECT_GE(mean, c.min_mean);
        EXPECT_LE(mean, c.max_mean);
    }
}

// Arrow n points as the game means it: 1 right, 2 left, 3 down, 4 up, 5 down-right, 6
// up-right, 7 up-left, 8 down-left. Arrow 1 has its broad head on the right; each other
// arrow is arrow 1 turned to its direction, and matches no other turn as well.
TEST(Match3Pictures, HintArrowsPointTheirWay) {
    const Picture right = load(m3("arrow1"));
    const double c = right.w / 2.0;
    // Arrow 1's head (wide) is right of the middle and its shaft (narrow) left of it.
    const auto height_at = [&](int x) {
        int h = 0;
        for (int y = 0; y < right.h; ++y) h += right.alpha(x, y) > 128;
        return h;
    };
    EXPECT_GE(height_at(static_cast<int>(c) + 4), 24);
    EXPECT_LE(height_at(static_cast<int>(c) - 12), 18);

    // The silhouette of arrow 1 turned by `deg` degrees (clockwise on screen) about the
    // middle.
    const auto turned = [&](double deg) {
        const double a = deg * 3.14159265358979 / 180, ca = std::cos(a), sa = std::sin(a);
        std::vector<bool> s(static_cast<std::size_t>(right.w) * right.h);
        for (int y = 0; y < right.h; ++y)
            for (int x = 0; x < right.w; ++x) {
                const double dx = x + 0.5 - c, dy = y + 0.5 - c;
                const int sx = static_cast<int>(std::floor(c + ca * dx + sa * dy));
                const int sy = static_cast<int>(std::floor(c - sa * dx + ca * dy));
                s[static_cast<std::size_t>(y) * right.w + x] =
                    sx >= 0 && sy >= 0 && sx < right.w && sy < right.h && right.alpha(sx, sy) > 128;
            }
        return s;
    };
    const double degrees[8] = {0, 180, 90, -90, 45, -45, -135, 135};
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE("arrow" + std::to_string(n));
        const std::vector<bool> s = silhouette(load(m3("arrow" + std::to_string(n))));
        int best = 0;
        double best_iou = -1;
        for (int k = 0; k < 8; ++k) {
            const double iou = intersection_over_union(s, turned(degrees[k]));
            if (iou > best_iou) best_iou = iou, best = k;
        }
        EXPECT_EQ(best + 1, n);
        EXPECT_GT(best_iou, 0.85);
    }
}

// A chain lies corner to corner over its piece, chain 1 along one diagonal and chain 2
// along the other (a piece with both shows a cross), reaching both ends, and covers little
// of the piece.
TEST(Match3Pictures, ChainsLieCornerToCorner) {
    struct Case {
        std::string file;
        int slope;   // +1: top left to bottom right, -1: bottom left to top right
    };
    const Case cases[] = {{m3("chain1"), 1}, {m3("chain2"), -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const Picture p = load(c.file);
        const double m = p.w / 2.0;
        int solid = 0, on_line = 0, first_end = 0, far_end = 0;
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x) {
                if (p.alpha(x, y) <= 128) continue;
                ++solid;
                const double u = x + 0.5 - m, v = (y + 0.5 - m) * c.slope;   // along the diagonal: u == v
                on_line += std::abs(u - v) < 20;
                first_end += u + v < -50;
                far_end += u + v > 50;
            }
        EXPECT_GT(on_line, solid * 0.95);
        EXPECT_GT(first_end, 20);
        EXPECT_GT(far_end, 20);
        EXPECT_LT(solid, p.w * p.h * 0.3);
    }
}

// The game draws the blast at twice its size with the frame's middle 70 px left of and 25 px
// below the bomb, so the blast's own middle must sit at (+35, -12.5) from the frame's middle.
// It stays inside its frames, changes every frame and is gone by the last.
TEST(Match3Pictures, BlastLandsOnItsBombAndFadesOut) {
    const Picture sheet = load(m3("bombexplosion"));
    constexpr int kFrame = 128, kCols = 8, kFrames = 64;
    const auto alpha = [&](int f, int x, int y) {
        return sheet.alpha((f % kCols) * kFrame + x, (f / kCols) * kFrame + y);
    };
    std::vector<double> total(kFrames);
    double wx = 0, wy = 0, wsum = 0;
    int worst_edge = 0;
    for (int f = 0; f < kFrames; ++f)
        for (int y = 0; y < kFrame; ++y)
            for (int x = 0; x < kFrame; ++x) {
                const int a = alpha(f, x, y);
                total[static_cast<std::size_t>(f)] += a;
                if (f < 16) wx += a * (x + 0.5), wy += a * (y + 0.5), wsum += a;
                if (x == 0 || y == 0 || x == kFrame - 1 || y == kFrame - 1) worst_edge = std::max(worst_edge, a);
            }
    ASSERT_GT(wsum, 0);
    // The fireball (the first quarter) centred on the bomb.
    EXPECT_NEAR(wx / wsum, kFrame / 2.0 + 35, 2.5);
    EXPECT_NEAR(wy / wsum, kFrame / 2.0 - 12.5, 2.5);
    EXPECT_LT(worst_edge, 24);
    const double peak = *std::max_element(total.begin(), total.end());
    EXPECT_GT(total[0], 0.1 * peak);   // it starts with a bang, not from nothing
    EXPECT_LT(total[kFrames - 1], 0.02 * peak);
    for (int f = 0; f + 1 < kFrames; ++f) EXPECT_NE(total[f], total[f + 1]) << "frames " << f << " and " << f + 1;
}
