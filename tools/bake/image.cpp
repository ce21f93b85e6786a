/*
 * Makes cairo surfaces and contexts, checks sheet layouts, and builds sheets through render_sheet,
 * which paints each frame on its own cell surface and copies it into its grid place. The PNG and
 * JPEG encoders share straight_pixels, which turns cairo's premultiplied 32-bit words into
 * straight RGB or RGBA bytes, then hand packed rows to libpng or libjpeg inside helpers that catch
 * those libraries' longjmp errors and return false. encode_ico packs PNG streams behind an icon
 * header and directory. load_picture goes the other way, through cairo's PNG reader or libjpeg
 * into an opaque surface.
 */
#include "image.h"

#include <png.h>
// jpeglib.h needs FILE and size_t declared before it.
#include <cstdio>
#include <jpeglib.h>

#include <algorithm>
#include <cctype>
#include <csetjmp>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace bake {

Surface make_surface(int w, int h, bool alpha)
{
    // cairo hands back an error surface rather than null on failure, so the status check is how
    // failure shows; the Surface still owns it and destroys it.
    Surface s(cairo_image_surface_create(alpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, w, h));
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot make a " + std::to_string(w) + "x" + std::to_string(h) + " surface: " +
                                 cairo_status_to_string(cairo_surface_status(s.get())));
    return s;
}

Cairo make_cairo(cairo_surface_t* target)
{
    Cairo cr(cairo_create(target));
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string("cannot draw: ") + cairo_status_to_string(cairo_status(cr.get())));
    return cr;
}

Layout make_layout(int w, int h, int frames, int cols)
{
    // Checked first, so the kMaxSheetSide / w below never divides by zero.
    if (w <= 0 || h <= 0) throw std::invalid_argument("size must be positive");
    if (w > kMaxSheetSide || h > kMaxSheetSide)
        throw std::invalid_argument("a frame is larger than " + std::to_string(kMaxSheetSide) + " px");
    if (frames < 1) throw std::invalid_argument("frames must be at least 1");
    if (cols < 0) throw std::invalid_argument("cols must not be negative");
    Layout l{w, h, frames, cols};
    // Automatic columns: w = 300 gives 16384 / 300 = 54 columns, capped at the frame count.
    if (l.cols == 0) l.cols = std::min(frames, kMaxSheetSide / w);
    // Caps an explicit cols too: 10 cols for 3 frames makes a 3-column sheet rather than rows with
    // empty cells.
    l.cols = std::min(l.cols, frames);
    // Only an explicit cols can fail here, since the automatic count already fits: w = 1000 with
    // cols = 20 is 20000 px wide.
    if (l.sheet_w() > kMaxSheetSide)
        throw std::invalid_argument("sheet is " + std::to_string(l.sheet_w()) + " px wide, more than " +
                                    std::to_string(kMaxSheetSide) + "; use fewer cols");
    // Height has no cols to shrink it: w = h = 8192 gives 2 columns, and 5 frames then need 3
    // rows, 24576 px.
    if (l.sheet_h() > kMaxSheetSide)
        throw std::invalid_argument("sheet is " + std::to_string(l.sheet_h()) + " px tall, more than " +
                                    std::to_string(kMaxSheetSide));
    return l;
}

Surface render_sheet(const Layout& layout, bool alpha, const FramePainter& paint)
{
    Surface sheet = make_surface(layout.sheet_w(), layout.sheet_h(), alpha);
    Cairo sheet_cr = make_cairo(sheet.get());
    for (int f = 0; f < layout.frames; ++f) {
        // A fresh cell per frame starts cleared, so nothing drawn in one frame carries into the
        // next.
        Surface cell = make_surface(layout.w, layout.h, alpha);
        {
            // The inner scope destroys the cell's context before the flush and the copy below.
            Cairo cr = make_cairo(cell.get());
            paint(cr.get(), f);
            // cairo records errors on the context instead of throwing, so a painter's failed
            // drawing shows only here.
            if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS)
                throw std::runtime_error(std::string("drawing failed: ") + cairo_status_to_string(cairo_status(cr.get())));
        }
        cairo_surface_flush(cell.get());
        // Frame 5 in 4 columns of 64 x 32 cells lands at x = 64, y = 32.
        const int x = (f % layout.cols) * layout.w;
        const int y = (f / layout.cols) * layout.h;
        // SOURCE replaces the sheet's pixels with the cell's, alpha included, instead of blending
        // over them.
        cairo_set_operator(sheet_cr.get(), CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(sheet_cr.get(), cell.get(), x, y);
        cairo_rectangle(sheet_cr.get(), x, y, layout.w, layout.h);
        cairo_fill(sheet_cr.get());
    }
    cairo_surface_flush(sheet.get());
    return sheet;
}

bool is_jpeg_name(const std::string& name)
{
    // Only the text after the last dot counts: photo.tar.JPG is a JPEG name, and a bare jpg with
    // no dot is not.
    auto dot = name.rfind('.');
    if (dot == std::string::npos) return false;
    std::string ext = name.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == "jpg" || ext == "jpeg";
}

