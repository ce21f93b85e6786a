// The shared frame state: the globals every screen reads, the screen table, fades, the frame
// statistics, and the single-instance guard.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/state.h"

int screen_state = STATE_STARTUP;
int previous_state = STATE_STARTUP;
// The virtual screen starts at 1920x1080 with its centre at (960, 540); doall recomputes the
// centre and both offsets from screen_w and screen_h at the start of every frame.
int screen_w = 1920, screen_h = 1080, screen_cx = 960, screen_cy = 540, xoff1920 = 0, xoff1440 = 480;
int frame_counter = 0;
int fade_level = 0, fade_mode = 0, fade_target = 0, fade_param = 0, fade_param2 = 0;
int quit_flag = 0;
// -1 means not paused; readinput sets 1 when the window is suspended, and a click on the pause
// overlay sets -1 again.
int paused = -1;
int app_suspended = 0;
float dim = 1.0f;
int mouse_x = 0, mouse_y = 0, mouse_prev_x = 0, mouse_prev_y = 0, mouse_moved = 0;
int mouse_hit1 = 0, mouse_hit2 = 0, mouse_down1 = 0, mouse_down2 = 0, mouse_down1_frames = 0, mouse_down2_frames = 0;
int key_enter = 0, key_esc = 0, key_space = 0, esc_cooldown = 0, input_enabled = 0;
Image cursor_image;
int frame_timer = 0, stat_timer = 0, level_timer = 0;
int stat_frames = 0, stat_seconds = 0, stat_last_tick = 0;
std::array<int, 11> stat_history{};
int fps = 0;
std::string language = "EN";
int current_player = -1;
int current_level = 0;
int developer_mode = 0;

Image pause_panel;

namespace {
std::vector<ScreenEntry> g_screens;
int g_lock_fd = -1;
}  // namespace

// Registering a state a second time replaces the three functions of the existing entry, so the
// table holds at most one entry per state.
void register_screen(int state, void (*inst)(int), void (*show)(), void (*release)()) {
    for (auto& s : g_screens)
        if (s.state == state) {
            s.inst = inst;
            s.show = show;
            s.release = release;
            return;
        }
    g_screens.push_back(ScreenEntry{state, inst, show, release});
}

const ScreenEntry* find_screen(int state) {
    for (const auto& s : g_screens)
        if (s.state == state) return &s;
    return nullptr;
}

void release_other_screens(int state) {
    for (const auto& s : g_screens)
        if (s.state != state && s.release) s.release();
}

// An unknown state, or one without an inst function, changes nothing: the current screen keeps its
// resources. Otherwise every other registered screen is released before the new one is set up; the
// target's own release is not called.
void enterscreen(int state, int param) {
    const ScreenEntry* s = find_screen(state);
    if (!s || !s->inst) return;
    release_other_screens(state);
    s->inst(param);
}

// ---------------------------------------------------------------------------------------------
// The single-instance guard: an exclusive lock on a file named after the guard and the per-user
// folder, so two copies sharing a folder never run at once while copies with their own folders
// (parallel tests) do not block each other. The lock dies with the process.

bool singleinstance(const std::string& name) {
    std::string dir;
    // The runtime folder is used only when the variable is set, non-empty and FileType reports 2
    // for it; otherwise the lock goes to /tmp.
    if (const char* rt = std::getenv("XDG_RUNTIME_DIR"); rt && *rt && FileType(rt) == 2) dir = rt;
    else dir = "/tmp";
    // The folder the game will use, spelled the way makepath spells it.
    std::string key = user_dir_override;
    if (key.empty()) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        // Fallbacks in order: the user folder option, XDG_DATA_HOME, HOME plus /.local/share, then
        // the working directory.
        key = (xdg && *xdg) ? xdg : (home ? std::string(home) + "/.local/share" : std::string("."));
    }
    key = ResolvePath(key);
    // A 64-bit xor-and-multiply hash of the resolved folder, printed as 16 hex digits, so a long
    // path still gives a short file name; the user id in the name keeps different accounts apart.
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : key) h = (h ^ c) * 1099511628211ull;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    std::string path = dir + "/" + name + "-" + std::to_string(::getuid()) + "-" + hex + ".lock";
    // O_CLOEXEC keeps the descriptor, and with it the lock, out of any child process.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return true;   // no place for a lock: better to run than to refuse
    // LOCK_NB makes a lock held by another copy fail at once instead of waiting, so the second
    // copy returns false.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    // The descriptor is kept open for the whole run; closing it would drop the lock.
    g_lock_fd = fd;
    return true;
}

// ---------------------------------------------------------------------------------------------

void reset_frame_globals() {
    // developer_mode, the screen size, the timers and the user folder option are not reset, so
    // root can set them before startup_sequence runs this.
    screen_state = previous_state = STATE_STARTUP;
    frame_counter = 0;
    fade_level = fade_mode = fade_target = fade_param = fade_param2 = 0;
    quit_flag = 0;
    paused = -1;
    app_suspended = 0;
    dim = 1.0f;
    mouse_x = mouse_y = mouse_prev_x = mouse_prev_y = mouse_moved = 0;
    mouse_hit1 = mouse_hit2 = mouse_down1 = mouse_down2 = mouse_down1_frames = mouse_down2_frames = 0;
    key_enter = key_esc = key_space = esc_cooldown = input_enabled = 0;
    stat_frames = stat_seconds = stat_last_tick = 0;
    stat_history.fill(0);
    fps = 0;
    language = "EN";
    current_player = -1;
    current_level = 0;
}

// Fade-out: the level starts at 256 and updatefade lowers it by 32 a frame. Clearing the click and
// the keys keeps the input that started the fade from acting again during it.
void startfade(int target, int param, int param2) {
    fade_target = target;
    fade_param = param;
    fade_param2 = param2;
    fade_mode = 2;
    fade_level = 256;
    mouse_hit1 = 0;
    FlushKeys();
}

void fadein() {
    fade_level = 0;
    fade_mode = 1;
}

// Fade-out 256, 224, ... 0, -32: the target screen is entered (or the quit flag set) exactly once,
// on the ninth frame when the level reaches -32, and the level then stays there. Otherwise the
// level rises by 32 from 0 until it passes 255 (0 to 256 in eight frames).
void updatefade() {
    if (fade_mode == 2) {
        if (fade_level > -32) {
            fade_level -= 32;
            if (fade_level == -32) {
                if (fade_target == FADE_QUIT) {
                    quit_flag = 1;
                } else {
                    enterscreen(fade_target, fade_param);
                }
            }
        }
    } else if (fade_level < 255) {
        fade_level += 32;
    }
    SetColor(fade_level, fade_level, fade_level);
}

void stattime() {
    ++stat_frames;
    int tick = TimerTicks(stat_timer);
    // stat_timer ticks once a second, so this runs once per second. The history shifts down one
    // slot, and fps is the mean of the last five whole seconds, e.g. 50, 50, 49, 50, 51 gives 250
    // * 0.2 = 50.
    if (tick != stat_last_tick) {
        stat_last_tick = tick;
        ++stat_seconds;
        for (int i = 10; i >= 2; --i) stat_history[i] = stat_history[i - 1];
        stat_history[1] = stat_frames;
        fps = static_cast<int>((stat_history[1] + stat_history[2] + stat_history[3] + stat_history[4] + stat_history[5]) * 0.2);
        stat_frames = 0;
    }
}

