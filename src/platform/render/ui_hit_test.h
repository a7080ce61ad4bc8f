// Which interface button a point of the reference layout falls on, for every render backend's
// pointer routing.
#pragma once

#include <glm/vec2.hpp>

namespace qs {

class Scene;
class UiButton;

// The topmost active button under the point (the last added wins where buttons overlap), or none.
UiButton* button_at(const Scene& scene, glm::vec2 point);

}  // namespace qs
