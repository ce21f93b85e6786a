/*
 * Turns a text score into a stereo music track. parse_score reads the ensemble text (instrument
 * and hit lines only) and then the score into one Score of instruments, sections and an
 * arrangement. realise walks the arrangement section by section and turns bars of notes, chord
 * steps and drum letters into timed Notes per instrument. render_score synthesises each note with
 * its instrument's voice, sums per-instrument buses with filters, gain and a reverb send, then
 * ends the mix as a loop, a fixed ring-out or a trimmed fade and normalises it. Randomness is
 * seeded from the track's and instruments' names.
 */
#include "synth_music.h"
#include "synth_fx.h"
#include "synth_text.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>

namespace synth {

namespace {

// ---------------------------------------------------------------------------
// The ensemble

enum class InstKind { pluck, flute, pad, bell, bass, kit };

bool parse_inst_kind(std::string_view w, InstKind& k)
{
    static constexpr std::pair<std::string_view, InstKind> kinds[] = {
        {"pluck", InstKind::pluck}, {"flute", InstKind::flute}, {"pad", InstKind::pad},
        {"bell", InstKind::bell},   {"bass", InstKind::bass},   {"kit", InstKind::kit}};
    return parse_name(w, kinds, k);
}

// One drum of a kit: recipe is a small effect recipe built from a hit line, and takes is filled by
// render_score, only for kits that play.
struct Hit {
    FxSound recipe;
    double pan = 0.0;
    std::vector<Mono> takes;  // a few renderings, so repeated hits are never identical
};

// decay is shared by pluck, bass and bell; attack and release by flute and pad; hits is used only
// by kits.
struct Instrument {
    std::string name;
    InstKind kind = InstKind::pluck;
    double gain_db = 0.0, pan = 0.0, room = 0.25;
    double lp = 0.0, hp = 0.0;
    // plucked strings and bass
    double bright = 0.5, decay = 2.0, ring = 1.0, pos = 0.2;
    // flute
    double breath = 0.1, vib_rate = 5.0, vib_depth = 0.15, attack = 0.06, release = 0.12, reed = 0.0;
    // pad
    int voices = 3;
    double detune = 8.0, cutoff = 1500.0, width = 0.6;
    std::string vowel;
    // bell
    double ratio = 3.5, index = 1.5, index_decay = 0.4;
    // kit
    std::map<char, Hit> hits;
};

// Each key falls back to the instrument's current value, except a pad's attack and release, which
// fall back to 0.8 and 1.5 s. pan is clamped to -1..1; an empty vowel means a pad is
// lowpass-filtered instead of sung.
void read_instrument(Instrument& in, Settings& s)
{
    in.gain_db = s.number("gain", in.gain_db);
    in.pan = std::clamp(s.number("pan", in.pan), -1.0, 1.0);
    in.room = s.number("room", in.room);
    in.lp = s.number("lp", in.lp);
    in.hp = s.number("hp", in.hp);
    switch (in.kind) {
        case InstKind::pluck:
        case InstKind::bass:
            in.bright = s.number("bright", in.bright);
            in.decay = s.number("decay", in.decay);
            in.ring = s.number("ring", in.ring);
            in.pos = s.number("pos", in.pos);
            break;
        case InstKind::flute: {
            in.breath = s.number("breath", in.breath);
            const auto v = s.pair("vib", {in.vib_rate, in.vib_depth});
            in.vib_rate = v.first;
            in.vib_depth = v.second;
            in.attack = s.number("attack", in.attack);
            in.release = s.number("release", in.release);
            in.reed = s.number("reed", in.reed);
            break;
        }
        case InstKind::pad:
            in.voices = static_cast<int>(s.number("voices", in.voices));
            in.detune = s.number("detune", in.detune);
            in.cutoff = s.number("cutoff", in.cutoff);
            in.attack = s.number("attack", 0.8);
            in.release = s.number("release", 1.5);
            in.width = s.number("width", in.width);
            in.vowel = s.text("vowel", in.vowel);
            if (in.voices < 1 || in.voices > 7) throw TextError(s.line, "voices goes from 1 to 7");
            if (!in.vowel.empty() && in.vowel != "a" && in.vowel != "o" && in.vowel != "u")
                throw TextError(s.line, "a pad sings a, o or u");
            break;
        case InstKind::bell:
            in.ratio = s.number("ratio", in.ratio);
            in.index = s.number("index", in.index);
            in.index_decay = s.number("brightness", in.index_decay);
            in.decay = s.number("decay", in.decay);
            break;
        case InstKind::kit: break;
    }
    s.check_all_used();
}

// ---------------------------------------------------------------------------
// Chords

struct Chord {
    int root = 0;   // pitch class
    int bass = 0;   // pitch class of the lowest note
    std::vector<int> intervals;
    bool operator==(const Chord&) const = default;
};

// "Am7/G" splits at '/' into "Am7" and bass "G"; the root letter may take any number of # and b
// ("Cb" wraps to 11), the rest must match a quality exactly, and the bass text must be nothing but
// a note name.
bool parse_chord(std::string_view text, Chord& c)
{
    std::string_view bass_text;
    if (auto slash = text.find('/'); slash != std::string_view::npos) {
        bass_text = text.substr(slash + 1);
        text = text.substr(0, slash);
    }
    auto pitch_class = [](std::string_view t, std::size_t& used) -> int {
        static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};
        if (t.empty() || t[0] < 'A' || t[0] > 'G') return -1;
        int pc = kSteps[t[0] - 'A'];
        used = 1;
        while (used < t.size() && (t[used] == '#' || t[used] == 'b')) pc += t[used++] == '#' ? 1 : -1;
        return ((pc % 12) + 12) % 12;
    };
    std::size_t used = 0;
    c.root = pitch_class(text, used);
    if (c.root < 0) return false;
    const std::string_view q = text.substr(used);
    static const std::map<std::string_view, std::vector<int>> qualities = {
        {"", {0, 4, 7}},          {"m", {0, 3, 7}},         {"7", {0, 4, 7, 10}},    {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}},  {"sus2", {0, 2, 7}},      {"sus4", {0, 5, 7}},     {"dim", {0, 3, 6}},
        {"add9", {0, 4, 7, 14}},  {"madd9", {0, 3, 7, 14}}, {"6", {0, 4, 7, 9}},     {"m6", {0, 3, 7, 9}},
        {"5", {0, 7}}};
    auto it = qualities.find(q);
    if (it == qualities.end()) return false;
    c.intervals = it->second;
    c.bass = c.root;
    if (!bass_text.empty()) {
        std::size_t u = 0;
        c.bass = pitch_class(bass_text, u);
        if (c.bass < 0 || u != bass_text.size()) return false;
    }
    return true;
}

