// What the platform layer needs from a display back end. The layer itself (drawing state, image
// decoding, fonts, input bookkeeping, files) is shared; a back end only opens the display, owns
// textures, draws batched quads and reports window events.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Quad {
    float x[4], y[4];   // corners in virtual pixels: top-left, top-right, bottom-right, bottom-left
    float u0, v0, u1, v1;
    float r, g, b, a;   // tint 0..1, alpha 0..1 (straight; the back end premultiplies)
};

struct RectI {
    int x = 0, y = 0, w = 0, h = 0;
};

class Backend {
public:
    virtual ~Backend() = default;

    virtual int desktop_w() const = 0;
    virtual int desktop_h() const = 0;
    virtual bool mode_exists(int w, int h, int depth) const = 0;
    // depth 0: a window of w x h client pixels; otherwise full screen at w x h.
    virtual bool open(int w, int h, int depth) = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void set_title(const std::string& title) = 0;
    virtual void set_icon(const std::vector<uint8_t>& rgba, int w, int h) = 0;
    virtual void minimise() = 0;
    virtual void show_cursor(bool show) = 0;
    virtual void warp_mouse(int x, int y) = 0;

    // Textures hold premultiplied RGBA.
    virtual uint32_t create_texture(const uint8_t* rgba, int w, int h) = 0;
    virtual void destroy_texture(uint32_t tex) = 0;
    virtual int max_texture_size() const = 0;

    virtual void set_virtual(float w, float h) = 0;
    virtual void set_scissor(const RectI& virt) = 0;   // virtual pixels
    virtual void clear() = 0;
    virtual void draw(uint32_t tex, int blend, const Quad& q) = 0;
    virtual void present(bool vsync) = 0;
    virtual bool read_back(std::vector<uint8_t>& rgba, int& w, int& h) = 0;   // top row first

    // Feeds pending window and input events into the input layer (input_feed).
    virtual void pump_events() = 0;
    // Blocks until the given absolute time of the millisecond clock (no-op in headless).
    virtual void sleep_until(int ms) = 0;
    virtual int clock_ms() = 0;
    virtual void advance_clock(int ms) = 0;   // headless: moves virtual time on
};

Backend& backend();
std::unique_ptr<Backend> make_gl_backend();
std::unique_ptr<Backend> make_headless_backend();

// Headless extras for tests and the harness.
void headless_set_desktop(int w, int h);          // the virtual desktop (default 1920 x 1080)
void headless_set_mode_filter(bool (*exists)(int w, int h));  // null: every mode exists

// Recording of DrawImage / DrawText calls (both back ends; off unless enabled).
struct DrawRecord {
    std::string what;   // picture path, or "text:" + the text
    int frame;
    float x, y;
    int r, g, b;
    float alpha, sx, sy, rot;
    int blend;
};
void draw_record_enable(bool on);
const std::vector<DrawRecord>& draw_record_last_frame();
int draw_calls_last_frame();
// Pictures alive now (loaded and not yet released by every holder).
int images_live();
void draw_frame_boundary();   // called by Flip
