// The per-user folder, settings.txt and the display modes.
#include <unistd.h>

#include <cstdlib>
#include <climits>

#include "app/state.h"

std::string userpath;
int firstrun = 0;
// These start values are the same defaults that set_defaults restores.
int fullscreen = 1, display_mode = 1, music_volume = 200, sound_volume = 280, cursor_mode = 1, setting7 = 1,
    effects_option = 0, setting9 = -1;
int music_level = 200;
// Indexed by display mode 1 to 6 once checkvideo has run; entry 0 and the slots past 6 stay 0.
std::array<int, 11> mode_w{}, mode_h{}, mode_ok{};
// best_mode ends as the lowest-numbered usable mode of 1 to 5, or 6 when none of them is usable.
int desktop_w = 0, desktop_h = 0, best_mode = 6;
int real_w = 0, real_h = 0;
float scale_x = 1.0f, scale_y = 1.0f;
std::string user_dir_override;
int fullscreen_override = -1;

namespace {
// The value of line 1 as the file had it, kept while a command-line override is in force so that
// the override lasts for this start only.
int g_fullscreen_in_file = 1;
bool g_override_active = false;

// Indexed by mode, entry 0 unused: kModeW/H give the screen mode, kSpaceW/H the virtual drawing
// space, so mode 2 shows 1366x768 pixels but draws in 1920x1080, while mode 6 draws 1024x600 one
// to one.
constexpr int kModeW[7] = {0, 1920, 1366, 1280, 1440, 1024, 1024};
constexpr int kModeH[7] = {0, 1080, 768, 768, 900, 768, 600};
constexpr int kSpaceW[7] = {0, 1920, 1920, 1800, 1728, 1440, 1024};
constexpr int kSpaceH[7] = {0, 1080, 1080, 1080, 1080, 1080, 600};

void set_defaults() {
    fullscreen = 1;
    display_mode = 1;
    music_volume = 200;
    sound_volume = 280;
    current_player = -1;
    cursor_mode = 1;
    setting7 = 1;
    effects_option = 0;
    setting9 = -1;
}

// Text that is not a number gives 0; leading blanks and a sign are allowed, trailing junk ignored.
int to_int(const std::string& s) {
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    bool neg = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) neg = s[i++] == '-';
    long long v = 0;
    bool any = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        any = true;
        v = v * 10 + (s[i++] - '0');
        // " -12ab" gives -12 and "abc" gives 0; the value stops growing at INT_MAX so a long digit
        // run cannot overflow, and a negative one ends at -INT_MAX.
        if (v > INT_MAX) v = INT_MAX;
    }
    if (!any) return 0;
    return static_cast<int>(neg ? -v : v);
}

// A hand-edited file must not push a value where it would break the game.
void keep_in_range(int& v, int lo, int hi, int fallback, const char* name) {
    if (v < lo || v > hi) {
        Print(std::string("settings: ") + name + " " + std::to_string(v) + " out of range, using " + std::to_string(fallback));
        v = fallback;
    }
}

void compute_scale() {
    real_w = GraphicsWidth();
    real_h = GraphicsHeight();
    // Scale in thousandths, truncated: a real width of 1366 against screen_w 1920 gives 1366000 /
    // 1920 = 711, so 0.711; screen_w and screen_h must already be set by open_window or
    // open_fullscreen.
    scale_x = static_cast<float>((real_w * 1000 / screen_w) * 0.001);
    scale_y = static_cast<float>((real_h * 1000 / screen_h) * 0.001);
}

void open_window() {
    // A desktop wider than 1024 gets a 1200x674 window, otherwise 960x540; either way the game
    // draws in 1920x1080.
    int w = desktop_w > 1024 ? 1200 : 960;
    int h = desktop_w > 1024 ? 674 : 540;
    Graphics(w, h, 0, 60, 0);
    AddMinimiseBox();
    screen_w = 1920;
    screen_h = 1080;
    SetVirtualResolution(static_cast<float>(screen_w), static_cast<float>(screen_h));
}

void open_fullscreen(int m) {
    // Reads the mode tables, so checkvideo must have filled them first.
    Graphics(mode_w[m], mode_h[m], 32, 60, 0);
    mode_space(m, screen_w, screen_h);
    SetVirtualResolution(static_cast<float>(screen_w), static_cast<float>(screen_h));
}
}  // namespace

void mode_space(int mode, int& w, int& h) {
    // Any mode outside 1 to 6 falls back to the drawing space of mode 1.
    if (mode < 1 || mode > 6) mode = 1;
    w = kSpaceW[mode];
    h = kSpaceH[mode];
}

void makepath() {
    std::string base;
    if (!user_dir_override.empty()) {
        base = user_dir_override;
    } else {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        // XDG_DATA_HOME when set and non-empty, else $HOME/.local/share, else only the bare folder
        // name, which the next step makes absolute.
        std::string sys = (xdg && *xdg) ? std::string(xdg) : (home && *home) ? std::string(home) + "/.local/share" : std::string();
        base = sys.empty() ? std::string("Vellumoor v-0-0-9") : sys + "/Vellumoor v-0-0-9";
    }
    if (base.empty() || base[0] != '/') {
        // Relative to the working folder, not to the executable.
        char cwd[PATH_MAX];
        // If getcwd fails the path stays relative.
        if (::getcwd(cwd, sizeof cwd)) base = std::string(cwd) + "/" + base;
    }
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    userpath = base + "/";
    firstrun = 0;
    // Any file type but 2 leads to creating the folder and marking this a first run.
    if (FileType(userpath) != 2) {
        CreateDir(userpath, true);
        firstrun = 1;
    }
    Print("Userpath: " + userpath);
}

