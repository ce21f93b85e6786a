// The level catalogue as the level compiler sees it: the raw integers of levels.lvl, the text
// sources that describe them, and the conversions between the two.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace levelc {

constexpr int kLevels = 100;
constexpr int kSlots = 52;          // card slots in a record
constexpr int kMaxCards = 51;       // the game creates no 52nd card
constexpr int kColumns = 20;
constexpr int kRows = 15;
constexpr int kRecordInts = 1424;
constexpr int kHeaderInts = 4;
constexpr std::size_t kFileBytes = 4u * (kHeaderInts + static_cast<std::size_t>(kLevels) * kRecordInts);  // 569,616

// The header's four integers, which the game skips: a tag ("VLML" in the file's bytes), the
// format version, the number of levels and the integers per record.
constexpr std::int32_t kTag = 0x4C4D4C56;
constexpr std::int32_t kVersion = 1;

// Level type codes as the game holds them, and as the file stores them (hidden object and tile
// puzzle swapped).
enum LevelType : int {
    kNone = 0, kSolitaire = 1, kMatch3 = 2, kAdventure = 3, kStory = 4, kUnused = 5, kTimeManagement = 6,
    kTilePuzzle = 7, kHiddenObject = 8
};
int file_type_code(int game_type);   // 7 <-> 8, others unchanged
int game_type_code(int file_type);   // the same swap

struct Slot {
    std::int32_t x = 0, y = 0, angle = 0, kind = 0;
};
struct Cell {  // the file's values (the game adds 1 when it reads them)
    std::int32_t a = -1, b = -1, c = -1, unused = 0;
};

// One record exactly as stored, field by field.
struct Record {
    std::array<Slot, kSlots> slots{};
    std::array<std::array<Cell, kRows>, kColumns> cells{};  // [column 0..19][row 0..14]
    std::int32_t m3_star3 = 0, m3_star2 = 0, star3 = 0, star2 = 0, type = 0, m3_goal = 0, cardscovered = 0, star1 = 0,
                 m3_limit = 0, ignored1 = 0, tm_a = 0, tm_b = 0, tm_c = 0, tm_d = 0, ignored2 = 0, ignored3 = 0;
    bool operator==(const Record&) const;
};

struct Catalogue {
    std::array<std::int32_t, kHeaderInts> header{kTag, kVersion, kLevels, kRecordInts};
    std::array<Record, kLevels> levels{};
};

std::vector<std::uint8_t> to_bytes(const Catalogue& cat);
// Fails (returns nothing and sets `error`) when the bytes are fewer than a whole catalogue.
std::optional<Catalogue> from_bytes(const std::vector<std::uint8_t>& bytes, std::string& error);

// ---------------------------------------------------------------------------------------------
// Sources.

// The table area for cards, in screen pixels at 1440 width (the layout's own x is the screen x
// minus 5 there), and the small card's size.
constexpr int kTableLeft = 15, kTableRight = 1425, kTableTop = 110, kTableBottom = 850;
constexpr int kXoff1440 = 5;
constexpr int kCardW = 136, kCardH = 200;
constexpr double kUnit = 2.8;

// The source's own extras, not stored in the catalogue.
struct SourceInfo {
    std::string title;
    std::string teaches;
};

struct CompileError {
    std::string file;
    int line = 0;  // 0: the file as a whole
    std::string reason;
    std::string text() const;
};

// Parses one level source. `campaign` refuses the types that have no play routine (none, story,
// unused). Returns false with the first error.
bool compile_source(const std::string& text, const std::string& file_name, bool campaign, Record& out,
                    SourceInfo* info, CompileError& error);
// Reads assets/levels/001.txt .. 100.txt.
bool compile_folder(const std::filesystem::path& dir, Catalogue& out, std::array<SourceInfo, kLevels>* infos,
                    CompileError& error);

// The source text of a record; level is 1..100 (for the heading comment).
std::string dump_record(const Record& r, int level);

// Names.
const char* kind_name(int kind);       // nullptr for codes without a name
const char* type_name(int game_type);  // nullptr for codes without a name

// The pixel corners of a card slot's rectangle in screen pixels at the given screen width.
std::array<std::array<double, 2>, 4> card_corners(const Slot& s, int screen_w);
// Where a cell of the board lies (its centre) at the given screen width.
int board_offset(int screen_w);

}  // namespace levelc
