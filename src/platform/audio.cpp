// Sound loading and playback.
//
// Short sounds are decoded once into a single OpenAL buffer that every channel playing them
// shares. Long Ogg files (music) keep only their compressed bytes; each channel that plays one
// runs its own decoder over those bytes and keeps a small queue of buffers topped up from
// UpdateAudio(), wrapping the decoder to the start for looping music so the loop has no gap.
//
// A channel is our own id; OpenAL sources are a pool lent to channels while they sound and
// taken back when the sound ends or the channel is stopped. A channel without a source (no
// device, headless runs, or a pool exhausted by looping / paused channels) is timed against
// the clock instead, so the game sees the same channel states in every case, just silently.
//
// Nothing here ever raises: audio trouble makes the game quiet, never stop.
//
// Stereo sounds are not panned: OpenAL plays multi-channel buffers straight to the speakers and
// ignores the source position, so SetChannelPan only moves mono sounds.

#include <AL/al.h>
#include <AL/alc.h>
#define OV_EXCLUDE_STATIC_CALLBACKS  // we only read from memory; keeps unused statics out
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "audio_internal.h"
#include "platform.h"

namespace {

// Ogg files that decode to more than this are streamed instead of decoded whole.
constexpr double kStreamAboveMs = 10000.0;
// Streaming queue: this many buffers of this many seconds each, per streaming channel.
constexpr int kStreamBuffers = 4;
constexpr double kStreamChunkSeconds = 0.25;
// Most OpenAL sources we ever create; beyond that a non-looping sound is cut short.
constexpr size_t kMaxSources = 64;
// Files larger than this are not sounds the game ships; refuse them instead of reading them.
constexpr uintmax_t kMaxFileBytes = 256u << 20;
// Ended fire-and-forget channels are forgotten once there are more records than this.
constexpr size_t kTrimChannelsAbove = 1024;
constexpr size_t kTrimChannelsTo = 512;
constexpr int kOvBigEndian = std::endian::native == std::endian::big ? 1 : 0;

enum class Mode { Off, Headless, Silent, Device };

using Bytes = std::vector<unsigned char>;

}  // namespace

struct SoundData {
    std::string path;  // as given to LoadSound: the headless log shows it
    bool loop = false;
    int channels = 0;
    int rate = 0;
    int64_t frames = 0;
    bool streamed = false;
    ALuint buffer = 0;                        // short sounds with a device
    std::shared_ptr<const Bytes> ogg;         // streamed sounds with a device
    SoundData();
    ~SoundData();
    SoundData(const SoundData&) = delete;
    SoundData& operator=(const SoundData&) = delete;
    double length_ms() const { return rate > 0 ? double(frames) * 1000.0 / rate : 0.0; }
};

namespace {

// Reads the compressed bytes of a streamed sound; each streaming channel has its own.
struct MemSource {
    const unsigned char* data = nullptr;
    size_t size = 0;
    size_t pos = 0;
};

size_t mem_read(void* out, size_t size, size_t count, void* src) {
    auto* m = static_cast<MemSource*>(src);
    if (size == 0 || count == 0) return 0;
    size_t want = size * count;
    if (want / size != count) want = SIZE_MAX;  // overflow: read what there is
    size_t n = std::min(want, m->size - m->pos);
    n -= n % size;
    std::memcpy(out, m->data + m->pos, n);
    m->pos += n;
    return n / size;
}

int mem_seek(void* src, ogg_int64_t off, int whence) {
    auto* m = static_cast<MemSource*>(src);
    ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? ogg_int64_t(m->pos)
                       : whence == SEEK_END ? ogg_int64_t(m->size) : -1;
    if (base < 0) return -1;
    ogg_int64_t p = base + off;
    if (p < 0 || p > ogg_int64_t(m->size)) return -1;
    m->pos = size_t(p);
    return 0;
}

long mem_tell(void* src) { return long(static_cast<MemSource*>(src)->pos); }

const ov_callbacks kMemCallbacks = {mem_read, mem_seek, nullptr, mem_tell};

// An open vorbisfile decoder over bytes in memory.
struct OggReader {
    MemSource src;
    OggVorbis_File vf{};
    bool open = false;
    std::shared_ptr<const Bytes> keep;  // holds the bytes while a channel streams them

