/*
 * Refuses a reading with a non-finite axis, else flips its signs and scales it: 9.80665 becomes
 * -1.
 */
#include "platform/input/device_motion.h"

#include <cmath>

namespace qs {

std::optional<Vec3> device_motion_in_g(double x, double y, double z) {
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) return std::nullopt;
    return Vec3(float(-x / standard_gravity), float(-y / standard_gravity), float(-z / standard_gravity));
}

}  // namespace qs
