// The layer's own start-up, the display and frame operations, timing, random numbers and the
// small system services.
#include "platform/platform.h"

#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <iostream>

#include "platform/audio_internal.h"
#include "platform/backend.h"
#include "platform/internal.h"

namespace {
PlatformConfig g_cfg;
std::unique_ptr<Backend> g_backend;
bool g_backend_alive = false;
// Destroyed before g_backend (reverse order of definition): pictures that outlive the layer, such
// as globals torn down after main returns, then skip their texture release.
struct AliveGuard {
    ~AliveGuard() { g_backend_alive = false; }
} g_alive_guard;
std::string g_pending_screenshot;
}  // namespace

Backend& backend() {
    if (!g_backend) g_backend = make_headless_backend();   // unit tests that never call platform_init
    g_backend_alive = true;
    return *g_backend;
}

void release_texture(uint32_t tex) {
    if (tex && g_backend_alive && g_backend) g_backend->destroy_texture(tex);
}

void platform_init(const PlatformConfig& cfg, const char* argv0) {
    g_cfg = cfg;
    files_init(argv0, cfg.data_dir);
    random_init(cfg.seeded, cfg.seed);
    g_backend = cfg.backend == BackendKind::Gl ? make_gl_backend() : make_headless_backend();
    if (!g_backend) RuntimeError("could not start the display back end");
    g_backend_alive = true;
    input_reset();
    draw_state_reset();
    timing_init();
    audio_init(cfg.backend == BackendKind::Headless && !cfg.sound_device);
}

void platform_shutdown() {
    audio_shutdown();
    images_release_textures();
    fonts_release();
    g_backend.reset();
    g_backend_alive = false;
}

BackendKind platform_backend() { return g_cfg.backend; }
bool platform_headless() { return g_cfg.backend == BackendKind::Headless; }

// ---------------------------------------------------------------------------------------------

void RuntimeError(const std::string& text) { throw GameError(text); }

void Print(const std::string& text) {
    std::cout << text << '\n';
    std::cout.flush();
}

void OpenURL(const std::string& url) {
    // Only web addresses, handed to xdg-open as one argument: never through a shell.
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
        Print("OpenURL refused: " + url);
        return;
    }
    for (unsigned char c : url)
        if (c < 33 || c == 127) {
            Print("OpenURL refused: " + url);
            return;
        }
    if (platform_headless()) {
        Print("OpenURL " + url);
        return;
    }
    pid_t pid = fork();
    if (pid == 0) {
        // Detach fully so the browser outlives us and no zombie is left behind.
        if (fork() == 0) {
            execlp("xdg-open", "xdg-open", url.c_str(), static_cast<char*>(nullptr));
        }
        _exit(0);
    }
    if (pid > 0) waitpid(pid, nullptr, 0);
}

void AppTitle(const std::string& title) { backend().set_title(title); }

// ---------------------------------------------------------------------------------------------
// Display.

void Graphics(int w, int h, int depth, int /*hz*/, int /*flags*/) {
    if (!backend().open(w, h, depth)) RuntimeError("could not open the display at " + std::to_string(w) + " x " + std::to_string(h));
    backend().set_virtual(static_cast<float>(w), static_cast<float>(h));
    draw_state_reset_viewport(w, h);
}

int DesktopWidth() { return backend().desktop_w(); }
int DesktopHeight() { return backend().desktop_h(); }
int GraphicsModeExists(int w, int h, int depth, int /*hz*/) { return backend().mode_exists(w, h, depth) ? 1 : 0; }
int GraphicsWidth() { return backend().width(); }
int GraphicsHeight() { return backend().height(); }

void SetVirtualResolution(float w, float h) {
    backend().set_virtual(w, h);
    draw_state_reset_viewport(static_cast<int>(w), static_cast<int>(h));
}

void Cls() { backend().clear(); }

void Flip(int sync) {
    if (!g_pending_screenshot.empty()) {
        std::string path;
        path.swap(g_pending_screenshot);
        if (!SaveScreenshot(path)) Print("screenshot failed: " + path);
    }
    backend().present(sync != 0);
    draw_frame_boundary();
    input_frame_boundary();
}

void SetWindowIcon(const std::string& icon_path) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (decode_icon_file(ResolvePath(icon_path), rgba, w, h)) backend().set_icon(rgba, w, h);
}

void AddMinimiseBox() {}   // SDL windows have their minimise box already
void MinimiseWindow() { backend().minimise(); }

void RequestScreenshot(const std::string& path) { g_pending_screenshot = path; }

bool SaveScreenshot(const std::string& path) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (!backend().read_back(rgba, w, h)) return false;
    return write_png_file(path, rgba.data(), w, h);
}

