/*
 * Loads SVG bytes into a librsvg handle, lays a stylesheet over it and renders it into a cairo
 * context, turning every librsvg failure into a std::runtime_error that starts with the file name.
 * svg_dependencies walks the text of an SVG for href and url(...) references, following nested
 * .svg and .css files, to list every local file it pulls in. The frame hook table maps a hook name
 * to a function that writes the CSS for one frame of an animation sheet. A caller is expected to
 * load a document, set a hook's CSS for each frame, then render it.
 */
#include "svg.h"

#include <gio/gio.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>

namespace bake {

namespace {

// Deleter for GError, so an error filled in by a librsvg or GIO call is freed on every path,
// including the throw right after it.
struct GErrorFree {
    void operator()(GError* e) const noexcept
    {
        if (e) g_error_free(e);
    }
};
using GErrorPtr = std::unique_ptr<GError, GErrorFree>;

// Falls back to a fixed text when librsvg reported failure without an error or an error without a
// message.
std::string message_of(GError* e)
{
    return e && e->message ? e->message : "unknown error";
}

}  // namespace

SvgDocument::SvgDocument(const std::string& bytes, const std::filesystem::path& file) : file_(file.string())
{
    handle_.reset(rsvg_handle_new_with_flags(RSVG_HANDLE_FLAGS_NONE));
    if (!handle_) throw std::runtime_error(file_ + ": librsvg cannot make a handle");
    // Setting the base file makes relative references inside the document resolve against this
    // file's directory.
    GObjectPtr<GFile> gfile(g_file_new_for_path(file_.c_str()));
    rsvg_handle_set_base_gfile(handle_.get(), gfile.get());
    // The caller hashed exactly these bytes for the stamp, so render these and not
    // whatever is on disk by now.
    GObjectPtr<GInputStream> stream(
        g_memory_input_stream_new_from_data(bytes.data(), static_cast<gssize>(bytes.size()), nullptr));
    GError* raw_error = nullptr;
    const gboolean ok = rsvg_handle_read_stream_sync(handle_.get(), stream.get(), nullptr, &raw_error);
    // The error is owned before the check, so it is released whether or not the throw happens.
    GErrorPtr error(raw_error);
    if (!ok) throw std::runtime_error(file_ + ": " + message_of(error.get()));
    // Sizes in the SVG are in px at 96 per inch; say so, rather than trust a default.
    rsvg_handle_set_dpi(handle_.get(), 96.0);
}

void SvgDocument::set_css(const std::string& css)
{
    GError* raw_error = nullptr;
    const gboolean ok = rsvg_handle_set_stylesheet(handle_.get(), reinterpret_cast<const guint8*>(css.data()),
                                                   css.size(), &raw_error);
    GErrorPtr error(raw_error);
    if (!ok) throw std::runtime_error(file_ + ": bad frame stylesheet: " + message_of(error.get()));
}

void SvgDocument::render(cairo_t* cr, int w, int h) const
{
    // The viewport is the whole w x h box at the origin; librsvg fits the document inside it.
    const RsvgRectangle viewport{0.0, 0.0, static_cast<double>(w), static_cast<double>(h)};
    GError* raw_error = nullptr;
    const gboolean ok = rsvg_handle_render_document(handle_.get(), cr, &viewport, &raw_error);
    GErrorPtr error(raw_error);
    if (!ok) throw std::runtime_error(file_ + ": " + message_of(error.get()));
}

namespace {

// The values of href="..." / xlink:href='...' and url(...) in a text.
std::vector<std::string> referenced_names(const std::string& text)
{
    std::vector<std::string> names;
    // Returns the first index at or after i that is not a space, tab or newline, or text.size() if
    // there is none.
    auto skip_space = [&](std::size_t i) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
        return i;
    };
    // Each "href" (which also matches xlink:href) counts only if an '=' and a quote follow, with
    // optional whitespace between; the value runs to the same quote character. An unterminated
    // quote ends the href scan altogether.
    for (std::size_t at = text.find("href"); at != std::string::npos; at = text.find("href", at + 4)) {
        std::size_t i = skip_space(at + 4);
        if (i >= text.size() || text[i] != '=') continue;
        i = skip_space(i + 1);
        if (i >= text.size() || (text[i] != '"' && text[i] != '\'')) continue;
        const std::size_t end = text.find(text[i], i + 1);
        if (end == std::string::npos) break;
        names.push_back(text.substr(i + 1, end - i - 1));
    }
    // Takes everything up to the first ')', trims trailing blanks and strips one pair of matching
    // quotes: url( 'a.png' ) gives a.png. Fragments such as url(#grad) are kept here and filtered
    // out by the caller.
    for (std::size_t at = text.find("url("); at != std::string::npos; at = text.find("url(", at + 4)) {
        std::size_t i = skip_space(at + 4);
        const std::size_t end = text.find(')', i);
        if (end == std::string::npos) break;
        std::string name = text.substr(i, end - i);
        while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.pop_back();
        if (name.size() >= 2 && (name.front() == '"' || name.front() == '\'') && name.back() == name.front())
            name = name.substr(1, name.size() - 2);
        names.push_back(name);
    }
    return names;
}

bool is_local_file_name(const std::string& name)
{
    // A colon with no slash before it reads as a scheme: "data:..." is rejected, while
    // "img/a:b.png" counts as a file because its slash comes first.
    if (name.empty() || name[0] == '#') return false;
    // data:, http:, file: ... anything with a scheme is not one of our files
    const std::size_t colon = name.find(':');
    const std::size_t slash = name.find('/');
    return colon == std::string::npos || (slash != std::string::npos && slash < colon);
}

std::string read_text(const std::filesystem::path& p)
{
    // A file that cannot be opened reads as an empty string, so it contributes no references.
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

std::vector<std::filesystem::path> svg_dependencies(const std::filesystem::path& svg_file)
{
    // The root is marked as seen up front, so a reference back to it is never listed as its own
    // dependency.
    std::set<std::filesystem::path> seen{svg_file.lexically_normal()};
    std::vector<std::filesystem::path> found;
    std::vector<std::filesystem::path> todo{svg_file};
    while (!todo.empty()) {
        const std::filesystem::path file = todo.back();
        todo.pop_back();
        // Depth-first over a stack; each referenced name is resolved relative to the directory of
        // the file that mentions it, not the root.
        for (std::string name : referenced_names(read_text(file))) {
            if (!is_local_file_name(name)) continue;
            name = name.substr(0, name.find('#'));  // other.svg#part -> other.svg
            if (name.empty()) continue;
            const std::filesystem::path dep = (file.parent_path() / name).lexically_normal();
            // Each normalised path is listed and scanned at most once, which also stops reference
            // cycles.
            if (!seen.insert(dep).second) continue;
            found.push_back(dep);
            const std::string ext = dep.extension().string();
            // Only existing .svg and .css files are read further; images and missing files are
            // listed but never opened.
            if ((ext == ".svg" || ext == ".css") && std::filesystem::is_regular_file(dep)) todo.push_back(dep);
        }
    }
    // Sorted so the list does not depend on the order in which the traversal found things.
    std::sort(found.begin(), found.end());
    return found;
}

namespace {

// Frame 1 of 3 gives "#frame0, #frame1, #frame2 { display: none !important; }" followed by
// "#frame1 { display: inline !important; }"; both rules are equally specific and important, so the
// later one wins for the current frame.
std::string layers_css(int frame, int frames)
{
    std::string css;
    for (int i = 0; i < frames; ++i) css += (i ? ", #frame" : "#frame") + std::to_string(i);
    css += " { display: none !important; }\n";
    css += "#frame" + std::to_string(frame) + " { display: inline !important; }\n";
    return css;
}

std::string spin_css(int frame, int frames)
{
    // Exact degrees as text, so the stylesheet (and the picture) never depends on
    // how a float happens to print.
    const long long millideg = 360000LL * frame / frames;
    // Adding 1000 before printing pads the fraction to three digits: frame 1 of 7 gives 51428
    // millidegrees, printed "51.428"; frame 1 of 8 gives "45.000".
    const std::string deg = std::to_string(millideg / 1000) + "." + std::to_string(1000 + millideg % 1000).substr(1);
    return "#spin { transform: rotate(" + deg + "deg); }\n";
}

std::string fade_css(int frame, int frames)
{
    // 0 at the first frame, 1 halfway, back towards 0 at the end: loops without a jump.
    const int half = frames / 2;
    // With 8 frames, half is 4: frames 0, 2, 4 and 6 give 0.000, 0.500, 1.000 and 0.500. With a
    // single frame half is 0 and the element is fully opaque.
    const int step = frame <= half ? frame : frames - frame;
    const long long milli = half > 0 ? 1000LL * step / half : 1000;
    const std::string value = std::to_string(milli / 1000) + "." + std::to_string(1000 + milli % 1000).substr(1);
    return "#fade { opacity: " + value + " !important; }\n";
}

// Every hook is at version 1; the version is the number a changed CSS function must bump.
constexpr FrameHook kHooks[] = {
    {"layers", 1, layers_css},
    {"spin", 1, spin_css},
    {"fade", 1, fade_css},
};

}  // namespace

std::span<const FrameHook> frame_hooks()
{
    // A view of the static table, valid for the whole run of the program.
    return kHooks;
}

const FrameHook* find_frame_hook(std::string_view name)
{
    // Linear search by exact name; the first match is returned, and nullptr means no such hook.
    for (const FrameHook& h : kHooks)
        if (h.name == name) return &h;
    return nullptr;
}

}  // namespace bake
