// The application's top: start-up, the 50 Hz main loop and what it does once per frame (the input
// poll, focus handling, the pause overlay and the pointer). Only the start-up and the tests include
// this; the parts of the game include the shared frame state below it (app/state.h).
#pragma once

#include <string>

#include "app/state.h"

int root(int argc, char** argv);
// Start-up after the single-instance guard, up to but not including instmain: globals and
// timers, the user folder and settings, players, display and sound.
void startup_sequence();
void loadall();
// Registers every screen, popup and level type, loads the common pictures, opens the intro.
void instmain();
void readinput();
void doall();
void pauseoverlay();
void drawpointer();