// A chord-tone number (1 3 5 7 8 9 10 12 14, 2 4 6) with ',' and '\'' for octaves, at
// the chord's root in octave `oct`.
std::optional<int> chord_tone(std::string_view tok, const Chord& c, int oct)
{
    int shift = 0;
    while (!tok.empty() && (tok.back() == ',' || tok.back() == '\'')) {
        shift += tok.back() == ',' ? -12 : 12;
        tok.remove_suffix(1);
    }
    double d = 0;
    if (!parse_number(tok, d)) return std::nullopt;
    const int deg = static_cast<int>(d);
    const int root = (oct + 1) * 12 + c.root;
    const auto& iv = c.intervals;
    // An index past the chord's size wraps one octave up: for "5" ({0, 7}) degree 5 asks for index
    // 2 and gets 12.
    auto nth = [&](std::size_t i) { return i < iv.size() ? iv[i] : 12 + iv[i % iv.size()]; };
    int v;
    switch (deg) {
        case 1: v = (oct + 1) * 12 + c.bass; if (c.bass != c.root && v > root + 6) v -= 12; return v + shift;
        case 3: v = nth(1); break;
        case 5: v = nth(2); break;
        case 7: v = iv.size() > 3 ? iv[3] : 12; break;
        case 8: v = 12; break;
        case 10: v = 12 + nth(1); break;
        case 12: v = 12 + nth(2); break;
        case 14: v = iv.size() > 3 ? 12 + iv[3] : 24; break;
        case 9: v = 14; break;
        case 2: v = 2; break;
        case 4: v = 5; break;
        case 6: v = 9; break;
        default: return std::nullopt;
    }
    return root + v + shift;
}

// The whole chord, each tone placed within a fifth either side of `centre`, so one
// chord moves to the next by the nearest way.
std::vector<int> voicing(const Chord& c, int centre)
{
    std::vector<int> notes;
    for (int iv : c.intervals) {
        int n = c.root + iv;
        while (n < centre - 6) n += 12;
        while (n >= centre + 6) n -= 12;
        if (std::find(notes.begin(), notes.end(), n) == notes.end()) notes.push_back(n);
    }
    std::sort(notes.begin(), notes.end());
    return notes;
}

// ---------------------------------------------------------------------------
// The score

struct Part {
    std::string name;  // "flute" or "flute@two"
    std::string inst;
    int line = 0;
    bool chord_mode = false;
    int oct = 4;
    double shift = 0.0, vol = 0.0, vel = 0.8, strum = 0.0;
    bool mute = false;
    std::string copy;
    std::vector<std::vector<std::string>> bars;
};

// chords holds the chord symbols bar by bar, "-" and "." keeping the previous chord. vol adds dB
// to every part; tempo 0 means the score's tempo; rit is the end's tempo as a fraction of the
// start's.
struct Section {
    std::string name;
    int line = 0;
    std::vector<std::vector<std::string>> chords;
    std::vector<Part> parts;
    double vol = 0.0, tempo = 0.0, rit = 1.0;
};

struct Score {
    double tempo = 90.0;
    int meter = 4;
    bool loop = true;
    bool wav = false;
    double level = 0.0;
    double tail = -1.0;  // seconds a non-looping track rings on after its last bar (-1: until quiet)
    double room_mix = 0.25;
    ReverbParams room{0.6, 0.45, 1.0, 0.02};
    std::map<std::string, Instrument> instruments;
    std::vector<Section> sections;
    std::vector<std::string> arrangement;
};

// "| C | Am F |" gives [["C"], ["Am", "F"]]: one outer bar line at each end is dropped, an empty
// bar between two bar lines throws.
std::vector<std::vector<std::string>> read_bars(std::string_view text, int line)
{
    std::vector<std::vector<std::string>> bars;
    auto parts = split(text, '|');
    // Leading and trailing bar lines are decoration.
    if (!parts.empty() && parts.front().empty()) parts.erase(parts.begin());
    if (!parts.empty() && parts.back().empty()) parts.pop_back();
    for (std::string_view p : parts) {
        const auto ws = words(p);
        if (ws.empty()) throw TextError(line, "an empty bar");
        bars.emplace_back(ws.begin(), ws.end());
    }
    return bars;
}

// Assigns by name, so a later instrument line of the same name replaces the earlier one whole,
// hits included.
void read_instrument_line(Score& sc, const std::vector<std::string_view>& ws, int no)
{
    if (ws.size() < 3) throw TextError(no, "expected: instrument NAME KIND settings...");
    InstKind kind;
    if (!parse_inst_kind(ws[2], kind)) throw TextError(no, "unknown instrument kind '" + std::string(ws[2]) + "'");
    Instrument in;
    in.name = std::string(ws[1]);
    in.kind = kind;
    Settings s = Settings::parse(ws, 3, no);
    read_instrument(in, s);
    sc.instruments[in.name] = std::move(in);
}

