/*
 * Converts between Euler angles and quaternions, and between local and world space. A transform
 * stores local values only, so world reads recurse through the parents up to the root on each call
 * and nothing is cached. The world setters run the inverse of that path and store the result as
 * local values.
 */
#include "platform/scene/transform.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat3x3.hpp>

namespace qs {
namespace {
float wrap_degrees(float degrees) {
    // fmod keeps the sign, so -90 becomes 270; a tiny negative plus 360 rounds to 360 itself,
    // which the last line turns into 0.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    return wrapped >= 360.0f ? 0.0f : wrapped;
}
}  // namespace

Quat euler_to_quat(Vec3 degrees) {
    Vec3 r = glm::radians(degrees);
    Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
    Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
    Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

Vec3 quat_to_euler(Quat rotation) {
    // M = Ry * Rx * Rz: row 1 is (cx sz, cx cz, -sx), column 2 is (sy cx, -sx, cy cx).
    glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    auto at = [&](int row, int col) { return m[col][row]; };
    // The clamp keeps rounding error from pushing asin outside its domain, which would give NaN.
    float sx = glm::clamp(-at(1, 2), -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {  // gimbal lock: fold the roll into the yaw
        // At pitch 90 only yaw minus roll is determined: yaw 50 with roll 20 reads back as yaw 30,
        // roll 0.
        y = std::atan2(-at(2, 0), at(0, 0));
        z = 0;
    }
    return Vec3(wrap_degrees(glm::degrees(x)), wrap_degrees(glm::degrees(y)), wrap_degrees(glm::degrees(z)));
}

Quat look_rotation(Vec3 forward, Vec3 up) {
    if (glm::length(forward) < 1e-6f) return Quat(1, 0, 0, 0);
    Vec3 z = glm::normalize(forward);
    Vec3 x = glm::cross(up, z);
    if (glm::length(x) < 1e-6f) x = glm::cross(Vec3(1, 0, 0), z);  // looking straight up or down
    x = glm::normalize(x);
    Vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Vec3 Transform::position() const { return parent_ ? parent_->transform_point(local_position_) : local_position_; }

void Transform::set_position(Vec3 world) {
    local_position_ = parent_ ? parent_->inverse_transform_point(world) : world;
}

Quat Transform::rotation() const { return parent_ ? parent_->rotation() * local_rotation_ : local_rotation_; }

void Transform::set_rotation(Quat world) {
    // Solves parent * local = world for local; normalizing stops rounding error from building up
    // over repeated calls.
    local_rotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * world) : world;
}

Vec3 Transform::transform_point(Vec3 local) const {
    Vec3 in_parent = local_position_ + local_rotation_ * (local_scale_ * local);
    return parent_ ? parent_->transform_point(in_parent) : in_parent;
}

Vec3 Transform::inverse_transform_point(Vec3 world) const {
    Vec3 in_parent = parent_ ? parent_->inverse_transform_point(world) : world;
    // Undoes transform_point in reverse order, so no scale component may be zero. With position 5
    // and scale 2 on x, local 1 maps to 7, and (7 - 5) / 2 gives 1 again.
    return (glm::inverse(local_rotation_) * (in_parent - local_position_)) / local_scale_;
}

}  // namespace qs
