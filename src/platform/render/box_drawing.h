// Drawing over a frame, for overlays the scene does not hold (the house ads' dialog and card):
// boxes in reference layout pixels, by centre and size, and the places that take a press there
// (a control by name, or a box that only keeps presses from what lies beneath). The frame's draw list
// takes them (draw_list.h), so both renderers draw them and the pointer finds them; steady calls
// allocate nothing.
#pragma once

#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/render/text_layout.h"

namespace qs {

class UiText;

class BoxDrawing {
public:
    virtual ~BoxDrawing() = default;
    virtual void fill_box(glm::vec2 centre, glm::vec2 size, Color color) = 0;
    // The whole screen, the bars around the layout included (a dimming or an ad's ground), so a
    // taller or wider screen shows no bright edges beside it.
    virtual void fill_screen(Color color) = 0;
    virtual void picture_box(const std::string& path, glm::vec2 centre, glm::vec2 size) = 0;
    virtual void text_box(const UiText& text, glm::vec2 centre, glm::vec2 size) = 0;
    virtual void block_box(glm::vec2 centre, glm::vec2 size) = 0;
    // `control` must outlive the frame (a name the overlay keeps).
    virtual void control_box(std::string_view control, glm::vec2 centre, glm::vec2 size) = 0;
};

}  // namespace qs
