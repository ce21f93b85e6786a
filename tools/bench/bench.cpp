// Frame benchmarks. Prints figures; asserts nothing.
//   bench loop [FRAMES]     headless frames per second of the bare main loop
//   bench sprites [FRAMES]  gl: one full-screen background + 1000 rotated, scaled, blended sprites
//   bench sprites-mixed     the same with every fourth sprite drawn additively (one draw call each)
//   bench load [COUNT]      gl: decode and upload COUNT pictures of 512 x 512
//   bench startup           gl: program start to the first presented frame (BENCH_HEADLESS=1: headless)
// Run the gl ones under a display (xvfb-run -s "-screen 0 1920x1080x24" build/bench sprites).
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app.h"
#include "harness/harness.h"
#include "screens/screens.h"
#include "platform/internal.h"
#include "platform/platform.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

static double ms_since(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

static std::string scratch() {
    fs::path p = fs::temp_directory_path() / ("vellumoor-bench-" + std::to_string(::getpid()));
    fs::create_directories(p);
    return p.string();
}

// A picture with some structure so the PNG is not trivially small.
static void write_picture(const std::string& path, int w, int h, int seed, bool opaque = false) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    uint32_t s = 2463534242u + static_cast<uint32_t>(seed) * 7919u;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            s ^= s << 13;
            s ^= s >> 17;
            s ^= s << 5;
            uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = static_cast<uint8_t>((x * 255 / w + (s & 15)) & 255);
            p[1] = static_cast<uint8_t>((y * 255 / h + ((s >> 4) & 15)) & 255);
            p[2] = static_cast<uint8_t>((seed * 37 + ((s >> 8) & 31)) & 255);
            int dx = x - w / 2, dy = y - h / 2;
            p[3] = (opaque || dx * dx + dy * dy < (w / 2) * (w / 2)) ? 255 : 0;
        }
    write_png_file(path, px.data(), w, h);
}

static int bench_loop(int frames) {
    std::string dir = scratch();
    PlatformConfig pc;
    pc.backend = BackendKind::Headless;
    platform_init(pc, "bench");
    user_dir_override = dir + "/user";
    startup_sequence();
    instmain();
    auto t0 = Clock::now();
    for (int i = 0; i < frames; ++i) {
        Cls();
        readinput();
        doall();
        Flip(1);
        UpdateAudio();
        WaitTimer(frame_timer);
    }
    double ms = ms_since(t0);
    std::printf("headless bare loop: %d frames in %.1f ms = %.0f frames/s (%.4f ms a frame)\n", frames, ms, frames / (ms / 1000.0),
                ms / frames);
    platform_shutdown();
    fs::remove_all(dir);
    return 0;
}

static int bench_sprites(int frames, bool mixed) {
    std::string dir = scratch();
    PlatformConfig pc;
    pc.backend = BackendKind::Gl;
    platform_init(pc, "bench");
    Graphics(1920, 1080, 0, 60, 0);
    SetVirtualResolution(1920, 1080);
    write_picture(dir + "/bg.png", 1920, 1080, 1, true);   // a background is opaque, like the JPEG ones
    write_picture(dir + "/sprite.png", 64, 64, 2);
    AutoMidHandle(true);
    Image bg = LoadImage(dir + "/bg.png");
    Image sprite = LoadImage(dir + "/sprite.png");
    if (!bg || !sprite) {
        std::printf("could not load the bench pictures\n");
        return 1;
    }
    std::vector<double> times;
    const char* env = std::getenv("BENCH_SPRITES");
    const int sprites = env ? std::atoi(env) : 1000;
    const bool with_bg = !std::getenv("BENCH_NO_BG");
    for (int f = 0; f < frames + 10; ++f) {
        auto t0 = Clock::now();
        Cls();
        SetBlend(BLEND_ALPHA);
        SetAlpha(1);
        SetScale(1, 1);
        SetRotation(0);
        if (with_bg) DrawImage(bg, 960, 540);
        for (int i = 0; i < sprites; ++i) {
            SetBlend(mixed && i % 4 == 0 ? BLEND_LIGHT : BLEND_ALPHA);
            SetAlpha(0.4f + 0.6f * static_cast<float>((i * 13) % 100) / 100.0f);
            float s = 0.6f + 0.8f * static_cast<float>((i * 7) % 100) / 100.0f;
            SetScale(s, s);
            SetRotation(static_cast<float>(i * 11 + f * 3));
            DrawImage(sprite, static_cast<float>((i * 97 + f * 2) % 1920), static_cast<float>((i * 53) % 1080));
        }
        Flip(0);
        if (f >= 10) times.push_back(ms_since(t0));   // the first frames warm the driver up
    }
    double sum = 0, worst = 0;
    for (double t : times) {
        sum += t;
        worst = std::max(worst, t);
    }
    std::printf("gl 1920x1080, background + 1000 rotated/scaled/alpha-blended 64x64 sprites%s: mean %.2f ms, worst %.2f ms over %d frames\n",
                mixed ? " (every 4th additive)" : "", sum / times.size(), worst, frames);
    bg.reset();
    sprite.reset();
    platform_shutdown();
    fs::remove_all(dir);
    return 0;
}

