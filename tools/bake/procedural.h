// Pictures drawn with cairo in code.
//
// To add one: write a draw function in the pictures_*.cpp file of its area and add
// one line to that file's table, e.g.
//
//     {.output = "ui/glow.png", .w = 128, .h = 128, .draw = draw_glow, .frames = 8, .cols = 4},
//
// The draw function gets a cairo context on a fresh, clear w x h surface for one
// frame (frame.index counts from 0 to frame.count - 1) and paints that frame; the
// baker lays the frames out as a sheet. A name ending in .jpg gives an opaque JPEG.
//
// The stamp of a procedural picture covers the bytes of its own source file and of
// paint.cpp / paint.h, so editing the drawing re-bakes it. Raise `version` when the
// look changes for another reason (a helper in some other file changed).
//
// A new area gets its own pictures_<area>.cpp with a `ProcGroup <area>_pictures()`
// declared below and listed in procedural.cpp.
#pragma once

#include <cairo.h>

#include <string_view>
#include <vector>

namespace bake {

struct Frame {
    int index = 0;  // which frame of the sheet, from 0
    int count = 1;  // how many frames the sheet has
    int w = 0;      // size of one frame in px
    int h = 0;
};

using DrawFn = void (*)(cairo_t* cr, const Frame& frame);

struct ProcPicture {
    std::string_view output;  // path under the data folder, exactly as the game names it
    int w = 0;                // size of one frame
    int h = 0;
    DrawFn draw = nullptr;
    int frames = 1;
    int cols = 0;  // 0: one row (wrapped at the widest sheet allowed)
    int version = 1;
};

struct ProcGroup {
    std::string_view source_file;  // __FILE__ of the table, for the stamp
    std::vector<ProcPicture> pictures;
};

// Every group of the game, in a fixed order.
std::vector<ProcGroup> procedural_groups();

// The source files every procedural picture depends on (the shared paint helpers).
std::vector<std::string_view> shared_paint_sources();

ProcGroup ui_pictures();
ProcGroup text_pictures();
ProcGroup widget_pictures();
ProcGroup scene_pictures();
ProcGroup effects_pictures();
ProcGroup card_pictures();
ProcGroup card_screen_pictures();
ProcGroup shop_pictures();
ProcGroup story_pictures();
ProcGroup sticker_pictures();
ProcGroup map_pictures();
ProcGroup help_pictures();
namespace obstacle {
ProcGroup obstacle_fragment_pictures();  // in obstacle_art.cpp, beside the drawings it cuts
}

}  // namespace bake
