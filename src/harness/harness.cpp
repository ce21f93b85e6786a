// The command line and the script runner.
#include <cmath>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <iostream>
#include <sstream>

#include "app/app.h"
#include "app/autoplay.h"
#include "audio/audio.h"
#include "effects/effects.h"
#include "harness/harness.h"
#include "platform/platform.h"

namespace {
// Set to 2 when the built-in player clicks and counted down once per harness_end_frame, starting
// in the frame that made the click, so the button goes up in the following frame's end, after one
// poll has seen it held.
int click_release = 0;   // frames until the built-in player's press is let go
int click_button = 1;    // ... and which button it holds

// Window pixels for a virtual position: the frame divides by the scale factors and truncates,
// so a hair past the exact product lands on the wanted virtual pixel.
void move_to(int x, int y) {
    // With a scale of 3, virtual x 10 becomes 30.001, and 30.001 / 3 truncates back to 10; a scale
    // of zero or less passes the virtual position through unchanged.
    const double wx = scale_x > 0 ? x * static_cast<double>(scale_x) + 1e-3 : x;
    const double wy = scale_y > 0 ? y * static_cast<double>(scale_y) + 1e-3 : y;
    input_feed::mouse_move(wx, wy);
}
}  // namespace

#ifndef VELLUMOOR_VERSION
#define VELLUMOOR_VERSION "0.0.9"
#endif

