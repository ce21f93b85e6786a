// The adventure map: its point file read and written back byte for byte, damaged files, the
// point editor (adding, dragging, deleting with the table closing up), and the map's rules
// (road dots, tasks, stars, scrolling).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "app/app.h"
#include "map/map.h"
#include "test_util.h"

namespace fs = std::filesystem;

namespace {

std::string points_file(const std::vector<std::array<int, 3>>& pts) {
    std::string s;
    for (int i = 0; i < MAP_POINTS; ++i) {
        const std::array<int, 3> p = i < static_cast<int>(pts.size()) ? pts[i] : std::array<int, 3>{0, 0, 0};
        for (int v : p) s += std::to_string(v) + "\r\n";
    }
    return s;
}

class MapPoints : public ::testing::Test {
protected:
    void SetUp() override {
        start_headless(dir / "data");
        clearmappoints();
    }
    void TearDown() override { platform_shutdown(); }
    std::string file() const { return dir / "data/map/mappoints.txt"; }
    TempDir dir;
};

}  // namespace

// The committed road: read and written back it is the same 300 lines, byte for byte.
TEST_F(MapPoints, TheBakedFileSurvivesALoadAndSaveUnchanged) {
    const std::string baked = test_data_dir() + "/map/mappoints.txt";
    ASSERT_TRUE(fs::exists(baked)) << baked;
    const std::string original = read_bytes(baked);
    write_bytes(file(), original);
    ASSERT_TRUE(loadmappoints());
    EXPECT_EQ(mappoints_report.lines, MAP_FILE_LINES);
    EXPECT_EQ(mappoints_report.bad_lines, 0);
    EXPECT_EQ(mappoint_count, 100);
    ASSERT_TRUE(savemappoints());
    EXPECT_EQ(read_bytes(file()), original);
}

TEST_F(MapPoints, ThirtySevenPointsAndZerosRoundTrip) {
    std::vector<std::array<int, 3>> pts;
    for (int i = 1; i <= 37; ++i) pts.push_back({i * 150 - 400, 300 + i, 1 + i % 7});   // negative x included
    const std::string text = points_file(pts);
    write_bytes(file(), text);
    ASSERT_TRUE(loadmappoints());
    EXPECT_EQ(mappoint_count, 37);
    EXPECT_EQ(mappoint_x[1], -250);
    EXPECT_EQ(mappoint_kind[37], 1 + 37 % 7);
    EXPECT_EQ(mappoint_kind[38], 0);
    ASSERT_TRUE(savemappoints());
    EXPECT_EQ(read_bytes(file()), text);
}

// Damaged files never stop the map: each line is read by the number rule, short files read 0 for
// the missing values, absurd values are pulled in, and a missing file leaves an empty table.
TEST_F(MapPoints, DamagedFilesLoadWhatTheyCanAndSayWhatIsWrong) {
    struct Case {
        const char* line;
        int value;
        bool clean;
    };
    const Case cases[] = {
        {"170", 170, true},   {"  -42", -42, true}, {"+7", 7, true},     {"", 0, true},
        {"12xyz", 12, false}, {"abc", 0, false},    {"- 5", 0, false},   {"99999999999999999999", 2147483647, true},
        {"3 4", 3, false},    {"\t8 ", 8, true},
    };
    for (const Case& c : cases) {
        bool clean = !c.clean;
        EXPECT_EQ(mappoint_value(c.line, &clean), c.value) << '"' << c.line << '"';
        EXPECT_EQ(clean, c.clean) << '"' << c.line << '"';
    }

    // Point 1 fine, point 2 with a word for x, point 3 far out, point 4 empty, point 5 fine, and
    // the file ends after 16 lines (point 6's kind is missing).
    write_bytes(file(), "100\r\n200\r\n1\r\nhill\r\n300\r\n1\r\n5000000000\r\n-300\r\n1\r\n0\r\n0\r\n0\r\n"
                        "900\r\n400\r\n2\r\n1000\r\n");
    ASSERT_TRUE(loadmappoints());
    EXPECT_EQ(mappoints_report.lines, 16);
    EXPECT_EQ(mappoints_report.bad_lines, 1);
    EXPECT_EQ(mappoints_report.first_bad_line, 4);
    EXPECT_EQ(mappoints_report.clamped, 1);
    EXPECT_EQ(mappoints_report.gaps, 1);
    EXPECT_EQ(mappoint_x[2], 0);
    EXPECT_EQ(mappoint_kind[2], 1);
    EXPECT_EQ(mappoint_x[3], 1000000);
    EXPECT_EQ(mappoint_y[3], -300);
    EXPECT_EQ(mappoint_kind[6], 0);
    EXPECT_EQ(mappoint_count, 4);

    fs::remove(file());
    mappoint_kind[1] = 1;
    clearmappoints();
    EXPECT_FALSE(loadmappoints());
    EXPECT_FALSE(mappoints_report.found);
    EXPECT_EQ(mappoint_count, 0);
}

