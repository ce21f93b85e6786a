// Presentation: text drawing with the game's fonts and styles, banner letters, and (with the
// widgets) the popup state every screen consults.
#pragma once

#include <array>
#include <string>

#include "platform/platform.h"

// Popup state: 0 closed, counting up to 16 while a popup opens.
extern int popup_state, popup_phase, popup_id;

// ---------------------------------------------------------------------------------------------
// Text styles and drawers.

enum { ALIGN_LEFT = 1, ALIGN_RIGHT = 2, ALIGN_CENTRE = 3 };

extern std::array<Font, 20> font;   // by text style; styles 4 and 7 use the built-in font
void loadfonts();
int textwidth_style(const std::string& text, int style);
void drawtext(const std::string& text, float x, float y, int align, int style);
void drawtextscaled(const std::string& text, float x, float y, int align, int style, float scale);
void drawtextwrapped(const std::string& text, float x, float y, int maxwidth, int lineheight, int align, int style);
// The lines drawtextwrapped would draw (at most ten).
std::vector<std::string> wraplines(const std::string& text, int maxwidth, int style);
void drawclock(int x, int y);

// ---------------------------------------------------------------------------------------------
// Banner letters: two pre-rendered letter sheets (1 large, 2 small) drawn letter by letter.

extern std::array<int, 1501> glyph_char, glyph_width;
extern int glyph_count;
extern std::array<std::array<int, 1500>, 3> glyph_frame, glyph_adv;   // [sheet][character code]
extern std::array<Image, 3> efftext_image;
extern Image bignumbers_image;

struct BannerLetter {
    int ch = -1;   // -1 free
    int sheet = 0, frame = 0;
    float x = 0, y = 0;
};
extern std::array<BannerLetter, 201> banner_pool;

void loadtextimages();
int efftextwidth(const std::string& text, int sheet);
void drawefftext(int sheet, const std::string& text, float x, float y, int align, float scale, int t, int tstart, int tend,
                 float glow, float kr, float kg, float kb);
// Upper case of a Latin-1 character as a character code (ÿ becomes the code of Ÿ).
int banner_upper(unsigned char c);
