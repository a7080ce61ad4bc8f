// Transforms as the game expects of its engine: left-handed, y up, z forward; Euler angles in
// degrees applied about z, then x, then y; positions and rotations local to the parent or in the
// world. The numbers are those of the right-handed formulas, which give the same results when the
// axes are read left-handed.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace qs {

using Vec3 = glm::vec3;
using Quat = glm::quat;

Quat euler_to_quat(Vec3 degrees);
Vec3 quat_to_euler(Quat rotation);            // each angle in [0, 360)
Quat look_rotation(Vec3 forward, Vec3 up = Vec3(0, 1, 0));  // identity for a zero forward

class Transform {
public:
    Transform* parent() const { return parent_; }
    void set_parent(Transform* parent) { parent_ = parent; }  // keeps the local values

    Vec3 local_position() const { return local_position_; }
    void set_local_position(Vec3 position) { local_position_ = position; }
    Quat local_rotation() const { return local_rotation_; }
    void set_local_rotation(Quat rotation) { local_rotation_ = rotation; }
    Vec3 local_euler_angles() const { return quat_to_euler(local_rotation_); }
    void set_local_euler_angles(Vec3 degrees) { local_rotation_ = euler_to_quat(degrees); }
    Vec3 local_scale() const { return local_scale_; }
    void set_local_scale(Vec3 scale) { local_scale_ = scale; }

    Vec3 position() const;
    void set_position(Vec3 world);
    Quat rotation() const;
    void set_rotation(Quat world);
    Vec3 euler_angles() const { return quat_to_euler(rotation()); }
    void set_euler_angles(Vec3 degrees) { set_rotation(euler_to_quat(degrees)); }
    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }

    Vec3 transform_point(Vec3 local) const;          // local point to world
    Vec3 inverse_transform_point(Vec3 world) const;  // world point to local

private:
    Transform* parent_ = nullptr;
    Vec3 local_position_{0, 0, 0};
    Quat local_rotation_{1, 0, 0, 0};
    Vec3 local_scale_{1, 1, 1};
};

}  // namespace qs
