// assets/pictures.txt: the SVG recipes, one a line.
//
//   <output under data>  <source svg under assets>  <width> <height>  [options]
//
// Options (any order):
//   frames=N    an animation sheet of N frames of width x height
//   cols=C      frames a row (default: all in one row, wrapped at 16384 px)
//   hook=NAME   what changes from frame to frame (default for sheets: layers);
//               the hooks are listed in svg.h
//   quality=Q   JPEG quality, 1..100 (default 90; outputs ending in .jpg/.jpeg)
//
// '#' starts a comment. Example:
//   UI/cursor.png      ui/cursor.svg        48  56
//   fx/wisp.png        fx/wisp.svg          64  64  frames=12 cols=6 hook=layers
#include "bake.h"
#include "svg.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace bake {

namespace {

// Also acts as the "not set" mark for quality: a non-JPEG line is refused only when its quality
// differs from this value.
constexpr int kDefaultJpegQuality = 90;

// Succeeds only when the whole text is one integer: from_chars takes an optional '-' but no '+' or
// spaces, and the end check rejects trailing text such as "48px". An out-of-range number sets ec,
// so it fails too.
bool parse_int(std::string_view text, int& value)
{
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

// Returns an empty string for an acceptable path, else the first problem found. A leading '/' is
// caught before the parts loop, although the loop would also see its empty first part.
std::string check_relative_path(const std::string& p)
{
    if (p.empty()) return "empty path";
    if (p.find('\\') != std::string::npos) return "use '/' in paths";
    if (p.front() == '/') return "path must be relative";
    std::istringstream parts(p);
    std::string part;
    // getline yields no final empty part after a trailing '/', so "ui/" passes this loop and is
    // only caught by the trailing-slash check below. "a//b" fails here.
    while (std::getline(parts, part, '/'))
        if (part.empty() || part == "." || part == "..") return "path must not contain empty, '.' or '..' parts";
    if (p.back() == '/') return "path names a folder";
    // rfind with position 0 is a prefix test, so only paths that start with ".bake/" are refused.
    if (p.rfind(".bake/", 0) == 0) return "the .bake folder holds the baker's stamps";
    return {};
}

namespace {

// Called only inside a recipe's make, so an unreadable SVG throws when the picture is made, not
// when the manifest is read.
std::string read_file(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + p.string());
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

// Reads pictures.txt one line at a time. A line that fails any check adds one error, prefixed with
// "pictures.txt:N: ", and is skipped, while later lines are still read, so a single call reports
// every bad line. It returns the recipes of the lines that passed. If the manifest cannot be
// opened, it returns one error and no recipes.
std::vector<Recipe> manifest_recipes(const std::filesystem::path& assets, std::vector<std::string>& errors)
{
    const std::filesystem::path manifest = assets / "pictures.txt";
    std::ifstream in(manifest);
    if (!in) {
        errors.push_back("cannot read " + manifest.string());
        return {};
    }
    std::vector<Recipe> recipes;
    std::string line;
    for (int line_no = 1; std::getline(in, line); ++line_no) {
        const std::string where = "pictures.txt:" + std::to_string(line_no) + ": ";
        // Everything from the first '#' on is dropped before splitting, including a '#' inside a
        // path.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> tok{std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
        if (tok.empty()) continue;
        if (tok.size() < 4) {
            errors.push_back(where + "expected <output> <source.svg> <width> <height> [options]");
            continue;
        }
        const std::string& output = tok[0];
        const std::string& source = tok[1];
        // The output is checked before the source, so a line with two bad paths reports only the
        // output.
        if (auto bad = check_relative_path(output); !bad.empty()) {
            errors.push_back(where + output + ": " + bad);
            continue;
        }
        if (auto bad = check_relative_path(source); !bad.empty()) {
            errors.push_back(where + source + ": " + bad);
            continue;
        }
        int w = 0, h = 0;
        // Zero and negative sizes parse here. make_layout below is the only later check, and its
        // std::invalid_argument becomes a line error.
        if (!parse_int(tok[2], w) || !parse_int(tok[3], h)) {
            errors.push_back(where + "width and height must be whole numbers");
            continue;
        }
        int frames = 1, cols = 0, quality = kDefaultJpegQuality;
        std::string hook_name;
        bool ok = true;
        // The key is the text before '=', and an option without '=' has an empty value. "hook="
        // and a bare "frames" both end up as unknown options. A repeated key overwrites the
        // earlier value.
        for (std::size_t i = 4; i < tok.size() && ok; ++i) {
            const std::string& opt = tok[i];
            const auto eq = opt.find('=');
            const std::string key = opt.substr(0, eq);
            const std::string value = eq == std::string::npos ? std::string() : opt.substr(eq + 1);
            if (key == "hook" && !value.empty()) {
                hook_name = value;
            } else if ((key == "frames" || key == "cols" || key == "quality") && eq != std::string::npos) {
                int n = 0;
                ok = parse_int(value, n);
                if (!ok) {
                    errors.push_back(where + key + " must be a whole number");
                    break;
                }
                (key == "frames" ? frames : key == "cols" ? cols : quality) = n;
            } else {
                errors.push_back(where + "unknown option '" + opt + "'");
                ok = false;
            }
        }
        if (!ok) continue;

        Layout layout;
        try {
            layout = make_layout(w, h, frames, cols);
        } catch (const std::invalid_argument& e) {
            errors.push_back(where + output + ": " + e.what());
            continue;
        }
        const bool jpeg = is_jpeg_name(output);
        // Quality is range-checked only for outputs that is_jpeg_name accepts.
        if (jpeg && (quality < 1 || quality > 100)) {
            errors.push_back(where + "quality goes from 1 to 100");
            continue;
        }
        if (!jpeg && quality != kDefaultJpegQuality) {
            errors.push_back(where + "quality is for JPEG outputs only");
            continue;
        }
        // A multi-frame sheet with no hook= uses "layers". A single frame with no hook has hook
        // left null, and its CSS is never set.
        if (hook_name.empty() && frames > 1) hook_name = "layers";
        const FrameHook* hook = nullptr;
        if (!hook_name.empty()) {
            hook = find_frame_hook(hook_name);
            if (!hook) {
                errors.push_back(where + "unknown hook '" + hook_name + "'");
                continue;
            }
        }

        // The source must already exist under assets when the manifest is read.
        const std::filesystem::path svg_path = assets / source;
        if (!std::filesystem::is_regular_file(svg_path)) {
            errors.push_back(where + "no such source " + svg_path.string());
            continue;
        }

        Recipe r;
        r.output = output;
        r.source = source;
        // The source comes first in inputs, then each dependency that svg_dependencies reports,
        // named relative to assets with '/' separators.
        r.inputs.push_back({source, svg_path});
        for (const auto& dep : svg_dependencies(svg_path))
            r.inputs.push_back({dep.lexically_relative(assets).generic_string(), dep});
        std::ostringstream params;
        // Spells out every setting that shapes the output as text: layout, the hook's name and
        // version when there is one, and JPEG quality.
        params << "svg " << layout.w << 'x' << layout.h << " frames " << layout.frames << " cols " << layout.cols;
        if (hook) params << " hook " << hook->name << '/' << hook->version;
        if (jpeg) params << " jpeg " << quality;
        r.params = params.str();
        // Everything is captured by value, so make outlives this loop, but hook is a pointer into
        // whatever find_frame_hook returned. Each call reads the SVG afresh. For every frame it
        // applies the hook's CSS for (frame, frames) and renders at layout.w by layout.h.
        // render_sheet receives !jpeg, which is true only for non-JPEG outputs.
        r.make = [svg_path, layout, hook, jpeg, quality]() {
            SvgDocument doc(read_file(svg_path), svg_path);
            Surface sheet = render_sheet(layout, !jpeg, [&](cairo_t* cr, int frame) {
                if (hook) doc.set_css(hook->css(frame, layout.frames));
                doc.render(cr, layout.w, layout.h);
            });
            return jpeg ? encode_jpeg(sheet.get(), quality) : encode_png(sheet.get());
        };
        recipes.push_back(std::move(r));
    }
    return recipes;
}

}  // namespace bake
