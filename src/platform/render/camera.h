// Marks the scene object the scene is seen from: the main camera. The render backends draw from
// its transform.
#pragma once

#include "platform/scene/behaviour.h"

namespace qs {

class Camera : public DrawnBehaviour<Drawn::camera> {};

}  // namespace qs
