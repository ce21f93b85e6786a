/*
 * Parses sound-effect recipes and renders them into mono sample buffers. split_fx_file cuts a
 * recipe file into FxSound blocks at their `sound` lines. parse_recipe reads a block's `set` lines
 * first and then its room, echo and layer lines into a Recipe. render_mix expands each layer into
 * timed Instances, renders them all into one dry buffer, then adds echo and reverb. render_fx
 * finishes that mix for the bank (loop cross-fade or trim, fades, lead-in, loudness), while
 * render_fx_dry returns it unfinished; both seed their Rng from the sound's path, so a recipe
 * always renders the same samples.
 */
#include "synth_fx.h"
#include "synth_text.h"

#include <algorithm>
#include <array>
#include <map>

namespace synth {

namespace {

// Caps each rendered instance in layer_seconds; render_mix also passes it as the render limit when
// estimating where the last layer has died away.
constexpr double kMaxLayerSeconds = 20.0;
// render_mix renders this run-up and then erases it, so echo and reverb are already sounding at
// the first sample that is kept.
constexpr double kPreRoll = 0.5;  // loops start this far before their first sample, so nothing "begins"
constexpr double kLeadIn = 0.006;  // silence before a one-shot sound

// ratio multiplies the layer's frequency; render_instance divides the sum of a layer's amp values
// out of its output, so only their proportions matter.
struct Partial {
    double ratio, amp;
};

// Looked up by name through partials=; a name not found here is read as an explicit ratio:amp list
// instead.
const std::map<std::string, std::vector<Partial>, std::less<>>& partial_presets()
{
    // Ratios of real struck things: a church bell (hum, prime, minor tierce, ...), a
    // free bar (coins, keys), a glass, a tuned bar (marimba), clanking metal, a drum skin.
    static const std::map<std::string, std::vector<Partial>, std::less<>> presets = {
        {"bell", {{0.5, 0.6}, {1, 1}, {1.19, 0.55}, {1.56, 0.35}, {2, 0.45}, {2.51, 0.25}, {2.66, 0.22}, {3.01, 0.18}, {4.1, 0.1}}},
        {"coin", {{1, 1}, {2.76, 0.6}, {5.40, 0.4}, {8.93, 0.22}, {13.34, 0.1}}},
        {"glass", {{1, 1}, {2.32, 0.5}, {4.25, 0.35}, {6.63, 0.2}, {9.38, 0.1}}},
        {"chime", {{1, 1}, {2, 0.25}, {3, 0.12}, {4.2, 0.08}}},
        {"wood", {{1, 1}, {3.93, 0.3}, {9.23, 0.1}}},
        {"metal", {{1, 1}, {1.48, 0.7}, {1.93, 0.6}, {2.47, 0.5}, {3.17, 0.4}, {3.83, 0.3}, {4.61, 0.2}}},
        {"string", {{1, 1}, {2, 0.5}, {3, 0.33}, {4, 0.25}, {5, 0.2}, {6, 0.16}}},
        {"drum", {{1, 1}, {1.59, 0.6}, {2.14, 0.45}, {2.30, 0.35}, {2.65, 0.3}, {2.92, 0.2}}},
    };
    return presets;
}

// Formants (Hz) of a low, round voice: friendly zombies speak from the chest.
bool vowel_formants(std::string_view v, std::array<double, 3>& f)
{
    // Each vowel in a vowel= chain becomes one point on each of the three formant sweeps of a
    // voice layer.
    static const std::map<std::string, std::array<double, 3>, std::less<>> table = {
        {"a", {700, 1150, 2500}}, {"e", {480, 1750, 2450}}, {"i", {300, 2100, 2900}},
        {"o", {500, 820, 2400}},  {"u", {320, 780, 2250}},  {"m", {260, 1400, 2300}},
    };
    auto it = table.find(v);
    if (it == table.end()) return false;
    f = it->second;
    return true;
}

enum class Kind { tone, noise, bell, pluck, crackle, bubbles, voice };

// Returns false for a word not in the table, which parse_recipe turns into an "unknown line" error
// unless the word is room or echo.
bool parse_kind(std::string_view w, Kind& k)
{
    static constexpr std::pair<std::string_view, Kind> kinds[] = {
        {"tone", Kind::tone},       {"noise", Kind::noise},     {"bell", Kind::bell},   {"pluck", Kind::pluck},
        {"crackle", Kind::crackle}, {"bubbles", Kind::bubbles}, {"voice", Kind::voice}};
    return parse_name(w, kinds, k);
}

// One filter of a layer. q comes from the single q= key, so every filter of a layer shares it.
struct FilterSpec {
    FilterType type;
    Sweep cutoff;
    double q;
};

// Every setting of one layer line. parse_layer reads only the keys of the layer's kind, so fields
// of other kinds keep these defaults and render_instance ignores them.
struct Layer {
    Kind kind = Kind::tone;
    int line = 0;
    Wave wave = Wave::sine;
    double width = 0.5;
    int voices = 1;
    double detune = 0.0;
    NoiseColor color = NoiseColor::white;
    Sweep pitch;
    Sweep bend;
    double glide = 0.0;
    std::vector<double> notes;
    std::vector<Partial> partials;
    double pdecay = 0.6;
    // fm_ratio 0 turns FM off. With fmdecay the index falls to a third every fm_decay seconds:
    // fm=2:6 fmdecay=0.2 gives index 6 at the start, 2 at 0.2 s and about 0.67 at 0.4 s.
    double fm_ratio = 0.0, fm_index = 0.0, fm_decay = 0.0;
    double bright = 0.5, position = 0.2;
    double density = 20.0, click = 0.004, chirp = 0.6;
    std::pair<double, double> frange{300.0, 900.0};
    std::vector<std::array<double, 3>> vowels;
    double breath = 0.1;
    std::pair<double, double> vib{0, 0}, wobble{0, 0}, rough{0, 0}, trem{0, 0};
    double ring = 0.0;
    Adsr env;
    std::vector<FilterSpec> filters;
    // Seconds a filter cutoff sweep takes; 0 stretches it over the whole instance.
    double fspan = 0.0;
    double at = 0.0, gain_db = 0.0, drive = 0.0;
    int repeat = 1;
    double every = 0.1, accel = 1.0, rise = 0.0, fall = 0.0, jitter = 0.0, spread = 0.0;
};

struct Recipe {
    std::vector<Layer> layers;
    double length = 0.0;
    bool loop = false;
    double level = 0.0;
    double xfade = 0.4;
    std::uint64_t seed = 0;
    double room_mix = 0.0;
    ReverbParams room;
    double echo_time = 0.0, echo_feedback = 0.0, echo_mix = 0.0, echo_damp = 5000.0;
};

// Reads one layer line into a Layer, key by key for its kind, then the keys every kind shares;
// check_all_used runs last, after every key has been read. `loop` comes from the first pass of
// parse_recipe and changes the envelope defaults.
Layer parse_layer(Kind kind, Settings& s, bool loop)
{
    Layer L;
    L.kind = kind;
    L.line = s.line;
    // These four kinds call hz_at and so need exactly one pitch source: a sweep f= or a notes=
    // list.
    const bool pitched = kind == Kind::tone || kind == Kind::bell || kind == Kind::pluck || kind == Kind::voice;
    if (pitched) {
        L.pitch.points = s.sweep("f", true);
        L.notes = s.list("notes", true);
        if (L.pitch.empty() && L.notes.empty()) throw TextError(s.line, "a pitched layer needs f= or notes=");
        if (!L.pitch.empty() && !L.notes.empty()) throw TextError(s.line, "give f= or notes=, not both");
        L.glide = s.number("glide", 0.0);
        L.vib = s.pair("vib", {0, 0});
        L.wobble = s.pair("wobble", {0, 0});
    }
    // Read for every kind, but only the kinds that call hz_at (tone, bell, pluck, voice) hear it.
    L.bend.points = s.sweep("bend", false);
    L.bend.exponential = false;
    if (kind == Kind::tone) {
        if (!parse_wave(s.text("wave", "sine"), L.wave)) throw TextError(s.line, "unknown wave");
        L.width = s.number("width", 0.5);
        L.voices = static_cast<int>(s.number("voices", 1));
        L.detune = s.number("detune", 0.0);
        const auto fm = s.pair("fm", {0, 0});
        L.fm_ratio = fm.first;
        L.fm_index = fm.second;
        L.fm_decay = s.number("fmdecay", 0.0);
        // Checked after the cast, so voices=2.7 becomes 2 and passes.
        if (L.voices < 1 || L.voices > 9) throw TextError(s.line, "voices goes from 1 to 9");
    }
    if (kind == Kind::noise) {
        if (!parse_noise(s.text("color", "white"), L.color)) throw TextError(s.line, "unknown noise color");
    }
    if (kind == Kind::bell) {
        const std::string p = s.text("partials", "bell");
        // "partials=1,2.5:0.3" is not a preset name, so it is split on ',' and ':' into {1,1} and
        // {2.5,0.3}; a missing amp stays 1. More than one colon, an unreadable number or a ratio
        // of 0 or less throws.
        if (auto it = partial_presets().find(p); it != partial_presets().end()) {
            L.partials = it->second;
        } else {
            for (std::string_view part : split(p, ',')) {
                const auto ra = split(part, ':');
                Partial pa{0, 1};
                if (ra.size() > 2 || !parse_number(ra[0], pa.ratio) || (ra.size() == 2 && !parse_number(ra[1], pa.amp)) ||
                    pa.ratio <= 0)
                    throw TextError(s.line, "partials: cannot read '" + std::string(part) + "'");
                L.partials.push_back(pa);
            }
        }
        L.pdecay = s.number("pdecay", 0.6);
    }
    if (kind == Kind::pluck) {
        L.bright = s.number("bright", 0.5);
        L.position = s.number("pos", 0.2);
    }
    if (kind == Kind::crackle || kind == Kind::bubbles) {
        L.density = s.number("dens", 20.0);
        // Bubbles default to click 0, which render_instance reads as "derive each bubble's decay
        // from its frequency".
        L.click = s.number("click", kind == Kind::crackle ? 0.004 : 0.0);
        if (L.density <= 0 || L.density > 5000) throw TextError(s.line, "dens goes above 0 up to 5000");
    }
    if (kind == Kind::bubbles) {
        L.frange = s.range("f", {300, 900}, true);
        L.chirp = s.number("chirp", 0.6);
    }
    if (kind == Kind::voice) {
        const std::string vowels = s.text("vowel", "u");  // named: the views below point into it
        // "u>o>a" gives three vowels and thus three points per formant sweep, so the formants move
        // from u through o to a over the instance.
        for (std::string_view v : split(vowels, '>')) {
            std::array<double, 3> f{};
            if (!vowel_formants(v, f)) throw TextError(s.line, "unknown vowel '" + std::string(v) + "' (a e i o u m)");
            L.vowels.push_back(f);
        }
        L.breath = s.number("breath", 0.1);
    }
    L.rough = s.pair("rough", {0, 0});
    L.trem = s.pair("trem", {0, 0});
    L.ring = s.number("ring", 0.0);

    // Bells and plucks get a 1 ms default attack against 3 ms for the others.
    const bool rings_itself = kind == Kind::bell || kind == Kind::pluck;
    L.env.attack = s.number("a", rings_itself ? 0.001 : 0.003);
    L.env.decay = s.number("d", 0.2);
    L.env.sustain = s.number("s", 0.0);
    L.env.hold = s.number("hold", 0.0);
    L.env.release = s.number("r", 0.05);
    L.env.curve = s.number("curve", 1.0);
    // sustain 1 with a huge hold keeps the envelope open, so layer_seconds then cuts the layer at
    // the render length or kMaxLayerSeconds instead of at its envelope.
    if (loop && !s.has("s") && !s.has("hold")) {
        // In a loop, a layer that says nothing about its length runs through it.
        L.env.sustain = 1.0;
        L.env.hold = 1e6;
    }
    if (L.env.attack < 0 || L.env.decay < 0 || L.env.release < 0 || L.env.sustain < 0 || L.env.sustain > 1)
        throw TextError(s.line, "envelope times must not be negative and s goes from 0 to 1");
    const double q = s.number("q", 0.707);
    // The filters run in this fixed order (hp, lp, bp, notch) whatever order the keys take on the
    // line, and each key present adds exactly one filter.
    for (auto [key, type] : {std::pair{"hp", FilterType::highpass}, std::pair{"lp", FilterType::lowpass},
                             std::pair{"bp", FilterType::bandpass}, std::pair{"notch", FilterType::notch}}) {
        Sweep c;
        c.points = s.sweep(key, false);
        if (!c.empty()) L.filters.push_back({type, c, q});
    }
    L.fspan = s.number("fspan", 0.0);
    L.at = s.number("at", 0.0);
    L.gain_db = s.number("gain", 0.0);
    L.drive = s.number("drive", 0.0);
    L.repeat = static_cast<int>(s.number("repeat", 1));
    L.every = s.number("every", 0.1);
    L.accel = s.number("accel", 1.0);
    L.rise = s.number("rise", 0.0);
    L.fall = s.number("fall", 0.0);
    L.jitter = s.number("jitter", 0.0);
    L.spread = s.number("spread", 0.0);
    if (L.repeat < 1 || L.repeat > 2000) throw TextError(s.line, "repeat goes from 1 to 2000");
    s.check_all_used();
    return L;
}

// Two passes over the sound's lines: `set` lines first, because loop= changes the envelope
// defaults that parse_layer applies to every layer line, wherever the set line stands.
Recipe parse_recipe(const FxSound& sound)
{
    Recipe r;
    r.seed = seed_of(sound.path);
    // The whole-sound lines first: a loop changes what a layer's defaults are.
    for (const auto& [no, text] : sound.lines) {
        const auto ws = words(text);
        if (ws.empty() || ws[0] != "set") continue;
        Settings s = Settings::parse(ws, 1, no);
        r.length = s.number("length", 0.0);
        r.loop = s.flag("loop", false);
        r.level = s.number("level", 0.0);
        r.xfade = s.number("xfade", 0.4);
        // The seed= value is multiplied by a large odd 64-bit constant (wrapping modulo 2^64), so
        // seed=1 and seed=2 give path seeds far apart.
        if (s.has("seed")) r.seed += static_cast<std::uint64_t>(s.number("seed", 0)) * 0x9e3779b97f4a7c15ull;
        s.check_all_used();
        if (r.loop && r.length <= r.xfade) throw TextError(no, "a loop needs a length longer than its cross-fade");
    }
    // Second pass: room and echo lines fill the whole-sound effects, every other recognised word
    // adds one layer in line order.
    for (const auto& [no, text] : sound.lines) {
        const auto ws = words(text);
        if (ws.empty() || ws[0] == "set") continue;
        Settings s = Settings::parse(ws, 1, no);
        Kind kind;
        if (ws[0] == "room") {
            r.room_mix = s.number("mix", 0.2);
            r.room.size = s.number("size", 0.4);
            r.room.damp = s.number("damp", 0.5);
            r.room.predelay = s.number("predelay", 0.01);
            s.check_all_used();
        } else if (ws[0] == "echo") {
            r.echo_time = s.number("time", 0.15);
            r.echo_feedback = s.number("feedback", 0.3);
            r.echo_mix = s.number("mix", 0.3);
            r.echo_damp = s.number("damp", 5000.0);
            s.check_all_used();
            if (r.echo_feedback < 0 || r.echo_feedback >= 0.95) throw TextError(no, "echo feedback goes from 0 to 0.95");
        } else if (parse_kind(ws[0], kind)) {
            r.layers.push_back(parse_layer(kind, s, r.loop));
        } else {
            throw TextError(no, "unknown line '" + std::string(ws[0]) + "'");
        }
    }
    // Reported at the `sound` line, since there is no layer line to point at.
    if (r.layers.empty()) throw TextError(sound.line, "a sound needs at least one layer");
    return r;
}

// One sounding of a layer: where, how high, how loud.
struct Instance {
    double start = 0.0;
    double note = 0.0;  // Hz when the layer plays notes, else 0
    double pitch = 1.0; // factor on the layer's own pitch
    double gain = 1.0;
};

// Builds every sounding of a layer. With notes= and no repeat= the layer plays once per note in
// order; otherwise it plays `repeat` times, picking a random note each time when notes= is given.
// Example: at=0.1 every=0.1 accel=0.5 repeat=4 rise=2 fall=3 starts at 0.1, 0.2, 0.25 and 0.275 s,
// pitched 0, 2, 4, 6 semitones up and 0, 3, 6, 9 dB down.
std::vector<Instance> instances_of(const Layer& L, Rng& rng)
{
    std::vector<Instance> out;
    const bool tune = !L.notes.empty() && L.repeat == 1;
    const int count = tune ? static_cast<int>(L.notes.size()) : L.repeat;
    double t = L.at, gap = L.every;
    for (int k = 0; k < count; ++k) {
        Instance in;
        // Jitter only delays (0 to jitter seconds), and a start never goes below 0.
        in.start = std::max(0.0, t + (L.jitter > 0 ? rng.range(0.0, L.jitter) : 0.0));
        if (tune) in.note = L.notes[static_cast<std::size_t>(k)];
        else if (!L.notes.empty()) in.note = L.notes[static_cast<std::size_t>(rng.below(static_cast<int>(L.notes.size())))];
        const double st = L.rise * k + (L.spread > 0 ? rng.range(-L.spread, L.spread) : 0.0);
        in.pitch = semitones(st);
        in.gain = db_to_gain(L.gain_db - L.fall * k);
        out.push_back(in);
        t += gap;
        gap *= L.accel;
    }
    return out;
}

// Length of one instance: the envelope's, at least attack plus decay for a pluck since d= is how
// long the string rings, capped by kMaxLayerSeconds and by the time left to render. An instance
// starting past the end still gets 10 ms here and is then dropped by the offset check.
double layer_seconds(const Layer& L, double render_seconds)
{
    double len = L.env.length();
    if (L.kind == Kind::pluck) len = std::max(len, L.env.attack + L.env.decay);
    return std::min({len, kMaxLayerSeconds, std::max(render_seconds, 0.01)});
}

// Renders one instance of a layer into `out` at its start.
void render_instance(const Layer& L, const Instance& in, Rng rng, Mono& out, double render_seconds)
{
    // The duration is measured against the time left after the instance's start, so nothing is
    // rendered past the mix buffer.
    const double dur = layer_seconds(L, render_seconds - in.start);
    const std::size_t n = samples_of(dur);
    const std::size_t offset = samples_of(in.start);
    if (n == 0 || offset >= out.size()) return;
    Mono buf(n, 0.0f);

    Sweep pitch = L.pitch;
    // Pitch and bend sweeps run over glide= seconds when it is given, otherwise across the whole
    // instance.
    pitch.span = L.glide > 0 ? L.glide : dur;
    Sweep bend = L.bend;
    bend.span = L.glide > 0 ? L.glide : dur;
    Wander wobble(std::max(L.wobble.first, 0.01), rng.split());
    // Frequency at time t: the instance's note or the pitch sweep, moved by bend, vibrato and
    // wobble (all in semitones) and scaled by the instance's pitch factor. Example: 440 Hz with
    // bend at +12 and an instance pitch of semitones(2) gives about 988 Hz.
    auto hz_at = [&](double t) {
        const double base = in.note > 0 ? in.note : pitch.at(t);
        double st = bend.empty() ? 0.0 : bend.at(t);
        if (L.vib.second != 0.0) st += L.vib.second * std::sin(kTwoPi * L.vib.first * t);
        if (L.wobble.second != 0.0) st += L.wobble.second * wobble.next();
        return base * in.pitch * semitones(st);
    };
    const double dt = 1.0 / kRate;

    switch (L.kind) {
        case Kind::tone: {
            // Phase modulation: carrier and modulator phases are kept in cycles and wrapped to
            // [0,1), and the modulator's sine, times the index, is added to the carrier's angle.
            if (L.fm_ratio > 0.0) {
                double pc = 0.0, pm = 0.0;
                for (std::size_t i = 0; i < n; ++i) {
                    const double t = static_cast<double>(i) * dt;
                    const double hz = hz_at(t);
                    const double index = L.fm_decay > 0 ? L.fm_index * std::exp(-std::log(3.0) * t / L.fm_decay) : L.fm_index;
                    buf[i] = static_cast<float>(std::sin(kTwoPi * pc + index * std::sin(kTwoPi * pm)));
                    pc = std::fmod(pc + hz * dt, 1.0);
                    pm = std::fmod(pm + hz * L.fm_ratio * dt, 1.0);
                }
            } else {
                // Unison voices spread evenly from -detune to +detune cents: voices=3 detune=10
                // gives -10, 0 and +10. Several voices start at random phases, and the sum is
                // scaled by 1/sqrt(voices), 0.5 for four.
                std::vector<Osc> oscs;
                std::vector<double> ratio;
                for (int v = 0; v < L.voices; ++v) {
                    oscs.emplace_back(L.wave, L.voices > 1 ? rng.uniform() : 0.0, L.width);
                    const double spread = L.voices > 1 ? (2.0 * v / (L.voices - 1) - 1.0) : 0.0;
                    ratio.push_back(std::exp2(spread * L.detune / 1200.0));
                }
                const double norm = 1.0 / std::sqrt(static_cast<double>(L.voices));
                for (std::size_t i = 0; i < n; ++i) {
                    const double hz = hz_at(static_cast<double>(i) * dt);
                    double v = 0.0;
                    for (std::size_t o = 0; o < oscs.size(); ++o) v += oscs[o].next(hz * ratio[o]);
                    buf[i] = static_cast<float>(v * norm);
                }
            }
            break;
        }
        case Kind::noise: {
            Noise noise(L.color, rng.split());
            for (float& s : buf) s = noise.next();
            break;
        }
        case Kind::bell: {
            // Each partial runs the layer's envelope on its own clock, speed = ratio^pdecay: with
            // pdecay 0.6 the partial at ratio 4 plays its envelope about 2.3 times faster, so high
            // partials die first.
            std::vector<double> phase, speed;
            for (std::size_t k = 0; k < L.partials.size(); ++k) {
                phase.push_back(rng.uniform());
                speed.push_back(std::pow(L.partials[k].ratio, L.pdecay));  // how much faster it dies
            }
            double total = 0.0;
            for (const Partial& p : L.partials) total += p.amp;
            for (std::size_t i = 0; i < n; ++i) {
                const double t = static_cast<double>(i) * dt;
                const double hz = hz_at(t);
                double v = 0.0;
                for (std::size_t k = 0; k < L.partials.size(); ++k) {
                    const Partial& p = L.partials[k];
                    const double f = hz * p.ratio;
                    // A partial at or above 45 % of the sample rate is left silent but its phase
                    // still advances.
                    if (f < kRate * 0.45) v += p.amp * L.env.at(t * speed[k]) * std::sin(kTwoPi * phase[k]);
                    phase[k] += f * dt;
                    phase[k] -= std::floor(phase[k]);
                }
                buf[i] = static_cast<float>(v / total);
            }
            break;
        }
        case Kind::pluck: {
            PluckParams p;
            // The pitch is taken once at the start, so sweeps, bend and vibrato do not move a
            // pluck; its decay is at least 50 ms.
            p.hz = hz_at(0.0);
            p.decay = std::max(L.env.decay, 0.05);
            p.bright = L.bright;
            p.position = L.position;
            pluck(buf, p, 1.0, rng);
            break;
        }
        case Kind::crackle: {
            // Clicks arrive as a Poisson process: exponential gaps averaging 1/dens seconds.
            // Squaring the uniform makes most clicks quiet (amplitude 0.1 to 1). Each click is a
            // noise burst decaying by e every `len` seconds and lasting three of those, at least
            // two samples, cut off at the buffer's end.
            double t = 0.0;
            for (;;) {
                t += -std::log(1.0 - rng.uniform()) / L.density;
                if (t >= dur) break;
                const std::size_t at = samples_of(t);
                const double amp = std::pow(rng.uniform(), 2.0) * 0.9 + 0.1;
                const double len = L.click * rng.range(0.5, 1.5);
                const std::size_t m = std::max<std::size_t>(2, samples_of(len * 3));
                const double k = 1.0 / std::max(len * kRate, 1.0);
                for (std::size_t j = 0; j < m && at + j < n; ++j)
                    buf[at + j] += static_cast<float>(amp * rng.bipolar() * std::exp(-static_cast<double>(j) * k));
            }
            break;
        }
        case Kind::bubbles: {
            // Bubbles arrive like crackle clicks. Each frequency is log-uniform over the range
            // times the instance pitch: 300..900 with a draw of 0.5 gives about 520 Hz. Without
            // click= the decay is 0.012 + 4/f0 s (0.022 s at 400 Hz); the pitch rises by chirp
            // times f0 every decay time, fades in over 1.5 ms and lasts five decay times.
            double t = 0.0;
            for (;;) {
                t += -std::log(1.0 - rng.uniform()) / L.density;
                if (t >= dur) break;
                const double f0 = L.frange.first * std::pow(L.frange.second / L.frange.first, rng.uniform()) * in.pitch;
                const double tau = L.click > 0 ? L.click : 0.012 + 4.0 / f0;
                const double amp = rng.range(0.3, 1.0);
                const std::size_t at = samples_of(t);
                const std::size_t m = samples_of(tau * 5);
                double ph = 0.0;
                for (std::size_t j = 0; j < m && at + j < n; ++j) {
                    const double u = static_cast<double>(j) * dt;
                    const double f = f0 * (1.0 + L.chirp * u / tau);
                    const double e = std::min(1.0, u / 0.0015) * std::exp(-u / tau);
                    buf[at + j] += static_cast<float>(amp * e * std::sin(kTwoPi * ph));
                    ph = std::fmod(ph + f * dt, 1.0);
                }
            }
            break;
        }
        case Kind::voice: {
            // A saw glottis mixed with white noise by breath= feeds three bandpass formants with
            // fixed bandwidths (q = centre / width) and falling levels; the formant centres follow
            // the vowel sweeps and are retuned every 16 samples.
            Osc glottis(Wave::saw);
            Noise air(NoiseColor::white, rng.split());
            std::array<Svf, 3> formant;
            Sweep f[3];
            for (int k = 0; k < 3; ++k) {
                for (const auto& v : L.vowels) f[k].points.push_back(v[static_cast<std::size_t>(k)]);
                f[k].span = dur;
            }
            static constexpr double kWidth[3] = {90, 110, 150};
            static constexpr double kLevel[3] = {1.0, 0.55, 0.25};
            for (std::size_t i = 0; i < n; ++i) {
                const double t = static_cast<double>(i) * dt;
                if (i % 16 == 0)
                    for (int k = 0; k < 3; ++k) {
                        const double fc = f[k].at(t);
                        formant[static_cast<std::size_t>(k)].set(fc, fc / kWidth[k]);
                    }
                const double src = glottis.next(hz_at(t)) * (1.0 - L.breath) + air.next() * L.breath;
                double v = 0.0;
                for (int k = 0; k < 3; ++k)
                    v += kLevel[k] * formant[static_cast<std::size_t>(k)].bandpass(static_cast<float>(src));
                buf[i] = static_cast<float>(v);
            }
            break;
        }
    }

    // Level modulations.
    if (L.trem.second != 0.0 || L.rough.second != 0.0 || L.ring != 0.0) {
        // Tremolo and rough each cut the level by up to their depth (depth 1 silences at the
        // peak); ring multiplies by a sine at ring= Hz. The flutter rate is at least 0.01.
        Wander flutter(std::max(L.rough.first, 0.01), rng.split());
        for (std::size_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) * dt;
            double g = 1.0;
            if (L.trem.second != 0.0) g *= 1.0 - L.trem.second * (0.5 + 0.5 * std::sin(kTwoPi * L.trem.first * t));
            if (L.rough.second != 0.0) g *= 1.0 - L.rough.second * (0.5 + 0.5 * flutter.next());
            if (L.ring != 0.0) g *= std::sin(kTwoPi * L.ring * t);
            buf[i] = static_cast<float>(buf[i] * g);
        }
    }
    // Filters, in the order hp, lp, bp, notch, cutoffs moving with their sweeps.
    for (const FilterSpec& fs : L.filters) {
        Svf f;
        Sweep c = fs.cutoff;
        c.span = L.fspan > 0 ? L.fspan : dur;
        for (std::size_t i = 0; i < n; ++i) {
            if (i % 8 == 0) f.set(c.at(static_cast<double>(i) * dt), fs.q);
            buf[i] = f.run(fs.type, buf[i]);
        }
    }
    if (L.drive > 0.0) saturate(buf, L.drive);
    // The envelope. Bells shape each partial themselves and strings ring on their own:
    // for them only the attack and the release (if any) are applied here.
    const bool rings_itself = L.kind == Kind::bell || L.kind == Kind::pluck;
    // A bell's partials already carry the envelope, so it gets none here. A pluck gets a linear
    // attack and, past the release start, a fall to 1/1000 (-60 dB) after release seconds, or
    // silence at once when release is 0.
    const double rs = L.env.release_start();
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) * dt;
        double e;
        if (L.kind == Kind::bell) {
            e = 1.0;
        } else if (rings_itself) {
            e = t < L.env.attack ? t / L.env.attack : 1.0;
            if (t >= rs) e *= L.env.release > 0 ? std::exp(-6.9078 * (t - rs) / L.env.release) : 0.0;
        } else {
            e = L.env.at(t);
        }
        buf[i] = static_cast<float>(buf[i] * e);
    }
    // A short fade at the very end: whatever is left of a cut-off layer goes quietly.
    const std::size_t tail = std::min<std::size_t>(n, samples_of(0.003));
    for (std::size_t i = 0; i < tail; ++i) buf[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(tail);

    // Added with the instance's gain, clipped where the mix buffer ends.
    for (std::size_t i = 0; i < n && offset + i < out.size(); ++i) out[offset + i] += static_cast<float>(buf[i] * in.gain);
}

}  // namespace

