// The zombie feast's pictures and how the board draws them: the lanes, the shelf and the tray,
// the zombies with their wishes, the wall, the tutorial's arrows and the top bar.
#include <algorithm>
#include <array>
#include <string>

#include "app/state.h"
#include "game/level.h"
#include "pictures/pictures.h"
#include "text/text.h"
#include "timemanagement/board.h"
#include "ui/ui.h"

namespace {

// Set by tm_load_pictures and cleared by tm_release_pictures; tm_draw_lanes and tm_drawbar load on
// demand while it is false, so the board can draw even if loading was not called first.
bool loaded = false;
// Indexed by tmz_kind; entry 0 stays empty.
std::array<Image, TM_KINDS + 1> pic_zombie;        // 1..5
// tm_draw_wish clamps the wish length to 0..6 and draws no bubble for 0, so entry 0 is never
// drawn.
std::array<Image, TM_MAX_SLOTS + 1> pic_bubble;    // by wish length 1..6
Image pic_items, pic_field, pic_lane, pic_source, pic_sourceglow, pic_slot, pic_target, pic_line, pic_arrow;
Image pic_uileft, pic_uiright;

// The zombie stands on its feet 62 pixels under its position; the ground under it is drawn there.
constexpr float FEET = 62;

// Takes frame type-1 of the items strip; any type outside 1..6, including the 0 of an empty or
// still-waiting tray place, draws nothing.
void draw_item(int type, float x, float y, float scale) {
    if (type >= 1 && type <= TM_MAX_ITEMS) drawimg_ex(pic_items, x, y, 0, scale, scale, type - 1);
}

// The top bar's right panel on a 1440-wide screen is cut like the card table's: it moves in.
bool narrow() { return screen_w == 1440; }

}  // namespace

// The guard makes repeated calls load once; only tm_release_pictures lets it load again.
void tm_load_pictures() {
    if (loaded) return;
    loaded = true;
    const std::string dir = "data\\timemanagement/";
    for (int k = 1; k <= TM_KINDS; ++k) pic_zombie[k] = loadimg_handle(dir + "zombie" + std::to_string(k) + ".png", 100, 180);
    for (int n = 1; n <= TM_MAX_SLOTS; ++n) pic_bubble[n] = loadimg(dir + "bubble" + std::to_string(n) + ".png");
    pic_items = loadanim(dir + "items.png", 72, 72, TM_MAX_ITEMS);
    pic_field = loadimg(dir + "field.png");
    pic_lane = loadimg(dir + "lane.png");
    // The handle sits at the left edge, halfway down, so a lane drawn at TM_WALL_X starts at the
    // wall and is centred on its y.
    if (pic_lane) SetImageHandle(pic_lane, 0, ImageHeight(pic_lane) * 0.5f);
    pic_source = loadimg(dir + "sourcecell.png");
    pic_sourceglow = loadimg(dir + "sourceglow.png");
    pic_slot = loadimg(dir + "slot.png");
    pic_target = loadimg(dir + "target.png");
    pic_line = loadimg(dir + "line.png");
    pic_arrow = loadimg(dir + "arrow.png");
    pic_uileft = loadimg_handle("data\\game\\uileft-solitaire.png", 0, 0);
    pic_uiright = loadimg("data\\game\\uiright-solitaire.png");
    // The handle sits at the right edge, so drawing at x = screen_w puts the panel flush with the
    // screen's right side; tm_drawbar draws it 310 further right on a narrow screen.
    if (pic_uiright) SetImageHandle(pic_uiright, static_cast<float>(ImageWidth(pic_uiright)), 0);
}

// Clearing loaded makes the next tm_draw_lanes or tm_drawbar reload everything.
void tm_release_pictures() {
    for (auto& p : pic_zombie) p.reset();
    for (auto& p : pic_bubble) p.reset();
    for (Image* p : {&pic_items, &pic_field, &pic_lane, &pic_source, &pic_sourceglow, &pic_slot, &pic_target, &pic_line,
                     &pic_arrow, &pic_uileft, &pic_uiright})
        p->reset();
    loaded = false;
}

void tm_draw_lanes() {
    if (!loaded) tm_load_pictures();
    for (int k = 1; k <= TM_LANES; ++k) drawimg(pic_lane, TM_WALL_X, tm_lane_y(k) + FEET);
}

// glow comes from tm_play as 0.2 × tm_glow, so 0..1; tm_glow 3 gives a lighter copy at 0.6 of the
// current alpha. Alpha and blend are put back so later drawing is unchanged.
void tm_draw_source(int i, float glow) {
    const float y = tm_source_y(i);
    drawimg(pic_source, TM_SOURCE_X, y);
    if (glow > 0) {
        const float a = GetAlpha();
        SetBlend(BLEND_LIGHT);
        SetAlpha(a * glow);
        drawimg(pic_sourceglow, TM_SOURCE_X, y);
        SetAlpha(a);
        SetBlend(BLEND_ALPHA);
    }
    draw_item(i, TM_SOURCE_X, y - 4, 1.0f);
}