// ---------------------------------------------------------------------------------------------
// The editor, with the real dot and probe pictures.

namespace {

class MapEditor : public MapPoints {
protected:
    void SetUp() override {
        for (const char* f : {"map/m1.png", "map/m2.png", "ui/coll2.png", "ui/coll3.png"}) {
            fs::create_directories(fs::path(dir / ("data/" + std::string(f))).parent_path());
            fs::copy_file(test_data_dir() + "/" + f, dir / ("data/" + std::string(f)));
        }
        MapPoints::SetUp();
        screen_w = 1920, screen_h = 1080;
        loadmapstuff_dynamic();
        std::vector<std::array<int, 3>> pts;
        for (int i = 1; i <= 10; ++i) pts.push_back({200 * i + 100, 500, 1});
        saved = points_file(pts);
        write_bytes(file(), saved);
        ASSERT_TRUE(loadmappoints());
        map_scroll = -100;
        mouse_hit1 = mouse_down1 = key_esc = 0;
    }
    void TearDown() override {
        deletemapstuff_dynamic();
        MapPoints::TearDown();
    }
    void pointer(int x, int y) { mouse_x = x, mouse_y = y; }
    std::string saved;
};

}  // namespace

TEST_F(MapEditor, EscapeOverPointFiveClosesUpTheTableWithoutSaving) {
    pointer(1000, 500);   // point 5 at map x 1100, scrolled by -100
    key_esc = 1;
    mapeditor();
    EXPECT_EQ(mappoint_count, 9);
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(mappoint_x[i], 200 * (i < 5 ? i : i + 1) + 100) << "entry " << i;
    EXPECT_EQ(mappoint_kind[10], 0);
    EXPECT_EQ(mappoint_x[10], 0);
    EXPECT_EQ(read_bytes(file()), saved);

    // The next addition writes the closed-up table with the new point at the end.
    key_esc = 0;
    pointer(1500, 200);
    mouse_down1 = mouse_hit1 = 1;
    mapeditor();
    EXPECT_EQ(mappoint_count, 10);
    EXPECT_EQ(mappoint_x[10], 1600);
    EXPECT_EQ(mappoint_y[10], 200);
    ASSERT_TRUE(loadmappoints());
    EXPECT_EQ(mappoint_x[5], 1300);
    EXPECT_EQ(mappoint_x[10], 1600);
}

TEST_F(MapEditor, ClicksAddAboveTheBarOnlyAndHeldButtonsDrag) {
    // The bottom 60 pixels are the button bar.
    pointer(1500, screen_h - 30);
    mouse_down1 = mouse_hit1 = 1;
    mapeditor();
    EXPECT_EQ(mappoint_count, 10);
    EXPECT_EQ(read_bytes(file()), saved);

    // Held (not clicked) over point 3: it follows the pointer and nothing is added or saved.
    pointer(604, 510);
    mouse_hit1 = 0;
    mapeditor();
    EXPECT_EQ(map_drag_index, 3);
    EXPECT_EQ(mappoint_x[3], 704);
    EXPECT_EQ(mappoint_y[3], 510);
    EXPECT_EQ(mappoint_count, 10);
    EXPECT_EQ(read_bytes(file()), saved);

    // A click on a point grabs it rather than adding one.
    mouse_hit1 = 1;
    mapeditor();
    EXPECT_EQ(mappoint_count, 10);
}

// ---------------------------------------------------------------------------------------------
// The rules.

TEST(MapRules, RoadDotsByLength) {
    struct Case {
        float length;
        int n;
        float f;
    };
    const Case cases[] = {{10, 1, 0.3f},  {49.9f, 1, 0.3f}, {50, 1, 0.5f},   {69.9f, 1, 0.5f},    {70, 2, 0.14f},
                          {139.9f, 2, 0.14f}, {140, 3, 0.1f}, {210, 4, 0.083f}, {349.9f, 5, 0.071f}, {350, 6, 0.062f},
                          {5000, 6, 0.062f}};
    for (const Case& c : cases) {
        const PathDots d = path_dots(c.length);
        EXPECT_EQ(d.n, c.n) << c.length;
        EXPECT_FLOAT_EQ(d.f, c.f) << c.length;
    }
    const PathDots three = path_dots(150);
    EXPECT_NEAR(path_dot_t(three, 1), 0.3f, 1e-6);
    EXPECT_NEAR(path_dot_t(three, 3), 0.7f, 1e-6);
    // Every dot of every row lies between the two ends.
    for (float len = 0; len < 600; len += 7) {
        const PathDots d = path_dots(len);
        for (int l = 1; l <= d.n; ++l) {
            EXPECT_GT(path_dot_t(d, l), 0) << len;
            EXPECT_LT(path_dot_t(d, l), 1) << len;
        }
    }
    // The unlock: dot 2 appears after frame 120 and is full from 130.
    EXPECT_LE(unlock_dot_scale(120, 2), 0);
    EXPECT_NEAR(unlock_dot_scale(125, 2), 0.5f, 1e-6);
    EXPECT_EQ(unlock_dot_scale(400, 2), 1);
    EXPECT_NEAR(path_dot_angle(0, 10), 90, 1e-4);
    EXPECT_NEAR(path_dot_angle(-10, 0), 180, 1e-4);
}

