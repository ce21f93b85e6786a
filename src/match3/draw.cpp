// Drawing the match-3 board: the cells with their obstacles, the items (trembling, landing,
// wiggling for a hint, fading in), the selected pair, the hint arrows, and the bar on top with the
// moves left and the star marks.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "app/state.h"
#include "audio/audio.h"
#include "effects/effects.h"
#include "game/level.h"
#include "levels/levels.h"
#include "match3/board.h"
#include "pictures/pictures.h"
#include "profiles/profiles.h"
#include "text/text.h"
#include "ui/ui.h"

namespace {

// pic_piece uses indices 1..6 and pic_collect uses 1..4; index 0 of each stays empty.
Image pic_piece[7], pic_stone, pic_wood, pic_bomb4, pic_bomb5, pic_cascade, pic_collect[5];
Image pic_cell, pic_cellshadow, pic_cellglow, pic_sand, pic_sand2, pic_crust, pic_oil, pic_lava, pic_lavaglow;
Image pic_chain1, pic_chain2, pic_arrow[9], pic_bombexplosion;
// The bar.
Image pic_uileft, pic_uiright, pic_bar10, pic_bar1, pic_barline, pic_starempty, pic_starfull;
// Guards m3_load_pictures so loading runs once until m3_release_pictures clears it.
bool loaded = false;

int sel_grow = 0;            // the selected pair's growth, 0..10
std::array<int, 4> marker{};   // star markers 1..3: 0 shown, 1..20 fading, 21 gone

// Sine of an angle given in degrees.
float sin_deg(float d) { return static_cast<float>(std::sin(d * 0.017453292519943295)); }

// Colours 1..6 map to the piece pictures, except that colour 5 uses picture 6 on even levels
// (level 4, colour 5 gives pic_piece[6]). Collectible colours are counted from ITEM_COLLECT_FIRST,
// which maps to picture 1. Anything else gets a static empty image.
const Image& picture_of(int colour) {
    static const Image none;
    if (colour >= 1 && colour <= 6) {
        const int k = colour == 5 && current_level % 2 == 0 ? 6 : colour;
        return pic_piece[k];
    }
    switch (colour) {
        case ITEM_STONE: return pic_stone;
        case ITEM_WOOD: return pic_wood;
        case ITEM_FIVEBOMB: return pic_bomb5;
        case ITEM_FOURBOMB: return pic_bomb4;
        case ITEM_CASCADE: return pic_cascade;
        default: break;
    }
    if (m3_is_collectible(colour)) return pic_collect[colour - ITEM_COLLECT_FIRST + 1];
    return none;
}

// Chain value 1 draws the first chain, 2 the second and 3 both. Each is drawn with the same
// position, scale and rotation as its item.
void chains(int item, float x, float y, float sx, float sy, float rot) {
    const int ch = item_chain[item];
    if (ch == 1 || ch == 3) drawimg_ex(pic_chain1, x, y, rot, sx, sy, 0);
    if (ch == 2 || ch == 3) drawimg_ex(pic_chain2, x, y, rot, sx, sy, 0);
}

// Only exactly 1440 pixels counts, which moves the right panel in m3_drawbar.
bool wide1440() { return screen_w == 1440; }

}  // namespace