// The path and each line's words joined by single spaces, so changes in spacing or comments leave
// the text unchanged.
std::string FxSound::text() const
{
    std::string t = path + "\n";
    for (const auto& [no, line] : lines) {
        for (std::string_view w : words(line)) {
            t += w;
            t += ' ';
        }
        t += '\n';
    }
    return t;
}

// Line numbers count every line of the file, blank and comment lines too, so errors point at the
// file's own lines.
std::vector<FxSound> split_fx_file(std::string_view text)
{
    std::vector<FxSound> sounds;
    int no = 0;
    for (std::string_view raw : split(text, '\n')) {
        ++no;
        const std::string_view line = strip_comment(raw);
        if (line.empty()) continue;
        const auto ws = words(line);
        if (ws[0] == "sound") {
            if (ws.size() != 2) throw TextError(no, "expected: sound <path under data/sound>");
            sounds.push_back(FxSound{std::string(ws[1]), no, {}});
            continue;
        }
        if (sounds.empty()) throw TextError(no, "a recipe line before the first 'sound' line");
        sounds.back().lines.emplace_back(no, std::string(line));
    }
    return sounds;
}

namespace {

// Renders a recipe's layers, echo and room into one dry mono buffer; the instance plan is drawn
// from `rng` before the per-layer splits.
Mono render_mix(const Recipe& r, Rng& rng)
{

    // How long to render: the loop (with its run-up and cross-fade), the length asked
    // for, or until the last layer has died away plus the room's tail.
    double room_tail = 0.0;
    if (r.room_mix > 0) room_tail = Reverb(r.room).tail_seconds();
    // An echo rings until feedback^k reaches 0.001 (-60 dB): time 0.15 s with feedback 0.3 needs
    // about 5.7 repeats, some 0.86 s. Without feedback a single repeat follows.
    if (r.echo_mix > 0 && r.echo_feedback > 0)
        room_tail = std::max(room_tail, r.echo_time * std::log(0.001) / std::log(r.echo_feedback));
    else if (r.echo_mix > 0)
        room_tail = std::max(room_tail, r.echo_time);

    // `end` assumes each instance rings its full capped length, whatever length= says.
    std::vector<std::vector<Instance>> plan;
    double end = 0.0;
    for (const Layer& L : r.layers) {
        plan.push_back(instances_of(L, rng));
        for (const Instance& in : plan.back()) end = std::max(end, in.start + layer_seconds(L, kMaxLayerSeconds));
    }
    const double pre = r.loop ? kPreRoll : 0.0;
    double total;
    // A loop renders the run-up, its length and one cross-fade: length 4 with xfade 0.4 renders
    // 4.9 s and keeps 4.4 s after the run-up is erased. Otherwise length= wins, else the last
    // layer's end plus the effects' tail.
    if (r.loop) total = pre + r.length + r.xfade;
    else if (r.length > 0) total = r.length;
    else total = end + room_tail;

    Mono dry(samples_of(total), 0.0f);
    for (std::size_t k = 0; k < r.layers.size(); ++k) {
        // Each layer gets its own split, and each instance a split of that.
        Rng layer_rng = rng.split();
        for (Instance in : plan[k]) {
            in.start += pre;
            render_instance(r.layers[k], in, layer_rng.split(), dry, total);
        }
    }
    if (r.echo_mix > 0) echo(dry, r.echo_time, r.echo_feedback, r.echo_mix, r.echo_damp);
    if (r.room_mix > 0) {
        Mono wet(dry.size(), 0.0f);
        Reverb room(r.room);
        // Mono reverb: null right-channel pointers, wet added at the room's mix.
        room.process(dry.data(), nullptr, wet.data(), nullptr, dry.size());
        for (std::size_t i = 0; i < dry.size(); ++i) dry[i] += static_cast<float>(r.room_mix) * wet[i];
    }

    // Drops the run-up, leaving the loop length plus its cross-fade for crossfade_loop.
    if (r.loop) dry.erase(dry.begin(), dry.begin() + static_cast<std::ptrdiff_t>(samples_of(pre)));
    return dry;
}

}  // namespace

