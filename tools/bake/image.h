// Pixels in and out of the baker: cairo handles, sheet layout, PNG / JPEG / ICO encoders.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bake {

using Bytes = std::vector<unsigned char>;

// unique_ptr deleter that calls a C library's release function.
template <typename T, void (*Release)(T*)>
struct ReleaseWith {
    void operator()(T* p) const noexcept
    {
        if (p) Release(p);
    }
};

using Surface = std::unique_ptr<cairo_surface_t, ReleaseWith<cairo_surface_t, &cairo_surface_destroy>>;
using Cairo = std::unique_ptr<cairo_t, ReleaseWith<cairo_t, &cairo_destroy>>;
using Pattern = std::unique_ptr<cairo_pattern_t, ReleaseWith<cairo_pattern_t, &cairo_pattern_destroy>>;

// A new cleared image surface; with alpha = false it is opaque black (for JPEG).
// Throws std::runtime_error when cairo cannot make it.
Surface make_surface(int w, int h, bool alpha = true);
Cairo make_cairo(cairo_surface_t* target);

// Textures wider or taller than this do not load on every graphics card we care about.
inline constexpr int kMaxSheetSide = 16384;

// An animation sheet: `frames` cells of w x h, left to right, then top to bottom,
// `cols` cells a row. A single picture is a sheet of one frame.
struct Layout {
    int w = 0;
    int h = 0;
    int frames = 1;
    int cols = 1;

    int rows() const { return (frames + cols - 1) / cols; }
    int sheet_w() const { return w * cols; }
    int sheet_h() const { return h * rows(); }
};

// Checks the numbers and fills in the columns: cols = 0 means "one row, wrapped at
// the widest sheet we allow". Throws std::invalid_argument with a readable reason.
Layout make_layout(int w, int h, int frames, int cols);

// Draws every frame on its own fresh w x h surface (so no frame can spill into its
// neighbour) and places it on the sheet.
using FramePainter = std::function<void(cairo_t* cr, int frame)>;
Surface render_sheet(const Layout& layout, bool alpha, const FramePainter& paint);

// Encoders. They write no time, no software name, nothing that changes between
// runs: the same pixels always give the same bytes.
Bytes encode_png(cairo_surface_t* surface);
Bytes encode_jpeg(cairo_surface_t* surface, int quality);

// A Windows icon file whose entries are PNG streams (sizes up to 256).
struct IconEntry {
    int size = 0;
    Bytes png;
};
Bytes encode_ico(const std::vector<IconEntry>& entries);

// Reads a PNG or JPEG back (for contact sheets and tests). Throws on failure.
Surface load_picture(const std::filesystem::path& path);

// Picks the encoder by file extension: .jpg/.jpeg -> JPEG, otherwise PNG.
bool is_jpeg_name(const std::string& name);

}  // namespace bake
