// levelc: compiles the level sources into the game's level catalogue, prints a catalogue back
// as sources, draws previews and lists the campaign. See docs/levels.md.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "levelfile.h"
#include "preview.h"

namespace fs = std::filesystem;
using namespace levelc;

namespace {

// The command-line front end: main checks the argument count of each command and hands it to one
// cmd_ function. Each of those fills a Catalogue through load_catalogue, which compiles a folder
// of sources or reads a catalogue file. compile and check share cmd_compile, and only compile
// writes the result. dump prints every record as source and compiles it back to prove the round
// trip. preview hands one record to render_preview, and table prints a Markdown summary. Messages
// go to standard error. The exit code is 1 for a failed command and 2 for a malformed command
// line.
int usage() {
    std::cerr << "usage:\n"
                 "  levelc compile <sources folder> <levels.lvl>\n"
                 "  levelc check <sources folder>\n"
                 "  levelc dump <levels.lvl> <output folder>\n"
                 "  levelc preview <sources folder | levels.lvl> <level 1..100> <out.png> [--width W]\n"
                 "  levelc table <sources folder>\n";
    return 2;
}

// Reads the whole file as raw bytes. It fails only when the file cannot be opened, and it leaves
// the size for from_bytes to judge.
bool read_file(const fs::path& p, std::vector<std::uint8_t>& out) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Writes through a temporary file so that a failed write never leaves half a catalogue.
bool write_file(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
    std::error_code ec;
    // An error here is ignored on purpose: if the folder is still missing, opening the temporary
    // file fails and the function returns false.
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    // The temporary file sits beside the target (levels.lvl.tmp for levels.lvl), so the rename
    // below stays inside one folder.
    const fs::path tmp = p.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // This second test catches a failed or short write. The closing brace then closes the
        // stream, so every byte is flushed before the rename.
        if (!out) return false;
    }
    // The old catalogue stays untouched until this rename replaces it.
    fs::rename(tmp, p, ec);
    return !ec;
}

// A directory is compiled as sources and fills infos when infos is given. Anything else is read as
// catalogue bytes. Every failure prints its own message, so callers only return 1.
bool load_catalogue(const fs::path& p, Catalogue& cat, std::array<SourceInfo, kLevels>* infos) {
    if (fs::is_directory(p)) {
        CompileError err;
        if (!compile_folder(p, cat, infos, err)) {
            std::cerr << err.text() << "\n";
            return false;
        }
        return true;
    }
    std::vector<std::uint8_t> bytes;
    if (!read_file(p, bytes)) {
        std::cerr << p.string() << ": cannot be read\n";
        return false;
    }
    std::string error;
    auto c = from_bytes(bytes, error);
    if (!c) {
        std::cerr << p.string() << ": " << error << "\n";
        return false;
    }
    cat = *c;
    return true;
}

int cmd_compile(const fs::path& src, const fs::path* out) {
    Catalogue cat;
    if (!load_catalogue(src, cat, nullptr)) return 1;
    if (!out) return 0;
    const auto bytes = to_bytes(cat);
    if (!write_file(*out, bytes)) {
        std::cerr << out->string() << ": cannot be written\n";
        return 1;
    }
    return 0;
}

int cmd_dump(const fs::path& lvl, const fs::path& dir) {
    Catalogue cat;
    // Thanks to the short-circuit, a folder is never loaded and gets its own message. A file that
    // fails to load has already been reported by load_catalogue.
    if (fs::is_directory(lvl) || !load_catalogue(lvl, cat, nullptr)) {
        if (fs::is_directory(lvl)) std::cerr << lvl.string() << ": dump reads a catalogue file\n";
        return 1;
    }
    // The default header is {kTag, kVersion, kLevels, kRecordInts}. A different header only warns,
    // because the game skips it and compile always writes the standard one.
    if (cat.header != Catalogue{}.header)
        std::cerr << lvl.string() << ": warning: the header is not the one levelc writes; a compile of the dump "
                     "writes the standard header\n";
    std::error_code ec;
    fs::create_directories(dir, ec);
    int failures = 0;
    for (int level = 1; level <= kLevels; ++level) {
        const Record& r = cat.levels[level - 1];
        const std::string text = dump_record(r, level);
        char name[16];
        std::snprintf(name, sizeof name, "%03d.txt", level);
        std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) {
            std::cerr << (dir / name).string() << ": cannot be written\n";
            return 1;
        }
        // The dump must say everything the record holds.
        Record back;
        CompileError err;
        // Compiling with campaign false lets types such as none or story parse. A level that fails
        // or differs is counted and the loop goes on, so all 100 files are written. A write error,
        // by contrast, stops the dump at once.
        if (!compile_source(text, name, false, back, nullptr, err)) {
            std::cerr << "level " << level << ": the catalogue holds what the sources cannot say (" << err.text()
                      << ")\n";
            ++failures;
        } else if (!(back == r)) {
            std::cerr << "level " << level
                      << ": the catalogue holds values the sources cannot say (empty slots between cards, ignored "
                         "integers or cell codes without a token)\n";
            ++failures;
        }
    }
    return failures ? 1 : 0;
}

