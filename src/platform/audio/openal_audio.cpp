// Implements: the audio kind on OpenAL Soft: buffers read once, off the frame loop, from the second
// frame on, in the order the game asks for them; one AL source per audio source (clip, pitch, loop,
// play, stop, state), delayed starts due in game time, a start that waits for its samples, 10 ms periods.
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

#include "platform/audio/headless_audio.h"
#include "platform/audio/openal_clip_loader.h"
#include "platform/system/log.h"

namespace qs {
namespace {

constexpr ALCint output_rate = 44100;  // the rate the game's clips are made at: no resampling
constexpr ALCint mixing_updates = 100;  // per second, for OpenAL versions that take it as an attribute

// A clip's handle on the record of its file: the samples are the loader's, read once for every
// clip of that file.
class LoadedClip : public AudioClip {
public:
    LoadedClip(std::string name, float length, OpenAlClipLoader::Record& record)
        : AudioClip(std::move(name), length), record_(record) {}
    OpenAlClipLoader::Record& record() const { return record_; }

private:
    OpenAlClipLoader::Record& record_;
};

}  // namespace

struct OpenAlAudio::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    double now = 0;
    long frames = 0;
    std::vector<Source*> sources;  // for their delayed starts and their waits for samples
    std::unique_ptr<OpenAlClipLoader> loader = std::make_unique<OpenAlClipLoader>();
    // Plays that met a clip whose samples were not read yet: how many, the longest wait (game
    // seconds) of those that sounded, and how many came too late to sound at all.
    long waited = 0, dropped = 0;
    double longest_wait = 0;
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
        stop();
        clip_ = clip;
        if (OpenAlClipLoader::Record* record = record_of(clip_)) device_.loader->ask(*record);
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
        start();
    }
    void play_delayed(double seconds) override {
        if (seconds <= 0) return play();
        stop();
        due_ = device_.now + seconds;
    }
    void stop() override {
        due_ = -1;
        waiting_since_ = -1;
        alSourceStop(id_);
    }
    bool is_playing() const override {
        if (due_ >= 0 || waiting_since_ >= 0) return true;
        ALint state = AL_STOPPED;
        alGetSourcei(id_, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

    // Once a frame: a delayed start that is due, or a wait for samples that has ended.
    void update(double now) {
        if (due_ >= 0 && now >= due_) play();
        if (waiting_since_ < 0) return;
        OpenAlClipLoader::Record& record = *record_of(clip_);
        const double waited = now - waiting_since_;
        if (record.ready() && (loop_ || waited * pitch_ < clip_->length())) {
            ++device_.waited;
            device_.longest_wait = std::max(device_.longest_wait, waited);
            waiting_since_ = -1;
            sound(record);
        } else if (record.failed() || (!loop_ && waited * pitch_ >= clip_->length())) {
            if (!record.failed()) ++device_.dropped;
            tell_failure(record);
            waiting_since_ = -1;
        }
    }

private:
    static OpenAlClipLoader::Record* record_of(AudioClip* clip) {
        auto* loaded = dynamic_cast<LoadedClip*>(clip);
        return loaded ? &loaded->record() : nullptr;
    }

    // Sounds at once when the samples are there; else waits for them, counting as playing, and
    // sounds from the start when they come, unless by then the clip would have ended.
    void start() {
        OpenAlClipLoader::Record* record = record_of(clip_);
        if (!record) return;
        if (record->ready()) return sound(*record);
        alSourceStop(id_);
        tell_failure(*record);
        if (record->failed()) return;
        device_.loader->ask(*record);
        waiting_since_ = device_.now;
    }

    void sound(const OpenAlClipLoader::Record& record) {
        if (bound_ != record.buffer) {
            alSourceStop(id_);
            alSourcei(id_, AL_BUFFER, ALint(record.buffer));
            bound_ = record.buffer;
        }
        alSourcePlay(id_);  // restarts a source that is playing
    }

    static void tell_failure(OpenAlClipLoader::Record& record) {
        if (!record.failed() || record.told) return;
        record.told = true;
        log_error("sound " + record.origin.file + " not played: " + record.error);
    }

    Device& device_;
    ALuint id_ = 0;
    ALuint bound_ = 0;
    AudioClip* clip_ = nullptr;
    float pitch_ = 1;
    bool loop_ = false;
    double due_ = -1;            // game time of a delayed start; negative when none is waiting
    double waiting_since_ = -1;  // game time a start began to wait for samples; negative when none
};

// No effect sends either: the game uses none, and OpenAL Soft keeps their state for each of its voices.
std::string_view OpenAlAudio::buffering_config() { return "[general]\nperiod_size = 441\nperiods = 2\nsends = 0\n"; }

// OpenAL Soft reads its configuration when the first device opens; a file of our own is the one
// way to shorten the buffer on versions that ignore the refresh attribute. The browser's OpenAL
// reads no file: its buffering is the audio context's.
void OpenAlAudio::ask_for_short_buffering() {
#ifdef __EMSCRIPTEN__
    return;
#endif
    if (std::getenv("ALSOFT_CONF")) return;
    std::error_code failed;
    auto path = std::filesystem::temp_directory_path(failed) / "quakestone-alsoft.conf";
    if (failed) return;
    std::ofstream(path) << OpenAlAudio::buffering_config();
    setenv("ALSOFT_CONF", path.c_str(), 0);
}

std::unique_ptr<Audio> OpenAlAudio::open(std::string asset_dir, WavLookup lookup) {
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
        return std::make_unique<HeadlessAudio>(std::move(asset_dir), lookup);
    }
    return std::unique_ptr<Audio>(new OpenAlAudio(std::move(asset_dir), lookup, std::move(device)));
}

OpenAlAudio::OpenAlAudio(std::string asset_dir, WavLookup lookup, std::unique_ptr<Device> device)
    : Audio(std::move(asset_dir), lookup), device_(std::move(device)) {}

OpenAlAudio::~OpenAlAudio() {
    if (device_->waited || device_->dropped)
        log_info("sounds: " + std::to_string(device_->waited) + " plays waited for their samples (the longest " +
                 std::to_string(int(device_->longest_wait * 1000)) + " ms), " + std::to_string(device_->dropped) +
                 " came too late to sound");
    device_->loader.reset();  // its buffers go while the context lives
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(device_->context);
    alcCloseDevice(device_->device);
}

std::unique_ptr<AudioSource> OpenAlAudio::create_source() { return std::make_unique<Source>(*device_); }

std::unique_ptr<AudioClip> OpenAlAudio::make_clip(std::string name, ClipOrigin origin) {
    return std::make_unique<LoadedClip>(std::move(name), origin.length(), device_->loader->record(origin));
}

void OpenAlAudio::load_soon(AudioClip& clip) {
    if (auto* loaded = dynamic_cast<LoadedClip*>(&clip)) device_->loader->ask(loaded->record());
}

bool OpenAlAudio::is_here(const AudioClip& clip) const {
    auto* loaded = dynamic_cast<const LoadedClip*>(&clip);
    return !loaded || loaded->record().here();
}

// Samples are read from the second frame on: the first is drawn without waiting for any.
void OpenAlAudio::advance(double now) {
    device_->now = now;
    if (++device_->frames == 2) device_->loader->start();
    for (Source* source : device_->sources) source->update(now);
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
