// A developer page that shows the game's text drawing at a glance: every text style on the two
// kinds of panel, a wrapped box, the clock and both banner sizes, in the current language.
// `vellumoor --text-page` opens it; with --developer, D, E and F switch the language.
#include "app/app.h"
#include "harness/harness.h"
#include "text/text.h"
#include "ui/ui.h"

namespace {
constexpr int kTextPage = 90;
Image g_night, g_paper;
int g_page_frame = 0;
std::string g_shown_language;

void inst_textpage(int) {
    AutoMidHandle(true);
    if (!g_night) g_night = LoadImage("data\\ui\\popupsmall2.png");
    if (!g_paper) g_paper = LoadImage("data\\ui\\popupsmall.png");
    previous_state = screen_state;
    screen_state = kTextPage;
    input_enabled = 1;
    fadein();
}

void show_textpage() {
    if (language != g_shown_language) {   // a new language: the banners start again
        g_shown_language = language;
        g_page_frame = 0;
    }
    ++g_page_frame;
    const float left = screen_cx - 480.0f, right = screen_cx + 480.0f;
    SetColor(fade_level, fade_level, fade_level);
    SetAlpha(1);
    SetScale(1.2f, 1.45f);
    if (g_night) DrawImage(g_night, left, static_cast<float>(screen_cy));
    if (g_paper) DrawImage(g_paper, right, static_cast<float>(screen_cy));
    SetScale(1, 1);

    // The light styles on the night panel, the two dark ones on paper.
    const std::string sample = menutxt(10, 2);
    float y = screen_cy - 430.0f;
    drawtext(menutxt(0, 1), left, y, ALIGN_CENTRE, 10);
    y += 90;
    for (int style : {1, 2, 4, 6, 7, 8, 9}) {
        drawtext(std::to_string(style) + "  " + sample, left - 380, y, ALIGN_LEFT, style);
        y += style == 6 ? 58 : 46;
    }
    drawefftext(1, menutxt(10, 1), left, y + 110, ALIGN_CENTRE, 1.0f, g_page_frame, 0, 100000, 0.3f, 1, 0.9f, 0.7f);
    drawefftext(2, menutxt(0, 1), left, y + 210, ALIGN_CENTRE, 1.0f, g_page_frame, 0, 100000, 0.0f, 1, 1, 1);

    y = screen_cy - 430.0f;
    for (int style : {3, 5}) {
        drawtext(std::to_string(style) + "  " + sample, right - 380, y, ALIGN_LEFT, style);
        y += 50;
    }
    drawclock(static_cast<int>(right + 370), static_cast<int>(screen_cy - 430));
    // The longest text of the first help page, wrapped as a help box wraps it.
    std::string longest;
    for (int k = 1; k <= 12; ++k)
        if (menutxt(22, k).size() > longest.size()) longest = menutxt(22, k);
    drawtextwrapped(longest, right - 380, y + 20, 740, 36, ALIGN_LEFT, 3);
}
}  // namespace

void harness_open_textpage() {
    register_screen(kTextPage, inst_textpage, show_textpage);
    inst_textpage(0);
}

void harness_release_textpage() {
    g_night.reset();
    g_paper.reset();
}
