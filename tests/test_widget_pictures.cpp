// The interface pictures as the game uses them: buttons under their labels, popup
// panels under their titles and body lines, the options slider, the player list
// and the hint halo. Read from this build's baked data folder.
#include "image.h"
#include "test_util.h"
#include "ui/ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One baked picture, read back; coordinates are taken from its centre, as the game
// draws buttons and panels centred.
class Picture {
public:
    explicit Picture(const std::string& name) : surface_(bake::load_picture(fs::path(test_data_dir()) / name)) {}
    int w() const { return cairo_image_surface_get_width(surface_.get()); }
    int h() const { return cairo_image_surface_get_height(surface_.get()); }

    // Alpha and straight-colour luminance (0.3 R + 0.6 G + 0.1 B, 0..255) at (dx, dy)
    // from the centre.
    int alpha(int dx, int dy) const { return static_cast<int>(at(dx, dy) >> 24); }
    double lum(int dx, int dy) const
    {
        const std::uint32_t p = at(dx, dy);
        const double a = p >> 24;
        if (a == 0) return 0;
        const double r = ((p >> 16) & 255) * 255 / a, g = ((p >> 8) & 255) * 255 / a, b = (p & 255) * 255 / a;
        return 0.3 * r + 0.6 * g + 0.1 * b;
    }

    struct Stats {
        int min_alpha = 255, max_alpha = 0;
        double min_lum = 255, max_lum = 0, mean_lum = 0;
    };
    // Over the box [x0, x1] x [y0, y1] from the centre, every other pixel.
    Stats stats(int x0, int y0, int x1, int y1) const
    {
        Stats s;
        double sum = 0;
        int n = 0;
        for (int y = y0; y <= y1; y += 2)
            for (int x = x0; x <= x1; x += 2) {
                s.min_alpha = std::min(s.min_alpha, alpha(x, y));
                s.max_alpha = std::max(s.max_alpha, alpha(x, y));
                const double l = lum(x, y);
                s.min_lum = std::min(s.min_lum, l);
                s.max_lum = std::max(s.max_lum, l);
                sum += l;
                ++n;
            }
        s.mean_lum = n ? sum / n : 0;
        return s;
    }

private:
    std::uint32_t at(int dx, int dy) const
    {
        const int x = w() / 2 + dx, y = h() / 2 + dy;
        if (x < 0 || y < 0 || x >= w() || y >= h()) return 0;
        const auto* row = cairo_image_surface_get_data(surface_.get()) +
                          static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface_.get());
        return reinterpret_cast<const std::uint32_t*>(row)[x];
    }

    bake::Surface surface_;
};

// The capitals of the game's font run from 0.233 to 0.9 of its size below the
// text's top.
int caps_top(int dy, int px) { return dy + static_cast<int>(std::lround(px * 0.233)); }
int caps_bottom(int dy, int px) { return dy + static_cast<int>(std::lround(px * 0.9)); }

}  // namespace

