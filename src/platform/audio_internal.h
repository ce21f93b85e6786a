// Audio entry points for the rest of the platform layer and for the audio tests.
// Game code uses only the audio section of platform.h.
#pragma once

#include <functional>

#include "platform.h"

// Called by platform_init / platform_shutdown. audio_init(true) is the headless back end: no
// device is ever opened, sounds are only parsed far enough to know their length, channels run
// on MilliSecs() and every start is written to AudioLog(). audio_init(false) opens the default
// OpenAL device; when that fails it prints one "audio: no device (...)" line and carries on
// silently with the same timed channels as headless (without the log).
// Calling audio_init again shuts the previous session down first.
void audio_init(bool headless);
void audio_shutdown();

// ---- For tests -------------------------------------------------------------------------------

// Replaces MilliSecs() as the clock of timed (headless / silent) channels. An empty function
// goes back to MilliSecs().
void audio_set_clock_for_tests(std::function<int()> clock);
// When set, the next audio_init(false) behaves as if no OpenAL device could be opened.
void audio_force_no_device_for_tests(bool on);
// True while a real OpenAL device and context are in use.
bool audio_device_open();
// True when the sound is a long Ogg that is decoded on the fly rather than held as PCM.
bool audio_sound_streamed(const Sound& s);
// Number of OpenAL sources in the pool (0 without a device).
int audio_source_count();
// True while channel c holds an OpenAL source (false for timed channels and unknown ids).
bool audio_channel_on_device(int c);
// How many times the streamed sound on channel c has wrapped back to its start (0 otherwise).
int audio_stream_wraps(int c);
// OpenAL errors seen since audio_init (each one is otherwise ignored).
int audio_error_count();
// Channel records currently kept (ended fire-and-forget channels are trimmed).
int audio_channel_records();
