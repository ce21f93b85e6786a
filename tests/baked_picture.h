// A baked picture read back from the test data folder as straight (not premultiplied) RGBA
// bytes, for the tests that look at what the baker drew.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "image.h"
#include "test_util.h"

struct Picture {
    int w = 0, h = 0;
    std::vector<std::uint8_t> px;  // r g b a

    const std::uint8_t* at(int x, int y) const { return &px[(static_cast<std::size_t>(y) * w + x) * 4]; }
    int alpha(int x, int y) const { return at(x, y)[3]; }
    double luma(int x, int y) const
    {
        const std::uint8_t* p = at(x, y);
        return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
    }
};

inline Picture load(const std::string& name)
{
    bake::Surface s = bake::load_picture(std::filesystem::path(test_data_dir()) / name);
    cairo_surface_flush(s.get());
    Picture p;
    p.w = cairo_image_surface_get_width(s.get());
    p.h = cairo_image_surface_get_height(s.get());
    const bool has_alpha = cairo_image_surface_get_format(s.get()) == CAIRO_FORMAT_ARGB32;
    const int stride = cairo_image_surface_get_stride(s.get());
    const unsigned char* data = cairo_image_surface_get_data(s.get());
    p.px.resize(static_cast<std::size_t>(p.w) * p.h * 4);
    for (int y = 0; y < p.h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < p.w; ++x) {
            const std::uint32_t v = row[x];
            const int a = has_alpha ? static_cast<int>(v >> 24) : 255;
            std::uint8_t* q = &p.px[(static_cast<std::size_t>(y) * p.w + x) * 4];
            for (int c = 0; c < 3; ++c) {
                const int premul = static_cast<int>((v >> (16 - 8 * c)) & 255);
                q[c] = static_cast<std::uint8_t>(a ? std::min(255, premul * 255 / a) : 0);
            }
            q[3] = static_cast<std::uint8_t>(a);
        }
    }
    return p;
}

// How much of a picture is painted: the sum of its alpha, in whole pixels.
inline double coverage(const Picture& p)
{
    double covered = 0;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) covered += p.alpha(x, y) / 255.0;
    return covered;
}
