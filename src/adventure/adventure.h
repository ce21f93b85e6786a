// Point-and-click rooms as a level type (the rooms themselves: room.h).
#pragma once

// Registers the level type with the level screen.
void adventure_register();
// The rooms' state names for scripts.
void adventure_register_state();
