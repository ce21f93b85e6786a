// The map's point table and its file, and the small rules of the map screen (road dots, tasks,
// stars, scrolling) as plain functions.
#include <algorithm>
#include <cmath>
#include <string>

#include "map/map.h"
#include "text/text.h"
#include "platform/platform.h"

std::array<int, MAP_POINT_SLOTS> mappoint_x{}, mappoint_y{}, mappoint_kind{}, mappoint_glow{};
int mappoint_count = 0;
MapPointsReport mappoints_report;

namespace {

const char* const kPointsFile = "data\\map/mappoints.txt";
// Far beyond any place on the map or the screen; keeps the float arithmetic of drawing and the
// conversions back to int well defined whatever a damaged file says.
constexpr int kCoordLimit = 1000000;

constexpr double kPi = 3.14159265358979323846;

}  // namespace

// ---------------------------------------------------------------------------------------------
// The table and the file.

int mappoint_value(const std::string& line, bool* clean) { return line_number(line, clean); }

void clearmappoints() {
    for (int i = 1; i <= MAP_POINTS; ++i) mappoint_x[i] = mappoint_y[i] = mappoint_kind[i] = mappoint_glow[i] = 0;
    mappoint_count = 0;
}

int recountmappoints() {
    mappoint_count = 0;
    for (int i = 1; i <= MAP_POINTS; ++i)
        if (mappoint_kind[i] > 0) ++mappoint_count;
    return mappoint_count;
}

bool loadmappoints() {
    mappoints_report = {};
    Stream in = ReadFile(kPointsFile);
    if (!in) {
        Print(std::string("map: ") + kPointsFile + " is missing; the map shows without level dots");
        recountmappoints();
        return false;
    }
    mappoints_report.found = true;
    std::array<int, MAP_FILE_LINES> v{};
    for (int n = 0; n < MAP_FILE_LINES && !Eof(in); ++n) {
        const std::string line = ReadLine(in);
        bool clean = true;
        v[n] = mappoint_value(line, &clean);
        ++mappoints_report.lines;
        if (!clean) {
            if (mappoints_report.bad_lines == 0) mappoints_report.first_bad_line = n + 1;
            ++mappoints_report.bad_lines;
        }
    }
    CloseFile(in);
    for (int i = 1; i <= MAP_POINTS; ++i) {
        int x = v[3 * i - 3], y = v[3 * i - 2];
        const int kind = v[3 * i - 1];
        if (std::abs(x) > kCoordLimit || std::abs(y) > kCoordLimit) {
            ++mappoints_report.clamped;
            x = std::clamp(x, -kCoordLimit, kCoordLimit);
            y = std::clamp(y, -kCoordLimit, kCoordLimit);
        }
        mappoint_x[i] = x;
        mappoint_y[i] = y;
        mappoint_kind[i] = kind;
    }
    recountmappoints();
    int last = 0;
    for (int i = 1; i <= MAP_POINTS; ++i)
        if (mappoint_kind[i] > 0) last = i;
    for (int i = 1; i < last; ++i)
        if (mappoint_kind[i] <= 0) ++mappoints_report.gaps;

    const std::string name = std::string("map: ") + kPointsFile;
    if (mappoints_report.lines < MAP_FILE_LINES)
        Print(name + " has " + std::to_string(mappoints_report.lines) + " of " + std::to_string(MAP_FILE_LINES) +
              " lines; the missing values read as 0");
    if (mappoints_report.bad_lines > 0)
        Print(name + ": " + std::to_string(mappoints_report.bad_lines) + " line(s) are not plain numbers (first: line " +
              std::to_string(mappoints_report.first_bad_line) + "); each is read up to its first non-digit");
    if (mappoints_report.clamped > 0)
        Print(name + ": " + std::to_string(mappoints_report.clamped) + " point(s) lie absurdly far out and were pulled in");
    if (mappoints_report.gaps > 0)
        Print(name + ": " + std::to_string(mappoints_report.gaps) + " level(s) below point " + std::to_string(last) +
              " have no point; their dots and roads are left out");
    return true;
}

bool savemappoints() {
    Stream out = WriteFile(kPointsFile);
    if (!out) {
        Print(std::string("map: cannot write ") + kPointsFile);
        return false;
    }
    for (int i = 1; i <= MAP_POINTS; ++i) {
        WriteLine(out, std::to_string(mappoint_x[i]));
        WriteLine(out, std::to_string(mappoint_y[i]));
        WriteLine(out, std::to_string(mappoint_kind[i]));
    }
    CloseFile(out);
    if (out.failed()) {
        Print(std::string("map: writing ") + kPointsFile + " failed");
        return false;
    }
    return true;
}

