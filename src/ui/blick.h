// A pulsing image: white, fading between fully transparent and about 70 % opaque.
#pragma once

#include "platform/scene/behaviour.h"

namespace qs {
class UiImage;
}

class blick : public qs::Behaviour {
public:
    float speed = 0;             // alpha steps per second; a full pulse takes 360 / speed seconds
    qs::UiImage* image = nullptr;

protected:
    void on_start() override;
    void on_update() override;
};
