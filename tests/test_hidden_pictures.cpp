// The hidden-object pictures as the game loads and draws them, for the three scenes: where the
// things lie (positions.txt), that each lies on the playfield apart from the others, that enough
// of each shows through the layers and things drawn after it, and that no two things of a scene
// are one picture; and the pieces of the screen: the bar whose sockets lie where the found things
// go, the hint bubble whose tip is its handle, and the corner pieces with calm parchment where the
// game writes the counts and the time. Read from this build's baked data folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "baked_picture.h"

namespace fs = std::filesystem;

namespace {

constexpr double kPi = 3.14159265358979323846;

// A layer drawn over the things, centred on (cx, cy), right after thing `after`.
struct Layer {
    const char* file;
    double cx, cy;
    int after;
};

// How the game draws a scene: bg.jpg (and for scenes 1 and 3 bg_b) before every thing, then the
// things in order with these layers between them.
struct Scene {
    int number;
    int count;
    std::vector<Layer> layers;
    std::string path(const std::string& file) const { return "hiddenobject/" + std::to_string(number) + "/" + file; }
    // Scene 3's things are animated: the first of each one's four frames is its picture.
    std::string thing(int i) const {
        return path(number == 3 ? "f" + std::to_string(i) + "1.png" : std::to_string(i) + ".png");
    }
};

const Scene kScenes[] = {
    {1, 12, {{"bg_c.png", 960, 540, 8}, {"bg_d.png", 960, 540, 12}}},
    {2, 14, {{"bg_c.png", 960 - 290, 674, 6}, {"bg_b.png", 960 + 646, 542, 12}}},
    {3, 12, {{"bg_c.png", 960, 540, 8}, {"bg_d.png", 960, 540, 12}}},
};

void PrintTo(const Scene& sc, std::ostream* os) { *os << "scene " << sc.number; }

bool baked(const std::string& name) { return fs::exists(fs::path(test_data_dir()) / name); }

// positions.txt as the game writes it: 90 lines, each a whole number and CR LF. Problems go to
// `why`.
std::vector<int> read_positions(const std::string& name, std::string& why) {
    std::ifstream in(fs::path(test_data_dir()) / name, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int> v;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", at);
        if (end == std::string::npos) {
            why = "the last line does not end in CR LF";
            return v;
        }
        const std::string line = bytes.substr(at, end - at);
        const bool number = !line.empty() && line.find_first_not_of("0123456789", line[0] == '-') == std::string::npos &&
                            line != "-";
        if (!number) {
            why = "line " + std::to_string(v.size() + 1) + " is not a whole number: '" + line + "'";
            return v;
        }
        v.push_back(std::stoi(line));
        at = end + 2;
    }
    if (v.size() != 90) why = std::to_string(v.size()) + " lines, not 90";
    return v;
}

// A picture as the game draws it: centred on (x, y), turned by `angle` degrees about its middle.
struct Placed {
    const Picture* pic;
    double x, y, angle;

    // Its alpha (0..1) at a point of the screen, for a turn of `sense` (+1 or -1) times the angle.
    double alpha_at(double sx, double sy, double sense) const {
        const double a = -sense * angle * kPi / 180, c = std::cos(a), s = std::sin(a);
        const double dx = sx - x, dy = sy - y;
        const int u = static_cast<int>(std::floor(dx * c - dy * s + pic->w / 2.0));
        const int v = static_cast<int>(std::floor(dx * s + dy * c + pic->h / 2.0));
        if (u < 0 || v < 0 || u >= pic->w || v >= pic->h) return 0;
        return pic->alpha(u, v) / 255.0;
    }
};

// How much of a placed thing's solid pixels shows through what is drawn after it: each pixel
// counts by how little the later pictures' alpha hides it.
double visible_share(const Placed& thing, const std::vector<Placed>& later, double sense) {
    const double a = sense * thing.angle * kPi / 180, c = std::cos(a), s = std::sin(a);
    double shown = 0;
    int solid = 0;
    for (int v = 0; v < thing.pic->h; ++v)
        for (int u = 0; u < thing.pic->w; ++u) {
            if (!thing.pic->solid(u, v)) continue;
            const double dx = u + 0.5 - thing.pic->w / 2.0, dy = v + 0.5 - thing.pic->h / 2.0;
            const double sx = thing.x + dx * c - dy * s, sy = thing.y + dx * s + dy * c;
            double through = 1;
            for (const Placed& p : later) through *= 1 - p.alpha_at(sx, sy, sense);
            shown += through;
            ++solid;
        }
    return solid ? shown / solid : 0;
}

// The solid pixels of a picture laid centred into a side x side square, as the game centres it.
std::vector<bool> centred_silhouette(const Picture& p, int side) {
    std::vector<bool> s(static_cast<std::size_t>(side) * side);
    const int ox = (side - p.w) / 2, oy = (side - p.h) / 2;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x)
            if (p.solid(x, y)) s[static_cast<std::size_t>(y + oy) * side + x + ox] = true;
    return s;
}

