// A decoration that flies sideways from where it starts to the x `vzdialenost`, jumps back and flies
// again. The sign of `vzdialenost` sets the direction: positive ends are flown to from the left,
// others from the right; from any other start it stays put.
#pragma once

#include "platform/scene/behaviour.h"

class plane : public qs::Behaviour {
public:
    float speed = 0;        // world units per second
    float vzdialenost = 0;  // the world x where a flight ends
    float xx = 0;           // the world x where every flight starts, taken before the first frame

protected:
    void on_start() override;
    void on_update() override;

private:
    void fly_towards_end();
};