// Same mix as render_fx but with the seed moved by `variation` times the same large constant;
// variation 0 matches render_fx's mix. Only a one-shot without length= is trimmed at -60 dB, and
// nothing is normalised.
Mono render_fx_dry(const FxSound& sound, std::uint64_t variation)
{
    Recipe r = parse_recipe(sound);
    Rng rng(r.seed + variation * 0x9e3779b97f4a7c15ull);
    Mono m = render_mix(r, rng);
    Stereo s;
    s.l = std::move(m);
    if (!r.loop && r.length <= 0) trim_tail(s, false, -60.0);
    return std::move(s.l);
}

// Loops are cross-faded at their length and normalised with the loop flag set. One-shots are
// trimmed (when no length= was given), padded to 60 ms, faded in over 2 ms and out over 20 ms or a
// tenth of their length, given the lead-in silence and normalised.
Rendered render_fx(const FxSound& sound)
{
    const Recipe r = parse_recipe(sound);
    Rng rng(r.seed);
    Rendered out;
    out.loop = r.loop;
    out.audio.l = render_mix(r, rng);
    if (r.loop) {
        crossfade_loop(out.audio, false, samples_of(r.length), samples_of(r.xfade));
        normalise(out.audio, false, kFxLoudness + r.level, kCeiling, kFxMaxLimit, true);
    } else {
        if (r.length <= 0) trim_tail(out.audio, false, -60.0);
        // Example: a 0.1 s sound is kept as is and fades out over its last 10 ms; a 30 ms one is
        // padded to 60 ms first.
        const std::size_t shortest = samples_of(0.06);
        if (out.audio.size() < shortest) out.audio.l.resize(shortest, 0.0f);
        fade_ends(out.audio, false, 0.002, std::min(0.02, 0.1 * static_cast<double>(out.audio.size()) / kRate));
        // A few milliseconds of silence in front: the codec spreads a sharp attack a little
        // backwards, and it must not reach the first sample (that would be a click).
        out.audio.l.insert(out.audio.l.begin(), samples_of(kLeadIn), 0.0f);
        normalise(out.audio, false, kFxLoudness + r.level, kCeiling, kFxMaxLimit, false);
    }
    return out;
}

}  // namespace synth
