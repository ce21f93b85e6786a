// The lettering pictures: banner letter sheets, big digits, point numbers, signs,
// and the game's font copied from its Debian package, as the build baked them into
// its data folder, read back as the game would cut them.
#include "bake.h"
#include "image.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path make_temp_dir()
{
    std::string tmpl = (fs::temp_directory_path() / "vlm-text-pictures-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    return tmpl;
}

// The build's data folder.
fs::path data() { return test_data_dir(); }

// One cell of a baked sheet, read through its alpha channel.
class Cell {
public:
    Cell(cairo_surface_t* sheet, int w, int h, int frame)
        : sheet_(sheet), w_(w), h_(h)
    {
        const int cols = cairo_image_surface_get_width(sheet) / w;
        x0_ = (frame % cols) * w;
        y0_ = (frame / cols) * h;
    }

    int alpha(int x, int y) const
    {
        const auto* row = cairo_image_surface_get_data(sheet_) +
                          static_cast<std::ptrdiff_t>(y0_ + y) * cairo_image_surface_get_stride(sheet_);
        std::uint32_t px;
        std::memcpy(&px, row + static_cast<std::ptrdiff_t>(x0_ + x) * 4, 4);
        return static_cast<int>(px >> 24);
    }

    // Bounding box of the pixels at least `threshold` opaque; count 0 when none.
    struct Box {
        int left = 0, right = -1, top = 0, bottom = -1, count = 0;
        int width() const { return right - left + 1; }
    };
    Box ink(int threshold) const
    {
        Box b{w_, -1, h_, -1, 0};
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x)
                if (alpha(x, y) >= threshold) {
                    b.left = std::min(b.left, x);
                    b.right = std::max(b.right, x);
                    b.top = std::min(b.top, y);
                    b.bottom = std::max(b.bottom, y);
                    ++b.count;
                }
        return b;
    }

    // Nothing but the faintest tail of a shadow reaches the outermost pixels: the
    // picture is not cut off at the edge.
    bool edges_clear() const
    {
        constexpr int faint = 12;
        for (int x = 0; x < w_; ++x)
            if (alpha(x, 0) > faint || alpha(x, h_ - 1) > faint) return false;
        for (int y = 0; y < h_; ++y)
            if (alpha(0, y) > faint || alpha(w_ - 1, y) > faint) return false;
        return true;
    }

    std::vector<std::uint32_t> pixels() const
    {
        std::vector<std::uint32_t> out;
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                const auto* row = cairo_image_surface_get_data(sheet_) +
                                  static_cast<std::ptrdiff_t>(y0_ + y) * cairo_image_surface_get_stride(sheet_);
                std::uint32_t px;
                std::memcpy(&px, row + static_cast<std::ptrdiff_t>(x0_ + x) * 4, 4);
                out.push_back(px);
            }
        return out;
    }

private:
    cairo_surface_t* sheet_;
    int w_, h_, x0_ = 0, y0_ = 0;
};

constexpr int kOpaque = 255;
constexpr int kSolid = 128;  // the letter and its rim; the soft shadow stays below this

class TextPictures : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(fs::is_directory(data() / "texts")) << "no baked data in " << data(); }

    static bake::Surface picture(const std::string& name) { return bake::load_picture(data() / name); }
};

// The two banner sheets as the game cuts them: cell size, handle, and the pen
// step of a table width.
struct LetterSheet {
    const char* file;
    int cell_w, cell_h;
    int handle_y;
    int step_of(int table_width) const { return cell_w == 92 ? table_width - 2 : table_width / 2 - 2; }
};
constexpr LetterSheet kLarge{"texts/efftext3.png", 92, 166, 80};
constexpr LetterSheet kSmall{"texts/efftext2.png", 46, 83, 40};

