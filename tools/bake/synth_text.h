// Reading the sound designer's texts: numbers, note names, sweeps, lists and
// key=value words. Shared by the effect recipes and the music scores.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace synth {

// A problem in a recipe or score, with the line it is on.
struct TextError : std::runtime_error {
    TextError(int line_no, const std::string& what)
        : std::runtime_error("line " + std::to_string(line_no) + ": " + what), line(line_no) {}
    int line;
};

std::string_view trim(std::string_view s);
// Removes a comment (from a '#' at the start of a word: F#4 stays) and surrounding blanks.
std::string_view strip_comment(std::string_view line);
std::vector<std::string_view> split(std::string_view s, char sep);
std::vector<std::string_view> words(std::string_view s);

bool parse_number(std::string_view text, double& value);
// A word from a fixed table of names (kinds, waves, instruments); false when it is none of them.
template <class E, std::size_t N>
bool parse_name(std::string_view word, const std::pair<std::string_view, E> (&table)[N], E& out)
{
    for (const auto& [name, value] : table)
        if (name == word) {
            out = value;
            return true;
        }
    return false;
}
// "A4", "C#5", "Bb3", "E-1" ... to a MIDI note number (C4 = 60).
bool parse_note(std::string_view text, int& midi);
// A frequency: Hz as a number, or a note name.
bool parse_hz(std::string_view text, double& hz);

// "key=value" words after a leading keyword. Unknown keys are the caller's to report.
struct Settings {
    struct Entry {
        std::string key, value;
        bool used = false;
    };
    std::vector<Entry> entries;
    int line = 0;

    static Settings parse(const std::vector<std::string_view>& ws, std::size_t first, int line_no);
    bool has(std::string_view key) const;
    // Each getter marks the key as read and throws TextError on a malformed value.
    double number(std::string_view key, double fallback);
    double hz(std::string_view key, double fallback);
    std::string text(std::string_view key, std::string_view fallback);
    bool flag(std::string_view key, bool fallback);
    // "800>200>400": points of a sweep, numbers or (with notes = true) note names too.
    std::vector<double> sweep(std::string_view key, bool notes);
    // "a:b" pairs, e.g. a vibrato "5:0.3"; a single number gives {a, fallback_b}.
    std::pair<double, double> pair(std::string_view key, std::pair<double, double> fallback);
    // "lo..hi" (or one value for both).
    std::pair<double, double> range(std::string_view key, std::pair<double, double> fallback, bool notes);
    std::vector<double> list(std::string_view key, bool notes);
    // Throws on the first key nobody asked for: a typo must not pass quietly.
    void check_all_used() const;
};

}  // namespace synth
