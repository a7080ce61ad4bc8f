// Which interface element a point of the reference layout falls on, for every render backend's
// pointer routing.
#pragma once

#include <glm/vec2.hpp>

namespace qs {

class Scene;
class UiButton;
class UiSlider;

// The topmost active button or slider under the point (the last added wins where they overlap),
// or none.
UiButton* button_at(const Scene& scene, glm::vec2 point);
UiSlider* slider_at(const Scene& scene, glm::vec2 point);
// The value a slider takes with its knob at that point.
float slider_value_at(const UiSlider& slider, glm::vec2 point);

}  // namespace qs
