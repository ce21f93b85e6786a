// The sound bank, effect playing with once-a-frame suppression and panning, the endless
// channels, and the music with its gliding level and the screen fade.
#include "audio/audio.h"

#include "app/state.h"

// Indexed by bank number 0 to 200; slots without a name, or whose file failed to load, hold an
// empty Sound.
std::array<Sound, 201> sound;
// Set when an effect or endless sound starts and cleared by updatemusic, so each index starts at
// most once between two updatemusic calls.
std::array<int, 201> played_flag{};
// Counts every request, including refused ones, and is never cleared in this file.
std::array<int, 201> sound_requests{};
int music_channel = 0, endless_channel1 = 0, endless_channel2 = 0;
Sound music_sound;
int sound_enabled = 0;

// Filled at static start-up; numbers the list skips, such as 34, 35, 61 and 62, stay null and
// initsound loads nothing for them.
const std::array<const char*, 201> sound_bank_names = [] {
    std::array<const char*, 201> n{};
    const std::pair<int, const char*> bank[] = {
        {0, "vopa/sound.ogg"}, {1, "solitaire/doublesuns.ogg"}, {2, "solitaire/undonoise.ogg"},
        {3, "map/newlevel.ogg"}, {4, "map/levelunlock.ogg"}, {5, "menu/turnup.ogg"}, {6, "menu/turndown.ogg"},
        {7, "map/lineout.ogg"}, {8, "game/coinstart.ogg"}, {9, "game/coinend.ogg"}, {10, "solitaire/failure.ogg"},
        {11, "map/traktor.ogg"}, {12, "solitaire/ice.ogg"}, {13, "menu/click.ogg"}, {14, "solitaire/clouds.ogg"},
        {15, "textadventure/cash.ogg"}, {16, "map/maplock.ogg"}, {17, "solitaire/wildcard_add1.ogg"},
        {18, "solitaire/wildcard_add2.ogg"}, {19, "solitaire/wildcard_add3.ogg"}, {20, "map/step1.ogg"},
        {21, "map/step2.ogg"}, {22, "solitaire/plantparts.ogg"}, {23, "map/addline.ogg"}, {24, "map/mapstar.ogg"},
        {25, "map/paddel.ogg"}, {26, "loadscreen/logo.ogg"}, {27, "winandlose/lose.ogg"},
        {28, "solitaire/card-stable.ogg"}, {29, "solitaire/card-column.ogg"}, {30, "match3/stone.ogg"},
        {31, "solitaire/card-takeout.ogg"}, {32, "map/levelselection.ogg"}, {33, "solitaire/extracardselection.ogg"},
        {36, "match3/sand.ogg"}, {37, "match3/wood.ogg"}, {38, "solitaire/cardbarstar.ogg"},
        {39, "adventure/papershort.ogg"}, {40, "solitaire/BFGSlap.ogg"}, {41, "loadscreen/loading.ogg"},
        {42, "match3/bosshit.ogg"}, {43, "match3/stardisappear.ogg"}, {44, "winandlose/winpoints.ogg"},
        {45, "textadventure/failure.ogg"}, {46, "solitaire/clearedcolumn.ogg"}, {47, "adventure/paper.ogg"},
        {48, "solitaire/turnallup.ogg"}, {49, "solitaire/longdrive.ogg"}, {50, "menu/select.ogg"},
        {51, "match3/killboss.ogg"}, {52, "winandlose/winstar1.ogg"}, {53, "winandlose/winstar2.ogg"},
        {54, "winandlose/winstar3.ogg"}, {55, "solitaire/earnplant.ogg"}, {56, "winandlose/winstrike.ogg"},
        {57, "match3/bomb.ogg"}, {58, "match3/bombbuild.ogg"}, {59, "match3/hint.ogg"},
        {60, "match3/rocketlaunch.ogg"}, {63, "solitaire/antiice.ogg"}, {64, "solitaire/antistone.ogg"},
        {65, "menu/trophywin.ogg"}, {66, "match3/rocketexplosion.ogg"}, {67, "solitaire/anticlouds.ogg"},
        {68, "tm/cash1.ogg"}, {69, "tm/cash2.ogg"}, {70, "match3/oilappear.ogg"}, {71, "match3/chain.ogg"},
        {72, "match3/changemode.ogg"}, {73, "match3/hammerstart.ogg"}, {74, "match3/smallbomb.ogg"},
        {75, "match3/puadd.ogg"}, {76, "match3/arrowstart.ogg"}, {77, "match3/pubomb.ogg"},
        {78, "match3/laserstart.ogg"}, {79, "solitaire/maxbonus.ogg"}, {80, "sticker/sticker-map-activate.ogg"},
        {81, "sticker/sticker-map-appear.ogg"}, {82, "shop/hint.ogg"}, {83, "shop/cash.ogg"}, {84, "shop/plenty.ogg"},
        {85, "shop/sell.ogg"}, {86, "solitaire/joker.ogg"}, {87, "solitaire/shotgun1.ogg"},
        {88, "solitaire/shotgun2.ogg"}, {89, "solitaire/killedzombie.ogg"}, {90, "solitaire/pu-flash1.ogg"},
        {91, "solitaire/pu-flash2.ogg"}, {92, "solitaire/stone.ogg"}, {93, "solitaire/baseball.ogg"},
        {94, "solitaire/points1.ogg"}, {95, "solitaire/points2.ogg"}, {96, "match3/bombbuild2.ogg"},
        {97, "storyintro/turnpaper.ogg"}, {98, "storyintro/laypaper.ogg"}, {99, "hiddenobject/hofail.ogg"},
        {100, "hiddenobject/hohint.ogg"}, {101, "hiddenobject/hofinished.ogg"}, {102, "hiddenobject/holaydown.ogg"},
        {103, "match3/m3.ogg"}, {104, "match3/m4.ogg"}, {105, "match3/m5.ogg"}, {106, "match3/m6.ogg"},
        {107, "match3/m7.ogg"}, {108, "match3/m8.ogg"}, {109, "sticker/sticker-game-appear.ogg"},
        {110, "sticker/sticker-game-presentation.ogg"}, {111, "sticker/sticker-game-flyaway.ogg"},
        {112, "match3/bombbuild3.ogg"}, {113, "match3/colorsmasher-master.ogg"}, {114, "match3/colorsmasher.ogg"},
        {115, "match3/bombbuild4.ogg"}, {116, "hiddenobject/hofind.ogg"}, {120, "tilepuzzle/laydown.ogg"},
        {121, "adventure/1/handle.ogg"}, {122, "adventure/1/keyinhole.ogg"}, {123, "adventure/finish.ogg"},
        {124, "adventure/1/sidedooropen.ogg"}, {125, "adventure/1/takescissor.ogg"}, {126, "adventure/1/drawer.ogg"},
        {127, "adventure/1/key.ogg"}, {128, "adventure/1/mountpearl.ogg"}, {129, "adventure/1/takepearl.ogg"},
        {130, "adventure/1/scissors.ogg"}, {131, "adventure/3/bucket1.ogg"}, {132, "adventure/3/bucket2.ogg"},
        {133, "adventure/3/bucket3.ogg"}, {134, "adventure/3/boil.ogg"}, {135, "adventure/3/apple.ogg"},
        {136, "adventure/3/flower.ogg"}, {137, "adventure/3/fire1.ogg"}, {138, "adventure/3/fire2.ogg"},
        {139, "adventure/3/stick.ogg"}, {140, "adventure/3/mushroom.ogg"}, {141, "tm/fire.ogg"}, {142, "tm/delete.ogg"},
        {143, "tm/select.ogg"}, {144, "tm/killzombie.ogg"}, {145, "tm/attack.ogg"}, {146, "tm/failure.ogg"},
        {147, "tm/explosion.ogg"}, {148, "tm/zombie1.ogg"}, {149, "tm/zombie2.ogg"}, {150, "tilepuzzle/rotate.ogg"},
        {151, "tilepuzzle/down.ogg"}, {152, "tilepuzzle/up.ogg"}, {153, "tilepuzzle/mix.ogg"},
        {154, "tilepuzzle/swap.ogg"}, {155, "tilepuzzle/solve.ogg"}, {156, "adventure/1/map.ogg"},
        {157, "adventure/failure.ogg"}, {158, "adventure/3/bird.ogg"}, {159, "adventure/3/door.ogg"},
        {160, "adventure/2/bgchange.ogg"}, {161, "adventure/1/door.ogg"}, {164, "adventure/2/stick-find.ogg"},
        {165, "adventure/2/stick-fire.ogg"}, {166, "adventure/2/stick-take.ogg"}, {167, "adventure/2/mountpearl.ogg"},
        {168, "adventure/2/takepearl.ogg"}, {169, "adventure/2/lamp-on.ogg"}, {170, "adventure/2/button.ogg"},
        {171, "adventure/2/ramp.ogg"}, {172, "adventure/2/door.ogg"},
    };
    for (const auto& [i, name] : bank) n[i] = name;
    return n;
}();

