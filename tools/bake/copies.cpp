// Data that the game reads exactly as it is written in assets/: the text files, the splash
// configuration, the map's points and where the things of each hidden-object scene lie. They
// are copied byte for byte (Latin-1, CR LF), stamped like every other output.
#include <algorithm>
#include <fstream>
#include <iterator>

#include "bake.h"

namespace bake {

namespace fs = std::filesystem;

namespace {
// Files of the text folder that are notes for the writers, not data for the game.
bool is_note(const fs::path& p) {
    std::string name = p.filename().string();
    return name == "required.txt" || name.rfind("README", 0) == 0 || p.extension() != ".txt";
}
}  // namespace

std::vector<Recipe> copy_recipes(const fs::path& assets, std::vector<std::string>& errors) {
    std::vector<Recipe> recipes;
    std::vector<fs::path> files;
    for (const char* folder : {"texts", "branding", "map", "hiddenobject"}) {
        const fs::path dir = assets / folder;
        if (!fs::is_directory(dir)) continue;
        for (const auto& e : fs::recursive_directory_iterator(dir))
            if (e.is_regular_file() && !is_note(e.path())) files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());   // a stable order, whatever the directory says
    for (const fs::path& f : files) {
        const std::string rel = fs::relative(f, assets).generic_string();
        const std::string output = rel;
        if (std::string why = check_relative_path(output); !why.empty()) {
            errors.push_back(output + ": " + why);
            continue;
        }
        Recipe r;
        r.output = output;
        r.source = rel;
        r.inputs.push_back(Input{rel, f});
        r.params = "copy";
        r.is_picture = false;
        r.make = [f] {
            std::ifstream in(f, std::ios::binary);
            if (!in) throw std::runtime_error("cannot read " + f.string());
            return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        };
        recipes.push_back(std::move(r));
    }
    return recipes;
}

}  // namespace bake
