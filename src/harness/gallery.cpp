// A developer page with every effect at once: each kind of the effect table and each burst in a
// cell of a grid with its code or name written above it, started again when it has run its
// course, the glow-worms in a cell of their own and the fog band along the bottom.
// `vellumoor --effects-gallery` opens it.
//
// The kinds that fly to a target of a mini-game get stand-ins here (a three-by-three patch of
// board for the lightning, a cell for the rocket, a swaying bubble for the fairy piece, a zombie for
// the throw), and the pictures other parts own (stickers, the map's implosion, the bowling blow) are
// loaded by the page itself, so every flight can be watched whole. The game's own hooks are put
// back when the page is released.
#include <cmath>
#include <string>

#include "app/state.h"
#include "effects/effects.h"
#include "effects/fxmath.h"
#include "harness/harness.h"
#include "pictures/pictures.h"
#include "ui/ui.h"

namespace {

constexpr int kCols = 10, kRows = 6;

struct Entry {
    const char* label;
    int lo, hi;    // the kinds whose slot is watched; 0: restarted every `period` frames
    int period;    // frames between starts (the pause after the end for watched ones)
    int (*spawn)(float x, float y);   // returns the watched slot
};

struct CellState {
    float x = 0, y = 0;
    int slot = 0;
    int wait = 0;   // frames until the next start
};

int g_frame = 0;
float g_cw = 144, g_ch = 160;
EffectHooks g_saved;
bool g_installed = false;
Image g_bg, g_stickereffect, g_implosion, g_cardblow;
std::array<Image, 21> g_stickers;

// Where each stand-in lives on the screen, set up when the page opens.
float g_board_x = 0, g_board_y = 0;     // centre of the lightning patch
float g_rocket_tx = 0, g_rocket_ty = 0; // the rocket's target cell
float g_bubble_x = 0, g_bubble_y = 0;   // the fairy order's bubble
float g_zombie_x = 0, g_zombie_y = 0;   // the throw's zombie
float g_talon_y = 960;

int one(float x, float y, int kind, float vx = 0, float vy = 0) { return spawneffect(x, y, kind, vx, vy); }

// Many of one kind flying up and out of the centre.
int fountain(float x, float y, int kind, int count, float speed) {
    int slot = 0;
    for (int i = 0; i < count; ++i)
        slot = one(x, y + 30, kind, speed * 0.1f * Rand(-30, 30), -speed * 0.1f * Rand(20, 60));
    return slot;
}

// The bursts at the middle of their cell (a broken card a little higher or lower, turned a little).
template <void (*B)(int, int)>
int burst(float x, float y) {
    B(static_cast<int>(x), static_cast<int>(y));
    return 0;
}
template <void (*B)(int, int, int), int C>
int burst_c(float x, float y) {
    B(static_cast<int>(x), static_cast<int>(y), C);
    return 0;
}
template <void (*B)(float, float, float), int DY, int ANGLE>
int breaking(float x, float y) {
    B(x, y + DY, static_cast<float>(ANGLE));
    return 0;
}

const Entry kEntries[] = {
    {"51", 0, 0, 120, [](float x, float y) { return fountain(x, y, 51, 6, 0.5f); }},
    {"105", 0, 0, 110, [](float x, float y) { return fountain(x, y, 105, 8, 0.6f); }},
    {"157", 0, 0, 110,
     [](float x, float y) {
         for (float a = 0; a < 360; a += 45) one(x + 30 * fx_cos(a), y + 30 * fx_sin(a), 157, 3 * fx_cos(a), 3 * fx_sin(a) - 3);
         return 0;
     }},
    {"203", 203, 203, 20, [](float x, float y) { return one(x, y, 203); }},
    {"303", 303, 303, 20, [](float x, float y) { return one(x, y, 303); }},
    {"1003", 0, 0, 110, [](float x, float y) { return fountain(x, y, 1003, 6, 0.6f); }},
    {"839", 0, 0, 70,
     [](float x, float y) {
         for (int i = 0; i < 3; ++i) one(x, y - 40, 839);
         return 0;
     }},
    {"10001 (match-3)", 10001, 10001, 30, [](float x, float y) { return one(x, y, 10001); }},
    {"10405", 10405, 10405, 30, [](float x, float y) { return one(x - 50, y + 40, 10405); }},
    {"10577 (match-3)", 10577, 10577, 30, [](float x, float y) { return one(x + 70, y - 25, 10577); }},
    {"578", 578, 578, 20,
     [](float x, float y) {
         g_talon_y = y;
         return one(x, y, 578);
     }},
    {"843", 0, 0, 90,
     [](float x, float y) {
         for (int i = 0; i < 6; ++i) one(x, y, 843, 0.3f * Rand(-10, 10), -0.3f * Rand(5, 20));
         return 0;
     }},
    {"993", 0, 0, 90,
     [](float x, float y) {
         for (int i = 0; i < 6; ++i) one(x, y, 993, 0.3f * Rand(-10, 10), -0.3f * Rand(5, 20));
         return 0;
     }},
    {"11080", 11080, 11080, 20, [](float x, float y) { return one(x, y - 20, 11080, 2, -8); }},
    {"12000", 12000, 12000, 20, [](float x, float y) { return one(x, y, 12000, x, 0); }},
    {"50001", 50001, 50001, 20, [](float x, float y) { return one(x, y, 50001); }},
    {"11093", 11093, 11093, 20, [](float x, float y) { return one(x, y, 11093); }},
    {"11101", 11101, 11101, 20, [](float x, float y) { return one(x, y, 11101); }},
    {"11091", 11091, 11091, 20, [](float x, float y) { return one(x, y, 11091); }},
    {"11260", 11260, 11260, 20, [](float x, float y) { return one(x, y - 30, 11260, 1, -6); }},
    {"40004 40005", 40004, 40004, 20,
     [](float x, float y) {
         g_board_x = x;
         g_board_y = y;
         const int s = one(x, y, 40004);
         eff_item[s] = 5;   // the middle of the patch
         return s;
     }},
    {"40405", 40400, 40499, 20,
     [](float x, float y) {
         g_rocket_tx = x + 40;
         g_rocket_ty = y - 40;
         const int s = one(x - 50, y + 50, 40405);
         eff_item[s] = 10;
         return s;
     }},
    {"40507", 0, 0, 40,
     [](float x, float y) {
         for (int i = 0; i < 5; ++i) one(x + Rand(-30, 30), y + Rand(-30, 30), 40507);
         return 0;
     }},
    {"40600", 40600, 40600, 20, [](float x, float y) { return one(x, y, 40600); }},
    {"40601", 40601, 40601, 20, [](float x, float y) { return one(x, y, 40601); }},
    {"40101", 40101, 40101, 20, [](float x, float y) { return one(x, y, 40101); }},
    {"40200", 40200, 40200, 20, [](float x, float y) { return one(x, y, 40200, 0.8f, 0); }},
    {"40301", 40301, 40301, 20, [](float x, float y) { return one(x, y, 40301); }},
    {"41000", 41000, 41000, 30, [](float x, float y) { return one(x, y, 41000); }},
    {"41010", 0, 0, 100,
     [](float x, float y) {
         for (int k = 41010; k <= 41013; ++k) one(x, y - 30, k, 0.1f * Rand(-30, 30), -0.1f * Rand(50, 90));
         return 0;
     }},
    {"42005", 42005, 42005, 30, [](float x, float y) { return one(x, y - 40, 42005, 0.05f * Rand(-60, 60), -4); }},
    {"42050", 42050, 42050, 30, [](float x, float y) { return one(x, y - 40, 42050, 0.05f * Rand(-60, 60), -4); }},
    {"42301", 42300, 42399, 30, [](float x, float y) { return one(x, y, 42301); }},
    {"42401", 42401, 42401, 30,
     [](float x, float y) {
         const int s = one(x - 60, y - 60, 42401, x, y);
         return s;
     }},
    {"15101", 15101, 15101, 20,
     [](float x, float y) { return one(x - 60, y + 40, 15101, 12, -8); }},
    {"15201", 15201, 15201, 10, [](float x, float y) { return one(x, y, 15201); }},
    {"15300", 15300, 15300, 40,
     [](float x, float y) {
         g_zombie_x = x + 60;
         g_zombie_y = y;
         return one(x - 60, y, 15300);
     }},
    {"32000", 32000, 32000, 20, [](float x, float y) { return one(x, y, 32000, 0, -0.3f); }},
    {"16000", 16000, 16000, 20, [](float x, float y) { return one(x, y, 16000); }},
    {"glowburst", 0, 0, 150,
     [](float x, float y) {
         glowburst(x, y, 12, 3);
         return 0;
     }},
    {"glowcloud", 0, 0, 150, burst_c<glowcloud, 1>},
    {"sparkleburst", 0, 0, 110, burst_c<sparkleburst, 2>},
    {"cardshatter", 0, 0, 120, burst<cardshatter>},
    {"starshower", 0, 0, 120, burst<starshower>},
    {"dirtburst", 0, 0, 110, burst<dirtburst>},
    {"pointsburst", 0, 0, 110, burst_c<pointsburst, 4>},
    {"breakice", 0, 0, 150, breaking<breakice, -20, 10>},
    {"breakstone", 0, 0, 150, breaking<breakstone, -40, -10>},
    {"breakstone_top", 0, 0, 150, breaking<breakstone_top, 20, 0>},
    {"breakclouds", 0, 0, 120, breaking<breakclouds, -20, 0>},
    {"spawnglow", 0, 0, 8,
     [](float x, float y) {
         spawnglow(static_cast<int>(x) + Rand(-40, 40), static_cast<int>(y) + 40, 200, Rand(1, 9));
         return 0;
     }},
    {"spawnmapglow", 0, 0, 10,
     [](float x, float y) {
         spawnmapglow(static_cast<int>(x) + Rand(-50, 50), static_cast<int>(y) + Rand(-10, 60), 300, 2);
         return 0;
     }},
};
constexpr int kEntryCount = static_cast<int>(sizeof(kEntries) / sizeof(kEntries[0]));
static_assert(kEntryCount <= kCols * kRows, "the gallery grid is full");
std::array<CellState, kEntryCount> g_cells;

// ---------------------------------------------------------------------------------------------
// Stand-ins for the mini-games.

// Cells 1..9: a three-by-three patch of board around the lightning cell (72 pixels apart, as on the
// match-3 board); cell 10: the rocket's target.
bool board_cell_pos(int cell, float& bx, float& by) {
    if (cell >= 1 && cell <= 9) {
        bx = g_board_x + 72.0f * ((cell - 1) % 3 - 1);
        by = g_board_y + 72.0f * ((cell - 1) / 3 - 1);
        return true;
    }
    if (cell == 10) {
        bx = g_rocket_tx;
        by = g_rocket_ty;
        return true;
    }
    return false;
}

int board_cell_at(float bx, float by) {
    for (int c = 1; c <= 9; ++c) {
        float x, y;
        board_cell_pos(c, x, y);
        if (std::fabs(x - bx) < 1 && std::fabs(y - by) < 1) return c;
    }
    return 0;
}

bool bubble_pos(int, int, float& x, float& y) {
    x = g_bubble_x + 10 * fx_sin(4.0f * g_frame);   // the bubbles sway
    y = g_bubble_y;
    return true;
}

bool zombie_target(int, float& x, float& y) {
    x = g_zombie_x;
    y = g_zombie_y;
    return true;
}

int throw_items(int, std::array<int, 16>& types) {
    types[0] = 1;
    types[1] = 3;
    types[2] = 5;
    return 3;
}

const Image* sticker_picture(int s) { return s >= 1 && s <= 20 ? &g_stickers[s] : nullptr; }

void install_hooks() {
    if (!g_installed) g_saved = effect_hooks;
    g_installed = true;
    effect_hooks.m3_cell_pos = board_cell_pos;
    effect_hooks.m3_cell_at = board_cell_at;
    effect_hooks.m3_board_xoff = [] { return 0.0f; };
    effect_hooks.order_bubble_pos = bubble_pos;
    effect_hooks.tm_zombie_target = zombie_target;
    effect_hooks.tm_throw_items = throw_items;
    effect_hooks.talon_y = [] { return g_talon_y; };
    effect_hooks.sticker_picture = sticker_picture;
    effect_hooks.stickereffect = &g_stickereffect;
    effect_hooks.map_implosion = &g_implosion;
    effect_hooks.cardblow = &g_cardblow;
}

void load_pictures() {
    AutoMidHandle(true);
    if (!g_bg) g_bg = loadimg("data\\bg\\menubg.jpg");
    if (!g_stickereffect) g_stickereffect = loadanim("data\\sticker/stickereffect.png", 150, 150, 36);
    if (!g_implosion) g_implosion = loadanim("data\\effects\\map-level-implosion.png", 128, 128, 56);
    if (!g_cardblow) {
        // The blow's frame size is the solitaire's business: 32 frames side by side.
        if (Image whole = loadimg("data\\effects/cardblow.png"); whole && ImageWidth(whole) >= 32)
            g_cardblow = loadanim("data\\effects/cardblow.png", ImageWidth(whole) / 32, ImageHeight(whole), 32);
    }
    for (int row = 1; row <= 4; ++row)
        for (int pos = 1; pos <= 5; ++pos) {
            Image& img = g_stickers[5 * (row - 1) + pos];
            if (!img) img = loadimg("data\\/sticker/sticker" + std::to_string(row) + "-" + std::to_string(pos) + ".png");
        }
}

// ---------------------------------------------------------------------------------------------

void inst_gallery(int) {
    load_pictures();
    cleareffects();
    clearglow();
    clearmapglow();
    g_frame = 0;
    g_cw = static_cast<float>(screen_w) / kCols;
    g_ch = (screen_h - 80.0f) / kRows;
    for (int i = 0; i < kEntryCount; ++i) {
        CellState& c = g_cells[i];
        c.x = g_cw * (i % kCols + 0.5f);
        c.y = 40 + g_ch * (i / kCols + 0.6f);
        c.slot = 0;
        c.wait = i % 7;   // not all at once
    }
    for (int i = 0; i < kEntryCount; ++i)
        if (std::string(kEntries[i].label) == "10405") {
            g_bubble_x = g_cells[i].x + 40;
            g_bubble_y = g_cells[i].y - 40;
        }
    install_hooks();
    previous_state = screen_state;
    screen_state = STATE_EFFECTS_GALLERY;
    input_enabled = 1;
    fadein();
}

void show_gallery() {
    ++g_frame;
    resetdrawstate();
    SetColor(fade_level * 90 / 256, fade_level * 90 / 256, fade_level * 110 / 256);
    if (g_bg) {
        SetScale(static_cast<float>(screen_w) / std::max(1, ImageWidth(g_bg)),
                 static_cast<float>(screen_h) / std::max(1, ImageHeight(g_bg)));
        DrawImage(g_bg, static_cast<float>(screen_cx), static_cast<float>(screen_cy));
        SetScale(1, 1);
    }
    resetdrawstate();

    for (int i = 0; i < kEntryCount; ++i) {
        const Entry& e = kEntries[i];
        CellState& c = g_cells[i];
        if (e.lo > 0 && c.slot > 0) {
            if (eff_kind[c.slot] >= e.lo && eff_kind[c.slot] <= e.hi) continue;   // still running
            c.slot = 0;
            c.wait = e.period;
        }
        if (c.wait > 0) {
            --c.wait;
            continue;
        }
        const int slot = e.spawn(c.x, c.y);
        if (e.lo > 0) {
            c.slot = slot;
        } else {
            c.wait = e.period;
        }
    }

    drawmapglow(1, 0);
    draweff();
    drawglow(1);
    drawfog();

    resetdrawstate();
    for (int i = 0; i < kEntryCount; ++i)
        drawtext(kEntries[i].label, g_cells[i].x, g_cells[i].y - g_ch * 0.5f, ALIGN_CENTRE, 2);
    drawtext("effects " + std::to_string(effects_live()) + "   glows " + std::to_string(glows_live()) + "   worms " +
                 std::to_string(mapglows_live()) + "   fps " + std::to_string(fps),
             static_cast<float>(screen_cx), static_cast<float>(screen_h - 40), ALIGN_CENTRE, 2);
}

}  // namespace

void open_effects_gallery() {
    register_screen(STATE_EFFECTS_GALLERY, inst_gallery, show_gallery);
    inst_gallery(0);
}

void release_effects_gallery() {
    if (g_installed) effect_hooks = g_saved;
    g_installed = false;
    g_bg.reset();
    g_stickereffect.reset();
    g_implosion.reset();
    g_cardblow.reset();
    for (auto& img : g_stickers) img.reset();
}
