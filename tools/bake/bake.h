// The baker: recipes, stamps, the parallel build and the command line entry.
#pragma once

#include "image.h"
#include "procedural.h"

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <span>
#include <string>
#include <vector>

namespace bake {

// Raise when something every recipe goes through changes the bytes it writes (an
// encoder setting, the sheet layout): every output is then re-baked once. The code
// stamps of what is made in code (procedural.h) leave this engine, bake.h and
// bake.cpp, to it.
inline constexpr int kBakeVersion = 1;

struct Options {
    std::filesystem::path assets;   // the sources
    std::filesystem::path out;      // the data folder
    std::filesystem::path root;     // where the files beside the executable go (empty: skip them)
    std::filesystem::path contact;  // where contact sheets go (empty: none)
    int jobs = 0;                   // worker threads; 0 = one per hardware thread
    bool force = false;             // ignore stamps, bake everything
    bool list = false;              // only print the recipes and whether they are up to date
    bool audio = false;             // also the sound bank and the music (assets/sound, assets/music)
    // The baker's own sources, whose code goes into the stamps (procedural.h tells how).
    // Empty: the folder each recipe file was compiled from (its __FILE__).
    std::filesystem::path sources;
};

// A file whose bytes decide an output. `name` is what goes into the stamp, so
// moving the whole tree does not re-bake anything.
struct Input {
    std::string name;
    std::filesystem::path path;
};

// One output file and how to make it.
struct Recipe {
    std::string output;      // relative path with '/' separators
    bool in_root = false;    // true: goes to Options::root instead of the data folder
    std::string source;      // what it is made from, for --list and messages
    std::vector<Input> inputs;
    std::string params;      // every other thing that decides the bytes, as text
    std::function<Bytes()> make;
    bool is_picture = true;  // shows on contact sheets
};

// Recipes from assets/pictures.txt. Problems are added to `errors` as
// "pictures.txt:LINE: reason"; the good lines still give recipes.
std::vector<Recipe> manifest_recipes(const std::filesystem::path& assets, std::vector<std::string>& errors);

// Recipes for pictures drawn in code. Their code inputs are read from `sources` (see
// Options::sources).
std::vector<Recipe> procedural_recipes(std::span<const ProcGroup> groups, std::vector<std::string>& errors,
                                       const std::filesystem::path& sources = {});

// The source files under `dir` whose code decides what the recipe file `file` (a name
// under `dir`) makes: `file` first, then everything it reaches through `#include "..."`
// lines, taking each header's .cpp of the same name along, except the engine's bake.h.
// Names are relative to `dir`, with '/'. The rule is told in procedural.h.
std::vector<std::string> code_files(const std::filesystem::path& dir, const std::string& file);

// code_files() as stamp inputs: each stamped by its name under `dir`, so where the
// checkout lives does not matter. A file that is not there (an installed baker) is
// stamped as missing.
std::vector<Input> code_inputs(const std::filesystem::path& dir, const std::string& file);

// The window icon: icon32.ico beside the executable (16, 32, 48 and 256 px entries).
std::vector<Recipe> icon_recipes(const std::filesystem::path& assets, std::vector<std::string>& errors);

// Files taken over as they are (the text files): assets/texts/** -> texts/**.
std::vector<Recipe> copy_recipes(const std::filesystem::path& assets, std::vector<std::string>& errors);

// Files copied from Debian font packages, as assets/fonts/fonts.txt lists them (the
// game's font and its licence; fonts.h).
std::vector<Recipe> font_recipes(const std::filesystem::path& assets, std::vector<std::string>& errors);

// Every recipe, checked: two outputs whose paths differ only in letter case are an
// error, because the game looks names up without regard to case.
std::vector<Recipe> collect_recipes(const Options& options, std::span<const ProcGroup> groups,
                                    std::vector<std::string>& errors);

// The stamp an output would get now (reads the inputs).
std::string stamp_of(const Recipe& recipe);

struct Summary {
    int built = 0;
    int up_to_date = 0;
    int failed = 0;
    double seconds = 0.0;
};

// Bakes what is out of date, in parallel. Failures are reported on `err`.
Summary bake_recipes(const Options& options, const std::vector<Recipe>& recipes, std::ostream& err);

// Writes <contact>/<folder>.png for every folder of the data folder that has pictures.
void write_contact_sheets(const std::filesystem::path& contact_dir, const std::filesystem::path& data_dir,
                          const std::vector<Recipe>& recipes, std::ostream& err);

// The whole program after argument parsing. Returns the exit status.
int run(const Options& options, std::span<const ProcGroup> groups, std::ostream& out, std::ostream& err);

// Empty when `path` is a clean relative path with '/' separators that stays inside
// its folder; otherwise the reason it is not.
std::string check_relative_path(const std::string& path);

// Writes `bytes` next to `path` and renames it into place, so a reader never sees a
// half-written file. Throws std::runtime_error.
void write_file_atomically(const std::filesystem::path& path, const Bytes& bytes);

}  // namespace bake
