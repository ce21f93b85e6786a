// The road across the adventure map and the level points on it.
//
// The road is one smooth curve through the control points of pictures_map.cpp.
// The map picture paints it, the scenery is laid out along it, and the level
// points sit on it at equal steps of its length. tools/mapgen/points.py reads the
// same table and writes assets/map/mappoints.txt; the tests check that the two
// agree.
#pragma once

#include "paint.h"

#include <vector>

namespace bake::map {

inline constexpr int kMapW = 7680;
inline constexpr int kMapH = 1080;
inline constexpr int kLevels = 100;
inline constexpr double kRoadWidth = 34;  // the earth of the road, without its rims

// The road's centre line as a dense polyline, from the left edge of the map
// (where it enters) to the castle gate.
std::vector<Pt> road_line();

// The stretch of road the levels sit on (the curve from level 1 to level 100).
std::vector<Pt> level_stretch();

// The 100 level points: equal steps along the level stretch, rounded to pixels.
std::vector<Pt> level_points();

// Where the beacon tower (map/tower.png) stands: its middle x, and the lowest y
// its stonework reaches on the map. No level point may lie under it.
inline constexpr double kTowerX = 2810;
inline constexpr double kTowerFootY = 620;

}  // namespace bake::map
