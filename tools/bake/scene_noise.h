// Numbers, noise and pixel helpers for the painted pictures (scenes, story plates): a wrapping
// tile of fractal noise sampled as soft clouds, a seeded dice for placing things, and
// premultiplied ARGB pixel packing.
#pragma once

#include "paint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace bake {

double clamp01(double v);
double smooth(double e0, double e1, double v);
double lerp(double a, double b, double t);
Rgb scaled(Rgb c, double k);
Rgb added(Rgb a, Rgb b, double k = 1.0);
std::uint32_t mix_bits(std::uint32_t h);
// A number in [0, 1) for a pixel and a seed: the fine tooth of the paper.
double speck(int x, int y, std::uint32_t seed);

// A small deterministic source of numbers for placing things.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : s_(mix_bits(seed * 2654435761u + 0x9E3779B9u) | 1u) {}
    double next() { return xorshift_next(s_); }
    double range(double a, double b) { return a + (b - a) * next(); }
    int below(int n) { return std::min(n - 1, static_cast<int>(next() * n)); }

private:
    std::uint32_t s_;
};

// Noise. Painting a page asks for tens of millions of noise samples, so fractal
// noise is baked once into a tile that wraps round, and sampled from it: a
// lookup costs a few nanoseconds where a fresh sum of octaves costs a hundred.
class NoiseTile {
public:
    static constexpr int kSide = 512;

    NoiseTile() : v_(static_cast<std::size_t>(kSide) * kSide)
    {
        // Octaves on lattices that divide the tile, so it wraps without a seam.
        constexpr int periods[] = {4, 8, 16, 32, 64, 128};
        double amp = 1.0;
        float lo = 1e9f, hi = -1e9f;
        std::vector<double> sum(v_.size(), 0.0);
        for (int o = 0; o < 6; ++o) {
            const int p = periods[o];
            const double cell = static_cast<double>(kSide) / p;
            for (int y = 0; y < kSide; ++y) {
                const double fy = y / cell;
                const int iy = static_cast<int>(fy);
                double ty = fy - iy;
                ty = ty * ty * (3 - 2 * ty);
                for (int x = 0; x < kSide; ++x) {
                    const double fx = x / cell;
                    const int ix = static_cast<int>(fx);
                    double tx = fx - ix;
                    tx = tx * tx * (3 - 2 * tx);
                    auto lattice = [&](int lx, int ly) {
                        const std::uint32_t h = mix_bits(static_cast<std::uint32_t>((lx % p) + 7919 * (ly % p)) +
                                                         static_cast<std::uint32_t>(o) * 0x632BE5ABu);
                        return (h >> 8) * (1.0 / 16777216.0);
                    };
                    const double a = lattice(ix, iy), b = lattice(ix + 1, iy);
                    const double c = lattice(ix, iy + 1), d = lattice(ix + 1, iy + 1);
                    const double top = a + (b - a) * tx, bottom = c + (d - c) * tx;
                    sum[static_cast<std::size_t>(y) * kSide + x] += amp * (top + (bottom - top) * ty);
                }
            }
            amp *= 0.55;
        }
        for (std::size_t i = 0; i < v_.size(); ++i) {
            v_[i] = static_cast<float>(sum[i]);
            lo = std::min(lo, v_[i]);
            hi = std::max(hi, v_[i]);
        }
        for (float& f : v_) f = (f - lo) / (hi - lo);
    }

    // Bilinear lookup; one unit is one texel, the tile repeats every kSide.
    double at(double x, double y) const
    {
        const double fx = std::floor(x), fy = std::floor(y);
        const int ix = static_cast<int>(fx) & (kSide - 1), iy = static_cast<int>(fy) & (kSide - 1);
        const int jx = (ix + 1) & (kSide - 1), jy = (iy + 1) & (kSide - 1);
        const double tx = x - fx, ty = y - fy;
        const float* r0 = &v_[static_cast<std::size_t>(iy) * kSide];
        const float* r1 = &v_[static_cast<std::size_t>(jy) * kSide];
        const double top = r0[ix] + (r0[jx] - r0[ix]) * tx;
        const double bottom = r1[ix] + (r1[jx] - r1[ix]) * tx;
        return top + (bottom - top) * ty;
    }

private:
    std::vector<float> v_;
};

const NoiseTile& noise_tile();
// Cloudy noise in [0, 1] (about 0.5 on average) whose largest features are
// `scale` px across. `stretch` > 1 draws them out sideways, as distance does.
double cloud(double x, double y, double scale, std::uint32_t seed, double stretch = 1.0);
// Two lookups at different angles: less regular, for textures that cover a page.
double cloud2(double x, double y, double scale, std::uint32_t seed, double stretch = 1.0);

// Premultiplied ARGB32 of a colour at an opacity, and the straight colour of such a pixel.
std::uint32_t pack(Rgb c, double a);
Rgb colour_of(std::uint32_t p);

}  // namespace bake
