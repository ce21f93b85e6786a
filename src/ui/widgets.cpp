// Buttons, the popup layer and the hint labels.
#include <algorithm>
#include <cmath>
#include <map>

#include "app/state.h"
#include "audio/audio.h"
#include "effects/effects.h"
#include "profiles/profiles.h"
#include "pictures/pictures.h"
#include "text/text.h"
#include "ui/ui.h"

// Indexed by button kind; kind 0 and kinds not listed in loadbuttonimages stay empty, and button
// draws kind 0 for any kind outside 0..34.
std::array<Image, 35> button_image;
int active_layer = 1;
int button_hover = 0;
int popup_state = 0, popup_phase = 0, popup_id = 0;
float popup_anim_x = 0, popup_anim_y = 0;
int popup_scroll = 0, popup_page = 0, drag_music = 0, drag_sound = 0;
int help_by_level = 0;
std::array<int, 31> hint_timer{}, hint_x{}, hint_y{};
std::array<std::string, 31> hint_text;
Image popup_small, popup_medium, popup_big, hint_label;

namespace {
// A function-local static, so the map exists before the first register_popup, even when that call
// runs during another file's static initialisation.
std::map<int, void (*)()>& popup_table() {
    static std::map<int, void (*)()> t;
    return t;
}

// Where a kind's label sits (below the centre by dy) and in which style.
struct LabelPlace {
    int dy, style;
};
// dy is added to the button's centre y, so a negative value puts the label above the centre;
// unlisted kinds go 15 above in style 1.
LabelPlace label_place(int kind) {
    switch (kind) {
        case 10: return {-26, 9};
        case 12: return {-30, 9};
        case 17: return {-20, 1};
        case 1: return {-20, 1};
        case 2: return {-17, 1};
        case 3:
        case 4:
        case 29: return {-19, 1};
        case 11: return {-17, 2};
        case 6:
        case 7:
        case 8: return {27, 2};
        case 9: return {-14, 2};
        case 19: return {-35, 8};
        default: return {-15, 1};
    }
}
}  // namespace

void loadbuttonimages() {
    const std::pair<int, const char*> files[] = {
        {1, "data\\ui\\chapter1.png"},        {2, "data\\ui\\chapter2.png"},          {3, "data\\ui\\button3.png"},
        {4, "data\\ui\\button4.png"},         {5, "data\\ui\\button5.png"},           {6, "data\\game/gtbutt1.png"},
        {7, "data\\game/gtbutt2.png"},        {8, "data\\game/gtbutt3.png"},          {9, "data\\shop/buybutton.png"},
        {10, "data\\shop/shopbutton.png"},    {11, "data\\ui\\button-menu.png"},      {12, "data\\ui\\button-play.png"},
        {16, "data\\ui\\button-exit.png"},    {17, "data\\ui\\button-settings.png"},  {18, "data\\ui\\button-exit-popup.png"},
        {19, "data\\game\\brandnewstable-sign.png"}, {20, "data\\ui\\button20.png"},  {21, "data\\ui\\button21.png"},
        {25, "data\\ui\\button-tutorial.png"}, {26, "data\\ui\\button-player.png"},   {27, "data\\ui\\button-trophy.png"},
        {28, "data\\ui\\button-menu.png"},    {29, "data\\ui\\button-sticker.png"},   {30, "data\\game\\button-undo.png"},
        {31, "data\\ui\\pageron.png"},        {32, "data\\map\\level.png"},           {33, "data\\timemanagement\\deletebutton.png"},
        {34, "data\\timemanagement\\firebutton.png"},
    };
    for (const auto& [kind, path] : files) button_image[kind] = loadimg(path);
    popup_small = loadimg("data\\ui\\popupsmall.png");
    popup_medium = loadimg("data\\ui\\popupmedium.png");
    popup_big = loadimg("data\\ui\\popupbig.png");
    hint_label = loadimg("data\\ui\\symbolbuttonpopup.png");
}

