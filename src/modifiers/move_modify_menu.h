// Slides its scene object between its resting place and `to`, one way per press, and tells the game
// manager that a menu is out while it slides out, so swipes and shakes leave the carousel alone.
#pragma once

#include <string>

#include "platform/scene/behaviour.h"
#include "platform/scene/transform.h"

class MoveModifyMenu : public qs::Behaviour {
public:
    qs::Vec3 to{0, 0, 0};  // the local position when slid out
    bool log = false;      // writes the local position to the debug log every frame

    void MenuMoving();
    void somright();

protected:
    void on_create() override;
    void on_update() override;

private:
    bool left = true;  // the next slide goes out to `to`; flips only when a slide completes
    qs::Vec3 from{0, 0, 0};
    std::string slide_name_;
};
