// The effect pictures as the game loads and draws them: every file at its size and
// frame count, strips that really animate, tinted pictures that carry no colour of
// their own, and obstacle fragments that put their obstacle back together. Read
// from this build's baked data folder.
#include "image.h"
#include "obstacle_art.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A baked sheet read back, with its frames (laid out in one row) addressable.
class Sheet {
public:
    explicit Sheet(const std::string& name, int frames = 1)
        : surface_(bake::load_picture(fs::path(test_data_dir()) / name)), frames_(frames)
    {
    }
    int w() const { return cairo_image_surface_get_width(surface_.get()); }
    int h() const { return cairo_image_surface_get_height(surface_.get()); }
    int frame_w() const { return w() / frames_; }

    // Premultiplied ARGB of pixel (x, y) of frame f.
    std::uint32_t at(int f, int x, int y) const
    {
        const auto* row = cairo_image_surface_get_data(surface_.get()) +
                          static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface_.get());
        return reinterpret_cast<const std::uint32_t*>(row)[f * frame_w() + x];
    }

    // Sum of alpha over frame f (0..255 a pixel).
    double alpha_sum(int f) const
    {
        double s = 0;
        for (int y = 0; y < h(); ++y)
            for (int x = 0; x < frame_w(); ++x) s += at(f, x, y) >> 24;
        return s;
    }

    // Mean absolute difference of all channels between frames a and b, per pixel.
    double difference(int a, int b) const
    {
        double s = 0;
        for (int y = 0; y < h(); ++y)
            for (int x = 0; x < frame_w(); ++x) {
                const std::uint32_t p = at(a, x, y), q = at(b, x, y);
                for (int sh = 0; sh < 32; sh += 8)
                    s += std::abs(static_cast<int>((p >> sh) & 255) - static_cast<int>((q >> sh) & 255));
            }
        return s / (static_cast<double>(frame_w()) * h());
    }

private:
    bake::Surface surface_;
    int frames_;
};

struct Expect {
    std::string file;
    int w, h, frames;
};

// Everything the effects load, as the game names it.
std::vector<Expect> effect_pictures()
{
    std::vector<Expect> v;
    for (int i = 1; i <= 9; ++i) {
        const std::string n = std::to_string(i);
        v.push_back({"effects/glb" + n + ".png", 128, 128, 1});
        v.push_back({"effects/glo" + n + ".png", 128, 128, 1});
        v.push_back({"effects/star" + n + ".png", 64, 64, 1});
        v.push_back({"effects/konfetti" + n + ".png", 32, 32, 1});
        v.push_back({"effects/dirt" + n + ".png", 32, 32, 1});
    }
    const Expect singles[] = {
        {"effects/star.png", 64, 64, 1},         {"effects/glower2.png", 128, 128, 1},
        {"effects/glower3.png", 256, 256, 1},    {"effects/glowstar.png", 128, 128, 1},
        {"effects/glowworm.png", 128, 128, 1},   {"effects/sparkle.png", 96, 96, 1},
        {"effects/smoke1.png", 512, 256, 1},     {"effects/smoke2.png", 512, 256, 1},
        {"effects/pointsstar.png", 96, 96, 1},   {"effects/lampon.png", 160, 160, 1},
        {"effects/ice.png", 48, 48, 1},          {"effects/ravenglow.png", 256, 256, 1},
        {"effects/coin.png", 100, 100, 1},       {"effects/oilsplat.png", 64, 64, 1},
        {"solitaire/extracardglow.png", 232, 296, 1}, {"effects/extracardglow.png", 232, 296, 1},
        {"solitaire/antiice.png", 256, 256, 1},  {"solitaire/anticlouds.png", 256, 256, 1},
        {"solitaire/antistone.png", 256, 256, 1},
    };
    v.insert(v.end(), std::begin(singles), std::end(singles));
    return v;
}

// The strips; `once` marks those that play once (they must fade out at the end),
// the others loop.
struct Strip {
    std::string file;
    int w, h, frames;
    bool once;
};