void releasebuttonimages() {
    for (auto& b : button_image) b.reset();
    popup_small.reset();
    popup_medium.reset();
    popup_big.reset();
    hint_label.reset();
}

void clearbuttonhover() { button_hover = 0; }

void screen_begins() {
    popup_state = 0;
    popup_phase = 0;
    paused = -1;
    input_enabled = 1;
    cleareffects();
}

int button(int x, int y, int kind, int layer, const std::string& text) {
    // The current red channel is the grey level the button is drawn in, and the colour is left at
    // that grey afterwards.
    int r = ColorRed();
    float a = GetAlpha();
    const Image& img = (kind >= 0 && kind < 35) ? button_image[kind] : button_image[0];
    int hw = ImageWidth(img) / 2, hh = ImageHeight(img) / 2;
    // Kind 19's clickable area ends 40 pixels above its image's bottom.
    int bottom = y + hh - (kind == 19 ? 40 : 0);

    int result = 0;
    // Strict bounds; only on the active layer, with fade_mode 1 and the game not paused. Otherwise
    // the result stays 0.
    if (mouse_x > x - hw && mouse_x < x + hw && mouse_y > y - hh && mouse_y < bottom && layer == active_layer && fade_mode == 1 &&
        paused == -1) {
        button_hover = 1;
        result = 2;
        if (mouse_hit1 == 1) {
            // The click is consumed, so another button under the same click in the same frame
            // reports only hover; two_button_dialog therefore returns at most one button.
            mouse_hit1 = 0;
            playsound(13, x);
            result = 3;
        } else if (kind == 5 && popup_id == POPUP_OPTIONS && mouse_down1 == 1) {
            result = 4;
        }
    }

    SetScale(1, 1);
    // Buttons on an inactive layer are drawn at half the grey level.
    int shade = layer == active_layer ? r : static_cast<int>(r * 0.5);
    SetColor(shade, shade, shade);
    drawimg_onscreen(img, static_cast<float>(x), static_cast<float>(y));
    const LabelPlace place = label_place(kind);
    const std::string label = text.empty() ? std::string() : upper_latin1(text);
    if (!label.empty()) drawtext(label, static_cast<float>(x - 2), static_cast<float>(y + place.dy), ALIGN_CENTRE, place.style);
    if (result >= 2) {
        // Hover draws the image and the label again, additively at 15 percent of the alpha.
        SetBlend(BLEND_LIGHT);
        SetAlpha(a * 0.15f);
        drawimg_onscreen(img, static_cast<float>(x), static_cast<float>(y));
        if (!label.empty()) drawtext(label, static_cast<float>(x - 2), static_cast<float>(y + place.dy), ALIGN_CENTRE, place.style);
        SetBlend(BLEND_ALPHA);
    }
    // Kinds 26..29 count the frames they are hovered, and leaving resets the count; drawhints
    // fades the label in over the first 10 frames.
    if (kind >= 26 && kind <= 29) {
        if (result >= 2) {
            ++hint_timer[kind];
            hint_x[kind] = x;
            hint_y[kind] = y;
        } else {
            hint_timer[kind] = 0;
        }
    }
    SetColor(r, r, r);
    SetAlpha(a);
    SetScale(1, 1);
    return result;
}

bool popup_registered(int id) {
    auto it = popup_table().find(id);
    // An id registered with a null drawer counts as unregistered.
    return it != popup_table().end() && it->second;
}

// Registering an id again replaces its drawer.
void register_popup(int id, void (*content)()) { popup_table()[id] = content; }

void openpopup(int id) {
    // Enter and Esc are cleared so the key that opened the popup does not also act inside it.
    key_enter = 0;
    FlushKeys();
    key_esc = 0;
    // Popup 103 ranks the players first. Popup 99 saves the settings, and the current player only
    // when screen_state is above 0 and a player is chosen.
    if (id == 103) rankplayers();
    if (id == 99) {
        if (screen_state > 0 && current_player >= 0) saveplayer(current_player);
        savesettings(0);
    }
    playsound(5, screen_cx);
    drag_music = drag_sound = 0;
    popup_scroll = popup_page = 0;
    popup_anim_x = static_cast<float>(screen_cx + 250);
    popup_anim_y = static_cast<float>(screen_cy + 80);
    // The popup starts at state 1; drawpopup raises it by one per frame up to 16.
    popup_state = 1;
    popup_phase = 1;
    popup_id = id;
}

