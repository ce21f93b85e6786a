// Fonts from Debian's font packages: the files the baker copies into the data folder
// (listed in assets/fonts/fonts.txt, font_recipes in bake.h) and the faces it draws
// lettering with.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace bake {

// A file that a Debian package installs. The package name is what a missing file's
// error tells the reader to install (scripts/setup lists every one).
struct SystemFile {
    std::string_view package;
    std::string_view path;
};

namespace fonts {
// The banner letters, big digits and point numbers: Vollkorn Black, a heavy
// bookish serif with lining figures among its alternates.
inline constexpr SystemFile display{"fonts-vollkorn", "/usr/share/fonts/truetype/vollkorn/Vollkorn-Black.ttf"};

// Asked only for a character the display face lacks.
inline constexpr SystemFile fallback{"fonts-dejavu-core", "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"};
}  // namespace fonts

// The path of `file`, or std::runtime_error saying which package to install.
std::filesystem::path require_file(const SystemFile& file);

// The whole file; throws like require_file.
std::vector<unsigned char> read_system_file(const SystemFile& file);

}  // namespace bake
