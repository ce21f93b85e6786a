// Backgrounds by level and the shared picture routines.
#include "app/state.h"
#include "pictures/pictures.h"

// The one loaded background; loading another frees this one first.
Image game_bg;

// Level 27 falls in the range 26 to 29 and gives 4; levels outside the table, such as 1 or 101,
// give 0.
int background_number(int level) {
    struct Range {
        int from, to, bg;
    };
    // No two neighbouring stretches of the road share a place, and the last level has its own.
    static const Range ranges[] = {{2, 4, 1},    {5, 9, 2},    {10, 17, 3},  {18, 25, 8},   {26, 29, 4},  {30, 34, 5},
                                   {35, 39, 9},  {40, 44, 6},  {45, 49, 10}, {50, 59, 11},  {60, 69, 7},  {70, 79, 12},
                                   {80, 89, 13}, {90, 99, 14}, {100, 100, 15}};
    for (const auto& r : ranges)
        if (level >= r.from && level <= r.to) return r.bg;
    return 0;
}

void deletegamebg_dynamic() { game_bg.reset(); }

void loadgamebg_dynamic(int level) {
    deletegamebg_dynamic();
    // Levels above 0 take their folder from background_number, so level 1 loads from bg0; level 0
    // or below loads the menu background.
    if (level > 0)
        game_bg = loadimg("data\\bg\\bg" + std::to_string(background_number(level)) + "\\bg.jpg");
    else
        game_bg = loadimg("data\\bg\\menubg.jpg");
}

void drawgamebg() { drawimg(game_bg, static_cast<float>(screen_cx), static_cast<float>(screen_cy)); }

Image loadimg(const std::string& path) { return LoadImage(path); }

Image loadimg_handle(const std::string& path, float hx, float hy) {
    Image img = LoadImage(path);
    // The handle is set only on a picture that loaded.
    if (img) SetImageHandle(img, hx, hy);
    return img;
}

Image loadanim(const std::string& path, int w, int h, int count) { return LoadAnimImage(path, w, h, 0, count); }

void drawimg(const Image& img, float x, float y) {
    if (img) DrawImage(img, x, y, 0);
}

void drawimg_onscreen(const Image& img, float x, float y) {
    if (!img) return;
    float sx, sy;
    GetScale(sx, sy);
    // x and y are taken as the picture's centre. Half its size times the current scale decides
    // whether any part of it is on screen, and a picture wholly off screen is not drawn.
    int hw = static_cast<int>((ImageWidth(img) / 2) * sx);
    int hh = static_cast<int>((ImageHeight(img) / 2) * sy);
    if (x + hw > 0 && x - hw < screen_w && y + hh > 0 && y - hh < screen_h) DrawImage(img, x, y, 0);
}

void drawimg_ex(const Image& img, float x, float y, float rotation, float sx, float sy, int frame) {
    if (!img) return;
    SetRotation(rotation);
    SetScale(sx, sy);
    DrawImage(img, x, y, frame);
    // Rotation and scale return to 0 and 1,1 afterwards, not to the values set before the call.
    SetRotation(0);
    SetScale(1, 1);
}

void drawframe(const Image& img, float x, float y, int frame, int frames) {
    // Frames outside 0 to frames-1 are skipped without drawing.
    if (img && frame >= 0 && frame < frames) DrawImage(img, x, y, frame);
}

void drawframe_ex(const Image& img, float x, float y, int frame, int frames, float rotation, float sx, float sy) {
    if (!img || frame < 0 || frame >= frames) return;
    drawimg_ex(img, x, y, rotation, sx, sy, frame);
}

void resetdrawstate() {
    SetBlend(BLEND_ALPHA);
    SetScale(1, 1);
    SetAlpha(1);
    SetViewport(0, 0, screen_w, screen_h);
    SetRotation(0);
    // The grey level is fade_level times dim, truncated: fade_level 200 with dim 0.5 gives 100.
    int c = static_cast<int>(fade_level * dim);
    SetColor(c, c, c);
}

// For a NaN both comparisons fail, so min1 returns 1 and max0 returns 0.
float min1(float v) { return v <= 1 ? v : 1; }
float max0(float v) { return v >= 0 ? v : 0; }
void setalpha_clamped(float v) { SetAlpha(v < 0 ? 0 : (v > 1 ? 1 : v)); }
