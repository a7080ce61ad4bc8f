// Where a slider's knob goes for a point of the reference layout, for the pointer of every app.
#pragma once

#include <glm/vec2.hpp>

namespace qs {

class UiSlider;

// The value a slider takes with its knob at that point.
float slider_value_at(const UiSlider& slider, glm::vec2 point);

}  // namespace qs
