// Tile puzzles as a level type.
#pragma once

// Registers the level type with the level screen.
void tilepuzzle_register();
// Its state names for scripts.
void tilepuzzle_register_state();