const std::array<Strip, 12> kStrips = {{
    {"effects/smoke.png", 64, 64, 64, true},
    {"effects/laser-center.png", 128, 128, 9, false},
    {"effects/laser.png", 128, 128, 11, false},
    {"effects/pofhit.png", 90, 90, 32, true},
    {"effects/bosskill.png", 150, 150, 36, true},
    {"effects/poftrace.png", 64, 64, 32, true},
    {"effects/shotgun_effekt.png", 256, 256, 4, true},
    {"effects/rocketstart.png", 256, 256, 32, true},
    {"effects/rocketexpl.png", 256, 256, 32, true},
    {"effects/colorsmasher.png", 128, 128, 24, true},
    {"effects/colorsmasher-master.png", 128, 128, 32, true},
    {"effects/cardblow.png", 256, 256, 32, true},
}};

}  // namespace

TEST(EffectPictures, EveryPictureHasItsSizeAndIsNotEmpty)
{
    std::vector<Expect> all = effect_pictures();
    for (const Strip& s : kStrips) all.push_back({s.file, s.w, s.h, s.frames});
    for (const Expect& e : all) {
        SCOPED_TRACE(e.file);
        ASSERT_TRUE(fs::exists(fs::path(test_data_dir()) / e.file));
        const Sheet sheet(e.file, e.frames);
        // Every sheet of ours fits in one row.
        EXPECT_EQ(sheet.w(), e.w * e.frames);
        EXPECT_EQ(sheet.h(), e.h);
        double total = 0;
        for (int f = 0; f < e.frames; ++f) total += sheet.alpha_sum(f);
        // At least the equivalent of 2 % of one frame fully covered.
        EXPECT_GT(total, 0.02 * 255 * e.w * e.h);
    }
}

// Nothing is cut off by the edge of its box: an effect must fade out before the
// border or the player sees a straight edge.
TEST(EffectPictures, NothingTouchesTheEdgeOfItsFrame)
{
    std::vector<Expect> all = effect_pictures();
    for (const Strip& s : kStrips) all.push_back({s.file, s.w, s.h, s.frames});
    for (const Expect& e : all) {
        // Debris is small and solid, drawn to its box; the bolt runs through its
        // cell from edge to edge so that the bolts of a row join up.
        if (e.file.find("konfetti") != std::string::npos || e.file.find("dirt") != std::string::npos ||
            e.file == "effects/laser.png")
            continue;
        SCOPED_TRACE(e.file);
        const Sheet sheet(e.file, e.frames);
        int worst = 0;
        for (int f = 0; f < e.frames; ++f)
            for (int i = 0; i < e.w; ++i) {
                worst = std::max<int>({worst, static_cast<int>(sheet.at(f, i, 0) >> 24),
                                       static_cast<int>(sheet.at(f, i, e.h - 1) >> 24)});
                if (i < e.h)
                    worst = std::max<int>({worst, static_cast<int>(sheet.at(f, 0, i) >> 24),
                                           static_cast<int>(sheet.at(f, e.w - 1, i) >> 24)});
            }
        EXPECT_LT(worst, 24);
    }
}

TEST(EffectPictures, StripsChangeEveryFrameAndOneShotsFadeOut)
{
    for (const Strip& s : kStrips) {
        SCOPED_TRACE(s.file);
        const Sheet sheet(s.file, s.frames);
        for (int f = 0; f + 1 < s.frames; ++f) EXPECT_GT(sheet.difference(f, f + 1), 0.01) << "frames " << f << ", " << f + 1;
        EXPECT_GT(sheet.difference(0, s.frames - 1), 1.0);
        if (!s.once) continue;
        double peak = 0;
        for (int f = 0; f < s.frames; ++f) peak = std::max(peak, sheet.alpha_sum(f));
        EXPECT_LT(sheet.alpha_sum(s.frames - 1), 0.35 * peak);
    }
}

