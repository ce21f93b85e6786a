// Music: scores under assets/music/*.txt played by a small ensemble.
//
// A score is a lead sheet the sequencer can play. The header gives the tempo, the
// beats in a bar, the key (for the reader), whether the track loops, and the room.
// The instruments come from assets/music/ensemble.txt (one ensemble for the whole
// game); a score may add or re-tune its own with `instrument` lines.
//
//   tempo 84                 beats a minute
//   meter 4                  beats a bar
//   key   D dorian           for the reader
//   loop  yes                the end flows back into the start
//   format ogg               or wav
//   tail  1.5                (a track that does not loop) seconds it rings on after the
//                            last bar, fading; without it, until it has died away
//   level 0                  dB against the music's loudness
//   room  size=0.6 damp=0.4 mix=0.25
//   instrument lead flute gain=-3 pan=0.2     (name, kind, settings)
//
//   section A                (options: like=OTHER vol=dB tempo=BPM rit=FACTOR)
//     chords | Dm | C | Bb F | C |
//     flute  : D5 - - E5 | F5 - A5 - | G5 - F5 E5 | D5 - - - |
//     lute chord oct=3 : 1 5 8 10 12 10 8 5
//     pad  chord oct=4 : C - - -
//     bass chord oct=2 : 1 - 5, -
//     drums  : d . s . t . s .
//
//   arrange A A B A
//
// A part line is the instrument's name, options, a ':' and bars split by '|'. The
// number of steps in a bar sets their length: four in a 4/4 bar are quarters, eight are
// eighths. A note name starts a note, '-' holds the one before, '.' is a rest. A part
// shorter than its section repeats. The same part on more lines continues.
// With `chord`, the steps follow the chords line: 1 3 5 7 are the chord's root, third,
// fifth and seventh, 8 10 12 14 the same an octave up, 9 the ninth, 2 4 6 the second,
// fourth and sixth above the root; ',' after a number drops it an octave and '\'' lifts
// it; C plays the whole chord, voiced close to the last one. Drum parts use the letters
// of their kit (several in one step sound together; capitals are accented).
// Part options: oct= (chord parts), shift= semitones, vol= dB, vel= 0..1, strum= s,
// copy=PART (take another part's steps), mute=yes.
// A section `like` another starts with all its parts; its own lines replace or change them.
// Chords: root (C, F#, Bb...) and m 7 m7 maj7 sus2 sus4 dim add9 madd9 6 m6 5, with an
// optional /BASS.
#pragma once

#include "synth.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace synth {

inline constexpr double kMusicLoudness = -20.0;

struct Track {
    Stereo audio;
    bool loop = false;
    bool wav = false;
    double seconds = 0.0;  // the arrangement's length (a loop's exact length)
};

// Renders a score; `ensemble` is the text of the shared instrument file. `name` seeds
// the randomness. Throws TextError (with the line, in the score unless it says
// "ensemble") on a bad score.
Track render_score(std::string_view name, std::string_view score, std::string_view ensemble);

// Reads just the header's format line: true when the score asks for a WAV file.
bool score_wants_wav(std::string_view score);

}  // namespace synth
