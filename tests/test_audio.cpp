// Audio: loading (WAV and Ogg, damaged files), channel states on the headless back end driven by
// a test clock, and, where an OpenAL device can be opened (OpenAL Soft's "null" output), the real
// playback path including streamed music.

#include <gtest/gtest.h>
#include <unistd.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "../src/platform/audio_internal.h"

namespace fs = std::filesystem;

namespace {

// Every test that opens a device gets OpenAL Soft's null output: it mixes in real time like a
// sound card but needs none, and never makes noise on a developer's speakers. OpenAL reads this
// once, on its first use, so it is set before any test runs.
const bool kNullOutput = [] {
    setenv("ALSOFT_DRIVERS", "null", 1);
    return true;
}();

using Bytes = std::vector<unsigned char>;

void put16(Bytes& b, uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
void put32(Bytes& b, uint32_t v) {
    put16(b, v & 0xffff);
    put16(b, v >> 16);
}
void put_id(Bytes& b, const char* id) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(id[i]));
}

// A 440 Hz tone.
float tone(int64_t frame, int rate) {
    return 0.5f * float(std::sin(2.0 * std::numbers::pi * 440.0 * double(frame) / rate));
}

struct WavLayout {
    int channels = 1;
    int rate = 44100;
    int bits = 16;
    int frames = 11025;
    uint16_t format = 1;
    bool extensible = false;
    bool odd_chunk_before_data = false;  // a LIST chunk of odd size, which must be padded
};

Bytes make_wav(const WavLayout& w) {
    Bytes fmt;
    put16(fmt, w.extensible ? 0xFFFE : w.format);
    put16(fmt, uint32_t(w.channels));
    put32(fmt, uint32_t(w.rate));
    put32(fmt, uint32_t(w.rate * w.channels * w.bits / 8));
    put16(fmt, uint32_t(w.channels * w.bits / 8));
    put16(fmt, uint32_t(w.bits));
    if (w.extensible) {
        put16(fmt, 22);
        put16(fmt, uint32_t(w.bits));
        put32(fmt, w.channels == 2 ? 3 : 4);
        put16(fmt, w.format);  // sub-format GUID: format tag then the fixed tail
        const unsigned char tail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00,
                                        0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
        fmt.insert(fmt.end(), tail, tail + 14);
    }
    Bytes data;
    for (int i = 0; i < w.frames; ++i)
        for (int c = 0; c < w.channels; ++c) {
            const float v = tone(i, w.rate);
            if (w.bits == 8)
                data.push_back(uint8_t(128 + int(v * 127)));
            else
                put16(data, uint16_t(int16_t(v * 32767)));
        }
    Bytes b;
    put_id(b, "RIFF");
    put32(b, 0);  // patched below
    put_id(b, "WAVE");
    put_id(b, "fmt ");
    put32(b, uint32_t(fmt.size()));
    b.insert(b.end(), fmt.begin(), fmt.end());
    if (w.odd_chunk_before_data) {
        put_id(b, "LIST");
        put32(b, 5);
        const char* info = "abcde";
        b.insert(b.end(), info, info + 5);
        b.push_back(0);  // pad byte
    }
    put_id(b, "data");
    put32(b, uint32_t(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    const uint32_t riff = uint32_t(b.size() - 8);
    for (int i = 0; i < 4; ++i) b[4 + size_t(i)] = uint8_t(riff >> (8 * i));
    return b;
}

// Encodes a tone as Ogg Vorbis with libvorbisenc.
Bytes make_ogg(int channels, int rate, double seconds) {
    Bytes out;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, channels, rate, 0.1f) != 0) return out;
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 1234);
    ogg_page og;
    ogg_packet op;
    auto put_page = [&] {
        out.insert(out.end(), og.header, og.header + og.header_len);
        out.insert(out.end(), og.body, og.body + og.body_len);
    };
    ogg_packet h0, h1, h2;
    vorbis_analysis_headerout(&vd, &vc, &h0, &h1, &h2);
    ogg_stream_packetin(&os, &h0);
    ogg_stream_packetin(&os, &h1);
    ogg_stream_packetin(&os, &h2);
    while (ogg_stream_flush(&os, &og) != 0) put_page();

    const int64_t total = int64_t(std::llround(seconds * rate));
    int64_t done = 0;
    bool finished = false;
    while (!finished) {
        const int n = int(std::min<int64_t>(1024, total - done));
        if (n > 0) {
            float** buf = vorbis_analysis_buffer(&vd, n);
            for (int i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c) buf[c][i] = tone(done + i, rate);
            vorbis_analysis_wrote(&vd, n);
            done += n;
        } else {
            vorbis_analysis_wrote(&vd, 0);
            finished = true;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &op) == 1) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og) != 0) put_page();
            }
        }
    }
    while (ogg_stream_flush(&os, &og) != 0) put_page();
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

