// An interface text: what a label shows, its size and colour. The render backends draw it; the
// headless runner reads it for its state lines.
#pragma once

#include <string>

#include "platform/scene/behaviour.h"

namespace qs {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
};

class UiText : public Behaviour {
public:
    std::string text;
    float font_size = 48;
    Color color;
};

}  // namespace qs