// A hit belongs to the kit of the latest instrument line; its layers, split at ';', become the
// lines of an FxSound whose path "kit/letter" also seeds its rendering. Every layer carries the
// hit line's number for errors.
void read_hit_line(Score& sc, const std::string& kit, std::string_view line, int no)
{
    // hit k pan=0.2 : tone f=110>45 d=0.4 ; noise hp=3000 d=0.004 gain=-18
    const auto colon = line.find(':');
    if (kit.empty() || colon == std::string_view::npos) throw TextError(no, "expected: hit LETTER [pan=X] : layers, after a kit");
    const auto head = words(line.substr(0, colon));
    if (head.size() < 2 || head[1].size() != 1) throw TextError(no, "a hit is named by one letter");
    Settings s = Settings::parse(head, 2, no);
    Hit h;
    h.pan = s.number("pan", 0.0);
    s.check_all_used();
    h.recipe.path = kit + "/" + std::string(head[1]);
    h.recipe.line = no;
    for (std::string_view layer : split(line.substr(colon + 1), ';'))
        if (!layer.empty()) h.recipe.lines.emplace_back(no, std::string(layer));
    sc.instruments[kit].hits[head[1][0]] = std::move(h);
}

// Finds or creates the part in this section. A part taken over from a `like` section keeps its
// bars until its first line with steps here, which replaces them; later lines append bars.
// Settings fall back to the part's current values, so "flute vel=0.6" alone changes only the
// velocity.
void read_part_line(Score& sc, Section& sec, std::set<std::string>& touched, const std::vector<std::string_view>& ws,
                    std::string_view line, int no)
{
    const std::string name(ws[0]);
    const std::string inst = name.substr(0, name.find('@'));
    if (!sc.instruments.count(inst)) throw TextError(no, "no instrument '" + inst + "'");
    auto it = std::find_if(sec.parts.begin(), sec.parts.end(), [&](const Part& p) { return p.name == name; });
    // The steps start after " :", with a space before the colon.
    const auto colon = line.find(" :");
    const bool has_steps = colon != std::string_view::npos;
    const bool first_touch = touched.insert(name).second;
    if (it == sec.parts.end()) {
        sec.parts.push_back(Part{});
        it = sec.parts.end() - 1;
        it->name = name;
        it->inst = inst;
        // A new bass part starts in octave 2, every other part in octave 4.
        it->oct = sc.instruments[inst].kind == InstKind::bass ? 2 : 4;
    } else if (first_touch && has_steps) {
        it->bars.clear();  // a section made `like` another writes this part anew
        it->copy.clear();
    }
    Part& p = *it;
    p.line = no;
    const auto head = words(has_steps ? line.substr(0, colon) : line);
    std::size_t first = 1;
    if (head.size() > 1 && head[1] == "chord") {
        p.chord_mode = true;
        first = 2;
    }
    Settings s = Settings::parse(head, first, no);
    p.oct = static_cast<int>(s.number("oct", p.oct));
    p.shift = s.number("shift", p.shift);
    p.vol = s.number("vol", p.vol);
    p.vel = s.number("vel", p.vel);
    p.strum = s.number("strum", p.strum);
    p.mute = s.flag("mute", p.mute);
    p.copy = s.text("copy", p.copy);
    s.check_all_used();
    if (has_steps) {
        auto bars = read_bars(line.substr(colon + 2), no);
        p.bars.insert(p.bars.end(), bars.begin(), bars.end());
    }
}

// `sc` comes in by value: render_score first builds it from the ensemble and then passes it back
// in to be extended by the score. The kit that hit lines belong to is set by each instrument line
// and cleared by a non-kit one.
Score parse_score(std::string_view text, bool is_ensemble, Score sc)
{
    Section* sec = nullptr;
    std::set<std::string> touched;
    std::string kit;  // the kit that `hit` lines belong to
    int no = 0;
    for (std::string_view raw : split(text, '\n')) {
        ++no;
        const std::string_view line = strip_comment(raw);
        if (line.empty()) continue;
        const auto ws = words(line);
        const std::string_view key = ws[0];
        if (key == "instrument") {
            read_instrument_line(sc, ws, no);
            kit = sc.instruments[std::string(ws[1])].kind == InstKind::kit ? std::string(ws[1]) : std::string();
            continue;
        }
        if (key == "hit") {
            read_hit_line(sc, kit, line, no);
            continue;
        }
        if (is_ensemble) throw TextError(no, "the ensemble holds only instrument and hit lines");
        if (key == "tempo" || key == "meter" || key == "level" || key == "tail") {
            double v = 0;
            if (ws.size() != 2 || !parse_number(ws[1], v)) throw TextError(no, std::string(key) + " wants one number");
            if (key == "tempo") sc.tempo = v;
            else if (key == "meter") sc.meter = static_cast<int>(v);
            else if (key == "tail") sc.tail = std::max(0.05, v);
            else sc.level = v;
            // Checked after every such line, against the score's current tempo and meter.
            if (sc.tempo < 30 || sc.tempo > 240 || sc.meter < 1 || sc.meter > 12) throw TextError(no, "out of range");
        } else if (key == "key" || key == "title") {
            // for the reader
        } else if (key == "loop") {
            if (ws.size() != 2 || (ws[1] != "yes" && ws[1] != "no")) throw TextError(no, "loop yes or loop no");
            sc.loop = ws[1] == "yes";
        } else if (key == "format") {
            if (ws.size() != 2 || (ws[1] != "ogg" && ws[1] != "wav")) throw TextError(no, "format ogg or format wav");
            sc.wav = ws[1] == "wav";
        } else if (key == "room") {
            Settings s = Settings::parse(ws, 1, no);
            sc.room.size = s.number("size", sc.room.size);
            sc.room.damp = s.number("damp", sc.room.damp);
            sc.room.predelay = s.number("predelay", sc.room.predelay);
            sc.room_mix = s.number("mix", sc.room_mix);
            s.check_all_used();
        } else if (key == "section") {
            if (ws.size() < 2) throw TextError(no, "a section needs a name");
            Settings s = Settings::parse(ws, 2, no);
            Section next;
            // like= copies an earlier section whole (chords and parts); vol and tempo then fall
            // back to the copied values, but rit falls back to 1.
            const std::string like = s.text("like", "");
            if (!like.empty()) {
                auto it = std::find_if(sc.sections.begin(), sc.sections.end(), [&](const Section& x) { return x.name == like; });
                if (it == sc.sections.end()) throw TextError(no, "no earlier section '" + like + "'");
                next = *it;
            }
            next.name = std::string(ws[1]);
            next.line = no;
            next.vol = s.number("vol", next.vol);
            next.tempo = s.number("tempo", next.tempo);
            next.rit = s.number("rit", 1.0);
            s.check_all_used();
            for (const Section& x : sc.sections)
                if (x.name == next.name) throw TextError(no, "section '" + next.name + "' twice");
            sc.sections.push_back(std::move(next));
            // Taken after the push, since push_back may move the earlier sections.
            sec = &sc.sections.back();
            // Cleared per section, so the first chords line and the first stepped line of each
            // part in a new section replace what like= copied.
            touched.clear();
        } else if (key == "arrange") {
            // Every arrange line appends, and a section may be named any number of times.
            for (std::size_t i = 1; i < ws.size(); ++i) sc.arrangement.emplace_back(ws[i]);
        } else if (!sec) {
            throw TextError(no, "unknown line '" + std::string(key) + "'");
        } else if (key == "chords") {
            // The first chords line of a section replaces copied chords, later ones append.
            if (touched.insert("chords").second) sec->chords.clear();
            auto bars = read_bars(line.substr(6), no);
            sec->chords.insert(sec->chords.end(), bars.begin(), bars.end());
        } else {
            read_part_line(sc, *sec, touched, ws, line, no);
        }
    }
    return sc;
}

