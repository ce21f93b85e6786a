// The baker's own source files that decide what a recipe file makes, as stamp inputs
// (the rule is told in procedural.h).
#include "bake.h"

#include <fstream>
#include <set>

namespace bake {

namespace fs = std::filesystem;

namespace {

// The engine's header. Everything the engine does to every output (the sheet, the
// encoders' settings) is kBakeVersion's to say; following it would make every picture
// hang on the sound code and every sound on the pictures' list, through bake.cpp.
constexpr std::string_view kEngineHeader = "bake.h";

// The names in the `#include "..."` lines of a file (none when it cannot be read).
std::vector<std::string> quoted_includes(const fs::path& file)
{
    std::vector<std::string> names;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        std::size_t i = line.find_first_not_of(" \t");
        if (i == std::string::npos || line[i] != '#') continue;
        i = line.find_first_not_of(" \t", i + 1);
        if (i == std::string::npos || line.compare(i, 7, "include") != 0) continue;
        i = line.find_first_not_of(" \t", i + 7);
        if (i == std::string::npos || line[i] != '"') continue;
        const std::size_t end = line.find('"', i + 1);
        if (end != std::string::npos) names.push_back(line.substr(i + 1, end - i - 1));
    }
    return names;
}

}  // namespace

std::vector<std::string> code_files(const fs::path& dir, const std::string& file)
{
    std::set<std::string> seen{file};
    std::vector<std::string> todo{file};
    auto reach = [&](const std::string& name) {
        if (seen.insert(name).second) todo.push_back(name);
    };
    while (!todo.empty()) {
        const fs::path name = todo.back();
        todo.pop_back();
        for (const std::string& inc : quoted_includes(dir / name)) {
            // Where the compiler looks: beside the including file, then the baker's folder.
            std::string found;
            for (const fs::path& candidate : {name.parent_path() / inc, fs::path(inc)}) {
                const std::string rel = candidate.lexically_normal().generic_string();
                if (fs::is_regular_file(dir / rel)) {
                    found = rel;
                    break;
                }
            }
            if (found.empty() || found == kEngineHeader) continue;  // a library's header; the engine
            reach(found);
            if (fs::path(found).extension() == ".h") {
                const std::string body = fs::path(found).replace_extension(".cpp").generic_string();
                if (fs::is_regular_file(dir / body)) reach(body);
            }
        }
    }
    std::vector<std::string> files{file};
    for (const std::string& f : seen)
        if (f != file) files.push_back(f);
    return files;
}

std::vector<Input> code_inputs(const fs::path& dir, const std::string& file)
{
    std::vector<Input> inputs;
    for (const std::string& f : code_files(dir, file)) inputs.push_back({f, dir / f});
    return inputs;
}

}  // namespace bake
