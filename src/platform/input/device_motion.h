// A browser's devicemotion reading in the game's units and signs. The page reports
// accelerationIncludingGravity in m/s^2 as the reaction to gravity (a phone upright at rest reads
// y = +9.8); the game wants g the way gravity pulls (upright at rest y = -1).
#pragma once

#include <optional>

#include "platform/scene/transform.h"

namespace qs {

inline constexpr double standard_gravity = 9.80665;  // m/s^2 in one g

// None when the reading is incomplete (a browser without the sensor sends nulls or nothing).
std::optional<Vec3> device_motion_in_g(double x, double y, double z);

}  // namespace qs
