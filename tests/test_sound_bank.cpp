// The game's sound rules on top of the platform's channels: the bank and its probe, once-a-frame
// effects, volume and pan, the endless channels, and the music's glide, fade and exceptions.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/app.h"
#include "audio/audio.h"
#include "platform/platform.h"
#include "test_util.h"

namespace {
// A WAV of the given length: 16-bit mono, 8 kHz, a quiet square wave.
std::string wav(int ms) {
    // At 8 kHz there are 8 samples per millisecond, so wav(100) holds 800 samples, which is 1600
    // bytes of data.
    int frames = 8 * ms;
    // Both lambdas write the low byte first, which is the little-endian order RIFF uses.
    auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    std::string data;
    // The sample flips every 10 samples: samples 0..9 are -3000 and samples 10..19 are 3000.
    // Casting -3000 to uint16_t wraps it, but the two bytes written are still those of the signed
    // value.
    for (int i = 0; i < frames; ++i) data += u16(static_cast<uint16_t>((i / 10) % 2 ? 3000 : -3000));
    // The RIFF size counts everything after that field: 4 bytes of "WAVE", 24 of the fmt chunk and
    // 8 of the data header make the 36. The byte rate of 16000 is 8000 samples times 2 bytes, with
    // a block align of 2.
    return "RIFF" + u32(36 + static_cast<uint32_t>(data.size())) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(8000) +
           u32(16000) + u16(2) + u16(16) + "data" + u32(static_cast<uint32_t>(data.size())) + data;
}

class SoundBankTest : public ::testing::Test {
protected:
    // Leaving click.ogg out makes the probe fail, and then the bank is left empty. Files must be
    // on disk before start_headless, and the globals must be set before initsound reads them.
    void start(bool with_click = true) {
        // The format is told by the bytes, so WAV fixtures may carry the game's .ogg names.
        if (with_click) write_bytes(dir / "data/sound/menu/click.ogg", wav(100));
        write_bytes(dir / "data/sound/menu/turnup.ogg", wav(100));
        write_bytes(dir / "data/sound/adventure/3/boil.ogg", wav(400));
        write_bytes(dir / "data/music/menu.ogg", wav(2000));
        write_bytes(dir / "data/music/win.wav", wav(300));
        start_headless(dir / "data");
        reset_frame_globals();
        screen_w = 1920;
        screen_cx = 960;
        sound_volume = 280;
        music_volume = 200;
        music_level = 200;
        fade_level = 256;
        frame_timer = CreateTimer(50);
        // Stdout is captured only around initsound, so init_log holds the bank's "not found" lines
        // and nothing else.
        testing::internal::CaptureStdout();
        initsound();
        init_log = testing::internal::GetCapturedStdout();
        // Starts made by initsound are cleared, so plays_of and last_channel see only the test's
        // own starts.
        ClearAudioLog();
    }
    void TearDown() override {
        // The bank entries and the music are dropped before platform_shutdown, so none of them is
        // released after the platform is gone.
        for (auto& s : sound) s.reset();
        music_sound.reset();
        platform_shutdown();
    }
    // Counts log lines that contain the text anywhere, so a name that sits inside another name
    // would count both.
    static int plays_of(const std::string& what) {
        const auto& log = AudioLog();
        return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const std::string& l) { return l.find(what) != std::string::npos; }));
    }
    // The channel of the last start in the log.
    static int last_channel() {
        // Needs a non-empty log whose last line carries "ch=". stoi reads the digits and stops at
        // the first character that isn't one.
        const std::string& line = AudioLog().back();
        return std::stoi(line.substr(line.find("ch=") + 3));
    }
    // The music step of one frame, with time moving on.
    void music_frame() {
        // The game's music rules run first, then the platform applies them. The wait lets real
        // time pass, so tracks can play out.
        updatemusic();
        UpdateAudio();
        WaitTimer(frame_timer);
    }
    TempDir dir;
    std::string init_log;
};
}  // namespace