// The sound files every test uses, written once into a temporary folder.
struct Files {
    fs::path dir;
    std::string wav250;    // 16-bit mono, 250 ms
    std::string wav3s;     // 16-bit mono, 3 s
    std::string ogg500;    // mono 44.1 kHz, 500 ms
    std::string ogg12s;    // stereo 22.05 kHz, 12 s: streamed
    Bytes ogg500_bytes, ogg12s_bytes;

    std::string write(const std::string& name, const Bytes& b) const {
        const fs::path p = dir / name;
        std::ofstream f(p, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
        return p.string();
    }
};

const Files& files() {
    static Files* f = [] {
        auto* x = new Files;
        const char* base = std::getenv("VELLUMOOR_TEST_TMP");
        const fs::path root = base && *base ? fs::path(base) : fs::temp_directory_path();
        x->dir = root / ("audio-" + std::to_string(getpid()));
        fs::create_directories(x->dir);
        x->wav250 = x->write("tone250.wav", make_wav({}));
        x->wav3s = x->write("tone3s.wav", make_wav({.rate = 22050, .frames = 3 * 22050}));
        x->ogg500_bytes = make_ogg(1, 44100, 0.5);
        x->ogg500 = x->write("tone500.ogg", x->ogg500_bytes);
        x->ogg12s_bytes = make_ogg(2, 22050, 12.0);
        x->ogg12s = x->write("music12s.ogg", x->ogg12s_bytes);
        std::atexit([] { std::error_code ec; fs::remove_all(files().dir, ec); });
        return x;
    }();
    return *f;
}

// ---- Headless back end, on a clock the test moves --------------------------------------------

int g_now = 0;

class AudioHeadless : public ::testing::Test {
protected:
    void SetUp() override {
        g_now = 0;
        audio_set_clock_for_tests([] { return g_now; });
        audio_init(true);
    }
    void TearDown() override {
        audio_shutdown();
        audio_set_clock_for_tests(nullptr);
        audio_force_no_device_for_tests(false);
    }
    // Moves the clock to t in 20 ms frames, as the headless platform does.
    static void run_to(int t) {
        while (g_now + 20 <= t) {
            g_now += 20;
            UpdateAudio();
        }
        g_now = t;
    }
};

// Loading only needs the same set-up.
class AudioWav : public AudioHeadless {};

TEST_F(AudioHeadless, MissingFilesAreNullWithoutOutput) {
    const Files& f = files();
    for (const std::string& p : {(f.dir / "nope.wav").string(), (f.dir / "no_dir" / "x.ogg").string(),
                                 f.dir.string(), std::string()}) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(LoadSound(p, 0), nullptr) << p;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << p;
    }
}

