// Plain card outlines for tools and tests that run without the card art: the 136 x 200 card
// turned by 0..180 degrees, opaque inside, on a 244-pixel square canvas, as
// "<dir>/<degrees>.png" (the names of the game's solitaire/cardshades folder).
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/internal.h"

inline void write_card_outlines(const std::string& dir) {
    std::filesystem::create_directories(dir);
    const int n = 244;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(n) * n * 4);
    for (int d = 0; d <= 180; ++d) {
        const double a = d * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const double dx = x + 0.5 - n / 2.0, dy = y + 0.5 - n / 2.0;
                const bool inside = std::abs(dx * c + dy * s) <= 68 && std::abs(-dx * s + dy * c) <= 100;
                std::uint8_t* p = &px[(static_cast<std::size_t>(y) * n + x) * 4];
                p[0] = p[1] = p[2] = 255;
                p[3] = inside ? 255 : 0;
            }
        write_png_file(dir + "/" + std::to_string(d) + ".png", px.data(), n, n);
    }
}