namespace {
// Move through Release, Key through Close, Set, Autoplay and StartLevel are input commands,
// applied at a frame's start; Expect, WaitFor, Print, Screenshot and Quit are checks, run at its
// end (see is_check).
enum class Cmd { Move, Click, RClick, Press, Release, Key, KeyDown, KeyUp, Text, Focus, Close, Expect, WaitFor, Print, Set, Autoplay, StartLevel, Screenshot, Quit };
enum class Op { Eq, Ne, Lt, Gt, Le, Ge };

// One parsed script line; only the fields its command uses are filled, the rest keep these
// defaults.
struct Command {
    int line = 0;
    // When true, at is an offset from the frame the previous command took effect, not an absolute
    // frame.
    bool relative = false;
    long at = 0;
    Cmd cmd = Cmd::Quit;
    // x also carries the level number for startlevel; vk is the key code for key, keydown and
    // keyup.
    int x = 0, y = 0, vk = 0;
    bool flag = false;
    // The typed text for text, or the picture path for screenshot.
    std::string text;
    // A single registry name for expect, waitfor and set; one or more names for print.
    std::vector<std::string> names;
    Op op = Op::Eq;
    double value = 0;
    // Only waitfor reads this: the number of frames it may keep failing before the run fails.
    long max_frames = 5000;
};

// The state of the one script run, shared by the frame hooks below; harness_load_script resets it.
struct Run {
    std::string name;
    std::vector<Command> cmds;
    // Index of the first command not yet done; commands always complete in file order.
    size_t next = 0;
    long frame = 0;            // loop passes so far (the current one during a frame)
    long last_effect = 0;      // frame at which the previous command took effect
    // Frame at which the current waitfor first failed, or -1 when no wait is in progress.
    long wait_started = -1;
    // A positive first value is a key code and a negative one is a mouse button negated, so a
    // click of button 2 is stored as -2.
    std::vector<std::pair<int, bool>> releases;   // (vk or -button, ...) to let go next frame
    bool failed = false;
    // Frame count after which the run ends by itself; -1 means no limit.
    long frame_limit = -1;
    // Frames paired with picture paths, taken from --screenshot options.
    std::vector<std::pair<long, std::string>> shots;
};
Run g_run;

const std::string kUsage =
    "usage: vellumoor [--headless] [--data DIR] [--user-dir DIR] [--seed N] [--frames N]\n"
    "                 [--script FILE] [--screenshot FRAME:FILE.png] [--windowed | --fullscreen]\n"
    "                 [--developer] [--help] [--version]\n"
    "\n"
    "  --headless           no window and no sound device; time advances 20 ms a frame\n"
    "  --data DIR           the game data folder (default: data beside the program)\n"
    "  --user-dir DIR       the folder for settings and players (default: the XDG data folder)\n"
    "  --seed N             draw every random number from seed N\n"
    "  --frames N           end by itself after N frames\n"
    "  --script FILE        scripted input and checks, one command a line\n"
    "  --screenshot F:FILE  write frame F as a PNG picture (needs a window)\n"
    "  --windowed           play in a window this time\n"
    "  --fullscreen         play full screen this time\n"
    "  --developer          developer mode\n"
    "  --text-page          a page of every text style, a wrapped box and banners\n"
    "  --effects-gallery    a page with every effect kind and burst running at once\n"
    "  --play-sound N       play sound N of the bank and end (to audit a sound)\n"
    "  --play-music FILE    play a track of data/music and end\n";

// Accepts a base-10 number only if strtol consumes the whole string, so "12x" and "" are rejected.
bool parse_long(const std::string& s, long& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    if (*end) return false;
    out = v;
    return true;
}

// Names are matched without regard to case, so "Enter" and "ENTER" both give KEY_ENTER; 0 means
// unknown, which parse_line reports as an error.
int key_code(std::string name) {
    for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    static const std::pair<const char*, int> keys[] = {
        {"enter", KEY_ENTER}, {"escape", KEY_ESCAPE}, {"esc", KEY_ESCAPE}, {"space", KEY_SPACE}, {"left", KEY_LEFT},
        {"right", KEY_RIGHT}, {"up", KEY_UP}, {"down", KEY_DOWN}, {"backspace", KEY_BACKSPACE},
    };
    for (const auto& [n, k] : keys)
        if (name == n) return k;
    // A single digit or letter maps to its character code, with letters upper-cased: "a" gives
    // 'A'.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return name[0];
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return name[0] - 'a' + 'A';
    // "f1" through "f12" count up from KEY_F1; a lone "f" was already taken as the letter above,
    // and "f13" falls through to 0.
    if (name.size() >= 2 && name[0] == 'f') {
        long n = 0;
        if (parse_long(name.substr(1), n) && n >= 1 && n <= 12) return KEY_F1 + static_cast<int>(n) - 1;
    }
    return 0;
}

// Both "=" and "==" mean equality; any other text is not an operator, which lets parse_line treat
// it as the value.
bool parse_op(const std::string& s, Op& op) {
    static const std::pair<const char*, Op> ops[] = {{"=", Op::Eq}, {"==", Op::Eq}, {"!=", Op::Ne}, {"<", Op::Lt},
                                                     {">", Op::Gt}, {"<=", Op::Le}, {">=", Op::Ge}};
    for (const auto& [n, o] : ops)
        if (s == n) {
            op = o;
            return true;
        }
    return false;
}

const char* op_text(Op op) {
    switch (op) {
        case Op::Eq: return "=";
        case Op::Ne: return "!=";
        case Op::Lt: return "<";
        case Op::Gt: return ">";
        case Op::Le: return "<=";
        case Op::Ge: return ">=";
    }
    return "?";
}

// Floats compare with a tolerance just over the last of the three decimals format_value prints;
// integers compare exactly. With want 0.5, a float of 0.5004 counts as equal, and Lt needs v below
// 0.499.
bool holds(double v, Op op, double want, bool is_float) {
    const double eps = is_float ? 0.001 + 1e-9 : 0.0;
    switch (op) {
        case Op::Eq: return std::fabs(v - want) <= eps;
        case Op::Ne: return std::fabs(v - want) > eps;
        case Op::Lt: return v < want - eps;
        case Op::Gt: return v > want + eps;
        case Op::Le: return v <= want + eps;
        case Op::Ge: return v >= want - eps;
    }
    return false;
}

std::string format_value(double v, bool is_float) {
    char buf[64];
    if (is_float) std::snprintf(buf, sizeof buf, "%.3f", v);
    else std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(v));
    return buf;
}