// Every damaged or unsupported file is refused, with no crash and no reading past its end.
TEST_F(AudioWav, DamagedOrUnsupportedFilesAreNull) {
    const Bytes good = make_wav({});
    auto with = [&](size_t at, std::initializer_list<uint8_t> bytes) {
        Bytes b = good;
        size_t i = at;
        for (uint8_t v : bytes) b[i++] = v;
        return b;
    };
    // Offsets in the file make_wav writes: fmt chunk size at 16, its fields from 20, data at 36.
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"empty", {}},
        {"just RIFF", {'R', 'I', 'F', 'F'}},
        {"not WAVE", with(8, {'A', 'V', 'I', ' '})},
        {"text", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '\n'}},
        {"fmt larger than the file", with(16, {0xF0, 0xFF, 0xFF, 0xFF})},
        {"fmt too short", with(16, {14, 0, 0, 0})},
        {"float samples", with(20, {3, 0})},
        {"no channels", with(22, {0, 0})},
        {"six channels", with(22, {6, 0})},
        {"zero rate", with(24, {0, 0, 0, 0})},
        {"absurd rate", with(24, {0xFF, 0xFF, 0xFF, 0xFF})},
        {"12-bit", with(34, {12, 0})},
        {"24-bit", with(34, {24, 0})},
        {"no data chunk", with(36, {'j', 'u', 'n', 'k'})},
        {"no fmt chunk", with(12, {'j', 'u', 'n', 'k'})},
        {"empty data", Bytes(good.begin(), good.begin() + 44)},
        {"extensible float", make_wav({.format = 3, .extensible = true})},
    };
    for (const auto& c : cases) {
        const std::string p = files().write("bad.wav", c.bytes);
        EXPECT_EQ(LoadSound(p, 0), nullptr) << c.what;
    }
    // Cut anywhere inside the header (and the first sample): nothing to play.
    for (size_t n = 0; n <= 45; ++n) {
        const std::string p = files().write("cut.wav", Bytes(good.begin(), good.begin() + long(n)));
        EXPECT_EQ(LoadSound(p, 0), nullptr) << "cut at " << n;
    }
}

TEST_F(AudioWav, RandomDamageNeverCrashes) {
    const Bytes good = make_wav({.frames = 64});
    std::mt19937 rng(7);
    int loaded = 0;
    for (int i = 0; i < 1500; ++i) {
        Bytes b = good;
        const int flips = 1 + int(rng() % 4);
        for (int k = 0; k < flips; ++k) b[rng() % 48] = uint8_t(rng());
        if (rng() % 3 == 0) b.resize(rng() % b.size());
        Sound s = LoadSound(files().write("fuzz.wav", b), 0);
        if (s) {
            ++loaded;
            // At most one frame per byte and at least 1000 frames a second.
            EXPECT_LE(SoundLengthMs(s), int(b.size()));
            EXPECT_EQ(ChannelPlaying(PlaySound(s)), 1);
        }
    }
    EXPECT_GT(loaded, 0);  // the damage does not simply reject everything
}

TEST_F(AudioWav, LengthsOfSupportedLayouts) {
    const struct {
        const char* what;
        WavLayout layout;
        int ms;
    } cases[] = {
        {"16-bit mono", {.channels = 1, .rate = 44100, .bits = 16, .frames = 11025}, 250},
        {"16-bit stereo", {.channels = 2, .rate = 22050, .bits = 16, .frames = 22050}, 1000},
        {"8-bit mono", {.channels = 1, .rate = 8000, .bits = 8, .frames = 4000}, 500},
        {"8-bit stereo", {.channels = 2, .rate = 11025, .bits = 8, .frames = 1103}, 100},
        {"extensible PCM", {.rate = 32000, .frames = 8000, .extensible = true}, 250},
        {"odd chunk before data", {.rate = 16000, .frames = 1600, .odd_chunk_before_data = true}, 100},
    };
    for (const auto& c : cases) {
        Sound s = LoadSound(files().write("ok.wav", make_wav(c.layout)), 0);
        ASSERT_NE(s, nullptr) << c.what;
        EXPECT_EQ(SoundLengthMs(s), c.ms) << c.what;
        EXPECT_FALSE(audio_sound_streamed(s)) << c.what;
    }
}

// A data chunk whose size runs past the end of the file (cut short, or written by a recorder
// that never came back to fix the size) plays the whole frames that are there.
TEST_F(AudioWav, DataCutShortKeepsWhatIsThere) {
    Bytes b = make_wav({.rate = 10000, .frames = 5000});  // 500 ms
    b.resize(44 + 2 * 2500 + 1);                            // 250 ms and half a sample
    EXPECT_EQ(SoundLengthMs(LoadSound(files().write("short.wav", b), 0)), 250);
    for (int i = 40; i < 44; ++i) b[size_t(i)] = 0xFF;     // data size 4 GB
    EXPECT_EQ(SoundLengthMs(LoadSound(files().write("huge.wav", b), 0)), 250);
}