TEST_F(TextPictures, PicturesHaveTheSizesTheGameCutsThemBy)
{
    struct Case {
        const char* file;
        int w, h;  // whole picture
    };
    const Case cases[] = {
        {"texts/efftext3.png", 92 * 20, 166 * 6}, {"texts/efftext2.png", 46 * 20, 83 * 6},
        {"texts/bignumbers.png", 25 * 12, 40},    {"texts/n1.png", 96, 80},
        {"texts/n50.png", 140, 80},               {"texts/invalid-sign.png", 200, 200},
        {"texts/cleared-sign.png", 200, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const bake::Surface s = picture(c.file);
        EXPECT_EQ(cairo_image_surface_get_width(s.get()), c.w);
        EXPECT_EQ(cairo_image_surface_get_height(s.get()), c.h);
        EXPECT_LE(c.w, bake::kMaxSheetSide);
    }
}

// Frames 41, 79, 93 and 98 belong to the table's empty entries, 55 to the blank,
// 111 and on to no entry: a stray mark there would show up in the middle of a word.
// Every other letter must have a solid body for the tinted second pass to land on.
TEST_F(TextPictures, LetterFramesAreClearExactlyWhereThereIsNoLetter)
{
    const std::vector<int> clear = {41, 55, 79, 93, 98, 111, 112, 113, 114, 115, 116, 117, 118, 119};
    for (const LetterSheet& sheet : {kLarge, kSmall}) {
        const bake::Surface s = picture(sheet.file);
        for (int frame = 0; frame < 120; ++frame) {
            SCOPED_TRACE(std::string(sheet.file) + " frame " + std::to_string(frame));
            const Cell cell(s.get(), sheet.cell_w, sheet.cell_h, frame);
            const bool empty = std::find(clear.begin(), clear.end(), frame) != clear.end();
            if (empty)
                EXPECT_EQ(cell.ink(1).count, 0);
            else
                EXPECT_GT(cell.ink(kOpaque).count, 10);
            EXPECT_TRUE(cell.edges_clear()) << "the letter, its rim or its shadow is cut by the cell";
        }
    }
}

// The game puts a cell's left edge on the pen and steps on by the table width minus
// 2, so a letter must start at the cell's left and fill about its step.
TEST_F(TextPictures, LettersStartAtThePenAndFillTheirStep)
{
    struct Case {
        char ch;
        int frame, table_width;
    };
    const Case cases[] = {{'A', 0, 58}, {'E', 4, 56}, {'I', 8, 35}, {'M', 12, 82},
                          {'O', 14, 65}, {'W', 22, 86}, {'8', 37, 62}};
    for (const LetterSheet& sheet : {kLarge, kSmall}) {
        const bake::Surface s = picture(sheet.file);
        const int slack = sheet.cell_w == 92 ? 5 : 3;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(sheet.file) + " '" + c.ch + "'");
            const Cell::Box ink = Cell(s.get(), sheet.cell_w, sheet.cell_h, c.frame).ink(kSolid);
            const int step = sheet.step_of(c.table_width);
            EXPECT_LE(ink.left, slack);
            EXPECT_NEAR(ink.width(), step, step * 0.15);
        }
    }
}

// The letters of a word stand on one line, and that line's capitals are centred on
// the handle, the point each letter pops and wobbles around.
TEST_F(TextPictures, CapitalsShareOneBaselineCentredOnTheHandle)
{
    const int flat_bottomed[] = {4, 7, 8, 12, 13, 19, 25};  // E H I M N T Z
    for (const LetterSheet& sheet : {kLarge, kSmall}) {
        SCOPED_TRACE(sheet.file);
        const bake::Surface s = picture(sheet.file);
        const Cell::Box h = Cell(s.get(), sheet.cell_w, sheet.cell_h, 7).ink(kSolid);
        EXPECT_NEAR((h.top + h.bottom) / 2.0, sheet.handle_y, sheet.cell_w == 92 ? 3 : 2);
        for (int frame : flat_bottomed)
            EXPECT_EQ(Cell(s.get(), sheet.cell_w, sheet.cell_h, frame).ink(kSolid).bottom, h.bottom)
                << "frame " << frame;
    }
}

// Two-digit level numbers put their digits 16 px apart: each digit must be its own
// picture and narrow enough not to run into its neighbour.
TEST_F(TextPictures, BigDigitsAreDistinctAndFitTheirPitch)
{
    const bake::Surface s = picture("texts/bignumbers.png");
    std::vector<std::vector<std::uint32_t>> seen;
    for (int frame = 0; frame < 12; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        const Cell cell(s.get(), 25, 40, frame);
        const Cell::Box ink = cell.ink(kSolid);
        EXPECT_GT(ink.count, 20);
        EXPECT_TRUE(cell.edges_clear());
        if (frame < 10) {
            EXPECT_LE(ink.width(), 18);
            EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 20, 2) << "digits are drawn about the cell's middle";
        }
        std::vector<std::uint32_t> px = cell.pixels();
        for (std::size_t j = 0; j < seen.size(); ++j) EXPECT_NE(px, seen[j]) << "same as frame " << j;
        seen.push_back(std::move(px));
    }
}

