#include "platform/render/ui_hit_test.h"

#include <algorithm>
#include <cmath>

#include "platform/render/ui.h"
#include "platform/scene/scene.h"

namespace qs {
namespace {

bool inside(const SceneObject& object, glm::vec2 point) {
    const UiRect* rect = object.get<UiRect>();
    if (!rect) return false;
    Vec3 centre = object.transform().position();
    return std::abs(point.x - centre.x) <= rect->width / 2 && std::abs(point.y - centre.y) <= rect->height / 2;
}

template <class Element>
Element* topmost_at(const Scene& scene, glm::vec2 point) {
    Element* topmost = nullptr;
    scene.for_each<Element>([&](Element& element) {
        if (inside(element.object(), point)) topmost = &element;
    });
    return topmost;
}

}  // namespace

UiButton* button_at(const Scene& scene, glm::vec2 point) { return topmost_at<UiButton>(scene, point); }
UiSlider* slider_at(const Scene& scene, glm::vec2 point) { return topmost_at<UiSlider>(scene, point); }

float slider_value_at(const UiSlider& slider, glm::vec2 point) {
    const UiRect* rect = slider.object().get<UiRect>();
    if (!rect) return slider.value;
    // The knob is as wide as the bar is high, so its centre travels the width less one height.
    float travel = rect->width - rect->height;
    float left = slider.object().transform().position().x - travel / 2;
    float progress = travel > 0 ? std::clamp((point.x - left) / travel, 0.0f, 1.0f) : 0;
    return slider.min_value + (slider.max_value - slider.min_value) * progress;
}

}  // namespace qs
