// SVG sources rendered with librsvg.
#pragma once

#include "image.h"

#include <librsvg/rsvg.h>

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

struct GObjectUnref {
    void operator()(void* p) const noexcept
    {
        if (p) g_object_unref(p);
    }
};
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

// One loaded SVG document. `file` is where the bytes came from, so that relative
// references inside it (images, other SVGs) resolve as they do in Inkscape.
class SvgDocument {
public:
    SvgDocument(const std::string& bytes, const std::filesystem::path& file);

    // A user stylesheet laid over the document's own styles (used per frame).
    void set_css(const std::string& css);

    // Fits the whole document into a w x h box at (0, 0), keeping its aspect.
    void render(cairo_t* cr, int w, int h) const;

private:
    GObjectPtr<RsvgHandle> handle_;
    std::string file_;
};

// Files an SVG pulls in (href="..." and url(...) that are not fragments or data:
// URIs), followed through nested SVG and CSS files. They are part of the stamp: a
// changed texture must re-bake every picture that uses it.
std::vector<std::filesystem::path> svg_dependencies(const std::filesystem::path& svg_file);

// Per-frame hooks for SVG animation sheets. Each returns a CSS stylesheet for frame
// `frame` of `frames`; the document is rendered once per frame with it.
//   layers  the document's groups with id="frame0", "frame1", ... are the frames:
//           only the current one shows, everything else is shared by all frames.
//   spin    the element with id="spin" turns once round over the sheet, about its
//           own (0, 0): draw it around the origin inside a group that moves it
//           into place. It must carry no transform attribute of its own, because
//           librsvg lets the attribute win over a stylesheet.
//   fade    the element with id="fade" goes from clear to opaque and back.
// Add a hook here when an animation needs another kind of change; bump its version
// when its CSS changes, so sheets made with it re-bake.
struct FrameHook {
    std::string_view name;
    int version;
    std::string (*css)(int frame, int frames);
};
std::span<const FrameHook> frame_hooks();
const FrameHook* find_frame_hook(std::string_view name);

}  // namespace bake
