// Frame benchmarks. Prints figures; asserts nothing.
//   bench loop [FRAMES]     headless frames per second of the bare main loop
//   bench sprites [FRAMES]  gl: one full-screen background + 1000 rotated, scaled, blended sprites
//   bench sprites-mixed     the same with every fourth sprite drawn additively (one draw call each)
//   bench load [COUNT]      gl: decode and upload COUNT pictures of 512 x 512
//   bench startup           gl: program start to the first presented frame (BENCH_HEADLESS=1: headless)
//   bench effects [FRAMES]  draweff + drawglow with 1000 live effects and 499 glows: headless CPU time,
//                           then (under a display) the gl frame time at 1920x1080
//   bench solitaire [FRAMES]  headless CPU time of a solitaire frame in play: 51 overlapping cards,
//                           a click every few frames (card or talon), dealt afresh when a level ends
//   bench match3 [FRAMES]   playmatch3 on the campaign's fullest board, shaken into cascades every
//                           30 frames: headless CPU time, then (under a display) the gl frame time
//   bench timemanagement [FRAMES]  the last zombie feast with three zombies on the board, served as
//                           fast as the tray allows (throws, bursts and coins in the air all the
//                           time): headless CPU time of its frame, then the gl frame time
// Run the gl ones under a display (xvfb-run -s "-screen 0 1920x1080x24" build/bench sprites).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../balance/card_outline.h"
#include "app/app.h"
#include "effects/effects.h"
#include "game/level.h"
#include "levels/levels.h"
#include "match3/board.h"
#include "timemanagement/board.h"
#include "timemanagement/timemanagement.h"
#include "ui/ui.h"
#include "profiles/profiles.h"
#include "solitaire/solitaire.h"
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

// Keeps the effect table full (a mix of the common sparks, stars, debris, trails, fragments and
// coins spread over the screen) and the glow table at its 499 spawnable motes.
static void effects_top_up() {
    static const int kinds[] = {105, 157, 51, 1003, 843, 993, 41010, 40507, 40301, 42005, 839, 203};
    int k = 0;
    for (int s = 1; s <= EFF_SLOTS; ++s)
        if (eff_kind[s] == 0) {
            const int kind = kinds[k++ % 12];
            const int slot = spawneffect(static_cast<float>(Rand(100, screen_w - 100)), static_cast<float>(Rand(100, screen_h - 300)),
                                         kind, 0.1f * Rand(-30, 30), -0.1f * Rand(0, 80));
            eff_piece[slot] = 1;
        }
    while (glows_live() < 499) spawnglow(Rand(0, screen_w), Rand(200, screen_h), 400, Rand(1, 9));
}

// The start of a pass of a two-pass benchmark (headless, then gl): false when gl has no display.
static bool start_pass(bool gl, const char* argv0) {
    if (gl && !std::getenv("DISPLAY")) {
        std::printf("gl: no display (run under xvfb-run -s \"-screen 0 1920x1080x24\")\n");
        return false;
    }
    PlatformConfig pc;
    pc.backend = gl ? BackendKind::Gl : BackendKind::Headless;
    platform_init(pc, argv0);
    screen_w = 1920, screen_h = 1080, screen_cx = 960, screen_cy = 540;
    fade_level = 256;
    stat_seconds = 0;   // no frame-rate measure: nothing is guarded away
    fps = 50;
    if (gl) {
        Graphics(1920, 1080, 0, 60, 0);
        SetVirtualResolution(1920, 1080);
    }
    AutoMidHandle(true);
    return true;
}

