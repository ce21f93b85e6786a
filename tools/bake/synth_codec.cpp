/*
 * Turns rendered Stereo buffers into Ogg Vorbis or 16-bit PCM WAV bytes and reads either format
 * back into float samples. encode_ogg drives libvorbis through the VorbisEncoder holder, feeding
 * audio in chunks and appending each finished Ogg page to the output. decode_ogg reads from a byte
 * vector in memory through read, seek and tell callbacks over a Memory cursor. encode_wav writes a
 * 44-byte header and then dithered samples, and decode_wav walks RIFF chunks until it reaches the
 * data chunk. In mono, only the left channel is written or filled.
 */
#include "synth_codec.h"

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace synth {

namespace {

// The encoder's C structs, cleared in the reverse order they were set up in.
struct VorbisEncoder {
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    // These flags record which later setup steps ran, so the destructor clears only those; info
    // and comment are set up in the constructor and are always cleared.
    bool has_dsp = false, has_block = false, has_stream = false;

    VorbisEncoder() { vorbis_info_init(&info); vorbis_comment_init(&comment); }
    ~VorbisEncoder()
    {
        if (has_stream) ogg_stream_clear(&stream);
        if (has_block) vorbis_block_clear(&block);
        if (has_dsp) vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    VorbisEncoder(const VorbisEncoder&) = delete;
    VorbisEncoder& operator=(const VorbisEncoder&) = delete;
};

// An Ogg page keeps its header and body in separate buffers; copying the header first and then the
// body gives the page's bytes as they appear in the file.
void append(Bytes& out, const ogg_page& page)
{
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

Bytes encode_ogg(const Stereo& audio, bool stereo, float quality, std::uint32_t serial)
{
    const int channels = stereo ? 2 : 1;
    VorbisEncoder enc;
    if (vorbis_encode_init_vbr(&enc.info, channels, kRate, quality) != 0)
        throw std::runtime_error("the Vorbis encoder refused its settings");
    if (vorbis_analysis_init(&enc.dsp, &enc.info) != 0) throw std::runtime_error("vorbis_analysis_init failed");
    enc.has_dsp = true;
    vorbis_block_init(&enc.dsp, &enc.block);
    enc.has_block = true;
    // ogg_stream_init takes an int, so the top bit is masked off to keep the serial non-negative;
    // the caller's serial keeps the same input giving the same bytes.
    ogg_stream_init(&enc.stream, static_cast<int>(serial & 0x7fffffff));
    enc.has_stream = true;

    Bytes out;
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&enc.dsp, &enc.comment, &header, &comments, &codebooks);
    ogg_stream_packetin(&enc.stream, &header);
    ogg_stream_packetin(&enc.stream, &comments);
    ogg_stream_packetin(&enc.stream, &codebooks);
    ogg_page page;
    // The headers get pages of their own, as players expect.
    while (ogg_stream_flush(&enc.stream, &page) != 0) append(out, page);

    // Pulls every complete block out of the analysis stage, encodes it and appends each page that
    // fills up; it runs after every chunk, so encoded audio reaches the output as it goes.
    auto drain = [&]() {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&enc.dsp, &enc.block) == 1) {
            vorbis_analysis(&enc.block, nullptr);
            vorbis_bitrate_addblock(&enc.block);
            while (vorbis_bitrate_flushpacket(&enc.dsp, &packet) == 1) {
                ogg_stream_packetin(&enc.stream, &packet);
                while (ogg_stream_pageout(&enc.stream, &page) != 0) append(out, page);
            }
        }
    };
    constexpr std::size_t kChunk = 4096;
    // The audio goes in as chunks of at most 4096 frames: 10000 frames go in as 4096, 4096 and
    // 1808. In mono only buf[0] is filled.
    for (std::size_t pos = 0; pos < audio.size(); pos += kChunk) {
        const std::size_t n = std::min(kChunk, audio.size() - pos);
        float** buf = vorbis_analysis_buffer(&enc.dsp, static_cast<int>(n));
        std::memcpy(buf[0], audio.l.data() + pos, n * sizeof(float));
        if (stereo) std::memcpy(buf[1], audio.r.data() + pos, n * sizeof(float));
        vorbis_analysis_wrote(&enc.dsp, static_cast<int>(n));
        drain();
    }
    // Writing zero frames marks the end of the stream, so the drain that follows encodes the last
    // partial block, and the flush after it emits the final page even when it is not full.
    vorbis_analysis_wrote(&enc.dsp, 0);
    drain();
    while (ogg_stream_flush(&enc.stream, &page) != 0) append(out, page);
    return out;
}

Bytes encode_wav(const Stereo& audio, bool stereo, std::uint64_t seed)
{
    const std::uint32_t channels = stereo ? 2 : 1;
    const std::uint32_t frames = static_cast<std::uint32_t>(audio.size());
    // Each frame holds two bytes per channel: one second of stereo is 44100 * 2 * 2 = 176400 data
    // bytes after a 44-byte header.
    const std::uint32_t data_bytes = frames * channels * 2;
    Bytes out;
    out.reserve(44 + data_bytes);
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint32_t v) {
        out.push_back(static_cast<unsigned char>(v));
        out.push_back(static_cast<unsigned char>(v >> 8));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(t[i]));
    };
    tag("RIFF");
    // The RIFF size counts everything after this field: the 36 remaining header bytes plus the
    // data.
    u32(36 + data_bytes);
    tag("WAVE");
    tag("fmt ");
    // The fmt chunk: body length 16, format 1 (PCM), channel count, sample rate, bytes per second,
    // bytes per frame, bits per sample.
    u32(16);
    u16(1);
    u16(channels);
    u32(kRate);
    u32(kRate * channels * 2);
    u16(channels * 2);
    u16(16);
    tag("data");
    u32(data_bytes);
    // The dither stream is seeded from the caller's seed, so the same track always gets the same
    // samples.
    Rng rng(seed);
    for (std::uint32_t i = 0; i < frames; ++i)
        for (std::uint32_t c = 0; c < channels; ++c) {
            const float s = c == 0 ? audio.l[i] : audio.r[i];
            // Triangular dither of one step keeps quiet tails smooth instead of grainy.
            const double d = (rng.uniform() - rng.uniform());
            // A full-scale 1.0 maps to 32767 plus dither, and the clamp keeps it inside the 16-bit
            // range; the low 16 bits of the two's-complement value are stored.
            const double v = std::clamp(std::round(s * 32767.0 + d), -32768.0, 32767.0);
            u16(static_cast<std::uint32_t>(static_cast<std::int32_t>(v)) & 0xffff);
        }
    return out;
}

