// Hidden-things scenes as a level type.
#pragma once

// Registers the level type with the level screen.
void hiddenobject_register();
// Its state names for scripts.
void hiddenobject_register_state();
