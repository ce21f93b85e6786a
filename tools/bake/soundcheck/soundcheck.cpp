// soundcheck: a look at baked sounds without listening.
//
//   soundcheck DATA_DIR                       one line per sound and track: length, channels,
//                                             peak, loudness, the loop join
//   soundcheck DATA_DIR --png OUT FILE...     spectrograms (log frequency, 40 Hz .. 20 kHz)
//                                             of the named files (relative to DATA_DIR)
//   soundcheck DATA_DIR --envelope FILE...    the level of each 10 ms, as a bar chart in text
//   soundcheck DATA_DIR --bands FILE...       energy in octave bands, 63 Hz .. 16 kHz
#include "image.h"
#include "synth.h"
#include "synth_codec.h"

#include <algorithm>
#include <complex>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Reads the whole file and decodes it, and the extension alone picks WAV decoding or not. A file
// that cannot be opened throws, which main turns into exit code 1.
synth::Decoded load(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + p.string());
    const synth::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return synth::decode_file(bytes, p.extension() == ".wav");
}

// The jump from the last sample to the first, against the largest step inside the sound:
// a seamless loop's join is no bigger than what happens anywhere else in it.
void join(const synth::Decoded& d, double& jump, double& typical)
{
    jump = 0.0;
    typical = 0.0;
    const std::size_t n = d.audio.size();
    // Both results are maxima over the channels, so a stereo sound reports its worse side. A
    // channel with fewer than two samples has no join and is skipped.
    for (const synth::Mono* m : {&d.audio.l, &d.audio.r}) {
        if (m->size() < 2) continue;
        jump = std::max(jump, static_cast<double>(std::abs(m->front() - m->back())));
        std::vector<float> steps;
        for (std::size_t i = 1; i < n; ++i) steps.push_back(std::abs((*m)[i] - (*m)[i - 1]));
        // Takes the 99.9th-percentile step rather than the largest, so a few clicks do not set the
        // typical step; with 10 000 steps it is the one at sorted index 9 990.
        std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 999 / 1000), steps.end());
        typical = std::max(typical, static_cast<double>(steps[steps.size() * 999 / 1000]));
    }
}

void fft(std::vector<std::complex<double>>& a)
{
    const std::size_t n = a.size();
    // Bit-reversal permutation: j tracks the reversed index of i, and a pair is swapped only when
    // i < j, so each pair is swapped once. The in-place radix-2 butterflies below need this order
    // and a power-of-two n.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        // The negative angle makes this a forward transform; wl is the twiddle step for this
        // butterfly length.
        const double ang = -synth::kTwoPi / static_cast<double>(len);
        const std::complex<double> wl(std::cos(ang), std::sin(ang));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w(1);
            for (std::size_t j = 0; j < len / 2; ++j) {
                const auto u = a[i + j], v = a[i + j + len / 2] * w;
                a[i + j] = u + v;
                a[i + j + len / 2] = u - v;
                w *= wl;
            }
        }
    }
}

