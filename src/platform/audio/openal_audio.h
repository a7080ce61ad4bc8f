// The audio backend of the desktop game and the web build on OpenAL: a source per audio source,
// each clip read into a buffer off the frame loop (openal_clip_loader.h), short buffering. Where no device
// opens, `open` hands back the silent headless timeline instead, so the game and its cadence carry
// on unchanged.
#pragma once

#include <memory>
#include <string_view>

#include "platform/audio/audio.h"

namespace qs {

class OpenAlAudio : public Audio {
public:
    // The device's backend, or the headless one with one log line when no device can be opened.
    static std::unique_ptr<Audio> open(std::string asset_dir, WavLookup lookup = WavLookup::AtEachLoad);
    // OpenAL Soft's settings for short buffering (two periods of 10 ms) and no effect sends. `open`
    // applies them through ALSOFT_CONF unless that already names a configuration of the player's
    // (or of a test).
    static std::string_view buffering_config();
    // What `open` does first: applies buffering_config through ALSOFT_CONF. An app that opens the
    // device on another thread calls it on its own thread before, so that the environment is not
    // changed while its other libraries read it.
    static void ask_for_short_buffering();

    ~OpenAlAudio() override;

    std::unique_ptr<AudioSource> create_source() override;
    void load_soon(AudioClip& clip) override;
    bool is_here(const AudioClip& clip) const override;
    void advance(double now) override;

    // What the device reports: the time from a sample being mixed to it leaving the device, and the
    // mixing updates per second. 0 when it does not say.
    double output_latency() const;
    int mixing_rate() const;

    struct Device;
    class Source;

protected:
    std::unique_ptr<AudioClip> make_clip(std::string name, ClipOrigin origin) override;

private:
    OpenAlAudio(std::string asset_dir, WavLookup lookup, std::unique_ptr<Device> device);

    std::unique_ptr<Device> device_;
};

}  // namespace qs
