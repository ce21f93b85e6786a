// The global drawing state and the one routine every textured quad goes through.
#include <cmath>

#include "platform/backend.h"
#include "platform/internal.h"
#include "platform/platform.h"

namespace {
// Current drawing settings read by every draw_region and record_draw call; the defaults (white,
// opaque, unscaled, unrotated, alpha blending, empty viewport) are what draw_state_reset restores.
struct DrawState {
    // Colour channels as set, in 0..255 by intent; nothing clamps them here, only draw_region does
    // when it builds a quad.
    int r = 255, g = 255, b = 255;
    float alpha = 1.0f;
    float sx = 1.0f, sy = 1.0f;
    float rot = 0.0f;
    // Holds only BLEND_ALPHA or BLEND_LIGHT, because SetBlend maps every other mode to
    // BLEND_ALPHA.
    int blend = BLEND_ALPHA;
    // The last rectangle given to SetViewport, which the back end also holds as its scissor.
    RectI viewport{0, 0, 0, 0};
};
DrawState g_state;

// While true, record_draw appends to g_rec_current; draw_frame_boundary then moves that list into
// g_rec_last.
bool g_recording = false;
std::vector<DrawRecord> g_rec_current, g_rec_last;
// Counts of draw_region calls in the frame so far and in the last finished frame, including calls
// skipped for zero alpha.
int g_calls_current = 0, g_calls_last = 0;
}  // namespace

void SetColor(int r, int g, int b) {
    g_state.r = r;
    g_state.g = g;
    g_state.b = b;
}
void GetColor(int& r, int& g, int& b) {
    r = g_state.r;
    g = g_state.g;
    b = g_state.b;
}
int ColorRed() { return g_state.r; }
int ColorGreen() { return g_state.g; }
int ColorBlue() { return g_state.b; }
void SetAlpha(float a) { g_state.alpha = a; }
float GetAlpha() { return g_state.alpha; }
void SetScale(float sx, float sy) {
    g_state.sx = sx;
    g_state.sy = sy;
}
void GetScale(float& sx, float& sy) {
    sx = g_state.sx;
    sy = g_state.sy;
}
void SetRotation(float deg) { g_state.rot = deg; }
float GetRotation() { return g_state.rot; }
// Any mode but BLEND_LIGHT, e.g. 7, is stored as BLEND_ALPHA.
void SetBlend(int mode) { g_state.blend = (mode == BLEND_LIGHT) ? BLEND_LIGHT : BLEND_ALPHA; }
int GetBlend() { return g_state.blend; }

// The rectangle goes straight to the back end as its scissor, so it clips the quads drawn after
// this call.
void SetViewport(int x, int y, int w, int h) {
    g_state.viewport = RectI{x, y, w, h};
    backend().set_scissor(g_state.viewport);
}

// A viewport over the whole w by h screen, starting at 0,0.
void draw_state_reset_viewport(int w, int h) { SetViewport(0, 0, w, h); }

// Restores the default settings, calls AutoMidHandle(false) and selects an empty Font, which makes
// text fall back to the built-in font.
void draw_state_reset() {
    g_state = DrawState{};
    AutoMidHandle(false);
    SetImageFont(Font());
}

// Limits v to 0..1.
static float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// Builds one quad from the local rectangle lx0,ly0 to lx1,ly1 around the handle x,y: the current
// scale first, then rotation about x,y, then the move to x,y; it takes the current colour, alpha
// and blend mode with it.
void draw_region(const TexRegion& reg, float lx0, float ly0, float lx1, float ly1, float x, float y) {
    // Counted before the alpha test, so a fully transparent draw still shows in
    // draw_calls_last_frame.
    ++g_calls_current;
    if (g_state.alpha <= 0.0f) return;
    const DrawState& s = g_state;
    // Corners in the order top-left, top-right, bottom-right, bottom-left, which the back end
    // pairs with u0/u1 and v0/v1; e.g. lx0 = -8, lx1 = 8 with sx = 2 gives x offsets -16, 16, 16,
    // -16.
    float cx[4] = {lx0 * s.sx, lx1 * s.sx, lx1 * s.sx, lx0 * s.sx};
    float cy[4] = {ly0 * s.sy, ly0 * s.sy, ly1 * s.sy, ly1 * s.sy};
    Quad q;
    if (s.rot != 0.0f) {
        // Clockwise on screen: with y growing downward the ordinary rotation matrix turns that way.
        double rad = s.rot * 3.14159265358979323846 / 180.0;
        // n is the sine; e.g. rot 90 gives c = 0, n = 1, so the corner offset (16, 0) becomes (0,
        // 16), pointing down the screen.
        float c = static_cast<float>(std::cos(rad)), n = static_cast<float>(std::sin(rad));
        for (int i = 0; i < 4; ++i) {
            q.x[i] = x + cx[i] * c - cy[i] * n;
            q.y[i] = y + cx[i] * n + cy[i] * c;
        }
    } else {
        for (int i = 0; i < 4; ++i) {
            q.x[i] = x + cx[i];
            q.y[i] = y + cy[i];
        }
    }
    q.u0 = reg.u0;
    q.v0 = reg.v0;
    q.u1 = reg.u1;
    q.v1 = reg.v1;
    // Colours outside 0..255 occur for a frame at each end of a fade; clamping keeps the fade smooth.
    q.r = clamp01(s.r / 255.0f);
    q.g = clamp01(s.g / 255.0f);
    q.b = clamp01(s.b / 255.0f);
    q.a = clamp01(s.alpha);
    // A region without a texture (tex 0) produces no quad, but it was already counted above.
    if (reg.tex) backend().draw(reg.tex, s.blend, q);
}

// Stores a description of a draw with a copy of the current settings, only while recording; it
// draws nothing itself.
void record_draw(const std::string& what, int frame, float x, float y) {
    if (!g_recording) return;
    const DrawState& s = g_state;
    g_rec_current.push_back(DrawRecord{what, frame, x, y, s.r, s.g, s.b, s.alpha, s.sx, s.sy, s.rot, s.blend});
}

// Turning recording on or off discards the partial list of the current frame; g_rec_last stays
// until the next boundary.
void draw_record_enable(bool on) {
    g_recording = on;
    g_rec_current.clear();
}
const std::vector<DrawRecord>& draw_record_last_frame() { return g_rec_last; }
int draw_calls_last_frame() { return g_calls_last; }

// Called once per frame: the finished frame's count and records become the last-frame values and
// the current ones start from empty. The swap hands the old last-frame list to g_rec_current,
// which clear then empties.
void draw_frame_boundary() {
    g_calls_last = g_calls_current;
    g_calls_current = 0;
    g_rec_last.swap(g_rec_current);
    g_rec_current.clear();
}