TEST_F(AudioHeadless, OggLengthsAndStreaming) {
    const Files& f = files();
    Sound shortone = LoadSound(f.ogg500, 0);
    Sound music = LoadSound(f.ogg12s, SOUND_LOOP);
    ASSERT_NE(shortone, nullptr);
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(SoundLengthMs(shortone), 500);
    EXPECT_EQ(SoundLengthMs(music), 12000);
    EXPECT_FALSE(audio_sound_streamed(shortone));
    EXPECT_TRUE(audio_sound_streamed(music));
}

TEST_F(AudioHeadless, DamagedOggIsNullOrShorterButNeverCrashes) {
    const Bytes& good = files().ogg12s_bytes;
    Bytes garbage(4000, 0x5A);
    std::copy_n("OggS", 4, garbage.begin());
    const struct {
        const char* what;
        Bytes bytes;
        bool loads;
    } cases[] = {
        {"page marker then junk", garbage, false},
        {"cut in the first header", Bytes(good.begin(), good.begin() + 60), false},
        {"cut in the headers", Bytes(good.begin(), good.begin() + 200), false},
        {"cut in half", Bytes(good.begin(), good.begin() + long(good.size() / 2)), true},
        {"last page cut", Bytes(good.begin(), good.end() - 100), true},
    };
    for (const auto& c : cases) {
        Sound s = LoadSound(files().write("damaged.ogg", c.bytes), 0);
        EXPECT_EQ(s != nullptr, c.loads) << c.what;
        if (s) {
            EXPECT_GT(SoundLengthMs(s), 0) << c.what;
            EXPECT_LT(SoundLengthMs(s), 12000) << c.what;
        }
    }
}

// A sound ends when its length, divided by the rate, has run; resuming does not bring it back.
TEST_F(AudioHeadless, NonLoopingSoundEndsAfterItsLength) {
    const struct {
        std::string path;
        float rate;
        int end_ms;
    } cases[] = {
        {files().wav250, 1.0f, 250}, {files().wav250, 2.0f, 125}, {files().ogg500, 0.5f, 1000},
        {files().ogg500, 1.0f, 500},
    };
    for (const auto& c : cases) {
        const int t0 = g_now;
        Sound s = LoadSound(c.path, 0);
        const int ch = AllocChannel();
        SetChannelRate(ch, c.rate);
        ASSERT_EQ(PlaySound(s, ch), ch);
        run_to(t0 + c.end_ms - 1);
        EXPECT_EQ(ChannelPlaying(ch), 1) << c.path << " x" << c.rate;
        run_to(t0 + c.end_ms);
        EXPECT_EQ(ChannelPlaying(ch), 0) << c.path << " x" << c.rate;
        ResumeChannel(ch);
        EXPECT_EQ(ChannelPlaying(ch), 0);
        PauseChannel(ch);
        ResumeChannel(ch);
        run_to(g_now + 100);
        EXPECT_EQ(ChannelPlaying(ch), 0);
    }
}

TEST_F(AudioHeadless, RateChangeMidwayKeepsTheTimeAlreadyPlayed) {
    Sound s = LoadSound(files().ogg500, 0);
    const int ch = PlaySound(s);
    run_to(100);
    SetChannelRate(ch, 2.0f);  // 100 ms played, 400 left at double speed
    run_to(299);
    EXPECT_EQ(ChannelPlaying(ch), 1);
    run_to(300);
    EXPECT_EQ(ChannelPlaying(ch), 0);
}

TEST_F(AudioHeadless, LoopingSoundPlaysUntilStopped) {
    Sound s = LoadSound(files().wav250, SOUND_LOOP);
    const int ch = PlaySound(s);
    run_to(60000);
    EXPECT_EQ(ChannelPlaying(ch), 1);
    PauseChannel(ch);
    EXPECT_EQ(ChannelPlaying(ch), 0);
    ResumeChannel(ch);
    EXPECT_EQ(ChannelPlaying(ch), 1);
    StopChannel(ch);
    EXPECT_EQ(ChannelPlaying(ch), 0);
    ResumeChannel(ch);
    EXPECT_EQ(ChannelPlaying(ch), 0);
}

