// Implements: clips that keep only their length (no samples are ever read), sources whose playing state follows game time
// (delay, length and pitch, a pitch change while playing included), a callback at every play.
// Does not: decode for output, mix or make any sound; volume and position are not modelled.
#include "platform/audio/headless_audio.h"

#include <algorithm>

namespace qs {
namespace {

class TimelineSource : public AudioSource {
public:
    explicit TimelineSource(HeadlessAudio& audio) : audio_(audio) {}

    void set_clip(AudioClip* clip) override { clip_ = clip; }
    AudioClip* clip() const override { return clip_; }
    void set_pitch(float pitch) override {
        // The part already played stays played; the rest runs at the new rate.
        start_position_ = position();
        start_time_ = std::max(start_time_, audio_.now());
        pitch_ = pitch;
    }
    float pitch() const override { return pitch_; }
    void set_loop(bool loop) override { loop_ = loop; }
    bool loop() const override { return loop_; }
    void play() override { play_delayed(0); }
    void play_delayed(double seconds) override {
        playing_ = true;
        start_time_ = audio_.now() + std::max(0.0, seconds);
        start_position_ = 0;
        if (audio_.on_play) audio_.on_play(*this, std::max(0.0, seconds));
    }
    void stop() override { playing_ = false; }
    bool is_playing() const override {
        return playing_ && clip_ && (loop_ || position() < clip_->length());
    }

private:
    // Seconds of the clip played by now; 0 while a delayed start is still to come.
    double position() const {
        double since = audio_.now() - start_time_;
        return since > 0 ? start_position_ + since * pitch_ : start_position_;
    }

    HeadlessAudio& audio_;
    AudioClip* clip_ = nullptr;
    float pitch_ = 1;
    bool loop_ = false;
    bool playing_ = false;
    double start_time_ = 0;
    double start_position_ = 0;
};

}  // namespace

std::unique_ptr<AudioSource> HeadlessAudio::create_source() { return std::make_unique<TimelineSource>(*this); }

std::unique_ptr<AudioClip> HeadlessAudio::make_clip(std::string name, ClipOrigin origin) {
    return std::make_unique<AudioClip>(std::move(name), origin.length());
}

}  // namespace qs
