/*
 * Projects a scene's sprites onto window pixels in one pass over the scene, using the first drawn
 * camera's position and rotation. Each sprite's four corners go from its own space to the world,
 * then to the camera's view, then through a perspective divide. The result lives in a list the
 * object owns, so the next call overwrites what the last one returned.
 */
#include "platform/render/world_view.h"

#include <algorithm>
#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/ui.h"
#include "platform/scene/scene.h"

namespace qs {

const std::vector<ProjectedSprite>& WorldView::project(const Scene& scene, float scale, float offset_x, float offset_y) {
    sprites_.clear();
    const Camera* camera = nullptr;
    scene.for_each_drawn<Camera>([&](const Camera& found) {
        if (!camera) camera = &found;
    });
    if (!camera) return sprites_;
    const Transform& eye = camera->object().transform();
    const Quat to_view = glm::inverse(eye.rotation());
    const Vec3 eye_position = eye.position();
    const float view_height = reference_height * scale;
    // Distance in pixels at which the field of view spans the view's height: a view 600 high gives
    // 300 / tan(30°), about 520.
    const float focal = (view_height / 2) / std::tan(glm::radians(field_of_view_degrees) / 2);
    const float centre_x = offset_x + reference_width * scale / 2;
    const float centre_y = offset_y + view_height / 2;

    scene.for_each_drawn<SpriteRenderer>([&](const SpriteRenderer& renderer) {
        if (!renderer.sprite || renderer.color.a <= 0) return;
        const Transform& where = renderer.object().transform();
        float half_w = float(renderer.sprite->width) / pixels_per_unit / 2;
        float half_h = float(renderer.sprite->height) / pixels_per_unit / 2;
        const Vec3 corners[4] = {{-half_w, half_h, 0}, {half_w, half_h, 0}, {half_w, -half_h, 0}, {-half_w, -half_h, 0}};
        ProjectedSprite projected{renderer.sprite, 0, {}, renderer.color, renderer.fills_bars};
        for (int i = 0; i < 4; ++i) {
            Vec3 view = to_view * (where.transform_point(corners[i]) - eye_position);
            // Leaves only the lambda, dropping this sprite whole; it also keeps the divisions
            // below away from zero.
            if (view.z < 0.1f) return;
            // A quarter from each corner adds up to the centre's depth.
            projected.depth += view.z / 4;
            projected.corners[std::size_t(i)] = {centre_x + view.x / view.z * focal, centre_y - view.y / view.z * focal};
        }
        sprites_.push_back(projected);
    });
    std::sort(sprites_.begin(), sprites_.end(),
              [](const ProjectedSprite& a, const ProjectedSprite& b) { return a.depth > b.depth; });
    return sprites_;
}

}  // namespace qs
