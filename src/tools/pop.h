// The breaking swing of a block-mining tool: when the block takes its last blow, the swing plays
// its pop sound on the Pop channel, or one of its dig sounds on Dig when it has no pop sound.
#pragma once

#include "platform/events/event.h"
#include "platform/scene/behaviour.h"

class _ToolType;

class Pop : public qs::Behaviour {
public:
    void On_Shake(qs::Behaviour& sender, const qs::EventArgs& eventArgs);
    static void PlayPopSound();
    void UnsubscribeEvent();

protected:
    void on_create() override;
    void on_enable() override;
    void on_disable() override { UnsubscribeEvent(); }
    void on_destroy() override { UnsubscribeEvent(); }

private:
    _ToolType* toolType = nullptr;
};
