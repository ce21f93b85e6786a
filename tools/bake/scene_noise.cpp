// Numbers, noise and pixel helpers shared by the painted pictures.
#include "scene_noise.h"

namespace bake {

// ---------------------------------------------------------------------------
// Numbers.

double clamp01(double v)
{
    return std::clamp(v, 0.0, 1.0);
}

double smooth(double e0, double e1, double v)
{
    const double t = clamp01((v - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

double lerp(double a, double b, double t)
{
    return a + (b - a) * t;
}

Rgb scaled(Rgb c, double k)
{
    return {c.r * k, c.g * k, c.b * k};
}

Rgb added(Rgb a, Rgb b, double k)
{
    return {a.r + b.r * k, a.g + b.g * k, a.b + b.b * k};
}

std::uint32_t mix_bits(std::uint32_t h)
{
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

// A number in [0, 1) for a pixel and a seed: the fine tooth of the paper.
double speck(int x, int y, std::uint32_t seed)
{
    const std::uint32_t h = mix_bits(static_cast<std::uint32_t>(x) * 0x9E3779B1u ^
                                     mix_bits(static_cast<std::uint32_t>(y) + seed * 0x85EBCA77u));
    return (h >> 8) * (1.0 / 16777216.0);
}

// ---------------------------------------------------------------------------
// Noise.

const NoiseTile& noise_tile()
{
    static const NoiseTile tile;
    return tile;
}

// Cloudy noise in [0, 1] (about 0.5 on average) whose largest features are
// `scale` px across. `stretch` > 1 draws them out sideways, as distance does.
double cloud(double x, double y, double scale, std::uint32_t seed, double stretch)
{
    const NoiseTile& t = noise_tile();
    const double k = NoiseTile::kSide / 4.0 / scale;  // the tile's biggest octave is a quarter of it
    const double ox = (mix_bits(seed) & 0xFFFF) * 0.37, oy = (mix_bits(seed ^ 0xABCDu) & 0xFFFF) * 0.53;
    return t.at(x * k / stretch + ox, y * k + oy);
}

// Two lookups at different angles: less regular, for textures that cover a page.
double cloud2(double x, double y, double scale, std::uint32_t seed, double stretch)
{
    const double a = cloud(x, y, scale, seed, stretch);
    const double b = cloud(y * 0.6 + x * 0.8, x * 0.6 - y * 0.8, scale * 0.77, seed + 17, stretch);
    return a * 0.6 + b * 0.4;
}

// ---------------------------------------------------------------------------
// Pixels.

std::uint32_t pack(Rgb c, double a)
{
    a = clamp01(a);
    const auto ch = [a](double v) { return static_cast<std::uint32_t>(std::lround(clamp01(v) * a * 255.0)); };
    return (static_cast<std::uint32_t>(std::lround(a * 255.0)) << 24) | (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
}

// The straight (not premultiplied) colour of a pixel.
Rgb colour_of(std::uint32_t p)
{
    const double a = (p >> 24) / 255.0;
    if (a <= 0) return {};
    return {((p >> 16) & 255) / 255.0 / a, ((p >> 8) & 255) / 255.0 / a, (p & 255) / 255.0 / a};
}

}  // namespace bake
