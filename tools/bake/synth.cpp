/*
 * Sound-synthesis building blocks at the fixed rate kRate: oscillators, coloured noise, a slow
 * random wander, envelopes and sweeps, state-variable and biquad filters, plucked-string and FM
 * bell generators, echo, reverb and saturation. The generators add into the span they are given,
 * so several can be mixed into one buffer, and the stateful objects keep their phase or filter
 * memory between calls, one instance per voice or channel. A finishing stage measures gated
 * loudness and an interpolated peak, then normalise scales a copy towards a loudness target,
 * running a look-ahead limiter when the peaks go past the ceiling. The remaining finishing
 * functions fade the ends, fold or crossfade a tail into a loop, or trim a quiet tail.
 */
#include "synth.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace synth {

namespace {

constexpr double kLn1000 = 6.907755278982137;  // -60 dB as a natural log of the amplitude

// Correction applied near a jump at phase 0: within dt of either side of the wrap it returns a
// short polynomial residual (from -1 up to 0 just after, from 0 up to 1 just before), and 0
// everywhere else.
double poly_blep(double t, double dt)
{
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

std::uint64_t seed_of(std::string_view name)
{
    // Byte-wise xor-and-multiply hash of the name, so the same name always yields the same seed.
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : name) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

bool parse_wave(std::string_view name, Wave& wave)
{
    // Both "tri" and "triangle" map to the same wave; an unknown name leaves wave untouched and
    // returns false.
    static constexpr std::pair<std::string_view, Wave> names[] = {
        {"sine", Wave::sine}, {"tri", Wave::triangle}, {"triangle", Wave::triangle}, {"saw", Wave::saw},
        {"square", Wave::square}, {"pulse", Wave::pulse}};
    for (const auto& [n, w] : names)
        if (n == name) {
            wave = w;
            return true;
        }
    return false;
}

bool parse_noise(std::string_view name, NoiseColor& color)
{
    if (name == "white") color = NoiseColor::white;
    else if (name == "pink") color = NoiseColor::pink;
    else if (name == "brown") color = NoiseColor::brown;
    else return false;
    return true;
}

float Osc::next(double hz)
{
    // The per-sample phase step, clamped below half a cycle so the correction windows around each
    // jump never overlap; a negative frequency runs the phase forwards at the same speed.
    const double dt = std::clamp(std::abs(hz) / kRate, 0.0, 0.49);
    const double t = phase_;
    double v = 0.0;
    switch (wave_) {
        case Wave::sine: v = std::sin(kTwoPi * t); break;
        case Wave::triangle: v = 4.0 * std::abs(t - 0.5) - 1.0; break;
        // The saw falls from +1 to -1 at the wrap, and the correction smooths that jump; the
        // square has jumps at phase 0 and 0.5, hence a second correction evaluated half a cycle
        // on.
        case Wave::saw: v = 2.0 * t - 1.0 - poly_blep(t, dt); break;
        case Wave::square:
            v = (t < 0.5 ? 1.0 : -1.0) + poly_blep(t, dt) - poly_blep(std::fmod(t + 0.5, 1.0), dt);
            break;
        case Wave::pulse:
            v = (t < width_ ? 1.0 : -1.0) + poly_blep(t, dt) - poly_blep(std::fmod(t + 1.0 - width_, 1.0), dt);
            v += 2.0 * width_ - 1.0;  // keep it centred whatever the width
            break;
    }
    phase_ += dt;
    // Phase stays in [0, 1) because the step is below 0.5.
    if (phase_ >= 1.0) phase_ -= 1.0;
    return static_cast<float>(v);
}

float Noise::next()
{
    const double w = rng_.bipolar();
    switch (color_) {
        case NoiseColor::white: return static_cast<float>(w);
        case NoiseColor::pink: {
            // Paul Kellet's economy filter: -3 dB an octave within half a dB.
            b_[0] = 0.99886 * b_[0] + w * 0.0555179;
            b_[1] = 0.99332 * b_[1] + w * 0.0750759;
            b_[2] = 0.96900 * b_[2] + w * 0.1538520;
            b_[3] = 0.86650 * b_[3] + w * 0.3104856;
            b_[4] = 0.55000 * b_[4] + w * 0.5329522;
            b_[5] = -0.7616 * b_[5] - w * 0.0168980;
            const double pink = b_[0] + b_[1] + b_[2] + b_[3] + b_[4] + b_[5] + b_[6] + w * 0.5362;
            b_[6] = w * 0.115926;
            return static_cast<float>(pink * 0.2);
        }
        case NoiseColor::brown:
            // A leaky integrator of white noise; the division by 1.02 keeps it from drifting
            // without bound, and the factor 3.5 brings it back up to a usable level.
            brown_ = (brown_ + 0.02 * w) / 1.02;
            return static_cast<float>(brown_ * 3.5);
    }
    return 0.0f;
}

float Wander::next()
{
    pos_ += step_;
    // Each time the position passes 1, the old target becomes the start and a new random target is
    // drawn; the loop covers a step of 1 or more, which skips targets.
    while (pos_ >= 1.0) {
        pos_ -= 1.0;
        a_ = b_;
        b_ = rng_.bipolar();
    }
    // Cosine easing between the two targets, so the output has no corners where one segment meets
    // the next.
    const double m = 0.5 - 0.5 * std::cos(std::numbers::pi * pos_);
    return static_cast<float>(a_ + (b_ - a_) * m);
}

// ---------------------------------------------------------------------------

double Adsr::release_start() const
{
    // A positive hold starts the release at the hold time, but never before the attack has
    // finished; otherwise a sustained note releases once the decay ends.
    if (hold > 0.0) return std::max(hold, attack);
    if (sustain > 0.0) return attack + decay;
    return 1e9;  // a struck sound: it just rings away
}

double Adsr::length() const
{
    // A struck sound with neither sustain nor hold lasts attack plus decay: at that point the
    // decay term is exp(-ln 1000) = 0.001, that is -60 dB.
    if (sustain <= 0.0 && hold <= 0.0) return attack + decay;
    return release_start() + release;
}

double Adsr::at(double t) const
{
    if (t < 0.0) return 0.0;
    auto level = [&](double u) {
        // A curve of 1 gives a linear attack; above 1 it starts slowly, below 1 quickly.
        if (u < attack) return curve == 1.0 ? u / attack : std::pow(u / attack, curve);
        // With no decay the level jumps straight to the sustain, or stays at the peak when there
        // is no sustain.
        if (decay <= 0.0) return sustain > 0.0 ? sustain : 1.0;
        return sustain + (1.0 - sustain) * std::exp(-kLn1000 * (u - attack) / decay);
    };
    const double rs = release_start();
    if (t < rs) return level(t);
    if (release <= 0.0) return 0.0;
    // The release starts from whatever level the envelope had reached at the release point and
    // falls 60 dB over the release time.
    return level(rs) * std::exp(-kLn1000 * (t - rs) / release);
}

double Sweep::at(double t) const
{
    if (points.empty()) return 0.0;
    if (points.size() == 1 || span <= 0.0) return points.front();
    // Points are spread evenly over the span. With points {100, 200, 400} and span 2, t = 1.5
    // gives u = 1.5, i = 1 and f = 0.5: 300 linearly, or 200 * sqrt(2) = about 283 when
    // exponential.
    const double u = std::clamp(t / span, 0.0, 1.0) * static_cast<double>(points.size() - 1);
    // Clamping i keeps t at or past the span on the last segment with f = 1, instead of reading
    // past the end.
    const std::size_t i = std::min(static_cast<std::size_t>(u), points.size() - 2);
    const double f = u - static_cast<double>(i);
    const double a = points[i], b = points[i + 1];
    // Exponential interpolation needs both ends positive; otherwise it falls back to linear.
    if (exponential && a > 0.0 && b > 0.0) return a * std::pow(b / a, f);
    return a + (b - a) * f;
}

// ---------------------------------------------------------------------------

void Svf::set(double cutoff_hz, double q)
{
    // Unchanged settings skip the tan() and divisions, so calling this every sample with a steady
    // cutoff costs only a comparison.
    if (cutoff_hz == cut_ && q == q_) return;
    cut_ = cutoff_hz;
    q_ = q;
    // Cutoff is kept between 10 Hz and 0.45 of the rate, and q is floored at 0.1, so k never
    // exceeds 10.
    const double fc = std::clamp(cutoff_hz, 10.0, kRate * 0.45);
    g_ = std::tan(std::numbers::pi * fc / kRate);
    k_ = 1.0 / std::max(q, 0.1);
    a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
}

void Svf::process(float x)
{
    // One step of a trapezoidal state-variable filter: ic1_ and ic2_ are the two integrator
    // states, and all three outputs come from the same step.
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    lp_ = v2;
    bp_ = v1;
    hp_ = x - k_ * v1 - v2;
}

float Svf::run(FilterType type, float x)
{
    process(x);
    switch (type) {
        case FilterType::lowpass: return static_cast<float>(lp_);
        case FilterType::highpass: return static_cast<float>(hp_);
        case FilterType::bandpass: return static_cast<float>(bp_);
        // Low plus high leaves out the band around the cutoff (a notch); low minus high gives a
        // band-emphasised response.
        case FilterType::notch: return static_cast<float>(lp_ + hp_);
        case FilterType::peak: return static_cast<float>(lp_ - hp_);
    }
    return x;
}

namespace {

struct Rbj {
    double w0, cw, sw, alpha;
    Rbj(double hz, double q)
    {
        // Shared terms for the biquad designs below; the frequency is clamped between 5 Hz and
        // 0.49 of the rate, and alpha is sin(w0) / (2q).
        w0 = kTwoPi * std::clamp(hz, 5.0, kRate * 0.49) / kRate;
        cw = std::cos(w0);
        sw = std::sin(w0);
        alpha = sw / (2.0 * q);
    }
};

}  // namespace

// Divides every coefficient by a0, so the filter's own a0 is always 1 and is not stored.
#define VLM_BIQUAD(b0, b1, b2, a0, a1, a2)   \
    Biquad f;                                \
    f.b0_ = (b0) / (a0);                     \
    f.b1_ = (b1) / (a0);                     \
    f.b2_ = (b2) / (a0);                     \
    f.a1_ = (a1) / (a0);                     \
    f.a2_ = (a2) / (a0);                     \
    return f

Biquad Biquad::lowpass(double hz, double q)
{
    const Rbj r(hz, q);
    VLM_BIQUAD((1 - r.cw) / 2, 1 - r.cw, (1 - r.cw) / 2, 1 + r.alpha, -2 * r.cw, 1 - r.alpha);
}

Biquad Biquad::highpass(double hz, double q)
{
    const Rbj r(hz, q);
    VLM_BIQUAD((1 + r.cw) / 2, -(1 + r.cw), (1 + r.cw) / 2, 1 + r.alpha, -2 * r.cw, 1 - r.alpha);
}

Biquad Biquad::bandpass(double hz, double q)
{
    const Rbj r(hz, q);
    VLM_BIQUAD(r.alpha, 0.0, -r.alpha, 1 + r.alpha, -2 * r.cw, 1 - r.alpha);
}

Biquad Biquad::peak(double hz, double q, double gain_db)
{
    const Rbj r(hz, q);
    // A is the square root of the linear gain: +6 dB gives A = 10^(6/40), about 1.41.
    const double A = std::pow(10.0, gain_db / 40.0);
    VLM_BIQUAD(1 + r.alpha * A, -2 * r.cw, 1 - r.alpha * A, 1 + r.alpha / A, -2 * r.cw, 1 - r.alpha / A);
}

Biquad Biquad::high_shelf(double hz, double q, double gain_db)
{
    const Rbj r(hz, q);
    const double A = std::pow(10.0, gain_db / 40.0);
    const double s = 2.0 * std::sqrt(A) * r.alpha;
    VLM_BIQUAD(A * ((A + 1) + (A - 1) * r.cw + s), -2 * A * ((A - 1) + (A + 1) * r.cw),
               A * ((A + 1) + (A - 1) * r.cw - s), (A + 1) - (A - 1) * r.cw + s, 2 * ((A - 1) - (A + 1) * r.cw),
               (A + 1) - (A - 1) * r.cw - s);
}

#undef VLM_BIQUAD

// ---------------------------------------------------------------------------

void pluck(std::span<float> out, const PluckParams& p, double gain, Rng& rng)
{
    // Silent output or a non-positive pitch adds nothing.
    if (out.empty() || p.hz <= 0.0) return;
    const double period = kRate / std::clamp(p.hz, 20.0, 8000.0);
    const double bright = std::clamp(p.bright, 0.0, 1.0);
    // Loop filter y = (1 - s) x[n] + s x[n-1]: s = 0.5 is the classic darkest average.
    const double s = 0.04 + 0.46 * (1.0 - bright);
    // Each pass round the loop scales the wave by this; after decay * hz passes, that is after
    // decay seconds, it has fallen by 10^-3 (-60 dB).
    const double per_pass = std::pow(10.0, -3.0 / (std::max(p.decay, 0.05) * p.hz));
    // The integer line plus the filter's delay (s) plus an all-pass for the fraction.
    int line = static_cast<int>(std::floor(period - s - 0.1));
    line = std::max(line, 2);
    const double frac = period - s - line;  // 0.1 .. 1.1
    const double c = (1.0 - frac) / (1.0 + frac);

    // The excitation: one period of noise, softened by brightness, with the pick's
    // position cutting the harmonics that have a node there.
    const int n_exc = std::max(2, static_cast<int>(period));
    std::vector<double> exc(static_cast<std::size_t>(n_exc));
    // Lower brightness means a darker burst: its one-pole cutoff runs from 400 Hz up to 11400 Hz.
    OnePole soft(400.0 + bright * bright * 11000.0);
    double mean = 0.0;
    for (double& e : exc) {
        e = soft.lowpass(static_cast<float>(rng.bipolar()));
        mean += e;
    }
    mean /= n_exc;
    // Subtracting a copy delayed by pick samples cancels the harmonics that have a node at the
    // pick's position; pick is clamped so the delay is at least 1 and shorter than the burst.
    const int pick = std::clamp(static_cast<int>(p.position * n_exc), 1, n_exc - 1);
    std::vector<double> shaped(exc.size());
    // Starting above zero keeps the scale finite even for an all-zero burst; the scale makes the
    // burst's peak equal gain.
    double peak = 1e-9;
    for (int i = 0; i < n_exc; ++i) {
        shaped[static_cast<std::size_t>(i)] = (exc[static_cast<std::size_t>(i)] - mean) -
                                              (i >= pick ? exc[static_cast<std::size_t>(i - pick)] - mean : 0.0);
        peak = std::max(peak, std::abs(shaped[static_cast<std::size_t>(i)]));
    }

    std::vector<double> buf(static_cast<std::size_t>(line), 0.0);
    std::size_t idx = 0;
    double prev = 0.0, ap_x = 0.0, ap_y = 0.0;
    double dc_x = 0.0, dc_y = 0.0;
    const double scale = gain / peak;
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double y = buf[idx];
        const double f = (1.0 - s) * y + s * prev;
        prev = y;
        const double ap = c * f + ap_x - c * ap_y;
        ap_x = f;
        ap_y = ap;
        double in = 0.0;
        // The burst is fed into the loop only during the first n_exc samples; output starts from
        // the initially silent line, so it is heard once the line has gone round.
        if (n < shaped.size()) in = shaped[n];
        buf[idx] = per_pass * ap + in;
        idx = idx + 1 == buf.size() ? 0 : idx + 1;
        // DC blocker: a plucked string has no DC, its model can drift a little.
        const double o = y - dc_x + 0.995 * dc_y;
        dc_x = y;
        dc_y = o;
        out[n] += static_cast<float>(o * scale);
    }
}

void fm_bell(std::span<float> out, const FmParams& p, double gain)
{
    const double wc = kTwoPi * p.hz / kRate;
    const double wm = wc * p.ratio;
    // The modulation index falls by a factor of 3 over index_decay seconds and the amplitude by
    // 1000 (-60 dB) over decay; both are floored at 1 ms.
    const double idx_rate = std::log(3.0) / std::max(p.index_decay, 1e-3) / kRate;
    const double amp_rate = kLn1000 / std::max(p.decay, 1e-3) / kRate;
    const std::size_t attack = std::max<std::size_t>(1, samples_of(p.attack));
    // The exponential falls as running products: no exp() per sample.
    const double idx_step = std::exp(-idx_rate), amp_step = std::exp(-amp_rate);
    double index = p.index, amp = 1.0;
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = static_cast<double>(n);
        double a = amp;
        // Linear ramp over the attack, at least one sample long, so the first sample is always 0.
        if (n < attack) a *= static_cast<double>(n) / static_cast<double>(attack);
        out[n] += static_cast<float>(gain * a * std::sin(wc * t + index * std::sin(wm * t)));
        index *= idx_step;
        amp *= amp_step;
    }
}

