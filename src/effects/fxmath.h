// Small helpers the effect code shares: angles in degrees, the clamping alpha setter, the screen's
// fade as an alpha, and pictures of a numbered series.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/platform.h"

inline float fx_sin(float deg) { return static_cast<float>(std::sin(deg * 0.017453292519943295)); }
inline float fx_cos(float deg) { return static_cast<float>(std::cos(deg * 0.017453292519943295)); }

// Every alpha the effects set is clamped to 0..1, so GetAlpha never hands on a value out of range.
inline void fx_alpha(float a) { SetAlpha(a < 0 ? 0.0f : (a > 1 ? 1.0f : a)); }

// Picture n of a series loaded as slots 1..N-1; an empty handle outside it.
template <size_t N>
const Image& fx_series(const std::array<Image, N>& series, int n) {
    static const Image none;
    return n >= 1 && n < static_cast<int>(N) ? series[n] : none;
}

// Draws a frame of a picture when both exist; a missing picture or frame draws nothing.
inline void fx_put(const Image& img, float x, float y, int frame = 0) {
    if (img && frame >= 0 && frame < ImageFrames(img)) DrawImage(img, x, y, frame);
}
inline void fx_put(const Image* img, float x, float y, int frame = 0) {
    if (img) fx_put(*img, x, y, frame);
}
