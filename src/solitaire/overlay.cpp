// What the level screen draws over the solitaire table every frame: the two top panels with the
// level's gold and the menu button, the card bar with its three star marks, the combo bar with
// its record and passing-value flashes, and the talon counter.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "app/state.h"
#include "audio/audio.h"
#include "effects/effects.h"
#include "game/level.h"
#include "levels/levels.h"
#include "profiles/profiles.h"
#include "pictures/pictures.h"
#include "solitaire/solitaire.h"
#include "solitaire/table.h"
#include "text/text.h"
#include "ui/ui.h"

int cardbar_fill = 0;
int combobar_fill = 0;
float talon_counter_y = 1180;
std::array<int, 4> cardbar_star_x{}, cardbar_star_y{};

namespace {

constexpr int CARDBAR_W = 360;
constexpr int COMBOBAR_W = 382;

Image pic_uileft, pic_uiright, pic_cardbar10, pic_cardbar1, pic_cardline, pic_combofill, pic_combostrip, pic_head,
    pic_cardometer, pic_starempty, pic_starfull, pic_glower2;
bool overlay_loaded = false;

Image load_at(const std::string& path, float hx, float hy) { return loadimg_handle(path, hx, hy); }

Image load_mid(const std::string& path) {
    Image img = loadimg(path);
    if (img) MidHandleImage(img);
    return img;
}

Image load_strip(const std::string& path, int w, int h, int count, float hx, float hy) {
    Image img = loadanim(path, w, h, count);
    if (img) SetImageHandle(img, hx, hy);
    return img;
}

float sin_deg(float d) { return std::sin(deg2rad(d)); }

bool wide1440() { return screen_w == 1440; }

int right_panel_x() { return wide1440() ? screen_w + 310 : screen_w; }

// Draws the combo bar's fill `width` pixels wide with its left edge at x.
void combo_fill(float x, float y, int width) {
    if (width >= COMBOBAR_W) {
        drawimg(pic_combofill, x, y);
        return;
    }
    for (int k = 0; k < width / 19 && k < 19; ++k) drawframe(pic_combostrip, x + 20.0f * k, y, k, 19);
}

// A flash of the bar: `width` drawn again additively, stretched vertically.
void combo_flash(float x0, int width, int t, float stretch) {
    const float a = GetAlpha();
    float sx, sy;
    GetScale(sx, sy);
    SetBlend(BLEND_LIGHT);
    SetAlpha(std::max(sin_deg(3.0f * t), 0.0f));
    SetScale(1, stretch);
    combo_fill(x0, 60, width);
    SetScale(sx, sy);
    SetAlpha(a);
    SetBlend(BLEND_ALPHA);
}

}  // namespace

void loadoverlay() {
    if (overlay_loaded) return;
    overlay_loaded = true;
    pic_uileft = load_at("data\\game\\uileft-solitaire.png", 0, 0);
    pic_uiright = loadimg("data\\game\\uiright-solitaire.png");
    if (pic_uiright) SetImageHandle(pic_uiright, static_cast<float>(ImageWidth(pic_uiright)), 0);
    pic_cardbar10 = load_strip("data\\game/cardbar.png", 10, 46, 36, 0, 23);
    pic_cardbar1 = load_strip("data\\game/cardbar.png", 1, 46, 360, 0, 23);
    pic_cardline = load_mid("data\\game/cardline.png");
    pic_combofill = load_at("data\\game/combobar-fill.png", 0, 0);
    pic_combostrip = load_strip("data\\game/combobar-fill.png", 20, 26, 19, 0, 0);
    pic_head = load_at("data\\game/head.png", 0, 0);
    pic_cardometer = load_mid("data\\game/cardometer.png");
    pic_starempty = load_mid("data\\game/starempty.png");
    pic_starfull = load_mid("data\\game/starfull.png");
    pic_glower2 = load_mid("data\\effects\\glower2.png");
}

void freeoverlay() {
    for (Image* p : {&pic_uileft, &pic_uiright, &pic_cardbar10, &pic_cardbar1, &pic_cardline, &pic_combofill,
                     &pic_combostrip, &pic_head, &pic_cardometer, &pic_starempty, &pic_starfull, &pic_glower2})
        p->reset();
    overlay_loaded = false;
}