    OggReader() = default;
    OggReader(const OggReader&) = delete;
    OggReader& operator=(const OggReader&) = delete;
    ~OggReader() {
        if (open) ov_clear(&vf);
    }
    bool open_bytes(const unsigned char* data, size_t size) {
        src = MemSource{data, size, 0};
        // On failure vorbisfile cleans the struct up itself.
        open = ov_open_callbacks(&src, &vf, nullptr, 0, kMemCallbacks) == 0;
        return open;
    }
};

// Per-channel decoding state of a streamed sound.
struct Decoder {
    OggReader ogg;
    bool eof = false;             // nothing more will be decoded (non-looping end, or damage)
    size_t bytes_since_wrap = 0;  // guards against wrapping forever over a stream with no audio
    int wraps = 0;
};

struct Voice {
    ALuint src = 0;
    ALuint bufs[kStreamBuffers] = {};  // created the first time this source streams
    int owner = 0;                     // channel id, 0 = free
};

enum class ChState { Idle, Paused, Playing, Ended };

struct Channel {
    int id = 0;
    bool persistent = false;  // allocated or reused by the game: never forgotten
    ChState state = ChState::Idle;
    Sound sound;
    bool loop = false;
    bool started = false;  // has been started since it was loaded (cued ones start on resume)
    float volume = 1.0f, pan = 0.0f, rate = 1.0f;
    uint64_t serial = 0;   // start order, to find the oldest sound when stealing a source
    int voice = -1;        // index into the source pool; -1 = timed against the clock
    double sim_base = 0;   // elapsed ms up to sim_mark
    int sim_mark = 0;      // clock when the channel last started running
    std::unique_ptr<Decoder> dec;
};

struct State {
    Mode mode = Mode::Off;
    ALCdevice* dev = nullptr;
    ALCcontext* ctx = nullptr;
    std::function<int()> clock;
    bool force_no_device = false;
    std::vector<Voice> voices;
    std::map<int, Channel> channels;
    int next_id = 1;
    uint64_t serial = 0;
    std::vector<std::string> log;
    std::unordered_set<SoundData*> sounds;
    int al_errors = 0;
    size_t trim_above = kTrimChannelsAbove;
    std::vector<char> scratch;
};

// Never destroyed: Sound handles held in the game's globals are released after static
// destructors have started, and their destructor still looks here.
State& S() {
    static State* s = new State;
    return *s;
}

bool device() { return S().mode == Mode::Device; }

int now_ms() {
    State& s = S();
    return s.clock ? s.clock() : MilliSecs();
}

// Reads and clears the OpenAL error flag. Errors are counted, the first one is reported, and
// the caller carries on.
bool al_ok() {
    ALenum e = alGetError();
    if (e == AL_NO_ERROR) return true;
    if (S().al_errors++ == 0) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "0x%04X", unsigned(e));
        Print(std::string("audio: OpenAL error ") + hex + " (later ones are not shown)");
    }
    return false;
}

float clamp_or(float v, float lo, float hi, float if_nan) {
    if (std::isnan(v)) return if_nan;
    return std::clamp(v, lo, hi);
}

// ---- Files ------------------------------------------------------------------------------------

bool read_whole_file(const std::string& real, Bytes& out) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(real, ec) || ec) return false;
    uintmax_t size = std::filesystem::file_size(real, ec);
    if (ec || size == 0 || size > kMaxFileBytes) return false;
    std::FILE* f = std::fopen(real.c_str(), "rb");
    if (!f) return false;
    out.resize(size_t(size));
    size_t got = std::fread(out.data(), 1, out.size(), f);
    std::fclose(f);
    out.resize(got);
    return got > 0;
}

uint32_t le32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t le16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }

