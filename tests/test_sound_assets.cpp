// The game's sounds and music: the synthesizer's recipes and scores, and the baked files.
//
// The recipe tests render a few small sounds in the test itself. The baked-file tests
// read the data folder that the build has already baked (test_data_dir()); they
// never render the whole bank themselves.
#include "bake.h"
#include "synth.h"
#include "synth_bake.h"
#include "synth_codec.h"
#include "synth_fx.h"
#include "synth_music.h"
#include "synth_text.h"

#include <gtest/gtest.h>

#include "test_util.h"

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = fs::path(__FILE__).parent_path().parent_path() / "assets";

std::string read_text(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

synth::Bytes read_bytes(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return synth::Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The effect named `path` in a recipe text (the whole text when it holds one sound).
synth::FxSound fx(const std::string& text, const std::string& path = "test/fx.ogg")
{
    for (const auto& s : synth::split_fx_file(text))
        if (s.path == path) return s;
    throw std::runtime_error("no " + path);
}

std::string one_sound(const std::string& body) { return "sound test/fx.ogg\n" + body; }

double rms_db(const synth::Mono& m, std::size_t from, std::size_t to)
{
    double sum = 0.0;
    to = std::min(to, m.size());
    if (to <= from) return -240.0;
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(m[i]) * m[i];
    return 10.0 * std::log10(sum / static_cast<double>(to - from) + 1e-24);
}

double peak(const synth::Decoded& d)
{
    double p = 0.0;
    for (const synth::Mono* m : {&d.audio.l, &d.audio.r})
        for (float v : *m) p = std::max(p, static_cast<double>(std::abs(v)));
    return p;
}

// The jump from the last sample back to the first, against the steps inside the sound
// (the 99.9th percentile): a seamless loop's join is no bigger than what happens in it.
struct Join {
    double jump = 0.0;
    double typical = 0.0;
};

Join join_of(const synth::Decoded& d)
{
    Join j;
    for (const synth::Mono* m : {&d.audio.l, &d.audio.r}) {
        if (m->size() < 2) continue;
        j.jump = std::max(j.jump, static_cast<double>(std::abs(m->front() - m->back())));
        std::vector<float> steps;
        for (std::size_t i = 1; i < m->size(); ++i) steps.push_back(std::abs((*m)[i] - (*m)[i - 1]));
        const auto at = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 999 / 1000);
        std::nth_element(steps.begin(), at, steps.end());
        j.typical = std::max(j.typical, static_cast<double>(*at));
    }
    return j;
}

double seconds(const synth::Decoded& d) { return static_cast<double>(d.audio.size()) / d.rate; }

// The sound bank as the game loads it: number and file under data/sound/.
const std::map<int, std::string>& bank()
{
    static const std::map<int, std::string> names = [] {
        const char* list =
            "0 vopa/sound 1 solitaire/doublesuns 2 solitaire/undonoise 3 map/newlevel 4 map/levelunlock "
            "5 menu/turnup 6 menu/turndown 7 map/lineout 8 game/coinstart 9 game/coinend 10 solitaire/failure "
            "11 map/traktor 12 solitaire/ice 13 menu/click 14 solitaire/clouds 15 textadventure/cash "
            "16 map/maplock 17 solitaire/wildcard_add1 18 solitaire/wildcard_add2 19 solitaire/wildcard_add3 "
            "20 map/step1 21 map/step2 22 solitaire/plantparts 23 map/addline 24 map/mapstar 25 map/paddel "
            "26 loadscreen/logo 27 winandlose/lose 28 solitaire/card-stable 29 solitaire/card-column "
            "30 match3/stone 31 solitaire/card-takeout 32 map/levelselection 33 solitaire/extracardselection "
            "36 match3/sand 37 match3/wood 38 solitaire/cardbarstar 39 adventure/papershort 40 solitaire/BFGSlap "
            "41 loadscreen/loading 42 match3/bosshit 43 match3/stardisappear 44 winandlose/winpoints "
            "45 textadventure/failure 46 solitaire/clearedcolumn 47 adventure/paper 48 solitaire/turnallup "
            "49 solitaire/longdrive 50 menu/select 51 match3/killboss 52 winandlose/winstar1 "
            "53 winandlose/winstar2 54 winandlose/winstar3 55 solitaire/earnplant 56 winandlose/winstrike "
            "57 match3/bomb 58 match3/bombbuild 59 match3/hint 60 match3/rocketlaunch 63 solitaire/antiice "
            "64 solitaire/antistone 65 menu/trophywin 66 match3/rocketexplosion 67 solitaire/anticlouds "
            "68 tm/cash1 69 tm/cash2 70 match3/oilappear 71 match3/chain 72 match3/changemode "
            "73 match3/hammerstart 74 match3/smallbomb 75 match3/puadd 76 match3/arrowstart 77 match3/pubomb "
            "78 match3/laserstart 79 solitaire/maxbonus 80 sticker/sticker-map-activate "
            "81 sticker/sticker-map-appear 82 shop/hint 83 shop/cash 84 shop/plenty 85 shop/sell "
            "86 solitaire/joker 87 solitaire/shotgun1 88 solitaire/shotgun2 89 solitaire/killedzombie "
            "90 solitaire/pu-flash1 91 solitaire/pu-flash2 92 solitaire/stone 93 solitaire/baseball "
            "94 solitaire/points1 95 solitaire/points2 96 match3/bombbuild2 97 storyintro/turnpaper "
            "98 storyintro/laypaper 99 hiddenobject/hofail 100 hiddenobject/hohint 101 hiddenobject/hofinished "
            "102 hiddenobject/holaydown 103 match3/m3 104 match3/m4 105 match3/m5 106 match3/m6 107 match3/m7 "
            "108 match3/m8 109 sticker/sticker-game-appear 110 sticker/sticker-game-presentation "
            "111 sticker/sticker-game-flyaway 112 match3/bombbuild3 113 match3/colorsmasher-master "
            "114 match3/colorsmasher 115 match3/bombbuild4 116 hiddenobject/hofind 120 tilepuzzle/laydown "
            "121 adventure/1/handle 122 adventure/1/keyinhole 123 adventure/finish 124 adventure/1/sidedooropen "
            "125 adventure/1/takescissor 126 adventure/1/drawer 127 adventure/1/key 128 adventure/1/mountpearl "
            "129 adventure/1/takepearl 130 adventure/1/scissors 131 adventure/3/bucket1 132 adventure/3/bucket2 "
            "133 adventure/3/bucket3 134 adventure/3/boil 135 adventure/3/apple 136 adventure/3/flower "
            "137 adventure/3/fire1 138 adventure/3/fire2 139 adventure/3/stick 140 adventure/3/mushroom "
            "141 tm/fire 142 tm/delete 143 tm/select 144 tm/killzombie 145 tm/attack 146 tm/failure "
            "147 tm/explosion 148 tm/zombie1 149 tm/zombie2 150 tilepuzzle/rotate 151 tilepuzzle/down "
            "152 tilepuzzle/up 153 tilepuzzle/mix 154 tilepuzzle/swap 155 tilepuzzle/solve 156 adventure/1/map "
            "157 adventure/failure 158 adventure/3/bird 159 adventure/3/door 160 adventure/2/bgchange "
            "161 adventure/1/door 164 adventure/2/stick-find 165 adventure/2/stick-fire 166 adventure/2/stick-take "
            "167 adventure/2/mountpearl 168 adventure/2/takepearl 169 adventure/2/lamp-on 170 adventure/2/button "
            "171 adventure/2/ramp 172 adventure/2/door";
        std::map<int, std::string> m;
        std::istringstream in(list);
        int n;
        std::string name;
        while (in >> n >> name) m[n] = name + ".ogg";
        return m;
    }();
    return names;
}

bool loops(int index) { return index == 134 || index == 138; }

struct TrackSpec {
    const char* file;
    bool loop;
    double min_s, max_s;
};
constexpr TrackSpec kTracks[] = {
    {"menu.ogg", true, 60, 150},     {"ingame1.ogg", true, 60, 150}, {"ingame2.ogg", true, 60, 150},
    {"ingame3.ogg", true, 60, 150},  {"adventure.ogg", true, 60, 150}, {"story.ogg", true, 60, 150},
    {"tm.ogg", true, 60, 150},       {"tp.ogg", true, 60, 150},      {"hiddenobject.ogg", true, 60, 150},
    {"intro.ogg", true, 60, 150},    {"shop.ogg", true, 60, 150},    {"outro.ogg", false, 60, 150},
    {"win.wav", false, 2, 8},
};

// ---------------------------------------------------------------------------
// Reading recipes

TEST(SoundText, NotesAndCommentsAreReadAsASoundDesignerWritesThem)
{
    struct Case {
        const char* text;
        int midi;  // -1: not a note
    };
    for (const Case& c : {Case{"A4", 69}, Case{"C4", 60}, Case{"C#5", 73}, Case{"Bb3", 58}, Case{"Cb4", 59},
                          Case{"E#4", 65}, Case{"D-1", 2}, Case{"H4", -1}, Case{"C", -1}, Case{"A4x", -1},
                          Case{"G9", 127}, Case{"A9", -1}}) {
        int m = -1;
        const bool ok = synth::parse_note(c.text, m);
        EXPECT_EQ(ok ? m : -1, c.midi) << c.text;
    }
    // A '#' starts a comment only at the start of a word: sharps survive.
    EXPECT_EQ(synth::strip_comment("  bell notes=F#5,C#6 gain=-2   # a sharp ring"), "bell notes=F#5,C#6 gain=-2");
    EXPECT_EQ(synth::strip_comment("# all comment"), "");
}

TEST(SoundText, MistakesInARecipeAreReportedWithTheirLine)
{
    struct Case {
        const char* text;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"sound a.ogg\n  tone f=440 deacy=0.2\n", 2, "unknown setting 'deacy'"},
        {"sound a.ogg\n  tone d=0.2\n", 2, "needs f= or notes="},
        {"sound a.ogg\n  tone f=440 notes=A4\n", 2, "not both"},
        {"sound a.ogg\n\n  trumpet f=440\n", 3, "unknown line"},
        {"sound a.ogg\n  noise color=purple\n", 2, "color"},
        {"sound a.ogg\n  set loop=yes\n  noise\n", 2, "loop needs a length"},
        {"sound a.ogg\n  bell f=Q4\n", 2, "cannot read"},
        {"sound a.ogg\n  tone f=440 gain=-3 gain=-2\n", 2, "twice"},
        {"sound a.ogg\n  room mix=0.2\n", 1, "at least one layer"},
        {"sound a.ogg\n  echo feedback=1.2\n  tone f=440\n", 2, "feedback"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            synth::render_fx(synth::split_fx_file(c.text).at(0));
            ADD_FAILURE() << "no error";
        } catch (const synth::TextError& e) {
            EXPECT_EQ(e.line, c.line) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(synth::split_fx_file("  tone f=440\nsound a.ogg\n"), synth::TextError);
}

TEST(SoundText, MistakesInAScoreAreReportedWithTheirLine)
{
    const std::string ensemble = "instrument lute pluck\ninstrument drums kit\n  hit k : tone f=80 d=0.2\n";
    struct Case {
        const char* score;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"tempo 90\nsection A\n  chords | Dm |\n  oboe : D4 - - - |\narrange A\n", 4, "no instrument 'oboe'"},
        {"section A\n  chords | Dx |\n  lute chord : 1 - - - |\narrange A\n", 1, "chord 'Dx'"},
        {"section A\n  lute : D4 Q4 - - |\narrange A\n", 2, "note 'Q4'"},
        {"section A\n  drums : k z . . |\narrange A\n", 2, "no hit 'z'"},
        {"section A\n  lute : D4 | | E4\narrange A\n", 2, "empty bar"},
        {"section B like=A\n  lute : D4\narrange B\n", 1, "no earlier section 'A'"},
        {"tempo fast\n", 1, "one number"},
        {"section A\n  lute : D4\narrange A C\n", 0, "no section 'C'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        try {
            synth::render_score("test", c.score, ensemble);
            ADD_FAILURE() << "no error";
        } catch (const synth::TextError& e) {
            EXPECT_EQ(e.line, c.line) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

// ---------------------------------------------------------------------------
// The synthesizer's finishing steps

TEST(SoundLoudness, MeterReadsTheBroadcastReferenceTones)
{
    // A 1 kHz sine at full scale reads -3.01 LUFS in one channel; the K-weighting lifts
    // 10 kHz by 3.34 dB more than 1 kHz and takes 13.97 dB more out of 20 Hz.
    auto sine = [](double hz, double amp, double secs) {
        synth::Stereo s;
        s.l.resize(synth::samples_of(secs));
        for (std::size_t i = 0; i < s.l.size(); ++i)
            s.l[i] = static_cast<float>(amp * std::sin(synth::kTwoPi * hz * static_cast<double>(i) / synth::kRate));
        return s;
    };
    struct Case {
        double hz, amp, secs, lufs, tol;
    };
    for (const Case& c : {Case{1000, 1.0, 2.0, -3.01, 0.1}, Case{1000, 0.5, 2.0, -9.03, 0.1},
                          Case{1000, 0.5, 0.1, -9.03, 0.2},  // shorter than a block: measured over itself
                          Case{10000, 0.5, 2.0, -9.03 + 3.34, 0.1}, Case{20, 0.5, 2.0, -9.03 - 13.97, 0.15}}) {
        EXPECT_NEAR(synth::loudness_lufs(sine(c.hz, c.amp, c.secs), false), c.lufs, c.tol) << c.hz << " Hz " << c.secs << " s";
    }
    synth::Stereo silent;
    silent.l.assign(44100, 0.0f);
    EXPECT_LE(synth::loudness_lufs(silent, false), -100.0);
    // A loud second followed by a long near-silence: the gate keeps the silence out.
    synth::Stereo gated = sine(1000, 0.5, 1.0);
    gated.l.resize(synth::samples_of(6.0), 0.0f);
    EXPECT_NEAR(synth::loudness_lufs(gated, false), -9.03, 1.0);
}

TEST(SoundLoudness, NormaliseMeetsTheTargetAndHoldsThePeaksUnderTheCeiling)
{
    // A quiet body with a short burst on it. A burst the limiter may hold down (up to 8 dB)
    // leaves the sound at the target; one that would need more turns the whole sound down
    // so the burst just reaches the 8 dB, whatever level the sound came in at.
    struct Case {
        double body, burst;
        bool reaches_target;
    };
    for (const Case& c : {Case{0.1, 0.5, true}, Case{0.05, 0.99, false}}) {
        for (double in_db : {-30.0, 0.0}) {
            SCOPED_TRACE(std::to_string(c.burst) + " at " + std::to_string(in_db) + " dB");
            synth::Stereo s;
            s.l.resize(synth::samples_of(1.0));
            const double g = synth::db_to_gain(in_db);
            for (std::size_t i = 0; i < s.l.size(); ++i)
                s.l[i] = static_cast<float>(g * c.body * std::sin(0.05 * static_cast<double>(i)));
            const std::size_t burst = synth::samples_of(0.005);
            for (std::size_t i = 0; i < burst; ++i)
                s.l[20000 + i] += static_cast<float>(g * c.burst *
                                                     (0.5 - 0.5 * std::cos(synth::kTwoPi * static_cast<double>(i) / burst)) *
                                                     std::sin(0.3 * static_cast<double>(i)));
            const double peak_in = synth::gain_to_db(synth::peak_of(s, false));
            const double applied = synth::normalise(s, false, -16.0, -1.0, 8.0, false);
            EXPECT_LE(synth::peak_of(s, false), synth::db_to_gain(-1.0) + 1e-6);
            if (c.reaches_target) {
                EXPECT_NEAR(synth::loudness_lufs(s, false), -16.0, 0.15);
            } else {
                EXPECT_NEAR(applied, -1.0 + 8.0 - peak_in, 1e-9);
                EXPECT_LT(synth::loudness_lufs(s, false), -16.5);
            }
        }
    }
}

TEST(SoundLoops, WrappedTailLandsOnTheStartAndCrossfadeEndsWhereTheStartBegins)
{
    synth::Stereo x;
    x.l = {1, 2, 3, 4, 5, 6, 7};  // a loop of 4 and a tail of 3
    synth::wrap_tail(x, false, 4);
    EXPECT_EQ(x.l, (synth::Mono{6, 8, 10, 4}));

    // A ramp rendered past its loop: after the cross-fade the first sample is the one that
    // followed the last, so the join is one ordinary step.
    synth::Stereo r;
    for (int i = 0; i < 1200; ++i) r.l.push_back(static_cast<float>(std::sin(i * 0.01)));
    synth::crossfade_loop(r, false, 1000, 200);
    ASSERT_EQ(r.size(), 1000u);
    EXPECT_FLOAT_EQ(r.l[0], static_cast<float>(std::sin(1000 * 0.01)));
    EXPECT_LT(std::abs(r.l[999] - r.l[0]), 0.011);
}

// ---------------------------------------------------------------------------
// Rendering effects

TEST(SoundRecipes, SameRecipeSameSamplesAndBytesAndEachNameItsOwnDice)
{
    const std::string text = read_text(kAssets / "sound/adventure.txt");
    for (const char* path : {"adventure/3/fire2.ogg", "adventure/1/key.ogg"}) {
        SCOPED_TRACE(path);
        const synth::Rendered a = synth::render_fx(fx(text, path));
        const synth::Rendered b = synth::render_fx(fx(text, path));
        EXPECT_EQ(a.audio.l, b.audio.l);
        EXPECT_EQ(bake::bake_effect(text, path), bake::bake_effect(text, path));
    }
    // Two sounds from the same lines but different names are different takes.
    const std::string twin = "sound a.ogg\n  noise d=0.2\nsound b.ogg\n  noise d=0.2\n";
    EXPECT_NE(synth::render_fx(fx(twin, "a.ogg")).audio.l, synth::render_fx(fx(twin, "b.ogg")).audio.l);
}

TEST(SoundRecipes, HardEdgedSoundsStillStartAndStopWithoutAClick)
{
    // A square wave held at full level and cut off dead: the finished sound must still
    // start and end at (almost) silence.
    const synth::Rendered r =
        synth::render_fx(fx(one_sound("  tone wave=square f=220 a=0 s=1 hold=0.3 r=0\n  set length=0.3\n")));
    ASSERT_GE(r.audio.size(), synth::samples_of(0.29));
    EXPECT_LT(std::abs(r.audio.l.front()), 1e-3);
    EXPECT_LT(std::abs(r.audio.l.back()), 1e-3);
    EXPECT_GT(rms_db(r.audio.l, r.audio.size() / 3, r.audio.size() * 2 / 3), -30.0);
}

TEST(SoundRecipes, ShapesGoWhereTheRecipeSays)
{
    // A chirp rises: its zero crossings get closer together. A tune's notes come in at
    // their times. A sound ends when its last layer has rung out.
    auto crossings = [](const synth::Mono& m, std::size_t from, std::size_t to) {
        int n = 0;
        for (std::size_t i = from + 1; i < to; ++i) n += (m[i - 1] < 0) != (m[i] < 0);
        return n;
    };
    const synth::Rendered chirp = synth::render_fx(fx(one_sound("  tone f=200>2000 a=0.01 s=1 hold=0.4 r=0.01\n")));
    const std::size_t q = chirp.audio.size() / 4;
    EXPECT_GT(crossings(chirp.audio.l, 3 * q, 4 * q), 3 * crossings(chirp.audio.l, 0, q));

    const synth::Rendered tune = synth::render_fx(fx(one_sound("  bell notes=A5,E6,A6 every=0.25 d=0.1 partials=chime\n")));
    const synth::Mono& t = tune.audio.l;
    for (double at : {0.0, 0.25, 0.5}) {
        const std::size_t s = synth::samples_of(at);
        EXPECT_GT(rms_db(t, s, s + 441), rms_db(t, s + synth::samples_of(0.2), s + synth::samples_of(0.24)) + 20) << at;
    }
    EXPECT_NEAR(static_cast<double>(t.size()) / synth::kRate, 0.6, 0.05);
}

TEST(SoundRecipes, LoopDecodesToItsExactLengthAndJoinsSmoothly)
{
    const std::string text = one_sound("  set length=1.2 loop=yes xfade=0.3\n  noise color=pink lp=1500\n"
                                       "  bubbles dens=20 f=200..600\n");
    const synth::Bytes bytes = bake::bake_effect(text, "test/fx.ogg");
    const synth::Decoded d = synth::decode_ogg(bytes);
    EXPECT_EQ(d.audio.size(), synth::samples_of(1.2));
    const Join j = join_of(d);
    EXPECT_LE(j.jump, 1.5 * j.typical);
    // Not a loop that merely fades to nothing at both ends.
    EXPECT_GT(rms_db(d.audio.l, 0, 2205), -40.0);
    EXPECT_GT(rms_db(d.audio.l, d.audio.size() - 2205, d.audio.size()), -40.0);
}

// ---------------------------------------------------------------------------
// Rendering music

const char* kSmallEnsemble =
    "instrument lute pluck decay=1.5 ring=0.5\n"
    "instrument flute flute\n"
    "instrument pad pad\n"
    "instrument drums kit\n"
    "  hit k : tone f=100>50 d=0.3\n";

TEST(SoundScores, NotesSoundOnTheirBeatsAndALoopCarriesItsRingOverTheStart)
{
    // 120 beats a minute, 4 beats a bar: one bar is 2 s. A single kick on beat 3 (1 s)
    // and a lute note held into the end of the bar that rings past it.
    const std::string score = "tempo 120\nmeter 4\nloop yes\nroom mix=0\n"
                              "section A\n  drums : . . k . |\n  lute : . . . A3 |\narrange A\n";
    const synth::Track t = synth::render_score("beats", score, kSmallEnsemble);
    ASSERT_EQ(t.audio.size(), synth::samples_of(2.0));
    const synth::Mono& l = t.audio.l;
    const double before = rms_db(l, synth::samples_of(0.80), synth::samples_of(0.98));
    const double on = rms_db(l, synth::samples_of(1.0), synth::samples_of(1.1));
    EXPECT_GT(on, before + 30) << before << " " << on;
    // Nothing is played at the start, but the lute's ring from the end is heard there.
    EXPECT_GT(rms_db(l, 0, synth::samples_of(0.1)), on - 40);
}

TEST(SoundScores, SameScoreSameSamplesAndLikeSectionsInherit)
{
    const std::string score = "tempo 100\nmeter 4\n"
                              "section A\n  chords | Dm | F |\n  lute chord oct=3 : 1 5 8 5\n"
                              "  flute : D5 - - - | F5 - - - |\n"
                              "section B like=A\n  flute shift=12\n"
                              "arrange A B\n";
    const synth::Track a = synth::render_score("same", score, kSmallEnsemble);
    const synth::Track b = synth::render_score("same", score, kSmallEnsemble);
    EXPECT_EQ(a.audio.l, b.audio.l);
    EXPECT_EQ(a.audio.r, b.audio.r);
    // Four bars at 100 beats a minute; B is A with its flute an octave up, not silence.
    EXPECT_NEAR(a.seconds, 4 * 4 * 0.6, 1e-9);
    const std::size_t half = a.audio.size() / 2;
    EXPECT_GT(rms_db(a.audio.l, half, a.audio.size()), rms_db(a.audio.l, 0, half) - 6);
    EXPECT_NE(a.audio.l, synth::render_score("other", score, kSmallEnsemble).audio.l);
}

TEST(SoundScores, BakeGivesTheSameBytesWhateverTheNumberOfJobs)
{
    char tmpl[] = "/tmp/vlm-sound-test-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    const fs::path dir = tmpl;
    fs::create_directories(dir / "assets/sound");
    fs::create_directories(dir / "assets/music");
    std::ofstream(dir / "assets/sound/a.txt") << "sound x/one.ogg\n  bell f=A5 d=0.3\nsound x/two.ogg\n  noise d=0.2 bp=2000\n"
                                                 "sound x/three.ogg\n  pluck notes=D4,A4 every=0.1 d=0.5\n";
    std::ofstream(dir / "assets/music/ensemble.txt") << kSmallEnsemble;
    std::ofstream(dir / "assets/music/tune.txt") << "tempo 150\nloop yes\nsection A\n  chords | D | A |\n"
                                                    "  lute chord oct=3 : 1 5 8 5\n  drums : k . k . |\narrange A\n";
    std::ofstream(dir / "assets/music/jingle.txt") << "tempo 150\nloop no\nformat wav\nsection A\n"
                                                      "  flute : D5 A5 - - |\narrange A\n";
    std::vector<std::string> errors;
    const auto recipes = bake::sound_recipes(dir / "assets", errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    ASSERT_EQ(recipes.size(), 5u);
    EXPECT_EQ(recipes[0].output.rfind("music/", 0), 0u);  // the long ones first
    std::map<std::string, synth::Bytes> first;
    for (int jobs : {1, 2}) {
        bake::Options o;
        o.assets = dir / "assets";
        o.out = dir / ("data" + std::to_string(jobs));
        o.jobs = jobs;
        std::ostringstream err;
        const bake::Summary s = bake::bake_recipes(o, recipes, err);
        EXPECT_EQ(s.built, 5) << err.str();
        for (const auto& r : recipes) {
            const synth::Bytes bytes = read_bytes(o.out / r.output);
            if (jobs == 1) first[r.output] = bytes;
            else EXPECT_EQ(bytes, first[r.output]) << r.output;
        }
    }
    EXPECT_EQ(synth::decode_wav(first.at("music/jingle.wav")).channels, 2);
    fs::remove_all(dir);
}

// ---------------------------------------------------------------------------
// The baked data folder

class BakedAudio : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string dir = test_data_dir();
        ASSERT_FALSE(dir.empty()) << "no baked data folder to check";
        data_ = dir;
    }
    fs::path data_;
};

TEST_F(BakedAudio, EveryBankEffectIsThereDecodesAndSoundsLikeAFinishedEffect)
{
    ASSERT_EQ(bank().size(), 164u);
    for (const auto& [index, name] : bank()) {
        SCOPED_TRACE(std::to_string(index) + " " + name);
        const fs::path p = data_ / "sound" / name;
        ASSERT_TRUE(fs::is_regular_file(p));
        const synth::Decoded d = synth::decode_ogg(read_bytes(p));
        EXPECT_EQ(d.rate, 44100);
        EXPECT_EQ(d.channels, 1);  // mono, so the game can pan it
        const double s = seconds(d);
        if (loops(index)) {
            EXPECT_GE(s, 2.0);
            EXPECT_LE(s, 4.0);
        } else {
            EXPECT_GE(s, 0.05);
            EXPECT_LE(s, 4.0);
        }
        const double pk = peak(d);
        EXPECT_GT(pk, synth::db_to_gain(-12.0));  // not silent
        EXPECT_LT(pk, 1.0);                       // not clipped
        const double lufs = synth::loudness_lufs(d.audio, false);
        EXPECT_GT(lufs, -27.0);  // a sharp sound may sit under the bank's -16, a flat one not
        EXPECT_LT(lufs, -14.5);
        if (!loops(index)) {
            // No click at either end.
            EXPECT_LT(std::abs(d.audio.l.front()), 0.02);
            EXPECT_LT(std::abs(d.audio.l.back()), 0.02);
        }
    }
}

TEST_F(BakedAudio, CardSoundsArePaperySoftNotHiss)
{
    // Heard hundreds of times a game: card on card is papery and soft, with almost nothing
    // above 9 kHz (a plain noise burst through a wide band-pass keeps a tenth of its energy
    // up there and hisses). The flip ripple's chime sits well below 9 kHz too.
    for (const char* name : {"solitaire/card-stable.ogg", "solitaire/card-column.ogg",
                             "solitaire/card-takeout.ogg", "solitaire/turnallup.ogg"}) {
        SCOPED_TRACE(name);
        const synth::Decoded d = synth::decode_ogg(read_bytes(data_ / "sound" / name));
        ASSERT_FALSE(d.audio.l.empty());
        synth::Biquad hp1 = synth::Biquad::highpass(9000, 0.707), hp2 = synth::Biquad::highpass(9000, 0.707);
        double all = 0.0, high = 0.0;
        for (float v : d.audio.l) {
            const double y = hp2.run(hp1.run(v));
            all += static_cast<double>(v) * v;
            high += y * y;
        }
        EXPECT_LT(10.0 * std::log10(high / all), -20.0);  // under 1 % of the energy
    }
}

TEST_F(BakedAudio, LoopingEffectsAndTracksJoinWithoutASeam)
{
    std::vector<fs::path> files;
    for (const auto& [index, name] : bank())
        if (loops(index)) files.push_back(data_ / "sound" / name);
    for (const TrackSpec& t : kTracks)
        if (t.loop) files.push_back(data_ / "music" / t.file);
    ASSERT_EQ(files.size(), 13u);
    for (const fs::path& p : files) {
        SCOPED_TRACE(p.string());
        const synth::Decoded d = synth::decode_ogg(read_bytes(p));
        const Join j = join_of(d);
        EXPECT_LE(j.jump, 1.5 * j.typical);
        EXPECT_LT(j.jump, 0.05);
        // Sounding across the join, not faded out and in.
        const std::size_t w = synth::samples_of(0.05);
        EXPECT_GT(rms_db(d.audio.l, 0, w), -45.0);
        EXPECT_GT(rms_db(d.audio.l, d.audio.size() - w, d.audio.size()), -45.0);
    }
}

TEST_F(BakedAudio, EveryTrackIsThereInStereoAtItsLengthAndLoudness)
{
    for (const TrackSpec& t : kTracks) {
        SCOPED_TRACE(t.file);
        const fs::path p = data_ / "music" / t.file;
        ASSERT_TRUE(fs::is_regular_file(p));
        const bool wav = p.extension() == ".wav";
        const synth::Decoded d = synth::decode_file(read_bytes(p), wav);
        EXPECT_EQ(d.rate, 44100);
        ASSERT_EQ(d.channels, 2);
        EXPECT_GE(seconds(d), t.min_s);
        EXPECT_LE(seconds(d), t.max_s);
        EXPECT_LT(peak(d), 1.0);
        EXPECT_GT(peak(d), synth::db_to_gain(-14.0));
        EXPECT_NEAR(synth::loudness_lufs(d.audio, true), -20.0, 2.0);
        // Really stereo: the two sides differ.
        double diff = 0.0;
        for (std::size_t i = 0; i < d.audio.size(); ++i) diff += std::abs(d.audio.l[i] - d.audio.r[i]);
        EXPECT_GT(diff / static_cast<double>(d.audio.size()), 1e-3);
        if (!t.loop) {
            // A proper ending: it dies away rather than stopping mid-note.
            const std::size_t w = synth::samples_of(0.05);
            EXPECT_LT(rms_db(d.audio.l, d.audio.size() - w, d.audio.size()), -50.0);
        }
    }
}

}  // namespace
