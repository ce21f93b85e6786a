// The sound bank and the music as recipes of the baker.
//
//   assets/sound/*.txt     effect recipes (format in synth_fx.h), one output per `sound`
//   assets/music/*.txt     one score per track (format in synth_music.h); the track is
//                          named after the file: menu.txt -> data/music/menu.ogg
//   assets/music/ensemble.txt   the instruments every score plays (not a track)
//
// Effects are mono Ogg Vorbis (panned by the game), music is stereo Ogg Vorbis, or a WAV
// when the score says `format wav`.
#pragma once

#include "bake.h"

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

// Raise when the synthesizer changes how it sounds in a way the recipes do not show.
inline constexpr int kSynthVersion = 1;

inline constexpr float kFxQuality = 0.4f;
inline constexpr float kMusicQuality = 0.35f;

// Every effect and track. Problems are added to `errors` as "sound/FILE:LINE: reason";
// the good recipes still bake. Music comes first: it takes longest, and the workers
// take recipes in order, so the short ones fill the gaps at the end. The synthesizer's
// code in the stamps is read from `sources` (see Options::sources).
std::vector<Recipe> sound_recipes(const std::filesystem::path& assets, std::vector<std::string>& errors,
                                  const std::filesystem::path& sources = {});

// The bytes of one baked file (for tests and the check tool): the named effect from a
// recipe file's text, or the track from its score and the ensemble.
Bytes bake_effect(const std::string& recipe_text, const std::string& path);
Bytes bake_track(const std::string& name, const std::string& score, const std::string& ensemble);

}  // namespace bake