TEST_F(AudioHeadless, CuedSoundWaitsForResume) {
    Sound s = LoadSound(files().wav250, 0);
    const int ch = CueSound(s);
    EXPECT_GT(ch, 0);
    run_to(10000);
    EXPECT_EQ(ChannelPlaying(ch), 0);
    EXPECT_TRUE(AudioLog().empty());
    ResumeChannel(ch);
    EXPECT_EQ(ChannelPlaying(ch), 1);
    ASSERT_EQ(AudioLog().size(), 1u);
    EXPECT_EQ(AudioLog()[0], "play " + files().wav250 + " ch=" + std::to_string(ch));
    run_to(10249);
    EXPECT_EQ(ChannelPlaying(ch), 1);
    run_to(10250);
    EXPECT_EQ(ChannelPlaying(ch), 0);
    // A cue on an existing channel replaces what it played and waits too.
    const int other = PlaySound(LoadSound(files().ogg500, SOUND_LOOP));
    EXPECT_EQ(CueSound(s, other), other);
    EXPECT_EQ(ChannelPlaying(other), 0);
}

TEST_F(AudioHeadless, PauseFreezesTheSound) {
    Sound s = LoadSound(files().ogg500, 0);
    const int ch = PlaySound(s);
    run_to(200);
    PauseChannel(ch);
    EXPECT_EQ(ChannelPlaying(ch), 0);
    run_to(5000);
    EXPECT_EQ(ChannelPlaying(ch), 0);
    ResumeChannel(ch);
    run_to(5299);
    EXPECT_EQ(ChannelPlaying(ch), 1);
    run_to(5300);
    EXPECT_EQ(ChannelPlaying(ch), 0);
    EXPECT_EQ(AudioLog().size(), 1u);  // resuming after a pause is not a new start
}

TEST_F(AudioHeadless, PlayOnExistingChannelReplacesOthersCarryOn) {
    const Files& f = files();
    Sound longer = LoadSound(f.ogg500, 0);
    Sound shorter = LoadSound(f.wav250, 0);
    const int a = PlaySound(longer);
    const int b = PlaySound(longer);
    EXPECT_GT(a, 0);
    EXPECT_GT(b, 0);
    EXPECT_NE(a, b);
    run_to(100);
    EXPECT_EQ(PlaySound(shorter, a), a);  // restarts a with the 250 ms sound
    run_to(349);
    EXPECT_EQ(ChannelPlaying(a), 1);
    EXPECT_EQ(ChannelPlaying(b), 1);
    run_to(350);
    EXPECT_EQ(ChannelPlaying(a), 0);
    EXPECT_EQ(ChannelPlaying(b), 1);
    run_to(500);
    EXPECT_EQ(ChannelPlaying(b), 0);
    // An ended channel can be played again.
    EXPECT_EQ(PlaySound(shorter, b), b);
    EXPECT_EQ(ChannelPlaying(b), 1);
    const std::vector<std::string> want = {
        "play " + f.ogg500 + " ch=" + std::to_string(a), "play " + f.ogg500 + " ch=" + std::to_string(b),
        "play " + f.wav250 + " ch=" + std::to_string(a), "play " + f.wav250 + " ch=" + std::to_string(b)};
    EXPECT_EQ(AudioLog(), want);
    ClearAudioLog();
    EXPECT_TRUE(AudioLog().empty());
}

TEST_F(AudioHeadless, LogShowsThePathAsTheGameGaveIt) {
    const std::string given = files().dir.string() + "//tone250.wav";
    const int ch = PlaySound(LoadSound(given, 0));
    ASSERT_EQ(AudioLog().size(), 1u);
    EXPECT_EQ(AudioLog()[0], "play " + given + " ch=" + std::to_string(ch));
}