// One script line into a command; false with the reason in error.
bool parse_line(const std::string& raw, int lineno, Command& c, std::string& error) {
    std::istringstream in(raw);
    std::string at, word;
    in >> at >> word;
    // Resets every field, so defaults such as max_frames hold for each line.
    c = Command{};
    c.line = lineno;
    if (at.empty() || word.empty()) {
        error = "expected a frame and a command";
        return false;
    }
    // "+5" means five frames after the previous command took effect, and "+0" means the same
    // frame.
    if (at[0] == '+') {
        c.relative = true;
        at = at.substr(1);
    }
    if (!parse_long(at, c.at) || c.at < 0) {
        error = "bad frame '" + at + "'";
        return false;
    }
    std::vector<std::string> args;
    std::string a;
    std::string rest;
    // The rest of the line is kept whole for text, which needs its spacing, and split into words
    // for every other command.
    std::getline(in, rest);
    std::istringstream rs(rest);
    while (rs >> a) args.push_back(a);
    // Checks the argument count is between lo and hi inclusive, leaving the reason in error.
    auto need = [&](size_t lo, size_t hi) {
        if (args.size() < lo || args.size() > hi) {
            error = word + ": wrong number of arguments";
            return false;
        }
        return true;
    };
    // Reads args[0] and args[1]; only called after need(2, 2) has passed, thanks to the
    // short-circuit &&.
    auto xy = [&]() {
        long x = 0, y = 0;
        if (!parse_long(args[0], x) || !parse_long(args[1], y)) {
            error = word + ": X and Y must be numbers";
            return false;
        }
        c.x = static_cast<int>(x);
        c.y = static_cast<int>(y);
        return true;
    };
    // Asks the registry whether the name exists; the registry writes its own reason into error.
    auto check_name = [&](const std::string& n) { return registry_check(n, error); };
    if (word == "move" || word == "click" || word == "rclick" || word == "press") {
        c.cmd = word == "move" ? Cmd::Move : word == "click" ? Cmd::Click : word == "rclick" ? Cmd::RClick : Cmd::Press;
        return need(2, 2) && xy();
    }
    if (word == "release") {
        c.cmd = Cmd::Release;
        return need(0, 0);
    }
    if (word == "key" || word == "keydown" || word == "keyup") {
        c.cmd = word == "key" ? Cmd::Key : word == "keydown" ? Cmd::KeyDown : Cmd::KeyUp;
        if (!need(1, 1)) return false;
        c.vk = key_code(args[0]);
        if (!c.vk) error = "unknown key '" + args[0] + "'";
        return c.vk != 0;
    }
    if (word == "text") {
        c.cmd = Cmd::Text;
        // The text is everything after the command word with leading blanks removed; an empty line
        // of text is allowed.
        size_t p = rest.find_first_not_of(" \t");
        c.text = p == std::string::npos ? "" : rest.substr(p);
        return true;
    }
    if (word == "focus") {
        c.cmd = Cmd::Focus;
        if (!need(1, 1)) return false;
        if (args[0] != "lost" && args[0] != "gained") {
            error = "focus takes lost or gained";
            return false;
        }
        c.flag = args[0] == "gained";
        return true;
    }
    if (word == "close" || word == "quit") {
        c.cmd = word == "close" ? Cmd::Close : Cmd::Quit;
        return need(0, 0);
    }
    if (word == "expect" || word == "waitfor") {
        c.cmd = word == "expect" ? Cmd::Expect : Cmd::WaitFor;
        if (args.size() < 2) {
            error = word + ": expected NAME [OP] VALUE";
            return false;
        }
        c.names.push_back(args[0]);
        size_t vi = 1;
        // The operator is optional: "expect score 10" means equality, while in "expect score >=
        // 10" the value moves to the third word.
        if (parse_op(args[1], c.op)) vi = 2;
        if (vi >= args.size()) {
            error = word + ": missing value";
            return false;
        }
        char* end = nullptr;
        c.value = std::strtod(args[vi].c_str(), &end);
        if (*end) {
            error = word + ": bad value '" + args[vi] + "'";
            return false;
        }
        size_t extra = args.size() - vi - 1;
        // Only waitfor may take one extra word, its MAX frame count, which must be positive.
        if (c.cmd == Cmd::WaitFor && extra == 1) {
            if (!parse_long(args[vi + 1], c.max_frames) || c.max_frames <= 0) {
                error = "waitfor: bad MAX";
                return false;
            }
        } else if (extra != 0) {
            error = word + ": too many arguments";
            return false;
        }
        // The name is checked last, so syntax errors are reported before unknown names.
        return check_name(args[0]);
    }
    if (word == "print") {
        c.cmd = Cmd::Print;
        if (args.empty()) {
            error = "print: expected at least one name";
            return false;
        }
        for (const auto& n : args)
            if (!check_name(n)) return false;
        c.names = args;
        return true;
    }
    if (word == "set") {
        c.cmd = Cmd::Set;
        if (!need(2, 2)) return false;
        c.names.push_back(args[0]);
        char* end = nullptr;
        c.value = std::strtod(args[1].c_str(), &end);
        if (*end) {
            error = "set: bad value";
            return false;
        }
        return check_name(args[0]);
    }
    if (word == "startlevel") {
        c.cmd = Cmd::StartLevel;
        if (!need(1, 1)) return false;
        long n = 0;
        // The level number is range-checked here and carried in c.x.
        if (!parse_long(args[0], n) || n < 1 || n > 101) {
            error = "startlevel takes a level 1..101";
            return false;
        }
        c.x = static_cast<int>(n);
        return true;
    }
    if (word == "autoplay") {
        c.cmd = Cmd::Autoplay;
        if (!need(1, 1)) return false;
        if (args[0] != "on" && args[0] != "off") {
            error = "autoplay takes on or off";
            return false;
        }
        c.flag = args[0] == "on";
        return true;
    }
    if (word == "screenshot") {
        c.cmd = Cmd::Screenshot;
        if (!need(1, 1)) return false;
        c.text = args[0];
        return true;
    }
    error = "unknown command '" + word + "'";
    return false;
}