void drawpopup() {
    // dim 1 leaves the scene undarkened; with no popup, popup_id is cleared too.
    dim = 1;
    if (popup_state == 0) {
        popup_id = 0;
        return;
    }
    if (popup_phase == 1) {
        if (popup_state < 16) ++popup_state;
    } else if (popup_phase == 2) {
        // Closing counts the same steps down; at 0 nothing is drawn, and the next call clears
        // popup_id.
        if (--popup_state <= 0) {
            popup_state = 0;
            return;
        }
    }
    float a = GetAlpha();
    // Alpha follows state / 16 and dim falls to 1 - state * 0.05: fully open at state 16, alpha is
    // 1 and dim is 0.2.
    SetAlpha(a * popup_state * 0.0625f);
    SetColor(fade_level, fade_level, fade_level);
    dim = 1 - popup_state * 0.05f;
    auto it = popup_table().find(popup_id);
    if (it != popup_table().end() && it->second) it->second();
    SetAlpha(a);
}

namespace {
// A panel stands in the fog band, with glow-worms drifting up around it.
// A title wider than its panel's ribbon (`room` pixels between the ribbon's ends) is drawn smaller,
// about the same middle line.
void panel(const Image& img, float x, float y, float title_dy, int room, const std::string& title, int sparkle_dx,
           int sparkle_top) {
    // The fog is part of the dimmed scene behind the panel: it darkens with it, only less deeply,
    // so the panel still stands in a band of mist rather than in a bright cloud.
    int cr, cg, cb;
    GetColor(cr, cg, cb);
    // The fog's brightness factor runs from 0.35 to 1: at dim 0.2 it is 0.48.
    const float k = 0.35f + 0.65f * std::clamp(dim, 0.0f, 1.0f);
    SetColor(static_cast<int>(cr * k), static_cast<int>(cg * k), static_cast<int>(cb * k));
    drawfog();
    SetColor(cr, cg, cb);
    drawmapglow(GetAlpha(), 0);
    drawimg(img, x, y);
    std::string t = upper_latin1(title);
    // Blanks at both ends are trimmed; an all-blank title becomes empty.
    size_t b = t.find_first_not_of(' '), e = t.find_last_not_of(' ');
    t = b == std::string::npos ? std::string() : t.substr(b, e - b + 1);
    const int w = textwidth_style(t, 9);
    if (w > room) {
        // A 600-pixel title in 500 pixels of room is drawn at scale 0.83 and about 3.7 pixels
        // lower.
        const float scale = static_cast<float>(room) / static_cast<float>(w);
        drawtextscaled(t, x, y - title_dy + (1 - scale) * 22, ALIGN_CENTRE, 9, scale);
    } else {
        drawtext(t, x, y - title_dy, ALIGN_CENTRE, 9);
    }
    // A glow-worm appears 1 frame in 40, within sparkle_dx either side and from sparkle_top to 500
    // pixels below the centre; sparkle_dx 0 turns them off, as the big panel does.
    if (sparkle_dx > 0 && Rand(1, 40) == 1)
        spawnmapglow(static_cast<int>(x) + Rand(-sparkle_dx, sparkle_dx), static_cast<int>(y) + Rand(sparkle_top, 500), 1000, 2);
}
}  // namespace

// Each size passes its title height above the centre, the room on its ribbon and its sparkle area.
void popuppanel_small(float x, float y, const std::string& title) { panel(popup_small, x, y, 262, 500, title, 300, -300); }
void popuppanel_medium(float x, float y, const std::string& title) { panel(popup_medium, x, y, 297, 540, title, 400, -200); }
void popuppanel_big(float x, float y, const std::string& title) { panel(popup_big, x, y, 380, 560, title, 0, 0); }