TEST(MapRules, TasksAreReachedPastTheirThresholds) {
    const int thresholds[10] = {0, 0, 10, 20, 26, 30, 40, 50, 60, 90};
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(task_threshold(k), thresholds[k]);
        EXPECT_FALSE(task_reached(k, thresholds[k])) << k;
        EXPECT_TRUE(task_reached(k, thresholds[k] + 1)) << k;
    }
    struct Case {
        int level_reached, tasks;
    };
    const Case cases[] = {{0, 0}, {1, 1}, {10, 1}, {11, 2}, {27, 4}, {61, 8}, {90, 8}, {91, 9}, {101, 9}};
    for (const Case& c : cases) {
        int n = 0;
        for (int k = 1; k <= 9; ++k) n += task_reached(k, c.level_reached) ? 1 : 0;
        EXPECT_EQ(n, c.tasks) << c.level_reached;
    }
    EXPECT_FALSE(task_reached(10, 500));
}

TEST(MapRules, StarsHangBelowAndSwingTogether) {
    std::array<float, 3> a{};
    EXPECT_EQ(star_angles(0, a), 0);
    EXPECT_EQ(star_angles(4, a), 0);
    ASSERT_EQ(star_angles(1, a), 1);
    EXPECT_EQ(a[0], 0);
    ASSERT_EQ(star_angles(2, a), 2);
    EXPECT_EQ(a[0], 14);
    EXPECT_EQ(a[1], -14);
    ASSERT_EQ(star_angles(3, a), 3);
    EXPECT_EQ(a[0], 28);
    EXPECT_EQ(a[1], 0);
    EXPECT_EQ(a[2], -28);

    float sx, sy;
    star_position(500, 300, 0, 0, sx, sy);
    EXPECT_NEAR(sx, 500, 1e-3);
    EXPECT_NEAR(sy, 345, 1e-3);
    // Level 3 is at full swing 30 degrees when frame + 90 = 90, and back at rest half a turn on.
    EXPECT_NEAR(star_swing(0, 3), 30, 1e-4);
    EXPECT_NEAR(star_swing(90, 3), 0, 1e-4);
    EXPECT_NEAR(star_swing(180, 3), -30, 1e-4);
    EXPECT_NEAR(star_swing(7 + 360 * 100000, 5), star_swing(7, 5), 1e-4);
    star_position(0, 0, 0, 30, sx, sy);
    EXPECT_NEAR(sx, -22.5f, 1e-3);   // swung to the left by 30 degrees
}

TEST(MapRules, TheScrollStaysOnTheMap) {
    struct Case {
        float target;
        int width;
        float kept;
    };
    const Case cases[] = {{50, 1920, 0},         {0, 1920, 0},         {-100, 1920, -100},
                          {-6000, 1920, -5760},  {-6000, 1440, -6000}, {-7000, 1440, -6240}};
    for (const Case& c : cases) EXPECT_EQ(clamp_map_scroll(c.target, c.width), c.kept) << c.target << " " << c.width;

    EXPECT_FLOAT_EQ(edge_scroll_push(20, 1920), 12);
    EXPECT_FLOAT_EQ(edge_scroll_push(1900, 1920), -12);
    EXPECT_FLOAT_EQ(edge_scroll_push(100, 1920), 0);
    EXPECT_FLOAT_EQ(edge_scroll_push(1820, 1920), 0);
    // The pointer resting at x = 20 pushes the target right until the map's left edge holds it.
    float target = -30;
    for (int f = 0; f < 10; ++f) target = clamp_map_scroll(target + edge_scroll_push(20, 1920), 1920);
    EXPECT_EQ(target, 0);
}

TEST(MapRules, DotPicturesAndTheStickerCounter) {
    const int expect[10] = {1, 1, 2, 3, 1, 1, 6, 7, 4, 1};
    for (int t = 0; t <= 9; ++t) EXPECT_EQ(dot_for_level_type(t), expect[t]) << t;
    int states[20] = {0, 1, 99, 100, 209, 210, 250, 0, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -3};
    EXPECT_EQ(map_stickers_waiting(states), 3);
}
