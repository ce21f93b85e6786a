// The sound baker's synthesizer: the small building blocks every effect and every
// music track is made of. Nothing here knows about recipes or files; synth_fx.cpp and
// synth_music.cpp put these blocks together from the texts under assets/.
//
// Everything is deterministic: randomness comes from an Rng seeded by the recipe, no
// clock, no thread, no global state. The same recipe always gives the same samples.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace synth {

inline constexpr int kRate = 44100;
inline constexpr double kTwoPi = 2.0 * std::numbers::pi;

using Mono = std::vector<float>;

struct Stereo {
    Mono l, r;
    std::size_t size() const { return l.size(); }
    void resize(std::size_t n)
    {
        l.resize(n, 0.0f);
        r.resize(n, 0.0f);
    }
};

inline std::size_t samples_of(double seconds)
{
    return seconds <= 0.0 ? 0 : static_cast<std::size_t>(std::llround(seconds * kRate));
}
inline double db_to_gain(double db) { return std::pow(10.0, db / 20.0); }
inline double gain_to_db(double g) { return g > 1e-12 ? 20.0 * std::log10(g) : -240.0; }
inline double semitones(double st) { return std::exp2(st / 12.0); }
// MIDI note number to Hz (A4 = 69 = 440 Hz).
inline double note_hz(double midi) { return 440.0 * std::exp2((midi - 69.0) / 12.0); }

// A seed from a name: every recipe gets its own fixed random stream.
std::uint64_t seed_of(std::string_view name);

// SplitMix64: small, fast, good enough for noise, and the same on every machine.
class Rng {
public:
    explicit Rng(std::uint64_t seed = 1) : state_(seed) {}
    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }  // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    double bipolar() { return 2.0 * uniform() - 1.0; }
    int below(int n) { return n <= 1 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    Rng split() { return Rng(next()); }  // an independent stream, e.g. one per note

private:
    std::uint64_t state_;
};

// ---------------------------------------------------------------------------
// Oscillators

enum class Wave { sine, triangle, saw, square, pulse };
bool parse_wave(std::string_view name, Wave& wave);

// A phase-accumulating oscillator. Saw, square and pulse are band-limited with
// PolyBLEP, so high notes and fast sweeps do not alias into whistles; the triangle's
// harmonics fall fast enough that it needs no help.
class Osc {
public:
    explicit Osc(Wave wave = Wave::sine, double phase = 0.0, double width = 0.5)
        : wave_(wave), phase_(phase), width_(width) {}
    float next(double hz);  // one sample at this frequency

private:
    Wave wave_;
    double phase_;
    double width_;
};

// ---------------------------------------------------------------------------
// Noise

enum class NoiseColor { white, pink, brown };
bool parse_noise(std::string_view name, NoiseColor& color);

class Noise {
public:
    Noise(NoiseColor color, Rng rng) : color_(color), rng_(rng) {}
    float next();

private:
    NoiseColor color_;
    Rng rng_;
    double b_[7] = {};  // pink filter state
    double brown_ = 0.0;
};

// A smooth random wander in -1..1 at roughly `hz` changes a second (for drifting
// pitch, flickering fire, rustling paper). Cosine-interpolated random points.
class Wander {
public:
    Wander(double hz, Rng rng) : step_(hz / kRate), rng_(rng), a_(rng_.bipolar()), b_(rng_.bipolar()) {}
    float next();

private:
    double step_;
    Rng rng_;
    double pos_ = 0.0;
    double a_, b_;
};

// ---------------------------------------------------------------------------
// Envelopes and curves

// Attack, decay to a sustain level, hold, release. Times in seconds. The decay and
// release are exponential and measured to -60 dB, the way a ringing thing fades.
struct Adsr {
    double attack = 0.005;
    double decay = 0.3;
    double sustain = 0.0;  // 0..1
    double hold = 0.0;     // seconds from the start until the release begins (0: after the decay)
    double release = 0.05;
    double curve = 1.0;    // attack shape: 1 linear, >1 slower start

    double release_start() const;
    double length() const;  // until the sound has died away
    double at(double t) const;
};

// A value that moves through points spread evenly over a span of time, in equal
// ratios (for frequencies) or equal steps (for everything else). "800>200" is two points.
struct Sweep {
    std::vector<double> points;
    double span = 0.0;       // seconds the whole move takes (0: stays on the first point)
    bool exponential = true;

    bool empty() const { return points.empty(); }
    double at(double t) const;
};

// ---------------------------------------------------------------------------
// Filters

// Chamberlin/Simper state-variable filter (the trapezoid "SVF" form): stable under
// fast cutoff sweeps, which effects use a lot.
enum class FilterType { lowpass, highpass, bandpass, notch, peak };

class Svf {
public:
    void set(double cutoff_hz, double q);
    float lowpass(float x) { process(x); return static_cast<float>(lp_); }
    float highpass(float x) { process(x); return static_cast<float>(hp_); }
    float bandpass(float x) { process(x); return static_cast<float>(bp_); }
    float run(FilterType type, float x);

private:
    void process(float x);
    double g_ = 0.0, k_ = 1.4, a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
    double ic1_ = 0.0, ic2_ = 0.0;
    double lp_ = 0.0, bp_ = 0.0, hp_ = 0.0;
    double cut_ = -1.0, q_ = -1.0;
};

