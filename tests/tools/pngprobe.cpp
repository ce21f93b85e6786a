// Looks at a PNG for the screenshot tests.
//
//   pngprobe FILE.png
//       "WIDTH HEIGHT NONBLACK DISTINCT": the pixels that are not black, and the distinct colours
//       (counted up to 4096).
//   pngprobe FILE.png [--space W H] X Y W H [X Y W H ...]
//       One line a rectangle: "R G B SPREAD EDGES". R G B is its mean colour, SPREAD the standard
//       deviation of its brightness (0 for a flat colour), EDGES the pixels per thousand where the
//       brightness jumps by more than 48 to the right or downwards: lettering and outlines give
//       many, a smooth panel or a soft painting few. With --space the rectangles are in a drawing
//       space of W x H that is scaled to the picture (the game's 1920 x 1080 or 1440 x 1080
//       virtual pixels in a smaller window); parts outside the picture are left out.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "platform/internal.h"

namespace {

struct Picture {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    const uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * w + x) * 4]; }
    double luma(int x, int y) const {
        const uint8_t* p = at(x, y);
        return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
    }
};

void whole(const Picture& pic) {
    long nonblack = 0;
    std::set<uint32_t> colours;
    for (size_t i = 0; i < pic.rgba.size(); i += 4) {
        const uint8_t* p = &pic.rgba[i];
        if (p[0] > 8 || p[1] > 8 || p[2] > 8) ++nonblack;
        if (colours.size() < 4096) colours.insert(p[0] | (p[1] << 8) | (p[2] << 16));
    }
    std::printf("%d %d %ld %zu\n", pic.w, pic.h, nonblack, colours.size());
}

void region(const Picture& pic, int x0, int y0, int x1, int y1) {
    x0 = std::max(x0, 0), y0 = std::max(y0, 0);
    x1 = std::min(x1, pic.w), y1 = std::min(y1, pic.h);
    if (x1 <= x0 || y1 <= y0) {
        std::printf("0 0 0 0 0\n");
        return;
    }
    constexpr double kJump = 48;
    double sum[3] = {0, 0, 0}, luma_sum = 0, luma_sq = 0;
    long edges = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint8_t* p = pic.at(x, y);
            for (int c = 0; c < 3; ++c) sum[c] += p[c];
            const double l = pic.luma(x, y);
            luma_sum += l;
            luma_sq += l * l;
            if ((x + 1 < x1 && std::abs(pic.luma(x + 1, y) - l) > kJump) ||
                (y + 1 < y1 && std::abs(pic.luma(x, y + 1) - l) > kJump))
                ++edges;
        }
    const double n = static_cast<double>(x1 - x0) * (y1 - y0);
    const double mean = luma_sum / n;
    std::printf("%d %d %d %d %d\n", static_cast<int>(std::lround(sum[0] / n)),
                static_cast<int>(std::lround(sum[1] / n)), static_cast<int>(std::lround(sum[2] / n)),
                static_cast<int>(std::lround(std::sqrt(std::max(0.0, luma_sq / n - mean * mean)))),
                static_cast<int>(std::lround(1000.0 * edges / n)));
}

bool number(const char* s, long& out) {
    char* end = nullptr;
    out = std::strtol(s, &end, 10);
    return end != s && *end == '\0';
}

}   // namespace

int main(int argc, char** argv) {
    const char* usage = "usage: pngprobe FILE.png [--space W H] [X Y W H ...]\n";
    if (argc < 2) {
        std::fputs(usage, stderr);
        return 2;
    }
    Picture pic;
    bool alpha = false;
    if (!decode_picture_file(argv[1], pic.rgba, pic.w, pic.h, alpha)) {
        std::fprintf(stderr, "pngprobe: cannot decode %s\n", argv[1]);
        return 1;
    }
    std::vector<long> args;
    double sx = 1, sy = 1;
    for (int i = 2; i < argc; ++i) {
        if (std::string(argv[i]) == "--space" && i + 2 < argc) {
            long w = 0, h = 0;
            if (!number(argv[i + 1], w) || !number(argv[i + 2], h) || w <= 0 || h <= 0) {
                std::fputs(usage, stderr);
                return 2;
            }
            sx = static_cast<double>(pic.w) / w;
            sy = static_cast<double>(pic.h) / h;
            i += 2;
            continue;
        }
        long v = 0;
        if (!number(argv[i], v)) {
            std::fputs(usage, stderr);
            return 2;
        }
        args.push_back(v);
    }
    if (args.size() % 4 != 0) {
        std::fputs(usage, stderr);
        return 2;
    }
    if (args.empty()) whole(pic);
    for (size_t i = 0; i < args.size(); i += 4) {
        const auto x = static_cast<int>(std::lround(args[i] * sx)), y = static_cast<int>(std::lround(args[i + 1] * sy));
        const auto x1 = static_cast<int>(std::lround((args[i] + args[i + 2]) * sx));
        const auto y1 = static_cast<int>(std::lround((args[i + 1] + args[i + 3]) * sy));
        region(pic, x, y, x1, y1);
    }
    return 0;
}
