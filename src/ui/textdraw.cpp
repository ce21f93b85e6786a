// Text drawing: the font table and text styles, alignment, wrapping, the clock, and the banner
// texts drawn letter by letter from the letter sheets.
#include <algorithm>
#include <cmath>

#include "app/state.h"
#include "effects/effects.h"
#include "profiles/profiles.h"
#include "ui/ui.h"

// Indexed by text style; loadfonts fills styles 1..11 except the size-0 styles 4 and 7, so those
// and index 0 keep a default-constructed Font.
std::array<Font, 20> font;
// Filled by loadtextimages from kGlyphs, by entry number: the character code and the full-size
// advance. Entry numbers kGlyphs leaves out stay 0.
std::array<int, 1501> glyph_char{}, glyph_width{};
int glyph_count = 0;
// By sheet (1 large, 2 small; index 0 unused) and character code: the sheet frame number counting
// from 1 (0 for no letter) and the advance in pixels at scale 1.
std::array<std::array<int, 1500>, 3> glyph_frame{}, glyph_adv{};
std::array<Image, 3> efftext_image;
Image bignumbers_image;
// Scratch space for drawefftext: slots 1..200 hold one call's letters and are cleared before it
// returns, so at most 200 letters of a text are drawn.
std::array<BannerLetter, 201> banner_pool;

namespace {
struct Style {
    int size;      // 0: the built-in font
    bool shadow;
    float kr, kg, kb;
    bool keep;     // the current colour unchanged
};
// Index = text style.
const Style kStyles[12] = {
    {30, true, 1, 1, 1, false},        // 0: not a style; drawn like 1
    {30, true, 1, 1, 1, false},        // 1
    {24, true, 1, 1, 1, false},        // 2
    {30, false, 0.2f, 0.14f, 0.085f, false},   // 3: ink brown
    {0, false, 0.566f, 1, 1, false},   // 4
    {24, false, 0.2f, 0.1f, 0, false}, // 5: very dark brown
    {40, false, 1, 1, 1, true},        // 6
    {0, true, 1, 0.87f, 0.49f, false}, // 7: pale gold
    {35, true, 1, 0.8f, 0.5f, false},  // 8: pale orange
    {40, true, 1, 1, 1, false},        // 9
    {60, false, 1, 1, 1, false},       // 10
    {35, false, 0.2f, 0.14f, 0.085f, false},    // 11: ink brown, the body text of parchment popups
};

// Any style outside 1..11, including 0, falls back to style 1.
const Style& style_of(int style) { return kStyles[(style >= 1 && style <= 11) ? style : 1]; }
// Unlike style_of, this indexes font directly, so style 0 selects font[0], which loadfonts never
// fills; outside 0..19 a default Font is set.
void select_font(int style) { SetImageFont((style >= 0 && style < 20) ? font[style] : Font()); }

// The banner letter table: character (as a code point) and advance at full size, by entry.
struct GlyphEntry {
    // index is the frame number on the letter sheets, counting from 1; width is the advance before
    // loadtextimages takes 2 pixels off.
    int index, ch, width;
};
// Entry numbers missing from the list (42, 80, 94, 99) have no letter and stay 0 in glyph_char.
const GlyphEntry kGlyphs[] = {
    {1, 'A', 58},   {2, 'B', 65},   {3, 'C', 56},   {4, 'D', 65},   {5, 'E', 56},   {6, 'F', 56},   {7, 'G', 61},
    {8, 'H', 62},   {9, 'I', 35},   {10, 'J', 39},  {11, 'K', 62},  {12, 'L', 52},  {13, 'M', 82},  {14, 'N', 65},
    {15, 'O', 65},  {16, 'P', 61},  {17, 'Q', 72},  {18, 'R', 65},  {19, 'S', 54},  {20, 'T', 63},  {21, 'U', 69},
    {22, 'V', 69},  {23, 'W', 86},  {24, 'X', 77},  {25, 'Y', 72},  {26, 'Z', 56},  {27, 0xC4, 58}, {28, 0xD6, 65},
    {29, 0xDC, 69}, {30, '0', 65},  {31, '1', 41},  {32, '2', 62},  {33, '3', 62},  {34, '4', 62},  {35, '5', 62},
    {36, '6', 62},  {37, '7', 62},  {38, '8', 62},  {39, '9', 62},  {40, 0xDF, 65}, {41, '!', 35},  {43, '%', 90},
    {44, '&', 70},  {45, '/', 55},  {46, '(', 45},  {47, ')', 45},  {48, '=', 87},  {49, '?', 57},  {50, ',', 32},
    {51, '.', 32},  {52, '-', 47},  {53, '+', 88},  {54, ':', 32},  {55, '*', 55},  {56, ' ', 55},  {57, 0xAA, 55},
    {58, 0xBA, 55}, {59, 0xB4, 60}, {60, 0xC1, 60}, {61, 0xC9, 53}, {62, 0xCD, 35}, {63, 0xD3, 65}, {64, 0xDA, 69},
    {65, 0xDD, 72}, {66, 0x160, 54}, {67, 0xC7, 56}, {68, 0xA8, 64}, {69, 0xCB, 53}, {70, 0xCF, 35}, {71, 0x178, 72},
    {72, 0xC0, 60}, {73, 0xC8, 53}, {74, 0xCC, 35}, {75, 0xD2, 65}, {76, 0xD9, 69}, {77, 0xC6, 82}, {78, 0x152, 82},
    {79, 0xAF, 64}, {81, 0x131, 35}, {82, 0xC5, 60}, {83, 0xD8, 65}, {84, 0xC3, 60}, {85, 0xD1, 65}, {86, 0xD5, 65},
    {87, 0xC2, 60}, {88, 0xCA, 53}, {89, 0xCE, 35}, {90, 0xD4, 65}, {91, 0xDB, 69}, {92, 0xA1, 33}, {93, 0xBF, 58},
    {95, 0xAB, 68}, {96, 0xBB, 68}, {97, 0x2018, 34}, {98, 0x2019, 34}, {100, 0x201C, 47}, {101, 0x201D, 57},
    {102, 0x201E, 59}, {103, 0x2022, 76}, {104, 0x2039, 43}, {105, 0x203A, 43}, {106, 0xA4, 92}, {107, 0xA2, 62},
    {108, 0xDE, 62}, {109, 0xD0, 65}, {110, 0x17F, 67}, {111, '\'', 60},
};
}  // namespace

