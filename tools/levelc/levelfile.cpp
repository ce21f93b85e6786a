/*
 * Compiles text level sources into fixed-size binary records, and converts a whole catalogue to
 * and from bytes. A line-by-line Parser fills the caller's Record in place. Keyed statements set
 * fields once each, and card lines append layout slots checked against the table edges. A "board"
 * statement sends the next kRows lines to grid-row parsing, and order lines wait for finish() to
 * pair them with G tokens and run cross-field and campaign checks. to_bytes and from_bytes share
 * one field order (header, slots, cells, then a 16-value tail), and dump_record writes a record
 * back in source syntax.
 */
#include "levelfile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace levelc {

namespace {

// The index is the card kind code. Slot 0 is nullptr, so kind 0 has no name: card() searches from
// 1, and kind_name returns nullptr for it.
constexpr std::array<const char*, 17> kKindNames = {
    nullptr, "normal", "wild", "zombieslap", "shotgun", "zombieblaster", "joker", "ice", "antiice", "clouds",
    "anticlouds", "stone", "stone12", "doublestone", "stonecutter", "gold50", "gold100"};

// The index is the game's type code. The value stored in a record is this code passed through
// file_type_code, which swaps 7 and 8.
constexpr std::array<const char*, 9> kTypeNames = {"none",           "solitaire",  "match3",      "adventure", "story",
                                                   "unused",         "timemanagement", "tilepuzzle", "hiddenobject"};

// Board cell characters and the file value of layer 1 they stand for.
struct CellChar {
    char ch;
    std::int32_t a;
};
// dump_record also uses this table in reverse, mapping cell.a back to its character.
constexpr std::array<CellChar, 6> kCellChars = {
    {{'o', 0}, {'i', 2}, {'l', 3}, {'S', 4}, {'c', 5}, {'s', 6}}};

// An all-blank string gives an empty result. Otherwise b and e are inclusive ends, so "  ab "
// gives b=2, e=3 and substr(2, 2) = "ab".
std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// Stream extraction splits on any run of whitespace, so an empty or blank string yields no words.
std::vector<std::string> words(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// A whole decimal integer, with an optional sign, that fits 32 bits.
bool parse_int(const std::string& w, std::int32_t& v) {
    // A lone sign is rejected, and at most 10 digits are read, so n stays far inside long long
    // before the 32-bit check. "2147483648" gets through the digit cap but fails the range test,
    // while "-2147483648" is accepted.
    if (w.empty()) return false;
    std::size_t i = (w[0] == '-' || w[0] == '+') ? 1 : 0;
    if (i == w.size() || w.size() - i > 10) return false;
    long long n = 0;
    for (; i < w.size(); ++i) {
        if (w[i] < '0' || w[i] > '9') return false;
        n = n * 10 + (w[i] - '0');
    }
    if (w[0] == '-') n = -n;
    if (n < INT32_MIN || n > INT32_MAX) return false;
    v = static_cast<std::int32_t>(n);
    return true;
}

// Scales by 2.8 with integer division, which truncates toward zero: 100 gives 280, 7 gives 19 and
// -5 gives -14. Widening to long long keeps unit * 28 from overflowing for large inputs.
int to_pixels(std::int32_t unit) { return static_cast<int>(static_cast<long long>(unit) * 28 / 10); }

// One Parser handles one source. It writes straight into the caller's Record and CompileError
// through references, and run() is its only entry point.
class Parser {
public:
    Parser(const std::string& file, bool campaign, Record& r, SourceInfo* info, CompileError& err)
        : file_(file), campaign_(campaign), r_(r), info_(info), err_(err) {}

    // Clears the record first, so nothing from an earlier compile survives. The whole text is
    // split into lines first so that the end-of-input check can report the last line number.
    bool run(const std::string& text) {
        r_ = Record{};
        std::istringstream in(text);
        std::vector<std::string> lines;
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            line_ = static_cast<int>(i) + 1;
            std::string raw = lines[i];
            // With no '#', find returns npos and substr(0, npos) keeps the whole line.
            const auto hash = raw.find('#');
            // A '#' is a comment unless it is a stone mark inside a board row.
            const std::string content = trim(in_board_ > 0 ? raw : raw.substr(0, hash));
            if (in_board_ > 0) {
                if (!board_row(strip_board_comment(raw))) return false;
                continue;
            }
            if (content.empty()) continue;
            if (!statement(content)) return false;
        }
        // The text ended before all board rows were read. kRows - in_board_ is the number of rows
        // that did arrive, and the error points at the last line.
        if (in_board_ > 0) {
            line_ = static_cast<int>(lines.size());
            return fail("the board has " + std::to_string(kRows - in_board_) + " of its 15 rows");
        }
        line_ = 0;
        return finish();
    }

private:
    // Always returns false so callers can write "return fail(...)". Parsing stops at the first
    // failure, so only that error is kept.
    bool fail(const std::string& reason) {
        err_ = CompileError{file_, line_, reason};
        return false;
    }

    // Board rows may carry a comment after "  # " or "#" that follows the 20 tokens: the comment
    // starts at a '#' that is not right after a cell character.
    static std::string strip_board_comment(const std::string& raw) {
        std::string out;
        for (std::size_t i = 0; i < raw.size(); ++i) {
            // A '#' right after a cell character is a mark and stays. One at the line start or
            // after a blank starts a comment. For example, in "o# s  # end", "o#" is kept and "#
            // end" is cut.
            if (raw[i] == '#' && (i == 0 || raw[i - 1] == ' ' || raw[i - 1] == '\t')) break;
            out += raw[i];
        }
        return out;
    }

    // seen_ also lets finish() test whether a statement was given at all, separately from its
    // value.
    bool once(const std::string& key) {
        if (!seen_.insert(key).second) return fail("'" + key + "' is given twice");
        return true;
    }

    // Both bounds are inclusive. On success v holds the value. On failure v may hold the
    // out-of-range number, but the parse stops anyway.
    bool number(const std::vector<std::string>& w, std::size_t i, const std::string& what, std::int32_t lo,
                std::int32_t hi, std::int32_t& v) {
        if (i >= w.size()) return fail(what + " is missing");
        if (!parse_int(w[i], v)) return fail(what + " '" + w[i] + "' is not a whole number");
        if (v < lo || v > hi)
            return fail(what + " " + std::to_string(v) + " is outside " + std::to_string(lo) + " .. " +
                        std::to_string(hi));
        return true;
    }

    // n counts the keyword as well. For example, a "card" line with two values checked by exact(w,
    // 5) gives "'card' takes 4 values, not 2".
    bool exact(const std::vector<std::string>& w, std::size_t n) {
        if (w.size() != n)
            return fail("'" + w[0] + "' takes " + std::to_string(n - 1) + " value" + (n == 2 ? "" : "s") + ", not " +
                        std::to_string(w.size() - 1));
        return true;
    }

    bool statement(const std::string& content) {
        const auto w = words(content);
        // content is trimmed and non-empty, so w has at least one word.
        const std::string& key = w[0];
        // Returns the text after the keyword with inner spaces kept, so a title can hold several
        // words.
        auto rest = [&] { return trim(content.substr(key.size())); };
        if (key == "title" || key == "teaches") {
            if (!once(key)) return false;
            // Without info_, title and teaches are only checked for duplicates. An empty value is
            // accepted.
            if (info_) (key == "title" ? info_->title : info_->teaches) = rest();
            return true;
        }
        if (key == "type") {
            if (!once(key) || !exact(w, 2)) return false;
            int code = -1;
            for (int t = 0; t < static_cast<int>(kTypeNames.size()); ++t)
                if (w[1] == kTypeNames[t]) code = t;
            std::int32_t n = 0;
            if (code < 0) {
                // A raw number is allowed only outside campaign mode. It is stored unchanged as
                // the file code, and type_ keeps the matching game code for later checks.
                if (campaign_ || !parse_int(w[1], n)) return fail("unknown level type '" + w[1] + "'");
                r_.type = n;  // a raw file code, written as it stands
                type_ = game_type_code(n);
                return true;
            }
            if (campaign_ && (code == kNone || code == kStory || code == kUnused))
                return fail("a campaign level cannot be of type '" + w[1] + "': the game has no play routine for it");
            type_ = code;
            // code is the game code (the kTypeNames index). The record stores the file form, so
            // "tilepuzzle" (7) is written as 8.
            r_.type = file_type_code(code);
            return true;
        }
        if (key == "card") return card(w);
        if (key == "board") {
            if (!once(key) || !exact(w, 1)) return false;
            // in_board_ counts the rows still to come. run() routes lines to board_row until it
            // reaches zero.
            in_board_ = kRows;
            return true;
        }
        if (key == "order") return order(w);
        // Each numeric statement is one table entry giving its destination in r_ and its inclusive
        // range, so all of them share the once/exact/number checks.
        struct Field {
            const char* name;
            std::int32_t* dest;
            std::int32_t lo, hi;
        };
        const Field fields[] = {
            {"covered", &r_.cardscovered, 0, kMaxCards}, {"star3", &r_.star3, 0, kMaxCards},
            {"star2", &r_.star2, 0, kMaxCards},          {"star1", &r_.star1, 0, kMaxCards},
            {"moves", &r_.m3_limit, 1, 999},             {"moves3", &r_.m3_star3, 1, 999},
            {"moves2", &r_.m3_star2, 1, 999},            {"orders", &r_.m3_goal, 0, 999},
            {"zombies", &r_.tm_a, 1, 50},                {"item_types", &r_.tm_b, 1, 6},
            {"wish_min", &r_.tm_c, 1, 5},                {"wish_max", &r_.tm_d, 1, 5},
        };
        for (const Field& f : fields) {
            if (key != f.name) continue;
            if (!once(key) || !exact(w, 2)) return false;
            if (!number(w, 1, key, f.lo, f.hi, *f.dest)) return false;
            // The line is kept so finish() can point cross-field errors at the statement that
            // caused them.
            lines_[key] = line_;
            return true;
        }
        return fail("unknown statement '" + key + "'");
    }

    bool card(const std::vector<std::string>& w) {
        if (!exact(w, 5)) return false;
        // cards_ is also the index of the next free slot, so slots fill in the order the card
        // lines appear.
        if (cards_ == kMaxCards) return fail("more than 51 cards (the game creates no 52nd)");
        Slot s;
        if (!number(w, 1, "x", -100000, 100000, s.x) || !number(w, 2, "y", -100000, 100000, s.y) ||
            !number(w, 3, "angle", -3600, 3600, s.angle))
            return false;
        s.kind = -1;
        for (int k = 1; k < static_cast<int>(kKindNames.size()); ++k)
            if (w[4] == kKindNames[k]) s.kind = k;
        // When no name matches, any whole number in the 32-bit range is taken as the kind code.
        if (s.kind < 0 && !parse_int(w[4], s.kind)) return fail("unknown card kind '" + w[4] + "'");
        if (s.x <= 0) return fail("x " + std::to_string(s.x) + " would leave the slot empty (x must be above 0)");
        // The corners are computed at 1440 pixels width, and every corner must lie within the
        // table rectangle, edges included.
        for (const auto& c : card_corners(s, 1440)) {
            if (c[0] < kTableLeft || c[0] > kTableRight || c[1] < kTableTop || c[1] > kTableBottom) {
                std::ostringstream m;
                m << "the card at " << s.x << " " << s.y << " (pixels " << to_pixels(s.x) << ", " << to_pixels(s.y)
                  << ") turned " << s.angle << " degrees reaches off the table (a corner at " << std::lround(c[0])
                  << ", " << std::lround(c[1]) << "; the table is " << kTableLeft << ".." << kTableRight << " x "
                  << kTableTop << ".." << kTableBottom << " at 1440 pixels)";
                return fail(m.str());
            }
        }
        r_.slots[cards_++] = s;
        return true;
    }

    bool order(const std::vector<std::string>& w) {
        // w includes the keyword, so 4 words is the raw-code form and 5 is the kind-and-pieces
        // form.
        if (w.size() != 4 && w.size() != 5) return fail("'order' takes column, row and a code, or column, row, kind and pieces");
        std::int32_t col = 0, row = 0, code = 0;
        if (!number(w, 1, "column", 1, kColumns, col) || !number(w, 2, "row", 1, kRows, row)) return false;
        if (w.size() == 4) {
            if (!number(w, 3, "order code", 100, 1000000, code)) return false;
        } else {
            int base = 0;
            if (w[3] == "plain") base = 100;
            else if (w[3] == "timed") base = 200;
            else if (w[3] == "fourmatch") base = 300;
            else return fail("unknown order kind '" + w[3] + "' (plain, timed or fourmatch)");
            std::int32_t n = 0;
            if (!number(w, 4, "pieces", 1, 18, n)) return false;
            // For example, "order 3 4 timed 5" stores code 205.
            code = base + n;
        }
        const auto key = std::make_pair(col, row);
        // Orders are keyed by (column, row), and each keeps its source line so finish() can report
        // a missing G there.
        if (!orders_.emplace(key, std::make_pair(code, line_)).second)
            return fail("a second order at column " + std::to_string(col) + ", row " + std::to_string(row));
        return true;
    }

    bool board_row(const std::string& raw) {
        // The first board line arrives with in_board_ == kRows, which gives row 1. Rows then count
        // up as in_board_ falls.
        const int row = kRows - in_board_ + 1;
        const auto t = words(raw);
        if (t.size() != static_cast<std::size_t>(kColumns))
            return fail("board row " + std::to_string(row) + " has " + std::to_string(t.size()) +
                        " cells; every row has 20");
        for (int col = 1; col <= kColumns; ++col) {
            const std::string& tok = t[col - 1];
            // Cells are indexed [column][row], both from 0.
            Cell& cell = r_.cells[col - 1][row - 1];
            const char first = tok[0];
            auto bad = [&](const std::string& why) {
                return fail("unknown board token '" + tok + "' at column " + std::to_string(col) + ", row " +
                            std::to_string(row) + ": " + why);
            };
            bool is_cell = false;
            // '.' and 'G' leave cell.a unchanged. Each G position is recorded, and finish() later
            // writes the order code into that cell.
            if (first == '.' || first == 'G') {
                if (tok.size() > 1) return bad("a place without a cell carries no marks");
                if (first == 'G') givers_.emplace_back(col, row);
            } else {
                const auto it = std::find_if(kCellChars.begin(), kCellChars.end(),
                                             [&](const CellChar& c) { return c.ch == first; });
                if (it == kCellChars.end()) return bad("a cell is one of . o s S c l i G");
                cell.a = it->a;
                is_cell = true;
            }
            // Since '.' and 'G' tokens longer than one character are rejected above, only cell
            // characters reach here with a mark.
            if (tok.size() > 2) return bad("a cell carries at most one mark");
            if (tok.size() == 2) {
                const char m = tok[1];
                // Digit marks go to cell.b and the others to cell.c. For example, "sB" gives a=6
                // and c=10.
                if (m >= '1' && m <= '3') cell.b = m - '0';
                else if (m == '#') cell.c = 1;
                else if (m == 'w') cell.c = 3;
                else if (m >= 'A' && m <= 'D') cell.c = 9 + (m - 'A');
                else return bad("marks are 1 2 3 # w A B C D");
            }
            if (is_cell || first == 'G') {
                // Cells and order givers may not use the last column or row, since only columns
                // 1..19 and rows 1..14 are on screen.
                if (col > 19 || row > 14)
                    return fail("the board reaches outside the screen at 1440 width (" + std::string(is_cell ? "a cell" : "an order giver") +
                                " at column " + std::to_string(col) + ", row " + std::to_string(row) +
                                "; columns 1..19 and rows 1..14 are on screen)");
            }
            if (is_cell) ++board_cells_;
            // Target cells give a match-3 level a way to win, and finish() counts them for its
            // campaign checks.
            if (is_cell && (first == 'S' || first == 's' || first == 'l' || first == 'i')) ++targets_;
        }
        // board_given_ becomes true only once every row has been read.
        if (--in_board_ == 0) board_given_ = true;
        return true;
    }

    bool finish() {
        if (seen_.count("type") == 0) return fail("the level has no 'type'");
        if (board_cells_ > 200) return fail("the board has " + std::to_string(board_cells_) + " cells; it holds at most 200");
        // Each order must sit on a G. Its code is stored as cell.a = code - 1, so plain 5 (105)
        // becomes 104. dump_record treats a >= 99 as a giver and adds the 1 back.
        for (const auto& [pos, v] : orders_) {
            if (std::find(givers_.begin(), givers_.end(), pos) == givers_.end()) {
                line_ = v.second;
                return fail("the order at column " + std::to_string(pos.first) + ", row " + std::to_string(pos.second) +
                            " has no G on the board");
            }
            r_.cells[pos.first - 1][pos.second - 1].a = v.first - 1;
        }
        // The reverse check: every G needs an order line.
        for (const auto& pos : givers_)
            if (!orders_.count(pos))
                return fail("the G at column " + std::to_string(pos.first) + ", row " + std::to_string(pos.second) +
                            " has no 'order' line");
        // Moves the error line to where the named statement was written, or to 0 if it was never
        // given.
        auto at = [&](const char* key) {
            line_ = lines_.count(key) ? lines_[key] : 0;
        };
        if (r_.star3 > r_.star2 || r_.star2 > r_.star1) {
            at("star3");
            return fail("star limits out of order: star3 " + std::to_string(r_.star3) + ", star2 " +
                        std::to_string(r_.star2) + ", star1 " + std::to_string(r_.star1) +
                        " (cards left for three stars <= for two <= for one)");
        }
        // moves3 is compared with moves2 only when moves2 was given, and both are compared with
        // the limit only when the limit is positive.
        if ((seen_.count("moves2") && r_.m3_star3 > r_.m3_star2) || (r_.m3_limit > 0 && r_.m3_star2 > r_.m3_limit) ||
            (r_.m3_limit > 0 && r_.m3_star3 > r_.m3_limit)) {
            at("moves3");
            return fail("move limits out of order: moves3 " + std::to_string(r_.m3_star3) + ", moves2 " +
                        std::to_string(r_.m3_star2) + ", moves " + std::to_string(r_.m3_limit));
        }
        if (seen_.count("wish_min") && seen_.count("wish_max") && r_.tm_c > r_.tm_d) {
            at("wish_min");
            return fail("wish_min " + std::to_string(r_.tm_c) + " is above wish_max " + std::to_string(r_.tm_d));
        }
        // covered cannot exceed the number of card lines that were accepted.
        if (r_.cardscovered > cards_) {
            at("covered");
            return fail("covered " + std::to_string(r_.cardscovered) + " but the layout has " + std::to_string(cards_) +
                        " cards");
        }
        // Outside campaign mode the per-type requirements below are skipped.
        if (!campaign_) return true;
        line_ = 0;
        switch (type_) {
            case kSolitaire:
                if (cards_ == 0) return fail("a solitaire level needs cards");
                // A star1 of 0 passes only when star1 was written explicitly.
                if (r_.star1 == 0 && seen_.count("star1") == 0) return fail("a solitaire level needs star limits");
                break;
            case kMatch3:
                if (!board_given_ || board_cells_ == 0) return fail("a match-3 level needs a board with cells");
                if (r_.m3_limit == 0) return fail("a match-3 level needs a move limit ('moves')");
                if (r_.m3_star2 == 0 || r_.m3_star3 == 0) return fail("a match-3 level needs 'moves3' and 'moves2'");
                if (targets_ == 0 && r_.m3_goal == 0)
                    return fail("a match-3 level needs something to win: a target cell (s S l i) or 'orders'");
                if (r_.m3_goal > 0 && givers_.empty()) return fail("'orders' needs at least one order giver (G) on the board");
                break;
            case kTimeManagement:
                for (const char* k : {"zombies", "item_types", "wish_min", "wish_max"})
                    if (!seen_.count(k)) return fail(std::string("a time-management level needs '") + k + "'");
                break;
            default:
                break;
        }
        return true;
    }

    std::string file_;
    bool campaign_;
    Record& r_;
    SourceInfo* info_;
    CompileError& err_;
    // The current 1-based source line, or 0 when an error belongs to no particular line.
    int line_ = 0;
    // The number of board rows still expected; greater than 0 means board mode.
    int in_board_ = 0;
    bool board_given_ = false;
    int board_cells_ = 0, targets_ = 0, cards_ = 0;
    int type_ = -1;
    std::set<std::string> seen_;
    std::map<std::string, int> lines_;
    std::vector<std::pair<std::int32_t, std::int32_t>> givers_;
    // Maps (column, row) to (order code, source line).
    std::map<std::pair<std::int32_t, std::int32_t>, std::pair<std::int32_t, int>> orders_;
};

// Writes four bytes, low byte first. A negative value goes through its uint32 bit pattern, so -1
// becomes ff ff ff ff.
void put(std::vector<std::uint8_t>& out, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
}

// Reads four bytes low byte first and advances at by 4. from_bytes checks the total length before
// any call.
std::int32_t get(const std::vector<std::uint8_t>& in, std::size_t& at) {
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(in[at + i]) << (8 * i);
    at += 4;
    return static_cast<std::int32_t>(u);
}

// The trailing integers of a record in file order.
std::array<std::int32_t*, 16> tail(Record& r) {
    // This order fixes the tail's place in the byte layout for both to_bytes and from_bytes.
    return {&r.m3_star3, &r.m3_star2, &r.star3, &r.star2,   &r.type, &r.m3_goal, &r.cardscovered, &r.star1,
            &r.m3_limit, &r.ignored1, &r.tm_a,  &r.tm_b,    &r.tm_c, &r.tm_d,    &r.ignored2,     &r.ignored3};
}

}  // namespace

