// Pictures: decoding PNG and JPEG, cutting animation cells, handles, the one-bit collision masks
// and drawing. A picture's pixels are uploaded once when it is loaded; drawing only refers to the
// texture.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/backend.h"
#include "platform/internal.h"
#include "platform/platform.h"

// Shared data behind an Image handle: the size of one frame, the frame count, the handle offset,
// the uploaded texture pages, and one texture region and one collision mask per frame.
struct ImageData {
    std::string path;
    int w = 0, h = 0;     // one frame
    int frames = 1;
    // Handle offset in pixels from the frame's top-left corner; drawing and the collision test put
    // this point at the given position.
    float hx = 0, hy = 0;
    struct Page {
        uint32_t tex = 0;
        int w = 0, h = 0;
    };
    // One texture per page: a single page unless the sheet exceeds max_texture_size and is split
    // into pages of whole cells.
    std::vector<Page> pages;
    std::vector<TexRegion> regions;          // per frame
    std::vector<std::vector<uint64_t>> masks;   // per frame: rows of ceil(w / 64) words
    // Words per mask row, (w + 63) / 64, so a 65-pixel-wide frame uses 2 words a row.
    int mask_words = 0;
    // Every live image is on one list, so textures can be released before the display goes away.
    ImageData* prev = nullptr;
    ImageData* next = nullptr;
    ImageData();
    ~ImageData();
};

namespace {
bool g_auto_mid = false;
ImageData* g_live = nullptr;   // plain pointer: still valid while globals are torn down at exit
}  // namespace

// Pushes the new image onto the front of the live list; prev and next make it doubly linked so the
// destructor can unlink it without a search.
ImageData::ImageData() {
    next = g_live;
    if (g_live) g_live->prev = this;
    g_live = this;
}

// Releases its textures first (release_texture does nothing for a zero id or once the back end is
// gone), then unlinks; a node with no prev is the head only if g_live points at it.
ImageData::~ImageData() {
    for (auto& p : pages) release_texture(p.tex);
    if (prev) prev->next = next;
    else if (g_live == this) g_live = next;
    if (next) next->prev = prev;
}

// Walks the live list from its head and counts the nodes.
int images_live() {
    int n = 0;
    for (const ImageData* d = g_live; d; d = d->next) ++n;
    return n;
}

// Frees every live image's textures, empties its pages and zeroes the texture ids in its regions.
// The images keep their sizes, handles and masks, and the destructor later finds no pages left to
// release.
void images_release_textures() {
    for (ImageData* d = g_live; d; d = d->next) {
        for (auto& p : d->pages) release_texture(p.tex);
        d->pages.clear();
        for (auto& r : d->regions) r.tex = 0;
    }
}

// ---------------------------------------------------------------------------------------------
// Decoding.