void loadfonts() {
    // The size column of kStyles, by style; 0 means the built-in font, and that style is left
    // unset.
    const int sizes[12] = {0, 30, 24, 30, 0, 24, 40, 0, 35, 40, 60, 35};
    // One rasterised font per size, shared by the styles that use it.
    Font by_size[61];
    // Styles of the same size share one loaded font: 1 and 3 take the 30-pixel font, 2 and 5 the
    // 24, 6 and 9 the 40, 8 and 11 the 35, and 10 alone the 60.
    for (int st = 1; st <= 11; ++st) {
        int px = sizes[st];
        if (px == 0) continue;
        if (!by_size[px]) by_size[px] = LoadImageFont("data\\/texts/ZOV.otf", px, 4);
        font[st] = by_size[px];
    }
}

// An out-of-range style reports style 1's white (1, 1, 1).
void text_style_colour(int style, float& r, float& g, float& b) {
    const Style& s = style_of(style);
    r = s.kr;
    g = s.kg;
    b = s.kb;
}

int textwidth_style(const std::string& text, int style) {
    // The previously selected font is put back, so callers can measure in the middle of their own
    // drawing.
    Font keep = GetImageFont();
    select_font(style);
    int w = TextWidth(text);
    SetImageFont(keep);
    return w;
}

namespace {
// The shared body of drawtext and drawtextscaled: x is already aligned.
void draw_styled(const std::string& text, float x, float y, int style) {
    int r, g, b;
    GetColor(r, g, b);
    float a = GetAlpha();
    const Style& st = style_of(style);
    // The black shadow goes one pixel lower and is drawn first, so the text covers it.
    if (st.shadow) {
        SetAlpha(a);
        SetColor(0, 0, 0);
        DrawText(text, x, y + 1);
    }
    if (st.keep) SetColor(r, g, b);
    else SetColor(static_cast<int>(r * st.kr), static_cast<int>(g * st.kg), static_cast<int>(b * st.kb));
    DrawText(text, x, y);
    // Colour and alpha are restored, so the shadow and the tint leave the caller's state as it
    // was.
    SetColor(r, g, b);
    SetAlpha(a);
}
}  // namespace

