// The fairy pictures of the match-3 boards as the game loads and draws them: every file at
// its size and clear of its edges, five fairies that are told apart, speech bubbles whose
// middle (where the portrait and the pieces sit) is calm and lets the board show through
// while the rim stays solid, tails that point down-left, and light pictures that fade to
// nothing at their edges. Read from this build's baked data folder.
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

std::string fairies(const std::string& name) { return "match3fairies/" + name + ".png"; }

std::vector<std::string> avatars() {
    std::vector<std::string> v;
    for (int i = 1; i <= 5; ++i) v.push_back(fairies("avatar" + std::to_string(i)));
    return v;
}

// The strongest alpha along the picture's border.
int border_alpha(const Picture& p) {
    int worst = 0;
    for (int i = 0; i < p.w; ++i) worst = std::max({worst, p.alpha(i, 0), p.alpha(i, p.h - 1)});
    for (int i = 0; i < p.h; ++i) worst = std::max({worst, p.alpha(0, i), p.alpha(p.w - 1, i)});
    return worst;
}

// Luminance of a pixel laid over the dark ground of a board (luma 60).
double over_board(const Picture& p, int x, int y) {
    const double a = p.alpha(x, y) / 255.0;
    return a * p.luma(x, y) + (1 - a) * 60;
}

// The bubbles: where the portrait or the piece sits (its middle) and the calm disc round it.
struct Bubble {
    std::string file;
    int w, h;
    double cx, cy;   // middle of the round body
    double calm_r;   // radius of the disc that must stay calm
    double body_r;   // how far the body reaches at least, in every direction
    bool tail;
};

const Bubble kBubbles[] = {
    // A 96 px portrait in the middle; its face and shoulders cover a disc of about 40 px.
    {fairies("orderbubble1"), 150, 150, 75, 75, 40, 52, true},
    {fairies("orderbubble2"), 170, 150, 85, 75, 40, 52, true},
    {fairies("orderbubble3"), 190, 160, 95, 80, 40, 54, true},
    // A piece scaled to 48 px, its object about 38 px across.
    {fairies("pofbubble"), 64, 64, 31, 31, 17, 23, false},
};

}   // namespace

TEST(FairyPictures, EveryPictureHasItsSizeAndStaysClearOfItsEdges) {
    struct Expect {
        std::string file;
        int w, h;
    };
    std::vector<Expect> all;
    for (const std::string& f : avatars()) all.push_back({f, 96, 96});
    for (const Bubble& b : kBubbles) all.push_back({b.file, b.w, b.h});
    all.push_back({fairies("pofbubbleglow"), 96, 96});
    all.push_back({fairies("zombieflare"), 192, 192});
    for (const Expect& e : all) {
        SCOPED_TRACE(e.file);
        ASSERT_TRUE(fs::exists(fs::path(test_data_dir()) / e.file));
        const Picture p = load(e.file);
        EXPECT_EQ(p.w, e.w);
        EXPECT_EQ(p.h, e.h);
        EXPECT_GT(coverage(p), 0.1 * p.w * p.h);
        // Paint that reaches the border is cut off there in a straight line.
        EXPECT_LT(border_alpha(p), 24);
    }
}

// A portrait is drawn centred on its bubble: it fills its box (to read at 60 px) and sits
// in its middle.
TEST(FairyPictures, PortraitsFillTheMiddleOfTheirBox) {
    for (const std::string& f : avatars()) {
        SCOPED_TRACE(f);
        const Picture p = load(f);
        int x0 = p.w, y0 = p.h, x1 = -1, y1 = -1;
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x)
                if (p.alpha(x, y) > 128)
                    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        EXPECT_NEAR((x0 + x1 + 1) / 2.0, p.w / 2.0, 4);
        EXPECT_NEAR((y0 + y1 + 1) / 2.0, p.h / 2.0, 5);
        EXPECT_GE(std::min(x1 - x0, y1 - y0) + 1, 72);
    }
}

// Five fairies, not one in five colours nor one shape five times: every two differ both in
// silhouette (hair, hat, wings) and in mean colour. A copy scores IoU 1 and ΔE 0, and a copy
// moved by a pixel still overlaps by more than 0.95; a recoloured copy keeps its silhouette,
// and a reshaped one in the same colours stays within a few ΔE (shading alone). Our most alike
// pairs overlap by about 0.84 (the two with big spread wings) and differ by ΔE 11 or more.
TEST(FairyPictures, TheFiveFairiesAreToldApart) {
    std::vector<Picture> pics;
    for (const std::string& f : avatars()) pics.push_back(load(f));
    for (std::size_t i = 0; i < pics.size(); ++i)
        for (std::size_t j = i + 1; j < pics.size(); ++j) {
            SCOPED_TRACE("avatar" + std::to_string(i + 1) + " and avatar" + std::to_string(j + 1));
            EXPECT_LT(intersection_over_union(silhouette(pics[i]), silhouette(pics[j])), 0.9);
            const auto a = mean_lab(pics[i]), b = mean_lab(pics[j]);
            EXPECT_GT(std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]), 8);
        }
}

