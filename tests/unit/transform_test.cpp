// Transforms as the game expects them: left-handed, y up, z forward, Euler angles in degrees applied
// about z, then x, then y; look rotations keep the world's up; forward follows the parents.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/scene/transform.h"

namespace {

void expect_near(qs::Vec3 actual, qs::Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct EulerCase {
    qs::Vec3 euler;
    qs::Vec3 vector;
    qs::Vec3 expected;
};

TEST(Transform, EulerAnglesTurnAboutZThenXThenY) {
    const EulerCase cases[] = {
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},    // a yaw turns forward to the right, seen from above clockwise
        {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},   // a positive pitch looks down
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},    // a positive roll lifts the right side
        {{90, 90, 0}, {0, 0, 1}, {0, -1, 0}},  // pitch before yaw: looking straight down stays so
        {{0, 90, 90}, {1, 0, 0}, {0, 1, 0}},   // roll before yaw
        {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}},   // roll before pitch
    };
    for (const EulerCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler.x << " " << c.euler.y << " " << c.euler.z);
        expect_near(qs::euler_to_quat(c.euler) * c.vector, c.expected);
    }
}

TEST(Transform, EulerAnglesReadBackInTheHalfOpenCircle) {
    const qs::Vec3 cases[][2] = {
        {{30, 40, 50}, {30, 40, 50}},
        {{0, -45, 0}, {0, 315, 0}},
        {{-10, 370, -90}, {350, 10, 270}},
        {{0, 360, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        qs::Vec3 read = qs::quat_to_euler(qs::euler_to_quat(c[0]));
        expect_near(read, c[1], 1e-3f);
    }
}

TEST(Transform, LookRotationFacesAlongTheDirectionWithTheWorldUp) {
    qs::Quat towards = qs::look_rotation(qs::Vec3(-1, 0, -1));
    expect_near(towards * qs::Vec3(0, 0, 1), glm::normalize(qs::Vec3(-1, 0, -1)));
    expect_near(towards * qs::Vec3(0, 1, 0), qs::Vec3(0, 1, 0));
    expect_near(qs::quat_to_euler(towards), qs::Vec3(0, 225, 0), 1e-3f);
    expect_near(qs::quat_to_euler(qs::look_rotation(qs::Vec3(0, -1, 1))), qs::Vec3(45, 0, 0), 1e-3f);
    expect_near(qs::look_rotation(qs::Vec3(0, 0, 0)) * qs::Vec3(0, 0, 1), qs::Vec3(0, 0, 1));
}

TEST(Transform, ChildrenTurnWithTheirParentAndWorldValuesCanBeSet) {
    qs::Transform parent, child;
    child.set_parent(&parent);
    parent.set_position(qs::Vec3(2, 0, 3));
    child.set_position(qs::Vec3(2, 0, 13));
    child.set_rotation(qs::look_rotation(qs::Vec3(0, 0, -1)));
    parent.set_euler_angles(qs::Vec3(0, 90, 0));
    expect_near(child.position(), qs::Vec3(12, 0, 3));
    expect_near(child.forward(), qs::Vec3(-1, 0, 0));
    expect_near(child.local_position(), qs::Vec3(0, 0, 10));
}

}  // namespace