void drawtext(const std::string& text, float x, float y, int align, int style) {
    Font keep = GetImageFont();
    select_font(style);
    int w = TextWidth(text);
    if (align == ALIGN_RIGHT) x -= w;
    else if (align == ALIGN_CENTRE) x -= w / 2;
    draw_styled(text, x, y, style);
    SetImageFont(keep);
}

void drawtextscaled(const std::string& text, float x, float y, int align, int style, float scale) {
    Font keep = GetImageFont();
    select_font(style);
    SetScale(scale, scale);
    // The measured width is multiplied by the scale, so alignment uses the width as drawn; the
    // scale goes back to 1 afterwards.
    float w = TextWidth(text) * scale;
    if (align == ALIGN_RIGHT) x -= w;
    else if (align == ALIGN_CENTRE) x -= w * 0.5f;
    draw_styled(text, x, y, style);
    SetScale(1, 1);
    SetImageFont(keep);
}

// Adds one character at a time and measures the line again after each, so a text of n characters
// costs n width measurements.
std::vector<std::string> wraplines(const std::string& text, int maxwidth, int style) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        line.push_back(text[i]);
        // A line shorter than two characters is kept however wide it is, so a lone character is
        // never split off.
        if (textwidth_style(line, style) <= maxwidth || line.size() < 2) continue;
        // Too wide: cut back to the last blank, which ends this line and starts the next. A line
        // with no blank to cut at (one long word) is broken at the width instead.
        size_t blank = line.find_last_of(' ');
        // blank > 0: a blank at position 0 (the blank carried over from the previous cut) is no
        // cut point, so one long word after it is split at the width.
        if (blank != std::string::npos && blank > 0) {
            // The cut line keeps the blank at its end, and the next line starts with that same
            // blank: 'ab cd' overflowing at 'd' becomes 'ab ' and ' cd'.
            lines.push_back(line.substr(0, blank + 1));
            line = line.substr(blank);
        } else {
            // The last character, the one that made the line too wide, moves to the next line.
            lines.push_back(line.substr(0, line.size() - 1));
            line = line.substr(line.size() - 1);
        }
    }
    if (!line.empty()) lines.push_back(line);
    // Lines past the tenth are dropped.
    if (lines.size() > 10) lines.resize(10);
    return lines;
}

void drawtextwrapped(const std::string& text, float x, float y, int maxwidth, int lineheight, int align, int style) {
    std::vector<std::string> lines = wraplines(text, maxwidth, style);
    // Line j is drawn at y + (j - 1) * lineheight: the first at y, the third at y + 2 *
    // lineheight.
    for (size_t j = 1; j <= lines.size(); ++j)
        drawtext(lines[j - 1], x, y - lineheight + lineheight * static_cast<float>(j), align, style);
}

void drawclock(int x, int y) {
    // A player outside 0..16 or a negative time shows 00:00; minutes are taken modulo 60, so whole
    // hours are not shown.
    int s = (current_player >= 0 && current_player <= 16) ? level_time[current_player] : 0;
    if (s < 0) s = 0;
    int minutes = s / 60 % 60;
    int secs = s % 60;
    // Listed right to left: seconds units, seconds tens, colon, minutes units, minutes tens. 125
    // seconds gives 5, 0, :, 2, 0, read as 02:05.
    const std::string parts[5] = {std::to_string(secs % 10), std::to_string(secs / 10), ":", std::to_string(minutes % 10),
                                  std::to_string(minutes / 10)};
    // The steps are the least room a part gets; with the game's 30-pixel clock font a digit is
    // wider than that, and the digits would pile on top of each other, so a part moves on by its
    // own width where that is more.
    const int step[5] = {8, 8, 5, 8, 0};
    // Each part is right-aligned at x, then x moves left; the last step is 0 because no part
    // follows it.
    for (int i = 0; i < 5; ++i) {
        drawtext(parts[i], static_cast<float>(x), static_cast<float>(y), ALIGN_RIGHT, 3);
        x -= std::max(step[i], textwidth_style(parts[i], 3));
    }
}

