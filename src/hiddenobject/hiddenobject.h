// Hidden-object scenes as a level type. The scenes are not built yet: their levels show their help
// and offer the skip question.
#pragma once

// Registers the level type with the level screen.
void hiddenobject_register();