namespace {

struct Memory {
    const Bytes* bytes;
    std::size_t pos = 0;
};

// Copies at most size * nmemb bytes, fewer near the end, and returns whole elements read;
// returning zero at the end of the bytes is how libvorbisfile learns it has reached the end of the
// file.
std::size_t mem_read(void* ptr, std::size_t size, std::size_t nmemb, void* source)
{
    auto* m = static_cast<Memory*>(source);
    const std::size_t want = size * nmemb;
    const std::size_t n = std::min(want, m->bytes->size() - m->pos);
    std::memcpy(ptr, m->bytes->data() + m->pos, n);
    m->pos += n;
    return size ? n / size : 0;
}

int mem_seek(void* source, ogg_int64_t offset, int whence)
{
    auto* m = static_cast<Memory*>(source);
    ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(m->pos)
                                                                    : static_cast<ogg_int64_t>(m->bytes->size());
    const ogg_int64_t to = base + offset;
    if (to < 0 || to > static_cast<ogg_int64_t>(m->bytes->size())) return -1;
    m->pos = static_cast<std::size_t>(to);
    return 0;
}

long mem_tell(void* source) { return static_cast<long>(static_cast<Memory*>(source)->pos); }

}  // namespace

Decoded decode_ogg(const Bytes& bytes)
{
    Memory mem{&bytes, 0};
    OggVorbis_File vf;
    // There is no close callback because the bytes belong to the caller.
    const ov_callbacks cb{mem_read, mem_seek, nullptr, mem_tell};
    if (ov_open_callbacks(&mem, &vf, nullptr, 0, cb) != 0) throw std::runtime_error("not an Ogg Vorbis stream");
    // Once the open has succeeded, ov_clear runs on every way out, including the throws below.
    struct Closer {
        OggVorbis_File* f;
        ~Closer() { ov_clear(f); }
    } closer{&vf};
    const vorbis_info* info = ov_info(&vf, -1);
    Decoded d;
    d.channels = info->channels;
    d.rate = static_cast<int>(info->rate);
    if (d.channels < 1 || d.channels > 2) throw std::runtime_error("unexpected channel count");
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        // Returns frames per channel, 0 at the end and a negative value on error; pcm points into
        // the decoder's own buffers, so the samples are copied straight away.
        const long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n == 0) break;
        if (n < 0) throw std::runtime_error("damaged Ogg Vorbis stream");
        d.audio.l.insert(d.audio.l.end(), pcm[0], pcm[0] + n);
        if (d.channels == 2) d.audio.r.insert(d.audio.r.end(), pcm[1], pcm[1] + n);
    }
    return d;
}

