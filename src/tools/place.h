// The placing hand: each swing places one unit of the active block, so it plays the block's place
// sound while a unit is left (the game manager then spends the unit). A swipe with it in front
// hides its hint.
#pragma once

#include "platform/input/input.h"
#include "tools/swing_handler.h"

class Place : public SwingHandler {
public:
    void On_Shake(qs::Behaviour& sender, const qs::EventArgs& e) override;
    void On_SwipeEnd(const qs::Gesture& gesture);
    static void PlayPlace();
    void UnsubscribeEvent() override;

protected:
    void on_enable() override;
};
