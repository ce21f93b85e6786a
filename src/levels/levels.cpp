/*
 * Reads the binary level catalogue into the global tables that levels.h declares, and names those
 * tables to the test harness. loadlevels pulls the entire file into one buffer before writing any
 * table, then walks it with a little-endian cursor, one fixed-size record per campaign level in
 * file order. While walking, it swaps the file's type codes 7 and 8 and numbers the levels within
 * types 3, 7 and 8. A second load overwrites every table in place with the same values.
 */
#include "levels/levels.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "app/state.h"
#include "app/registry.h"
#include "platform/platform.h"
#include "profiles/profiles.h"

std::array<int, 201> level_type{}, level_typeindex{};
std::array<std::array<float, 53>, 104> level_cardx{}, level_cardy{};
std::array<std::array<int, 53>, 104> level_cardangle{}, level_cardkind{};
LevelGrid level_grid1{}, level_grid2{}, level_grid3{};
std::array<int, 151> level_m3_star3{}, level_m3_star2{}, level_star3{}, level_star2{}, level_m3_goal{},
    level_cardscovered{}, level_star1{}, level_m3_limit{};
std::array<int, 201> level_tm_a{}, level_tm_b{}, level_tm_c{}, level_tm_d{};

int levelresult = 0;
int solitaire_frame = 0;
int endphase_counter = 0;

namespace {

constexpr const char* kLevelFile = "data\\levels\\levels.lvl";
// Ints per level record: 52 card slots of 4 values (208), 20 x 15 grid cells of 4 values (1200)
// and 16 trailing values, 1424 in all.
constexpr int kRecordInts = 1424;
// Four header ints plus 100 records of 1424 gives 142404 ints, so the buffer below is 569616
// bytes; anything after that in the file is never read.
constexpr std::size_t kFileInts = 4 + static_cast<std::size_t>(kCampaignLevels) * kRecordInts;

// Builds a signed 32-bit value from four bytes, lowest first, so the result does not depend on the
// host's byte order.
std::int32_t little_endian(const unsigned char* p) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                     static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
}

}  // namespace

// Levels 0 to 200 read the table, and index 0 holds 0 because it is never written; any other
// number gives 0 instead of reading outside the array.
int level_type_of(int level) { return level >= 0 && level <= 200 ? level_type[level] : 0; }

void loadlevels() {
    // The whole file is read first: a missing or short catalogue must never leave half-filled
    // tables behind, so the game stops with the file's name instead.
    Stream f = ReadFile(kLevelFile);
    if (!f) RuntimeError(std::string("The level catalogue ") + kLevelFile + " is missing; the game cannot start without it.");
    std::vector<unsigned char> bytes(kFileInts * 4);
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), f.file());
    CloseFile(f);
    // fread returns fewer bytes than asked when the file is shorter, and the game stops here,
    // before any table is touched.
    if (got < bytes.size())
        RuntimeError(std::string("The level catalogue ") + kLevelFile + " is too short (" + std::to_string(got) +
                     " bytes of " + std::to_string(bytes.size()) + "); the game cannot start without it.");

    // The cursor advances 4 bytes per call to next(), so each read below must match the record
    // layout exactly; one extra or missing call shifts every later value.
    const unsigned char* p = bytes.data() + 4 * 4;   // the header's four integers are skipped
    auto next = [&p] {
        const std::int32_t v = little_endian(p);
        p += 4;
        return v;
    };
    // Local counters reset on each call, which is what keeps a second load's type indexes equal to
    // the first's.
    int rooms = 0, scenes = 0, puzzles = 0;   // running numbers by type, from 0 on every read
    for (int L = 1; L <= kCampaignLevels; ++L) {
        for (int s = 1; s <= 52; ++s) {
            level_cardx[L][s] = static_cast<float>(next());
            level_cardy[L][s] = static_cast<float>(next());
            level_cardangle[L][s] = next();
            level_cardkind[L][s] = next();
        }
        for (int c = 1; c <= 20; ++c)
            for (int r = 1; r <= 15; ++r) {
                // Every grid value is stored one above the file's: a file 0 becomes 1 and a file
                // -1 becomes 0.
                level_grid1[L][c][r] = next() + 1;
                level_grid2[L][c][r] = next() + 1;
                level_grid3[L][c][r] = next() + 1;
                next();   // not used
            }
        level_m3_star3[L] = next();
        level_m3_star2[L] = next();
        level_star3[L] = next();
        level_star2[L] = next();
        int type = next();
        level_m3_goal[L] = next();
        level_cardscovered[L] = next();
        level_star1[L] = next();
        level_m3_limit[L] = next();
        next();   // not used
        level_tm_a[L] = next();
        level_tm_b[L] = next();
        level_tm_c[L] = next();
        level_tm_d[L] = next();
        next();
        next();
        // The file keeps hidden object as 7 and tile puzzle as 8.
        if (type == 7) type = 8;
        else if (type == 8) type = 7;
        level_type[L] = type;
        // With levels 3, 5 and 9 of type 3, they get the indexes 1, 2 and 3 in that order. Levels
        // of other types are not written and keep their previous value, 0 from the
        // zero-initialised table.
        if (type == 3) level_typeindex[L] = ++rooms;
        else if (type == 8) level_typeindex[L] = ++scenes;
        else if (type == 7) level_typeindex[L] = ++puzzles;
    }
}

// Each table is named with its full declared extents, including index 0 and the spare rows, so the
// harness indexes it exactly as the array is declared (level, column, row for the grids).
void levels_register_state() {
    registry_table("level_type", level_type.data(), 201);
    registry_table("level_typeindex", level_typeindex.data(), 201);
    registry_table("level_cardangle", &level_cardangle[0][0], 104, 53);
    registry_table("level_cardkind", &level_cardkind[0][0], 104, 53);
    registry_table("level_grid1", &level_grid1[0][0][0], 151, 21, 16);
    registry_table("level_grid2", &level_grid2[0][0][0], 151, 21, 16);
    registry_table("level_grid3", &level_grid3[0][0][0], 151, 21, 16);
    registry_table("level_star1", level_star1.data(), 151);
    registry_table("level_star2", level_star2.data(), 151);
    registry_table("level_star3", level_star3.data(), 151);
    registry_table("level_cardscovered", level_cardscovered.data(), 151);
    registry_table("level_m3_limit", level_m3_limit.data(), 151);
    registry_table("level_m3_star2", level_m3_star2.data(), 151);
    registry_table("level_m3_star3", level_m3_star3.data(), 151);
    registry_table("level_m3_goal", level_m3_goal.data(), 151);
    registry_table("level_tm_a", level_tm_a.data(), 201);
    registry_table("level_tm_b", level_tm_b.data(), 201);
    registry_table("level_tm_c", level_tm_c.data(), 201);
    registry_table("level_tm_d", level_tm_d.data(), 201);
    registry_int("levelresult", &levelresult);
}