void addmappoint(int x, int y, int kind) {
    // A full table takes no more points (the campaign has 100 levels).
    if (mappoint_count >= MAP_POINTS) return;
    ++mappoint_count;
    mappoint_x[mappoint_count] = x;
    mappoint_y[mappoint_count] = y;
    mappoint_kind[mappoint_count] = kind;
    savemappoints();
}

int compactmappoints() {
    int to = 0;
    for (int i = 1; i <= MAP_POINTS; ++i) {
        if (mappoint_kind[i] <= 0) continue;
        ++to;
        mappoint_x[to] = mappoint_x[i];
        mappoint_y[to] = mappoint_y[i];
        mappoint_kind[to] = mappoint_kind[i];
    }
    for (int i = to + 1; i <= MAP_POINTS; ++i) mappoint_x[i] = mappoint_y[i] = mappoint_kind[i] = 0;
    return recountmappoints();
}

// ---------------------------------------------------------------------------------------------
// The rules.

PathDots path_dots(float length) {
    // Roads of 50 up to 70 pixels get one dot halfway: a single dot reads best centred in the
    // short gap between two medallions, and the count never depends on the road drawn before.
    if (length < 50) return {1, 0.3f};
    if (length < 70) return {1, 0.5f};
    if (length < 140) return {2, 0.14f};
    if (length < 210) return {3, 0.1f};
    if (length < 280) return {4, 0.083f};
    if (length < 350) return {5, 0.071f};
    return {6, 0.062f};
}

float path_dot_t(const PathDots& d, int l) { return d.n == 1 ? d.f : d.f * static_cast<float>(1 + 2 * l); }

// The reached dots turn along the road they walk: the direction from the start of the segment
// to its end in screen terms (0 to the right, 90 downwards).
float path_dot_angle(float dx, float dy) {
    if (dx == 0 && dy == 0) return 0;
    return static_cast<float>(std::atan2(dy, dx) * 180.0 / kPi);
}

float unlock_dot_scale(int unlock_timer, int l) {
    return std::min(1.0f, static_cast<float>(unlock_timer - 100 - 10 * l) * 0.1f);
}

int task_threshold(int k) {
    static constexpr int thresholds[10] = {0, 0, 10, 20, 26, 30, 40, 50, 60, 90};
    return k >= 1 && k <= 9 ? thresholds[k] : 0;
}

bool task_reached(int k, int level_reached) { return k >= 1 && k <= 9 && level_reached > task_threshold(k); }

int star_angles(int stars, std::array<float, 3>& out) {
    out = {0, 0, 0};
    switch (stars) {
        case 1: out = {0, 0, 0}; return 1;
        case 2: out = {14, -14, 0}; return 2;
        case 3: out = {28, 0, -28}; return 3;
        default: return 0;
    }
}

float star_swing(int frame, int level) {
    // Reduced to a whole turn first so that the sine stays exact for long sessions.
    const long long deg = (static_cast<long long>(frame) + 30LL * level) % 360;
    return static_cast<float>(30.0 * std::sin(static_cast<double>(deg) * kPi / 180.0));
}

void star_position(float x, float y, float a, float w, float& sx, float& sy) {
    const double r = (a + 90.0 + w) * kPi / 180.0;
    sx = static_cast<float>(x + 45.0 * std::cos(r));
    sy = static_cast<float>(y + 45.0 * std::sin(r));
}

float clamp_map_scroll(float target, int screen_width) {
    return std::clamp(target, static_cast<float>(std::min(0, screen_width - MAP_WIDTH)), 0.0f);
}

float edge_scroll_push(int mouse_x, int screen_width) {
    if (mouse_x < 100) return (100 - mouse_x) * 0.15f;
    if (mouse_x > screen_width - 100) return -(mouse_x - (screen_width - 100)) * 0.15f;
    return 0;
}

int dot_for_level_type(int type) {
    switch (type) {
        case 1: return 1;
        case 2: return 2;
        case 3: return 3;
        case 6: return 6;
        case 7: return 7;
        case 8: return 4;
        default: return 1;
    }
}

int map_stickers_waiting(const int* states_1_to_20) {
    int n = 0;
    for (int s = 0; s < 20; ++s)
        if (states_1_to_20[s] >= 1 && states_1_to_20[s] <= 99) ++n;
    return n;
}
