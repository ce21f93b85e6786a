// The window icon file that sits beside the executable.
//
// One .ico with a PNG entry per size. The small sizes come from a simpler drawing:
// at 16 and 32 px the full emblem's details turn to mud, so emblem-small.svg keeps
// only the shapes that still read (book, moon, the sky behind them).
// icon32.png and icon256.png in the data folder are ordinary lines of pictures.txt.
#include "bake.h"
#include "svg.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace bake {

namespace {

struct IconSize {
    int size;
    const char* source;  // under assets
};

constexpr IconSize kWindowIcon[] = {
    {16, "icon/emblem-small.svg"},
    {32, "icon/emblem-small.svg"},
    {48, "icon/emblem.svg"},
    {256, "icon/emblem.svg"},
};

constexpr const char* kIconFile = "icon32.ico";

}  // namespace

std::vector<Recipe> icon_recipes(const std::filesystem::path& assets, std::vector<std::string>& errors)
{
    Recipe r;
    r.output = kIconFile;
    r.in_root = true;
    r.is_picture = false;
    r.params = "ico";
    for (const IconSize& s : kWindowIcon) {
        const std::filesystem::path file = assets / s.source;
        if (!std::filesystem::is_regular_file(file)) {
            errors.push_back(std::string(kIconFile) + ": no such source " + file.string());
            return {};
        }
        if (r.source.find(s.source) == std::string::npos) {
            if (!r.source.empty()) r.source += " + ";
            r.source += s.source;
            r.inputs.push_back({s.source, file});
        }
        r.params += ' ';
        r.params += std::to_string(s.size);
        r.params += ':';
        r.params += s.source;
    }
    r.make = [assets]() {
        std::vector<IconEntry> entries;
        for (const IconSize& s : kWindowIcon) {
            const std::filesystem::path file = assets / s.source;
            std::ifstream in(file, std::ios::binary);
            if (!in) throw std::runtime_error("cannot read " + file.string());
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            SvgDocument doc(bytes, file);
            Surface pic = render_sheet(make_layout(s.size, s.size, 1, 1), true,
                                       [&](cairo_t* cr, int) { doc.render(cr, s.size, s.size); });
            entries.push_back({s.size, encode_png(pic.get())});
        }
        return encode_ico(entries);
    };
    std::vector<Recipe> out;
    out.push_back(std::move(r));
    return out;
}

}  // namespace bake