int cmd_preview(const fs::path& src, int level, const std::string& png, int width) {
    Catalogue cat;
    if (!load_catalogue(src, cat, nullptr)) return 1;
    std::string error;
    if (!render_preview(cat.levels[level - 1], level, width, png, error)) {
        std::cerr << error << "\n";
        return 1;
    }
    return 0;
}

int cmd_table(const fs::path& src) {
    Catalogue cat;
    std::array<SourceInfo, kLevels> infos;
    // Titles and lessons exist only in the sources, so the table refuses a catalogue file.
    if (!fs::is_directory(src)) return usage();
    if (!load_catalogue(src, cat, &infos)) return 1;
    std::cout << "| level | type | title | introduces | cards / board | limits |\n"
                 "|---|---|---|---|---|---|\n";
    for (int level = 1; level <= kLevels; ++level) {
        const Record& r = cat.levels[level - 1];
        // r.type holds the file's code, so the 7/8 swap is undone before comparing with kSolitaire
        // and the others.
        const int t = game_type_code(r.type);
        std::string shape, limits;
        if (t == kSolitaire) {
            int cards = 0;
            // A slot counts as a card when x > 0; slots with x of 100, 0 and 250 give "2 cards".
            for (const Slot& s : r.slots) cards += s.x > 0;
            shape = std::to_string(cards) + " cards" + (r.cardscovered ? ", " + std::to_string(r.cardscovered) + " face down" : "");
            limits = "stars at ≤ " + std::to_string(r.star3) + " / " + std::to_string(r.star2) + " / " +
                     std::to_string(r.star1) + " cards left";
        } else if (t == kMatch3) {
            int cells = 0, givers = 0;
            for (const auto& col : r.cells)
                for (const Cell& c : col) {
                    // Stored codes 0..97 count as cells and 99 upward as order givers. The default
                    // -1 and the code 98 count as neither.
                    cells += c.a >= 0 && c.a < 98;
                    givers += c.a >= 99;
                }
            shape = std::to_string(cells) + " cells" + (givers ? ", " + std::to_string(givers) + " order givers" : "");
            limits = std::to_string(r.m3_limit) + " moves; stars at ≤ " + std::to_string(r.m3_star3) + " / " +
                     std::to_string(r.m3_star2) + (r.m3_goal ? "; " + std::to_string(r.m3_goal) + " orders" : "");
        } else if (t == kTimeManagement) {
            shape = std::to_string(r.tm_a) + " zombies";
            limits = std::to_string(r.tm_b) + " items, wishes " + std::to_string(r.tm_c) + "–" + std::to_string(r.tm_d);
        }
        const char* n = type_name(t);
        std::cout << "| " << level << " | " << (n ? n : "?") << " | " << infos[level - 1].title << " | "
                  << infos[level - 1].teaches << " | " << shape << " | " << limits << " |\n";
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string cmd = argv[1];
    if (cmd == "compile" && argc == 4) {
        const fs::path out = argv[3];
        return cmd_compile(argv[2], &out);
    }
    if (cmd == "check" && argc == 3) return cmd_compile(argv[2], nullptr);
    if (cmd == "dump" && argc == 4) return cmd_dump(argv[2], argv[3]);
    if (cmd == "table" && argc == 3) return cmd_table(argv[2]);
    if (cmd == "preview" && (argc == 5 || argc == 7)) {
        int width = 1440;
        if (argc == 7) {
            if (std::strcmp(argv[5], "--width") != 0) return usage();
            // atoi yields 0 for text that is not a number, and 0 falls outside 1024..4096, so it
            // is refused.
            width = std::atoi(argv[6]);
            if (width < 1024 || width > 4096) {
                std::cerr << "--width " << argv[6] << ": give a screen width of 1024 .. 4096\n";
                return 2;
            }
        }
        // A level of "abc" becomes 0 and is refused. Valid levels 1..100 index levels[level - 1].
        const int level = std::atoi(argv[3]);
        if (level < 1 || level > kLevels) {
            std::cerr << "level " << argv[3] << ": give a level 1 .. 100\n";
            return 2;
        }
        return cmd_preview(argv[2], level, argv[4], width);
    }
    return usage();
}
