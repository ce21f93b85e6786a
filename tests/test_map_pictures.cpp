// The adventure map's pictures and its level points, read from the baked data folder the way
// the map screen uses them: the map in four 1920-px frames, the dots and bubbles centred on the
// points, the tower centred on (2810, 0), the task scroll centred on its panel position.
#include "image.h"
#include "map_road.h"
#include "map_scenery.h"
#include "test_util.h"
#include "baked_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct MapPoint {
    int x = 0, y = 0, kind = 0;
};

// The point file as the game reads it: 300 lines, three a point.
std::vector<std::string> point_lines()
{
    std::ifstream in(fs::path(test_data_dir()) / "map/mappoints.txt", std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::vector<MapPoint> points()
{
    const std::vector<std::string> lines = point_lines();
    std::vector<MapPoint> pts;
    for (std::size_t i = 0; i + 2 < lines.size(); i += 3)
        pts.push_back({std::stoi(lines[i]), std::stoi(lines[i + 1]), std::stoi(lines[i + 2])});
    return pts;
}

double distance_to(const std::vector<bake::Pt>& line, double x, double y)
{
    double best = 1e9;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const double dx = line[i].x - line[i - 1].x, dy = line[i].y - line[i - 1].y;
        const double len2 = dx * dx + dy * dy;
        const double t = len2 > 0 ? std::clamp(((x - line[i - 1].x) * dx + (y - line[i - 1].y) * dy) / len2, 0.0, 1.0) : 0.0;
        best = std::min(best, std::hypot(x - line[i - 1].x - dx * t, y - line[i - 1].y - dy * t));
    }
    return best;
}

class MapPictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (test_data_dir().empty() || !fs::exists(fs::path(test_data_dir()) / "map/map.jpg"))
            GTEST_SKIP() << "no baked data folder";
    }
};

}  // namespace

// Every picture the map screen loads, at the size its place on the screen was drawn for.
TEST_F(MapPictures, SizesAndFrames)
{
    struct Case {
        const char* name;
        int frame_w, frame_h, frames;
    };
    const Case cases[] = {
        {"map/map.jpg", 1920, 1080, 4},
        {"map/tower.png", 260, 1240, 1},
        {"map/m1.png", 84, 84, 1},
        {"map/m2.png", 84, 84, 1},
        {"map/m3.png", 84, 84, 1},
        {"map/m4.png", 84, 84, 1},
        {"map/m5.png", 84, 84, 1},
        {"map/m6.png", 84, 84, 1},
        {"map/m7.png", 84, 84, 1},
        {"map/mapdot.png", 28, 28, 1},
        {"map/mapdotempty.png", 16, 16, 1},
        {"map/mapstar.png", 48, 48, 1},
        {"map/bubble.png", 84, 84, 1},
        {"map/scroll.png", 540, 560, 1},
        {"map/lineout.png", 10, 15, 40},
        {"map/maparrow.png", 64, 80, 1},
        {"map/mappreview.png", 320, 220, 1},
        {"map/storyshadow.png", 400, 300, 1},
        {"map/level.png", 286, 90, 1},
        {"game/star1.png", 64, 64, 1},
        {"game/star2.png", 64, 64, 1},
        {"game/star3.png", 64, 64, 1},
        {"game/star4.png", 64, 64, 1},
        {"textadventure/popup.png", 900, 600, 1},
        {"effects/map-level-implosion.png", 128, 128, 56},
    };
    for (const Case& c : cases) {
        const Picture p = load(c.name);
        EXPECT_EQ(p.w, c.frame_w * c.frames) << c.name;  // one row of frames
        EXPECT_EQ(p.h, c.frame_h) << c.name;
    }
}

// The four frames of the map join without a seam: the step across each frame edge is no
// bigger than the usual step between neighbouring columns.
TEST_F(MapPictures, MapJoinsAcrossFrames)
{
    const Picture map = load("map/map.jpg");
    auto column_step = [&](int x) {
        double sum = 0;
        for (int y = 0; y < map.h; ++y)
            for (int c = 0; c < 3; ++c) sum += std::abs(map.at(x, y)[c] - map.at(x - 1, y)[c]);
        return sum / (map.h * 3);
    };
    for (int edge : {1920, 3840, 5760}) {
        std::vector<double> around;
        for (int x = edge - 40; x < edge + 40; ++x)
            if (x != edge) around.push_back(column_step(x));
        std::sort(around.begin(), around.end());
        const double usual = around[around.size() / 2];
        EXPECT_LT(column_step(edge), usual * 2 + 1.5) << "seam at x " << edge;
    }
}

