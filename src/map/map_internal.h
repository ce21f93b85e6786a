// What the map's source files share among themselves: its pictures and small drawing helpers.
#pragma once

#include "platform/platform.h"

// The dot picture of a point kind (kinds outside 1..7 use dot 1); empty before the map loads.
const Image& map_dot_picture(int kind);
// The pointer probes: coll2 (hover, delete) and coll3 (the editor's grab).
const Image& map_probe2();
const Image& map_probe3();
// Whether the pointer's probe at the mouse overlaps a point's dot, the point drawn at (x, y).
bool map_point_under(const Image& probe, int kind, int x, int y, float scale);
// Input of the map's own keys, counted here so that held keys act once.
int map_key_held_frames(int key);
