// Tap-to-mine: a tap on the mining control swings instead of a shake, when that mode is on.
#pragma once

#include "platform/scene/behaviour.h"

class ClickMining : public qs::Behaviour {
public:
    void ClickMine();
};
