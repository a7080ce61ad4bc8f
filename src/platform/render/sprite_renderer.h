// Draws one sprite at its scene object's transform; none draws nothing. The render backends draw
// it; the headless runner only keeps the pointer.
#pragma once

#include <memory>

#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"

namespace qs {

class SpriteRenderer : public Behaviour {
public:
    SpriteRenderer() { without_frames(); }
    const Sprite* sprite = nullptr;

    std::shared_ptr<Behaviour> copy() const override { return std::make_shared<SpriteRenderer>(*this); }
};

}  // namespace qs
