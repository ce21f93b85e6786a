// The level catalogue: reading levels.lvl into the tables, the per-player reset before a fresh
// level, and the level compiler (its refusals, its round trip, and the campaign it builds).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "app/app.h"
#include "levelfile.h"
#include "game/level.h"
#include "levels/levels.h"
#include "profiles/profiles.h"
#include "test_util.h"

namespace {

using levelc::Catalogue;

// Copies the bytes one for one into a string and writes them as levels/levels.lvl under the given
// folder, so a test can hand the loader any byte sequence, including a damaged or padded one.
void write_catalogue(const TempDir& dir, const std::vector<std::uint8_t>& bytes) {
    write_bytes(dir / "levels/levels.lvl", std::string(bytes.begin(), bytes.end()));
}

// Loads a catalogue from a fresh data folder.
void load(const TempDir& dir, const Catalogue& cat) {
    // The file is written before the headless start and the read, so loadlevels always finds this
    // catalogue and never an older one.
    write_catalogue(dir, levelc::to_bytes(cat));
    start_headless(dir.str());
    loadlevels();
}

// Every level table flattened into two lists, card positions kept apart as floats so they are not
// truncated; the defaulted equality compares element by element, so one changed value anywhere
// makes two snapshots unequal.
struct TableSnapshot {
    std::vector<int> ints;
    std::vector<float> floats;
    bool operator==(const TableSnapshot&) const = default;
};

// Walks the tables in a fixed order, so two snapshots line up value for value only when every
// table holds the same values.
TableSnapshot snapshot() {
    TableSnapshot s;
    // A generic lambda that takes a one-level table of any element type and appends each value as
    // an int.
    auto add = [&](const auto& table) {
        for (const auto& v : table) s.ints.push_back(v);
    };
    for (auto* t : {&level_type, &level_typeindex, &level_tm_a, &level_tm_b, &level_tm_c, &level_tm_d}) add(*t);
    for (auto* t : {&level_m3_star3, &level_m3_star2, &level_star3, &level_star2, &level_m3_goal, &level_cardscovered,
                    &level_star1, &level_m3_limit})
        add(*t);
    // These tables are indexed by level and then by card slot, so each level's row is added on its
    // own.
    for (const auto& level : level_cardangle) add(level);
    for (const auto& level : level_cardkind) add(level);
    // The grids go three deep, level then column then row, and each column is the innermost
    // one-level table.
    for (auto* g : {&level_grid1, &level_grid2, &level_grid3})
        for (const auto& level : *g)
            for (const auto& column : level) add(column);
    for (auto* t : {&level_cardx, &level_cardy})
        for (const auto& level : *t)
            for (float v : level) s.floats.push_back(v);
    return s;
}

// Catalogue entry i is level i + 1. File codes 7 and 8 come back swapped, and only types 3, 7 and
// 8 get a running number within their type, counted from 1. Level 2 (file 7) is the first type 8
// and level 5 the second; level 4 (file 8) is the first type 7; levels 6 to 10 keep 0.
TEST(LevelCatalogue, TypesAreSwappedAndNumberedWithinTheirType) {
    TempDir dir;
    Catalogue cat;
    const int file_types[] = {3, 7, 3, 8, 7, 1, 2, 6, 4, 9};
    for (int i = 0; i < 10; ++i) cat.levels[i].type = file_types[i];
    load(dir, cat);
    const int types[] = {3, 8, 3, 7, 8, 1, 2, 6, 4, 9};
    const int index[] = {1, 1, 2, 1, 2, 0, 0, 0, 0, 0};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(level_type[i + 1], types[i]) << "level " << i + 1;
        EXPECT_EQ(level_typeindex[i + 1], index[i]) << "level " << i + 1;
    }
    // Level numbers outside the table, -1 and 500 here, give type 0 rather than reading out of
    // range.
    EXPECT_EQ(level_type_of(2), 8);
    EXPECT_EQ(level_type_of(-1), 0);
    EXPECT_EQ(level_type_of(500), 0);

    // Reading again starts the running numbers from 0 again: the tables stay the same.
    const auto first = snapshot();
    // A second read with no restart; if the running numbers carried on, level 3 would get index 4
    // and the snapshots would differ.
    loadlevels();
    EXPECT_EQ(snapshot(), first);
}