namespace {
bool in_bank(int index) { return index >= 0 && index <= 200; }

// 280, the default, gives 1.0; 140 gives 0.5, and 300, the settings maximum, a little over 1.
float effect_volume() { return static_cast<float>(sound_volume * (1.0 / 280.0)); }
// Pan is 0 at screen_cx and changes by 0.00085 per pixel: in a 1920-wide space with screen_cx 960,
// x = 0 gives about -0.82 and x = 1920 about 0.82.
float pan_for(int x) { return static_cast<float>((x - screen_cx) * 0.0017 * 0.5); }

// Starts an effect on a new channel if the rules allow it; returns the channel (0 when not).
int start_effect(int index, int x, float volume_factor) {
    // Counted before any check, so a suppressed request still counts.
    if (index >= 0 && index < static_cast<int>(sound_requests.size())) ++sound_requests[static_cast<std::size_t>(index)];
    // Nothing plays for an index outside the bank or not loaded, at a sound volume of 10 or less,
    // for an index already started since the last updatemusic, or while paused is not -1.
    if (!in_bank(index) || !sound[index] || sound_volume <= 10 || played_flag[index] != 0 || paused != -1) return 0;
    int c = PlaySound(sound[index]);
    SetChannelVolume(c, effect_volume() * volume_factor);
    SetChannelPan(c, pan_for(x));
    played_flag[index] = 1;
    return c;
}

// Unlike start_effect, a missing sound is logged; when the rules let it play, the channel
// reference is overwritten with the new handle, the one stop_endlesschannel1/2 later stop.
void play_endless(int index, int x, int& channel, const char* name) {
    if (!in_bank(index) || !sound[index]) {
        Print(std::string("Error ") + name + " :" + std::to_string(index));
        return;
    }
    if (sound_volume > 10 && paused == -1 && played_flag[index] == 0) {
        channel = PlaySound(sound[index]);
        played_flag[index] = 1;
        SetChannelVolume(channel, effect_volume());
        SetChannelPan(channel, pan_for(x));
        Print(std::string(name) + " " + std::to_string(index));
    }
}

// True while fading between menu and map in either direction, and on either screen just entered
// from the other; updatemusic then leaves the fade out of the music volume.
bool menu_map_crossing() {
    return (screen_state == STATE_MENU && fade_target == STATE_MAP) || (fade_target == STATE_MENU && screen_state == STATE_MAP) ||
           (screen_state == STATE_MENU && previous_state == STATE_MAP) ||
           (previous_state == STATE_MENU && screen_state == STATE_MAP);
}
}  // namespace