// The effect tables at their fullest. The data folder beside the program gives the real pictures.
static int bench_effects(int frames, const char* argv0) {
    for (int pass = 0; pass < 2; ++pass) {
        const bool gl = pass == 1;
        if (!start_pass(gl, argv0)) break;
        loadeffects();
        if (!fx_glb[1]) std::printf("warning: no effect pictures in the data folder beside the program\n");
        cleareffects();
        clearglow();
        std::vector<double> draw_ms, frame_ms;
        int live = 0, glows = 0;
        for (int f = 0; f < frames + 10; ++f) {
            effects_top_up();
            live += effects_live();
            glows += glows_live();
            auto t0 = Clock::now();
            if (gl) Cls();
            auto t1 = Clock::now();
            SetAlpha(1);
            draweff();
            drawglow(1);
            const double d = ms_since(t1);
            ++frame_counter;
            Flip(0);
            if (f >= 10) {
                draw_ms.push_back(d);
                frame_ms.push_back(ms_since(t0));
            }
        }
        auto stats = [](const std::vector<double>& v, double& mean, double& worst) {
            double sum = 0;
            worst = 0;
            for (double t : v) {
                sum += t;
                worst = std::max(worst, t);
            }
            mean = v.empty() ? 0 : sum / v.size();
        };
        double dm, dw, fm, fw;
        stats(draw_ms, dm, dw);
        stats(frame_ms, fm, fw);
        const int n = frames + 10;
        std::printf("%s: draweff + drawglow with %.0f live effects and %.0f glows (mean at frame start): mean %.3f ms, worst %.3f ms",
                    gl ? "gl 1920x1080" : "headless", static_cast<double>(live) / n, static_cast<double>(glows) / n, dm, dw);
        if (gl) std::printf("; whole frame with present: mean %.2f ms, worst %.2f ms", fm, fw);
        std::printf(" over %d frames\n", frames);
        cleareffects();
        clearglow();
        releaseeffects();
        platform_shutdown();
    }
    return 0;
}

// A solitaire level of 51 cards (41 plain, 10 gold) in five overlapping rows, written as level 1 of a catalogue,
// with card outlines (rotated 136 x 200 rectangles) for the hit tests.
static void write_solitaire_data(const std::string& dir) {
    write_card_outlines(dir + "/solitaire/cardshades");
    // Faces and backs, so that every card costs its draw calls.
    std::vector<uint8_t> face(136 * 200 * 4, 220);
    for (const char* size : {"small", "big"}) {
        fs::create_directories(dir + "/solitaire/" + size);
        for (const char* suit : {"a", "b", "c", "d"})
            for (int r = 1; r <= 13; ++r)
                write_png_file(dir + "/solitaire/" + size + "/" + suit + std::to_string(r) + ".png", face.data(), 136, 200);
        write_png_file(dir + "/solitaire/" + size + "/back1.png", face.data(), 136, 200);
        write_png_file(dir + "/solitaire/" + size + "/cash.png", face.data(), 136, 200);
    }
    std::vector<uint8_t> probe(3 * 3 * 4, 255);
    fs::create_directories(dir + "/ui");
    write_png_file(dir + "/ui/coll2.png", probe.data(), 3, 3);
    std::vector<int32_t> ints(4 + 100 * 1424, 0);
    int32_t* rec = ints.data() + 4;   // level 1
    for (int k = 0; k < 51; ++k) {
        const int row = k / 11, col = k % 11;
        rec[k * 4] = static_cast<int32_t>((120 + 110 * col + 40 * row) / 2.8);
        rec[k * 4 + 1] = static_cast<int32_t>((220 + 120 * row) / 2.8);
        rec[k * 4 + 2] = (k * 7) % 11 - 5;
        rec[k * 4 + 3] = k % 5 == 4 ? 15 : 0;   // ten gold cards: the talon holds eleven
    }
    int32_t* tail = rec + 52 * 4 + 20 * 15 * 4;
    tail[2] = 4;    // star 3
    tail[3] = 8;    // star 2
    tail[4] = 1;    // solitaire
    tail[6] = 10;   // face down
    tail[7] = 12;   // star 1
    fs::create_directories(dir + "/levels");
    std::FILE* f = std::fopen((dir + "/levels/levels.lvl").c_str(), "wb");
    if (f) {
        std::fwrite(ints.data(), 4, ints.size(), f);   // little-endian machines only, as the bench runs
        std::fclose(f);
    }
}