TEST(LevelCatalogue, FieldsLandInTheirTablesAndIgnoredIntegersAreIgnored) {
    TempDir dir;
    Catalogue cat;
    // The record sets values that differ from each other in every field, so a value landing in the
    // wrong table would show.
    auto& r = cat.levels[41];   // level 42
    r.type = 1;
    r.slots[0] = {120, 80, -15, 7};
    r.slots[51] = {300, 200, 90, 16};   // slot 52 is read like any other
    r.cells[0][0] = {-1, -1, -1, 0};
    r.cells[4][2] = {0, 2, 9, 0};        // column 5, row 3
    r.cells[19][14] = {101, -1, 3, 0};   // column 20, row 15: an order giver
    r.m3_star3 = 11, r.m3_star2 = 12, r.star3 = 13, r.star2 = 14, r.m3_goal = 15, r.cardscovered = 16, r.star1 = 17,
    r.m3_limit = 18, r.tm_a = 19, r.tm_b = 20, r.tm_c = 21, r.tm_d = 22;
    load(dir, cat);
    // The baseline for the noise check below, taken from a file whose ignored fields are all
    // default.
    const auto clean = snapshot();
    // Record slots are counted from 0 and the game's card tables from 1, so slot 0 lands in card 1
    // and slot 51 in card 52.
    EXPECT_EQ(level_cardx[42][1], 120.0f);
    EXPECT_EQ(level_cardy[42][1], 80.0f);
    EXPECT_EQ(level_cardangle[42][1], -15);
    EXPECT_EQ(level_cardkind[42][1], 7);
    EXPECT_EQ(level_cardx[42][52], 300.0f);
    EXPECT_EQ(level_cardkind[42][52], 16);
    // Cells are stored plus one in 1-based column and row: cells[4][2] = {0, 2, 9} becomes grid1
    // 1, grid2 3 and grid3 10 at [5][3], and 101 becomes 102.
    EXPECT_EQ(level_grid1[42][1][1], 0) << "a -1 in the file is stored as 0";
    EXPECT_EQ(level_grid1[42][5][3], 1);
    EXPECT_EQ(level_grid2[42][5][3], 3);
    EXPECT_EQ(level_grid3[42][5][3], 10);
    EXPECT_EQ(level_grid1[42][20][15], 102);
    EXPECT_EQ(level_grid3[42][20][15], 4);
    const int expected[] = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
    const int got[] = {level_m3_star3[42], level_m3_star2[42], level_star3[42],        level_star2[42],
                       level_m3_goal[42],  level_cardscovered[42], level_star1[42], level_m3_limit[42],
                       level_tm_a[42],     level_tm_b[42],     level_tm_c[42],         level_tm_d[42]};
    // The twelve trailing integers, in file order, each land in their own table.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(got[i], expected[i]) << "trailing value " << i;

    // The header, the fourth integer of every cell, the 10th and the last two trailing integers
    // mean nothing: filling them with noise changes no table. Bytes past the end are never read.
    cat.header = {-1, 123456, 7, -99};
    for (auto& level : cat.levels) {
        for (auto& column : level.cells)
            for (auto& cell : column) cell.unused = 0x5A5A5A5A;
        level.ignored1 = -7, level.ignored2 = 99, level.ignored3 = -99;
    }
    auto bytes = levelc::to_bytes(cat);
    // 4096 extra bytes after a full catalogue; an equal snapshot shows the loader reads a fixed
    // length and stops.
    bytes.insert(bytes.end(), 4096, 0xEE);
    write_catalogue(dir, bytes);
    loadlevels();
    EXPECT_EQ(snapshot(), clean);
}