int two_button_dialog(const std::string& title, const std::string& line1, const std::string& line2,
                      const std::string& left, const std::string& right, bool one_button) {
    const float x = static_cast<float>(screen_cx), y = static_cast<float>(screen_cy);
    popuppanel_small(x, y, title);
    drawtext(line1, x, y - 30, ALIGN_CENTRE, 11);
    drawtext(line2, x, y + 10, ALIGN_CENTRE, 11);
    // The buttons are on layer 2, the layer of an open popup. A single button sits at the centre;
    // two stand 145 pixels either side of it.
    if (one_button) return button(screen_cx, screen_cy + 250, 3, 2, left) == 3 ? 1 : 0;
    int result = 0;
    if (button(screen_cx - 145, screen_cy + 250, 3, 2, left) == 3) result = 1;
    if (button(screen_cx + 145, screen_cy + 250, 3, 2, right) == 3) result = 2;
    return result;
}

void drawhints() {
    float a = GetAlpha();
    // Only kinds 26..29 get timers from button, but all 30 slots are checked.
    for (int k = 1; k <= 30; ++k) {
        if (hint_timer[k] <= 0) continue;
        SetAlpha(std::min(hint_timer[k] * 0.1f, 1.0f) * a);
        // Kind 26's label sits 39 pixels above its button, the others 19.
        float ly = static_cast<float>(hint_y[k] - (k == 26 ? 39 : 19));
        drawimg(hint_label, static_cast<float>(hint_x[k]), ly);
        if (!hint_text[k].empty()) drawtext(hint_text[k], static_cast<float>(hint_x[k]), ly - 11, ALIGN_CENTRE, 1);
    }
    SetAlpha(a);
}

std::array<int, 4> bar_star_spots(const std::array<int, 4>& mark_x, int lo, int hi) {
    constexpr int gap = 48;   // a star is 44 px wide
    std::array<int, 3> order{1, 2, 3};
    // Stars are handled in the order of their marks, with ties kept in index order; index 0 is
    // copied and left as it is.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return mark_x[a] < mark_x[b]; });
    std::array<int, 4> x = mark_x;
    // std::clamp needs lo <= hi.
    for (int i : order) x[i] = std::clamp(x[i], lo, hi);
    // From the right end leftwards each star keeps its gap to the one after it, then from the left
    // end rightwards: three stars take 96 px of a bar's 360, so both passes always fit.
    for (int k = 1; k >= 0; --k) x[order[k]] = std::min(x[order[k]], x[order[k + 1]] - gap);
    // The rightward pass starts from the leftmost star, pulled back to lo.
    x[order[0]] = std::max(x[order[0]], lo);
    for (int k = 1; k <= 2; ++k) x[order[k]] = std::max(x[order[k]], x[order[k - 1]] + gap);
    return x;
}

void draw_bar_mark_line(const Image& line, int mark_x, int star_x, int text_right) {
    const float dx = static_cast<float>(star_x - mark_x);
    // The line is clipped above y 50 when its left end comes within 8 pixels of text_right.
    const bool under_text = std::min(mark_x, star_x) - 8 < text_right;
    if (under_text) SetViewport(0, 50, screen_w, screen_h - 50);
    if (dx == 0) {
        // A line with no lean is drawn unrotated at the star's x, centred at y 35.
        drawimg(line, static_cast<float>(star_x), 35);
    } else {
        // Over the 64-pixel vertical drop, dx 64 gives a length of about 90.5, a turn of -45
        // degrees and a stretch of about 1.41, centred halfway between mark and star.
        const float len = std::sqrt(64.0f * 64.0f + dx * dx);
        const float turn = -std::atan2(dx, 64.0f) * 57.29578f;
        drawimg_ex(line, mark_x + 0.5f * dx, 35, turn, 1.0f, len / 64.0f, 0);
    }
    // The viewport goes back to the whole screen.
    if (under_text) SetViewport(0, 0, screen_w, screen_h);
}
