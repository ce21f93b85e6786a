// assets/fonts/fonts.txt: files taken from Debian font packages, one a line.
//
//   <output under data>  <package>  <absolute path the package installs>
//
// '#' starts a comment. Example:
//   texts/ZOV.otf  fonts-averia-serif-gwf  /usr/share/fonts/truetype/averia-gwf/AveriaSerifGWF-Regular.ttf
//
// The file is copied as it is. A missing one fails its recipe with the name of the
// package to install; --list still shows it.
#include "fonts.h"
#include "bake.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>

namespace bake {

namespace fs = std::filesystem;

std::filesystem::path require_file(const SystemFile& file)
{
    const fs::path path(file.path);
    if (!fs::is_regular_file(path))
        throw std::runtime_error(path.string() + " is missing: install the Debian package " +
                                 std::string(file.package) + " (scripts/setup does)");
    return path;
}

std::vector<unsigned char> read_system_file(const SystemFile& file)
{
    const fs::path path = require_file(file);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string() + " of package " + std::string(file.package));
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<Recipe> font_recipes(const fs::path& assets, std::vector<std::string>& errors)
{
    std::vector<Recipe> recipes;
    const fs::path list = assets / "fonts" / "fonts.txt";
    if (!fs::exists(list)) return recipes;
    std::ifstream in(list);
    if (!in) {
        errors.push_back("cannot read " + list.string());
        return recipes;
    }
    std::string line;
    for (int line_no = 1; std::getline(in, line); ++line_no) {
        const std::string where = "fonts/fonts.txt:" + std::to_string(line_no) + ": ";
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string output, package, path, extra;
        if (!(words >> output)) continue;
        if (!(words >> package >> path) || (words >> extra)) {
            errors.push_back(where + "expected <output> <package> <path>");
            continue;
        }
        if (auto bad = check_relative_path(output); !bad.empty()) {
            errors.push_back(where + output + ": " + bad);
            continue;
        }
        if (!fs::path(path).is_absolute()) {
            errors.push_back(where + path + ": give the absolute path the package installs");
            continue;
        }
        Recipe r;
        r.output = output;
        r.source = package + ":" + fs::path(path).filename().string();
        r.is_picture = false;
        // Stamped by package and file name, not by where the package puts it.
        r.inputs.push_back({r.source, path});
        r.params = "copy";
        r.make = [package, path]() { return read_system_file(SystemFile{package, path}); };
        recipes.push_back(std::move(r));
    }
    return recipes;
}

}  // namespace bake