struct WavInfo {
    int channels = 0, rate = 0, bits = 0;
    size_t data_off = 0;
    size_t data_len = 0;  // whole frames only
};

// RIFF/WAVE reader for 8- and 16-bit PCM, mono or stereo. Every length in the file is checked
// against the bytes actually present; a data chunk cut short keeps the frames that are there.
bool parse_wav(const Bytes& b, WavInfo& w) {
    const unsigned char* p = b.data();
    const size_t n = b.size();
    if (n < 12 || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0) return false;
    bool have_fmt = false, have_data = false;
    int tag = 0;
    size_t pos = 12;
    while (n - pos >= 8) {
        const unsigned char* id = p + pos;
        const size_t size = le32(p + pos + 4);
        pos += 8;
        const size_t avail = n - pos;
        if (std::memcmp(id, "fmt ", 4) == 0 && !have_fmt) {
            if (size < 16 || size > avail) return false;
            const unsigned char* f = p + pos;
            tag = le16(f);
            w.channels = le16(f + 2);
            w.rate = int(std::min<uint32_t>(le32(f + 4), 0x7fffffff));
            w.bits = le16(f + 14);
            if (tag == 0xFFFE) {  // WAVE_FORMAT_EXTENSIBLE: the real format is in the sub-format
                if (size < 40) return false;
                tag = le16(f + 24);
            }
            have_fmt = true;
        } else if (std::memcmp(id, "data", 4) == 0 && !have_data) {
            w.data_off = pos;
            w.data_len = std::min(size, avail);
            have_data = true;
        }
        const size_t padded = size + (size & 1);
        if (padded > avail) break;  // the file ends inside this chunk
        pos += padded;
    }
    if (!have_fmt || !have_data || tag != 1) return false;
    if (w.channels < 1 || w.channels > 2 || (w.bits != 8 && w.bits != 16)) return false;
    if (w.rate < 1000 || w.rate > 384000) return false;
    const size_t frame = size_t(w.channels) * size_t(w.bits / 8);
    w.data_len -= w.data_len % frame;
    return w.data_len > 0;
}

// Opens an Ogg Vorbis stream and checks it is something we can play: one or two channels, the
// same format in every chained link, a known length, and audio that actually decodes.
bool probe_ogg(OggReader& r, int& channels, int& rate, int64_t& frames) {
    const int links = int(ov_streams(&r.vf));
    vorbis_info* first = ov_info(&r.vf, 0);
    if (!first || links < 1) return false;
    channels = first->channels;
    rate = int(first->rate);
    if (channels < 1 || channels > 2 || rate < 1000 || rate > 384000) return false;
    for (int i = 1; i < links; ++i) {
        vorbis_info* vi = ov_info(&r.vf, i);
        if (!vi || vi->channels != channels || vi->rate != first->rate) return false;
    }
    frames = ov_pcm_total(&r.vf, -1);
    return frames > 0;
}

// Decodes up to cap bytes of 16-bit PCM. Holes in the data are skipped; an end or damage we
// cannot get past ends the decode (or, when looping, wraps back to the start).
size_t decode_pcm(OggReader& r, char* out, size_t cap, bool loop, Decoder* d, bool& eof) {
    size_t got = 0;
    int stalls = 0;
    while (got < cap && !eof) {
        int link = 0;
        const int ask = int(std::min<size_t>(cap - got, 1 << 16));
        const long n = ov_read(&r.vf, out + got, ask, kOvBigEndian, 2, 1, &link);
        if (n > 0) {
            got += size_t(n);
            if (d) d->bytes_since_wrap += size_t(n);
            stalls = 0;
            continue;
        }
        if (n == OV_HOLE && ++stalls < 64) continue;
        if (loop && d && d->bytes_since_wrap > 0 && ov_pcm_seek(&r.vf, 0) == 0) {
            d->bytes_since_wrap = 0;
            ++d->wraps;
            continue;
        }
        eof = true;
    }
    return got;
}

ALenum al_format(int channels, int bits) {
    if (bits == 8) return channels == 2 ? AL_FORMAT_STEREO8 : AL_FORMAT_MONO8;
    return channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
}