TEST(WidgetPictures, EveryPictureHasTheSizeItIsDrawnFor)
{
    struct Case {
        const char* file;
        int w, h;
    };
    const Case cases[] = {
        {"ui/chapter1.png", 350, 96},          {"ui/chapter2.png", 316, 90},
        {"ui/button3.png", 286, 90},           {"ui/button4.png", 286, 104},
        {"ui/button5.png", 52, 66},            {"game/gtbutt1.png", 66, 60},
        {"game/gtbutt2.png", 66, 60},          {"game/gtbutt3.png", 66, 60},
        {"ui/button-menu.png", 252, 80},       {"ui/button-play.png", 468, 180},
        {"ui/button-exit.png", 396, 100},      {"ui/button-settings.png", 396, 100},
        {"ui/button-exit-popup.png", 76, 76},  {"game/brandnewstable-sign.png", 320, 180},
        {"ui/button20.png", 208, 86},          {"ui/button21.png", 378, 90},
        {"ui/button-tutorial.png", 92, 92},    {"ui/button-player.png", 92, 92},
        {"ui/button-trophy.png", 92, 92},      {"ui/button-sticker.png", 212, 92},
        {"game/button-undo.png", 92, 92},      {"ui/pageron.png", 266, 88},
        {"ui/popupsmall.png", 760, 680},       {"ui/popupsmall2.png", 760, 680},
        {"ui/popupmedium.png", 860, 960},      {"ui/popupbig.png", 1180, 960},
        {"ui/symbolbuttonpopup.png", 180, 120}, {"ui/tooltip.png", 420, 124},
        {"game/coin.png", 46, 46},             {"game/starempty.png", 44, 44},
        {"game/starfull.png", 44, 44},         {"ui/cb.png", 62, 62},
        {"ui/h.png", 84, 84},                  {"ui/optionstrack.png", 364, 46},
        {"ui/optionssymbol1.png", 100, 100},   {"ui/optionssymbol2.png", 100, 100},
        {"ui/scores.png", 776, 600},           {"ui/scoresbar.png", 732, 84},
        {"ui/bar.png", 712, 72},               {"ui/playermenu.png", 1100, 960},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(fs::exists(fs::path(test_data_dir()) / c.file));
        const Picture p(c.file);
        EXPECT_EQ(p.w(), c.w);
        EXPECT_EQ(p.h(), c.h);
    }
}

// Every button whose kind carries a label: opaque under the label's capitals and
// dark enough there for white (or pale orange) letters with their 1-px shadow.
TEST(WidgetPictures, ButtonsAreDarkAndSolidWhereTheLabelGoes)
{
    struct Case {
        const char* file;
        int dy, px;  // the kind's label offset and font size
        int half;    // half the width of the longest label it is meant for
    };
    const Case cases[] = {
        {"ui/button3.png", -19, 30, 120},         {"ui/button4.png", -19, 30, 120},
        {"ui/chapter1.png", -20, 30, 120},        {"ui/chapter2.png", -17, 30, 105},
        {"ui/button20.png", -15, 30, 75},         {"ui/button21.png", -15, 30, 160},
        {"ui/button-settings.png", -20, 30, 150}, {"ui/button-exit.png", -15, 30, 150},
        {"ui/button-play.png", -30, 40, 150},     {"ui/button-menu.png", -17, 24, 55},
        {"ui/pageron.png", -15, 30, 75},          {"game/brandnewstable-sign.png", -35, 35, 120},
        {"ui/tooltip.png", -15, 30, 170},  // its bubble carries a line of white text too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const Picture p(c.file);
        // The label is drawn 2 px left of the button's centre; its shadow one lower.
        const auto s = p.stats(-2 - c.half, caps_top(c.dy, c.px) - 1, -2 + c.half, caps_bottom(c.dy, c.px) + 1);
        EXPECT_EQ(s.min_alpha, 255);
        EXPECT_LT(s.mean_lum, 100);
        EXPECT_LT(s.max_lum, 160);
    }
    // The sticker reward button: four blanks, then the number, so the digits stand
    // right of the centre, clear of the sticker on the left.
    const Picture sticker("ui/button-sticker.png");
    const auto s = sticker.stats(-14, caps_top(-19, 30) - 1, 50, caps_bottom(-19, 30) + 1);
    EXPECT_EQ(s.min_alpha, 255);
    EXPECT_LT(s.max_lum, 160);
}

