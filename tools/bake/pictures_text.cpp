// Lettering drawn in code: the banner letter sheets, the big digits on the map dots,
// the point numbers that float up from the table, and the two signs over it.
//
// Letters come from Vollkorn Black as outlines (FreeType), so they are painted
// like every other picture of the game: gold with an ink rim, lit from the upper
// left, a soft shadow falling down-right.
#include "fonts.h"
#include "image.h"
#include "paint.h"
#include "procedural.h"

#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_BBOX_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace bake {

namespace {

// ---------------------------------------------------------------------------
// Font outlines.

struct FtLibraryDone {
    void operator()(FT_Library lib) const noexcept { FT_Done_FreeType(lib); }
};
struct FtFaceDone {
    void operator()(FT_Face face) const noexcept { FT_Done_Face(face); }
};

struct GlyphBox {
    double advance = 0;  // font units
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0; }
};

// One face of a font file. Everything is in font units; whoever draws sets the
// cairo matrix (y up: scale by a negative y).
class Face {
public:
    explicit Face(const SystemFile& file)
    {
        const std::string path = require_file(file).string();
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) throw std::runtime_error("FreeType does not start");
        lib_.reset(lib);
        FT_Face face = nullptr;
        if (FT_New_Face(lib_.get(), path.c_str(), 0, &face) != 0)
            throw std::runtime_error("FreeType cannot read " + path + " (package " + std::string(file.package) + ")");
        face_.reset(face);
        // Lettering is sized by its capitals, so faces of different designs match.
        const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_.get(), FT_SFNT_OS2));
        if (os2 && os2->version >= 2 && os2->sCapHeight > 0) {
            cap_height_ = os2->sCapHeight;
        } else {
            const GlyphBox h = box(index_of(U'H'));
            cap_height_ = h.empty() ? face_->units_per_EM * 0.7 : h.y1;
        }
    }

    double cap_height() const { return cap_height_; }

    // 0 when the face has no such character.
    FT_UInt index_of(char32_t ch) const { return FT_Get_Char_Index(face_.get(), ch); }

    // 0 when the face has no glyph of that name (or no names at all).
    FT_UInt index_of_name(const std::string& name) const
    {
        if (!FT_HAS_GLYPH_NAMES(face_.get())) return 0;
        return FT_Get_Name_Index(face_.get(), name.c_str());
    }

    GlyphBox box(FT_UInt index) const
    {
        load(index);
        const FT_GlyphSlot slot = face_->glyph;
        GlyphBox b;
        b.advance = static_cast<double>(slot->metrics.horiAdvance);
        if (slot->outline.n_points > 0) {
            FT_BBox bb;
            FT_Outline_Get_BBox(&slot->outline, &bb);
            b.x0 = static_cast<double>(bb.xMin);
            b.y0 = static_cast<double>(bb.yMin);
            b.x1 = static_cast<double>(bb.xMax);
            b.y1 = static_cast<double>(bb.yMax);
        }
        return b;
    }

    // Adds the glyph's outline to the current path, in user space = font units.
    void add_path(cairo_t* cr, FT_UInt index) const
    {
        load(index);
        Sink sink{cr};
        FT_Outline_Funcs funcs{};
        funcs.move_to = &Sink::move_to;
        funcs.line_to = &Sink::line_to;
        funcs.conic_to = &Sink::conic_to;
        funcs.cubic_to = &Sink::cubic_to;
        FT_Outline_Decompose(&face_->glyph->outline, &funcs, &sink);
        if (sink.open) cairo_close_path(cr);
    }