// Puts PCM into a new OpenAL buffer; a failure leaves the sound silent (buffer 0) but loaded.
void upload(SoundData& sd, const void* pcm, size_t bytes, int bits) {
    ALuint buf = 0;
    alGenBuffers(1, &buf);
    if (!al_ok()) return;
    alBufferData(buf, al_format(sd.channels, bits), pcm, ALsizei(bytes), sd.rate);
    if (!al_ok()) {
        alDeleteBuffers(1, &buf);
        al_ok();
        return;
    }
    sd.buffer = buf;
}

bool load_wav(const Bytes& bytes, SoundData& sd) {
    WavInfo w;
    if (!parse_wav(bytes, w)) return false;
    sd.channels = w.channels;
    sd.rate = w.rate;
    const size_t frame = size_t(w.channels) * size_t(w.bits / 8);
    sd.frames = int64_t(w.data_len / frame);
    if (!device()) return true;
    const unsigned char* pcm = bytes.data() + w.data_off;
    if (w.bits == 16 && std::endian::native == std::endian::big) {
        std::vector<unsigned char> swapped(pcm, pcm + w.data_len);
        for (size_t i = 0; i + 1 < swapped.size(); i += 2) std::swap(swapped[i], swapped[i + 1]);
        upload(sd, swapped.data(), swapped.size(), 16);
    } else {
        upload(sd, pcm, w.data_len, w.bits);
    }
    return true;
}

bool load_ogg(Bytes&& bytes, SoundData& sd) {
    OggReader r;
    if (!r.open_bytes(bytes.data(), bytes.size())) return false;
    if (!probe_ogg(r, sd.channels, sd.rate, sd.frames)) return false;
    sd.streamed = sd.length_ms() > kStreamAboveMs;

    if (!device() || sd.streamed) {
        // Decode a little to be sure the audio itself is readable, not just the headers.
        char probe[4096];
        bool eof = false;
        if (decode_pcm(r, probe, sizeof probe, false, nullptr, eof) == 0) return false;
        if (device()) sd.ogg = std::make_shared<const Bytes>(std::move(bytes));
        return true;
    }

    std::vector<char> pcm;
    pcm.reserve(size_t(sd.frames) * size_t(sd.channels) * 2);
    char chunk[1 << 16];
    bool eof = false;
    while (!eof) {
        const size_t n = decode_pcm(r, chunk, sizeof chunk, false, nullptr, eof);
        pcm.insert(pcm.end(), chunk, chunk + n);
    }
    const size_t frame = size_t(sd.channels) * 2;
    pcm.resize(pcm.size() - pcm.size() % frame);
    if (pcm.empty()) return false;
    sd.frames = int64_t(pcm.size() / frame);  // what will actually sound
    upload(sd, pcm.data(), pcm.size(), 16);
    return true;
}

// ---- Channels ---------------------------------------------------------------------------------

Channel* find(int c) {
    if (c <= 0) return nullptr;
    auto it = S().channels.find(c);
    return it == S().channels.end() ? nullptr : &it->second;
}

double sim_elapsed(const Channel& ch, int now) {
    if (ch.state != ChState::Playing) return ch.sim_base;
    const int64_t dt = int64_t(now) - int64_t(ch.sim_mark);
    return ch.sim_base + double(std::max<int64_t>(dt, 0)) * ch.rate;
}

void apply_params(const Channel& ch) {
    if (ch.voice < 0) return;
    const ALuint src = S().voices[size_t(ch.voice)].src;
    alSourcef(src, AL_GAIN, ch.volume);
    alSourcef(src, AL_PITCH, ch.rate);
    alSource3f(src, AL_POSITION, ch.pan, 0.0f, -std::sqrt(std::max(0.0f, 1.0f - ch.pan * ch.pan)));
    al_ok();
}