// Swaps 7 and 8 and leaves every other code as it is. The swap is its own inverse, so
// game_type_code is the same mapping.
int file_type_code(int t) { return t == 7 ? 8 : t == 8 ? 7 : t; }
int game_type_code(int t) { return t == 7 ? 8 : t == 8 ? 7 : t; }

// Two records are equal when their serialized bytes match. Each is placed at index 0 of an
// otherwise default Catalogue, so every serialized field counts, including the ignored ones.
bool Record::operator==(const Record& o) const {
    return to_bytes([&] {
               Catalogue c;
               c.levels[0] = *this;
               return c;
           }()) == to_bytes([&] {
               Catalogue c;
               c.levels[0] = o;
               return c;
           }());
}

// Gives "file: reason", or "file:line: reason" when the line is positive.
std::string CompileError::text() const {
    std::string s = file;
    if (line > 0) s += ":" + std::to_string(line);
    return s + ": " + reason;
}

std::vector<std::uint8_t> to_bytes(const Catalogue& cat) {
    std::vector<std::uint8_t> out;
    out.reserve(kFileBytes);
    for (auto v : cat.header) put(out, v);
    // r is copied because tail() takes a non-const Record&.
    for (Record r : cat.levels) {
        for (const Slot& s : r.slots) {
            put(out, s.x);
            put(out, s.y);
            put(out, s.angle);
            put(out, s.kind);
        }
        for (const auto& column : r.cells)
            for (const Cell& c : column) {
                put(out, c.a);
                put(out, c.b);
                put(out, c.c);
                put(out, c.unused);
            }
        for (auto* v : tail(r)) put(out, *v);
    }
    return out;
}

