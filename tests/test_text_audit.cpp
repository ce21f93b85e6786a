// The text audit: every line the game reads (assets/texts/required.txt) exists and is not empty
// in German, English and French, and fits the room it is drawn in, measured with the game's own
// font and styles. One failure lists every problem found.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/app.h"
#include "platform/platform.h"
#include "test_util.h"
#include "text/text.h"
#include "ui/ui.h"

namespace {
// One row of assets/texts/required.txt. The row's source line number goes into every problem
// reported about it. A style of 0 means the text is a number that is never measured. A width of 0
// means no limit. When lines is above 0, the text is wrapped into a box of that width.
struct Need {
    int lineno;
    std::string table;
    int section, line;
    int style;          // 0: not drawn (numbers)
    int width, lines;   // 0: no limit; lines > 0 for wrapped boxes
    bool caps;
    std::string what;
};

std::filesystem::path source_dir() { return std::filesystem::path(__FILE__).parent_path().parent_path(); }

std::vector<Need> read_needs(std::string& error) {
    std::vector<Need> needs;
    std::ifstream in(source_dir() / "assets/texts/required.txt");
    if (!in) {
        error = "assets/texts/required.txt is missing";
        return needs;
    }
    std::string row;
    int lineno = 0;
    while (std::getline(in, row)) {
        ++lineno;
        // Strips the carriage return that CRLF files leave at the end of each row.
        if (!row.empty() && row.back() == '\r') row.pop_back();
        if (row.empty() || row[0] == '#') continue;
        std::istringstream ss(row);
        Need n;
        n.lineno = lineno;
        std::string style, room;
        if (!(ss >> n.table >> n.section >> n.line >> style >> room)) {
            error += "required.txt:" + std::to_string(lineno) + ": cannot read\n";
            continue;
        }
        // The rest of the row keeps its leading blank, which is why the "missing or empty -"
        // message reads "- description".
        std::getline(ss, n.what);
        n.style = style == "-" ? 0 : std::stoi(style);
        n.width = 0;
        n.lines = 0;
        if (room != "-") {
            size_t x = room.find('x');
            n.width = std::stoi(room.substr(0, x));
            if (x != std::string::npos) n.lines = std::stoi(room.substr(x + 1));
        }
        // A "[caps]" tag in the description makes the text be measured in its upper-case form, as
        // it is shown.
        n.caps = n.what.find("[caps]") != std::string::npos;
        needs.push_back(n);
    }
    return needs;
}

// Any table name other than menu, game or adventure falls through to the price texts.
const std::string& lookup(const Need& n) {
    if (n.table == "menu") return menutxt(n.section, n.line);
    if (n.table == "game") return gametxt(n.section, n.line);
    if (n.table == "adventure") return advtxt(n.section, n.line);
    return pricetxt(n.section, n.line);
}
}  // namespace

TEST(TextAudit, EveryReadLineExistsAndFitsInEveryLanguage) {
    const std::string data = test_data_dir();
    ASSERT_FALSE(data.empty()) << "no data folder to check";
    std::string error;
    std::vector<Need> needs = read_needs(error);
    ASSERT_TRUE(error.empty()) << error;
    // A low count means the required list was cut short or misread, so the check would pass
    // without checking anything.
    ASSERT_GT(needs.size(), 300u);

    start_headless(data);
    loadfonts();
    for (int st : {1, 2, 3, 5, 6, 8, 9, 10, 11}) ASSERT_TRUE(font[st]) << "no font for style " << st;
    std::ostringstream problems;
    int count = 0;
    for (const char* code : {"DE", "EN", "FR"}) {
        // Reloads all tables for this language. lookup returns references into them, so each text
        // is only read within the same language pass.
        setlanguage(code);
        for (const Need& n : needs) {
            const std::string& text = lookup(n);
            std::string where = std::string(code) + " " + n.table + " " + std::to_string(n.section) + "." +
                                std::to_string(n.line) + " (required.txt:" + std::to_string(n.lineno) + ")";
            if (text.empty()) {
                problems << where << ": missing or empty -" << n.what << "\n";
                ++count;
                continue;
            }
            // Numbers and texts with no room limit only have to exist.
            if (n.style == 0 || n.width == 0) continue;
            std::string shown = n.caps ? upper_latin1(text) : text;
            if (n.lines > 0) {
                size_t got = wraplines(shown, n.width, n.style).size();
                // A wrapped text fails when it needs more lines than its box has. wraplines keeps
                // at most ten lines, so a longer text still counts as ten.
                if (got > static_cast<size_t>(n.lines) || (got == 10 && n.lines < 10)) {
                    problems << where << ": needs " << got << " lines in " << n.width << " px, room for " << n.lines << ": " << text << "\n";
                    ++count;
                }
            } else if (int w = textwidth_style(shown, n.style); w > n.width) {
                problems << where << ": " << w << " px wide, room for " << n.width << ": " << shown << "\n";
                ++count;
            }
        }
    }
    // Fonts are released before the platform shuts down, in the same order the text tests'
    // TearDown uses.
    for (auto& f : font) f.reset();
    platform_shutdown();
    EXPECT_EQ(count, 0) << problems.str();
}

// The level names the game shows as a level starts come from the level sources: the English text of
// every level's name is the title its source gives it, so a renamed level cannot keep an old name.
TEST(TextAudit, LevelNamesAreTheLevelSourcesTitles) {
    const std::string data = test_data_dir();
    ASSERT_FALSE(data.empty()) << "no data folder to check";
    start_headless(data);
    setlanguage("EN");
    for (int level = 1; level <= 100; ++level) {
        char name[16];
        // Level 7 reads "007.txt".
        std::snprintf(name, sizeof name, "%03d.txt", level);
        std::ifstream in(source_dir() / "assets/levels" / name);
        ASSERT_TRUE(in) << name;
        std::string line, title;
        // Only the first "title " line counts. The title starts at its first non-blank after the
        // keyword. A file with no such line leaves the title empty, and then the menu text must be
        // empty too.
        while (std::getline(in, line) && title.empty())
            if (line.rfind("title ", 0) == 0) title = line.substr(line.find_first_not_of(' ', 5));
        while (!title.empty() && (title.back() == '\r' || title.back() == ' ')) title.pop_back();
        // Menu section 48, line N holds level N's English name.
        EXPECT_EQ(menutxt(48, level), title) << "level " << level;
    }
    platform_shutdown();
}
