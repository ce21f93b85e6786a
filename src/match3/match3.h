// Match-3 boards as a level type: swap neighbouring pieces into lines of three or more, wear away
// sand, lava, oil, crust, blocks and chains, bring the collectibles down, and set off the bombs
// that big matches leave behind.
#pragma once

// Registers the match-3 level type, its popups and its effect hooks with the level screen.
void match3_register();
// The board's state names for scripts (cells, items, selection, swap, timers, targets, moves).
void match3_register_state();
// The built-in player on a match-3 level: the move question, then moves through the pointer.
void match3_autoplay();
