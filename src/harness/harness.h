// Test support, compiled into every build: the command line, scripted input and checks, and the
// registry that maps state names to the game's globals for `expect` and `print`.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/registry.h"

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
// The developer page that shows every effect kind and burst at once (`--effects-gallery`).
constexpr int STATE_EFFECTS_GALLERY = 91;
void open_effects_gallery();
void release_effects_gallery();
// The listening command: plays one bank entry or track through the real sound path; exit status.
int harness_audition(const HarnessOptions& opt);
long harness_frame();
void harness_startlevel(int level);     // the script command startlevel N
const std::string& harness_usage();

// Every part's state names, registered once at start (before a script is checked).
void registry_add_frame_state();   // the frame's globals; called once at start
