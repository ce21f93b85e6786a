// Test support, compiled into every build: the command line, scripted input and checks, and the
// registry that maps state names to the game's globals for `expect` and `print`.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct HarnessOptions {
    bool headless = false;
    std::string data_dir;
    std::string user_dir;
    bool seeded = false;
    uint32_t seed = 0;
    long frames = -1;                 // end after this many frames (-1: run until quit)
    std::string script;
    std::vector<std::pair<long, std::string>> screenshots;   // --screenshot FRAME:FILE
    int fullscreen_override = -1;
    bool developer = false;
    int play_sound = -1;              // --play-sound N: play bank entry N and end
    std::string play_music;           // --play-music FILE: play a music track and end
    bool text_page = false;           // --text-page: the developer page of text styles
    bool effects_gallery = false;     // --effects-gallery: every effect kind and burst at once
};

// Returns -1 when the game should start, otherwise the exit status (0 for --help and --version,
// 2 for a bad command line, with the reason on stderr).
int harness_parse_command_line(int argc, char** argv, HarnessOptions& opt);
// Reads and checks the script; false (reason on stderr) when it has errors.
bool harness_load_script(const HarnessOptions& opt);
bool harness_parse_script_text(const std::string& text, const std::string& name, std::string& error);
void harness_begin_frame();   // before readinput: takes the frame's input from the system, applies commands
void harness_end_frame();     // after doall: checks, prints, screenshots, the frame limit
int harness_exit_status();
// The developer page of text styles (instead of the intro).
void harness_open_textpage();
void harness_release_textpage();
// The listening command: plays one bank entry or track through the real sound path; exit status.
int harness_audition(const HarnessOptions& opt);
long harness_frame();
int harness_autoplay();                 // 1 while the built-in player may act
void harness_startlevel(int level);     // the script command startlevel N
// The built-in player's click at virtual screen pixels: pressed now, seen by the next frame's
// input poll, let go after that frame.
void harness_click(int x, int y);
void harness_move(int x, int y);   // the pointer to virtual screen pixels
bool harness_click_pending();
const std::string& harness_usage();

// ---------------------------------------------------------------------------------------------
// The state registry. Names of integer and float globals, and tables with up to three indexes
// (`level_stars[2][5]`); floats are printed with three decimals and compared within 0.001.

void registry_int(const std::string& name, int* value);
void registry_float(const std::string& name, float* value);
// A table of ints: element [i][j][k] lives at base + i*stride0 + j*stride1 + k; dims give the
// count of each index (0 for unused ones).
void registry_table(const std::string& name, int* base, int dim0, int dim1 = 0, int dim2 = 0);
// A value computed on demand.
void registry_getter(const std::string& name, int (*get)());
// A per-player field: the name alone reads the current player's entry.
void registry_current(const std::string& name, std::array<int, 17>* per_slot);
bool registry_read(const std::string& expr, double& out, bool& is_float, std::string& error);
// Whether a script may name this (the name and its indexes exist).
bool registry_check(const std::string& expr, std::string& error);
bool registry_write(const std::string& expr, double value, std::string& error);
std::vector<std::string> registry_names();
void registry_add_frame_state();   // the frame's globals; called once at start
