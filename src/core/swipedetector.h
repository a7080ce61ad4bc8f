// Holds the carousel's lock while it is enabled: no swipe turns the ring then.
#pragma once

#include "platform/scene/behaviour.h"

class swipedetector : public qs::Behaviour {
protected:
    void on_enable() override;
    void on_disable() override;
};
