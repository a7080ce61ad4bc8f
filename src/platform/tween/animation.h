// An animation component with one default clip: a hop, up by `height` and back down, in `seconds`.
// It plays on the scene's tweens, so it runs with the frame loop like every other motion.
#pragma once

#include "platform/scene/behaviour.h"

namespace qs {

class Animation : public Behaviour {
public:
    Animation() { without_frames(); }
    float height = 60;    // reference layout pixels, up the screen
    float seconds = 0.6f;

    void play();                              // the default clip; a play while one runs starts another
    int plays() const { return plays_; }      // how often the clip has started

private:
    int plays_ = 0;
};

}  // namespace qs
