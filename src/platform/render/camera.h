// Marks the scene object the scene is seen from: the main camera. The render backends draw from
// its transform.
#pragma once

#include "platform/scene/behaviour.h"

namespace qs {

class Camera : public Behaviour {
public:
    Camera() { without_frames(); }
};

}  // namespace qs
