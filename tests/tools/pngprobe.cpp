// Prints what a PNG holds: "WIDTH HEIGHT NONBLACK DISTINCT", the number of pixels that are not
// black and the number of distinct colours (capped at 4096). Used by the screenshot test.
#include <cstdio>
#include <set>
#include <vector>

#include "platform/internal.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pngprobe FILE.png\n");
        return 2;
    }
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    bool alpha = false;
    if (!decode_picture_file(argv[1], rgba, w, h, alpha)) {
        std::fprintf(stderr, "pngprobe: cannot decode %s\n", argv[1]);
        return 1;
    }
    long nonblack = 0;
    std::set<uint32_t> colours;
    for (size_t i = 0; i < rgba.size(); i += 4) {
        if (rgba[i] > 8 || rgba[i + 1] > 8 || rgba[i + 2] > 8) ++nonblack;
        if (colours.size() < 4096) colours.insert(rgba[i] | (rgba[i + 1] << 8) | (rgba[i + 2] << 16));
    }
    std::printf("%d %d %ld %zu\n", w, h, nonblack, colours.size());
    return 0;
}