// ---------------------------------------------------------------------------

void echo(Mono& x, double seconds, double feedback, double mix, double damp_hz)
{
    // Processes the buffer in place; the delay is at least one sample, and the echoes are damped
    // by a one-pole low-pass inside the feedback path, so each repeat is darker.
    const std::size_t d = std::max<std::size_t>(1, samples_of(seconds));
    std::vector<float> line(d, 0.0f);
    std::size_t idx = 0;
    OnePole damp(damp_hz);
    for (float& s : x) {
        const float delayed = line[idx];
        line[idx] = s + static_cast<float>(feedback) * damp.lowpass(delayed);
        idx = idx + 1 == d ? 0 : idx + 1;
        s += static_cast<float>(mix) * delayed;
    }
}

namespace {

// Feedback comb with a one-pole low-pass in its loop: damp 0 leaves the feedback undamped, and
// larger damp darkens each pass.
class Comb {
public:
    explicit Comb(int size) : buf_(static_cast<std::size_t>(size), 0.0f) {}
    float run(float in, float feedback, float damp)
    {
        const float out = buf_[idx_];
        store_ = out * (1.0f - damp) + store_ * damp;
        buf_[idx_] = in + store_ * feedback;
        if (++idx_ == buf_.size()) idx_ = 0;
        return out;
    }

private:
    std::vector<float> buf_;
    std::size_t idx_ = 0;
    float store_ = 0.0f;
};

// Series all-pass stage with a fixed coefficient of 0.5, used to smear the combs' echoes into a
// denser tail.
class Allpass {
public:
    explicit Allpass(int size) : buf_(static_cast<std::size_t>(size), 0.0f) {}
    float run(float in)
    {
        const float b = buf_[idx_];
        const float out = b - in;
        buf_[idx_] = in + b * 0.5f;
        if (++idx_ == buf_.size()) idx_ = 0;
        return out;
    }

private:
    std::vector<float> buf_;
    std::size_t idx_ = 0;
};

constexpr std::array<int, 8> kCombs = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllpasses = {556, 441, 341, 225};
constexpr int kSpread = 23;

}  // namespace