std::optional<Catalogue> from_bytes(const std::vector<std::uint8_t>& bytes, std::string& error) {
    // Shorter input fails. Longer input is accepted, and bytes past kFileBytes are never read.
    if (bytes.size() < kFileBytes) {
        error = "the catalogue has " + std::to_string(bytes.size()) + " bytes; a whole one has " + std::to_string(kFileBytes);
        return std::nullopt;
    }
    Catalogue cat;
    std::size_t at = 0;
    for (auto& v : cat.header) v = get(bytes, at);
    for (Record& r : cat.levels) {
        for (Slot& s : r.slots) {
            s.x = get(bytes, at);
            s.y = get(bytes, at);
            s.angle = get(bytes, at);
            s.kind = get(bytes, at);
        }
        for (auto& column : r.cells)
            for (Cell& c : column) {
                c.a = get(bytes, at);
                c.b = get(bytes, at);
                c.c = get(bytes, at);
                c.unused = get(bytes, at);
            }
        for (auto* v : tail(r)) *v = get(bytes, at);
    }
    return cat;
}

bool compile_source(const std::string& text, const std::string& file_name, bool campaign, Record& out,
                    SourceInfo* info, CompileError& error) {
    Parser p(file_name, campaign, out, info, error);
    return p.run(text);
}

