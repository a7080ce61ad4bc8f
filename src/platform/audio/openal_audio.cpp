// Implements: the audio kind on OpenAL Soft: buffers read once, at a clip's first use, one AL source
// per audio source (clip, pitch, loop, play, stop, state), delayed starts due in game time, 10 ms periods.
// Does not: stream, spatialise, or open a device where there is none (then it runs silent, headless).
#include "platform/audio/openal_audio.h"

#include <AL/al.h>
#include <AL/alc.h>
#if __has_include(<AL/alext.h>)  // OpenAL Soft's extensions; the browser's OpenAL has none
#include <AL/alext.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/audio/clip_file.h"
#include "platform/audio/headless_audio.h"
#include "platform/system/log.h"

namespace qs {
namespace {

constexpr ALCint output_rate = 44100;  // the rate the game's clips are made at: no resampling
constexpr ALCint mixing_updates = 100;  // per second, for OpenAL versions that take it as an attribute

// Its samples are read the first time a source takes it: most of the game's clips are never
// played in a session, and start-up reads none of them.
class BufferClip : public AudioClip {
public:
    BufferClip(std::string name, std::string file, float length) : AudioClip(std::move(name), length), file_(std::move(file)) {}
    ~BufferClip() override {
        if (buffer_) alDeleteBuffers(1, &buffer_);
    }

    // The buffer with the clip's samples; 0 (silence, logged once) when the file no longer reads.
    ALuint buffer() {
        if (read_) return buffer_;
        read_ = true;
        try {
            WavSamples wav = read_clip_file(file_);
            alGenBuffers(1, &buffer_);
            alBufferData(buffer_, AL_FORMAT_MONO16, wav.samples.data(), ALsizei(wav.samples.size() * 2), wav.sample_rate);
        } catch (const std::exception& error) {
            log_error("sound " + file_ + " not played: " + error.what());
        }
        return buffer_;
    }

private:
    std::string file_;
    ALuint buffer_ = 0;
    bool read_ = false;
};

// OpenAL Soft reads its configuration when the first device opens; a file of our own is the one
// way to shorten the buffer on versions that ignore the refresh attribute.
void ask_for_short_buffering() {
    if (std::getenv("ALSOFT_CONF")) return;
    std::error_code failed;
    auto path = std::filesystem::temp_directory_path(failed) / "quakestone-alsoft.conf";
    if (failed) return;
    std::ofstream(path) << OpenAlAudio::buffering_config();
    setenv("ALSOFT_CONF", path.c_str(), 0);
}

}  // namespace

struct OpenAlAudio::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    double now = 0;
    std::vector<Source*> sources;  // for their delayed starts
};

class OpenAlAudio::Source : public AudioSource {
public:
    explicit Source(Device& device) : device_(device) {
        alGenSources(1, &id_);
        // A flat game: every sound plays at the listener, unattenuated.
        alSourcei(id_, AL_SOURCE_RELATIVE, AL_TRUE);
        device_.sources.push_back(this);
    }
    ~Source() override {
        std::erase(device_.sources, this);
        alSourceStop(id_);
        alDeleteSources(1, &id_);
    }

    void set_clip(AudioClip* clip) override {
        if (clip == clip_) return;
        alSourceStop(id_);
        clip_ = clip;
        auto* buffer = dynamic_cast<BufferClip*>(clip);
        alSourcei(id_, AL_BUFFER, buffer ? ALint(buffer->buffer()) : 0);
    }
    AudioClip* clip() const override { return clip_; }
    void set_pitch(float pitch) override {
        pitch_ = pitch;
        alSourcef(id_, AL_PITCH, pitch);
    }
    float pitch() const override { return pitch_; }
    void set_loop(bool loop) override {
        loop_ = loop;
        alSourcei(id_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    }
    bool loop() const override { return loop_; }
    void play() override {
        due_ = -1;
        if (clip_) alSourcePlay(id_);  // restarts a source that is playing
    }
    void play_delayed(double seconds) override {
        if (seconds <= 0) return play();
        alSourceStop(id_);
        due_ = device_.now + seconds;
    }
    void stop() override {
        due_ = -1;
        alSourceStop(id_);
    }
    bool is_playing() const override {
        if (due_ >= 0) return true;
        ALint state = AL_STOPPED;
        alGetSourcei(id_, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

    void start_if_due(double now) {
        if (due_ >= 0 && now >= due_) play();
    }

private:
    Device& device_;
    ALuint id_ = 0;
    AudioClip* clip_ = nullptr;
    float pitch_ = 1;
    bool loop_ = false;
    double due_ = -1;  // game time of a delayed start; negative when none is waiting
};

// No effect sends either: the game uses none, and OpenAL Soft keeps their state for each of its voices.
std::string_view OpenAlAudio::buffering_config() { return "[general]\nperiod_size = 441\nperiods = 2\nsends = 0\n"; }

std::unique_ptr<Audio> OpenAlAudio::open(std::string asset_dir) {
    ask_for_short_buffering();
    auto device = std::make_unique<Device>();
    device->device = alcOpenDevice(nullptr);
    const ALCint attributes[] = {ALC_FREQUENCY, output_rate, ALC_REFRESH, mixing_updates, 0};
    const ALCint rate_only[] = {ALC_FREQUENCY, output_rate, 0};  // the browser's OpenAL refuses ALC_REFRESH
    if (device->device) device->context = alcCreateContext(device->device, attributes);
    if (device->device && !device->context) device->context = alcCreateContext(device->device, rate_only);
    if (!device->context || !alcMakeContextCurrent(device->context)) {
        if (device->context) alcDestroyContext(device->context);
        if (device->device) alcCloseDevice(device->device);
        log_warning("no audio device could be opened: the game runs silent");
        return std::make_unique<HeadlessAudio>(std::move(asset_dir));
    }
    return std::unique_ptr<Audio>(new OpenAlAudio(std::move(asset_dir), std::move(device)));
}

OpenAlAudio::OpenAlAudio(std::string asset_dir, std::unique_ptr<Device> device)
    : Audio(std::move(asset_dir)), device_(std::move(device)) {}

OpenAlAudio::~OpenAlAudio() {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(device_->context);
    alcCloseDevice(device_->device);
}

std::unique_ptr<AudioSource> OpenAlAudio::create_source() { return std::make_unique<Source>(*device_); }

std::unique_ptr<AudioClip> OpenAlAudio::make_clip(std::string name, std::string file, float length) {
    return std::make_unique<BufferClip>(std::move(name), std::move(file), length);
}

void OpenAlAudio::advance(double now) {
    device_->now = now;
    for (Source* source : device_->sources) source->start_if_due(now);
}

double OpenAlAudio::output_latency() const {
#ifdef ALC_DEVICE_LATENCY_SOFT
    if (!alcIsExtensionPresent(device_->device, "ALC_SOFT_device_clock")) return 0;
    auto get = reinterpret_cast<LPALCGETINTEGER64VSOFT>(alcGetProcAddress(device_->device, "alcGetInteger64vSOFT"));
    ALCint64SOFT latency = 0;
    if (get) get(device_->device, ALC_DEVICE_LATENCY_SOFT, 1, &latency);
    return double(latency) / 1e9;
#else
    return 0;
#endif
}

int OpenAlAudio::mixing_rate() const {
    ALCint refresh = 0;
    alcGetIntegerv(device_->device, ALC_REFRESH, 1, &refresh);
    return refresh;
}

}  // namespace qs
