// The win panel as the level screen lays it out on a 1080-high screen, from the baked panel, field
// and button pictures: the title stands inside the panel's dark inner band above the first row
// (not under the panel's top frame), the two rows' fields lie inside the panel, the stars sit on
// the second row, and the buttons stand clear below the panel's bottom frame.
#include <gtest/gtest.h>

#include "baked_picture.h"
#include "game/level.h"

namespace {

constexpr int kCy = 540;
constexpr int kPanelBelow = 70;   // the panel is drawn centred this far below the middle
constexpr int kTitleHeight = 48;  // a line of style 9 (40 px letters with their descenders)

// First and last rows with a solid pixel.
void solid_rows(const Picture& p, int& top, int& bottom) {
    top = p.h, bottom = -1;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x)
            if (p.solid(x, y)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                break;
            }
}

TEST(WinPanelPictures, TitleRowsStarsAndButtonsKeepToThePanel) {
    const Picture panel = load("game/winpopup.png"), field = load("game/winfield.png"), button = load("ui/button3.png");
    ASSERT_GT(panel.h, 0);
    int ptop = 0, pbottom = 0, ftop = 0, fbottom = 0, btop = 0, bbottom = 0;
    solid_rows(panel, ptop, pbottom);
    solid_rows(field, ftop, fbottom);
    solid_rows(button, btop, bbottom);
    const int panel_y0 = kCy + kPanelBelow - panel.h / 2;
    // The inner band: down the panel's middle column, the first dark row under the light frame.
    int inner = -1;
    for (int y = ptop; y < panel.h && inner < 0; ++y)
        if (panel.solid(panel.w / 2, y) && panel.luma(panel.w / 2, y) < 90 && y > ptop + 4) inner = y;
    ASSERT_GT(inner, 0);
    const int title_top = kCy - WIN_TITLE_ABOVE;
    EXPECT_GE(title_top, panel_y0 + inner) << "the title is under the panel's top frame";
    const int row1_top = kCy + WIN_ROW1_BELOW - field.h / 2 + ftop;
    EXPECT_LE(title_top + kTitleHeight, row1_top) << "the title runs into the first row";
    const int row2_bottom = kCy + WIN_ROW2_BELOW - field.h / 2 + fbottom;
    EXPECT_LT(row2_bottom, panel_y0 + pbottom) << "the second row hangs out of the panel";
    EXPECT_EQ(WIN_STARS_BELOW, WIN_ROW2_BELOW) << "the stars sit on the second row";
    const int buttons_top = kCy + END_BUTTONS_BELOW - button.h / 2 + btop;
    EXPECT_GT(buttons_top, panel_y0 + pbottom) << "the buttons overlap the panel's bottom frame";
    EXPECT_LT(kCy + END_BUTTONS_BELOW - button.h / 2 + bbottom, 1080) << "the buttons stay on the screen";
}

}  // namespace