class HiddenPictures : public ::testing::TestWithParam<Scene> {
protected:
    void SetUp() override {
        const Scene& sc = GetParam();
        // Scene 3 is painted apart from the other two; until it is baked there is nothing to look at.
        if (sc.number == 3 && !baked(sc.path("bg.jpg")) && !baked(sc.path("positions.txt")))
            GTEST_SKIP() << "scene 3 is not in the data folder yet";
    }
};

std::string scene_name(const ::testing::TestParamInfo<Scene>& info) { return "Scene" + std::to_string(info.param.number); }

}  // namespace

// positions.txt holds 90 whole numbers, each on a line of its own ending in CR LF: x, y and
// angle for things 1..30. The scene's own things lie on the playfield: below the top bar, above
// the bar of found things, and inside the middle 1440 px (x 240..1680), all that a 1440-wide
// screen shows of the scene, with room for half a thing either side; turned by no more than 40
// degrees either way. The slots after them are 0. They are spread out: at least two in each third of the screen's
// width, and at most one pair of them closer than 45 px (a thing laid over another on purpose).
TEST_P(HiddenPictures, PositionsPutEveryThingOnThePlayfieldApart) {
    const Scene& sc = GetParam();
    std::string why;
    const std::vector<int> v = read_positions(sc.path("positions.txt"), why);
    ASSERT_EQ(why, "");
    int thirds[3] = {0, 0, 0};
    int close_pairs = 0;
    for (int i = 1; i <= 30; ++i) {
        SCOPED_TRACE("thing " + std::to_string(i));
        const int x = v[3 * (i - 1)], y = v[3 * (i - 1) + 1], angle = v[3 * (i - 1) + 2];
        if (i > sc.count) {
            EXPECT_EQ(x, 0);
            EXPECT_EQ(y, 0);
            EXPECT_EQ(angle, 0);
            continue;
        }
        EXPECT_GE(x, 240 + 38);
        EXPECT_LE(x, 1680 - 38);
        EXPECT_GE(y, 130);
        EXPECT_LE(y, 920);
        EXPECT_LE(std::abs(angle), 40);
        ++thirds[std::clamp(x * 3 / 1920, 0, 2)];
        for (int j = 1; j < i; ++j)
            close_pairs += std::hypot(x - v[3 * (j - 1)], y - v[3 * (j - 1) + 1]) < 45;
    }
    for (const int n : thirds) EXPECT_GE(n, 2);
    EXPECT_LE(close_pairs, 1);
}