// Reports the failure with the script name and line, marks the run failed so harness_exit_status
// returns 1, and raises quit_flag to end the run.
void fail(const Command& c, const std::string& msg) {
    std::cerr << g_run.name << ":" << c.line << ": " << msg << std::endl;
    g_run.failed = true;
    quit_flag = 1;
}

// Input commands, taking effect during this frame's poll.
void apply_input(const Command& c) {
    switch (c.cmd) {
        case Cmd::Move: move_to(c.x, c.y); break;
        case Cmd::Click:
        case Cmd::RClick: {
            // Button 1 is the left button and 2 the right.
            int b = c.cmd == Cmd::Click ? 1 : 2;
            move_to(c.x, c.y);
            input_feed::mouse_button(b, true);
            // Queued so harness_begin_frame lets go at the next frame's start, after that frame's
            // system poll; the press stays down for exactly one frame.
            g_run.releases.push_back({-b, false});
            break;
        }
        case Cmd::Press:
            // Unlike click, press queues no release; the button stays down until a release
            // command.
            move_to(c.x, c.y);
            input_feed::mouse_button(1, true);
            break;
        case Cmd::Release: input_feed::mouse_button(1, false); break;
        case Cmd::Key:
            input_feed::key(c.vk, true);
            g_run.releases.push_back({c.vk, false});
            break;
        case Cmd::KeyDown: input_feed::key(c.vk, true); break;
        case Cmd::KeyUp: input_feed::key(c.vk, false); break;
        case Cmd::Text: input_feed::text(c.text); break;
        case Cmd::Focus: input_feed::focus(c.flag); break;
        case Cmd::Close: input_feed::close_request(); break;
        case Cmd::Set: {
            std::string err;
            // A rejected write fails the run, but the walk in harness_begin_frame still moves past
            // this command.
            if (!registry_write(c.names[0], c.value, err)) fail(c, err);
            break;
        }
        case Cmd::Autoplay: autoplay_set_on(c.flag); break;
        case Cmd::StartLevel: harness_startlevel(c.x); break;
        // Check commands never get here, since the walk in harness_begin_frame stops at them.
        default: break;
    }
}