void m3_load_pictures() {
    // Repeated calls return at once until the pictures are released.
    if (loaded) return;
    loaded = true;
    for (int k = 1; k <= 6; ++k) pic_piece[k] = loadimg("data\\match3/piece" + std::to_string(k) + ".png");
    pic_stone = loadimg("data\\match3/stone.png");
    pic_wood = loadimg("data\\match3/wood.png");
    pic_bomb4 = loadimg("data\\match3/bomb4.png");
    pic_bomb5 = loadimg("data\\match3/bomb5.png");
    pic_cascade = loadimg("data\\match3/bombcascade.png");
    for (int k = 1; k <= 4; ++k) pic_collect[k] = loadimg("data\\match3/collect" + std::to_string(k) + ".png");
    pic_cell = loadimg("data\\match3/cell.png");
    pic_cellshadow = loadimg("data\\match3/cellshadow.png");
    pic_cellglow = loadimg("data\\match3/cellglow.png");
    pic_sand = loadimg("data\\match3/sand.png");
    pic_sand2 = loadimg("data\\match3/sand2.png");
    pic_crust = loadimg("data\\match3/crust.png");
    pic_oil = loadimg("data\\match3/oil.png");
    pic_lava = loadimg("data\\match3/lava.png");
    pic_lavaglow = loadimg("data\\match3/lavaglow.png");
    pic_chain1 = loadimg("data\\match3/chain1.png");
    pic_chain2 = loadimg("data\\match3/chain2.png");
    for (int k = 1; k <= 8; ++k) pic_arrow[k] = loadimg("data\\match3/arrow" + std::to_string(k) + ".png");
    pic_bombexplosion = loadanim("data\\match3/bombexplosion.png", 128, 128, 64);
    pic_uileft = loadimg_handle("data\\game\\uileft-solitaire.png", 0, 0);
    pic_uiright = loadimg("data\\game\\uiright-solitaire.png");
    // The handle is placed at the right panel's right edge, so drawing it at the screen width
    // aligns it to the right.
    if (pic_uiright) SetImageHandle(pic_uiright, static_cast<float>(ImageWidth(pic_uiright)), 0);
    // The same bar strip is cut twice: into 36 frames 10 pixels wide, and into 360 frames 1 pixel
    // wide. Both get a handle at half the 46-pixel height.
    pic_bar10 = LoadAnimImage("data\\game/cardbar.png", 10, 46, 0, 36);
    if (pic_bar10) SetImageHandle(pic_bar10, 0, 23);
    pic_bar1 = LoadAnimImage("data\\game/cardbar.png", 1, 46, 0, 360);
    if (pic_bar1) SetImageHandle(pic_bar1, 0, 23);
    pic_barline = loadimg("data\\game/cardline.png");
    pic_starempty = loadimg("data\\game/starempty.png");
    pic_starfull = loadimg("data\\game/starfull.png");
    // The effects module gets a pointer to the explosion animation only when it loaded.
    effect_hooks.m3_bombexplosion = pic_bombexplosion.get() ? &pic_bombexplosion : nullptr;
    m3_orders_load();
}

// Frees every picture and clears the effect hook that points at one of them. It resets the flag so
// the next load runs again.
void m3_release_pictures() {
    for (Image* p : {&pic_stone, &pic_wood, &pic_bomb4, &pic_bomb5, &pic_cascade, &pic_cell, &pic_cellshadow,
                     &pic_cellglow, &pic_sand, &pic_sand2, &pic_crust, &pic_oil, &pic_lava, &pic_lavaglow, &pic_chain1,
                     &pic_chain2, &pic_bombexplosion, &pic_uileft, &pic_uiright, &pic_bar10, &pic_bar1, &pic_barline,
                     &pic_starempty, &pic_starfull})
        p->reset();
    for (auto& p : pic_piece) p.reset();
    for (auto& p : pic_collect) p.reset();
    for (auto& p : pic_arrow) p.reset();
    effect_hooks.m3_bombexplosion = nullptr;
    m3_orders_release();
    loaded = false;
}

// Gives null when the colour has no picture, as the static empty image from picture_of tests
// false.
const Image* m3_item_picture(int colour) {
    const Image& img = picture_of(colour);
    return img ? &img : nullptr;
}

