// Time management as a level type. The board is not built yet: its levels show their background
// and help and offer the skip question.
#pragma once

// Registers the level type with the level screen.
void timemanagement_register();