// Quit counts as a check, so it runs after the checks due in the same frame instead of cutting
// them off.
bool is_check(Cmd c) { return c == Cmd::Expect || c == Cmd::WaitFor || c == Cmd::Print || c == Cmd::Screenshot || c == Cmd::Quit; }

// If the previous command took effect at frame 40, "+5 key space" is due at frame 45.
long due_frame(const Command& c) { return c.relative ? g_run.last_effect + c.at : c.at; }
}  // namespace

const std::string& harness_usage() { return kUsage; }

// Returns 0 after --help or --version, 2 after a bad option with the usage printed, and -1 when
// the program should go on to run.
int harness_parse_command_line(int argc, char** argv, HarnessOptions& opt) {
    auto bad = [](const std::string& msg) {
        std::cerr << "vellumoor: " << msg << "\n" << kUsage;
        return 2;
    };
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument as this option's value and steps past it; false if the option is
        // last.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (a == "--version") {
            std::cout << "Vellumoor " << VELLUMOOR_VERSION << "\n";
            return 0;
        } else if (a == "--headless") {
            opt.headless = true;
        } else if (a == "--developer") {
            opt.developer = true;
        } else if (a == "--windowed") {
            // --windowed and --fullscreen both set the same field, so the later one on the line
            // wins.
            opt.fullscreen_override = 0;
        } else if (a == "--fullscreen") {
            opt.fullscreen_override = 1;
        } else if (a == "--data") {
            if (!value(opt.data_dir) || opt.data_dir.empty()) return bad("--data needs a folder");
        } else if (a == "--user-dir") {
            if (!value(opt.user_dir) || opt.user_dir.empty()) return bad("--user-dir needs a folder");
        } else if (a == "--seed") {
            long n = 0;
            if (!value(v) || !parse_long(v, n)) return bad("--seed needs a number");
            opt.seeded = true;
            // The number is cast to 32 bits, so a negative seed wraps to a large unsigned one.
            opt.seed = static_cast<uint32_t>(n);
        } else if (a == "--frames") {
            if (!value(v) || !parse_long(v, opt.frames) || opt.frames < 0) return bad("--frames needs a number of frames");
        } else if (a == "--script") {
            if (!value(opt.script) || opt.script.empty()) return bad("--script needs a file");
        } else if (a == "--screenshot") {
            size_t colon = 0;
            long f = 0;
            // "120:shot.png" gives frame 120 and file shot.png; a missing colon, a non-number
            // frame or an empty file name ("120:") are all rejected.
            if (!value(v) || (colon = v.find(':')) == std::string::npos || !parse_long(v.substr(0, colon), f) ||
                colon + 1 >= v.size())
                return bad("--screenshot needs FRAME:FILE.png");
            opt.screenshots.push_back({f, v.substr(colon + 1)});
        } else if (a == "--text-page") {
            opt.text_page = true;
        } else if (a == "--effects-gallery") {
            opt.effects_gallery = true;
        } else if (a == "--play-sound") {
            long n = 0;
            // Only the range 0..200 is checked here; whether the number names a sound is decided
            // in harness_audition.
            if (!value(v) || !parse_long(v, n) || n < 0 || n > 200) return bad("--play-sound needs a bank number 0..200");
            opt.play_sound = static_cast<int>(n);
        } else if (a == "--play-music") {
            if (!value(opt.play_music) || opt.play_music.empty()) return bad("--play-music needs a file name");
        } else {
            return bad("unknown option '" + a + "'");
        }
    }
    return -1;
}