// Eight combs run in parallel and are summed, then four all-passes run in series, once per
// channel; the right channel's delays are kSpread samples longer, so the two sides decorrelate.
struct Reverb::Impl {
    std::vector<Comb> combs_l, combs_r;
    std::vector<Allpass> aps_l, aps_r;
    std::vector<float> pre_l, pre_r;
    std::size_t pre_idx = 0;
    float feedback = 0.84f, damp = 0.2f;
    float wet1 = 1.0f, wet2 = 0.0f;
};

Reverb::Reverb(const ReverbParams& p) : impl_(std::make_unique<Impl>())
{
    for (int c : kCombs) {
        impl_->combs_l.emplace_back(c);
        impl_->combs_r.emplace_back(c + kSpread);
    }
    for (int a : kAllpasses) {
        impl_->aps_l.emplace_back(a);
        impl_->aps_r.emplace_back(a + kSpread);
    }
    const std::size_t pre = std::max<std::size_t>(1, samples_of(p.predelay));
    impl_->pre_l.assign(pre, 0.0f);
    impl_->pre_r.assign(pre, 0.0f);
    // Size maps feedback onto 0.7 .. 0.98 and damp maps onto 0 .. 0.4; inputs are clamped to 0 ..
    // 1 first.
    impl_->feedback = static_cast<float>(0.7 + 0.28 * std::clamp(p.size, 0.0, 1.0));
    impl_->damp = static_cast<float>(0.4 * std::clamp(p.damp, 0.0, 1.0));
    const double w = std::clamp(p.width, 0.0, 1.0);
    // Width 1 gives wet1 1 and wet2 0, fully separate sides; width 0 gives 0.5 and 0.5, the same
    // signal on both.
    impl_->wet1 = static_cast<float>(w / 2 + 0.5);
    impl_->wet2 = static_cast<float>((1 - w) / 2);
}