// Every layer at its size, and every thing findable: at least a quarter of its solid pixels
// shows through the layers and the things drawn after it, each placed and turned as the game
// draws it. Which way the game turns a picture for a positive angle is its renderer's choice, so
// both ways must leave a quarter in sight.
TEST_P(HiddenPictures, EveryThingShowsAtLeastAQuarter) {
    const Scene& sc = GetParam();
    const Picture back = load(sc.path("bg.jpg"));
    EXPECT_EQ(back.w, 1920);
    EXPECT_EQ(back.h, 1080);
    std::vector<Picture> layers;
    for (const Layer& l : sc.layers) {
        layers.push_back(load(sc.path(l.file)));
        const Picture& p = layers.back();
        SCOPED_TRACE(l.file);
        EXPECT_GE(l.cx - p.w / 2.0, 0);
        EXPECT_LE(l.cx + p.w / 2.0, 1920);
        EXPECT_GE(l.cy - p.h / 2.0, 0);
        EXPECT_LE(l.cy + p.h / 2.0, 1090);
        if (sc.number != 2) {
            EXPECT_EQ(p.w, 1920);
            EXPECT_EQ(p.h, 1080);
        }
    }
    if (sc.number != 2) {
        const Picture b = load(sc.path("bg_b.png"));
        EXPECT_EQ(b.w, 1920);
        EXPECT_EQ(b.h, 1080);
    }
    std::string why;
    const std::vector<int> v = read_positions(sc.path("positions.txt"), why);
    ASSERT_EQ(why, "");
    std::vector<Picture> things;
    for (int i = 1; i <= sc.count; ++i) things.push_back(load(sc.thing(i)));
    // The draw order after the background: things with the layers between them.
    std::vector<Placed> order;
    std::vector<std::size_t> where(static_cast<std::size_t>(sc.count) + 1);
    for (int i = 1; i <= sc.count; ++i) {
        const std::size_t k = static_cast<std::size_t>(i - 1);
        where[static_cast<std::size_t>(i)] = order.size();
        order.push_back({&things[k], double(v[3 * k]), double(v[3 * k + 1]), double(v[3 * k + 2])});
        for (std::size_t l = 0; l < sc.layers.size(); ++l)
            if (sc.layers[l].after == i) order.push_back({&layers[l], sc.layers[l].cx, sc.layers[l].cy, 0});
    }
    for (int i = 1; i <= sc.count; ++i) {
        SCOPED_TRACE(sc.thing(i));
        const std::size_t at = where[static_cast<std::size_t>(i)];
        const std::vector<Placed> later(order.begin() + static_cast<std::ptrdiff_t>(at) + 1, order.end());
        for (const double sense : {1.0, -1.0}) EXPECT_GE(visible_share(order[at], later, sense), 0.25);
    }
}

// Things small enough for the bar (80 x 80 at most, the thing itself 30..76 px on its longer
// side: big enough to read, and in the bar, 50 px apart, reaching no more than a quarter into
// its neighbours' sockets), and no two the same picture: laid centred on
// each other, as the game lays them into the bar, two silhouettes overlap by less than 0.9 of
// their union. A copy scores 1, and so does the same thing in another colour; a copy moved by a
// pixel or two still scores more than 0.9. Things that stand on a foot of the same size come
// closest (the library's owl and crystal ball, 0.82).
TEST_P(HiddenPictures, ThingsAreSmallAndNoTwoAreOnePicture) {
    const Scene& sc = GetParam();
    std::vector<std::vector<bool>> shapes;
    for (int i = 1; i <= sc.count; ++i) {
        SCOPED_TRACE(sc.thing(i));
        const Picture p = load(sc.thing(i));
        EXPECT_LE(p.w, 80);
        EXPECT_LE(p.h, 80);
        const Box b = box_of(p);
        EXPECT_GE(std::max(b.w(), b.h()), 30);
        EXPECT_LE(std::max(b.w(), b.h()), 76);
        shapes.push_back(centred_silhouette(p, 80));
    }
    for (std::size_t i = 0; i < shapes.size(); ++i)
        for (std::size_t j = i + 1; j < shapes.size(); ++j)
            EXPECT_LT(intersection_over_union(shapes[i], shapes[j]), 0.9)
                << sc.thing(static_cast<int>(i + 1)) << " and " << sc.thing(static_cast<int>(j + 1));
}

INSTANTIATE_TEST_SUITE_P(Scenes, HiddenPictures, ::testing::ValuesIn(kScenes), scene_name);