// Draws in three passes: all shadows, then each cell with its obstacle overlay, then the additive
// glows. The caller's alpha and blend mode are saved and restored.
void m3_drawcells() {
    const float A = GetAlpha();
    const int blend = GetBlend();
    SetBlend(BLEND_ALPHA);
    // The board's shadow first, so that no cell darkens its neighbour.
    for (int c = 1; c <= M3_SLOTS; ++c)
        if (cell_exists[c] && cell_type[c] != CELL_LAVA) drawimg(pic_cellshadow, cell_x[c] + m3_xoff + 6.0f, cell_y[c] + 6.0f);
    for (int c = 1; c <= M3_SLOTS; ++c) {
        if (!cell_exists[c]) continue;
        const float x = static_cast<float>(cell_x[c] + m3_xoff), y = static_cast<float>(cell_y[c]);
        switch (cell_type[c]) {
            case CELL_LAVA: {
                // Lava fades in over its first 40 frames of cell_lava_timer.
                const float a = A * std::min(1.0f, cell_lava_timer[c] * 0.025f);
                SetAlpha(a);
                drawimg(pic_lava, x, y);
                SetBlend(BLEND_LIGHT);
                // The glow pulses between 0 and 0.6 of the lava's alpha. Its phase depends on x,
                // so neighbouring lava cells pulse out of step. The negative half of the sine is
                // clamped to zero.
                SetAlpha(std::max(a * (0.3f + 0.3f * sin_deg(5.0f * frame_counter + x)), 0.0f));
                drawimg(pic_lavaglow, x, y);
                SetBlend(BLEND_ALPHA);
                SetAlpha(A);
                break;
            }
            case CELL_OIL:
                drawimg(pic_cell, x, y);
                drawimg(pic_oil, x, y);
                break;
            case CELL_SAND:
                drawimg(pic_cell, x, y);
                drawimg(pic_sand, x, y);
                break;
            case CELL_DOUBLE_SAND:
                drawimg(pic_cell, x, y);
                drawimg(pic_sand2, x, y);
                break;
            case CELL_CRUST:
                drawimg(pic_cell, x, y);
                drawimg(pic_crust, x, y);
                break;
            default: drawimg(pic_cell, x, y); break;
        }
    }
    SetBlend(BLEND_LIGHT);
    for (int c = 1; c <= M3_SLOTS; ++c) {
        if (!cell_exists[c]) continue;
        const float x = static_cast<float>(cell_x[c] + m3_xoff), y = static_cast<float>(cell_y[c]);
        if (cell_flash[c] > 0) {
            // Drawing advances the timer, so a flash only runs while the cells are drawn. As the
            // timer counts down, 10 times its value sweeps the sine, which peaks at 9.
            --cell_flash[c];
            SetAlpha(std::max(A * sin_deg(10.0f * cell_flash[c]), 0.0f));
            drawimg(pic_cellglow, x, y);
        }
        if (cell_mark[c] > 0) {
            // A mark brightens by 0.2 alpha per frame up to full at 5, then stays.
            if (cell_mark[c] < 5) ++cell_mark[c];
            SetAlpha(A * cell_mark[c] * 0.2f);
            drawimg(pic_cellglow, x, y);
        }
    }
    SetAlpha(A);
    SetBlend(blend);
}

