#include "scene/presentation/swing_motion.h"

#include <array>

#include <glm/common.hpp>

namespace {

struct Key {
    float t;
    SwingPose pose;
};

// Wind-up, strike, the head held on the block a moment, then back. Between keys the pose eases in
// and out, so the strike is fast in its middle and the wind-up reads as a pause before it.
constexpr std::array<Key, 5> keys{{
    {0.0f, {0, {0, 0, 0}}},
    {0.035f, {24, {0.12f, -0.12f, -0.25f}}},
    {swing_motion::impact_seconds, {-44, {-0.55f, 0.5f, 0.9f}}},
    {0.13f, {-38, {-0.45f, 0.42f, 0.7f}}},
    {swing_motion::seconds, {0, {0, 0, 0}}},
}};

}  // namespace

SwingPose swing_pose(float t) {
    if (t <= 0 || t >= swing_motion::seconds) return {};
    std::size_t i = 1;
    while (keys[i].t < t) ++i;
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    float u = (t - a.t) / (b.t - a.t);
    u = u * u * (3 - 2 * u);
    return {glm::mix(a.pose.angle, b.pose.angle, u), glm::mix(a.pose.offset, b.pose.offset, u)};
}