// The dots are round medallions centred in their pictures with a dark quiet middle, so the
// cream digits the game draws over them read; the corners stay clear.
TEST_F(MapPictures, DotsLeaveRoomForTheNumber)
{
    for (int k = 1; k <= 7; ++k) {
        const std::string name = "map/m" + std::to_string(k) + ".png";
        const Picture p = load(name);
        EXPECT_EQ(p.alpha(0, 0), 0) << name;
        EXPECT_EQ(p.alpha(p.w - 1, p.h - 1), 0) << name;
        // The three digits of level 100 span about 61 x 24 px around the middle.
        double luma = 0;
        int n = 0;
        for (int y = p.h / 2 - 10; y <= p.h / 2 + 10; ++y)
            for (int x = p.w / 2 - 16; x <= p.w / 2 + 16; ++x) {
                EXPECT_EQ(p.alpha(x, y), 255) << name << " at " << x << "," << y;
                luma += p.luma(x, y);
                ++n;
            }
        EXPECT_LT(luma / n, 130) << name << ": too light under the cream digits";
    }
}

// The task scroll is centred on its panel position: the nine lines (text from 200 px above the
// middle, 44 px apart, centred, up to 380 px wide) and their 400-px strike all lie on parchment.
TEST_F(MapPictures, ScrollHoldsNineLines)
{
    const Picture p = load("map/scroll.png");
    const int cx = p.w / 2, cy = p.h / 2;
    for (int k = 1; k <= 9; ++k) {
        const int top = cy - 200 + 44 * (k - 1);
        for (int y = top; y < top + 30; y += 3)
            for (int x = cx - 200; x <= cx + 200; x += 8) {
                ASSERT_EQ(p.alpha(x, y), 255) << "line " << k << " at " << x << "," << y;
                ASSERT_GT(p.luma(x, y), 150) << "line " << k << " at " << x << "," << y;  // dark brown text reads
            }
    }
}

// The opening burst moves: its frames differ, it is brightest in the middle of its run, and
// its last frame has faded to almost nothing.
TEST_F(MapPictures, ImplosionAnimates)
{
    const Picture p = load("effects/map-level-implosion.png");
    auto light = [&](int frame) {
        double sum = 0;
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) sum += p.alpha(frame * 128 + x, y) * p.luma(frame * 128 + x, y) / 255.0;
        return sum;
    };
    const double first = light(0), middle = light(36), last = light(55);
    EXPECT_GT(first, 0);
    EXPECT_GT(middle, first);
    EXPECT_LT(last, middle * 0.2);
}

// The point file: exactly 300 lines of plain integers, 100 points on the road, one dot kind
// per level type, spaced so that dots do not overlap and no segment falls in the range the
// path-dot table leaves undefined (50 to below 70 px).
TEST_F(MapPictures, PointFile)
{
    const std::vector<std::string> lines = point_lines();
    ASSERT_EQ(lines.size(), 300u);
    for (const std::string& l : lines) {
        ASSERT_FALSE(l.empty());
        ASSERT_EQ(l.find_first_not_of("-0123456789"), std::string::npos) << "'" << l << "'";
    }
    const std::vector<MapPoint> pts = points();
    ASSERT_EQ(pts.size(), 100u);
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const MapPoint& p = pts[i];
        EXPECT_GE(p.x, 150) << "point " << i + 1;
        EXPECT_LE(p.x, bake::map::kMapW - 150) << "point " << i + 1;
        EXPECT_GE(p.y, 120) << "point " << i + 1;
        EXPECT_LE(p.y, 1000) << "point " << i + 1;
        EXPECT_TRUE(p.kind >= 1 && p.kind <= 7 && p.kind != 5) << "point " << i + 1 << " kind " << p.kind;
        for (std::size_t j = i + 1; j < pts.size(); ++j)
            EXPECT_GE(std::hypot(pts[j].x - p.x, pts[j].y - p.y), 55) << "points " << i + 1 << " and " << j + 1;
        if (i > 0) {
            const double seg = std::hypot(p.x - pts[i - 1].x, p.y - pts[i - 1].y);
            EXPECT_FALSE(seg >= 50 && seg < 70) << "segment to point " << i + 1 << " is " << seg;
        }
    }
}

// The points lie on the road the map paints: the file agrees with the road table of the
// baker, every point is on the curve, and the map shows packed earth under each one.
TEST_F(MapPictures, PointsSitOnTheRoad)
{
    const std::vector<MapPoint> pts = points();
    ASSERT_EQ(pts.size(), 100u);
    const std::vector<bake::Pt> expected = bake::map::level_points();
    const std::vector<bake::Pt> road = bake::map::road_line();
    const Picture map = load("map/map.jpg");
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const MapPoint& p = pts[i];
        EXPECT_LE(std::abs(p.x - expected[i].x) + std::abs(p.y - expected[i].y), 2)
            << "point " << i + 1 << ": the file is older than the road (run tools/mapgen/points.py)";
        EXPECT_LT(distance_to(road, p.x, p.y), 2.0) << "point " << i + 1;
        double r = 0, g = 0, b = 0;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) {
                const std::uint8_t* c = map.at(p.x + dx, p.y + dy);
                r += c[0];
                g += c[1];
                b += c[2];
            }
        r /= 49, g /= 49, b /= 49;
        // Earth: warm (red over green over blue) and lighter than the dusk grass around.
        EXPECT_GT(r, g + 5) << "point " << i + 1 << " rgb " << r << "," << g << "," << b;
        EXPECT_GT(g, b + 5) << "point " << i + 1 << " rgb " << r << "," << g << "," << b;
    }
}