namespace {

// Straight (not premultiplied) 8-bit rows out of a cairo surface.
std::vector<unsigned char> straight_pixels(cairo_surface_t* s, bool with_alpha)
{
    // Flush so pending drawing reaches the memory the loop reads.
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s);
    const int h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    // An RGB24 surface's top byte is unused, so its alpha is taken as 255 instead of read.
    const bool has_alpha = cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32;
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int channels = with_alpha ? 4 : 3;
    std::vector<unsigned char> out(static_cast<std::size_t>(w) * h * channels);
    for (int y = 0; y < h; ++y) {
        // Rows are stride bytes apart, which can exceed w * 4; each pixel is one native-endian
        // word with alpha in the top byte.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        unsigned char* o = out.data() + static_cast<std::size_t>(y) * w * channels;
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = row[x];
            unsigned a = has_alpha ? (p >> 24) : 255;
            unsigned r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            if (a == 0) {
                r = g = b = 0;  // fully clear pixels get one colour, so bytes never depend on junk
            } else if (a < 255) {
                // Undoes premultiplication with rounding: alpha 128 and stored red 64 give (16320
                // + 64) / 128 = 128; the min keeps the result within a byte.
                r = std::min(255u, (r * 255 + a / 2) / a);
                g = std::min(255u, (g * 255 + a / 2) / a);
                b = std::min(255u, (b * 255 + a / 2) / a);
            }
            o[0] = static_cast<unsigned char>(r);
            o[1] = static_cast<unsigned char>(g);
            o[2] = static_cast<unsigned char>(b);
            if (with_alpha) o[3] = static_cast<unsigned char>(a);
            o += channels;
        }
    }
    return out;
}

void png_append(png_structp png, png_bytep data, png_size_t n)
{
    // The io pointer is the Bytes given to png_set_write_fn, so compressed output is appended in
    // memory.
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + n);
}

// Output goes to memory, so there is nothing to flush.
void png_no_flush(png_structp) {}

// Warnings are dropped; errors still longjmp to the setjmp in png_write_rows.
void png_quiet_warning(png_structp, png_const_charp) {}

// libpng reports errors with longjmp, so nothing with a destructor may live in this
// function's frame; the caller owns the buffers.
bool png_write_rows(Bytes* out, png_uint_32 w, png_uint_32 h, int color_type, png_bytepp rows)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, png_quiet_warning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // libpng jumps back here on error; both structs are freed and the caller sees false.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, png_append, png_no_flush);
    png_set_IHDR(png, info, w, h, 8, color_type, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Level 6: nearly the size of 9 at a fraction of the time on the grainy painted pictures.
    png_set_compression_level(png, 6);
    // The header, then every row, then the end chunk; the order libpng requires for a whole-image
    // write.
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

struct JpegError {
    // mgr comes first, so the pointer libjpeg keeps to it also points at the whole JpegError;
    // jpeg_fail depends on that order.
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

void jpeg_fail(j_common_ptr cinfo)
{
    // Jumps back to the setjmp in the writer or reader instead of returning into libjpeg.
    std::longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1);
}

void jpeg_quiet(j_common_ptr) {}

// Same rule as png_write_rows: longjmp-safe, buffers owned by the caller.
bool jpeg_write_rows(unsigned char** mem, unsigned long* mem_size, JDIMENSION w, JDIMENSION h, int quality,
                     unsigned char* rgb)
{
    jpeg_compress_struct cinfo;
    JpegError err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpeg_fail;
    err.mgr.output_message = jpeg_quiet;
    // On error the compressor is destroyed and false returned; encode_jpeg frees *mem either way.
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    // libjpeg allocates the output buffer and reports it through mem and mem_size, which is why
    // encode_jpeg releases it with free.
    jpeg_mem_dest(&cinfo, mem, mem_size);
    cinfo.image_width = w;
    cinfo.image_height = h;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    // TRUE keeps the quantization tables to baseline values.
    jpeg_set_quality(&cinfo, quality, TRUE);
    // Computes Huffman tables for this image, which makes the file smaller at some cost in time.
    cinfo.optimize_coding = TRUE;
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // Rows are packed, w * 3 bytes each, as straight_pixels lays them out.
        JSAMPROW row = rgb + static_cast<std::size_t>(cinfo.next_scanline) * w * 3;
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

bool jpeg_read_rows(const unsigned char* data, unsigned long size, int* w, int* h, std::vector<unsigned char>* rgb)
{
    jpeg_decompress_struct cinfo;
    JpegError err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpeg_fail;
    err.mgr.output_message = jpeg_quiet;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, size);
    jpeg_read_header(&cinfo, TRUE);
    // Asks for RGB output whatever the file's own colour space, so the buffer below holds three
    // bytes a pixel.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    *w = static_cast<int>(cinfo.output_width);
    *h = static_cast<int>(cinfo.output_height);
    // Output size is known only after jpeg_start_decompress, so the buffer is sized here.
    rgb->resize(static_cast<std::size_t>(cinfo.output_width) * cinfo.output_height * 3);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = rgb->data() + static_cast<std::size_t>(cinfo.output_scanline) * cinfo.output_width * 3;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

void put_le16(Bytes& b, unsigned v)
{
    b.push_back(static_cast<unsigned char>(v & 255));
    b.push_back(static_cast<unsigned char>((v >> 8) & 255));
}

// ICO stores its fields little-endian, low half first.
void put_le32(Bytes& b, std::uint32_t v)
{
    put_le16(b, v & 0xffff);
    put_le16(b, v >> 16);
}

}  // namespace

Bytes encode_png(cairo_surface_t* surface)
{
    // The surface's own format picks RGBA or RGB, so an opaque sheet becomes a PNG with no alpha
    // channel.
    const bool alpha = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32;
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    std::vector<unsigned char> pixels = straight_pixels(surface, alpha);
    std::vector<png_bytep> rows(static_cast<std::size_t>(h));
    // Row pointers into the packed buffer; they must outlive the write, which is why pixels lives
    // in this frame and not in png_write_rows.
    for (int y = 0; y < h; ++y) rows[y] = pixels.data() + static_cast<std::size_t>(y) * w * (alpha ? 4 : 3);
    Bytes out;
    if (!png_write_rows(&out, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h),
                        alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, rows.data()))
        throw std::runtime_error("PNG encoding failed");
    return out;
}