private:
    // FreeType's outline walk, turned into cairo path calls. Contours are closed
    // explicitly, or the ink rim would show a notch where each one starts.
    struct Sink {
        cairo_t* cr;
        double x = 0, y = 0;
        bool open = false;

        static Sink& of(void* user) { return *static_cast<Sink*>(user); }
        static int move_to(const FT_Vector* to, void* user)
        {
            Sink& s = of(user);
            if (s.open) cairo_close_path(s.cr);
            s.x = static_cast<double>(to->x);
            s.y = static_cast<double>(to->y);
            cairo_move_to(s.cr, s.x, s.y);
            s.open = true;
            return 0;
        }
        static int line_to(const FT_Vector* to, void* user)
        {
            Sink& s = of(user);
            s.x = static_cast<double>(to->x);
            s.y = static_cast<double>(to->y);
            cairo_line_to(s.cr, s.x, s.y);
            return 0;
        }
        static int conic_to(const FT_Vector* c, const FT_Vector* to, void* user)
        {
            // A quadratic segment is the cubic whose controls lie 2/3 of the way to
            // the quadratic's one control point.
            Sink& s = of(user);
            const double cx = static_cast<double>(c->x), cy = static_cast<double>(c->y);
            const double tx = static_cast<double>(to->x), ty = static_cast<double>(to->y);
            cairo_curve_to(s.cr, s.x + (cx - s.x) * 2 / 3, s.y + (cy - s.y) * 2 / 3, tx + (cx - tx) * 2 / 3,
                           ty + (cy - ty) * 2 / 3, tx, ty);
            s.x = tx;
            s.y = ty;
            return 0;
        }
        static int cubic_to(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user)
        {
            Sink& s = of(user);
            s.x = static_cast<double>(to->x);
            s.y = static_cast<double>(to->y);
            cairo_curve_to(s.cr, static_cast<double>(c1->x), static_cast<double>(c1->y), static_cast<double>(c2->x),
                           static_cast<double>(c2->y), s.x, s.y);
            return 0;
        }
    };

    void load(FT_UInt index) const
    {
        if (FT_Load_Glyph(face_.get(), index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
            throw std::runtime_error("FreeType cannot load glyph " + std::to_string(index));
        if (face_->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
            throw std::runtime_error("glyph " + std::to_string(index) + " is not an outline");
    }

    std::unique_ptr<FT_LibraryRec_, FtLibraryDone> lib_;
    std::unique_ptr<FT_FaceRec_, FtFaceDone> face_;
    double cap_height_ = 0;
};

// The display face, and the fallback face only if a character needs it.
class Lettering {
public:
    Lettering() : display_(fonts::display) {}

    struct Glyph {
        const Face* face = nullptr;
        FT_UInt index = 0;
        GlyphBox box;
    };

    // Digits take the lining forms (the default ones of Vollkorn hang below the
    // line like lower case); of those, the one whose width comes closest to
    // `want_advance` (font units of the display face), when it is given.
    Glyph glyph(char32_t ch, double want_advance = 0)
    {
        if (ch >= U'0' && ch <= U'9') {
            static constexpr std::array<const char*, 10> names = {"zero", "one", "two",   "three", "four",
                                                                  "five", "six", "seven", "eight", "nine"};
            std::optional<Glyph> best;
            for (const char* suffix : {".lf", ".tf"}) {
                const FT_UInt i = display_.index_of_name(std::string(names[ch - U'0']) + suffix);
                if (i == 0) continue;
                Glyph g{&display_, i, display_.box(i)};
                if (!best || (want_advance > 0 && std::abs(g.box.advance - want_advance) <
                                                      std::abs(best->box.advance - want_advance)))
                    best = g;
            }
            if (best) return *best;
        }
        if (const FT_UInt i = display_.index_of(ch)) return {&display_, i, display_.box(i)};
        if (!fallback_) fallback_.emplace(fonts::fallback);
        if (const FT_UInt i = fallback_->index_of(ch)) return {&*fallback_, i, fallback_->box(i)};
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(ch));
        throw std::runtime_error(std::string("no font has the character ") + code);
    }

    // Pixels per font unit of `face` for capitals `cap_px` tall.
    static double scale_for(const Face& face, double cap_px) { return cap_px / face.cap_height(); }
    const Face& display() const { return display_; }

private:
    Face display_;
    std::optional<Face> fallback_;
};

// A glyph at its place in the picture: origin on the baseline, pixels per font
// unit across and down.
struct Placed {
    Lettering::Glyph glyph;
    double x = 0, y = 0;
    double sx = 1, sy = 1;

    double ink_left() const { return x + glyph.box.x0 * sx; }
    double ink_right() const { return x + glyph.box.x1 * sx; }
};

void add_run(cairo_t* cr, const std::vector<Placed>& run)
{
    for (const Placed& p : run) {
        cairo_save(cr);
        cairo_translate(cr, p.x, p.y);
        cairo_scale(cr, p.sx, -p.sy);
        p.glyph.face->add_path(cr, p.glyph.index);
        cairo_restore(cr);  // the path stays, in picture space
    }
}

// ---------------------------------------------------------------------------
// The gilded look shared by banner letters and point numbers.

struct Gilding {
    double rim = 3.5;          // ink outside the letter's edge
    double shadow_dx = 4, shadow_dy = 5;
    int shadow_blur = 3;
    double shadow_alpha = 0.45;
    double bevel = 2.0;        // how far the light and the shade reach in
    int bevel_blur = 2;
    double shade = 0.7;        // strength of the shade on the lower right edges
    double hairline = 1.0;     // ink line on the letter's edge (0: none)
    double top = 0, bottom = 1;  // the capitals' band: the gradient runs over it
};

// Light or shade along the letter's inner edge: the part of the letter that the
// letter moved by (dx, dy) does not cover, softened, painted inside the letter.
void inner_edge(cairo_t* cr, int w, int h, const PathFn& shape, double dx, double dy, int blur_radius, Rgb colour,
                double alpha)
{
    Surface mask = make_surface(w, h, true);
    {
        Cairo m = make_cairo(mask.get());
        cairo_set_source_rgb(m.get(), 0, 0, 0);
        cairo_paint(m.get());
        cairo_set_operator(m.get(), CAIRO_OPERATOR_CLEAR);
        cairo_translate(m.get(), dx, dy);
        shape(m.get());
        cairo_fill(m.get());
    }
    blur(mask.get(), blur_radius);
    cairo_save(cr);
    shape(cr);
    cairo_clip(cr);
    set_colour(cr, colour, alpha);
    cairo_mask_surface(cr, mask.get(), 0, 0);
    cairo_restore(cr);
}

void gild(cairo_t* cr, int w, int h, const PathFn& shape, const Gilding& g)
{
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    drop_shadow(
        cr, w, h,
        [&](cairo_t* c) {
            shape(c);
            cairo_set_line_width(c, 2 * g.rim);
            cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(c);
        },
        g.shadow_dx, g.shadow_dy, g.shadow_blur, g.shadow_alpha);

    // The rim: stroked first and half covered by the body, so all of its width
    // lies outside the letter and thin strokes keep their weight.
    shape(cr);
    set_colour(cr, pal::ink);
    cairo_set_line_width(cr, 2 * g.rim);
    cairo_stroke(cr);

    // Body: pale gold where the light falls, through gold to dark gold at the foot.
    const double span = g.bottom - g.top;
    Pattern metal(cairo_pattern_create_linear(0, g.top - span * 0.1, 0, g.bottom + span * 0.05));
    add_stop(metal.get(), 0.00, mix(pal::gold_light, rgb(0xFFFFFF), 0.35));
    add_stop(metal.get(), 0.28, pal::gold_light);
    add_stop(metal.get(), 0.56, pal::gold);
    add_stop(metal.get(), 0.64, mix(pal::gold, pal::gold_light, 0.35));  // a band of reflected light
    add_stop(metal.get(), 1.00, pal::gold_dark);
    shape(cr);
    cairo_set_source(cr, metal.get());
    cairo_fill(cr);

    inner_edge(cr, w, h, shape, g.bevel, g.bevel, g.bevel_blur, rgb(0xFFF6D8), 0.85);
    inner_edge(cr, w, h, shape, -g.bevel, -g.bevel, g.bevel_blur, pal::gold_dark, g.shade);

    // A hairline of ink right at the edge keeps a big letter crisp where the light
    // edge meets the rim; on small ones it would only eat the gold.
    if (g.hairline > 0) {
        shape(cr);
        set_colour(cr, pal::ink, 0.6);
        cairo_set_line_width(cr, g.hairline);
        cairo_stroke(cr);
    }
}

// ---------------------------------------------------------------------------
// Banner letter sheets.
//
// Frame i - 1 holds entry i of the game's letter table. The game places a letter's
// cell with its left edge on (or a few pixels before) the pen, because it adds
// about the handle's x to the pen before drawing, and moves the pen on by the
// table width minus 2. So each glyph sits in the box [0, width - 2] from the
// cell's left edge, its capitals centred on the handle's height. The widest
// entry is as wide as the cell. The handle, a third of the way in, is also the
// point the letter pops and wobbles around.

struct LetterEntry {
    char32_t ch;  // 0: an empty entry
    int width;    // advance at full size
};

constexpr std::array<LetterEntry, 111> kLetters = {{
    {U'A', 58},  {U'B', 65},  {U'C', 56},  {U'D', 65},  {U'E', 56},  {U'F', 56},  {U'G', 61},  {U'H', 62},
    {U'I', 35},  {U'J', 39},  {U'K', 62},  {U'L', 52},  {U'M', 82},  {U'N', 65},  {U'O', 65},  {U'P', 61},
    {U'Q', 72},  {U'R', 65},  {U'S', 54},  {U'T', 63},  {U'U', 69},  {U'V', 69},  {U'W', 86},  {U'X', 77},
    {U'Y', 72},  {U'Z', 56},  {U'Ä', 58},  {U'Ö', 65},  {U'Ü', 69},  {U'0', 65},  {U'1', 41},  {U'2', 62},
    {U'3', 62},  {U'4', 62},  {U'5', 62},  {U'6', 62},  {U'7', 62},  {U'8', 62},  {U'9', 62},  {U'ß', 65},
    {U'!', 35},  {0, 0},      {U'%', 90},  {U'&', 70},  {U'/', 55},  {U'(', 45},  {U')', 45},  {U'=', 87},
    {U'?', 57},  {U',', 32},  {U'.', 32},  {U'-', 47},  {U'+', 88},  {U':', 32},  {U'*', 55},  {U' ', 55},
    {U'ª', 55},  {U'º', 55},  {U'´', 60},  {U'Á', 60},  {U'É', 53},  {U'Í', 35},  {U'Ó', 65},  {U'Ú', 69},
    {U'Ý', 72},  {U'Š', 54},  {U'Ç', 56},  {U'¨', 64},  {U'Ë', 53},  {U'Ï', 35},  {U'Ÿ', 72},  {U'À', 60},
    {U'È', 53},  {U'Ì', 35},  {U'Ò', 65},  {U'Ù', 69},  {U'Æ', 82},  {U'Œ', 82},  {U'¯', 64},  {0, 0},
    {U'ı', 35},  {U'Å', 60},  {U'Ø', 65},  {U'Ã', 60},  {U'Ñ', 65},  {U'Õ', 65},  {U'Â', 60},  {U'Ê', 53},
    {U'Î', 35},  {U'Ô', 65},  {U'Û', 69},  {U'¡', 33},  {U'¿', 58},  {0, 0},      {U'«', 68},  {U'»', 68},
    {U'‘', 34},  {U'’', 34},  {0, 0},      {U'“', 47},  {U'”', 57},  {U'„', 59},  {U'•', 76},  {U'‹', 43},
    {U'›', 43},  {U'¤', 92},  {U'¢', 62},  {U'Þ', 62},  {U'Ð', 65},  {U'ſ', 67},  {U'\'', 60},
}};

struct LetterSheet {
    int cell_w, cell_h;
    double handle_y;
    double size;      // 1: full size; 0.5: the small sheet
    double cap;       // capital height in px
    Gilding gilding;  // top/bottom filled in per letter

    // The pen's step, which is also the letter's box.
    int box(int width) const { return static_cast<int>(width * size) - 2; }
};

constexpr double kBannerCap = 57;

const LetterSheet kLargeLetters{92, 166, 80, 1.0, kBannerCap,
                                {.rim = 3.5, .shadow_dx = 3, .shadow_dy = 4, .shadow_blur = 2, .bevel = 2.0,
                                 .bevel_blur = 2, .shade = 0.7, .hairline = 1.0}};
const LetterSheet kSmallLetters{46, 83, 40, 0.5, kBannerCap / 2,
                                {.rim = 1.7, .shadow_dx = 1.5, .shadow_dy = 2, .shadow_blur = 1, .bevel = 1.0,
                                 .bevel_blur = 1, .shade = 0.4, .hairline = 0}};

// Every glyph is drawn at one size and centred in its box. To fill the box better
// it may be drawn up to 12 % narrower or wider, which the eye does not notice;
// marks given a far wider box (accents, the apostrophe, + and =) simply sit in
// the middle of theirs.
constexpr double kMinStretch = 0.88, kMaxStretch = 1.12;

std::optional<Placed> place_letter(Lettering& fonts, const LetterSheet& sheet, const LetterEntry& e)
{
    if (e.ch == 0 || e.ch == U' ') return std::nullopt;
    const double k = Lettering::scale_for(fonts.display(), sheet.cap);
    const double box = sheet.box(e.width);
    Placed p;
    p.glyph = fonts.glyph(e.ch, box / k);
    const Face& face = *p.glyph.face;
    const double scale = Lettering::scale_for(face, sheet.cap);
    const GlyphBox& b = p.glyph.box;
    const double advance = b.advance * scale;

    double stretch = std::clamp(box / advance, kMinStretch, kMaxStretch);
    // Ink, rim and shadow must stay inside the cell.
    const double reach = sheet.gilding.shadow_dx + sheet.gilding.shadow_blur * 1.5;
    const double room = sheet.cell_w - 2 - 2 * sheet.gilding.rim - reach;
    if ((b.x1 - b.x0) * scale * stretch > room) stretch = room / ((b.x1 - b.x0) * scale);

    p.sx = scale * stretch;
    p.sy = scale;
    // Centre the glyph's own advance in the box, a pixel in from the cell's edge;
    // a letter whose rim would still be cut there moves right just enough.
    p.x = 1 + (box - advance * stretch) / 2;
    p.y = std::round(sheet.handle_y + sheet.cap / 2);
    if (const double left = p.ink_left() - sheet.gilding.rim; left < 1) p.x += 1 - left;
    if (const double right = p.ink_right() + sheet.gilding.rim + reach; right > sheet.cell_w - 1)
        p.x -= right - (sheet.cell_w - 1);
    return p;
}

void draw_letter(cairo_t* cr, const Frame& f, const LetterSheet& sheet)
{
    if (f.index >= static_cast<int>(kLetters.size())) return;  // spare cells stay clear
    Lettering fonts;
    const std::optional<Placed> p = place_letter(fonts, sheet, kLetters[static_cast<std::size_t>(f.index)]);
    if (!p) return;
    Gilding g = sheet.gilding;
    g.top = p->y - sheet.cap;
    g.bottom = p->y;
    const std::vector<Placed> run{*p};
    gild(cr, f.w, f.h, [&](cairo_t* c) { add_run(c, run); }, g);
}

void draw_large_letter(cairo_t* cr, const Frame& f)
{
    draw_letter(cr, f, kLargeLetters);
}

void draw_small_letter(cairo_t* cr, const Frame& f)
{
    draw_letter(cr, f, kSmallLetters);
}

// ---------------------------------------------------------------------------
// Big digits for the level numbers on the map dots: 0..9, then a slash and a
// colon. The game puts the digits of a number 16 to 18 px apart, so each one is
// condensed to stay inside that pitch with its rim; cream on ink reads on every
// dot colour.

constexpr std::array<char32_t, 12> kBigDigits = {U'0', U'1', U'2', U'3', U'4', U'5',
                                                 U'6', U'7', U'8', U'9', U'/', U':'};

void draw_big_digit(cairo_t* cr, const Frame& f)
{
    constexpr double cap = 24, rim = 1.8, pitch = 16.5;
    Lettering fonts;
    const char32_t ch = kBigDigits[static_cast<std::size_t>(f.index)];
    const double k = Lettering::scale_for(fonts.display(), cap);
    Placed p;
    p.glyph = fonts.glyph(ch, pitch / k);
    const GlyphBox& b = p.glyph.box;
    const double ink_w = (b.x1 - b.x0) * k;
    p.sy = k;
    p.sx = k * std::min(1.0, (pitch - 2 * rim) / ink_w);
    // Centred on the cell (the game draws it about its middle), the digits'
    // capitals on the cell's middle line.
    p.x = f.w / 2.0 - (b.x0 + b.x1) / 2 * p.sx;
    p.y = std::round(f.h / 2.0 + cap / 2);
    const std::vector<Placed> run{p};
    const PathFn shape = [&](cairo_t* c) { add_run(c, run); };

    drop_shadow(
        cr, f.w, f.h,
        [&](cairo_t* c) {
            shape(c);
            cairo_set_line_width(c, 2 * rim);
            cairo_stroke_preserve(c);
        },
        1.2, 1.6, 1, 0.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    shape(cr);
    set_colour(cr, pal::ink);
    cairo_set_line_width(cr, 2 * rim);
    cairo_stroke(cr);
    Pattern cream(cairo_pattern_create_linear(0, p.y - cap, 0, p.y));
    add_stop(cream.get(), 0.0, rgb(0xFFFFFF));
    add_stop(cream.get(), 0.45, pal::card_cream);
    add_stop(cream.get(), 1.0, pal::parchment_deep);
    shape(cr);
    cairo_set_source(cr, cream.get());
    cairo_fill(cr);
}

// ---------------------------------------------------------------------------
// Point numbers: "+1" … "+50" in gold, with a glint on the plus and a sparkle
// by the last digit. They are drawn centred, so the lettering is centred on the
// picture (shadow aside).

// A four-pointed sparkle: long vertical rays, shorter horizontal ones, a soft
// glow behind.
void sparkle(cairo_t* cr, double x, double y, double r, double alpha)
{
    Pattern halo(cairo_pattern_create_radial(x, y, 0, x, y, r * 0.9));
    add_stop(halo.get(), 0.0, rgb(0xFFF6D8), 0.75 * alpha);
    add_stop(halo.get(), 1.0, pal::gold_light, 0.0);
    cairo_arc(cr, x, y, r * 0.9, 0, 2 * M_PI);
    cairo_set_source(cr, halo.get());
    cairo_fill(cr);

    const double v = r;
    glint_path(cr, x, y, v, r * 0.7, r * 0.14, 0.4);
    // White at the heart, gold towards the tips, a gold-brown edge so it still
    // shows on parchment.
    Pattern star(cairo_pattern_create_radial(x, y, 0, x, y, v));
    add_stop(star.get(), 0.0, rgb(0xFFFFFF), alpha);
    add_stop(star.get(), 0.35, rgb(0xFFF6D8), alpha);
    add_stop(star.get(), 1.0, pal::gold_light, alpha);
    cairo_set_source(cr, star.get());
    cairo_fill_preserve(cr);
    set_colour(cr, pal::gold_dark, 0.8 * alpha);
    cairo_set_line_width(cr, std::max(0.8, r * 0.07));
    cairo_stroke(cr);
}

// The number of points is the picture's variant.
void draw_points(cairo_t* cr, const Frame& f)
{
    constexpr double cap = 44, rim = 3.0, gap = 1.5;
    std::string text(1, '+');
    text += std::to_string(f.variant);
    Lettering fonts;
    const double k = Lettering::scale_for(fonts.display(), cap);

    // Set the run with the font's own spacing, the plus nudged up to the digits'
    // middle and a hair closer.
    std::vector<Placed> run;
    double pen = 0;
    for (char c : text) {
        Placed p;
        p.glyph = fonts.glyph(static_cast<char32_t>(c));
        p.sx = p.sy = k;
        p.x = pen;
        p.y = 0;
        pen += p.glyph.box.advance * k + gap;
        run.push_back(p);
    }
    const double left = run.front().ink_left(), right = run.back().ink_right();
    const double dx = f.w / 2.0 - (left + right) / 2;
    const double baseline = std::round(f.h / 2.0 + cap / 2);
    for (Placed& p : run) {
        p.x += dx;
        p.y = baseline;
    }

    Gilding g{.rim = rim, .shadow_dx = 3, .shadow_dy = 4, .shadow_blur = 2, .bevel = 1.6, .bevel_blur = 1,
              .top = baseline - cap, .bottom = baseline};
    gild(cr, f.w, f.h, [&](cairo_t* c) { add_run(c, run); }, g);

    // A glint across the digits' shoulders, kept inside the letters.
    cairo_save(cr);
    add_run(cr, run);
    cairo_clip(cr);
    Pattern glint(cairo_pattern_create_linear(0, baseline - cap, cap * 0.6, baseline - cap * 0.2));
    add_stop(glint.get(), 0.00, rgb(0xFFFFFF), 0.0);
    add_stop(glint.get(), 0.45, rgb(0xFFFFFF), 0.0);
    add_stop(glint.get(), 0.55, rgb(0xFFFFFF), 0.55);
    add_stop(glint.get(), 0.65, rgb(0xFFFFFF), 0.0);
    add_stop(glint.get(), 1.00, rgb(0xFFFFFF), 0.0);
    cairo_translate(cr, run[1].ink_left() - 4, 0);
    cairo_set_source(cr, glint.get());
    cairo_paint(cr);
    cairo_restore(cr);

    sparkle(cr, run.back().ink_right() - 2, baseline - cap + 2, 11, 1.0);
    sparkle(cr, run.front().ink_left() + 4, baseline - 4, 6, 0.85);
}

// ---------------------------------------------------------------------------
// Signs over the card table. No words: the game speaks three languages.

constexpr double kSignCx = 96, kSignCy = 95;  // room for the shadow down-right

void cross_mark(cairo_t* cr, double cx, double cy, double arm, double thick)
{
    // Two rounded bars, as one path so the rim runs round the outside only.
    for (double a : {M_PI / 4, -M_PI / 4}) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, a);
        rounded_rect(cr, -arm, -thick / 2, 2 * arm, thick, thick / 2);
        cairo_restore(cr);
    }
}

