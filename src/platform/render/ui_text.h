// An interface text: what a label shows, its size, colour and alignment in its rect, and whether
// its rich-text tags are followed. The render backends draw it; the headless runner reads it for its
// state lines.
#pragma once

#include <string>

#include "platform/render/color.h"
#include "platform/scene/behaviour.h"

namespace qs {

enum class TextAlign { Left, Center, Right };

class UiText : public DrawnBehaviour<Drawn::text> {
public:
    std::string text;
    float font_size = 48;
    Color color;
    TextAlign align = TextAlign::Center;
    bool rich = false;
};

}  // namespace qs