bool write_png_file(const std::string& path, const uint8_t* rgba, int w, int h, bool with_alpha) {
    std::string tmp = path + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    volatile bool ok = false;   // survives the longjmp of a libpng error
    if (png && info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, f);
        png_set_IHDR(png, info, w, h, 8, with_alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        if (!with_alpha) png_set_filler(png, 0, PNG_FILLER_AFTER);   // rows stay RGBA; the fourth byte is dropped
        for (int y = 0; y < h; ++y) png_write_row(png, const_cast<png_bytep>(rgba + static_cast<size_t>(y) * w * 4));
        png_write_end(png, nullptr);
        ok = true;
    }
    png_destroy_write_struct(&png, &info);
    bool done = (std::fclose(f) == 0) && ok;
    if (done) done = std::rename(tmp.c_str(), path.c_str()) == 0;
    if (!done) std::remove(tmp.c_str());
    return done;
}

// ---------------------------------------------------------------------------------------------
// Timing. Timers count ticks from their creation on the layer's millisecond clock, which is real
// time in the gl back end and virtual time (20 ms a frame) in the headless one.

namespace {
struct TimerSlot {
    bool used = false;
    int hz = 0;
    int start = 0;
    int waited = 0;   // tick count at the last WaitTimer
};
std::vector<TimerSlot> g_timers(1);
}  // namespace

void timing_init() { g_timers.assign(1, TimerSlot{}); }

int MilliSecs() { return backend().clock_ms(); }

int CreateTimer(int hz) {
    if (hz <= 0) hz = 1;
    TimerSlot t;
    t.used = true;
    t.hz = hz;
    t.start = MilliSecs();
    for (size_t i = 1; i < g_timers.size(); ++i)
        if (!g_timers[i].used) {
            g_timers[i] = t;
            return static_cast<int>(i);
        }
    g_timers.push_back(t);
    return static_cast<int>(g_timers.size() - 1);
}

static TimerSlot* timer_slot(int id) {
    if (id <= 0 || id >= static_cast<int>(g_timers.size()) || !g_timers[id].used) return nullptr;
    return &g_timers[id];
}

int TimerTicks(int timer) {
    TimerSlot* t = timer_slot(timer);
    if (!t) return 0;
    long long elapsed = static_cast<long long>(static_cast<unsigned>(MilliSecs() - t->start));
    return static_cast<int>(elapsed * t->hz / 1000);
}

int WaitTimer(int timer) {
    TimerSlot* t = timer_slot(timer);
    if (!t) return 0;
    int ticks = TimerTicks(timer);
    if (ticks <= t->waited) {
        // Time of the next tick, rounded up so that TimerTicks really shows it afterwards.
        long long next_ms = (static_cast<long long>(t->waited + 1) * 1000 + t->hz - 1) / t->hz;
        int target = t->start + static_cast<int>(next_ms);
        if (platform_headless())
            backend().advance_clock(target - MilliSecs());
        else
            backend().sleep_until(target);
        ticks = TimerTicks(timer);
    }
    int passed = ticks - t->waited;
    t->waited = ticks;
    return passed;
}

void FreeTimer(int timer) {
    if (TimerSlot* t = timer_slot(timer)) t->used = false;
}

// ---------------------------------------------------------------------------------------------
// Random numbers: one xoshiro256** generator. With --seed every SeedRnd call reseeds from the
// given seed and the number of seeds so far, so a seeded run draws the same numbers whatever the
// clock says.

namespace {
uint64_t g_rng[4];
bool g_seeded = false;
uint32_t g_fixed_seed = 0;
uint32_t g_seed_calls = 0;

uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
uint64_t next_u64() {
    uint64_t result = rotl(g_rng[1] * 5, 7) * 9;
    uint64_t t = g_rng[1] << 17;
    g_rng[2] ^= g_rng[0];
    g_rng[3] ^= g_rng[1];
    g_rng[1] ^= g_rng[2];
    g_rng[0] ^= g_rng[3];
    g_rng[2] ^= t;
    g_rng[3] = rotl(g_rng[3], 45);
    return result;
}
void seed_state(uint64_t s) {
    for (auto& w : g_rng) w = splitmix(s);
}
}  // namespace

void random_init(bool seeded, uint32_t seed) {
    g_seeded = seeded;
    g_fixed_seed = seed;
    g_seed_calls = 0;
    seed_state(seeded ? seed : 0x5EEDull);
}

void SeedRnd(int seed) {
    if (g_seeded)
        seed_state((static_cast<uint64_t>(g_fixed_seed) << 32) | g_seed_calls++);
    else
        seed_state(static_cast<uint32_t>(seed));
}

double Rnd() { return static_cast<double>(next_u64() >> 11) * (1.0 / 9007199254740992.0); }

int Rand(int lo, int hi) {
    long long r = static_cast<long long>(hi) - lo;
    if (r > 0) return static_cast<int>(lo + static_cast<long long>(Rnd() * static_cast<double>(r + 1)));
    return static_cast<int>(hi + static_cast<long long>(Rnd() * static_cast<double>(1 - r)));
}