static int bench_solitaire(int frames) {
    std::string dir = scratch();
    write_solitaire_data(dir + "/data");
    PlatformConfig pc;
    pc.backend = BackendKind::Headless;
    pc.data_dir = dir + "/data";
    platform_init(pc, "bench");
    screen_w = 1440, screen_h = 1080, screen_cx = 720, screen_cy = 540, xoff1440 = 5;
    paused = -1;
    levelframe = 1000;
    resetplayer(1);
    current_player = 1;
    current_level = 1;
    loadsolitaire();
    double prepare_ms = 0, deal_ms = 0;
    auto start_level = [&] {
        auto t0 = Clock::now();
        preparelevel_solitaire();
        prepare_ms = std::max(prepare_ms, ms_since(t0));
        t0 = Clock::now();
        while (gamestat == 1) playsolitaire();
        deal_ms = std::max(deal_ms, ms_since(t0));
    };
    start_level();
    std::vector<double> times;
    int levels = 1;
    for (int f = 0; f < frames; ++f) {
        mouse_hit1 = 0;
        mouse_down1_frames = 0;
        mouse_x = 100 + (f * 37) % 1240;
        mouse_y = 200 + (f * 53) % 700;
        if (f % 6 == 0) {
            // A click on a card that fits, else on the talon.
            int target = 0;
            for (int i = 1; i <= 51 && !target; ++i)
                if (card_playable[i]) target = i;
            const int P = current_player;
            mouse_x = target ? card_homex[P][target] + xoff1440 : talon_x - 2 * layout_cards[P] + 2 * (talon_count[P] - 1);
            mouse_y = target ? card_homey[P][target] : talon_y;
            mouse_hit1 = 1;
            mouse_down1_frames = 1;
        }
        auto t0 = Clock::now();
        playsolitaire();
        times.push_back(ms_since(t0));
        if (levelend > 0) {
            levelend = 0;
            start_level();
            ++levels;
        }
    }
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    double sum = 0;
    for (double t : times) sum += t;
    std::printf("headless solitaire, 51 cards: mean %.4f ms, median %.4f ms, 99th %.4f ms, worst %.4f ms a frame over %d frames (%d deals)\n",
                sum / times.size(), sorted[sorted.size() / 2], sorted[sorted.size() * 99 / 100], sorted.back(), frames, levels);
    std::printf("  the slowest deal: preparelevel_solitaire %.2f ms, the 190 frames of the deal animation %.2f ms\n", prepare_ms, deal_ms);
    freesolitaire();
    platform_shutdown();
    fs::remove_all(dir);
    return 0;
}

// The campaign's fullest match-3 board in play: every 30 frames its pieces are given new colours,
// so lines, bombs, falling and refilling never stop. The data folder beside the program gives the
// levels and the pictures.
// Mean, 99th percentile and worst of a series of times.
static void timing_stats(std::vector<double> v, double& mean, double& p99, double& worst) {
    std::sort(v.begin(), v.end());
    double sum = 0;
    for (double t : v) sum += t;
    mean = v.empty() ? 0 : sum / v.size();
    p99 = v.empty() ? 0 : v[v.size() * 99 / 100];
    worst = v.empty() ? 0 : v.back();
}

static int bench_match3(int frames, const char* argv0) {
    for (int pass = 0; pass < 2; ++pass) {
        const bool gl = pass == 1;
        if (!start_pass(gl, argv0)) break;
        paused = -1;
        loadlevels();
        loadeffects();
        cleareffects();
        int level = 0, most = 0;
        for (int l = 1; l <= kCampaignLevels; ++l) {
            if (level_type[l] != 2) continue;
            int cells = 0;
            for (int c = 1; c <= 20; ++c)
                for (int r = 1; r <= 15; ++r) cells += level_grid1[l][c][r] > 0 && level_grid1[l][c][r] < 99;
            if (cells > most) most = cells, level = l;
        }
        resetplayer(1);
        current_player = 1;
        current_level = level;
        level_m3_limit[level] = 1000000;
        if (gl) m3_load_pictures();
        preparelevelmatch3();
        m3_move_mode[1] = 0;
        m3_orders_required = 1;   // the level never ends
        levelend = 0;
        levelframe = 200;
        std::vector<double> play_ms, frame_ms;
        int falling = 0;
        for (int f = 0; f < frames + 10; ++f) {
            if (f % 30 == 0)
                for (int i = 1; i <= item_top; ++i)
                    if (m3_is_piece(item_colour[i])) item_colour[i] = Rand(1, 5);
            auto t0 = Clock::now();
            if (gl) Cls();
            SetAlpha(1);
            auto t1 = Clock::now();
            playmatch3();
            const double p = ms_since(t1);
            draweff();
            ++levelframe;
            ++frame_counter;
            Flip(0);
            for (int i = 1; i <= item_top; ++i) falling += item_falling[i] && item_colour[i] > 0;
            if (f >= 10) {
                play_ms.push_back(p);
                frame_ms.push_back(ms_since(t0));
            }
        }
        double pm, pp, pw, fm, fp, fw;
        timing_stats(play_ms, pm, pp, pw);
        timing_stats(frame_ms, fm, fp, fw);
        std::printf("%s: playmatch3 on level %d (%d cells, %.1f items falling a frame): mean %.4f ms, 99th %.4f ms, worst %.4f ms",
                    gl ? "gl 1920x1080" : "headless", level, most, static_cast<double>(falling) / (frames + 10), pm, pp, pw);
        if (gl) std::printf("; whole frame with effects and present: mean %.2f ms, 99th %.2f ms, worst %.2f ms", fm, fp, fw);
        std::printf(" over %d frames\n", frames);
        m3_release_pictures();
        cleareffects();
        releaseeffects();
        platform_shutdown();
    }
    return 0;
}

