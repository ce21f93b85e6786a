// The script command `startlevel N`: the way the map starts a level, for the current player (a
// player "Tester" is made first when there is none).
#include "app/app.h"
#include "game/level.h"
#include "harness/harness.h"
#include "levels/levels.h"
#include "profiles/profiles.h"

void harness_startlevel(int level) {
    bool named = current_player >= 1 && current_player <= 15 && !player_name[current_player].empty();
    if (!named) {
        int slot = 0;
        for (int p = 1; p <= 12 && slot == 0; ++p)
            if (player_name[p].empty()) slot = p;
        if (slot == 0) slot = 1;
        resetplayer(slot);
        player_name[slot] = "Tester";
        player_id[slot] = Rand(0, 100000);
        current_player = slot;
        saveplayer(slot);
        savesettings(0);
        Print("harness: made the player Tester in slot " + std::to_string(slot));
    }
    const int P = current_player;
    // A level beyond the frontier is opened as if the map had got there.
    if (level_reached[P] < level && level <= kCampaignLevels) {
        level_reached[P] = level;
        level_done[P][level] = 1;
    }
    if (savegame_active[P] > 0 && level != level_selected[P]) reset_player_data_for_new_level();
    level_selected[P] = level;
    startlevel(level);
}
