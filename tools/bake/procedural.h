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
// Many pictures from one drawing (the 52 card faces, a card turned by 0..180 degrees)
// share one draw function and tell themselves apart by `.variant = n`, which the draw
// function reads as frame.variant; a loop can fill the table. Do not instantiate a
// template per picture instead: with one per card face and per turned outline,
// pictures_cards.cpp took over a minute to compile under the sanitizers.
//
// When a picture is baked again: its stamp (stamp_of in bake.cpp) covers its name,
// size, frames, variant and version, and the code that paints it, read from the
// baker's source folder at bake time (Options::sources; by default the folder the
// table's file was compiled in):
//   - the file of its table, which the group names with `__FILE__`;
//   - every file reached from there through `#include "..."` lines, and for each
//     header reached ("scene_noise.h") the .cpp of the same name beside it
//     ("scene_noise.cpp"), whose own includes are followed in turn;
//   - but not the engine's header bake.h (and so not bake.cpp): what the engine does
//     to every output is kBakeVersion's to say.
// So an edit to a shared helper re-bakes exactly the pictures whose files include it,
// directly or through another helper, and there is no list to keep up to date. It
// asks one thing of the code: a helper's functions live in the .cpp named after the
// header that declares them (a new helper file gets a header of its own name). The
// sounds are stamped the same way, from synth_bake.cpp (code_files() in bake.h
// gives the files). Files are stamped by their names under the source folder, so
// moving the checkout re-bakes nothing; without the sources (an installed baker) they
// count as missing and the rest of the stamp tells. Raise `version` when the look
// changes for a reason that is in no source file of the baker (a system library, a
// font file).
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
    int variant = 0;  // the picture's ProcPicture::variant
};

using DrawFn = void (*)(cairo_t* cr, const Frame& frame);

struct ProcPicture {
    std::string_view output;  // path under the data folder, exactly as the game names it
    int w = 0;                // size of one frame
    int h = 0;
    DrawFn draw = nullptr;
    int variant = 0;  // passed on as frame.variant: which of the pictures one draw function makes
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
ProcGroup match3_pictures();
ProcGroup fairy_pictures();
ProcGroup timemanagement_pictures();
ProcGroup hidden_pictures();  // hidden-object scenes 1 and 2 and the screen's pieces
ProcGroup hidden_cellar_pictures();  // hidden-object scene 3, the castle cellar
ProcGroup tilepuzzle_pictures();  // the tile puzzle's pages, tile frames, shadows and backgrounds
ProcGroup adventure_study_pictures();  // adventure room 1, Hobb's study
ProcGroup adventure_hall_pictures();  // adventure room 2, the Hall of Lamps
ProcGroup adventure_kitchen_pictures();  // adventure room 3, Mother Marrow's kitchen
namespace obstacle {
ProcGroup obstacle_fragment_pictures();  // in obstacle_art.cpp, beside the drawings it cuts
}

}  // namespace bake
