// An audio source as a behaviour of its scene object, for sounds that belong to an object rather
// than to a channel of the audio manager: made from the scene's audio backend, silent without one,
// stopped when its object is deactivated and freed with it.
#pragma once

#include <memory>

#include "platform/audio/audio.h"
#include "platform/scene/behaviour.h"

namespace qs {

class SoundSource : public Behaviour {
public:
    explicit SoundSource(Audio* audio) : source_(audio ? audio->create_source() : nullptr) { without_frames(); }

    AudioSource* source() const { return source_.get(); }  // none without an audio backend

protected:
    void on_disable() override {
        if (source_) source_->stop();
    }

private:
    std::unique_ptr<AudioSource> source_;
};

}  // namespace qs