// Checks the error names the file and the cause, and that the read is all or nothing.
TEST(LevelCatalogue, MissingOrShortFileStopsWithItsNameAndLeavesTheTables) {
    TempDir dir;
    Catalogue cat;
    cat.levels[0].type = 1;
    load(dir, cat);
    const auto before = snapshot();

    auto bytes = levelc::to_bytes(cat);
    // Every byte is set to a nonzero value, so a partial read would change the tables and the
    // snapshot would show it.
    for (auto& v : bytes) v = 0x11;   // a file full of other values, one byte short
    bytes.pop_back();
    write_catalogue(dir, bytes);
    try {
        loadlevels();
        FAIL() << "a short catalogue was read";
    } catch (const GameError& e) {
        EXPECT_NE(std::string(e.what()).find("levels.lvl"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("too short"), std::string::npos) << e.what();
    }
    // The tables still hold the good catalogue loaded first.
    EXPECT_EQ(snapshot(), before) << "a short file must not half-fill the tables";

    std::filesystem::remove(dir / "levels/levels.lvl");
    try {
        loadlevels();
        FAIL() << "a missing catalogue was read";
    } catch (const GameError& e) {
        EXPECT_NE(std::string(e.what()).find("levels.lvl"), std::string::npos) << e.what();
    }
}

// Swaps in counting fresh_level routines for the room and match-3 types; the counters are static
// because a lambda with no capture can reach only variables like these.
TEST(LevelCatalogue, FreshLevelClearsTheInterruptedOne) {
    start_headless();
    // Each game forgets its own part of an interrupted level.
    static int adventure_calls = 0, match3_calls = 0;
    adventure_calls = match3_calls = 0;   // the case may run more than once in a process
    // Copies of the registered routines, put back at the end so later tests get the real ones.
    const LevelTypeRoutines room_before = *level_type_routines(LEVEL_ROOM);
    const LevelTypeRoutines match3_before = *level_type_routines(LEVEL_MATCH3);
    LevelTypeRoutines room = room_before, match3 = match3_before;
    room.fresh_level = [] { ++adventure_calls; };
    match3.fresh_level = [] { ++match3_calls; };
    register_level_type(LEVEL_ROOM, room);
    register_level_type(LEVEL_MATCH3, match3);
    current_player = 3;
    const int P = 3, other = 4;
    // Both players get the same nonzero values, so a reset of the wrong player or of both shows up
    // on the other.
    for (int p : {P, other}) {
        savegame_active[p] = 1, level_time[p] = 500, best_streak[p] = 9, saved_level_gold[p] = 40;
        saved_level_points[p] = 70, tp_value[p] = 2, m3_delivered[p] = 3, m3_matches[p] = 4;
        level_flag_a[p] = 0, level_flag_b[p] = 5, level_flag_c[p] = 6, level_table_a[p][6] = 8;
        cardbar_star[p][1] = cardbar_star[p][3] = 45;
        card_fly[p][1] = card_fly[p][52] = 12;
        tp_grid_d[p][20][18] = 4;
        tp_row_h[p][20] = 5;
        player_gold[p] = 1234;
        level_reached[p] = 17;
    }
    levelresult = 2, solitaire_frame = 300, endphase_counter = 12;
    reset_player_data_for_new_level();
    // One reset calls each type's fresh_level routine once, whatever the current level's type.
    EXPECT_EQ(adventure_calls, 1);
    EXPECT_EQ(match3_calls, 1);
    const int cleared[] = {savegame_active[P], level_time[P],   best_streak[P],       saved_level_gold[P],
                           saved_level_points[P], tp_value[P],  m3_delivered[P],      m3_matches[P],
                           level_flag_b[P],    level_flag_c[P], level_table_a[P][6],  cardbar_star[P][1],
                           cardbar_star[P][3], card_fly[P][1],  card_fly[P][52],      tp_grid_d[P][20][18],
                           tp_row_h[P][20],    levelresult,     solitaire_frame,      endphase_counter};
    // Level state of the current player and the shared level globals all go back to 0.
    for (std::size_t i = 0; i < std::size(cleared); ++i) EXPECT_EQ(cleared[i], 0) << "value " << i;
    // This flag is reset to 1, not 0.
    EXPECT_EQ(level_flag_a[P], 1);
    EXPECT_EQ(player_gold[P], 1234) << "progress is not level state";
    EXPECT_EQ(level_reached[P], 17);
    EXPECT_EQ(savegame_active[other], 1) << "only the current player is reset";
    EXPECT_EQ(card_fly[other][52], 12);

    // Without a player only the level's own globals are cleared.
    current_player = -1;
    levelresult = 1;
    reset_player_data_for_new_level();
    EXPECT_EQ(levelresult, 0);
    register_level_type(LEVEL_ROOM, room_before);
    register_level_type(LEVEL_MATCH3, match3_before);
}

// ---------------------------------------------------------------------------------------------
// The compiler.

std::string solitaire(const std::string& cards, const std::string& extra = "") {
    return "type solitaire\nstar3 1\nstar2 3\nstar1 6\n" + extra + cards;
}

// Always emits the board line and 15 rows, each padded to 20 tokens with dots and joined by single
// spaces, so runs of spaces collapse; rows past the fifteenth are dropped and longer rows are kept
// whole.
std::string board(const std::vector<std::string>& rows) {
    std::string s = "board\n";
    for (int r = 0; r < 15; ++r) {
        std::string row = r < static_cast<int>(rows.size()) ? rows[r] : "";
        std::vector<std::string> tokens;
        std::istringstream in(row);
        for (std::string t; in >> t;) tokens.push_back(t);
        while (tokens.size() < 20) tokens.push_back(".");
        for (std::size_t i = 0; i < tokens.size(); ++i) s += (i ? " " : "") + tokens[i];
        s += "\n";
    }
    return s;
}

TEST(LevelCompiler, RefusesWhatItCannotPlaceWithFileLineAndReason) {
    std::string many;
    for (int i = 0; i < 52; ++i) many += "card " + std::to_string(100 + (i % 8) * 40) + " 100 0 normal\n";
    const std::string m3 = "type match3\nmoves 30\nmoves3 10\nmoves2 20\n";
    struct Case {
        const char* what;
        std::string source;
        int line;
        const char* reason;
    };
    const Case cases[] = {
        {"52 cards", solitaire(many), 56, "more than 51 cards"},
        {"a card off the right", solitaire("card 500 100 0 normal\n"), 5, "reaches off the table"},
        {"a corner below the table when turned", solitaire("card 200 270 45 normal\n"), 5, "reaches off the table"},
        {"a card on the top panel", solitaire("card 200 50 0 normal\n"), 5, "reaches off the table"},
        {"an empty slot", solitaire("card 0 100 0 normal\n"), 5, "above 0"},
        {"an unknown kind", solitaire("card 200 100 0 dragon\n"), 5, "unknown card kind 'dragon'"},
        {"star limits out of order", "type solitaire\nstar3 4\nstar2 3\nstar1 6\ncard 200 100 0 normal\n", 2,
         "star limits out of order"},
        {"more face down than cards", solitaire("card 200 100 0 normal\n", "covered 2\n"), 5, "covered 2"},
        {"an unknown token", m3 + board({"o o oX"}), 6, "unknown board token 'oX'"},
        {"a short row", m3 + "board\no o o\n", 6, "has 3 cells"},
        {"a board past column 19", m3 + board({". . . . . . . . . . . . . . . . . . . s"}), 6,
         "outside the screen at 1440 width"},
        {"a board on row 15", m3 + board({"", "", "", "", "", "", "", "", "", "", "", "", "", "", "s"}), 20,
         "outside the screen at 1440 width"},
        {"over 200 cells", m3 + board(std::vector<std::string>(14, "s s s s s s s s s s s s s s s s s s s")), 0,
         "at most 200"},
        {"move limits out of order", "type match3\nmoves 30\nmoves3 25\nmoves2 20\n" + board({"s s s"}), 3,
         "move limits out of order"},
        {"nothing to win", m3 + board({"o o o"}), 0, "something to win"},
        {"a giver without an order", m3 + "orders 1\n" + board({"G s s"}), 0, "has no 'order' line"},
        {"an order without a giver", m3 + board({"s s s"}) + "order 4 1 plain 2\n", 21, "has no G"},
        {"an unknown order kind", m3 + board({"G s"}) + "order 1 1 angry 2\n", 21, "unknown order kind"},
        {"too many item types", "type timemanagement\nzombies 5\nitem_types 7\nwish_min 1\nwish_max 3\n", 3,
         "item_types 7 is outside 1 .. 6"},
        {"no zombies", "type timemanagement\nzombies 0\nitem_types 3\nwish_min 1\nwish_max 3\n", 2, "outside 1 .. 50"},
        {"a wish too long", "type timemanagement\nzombies 5\nitem_types 3\nwish_min 1\nwish_max 6\n", 5,
         "outside 1 .. 5"},
        {"wishes out of order", "type timemanagement\nzombies 5\nitem_types 3\nwish_min 4\nwish_max 2\n", 4,
         "wish_min 4 is above wish_max 2"},
        {"a missing parameter", "type timemanagement\nzombies 5\nitem_types 3\nwish_min 1\n", 0, "needs 'wish_max'"},
        {"a story level", "type story\n", 1, "no play routine"},
        {"an unknown type", "type racing\n", 1, "unknown level type"},
        {"no type", "star1 3\n", 0, "no 'type'"},
        {"a statement twice", "type solitaire\ntype match3\n", 2, "given twice"},
        {"a misspelt statement", "type solitaire\nstars 3\n", 2, "unknown statement 'stars'"},
        {"a word for a number", "type solitaire\nstar1 many\n", 2, "not a whole number"},
        {"a solitaire without cards", "type solitaire\nstar1 3\n", 0, "needs cards"},
    };
    for (const Case& c : cases) {
        levelc::Record r;
        levelc::CompileError err;
        // Every case must fail, carry the given file name through and report the expected line and
        // reason text.
        EXPECT_FALSE(levelc::compile_source(c.source, "007.txt", true, r, nullptr, err)) << c.what;
        EXPECT_EQ(err.file, "007.txt") << c.what;
        EXPECT_EQ(err.line, c.line) << c.what << ": " << err.text();
        EXPECT_NE(err.reason.find(c.reason), std::string::npos) << c.what << ": " << err.text();
    }
}

// Comments are stripped from whole lines and line ends, and the title is trimmed to A Test.
TEST(LevelCompiler, WritesTheFileCodesAndTheBoardLayers) {
    const std::string src =
        "# a comment line\n"
        "title  A Test   # comments end lines too\n"
        "type hiddenobject\n";
    levelc::Record r;
    levelc::CompileError err;
    levelc::SourceInfo info;
    ASSERT_TRUE(levelc::compile_source(src, "x", true, r, &info, err)) << err.text();
    // The record holds file codes, which the loader swaps: hidden object is 7 here, tilepuzzle 8.
    EXPECT_EQ(r.type, 7) << "hidden object is 7 in the file";
    EXPECT_EQ(info.title, "A Test");
    ASSERT_TRUE(levelc::compile_source("type tilepuzzle\n", "x", true, r, nullptr, err)) << err.text();
    EXPECT_EQ(r.type, 8);

    const std::string m3 = "type match3\nmoves 30\nmoves3 10\nmoves2 20\norders 3\n" +
                           board({"G  o1 S# lw iA  c", "s3 o2 oD"}) + "order 1 1 timed 3\n";
    ASSERT_TRUE(levelc::compile_source(m3, "x", true, r, nullptr, err)) << err.text();
    // Takes a 1-based column and row, as the game tables use them.
    auto cell = [&](int col, int row) { return r.cells[col - 1][row - 1]; };
    // Cell codes are stored one less than the game's value, so each check adds one back.
    EXPECT_EQ(cell(1, 1).a + 1, 203) << "giver code as the game reads it";
    EXPECT_EQ(cell(2, 1).a + 1, 1);   // plain
    EXPECT_EQ(cell(2, 1).b + 1, 2);   // one chain
    EXPECT_EQ(cell(3, 1).a + 1, 5);   // double sand
    EXPECT_EQ(cell(3, 1).c + 1, 2);   // stone block
    EXPECT_EQ(cell(4, 1).a + 1, 4);   // lava
    EXPECT_EQ(cell(4, 1).c + 1, 4);   // wood
    EXPECT_EQ(cell(5, 1).a + 1, 3);   // oil
    EXPECT_EQ(cell(5, 1).c + 1, 10);  // collectible 1
    EXPECT_EQ(cell(6, 1).a + 1, 6);   // crust
    EXPECT_EQ(cell(1, 2).a + 1, 7);   // sand
    EXPECT_EQ(cell(1, 2).b + 1, 4);   // both chains
    EXPECT_EQ(cell(3, 2).c + 1, 13);  // collectible 4
    // An unfilled cell stays -1, which the loader turns into 0.
    EXPECT_EQ(cell(7, 1).a, -1);      // no cell: 0 in the game
    EXPECT_EQ(cell(7, 1).b, -1);
    EXPECT_EQ(r.m3_goal, 3);
}

TEST(LevelCompiler, DumpCompilesBackToTheSameBytes) {
    Catalogue cat;
    levelc::CompileError err;
    const std::string sources[] = {
        solitaire("card 100 100 -30 wild\ncard 130 110 15 ice\ncard 160 120 0 77\n", "covered 1\n"),
        "type match3\nmoves 30\nmoves3 10\nmoves2 20\norders 2\n" + board({"G o1 S# lw iA c", "s3 o2 oD"}) +
            "order 1 1 fourmatch 4\n",
        "type timemanagement\nzombies 12\nitem_types 4\nwish_min 2\nwish_max 4\n",
    };
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(levelc::compile_source(sources[i], "x", true, cat.levels[i], nullptr, err)) << err.text();
    // Levels 5 to 100 stay default records, and all of them still pass through the dump and
    // compile.
    cat.levels[3].type = 5;   // a raw code outside the campaign still round-trips
    const auto bytes = levelc::to_bytes(cat);
    // The catalogue size is fixed: it does not depend on the content.
    ASSERT_EQ(bytes.size(), 569616u);
    Catalogue back;
    for (int level = 1; level <= 100; ++level)
        ASSERT_TRUE(levelc::compile_source(levelc::dump_record(cat.levels[level - 1], level), "dump", false,
                                           back.levels[level - 1], nullptr, err))
            << "level " << level << ": " << err.text();
    EXPECT_EQ(levelc::to_bytes(back), bytes);
}

// ---------------------------------------------------------------------------------------------
// The campaign as the build compiled it.

class Campaign : public ::testing::Test {
protected:
    // Reads the catalogue the build produced; a failed ASSERT here ends SetUp, and gtest then
    // skips the test body.
    void SetUp() override {
        const std::string path = test_data_dir() + "/levels/levels.lvl";
        const std::string raw = read_bytes(path);
        bytes_.assign(raw.begin(), raw.end());
        std::string error;
        auto cat = levelc::from_bytes(bytes_, error);
        ASSERT_TRUE(cat) << path << ": " << error;
        cat_ = *cat;
    }
    std::vector<std::uint8_t> bytes_;
    Catalogue cat_;
};

// Here the dump is compiled with true, as level sources are in the refusal cases.
TEST_F(Campaign, IsOneWholeCatalogueThatDumpsAndCompilesBackByteForByte) {
    EXPECT_EQ(bytes_.size(), 569616u);
    Catalogue back;
    for (int level = 1; level <= 100; ++level) {
        levelc::CompileError err;
        ASSERT_TRUE(levelc::compile_source(levelc::dump_record(cat_.levels[level - 1], level), "dump", true,
                                           back.levels[level - 1], nullptr, err))
            << "level " << level << ": " << err.text();
    }
    EXPECT_TRUE(levelc::to_bytes(back) == bytes_);
}

TEST_F(Campaign, HasThePlayableTypesWhereTheStoryNeedsThem) {
    TempDir dir;
    load(dir, cat_);
    std::map<int, int> count;
    for (int level = 1; level <= 100; ++level) {
        const int t = level_type[level];
        // Types are checked after loading, so they are the game's codes with 7 and 8 already
        // swapped.
        EXPECT_TRUE(t == 1 || t == 2 || t == 3 || t == 6 || t == 7 || t == 8) << "level " << level << " type " << t;
        ++count[t];
        if (t == 2) {
            EXPECT_GE(level, 8) << "match-3 starts at level 8";
        }
    }
    for (int level = 1; level <= 5; ++level) EXPECT_EQ(level_type[level], 1) << "level " << level;
    EXPECT_EQ(level_type[8], 2);
    EXPECT_EQ(level_type[23], 2);
    EXPECT_EQ(count[3], 3);
    EXPECT_EQ(count[7], 3);
    EXPECT_EQ(count[8], 3);
    EXPECT_GE(count[6], 2);
    EXPECT_GT(count[1], 50) << "mostly solitaire";
}

// For every solitaire layout, every corner of every placed card must lie on the table at four
// screen widths.
TEST_F(Campaign, EveryLayoutFitsTheTableAtEveryWidth) {
    for (int level = 1; level <= 100; ++level) {
        const auto& r = cat_.levels[level - 1];
        if (levelc::game_type_code(r.type) != 1) continue;
        int cards = 0;
        for (const auto& s : r.slots) {
            // A slot with x at or below 0 holds no card, as the compiler demands positions above
            // 0.
            if (s.x <= 0) continue;
            ++cards;
            for (int w : {1440, 1728, 1800, 1920}) {
                // The table moves right by half the extra width plus 5, truncated: 1440 gives 5,
                // 1728 gives 149, 1800 gives 185 and 1920 gives 245, while the table's top and
                // bottom stay put.
                const double xoff = std::trunc((w - 1440) * 0.5 + 5);
                for (const auto& c : levelc::card_corners(s, w)) {
                    EXPECT_GE(c[0], levelc::kTableLeft - 5 + xoff) << "level " << level << " width " << w;
                    EXPECT_LE(c[0], levelc::kTableRight - 5 + xoff) << "level " << level << " width " << w;
                    EXPECT_GE(c[1], levelc::kTableTop) << "level " << level;
                    EXPECT_LE(c[1], levelc::kTableBottom) << "level " << level;
                }
            }
        }
        EXPECT_GT(cards, 0) << "level " << level;
        // The same card-count and star-order limits the compiler enforces on its sources.
        EXPECT_LE(cards, 51) << "level " << level;
        EXPECT_LE(r.star3, r.star2) << "level " << level;
        EXPECT_LE(r.star2, r.star1) << "level " << level;
    }
}

}  // namespace