TEST_F(SoundBankTest, TheBankLoadsWhatIsThereAndNamesWhatIsMissing) {
    start();
    EXPECT_TRUE(sound[13]);
    EXPECT_TRUE(sound[5]);
    EXPECT_TRUE(sound[134]);
    EXPECT_FALSE(sound[12]);
    EXPECT_EQ(sound_enabled, 1);
    EXPECT_NE(init_log.find("data\\sound\\solitaire/ice.ogg not found\n"), std::string::npos);
    EXPECT_EQ(init_log.find("menu/click.ogg not found"), std::string::npos);
    // 201 slots, of which 164 have a name, leave 37 null names.
    EXPECT_EQ(std::count(sound_bank_names.begin(), sound_bank_names.end(), nullptr), 201 - 164);
}

TEST_F(SoundBankTest, WithoutTheProbeNoEffectPlaysButMusicDoes) {
    start(false);
    EXPECT_EQ(sound_enabled, 0);
    // The turnup file exists on disk, yet the failed probe leaves every slot unloaded.
    EXPECT_FALSE(sound[5]);   // present on disk, but the bank stays empty
    playsound(5, 960);
    EXPECT_EQ(AudioLog().size(), 0u);
    playmusic("menu.ogg", 1);
    music_frame();
    EXPECT_EQ(plays_of("menu.ogg"), 1);
    EXPECT_EQ(ChannelPlaying(music_channel), 1);
}

TEST_F(SoundBankTest, AnEffectStartsOncePerFrameAndOnlyWhileRunning) {
    start();
    // The second call in the same frame is dropped even with another x. The per-frame flags are
    // cleared only in music_frame.
    playsound(13, 960);
    playsound(13, 100);
    playsound(5, 960);
    EXPECT_EQ(plays_of("click.ogg"), 1);
    EXPECT_EQ(plays_of("turnup.ogg"), 1);
    music_frame();   // the frame's clear
    playsound(13, 960);
    EXPECT_EQ(plays_of("click.ogg"), 2);
    music_frame();
    paused = 1;
    playsound(13, 960);
    paused = -1;
    EXPECT_EQ(plays_of("click.ogg"), 2);   // dropped, not kept for later
    playsound(999, 960);                    // outside the bank: ignored
    playsound(-1, 960);
}

TEST_F(SoundBankTest, VolumeFollowsTheSettingAndPanTheScreenPosition) {
    start();
    struct Case {
        int volume;
        bool plays;
        float expect;
    };
    // Settings of 10 and below are silent. Above that the volume is min(setting, 280)/280, so 11
    // gives 11/280 and 300 gives 1.
    const Case cases[] = {{10, false, 0}, {11, true, 11.0f / 280}, {280, true, 1.0f}, {300, true, 1.0f}};
    for (const auto& c : cases) {
        sound_volume = c.volume;
        ClearAudioLog();
        played_flag.fill(0);
        playsound(13, 960);
        ASSERT_EQ(plays_of("click.ogg"), c.plays ? 1 : 0) << c.volume;
        if (c.plays) {
            EXPECT_NEAR(ChannelVolume(last_channel()), c.expect, 1e-4);
        }
    }
    sound_volume = 280;
    struct PanCase {
        int x;
        float pan;
    };
    // Pan is taken from the distance to screen_cx: (1060-960)/960 ≈ 0.104, times 0.816 ≈ 0.085.
    for (const auto& p : {PanCase{0, -0.816f}, PanCase{1920, 0.816f}, PanCase{1060, 0.085f}}) {
        played_flag.fill(0);
        ClearAudioLog();
        playsoundvol(13, p.x, 2.0f);   // factor clamped to 1
        EXPECT_NEAR(ChannelPan(last_channel()), p.pan, 1e-4);
        EXPECT_NEAR(ChannelVolume(last_channel()), 1.0f, 1e-4);
    }
    played_flag.fill(0);
    ClearAudioLog();
    playsoundrate(13, 960, 1.5f);
    EXPECT_NEAR(ChannelRate(last_channel()), 1.5f, 1e-4);
}