// Each parchment panel: the title band, where the game writes its white 40-px
// title up to ~500 px wide, is opaque and dark; the body is opaque, light enough
// for dark-brown lines and not so light that pale-orange lines fade into it.
TEST(WidgetPictures, PanelsHaveADarkTitleBandAndAMiddleToneBody)
{
    struct Case {
        const char* file;
        int title_above;             // the title's top, above the centre
        int body_top, body_bottom;   // a reading area of the body
        int body_half;
    };
    const Case cases[] = {
        {"ui/popupsmall.png", 262, -190, 200, 300},
        {"ui/popupmedium.png", 297, -220, 330, 330},
        {"ui/popupbig.png", 380, -310, 300, 480},
        {"ui/popupbig.png", 390, -310, 300, 480},  // the help pages write their titles higher
        {"ui/playermenu.png", 380, -300, 300, 420},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " title " + std::to_string(c.title_above));
        const Picture p(c.file);
        const auto title = p.stats(-250, caps_top(-c.title_above, 40), 250, caps_bottom(-c.title_above, 40) + 1);
        EXPECT_EQ(title.min_alpha, 255);
        EXPECT_LT(title.max_lum, 110);
        EXPECT_LT(title.mean_lum, 80);

        const auto body = p.stats(-c.body_half, c.body_top, c.body_half, c.body_bottom);
        EXPECT_EQ(body.min_alpha, 255);
        EXPECT_GT(body.min_lum, 125);  // dark brown (luminance about 60) stays well apart
        EXPECT_LT(body.max_lum, 195);  // pale orange is about 210
    }
}

// The close cross of a popup stands on its panel's upper right corner, not in the
// air beside it.
TEST(WidgetPictures, CloseCrossesLandOnTheirPanels)
{
    struct Case {
        const char* panel;
        int x, y;
    };
    const Case cases[] = {{"ui/popupsmall.png", 340, -280}, {"ui/popupmedium.png", 370, -325}};
    const Picture cross("ui/button-exit-popup.png");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        const Picture panel(c.panel);
        EXPECT_EQ(panel.alpha(c.x, c.y), 255);
        // Most of the cross's disc is over the panel too.
        int over = 0, total = 0;
        for (int dy = -cross.h() / 2; dy < cross.h() / 2; dy += 2)
            for (int dx = -cross.w() / 2; dx < cross.w() / 2; dx += 2)
                if (cross.alpha(dx, dy) == 255) {
                    ++total;
                    over += panel.alpha(c.x + dx, c.y + dy) == 255;
                }
        EXPECT_GT(over * 10, total * 8);
    }
}

// The knob's centre runs from 152 px left of the track's centre (volume 0) to 148
// right of it (volume 300), both drawn on the same line: the track must be solid
// under the whole knob at every volume.
TEST(WidgetPictures, SliderTrackCarriesTheKnobOverItsWholeRange)
{
    const Picture track("ui/optionstrack.png"), knob("ui/button5.png");
    // The knob's solid width on its middle row.
    int knob_left = 0, knob_right = 0;
    for (int dx = -knob.w() / 2; dx < knob.w() / 2; ++dx)
        if (knob.alpha(dx, 0) == 255) {
            knob_left = std::min(knob_left, dx);
            knob_right = std::max(knob_right, dx);
        }
    ASSERT_LT(knob_left, -10);
    for (int volume : {0, 1, 150, 299, 300}) {
        SCOPED_TRACE(volume);
        const int x = -152 + volume;
        for (int dx = knob_left; dx <= knob_right; ++dx) ASSERT_EQ(track.alpha(x + dx, 0), 255) << "at " << x + dx;
    }
    // And the track ends not far past the knob's travel: the end caps are the frame.
    EXPECT_EQ(track.alpha(-152 + knob_left - 20, 0), 0);
    EXPECT_EQ(track.alpha(148 + knob_right + 20, 0), 0);
}