void m3_drawitems() {
    const float A = GetAlpha();
    for (int i = 1; i <= item_top; ++i) {
        const int col = item_colour[i];
        // Colours outside 1..998 are skipped, as is the selected pair, which m3_drawselection
        // draws.
        if (col < 1 || col > 998 || i == m3_selected || i == m3_partner) continue;
        float x = static_cast<float>(item_x[i] + m3_xoff), y = static_cast<float>(item_y[i]);
        float sy = 1, rot = 0;
        if (item_shake[i] > 0) {
            --item_shake[i];
            // Jitter is a fifth of the remaining shake. For example, 29 gives up to 5 pixels, and
            // below 5 there is none.
            const int k = static_cast<int>(item_shake[i] * 0.2f);
            if (k > 0) {
                x += static_cast<float>(Rand(-k, k));
                y += static_cast<float>(Rand(-k, k));
            }
        }
        if (item_bounce[i] > 0) {
            --item_bounce[i];
            // A landing piece starts 2 pixels lower per remaining frame and is squashed vertically
            // by up to 15%.
            y += 2.0f * item_bounce[i];
            sy = 1 - 0.15f * sin_deg(15.0f * item_bounce[i]);
        }
        if (item_hint[i] > 0) {
            // A hint wiggle runs for 71 frames, up to 10 degrees each way, then stops by itself.
            if (++item_hint[i] > 71) item_hint[i] = 0;
            rot = 10 * sin_deg(10.0f * item_hint[i]);
        }
        // Pieces fade in over their first 5 frames of item_age.
        SetAlpha(A * std::min(1.0f, item_age[i] * 0.2f));
        drawimg_ex(picture_of(col), x, y, rot, 1, sy, 0);
        chains(i, x, y, 1, sy, rot);
    }
    SetAlpha(A);
    // Offsets for arrow directions 1..8, one 36-pixel step. Row 0 is unused.
    static const int shift[9][2] = {{0, 0}, {36, 0}, {-36, 0}, {0, 36}, {0, -36}, {36, 36}, {36, -36}, {-36, -36}, {-36, 36}};
    for (int c = 1; c <= M3_SLOTS; ++c) {
        const int d = cell_hint[c];
        if (!cell_exists[c] || d < 1 || d > 8) continue;
        drawimg(pic_arrow[d], static_cast<float>(cell_x[c] + m3_xoff + shift[d][0]), static_cast<float>(cell_y[c] + shift[d][1]));
    }
}

void m3_drawselection() {
    const float A = GetAlpha();
    // The pair grows while a piece is selected, to scale 1.2 at sel_grow 10. It shrinks during
    // swap phase 2 and snaps back when nothing is selected.
    if (m3_swap_phase == 2) {
        if (sel_grow > 0) --sel_grow;
    } else if (m3_selected) {
        if (sel_grow < 10) ++sel_grow;
    } else {
        sel_grow = 0;
    }
    const float s = 1 + 0.02f * sel_grow;
    struct One {
        int item, dx, dy;
    };
    const One pair[2] = {{m3_selected, m3_off_ax, m3_off_ay}, {m3_partner, m3_off_bx, m3_off_by}};
    // The first pass draws the pair normally. The second lays an additive copy over it that pulses
    // between 0.2 and 0.6 alpha.
    for (int pass = 0; pass < 2; ++pass) {
        for (const One& o : pair) {
            if (!o.item || item_colour[o.item] <= 0 || item_colour[o.item] >= 100) continue;
            const float x = static_cast<float>(item_x[o.item] + m3_xoff + o.dx), y = static_cast<float>(item_y[o.item] + o.dy);
            if (pass == 0) {
                SetAlpha(A);
                SetBlend(BLEND_ALPHA);
            } else {
                SetBlend(BLEND_LIGHT);
                SetAlpha(std::max(A * (0.4f + 0.2f * sin_deg(10.0f * frame_counter)), 0.0f));
            }
            drawimg_ex(picture_of(item_colour[o.item]), x, y, 0, s, s, 0);
            chains(o.item, x, y, s, s, 0);
        }
    }
    SetBlend(BLEND_ALPHA);
    SetAlpha(A);
}

// ---------------------------------------------------------------------------------------------
// The bar.

namespace {

// Where a move count sits on the 360-pixel bar, which empties from the right as moves are used.
int bar_x(int limit, int moves) {
    if (limit <= 0) return 250;
    // Example: a limit of 20 with 5 moves used gives 250 + 360·15/20 = 520. Moves beyond the limit
    // give 250, and a limit of 0 returns 250 without dividing.
    return 250 + 360 * std::clamp(limit - moves, 0, limit) / limit;
}

}  // namespace

