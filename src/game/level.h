// The level screen: entering a level, the frame every level type runs in, and the common end of
// every level (the win and lose sequences, stars, rewards and the player's progress).
#pragma once

#include <array>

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

// What a level type brings to the level screen. Each game registers its own; a type without
// routines shows only the background and the common overlays.
struct LevelTypeRoutines {
    void (*load)() = nullptr;      // its pictures, on entering the level screen
    void (*release)() = nullptr;   // ... and their release when another screen's assets load
    void (*prepare)() = nullptr;   // a new (or resumed) level
    void (*play)() = nullptr;      // one frame of play
    void (*overlay)() = nullptr;   // bars and counters drawn over the play
    void (*after_effects)() = nullptr;   // drawn last (solitaire: the undo overlay)
    void (*clear_labels)() = nullptr;    // the floating labels of the level
    void (*save_interrupted)() = nullptr;   // store the running level in the profile when saving
};
void register_level_type(int type, const LevelTypeRoutines& r);
const LevelTypeRoutines* level_type_routines(int type);

// Puts the level screen and its popups into the screen and popup tables.
void register_level_screen();
// The level screen's state names for scripts.
void level_register_state();

void startlevel(int level);
void instgame(int param);
void showgame();
void makewin(int type);
void winreset();
void losereset();
void levelhelp();
void choosemusic();
void level_autoplay(int type);   // the test harness's built-in player on the level screen

// Gold with flying coins and floating numbers: mode 1 to the level's gold, mode 2 straight to
// the player's, mode 3 the sound only.
void givegold(int amount, float x, float y, int mode);