static int bench_load(int count) {
    std::string dir = scratch();
    for (int i = 0; i < count; ++i) write_picture(dir + "/p" + std::to_string(i) + ".png", 512, 512, i);
    PlatformConfig pc;
    pc.backend = BackendKind::Gl;
    platform_init(pc, "bench");
    Graphics(640, 360, 0, 60, 0);
    std::vector<Image> images;
    auto t0 = Clock::now();
    for (int i = 0; i < count; ++i) images.push_back(LoadImage(dir + "/p" + std::to_string(i) + ".png"));
    double ms = ms_since(t0);
    int ok = 0;
    for (auto& im : images) ok += im ? 1 : 0;
    std::printf("decode + upload %d pictures of 512x512 (%d loaded): %.1f ms, %.2f ms each\n", count, ok, ms, ms / count);
    images.clear();
    platform_shutdown();
    fs::remove_all(dir);
    return 0;
}

// From the start of the program to the first presented frame, in a window, with the real data
// beside the program; and the share of loadmaingraphics in it.
static int bench_startup(const char* argv0) {
    auto t0 = Clock::now();
    std::string dir = scratch();
    PlatformConfig pc;
    pc.backend = std::getenv("BENCH_HEADLESS") ? BackendKind::Headless : BackendKind::Gl;
    platform_init(pc, argv0);
    user_dir_override = dir + "/user";
    fullscreen_override = 0;
    startup_sequence();
    auto t1 = Clock::now();
    registerscreens();
    AutoMidHandle(true);
    loadmaingraphics();
    double graphics_ms = ms_since(t1);
    instintro(1);
    Cls();
    readinput();
    doall();
    Flip(1);
    double first_ms = ms_since(t0);
    std::printf("%s start-up: first frame presented after %.1f ms; loadmaingraphics %.1f ms\n",
                pc.backend == BackendKind::Gl ? "gl" : "headless", first_ms, graphics_ms);
    platform_shutdown();
    fs::remove_all(dir);
    return 0;
}

int main(int argc, char** argv) {
    std::string what = argc > 1 ? argv[1] : "loop";
    int n = argc > 2 ? std::atoi(argv[2]) : 0;
    try {
        if (what == "loop") return bench_loop(n > 0 ? n : 20000);
        if (what == "sprites") return bench_sprites(n > 0 ? n : 100, false);
        if (what == "sprites-mixed") return bench_sprites(n > 0 ? n : 100, true);
        if (what == "load") return bench_load(n > 0 ? n : 100);
        if (what == "startup") return bench_startup(argv[0]);
    } catch (const GameError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::fprintf(stderr, "usage: bench loop|sprites|sprites-mixed|load|startup [N]\n");
    return 2;
}