TEST_F(AudioHeadless, AllocatedChannelIsSilentUntilUsed) {
    const int ch = AllocChannel();
    EXPECT_GT(ch, 0);
    EXPECT_EQ(ChannelPlaying(ch), 0);
    ResumeChannel(ch);
    EXPECT_EQ(ChannelPlaying(ch), 0);
    EXPECT_TRUE(AudioLog().empty());
    EXPECT_NE(AllocChannel(), ch);
}

TEST_F(AudioHeadless, UnknownChannelsAndNullSoundsAreIgnored) {
    for (int c : {0, -1, 424242}) {
        StopChannel(c);
        PauseChannel(c);
        ResumeChannel(c);
        SetChannelVolume(c, 0.5f);
        SetChannelPan(c, -1.0f);
        SetChannelRate(c, 2.0f);
        EXPECT_EQ(ChannelPlaying(c), 0) << c;
        EXPECT_EQ(audio_stream_wraps(c), 0) << c;
    }
    EXPECT_EQ(PlaySound(nullptr), 0);
    EXPECT_EQ(CueSound(nullptr), 0);
    EXPECT_EQ(SoundLengthMs(nullptr), 0);
    // Asking a channel to play nothing stops what it had.
    const int ch = PlaySound(LoadSound(files().wav250, SOUND_LOOP));
    EXPECT_EQ(PlaySound(nullptr, ch), ch);
    EXPECT_EQ(ChannelPlaying(ch), 0);
    EXPECT_EQ(AudioLog().size(), 1u);
}

TEST_F(AudioHeadless, VolumePanRateOutOfRangeAreClamped) {
    Sound s = LoadSound(files().wav250, 0);
    const int ch = PlaySound(s);
    SetChannelVolume(ch, 1.05f);
    SetChannelVolume(ch, -0.1f);
    SetChannelPan(ch, 3.0f);
    SetChannelRate(ch, 100.0f);  // at most 4x: the 250 ms sound then lasts 62.5 ms
    run_to(62);
    EXPECT_EQ(ChannelPlaying(ch), 1);
    run_to(63);
    EXPECT_EQ(ChannelPlaying(ch), 0);
    const int slow = PlaySound(s);
    SetChannelRate(slow, 0.0f);  // at least 0.1x: 2.5 s
    run_to(63 + 2499);
    EXPECT_EQ(ChannelPlaying(slow), 1);
    run_to(63 + 2500);
    EXPECT_EQ(ChannelPlaying(slow), 0);
}

// Fire-and-forget sounds must not pile up channel records over a long session, while channels
// the game holds on to stay usable.
TEST_F(AudioHeadless, EndedChannelsDoNotAccumulate) {
    Sound s = LoadSound(files().wav250, 0);
    const int kept = AllocChannel();
    SetChannelRate(kept, 2.0f);
    const int first = PlaySound(s);
    for (int i = 0; i < 5000; ++i) {
        PlaySound(s);
        if (i % 10 == 0) run_to(g_now + 20);
    }
    EXPECT_LT(audio_channel_records(), 1400);
    EXPECT_EQ(ChannelPlaying(first), 0);
    // The early channel may have been forgotten; playing on it still works under its id.
    EXPECT_EQ(PlaySound(s, first), first);
    EXPECT_EQ(ChannelPlaying(first), 1);
    // The allocated channel kept its rate: the sound lasts 125 ms on it.
    const int t0 = g_now;
    EXPECT_EQ(PlaySound(s, kept), kept);
    run_to(t0 + 124);
    EXPECT_EQ(ChannelPlaying(kept), 1);
    run_to(t0 + 125);
    EXPECT_EQ(ChannelPlaying(kept), 0);
}

TEST_F(AudioHeadless, NoDeviceSaysSoOnceAndKeepsChannelStates) {
    audio_shutdown();
    audio_force_no_device_for_tests(true);
    testing::internal::CaptureStdout();
    audio_init(false);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind("audio: no device (", 0), 0u) << out;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    EXPECT_FALSE(audio_device_open());

    Sound s = LoadSound(files().ogg500, 0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(SoundLengthMs(s), 500);
    g_now = 0;
    const int ch = PlaySound(s);
    EXPECT_FALSE(audio_channel_on_device(ch));
    run_to(499);
    EXPECT_EQ(ChannelPlaying(ch), 1);
    run_to(500);
    EXPECT_EQ(ChannelPlaying(ch), 0);
    EXPECT_TRUE(AudioLog().empty());  // the log belongs to the headless back end
}