// Resets out, then compiles levels 1..kLevels in campaign mode. It stops at the first missing or
// failing file, leaving error set.
bool compile_folder(const std::filesystem::path& dir, Catalogue& out, std::array<SourceInfo, kLevels>* infos,
                    CompileError& error) {
    out = Catalogue{};
    for (int level = 1; level <= kLevels; ++level) {
        char name[16];
        // Names are zero-padded, so level 7 reads "007.txt".
        std::snprintf(name, sizeof name, "%03d.txt", level);
        const auto path = dir / name;
        // Binary mode keeps carriage returns. trim and words treat '\r' as whitespace.
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            error = CompileError{path.string(), 0, "missing: every level 1..100 needs its source"};
            return false;
        }
        std::ostringstream text;
        text << in.rdbuf();
        if (!compile_source(text.str(), path.string(), true, out.levels[level - 1], infos ? &(*infos)[level - 1] : nullptr,
                            error))
            return false;
    }
    return true;
}

const char* kind_name(int kind) {
    return kind >= 1 && kind < static_cast<int>(kKindNames.size()) ? kKindNames[kind] : nullptr;
}

const char* type_name(int t) { return t >= 0 && t < static_cast<int>(kTypeNames.size()) ? kTypeNames[t] : nullptr; }

std::string dump_record(const Record& r, int level) {
    std::ostringstream o;
    char buf[160];
    std::snprintf(buf, sizeof buf, "# Level %03d\n", level);
    o << buf;
    // The record holds the file code, so it is converted back before the name lookup. An unnamed
    // type is printed as its raw stored value.
    const int game_type = game_type_code(r.type);
    if (const char* n = type_name(game_type)) o << "type          " << n << "\n";
    else o << "type          " << r.type << "\n";
    // Fields that are zero are left out.
    auto field = [&](const char* name, std::int32_t v) {
        if (v != 0) {
            std::snprintf(buf, sizeof buf, "%-13s %d\n", name, v);
            o << buf;
        }
    };
    field("covered", r.cardscovered);
    field("star3", r.star3);
    field("star2", r.star2);
    field("star1", r.star1);
    field("moves", r.m3_limit);
    field("moves3", r.m3_star3);
    field("moves2", r.m3_star2);
    field("orders", r.m3_goal);
    field("zombies", r.tm_a);
    field("item_types", r.tm_b);
    field("wish_min", r.tm_c);
    field("wish_max", r.tm_d);
    bool cards = false;
    for (const Slot& s : r.slots) {
        // An all-zero slot is treated as empty and skipped.
        if (s.x == 0 && s.y == 0 && s.angle == 0 && s.kind == 0) continue;
        if (!cards) o << "\n#     x     y  angle  kind\n";
        cards = true;
        const char* n = kind_name(s.kind);
        // The temporary string from to_string lives until the end of the full expression, so its
        // c_str() stays valid during snprintf.
        std::snprintf(buf, sizeof buf, "card %4d  %4d  %5d  %s\n", s.x, s.y, s.angle, n ? n : std::to_string(s.kind).c_str());
        o << buf;
    }
    bool any_cell = false;
    for (const auto& column : r.cells)
        for (const Cell& c : column)
            if (c.a != -1 || c.b != -1 || c.c != -1) any_cell = true;
    if (any_cell) {
        o << "\nboard\n";
        std::vector<std::string> orders;
        for (int row = 0; row < kRows; ++row) {
            std::string line;
            for (int col = 0; col < kColumns; ++col) {
                const Cell& c = r.cells[col][row];
                std::string tok;
                // A cell.a of 99 or more marks an order giver, with code = a + 1. For example,
                // a=204 gives 205 and the line "timed 5". Codes outside the three kinds or with
                // pieces outside 1..18 are printed raw.
                if (c.a >= 99) {
                    tok = "G";
                    const int code = c.a + 1, n = code % 100;
                    const char* kind = code >= 100 && code < 200 ? "plain" : code < 300 ? "timed" : code < 400 ? "fourmatch" : nullptr;
                    if (kind && n >= 1 && n <= 18)
                        std::snprintf(buf, sizeof buf, "order %2d %2d  %s %d\n", col + 1, row + 1, kind, n);
                    else
                        std::snprintf(buf, sizeof buf, "order %2d %2d  %d\n", col + 1, row + 1, code);
                    orders.push_back(buf);
                } else if (c.a == -1) {
                    tok = ".";
                } else {
                    tok = "?";
                    for (const CellChar& cc : kCellChars)
                        if (cc.a == c.a) tok = std::string(1, cc.ch);
                }
                if (c.b >= 1 && c.b <= 3) tok += static_cast<char>('0' + c.b);
                else if (c.b != -1) tok += "?";
                if (c.c == 1) tok += "#";
                else if (c.c == 3) tok += "w";
                else if (c.c >= 9 && c.c <= 12) tok += static_cast<char>('A' + c.c - 9);
                else if (c.c != -1) tok += "?";
                // Each token is padded to three columns so the grid lines up, and trailing blanks
                // are removed after the row.
                tok.resize(3, ' ');
                line += tok;
            }
            while (!line.empty() && line.back() == ' ') line.pop_back();
            o << line << "\n";
        }
        // Order lines go after all rows, because run() treats exactly kRows lines after "board" as
        // grid rows.
        for (const auto& l : orders) o << l;
    }
    return o.str();
}