void solitaire_load() {
    loadsolitaire();
    freeoverlay();
    loadoverlay();
    freepowerups();
    loadpowerups();
}

void solitaire_release() {
    freesolitaire();
    freeoverlay();
    freepowerups();
}

// Both are worked out exactly: a share that is a whole number of pixels (the last card, a limit
// of 0) must not come out a pixel short through rounding.
float cardbar_target(int T, int c) {
    if (c <= 0 || T <= 0) return CARDBAR_W;
    return static_cast<float>(CARDBAR_W * static_cast<double>(T - c) / T);
}

int cardbar_mark_x(int T, int limit) {
    if (T <= 0) return 249 + CARDBAR_W;
    return 249 + CARDBAR_W * (T - limit) / T;
}

std::array<int, 4> cardbar_star_spots(const std::array<int, 4>& mark_x) {
    return bar_star_spots(mark_x, 249 + 22, 249 + CARDBAR_W);
}

int combobar_target(int best) {
    return std::clamp(static_cast<int>((best - 4) * COMBOBAR_W * 0.125), 0, COMBOBAR_W);
}

void cardbar() {
    const int P = table_player();
    if (P < 0) return;
    // Until a play frame has counted the table, the count holds something else (52 less the
    // layout): the bar speaks of the whole layout and lights no star for it.
    const bool counted = gamestat >= 2 && cards_counted != 0;
    const int T = layout_cards[P], c = counted ? cards_on_table : T;
    // 1. The displayed fill eases toward the share of cards cleared.
    if (gamestat == 1) {
        cardbar_fill = 0;
    } else {
        const float f = cardbar_target(T, c);
        cardbar_fill += static_cast<int>((f - cardbar_fill) * 0.1f);
        // The extra pixel never steps past the target: a fill between two pixels would flicker.
        if (frame_counter % 2 == 0) {
            if (cardbar_fill + 1 <= f) ++cardbar_fill;
            else if (cardbar_fill - 1 >= f) --cardbar_fill;
        }
        cardbar_fill = std::clamp(cardbar_fill, 0, CARDBAR_W);
    }
    // 2. The fill in 10-pixel segments, the rest column by column, and a bright edge.
    const float a = GetAlpha();
    float fill_alpha = 1;
    if (gamestat == 1) fill_alpha = 0;
    else if (gamestat == 2) fill_alpha = std::min(0.05f * solitaire_frame, 1.0f);
    const int v = cardbar_fill;
    if (fill_alpha > 0) {
        SetAlpha(a * fill_alpha);
        const int whole = std::min(v / 10, 36);
        for (int k = 1; k <= whole; ++k) drawframe(pic_cardbar10, 240.0f + 10 * k, 39, k - 1, 36);
        for (int p = std::max(10 * (v / 10), 1); p <= v && p < CARDBAR_W; ++p)
            drawframe(pic_cardbar1, 249.0f + p, 39, p - 1, 360);
        if (v > 0 && v < CARDBAR_W) {
            SetBlend(BLEND_LIGHT);
            drawframe(pic_cardbar1, 250.0f + v, 39, v, 360);
            SetBlend(BLEND_ALPHA);
        }
        SetAlpha(a);
    }
    // 3. The count of cards left.
    const std::string count = std::to_string(c) + " " + gametxt(3, c == 1 ? 12 : 11);
    drawtext(count, 259, 19, ALIGN_LEFT, 3);
    const int count_right = 259 + textwidth_style(count, 3) + 6;
    // 4. The star marks for the three limits. Each line hangs from its share of the bar; its star
    // hangs below, moved aside where limits lie close together, and the line leans to reach it.
    const int limits[4] = {0, level_star1[current_level], level_star2[current_level], level_star3[current_level]};
    std::array<int, 4> mark{};
    for (int i = 1; i <= 3; ++i) mark[i] = cardbar_mark_x(T, limits[i]);
    const std::array<int, 4> spot = cardbar_star_spots(mark);
    for (int i = 1; i <= 3; ++i) {
        const int x = spot[i];
        draw_bar_mark_line(pic_cardline, mark[i], x, count_right);
        int& t = cardbar_star[P][i];
        // The count means nothing before the table is dealt and counted.
        if (t == 0 && counted && c <= limits[i]) {
            t = 1;
            playsound(38, x);
        } else if (t >= 1 && t <= 44) {
            ++t;
        }
        if (t == 0) drawimg(pic_starempty, x + 1.0f, 80);
        if (t >= 1 && t <= 44) {
            SetBlend(BLEND_LIGHT);
            SetAlpha(a * std::max(sin_deg(4.0f * t), 0.0f));
            drawimg_ex(pic_glower2, static_cast<float>(x), 80, 0, 0.3f, 0.3f, 0);
            SetBlend(BLEND_ALPHA);
            SetAlpha(a);
        }
        if (t >= 21) {
            SetAlpha(a * std::min(0.1f * (t - 20), 1.0f));
            drawimg(pic_starfull, x + 1.0f, 80);
            SetAlpha(a);
        }
        // The limit is written over its star, where it reads on the empty and the full one alike.
        drawtext(std::to_string(limits[i]), x - 2.0f, 67, ALIGN_CENTRE, 1);
        if (levelend == 0) {
            cardbar_star_x[i] = x;
            cardbar_star_y[i] = 80;
        }
    }
}

