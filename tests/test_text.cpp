// Text tables (sections, labels, markers, the language code) and text drawing (styles,
// alignment, wrapping, banner letters).
#include <gtest/gtest.h>

#include "app/app.h"
#include "platform/backend.h"
#include "platform/platform.h"
#include "profiles/profiles.h"
#include "test_util.h"
#include "text/text.h"
#include "ui/ui.h"

namespace {
class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        write_bytes(dir / "data/texts/language.txt", "language:FR\r\n");
        write_texts("FR", "Fran\xE7" "ais");
        write_bytes(dir / "data/texts/prices.txt", text_line("---001---", "") + text_line("price 1", "1200") +
                                                       text_line("price 2", "abc") + text_line("price 3", "-45x"));
        start_headless(dir / "data");
        reset_frame_globals();
        for (auto* s : {&menusection, &gamesection, &advsection, &pricesection}) s->fill(0);
    }
    void TearDown() override {
        for (auto& f : font) f.reset();
        for (auto& e : efftext_image) e.reset();
        bignumbers_image.reset();
        platform_shutdown();
    }
    void write_texts(const std::string& code, const std::string& name) {
        std::string menu = text_line("intro", "not in a section") + text_line("---000---", "") +
                           text_line("lang", name) +
                           "---004---\r\n" +                              // a bare marker: section 4, empty text
                           text_line("4.1", "   Spaces around   \t ") +   // trimmed both ends
                           text_line("4.2", "") +                         // a label alone
                           "short\r\n" +                                  // 13 characters or fewer: empty
                           text_line("4.4", "Gr\xFC\xDF Gott") + text_line("---010---", "the pause panel") +
                           text_line("10.1", "Paused") + text_line("10.2", "Click to go on");
        write_bytes(dir / ("data/texts/" + code + "/menutexts.txt"), menu);
        write_bytes(dir / ("data/texts/" + code + "/gametexts.txt"),
                    text_line("---001---", "") + text_line("1.1", "Level"));
        write_bytes(dir / ("data/texts/" + code + "/adventuretexts.txt"),
                    text_line("---000---", "") + text_line("0.1", "A door"));
    }
    TempDir dir;
};
}  // namespace

TEST_F(TextTest, SectionsLabelsAndMarkers) {
    readlanguage();
    EXPECT_EQ(language, "FR");
    setlanguage(language);
    EXPECT_EQ(menutxt(0, 1), "Fran\xE7" "ais");
    EXPECT_EQ(menusection[4], 4);
    EXPECT_EQ(menutext[4], "");
    EXPECT_EQ(menutxt(4, 1), "Spaces around");
    EXPECT_EQ(menutxt(4, 2), "");
    EXPECT_EQ(menutxt(4, 3), "");
    EXPECT_EQ(menutxt(4, 4), "Gr\xFC\xDF Gott");
    EXPECT_EQ(menutxt(10, 2), "Click to go on");
    EXPECT_EQ(menutxt(0, 5000), "");       // beyond the table: empty
    EXPECT_EQ(menutxt(7, 1), "not in a section");   // no marker: from the top of the file
    EXPECT_EQ(gametxt(1, 1), "Level");
    EXPECT_EQ(advtxt(0, 1), "A door");
    EXPECT_EQ(priceval(1, 1), 1200);
    EXPECT_EQ(priceval(1, 2), 0);
    EXPECT_EQ(priceval(1, 3), -45);
}

TEST_F(TextTest, MarkersOutsideATablesRangeAreText) {
    // The game texts know sections 1..19: "---000---" and "---020---" are not markers there.
    write_bytes(dir / "data/texts/FR/gametexts.txt", text_line("---000---", "zero") + text_line("---020---", "twenty") +
                                                         text_line("---019---", "") + text_line("19.1", "last"));
    language = "FR";
    loadgametexts();
    EXPECT_EQ(gamesection[0], 0);
    EXPECT_EQ(gamesection[20], 0);
    EXPECT_EQ(gamesection[19], 3);
    EXPECT_EQ(gametxt(19, 1), "last");
    EXPECT_EQ(gametext[1], "zero");
}

TEST_F(TextTest, AVanishedMarkerKeepsItsOldLineOnReload) {
    language = "FR";
    loadmenutexts();
    ASSERT_EQ(menusection[10], 9);
    write_bytes(dir / "data/texts/FR/menutexts.txt",
                text_line("---000---", "") + text_line("lang", "Fran\xE7" "ais"));
    reloadtexts();
    EXPECT_EQ(menusection[10], 9);
    EXPECT_EQ(menusection[0], 1);
}

