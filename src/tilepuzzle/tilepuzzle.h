// Tile puzzles as a level type. The puzzle is not built yet: its levels show their help and offer
// the skip question.
#pragma once

// Registers the level type with the level screen.
void tilepuzzle_register();