std::array<std::array<double, 2>, 4> card_corners(const Slot& s, int screen_w) {
    // Centres the 1440-pixel layout on a wider screen: 1920 adds 240 before kXoff1440. trunc drops
    // any half pixel.
    const double xoff = std::trunc((screen_w - 1440) * 0.5 + kXoff1440);
    const double cx = to_pixels(s.x) + xoff, cy = to_pixels(s.y);
    const double a = s.angle * M_PI / 180.0, c = std::cos(a), sn = std::sin(a);
    std::array<std::array<double, 2>, 4> out{};
    const double hx = kCardW / 2.0, hy = kCardH / 2.0;
    const double pts[4][2] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    // Each corner of the half-size rectangle is rotated by the slot's angle in degrees about the
    // card centre, in the order top-left, top-right, bottom-right, bottom-left before rotation.
    for (int i = 0; i < 4; ++i)
        out[i] = {cx + pts[i][0] * c - pts[i][1] * sn, cy + pts[i][0] * sn + pts[i][1] * c};
    return out;
}

int board_offset(int screen_w) {
    // Each case is (screen_w - 1440) / 2: 1920 gives 240, 1800 gives 180 and 1728 gives 144. Every
    // other width, 1440 included, gives 0.
    switch (screen_w) {
        case 1920: return 240;
        case 1800: return 180;
        case 1728: return 144;
        default: return 0;
    }
}

}  // namespace levelc
