// Fonts: an OpenType or TrueType file rasterised with FreeType once per size into a glyph atlas of
// the 256 Latin-1 code points; text is drawn glyph by glyph through the same quad path as images.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <fstream>
#include <iterator>

#include "platform/backend.h"
#include "platform/internal.h"
#include "platform/platform.h"

// The built-in font (linked into the program from a free font at build time).
extern "C" const unsigned char vm_builtin_font[];
// Ends the embedded font begun by vm_builtin_font; builtin passes the distance between the two as
// the byte count.
extern "C" const unsigned char vm_builtin_font_end[];

// One rasterised font: a glyph slot for each of the 256 byte values, indexed directly by the
// text's unsigned char. The atlas texture goes with the last reference, through the destructor.
struct FontData {
    struct Glyph {
        TexRegion reg{};
        int w = 0, h = 0;       // bitmap size
        int left = 0, top = 0;  // offset of the bitmap from the pen at the line's top
        // Pen movement after the glyph, in whole pixels.
        int advance = 0;
    };
    // Control codes and glyphs that fail to load keep zero size and zero advance, so they draw
    // nothing and add no width.
    Glyph glyphs[256];
    // Line height in pixels, ascender minus the negative descender.
    int height = 0;
    uint32_t tex = 0;
    ~FontData() { release_texture(tex); }
};

namespace {
// Created by the first build_font and freed by fonts_release.
FT_Library g_ft = nullptr;
// The font set by SetImageFont; null makes text use the built-in font.
Font g_current;
Font g_builtin;

// Rasterises the 256 code points at px pixels into one atlas texture 1024 pixels wide. Returns
// null when FreeType cannot start, cannot read the data or cannot take the size. The face reads
// data in place, so data has to stay valid until the face is freed before the atlas is built.
Font build_font(const unsigned char* data, size_t size, int px) {
    if (!g_ft && FT_Init_FreeType(&g_ft) != 0) return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(g_ft, data, static_cast<FT_Long>(size), 0, &face) != 0) return nullptr;
    // The size is held to 4..256, e.g. 2 becomes 4.
    if (px < 4) px = 4;
    if (px > 256) px = 256;
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(px)) != 0) {
        FT_Done_Face(face);
        return nullptr;
    }
    auto font = std::make_shared<FontData>();
    // FreeType metrics are 26.6 fixed point, and shifting by 6 drops the fraction; e.g. ascender
    // 14 and descender -4 give height 18.
    int ascender = static_cast<int>(face->size->metrics.ascender >> 6);
    int descender = static_cast<int>(face->size->metrics.descender >> 6);
    font->height = ascender - descender;

    // First pass: render every glyph into its own bitmap; second: pack rows into the atlas.
    struct Bitmap {
        std::vector<uint8_t> cov;
        int w = 0, h = 0;
    };
    std::vector<Bitmap> bitmaps(256);
    const int atlas_w = 1024;
    int pen_x = 1, pen_y = 1, row_h = 0;
    std::vector<std::pair<int, int>> place(256);
    for (int c = 0; c < 256; ++c) {
        auto& g = font->glyphs[c];
        if (c < 32 || (c >= 127 && c < 160)) continue;   // control codes have no picture
        // An unmapped code gives index 0, the face's missing-glyph picture.
        FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(c));
        if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) continue;
        FT_GlyphSlot slot = face->glyph;
        // Rounds the advance to the nearest pixel by adding half of 64 first, e.g. 608 units (9.5
        // px) become 10.
        g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
        g.left = slot->bitmap_left;
        // bitmap_top counts up from the baseline; taking it from the ascender gives the distance
        // down from the line's top, e.g. 14 - 10 = 4.
        g.top = ascender - slot->bitmap_top;
        g.w = static_cast<int>(slot->bitmap.width);
        g.h = static_cast<int>(slot->bitmap.rows);
        auto& bm = bitmaps[c];
        bm.w = g.w;
        bm.h = g.h;
        bm.cov.resize(static_cast<size_t>(g.w) * g.h);
        for (int y = 0; y < g.h; ++y)
            for (int x = 0; x < g.w; ++x) {
                // Rows are stepped by pitch, which may exceed the width.
                const uint8_t* row = slot->bitmap.buffer + static_cast<ptrdiff_t>(y) * slot->bitmap.pitch;
                bm.cov[static_cast<size_t>(y) * g.w + x] =
                    slot->bitmap.pixel_mode == FT_PIXEL_MODE_MONO ? (((row[x >> 3] >> (7 - (x & 7))) & 1) ? 255 : 0) : row[x];
            }
        // Shelf packing with a one-pixel gap: when a glyph would pass the right edge, a new row
        // starts below the tallest glyph of the row so far.
        if (pen_x + g.w + 1 > atlas_w) {
            pen_x = 1;
            pen_y += row_h + 1;
            row_h = 0;
        }
        // Skipped glyphs keep place (0, 0) and zero size.
        place[c] = {pen_x, pen_y};
        pen_x += g.w + 1;
        row_h = std::max(row_h, g.h);
    }
    FT_Done_Face(face);
    // Tall enough for the last row plus a one-pixel border.
    int atlas_h = pen_y + row_h + 1;
    std::vector<uint8_t> rgba(static_cast<size_t>(atlas_w) * atlas_h * 4, 0);
    for (int c = 0; c < 256; ++c) {
        const auto& bm = bitmaps[c];
        for (int y = 0; y < bm.h; ++y)
            for (int x = 0; x < bm.w; ++x) {
                uint8_t v = bm.cov[static_cast<size_t>(y) * bm.w + x];
                uint8_t* p = &rgba[(static_cast<size_t>(place[c].second + y) * atlas_w + place[c].first + x) * 4];
                p[0] = p[1] = p[2] = p[3] = v;   // white, premultiplied
            }
    }
    // Without a GL context the back end returns 0; the glyph regions then carry tex 0 and
    // draw_region drops them.
    font->tex = backend().create_texture(rgba.data(), atlas_w, atlas_h);
    for (int c = 0; c < 256; ++c) {
        auto& g = font->glyphs[c];
        // Texture coordinates as fractions of the atlas, e.g. a 10-pixel glyph at x 100 gives u0 =
        // 100/1024 and u1 = 110/1024.
        g.reg = TexRegion{font->tex, static_cast<float>(place[c].first) / atlas_w, static_cast<float>(place[c].second) / atlas_h,
                          static_cast<float>(place[c].first + g.w) / atlas_w,
                          static_cast<float>(place[c].second + g.h) / atlas_h};
    }
    return font;
}