namespace {
// Cursor over an in-memory PNG for libpng's custom read callback.
struct PngReadCtx {
    const uint8_t* data;
    size_t size, pos;
};
// Copies n bytes and advances the cursor; reading past the end raises a libpng error, which
// longjmps back to the setjmp in decode_png.
void png_mem_read(png_structp png, png_bytep out, png_size_t n) {
    auto* c = static_cast<PngReadCtx*>(png_get_io_ptr(png));
    if (c->pos + n > c->size) png_error(png, "truncated");
    std::memcpy(out, c->data + c->pos, n);
    c->pos += n;
}
void png_quiet_warning(png_structp, png_const_charp) {}

// Produces 8-bit RGBA whatever the source format: 16-bit samples are stripped, palette and
// low-depth grey are expanded, tRNS becomes alpha, grey becomes RGB and an opaque filler is added
// where there is no alpha. has_alpha is taken from the source colour type or a tRNS chunk, before
// any transform.
bool decode_png(const uint8_t* data, size_t size, std::vector<uint8_t>& rgba, int& w, int& h, bool& has_alpha) {
    if (size < 8 || png_sig_cmp(data, 0, 8) != 0) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, png_quiet_warning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    PngReadCtx ctx{data, size, 0};
    bool ok = false;
    // Any libpng error comes back here with a nonzero setjmp, leaving ok false; the cleanup below
    // runs on both paths.
    if (info && setjmp(png_jmpbuf(png)) == 0) {
        png_set_read_fn(png, &ctx, png_mem_read);
        // Rejects pictures wider or taller than 32768 pixels before any pixel buffer is allocated.
        png_set_user_limits(png, 32768, 32768);
        png_read_info(png, info);
        int ct = png_get_color_type(png, info);
        int bd = png_get_bit_depth(png, info);
        has_alpha = (ct & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS);
        if (bd == 16) png_set_strip_16(png);
        if (ct == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
        if (ct == PNG_COLOR_TYPE_GRAY && bd < 8) png_set_expand_gray_1_2_4_to_8(png);
        if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
        if (ct == PNG_COLOR_TYPE_GRAY || ct == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
        // Makes png_read_image run every interlace pass, so each row comes out complete.
        png_set_interlace_handling(png);
        png_read_update_info(png, info);
        w = static_cast<int>(png_get_image_width(png, info));
        h = static_cast<int>(png_get_image_height(png, info));
        // After the transforms each row must be exactly 4 bytes a pixel; any other layout is
        // raised as an error.
        if (png_get_rowbytes(png, info) != static_cast<size_t>(w) * 4) png_error(png, "unexpected layout");
        rgba.assign(static_cast<size_t>(w) * h * 4, 0);
        std::vector<png_bytep> rows(static_cast<size_t>(h));
        for (int y = 0; y < h; ++y) rows[y] = rgba.data() + static_cast<size_t>(y) * w * 4;
        png_read_image(png, rows.data());
        // A zero-sized picture counts as failure even when libpng accepted it.
        ok = w > 0 && h > 0;
    }
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return ok;
}

// libjpeg error manager with a jump buffer after it; mgr comes first, so the error hook can reach
// the buffer by casting cinfo->err.
struct JpegErr {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};
// Error hook: jumps back into decode_jpeg instead of letting libjpeg end the process.
void jpeg_fail(j_common_ptr cinfo) { std::longjmp(reinterpret_cast<JpegErr*>(cinfo->err)->jump, 1); }
void jpeg_quiet(j_common_ptr, int) {}

// Decodes through libjpeg to RGB and widens each row to RGBA with alpha left at 255, so a JPEG
// never reports alpha.
bool decode_jpeg(const uint8_t* data, size_t size, std::vector<uint8_t>& rgba, int& w, int& h) {
    if (size < 3 || data[0] != 0xFF || data[1] != 0xD8) return false;
    jpeg_decompress_struct cinfo;
    JpegErr err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpeg_fail;
    err.mgr.emit_message = jpeg_quiet;
    std::vector<uint8_t> row;
    // Every libjpeg error raised after this point lands here, and the decompressor is destroyed
    // before returning false.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, const_cast<unsigned char*>(data), static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    // Requests three-component RGB output whatever the file's colour space; the check below still
    // rejects any other component count.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    w = static_cast<int>(cinfo.output_width);
    h = static_cast<int>(cinfo.output_height);
    // Applies the same 32768-pixel limit as the PNG path.
    if (w <= 0 || h <= 0 || w > 32768 || h > 32768 || cinfo.output_components != 3) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    rgba.assign(static_cast<size_t>(w) * h * 4, 255);
    row.resize(static_cast<size_t>(w) * 3);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW r = row.data();
        // output_scanline is read before jpeg_read_scanlines advances it, so y is the index of the
        // row about to be read.
        int y = static_cast<int>(cinfo.output_scanline);
        jpeg_read_scanlines(&cinfo, &r, 1);
        uint8_t* out = rgba.data() + static_cast<size_t>(y) * w * 4;
        for (int x = 0; x < w; ++x) {
            out[x * 4 + 0] = row[x * 3 + 0];
            out[x * 4 + 1] = row[x * 3 + 1];
            out[x * 4 + 2] = row[x * 3 + 2];
        }
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

// Reads the whole file in binary mode. A file that cannot be opened fails; an empty file succeeds
// with no bytes, and both decoders then reject it for its size.
bool read_whole(const std::string& real_path, std::vector<uint8_t>& bytes) {
    std::ifstream in(real_path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}
}  // namespace

// Tries PNG, then JPEG. has_alpha is cleared again before the JPEG attempt because decode_png sets
// it before it can still fail.
bool decode_picture_memory(const uint8_t* data, size_t size, std::vector<uint8_t>& rgba, int& w, int& h,
                           bool& has_alpha) {
    has_alpha = false;
    if (decode_png(data, size, rgba, w, h, has_alpha)) return true;
    has_alpha = false;
    return decode_jpeg(data, size, rgba, w, h);
}

bool decode_picture_file(const std::string& real_path, std::vector<uint8_t>& rgba, int& w, int& h, bool& has_alpha) {
    std::vector<uint8_t> bytes;
    if (!read_whole(real_path, bytes)) return false;
    return decode_picture_memory(bytes.data(), bytes.size(), rgba, w, h, has_alpha);
}

// Parses an ICO directory: a 6-byte header (a zero word, type 1, entry count), then 16-byte
// entries whose bytes 8 and 12 hold the data size and offset, all little-endian. The widest entry
// that decodes as PNG wins; on a tie the earlier entry stays.
bool decode_icon_file(const std::string& real_path, std::vector<uint8_t>& rgba, int& w, int& h) {
    std::vector<uint8_t> b;
    if (!read_whole(real_path, b) || b.size() < 6) return false;
    auto u16 = [&](size_t o) { return static_cast<unsigned>(b[o] | (b[o + 1] << 8)); };
    auto u32 = [&](size_t o) {
        return static_cast<uint32_t>(b[o]) | (static_cast<uint32_t>(b[o + 1]) << 8) | (static_cast<uint32_t>(b[o + 2]) << 16) |
               (static_cast<uint32_t>(b[o + 3]) << 24);
    };
    if (u16(0) != 0 || u16(2) != 1) return false;
    unsigned count = u16(4);
    int best = -1;
    for (unsigned i = 0; i < count; ++i) {
        size_t e = 6 + static_cast<size_t>(i) * 16;
        // Stops at a directory cut short by the end of the file instead of reading past it.
        if (e + 16 > b.size()) break;
        uint32_t size = u32(e + 8), off = u32(e + 12);
        // Written as size > b.size() - off so that off + size cannot overflow.
        if (off >= b.size() || size > b.size() - off) continue;
        std::vector<uint8_t> px;
        int iw = 0, ih = 0;
        bool alpha = false;
        if (!decode_png(b.data() + off, size, px, iw, ih, alpha)) continue;   // only PNG entries
        if (iw > best) {
            best = iw;
            rgba.swap(px);
            w = iw;
            h = ih;
        }
    }
    return best > 0;
}

// ---------------------------------------------------------------------------------------------

namespace {
// Turns decoded straight RGBA into an Image. It masks pure black in pictures without alpha, picks
// the frames, builds collision masks from alpha and premultiplies colour, then uploads one texture
// or several pages. Masks are taken before premultiplying, and both steps change rgba in place.
Image build_image(const std::string& path, std::vector<uint8_t>& rgba, int fw, int fh, bool has_alpha, int cellw,
                  int cellh, int first, int count) {
    // Masked loading: pictures without an alpha channel lose their pure black.
    if (!has_alpha)
        for (size_t i = 0; i < rgba.size(); i += 4)
            if (rgba[i] == 0 && rgba[i + 1] == 0 && rgba[i + 2] == 0) rgba[i + 3] = 0;

    auto img = std::make_shared<ImageData>();
    img->path = path;
    int cols = 1, rows = 1;
    // Cells run left to right, then top to bottom; partial cells at the right or bottom edge are
    // dropped. A 100 x 70 sheet of 32 x 32 cells gives cols = 3 and rows = 2, so first = 2 with
    // count = 0 becomes count = 4.
    if (cellw > 0 && cellh > 0) {
        cols = fw / cellw;
        rows = fh / cellh;
        if (cols <= 0 || rows <= 0) return nullptr;
        if (count <= 0) count = cols * rows - first;
        // Rejects a negative first, or a range that runs past the last cell.
        if (first < 0 || count <= 0 || first + count > cols * rows) return nullptr;
        img->w = cellw;
        img->h = cellh;
    } else {
        // Plain picture: one frame covering the whole picture, with cols = 1 so the cell
        // arithmetic below gives the origin (0, 0).
        first = 0;
        count = 1;
        img->w = fw;
        img->h = fh;
        cellw = fw;
        cellh = fh;
        cols = 1;
    }
    img->frames = count;
    // The automatic mid handle is applied only here, at load time; switching it later leaves
    // existing images as they are.
    if (g_auto_mid) {
        img->hx = img->w / 2.0f;
        img->hy = img->h / 2.0f;
    }

    // Collision masks from the alpha of each frame.
    img->mask_words = (img->w + 63) / 64;
    img->masks.resize(static_cast<size_t>(count));
    for (int f = 0; f < count; ++f) {
        int cell = first + f;
        // Cell origin in the sheet: cell 4 with cols = 3 and 32-pixel cells starts at (32, 32).
        int ox = (cell % cols) * cellw, oy = (cell / cols) * cellh;
        auto& m = img->masks[f];
        // One bit per pixel, set where alpha is above 0: pixel x of row y is bit x & 63 of word x
        // >> 6 in that row.
        m.assign(static_cast<size_t>(img->mask_words) * img->h, 0);
        for (int y = 0; y < img->h; ++y) {
            const uint8_t* row = rgba.data() + (static_cast<size_t>(oy + y) * fw + ox) * 4;
            uint64_t* mrow = m.data() + static_cast<size_t>(y) * img->mask_words;
            for (int x = 0; x < img->w; ++x)
                if (row[x * 4 + 3] > 0) mrow[x >> 6] |= (1ull << (x & 63));
        }
    }

    // Premultiply for filtering without dark fringes.
    for (size_t i = 0; i < rgba.size(); i += 4) {
        // (c * a + 127) / 255 rounds to the nearest value: c = 200 and a = 128 give 25727 / 255 =
        // 100.
        unsigned a = rgba[i + 3];
        // Opaque pixels are skipped, since multiplying by 255 / 255 would change nothing.
        if (a == 255) continue;
        rgba[i] = static_cast<uint8_t>((rgba[i] * a + 127) / 255);
        rgba[i + 1] = static_cast<uint8_t>((rgba[i + 1] * a + 127) / 255);
        rgba[i + 2] = static_cast<uint8_t>((rgba[i + 2] * a + 127) / 255);
    }

    Backend& be = backend();
    int maxsz = be.max_texture_size();
    img->regions.resize(static_cast<size_t>(count));
    // Half a texel in from each cell edge so bilinear sampling never reaches a neighbouring cell.
    auto region = [](uint32_t tex, int pw, int ph, int x, int y, int w, int h, bool inset) {
        // UVs are divided by the page size: a 32-pixel cell at x = 32 on a 128-pixel page spans u
        // 32.5 / 128 to 63.5 / 128 with the inset.
        float ix = inset ? 0.5f : 0.0f;
        return TexRegion{tex, (x + ix) / pw, (y + ix) / ph, (x + w - ix) / pw, (y + h - ix) / ph};
    };
    // Only sheets get the half-texel inset; a plain picture maps onto the full 0 to 1 range.
    bool sheet = count > 1 || first > 0;
    // The whole picture fits in one texture, so the regions point into the original layout.
    if (fw <= maxsz && fh <= maxsz) {
        uint32_t tex = be.create_texture(rgba.data(), fw, fh);
        img->pages.push_back({tex, fw, fh});
        for (int f = 0; f < count; ++f) {
            int cell = first + f;
            img->regions[f] = region(tex, fw, fh, (cell % cols) * cellw, (cell / cols) * cellh, cellw, cellh, sheet);
        }
    } else {
        // A sheet wider or taller than the GPU allows is repacked into pages of whole cells.
        int pc = std::max(1, maxsz / cellw), pr = std::max(1, maxsz / cellh);
        // A single cell larger than the limit cannot go on any page, so the load fails.
        if (cellw > maxsz || cellh > maxsz) return nullptr;
        // With maxsz = 4096 and 100 x 100 cells, pc = pr = 40, so each page holds 1600 cells.
        int per_page = pc * pr;
        for (int p0 = 0; p0 < count; p0 += per_page) {
            int n = std::min(per_page, count - p0);
            // The last page is trimmed to its cells: 50 remaining cells with pc = 40 give a 40 x 2
            // grid; 7 cells give a 7 x 1 grid.
            int pcols = std::min(pc, n), prows = (n + pcols - 1) / pcols;
            int pw = pcols * cellw, ph = prows * cellh;
            // The page starts zeroed, so unused slots on its last row stay transparent.
            std::vector<uint8_t> page(static_cast<size_t>(pw) * ph * 4, 0);
            for (int k = 0; k < n; ++k) {
                int cell = first + p0 + k;
                int sx = (cell % cols) * cellw, sy = (cell / cols) * cellh;
                int dx = (k % pcols) * cellw, dy = (k / pcols) * cellh;
                for (int y = 0; y < cellh; ++y)
                    std::memcpy(&page[(static_cast<size_t>(dy + y) * pw + dx) * 4], &rgba[(static_cast<size_t>(sy + y) * fw + sx) * 4],
                                static_cast<size_t>(cellw) * 4);
            }
            uint32_t tex = be.create_texture(page.data(), pw, ph);
            img->pages.push_back({tex, pw, ph});
            // Paged cells always take the inset, as each one sits beside other cells.
            for (int k = 0; k < n; ++k)
                img->regions[p0 + k] = region(tex, pw, ph, (k % pcols) * cellw, (k / pcols) * cellh, cellw, cellh, true);
        }
    }
    return img;
}

// Decodes from the resolved path but stores the caller's path for ImagePath and draw recording;
// any decode failure returns a null Image.
Image load_any(const std::string& path, int cellw, int cellh, int first, int count) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    bool alpha = false;
    if (!decode_picture_file(ResolvePath(path), rgba, w, h, alpha)) return nullptr;
    return build_image(path, rgba, w, h, alpha, cellw, cellh, first, count);
}
}  // namespace

// No cell size, so build_image ignores first and count and uses the whole picture as one frame.
Image LoadImage(const std::string& path) { return load_any(path, 0, 0, 0, 1); }

// Cell sizes must be positive, since build_image would otherwise load a plain picture; a count of
// zero or less takes every cell from first on.
Image LoadAnimImage(const std::string& path, int cellw, int cellh, int first, int count) {
    if (cellw <= 0 || cellh <= 0) return nullptr;
    return load_any(path, cellw, cellh, first, count);
}

// Affects only images loaded after the call.
void AutoMidHandle(bool on) { g_auto_mid = on; }

void SetImageHandle(const Image& img, float hx, float hy) {
    if (!img) return;
    img->hx = hx;
    img->hy = hy;
}
void MidHandleImage(const Image& img) {
    if (!img) return;
    img->hx = img->w / 2.0f;
    img->hy = img->h / 2.0f;
}
int ImageWidth(const Image& img) { return img ? img->w : 0; }
int ImageHeight(const Image& img) { return img ? img->h : 0; }
int ImageFrames(const Image& img) { return img ? img->frames : 0; }
float ImageHandleX(const Image& img) { return img ? img->hx : 0.0f; }
float ImageHandleY(const Image& img) { return img ? img->hy : 0.0f; }
const std::string& ImagePath(const Image& img) {
    static const std::string none;
    return img ? img->path : none;
}

// A null image or an out-of-range frame draws nothing. The local rectangle runs from minus the
// handle to the size minus the handle, so the handle lands on (x, y) and scale and rotation turn
// about it.
void DrawImage(const Image& img, float x, float y, int frame) {
    if (!img || frame < 0 || frame >= img->frames) return;
    record_draw(img->path, frame, x, y);
    draw_region(img->regions[frame], -img->hx, -img->hy, img->w - img->hx, img->h - img->hy, x, y);
}

// Pixel-exact test: intersects the two frames' screen rectangles, then scans the overlap and
// returns 1 at the first pixel set in both masks. A 32 x 32 image at (100, 100) with handle (16,
// 16) starts at (84, 84); against a 32 x 32 image at (110, 90) with no handle, the overlap is x
// 110 to 115 and y 90 to 115.
int ImagesCollide(const Image& a, int x1, int y1, int frame1, const Image& b, int x2, int y2, int frame2) {
    if (!a || !b || frame1 < 0 || frame1 >= a->frames || frame2 < 0 || frame2 >= b->frames) return 0;
    // Top-left corners on screen (handles truncated like every other position of the test).
    int ax = x1 - static_cast<int>(a->hx), ay = y1 - static_cast<int>(a->hy);
    int bx = x2 - static_cast<int>(b->hx), by = y2 - static_cast<int>(b->hy);
    int left = std::max(ax, bx), right = std::min(ax + a->w, bx + b->w);
    int top = std::max(ay, by), bottom = std::min(ay + a->h, by + b->h);
    // Right and bottom are exclusive, so rectangles that only touch at an edge do not collide.
    if (left >= right || top >= bottom) return 0;
    const auto& ma = a->masks[frame1];
    const auto& mb = b->masks[frame2];
    auto bit = [](const std::vector<uint64_t>& m, int words, int x, int y) {
        return (m[static_cast<size_t>(y) * words + (x >> 6)] >> (x & 63)) & 1ull;
    };
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (bit(ma, a->mask_words, x - ax, y - ay) && bit(mb, b->mask_words, x - bx, y - by)) return 1;
    return 0;
}
