// The level screen: entering a level, the frame every level type runs in, and the common end of
// every level (the win and lose sequences, stars, rewards and the player's progress).
#pragma once

#include <array>
#include <string>

constexpr int STATE_LEVEL = 12;

// Shared level state.
extern int map_level_chosen;   // the level chosen on the map; becomes current_level at the start
extern int levelframe;         // frames since the level screen opened (not counted behind popups or paused)
extern int levelend;           // 0 while the level runs; then the frames of the win or lose sequence
extern int stars;              // stars earned, 0..3, set by the level type
extern int level_gold;         // gold earned in this level, paid after a win
extern float gold_multiplier;  // 1.0 unless the solitaire win sequence raises it
extern int retry_level;        // 1 when the screen is entered again by play-again / restart
extern int unlock_point, unlock_timer;   // the map's unlock animation for a newly opened level

// The level screen's input gate: play may take clicks (frame > 150, not paused, no popup, running).
bool level_input_open();

// ---------------------------------------------------------------------------------------------
// The level-type seam: what a level type brings to the level screen.
//
// How to add a level type
//   1. Give it a code in app/ids.h (LevelTypeCode) and a folder of its own, src/<game>/, with a
//      register.cpp whose `<game>_register()` fills a LevelTypeRoutines with what the game has and
//      calls register_level_type(code, routines). Every field may stay empty: a type without a
//      play routine shows its background and help and offers the skip question.
//   2. Add the one line `<game>_register();` to the start-up's list of registrations
//      (instmain in src/app/loop.cpp).
//   The level screen never names a game: whatever differs from one type to the next (music,
//   help, background, the win sequence and its panel, the built-in player's answers) is a field
//   here, and a game's own popups are registered by the game.

// What the in-game menu's help button does for a type.
enum class IngameHelp {
    Pages,      // opens the type's help popup at page 1 (nothing when it has none)
    None,       // no help button; the restart button moves to the middle
    TitleOff,   // hides the level title for this player and closes the menu
};

// Where the win panel shows the stars.
enum class WinStars {
    None,
    AfterLabel,   // right of the "Stars:" label of the second row
    Centred,      // alone in the middle of the panel
};

// The win panel's layout, in pixels from the screen's middle: the title in the panel's top band,
// the fields of the two result rows (their centres), the stars on the second row, and the row of
// buttons under the panel's bottom frame (the lose sign's buttons too).
constexpr int WIN_TITLE_ABOVE = 95;
constexpr int WIN_ROW1_BELOW = 20, WIN_ROW2_BELOW = 120;
constexpr int WIN_STARS_BELOW = WIN_ROW2_BELOW;
constexpr int END_BUTTONS_BELOW = 330;

// What the win panel's two result rows are drawn from.
struct WinRows {
    float row1_x = 0, row2_x = 0;   // the centres of the two rows as they slide in
    float row1_y = 0, row2_y = 0;   // where a row's text is drawn (style 8) to sit on its field
    int gold = 0;                   // the level's gold as it was when the win began
};

// Where a level's name is written as it starts: beside the play, never across it.
struct TitleSpot {
    float x = 0, y = 0;   // the text's anchor (its top edge)
    int align = 0;        // ALIGN_LEFT, ALIGN_CENTRE, ...
    int room = 0;         // the width it may take; a longer name is drawn smaller
};

struct LevelTypeRoutines {
    // The game's own routines, in the order the level screen calls them.
    void (*load)() = nullptr;      // its pictures, on entering the level screen
    void (*release)() = nullptr;   // ... and their release when another screen is entered
    void (*prepare)() = nullptr;   // a new (or resumed) level
    void (*each_frame)() = nullptr;   // every frame before play: questions the game asks at its start
    void (*play)() = nullptr;      // one frame of play
    bool play_through_end = false;   // play runs on through pauses and the end sequence
    void (*overlay)() = nullptr;   // bars and counters drawn over the play
    void (*after_effects)() = nullptr;   // drawn last (solitaire: the undo overlay)
    void (*clear_labels)() = nullptr;    // the floating labels of the level
    void (*save_interrupted)() = nullptr;   // store the running level in the profile when saving
    void (*fresh_level)() = nullptr;   // forget this game's part of an interrupted level of the player
    void (*end_frame)() = nullptr;     // every frame of the win or lose sequence
    void (*autoplay)() = nullptr;      // the built-in player's answers to the game's own questions

    // What the common level screen does for the type.
    const char* music = nullptr;     // looping track on entering; none leaves the music playing
    bool music_by_level = false;     // music + (level mod 3 + 1) + ".ogg": three tracks in turn
    bool load_background = true;     // the level's background picture is loaded ...
    bool draw_background = true;     // ... and drawn behind the play
    int help_popup = 0;              // the type's help pages (a popup number, 0 for none)
    int help_page_always = 0;        // the page every level of the type opens with (0: by level)
    IngameHelp ingame_help = IngameHelp::Pages;
    bool shop_before = false;        // the shop opens before its levels (from level 3)
    TitleSpot (*title_spot)() = nullptr;   // where the level's name shows (none: at the top, mid-screen)

    // The win sequence (frames of `levelend`).
    int win_skip_to = 0;     // it jumps ahead to this frame at once (350 the panel, 700 the buttons)
    int win_dim_from = 0;    // the level darkens from this frame on
    int win_stars = -1;      // stars every win earns (-1: the game counts them)
    void (*win_begins)() = nullptr;               // the first frame of a win
    void (*win_rows)(const WinRows&) = nullptr;   // the two result rows, on their fields
    WinStars win_stars_at = WinStars::None;
    bool three_stars_add_undo = false;            // three stars give an undo (up to five)
};
void register_level_type(int type, const LevelTypeRoutines& r);
const LevelTypeRoutines* level_type_routines(int type);
// Releases the pictures of every level type (the level screen's part of leaving it).
void release_level_types();

// Puts the level screen and its popups into the screen and popup tables.
void register_level_screen();
// The level screen's state names for scripts.
void level_register_state();

void startlevel(int level);
void instgame(int param);
void showgame();
std::string level_title(int level);   // the level's own name in the player's language
void drawleveltitle(const LevelTypeRoutines& r);
void makewin(int type);
void winreset();
void losereset();
void levelhelp();
void choosemusic();
void level_autoplay(int type);   // the built-in player on the level screen
// Clears the current player's interrupted level so that the next start deals afresh (each game
// forgets its own part through its fresh_level routine).
void reset_player_data_for_new_level();

// The menu button of a level type's top bar: opens the in-game menu while the level runs.
void level_menu_button();

// Gold with flying coins and floating numbers: mode 1 to the level's gold, mode 2 straight to
// the player's, mode 3 the sound only.
void givegold(int amount, float x, float y, int mode);