Bytes encode_jpeg(cairo_surface_t* surface, int quality)
{
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    // JPEG has no alpha: colour is un-premultiplied and the alpha byte dropped.
    std::vector<unsigned char> rgb = straight_pixels(surface, false);
    unsigned char* mem = nullptr;
    unsigned long mem_size = 0;
    const bool ok = jpeg_write_rows(&mem, &mem_size, static_cast<JDIMENSION>(w), static_cast<JDIMENSION>(h),
                                    quality, rgb.data());
    Bytes out;
    // Copied out before the free, since the buffer came from libjpeg's allocation.
    if (ok && mem) out.assign(mem, mem + mem_size);
    std::free(mem);
    // Thrown only after the free, so a failed encode still releases the buffer.
    if (!ok) throw std::runtime_error("JPEG encoding failed");
    return out;
}

Bytes encode_ico(const std::vector<IconEntry>& entries)
{
    // The entry count is a 16-bit field, so 65535 is the most it can hold.
    if (entries.empty() || entries.size() > 0xffff) throw std::invalid_argument("an icon needs 1..65535 entries");
    Bytes out;
    put_le16(out, 0);  // reserved
    put_le16(out, 1);  // type: icon
    put_le16(out, static_cast<unsigned>(entries.size()));
    // Image data starts after the 6-byte header and one 16-byte directory entry per image: four
    // entries put the first PNG at offset 70.
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * entries.size());
    for (const IconEntry& e : entries) {
        if (e.size < 1 || e.size > 256) throw std::invalid_argument("icon sizes go from 1 to 256");
        // The side is one byte, so 256 is written as 0.
        const unsigned char side = static_cast<unsigned char>(e.size == 256 ? 0 : e.size);  // 0 means 256
        out.push_back(side);
        out.push_back(side);
        out.push_back(0);  // no palette
        out.push_back(0);  // reserved
        put_le16(out, 1);  // colour planes
        put_le16(out, 32); // bits per pixel
        put_le32(out, static_cast<std::uint32_t>(e.png.size()));
        put_le32(out, offset);
        // Offsets follow the entries in order, matching the order the PNG streams are appended
        // below.
        offset += static_cast<std::uint32_t>(e.png.size());
    }
    for (const IconEntry& e : entries) out.insert(out.end(), e.png.begin(), e.png.end());
    return out;
}

Surface load_picture(const std::filesystem::path& path)
{
    // Anything not named .jpg or .jpeg goes to cairo's PNG reader.
    if (!is_jpeg_name(path.filename().string())) {
        Surface s(cairo_image_surface_create_from_png(path.c_str()));
        if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS)
            throw std::runtime_error("cannot read " + path.string());
        return s;
    }
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened yields no bytes and is reported below, like a JPEG that fails
    // to decode.
    Bytes data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int w = 0, h = 0;
    std::vector<unsigned char> rgb;
    if (data.empty() || !jpeg_read_rows(data.data(), static_cast<unsigned long>(data.size()), &w, &h, &rgb))
        throw std::runtime_error("cannot read " + path.string());
    Surface s = make_surface(w, h, false);
    unsigned char* dst = cairo_image_surface_get_data(s.get());
    const int stride = cairo_image_surface_get_stride(s.get());
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(dst + static_cast<std::size_t>(y) * stride);
        const unsigned char* p = rgb.data() + static_cast<std::size_t>(y) * w * 3;
        for (int x = 0; x < w; ++x, p += 3)
            row[x] = 0xff000000u | (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
    }
    // Tells cairo its pixel data was written directly, outside its own drawing calls.
    cairo_surface_mark_dirty(s.get());
    return s;
}

}  // namespace bake
