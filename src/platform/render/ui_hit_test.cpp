/*
 * Maps a point's x to a slider value along the knob centre's travel; y plays no part.
 */
#include "platform/render/ui_hit_test.h"

#include <algorithm>
#include <cmath>

#include "platform/render/ui.h"
#include "platform/scene/scene_object.h"

namespace qs {

float slider_value_at(const UiSlider& slider, glm::vec2 point) {
    const UiRect* rect = slider.object().get<UiRect>();
    if (!rect) return slider.value;
    float travel = rect->width - slider_knob(rect->height);
    float left = slider.object().transform().position().x - travel / 2;
    // A 400 x 100 rect leaves 330 of travel, so its centre gives 0.5; without travel the result is
    // min_value.
    float progress = travel > 0 ? std::clamp((point.x - left) / travel, 0.0f, 1.0f) : 0;
    return slider.min_value + (slider.max_value - slider.min_value) * progress;
}

}  // namespace qs