// ---------------------------------------------------------------------------------------------
// Banner letters.

void loadtextimages() {
    // Each slot goes back to ch -1, the free mark drawefftext skips.
    for (auto& slot : banner_pool) slot = BannerLetter{};
    // With automatic mid handles off, the sheets below get explicit handles; the setting is turned
    // back on at the end.
    AutoMidHandle(false);
    // 12 frames of 25 by 40 pixels.
    bignumbers_image = LoadAnimImage("data\\/texts/bignumbers.png", 25, 40, 0, 12);
    MidHandleImage(bignumbers_image);
    glyph_char.fill(0);
    glyph_width.fill(0);
    for (const auto& g : kGlyphs) {
        glyph_char[g.index] = g.ch;
        glyph_width[g.index] = g.width;
    }
    // The highest entry number in kGlyphs; entries 1..111 are read and the unused ones skipped by
    // their zero code.
    glyph_count = 111;
    for (auto& f : glyph_frame) f.fill(0);
    for (auto& a : glyph_adv) a.fill(0);
    for (int i = 1; i <= glyph_count; ++i) {
        int c = glyph_char[i];
        // Codes of 1500 and above do not fit the lookup tables and get no frame on either sheet.
        if (c <= 0 || c >= 1500) continue;
        for (int sheet = 1; sheet <= 2; ++sheet) {
            glyph_frame[sheet][c] = i;
            // Sheet 1 uses the full width, sheet 2 half of it, each less 2 pixels: 'A' (58)
            // advances 56 and 27.
            glyph_adv[sheet][c] = (sheet == 1 ? glyph_width[i] : static_cast<int>(glyph_width[i] * 0.5)) - 2;
        }
    }
    // 120 frames per sheet; drawefftext draws entry i as frame i - 1. The small sheet's frames and
    // handle are half those of the large sheet.
    efftext_image[1] = LoadAnimImage("data\\texts/efftext3.png", 92, 166, 0, 120);
    SetImageHandle(efftext_image[1], 30, 80);
    efftext_image[2] = LoadAnimImage("data\\texts/efftext2.png", 46, 83, 0, 120);
    SetImageHandle(efftext_image[2], 15, 40);
    AutoMidHandle(true);
}

int banner_upper(unsigned char c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c == 0xFF) return 0x178;                           // ÿ -> Ÿ
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;   // à..þ -> À..Þ (not ÷)
    return c;
}

namespace {
// Only a character the sheet has a frame for uses its own advance.
int advance_of(int sheet, int c) {
    if (c >= 0 && c < 1500 && glyph_frame[sheet][c] > 0) return glyph_adv[sheet][c];
    return glyph_adv[sheet][' '];   // a character without a letter counts as a blank
}
}  // namespace

// An unscaled sum over the upper-cased bytes; a sheet other than 1 or 2 measures 0.
int efftextwidth(const std::string& text, int sheet) {
    if (sheet < 1 || sheet > 2) return 0;
    int w = 0;
    for (unsigned char c : text) w += advance_of(sheet, banner_upper(c));
    return w;
}