TEST_F(SoundBankTest, MusicGlidesUpOverFortyFramesAndFallsSilentAtOnce) {
    start();
    music_level = 0;
    playmusic("menu.ogg", 1);
    EXPECT_EQ(ChannelPlaying(music_channel), 0);   // cued, silent until the music step
    // The level rises by 5 each frame, so 39 frames give 195 and the 40th gives 200. The channel
    // volume is level/300.
    for (int i = 0; i < 39; ++i) music_frame();
    EXPECT_EQ(music_level, 195);
    music_frame();
    EXPECT_EQ(music_level, 200);
    EXPECT_NEAR(ChannelVolume(music_channel), 200.0f / 300, 1e-4);
    music_volume = 203;   // never rests above the target
    for (int i = 0; i < 5; ++i) music_frame();
    EXPECT_EQ(music_level, 200);
    // Going down is not glided: a target of 9 sets the level straight to 0.
    music_volume = 9;
    music_frame();
    EXPECT_EQ(music_level, 0);
    EXPECT_NEAR(ChannelVolume(music_channel), 0.0f, 1e-6);
}

TEST_F(SoundBankTest, MusicFollowsTheFadeExceptBetweenMenuAndMap) {
    start();
    playmusic("menu.ogg", 1);
    fade_level = 128;
    struct Case {
        int state, target, previous;
        float factor;
    };
    // Menu and map scenes keep full volume among themselves. Going into the game keeps it too when
    // the previous state is map or menu. The last two cases follow the fade, with 128/256 giving
    // 0.5.
    const Case cases[] = {
        {STATE_MENU, STATE_MAP, STATE_LOADING, 1.0f}, {STATE_MAP, STATE_MENU, STATE_MENU, 1.0f},
        {STATE_MENU, STATE_GAME, STATE_MAP, 1.0f},    {STATE_MAP, STATE_GAME, STATE_MENU, 1.0f},
        {STATE_MENU, STATE_GAME, STATE_LOADING, 0.5f}, {STATE_GAME, STATE_MAP, STATE_MAP, 0.5f},
    };
    for (const auto& c : cases) {
        screen_state = c.state;
        fade_target = c.target;
        previous_state = c.previous;
        music_frame();
        EXPECT_NEAR(ChannelVolume(music_channel), 200.0f / 300 * c.factor, 1e-4) << c.state << " " << c.target << " " << c.previous;
    }
    fade_level = -32;   // the bottom of a fade-out: silence, not a negative volume
    screen_state = STATE_GAME;
    music_frame();
    EXPECT_EQ(ChannelVolume(music_channel), 0.0f);
}

TEST_F(SoundBankTest, ATrackThatEndedIsNotRestartedAndAMissingOneIsLogged) {
    start();
    playmusic("win.wav", 0);
    // The track is not looping, so once it ends the later frames leave the channel stopped.
    for (int i = 0; i < 60; ++i) music_frame();   // 300 ms of fanfare, then over a second more
    EXPECT_EQ(plays_of("win.wav"), 1);
    EXPECT_EQ(ChannelPlaying(music_channel), 0);
    testing::internal::CaptureStdout();
    playmusic("outro.ogg", 0);
    // A missing track prints this line at once. The music frame after it must still run without a
    // channel to play.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Musikfehler: outro.ogg\n");
    music_frame();
}

TEST_F(SoundBankTest, FocusLossHoldsTheLoopsAndTheMusicComesBackAfterThePause) {
    start();
    playmusic("menu.ogg", 1);
    music_frame();
    testing::internal::CaptureStdout();
    PlayS_endless1(134, 960);
    PlayS_endless2(77, 960);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("PlayS_endless1 134\n"), std::string::npos);
    // Slot 77 holds no sound, so the second loop logs an error and does not start.
    EXPECT_NE(out.find("Error PlayS_endless2 :77\n"), std::string::npos);
    EXPECT_EQ(ChannelPlaying(endless_channel1), 1);
    paused = 1;
    pausesoundloops();
    music_frame();
    EXPECT_EQ(ChannelPlaying(music_channel), 0);
    EXPECT_EQ(ChannelPlaying(endless_channel1), 0);
    paused = -1;
    music_frame();
    EXPECT_EQ(ChannelPlaying(music_channel), 1);
    // Unpausing brings back only the music; the held loops need their own restart or stop.
    EXPECT_EQ(ChannelPlaying(endless_channel1), 0);   // the loops wait for their owner
    testing::internal::CaptureStdout();
    stop_endlesschannel1();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "stop_endlesschannel1()\n");
}