// ---------------------------------------------------------------------------
// From the score to notes

struct Note {
    double t = 0.0, dur = 0.0;
    int midi = 60;
    double vel = 0.8;
    char hit = 0;
};

// Beat positions to seconds within a section, slowing down under a ritardando.
struct Clock {
    double start, seconds_per_beat, beats, k;
    double at(double beat) const
    {
        if (std::abs(k) < 1e-9) return start + beat * seconds_per_beat;
        return start + seconds_per_beat * beats / k * std::log(1.0 + k * beat / beats);
    }
};

// Notes by instrument name, so "flute" and "flute@two" share one list; length is the end of the
// last section.
struct Timeline {
    std::map<std::string, std::vector<Note>> notes;  // by instrument
    double length = 0.0;
};

// Lays the arranged sections end to end from time 0. A section lasts as many bars as its longest
// part or chord line, and shorter parts repeat from their first bar. Every note draws timing and
// velocity from a split of `rng`, in part order.
Timeline realise(const Score& sc, Rng& rng)
{
    Timeline tl;
    double t = 0.0;
    for (const std::string& name : sc.arrangement) {
        auto sit = std::find_if(sc.sections.begin(), sc.sections.end(), [&](const Section& s) { return s.name == name; });
        if (sit == sc.sections.end()) throw TextError(0, "arrange names no section '" + name + "'");
        const Section& sec = *sit;
        std::size_t nbars = sec.chords.size();
        for (const Part& p : sec.parts) nbars = std::max(nbars, p.bars.size());
        if (nbars == 0) throw TextError(sec.line, "section '" + sec.name + "' has no bars");
        const double beats = static_cast<double>(nbars) * sc.meter;
        const double tempo = sec.tempo > 0 ? sec.tempo : sc.tempo;
        // rit = how much slower the end is than the start (0.7: ends at 70 % of the tempo).
        const Clock clock{t, 60.0 / tempo, beats, sec.rit - 1.0};

        // The chord at each beat.
        std::vector<std::pair<double, Chord>> changes;
        for (std::size_t b = 0; b < sec.chords.size(); ++b) {
            const auto& bar = sec.chords[b];
            for (std::size_t j = 0; j < bar.size(); ++j) {
                if (bar[j] == "-" || bar[j] == ".") continue;
                Chord c;
                if (!parse_chord(bar[j], c)) throw TextError(sec.line, "cannot read the chord '" + bar[j] + "'");
                // A chord's beat: the j-th of n chords in bar b sits at b*meter + j*meter/n, so "C
                // G" in a 4/4 bar changes on beats 0 and 2.
                changes.emplace_back(static_cast<double>(b) * sc.meter + static_cast<double>(j) * sc.meter / bar.size(), c);
            }
        }
        // The latest chord change at or before the beat, or null before the first one.
        auto chord_at = [&](double beat) -> const Chord* {
            const Chord* c = nullptr;
            for (const auto& [b, ch] : changes)
                if (b <= beat + 1e-9) c = &ch;
            return c;
        };

        for (const Part& p0 : sec.parts) {
            if (p0.mute) continue;
            // A copying part plays the other part's bars with its own octave, shift, velocity,
            // strum and instrument.
            const Part* src = &p0;
            if (!p0.copy.empty()) {
                auto cit = std::find_if(sec.parts.begin(), sec.parts.end(), [&](const Part& x) { return x.name == p0.copy; });
                if (cit == sec.parts.end()) throw TextError(p0.line, "copy names no part '" + p0.copy + "' here");
                src = &*cit;
            }
            if (src->bars.empty()) continue;
            const Instrument& inst = sc.instruments.at(p0.inst);
            const bool kit = inst.kind == InstKind::kit;
            const bool chord_mode = src->chord_mode || p0.chord_mode;
            std::vector<Note>& out = tl.notes[p0.inst];
            Rng prng = rng.split();
            const double part_gain = db_to_gain(p0.vol + sec.vol);
            // open holds the notes started by the last step; a "-" keeps them sounding and the
            // next step or the section's end closes them.
            std::vector<std::size_t> open;  // notes still sounding (indices into out)
            std::vector<std::string> open_tokens;
            const Chord* open_chord = nullptr;
            double open_start_beat = 0.0;
            auto close_all = [&](double beat) {
                // Every note lasts at least 20 ms.
                for (std::size_t i : open) out[i].dur = std::max(0.02, clock.at(beat) - out[i].t);
                open.clear();
            };
            // Timing jitter is ±7 ms (±4 ms for kits) and never moves a note before its section's
            // start. shift is truncated to whole semitones; velocity varies by ±6 % and is clamped
            // to 0.05..1.5.
            auto start = [&](int midi, double beat, double vel, double delay) {
                Note n;
                const double jitter = prng.range(-1.0, 1.0) * (kit ? 0.004 : 0.007);
                n.t = std::max(t, clock.at(beat) + delay + jitter);
                n.midi = midi + static_cast<int>(p0.shift);
                n.vel = std::clamp(vel * part_gain * prng.range(0.94, 1.06), 0.05, 1.5);
                out.push_back(n);
                open.push_back(out.size() - 1);
            };
            auto play_tokens = [&](const std::vector<std::string>& toks, double beat, double vel, const Chord* c) {
                // a chord token ("C") or a chord tone, all starting together (strummed)
                int k = 0;
                for (const std::string& tok : toks) {
                    if (tok == "C") {
                        // "C" plays the whole chord voiced around the fifth of the part's octave
                        // (MIDI 67 for octave 4) at 80 % velocity; strum delays each following
                        // note by strum seconds.
                        const auto notes = voicing(*c, (p0.oct + 1) * 12 + 7);
                        for (int m : notes) start(m, beat, vel * 0.8, p0.strum * k++);
                    } else if (auto m = chord_tone(tok, *c, p0.oct)) {
                        start(*m, beat, vel, p0.strum * k++);
                    } else {
                        throw TextError(src->line, "cannot read the chord step '" + tok + "'");
                    }
                }
            };

            for (std::size_t b = 0; b < nbars; ++b) {
                const auto& bar = src->bars[b % src->bars.size()];
                const double step = static_cast<double>(sc.meter) / static_cast<double>(bar.size());
                for (std::size_t j = 0; j < bar.size(); ++j) {
                    const std::string& tok = bar[j];
                    const double beat = static_cast<double>(b) * sc.meter + static_cast<double>(j) * step;
                    // A gentle metric accent: the bar's first beat leans, off-beats lighten.
                    const double pos = std::fmod(beat, sc.meter);
                    // Worked: in 4/4 with eight steps, beat 0 gets 1.08, beats 1, 2 and 3 get 1.0,
                    // and the half-beats 0.9.
                    const double accent = pos < 1e-9 ? 1.08 : (std::abs(pos - std::round(pos)) < 1e-9 ? 1.0 : 0.9);
                    const double vel = p0.vel * accent;
                    if (kit) {
                        if (tok == "." || tok == "-") continue;
                        // "kh" strikes two hits at once. An uppercase letter plays the same hit 35
                        // % louder; velocity varies by ±8 % and is clamped to 0.05..1.8.
                        for (char ch : tok) {
                            const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
                            if (!inst.hits.count(letter))
                                throw TextError(src->line, std::string("the kit has no hit '") + ch + "'");
                            Note n;
                            n.t = std::max(t, clock.at(beat) + prng.range(-1.0, 1.0) * 0.004);
                            n.dur = step * clock.seconds_per_beat;
                            n.hit = letter;
                            n.vel = std::clamp(vel * part_gain * (ch != letter ? 1.35 : 1.0) * prng.range(0.92, 1.08), 0.05, 1.8);
                            out.push_back(n);
                        }
                        continue;
                    }
                    // "-" holds the sounding notes. In chord mode, if the chord changed under the
                    // hold, the same steps are struck again on the new chord at 85 % velocity.
                    if (tok == "-") {
                        if (chord_mode && !open.empty()) {
                            const Chord* c = chord_at(beat);
                            if (c && open_chord && !(*c == *open_chord)) {
                                // the harmony moved under a held note: follow it
                                close_all(beat);
                                open_chord = c;
                                play_tokens(open_tokens, beat, vel * 0.85, c);
                            }
                        }
                        continue;
                    }
                    // Any other step ends what was sounding at this beat; "." is a rest.
                    close_all(beat);
                    if (tok == ".") continue;
                    if (chord_mode) {
                        const Chord* c = chord_at(beat);
                        if (!c) throw TextError(src->line, "a chord step before the first chord");
                        std::vector<std::string> toks;
                        // "1+5" plays two chord tones at once; open_tokens and open_chord keep the
                        // step for a later "-" to re-strike.
                        for (std::string_view w : split(tok, '+')) toks.emplace_back(w);  // "1+5": two at once
                        open_tokens = toks;
                        open_chord = c;
                        open_start_beat = beat;
                        play_tokens(toks, beat, vel, c);
                    } else {
                        int m = 0;
                        if (!parse_note(tok, m)) throw TextError(src->line, "cannot read the note '" + tok + "'");
                        start(m, beat, vel, 0.0);
                    }
                }
            }
            // Notes still open ring to the section's end.
            close_all(beats);
            (void)open_start_beat;
        }
        // The next section starts where this one ends, its ritardando included.
        t = clock.at(beats);
    }
    tl.length = t;
    return tl;
}