void drawefftext(int sheet, const std::string& text, float x, float y, int align, float scale, int t, int tstart, int tend,
                 float glow, float kr, float kg, float kb) {
    // Nothing is drawn outside the open interval between tstart and tend, or for a sheet other
    // than 1 or 2.
    if (sheet < 1 || sheet > 2 || !(tstart < t && t < tend)) return;
    int r, g, b;
    GetColor(r, g, b);
    float a = GetAlpha();
    // The drawing point moves up 40 and right 30 pixels, both scaled; sheet 2 also moves 20
    // unscaled pixels left.
    y -= 40 * scale;
    x += 30 * scale;
    if (sheet == 2) x -= 20;
    int width = static_cast<int>(efftextwidth(text, sheet) * scale);
    float f = a;
    // Over the last 20 ticks the fade replaces the current alpha: 10 ticks before tend it is 0.5.
    if (t > tend - 20) f = (tend - t) * 0.05f;

    // Place the letters in the pool.
    int w = 0;
    // Slot 0 is never used; letter k of the text goes to slot k.
    size_t slot = 1;
    for (unsigned char raw : text) {
        if (slot >= banner_pool.size()) break;
        int c = banner_upper(raw);
        BannerLetter& L = banner_pool[slot++];
        L.ch = c;
        L.sheet = sheet;
        L.frame = (c >= 0 && c < 1500) ? glyph_frame[sheet][c] : 0;
        float lx = x + w;
        // Each letter is shifted by the whole scaled width (half of it when centred), so the text
        // ends at x or is centred on it.
        if (align == ALIGN_RIGHT) lx -= width;
        else if (align == ALIGN_CENTRE) lx -= width / 2;
        L.x = lx;
        L.y = y - 4;
        w = static_cast<int>(w + advance_of(sheet, c) * scale);
    }

    int n = static_cast<int>(text.size());
    // Each letter starts stagger ticks after the one before, fewer for longer texts: 8 letters
    // give 7 ticks, so the last appears 56 ticks after tstart.
    int stagger = n > 12 ? 3 : n > 9 ? 4 : n > 6 ? 7 : 10;
    const Image& img = efftext_image[sheet];
    const double deg = 3.14159265358979323846 / 180.0;
    for (size_t j = 1; j < banner_pool.size(); ++j) {
        const BannerLetter& L = banner_pool[j];
        if (L.ch < 0) continue;
        if (L.frame < 1 || L.frame > 119 || L.x < -100 || L.x > screen_w + 100) continue;
        int begin = tstart + stagger * static_cast<int>(j);
        if (t <= begin) continue;
        int age = t - begin;
        // Sparks only while no popup is open and the game is not paused: 1 in 60 per frame in a
        // letter's first 50 ticks, 1 in 400 after that.
        if (popup_state == 0 && paused == -1) {
            bool spark = age < 50 ? Rand(1, 60) == 1 : Rand(1, 400) == 1;
            // The sparks of the glow colours 2 and 1 (kinds 102 and 101 of the effect table).
            if (spark) spawneffect(L.x + Rand(-20, 20), L.y + Rand(-40, 40), sheet == 1 ? 102 : 101, 0, 0);
        }
        // Alpha and size grow over a letter's first 10 ticks; settle falls from 1 to 0 over 100
        // ticks, so the wobble of up to 0.2 per axis dies out.
        float alpha = f * std::min(age * 0.1f, 1.0f);
        float grow = std::min(age * 0.1f, 1.0f);
        float settle = 1 - std::min(age * 0.01f, 1.0f);
        // The wobble turns 12 degrees per frame, 24 degrees apart from one letter to the next.
        double phase = (frame_counter * 12.0 + static_cast<double>(j) * 24.0) * deg;
        float sx = static_cast<float>(scale * grow + settle * 0.2 * std::cos(phase));
        float sy = static_cast<float>(scale * grow + settle * 0.2 * std::sin(phase));
        float bob = sheet == 1 ? 5.0f : 2.0f;
        // The bob never dies out: 5 pixels on sheet 1 and 2 on sheet 2, times scale, at 2 degrees
        // per frame and 50 degrees apart per letter.
        float ly = static_cast<float>(L.y + scale * bob * std::sin((frame_counter * 2.0 + static_cast<double>(j) * 50.0) * deg));
        if (!img) continue;
        SetAlpha(alpha);
        SetScale(sx, sy);
        SetColor(r, g, b);
        // Drawn first in the current colour, then over it in that colour tinted by kr, kg, kb,
        // then as an additive copy at glow times the letter's alpha.
        DrawImage(img, L.x, ly, L.frame - 1);
        SetColor(static_cast<int>(r * kr), static_cast<int>(g * kg), static_cast<int>(b * kb));
        DrawImage(img, L.x, ly, L.frame - 1);
        if (glow > 0.01f) {
            SetBlend(BLEND_LIGHT);
            SetAlpha(glow * alpha);
            DrawImage(img, L.x, ly, L.frame - 1);
            SetBlend(BLEND_ALPHA);
        }
    }
    // The pool is emptied so the next call starts with free slots.
    for (auto& L : banner_pool) L = BannerLetter{};
    SetAlpha(a);
    SetScale(1, 1);
    SetColor(r, g, b);
}