Sound loadsnd(const std::string& name, int flags) {
    // A missing file is logged and its empty handle returned, which callers test with !s.
    std::string path = "data\\sound\\" + name;
    Sound s = LoadSound(path, flags);
    if (!s) Print(path + " not found");
    return s;
}

void initsound() {
    // The three channels are allocated on every call, even when the probe below then disables the
    // bank.
    music_channel = AllocChannel();
    endless_channel1 = AllocChannel();
    endless_channel2 = AllocChannel();
    sound_enabled = 1;
    // The probe: without the click there is no bank at all (but music still plays).
    if (!loadsnd("menu/click.ogg", 1)) sound_enabled = 0;
    // Every slot is emptied before loading, so with sound_enabled 0 all effects stay silent
    // through the !sound[index] checks.
    played_flag.fill(0);
    for (auto& s : sound) s.reset();
    if (sound_enabled == 1)
        for (int i = 0; i <= 200; ++i)
            if (sound_bank_names[i]) sound[i] = loadsnd(sound_bank_names[i], (i == 134 || i == 138) ? 1 : 0);
}

void playsound(int index, int x) { start_effect(index, x, 1.0f); }

void playsoundvol(int index, int x, float factor) {
    if (!(factor >= 0.0f)) factor = 0.0f;   // also NaN
    if (factor > 1.0f) factor = 1.0f;
    start_effect(index, x, factor);
}