// ---- Real OpenAL path (null output) ------------------------------------------------------------

int real_ms() {
    using namespace std::chrono;
    static const auto t0 = steady_clock::now();
    return int(duration_cast<milliseconds>(steady_clock::now() - t0).count());
}

class AudioDevice : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(kNullOutput);
        audio_set_clock_for_tests(real_ms);
        testing::internal::CaptureStdout();
        audio_init(false);
        const std::string out = testing::internal::GetCapturedStdout();
        if (!audio_device_open()) GTEST_SKIP() << "no OpenAL device here: " << out;
    }
    void TearDown() override {
        EXPECT_EQ(audio_error_count(), 0);
        audio_shutdown();
        audio_set_clock_for_tests(nullptr);
    }
    // Runs frames (~5 ms apart) until done() or the time limit; returns the ms it took.
    template <class F>
    static int frames_until(F done, int limit_ms) {
        const int t0 = real_ms();
        while (!done() && real_ms() - t0 < limit_ms) {
            UpdateAudio();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return real_ms() - t0;
    }
};

TEST_F(AudioDevice, ShortSoundsPlayThroughOpenALAndEnd) {
    for (const std::string& path : {files().wav250, files().ogg500}) {
        Sound s = LoadSound(path, 0);
        ASSERT_NE(s, nullptr) << path;
        const int len = SoundLengthMs(s);
        const int ch = PlaySound(s);
        EXPECT_TRUE(audio_channel_on_device(ch)) << path;
        EXPECT_EQ(ChannelPlaying(ch), 1) << path;
        const int took = frames_until([&] { return ChannelPlaying(ch) == 0; }, 5000);
        EXPECT_EQ(ChannelPlaying(ch), 0) << path;
        EXPECT_GE(took, len * 8 / 10) << path;  // it really played, it did not fail at once
        ResumeChannel(ch);
        EXPECT_EQ(ChannelPlaying(ch), 0) << path;
    }
}

TEST_F(AudioDevice, LoopCueAndPauseOnTheDevice) {
    Sound loop = LoadSound(files().wav250, SOUND_LOOP);
    Sound once = LoadSound(files().wav250, 0);
    const int l = PlaySound(loop);
    const int cued = CueSound(once);
    const int paused = PlaySound(once);
    PauseChannel(paused);
    SetChannelPan(l, -1.0f);
    SetChannelVolume(l, 0.3f);
    frames_until([] { return false; }, 600);  // longer than the sound
    EXPECT_EQ(ChannelPlaying(l), 1);
    EXPECT_EQ(ChannelPlaying(cued), 0);
    EXPECT_EQ(ChannelPlaying(paused), 0);
    ResumeChannel(cued);
    ResumeChannel(paused);  // it had not run out while paused
    EXPECT_EQ(ChannelPlaying(cued), 1);
    EXPECT_EQ(ChannelPlaying(paused), 1);
    frames_until([&] { return ChannelPlaying(cued) == 0 && ChannelPlaying(paused) == 0; }, 5000);
    EXPECT_EQ(ChannelPlaying(cued), 0);
    EXPECT_EQ(ChannelPlaying(l), 1);
    StopChannel(l);
    EXPECT_EQ(ChannelPlaying(l), 0);
}

