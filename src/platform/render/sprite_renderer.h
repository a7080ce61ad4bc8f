// Draws one sprite at its scene object's transform, its colours multiplied by a tint (white and
// opaque leaves it as drawn; alpha fades it); none draws nothing. The render backends draw
// it; the headless runner only keeps the pointer.
#pragma once

#include <memory>

#include "platform/render/color.h"
#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"

namespace qs {

class SpriteRenderer : public DrawnBehaviour<Drawn::sprite> {
public:
    const Sprite* sprite = nullptr;
    Color color{1, 1, 1, 1};
    bool fills_bars = false;  // drawn on past the layout into the bars around it (the backdrop), else cut at its edges

    std::shared_ptr<Behaviour> copy() const override { return std::make_shared<SpriteRenderer>(*this); }
};

}  // namespace qs