// Where the portrait or the piece sits, a bubble is an even, see-through mist: over the
// board its brightness varies by a standard deviation under 4 (a rim, a glint or a streak of
// grain there measures well above; ours stay under 2.5), and it covers more than half and
// less than nine tenths, so the board shows faintly and the picture on it still reads.
// Round the middle the rim is solid and inked all the way round.
TEST(FairyPictures, BubblesAreCalmSeeThroughInTheMiddleAndInkedAtTheRim) {
    for (const Bubble& b : kBubbles) {
        SCOPED_TRACE(b.file);
        const Picture p = load(b.file);
        double sum = 0, sum2 = 0, alpha = 0;
        int n = 0;
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x) {
                if (std::hypot(x + 0.5 - b.cx, y + 0.5 - b.cy) > b.calm_r) continue;
                const double l = over_board(p, x, y);
                sum += l, sum2 += l * l, alpha += p.alpha(x, y) / 255.0, ++n;
            }
        ASSERT_GT(n, 0);
        const double mean = sum / n;
        EXPECT_LT(std::sqrt(std::max(0.0, sum2 / n - mean * mean)), 4.0);
        EXPECT_GT(alpha / n, 0.5);
        EXPECT_LT(alpha / n, 0.9);
        // Out along 24 rays from the middle: each meets the body for at least body_r and
        // crosses solid ink on its way out.
        for (int k = 0; k < 24; ++k) {
            const double a = k * 2 * kPi / 24;
            double solid_to = 0, darkest = 255;
            for (double r = 0;; r += 0.5) {
                const int x = static_cast<int>(b.cx + r * std::cos(a)), y = static_cast<int>(b.cy + r * std::sin(a));
                if (x < 0 || y < 0 || x >= p.w || y >= p.h) break;
                if (p.alpha(x, y) > 230) darkest = std::min(darkest, p.luma(x, y));
                if (p.alpha(x, y) > 128) solid_to = r;
            }
            EXPECT_GE(solid_to, b.body_r) << "ray " << k;
            EXPECT_LT(darkest, 90) << "ray " << k;
        }
    }
}

// The tail of a speech bubble points down-left, towards the cell below the fairy's left:
// the solid pixel farthest from the body's middle lies that way.
TEST(FairyPictures, SpeechBubbleTailsPointDownLeft) {
    for (const Bubble& b : kBubbles) {
        if (!b.tail) continue;
        SCOPED_TRACE(b.file);
        const Picture p = load(b.file);
        double far = 0, fx = 0, fy = 0;
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x) {
                const double dx = x + 0.5 - b.cx, dy = y + 0.5 - b.cy;
                if (p.alpha(x, y) > 128 && std::hypot(dx, dy) > far) far = std::hypot(dx, dy), fx = dx, fy = dy;
            }
        const double deg = std::atan2(fy, fx) * 180 / kPi;   // screen y down: 135 is down-left
        EXPECT_GT(deg, 110);
        EXPECT_LT(deg, 160);
    }
}

// The flare is drawn with light blending and the glow behind a bubble: whatever they keep at
// their edge shows on the board as a square. Their border adds no light. Seen ring by ring
// (the light averaged round each circle about the middle), the flare is brightest in its
// heart and the glow just round the small bubble's rim (radius 26), where the bubble does not
// hide it.
TEST(FairyPictures, LightPicturesFadeToNothingAtTheirEdges) {
    struct Case {
        std::string file;
        int peak_r0, peak_r1;   // where the brightest ring may lie, px from the middle
        double min_peak;        // and how bright it is on average, 0..255
    };
    const Case cases[] = {{fairies("zombieflare"), 0, 8, 200}, {fairies("pofbubbleglow"), 22, 33, 150}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const Picture p = load(c.file);
        const auto light = [&](int x, int y) {
            const std::uint8_t* q = p.at(x, y);
            return std::max({q[0], q[1], q[2]}) * q[3] / 255.0;
        };
        double edge = 0;
        std::vector<double> ring(static_cast<std::size_t>(p.w), 0.0), count(ring.size(), 0.0);
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x) {
                const auto r = static_cast<std::size_t>(std::hypot(x + 0.5 - p.w / 2.0, y + 0.5 - p.h / 2.0));
                ring[r] += light(x, y), count[r] += 1;
                if (x == 0 || y == 0 || x == p.w - 1 || y == p.h - 1) edge = std::max(edge, light(x, y));
            }
        for (std::size_t r = 0; r < ring.size(); ++r) ring[r] /= std::max(count[r], 1.0);
        const auto peak = std::max_element(ring.begin(), ring.end());
        const int peak_r = static_cast<int>(peak - ring.begin());
        EXPECT_LE(edge, 3);
        EXPECT_GE(*peak, c.min_peak);
        EXPECT_GE(peak_r, c.peak_r0);
        EXPECT_LE(peak_r, c.peak_r1);
    }
}