// Built at 18 pixels on first use and kept until fonts_release.
const Font& builtin() {
    if (!g_builtin)
        g_builtin = build_font(vm_builtin_font, static_cast<size_t>(vm_builtin_font_end - vm_builtin_font), 18);
    return g_builtin;
}

const Font& current() { return g_current ? g_current : builtin(); }
}  // namespace

// Drops these references to both fonts and frees FreeType; fonts held elsewhere keep their
// textures until released, and the next build_font starts FreeType again.
void fonts_release() {
    g_current.reset();
    g_builtin.reset();
    if (g_ft) {
        FT_Done_FreeType(g_ft);
        g_ft = nullptr;
    }
}

// Reads the whole file into memory and builds from it; a missing, unreadable or empty file gives
// null, and style is not used.
Font LoadImageFont(const std::string& path, int size, int /*style: always smoothed*/) {
    std::ifstream in(ResolvePath(path), std::ios::binary);
    if (!in) return nullptr;
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty()) return nullptr;
    return build_font(bytes.data(), bytes.size(), size);   // FreeType is done with the bytes afterwards
}

void SetImageFont(const Font& font) { g_current = font; }
Font GetImageFont() { return g_current; }

// Sum of advances in pixels, with scale and rotation ignored; no font or empty text gives 0.
int TextWidth(const std::string& text) {
    const Font& f = current();
    if (!f) return 0;
    int w = 0;
    for (unsigned char c : text) w += f->glyphs[c].advance;
    return w;
}

// 0 only when not even the built-in font could be built.
int FontHeight() {
    const Font& f = current();
    return f ? f->height : 0;
}

// Records one entry for the whole string, then draws each glyph as its own quad around the one
// handle x,y, so scale and rotation turn the string as a whole.
void DrawText(const std::string& text, float x, float y) {
    const Font& f = current();
    if (!f || text.empty()) return;
    record_draw("text:" + text, 0, x, y);
    int pen = 0;
    for (unsigned char c : text) {
        const auto& g = f->glyphs[c];
        if (g.w > 0 && g.h > 0)
            draw_region(g.reg, static_cast<float>(pen + g.left), static_cast<float>(g.top), static_cast<float>(pen + g.left + g.w),
                        static_cast<float>(g.top + g.h), x, y);
        // Glyphs without a picture, such as the space, still move the pen.
        pen += g.advance;
    }
}
