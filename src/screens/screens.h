// The front-end screens: intro and loading, main menu, backgrounds and picture routines, outro.
#pragma once

#include "platform/platform.h"

extern Image logo_image;   // the game's logo, 40 frames of 630 x 220

// Start-up loading of the common pictures, fonts and texts (once, from instmain).
void loadmaingraphics();
