// The headless back end: no window, no device, no pacing. A virtual desktop of 1920 x 1080 on
// which every display mode exists; time moves only when the frame timer is waited on (20 ms a
// frame at 50 Hz), so a seeded run repeats to the frame.
#include "platform/backend.h"

namespace {
int g_desk_w = 1920, g_desk_h = 1080;
bool (*g_mode_filter)(int, int) = nullptr;

class HeadlessBackend final : public Backend {
public:
    int desktop_w() const override { return g_desk_w; }
    int desktop_h() const override { return g_desk_h; }
    bool mode_exists(int w, int h, int) const override { return g_mode_filter ? g_mode_filter(w, h) : true; }
    bool open(int w, int h, int) override {
        if (w <= 0 || h <= 0) return false;
        w_ = w;
        h_ = h;
        return true;
    }
    int width() const override { return w_; }
    int height() const override { return h_; }
    void set_title(const std::string&) override {}
    void set_icon(const std::vector<uint8_t>&, int, int) override {}
    void minimise() override {}
    void show_cursor(bool) override {}
    void warp_mouse(int, int) override {}
    uint32_t create_texture(const uint8_t*, int, int) override { return ++next_tex_; }
    void destroy_texture(uint32_t) override {}
    int max_texture_size() const override { return 16384; }
    void set_virtual(float, float) override {}
    void set_scissor(const RectI&) override {}
    void clear() override {}
    void draw(uint32_t, int, const Quad&) override {}
    void present(bool) override {}
    bool read_back(std::vector<uint8_t>&, int&, int&) override { return false; }
    void pump_events() override {}
    void sleep_until(int) override {}
    int clock_ms() override { return clock_; }
    void advance_clock(int ms) override {
        if (ms > 0) clock_ += ms;
    }

private:
    int w_ = 0, h_ = 0;
    uint32_t next_tex_ = 0;
    int clock_ = 0;
};
}  // namespace

std::unique_ptr<Backend> make_headless_backend() { return std::make_unique<HeadlessBackend>(); }

void headless_set_desktop(int w, int h) {
    g_desk_w = w;
    g_desk_h = h;
}
void headless_set_mode_filter(bool (*exists)(int w, int h)) { g_mode_filter = exists; }