void m3_drawbar() {
    // Loads the pictures on demand, so the bar can be drawn before the board.
    if (!loaded) m3_load_pictures();
    const float a = GetAlpha();
    SetBlend(BLEND_ALPHA);
    drawimg(pic_uileft, 0, 0);
    // On 1440-wide screens the right panel is drawn 310 pixels further right.
    const int right_x = wide1440() ? screen_w + 310 : screen_w;   // as the card table's right panel
    drawimg(pic_uiright, static_cast<float>(right_x), 0);
    drawtext(std::to_string(current_level), 187, 19, ALIGN_CENTRE, 3);
    const int P = m3_player();
    const int used = P >= 0 ? m3_moves_used[P] : 0;
    const int L = current_level >= 1 && current_level <= 150 ? current_level : 0;
    const int limit = m3_limit();
    // The star markers reset on the first frame of a level.
    if (levelframe <= 1) marker.fill(0);
    if (m3_limited()) {
        // The bar's fill: the moves still to make.
        const int v = std::clamp(limit > 0 ? 360 * (limit - used) / limit : 0, 0, 360);
        const int whole = std::min(v / 10, 36);
        for (int k = 1; k <= whole; ++k) drawframe(pic_bar10, 240.0f + 10 * k, 39, k - 1, 36);
        // Whole 10-pixel frames come first, then single-pixel frames for the rest. For v = 245,
        // frames 1..24 are drawn, then single frames 240..245. The lower bound of 1 keeps the
        // frame index at 0 or above when v is under 10, and a full bar needs no single frames.
        for (int p = std::max(10 * (v / 10), 1); p <= v && p < 360; ++p) drawframe(pic_bar1, 249.0f + p, 39, p - 1, 360);
        const std::string count = std::to_string(used) + " " + gametxt(6, 3);
        drawtext(count, 285, 19, ALIGN_LEFT, 3);
        const int count_right = 285 + textwidth_style(count, 3) + 6;
        // The star marks: the limit, the two-star and the three-star moves. Their stars and numbers
        // move aside where marks stand close together, as on the card bar.
        const int at[4] = {0, limit, L ? level_m3_star2[L] : 0, L ? level_m3_star3[L] : 0};
        std::array<int, 4> mark{};
        for (int k = 1; k <= 3; ++k) mark[k] = bar_x(limit, at[k]);
        const std::array<int, 4> spot = bar_star_spots(mark, 250, 610);
        for (int k = 1; k <= 3; ++k) {
            const int x = spot[k];
            draw_bar_mark_line(pic_barline, mark[k], x, count_right);
            int& t = marker[k];
            // Once the moves used exceed a star's threshold, that star's marker starts a 20-frame
            // fade with a sound, just once. The limit mark never fades.
            if (t == 0 && used > at[k] && k > 1) {
                t = 1;
                playsound(43, x);
            } else if (t > 0 && t <= 20) {
                ++t;
            }
            const float fade = t == 0 ? 1.0f : std::max(0.0f, 1.0f - t / 20.0f);
            if (fade > 0) {
                SetAlpha(a * fade);
                drawimg(k == 1 ? pic_starempty : pic_starfull, x + 1.0f, 80);
                drawtext(std::to_string(at[k]), x - 2.0f, 67, ALIGN_CENTRE, 1);
                SetAlpha(a);
            }
        }
    } else {
        // Levels without a move limit show a text in place of the bar.
        drawtext(gametxt(6, 11), 432, 19, ALIGN_LEFT, 3);
    }
    // Targets left above the right panel's trough, the orders still to serve in it.
    const float rx = static_cast<float>(right_x - 536);
    drawtext(std::to_string(m3_targets_left) + " " + gametxt(6, 5), rx, 17, ALIGN_CENTRE, 1);
    if (m3_orders_required > 0)
        drawtext(std::to_string(std::max(m3_orders_required - m3_orders_served(), 0)) + " " + gametxt(6, 7), rx, 56,
                 ALIGN_CENTRE, 1);
    level_menu_button();
}