namespace {

// The mean and spread of the luma over a window of a picture, and whether all of it is solid.
struct Calm {
    double mean = 0, spread = 0;
    bool solid = true;
};

Calm calm_of(const Picture& p, int x0, int y0, int w, int h) {
    Calm c;
    double sum = 0, sq = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            c.solid = c.solid && p.solid(x, y);
            sum += p.luma(x, y);
            sq += p.luma(x, y) * p.luma(x, y);
        }
    const double n = double(w) * h;
    c.mean = sum / n;
    c.spread = std::sqrt(std::max(0.0, sq / n - c.mean * c.mean));
    return c;
}

}  // namespace

// The pieces of the hidden-object screen at their sizes and fit for their places. The bar is
// drawn with the middle of its bottom edge on the screen's: it stands on that edge, and each of
// its twelve sockets (50 px apart, 60 px above the edge, where the found things are drawn) is
// solid light parchment, so that a found thing reads in it. The hint bubble's handle is the
// middle of its bottom edge: its tip is there, and its round body is centred 60 px above. The
// corner pieces hang from the top corners; where the game writes ("To find" from x 75, "Found"
// from 462, the time from 57 px into the right piece, text tops at y 20) they are solid, light
// and calm parchment.
TEST(HiddenPictures, ScreenPiecesFitTheirPlaces) {
    const Picture bar = load("hiddenobject/socket.png");
    ASSERT_EQ(bar.w, 700);
    ASSERT_EQ(bar.h, 130);
    EXPECT_GT(bar.alpha(350, 129), 200);
    for (int i = 1; i <= 12; ++i) {
        SCOPED_TRACE("socket " + std::to_string(i));
        const int x = 350 + 50 * i - 325;
        const Calm c = calm_of(bar, x - 12, 70 - 12, 24, 24);
        EXPECT_TRUE(c.solid);
        EXPECT_GT(c.mean, 120);
    }

    const Picture bubble = load("hiddenobject/hintbubble1.png");
    ASSERT_EQ(bubble.w, 120);
    ASSERT_EQ(bubble.h, 120);
    const Box b = box_of(bubble);
    EXPECT_GE(b.y1, 116);
    double tip = 0;
    int n = 0;
    for (int x = 0; x < bubble.w; ++x)
        if (bubble.solid(x, b.y1 - 3)) tip += x, ++n;
    ASSERT_GT(n, 0);
    EXPECT_NEAR(tip / n, 60, 3);
    // The round body: widest on the row 60 px above the tip, and as wide either side of x 60.
    int widest = 0, widest_row = 0;
    for (int y = 0; y < 110; ++y) {
        int w = 0;
        for (int x = 0; x < bubble.w; ++x) w += bubble.solid(x, y);
        if (w > widest) widest = w, widest_row = y;
    }
    EXPECT_NEAR(widest_row, 60, 5);
    EXPECT_GE(widest, 80);
    const Box row = box_of(bubble, 0, widest_row, bubble.w, 1);
    EXPECT_NEAR(row.cx(), 60, 2);

    struct Field {
        int x, w;
    };
    struct Piece {
        const char* file;
        int w, h;
        int corner_x;   // the top corner it hangs from
        std::vector<Field> fields;
    };
    const Piece pieces[] = {{"game/uileft-ho.png", 700, 72, 0, {{75, 200}, {462, 200}}},
                            {"game/uiright-ho.png", 400, 72, 399, {{57, 240}}}};
    for (const Piece& pc : pieces) {
        SCOPED_TRACE(pc.file);
        const Picture p = load(pc.file);
        ASSERT_EQ(p.w, pc.w);
        ASSERT_EQ(p.h, pc.h);
        EXPECT_GT(p.alpha(pc.corner_x, 0), 200);
        for (const Field& fl : pc.fields) {
            SCOPED_TRACE("text at x " + std::to_string(fl.x));
            const Calm c = calm_of(p, fl.x, 20, fl.w, 26);
            EXPECT_TRUE(c.solid);
            EXPECT_GT(c.mean, 175);
            EXPECT_LT(c.spread, 16);
        }
    }
}