// The hit flash and the trail puff are tinted by colour number and glow 7 by item
// type: a colour of their own would spoil the tint.
TEST(EffectPictures, TintedPicturesAreNeutral)
{
    const Expect tinted[] = {
        {"effects/pofhit.png", 90, 90, 32}, {"effects/poftrace.png", 64, 64, 32}, {"effects/glb7.png", 128, 128, 1}};
    for (const Expect& e : tinted) {
        SCOPED_TRACE(e.file);
        const Sheet sheet(e.file, e.frames);
        int worst = 0;
        for (int f = 0; f < e.frames; ++f)
            for (int y = 0; y < e.h; ++y)
                for (int x = 0; x < e.w; ++x) {
                    const std::uint32_t p = sheet.at(f, x, y);
                    const int a = static_cast<int>(p >> 24);
                    if (a < 16) continue;
                    const int r = static_cast<int>((p >> 16) & 255) * 255 / a;
                    const int g = static_cast<int>((p >> 8) & 255) * 255 / a;
                    const int b = static_cast<int>(p & 255) * 255 / a;
                    worst = std::max(worst, std::max({r, g, b}) - std::min({r, g, b}));
                }
        EXPECT_LE(worst, 6);
    }
}

// The nine colours are nine: no two glows of the series look alike.
TEST(EffectPictures, TheNineGlowColoursDiffer)
{
    for (const char* stem : {"effects/glb", "effects/glo", "effects/star"}) {
        std::vector<std::array<double, 3>> mean;
        for (int i = 1; i <= 9; ++i) {
            const Sheet s(std::string(stem) + std::to_string(i) + ".png");
            std::array<double, 3> m{};
            double wsum = 0;
            for (int y = 0; y < s.h(); ++y)
                for (int x = 0; x < s.w(); ++x) {
                    const std::uint32_t p = s.at(0, x, y);
                    m[0] += (p >> 16) & 255;
                    m[1] += (p >> 8) & 255;
                    m[2] += p & 255;
                    wsum += p >> 24;
                }
            for (double& c : m) c /= wsum;  // straight colour, weighted by coverage
            mean.push_back(m);
        }
        for (int i = 0; i < 9; ++i)
            for (int j = i + 1; j < 9; ++j) {
                const double d = std::abs(mean[i][0] - mean[j][0]) + std::abs(mean[i][1] - mean[j][1]) +
                                 std::abs(mean[i][2] - mean[j][2]);
                EXPECT_GT(d, 0.08) << stem << i + 1 << " and " << stem << j + 1;
            }
    }
}

// ---------------------------------------------------------------------------
// Fragments.

namespace {

using bake::obstacle::Set;

struct Anchor {
    int dx, dy;
};

// Where the game puts each fragment: its centre's offset from the card's centre.
struct Series {
    Set set;
    std::string stem;
    int first;
    std::vector<Anchor> anchors;
};

const std::vector<Series>& series()
{
    static const std::vector<Series> s = {
        {Set::ice,
         "solitaire/icepart",
         1,
         {{40, -74}, {-7, -88}, {-47, -62}, {23, -37}, {41, 21}, {-31, 19}, {-32, 67}, {28, 81}}},
        {Set::clouds, "solitaire/cloudpart", 1, {{47, 87}, {-6, -67}, {-10, 74}, {-4, -17}, {37, 28}, {33, -37}}},
        {Set::stone, "solitaire/stonepart", 1, {{0, 84}, {52, 19}, {1, 27}, {-41, 32}, {39, 56}, {10, 65}, {-50, 60}}},
        {Set::stone_top, "solitaire/stonepart", 8, {{34, -52}, {-39, -25}, {1, -67}, {-39, -64}, {1, -90}}},
        {Set::card, "effects/cardpart", 1, {{-30, -46}, {32, -50}, {-32, 52}, {30, 46}}},
    };
    return s;
}

// The pieces laid back where the game lays them (centred on their anchors), on the
// canvas of the whole drawing: per pixel the sum of their alphas, the largest and
// the second largest.
struct Reassembly {
    std::vector<int> sum, first, second;
    std::vector<double> share;  // of the whole's alpha, per piece
};

Reassembly reassemble(const std::vector<const Series*>& parts, bool& ok)
{
    using bake::obstacle::kCanvasH;
    using bake::obstacle::kCanvasW;
    Reassembly r;
    r.sum.assign(kCanvasW * kCanvasH, 0);
    r.first.assign(kCanvasW * kCanvasH, 0);
    r.second.assign(kCanvasW * kCanvasH, 0);
    ok = true;
    for (const Series* s : parts)
        for (std::size_t i = 0; i < s->anchors.size(); ++i) {
            const std::string file = s->stem + std::to_string(s->first + static_cast<int>(i)) + ".png";
            SCOPED_TRACE(file);
            if (!fs::exists(fs::path(test_data_dir()) / file)) {
                ADD_FAILURE() << "missing";
                ok = false;
                continue;
            }
            const Sheet piece(file);
            // Drawn centred: the middle of an even-sized picture is its anchor.
            EXPECT_EQ(piece.w() % 2, 0);
            EXPECT_EQ(piece.h() % 2, 0);
            const int x0 = kCanvasW / 2 + s->anchors[i].dx - piece.w() / 2;
            const int y0 = kCanvasH / 2 + s->anchors[i].dy - piece.h() / 2;
            double total = 0;
            for (int y = 0; y < piece.h(); ++y)
                for (int x = 0; x < piece.w(); ++x) {
                    const int a = static_cast<int>(piece.at(0, x, y) >> 24);
                    if (a == 0) continue;
                    const int cx = x0 + x, cy = y0 + y;
                    if (cx < 0 || cy < 0 || cx >= kCanvasW || cy >= kCanvasH) {
                        ADD_FAILURE() << "paint outside the obstacle's canvas at " << x << ", " << y;
                        ok = false;
                        return r;
                    }
                    const std::size_t k = static_cast<std::size_t>(cy) * kCanvasW + cx;
                    r.sum[k] += a;
                    if (a > r.first[k]) r.second[k] = r.first[k], r.first[k] = a;
                    else r.second[k] = std::max(r.second[k], a);
                    total += a;
                }
            r.share.push_back(total);
        }
    return r;
}

}  // namespace