void savesettings(int reset) {
    // reset 1 also puts the in-memory values back to the defaults, not only the file's.
    if (reset == 1) set_defaults();
    int line1 = g_override_active ? g_fullscreen_in_file : fullscreen;
    const int values[9] = {line1, display_mode, music_volume, sound_volume, current_player, cursor_mode, setting7, effects_option, setting9};
    // Written beside and renamed over the old file: a crash mid-write never leaves a broken one.
    std::string tmp = userpath + "settings.txt.tmp";
    Stream f = WriteFile(tmp);
    if (!f) {
        Print("settings: cannot write " + tmp);
        return;
    }
    for (int v : values) WriteLine(f, std::to_string(v));
    CloseFile(f);
    // On any failure the temporary file is removed and the old settings.txt stays as it was.
    if (f.failed() || !RenameFile(tmp, userpath + "settings.txt")) {
        Print("settings: could not save " + userpath + "settings.txt");
        DeleteFile(tmp);
    }
}

void loadsettings() {
    Stream f = ReadFile(userpath + "settings.txt");
    if (!f) {
        Print("settings: " + userpath + "settings.txt missing, using the defaults");
    } else {
        int* targets[9] = {&fullscreen, &display_mode, &music_volume, &sound_volume, &current_player,
                           &cursor_mode, &setting7, &effects_option, &setting9};
        int read = 0;
        // Lines are taken in the order savesettings writes them; at end of file the loop stops and
        // the remaining values keep whatever they held.
        for (; read < 9 && !Eof(f); ++read) *targets[read] = to_int(ReadLine(f));
        CloseFile(f);
        if (read < 9) Print("settings: only " + std::to_string(read) + " lines, the rest keep their defaults");
        keep_in_range(fullscreen, 0, 1, 1, "fullscreen");
        keep_in_range(display_mode, 1, 6, 1, "display mode");
        keep_in_range(music_volume, 0, 300, 200, "music volume");
        keep_in_range(sound_volume, 0, 300, 280, "sound volume");
        keep_in_range(current_player, -1, 16, -1, "player");
        // The pointer mode may be 1 or -1; any other value is forced to 1, since the range 1..1
        // lets only 1 through. setting7 and setting9 are taken unchecked.
        if (cursor_mode != 1 && cursor_mode != -1) keep_in_range(cursor_mode, 1, 1, 1, "pointer");
        keep_in_range(effects_option, 0, 1, 0, "effects");
    }
    // The music starts at its set level instead of gliding up to it.
    music_level = music_volume;
    g_fullscreen_in_file = fullscreen;
    g_override_active = false;
    // Only 0 and 1 override; -1 or any other value leaves the file's choice in force.
    if (fullscreen_override == 0 || fullscreen_override == 1) {
        fullscreen = fullscreen_override;
        g_override_active = true;
    }
}

void checkvideo() {
    desktop_w = DesktopWidth();
    desktop_h = DesktopHeight();
    // Height in thousandths of width: 1920x1080 gives 562 and 1280x1024 gives 800; a zero width
    // gives 1, avoiding a division by zero.
    int aspect = desktop_w > 0 ? desktop_h * 1000 / desktop_w : 1;
    for (int m = 1; m <= 6; ++m) {
        mode_w[m] = kModeW[m];
        mode_h[m] = kModeH[m];
        mode_ok[m] = GraphicsModeExists(mode_w[m], mode_h[m], 32, 0);
    }
    // From 750 up, modes 1 to 4 are dropped, leaving only 1024x768 and 1024x600.
    if (aspect >= 750)
        for (int m = 1; m <= 4; ++m) mode_ok[m] = 0;
    if (aspect == 600) mode_ok[1] = mode_ok[2] = mode_ok[4] = 0;
    if (desktop_w == 1440 && desktop_h == 900) mode_ok[1] = mode_ok[2] = mode_ok[3] = 0;
    best_mode = 6;
    // Counting down keeps the lowest usable mode: if modes 2 to 5 exist, best_mode ends at 2.
    for (int m = 5; m >= 1; --m)
        if (mode_ok[m] == 1) best_mode = m;
}

void instgraphic() {
    // Lower mode numbers are the larger modes, so a saved mode below best_mode is raised to it.
    if (display_mode < best_mode) display_mode = best_mode;
    if (fullscreen == 0)
        open_window();
    else
        open_fullscreen(display_mode);
    compute_scale();
    SetWindowIcon("icon32.ico");
}

void togglescreensize(int mode, int full) {
    bool is_full = fullscreen == 1;
    if (full == 0 && is_full) {
        open_window();
        fullscreen = 0;
    } else if ((full == 1 && !is_full) || (full == 1 && mode != display_mode)) {
        if (mode < best_mode) mode = best_mode;
        if (mode > 6) mode = 6;
        open_fullscreen(mode);
        display_mode = mode;
        fullscreen = 1;
    } else {
        return;   // already so
    }
    // A choice made here ends any command-line override, so the new state is what gets saved.
    g_override_active = false;
    compute_scale();
    SetWindowIcon("icon32.ico");
    savesettings(0);
}