void playsoundrate(int index, int x, float rate) {
    // Channel 0 means the effect was refused, and then the rate is left alone.
    if (int c = start_effect(index, x, 1.0f)) SetChannelRate(c, rate);
}

void PlayS_endless1(int index, int x) { play_endless(index, x, endless_channel1, "PlayS_endless1"); }
void PlayS_endless2(int index, int x) { play_endless(index, x, endless_channel2, "PlayS_endless2"); }

void stop_endlesschannel1() {
    StopChannel(endless_channel1);
    Print("stop_endlesschannel1()");
}
void stop_endlesschannel2() {
    StopChannel(endless_channel2);
    Print("stop_endlesschannel2()");
}

void stopmusic() { StopChannel(music_channel); }

void playmusic(const std::string& name, int loop) {
    stopmusic();
    // A failed load leaves music_channel on the old channel, which was just stopped, so nothing
    // plays.
    music_sound = LoadSound("data\\music\\" + name, loop ? SOUND_LOOP : 0);
    if (!music_sound) {
        Print("Musikfehler: " + name);
        return;
    }
    music_channel = CueSound(music_sound);
    // A music_level of 300 gives 0.8 and the default 200 about 0.53.
    SetChannelVolume(music_channel, static_cast<float>(music_level * (1.0 / 300.0) * 0.8));
}

void updatemusic() {
    // The level glides 5 per call toward music_volume, so going from 200 to 300 takes 20 calls.
    if (music_level < music_volume) music_level += 5;
    if (music_level > music_volume) music_level -= 5;
    // Below 10 the music is cut at once rather than glided down.
    if (music_volume < 10) music_level = 0;
    // fade_level 256 passes the level unchanged and 128 halves it: music_level 300 at fade 128
    // gives 0.5.
    double v = music_level * (1.0 / 300.0) * fade_level * (1.0 / 256.0);
    if (menu_map_crossing()) v = music_level * (1.0 / 300.0);
    // Clearing here is what makes the once-a-frame rule in start_effect and play_endless work; it
    // relies on updatemusic running once per frame.
    played_flag.fill(0);
    // At the bottom of a fade-out the level is -32 for a frame: that is silence.
    SetChannelVolume(music_channel, static_cast<float>(v < 0 ? 0 : v));
    // Music cued by playmusic and not yet playing is resumed here as soon as paused is -1.
    if (paused == -1 && !ChannelPlaying(music_channel)) ResumeChannel(music_channel);
}

void pausesoundloops() {
    // Zero handles are skipped, so channels never allocated are not paused.
    for (int c : {music_channel, endless_channel1, endless_channel2})
        if (c) PauseChannel(c);
}
