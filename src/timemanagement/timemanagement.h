// The zombie feast (time management) as a level type.
#pragma once

// Registers the level type with the level screen and its flights with the effects.
void timemanagement_register();
// Its state names for scripts.
void timemanagement_register_state();
