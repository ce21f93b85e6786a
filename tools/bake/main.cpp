// bake: builds the game's data folder from assets/.
//
//   bake --assets DIR --out DIR [--root DIR] [--contact DIR] [--jobs N] [--force] [--list] [--no-audio]
#include "bake.h"

#include <charconv>
#include <cstring>
#include <iostream>
#include <string_view>

// In a sanitizer build the leak checker would fail every bake that writes contact
// sheets: fontconfig, under cairo's text labels, keeps a few hundred bytes it never
// frees. That is theirs, not ours; only read when the leak checker is linked in.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

namespace {

void usage(std::ostream& os)
{
    os << "usage: bake --assets DIR --out DIR [--root DIR] [--contact DIR] [--jobs N] [--force] [--list] [--no-audio]\n"
          "  --assets DIR   sources (pictures.txt, SVG files)\n"
          "  --out DIR      the data folder to fill\n"
          "  --root DIR     where icon32.ico goes (beside the executable)\n"
          "  --contact DIR  write a contact sheet per data folder there\n"
          "  --jobs N       worker threads (default: one per hardware thread)\n"
          "  --force        bake everything, stamps or not\n"
          "  --list         print the recipes and what is out of date, bake nothing\n"
          "  --no-audio     leave out the sounds and the music\n";
}

}  // namespace

int main(int argc, char** argv)
{
    bake::Options options;
    options.audio = true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) {
                std::cerr << "bake: " << arg << " needs a value\n";
                return nullptr;
            }
            return argv[++i];
        };
        if (arg == "--force") {
            options.force = true;
        } else if (arg == "--list") {
            options.list = true;
        } else if (arg == "--no-audio") {
            options.audio = false;
        } else if (arg == "--help" || arg == "-h") {
            usage(std::cout);
            return 0;
        } else if (arg == "--assets" || arg == "--out" || arg == "--root" || arg == "--contact" || arg == "--jobs") {
            const char* v = value();
            if (!v) return 2;
            if (arg == "--assets") options.assets = v;
            else if (arg == "--out") options.out = v;
            else if (arg == "--root") options.root = v;
            else if (arg == "--contact") options.contact = v;
            else {
                const char* end = v + std::strlen(v);
                auto [p, ec] = std::from_chars(v, end, options.jobs);
                if (ec != std::errc() || p != end || options.jobs < 1) {
                    std::cerr << "bake: --jobs wants a number of at least 1\n";
                    return 2;
                }
            }
        } else {
            std::cerr << "bake: unknown argument " << arg << "\n";
            usage(std::cerr);
            return 2;
        }
    }
    if (options.assets.empty() || options.out.empty()) {
        usage(std::cerr);
        return 2;
    }
    const auto groups = bake::procedural_groups();
    return bake::run(options, groups, std::cout, std::cerr);
}
