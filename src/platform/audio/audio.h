// The audio kind: clips with a name and a length, from WAV files or packed Ogg Vorbis streams under
// the asset folder (the length read from the file's header or the packs' index at load; the samples,
// once, by a backend that plays them,
// off the frame loop, in the order the game asks for them), and sources that play one clip at a time
// with a pitch, a loop flag and a delayed start. Time is the scene's game clock, handed in by `advance` every frame: a delayed
// start is due in game seconds, never on the wall clock. Everything is called on the main thread.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/audio/sound_pack.h"
#include "platform/audio/wav_file.h"


namespace qs {

class AudioClip {
public:
    AudioClip(std::string name, float length) : name_(std::move(name)), length_(length) {}
    virtual ~AudioClip() = default;

    const std::string& name() const { return name_; }  // its path under the asset folder, without its extension
    float length() const { return length_; }           // seconds at pitch 1

private:
    std::string name_;
    float length_;
};

class AudioSource {
public:
    virtual ~AudioSource() = default;

    virtual void set_clip(AudioClip* clip) = 0;
    virtual AudioClip* clip() const = 0;
    virtual void set_pitch(float pitch) = 0;  // also changes a sound that is playing
    virtual float pitch() const = 0;
    virtual void set_loop(bool loop) = 0;
    virtual bool loop() const = 0;
    virtual void play() = 0;                        // from the start of the clip, now
    virtual void play_delayed(double seconds) = 0;  // from the start, `seconds` of game time from now
    virtual void stop() = 0;                        // also cancels a delayed start
    virtual bool is_playing() const = 0;            // true from the play call (delay included) to the end
};

// Where a clip's samples are: its own WAV file, or a stretch of a pack's stream (sound_pack.h).
struct ClipOrigin {
    std::string file;  // the WAV file or the pack's stream, its path under the asset folder
    std::string pack;  // a pack's stream: its path relative to the asset folder; empty for a WAV file
    int rate = 0;
    std::size_t first = 0;  // in a pack: the clip's first sample
    std::size_t count = 0;  // samples

    float length() const { return float(double(count) / rate); }
};

// How the audio finds a clip's own WAV file: looked for at each load, so that one written after the
// audio was made is taken (a folder someone works in), or in its folder's listing, taken once (a
// bundle that never changes, as the web build's, whose file system is slow at each look-up).
enum class WavLookup { AtEachLoad, ListedOnce };

// A backend: it makes the clips and sources. The path of a clip is relative to the asset folder.
class Audio {
public:
    // Reads the folder's pack index, if it has one (a damaged one is one log line, and no packs),
    // and the headers of the WAV files of the clips it lists: the desktop makes its audio on a
    // thread of its own while the window opens, so the scene's build need not wait for those reads.
    explicit Audio(std::string asset_dir, WavLookup lookup = WavLookup::AtEachLoad);
    virtual ~Audio() = default;

    // A clip's own WAV file is taken before its packed copy.
    bool has_clip_file(std::string_view path) const;
    // None, with one log line saying why, when the file is missing, damaged or not mono (WAV: 16-bit
    // PCM) and the clip is not packed. Reads only a WAV file's header.
    std::unique_ptr<AudioClip> load_clip(std::string_view path);
    virtual std::unique_ptr<AudioSource> create_source() = 0;
    // Asks for the clip's samples ahead of its first play: the latest ask is served first. Never
    // blocks or allocates, so the frame loop may ask. A backend that keeps no samples ignores it.
    virtual void load_soon(AudioClip&) {}
    // Whether a play of the clip sounds without waiting for the network: false while its samples
    // are still being fetched (the web build fetches most sounds after its first frame). Never
    // blocks or allocates.
    virtual bool is_here(const AudioClip&) const { return true; }
    // The scene's clock in seconds, once at the start of every frame.
    virtual void advance(double now) = 0;

protected:
    // The backend's own clip, whose WAV header was read and checked or whose pack lists it.
    virtual std::unique_ptr<AudioClip> make_clip(std::string name, ClipOrigin origin) = 0;

private:
    std::string wav_path(std::string_view path) const;
    bool has_wav_file(const std::string& file) const;
    bool is_listed(const std::string& file) const;  // in its folder's listing, taken at its first ask
    std::string asset_dir_;
    WavLookup lookup_;
    mutable std::map<std::string, std::set<std::string>> listed_folders_;  // each folder's files
    SoundIndex packs_;
    std::map<std::string, ClipHeader, std::less<>> wav_headers_;  // read when the audio was made
};

}  // namespace qs
