/*
 * Reads the plain-text formats: trims blanks, cuts comments, splits lines into fields or words,
 * and parses numbers, note names and frequencies. Settings gathers the key=value words of one line
 * together with its line number. Each getter finds its key, marks it as used and converts the
 * value, throwing TextError that names that line. A caller reads every key it accepts first and
 * then calls check_all_used, so any key that was never read is reported.
 */
#include "synth_text.h"
#include "synth.h"

#include <charconv>
#include <cctype>

namespace synth {

std::string_view trim(std::string_view s)
{
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::string_view strip_comment(std::string_view line)
{
    // A comment starts at a '#' that begins a word: F#4 is a note, not a comment.
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) {
            line = line.substr(0, i);
            break;
        }
    return trim(line);
}

std::vector<std::string_view> split(std::string_view s, char sep)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = s.find(sep, start);
        // Each part is trimmed, and empty parts are kept: "a||b" gives a, empty, b; "" gives one
        // empty part, so the result is never empty.
        parts.push_back(trim(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start)));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

std::vector<std::string_view> words(std::string_view s)
{
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        const std::size_t start = i;
        while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        if (i > start) out.push_back(s.substr(start, i - start));
    }
    return out;
}

bool parse_number(std::string_view text, double& value)
{
    if (text.empty()) return false;
    // from_chars rejects a leading '+', so one is dropped here: "+3" reads as 3, while "++3" still
    // fails.
    if (text.front() == '+') text.remove_prefix(1);
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "3dB" is rejected rather than read as 3.
    return ec == std::errc() && end == text.data() + text.size();
}

bool parse_note(std::string_view text, int& midi)
{
    if (text.size() < 2) return false;
    // Semitones above C, indexed by letter - 'A'. For "C#5": C is 0, '#' makes 1, and octave 5
    // gives (5+1)*12+1 = 73; "A4" gives 69.
    static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    // The letter may be lower case, but a 'b' after it is always a flat, so "bb3" means Bb3.
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (letter < 'A' || letter > 'G') return false;
    int pc = kSteps[letter - 'A'];
    std::size_t i = 1;
    while (i < text.size() && (text[i] == '#' || text[i] == 'b')) {
        pc += text[i] == '#' ? 1 : -1;
        ++i;
    }
    // A note needs an octave: "C#" alone fails.
    if (i >= text.size()) return false;
    int octave = 0;
    auto [end, ec] = std::from_chars(text.data() + i, text.data() + text.size(), octave);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    // The octave may be negative: "E-1" is 4. "Cb-1" comes out as -1 and fails the range check.
    midi = (octave + 1) * 12 + pc;
    return midi >= 0 && midi <= 127;
}

bool parse_hz(std::string_view text, double& hz)
{
    int midi = 0;
    // A note name is tried first; "440" fails it, because '4' is not a letter, and is read as a
    // number, which must be above zero.
    if (parse_note(text, midi)) {
        hz = note_hz(midi);
        return true;
    }
    return parse_number(text, hz) && hz > 0.0;
}

Settings Settings::parse(const std::vector<std::string_view>& ws, std::size_t first, int line_no)
{
    Settings s;
    s.line = line_no;
    for (std::size_t i = first; i < ws.size(); ++i) {
        const auto eq = ws[i].find('=');
        // Rejects a word with no '=', an empty key ("=3") or an empty value ("gain=").
        if (eq == std::string_view::npos || eq == 0 || eq + 1 == ws[i].size())
            throw TextError(line_no, "expected key=value, got '" + std::string(ws[i]) + "'");
        const std::string key(ws[i].substr(0, eq));
        if (s.has(key)) throw TextError(line_no, "'" + key + "' given twice");
        s.entries.push_back({key, std::string(ws[i].substr(eq + 1)), false});
    }
    return s;
}

bool Settings::has(std::string_view key) const
{
    for (const Entry& e : entries)
        if (e.key == key) return true;
    return false;
}

namespace {

Settings::Entry* find(Settings& s, std::string_view key)
{
    for (Settings::Entry& e : s.entries)
        if (e.key == key) {
            // The key counts as used even when its value then fails to parse.
            e.used = true;
            return &e;
        }
    return nullptr;
}

}  // namespace