Reverb::~Reverb() = default;
Reverb::Reverb(Reverb&&) noexcept = default;
Reverb& Reverb::operator=(Reverb&&) noexcept = default;

void Reverb::process(const float* in_l, const float* in_r, float* out_l, float* out_r, std::size_t n)
{
    Impl& m = *impl_;
    constexpr float kInput = 0.015f * 3.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const float dl = m.pre_l[m.pre_idx], dr = m.pre_r[m.pre_idx];
        m.pre_l[m.pre_idx] = in_l[i];
        // A null right input treats the input as mono and feeds the left channel twice.
        m.pre_r[m.pre_idx] = in_r ? in_r[i] : in_l[i];
        if (++m.pre_idx == m.pre_l.size()) m.pre_idx = 0;
        // Both channels feed the same mono sum into every comb; the stereo image comes only from
        // the different delay lengths.
        const float input = (dl + dr) * kInput;
        float l = 0.0f, r = 0.0f;
        for (std::size_t c = 0; c < m.combs_l.size(); ++c) {
            l += m.combs_l[c].run(input, m.feedback, m.damp);
            r += m.combs_r[c].run(input, m.feedback, m.damp);
        }
        for (std::size_t a = 0; a < m.aps_l.size(); ++a) {
            l = m.aps_l[a].run(l);
            r = m.aps_r[a].run(r);
        }
        // With no right output the two reverb sides are averaged into the left buffer.
        if (out_r) {
            out_l[i] = l * m.wet1 + r * m.wet2;
            out_r[i] = r * m.wet1 + l * m.wet2;
        } else {
            out_l[i] = 0.5f * (l + r);
        }
    }
}

