// Match-3 boards as a level type. The board itself is not built yet: its levels show their
// background and help, ask the move question, and offer the skip question.
#pragma once

// Registers the match-3 level type and its popups with the level screen.
void match3_register();