// ---------------------------------------------------------------------------
// Playing the notes

void add_panned(Stereo& bus, const Mono& note, std::size_t at, double pan, double gain)
{
    // Constant-power pan: the angle goes from 0 (left) to pi/2 (right) and sqrt2 makes the centre
    // gain 1 per side; pan -1 gives sqrt2 on the left and nothing on the right. Writing stops at
    // the bus's end.
    const double a = (std::clamp(pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
    const float gl = static_cast<float>(std::cos(a) * std::numbers::sqrt2 * gain);
    const float gr = static_cast<float>(std::sin(a) * std::numbers::sqrt2 * gain);
    const std::size_t n = std::min(note.size(), bus.size() > at ? bus.size() - at : 0);
    for (std::size_t i = 0; i < n; ++i) {
        bus.l[at + i] += note[i] * gl;
        bus.r[at + i] += note[i] * gr;
    }
}

void fade_out_tail(Mono& m, double seconds)
{
    // A raised-cosine fade over the last `seconds`, ending at exactly 0.
    const std::size_t f = std::min(m.size(), samples_of(seconds));
    for (std::size_t i = 0; i < f; ++i)
        m[m.size() - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / f));
}

// A damped ending: from `at` the note dies over `seconds`.
void release_from(Mono& m, double at, double seconds)
{
    const std::size_t s = samples_of(at);
    // Falls by e^-6.9, about 1/1000 or -60 dB, over `seconds`.
    const double k = 6.9 / std::max(seconds * kRate, 1.0);
    for (std::size_t i = s; i < m.size(); ++i) m[i] *= static_cast<float>(std::exp(-k * static_cast<double>(i - s)));
}

Mono pluck_note(const Instrument& in, const Note& n, Rng& rng)
{
    const double hz = note_hz(n.midi);
    // The string rings for the note plus the instrument's ring time but no longer than decay, plus
    // 0.1 s: dur 0.5, ring 1, decay 2 gives 1.6 s, damped from 1.5 s over 0.12 s.
    const double len = std::min(n.dur + in.ring, in.decay) + 0.1;
    Mono m(samples_of(len), 0.0f);
    PluckParams p;
    p.hz = hz;
    p.decay = in.decay;
    // Harder notes are brighter: velocity 0.8 gives 0.99 times bright, clamped to 0..1.
    p.bright = std::clamp(in.bright * (0.75 + 0.3 * n.vel), 0.0, 1.0);
    p.position = in.pos * rng.range(0.9, 1.1);
    pluck(m, p, 1.0, rng);
    if (in.kind == InstKind::bass) {
        // a round sine under the string gives the bass its weight
        const double w = kTwoPi * hz / kRate;
        for (std::size_t i = 0; i < m.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            // The sine starts over 6 ms and falls to -60 dB over 1.5 times the decay, outlasting
            // the string.
            const double env = std::min(1.0, t / 0.006) * std::exp(-t * 6.9 / (in.decay * 1.5));
            m[i] = static_cast<float>(0.6 * m[i] + 0.7 * env * std::sin(w * static_cast<double>(i)));
        }
    }
    if (n.dur + in.ring < in.decay) release_from(m, n.dur + in.ring, 0.12);
    fade_out_tail(m, 0.05);
    for (float& s : m) s *= static_cast<float>(n.vel);
    return m;
}

Mono flute_note(const Instrument& in, const Note& n, Rng& rng)
{
    const double hz = note_hz(n.midi);
    // The buffer holds the note plus 1.2 release times for the envelope to finish.
    const double len = n.dur + in.release * 1.2;
    Mono m(samples_of(len), 0.0f);
    Noise air(NoiseColor::white, rng.split());
    Svf breath_band;
    breath_band.set(hz * 2.0, 3.0);
    Svf chiff;
    chiff.set(std::min(hz * 4.0, 9000.0), 1.5);
    Wander drift(0.7, rng.split());
    const double vib_phase = rng.uniform();
    double ph = rng.uniform() * 0.1;
    Adsr env{in.attack, 0.4, 0.85, n.dur, in.release, 1.6};
    for (std::size_t i = 0; i < m.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The player scoops up to the note and lets the vibrato bloom once it is held.
        const double scoop = -0.35 * std::exp(-t / 0.035);
        const double vib_amt = in.vib_depth * std::clamp((t - 0.22) / 0.4, 0.0, 1.0);
        const double st = scoop + vib_amt * std::sin(kTwoPi * (in.vib_rate * t + vib_phase)) + 0.03 * drift.next();
        const double f = hz * semitones(st);
        ph += f / kRate;
        ph -= std::floor(ph);
        // The harmonics from one sine and cosine: sin 2x = 2 sin x cos x and so on.
        const double s1 = std::sin(kTwoPi * ph), c1 = std::cos(kTwoPi * ph);
        const double s2 = 2.0 * s1 * c1, c2 = 1.0 - 2.0 * s1 * s1;
        const double s3 = s1 * (3.0 - 4.0 * s1 * s1), s4 = 2.0 * s2 * c2;
        double tone = s1 + 0.16 * s2 + 0.06 * s3 + 0.02 * s4;
        // reed= adds a triangle wave from the same phase, making the tone more reedy.
        if (in.reed > 0) tone += in.reed * (4.0 * std::abs(ph - 0.5) - 1.0);
        const double wn = air.next();
        // Breath noise is band-passed around twice the pitch; the chiff, noise around four times
        // the pitch (at most 9 kHz), fades out over the first 50 ms.
        const double breath = in.breath * (breath_band.bandpass(static_cast<float>(wn)) * 2.0 + 0.15 * wn);
        const double ch = t < 0.05 ? chiff.bandpass(static_cast<float>(wn)) * 0.5 * (1.0 - t / 0.05) : 0.0;
        const double e = env.at(t);
        m[i] = static_cast<float>(n.vel * (e * (tone * 0.8 + breath) + ch * std::min(1.0, t / 0.004)));
    }
    fade_out_tail(m, 0.02);
    return m;
}

Stereo pad_note(const Instrument& in, const Note& n, Rng& rng)
{
    const double hz = note_hz(n.midi);
    // The buffer covers the note, its release and 0.1 s more.
    const double len = n.dur + in.release + 0.1;
    const std::size_t count = samples_of(len);
    Stereo s;
    s.resize(count);
    Adsr env{in.attack, 0.5, 0.9, n.dur, in.release, 1.0};
    std::vector<Osc> oscs;
    std::vector<double> ratio, pan;
    // Saw voices spread from -detune to +detune cents and across the stereo field from -width to
    // +width, each starting at a random phase.
    for (int v = 0; v < in.voices; ++v) {
        oscs.emplace_back(Wave::saw, rng.uniform());
        const double spread = in.voices > 1 ? 2.0 * v / (in.voices - 1) - 1.0 : 0.0;
        ratio.push_back(std::exp2(spread * in.detune / 1200.0));
        pan.push_back(spread * in.width);
    }
    Osc sub(Wave::sine, rng.uniform());
    Svf fl, fr;
    std::array<Svf, 3> vl, vr;
    static const std::map<std::string, std::array<double, 3>> vowels = {
        {"a", {700, 1150, 2500}}, {"o", {450, 800, 2600}}, {"u", {330, 760, 2300}}};
    const bool sings = !in.vowel.empty();
    if (sings) {
        const auto& f = vowels.at(in.vowel);
        for (std::size_t k = 0; k < 3; ++k) {
            vl[k].set(f[k], f[k] / 90.0);
            vr[k].set(f[k] * 1.02, f[k] / 90.0);
        }
    }
    Wander sweep(0.15, rng.split());
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        double l = 0.0, r = 0.0;
        for (std::size_t v = 0; v < oscs.size(); ++v) {
            const double x = oscs[v].next(hz * ratio[v]);
            l += x * (1.0 - pan[v]) * 0.5;
            r += x * (1.0 + pan[v]) * 0.5;
        }
        // Unsung pads are lowpassed at a cutoff raised by velocity and drifting ±20 %, the right
        // side 3 % higher for width: cutoff 1500 at velocity 0.8 gives about 1545 Hz. Retuned
        // every 16 samples.
        if (i % 16 == 0 && !sings) {
            const double c = in.cutoff * (0.75 + 0.35 * n.vel) * (1.0 + 0.2 * sweep.next());
            fl.set(c, 0.8);
            fr.set(c * 1.03, 0.8);
        }
        double ol, orr;
        // A singing pad runs each side through three fixed formants instead, the right side's 2 %
        // higher, with a gain of 1.6.
        if (sings) {
            ol = orr = 0.0;
            for (std::size_t k = 0; k < 3; ++k) {
                const double g = k == 0 ? 1.0 : k == 1 ? 0.6 : 0.25;
                ol += g * vl[k].bandpass(static_cast<float>(l));
                orr += g * vr[k].bandpass(static_cast<float>(r));
            }
            ol *= 1.6;
            orr *= 1.6;
        } else {
            ol = fl.lowpass(static_cast<float>(l));
            orr = fr.lowpass(static_cast<float>(r));
        }
        const double body = 0.25 * sub.next(hz);
        // A sine at the note's pitch adds body under both sides; the sum is scaled by the
        // envelope, velocity and 1/sqrt(voices).
        const double e = env.at(t) * n.vel / std::sqrt(static_cast<double>(in.voices));
        s.l[i] = static_cast<float>(e * (ol + body));
        s.r[i] = static_cast<float>(e * (orr + body));
    }
    fade_out_tail(s.l, 0.05);
    fade_out_tail(s.r, 0.05);
    return s;
}