TEST_F(TextTest, MissingFilesStopWithTheirNames) {
    struct Case {
        const char* language_line;
        const char* error;
    };
    const Case cases[] = {
        {"language:E\r\n", "failed to open menutexts.txt"},   // too short: the folder is wrong
        {"lang\r\n", "failed to open menutexts.txt"},
        {"language:DE\r\n", "failed to open menutexts.txt"},  // no German files here
    };
    for (const auto& c : cases) {
        write_bytes(dir / "data/texts/language.txt", c.language_line);
        try {
            readlanguage();
            setlanguage(language);
            ADD_FAILURE() << "no error for " << c.language_line;
        } catch (const GameError& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
    std::filesystem::remove(dir / "data/texts/language.txt");
    EXPECT_THROW(
        {
            try {
                readlanguage();
            } catch (const GameError& e) {
                EXPECT_STREQ(e.what(), "failed to open language.txt");
                throw;
            }
        },
        GameError);
    EXPECT_EQ(language, "DE");
    std::filesystem::remove(dir / "data/texts/prices.txt");
    EXPECT_THROW(loadprices(), GameError);
}

TEST_F(TextTest, AlignmentStylesAndShadows) {
    draw_record_enable(true);
    SetColor(200, 100, 50);
    SetAlpha(0.5f);
    // An odd width: the extra pixel goes to the right of the centre.
    std::string text = "Moor";
    while (textwidth_style(text, 4) % 2 == 0) text += "i";
    int w = textwidth_style(text, 4);
    drawtext(text, 500, 10, ALIGN_CENTRE, 4);   // style 4: built-in font, tinted, no shadow
    drawtext(text, 500, 10, ALIGN_RIGHT, 7);    // style 7: built-in font, shadow, pale gold
    drawtextscaled(text, 500, 10, ALIGN_CENTRE, 4, 2.0f);
    Flip(1);
    const auto& rec = draw_record_last_frame();
    ASSERT_EQ(rec.size(), 4u);
    EXPECT_FLOAT_EQ(rec[0].x, 500 - (w - 1) / 2);
    EXPECT_EQ(rec[0].r, static_cast<int>(200 * 0.566f));
    EXPECT_EQ(rec[0].g, 100);
    EXPECT_FLOAT_EQ(rec[1].x, 500 - w);   // the shadow first: black, one pixel lower, same alpha
    EXPECT_FLOAT_EQ(rec[1].y, 11);
    EXPECT_EQ(rec[1].r + rec[1].g + rec[1].b, 0);
    EXPECT_FLOAT_EQ(rec[1].alpha, 0.5f);
    EXPECT_EQ(rec[2].g, static_cast<int>(100 * 0.87f));
    EXPECT_EQ(rec[2].b, static_cast<int>(50 * 0.49f));
    EXPECT_FLOAT_EQ(rec[3].x, 500 - w * 2.0f * 0.5f);
    EXPECT_FLOAT_EQ(rec[3].sx, 2.0f);
    // The caller's state comes back.
    EXPECT_EQ(ColorRed(), 200);
    EXPECT_FLOAT_EQ(GetAlpha(), 0.5f);
    float sx, sy;
    GetScale(sx, sy);
    EXPECT_FLOAT_EQ(sx, 1.0f);
    draw_record_enable(false);
    SetColor(255, 255, 255);
    SetAlpha(1);
}

TEST_F(TextTest, WrappingKeepsTheBreakingBlankOnBothLinesAndAlwaysEnds) {
    // A width that holds "aaa b" and " bbb " but neither "aaa bb" nor " bbb c".
    int fit = std::max(textwidth_style("aaa b", 4), textwidth_style(" bbb ", 4));
    ASSERT_LT(fit, textwidth_style("aaa bb", 4));
    ASSERT_LT(fit, textwidth_style(" bbb c", 4));
    EXPECT_EQ(wraplines("aaa bbb ccc", fit, 4), (std::vector<std::string>{"aaa ", " bbb ", " ccc"}));
    // One word wider than the box is broken at the width; more than ten lines are dropped.
    std::string word(200, 'm');
    auto lines = wraplines(word, textwidth_style("mmmm", 4), 4);
    EXPECT_EQ(lines.size(), 10u);
    for (const auto& l : lines) EXPECT_LE(textwidth_style(l, 4), textwidth_style("mmmm", 4));
    EXPECT_EQ(wraplines("", 100, 4).size(), 0u);
    EXPECT_EQ(wraplines("x", 0, 4), (std::vector<std::string>{"x"}));   // never an endless loop
    // Lines are drawn a line height apart, the first at y.
    draw_record_enable(true);
    drawtextwrapped("aaa bbb ccc", 100, 300, fit, 40, ALIGN_LEFT, 4);
    Flip(1);
    const auto& rec = draw_record_last_frame();
    ASSERT_EQ(rec.size(), 3u);
    EXPECT_FLOAT_EQ(rec[0].y, 300);
    EXPECT_FLOAT_EQ(rec[2].y, 380);
    draw_record_enable(false);
}

TEST_F(TextTest, BannerLettersStaggerAndStopAtTheEnd) {
    // A letter sheet of the real cell size with every cell opaque.
    std::vector<std::string> rows(166 * 12, std::string(92 * 10, '#'));
    write_mask_png(dir / "data/texts/efftext3.png", rows);
    loadtextimages();
    ASSERT_TRUE(efftext_image[1]);
    EXPECT_EQ(glyph_frame[1]['A'], 1);
    EXPECT_EQ(glyph_adv[1]['A'], 56);
    EXPECT_EQ(glyph_adv[2]['A'], 27);
    EXPECT_EQ(glyph_frame[1][0x178], 71);    // Ÿ, reached from ÿ
    EXPECT_EQ(banner_upper(0xFF), 0x178);
    EXPECT_EQ(banner_upper(0xE9), 0xC9);
    EXPECT_EQ(banner_upper(0xF7), 0xF7);
    EXPECT_EQ(efftextwidth("AB", 1), 56 + 63);
    EXPECT_EQ(efftextwidth("a~", 1), 56 + 53);   // '~' has no letter: a blank's advance

    auto letters_drawn = [&](const std::string& text, int t) {
        draw_record_enable(true);
        drawefftext(1, text, 960, 500, ALIGN_CENTRE, 1.0f, t, 100, 400, 0.0f, 1, 1, 1);
        Flip(1);
        draw_record_enable(false);
        return static_cast<int>(draw_record_last_frame().size()) / 2;   // each letter twice (no glow)
    };
    const std::string thirteen = "ABCDEFGHIJKLM", six = "ABCDEF";
    EXPECT_EQ(letters_drawn(thirteen, 103), 0);
    EXPECT_EQ(letters_drawn(thirteen, 104), 1);
    EXPECT_EQ(letters_drawn(thirteen, 107), 2);
    EXPECT_EQ(letters_drawn(six, 110), 0);
    EXPECT_EQ(letters_drawn(six, 111), 1);
    EXPECT_EQ(letters_drawn(six, 121), 2);
    EXPECT_EQ(letters_drawn(six, 399), 6);
    EXPECT_EQ(letters_drawn(six, 400), 0);   // t = tend draws nothing
    EXPECT_EQ(letters_drawn(six, 100), 0);   // nor t = tstart
    // Fading over the last 20 frames, and the caller's state afterwards.
    draw_record_enable(true);
    SetAlpha(1);
    drawefftext(1, six, 960, 500, ALIGN_LEFT, 1.0f, 390, 100, 400, 0.5f, 1, 0.5f, 0);
    Flip(1);
    draw_record_enable(false);
    const auto& rec = draw_record_last_frame();
    ASSERT_EQ(rec.size(), 18u);   // three draws a letter with a glow
    EXPECT_NEAR(rec[0].alpha, 0.5f, 1e-5);
    EXPECT_EQ(rec[1].g, 127);
    EXPECT_EQ(rec[2].blend, BLEND_LIGHT);
    EXPECT_NEAR(rec[2].alpha, 0.25f, 1e-5);
    EXPECT_FLOAT_EQ(rec[0].x, 960 + 30);
    EXPECT_FLOAT_EQ(rec[3].x, 960 + 30 + 56);
    EXPECT_FLOAT_EQ(GetAlpha(), 1.0f);
    EXPECT_EQ(GetBlend(), BLEND_ALPHA);
}

TEST_F(TextTest, TheClockShowsMinutesAndSecondsRightToLeft) {
    current_player = 2;
    level_time[2] = 3725;   // 62 minutes 5 seconds: the minutes wrap at the hour
    draw_record_enable(true);
    drawclock(500, 40);
    Flip(1);
    draw_record_enable(false);
    const auto& rec = draw_record_last_frame();
    std::vector<std::string> parts;
    for (const auto& r : rec) parts.push_back(r.what.substr(5));
    EXPECT_EQ(parts, (std::vector<std::string>{"5", "0", ":", "2", "0"}));
    // Right to left, each part clear of the one before it.
    for (size_t i = 1; i < rec.size(); ++i) {
        EXPECT_LT(rec[i].x, rec[i - 1].x);
        EXPECT_LE(rec[i].x + textwidth_style(parts[i], 3), rec[i - 1].x + 1) << i;
    }
    level_time[2] = 0;
}
