// Sound effect recipes: assets/sound/*.txt.
//
// A recipe file holds many sounds. Each starts with a `sound` line naming the file it
// makes under data/sound/, followed by the layers that are mixed into it, one a line,
// and a few lines for the whole sound:
//
//   sound game/coinstart.ogg          # a gold coin tapped on another
//     bell   f=E7 partials=coin d=0.5 gain=-2
//     noise  color=white d=0.01 hp=6000 gain=-14
//     room   mix=0.12 size=0.3
//
// Layer kinds and what each adds (a=attack, d=decay to -60 dB, s=sustain, hold, r=release):
//   tone     an oscillator: wave=sine|tri|saw|square|pulse, f=HZ|NOTE (a sweep: f=800>200),
//            width= (pulse), voices=N detune=CENTS (unison), fm=RATIO:INDEX fmdecay=SECONDS
//   noise    color=white|pink|brown
//   bell     struck partials, each ringing shorter the higher it is: f=, partials=NAME or
//            "ratio:amp,ratio:amp,...", pdecay= (how much faster high partials die, default 0.6)
//   pluck    a plucked string: f=, bright=0..1, pos=0..0.5; d= is how long it rings
//   crackle  random clicks: dens= per second, click= seconds each
//   bubbles  random rising blips: dens= per second, f=LO..HI, chirp= (how far each rises)
//   voice    a droning throat through vowel formants: f=, vowel=u>o>a, breath=0..1
// Every layer also takes:
//   at= start (s), gain= dB, a= d= s= hold= r= curve=, bend= semitone sweep (0>-12),
//   glide= seconds a pitch sweep takes (default: the layer's length),
//   lp= hp= bp= filter cutoffs in Hz (sweeps allowed), q=, fspan= seconds of a filter sweep,
//   vib=RATE:SEMITONES, wobble=RATE:SEMITONES (random drift), trem=RATE:DEPTH,
//   rough=RATE:DEPTH (random flutter of the level), ring=HZ, drive=dB,
//   notes=C5,E5,G5 with every= (a little tune: the layer once per note),
//   repeat=N every=S accel= rise= (semitones each time) fall= (dB each time)
//   jitter= (s) spread= (semitones, random); with notes= and repeat= both, each repeat
//   picks one of the notes at random.
// Lines for the whole sound:
//   set    length= (s; for loops the loop length) loop=yes level= (dB against the bank's
//          loudness) seed= (another roll of the dice) xfade= (loop cross-fade, s)
//   room   mix= size= damp= predelay=      a small reverb
//   echo   time= feedback= mix= damp=      a delay
// A "#" at the start of a word starts a comment (F#5 is a note).
#pragma once

#include "synth.h"

#include <string>
#include <string_view>
#include <vector>

namespace synth {

struct FxSound {
    std::string path;  // under data/sound/
    int line = 0;      // of its `sound` line
    std::vector<std::pair<int, std::string>> lines;  // its lines (comments stripped), with numbers
    std::string text() const;  // what decides the sound, for the stamp
};

// Splits a recipe file into its sounds. Throws TextError when a line stands outside a sound.
std::vector<FxSound> split_fx_file(std::string_view text);

struct Rendered {
    Stereo audio;
    bool stereo = false;
    bool loop = false;
};

// Loudness every effect is brought to (LUFS), and the highest peak allowed (dBFS).
inline constexpr double kFxLoudness = -16.0;
inline constexpr double kCeiling = -1.0;
// How far a sharp attack (a crack, a knock) may be held down to bring its body up to the
// bank's loudness; a sound that would need more is left quieter instead.
inline constexpr double kFxMaxLimit = 8.0;

// Renders a sound completely: mixed, trimmed, faded (or looped) and normalised.
// Throws TextError on a bad recipe.
Rendered render_fx(const FxSound& sound);

// The bare mix of a sound's layers, room and echo included, but neither trimmed nor
// normalised: the music's drum kit is written in this same language. `variation` picks
// another roll of the dice for the same recipe (a drummer never hits twice alike).
Mono render_fx_dry(const FxSound& sound, std::uint64_t variation);

}  // namespace synth