Mono bell_note(const Instrument& in, const Note& n)
{
    const double hz = note_hz(n.midi);
    // The buffer lasts the decay or the note, whichever is longer, plus 50 ms.
    Mono m(samples_of(std::max(in.decay, n.dur) + 0.05), 0.0f);
    FmParams p;
    p.hz = hz;
    p.ratio = in.ratio;
    // Velocity brightens the bell: 1.0 gives 1.1 times index, 0.2 gives 0.7 times.
    p.index = in.index * (0.6 + 0.5 * n.vel);
    p.index_decay = in.index_decay;
    p.decay = in.decay;
    fm_bell(m, p, n.vel);
    fade_out_tail(m, 0.05);
    return m;
}

// ---------------------------------------------------------------------------

// Only [from, to) of a bus has sound in it: an instrument that plays in one section
// costs nothing in the others.
void filter_bus(Stereo& bus, const Instrument& in, std::size_t from, std::size_t to)
{
    // Each channel gets fresh filters, run over [from, to) only.
    for (Mono* ch : {&bus.l, &bus.r}) {
        if (in.hp > 0) {
            Biquad f = Biquad::highpass(in.hp, 0.707);
            for (std::size_t i = from; i < to; ++i) (*ch)[i] = f.run((*ch)[i]);
        }
        if (in.lp > 0) {
            Biquad f = Biquad::lowpass(in.lp, 0.707);
            for (std::size_t i = from; i < to; ++i) (*ch)[i] = f.run((*ch)[i]);
        }
    }
}

}  // namespace

