// The audio backend of the runner and the tests, and the silent one of a game without a device:
// a timeline in game time, where a started source plays for its clip's length divided by its
// pitch, so busy channels behave as on a device. It makes no sound.
#pragma once

#include <functional>

#include "platform/audio/audio.h"

namespace qs {

class HeadlessAudio : public Audio {
public:
    using Audio::Audio;

    // Called at every play call, with the delay asked for (0 for a start at once).
    std::function<void(const AudioSource& source, double delay)> on_play;

    std::unique_ptr<AudioSource> create_source() override;
    void advance(double now) override { now_ = now; }
    double now() const { return now_; }

protected:
    std::unique_ptr<AudioClip> make_clip(std::string name, ClipOrigin origin) override;

private:
    double now_ = 0;
};

}  // namespace qs
