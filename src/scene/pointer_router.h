// Routes pointer events, already in reference layout pixels. A pointer that goes down on an
// overlay of the platform (an ad shown over the game), on a slider or on an interface button
// belongs to it until lifted, so no gesture is made of it: a button presses its control, a slider
// follows the pointer. Every other pointer goes to the shared gesture recogniser. Every app with a
// pointer uses it.
#pragma once

#include <functional>
#include <optional>

#include <glm/vec2.hpp>

#include "platform/input/gesture_recogniser.h"
#include "platform/scene/scene.h"
#include "scene/controls.h"

namespace qs {
class UiSlider;
}

class PointerRouter {
public:
    // Answers whether an overlay took a press at that point.
    using OverlayPress = std::function<bool(glm::vec2)>;

    PointerRouter(const qs::Scene& scene, const Controls& controls, qs::GestureRecogniser& gestures,
                  OverlayPress overlay = {})
        : scene_(scene), controls_(controls), gestures_(gestures), overlay_(std::move(overlay)) {}

    void down(int pointer, glm::vec2 at, double time);
    void move(int pointer, glm::vec2 at, double time);
    void up(int pointer, glm::vec2 at, double time);

private:
    const qs::Scene& scene_;
    const Controls& controls_;
    qs::GestureRecogniser& gestures_;
    OverlayPress overlay_;
    std::optional<int> captured_;
    qs::UiSlider* dragged_ = nullptr;  // the slider the captured pointer moves, if it went down on one
};
