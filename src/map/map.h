// The adventure map: the wide painted moor with one dot per campaign level, the dotted road
// between them, lock bubbles, swinging stars, the task scroll and the button bar; the point table
// it draws from (data\map/mappoints.txt) and the point editor of the developer mode.
#pragma once

#include <array>
#include <string>

// ---------------------------------------------------------------------------------------------
// The point table. Entry n (1..100) is the dot of campaign level n; entries 0 and 101..119 are
// never used. The editor is the only writer; everything else reads.

constexpr int MAP_POINTS = 100;
constexpr int MAP_POINT_SLOTS = 120;
constexpr int MAP_WIDTH = 7680;        // four frames of 1920
constexpr int MAP_FILE_LINES = 3 * MAP_POINTS;
constexpr int MAP_DOT_KINDS = 7;       // dot pictures m1..m7

extern std::array<int, MAP_POINT_SLOTS> mappoint_x;      // map pixels from the map's left edge
extern std::array<int, MAP_POINT_SLOTS> mappoint_y;      // screen pixels from the top
extern std::array<int, MAP_POINT_SLOTS> mappoint_kind;   // 0 empty, > 0 a point (its hit-test dot)
extern std::array<int, MAP_POINT_SLOTS> mappoint_glow;   // hover brightness 0..22, never stored
extern int mappoint_count;

// What the last load found. A missing file leaves an empty table (the map shows without dots).
struct MapPointsReport {
    bool found = false;
    int lines = 0;          // lines present (at most 300 are read)
    int bad_lines = 0;      // lines that were not a plain integer (each read by the number rule)
    int first_bad_line = 0;
    int clamped = 0;        // values outside the sane range, pulled back into it
    int gaps = 0;           // empty entries below the last point (their levels have no dot)
};
extern MapPointsReport mappoints_report;

void clearmappoints();
// Reads data\map/mappoints.txt afresh; false when the file is missing (the table stays empty).
// Problems are printed to the log, one clear line each, and never stop the game.
bool loadmappoints();
bool savemappoints();   // all 300 lines; false when the file could not be written
void addmappoint(int x, int y, int kind);
int recountmappoints();
// Closes the gaps left by deleted points (kind 0): the remaining points keep their order and
// move down to 1, 2, 3 ...; the rest is emptied. Glow stays where it was. Returns the new count.
int compactmappoints();

// One line of the file by the game's number rule: leading blanks skipped, an optional sign,
// digits up to the first non-digit, an empty line 0 (saturating, never overflowing). `clean`
// tells whether the line was nothing but that number.
int mappoint_value(const std::string& line, bool* clean = nullptr);

// ---------------------------------------------------------------------------------------------
// The rules of the map, as plain functions.

// Dots on the road between two points `length` apart: how many and the step factor.
struct PathDots {
    int n;
    float f;
};
PathDots path_dots(float length);
// Where dot l (1..n) sits along its segment, 0 at the start point and 1 at the end.
float path_dot_t(const PathDots& d, int l);
// The turn of a reached road dot along a segment (degrees).
float path_dot_angle(float dx, float dy);
// Scale and alpha of road dot l on the segment being unlocked, unlock_timer frames in (0: hidden).
float unlock_dot_scale(int unlock_timer, int l);

// Task k (1..9) of the scroll is reached once level_reached exceeds its threshold.
int task_threshold(int k);
bool task_reached(int k, int level_reached);
// The star angles under a finished level by its stars (0..3); returns how many.
int star_angles(int stars, std::array<float, 3>& out);
// The pendulum swing of the stars of level i at this frame (degrees, -30..30, period 360).
float star_swing(int frame, int level);
// Where a star of angle a hangs under a dot at (x, y) while swinging by w.
void star_position(float x, float y, float a, float w, float& sx, float& sy);
// The scroll kept inside the map: at most 0, at least screen width - 7680.
float clamp_map_scroll(float target, int screen_width);
// The push of edge scrolling for a pointer at mouse_x (0 away from the edges).
float edge_scroll_push(int mouse_x, int screen_width);
// The dot picture (1..7) for a level type.
int dot_for_level_type(int type);
// The sticker counter: stickers found and waiting for the album (state 1..99) of 20.
int map_stickers_waiting(const int* states_1_to_20);

// ---------------------------------------------------------------------------------------------
// The screen.

extern float map_scroll, map_scroll_target;
extern int map_frame;
extern int map_editor;       // -1 off, 1 on (developer mode)
extern float scrollpanel_x, scrollpanel_y, scrollpanel_target_y;
extern int map_hovered;      // the dot under the pointer this frame (0 none)
extern int map_drag_index;   // the point the editor drags this frame (0 none)

void instadventuremap(int param);
void showadventuremap();
void loadmapstuff_dynamic();
void deletemapstuff_dynamic();
// One frame of the point editor (developer mode, F3 or 3 switches it).
void mapeditor();
// The map's choice of a level: a dot (from_button false) or the play button.
void map_chooselevel(int level, bool from_button);

// Puts the map screen into the screen table and fills the effects' map hooks.
void map_register();
// The map's state names for scripts (map_scroll, mappoint_x[i], map_hovered, ...).
void map_register_state();