// Hands the channel's source back to the pool. The sound's buffer is detached first so that the
// sound can be freed afterwards.
void release_voice(Channel& ch) {
    if (ch.voice >= 0) {
        Voice& v = S().voices[size_t(ch.voice)];
        alSourceStop(v.src);
        alSourcei(v.src, AL_BUFFER, 0);
        al_ok();
        v.owner = 0;
        ch.voice = -1;
    }
    ch.dec.reset();
}

void clear_channel(Channel& ch, ChState to) {
    release_voice(ch);
    ch.state = to;
    ch.sound.reset();
}

// Brings the channel's state up to date: notices a sound that has ended.
void poll(Channel& ch) {
    if (ch.state != ChState::Playing) return;
    if (ch.voice >= 0) {
        ALint st = AL_STOPPED;
        alGetSourcei(S().voices[size_t(ch.voice)].src, AL_SOURCE_STATE, &st);
        al_ok();
        if (st == AL_PLAYING) return;
        // A stream that ran dry because the frame loop stalled is restarted by UpdateAudio.
        if (ch.dec && !ch.dec->eof) return;
        clear_channel(ch, ChState::Ended);
        return;
    }
    if (!ch.loop && ch.sound && sim_elapsed(ch, now_ms()) >= ch.sound->length_ms())
        clear_channel(ch, ChState::Ended);
}

// Decodes the next chunk of a streamed sound into buffer b and queues it on the source.
bool queue_chunk(Channel& ch, ALuint b) {
    State& s = S();
    Decoder& d = *ch.dec;
    const SoundData& sd = *ch.sound;
    const size_t frame = size_t(sd.channels) * 2;
    const size_t cap = std::max<size_t>(1, size_t(sd.rate * kStreamChunkSeconds)) * frame;
    s.scratch.resize(cap);
    const size_t n = decode_pcm(d.ogg, s.scratch.data(), cap, ch.loop, &d, d.eof);
    if (n == 0) return false;
    alBufferData(b, al_format(sd.channels, 16), s.scratch.data(), ALsizei(n), sd.rate);
    if (!al_ok()) return false;
    alSourceQueueBuffers(s.voices[size_t(ch.voice)].src, 1, &b);
    return al_ok();
}

// Refills the buffers the source has finished with, and restarts a source that ran dry.
void service_stream(Channel& ch) {
    if (ch.voice < 0 || !ch.dec) return;
    const ALuint src = S().voices[size_t(ch.voice)].src;
    ALint processed = 0;
    alGetSourcei(src, AL_BUFFERS_PROCESSED, &processed);
    al_ok();
    while (processed-- > 0) {
        ALuint b = 0;
        alSourceUnqueueBuffers(src, 1, &b);
        if (!al_ok()) break;
        if (!ch.dec->eof) queue_chunk(ch, b);
    }
    if (ch.state != ChState::Playing) return;
    ALint st = AL_STOPPED, queued = 0;
    alGetSourcei(src, AL_SOURCE_STATE, &st);
    alGetSourcei(src, AL_BUFFERS_QUEUED, &queued);
    al_ok();
    if (st == AL_PLAYING) return;
    if (queued > 0) {
        alSourcePlay(src);
        al_ok();
    } else {
        clear_channel(ch, ChState::Ended);
    }
}

// A source for a channel about to sound: a free one, one whose sound has ended, a new one while
// the pool is below its cap, or else the one playing the oldest non-looping sound. -1 if every
// source is held by a looping, cued or paused channel.
int acquire_voice() {
    State& s = S();
    if (!device()) return -1;
    auto free_slot = [&]() -> int {
        for (size_t i = 0; i < s.voices.size(); ++i)
            if (s.voices[i].owner == 0) return int(i);
        return -1;
    };
    int i = free_slot();
    if (i >= 0) return i;
    for (Voice& v : s.voices)
        if (Channel* ch = find(v.owner)) poll(*ch);
    if ((i = free_slot()) >= 0) return i;
    if (s.voices.size() < kMaxSources) {
        Voice v;
        alGenSources(1, &v.src);
        if (al_ok()) {
            s.voices.push_back(v);
            return int(s.voices.size() - 1);
        }
    }
    Channel* oldest = nullptr;
    for (Voice& v : s.voices) {
        Channel* ch = find(v.owner);
        if (ch && ch->state == ChState::Playing && !ch->loop && (!oldest || ch->serial < oldest->serial))
            oldest = ch;
    }
    if (!oldest) return -1;
    i = oldest->voice;
    clear_channel(*oldest, ChState::Ended);
    return i;
}