// Point numbers and signs are drawn centred on where the points came from.
TEST_F(TextPictures, PopUpsAreCentredOnTheirPicture)
{
    const char* files[] = {"texts/n1.png",  "texts/n2.png",  "texts/n3.png",  "texts/n5.png",
                           "texts/n10.png", "texts/n20.png", "texts/n25.png", "texts/n30.png",
                           "texts/n50.png", "texts/invalid-sign.png", "texts/cleared-sign.png"};
    for (const char* file : files) {
        SCOPED_TRACE(file);
        const bake::Surface s = picture(file);
        const int w = cairo_image_surface_get_width(s.get()), h = cairo_image_surface_get_height(s.get());
        const Cell cell(s.get(), w, h, 0);
        const Cell::Box ink = cell.ink(kSolid);
        ASSERT_GT(ink.count, w * h / 10);
        EXPECT_NEAR((ink.left + ink.right) / 2.0, w / 2.0, w * 0.06);
        EXPECT_NEAR((ink.top + ink.bottom) / 2.0, h / 2.0, h * 0.08);
        EXPECT_TRUE(cell.edges_clear());
    }
}

// Captions in three languages: every Latin-1 character must be in the font, or the
// game draws a gap where an accent or an ß should be.
TEST_F(TextPictures, TheFontCoversLatin1AndShipsWithItsLicence)
{
    std::ifstream font_file(data() / "texts/ZOV.otf", std::ios::binary);
    const std::vector<unsigned char> font{std::istreambuf_iterator<char>(font_file), std::istreambuf_iterator<char>()};
    FT_Library lib = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&lib), 0);
    FT_Face face = nullptr;
    ASSERT_EQ(FT_New_Memory_Face(lib, font.data(), static_cast<FT_Long>(font.size()), 0, &face), 0) << "not a font";
    std::string missing;
    for (FT_ULong c = 0x20; c <= 0xFF; ++c)
        if ((c < 0x7F || c >= 0xA0) && FT_Get_Char_Index(face, c) == 0) missing += std::to_string(c) + " ";
    EXPECT_EQ(missing, "") << "character codes without a glyph";
    FT_Done_Face(face);
    FT_Done_FreeType(lib);

    std::ifstream licence(data() / "texts/ZOV-LICENSE.txt");
    const std::string text{std::istreambuf_iterator<char>(licence), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find("Open Font License"), std::string::npos);
}

// The list of copied font files: good lines give recipes, bad ones say why, and a
// file its package has not installed fails with the package's name.
TEST(FontList, LinesGiveRecipesOrReasons)
{
    struct Case {
        const char* line;
        int recipes;
        const char* error;  // part of the message, or "" for none
    };
    const Case cases[] = {
        {"texts/A.otf  fonts-x  /usr/share/fonts/a.ttf   # a comment", 1, ""},
        {"# only a comment", 0, ""},
        {"texts/A.otf  fonts-x", 0, "expected <output> <package> <path>"},
        {"texts/A.otf  fonts-x  /a.ttf  extra", 0, "expected <output> <package> <path>"},
        {"../A.otf  fonts-x  /a.ttf", 0, "must not contain"},
        {"texts/A.otf  fonts-x  share/a.ttf", 0, "absolute path"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const fs::path assets = make_temp_dir();
        fs::create_directories(assets / "fonts");
        std::ofstream(assets / "fonts/fonts.txt") << c.line << "\n";
        std::vector<std::string> errors;
        EXPECT_EQ(static_cast<int>(bake::font_recipes(assets, errors).size()), c.recipes);
        if (*c.error) {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
            EXPECT_EQ(errors[0].rfind("fonts/fonts.txt:1: ", 0), 0u) << errors[0];
        } else {
            EXPECT_TRUE(errors.empty());
        }
        fs::remove_all(assets);
    }
}

TEST(FontList, AFileNotInstalledNamesThePackageToInstall)
{
    const fs::path dir = make_temp_dir();
    fs::create_directories(dir / "assets/fonts");
    std::ofstream(dir / "assets/fonts/fonts.txt")
        << "texts/ZOV.otf  fonts-of-nowhere  /nonexistent/fonts-of-nowhere/Nowhere.ttf\n";
    std::vector<std::string> errors;
    const std::vector<bake::Recipe> recipes = bake::font_recipes(dir / "assets", errors);
    bake::Options options;
    options.out = dir / "data";
    std::ostringstream err;
    EXPECT_EQ(bake::bake_recipes(options, recipes, err).failed, 1);
    EXPECT_NE(err.str().find("install the Debian package fonts-of-nowhere"), std::string::npos) << err.str();
    EXPECT_FALSE(fs::exists(dir / "data/texts/ZOV.otf"));
    fs::remove_all(dir);
}

}  // namespace
