// The shape of one swing of the tool in front, as a pose over time: a short wind-up away from the
// block, an arc into it, and a follow-through that settles back to rest. Angles are degrees about
// the view axis (positive turns the head back, away from the block); offsets are in the camera's
// axes (x right, y up, z away from the eye), in world units.
#pragma once

#include "platform/scene/transform.h"

struct SwingPose {
    float angle = 0;
    qs::Vec3 offset{0, 0, 0};
};

namespace swing_motion {
inline constexpr float impact_seconds = 0.085f;  // the head meets the block
inline constexpr float seconds = 0.26f;          // back at rest
}  // namespace swing_motion

// The pose `t` seconds into a swing; at rest before 0 and from `seconds` on.
SwingPose swing_pose(float t);