// The invalid-move sign: a red enamel roundel in a gold rim with a cream cross.
void draw_invalid_sign(cairo_t* cr, const Frame& f)
{
    const double cx = kSignCx, cy = kSignCy, r = 70;
    auto disc = [&](cairo_t* c) { cairo_arc(c, cx, cy, r, 0, 2 * M_PI); };
    drop_shadow(cr, f.w, f.h, disc, 6, 7, 5, 0.42);

    // Gold rim.
    Pattern rim(cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r));
    add_stop(rim.get(), 0.0, pal::gold_light);
    add_stop(rim.get(), 0.5, pal::gold);
    add_stop(rim.get(), 1.0, pal::gold_dark);
    disc(cr);
    cairo_set_source(cr, rim.get());
    cairo_fill(cr);

    // Enamel: red, lit from the upper left, deepening to the lower right.
    const double ri = r - 10;
    Pattern enamel(cairo_pattern_create_radial(cx - ri * 0.35, cy - ri * 0.4, ri * 0.1, cx, cy, ri * 1.05));
    add_stop(enamel.get(), 0.0, mix(pal::suit_red, pal::ember, 0.55));
    add_stop(enamel.get(), 0.55, pal::suit_red);
    add_stop(enamel.get(), 1.0, mix(pal::suit_red, pal::ink, 0.55));
    cairo_arc(cr, cx, cy, ri, 0, 2 * M_PI);
    cairo_set_source(cr, enamel.get());
    cairo_fill(cr);
    cairo_save(cr);
    cairo_arc(cr, cx, cy, ri, 0, 2 * M_PI);
    cairo_clip(cr);
    grain(cr, f.w, f.h, 0.12, 14, 4242);
    // The rim throws a shade on the enamel's upper left.
    drop_shadow(
        cr, f.w, f.h,
        [&](cairo_t* c) {
            cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_arc(c, cx, cy, r + 20, 0, 2 * M_PI);
            cairo_arc(c, cx, cy, ri, 0, 2 * M_PI);
        },
        2.5, 3, 3, 0.5);
    cairo_restore(cr);
    cairo_arc(cr, cx, cy, ri, 0, 2 * M_PI);
    set_colour(cr, pal::ink, 0.85);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);

    // Bevel on the gold: a bright arc upper left, a dark one lower right.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_arc(cr, cx, cy, r - 4, M_PI * 0.95, M_PI * 1.55);
    set_colour(cr, rgb(0xFFF6D8), 0.85);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r - 4, M_PI * 1.95, M_PI * 2.55);
    set_colour(cr, pal::gold_dark, 0.8);
    cairo_stroke(cr);

    // Rivets round the rim, as on an old inn sign.
    for (int i = 0; i < 8; ++i) {
        const double a = (i + 0.5) * M_PI / 4;
        const double x = cx + std::cos(a) * (r - 5), y = cy + std::sin(a) * (r - 5);
        cairo_arc(cr, x, y, 2.4, 0, 2 * M_PI);
        set_colour(cr, pal::gold_dark);
        cairo_fill(cr);
        cairo_arc(cr, x - 0.7, y - 0.7, 1.0, 0, 2 * M_PI);
        set_colour(cr, rgb(0xFFF6D8), 0.9);
        cairo_fill(cr);
    }

    disc(cr);
    set_colour(cr, pal::ink);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);

    // The cross: cream bars with an ink rim and their own small shadow.
    const double arm = 34, thick = 18;
    auto cross = [&](cairo_t* c) { cross_mark(c, cx, cy, arm, thick); };
    drop_shadow(cr, f.w, f.h, cross, 3, 4, 2, 0.5);
    cross(cr);
    set_colour(cr, pal::ink);
    cairo_set_line_width(cr, 6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    Pattern bone(cairo_pattern_create_linear(cx - arm, cy - arm, cx + arm, cy + arm));
    add_stop(bone.get(), 0.0, rgb(0xFFFFFF));
    add_stop(bone.get(), 0.5, pal::card_cream);
    add_stop(bone.get(), 1.0, pal::parchment_deep);
    cross(cr);
    cairo_set_source(cr, bone.get());
    cairo_fill(cr);
    inner_edge(cr, f.w, f.h, cross, -2, -2, 1, pal::parchment_shadow, 0.8);
}

