#include "synth_bake.h"
#include "hash.h"
#include "synth_codec.h"
#include "synth_fx.h"
#include "synth_music.h"
#include "synth_text.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace bake {

namespace fs = std::filesystem;

namespace {

std::string read_text(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + p.string());
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The synthesizer's own sources are inputs of every sound: change a building block and
// everything made of it is baked again. They are this file and what it reaches through its
// includes, found as the pictures' code is (procedural.h).
std::vector<Input> synth_sources(const fs::path& sources)
{
    const fs::path here(__FILE__);
    return code_inputs(sources.empty() ? here.parent_path() : sources, here.filename().string());
}

std::vector<fs::path> text_files(const fs::path& dir)
{
    std::vector<fs::path> files;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return files;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() == ".txt") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Vorbis smears sharp sounds a little, and the decoded wave can swing past the peaks we
// wrote. The encoded file is decoded again: a loop must come back exactly as long as it
// was rendered (one sample more or less and the join clicks, or the music drifts against
// its bars), and anything that would now clip is turned down a touch and encoded again.
Bytes encode_checked(const synth::Stereo& rendered, bool stereo, bool loop, float quality, const std::string& name)
{
    constexpr double kDecodedCeiling = 0.94;  // about -0.5 dBFS
    const auto serial = static_cast<std::uint32_t>(synth::seed_of(name));
    Bytes bytes = synth::encode_ogg(rendered, stereo, quality, serial);
    // Music keeps many dB of headroom under the ceiling; only look again when it is close.
    if (!loop && synth::peak_of(rendered, stereo) < synth::db_to_gain(-4.0)) return bytes;
    const synth::Decoded d = synth::decode_ogg(bytes);
    if (loop && d.audio.size() != rendered.size())
        throw std::runtime_error(name + ": decodes to " + std::to_string(d.audio.size()) + " samples, not " +
                                 std::to_string(rendered.size()));
    double peak = 0.0;
    for (const synth::Mono* m : {&d.audio.l, &d.audio.r})
        for (float v : *m) peak = std::max(peak, static_cast<double>(std::abs(v)));
    if (peak <= kDecodedCeiling) return bytes;
    synth::Stereo quieter = rendered;
    const auto g = static_cast<float>(kDecodedCeiling * 0.97 / peak);
    for (float& v : quieter.l) v *= g;
    for (float& v : quieter.r) v *= g;
    return synth::encode_ogg(quieter, stereo, quality, serial);
}

Bytes encode_effect(const synth::Rendered& r, const std::string& path)
{
    return encode_checked(r.audio, r.stereo, r.loop, kFxQuality, path);
}

Bytes encode_track(const synth::Track& t, const std::string& name)
{
    if (t.wav) return synth::encode_wav(t.audio, true, synth::seed_of(name));
    return encode_checked(t.audio, true, t.loop, kMusicQuality, name);
}

}  // namespace

Bytes bake_effect(const std::string& recipe_text, const std::string& path)
{
    for (const synth::FxSound& s : synth::split_fx_file(recipe_text))
        if (s.path == path) return encode_effect(synth::render_fx(s), path);
    throw std::runtime_error("no sound " + path + " in the recipe");
}

Bytes bake_track(const std::string& name, const std::string& score, const std::string& ensemble)
{
    return encode_track(synth::render_score(name, score, ensemble), name);
}

std::vector<Recipe> sound_recipes(const fs::path& assets, std::vector<std::string>& errors, const fs::path& sources)
{
    std::vector<Recipe> music, effects;
    const std::vector<Input> code = synth_sources(sources);

    const fs::path music_dir = assets / "music";
    const fs::path ensemble = music_dir / "ensemble.txt";
    for (const fs::path& file : text_files(music_dir)) {
        if (file.filename() == "ensemble.txt") continue;
        const std::string name = file.stem().string();
        std::string text;
        try {
            text = read_text(file);
        } catch (const std::exception& e) {
            errors.push_back(e.what());
            continue;
        }
        Recipe r;
        r.output = "music/" + name + (synth::score_wants_wav(text) ? ".wav" : ".ogg");
        r.source = "music/" + file.filename().string();
        r.inputs.push_back({r.source, file});
        r.inputs.push_back({"music/ensemble.txt", ensemble});
        r.inputs.insert(r.inputs.end(), code.begin(), code.end());
        r.params = "score v" + std::to_string(kSynthVersion) + " q" + std::to_string(kMusicQuality);
        r.is_picture = false;
        r.make = [file, ensemble, name]() {
            try {
                return bake_track(name, read_text(file), read_text(ensemble));
            } catch (const synth::TextError& e) {
                throw std::runtime_error(file.filename().string() + ": " + e.what());
            }
        };
        music.push_back(std::move(r));
    }

    for (const fs::path& file : text_files(assets / "sound")) {
        const std::string where = "sound/" + file.filename().string();
        std::vector<synth::FxSound> sounds;
        try {
            sounds = synth::split_fx_file(read_text(file));
        } catch (const std::exception& e) {
            errors.push_back(where + ":" + e.what());
            continue;
        }
        for (synth::FxSound& s : sounds) {
            const std::string line = where + ":" + std::to_string(s.line) + ": ";
            if (auto bad = check_relative_path(s.path); !bad.empty()) {
                errors.push_back(line + s.path + ": " + bad);
                continue;
            }
            if (s.path.size() < 5 || s.path.substr(s.path.size() - 4) != ".ogg") {
                errors.push_back(line + s.path + ": effects are .ogg files");
                continue;
            }
            Recipe r;
            r.output = "sound/" + s.path;
            r.source = where;
            r.inputs = code;
            // Only the sound's own lines go into its stamp: editing one sound of a file
            // re-bakes that one alone. (Hashed, so --list stays one line a recipe.)
            Hasher lines;
            lines.add(s.text());
            r.params = "fx v" + std::to_string(kSynthVersion) + " q" + std::to_string(kFxQuality) + " lines " + lines.hex();
            r.is_picture = false;
            r.make = [s, where]() {
                try {
                    return encode_effect(synth::render_fx(s), s.path);
                } catch (const synth::TextError& e) {
                    throw std::runtime_error(where + ":" + e.what());
                }
            };
            effects.push_back(std::move(r));
        }
    }
    for (auto& r : effects) music.push_back(std::move(r));
    return music;
}

}  // namespace bake