void spectrogram(const synth::Decoded& d, const fs::path& png)
{
    constexpr int kH = 300, kN = 2048;
    const std::size_t n = d.audio.size();
    // One column per 256 samples, kept between 64 and 1400 px, so a 10 000-sample sound still gets
    // 64 columns.
    const int w = static_cast<int>(std::clamp<std::size_t>(n / 256, 64, 1400));
    bake::Surface s = bake::make_surface(w, kH, false);
    unsigned char* px = cairo_image_surface_get_data(s.get());
    const int stride = cairo_image_surface_get_stride(s.get());
    std::vector<std::complex<double>> buf(kN);
    for (int x = 0; x < w; ++x) {
        // Each column's window is centred on its share of the sound. Samples past either end count
        // as zero, and stereo is folded to the mean of both channels.
        const std::size_t centre = n * static_cast<std::size_t>(x) / static_cast<std::size_t>(w);
        for (int i = 0; i < kN; ++i) {
            const std::ptrdiff_t k = static_cast<std::ptrdiff_t>(centre) + i - kN / 2;
            double v = 0.0;
            if (k >= 0 && static_cast<std::size_t>(k) < n) {
                v = d.audio.l[static_cast<std::size_t>(k)];
                if (!d.audio.r.empty()) v = 0.5 * (v + d.audio.r[static_cast<std::size_t>(k)]);
            }
            // The Hann window keeps the slice's hard edges from smearing energy across bins.
            buf[static_cast<std::size_t>(i)] = v * (0.5 - 0.5 * std::cos(synth::kTwoPi * i / kN));
        }
        fft(buf);
        for (int y = 0; y < kH; ++y) {
            // Rows are log-spaced, from 20 kHz at y = 0 down to 40 Hz at the bottom, so the row
            // halfway down shows about 894 Hz.
            const double hz = 40.0 * std::pow(20000.0 / 40.0, static_cast<double>(kH - 1 - y) / (kH - 1));
            const std::size_t bin = std::min<std::size_t>(kN / 2 - 1, static_cast<std::size_t>(hz * kN / synth::kRate));
            // Dividing by kN/4 makes a full-scale sine through the Hann window read about 0 dB,
            // and the 1e-9 keeps log10 off zero. The range from -90 to 0 dB maps onto 0..1.
            const double db = 20.0 * std::log10(std::abs(buf[bin]) / (kN / 4.0) + 1e-9);
            const double v = std::clamp((db + 90.0) / 90.0, 0.0, 1.0);
            auto* p = reinterpret_cast<std::uint32_t*>(px + y * stride) + x;
            // False colour: silence is dark blue, red rises from v ≈ 0.19 and green from 0.5, and
            // blue falls back above 0.6, so loud pixels run towards pale yellow.
            const auto r = static_cast<std::uint32_t>(255 * std::clamp(v * 1.6 - 0.3, 0.0, 1.0));
            const auto g = static_cast<std::uint32_t>(255 * std::clamp(v * 1.8 - 0.9, 0.0, 1.0));
            const auto b = static_cast<std::uint32_t>(255 * std::clamp(0.25 + v * 1.2 - std::max(0.0, v - 0.6) * 2.0, 0.0, 1.0));
            *p = 0xff000000u | r << 16 | g << 8 | b;
        }
    }
    // The pixels were written straight into the surface's memory, so cairo is told before
    // encoding.
    cairo_surface_mark_dirty(s.get());
    const bake::Bytes bytes = bake::encode_png(s.get());
    std::ofstream(png, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void envelope(const synth::Decoded& d)
{
    // Windows are 10 ms long, and the last one is averaged over its own length. Only the left
    // channel is measured.
    const std::size_t step = synth::samples_of(0.01);
    for (std::size_t i = 0; i < d.audio.size(); i += step) {
        double sum = 0.0;
        const std::size_t end = std::min(d.audio.size(), i + step);
        for (std::size_t k = i; k < end; ++k) sum += d.audio.l[k] * d.audio.l[k];
        // Bars step every 1.5 dB from -60 dB, so -30 dB draws 20 of them and anything at 0 dB or
        // louder draws the full 40.
        const double db = 10.0 * std::log10(sum / static_cast<double>(end - i) + 1e-12);
        const int bars = std::clamp(static_cast<int>((db + 60.0) / 1.5), 0, 40);
        std::printf("%6.2f s %6.1f dB |%s\n", static_cast<double>(i) / synth::kRate, db, std::string(static_cast<std::size_t>(bars), '#').c_str());
    }
}

void bands(const synth::Decoded& d)
{
    double total = 0.0;
    for (float v : d.audio.l) total += static_cast<double>(v) * v;
    // Nine bands, centred from 62.5 Hz to 16 kHz, each with a fresh filter. Energy is given
    // relative to the whole left channel, so 0 dB would mean all of it lies in that band.
    for (double hz = 62.5; hz < 17000; hz *= 2) {
        synth::Biquad f = synth::Biquad::bandpass(hz, 1.4);
        double e = 0.0;
        for (float v : d.audio.l) {
            const double y = f.run(v);
            e += y * y;
        }
        std::printf("  %6.0f Hz %6.1f dB\n", hz, 10.0 * std::log10(e / total + 1e-12));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: soundcheck DATA_DIR [--png OUT FILE... | --envelope FILE...]\n";
        return 2;
    }
    const fs::path data = argv[1];
    try {
        // Options are recognised only as the second argument. --png takes an output folder before
        // its files and creates the folder if it is missing.
        if (argc >= 4 && std::string(argv[2]) == "--png") {
            const fs::path out = argv[3];
            fs::create_directories(out);
            for (int i = 4; i < argc; ++i) {
                std::string name = argv[i];
                // Slashes become underscores, so sound/a.ogg is written flat as sound_a.ogg.png.
                std::replace(name.begin(), name.end(), '/', '_');
                spectrogram(load(data / argv[i]), out / (name + ".png"));
            }
            return 0;
        }
        if (argc >= 3 && std::string(argv[2]) == "--bands") {
            for (int i = 3; i < argc; ++i) {
                std::cout << argv[i] << "\n";
                bands(load(data / argv[i]));
            }
            return 0;
        }
        if (argc >= 3 && std::string(argv[2]) == "--envelope") {
            for (int i = 3; i < argc; ++i) {
                std::cout << argv[i] << "\n";
                envelope(load(data / argv[i]));
            }
            return 0;
        }
        // With no option, lists every .ogg and .wav under sound and music, skips a missing folder,
        // and sorts the paths so the table's order stays stable.
        std::vector<fs::path> files;
        for (const char* dir : {"sound", "music"})
            if (fs::is_directory(data / dir))
                for (const auto& e : fs::recursive_directory_iterator(data / dir))
                    if (e.is_regular_file() && (e.path().extension() == ".ogg" || e.path().extension() == ".wav"))
                        files.push_back(e.path());
        std::sort(files.begin(), files.end());
        std::printf("%-44s %7s %2s %7s %7s %8s %8s\n", "file", "seconds", "ch", "peak", "LUFS", "join", "step");
        std::uintmax_t bytes = 0;
        for (const fs::path& f : files) {
            const synth::Decoded d = load(f);
            const bool stereo = d.channels == 2;
            double jump = 0, typical = 0;
            join(d, jump, typical);
            bytes += fs::file_size(f);
            // Peak and loudness use the right channel only when the file is stereo.
            std::printf("%-44s %7.3f %2d %7.2f %7.2f %8.5f %8.5f\n", f.lexically_relative(data).generic_string().c_str(),
                        static_cast<double>(d.audio.size()) / d.rate, d.channels,
                        synth::gain_to_db(synth::peak_of(d.audio, stereo)), synth::loudness_lufs(d.audio, stereo), jump,
                        typical);
        }
        std::printf("%zu files, %.2f MB\n", files.size(), static_cast<double>(bytes) / 1e6);
    } catch (const std::exception& e) {
        std::cerr << "soundcheck: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