// The pile-cleared sign: a gold rosette with green ribbon tails, a check mark in
// its middle and sparkles round it.
void rosette_path(cairo_t* cr, double cx, double cy, double r, int lobes, double depth)
{
    const int steps = lobes * 24;
    for (int i = 0; i <= steps; ++i) {
        const double a = 2 * M_PI * i / steps;
        const double rr = r - depth * (0.5 - 0.5 * std::cos(a * lobes));
        const double x = cx + std::cos(a) * rr, y = cy + std::sin(a) * rr;
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void ribbon_tail(cairo_t* cr, double x, double y, double dx, double len, double width)
{
    // A band hanging from the rosette, cut with a notch at its end.
    const double ex = x + dx, ey = y + len;
    const double nx = width / 2;
    cairo_move_to(cr, x - nx, y);
    cairo_line_to(cr, x + nx, y);
    cairo_line_to(cr, ex + nx, ey);
    cairo_line_to(cr, ex, ey - width * 0.45);
    cairo_line_to(cr, ex - nx, ey);
    cairo_close_path(cr);
}

void check_mark(cairo_t* cr, double cx, double cy, double s)
{
    cairo_move_to(cr, cx - 0.62 * s, cy + 0.02 * s);
    cairo_line_to(cr, cx - 0.18 * s, cy + 0.46 * s);
    cairo_line_to(cr, cx + 0.66 * s, cy - 0.5 * s);
}

void draw_cleared_sign(cairo_t* cr, const Frame& f)
{
    const double cx = kSignCx, cy = kSignCy - 12, r = 62;

    // Tails first: they hang behind the rosette.
    auto tails = [&](cairo_t* c) {
        ribbon_tail(c, cx - 16, cy + 30, -20, 74, 30);
        ribbon_tail(c, cx + 16, cy + 30, 20, 74, 30);
    };
    auto rosette = [&](cairo_t* c) { rosette_path(c, cx, cy, r, 16, 9); };
    drop_shadow(
        cr, f.w, f.h,
        [&](cairo_t* c) {
            tails(c);
            rosette(c);
        },
        6, 7, 5, 0.42);

    Pattern green(cairo_pattern_create_linear(cx - 40, 0, cx + 40, 0));
    add_stop(green.get(), 0.0, mix(pal::moor, pal::mist, 0.25));
    add_stop(green.get(), 0.5, pal::moor);
    add_stop(green.get(), 1.0, mix(pal::moor, pal::teal, 0.6));
    tails(cr);
    cairo_set_source(cr, green.get());
    cairo_fill(cr);
    // A gold stripe down each tail.
    cairo_save(cr);
    tails(cr);
    cairo_clip(cr);
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, cx + side * 16, cy + 30);
        cairo_line_to(cr, cx + side * 36, cy + 104);
    }
    set_colour(cr, pal::gold_light, 0.9);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_restore(cr);
    tails(cr);
    set_colour(cr, pal::ink);
    cairo_set_line_width(cr, 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);

    // The rosette: pleated gold, lit from the upper left.
    Pattern gold(cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r));
    add_stop(gold.get(), 0.0, mix(pal::gold_light, rgb(0xFFFFFF), 0.3));
    add_stop(gold.get(), 0.45, pal::gold);
    add_stop(gold.get(), 1.0, pal::gold_dark);
    rosette(cr);
    cairo_set_source(cr, gold.get());
    cairo_fill(cr);
    cairo_save(cr);
    rosette(cr);
    cairo_clip(cr);
    // Pleats: fine rays from the middle, alternately light and dark.
    for (int i = 0; i < 64; ++i) {
        const double a = 2 * M_PI * i / 64;
        cairo_move_to(cr, cx + std::cos(a) * 20, cy + std::sin(a) * 20);
        cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
        set_colour(cr, (i % 2) ? pal::gold_dark : rgb(0xFFF6D8), 0.35);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    inner_edge(cr, f.w, f.h, rosette, 2.5, 2.5, 2, rgb(0xFFF6D8), 0.7);
    rosette(cr);
    set_colour(cr, pal::ink);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);

    // The medallion in the middle: cream, sunk into the gold.
    const double rm = 40;
    auto medal = [&](cairo_t* c) { cairo_arc(c, cx, cy, rm, 0, 2 * M_PI); };
    Pattern face(cairo_pattern_create_radial(cx - 12, cy - 14, 4, cx, cy, rm));
    add_stop(face.get(), 0.0, rgb(0xFFFFFF));
    add_stop(face.get(), 0.6, pal::card_cream);
    add_stop(face.get(), 1.0, pal::parchment_deep);
    medal(cr);
    cairo_set_source(cr, face.get());
    cairo_fill(cr);
    cairo_save(cr);
    medal(cr);
    cairo_clip(cr);
    drop_shadow(
        cr, f.w, f.h,
        [&](cairo_t* c) {
            cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_arc(c, cx, cy, rm + 30, 0, 2 * M_PI);
            medal(c);
        },
        2.5, 3, 3, 0.45);
    cairo_restore(cr);
    medal(cr);
    set_colour(cr, pal::gold_dark);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, rm + 3.5, 0, 2 * M_PI);
    set_colour(cr, pal::ink, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);

    // The check: a green stroke with an ink rim and a light edge.
    const double s = 30;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    check_mark(cr, cx + 2.5, cy + 3.5, s);
    set_colour(cr, rgb(0x000000), 0.3);
    cairo_set_line_width(cr, 16);
    cairo_stroke(cr);
    check_mark(cr, cx, cy, s);
    set_colour(cr, pal::ink);
    cairo_set_line_width(cr, 17);
    cairo_stroke(cr);
    check_mark(cr, cx, cy, s);
    Pattern leaf(cairo_pattern_create_linear(cx - s, cy - s, cx + s, cy + s));
    add_stop(leaf.get(), 0.0, mix(pal::moor, rgb(0xFFFFFF), 0.45));
    add_stop(leaf.get(), 0.6, pal::moor);
    add_stop(leaf.get(), 1.0, mix(pal::moor, pal::teal, 0.3));
    cairo_set_source(cr, leaf.get());
    cairo_set_line_width(cr, 11);
    cairo_stroke(cr);
    check_mark(cr, cx - 1.5, cy - 2, s);
    set_colour(cr, rgb(0xFFFFFF), 0.35);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);

    sparkle(cr, cx + r + 8, cy - r + 6, 16, 1.0);
    sparkle(cr, cx - r - 4, cy - r + 22, 10, 0.9);
    sparkle(cr, cx - r + 2, cy + r - 8, 7, 0.8);
}

}  // namespace

