// A baked picture read back from the test data folder as straight (not premultiplied) RGBA
// bytes, for the tests that look at what the baker drew.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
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
    bool solid(int x, int y) const { return alpha(x, y) > 128; }   // more than half covered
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

// The solid pixels row by row: of the w x h window at (x0, y0) (a frame of a sheet), or of the
// whole picture.
inline std::vector<bool> silhouette(const Picture& p, int x0, int y0, int w, int h)
{
    std::vector<bool> s(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s[static_cast<std::size_t>(y) * w + x] = p.solid(x0 + x, y0 + y);
    return s;
}

inline std::vector<bool> silhouette(const Picture& p) { return silhouette(p, 0, 0, p.w, p.h); }

// How far two silhouettes of one size are the same shape: 1 for a copy, 0 for no overlap.
inline double intersection_over_union(const std::vector<bool>& a, const std::vector<bool>& b)
{
    int both = 0, either = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        both += a[i] && b[i];
        either += a[i] || b[i];
    }
    return either ? static_cast<double>(both) / either : 1.0;
}

// The box round the solid pixels of a window (in the window's coordinates) or of the picture.
struct Box {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    double cx() const { return (x0 + x1 + 1) / 2.0; }
    double cy() const { return (y0 + y1 + 1) / 2.0; }
    int w() const { return x1 - x0 + 1; }
    int h() const { return y1 - y0 + 1; }
};

inline Box box_of(const Picture& p, int x0, int y0, int w, int h)
{
    Box b;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (p.solid(x0 + x, y0 + y)) {
                b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x);
                b.y0 = std::min(b.y0, y), b.y1 = std::max(b.y1, y);
            }
    return b;
}

inline Box box_of(const Picture& p) { return box_of(p, 0, 0, p.w, p.h); }

// The mean colour of the solid pixels, averaged in linear light, in CIE Lab (ΔE 1976: about
// 2.3 is just noticeable, 10 and more is plainly another colour).
inline std::array<double, 3> mean_lab(const Picture& p)
{
    const auto lin = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    std::array<double, 3> s{};
    int n = 0;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            if (!p.solid(x, y)) continue;
            for (int i = 0; i < 3; ++i) s[i] += lin(p.at(x, y)[i] / 255.0);
            ++n;
        }
    for (double& c : s) c /= std::max(n, 1);
    const double X = (0.4124 * s[0] + 0.3576 * s[1] + 0.1805 * s[2]) / 0.95047;
    const double Y = 0.2126 * s[0] + 0.7152 * s[1] + 0.0722 * s[2];
    const double Z = (0.0193 * s[0] + 0.1192 * s[1] + 0.9505 * s[2]) / 1.08883;
    const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * f(Y) - 16, 500 * (f(X) - f(Y)), 200 * (f(Y) - f(Z))};
}