double Reverb::tail_seconds() const
{
    const double longest = kCombs.back() + kSpread;
    // Each pass through the longest comb multiplies by feedback, so -60 dB needs -3 /
    // log10(feedback) passes of that length: about 40 passes at 0.84.
    const double t60 = -3.0 * longest / std::log10(impl_->feedback) / kRate;
    // Ten percent margin, plus the predelay, plus 50 ms.
    return t60 * 1.1 + static_cast<double>(impl_->pre_l.size()) / kRate + 0.05;
}

void saturate(std::span<float> x, double drive_db)
{
    const double g = db_to_gain(drive_db);
    // Rescales so an input of 1 still comes out at 1: at 0 dB drive, g is 1 and comp is 1 /
    // tanh(1), about 1.31.
    const double comp = 1.0 / std::tanh(g);
    for (float& s : x) s = static_cast<float>(std::tanh(s * g) * comp);
}

// ---------------------------------------------------------------------------
// Finishing

namespace {

// The broadcast K-weighting at our rate: a +4 dB shelf for the head's effect on high
// frequencies and a high-pass for what the ear hardly counts. The two filters are
// derived from their analogue originals, which is what makes a 1 kHz tone at full scale
// read -3.01 LUFS; the usual cookbook shelf is a quarter of a dB off at 1 kHz.
void k_weight(const Mono& in, std::vector<double>& out)
{
    struct Stage {
        double b0, b1, b2, a1, a2;
        double z1 = 0, z2 = 0;
        // Transposed direct form II, one biquad with its own two state values.
        double run(double x)
        {
            const double y = b0 * x + z1;
            z1 = b1 * x - a1 * y + z2;
            z2 = b2 * x - a2 * y;
            return y;
        }
    };
    Stage shelf{}, hp{};
    {
        const double K = std::tan(std::numbers::pi * 1681.974450955533 / kRate);
        const double Q = 0.7071752369554196;
        const double Vh = std::pow(10.0, 3.999843853973347 / 20.0);
        const double Vb = std::pow(Vh, 0.4996667741545416);
        const double a0 = 1.0 + K / Q + K * K;
        shelf = {(Vh + Vb * K / Q + K * K) / a0, 2.0 * (K * K - Vh) / a0, (Vh - Vb * K / Q + K * K) / a0,
                 2.0 * (K * K - 1.0) / a0, (1.0 - K / Q + K * K) / a0};
    }
    {
        const double K = std::tan(std::numbers::pi * 38.13547087602444 / kRate);
        const double Q = 0.5003270373238773;
        const double a0 = 1.0 + K / Q + K * K;
        hp = {1.0, -2.0, 1.0, 2.0 * (K * K - 1.0) / a0, (1.0 - K / Q + K * K) / a0};
    }
    out.resize(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) out[i] = hp.run(shelf.run(in[i]));
}

int channels(bool stereo) { return stereo ? 2 : 1; }
Mono& chan(Stereo& x, int c) { return c == 0 ? x.l : x.r; }
const Mono& chan(const Stereo& x, int c) { return c == 0 ? x.l : x.r; }

}  // namespace