// Gives the channel a source with its sound attached (or queued, for a stream). Leaves the
// channel timed against the clock when that cannot be done.
void attach_voice(Channel& ch) {
    const SoundData& sd = *ch.sound;
    if (!(sd.streamed ? bool(sd.ogg) : sd.buffer != 0)) return;
    const int vi = acquire_voice();
    if (vi < 0) return;
    State& s = S();
    Voice& v = s.voices[size_t(vi)];
    v.owner = ch.id;
    ch.voice = vi;
    alSourcei(v.src, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(v.src, AL_ROLLOFF_FACTOR, 0.0f);
    alSourcei(v.src, AL_LOOPING, !sd.streamed && ch.loop ? AL_TRUE : AL_FALSE);
    al_ok();
    apply_params(ch);
    if (!sd.streamed) {
        alSourcei(v.src, AL_BUFFER, ALint(sd.buffer));
        if (!al_ok()) release_voice(ch);
        return;
    }
    if (v.bufs[0] == 0) {
        alGenBuffers(kStreamBuffers, v.bufs);
        if (!al_ok()) {
            std::fill(std::begin(v.bufs), std::end(v.bufs), 0u);
            release_voice(ch);
            return;
        }
    }
    ch.dec = std::make_unique<Decoder>();
    ch.dec->ogg.keep = sd.ogg;
    if (!ch.dec->ogg.open_bytes(sd.ogg->data(), sd.ogg->size())) {
        release_voice(ch);
        return;
    }
    int queued = 0;
    for (ALuint b : v.bufs)
        if (!ch.dec->eof && queue_chunk(ch, b)) ++queued;
    if (queued == 0) release_voice(ch);
}

void log_start(const Channel& ch) {
    if (S().mode == Mode::Headless)
        S().log.push_back("play " + ch.sound->path + " ch=" + std::to_string(ch.id));
}

void start_channel(Channel& ch, const Sound& snd, bool play) {
    clear_channel(ch, ChState::Idle);
    State& s = S();
    ch.sound = snd;
    ch.loop = snd->loop;
    ch.started = play;
    ch.serial = ++s.serial;
    ch.sim_base = 0;
    ch.sim_mark = now_ms();
    ch.state = play ? ChState::Playing : ChState::Paused;
    if (device()) attach_voice(ch);
    if (play) {
        if (ch.voice >= 0) {
            alSourcePlay(s.voices[size_t(ch.voice)].src);
            al_ok();
        }
        log_start(ch);
    }
}

// Forgets the oldest ended fire-and-forget channels once there are many records. Their ids
// still answer "not playing", and PlaySound on one of them starts it afresh.
void trim_channels() {
    State& s = S();
    if (s.channels.size() <= s.trim_above) return;
    for (auto it = s.channels.begin(); it != s.channels.end() && s.channels.size() > kTrimChannelsTo;) {
        Channel& ch = it->second;
        if (!ch.persistent) poll(ch);
        if (!ch.persistent && ch.voice < 0 && (ch.state == ChState::Ended || ch.state == ChState::Idle))
            it = s.channels.erase(it);
        else
            ++it;
    }
    s.trim_above = std::max(kTrimChannelsAbove, s.channels.size() + kTrimChannelsTo);
}

Channel& new_channel(bool persistent) {
    State& s = S();
    trim_channels();
    const int id = s.next_id++;
    Channel& ch = s.channels[id];
    ch.id = id;
    ch.persistent = persistent;
    return ch;
}

// The channel a PlaySound/CueSound call works on: the one given when it is ours (also one we
// forgot after it ended), else a new one.
Channel& channel_for(int c) {
    if (Channel* ch = find(c)) {
        ch->persistent = true;
        return *ch;
    }
    State& s = S();
    if (c > 0 && c < s.next_id) {
        Channel& ch = s.channels[c];
        ch.id = c;
        ch.persistent = true;
        return ch;
    }
    return new_channel(false);
}

int start(const Sound& snd, int c, bool play) {
    if (!snd) {
        // Nothing to play: the channel still stops what it had, as the game asked for a change.
        Channel* ch = find(c);
        if (!ch) return 0;
        clear_channel(*ch, ChState::Idle);
        return c;
    }
    Channel& ch = channel_for(c);
    start_channel(ch, snd, play);
    return ch.id;
}

void close_device() {
    State& s = S();
    if (s.ctx) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(s.ctx);
    }
    if (s.dev) alcCloseDevice(s.dev);
    s.ctx = nullptr;
    s.dev = nullptr;
}

