/*
 * Each frame takes one step along x and then tests for arrival, so the jump back to the start
 * happens in the same frame as the last step. Both the direction test and the jump rely on the
 * start x that on_start records.
 */
#include "ui/plane.h"

#include <algorithm>
#include <cmath>

#include "platform/render/ui.h"
#include "platform/scene/scene.h"

void plane::on_start() {
    xx = object().transform().position().x;
    if (auto* image = object().get<qs::UiImage>()) image->scenery = true;
}

void plane::on_update() {
    qs::Transform& where = object().transform();
    // An end of exactly 0 belongs to the second branch and is flown to from a positive start.
    if (vzdialenost > 0) {
        if (xx < vzdialenost) fly_towards_end();
        if (where.position().x >= vzdialenost) where.set_position(qs::Vec3(xx, where.position().y, 0));
    } else {
        if (xx > vzdialenost) fly_towards_end();
        if (where.position().x <= vzdialenost) where.set_position(qs::Vec3(xx, where.position().y, 0));
    }
}

// A straight step toward (vzdialenost, y) of at most speed * frame time, never past it; z becomes 0.
void plane::fly_towards_end() {
    qs::Transform& where = object().transform();
    qs::Vec3 at = where.position();
    float step = speed * float(scene().frame_time());
    float gap = vzdialenost - at.x;
    // With a gap of -3 and a step of 0.5, x falls by 0.5. Once the gap is no wider than the step,
    // x becomes the end itself, which meets the arrival test exactly.
    float x = std::abs(gap) <= step ? vzdialenost : at.x + std::copysign(step, gap);
    where.set_position(qs::Vec3(x, at.y, 0));
}