double loudness_lufs(const Stereo& x, bool stereo)
{
    const std::size_t n = x.size();
    if (n == 0) return -120.0;
    // sq holds, for each sample, the sum of squared K-weighted values over the channels used, each
    // channel weighted 1.
    std::vector<double> sq(n, 0.0), w;
    for (int c = 0; c < channels(stereo); ++c) {
        k_weight(chan(x, c), w);
        for (std::size_t i = 0; i < n; ++i) sq[i] += w[i] * w[i];
    }
    const std::size_t block = samples_of(0.4), hop = samples_of(0.1);
    std::vector<double> z;
    // A sound no longer than one 400 ms block is measured as a single block over its whole length.
    if (n <= block) {
        double sum = 0.0;
        for (double v : sq) sum += v;
        z.push_back(sum / static_cast<double>(n));
    } else {
        // Running sums keep this linear in the length.
        std::vector<double> prefix(n + 1, 0.0);
        for (std::size_t i = 0; i < n; ++i) prefix[i + 1] = prefix[i] + sq[i];
        // 400 ms blocks every 100 ms, so neighbouring blocks overlap by three quarters.
        for (std::size_t s = 0; s + block <= n; s += hop) z.push_back((prefix[s + block] - prefix[s]) / block);
    }
    // -0.691 is the offset that makes the weighted full-scale 1 kHz sine read -3.01; an empty mean
    // reads -120.
    auto lufs = [](double ms) { return ms > 0.0 ? -0.691 + 10.0 * std::log10(ms) : -120.0; };
    double sum = 0.0;
    int count = 0;
    // First gate: blocks at or below -70 are dropped before the average.
    for (double v : z)
        if (lufs(v) > -70.0) {
            sum += v;
            ++count;
        }
    if (count == 0) return -120.0;
    // Second gate: the threshold is 10 below the loudness of the blocks that passed the first
    // gate.
    const double relative = lufs(sum / count) - 10.0;
    sum = 0.0;
    count = 0;
    for (double v : z)
        if (lufs(v) > -70.0 && lufs(v) > relative) {
            sum += v;
            ++count;
        }
    return count ? lufs(sum / count) : -120.0;
}