TEST_F(AudioDevice, SourcesAreReusedCappedAndStolenFromTheOldest) {
    Sound s = LoadSound(files().wav250, 0);
    const int a = PlaySound(s);
    frames_until([&] { return ChannelPlaying(a) == 0; }, 5000);
    const int b = PlaySound(s);
    EXPECT_TRUE(audio_channel_on_device(b));
    EXPECT_EQ(audio_source_count(), 1);  // a's source was taken back and lent to b
    StopChannel(b);

    // Long enough to be still playing while the test looks, however slow the machine.
    Sound long_one = LoadSound(files().wav3s, 0);
    std::vector<int> chans;
    for (int i = 0; i < 70; ++i) chans.push_back(PlaySound(long_one));
    EXPECT_EQ(audio_source_count(), 64);
    for (int i = 0; i < 70; ++i) EXPECT_EQ(ChannelPlaying(chans[size_t(i)]), i >= 6 ? 1 : 0) << i;

    // Looping and cued channels keep their sources; once only those remain, a new sound still
    // "plays" (timed, silent) rather than failing.
    Sound loop = LoadSound(files().wav250, SOUND_LOOP);
    std::vector<int> held;
    for (int i = 0; i < 32; ++i) held.push_back(PlaySound(loop));
    for (int i = 0; i < 32; ++i) held.push_back(CueSound(s));
    for (int c : held) EXPECT_TRUE(audio_channel_on_device(c));
    const int extra = PlaySound(long_one);
    EXPECT_FALSE(audio_channel_on_device(extra));
    EXPECT_EQ(ChannelPlaying(extra), 1);
    for (int c : held) EXPECT_TRUE(audio_channel_on_device(c));
    EXPECT_EQ(audio_source_count(), 64);
}

TEST_F(AudioDevice, StreamedMusicAdvancesLoopsAndEnds) {
    Sound looping = LoadSound(files().ogg12s, SOUND_LOOP);
    Sound once = LoadSound(files().ogg12s, 0);
    ASSERT_TRUE(audio_sound_streamed(looping));
    const int l = PlaySound(looping);
    const int o = PlaySound(once);
    SetChannelRate(l, 4.0f);  // 12 s of music in 3 s
    SetChannelRate(o, 4.0f);
    EXPECT_TRUE(audio_channel_on_device(l));
    EXPECT_TRUE(audio_channel_on_device(o));
    bool loop_stopped = false;
    const int took = frames_until(
        [&] {
            loop_stopped |= ChannelPlaying(l) == 0;
            return ChannelPlaying(o) == 0;
        },
        8000);
    EXPECT_EQ(ChannelPlaying(o), 0);
    EXPECT_GE(took, 2400);  // the whole piece was played, not just the first buffers
    frames_until([&] {
        loop_stopped |= ChannelPlaying(l) == 0;
        return audio_stream_wraps(l) >= 1;
    }, 3000);
    EXPECT_GE(audio_stream_wraps(l), 1);
    EXPECT_FALSE(loop_stopped);
    EXPECT_EQ(ChannelPlaying(l), 1);

    // Playing it again on the same channel starts it from the top.
    EXPECT_EQ(PlaySound(looping, l), l);
    EXPECT_EQ(audio_stream_wraps(l), 0);
    EXPECT_EQ(ChannelPlaying(l), 1);
    StopChannel(l);
    EXPECT_EQ(ChannelPlaying(l), 0);
}

// A long stall in the frame loop (loading, a dragged window) empties the stream's queue, and so
// can a long pause; either way the music must carry on afterwards, neither taken for finished
// nor left stuck.
TEST_F(AudioDevice, StreamCarriesOnAfterAStallAndAPause) {
    Sound music = LoadSound(files().ogg12s, 0);
    const int ch = PlaySound(music);
    SetChannelRate(ch, 4.0f);  // the 1 s queue lasts 250 ms
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    EXPECT_EQ(ChannelPlaying(ch), 1);
    frames_until([] { return false; }, 300);
    EXPECT_EQ(ChannelPlaying(ch), 1);
    PauseChannel(ch);
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    EXPECT_EQ(ChannelPlaying(ch), 0);
    ResumeChannel(ch);
    EXPECT_EQ(ChannelPlaying(ch), 1);
    EXPECT_TRUE(audio_channel_on_device(ch));
    // At most 2.2 s of the 12 had played: at least 2.45 s remain at this rate.
    const int took = frames_until([&] { return ChannelPlaying(ch) == 0; }, 8000);
    EXPECT_EQ(ChannelPlaying(ch), 0);
    EXPECT_GE(took, 1800);
}

}  // namespace