// Direct-form biquad with the usual cookbook designs; used where fixed shapes are
// enough (loudness weighting, body resonances, gentle tone shaping).
class Biquad {
public:
    static Biquad lowpass(double hz, double q);
    static Biquad highpass(double hz, double q);
    static Biquad bandpass(double hz, double q);
    static Biquad peak(double hz, double q, double gain_db);
    static Biquad high_shelf(double hz, double q, double gain_db);
    float run(float x)
    {
        // Transposed direct form II: good numerics for low cutoffs.
        const double y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return static_cast<float>(y);
    }
    void reset() { z1_ = z2_ = 0.0; }

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double z1_ = 0, z2_ = 0;
};

// One-pole smoother for control values and gentle tone tilts.
class OnePole {
public:
    explicit OnePole(double hz = 1000.0) { set(hz); }
    void set(double hz) { a_ = std::exp(-kTwoPi * hz / kRate); }
    float lowpass(float x)
    {
        y_ = x + a_ * (y_ - x);
        return static_cast<float>(y_);
    }
    float highpass(float x) { return x - lowpass(x); }

private:
    double a_ = 0.0;
    double y_ = 0.0;
};

// ---------------------------------------------------------------------------
// Instruments as building blocks

// A plucked string (Karplus-Strong): a noise burst circulating in a tuned delay line
// whose loop filter takes the highs out a little more on every pass.
struct PluckParams {
    double hz = 220.0;
    double decay = 2.0;     // seconds to -60 dB for the fundamental
    double bright = 0.5;    // 0 dull, 1 bright (the excitation and the loop filter)
    double position = 0.2;  // where along the string it is plucked (0..0.5): lower is twangier
};
void pluck(std::span<float> out, const PluckParams& p, double gain, Rng& rng);

// Two-operator FM: a bell, a harp, a glockenspiel, depending on the ratio.
struct FmParams {
    double hz = 440.0;
    double ratio = 3.5;  // modulator / carrier frequency
    double index = 2.0;  // modulation depth at the start
    double index_decay = 0.5;  // seconds for the brightness to fall to a third
    double decay = 1.5;  // seconds to -60 dB
    double attack = 0.002;
};
void fm_bell(std::span<float> out, const FmParams& p, double gain);

// ---------------------------------------------------------------------------
// Effects

// Feedback delay (an echo), in place.
void echo(Mono& x, double seconds, double feedback, double mix, double damp_hz = 5000.0);

// A small room in the Freeverb manner: eight damped combs and four all-passes per side,
// the right side's lines a little longer for width. `size` 0..1 sets the tail length.
struct ReverbParams {
    double size = 0.5;
    double damp = 0.5;
    double width = 1.0;
    double predelay = 0.01;  // seconds
};
class Reverb {
public:
    explicit Reverb(const ReverbParams& p);
    ~Reverb();
    Reverb(Reverb&&) noexcept;
    Reverb& operator=(Reverb&&) noexcept;
    Reverb(const Reverb&) = delete;
    Reverb& operator=(const Reverb&) = delete;
    // Wet signal of a mono or stereo input (the input itself is not included).
    void process(const float* in_l, const float* in_r, float* out_l, float* out_r, std::size_t n);
    double tail_seconds() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// tanh-like soft saturation with `drive` in dB of input gain, level-compensated.
void saturate(std::span<float> x, double drive_db);

// ---------------------------------------------------------------------------
// Finishing: loudness, fades, loops

// Integrated loudness in LUFS after the broadcast K-weighting, gated in 400 ms blocks
// (absolute gate -70, relative gate -10). A sound shorter than one block is measured
// over its own length. Silence gives -120.
double loudness_lufs(const Stereo& x, bool stereo);
double peak_of(const Stereo& x, bool stereo);

// Scales to the target loudness. Peaks that would pass `ceiling_db` are held under it by a
// look-ahead limiter taking at most `max_limit_db` off them; past that the whole sound is
// turned down instead. `circular`: the sound is a loop, so the limiter looks across the
// join. Returns the gain applied in dB.
double normalise(Stereo& x, bool stereo, double target_lufs, double ceiling_db, double max_limit_db,
                 bool circular);

// Short cosine fades at both ends, so a sound starts and stops without a click.
void fade_ends(Stereo& x, bool stereo, double in_seconds, double out_seconds);

// Makes `x` (rendered `loop` samples long plus a ring-out tail) loop without a seam: the
// tail is laid over the start, exactly as it would sound when the loop goes round.
// `x` is cut to `loop` samples.
void wrap_tail(Stereo& x, bool stereo, std::size_t loop);

// For steady noises (fire, bubbling): `x` holds `loop + fade` samples; the last `fade`
// samples are cross-faded over the start with equal power, so the end flows into it.
void crossfade_loop(Stereo& x, bool stereo, std::size_t loop, std::size_t fade);

// Trims silence (below `floor_db` under the peak) from the end.
void trim_tail(Stereo& x, bool stereo, double floor_db);

}  // namespace synth