void go_silent(const std::string& reason) {
    close_device();
    S().mode = Mode::Silent;
    Print("audio: no device (" + reason + ")");
}

}  // namespace

SoundData::SoundData() { S().sounds.insert(this); }

SoundData::~SoundData() {
    State& s = S();
    s.sounds.erase(this);
    if (buffer != 0 && s.mode == Mode::Device) {
        alDeleteBuffers(1, &buffer);
        al_ok();
    }
}

// ---- Platform entry points ----------------------------------------------------------------------

void audio_init(bool headless) {
    State& s = S();
    if (s.mode != Mode::Off) audio_shutdown();
    s.log.clear();
    s.al_errors = 0;
    if (headless) {
        s.mode = Mode::Headless;
        return;
    }
    if (s.force_no_device) {
        go_silent("turned off for a test");
        return;
    }
    s.dev = alcOpenDevice(nullptr);
    if (!s.dev) {
        go_silent("no OpenAL output device could be opened");
        return;
    }
    s.ctx = alcCreateContext(s.dev, nullptr);
    if (!s.ctx) {
        const ALCenum e = alcGetError(s.dev);
        go_silent("OpenAL context failed, error " + std::to_string(int(e)));
        return;
    }
    if (!alcMakeContextCurrent(s.ctx)) {
        go_silent("OpenAL context could not be made current");
        return;
    }
    alGetError();
    // Pan is done by placing sources on a unit circle; distance must not change loudness.
    alDistanceModel(AL_NONE);
    alListenerf(AL_GAIN, 1.0f);
    s.mode = Mode::Device;
    al_ok();
}

void audio_shutdown() {
    State& s = S();
    for (auto& [id, ch] : s.channels) clear_channel(ch, ChState::Idle);
    s.channels.clear();
    if (s.mode == Mode::Device) {
        for (Voice& v : s.voices) {
            alDeleteSources(1, &v.src);
            if (v.bufs[0] != 0) alDeleteBuffers(kStreamBuffers, v.bufs);
        }
        for (SoundData* sd : s.sounds) {
            if (sd->buffer != 0) alDeleteBuffers(1, &sd->buffer);
            sd->buffer = 0;  // a sound kept past shutdown plays silently if audio restarts
        }
        al_ok();
    }
    s.voices.clear();
    close_device();
    s.mode = Mode::Off;
    s.trim_above = kTrimChannelsAbove;
}

void audio_set_clock_for_tests(std::function<int()> clock) { S().clock = std::move(clock); }
void audio_force_no_device_for_tests(bool on) { S().force_no_device = on; }
bool audio_device_open() { return device(); }
bool audio_sound_streamed(const Sound& s) { return s && s->streamed; }
int audio_source_count() { return int(S().voices.size()); }
bool audio_channel_on_device(int c) {
    Channel* ch = find(c);
    return ch && ch->voice >= 0;
}
int audio_error_count() { return S().al_errors; }
int audio_channel_records() { return int(S().channels.size()); }
int audio_stream_wraps(int c) {
    Channel* ch = find(c);
    return ch && ch->dec ? ch->dec->wraps : 0;
}