ProcGroup text_pictures()
{
    const int letter_frames = 120;  // the table's 111 entries and spare clear cells
    return {__FILE__,
            {
                {.output = "texts/efftext3.png", .w = 92, .h = 166, .draw = draw_large_letter,
                 .frames = letter_frames, .cols = 20},
                {.output = "texts/efftext2.png", .w = 46, .h = 83, .draw = draw_small_letter,
                 .frames = letter_frames, .cols = 20},
                {.output = "texts/bignumbers.png", .w = 25, .h = 40, .draw = draw_big_digit, .frames = 12},
                {.output = "texts/n1.png", .w = 96, .h = 80, .draw = draw_points, .variant = 1},
                {.output = "texts/n2.png", .w = 96, .h = 80, .draw = draw_points, .variant = 2},
                {.output = "texts/n3.png", .w = 96, .h = 80, .draw = draw_points, .variant = 3},
                {.output = "texts/n5.png", .w = 96, .h = 80, .draw = draw_points, .variant = 5},
                {.output = "texts/n10.png", .w = 140, .h = 80, .draw = draw_points, .variant = 10},
                {.output = "texts/n20.png", .w = 140, .h = 80, .draw = draw_points, .variant = 20},
                {.output = "texts/n25.png", .w = 140, .h = 80, .draw = draw_points, .variant = 25},
                {.output = "texts/n30.png", .w = 140, .h = 80, .draw = draw_points, .variant = 30},
                {.output = "texts/n50.png", .w = 140, .h = 80, .draw = draw_points, .variant = 50},
                {.output = "texts/invalid-sign.png", .w = 200, .h = 200, .draw = draw_invalid_sign},
                {.output = "texts/cleared-sign.png", .w = 200, .h = 200, .draw = draw_cleared_sign},
            }};
}

}  // namespace bake
