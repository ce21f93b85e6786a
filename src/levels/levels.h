// The level catalogue: what every campaign level is (its type, solitaire layout, match-3 board,
// star limits and time-management numbers), read from data\levels\levels.lvl into tables that
// every game reads by level number. Filled at start-up; nothing reads them before.
#pragma once

#include <array>

constexpr int kCampaignLevels = 100;

// Tables by level number (index 0 is never read), with room for more levels than the file fills.
extern std::array<int, 201> level_type;        // 1 solitaire, 2 match-3, 3 adventure room, 4 story,
                                               // 6 time management, 7 tile puzzle, 8 hidden object
extern std::array<int, 201> level_typeindex;   // running number within types 3, 7 and 8, from 1
extern std::array<std::array<float, 53>, 104> level_cardx, level_cardy;   // slot position, layout units
extern std::array<std::array<int, 53>, 104> level_cardangle, level_cardkind;
using LevelGrid = std::array<std::array<std::array<int, 16>, 21>, 151>;   // [level][column][row]
extern LevelGrid level_grid1, level_grid2, level_grid3;                   // file value + 1
extern std::array<int, 151> level_m3_star3, level_m3_star2, level_star3, level_star2, level_m3_goal,
    level_cardscovered, level_star1, level_m3_limit;
extern std::array<int, 201> level_tm_a, level_tm_b, level_tm_c, level_tm_d;

// The type of a level, 0 for a number outside the table.
int level_type_of(int level);

// Reads the whole catalogue; a second read gives the same tables. A missing or short file stops
// the game with a message that names it.
void loadlevels();

// The level result and the solitaire's running counters that a fresh level starts from.
extern int levelresult;            // 0 running, 1 won, 2 lost
extern int solitaire_frame;        // frames of the running solitaire level
extern int endphase_counter;       // frames of the solitaire's end phase

// Names the catalogue's tables for the test harness (level_type[8] and so on).
void levels_register_state();