double peak_of(const Stereo& x, bool stereo)
{
    // Sample peaks and, between them, a Catmull-Rom guess at where the reconstructed
    // wave goes: the decoder's output can swing past the samples we wrote.
    double peak = 0.0;
    for (int c = 0; c < channels(stereo); ++c) {
        const Mono& m = chan(x, c);
        for (std::size_t i = 0; i < m.size(); ++i) {
            peak = std::max(peak, static_cast<double>(std::abs(m[i])));
            // Only segments with a sample on each side are interpolated, so the two samples at
            // each end are checked only as samples.
            if (i >= 1 && i + 2 < m.size()) {
                const double p0 = m[i - 1], p1 = m[i], p2 = m[i + 1], p3 = m[i + 2];
                // The curve never swings more than a quarter past its four points.
                const double near = std::max({std::abs(p0), std::abs(p1), std::abs(p2), std::abs(p3)});
                // Skips the interpolation when the four points are too low to reach the current
                // peak even with that overshoot.
                if (near * 1.25 <= peak) continue;
                for (double t : {0.25, 0.5, 0.75}) {
                    const double v = 0.5 * ((2 * p1) + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t * t +
                                            (-p0 + 3 * p1 - 3 * p2 + p3) * t * t * t);
                    peak = std::max(peak, std::abs(v));
                }
            }
        }
    }
    return peak;
}

namespace {

// Look-ahead limiter: the gain each sample needs, the minimum over the next 1.5 ms,
// averaged over the last 1.5 ms (so it ramps down before a peak and is never above what
// a sample needs), then released over about 40 ms.
void limit(Stereo& x, bool stereo, double ceiling, bool circular)
{
    const std::size_t n = x.size();
    if (n == 0) return;
    const std::size_t w = samples_of(0.0015);
    // For a loop the sound appears twice, so by the time the real copy begins the gain has already
    // settled as it would when coming round from the end.
    const std::size_t pad = circular ? n : 0;  // a loop is limited as if already going round
    const std::size_t total = pad + n + w;
    // A hair under the ceiling, for what lies between the samples.
    const double top = ceiling * 0.97;
    std::vector<double> need(total, 1.0);
    for (std::size_t i = 0; i < total; ++i) {
        const std::size_t src = i < pad ? i : i - pad;
        // Without a loop, the w samples past the end need no gain cut; with a loop they wrap round
        // to the start, so the end sees the peaks ahead of it at the beginning.
        if (!circular && src >= n) continue;
        const std::size_t k = src % n;
        double a = 0.0;
        for (int c = 0; c < channels(stereo); ++c) a = std::max(a, static_cast<double>(std::abs(chan(x, c)[k])));
        if (a > top) need[i] = top / a;
    }
    // Minimum over need[i .. i+w) with a monotonic queue, linear in the length.
    std::vector<double> ahead(total, 1.0);
    std::vector<std::size_t> queue(total + 1);
    std::size_t head = 0, tail = 0;
    // The queue holds indices whose need rises from head to tail; a sample with a lower need
    // evicts those behind it, so the head is always the window's minimum.
    for (std::size_t j = 0; j < total + w; ++j) {
        if (j < total) {
            while (tail > head && need[queue[tail - 1]] >= need[j]) --tail;
            queue[tail++] = j;
        }
        if (j + 1 >= w) {
            const std::size_t i = j + 1 - w;
            if (i >= total) break;
            while (queue[head] < i) ++head;
            ahead[i] = need[queue[head]];
        }
    }
    std::vector<double> gain(total, 1.0);
    double acc = 0.0;
    for (std::size_t i = 0; i < total; ++i) {
        acc += ahead[i];
        if (i >= w) acc -= ahead[i - w];
        // Each ahead[j] in the last w covers need[i], so the average cannot exceed need[i]. Early
        // on the average is over the i + 1 values so far.
        gain[i] = std::min(acc / static_cast<double>(std::min(i + 1, w)), ahead[i]);
    }
    const double rel = std::exp(-1.0 / (0.04 * kRate));
    double env = 1.0;
    for (std::size_t i = 0; i < total; ++i) {
        // A drop in gain is taken at once; recovery goes back towards 1 with a time constant of 40
        // ms.
        env = std::min(gain[i], 1.0 - (1.0 - env) * rel);
        gain[i] = env;
    }
    for (int c = 0; c < channels(stereo); ++c) {
        Mono& m = chan(x, c);
        // Only the part after the padding is applied, so a looped sound gets the gain of its
        // second copy.
        for (std::size_t i = 0; i < n; ++i) m[i] = static_cast<float>(m[i] * gain[pad + i]);
    }
}

}  // namespace