// The player list: rows 71 px apart, written from 300 px left of the centre to
// 320 right of it (dy -17, 30 px) and reacting within 330. Every other player's row
// (bar.png) carries dark-brown words, the chosen player's (scoresbar.png) white ones.
TEST(WidgetPictures, PlayerListRowsFitTheirStepAndTheirWords)
{
    struct Case {
        const char* file;
        bool light;  // dark-brown words on it, else white ones
    };
    const Case cases[] = {{"ui/bar.png", true}, {"ui/scoresbar.png", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const Picture row(c.file);
        int solid_rows = 0;
        for (int dy = -row.h() / 2; dy < row.h() / 2; ++dy) solid_rows += row.alpha(0, dy) == 255;
        EXPECT_LE(solid_rows, 66);  // a gap to the next row
        EXPECT_GE(solid_rows, 50);
        const auto reach = row.stats(-330, 0, 330, 0);
        EXPECT_EQ(reach.min_alpha, 255);
        const auto words = row.stats(-300, caps_top(-17, 30) - 1, 320, caps_bottom(-17, 30) + 1);
        EXPECT_EQ(words.min_alpha, 255);
        if (c.light) {
            EXPECT_GT(words.min_lum, 170);  // dark brown is about 60
        } else {
            EXPECT_LT(words.max_lum, 140);
            EXPECT_LT(words.mean_lum, 100);
        }
    }
    // The board for the rows: solid across every row's line, the middle of the
    // eight rows at its centre.
    const Picture board("ui/scores.png");
    for (int row = 1; row <= 8; ++row) {
        const int y = static_cast<int>(std::lround((row - 4.5) * 71));
        EXPECT_EQ(board.stats(-340, y, 340, y).min_alpha, 255) << "row " << row;
    }
}

// The hint label is drawn 19 px above a hovered symbol button and carries no words:
// it must frame the button, not hide it.
TEST(WidgetPictures, HintHaloLeavesTheButtonVisible)
{
    const Picture halo("ui/symbolbuttonpopup.png"), button("ui/button-trophy.png");
    int covered = 0, face = 0;
    for (int dy = -30; dy <= 30; dy += 2)
        for (int dx = -30; dx <= 30; dx += 2) {
            if (button.alpha(dx, dy) != 255) continue;
            ++face;
            covered += halo.alpha(dx, dy + 19) > 64;
        }
    ASSERT_GT(face, 0);
    EXPECT_LT(covered * 10, face);
    // And something shows above the button.
    EXPECT_GT(halo.stats(-40, -50, 40, -20).max_lum, 150);
}

namespace {

// Relative luminance of an sRGB colour (0..1 channels), for contrast ratios.
double rel_lum(double r, double g, double b)
{
    auto lin = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}

}  // namespace

// Body text on the popups reads: the ink of the popup body style and of the options' check-box labels
// and the About page's columns stand at least 4.5 : 1 against the parchment behind them, and the pause
// line's pale letters against its night panel, measured on the 2nd percentile where the text is laid.
TEST(WidgetPictures, PopupBodyTextStandsOutFromItsParchment)
{
    struct Case {
        const char* file;
        int style;
        int x0, y0, x1, y1;   // where the text lies, from the panel's centre
    };
    const Case cases[] = {
        {"ui/popupsmall.png", 11, -300, -140, 300, 60},    // the two lines of a question, the About page
        {"ui/popupsmall.png", 3, -280, 150, 280, 240},     // the About page's two columns
        {"ui/popupsmall2.png", 8, -300, 0, 300, 60},       // the pause line, pale on the night panel
        {"ui/popupmedium.png", 3, -140, 100, 300, 260},    // the options' check-box labels
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " style " + std::to_string(c.style));
        const Picture p(c.file);
        ASSERT_GT(p.w(), 0);
        float tr, tg, tb;
        text_style_colour(c.style, tr, tg, tb);
        const double text = rel_lum(tr, tg, tb);
        std::vector<double> ratios;
        for (int y = c.y0; y <= c.y1; y += 2)
            for (int x = c.x0; x <= c.x1; x += 2) {
                ASSERT_EQ(p.alpha(x, y), 255) << "the text would stand off the panel at " << x << "," << y;
                const double l = p.lum(x, y) / 255.0;   // grey approximation of the parchment
                const double bg = rel_lum(l, l, l);
                ratios.push_back((std::max(bg, text) + 0.05) / (std::min(bg, text) + 0.05));
            }
        std::sort(ratios.begin(), ratios.end());
        EXPECT_GE(ratios[ratios.size() / 50], 4.5);
    }
}
