// The placing hand: each swing places one unit of the active block, so it plays the block's place
// sound while a unit is left (the game manager then spends the unit). A swipe with it in front
// hides its hint.
#pragma once

#include "platform/events/event.h"
#include "platform/input/input.h"
#include "platform/scene/behaviour.h"

class _ToolType;

class Place : public qs::Behaviour {
public:
    void On_Shake(qs::Behaviour& sender, const qs::EventArgs& e);
    void On_SwipeEnd(const qs::Gesture& gesture);
    static void PlayPlace();
    void UnsubscribeEvent();

protected:
    void on_create() override;
    void on_enable() override;
    void on_disable() override { UnsubscribeEvent(); }
    void on_destroy() override { UnsubscribeEvent(); }

private:
    _ToolType* toolType = nullptr;
};