double normalise(Stereo& x, bool stereo, double target_lufs, double ceiling_db, double max_limit_db, bool circular)
{
    const double loud = loudness_lufs(x, stereo);
    // -120 is what loudness_lufs returns for silent or fully gated input, and no gain can bring
    // that up to a target.
    if (loud <= -119.0) throw std::runtime_error("the sound is silent");
    const double ceiling = db_to_gain(ceiling_db);
    // The largest gain that puts the peak max_limit_db above the ceiling: ceiling -1 dB, max limit
    // 3 dB and peak -6 dB give 8 dB.
    const double max_gain_db = ceiling_db + max_limit_db - gain_to_db(peak_of(x, stereo));
    double gain_db = std::min(target_lufs - loud, max_gain_db);
    // Limiting takes a little loudness away with the peaks: a couple of rounds of make-up
    // gain land on the target, as long as the peaks need no more than `max_limit_db`.
    Stereo y;
    for (int round = 0; round < 4; ++round) {
        // Each round starts again from the untouched input, so gain and limiting are never applied
        // twice.
        y = x;
        const double g = db_to_gain(gain_db);
        for (int c = 0; c < channels(stereo); ++c)
            for (float& s : chan(y, c)) s = static_cast<float>(s * g);
        // No limiting is needed once the scaled peaks already fit the ceiling.
        if (peak_of(y, stereo) <= ceiling) break;
        limit(y, stereo, ceiling, circular);
        const double miss = target_lufs - loudness_lufs(y, stereo);
        // Stops when the limited loudness is within 0.1 of the target, or when the gain has
        // reached its cap and another round cannot help.
        if (std::abs(miss) < 0.1 || gain_db >= max_gain_db) break;
        gain_db = std::min(gain_db + miss, max_gain_db);
    }
    x = std::move(y);
    return gain_db;
}

void fade_ends(Stereo& x, bool stereo, double in_seconds, double out_seconds)
{
    const std::size_t n = x.size();
    // Each fade is capped at half the length, so the two never overlap; a length of zero skips the
    // loop and its division.
    const std::size_t fi = std::min(n / 2, samples_of(in_seconds));
    const std::size_t fo = std::min(n / 2, samples_of(out_seconds));
    for (int c = 0; c < channels(stereo); ++c) {
        Mono& m = chan(x, c);
        for (std::size_t i = 0; i < fi; ++i)
            m[i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / fi));
        for (std::size_t i = 0; i < fo; ++i)
            m[n - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / fo));
    }
}

void wrap_tail(Stereo& x, bool stereo, std::size_t loop)
{
    // With nothing past the loop point there is nothing to fold back, so only the length is set.
    if (loop == 0 || x.size() <= loop) {
        x.resize(loop);
        return;
    }
    for (int c = 0; c < channels(stereo); ++c) {
        Mono& m = chan(x, c);
        // Every sample past the loop point is added onto the position it would play at on a later
        // turn, so a tail that rings past the end sounds at the start of the next turn.
        for (std::size_t i = loop; i < m.size(); ++i) m[(i - loop) % loop] += m[i];
    }
    x.l.resize(loop);
    // A mono sound keeps an empty right channel.
    x.r.resize(stereo ? loop : 0);
}

void crossfade_loop(Stereo& x, bool stereo, std::size_t loop, std::size_t fade)
{
    // The fade uses only material that exists past the loop point, and never more than the loop
    // itself.
    fade = std::min(fade, x.size() > loop ? x.size() - loop : 0);
    fade = std::min(fade, loop);
    for (int c = 0; c < channels(stereo); ++c) {
        Mono& m = chan(x, c);
        for (std::size_t i = 0; i < fade; ++i) {
            const double a = 0.5 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(fade);
            // Equal-power crossfade: at i = 0 the start is replaced by the sample just past the
            // loop point, so the jump from the loop's last sample back to the first is continuous.
            m[i] = static_cast<float>(m[i] * std::sin(a) + m[loop + i] * std::cos(a));
        }
    }
    x.l.resize(loop);
    x.r.resize(stereo ? loop : 0);
}

void trim_tail(Stereo& x, bool stereo, double floor_db)
{
    const double peak = peak_of(x, stereo);
    // The floor is relative to the sound's own peak: a peak of 0.5 and floor_db -60 keep
    // everything above 0.0005.
    const double floor = peak * db_to_gain(floor_db);
    std::size_t last = 0;
    for (int c = 0; c < channels(stereo); ++c) {
        const Mono& m = chan(x, c);
        for (std::size_t i = m.size(); i-- > 0;)
            if (std::abs(m[i]) > floor) {
                last = std::max(last, i);
                break;
            }
    }
    // Keeps 10 ms past the last sample above the floor; if no sample is above it, last stays 0 and
    // only that first sample plus the 10 ms remain.
    const std::size_t keep = std::min(x.size(), last + 1 + samples_of(0.01));
    x.l.resize(keep);
    x.r.resize(stereo ? keep : 0);
}

}  // namespace synth
