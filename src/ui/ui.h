// Presentation: text drawing with the game's fonts and styles, banner letters, and (with the
// widgets) the popup state every screen consults.
#pragma once

#include <array>
#include <string>

#include "platform/platform.h"

// ---------------------------------------------------------------------------------------------
// Buttons, popups and hint labels.

extern std::array<Image, 35> button_image;   // by button kind (13, 14, 15, 22, 23, 24 empty)
extern int active_layer;                     // 1 while no popup is open, 2 while one is
extern int button_hover;                     // 1 once any button is hovered this frame
// Popup state: 0 closed, counting up to 16 while a popup opens; phase 1 opening or open, 2 closing.
extern int popup_state, popup_phase, popup_id;
// What every screen starts with: no popup, not paused, taking input, and no effects left over
// from the screen before.
void screen_begins();

// The working values popups share, reset by openpopup.
extern float popup_anim_x, popup_anim_y;
extern int popup_scroll, popup_page, drag_music, drag_sound;
// 1 while the open help was opened by the level itself at its start: then the player may only
// page within the part of the help that level introduces. The in-game menu opens it with 0.
extern int help_by_level;
extern std::array<int, 31> hint_timer, hint_x, hint_y;
extern std::array<std::string, 31> hint_text;   // no file fills these: the labels show the picture alone
extern Image popup_small, popup_medium, popup_big, hint_label;

void loadbuttonimages();
void releasebuttonimages();
int button(int x, int y, int kind, int layer, const std::string& text);
void openpopup(int id);
void drawpopup();
void register_popup(int id, void (*content)());
bool popup_registered(int id);   // whether some part of the game draws this popup
void popuppanel_small(float x, float y, const std::string& title);
void popuppanel_medium(float x, float y, const std::string& title);
void popuppanel_big(float x, float y, const std::string& title);
// The small question panel: a title, two centred lines, and two buttons under them (one centred
// button with `one_button`). Returns 1 for the left (or only) button, 2 for the right, else 0.
int two_button_dialog(const std::string& title, const std::string& line1, const std::string& line2,
                      const std::string& left, const std::string& right, bool one_button = false);
void drawhints();
void clearbuttonhover();   // start of each frame

// ---------------------------------------------------------------------------------------------
// Text styles and drawers.

enum { ALIGN_LEFT = 1, ALIGN_RIGHT = 2, ALIGN_CENTRE = 3 };

extern std::array<Font, 20> font;   // by text style; styles 4 and 7 use the built-in font
void loadfonts();
int textwidth_style(const std::string& text, int style);

// The star marks of a level's progress bar (the card bar, the match-3 moves bar): where the three
// stars hang (index 1..3) for marks at mark_x[1..3] -- under their marks where there is room, spread
// apart just enough that no two stars or their numbers touch, between lo and hi, in their order --
// and the line from a mark down to its star (12 px under the bar's top at y 3, the star's top at
// y 67), leaning where the star moved aside and cut off below the bar's text where it would cross
// it (the text ends at text_right).
std::array<int, 4> bar_star_spots(const std::array<int, 4>& mark_x, int lo, int hi);
void draw_bar_mark_line(const Image& line, int mark_x, int star_x, int text_right);
// The colour a text style draws in (0..1 each); style 11 is the ink of text on parchment panels.
void text_style_colour(int style, float& r, float& g, float& b);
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