// The beacon tower is drawn over the points (centred on map x 2810, y 0): no point's dot may
// lie under its stonework.
TEST_F(MapPictures, TowerLeavesThePointsClear)
{
    const Picture tower = load("map/tower.png");
    for (const MapPoint& p : points()) {
        for (int dy = -34; dy <= 34; dy += 2)
            for (int dx = -34; dx <= 34; dx += 2) {
                const int tx = p.x + dx - static_cast<int>(bake::map::kTowerX) + tower.w / 2;
                const int ty = p.y + dy + tower.h / 2;
                if (tx < 0 || ty < 0 || tx >= tower.w || ty >= tower.h) continue;
                ASSERT_LT(tower.alpha(tx, ty), 40) << "a dot at " << p.x << "," << p.y << " lies under the tower";
            }
    }
}

// The map's props are laid out so that none stands in another: whatever is offered, no two
// taken boxes meet (heather may lie in heather, nothing else may touch), nothing enters a
// blocked box, every refused prop really had something in its way, and the props come back
// in painting order, by the y of their foot.
TEST(MapScenery, TakenPropsNeverOverlap)
{
    using bake::map::Box;
    using bake::map::Layout;
    using bake::map::Prop;
    using bake::map::PropKind;
    struct Case {
        const char* name;
        int offers;
        double max_w, max_h, gap;
        bool heather;
    };
    const Case cases[] = {
        {"a few big houses", 60, 220, 160, 4, false},
        {"a crowd of small trees", 500, 50, 110, 4, false},
        {"boxes may touch", 300, 90, 90, 0, false},
        {"heather among trees and houses", 600, 70, 70, 4, true},
    };
    const Box blocked{450, 200, 600, 420};
    for (const Case& c : cases) {
        Layout lay(c.gap);
        lay.block(blocked);
        std::uint32_t s = 2463534242u;
        auto rnd = [&s] {
            s ^= s << 13;
            s ^= s >> 17;
            s ^= s << 5;
            return (s % 100000u) / 100000.0;
        };
        std::vector<Prop> refused;
        for (int i = 0; i < c.offers; ++i) {
            Prop p;
            p.kind = c.heather && i % 2 ? PropKind::heather : (i % 3 ? PropKind::oak : PropKind::cottage);
            const double w = 10 + rnd() * c.max_w, h = 10 + rnd() * c.max_h;
            p.x = rnd() * 1000;
            p.foot = 100 + rnd() * 500;
            p.box = {p.x - w / 2, p.foot - h, p.x + w / 2, p.foot + 5};
            if (!lay.offer(p)) refused.push_back(p);
        }
        const std::vector<Prop> taken = lay.back_to_front();
        ASSERT_EQ(taken.size() + refused.size(), static_cast<std::size_t>(c.offers)) << c.name;
        EXPECT_FALSE(refused.empty()) << c.name << ": the case should be crowded";
        for (std::size_t i = 0; i < taken.size(); ++i) {
            const Prop& a = taken[i];
            EXPECT_FALSE(a.box.meets(blocked, c.gap)) << c.name << ": a prop at " << a.x << "," << a.foot << " is in the blocked box";
            if (i > 0) {
                EXPECT_LE(taken[i - 1].foot, a.foot) << c.name << ": not back to front";
            }
            for (std::size_t j = i + 1; j < taken.size(); ++j) {
                if (a.cover() && taken[j].cover()) continue;
                EXPECT_FALSE(a.box.meets(taken[j].box, c.gap))
                    << c.name << ": props at " << a.x << "," << a.foot << " and " << taken[j].x << "," << taken[j].foot << " overlap";
            }
        }
        // Nothing was turned away that would have fitted.
        for (const Prop& r : refused) {
            bool in_the_way = r.box.meets(blocked, c.gap);
            for (const Prop& t : taken) in_the_way |= !(r.cover() && t.cover()) && r.box.meets(t.box, c.gap);
            EXPECT_TRUE(in_the_way) << c.name << ": a prop at " << r.x << "," << r.foot << " was refused with room to stand";
        }
    }
}
