// The hidden-things interface bar: the two side pieces at the top corners, the scene's name, how
// many things there are to find, how many are found and the time, and the menu and skip buttons.
#include <algorithm>
#include <string>

#include "app/state.h"
#include "game/level.h"
#include "hiddenobject/scene.h"
#include "pictures/pictures.h"
#include "profiles/profiles.h"
#include "text/text.h"
#include "ui/ui.h"

namespace {

Image left_piece, right_piece;

// The bar's measures by screen width: scale, the name's height, the texts' shift and height, the
// buttons' row.
struct Measures {
    int width;
    float scale;
    int y0, u, v, yb;
};
constexpr Measures kMeasures[] = {
    {1920, 1.0f, 30, 130, 20, 110}, {1800, 0.9375f, 25, 115, 19, 105},
    {1728, 0.9f, 23, 105, 15, 100}, {1440, 0.75f, 20, 90, 12, 90},
};

const Measures& measures() {
    for (const Measures& m : kMeasures)
        if (screen_w >= m.width) return m;
    return kMeasures[3];
}

std::string clock_text(int seconds) {
    const int s = std::max(seconds, 0);
    const std::string ss = std::to_string(s % 60);
    return std::to_string(s / 60) + ":" + (ss.size() < 2 ? "0" + ss : ss);
}

}  // namespace

void hobar() {
    if (!left_piece) {
        left_piece = loadimg_handle("data\\game\\uileft-ho.png", 0, 0);
        right_piece = loadimg("data\\game\\uiright-ho.png");
        if (right_piece) SetImageHandle(right_piece, static_cast<float>(ImageWidth(right_piece)), 0);
    }
    const Measures& m = measures();
    const float a = m.scale;
    drawimg_ex(left_piece, 0, 0, 0, a, a, 0);
    drawimg_ex(right_piece, static_cast<float>(screen_w), 0, 0, a, a, 0);
    const float cx = static_cast<float>(screen_cx);
    drawtext(gametxt(9, std::clamp(ho_scene, 1, 3)), cx, static_cast<float>(m.y0), ALIGN_CENTRE, 1);
    const float shift = m.u + 4.0f, v = static_cast<float>(m.v);
    const int P = current_player >= 0 && current_player <= 16 ? current_player : -1;
    drawtext(gametxt(9, 18) + " " + std::to_string(ho_count), cx - 751 * a - shift, v, ALIGN_LEFT, 3);
    drawtext(gametxt(9, 19) + " " + std::to_string(ho_in_bar), cx - 364 * a - shift, v, ALIGN_LEFT, 3);
    drawtext(gametxt(9, 20) + " " + clock_text(P >= 0 ? level_time[P] : 0), cx + 751 * a - shift, v, ALIGN_LEFT, 3);
    const bool open = popup_state == 0 && paused == -1;
    const int layer = open ? 1 : -1;
    const int r = ColorRed(), g = ColorGreen(), b = ColorBlue();
    const float alpha = GetAlpha();
    // The two buttons side by side under the scene's name, as far apart as they are wide.
    const int apart = std::max(90, ImageWidth(button_image[3]) / 2 + 6);
    if (button(screen_cx + apart, m.yb, 3, layer, menutxt(1, 16)) == 3 && open) openpopup(POPUP_INGAME_MENU);
    SetColor(r, g, b);
    SetAlpha(alpha);
    if (button(screen_cx - apart, m.yb, 3, layer, menutxt(1, 18)) == 3 && open) openpopup(POPUP_SKIP_LEVEL);
    SetColor(r, g, b);
    SetAlpha(alpha);
}

void ho_release_bar() {
    left_piece.reset();
    right_piece.reset();
}
