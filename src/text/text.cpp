// Reading the language code and the sectioned text files.
#include "text/text.h"

#include <algorithm>

#include "app/state.h"
#include "platform/platform.h"

// Each text table keeps file line i at index i, with index 0 unused. The matching section array
// keeps the line of each section's marker, or 0 when the file has no marker for that section.
std::array<std::string, 1001> menutext;
std::array<int, 101> menusection{};
std::array<std::string, 301> gametext;
std::array<int, 101> gamesection{};
std::array<std::string, 401> advtext;
std::array<int, 101> advsection{};
std::array<std::string, 401> pricetext;
std::array<int, 101> pricesection{};

namespace {
// Leading and trailing blanks and control characters go; bytes above 127 are letters and stay.
std::string trimmed(const std::string& s) {
    // Bytes up to 32 and byte 127 count as blanks. Read as unsigned, bytes 128..255 are kept.
    auto keep = [](unsigned char c) { return c > 32 && c != 127; };
    size_t b = 0, e = s.size();
    while (b < e && !keep(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && !keep(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

// The section number of a marker line ("---NNN---" in the first nine characters), or -1.
int marker_of(const std::string& line, int first, int last) {
    // Example: "---012---" gives 12 when 12 lies in first..last. A non-digit among the three
    // middle characters gives -1.
    if (line.size() < 9 || line.compare(0, 3, "---") != 0 || line.compare(6, 3, "---") != 0) return -1;
    int n = 0;
    for (int i = 3; i < 6; ++i) {
        if (line[i] < '0' || line[i] > '9') return -1;
        n = n * 10 + (line[i] - '0');
    }
    return (n >= first && n <= last) ? n : -1;
}

template <size_t N, size_t S>
void load_table(const std::string& path, const char* short_name, int lines, int first, int last,
                std::array<std::string, N>& text, std::array<int, S>& section) {
    Stream f = ReadFile(path);
    if (!f) RuntimeError(std::string("failed to open ") + short_name);
    // Lines past the end of the file are read as empty, so a short file leaves them blank and
    // unmarked.
    std::vector<std::string> raw(static_cast<size_t>(lines) + 1);
    for (int i = 1; i <= lines; ++i) raw[i] = Eof(f) ? std::string() : ReadLine(f);
    CloseFile(f);
    for (int i = 1; i <= lines && i < static_cast<int>(N); ++i) {
        int m = marker_of(raw[i], first, last);
        // When a section number appears twice, the later line wins.
        if (m >= 0 && m < static_cast<int>(S)) section[m] = i;
        // A line's text begins at its fourteenth character. A marker line is stored as text like
        // any other line.
        text[i] = raw[i].size() > 13 ? trimmed(raw[i].substr(13)) : std::string();
    }
}

template <size_t N, size_t S>
const std::string& line_of(const std::array<std::string, N>& text, const std::array<int, S>& section, int s, int k) {
    static const std::string empty;
    if (s < 0 || s >= static_cast<int>(S)) return empty;
    long i = static_cast<long>(section[s]) + k;
    if (i < 1 || i >= static_cast<long>(N)) return empty;
    return text[i];
}
}  // namespace

void readlanguage() {
    language = "DE";
    Stream f = ReadFile("data\\texts/language.txt");
    if (!f) RuntimeError("failed to open language.txt");
    std::string line = ReadLine(f);
    // The code is the two characters at columns 10 and 11. A first line of nine characters or
    // fewer gives an empty code.
    std::string code = line.size() > 9 ? line.substr(9, 2) : std::string();
    Print(line + " " + code);
    language = code;
    CloseFile(f);
}

void loadmenutexts() {
    load_table("data\\texts/" + language + "/menutexts.txt", "menutexts.txt", 1000, 0, 53, menutext, menusection);
}
void loadgametexts() {
    load_table("data\\texts/" + language + "/gametexts.txt", "gametexts.txt", 300, 1, 19, gametext, gamesection);
}
void loadadventuretexts() {
    load_table("data\\texts/" + language + "/adventuretexts.txt", "adventuretexts.txt", 300, 0, 13, advtext, advsection);
}
// The prices file has no language folder, so reloadtexts does not reload it.
void loadprices() { load_table("data\\texts/prices.txt", "prices.txt", 300, 0, 3, pricetext, pricesection); }

void setlanguage(const std::string& code) {
    language = code;
    loadmenutexts();
    loadgametexts();
    loadadventuretexts();
    loadprices();
    Print("Reload language: " + menutxt(0, 1));
}

void reloadtexts() {
    loadmenutexts();
    loadgametexts();
    loadadventuretexts();
}

const std::string& menutxt(int s, int k) { return line_of(menutext, menusection, s, k); }
const std::string& gametxt(int s, int k) { return line_of(gametext, gamesection, s, k); }
const std::string& advtxt(int s, int k) { return line_of(advtext, advsection, s, k); }
const std::string& pricetxt(int s, int k) { return line_of(pricetext, pricesection, s, k); }

int priceval(int s, int k) {
    const std::string& t = pricetxt(s, k);
    size_t i = 0;
    bool neg = false;
    // Example: "-250 gold" gives -250. Text that starts with no digits gives 0.
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) neg = t[i++] == '-';
    long long v = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9' && v < 1000000000) v = v * 10 + (t[i++] - '0');
    return static_cast<int>(neg ? -v : v);
}

std::string upper_latin1(const std::string& text) {
    std::string out = text;
    for (char& ch : out) {
        unsigned char c = static_cast<unsigned char>(ch);
        // Lower-case ASCII letters and Latin-1 letters 0xE0..0xFE lie 32 above their capitals.
        // 0xF7, the division sign, is left as it is.
        if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) ch = static_cast<char>(c - 32);
    }
    return out;
}

int line_number(const std::string& line, bool* clean) {
    size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    bool neg = false;
    if (i < line.size() && (line[i] == '-' || line[i] == '+')) neg = line[i++] == '-';
    const size_t digits_from = i;
    long long v = 0;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9') {
        // The cap at 2^40 keeps a long run of digits from overflowing the running value. The clamp
        // below then brings it into int range.
        v = std::min<long long>(v * 10 + (line[i] - '0'), 1LL << 40);
        ++i;
    }
    const bool had_digits = i > digits_from;
    size_t rest = i;
    while (rest < line.size() && (line[rest] == ' ' || line[rest] == '\t')) ++rest;
    // The line is clean when only blanks follow the number and either digits were read or the line
    // is blank. So " 42 " and "" are clean, while "-" and "7x" are not.
    if (clean) *clean = rest == line.size() && (had_digits || line.find_first_not_of(" \t") == std::string::npos);
    if (neg) v = -v;
    return static_cast<int>(std::clamp<long long>(v, -2147483647LL, 2147483647LL));
}