// Parsing stops at the first bad line; g_run.cmds then holds the lines before it, and error
// carries "name:line: reason".
bool harness_parse_script_text(const std::string& text, const std::string& name, std::string& error) {
    g_run.name = name;
    g_run.cmds.clear();
    std::istringstream in(text);
    std::string line;
    int lineno = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines are counted too, so reported line numbers match the file.
        ++lineno;
        if (size_t hash = line.find('#'); hash != std::string::npos) {
            // A '#' starts a comment, except inside the argument of `text`.
            std::istringstream probe(line);
            std::string at, word;
            probe >> at >> word;
            // The whole line is kept when its second word is text, so "10 text #1" types "#1".
            if (word != "text") line = line.substr(0, hash);
        }
        // Files are read in binary, so a Windows line end leaves a '\r' that is removed here.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        Command c;
        std::string err;
        if (!parse_line(line, lineno, c, err)) {
            error = name + ":" + std::to_string(lineno) + ": " + err;
            return false;
        }
        g_run.cmds.push_back(c);
    }
    return true;
}

bool harness_load_script(const HarnessOptions& opt) {
    // The names must be registered before parsing, because parse_line checks every name against
    // the registry.
    registry_add_frame_state();
    effects_register_names();
    g_run = Run{};
    autoplay_set_on(false);
    g_run.frame_limit = opt.frames;
    g_run.shots = opt.screenshots;
    // Without a script the frame limit and screenshots still apply and the command list stays
    // empty.
    if (opt.script.empty()) return true;
    std::ifstream in(opt.script, std::ios::binary);
    if (!in) {
        std::cerr << "vellumoor: cannot read script " << opt.script << std::endl;
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::string error;
    if (!harness_parse_script_text(ss.str(), opt.script, error)) {
        std::cerr << error << std::endl;
        return false;
    }
    g_run.frame_limit = opt.frames;
    g_run.shots = opt.screenshots;
    return true;
}

void harness_begin_frame() {
    // The frame count rises before anything else, so the first frame is 1 and commands at frame 0
    // or 1 both run in it.
    ++g_run.frame;
    PollInput();   // the system's events first, so scripted input lands on top of them
    // Lets go the keys and buttons that click and key pressed last frame; doing it after PollInput
    // keeps them from being undone by the system's events.
    for (const auto& [code, unused] : g_run.releases) {
        if (code < 0) input_feed::mouse_button(-code, false);
        else input_feed::key(code, false);
    }
    g_run.releases.clear();
    // Input commands due this frame, in file order; a check due now stops the walk until the
    // frame's end has run it.
    while (g_run.next < g_run.cmds.size()) {
        const Command& c = g_run.cmds[g_run.next];
        // Stops at a check even when later input commands are also due, so a line after an expect
        // never runs before that expect has passed.
        if (due_frame(c) > g_run.frame || is_check(c.cmd)) break;
        apply_input(c);
        // Each command's frame becomes the base for a following "+N" line.
        g_run.last_effect = g_run.frame;
        ++g_run.next;
    }
}

namespace {
// The built-in player's moves and clicks of this frame become input for the next frame's poll.
void play_autoplay_actions() {
    // Each click overwrites the remembered button and restarts the countdown.
    for (const AutoplayAction& a : autoplay_take()) {
        move_to(a.x, a.y);
        if (!a.click) continue;
        click_button = a.button;
        input_feed::mouse_button(click_button, true);
        // The countdown starts at 2 because harness_end_frame decrements it right after this call,
        // in the same frame.
        click_release = 2;
    }
}
}  // namespace

void harness_end_frame() {
    // The press made during this frame is seen by the next frame's poll; let go after that one.
    play_autoplay_actions();
    if (click_release > 0 && --click_release == 0) input_feed::mouse_button(click_button, false);
    // Tells the built-in player whether its click is still being held.
    autoplay_set_pressed(click_release > 0);
    for (const auto& [f, path] : g_run.shots)
        if (f == g_run.frame) RequestScreenshot(path);
    while (g_run.next < g_run.cmds.size()) {
        const Command& c = g_run.cmds[g_run.next];
        // Checks due now run in file order until one is not yet due or an input command comes up.
        if (due_frame(c) > g_run.frame) break;
        if (!is_check(c.cmd)) break;   // an input command due now waits for the next frame's poll
        std::string err;
        if (c.cmd == Cmd::Expect || c.cmd == Cmd::WaitFor) {
            double v = 0;
            bool is_float = false;
            if (!registry_read(c.names[0], v, is_float, err)) {
                fail(c, err);
                return;
            }
            bool ok = holds(v, c.op, c.value, is_float);
            // A waitfor that does not hold yet leaves next unchanged and returns, so it is tested
            // again at the end of every frame until it holds or runs out of time.
            if (c.cmd == Cmd::WaitFor && !ok) {
                if (g_run.wait_started < 0) g_run.wait_started = g_run.frame;
                // A wait that first fails at frame 100 with MAX 5000 fails the run at frame 5100.
                if (g_run.frame - g_run.wait_started >= c.max_frames)
                    fail(c, "waitfor " + c.names[0] + " " + op_text(c.op) + " " + format_value(c.value, is_float) +
                                " did not happen within " + std::to_string(c.max_frames) + " frames (it is " +
                                format_value(v, is_float) + ")");
                return;
            }
            // Passing any expect or waitfor clears the wait counter for the next waitfor.
            g_run.wait_started = -1;
            if (!ok) {
                fail(c, "expect " + c.names[0] + " " + op_text(c.op) + " " + format_value(c.value, is_float) + " failed: it is " +
                            format_value(v, is_float));
                return;
            }
        } else if (c.cmd == Cmd::Print) {
            for (const auto& n : c.names) {
                double v = 0;
                bool is_float = false;
                // A name the registry cannot read is skipped with no output.
                if (registry_read(n, v, is_float, err)) std::cout << n << "=" << format_value(v, is_float) << "\n";
            }
            std::cout.flush();
        } else if (c.cmd == Cmd::Screenshot) {
            if (platform_headless()) Print("screenshot " + c.text + ": no picture in headless mode");
            else RequestScreenshot(c.text);
        } else if (c.cmd == Cmd::Quit) {
            quit_flag = 1;
        }
        // After a waitfor this is the frame where the condition came true, so a following "+N"
        // line counts from there.
        g_run.last_effect = g_run.frame;
        ++g_run.next;
    }
    // Reached only when no check returned early above; a frame limit of 0 ends the run at the
    // first frame's end.
    if (g_run.frame_limit >= 0 && g_run.frame >= g_run.frame_limit) quit_flag = 1;
}

int harness_exit_status() {
    if (g_run.failed) return 1;
    // Commands left over mean the run stopped early, for instance from a window close or the frame
    // limit, and that counts as a failure.
    if (g_run.next < g_run.cmds.size()) {
        const Command& c = g_run.cmds[g_run.next];
        std::cerr << g_run.name << ":" << c.line << ": the run ended before this line was reached" << std::endl;
        return 1;
    }
    return 0;
}

int harness_audition(const HarnessOptions& opt) {
    std::string path;
    if (opt.play_sound >= 0) {
        // A null name marks a bank number with no sound.
        if (!sound_bank_names[opt.play_sound]) {
            std::cerr << "sound " << opt.play_sound << " is not in the bank" << std::endl;
            return 1;
        }
        path = std::string("data\\sound\\") + sound_bank_names[opt.play_sound];
    } else {
        path = "data\\music\\" + opt.play_music;
    }
    Sound s = LoadSound(path, 0);
    if (!s) {
        std::cerr << path << " not found" << std::endl;
        return 1;
    }
    int ms = SoundLengthMs(s);
    std::cout << "playing " << ResolvePath(path) << " (" << ms / 1000.0 << " s)" << std::endl;
    int c = PlaySound(s);
    // Waits until the channel stops, with a two-second margin past the sound's length so a stuck
    // channel cannot hold the program.
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms + 2000);
    // UpdateAudio is pumped every 10 ms while waiting, and the result is 0 whether the sound ended
    // or time ran out.
    while (ChannelPlaying(c) && std::chrono::steady_clock::now() < until) {
        UpdateAudio();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return 0;
}

// The frame currently running, counted from 1, or 0 before the first frame has begun.
long harness_frame() { return g_run.frame; }
