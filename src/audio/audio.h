// The game's sound: the numbered bank of effects, the two looping effect channels and the one
// music track that follows the screens.
#pragma once

#include <array>
#include <string>

#include "platform/platform.h"

extern std::array<Sound, 201> sound;         // the bank, by number; empty where unused
extern std::array<int, 201> played_flag;     // 1 once started since the last clear
extern std::array<int, 201> sound_requests;  // how often the game asked for each effect (played or not)
extern int music_channel, endless_channel1, endless_channel2;
extern Sound music_sound;
extern int sound_enabled;
// The file of each bank number under "data\sound\" (nullptr for unused numbers).
extern const std::array<const char*, 201> sound_bank_names;

void initsound();
Sound loadsnd(const std::string& name, int flags);
void playsound(int index, int x);
void playsoundvol(int index, int x, float factor);
void playsoundrate(int index, int x, float rate);
void PlayS_endless1(int index, int x);
void PlayS_endless2(int index, int x);
void stop_endlesschannel1();
void stop_endlesschannel2();
void playmusic(const std::string& name, int loop);
void stopmusic();
void updatemusic();
// Focus loss: the music and both endless channels hold where they are.
void pausesoundloops();
