// Where the reference layout (1080 x 1920, origin top left, y down) lies on a screen: fitted whole
// and centred, scaled alike on both axes; the rest of the screen is the bars around it.
#pragma once

#include <algorithm>

#include <glm/vec2.hpp>

#include "platform/render/ui.h"

namespace qs {

struct Viewport {
    float width = reference_width, height = reference_height;  // the screen, in its own pixels
    float scale = 1, offset_x = 0, offset_y = 0;               // reference pixels to screen pixels

    static Viewport fit(float width, float height) {
        Viewport fitted;
        fitted.width = std::max(width, 1.0f);
        fitted.height = std::max(height, 1.0f);
        fitted.scale = std::min(fitted.width / reference_width, fitted.height / reference_height);
        fitted.offset_x = (fitted.width - reference_width * fitted.scale) / 2;
        fitted.offset_y = (fitted.height - reference_height * fitted.scale) / 2;
        return fitted;
    }

    glm::vec2 to_screen(glm::vec2 reference) const {
        return {offset_x + reference.x * scale, offset_y + reference.y * scale};
    }
    glm::vec2 to_reference(glm::vec2 screen) const {
        return {(screen.x - offset_x) / scale, (screen.y - offset_y) / scale};
    }
    // Whether a point of the reference layout's plane is on the screen at all (in the layout or its bars).
    bool on_screen(glm::vec2 reference) const {
        glm::vec2 at = to_screen(reference);
        return at.x >= 0 && at.y >= 0 && at.x <= width && at.y <= height;
    }
};

// Whether a point in reference pixels lies in the layout, not in the bars.
inline bool in_layout(glm::vec2 reference) {
    return reference.x >= 0 && reference.y >= 0 && reference.x <= reference_width && reference.y <= reference_height;
}

}  // namespace qs
