// Drawing over a frame, for overlays the scene does not hold (the house ads' dialog and card):
// boxes in reference layout pixels, by centre and size. Both the desktop's and the web's renderers
// draw them; steady calls allocate nothing.
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "platform/render/text_layout.h"

namespace qs {

class UiText;

class BoxDrawing {
public:
    virtual ~BoxDrawing() = default;
    virtual void fill_box(glm::vec2 centre, glm::vec2 size, Color color) = 0;
    virtual void picture_box(const std::string& path, glm::vec2 centre, glm::vec2 size) = 0;
    virtual void text_box(const UiText& text, glm::vec2 centre, glm::vec2 size) = 0;
};

}  // namespace qs