double Settings::number(std::string_view key, double fallback)
{
    Entry* e = find(*this, key);
    if (!e) return fallback;
    double v = 0.0;
    if (!parse_number(e->value, v)) throw TextError(line, std::string(key) + " wants a number, got '" + e->value + "'");
    return v;
}

double Settings::hz(std::string_view key, double fallback)
{
    Entry* e = find(*this, key);
    if (!e) return fallback;
    double v = 0.0;
    if (!parse_hz(e->value, v)) throw TextError(line, std::string(key) + " wants Hz or a note, got '" + e->value + "'");
    return v;
}

std::string Settings::text(std::string_view key, std::string_view fallback)
{
    Entry* e = find(*this, key);
    return e ? e->value : std::string(fallback);
}

bool Settings::flag(std::string_view key, bool fallback)
{
    Entry* e = find(*this, key);
    if (!e) return fallback;
    // These spellings are compared exactly, so "Yes" is rejected.
    if (e->value == "yes" || e->value == "on" || e->value == "1") return true;
    if (e->value == "no" || e->value == "off" || e->value == "0") return false;
    throw TextError(line, std::string(key) + " wants yes or no, got '" + e->value + "'");
}

std::vector<double> Settings::sweep(std::string_view key, bool notes)
{
    Entry* e = find(*this, key);
    std::vector<double> out;
    if (!e) return out;
    // "800>200>400" gives three points. A key given with an empty value throws, since split still
    // yields one empty part.
    for (std::string_view part : split(e->value, '>')) {
        double v = 0.0;
        if (!(notes ? parse_hz(part, v) : parse_number(part, v)))
            throw TextError(line, std::string(key) + ": cannot read '" + std::string(part) + "'");
        out.push_back(v);
    }
    return out;
}

std::pair<double, double> Settings::pair(std::string_view key, std::pair<double, double> fallback)
{
    Entry* e = find(*this, key);
    if (!e) return fallback;
    const auto parts = split(e->value, ':');
    std::pair<double, double> v = fallback;
    // "5:0.3" gives {5, 0.3}; "5" keeps the fallback's second value; "5:" and "1:2:3" throw.
    if (parts.size() > 2 || !parse_number(parts[0], v.first) || (parts.size() == 2 && !parse_number(parts[1], v.second)))
        throw TextError(line, std::string(key) + " wants a:b, got '" + e->value + "'");
    return v;
}

std::pair<double, double> Settings::range(std::string_view key, std::pair<double, double> fallback, bool notes)
{
    Entry* e = find(*this, key);
    if (!e) return fallback;
    // "C3..C5" with notes gives two frequencies; "2" gives {2, 2}; "1..2..3" leaves "2..3" as hi,
    // which fails. Here the fallback is never used once the key is present.
    const auto dots = e->value.find("..");
    const std::string_view a = dots == std::string::npos ? std::string_view(e->value)
                                                          : std::string_view(e->value).substr(0, dots);
    const std::string_view b = dots == std::string::npos ? a : std::string_view(e->value).substr(dots + 2);
    std::pair<double, double> v;
    auto read = [&](std::string_view t, double& out) { return notes ? parse_hz(t, out) : parse_number(t, out); };
    if (!read(a, v.first) || !read(b, v.second))
        throw TextError(line, std::string(key) + " wants lo..hi, got '" + e->value + "'");
    return v;
}

std::vector<double> Settings::list(std::string_view key, bool notes)
{
    Entry* e = find(*this, key);
    std::vector<double> out;
    if (!e) return out;
    for (std::string_view part : split(e->value, ',')) {
        double v = 0.0;
        if (!(notes ? parse_hz(part, v) : parse_number(part, v)))
            throw TextError(line, std::string(key) + ": cannot read '" + std::string(part) + "'");
        out.push_back(v);
    }
    return out;
}

void Settings::check_all_used() const
{
    // Entries are checked in the order they were written, and only the first unread key is
    // reported.
    for (const Entry& e : entries)
        if (!e.used) throw TextError(line, "unknown setting '" + e.key + "'");
}

}  // namespace synth