static int bench_timemanagement(int frames, const char* argv0) {
    for (int pass = 0; pass < 2; ++pass) {
        const bool gl = pass == 1;
        if (!start_pass(gl, argv0)) break;
        paused = -1;
        popup_state = 0;
        loadlevels();
        loadeffects();
        cleareffects();
        int level = 0;
        for (int l = 1; l <= kCampaignLevels; ++l)
            if (level_type[l] == 6) level = l;   // the last feast: the most treats, the longest wishes
        resetplayer(1);
        current_player = 1;
        current_level = level;
        tm_flag[1] = 1;
        level_tm_a[level] = 1000000;
        timemanagement_register();   // the flights' call backs
        effect_hooks.givegold = givegold;   // zombies never run out
        if (gl) tm_load_pictures();
        tm_prepare();
        levelend = 0;
        std::vector<double> play_ms, frame_ms;
        int served = 0, live_sum = 0;
        for (int f = 0; f < frames + TM_START_FRAME; ++f) {
            // The tray fills at once with the wish of the zombie nearest the wall, thrown when none flies.
            if (!tm_throw_busy && f >= TM_START_FRAME) {
                int z = 0;
                for (int k = 1; k <= TM_ZOMBIES; ++k)
                    if (tmz_kind[k] && tm_zombie_x(k) < screen_w && (!z || tm_zombie_x(k) < tm_zombie_x(z))) z = k;
                if (z) {
                    tm_slot_count = tmz_wish_len[z];
                    for (int j = 1; j <= tm_slot_count; ++j) tm_slots[j] = tmz_wish[z][j];
                    served += tm_throw_at(z) ? 1 : 0;
                }
            }
            auto t0 = Clock::now();
            if (gl) Cls();
            SetAlpha(1);
            auto t1 = Clock::now();
            tm_play();
            const double p = ms_since(t1);
            draweff();
            ++frame_counter;
            Flip(0);
            if (f >= TM_START_FRAME) {
                live_sum += effects_live();
                play_ms.push_back(p);
                frame_ms.push_back(ms_since(t0));
            }
        }
        double pm, pp, pw, fm, fp, fw;
        timing_stats(play_ms, pm, pp, pw);
        timing_stats(frame_ms, fm, fp, fw);
        std::printf("%s: the zombie feast of level %d (%d zombies served, %.0f effects live a frame): mean %.4f ms, "
                    "99th %.4f ms, worst %.4f ms",
                    gl ? "gl 1920x1080" : "headless", level, served, static_cast<double>(live_sum) / frames, pm, pp, pw);
        if (gl) std::printf("; whole frame with effects and present: mean %.2f ms, 99th %.2f ms, worst %.2f ms", fm, fp, fw);
        std::printf(" over %d frames\n", frames);
        tm_release_pictures();
        cleareffects();
        releaseeffects();
        platform_shutdown();
    }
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
        if (what == "effects") return bench_effects(n > 0 ? n : 300, argv[0]);
        if (what == "solitaire") return bench_solitaire(n > 0 ? n : 5000);
        if (what == "match3") return bench_match3(n > 0 ? n : 3000, argv[0]);
        if (what == "timemanagement") return bench_timemanagement(n > 0 ? n : 3000, argv[0]);
    } catch (const GameError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::fprintf(stderr, "usage: bench loop|sprites|sprites-mixed|load|startup|effects|solitaire|match3|timemanagement [N]\n");
    return 2;
}