Decoded decode_wav(const Bytes& b)
{
    // Little-endian readers with no bounds checks of their own; the loop's length checks keep
    // their indexes inside b.
    auto u16 = [&](std::size_t i) { return static_cast<std::uint32_t>(b[i] | b[i + 1] << 8); };
    auto u32 = [&](std::size_t i) { return u16(i) | u16(i + 2) << 16; };
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        throw std::runtime_error("not a RIFF WAVE file");
    Decoded d;
    int bits = 0;
    // Each chunk is a 4-byte id, a 4-byte length and a body. Because bits starts at 0, a data
    // chunk met before any fmt chunk fails the format check.
    for (std::size_t pos = 12; pos + 8 <= b.size();) {
        const std::uint32_t len = u32(pos + 4);
        const std::size_t body = pos + 8;
        if (body + len > b.size()) throw std::runtime_error("WAV chunk runs past the end");
        if (std::memcmp(b.data() + pos, "fmt ", 4) == 0 && len >= 16) {
            if (u16(body) != 1) throw std::runtime_error("WAV is not PCM");
            d.channels = static_cast<int>(u16(body + 2));
            d.rate = static_cast<int>(u32(body + 4));
            bits = static_cast<int>(u16(body + 14));
        } else if (std::memcmp(b.data() + pos, "data", 4) == 0) {
            if (bits != 16 || d.channels < 1 || d.channels > 2) throw std::runtime_error("WAV is not 16-bit mono or stereo");
            // Trailing bytes that do not fill a whole frame are ignored; dividing by 32768 maps
            // -32768 to exactly -1.0.
            const std::size_t frames = len / (2u * static_cast<unsigned>(d.channels));
            for (std::size_t f = 0; f < frames; ++f)
                for (int c = 0; c < d.channels; ++c) {
                    const auto v = static_cast<std::int16_t>(u16(body + (f * static_cast<std::size_t>(d.channels) + static_cast<std::size_t>(c)) * 2));
                    (c == 0 ? d.audio.l : d.audio.r).push_back(static_cast<float>(v) / 32768.0f);
                }
            return d;
        }
        // Chunk bodies are padded to an even length, so an odd length skips one extra byte.
        pos = body + len + (len & 1);
    }
    throw std::runtime_error("WAV has no data chunk");
}

Decoded decode_file(const std::vector<unsigned char>& bytes, bool wav)
{
    return wav ? decode_wav(bytes) : decode_ogg(bytes);
}

}  // namespace synth
