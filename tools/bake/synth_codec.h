// Sound files in and out: Ogg Vorbis through libvorbisenc / vorbisfile, 16-bit WAV.
#pragma once

#include "synth.h"

#include <cstdint>
#include <vector>

namespace synth {

using Bytes = std::vector<unsigned char>;

// Ogg Vorbis at our rate, VBR `quality` (-0.1 .. 1). The stream's serial number comes
// from `serial`, so the same samples always give the same bytes. Throws on failure.
Bytes encode_ogg(const Stereo& audio, bool stereo, float quality, std::uint32_t serial);

// 16-bit PCM WAV, with TPDF dither from a fixed seed.
Bytes encode_wav(const Stereo& audio, bool stereo, std::uint64_t seed);

struct Decoded {
    Stereo audio;  // r is empty for a mono file
    int channels = 0;
    int rate = 0;
};

// Decoders for checks and tests. Throw std::runtime_error on a file they cannot read.
Decoded decode_ogg(const Bytes& bytes);
Decoded decode_wav(const Bytes& bytes);
Decoded decode_file(const std::vector<unsigned char>& bytes, bool wav);

}  // namespace synth
