#include "platform/render/ui_hit_test.h"

#include <cmath>

#include "platform/render/ui.h"
#include "platform/scene/scene.h"

namespace qs {

UiButton* button_at(const Scene& scene, glm::vec2 point) {
    UiButton* topmost = nullptr;
    scene.for_each<UiButton>([&](UiButton& button) {
        const UiRect* rect = button.object().get<UiRect>();
        if (!rect) return;
        Vec3 centre = button.object().transform().position();
        if (std::abs(point.x - centre.x) <= rect->width / 2 && std::abs(point.y - centre.y) <= rect->height / 2)
            topmost = &button;
    });
    return topmost;
}

}  // namespace qs
