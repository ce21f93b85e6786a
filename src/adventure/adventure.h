// Point-and-click rooms as a level type. The rooms are not built yet: their levels show their
// help and offer the skip question.
#pragma once

// Registers the level type with the level screen.
void adventure_register();