void combobar() {
    const int P = table_player();
    if (P < 0) return;
    const int x0 = right_panel_x() - 721;
    // 1. and 2. The displayed width eases toward the best streak's.
    const int w = combobar_target(best_streak[P]);
    int d = static_cast<int>(combobar_fill - (combobar_fill - w) * 0.1f);
    if (d < w) ++d;
    else if (d > w) --d;
    combobar_fill = std::clamp(d, 0, COMBOBAR_W);
    d = combobar_fill;
    // 3.
    combo_fill(static_cast<float>(x0), 60, d);
    drawimg(pic_head, x0 + d + 5.0f, 65);
    drawtext(gametxt(3, 13), x0 + 185.0f, 17, ALIGN_CENTRE, 1);
    // 4. A new best streak flashes the bar and throws sparks; a shorter one flashes its own length.
    if (combo_record_t > 0) {
        combo_flash(static_cast<float>(x0), d, combo_record_t, 1.5f);
        if (combo_record_t < 40 && Rand(1, 5) == 1)
            spawneffect(static_cast<float>(x0 + d - 35), 60, 105, 0.1f * Rand(-30, 30), 0.1f * Rand(-10, 10));
        if (++combo_record_t > 59) combo_record_t = 0;
    }
    if (combo_pass_t > 0) {
        combo_flash(static_cast<float>(x0), combobar_target(combo_pass_n), combo_pass_t, 1.1f);
        if (++combo_pass_t > 59) combo_pass_t = 0;
    }
}

int talon_counter_x(int P) { return talon_x - 2 * (P >= 0 ? layout_cards[P] : 52) - 98; }

void talon_counter() {
    const int P = table_player();
    if (P < 0) return;
    const int n = talon_count[P] - 1;
    if (levelframe <= 1) talon_counter_y = static_cast<float>(screen_h + 80);
    const float target = static_cast<float>(n < 1 ? screen_h + 100 : talon_y);
    talon_counter_y += (target - talon_counter_y) * 0.05f;
    const float x = static_cast<float>(talon_counter_x(P));
    drawimg(pic_cardometer, x, talon_counter_y);
    drawtext(std::to_string(std::max(n, 0)), x, talon_counter_y - 17, ALIGN_CENTRE, 2);
}

void solitaireui() {
    if (!overlay_loaded) loadoverlay();
    // A new level starts its bars from empty.
    if (levelframe <= 1) cardbar_fill = combobar_fill = 0;
    const float a = GetAlpha();
    SetBlend(BLEND_ALPHA);
    // 1. The panels.
    drawimg(pic_uileft, 0, 0);
    drawimg(pic_uiright, static_cast<float>(right_panel_x()), 0);
    // 2. The level's gold.
    drawtext(std::to_string(static_cast<int>(level_gold * gold_multiplier)), 187, 19, ALIGN_CENTRE, 3);
    // 3. The menu button opens the in-game menu.
    level_menu_button();
    // 4.
    cardbar();
    combobar();
    talon_counter();
    SetAlpha(a);
}