TEST(EffectPictures, FragmentsPutTheirObstacleBackTogether)
{
    using bake::obstacle::kCanvasH;
    using bake::obstacle::kCanvasW;
    const auto& all = series();
    struct Case {
        const char* name;
        std::vector<const Series*> parts;
        void (*whole)(cairo_t*);
    };
    const Case cases[] = {
        {"ice", {&all[0]}, bake::obstacle::draw_ice},
        {"clouds", {&all[1]}, bake::obstacle::draw_clouds},
        {"stone", {&all[2]}, bake::obstacle::draw_stone},
        {"upper stone", {&all[3]}, bake::obstacle::draw_stone_top},
        {"double stone", {&all[2], &all[3]}, bake::obstacle::draw_double_stone},
        {"card", {&all[4]}, bake::obstacle::draw_card_blank},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool ok = true;
        const Reassembly r = reassemble(c.parts, ok);
        ASSERT_TRUE(ok);

        bake::Surface whole = bake::make_surface(kCanvasW, kCanvasH);
        {
            bake::Cairo cr = bake::make_cairo(whole.get());
            cairo_translate(cr.get(), kCanvasW / 2.0, kCanvasH / 2.0);
            c.whole(cr.get());
        }
        cairo_surface_flush(whole.get());
        const auto* data = cairo_image_surface_get_data(whole.get());
        const int stride = cairo_image_surface_get_stride(whole.get());

        double whole_total = 0;
        int covered = 0, mismatched = 0, overlapping = 0, worst = 0;
        for (int y = 0; y < kCanvasH; ++y)
            for (int x = 0; x < kCanvasW; ++x) {
                const std::size_t k = static_cast<std::size_t>(y) * kCanvasW + x;
                const int a = static_cast<int>(reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] >> 24);
                whole_total += a;
                if (a > 0) ++covered;
                const int diff = std::abs(r.sum[k] - a);
                worst = std::max(worst, diff);
                if (diff > 8) ++mismatched;
                if (r.second[k] > 64) ++overlapping;  // two pieces both solid here
            }
        ASSERT_GT(covered, 1000);
        // Together the pieces give back the whole, pixel by pixel.
        EXPECT_EQ(mismatched, 0) << "worst difference " << worst;
        // Pieces meet along their cuts, they do not lie on each other.
        EXPECT_LT(overlapping, covered / 50);
        // And each is a real piece, not a crumb.
        for (double s : r.share) EXPECT_GT(s, whole_total * 0.03);
    }
}
