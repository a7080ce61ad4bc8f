// A delayed decoration: a press plays its animation 1.5 seconds later, but only while the settings
// panel is shut (or still in its opening slide).
#pragma once

#include "platform/scene/behaviour.h"

class GooAnimation : public qs::Behaviour {
public:
    void PlayAnimation();
    qs::Routine PlayAnim();
};
