// Routes pointer events, already in reference layout pixels: a pointer that goes down on an
// interface button presses its control and belongs to it until lifted, so no gesture is made of it;
// every other pointer goes to the shared gesture recogniser. Every app with a pointer uses it.
#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "platform/input/gesture_recogniser.h"
#include "platform/scene/scene.h"
#include "scene/controls.h"

class PointerRouter {
public:
    PointerRouter(const qs::Scene& scene, const Controls& controls, qs::GestureRecogniser& gestures)
        : scene_(scene), controls_(controls), gestures_(gestures) {}

    void down(int pointer, glm::vec2 at, double time);
    void move(int pointer, glm::vec2 at, double time);
    void up(int pointer, glm::vec2 at, double time);

private:
    const qs::Scene& scene_;
    const Controls& controls_;
    qs::GestureRecogniser& gestures_;
    std::optional<int> captured_;
};