// A place taken while its treat still flies holds type 0 and shows only the empty place.
void tm_draw_slot(int j) {
    const float y = tm_slot_y(j);
    drawimg(pic_slot, TM_SLOT_X, y);
    if (j <= tm_slot_count) draw_item(tm_slots[j], TM_SLOT_X, y, 0.85f);
}

// Colour and alpha are put back after the button, so whatever is drawn next keeps them; layer -1
// while closed, and a press counts only when the button returns 3 and it is open.
bool tm_delete_button() {
    const bool open = tm_active == 1 && levelend == 0;
    const int r = ColorRed(), g = ColorGreen(), b = ColorBlue();
    const float a = GetAlpha();
    const bool pressed = button(static_cast<int>(TM_SLOT_X), static_cast<int>(tm_delete_y()), 33, open ? 1 : -1, "") == 3;
    SetColor(r, g, b);
    SetAlpha(a);
    return pressed && open;
}

// The ground under the feet stays still; only the picture shakes. Pulse 0 gives f = 0.55, so green
// and blue drop to 55% and red stays, turning it redder.
void tm_draw_zombie(int z, float sx, float sy, float pulse) {
    const float x = tm_zombie_x(z), y = tmz_y[z];
    if (x < -200 || x > screen_w + 200) return;
    drawimg(pic_field, x, y + FEET);
    const int r = ColorRed(), g = ColorGreen(), b = ColorBlue();
    if (pulse < 1) {
        // Hammering at the wall it flushes with the beat.
        const float f = 0.55f + 0.45f * pulse;
        SetColor(r, static_cast<int>(g * f), static_cast<int>(b * f));
    }
    if (tmz_kind[z] >= 1 && tmz_kind[z] <= TM_KINDS) drawimg(pic_zombie[tmz_kind[z]], x + sx, y + sy);
    SetColor(r, g, b);
}

void tm_draw_wish(int z, bool target) {
    const float x = tm_zombie_x(z), y = tmz_y[z];
    if (x < -200 || x > screen_w + 200) return;
    const int n = std::clamp(tmz_wish_len[z], 0, TM_MAX_SLOTS);
    if (n > 0) {
        drawimg(pic_bubble[n], x, y + 110);
        // The treats are spaced 60 apart and centred on x: for n = 3 they land at x - 60, x and x
        // + 60.
        for (int j = 1; j <= n; ++j) draw_item(tmz_wish[z][j], x - 30.0f * n - 30 + 60.0f * j, y + 108, 0.85f);
    }
    // The target is drawn twice with light blending, at full and then half alpha, so it shows
    // brighter than one copy.
    if (target) {
        const float a = GetAlpha();
        SetBlend(BLEND_LIGHT);
        drawimg(pic_target, x, y);
        SetAlpha(a * 0.5f);
        drawimg(pic_target, x, y);
        SetAlpha(a);
        SetBlend(BLEND_ALPHA);
    }
}

void tm_draw_wall(float pulse) {
    const float y = screen_h * 0.5f;
    drawimg(pic_line, TM_WALL_X, y);
    // pulse comes from tm_tutorial_wall_pulse; at 1 the lighter copy is drawn at 0.6 of the
    // current alpha.
    if (pulse > 0) {
        const float a = GetAlpha();
        SetBlend(BLEND_LIGHT);
        SetAlpha(a * 0.6f * pulse);
        drawimg(pic_line, TM_WALL_X, y);
        SetAlpha(a);
        SetBlend(BLEND_ALPHA);
    }
}

void tm_draw_arrow(float x, float y, float angle) { drawimg_ex(pic_arrow, x, y, angle, 1, 1, 0); }

void tm_drawbar() {
    if (!loaded) tm_load_pictures();
    const float a = GetAlpha();
    SetBlend(BLEND_ALPHA);
    drawimg(pic_uileft, 0, 0);
    const int right_x = narrow() ? screen_w + 310 : screen_w;
    drawimg(pic_uiright, static_cast<float>(right_x), 0);
    drawtext(std::to_string(level_gold), 187, 19, ALIGN_CENTRE, 3);
    drawtext(std::to_string(tm_zombies_to_go()) + " " + gametxt(7, 1), TM_COUNTER_X, 19, ALIGN_CENTRE, 3);
    // Pause and skip: closed while the tutorial runs, behind popups and once the level is over.
    const bool open = popup_state == 0 && paused == -1 && levelend == 0 && tm_tutorial_done();
    const int layer = open ? 1 : -1;
    const int r = ColorRed(), g = ColorGreen(), b = ColorBlue();
    // On a 1440-wide screen the right panel shows only its left part: the buttons move in.
    const int pause_x = narrow() ? screen_w - 105 : screen_w - 140, skip_x = narrow() ? screen_w - 360 : screen_w - 415;
    if (button(pause_x, 41, 11, layer, menutxt(1, 17)) == 3 && open) openpopup(POPUP_INGAME_MENU);
    SetColor(r, g, b);
    SetAlpha(a);
    if (button(skip_x, 41, 11, layer, menutxt(1, 18)) == 3 && open) openpopup(POPUP_SKIP_LEVEL);
    SetColor(r, g, b);
    SetAlpha(a);
}
