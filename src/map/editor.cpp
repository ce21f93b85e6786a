// The point editor of the developer mode: click on empty map to add a point (saved at once),
// hold the button on a point to drag it, hold Escape on points to delete them (the table closes
// up), F5 saves. Moves and deletions reach the file only with the next addition or F5.
#include <cmath>
#include <string>

#include "app/state.h"
#include "map/map.h"
#include "map/map_internal.h"
#include "ui/ui.h"

int map_drag_index = 0;

namespace {

// The highest-numbered point whose dot (drawn at 1.2) lies under the probe at the mouse.
int point_under_mouse(const Image& probe) {
    int found = 0;
    for (int i = 1; i <= MAP_POINTS; ++i) {
        if (mappoint_kind[i] <= 0) continue;
        const int x = static_cast<int>(std::trunc(mappoint_x[i] + map_scroll));
        if (map_point_under(probe, mappoint_kind[i], x, mappoint_y[i], 1.2f)) found = i;
    }
    return found;
}

}  // namespace

void mapeditor() {
    map_drag_index = 0;
    if (mouse_down1 == 1) {
        const int ax = static_cast<int>(std::trunc(mouse_x - map_scroll));
        const int ay = mouse_y;
        map_drag_index = point_under_mouse(map_probe3());
        // The button bar at the bottom never receives points.
        if (map_drag_index == 0 && mouse_y <= screen_h - 60 && mouse_hit1 == 1) addmappoint(ax, ay, 1);
        if (map_drag_index > 0) {
            mappoint_x[map_drag_index] = ax;
            mappoint_y[map_drag_index] = ay;
        }
    }
    if (key_esc == 1) {
        bool removed = false;
        for (int i = 1; i <= MAP_POINTS; ++i) {
            if (mappoint_kind[i] <= 0) continue;
            const int x = static_cast<int>(std::trunc(mappoint_x[i] + map_scroll));
            if (map_point_under(map_probe2(), mappoint_kind[i], x, mappoint_y[i], 1.2f)) {
                mappoint_kind[i] = 0;
                removed = true;
            }
        }
        if (removed) compactmappoints();
    }
    drawtext("MAP - Editor active", 120, 80, ALIGN_LEFT, 1);
    drawtext("mi: " + std::to_string(mappoint_count), 120, 130, ALIGN_LEFT, 1);
    drawtext("di: " + std::to_string(map_drag_index), 120, 150, ALIGN_LEFT, 1);
}