// ---- Game API ---------------------------------------------------------------------------------

Sound LoadSound(const std::string& path, int flags) try {
    Bytes bytes;
    if (!read_whole_file(ResolvePath(path), bytes)) return nullptr;
    auto sd = std::make_shared<SoundData>();
    sd->path = path;
    sd->loop = (flags & SOUND_LOOP) != 0;
    bool ok = false;
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0)
        ok = load_ogg(std::move(bytes), *sd);
    else if (bytes.size() >= 4 && std::memcmp(bytes.data(), "RIFF", 4) == 0)
        ok = load_wav(bytes, *sd);
    if (!ok) return nullptr;
    return sd;
} catch (const std::exception&) {
    return nullptr;  // out of memory or an unreadable path: the game treats it as missing
}

int SoundLengthMs(const Sound& s) { return s ? int(std::llround(s->length_ms())) : 0; }

int AllocChannel() { return new_channel(true).id; }

int PlaySound(const Sound& s, int channel) { return start(s, channel, true); }

int CueSound(const Sound& s, int channel) { return start(s, channel, false); }

void StopChannel(int c) {
    if (Channel* ch = find(c)) clear_channel(*ch, ChState::Idle);
}

void PauseChannel(int c) {
    Channel* ch = find(c);
    if (!ch) return;
    poll(*ch);
    if (ch->state != ChState::Playing) return;
    ch->sim_base = sim_elapsed(*ch, now_ms());
    ch->state = ChState::Paused;
    if (ch->voice >= 0) {
        alSourcePause(S().voices[size_t(ch->voice)].src);
        al_ok();
    }
}

void ResumeChannel(int c) {
    Channel* ch = find(c);
    if (!ch || ch->state != ChState::Paused) return;
    ch->sim_mark = now_ms();
    ch->state = ChState::Playing;
    if (ch->dec) {
        // Refills what the stream has used up and starts the source (a stream paused while it
        // had run dry still holds buffers it has played; those must not play again).
        service_stream(*ch);
    } else if (ch->voice >= 0) {
        alSourcePlay(S().voices[size_t(ch->voice)].src);
        al_ok();
    }
    if (!ch->started && ch->sound) {
        ch->started = true;
        log_start(*ch);
    }
}

int ChannelPlaying(int c) {
    Channel* ch = find(c);
    if (!ch) return 0;
    poll(*ch);
    return ch->state == ChState::Playing ? 1 : 0;
}

float ChannelVolume(int c) {
    const Channel* ch = find(c);
    return ch ? ch->volume : 0.0f;
}
float ChannelPan(int c) {
    const Channel* ch = find(c);
    return ch ? ch->pan : 0.0f;
}
float ChannelRate(int c) {
    const Channel* ch = find(c);
    return ch ? ch->rate : 0.0f;
}

void SetChannelVolume(int c, float v) {
    if (Channel* ch = find(c)) {
        ch->volume = clamp_or(v, 0.0f, 1.0f, 1.0f);
        apply_params(*ch);
    }
}

void SetChannelPan(int c, float p) {
    if (Channel* ch = find(c)) {
        ch->pan = clamp_or(p, -1.0f, 1.0f, 0.0f);
        apply_params(*ch);
    }
}

void SetChannelRate(int c, float r) {
    if (Channel* ch = find(c)) {
        // Timed channels: bank the time run so far at the old rate before switching.
        const int now = now_ms();
        ch->sim_base = sim_elapsed(*ch, now);
        ch->sim_mark = now;
        ch->rate = clamp_or(r, 0.1f, 4.0f, 1.0f);
        apply_params(*ch);
    }
}

void UpdateAudio() {
    State& s = S();
    for (auto& [id, ch] : s.channels) {
        if (ch.dec) service_stream(ch);
        poll(ch);
    }
    trim_channels();
}

const std::vector<std::string>& AudioLog() { return S().log; }

void ClearAudioLog() { S().log.clear(); }