bool score_wants_wav(std::string_view score)
{
    // The first line of exactly "format X" decides; any X other than "wav" means false, and a
    // score without such a line is not WAV.
    for (std::string_view raw : split(score, '\n')) {
        const auto ws = words(strip_comment(raw));
        if (ws.size() == 2 && ws[0] == "format") return ws[1] == "wav";
    }
    return false;
}

Track render_score(std::string_view name, std::string_view score, std::string_view ensemble)
{
    Score sc;
    try {
        sc = parse_score(ensemble, true, Score{});
    } catch (const TextError& e) {
        throw TextError(e.line, std::string("ensemble: ") + e.what());
    }
    sc = parse_score(score, false, std::move(sc));
    if (sc.arrangement.empty()) throw TextError(0, "the score has no arrange line");

    Rng rng(seed_of(name));
    const Timeline tl = realise(sc, rng);

    // The drum kits' hits, a few takes of each.
    for (auto& [iname, inst] : sc.instruments) {
        // Only kits that play are rendered, four takes each with variations 1 to 4, so no take
        // repeats the rendering render_fx would give.
        if (inst.kind != InstKind::kit || !tl.notes.count(iname)) continue;
        for (auto& [letter, hit] : inst.hits)
            for (std::uint64_t v = 0; v < 4; ++v) hit.takes.push_back(render_fx_dry(hit.recipe, v + 1));
    }

    Reverb probe(sc.room);
    double end = tl.length;
    for (const auto& [iname, notes] : tl.notes) {
        const Instrument& in = sc.instruments.at(iname);
        for (const Note& n : notes) {
            // Estimates how long each note rings: decay for strings, basses and bells, 1.2
            // releases plus 0.1 s for flutes and pads, 0.2 s otherwise. The buffer adds the
            // reverb's tail.
            double ring = 0.2;
            if (in.kind == InstKind::pluck || in.kind == InstKind::bass) ring = in.decay;
            if (in.kind == InstKind::bell) ring = in.decay;
            if (in.kind == InstKind::flute || in.kind == InstKind::pad) ring = in.release * 1.2 + 0.1;
            end = std::max(end, n.t + n.dur + ring);
        }
    }
    const std::size_t total = samples_of(end + probe.tail_seconds());
    Stereo mix, send;
    mix.resize(total);
    send.resize(total);

    for (const auto& [iname, notes] : tl.notes) {
        const Instrument& in = sc.instruments.at(iname);
        // Each instrument's generator is seeded from the track and instrument names alone, so its
        // notes do not change when other instruments are added.
        Rng irng(seed_of(std::string(name) + "/" + iname));
        Stereo bus;
        bus.resize(total);
        std::size_t from = total, to = 0;
        // [from, to) grows to cover every note placed on the bus, capped at the buffer's end.
        auto touch = [&](std::size_t at, std::size_t len) {
            from = std::min(from, at);
            to = std::min(total, std::max(to, at + len));
        };
        for (const Note& n : notes) {
            const std::size_t at = samples_of(n.t);
            Rng nrng = irng.split();
            switch (in.kind) {
                case InstKind::pluck:
                case InstKind::bass: {
                    const Mono m = pluck_note(in, n, nrng);
                    touch(at, m.size());
                    add_panned(bus, m, at, in.pan, 1.0);
                    break;
                }
                case InstKind::flute: {
                    const Mono m = flute_note(in, n, nrng);
                    touch(at, m.size());
                    add_panned(bus, m, at, in.pan, 1.0);
                    break;
                }
                case InstKind::bell: {
                    const Mono m = bell_note(in, n);
                    touch(at, m.size());
                    add_panned(bus, m, at, in.pan, 1.0);
                    break;
                }
                case InstKind::pad: {
                    const Stereo s = pad_note(in, n, nrng);
                    touch(at, s.size());
                    // A pad note is already stereo, so pan only scales its two sides with the same
                    // constant-power law.
                    const double a = (in.pan + 1.0) * std::numbers::pi / 4.0;
                    const double gl = std::cos(a) * std::numbers::sqrt2, gr = std::sin(a) * std::numbers::sqrt2;
                    for (std::size_t i = 0; i < s.size() && at + i < total; ++i) {
                        bus.l[at + i] += static_cast<float>(s.l[i] * gl);
                        bus.r[at + i] += static_cast<float>(s.r[i] * gr);
                    }
                    break;
                }
                case InstKind::kit: {
                    const Hit& h = in.hits.at(n.hit);
                    // Each kit note plays one of the hit's four takes at random, at the note's
                    // velocity and at the instrument's pan plus the hit's.
                    const Mono& take = h.takes[static_cast<std::size_t>(nrng.below(static_cast<int>(h.takes.size())))];
                    touch(at, take.size());
                    add_panned(bus, take, at, std::clamp(in.pan + h.pan, -1.0, 1.0), n.vel);
                    break;
                }
            }
        }
        // An instrument whose notes left nothing on the bus is skipped.
        if (from >= to) continue;
        // The bus filters ring a little past the last note.
        to = std::min(total, to + samples_of(0.05));
        filter_bus(bus, in, from, to);
        const float g = static_cast<float>(db_to_gain(in.gain_db));
        const float r = static_cast<float>(in.room);
        // The bus goes to the mix at the instrument's gain and to the reverb send scaled further
        // by its room amount.
        for (std::size_t i = from; i < to; ++i) {
            mix.l[i] += bus.l[i] * g;
            mix.r[i] += bus.r[i] * g;
            send.l[i] += bus.l[i] * g * r;
            send.r[i] += bus.r[i] * g * r;
        }
    }

    Stereo wet;
    wet.resize(total);
    Reverb room(sc.room);
    room.process(send.l.data(), send.r.data(), wet.l.data(), wet.r.data(), total);
    const float rm = static_cast<float>(sc.room_mix);
    for (std::size_t i = 0; i < total; ++i) {
        mix.l[i] += wet.l[i] * rm;
        mix.r[i] += wet.r[i] * rm;
    }

    // seconds is the arranged length, without any ring-out.
    Track track;
    track.loop = sc.loop;
    track.wav = sc.wav;
    track.seconds = tl.length;
    if (sc.loop) {
        // Whatever rings past the end sounds over the start when the loop goes round.
        wrap_tail(mix, true, samples_of(tl.length));
    } else if (sc.tail > 0) {
        // A fixed ring-out that fades away over most of its length.
        mix.resize(std::min(mix.size(), samples_of(tl.length + sc.tail)));
        // Cut at the tail's end and faded out over 80 % of the tail, with 3 ms fades at both ends.
        fade_ends(mix, true, 0.003, sc.tail * 0.8);
    } else {
        // Trimmed where the ring dies below -66 dB, then faded out over 0.25 s.
        trim_tail(mix, true, -66.0);
        fade_ends(mix, true, 0.003, 0.25);
    }
    // Normalised to the music loudness plus level=, with a limit argument of 3 where effects use
    // kFxMaxLimit, and the loop flag passed on.
    normalise(mix, true, kMusicLoudness + sc.level, kCeiling, 3.0, sc.loop);
    track.audio = std::move(mix);
    return track;
}

}  // namespace synth
